// HDRMainWindow, processing part: re-running the current preset after an edit,
// the refresh, real-time and preview-resolution switches, the switch to the
// post-processing view, and the getters that hand the current pictures to other
// parts of the program (the buffers are the document object's). Each forwards to the processing
// controller (processingcontroller*.cpp), which holds the logic; this file only
// connects the window to it. Preset tiles are in hdrmainwindow_presets.cpp.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/shell/controllerowner.h"
#include "mainwindow/shell/mainwindowprocessinghost.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"

#include <QAction>

Processing::CProcessingController& HDRMainWindow::ProcessingController() const
{
    using Owner = Shell::TControllerOwner<Processing::CMainWindowProcessingHost, Processing::CProcessingController>;
    return Owner::Of(const_cast<HDRMainWindow*>(this), "processing");
}

// ---- Pictures -------------------------------------------------------------------------
QPixmap HDRMainWindow::GetSourceImage() { return ProcessingController().GetSourceImage(); }
QPixmap HDRMainWindow::GetResultImage() { return ProcessingController().GetResultImage(); }
void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    Processing::CProcessingController::CreatePixmap(pixmap, buffer, width, height);
}

// ---- Re-running and the preview's switches -----------------------------------------------
void HDRMainWindow::updateCurrentPostProcessing() { ProcessingController().UpdateCurrentPostProcessing(); }
void HDRMainWindow::RecomputeCurrentPreset() { ProcessingController().RecomputeCurrentPreset(); }
void HDRMainWindow::refreshClicked() { ProcessingController().RefreshClicked(); }
void HDRMainWindow::realTimeModeToggled(bool bEnabled) { ProcessingController().RealTimeModeToggled(bEnabled); }
void HDRMainWindow::previewModeToggled(bool bEnabled) { ProcessingController().PreviewModeToggled(bEnabled); }

void HDRMainWindow::postProcessing()
{
    ProcessingController().PostProcessing(postProcessingAct && sender() == postProcessingAct);
}
