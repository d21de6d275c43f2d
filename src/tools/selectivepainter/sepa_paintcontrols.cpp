// The paint parameters' holder on the dialog.
#include "tools/selectivepainter/sepa_paintcontrols.h"

#include "tools/selectivepainter/selectivepainter.h"

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* owner) : GUI::CSectionFrame(owner), pOwner(owner) {}
