// The list widgets of the post-processing dock and their context menus.
//
// The menus are modal: contextMenuEvent stores the item under the pointer, runs
// the menu and only then hands the event on, so contextClick (running while the
// menu is open) always sees the item of the menu being shown. Moves from the
// menu block the list's signals while rows are taken and inserted; only the
// final orderChanged() reaches the dock.
#include "postprocessing/operatorlistwidgets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

// Turns context-menu choices, drags and label presses into signals. Each list keeps its QActions
// for its whole life and fills a fresh QMenu with them per request; one contextClick slot then
// tells the actions apart by sender(). The chosen-operator list also takes a snapshot of its item
// pointers before a reordering and compares it with the rows afterwards. That comparison fills
// OldIndexList, which is static and so shared by all instances: a handler of orderChanged() has to
// read it before the next reordering overwrites it.
QVarLengthArray<int, 256> _QListWidget::OldIndexList;

// ---- Tone-mapping list ------------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(QIcon::fromTheme("KontextMenuTMadd"), QListWidget::tr("hinzufügen"), this);
    // contextClick is virtual, so this connection also reaches the override in a derived list,
    // which therefore has to handle the add action itself.
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

void HDRTonemappingListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    // Over empty space the menu stays empty, which is why contextMenuEvent opens none there.
    if (item)
        menu.addAction(m_pAddAct);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        FillContextMenu(menu, m_pContextItem);
        menu.exec(event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

// ---- Catalogue list ----------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent)
    : HDRTonemappingListWidget(parent)
{
    // The keys are looked up with this class's tr(), so the visible text comes from the
    // translation; without one the key itself is shown. A null icon name gives an empty icon,
    // which FillContextMenu replaces for the categories it offers.
    const auto make = [this](const char* key, const char* icon) {
        auto* act = new QAction(icon ? QIcon::fromTheme(icon) : QIcon(), tr(key), this);
        connect(act, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
        return act;
    };
    m_pFilterAllAct = make("m_pFilterAllAct", "FilterListAllActive");
    m_pFilterEnhanceAct = make("m_pFilterEnhanceAct", nullptr);
    m_pFilterGeometryAct = make("m_pFilterGeometryAct", nullptr);
    m_pFilterExposureAct = make("m_pFilterExposureAct", nullptr);
    m_pFilterColorizeAct = make("m_pFilterColorizeAct", nullptr);
    m_pFilterSmoothAct = make("m_pFilterSmoothAct", nullptr);
    m_pFilterArtisticAct = make("m_pFilterArtisticAct", nullptr);
    m_pFilterPanoramaAct = make("m_pFilterPanoramaAct", nullptr);
    m_pFilterNoneAct = make("m_pFilterNoneAct", "FilterListAllInActive");
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

QAction* HDRPostProcessListWidget::FilterAction(int i) const
{
    // The position is the filter index and has to agree with the button numbers in
    // FillContextMenu: exposure is 3 in both. Index 9 or -1 gives null.
    QAction* const actions[9] = {m_pFilterAllAct,      m_pFilterEnhanceAct,  m_pFilterGeometryAct,
                                 m_pFilterExposureAct, m_pFilterColorizeAct, m_pFilterSmoothAct,
                                 m_pFilterArtisticAct, m_pFilterPanoramaAct, m_pFilterNoneAct};
    return i >= 0 && i < 9 ? actions[i] : nullptr;
}

void HDRPostProcessListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    if (item) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    // Only the categories the shipped catalogue uses are offered; each shows its button's state.
    const struct {
        QAction* act;
        int button;
        const char* on;
        const char* off;
    } states[] = {
        {m_pFilterEnhanceAct, 1, "FilterListEnhanceActive", "FilterListEnhanceInActive"},
        {m_pFilterExposureAct, 3, "FilterListLuminanceActive", "FilterListLuminanceInActive"},
        {m_pFilterColorizeAct, 4, "FilterListColorActive", "FilterListColorInActive"},
        {m_pFilterSmoothAct, 5, "FilterListSmoothActive", "FilterListSmoothInActive"},
    };
    for (const auto& s : states) {
        // Calling an empty std::function would throw, so it is tested first. With no callback or
        // no button for the index, the category shows its inactive icon.
        const QPushButton* button = m_filterButton ? m_filterButton(s.button) : nullptr;
        const bool checked = button && button->isChecked();
        s.act->setIcon(QIcon::fromTheme(checked ? s.on : s.off));
        menu.addAction(s.act);
    }
}

// Unlike the base class, this opens the menu over empty space too, because the filter entries need
// no item.
void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    FillContextMenu(menu, m_pContextItem);
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    // The base slot is not called, so the add action is handled here as well. It matches none of
    // the filter actions below, so one trigger emits one signal.
    QObject* from = sender();
    if (from == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    if (from == m_pFilterAllAct)
        emit contextFilterAll();
    else if (from == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (from == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (from == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (from == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (from == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (from == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (from == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (from == m_pFilterNoneAct)
        emit contextFilterNone();
}

// ---- Chosen-operator list -------------------------------------------------------------

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    // Row i belongs to the EAction with value i; a new action needs its enum value and its row at
    // the same position, or icons and texts shift against the commands.
    const struct {
        const char* icon;
        const char* text;
    } table[eActionCount] = {
        {"KontextMenuInactive", "aktivieren"},
        {"KontextMenuActive", "deaktivieren"},
        {"StacklistAllActive", "m_pFilterAllActivateAct"},
        {"StacklistUptothis", "m_pFilterAllToggleAct"},
        {"StacklistOnlythis", "m_pFilterAllSingleAct"},
        {"StacklistAllInActive", "m_pFilterAllDeactivateAct"},
        {"KontextMenuDuplicate", "kopieren"},
        {"KontextMenuToDefault", "zurücksetzen"},
        {"KontextMenuTop", "zum Listenanfang"},
        {"KontextMenuBottom", "zum Listenende"},
        {"KontextMenuDelete", "entfernen"},
        {"KontextMenuDeleteAll", "alle entfernen"},
    };
    for (int i = 0; i < eActionCount; ++i) {
        // QListWidget::tr looks the text up in the context of QListWidget, not of this class, so
        // translations have to be filed there.
        m_apActions[i] = new QAction(QIcon::fromTheme(table[i].icon), QListWidget::tr(table[i].text), this);
        connect(m_apActions[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

_QListWidget::~_QListWidget() = default;

void _QListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    // Without an item, just the commands that concern the whole list make sense.
    if (!item) {
        menu.addAction(m_apActions[eAllActivate]);
        menu.addAction(m_apActions[eAllDeactivate]);
        menu.addSeparator();
        menu.addAction(m_apActions[eRemoveAll]);
        return;
    }
    // The menu offers the opposite of the item's present state, so one of the two actions appears,
    // not both.
    const bool checked = item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    menu.addAction(m_apActions[checked ? eDeactivate : eActivate]);
    menu.addSeparator();
    for (EAction a : {eAllActivate, eAllToggle, eAllSingle, eAllDeactivate})
        menu.addAction(m_apActions[a]);
    menu.addSeparator();
    menu.addAction(m_apActions[eCopy]);
    menu.addAction(m_apActions[eReset]);
    menu.addSeparator();
    // A move that would change nothing is left out. With three rows, row 0 gets only the move to
    // the bottom, row 1 both and row 2 only the move to the top; a single row gets neither, and no
    // separator for them.
    const int r = row(item);
    bool moves = false;
    if (r > 0 && count() > 1) {
        menu.addAction(m_apActions[eToTop]);
        moves = true;
    }
    if (r < count() - 1) {
        menu.addAction(m_apActions[eToBottom]);
        moves = true;
    }
    if (moves)
        menu.addSeparator();
    menu.addAction(m_apActions[eRemove]);
    menu.addAction(m_apActions[eRemoveAll]);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    FillContextMenu(menu, m_pContextItem);
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject* from = sender();
    // The index found is the EAction value. A sender that is not in the table leaves a at
    // eActionCount, which ends in the default case and does nothing.
    int a = 0;
    while (a < eActionCount && m_apActions[a] != from)
        ++a;
    switch (a) {
    case eActivate:
    case eDeactivate:
        // Signals stay on: the dock takes the new state through itemChanged.
        if (m_pContextItem)
            m_pContextItem->setData(Qt::CheckStateRole, a == eActivate ? Qt::Checked : Qt::Unchecked);
        break;
    case eAllActivate:
        emit contextFilterAllActivate();
        break;
    case eAllToggle:
        emit contextFilterAllToggle();
        break;
    case eAllSingle:
        emit contextFilterAllSingle();
        break;
    case eAllDeactivate:
        emit contextFilterAllDeactivate();
        break;
    case eCopy:
        emit itemContextCopyClicked(m_pContextItem);
        break;
    case eReset:
        emit itemContextResetClicked(m_pContextItem);
        break;
    case eToTop:
    case eToBottom:
        MoveContextItem(a == eToTop);
        break;
    case eRemove:
        emit itemContextRemoveClicked(m_pContextItem);
        break;
    case eRemoveAll:
        emit itemContextRemoveAllClicked();
        break;
    default:
        break;
    }
}

// Holds the item pointers in row order. Items are later recognised by address, so equal texts in
// two rows cannot be confused.
QVector<QListWidgetItem*> _QListWidget::Snapshot() const
{
    QVector<QListWidgetItem*> items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(item(i));
    return items;
}

// With A, B, C before and C, A, B now, the list becomes 2, 0, 1 and the result is true. An
// unchanged order gives 0, 1, 2 and false. An item that was not in the snapshot is entered as -1.
// The list is rebuilt even when the result is false.
bool _QListWidget::RecordNewOrder(const QVector<QListWidgetItem*>& before)
{
    bool changed = false;
    OldIndexList.clear();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* now = item(i);
        // The size test comes first so that a row beyond the snapshot counts as a change and is
        // not used as an index into it.
        if (i >= before.size() || before[i] != now)
            changed = true;
        OldIndexList.append(int(before.indexOf(now)));
    }
    return changed;
}

void _QListWidget::MoveContextItem(bool toTop)
{
    // row() gives -1 for an item that is not in this list, so both that case and a missing item
    // end here.
    const int from = m_pContextItem ? row(m_pContextItem) : -1;
    if (from < 0)
        return;
    // The snapshot has to be taken before takeItem(), while the old rows are still known.
    const QVector<QListWidgetItem*> before = Snapshot();
    const bool wasBlocked = blockSignals(true);
    // takeItem() hands the item over without deleting it, and insertItem() gives it back to the
    // list. count() is one lower in between: from four rows, the item goes in at index 3, again
    // the last row.
    QListWidgetItem* moved = takeItem(from);
    insertItem(toTop ? 0 : count(), moved);
    setCurrentRow(toTop ? 0 : count() - 1);
    // Restores the earlier blocking state instead of just unblocking, so a caller's own block
    // survives. It has to happen before orderChanged(), which would otherwise be swallowed.
    blockSignals(wasBlocked);
    if (RecordNewOrder(before))
        emit orderChanged();
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    const QVector<QListWidgetItem*> before = Snapshot();
    // The base class moves the rows; the comparison afterwards sees only the result, so dropping a
    // row back in its place emits nothing.
    QListWidget::dropEvent(event);
    if (RecordNewOrder(before))
        emit orderChanged();
}

void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Reported on the press, not the release, and for whichever mouse button was used.
    emit clicked();
}
