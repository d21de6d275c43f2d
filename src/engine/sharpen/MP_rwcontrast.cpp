// Colour contrast, local contour and veiling glare.
//
// All three take range-weighted means over a pixel's neighbourhood (the walk of
// MP_rwscheme.h) and push the pixel away from them:
//   * "Color Contrast" raises or lowers each channel's contrast against the
//     colour mean, anchored at the pixel's luminance;
//   * "Local Contour" brightens or darkens a pixel in proportion to how far its
//     luminance lies from the mean luminance;
//   * "Veiling Glare" moves each channel away from its colour mean by a power of
//     the difference.
// Each operator is one struct: its tables (the table pass) and its per-pixel
// maths for the full worker (layer blend, selective area) and the reduced split
// worker (16-bit). The host, the passes, the walk and the bands are shared.
//
// Colour contrast and veiling glare write into the scratch buffer and copy it
// into the destination at the end; when a cancel request cut the bands short
// the copy is skipped, so the destination is never left with stale rows.
#include "engine/sharpen/MP_rwcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_rwscheme.h"
#include "engine/sharpen/MP_sharpen_common.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

struct RWValues : MP_SharpenValues {
    float s = 0.f;                          // the operator's strength
    MP_RWWalk walk;
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row sums (4 x width floats)
};
const RWValues& rv(const TaskFuncParams& t) { return *static_cast<const RWValues*>(t.values); }

inline void rangeWeights(float* table, int k, float u)
{
    const float w = 1.f / (u + 0.01f);
    table[65536 + k] = w;
    table[65536 - k] = w;
}
inline int index16(float v) { return std::clamp(int(v * 65535.f), 0, 65535); }
inline float mix(float c, float m, float q) { return c * (1.f - m) + m * q; }

// The means of one pixel: weight sum and the weighted sums (16-bit units).
struct Sums {
    float sw, s0, s1, s2;
};

struct ColorContrastOp {
    static constexpr bool kColour = true;
    static constexpr bool kScratchOutput = true;
    static const float* range() { return MP_temp_table; }
    static float strength(const MP_Params* p) { return (MP_value(p, ColorContrastRows::Strength) - 0.25f) * 8.f; }
    static void tables(const RWValues& v, int k)
    {
        const float u = float(k) / 65535.f;
        rangeWeights(MP_temp_table, k, u);
        MP_temp4_table[k] = v.s * powf(u, 1.f + 4.f * u);
    }
    // Full worker: the centre value is the pixel's own float luminance.
    static int centre(const MP_Params* p, float3 c, int) { return index16(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z); }
    static float channel(float c, float a, float I, float t)
    {
        const float d = MP_temp4_table[std::min(65535, int(std::fabs(c - a) * 65535.f))];
        const float base = a * t + (1.f - t) * I;
        const float v = c >= a ? base + d : base - d;
        return MP_clampUnit(v * c / (I + 0.001f));
    }
    static float3 apply(const RWValues& v, float3 c, float3 a, float I, int i)
    {
        const float t = v.s / 7.f, m = MP_temp2_table[i];
        return float3{mix(c.x, m, channel(c.x, a.x, I, t)), mix(c.y, m, channel(c.y, a.y, I, t)),
                      mix(c.z, m, channel(c.z, a.z, I, t))};
    }
    static float3 full(const RWValues& v, const MP_Params* p, float3 c, float3 a, int i)
    {
        return apply(v, c, a, p->lumr * c.x + p->lumg * c.y + p->lumb * c.z, i);
    }
    // Reduced: the luminance map's value X is the centre.
    static void reduced(const RWValues& v, const uint16_t* C, float3 a, int X, uint16_t* out)
    {
        const float3 e = apply(v, MP_pixelToFloat(C), a, float(X) / 65535.f, X);
        MP_floatToPixel(e, out);
    }
};

struct LocalContourOp {
    static constexpr bool kColour = false;
    static constexpr bool kScratchOutput = false;
    static const float* range() { return MP_temp4_table; }
    static float strength(const MP_Params* p) { return (MP_value(p, LocalContourRows::Strength) - 0.5f) * 3.f; }
    static void tables(const RWValues&, int k) { rangeWeights(MP_temp4_table, k, float(k) / 65535.f); }
    static int centre(const MP_Params*, float3, int L) { return L; }
    static float3 effect(const RWValues& v, float3 c, float E, int L)
    {
        const float k = 1.f - (1.f - 20.f * v.s * std::fabs(float(L) / 65535.f - E));
        const float m = MP_temp2_table[L];
        return float3{mix(c.x, m, MP_clampUnit(c.x + k * c.x * c.x)), mix(c.y, m, MP_clampUnit(c.y + k * c.y * c.y)),
                      mix(c.z, m, MP_clampUnit(c.z + k * c.z * c.z))};
    }
    static float3 full(const RWValues& v, const MP_Params*, float3 c, float3 a, int L) { return effect(v, c, a.x, L); }
    static void reduced(const RWValues& v, const uint16_t* C, float3 a, int L, uint16_t* out)
    {
        MP_floatToPixel(effect(v, MP_pixelToFloat(C), a.x, L), out);
    }
};

