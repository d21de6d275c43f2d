// The options dialog as the user reaches it: built by the main window (which
// writes options.ini at the first start), opened from its menu action, changed
// and confirmed with OK; then the save dialog starts in the results folder set
// there, and the written TIFF carries the compression chosen on the file-format
// page (read back by tiffinfo).
#include "mainwindow/document_window_fixture.h"

#include "options/hdroptionswindow.h"
#include "postprocessing/chainhost.h"
#include "support/filedialog.h"
#include "widgets/GUI_Controls.h"
#include "mainwindow/output/outputcontroller.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

class OptionsRoad : public DocumentWindowTest {
protected:
    QString OptionsIni() const { return window_->UserFolder() + QStringLiteral("options.ini"); }
    // Opens the dialog from its action; `change` runs inside the modal loop, then OK is clicked.
    void ChangeOptions(std::function<void(HDROptionsWindow&)> change)
    {
        HDROptionsWindow* o = window_->m_pOptionsWindow;
        WhenModal([o, change] {
            if (QApplication::activeModalWidget() != o || !o->isVisible())
                return false;
            change(*o);
            QTest::mouseClick(o->m_pOKButton, Qt::LeftButton);
            return true;
        });
        window_->propertiesAct->trigger();
    }
};

TEST_F(OptionsRoad, TheWindowBuildsTheDialogAndTheFirstStartWritesTheFile)
{
    ASSERT_NE(window_->m_pOptionsWindow, nullptr);
    EXPECT_EQ(g_pOptionsWindow, window_->m_pOptionsWindow);
    EXPECT_EQ(window_->m_pOptionsWindow->objectName(), "options_window");
    EXPECT_EQ(QSettings(OptionsIni(), QSettings::IniFormat).allKeys().size(), 27);
    // The chain editor asks its safety questions while the automatics page's box is checked.
    QCheckBox* prompts = window_->m_pOptionsWindow->m_pSafetyPromptsCheckBox;
    EXPECT_TRUE(prompts->isChecked());
    EXPECT_TRUE(PPChain::Host().ConfirmationsEnabled());
    // Switching them off warns first.
    AnswerNextMessageBox(false);
    prompts->setChecked(false);
    EXPECT_FALSE(PPChain::Host().ConfirmationsEnabled());
    prompts->setChecked(true);
    // The editor menu takes the captions of the dialog's editor boxes.
    EXPECT_EQ(window_->sendResultImageToNo2Act->text(), window_->m_pOptionsWindow->m_sExternalName[1]);
}

TEST_F(OptionsRoad, OkStoresTheChangesAndTheSaveFollowsThem)
{
    LoadGradientMaster("master.jpg", 160, 120);
    CExposure* m = window_->Document().Series()->m_pMaster;
    ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(int(m->m_uiWidth), int(m->m_uiHeight)),
                                            QSize(-1, -1), false));
    const QString results = Path("results");
    ASSERT_TRUE(QDir().mkpath(results));

    // While the dialog is open the information dock shows its help; closing restores the text before.
    window_->UpdateInfoText("<p>before</p>");
    QString helpWhileOpen;
    HDRMainWindow* w = window_.get();
    ChangeOptions([results, w, &helpWhileOpen](HDROptionsWindow& o) {
        helpWhileOpen = w->InfoDockHtml();
        o.m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->setText(results);
        o.m_pTabWidget->setCurrentIndex(2);
        o.m_pFFtifCompressionComboBox->setCurrentIndex(0);
        o.m_pToolTipsCheckBox->setChecked(false);
    });
    EXPECT_FALSE(window_->m_pOptionsWindow->isVisible());
    EXPECT_TRUE(helpWhileOpen.contains("HDROptionsWindow Programm")) << helpWhileOpen.toStdString();
    EXPECT_TRUE(window_->InfoDockHtml().contains("before"));
    EXPECT_FALSE(window_->InfoDockHtml().contains("HDROptionsWindow"));
    EXPECT_TRUE(window_->m_pOptionsWindow->m_bSettingsApplied);
    const QSettings ini(OptionsIni(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("paths/results").toString(), results);
    EXPECT_EQ(ini.value("fileformat/m_pFFtifCompressionComboBox").toInt(), 0);
    EXPECT_EQ(ini.value("ToolTips/enabled").toInt(), 0);

    // With the box off, the window's filter swallows every tool tip.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    EXPECT_TRUE(window_->eventFilter(window_->m_pOptionsWindow->m_pOKButton, &tip));

    // The save dialog starts in the results folder; the remembered folder is left alone.
    QString startFolder;
    const QString out = results + "/result.tif";
    WhenModal([&startFolder, out] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        if (startFolder.isEmpty())
            startFolder = dialog->directory().absolutePath();
        return testsupport::TypeIntoFileDialog(dialog, out);
    });
    window_->OutputController().saveResultImage();
    ASSERT_TRUE(QFileInfo::exists(out));
    EXPECT_EQ(startFolder, results);
    EXPECT_TRUE(window_->Document().pathfromFolderSettings("lastDialogPath").isEmpty());
    if (QStandardPaths::findExecutable("tiffinfo").isEmpty())
        GTEST_SKIP() << "tiffinfo is not installed";
    QProcess info;
    info.start("tiffinfo", {out});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Compression Scheme: None")) << text.toStdString();
}

} // namespace
