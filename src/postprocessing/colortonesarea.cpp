// The colour tones' hue circle, the ready-made tones and the area's behaviour.
#include "postprocessing/colortonesarea.h"

#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// One colour per sixth of the hue circle: red, yellow, green, cyan, blue, magenta.
// The low value is 0.1, so no tone has a channel at zero.
const float kHues[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                           {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// The ready-made tones: opacity, saturation and hue fractions.
const float kTones[8][3] = {{0.5f, 0.5f, 0.0556f}, {0.75f, 0.75f, 0.65f}, {0.5f, 0.4f, 0.3f},
                            {0.5f, 0.6f, 0.5f},    {0.4f, 0.6f, 0.4f},    {0.6f, 0.4f, 0.75f},
                            {0.5f, 0.4f, 0.16f},   {0.5f, 0.35f, 0.0f}};

// The colour at hue fraction a, mixed linearly between its two neighbours in the table.
void HueColour(float a, float out[3])
{
    // For a = 0.65, x is 3.9: i = 3 (cyan), j = 4 (blue) and f = 0.9, which gives the colour 0.1,
    // 0.19, 1.0.
    const float x = a * 6.0f;
    const int whole = int(std::floor(x));
    // The remainder of a negative number is negative in C++, hence the second step: whole = -1
    // becomes 5. A fraction of exactly 1 gives whole = 6 and wraps to 0, red.
    const int i = ((whole % 6) + 6) % 6;
    const int j = (i + 1) % 6;
    const float f = x - std::floor(x);
    for (int c = 0; c < 3; ++c)
        out[c] = kHues[i][c] * (1.0f - f) + kHues[j][c] * f;
}

// Six hexadecimal digits of a colour in 0..1 per channel.
QString Hex(const float c[3])
{
    auto channel = [](float v) { return std::clamp(int(v * 255.0f), 0, 255); };
    // Red lands in the highest byte. The padding keeps leading zeros, without which pure blue
    // would come out as "ff" instead of "0000ff".
    return QString::number(channel(c[0]) * 65536 + channel(c[1]) * 256 + channel(c[2]), 16).rightJustified(6, '0');
}

} // namespace

HDRColorTonesArea::HDRColorTonesArea(QWidget* parent)
    : HDRToolArea(Tr("Farbtonungen"), Tr("tooltip Farbtonungen Groupbox"), parent)
{
    QVBoxLayout* layout = Layout();
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // Disabled at first because no tone is checked yet; UpdateColorTonesArea enables it together
    // with the sliders.
    ColorTonesResetButton = AddIconButton(row, Tip("Tooltip ColorTones Reset"), "FarbfilterToDefault", 18, 18);
    ColorTonesResetButton->setEnabled(false);
    connect(ColorTonesResetButton, &QPushButton::clicked, this, &HDRColorTonesArea::colortonesButtonClicked);
    // The macro only marks each literal for translation and returns it unchanged, so the array
    // holds keys, not translated texts.
    const char* const tips[8] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 1"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 2"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 3"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 4"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 5"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 6"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 7"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 8")};
    for (int n = 0; n < 8; ++n) {
        const QByteArray icon = QByteArray("Farbtonung") + QByteArray::number(n + 1);
        QPushButton* button = AddIconButton(row, Tip(tips[n]), icon.constData(), 18, 18);
        // The checked state is the only record of the chosen tone; GetColorTonesMode reads it back
        // from the buttons.
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, &HDRColorTonesArea::colortonesButtonClicked);
        ColorTonesButton[n] = button;
    }
    const QString grey = QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    ColorTonesOpacitySlider = new HDRSlider(this, Tr("Deckkraft"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 0,
                                            100, 10, 1, false, grey, false);
    ColorTonesOpacitySlider->setToolTip(Tip("tooltip ColorTones Deckkraft Slider"));
    ColorTonesSaturationSlider = new HDRSlider(this, Tr("Sättigung"), Tr("gering"), Tr("hoch"), QStringLiteral("%"),
                                               0, 100, 10, 1, false, grey, false);
    ColorTonesSaturationSlider->setToolTip(Tip("tooltip ColorTones Saturation Slider"));
    ColorTonesAngleSlider = new HDRSlider(
        this, Tr("Farbton"), Tr("-180°"), Tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
        false);
    ColorTonesAngleSlider->setToolTip(Tip("tooltip ColorTones Angle Slider"));
    for (HDRSlider* slider : {ColorTonesOpacitySlider, ColorTonesSaturationSlider, ColorTonesAngleSlider}) {
        // Set before the connect below, so the initial value cannot start a recompute during
        // construction.
        slider->SetValueF(0.0f);
        // Typed values settle for 400 ms before they count: every one recomputes the image.
        slider->InnerSlider()->m_dInputDelay = 400.0;
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRColorTonesArea::ColorTonesChanged);
    }
    layout->addWidget(ColorTonesAngleSlider);
    layout->addWidget(ColorTonesSaturationSlider);
    layout->addWidget(ColorTonesOpacitySlider);
    hide();
}

