// The base of the selective painter's side panels: the dialog's state they
// read, and a lock while the texture selector covers the image area.
#pragma once

#include "tools/selectivepainter/sepa_dialogstate.h"

class QWidget;

template <typename T>
class CSePa_ControlBase : public T {
public:
    const ISePa_DialogState* pState;

    CSePa_ControlBase(const ISePa_DialogState* state, QWidget* parent) : T(parent), pState(state) {}

    // Enabled exactly while the image area is shown; without a state the panel stays enabled.
    void Update() { this->setEnabled(!pState || pState->IsImageActive()); }
};
