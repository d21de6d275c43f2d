// HDRMainWindow, processing part: the window owns the processing controller
// (processingcontroller*.cpp holds the logic, mainwindowprocessinghost.cpp the
// window's side of it) and keeps the one slot a string connection reaches. The
// buffers are the document object's.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/shell/controllerowner.h"
#include "mainwindow/shell/mainwindowprocessinghost.h"
#include "mainwindow/shell/processingcontroller.h"

Processing::CProcessingController& HDRMainWindow::ProcessingController() const
{
    using Owner = Shell::TControllerOwner<Processing::CMainWindowProcessingHost, Processing::CProcessingController>;
    return Owner::Of(const_cast<HDRMainWindow*>(this), "processing");
}

void HDRMainWindow::highlightPostProcessingDockWidget() { ProcessingController().HighlightPostProcessingDockWidget(); }
