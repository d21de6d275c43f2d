// Chooses the wide colour denoise's strength and the bars of its photo test on the
// validation set. For each photo of a half it prints what the filter costs on the
// clean photo (colour texture it would smear, PSNR against the clean photo) and,
// per noise case, the chroma blotch figure and PSNR of the noisy photo and of the
// filtered one at a grid of strengths, with the share of the blotches left.
// Usage: noctaro_chromawidetune tune|check [photo]
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "support/engine_start.h"
#include "support/kernel_params.h"
#include "support/validationset.h"

namespace {

const float kStrengths[] = {0.25f, 0.5f, 0.75f, 1.f};

validationset::Image Filter(const validationset::Image& in, float strength)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.p[DeNoiseChromaWideRows::Intensity][0] = strength;
    p.p[DeNoiseChromaWideRows::Layer][1] = 100.f;
    validationset::Image src = in, out = in;
    if (MP_UI_executeKernel("MP_calcPixelDeNoiseChromaWide", uint32_t(in.width), uint32_t(in.height),
                            reinterpret_cast<float*>(src.rgb.data()), reinterpret_cast<float*>(out.rgb.data()), 6, 6,
                            &p, -1, 0.f, 1.f) != 0)
        out.rgb.clear();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "tune") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: %s tune|check [photo]\n", argv[0]);
        return 2;
    }
    const auto half = std::strcmp(argv[1], "tune") == 0 ? validationset::Half::Tune : validationset::Half::Check;
    testsupport::StartEngine(2);
    for (const auto& info : validationset::Photos()) {
        if (info.half != half || (argc > 2 && std::strcmp(argv[2], info.name) != 0))
            continue;
        const validationset::Image clean = validationset::Load(validationset::PathOf(info));
        if (clean.empty()) {
            std::fprintf(stderr, "cannot read %s\n", validationset::PathOf(info).c_str());
            return 1;
        }
        std::printf("%s clean:", info.name);
        for (float s : kStrengths)
            std::printf(" %.2f: %.2f dB", s, validationset::Psnr(Filter(clean, s).rgb, clean.rgb));
        std::printf("\n");
        for (const auto& noise : validationset::NoiseCases()) {
            const validationset::Image noisy = validationset::AddNoise(clean, noise);
            const double blotch = validationset::ChromaBlotch(noisy, clean), psnr = validationset::Psnr(noisy.rgb, clean.rgb);
            std::printf("  noise %s: noisy %.2f dB blotch %.3f |", noise.label, psnr, blotch);
            for (float s : kStrengths) {
                const validationset::Image out = Filter(noisy, s);
                const double b = validationset::ChromaBlotch(out, clean);
                std::printf(" %.2f: %+.2f dB %.3f (%.2f)", s, validationset::Psnr(out.rgb, clean.rgb) - psnr, b,
                            b / blotch);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
