// The tone-mapping scheme's curve functions, shared pre-passes and driver (see
// MP_tmscheme.h).
//
// The driver follows the family's order: geometry, buffers, colour map (adaptive
// luminance mode only), luminance picture, spatial weights, table pre-pass, the
// tone compression and edge protection caches, then the bands. Everything that
// can fail is had before the destination is written, and the panorama column
// table is made once per run instead of in every task.
#include "engine/tonemap/MP_tmscheme.h"

#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_weightmap.h"

using tmo::clamp01;
using tmo::lumOf;
using tmo::mix;

// ---- Curve functions -----------------------------------------------------------------

namespace {
// Weight of the power curve: 0 below 1 - v, rising to 1 at L0 = 1.
float toneWeight(float L0, float t)
{
    // The 0.01 keeps the divisor above zero at t = 0, when only luminances over 0.99 get any
    // weight. At t = 0.5, v is 0.505 and the curve starts at 0.495, so L0 = 0.8 gives about 0.6.
    const float v = 0.99f * t + 0.01f;
    return (L0 - (1.f - v)) / v;
}
// One minus the sixth power of the distance from mid-grey: 1 at L0 = 0.5, 0.984 at 0.25 and 0 at
// both ends, so highlights fade back to the source just as shadows do.
float darkFactor(float L0)
{
    const float h = (0.5f - L0) * 2.f;
    return 1.f - h * h * h * (h * h * h);
}
// At m = 1 the detail is divided by the colour's length, which lifts dark colours more for the
// same delta; at m = 0 it acts as a plain gain. d fades the whole factor in from 1.
float detailFactor(float3 c, float delta, float d, float m)
{
    const float len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    return (1.f - d) + d * (m * (1.f + tmo::kMikroMul * delta / len) + (1.f - m) * (1.f + tmo::kMakroMul * delta));
}
} // namespace

float3 MP_calcTMtonecompression(float3 c, float L0, float t)
{
    const float g = toneWeight(L0, t);
    // Without this exit, luminances below the threshold would get a negative weight and be pushed
    // away from the curve. The negated test also returns the colour when g is not a number.
    if (!(g > 0.f))
        return c;
    // The exponent runs from 1.001 at t = 0 to 2 at t = 1, so channels between 0 and 1 are
    // darkened.
    const float e = t * 0.999f + 1.f + 0.001f;
    const float r = 1.f - g;
    return float3{r * c.x + g * powf(c.x, e), r * c.y + g * powf(c.y, e), r * c.z + g * powf(c.z, e)};
}

// Same blend as the powf version, but the curve comes from MP_litemp_table, which runDriver fills
// from the compression row. The table must have been built for the same t, because only the weight
// is computed here.
float3 MP_calcTMtonecompressionfromtable(float3 c, float L0, float t)
{
    const float g = toneWeight(L0, t);
    if (!(g > 0.f))
        return c;
    const float r = 1.f - g;
    return float3{r * c.x + g * MP_litemp_table[tmo::index16(c.x)], r * c.y + g * MP_litemp_table[tmo::index16(c.y)],
                  r * c.z + g * MP_litemp_table[tmo::index16(c.z)]};
}

void MP_calcTMtonecompressionfromtable_Pointer(const float3* c, float3* out, float L0, float t)
{
    *out = MP_calcTMtonecompressionfromtable(*c, L0, t);
}

float3 MP_calcTMdampbrightness(float3 c0, float3 ce, float lr, float lg, float lb, float l)
{
    return mix(c0, ce, 1.f - l * clamp01(lumOf(ce, lr, lg, lb)));
}

float3 MP_calcTMdarkcompression(float3 c0, float3 ce, float L0) { return mix(c0, ce, darkFactor(L0)); }

float3 MP_calcTMdampdark(float3 c0, float3 ce, float lr, float lg, float lb, float l, float L0)
{
    return mix(c0, ce, (1.f - l * clamp01(lumOf(ce, lr, lg, lb))) * darkFactor(L0));
}

