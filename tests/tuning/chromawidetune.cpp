// Chooses the wide colour denoise's place in the percent presets and the bar of
// its photo test on the validation set. For each photo of a half and each noise
// case it takes the percent step that denoises the photo best (the chain as the
// presets in the settings folder have it, the small-window colour denoise
// included) and prints its PSNR and chroma blotch figure, then that result
// followed by "Entrauschen (Farbflecken)" at a grid of strengths: the PSNR change
// and the share of the noisy photo's blotches left. Run it once on presets without
// the filter to choose its strengths, and again on the final ones to see the chain.
// Usage: noctaro_chromawidetune <settings folder> tune|check [photo]
#include <cstdio>

#include "engine/noise/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "presetgenerator.h"
#include "tuningsetup.h"
#include "support/validationset.h"

namespace {

using SharpenMeasure::SImage;

const float kStrengths[] = {0.25f, 0.5f, 0.75f, 1.f};

SImage ToSImage(const validationset::Image& image) { return {image.width, image.height, image.rgb}; }
validationset::Image ToImage(const SImage& image) { return {image.width, image.height, image.rgb}; }

std::unique_ptr<CPostProcessing> WideFilter(const CatalogueDocument& catalogue, float strength)
{
    auto preset = std::make_unique<CPostProcessing>();
    SOperator op;
    QString error;
    if (!SystemPresets::BuildOperator(catalogue, "MP_calcPixelDeNoiseChromaWide", {{"Intensität", strength}}, op,
                                      error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    preset->m_vecOperators.append(op);
    return preset;
}

bool Measure(const CatalogueDocument& catalogue, const LadderRun::Ladder& percent, const validationset::PhotoInfo& info)
{
    const validationset::Image clean = validationset::Load(validationset::PathOf(info));
    if (clean.empty()) {
        std::fprintf(stderr, "cannot read %s\n", validationset::PathOf(info).c_str());
        return false;
    }
    // What the filter costs where there is no noise: colour texture it smears.
    std::printf("%s clean:", info.name);
    for (float s : kStrengths) {
        auto wide = WideFilter(catalogue, s);
        if (!wide)
            return false;
        const validationset::Image out = ToImage(LadderRun::Run(*wide, ToSImage(clean)));
        std::printf(" %.2f: %.2f dB", s, validationset::Psnr(out.rgb, clean.rgb));
    }
    std::printf("\n");
    for (const auto& noise : validationset::NoiseCases()) {
        const validationset::Image noisy = validationset::AddNoise(clean, noise);
        const double chroma = MP_EstimateChromaNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()) / 257.0;
        const double noisyBlotch = validationset::ChromaBlotch(noisy, clean);
        SImage denoised;
        const int step = LadderRun::BestStep(percent, ToSImage(noisy), ToSImage(clean), denoised);
        if (step < 0)
            return false;
        const validationset::Image base = ToImage(denoised);
        const double basePsnr = validationset::Psnr(base.rgb, clean.rgb);
        const double baseBlotch = validationset::ChromaBlotch(base, clean);
        std::printf("%s %s noise %s: chroma %.2f, best step %d (ISO %d) %.2f dB, blotch %.3f of noisy %.3f (%.2f) |",
                    info.name, info.half == validationset::Half::Tune ? "tune" : "check", noise.label, chroma, step,
                    IsoLadder::Step(step).iso, basePsnr, baseBlotch, noisyBlotch, baseBlotch / noisyBlotch);
        for (float s : kStrengths) {
            auto wide = WideFilter(catalogue, s);
            if (!wide)
                return false;
            const validationset::Image out = ToImage(LadderRun::Run(*wide, denoised));
            const double b = validationset::ChromaBlotch(out, clean);
            std::printf(" %.2f: %+.2f dB %.3f (%.2f)", s, validationset::Psnr(out.rgb, clean.rgb) - basePsnr, b,
                        b / noisyBlotch);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return tuning::RunOverHalf(argc, argv, [](const tuning::Setup& setup, const LadderRun::Ladder& percent,
                                              const validationset::PhotoInfo& info) {
        return Measure(setup.catalogue, percent, info);
    });
}
