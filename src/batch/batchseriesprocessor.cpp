// One batch series: load, denoise, save; or, in the 32-bit modes, load, fuse, save.
#include "batch/batchseriesprocessor.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

#include "batch/batchfusion.h"
#include "batch/batchgrouping.h"
#include "batch/batchmerge.h"
#include "engine/noise/MP_noise.h"
#include "engine/MP_stats.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/imageloader.h"
#include "pipeline/postprocessing.h"
#include "pipeline/rgb16conversion.h"
#include "pipeline/tilereading.h"

namespace {

// The walk's view of one series: each chosen step is computed on the whole
// photo, and its measured result noise is what the walk reads; on a photo as
// large as the denoise area measures on tiles (AutomaticDenoise::TILE_MEASURE_FROM)
// the steps the walk visits are measured on tiles as there, and only the kept
// step is computed on the whole photo.
class SeriesWalk : public IsoLadder::IWalkHost {
public:
    using Compute = std::function<bool(CPostProcessing&, float*)>;
    using Measure = std::function<float(CPostProcessing&)>;
    using Reader = std::function<bool(CPostProcessing&, IsoLadder::SStepReading&)>;
    SeriesWalk(const std::map<int, std::shared_ptr<CPostProcessing>>& presets, Compute compute, Measure measure,
               Reader reader)
        : m_Presets(presets), m_Compute(std::move(compute)), m_Measure(std::move(measure)),
          m_Read(std::move(reader)), m_bMeasuring(bool(m_Measure))
    {
    }
    float ResultValue() const override { return m_fNoise; }
    void Select(int iso, bool unlessSelected) override
    {
        const auto found = m_Presets.find(iso);
        if (found == m_Presets.end() || !found->second)
            return;
        if (m_bMeasuring) {
            const float measured = m_Measure(*found->second);
            if (std::isfinite(measured)) {
                m_fNoise = measured;
                return;
            }
            // Tiles that cannot measure this photo will not later in the walk.
            m_bMeasuring = false;
        }
        if (unlessSelected && iso == m_iIso)
            return;
        float noise = 0.0f;
        if (m_Compute(*found->second, &noise)) {
            m_iIso = iso;
            m_fNoise = noise;
        }
    }
    bool Read(int iso, IsoLadder::SStepReading& reading) override
    {
        const auto found = m_Presets.find(iso);
        return m_Read && found != m_Presets.end() && found->second && m_Read(*found->second, reading);
    }
    // The kept step that follows is computed on the whole photo.
    void Done() override { m_bMeasuring = false; }
    int Iso() const { return m_iIso; }

private:
    const std::map<int, std::shared_ptr<CPostProcessing>>& m_Presets;
    Compute m_Compute;
    Measure m_Measure;
    Reader m_Read;
    bool m_bMeasuring;
    int m_iIso = 0;
    float m_fNoise = 0.0f;
};

QString MasterPath(const SBatchSeriesJob& series)
{
    return series.masterPath.isEmpty() && !series.paths.isEmpty() ? series.paths.first() : series.masterPath;
}

// A photo at full quality as RGB48; false with the reason in `failure` when it cannot be had.
bool LoadFull(const QString& path, std::vector<unsigned short>& rgb, int& width, int& height,
              IBatchSeriesRunner::EOutcome& failure)
{
    using EOutcome = IBatchSeriesRunner::EOutcome;
    failure = EOutcome::NotLoaded;
    float luminance = -1.0f;
    ELoadStatus status{};
    FIBITMAP* bitmap = ImageLoading::LoadImageFile(path, &luminance, &status);
    if (!bitmap)
        return false;
    width = int(FreeImage_GetWidth(bitmap));
    height = int(FreeImage_GetHeight(bitmap));
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        FreeImage_Unload(bitmap);
        failure = EOutcome::NoMemory;
        return false;
    }
    const bool converted = ImageLoading::ConvertToRGB16(bitmap, rgb.data(), true);
    FreeImage_Unload(bitmap);
    return converted;
}

