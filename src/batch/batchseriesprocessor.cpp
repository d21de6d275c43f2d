// One batch series: load, denoise, save.
#include "batch/batchseriesprocessor.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#include "engine/MP_noise.h"
#include "engine/MP_noiselevel.h"
#include "pipeline/imageloader.h"
#include "pipeline/postprocessing.h"
#include "pipeline/rgb16conversion.h"

namespace {

// The walk's view of one series: each chosen step is computed on the whole
// photo at once, and its measured result noise is what the walk reads.
class SeriesWalk : public IsoLadder::IWalkHost {
public:
    using Compute = std::function<bool(CPostProcessing&, float*)>;
    SeriesWalk(const std::map<int, std::shared_ptr<CPostProcessing>>& presets, Compute compute)
        : m_Presets(presets), m_Compute(std::move(compute))
    {
    }
    float ResultValue() const override { return m_fNoise; }
    void Select(int iso, bool unlessSelected) override
    {
        if (unlessSelected && iso == m_iIso)
            return;
        const auto found = m_Presets.find(iso);
        if (found == m_Presets.end() || !found->second)
            return;
        float noise = 0.0f;
        if (m_Compute(*found->second, &noise)) {
            m_iIso = iso;
            m_fNoise = noise;
        }
    }
    int Iso() const { return m_iIso; }

private:
    const std::map<int, std::shared_ptr<CPostProcessing>>& m_Presets;
    Compute m_Compute;
    int m_iIso = 0;
    float m_fNoise = 0.0f;
};

// The batch's walk reads one step more than the main view's.
constexpr int kWalkPasses = 29;

} // namespace

CBatchSeriesProcessor::CBatchSeriesProcessor(SSettings settings) : m_Settings(std::move(settings)) {}

bool CBatchSeriesProcessor::Compute(CPostProcessing& preset, const unsigned short* source, int width, int height,
                                    float* noise)
{
    if (!CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false))
        return false;
    CPostProcessing::SRunContext context;
    context.luminanceWeights = m_Settings.luminanceWeights;
    context.master = source;
    context.masterWidth = width;
    context.masterHeight = height;
    preset.SetRunContext(context);
    const CPostProcessing::SRunResult result = preset.Process(unsigned(width), unsigned(height), false);
    // Without the program's analysis service the run measures nothing: the walk
    // still needs the result's noise, on the same grid as the source's.
    if (noise)
        *noise = result.noiseMeasured ? result.resultNoise
                                      : MP_MT_GetOptimizeDeNoiseValue(width, height, CPostProcessing::GetBuffer(), 1);
    return result.ran;
}

bool CBatchSeriesProcessor::DenoiseBuffer(const unsigned short* source, int width, int height)
{
    m_iLastIso = 0;
    if (!m_Settings.automatic) {
        if (m_Settings.preset)
            return Compute(*m_Settings.preset, source, width, height, nullptr);
        return CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false);
    }
    // The source's own noise places it on the ladder; the walk climbs from there, or
    // from its noisiest brightness band's step as in the main view.
    MP_UI_FindBestDeNoiseRectangles(width, height, source);
    float peak = 0.0f;
    const float sourceNoise = MP_NoiseValueOfSigma(MP_EstimateNoiseSigmaAndPeak(width, height, source, peak));
    const int step = IsoLadder::StepOfNoise(sourceNoise);
    const int climbStep = IsoLadder::StepOfNoise(IsoLadder::WalkSource(sourceNoise, MP_NoiseValueOfSigma(peak)));
    std::printf("Batch source noise %f, step %d, %d ladder presets\n", double(sourceNoise), step,
                int(m_Settings.isoPresets.size()));
    SeriesWalk walk(m_Settings.isoPresets, [&](CPostProcessing& preset, float* noise) {
        return Compute(preset, source, width, height, noise);
    });
    const float startIso = step >= 0 ? float(IsoLadder::Step(std::max(step, climbStep)).iso) : -1.0f;
    if (m_Settings.level != IsoLadder::eLevelNone)
        IsoLadder::Walk(walk, startIso, IsoLadder::WalkTarget(m_Settings.level, sourceNoise),
                        IsoLadder::LevelClimb(m_Settings.level), kWalkPasses);
    else if (step >= 0)
        walk.Select(IsoLadder::Step(step).iso, false);
    m_iLastIso = walk.Iso();
    std::printf("Batch: ISO %d kept\n", m_iLastIso);
    if (m_iLastIso != 0)
        return true;
    // No preset of the ladder could run: the photo is written as it is, and says so.
    std::printf("Batch: no automatic denoise preset ran, the photo is kept as it is\n");
    return CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false);
}

IBatchSeriesRunner::EOutcome CBatchSeriesProcessor::Run(const SBatchSeriesJob& series, const QString& outputPath,
                                                        int)
{
    const QString master = series.masterPath.isEmpty() && !series.paths.isEmpty() ? series.paths.first()
                                                                                  : series.masterPath;
    float luminance = -1.0f;
    ELoadStatus status{};
    FIBITMAP* bitmap = ImageLoading::LoadImageFile(master, &luminance, &status);
    if (!bitmap)
        return EOutcome::NotLoaded;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    std::vector<unsigned short> source;
    try {
        source.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        FreeImage_Unload(bitmap);
        return EOutcome::NoMemory;
    }
    const bool converted = ImageLoading::ConvertToRGB16(bitmap, source.data(), true);
    FreeImage_Unload(bitmap);
    if (!converted)
        return EOutcome::NotLoaded;

    // The working buffer is shared with the main view: one user at a time.
    std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
    if (!DenoiseBuffer(source.data(), width, height))
        return EOutcome::NoMemory;
    const QSize size = CPostProcessing::GetBufferSize();
    m_strLastError = m_Settings.saver ? m_Settings.saver(outputPath, CPostProcessing::GetBuffer(), size.width(),
                                                         size.height(), master, series.dpiX > 0 ? series.dpiX : 300)
                                      : QStringLiteral("no writer");
    return m_strLastError.isEmpty() ? EOutcome::Saved : EOutcome::SaveFailed;
}
