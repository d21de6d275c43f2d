// The dynamic-range group: compression, sigmoid curve, search and contrast text.
#include "hdroperators/dynamicarea.h"

#include "engine/hdr/MP_fusionpreview.h"
#include "engine/MP_stats.h"
#include "hdroperators/hdroperatorhost.h"
#include "hdroperators/operatorkeys.h"
#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <vector>

using HDROperators::Host;

namespace {
// Keeps the compression in one slider and redraws its sigmoid curve when the slider is moved,
// reset or loaded from a project. The three buttons count their use with the host and run the same
// search with the exponents 0.5, 2.2 and 6. The search measures the host's buffer, sets the slider
// and emits sigmoidChanged() in each pass, so it depends on a listener that finishes its merge
// before the emit returns. The contrast text is independent of this: its ratio comes from the
// host.
constexpr int kCurveWidth = 255;
constexpr int kCurveHeight = 150;
} // namespace

HDRDynamicArea::HDRDynamicArea(QWidget* parent) : HDROperatorGroup(Tr("HDR-Dynamik"), nullptr, parent)
{
    Layout()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider =
        MakeSlider(this, Tr("Kompression"), Tr("-"), Tr("+"), -100, 100, 10, " ", "HDR Dynamik Slider Tooltip");
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDRDynamicArea::sigmoidSliderValueChanged);
    Layout()->addWidget(m_pSigmoidSlider);
    auto* row = new QHBoxLayout();
    m_pSigmoidDarkButton = MakeButton(this, Tr("Hochkontrast"), "Tooltip Sigmoid Hochkontrast Button", 83, 20);
    m_pSigmoidOptimalButton = MakeButton(this, Tr("Optimal"), "Tooltip Sigmoid Optimal Button", 75, 20);
    m_pSigmoidBrightButton = MakeButton(this, Tr("Komprimiert"), "Tooltip Sigmoid Komprimiert Button", 83, 20);
    row->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignCenter);
    row->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDRDynamicArea::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDRDynamicArea::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDRDynamicArea::sigmoidBrightButtonClicked);
    Layout()->addLayout(row);
    m_pSigmoidLabel = new QLabel(this);
    m_pSigmoidLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pSigmoidLabel->setToolTip(Tip("tooltip HDR Dynamik Label Tooltip"));
    Layout()->addWidget(m_pSigmoidLabel);
    m_pContrastLabel = new QLabel(this);
    m_pContrastLabel->setFixedSize(255, 20);
    m_pContrastLabel->setToolTip(Tip("tooltip HDR Dynamik anzeige"));
    Layout()->addWidget(m_pContrastLabel);
}

float HDRDynamicArea::GetSigmoidValue() const { return m_pSigmoidSlider->GetValueF(); }

void HDRDynamicArea::UpdateHDRSigmoidLabel()
{
    std::vector<uint32_t> argb(size_t(kCurveWidth) * kCurveHeight);
    MP_UI_argb_paintHDRsigmoidCurve(argb.data(), kCurveWidth, kCurveHeight, kCurveWidth, GetSigmoidValue());
    // QImage only wraps the buffer here and takes its row length in bytes: 255 pixels of 4 bytes
    // make 1020.
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), kCurveWidth, kCurveHeight, kCurveWidth * 4,
                       QImage::Format_ARGB32);
    // fromImage copies the pixels, so the buffer may go.
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

void HDRDynamicArea::Reset()
{
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDRDynamicArea::sigmoidSliderValueChanged()
{
    // The curve is painted before the emit, because a merge runs inside the emit and would
    // otherwise work with a label still showing the former compression.
    UpdateHDRSigmoidLabel();
    emit sigmoidChanged();
}

void HDRDynamicArea::sigmoidBrightButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicCompressedUsed"));
    optimizeSigmoidByValue(0.5f);
}

void HDRDynamicArea::sigmoidOptimalButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicOptimalUsed"));
    optimizeSigmoidByValue(2.2f);
}

void HDRDynamicArea::sigmoidDarkButtonClicked()
{
    if (Host())
        Host()->Statistic(QStringLiteral("m_iHDRDynamicHighUsed"));
    optimizeSigmoidByValue(6.0f);
}

// A smaller exponent gives a higher compression for the same image: at a luminance of 0.5, the
// exponent 0.5 sets about 0.71, 2.2 about 0.22 and 6 about 0.016. The formula needs a luminance of
// at most 1, since pow() of a negative base with a fractional exponent is not a number.
void HDRDynamicArea::optimizeSigmoidByValue(float p)
{
    HDROperators::IHost* host = Host();
    bool toggled = false;
    if (host && !host->PreviewMode()) {
        const QString text = Tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?");
        // Answering no still runs the search, only without the switch. The flag is set only where
        // a host exists, which is why the switch back at the end needs no null check of its own.
        if (HDROperators::AskYesNo(this, Tr("HDR-Dynamik Optimierung"), text)) {
            host->TogglePreviewMode();
            toggled = true;
        }
    }
    // The start value is far from a luminance of 0 or more, so the first pass does not end the
    // search. Readings of 0.40, 0.46 and 0.465 end it in the third pass, after the slider has been
    // set from 0.465.
    float last = -1.0f;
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
    if (toggled)
        host->TogglePreviewMode();
}

void HDRDynamicArea::UpdateHDRContrastLabel()
{
    HDROperators::IHost* host = Host();
    float r = 1.0f;
    // Without a host or a range the label keeps the text it had.
    if (!host || !host->DynamicRange(r))
        return;
    if (host->PreviewMode() && host->PreviewButtonVisible()) {
        m_pContrastLabel->setText(Tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    char ratio[64];
    char ev[32];
    std::snprintf(ratio, sizeof ratio, " %.0lf:1 ", double(r));
    // A ratio of 3 gives log2(4), so the label reads "3:1" and "2.00 EV"; adding 1 keeps the
    // result at 0 for a ratio of 0.
    std::snprintf(ev, sizeof ev, "%5.2f", double(std::log2(r + 1.0f)));
    m_pContrastLabel->setText(Tr("Dynamik:") + QString::fromLatin1(ratio) + "(" + QString::fromLatin1(ev) + " EV)");
}

void HDRDynamicArea::SaveKeys(QSettings& s) const { s.setValue("OperatorDock/Sigmoid", m_pSigmoidSlider->GetValueF()); }

void HDRDynamicArea::LoadKeys(QSettings& s)
{
    HDROperators::SetSliderOrCentre(m_pSigmoidSlider, HDROperators::ReadFloat(s, "OperatorDock/Sigmoid"));
    UpdateHDRSigmoidLabel();
}
