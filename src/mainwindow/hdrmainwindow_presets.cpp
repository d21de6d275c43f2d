// HDRMainWindow, preset part of processing control: choosing a preset tile in the
// presets dock, the thumbnail and main-view runs of a preset, the preset
// progress, and the highlighting of the two post-processing docks.
//
// A preset run has two passes. The thumbnail pass scales the image into the
// shared preview buffer at the size of the tile's picture label and runs the
// preset there; the main pass fills the shared main buffer at the working size,
// runs the preset and shows the result. The recompute request of a preset
// (m_bRefreshPending) makes a run do both, even for the preset already shown.
// Every entry point holds the thumbnail-timer guard, so the presets dock computes
// no thumbnail of its own while a run is in progress.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "app/project.h"
#include "mainwindow/pending/pending.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

void HDRMainWindow::OpenPresetProgress()
{
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Entrauschen"));
}

void HDRMainWindow::ShowPresetResult(bool preview)
{
    const QPixmap pixmap = CPostProcessing::CreatePixmap(true, preview);
    if (m_pImagePreview && !pixmap.isNull())
        m_pImagePreview->SetPixmap(pixmap);
    if (m_pHistogramDock) {
        const QSize area = m_pHistogramDock->m_pPicture->size();
        updateHistogramDisplay(nullptr, true, area.width(), area.height(), true);
    }
}

void HDRMainWindow::RedrawRadar()
{
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::EnablePresetTileButtons(HDRPresetGroupBox* tile)
{
    tile->ResetButton()->setEnabled(true);
    if (QPushButton* save = tile->SaveButton())
        save->setEnabled(true);
}

void HDRMainWindow::RunPresetThumbnail(CPostProcessing* preset, HDRPresetGroupBox* tile, unsigned short* buffer,
                                       int width, int height)
{
    CExposureSeries* series = CurrentSeries();
    if (!preset || !tile || !series || !buffer || width <= 0 || height <= 0)
        return;
    preset->SetAccordingExposureSeries(series);
    if (CPostProcessing::InitBuffer(buffer, QSize(width, height), tile->Label()->size(), true))
        preset->Process(series->m_uiWidth, series->m_uiHeight, true);
    tile->UpdateLabelPixmap();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    HDRPresetTimerStopHelper guard;
    updateDockWidgets(ePresets);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!pPostProcessing)
        return;
    HDRProgressThread progress(1, getProgressThreadDelay());
    OpenPresetProgress();
    // Choosing a preset always computes it, real-time mode or not.
    if (!RealTimeOn())
        pPostProcessing->m_bRefreshPending = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
    progress.Quit();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    HDRPresetTimerStopHelper guard;
    CPostProcessing* preset = pPostProcessing;
    CExposureSeries* series = CurrentSeries();
    if (preset) {
        int w = 0, h = 0;
        unsigned short* buffer = WorkingBuffer(&w, &h);
        if (bPreview || preset->m_bRefreshPending) {
            if (bPreview)
                buffer = SeriesBuffer(true, &w, &h);
            RunPresetThumbnail(preset, pPresetGroupBox, buffer, w, h);
        }
        // Without an image there is nothing to show: the preset does not become the current one,
        // so the first run on a document computes it.
        if ((!bPreview || preset->m_bRefreshPending) && series && buffer) {
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->SetCurrentPostProcessing(preset);
            if (preset != m_pCurrentPostProcessing || preset->m_bRefreshPending) {
                preset->SetAccordingExposureSeries(series);
                if (CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), bPreview))
                    preset->Process(series->m_uiWidth, series->m_uiHeight, bPreview);
                ShowPresetResult(bPreview);
            }
            if (m_pPresetsDockWidget)
                m_pPresetsDockWidget->resetCalculatedStates();
            if (pPresetGroupBox)
                pPresetGroupBox->m_bCalculated = true;
            m_pCurrentPostProcessing = preset;
        }
        UpdateCompareWindow();
        RedrawRadar();
        if (!bPreview && m_pImagePreview && m_pImagePreview->IsHistogram()) {
            const QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
        }
        preset->m_bRefreshPending = false;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (IProject::s_bLoading)
        return;
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(ePostProcessing);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (IProject::s_bLoading)
        return;
    if (postProcessingAct && postProcessingAct->isChecked())
        updateDockWidgets(ePresets);
}

void HDRMainWindow::presetCombineClicked()
{
    HDRPresetTimerStopHelper guard;
    if (m_pPresetCombineWindow)
        m_pPresetCombineWindow->exec();
}
