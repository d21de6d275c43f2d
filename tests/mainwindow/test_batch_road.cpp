// The batch run walked as a user walks it: the real main window enters by its
// batch slot (no action reaches it in this edition), the image-preparation window
// is confirmed by its button, the
// dialog gets a typed source and target and its start button, and from then on
// only the progress window is touched. A folder of small generated photos with
// bad files among them (text, empty, too small) ends as one written TIFF per readable photo, with the
// sources untouched and an existing output kept; the run's stop button ends it
// after the series it computes, and the dialog refuses to close meanwhile.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/xdisplay_input.h"
#include "postprocessing/presettest_support.h"

#include "app/hdrprogresswindow.h"
#include "batch/batch_fixture.h"
#include "batch/batchrun.h"
#include "batch/batchscan.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchprocessthread.h"
#include "batch/hdrbatchwindow.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposurebatch.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/tiffsafety.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "support/batch_walk.h"
#include "support/engine_start.h"
#include "support/gradient_jpeg.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <exiv2/exiv2.hpp>
#include <map>
#include <mutex>
#include <optional>

namespace {

// The mean absolute difference of horizontally neighbouring green samples: the
// pixel noise of the generated photos dominates it.
double Roughness(const QString& path, FREE_IMAGE_FORMAT format)
{
    // The written TIFFs carry EXIF and a profile, which FreeImage's own TIFF reader
    // reads from freed memory; the program's safe reader is used as the program does.
    FIBITMAP* loaded = TiffSafety::LoadSafely(format, QFile::encodeName(path).constData(), 0);
    if (!loaded)
        return -1.0;
    FIBITMAP* b = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    double sum = 0.0;
    long count = 0;
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    for (int y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 1; x < w; ++x, ++count)
            sum += std::abs(int(row[x * 3 + 1]) - int(row[(x - 1) * 3 + 1]));
    }
    FreeImage_Unload(b);
    return count ? sum / double(count) : -1.0;
}

// Gives a photo a camera maker and a resolution in its EXIF, as a camera does.
void AddExif(const QString& path, const std::string& make, int dpi)
{
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = make;
    exif["Exif.Image.XResolution"] = Exiv2::URational(dpi, 1);
    exif["Exif.Image.YResolution"] = Exiv2::URational(dpi, 1);
    exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
    image->writeMetadata();
}

// The maker and the horizontal resolution a written file carries ("" and 0 when absent).
std::pair<std::string, long> MakeAndDpi(const QString& path)
{
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    const auto make = exif.findKey(Exiv2::ExifKey("Exif.Image.Make"));
    const auto dpi = exif.findKey(Exiv2::ExifKey("Exif.Image.XResolution"));
    return {make == exif.end() ? std::string() : make->toString(), dpi == exif.end() ? 0L : dpi->toLong()};
}

std::map<QString, QByteArray> Hashes(const QString& folder)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out[path] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return out;
}

class BatchRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        // The library holds the build's generated presets, the automatic denoise's ladder among them.
        host_.emplace();
        host_->system = PPPresets::IHost().SystemPresetFolder();
        ASSERT_TRUE(source_.isValid());
        ASSERT_TRUE(target_.isValid());
    }
    void TearDown() override
    {
        host_.reset();
        MainWindowTest::TearDown();
    }
    QTemporaryDir source_, target_;
    std::optional<presettest::ScriptedHost> host_;
};

