// The dynamic-range group (compression slider, sigmoid picture, the three
// search buttons and the contrast text) and the depth-map slots.
#include "hdroperators/hdroperatordockwidget.h"

#include "engine/hdr/MP_fusionpreview.h"
#include "engine/MP_stats.h"
#include "widgets/hdrslider.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <vector>

using HDROperators::Host;

namespace {
constexpr int kCurveWidth = 255;
constexpr int kCurveHeight = 150;
} // namespace

// This and the next two getters read the widgets directly. The panel keeps no second copy of these
// values, so a programmatic change is visible here at once.
float HDROperatorDockWidget::GetSigmoidValue() const { return m_pSigmoidSlider->GetValueF(); }
float HDROperatorDockWidget::GetDepthmapSmoothValue() const { return m_pDepthmapSmoothSlider->GetValueF(); }
bool HDROperatorDockWidget::IsDepthmapInverted() const { return m_pDepthmapInvertButton->isChecked(); }

// Redraws the curve picture from the slider's current value, so it has to run after each change of
// that slider, including the ones made while a project loads.
void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    std::vector<uint32_t> argb(size_t(kCurveWidth) * kCurveHeight);
    MP_UI_argb_paintHDRsigmoidCurve(argb.data(), kCurveWidth, kCurveHeight, kCurveWidth, GetSigmoidValue());
    // QImage only wraps the buffer here. The row length is passed explicitly as 255 * 4 = 1020
    // bytes, matching the stride of 255 pixels given to the painter.
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), kCurveWidth, kCurveHeight, kCurveWidth * 4,
                       QImage::Format_ARGB32);
    // fromImage copies the pixels, so the buffer may go.
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

// Updates the picture first, then asks for a merge. optimizeSigmoidByValue calls this directly and
// depends on the merge it triggers.
void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicCompressedUsed"));
    optimizeSigmoidByValue(0.5f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicOptimalUsed"));
    optimizeSigmoidByValue(2.2f);
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicHighUsed"));
    optimizeSigmoidByValue(6.0f);
}

// Searches for a slider position by repetition: measure the average luminance l of the merged
// buffer, set the slider to (1 - l)^p, merge, measure again. A larger p gives a lower slider
// value. For l = 0.25, p = 0.5 gives about 0.87, p = 2.2 about 0.53 and p = 6 about 0.18.
void HDROperatorDockWidget::optimizeSigmoidByValue(float p)
{
    HDROperators::IHost* host = Host();
    bool toggled = false;
    if (host && !host->PreviewMode()) {
        const QString text = tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?");
        if (HDROperators::AskYesNo(this, tr("HDR-Dynamik Optimierung"), text)) {
            host->TogglePreviewMode();
            toggled = true;
        }
    }
    // Lies outside the 0 to 1 range of an average, so the first pass cannot count as settled and a
    // second measurement follows.
    float last = -1.0f;
    // The limit ends the search when the luminance keeps swinging by more than 0.01 between
    // passes.
    for (int pass = 1; pass <= 10; ++pass) {
        int width = 0, height = 0;
        const unsigned short* buffer = host ? host->ActualHDRBuffer(&width, &height) : nullptr;
        const float l = MP_UI_GetAverageLuminanceFull(buffer, float(width), float(height));
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - l, p));
        // The main window merges before the emit returns, so the next pass measures it.
        sigmoidSliderValueChanged();
        if (std::fabs(last - l) <= 0.01f)
            break;
        last = l;
    }
    // Undoes only a switch made above. A preview mode that was already on stays on.
    if (toggled)
        host->TogglePreviewMode();
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    HDROperators::IHost* host = Host();
    float r = 1.0f;
    // Without a host or a series the label keeps its previous text.
    if (!host || !host->DynamicRange(r))
        return;
    if (host->PreviewMode() && host->PreviewButtonVisible()) {
        m_pContrastLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    char ratio[64];
    char ev[32];
    std::snprintf(ratio, sizeof ratio, " %.0lf:1 ", double(r));
    // Adding 1 keeps the logarithm defined for a ratio of 0, which gives 0 EV. A ratio of 1000
    // gives log2(1001), shown as 9.97.
    std::snprintf(ev, sizeof ev, "%5.2f", double(std::log2(r + 1.0f)));
    m_pContrastLabel->setText(tr("Dynamik:") + QString::fromLatin1(ratio) + "(" + QString::fromLatin1(ev) + " EV)");
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    if (Host())
        Host()->SaveDepthMap();
}

// Restores the preset and the depth-map controls only; the sigmoid slider is not touched directly
// here.
void HDROperatorDockWidget::ResetForNewProject()
{
    ResetPreset();
    m_pDepthmapSmoothSlider->SetToCenterValue();
    m_pDepthmapInvertButton->setChecked(false);
}
