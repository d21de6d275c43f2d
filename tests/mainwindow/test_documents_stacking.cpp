// Stacking frames into a master frame through the document controller, with
// 16-bit frames written by FreeImage, a scripted prompter and the result read
// back from its file; and the arithmetic of the run on its own.
#include "test_documents_fixture.h"

#include "engine/MP_stats.h"
#include "engine/MP_transform.h"
#include "mainwindow/documents/imagestacking.h"
#include "model/alignmentthreads.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <vector>

using namespace DocTest;

namespace {

using Rgb = std::array<uint16_t, 3>;

// A w x h RGB48 PNG; pixel (x, y) is `at(x, y)`.
template <class F> bool WriteFrame(const QString& path, int w, int h, F at)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const Rgb v = at(x, y);
            row[x] = {v[0], v[1], v[2]};
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0) != FALSE;
    FreeImage_Unload(b);
    return ok;
}

// The RGB48 pixels of a file, top row first (empty when it cannot be read).
std::vector<Rgb> ReadFrame(const QString& path, int* w, int* h)
{
    std::vector<Rgb> out;
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData()),
                                 QFile::encodeName(path).constData());
    if (!b)
        return out;
    FIBITMAP* c = FreeImage_ConvertToRGB16(b);
    FreeImage_Unload(b);
    *w = int(FreeImage_GetWidth(c));
    *h = int(FreeImage_GetHeight(c));
    for (int y = 0; y < *h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(c, *h - 1 - y));
        for (int x = 0; x < *w; ++x)
            out.push_back({row[x].red, row[x].green, row[x].blue});
    }
    FreeImage_Unload(c);
    return out;
}

class DocumentsStacking : public DocumentsTest {
protected:
    QString Flat(const QString& name, Rgb v, int w = 40, int h = 30)
    {
        const QString p = Work(name);
        EXPECT_TRUE(WriteFrame(p, w, h, [v](int, int) { return v; }));
        return p;
    }
    // Scripted answers for one run: the kind, the frames and the save path.
    void Answer(int kind, const QStringList& frames, const QString& savePath)
    {
        prompter.choiceAnswers.push_back(kind);
        prompter.files.push_back(frames);
        prompter.files.push_back(savePath.isEmpty() ? QStringList() : QStringList{savePath});
    }
};

