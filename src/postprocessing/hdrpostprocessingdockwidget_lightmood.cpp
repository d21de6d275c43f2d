// The light mood "Lichtwirkung": three exclusive buttons choose how often every
// tone-mapping operator of a preset runs again (daylight none, dusk once, night
// twice), and the "Detailschutz" slider sets the tone mapping's edge protection.
// Both are engine settings; the area itself stays hidden and only mirrors them.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    QGroupBox* group = NewToolAreaGroup(tr("Lichtwirkung"), tr("tooltip Lichtwirkung im Tonemapping"));
    auto* row = new QHBoxLayout();
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    const char* const moods[3] = {QT_TR_NOOP("Tageslicht"), QT_TR_NOOP("Dämmerung"), QT_TR_NOOP("Nacht")};
    const char* const tips[3] = {QT_TR_NOOP("tooltip Lichtwirkung Tageslicht"),
                                 QT_TR_NOOP("tooltip Lichtwirkung Dämmerung"), QT_TR_NOOP("tooltip Lichtwirkung Nacht")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(tr(moods[i]), group);
        button->setToolTip(OperatorCatalogue::ToolTip(tr(tips[i])));
        button->setFixedHeight(20);
        button->setCheckable(true);
        button->setChecked(i == 0);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        TonemappingMultipleButton[i] = button;
    }
    TonemappingEdgeProtectSlider = AddPercentSlider(group, tr("Detailschutz"), tr("-"), tr("+"),
                                                    QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"),
                                                    tr("tooltip TM Detailschutz Slider"), 0.0f);
    connect(TonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(TonemappingEdgeProtectSlider->GetValueF());
    TonemappingEdgeProtectSlider->hide();
    group->hide();
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    const int before = MP_UI_GetTonemappingMultipleMode();
    for (QPushButton* button : TonemappingMultipleButton)
        button->setChecked(button == clicked);
    setTonemappingMultipleModeByButtonState();
    if (MP_UI_GetTonemappingMultipleMode() != before)
        RefreshWithPreviews();
}

// The last checked button in the order daylight, dusk, night decides; none checked keeps the mode.
void HDRPostProcessingDockWidget::setTonemappingMultipleModeByButtonState()
{
    for (int i = 0; i < 3; ++i) {
        if (TonemappingMultipleButton[i]->isChecked())
            MP_UI_SetTonemappingMultipleMode(i);
    }
}

void HDRPostProcessingDockWidget::setTonemappingMultipleButtonStateByMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    const int checked = (mode == 1 || mode == 2) ? mode : 0;
    for (int i = 0; i < 3; ++i)
        TonemappingMultipleButton[i]->setChecked(i == checked);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(TonemappingEdgeProtectSlider->GetValueF());
    UpdatePostProcessing(true, true);
}
