// The grey conversion's filters and sliders.
#include "postprocessing/greyconversionarea.h"

#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Shows the black-and-white conversion's colour filter as two sliders and keeps them, the reset
// button and the reported values in step. A click on the reset button or a filter button looks up
// a hue and intensity in the table and puts them into the sliders; moving a slider enters the same
// path one step later, at GreyScaleChanged. That method first updates the reset button and then
// emits both values. SetValues is the quiet way in: it blocks the sliders' signals and emits
// nothing. The sliders themselves are the only store of the two values.
struct SFilter {
    const char* toolTip;
    const char* icon;
    // A fraction of the colour circle starting at red: orange's 1/12 is 30°, green's 1/3 is 120°.
    // White and cyan share 0.5 and differ only in intensity.
    float hue;
    // unused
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

HDRGreyConversionArea::HDRGreyConversionArea(QWidget* parent)
    : HDRToolArea(Tr("Grauwandlung"), QString(), parent)
{
    QVBoxLayout* layout = Layout();
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    GreyScaleResetButton = AddIconButton(row, Tip("Tooltip Farbfilter Reset"), "FarbfilterToDefault", 18, 18);
    GreyScaleResetButton->setCheckable(false);
    // The sliders start at the neutral values, so there is nothing to reset yet.
    GreyScaleResetButton->setEnabled(false);
    // The reset button and the eight filter buttons share one slot, which tells them apart by
    // sender().
    connect(GreyScaleResetButton, &QPushButton::clicked, this, &HDRGreyConversionArea::farbfilterButtonClicked);
    for (int i = 0; i < 8; ++i) {
        GreyScaleFilterButton[i] = AddIconButton(row, Tip(kFilters[i].toolTip), kFilters[i].icon, 18, 18);
        connect(GreyScaleFilterButton[i], &QPushButton::clicked, this,
                &HDRGreyConversionArea::farbfilterButtonClicked);
    }

    GreyScaleColorSlider = new HDRSlider(
        this, Tr("Farbton"), Tr("-180°"), Tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    GreyScaleColorSlider->setToolTip(Tip("tooltip Greyscale Farbton Slider"));
    // Both start values are set before valueUpdated is connected below, so building the area
    // reports no change.
    GreyScaleColorSlider->SetValueF(0.5f);
    GreyScaleSaturationSlider = new HDRSlider(this, Tr("Intensität"), Tr("schwach"), Tr("stark"), QStringLiteral("%"),
                                              0, 300, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
                                              false);
    GreyScaleSaturationSlider->setToolTip(Tip("tooltip Greyscale Intensity Slider"));
    GreyScaleSaturationSlider->SetCenterValueF(0.0f);
    GreyScaleSaturationSlider->SetToCenterValue();
    for (HDRSlider* slider : {GreyScaleColorSlider, GreyScaleSaturationSlider}) {
        // Typed values settle for 400 ms before they count: every one recomputes the image.
        slider->InnerSlider()->m_dInputDelay = 400.0;
        connect(slider, &HDRSlider::valueUpdated, this, &HDRGreyConversionArea::GreyScaleChanged);
        layout->addWidget(slider);
    }
    hide();
}

SGreyConversionValues HDRGreyConversionArea::Values() const
{
    return {GreyScaleColorSlider->GetValueF(), GreyScaleSaturationSlider->GetValueF()};
}

void HDRGreyConversionArea::SetValues(const SGreyConversionValues& values)
{
    const QSignalBlocker hue(GreyScaleColorSlider), intensity(GreyScaleSaturationSlider);
    GreyScaleColorSlider->SetValueF(values.hue);
    GreyScaleSaturationSlider->SetValueF(values.intensity);
    // With the signals blocked GreyScaleChanged does not run, so the reset button has to be
    // updated here.
    SetGreyScaleResetEnabled();
}

void HDRGreyConversionArea::SetGreyScaleResetEnabled()
{
    // Both values must be neutral: a hue of 0.25 at intensity 0 still enables the reset button.
    // The tolerance absorbs float rounding yet stays below one unit of either slider, 1/360 (about
    // 0.0028) and 1/300 (about 0.0033).
    const bool neutral = std::fabs(GreyScaleColorSlider->GetValueF() - 0.5f) < 0.001f &&
                         std::fabs(GreyScaleSaturationSlider->GetValueF()) < 0.001f;
    GreyScaleResetButton->setEnabled(!neutral);
}

void HDRGreyConversionArea::farbfilterButtonClicked()
{
    const QObject* from = sender();
    // The reset button maps to entry 0, white. For a filter button the loop stops at the first
    // match; any other sender, or none, leaves -1 and changes nothing.
    int filter = from == GreyScaleResetButton ? 0 : -1;
    for (int i = 0; i < 8 && filter < 0; ++i)
        filter = from == GreyScaleFilterButton[i] ? i : -1;
    if (filter < 0)
        return;
    GreyScaleColorSlider->SetValueF(kFilters[filter].hue);
    GreyScaleSaturationSlider->SetValueF(kFilters[filter].intensity);
    // Called after both sliders are set, so that Values() pairs the new hue with the new
    // intensity.
    GreyScaleChanged();
}

void HDRGreyConversionArea::GreyScaleChanged()
{
    // The button is updated before the signal, so receivers already find the area in its final
    // state.
    SetGreyScaleResetEnabled();
    emit greyScaleChanged(Values());
}