struct VeilingGlareOp {
    static constexpr bool kColour = true;
    static constexpr bool kScratchOutput = true;
    static const float* range() { return MP_temp4_table; }
    static float strength(const MP_Params* p) { return MP_value(p, VeilingGlareRows::Strength); }
    static void tables(const RWValues& v, int k)
    {
        const float u = float(k) / 65535.f;
        rangeWeights(MP_temp4_table, k, u);
        MP_temp_table[k] = powf(u, 1.f - v.s / 2.f);
    }
    static int centre(const MP_Params*, float3, int L) { return L; }
    static float channel(const RWValues& v, float c, float a)
    {
        const float* T = MP_temp_table;
        const float g = a > c ? c - T[std::min(65535, int((a - c) * 65535.f))] : c + T[std::min(65535, int((c - a) * 65535.f))];
        return MP_clampUnit(g * v.s + c * (1.f - v.s));
    }
    static float3 full(const RWValues& v, const MP_Params*, float3 c, float3 a, int L)
    {
        const float m = MP_temp2_table[L];
        return float3{mix(c.x, m, channel(v, c.x, a.x)), mix(c.y, m, channel(v, c.y, a.y)),
                      mix(c.z, m, channel(v, c.z, a.z))};
    }
    // 16-bit: C and the mean A in 16-bit units.
    static void reduced(const RWValues& v, const uint16_t* C, float3 a, int L, uint16_t* out)
    {
        const float m = MP_temp2_table[L], s = v.s;
        const float A[3] = {a.x * 65535.f, a.y * 65535.f, a.z * 65535.f};
        for (int k = 0; k < 3; ++k) {
            const float c = float(C[k]);
            const float d = 65535.f * MP_temp_table[std::min(65535, int(std::fabs(A[k] - c)))];
            const float g = A[k] > c ? c - d : c + d;
            const float q = std::clamp(g * s + c * (1.f - s), 0.f, 65535.f);
            out[k] = uint16_t(int(std::clamp(c * (1.f - m) + m * q, 0.f, 65535.f)));
        }
    }
};

template <class Op> void tableTask(TaskFuncParams t)
{
    const RWValues& v = rv(t);
    MP_TaskSharpenMaskCurve(t);
    for (int k = t.yfrom; k < t.yto; ++k)
        Op::tables(v, k);
}

// Band rows: the centre values of the row, the walk's sums, then each pixel.
// The means are normalised; a window without a grid point gives the pixel's own values.
template <class Op, bool Full> void bandTask(TaskFuncParams t)
{
    const RWValues& v = rv(t);
    const MP_Params* p = t.params;
    const int W = v.sizex;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, p);
    const int slot = v.slots->claim();
    float* sw = v.slots->memory(slot);
    float *s0 = sw + W, *s1 = s0 + W, *s2 = s1 + W;
    std::vector<uint16_t> centre(static_cast<size_t>(W));
    for (int y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(W);
        for (int x = 0; x < W; ++x) {
            const int L = v.lum[row + size_t(x)];
            centre[size_t(x)] = uint16_t(Full ? Op::centre(p, MP_pixelToFloat(src + 3 * (row + size_t(x))), L) : L);
        }
        MP_rwRowSums(v.walk, p, y, centre.data(), Op::range(), Op::kColour, sw, s0, s1, s2);
        for (int x = 0; x < W; ++x) {
            const size_t i = row + size_t(x);
            const uint16_t* C = src + 3 * i;
            float3 a;
            if (!(sw[x] > 0.f))
                a = Op::kColour ? MP_pixelToFloat(C) : float3{float(v.lum[i]) * kInv, 0.f, 0.f};
            else if (Op::kColour)
                a = float3{s0[x] / sw[x] * kInv, s1[x] / sw[x] * kInv, s2[x] / sw[x] * kInv};
            else
                a = float3{s0[x] / sw[x] * kInv, 0.f, 0.f};
            if constexpr (Full)
                MP_fullWorkerPixel(ctx, x, y, C, dst + 3 * i,
                                   [&](float3 c) { return Op::full(v, p, c, a, centre[size_t(x)]); });
            else
                Op::reduced(v, C, a, v.lum[i], dst + 3 * i);
        }
    }
    v.slots->release(slot);
}