TEST_F(BatchRoad, AFolderIsDenoisedIntoTheTargetWithEveryBadFileNamed)
{
    const QStringList photos = {"IMG_0001.jpg", "IMG_0002.jpg", "Strand.jpg"};
    for (int i = 0; i < photos.size(); ++i) {
        testsupport::WriteGradientJpeg(source_.filePath(photos[i]), 320 + 8 * i, 256, 77u + unsigned(i));
        AddExif(source_.filePath(photos[i]), "Kamera " + std::to_string(i), 180 + 60 * i);
    }
    ASSERT_TRUE(batchtest::WriteBytes(source_.filePath("bad.jpg"), "no picture in here"));
    ASSERT_TRUE(batchtest::WriteBytes(source_.filePath("empty.jpg"), ""));
    testsupport::WriteGradientJpeg(source_.filePath("small.jpg"), 200, 200, 3u);
    const QString keptTitle = BatchScan::SeriesTitle("Strand.jpg");
    ASSERT_TRUE(batchtest::WriteBytes(target_.filePath(keptTitle + ".tif"), "an earlier result"));
    const std::map<QString, QByteArray> hashes = Hashes(source_.path());

    auto window = Make();
    HDRMainWindow& w = *window;
    w.resize(1280, 900);
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(batch, nullptr);

    testsupport::BatchWalkHooks hooks;
    hooks.ended = [](HDRBatchWindow& dialog) {
        // Back at its defaults, the dialog is left by its cancel button.
        EXPECT_EQ(dialog.m_pStatusLabel->text(), QString("Bitte gültigen Quell & Zielordner wählen..."));
        EXPECT_TRUE(dialog.m_pSourcePathEdit->text().isEmpty());
    };
    testsupport::BatchDialogWalk walk(w, source_.path(), target_.path(), hooks);
    WhenModal([&] { return walk.Step(); });
    // No action reaches the run in this edition: its slot is the way in.
    w.DocumentController().BatchProcessing(false);
    EXPECT_EQ(walk.Failure(), QString());
    ASSERT_TRUE(walk.RanToEnd());
    const QStringList& lines = walk.Lines();
    EXPECT_FALSE(batch->isVisible());

    // One output per readable photo, the earlier result kept beside a new name.
    for (int i = 0; i < photos.size(); ++i) {
        const QString& photo = photos[i];
        const QString title = BatchScan::SeriesTitle(photo);
        const QString written = target_.filePath(title == keptTitle ? title + "_0.tif" : title + ".tif");
        FIBITMAP* b = TiffSafety::LoadSafely(FIF_TIFF, QFile::encodeName(written).constData(), 0);
        ASSERT_NE(b, nullptr) << written.toStdString();
        EXPECT_EQ(int(FreeImage_GetHeight(b)), 256) << written.toStdString();
        FreeImage_Unload(b);
        // Each output carries its own master's camera and resolution.
        EXPECT_EQ(MakeAndDpi(written), std::make_pair("Kamera " + std::to_string(i), long(180 + 60 * i)))
            << written.toStdString();
        // The automatic denoise ran: the written photo is smoother than its source (the
        // denoise takes 13 to 23 % off the roughness of these photos).
        const double before = Roughness(source_.filePath(photo), FIF_JPEG);
        const double after = Roughness(written, FIF_TIFF);
        EXPECT_LT(after, 0.98 * before) << written.toStdString() << ": " << before << " -> " << after;
    }
    EXPECT_EQ(batchtest::ReadBytes(target_.filePath(keptTitle + ".tif")), QByteArray("an earlier result"));
    EXPECT_EQ(QDir(target_.path()).entryList(QDir::Files).size(), photos.size() + 1);
    // No source byte changed and nothing was added beside them.
    EXPECT_EQ(Hashes(source_.path()), hashes);
    // The bad files are named first, with their reasons, and the run counted to its end.
    ASSERT_FALSE(lines.isEmpty());
    for (int i = 0; i < 3 && i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].contains("bad.jpg") || lines[i].contains("empty.jpg") || lines[i].contains("small.jpg"))
            << lines[i].toStdString();
    EXPECT_EQ(lines.filter("bad.jpg").size(), 1);
    EXPECT_EQ(lines.filter("empty.jpg").size(), 1);
    EXPECT_EQ(lines.filter("small.jpg").size(), 1);
    EXPECT_EQ(lines.filter("abgeschlossen").size(), photos.size());
    // The batch left the engine out of batch mode.
    EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
}

