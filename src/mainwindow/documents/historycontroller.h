// The undo points of the open document: each is a complete project saved into
// the undo folder "temp<level>" of the per-user folder, with its thumbnails and
// time stamp. The points form a stack that the timeline dock shows; this
// controller is that dock's host. The clean-up drops the oldest points by entry
// limit and free disk space, and all go when the window closes.
//
// It is handed the parts it uses: the document (project path, change counter,
// the undo-write mark, the result), the timeline dock, the two actions whose
// state follows the points, and the window's steps as functions. Opening a
// document that the work history records is the documents controller's
// (documentcontroller_history.cpp), not this one's.
#pragma once

#include "tools/timeline/timelinehost.h"

#include <QCoreApplication>
#include <functional>

class HDRTimelineDockWidget;
class QAction;
class QWidget;

namespace Documents {

class CDocument;
class CDocumentController;

class CHistoryController : public ITimelineHost {
    Q_DECLARE_TR_FUNCTIONS(QMainWindow)
public:
    struct SParts {
        QString userFolder;
        CDocument* document = nullptr;
        HDRTimelineDockWidget* timeline = nullptr;
        // "Undopunkt holen" (its icon shows the level) and "Projekt speichern" (unsaved changes).
        QAction* getUndo = nullptr;
        QAction* saveProject = nullptr;
        // The parent of the clean-up question.
        QWidget* dialogParent = nullptr;
        std::function<CDocumentController&()> documents;
        // Writes an RGB48 picture (an 8-bit PNG for "*.pn8"); whether it was written.
        std::function<bool(const QString& path, unsigned short* rgb48, int width, int height)> savePicture;
        // The size of an undo point's large picture.
        std::function<QSize()> pictureSize;
        std::function<QRect()> windowGeometry;
        std::function<void()> updateWindowTitle;
        // Shows the timeline while it has entries, hides it while it is empty.
        std::function<void()> showTimelineByEntries;
        // Counts a usage value (name, increment).
        std::function<void(const QString& name, int value)> count;
    };
    // Becomes the timeline dock's host; leaves it again when destroyed.
    explicit CHistoryController(SParts parts);
    ~CHistoryController() override;
    CHistoryController(const CHistoryController&) = delete;
    CHistoryController& operator=(const CHistoryController&) = delete;

    // "Undopunkt setzen": a new point, then the clean-up (which may ask first).
    void SetUndo();
    // "Undopunkt holen": opens the newest point and drops its tile.
    void GetUndo();
    // Removes every undo folder of the per-user folder and empties the timeline.
    void ClearUndo();
    // Removes the oldest points by entry limit and free space; with `ask` it may ask first.
    void AutoDeleteTimeline(bool ask);
    // The pictures, the raw thumbnail, the tile and the time stamp of undo point `level`.
    bool WriteUndoThumbnails(const QString& folder, int level);

    // ---- ITimelineHost --------------------------------------------------------------
    QString UserFolder() const override { return m_Parts.userFolder; }
    int ChangeCounter() const override;
    void SaveUndo() override;
    void RestoreTimeline(int index) override;
    bool RemoveDir(const QString& path) override;
    // The level of the newest point, -1 for none.
    int UndoLevel() const override { return m_iUndoLevel; }
    // Stores the level (below 0 becomes -1) and shows it on the action's icon.
    void SetUndoLevel(int level) override;
    void SetTimelineVisibleByEntryAmount() override { m_Parts.showTimelineByEntries(); }
    QSize TimelineImageSize() const override { return m_Parts.pictureSize(); }
    QRect WindowGeometry() const override { return m_Parts.windowGeometry(); }

private:
    SParts m_Parts;
    int m_iUndoLevel = -1;
};

} // namespace Documents
