// HDRMainWindow, merge part: creating the series and handing it the HDR
// operator's settings, merging again after an operator or geometry change, and
// showing the merged image with the document actions enabled.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "mainwindow/standins.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"

#include <QAction>

namespace {

bool RealTime()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}

} // namespace

bool HDRMainWindow::prepareExposureSeries()
{
    if (!m_pExposureSeries)
        m_pExposureSeries = new CExposureSeries();
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strKernelName = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    }
    return true;
}

void HDRMainWindow::UpdateHDRForced(bool updateDisplay)
{
    CExposureSeries* s = CurrentSeries();
    if (!s)
        return;
    {
        HDRProgressThread progress(1, 0);
        s->HDR(true, true);
        progress.Quit();
    }
    if (updateDisplay) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eExposureEditing);
    }
}

void HDRMainWindow::operatorUpdated()
{
    CExposureSeries* s = CurrentSeries();
    if (!s)
        return;
    s->RememberState();
    prepareExposureSeries();
    if (!s->HasStateChanged(false))
        return;
    if (!RealTime()) {
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    bool computed = false;
    {
        HDRProgressThread progress(1, 0);
        computed = s->HDR(false, true);
        progress.Quit();
    }
    if (computed)
        updateExposureDisplay(true, true, true);
}

void HDRMainWindow::operatorUpdatedForced()
{
    if (!CurrentSeries())
        return;
    prepareExposureSeries();
    UpdateHDRForced(false);
    updateExposureDisplay(true, true, true);
}

void HDRMainWindow::geometryClicked()
{
    CExposureSeries* s = CurrentSeries();
    if (!s)
        return;
    if (m_pCropWindow)
        m_pCropWindow->Reset();
    if (m_pCropWindowES)
        m_pCropWindowES->Reset();
    {
        HDRProgressThread progress(1, 0);
        s->HasStateChanged(true);
        s->HDR(true, false);
        s->SetDenoiseSourceValue();
        progress.Quit();
    }
    const bool mergeView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, mergeView, true);
    // The post-processing view recomputes its preset from the changed picture.
    if (!mergeView)
        RunCurrentPreset();
    UpdateCompareWindow();
}

void HDRMainWindow::showResultImage()
{
    CExposureSeries* s = CurrentSeries();
    if (s && m_pImagePreview) {
        const QPixmap pixmap = s->CreatePixmap(-1, -1);
        if (!pixmap.isNull())
            m_pImagePreview->SetPixmap(pixmap);
        m_pSelectedExposure = nullptr;
    }
}

void HDRMainWindow::updateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    CExposureSeries* s = CurrentSeries();
    QAction* actions[] = {saveResultImageAct, sendResultImageToLumetraAct, printResultImageAct, sendResultImageToAct,
                          postProcessingAct,  showExifAct,                 showHistogramAct,    showHistogramMenuAct,
                          showFullscreenAct};
    const bool loaded = s && !s->m_vecExposures.isEmpty();
    if (loaded) {
        if (!keepSelection || !m_pSelectedExposure) {
            if (updatePreview)
                showResultImage();
            m_pSelectedExposure = nullptr;
        } else if (updatePreview) {
            const QPixmap pixmap = m_pSelectedExposure->CreatePixmap(-1, -1);
            if (!pixmap.isNull() && m_pImagePreview)
                m_pImagePreview->SetPixmap(pixmap);
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(s, refreshOnly);
    } else {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(nullptr, refreshOnly);
    }
    for (QAction* a : actions)
        if (a)
            a->setEnabled(loaded);
}