void MP_calcTMdampdark_Pointer(const float3* c0, float3* ce, const float* weights, float l, float L0)
{
    *ce = MP_calcTMdampdark(*c0, *ce, weights[0], weights[1], weights[2], l, L0);
}

float3 MP_calcTMdetail(float3 c, float delta, float d, float m) { return tmo::scale(c, detailFactor(c, delta, d, m)); }

// Damping, detail gain and dark fade folded into one weight per colour. H is the source's share
// from the fade and the damped mix takes the rest, scaled by the detail factor. At L0 = 0, H is 1,
// so a = 1 and b = 0 and the source comes back unchanged; at 0.5, H is 0. The detail factor uses
// the length of ce, not of the damped mix.
float3 MP_calcTMdampdetdark(float3 c0, float3 ce, float lr, float lg, float lb, float l, float delta, float d,
                            float m, float L0)
{
    const float w1 = 1.f - l * clamp01(lumOf(ce, lr, lg, lb));
    const float h = (0.5f - L0) * 2.f;
    const float H = h * h * h * (h * h * h);
    const float F = detailFactor(ce, delta, d, m) * (1.f - H);
    const float a = (1.f - w1) * F + H, b = w1 * F;
    return float3{c0.x * a + ce.x * b, c0.y * a + ce.y * b, c0.z * a + ce.z * b};
}

float3 MP_calcTMedgeprotect(float3 c0, float3 ce, float D, float t, float e, float mu)
{
    return mix(c0, ce, clamp01(1.f - powf(D * t, e) * mu));
}

float3 MP_calcTMedgeprotect_table(float3 c0, float3 ce, float D, float t)
{
    const float x = D * t * 65535.f;
    // D * t can pass 1, so the index is held at the last entry. A negative or undefined product
    // lands on entry 0.
    const int i = x >= 65535.f ? 65535 : (x > 0.f ? int(x) : 0);
    return mix(c0, ce, MP_eptemp_table[i]);
}

// ---- Shared pre-passes ---------------------------------------------------------------------

namespace {

struct LumValues : MP_HostValues {
    const uint16_t* src = nullptr;
    uint16_t* lum = nullptr;
    const uint16_t* colmap = nullptr;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

} // namespace

void MP_Task_calcPixelTMlumtab(TaskFuncParams t)
{
    const LumValues& v = *static_cast<const LumValues*>(t.values);
    const int32_t W = v.sizex;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(W);
        const uint16_t* px = v.src + row * 3;
        uint16_t* lum = v.lum + row;
        if (MP_UI_GetAdaptiveLumPerPixelMode() < 1 || v.colmap == nullptr) {
            // Weights in 14-bit fixed point, each truncated, so white can fall slightly short:
            // 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, which turns 65535 into 65527.
            // Weights summing to 1 keep the total within int32_t.
            const int32_t wr = int32_t(v.lumr * 16384.f), wg = int32_t(v.lumg * 16384.f),
                          wb = int32_t(v.lumb * 16384.f);
            for (int32_t x = 0; x < W; ++x, px += 3)
                lum[x] = uint16_t((wr * int32_t(px[0]) + wg * int32_t(px[1]) + wb * int32_t(px[2])) >> 14);
        } else {
            // Per-pixel weights in 15-bit fixed point. The products are unsigned because two
            // 16-bit factors can exceed int32_t.
            const uint16_t* m = v.colmap + row * 3;
            for (int32_t x = 0; x < W; ++x, px += 3, m += 3)
                lum[x] = uint16_t((uint32_t(m[0]) * px[0] + uint32_t(m[1]) * px[1] + uint32_t(m[2]) * px[2]) >> 15);
        }
    }
}

