// Radial, directional and zoom blur: three motion blurs that average the source
// along a path through each pixel. The radial (spin) blur follows an arc about
// the image centre, the directional blur a straight segment drawn by the user,
// the zoom blur ("Warp") a ray toward a chosen centre that grows with the
// distance from it. The directional and zoom blur add a glow and mix the blur in
// by a masking curve over luminance. All three write the engine scratch buffer
// and copy it back, so a run in place equals one against two buffers.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/blur/MP_motionblur.h"
#include "engine/blur/MP_remap.h"

namespace {

constexpr int32_t kFar = 1 << 30; // bound of a position before it becomes a column

// ---- Radial blur ---------------------------------------------------------------------
struct RadialValues : MP_HostValues {
    int32_t taps = 0;   // n
    int64_t step = 0;   // fixed-point angle step per tap
    float cx = 0.f;
    float cy = 0.f;
    float inner = 0.f;  // radius below which no tap can leave the image
};

struct RadialBlurOp {
    using Values = RadialValues;
    struct Row {
        const Values& v;
        float dy;
        const uint16_t* src;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), dy(float(y) - values.cy), src(static_cast<const uint16_t*>(values.source))
        {
        }
        float3 effect(int32_t x, float3 c) const
        {
            if (v.taps < 1)
                return c;
            const float dx = float(x) - v.cx;
            const float rho = std::sqrt(dx * dx + dy * dy);
            // The angle grows as int64 and its table index is (N >> 8) taken as 16 bits.
            int64_t N = int64_t((std::atan2(dy, dx) - 1.5707964f) * 2670136.f);
            const bool free = rho < v.inner;
            const float W = float(v.sizex), H = float(v.sizey);
            uint32_t sum[3] = {0, 0, 0};
            int32_t count = 0;
            for (int32_t k = 0; k < v.taps; ++k, N += v.step) {
                const uint32_t q = uint32_t((N >> 8) & 0xFFFF);
                const float fx = v.cx - MP_sineAt(q) * rho;
                const float fy = MP_cosineAt(q) * rho + v.cy;
                // trunc lands inside exactly when -1 < f < size (a NaN never does).
                if (!free && !(fx > -1.f && fx < W && fy > -1.f && fy < H))
                    continue;
                const uint16_t* s = src + (size_t(int32_t(fy)) * size_t(v.sizex) + size_t(int32_t(fx))) * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
                ++count;
            }
            if (count == 0)
                return c;
            const float f = MP_SAMPLE_SCALE / float(count);
            return float3{float(sum[0]) * f, float(sum[1]) * f, float(sum[2]) * f};
        }
        // The host always runs the full task; this form exists for the framework's template.
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { MP_floatToPixel(effect(x, MP_pixelToFloat(s)), d); }
    };
};

// ---- Directional blur ----------------------------------------------------------------
struct DirValues : MP_HostValues {
    float glow = 0.f;
    float hx = 0.f, hy = 0.f; // half the segment: (dx / 8, dy / 8)
    float ax = 0.f, ay = 0.f; // advance per tap
    int32_t s = 1;            // tap counter step
    int32_t l = 1;            // used length
    float norm = 0.f;         // (1/65535) x (s / l)
    bool panorama = false;
};

// Column or row of a tap outside the fast path: clamped, or in panorama mode a
// column wrapped by one image width (then held to the image).
inline int32_t clampIndex(float f, int32_t n)
{
    const int32_t i = MP_truncClamped(f, -kFar, kFar);
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}
inline int32_t wrapColumn(float f, int32_t n)
{
    int32_t i = MP_truncClamped(f, -kFar, kFar);
    if (i < 0)
        i += n;
    else if (i >= n)
        i -= n;
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

struct DirBlurOp {
    using Values = DirValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        float yf;
        const uint16_t* src;
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), yf(float(y)), src(static_cast<const uint16_t*>(values.source))
        {
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float W = float(v.sizex), H = float(v.sizey);
            float px = float(x) - v.hx, py = yf - v.hy;
            const float ex = float(x) + v.hx, ey = yf + v.hy;
            const bool inside = px > 1.f && px < W - 2.f && ex > 1.f && ex < W - 2.f && py > 1.f && py < H - 2.f &&
                                ey > 1.f && ey < H - 2.f;
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t counter = 0;;) {
                int32_t xi, yi;
                if (inside) {
                    xi = int32_t(px);
                    yi = int32_t(py);
                } else {
                    xi = v.panorama ? wrapColumn(px, v.sizex) : clampIndex(px, v.sizex);
                    yi = clampIndex(py, v.sizey);
                }
                const uint16_t* s = src + (size_t(yi) * size_t(v.sizex) + size_t(xi)) * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
                counter += v.s;
                if (counter >= v.l)
                    break;
                px += v.ax;
                py += v.ay;
            }
            const float3 mean{float(sum[0]) * v.norm, float(sum[1]) * v.norm, float(sum[2]) * v.norm};
            const float U = MP_temp_table[MP_index16(MP_lumOf(&p, c) * 65535.f)];
            return MP_glowMix(c, mean, v.glow, U);
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { MP_floatToPixel(effect(x, MP_pixelToFloat(s)), d); }
    };
};

