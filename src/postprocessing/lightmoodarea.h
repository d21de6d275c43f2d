// HDRLightMoodArea: the light mood "Lichtwirkung". Three exclusive buttons choose
// how often every tone-mapping operator of a preset runs again (daylight none, dusk
// once, night twice), and the "Detailschutz" slider sets the tone mapping's edge
// protection. Both are engine settings that the area mirrors; a change asks for a
// recomputation. The area is built hidden.
#pragma once

#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;

// What the light mood shows: the engine's mode (0 daylight, 1 dusk, 2 night) and the
// edge-protection slider as a fraction.
struct SLightMoodValues {
    int mode = 0;
    float edgeProtect = 0.0f;
};

class HDRLightMoodArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRLightMoodArea(QWidget* parent);

    SLightMoodValues Values() const;
    // Checks the button of the engine's mode (1 dusk, 2 night, any other daylight).
    void setTonemappingMultipleButtonStateByMode();
    // Sets the engine's mode from the checked button; none checked keeps the mode.
    void setTonemappingMultipleModeByButtonState();
    // Daylight and the slider's centre, in the engine too (a project being opened).
    void Reset();

    QPushButton* TonemappingMultipleButton[3] = {};    // daylight, dusk, night
    HDRSlider* TonemappingEdgeProtectSlider = nullptr; // "Detailschutz"

public slots:
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
};
