// The mask, depth-map and exposure-series exports through a recording host:
// real files written by the result writer and read back with FreeImage; the
// dialogs answered by the host; the editor launch recorded.
#include "mainwindow/output_recording_host.h"
#include "mainwindow/test_writer_fixture.h"

#include "mainwindow/output/mainwindowoutputhost.h"
#include "mainwindow/output/outputhost.h"
#include "mainwindow/output/output_vrml.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <FreeImage.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace writertest;
using outputtest::CRecordingHost;

namespace {

// The RGBA samples of a TIFF (16-bit or 8-bit widened to 16), top row first.
std::vector<unsigned short> ReadRgba(const QString& path, FREE_IMAGE_TYPE* type)
{
    std::vector<unsigned short> out;
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    // A file that cannot be loaded gives an empty vector and leaves *type as the caller set it, so
    // callers assert the sample count before they trust the samples.
    if (!b)
        return out;
    *type = FreeImage_GetImageType(b);
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    for (int y = 0; y < h; ++y) {
        // FreeImage stores scan lines bottom-up, so the top row is scan line h - 1.
        const BYTE* line = FreeImage_GetScanLine(b, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            if (*type == FIT_RGBA16) {
                const auto* p = reinterpret_cast<const FIRGBA16*>(line) + x;
                out.insert(out.end(), {p->red, p->green, p->blue, p->alpha});
            } else {
                // The byte order of an 8-bit pixel depends on the platform, hence the FI_RGBA_
                // indices. The samples keep their 0..255 values in the wider type; a caller
                // compares them with the 16-bit source shifted right by 8.
                const BYTE* p = line + 4 * x;
                out.insert(out.end(), {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], p[FI_RGBA_ALPHA]});
            }
        }
    }
    FreeImage_Unload(b);
    return out;
}

// An exposure of w x h with the given colour and weight maps.
CExposure* AddExposure(CExposureSeries& s, int w, int h, unsigned short value, std::vector<int> autoW,
                       std::vector<int> manualW)
{
    auto* e = new CExposure();
    // Series and exposure get the same size in one assignment, and the preview size equals the
    // full size.
    e->m_uiWidth = s.m_uiWidth = unsigned(w);
    e->m_uiHeight = s.m_uiHeight = unsigned(h);
    e->m_uiPreviewWidth = s.m_uiPreviewWidth = unsigned(w);
    e->m_uiPreviewHeight = s.m_uiPreviewHeight = unsigned(h);
    e->m_pusBuffer = static_cast<unsigned short*>(std::malloc(size_t(w) * h * 3 * sizeof(unsigned short)));
    std::fill(e->m_pusBuffer, e->m_pusBuffer + size_t(w) * h * 3, value);
    // The new exposure may already hold weight maps. They are released before the pointers are
    // replaced, and free() accepts null.
    std::free(e->m_pusAWeightmap);
    std::free(e->m_psMWeightmap);
    e->m_pusAWeightmap = static_cast<unsigned short*>(std::malloc(size_t(w) * h * sizeof(unsigned short)));
    e->m_psMWeightmap = static_cast<short*>(std::malloc(size_t(w) * h * sizeof(short)));
    // Both vectors must hold at least w * h entries, as the index is not checked. The values are
    // narrowed, so automatic weights must fit 0..65535 and manual ones -32768..32767.
    for (int i = 0; i < w * h; ++i) {
        e->m_pusAWeightmap[i] = (unsigned short)autoW[size_t(i)];
        e->m_psMWeightmap[i] = short(manualW[size_t(i)]);
    }
    s.m_vecExposures.append(e);
    return e;
}

// GoogleTest builds a new fixture for each test, so the temporary folder and everything the host
// recorded start fresh. What a test writes goes away with dir_.
class OutputExports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.path() + "/" + name; }
    QTemporaryDir dir_;
    CRecordingHost host_;
};

} // namespace

