// The batch dialog on its own: the two window modes, the format lists of the
// two output modes, the reset to defaults, the source field, the info column,
// the bulk edits, the file-sorting rows and a sorting run, and the state it
// leaves behind when it closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/options.h"
#include "batch/batch_fixture.h"
#include "batch/batchrun.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchwindow.h"
#include "engine/MP_calc.h"
#include "support/engine_start.h"
#include "support/modal_polls.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrdialogs.h"

#include <QApplication>
#include <QTextDocumentFragment>

namespace {

// The status line in batch mode while folders are still to be chosen. The tests expect it both
// when the dialog has just opened and after an emptied source field.
const QString kAskForFolders = QString::fromUtf8("Bitte gültigen Quell & Zielordner wählen...");

// Joins each entry's text and its data, so that one list comparison covers wording, file extension
// and order at once: an entry "Open EXR (*.exr)" with the data ".exr" becomes "Open EXR
// (*.exr)=.exr".
QStringList Items(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return out;
}

// Google Test builds a new fixture for each test, so no test inherits the rows, mode or field
// contents of another dialog. What does carry over is process-wide state, the engine and COptions.
class BatchWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    // Shows the dialog in `mode` with `folder` typed as its source and waits until
    // its series are listed and previewed.
    void ShowScanned(int mode, const QString& folder, int rows)
    {
        // The mode is set before the dialog is shown, so it already opens with the controls of
        // that mode. A failed ASSERT in this helper leaves only the helper, not the test that
        // called it.
        window.setWindowMode(mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.m_pSourcePathEdit, folder);
        QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
        // Both conditions are needed: the rows can be listed while their previews are still being
        // computed. qWaitFor keeps processing events meanwhile, for at most 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.SeriesRows().size() == rows && window.PreviewsReady(); },
                                    60000));
    }
    HDRBatchExposureWidget* Row(int i) { return window.SeriesWidget(i); }
    HDRBatchWindow window{nullptr, nullptr, nullptr};
    // Declared after the window and therefore destroyed before it, so that no poll outlives the
    // dialog it may refer to.
    testsupport::ModalPolls polls;
};

// The rows the sorting switch shows in place of the output format.
QList<QWidget*> SortingRows(const HDRBatchWindow& w)
{
    // The order has no meaning, since the callers only ask each widget whether it is hidden.
    return {w.m_pResortMaskLabel,           w.m_pResortMaskEdit,          w.m_pResortMaskResetButton,
            w.m_pResortMaskDefaultButton,   w.m_pDeleteOriginalsSpacerLabel, w.m_pDeleteOriginalsCheckBox,
            w.m_pSubfolderSpacerLabel,      w.m_pSubfolderPerSequenceCheckBox};
}

TEST_F(BatchWindowTest, TheTwoWindowModesShowTheirOwnControls)
{
    struct Case {
        // The value 7 is neither of the two modes and is expected to give the browser, just as 1
        // does. The closing 0 checks that going back restores whatever the browser hid or widened,
        // for instance the source field from 627 to 200.
        int mode;
        const char* title;
        bool batch;
        int sourceWidth;
        const char* status; // the browser has no target field and asks for none
    } cases[] = {{0, "Stapelverarbeitung", true, 200, "Bitte gültigen Quell & Zielordner wählen..."},
                 {1, "Bilddaten-Browser", false, 627, "Bitte gültigen Quellordner wählen..."},
                 {7, "Bilddaten-Browser", false, 627, "Bitte gültigen Quellordner wählen..."},
                 {0, "Stapelverarbeitung", true, 200, "Bitte gültigen Quell & Zielordner wählen..."}};
    for (const Case& c : cases) {
        window.setWindowMode(c.mode);
        EXPECT_EQ(window.windowTitle(), QString(c.title));
        EXPECT_EQ(window.m_pStatusLabel->text(), QString::fromUtf8(c.status)) << c.mode;
        EXPECT_EQ(window.m_pSourcePathEdit->width(), c.sourceWidth);
        // The window is not shown in this test, so isVisible() would answer false for each of
        // these children. isHidden() tells the state of the control itself, whatever its parent
        // does.
        for (QWidget* w : {static_cast<QWidget*>(window.m_pProcessingGroupBox), static_cast<QWidget*>(window.m_pTargetGroupBox),
                           static_cast<QWidget*>(window.m_pStartButton), static_cast<QWidget*>(window.m_pCancelButton),
                           static_cast<QWidget*>(window.m_pDefaultButton)})
            EXPECT_EQ(!w->isHidden(), c.batch) << c.mode;
        // The close button runs opposite to the five controls above: it belongs to the browser
        // alone.
        EXPECT_EQ(!window.m_pCloseBrowserButton->isHidden(), !c.batch);
        EXPECT_TRUE(window.m_pMatchModeComboBox->isHidden());
    }
}

