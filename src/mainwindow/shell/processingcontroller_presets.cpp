// Processing control, preset part: choosing a preset tile in the presets dock,
// the re-run of the current preset after an edit, the thumbnail and main-view
// runs of a preset, the preset progress, the highlighting of the two
// post-processing docks, what a run takes from the interface (its run context)
// and what the user sees of a run's result. The
// preset run and the document model reach no window themselves: this file
// reads the docks for them and applies what they return.
//
// A preset run has two passes. The thumbnail pass scales the image into the
// shared preview buffer at the size of the tile's picture label and runs the
// preset there; the main pass fills the shared main buffer at the working size,
// runs the preset and shows the result. The recompute request of a preset
// (m_bRefreshPending) makes a run do both, even for the preset already shown.
// Every entry point holds the thumbnail-timer guard, so the presets dock computes
// no thumbnail of its own while a run is in progress.
#include "mainwindow/shell/processingcontroller.h"

#include "app/hdrprogresswindow.h"
#include "app/noisedisplay.h"
#include "app/options.h"
#include "app/project.h"
#include "app/services_ui.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/subwindows.h"
#include "model/exposureseries.h"
#include "model/noisemeasure.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/tilereading.h"
#include "views/hdrimagepreview.h"

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <iterator>

namespace Processing {

namespace {

// The remaining noise of a full run in the denoise area: dashes in preview mode or
// where nothing could be read (a result blown or crushed throughout); else the
// measurement bounded by the source's noise is stored for the automatic choice,
// and the panel's value, percentage and icon show the noise as seen
// (MP_MT_GetSeenDeNoiseValue), the measurement only where that has no reading.
void ShowResultNoise(float measured, float seen)
{
    Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    if (!dock)
        return;
    if (Services::Options()->IsPreviewBuffer() || !std::isfinite(measured)) {
        if (!std::isfinite(measured))
            dock->SetResultNoiseValue(measured);
        dock->SetResultNoiseLabel(QStringLiteral("---"));
        dock->ClearDeNoiseIcon(false);
        return;
    }
    const float source = dock->SourceNoiseValue();
    const float r = std::min(measured, source);
    // The seen noise is read against the source on its own windows and bounded there;
    // the fine measure and the source's fine estimate miss noise that neighbours
    // share (a camera's) and read fine texture, so they only stand in without it.
    const float shownValue = std::isfinite(seen) ? seen : r;
    dock->SetResultNoiseValue(shownValue);
    dock->SetResultNoiseMeasured(r);
    const float shown = std::clamp(shownValue * 100.0f * 0.666f, 0.0f, 99.9f);
    dock->SetResultNoiseLabel(QString::asprintf("%4.1f", double(shown)) + QLatin1Char('%'));
    dock->SetDeNoiseIconByValue(false, shownValue);
}

// The optimizer's newly measured automatic values on its sliders.
void ShowOptimizerValues(const CPostProcessing::SOptimizerValues& values)
{
    Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    if (!dock)
        return;
    using Dock = Services::IPostProcessingDock;
    static constexpr void (Dock::*kSetters[CPostProcessing::eOPTIMIZE_COUNT])(float) = {
        &Dock::SetOptimizeDenoiseSliderValueF, &Dock::SetOptimizeGammaSliderValueF,
        &Dock::SetOptimizeContrastSliderValueF, &Dock::SetOptimizeColorSliderValueF,
        &Dock::SetOptimizeSharpenSliderValueF};
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i)
        if (values.shown[i])
            (dock->*kSetters[i])(values.value[i]);
}

// The denoise area's, the options dialog's and the master's part of a run context.
void FillInterfaceContext(CPostProcessing::SRunContext& context, const CExposureSeries* series)
{
    float weights[3] = {};
    if (Services::Options()->LuminanceWeights(weights))
        context.luminanceWeights = std::array<float, 3>{weights[0], weights[1], weights[2]};
    context.master = CProcessingController::MasterBufferOf(series, &context.masterWidth, &context.masterHeight);
    const Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    if (!dock)
        return;
    context.filmType = CPostProcessing::SFilmTypeChoice{dock->CurrentFilmType(), dock->FilmTypeIntensity(),
                                                        dock->FilmTypeGrain()};
    float record[Services::FILMTYPE_VALUES];
    for (int i = 0; dock->FilmTypeRecord(i, record); ++i)
        context.filmTypeTable.insert(context.filmTypeTable.end(), std::begin(record), std::end(record));
    context.luminanceFromImage = dock->IsDenoiseRGBBFromImage();
    context.channelShowMode = dock->GetDeNoiseChannelShowMode();
    context.difference = dock->DifferenceSliderValue();
    CPostProcessing::SOptimizerSettings optimizer;
    optimizer.type = dock->OptimizerType();
    optimizer.opacity = dock->OptimizerOpacity();
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i) {
        optimizer.on[i] = dock->IsOptimizeButtonOn(i);
        optimizer.offset[i] = dock->OptimizeOffset(i);
    }
    context.optimizer = optimizer;
    float a[3] = {}, b[3] = {};
    if (dock->GetColorTonesColors(a, b))
        context.colorTones = std::array<float, 6>{a[0], a[1], a[2], b[0], b[1], b[2]};
}

} // namespace