// The run context of a preset on the photo source.
template <typename Weights>
CPostProcessing::SRunContext ContextOf(const Weights& luminanceWeights, const unsigned short* source, int width,
                                       int height)
{
    CPostProcessing::SRunContext context;
    context.luminanceWeights = luminanceWeights;
    context.master = source;
    context.masterWidth = width;
    context.masterHeight = height;
    return context;
}

} // namespace

CBatchSeriesProcessor::CBatchSeriesProcessor(SSettings settings) : m_Settings(std::move(settings)) {}

bool CBatchSeriesProcessor::Compute(CPostProcessing& preset, const unsigned short* source, int width, int height,
                                    float* noise)
{
    if (!CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false))
        return false;
    preset.SetRunContext(ContextOf(m_Settings.luminanceWeights, source, width, height));
    const CPostProcessing::SRunResult result = preset.Process(unsigned(width), unsigned(height), false);
    // Without the program's analysis service the run measures nothing: the walk
    // still needs the result's noise, on the same grid as the source's.
    if (noise)
        *noise = result.noiseMeasured ? result.resultNoise
                                      : MP_MT_GetOptimizeDeNoiseValue(width, height, CPostProcessing::GetBuffer(), 1);
    return result.ran;
}

bool CBatchSeriesProcessor::DenoiseBuffer(const unsigned short* source, int width, int height,
                                          const MP_SensorSigma& sensor)
{
    m_iLastIso = 0;
    if (!m_Settings.automatic) {
        if (m_Settings.preset)
            return Compute(*m_Settings.preset, source, width, height, nullptr);
        return CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false);
    }
    // The source is read and walked as the denoise area reads and walks it.
    const AutomaticDenoise::SSourceReading reading = AutomaticDenoise::ReadSource(width, height, source, sensor);
    std::printf("Batch source noise %f, %d ladder presets\n", double(reading.noise),
                int(m_Settings.isoPresets.size()));
    // The climb past the walk's step reads the steps on the photo's tiles, drawn once.
    std::optional<CTileReading> tiles;
    if (IsoLadder::LevelClimb(m_Settings.level).onEstimate && std::isfinite(reading.noise))
        tiles.emplace(source, width, height, sensor);
    SeriesWalk walk(
        m_Settings.isoPresets,
        [&](CPostProcessing& preset, float* noise) { return Compute(preset, source, width, height, noise); },
        AutomaticDenoise::MeasuresOnTiles(width, height) ? SeriesWalk::Measure([&](CPostProcessing& preset) {
            preset.SetRunContext(ContextOf(m_Settings.luminanceWeights, source, width, height));
            return preset.MeasureOnTiles(source, width, height);
        })
                                                         : SeriesWalk::Measure(),
        [&](CPostProcessing& preset, IsoLadder::SStepReading& step) {
            preset.SetRunContext(ContextOf(m_Settings.luminanceWeights, source, width, height));
            return tiles && tiles->Read(preset, step);
        });
    AutomaticDenoise::Choose(walk, reading, m_Settings.level, AutomaticDenoise::SourceIso(reading));
    m_iLastIso = walk.Iso();
    std::printf("Batch: ISO %d kept\n", m_iLastIso);
    if (m_iLastIso != 0)
        return true;
    // No preset of the ladder could run, or the photo has no noise reading (blown or
    // crushed throughout): it is written as it is, and says so.
    std::printf("Batch: no automatic denoise preset ran, the photo is kept as it is\n");
    return CPostProcessing::InitBuffer(source, QSize(width, height), QSize(width, height), false);
}

IBatchSeriesRunner::EOutcome CBatchSeriesProcessor::Run(const SBatchSeriesJob& series, const QString& outputPath,
                                                        int hdrMode)
{
    return hdrMode == 0 ? RunResult(series, outputPath) : Run32Bit(series, outputPath);
}

