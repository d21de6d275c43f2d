// The automatic choice of the denoise preset and the library's answers to the
// area's preset buttons.
#include "postprocessing/autodenoise.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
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
    MP_UI_SetShowSmartNoiseTextMode(search ? 1 : 0);
    SelectIsoPreset(kPercentCategory, iso, false);
    if (search)
        WalkIsoLadder();
    MP_UI_SetShowSmartNoiseTextMode(0);
}

void HDRAutoDenoise::WalkIsoLadder()
{
    const int level = m_pArea->AutoLevel();
    const float target = IsoLadder::WalkTarget(level == 0 ? IsoLadder::eLevelNone : IsoLadder::ELevel(level - 1),
                                               m_pArea->GetDeNoiseSourceValue());
    m_bMeasuring = bool(m_measure);
    m_iMeasuredIso = 0;
    const int best = IsoLadder::Walk(*this, m_pArea->GetDeNoiseBeforeIso(), target, IsoLadder::FLAT_SHARE);
    m_bMeasuring = false;
    if (best >= 0)
        m_pArea->SetDeNoiseBeforeIso(float(IsoLadder::Step(best).iso));
    m_pArea->SetDeNoiseAutoPending(false);
}

float HDRAutoDenoise::ResultValue() const
{
    return m_iMeasuredIso != 0 ? m_fMeasured : m_pArea->GetDeNoiseResultValue();
}

void HDRAutoDenoise::Select(int iso, bool unlessSelected)
{
    HDRPresetGroupBox* tile = m_bMeasuring ? IsoTile(kPercentCategory, iso) : nullptr;
    // The shown step's value is the area's; a step without a tile runs nothing and
    // the walk reads the last value again, as when it is selected.
    if (tile && unlessSelected && tile->IsLabelHighlighted()) {
        m_iMeasuredIso = 0;
        return;
    }
    const float measured = tile && tile->PostProcessing() ? m_measure(*tile->PostProcessing()) : NAN;
    if (std::isfinite(measured)) {
        m_fMeasured = measured;
        m_iMeasuredIso = iso;
        return;
    }
    if (SelectIsoPreset(kPercentCategory, iso, unlessSelected))
        m_iMeasuredIso = 0;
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
