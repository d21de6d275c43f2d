// What the batch dialog does around its modal use in the real main window: the
// browser starts in the folder used last only when the options ask for it, the
// info dock shows the dialog's text while it is open and its own again after,
// the structure assistant's type is neutral while the dialog is open, and the
// RAW development window opened from the dialog gives the info column back as
// it was.
#include "mainwindow/mainwindow_fixture.h"

#include "batch/batch_fixture.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchwindow.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/structurearea.h"
#include "support/engine_start.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

class BatchDialogShow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(batchtest::WritePhoto(folder_.filePath("Berg.jpg"), 300, 256));
    }
    static QString Plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }
    QTemporaryDir folder_;
};

TEST_F(BatchDialogShow, TheBrowserStartsInTheLastFolderOnlyWhenTheOptionAsksForIt)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(g_pOptionsWindow, nullptr);
    // The folder dialogs remember where they were last.
    w.Document().pathToFolderSettings(folder_.path(), QStringLiteral("lastDialogPath"), false);
    for (bool autoLoad : {true, false}) {
        g_pOptionsWindow->m_pBatchAutoLoadCheckBox->setChecked(autoLoad);
        QString source;
        int series = -1;
        WhenModal([&] {
            if (!batch->isVisible())
                return false;
            // A scan that was started has ended and its previews are computed.
            if (batch->Scanner()->IsLoading() || (!batch->SeriesRows().isEmpty() && !batch->PreviewsReady()))
                return false;
            source = batch->m_pSourcePathEdit->text();
            series = int(batch->SeriesRows().size());
            QTest::mouseClick(batch->m_pCloseBrowserButton, Qt::LeftButton);
            return true;
        });
        w.DocumentController().ExposureSeriesBrowse();
        EXPECT_FALSE(batch->isVisible());
        EXPECT_EQ(source, autoLoad ? folder_.path() : QString()) << autoLoad;
        EXPECT_EQ(series, autoLoad ? 1 : 0) << autoLoad;
    }
}

TEST_F(BatchDialogShow, WhileOpenTheDialogShowsItsInfoTextAndANeutralStructureTypeAndGivesBothBack)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    HDRStructureArea* structure = w.m_pPostProcessingDockWidget->Structure();
    ASSERT_NE(structure, nullptr);
    structure->SetType(4);
    w.UpdateInfoText(QStringLiteral("Text vor dem Browser"));
    const QString before = Plain(w.InfoDockHtml());
    ASSERT_TRUE(before.contains("Text vor dem Browser"));
    QString shownInfo, dockWhileOpen;
    int typeWhileOpen = -1;
    WhenModal([&] {
        if (!batch->isVisible())
            return false;
        shownInfo = batch->InfoBrowser()->toPlainText();
        dockWhileOpen = Plain(w.InfoDockHtml());
        typeWhileOpen = structure->Type();
        QTest::mouseClick(batch->m_pCloseBrowserButton, Qt::LeftButton);
        return true;
    });
    w.DocumentController().ExposureSeriesBrowse();
    const QString browserInfo =
        Plain(QCoreApplication::translate("HDRBatchWindow", HDRBatchWindow::BROWSER_INFO_KEY));
    EXPECT_FALSE(browserInfo.isEmpty());
    EXPECT_TRUE(shownInfo.contains(browserInfo)) << shownInfo.toStdString();
    EXPECT_TRUE(dockWhileOpen.contains(browserInfo)) << dockWhileOpen.toStdString();
    EXPECT_EQ(typeWhileOpen, 0);
    EXPECT_EQ(structure->Type(), 4);
    EXPECT_EQ(Plain(w.InfoDockHtml()), before);
}

TEST_F(BatchDialogShow, TheRawWindowOpenedFromTheDialogGivesItsInfoColumnBackAsTheMainWindowHasIt)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    w.UpdateInfoText(QStringLiteral("Text vor dem Browser"));
    enum { eOpen, eRaw, eBack, eDone } step = eOpen;
    bool dockHidden = false, buttonFollows = false, browserFollows = false;
    WhenModal([&] {
        if (step == eOpen && batch->isVisible()) {
            // The dialog's help button out of step with the main window's action.
            batch->InfoButton()->setChecked(!w.IsShowInfoActChecked());
            batch->prepare();
            step = eRaw;
            return false;
        }
        if (step == eRaw && w.m_pRAWDevelopmentWindow->isVisible()) {
            // Its help button decides the main window's action: out of step with the dialog's.
            w.m_pRAWDevelopmentWindow->InfoButton()->setChecked(!batch->InfoButton()->isChecked());
            QTest::mouseClick(w.m_pRAWDevelopmentWindow->m_pConfirmButton, Qt::LeftButton);
            step = eBack;
            return false;
        }
        if (step == eBack && !w.m_pRAWDevelopmentWindow->isVisible()) {
            dockHidden = w.m_pInfoDockWidget->isHidden();
            buttonFollows = batch->InfoButton()->isChecked() == w.IsShowInfoActChecked();
            browserFollows = !batch->InfoBrowser()->isHidden() == w.IsShowInfoActChecked();
            QTest::mouseClick(batch->m_pCloseBrowserButton, Qt::LeftButton);
            step = eDone;
            return true;
        }
        return false;
    });
    w.DocumentController().ExposureSeriesBrowse();
    EXPECT_EQ(step, eDone);
    EXPECT_TRUE(dockHidden);
    EXPECT_TRUE(buttonFollows);
    EXPECT_TRUE(browserFollows);
    EXPECT_TRUE(Plain(w.InfoDockHtml()).contains("Text vor dem Browser"));
    // Closed, the dialog no longer answers the RAW window.
    batch->InfoButton()->setChecked(false);
    batch->rawDevelopmentClosed();
    EXPECT_FALSE(batch->InfoButton()->isChecked());
}

} // namespace
