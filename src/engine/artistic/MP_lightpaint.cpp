// "Lichtzeichnung": run values, the band tasks and the host.
#include "engine/artistic/MP_lightpaint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_artisticvalues.h"

namespace {

// The comparisons are ordered so that NaN fails the first one and gives 0; in-range values are
// truncated, not rounded.
inline uint16_t toSample(float v) { return v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0; }

// The blend's bands are those of the band loop, each worked by all tasks at once,
// task k taking the columns k, k + T, ... (every pixel is its own).
bool runInterleavedRowBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey)
{
    const int32_t T = MP_taskCount();
    const int32_t bands = MP_bandCount(sizey, T);
    bool cancelled = false;
    TaskFuncParams t = tpl;
    int32_t start = 0;
    for (int32_t l = 0; l < bands; ++l) {
        const int32_t end = MP_bandTaskEnd(l, bands, T, T, sizey);
        if (end <= start)
            continue;
        t.yfrom = start;
        t.yto = end;
        // The loop goes on after a cancel and only collects the flag, so the caller learns of a
        // cancel in any band.
        cancelled |= MP_runIndexedPass(task, t);
        start = end;
    }
    return cancelled;
}

} // namespace

void MP_lightPaintRunValues(LightPaintValues& v, const MP_Params& p)
{
    using namespace LightPaintRows;
    const float s = p.previewscalingfactor;
    v.contrast = 0.95f * MP_clampUnit(MP_value(p, Contrast)); // below 1: it divides
    // Saturation 0 gives 1, 0.5 gives 0 and 1 gives -1.
    v.desaturation = (1.f - MP_value(p, Saturation)) * 2.f - 1.f;
    // The gain shrinks as the preview factor grows: Intensity 0.5 gives 3 x 0.7 = 2.1 at a factor
    // of 1, but 3 x 0.85 = 2.55 at 0.5.
    v.intensity = MP_value(p, Intensity) * 6.f * (1.f - 0.3f * s);
    v.blend = MP_value(p, Blend);
    MP_setLayerAndGeometry(v, p, Layer, Geometry);
}

int32_t MP_lightPaintSteps(const MP_Params& p)
{
    // Smoothing 0.5 gives 5.5 and so 5 steps; NaN fails the comparison below and gives 1.
    const float n = 1.f + 9.f * MP_value(p, LightPaintRows::Smoothing);
    return n > 1.f ? (n < 10.f ? int32_t(n) : 10) : 1; // a hostile record stays within 1 .. 10
}

float MP_lightPaintWeight(int32_t step, const MP_Params& p)
{
    // At a preview factor of 1 the weights run from 0.30 for step 0 to 0.21 for step 9, so ten
    // steps add up to 2.55.
    return (0.3f - 0.01f * float(step)) * powf(p.previewscalingfactor, 0.85f);
}

// Scales each source pixel by its edge strength. It reads the rows above and below its band, so
// dest must be a buffer other than source.
void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams t)
{
    const LightPaintValues& v = *static_cast<const LightPaintValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const int32_t W = v.sizex, H = v.sizey;
    const float c = v.contrast;
    auto m = [&](int32_t x, int32_t y) {
        const uint16_t* s = src + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return float(int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2])) * MP_SAMPLE_SCALE / 3.f;
    };
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Neighbours outside the picture are replaced by the border pixel itself, so the outermost
        // rows and columns need no special case.
        const int32_t u = std::max(y - 1, 0), d = std::min(y + 1, H - 1);
        for (int32_t x = 0; x < W; ++x) {
            const int32_t l = std::max(x - 1, 0), r = std::min(x + 1, W - 1);
            const float ul = m(l, u), ur = m(r, u), dl = m(l, d), dr = m(r, d);
            // Weights 1, 3, 1 on each side: brightness that differs by 0.1 between the left and
            // right columns gives gx = 0.5 in size.
            const float gx = ul - ur + 3.f * m(l, y) - 3.f * m(r, y) + dl - dr;
            const float gy = 3.f * m(x, u) + ul + ur - dl - 3.f * m(x, d) - dr;
            // Gradients up to c become 0 and those from 1 upwards become 1. With c = 0.475 a
            // gradient of 0.5 gives 0.025 / 0.525, about 0.05. As a never exceeds 1, the product
            // below fits 16 bits without a clamp.
            const float a = MP_clampUnit((std::sqrt(gx * gx + gy * gy) - c) / (1.f - c));
            const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch)
                dst[i + ch] = uint16_t(int32_t(float(src[i + ch]) * a));
        }
    }
}

