// Measures what the automatic denoise's walk sees on the validation set, so that
// its stopping rule can be tried offline: for each photo of a half and each noise
// case, the source's noise value and the noisy photo's PSNR, then for every step
// of the ISO ladder the percent preset's PSNR against the clean photo, the noise
// value the walk reads on its result (the same weak-texture estimate the pipeline
// stores after a run), both values of the noisiest brightness band, and what the
// climb reads of the step on the noise tiles (CTileReading: the recorrupted
// distance and estimate, the removed share). One tab-separated line per step:
//   photo half noise source_value noisy_psnr step psnr result_value source_peak
//   result_peak removed distance estimate jpeg_pair
// At the end, the program's own walk (IsoLadder::Walk, from the step of
// IsoLadder::WalkSource) runs on the recorded values at each level, and a summary
// per level says how many cases meet the bar (the kept step within 0.5 dB and one
// step of the best step, above the noisy input), how many come within 0.5 dB, how
// many keep a step within one of the best, the worst and mean gap and the
// computations per walk; then "homogen" with other bounds of its climb, "weich"
// and "körnig" with other costs of their step aside of "homogen"'s, and how often
// each then keeps another step than "homogen" (with WALKTUNE_LINES set, one line
// per case for a few costs). Every summary line starts with "#".
//
// What was tried before the climb went into the program (replayed on whole-image
// recorrupted pairs at shares 0.3 and 0.5, with the estimated and the true sigma):
// a walk on the estimate alone lowered the mean gap but stopped early where the
// noise is clipped at black (the lake at night at sigma 30, 2.8 dB) and climbed
// two or three steps too far where the source's sigma reads high (fine texture
// with little noise); a climb while the removed share stays flat climbed past the
// best on the storm and kite photos. "homogen" followed by the climb on the
// estimate, bounded by the removed share, did best on both halves.
// With --jpeg, each noisy photo is first stored as a camera would store it, an
// 8-bit JPEG of quality 90, whose noise is correlated (its cases are labelled
// "jpeg5", "jpegsignal" and so on); the PSNR is still taken against the clean photo.
// The tiles then read their steps on a pair of the JPEG's own noise, as the
// program does where it finds a JPEG's lattice (the last field says so).
// With --correlated, the noise cases are those of validationset::CorrelatedNoiseCases:
// uniform noise whose neighbouring pixels share it, as after a camera's demosaicing
// (with --jpeg as well, that noise then passes through the JPEG). On a white pair
// "homogen" kept steps 3.9 dB (tune half) and 4.3 dB (check half) below the best on
// average, five to seventeen steps too weak; with the pair of shared noise
// (tilereading.h) 0.12 and 0.05 dB, the bar met in 15 of 18 and 19 of 21 cases.
// With --raw, each photo is seen through a lens (syntheticraw::ThroughLens), taken
// by a sensor at four ISO settings and opened as the program opens a camera's RAW
// (support/syntheticraw.h: "rawiso800" and so on; --jpeg and --correlated then do
// not apply); the PSNR is then taken against the clean scene developed the same way.
// There the white pair at the fine scale's sigma ranks weak steps first: the
// demosaicing shares the noise between neighbours and channels, and the sRGB
// curve makes it far stronger in the shadows than the bands read. On the sharp
// scene first mosaicked, before the lens, "homogen" kept steps 2.2 dB (tune half)
// and 1.6 dB (check half) below the best on average, most at ISO 3200 and 12800
// (the runs through the lens are in NOTES.md). A pair drawn from the sensor's true
// photon and read noise, demosaiced and brought through the curve, brought that to
// 0.48 and 0.11 dB at ISO 800 to 12800; read from the photo, the sensor's noise is
// overrated wherever texture is fine, and the climb then smears it. The road reads
// the sensor's noise on the DNG's mosaic as the program does on opening a RAW
// (ImageLoading::LoadDevelopedRaw), which holds the source's reading near it.
// With --camera, the photos of validationset::CameraPhotos() are shot at every
// exposure of support/cameranoise.h (ISO 800 to 12800 and at night, through the
// camera's JPEG: "cameraiso800" and so on) and measured against the same shot
// without noise; the other flags then do not apply. Following the JPEG's pair's
// distances there, "homogen" kept steps 0.7 to 2.9 dB below the best on average
// per photo (tune half, the sun beams 5.2 dB at ISO 3200); with the source read
// whole and the climb by the noise on shared readings (SClimbBounds::sharedRise)
// 0.11 dB (tune) and 0.08 dB (check).
// With --soft, each photo with white noise of 6 of 255 is enlarged two times
// (support/softphoto.h: "soft6"), and enlarged with the noise laid on afterwards
// ("softwhite6"): pixel-soft photos of four times its pixels. The source is read
// and the steps are measured as the program measures them there
// (AutomaticDenoise::ReadSource, on the noise tiles from
// AutomaticDenoise::TILE_MEASURE_FROM pixels).
// Each case also writes a line "NOISE" to stderr: what the source's measure rests
// on (the fine scale, the tiles' binned readings, a JPEG's whole noise, the flat
// blocks about their planes) against the noise's true value; with
// WALKTUNE_NOISE_ONLY set, only those lines, without running the ladder. A line
// "SOURCE" beside it gives both source readings against the true noise
// (sourcereadings.h). With WALKTUNE_ROAD set, a line "ROAD" after each case gives
// what the batch's automatic denoise ("homogen", the program's own road, from
// AutomaticDenoise::ReadSource on) keeps there beside the best step, and on a RAW
// a line "SENSOR" before it: the sensor's reading and the source as the road holds
// it, both over the true noise on the flat pixels.
// With --second-camera (--raw implied) the RAWs are made by syntheticraw::SecondCamera()
// instead ("raw2iso800" and so on): another filter layout, range, colour response and
// lens, a way of making the data that nothing was tuned on.
// Usage: noctaro_walktune [--jpeg] [--correlated] [--raw] [--second-camera] [--camera] [--soft] <settings folder>
//        tune|check [photo]
//    or: noctaro_walktune --replay <an earlier run's output>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <FreeImage.h>

