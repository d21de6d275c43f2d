// The dock's side of its catalogue lists, chosen-operator group and chain editor:
// building and placing them, and the forwards through which other code binds a
// preset and asks for a recomputation.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/ppchaineditor.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Has to run before InitializeFilterStack, which reads both lists from m_pLists. The catalogue
// must already exist, as it is dereferenced here.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    m_pLists = new HDRPPCatalogueLists(*m_pCatalogue, this, m_pContentLayout, mainWindow);
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    m_pFilterStack = new HDRPPFilterStack(this, mainWindow);
    m_pContentLayout->addWidget(m_pFilterStack);
    // The chosen group's title was always renewed with the catalogue's.
    connect(m_pLists, &HDRPPCatalogueLists::filterApplied, m_pFilterStack, &HDRPPFilterStack::UpdateHeader);
    // Hovering over an entry in any of the three lists ends in the same slot.
    QListWidget* lists[3] = {m_pLists->TonemappingList(), m_pLists->PostProcessList(), m_pFilterStack->List()};
    for (QListWidget* l : lists)
        connect(l, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);

    // The chain editor gets the mode query and the resize as callbacks. m_pModes is read only when
    // the callback runs, so it has to be set by the first call, not yet at this point.
    m_pChain = new HDRPPChainEditor({this, m_pCatalogue.get(), m_pLists, m_pFilterStack,
                                     [this] { return m_pModes->IsExpert(); }, [this] { Resize(); }});
    // Negative spacing pulls the page stack 14 pixels up towards the chosen-operator group.
    m_pContentLayout->addSpacing(-14);
    m_pContentLayout->addWidget(m_pChain->Pages()->Stack());
}

// These accessors dereference or return what the two Initialize methods create, so they are usable
// only after both have run.
HDRCollapsible* HDRPostProcessingDockWidget::TonemappingSection() const { return m_pLists->TonemappingSection(); }
HDRCollapsible* HDRPostProcessingDockWidget::PostProcessSection() const { return m_pLists->PostProcessSection(); }
// The filter stack is itself the group box, so no separate group is kept.
QGroupBox* HDRPostProcessingDockWidget::ChosenFilterGroup() const { return m_pFilterStack; }
_QListWidget* HDRPostProcessingDockWidget::ChosenFilterList() const { return m_pFilterStack->List(); }

// Null unbinds: the title falls back to the bare mode name, and the chain editor receives the null
// as well. With a preset named "Sunset" the untranslated title reads "Expertenmodus: Sunset".
void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset)
{
    m_sTitle = preset ? tr("Expertenmodus") + ": " + preset->GetDisplayName() : tr("Expertenmodus");
    SetHighlighted(false);
    m_pChain->SetCurrentPostProcessing(preset);
}

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool updateNeeded, bool keepPresetTile)
{
    m_pChain->UpdatePostProcessing(updateNeeded, keepPresetTile);
}

// The dock keeps no pointer of its own here; the chain editor's answer is the one that counts.
CPostProcessing* HDRPostProcessingDockWidget::CurrentPostProcessing() const { return m_pChain->CurrentPostProcessing(); }
HDRPPParameterPages* HDRPostProcessingDockWidget::Pages() const { return m_pChain->Pages(); }
