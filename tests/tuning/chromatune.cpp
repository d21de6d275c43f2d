// Chooses the colour denoise of the percent presets on the validation set. For each
// photo of a half and each noise case it prints the true sigma, the luminance and
// chroma estimates (the clean photo's chroma estimate too: what its colour texture
// passes as noise), the percent step that denoises best, and then that step's
// result followed by "Entrauschen (Farbe)" at a grid of intensities and radii:
// PSNR against the clean photo and the chroma blotch figure of the validation set.
// Usage: noctaro_chromatune <settings folder> tune|check
#include <cstdio>

#include "engine/noise/MP_noiselevel.h"
#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "presetgenerator.h"
#include "tuningsetup.h"
#include "support/validationset.h"

namespace {

using SharpenMeasure::SImage;

const double kIntensities[] = {0.25, 0.5, 0.75, 1.0};
const double kRadii[] = {1.0, 2.0};

SImage ToSImage(const validationset::Image& image) { return {image.width, image.height, image.rgb}; }
validationset::Image ToImage(const SImage& image) { return {image.width, image.height, image.rgb}; }

std::unique_ptr<CPostProcessing> ColourDenoise(const CatalogueDocument& catalogue, double intensity, double radius)
{
    auto preset = std::make_unique<CPostProcessing>();
    SOperator op;
    QString error;
    if (!SystemPresets::BuildOperator(catalogue, "MP_calcPixelDeNoiseColor",
                                      {{"Intensität", float(intensity)}, {"Radius", float(radius)}}, op, error)) {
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
    const double cleanChroma = MP_EstimateChromaNoiseSigma(clean.width, clean.height, clean.rgb.data()) / 257.0;
    // What the colour denoise costs where there is no noise: colour texture it smears.
    for (double intensity : kIntensities) {
        auto colour = ColourDenoise(catalogue, intensity, kRadii[0]);
        if (!colour)
            return false;
        const validationset::Image out = ToImage(LadderRun::Run(*colour, ToSImage(clean)));
        std::printf("%s clean, radius %.1f intensity %.2f: %.2f dB, blotch %.3f\n", info.name, kRadii[0], intensity,
                    validationset::Psnr(out.rgb, clean.rgb), validationset::ChromaBlotch(out, clean));
    }
    for (const auto& noise : validationset::NoiseCases()) {
        const validationset::Image noisy = validationset::AddNoise(clean, noise);
        const double truth = validationset::TrueSigma16(clean, noise) / 257.0;
        const double lum = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()) / 257.0;
        const double chroma = MP_EstimateChromaNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()) / 257.0;
        SImage denoised;
        const int step = LadderRun::BestStep(percent, ToSImage(noisy), ToSImage(clean), denoised);
        const validationset::Image base = ToImage(denoised);
        std::printf("%s %s noise %s: true %.2f, luminance %.2f, chroma %.2f (clean %.2f), chroma value x %.2f, "
                    "best step %d (ISO %d) %.2f dB, blotch %.3f (noisy %.3f)\n",
                    info.name, info.half == validationset::Half::Tune ? "tune" : "check", noise.label, truth, lum,
                    chroma, cleanChroma, 100.0 * MP_NoiseValueOfSigma(float(chroma * 257.0)), step,
                    IsoLadder::Step(step).iso, validationset::Psnr(base.rgb, clean.rgb),
                    validationset::ChromaBlotch(base, clean), validationset::ChromaBlotch(noisy, clean));
        for (double radius : kRadii)
            for (double intensity : kIntensities) {
                auto colour = ColourDenoise(catalogue, intensity, radius);
                if (!colour)
                    return false;
                const validationset::Image out = ToImage(LadderRun::Run(*colour, denoised));
                std::printf("  radius %.1f intensity %.2f: %.2f dB (%+.2f), blotch %.3f\n", radius, intensity,
                            validationset::Psnr(out.rgb, clean.rgb),
                            validationset::Psnr(out.rgb, clean.rgb) - validationset::Psnr(base.rgb, clean.rgb),
                            validationset::ChromaBlotch(out, clean));
            }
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