TEST_F(BatchWindowTest, FormatListsFollowTheOutputModeAndTheDefaultButtonPicksTheSecond)
{
    // Each string is in the form Items() produces, so a changed extension fails the test just as a
    // changed label or order does.
    const QStringList normal = {"TIF 8-Bit (*.tif)=.tif", "Jpeg 8-Bit (*.jpg)=.jpg", "TIFF 16-Bit (*.tiff)=.tiff",
                                "PNG 16-Bit (*.png)=.png", "Jpeg 16-Bit (*.jp2)=.jp2"};
    const QStringList hdr = {"Radiance RGBE (*.hdr)=.hdr", "Open EXR (*.exr)=.exr", "TIFF 32-Bit (*.tif32)=.tif32",
                             "Portable Floatmap 32-Bit (*.pfm)=.pfm"};
    // This is the output mode, 0 for the normal formats and 1 for the HDR formats. The window mode
    // stays at batch processing in both passes.
    for (int mode : {0, 1}) {
        window.setWindowMode(0);
        window.setHDRMode(mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(Items(window.m_pTargetFormatComboBox), mode ? hdr : normal);
        // Opened, the first entry is current; the default button then takes the second.
        EXPECT_EQ(window.m_pTargetFormatComboBox->currentIndex(), 0);
        QTest::mouseClick(window.m_pDefaultButton, Qt::LeftButton);
        // The first pass ends on index 1, so the check for index 0 in the second pass also shows
        // that the choice is not carried over to the next opening.
        EXPECT_EQ(window.m_pTargetFormatComboBox->currentIndex(), 1);
        EXPECT_EQ(window.m_pPresetComboBox->isHidden(), true);
        window.reject();
        // The engine flag is global, so the dialog has to clear it on closing, or the engine would
        // still count as being in batch mode afterwards.
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
    }
}

TEST_F(BatchWindowTest, ShownTheEngineIsInBatchModeAndClosedThePreviewFlagIsAsBefore)
{
    COptions* options = COptions::getInstance();
    // Both starting values are needed. With false alone, a dialog that simply cleared the flag on
    // closing would pass; with true alone, one that left it set would pass.
    for (bool flag : {false, true}) {
        // Set before show(), because the open dialog forces the flag to true and has to remember
        // the value it found.
        options->m_bPreviewBuffer = flag;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 1);
        EXPECT_TRUE(options->m_bPreviewBuffer);
        EXPECT_EQ(window.m_pStatusLabel->text(), kAskForFolders);
        EXPECT_EQ(window.m_pStartButton->text(), QString("Starten"));
        EXPECT_TRUE(window.m_pDenoiseAutomatikCheckBox->isChecked());
        EXPECT_EQ(window.m_pDenoiseStrengthComboBox->currentText(), QString("ausgewogen"));
        QTest::mouseClick(window.m_pCancelButton, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
        EXPECT_EQ(options->m_bPreviewBuffer, flag);
    }
}

TEST_F(BatchWindowTest, ATypedFolderIsScannedAndAnEmptiedFieldEmptiesTheList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(batchtest::WritePhoto(dir.filePath("a.jpg"), 256, 256));
    ASSERT_TRUE(batchtest::WritePhoto(dir.filePath("b.png"), 256, 256, FIF_PNG));
    // The name promises a photo but the content is four letters of text, so the scan must skip
    // this file: three files, two rows, one file reported in the status.
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("c.jpg"), "text"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.m_pSourcePathEdit, dir.path());
    QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
    // The previews follow the scan; the dialog is ready once they are computed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SeriesRows().size() == 2 && window.PreviewsReady(); }, 60000));
    const QString status = window.m_pStatusLabel->text();
    EXPECT_TRUE(status.contains("Bilder anpassen oder Berechnung starten")) << status.toStdString();
    // The skipped file is counted, not hidden.
    EXPECT_TRUE(status.contains("1 Dateien")) << status.toStdString();
    // No Return and no waiting follow, so the list, the scanner's series and the status must all
    // be reset within the clear() call itself.
    window.m_pSourcePathEdit->clear();
    EXPECT_TRUE(window.SeriesRows().isEmpty());
    EXPECT_TRUE(window.Scanner()->Series().empty());
    EXPECT_EQ(window.m_pStatusLabel->text(), kAskForFolders);
    window.reject();
}

