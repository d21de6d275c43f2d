// Measures what the automatic denoise's walk sees on the validation set, so that
// its stopping rule can be tried offline: for each photo of a half and each noise
// case, the source's noise value and the noisy photo's PSNR, then for every step
// of the ISO ladder the percent preset's PSNR against the clean photo and the
// noise value the walk reads on its result (the same weak-texture estimate the
// pipeline stores after a run), and both values of the noisiest brightness band.
// One tab-separated line per step:
//   photo half noise source_value noisy_psnr step psnr result_value source_peak result_peak
//   result_coarse removed_share recorrupted_psnr...
// (result_coarse: the result's noise value on its 2x2 block means; removed_share:
// the root mean square of source minus result against the source's noise sigma;
// recorrupted_psnr: for each share a of kRecorruptShares, the PSNR the step's error
// is estimated at without the clean photo, from a recorrupted pair on the noise
// tiles, see Recorrupted)
// At the end, the program's own walk (IsoLadder::Walk, from the step of
// IsoLadder::WalkSource) runs on the recorded values
// at each level, and a summary per level says how many cases meet the bar (the
// kept step within 0.5 dB and one step of the best step, above the noisy input),
// how many keep a step within one of the best, and the worst and mean gap; a last
// summary tries "homogen" followed by a climb on while the removed share stays
// flat (ClimbWhileFlat), the walks on the recorrupted estimate for each share and
// step offset (ClimbWhileEstimateFalls) and "homogen" followed by a climb while
// that estimate rises (alone, and while the step removes little more); every
// summary line also says how many steps the rule computed, and every summary
// line starts with "#".
// Usage: noctaro_walktune <settings folder> tune|check [photo]
//    or: noctaro_walktune --replay <an earlier run's output>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "support/validationset.h"
#include "tuningsetup.h"

