// Speed of the whole automatic choice of the denoise preset on a 24-megapixel
// flat grey with Gaussian noise of sigma 1500 (of 65535), on all threads: the
// source measurement, the first selection, the walk over the ISO ladder at the
// default level "homogen" and the final selection, each selection a full run of
// the build's generated percent preset with the result's noise measured.
//
//   build/bin/noctaro_bench --benchmark_filter=AutoDenoiseChoice
//
// Counters: computations (preset runs of one choice), the source's ISO step and
// the chosen one.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QString>
#include <QThreadPool>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "engine/bench_images.h"
#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"

namespace {

benchimg::Image NoisyGrey(double sigma)
{
    benchimg::Image img(size_t(benchimg::kWidth) * benchimg::kHeight * 3);
    std::mt19937 rng(1500u);
    std::normal_distribution<double> noise(0.0, sigma);
    for (uint16_t& v : img)
        v = uint16_t(std::clamp(std::lround(32768.0 + noise(rng)), 0L, 65535L));
    return img;
}

// The generated system presets beside the program's bin/ folder.
QString SystemPresetFolder()
{
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((exe.parent_path().parent_path() / "settings").string()) + "/";
}

// The choice's runs: each selection computes the 24 MP image with the percent
// preset of its ISO and measures the result as the pipeline does.
class BenchWalk final : public IsoLadder::IWalkHost {
public:
    BenchWalk(const benchimg::Image& src, float source) : m_Src(src), m_fSource(source) {}
    float ResultValue() const override { return m_fResult; }
    void Select(int iso, bool unlessSelected) override
    {
        if (unlessSelected && iso == m_iSelected)
            return;
        CPostProcessing* preset = Preset(iso);
        if (!preset)
            return;
        m_iSelected = iso;
        CPostProcessing::InitBuffer(m_Src.data(), QSize(benchimg::kWidth, benchimg::kHeight), QSize(-1, -1), false);
        preset->Process(benchimg::kWidth, benchimg::kHeight, false);
        const QSize size = CPostProcessing::GetBufferSize();
        m_fResult = std::min(m_fSource, MP_MT_GetOptimizeDeNoiseValue(size.width(), size.height(),
                                                                      CPostProcessing::GetBuffer(), 1));
        ++computations;
    }
    int computations = 0;
    int m_iSelected = 0;

private:
    CPostProcessing* Preset(int iso)
    {
        auto it = m_Presets.find(iso);
        if (it == m_Presets.end()) {
            const QString path = SystemPresetFolder() + QString::asprintf("noctaropp_v2_percent_%07d.ini", iso);
            std::unique_ptr<CPostProcessing> preset;
            if (QFileInfo::exists(path)) {
                preset = std::make_unique<CPostProcessing>();
                preset->FromSettings(path);
            }
            it = m_Presets.emplace(iso, std::move(preset)).first;
        }
        return it->second.get();
    }
    const benchimg::Image& m_Src;
    float m_fSource;
    float m_fResult = 0.0f;
    std::map<int, std::unique_ptr<CPostProcessing>> m_Presets;
};

void BM_AutoDenoiseChoice(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = int(std::thread::hardware_concurrency());
    MP_UI_SetIdealThreadCount(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    static const benchimg::Image src = NoisyGrey(1500.0);
    int computations = 0, sourceIso = 0, finalIso = 0;
    for (auto _ : state) {
        MP_UI_FindBestDeNoiseRectangles(benchimg::kWidth, benchimg::kHeight, src.data());
        const float source = MP_MT_GetOptimizeDeNoiseValue(benchimg::kWidth, benchimg::kHeight, src.data(), 1);
        const int step = IsoLadder::StepOfNoise(source);
        if (step < 0) {
            state.SkipWithError("the source noise is not finite");
            return;
        }
        BenchWalk walk(src, source);
        sourceIso = IsoLadder::Step(step).iso;
        walk.Select(sourceIso, false);
        if (walk.computations == 0) {
            state.SkipWithError("no generated percent presets beside bin/");
            return;
        }
        // The walk as the window runs it: the level's target scaled by the source noise, the level's climb.
        const int best = IsoLadder::Walk(walk, float(sourceIso), IsoLadder::WalkTarget(IsoLadder::eLevelEven, source),
                                         IsoLadder::LevelClimb(IsoLadder::eLevelEven));
        finalIso = best >= 0 ? IsoLadder::Step(best).iso : 0;
        computations = walk.computations;
    }
    state.counters["computations"] = computations;
    state.counters["source_iso"] = sourceIso;
    state.counters["final_iso"] = finalIso;
    state.counters["threads"] = threads;
}
BENCHMARK(BM_AutoDenoiseChoice)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
