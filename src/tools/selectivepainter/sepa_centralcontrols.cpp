// The central panel: the stack of the image area and the selector area, and
// the Escape shortcut that returns from the selector.
#include "tools/selectivepainter/sepa_centralcontrols.h"

#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_image.h"
#include "tools/selectivepainter/sepa_selector.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

// Builds a stack with one page per area and wires both ways back from the selector, its close
// signal and the Escape shortcut, to OnCloseSelector. Every switch of area goes through ShowArea,
// which keeps the shortcut's enabled state and the visible page in step. Opening and closing the
// selector end with SigUpdate, so the receiver can refresh whatever depends on IsImageActive.
// Init, Exit, Update and the zoom shortcuts pass straight to the image view.
CSePa_CentralControls::CSePa_CentralControls(const ISePa_DialogState* state, CSePa_Painter* painter,
                                             CSePa_MaskContainer* masks, QWidget* parent)
    : GUI::CSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    pStackedAreas = new QStackedWidget(this);
    layout->addWidget(pStackedAreas);
    // The image page goes in first, so that each insert index matches its EArea value; ShowArea
    // and IsImageActive rely on that match.
    CreateImageArea(state, painter, masks);
    CreateSelectorArea();
    pShortcutCloseSelector = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    pShortcutCloseSelector->setContext(Qt::WindowShortcut);
    // Disabled until ShowArea turns it on, so Escape keeps its usual meaning in the window while
    // the image is shown.
    pShortcutCloseSelector->setEnabled(false);
    connect(pShortcutCloseSelector, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseSelector);
}

void CSePa_CentralControls::CreateImageArea(const ISePa_DialogState* state, CSePa_Painter* painter,
                                            CSePa_MaskContainer* masks)
{
    pImageArea = new QWidget(pStackedAreas);
    pImageArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(pImageArea);
    layout->setContentsMargins(0, 0, 0, 0);
    pImage = new CSePa_Image(state, painter, masks, pImageArea);
    layout->addWidget(pImage);
    pStackedAreas->insertWidget(eAREA_IMAGE, pImageArea);
}

void CSePa_CentralControls::CreateSelectorArea()
{
    pSelector = new CSePa_Selector(pStackedAreas);
    pStackedAreas->insertWidget(eAREA_SELECTOR, pSelector);
    connect(pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseSelector);
}

void CSePa_CentralControls::ShowArea(EArea area)
{
    pShortcutCloseSelector->setEnabled(area == eAREA_SELECTOR);
    pStackedAreas->setCurrentIndex(area);
}

bool CSePa_CentralControls::IsImageActive() const { return pStackedAreas->currentIndex() == eAREA_IMAGE; }

void CSePa_CentralControls::Init()
{
    ShowArea(eAREA_IMAGE);
    pImage->Init();
}

void CSePa_CentralControls::Exit() { pImage->Exit(); }

void CSePa_CentralControls::Update(quint32 flags) { pImage->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper)
        pImage->CreateShortcuts(helper);
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    ShowArea(eAREA_SELECTOR);
    pSelector->Init(iSelectedTextureIdx);
    // The page has already changed here, so slots connected directly to either signal find
    // IsImageActive false.
    emit SigStopPainting();
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_CentralControls::OnCloseSelector()
{
    ShowArea(eAREA_IMAGE);
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}