void MP_calcPixelTMlumpic(int32_t width, int32_t height, const uint16_t* source, uint16_t* lum,
                          const uint16_t* colmap, MP_Params* params)
{
    LumValues v;
    v.sizex = width;
    v.sizey = height;
    v.src = source;
    v.lum = lum;
    v.colmap = colmap;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    MP_runRowPass(&MP_Task_calcPixelTMlumtab, params, &v, height);
}

void MP_calcPixelTMkernelexptable(int32_t r, float k, const MP_Params* params) { MP_fillLocalexp(r, k, params); }

namespace tmo {

// Writes entries first to end - 1 only, so the pre-pass can be split into ranges. With roots false
// MP_temp2_table keeps its old contents, so such an operator must not read it. The iterative blend
// builds its spline in that same table, so the roots hold only for the current run.
void schemeTables(const Values& v, int first, int end, bool roots)
{
    for (int i = first; i < end; ++i) {
        const float d = float(i) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = 1.f / (d + kEpsilon);
        if (roots)
            MP_temp2_table[i] = std::sqrt(d);
    }
    MP_splineTableFromRow(first, end, MP_temp3_table, v.params, v.rows.mask);
}

Ring ringAt(const Values& v, int x, int y)
{
    // Rows repeat at the top and bottom edge even in a panorama; only columns wrap. Entry 4 of the
    // ring is the pixel itself, which the weights of a 3 x 3 task rely on.
    const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, v.H - 1)};
    int xs[3] = {x - 1, x, x + 1};
    for (int& c : xs) {
        if (c < 0 || c >= v.W)
            c = v.pano ? v.wrapCol(c) : std::clamp(c, 0, v.W - 1);
    }
    Ring r;
    for (int j = 0; j < 3; ++j) {
        const size_t row = size_t(ys[j]) * size_t(v.W);
        for (int i = 0; i < 3; ++i) {
            r.L[j * 3 + i] = v.lum[row + size_t(xs[i])];
            r.px[j * 3 + i] = v.src + (row + size_t(xs[i])) * 3;
        }
    }
    return r;
}

rw::RunSize runSizeOf(const MP_Params& p, int32_t radiusRow, Scale scale)
{
    const int r0 = rw::truncRadius(500.f * MP_value(p, radiusRow) * p.previewscalingfactor * p.unit_kernel_multiplier);
    rw::RunSize rs = rw::runSize(r0, rw::Step::Loop, p);
    // The flat norm is one over the number of window cells: K = 5 gives 0.04.
    rs.t = scale == Scale::Gaussian ? MP_weightNorm(rs.K) : 1.f / float(rs.K * rs.K);
    return rs;
}

Variant variantFor(const MP_Params& p, const Rows& rows, int K)
{
    // Tested before the size, so a layer that needs the full worker gets it even when K is 1.
    if (MP_needsFullWorker(&p, rows.layer))
        return Variant::Full;
    return K == 1 ? Variant::Size1 : Variant::Reduced;
}

