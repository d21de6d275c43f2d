// The per-user settings files: window.ini across two constructions, the style
// file's defaults, the remembered dialog folder and file filter, and the
// default layout with its reset counter.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/interfacestyle.h"

#include "postprocessing/hdrpostprocessingdockwidget.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

// Runs the main window against settings files in the fixture's per-user folder, covering both what
// it writes and what a newly built window reads back. Where start-up has to see a file, the test
// writes it before Make(). Results are read from the window or through separate QSettings objects,
// so a value must really have reached the disk. Other tests call the style and document settings
// functions directly, or look at the layout a window takes when no usable state is stored.
TEST_F(MainWindowTest, WindowIniPersistsAcrossTwoConstructions)
{
    {
        // The first window lives in its own scope and is destroyed before the second is built, so
        // the two share nothing but the files.
        auto w = Make();
        w->show();
        w->resize(640, 480);
        for (QAction* a : {w->showHistogramAct, w->showHistogramMenuAct, w->frameColorAct, w->showExifAct})
            a->setEnabled(true);
        w->showHistogramAct->trigger();
        w->frameColorAct->trigger();
        w->compareWindowAct->trigger();
        w->m_pImagePreview->m_pAdditionalButton->setChecked(true);
        // The rest of the test relies on the file that a completed close leaves behind, so a
        // refused close ends it here.
        ASSERT_TRUE(w->close());
    }
    const QString ini = PerUser() + "window.ini";
    for (const char* key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                            "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                            "histogramact/checked", "framecoloract/checked", "imagepreview/additional/checked",
                            "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).contains(key)) << key;
    // There is one stored key for the two histogram actions. The second window has to check both
    // of them from it.
    EXPECT_TRUE(IniValue(ini, "histogramact/checked").toBool());

    auto w = Make();
    EXPECT_EQ(w->size(), QSize(640, 480));
    EXPECT_TRUE(w->showHistogramAct->isChecked());
    EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
    EXPECT_TRUE(w->frameColorAct->isChecked());
    EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(w->m_pImagePreview->m_bFrameColor);
    EXPECT_TRUE(w->m_pImagePreview->m_pAdditionalButton->isChecked());
    EXPECT_TRUE(w->compareWindowAct->isChecked());
    // This action was enabled but never triggered in the first window. It is the counter-check
    // that restoring does not simply check everything.
    EXPECT_FALSE(w->showExifAct->isChecked());
    // The start screen still hides the view windows.
    EXPECT_TRUE(w->m_pCompareDock->isHidden());
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->isHidden());
}

TEST_F(MainWindowTest, RestoreTakesOnlyWhatTheFileHolds)
{
    QDir().mkpath(PerUser());
    {
        // The values are written out when this object is destroyed at the end of the block, ahead
        // of the window's construction.
        QSettings ini(PerUser() + "window.ini", QSettings::IniFormat);
        ini.setValue("histogramact/checked", false);
        ini.setValue("framecoloract/checked", false);
        // The width stands here without the height that is normally stored beside it, and the
        // window must not adopt it.
        ini.setValue("presetsdock/width", 1234);
        // These bytes do not come from saveState(). Qt's restoreState() rejects such data and
        // leaves the arrangement as it is.
        ini.setValue("window/state", QByteArray("not a state"));
    }
    auto w = Make();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->showHistogramMenuAct->isChecked());
    EXPECT_NE(w->m_pPresetsDockWidget->width(), 1234);
    // An unusable state leaves the default layout: both tool bars at the top.
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
}

TEST_F(MainWindowTest, DefaultLayoutOnAFreshHome)
{
    auto w = Make();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The size is 80 percent of the screen, cut down to whole pixels: a width of 1366 gives 1092.8
    // and so 1092.
    EXPECT_EQ(w->width(), int(float(screen.width()) * 0.8f));
    EXPECT_EQ(w->height(), int(float(screen.height()) * 0.8f));
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(w->toolBarArea(w->toolBarImage), Qt::TopToolBarArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pHDROperatorDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pInfoDockWidget), Qt::BottomDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pTimelineDock), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(w->m_pCompareDock->isFloating());
    EXPECT_EQ(w->dockWidgetArea(w->m_pExifDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pHistogramDock), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(w->showInfoAct->isChecked());
    EXPECT_FALSE(w->m_pInfoDockWidget->IsFixedSize());
    // The information dock and the timeline share one tabbed place.
    w->show();
    w->m_pInfoDockWidget->show();
    w->m_pTimelineDock->show();
    // The docks find their place during event handling, so the tab group is queried afterwards.
    // The returned list names the other docks in the group, not the one asked about.
    QApplication::processEvents();
    EXPECT_TRUE(w->tabifiedDockWidgets(w->m_pInfoDockWidget).contains(w->m_pTimelineDock));
}

// Switched on over a loaded photo, EXIF and histogram are docked on the left,
// clear of the post-processing dock on the right.
TEST_F(MainWindowTest, ExifAndHistogramDockOnTheLeft)
{
    // WritePhoto() supplies the file path that completes the start option, so the window opens
    // with a document already loaded.
    auto w = Make("-rawdevelopment " + WritePhoto(Home() + "/photo.png", 200, 150));
    ASSERT_NE(w->Document().Series(), nullptr);
    w->show();
    // The load itself must have enabled the two actions. No setEnabled() call helps out in this
    // test.
    ASSERT_TRUE(w->showExifAct->isEnabled());
    ASSERT_TRUE(w->showHistogramAct->isEnabled());
    w->showExifAct->trigger();
    w->showHistogramAct->trigger();
    w->m_pPostProcessingDockWidget->show();
    for (QDockWidget* d : std::initializer_list<QDockWidget*>{w->m_pExifDock, w->m_pHistogramDock}) {
        SCOPED_TRACE(d->objectName().toStdString());
        // The wait keeps handling events and ends as soon as the dock is visible, after 20000
        // milliseconds at the latest.
        QTRY_VERIFY_WITH_TIMEOUT(d->isVisible(), 20000);
        EXPECT_FALSE(d->isFloating());
        EXPECT_EQ(w->dockWidgetArea(d), Qt::LeftDockWidgetArea);
        QApplication::processEvents();
        // Both rectangles are relative to the main window, which holds because the dock was just
        // found not to be floating. The events handled before this line let the layout settle
        // first.
        EXPECT_FALSE(d->geometry().intersects(w->m_pPostProcessingDockWidget->geometry()));
    }
}