// Adds to what dest already holds, so the host must clear it before the first step, and each row
// may be worked only once per step. Sums beyond 65535 stay at white.
void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams t)
{
    const LightPaintValues& v = *static_cast<const LightPaintValues*>(t.values);
    const uint16_t* edge = static_cast<const uint16_t*>(v.source);
    uint16_t* glow = static_cast<uint16_t*>(v.dest);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3, e = size_t(t.yto) * size_t(v.sizex) * 3; i < e; ++i)
        glow[i] = toSample(float(glow[i]) + float(edge[i]) * v.weight);
}

void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams t)
{
    const LightPaintValues& v = *static_cast<const LightPaintValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    const uint16_t* glow = static_cast<const uint16_t*>(v.effect_buffer);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    // A step of 0 would never end the column loop, hence the minimum of 1.
    const int32_t step = std::max(1, t.extra1);
    const float q = v.desaturation, e = v.intensity, g = v.blend;
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = std::max(0, t.extra0); x < v.sizex; x += step) {
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            // The glow pixel has to be read before anything is written, because the host passes
            // the same buffer as effect_buffer and dest.
            const float3 A = MP_pixelToFloat(glow + i);
            float o = 1.f, rest = 0.f;
            if (t.params->geometry_needed != 0) {
                o = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, ctx.geometryrow, t.params);
                // Outside the geometry (or at a NaN opacity) the source pixel must be written
                // explicitly; skipping it would leave the raw glow in the shared buffer.
                if (!(o > 0.f)) {
                    MP_floatToPixel(MP_pixelToFloat(src + i), dst + i);
                    continue;
                }
                rest = 1.f - o;
            }
            const float3 C = MP_pixelToFloat(src + i);
            // The grey part of the glow. With q = -1 a glow of (0.6, 0.3, 0.3), mean 0.4, turns
            // into about (0.8, 0.2, 0.2): each channel doubled less the mean.
            const float M = (A.x + A.y + A.z) * 0.3333f * q;
            auto mix = [&](float c, float a) {
                return std::min(1.f, c * rest + (c * g + (a * (1.f - q) + M) * e) * o);
            };
            const float3 E{mix(C.x, A.x), mix(C.y, A.y), mix(C.z, A.z)};
            float3 res = MP_calcLayerMethodOpacity(v.layertype, C, E, v.layeropa);
            if (o < 1.f)
                res = MP_calcGeometryMethodBlend(C, res, o);
            MP_floatToPixel(res, dst + i);
        }
}

int32_t MP_calcPixelLightPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = LightPaintRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    MP_HostBuffer edgeBuffer(bytes), glowBuffer(bytes);
    // The geometry is prepared only once both buffers exist, and before the blend pass, which
    // evaluates it for each pixel.
    if (!edgeBuffer.ok() || !glowBuffer.ok() || MP_calcPrepareGeometry(sizex, sizey, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    auto* edges = edgeBuffer.as<uint16_t>();
    auto* glow = glowBuffer.as<uint16_t>();

    LightPaintValues v;
    MP_lightPaintRunValues(v, *params);
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = edges;
    // The template points at v, so the changes made to v below reach the later passes without a
    // new template. A pass must therefore be finished before v is changed.
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runRowBands(MP_TaskSobel_calcPixelLightPaint, tpl, sizey, 0);
    MP_reportProgress(0.25f);

    std::memset(glow, 0, bytes);
    const int32_t steps = MP_lightPaintSteps(*params);
    const int32_t blur = int32_t(30.f * params->previewscalingfactor);
    v.source = edges;
    v.dest = glow;
    // The edge image is blurred in place, so step i adds edges blurred i times: three steps at a
    // preview factor of 1 give 0.30 of the sharp edges, 0.29 of the once blurred and 0.28 of the
    // twice blurred ones.
    for (int32_t i = 0; i < steps; ++i) {
        v.weight = MP_lightPaintWeight(i, *params);
        cancelled |= MP_runRowBands(MP_TaskAdd_calcPixelLightPaint, tpl, sizey, 0);
        // Nothing reads the edge image after the last addition, so that blur is left out; with a
        // single step there is none at all.
        if (i < steps - 1) // a failed blur leaves this step's edges as they were
            MP_MT_BlurUnsignedShort3BufferKernelSize(blur, 2, sizex, sizey, edges, edges, 0, 6);
        MP_reportProgress(0.5f * float(i + 1) / float(steps) + 0.25f);
    }

    // The blend needs the untouched source again. Its result goes into the glow buffer and is
    // copied to dest only at the end, which is what lets source and dest be the same buffer.
    v.source = source;
    v.effect_buffer = glow;
    v.dest = glow;
    cancelled |= runInterleavedRowBands(MP_TaskBlend_calcPixelLightPaint, tpl, sizey);
    MP_reportProgress(1.f);
    // A cancelled run leaves the glow incomplete: dest keeps what it held.
    if (!cancelled)
        std::memcpy(dest, glow, bytes);
    return MP_SUCCESS;
}