// ---- Zoom blur -------------------------------------------------------------------------
struct WarpValues : MP_HostValues {
    float glow = 0.f;
    int32_t lenI = 1;
    float cx = 0.f, cy = 0.f;
    float invDiag = 0.f;    // 1 / diag
    float invDiagPow = 0.f; // powf(1 / diag, 0.6)
};

struct WarpOp {
    using Values = WarpValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        float yf, dy;
        const uint16_t* src;
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), yf(float(y)), dy(float(y) - values.cy),
              src(static_cast<const uint16_t*>(values.source))
        {
        }
        // Mean of n taps along the ray from (x, y) toward the centre; n < 1 is the pixel.
        float3 rayMean(int32_t x, int32_t n, float3 c) const
        {
            if (n < 1)
                return c;
            const float frac = float(v.lenI) * 0.003f / float(n);
            float px = float(x), py = yf;
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t k = 0;; ++k) {
                const uint16_t* s = src + (size_t(int32_t(py)) * size_t(v.sizex) + size_t(int32_t(px))) * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
                if (k == n - 1)
                    break;
                px += (v.cx - px) * frac;
                py += (v.cy - py) * frac;
            }
            const float f = MP_SAMPLE_SCALE / float(n);
            return float3{float(sum[0]) * f, float(sum[1]) * f, float(sum[2]) * f};
        }
        float3 mix(float3 c, float3 mean) const
        {
            return MP_glowMix(c, mean, v.glow, MP_temp_table[MP_index16(MP_lumOf(&p, c) * 65535.f)]);
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float dx = float(x) - v.cx;
            const float dist = std::sqrt(dx * dx + dy * dy);
            const int32_t n = int32_t(std::pow(dist * v.invDiag, 0.6f) * float(v.lenI));
            return mix(c, rayMean(x, n, c));
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float3 c = MP_pixelToFloat(s);
            const float dx = float(x) - v.cx;
            const int32_t n = int32_t(std::pow(dx * dx + dy * dy, 0.3f) * v.invDiagPow * float(v.lenI));
            const float3 e = mix(c, rayMean(x, n, c));
            d[0] = MP_floatToSample(MP_clamp(e.x, 0.f, 1.f));
            d[1] = MP_floatToSample(MP_clamp(e.y, 0.f, 1.f));
            d[2] = MP_floatToSample(MP_clamp(e.z, 0.f, 1.f));
        }
    };
};

// A table pre-pass run by the host after the geometry is prepared.
struct TablePrePass {
    MP_TaskFunc task;
    MP_Params* params;
    template <class Values> bool operator()(Values& v) const
    {
        MP_runTablePass(task, params, &v);
        return true;
    }
};

// The host frame of all three: copy-back, progress after every band, the table
// pre-pass after the geometry preparation.
template <class Op>
int32_t runBlur(int32_t w, int32_t h, float* source, float* dest, uint32_t srcBytes, uint32_t outBytes,
                MP_Params* params, typename Op::Values& v, int32_t layer, int32_t geometry, MP_TaskFunc pre,
                MP_TaskFunc full, MP_TaskFunc reduced)
{
    return MP_runEffectHost<Op>(w, h, source, dest, outBytes, params, v,
                                {layer, geometry, 1, true, full, reduced, srcBytes}, TablePrePass{pre, params});
}

// A position fraction in pixels, held to 0..size - 1 (NaN gives 0).
float centreOf(float fraction, int32_t size)
{
    const float c = float(size) * fraction;
    if (!(c > 0.f))
        return 0.f;
    return c < float(size - 1) ? c : float(size - 1);
}

} // namespace