TEST_F(BatchWindowTest, ClosingMidScanStopsItAndEmptiesTheList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(batchtest::WritePhoto(dir.filePath(QString("p%1.jpg").arg(i)), 256, 256));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.m_pSourcePathEdit->setText(dir.path());
    QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
    // Closes right after the Return without waiting for the scan. The checks below come at once,
    // so reject() itself must have ended the loading and emptied list and field before it returns.
    window.reject();
    EXPECT_FALSE(window.Scanner()->IsLoading());
    EXPECT_TRUE(window.Scanner()->Series().empty());
    EXPECT_TRUE(window.m_pSourcePathEdit->text().isEmpty());
}

TEST_F(BatchWindowTest, TheInfoColumnShowsTheTextOfEachModeAndTheHiddenControlsStayHidden)
{
    struct Case {
        int mode;
        const char* key;
    } cases[] = {{BatchWindowMode::eBatchProcessing, HDRBatchWindow::BATCH_INFO_KEY},
                 {BatchWindowMode::eImageDataBrowser, HDRBatchWindow::BROWSER_INFO_KEY}};
    ASSERT_NE(window.InfoButton(), nullptr);
    ASSERT_NE(window.InfoBrowser(), nullptr);
    EXPECT_TRUE(window.InfoButton()->isCheckable());
    QStringList texts;
    for (const Case& c : cases) {
        window.setWindowMode(c.mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The key holds HTML and the browser answers plain text, so the expected text goes through
        // the same conversion. translate() returns the key itself when no translation is
        // installed, which keeps the check independent of the language.
        const QString expected =
            QTextDocumentFragment::fromHtml(QCoreApplication::translate("HDRBatchWindow", c.key)).toPlainText();
        EXPECT_EQ(window.InfoBrowser()->toPlainText(), expected) << c.mode;
        texts << expected;
        // These controls exist as members but must stay hidden even while the dialog is open. The
        // class name in the message tells which of them failed.
        for (QWidget* w : std::initializer_list<QWidget*>{window.m_pOperatorComboBox, window.m_pPanoramaCheckBox,
                                                          window.m_pOptimizerCheckBox, window.m_pResortCheckBox,
                                                          window.m_pResortSpacerLabel})
            EXPECT_TRUE(w->isHidden()) << c.mode << " " << w->metaObject()->className();
        for (QWidget* w : SortingRows(window))
            EXPECT_TRUE(w->isHidden()) << c.mode;
        window.reject();
    }
    // Guards the loop above: if both keys led to the same text, it would pass even when the mode
    // had no influence on the column.
    EXPECT_NE(texts[0], texts[1]);
}

TEST_F(BatchWindowTest, TheNameMaskKeepsOnlyItsAllowedCharactersAndItsButtonsSetItThroughTheRule)
{
    // Each character outside the allowed set becomes one underscore, so the length stays the same:
    // "a.b.c" gives "a_b_c". The sharp s is two bytes in UTF-8 but one character, hence one
    // underscore. Its literal is split because the following "e" would otherwise be read as part
    // of the hex escape.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"Name_###_##", "Name_###_##"},
                 {"a.b.c", "a_b_c"},
                 {"Serie/1 &$#", "Serie_1 &$#"},
                 {"Stra\xc3\x9f" "e.#", "Stra_e_#"},
                 {"(A+B)-9", "(A+B)-9"}};
    for (const Case& c : cases) {
        // keyClicks() adds to what is there, so the text of the previous case has to go first.
        window.m_pResortMaskEdit->clear();
        QTest::keyClicks(window.m_pResortMaskEdit, QString::fromUtf8(c.typed));
        EXPECT_EQ(window.m_pResortMaskEdit->text(), QString::fromUtf8(c.kept)) << c.typed;
    }
    QTest::mouseClick(window.m_pResortMaskDefaultButton, Qt::LeftButton);
    EXPECT_EQ(window.m_pResortMaskEdit->text(), QString("Name_###_##"));
    QTest::mouseClick(window.m_pResortMaskResetButton, Qt::LeftButton);
    EXPECT_TRUE(window.m_pResortMaskEdit->text().isEmpty());
}