namespace {

using SharpenMeasure::SImage;

// The shares a of the recorrupted pairs (see Recorrupted): a step is judged at
// the noise sigma x sqrt(1 + a^2), a little above the source's own. The sigma is
// the source's estimate, or (known) the sigma the noise was made with, to tell the
// estimate's own error from that of the sigma it rests on.
struct SShare {
    double a;
    bool known;
};
constexpr std::array<SShare, 3> kRecorruptShares = {{{0.3, false}, {0.5, false}, {0.5, true}}};
constexpr size_t kShares = kRecorruptShares.size();

// One noise case of one photo: what the walk reads and the quality of every step.
struct SCase {
    std::string name;
    double input = 0.0;
    float source = 0.0f;
    float peak = 0.0f; // the noisiest brightness band's value
    std::array<double, IsoLadder::STEPS> psnr{};
    std::array<float, IsoLadder::STEPS> value{};
    std::array<double, IsoLadder::STEPS> removed{}; // removed_share of each step
    // The recorrupted estimate of each step's PSNR, for each share.
    std::array<std::array<double, IsoLadder::STEPS>, kShares> estimate{};
};

// The walk's host over a recorded case: selecting a step makes its value current.
class RecordedWalk : public IsoLadder::IWalkHost {
public:
    RecordedWalk(const SCase& c, int start) : case_(c), current_(std::max(start, 0)) {}
    float ResultValue() const override
    {
        read_.insert(current_);
        return case_.value[size_t(current_)];
    }
    void Select(int iso, bool) override { current_ = std::max(IsoLadder::StepOfIso(float(iso)), 0); }
    // How many steps the walk read (each a computation in the program).
    int Computations() const { return int(read_.size()); }

private:
    const SCase& case_;
    int current_;
    mutable std::set<int> read_;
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

// A rule that keeps a step of a recorded case and says how many steps it computed.
using Pick = std::function<int(const SCase& c, int& computations)>;

// The step the walk climbs from: the source's own, or its noisiest band's.
int StartStep(const SCase& c) { return std::max(IsoLadder::StepOfNoise(IsoLadder::WalkSource(c.source, c.peak)), 0); }

// The program's walk at one level; with rise, followed by the trial climb of ClimbWhileFlat.
Pick ProgramWalk(IsoLadder::ELevel level, SFlatClimb flat = {})
{
    return [level, flat](const SCase& c, int& computations) {
        const int start = StartStep(c);
        RecordedWalk host(c, start);
        const int walked = IsoLadder::Walk(host, float(IsoLadder::Step(start).iso),
                                           IsoLadder::WalkTarget(level, c.source), IsoLadder::LevelClimb(level));
        computations = host.Computations();
        return walked < 0 ? -1 : ClimbWhileFlat(c, walked, flat);
    };
}

// The walk on the recorrupted estimate of one share: from the source's step it
// reads the next step up and goes on in the direction that was better while the
// estimated PSNR rises; the first fall ends it. The estimate judges the steps at
// a somewhat higher noise than the source's, so the kept step lies offset steps
// below the best estimated one (never below step 0).
Pick ClimbWhileEstimateFalls(size_t share, int offset)
{
    return [share, offset](const SCase& c, int& computations) {
        const auto& e = c.estimate[share];
        const int start = std::min(StartStep(c), IsoLadder::STEPS - 2);
        const int dir = e[size_t(start + 1)] > e[size_t(start)] ? 1 : -1;
        int best = dir > 0 ? start + 1 : start;
        computations = 2;
        for (int next = best + dir; next >= 0 && next < IsoLadder::STEPS; next += dir) {
            ++computations;
            if (!(e[size_t(next)] > e[size_t(best)]))
                break;
            best = next;
        }
        return std::max(best - offset, 0);
    };
}

// The program's "homogen" walk, then a climb on from its kept step while the
// next step's estimated PSNR (share) rises by more than rise dB and it removes
// less than removed more of the source's sigma than the step before: the
// estimate only decides whether to go on, so that where it misjudges (its sigma
// read too high on a textured photo with little noise) it costs at most what it
// climbs, and a step that takes away more (texture, once the noise is gone) ends
// the climb.
Pick HomogenThenClimbWhileEstimateRises(size_t share, double rise, double removed = 1.0)
{
    return [share, rise, removed](const SCase& c, int& computations) {
        const int walked = ProgramWalk(IsoLadder::eLevelEven)(c, computations);
        if (walked < 0)
            return walked;
        const auto& e = c.estimate[share];
        int kept = walked;
        ++computations; // the kept step's own estimate
        while (kept + 1 < IsoLadder::STEPS) {
            ++computations;
            if (!(e[size_t(kept + 1)] > e[size_t(kept)] + rise) ||
                !(c.removed[size_t(kept + 1)] - c.removed[size_t(kept)] < removed))
                break;
            ++kept;
        }
        return kept;
    };
}

// The step of the best estimate over the whole ladder, offset steps lower: what
// the estimate could give with every step computed.
Pick BestEstimate(size_t share, int offset)
{
    return [share, offset](const SCase& c, int& computations) {
        const auto& e = c.estimate[share];
        computations = IsoLadder::STEPS;
        return std::max(int(std::max_element(e.begin(), e.end()) - e.begin()) - offset, 0);
    };
}

// One line per case and a summary of a rule over the recorded cases: how many
// meet the bar (the kept step within 0.5 dB and one step of the best, above the
// noisy input), how many keep a step within one of the best, the worst and mean
// gap and the mean computations per walk.
void Summarise(const std::vector<SCase>& cases, const std::string& name, const Pick& pick)
{
    int bar = 0, oneStep = 0, computed = 0;
    double worst = 0.0, sum = 0.0;
    std::string worstCase;
    for (const SCase& c : cases) {
        int computations = 0;
        const int kept = pick(c, computations);
        if (kept < 0)
            continue;
        const int best = int(std::max_element(c.psnr.begin(), c.psnr.end()) - c.psnr.begin());
        const double gap = c.psnr[size_t(best)] - c.psnr[size_t(kept)];
        const bool near = std::abs(kept - best) <= 1 && c.psnr[size_t(kept)] > c.input;
        oneStep += near ? 1 : 0;
        bar += near && gap <= 0.5 ? 1 : 0;
        sum += gap;
        computed += computations;
        if (gap >= worst) {
            worst = gap;
            worstCase = c.name;
        }
        std::printf("# %s\t%s\tkept %d\tbest %d\tgap %.2f\tcomputed %d%s\n", name.c_str(), c.name.c_str(), kept, best,
                    gap, computations, c.psnr[size_t(kept)] > c.input ? "" : "\tBELOW INPUT");
    }
    const double n = cases.empty() ? 1.0 : double(cases.size());
    std::printf("# %s: bar met %d of %zu, within one step %d, worst gap %.2f dB (%s), mean gap %.2f dB, "
                "%.1f computations\n",
                name.c_str(), bar, cases.size(), oneStep, worst, worstCase.c_str(), sum / n, double(computed) / n);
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

// The source's noise sigma at a channel value (16-bit): where the noisiest
// brightness band stands clearly above the mean (photon noise, as the walk's start
// judges it), the bands' levels interpolated between their middles; otherwise the
// photo's one sigma.
class NoiseLevel {
public:
    explicit NoiseLevel(const validationset::Image& noisy)
    {
        const MP_NoiseBlockRegion whole{noisy.rgb.data(), noisy.width, noisy.height, 1, 1, (noisy.width - 2) / 16,
                                        (noisy.height - 2) / 16};
        bands_ = MP_EstimateNoiseBands(&whole, 1);
        const float sigma = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
        byBand_ = IsoLadder::WalkSource(sigma, MP_PeakNoiseSigma(bands_)) != sigma;
        variance_ = double(sigma) * double(sigma);
    }
    double Sigma(double v) const
    {
        if (!byBand_)
            return std::sqrt(variance_);
        const double width = 65536.0 / MP_NOISE_BANDS;
        const double at = std::clamp(v / width - 0.5, 0.0, double(MP_NOISE_BANDS - 1));
        const int low = std::min(int(at), MP_NOISE_BANDS - 2);
        const double t = at - double(low);
        return std::sqrt(std::max(0.0, (1.0 - t) * bands_.variance[low] + t * bands_.variance[low + 1]));
    }

private:
    MP_NoiseBands bands_{};
    bool byBand_ = false;
    double variance_ = 0.0;
};

// Whether each pixel lies on one of the noise tiles the program measures on.
std::vector<char> TileMask(int width, int height)
{
    std::vector<char> mask(size_t(width) * size_t(height), 0);
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(width, height))
        for (int y = t.y; y < t.y + t.size && y < height; ++y)
            for (int x = t.x; x < t.x + t.size && x < width; ++x)
                mask[size_t(y) * size_t(width) + size_t(x)] = 1;
    return mask;
}

// A recorrupted pair of a noisy photo y = x + n with known sigma: with a fixed
// draw z ~ N(0, 1), the input y + a sigma z and the reference y - sigma z / a.
// Their noises are uncorrelated, so the mean squared distance of a denoised input
// from the reference is its distance from the clean photo plus sigma^2 (1 + 1/a^2):
// an unbiased estimate of the error at the noise sigma sqrt(1 + a^2), without x.
struct Recorrupted {
    Recorrupted(const validationset::Image& noisy, const std::function<double(size_t)>& sigmaAt, double a,
                const std::vector<char>& tiles)
        : input(noisy.rgb.size()), reference(noisy.rgb.size())
    {
        std::mt19937 rng(97u);
        std::normal_distribution<double> unit;
        double constant = 0.0;
        size_t counted = 0;
        for (size_t i = 0; i < noisy.rgb.size(); ++i) {
            const double y = noisy.rgb[i], sigma = sigmaAt(i), z = unit(rng);
            input[i] = uint16_t(std::clamp(std::lround(y + a * sigma * z), 0L, 65535L));
            reference[i] = y - sigma * z / a;
            if (tiles[i / 3]) {
                constant += sigma * sigma * (1.0 + 1.0 / (a * a));
                ++counted;
            }
        }
        offset = counted ? constant / double(counted) : 0.0;
    }
    // The estimated PSNR of a result of the input, over the tiles.
    double Psnr(const std::vector<uint16_t>& result, const std::vector<char>& tiles) const
    {
        double sum = 0.0;
        size_t counted = 0;
        for (size_t i = 0; i < result.size(); ++i)
            if (tiles[i / 3]) {
                const double d = double(result[i]) - reference[i];
                sum += d * d;
                ++counted;
            }
        const double mse = counted ? sum / double(counted) - offset : 0.0;
        return 10.0 * std::log10(65535.0 * 65535.0 / std::max(mse, 1e-3));
    }

