#include "engine/artistic/MP_ornament.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"

namespace Rows = OrnamentRows;

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kCurveStep = 0.00002f;

// A control outside its slider (or NaN) counts as the nearest end.
float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }
// The controls that only set the dot count may exceed their sliders (presets do);
// a NaN or negative one counts as 0.
float atLeastZero(float v) { return v > 0.f ? v : 0.f; }

// Raises a map sample to val: the concurrent stamps of one pass keep the maximum.
void raise(uint16_t& sample, uint16_t val)
{
    std::atomic_ref<uint16_t> a(sample);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (val > cur && !a.compare_exchange_weak(cur, val, std::memory_order_relaxed)) {
    }
}

// One dot of radius Rr at (x, y) into the square stamp map, through the dot profile.
void stamp(const OrnamentValues& v, float x, float y, float Rr)
{
    const int32_t L = v.side;
    // Nothing of a dot without radius, or wholly outside the map, can be drawn.
    if (!(Rr > 0.f) || !(x > -Rr - 2.f && x < float(L) + Rr + 2.f && y > -Rr - 2.f && y < float(L) + Rr + 2.f))
        return;
    const float R2 = Rr * Rr, scale = 65535.f / R2;
    const int32_t ri = int32_t(Rr + 0.5f), xi = int32_t(x), yi = int32_t(y);
    const int32_t* profile = MP_itemp_table;
    const int32_t py1 = std::min(yi + ri, L - 1), px0 = std::max(0, xi - ri), px1 = std::min(xi + ri, L - 1);
    for (int32_t py = std::max(0, yi - ri); py <= py1; ++py) {
        const float dy = float(py) - y, dy2 = dy * dy;
        if (!(R2 > dy2))
            continue;
        uint16_t* row = v.map + size_t(py) * size_t(L);
        for (int32_t px = px0; px <= px1; ++px) {
            const float dx = float(px) - x, d2 = dx * dx + dy2;
            if (R2 > d2)
                raise(row[px], uint16_t(profile[int32_t(d2 * scale)]));
        }
    }
}

// Tiles of the transposing fold.
constexpr int32_t kTile = 64;

// Every stamp is mirrored across the main diagonal: entries (r, c) and (c, r)
// both take their maximum, over the tile rows [yfrom, yto) and the tiles left
// of and on the diagonal (a task's tiles and their mirrors are its own).
void foldDiagonal(TaskFuncParams t)
{
    const OrnamentValues& v = *static_cast<const OrnamentValues*>(t.values);
    const size_t L = size_t(v.side);
    uint16_t* m = v.map;
    for (int32_t I = t.yfrom; I < t.yto; ++I)
        for (int32_t J = 0; J <= I; ++J) {
            const size_t r0 = size_t(I) * kTile, r1 = std::min(L, r0 + kTile);
            const size_t c0 = size_t(J) * kTile, c1 = std::min(L, c0 + kTile);
            for (size_t r = r0; r < r1; ++r)
                for (size_t c = c0; c < std::min(c1, r); ++c) {
                    uint16_t& a = m[r * L + c];
                    uint16_t& b = m[c * L + r];
                    a = b = std::max(a, b);
                }
        }
}

// ... and across the image's middle lines: the four mirror images of (r, c) in
// the sizex x sizey frame take their maximum, over the upper rows [yfrom, yto).
void foldMirrors(TaskFuncParams t)
{
    const OrnamentValues& v = *static_cast<const OrnamentValues*>(t.values);
    const size_t L = size_t(v.side);
    const int32_t W = v.sizex, H = v.sizey;
    for (int32_t r = t.yfrom; r < t.yto; ++r) {
        uint16_t* top = v.map + size_t(r) * L;
        uint16_t* bottom = v.map + size_t(H - 1 - r) * L;
        for (int32_t c = 0; c <= (W - 1) / 2; ++c) {
            const int32_t c2 = W - 1 - c;
            const uint16_t m = std::max(std::max(top[c], top[c2]), std::max(bottom[c], bottom[c2]));
            top[c] = top[c2] = bottom[c] = bottom[c2] = m;
        }
    }
}

// The dot profile: entry 0 the centre, entry i the squared distance scaled so
// that the radius maps to 65535.
void fillDotProfile(TaskFuncParams t)
{
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float q = 1.f - std::sqrt(float(i) * (1.f / 65535.f));
        MP_itemp_table[i] = i == 0 ? 65535 : int32_t(std::sqrt(q > 0.f ? q : 0.f) * 65535.f);
    }
}