#include "engine/noise/MP_jpegnoise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_sharednoise.h"
#include "ladderrun.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/isoladder.h"
#include "pipeline/rawdevelop.h"
#include "pipeline/tilereading.h"
#include "support/cameranoise.h"
#include "support/developedraw.h"
#include "support/softphoto.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"
#include "batchroad.h"
#include "sourcereadings.h"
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
    std::array<IsoLadder::SStepReading, IsoLadder::STEPS> reading{};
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
    bool Read(int iso, IsoLadder::SStepReading& reading) override
    {
        const int k = IsoLadder::StepOfIso(float(iso));
        if (k < 0)
            return false;
        reading = case_.reading[size_t(k)];
        reading.source = double(IsoLadder::WalkSource(case_.source, case_.peak));
        if (readings_.insert(k).second)
            runs_ += reading.unbounded ? 1 : 2;
        return true;
    }
    // How many steps the walk read (each a computation in the program), and how
    // many runs on the tiles the climb made (the step and its recorrupted copy;
    // where the climb is unbounded the recorrupted copy only).
    int Computations() const { return int(read_.size()) + runs_; }

private:
    const SCase& case_;
    int current_;
    mutable std::set<int> read_;
    std::set<int> readings_;
    int runs_ = 0;
};

// A rule that keeps a step of a recorded case and says how many steps it computed.
using Pick = std::function<int(const SCase& c, int& computations)>;

// The step the walk climbs from: the source's own, or its noisiest band's.
int StartStep(const SCase& c) { return std::max(IsoLadder::StepOfNoise(IsoLadder::WalkSource(c.source, c.peak)), 0); }

