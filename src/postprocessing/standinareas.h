// HDRStandInAreas: stand-ins for the tool areas that have no content in this
// edition (HSL blend, emotion, weather, expert info, document, SCA, intensity,
// colour spectrum). Every member does nothing; the colour-spectrum values are all
// 0.5. Kept so the names exist in one place should the areas gain content.
#pragma once

#include <initializer_list>

class HDRStandInAreas {
public:
    static void InitializeHSLBlendArea() {}
    static void InitializeEmotionArea() {}
    static void InitializeWeatherArea() {}
    static void InitializeExpertInfoArea() {}
    static void RecalcExpertInfoArea() {}
    static void InitializeDocumentArea() {}
    static void InitializeSCAArea() {}
    static void PPIntensityChanged() {}
    static void infoAreaClearButtonClicked() {}

    // Colour spectrum.
    static void SetFarbSpektrumSliderVisibility() {}
    static void SetFarbSpektrumResetEnabled() {}
    static void FarbSpectrumResetSlider() {}
    static void farbspektrumSliderChanged() {}
    static void farbspectrumButtonClicked() {}
    static void farbspectrumResetButtonClicked() {}
    static void GetFarbSpektrumColorValues(float* v0, float* v1, float* v2, float* v3, float* v4, float* v5,
                                           float* v6, float* v7)
    {
        for (float* v : {v0, v1, v2, v3, v4, v5, v6, v7})
            if (v)
                *v = 0.5f;
    }
};