// ---- Re-running the current preset ----------------------------------------------------

void CProcessingController::UpdateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper guard;
    CPostProcessing* preset = m_Host.CurrentPreset();
    CExposureSeries* series = CurrentSeries();
    int w = 0, h = 0;
    unsigned short* buffer = WorkingBuffer(&w, &h);
    if (!preset || !series || !buffer || !m_Host.HasPreview())
        return;
    m_Host.ShowLayout(IProcessingHost::eLayoutPostProcessing);
    HDRPresetGroupBox* tile = m_Host.SelectedTile();

    if (!RealTimeFlag()) {
        // Nothing is computed: the lit refresh button says the picture is out of date.
        m_Host.SetRefreshEnabled(true);
        if (tile && !preset->m_bKeepPresetTile)
            EnablePresetTileButtons(tile);
        return;
    }

    const bool pending = preset->m_bUpdateNeeded || preset->m_bRefreshPending;
    if (MP_UI_GetAnimMode() == 0 && tile && pending) {
        RunPresetThumbnail(preset, tile, buffer, w, h);
        if (preset->m_bUpdateNeeded && !preset->m_bKeepPresetTile)
            EnablePresetTileButtons(tile);
    }
    if (preset->m_bUpdateNeeded || preset->m_bRefreshPending) {
        HDRProgressThread progress(1, m_Host.ProgressDelay());
        OpenPresetProgress();
        RunPreset(*preset, *series, buffer, w, h, QSize(w, h), false);
        ShowPresetResult(false);
        progress.Quit();
    }

    m_Host.UpdateCompareWindow();
    m_Host.RedrawRadar();
    m_Host.RefreshGeometryPainter();
    preset->m_bKeepPresetTile = false;
}

void CProcessingController::RecomputeCurrentPreset()
{
    // The chain is unchanged but its picture is not: the request makes the run happen.
    CPostProcessing* preset = m_Host.CurrentPreset();
    if (preset)
        preset->m_bRefreshPending = true;
    UpdateCurrentPostProcessing();
    if (preset)
        preset->m_bRefreshPending = false;
}

// ---- One run of a preset and what the user sees of it ----------------------------------

CPostProcessing::SRunContext CProcessingController::RunContextOf(const CExposureSeries* series)
{
    CPostProcessing::SRunContext context;
    if (series) {
        context.depthMap = series->m_pusDepthMap;
        context.depthMapWidth = series->m_iDepthMapWidth;
        context.depthMapHeight = series->m_iDepthMapHeight;
    }
    FillInterfaceContext(context, series);
    return context;
}

void CProcessingController::RunPreset(CPostProcessing& preset, const CExposureSeries& series,
                                      const unsigned short* buffer, int width, int height, const QSize& target,
                                      bool preview)
{
    preset.SetRunContext(RunContextOf(&series));
    if (CPostProcessing::InitBuffer(buffer, QSize(width, height), target, preview))
        ApplyRunResult(preset.Process(series.m_uiWidth, series.m_uiHeight, preview));
}

namespace {
// The batch's threshold too; tests lower it to measure small photos on tiles.
qint64 g_tileMeasureFrom = AutomaticDenoise::TILE_MEASURE_FROM;
} // namespace

qint64 CProcessingController::TileMeasureFrom() { return g_tileMeasureFrom; }
void CProcessingController::SetTileMeasureFrom(qint64 pixels) { g_tileMeasureFrom = pixels; }