// The host of the scheme: radius, step and scale; buffers; geometry; the three
// passes; the bands; for the scratch-output operators the copy.
template <class Op> int32_t runHost(int32_t W, int32_t H, float* source, float* dest, MP_Params* params,
                                     MP_TaskFunc pre1, MP_TaskFunc pre2, MP_TaskFunc full, MP_TaskFunc reduced)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const int r0 = int(500.f * MP_value(params, ColorContrastRows::Radius) * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // The spatial table covers offsets up to 500.
    const int r = std::min(MP_radiusToStep(r0, step), MP_MAX_KERNEL_HEIGHT);
    const size_t npix = size_t(W) * size_t(H);
    uint16_t* lum = nullptr;
    uint16_t* out = nullptr;
    if (Op::kScratchOutput) {
        lum = static_cast<uint16_t*>(std::malloc(npix * 2));
        out = lum ? static_cast<uint16_t*>(MP_UpdateBuffer(npix * 6)) : nullptr;
    } else {
        lum = static_cast<uint16_t*>(MP_UpdateBuffer(npix * 2));
        out = reinterpret_cast<uint16_t*>(dest);
    }
    MP_WrapTable wrap(W);
    MP_nbh::TaskSlots slots;
    auto release = [&] {
        if (Op::kScratchOutput)
            std::free(lum);
    };
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    if (!lum || !out || (pano && !wrap.ok()) || !slots.allocate(MP_taskCount(), size_t(4) * size_t(W)) ||
        MP_calcPrepareGeometry(W, H, ColorContrastRows::Geometry, params) != 0) {
        release();
        return MP_OUTOFMEMORY;
    }
    RWValues v;
    MP_initSharpenValues(v, W, H, params, lum, ColorContrastRows::Layer, ColorContrastRows::Geometry);
    v.splineRow = ColorContrastRows::Mask;
    v.source = source;
    v.dest = out;
    v.s = Op::strength(params);
    v.walk.W = W;
    v.walk.H = H;
    v.walk.radius = std::max(1, r);
    v.walk.step = step;
    v.walk.pano = pano;
    v.walk.wrap = &wrap;
    v.walk.lum = lum;
    v.walk.rgb = Op::kColour ? static_cast<const uint16_t*>(static_cast<const void*>(source)) : nullptr;
    v.slots = &slots;
    bool cancelled = MP_runRowPass(pre2, params, &v, H);
    cancelled |= MP_fillLocalexp(v.walk.radius, MP_weightNorm(v.walk.radius), params);
    cancelled |= MP_runTablePass(pre1, params, &v);
    // A cancelled preparation leaves the maps partly unwritten: the image stays as it was.
    if (!cancelled)
        cancelled = MP_runRowBands(MP_needsFullWorker(v.layertype, v.layeropa, params) ? full : reduced, params, &v, H);
    if (Op::kScratchOutput && !cancelled)
        std::memcpy(dest, out, npix * 6);
    release();
    return MP_SUCCESS;
}

} // namespace

// The three operators share their rows: radius, strength, curve, combo, geometry.
static_assert(int(LocalContourRows::Mask) == int(ColorContrastRows::Mask) &&
                  int(VeilingGlareRows::Mask) == int(ColorContrastRows::Mask) &&
                  int(LocalContourRows::Layer) == int(ColorContrastRows::Layer) &&
                  int(VeilingGlareRows::Layer) == int(ColorContrastRows::Layer) &&
                  int(LocalContourRows::Geometry) == int(ColorContrastRows::Geometry) &&
                  int(VeilingGlareRows::Geometry) == int(ColorContrastRows::Geometry) &&
                  int(LocalContourRows::Radius) == int(ColorContrastRows::Radius) &&
                  int(VeilingGlareRows::Radius) == int(ColorContrastRows::Radius),
              "shared row layout");

#define MP_RW_OPERATOR(Word)                                                                                      \
    void MP_TaskPre1_calcPixel##Word(TaskFuncParams t) { tableTask<Word##Op>(t); }                               \
    void MP_TaskPre2_calcPixel##Word(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }                           \
    void MP_TaskPre3_calcPixel##Word(TaskFuncParams t) { MP_TaskPre_fillLocalexp(t); }                           \
    void MP_Task_calcPixel##Word(TaskFuncParams t) { bandTask<Word##Op, true>(t); }                              \
    void MP_Task_calcPixel##Word##Reduced_split(TaskFuncParams t) { bandTask<Word##Op, false>(t); }              \
    int32_t MP_calcPixel##Word(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,     \
                               MP_Params* params)                                                                 \
    {                                                                                                             \
        return runHost<Word##Op>(width, height, source, dest, params, MP_TaskPre1_calcPixel##Word,                 \
                                 MP_TaskPre2_calcPixel##Word, MP_Task_calcPixel##Word,                            \
                                 MP_Task_calcPixel##Word##Reduced_split);                                         \
    }

MP_RW_OPERATOR(ColorContrast)
MP_RW_OPERATOR(LocalContour)
MP_RW_OPERATOR(VeilingGlare)
