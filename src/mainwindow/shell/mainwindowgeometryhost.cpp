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

// Answers the questions of geometry control and carries out its view steps, mostly by handing them
// on to the window's controllers, the document and the docks. The window's parts are gathered once
// in the constructor and kept const, so the host works with the docks, windows and actions it was
// given then, while document() and merge() are called anew at each use. A pause of the preset
// tiles and its later resumption are two separate calls, and the host keeps no state between them.
CMainWindowGeometryHost::CMainWindowGeometryHost(HDRMainWindow& window) : w(window), m_Parts(Shell::PartsOf(window))
{
}

CExposureSeries* CMainWindowGeometryHost::Series() const { return m_Parts.document().CurrentSeries(); }
bool CMainWindowGeometryHost::FilterPluginMode() const { return w.OutputController().IsFilterPluginMode(); }
void CMainWindowGeometryHost::RefuseSizeChange() { w.OutputController().ShowFilterPluginModeInformation(0); }
void CMainWindowGeometryHost::Statistic(const QString& name) { w.HandleStatisticValue(name, 1); }

// True means that running previews were told to stop, so a caller can tell whether there is
// something to resume. ResumePresetTiles does not look at the action again and rebuilds the tiles
// whenever the dock exists.
bool CMainWindowGeometryHost::PausePresetTiles()
{
    HDRPresetsDockWidget* presets = m_Parts.presetsDock;
    if (!presets || !m_Parts.postProcessingAct || !m_Parts.postProcessingAct->isChecked())
        return false;
    presets->StopAllPreviews();
    return true;
}

void CMainWindowGeometryHost::ResumePresetTiles()
{
    if (m_Parts.presetsDock)
        m_Parts.presetsDock->CreateAllPreviews(true);
}

// False covers both a missing window and a cancelled one. In either case crop keeps the caller's
// values, because it is written only after the user has confirmed.
bool CMainWindowGeometryHost::RunCropWindow(SCropData& crop)
{
    if (!m_Parts.seriesCropWindow)
        return false;
    const SCropResult result = m_Parts.seriesCropWindow->Show();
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
    // QString::arg logs a warning when the text has no place marker, hence the test. With a
    // minimum of 64, a translation containing "%1" shows "64" there, and the German text stays as
    // it is.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(minimum);
    HDRMessageBox box(&w, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text,
                      QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Blocks until the user closes the box, so the caller goes on only after the warning has been
    // seen.
    box.exec();
}

void CMainWindowGeometryHost::SetPreviewButtonVisible(bool visible)
{
    if (m_Parts.preview)
        m_Parts.preview->SetPreviewButtonVisible(visible);
}

// While there are no program settings to read, the answer is false and no automatic undo point is
// asked for.
bool CMainWindowGeometryHost::AutoUndoBeforeRaw() const
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings && settings->autoUndoRAW;
}

void CMainWindowGeometryHost::SetUndo() { w.HistoryController().SetUndo(); }
void CMainWindowGeometryHost::RunRawModule() { m_Parts.rawModule->Show(); }
void CMainWindowGeometryHost::GeometryChanged() { m_Parts.merge().GeometryChanged(); }

} // namespace Geometry
