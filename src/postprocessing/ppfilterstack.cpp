// The chosen-operator group "gewählte Filter": the list of the current preset's
// chain, the four hidden stack buttons that carry the bulk activation commands,
// and the hidden panorama and radius-display controls. The list's own signals are
// bound by the dock, directly, so each chain edit runs inside the list's event
// handling.
//
// The bulk commands set the rows' check states with the list's signals blocked;
// the dock then carries all states into the chain at once.
#include "postprocessing/ppfilterstack.h"

#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/toolarea.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

// Turns a command of the list's context menu into new check marks on the rows. A menu signal
// clicks a hidden stack button, the click handler looks up that button's index and emits it as
// bulkCommandRequested, and ApplyBulkCommand, called from outside with that index, writes the
// check states. Button index and EBulk value are the same number all along this path.
// ApplyBulkCommand does not refresh the title, so UpdateHeader has to be called after it.
HDRPPFilterStack::HDRPPFilterStack(QWidget* dock, QWidget* mainWindow)
    : QGroupBox(HDRToolArea::Tr("gewählte Filter"), dock)
{
    const auto tip = &HDRToolArea::Tip;
    setMaximumWidth(285);
    auto* groupLayout = new QVBoxLayout(this);
    groupLayout->setContentsMargins(11, 5, 11, 11);
    groupLayout->setSpacing(3);
    setToolTip(tip("tooltip gewählte Filter groupBox"));

    // Not placed in the group: the buttons only carry clicks from the list's menu.
    const struct {
        const char* icon;
        const char* tip;
    } stack[BULK_COMMANDS] = {{"StacklistAllActive", "alle gewählten Filter aktivieren"},
                              {"StacklistUptothis", "alle bis zum selektierten Filter einschalten"},
                              {"StacklistOnlythis", "nur selektierten Filter einschalten"},
                              {"StacklistAllInActive", "alle gewählten Filter deaktivieren"}};
    // The loop index becomes the command number, so the rows of stack must stand in the order of
    // EBulk: entry 1, "StacklistUptothis", is eUpToSelected.
    for (int i = 0; i < BULK_COMMANDS; ++i) {
        auto* b = new QPushButton(dock);
        b->setIcon(QIcon::fromTheme(stack[i].icon));
        b->setToolTip(tip(stack[i].tip));
        b->setCheckable(false);
        b->setFixedSize(18, 18);
        connect(b, &QPushButton::clicked, this, &HDRPPFilterStack::choosenFilterButtonClicked);
        HDRPPCatalogueLists::ConnectHighlight(b, SIGNAL(clicked()), mainWindow);
        m_apStackButtons[i] = b;
    }

    m_pList = new _QListWidget(dock);
    groupLayout->addWidget(m_pList);
    m_pList->setDragEnabled(true);
    m_pList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxListRows = 200;
    // The height UpdateHeader gives a list at the row limit: 200 * 20.9 + 2 = 4182.
    m_pList->setFixedHeight(4182);
    m_pList->setFixedWidth(256);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pList->setMouseTracking(true);
    connect(m_pList, &_QListWidget::contextFilterAllActivate, m_apStackButtons[eAllOn], &QPushButton::click);
    connect(m_pList, &_QListWidget::contextFilterAllToggle, m_apStackButtons[eUpToSelected], &QPushButton::click);
    connect(m_pList, &_QListWidget::contextFilterAllSingle, m_apStackButtons[eOnlySelected], &QPushButton::click);
    connect(m_pList, &_QListWidget::contextFilterAllDeactivate, m_apStackButtons[eAllOff], &QPushButton::click);
    // The buttons are children of the dock without a layout and would otherwise lie over its
    // content. QPushButton::click works on a hidden button, but not on a disabled one.
    for (QPushButton* b : m_apStackButtons)
        b->hide();
    HDRPPCatalogueLists::ConnectHighlight(m_pList, SIGNAL(itemClicked(QListWidgetItem*)), mainWindow);

    auto* bottom = new QHBoxLayout();
    groupLayout->addLayout(bottom);
    m_pPanoramaCheckBox = new QCheckBox(HDRToolArea::Tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(tip("tooltip 360 Grad Panorama mode"));
    bottom->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(this);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(tip("Tooltip Radiusanzeige ein/aus"));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setEnabled(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    bottom->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->hide();
}

void HDRPPFilterStack::UpdateHeader()
{
    int checked = 0;
    const int rows = m_pList->count();
    for (int i = 0; i < rows; ++i)
        checked += m_pList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    setTitle(HDRToolArea::Tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(rows));
    // One row more than present is counted, so an empty list keeps a height of 22. With 3 rows, 4
    // * 20.9 = 83.6 is cut to 83 and gives 85. From 199 rows on the height stays at 4182.
    const int counted = std::clamp(rows + 1, 1, m_iMaxListRows);
    m_pList->setFixedHeight(static_cast<int>(static_cast<float>(counted) * 20.9f) + 2);
}

// Works only as a slot: in a direct call sender() is null, matches no button and nothing is
// emitted.
void HDRPPFilterStack::choosenFilterButtonClicked()
{
    for (int i = 0; i < BULK_COMMANDS; ++i) {
        if (sender() == m_apStackButtons[i])
            emit bulkCommandRequested(i);
    }
}

void HDRPPFilterStack::ApplyBulkCommand(int which)
{
    _QListWidget* list = m_pList;
    const int n = list->count();
    // The former state is put back at the end, so a caller that had already blocked the list finds
    // it still blocked.
    const bool wasBlocked = list->blockSignals(true);
    const auto setRow = [list](int row, bool on) {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    if (which == eAllOn || which == eAllOff) {
        for (int r = 0; r < n; ++r)
            setRow(r, which == eAllOn);
    } else if (which == eUpToSelected) {
        // Without a selection last stays 0 and the first row alone is switched on. With several
        // selected rows the lowest one counts: rows 1 and 3 selected out of 5 leave 0 to 3 on and
        // 4 off.
        int last = 0;
        for (int r = 0; r < n; ++r) {
            if (list->item(r)->isSelected())
                last = r;
        }
        for (int r = 0; r < n; ++r)
            setRow(r, r <= last);
    } else if (which == eOnlySelected) {
        // With no row selected this switches the whole list off.
        for (int r = 0; r < n; ++r)
            setRow(r, list->item(r)->isSelected());
    }
    list->blockSignals(wasBlocked);
}