TEST_F(OutputExports, MaskOfTwoPixelsKeepsSixteenBitsOnlyInTiff)
{
    const unsigned short mask[2] = {0, 65535};
    struct {
        const char* name;
        FREE_IMAGE_TYPE type;
        unsigned short white; // the value read back, 8-bit files widened by << 8
        // The filter text is handed over together with a matching file ending, so the two agree in
        // each case.
        const char* chosen;   // the filter chosen in the dialog
    } cases[] = {{"m.tiff", FIT_RGB16, 65535, "TIFF 16-Bit (*.tiff)"},
                 {"m.tif", FIT_BITMAP, 255 << 8, "TIF 8-Bit (*.tif)"},
                 {"m.png", FIT_RGB16, 65535, "PNG 16-Bit (*.png)"}};
    for (auto c : cases) {
        host_.answer = Path(c.name);
        host_.chosenFilter = QString::fromLatin1(c.chosen);
        Output::SaveGrey16BufferToImage(host_, 2, 1, mask);
        const SReadBack back = ReadBack(host_.answer);
        ASSERT_EQ(back.type, c.type) << c.name;
        // Each grey value is repeated in red, green and blue: the black pixel reads as three
        // zeros, the white one as three times c.white, which is 255 << 8 = 65280 for the 8-bit
        // file.
        EXPECT_EQ(back.rgb, (std::vector<unsigned short>{0, 0, 0, c.white, c.white, c.white})) << c.name;
    }
    // The dialog: title, the default name with its suffix in the start folder, the filters, 16-bit preselected.
    ASSERT_FALSE(host_.dialogs.isEmpty());
    EXPECT_EQ(host_.dialogs[0].title, QStringLiteral("Maske speichern"));
    EXPECT_EQ(host_.dialogs[0].filter,
              QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    EXPECT_EQ(host_.dialogs[0].selected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    // value(0) gives an empty string when nothing was recorded, so a missing entry fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(host_.masters.value(0), QStringLiteral("MyImage")) << "a bare name: no photo metadata";
    // The host outlives the loop, so this is the path of the last case.
    EXPECT_EQ(host_.remembered, Path("m.png")) << "no results folder: the answer's folder is remembered";
}

TEST_F(OutputExports, StartFoldersOfMaskAndDepthMap)
{
    CExposureSeries s;
    auto* e = new CExposure();
    e->m_strFileName = QStringLiteral("IMG_1.jpg");
    s.m_vecExposures.append(e);
    s.m_iDepthMapWidth = s.m_iDepthMapHeight = 1;
    // The depth map holds three samples a pixel, so a 1 x 1 map needs three.
    s.m_pusDepthMap = static_cast<unsigned short*>(std::calloc(3, sizeof(unsigned short)));
    host_.series = &s;
    host_.sourcePath = QStringLiteral("/hand/over");
    host_.lastDialogPath = QStringLiteral("/last");
    const unsigned short mask[1] = {7};
    // The name is that of the first exposure without its ending, plus a suffix. A set results
    // folder wins; without one the mask starts in the source folder and the depth map in the
    // folder of the last dialog.
    struct {
        const char* results;
        bool depth;
        const char* proposed;
    } cases[] = {{"", false, "/hand/over/IMG_1_mask"},
                 {"", true, "/last/IMG_1_depthmap"},
                 {"/results", true, "/results/IMG_1_depthmap"}};
    for (auto c : cases) {
        host_.resultsFolder = QString::fromLatin1(c.results);
        // Cleared for each case, so that the size of 1 and index 0 below speak of this call alone.
        // After the loop entry 0 is the last depth-map dialog.
        host_.dialogs.clear();
        if (c.depth)
            Output::SaveDepthMap(host_);
        else
            Output::SaveGrey16BufferToImage(host_, 1, 1, mask);
        ASSERT_EQ(host_.dialogs.size(), 1);
        EXPECT_EQ(host_.dialogs[0].proposed, QString::fromLatin1(c.proposed));
    }
    EXPECT_EQ(host_.dialogs[0].title, QStringLiteral("Tiefenkarte speichern"));
}

TEST_F(OutputExports, DepthMapSavesTheSecondSample)
{
    CExposureSeries s;
    s.m_iDepthMapWidth = 2;
    s.m_iDepthMapHeight = 1;
    s.m_pusDepthMap = static_cast<unsigned short*>(std::malloc(6 * sizeof(unsigned short)));
    // Of the three samples a pixel the middle one counts: 20000 from (10, 20000, 30) and 2 from
    // (1, 2, 3). The neighbours differ, so reading a wrong channel would show.
    const unsigned short depth[6] = {10, 20000, 30, 1, 2, 3};
    std::copy(depth, depth + 6, s.m_pusDepthMap);
    host_.series = &s;
    host_.answer = Path("d.tiff");
    Output::SaveDepthMap(host_);
    EXPECT_EQ(ReadBack(host_.answer).rgb, (std::vector<unsigned short>{20000, 20000, 20000, 2, 2, 2}));
    EXPECT_TRUE(host_.warnings.isEmpty());
}

TEST_F(OutputExports, MissingMapsAreToldAndNothingIsAsked)
{
    CExposureSeries s; // no depth map
    host_.series = &s;
    // An answer is prepared although no dialog is expected: if one were opened after all, a file
    // could appear under this name and the last check would notice.
    host_.answer = Path("none.tiff");
    Output::SaveDepthMap(host_);
    Output::SaveGrey16BufferToImage(host_, 0, 0, nullptr);
    EXPECT_TRUE(host_.dialogs.isEmpty());
    EXPECT_EQ(host_.warnings, (QStringList{"Keine Tiefenkarte vorhanden.", "Keine Maske vorhanden."}));
    EXPECT_FALSE(QFileInfo::exists(host_.answer));
}

TEST(OutputSeries, NamesAndExponents)
{
    // The number is padded to two digits and goes before the last dot only, so "s.v2.tiff" keeps
    // its inner dot and becomes "s.v2_10.tiff".
    EXPECT_EQ(Output::SeriesFileName("/a/shot.tif", 1), QStringLiteral("/a/shot_01.tif"));
    EXPECT_EQ(Output::SeriesFileName("/a/s.v2.tiff", 10), QStringLiteral("/a/s.v2_10.tiff"));
    // The exponents fall by a constant factor around 1: a factor of 4 for three files, of 2 for
    // five. All are powers of two, which float holds exactly, so they can be compared with ==.
    EXPECT_EQ(Output::SeriesExponents(3), (std::vector<float>{4.f, 1.f, 0.25f}));
    EXPECT_EQ(Output::SeriesExponents(5), (std::vector<float>{4.f, 2.f, 1.f, 0.5f, 0.25f}));
    const std::vector<float> nine = Output::SeriesExponents(9);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.front(), 16.f);
    EXPECT_EQ(nine.back(), 0.0625f);
}

TEST(OutputSeries, PowerCurveValues)
{
    // One entry for each 16-bit input value. FillPowerTable writes through the bare pointer, so
    // the table must have the full size.
    std::vector<int> t(65536);
    // An entry is (in / 65535) ^ e * 65535 with the fraction cut off. For e = 0.0625 and in = 1
    // that is about 32767.53, so 32767 is expected where rounding would give 32768. The ends 0 and
    // 65535 map to themselves.
    struct {
        float e;
        int in, out;
    } cases[] = {{4.f, 32768, 4096}, {1.f, 32768, 32768}, {0.25f, 32768, 55108}, {16.f, 1, 0},
                 {0.0625f, 1, 32767}, {16.f, 0, 0},      {0.0625f, 65535, 65535}, {4.f, 65535, 65535}};
    for (auto c : cases) {
        Output::FillPowerTable(c.e, t.data());
        EXPECT_EQ(t[size_t(c.in)], c.out) << c.e << " " << c.in;
    }
}

TEST_F(OutputExports, ExposureFileAlphaCarriesClampedWeights)
{
    // Two rows: the top row's weights clamp high and low, the bottom row's add up.
    const int w = 2, h = 2;
    std::vector<unsigned short> rgb = {100, 200, 300, 1000, 2000, 3000, 40000, 50000, 60000, 65535, 0, 256};
    const unsigned short autoW[4] = {60000, 100, 30000, 0};
    const short manualW[4] = {10000, -200, 5, 513};
    // Alpha is the automatic plus the manual weight, clamped to 0..65535: 60000 + 10000 gives
    // 65535, 100 - 200 gives 0, 30000 + 5 gives 30005. The 8-bit file keeps the high byte, 30005
    // >> 8 = 117 and 513 >> 8 = 2. Without weights each pixel is opaque.
    struct {
        const char* name;
        int withWeights;
        FREE_IMAGE_TYPE type;
        std::vector<unsigned short> alpha;
    } cases[] = {{"w.tiff", 1, FIT_RGBA16, {65535, 0, 30005, 513}},
                 {"w.tif", 1, FIT_BITMAP, {255, 0, 117, 2}},
                 {"o.tiff", 0, FIT_RGBA16, {65535, 65535, 65535, 65535}},
                 {"o.tif", 0, FIT_BITMAP, {255, 255, 255, 255}}};
    for (auto& c : cases) {
        ASSERT_TRUE(Output::ExportExposureFile(host_, Path(c.name), rgb.data(), autoW, manualW, w, h, c.withWeights,
                                               QString()))
            << c.name;
        FREE_IMAGE_TYPE type = FIT_UNKNOWN;
        const std::vector<unsigned short> px = ReadRgba(Path(c.name), &type);
        // Four pixels of four samples. This must be fatal, since the loop below indexes up to
        // px[15].
        ASSERT_EQ(px.size(), 16u) << c.name;
        EXPECT_EQ(type, c.type);
        const bool deep = type == FIT_RGBA16;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(px[size_t(4 * i + 3)], c.alpha[size_t(i)]) << c.name << " pixel " << i;
            EXPECT_EQ(px[size_t(4 * i)], deep ? rgb[size_t(3 * i)] : rgb[size_t(3 * i)] >> 8) << c.name;
        }
    }
    // Another ending writes nothing.
    EXPECT_FALSE(Output::ExportExposureFile(host_, Path("x.png"), rgb.data(), autoW, manualW, w, h, 1, QString()));
    EXPECT_FALSE(QFileInfo::exists(Path("x.png")));
}

