// The main window's two ends of the RAW adjust dialog: opening it over the
// series (an undo point first when the options ask for it, the usage counter,
// the engine's scratch buffer freed and the preset tiles paused while it is
// open) and applying the block it hands back to every exposure.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/subwindows.h"
#include "model/exposureseries.h"

#include <QAction>
#include <QCoreApplication>

void HDRMainWindow::rawModule()
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    if (settings && settings->autoUndoRAW)
        setUndo();
    HandleStatisticValue(QStringLiteral("m_iRawWindowOpened"), 1);
    MP_ClearBuffer();
    const bool presets = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (presets)
        m_pPresetsDockWidget->StopAllPreviews();
    m_pRawModule->Show();
    if (presets)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    CExposureSeries* series = Document().CurrentSeries();
    if (!series)
        return;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.0f);
        series->CalcRAWAdjust(data);
        progress.Quit();
    }
    geometryClicked();
}