    std::vector<uint16_t> input;
    std::vector<double> reference;
    double offset = 0.0;
};

bool Measure(const LadderRun::Ladder& percent, const validationset::PhotoInfo& info, std::vector<SCase>& cases)
{
    const validationset::Image clean = validationset::Load(validationset::PathOf(info));
    if (clean.empty()) {
        std::fprintf(stderr, "cannot read %s\n", validationset::PathOf(info).c_str());
        return false;
    }
    const char* half = info.half == validationset::Half::Tune ? "tune" : "check";
    const std::vector<char> tiles = TileMask(clean.width, clean.height);
    for (const auto& noise : validationset::NoiseCases()) {
        const validationset::Image noisy = validationset::AddNoise(clean, noise);
        const float source = NoiseValue(noisy.width, noisy.height, noisy.rgb);
        const float sourcePeak = PeakValue(noisy.width, noisy.height, noisy.rgb);
        const double input = validationset::Psnr(noisy.rgb, clean.rgb);
        const double sourceSigma = double(MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()));
        const NoiseLevel level(noisy);
        const auto estimated = [&level, &noisy](size_t i) { return level.Sigma(noisy.rgb[i]); };
        const double made = noise.sigma8 * 257.0, factor = made / std::sqrt(32768.0);
        const auto known = [&](size_t i) {
            return noise.signalDependent ? factor * std::sqrt(double(clean.rgb[i])) : made;
        };
        std::vector<Recorrupted> pairs;
        for (const SShare& share : kRecorruptShares)
            pairs.emplace_back(noisy, share.known ? std::function<double(size_t)>(known) : estimated, share.a, tiles);
        SCase c{std::string(info.name) + " " + noise.label, input, source, sourcePeak, {}, {}, {}, {}};
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const SImage out = LadderRun::Run(*percent[size_t(k)], {noisy.width, noisy.height, noisy.rgb});
            if (out.rgb.empty()) {
                std::fprintf(stderr, "%s %s: step %d did not run\n", info.name, noise.label, k);
                return false;
            }
            c.psnr[size_t(k)] = validationset::Psnr(out.rgb, clean.rgb);
            c.value[size_t(k)] = NoiseValue(out.width, out.height, out.rgb);
            c.removed[size_t(k)] = sourceSigma > 0.0 ? RemovedRms(noisy.rgb, out.rgb) / sourceSigma : 0.0;
            std::string estimates;
            for (size_t a = 0; a < kShares; ++a) {
                const SImage recorrupted =
                    LadderRun::Run(*percent[size_t(k)], {noisy.width, noisy.height, pairs[a].input});
                c.estimate[a][size_t(k)] = pairs[a].Psnr(recorrupted.rgb, tiles);
                char field[32];
                std::snprintf(field, sizeof field, "\t%.3f", c.estimate[a][size_t(k)]);
                estimates += field;
            }
            std::printf("%s\t%s\t%s\t%.6f\t%.3f\t%d\t%.3f\t%.6f\t%.6f\t%.6f\t%.6f\t%.4f%s\n", info.name, half,
                        noise.label, double(source), input, k, c.psnr[size_t(k)], double(c.value[size_t(k)]),
                        double(sourcePeak), double(PeakValue(out.width, out.height, out.rgb)),
                        double(CoarseValue(out.width, out.height, out.rgb)), c.removed[size_t(k)], estimates.c_str());
        }
        cases.push_back(c);
        std::fflush(stdout);
    }
    return true;
}