void MP_TaskPre1_calcPixelRadialBlur(TaskFuncParams t) { MP_fillSineTable(t.yfrom, t.yto); }
void MP_Task_calcPixelRadialBlur(TaskFuncParams t) { MP_Task_fullRows<RadialBlurOp>(t); }
void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, DirBlurRows::Mask);
}
void MP_Task_calcPixelDirBlur(TaskFuncParams t) { MP_Task_fullRows<DirBlurOp>(t); }
void MP_TaskPre1_calcPixelWarp(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, WarpRows::Mask);
}
void MP_Task_calcPixelWarp(TaskFuncParams t) { MP_Task_fullRows<WarpOp>(t); }
void MP_Task_calcPixelWarpReduced(TaskFuncParams t) { MP_Task_reducedRows<WarpOp>(t); }

int32_t MP_calcPixelRadialBlur(int32_t w, int32_t h, float* source, float* dest, uint32_t srcBytes, uint32_t outBytes,
                               MP_Params* params)
{
    namespace R = RadialBlurRows;
    const float ps = MP_previewScale(params);
    RadialValues v;
    v.taps = MP_truncClamped(200.f * MP_value(params, R::Length) * ps, 0, 1 << 16);
    const float a = (1.f - MP_value(params, R::Angle) - 0.5f) * 2.f * 3.1415927f;
    v.step = MP_truncClamped((1.f / ps) * 0.002f * a * 2670136.f, -kFar, kFar);
    v.cx = 0.5f * float(w);
    v.cy = 0.5f * float(h);
    v.inner = 0.5f * float(MP_imin(w - 10, h - 10));
    return runBlur<RadialBlurOp>(w, h, source, dest, srcBytes, outBytes, params, v, R::Layer, R::Geometry,
                   MP_TaskPre1_calcPixelRadialBlur, MP_Task_calcPixelRadialBlur, MP_Task_calcPixelRadialBlur);
}

int32_t MP_calcPixelDirBlur(int32_t w, int32_t h, float* source, float* dest, uint32_t srcBytes, uint32_t outBytes,
                            MP_Params* params)
{
    namespace R = DirBlurRows;
    const float* line = MP_row(params, R::Direction);
    DirValues v;
    v.glow = MP_value(params, R::Glow);
    float dx = line[2] * float(w) - line[0] * float(w);
    float dy = line[3] * float(h) - line[1] * float(h);
    if (!std::isfinite(dx) || !std::isfinite(dy))
        dx = dy = 0.f;
    v.hx = dx / 8.f;
    v.hy = dy / 8.f;
    const int32_t g0 = MP_truncClamped(std::sqrt((dx / 4.f) * (dx / 4.f) + (dy / 4.f) * (dy / 4.f)), 0, kFar);
    v.s = MP_imax(1, MP_truncClamped(std::pow(MP_max(float(g0 - 1000), 0.f), 0.125f), 0, kFar));
    v.l = MP_imax(1, MP_imin(g0, MP_truncClamped(MP_previewScale(params) * 500.f, 0, kFar)));
    const float along = float(v.s) / float(v.l);
    v.ax = (dx / 4.f) * along;
    v.ay = (dy / 4.f) * along;
    v.norm = MP_SAMPLE_SCALE * along;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    return runBlur<DirBlurOp>(w, h, source, dest, srcBytes, outBytes, params, v, R::Layer, R::Geometry,
                   MP_TaskPre1_calcPixelDirBlur, MP_Task_calcPixelDirBlur, MP_Task_calcPixelDirBlur);
}

int32_t MP_calcPixelWarp(int32_t w, int32_t h, float* source, float* dest, uint32_t srcBytes, uint32_t outBytes,
                         MP_Params* params)
{
    namespace R = WarpRows;
    WarpValues v;
    const float L0 = 1.f + 500.f * MP_value(params, R::Length);
    v.lenI = MP_truncClamped(L0, 1, 1 << 16);
    v.glow = MP_value(params, R::Glow);
    v.cx = centreOf(MP_row(params, R::Centre)[0], w);
    v.cy = centreOf(MP_row(params, R::Centre)[1], h);
    const float diag = std::sqrt(float(w) * float(w) + float(h) * float(h));
    v.invDiag = 1.f / diag;
    v.invDiagPow = std::pow(1.f / diag, 0.6f);
    return runBlur<WarpOp>(w, h, source, dest, srcBytes, outBytes, params, v, R::Layer, R::Geometry,
                   MP_TaskPre1_calcPixelWarp, MP_Task_calcPixelWarp, MP_Task_calcPixelWarpReduced);
}
