// The image-preparation pre-pass that every converted photo of the series goes
// through: high-quality or combined denoise, hot pixels, dark areas, white
// balance and the conversion from a chosen RGB working space into sRGB, as the
// image-preparation options ask.
#pragma once
#include <QString>
#include <functional>

#include "pipeline/rawdevelopmentoptions.h"

struct MP_Params;

namespace Model {

// Mask bits of the steps the combined pass carries.
constexpr int PREPASS_DARK = 1;
constexpr int PREPASS_WHITEBALANCE = 2;
constexpr int PREPASS_DENOISE = 4;
constexpr int PREPASS_COLORSPACE = 8;

// What one pre-pass decided: the kernels run in order, and the main block.
struct SPrePassPlan {
    bool highQualityDenoise = false;   // "MP_calcPixelDeNoiseLumHD" first
    float highQualityStrength = 0.0f;
    float highQualityQuality = 0.0f;
    bool hotPixels = false;            // "MP_calcPixelDeNoiseMedian"
    int mask = 0;                      // 8 alone: colour space only; other non-zero: combined pass
    float denoiseStrength = -1.0f;     // row Smoothing of the combined pass
    float dark = 0.0f;                 // row Damping
    float white[3] = {1.0f, 1.0f, 1.0f};
    int colorspaceRow = 0;
    float whiteBalanceKelvin = 0.0f;   // temperature handed to the white measurement (-1 = measure)
};

// The temperature the white measurement gets for a chosen one: a chosen Kelvin
// value is mirrored about the neutral point of the temperature bar; the
// automatic entry (negative) stays negative so the picture is measured.
float WhiteBalanceMeasureTemperature(float kelvin);

// Noise estimate of an RGB48 image used for the high-quality denoise strength
// (0 = clean). Defaults to the series-analysis estimate when that service is
// registered, else 0.5; tests may replace it.
using NoiseEstimator = std::function<float(unsigned width, unsigned height, const unsigned short* rgb48)>;
void SetNoiseEstimator(NoiseEstimator estimator);

// Runs the pre-pass on a full-size buffer in place and returns what it did.
// Progress lines go to category 2 as "<fileName>: <step>".
SPrePassPlan RunPreparationPrePass(unsigned short* buffer, unsigned width, unsigned height, const QString& fileName,
                                   const ImageLoading::SRawDevelopmentOptions& options);

// A fresh parameter block: cleared, loop step 1, scaling 1, the engine's
// kernel exponent and luminance weights.
void InitPrePassParams(MP_Params& params);

} // namespace Model
