// Local-stretch sharpen ("Schärfen") and SubSharpen.
//
// Both look at the luminance map of a pixel's 3 x 3 neighbourhood and stretch the
// pixel's colour away from the neighbourhood's darkest and brightest luminance,
// more where the neighbourhood has more contrast. "Schärfen" scales the stretch
// by its strength and by the "Maskierung" curve at the pixel's luminance, then
// applies the layer blend and the selective-area mask. SubSharpen, run by the
// pipeline between its tone-mapping passes, mixes the pixel's luminance with the
// extremes by a weight q and knows only the selective-area mask.
#include "engine/sharpen/MP_sharpen.h"

#include <algorithm>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/sharpen/MP_sharpen_common.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

struct SharpenValues : MP_SharpenValues {
    float s = 0.f; // strength
    float q = 0.f; // SubSharpen: weight of the extremes
};

const SharpenValues& sv(const TaskFuncParams& t) { return *static_cast<const SharpenValues*>(t.values); }

// Factor of "Schärfen" for a pixel of luminance A whose neighbourhood spans P..O.
// zero: the neighbourhood is not flat but A is 0, so no finite factor exists.
struct Stretch {
    float f = 1.f;
    bool zero = false;
};
inline Stretch sharpenFactor(int A, int P, int O, float s)
{
    Stretch r;
    if (O == P)
        return r;
    if (A == 0) {
        r.zero = true;
        return r;
    }
    const float q = std::min(1.f, float(O - P) * (20.f / 65535.f));
    const float v = float(A - P / 2) / (float(O / 2 + 32768 - P / 2) * float(A) / 65535.f);
    r.f = (1.f - s) + s * (q * v + (1.f - q));
    return r;
}

// The sharpened and masked colour of pixel (x, y) of row y, and whether it is the zero case.
inline Stretch sharpenPixel(const SharpenValues& v, int x, int y, float3 c, float3& e)
{
    const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
    int P, O, sum;
    rw::neighbourhood9(v.lum, v.sizex, v.sizey, x, y, v.pano, P, O, sum);
    const int A = v.lum[i];
    const Stretch st = sharpenFactor(A, P, O, v.s);
    const float m = v.curve[A], k = 1.f - m;
    e = float3{c.x * k + c.x * st.f * m, c.y * k + c.y * st.f * m, c.z * k + c.z * st.f * m};
    return st;
}

template <bool Full> void sharpenRows(TaskFuncParams t)
{
    const SharpenValues& v = sv(t);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t at = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const float3 c = MP_pixelToFloat(src + at);
            float3 e;
            const Stretch st = sharpenPixel(v, x, y, c, e);
            if constexpr (Full) {
                // A pixel outside the selective area keeps its colour even in the zero case.
                const bool masked =
                    t.params->geometry_needed != 0 &&
                    !(MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, t.params) > 0.f);
                if (st.zero && !masked) {
                    dst[at] = dst[at + 1] = dst[at + 2] = 0;
                    continue;
                }
                MP_fullWorkerPixel(ctx, x, y, src + at, dst + at, [&](float3) { return e; });
            } else if (st.zero) {
                dst[at] = dst[at + 1] = dst[at + 2] = 0;
            } else {
                MP_floatToPixel(float3{MP_clampUnit(e.x), MP_clampUnit(e.y), MP_clampUnit(e.z)}, dst + at);
            }
        }
}

// SubSharpen: own luminance mixed with the neighbourhood's extremes by q, on the
// normalised scale halved; the factor scales the 16-bit samples, cut at 65535.
template <bool Full> void subSharpenRows(TaskFuncParams t)
{
    const SharpenValues& v = sv(t);
    const MP_Params* p = t.params;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const rw::FixedLum lum(p->lumr, p->lumg, p->lumb);
    const int Q = int(v.q * 16384.f);
    const float k = 1.f / (2.f * 16384.f * 65535.f);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t at = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const uint16_t* px = src + at;
            float g = 1.f;
            if (Full && p->geometry_needed != 0) {
                g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, p);
                if (!(g > 0.f)) {
                    std::copy(px, px + 3, dst + at);
                    continue;
                }
            }
            const int a = lum(px);
            int lo, hi, sum;
            rw::neighbourhood9(v.lum, v.sizex, v.sizey, x, y, v.pano, lo, hi, sum);
            const float L = float((16384 - Q) * a + Q * lo) * k;
            const float H = float((16384 - Q) * a + Q * hi) * k + 0.5f;
            const float an = float(a) / 65535.f;
            const float f = (1.f - v.s) + v.s * (an - L) / ((H - L) * (an + 0.001f));
            float3 r{std::clamp(float(px[0]) * f, 0.f, 65535.f), std::clamp(float(px[1]) * f, 0.f, 65535.f),
                     std::clamp(float(px[2]) * f, 0.f, 65535.f)};
            if (Full && g < 1.f)
                r = MP_calcGeometryMethodBlend(float3{float(px[0]), float(px[1]), float(px[2])}, r, g);
            dst[at] = uint16_t(int(r.x));
            dst[at + 1] = uint16_t(int(r.y));
            dst[at + 2] = uint16_t(int(r.z));
        }
}

// Luminance map in the scratch buffer; false when it cannot be had.
uint16_t* scratchLum(int W, int H) { return static_cast<uint16_t*>(MP_UpdateBuffer(size_t(W) * size_t(H) * 2)); }

} // namespace

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams t) { MP_TaskSharpenMaskCurve(t); }
void MP_TaskPre2_calcPixelSharpen(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
void MP_Task_calcPixelSharpen(TaskFuncParams t) { sharpenRows<true>(t); }
void MP_Task_calcPixelSharpenReduced(TaskFuncParams t) { sharpenRows<false>(t); }
void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
void MP_Task_calcPixelSubSharpen(TaskFuncParams t) { subSharpenRows<true>(t); }
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams t) { subSharpenRows<false>(t); }

int32_t MP_calcPixelSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    uint16_t* lum = scratchLum(W, H);
    if (!lum)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, SharpenRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    SharpenValues v;
    MP_initSharpenValues(v, W, H, params, lum, SharpenRows::Layer, SharpenRows::Geometry);
    v.source = source;
    v.dest = dest;
    v.splineRow = SharpenRows::Mask;
    v.s = MP_value(params, SharpenRows::Strength);
    MP_runRowPass(MP_TaskPre2_calcPixelSharpen, params, &v, H);
    MP_runTablePass(MP_TaskPre1_calcPixelSharpen, params, &v);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_runRowBands(full ? MP_Task_calcPixelSharpen : MP_Task_calcPixelSharpenReduced, params, &v, H, 8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelSubSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(W, H, SubSharpenRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    uint16_t* lum = scratchLum(W, H);
    if (!lum)
        return MP_OUTOFMEMORY;
    SharpenValues v;
    MP_initSharpenValues(v, W, H, params, lum, -1, SubSharpenRows::Geometry);
    v.source = source;
    v.dest = dest;
    v.s = MP_value(params, SubSharpenRows::Strength);
    v.q = MP_value(params, SubSharpenRows::Weight);
    MP_runRowPass(MP_TaskPre2_calcPixelSubSharpen, params, &v, H);
    MP_runRowBands(params->geometry_needed != 0 ? MP_Task_calcPixelSubSharpen : MP_Task_calcPixelSubSharpenReduced,
                   params, &v, H, 8);
    return MP_SUCCESS;
}