int32_t runDriver(const Plan& plan, int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                  uint32_t dstPixelSize, MP_Params* params, const StepBuffers* step)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    const Rows& rows = plan.rows;
    const rw::RunSize rs = runSizeOf(*params, rows.radius, plan.scale);
    if (MP_calcPrepareGeometry(W, H, rows.geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // A step never allocates its own pictures; a null one is reported like a failed allocation in
    // the caller.
    if (step != nullptr && (step->lum == nullptr || step->colmap == nullptr))
        return MP_OUTOFMEMORY;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(W) * size_t(H);
    const uint16_t* src = reinterpret_cast<const uint16_t*>(source);
    uint16_t* dst = reinterpret_cast<uint16_t*>(dest);

    // Buffers, all had before anything is written.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    uint16_t* lum = step ? step->lum : nullptr;
    uint16_t* colmap = step ? step->colmap : nullptr;
    uint16_t* out = dst;
    std::unique_ptr<MP_HostBuffer> ownLum, ownMap;
    if (!step) {
        // A run asks MP_UpdateBuffer for the luminance picture or for the output, not for both.
        // With ScratchOutput the luminance therefore lives in its own buffer.
        if (plan.buffers == Buffers::ScratchLum) {
            lum = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 2));
        } else {
            ownLum = std::make_unique<MP_HostBuffer>(pixels * 2);
            lum = ownLum->as<uint16_t>();
            if (plan.buffers == Buffers::ScratchOutput)
                out = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 6));
        }
        if (adaptive) {
            ownMap = std::make_unique<MP_HostBuffer>(pixels * 6);
            colmap = ownMap->as<uint16_t>();
        }
        if (lum == nullptr || out == nullptr || (adaptive && colmap == nullptr))
            return MP_OUTOFMEMORY;
    }
    // The values keep a raw pointer to this table, so it has to live until the bands have
    // finished.
    std::unique_ptr<MP_WrapTable> wrap;
    if (!rw::makeWrapTable(W, wrap))
        return MP_OUTOFMEMORY;

    auto vp = std::make_unique<Values>();
    Values& v = *vp;
    rw::setRunValues(v, rs, W, H, rows.layer, rows.geometry, wrap.get(), params);
    v.rows = rows;
    v.source = source;
    v.dest = dest;
    v.scratch = lum;
    v.src = src;
    // Centre functions subtract base from a pixel's pointer to find its colour map entry, so it
    // must stay at the picture's first sample.
    v.base = src;
    v.lumSrc = src;
    v.out = out;
    v.lum = lum;
    v.strength = plan.strength;
    v.compression = MP_value(params, rows.compression);
    v.detail = MP_value(params, rows.detail);
    v.micro = MP_value(params, rows.micro);
    v.edge = params->tmedgeprotectmul >= 0.001f;
    v.adaptive = adaptive;
    // Null outside adaptive mode even when a step brings a map, because a non-null map makes the
    // centre functions read weights that were not computed.
    v.colmap = adaptive ? colmap : nullptr;

    if (adaptive) {
        // Zeroed first: a mode without a power bit leaves the map as it is.
        std::memset(colmap, 0, pixels * 6);
        MP_calcTMcalcColmap(src, colmap, W, H, int(srcPixelSize), int(dstPixelSize),
                            MP_value(params, rows.radius));
    }
    MP_calcPixelTMlumpic(W, H, src, lum, v.colmap, params);
    bool cancelled = MP_fillLocalexp(rs.K, rs.t, params);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    // The compound assignment keeps an earlier cancellation and still runs the table pass.
    cancelled |= MP_runTablePass(plan.tables, tpl);
    MP_Pre_calcPixelLItable(MP_value(params, rows.compression));
    // A step without edge protection skips this table; other runs build it regardless.
    if (!step || v.edge)
        MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        cancelled = true;
    // Leaves the destination as it was and still returns success, so callers cannot recognise a
    // cancelled run by the result.
    if (cancelled) {
        // Tables or the luminance picture may be incomplete: no band runs on them.
        if (plan.progress)
            MP_reportProgress(1.f);
        return MP_SUCCESS;
    }

    const int e = v.edge ? 1 : 0;
    const Variant var = variantFor(*params, rows, rs.K);
    const MP_TaskFunc task =
        var == Variant::Full ? plan.full[e] : (var == Variant::Size1 ? plan.size1[e] : plan.reduced[e]);
    MP_BandPolicy policy;
    policy.progress.every = plan.progress ? 1 : 0;
    // When the bands write straight to the destination, rows finished before a cancellation stay
    // there; only scratch output is held back as a whole.
    cancelled = MP_runRowBands(task, tpl, H, policy);
    // Rows of dropped tasks hold stale scratch data: the destination keeps its rows then.
    if (out != dst && !cancelled)
        std::memcpy(dst, out, pixels * 6);
    return MP_SUCCESS;
}

} // namespace tmo
