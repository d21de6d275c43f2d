/*
 * Passes the timeline dock's questions and requests on to the main window, keeping no copies, so
 * an undo level or change counter read here is the window's current one.
 */
#include "mainwindow/documents/mainwindowtimelinehost.h"

#include "mainwindow/documents/projectfile.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "tools/timeline/hdrtimelinedockwidget.h"

namespace Documents {

// The dock becomes the QObject parent and deletes this object, so create it with new; the window
// is only referenced and must outlive every call.
CMainWindowTimelineHost::CMainWindowTimelineHost(HDRMainWindow& window, HDRTimelineDockWidget& dock)
    : QObject(&dock), w(window)
{
    dock.SetHost(this);
}

QString CMainWindowTimelineHost::UserFolder() const { return w.UserFolder(); }
int CMainWindowTimelineHost::ChangeCounter() const { return w.m_iChangeCounter; }
void CMainWindowTimelineHost::SaveUndo() { w.SaveUndo(); }
void CMainWindowTimelineHost::RestoreTimeline(int index) { w.RestoreTimeline(index); }
// The namespace qualifier picks the free function; unqualified, the name would find this member
// and recurse without end.
bool CMainWindowTimelineHost::RemoveDir(const QString& path) { return Documents::RemoveDir(path); }
int CMainWindowTimelineHost::UndoLevel() const { return w.m_iUndoLevel; }
void CMainWindowTimelineHost::SetUndoLevel(int level) { w.setUndoLevel(level); }
void CMainWindowTimelineHost::SetTimelineVisibleByEntryAmount() { w.DockController().SetTimelineVisibleByEntryAmount(); }

QSize CMainWindowTimelineHost::TimelineImageSize() const
{
    int width = 0, height = 0;
    Shell::CDockController::GetTimeLineImageSize(&width, &height);
    return QSize(width, height);
}

QRect CMainWindowTimelineHost::WindowGeometry() const { return w.geometry(); }

} // namespace Documents