TEST_F(MainWindowTest, ResettingTheLayoutCountsOnlyUserResets)
{
    auto w = Make();
    // Construction applies the default layout as well, yet the counter must still be zero.
    EXPECT_EQ(Counter(*w, "m_iWindowsResetted"), 0);
    // Unchecked by hand so that the later check can tell that the reset switched it back on.
    w->m_pWelcomeWindow->ShowAlwaysCheckBox()->setChecked(false);
    w->restoreDefaultWindowStateAct->trigger();
    w->restoreDefaultWindowStateAct->trigger();
    EXPECT_EQ(Counter(*w, "m_iWindowsResetted"), 2);
    EXPECT_TRUE(w->m_pWelcomeWindow->ShowAlwaysCheckBox()->isChecked());
    EXPECT_TRUE(QSettings(w->UserFolder() + "welcome.ini", QSettings::IniFormat).value("ShowAlways").toBool());
}

TEST_F(MainWindowTest, StyleFileDefaults)
{
    auto w = Make();
    const QString file = PerUser() + "stylecode.ini";
    // The four values below are the fallbacks for a missing file, so the test would be pointless
    // if one already existed.
    ASSERT_FALSE(QFile::exists(file));
    EXPECT_EQ(w->InterfaceStyle().StyleCodeFromFolderSettings(), 2);
    EXPECT_EQ(w->InterfaceStyle().StyleColorFromFolderSettings(), 0x3F3F3F);
    EXPECT_FALSE(w->InterfaceStyle().StyleBorderFromFolderSettings());
    EXPECT_EQ(w->InterfaceStyle().StyleFontSizeFromFolderSettings(), 1);
    // A file without the keys reads 0 and false, not the file defaults.
    QSettings(file, QSettings::IniFormat).setValue("other", 1);
    EXPECT_EQ(w->InterfaceStyle().StyleCodeFromFolderSettings(), 0);
    EXPECT_EQ(w->InterfaceStyle().StyleColorFromFolderSettings(), 0);
    EXPECT_FALSE(w->InterfaceStyle().StyleBorderFromFolderSettings());

    w->InterfaceStyle().StyleCodeToFolderSettings(5, 0x123456, true, 2);
    EXPECT_EQ(IniValue(file, "stylecode").toInt(), 5);
    EXPECT_EQ(IniValue(file, "stylecolor").toInt(), 0x123456);
    EXPECT_TRUE(IniValue(file, "styleborder").toBool());
    EXPECT_EQ(IniValue(file, "stylefontsize").toInt(), 2);
    // Writing also updates the style held in memory, so no reading back from the file is needed.
    EXPECT_EQ(w->InterfaceStyle().Current().code, 5);
    EXPECT_EQ(w->InterfaceStyle().Current().fontSize, 2);
    // The font size read at start is always the middle step.
    EXPECT_EQ(w->InterfaceStyle().StyleFontSizeFromFolderSettings(), 1);
}

TEST_F(MainWindowTest, DialogFolderAndFileFilter)
{
    auto w = Make();
    EXPECT_TRUE(w->Document().pathfromFolderSettings("lastDialogPath").isEmpty());
    struct SCase {
        const char* path;
        bool folder;
        const char* stored;
    };
    // With the folder flag set, backslashes become slashes and the path is cut before its last
    // slash, so the first row drops "/bild.jpg". A bare file name has no slash to cut at and is
    // stored whole. Without the flag these paths are stored unchanged.
    const SCase cases[] = {
        {"C:\\Bilder\\Urlaub\\bild.jpg", true, "C:/Bilder/Urlaub"},
        {"/home/u/bilder/bild.tif", true, "/home/u/bilder"},
        {"/home/u/bilder/bild.tif", false, "/home/u/bilder/bild.tif"},
        {"bild.jpg", true, "bild.jpg"},
        {"/home/u/bilder", false, "/home/u/bilder"},
    };
    // All rows write to the same key, so each must replace the value of the row before.
    for (const SCase& c : cases) {
        w->Document().pathToFolderSettings(c.path, "lastDialogPath", c.folder);
        EXPECT_EQ(w->Document().pathfromFolderSettings("lastDialogPath").toStdString(), c.stored) << c.path;
    }
    // The settings hold another key by now, but a name that was never written still gives an empty
    // string.
    EXPECT_TRUE(w->Document().pathfromFolderSettings("neverWritten").isEmpty());

    EXPECT_TRUE(w->Document().fileFilterFromSettings().isEmpty());
    w->Document().fileFilterToSettings("PNG (*.png)");
    EXPECT_EQ(w->Document().fileFilterFromSettings(), "PNG (*.png)");
    // Reading the file directly pins down its name and its key, which the two calls above would
    // not reveal.
    EXPECT_EQ(IniValue(PerUser() + "lastfilefilter.ini", "FileFilter").toString(), "PNG (*.png)");
}
