// HDRRetouchArea: the retouch area "Kratzer/Sensorverunreinigungen". Its open
// button asks for the retouch window (the dock runs it, see
// hdrpostprocessingdockwidget_retouch.cpp); its toggle switches the corrections on
// or off in the engine and asks for a recomputation. The area is built hidden.
#pragma once

#include "postprocessing/toolarea.h"

class QPushButton;

// What the retouch area shows: whether the corrections are on.
struct SRetouchValues {
    bool active = true;
};

class HDRRetouchArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRRetouchArea(QWidget* parent);

    SRetouchValues Values() const;
    // Copies the toggle into the engine's stencil copy flag.
    void SetStencilActiveModefromButton();

    QPushButton* StencilOpenButton = nullptr;   // "Korrekturfenster Öffnen"
    QPushButton* StencilActiveButton = nullptr; // the corrections on or off

signals:
    void openRequested();

public slots:
    void stencilActiveButtonClicked();
};
