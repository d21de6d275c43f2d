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
#include "engine/MP_stats.h"
#include "model/loadingservices.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace Model {
namespace {

std::mutex g_estimatorLock;
NoiseEstimator g_estimator;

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

void Announce(const QString& fileName, const char* text)
{
    AddMessage(2, fileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text), MSG_INFO);
}

void Run(const char* kernel, unsigned short* buffer, unsigned width, unsigned height, MP_Params* params)
{
    auto* data = reinterpret_cast<float*>(buffer);
    OpenCLManager::getInstance()->executeKernel(kernel, width, height, data, data, 6, 6, params, -1, 0.0f, 0.0f,
                                                true, true);
}

void SetMaskingSpline(float* set)
{
    static const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(set, spline, sizeof(spline));
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

} // namespace

void SetNoiseEstimator(NoiseEstimator estimator)
{
    std::lock_guard<std::mutex> lock(g_estimatorLock);
    g_estimator = std::move(estimator);
}

void InitPrePassParams(MP_Params& params)
{
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
}

float WhiteBalanceMeasureTemperature(float kelvin)
{
    if (kelvin < 0.0f)
        return kelvin;
    const float c = 0.35385185f;
    const float u = (kelvin - 1000.0f) / 15500.0f;
    const float v = u < c ? c + (c - u) / c * 0.64614815f : c - (u - c) / 0.64614815f * c;
    return v * 15500.0f + 1000.0f;
}

SPrePassPlan RunPreparationPrePass(unsigned short* buffer, unsigned width, unsigned height, const QString& fileName,
                                   const SRawDevelopmentOptions& o)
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
        const float sigmaTerm = std::pow(std::max(sigma, 0.0f), 0.75f);
        float strength;
        if (o.denoiseDark) {
            const float L = MP_UI_GetAverageLuminance(buffer, float(width), float(height));
            strength = std::pow(s, 0.12f - 0.04f * (1.0f - L)) * sigmaTerm;
        } else {
            strength = std::pow(s, 0.1f) * sigmaTerm;
        }
        strength = Clamp01(strength);
        if (show)
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(strength));
        hq.p[0][0] = strength;
        hq.p[1][0] = quality == 2 ? 0.445f : 0.112f;
        SetMaskingSpline(hq.p[2]);
        hq.p[3][0] = 0.0f;
        hq.p[3][1] = 100.0f;
        Run("MP_calcPixelDeNoiseLumHD", buffer, width, height, &hq);
        plan.highQualityDenoise = true;
        plan.highQualityStrength = strength;
        plan.highQualityQuality = hq.p[1][0];
    }

    // 2. The main block.
    MP_Params params;
    InitPrePassParams(params);

    // 3. Hot pixels.
    if (o.denoiseGroup && o.denoiseHotPixel) {
        Announce(fileName, "Hotpixel werden entfernt");
        params.p[0][0] = 1.0f;
        SetMaskingSpline(params.p[1]);
        params.p[2][0] = 0.0f;
        params.p[2][1] = 100.0f;
        std::memset(params.p[3], 0, sizeof(params.p[3]));
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        Run("MP_calcPixelDeNoiseMedian", buffer, width, height, &params);
        MP_UI_SetPanoramaMode(panorama);
        plan.hotPixels = true;
        // The combined pass reads its own sets from a clean block.
        InitPrePassParams(params);
    }

    // 4. Dark areas.
    params.p[1][0] = 0.0f;
    if (o.optimizeGroup && o.optimizeDarkGrey) {
        Announce(fileName, "dunkle Bereiche werden optimiert");
        params.p[1][0] = 1.0f;
        plan.mask |= PREPASS_DARK;
    }

    // 5. White balance.
    params.p[2][0] = params.p[2][1] = params.p[2][2] = 1.0f;
    if (o.whiteBalanceGroup) {
        Announce(fileName, "Weißabgleich wird berechnet");
        const double start = MP_UI_GetActualTime();
        plan.whiteBalanceKelvin = WhiteBalanceMeasureTemperature(o.whiteBalanceTemperature);
        MP_UI_GetWhiteValue(buffer, &params.p[2][0], &params.p[2][1], &params.p[2][2], plan.whiteBalanceKelvin,
                            float(width), float(height));
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_CalcTimeDifference(start),
                    double(params.p[2][0]), double(params.p[2][1]), double(params.p[2][2]));
        plan.mask |= PREPASS_WHITEBALANCE;
    }

    // 6. Normal denoise inside the combined pass.
    params.p[0][0] = -1.0f;
    if (o.denoiseGroup && quality == 0) {
        Announce(fileName, "Entrauschen wird berechnet");
        plan.mask |= PREPASS_DENOISE;
        params.p[0][0] = std::sqrt(s);
        if (o.denoiseDark) {
            const double start = MP_UI_GetActualTime();
            const float L = MP_UI_GetAverageLuminance(buffer, float(width), float(height));
            const float sp = params.p[0][0];
            params.p[0][0] = sp + (1.0f - L) * (1.0f - sp);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_UI_CalcTimeDifference(start),
                        double(L), double(params.p[0][0]));
        }
    }

    // 7. Colour space: the list entry's matrix row into sRGB.
    plan.colorspaceRow = o.colorspaceGroup ? ColorspaceTableRow(o.colorspaceIndex) : 0;
    std::memcpy(params.p[3], ColorSpacesRGBXYZ[plan.colorspaceRow], 9 * sizeof(float));
    std::memcpy(params.p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    if (plan.colorspaceRow != 0)
        plan.mask |= PREPASS_COLORSPACE;

    plan.denoiseStrength = params.p[0][0];
    plan.dark = params.p[1][0];
    for (int c = 0; c < 3; ++c)
        plan.white[c] = params.p[2][c];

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