// Shared by the reset button and the eight tones, told apart by sender(). Called directly rather
// than through a signal, it would match no button: the tone would be unchecked and the sliders
// left as they are.
void HDRColorTonesArea::colortonesButtonClicked()
{
    const QObject* from = sender();
    // Clears the clicked button too, which Qt has already toggled; it is checked again below.
    // Clicking the active tone therefore reloads its values instead of switching it off.
    // setChecked does not emit clicked, so this slot is not re-entered.
    for (QPushButton* button : ColorTonesButton)
        button->setChecked(false);
    // The order must match the columns of kTones: opacity, saturation, hue. The third tone thus
    // sets 0.5, 0.4 and 0.3.
    HDRSlider* const sliders[3] = {ColorTonesOpacitySlider, ColorTonesSaturationSlider, ColorTonesAngleSlider};
    if (from == ColorTonesResetButton) {
        for (HDRSlider* slider : sliders)
            slider->SetValueF(0.0f);
    }
    for (int n = 0; n < 8; ++n) {
        if (from != ColorTonesButton[n])
            continue;
        for (int s = 0; s < 3; ++s)
            sliders[s]->SetValueF(kTones[n][s]);
        ColorTonesButton[n]->setChecked(true);
    }
    // A double click on a slider returns to the tone's own value.
    for (HDRSlider* slider : sliders)
        slider->SetCenterValueF(slider->GetValueF());
    // Called explicitly because the checked tone can change without any slider value changing, and
    // the image must still be recomputed.
    ColorTonesChanged();
}

void HDRColorTonesArea::ColorTonesChanged()
{
    // The controls are brought up to date first, so receivers of the signal find them matching the
    // new values.
    UpdateColorTonesArea();
    emit recomputeRequested(true);
}

// Derives the whole state of the controls from the checked tone and the hue, so it can be called
// repeatedly. Without a tone the sliders are hidden but keep their values.
void HDRColorTonesArea::UpdateColorTonesArea()
{
    const bool toned = GetColorTonesMode() != 0;
    for (HDRSlider* slider : {ColorTonesOpacitySlider, ColorTonesSaturationSlider, ColorTonesAngleSlider})
        slider->setVisible(toned);
    ColorTonesResetButton->setEnabled(toned);
    SetColorTonesSaturationSliderStylesheet();
}

SColorTonesValues HDRColorTonesArea::Values() const
{
    // The intensity is the opacity slider's value. With mode 0 the other three numbers are still
    // the sliders' current ones, so the mode alone tells whether a tone is chosen.
    return {GetColorTonesMode(), GetColorTonesAngle(), GetColorTonesSaturation(), GetColorTonesIntensity()};
}

// Gives 1 to 8 for the checked tone and 0 for none. The click handler keeps at most one button
// checked; if several were, the last would win.
int HDRColorTonesArea::GetColorTonesMode() const
{
    int mode = 0;
    for (int n = 0; n < 8; ++n)
        if (ColorTonesButton[n] && ColorTonesButton[n]->isChecked())
            mode = n + 1;
    return mode;
}

float HDRColorTonesArea::GetColorTonesAngle() const { return ColorTonesAngleSlider->GetValueF(); }
float HDRColorTonesArea::GetColorTonesSaturation() const { return ColorTonesSaturationSlider->GetValueF(); }
float HDRColorTonesArea::GetColorTonesIntensity() const { return ColorTonesOpacitySlider->GetValueF(); }

// Returns the chosen hue's colour and its complement, before any saturation is applied. Each
// output pointer may be null when the caller does not need that channel.
void HDRColorTonesArea::GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const
{
    const float a = GetColorTonesAngle();
    float tone[3], complement[3];
    HueColour(a, tone);
    // Half a turn on; exactly 1 stays 1, which the table wraps to red.
    float y = a + 0.5f;
    // Keeps the complement within one turn: a = 0.65 gives 1.15, then 0.15, an orange-yellow of
    // 1.0, 0.91, 0.1.
    if (y > 1.0f)
        y -= 1.0f;
    HueColour(y, complement);
    float* const outs[6] = {r1, g1, b1, r2, g2, b2};
    for (int c = 0; c < 3; ++c) {
        if (outs[c])
            *outs[c] = tone[c];
        if (outs[c + 3])
            *outs[c + 3] = complement[c];
    }
}

// Sets the saturation by raising the channels to a power and scaling the result to unit length. A
// small exponent pushes the channels towards 1 and so towards grey; a larger one keeps them apart.
// The inputs must not be negative, since a fractional power of a negative number is NaN.
void HDRColorTonesArea::SaturateColorTones(float r, float g, float b, float p, float* outR, float* outG, float* outB)
{
    // For p in 0..1 the exponent runs from 0.01 to 1.01. At p = 0 a channel of 0.1 becomes about
    // 0.977, so a trace of the hue remains; an exponent of zero would turn every channel into
    // exactly 1.
    const float q = p + 0.01f;
    r = std::pow(r, q);
    g = std::pow(g, q);
    b = std::pow(b, q);
    // The lower bound prevents a division by zero when all three channels are black.
    const float length = std::max(std::sqrt(r * r + g * g + b * b), 0.001f);
    if (outR)
        *outR = r / length;
    if (outG)
        *outG = g / length;
    if (outB)
        *outB = b / length;
}

// Paints the saturation slider with the current hue at both ends of its range, so it must run
// again whenever the hue changes; UpdateColorTonesArea sees to that.
void HDRColorTonesArea::SetColorTonesSaturationSliderStylesheet()
{
    float tone[3], high[3], low[3];
    GetColorTonesColors(&tone[0], &tone[1], &tone[2], nullptr, nullptr, nullptr);
    SaturateColorTones(tone[0], tone[1], tone[2], 1.0f, &high[0], &high[1], &high[2]);
    SaturateColorTones(tone[0], tone[1], tone[2], 0.0f, &low[0], &low[1], &low[2]);
    // At hue 0 the gradient runs from #959292, almost grey, to #fc1818, a strong red.
    ColorTonesSaturationSlider->SetStyleSheet("stop:0.0 #" + Hex(low) + ", stop:1.0 #" + Hex(high));
}
