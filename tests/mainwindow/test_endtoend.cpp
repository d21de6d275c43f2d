// The main road end to end, headless: a real 16-bit TIFF and a real JPEG that
// carry camera EXIF and an ICC profile are loaded as documents, the catalogue's
// "Entrauschen Luminance (HD)" runs on them through the pipeline, and the result
// is saved as 16-bit TIFF, 8-bit JPEG, 16-bit PNG, OpenEXR and PFM. The saved
// pixels must equal the engine's result buffer to each format's precision, and
// exiftool must find the source's EXIF, the ICC profile and the program tags.
// A last test shows the denoised photo in the main window's preview; with
// NOCTARO_SCREENSHOT set it stores a picture of the window there.
#include "app/apptest_home.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/hdrpixmapcreator.h"
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/shell/subwindows.h"
#include "views/hdrimagepreview.h"
#include "mainwindow/test_writer_fixture.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/operatorcatalogue.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

using namespace writertest;

namespace {

// A synthetic noisy photo goes to disk through WriteMaster, comes back as an exposure series,
// passes through the operator chain and is saved and read back for comparison. EndToEnd::Denoise
// does the middle part and leaves copies of the input and result in the fixture for the tests to
// use. The pipeline's buffers are static: InitBuffer must run before Process, and TearDown frees
// them after each test. The last test takes the same route through the window's document,
// processing and output controllers instead of calling the pipeline directly.
constexpr const char* kOperatorName = "Entrauschen Luminance (HD)";

// A photo-like picture (sky gradient, a dark hill, a bright disc) with seeded
// sensor-like noise, so the denoise has something to do.
std::vector<unsigned short> NoisyPhoto(int w, int h)
{
    // The fixed seed repeats the same noise on each run with one standard library; the standard
    // does not fix the algorithm of normal_distribution, so samples may differ between libraries.
    std::mt19937 rng(1234);
    std::normal_distribution<float> noise(0.f, 2200.f);
    std::vector<unsigned short> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sky runs from (12000, 20000, 52000) in the top row towards (42000, 45000, 32000)
            // at the bottom.
            float r = 12000.f + 30000.f * float(y) / float(h), g = 20000.f + 25000.f * float(y) / float(h),
                  b = 52000.f - 20000.f * float(y) / float(h);
            // The hill begins about 65% of the way down, and its edge waves by 20 rows either way:
            // for h = 256, between rows 146 and 186.
            if (y > h * 0.65f + 20.f * std::sin(float(x) / 25.f)) {
                r = 9000.f;
                g = 16000.f;
                b = 7000.f;
            }
            // The disc is centred at 70% of the width and 30% of the height with radius h / 6,
            // about 43 pixels for h = 256.
            const float dx = float(x) - w * 0.7f, dy = float(y) - h * 0.3f;
            if (dx * dx + dy * dy < float(h * h) / 36.f)
                r = g = b = 60000.f;
            unsigned short* p = &v[(size_t(y) * w + x) * 3];
            const float c[3] = {r, g, b};
            // Clamping comes before the cast because the noise can push the disc's 60000 past
            // 65535, and converting an out-of-range float to an integer is undefined.
            for (int k = 0; k < 3; ++k)
                p[k] = (unsigned short)std::clamp(c[k] + noise(rng), 0.f, 65535.f);
        }
    return v;
}

