// The catalogue lists of the dock: the (hidden) Tonemapping section with the
// tone-mapping list, and the collapsible "Post-Processing Filter" section with
// the search field and the catalogue list of every other operator. Filling them
// from the catalogue, narrowing the catalogue list by search text and category,
// the id lookups, and the section titles and chosen-list height that
// updateListHeader keeps current.
//
// The category filter state lives in nine push buttons that are never shown:
// the catalogue list's menu presses them and project files restore them. A
// list entry's category is recognised by its background colour, which the
// catalogue reader chose from the operator's type.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/hdrpresetsearchstyle.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/kithost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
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

// Tool-tip keys of the seven category buttons (indices 1..7 of the colour table).
// The panorama restriction has no tool tip of its own.
const char* const kCategoryTips[7] = {"Kantenfilter", "Geometriefilter",      "Belichtungsfilter", "Farbfilter",
                                      "Glättungsfilter", "künstlerische Filter", nullptr};
} // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    const auto tip = [](const char* key) { return OperatorCatalogue::ToolTip(tr(key)); };

    m_pTonemappingSection = new HDRCollapsible(this);
    m_pTonemappingSection->SetHeader(tr("Tonemapping"));
    m_pTonemappingSection->setMaximumWidth(285);
    m_pTonemappingSection->setStyleSheet("padding-top: 0px;");
    m_pContentLayout->addWidget(m_pTonemappingSection);
    m_pTonemappingSection->setToolTip(tip("tooltip Tonemapping groupBox"));
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
    SetupListWidget(m_pTonemappingList);
    m_pTonemappingSection->hide();

    m_pPostProcessSection = new HDRCollapsible(this);
    m_pPostProcessSection->SetHeader(tr("Post-Processing Filter"));
    m_pPostProcessSection->setMaximumWidth(285);
    m_pPostProcessSection->setStyleSheet("padding-top: 0px;");
    m_pContentLayout->addWidget(m_pPostProcessSection);
    m_pPostProcessSection->setToolTip(tip("tooltip Post-Processing Filter groupBox"));

    // The row is in no visible layout: a hidden holder keeps the buttons and their layout.
    m_pFilterButtonRow = new QWidget(this);
    m_pFilterButtonRow->hide();
    m_pFilterButtonLayout = new QHBoxLayout(m_pFilterButtonRow);
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(m_pFilterButtonRow);
        m_pFilterButtonLayout->addWidget(b);
        if (i == 0 || i == 8) {
            b->setIcon(QIcon::fromTheme(i == 0 ? "FilterListAllActive" : "FilterListAllInActive"));
            b->setToolTip(tip(i == 0 ? "alle aktivieren" : "alle deaktivieren"));
            b->setCheckable(false);
        } else {
            const QColor c = s_PPOperatorColors[i];
            b->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(), c.green(),
                                               c.blue(), c.alpha()));
            if (kCategoryTips[i - 1])
                b->setToolTip(tip(kCategoryTips[i - 1]));
            b->setCheckable(true);
        }
        b->setFixedSize(18, 18);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        ConnectToMainWindow(b, SIGNAL(clicked()), mainWindow);
        m_apFilterButtons[i] = b;
    }

    auto* search = new GUI::QLineEditExt(this);
    m_pSearchLineEdit = search;
    m_pPostProcessSection->AddWidget(search, true, true);
    search->setToolTip(tip("Tooltip PP Effekt Suchfilter"));
    search->setTextMargins(20, 1, 5, 1);
    search->setMaxLength(100);
    search->setFixedWidth(256);
    search->setContextMenuPolicy(Qt::NoContextMenu);
    Kit::IMainWindowHost* host = Kit::MainWindowHost();
    search->setStyleSheet(host ? host->ReplaceStyleSheetCodes(kSearchStyle, 2147483647) : QString(kSearchStyle));
    connect(search, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessSection->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(225);
    SetupListWidget(m_pPostProcessList);
    m_pPostProcessSection->Collapse(false);
}

bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& type : std::as_const(m_lstCategories)) {
        QList<QListWidgetItem*> items = m_mapCategoryItems.value(type);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return caseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                  : static_cast<QListWidget*>(m_pPostProcessList);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        const int index = CatalogueIndexOf(item);
        const SOperator* op = index >= 0 ? &m_vecOperators[index] : nullptr;
        const QString name = op ? op->sName : item->text();
        if (!name.contains(text, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        const QColor colour = item->background().color();
        for (int k = 1; k <= 6; ++k) {
            if (colour == s_PPOperatorColors[k])
                item->setHidden(!m_apFilterButtons[k]->isChecked());
        }
        if (m_apFilterButtons[7]->isChecked() && !(op && op->bPano))
            item->setHidden(true);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* from = sender();
    if (from == m_apFilterButtons[0] || from == m_apFilterButtons[8]) {
        // The panorama restriction (button 7) is no category and keeps its state.
        for (int k = 1; k <= 6; ++k)
            m_apFilterButtons[k]->setChecked(from == m_apFilterButtons[0]);
    }
    updateFilterList();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_apFilterButtons[0]->click(); }

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    m_pTonemappingSection->SetHeader(tr("Tonemapping") + QString(" (%1)").arg(m_pTonemappingList->count()));
    int shown = 0;
    for (int i = 0; i < m_pPostProcessList->count(); ++i)
        shown += m_pPostProcessList->item(i)->isHidden() ? 0 : 1;
    m_pPostProcessSection->SetHeader(tr("Post-Processing Filter") +
                                     QString(" (%1/%2)").arg(shown).arg(m_pPostProcessList->count()));
    int checked = 0;
    const int rows = m_pChosenFilterList->count();
    for (int i = 0; i < rows; ++i)
        checked += m_pChosenFilterList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    m_pChosenFilterGroupBox->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(rows));
    const int counted = std::clamp(rows + 1, 1, m_iMaxListRows);
    m_pChosenFilterList->setFixedHeight(static_cast<int>(static_cast<float>(counted) * 20.9f) + 2);
}

QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned int id) const
{
    const int index = FindOperatorListItemIdx(id);
    return index >= 0 ? m_apOperatorItems[index] : nullptr;
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    const QListWidgetItem* item = m_pChosenFilterList->item(int(row));
    return item ? CatalogueIndexOf(item) : -1;
}
