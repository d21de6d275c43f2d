// The main window's per-user window.ini and the default window layout built at
// every start and on "Fenster zurücksetzen". Restoring opens the file anew; a
// missing file or key leaves the default as it is.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/platform.h"
#include "mainwindow/shell/subwindows.h"
#include "pipeline/userfile.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <iostream>

void HDRMainWindow::persistentWindowState(bool save)
{
    if (save) {
        UserFile::WriteIni(m_strUserFolder + "window.ini", [this](QSettings& ini) {
            ini.setValue("window/geometry", saveGeometry());
            ini.setValue("window/state", saveState(0));
            ini.setValue("presetsdock/width", m_pPresetsDockWidget->width());
            ini.setValue("presetsdock/height", m_pPresetsDockWidget->height());
            ini.setValue("infoact/checked", showInfoAct->isChecked());
            ini.setValue("infodock/width", m_pInfoDockWidget->width());
            ini.setValue("infodock/height", m_pInfoDockWidget->height());
            ini.setValue("exifact/checked", showExifAct->isChecked());
            ini.setValue("histogramact/checked", showHistogramAct->isChecked());
            ini.setValue("framecoloract/checked", frameColorAct->isChecked());
            ini.setValue("imagepreview/additional/checked", m_pImagePreview->m_pAdditionalButton->isChecked());
            ini.setValue(pcCOMPARE_WINDOW_CHECKED_ID, compareWindowAct->isChecked());
            ini.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
        });
        return;
    }
    if (!UserFile::IniUsable(m_strUserFolder + "window.ini"))
        return;
    QSettings ini(m_strUserFolder + "window.ini", QSettings::IniFormat);
    if (ini.contains("window/geometry"))
        restoreGeometry(ini.value("window/geometry").toByteArray());
    if (ini.contains("window/state"))
        restoreState(ini.value("window/state").toByteArray(), 0);
    if (ini.contains("presetsdock/width") && ini.contains("presetsdock/height"))
        m_pPresetsDockWidget->resize(ini.value("presetsdock/width").toUInt(), ini.value("presetsdock/height").toUInt());
    if (ini.contains("infoact/checked"))
        showInfoAct->setChecked(ini.value("infoact/checked").toBool());
    if (ini.contains("infodock/width") && ini.contains("infodock/height"))
        m_pInfoDockWidget->resize(ini.value("infodock/width").toUInt(), ini.value("infodock/height").toUInt());
    if (ini.contains("exifact/checked"))
        showExifAct->setChecked(ini.value("exifact/checked").toBool());
    if (ini.contains("histogramact/checked")) {
        const bool on = ini.value("histogramact/checked").toBool();
        showHistogramAct->setChecked(on);
        showHistogramMenuAct->setChecked(on);
    }
    if (ini.contains("framecoloract/checked") && ini.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (ini.contains("imagepreview/additional/checked"))
        m_pImagePreview->m_pAdditionalButton->setChecked(ini.value("imagepreview/additional/checked").toBool());
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (ini.contains(pcCOMPARE_WINDOW_CHECKED_ID))
        compareWindowAct->setChecked(ini.value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (ini.contains("timelinewindowact/checked"))
        timelineWindowAct->setChecked(ini.value("timelinewindowact/checked").toBool());
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::restoreDefaultWindowState()
{
    HandleStatisticValue("m_iWindowsResetted", 1);

    toolBar->show();
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    QDockWidget* left[] = {m_pHDROperatorDock, m_pExposureSeriesDock, m_pPresetsDockWidget};
    for (QDockWidget* d : left) {
        d->setFloating(false);
        addDockWidget(Qt::LeftDockWidgetArea, d);
    }
    m_pPostProcessingDockWidget->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);

    // EXIF and histogram sit in the left area: floating, they would cover the
    // post-processing dock on the right as soon as they are switched on.
    m_pExifDock->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pExifDock->resize(0, 0);

    m_pHistogramDock->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidget->EnableFixedSize(m_pExposureSeries != nullptr);

    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    m_pImagePreview->m_pAdditionalButton->setChecked(false);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen->geometry();
    resize(int(float(full.width()) * 0.8f), int(float(full.height()) * 0.8f));
    const QRect avail = screen->availableGeometry();
    const QPoint centre((avail.left() + avail.right()) / 2, (avail.top() + avail.bottom()) / 2);
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    move(frame.topLeft());

    const int x = pos().x(), y = pos().y();

    m_pCompareDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(x + 40, y + 120);
    m_pCompareDock->SetDefaultSizing(true);

    m_pTimelineDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    m_pTimelineDock->move(x + 40, y + 120);
    m_pTimelineDock->SetDefaultSizing(true);

    tabifyDockWidget(m_pInfoDockWidget, m_pTimelineDock);
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    m_pWelcomeWindow->Reset();
}
