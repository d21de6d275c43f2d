// HDRGreyConversionArea: the grey conversion "Grauwandlung", a black-and-white
// conversion seen through a colour filter of some hue and intensity. Eight filter
// buttons set both at once, two sliders adjust them; every change of the user is
// reported once with the two values, which the dock hands to every preset of the
// library and the bound preset. The area is built hidden; projects store its values.
#pragma once

#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;

// What the grey conversion shows: the filter's hue (0.5 neutral) and intensity as fractions.
struct SGreyConversionValues {
    float hue = 0.5f;
    float intensity = 0.0f;
};

class HDRGreyConversionArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRGreyConversionArea(QWidget* parent);

    SGreyConversionValues Values() const;
    // Sets both sliders without signals and the reset button to match.
    void SetValues(const SGreyConversionValues& values);
    // The reset button is enabled while hue and intensity are not neutral.
    void SetGreyScaleResetEnabled();

    HDRSlider* GreyScaleColorSlider = nullptr;      // "Farbton", 0..360°, neutral at 180°
    HDRSlider* GreyScaleSaturationSlider = nullptr; // "Intensität"
    QPushButton* GreyScaleResetButton = nullptr;
    // The filter buttons white, red, orange, yellow, green, cyan, blue, violet.
    QPushButton* GreyScaleFilterButton[8] = {};

signals:
    void greyScaleChanged(const SGreyConversionValues& values);

private slots:
    void farbfilterButtonClicked();
    void GreyScaleChanged();
};
