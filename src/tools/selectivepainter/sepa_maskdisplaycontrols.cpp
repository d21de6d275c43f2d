// The mask display panel: its slider, the opacity overwrites and their
// shortcuts, and the groove coloured after the overlay colour.
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"

#include "app/ShortcutHelper.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_HelperText.h"
#include "widgets/GUI_Slider.h"

#include <QShortcut>
#include <QVBoxLayout>
#include <iostream>

// Keeps two opacities side by side, the slider's and a forced one, so that forcing a value never
// loses what the slider was set to. Slider moves and shortcuts both change fields first and then
// emit SigUpdate with the refresh flag. The slider's position and lock follow the fields only when
// Update runs, and its groove follows the colour index only when SetMaskOpacitySliderStyle runs.
CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(const ISePa_DialogState* state, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(state, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    pOpacitySlider->setFixedWidth(224);
    pOpacitySlider->setToolTip("<H3><p>" + tr("tooltip Selective Painter Window Mask Opacity") + "</p></H3><p></p>");
    pOpacitySlider->SetResetValueFloat(0.5f);
    pOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(pOpacitySlider, 0, Qt::AlignHCenter);
    connect(pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    // Clear touches only the fields, so the style call after it is what first colours the groove,
    // white for index 0.
    Clear();
    SetMaskOpacitySliderStyle();
}

// Emits nothing and leaves the slider as it is: a caller that wants the reset shown must also run
// Update and SetMaskOpacitySliderStyle.
void CSePa_MaskDisplayControls::Clear()
{
    fMaskOpacity = 0.5f;
    fOpacityOverwrite = 0.f;
    bOpacityOverwrite = false;
    iMaskColor = 0;
}

// Any index outside 1..7, negative ones included, gives white.
QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    switch (iMaskColor) {
    case 1: return QColor(Qt::red);
    case 2: return QColor("orange");
    case 3: return QColor(Qt::yellow);
    case 4: return QColor(Qt::green);
    case 5: return QColor(Qt::cyan);
    case 6: return QColor(Qt::blue);
    case 7: return QColor("purple");
    default: return QColor(Qt::white);
    }
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    QString stops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    stops.replace(QStringLiteral("ColorEnd"), Helper::RGBToHexString(c.red(), c.green(), c.blue(), 0.75f),
                  Qt::CaseSensitive);
    pOpacitySlider->SetStyleSheet(stops);
}

void CSePa_MaskDisplayControls::Update(unsigned int)
{
    // A signal from here would run OnMaskOpacity and ask for another refresh in the middle of an
    // update.
    pOpacitySlider->SetValueFloat(fMaskOpacity, true);
    pOpacitySlider->SetEnabled(!bOpacityOverwrite);
}

void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float value)
{
    // With 0 forced, a second 0 switches back to the slider's value, while 1 keeps the overwrite
    // on and only changes it to 1. The old forced value stays stored after switching off, which is
    // why the flag is tested first.
    if (bOpacityOverwrite && Helper::MathIsEqualFlt(fOpacityOverwrite, value)) {
        bOpacityOverwrite = false;
    } else {
        bOpacityOverwrite = true;
        fOpacityOverwrite = value;
    }
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    const QString name = QStringLiteral("toggleMaskOpacity");
    // Both shortcuts share one name and differ only in the modifier; if one cannot be created, the
    // other is still connected.
    if (QShortcut* plain = helper->CreateShortcut(this, name, CShortcutHelper::eNone))
        connect(plain, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* shifted = helper->CreateShortcut(this, name, CShortcutHelper::eShift))
        connect(shifted, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    fMaskOpacity = pOpacitySlider->GetValueFloat();
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): " << std::endl;
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MIN);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): " << std::endl;
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MAX);
}
