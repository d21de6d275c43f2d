// A batch series of two or three exposures of one scene is merged as the
// document merges it: the batch run writes (at 8 and 16 bits) what opening the
// same files as a document and merging them gives, and the dialog's preview
// shows that merge at its small size, not the first photo alone. The denoise
// choice here changes nothing (no preset), so the merge is what is compared.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "app/options.h"
#include "batch/batch_fixture.h"
#include "batch/batchmerge.h"
#include "batch/batchscanner.h"
#include "batch/batchseriesprocessor.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchwindow.h"
#include "mainwindow/output/resultwriter.h"
#include "model/exposureseries.h"
#include "pipeline/tiffsafety.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"

namespace {

using EOutcome = IBatchSeriesRunner::EOutcome;

struct Case {
    const char* name;
    std::vector<float> gains; // one exposure of the scene per gain
};
const Case kCases[] = {{"two", {0.6f, 1.0f}}, {"three", {0.45f, 0.8f, 1.4f}}};

// The picture a document of these files merges to, at full size.
BatchMerge::SImage DocumentMerge(const QStringList& paths)
{
    COptions::getInstance()->m_bPreviewBuffer = false;
    CExposureSeries document;
    QVector<CExposureSeries::SExposure> files;
    for (const QString& p : paths)
        files.append({p, nullptr, -1.0f});
    document.AddSeries(files);
    BatchMerge::SImage out;
    if (!document.m_pusBuffer)
        return out;
    out.width = int(document.m_uiWidth);
    out.height = int(document.m_uiHeight);
    out.rgb.assign(document.m_pusBuffer, document.m_pusBuffer + size_t(out.width) * out.height * 3);
    return out;
}

// Mean absolute difference of two RGB48 pictures of one size, in 16-bit code values.
double MeanDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    if (a.size() != b.size() || a.empty())
        return 1e9;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

// Mean absolute difference of two pictures in 8-bit levels over their common size.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A written 8- or 16-bit TIFF read back as RGB48 top row first (8-bit values scaled by 257).
std::vector<unsigned short> ReadBack(const QString& path, int& width, int& height)
{
    std::vector<unsigned short> out;
    FIBITMAP* b = TiffSafety::LoadSafely(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!b)
        return out;
    width = int(FreeImage_GetWidth(b));
    height = int(FreeImage_GetHeight(b));
    const bool wide = FreeImage_GetImageType(b) == FIT_RGB16;
    out.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(b, height - 1 - y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t o = (size_t(y) * width + x) * 3 + c;
                if (wide)
                    out[o] = reinterpret_cast<const FIRGB16*>(row)[x].red * (c == 0) +
                             reinterpret_cast<const FIRGB16*>(row)[x].green * (c == 1) +
                             reinterpret_cast<const FIRGB16*>(row)[x].blue * (c == 2);
                else
                    out[o] = (c == 0 ? row[x * 3 + FI_RGBA_RED] : c == 1 ? row[x * 3 + FI_RGBA_GREEN]
                                                                          : row[x * 3 + FI_RGBA_BLUE]) * 257;
            }
    }
    FreeImage_Unload(b);
    return out;
}

class BatchMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // The program's options answer the preview option, as in the running program.
        RegisterOptionsService();
        ASSERT_TRUE(dir.isValid());
        previewFlag = COptions::getInstance()->m_bPreviewBuffer;
    }
    void TearDown() override { COptions::getInstance()->m_bPreviewBuffer = previewFlag; }
    // The case's exposures of one scene, named so that the folder's order keeps them together.
    QStringList Write(const Case& c)
    {
        QStringList paths;
        for (size_t i = 0; i < c.gains.size(); ++i) {
            const QString path = dir.filePath(QString("%1_%2.png").arg(c.name).arg(i));
            EXPECT_TRUE(batchtest::WriteSceneExposure(path, 7u, c.gains[i]));
            paths << path;
        }
        return paths;
    }
    QTemporaryDir dir;
    bool previewFlag = false;
};