// The program's walk at one level; with bounds, its climb bounded so instead; with
// a shiftCost of 0 or more, the level's step aside of the kept one costs that.
Pick ProgramWalk(IsoLadder::ELevel level, const IsoLadder::SClimbBounds* bounds = nullptr, double shiftCost = -1.0)
{
    return [level, bounds, shiftCost](const SCase& c, int& computations) {
        const int start = StartStep(c);
        RecordedWalk host(c, start);
        IsoLadder::SClimb climb = IsoLadder::LevelClimb(level);
        if (bounds)
            climb.bounds = *bounds;
        if (shiftCost >= 0.0)
            climb.shiftCost = shiftCost;
        const int kept = IsoLadder::Walk(host, float(IsoLadder::Step(start).iso),
                                         IsoLadder::WalkTarget(level, c.source), climb);
        computations = host.Computations();
        return kept;
    };
}

// One line per case and a summary of a rule over the recorded cases: how many
// meet the bar (the kept step within 0.5 dB and one step of the best, above the
// noisy input), how many come within 0.5 dB, how many keep a step within one of
// the best, the worst and mean gap and the mean computations per walk. Steps
// tied with the best (validationset::StepsOffBest) count as the best.
void Summarise(const std::vector<SCase>& cases, const std::string& name, const Pick& pick, bool lines = true)
{
    int bar = 0, near = 0, oneStep = 0, computed = 0;
    double worst = 0.0, sum = 0.0;
    std::string worstCase;
    for (const SCase& c : cases) {
        int computations = 0;
        const int kept = pick(c, computations);
        if (kept < 0)
            continue;
        const int best = int(std::max_element(c.psnr.begin(), c.psnr.end()) - c.psnr.begin());
        const double gap = c.psnr[size_t(best)] - c.psnr[size_t(kept)];
        const bool above = c.psnr[size_t(kept)] > c.input;
        const int off = validationset::StepsOffBest(kept, best, [&c](int s) { return c.psnr[size_t(s)]; });
        oneStep += std::abs(off) <= 1 && above ? 1 : 0;
        bar += std::abs(off) <= 1 && above && gap <= 0.5 ? 1 : 0;
        near += above && gap <= 0.5 ? 1 : 0;
        sum += gap;
        computed += computations;
        if (gap >= worst) {
            worst = gap;
            worstCase = c.name;
        }
        if (lines)
            std::printf("# %s\t%s\tkept %d\tbest %d\toff %d\tgap %.2f\tcomputed %d%s\n", name.c_str(), c.name.c_str(),
                        kept, best, off, gap, computations, above ? "" : "\tBELOW INPUT");
    }
    const double n = cases.empty() ? 1.0 : double(cases.size());
    std::printf("# %s: bar met %d of %zu, within 0.5 dB %d, within one step %d, worst gap %.2f dB (%s), mean gap "
                "%.3f dB, %.1f computations\n",
                name.c_str(), bar, cases.size(), near, oneStep, worst, worstCase.c_str(), sum / n,
                double(computed) / n);
}

float NoiseValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigma(width, height, rgb.data()));
}

// The noise value of the noisiest brightness group.
float PeakValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb.data());
    return MP_NoiseValueOfSigma(MP_PeakNoiseSigma(MP_EstimateNoiseBands(&whole, 1)));
}

// The quality of the JPEG the noisy photos pass through with --jpeg.
constexpr int kJpegQuality = 90;

// Which noise the photos get: the white cases, through a JPEG, shared by
// neighbours, or a sensor's noise through the program's RAW development.
struct SNoiseSet {
    bool jpeg = false, correlated = false, raw = false, camera = false, soft = false;
    const syntheticraw::Camera* rawCamera = &syntheticraw::OwnCamera(); // --raw's camera
};

// One noise case of a photo: its label, the photo it is measured against and the noisy one.
struct SNoisy {
    std::string label;
    validationset::Image clean, noisy;
    MP_SensorSigma sensor = {}; // a RAW's sensor noise as the program reads it (ImageLoading::RawSensorNoise)
};