TEST_F(BatchRoad, TheStopButtonEndsTheRunAfterTheSeriesItComputesAndTheDialogWaitsForIt)
{
    for (int i = 0; i < 5; ++i)
        testsupport::WriteGradientJpeg(source_.filePath(QString("Serie%1.jpg").arg(i)), 320 + 8 * i, 256,
                                       11u + unsigned(i));
    auto window = Make();
    HDRMainWindow& w = *window;
    w.resize(1280, 900);
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(batch, nullptr);

    // The working buffer held by the test: the worker waits for it inside the first
    // series it announced, so the stop lands during that series on any machine.
    std::unique_lock<std::recursive_mutex> buffer(CPostProcessing::BufferLock(), std::defer_lock);
    bool stopAsked = false, stopped = false, stayedOpen = false;
    testsupport::BatchWalkHooks hooks;
    hooks.starting = [&] { buffer.lock(); };
    hooks.running = [&](CBatchRun& run) {
        if (stopAsked)
            return;
        HDRBatchProcessThread* worker = run.Worker();
        if (worker && worker->Lines().isEmpty())
            return; // not yet inside a series
        if (worker && run.Progress() && run.Progress()->Window()) {
            // The run as the user sees it, for the screenshot script (the whole screen, with
            // the progress window above the dialog).
            if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty()) {
                EXPECT_TRUE(batch->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot)));
            }
            QTest::mouseClick(run.Progress()->Window()->StopButton(), Qt::LeftButton);
            stopped = true;
            // Neither Escape nor the window's close leaves the dialog while the run goes on.
            EXPECT_FALSE(batch->m_pCancelButton->isEnabled());
            QTest::keyClick(batch, Qt::Key_Escape);
            batch->close();
            stayedOpen = batch->isVisible();
        }
        buffer.unlock();
        stopAsked = true;
    };
    hooks.ended = [](HDRBatchWindow& dialog) {
        EXPECT_EQ(dialog.m_pStatusLabel->text(), QString("Bitte gültigen Quell & Zielordner wählen..."));
        EXPECT_TRUE(dialog.m_pSourcePathEdit->text().isEmpty());
        EXPECT_TRUE(dialog.m_pStartButton->isEnabled());
    };
    testsupport::BatchDialogWalk walk(w, source_.path(), target_.path(), hooks);
    WhenModal([&] { return walk.Step(); });
    // No action reaches the run in this edition: its slot is the way in.
    w.DocumentController().BatchProcessing(false);
    if (buffer.owns_lock())
        buffer.unlock();
    EXPECT_EQ(walk.Failure(), QString());
    ASSERT_TRUE(walk.RanToEnd());
    const QStringList& lines = walk.Lines();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(batch->isVisible());
    // The series the stop came in was finished and saved; no other was begun.
    EXPECT_EQ(lines.filter("Speichere").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("1/5 abgeschlossen").size(), 1) << lines.join('\n').toStdString();
    const QStringList written = QDir(target_.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().endsWith(".tif"));
    EXPECT_TRUE(lines.first().contains(written.first())) << lines.first().toStdString();
    EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
}

TEST_F(BatchRoad, TheThirtyTwoBitEntryOpensTheDialogWithTheFloatFormats)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    int mode = -1;
    QString title;
    QStringList endings;
    WhenModal([&] {
        if (w.m_pRAWDevelopmentWindow->isVisible()) {
            QTest::mouseClick(w.m_pRAWDevelopmentWindow->m_pConfirmButton, Qt::LeftButton);
            return false;
        }
        if (!batch->isVisible())
            return false;
        mode = batch->GetHDRMode();
        title = batch->windowTitle();
        for (int i = 0; i < batch->m_pTargetFormatComboBox->count(); ++i)
            endings << batch->m_pTargetFormatComboBox->itemData(i).toString();
        QTest::mouseClick(batch->m_pCancelButton, Qt::LeftButton);
        return true;
    });
    w.DocumentController().BatchProcessing(true);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(title, QString("Stapelverarbeitung"));
    EXPECT_EQ(endings, QStringList({".hdr", ".exr", ".tif32", ".pfm"}));
    EXPECT_FALSE(batch->isVisible());
    EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
}

