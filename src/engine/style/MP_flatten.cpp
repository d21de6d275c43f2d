// Luminance flattening and fog reduction. Both run their building blocks as
// style steps on the frame's temporary image; flattening then mixes a toned-down
// copy back where the picture is locally flat and near the base colour's tone.
#include "engine/style/MP_flatten.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_blur.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/style/MP_stylesframe.h"
#include "engine/tone/MP_tonehost.h"

namespace {

using B = MP_StyleBlock;
using L = MP_StyleLetter;
using S = MP_StyleStep;

// Flattening's letters: I = strength S, H = smoothing G.
constexpr S kFlattenSteps[] = {
    S(B::ColorIntensity, true)
        .set(ColorIntensityRows::Strength, MP_lin(0.25f, -0.25f, L::I))
        .flatMask(ColorIntensityRows::Mask)
        .combo(ColorIntensityRows::Layer, 0.f, 100.f),
    S(B::SoftDetail)
        .set(SoftDetailRows::Smoothing, L::H)
        .set(SoftDetailRows::Details, 0.f)
        .flatMask(SoftDetailRows::Mask)
        .combo(SoftDetailRows::Layer, 0.f, 100.f),
};

// Fog reduction's letters: I = strength s, H = its square root. Local contrast,
// the last step, runs only from a strength of 0.001 on.
constexpr S kFogSteps[] = {
    S(B::WeighedBW, true)
        .set(WeighedBWRows::Spread, MP_lin(0.f, 0.25f, L::I))
        .combo(WeighedBWRows::Layer, 0.f, MP_lin(0.f, 100.f, L::H)),
    S(B::LightShadow)
        .set(LightShadowRows::HighlightClip, 1.f)
        .set(LightShadowRows::ShadowClip, 0.f)
        .set(LightShadowRows::Highlights, MP_lin(0.5f, -0.5f, L::I))
        .set(LightShadowRows::Shadows, 0.5f)
        .combo(LightShadowRows::Layer, 0.f, 100.f),
    S(B::LocalContrast)
        .set(LocalContrastRows::Radius, 0.5f)
        .set(LocalContrastRows::Strength, MP_lin(0.25f, 0.5f, L::I))
        .spline(LocalContrastRows::Mask, 0.f, 0.5f, 0.8f, 0.8f, 0.5f, 0.f)
        .combo(LocalContrastRows::Layer, 0.f, 100.f)
        .footprintOf(250),
};
// Must equal the number of entries in kFogSteps. The host passes one less to drop local contrast,
// so that step has to stay last.
constexpr int32_t kFogSteps_count = 3;

// Record shared by the map pass and the mixing pass. Both maps hold one value per pixel and are
// borrowed from buffers of the host, which must outlive the passes.
struct FlattenValues : TaskParamsV {
    uint16_t* flatness = nullptr;
    uint16_t* intensity = nullptr;
    float flatten_gamma = 1.f;
};

MP_BandPolicy quietBands()
{
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    return quiet;
}

// Reaches 3 x 65535 = 196605, hence the 32-bit result.
int32_t channelSum(const uint16_t* px) { return int32_t(px[0]) + int32_t(px[1]) + int32_t(px[2]); }

} // namespace

