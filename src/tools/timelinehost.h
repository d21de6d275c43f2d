// What the undo-point timeline asks of the window that owns the undo points: the
// per-user folder that holds the undo folders, loading a point, removing a
// folder, and the news that a point is gone.
#pragma once

#include <QString>

class ITimelineHost {
public:
    virtual ~ITimelineHost() = default;
    // The per-user folder, ending in "/".
    virtual QString UserFolder() const = 0;
    // Before a point is loaded: changes since the last point become a point of their own.
    virtual void KeepUnsavedChanges() = 0;
    // Opens undo point `index` as the document.
    virtual void RestoreUndoPoint(int index) = 0;
    virtual void RemoveFolder(const QString& path) = 0;
    // A point was deleted: the undo level drops by one.
    virtual void UndoPointRemoved() = 0;
    // The timeline's tiles changed in number.
    virtual void EntryAmountChanged() = 0;
};
