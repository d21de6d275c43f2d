// The retouch window that the retouch area "Kratzer/Sensorverunreinigungen" asks
// for: run on the processed image, computed without the corrections and at
// preview size, with the corrections switched on again afterwards.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/retoucharea.h"

#include <QCoreApplication>
#include <QPushButton>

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
    Services::IDocumentImages* document = Services::DocumentImages();
    unsigned short* buffer = document ? document->GetActualPPBuffer(&width, &height) : nullptr;
    const bool accepted = host.ShowRetouchWindow(buffer, width, height);
    m_pRetouchArea->StencilActiveButton->setChecked(true);
    m_pRetouchArea->SetStencilActiveModefromButton();
    if (CPostProcessing* preset = CurrentPostProcessing(); accepted && preset) {
        preset->m_bUpdateNeeded = true;
        preset->m_bKeepPresetTile = true;
    }
    // A cancel must not leave the user in the preview mode switched on above.
    if (host.IsPreviewBufferMode() != wasPreview)
        host.TogglePreviewModeButton();
    else if (accepted)
        UpdatePostProcessing(false, false);
    if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}