// The cases of an earlier run's step lines (a file of this program's output), so
// that rules can be tried again without computing; false when it cannot be read.
// The values are read as printed (PSNR and estimates to 0.001 dB), so a rule may
// now and then decide a near tie otherwise than on the computed run.
bool Replay(const char* path, std::vector<SCase>& cases)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        char photo[128], half[16], noise[16];
        float source = 0.0f, value = 0.0f, peak = 0.0f, resultPeak = 0.0f, coarse = 0.0f;
        double input = 0.0, psnr = 0.0, removed = 0.0;
        std::array<double, kShares> e{};
        int k = 0;
        static_assert(kShares == 3, "the line format below reads three estimates");
        if (line[0] == '#' ||
            std::sscanf(line, "%127s %15s %15s %f %lf %d %lf %f %f %f %f %lf %lf %lf %lf", photo, half, noise, &source,
                        &input, &k, &psnr, &value, &peak, &resultPeak, &coarse, &removed, &e[0], &e[1], &e[2]) != 15 ||
            k < 0 || k >= IsoLadder::STEPS)
            continue;
        const std::string name = std::string(photo) + " " + noise;
        if (k == 0 || cases.empty() || cases.back().name != name)
            cases.push_back(SCase{name, input, source, peak, {}, {}, {}, {}});
        SCase& c = cases.back();
        c.psnr[size_t(k)] = psnr;
        c.value[size_t(k)] = value;
        c.removed[size_t(k)] = removed;
        for (size_t a = 0; a < kShares; ++a)
            c.estimate[a][size_t(k)] = e[a];
    }
    std::fclose(f);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<SCase> cases;
    if (argc == 3 && std::string(argv[1]) == "--replay") {
        if (!Replay(argv[2], cases)) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
    } else {
        const int rc = tuning::RunOverHalf(argc, argv,
                                           [&cases](const tuning::Setup&, const LadderRun::Ladder& percent,
                                                    const validationset::PhotoInfo& info) {
                                               return Measure(percent, info, cases);
                                           });
        if (rc != 0)
            return rc;
    }
    Summarise(cases, "weich", ProgramWalk(IsoLadder::eLevelSoft));
    Summarise(cases, "homogen", ProgramWalk(IsoLadder::eLevelEven));
    Summarise(cases, "körnig", ProgramWalk(IsoLadder::eLevelGrainy));
    // The trials: on the tune half the climb while flat (0.005) brought the lake at
    // night within 0.75 dB of its best (the strongest step; before up to 1.95 dB),
    // but on the check half it climbed past the best on the storm and kite photos
    // (their mean gap 0.55 to 0.65 and 0.55 to 0.63 dB). Stricter (0.002, or while
    // the noise value still falls by 10 %) it keeps the lake's gain and the check
    // half's mean (0.24 to 0.22 dB), but costs a portrait, a dune and a cat case up
    // to 0.8 dB and leaves the worst check case (the kite with photon noise) as it
    // is: neither is taken into the program.
    Summarise(cases, "homogen, climbing on while flat", ProgramWalk(IsoLadder::eLevelEven, {0.005, 1.0}));
    Summarise(cases, "homogen, climbing on while flat or falling", ProgramWalk(IsoLadder::eLevelEven, {0.002, 0.1}));
    // The recorrupted estimate (share 0.5; 0.3 reads alike) on the tune half and the
    // check half: its own walk from the source's step lowers the mean gap (0.45 to
    // 0.33 dB, 0.24 to 0.18) but meets the bar less often on the tune half (19 to
    // 16 of 30) and loses up to 2.8 dB where it stops early (the lake at night at
    // sigma 30, whose noise is clipped at black). The sigma it rests on is the
    // weak point: on textured photos with little noise the source's sigma reads up
    // to 36 % high and the estimate then climbs two or three steps past the best;
    // with the sigma the noise was made with it does not, but where the noise is
    // clipped that sigma is too high instead. "homogen" followed by a climb while
    // the estimate rises lowers the worst gap on both halves (1.94 to 1.57 dB,
    // 2.27 to 1.41) and the worst photo's mean (1.41 to 0.61, 0.55 to 0.38), yet
    // it meets the bar on 16 tune cases where "homogen" meets it on 19 (at sigma 5
    // and 10 it climbs two steps past the best, mostly under 0.5 dB, the forest
    // path 1.1 dB) and computes about three times as many steps, each on a
    // recorrupted copy besides the walk's own runs: not taken into the program.
    for (size_t a = 0; a < kShares; ++a) {
        char share[48];
        std::snprintf(share, sizeof share, "share %.1f%s", kRecorruptShares[a].a,
                      kRecorruptShares[a].known ? " (known sigma)" : "");
        for (int offset = 0; offset <= 1; ++offset)
            Summarise(cases, std::string("recorrupted walk, ") + share + ", offset " + std::to_string(offset),
                      ClimbWhileEstimateFalls(a, offset));
        Summarise(cases, std::string("recorrupted best of all steps, ") + share, BestEstimate(a, 0));
        for (double rise : {0.0, 0.1}) {
            char name[128];
            std::snprintf(name, sizeof name, "homogen, then climbing while the estimate rises, %s, by %.1f dB", share,
                          rise);
            Summarise(cases, name, HomogenThenClimbWhileEstimateRises(a, rise));
        }
    }
    // The climb while the estimate rises and the step removes less than 0.02 of the
    // sigma more than the one before, chosen on the tune half (the most cases at
    // the bar, then the least mean gap, over shares 0.3 and 0.5, rises 0 to 0.1 dB
    // and removed 0.002 to 0.05), against "homogen" alone: tune half bar 19 to 21
    // of 30, worst gap 1.95 to 1.57 dB, mean 0.45 to 0.24, worst photo's mean 1.41
    // to 0.61; check half bar 26 to 28 of 35, worst 2.27 to 1.41, mean 0.24 to
    // 0.16, worst photo's mean 0.55 to 0.38 (replayed). About three steps more are
    // computed per walk, each on the recorrupted copy besides the photo itself.
    Summarise(cases, "homogen, then climbing while the estimate rises and the step removes little more",
              HomogenThenClimbWhileEstimateRises(1, 0.0, 0.02));
    return 0;
}
