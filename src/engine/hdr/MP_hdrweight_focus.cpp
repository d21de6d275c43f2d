// Focus-stacking members: each rates how sharp one exposure of a focus series is
// at every pixel, as the mean over its window of a local contrast measure, less a
// threshold that shrinks on large images. Two read the integer luminance map (the
// distance of the centre from the window mean, the mean absolute difference);
// four read a per-pixel contrast plane A with its four-sum plane, so a window row
// costs a quarter of its length. The two pyramid members measure at full, half
// and quarter size with the same window and average the three maps spread back to
// full size, so coarse structure counts beside fine detail.
#include "engine/hdr/MP_hdrfocus.h"

#include "engine/MP_preview.h"
#include "engine/hdr/MP_hdrweight.h"

float CalcThresholdByResolution(int32_t sizex, int32_t sizey, float base, float power, float radius)
{
    const float m = float(int64_t(sizex) * int64_t(sizey)) / 1000000.f;
    if (m > 1.f)
        base = base / powf(m, power);
    if (radius > 0.75f)
        return base * (1.f + (0.75f - radius) * 1.8f);
    return base * (1.f + (0.75f - radius) * 3.5f);
}

float CalcFocusScaling(int32_t, int32_t, float, float) { return 1.f; }

namespace hdrw {
namespace {

namespace Rows = HDRfocusstacklinRows;
static_assert(int(Rows::Radius) == int(HDRlinearRows::Radius) &&
                  int(Rows::ExposureWeight) == int(HDRlinearRows::ExposureWeight) &&
                  int(Rows::DayNight) == int(HDRlinearRows::DayNight),
              "the focus drivers read their radius and exposure weight through the weighting controls");

inline size_t pixels(const Values& v) { return size_t(v.sizex) * size_t(v.sizey); }
inline size_t at(const Values& v, int32_t x, int32_t y) { return size_t(y) * size_t(v.sizex) + size_t(x); }

// 1 / (the pixel's luminance in 0..1 + 0.001): the brightness normalisation of
// the rgb and var measures.
inline float inverseBrightness(const uint16_t* c, const MP_Params& p)
{
    const float L = float(c[0]) * kNorm * p.lumr + float(c[1]) * kNorm * p.lumg + float(c[2]) * kNorm * p.lumb;
    return 1.f / (L + 0.001f);
}

// The sum of f(neighbour sample - centre sample) over the four neighbours and
// the three channels.
template <class T, class F> inline T channelDifferences(const Values& v, int32_t x, int32_t y, F&& f)
{
    const uint16_t* c = pixelAt(v, at(v, x, y));
    T s = T(0);
    forNeighbours(neighbours(v, x, y), [&](size_t i) {
        const uint16_t* n = pixelAt(v, i);
        for (int ch = 0; ch < 3; ++ch)
            s += f(int32_t(n[ch]) - int32_t(c[ch]));
    });
    return s;
}

// Measures on the luminance map Y (16384 weights).
struct LumaMeasure {
    static constexpr bool kPlanes = false;
    static const uint16_t* map(const Values& v) { return static_cast<const uint16_t*>(v.scratch); }
};

// The distance of the centre luminance from the window mean.
struct Lin : LumaMeasure {
    static constexpr float kF = 0.13f, kP = 0.f;
    static float measure(const Values& v, const MP_Params& p, int32_t x, int32_t y)
    {
        const uint16_t* Y = map(v);
        int64_t S = 0;
        int64_t n = 0;
        forWindowRows(v, p, x, y, [&](size_t i, int32_t k) {
            n += k;
            for (const size_t e = i + size_t(k); i < e; ++i)
                S += Y[i];
        });
        const int64_t d = int64_t(Y[at(v, x, y)]) * n - S;
        return float(d < 0 ? -d : d) * kNorm / float(n);
    }
};

// The mean absolute luminance difference to the window; rows summed as integers
// into a float total.
struct Lum : LumaMeasure {
    static constexpr float kF = 0.29f, kP = 0.01f;
    static float measure(const Values& v, const MP_Params& p, int32_t x, int32_t y)
    {
        const uint16_t* Y = map(v);
        const int32_t y0 = Y[at(v, x, y)];
        float total = 0.f, n = 0.f;
        forWindowRows(v, p, x, y, [&](size_t i, int32_t k) {
            int32_t s = 0;
            for (const size_t e = i + size_t(k); i < e; ++i)
                s += std::abs(y0 - int32_t(Y[i]));
            total += float(s);
            n += float(k);
        });
        return kNorm / n * total;
    }
};

// Measures on the contrast plane A and its four-sum plane.
struct PlaneMeasure {
    static constexpr bool kPlanes = true;
};

// Channel differences to the four neighbours, relative to the pixel's brightness.
struct Rgb : PlaneMeasure {
    static constexpr float kF = 0.32f, kP = 0.05f;
    static float contrast(const Values& v, int32_t x, int32_t y)
    {
        return float(channelDifferences<int32_t>(v, x, y, [](int32_t d) { return std::abs(d); }) / 12);
    }
    static float measure(const Values& v, const MP_Params& p, float S, int32_t n, int32_t x, int32_t y)
    {
        const float I = inverseBrightness(pixelAt(v, at(v, x, y)), p);
        return I * 0.3333f * (12.f * S) * kNorm / (4.f * float(n));
    }
};

// The mean absolute deviation of the five luminances of the pixel and its
// neighbours, relative to the pixel's brightness.
struct Var : PlaneMeasure {
    static constexpr float kF = 0.20f, kP = 0.05f;
    static float contrast(const Values& v, int32_t x, int32_t y)
    {
        const size_t c = at(v, x, y);
        int32_t Y[5] = {lum(v, pixelAt(v, c)), 0, 0, 0, 0};
        int32_t k = 1;
        forNeighbours(neighbours(v, x, y), [&](size_t i) { Y[k++] = lum(v, pixelAt(v, i)); });
        const int32_t F5 = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
        int32_t d = 0;
        for (int32_t y5 : Y)
            d += std::abs(y5 - F5);
        return float(d / 5);
    }
    static float measure(const Values& v, const MP_Params& p, float S, int32_t n, int32_t x, int32_t y)
    {
        const float I = inverseBrightness(pixelAt(v, at(v, x, y)), p);
        return I * (5.f * S) * kNorm / (5.f * float(n));
    }
};

// Squared channel differences to the four neighbours; the root of the window sum.
struct Mse : PlaneMeasure {
    static constexpr float kF = 0.05f, kP = 0.45f;
    static float contrast(const Values& v, int32_t x, int32_t y)
    {
        return channelDifferences<float>(v, x, y, [](int32_t d) { return float(d) * float(d); });
    }
    static float measure(const Values&, const MP_Params&, float S, int32_t n, int32_t, int32_t)
    {
        return sqrtf(S * kNorm * kNorm) / float(n);
    }
};

// Cubed brightness differences to the eight neighbours of the 3 x 3 block.
struct Mce : PlaneMeasure {
    static constexpr float kF = 0.006f, kP = 0.11f;
    static int32_t brightness(const Values& v, int32_t x, int32_t y)
    {
        const uint16_t* c = pixelAt(v, at(v, x, y));
        return int32_t(c[0]) + int32_t(c[1]) + int32_t(c[2]);
    }
    static float contrast(const Values& v, int32_t x, int32_t y)
    {
        const int32_t b0 = brightness(v, x, y);
        float s = 0.f;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const int32_t nx = std::clamp(x + dx, 0, v.sizex - 1), ny = std::clamp(y + dy, 0, v.sizey - 1);
                const float d = float(std::abs(brightness(v, nx, ny) - b0)) * kNorm * 0.33333f;
                s += d * d * d;
            }
        return sqrtf(s / 12.f);
    }
    static float measure(const Values&, const MP_Params&, float S, int32_t n, int32_t, int32_t)
    {
        return S / float(n);
    }
};

// The pyramids measure as mse and mce, with thresholds of their own.
struct PyramidMse : Mse {
    static constexpr float kF = 0.08f;
};
struct PyramidMce : Mce {
    static constexpr float kF = 0.007f;
};

// A member of the weighting framework: the luminance pass fills the map or the
// planes, the main pass rates each pixel over its window with step 1.
template <class M> struct Focus {
    static constexpr Pass kOrder[] = {Pass::Luminance};
    static constexpr Walk kWalk = Walk::None;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static void controls(Values& v, const MP_Params& p)
    {
        v.threshold = CalcThresholdByResolution(v.sizex, v.sizey, MP_value(p, Rows::DayNight) * M::kF, M::kP,
                                                MP_value(p, Rows::Radius));
    }
    static size_t scratchBytes(const Values& v) { return pixels(v) * (M::kPlanes ? 8 : 2); }
    static size_t ownBytes(const Values&) { return 0; }
    static float* A(const Values& v) { return static_cast<float*>(v.scratch); }
    static float* Q4(const Values& v) { return static_cast<float*>(v.scratch) + pixels(v); }

    static void lumRow(const Values& v, int32_t y)
    {
        const size_t row = at(v, 0, y);
        if constexpr (M::kPlanes) {
            float* a = A(v) + row;
            for (int32_t x = 0; x < v.sizex; ++x)
                a[x] = M::contrast(v, x, y);
            float* q = Q4(v) + row;
            for (int32_t x = 0; x + 3 < v.sizex; ++x)
                q[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
        } else {
            uint16_t* out = static_cast<uint16_t*>(v.scratch) + row;
            const uint16_t* px = pixelAt(v, row);
            for (int32_t x = 0; x < v.sizex; ++x, px += 3)
                out[x] = uint16_t(lum(v, px));
        }
    }
    // The measures differ per pixel in their window's shape: the K pixels are
    // rated one after the other.
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        for (int32_t k = 0; k < K; ++k)
            out[k] = pixel(v, p, x + k, y);
    }
    static uint16_t pixel(const Values& v, const MP_Params& p, int32_t x, int32_t y)
    {
        float M0;
        if constexpr (M::kPlanes) {
            int32_t n = 0;
            const float S = planeWindowSum(v, p, A(v), Q4(v), x, y, &n);
            M0 = M::measure(v, p, S, n, x, y);
        } else {
            M0 = M::measure(v, p, x, y);
        }
        return encode(v.W * M0 - v.threshold);
    }
};

// ---- Pyramids ---------------------------------------------------------------------------------

constexpr int32_t kPyramidLevels = 3;

// The run's full-size weight map and the level accumulator.
struct PyramidSums : TaskValues {
    uint16_t* map = nullptr;
    int32_t* sum = nullptr;
};
void pyramidSumTask(TaskFuncParams t)
{
    const PyramidSums& v = *static_cast<const PyramidSums*>(t.values);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i)
        v.sum[i] += v.map[i];
}
void pyramidDivideTask(TaskFuncParams t)
{
    const PyramidSums& v = *static_cast<const PyramidSums*>(t.values);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i)
        v.map[i] = uint16_t(v.sum[i] / kPyramidLevels);
}