TEST_F(OutputExports, ExportedSeriesHandsTheWrittenFilesToTheEditor)
{
    CExposureSeries s;
    // The weight sums are 20000 + 2 * i. For the first file that would be 20000, so an alpha of
    // 65535 there shows that its weights were left out.
    for (int i = 0; i < 3; ++i)
        AddExposure(s, 1, 1, (unsigned short)(1000 * (i + 1)), {20000 + i}, {i});
    s.m_pMaster = s.m_vecExposures[0];
    host_.series = &s;
    host_.reduced = true;
    Output::exportExposureSeries(host_, Path("series.tiff"));
    EXPECT_EQ(host_.toggles, 2) << "preview mode left and restored";
    // The list is compared in order as well, so the editor must get the files in the order of the
    // series.
    const QStringList expected = {Path("series_01.tiff"), Path("series_02.tiff"), Path("series_03.tiff")};
    EXPECT_EQ(host_.launched, expected);
    EXPECT_EQ(host_.launches, QStringList{"editor"});
    EXPECT_EQ(host_.statistics, QStringList{"m_iExposureSeriesExported1"});
    const unsigned short alpha[3] = {65535, 20002, 20004}; // the first opaque, then weight sums
    for (int i = 0; i < 3; ++i) {
        FREE_IMAGE_TYPE type = FIT_UNKNOWN;
        const std::vector<unsigned short> px = ReadRgba(expected[i], &type);
        ASSERT_EQ(px.size(), 4u);
        EXPECT_EQ(px[0], 1000 * (i + 1));
        EXPECT_EQ(px[3], alpha[i]) << i;
    }
    // A ".png" name writes nothing: the editor is not started on names that were never written.
    host_.launched.clear();
    host_.launches.clear();
    Output::exportExposureSeries(host_, Path("series.png"));
    EXPECT_TRUE(host_.launches.isEmpty());
    ASSERT_EQ(host_.warnings.size(), 1);
    EXPECT_TRUE(host_.warnings[0].contains(Path("series_03.png")));
}

