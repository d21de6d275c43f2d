// The default layout and window.ini, on the parts the main window handed over.
#include "mainwindow/shell/windowlayout.h"

#include "pipeline/userfile.h"
#include "views/ccomparedockwidget.h"
#include "views/hdrinfodockwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <utility>

namespace Shell {

// Saves the main window's layout to window.ini, reads it back and builds the default arrangement,
// all through the widgets, actions and callbacks held in m_Parts. None of them is tested before
// use, so the caller has to fill in the whole set and keep the widgets alive. Saving and restoring
// share their key names, so a key renamed on one side must be renamed on the other. Restoring
// applies what the file holds and then derives dock visibility from the actions. The folder must
// end with a separator, because the file name is appended directly.
CWindowLayout::CWindowLayout(QString userFolder, SLayoutParts parts)
    : m_strFile(userFolder + "window.ini"), m_Parts(std::move(parts))
{
}

void CWindowLayout::persistentWindowState(bool save)
{
    if (save)
        SaveWindowState();
    else
        RestoreWindowState();
}

void CWindowLayout::SaveWindowState() const
{
    const SLayoutParts& p = m_Parts;
    UserFile::WriteIni(m_strFile, [&p](QSettings& ini) {
        ini.setValue("window/geometry", p.window->saveGeometry());
        // The 0 is a version number that restoreState compares with its own argument; if the two
        // differ, Qt refuses the stored state. Raise both together when old states must no longer
        // be applied.
        ini.setValue("window/state", p.window->saveState(0));
        ini.setValue("presetsdock/width", p.presetsDock->width());
        ini.setValue("presetsdock/height", p.presetsDock->height());
        ini.setValue("infoact/checked", p.showInfo->isChecked());
        ini.setValue("infodock/width", p.infoDock->width());
        ini.setValue("infodock/height", p.infoDock->height());
        ini.setValue("exifact/checked", p.showExif->isChecked());
        ini.setValue("histogramact/checked", p.showHistogram->isChecked());
        ini.setValue("framecoloract/checked", p.frameColor->isChecked());
        ini.setValue("imagepreview/additional/checked", p.additionalButton->isChecked());
        ini.setValue(pcCOMPARE_WINDOW_CHECKED_ID, p.compareWindow->isChecked());
        ini.setValue("timelinewindowact/checked", p.timelineWindow->isChecked());
    });
}

void CWindowLayout::RestoreWindowState()
{
    const SLayoutParts& p = m_Parts;
    // Returning here also skips the visibility steps at the end, so the current arrangement stays
    // wholly untouched.
    if (!UserFile::IniUsable(m_strFile))
        return;
    QSettings ini(m_strFile, QSettings::IniFormat);
    if (ini.contains("window/geometry"))
        p.window->restoreGeometry(ini.value("window/geometry").toByteArray());
    if (ini.contains("window/state"))
        p.window->restoreState(ini.value("window/state").toByteArray(), 0);
    // Both keys are needed; a width without a height is ignored.
    if (ini.contains("presetsdock/width") && ini.contains("presetsdock/height"))
        p.presetsDock->resize(ini.value("presetsdock/width").toUInt(), ini.value("presetsdock/height").toUInt());
    if (ini.contains("infoact/checked"))
        p.showInfo->setChecked(ini.value("infoact/checked").toBool());
    if (ini.contains("infodock/width") && ini.contains("infodock/height"))
        p.infoDock->resize(ini.value("infodock/width").toUInt(), ini.value("infodock/height").toUInt());
    if (ini.contains("exifact/checked"))
        p.showExif->setChecked(ini.value("exifact/checked").toBool());
    // One stored key drives both the tool bar action and its menu twin, which keeps the two in
    // step.
    if (ini.contains("histogramact/checked")) {
        const bool on = ini.value("histogramact/checked").toBool();
        p.showHistogram->setChecked(on);
        p.showHistogramMenu->setChecked(on);
    }
    // toggle() flips whatever is there, so it runs only when the stored value differs; without the
    // comparison, a stored true would switch off an action that is already on.
    if (ini.contains("framecoloract/checked")
        && ini.value("framecoloract/checked").toBool() != p.frameColor->isChecked())
        p.frameColor->toggle();
    if (ini.contains("imagepreview/additional/checked"))
        p.additionalButton->setChecked(ini.value("imagepreview/additional/checked").toBool());
    // This overrides the visibility that restoreState brought, so it has to follow both the state
    // and the tick of showInfo. While showInfo is enabled, infoDock follows its tick and
    // infoDockStart is hidden; while it is disabled, infoDock is hidden and infoDockStart shown.
    p.infoDock->setVisible(p.showInfo->isEnabled() && p.showInfo->isChecked());
    p.infoDockStart->setVisible(!p.showInfo->isEnabled());
    if (ini.contains(pcCOMPARE_WINDOW_CHECKED_ID))
        p.compareWindow->setChecked(ini.value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (ini.contains("timelinewindowact/checked"))
        p.timelineWindow->setChecked(ini.value("timelinewindowact/checked").toBool());
    // Runs last, so it has the final word over what the stored state and the action's tick did to
    // the timeline dock.
    p.timelineByEntries();
}

// EXIF, histogram, compare and timeline docks follow their actions' present ticks, whereas the
// information dock, the frame colour and the additional controls are switched off.
void CWindowLayout::restoreDefaultWindowState()
{
    const SLayoutParts& p = m_Parts;
    p.count("m_iWindowsResetted", 1);

    p.toolBar->show();
    p.window->addToolBar(Qt::TopToolBarArea, p.toolBar);
    p.window->addToolBar(Qt::TopToolBarArea, p.toolBarImage);

    QDockWidget* left[] = {p.operatorDock, p.exposureDock, p.presetsDock};
    // Each dock is added behind those already in the area, so the array order becomes the order
    // from top to bottom.
    for (QDockWidget* d : left) {
        d->setFloating(false);
        p.window->addDockWidget(Qt::LeftDockWidgetArea, d);
    }
    p.postProcessingDock->setFloating(false);
    p.window->addDockWidget(Qt::RightDockWidgetArea, p.postProcessingDock);

    // EXIF and histogram sit in the left area: floating, they would cover the
    // post-processing dock on the right as soon as they are switched on.
    p.exifDock->setFloating(false);
    p.window->addDockWidget(Qt::LeftDockWidgetArea, p.exifDock);
    p.exifDock->setVisible(p.showExif->isChecked());
    p.exifDock->resize(0, 0);

    p.histogramDock->setFloating(false);
    p.window->addDockWidget(Qt::LeftDockWidgetArea, p.histogramDock);
    p.histogramDock->setVisible(p.showHistogram->isChecked());

    p.infoDock->setFloating(false);
    p.window->addDockWidget(Qt::BottomDockWidgetArea, p.infoDock);
    // Unticked before the next line reads it, so the information dock ends up hidden.
    p.showInfo->setChecked(false);
    p.infoDock->setVisible(p.showInfo->isChecked());
    p.infoDock->EnableFixedSize(p.hasDocument());

    p.infoDockStart->setFloating(false);
    p.window->addDockWidget(Qt::TopDockWidgetArea, p.infoDockStart);
    p.infoDockStart->setVisible(!p.showInfo->isEnabled());

    if (p.frameColor->isChecked())
        p.frameColor->toggle();
    p.additionalButton->setChecked(false);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen->geometry();
    // The size is 80 percent of the full screen, 1920 × 1080 giving 1536 × 864, but the centre is
    // taken from the area left free by task bars. The frame rectangle is used because move()
    // places the outer frame, title bar included.
    p.window->resize(int(float(full.width()) * 0.8f), int(float(full.height()) * 0.8f));
    const QRect avail = screen->availableGeometry();
    const QPoint centre((avail.left() + avail.right()) / 2, (avail.top() + avail.bottom()) / 2);
    QRect frame = p.window->frameGeometry();
    frame.moveCenter(centre);
    p.window->move(frame.topLeft());

    // Read after the move, because the compare and timeline docks are placed relative to the final
    // position.
    const int x = p.window->pos().x(), y = p.window->pos().y();

    p.compareDock->setFloating(true);
    p.window->addDockWidget(Qt::LeftDockWidgetArea, p.compareDock);
    p.compareDock->setVisible(p.compareWindow->isChecked());
    p.compareDock->move(x + 40, y + 120);
    p.compareDock->SetDefaultSizing(true);

    p.timelineDock->setFloating(false);
    p.window->addDockWidget(Qt::BottomDockWidgetArea, p.timelineDock);
    p.timelineDock->setVisible(p.timelineWindow->isChecked());
    p.timelineDock->move(x + 40, y + 120);
    p.timelineDefaultSizing();

    // Both docks must already be in the bottom area, as tabifying puts the second one on the place
    // of the first.
    p.window->tabifyDockWidget(p.infoDock, p.timelineDock);
}

} // namespace Shell