TEST_F(DocumentsStacking, DarkFramesAverageWithFloorAndSkipAnotherSize)
{
    const std::vector<Rgb> values = {{1000, 20000, 65535}, {1001, 20001, 65535}, {1003, 20004, 65534}};
    QStringList frames;
    for (size_t i = 0; i < values.size(); ++i)
        frames << Flat(QString("dark%1.png").arg(i), values[i]);
    frames << Flat("dark9_wide.png", {50000, 50000, 50000}, 41, 30); // another size: not counted
    const QString out = Work("master.png");
    Answer(Stacking::eDarkFrames, {frames[3], frames[2], frames[0], frames[1]}, out);
    prompter.yesNoAnswers.push_back(false);

    controller.CalcLoadAndStackImages();

    ASSERT_EQ(prompter.dialogs.size(), 2);
    EXPECT_EQ(prompter.dialogs[0], "DARKframes auswählen");
    EXPECT_EQ(prompter.dialogs[1], "gestapeltes Bild speichern");
    ASSERT_EQ(prompter.saveSelected.size(), 1);
    EXPECT_EQ(prompter.saveFilters[0], "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(prompter.saveSelected[0], "TIFF 16-Bit (*.tiff)");
    // Sorted: dark0 is the first image; three frames give "_plus_2".
    EXPECT_TRUE(prompter.folders[1].endsWith("/dark0_plus_2_Masterdark")) << prompter.folders[1].toStdString();
    EXPECT_EQ(prompter.yesNo, QStringList{"Gestapeltes Bild einladen"});
    int w = 0, h = 0;
    const std::vector<Rgb> master = ReadFrame(out, &w, &h);
    ASSERT_EQ(w, 40);
    ASSERT_EQ(h, 30);
    for (int c = 0; c < 3; ++c) {
        unsigned sum = 0;
        for (const Rgb& v : values)
            sum += v[c];
        const unsigned floorMean = sum / unsigned(values.size());
        for (const Rgb& px : master)
            ASSERT_EQ(px[c], floorMean) << "channel " << c;
    }
    EXPECT_EQ(host.Series(), nullptr); // not opened: "Nein"
}

TEST_F(DocumentsStacking, TheResultOpensOnlyAfterAWrittenFile)
{
    const QString frame = Flat("one.png", {30000, 20000, 10000});
    struct Case {
        const char* what;
        int kind;
        QStringList frames;
        QString save;
        int dialogs, questions;
    };
    const Case cases[] = {
        {"kind cancelled", -1, {frame}, Work("a.png"), 0, 0},
        {"no frames chosen", Stacking::eFlatFrames, {}, Work("a.png"), 1, 0},
        {"no frame loads", Stacking::eFlatFrames, {Work("missing.png")}, Work("a.png"), 1, 0},
        {"save cancelled", Stacking::eFlatFrames, {frame}, QString(), 2, 0},
        {"write fails", Stacking::eFlatFrames, {frame}, Work("no/such/folder/a.png"), 2, 0},
        {"written", Stacking::eFlatFrames, {frame}, Work("written.png"), 2, 1},
        // No known extension: the chosen filter's is added, as on every save road.
        {"unknown extension", Stacking::eFlatFrames, {frame}, Work("a.xyz"), 2, 1},
    };
    for (const Case& c : cases) {
        prompter = ScriptedPrompter();
        Answer(c.kind, c.frames, c.save);
        prompter.yesNoAnswers.push_back(true);
        controller.CalcLoadAndStackImages();
        EXPECT_EQ(prompter.dialogs.size(), c.dialogs) << c.what;
        EXPECT_EQ(prompter.yesNo.size(), c.questions) << c.what;
        EXPECT_EQ(host.Series() != nullptr, c.questions == 1) << c.what;
    }
    EXPECT_TRUE(QFileInfo(Work("a.xyz.tiff")).isFile());
    EXPECT_FALSE(QFileInfo::exists(Work("a.xyz")));
    // "Ja" opened the written master as the document.
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
}

TEST_F(DocumentsStacking, TheFolderRememberedIsTheOneTheDialogStartsIn)
{
    QDir().mkpath(Work("shots"));
    const QString frame = Work("shots/f.png");
    ASSERT_TRUE(WriteFrame(frame, 8, 8, [](int, int) { return Rgb{100, 200, 300}; }));
    // The options' series folder is set, the single-image one (where the dialog starts) is not.
    host.m_strOptionsPaths[Documents::eFolderSeries] = Work("series");
    Answer(Stacking::eDarkFrames, {frame}, QString());
    controller.CalcLoadAndStackImages();
    Answer(Stacking::eDarkFrames, {}, QString());
    controller.CalcLoadAndStackImages();
    ASSERT_EQ(prompter.folders.size(), 3);
    EXPECT_EQ(prompter.folders[2], Work("shots"));
    // The save dialog proposes the remembered folder when no results folder is set.
    EXPECT_EQ(prompter.folders[1], Work("shots") + "/f_plus_0_Masterdark");
}

// The second light frame is the first turned by 180 degrees: the run turns it
// back and hands it to one alignment job with the dialog's settings.
TEST_F(DocumentsStacking, LightFramesAreTurnedAndAlignedToTheFirst)
{
    static std::vector<std::array<float, 3>> jobs;
    jobs.clear();
    const SAlignmentRoutines saved = AlignmentRoutines();
    SAlignmentRoutines scripted;
    scripted.shift = [](CAlignmentThread& j) {
        jobs.push_back({float(j.m_iWidth * 1000 + j.m_iHeight), j.m_fArg2, float(j.m_iArg4 * 10 + j.m_iLevel)});
        return ALIGNMENT_NO_IMPROVEMENT;
    };
    scripted.rotation = [](CAlignmentThread&, int) { return 0; };
    scripted.zoom = [](CAlignmentThread&, int) { return 0; };
    SetAlignmentRoutines(scripted);
    host.m_StackAlignment = {0.25f, 1, 3};
    // The run leaves the interpolation table as the dialog set it; the test puts it back.
    const std::vector<int32_t> zoomTable(MP_izoomtable, MP_izoomtable + 65536);
    float lum[3], after[3];
    MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);

    const int w = 48, h = 32;
    auto scene = [](int x, int y) {
        // Grey, so that the luminance weights the first frame sets do not change its mean.
        const uint16_t v = uint16_t(x < 12 && y < 10 ? 60000 : 4000 + 300 * y);
        return Rgb{v, v, v};
    };
    const QString a = Work("light_a.png"), b = Work("light_b.png"), out = Work("light.png");
    ASSERT_TRUE(WriteFrame(a, w, h, scene));
    ASSERT_TRUE(WriteFrame(b, w, h, [&](int x, int y) { return scene(w - 1 - x, h - 1 - y); }));
    Answer(Stacking::eLightFrames, {b, a}, out);
    controller.CalcLoadAndStackImages();
    SetAlignmentRoutines(saved);
    std::copy(zoomTable.begin(), zoomTable.end(), MP_izoomtable);

    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0][0], float(w * 1000 + h));
    EXPECT_FLOAT_EQ(jobs[0][1], 0.25f * 0.6f + 0.2f);
    EXPECT_EQ(jobs[0][2], 31.0f); // interpolation 3, pass 1
    EXPECT_TRUE(prompter.folders[1].endsWith("/light_a_plus_1_Masterlight"));
    int rw = 0, rh = 0;
    const std::vector<Rgb> master = ReadFrame(out, &rw, &rh);
    ASSERT_EQ(master.size(), size_t(w * h));
    // Upright again: the bright corner is at the top left, as in the first frame.
    int far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            far += std::abs(int(master[size_t(y * w + x)][0]) - int(scene(x, y)[0])) > 600;
    EXPECT_EQ(far, 0);
    // The luminance weights the first frame set are given back.
    MP_UI_GetLuminanzConvRGB(&after[0], &after[1], &after[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(after[c], lum[c]);
}

TEST_F(DocumentsStacking, AnOpenDocumentIsClosedFirstAndFilterModeRefuses)
{
    OpenDocument(Images(1));
    host.m_bSaveEnabled = true; // unsaved changes: the save question comes first
    prompter.saveAnswers.push_back(-1);
    controller.LoadAndStackImages();
    EXPECT_EQ(prompter.questions, 1);
    EXPECT_TRUE(prompter.choices.isEmpty()); // cancelled: nothing else is asked
    EXPECT_NE(host.Series(), nullptr);

    prompter.saveAnswers.push_back(0); // "Nein": closed unsaved, then the kind is asked (and cancelled)
    controller.LoadAndStackImages();
    EXPECT_EQ(host.Series(), nullptr);
    EXPECT_EQ(prompter.choices, QStringList{"Bildsequenz stapeln"});
    EXPECT_TRUE(prompter.dialogs.isEmpty());

    Documents::SHandOverState filter;
    filter.pluginType = "FILTER";
    controller.RestoreHandOver(filter, "Editor");
    controller.LoadAndStackImages();
    EXPECT_EQ(host.filterInfos, QList<int>{1});
    EXPECT_EQ(prompter.choices.size(), 1);
}

TEST(StackingArithmetic, SearchRadiusAndRawCorrection)
{
    const std::pair<float, float> radius[] = {{0.0f, 0.2f}, {0.25f, 0.35f}, {0.4f, 0.44f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& [slider, expected] : radius)
        EXPECT_NEAR(Stacking::SearchRadius(slider), expected, 1e-6f) << slider;
    struct Raw {
        float preview, measured, expected;
    };
    const Raw raw[] = {
        {0.4f, 0.4f, 0.5f},                                    // equal: unchanged
        {1.0f, 0.0f, 1.0f},                                    // far too dark: brightest
        {0.0f, 1.0f, 0.01f},                                   // far too bright: the floor
        {0.6f, 0.1f, 0.5f + 0.5f * std::pow(0.5f, 0.175f)},    // brighter by 0.5
        {0.1f, 0.6f, 0.5f - 0.5f * std::pow(0.5f, 0.175f)},    // darker by 0.5
    };
    for (const Raw& r : raw)
        EXPECT_NEAR(Stacking::RawCorrectionExposure(r.preview, r.measured), r.expected, 1e-5f) << r.preview;
}

TEST(StackingArithmetic, DefaultNamesAndSizes)
{
    const std::array<QString, 4> names[] = {
        {"/shots/IMG_0001.CR2", "10", "Masterlight", "IMG_0001_plus_9_Masterlight"},
        {"C:\\shots\\IMG_0002.tif", "2", "Masterdark", "IMG_0002_plus_1_Masterdark"},
        {"/shots/.png", "1", "Masterflat", "_plus_0_Masterflat"},
        {"/shots/noext", "3", "Masterflat", "noext_plus_2_Masterflat"},
        {"/dot.dir/noext", "1", "Masterdark", "dot_plus_0_Masterdark"}, // the last "." of the whole path
    };
    for (const auto& n : names)
        EXPECT_EQ(Stacking::DefaultName(n[0], n[1].toInt(), n[2], "MyImage"), n[3]) << n[0].toStdString();
    EXPECT_EQ(Stacking::Samples(0, 10), 0u);
    EXPECT_EQ(Stacking::Samples(10, -1), 0u);
    EXPECT_EQ(Stacking::Samples(40000, 30000), size_t(40000) * 30000 * 3); // above 2^32 bytes as sums
    EXPECT_EQ(Stacking::Samples(2147483647, 2147483647), 0u); // its sums would exceed the address space
}

TEST(StackingArithmetic, TheMeanOfNoFramesIsNoResult)
{
    const uint32_t sums[] = {10, 11, 12, 65535u * 3};
    uint16_t result[4] = {7, 7, 7, 7};
    EXPECT_FALSE(Stacking::MeanOfSums(sums, 4, 0, result));
    EXPECT_EQ(result[0], 7);
    ASSERT_TRUE(Stacking::MeanOfSums(sums, 4, 3, result));
    EXPECT_EQ(result[0], 3);
    EXPECT_EQ(result[2], 4);
    EXPECT_EQ(result[3], 65535);
}

TEST(StackingArithmetic, BrightnessSearchMeetsTheReference)
{
    InitEngineOnce();
    const int w = 32, h = 16;
    // Re-exposure reaches from about mean^1.69 (exposure 0) to mean^0.41 (exposure 1): a
    // frame far too bright for that stops at the dark end of the range.
    const std::pair<uint16_t, bool> levels[] = {{5000, true}, {14000, true}, {30000, true}, {55000, false}};
    for (const auto& [level, reachable] : levels) {
        std::vector<uint16_t> reference(size_t(w * h * 3)), frame(reference.size()), scratch(reference.size());
        for (size_t i = 0; i < frame.size(); ++i) {
            reference[i] = uint16_t(20000 + (i % 97) * 100);
            frame[i] = uint16_t(std::min<size_t>(65535, level + (i % 97) * 100));
        }
        const float r = MP_UI_GetAverageLuminanceFull(reference.data(), float(w), float(h));
        const float before = MP_UI_GetAverageLuminanceFull(frame.data(), float(w), float(h));
        const float e = Stacking::MatchBrightness(frame.data(), scratch.data(), w, h, r);
        const float matched = MP_UI_GetAverageLuminanceFull(frame.data(), float(w), float(h));
        EXPECT_EQ(e > 0.5f, before < r) << level; // darker frames are brightened and the other way round
        if (reachable) {
            EXPECT_LT(std::fabs(matched - r), 0.005f) << level;
        } else {
            EXPECT_LT(e, 0.01f) << level;
            EXPECT_LT(matched, before) << level;
        }
    }
}

} // namespace

// A bare name whose completion (the preselected 16-bit TIFF) is there: asked, and "Nein"
// keeps the planted file byte for byte; "Ja" replaces it.
TEST_F(DocumentsStacking, ABareNameOfAPlantedFileIsReplacedOnlyAfterYes)
{
    const QString frame = Flat("one.png", {30000, 20000, 10000});
    const QString planted = Work("stack.tiff");
    const QByteArray bytes("planted bytes");
    for (bool yes : {false, true}) {
        QFile f(planted);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        prompter = ScriptedPrompter();
        Answer(Stacking::eFlatFrames, {frame}, Work("stack"));
        prompter.yesNoAnswers = {yes, false}; // the replace question, then "load it?"
        controller.CalcLoadAndStackImages();
        ASSERT_FALSE(prompter.yesNo.isEmpty());
        EXPECT_EQ(prompter.yesNo[0], "Datei ersetzen?") << yes;
        QFile back(planted);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        if (yes)
            EXPECT_NE(back.readAll(), bytes) << "\"Ja\": replaced by the stacked image";
        else
            EXPECT_EQ(back.readAll(), bytes) << "\"Nein\": byte for byte";
    }
}
