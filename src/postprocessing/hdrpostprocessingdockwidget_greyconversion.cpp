// The grey conversion "Grauwandlung": a black-and-white conversion seen through a
// colour filter of some hue and intensity. Eight filter buttons set both at once,
// two sliders adjust them; every change goes into every preset of the library and
// the bound preset, so all presets carry the same grey conversion. The area is
// built hidden; projects store its two values.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

namespace {

// One row per filter button. The row index ties a button to its values: GreyScaleFilterButton[i]
// is built from row i, and a click looks up the same row again, so reordering the rows reorders
// the buttons with them.
struct SFilter {
    // Only marked for translation here, because the table is set up before any translator can be
    // installed; AreaToolTip gets the untranslated key.
    const char* toolTip;
    const char* icon;
    // Position on the colour circle as a fraction of a full turn: 0 is red, 1/3 green, 2/3 blue.
    // Orange at 1/12 is therefore 30 degrees. The gradient stops of the hue slider follow the same
    // scale.
    float hue;
    // This alone separates white from cyan: both have hue 0.5, but white has intensity 0.
    float intensity;
};

// White is neutral; the reset button acts like it.
const SFilter kFilters[8] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), "Farbfilter_weiss", 0.5f, 0.0f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), "Farbfilter_rot", 0.0f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"), "Farbfilter_orange", 1.0f / 12.0f,
     0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), "Farbfilter_gelb", 1.0f / 6.0f,
     0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), "Farbfilter_grun", 1.0f / 3.0f,
     0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), "Farbfilter_cyan", 0.5f, 0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), "Farbfilter_blau", 2.0f / 3.0f,
     0.333f},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"), "Farbfilter_violett",
     5.0f / 6.0f, 0.333f},
};

} // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    auto* group = new QGroupBox(tr("Grauwandlung"), this);
    group->setMaximumWidth(285);
    m_pContentLayout->addWidget(group);
    m_vecToolAreaGroups.append(group);
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    GreyScaleResetButton = AddIconButton(row, AreaToolTip("Tooltip Farbfilter Reset"), "FarbfilterToDefault", 18, 18);
    GreyScaleResetButton->setCheckable(false);
    // Nothing to reset yet: the sliders below start at the neutral pair, hue 0.5 and intensity 0.
    GreyScaleResetButton->setEnabled(false);
    connect(GreyScaleResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    for (int i = 0; i < 8; ++i) {
        GreyScaleFilterButton[i] = AddIconButton(row, AreaToolTip(kFilters[i].toolTip), kFilters[i].icon, 18, 18);
        connect(GreyScaleFilterButton[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    }

    GreyScaleColorSlider = new HDRSlider(
        this, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    GreyScaleColorSlider->setToolTip(AreaToolTip("tooltip Greyscale Farbton Slider"));
    // The start values are set before valueUpdated is connected, so building the area can't run
    // GreyScaleChanged and overwrite the grey values of the presets.
    GreyScaleColorSlider->SetValueF(0.5f);
    GreyScaleSaturationSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                                              0, 300, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
                                              false);
    GreyScaleSaturationSlider->setToolTip(AreaToolTip("tooltip Greyscale Intensity Slider"));
    GreyScaleSaturationSlider->SetCenterValueF(0.0f);
    GreyScaleSaturationSlider->SetToCenterValue();
    for (HDRSlider* slider : {GreyScaleColorSlider, GreyScaleSaturationSlider}) {
        // Typed values settle for 400 ms before they count: every one recomputes the image.
        slider->InnerSlider()->m_dInputDelay = 400.0;
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::GreyScaleChanged);
        layout->addWidget(slider);
    }
    // The mode table in SetupDockWidgetByMode has false in both columns for this title, so
    // switching modes doesn't reveal the group either.
    group->hide();
}

// Neutral needs both values within 0.001 of hue 0.5 and intensity 0, a tolerance that absorbs
// float rounding. The cyan filter (0.5, 0.333) enables the button, and so does a moved hue while
// the intensity is still 0.
void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    const bool neutral = std::fabs(GreyScaleColorSlider->GetValueF() - 0.5f) < 0.001f &&
                         std::fabs(GreyScaleSaturationSlider->GetValueF()) < 0.001f;
    GreyScaleResetButton->setEnabled(!neutral);
}

// Finds the pressed button through sender(), so it works only as a slot; called directly it finds
// no match and returns without a change.
void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    const QObject* from = sender();
    // Reset takes row 0, the white filter, and the search below is then skipped.
    int filter = from == GreyScaleResetButton ? 0 : -1;
    // The loop stops at the first match because filter is then no longer negative. For the green
    // button, i = 0 to 3 leave -1, i = 4 stores 4 and the condition ends the search.
    for (int i = 0; i < 8 && filter < 0; ++i)
        filter = from == GreyScaleFilterButton[i] ? i : -1;
    if (filter < 0)
        return;
    GreyScaleColorSlider->SetValueF(kFilters[filter].hue);
    GreyScaleSaturationSlider->SetValueF(kFilters[filter].intensity);
    // Runs after both sliders are set, so the values it reads back belong to the same filter.
    GreyScaleChanged();
}

// Reads the pair from the sliders, which makes them the single source for slider moves and button
// clicks alike.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float hue = GreyScaleColorSlider->GetValueF();
    const float intensity = GreyScaleSaturationSlider->GetValueF();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllGreyScale(hue, intensity);
    // Until a preset is bound there is none being edited to take the values.
    if (m_pCurrentPostProcessing) {
        // The bound preset is written separately, since the call above passes only the two values
        // and not this preset.
        m_pCurrentPostProcessing->SetGreyScaleColor(hue);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(intensity);
    }
    RefreshWithPreviews();
}

// Null pointers are skipped, so a caller may ask for only some of the eight values.
void HDRPostProcessingDockWidget::GetFarbSpektrumColorValues(float* v0, float* v1, float* v2, float* v3, float* v4,
                                                             float* v5, float* v6, float* v7)
{
    for (float* v : {v0, v1, v2, v3, v4, v5, v6, v7})
        if (v)
            *v = 0.5f;
}
