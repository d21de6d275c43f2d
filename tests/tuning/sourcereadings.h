// Both readings of a photo's source noise beside its true noise, for the tuning
// tools: the block reading (MP_EstimateSourceNoiseSigmas), the flat-area reading
// (MP_EstimateFlatNoise) with what it rests on, and what AutomaticDenoise::ReadSource
// takes of them (its SFlatRule), each as a ratio to the true sigma, and the
// photo's softness (MP_PhotoSoftness). One line, starting "SOURCE"; with SOURCE_BANDS
// set, one line "BAND" per brightness band of the flat reading after it: band,
// windows, flat, weight, structure, luminance and chroma variance (8-bit scale).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/noise/MP_flatnoise.h"
#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_softness.h"
#include "pipeline/automaticdenoise.h"
#include "support/validationset.h"

namespace tuning {

inline void PrintSourceReadings(std::FILE* to, const std::string& name, const validationset::Image& noisy, double trueSigma)
{
    const MP_SourceNoiseSigmas blocks = MP_EstimateSourceNoiseSigmas(noisy.width, noisy.height, noisy.rgb.data());
    const MP_FlatNoise flat = MP_EstimateFlatNoise(noisy.width, noisy.height, noisy.rgb.data());
    const AutomaticDenoise::SSourceReading road =
        AutomaticDenoise::ReadSource(noisy.width, noisy.height, noisy.rgb.data());
    const double roadSigma = double(road.noise) / double(MP_NoiseValueOfSigma(1.0f));
    const double structure = AutomaticDenoise::FlatStructure(flat);
    const int considered = AutomaticDenoise::WindowsRead(flat);
    const double t = trueSigma > 0.0 ? trueSigma : 1.0;
    std::fprintf(to, "SOURCE %s true %.1f blocks %.3f peak %.3f chroma %.3f flat %.3f peak %.3f lum %.3f chroma %.3f windows %d of %d "
                "structure %.2f road %.3f softness %.3f\n",
                name.c_str(), trueSigma, blocks.sigma / t, blocks.peak / t, blocks.chroma / t, flat.sigma / t, flat.peak / t,
                flat.luminance / t, flat.chroma / t, flat.windows, considered, structure, roadSigma / t,
                MP_PhotoSoftness(noisy.width, noisy.height, noisy.rgb.data()));
    if (std::getenv("SOURCE_BANDS"))
        for (int b = 0; b < MP_FLATNOISE_BANDS; ++b)
            std::fprintf(to, "BAND %d %d %d %d %.3f %.4f %.4f\n", b, flat.bands[b].windows, flat.bands[b].flat,
                         flat.bands[b].weight, flat.bands[b].structure, flat.bands[b].luminance / (257.0 * 257.0),
                         flat.bands[b].chroma / (257.0 * 257.0));
    std::fflush(to);
}

} // namespace tuning
