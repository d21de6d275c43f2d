#include "mainwindow/documents/mainwindowtimelinehost.h"

#include "mainwindow/shell/hdrmainwindow.h"
#include "tools/hdrtimelinedockwidget.h"

namespace Documents {

CMainWindowTimelineHost::CMainWindowTimelineHost(HDRMainWindow& window, HDRTimelineDockWidget& dock)
    : QObject(&dock), w(window)
{
    dock.SetHost(this);
}

QString CMainWindowTimelineHost::UserFolder() const { return w.UserFolder(); }

void CMainWindowTimelineHost::KeepUnsavedChanges()
{
    // Unsaved changes since the last undo point are kept as a point of their own first.
    if (w.m_iChangeCounter > 3)
        w.SaveUndo();
}

void CMainWindowTimelineHost::RestoreUndoPoint(int index) { w.RestoreTimeline(index); }

void CMainWindowTimelineHost::RemoveFolder(const QString& path) { w.removeDir(path); }

void CMainWindowTimelineHost::UndoPointRemoved() { w.setUndoLevel(w.m_iUndoLevel - 1); }

void CMainWindowTimelineHost::EntryAmountChanged() { w.SetTimelineVisibleByEntryAmount(); }

} // namespace Documents
