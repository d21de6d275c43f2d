// The main window's construction: its timed log lines in order, what it
// publishes and names, the window title, the recovery question and closing.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/weblinks.h"
#include "tools/pickers/hdrtextureselector.h"

#include "app/options.h"
#include "app/startup.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "mainwindow/output/outputcontroller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QIcon>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The step names of the construction log, in order.
std::vector<std::string> StepLines(const std::string& log)
{
    // Splits the log into lines and keeps the text after the "<digits> ms - " prefix. "12 ms -
    // createExifDock" yields "createExifDock", while a line such as "Starting Download: ..." does
    // not match and is dropped. Without a matching line the result is empty.
    std::vector<std::string> steps;
    const QRegularExpression line("^\\d+ ms - (.+)$");
    for (const QString& l : QString::fromStdString(log).split('\n')) {
        const auto m = line.match(l);
        if (m.hasMatch())
            steps.push_back(m.captured(1).toStdString());
    }
    return steps;
}

} // namespace

// Compares the complete list, so a missing, an additional or a moved step fails the test. Whoever
// adds a step to the construction has to extend this list and the count of 39 in the start-up test
// below.
TEST_F(MainWindowTest, ConstructionLogsEveryStepInOrder)
{
    auto w = Make();
    const std::vector<std::string> expected = {
        "LoadAllLumetraSeriesIniInformation", "LoadAllLinkIniInformation", "AddonLoadAllInformation",
        "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
        "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
        "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock",
        "createInfoDockStart", "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow",
        "createRawformatWindow", "createGradientWindow", "createStyleSelectWindow", "createPanoramaWindow",
        "createAlgorithmBrowserWindow", "createGeometyPainterWindow", "createStencilPainterWindow",
        "createSequencePlayerWindow", "createCompareDock", "createTimelineDock", "createRAWModule",
        "createTextureSelector", "createStatisticWindow", "createBenchmarkWindow", "createCropWindow",
        "createBatchWindow", "createPresetCombineWindow", "createImagePreview", "createShortCuts",
        "MainWindow Init"};
    EXPECT_EQ(StepLines(log_), expected);
    // The two later downloads are logged after the construction line, the welcome page is not.
    const size_t init = log_.find(" ms - MainWindow Init");
    // If the init line were missing, init would be npos, the largest size_t, and the comparison
    // below would fail as well.
    const size_t first = log_.find("Starting Download: ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_GT(first, init);
    // The search resumes one character behind the first hit, since starting at first itself would
    // find the same line again.
    EXPECT_NE(log_.find("Starting Download: ", first + 1), std::string::npos);
    EXPECT_EQ(log_.find("super_resolution"), std::string::npos);
    // The style readers log what they found.
    EXPECT_NE(log_.find("StyleCodeFromFolderSettings: 2\n"), std::string::npos);
    // The line break in the searched text marks the end of the value, so a longer value that
    // merely begins with the expected one does not pass.
    EXPECT_NE(log_.find("StyleColorFromFolderSettings: 3f3f3f\n"), std::string::npos);
    EXPECT_NE(log_.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos);
}

TEST_F(MainWindowTest, StartUpWritesTheConstructionLinesIntoStartupLog)
{
    // The real start-up road with this window; the loop ends once the window is shown.
    const QString cwd = QDir::currentPath();
    Startup::Options o;
    o.showDelayMs = 50;
    bool shown = false;
    // The lambda holds shown by reference, which works because Run() returns before the variable
    // leaves its scope.
    o.createMainWindow = [&shown](int unused, const QString& path, const QString& os) -> QWidget* {
        auto* w = new HDRMainWindow(unused, path, os);
        // Repeats until the loop has ended: a quit() from a processEvents() before
        // exec() is dropped.
        auto* poll = new QTimer(w);
        // The window is the connection's context object and also the timer's parent, so neither
        // the timer nor the callback outlives it. As the timer is not stopped, each tick with a
        // visible window asks for the end of the loop again.
        QObject::connect(poll, &QTimer::timeout, w, [w, &shown] {
            if (w->isVisible()) {
                shown = true;
                QCoreApplication::quit();
            }
        });
        poll->start(10);
        return w;
    };
    // argv needs writable characters, which a string literal does not offer, hence the
    // std::string. The closing nullptr follows the convention of main().
    std::string arg0 = "noctaro";
    char* argv[] = {arg0.data(), nullptr};
    EXPECT_EQ(Startup::Run(*qApp, 1, argv, MP_UI_GetActualTime(), o), 0);
    // Puts the working directory back to the one noted before Run(), so that relative paths in
    // later tests of this process do not depend on the start-up.
    QDir::setCurrent(cwd);
    // An exit code of 0 alone would not prove that the window appeared; the flag is set just when
    // the timer has seen it visible.
    EXPECT_TRUE(shown);

    QFile file(PerUser() + "startup.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<std::string> steps = StepLines(file.readAll().toStdString());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "LoadAllLumetraSeriesIniInformation");
    EXPECT_EQ(steps.back(), "MainWindow Init");
    // The same 39 steps as in the full list of the construction test; here the first, the last and
    // the number stand for the whole.
    EXPECT_EQ(steps.size(), 39u);
}

TEST_F(MainWindowTest, PublishesItselfNamesItsWindowsAndCountsTheStart)
{
    auto w = Make();
    EXPECT_EQ(g_pHDRMainWindow, w.get());
    EXPECT_EQ(g_pInfoDockWidget, w->m_pInfoDockWidget);
    // The hosts are published as interface pointers. The cast converts the window to the same base
    // type, so that both sides compare the address of the same base part.
    EXPECT_EQ(Kit::MainWindowHost(), static_cast<Kit::IMainWindowHost*>(w.get()));
    EXPECT_EQ(Kit::ViewHost(), static_cast<Kit::IViewHost*>(w.get()));
    // Highlighting a dock shows its help text in the information dock through the kit.
    w->m_pPresetsDockWidget->SetHighlighted(true);
    EXPECT_TRUE(w->m_pInfoDockWidget->Text().contains("HDRPresetsDockWidget PresetImportExport"));
    EXPECT_EQ(w->UserFolder(), Home() + "/Noctaro standard/");
    EXPECT_EQ(w->m_strOperatingSystem, "Linux (x64 Client)");
    EXPECT_TRUE(w->m_strOpenCLDevice.isEmpty());
    EXPECT_EQ(w->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(w->acceptDrops());

    // The names are compared letter by letter, unusual spellings included. Qt's saveState() and
    // restoreState() recognise docks and tool bars by objectName, so renaming one separates it
    // from a stored layout.
    const std::pair<QObject*, const char*> names[] = {
        {w->m_pOptionsWindow, "options_window"},
        {w->m_pExposureSeriesDock, "m_pExposureSeriesDock"},
        {w->m_pHDROperatorDock, "m_pHDROperatorDock"},
        {w->m_pExifDock, "m_pExifDock"},
        {w->m_pHistogramDock, "m_pHistogramDock"},
        {w->m_pPostProcessingDockWidget, "m_pPostProcessingDockWidget"},
        {w->m_pPresetsDockWidget, "m_pPresetsDockWidget"},
        {w->m_pInfoDockWidget, "m_pInfoDockWidget"},
        {w->m_pInfoDockWidgetStart, "m_pInfoDockWidgetStart"},
        {w->m_pRawformatWindow, "Rawformat window"},
        {w->m_pStyleSelectWindow, "styleseelect_window"},
        {w->m_pCompareDock, "compare_window"},
        {w->m_pTimelineDock, "timeline_window"},
        {w->m_pCropWindow, "crop_window"},
        {w->m_pCropWindowES, "crop_window_es"},
        {w->toolBar, "toolBar"},
        {w->toolBarImage, "toolBarImage"},
    };
    for (const auto& [object, name] : names)
        EXPECT_EQ(object->objectName().toStdString(), name);
    EXPECT_EQ(w->centralWidget(), w->m_pImagePreview);

    // One start is counted; the default layout's reset is taken back.
    EXPECT_EQ(Counter(*w, "m_iProgramStarted"), 1);
    EXPECT_EQ(Counter(*w, "m_iWindowsResetted"), 0);
}

TEST_F(MainWindowTest, StartsWithTheSilkThemeAndTheStartScreen)
{
    auto w = Make();
    EXPECT_EQ(QIcon::themeName(), "silk");
    for (const char* name : {"newProject", "loadImage", "saveResultImage", "openProject", "Velmora", "StyleMenu"})
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name;
    // The counter-check to the loop above: an unknown name with an empty fallback gives a null
    // icon, so the isNull() checks can really tell a missing picture.
    EXPECT_TRUE(QIcon::fromTheme("noSuchIconInTheTheme", QIcon()).isNull());
    EXPECT_FALSE(w->newProjectAct->icon().isNull());
    // A button with neither text nor a colour of its own shows only its picture.
    // The texture picker's thumbnail buttons are the exception: a slot without a texture shows no picture.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().isEmpty() && b->styleSheet().isEmpty() && !w->m_pTextureSelector->isAncestorOf(b)) {
            EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString() << " in " << b->parentWidget()->metaObject()->className();
        }

    // A fresh home: everything hidden except the start-screen information dock.
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->isHidden());
    EXPECT_TRUE(w->m_pInfoDockWidgetStart->IsTitleScreen());
    EXPECT_TRUE(w->m_pInfoDockWidget->isHidden());
    // isHidden() asks for the widget's own state. isVisible() would also be false merely because
    // the main window has not been shown, and could not tell a hidden dock from one that appears
    // with the window.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w->m_pExposureSeriesDock, w->m_pHDROperatorDock, w->m_pPresetsDockWidget, w->m_pPostProcessingDockWidget,
             w->m_pExifDock, w->m_pHistogramDock, w->m_pImagePreview, w->toolBarImage, w->m_pCompareDock,
             w->m_pTimelineDock})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(w->toolBar->isHidden());
    EXPECT_EQ(w->m_pInfoDockWidgetStart->Text(), w->WebLinks().DefaultInfoText());
    EXPECT_TRUE(w->WebLinks().DefaultInfoText().contains("<img src=\"../images/noctaroback.png\""));
}