float CProcessingController::MeasurePreset(CPostProcessing& preset) const
{
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    const CExposureSeries* series = CurrentSeries();
    int w = 0, h = 0;
    const unsigned short* buffer = WorkingBuffer(&w, &h);
    Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    if (!series || !buffer || !dock || Services::Options()->IsPreviewBuffer() || qint64(w) * h < g_tileMeasureFrom)
        return none;
    preset.SetRunContext(RunContextOf(series));
    const float measured = preset.MeasureOnTiles(buffer, w, h);
    return std::isfinite(measured) ? std::min(measured, dock->SourceNoiseValue()) : none;
}

std::function<bool(CPostProcessing&, IsoLadder::SStepReading&)> CProcessingController::StepReader() const
{
    const CExposureSeries* series = CurrentSeries();
    int w = 0, h = 0;
    const unsigned short* buffer = WorkingBuffer(&w, &h);
    if (!series || !buffer || Services::Options()->IsPreviewBuffer())
        return {};
    // A single photo's working buffer holds its pixels as developed; a merge's holds
    // noise none of its sensors left alone.
    const CExposure* master = series->m_pMaster;
    const bool single = series->m_vecExposures.size() == 1 && master && int(master->m_uiWidth) == w &&
                        int(master->m_uiHeight) == h;
    std::shared_ptr<const CTileReading> reading;
    {
        std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
        reading = std::make_shared<const CTileReading>(buffer, w, h, single ? master->m_SensorNoise : MP_SensorSigma{});
    }
    if (!reading->Valid())
        return {};
    return [reading, context = RunContextOf(series)](CPostProcessing& preset, IsoLadder::SStepReading& r) {
        preset.SetRunContext(context);
        return reading->Read(preset, r);
    };
}

void CProcessingController::DocumentEdited()
{
    Services::IMainWindow* window = Services::MainWindow();
    if (!window)
        return;
    window->EnableSaveProjectAction();
    if (window->IncrementChangeCounter() > 2) {
        if (Services::ITimeline* timeline = Services::Timeline())
            timeline->SetAllUnselected();
    }
    window->UpdateWindowTitle();
}

CExposureSeries::SEvents CProcessingController::SeriesEvents()
{
    CExposureSeries::SEvents events;
    events.edited = &DocumentEdited;
    events.computing = [] {
        if (Services::IMainWindow* window = Services::MainWindow())
            window->FitToScreenOnFirstCalculation();
    };
    events.imagesLoaded = [](int pixels) {
        Services::IMainWindow* window = Services::MainWindow();
        if (window && window->HasStatistic())
            window->HandleStatisticValue(QStringLiteral("m_iLargestImageLoaded"), pixels);
    };
    return events;
}

void CProcessingController::ApplyRunResult(const CPostProcessing::SRunResult& result)
{
    if (!result.ran)
        return;
    Services::IMainWindow* window = Services::MainWindow();
    if (result.full && window) {
        // A full run is an edit of the document.
        window->FitToScreenOnFirstCalculation();
        DocumentEdited();
    }
    if (result.noiseMeasured)
        ShowResultNoise(result.resultNoise, result.resultSeen);
    ShowOptimizerValues(result.optimizer);
    if (window && window->HasStatistic())
        window->HandleStatisticValue(QStringLiteral("m_iHighestPPCalcTime"), int(result.milliseconds));
    if (result.cancelled) {
        // The picture is not the edit's: the refresh button stays lit for another try.
        if (Services::IImagePreview* preview = Services::ImagePreview()) {
            preview->SetRefreshButtonEnabled(true);
            preview->SetNextRefreshButtonEnabledIgnore(true);
        }
    }
}

void CProcessingController::ShowSourceNoise(const Model::SSourceNoise& noise)
{
    Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    Model::INoiseDisplay* display = Model::NoiseDisplay();
    if (!dock)
        return;
    const QString text = Model::NoisePercentText(noise.reading.noise);
    if (display) {
        display->SetSourceNoiseValue(noise.reading.noise);
        display->SetSourceReading(noise.reading);
        display->SetSourceNoiseLabel(text);
    }
    dock->SetDeNoiseIconByValue(true, noise.reading.noise);
    dock->SetResultNoiseLabel(text);
    dock->SetDeNoiseIconByValue(false, noise.reading.noise);
    if (!display)
        return;
    if (noise.colourMeasured)
        display->SetSourceColorNoiseLabel(Model::ColorNoisePercentText(noise.colourNoise));
    display->SetDeNoiseExifToLabel(noise.isoSpeed);
}

