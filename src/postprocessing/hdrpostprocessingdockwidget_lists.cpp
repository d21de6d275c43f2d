// The catalogue lists of the dock: the (hidden) Tonemapping section with the
// tone-mapping list, and the collapsible "Post-Processing Filter" section with
// the search field and the catalogue list of every other operator. Filling them
// from the catalogue, and the section titles and chosen-list height that
// updateListHeader keeps current.
//
// The category filter buttons and the search filtering arrive with the
// operator-list work; ResetAllFilterButtons therefore only shows every entry.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/operatorlistwidgets.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"

#include <QGroupBox>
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
} // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget*)
{
    m_pTonemappingSection = new HDRCollapsible(this);
    m_pTonemappingSection->SetHeader(tr("Tonemapping"));
    m_pTonemappingSection->setMaximumWidth(285);
    m_pTonemappingSection->setStyleSheet("padding-top: 0px;");
    m_pContentLayout->addWidget(m_pTonemappingSection);
    m_pTonemappingSection->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Tonemapping groupBox")));
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
    SetupListWidget(m_pTonemappingList);
    m_pTonemappingSection->hide();

    m_pPostProcessSection = new HDRCollapsible(this);
    m_pPostProcessSection->SetHeader(tr("Post-Processing Filter"));
    m_pPostProcessSection->setMaximumWidth(285);
    m_pPostProcessSection->setStyleSheet("padding-top: 0px;");
    m_pContentLayout->addWidget(m_pPostProcessSection);
    m_pPostProcessSection->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Post-Processing Filter groupBox")));

    m_pSearchLineEdit = new GUI::QLineEditExt(this);
    m_pSearchLineEdit->setToolTip(OperatorCatalogue::ToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pPostProcessSection->AddWidget(m_pSearchLineEdit, true, true);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessSection->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(225);
    SetupListWidget(m_pPostProcessList);
    m_pPostProcessSection->Collapse(false);
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& type : std::as_const(m_lstCategories)) {
        QList<QListWidgetItem*> items = m_mapCategoryItems.value(type);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return a->text().compare(b->text(), Qt::CaseInsensitive) < 0;
        });
        QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                  : static_cast<QListWidget*>(m_pPostProcessList);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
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
    const int rows = m_pChoosenFilterList->count();
    for (int i = 0; i < rows; ++i)
        checked += m_pChoosenFilterList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    m_pChoosenFilterGroupBox->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(rows));
    const int counted = std::clamp(rows + 1, 1, m_iMaxListRows);
    m_pChoosenFilterList->setFixedHeight(static_cast<int>(static_cast<float>(counted) * 20.9f) + 2);
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    for (int i = 0; i < m_pPostProcessList->count(); ++i)
        m_pPostProcessList->item(i)->setHidden(false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins() {}
