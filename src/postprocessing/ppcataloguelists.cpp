// The catalogue lists of the dock: the (hidden) Tonemapping section with the
// tone-mapping list, and the collapsible "Post-Processing Filter" section with
// the search field and the catalogue list of every other operator. Filling them
// from the catalogue, narrowing the catalogue list by search text and category,
// the id lookups, and the section titles.
//
// The category filter state lives in nine push buttons that are never shown:
// the catalogue list's menu presses them and project files restore them. A
// list entry's category is recognised by its background colour, which the
// catalogue reader chose from the operator's type.
#include "postprocessing/ppcataloguelists.h"

#include "postprocessing/ppcatalogue.h"
#include "postprocessing/toolarea.h"

#include "postprocessing/hdrpresetsearchstyle.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/kithost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
void SetupListWidget(QListWidget* list)
{
    list->setFixedWidth(256);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// A collapsible section of the dock's content, titled and with its tool tip.
HDRCollapsible* AddSection(QWidget* dock, QVBoxLayout* content, const char* title, const char* tipKey)
{
    auto* section = new HDRCollapsible(dock);
    section->SetHeader(HDRToolArea::Tr(title));
    section->setMaximumWidth(285);
    section->setStyleSheet("padding-top: 0px;");
    content->addWidget(section);
    section->setToolTip(HDRToolArea::Tip(tipKey));
    return section;
}

// Tool-tip keys of the seven category buttons (indices 1..7 of the colour table).
// The panorama restriction has no tool tip of its own.
const char* const kCategoryTips[7] = {"Kantenfilter", "Geometriefilter",      "Belichtungsfilter", "Farbfilter",
                                      "Glättungsfilter", "künstlerische Filter", nullptr};
} // namespace

void HDRPPCatalogueLists::ConnectHighlight(QObject* sender, const char* signal, QWidget* mainWindow)
{
    // The main window may not offer the slot (a bare parent in tests): then there is nothing to highlight.
    if (mainWindow && mainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        QObject::connect(sender, signal, mainWindow, SLOT(highlightPostProcessingDockWidget()));
}

HDRPPCatalogueLists::HDRPPCatalogueLists(const HDRPPCatalogue& catalogue, QWidget* dock, QVBoxLayout* content,
                                         QWidget* mainWindow)
    : QObject(dock), m_catalogue(catalogue)
{
    m_pTonemappingSection = AddSection(dock, content, "Tonemapping", "tooltip Tonemapping groupBox");
    m_pTonemappingList = new HDRTonemappingListWidget(dock);
    m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
    SetupListWidget(m_pTonemappingList);
    m_pTonemappingSection->hide();

    m_pPostProcessSection =
        AddSection(dock, content, "Post-Processing Filter", "tooltip Post-Processing Filter groupBox");

    BuildFilterButtons(dock, mainWindow);

    auto* search = new GUI::QLineEditExt(dock);
    m_pSearchLineEdit = search;
    m_pPostProcessSection->AddWidget(search, true, true);
    search->setToolTip(HDRToolArea::Tip("Tooltip PP Effekt Suchfilter"));
    search->setTextMargins(20, 1, 5, 1);
    search->setMaxLength(100);
    search->setFixedWidth(256);
    search->setContextMenuPolicy(Qt::NoContextMenu);
    Kit::IMainWindowHost* host = Kit::MainWindowHost();
    search->setStyleSheet(host ? host->ReplaceStyleSheetCodes(kSearchStyle, 2147483647) : QString(kSearchStyle));
    connect(search, &QLineEdit::textChanged, this, &HDRPPCatalogueLists::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(dock);
    m_pPostProcessList->SetFilterButtons([this](int i) { return FilterButton(i); });
    m_pPostProcessSection->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(225);
    SetupListWidget(m_pPostProcessList);
    m_pPostProcessSection->Collapse(false);

    // The lists reach the chain from here only: a second connection would add every operator twice.
    HDRTonemappingListWidget* const lists[2] = {m_pTonemappingList, m_pPostProcessList};
    for (HDRTonemappingListWidget* list : lists) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPPCatalogueLists::addRequested);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPPCatalogueLists::addRequested);
    }
    connect(m_pPostProcessSection, &HDRCollapsible::collapse, this, &HDRPPCatalogueLists::removeFilterButtonMargins);
    // The catalogue list's menu presses the hidden filter buttons.
    using PL = HDRPostProcessListWidget;
    void (PL::*const filterSignals[9])() = {&PL::contextFilterAll,      &PL::contextFilterEnhance,
                                            &PL::contextFilterGeometry, &PL::contextFilterExposure,
                                            &PL::contextFilterColorize, &PL::contextFilterSmooth,
                                            &PL::contextFilterArtistic, &PL::contextFilterPanorama,
                                            &PL::contextFilterNone};
    for (int i = 0; i < 9; ++i) {
        connect(m_pPostProcessList, filterSignals[i], m_apFilterButtons[i], &QPushButton::click);
        m_apFilterButtons[i]->hide();
    }
    for (QListWidget* list : lists) {
        ConnectHighlight(list, SIGNAL(itemClicked(QListWidgetItem*)), mainWindow);
        list->setMouseTracking(true);
    }
}