TEST_F(BatchRoad, AFolderDroppedOnTheWindowOpensTheBrowserAndADoubleClickOpensASeries)
{
    for (const char* name : {"Berg.jpg", "Meer.jpg"})
        testsupport::WriteGradientJpeg(source_.filePath(name), 256, 256, 5u);
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    bool clicked = false;
    QString browsed, chosen;
    WhenModal([&] {
        if (!batch->isVisible() || batch->SeriesRows().size() != 2 ||
            !batch->m_pStatusLabel->text().contains("Bildersuche abgeschlossen"))
            return false;
        browsed = batch->windowTitle();
        // The scanned folder as the user sees it, for the screenshot script.
        if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
            EXPECT_TRUE(batch->grab().save(QString::fromLocal8Bit(target)));
        }
        QWidget* row = batch->SeriesRows().last();
        const int index = row->property("series").toInt();
        chosen = batch->Scanner()->Series()[size_t(index)]->photos.first()->m_strFilePath;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(2, 2));
        clicked = true;
        return true;
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(source_.path())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked && !batch->isVisible() && w.Document().Series(); }, 120000));
    EXPECT_EQ(browsed, QString("Bilddaten-Browser"));
    ASSERT_EQ(w.Document().Series()->m_vecExposures.size(), 1);
    EXPECT_EQ(w.Document().Series()->m_vecExposures[0]->m_strFilePath, chosen);
    EXPECT_FALSE(chosen.isEmpty());
    // The dropped folder was used once: the next opening starts empty.
    EXPECT_TRUE(batch->Scanner()->Series().empty());
}

// The browser's road on a real X display, with the X server's pointer and keys: the
// start page's button opens it, the folder is typed into its source field, and a
// double click on a series opens it as the document. Run by xvfb_batch_road.
class BatchXvfbRoad : public BatchRoad {
protected:
    void SetUp() override
    {
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_batch_road)";
        BatchRoad::SetUp();
    }
    // The window on screen, over a source folder of two noisy photos.
    std::unique_ptr<HDRMainWindow> ShownOverTwoPhotos(unsigned seed)
    {
        for (const char* name : {"Berg.jpg", "Meer.jpg"})
            testsupport::WriteGradientJpeg(source_.filePath(name), 256, 256, seed);
        auto w = Make();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get(), xinput::kStateLimitMs));
        return w;
    }
};

TEST_F(BatchXvfbRoad, TheButtonOpensTheBrowserATypedFolderIsScannedAndADoubleClickOpensASeries)
{
    auto window = ShownOverTwoPhotos(5u);
    HDRMainWindow& w = *window;
    HDRBatchWindow* batch = w.m_pBatchWindow;
    enum { eType, eScanned, eDone } step = eType;
    QString browsed, chosen;
    const xinput::Deadline deadline;
    WhenModal([&] {
        if (deadline.Passed(batch, "the browser's step " + std::to_string(int(step))))
            return true;
        if (!xinput::OnScreen(batch))
            return false;
        if (step == eType) {
            if (!xinput::HoldsKeyboard(batch->m_pSourcePathEdit))
                return false;
            browsed = batch->windowTitle();
            xinput::ClickAt(batch->m_pSourcePathEdit);
            xinput::TypeOver(source_.path());
            xinput::Xdotool({"key", "Return"});
            step = eScanned;
            return false;
        }
        if (step == eDone)
            return false; // the double click closes the browser, or the deadline does
        if (batch->SeriesRows().size() != 2 || !batch->m_pStatusLabel->text().contains("Bildersuche abgeschlossen"))
            return false;
        auto* row = qobject_cast<HDRBatchExposureWidget*>(batch->SeriesRows().last());
        if (!row || !xinput::OnScreen(row->PreviewLabel()))
            return false;
        chosen = batch->Scanner()->Series()[size_t(row->property("series").toInt())]->photos.first()->m_strFilePath;
        xinput::ClickAt(row->PreviewLabel(), 2);
        step = eDone;
        return false;
    });
    QWidget* button = w.toolBar->widgetForAction(w.batchBrowserAct);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    xinput::ClickAt(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return step == eDone && !batch->isVisible() && w.Document().Series(); },
                                xinput::kStateLimitMs))
        << "step " << int(step) << ", status: " << batch->m_pStatusLabel->text().toStdString();
    EXPECT_EQ(browsed, QString("Bilddaten-Browser"));
    ASSERT_EQ(w.Document().Series()->m_vecExposures.size(), 1);
    EXPECT_EQ(w.Document().Series()->m_vecExposures[0]->m_strFilePath, chosen);
    EXPECT_FALSE(chosen.isEmpty());
}

