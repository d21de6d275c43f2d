// HDRColorTonesArea: the colour tones "Farbtonungen", a toning of the image in a
// tone colour picked on a hue circle and its complement half a turn away. Eight
// ready-made tones set the hue, saturation and opacity sliders at once; every
// change of the user asks for a recomputation with the thumbnails. The area keeps
// its state only in its controls and is built hidden.
#pragma once

#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;

// What the colour tones show: the checked tone 1..8 (0 for none) and the sliders as fractions.
struct SColorTonesValues {
    int mode = 0;
    float angle = 0.0f;
    float saturation = 0.0f;
    float intensity = 0.0f;
};

class HDRColorTonesArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRColorTonesArea(QWidget* parent);

    SColorTonesValues Values() const;
    int GetColorTonesMode() const;
    float GetColorTonesAngle() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesIntensity() const;
    // The tone colour at the hue and its complement half a turn away; null outputs are skipped.
    void GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const;
    // The colour raised to the power p + 0.01 and scaled to length 1.
    static void SaturateColorTones(float r, float g, float b, float p, float* outR, float* outG, float* outB);
    // Shows the sliders and the reset while a tone is chosen, and colours the saturation groove.
    void UpdateColorTonesArea();

    QPushButton* ColorTonesResetButton = nullptr;
    QPushButton* ColorTonesButton[8] = {};
    HDRSlider* ColorTonesOpacitySlider = nullptr;    // "Deckkraft"
    HDRSlider* ColorTonesSaturationSlider = nullptr; // "Sättigung"
    HDRSlider* ColorTonesAngleSlider = nullptr;      // "Farbton", 0..360°

private slots:
    void colortonesButtonClicked();
    void ColorTonesChanged();

private:
    void SetColorTonesSaturationSliderStylesheet();
};
