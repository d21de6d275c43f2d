// The geometry part of the main window: the crop-rectangle arithmetic with its
// 250-pixel minimum, the FreeImage tag and resolution helpers, and the turn,
// flip and mirror commands on a loaded document (also from the preview's buttons).
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "views/hdrimagepreview.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include <QTemporaryDir>

using namespace writertest;

TEST(CropRectangle, TableOfCases)
{
    // The sixth row shows growth about the centre: 2000..2080 has its centre at 2040, so 125
    // pixels to both sides give 1915..2165. In the seventh, growing 0..200 that way would start at
    // -25, so the range is moved to 0..250. In the eighth the ratio comes first, making 400 x 300
    // into 150 x 300. The minimum then widens it to 250, so the ratio of 0.5 is given up.
    struct {
        float l, r, t, b, aspect;
        int W, H;
        int x1, x2, y1, y2, result;
    } cases[] = {
        {0.1f, 0.9f, 0.1f, 0.9f, -1.f, 4000, 3000, 400, 3600, 300, 2700, 0},
        {0.1f, 0.9f, 0.1f, 0.9f, 1.f, 4000, 3000, 800, 3200, 300, 2700, 0},
        {0.1f, 0.9f, 0.1f, 0.9f, 1.5f, 4000, 3000, 400, 3600, 433, 2566, 0},
        {0.f, 1.f, 0.f, 1.f, 16.f / 9.f, 4000, 3000, 0, 4000, 375, 2625, 0},
        {0.f, 0.2f, 0.f, 1.f, 1.f, 4000, 3000, 0, 800, 1100, 1900, 0},
        {0.5f, 0.52f, 0.5f, 0.52f, -1.f, 4000, 3000, 1915, 2165, 1405, 1655, -9},
        {0.f, 0.05f, 0.f, 1.f, -1.f, 4000, 3000, 0, 250, 0, 3000, -9},
        {0.9f, 1.f, 0.f, 0.1f, 0.5f, 4000, 3000, 3675, 3925, 0, 300, -9},
        {0.25f, 0.75f, 0.25f, 0.75f, 1.0005f, 3000, 2000, 1000, 2000, 500, 1500, 0},
        // A series below the minimum ends at its own size.
        {0.f, 0.1f, 0.f, 0.1f, -1.f, 200, 180, 0, 200, 0, 180, -9},
    };
    for (auto c : cases) {
        // A new crop object for every row keeps one case's selection and ratio from leaking into
        // the next.
        ResultWriter::SCropData crop;
        crop.SelectionRel.Set(c.l, c.t, c.r, c.b);
        crop.fAspectRatio = c.aspect;
        // The outputs start at -1, a value no row expects, so an output left unwritten shows up as
        // a failure.
        qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        EXPECT_EQ(ResultWriter::CalcCropRect(&crop, c.W, c.H, &x1, &x2, &y1, &y2), c.result) << c.l << " " << c.aspect;
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(y2, c.y2);
    }
    qint32 x1 = -1, y2 = -1;
    // Without crop data the call reports -2 but still fills the outputs with the 250-pixel default
    // square. The null pointers for x2 and y1 check that a caller may leave out the edges it does
    // not need.
    EXPECT_EQ(ResultWriter::CalcCropRect(nullptr, 4000, 3000, &x1, nullptr, nullptr, &y2), -2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, 250);
}

TEST(FreeImageHelpers, TagAndResolution)
{
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    ResultWriter::add_tag(FIMD_IPTC, b, "OriginatingProgram", "");
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, b, "OriginatingProgram", &tag));
    EXPECT_EQ(FreeImage_GetTagLength(tag), 1u);
    // For a text tag the count has to agree with the length in bytes, so both are checked.
    EXPECT_EQ(FreeImage_GetTagCount(tag), 1u);
    ResultWriter::add_tags(b);
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, b, "ProgramVersion", &tag));
    // A length above 1 rules out a tag that holds nothing but a terminator.
    EXPECT_GT(FreeImage_GetTagLength(tag), 1u);
    // FreeImage stores the resolution in dots per metre, so the value is dpi / 0.0254 with the
    // fraction cut off: 72 dpi is 2834.6 and gives 2834, not 2835.
    for (auto [dpi, res] : {std::pair{72, 2834u}, {96, 3779u}, {150, 5905u}, {300, 11811u}}) {
        ResultWriter::SetFreeImageDpi(b, dpi);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), res) << dpi;
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), res) << dpi;
    }
    // No expectation follows: the check is that a null bitmap is accepted without a crash.
    ResultWriter::SetFreeImageDpi(nullptr, 300);
    FreeImage_Unload(b);
}

