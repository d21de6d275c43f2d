// The navigation panel: its two rows, and the slider and button that drive
// the image view's zoom.
#include "tools/selectivepainter/sepa_maincontrols.h"

#include "tools/selectivepainter/sepa_image.h"
#include "widgets/GUI_Slider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the navigation panel and keeps it in step with the image view in both directions. User
// input goes from the slider or button to the view that the dialog state supplies; Update brings
// the view's zoom back to the controls. The view is fetched anew for each use and may be null, in
// which case input has no effect and the controls keep their last state.
QString RichToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

} // namespace

CSePa_MainControls::CSePa_MainControls(const ISePa_DialogState* state, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(state, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);

    auto* rowRadar = new QHBoxLayout();
    pRadar = new CSePa_Radar(state, this);
    pRadar->setFixedSize(224, 168);
    rowRadar->addWidget(pRadar, 4);
    layout->addLayout(rowRadar);

    auto* rowZoom = new QHBoxLayout();
    rowZoom->addSpacing(6);
    pButton1To1 = new QPushButton(this);
    pButton1To1->setFixedSize(30, 30);
    // A theme without this icon falls back to an empty one, leaving the button without a picture.
    pButton1To1->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1"), QIcon()));
    pButton1To1->setToolTip(RichToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    rowZoom->addWidget(pButton1To1, 0, Qt::AlignLeft);
    pSliderZoom = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    pSliderZoom->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    pSliderZoom->setFixedWidth(176);
    pSliderZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    pSliderZoom->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Zoom")));
    // Zero is the fitted view on the view's 0..1 zoom strength scale, so a slider reset shows the
    // whole image.
    pSliderZoom->SetResetValueFloat(0.0f);
    pSliderZoom->SetSmoothUpdate(true);
    rowZoom->addWidget(pSliderZoom, 0, Qt::AlignRight);
    rowZoom->addSpacing(2);
    layout->addLayout(rowZoom);

    // The view is looked up when pressed: the central panel may be built after this one.
    connect(pButton1To1, &QPushButton::pressed, this, [this] {
        if (CSePa_Image* view = ImageView())
            view->OnZoom1To1();
    });
    connect(pSliderZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

CSePa_Image* CSePa_MainControls::ImageView() const
{
    return pState ? pState->ImageView() : nullptr;
}

void CSePa_MainControls::OnZoom()
{
    if (CSePa_Image* view = ImageView())
        view->SetZoomStrengthRel(pSliderZoom->GetValueFloat());
}

void CSePa_MainControls::Update(quint32 flags)
{
    pRadar->Update(flags);
    if (const CSePa_Image* view = ImageView()) {
        // The flag sets the value silently. With a signal, OnZoom would send the value just read
        // back to the view as if the user had moved the slider.
        pSliderZoom->SetValueFloat(view->GetZoomStrengthRel(), true);
        // At 1:1 a press would change nothing, so the button is enabled only at other zoom
        // factors.
        pButton1To1->setEnabled(!view->Is1To1Zoom());
    }
    CSePa_ControlBase::Update();
}

void CSePa_MainControls::Init()
{
    // Releases the radar's earlier state first, so Init can be called repeatedly without a
    // separate Exit.
    Exit();
    pRadar->Init();
}

void CSePa_MainControls::Exit() { pRadar->Exit(); }
