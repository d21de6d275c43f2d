/*
 * Builds two fixed-width panels and keeps their widgets in step with the dialog's state. In the
 * options panel a click or drag enters through a slot, which stores the value in a field or in the
 * image view and then asks for a refresh by signal. UpdateControls goes the other way and sets the
 * widgets from those values. Init changes fields only, so UpdateControls has to follow before the
 * buttons show it. The histogram panel just passes its calls on.
 */
#include "raw/rawmoduleoptions.h"

#include "raw/rawmodulehistogramm.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmoduleimage.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Slider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The checked state without a toggled signal.
void SetCheckedQuietly(QPushButton* button, bool bChecked)
{
    if (button->isChecked() == bChecked)
        return;
    // A toggled signal here would run the user slots and ask for another refresh from within a
    // refresh. The former block state is put back, so a caller's own block survives.
    const bool blocked = button->blockSignals(true);
    button->setChecked(bChecked);
    button->blockSignals(blocked);
}

} // namespace

CRawModuleOptions::CRawModuleOptions(QWidget* parent, CRawModuleImage& image)
    : GUI::CSectionFrame(parent), m_Image(image)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    const QMargins m = layout->contentsMargins();
    // The clamp keeps small margins from going negative: 9 gives 3 at the top and 0, not -3, at
    // the bottom.
    layout->setContentsMargins(m.left(), Helper::MathMax(m.top() - 6, 0), m.right(),
                               Helper::MathMax(m.bottom() - 12, 0));
    layout->addSpacing(6);

    m_pPreviewModeButton = new QPushButton(this);
    m_pPreviewModeButton->setFixedSize(30, 30);
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setToolTip(RawModule::RichToolTip(tr("tooltip Raw Adjust Window Preview Mode")));
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWPreviewMode_off"), QIcon()));
    layout->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignTop);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &CRawModuleOptions::OnPreviewModeEnable);

    m_pSmoothTransformButton = new QPushButton(this);
    m_pSmoothTransformButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWDisplayQuality"), QIcon()));
    m_pSmoothTransformButton->setFixedSize(30, 30);
    m_pSmoothTransformButton->setCheckable(true);
    m_pSmoothTransformButton->setToolTip(RawModule::RichToolTip(tr("tooltip Raw Adjust Window Smooth Transform")));
    m_pSmoothTransformButton->setVisible(false);
    layout->addWidget(m_pSmoothTransformButton, 0, Qt::AlignLeft | Qt::AlignTop);
    connect(m_pSmoothTransformButton, &QPushButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    layout->addSpacing(6);

    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetResetValue(0);
    // Set before the connection below, so the starting value does not reach OnZoom and the image
    // view.
    m_pZoomSlider->SetValueFloat(0.5f, true);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(RawModule::RichToolTip(tr("tooltip Raw Adjust Window Zoom")));
    layout->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    layout->addSpacing(6);
}

void CRawModuleOptions::Init()
{
    m_bPreviewMode = true;
    m_bSmoothTransform = false;
}

void CRawModuleOptions::UpdateControls()
{
    SetCheckedQuietly(m_pPreviewModeButton, m_bPreviewMode);
    SetCheckedQuietly(m_pSmoothTransformButton, m_bSmoothTransform);
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off"), QIcon()));
    // The image view holds the zoom and the slider follows it, so a zoom changed elsewhere shows
    // up here too.
    m_pZoomSlider->SetValueFloat(m_Image.GetZoomStrengthRel(), true);
    m_pZoomSlider->SetEnabled(m_Image.IsZoomEnabled());
}

void CRawModuleOptions::OnPreviewModeEnable(bool bState)
{
    // The field is written before the signals, so their receivers can read the new mode. The
    // preview and the full-size picture can differ in size, hence the zoom reset, and the image
    // flag requests a calculation from the other buffer.
    m_bPreviewMode = bState;
    emit SigResetZoom();
    emit SigUpdate(RawModule::eUPDATE_IMAGE_CONTROLS);
}

void CRawModuleOptions::OnSmoothTransformEnable(bool bState)
{
    // Smoothing concerns only how the zoomed picture is displayed, so the image flag is left out
    // and no new calculation is requested.
    m_bSmoothTransform = bState;
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleOptions::OnZoom()
{
    m_Image.SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

CRawModuleTopControls::CRawModuleTopControls(QWidget* parent) : GUI::CSectionFrame(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), m.top(), m.right(), Helper::MathMax(m.bottom() - 12, 0));
    // The 356 pixels leave 24 of the panel's 380 for the side margins.
    m_pHistogramm = new CRawModuleHistogramm(QSize(356, 142), this);
    m_pHistogramm->setFixedSize(356, 142);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
}

void CRawModuleTopControls::Init()
{
    m_pHistogramm->Init();
}

void CRawModuleTopControls::UpdateHistogramm(const SRawModuleImageParam& param)
{
    m_pHistogramm->Update(param);
}