void HDRPPCatalogueLists::BuildFilterButtons(QWidget* dock, QWidget* mainWindow)
{
    // The row is in no visible layout: a hidden holder keeps the buttons and their layout.
    m_pFilterButtonRow = new QWidget(dock);
    m_pFilterButtonRow->hide();
    m_pFilterButtonLayout = new QHBoxLayout(m_pFilterButtonRow);
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(m_pFilterButtonRow);
        m_pFilterButtonLayout->addWidget(b);
        if (i == 0 || i == 8) {
            b->setIcon(QIcon::fromTheme(i == 0 ? "FilterListAllActive" : "FilterListAllInActive"));
            b->setToolTip(HDRToolArea::Tip(i == 0 ? "alle aktivieren" : "alle deaktivieren"));
            b->setCheckable(false);
        } else {
            const QColor c = OperatorCatalogue::TypeColor(i);
            b->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(), c.green(),
                                               c.blue(), c.alpha()));
            if (kCategoryTips[i - 1])
                b->setToolTip(HDRToolArea::Tip(kCategoryTips[i - 1]));
            b->setCheckable(true);
        }
        b->setFixedSize(18, 18);
        connect(b, &QPushButton::clicked, this, &HDRPPCatalogueLists::filterButtonClicked);
        ConnectHighlight(b, SIGNAL(clicked()), mainWindow);
        m_apFilterButtons[i] = b;
    }
}

void HDRPPCatalogueLists::AddEffectsToListWidgets()
{
    const QVector<SOperator>& operators = m_catalogue.Operators();
    for (int i = m_apOperatorItems.size(); i < operators.size(); ++i) {
        const SOperator& record = operators[i];
        auto* item = new QListWidgetItem(nullptr, 0);
        item->setData(Qt::DisplayRole, record.sName);
        item->setData(Qt::UserRole, static_cast<unsigned int>(record.uiID));
        item->setBackground(OperatorCatalogue::TypeColor(record.eType));
        m_apOperatorItems.append(item);
    }
    for (const QString& type : m_catalogue.Categories()) {
        QList<QListWidgetItem*> items;
        for (int index : m_catalogue.CategoryIndices().value(type))
            items.append(m_apOperatorItems[index]);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return HDRPPCatalogue::caseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                  : static_cast<QListWidget*>(m_pPostProcessList);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

void HDRPPCatalogueLists::updateFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        const int index = IndexOf(item);
        const SOperator* op = index >= 0 ? &m_catalogue.Operators()[index] : nullptr;
        const QString name = op ? op->sName : item->text();
        if (!name.contains(text, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        const QColor colour = item->background().color();
        for (int k = 1; k <= 6; ++k) {
            if (colour == OperatorCatalogue::TypeColor(k))
                item->setHidden(!m_apFilterButtons[k]->isChecked());
        }
        if (m_apFilterButtons[7]->isChecked() && !(op && op->bPano))
            item->setHidden(true);
    }
    UpdateHeaders();
    emit filterApplied();
}

void HDRPPCatalogueLists::filterButtonClicked()
{
    QObject* from = sender();
    if (from == m_apFilterButtons[0] || from == m_apFilterButtons[8]) {
        // The panorama restriction (button 7) is no category and keeps its state.
        for (int k = 1; k <= 6; ++k)
            m_apFilterButtons[k]->setChecked(from == m_apFilterButtons[0]);
    }
    updateFilterList();
}

void HDRPPCatalogueLists::ResetAllFilterButtons() { m_apFilterButtons[0]->click(); }

void HDRPPCatalogueLists::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPPCatalogueLists::UpdateHeaders()
{
    m_pTonemappingSection->SetHeader(HDRToolArea::Tr("Tonemapping") +
                                     QString(" (%1)").arg(m_pTonemappingList->count()));
    int shown = 0;
    for (int i = 0; i < m_pPostProcessList->count(); ++i)
        shown += m_pPostProcessList->item(i)->isHidden() ? 0 : 1;
    m_pPostProcessSection->SetHeader(HDRToolArea::Tr("Post-Processing Filter") +
                                     QString(" (%1/%2)").arg(shown).arg(m_pPostProcessList->count()));
}

QListWidgetItem* HDRPPCatalogueLists::FindOperatorListItem(unsigned int id) const
{
    return OperatorItem(m_catalogue.FindOperatorListItemIdx(id));
}

int HDRPPCatalogueLists::IndexOf(const QListWidgetItem* item) const
{
    return m_catalogue.FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
}