// One level at scale s: below 1 the exposure is resampled into the working
// buffer (image, then the level's weights) and the level's weights are spread
// back to full size into dest. True when a cancel request may have dropped tasks.
template <class Op>
bool runLevel(Values v, float s, MP_Params* params, const uint16_t* source, uint16_t* dest, uint16_t* work)
{
    const int32_t fx = v.sizex, fy = v.sizey;
    v.source = const_cast<uint16_t*>(source);
    v.dest = dest;
    if (s != 1.f) {
        v.sizex = std::max(1, int32_t(s * float(fx)));
        v.sizey = std::max(1, int32_t(s * float(fy)));
        MP_MT_zoomPreviewPicture(source, work, float(v.sizex), float(v.sizey), float(v.sizex), float(fx), float(fy),
                                 0.f, 0.f, float(fx), float(fy));
        v.source = work;
        v.dest = work + size_t(fx) * size_t(fy) * 3;
    }
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runRowPass(lumTask<Op>, tpl, v.sizey);
    cancelled = runMainBands(mainTask<Op>, tpl, v.sizey) || cancelled;
    if (s != 1.f)
        MP_MT_zoomWeightBufferInterpolate(static_cast<uint16_t*>(v.dest), dest, float(fx), float(fy), float(fx),
                                          float(v.sizex), float(v.sizey), 0.f, 0.f, float(v.sizex),
                                          float(v.sizey));
    return cancelled || MP_UI_GetIsCalculatingCancelRequest() != 0;
}

