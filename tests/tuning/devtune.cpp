// The automatic denoise over the camera developments (support/cameradevelopment.h):
// for each case of a selection, the photo is shot through the development at the
// exposure and denoised on the batch's road (AutomaticDenoise::ReadSource and
// Choose with the batch's host, at "homogen"); the ladder's percent presets then
// find the best step, climbing from the kept one (on the central 2048 x 2048
// pixels of the 24-megapixel photos). One row per case:
//   development photo exposure form | noisy PSNR | kept ISO and PSNR | best ISO
//   and PSNR | gap | source reading / true noise | panel reading / noise left
// where the true noise is the RMS of noisy - clean on the clean photo's flat
// pixels (validationset::NoiseOnFlat), the source reading the source's noise value
// on the sigma scale, the panel reading MP_MT_GetSeenDeNoiseValue of the result and
// the noise left the noise a viewer sees in it (validationset::SeenRemainingNoise),
// on the noise-value scale. Then per development: the share of cases within 0.5 dB
// of the best, the worst and the mean gap, the cases below the noisy input and the
// ranges of both ratios. Rows start with "|", summary lines with "#". With
// DEVTUNE_SOURCE_ONLY set, one line "SOURCE" per case instead (sourcereadings.h),
// without denoising; with DEVTUNE_GRAIN set, one line "GRAIN" per case: how much of
// the true noise's luminance variance (noisy - clean) means over 2, 4 and 8 pixel
// squares keep, over what white noise keeps (1 for white noise, more for coarser).
// Usage: noctaro_devtune <settings folder> tune|check|all [development [photo]]
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "support/cameradevelopment.h"
#include "support/validationset.h"
#include "batchroad.h"
#include "sourcereadings.h"
#include "tuningsetup.h"

