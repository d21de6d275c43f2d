// Image-preparation pre-pass: the steps chosen in the image-preparation options,
// run as engine kernels on a photo's full-size buffer right after conversion.
//
// The colour-space list of the options and the matrix table agree through one
// shared list (rawdevelopmentoptions.h). "Automatic" white balance measures the
// picture's white point instead of being mirrored into a fixed temperature.
#include "model/exposureprepare.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/MP_calc.h"
#include "engine/MP_colorspaces.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "pipeline/loadingservices.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace Model {
namespace {

// Guards g_estimator, which can be replaced while another thread prepares a photo.
std::mutex g_estimatorLock;
NoiseEstimator g_estimator;

// Asks the registered estimator first, then the image analysis service, and falls back to 0.5. The
// estimator is copied under the lock but called without it, so a long estimate blocks no one and
// the estimator may itself call SetNoiseEstimator.
float EstimateNoise(unsigned width, unsigned height, const unsigned short* rgb)
{
    NoiseEstimator estimator;
    {
        std::lock_guard<std::mutex> lock(g_estimatorLock);
        estimator = g_estimator;
    }
    if (estimator)
        return estimator(width, height, rgb);
    if (Services::IImageAnalysis* analysis = Services::ImageAnalysis())
        return analysis->GetOptimizeDeNoiseValue(int(width), int(height), rgb, 1);
    return 0.5f;
}

// The text is the lookup key in the "IExposure" translation context. Changing a literal at a call
// site loses its translation.
void Announce(const QString& fileName, const char* text)
{
    ImageLoading::AddMessage(2, fileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text),
                             ImageLoading::MSG_INFO);
}

// Input and output are the same buffer, so each run builds on the result of the one before. The
// float pointer only fits the signature of executeKernel; the samples stay 16-bit.
void Run(const char* kernel, unsigned short* buffer, unsigned width, unsigned height, MP_Params* params)
{
    auto* data = reinterpret_cast<float*>(buffer);
    OpenCLManager::getInstance()->executeKernel(kernel, width, height, data, data, 6, 6, params, -1, 0.0f, 0.0f,
                                                true, true);
}

// Writes six pairs, from 0 to 1 in steps of 0.2, all with the value 1: a flat curve. The target
// row needs room for 12 floats.
void SetMaskingSpline(float* set)
{
    static const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(set, spline, sizeof(spline));
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

} // namespace

// Setting an empty estimator brings back the fallbacks of EstimateNoise.
void SetNoiseEstimator(NoiseEstimator estimator)
{
    std::lock_guard<std::mutex> lock(g_estimatorLock);
    g_estimator = std::move(estimator);
}

// Clears the whole block first, so values from an earlier pass cannot leak into the next. Rows
// that a kernel needs must be filled after this call.
void InitPrePassParams(MP_Params& params)
{
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
}

// Mirrors the temperature around a fixed point near 6485 K, with a separate straight line on each
// side. 1000 K becomes 16500 K, 16500 K becomes 1000 K, and 6485 K stays about the same. Negative
// values pass unchanged.
float WhiteBalanceMeasureTemperature(float kelvin)
{
    if (kelvin < 0.0f)
        return kelvin;
    const float c = 0.35385185f;
    const float u = (kelvin - 1000.0f) / 15500.0f;
    const float v = u < c ? c + (c - u) / c * 0.64614815f : c - (u - c) / 0.64614815f * c;
    return v * 15500.0f + 1000.0f;
}

