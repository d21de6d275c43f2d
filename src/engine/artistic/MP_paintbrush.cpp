// Brush strokes: the host paints its layers onto a canvas and embosses the result;
// one brush stroke layer is one pass of the stroke task. Every task walks the whole stroke grid, takes the
// strokes that reach its rows, averages the source under each stroke's mask over
// all the stroke's rows (so a stroke cut by a band border gets one colour in both
// tasks) and paints only its own rows.
#include "engine/artistic/MP_paintbrush.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artisticvalues.h"
#include "engine/artistic/MP_overlayblend.h"
#include "engine/artistic/MP_relief.h"

namespace {

// Texels whose mask byte is at most this are not part of a stroke.
constexpr int32_t kMaskThreshold = 3;

// The stroke square of one grid point, clipped to the image; the mask keeps the
// texel mapping of the uncut square (origin tx, ty).
struct Stroke {
    int32_t tx, ty;         // uncut top-left corner
    int32_t x0, x1, y0, y1; // clipped columns [x0, x1), rows [y0, y1)
};

class BrushMask {
public:
    explicit BrushMask(const PaintbrushValues& v)
        : m_tex(v.texture), m_tw(v.texsizex), m_th(v.texsizey), m_sx(float(v.texsizex) * (1.f / float(2 * v.dabsize))),
          m_sy((1.f / float(2 * v.dabsize)) * float(v.texsizey))
    {
    }
    // High byte of the green sample of the texel under offset (dx, dy) of the square.
    int32_t at(int32_t dx, int32_t dy) const
    {
        const int32_t c = std::min(int32_t(float(dx) * m_sx), m_tw - 1);
        const int32_t r = std::min(int32_t(float(dy) * m_sy), m_th - 1);
        return m_tex[(size_t(r) * size_t(m_tw) + size_t(c)) * 3 + 1] >> 8;
    }

private:
    const uint16_t* m_tex;
    int32_t m_tw, m_th;
    float m_sx, m_sy;
};

// (M_c) of the stroke: the mean of source / 8 under the mask, times 8 x a.
void strokeColour(const PaintbrushValues& v, const BrushMask& mask, const Stroke& s, int64_t a, int64_t colour[3])
{
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    int64_t sum[3] = {0, 0, 0};
    int64_t k = 0;
    for (int32_t r = s.y0; r < s.y1; ++r)
        for (int32_t x = s.x0; x < s.x1; ++x) {
            if (mask.at(x - s.tx, r - s.ty) <= kMaskThreshold)
                continue;
            const uint16_t* px = src + (size_t(r) * size_t(v.sizex) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                sum[c] += px[c] / 8;
            ++k;
        }
    for (int c = 0; c < 3; ++c)
        colour[c] = k > 0 ? (sum[c] / k) * 8 * a : 0;
}

void paintStroke(const PaintbrushValues& v, const BrushMask& mask, const Stroke& s, int64_t a, int32_t from,
                 int32_t to)
{
    int64_t colour[3];
    strokeColour(v, mask, s, a, colour);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t r = std::max(s.y0, from); r < std::min(s.y1, to); ++r)
        for (int32_t x = s.x0; x < s.x1; ++x) {
            const int64_t J = mask.at(x - s.tx, r - s.ty);
            if (J <= kMaskThreshold)
                continue;
            uint16_t* px = dst + (size_t(r) * size_t(v.sizex) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t D = px[c];
                const int64_t mixed = (colour[c] + (16384 - a) * D) >> 14;
                px[c] = uint16_t(std::clamp<int64_t>((J * mixed + D * (256 - J)) >> 8, 0, 65535));
            }
        }
}

} // namespace

void MP_Task_calcPixelPaintbrush(TaskFuncParams t)
{
    const PaintbrushValues& v = *static_cast<const PaintbrushValues*>(t.values);
    if (v.texture == nullptr || v.offsets == nullptr || v.texsizex <= 0 || v.texsizey <= 0)
        return;
    const int32_t d = std::max(1, v.dabsize);
    PaintbrushValues vd = v;
    vd.dabsize = d;
    const BrushMask mask(vd);
    const int64_t a = int64_t(16384.f * std::clamp(v.strength, 0.f, 1.f));
    const int32_t W = v.sizex, H = v.sizey;
    // Grid rows whose strokes cannot reach the task's rows whatever their jitter
    // are passed over without hashing their points (the skip test below would
    // drop every one of their strokes).
    const auto [jmin, jmax] = std::minmax_element(v.offsets, v.offsets + MP_PAINTBRUSH_OFFSETS);
    for (int32_t gy = -d; gy < H + d; gy += 2 * d) {
        if (int64_t(gy) + *jmax + d < t.yfrom || int64_t(gy) + *jmin - d > t.yto)
            continue;
        for (int32_t gx = -d; gx < W + d; gx += 2 * d) {
            // The grid point's hash, in single precision from left to right.
            const int32_t n = int32_t(float(gx) * 0.1415926f * 17.f + float(gy) * 0.71281826f * 31.f);
            const int32_t jy = v.offsets[~n & 0xFFFF];
            const int32_t jx = v.offsets[n & 0xFFFF];
            Stroke s;
            s.ty = gy + jy - d;
            s.tx = gx + jx - d;
            s.y0 = std::max(0, s.ty);
            s.y1 = std::min(H, gy + jy + d);
            s.x0 = std::max(0, s.tx);
            s.x1 = std::min(W, gx + jx + d);
            if (s.y1 < t.yfrom || s.y0 > t.yto || s.x0 >= s.x1 || s.y0 >= s.y1)
                continue;
            paintStroke(vd, mask, s, a, t.yfrom, t.yto);
        }
    }
}