TEST_F(BatchWindowTest, BulkEditsCheckUncheckAndDropSinglePhotoSeriesButLeaveGreyedRowsAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sizes A, A, B, B, C: in pairs of equal size two series of two photos and one of one.
    const std::pair<const char*, unsigned> photos[] = {
        {"e.jpg", 300}, {"d.jpg", 300}, {"c.jpg", 320}, {"b.jpg", 320}, {"a.jpg", 340}};
    // The widths decide the pairs: 300 and 300, 320 and 320, then 340 alone.
    for (const auto& [name, width] : photos)
        ASSERT_TRUE(batchtest::WritePhoto(dir.filePath(name), width, 256));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The grouping list is hidden in this edition; fixed pairs are chosen here.
    window.m_pMatchModeComboBox->setCurrentIndex(2);
    QTest::keyClicks(window.m_pSourcePathEdit, dir.path());
    QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SeriesRows().size() == 3 && window.PreviewsReady(); }, 60000));
    // The checks below address the series by index and rely on the single photo being in the
    // third.
    ASSERT_EQ(window.Scanner()->Series()[2]->photos.size(), 1);
    // The first series leaves the batch; its row stays, greyed.
    emit Row(0)->removeSeries();
    ASSERT_FALSE(Row(0)->isEnabled());
    ASSERT_FALSE(Row(0)->isChecked());
    window.allInactiveClicked();
    EXPECT_FALSE(Row(1)->isChecked());
    EXPECT_FALSE(Row(2)->isChecked());
    // Checking all must skip row 0, which is disabled. Rows and scanner series are both checked,
    // because the two must agree.
    window.allActiveClicked();
    EXPECT_FALSE(Row(0)->isChecked());
    EXPECT_TRUE(Row(1)->isChecked());
    EXPECT_TRUE(Row(2)->isChecked());
    EXPECT_FALSE(window.Scanner()->Series()[0]->checked);
    EXPECT_TRUE(window.Scanner()->Series()[1]->checked);
    window.onepicSeriesClicked();
    EXPECT_TRUE(Row(1)->isEnabled());
    EXPECT_FALSE(Row(2)->isEnabled());
    EXPECT_FALSE(Row(2)->isChecked());
    EXPECT_FALSE(window.Scanner()->Series()[2]->enabled);
    // The title counts series, not photos: of three, two are disabled by now, and the one left
    // holds two photos.
    EXPECT_EQ(window.m_pImagesGroupBox->title(), QString("Bilder: 1"));
    window.loadSelectedClicked();
    EXPECT_EQ(window.SeriesRows().size(), 3);
    window.reject();
}

