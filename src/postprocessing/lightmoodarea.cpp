// The light mood's buttons and slider, mirrored into the engine's settings.
#include "postprocessing/lightmoodarea.h"

#include "engine/MP_calc.h"
#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Pushes the state of three mood buttons and one slider into the engine through the MP_UI calls
// and asks for a recomputation when the user changes them. The engine holds the mode, so buttons
// are either read into it or set from it, while the edge protection is read from the slider. The
// constructor fills the engine from the widgets' starting state, and Reset() does the same for the
// defaults.
HDRLightMoodArea::HDRLightMoodArea(QWidget* parent)
    : HDRToolArea(Tr("Lichtwirkung"), Tr("tooltip Lichtwirkung im Tonemapping"), parent)
{
    auto* row = new QHBoxLayout();
    Layout()->addLayout(row);
    const char* const moods[3] = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tageslicht"),
                                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Dämmerung"),
                                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Nacht")};
    const char* const tips[3] = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht"),
                                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung"),
                                 QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(Tr(moods[i]), this);
        button->setToolTip(Tip(tips[i]));
        button->setFixedHeight(20);
        button->setCheckable(true);
        button->setChecked(i == 0);
        row->addWidget(button);
        // clicked comes from user clicks and not from setChecked(), so code that sets the buttons
        // does not re-enter the slot.
        connect(button, &QPushButton::clicked, this, &HDRLightMoodArea::tonemappingMultipleButtonClicked);
        TonemappingMultipleButton[i] = button;
    }
    TonemappingEdgeProtectSlider = AddPercentSlider(this, Tr("Detailschutz"), Tr("-"), Tr("+"),
                                                    QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"),
                                                    Tr("tooltip TM Detailschutz Slider"), 0.0f);
    connect(TonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRLightMoodArea::tonemappingEdgeProtectSliderClicked);
    // Button 0 is the checked one here, so building the area puts the engine into mode 0.
    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(TonemappingEdgeProtectSlider->GetValueF());
    TonemappingEdgeProtectSlider->hide();
    hide();
}

SLightMoodValues HDRLightMoodArea::Values() const
{
    return {MP_UI_GetTonemappingMultipleMode(), TonemappingEdgeProtectSlider->GetValueF()};
}

void HDRLightMoodArea::tonemappingMultipleButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    const int before = MP_UI_GetTonemappingMultipleMode();
    // A click on the button that is already checked has just unchecked it; this loop checks it
    // again, so one button stays down. The mode then equals the earlier one and no recomputation
    // is requested.
    for (QPushButton* button : TonemappingMultipleButton)
        button->setChecked(button == clicked);
    setTonemappingMultipleModeByButtonState();
    if (MP_UI_GetTonemappingMultipleMode() != before)
        emit recomputeRequested(true);
}

// The last checked button in the order daylight, dusk, night decides.
void HDRLightMoodArea::setTonemappingMultipleModeByButtonState()
{
    for (int i = 0; i < 3; ++i) {
        if (TonemappingMultipleButton[i]->isChecked())
            MP_UI_SetTonemappingMultipleMode(i);
    }
}

void HDRLightMoodArea::setTonemappingMultipleButtonStateByMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    // Modes outside 0 to 2 fall back to the first button: mode 2 checks button 2, mode 5 checks
    // button 0.
    const int checked = (mode == 1 || mode == 2) ? mode : 0;
    for (int i = 0; i < 3; ++i)
        TonemappingMultipleButton[i]->setChecked(i == checked);
}

void HDRLightMoodArea::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(TonemappingEdgeProtectSlider->GetValueF());
    emit recomputeRequested(false);
}

void HDRLightMoodArea::Reset()
{
    // The mode must be set before the buttons are refreshed from it, and the slider centred before
    // its value is read for the engine.
    MP_UI_SetTonemappingMultipleMode(0);
    TonemappingEdgeProtectSlider->SetToCenterValue();
    setTonemappingMultipleButtonStateByMode();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(TonemappingEdgeProtectSlider->GetValueF());
}
