// The selective painter's page panel: the button that closes the dialog and
// keeps the masks. Locked while the texture selector is open.
#pragma once

#include "tools/selectivepainter/sepa_controlbase.h"
#include "widgets/GUI_Controls.h"

class CSePa_PageControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT

public:
    CSePa_PageControls(const ISePa_DialogState* state, QWidget* parent);
};
