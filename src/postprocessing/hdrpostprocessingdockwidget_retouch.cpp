// The retouch area "Kratzer/Sensorverunreinigungen": opens the retouch window on
// the processed image, computed without the corrections and at preview size, and
// switches the corrections on or off. The area is built hidden.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    StencilGroupBox = NewToolAreaGroup(tr("Kratzer/Sensorverunreinigungen"), tr("tooltip Kratzer & Sensorfehler"));
    auto* row = new QHBoxLayout();
    static_cast<QVBoxLayout*>(StencilGroupBox->layout())->addLayout(row);
    StencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), StencilGroupBox);
    StencilOpenButton->setFixedHeight(22);
    StencilOpenButton->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Korrekturfenster Öffnen")));
    connect(StencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    row->addWidget(StencilOpenButton);
    StencilActiveButton = new QPushButton(StencilGroupBox);
    StencilActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView"), QIcon()));
    StencilActiveButton->setFixedSize(22, 22);
    StencilActiveButton->setCheckable(true);
    StencilActiveButton->setChecked(true);
    StencilActiveButton->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Stencil an/aus")));
    connect(StencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(StencilActiveButton);
    StencilGroupBox->hide();
}

void HDRPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(StencilActiveButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    PPChain::IHost& host = PPChain::Host();
    if (host.AutoUndoBeforeRetouch())
        host.SetUndo();
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue(QStringLiteral("m_iStencilWindowOpened"), 1);

    // The window works on the image without the corrections, at preview size.
    const int copyMode = MP_UI_GetPPStencilCopyMode();
    MP_UI_SetPPStencilCopyMode(0);
    const bool wasPreview = host.IsPreviewBufferMode();
    if (wasPreview)
        UpdatePostProcessing(true, true);
    else
        host.TogglePreviewModeButton();
    QCoreApplication::processEvents();
    const bool library = g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible();
    if (library)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    MP_UI_SetPPStencilCopyMode(copyMode);

    int width = 0, height = 0;
    unsigned short* buffer = window ? window->GetActualPPBuffer(&width, &height) : nullptr;
    const bool accepted = host.ShowRetouchWindow(buffer, width, height);
    StencilActiveButton->setChecked(true);
    SetStencilActiveModefromButton();
    if (accepted && m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->m_bUpdateNeeded = true;
        m_pCurrentPostProcessing->m_bKeepPresetTile = true;
    }
    // A cancel must not leave the user in the preview mode switched on above.
    if (host.IsPreviewBufferMode() != wasPreview)
        host.TogglePreviewModeButton();
    else if (accepted)
        UpdatePostProcessing(false, false);
    if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}