// A photo taken as a DNG and opened as the program opens a RAW (developedraw::Develop).
SNoisy DevelopedRaw(const validationset::Image& photo, const validationset::Image& cleanRaw,
                    const syntheticraw::SensorNoise& noise, const syntheticraw::Camera& camera)
{
    developedraw::Developed developed = developedraw::Develop(photo, cleanRaw, noise, camera);
    const char* label = &camera == &syntheticraw::OwnCamera() ? "raw" : "raw2";
    return {std::string(label) + noise.label, std::move(developed.clean), std::move(developed.noisy),
            std::move(developed.sensor)};
}

// With --raw or --camera, --jpeg and --correlated do not apply: the sensor's cases are taken.
std::vector<SNoisy> NoisyCases(const validationset::Image& clean, const SNoiseSet& set)
{
    std::vector<SNoisy> out;
    if (set.soft) {
        for (const bool white : {false, true}) {
            softphoto::Case soft = softphoto::Soft(clean, 6.0, white);
            out.push_back({white ? "softwhite6" : "soft6", std::move(soft.clean), std::move(soft.noisy)});
        }
        return out;
    }
    if (set.camera) {
        for (const cameranoise::Exposure& exposure : cameranoise::Exposures()) {
            cameranoise::Shot shot = cameranoise::Take(clean, exposure);
            out.push_back({std::string("camera") + exposure.label, std::move(shot.clean), std::move(shot.noisy)});
        }
        return out;
    }
    if (set.raw) {
        const syntheticraw::Camera& camera = *set.rawCamera;
        const validationset::Image scene = syntheticraw::ThroughLens(clean, camera.lensBlur);
        const validationset::Image cleanRaw = syntheticraw::DecodeRaw(syntheticraw::MosaicDng(scene, nullptr, camera));
        for (const auto& noise : syntheticraw::SensorNoiseCases())
            out.push_back(DevelopedRaw(scene, cleanRaw, noise, camera));
        return out;
    }
    for (const auto& noise : set.correlated ? validationset::CorrelatedNoiseCases() : validationset::NoiseCases()) {
        const validationset::Image noisy = validationset::AddNoise(clean, noise);
        out.push_back({(set.jpeg ? "jpeg" : "") + std::string(noise.label), clean,
                       set.jpeg ? validationset::JpegRoundTrip(noisy, kJpegQuality) : noisy});
    }
    return out;
}

// The batch's ladder presets of the settings folder, read once.
QString g_settingsFolder;
const std::map<int, std::shared_ptr<CPostProcessing>>& RoadPresets()
{
    static const auto presets = LadderRun::BatchPresets(g_settingsFolder, "percent");
    return presets;
}

// What the batch's road keeps on one case, beside the best of the ladder's steps.
void PrintRoad(const SCase& c, const validationset::Image& noisy, const validationset::Image& clean,
               const MP_SensorSigma& sensor)
{
    const tuning::BatchRoad road = tuning::RunBatchRoad(RoadPresets(), noisy, IsoLadder::eLevelEven, sensor);
    if (road.iso == 0) {
        std::fprintf(stderr, "%s: the batch's road gave no result\n", c.name.c_str());
        return;
    }
    const double kept = validationset::Psnr(road.result.rgb, clean.rgb);
    if (sensor.sigma > 0.0f) {
        // The sensor's reading, and the source as it holds it, against the true noise.
        const double truth = validationset::NoiseOnFlat(noisy, clean).rms;
        const AutomaticDenoise::SSourceReading held =
            AutomaticDenoise::ReadSource(noisy.width, noisy.height, noisy.rgb.data(), sensor);
        // The carry block by block against the noise at every pixel that is not clipped.
        double carried = 0.0, error = 0.0;
        for (int y = 0; y < noisy.height; ++y)
            for (int x = 0; x < noisy.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    const size_t i = (size_t(y) * size_t(noisy.width) + size_t(x)) * 3 + size_t(k);
                    if (clean.rgb[i] == 0 || clean.rgb[i] == 65535)
                        continue;
                    const double d = double(noisy.rgb[i]) - double(clean.rgb[i]), s = sensor.At(x, y, k);
                    error += d * d;
                    carried += s * s;
                }
        const double onFlat = MP_SensorSigmaOnFlat(sensor, noisy.width, noisy.height, noisy.rgb.data());
        std::fprintf(stderr,
                     "SENSOR %s true %.1f sensor %.3f on flat %.3f held %.3f shared %d blocks over every pixel %.3f\n",
                     c.name.c_str(), truth, double(sensor.sigma) / truth, onFlat / truth,
                     double(held.noise) / double(MP_NoiseValueOfSigma(float(truth))), held.shared ? 1 : 0,
                     error > 0.0 ? std::sqrt(carried / error) : 0.0);
    }
    const int best = int(std::max_element(c.psnr.begin(), c.psnr.end()) - c.psnr.begin());
    std::fprintf(stderr, "ROAD %s kept ISO %d %.2f best ISO %d %.2f gap %.2f input %.2f%s\n", c.name.c_str(),
                 road.iso, kept, IsoLadder::Step(best).iso, c.psnr[size_t(best)], kept - c.psnr[size_t(best)],
                 c.input, kept <= c.input ? "  BELOW INPUT" : "");
}

