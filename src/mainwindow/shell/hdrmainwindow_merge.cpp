// HDRMainWindow, merge and geometry part: the window owns the merge controller
// and the geometry controller (mergecontroller*.cpp and geometrycontroller.cpp
// hold the logic, mainwindowmergehost.cpp and mainwindowgeometryhost.cpp the
// window's side of it); the docks', the preview's and the actions' signals are
// connected straight to them where the window builds those parts.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/shell/controllerowner.h"
#include "mainwindow/shell/mainwindowgeometryhost.h"
#include "mainwindow/shell/mainwindowmergehost.h"

Merge::CMergeController& HDRMainWindow::MergeController()
{
    return Shell::TControllerOwner<Merge::CMainWindowMergeHost, Merge::CMergeController>::Of(this, "merge");
}

Geometry::CGeometryController& HDRMainWindow::GeometryController()
{
    using Owner = Shell::TControllerOwner<Geometry::CMainWindowGeometryHost, Geometry::CGeometryController>;
    return Owner::Of(this, "geometry");
}
