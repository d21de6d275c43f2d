// What the undo-point timeline asks of the window that owns the undo points:
// the per-user folder that holds the undo folders, the change counter, saving
// and restoring a point, removing a folder, the undo level, and where the
// window stands on screen for the centred picture tooltip.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class ITimelineHost {
public:
    virtual ~ITimelineHost() = default;
    // The per-user folder, ending in "/".
    virtual QString UserFolder() const = 0;
    // Changes since the document was opened or its last undo point.
    virtual int ChangeCounter() const = 0;
    // Saves the current state as a new undo point (which adds a tile).
    virtual void SaveUndo() = 0;
    // Opens undo point `index` as the document, keeping the timeline.
    virtual void RestoreTimeline(int index) = 0;
    // Removes the folder with all its contents; false when anything stayed.
    virtual bool RemoveDir(const QString& path) = 0;
    virtual int UndoLevel() const = 0;
    // Sets the undo level; below 0 becomes -1.
    virtual void SetUndoLevel(int level) = 0;
    // Shows the dock while it has entries and hides it while it is empty.
    virtual void SetTimelineVisibleByEntryAmount() = 0;
    // The size of an undo point's large picture.
    virtual QSize TimelineImageSize() const = 0;
    // The window's frame in screen coordinates.
    virtual QRect WindowGeometry() const = 0;
};