IBatchSeriesRunner::EOutcome CBatchSeriesProcessor::RunResult(const SBatchSeriesJob& series,
                                                              const QString& outputPath)
{
    // The series rebuilt at full size and merged as the main window merges it;
    // a single photo is its own merge.
    const BatchMerge::CMergedSeries merged(series.paths);
    const unsigned short* source = merged.Result();
    if (!source)
        return EOutcome::NotLoaded;
    const int width = merged.Width(), height = merged.Height();
    const QString master = merged.MasterPath();
    const int dpi = merged.MasterDpi() > 0 ? merged.MasterDpi() : (series.dpiX > 0 ? series.dpiX : 300);

    // The working buffer is shared with the main view: one user at a time.
    std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
    if (!DenoiseBuffer(source, width, height, merged.SensorNoise()))
        return EOutcome::NoMemory;
    const QSize size = CPostProcessing::GetBufferSize();
    m_strLastError = m_Settings.saver ? m_Settings.saver(outputPath, CPostProcessing::GetBuffer(), size.width(),
                                                         size.height(), master, dpi)
                                      : QStringLiteral("no writer");
    return m_strLastError.isEmpty() ? EOutcome::Saved : EOutcome::SaveFailed;
}

FIBITMAP* CBatchSeriesProcessor::Calculate32BitHDR(const SBatchSeriesJob& series, EOutcome* failure) const
{
    EOutcome unused;
    EOutcome& why = failure ? *failure : unused;
    const QString master = MasterPath(series);
    std::vector<std::vector<unsigned short>> images;
    QVector<BatchFusion::SPhoto> photos;
    int width = 0, height = 0;
    why = EOutcome::NotLoaded;
    for (const QString& path : series.paths) {
        if (photos.size() == BatchGrouping::MAX_PHOTOS)
            break;
        std::vector<unsigned short> image;
        int w = 0, h = 0;
        if (EOutcome failure; !LoadFull(path, image, w, h, failure)) {
            if (failure == EOutcome::NoMemory)
                why = failure;
            continue;
        }
        // A photo of another size than the first would be read out of bounds: it does not take part.
        if (!photos.isEmpty() && (w != width || h != height))
            continue;
        width = w;
        height = h;
        BatchFusion::SPhoto photo;
        photo.avgLuminance = MP_UI_GetAverageLuminance(image.data(), float(w), float(h));
        photo.master = path == master;
        images.push_back(std::move(image));
        photos.append(photo);
    }
    if (photos.isEmpty())
        return nullptr;
    // One full weight and no manual change for every photo, shared by all.
    std::vector<unsigned short> weight;
    std::vector<short> manual;
    try {
        weight.assign(size_t(width) * size_t(height), 65535);
        manual.assign(size_t(width) * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        why = EOutcome::NoMemory;
        return nullptr;
    }
    for (int i = 0; i < photos.size(); ++i) {
        photos[i].image = images[size_t(i)].data();
        photos[i].weight = weight.data();
        photos[i].manual = manual.data();
    }
    FIBITMAP* bitmap = BatchFusion::Fuse(photos, width, height);
    why = bitmap ? EOutcome::Saved : EOutcome::NoMemory;
    return bitmap;
}

IBatchSeriesRunner::EOutcome CBatchSeriesProcessor::Run32Bit(const SBatchSeriesJob& series, const QString& outputPath)
{
    EOutcome outcome = EOutcome::NotLoaded;
    FIBITMAP* bitmap = Calculate32BitHDR(series, &outcome);
    if (!bitmap)
        return outcome;
    m_strLastError = m_Settings.floatSaver ? m_Settings.floatSaver(outputPath, bitmap) : QStringLiteral("no writer");
    FreeImage_Unload(bitmap);
    return m_strLastError.isEmpty() ? EOutcome::Saved : EOutcome::SaveFailed;
}
