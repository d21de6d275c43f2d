// The member entry points of the document operations on photos and series:
// reload and synthetic exposures, the series result, project keys and pixel
// files, and series geometry are implemented as SeriesOps functions (each
// concern in its own file); the members here hand over to them. The preparation
// steps after loading are here too: alignment, latitude optimisation and
// de-ghosting, as the image-preparation options have them switched on.
#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/services.h"

bool CExposure::Reload() { return SeriesOps::Reload(*this); }

bool CExposure::Synthetic(const CExposure* source, float exposureValue)
{
    return SeriesOps::Synthetic(*this, source, exposureValue, Services::Options()->IsPreviewBuffer());
}

void CExposureSeries::UpdateSynthetics() { SeriesOps::UpdateSynthetics(*this); }

bool CExposureSeries::HDR(bool force, bool) { return SeriesOps::HDR(*this, force); }

void CExposureSeries::PrepareDepthMap(float smoothing) { SeriesOps::PrepareDepthMap(*this, smoothing); }

void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder)
{
    if (!SeriesOps::SaveProject(*this, settings, dataFolder))
        IProject::ReportSaveFailure();
}

void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder)
{
    SeriesOps::LoadProject(*this, settings, dataFolder);
}

void CExposureSeries::RotateRight() { SeriesOps::RotateRight(*this); }
void CExposureSeries::RotateLeft() { SeriesOps::RotateLeft(*this); }
void CExposureSeries::Flip() { SeriesOps::Flip(*this); }
void CExposureSeries::Mirror() { SeriesOps::Mirror(*this); }

int CExposureSeries::Resize(int x1, int y1, int x2, int y2, bool rescalePreview)
{
    return SeriesOps::Resize(*this, x1, y1, x2, y2, rescalePreview);
}

bool CExposureSeries::RecalcPreview() { return SeriesOps::RecalcPreview(*this); }
void CExposureSeries::RecalcPreviewSeries() { SeriesOps::RecalcPreviewSeries(*this); }

namespace {
// The image-preparation window's lower half of a slider counts for less.
float PreparationSlider(float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; }
} // namespace

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* only, bool flag)
{
    Services::ApplyLuminanceWeights();
    const ImageLoading::SRawDevelopmentOptions o = ImageLoading::RawDevelopmentOptions();
    const bool aligns = o.AlignmentRebuildsPreview();
    if (aligns)
        Align(2, o.alignmentDisplacement, o.alignmentRotation, o.alignmentZoom, o.alignmentDetail,
              o.alignmentMicroDetails, PreparationSlider(o.alignmentRadius), PreparationSlider(o.alignmentAccuracy),
              o.alignmentAutoCrop, o.alignmentInterpolation, o.alignmentGenetic, only, flag);
    if (o.optimizeGroup && o.optimizeExposure)
        OptimizeLatitudeExpose();
    if (aligns || o.optimizeGroup)
        UpdateSynthetics();
    if (o.deghostGroup && !only)
        CalcDeGhostWeights(o.deghostSharpness);
}