// The generator's start for seed steps z: the fixed seed, then z + 1 reseeds.
void seedOrnament(int32_t z)
{
    MP_UI_SetRandomSeed(int32_t(0x87654321u));
    for (int32_t k = 0; k <= z; ++k) {
        const int32_t a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
}

} // namespace

float MP_ornamentDotCountF(float length, float spread) { return 1.f + length * 50000.f * (1.5f * spread); }

int32_t MP_ornamentDotCount(float N)
{
    // The tables hold MP_ORNAMENT_MAX_DOTS dots: a longer ray is cut there.
    return N > 0.f ? (N < float(MP_ORNAMENT_MAX_DOTS) ? int32_t(N) : MP_ORNAMENT_MAX_DOTS) : 0;
}

void MP_TaskDots_calcPixelOrnament(TaskFuncParams t)
{
    const OrnamentValues& v = *static_cast<const OrnamentValues*>(t.values);
    const int32_t R = int32_t(v.Rf);
    const float W = float(v.sizex), H = float(v.sizey);
    const int32_t d0 = v.dotBase + t.yfrom, d1 = v.dotBase + t.yto;
    for (int32_t r = 0; r < R; ++r) {
        const float rv = float(r) / v.Rf;
        const float q = 1.f + (0.5f * float(r) + 1.9f) * rv;
        float w[6];
        for (int m = 0; m < 6; ++m)
            w[m] = v.f[m] * q * kCurveStep * kPi;
        const float S = (0.5f + rv) * v.s0, Sx = 0.5f * S, Sy = 0.25f * S;
        float prevx = -1e8f, prevy = -1e8f;
        for (int32_t i = d0; i < d1; ++i) {
            const float fi = float(i);
            const float X = fi * kCurveStep + 0.4f * sinf(fi * w[0]) + 0.2f * sinf(fi * w[2]) + 0.1f * sinf(fi * w[4]);
            const float Y = 0.4f * sinf(fi * w[1]) + 0.2f * sinf(fi * w[3]) + 0.1f * sinf(fi * w[5]);
            const float x = X * Sx * W;
            const float y = Y * Sy * v.attraction[i] * H;
            // A dot that has not moved half a pixel since the last stamp adds nothing.
            if (!(std::fabs(x - prevx) > 0.5f || std::fabs(y - prevy) > 0.5f))
                continue;
            prevx = x;
            prevy = y;
            stamp(v, x, y, v.radius[i]);
        }
    }
}

// Integer blend of one row's stripe, written channel by channel so that the
// compiler vectorises it (with AVX2 where the processor has it; the clones give
// the same bytes, the arithmetic being integer).
static inline __attribute__((always_inline)) void ornamentBlendRow(const uint16_t* src, uint16_t* dst,
                                                                   const uint16_t* map, int32_t n, const int32_t* c)
{
    const int32_t c0 = c[0], c1 = c[1], c2 = c[2];
    for (int32_t x = 0; x < n; ++x) {
        const int32_t m = map[x] >> 2, w = 16384 - m;
        dst[3 * x] = uint16_t((int32_t(src[3 * x]) * w + c0 * m) >> 14);
        dst[3 * x + 1] = uint16_t((int32_t(src[3 * x + 1]) * w + c1 * m) >> 14);
        dst[3 * x + 2] = uint16_t((int32_t(src[3 * x + 2]) * w + c2 * m) >> 14);
    }
}

// In place, the compiler sees one pointer and needs no overlap check, which would
// otherwise send every in-place row down the scalar path.
__attribute__((target_clones("avx2", "default"))) static void ornamentReducedRow(const uint16_t* src, uint16_t* dst,
                                                                                 const uint16_t* map, int32_t n,
                                                                                 const int32_t* c)
{
    if (src == dst)
        ornamentBlendRow(dst, dst, map, n, c);
    else
        ornamentBlendRow(src, dst, map, n, c);
}

void MP_Task_calcPixelOrnament_reduced(TaskFuncParams t)
{
    const OrnamentValues& v = *static_cast<const OrnamentValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    int32_t c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = int32_t(unit(v.colour[k]) * 65535.f);
    for (int32_t y = 0; y < v.sizey; ++y) {
        const size_t first = (size_t(y) * size_t(v.sizex) + size_t(t.xfrom)) * 3;
        ornamentReducedRow(src + first, dst + first, v.map + size_t(y) * size_t(v.side) + t.xfrom, t.xto - t.xfrom, c);
    }
}

