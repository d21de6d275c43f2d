// The dock's side of its catalogue lists and chosen-operator group: building and
// placing them, binding their signals to the chain editor, and the few questions
// that need both (a chosen row's catalogue index, the titles after a chain edit,
// the layer icons of the chosen rows). The chosen list's connections are direct,
// so each chain edit runs inside the list's event handling.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/pplayerbox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    m_pLists = new HDRPPCatalogueLists(*m_pCatalogue, this, m_pContentLayout, mainWindow);
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    m_pFilterStack = new HDRPPFilterStack(this, mainWindow);
    m_pContentLayout->addWidget(m_pFilterStack);
    connect(m_pLists, &HDRPPCatalogueLists::addRequested, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pFilterStack, &HDRPPFilterStack::bulkCommandRequested, this, &HDRPostProcessingDockWidget::OnBulkCommand);
    // The chosen group's title was always renewed with the catalogue's.
    connect(m_pLists, &HDRPPCatalogueLists::filterApplied, m_pFilterStack, &HDRPPFilterStack::UpdateHeader);

    const auto direct = Qt::DirectConnection;
    _QListWidget* list = m_pFilterStack->List();
    connect(list, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
            direct);
    connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(list, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(list, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator, direct);
    connect(list, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator, direct);
    connect(list, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged, direct);
    connect(list, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator, direct);
    connect(list, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged, direct);
    QListWidget* lists[3] = {m_pLists->TonemappingList(), m_pLists->PostProcessList(), list};
    for (QListWidget* l : lists)
        connect(l, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    connect(m_pFilterStack->PanoramaCheckBox(), &QCheckBox::clicked, this,
            &HDRPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pFilterStack->RadiusDisplayButton(), &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::radiusDisplayClicked);

    m_pContentLayout->addSpacing(-14);
    HDRPPParameterPages::Host host;
    host.currentRow = [this] { return ChosenFilterList()->currentRow(); };
    host.pageOfRow = [this](int row) { return FindOperatorListItemIdxByRow(unsigned(row)); };
    host.entryAt = [this](int row) { return EntryAt(row); };
    host.rowChecked = [this](int row) { return ChosenFilterList()->item(row)->checkState() == Qt::Checked; };
    host.rowCaption = [this](int row) {
        const SOperator* entry = EntryAt(row);
        return entry ? entry->sName : ChosenFilterList()->item(row)->text();
    };
    host.Confirm = [this](const char* title, const QString& text) { return Confirm(title, text); };
    m_pPages = new HDRPPParameterPages(this, std::move(host));
    m_pContentLayout->addWidget(m_pPages->Stack());
    // A value taken into the chain entry asks for its recompute directly.
    connect(m_pPages, &HDRPPParameterPages::parameterEdited, this,
            [this](bool changed, bool recompute, bool layerChanged) {
                if (layerChanged)
                    updateAllLayerIcons();
                if (changed)
                    m_pCurrentPostProcessing->m_bUpdateNeeded = true;
                if (recompute)
                    UpdatePostProcessing(false, false);
            });
    connect(m_pPages, &HDRPPParameterPages::blendModeBrowserRequested, this,
            &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
}

HDRCollapsible* HDRPostProcessingDockWidget::TonemappingSection() const { return m_pLists->TonemappingSection(); }
HDRCollapsible* HDRPostProcessingDockWidget::PostProcessSection() const { return m_pLists->PostProcessSection(); }
QGroupBox* HDRPostProcessingDockWidget::ChosenFilterGroup() const { return m_pFilterStack; }
_QListWidget* HDRPostProcessingDockWidget::ChosenFilterList() const { return m_pFilterStack->List(); }

void HDRPostProcessingDockWidget::updateListHeader()
{
    m_pLists->UpdateHeaders();
    m_pFilterStack->UpdateHeader();
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    const QListWidgetItem* item = ChosenFilterList()->item(int(row));
    return item ? m_pLists->IndexOf(item) : -1;
}

void HDRPostProcessingDockWidget::OnBulkCommand(int which)
{
    // Without a bound preset there is no chain behind the rows.
    if (!m_pCurrentPostProcessing)
        return;
    m_pFilterStack->ApplyBulkCommand(which);
    RebuildOperatorActive();
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    for (int i = 0; i < ChosenFilterList()->count() && i < chain.size(); ++i)
        chain[i].bActive = m_abOperatorActive[i];
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (m_pCurrentPostProcessing)
        HDRPPLayerBox::updateAllLayerIcons(ChosenFilterList(), *m_pCurrentPostProcessing, *m_pCatalogue);
}