TEST_F(MainWindowTest, FileDialogFiltersAreComplete)
{
    auto w = Make();
    EXPECT_TRUE(w->m_strOpenImageFilter.startsWith("Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif)"));
    EXPECT_TRUE(w->m_strOpenImageFilter.endsWith(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)"));
    // Qt separates the filters of a file dialog with ";;", so the number of parts is the number of
    // entries. Together with the checks of the start and the end, this notices an entry lost or
    // added in the middle.
    EXPECT_EQ(w->m_strOpenImageFilter.split(";;").size(), 30);
    EXPECT_EQ(w->m_strSaveImageFilter.split(";;").size(), 6);
    EXPECT_EQ(w->m_strSaveHDRFilter.split(";;").size(), 4);
    EXPECT_EQ(w->m_strProjectFilter, "Noctaro Projektdatei(*.noctaro)");
    EXPECT_EQ(w->m_strProjectSaveFilter, w->m_strProjectFilter);
}

TEST_F(MainWindowTest, TitleFollowsProjectSeriesAndPluginMode)
{
    auto w = Make();
    const QString base = ProgramTexts::Name() + " " + ProgramTexts::Edition() + " (64-Bit) - V1.21.02653";
    EXPECT_EQ(w->windowTitle(), base);

    // A saved project, then with changes.
    w->Document().SetProjectPath("/data/bild.noctaro");
    w->saveProjectAct->setEnabled(false);
    w->updateWindowTitle();
    EXPECT_EQ(w->windowTitle(), base + " - /data/bild.noctaro");
    // Nothing but the action's enabled state changes between the two checks, so it is this state
    // that puts the asterisk before the path.
    w->saveProjectAct->setEnabled(true);
    w->updateWindowTitle();
    EXPECT_EQ(w->windowTitle(), base + " - */data/bild.noctaro");

    // The caption text stands between the version and the document part.
    w->WebLinks().Links().caption = " - Sonderedition";
    w->updateWindowTitle();
    EXPECT_EQ(w->windowTitle(), base + " - Sonderedition - */data/bild.noctaro");
    // Emptied again, because the titles expected below are built without a caption.
    w->WebLinks().Links().caption.clear();

    // A series without a project: the master's path and the count of the others.
    w->Document().SetProjectPath(QString());
    {
        // The series is not handed to the window or its document here, yet the title shows it;
        // creating it is enough.
        CExposureSeries series;
        CExposure a, b, c;
        a.SetFilePath("/fotos/a.jpg");
        // Three exposures of which one is the master leave two others, hence "(+2)". With the
        // master alone the suffix disappears instead of becoming "(+0)".
        series.m_vecExposures = {&a, &b, &c};
        series.m_pMaster = &a;
        w->updateWindowTitle();
        EXPECT_EQ(w->windowTitle(), base + " - /fotos/a.jpg (+2)");
        series.m_vecExposures = {&a};
        w->updateWindowTitle();
        EXPECT_EQ(w->windowTitle(), base + " - /fotos/a.jpg");

        // The filter plug-in mode shows no document part.
        w->OutputController().SetImportApplication("Photoshop", "FILTER");
        // The series and its master are still set at this point, so the bare title comes from the
        // plug-in mode and not from a lack of content.
        w->updateWindowTitle();
        EXPECT_EQ(w->windowTitle(), base);
        // Leaves the plug-in mode; otherwise the last check of this test would pass because of the
        // mode and not because the series is gone.
        w->OutputController().SetImportApplication(QString(), QString());
        // The exposures are declared after the series and are therefore destroyed before it.
        // Taking the pointers out first keeps the series from holding dangling ones when its own
        // destructor runs.
        series.m_vecExposures.clear();
        series.m_pMaster = nullptr;
    }
    w->updateWindowTitle();
    EXPECT_EQ(w->windowTitle(), base);
}

// Places a recovery project in the per-user folder before a test creates its window, since the
// question about it comes up during construction.
class RecoveryTest : public MainWindowTest {
protected:
    // Answers the next modal message box whose text contains `text`.
    static void AnswerMessageBoxWithText(const QString& text, bool yes)
    {
        // The message box blocks its caller in a nested event loop, in which timers keep firing.
        // The helper must therefore be called before the code that opens the box. Text and answer
        // are captured by value, as the function has returned long before the first tick.
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, yes, text] {
            // Without a modal widget, or with one of another type, the cast gives null and the
            // timer simply tries again after 20 ms.
            auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            if (box && box->text().contains(text)) {
                // Stopped before the click, because the click may lead to further event processing
                // in which another tick would answer a second time. deleteLater() is used since
                // the timer is still emitting its signal.
                timer->stop();
                timer->deleteLater();
                (yes ? box->YesButton() : box->NoButton())->click();
            }
        });
        timer->start();
    }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The nested folder with a file in it makes the deletion tests meaningful: a plain rmdir()
        // fails on a folder that is not empty.
        QDir().mkpath(PerUser() + "Recover.noctarodata/sub");
        QFile f(PerUser() + "Recover.noctaro");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\n");
        f.close();
        QFile d(PerUser() + "Recover.noctarodata/sub/data.bin");
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.close();
    }
    bool RecoveryFilesExist() const
    {
        // False only when both the project file and its data folder are gone, so a half-finished
        // deletion still counts as existing.
        return QFileInfo::exists(PerUser() + "Recover.noctaro") || QFileInfo::exists(PerUser() + "Recover.noctarodata");
    }
};