namespace {

using validationset::Image;

// The ladder's side for photos larger than this, as the window's quality test compares them.
constexpr int kLadderSide = 2048;

struct Row {
    std::string development;
    double input = 0.0, kept = 0.0, best = 0.0, gap = 0.0, sourceRatio = 0.0, panelRatio = 0.0;
};

// The PSNR of ladder steps on one pair, each run once.
class Scores {
public:
    Scores(const LadderRun::Ladder& ladder, const Image& noisy, const Image& clean)
        : ladder_(ladder), noisy_{noisy.width, noisy.height, noisy.rgb}, clean_(clean)
    {
    }
    double At(int step)
    {
        if (auto it = psnr_.find(step); it != psnr_.end())
            return it->second;
        const SharpenMeasure::SImage out = LadderRun::Run(*ladder_[size_t(step)], noisy_);
        return psnr_[step] = out.rgb.empty() ? 0.0 : validationset::Psnr(out.rgb, clean_.rgb);
    }
    // The best step (validationset::BestStep).
    int Best(int from)
    {
        return validationset::BestStep(from, IsoLadder::STEPS, [this](int step) { return At(step); });
    }

private:
    const LadderRun::Ladder& ladder_;
    const SharpenMeasure::SImage noisy_;
    const Image& clean_;
    std::map<int, double> psnr_;
};

// The variance of the means over k x k squares of the true noise's luminance, over
// what white noise of the same variance keeps there (1 / k^2).
std::array<double, 3> TrueNoiseGrain(const Image& noisy, const Image& clean)
{
    const int w = noisy.width, h = noisy.height;
    std::vector<double> e(size_t(w) * size_t(h));
    for (size_t i = 0; i < e.size(); ++i)
        e[i] = 0.299 * (double(noisy.rgb[3 * i]) - clean.rgb[3 * i]) +
               0.587 * (double(noisy.rgb[3 * i + 1]) - clean.rgb[3 * i + 1]) +
               0.114 * (double(noisy.rgb[3 * i + 2]) - clean.rgb[3 * i + 2]);
    const auto variance = [&](int k) {
        double sum = 0.0, squares = 0.0;
        long n = 0;
        for (int y = 0; y + k <= h; y += k)
            for (int x = 0; x + k <= w; x += k) {
                double m = 0.0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        m += e[size_t(y + dy) * size_t(w) + size_t(x + dx)];
                m /= double(k * k);
                sum += m;
                squares += m * m;
                ++n;
            }
        const double mean = n > 0 ? sum / double(n) : 0.0;
        return n > 0 ? squares / double(n) - mean * mean : 0.0;
    };
    const double pixel = variance(1);
    std::array<double, 3> grain{};
    if (pixel > 0.0)
        for (size_t s = 0; s < grain.size(); ++s) {
            const int k = 2 << s;
            grain[s] = variance(k) / pixel * double(k * k);
        }
    return grain;
}

bool MeasureCase(const cameradevelopment::Case& c, const LadderRun::Ladder& ladder,
                 const std::map<int, std::shared_ptr<CPostProcessing>>& presets, std::vector<Row>& rows)
{
    const Image photo = cameradevelopment::PhotoOf(c);
    if (photo.empty()) {
        std::fprintf(stderr, "cannot read %s (scripts/fetch-testdata.sh)\n", validationset::PathOf(*c.photo).c_str());
        return false;
    }
    const cameradevelopment::Shot shot = cameradevelopment::Take(photo, *c.development, *c.exposure);
    const Image &noisy = shot.noisy, &clean = shot.clean;
    // The grain needs neither the truth's flat areas nor the source's reading.
    if (std::getenv("DEVTUNE_GRAIN")) {
        const std::array<double, 3> g = TrueNoiseGrain(noisy, clean);
        std::printf("GRAIN %s g2 %.3f g4 %.3f g8 %.3f\n", cameradevelopment::CaseName(c).c_str(), g[0], g[1], g[2]);
        std::fflush(stdout);
        return true;
    }
    const validationset::FlatNoise truth = validationset::NoiseOnFlat(noisy, clean);
    const AutomaticDenoise::SSourceReading source = AutomaticDenoise::ReadSource(noisy.width, noisy.height, noisy.rgb.data());
    const double sourceSigma = double(source.noise) / double(MP_NoiseValueOfSigma(1.0f));
    if (std::getenv("DEVTUNE_SOURCE_ONLY")) {
        tuning::PrintSourceReadings(stdout, cameradevelopment::CaseName(c), noisy, truth.rms);
        return true;
    }

    const tuning::BatchRoad road = tuning::RunBatchRoad(presets, noisy);
    if (road.iso == 0) {
        std::fprintf(stderr, "%s: the batch's road gave no result\n", cameradevelopment::CaseName(c).c_str());
        return false;
    }
    const Image& result = road.result;
    const int keptIso = road.iso, kept = IsoLadder::StepOfIso(float(keptIso));
    const double keptPsnr = validationset::Psnr(result.rgb, clean.rgb);
    // What the panel shows: the noise as seen, or the measure bounded by the source's.
    float panel = MP_MT_GetSeenDeNoiseValue(result.width, result.height, result.rgb.data());
    if (!std::isfinite(panel))
        panel = std::min(MP_MT_GetOptimizeDeNoiseValue(result.width, result.height, result.rgb.data(), 1), source.noise);
    const double left = double(MP_NoiseValueOfSigma(float(validationset::SeenRemainingNoise(result, clean))));

    const bool cropped = std::min(noisy.width, noisy.height) > kLadderSide;
    const int x0 = (noisy.width - kLadderSide) / 2, y0 = (noisy.height - kLadderSide) / 2;
    const Image ladderNoisy = cropped ? validationset::Crop(noisy, x0, y0, kLadderSide, kLadderSide) : noisy;
    const Image ladderClean = cropped ? validationset::Crop(clean, x0, y0, kLadderSide, kLadderSide) : clean;
    Scores scores(ladder, ladderNoisy, ladderClean);
    const int best = scores.Best(std::max(kept, 0));
    const double keptOnLadder = cropped && kept >= 0 ? scores.At(kept) : keptPsnr;
    Row row;
    row.development = c.development->name;
    row.input = validationset::Psnr(noisy.rgb, clean.rgb);
    row.kept = keptPsnr;
    row.best = scores.At(best);
    row.gap = keptOnLadder - row.best;
    row.sourceRatio = truth.rms > 0.0 ? sourceSigma / truth.rms : 0.0;
    row.panelRatio = left > 0.0 ? double(panel) / left : 0.0;
    std::printf("| %-18s %-12s %-6s %-6s %s | noisy %6.2f | kept ISO %6d %6.2f | best ISO %6d %6.2f | gap %6.2f | "
                "source %5.2f of true %6.2f (luma %5.2f, chroma %5.2f of 255) | panel %.4f of left %.4f = %5.2f%s\n",
                c.development->name, c.photo->name, c.exposure->label, c.blownShare > 0.0 ? "blown" : "",
                c.development->jpegQuality > 0 ? ("jpeg" + std::to_string(c.development->jpegQuality)).c_str() : "16bit",
                row.input, keptIso, keptPsnr, IsoLadder::Step(best).iso, row.best, row.gap, row.sourceRatio,
                truth.rms / 257.0, truth.luma / 257.0, truth.chroma / 257.0, double(panel), left, row.panelRatio,
                keptPsnr <= row.input ? "  BELOW INPUT" : "");
    std::fflush(stdout);
    rows.push_back(row);
    return true;
}

void Summarise(const std::vector<Row>& rows)
{
    std::vector<std::string> order;
    for (const Row& r : rows)
        if (std::find(order.begin(), order.end(), r.development) == order.end())
            order.push_back(r.development);
    for (const std::string& d : order) {
        int n = 0, near = 0, below = 0;
        double worst = 0.0, sum = 0.0, srcLo = 1e9, srcHi = 0.0, panLo = 1e9, panHi = 0.0;
        for (const Row& r : rows) {
            if (r.development != d)
                continue;
            ++n;
            near += r.gap >= -0.5 ? 1 : 0;
            below += r.kept <= r.input ? 1 : 0;
            worst = std::min(worst, r.gap);
            sum += r.gap;
            srcLo = std::min(srcLo, r.sourceRatio);
            srcHi = std::max(srcHi, r.sourceRatio);
            panLo = std::min(panLo, r.panelRatio);
            panHi = std::max(panHi, r.panelRatio);
        }
        const cameradevelopment::Development* dev = cameradevelopment::DevelopmentNamed(d.c_str());
        std::printf("# %-18s %-5s %2d cases: within 0.5 dB %2d (%3.0f %%), worst gap %6.2f dB, mean gap %6.2f dB, "
                    "below input %d, source/true %.2f-%.2f, panel/left %.2f-%.2f\n",
                    d.c_str(), dev && dev->use == cameradevelopment::Use::Tune ? "tune" : "check", n, near,
                    100.0 * near / std::max(n, 1), worst, sum / std::max(n, 1), below, srcLo, srcHi, panLo, panHi);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto selection = argc >= 3 ? std::string(argv[2]) : std::string();
    if (argc < 3 || (selection != "tune" && selection != "check" && selection != "all")) {
        std::fprintf(stderr, "usage: %s <settings folder> tune|check|all [development [photo]]\n", argv[0]);
        return 2;
    }
    const tuning::Setup setup;
    if (!setup.ok())
        return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const LadderRun::Ladder ladder = LadderRun::Load(folder, "percent");
    const auto presets = LadderRun::BatchPresets(folder, "percent");
    if (ladder.empty() || presets.empty()) {
        std::fprintf(stderr, "cannot read the presets in %s\n", argv[1]);
        return 1;
    }
    const auto which = selection == "tune"    ? cameradevelopment::Selection::Tune
                       : selection == "check" ? cameradevelopment::Selection::Check
                                              : cameradevelopment::Selection::All;
    std::vector<Row> rows;
    for (const cameradevelopment::Case& c : cameradevelopment::Cases(which)) {
        if (argc >= 4 && std::strcmp(argv[3], c.development->name) != 0)
            continue;
        if (argc >= 5 && std::strcmp(argv[4], c.photo->name) != 0)
            continue;
        if (!MeasureCase(c, ladder, presets, rows))
            return 1;
    }
    Summarise(rows);
    return 0;
}
