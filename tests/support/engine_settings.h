// The engine settings a window writes while it lives (luminance weights from its
// options, the calculation mode, the view's colours) are process-wide and outlive
// the window; so do the project compression and threading a test may set. A test that
// builds windows keeps them in a guard, so the next test in the same process starts
// from the settings this one found.
#pragma once

#include "engine/MP_calc.h"

namespace testsupport {

class EngineSettingsGuard {
public:
    EngineSettingsGuard()
    {
        MP_UI_GetLuminanzConvRGB(&lum_[0], &lum_[1], &lum_[2]);
        calcMode_ = MP_UI_GetCalcMode();
        background_ = MP_UI_GetBackgroundColor();
        line_ = MP_UI_GetLineColor(1);
        border_ = MP_UI_GetBorderColor();
        highlight_ = MP_UI_GetHighlightColor();
        fill_ = MP_UI_GetFillColor();
        highlightOpacity_ = MP_UI_GetHighlightOpacity();
        integralMultiplier_ = MP_UI_GetIntegralHDRMultiplier();
        compression_ = MP_UI_GetBufferCompressionMode();
        threading_ = MP_UI_GetUseMultithreadingMode();
    }
    ~EngineSettingsGuard()
    {
        RestoreLuminanceWeights();
        MP_UI_SetCalcMode(calcMode_);
        MP_UI_SetBackgroundColor(background_);
        MP_UI_SetLineColor(line_);
        MP_UI_SetBorderColor(border_);
        MP_UI_SetHighlightColor(highlight_);
        MP_UI_SetFillColor(fill_);
        MP_UI_SetHighlightOpacity(highlightOpacity_);
        MP_UI_SetIntegralHDRMultiplier(integralMultiplier_);
        MP_UI_SetBufferCompressionMode(compression_);
        MP_UI_SetUseMultithreadingMode(threading_);
    }
    EngineSettingsGuard(const EngineSettingsGuard&) = delete;
    EngineSettingsGuard& operator=(const EngineSettingsGuard&) = delete;

private:
    // The setter normalises its weights, which may move them by a last bit: the
    // engine's named weights are set by their type so they come back exactly.
    void RestoreLuminanceWeights() const
    {
        float now[3];
        MP_UI_GetLuminanzConvRGB(&now[0], &now[1], &now[2]);
        if (now[0] == lum_[0] && now[1] == lum_[1] && now[2] == lum_[2])
            return;
        for (int type = 1; type <= 3; ++type) {
            float named[3];
            MP_UI_GetLuminanzConvFromType(type, &named[0], &named[1], &named[2]);
            if (named[0] == lum_[0] && named[1] == lum_[1] && named[2] == lum_[2]) {
                MP_UI_SetLuminanzConv(type);
                return;
            }
        }
        MP_UI_SetLuminanzConvRGB(lum_[0], lum_[1], lum_[2]);
    }

    float lum_[3] = {};
    int calcMode_ = 0, compression_ = 1, threading_ = 1;
    int background_ = 0, line_ = 0, border_ = 0, highlight_ = 0, fill_ = 0;
    float highlightOpacity_ = 0.0f, integralMultiplier_ = 1.0f;
};

} // namespace testsupport