bool Measure(const LadderRun::Ladder& percent, const validationset::PhotoInfo& info, const SNoiseSet& set,
             std::vector<SCase>& cases)
{
    const validationset::Image photo = validationset::Load(validationset::PathOf(info));
    if (photo.empty()) {
        std::fprintf(stderr, "cannot read %s\n", validationset::PathOf(info).c_str());
        return false;
    }
    const char* half = info.half == validationset::Half::Tune ? "tune" : "check";
    for (const SNoisy& one : NoisyCases(photo, set)) {
        const validationset::Image &noisy = one.noisy, &clean = one.clean;
        const std::string& label = one.label;
        if (noisy.empty()) {
            std::fprintf(stderr, "%s %s: the JPEG or RAW round trip failed\n", info.name, label.c_str());
            return false;
        }
        // The source's measure as the program takes it (with a JPEG's whole noise).
        float peakSigma = 0.0f;
        float source =
            MP_NoiseValueOfSigma(MP_EstimateNoiseSigmaAndPeak(noisy.width, noisy.height, noisy.rgb.data(), peakSigma));
        float sourcePeak = MP_NoiseValueOfSigma(peakSigma);
        // A large photo is read and measured as the program reads it.
        const bool tiled = AutomaticDenoise::MeasuresOnTiles(noisy.width, noisy.height);
        if (tiled) {
            const AutomaticDenoise::SSourceReading read =
                AutomaticDenoise::ReadSource(noisy.width, noisy.height, noisy.rgb.data());
            source = read.noise;
            sourcePeak = read.peak;
        }
        const double input = validationset::Psnr(noisy.rgb, clean.rgb);
        const CTileReading tiles(noisy.rgb.data(), noisy.width, noisy.height, one.sensor);
        if (tiles.JpegFactor() > 0.0)
            std::fprintf(stderr, "%s %s: a JPEG's pair, drawn at %.2f times the bands' sigma\n", info.name,
                         label.c_str(), tiles.JpegFactor());
        if (tiles.Sensor())
            std::fprintf(stderr, "%s %s: a pair drawn as the sensor's noise\n", info.name, label.c_str());
        if (tiles.SharedBlur() > 0.0)
            std::fprintf(stderr, "%s %s: a pair of shared noise, blurred by [%.2f 1 %.2f]\n", info.name, label.c_str(),
                         tiles.SharedBlur(), tiles.SharedBlur());
        {
            // What the source's measure rests on: the fine scale, a JPEG's whole noise,
            // the tiles' binned readings and the noise's true sigma.
            std::vector<MP_NoiseBlockRegion> regions;
            for (const MP_NoiseTile& t : MP_NoiseTileLayout(noisy.width, noisy.height))
                regions.push_back({noisy.rgb.data(), noisy.width, noisy.height, t.x, t.y, MP_NOISETILE_BLOCKS,
                                   MP_NOISETILE_BLOCKS});
            const int n = int(regions.size());
            const double fine = MP_EstimateNoiseSigmaOfRegions(regions.data(), n);
            const double b2 = MP_EstimateBinnedNoiseSigma(regions.data(), n, 2);
            const double b4 = MP_EstimateBinnedNoiseSigma(regions.data(), n, 4);
            const MP_JpegNoise j = MP_EstimateJpegNoise(noisy.width, noisy.height, noisy.rgb.data());
            std::fprintf(stderr,
                         "NOISE %s %s source %.4f true %.4f fine %.1f binned2/fine %.2f binned4/binned2 %.2f jpeg gain "
                         "%.2f blockiness %.2f ratio %.2f whole %.1f plane/fine %.2f unsure %d\n",
                         info.name, label.c_str(), double(source),
                         double(MP_NoiseValueOfSigma(float(65535.0 * std::pow(10.0, -input / 20.0)))), fine,
                         fine > 0 ? b2 / fine : 0.0, b2 > 0 ? b4 / b2 : 0.0, j.gain, j.blockiness, j.ratio,
                         std::sqrt(j.variance), MP_WholeOverFineNoise(noisy.width, noisy.height, noisy.rgb.data()),
                         tiles.Unsure() ? 1 : 0);
            tuning::PrintSourceReadings(stderr, std::string(info.name) + " " + label, noisy,
                                        validationset::NoiseOnFlat(noisy, clean).rms);
            if (std::getenv("WALKTUNE_NOISE_ONLY"))
                continue;
        }
        SCase c{std::string(info.name) + " " + label, input, source, sourcePeak, {}, {}, {}};
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const SImage out = LadderRun::Run(*percent[size_t(k)], {noisy.width, noisy.height, noisy.rgb});
            IsoLadder::SStepReading& r = c.reading[size_t(k)];
            if (out.rgb.empty() || !tiles.Read(*percent[size_t(k)], r, true)) {
                std::fprintf(stderr, "%s %s: step %d did not run\n", info.name, label.c_str(), k);
                return false;
            }
            c.psnr[size_t(k)] = validationset::Psnr(out.rgb, clean.rgb);
            c.value[size_t(k)] = tiled ? percent[size_t(k)]->MeasureOnTiles(noisy.rgb.data(), noisy.width, noisy.height)
                                       : NoiseValue(out.width, out.height, out.rgb);
            std::printf("%s\t%s\t%s\t%.6f\t%.3f\t%d\t%.3f\t%.6f\t%.6f\t%.6f\t%.6f\t%.8f\t%.3f\t%d\t%d\t%d\t%.5f\t%.5f\t%d\n",
                        info.name, half, label.c_str(), double(source), input, k, c.psnr[size_t(k)],
                        double(c.value[size_t(k)]), double(sourcePeak),
                        double(PeakValue(out.width, out.height, out.rgb)), r.removed, r.distance, r.estimate,
                        r.unbounded ? 1 : 0, r.shared ? 1 : 0, r.unsure ? 1 : 0, r.left, r.structure,
                        r.sensor ? 1 : 0);
        }
        if (std::getenv("WALKTUNE_ROAD"))
            PrintRoad(c, noisy, clean, one.sensor);
        cases.push_back(c);
        std::fflush(stdout);
    }
    return true;
}

