// RGB transform: a black point, a gamma and a white point for each channel, from
// sliders (RGBTransform) or found automatically (AutoRGBTransform: the points from
// the channel histograms, then a bisection over a few transform runs for the three
// gammas that bring each channel's median to a chosen brightness). The transform is
// written into a temporary image that the full task mixes into the destination, or
// straight into the destination when no layer mode, opacity or geometry applies.
#include "engine/tone/MP_rgbtransform.h"

#include <cmath>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

constexpr int32_t kEntries = 65536;

} // namespace

MP_RGBTransformChannel MP_rgbTransformChannel(float black, float gamma, float white)
{
    const float s = (1.f - gamma) * 2.f - 1.f;
    MP_RGBTransformChannel c;
    c.exponent = 1.f + powf(std::fabs(s), 1.5f) * 0.99f * MP_sign(s);
    c.black = 0.999f * black;
    c.white = 0.001f + 0.999f * white;
    if (!(c.white >= c.black))
        c.black = c.white - 0.001f;
    return c;
}

void MP_TaskPre1_calcPixelRGBTransform(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_RGBTransformValues*>(t.values);
    float* tables[3] = {MP_temp_table, MP_temp2_table, MP_temp3_table};
    for (int32_t c = 0; c < 3; ++c)
        for (int32_t i = t.yfrom; i < t.yto; ++i)
            tables[c][i] = powf(float(i) * MP_SAMPLE_SCALE, v.rgb_exponent[c]);
}

// The transform of one sample value: every output sample depends only on its own
// 16-bit input, so the host tabulates this once per value and channel.
void MP_TaskPre2_calcPixelRGBTransform(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_RGBTransformValues*>(t.values);
    for (int32_t c = 0; c < 3; ++c) {
        const float offset = 0.975f * v.rgb_black[c];
        const float scale = 1.f / (v.rgb_white[c] - offset);
        uint16_t* lut = v.sample_table + c * kEntries;
        for (int32_t i = t.yfrom; i < t.yto; ++i) {
            float x = (float(i) * MP_SAMPLE_SCALE - offset) * scale;
            x = x > 1.f ? 1.f : (x >= 0.f ? x : 0.f); // NaN gives 0
            lut[i] = uint16_t(int32_t(powf(x, v.rgb_exponent[c]) * 65535.f));
        }
    }
}

void MP_Task_calcPixelRGBTransform_reduced(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_RGBTransformValues*>(t.values);
    const uint16_t* lut = v.sample_table;
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; i += 3) {
        dst[i] = lut[src[i]];
        dst[i + 1] = lut[kEntries + src[i + 1]];
        dst[i + 2] = lut[2 * kEntries + src[i + 2]];
    }
}