void MP_Task_calcPixelOrnament(TaskFuncParams t)
{
    const OrnamentValues& v = *static_cast<const OrnamentValues*>(t.values);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const float3 C{unit(v.colour[0]), unit(v.colour[1]), unit(v.colour[2])};
    for (int32_t y = 0; y < v.sizey; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        const uint16_t* map = v.map + size_t(y) * size_t(v.side);
        for (int32_t x = t.xfrom; x < t.xto; ++x) {
            const size_t i = row + size_t(x);
            const float B = float(map[x]) * MP_SAMPLE_SCALE, rest = 1.f - B;
            MP_fullWorkerPixel(ctx, x, y, src + 3 * i, dst + 3 * i, [&](float3 s) {
                return float3{s.x * rest + C.x * B, s.y * rest + C.y * B, s.z * rest + C.z * B};
            });
        }
    }
}

int32_t MP_calcPixelOrnament(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    // The dots are stamped into a square of the longer side, then folded into the
    // eightfold symmetric dot map in its corner.
    const int32_t L = std::max(sizex, sizey);
    const size_t mapBytes = size_t(L) * size_t(L) * 2;
    uint16_t* map = static_cast<uint16_t*>(MP_UpdateBuffer(mapBytes));
    if (map == nullptr)
        return MP_OUTOFMEMORY;
    MP_HostBuffer radius(MP_ORNAMENT_MAX_DOTS * sizeof(float)), attraction(MP_ORNAMENT_MAX_DOTS * sizeof(float));
    if (!radius.ok() || !attraction.ok())
        return MP_OUTOFMEMORY;

    const float R0 = (1.f + 49.f * unit(MP_value(params, Rows::Radius))) * params->previewscalingfactor;
    OrnamentValues v;
    v.s0 = 1.5f * atLeastZero(MP_value(params, Rows::Spread));
    const float N = MP_ornamentDotCountF(atLeastZero(MP_value(params, Rows::Length)), atLeastZero(MP_value(params, Rows::Spread)));
    const int32_t n = MP_ornamentDotCount(N);
    v.Rf = 39.f * unit(MP_value(params, Rows::Rays)) + 1.1f;
    const float a = (2.f * unit(MP_value(params, Rows::Fluctuation)) + 0.05f) * 2.f;
    const float A = unit(MP_value(params, Rows::Attraction));
    const int32_t z = int32_t(unit(MP_value(params, Rows::Seed)) * 10000.f);
    for (int k = 0; k < 3; ++k)
        v.colour[k] = MP_row(params, Rows::Colour)[2 + k];

    if (MP_calcPrepareGeometry(sizex, sizey, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    seedOrnament(z);
    std::memset(map, 0, mapBytes);
    const float spans[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.f, 1.f}, {2.f, 1.f}};
    for (int m = 0; m < 6; ++m) {
        const float u = float(MP_rand() & 0x7fff) / 32767.f;
        v.f[m] = (u * spans[m][0] + spans[m][1]) * a;
    }
    float* rt = radius.as<float>();
    float* at = attraction.as<float>();
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * (1.f / N);
        rt[i] = R0 * std::sqrt(sinf(kPi * t));
        at[i] = (1.f - A) + (1.f - powf(t, 0.25f)) * A;
    }
    v.radius = rt;
    v.attraction = at;
    v.map = map;
    v.side = L;
    MP_setHostValues(v, sizex, sizey, source, dest, MP_readLayerCombo(params, Rows::Layer), Rows::Geometry);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runTablePass(fillDotProfile, tpl);

    // Quarters of the dot numbers, each in fixed chunks: the stamped set never
    // depends on the thread count.
    MP_RowPassPolicy chunks;
    chunks.tasks = MP_ORNAMENT_CHUNKS;
    for (int32_t q = 0; q < 4; ++q) {
        v.dotBase = MP_splitEnd(q, 4, n);
        cancelled |= MP_runRowPass(MP_TaskDots_calcPixelOrnament, tpl, MP_splitEnd(q + 1, 4, n) - v.dotBase, chunks);
        MP_reportProgress(float(q + 1) * 0.25f);
    }
    cancelled |= MP_runRowPass(foldDiagonal, tpl, (L + kTile - 1) / kTile);
    cancelled |= MP_runRowPass(foldMirrors, tpl, (sizey + 1) / 2);
    if (cancelled)
        return MP_SUCCESS; // the map is incomplete: dest keeps what it held

    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_runColumnStripBands(full ? MP_Task_calcPixelOrnament : MP_Task_calcPixelOrnament_reduced, tpl, sizex, sizey,
                           0);
    return MP_SUCCESS;
}