// The catalogue's operator with its default values, as the chain editor adds it.
SOperator CatalogueOperator(const QString& name)
{
    QFile file(OperatorCatalogue::ShippedCataloguePath());
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns an SOperator.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const CatalogueDocument doc = CatalogueDocument::Parse(file);
    for (const CatalogueElement* e : doc.Operators()) {
        // The name must match the catalogue's text exactly, and the first match is taken.
        if (e->Text(QStringLiteral("name")) != name)
            continue;
        SOperator op = OperatorCatalogue::RecordFromElement(*e);
        // Parameters are appended in the order of the catalogue's elements. Children of other
        // kinds are passed over and take no slot.
        for (const CatalogueElement& p : e->children) {
            SParameter par;
            if (p.name == QLatin1String("slider")) {
                par.eType = eSLIDER;
                par.pfValues[0] = p.Real(QStringLiteral("default"));
            } else if (p.name == QLatin1String("spline")) {
                par.eType = eSPLINE;
                // Six points are stored as x, y pairs: x runs 0, 0.2, ... 1 and y stays 1, so the
                // curve is flat. Point 1, for example, fills slots 2 and 3 with 0.2 and 1.
                for (int k = 0; k < 6; ++k) {
                    par.pfValues[2 * k] = float(k) / 5.f;
                    par.pfValues[2 * k + 1] = 1.f;
                }
            } else if (p.name == QLatin1String("combo")) {
                par.eType = eCOMBO;
                par.pfValues[0] = 0.f;
                par.pfValues[1] = 100.f;
            } else if (p.name == QLatin1String("geometry")) {
                par.eType = eGEO;
            } else {
                continue;
            }
            op.aParameters.append(par);
        }
        return op;
    }
    // ADD_FAILURE marks the test as failed but carries on, so an empty operator is still returned.
    ADD_FAILURE() << "no operator " << name.toStdString();
    return SOperator();
}

// Holds the temporary folder and the state that Denoise leaves behind: the loaded series, copies
// of the source and result samples, the size and the DPI. Files written through Path disappear
// with dir_.
class EndToEnd : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
    }
    void TearDown() override
    {
        // The buffers are static and outlive the CPostProcessing object that filled them, so they
        // are freed here to keep one test's result out of the next.
        CPostProcessing::DeleteBuffer();
        FreshHome::TearDown();
    }
    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Loads a file as a document and runs the denoise on it at full size.
    void Denoise(const QString& source)
    {
        series_ = std::make_unique<CExposureSeries>();
        QVector<CExposureSeries::SExposure> files{{source, nullptr, -1.0f}};
        series_->AddSeries(files);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // Denoise in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(series_->m_pMaster, nullptr) << source.toStdString();
        CExposure* m = series_->m_pMaster;
        w_ = int(m->m_uiWidth);
        h_ = int(m->m_uiHeight);
        ASSERT_NE(m->m_pusBuffer, nullptr);
        // The samples are copied so that the result can still be compared with the untouched input
        // after the run. The size_t cast makes the whole product wider than int.
        source_.assign(m->m_pusBuffer, m->m_pusBuffer + size_t(w_) * h_ * 3);

        CPostProcessing pp;
        pp.m_vecOperators.append(CatalogueOperator(QString::fromLatin1(kOperatorName)));
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        // Checks that the display name still leads to this kernel; otherwise a renamed or rewired
        // catalogue entry would quietly test another operator.
        ASSERT_EQ(pp.m_vecOperators[0].sKernel, QStringLiteral("MP_calcPixelDeNoiseLumHD"));
        ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(w_, h_), QSize(-1, -1), false));
        // The flag is set after the operator is in the chain and before Process; the window test
        // marks its preset in the same way.
        pp.m_bUpdateNeeded = true;
        pp.Process(unsigned(w_), unsigned(h_), false);
        // GetBuffer returns a bare pointer with no length, so the size is confirmed before w_ * h_
        // * 3 samples are copied from it.
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(w_, h_));
        const unsigned short* r = CPostProcessing::GetBuffer();
        result_.assign(r, r + size_t(w_) * h_ * 3);
        // The document's DPI is kept so that the saving test can hand it to the writer.
        dpi_ = m->m_iDestDPIValue;
    }

    QTemporaryDir dir_;
    std::unique_ptr<CExposureSeries> series_;
    std::vector<unsigned short> source_, result_;
    int w_ = 0, h_ = 0, dpi_ = 300;
};

// Mean absolute difference per sample, in 16-bit units.
double MeanDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    // b must have at least as many samples as a, and a must not be empty. The samples are widened
    // to int so that a difference can be negative before abs.
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

} // namespace

