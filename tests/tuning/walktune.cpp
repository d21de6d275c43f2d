// Measures what the automatic denoise's walk sees on the validation set, so that
// its stopping rule can be tried offline: for each photo of a half and each noise
// case, the source's noise value and the noisy photo's PSNR, then for every step
// of the ISO ladder the percent preset's PSNR against the clean photo and the
// noise value the walk reads on its result (the same weak-texture estimate the
// pipeline stores after a run), and both values of the noisiest brightness band.
// One tab-separated line per step:
//   photo half noise source_value noisy_psnr step psnr result_value source_peak result_peak
//   result_coarse removed_share
// (result_coarse: the result's noise value on its 2x2 block means; removed_share:
// the root mean square of source minus result against the source's noise sigma)
// At the end, the program's own walk (IsoLadder::Walk, from the step of
// IsoLadder::WalkSource) runs on the recorded values
// at each level, and a summary per level says how many cases meet the bar (the
// kept step within 0.5 dB and one step of the best step, above the noisy input),
// how many keep a step within one of the best, and the worst and mean gap; a last
// summary tries "homogen" followed by a climb on while the removed share stays
// flat (ClimbWhileFlat); every summary line starts with "#".
// Usage: noctaro_walktune <settings folder> tune|check [photo]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "support/validationset.h"
#include "tuningsetup.h"

namespace {

using SharpenMeasure::SImage;

// One noise case of one photo: what the walk reads and the quality of every step.
struct SCase {
    std::string name;
    double input = 0.0;
    float source = 0.0f;
    float peak = 0.0f; // the noisiest brightness band's value
    std::array<double, IsoLadder::STEPS> psnr{};
    std::array<float, IsoLadder::STEPS> value{};
    std::array<double, IsoLadder::STEPS> removed{}; // removed_share of each step
};

// The walk's host over a recorded case: selecting a step makes its value current.
class RecordedWalk : public IsoLadder::IWalkHost {
public:
    RecordedWalk(const SCase& c, int start) : case_(c), current_(std::max(start, 0)) {}
    float ResultValue() const override { return case_.value[size_t(current_)]; }
    void Select(int iso, bool) override { current_ = std::max(IsoLadder::StepOfIso(float(iso)), 0); }

private:
    const SCase& case_;
    int current_;
};

// How far a trial rule climbs on past the walk's kept step: while the next step
// removes less than rise more of the source's noise sigma (on a smooth photo, once
// the noise is gone, a stronger step takes away almost nothing more), or while its
// noise value still falls by more than the share fall. rise 0: not at all.
struct SFlatClimb {
    double rise = 0.0;
    double fall = 1.0;
};
int ClimbWhileFlat(const SCase& c, int kept, SFlatClimb flat)
{
    const auto next = [&c](int i, SFlatClimb f) {
        return c.removed[size_t(i + 1)] - c.removed[size_t(i)] < f.rise ||
               double(c.value[size_t(i + 1)]) < double(c.value[size_t(i)]) * (1.0 - f.fall);
    };
    while (flat.rise > 0.0 && kept + 1 < IsoLadder::STEPS && next(kept, flat))
        ++kept;
    return kept;
}

// The summary of the program's walk at one level over the recorded cases; with
// rise, of the walk followed by the trial climb of ClimbWhileFlat.
void Summarise(const std::vector<SCase>& cases, IsoLadder::ELevel level, const char* name, SFlatClimb flat = {})
{
    int bar = 0, oneStep = 0;
    double worst = 0.0, sum = 0.0;
    std::string worstCase;
    for (const SCase& c : cases) {
        const int start = IsoLadder::StepOfNoise(IsoLadder::WalkSource(c.source, c.peak));
        RecordedWalk host(c, start);
        const int walked = IsoLadder::Walk(host, float(IsoLadder::Step(start).iso),
                                           IsoLadder::WalkTarget(level, c.source), IsoLadder::LevelClimb(level));
        if (walked < 0)
            continue;
        const int kept = ClimbWhileFlat(c, walked, flat);
        const int best = int(std::max_element(c.psnr.begin(), c.psnr.end()) - c.psnr.begin());
        const double gap = c.psnr[size_t(best)] - c.psnr[size_t(kept)];
        const bool near = std::abs(kept - best) <= 1 && c.psnr[size_t(kept)] > c.input;
        oneStep += near ? 1 : 0;
        bar += near && gap <= 0.5 ? 1 : 0;
        sum += gap;
        if (gap >= worst) {
            worst = gap;
            worstCase = c.name;
        }
        std::printf("# %s\t%s\tkept %d\tbest %d\tgap %.2f\n", name, c.name.c_str(), kept, best, gap);
    }
    std::printf("# %s: bar met %d of %zu, within one step %d, worst gap %.2f dB (%s), mean gap %.2f dB\n", name, bar,
                cases.size(), oneStep, worst, worstCase.c_str(), cases.empty() ? 0.0 : sum / double(cases.size()));
}

float NoiseValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigma(width, height, rgb.data()));
}