int32_t MP_paintbrushLayers(float schichten) { return int32_t(MP_clampUnit(schichten) * 95.f + 5.f); }

int32_t MP_paintbrushDabSize(int32_t k, int32_t layers, float S)
{
    const int32_t B = int32_t((float(k - 1) / float(layers) * -0.8f + 1.f) * S);
    return B < 1 ? 1 : B;
}

int32_t MP_calcPixelPaintbrush(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = PaintbrushRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(440, 31, MP_value(params, R::Type)), 6, 1, 1, tex))
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    MP_HostBuffer canvas(bytes);
    MP_HostBuffer offsets(sizeof(int32_t) * MP_PAINTBRUSH_OFFSETS);
    // The relief runs on the record as it was before its geometry row is prepared.
    MP_HostBuffer relief(sizeof(MP_Params));
    if (!canvas.ok() || !offsets.ok() || !relief.ok())
        return MP_OUTOFMEMORY;
    std::memcpy(relief.as(), params, sizeof(MP_Params));
    if (MP_calcPrepareGeometry(sizex, sizey, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    std::memcpy(canvas.as(), source, bytes);

    MP_seedRandomVariant(MP_value(params, R::Random));
    const float ps = params->previewscalingfactor;
    const int32_t layers = MP_paintbrushLayers(MP_value(params, R::Layers));
    const float S = float(tex.width) * (MP_clampUnit(MP_value(params, R::Size)) * ps) * 3.f;
    PaintbrushValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = canvas.as();
    v.texture = tex.rgb48();
    v.texsizex = tex.width;
    v.texsizey = tex.height;
    v.strength = MP_clampUnit(MP_value(params, R::Opacity));
    v.offsets = offsets.as<int32_t>();
    int32_t* jitter = offsets.as<int32_t>();
    bool cancelled = false;
    for (int32_t k = 1; k <= layers && !cancelled; ++k) {
        const int32_t B = MP_paintbrushDabSize(k, layers, S);
        for (int32_t i = 0; i < MP_PAINTBRUSH_OFFSETS; ++i)
            jitter[i] = MP_rand() % (2 * B) - B;
        v.dabsize = B;
        cancelled = MP_runRowPass(MP_Task_calcPixelPaintbrush, MP_taskTemplate(params, &v), sizey);
        if ((k - 1) % 4 == 0)
            MP_reportProgress(float(k) / float(layers) * 0.9f);
    }

    TaskParamsV blend;
    MP_setHostValues(blend, sizex, sizey, source, dest, MP_readLayerCombo(params, R::Layer), R::Geometry);
    blend.effect_buffer = canvas.as();
    cancelled |= MP_finishTwoPass(MP_TaskLayer_calcPixelPaintbrush, MP_taskTemplate(params, &blend), blend,
                                  MP_needsFullWorker(blend.layertype, blend.layeropa, params), bytes,
                                  MP_BandPolicy{64, {0}});
    const float strength = MP_value(params, R::Relief);
    if (strength > 0.01f && !cancelled) {
        // "Wachsbild" in place on the result, lit from this operator's position,
        // its layer opacity the relief strength and its geometry this operator's.
        MP_Params& q = *relief.as<MP_Params>();
        const float* position = MP_row(q, R::Position);
        const float lightx = position[0], lighty = position[1];
        std::memcpy(MP_row(q, WaxPaintRows::Geometry), MP_row(q, R::Geometry), MP_ROW_BYTES);
        MP_value(q, WaxPaintRows::Radius) = 0.1f;
        MP_value(q, WaxPaintRows::Sharpness) = 0.5f;
        MP_row(q, WaxPaintRows::Position)[0] = lightx;
        MP_row(q, WaxPaintRows::Position)[1] = lighty;
        MP_row(q, WaxPaintRows::Layer)[0] = 0.f;
        MP_row(q, WaxPaintRows::Layer)[1] = strength * 100.f;
        const MP_InnerRun run{&MP_calcPixelWaxPaint, -1, -1, MP_reliefRadius(0.1f, &q)};
        MP_runInnerHostOn(run, q, sizex, sizey, dest, dest, 6, 6);
    }
    return MP_SUCCESS;
}