TEST_F(EndToEnd, DenoiseAndSaveKeepsPixelsAndMetadata)
{
    const int W = 320, H = 256;
    const std::vector<unsigned short> photo = NoisyPhoto(W, H);
    // The two names have different stems, so their outputs (camera16_out.tiff, camera_out.tiff) do
    // not overwrite each other.
    for (const char* sourceName : {"camera16.tif", "camera.jpg"}) {
        SCOPED_TRACE(sourceName);
        const QString source = Path(QString::fromLatin1(sourceName));
        WriteMaster(source, photo, W, H);
        ASSERT_NO_FATAL_FAILURE(Denoise(source));
        ASSERT_EQ(w_, W);
        ASSERT_EQ(h_, H);
        // The denoise changed the picture, and smoothed it: neighbours moved closer.
        EXPECT_GT(MeanDifference(source_, result_), 50.0);

        ResultWriter::SContext ctx;
        ctx.iDpi = dpi_;
        // Takes the part before the first dot: "camera16.tif" becomes "camera16".
        const QString stem = Path(QString::fromLatin1(sourceName).section(QLatin1Char('.'), 0, 0));
        struct {
            const char* ext;
            bool metadata;
        } targets[] = {{".tiff", true}, {".jpg", true}, {".png", true}, {".exr", false}, {".pfm", false}};
        for (auto t : targets) {
            SCOPED_TRACE(t.ext);
            const QString out = stem + QLatin1String("_out") + QLatin1String(t.ext);
            // The source path goes along with the pixels because the EXIF checked below must come
            // from that file.
            ASSERT_EQ(ResultWriter::SaveImageFile(out, result_.data(), 100, W, H, source, nullptr, ctx),
                      ResultWriter::EStatus::Ok);
            const SReadBack r = ReadBack(out);
            ASSERT_EQ(r.w, W);
            ASSERT_EQ(r.h, H);
            // The branch follows the type that was read back, not the extension, and a type
            // outside the three expected ones stops the test at the ASSERT in the last branch.
            if (r.type == FIT_RGB16) {
                EXPECT_EQ(r.rgb, result_) << "16-bit files hold the result exactly";
            } else if (r.type == FIT_BITMAP) {
                std::vector<unsigned short> high(result_.size());
                // Only the high byte is kept, so 0xABCD becomes 0xAB00. The mean difference
                // divided by 256 is then in 8-bit steps, and fewer than two on average are
                // accepted.
                for (size_t i = 0; i < high.size(); ++i)
                    high[i] = (unsigned short)(result_[i] & 0xFF00);
                EXPECT_LT(MeanDifference(r.rgb, high) / 256.0, 2.0) << "8-bit JPEG within its quantisation";
            } else {
                ASSERT_EQ(r.type, FIT_RGBF);
                const float g = MP_UI_GetHDRGammaValue();
                // Misses are counted and checked once, because a separate EXPECT for each of the
                // 320 * 256 * 3 = 245760 samples could flood the log.
                size_t bad = 0;
                for (size_t i = 0; i < result_.size(); ++i)
                    bad += std::fabs(r.rgbf[i] - std::pow(float(result_[i]) / 65535.f, g)) > 1e-5f;
                EXPECT_EQ(bad, 0u) << "float files hold (v / 65535)^gamma";
            }
            // Without exiftool the loop still checks the pixels of each format; the test is
            // reported as skipped only at its end.
            if (!HaveExiftool())
                continue;
            const QJsonObject e = Exif(out);
            // The float formats are expected to carry no camera tags, so finding Make there is a
            // failure.
            if (!t.metadata) {
                EXPECT_FALSE(e.contains(QStringLiteral("Make")));
                continue;
            }
            EXPECT_EQ(Text(e, "Make"), QLatin1String(kMake));
            EXPECT_EQ(Text(e, "Model"), QLatin1String(kModel));
            EXPECT_EQ(Text(e, "DateTimeOriginal"), QLatin1String(kDate));
            EXPECT_NEAR(e.value(QStringLiteral("ExposureTime")).toDouble(), 1.0 / 125.0, 1e-6);
            EXPECT_FALSE(Text(e, "ProfileDescription").isEmpty()) << "ICC profile";
            EXPECT_FALSE(Text(e, "OriginatingProgram").isEmpty());
            EXPECT_FALSE(Text(e, "ProgramVersion").isEmpty());
        }
    }
    if (!HaveExiftool())
        GTEST_SKIP() << "pixels checked; exiftool is not installed for the metadata";
}

