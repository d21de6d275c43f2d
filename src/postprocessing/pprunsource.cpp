// The run's reads of the areas and its writes back (see the header).
#include "postprocessing/pprunsource.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/colortonesarea.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/optimizerarea.h"
#include "postprocessing/ownthread.h"

// ---- Film type -------------------------------------------------------------------------------

int HDRPPRunSource::CurrentFilmType() const { return m_Areas.filmTypes ? m_Areas.filmTypes->CurrentType() : 0; }
// Reads 0 without a film type area. Only filmTypes and colorTones are tested for null in this
// class; denoise and optimizer are used directly, so both must be set in SAreas before a run asks
// for anything of theirs.
float HDRPPRunSource::FilmTypeIntensity() const
{
    return m_Areas.filmTypes ? m_Areas.filmTypes->Values().intensity : 0.0f;
}
float HDRPPRunSource::FilmTypeGrain() const { return m_Areas.filmTypes ? m_Areas.filmTypes->Values().grain : 0.0f; }
// Without a film type area the result is false and nothing here writes to `record`, so a caller
// must look at the result before it reads the values.
bool HDRPPRunSource::FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const
{
    return m_Areas.filmTypes && m_Areas.filmTypes->Record(index, record);
}

// ---- Denoise display (the area carries out writes from other threads itself) -----------------

bool HDRPPRunSource::IsDenoiseRGBBFromImage() const { return m_Areas.denoise->IsDenoiseRGBBFromImage(); }
int HDRPPRunSource::GetDeNoiseChannelShowMode() const { return m_Areas.denoise->GetDeNoiseChannelShowMode(); }
float HDRPPRunSource::DifferenceSliderValue() const { return m_Areas.denoise->DifferenceSliderValue(); }
float HDRPPRunSource::SourceNoiseValue() const { return m_Areas.denoise->GetDeNoiseSourceValue(); }
void HDRPPRunSource::SetResultNoiseValue(float value) { m_Areas.denoise->SetResultNoiseValue(value); }
void HDRPPRunSource::SetResultNoiseMeasured(float value) { m_Areas.denoise->SetResultNoiseMeasured(value); }
void HDRPPRunSource::SetResultNoiseLabel(const QString& text) { m_Areas.denoise->SetResultNoiseLabel(text); }
void HDRPPRunSource::ClearDeNoiseIcon(bool source) { m_Areas.denoise->ClearDeNoiseIcon(source); }
void HDRPPRunSource::SetDeNoiseIconByValue(bool source, float value)
{
    m_Areas.denoise->SetDeNoiseIconByValue(source, value);
}

// ---- Optimizer -------------------------------------------------------------------------------

int HDRPPRunSource::OptimizerType() const { return m_Areas.optimizer->Values().type; }
float HDRPPRunSource::OptimizerOpacity() const { return m_Areas.optimizer->Values().opacity; }

bool HDRPPRunSource::IsOptimizeButtonOn(int which) const
{
    // The range test has to stand before the subscript: a row of -1 or ROWS then reads as switched
    // off and `on` is not indexed beyond its end.
    return which >= 0 && which < HDROptimizerArea::ROWS && m_Areas.optimizer->Values().on[which];
}

float HDRPPRunSource::OptimizeOffset(int which) const
{
    // A row outside 0 to ROWS - 1 gives 0.0f and the area is not asked for its trend.
    return which >= 0 && which < HDROptimizerArea::ROWS ? m_Areas.optimizer->Trend(which) : 0.0f;
}

// The way of all five slider setters below to the optimizer area; a new one should go through here
// too, so that it gets the same change of thread.
void HDRPPRunSource::SetOptimum(int row, float optimum)
{
    // The passes may run on the batch thread; the slider belongs to the dock's.
    HDROptimizerArea* area = m_Areas.optimizer;
    // The lambda copies the area pointer, the row and the value and does not capture `this`, so it
    // holds no reference to this object or to the locals of the call.
    PPThread::RunOn(m_Areas.owner, [area, row, optimum] { area->SetOptimum(row, optimum); });
}

// The eOPTIMIZE_ constants serve directly as row numbers of the optimizer area, so their values
// and the order of the area's rows have to stay in step.
void HDRPPRunSource::SetOptimizeDenoiseSliderValueF(float optimum) { SetOptimum(CPostProcessing::eOPTIMIZE_DENOISE, optimum); }
void HDRPPRunSource::SetOptimizeGammaSliderValueF(float optimum) { SetOptimum(CPostProcessing::eOPTIMIZE_GAMMA, optimum); }
void HDRPPRunSource::SetOptimizeContrastSliderValueF(float optimum)
{
    SetOptimum(CPostProcessing::eOPTIMIZE_CONTRAST, optimum);
}
void HDRPPRunSource::SetOptimizeColorSliderValueF(float optimum) { SetOptimum(CPostProcessing::eOPTIMIZE_COLOR, optimum); }
void HDRPPRunSource::SetOptimizeSharpenSliderValueF(float optimum)
{
    SetOptimum(CPostProcessing::eOPTIMIZE_SHARPEN, optimum);
}

// ---- Colour tones ------------------------------------------------------------------------------

bool HDRPPRunSource::GetColorTonesColors(float a[3], float b[3]) const
{
    // On false, `a` and `b` are left as the caller passed them.
    if (!m_Areas.colorTones)
        return false;
    // The area takes six separate pointers: the first three fill `a`, the last three fill `b`,
    // component by component.
    m_Areas.colorTones->GetColorTonesColors(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2]);
    return true;
}
