// The tool areas that are classes of their own: the dock builds each, places it
// among the groups the modes govern, carries out what its signals ask, and keeps
// the names other parts of the program call as forwards to the area.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/autodenoise.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/colortonesarea.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/greyconversionarea.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/lightmoodarea.h"
#include "postprocessing/optimizerarea.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/radararea.h"
#include "postprocessing/retoucharea.h"
#include "postprocessing/structurearea.h"
#include "postprocessing/webanimarea.h"

#include <QVBoxLayout>

// Connects the tool areas to the preset library and the recomputation of the image. Each
// Initialize method creates one area, passes it through PlaceToolArea and connects its signals, so
// its member pointer is set only after that method has run. Changes then take one of two paths: a
// plain recompute request goes straight to RecomputeForArea, while structure, film type and grey
// values first pass through a HandOn slot that stores them. The library pointer is global and may
// be null, so it is tested at each use.
void HDRPostProcessingDockWidget::PlaceToolArea(QGroupBox* area)
{
    // Appends at the end of the layout, so the order in which the Initialize methods run is the
    // order in which the areas appear.
    m_pContentLayout->addWidget(area);
    m_vecToolAreaGroups.append(area);
}

// Shared end point of the areas' change signals. With previews false, UpdatePostProcessing marks
// the bound preset as needing an update and as keeping its tile, then emits the request; without a
// bound preset it returns and nothing is computed.
void HDRPostProcessingDockWidget::RecomputeForArea(bool previews)
{
    if (previews)
        RefreshWithPreviews();
    else
        UpdatePostProcessing(true, true);
}

// ---- Structure assistant -------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructureArea = new HDRStructureArea(this);
    PlaceToolArea(m_pStructureArea);
    // This signal carries the values together with the previews flag, so one slot can store first
    // and recompute second; a separate recompute connection would compute twice.
    connect(m_pStructureArea, &HDRStructureArea::structureChanged, this,
            &HDRPostProcessingDockWidget::HandOnStructureData);
}

void HDRPostProcessingDockWidget::HandOnStructureData(const SStructureValues& v, bool previews)
{
    // The values must reach the library before the recomputation, because the update slot runs
    // synchronously and would otherwise finish before they were stored.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllStructureData(v.type, v.smooth, v.strengths[0], v.strengths[1],
                                                     v.strengths[2], v.strengths[3], v.show, v.colours[0],
                                                     v.colours[1], v.colours[2], v.colours[3]);
    RecomputeForArea(previews);
}


// ---- Film types ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypeArea = new HDRFilmTypeArea(this);
    PlaceToolArea(m_pFilmTypeArea);
    connect(m_pFilmTypeArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
    // Choosing a type and asking for a recomputation are separate signals: HandOnFilmType only
    // stores the type and computes nothing itself.
    connect(m_pFilmTypeArea, &HDRFilmTypeArea::filmTypeChosen, this, &HDRPostProcessingDockWidget::HandOnFilmType);
}

// Stores the type in the library and in the bound preset. A preset bound later does not depend on
// this call, since SetCurrentPostProcessing gives it the chain host's film type.
void HDRPostProcessingDockWidget::HandOnFilmType(int type)
{
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllFilmTypes(type);
    // No preset is bound before the first choice: nothing to write into.
    if (CurrentPostProcessing())
        CurrentPostProcessing()->SetFilmTyp(type);
}

// ---- Colour tones ----------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    m_pColorTonesArea = new HDRColorTonesArea(this);
    PlaceToolArea(m_pColorTonesArea);
    connect(m_pColorTonesArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
}

// ---- Light mood ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pLightMoodArea = new HDRLightMoodArea(this);
    PlaceToolArea(m_pLightMoodArea);
    connect(m_pLightMoodArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
}

// ---- Magnifier --------------------------------------------------------------------------

HDRCollapsible* HDRPostProcessingDockWidget::RadarSection() const { return m_pRadarArea; }

// ---- Retouch area ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pRetouchArea = new HDRRetouchArea(this);
    PlaceToolArea(m_pRetouchArea);
    connect(m_pRetouchArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
    connect(m_pRetouchArea, &HDRRetouchArea::openRequested, this,
            &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
}


// ---- Grey conversion -----------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyConversionArea = new HDRGreyConversionArea(this);
    PlaceToolArea(m_pGreyConversionArea);
    connect(m_pGreyConversionArea, &HDRGreyConversionArea::greyScaleChanged, this,
            &HDRPostProcessingDockWidget::HandOnGreyScale);
}