// The cases of an earlier run's step lines (a file of this program's output), so
// that rules can be tried again without computing; false when it cannot be read.
// The values are read as printed, so a rule may now and then decide a near tie
// otherwise than on the computed run.
bool Replay(const char* path, std::vector<SCase>& cases)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        char photo[128], half[16], noise[16];
        float source = 0.0f, value = 0.0f, peak = 0.0f, resultPeak = 0.0f;
        double input = 0.0, psnr = 0.0;
        IsoLadder::SStepReading r;
        int k = 0, unbounded = 0, shared = 0, unsure = 0, sensor = 0;
        // Lines of runs before the JPEG's pair have no last field: a bounded white pair.
        if (line[0] == '#' ||
            std::sscanf(line, "%127s %15s %15s %f %lf %d %lf %f %f %f %lf %lf %lf %d %d %d %lf %lf %d", photo, half,
                        noise, &source, &input, &k, &psnr, &value, &peak, &resultPeak, &r.removed, &r.distance,
                        &r.estimate, &unbounded, &shared, &unsure, &r.left, &r.structure, &sensor) < 13 ||
            k < 0 || k >= IsoLadder::STEPS)
            continue;
        r.unbounded = unbounded != 0;
        r.shared = shared != 0;
        r.unsure = unsure != 0;
        r.sensor = sensor != 0;
        const std::string name = std::string(photo) + " " + noise;
        if (k == 0 || cases.empty() || cases.back().name != name)
            cases.push_back(SCase{name, input, source, peak, {}, {}, {}});
        SCase& c = cases.back();
        c.psnr[size_t(k)] = psnr;
        c.value[size_t(k)] = value;
        c.reading[size_t(k)] = r;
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
        SNoiseSet set;
        while (argc > 1 && (std::string(argv[1]) == "--jpeg" || std::string(argv[1]) == "--correlated" ||
                            std::string(argv[1]) == "--raw" || std::string(argv[1]) == "--camera" ||
                            std::string(argv[1]) == "--soft" || std::string(argv[1]) == "--second-camera")) {
            const std::string flag = argv[1];
            if (flag == "--second-camera")
                set.rawCamera = &syntheticraw::SecondCamera();
            (flag == "--jpeg"         ? set.jpeg
             : flag == "--correlated" ? set.correlated
             : flag == "--raw" || flag == "--second-camera" ? set.raw
             : flag == "--soft"       ? set.soft
                                      : set.camera) = true;
            argv[1] = argv[0];
            ++argv;
            --argc;
        }
        if (argc > 1)
            g_settingsFolder = QString::fromLocal8Bit(argv[1]);
        const int rc = tuning::RunOverHalf(argc, argv,
                                           [&cases, &set](const tuning::Setup&, const LadderRun::Ladder& percent,
                                                          const validationset::PhotoInfo& info) {
                                               return Measure(percent, info, set, cases);
                                           },
                                           set.camera ? validationset::CameraPhotos() : validationset::Photos());
        if (rc != 0)
            return rc;
    }
    Summarise(cases, "weich", ProgramWalk(IsoLadder::eLevelSoft));
    Summarise(cases, "homogen", ProgramWalk(IsoLadder::eLevelEven));
    Summarise(cases, "körnig", ProgramWalk(IsoLadder::eLevelGrainy));
    // The climb's bounds: how much more a step may take away and by how much its
    // distance must fall (in units of the source's noise variance). Removed 0: no
    // climb, only the step down (20 cases within one step, 26 within 0.5 dB). On the
    // tune half (replayed, 30 cases, the pair's share 0.2) 24 / 24 / 26 / 26 / 25 /
    // 24 cases keep a step within one of the best with removed 0.02 / 0.025 / 0.03 /
    // 0.035 / 0.04 / unbounded and no fall asked, all within 0.5 dB but unbounded
    // (29); a fall of 0.0005 raises the mean gap from 0.043 to 0.060 dB.
    for (double removed : {0.0, 0.015, 0.02, 0.025, 0.03, 0.0325, 0.035, 0.04, 1.0})
        for (double fall : {0.0, 0.0005, 0.001, 0.002, 0.005, 0.01}) {
            const IsoLadder::SClimbBounds bounds{removed, fall};
            char name[128];
            std::snprintf(name, sizeof name, "homogen, climbing while removing < %.4f more and falling by > %.4f",
                          removed, fall);
            Summarise(cases, name, ProgramWalk(IsoLadder::eLevelEven, &bounds), false);
        }
    // The climb on unsure readings (SClimbBounds::probe, finished and structure).
    for (int probe : {3, 4, 5, 6})
        for (double finished : {0.15, 0.2, 0.25, 0.3, 0.35})
        for (double structure : {0.05, 0.1, 0.2, 0.3, 1.0}) {
            IsoLadder::SClimbBounds bounds;
            bounds.probe = probe;
            bounds.finished = finished;
            bounds.structure = structure;
            char name[128];
            std::snprintf(name, sizeof name, "homogen, unsure: probing %d, finished at %.2f, structure rising at most %.2f",
                          probe, finished, structure);
            Summarise(cases, name, ProgramWalk(IsoLadder::eLevelEven, &bounds), std::getenv("WALKTUNE_LINES") != nullptr);
        }
    // How many steps the climb takes above the walk's step where the tiles read a
    // JPEG's pair over noise shared by neighbours (SClimbBounds::shared).
    for (double rise : {1.6, 1.8, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.8, 3.0}) {
        IsoLadder::SClimbBounds bounds;
        bounds.sharedRise = rise;
        char name[96];
        std::snprintf(name, sizeof name, "homogen, climbing to %.2f times the noise on shared noise", rise);
        Summarise(cases, name, ProgramWalk(IsoLadder::eLevelEven, &bounds), std::getenv("WALKTUNE_LINES") != nullptr);
    }
    // What "weich" and "körnig" may pay for their step aside of the kept one (in
    // units of the source's noise variance), and how often they then differ from
    // "homogen". On the tune half both levels met the bar wherever "homogen" did up
    // to 0.0005 (a level differing in 12 of 30 cases); at 0.001 "weich" kept the
    // portrait at 5 of 255 two steps above the best, at 0.002 the forest path at 30
    // 0.70 dB off. The check half at 0.0005: 11 of 35 differ, every case within the bar.
    for (double cost : {0.0, 0.0005, 0.001, 0.002, 0.003, 0.005, 0.0075, 0.01, 0.02, 0.05}) {
        for (IsoLadder::ELevel level : {IsoLadder::eLevelSoft, IsoLadder::eLevelGrainy}) {
            char name[96];
            std::snprintf(name, sizeof name, "%s, stepping aside at a cost of at most %.4f",
                          level == IsoLadder::eLevelSoft ? "weich" : "körnig", cost);
            Summarise(cases, name, ProgramWalk(level, nullptr, cost), false);
        }
    }
    // How often a level differs from "homogen", for each pair of costs.
    for (double softCost : {0.0, 0.0005, 0.001, 0.002, 0.003, 0.005})
        for (double grainyCost : {0.0, 0.0005, 0.001, 0.002, 0.003, 0.005, 0.0075}) {
            int soft = 0, grainy = 0, either = 0;
            for (const SCase& c : cases) {
                int n = 0;
                const int even = ProgramWalk(IsoLadder::eLevelEven)(c, n);
                const bool s = ProgramWalk(IsoLadder::eLevelSoft, nullptr, softCost)(c, n) != even;
                const bool g = ProgramWalk(IsoLadder::eLevelGrainy, nullptr, grainyCost)(c, n) != even;
                soft += s ? 1 : 0;
                grainy += g ? 1 : 0;
                either += s || g ? 1 : 0;
            }
            std::printf("# levels at costs %.4f / %.4f: \"weich\" differs from \"homogen\" in %d, \"körnig\" in %d, "
                        "either in %d of %zu cases\n",
                        softCost, grainyCost, soft, grainy, either, cases.size());
        }
    if (std::getenv("WALKTUNE_LINES"))
        for (double cost : {0.0, 0.0005, 0.001, 0.002, 0.005}) {
            char name[64];
            std::snprintf(name, sizeof name, "weich %.4f", cost);
            Summarise(cases, name, ProgramWalk(IsoLadder::eLevelSoft, nullptr, cost));
            std::snprintf(name, sizeof name, "körnig %.4f", cost);
            Summarise(cases, name, ProgramWalk(IsoLadder::eLevelGrainy, nullptr, cost));
        }
    return 0;
}