// The pyramid driver: three levels at halving scales, each added to the
// accumulator at full size, then the integer mean into dest. A cancel stops the
// run before the mean, so dest never receives a mean of rows that were not summed.
template <class Op> int32_t runPyramid(int32_t sizex, int32_t sizey, float* source, float* dest, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    Values v;
    Op::setup(v, *params);
    readControls(v, sizex, sizey, *params);
    Op::controls(v, *params);
    v.scratch = MP_UpdateBuffer(Op::scratchBytes(v));
    if (!v.scratch)
        return MP_OUTOFMEMORY;
    const size_t n = pixels(v);
    MP_HostBuffer work(n * 8);
    if (!work.ok())
        return MP_OUTOFMEMORY;
    MP_HostBuffer sum(n * 4);
    if (!sum.ok())
        return MP_OUTOFMEMORY;
    std::fill_n(sum.as<int32_t>(), n, 0);

    PyramidSums sums;
    sums.sizex = sizex;
    sums.sizey = sizey;
    sums.map = reinterpret_cast<uint16_t*>(dest);
    sums.sum = sum.as<int32_t>();
    const TaskFuncParams sumTpl = MP_taskTemplate(params, &sums);
    float s = CalcFocusScaling(sizex, sizey, 1.f + 9.f * MP_value(*params, Rows::HaloAdjust),
                               MP_value(*params, Rows::Radius));
    for (int32_t level = 0; level < kPyramidLevels; ++level, s *= 0.5f) {
        if (runLevel<Op>(v, s, params, reinterpret_cast<const uint16_t*>(source), sums.map, work.as<uint16_t>()))
            return MP_SUCCESS;
        if (MP_runRowPass(pyramidSumTask, sumTpl, sizey))
            return MP_SUCCESS;
    }
    MP_runRowPass(pyramidDivideTask, sumTpl, sizey);
    return MP_SUCCESS;
}