TEST_F(OutputExports, CreatedSeriesAppliesThePowerCurves)
{
    // The power curves leave 0 and 65535 where they are, so only the red sample changes from file
    // to file: 4096, 32768 and 55108 for the exponents 4, 1 and 0.25.
    host_.result = {32768, 0, 65535};
    host_.resultWidth = host_.resultHeight = 1;
    host_.answer = Path("made.tiff");
    Output::createExposureSeries(host_, QString());
    EXPECT_EQ(host_.choices.size(), 3);
    const unsigned short expected[3] = {4096, 32768, 55108};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << Output::SeriesFileName(host_.answer, i + 1);
        EXPECT_EQ(ReadBack(files.last()).rgb, (std::vector<unsigned short>{expected[i], 0, 65535})) << i;
    }
    EXPECT_EQ(host_.launched, files);
    // One entry for each of the three files written, each without a master name.
    EXPECT_EQ(host_.masters, (QStringList{QString(), QString(), QString()}));

    // Cancelling the count question writes nothing and asks for no file.
    host_.choice = -1;
    host_.dialogs.clear();
    // A name not used before, so the files of the first half cannot be mistaken for new ones.
    host_.answer = Path("never.tiff");
    Output::createExposureSeries(host_, QString());
    EXPECT_TRUE(host_.dialogs.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path("never_01.tiff")));
}

