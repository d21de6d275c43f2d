// Chooses the strengths of the sharpen presets on a photo. For each noise level
// (Gaussian, sigma of 255) it finds the percent step that denoises the noisy photo
// best, sharpens that result with "Schärfen Luminance (HD)" at a grid of strengths,
// prints the figures of sharpenmeasure.h and picks the strongest strength that
// - adds at most the halo budget of overshoot to the unsharpened result's,
// - leaves flat areas less noisy than the noisy photo (the preset still denoises)
//   or below 1.5 of 255 RMS, a grain too fine to matter on a nearly clean photo,
// - keeps edges within the sharpness cap of the original's (no over-sharpening).
// Several photos (a set's tune half) are pooled per noise level: the lower median
// of their picks, which most of them take within those limits, at the median of
// their best steps. (The gentlest pick of all would let one photo switch the
// sharpener off everywhere: on a dark photo whose best step is the ladder's top,
// even the gentlest strength leaves the budget.) Then it spreads the pooled picks
// over the ladder: linear between their steps, constant beyond, and never
// stronger than a step above. With "check" it runs the generated sharpen presets
// instead and prints their figures.
// Usage: noctaro_sharpentune tune|check <settings folder> <photo> [<photo> ...]
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>

#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "presetgenerator.h"
#include "tuningsetup.h"
#include "sharpenmeasure.h"

namespace {

using SharpenMeasure::SImage;

const double kSigmas[] = {1, 2, 3, 5, 7, 10, 14, 20, 28, 40};
const double kHaloBudget = 1.5;   // per cent of edge contrast
const double kNoiseFloor = 1.5;   // of 255
const double kSharpnessCap = 1.2; // times the original's edge gradient
const double kStrengths[] = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0};