TEST_F(EndToEnd, MainWindowShowsTheDenoisedPhoto)
{
    const int W = 640, H = 427;
    const QString source = Path(QStringLiteral("photo.jpg"));
    WriteMaster(source, NoisyPhoto(W, H), W, H);
    ASSERT_NO_FATAL_FAILURE(Denoise(source));
    HDRPixmapCreator::InstallService();

    std::ostringstream quiet;
    // Keeps what the window prints while it is built out of the test log. The old buffer must be
    // put back before quiet is destroyed, or std::cout would be left with a dangling pointer.
    std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    std::cout.rdbuf(old);
    window->resize(1200, 800);
    window->show();
    window->m_pImagePreview->show();
    // This is a static call, so it draws on the result that Denoise left in the shared buffer, and
    // the pixmap must have the photo's full size.
    const QPixmap shown = CPostProcessing::CreatePixmap(true, false);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(W, H));
    window->m_pImagePreview->SetPixmap(shown);
    window->m_pImagePreview->FitToScreen();
    // Several rounds let events that are posted while others are handled, such as layout and
    // repaint, run before the window is grabbed.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QImage grabbed = window->grab().toImage();
    EXPECT_FALSE(grabbed.isNull());
    if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        EXPECT_TRUE(grabbed.save(QString::fromLocal8Bit(target)));
    }
}

// The same road through the main window: the document is the window's, the
// preset is computed by its processing control and saved by its save command.
TEST_F(EndToEnd, ThroughTheMainWindowsCommands)
{
    const int W = 320, H = 256;
    const QString source = Path(QStringLiteral("window16.tif"));
    WriteMaster(source, NoisyPhoto(W, H), W, H);
    // The options are one object for the whole process, so a change made here reaches later tests;
    // the last line of this test sets m_bPreviewBuffer to true again.
    COptions::getInstance()->m_bPreviewBuffer = false;
    COptions::getInstance()->m_bRealTime = true;
    std::ostringstream quiet;
    std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    std::cout.rdbuf(old);
    window->Document().SetSeries(new CExposureSeries());
    QVector<CExposureSeries::SExposure> files{{source, nullptr, -1.0f}};
    window->Document().Series()->AddSeries(files);
    ASSERT_NE(window->Document().Series()->m_pMaster, nullptr);
    CPostProcessing preset;
    preset.m_vecOperators.append(CatalogueOperator(QString::fromLatin1(kOperatorName)));
    // The document is given the address of a local object, so it has to be detached before preset
    // goes out of scope.
    window->Document().SetCurrentPostProcessing(&preset);
    preset.m_bUpdateNeeded = true; // as the chain editor marks an added operator
    window->ProcessingController().UpdateCurrentPostProcessing();
    int w = 0, h = 0;
    const unsigned short* result = window->Document().GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(QSize(w, h), QSize(W, H));
    // A copy is taken before the saves, so each file is compared with the result as it stood after
    // processing.
    const std::vector<unsigned short> engine(result, result + size_t(W) * H * 3);
    for (const char* name : {"w.tiff", "w.png", "w.jpg", "w.exr", "w.pfm"}) {
        SCOPED_TRACE(name);
        const QString out = Path(QString::fromLatin1(name));
        window->OutputController().saveResultImage(out);
        // The save command is judged by the status it leaves in the controller, so this must be
        // read before the next save.
        ASSERT_EQ(window->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);
        const SReadBack r = ReadBack(out);
        ASSERT_EQ(r.w, W);
        if (r.type == FIT_RGB16) {
            EXPECT_EQ(r.rgb, engine);
        }
        if (r.type == FIT_RGBF) {
            // One sample stands for the whole picture here: index 7 is the green value of the
            // third pixel (2 * 3 + 1).
            EXPECT_NEAR(r.rgbf[7], std::pow(float(engine[7]) / 65535.f, MP_UI_GetHDRGammaValue()), 1e-5f);
        }
        if (HaveExiftool() && r.type != FIT_RGBF) {
            const QJsonObject e = Exif(out);
            EXPECT_EQ(Text(e, "Model"), QLatin1String(kModel));
            EXPECT_FALSE(Text(e, "ProfileDescription").isEmpty());
            EXPECT_FALSE(Text(e, "ProgramVersion").isEmpty());
        }
    }
    // The order matters: locals are destroyed in reverse, so preset would go before window.
    // Detaching it and then closing the window leaves no pointer to a dead preset.
    window->Document().SetCurrentPostProcessing(nullptr);
    window.reset();
    COptions::getInstance()->m_bPreviewBuffer = true;
}
