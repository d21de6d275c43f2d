#include "engine/artistic/MP_bubble.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_artscratch.h"

namespace Rows = BubbleRows;

namespace {

// A control outside its slider (or NaN) counts as the nearest end.
float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }
// A light position far outside the picture (or NaN) is held where the shading stays finite.
float place(float v) { return std::isfinite(v) ? std::clamp(v, -100.f, 100.f) : 0.5f; }

// One disc: its cell's average colour, centre and radius.
struct Disc {
    float3 A;
    int32_t cx, cy;
    float r;
};

// The shade of a disc pixel at offset (dx, dy) with coverage c: a sphere lit from
// the light vector (divided by its squared length, as the look was tuned), the
// power of 16 taken by squaring four times.
float shade(const MP_BubbleGrid& g, int32_t dx, int32_t dy, float c)
{
    const float z = std::sqrt(c);
    const float fx = float(dx) / float(g.cw), fy = float(dy) / float(g.ch);
    float q = (g.lx * fx + g.ly * fy + g.lz * z) /
              (std::sqrt(fx * fx + fy * fy + z * z) * (g.lx * g.lx + g.ly * g.ly + g.lz * g.lz));
    q *= q;
    q *= q;
    q *= q;
    q *= q;
    return q + z;
}

// The cells row by row, each disc over its drawing box; draw(x, y, disc, c, h)
// colours a pixel the disc wins and returns whether it took it (and so set its
// coverage). Returns false when a cancel request stopped the walk.
template <class Draw> bool walkCells(const MP_BubbleGrid& g, const uint16_t* source, float* coverage, Draw&& draw)
{
    const int32_t W = g.W, H = g.H;
    const int32_t stepx = std::max(1, g.cw), stepy = std::max(1, g.ch);
    for (int32_t y0 = 0; y0 < H; y0 += stepy) {
        const int32_t y1 = std::min(H, y0 + g.ch);
        for (int32_t x0 = 0; x0 < W; x0 += stepx) {
            const int32_t x1 = std::min(W, x0 + g.cw);
            int64_t sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) {
                    const uint16_t* px = source + (size_t(y) * size_t(W) + size_t(x)) * 3;
                    sum[0] += px[0], sum[1] += px[1], sum[2] += px[2];
                }
            const int32_t count = (x1 - x0) * (y1 - y0);
            Disc d{float3{0.f, 0.f, 0.f}, (x0 + x1) >> 1, (y0 + y1) >> 1, 0.f};
            if (count > 0) {
                const float k = MP_SAMPLE_SCALE / float(count);
                d.A = float3{float(sum[0]) * k, float(sum[1]) * k, float(sum[2]) * k};
            }
            d.r = (d.A.x + d.A.y + d.A.z + 0.5f) * 0.3333f * g.C;
            const float e = d.r / g.C * 0.5f;
            // The box is measured from the cell's corner: a large disc is cut straight at its edges.
            const int32_t bx0 = std::max(0, x0 - int32_t(float(g.cw) * e));
            const int32_t bx1 = std::min(W, x0 + int32_t(float(g.cw) * (e + 1.f)));
            const int32_t by0 = std::max(0, y0 - int32_t(float(g.ch) * e));
            const int32_t by1 = std::min(H, y0 + int32_t(float(g.ch) * (e + 1.f)));
            const float r2 = d.r * d.r;
            for (int32_t y = by0; y < by1; ++y) {
                const int32_t dy = y - d.cy;
                for (int32_t x = bx0; x < bx1; ++x) {
                    const int32_t dx = x - d.cx;
                    const int32_t dd = dx * dx + dy * dy;
                    if (!(float(dd) < r2))
                        continue;
                    const float c = 1.f - std::sqrt(float(dd)) / (d.r + 0.001f);
                    float& cov = coverage[size_t(y) * size_t(W) + size_t(x)];
                    // Strictly higher coverage only: on a tie the earlier disc stays.
                    if (!(c > cov))
                        continue;
                    if (draw(x, y, d, c, dx, dy))
                        cov = c;
                }
            }
        }
        if (y0 % (8 * stepy) == 0)
            MP_reportProgress(float(y0) / float(H));
        if (MP_UI_GetIsCalculatingCancelRequest() != 0)
            return false;
    }
    return true;
}

// The disc's effect colour at a pixel: the pixel and the cell average mixed by
// the structure, times the shade.
float3 discColour(const MP_BubbleGrid& g, const Disc& d, float3 S, int32_t dx, int32_t dy, float c)
{
    const float h = shade(g, dx, dy, c);
    const float t = 1.f - g.s;
    return float3{(S.x * g.s + d.A.x * t) * h, (S.y * g.s + d.A.y * t) * h, (S.z * g.s + d.A.z * t) * h};
}

