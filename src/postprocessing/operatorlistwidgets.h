// The three list widgets of the post-processing dock: the tone-mapping list, the
// catalogue list with its category-filter entries, and the chosen-operator list
// of the current preset's chain.
//
// None of them edits a preset. They change check states and the order of rows
// and emit signals, which the dock turns into edits of the chain; their context
// menus carry the commands. The chosen-operator list reports every reordering
// (a drag or a move from its menu) through OldIndexList, so that the dock can
// reorder the chain exactly like the rows.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QVarLengthArray>
#include <functional>
#include <utility>

class QAction;
class QMenu;
class QPushButton;

class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent = nullptr);
    ~HDRTonemappingListWidget() override;

    // Fills a context menu for the item (null over empty space).
    virtual void FillContextMenu(QMenu& menu, QListWidgetItem* item);
    QListWidgetItem* ContextItem() const { return m_pContextItem; }
    QAction* AddAction() const { return m_pAddAct; }

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(QWidget* parent = nullptr);
    ~HDRPostProcessListWidget() override;

    // The category buttons whose states the menu shows (by filter index); none until set.
    void SetFilterButtons(std::function<const QPushButton*(int)> button) { m_filterButton = std::move(button); }

    void FillContextMenu(QMenu& menu, QListWidgetItem* item) override;
    // The nine filter actions in member order (all, enhance … panorama, none).
    QAction* FilterAction(int i) const;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;
    std::function<const QPushButton*(int)> m_filterButton;
};

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    // The actions of the context menu, in table order.
    enum EAction {
        eActivate, eDeactivate, eAllActivate, eAllToggle, eAllSingle, eAllDeactivate,
        eCopy, eReset, eToTop, eToBottom, eRemove, eRemoveAll, eActionCount
    };

    explicit _QListWidget(QWidget* parent = nullptr);
    ~_QListWidget() override;

    // Fills a context menu for the item (null over empty space).
    void FillContextMenu(QMenu& menu, QListWidgetItem* item);
    QAction* Action(EAction a) const { return m_apActions[a]; }
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

    // After a reordering: entry i is the row the item now in row i had before.
    static QVarLengthArray<int, 256> OldIndexList;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QVector<QListWidgetItem*> Snapshot() const;
    // Rebuilds OldIndexList against the snapshot; true when some row holds another item.
    bool RecordNewOrder(const QVector<QListWidgetItem*>& before);
    void MoveContextItem(bool toTop);

    QAction* m_apActions[eActionCount] = {};
    QListWidgetItem* m_pContextItem = nullptr;
};

// The magnifier's picture label; a press on it is reported as clicked().
class _QRadarLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