TEST_F(RecoveryTest, AnsweredNoDeletesTheRecoveryProject)
{
    AnswerNextMessageBox(false);
    auto w = Make();
    EXPECT_FALSE(RecoveryFilesExist());
    EXPECT_EQ(log_.find("OpenProject: "), std::string::npos);
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
}

TEST_F(RecoveryTest, AnsweredYesOpensItAsAnUnsavedDocument)
{
    // This fixture's recovery file is no complete project, so the reader's
    // warning follows the question; both boxes are answered.
    AnswerNextMessageBox(true);
    // Selected by its text, so this helper leaves the recovery question alone and waits for the
    // warning.
    AnswerMessageBoxWithText("Projektdateien unvollständig.", false);
    auto w = Make();
    EXPECT_NE(log_.find("OpenProject: " + (PerUser() + "Recover.noctaro").toStdString()), std::string::npos);
    EXPECT_FALSE(RecoveryFilesExist());
    // The opened project carries no path and the save action is on: the recovery file's location
    // must not pass for the document's own, and its content counts as unsaved.
    EXPECT_TRUE(w->Document().ProjectPath().isEmpty());
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
    EXPECT_FALSE(w->windowTitle().contains("Recover"));
}

TEST_F(RecoveryTest, AStartPathSkipsTheQuestionAndKeepsTheFiles)
{
    // The start path names no file: one message says so.
    AnswerMessageBoxWithText(QStringLiteral("bild.jpg"), false);
    auto w = Make(Home() + "/bild.jpg");
    EXPECT_TRUE(QFileInfo::exists(PerUser() + "Recover.noctaro"));
    // Looks at the innermost file, so a data folder that was kept but emptied would be noticed.
    EXPECT_TRUE(QFileInfo::exists(PerUser() + "Recover.noctarodata/sub/data.bin"));
    EXPECT_NE(log_.find("Command Line Load:" + (Home() + "/bild.jpg").toStdString()), std::string::npos);
}