// Compares the channel sum of each pixel in the window with that of the centre. The window is cut
// at the image border, so a corner pixel sees 4 x 4 pixels instead of 7 x 7.
void MP_flattenMapValue(const uint16_t* rgb, int32_t width, int32_t height, int32_t x, int32_t y,
                        uint16_t* flatness, uint16_t* intensity)
{
    const int32_t s0 = channelSum(rgb + (size_t(y) * size_t(width) + size_t(x)) * 3);
    const int32_t x0 = x - 3 < 0 ? 0 : x - 3, x1 = x + 3 >= width ? width - 1 : x + 3;
    const int32_t y0 = y - 3 < 0 ? 0 : y - 3, y1 = y + 3 >= height ? height - 1 : y + 3;
    // Cannot overflow: at most 49 x 196605 = 9633645.
    int32_t d = 0;
    for (int32_t qy = y0; qy <= y1; ++qy) {
        const uint16_t* row = rgb + size_t(qy) * size_t(width) * 3;
        for (int32_t qx = x0; qx <= x1; ++qx)
            d += std::abs(channelSum(row + size_t(qx) * 3) - s0);
    }
    // Counts the pixels really visited, so that a cut window does not pass for a flatter one.
    const int32_t n = (x1 - x0 + 1) * (y1 - y0 + 1);
    // d / 3 goes from channel sums back to sample scale. A mean difference up to 0.025 of full
    // range gives g <= 0 and counts as perfectly flat.
    const float g = (float(d / 3) / float(n) * 1.5259021893143654e-05f - 0.025f) / 0.975f;
    float h = MP_clamp(g, 0.f, 1.f);
    // The root makes flatness drop quickly: a mean difference of 0.064 gives g = 0.04, h = 0.4 and
    // a flatness of about 39321. From g = 0.25 on, flatness is 0.
    h = MP_clamp(2.f * std::sqrt(h), 0.f, 1.f);
    *flatness = uint16_t(int32_t((1.f - h) * 65535.f));
    *intensity = uint16_t(s0 / 3);
}

// Windows reach up to three rows into other bands, but they read the source, while each band
// writes map entries of its own rows only.
void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t)
{
    const FlattenValues& v = *static_cast<const FlattenValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            MP_flattenMapValue(src, v.sizex, v.sizey, x, y, v.flatness + i, v.intensity + i);
        }
}

// The weight peaks where the intensity equals the base luminance and falls to 0 at distance c on
// either side.
void MP_table_calcPixelFlattenLuminance(float baseLuminance, float strength, float smoothing)
{
    // The added 0.1 keeps the divisor c above zero when smoothing is 0; smoothing 1 widens the
    // reach to 0.25.
    const float c = 0.15f * smoothing + 0.1f;
    for (int32_t i = 0; i < 65536; ++i) {
        const float d = MP_clamp(std::fabs(baseLuminance - float(i) / 65535.f), 0.f, c);
        // With c = 0.1, strength 1 and a distance of 0.075 the root is 0.5 and the weight about
        // 8191.
        const float w = MP_clamp(std::sqrt(1.f - d / c), 0.f, 1.f) * 16383.f * strength;
        // Hostile sliders (NaN, beyond 0 ... 1) must not leave the 14-bit weight range.
        MP_itemp_table[i] = w > 0.f ? (w < 16384.f ? int32_t(w) : 16384) : 0;
    }
}

// Works in place on the image the style steps left behind. It needs the weight table and the
// blurred flatness map, so it runs last before the final blend.
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams t)
{
    const FlattenValues& v = *static_cast<const FlattenValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* tmp = static_cast<uint16_t*>(v.effect_buffer);
    const float gamma = v.flatten_gamma;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const int32_t w = MP_itemp_table[v.intensity[i]];
            // Brings flatness to the 14-bit scale. The maximum is 16383, so even a perfectly flat
            // pixel keeps 1/16384 of its source.
            const int32_t a = int32_t(v.flatness[i] >> 2);
            for (size_t c = 0; c < 3; ++c) {
                const int32_t s = src[i * 3 + c];
                const float q = std::pow(float(tmp[i * 3 + c]) * MP_SAMPLE_SCALE, gamma) * 65535.f;
                const int32_t qi = q > 0.f ? (q < 65535.f ? int32_t(q) : 65535) : 0;
                // With w within 0 ... 16384 the sum stays at or below 16384 x 65535, which fits 32
                // bits. For s = 40000, qi = 20000 and w = 8192 this gives 30000.
                const int32_t toned = ((16384 - w) * s + w * qi) >> 14;
                // Continuing that example, a = 8192 gives 35000. Where a is 0 the source sample
                // returns unchanged and the result of the style steps is dropped.
                tmp[i * 3 + c] = uint16_t((toned * a + s * (16384 - a)) >> 14);
            }
        }
}