TEST(OutputLauncher, ResolvesAbsoluteExecutablesAndPathCommandsOnly)
{
    QTemporaryDir dir;
    const QString script = dir.path() + "/tool.sh";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    // Closing flushes the text and ends the write access before the file is judged as a program.
    f.close();
    EXPECT_EQ(Output::ResolveProgram(script), QString()) << "not executable";
    // The owner's execute bit is added to the existing permissions. It is the only change between
    // the two calls, so it alone decides whether the path resolves.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(Output::ResolveProgram(script), script);
    EXPECT_FALSE(Output::ResolveProgram(QStringLiteral("sh")).isEmpty());
    // A relative path with a folder part is neither absolute nor a bare command name, so it is
    // refused without a search on PATH.
    EXPECT_EQ(Output::ResolveProgram(QStringLiteral("../tool.sh")), QString());
    EXPECT_EQ(Output::ResolveProgram(QString()), QString());
    EXPECT_FALSE(Output::StartProgram(QStringLiteral("no-such-program-anywhere"), {}));
}

TEST(OutputVrml, GridSizes)
{
    // 1000 * 0.05 gives the 50 points directly. 6000 x 4000 at 0.1 would be 600 x 400 but comes
    // out as 122 x 81, 9882 points at still about 3 : 2. 3000 x 2000 at 0.001 would be 3 x 2 and
    // is raised to 5 each way.
    struct {
        int w, h;
        float r;
        int gw, gh;
    } cases[] = {{6000, 4000, 0.1f, 122, 81}, {3000, 2000, 0.001f, 5, 5}, {1000, 1000, 0.05f, 50, 50}};
    for (auto c : cases) {
        int gw = 0, gh = 0;
        Output::VrmlGridSize(c.w, c.h, c.r, &gw, &gh);
        EXPECT_EQ(gw, c.gw) << c.w << "x" << c.h;
        EXPECT_EQ(gh, c.gh) << c.w << "x" << c.h;
    }
}

namespace {

// The indices of all faces in one run, without the marks between faces. This suffices to check
// their number and range, but not which of them form a face.
struct SScene {
    std::vector<std::array<float, 3>> points;
    std::vector<int> indices;
};

// The points and face indices of a written scene.
SScene ReadScene(const QString& path)
{
    SScene s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QString text = QString::fromUtf8(f.readAll());
    // "point [\n" has 8 characters, so p0 is the first character after it. The markers include
    // line breaks and indentation, so the reader depends on the exact layout of the written scene.
    const int p0 = int(text.indexOf("point [\n")) + 8, p1 = int(text.indexOf("    ]\n}\ncoordIndex [\n"));
    // Commas part the points and white space the coordinates; simplified() turns line breaks into
    // single spaces. A piece without exactly three numbers, such as the rest after a last comma,
    // is dropped.
    for (const QString& point : text.mid(p0, p1 - p0).split(',', Qt::SkipEmptyParts)) {
        const QStringList v = point.simplified().split(' ');
        if (v.size() == 3)
            s.points.push_back({v[0].toFloat(), v[1].toFloat(), v[2].toFloat()});
    }
    const int f0 = p1 + int(QString("    ]\n}\ncoordIndex [\n").size()), f1 = int(text.indexOf("]\ntexCoord", f0));
    // In VRML a -1 ends a face. It is no point index and is left out.
    for (const QString& i : text.mid(f0, f1 - f0).simplified().split(' ', Qt::SkipEmptyParts))
        if (i != "-1")
            s.indices.push_back(i.toInt());
    return s;
}

} // namespace