MP_TONE_LANE_TASK void MP_Task_calcPixelRGBTransform(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelAutoRGBTransform(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}

int32_t MP_calcPixelRGBTransform(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_RGBTransformValues v;
    for (int32_t c = 0; c < 3; ++c) {
        const MP_RGBTransformChannel ch = MP_rgbTransformChannel(MP_value(params, RGBTransformRows::BlackRed + 3 * c),
                                                                 MP_value(params, RGBTransformRows::GammaRed + 3 * c),
                                                                 MP_value(params, RGBTransformRows::WhiteRed + 3 * c));
        v.rgb_exponent[c] = ch.exponent;
        v.rgb_black[c] = ch.black;
        v.rgb_white[c] = ch.white;
    }
    if (MP_calcPrepareGeometry(width, height, RGBTransformRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, RGBTransformRows::Layer);
    const bool twoPass = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // The temporary image only where a second pass mixes it in.
    MP_HostBuffer temporary(twoPass ? MP_imageBytes(width, height) : 0);
    MP_HostBuffer table(3 * kEntries * sizeof(uint16_t));
    if ((twoPass && !temporary.ok()) || !table.ok()) {
        MP_reportProgress(1.f);
        return MP_OUTOFMEMORY;
    }
    MP_setHostValues(v, width, height, source, twoPass ? temporary.as<float>() : dest, combo,
                     RGBTransformRows::Geometry);
    v.sample_table = table.as<uint16_t>();
    MP_runTablePass(MP_TaskPre2_calcPixelRGBTransform, params, &v);
    MP_runRowBands(MP_Task_calcPixelRGBTransform_reduced, MP_taskTemplate(params, &v), height, 8);
    if (twoPass) {
        v.effect_buffer = temporary.as();
        v.dest = dest;
        MP_runRowBands(MP_Task_calcPixelRGBTransform, MP_taskTemplate(params, &v), height, 0);
    }
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}

namespace {

// Cumulative histograms (red, green, blue one after the other) of every step-th
// pixel of every step-th row, counted on the tasks; returns the pixels counted, or
// -1 when the partial histograms cannot be had.
int64_t channelHistograms(const float* img, int32_t width, int32_t height, int32_t step, MP_Params* params,
                          int64_t* C)
{
    MP_HistogramValues hv;
    hv.sizex = width;
    hv.sizey = height;
    hv.source = const_cast<float*>(img);
    hv.bins = 3 * kEntries;
    hv.step = step;
    if (!MP_countHistogram(MP_TaskPre_countChannels, hv, params, height, C))
        return -1;
    for (int32_t c = 0; c < 3; ++c)
        for (int32_t i = 1; i < kEntries; ++i)
            C[c * kEntries + i] += C[c * kEntries + i - 1];
    return int64_t((width + step - 1) / step) * int64_t((height + step - 1) / step);
}

// The first index whose cumulative count reaches the threshold, 65536 when none does.
int32_t firstAtLeast(const int64_t* C, int64_t threshold)
{
    for (int32_t i = 0; i < kEntries; ++i)
        if (C[i] >= threshold)
            return i;
    return kEntries;
}

} // namespace

int32_t MP_autoRGBTransformRuns(const MP_Params* params)
{
    return int32_t(MP_value(params, AutoRGBTransformRows::Iterations) * 6.f) + 5;
}

int32_t MP_calcPixelAutoRGBTransform(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer temporary(MP_imageBytes(width, height)), histograms(3 * kEntries * sizeof(int64_t));
    if (!temporary.ok() || !histograms.ok())
        return MP_OUTOFMEMORY;
    int64_t* const C = histograms.as<int64_t>();
    const int64_t* const h[3] = {C, C + kEntries, C + 2 * kEntries};
    if (channelHistograms(source, width, height, 1, params, C) < 0)
        return MP_OUTOFMEMORY;
    const int64_t blackAt = int64_t(float(width) * 0.0025f * float(height));
    const int64_t whiteAt = int64_t(float(width) * 0.99999f * float(height));
    float black[3], white[3], gamma[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
    for (int32_t c = 0; c < 3; ++c) {
        black[c] = float(firstAtLeast(h[c], blackAt)) * MP_SAMPLE_SCALE;
        white[c] = float(firstAtLeast(h[c], whiteAt)) * MP_SAMPLE_SCALE;
    }
    const int32_t runs = MP_autoRGBTransformRuns(params);
    const int32_t target = int32_t(MP_value(params, AutoRGBTransformRows::Brightness) * 65536.f);
    const float start = _progressstart, delta = _progressdelta;
    float* tmp = temporary.as<float>();
    for (int32_t k = 0; k < runs; ++k) {
        MP_InnerRun run{MP_calcPixelRGBTransform, RGBTransformRows::Layer, RGBTransformRows::Geometry};
        run.progressOffset = float(k) / float(runs);
        run.progressScale = 1.f / float(runs);
        const int32_t result = MP_runInnerHost(
            run, *params,
            [&](MP_Params& q) {
                for (int32_t c = 0; c < 3; ++c) {
                    MP_value(q, RGBTransformRows::BlackRed + 3 * c) = black[c];
                    MP_value(q, RGBTransformRows::GammaRed + 3 * c) = gamma[c];
                    MP_value(q, RGBTransformRows::WhiteRed + 3 * c) = white[c];
                }
            },
            width, height, source, tmp, srcPixelSize, dstPixelSize);
        if (result != 0)
            return MP_OUTOFMEMORY;
        const int64_t m = channelHistograms(tmp, width, height, 2, params, C);
        if (m < 0)
            return MP_OUTOFMEMORY;
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t median = firstAtLeast(h[c], m / 2);
            gamma[c] += target < median ? -step[c] : step[c];
            if (k + 1 < runs)
                step[c] *= 0.5f;
        }
    }
    // The range ends as the runs left it: advanced by the whole range, one run's share wide.
    _progressdelta = delta / float(runs);
    _progressstart = start + _progressdelta * float(runs);
    return MP_finishEffectHost(MP_Task_calcPixelAutoRGBTransform, params, AutoRGBTransformRows::Layer,
                               AutoRGBTransformRows::Geometry, width, height, source, dest, tmp);
}
