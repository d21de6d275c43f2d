// The mask panel's actions on the selected mask (activation, intensity, the
// whole-mask commands and the removal behind its safety question) and the
// refresh of its common controls from the selected mask's record.
#include "app/options.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_maskparam.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_Slider.h"

#include <iostream>
#include <optional>

using D = CSePa_MaskDescription;

// The selected record must exist before this is called, because the pointer is dereferenced
// without a test. Callers write through the returned reference, so an assignment changes the
// mask's own record and not a copy.
SSePa_MaskParam& CSePa_MaskControls::SelectedParam() { return *pMasks->GetSelectedMaskParam(); }

void CSePa_MaskControls::Recompute()
{
    // The result is calculated before the signal goes out, so a directly connected listener
    // already finds the new image when it runs inside the emit.
    pPainter->CalcResult(SSePa_Brush());
    emit SigUpdate(SePa::eUPDATE_IMAGE);
}

// The member pointer names the record field to fill, so one body serves the slider slots of every
// page. OnIntensity, for example, passes fIntensityRel with its own slider.
void CSePa_MaskControls::StoreSlider(float SSePa_MaskParam::*field, const GUI::CSlider* slider)
{
    SelectedParam().*field = slider->GetValueFloat();
    Recompute();
}

bool CSePa_MaskControls::SafetyPrompts() const
{
    const COptions* options = COptions::getInstancePtr();
    const std::optional<SProgramSettings> settings = options ? options->ProgramSettings() : std::nullopt;
    // Without an options object, or when it holds no settings, the answer is true, so a removal
    // asks first unless the setting explicitly turns the question off.
    return settings ? settings->safetyPrompts : true;
}

void CSePa_MaskControls::OnActivate()
{
    // The button's state is copied instead of flipping the record, so the two agree even if they
    // differed before.
    SelectedParam().bActive = pActivateButton->isChecked();
    Recompute();
}

void CSePa_MaskControls::OnIntensity() { StoreSlider(&SSePa_MaskParam::fIntensityRel, pIntensitySlider); }

void CSePa_MaskControls::OnUndo()
{
    // The picture is recalculated only when a mask really came back. Otherwise the controls alone
    // are refreshed.
    if (pMasks->CopyUndoToSelectedMask())
        Recompute();
    else
        emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::OnInvert()
{
    // The undo copy has to be taken before the mask changes. Taken afterwards it would hold the
    // inverted mask, and undo would restore nothing.
    pMasks->CopySelectedMaskToUndo();
    pMasks->InvertSelectedMask();
    Recompute();
}

void CSePa_MaskControls::OnClear()
{
    pMasks->CopySelectedMaskToUndo();
    pMasks->ClearSelectedMask();
    Recompute();
}

void CSePa_MaskControls::OnCopy()
{
    pMasks->CopySelectedMaskToClipboard();
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::OnPaste()
{
    pMasks->CopySelectedMaskToUndo();
    if (pMasks->CopyClipboardToSelectedMask())
        Recompute();
    else
        emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::OnSave()
{
    pMasks->SaveSelectedMask();
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::OnLoad()
{
    pMasks->CopySelectedMaskToUndo();
    if (pMasks->LoadToSelectedMask())
        Recompute();
    else
        emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::OnRemove()
{
    std::cout << "CSePa_MaskControls::OnRemove()" << std::endl;
    CSePa_MaskContainer* masks = pMasks;
    // This test must stay ahead of SelectedParam, which needs a selected mask.
    if (!masks->IsMaskSelected())
        return;
    if (SafetyPrompts()) {
        // A declined question leaves before the first change, so mask, record, picture and undo
        // copy all stay as they were.
        if (!m_Ask(tr("Maske Löschen"), tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")))
            return;
    } else {
        std::cout << "CSePa_MaskControls::OnRemove() -> Security query suppressed." << std::endl;
    }
    RemoveImage();
    // Unlike OnClear, which takes an undo copy first, removal drops the existing one, because the
    // record and a composite picture go as well and undo would bring back only the mask.
    masks->ClearUndo();
    SelectedParam().Reset();
    masks->ClearSelectedMask();
    Recompute();
}

void CSePa_MaskControls::Update()
{
    CSePa_ControlBase::Update();  // locked while the texture selector covers the image
    const int t = pTypeControlStack->CurrentIndex();
    if (IsTypeIdxValid(t)) {
        for (int i = 0; i < pSubTypeSelector->count(); ++i) {
            // The unsigned item data selects the slot constructor, so each entry holds a slot
            // number: 2 on the composite page means the third composite subtype. A slot that is
            // not enabled gives an invalid description, and its entry keeps its icon.
            const D desc(s_pType[t], pSubTypeSelector->itemData(i, Qt::UserRole).toUInt());
            if (!desc.IsValid())
                continue;
            const SSePa_MaskParam* param = pMasks->GetParam(desc);
            pSubTypeSelector->setItemIcon(i, param->bActive ? iconActive : iconInactive);
        }
    }
    UpdateControls();
}

void CSePa_MaskControls::UpdateControls()
{
    const SSePa_MaskParam param = SelectedParam();
    CSePa_MaskContainer* masks = pMasks;
    const bool active = param.bActive;

    pActivateButton->SetChecked(active, true);
    pActivateButton->setIcon(
        QIcon::fromTheme(active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive"), QIcon()));
    pActivateButton->setEnabled(true);
    pIntensitySlider->SetValueFloat(param.fIntensityRel, true);
    pIntensitySlider->SetEnabled(active);
    pTypeControlStack->ShowCurrentIndex(active);
    pRemoveButton->setEnabled(active);

    const TSePa_MaskBuffer* mask = masks->AccessSelectedMask();
    // The null test comes before IsOccupied. Copy, clear and save need an active mask with
    // content, while paste and load stay available for an inactive one.
    const bool hasMask = active && mask && mask->IsOccupied();
    pCopyButton->setEnabled(hasMask);
    pClearButton->setEnabled(hasMask);
    pSaveButton->setEnabled(hasMask);
    pPasteButton->setEnabled(masks->IsClipboardAvailable());
    pUndoButton->setEnabled(active && masks->IsUndoAvailable());
    pInvertButton->setEnabled(active);
    pLoadButton->setEnabled(true);

    // The page index is checked before it reads the type table. An invalid index and the standard
    // type both end in the default case, as neither has page controls to refresh.
    switch (IsTypeIdxValid(pTypeControlStack->CurrentIndex()) ? s_pType[pTypeControlStack->CurrentIndex()]
                                                                : D::eTYPE_INVALID) {
    case D::eTYPE_COMPOSITE: UpdateCompositeControls(param); break;
    case D::eTYPE_TEXTURE: UpdateTextureControls(param); break;
    default: break;
    }
}
