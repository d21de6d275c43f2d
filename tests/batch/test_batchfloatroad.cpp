// The 32-bit batch walked through the window's dialogs: the main window's 32-bit
// entry opens the batch dialog, the float format is chosen with the keyboard on
// its format list, the folders are typed and the start button pressed. Each of
// two small photos of different sizes ends as a float file of its own size,
// read back with FreeImage, its gradient kept (bright side brighter).
#include "mainwindow/mainwindow_fixture.h"

#include "batch/batchscan.h"
#include "batch/hdrbatchwindow.h"
#include "engine/MP_calc.h"
#include "pipeline/tiffsafety.h"
#include "support/batch_walk.h"
#include "support/engine_start.h"
#include "support/gradient_jpeg.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <ostream>

namespace {

// The mean green of a column band of a float picture.
double MeanGreen(FIBITMAP* b, int x0, int x1)
{
    const bool alpha = FreeImage_GetImageType(b) == FIT_RGBAF;
    const int stride = alpha ? 4 : 3;
    double sum = 0.0;
    long count = 0;
    for (int y = 0; y < int(FreeImage_GetHeight(b)); ++y) {
        const auto* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, y));
        for (int x = x0; x < x1; ++x, ++count)
            sum += row[x * stride + 1];
    }
    return count ? sum / double(count) : 0.0;
}

struct SFloatFormat {
    const char* ending;  // the format list's entry
    const char* written; // the file's ending on disk
    FREE_IMAGE_FORMAT format;
};

// The format list's entry names a case in the test's output.
void PrintTo(const SFloatFormat& format, std::ostream* out) { *out << format.ending; }

class BatchFloatRoad : public MainWindowTest, public ::testing::WithParamInterface<SFloatFormat> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        ASSERT_TRUE(source_.isValid());
        ASSERT_TRUE(target_.isValid());
    }
    QTemporaryDir source_, target_;
};

TEST_P(BatchFloatRoad, TheThirtyTwoBitEntryWritesEveryPhotoAsAFloatFileOfItsSize)
{
    const SFloatFormat format = GetParam();
    const std::pair<const char*, QSize> photos[] = {{"Abend.jpg", QSize(320, 256)}, {"Morgen.jpg", QSize(272, 304)}};
    unsigned seed = 3;
    for (const auto& [name, size] : photos)
        testsupport::WriteGradientJpeg(source_.filePath(name), size.width(), size.height(), seed++);
    auto window = Make();
    HDRMainWindow& w = *window;
    w.resize(1280, 900);
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(batch, nullptr);

    int hdrMode = -1;
    QString chosen;
    testsupport::BatchWalkHooks hooks;
    hooks.choose = [&](HDRBatchWindow& dialog) {
        hdrMode = dialog.GetHDRMode();
        // The format list from its first entry down to the one asked for, as the keys move it.
        QComboBox* list = dialog.m_pTargetFormatComboBox;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < 4 && list->currentData().toString() != format.ending; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        chosen = list->currentData().toString();
        return QString();
    };
    testsupport::BatchDialogWalk walk(w, source_.path(), target_.path(), hooks);
    WhenModal([&] { return walk.Step(); });
    w.DocumentController().BatchProcessing(true);
    ASSERT_EQ(walk.Failure(), QString());
    ASSERT_TRUE(walk.RanToEnd());
    const QStringList& lines = walk.Lines();
    EXPECT_EQ(hdrMode, 1);
    EXPECT_EQ(chosen, QString::fromLatin1(format.ending));
    EXPECT_FALSE(batch->isVisible());
    EXPECT_EQ(lines.filter("2/2 abgeschlossen").size(), 1) << lines.join('\n').toStdString();

    EXPECT_EQ(QDir(target_.path()).entryList(QDir::Files).size(), 2)
        << QDir(target_.path()).entryList(QDir::Files).join(' ').toStdString();
    for (const auto& [name, size] : photos) {
        const QString written = target_.filePath(BatchScan::SeriesTitle(name) + format.written);
        SCOPED_TRACE(written.toStdString());
        FIBITMAP* b = TiffSafety::LoadSafely(format.format, QFile::encodeName(written).constData(), 0);
        ASSERT_NE(b, nullptr);
        const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
        EXPECT_TRUE(type == FIT_RGBF || type == FIT_RGBAF) << "image type " << int(type);
        EXPECT_EQ(QSize(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b))), size);
        if (type == FIT_RGBF || type == FIT_RGBAF) {
            const int width = int(FreeImage_GetWidth(b));
            const double left = MeanGreen(b, 0, width / 4), right = MeanGreen(b, width * 3 / 4, width);
            EXPECT_TRUE(std::isfinite(left) && std::isfinite(right));
            EXPECT_GT(left, 0.0);
            EXPECT_GT(right, 1.5 * left) << left << " -> " << right;
        }
        FreeImage_Unload(b);
    }
    EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFloatFormat, BatchFloatRoad,
                         ::testing::Values(SFloatFormat{".hdr", ".hdr", FIF_HDR}, SFloatFormat{".exr", ".exr", FIF_EXR},
                                           SFloatFormat{".tif32", ".tif", FIF_TIFF},
                                           SFloatFormat{".pfm", ".pfm", FIF_PFM}),
                         [](const ::testing::TestParamInfo<SFloatFormat>& info) {
                             return std::string(info.param.ending + 1);
                         });

} // namespace