namespace {

// Loads a 320 x 260 gradient through a real file into a real window. Both sides lie a little above
// the 250-pixel crop minimum, so a modest selection is enough to reach the growing and shifting of
// the crop rectangle.
class GeometryTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        window_ = Make();
        const QString path = dir_.path() + QStringLiteral("/g.png");
        const std::vector<unsigned short> img = Gradient(320, 260);
        // 16 bits per channel in a lossless PNG let the tests compare exact values.
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, 320, 260);
        for (int y = 0; y < 260; ++y)
            std::copy_n(&img[size_t(259 - y) * 320 * 3], 320 * 3, reinterpret_cast<unsigned short*>(FreeImage_GetScanLine(b, y)));
        FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0);
        FreeImage_Unload(b);
        window_->Document().SetSeries(new CExposureSeries());
        QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
        window_->Document().Series()->AddSeries(files);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // master without checking it again.
        ASSERT_NE(window_->Document().Series()->m_pMaster, nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base class cleans up. Left to the destructor, it would
        // outlive that cleanup.
        window_.reset();
        MainWindowTest::TearDown();
    }
    // Returns a copy, three values a pixel, so a snapshot taken before a command stays unchanged
    // when the command alters the master.
    std::vector<unsigned short> MasterPixels() const
    {
        const CExposure* m = window_->Document().Series()->m_pMaster;
        return std::vector<unsigned short>(m->m_pusBuffer, m->m_pusBuffer + size_t(m->m_uiWidth) * m->m_uiHeight * 3);
    }
    QTemporaryDir dir_;
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace

// One turn swaps the sides, and four must give back the same pixels, which also shows that no turn
// loses or resamples data. The master pointer is fetched once, so the test relies on turns keeping
// the same exposure object.
TEST_F(GeometryTest, FourTurnsRestoreTheDocument)
{
    const std::vector<unsigned short> before = MasterPixels();
    CExposure* m = window_->Document().Series()->m_pMaster;
    window_->GeometryController().RotateRight();
    EXPECT_EQ(m->m_uiWidth, 260u);
    EXPECT_EQ(m->m_uiHeight, 320u);
    // The series holds its own copy of the size, which has to follow the master's.
    EXPECT_EQ(window_->Document().Series()->m_uiWidth, 260u);
    window_->GeometryController().RotateRight();
    window_->GeometryController().RotateRight();
    window_->GeometryController().RotateRight();
    EXPECT_EQ(m->m_uiWidth, 320u);
    EXPECT_EQ(MasterPixels(), before);
}

TEST_F(GeometryTest, CropRectangleUsesTheLoadedSeriesSize)
{
    SCropData crop;
    qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    // Untouched crop data selects the whole image, so nothing needs to grow and the code is 0.
    EXPECT_EQ(window_->OutputController().CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), 0);
    // The rectangles serve just to compare four edges at once; QRect's own width would be one
    // larger, since it counts both corners.
    EXPECT_EQ(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(0, 0), QPoint(320, 260)));
    // 240 x 130 pixels in the bottom right corner grow away from the borders to 250 x 250.
    crop.SelectionRel.Set(0.25f, 0.5f, 1.f, 1.f);
    // Growing about the centre would give 75..325 by 70..320. Both pass the 320 x 260 border, so
    // the range moves back by 5 and by 60 to 70..320 and 10..260.
    EXPECT_EQ(window_->OutputController().CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), -9);
    EXPECT_EQ(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(70, 10), QPoint(320, 260)));
    // The outputs still hold the previous rectangle here, so this also shows that the error path
    // overwrites them.
    EXPECT_EQ(window_->OutputController().CalcCropRectCoordsFromCropData(nullptr, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(0, 0), QPoint(250, 250)));
}

TEST_F(GeometryTest, PreviewButtonsReachTheCommands)
{
    const std::vector<unsigned short> before = MasterPixels();
    ASSERT_EQ(window_->m_pImagePreview->parentWidget(), window_.get());
    // The preview's requests are wired to the window's geometry control when the window is built.
    ASSERT_NE(window_->findChild<QObject*>("geometry", Qt::FindDirectChildrenOnly), nullptr);
    // The image tool bar is enabled by loading through the documents; call the buttons' slots.
    window_->m_pImagePreview->updateMirror();
    const std::vector<unsigned short> mirrored = MasterPixels();
    // The first pixel of a row is now its last.
    EXPECT_EQ(mirrored[0], before[319 * 3]);
    // The second mirror restores the document, so the flip below can be compared with the first
    // snapshot.
    window_->m_pImagePreview->updateMirror();
    EXPECT_EQ(MasterPixels(), before);
    window_->m_pImagePreview->updateFlip();
    // A flip puts the last row on top: the new first pixel is the old one at row 259, column 0.
    EXPECT_EQ(MasterPixels()[0], before[size_t(259) * 320 * 3]);
}
