// The batch dialog on its own: the two window modes, the format lists of the
// two output modes, the reset to defaults, the source field, and the state it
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
#include "batch/batchscanner.h"
#include "batch/hdrbatchwindow.h"
#include "engine/MP_calc.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"

namespace {

const QString kAskForFolders = QString::fromUtf8("Bitte gültigen Quell & Zielordner wählen...");

QStringList Items(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return out;
}

class BatchWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    HDRBatchWindow window{nullptr, nullptr, nullptr};
};

TEST_F(BatchWindowTest, TheTwoWindowModesShowTheirOwnControls)
{
    struct Case {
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
        for (QWidget* w : {static_cast<QWidget*>(window.m_pProcessingGroupBox), static_cast<QWidget*>(window.m_pTargetGroupBox),
                           static_cast<QWidget*>(window.m_pStartButton), static_cast<QWidget*>(window.m_pCancelButton),
                           static_cast<QWidget*>(window.m_pDefaultButton)})
            EXPECT_EQ(!w->isHidden(), c.batch) << c.mode;
        EXPECT_EQ(!window.m_pCloseBrowserButton->isHidden(), !c.batch);
        EXPECT_TRUE(window.m_pMatchModeComboBox->isHidden());
    }
}

TEST_F(BatchWindowTest, FormatListsFollowTheOutputModeAndTheDefaultButtonPicksTheSecond)
{
    const QStringList normal = {"TIF 8-Bit (*.tif)=.tif", "Jpeg 8-Bit (*.jpg)=.jpg", "TIFF 16-Bit (*.tiff)=.tiff",
                                "PNG 16-Bit (*.png)=.png", "Jpeg 16-Bit (*.jp2)=.jp2"};
    const QStringList hdr = {"Radiance RGBE (*.hdr)=.hdr", "Open EXR (*.exr)=.exr", "TIFF 32-Bit (*.tif32)=.tif32",
                             "Portable Floatmap 32-Bit (*.pfm)=.pfm"};
    for (int mode : {0, 1}) {
        window.setWindowMode(0);
        window.setHDRMode(mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(Items(window.m_pTargetFormatComboBox), mode ? hdr : normal);
        // Opened, the first entry is current; the default button then takes the second.
        EXPECT_EQ(window.m_pTargetFormatComboBox->currentIndex(), 0);
        QTest::mouseClick(window.m_pDefaultButton, Qt::LeftButton);
        EXPECT_EQ(window.m_pTargetFormatComboBox->currentIndex(), 1);
        EXPECT_EQ(window.m_pPresetComboBox->isHidden(), true);
        window.reject();
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
    }
}

TEST_F(BatchWindowTest, ShownTheEngineIsInBatchModeAndClosedThePreviewFlagIsAsBefore)
{
    COptions* options = COptions::getInstance();
    for (bool flag : {false, true}) {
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
    window.reject();
    EXPECT_FALSE(window.Scanner()->IsLoading());
    EXPECT_TRUE(window.Scanner()->Series().empty());
    EXPECT_TRUE(window.m_pSourcePathEdit->text().isEmpty());
}

} // namespace