// The run on a real X display: entered by its slot (no action reaches it), then every
// click and key comes from the X server. Run by xvfb_batch_road.
TEST_F(BatchXvfbRoad, TheRunDenoisesATypedFolderIntoATypedTarget)
{
    auto window = ShownOverTwoPhotos(9u);
    HDRMainWindow& w = *window;
    HDRBatchWindow* batch = w.m_pBatchWindow;
    // Every click and key of the walk comes from the X server, aimed at where the widget is.
    testsupport::BatchWalkInput input;
    input.shown = [](const QWidget* widget) { return xinput::HoldsKeyboard(widget); };
    input.click = [](QWidget* widget) { xinput::ClickAt(widget); };
    input.type = [](QLineEdit* field, const QString& text) {
        xinput::ClickAt(field);
        xinput::TypeOver(text);
    };
    input.enter = [](QLineEdit*) { xinput::Xdotool({"key", "Return"}); };
    input.immediate = false;
    testsupport::BatchDialogWalk walk(w, source_.path(), target_.path(), {}, input);
    const xinput::Deadline deadline;
    WhenModal([&] {
        QDialog* shown = w.m_pRAWDevelopmentWindow->isVisible() ? static_cast<QDialog*>(w.m_pRAWDevelopmentWindow)
                                                                : static_cast<QDialog*>(batch);
        if (deadline.Passed(shown, "the run's step " + std::to_string(int(walk.CurrentStep()))))
            return true;
        return walk.Step();
    });
    w.DocumentController().BatchProcessing(false);
    EXPECT_EQ(walk.CurrentStep(), testsupport::BatchDialogWalk::eDone);
    EXPECT_EQ(walk.Failure(), QString());
    const QStringList& lines = walk.Lines();
    EXPECT_FALSE(batch->isVisible());
    EXPECT_EQ(lines.filter("2/2 abgeschlossen").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(QDir(target_.path()).entryList(QDir::Files).size(), 2);
}

// File sorting on a real X display: the test shows the sorting switch (nothing of
// this edition does), and from there every click and key comes from the X server:
// the switch and its warning, the name mask, the subfolder option, the folders and
// "Starten". The two photos end in the target under the mask's names, unchanged.
TEST_F(BatchXvfbRoad, SortingCopiesATypedFolderIntoATypedTargetUnderTheMask)
{
    auto window = ShownOverTwoPhotos(7u);
    HDRMainWindow& w = *window;
    HDRBatchWindow* batch = w.m_pBatchWindow;
    const QByteArray berg = batchtest::Hash(source_.filePath("Berg.jpg"));
    const QByteArray meer = batchtest::Hash(source_.filePath("Meer.jpg"));
    enum { eRaw, eSwitch, eClickSwitch, eWarning, eMask, eSubfolder, eSource, eTarget, eStart, eSorted, eDone } step = eRaw;
    bool warned = false;
    const xinput::Deadline deadline;
    WhenModal([&] {
        QDialog* shown = w.m_pRAWDevelopmentWindow->isVisible() ? static_cast<QDialog*>(w.m_pRAWDevelopmentWindow)
                                                                : static_cast<QDialog*>(batch);
        if (deadline.Passed(shown, "the sorting step " + std::to_string(int(step))))
            return true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        switch (step) {
        case eRaw:
            if (!xinput::OnScreen(w.m_pRAWDevelopmentWindow))
                return false;
            xinput::ClickAt(w.m_pRAWDevelopmentWindow->m_pConfirmButton);
            step = eSwitch;
            return false;
        case eSwitch:
            if (w.m_pRAWDevelopmentWindow->isVisible() || !xinput::OnScreen(batch))
                return false;
            batch->m_pResortSpacerLabel->show();
            batch->m_pResortCheckBox->show();
            step = eClickSwitch;
            return false;
        case eClickSwitch:
            // Clicked from the next poll on, once the dialog has laid the shown row out.
            if (!xinput::OnScreen(batch->m_pResortCheckBox))
                return false;
            xinput::ClickAt(batch->m_pResortCheckBox);
            step = eWarning;
            return false;
        case eWarning:
            if (!box || !xinput::OnScreen(box))
                return false;
            warned = box->text() == QString("Batch Dateisortierung wurde aktiviert.");
            xinput::ClickAt(box->buttons().first());
            step = eMask;
            return false;
        case eMask:
            if (box || !batch->m_pResortCheckBox->isChecked() || !xinput::HoldsKeyboard(batch->m_pResortMaskEdit))
                return false;
            xinput::ClickAt(batch->m_pResortMaskEdit);
            xinput::TypeOver("Reihe.###");
            step = eSubfolder;
            return false;
        case eSubfolder:
            // The rule has made the dot an underscore by the time the last key arrived.
            if (batch->m_pResortMaskEdit->text() != QString("Reihe_###"))
                return false;
            xinput::ClickAt(batch->m_pSubfolderPerSequenceCheckBox);
            step = eSource;
            return false;
        case eSource:
            if (batch->m_pSubfolderPerSequenceCheckBox->isChecked() || !xinput::HoldsKeyboard(batch->m_pSourcePathEdit))
                return false;
            xinput::ClickAt(batch->m_pSourcePathEdit);
            xinput::TypeOver(source_.path());
            xinput::Xdotool({"key", "Return"});
            step = eTarget;
            return false;
        case eTarget:
            if (batch->SeriesRows().size() != 2 || !batch->PreviewsReady() ||
                !xinput::HoldsKeyboard(batch->m_pTargetPathEdit))
                return false;
            xinput::ClickAt(batch->m_pTargetPathEdit);
            xinput::TypeOver(target_.path());
            step = eStart;
            return false;
        case eStart:
            if (batch->m_pTargetPathEdit->text() != target_.path() || !batch->m_pStartButton->isEnabled())
                return false;
            xinput::ClickAt(batch->m_pStartButton);
            step = eSorted;
            return false;
        case eSorted:
            // The sorting has ended once the dialog is back at its defaults.
            if (batch->Run() || QDir(target_.path()).entryList(QDir::Files).size() != 2 ||
                batch->m_pResortCheckBox->isChecked())
                return false;
            xinput::ClickAt(batch->m_pCancelButton);
            step = eDone;
            return true;
        case eDone:
            return true;
        }
        return true;
    });
    w.DocumentController().BatchProcessing(false);
    EXPECT_EQ(step, eDone);
    EXPECT_TRUE(warned);
    EXPECT_FALSE(batch->isVisible());
    // Berg sorts after Meer, so its series is the last of the list: number 1.
    EXPECT_EQ(QDir(target_.path()).entryList(QDir::Files), QStringList({"Reihe_001_01.jpg", "Reihe_002_01.jpg"}));
    EXPECT_EQ(batchtest::Hash(target_.filePath("Reihe_001_01.jpg")), berg);
    EXPECT_EQ(batchtest::Hash(target_.filePath("Reihe_002_01.jpg")), meer);
    // "Originaldateien löschen" was left off: the sources stay.
    EXPECT_EQ(batchtest::Hash(source_.filePath("Berg.jpg")), berg);
    EXPECT_EQ(batchtest::Hash(source_.filePath("Meer.jpg")), meer);
}

} // namespace