std::unique_ptr<CPostProcessing> Sharpener(const CatalogueDocument& catalogue, float strength)
{
    auto preset = std::make_unique<CPostProcessing>();
    SOperator op;
    QString error;
    if (!SystemPresets::BuildOperator(catalogue, "MP_calcPixelHDLumSharpen", {{"Stärke", strength}}, op, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    preset->m_vecOperators.append(op);
    return preset;
}

// One photo's pick at one noise level, on the step that denoises it best.
struct SPick {
    int step = 0;
    double strength = 0;
};

// The picks of all photos pooled per noise level (step -> strength).
std::map<int, double> Pool(const std::map<double, std::vector<SPick>>& bySigma)
{
    std::map<int, double> picks;
    for (const auto& [sigma, photos] : bySigma) {
        std::vector<int> steps;
        std::vector<double> strengths;
        for (const SPick& p : photos) {
            steps.push_back(p.step);
            strengths.push_back(p.strength);
        }
        std::sort(steps.begin(), steps.end());
        std::sort(strengths.begin(), strengths.end());
        const size_t lower = (photos.size() - 1) / 2;
        const int step = steps[lower];
        picks[step] = picks.count(step) ? std::min(picks[step], strengths[lower]) : strengths[lower];
        std::printf("sigma %.0f: pooled pick %.2f at step %d (ISO %d)\n", sigma, strengths[lower], step,
                    IsoLadder::Step(step).iso);
    }
    return picks;
}

// The strength of every ladder step from the picks (step -> strength).
std::vector<double> Spread(const std::map<int, double>& picks)
{
    std::vector<double> ladder(IsoLadder::STEPS, 0.0);
    for (int k = 0; k < IsoLadder::STEPS; ++k) {
        const auto above = picks.lower_bound(k);
        if (above == picks.end()) {
            ladder[size_t(k)] = picks.rbegin()->second;
        } else if (above->first == k || above == picks.begin()) {
            ladder[size_t(k)] = above->second;
        } else {
            const auto below = std::prev(above);
            const double t = double(k - below->first) / double(above->first - below->first);
            ladder[size_t(k)] = below->second + t * (above->second - below->second);
        }
    }
    for (int k = IsoLadder::STEPS - 2; k >= 0; --k)
        ladder[size_t(k)] = std::min(ladder[size_t(k)], ladder[size_t(k) + 1]);
    return ladder;
}

// The figures of the generated sharpen preset of each level's best step.
void Check(const SImage& clean, const SharpenMeasure::CReference& reference, const LadderRun::Ladder& percent,
           const LadderRun::Ladder& sharpen)
{
    std::printf("sigma  ISO  strength  gain  sharpness  halo %%  flat noise  noisy flat\n");
    for (double sigma : kSigmas) {
        const SImage noisy = SharpenMeasure::WithNoise(clean, sigma, 500u + unsigned(sigma));
        SImage denoised;
        const int step = LadderRun::BestStep(percent, noisy, clean, denoised);
        const SImage sharpened = LadderRun::Run(*sharpen[size_t(step)], noisy);
        const SharpenMeasure::SFigures f = reference.Measure(denoised, sharpened);
        const float strength = sharpen[size_t(step)]->m_vecOperators.last().aParameters[0].pfValues[0];
        std::printf("%5.0f  %d  %8.3f  %4.2f  %9.2f  %6.2f  %10.2f  %10.2f\n", sigma, IsoLadder::Step(step).iso,
                    double(strength), f.gain, f.sharpness, f.overshoot - reference.Overshoot(denoised), f.flatNoise,
                    reference.FlatNoise(noisy));
        std::fflush(stdout);
    }
}

// Prints the figures of every strength at each noise level and adds the photo's
// pick to `picks` per noise level.
bool Tune(const CatalogueDocument& catalogue, const SImage& clean, const SharpenMeasure::CReference& reference,
          const LadderRun::Ladder& percent, std::map<double, std::vector<SPick>>& picks)
{
    for (double sigma : kSigmas) {
        const SImage noisy = SharpenMeasure::WithNoise(clean, sigma, 500u + unsigned(sigma));
        SImage denoised;
        const int step = LadderRun::BestStep(percent, noisy, clean, denoised);
        const double baseOvershoot = reference.Overshoot(denoised), noisyFlat = reference.FlatNoise(noisy);
        std::printf("sigma %.0f: best step %d (ISO %d), noisy %.2f dB, denoised %.2f dB, overshoot %.2f %%, "
                    "flat noise %.2f (noisy %.2f)\n",
                    sigma, step, IsoLadder::Step(step).iso, SharpenMeasure::Psnr(noisy, clean),
                    SharpenMeasure::Psnr(denoised, clean), baseOvershoot, reference.FlatNoise(denoised), noisyFlat);
        std::printf("  strength  gain  sharpness  halo %%  flat noise  PSNR dB\n");
        double pick = 0;
        for (double s : kStrengths) {
            auto sharpener = Sharpener(catalogue, float(s));
            if (!sharpener)
                return false;
            const SImage sharpened = LadderRun::Run(*sharpener, denoised);
            const SharpenMeasure::SFigures f = reference.Measure(denoised, sharpened);
            const double halo = f.overshoot - baseOvershoot;
            std::printf("  %8.2f  %4.2f  %9.2f  %6.2f  %10.2f  %7.2f\n", s, f.gain, f.sharpness, halo, f.flatNoise,
                        SharpenMeasure::Psnr(sharpened, clean));
            if (halo <= kHaloBudget && f.flatNoise < std::max(noisyFlat, kNoiseFloor) && f.sharpness <= kSharpnessCap)
                pick = s;
        }
        std::printf("  pick %.2f\n", pick);
        std::fflush(stdout);
        picks[sigma].push_back({step, pick});
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (argc < 4 || (mode != "tune" && mode != "check")) {
        std::fprintf(stderr, "usage: %s tune|check <settings folder> <photo> [<photo> ...]\n", argv[0]);
        return 2;
    }
    const tuning::Setup setup;
    if (!setup.ok())
        return 1;
    const CatalogueDocument& catalogue = setup.catalogue;
    const LadderRun::Ladder percent = LadderRun::Load(QString::fromLocal8Bit(argv[2]), "percent");
    const LadderRun::Ladder sharpen = LadderRun::Load(QString::fromLocal8Bit(argv[2]), "sharpen");
    if (percent.empty() || sharpen.empty()) {
        std::fprintf(stderr, "cannot read the presets in %s\n", argv[2]);
        return 1;
    }
    std::map<double, std::vector<SPick>> picks;
    for (int i = 3; i < argc; ++i) {
        const SImage clean = SharpenMeasure::LoadScaled(QString::fromLocal8Bit(argv[i]), 1.0e6);
        if (clean.rgb.empty()) {
            std::fprintf(stderr, "cannot read the photo %s\n", argv[i]);
            return 1;
        }
        std::printf("%s\n", argv[i]);
        const SharpenMeasure::CReference reference(clean);
        if (mode == "check")
            Check(clean, reference, percent, sharpen);
        else if (!Tune(catalogue, clean, reference, percent, picks))
            return 1;
    }
    if (mode == "check")
        return 0;
    std::printf("ISO\tstrength\n");
    const std::vector<double> ladder = Spread(Pool(picks));
    for (int k = 0; k < IsoLadder::STEPS; ++k)
        std::printf("%d\t%.3f\n", IsoLadder::Step(k).iso, ladder[size_t(k)]);
    return 0;
}