void CProcessingController::MeasureSourceNoise(CExposureSeries& series)
{
    ShowSourceNoise(Model::MeasureSourceNoise(series));
}

// ---- Preset tiles ------------------------------------------------------------------------

void CProcessingController::OpenPresetProgress()
{
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::AddMessage(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Entrauschen"));
}

void CProcessingController::ShowPresetResult(bool preview)
{
    const QPixmap pixmap = CPostProcessing::CreatePixmap(true, preview);
    if (!pixmap.isNull())
        m_Host.ShowPixmap(pixmap);
    m_Host.RedrawResultHistogram();
}

void CProcessingController::EnablePresetTileButtons(HDRPresetGroupBox* tile)
{
    tile->ResetButton()->setEnabled(true);
    if (QPushButton* save = tile->SaveButton())
        save->setEnabled(true);
}

void CProcessingController::RunPresetThumbnail(CPostProcessing* preset, HDRPresetGroupBox* tile,
                                               unsigned short* buffer, int width, int height)
{
    CExposureSeries* series = CurrentSeries();
    if (!preset || !tile || !series || !buffer || width <= 0 || height <= 0)
        return;
    RunPreset(*preset, *series, buffer, width, height, tile->Label()->size(), true);
    tile->UpdateLabelPixmap();
}

void CProcessingController::UpdatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile)
{
    HDRPresetTimerStopHelper guard;
    m_Host.ShowLayout(IProcessingHost::eLayoutPresets);
    m_Host.SetRefreshEnabled(false);
    if (!preset)
        return;
    HDRProgressThread progress(1, m_Host.ProgressDelay());
    OpenPresetProgress();
    // Choosing a preset always computes it, real-time mode or not.
    const COptions* options = COptions::getInstancePtr();
    if (options && !options->m_bRealTime)
        preset->m_bRefreshPending = true;
    UpdatePostProcessing(preset, tile, false);
    progress.Quit();
}

void CProcessingController::UpdatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool preview)
{
    HDRPresetTimerStopHelper guard;
    CExposureSeries* series = CurrentSeries();
    if (preset) {
        int w = 0, h = 0;
        unsigned short* buffer = WorkingBuffer(&w, &h);
        if (preview || preset->m_bRefreshPending) {
            if (preview)
                buffer = SeriesBuffer(true, &w, &h);
            RunPresetThumbnail(preset, tile, buffer, w, h);
        }
        // Without an image there is nothing to show: the preset does not become the current one,
        // so the first run on a document computes it.
        if ((!preview || preset->m_bRefreshPending) && series && buffer) {
            m_Host.SetDockPreset(preset);
            if (preset != m_Host.CurrentPreset() || preset->m_bRefreshPending) {
                RunPreset(*preset, *series, buffer, w, h, QSize(w, h), preview);
                ShowPresetResult(preview);
            }
            m_Host.ResetCalculatedStates();
            if (tile)
                tile->m_bCalculated = true;
            m_Host.SetCurrentPreset(preset);
        }
        m_Host.UpdateCompareWindow();
        m_Host.RedrawRadar();
        if (!preview && m_Host.PreviewShowsHistogram()) {
            const QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_Host.ShowPixmap(pixmap);
        }
        preset->m_bRefreshPending = false;
    }
    m_Host.ResetExposureLabelHighlights();
}

// ---- Dock highlighting and the combine window ---------------------------------------------

void CProcessingController::HighlightPostProcessingDockWidget()
{
    if (IProject::s_bLoading)
        return;
    if (m_Host.PostProcessingDockVisible())
        m_Host.ShowLayout(IProcessingHost::eLayoutPostProcessing);
}

void CProcessingController::HighlightPresetsDockWidget()
{
    if (IProject::s_bLoading)
        return;
    if (m_Host.PostProcessingActionChecked())
        m_Host.ShowLayout(IProcessingHost::eLayoutPresets);
}

void CProcessingController::PresetCombineClicked()
{
    HDRPresetTimerStopHelper guard;
    m_Host.RunPresetCombineWindow();
}

} // namespace Processing
