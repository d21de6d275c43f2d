// The automatic choice of the denoise preset and the library's answers to the
// area's preset buttons.
#include "postprocessing/autodenoise.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/services.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The library categories of the three preset buttons.
constexpr int kPercentCategory = 2;
constexpr int kSharpenCategory = 3;
constexpr int kOwnCategory = 2;
} // namespace

HDRAutoDenoise::HDRAutoDenoise(HDRDenoiseArea* area, QObject* parent) : QObject(parent), m_pArea(area)
{
    connect(area, &HDRDenoiseArea::autoChoiceRequested, this, &HDRAutoDenoise::ChooseOptimal);
    connect(area, &HDRDenoiseArea::sharpenChoiceRequested, this, &HDRAutoDenoise::ChooseSharpen);
    connect(area, &HDRDenoiseArea::ownPresetRequested, this, &HDRAutoDenoise::ChooseOwn);
}

int HDRAutoDenoise::StartIso(float beforeIso)
{
    if (!std::isfinite(beforeIso))
        return 0;
    return MP_iclamp(int(std::clamp(beforeIso, 0.0f, 4.0e6f)), 50, 4000000);
}

HDRPresetGroupBox* HDRAutoDenoise::IsoTile(int category, int iso)
{
    HDRPresetsDockWidget* library = g_pHDRPresetsDockWidget;
    return library ? library->GetPresetGroupBoxByTitle(library->GetCategoryName(category) + " " +
                                                      QString::asprintf("ISO %d", iso))
                   : nullptr;
}

bool HDRAutoDenoise::SelectIsoPreset(int category, int iso, bool unlessSelected)
{
    HDRPresetsDockWidget* library = g_pHDRPresetsDockWidget;
    HDRPresetGroupBox* tile = IsoTile(category, iso);
    if (!library || !tile)
        return false;
    if (unlessSelected && tile->IsLabelHighlighted())
        return true;
    library->LabelClicked(tile);
    library->ScrollToActivePreset();
    library->SelectFilterButton(category);
    return true;
}

void HDRAutoDenoise::ChooseOptimal()
{
    const int iso = StartIso(m_pArea->GetDeNoiseBeforeIso());
    if (iso == 0) {
        MP_UI_SetShowSmartNoiseTextMode(0);
        std::printf("deNoiseAutoButtonClicked: the source noise is unknown, no preset is chosen\n");
        return;
    }
    // Without a stored result value per run the walk could only read a stale one.
    const bool search = m_pArea->IsDeNoiseAutoPending() && !Services::Options()->IsPreviewBuffer();
    // A walk that climbs at once never reads the start step: it is neither computed
    // nor measured, and the walk's first pass lights the first dot.
    const bool skipStart = search && IsoLadder::LevelClimb(ChosenLevel()).least > 0;
    MP_UI_SetShowSmartNoiseTextMode(search && !skipStart ? 1 : 0);
    m_bShown = false;
    m_iMeasuredIso = 0;
    m_bMeasuring = false;
    // Measured on tiles, the walk compares tile values only, and the image is
    // computed once, for the step it keeps; otherwise the start step is shown first.
    if (skipStart)
        m_bMeasuring = bool(m_measure);
    else if (!(search && MeasureStep(iso))) {
        SelectIsoPreset(kPercentCategory, iso, false);
        m_bShown = true;
    }
    if (search)
        WalkIsoLadder();
    MP_UI_SetShowSmartNoiseTextMode(0);
}

IsoLadder::ELevel HDRAutoDenoise::ChosenLevel() const
{
    const int level = m_pArea->AutoLevel();
    return level == 0 ? IsoLadder::eLevelNone : IsoLadder::ELevel(level - 1);
}

bool HDRAutoDenoise::MeasureStep(int iso)
{
    HDRPresetGroupBox* tile = m_measure ? IsoTile(kPercentCategory, iso) : nullptr;
    const float measured = tile && tile->PostProcessing() ? m_measure(*tile->PostProcessing()) : NAN;
    if (!std::isfinite(measured))
        return false;
    m_fMeasured = measured;
    m_iMeasuredIso = iso;
    return true;
}

