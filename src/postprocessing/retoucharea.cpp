// The retouch area's two buttons.
#include "postprocessing/retoucharea.h"

#include "engine/MP_calc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a row with the open button and a checkable toggle that starts on, and passes their clicks
// on as signals. The on/off state lives in the toggle alone; the engine gets it when
// SetStencilActiveModefromButton runs, which the constructor does not do.
HDRRetouchArea::HDRRetouchArea(QWidget* parent)
    : HDRToolArea(Tr("Kratzer/Sensorverunreinigungen"), Tr("tooltip Kratzer & Sensorfehler"), parent)
{
    auto* row = new QHBoxLayout();
    Layout()->addLayout(row);
    StencilOpenButton = new QPushButton(Tr("Korrekturfenster Öffnen"), this);
    StencilOpenButton->setFixedHeight(22);
    StencilOpenButton->setToolTip(Tip("tooltip Korrekturfenster Öffnen"));
    connect(StencilOpenButton, &QPushButton::clicked, this, &HDRRetouchArea::openRequested);
    row->addWidget(StencilOpenButton);
    StencilActiveButton = new QPushButton(this);
    StencilActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView"), QIcon()));
    StencilActiveButton->setFixedSize(22, 22);
    StencilActiveButton->setCheckable(true);
    StencilActiveButton->setChecked(true);
    StencilActiveButton->setToolTip(Tip("tooltip Stencil an/aus"));
    // clicked fires for the user's clicks but not for setChecked, so setting the button from code
    // starts no recomputation.
    connect(StencilActiveButton, &QPushButton::clicked, this, &HDRRetouchArea::stencilActiveButtonClicked);
    row->addWidget(StencilActiveButton);
    hide();
}

SRetouchValues HDRRetouchArea::Values() const { return {StencilActiveButton->isChecked()}; }

void HDRRetouchArea::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(StencilActiveButton->isChecked() ? 1 : 0);
}

void HDRRetouchArea::stencilActiveButtonClicked()
{
    // The flag goes to the engine first, because a directly connected receiver recomputes during
    // the emit.
    SetStencilActiveModefromButton();
    emit recomputeRequested(false);
}
