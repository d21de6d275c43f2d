// The record of the retouch window's own values beside its corrections: the
// display switches, the variation strength, the template of a new stencil, and
// whether the mouse is inside the window. It lives from one opening to the next.
#pragma once

#include "tools/retouch/stencil.h"
#include "tools/retouch/stencilimages.h"

struct SStencilPainterState {
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

    float fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool bNewStencil = false;
    bool bVariation = false;
    bool bStencilsActive = true;
    bool bShowSources = false;
    bool bMouseInside = false;
    SStencilData NewStencilData;

    // How the retouched display image is made from these values.
    CStencilImages::SLook Look() const { return {bStencilsActive, bVariation, fVariationIntensity}; }
};
