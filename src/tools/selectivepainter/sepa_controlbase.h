// The base of the selective painter's side panels: the owning dialog, and a
// lock while the texture selector covers the image area.
#pragma once

#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"

template <typename T>
class CSePa_ControlBase : public T {
public:
    CSelectivePainter* pOwner;

    explicit CSePa_ControlBase(CSelectivePainter* owner) : T(owner), pOwner(owner) {}

    // Enabled exactly while the central panel shows the image area; a dialog
    // without its central panel yet leaves the panel enabled.
    void Update()
    {
        const CSePa_CentralControls* central = pOwner ? pOwner->pCentralControls : nullptr;
        this->setEnabled(!central || central->IsImageActive());
    }
};