TEST_F(BatchWindowTest, SortingSwitchedOnCopiesTheOriginalsUnderTheMaskAndRemovesThemWhenAsked)
{
    QTemporaryDir source, target;
    ASSERT_TRUE(source.isValid());
    ASSERT_TRUE(target.isValid());
    ASSERT_TRUE(batchtest::WritePhoto(source.filePath("b.jpg"), 300, 256));
    ASSERT_TRUE(batchtest::WritePhoto(source.filePath("a.jpg"), 320, 256));
    // Hashed before the run, since the originals are gone afterwards. The different widths keep
    // the two files distinguishable.
    const QByteArray a = batchtest::Hash(source.filePath("a.jpg"));
    const QByteArray b = batchtest::Hash(source.filePath("b.jpg"));
    ShowScanned(BatchWindowMode::eBatchProcessing, source.path(), 2);
    // Nothing of this edition shows the switch: the test does.
    window.m_pResortSpacerLabel->show();
    window.m_pResortCheckBox->show();
    bool warned = false;
    // Registered before the click, because the message box is modal and the click does not return
    // until it is closed. Answering false means that no box is open yet.
    polls.WhenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        // Text, icon and buttons are read before the click that closes the box. If none ever
        // appears, warned stays false.
        warned = box->text() == QString("Batch Dateisortierung wurde aktiviert.") &&
                 box->icon() == QMessageBox::Warning && box->buttons().size() == 1;
        box->buttons().first()->click();
        return true;
    });
    QTest::mouseClick(window.m_pResortCheckBox, Qt::LeftButton);
    EXPECT_TRUE(warned);
    ASSERT_TRUE(window.m_pResortCheckBox->isChecked());
    for (QWidget* w : SortingRows(window))
        EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(window.m_pTargetFormatComboBox->isHidden());
    EXPECT_TRUE(window.m_pTargetFormatLabel->isHidden());
    QTest::keyClicks(window.m_pResortMaskEdit, "Reihe.###");
    QTest::mouseClick(window.m_pDeleteOriginalsCheckBox, Qt::LeftButton);
    // This option starts checked, so one click switches it off and the copies land directly in the
    // target folder.
    QTest::mouseClick(window.m_pSubfolderPerSequenceCheckBox, Qt::LeftButton);
    ASSERT_FALSE(window.m_pSubfolderPerSequenceCheckBox->isChecked());
    QTest::keyClicks(window.m_pTargetPathEdit, target.path());
    QTest::mouseClick(window.m_pStartButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Run(); }, 60000));
    // The last series of the list is number 1; the mask's one run of # is the series number.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files),
              QStringList({"Reihe_001_01.jpg", "Reihe_002_01.jpg"}));
    // Equal hashes show that the files were copied byte for byte, not encoded again. The mask's
    // three # give 001 and 002, and the photo's number in its series follows as 01.
    EXPECT_EQ(batchtest::Hash(target.filePath("Reihe_001_01.jpg")), a);
    EXPECT_EQ(batchtest::Hash(target.filePath("Reihe_002_01.jpg")), b);
    EXPECT_TRUE(QDir(source.path()).entryList(QDir::Files).isEmpty());
    // The reset switches sorting off and brings the format back; the options stay as set.
    EXPECT_FALSE(window.m_pResortCheckBox->isChecked());
    EXPECT_FALSE(window.m_pTargetFormatComboBox->isHidden());
    for (QWidget* w : SortingRows(window))
        EXPECT_TRUE(w->isHidden());
    // The dot typed in "Reihe.###" was already turned into an underscore by the mask's character
    // rule.
    EXPECT_EQ(window.m_pResortMaskEdit->text(), QString("Reihe_###"));
    EXPECT_TRUE(window.m_pDeleteOriginalsCheckBox->isChecked());
    EXPECT_FALSE(window.m_pSubfolderPerSequenceCheckBox->isChecked());
    window.reject();
}

} // namespace