// The order of the steps matters: denoise and hot-pixel removal change the buffer before white
// balance and brightness are measured on it. The later steps only collect parameters and mask
// bits, and one kernel run at the end applies them. The returned plan records what was chosen; for
// an empty picture it keeps its defaults.
SPrePassPlan RunPreparationPrePass(unsigned short* buffer, unsigned width, unsigned height, const QString& fileName,
                                   const ImageLoading::SRawDevelopmentOptions& o)
{
    SPrePassPlan plan;
    if (!buffer || width == 0 || height == 0)
        return plan;
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    const float s = Clamp01(o.denoiseStrength);
    const int quality = o.denoiseQuality;

    // 1. High-quality denoise.
    if (o.denoiseGroup && (quality == 1 || quality == 2)) {
        MP_Params hq;
        InitPrePassParams(hq);
        const float sigma = EstimateNoise(width, height, buffer);
        // A negative estimate is raised to 0, because a negative base with a fractional exponent
        // would give NaN.
        const float sigmaTerm = std::pow(std::max(sigma, 0.0f), 0.75f);
        float strength;
        if (o.denoiseDark) {
            const float L = MP_UI_GetAverageLuminance(buffer, float(width), float(height));
            // The exponent runs from 0.12 for a bright picture (L = 1) to 0.08 for a black one (L
            // = 0). As s is at most 1, a smaller exponent means more strength, so dark pictures
            // are denoised harder. At L = 0.5 it equals the 0.1 used without this option.
            strength = std::pow(s, 0.12f - 0.04f * (1.0f - L)) * sigmaTerm;
        } else {
            strength = std::pow(s, 0.1f) * sigmaTerm;
        }
        strength = Clamp01(strength);
        if (show)
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(strength));
        MP_value(hq, DeNoiseLumHDRows::Sharpness) = strength;
        MP_value(hq, DeNoiseLumHDRows::Quality) = quality == 2 ? 0.445f : 0.112f;
        SetMaskingSpline(MP_row(hq, DeNoiseLumHDRows::Mask));
        MP_row(hq, DeNoiseLumHDRows::Layer)[0] = 0.0f;
        MP_row(hq, DeNoiseLumHDRows::Layer)[1] = 100.0f;
        Run("MP_calcPixelDeNoiseLumHD", buffer, width, height, &hq);
        plan.highQualityDenoise = true;
        plan.highQualityStrength = strength;
        plan.highQualityQuality = MP_value(hq, DeNoiseLumHDRows::Quality);
    }

    // 2. The main block.
    MP_Params params;
    InitPrePassParams(params);

    // 3. Hot pixels.
    if (o.denoiseGroup && o.denoiseHotPixel) {
        Announce(fileName, "Hotpixel werden entfernt");
        MP_value(params, DeNoiseMedianRows::Sharpness) = 1.0f;
        SetMaskingSpline(MP_row(params, DeNoiseMedianRows::Mask));
        MP_row(params, DeNoiseMedianRows::Layer)[0] = 0.0f;
        MP_row(params, DeNoiseMedianRows::Layer)[1] = 100.0f;
        std::memset(MP_row(params, DeNoiseMedianRows::Geometry), 0, MP_ROW_BYTES);
        // The panorama mode is kept by the engine, beyond this call, so the old value is saved and
        // put back after the run.
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        Run("MP_calcPixelDeNoiseMedian", buffer, width, height, &params);
        MP_UI_SetPanoramaMode(panorama);
        plan.hotPixels = true;
        // The combined pass reads its own sets from a clean block.
        InitPrePassParams(params);
    }

    // 4. Dark areas.
    MP_value(params, CombinedPrePassRows::Damping) = 0.0f;
    if (o.optimizeGroup && o.optimizeDarkGrey) {
        Announce(fileName, "dunkle Bereiche werden optimiert");
        MP_value(params, CombinedPrePassRows::Damping) = 1.0f;
        plan.mask |= PREPASS_DARK;
    }

    // 5. White balance.
    float* white = MP_row(params, CombinedPrePassRows::White);
    // Neutral factors, which stay in place and are reported in the plan when white balance is off.
    white[0] = white[1] = white[2] = 1.0f;
    if (o.whiteBalanceGroup) {
        Announce(fileName, "Weißabgleich wird berechnet");
        const double start = MP_UI_GetActualTime();
        plan.whiteBalanceKelvin = WhiteBalanceMeasureTemperature(o.whiteBalanceTemperature);
        // The pointers lead straight into the parameter row, so the measured values need no
        // further copying.
        MP_UI_GetWhiteValue(buffer, &white[0], &white[1], &white[2], plan.whiteBalanceKelvin,
                            float(width), float(height));
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_CalcTimeDifference(start),
                    double(white[0]), double(white[1]), double(white[2]));
        plan.mask |= PREPASS_WHITEBALANCE;
    }

    // 6. Normal denoise inside the combined pass.
    MP_value(params, CombinedPrePassRows::Smoothing) = -1.0f;
    // Quality 0 is handled here and 1 and 2 in step 1, so a photo gets at most one of the two
    // denoise methods.
    if (o.denoiseGroup && quality == 0) {
        Announce(fileName, "Entrauschen wird berechnet");
        plan.mask |= PREPASS_DENOISE;
        MP_value(params, CombinedPrePassRows::Smoothing) = std::sqrt(s);
        if (o.denoiseDark) {
            const double start = MP_UI_GetActualTime();
            const float L = MP_UI_GetAverageLuminance(buffer, float(width), float(height));
            const float sp = MP_value(params, CombinedPrePassRows::Smoothing);
            // Moves the strength towards 1 the darker the picture is. With s = 0.25, sp is 0.5,
            // and L = 0.4 gives 0.5 + 0.6 * 0.5 = 0.8.
            MP_value(params, CombinedPrePassRows::Smoothing) = sp + (1.0f - L) * (1.0f - sp);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_UI_CalcTimeDifference(start),
                        double(L), double(MP_value(params, CombinedPrePassRows::Smoothing)));
        }
    }

    // 7. Colour space: the list entry's matrix row into sRGB.
    plan.colorspaceRow = o.colorspaceGroup ? ImageLoading::ColorspaceTableRow(o.colorspaceIndex) : 0;
    // Both matrices are filled even when no conversion was chosen, since the combined kernel
    // receives this block for the other steps too.
    std::memcpy(MP_row(params, CombinedPrePassRows::ToXYZ), ColorSpacesRGBXYZ[plan.colorspaceRow],
                9 * sizeof(float));
    std::memcpy(MP_row(params, CombinedPrePassRows::FromXYZ), ColorSpacesXYZRGB[0], 9 * sizeof(float));
    // Row 0 is also the target of the conversion, so choosing it needs no step of its own.
    if (plan.colorspaceRow != 0)
        plan.mask |= PREPASS_COLORSPACE;

    plan.denoiseStrength = MP_value(params, CombinedPrePassRows::Smoothing);
    plan.dark = MP_value(params, CombinedPrePassRows::Damping);
    for (int c = 0; c < 3; ++c)
        plan.white[c] = white[c];

    // 8. Run.
    if (plan.mask == PREPASS_COLORSPACE) {
        Run("MP_calcPixelColorSpaceConversion", buffer, width, height, &params);
    } else if (plan.mask != 0) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        Run("MP_calcPixelCombinedPrePass", buffer, width, height, &params);
        MP_UI_SetPanoramaMode(panorama);
    }
    return plan;
}

} // namespace Model
