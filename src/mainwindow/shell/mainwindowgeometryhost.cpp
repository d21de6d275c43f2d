// The main window's side of geometry control. Each view step is skipped when its
// dock, window or action does not exist.
#include "mainwindow/shell/mainwindowgeometryhost.h"

#include "app/options.h"
#include "mainwindow/documents/document.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrdialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

namespace Geometry {

CExposureSeries* CMainWindowGeometryHost::Series() const { return w.Document().CurrentSeries(); }
bool CMainWindowGeometryHost::FilterPluginMode() const { return w.OutputController().IsFilterPluginMode(); }
void CMainWindowGeometryHost::RefuseSizeChange() { w.OutputController().ShowFilterPluginModeInformation(0); }
void CMainWindowGeometryHost::Statistic(const QString& name) { w.HandleStatisticValue(name, 1); }

bool CMainWindowGeometryHost::PausePresetTiles()
{
    HDRPresetsDockWidget* presets = w.m_pPresetsDockWidget;
    if (!presets || !w.postProcessingAct || !w.postProcessingAct->isChecked())
        return false;
    presets->StopAllPreviews();
    return true;
}

void CMainWindowGeometryHost::ResumePresetTiles()
{
    if (w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->CreateAllPreviews(true);
}

bool CMainWindowGeometryHost::RunCropWindow(SCropData& crop)
{
    if (!w.m_pCropWindowES)
        return false;
    const SCropResult result = w.m_pCropWindowES->Show();
    if (result.bCancelled)
        return false;
    crop = result.CropData;
    return true;
}

qint32 CMainWindowGeometryHost::CropRect(SCropData& crop, qint32* x1, qint32* x2, qint32* y1, qint32* y2)
{
    return w.OutputController().CalcCropRectCoordsFromCropData(&crop, x1, x2, y1, y2);
}

void CMainWindowGeometryHost::WarnCropEnlarged(int minimum)
{
    // The German text has no place for the size; a translation may have one.
    QString text = QCoreApplication::translate(
        "HDRMainWindow", "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(minimum);
    HDRMessageBox box(&w, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

void CMainWindowGeometryHost::SetPreviewButtonVisible(bool visible)
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->SetPreviewButtonVisible(visible);
}

bool CMainWindowGeometryHost::AutoUndoBeforeRaw() const
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings && settings->autoUndoRAW;
}

void CMainWindowGeometryHost::SetUndo() { w.HistoryController().SetUndo(); }
void CMainWindowGeometryHost::RunRawModule() { w.m_pRawModule->Show(); }
void CMainWindowGeometryHost::GeometryChanged() { w.MergeController().GeometryChanged(); }

} // namespace Geometry