uint16_t saturated(float e) { return e > 1.f ? uint16_t(65535) : uint16_t(int32_t(e * 65535.f)); }

} // namespace

MP_BubbleGrid MP_bubbleGrid(int32_t W, int32_t H, const MP_Params* params)
{
    MP_BubbleGrid g;
    g.W = W;
    g.H = H;
    g.C = unit(MP_value(params, Rows::Raster)) * float(std::min(W, H)) * 0.05f + 3.f;
    g.cw = g.ch = int32_t(g.C + 0.05f);
    g.s = unit(MP_value(params, Rows::Structure));
    g.lx = place(MP_row(params, Rows::Light)[0]) - 0.5f;
    g.ly = place(MP_row(params, Rows::Light)[1]) - 0.5f;
    g.lz = 1.f;
    return g;
}

bool MP_Task_calcPixelBubbleReduced(const MP_BubbleGrid& g, const uint16_t* source, uint16_t* output,
                                    float* coverage)
{
    return walkCells(g, source, coverage, [&](int32_t x, int32_t y, const Disc& d, float c, int32_t dx, int32_t dy) {
        const size_t i = (size_t(y) * size_t(g.W) + size_t(x)) * 3;
        const float3 E = discColour(g, d, MP_pixelToFloat(source + i), dx, dy, c);
        output[i] = saturated(E.x);
        output[i + 1] = saturated(E.y);
        output[i + 2] = saturated(E.z);
        return true;
    });
}

bool MP_Task_calcPixelBubble(const MP_BubbleGrid& g, const MP_BubbleLayer& layer, const uint16_t* source,
                             uint16_t* output, float* coverage)
{
    const MP_FullPixelContext ctx{layer.params, Rows::Geometry, layer.layertype, layer.layeropa, g.W, g.H};
    return walkCells(g, source, coverage, [&](int32_t x, int32_t y, const Disc& d, float c, int32_t dx, int32_t dy) {
        const size_t i = (size_t(y) * size_t(g.W) + size_t(x)) * 3;
        // A pixel outside the selective areas keeps the source and its coverage.
        bool taken = false;
        MP_fullWorkerPixel(ctx, x, y, source + i, output + i, [&](float3 S) {
            taken = true;
            return discColour(g, d, S, dx, dy, c);
        });
        return taken;
    });
}

int32_t MP_calcPixelBubble(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                           MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const size_t n = size_t(sizex) * size_t(sizey);
    uint16_t* output = static_cast<uint16_t*>(MP_rgb48Scratch(sizex, sizey, outbytes));
    if (output == nullptr)
        return MP_OUTOFMEMORY;
    MP_HostBuffer coverage(n * sizeof(float));
    if (!coverage.ok())
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(sizex, sizey, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // A run cancelled before it starts leaves dest as it was.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;
    std::memset(output, 0, n * 6);
    std::memset(coverage.as(), 0, n * sizeof(float));

    const MP_BubbleGrid g = MP_bubbleGrid(sizex, sizey, params);
    const MP_LayerCombo combo = MP_readLayerCombo(params, Rows::Layer);
    const uint16_t* src = reinterpret_cast<const uint16_t*>(source);
    float* cov = coverage.as<float>();
    if (MP_needsFullWorker(combo.layertype, combo.layeropa, params)) {
        const MP_BubbleLayer layer{combo.layertype, combo.layeropa, params};
        if (!MP_Task_calcPixelBubble(g, layer, src, output, cov))
            return MP_SUCCESS; // abandoned: dest keeps what it held
        // Between the discs the black is laid over the photo with the layer settings.
        const MP_FullPixelContext ctx{params, Rows::Geometry, combo.layertype, combo.layeropa, sizex, sizey};
        for (int32_t y = 0; y < sizey; ++y)
            for (int32_t x = 0; x < sizex; ++x) {
                const size_t i = size_t(y) * size_t(sizex) + size_t(x);
                if (cov[i] == 0.f)
                    MP_fullWorkerPixel(ctx, x, y, src + 3 * i, output + 3 * i,
                                       [](float3) { return float3{0.f, 0.f, 0.f}; });
            }
    } else if (!MP_Task_calcPixelBubbleReduced(g, src, output, cov)) {
        return MP_SUCCESS;
    }
    std::memcpy(dest, output, n * 6);
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