// Hue and intensity go to the library and to the bound preset before the refresh, so that the
// refresh already finds them. The signal has no previews flag; every change takes the path that
// includes the previews.
void HDRPostProcessingDockWidget::HandOnGreyScale(const SGreyConversionValues& v)
{
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllGreyScale(v.hue, v.intensity);
    // Until a preset is bound there is none being edited to take the values.
    if (CurrentPostProcessing()) {
        CurrentPostProcessing()->SetGreyScaleColor(v.hue);
        CurrentPostProcessing()->SetGreyScaleSaturation(v.intensity);
    }
    RefreshWithPreviews();
}

// ---- Web animation --------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    m_pWebAnimArea = new HDRWebAnimArea(this);
    PlaceToolArea(m_pWebAnimArea);
    // The host renders the frames and writes the page.
    connect(m_pWebAnimArea, &HDRWebAnimArea::saveRequested, this, [](const SWebAnimValues& v, bool video) {
        // The host takes the video flag first, whereas the signal delivers it last.
        PPChain::Host().CalcWebAnim(video, v.quality, v.author, v.title);
    });
}

// ---- Denoise area and the automatic choice of its preset ------------------------------------

void HDRPostProcessingDockWidget::InitializeDeNoiseArea()
{
    m_pDenoiseArea = new HDRDenoiseArea(this);
    PlaceToolArea(m_pDenoiseArea);
    // Takes the area's pointer, so the area has to be created first.
    m_pAutoDenoise = new HDRAutoDenoise(m_pDenoiseArea, this);
    connect(m_pDenoiseArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
    connect(m_pDenoiseArea, &HDRDenoiseArea::seriesRecomputeRequested, this,
            &HDRPostProcessingDockWidget::RecomputeSeriesAndPreset);
    connect(m_pDenoiseArea, &HDRDenoiseArea::calibrationLoadRequested, this,
            [this] { emit loadImageRequested(QString(), false); });
    connect(m_pDenoiseArea, &HDRDenoiseArea::calibrationRemovalRequested, this,
            &HDRPostProcessingDockWidget::RemoveCalibrationFrames);
}

// Asks before removing: dark true means the dark frames, false the flat frames. A refusal leaves
// the series and the image as they are.
void HDRPostProcessingDockWidget::RemoveCalibrationFrames(bool dark)
{
    // The title is passed as an untranslated literal that QT_TR_NOOP only marks for translation,
    // while the question is already translated here.
    const bool yes = dark ? HDRPPChainEditor::Confirm(this, QT_TR_NOOP("Darkframe entfernen?"), tr("Soll das Darkframe wirklich entfernt werden?"))
                          : HDRPPChainEditor::Confirm(this, QT_TR_NOOP("Flatframe entfernen?"), tr("Soll das Flatframe wirklich entfernt werden?"));
    if (!yes)
        return;
    // Without a loaded series nothing is removed, but the recomputation below is still requested.
    if (g_pExposureSeries)
        dark ? g_pExposureSeries->RemoveDarkFrames() : g_pExposureSeries->RemoveFlatFrames();
    RecomputeSeriesAndPreset();
}

// Used when the source series itself changes, not just a setting. The series request goes out
// first so that post-processing follows it, and it is emitted even when no preset is bound, in
// which case the second call does nothing.
void HDRPostProcessingDockWidget::RecomputeSeriesAndPreset()
{
    emit updateHDRForced(false);
    UpdatePostProcessing(true, true);
}

// ---- Optimizer -------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizerArea = new HDROptimizerArea(this);
    PlaceToolArea(m_pOptimizerArea);
    connect(m_pOptimizerArea, &HDRToolArea::recomputeRequested, this, &HDRPostProcessingDockWidget::RecomputeForArea);
    // The library is looked up when the signal arrives, not when it is connected, so it may be
    // created or go away in between.
    connect(m_pOptimizerArea, &HDROptimizerArea::thumbnailsRequested, this, [](bool make) {
        if (!g_pHDRPresetsDockWidget)
            return;
        // Stopping works whether or not the library is visible, but creating needs it visible:
        // make = true with a hidden library does nothing, and the request is not remembered here
        // for later.
        if (!make)
            g_pHDRPresetsDockWidget->StopAllPreviews();
        else if (g_pHDRPresetsDockWidget->isVisible())
            g_pHDRPresetsDockWidget->CreateAllPreviews(true);
    });
}

