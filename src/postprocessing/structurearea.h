// HDRStructureArea: the structure assistant "Struktur-Assistent". One of ten scene
// types divides the image into up to four structure classes, each with a strength
// slider, plus a common smoothing. The area remembers the four strengths per type;
// every change of the user is reported once as the area's values, which the dock
// hands to all presets of the library before the current preset is recomputed.
// The area is built hidden.
#pragma once

#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;

// What the structure assistant shows: the type 0..10 (0 none), the smoothing and
// the four class strengths as fractions, the detection display switch and each
// class's display colour 0xRRGGBB.
struct SStructureValues {
    int type = 0;
    float smooth = 0.25f;
    float strengths[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool show = false;
    int colours[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

class HDRStructureArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRStructureArea(QWidget* parent);

    SStructureValues Values() const;
    // The highest checked type button, 0 for none.
    int Type() const;
    // Shows a type's classes; a type outside 0..10 checks no button.
    void SetType(int type);
    // The five sliders, set without signals.
    void SetSliderValues(float smooth, float v1, float v2, float v3, float v4);
    // The remembered position of strength slider 0..3 for a type.
    float RecoverValue(int type, int slider) const { return m_fStructureValues[type][slider]; }

    // Type buttons 0..10, the show, to-zero and to-full buttons, the two separators,
    // the sliders and each class's display colour 0xRRGGBB.
    QPushButton* m_pStructureTypButtons[11] = {};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparator[2] = {};
    HDRSlider* StructureDetectionSmoothSlider = nullptr; // "Glättung"
    HDRSlider* StructureDetectionSlider[4] = {};
    int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

signals:
    // The user changed the area; with `previews` the thumbnails follow the change
    // (not while the detection is shown: they would show it too).
    void structureChanged(const SStructureValues& values, bool previews);

private slots:
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();

private:
    void StoreRecover(int type);
    void SetStrengths(float value);
    float m_fStructureValues[11][4];
};