void HDRAutoDenoise::WalkIsoLadder()
{
    const AutomaticDenoise::SSourceReading source = m_pArea->SourceReading();
    m_bMeasuring = m_bMeasuring || m_iMeasuredIso != 0;
    const float shown = WalkShownIso();
    const float start = AutomaticDenoise::ClimbStartIso(shown, source);
    m_iVisitedIso = int(start);
    m_reader = nullptr;
    m_bReaderMade = false;
    const int best = AutomaticDenoise::Choose(*this, source, ChosenLevel(), shown);
    m_bMeasuring = false;
    // The reading holds copies of the photo's tiles: not kept past the walk.
    m_reader = nullptr;
    m_bReaderMade = false;
    if (best >= 0) {
        m_pArea->SetDeNoiseBeforeIso(float(IsoLadder::Step(best).iso));
        m_fOutcomeIso = float(IsoLadder::Step(best).iso);
        m_fOutcomeSource = source.noise;
        m_fOutcomeStart = start;
    }
    m_pArea->SetDeNoiseAutoPending(false);
}

float HDRAutoDenoise::WalkShownIso() const
{
    // The climb is counted from where the photo's walk started: from its outcome a
    // new level would only ever climb higher, and "körnig" would denoise more than
    // the "homogen" it followed. Any other shown step (a new photo, a project's) is
    // a start of its own (AutomaticDenoise::ClimbStartIso).
    const float shown = m_pArea->GetDeNoiseBeforeIso();
    const float source = m_pArea->GetDeNoiseSourceValue();
    const bool outcome = m_fOutcomeIso > 0.0f && shown == m_fOutcomeIso && source == m_fOutcomeSource;
    return outcome ? m_fOutcomeStart : shown;
}

float HDRAutoDenoise::ResultValue() const
{
    const float value = m_iMeasuredIso != 0 ? m_fMeasured : m_pArea->GetDeNoiseResultMeasured();
    std::printf("Auto denoise step ISO %d: result noise %.6f (%s)\n",
                m_iVisitedIso, double(value),
                m_iMeasuredIso != 0 ? "tiles" : "whole image");
    return value;
}

void HDRAutoDenoise::Select(int iso, bool unlessSelected)
{
    m_iVisitedIso = iso;
    if (m_bMeasuring && MeasureStep(iso))
        return;
    // A measure that cannot measure this photo (too small for tiles) will not later in the walk.
    m_bMeasuring = false;
    // A tile highlighted before this walk showed nothing of this photo yet: it is computed.
    if (SelectIsoPreset(kPercentCategory, iso, unlessSelected && m_bShown)) {
        m_iMeasuredIso = 0;
        m_bShown = true;
    }
}

bool HDRAutoDenoise::Read(int iso, IsoLadder::SStepReading& reading)
{
    if (!m_bReaderMade) {
        m_bReaderMade = true;
        m_reader = m_makeReader ? m_makeReader() : nullptr;
    }
    HDRPresetGroupBox* tile = m_reader ? IsoTile(kPercentCategory, iso) : nullptr;
    if (!tile || !tile->PostProcessing() || !m_reader(*tile->PostProcessing(), reading))
        return false;
    if (reading.unbounded)
        std::printf("Auto denoise climb ISO %d: distance %.4f, estimated %.3f dB, unbounded\n", iso,
                    reading.distance, reading.estimate);
    else
        std::printf("Auto denoise climb ISO %d: distance %.4f, estimated %.3f dB, removed %.4f of the noise\n", iso,
                    reading.distance, reading.estimate, reading.removed);
    return true;
}

void HDRAutoDenoise::Pass() { MP_UI_SetShowSmartNoiseTextMode(MP_UI_GetShowSmartNoiseTextMode() + 1); }

void HDRAutoDenoise::Done()
{
    // The kept step that follows is chosen and shown, computed on the whole image once.
    m_bMeasuring = false;
    m_iMeasuredIso = 0;
    MP_UI_SetShowSmartNoiseTextMode(0);
}

void HDRAutoDenoise::ChooseSharpen()
{
    const int iso = StartIso(m_pArea->GetDeNoiseBeforeIso());
    if (iso == 0) {
        std::printf("deNoiseSharpenAutoButtonClicked: the source noise is unknown, no preset is chosen\n");
        return;
    }
    SelectIsoPreset(kSharpenCategory, iso, false);
}

void HDRAutoDenoise::ChooseOwn()
{
    HDRPresetsDockWidget* library = g_pHDRPresetsDockWidget;
    if (!library)
        return;
    if (library->IsFilterButtonChecked(kOwnCategory))
        library->SelectFirstVisiblePreset();
    else
        library->SelectFilterButton(kOwnCategory);
    library->ScrollToActivePreset();
}