// The noise value of the photo averaged over 2x2 blocks: white noise left in the
// result falls by half there, blotches wider than a pixel stay.
float CoarseValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    const int w = width / 2, h = height / 2;
    std::vector<uint16_t> half(size_t(w) * size_t(h) * 3);
    const auto at = [&](int y, int x, int c) {
        return unsigned(rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned sum = at(2 * y, 2 * x, c) + at(2 * y, 2 * x + 1, c) + at(2 * y + 1, 2 * x, c) +
                                     at(2 * y + 1, 2 * x + 1, c);
                half[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t((sum + 2) / 4);
            }
    return NoiseValue(w, h, half);
}

// The root mean square of what the run took away (source minus result), in 16-bit units.
double RemovedRms(const std::vector<uint16_t>& source, const std::vector<uint16_t>& result)
{
    double sq = 0.0;
    for (size_t i = 0; i < source.size(); ++i) {
        const double d = double(source[i]) - double(result[i]);
        sq += d * d;
    }
    return source.empty() ? 0.0 : std::sqrt(sq / double(source.size()));
}

// The noise value of the noisiest brightness group.
float PeakValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    const MP_NoiseBlockRegion whole{rgb.data(), width, height, 1, 1, (width - 2) / 16, (height - 2) / 16};
    return MP_NoiseValueOfSigma(MP_PeakNoiseSigma(MP_EstimateNoiseBands(&whole, 1)));
}

bool Measure(const LadderRun::Ladder& percent, const validationset::PhotoInfo& info, std::vector<SCase>& cases)
{
    const validationset::Image clean = validationset::Load(validationset::PathOf(info));
    if (clean.empty()) {
        std::fprintf(stderr, "cannot read %s\n", validationset::PathOf(info).c_str());
        return false;
    }
    const char* half = info.half == validationset::Half::Tune ? "tune" : "check";
    for (const auto& noise : validationset::NoiseCases()) {
        const validationset::Image noisy = validationset::AddNoise(clean, noise);
        const float source = NoiseValue(noisy.width, noisy.height, noisy.rgb);
        const float sourcePeak = PeakValue(noisy.width, noisy.height, noisy.rgb);
        const double input = validationset::Psnr(noisy.rgb, clean.rgb);
        const double sourceSigma = double(MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()));
        SCase c{std::string(info.name) + " " + noise.label, input, source, sourcePeak, {}, {}, {}};
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const SImage out = LadderRun::Run(*percent[size_t(k)], {noisy.width, noisy.height, noisy.rgb});
            if (out.rgb.empty()) {
                std::fprintf(stderr, "%s %s: step %d did not run\n", info.name, noise.label, k);
                return false;
            }
            c.psnr[size_t(k)] = validationset::Psnr(out.rgb, clean.rgb);
            c.value[size_t(k)] = NoiseValue(out.width, out.height, out.rgb);
            c.removed[size_t(k)] = sourceSigma > 0.0 ? RemovedRms(noisy.rgb, out.rgb) / sourceSigma : 0.0;
            std::printf("%s\t%s\t%s\t%.6f\t%.3f\t%d\t%.3f\t%.6f\t%.6f\t%.6f\t%.6f\t%.4f\n", info.name, half,
                        noise.label, double(source), input, k, c.psnr[size_t(k)], double(c.value[size_t(k)]),
                        double(sourcePeak), double(PeakValue(out.width, out.height, out.rgb)),
                        double(CoarseValue(out.width, out.height, out.rgb)),
                        c.removed[size_t(k)]);
        }
        cases.push_back(c);
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<SCase> cases;
    const int rc = tuning::RunOverHalf(argc, argv,
                                       [&cases](const tuning::Setup&, const LadderRun::Ladder& percent,
                                                const validationset::PhotoInfo& info) {
                                           return Measure(percent, info, cases);
                                       });
    if (rc != 0)
        return rc;
    Summarise(cases, IsoLadder::eLevelSoft, "weich");
    Summarise(cases, IsoLadder::eLevelEven, "homogen");
    Summarise(cases, IsoLadder::eLevelGrainy, "körnig");
    // The trials: on the tune half the climb while flat (0.005) brought the lake at
    // night within 0.75 dB of its best (the strongest step; before up to 1.95 dB),
    // but on the check half it climbed past the best on the storm and kite photos
    // (their mean gap 0.55 to 0.65 and 0.55 to 0.63 dB). Stricter (0.002, or while
    // the noise value still falls by 10 %) it keeps the lake's gain and the check
    // half's mean (0.24 to 0.22 dB), but costs a portrait, a dune and a cat case up
    // to 0.8 dB and leaves the worst check case (the kite with photon noise) as it
    // is: neither is taken into the program.
    Summarise(cases, IsoLadder::eLevelEven, "homogen, climbing on while flat", {0.005, 1.0});
    Summarise(cases, IsoLadder::eLevelEven, "homogen, climbing on while flat or falling", {0.002, 0.1});
    return 0;
}
