// The main window as the host of its undo-point timeline: the per-user folder,
// its undo slots and its undo level. A child of the dock, so it lives as long
// as the dock that asks it.
#pragma once

#include "tools/timelinehost.h"

#include <QObject>

class HDRMainWindow;
class HDRTimelineDockWidget;

namespace Documents {

class CMainWindowTimelineHost : public QObject, public ITimelineHost {
public:
    // Becomes the dock's host.
    CMainWindowTimelineHost(HDRMainWindow& window, HDRTimelineDockWidget& dock);

    QString UserFolder() const override;
    void KeepUnsavedChanges() override;
    void RestoreUndoPoint(int index) override;
    void RemoveFolder(const QString& path) override;
    void UndoPointRemoved() override;
    void EntryAmountChanged() override;

private:
    HDRMainWindow& w;
};

} // namespace Documents
