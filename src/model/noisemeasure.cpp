// Noise measurement of the master exposure (see noisemeasure.h).
#include "model/noisemeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/MP_paramrows.h"
#include "model/exposureseries.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace Model {
namespace {
const char kDashes[] = "-------------------------------------------------------------";

// A timing line of a measure, as the engine's kernels write theirs.
void PrintTime(double t0, const char* what)
{
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(t0), what);
}
} // namespace

QString NoisePercentText(float estimate)
{
    if (!std::isfinite(estimate))
        return QStringLiteral("---");
    const float p = std::clamp(estimate * 100.0f * 0.666f, 0.0f, 99.9f);
    return QString::asprintf("%4.1f%%", double(p));
}

QString ColorNoisePercentText(float value)
{
    return QString::asprintf("%5.1f%%", double(std::clamp(value * 100.0f, 0.0f, 99.9f)));
}

QString IsoLabelText(int isoSpeed)
{
    if (isoSpeed < 0)
        return QStringLiteral("unbekannt");
    if (isoSpeed == 65535)
        return QStringLiteral("ISO > 60000");
    return QStringLiteral("ISO %1").arg(isoSpeed);
}

float ColorNoiseFromMeanChange(float c)
{
    if (!(c > 0.0f))
        return 0.0f;
    const float r = 1.0f / std::max(1.0f, 1.0f + 8e-7f * std::pow(c, -5.0f));
    return std::clamp(r, 0.0f, 1.0f);
}

float CalcColorNoiseValue(const unsigned short* rgb, unsigned int width, unsigned int height)
{
    Services::ApplyLuminanceWeights();
    const size_t pixels = size_t(width) * height;
    auto* denoised = rgb && pixels ? static_cast<unsigned short*>(std::malloc(pixels * 6)) : nullptr;
    if (!denoised)
        return 0.0f;
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_value(p, DeNoiseColorRows::Radius) = 0.5f;
    MP_value(p, DeNoiseColorRows::Intensity) = 1.0f;
    static const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(MP_row(p, DeNoiseColorRows::Mask), flat, sizeof(flat));
    MP_row(p, DeNoiseColorRows::Layer)[0] = 0.0f;
    MP_row(p, DeNoiseColorRows::Layer)[1] = 100.0f;
    // A kernel that is not run leaves the copy unchanged: no colour noise then.
    std::memcpy(denoised, rgb, pixels * 6);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseColor", width, height,
                                                reinterpret_cast<float*>(const_cast<unsigned short*>(rgb)),
                                                reinterpret_cast<float*>(denoised), 6, 6, &p, -1, 0.0f, 0.0f, true,
                                                true);
    constexpr float scale = 1.5259022e-05f;
    float sum = 0.0f;
    for (unsigned y = 0; y < height; ++y) {
        float row = 0.0f;
        const size_t base = size_t(y) * width * 3;
        for (unsigned x = 0; x < width; ++x) {
            float m = 0.0f;
            for (int c = 0; c < 3; ++c) {
                const size_t i = base + size_t(x) * 3 + size_t(c);
                m = std::max(m, std::fabs(float(int(rgb[i]) - int(denoised[i])) * scale));
            }
            row += m;
        }
        sum += row;
    }
    const float c = sum / float(pixels);
    const float r = ColorNoiseFromMeanChange(c);
    std::printf("ColorNoise: %f -> %f\n", double(c), double(r));
    std::free(denoised);
    return r;
}

SSourceNoise MeasureSourceNoise(CExposureSeries& series)
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    std::printf("%s\nSetDenoiseSourceValue: %f, %f, %f\n", kDashes, double(r), double(g), double(b));
    SSourceNoise found;
    // Out of batch mode the chroma noise is wanted too: it is read in the same pass
    // over the master's blocks as the luminance noise.
    const bool colour = MP_UI_GetIsBatchMode() == 0;
    float chroma = 0.0f;
    const CExposure* master = nullptr;
    const unsigned short* masterBuffer = nullptr;
    for (const CExposure* e : series.m_vecExposures) {
        if (!e || !e->m_bMaster)
            continue;
        master = e;
        // A buffer of another size than the series' would be measured out of bounds.
        masterBuffer = e->m_uiWidth == series.m_uiWidth && e->m_uiHeight == series.m_uiHeight ? e->m_pusBuffer
                                                                                               : nullptr;
        chroma = 0.0f;
        if (masterBuffer) {
            const double t0 = MP_UI_GetActualTime();
            // One reading of the blocks gives the luminance noise, its noisiest band and
            // the chroma noise: unlike the mean change of a colour-denoise run the chroma
            // estimate does not read colour texture as noise. The batch reads its photos so too.
            found.reading = AutomaticDenoise::ReadSource(int(series.m_uiWidth), int(series.m_uiHeight), masterBuffer,
                                                         e->m_SensorNoise);
            chroma = found.reading.chroma;
            if (e->m_SensorNoise.sigma > 0.0f)
                std::printf("Sensor noise read on the RAW's mosaic: sigma %f, peak %f\n",
                            double(e->m_SensorNoise.sigma), double(e->m_SensorNoise.peak));
            PrintTime(t0, colour ? "Source noise estimate (with the colour noise)" : "Source noise estimate");
        }
    }
    std::printf("SetDenoiseSourceValue -> %f\n%s\n", double(found.reading.noise), kDashes);
    if (colour) {
        found.colourNoise = MP_NoiseValueOfSigma(chroma);
        std::printf("ColorNoise: sigma %f -> %f\n", double(chroma), double(found.colourNoise));
        found.colourMeasured = true;
    }
    found.isoSpeed = master ? master->m_iISOSpeedRatings : -1;
    return found;
}

} // namespace Model

float CExposureSeries::CalcColorNoiseValue(unsigned short* rgb, unsigned int width, unsigned int height)
{
    return Model::CalcColorNoiseValue(rgb, width, height);
}
