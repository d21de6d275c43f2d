// The undo-point timeline dock: one tile per undo point, oldest on the left,
// with its 160 x 120 thumbnail and its load and delete buttons. Tile i stands
// for the undo folder "temp<i>" of the per-user folder; deleting a point removes
// its folder and moves the later folders down by one, so the numbering keeps no
// gap. When a step on disk fails, the dock stops and rebuilds its tiles from the
// folders that are really there. The title tells the number of points, their
// disk use and the free space of the volume; the automatic clean-up removes the
// oldest points by an entry limit and a minimum of free space. The dock reaches
// the owner of the undo points through its host only; without one it works on
// the default per-user folder and loads nothing.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QVector>
#include <functional>

class HDRExposureLabel;
class ITimelineHost;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRTimelineDockWidget() override;
    // The host must outlive the dock (or be a child of it).
    void SetHost(ITimelineHost* host) { m_pHost = host; }

    // Appends a tile for undo folder `index` with an RGB48 thumbnail of width x height.
    void AddItem(unsigned short* rgb48, int width, int height, int index, QString title, bool updateTitle);
    // Deletes undo point `index` from disk and from the dock; the later folders move down.
    void DeleteItem(int index);
    // Empties the dock (never the folders), unless the keep flag is set for one restore.
    void Reset();
    void SetTitle();
    // Bytes of the visible files in the undo folders 0..last index, minus 1, in 2^30 bytes.
    double GetUsedHDDMemoryInGB() const;
    int GetEntryAmount() const { return int(m_vLabels.size()); }
    void SetAllUnselected();
    // Checks thumbnail `index`; the others stay as they are.
    void SetSelectedByIndex(int index);
    void SetDefaultSizing(bool adjust);

    // How many of the oldest undo points must go for entry limit `limit` and the free
    // space `minFreeGB`; -1 when none has to go or nothing can be said.
    int GetAutoDeleteAmount(int limit, double minFreeGB) const;
    // Deletes the oldest undo point until both limits hold or one point is left;
    // `amount` is the estimate that scales the progress report.
    void AutoDeleteCheck(int limit, double minFreeGB, int amount);
    // The estimate for used GB, free GB, last index n and the two limits.
    static int AutoDeleteAmount(double used, double free, int n, int limit, double minFreeGB);

    // The volume query (total and free GB of the volume holding `path`, -1 when it
    // fails); the engine's query unless a test installs a disk of its own.
    using DiskQuery = std::function<void(const char* path, double* totalGB, double* freeGB)>;
    static DiskQuery s_DiskQuery;
    // Free GB of the per-user folder's volume; -1 when the query fails.
    double FreeSpaceInGB() const;

    int m_iLastIndex = -1;
    bool m_bKeepEntriesOnReset = false;

    QVector<HDRExposureLabel*> m_vLabels;
    QVector<QPushButton*> m_vLoadButtons;
    QVector<QPushButton*> m_vDeleteButtons;
    QVector<QGroupBox*> m_vGroupBoxes;
    QVector<QString> m_vToolTips;

signals:
    void SigClosed();
    // The clean-up ran with entry limit, minimum free space and the estimate.
    void SigAutoDeleteChecked(int limit, double minFreeGB, int amount);

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void deleteButtonClicked();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString UserFolder() const;
    QString UndoFolder(int index) const;
    QString ToolTipText(int index, const QString& title) const;
    void RebuildToolTipsFrom(int first);
    void RemoveTile(int index);
    // After a failed step on disk: keep the tiles of the gap-free run temp0.. that
    // still exists; `origin[j]` is the tile that folder j stands for (-1 for none).
    void RebuildFromDisk(const QVector<int>& origin);
    void GoBackTo(int position, int changeLimit);
    void CheckOnly(int index);

    ITimelineHost* m_pHost = nullptr;
    QString m_strTitle;
    QHBoxLayout* m_pEntryLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pScrollContent = nullptr;
};