void MP_Task_calcPixelFlattenLuminance(TaskFuncParams t) { MP_Task_styleBlend(t); }
void MP_Task_calcPixelReduceFog(TaskFuncParams t) { MP_Task_styleBlend(t); }

int32_t MP_calcPixelFlattenLuminance(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    namespace R = FlattenLuminanceRows;
    const float strength = MP_value(params, R::Strength), smoothing = MP_value(params, R::Smoothing);
    const float brightness = MP_value(params, R::Brightness);
    const float* base = MP_row(params, R::BaseColour);
    MP_StyleLetters letters{};
    letters[size_t(L::I)] = strength;
    letters[size_t(L::H)] = smoothing;

    MP_StyleRun run(*params, width, height, source, srcPixelSize, dstPixelSize);
    const size_t pixels = size_t(width) * size_t(height);
    MP_HostBuffer flatness(pixels * 2), intensity(pixels * 2);
    // All allocations are checked before the first step runs.
    if (!run.ok() || !flatness.ok() || !intensity.ok())
        return MP_OUTOFMEMORY;
    // Each of the two style steps takes half of the host's progress range.
    _progressdelta *= 0.5f;
    if (!run.steps(kFlattenSteps, 2, letters))
        return MP_OUTOFMEMORY;

    FlattenValues v;
    // The source stays the untouched input, so the maps measure the original picture and the mix
    // can fall back to it.
    MP_setHostValues(v, width, height, source, run.image(), MP_LayerCombo{}, R::Geometry);
    v.effect_buffer = run.image();
    v.flatness = flatness.as<uint16_t>();
    v.intensity = intensity.as<uint16_t>();
    // Refers to v by address, so flatten_gamma, set further down, still reaches the second pass.
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runRowBands(MP_TaskGrad_calcPixelFlattenLuminance, tpl, height, quietBands());
    // Blurs the map in place, so it belongs after the whole map is written and before the mix
    // reads it.
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, v.flatness, v.flatness, 2, 2);
    const float lb = params->lumr * base[2] + params->lumg * base[3] + params->lumb * base[4];
    MP_table_calcPixelFlattenLuminance(lb, strength, smoothing);
    // Brightness 0 gives an exponent of 1.95, which darkens; 0.5 gives 1, which changes nothing; 1
    // gives 0.05, which brightens strongly.
    v.flatten_gamma = (1.f - brightness) * 1.9f + 0.05f;
    MP_runRowBands(MP_Task2_calcPixelFlattenLuminance, tpl, height, quietBands());
    return run.finish(MP_Task_calcPixelFlattenLuminance, params, R::Layer, R::Geometry, dest);
}

int32_t MP_calcPixelReduceFog(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float s = MP_value(params, ReduceFogRows::Strength);
    MP_StyleLetters letters{};
    letters[size_t(L::I)] = s;
    // The root lifts low strengths: s = 0.04 gives 0.2.
    letters[size_t(L::H)] = std::sqrt(s);

    MP_StyleRun run(*params, width, height, source, srcPixelSize, dstPixelSize);
    if (!run.ok())
        return MP_OUTOFMEMORY;
    // Three shares are set aside even when only two steps run; the skipped one is added below.
    _progressdelta /= 3.f;
    const bool contrast = s >= 0.001f;
    if (!run.steps(kFogSteps, contrast ? kFogSteps_count : kFogSteps_count - 1, letters))
        return MP_OUTOFMEMORY;
    if (!contrast)
        _progressstart += _progressdelta; // the skipped step's share, so the range still ends where it should
    return run.finish(MP_Task_calcPixelReduceFog, params, ReduceFogRows::Layer, ReduceFogRows::Geometry, dest);
}