TEST_F(MainWindowTest, CloseIsRefusedWhileTheEngineComputes)
{
    auto w = Make();
    w->show();
    // The engine's modes are global and outlast the window, so each is set back to 0 before the
    // next step.
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_FALSE(w->close());
    // The refused close must not have written the window settings; the same file appears at the
    // end, once closing is accepted.
    EXPECT_FALSE(QFileInfo::exists(PerUser() + "window.ini"));
    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetAnimMode(1);
    // The second mode is tried through the exit action instead of close(), so both ways out are
    // shown to respect a busy engine.
    w->exitAct->trigger();
    EXPECT_TRUE(w->isVisible());
    MP_UI_SetAnimMode(0);
    w->exitAct->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFileInfo::exists(PerUser() + "window.ini"));
}

TEST_F(MainWindowTest, DestructionClearsTheGlobalPointers)
{
    auto w = Make();
    // Destroys the window now, while the test can still look at the pointers. One left set would
    // dangle and reach whatever uses these globals next in the process.
    w.reset();
    EXPECT_EQ(g_pHDRMainWindow, nullptr);
    EXPECT_EQ(g_pInfoDockWidget, nullptr);
    EXPECT_EQ(Kit::MainWindowHost(), nullptr);
    EXPECT_EQ(Kit::ViewHost(), nullptr);
    EXPECT_EQ(Services::MainWindow(), nullptr);
}
