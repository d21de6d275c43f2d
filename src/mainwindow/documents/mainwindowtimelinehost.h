// The main window as the host of its undo-point timeline: the per-user folder,
// the change counter, saving and restoring undo points, removing folders and
// the undo level. A child of the dock, so it lives as long as the dock that asks it.
#pragma once

#include "tools/timeline/timelinehost.h"

#include <QObject>

class HDRMainWindow;
class HDRTimelineDockWidget;

namespace Documents {

class CMainWindowTimelineHost : public QObject, public ITimelineHost {
public:
    // Becomes the dock's host.
    CMainWindowTimelineHost(HDRMainWindow& window, HDRTimelineDockWidget& dock);

    QString UserFolder() const override;
    int ChangeCounter() const override;
    void SaveUndo() override;
    void RestoreTimeline(int index) override;
    bool RemoveDir(const QString& path) override;
    int UndoLevel() const override;
    void SetUndoLevel(int level) override;
    void SetTimelineVisibleByEntryAmount() override;
    QSize TimelineImageSize() const override;
    QRect WindowGeometry() const override;

private:
    HDRMainWindow& w;
};

} // namespace Documents