using FocusLin = Focus<Lin>;
using FocusLum = Focus<Lum>;
using FocusRgb = Focus<Rgb>;
using FocusVar = Focus<Var>;
using FocusMse = Focus<Mse>;
using FocusMce = Focus<Mce>;
using FocusPyramidMse = Focus<PyramidMse>;
using FocusPyramidMce = Focus<PyramidMce>;

} // namespace
} // namespace hdrw

MP_HDR_WEIGHT_HOST(HDRfocusstacklin, FocusLin)
MP_HDR_WEIGHT_HOST(HDRfocusstacklum, FocusLum)
MP_HDR_WEIGHT_HOST(HDRfocusstackrgb, FocusRgb)
MP_HDR_WEIGHT_HOST(HDRfocusstackvar, FocusVar)
MP_HDR_WEIGHT_HOST(HDRfocusstackmse, FocusMse)
MP_HDR_WEIGHT_HOST(HDRfocusstackmce, FocusMce)

int32_t MP_calcPixelHDRfocusstackpyramidmse(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                            uint32_t, MP_Params* params)
{
    return hdrw::runPyramid<hdrw::FocusPyramidMse>(width, height, source, dest, params);
}
int32_t MP_calcPixelHDRfocusstackpyramidmce(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                            uint32_t, MP_Params* params)
{
    return hdrw::runPyramid<hdrw::FocusPyramidMce>(width, height, source, dest, params);
}
