/*
 * Works on RGB48 frames, three 16-bit samples a pixel, and keeps no state between calls. Both
 * re-exposure routes fill the same parameter block through ReExposeParams and differ in whether
 * the engine or the kernel manager runs the kernel. MatchBrightness measures its trial exposures
 * on the scratch buffer and changes the frame once, at the end.
 */
#include "mainwindow/documents/imagestacking.h"

#include "engine/MP_Params.h"
#include "engine/MP_expcurves.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "pipeline/openclmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace Stacking {

float SearchRadius(float sliderFraction)
{
    // Both branches meet at 0.5, so the radius has no jump there: 0 gives 0.2, 0.25 gives 0.35,
    // and 0.5 or more passes unchanged.
    return sliderFraction < 0.5f ? sliderFraction * 0.6f + 0.2f : sliderFraction;
}

float RawCorrectionExposure(float previewLuminance, float measuredLuminance)
{
    const float d = previewLuminance - measuredLuminance;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // Equal luminances give the neutral 0.5. The small exponent makes slight differences count
    // strongly: a preview brighter by 0.1 gives about 0.5 + 0.5 * 0.67 = 0.83, one darker by 0.1
    // about 0.17.
    return std::clamp(0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
}

size_t Samples(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const size_t samples = size_t(width) * size_t(height) * 3u;
    // The sums take four bytes a sample; a count whose bytes overflow cannot be allocated.
    if (samples / 3u / size_t(width) != size_t(height) || samples > std::numeric_limits<size_t>::max() / 4u)
        return 0;
    return samples;
}

namespace {
std::unique_ptr<MP_Params> ReExposeParams(float from, float to)
{
    auto params = std::make_unique<MP_Params>();
    MP_value(params.get(), ReExposePictureRows::Current) = from;
    MP_value(params.get(), ReExposePictureRows::Target) = to;
    return params;
}
} // namespace

void ReExpose(uint16_t* frame, uint16_t* destination, int width, int height, float from, float to)
{
    auto params = ReExposeParams(from, to);
    MP_calcPixelReExposePicture(width, height, reinterpret_cast<float*>(frame), reinterpret_cast<float*>(destination),
                                6, 6, params.get());
}

void ReExposeThroughManager(uint16_t* frame, int width, int height, float from, float to)
{
    auto params = ReExposeParams(from, to);
    float* b = reinterpret_cast<float*>(frame);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", unsigned(width), unsigned(height), b,
                                                b, 6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
}

float MatchBrightness(uint16_t* frame, uint16_t* scratch, int width, int height, float reference)
{
    float e = 0.5f, step = 0.25f, l = 0.0f;
    for (int tries = 0; tries < 10; ++tries) {
        // Each try starts from the untouched frame, so rounding and clipping of earlier tries do
        // not add up.
        ReExpose(frame, scratch, width, height, 0.5f, e);
        l = MP_MT_GetAverageLuminanceFull(scratch, float(width), float(height));
        std::printf(" %f ", l);
        if (std::fabs(l - reference) < 0.001f)
            break;
        // The search assumes that luminance rises with the exposure. A first try that is too dark
        // goes from 0.5 to 0.75, and if that is too bright, on to 0.625.
        e = std::clamp(l > reference ? e - step : e + step, 0.0f, 1.0f);
        step *= 0.5f;
    }
    std::printf("-> %f (changed)", l);
    ReExpose(frame, frame, width, height, 0.5f, e);
    return e;
}

bool MeanOfSums(const uint32_t* sums, size_t samples, uint32_t count, uint16_t* result)
{
    if (count == 0)
        return false;
    // The cap matters when count is smaller than the number of frames summed: 200000 / 3 = 66666
    // would wrap in 16 bits and is stored as 65535.
    for (size_t i = 0; i < samples; ++i)
        result[i] = uint16_t(std::min<uint32_t>(sums[i] / count, 65535u));
    return true;
}

QString DefaultName(const QString& firstPath, int stacked, const QString& kindWord, const QString& emptyName)
{
    const int dot = firstPath.lastIndexOf('.');
    // Twenty files starting with "D:\a\dark.cr2" give "D:\a\dark_plus_19" here and "dark_plus_19"
    // once the folder is cut off.
    QString name = (dot >= 0 ? firstPath.left(dot) : firstPath) + QString::asprintf("_plus_%d", stacked - 1);
    name.replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1);
    if (name.isEmpty())
        name = emptyName;
    return name + "_" + kindWord;
}

} // namespace Stacking