TEST_F(OutputExports, VrmlReliefWithFallOffAndFlatBase)
{
    const int w = 100, h = 60;
    CExposureSeries s;
    s.m_iDepthMapWidth = w;
    s.m_iDepthMapHeight = h;
    s.m_pusDepthMap = static_cast<unsigned short*>(std::malloc(size_t(w) * h * 3 * sizeof(unsigned short)));
    // A constant depth, so any difference in height across the relief comes from the fall-off at
    // the edge.
    std::fill(s.m_pusDepthMap, s.m_pusDepthMap + size_t(w) * h * 3, (unsigned short)40000);
    host_.series = &s;
    host_.result = Gradient(w, h);
    host_.resultWidth = w;
    host_.resultHeight = h;
    host_.folder = dir_.path();
    Output::SVrmlShape shape;
    shape.bottomMode = 2;
    shape.edgeFallOff = true;
    shape.thickness = 1.f;
    const QString scene = Output::ExportVrml(host_, 0.1f, shape);
    ASSERT_FALSE(scene.isEmpty());
    EXPECT_EQ(host_.opened, QStringList{scene});
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(scene).path() + "/texture.jpg"));
    int gw = 0, gh = 0;
    Output::VrmlGridSize(w, h, 0.1f, &gw, &gh);
    const SScene read = ReadScene(scene);
    ASSERT_EQ(read.points.size(), size_t(2 * gw * gh));
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            // The points come row by row, first the relief and then the base, so the base point
            // below (x, y) lies gw * gh entries further on.
            const float z = read.points[size_t(y * gw + x)][2];
            if (x == 0 || y == 0 || x == gw - 1 || y == gh - 1) {
                EXPECT_EQ(z, 0.f) << x << "," << y;
            }
            EXPECT_EQ(read.points[size_t(gw * gh + y * gw + x)][2], -1.f) << "flat base";
        }
    EXPECT_GT(read.points[size_t(gh / 2 * gw + gw / 2)][2], 0.5f) << "the centre is raised";
    // Two quads a grid cell on two surfaces, and the four walls.
    EXPECT_EQ(read.indices.size(), size_t(6 * (2 * (gw - 1) * (gh - 1) + 2 * (gh - 1) + 2 * (gw - 1))));
    // Both layers together have 2 * gw * gh points, so a larger index would name a point that does
    // not exist.
    EXPECT_LT(*std::max_element(read.indices.begin(), read.indices.end()), 2 * gw * gh);

    // With the viewer at hand, it parses the scene without complaint.
    const QString viewer = QStandardPaths::findExecutable("tovrmlx3d");
    // findExecutable returns an empty string when the tool is not on PATH. This part is then
    // skipped and the test still passes.
    if (!viewer.isEmpty()) {
        QProcess p;
        p.start(viewer, {scene});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardError().trimmed().isEmpty());
    }
}

TEST_F(OutputExports, VrmlRefusesUnknownBottomModesAndMissingDepthMaps)
{
    CExposureSeries s;
    host_.series = &s;
    host_.result = {1, 2, 3};
    host_.resultWidth = host_.resultHeight = 1;
    host_.folder = dir_.path();
    Output::SVrmlShape shape;
    EXPECT_TRUE(Output::ExportVrml(host_, 0.1f, shape).isEmpty());
    // The depth map is still missing here, yet the second warning names the bottom mode: the mode
    // is checked before the depth map.
    shape.bottomMode = 3;
    EXPECT_TRUE(Output::ExportVrml(host_, 0.1f, shape).isEmpty());
    EXPECT_EQ(host_.warnings,
              (QStringList{"Keine Tiefenkarte vorhanden.", "Unbekannte Bodenform für den VRML-Export."}));
    // Not even a subfolder may be left behind. Without NoDotAndDotDot the list would hold "." and
    // ".." and never be empty.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(host_.opened.isEmpty());
}