TEST_F(BatchMergeTest, TheRunWritesTheDocumentsMergeAtEightAndSixteenBits)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QStringList paths = Write(c);
        const BatchMerge::SImage expected = DocumentMerge(paths);
        const BatchMerge::SImage firstAlone = DocumentMerge({paths.first()});
        ASSERT_FALSE(expected.rgb.empty());
        ASSERT_EQ(firstAlone.rgb.size(), expected.rgb.size());
        // The scene's merge is another picture than its darkest photo.
        EXPECT_GT(MeanDifference(expected.rgb, firstAlone.rgb), 3000.0);

        for (const char* ending : {".tif", ".tiff"}) {
            // The dialog keeps the preview option on while the run goes; a run without it merges the same.
            for (bool preview : {true, false}) {
                COptions::getInstance()->m_bPreviewBuffer = preview;
                std::vector<unsigned short> handed;
                CBatchSeriesProcessor::SSettings settings;
                settings.automatic = false;
                settings.saver = [&](const QString& path, const unsigned short* rgb, int w, int h,
                                     const QString& master, int dpi) {
                    handed.assign(rgb, rgb + size_t(w) * h * 3);
                    ResultWriter::SContext context;
                    context.iDpi = dpi;
                    return ResultWriter::SaveImageFile(path, rgb, 100, w, h, master, nullptr, context) ==
                                   ResultWriter::EStatus::Ok
                               ? QString()
                               : QStringLiteral("not written");
                };
                CBatchSeriesProcessor processor(settings);
                SBatchSeriesJob job;
                job.checked = true;
                job.title = c.name;
                job.paths = paths;
                job.masterPath = paths.first();
                const QString out = dir.filePath(QString("%1_%2%3").arg(c.name).arg(preview).arg(ending));
                ASSERT_EQ(processor.Run(job, out, 0), EOutcome::Saved) << ending;
                EXPECT_EQ(handed, expected.rgb) << ending << " preview option " << preview;

                int w = 0, h = 0;
                const std::vector<unsigned short> written = ReadBack(out, w, h);
                ASSERT_EQ(w, expected.width) << ending;
                ASSERT_EQ(h, expected.height) << ending;
                // 16 bits hold the merge exactly; 8 bits within the rounding of one level.
                const double tolerance = QString(ending) == ".tiff" ? 0.0 : 129.0;
                EXPECT_LE(MeanDifference(written, expected.rgb), tolerance) << ending;
                EXPECT_GT(MeanDifference(written, firstAlone.rgb), 3000.0) << ending;
            }
        }
    }
}

TEST_F(BatchMergeTest, ThePreviewOfASeriesShowsItsMergeNotItsFirstPhoto)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QStringList paths;
        for (size_t i = 0; i < c.gains.size(); ++i) {
            paths << folder.filePath(QString("scene_%1.png").arg(i));
            ASSERT_TRUE(batchtest::WriteSceneExposure(paths.last(), 7u, c.gains[i]));
        }
        const BatchMerge::SImage expected = DocumentMerge(paths);
        const BatchMerge::SImage firstAlone = DocumentMerge({paths.first()});
        ASSERT_FALSE(expected.rgb.empty());

        HDRBatchWindow window(nullptr, nullptr, nullptr);
        window.setWindowMode(0);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The folder's photos grouped by the series' size, as the grouping entry does.
        window.m_pMatchModeComboBox->setCurrentIndex(window.m_pMatchModeComboBox->findData(int(c.gains.size())));
        QTest::keyClicks(window.m_pSourcePathEdit, folder.path());
        QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.SeriesRows().size() == 1 && window.PreviewsReady(); },
                                    60000));
        HDRBatchExposureWidget* row = window.SeriesWidget(0);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->Series()->photos.size(), int(c.gains.size()));
        ASSERT_EQ(row->PreviewsComputed(), 1);
        const QImage preview = row->PreviewLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const auto shown = [&](const BatchMerge::SImage& image) {
            return IExposure::CreatePixmap(image.rgb.data(), unsigned(image.width), unsigned(image.height), 84, 68)
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const double toMerge = MeanDifference(preview, shown(expected));
        const double toFirst = MeanDifference(preview, shown(firstAlone));
        std::printf("%s photos: preview against the merge %.2f, against the first photo %.2f levels\n", c.name,
                    toMerge, toFirst);
        // The preview works on a sixteenth of the pixels and sharpens them a little.
        EXPECT_LT(toMerge, 6.0);
        EXPECT_GT(toFirst, 3.0 * toMerge + 10.0);
        window.reject();
    }
}

} // namespace
