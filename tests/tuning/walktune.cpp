// Measures what the automatic denoise's walk sees on the validation set, so that
// its stopping rule can be tried offline: for each photo of a half and each noise
// case, the source's noise value and the noisy photo's PSNR, then for every step
// of the ISO ladder the percent preset's PSNR against the clean photo and the
// noise value the walk reads on its result (the same weak-texture estimate the
// pipeline stores after a run). One tab-separated line per step:
//   photo half noise source_value noisy_psnr step psnr result_value
// Usage: noctaro_walktune <settings folder> tune|check [photo]
#include <cstdio>

#include "engine/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "support/validationset.h"
#include "tuningsetup.h"

namespace {

using SharpenMeasure::SImage;

float NoiseValue(int width, int height, const std::vector<uint16_t>& rgb)
{
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigma(width, height, rgb.data()));
}

bool Measure(const LadderRun::Ladder& percent, const validationset::PhotoInfo& info)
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
        const double input = validationset::Psnr(noisy.rgb, clean.rgb);
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const SImage out = LadderRun::Run(*percent[size_t(k)], {noisy.width, noisy.height, noisy.rgb});
            if (out.rgb.empty()) {
                std::fprintf(stderr, "%s %s: step %d did not run\n", info.name, noise.label, k);
                return false;
            }
            std::printf("%s\t%s\t%s\t%.6f\t%.3f\t%d\t%.3f\t%.6f\n", info.name, half, noise.label, double(source),
                        input, k, validationset::Psnr(out.rgb, clean.rgb),
                        double(NoiseValue(out.width, out.height, out.rgb)));
        }
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return tuning::RunOverHalf(argc, argv, [](const tuning::Setup&, const LadderRun::Ladder& percent,
                                              const validationset::PhotoInfo& info) { return Measure(percent, info); });
}
