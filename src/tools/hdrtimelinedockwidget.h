// The undo-point timeline dock: one tile per undo point with its 160 x 120
// thumbnail, its title and load and delete buttons, newest last. It keeps the
// undo folders "temp%d" of the per-user folder gap-free: deleting a point
// removes its folder and moves the later folders down by one. The free space of
// the per-user folder's volume decides, with the entry limit, how many of the
// oldest points the automatic clean-up removes. It reaches the owner of the
// undo points through its host only; without one it works on the default
// per-user folder and loads nothing.
#pragma once

#include <QDockWidget>
#include <QList>
#include <functional>

class ITimelineHost;
class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // The host must outlive the dock (or be a child of it).
    void SetHost(ITimelineHost* host) { m_pHost = host; }
    int GetEntryAmount() const { return int(m_Tiles.size()); }
    void SetDefaultSizing(bool adjust);

    // Adds a tile for undo point `index` (an RGB48 thumbnail of width x height) and makes
    // it the last index; with `select` it is selected and scrolled into view.
    void AddItem(unsigned short* rgb48Thumbnail, int width, int height, int index, QString title, bool select);
    // Deletes undo point `index`: its folder, its tile; later folders and tiles move down.
    void DeleteItem(int index);
    // Empties the timeline (widgets only), or with the keep-entries flag keeps the tiles once.
    void Reset();
    void SetAllUnselected();
    void SetTitle();
    // (Bytes of all files in the undo folders 0..last index, minus 1) / 2^30.
    double GetUsedHDDMemoryInGB() const;
    // How many of the oldest undo points must go for entry limit k and minimum free space m (GB).
    int GetAutoDeleteAmount(int k, double m) const;
    // The rule behind it, for used GB u, free GB f and last index e.
    static int AutoDeleteAmount(double u, double f, int e, int k, double m);
    // Deletes the oldest undo point while space is short or the limit is exceeded; one stays.
    void AutoDeleteCheck(int k, double m, int n);
    // Free GB of the per-user folder's volume; -1 when it cannot be read.
    double FreeSpaceInGB() const;

    // Replaces the volume statistics (free GB) for tests; empty for the real volume.
    static std::function<double()> s_FreeSpaceOverride;

    int m_iLastIndex = -1;
    bool m_bKeepEntries = false;

    struct STile {
        QWidget* widget = nullptr;
        QLabel* picture = nullptr;
        QPushButton* load = nullptr;
        QPushButton* remove = nullptr;
        QString title;
        bool selected = false;
    };
    const QList<STile>& Tiles() const { return m_Tiles; }

signals:
    void SigClosed();
    // The clean-up ran with entry limit k, minimum m and the computed amount n.
    void SigAutoDeleteChecked(int k, double m, int n);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString UndoFolder(int index) const;
    void LoadTile(QWidget* tile);
    void DeleteTile(QWidget* tile);
    int IndexOf(QWidget* tile) const;
    void UpdateToolTips();

    QString UserFolder() const;

    ITimelineHost* m_pHost = nullptr;
    QString m_strName;
    QList<STile> m_Tiles;
    QScrollArea* m_pScrollArea = nullptr;
    QBoxLayout* m_pTileLayout = nullptr;
};
