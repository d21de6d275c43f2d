// Artefact removal: smooths flat areas at several scales, then requantises the
// smoothed image with flatness-weighted error diffusion.
//
// Phase 1 (parallel) gives every pixel a weighted mean over samples on growing
// square rings (radii 0, 1, 3, 7, 15, ... on ever coarser grids) and the mean
// squared luminance deviation t of those samples from the pixel; the pixel leans
// to the mean where t is small, and 1 - t is kept as its flatness. Phase 2
// quantises every pixel to the "Dither" levels and passes the error on to the
// four pixels not yet visited (Floyd-Steinberg 7, 3, 5, 1 sixteenths), each share
// scaled by the receiver's flatness; the quantised colour is then blended over
// the input with the layer mode and the selective-area mask.
//
// Phase 2 runs as a wavefront: row y may work on pixel x once row y - 1 has
// finished pixel x + 2, because a pixel receives errors only from its left
// neighbour and from the three pixels above it (x - 1, x, x + 1). Each row is
// still walked left to right, so every sum is formed in the sequential order and
// the result is bit-identical to a single sweep.
//
// The host works in place on the destination; the source argument is not read.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_neighbourhood3x3.h"

namespace {

constexpr int kLayerRow = RemoveArtifactsRows::Layer;
constexpr int kGeometryRow = RemoveArtifactsRows::Geometry;
constexpr float kInv = 1.52590219e-05f; // 1/65535
constexpr float kLumScale = 5.085832e-6f; // 0.3333 / 65535

struct ArtifactValues : MP_HostValues {
    const uint16_t* image = nullptr; // input (the destination buffer)
    uint16_t* work = nullptr;        // working image, 3 x 16 bit per pixel
    uint16_t* flat = nullptr;        // flatness map
    const float* lum = nullptr;       // luminance (R + G + B) x 0.3333 / 65535 of the input
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row memory of phase 1
    float oneMinusK = 0.f;
    int levels = 1; // n
    MP_Params* params = nullptr;
    // Phase 2.
    float V = 65535.f, invV = 1.f / 65535.f;
    std::atomic<int>* progress = nullptr; // pixels finished per row (wavefront)
    std::atomic<int>* nextRow = nullptr;  // next row to claim
};

// Grid step of the samples at radius D.
inline int gridStep(int D)
{
    if (D < 4) return 1;
    if (D < 8) return 2;
    if (D < 16) return 4;
    if (D < 32) return 8;
    if (D < 64) return 16;
    if (D < 128) return 32;
    if (D < 256) return 64;
    if (D < 512) return 128;
    return 256;
}

// Phase 1 of one row, all pixels at once: for every sample offset the row's
// pixels add their sample in turn, so each pixel still sums its samples in the
// order of the rule (rows of the ring outer, columns inner, levels in order)
// while the loop over the pixels vectorises. Columns beyond the edges are those
// of the edge column, rows beyond the top and bottom those of the edge row.
__attribute__((target_clones("avx2", "default")))
void phase1Row(const ArtifactValues& v, int y, float* buf)
{
    const int w = v.sizex, h = v.sizey, n = v.levels;
    const size_t stride = size_t(3) * size_t(w);
    float E[10];
    for (int j = 0; j <= n; ++j)
        E[j] = powf(1.f - float(j) / float(2 * n + 1), 1.f + 8.f * v.oneMinusK);
    // Channel sums and means stay interleaved like the image, so each of their
    // loops runs over contiguous samples.
    float* __restrict T = buf;
    float* __restrict Mi = T + w;
    int32_t* __restrict Si = reinterpret_cast<int32_t*>(Mi + 3 * w);
    const float* __restrict lc = v.lum + size_t(y) * size_t(w);
    const int n3 = 3 * w;
    for (int x = 0; x < w; ++x)
        T[x] = 0.f;
    for (int i = 0; i < n3; ++i)
        Mi[i] = 0.f;
    float Esum = 0.f;
    int count = 0, D = 0;
    for (int j = 0;; ++j) {
        const int F = gridStep(D);
        const int H = 2 * D / F + 1;
        for (int i = 0; i < n3; ++i)
            Si[i] = 0;
        for (int oy = -D; oy <= D; oy += F) {
            const int sy = y + oy < 0 ? 0 : (y + oy >= h ? h - 1 : y + oy);
            const uint16_t* __restrict srow = v.image + stride * size_t(sy);
            const float* __restrict lrow = v.lum + size_t(sy) * size_t(w);
            for (int ox = -D; ox <= D; ox += F) {
                // Pixels whose sample column lies inside the row.
                const int xa = ox < 0 ? std::min(w, -ox) : 0;
                const int xb = ox > 0 ? std::max(xa, w - ox) : w;
                for (int x = 0; x < xa; ++x) {
                    Si[3 * x] += srow[0];
                    Si[3 * x + 1] += srow[1];
                    Si[3 * x + 2] += srow[2];
                    const float d = lrow[0] - lc[x];
                    T[x] += d * d;
                }
                const uint16_t* __restrict s = srow + 3 * ox;
                for (int i = 3 * xa; i < 3 * xb; ++i)
                    Si[i] += s[i];
                const float* __restrict l = lrow + ox;
                for (int x = xa; x < xb; ++x) {
                    const float d = l[x] - lc[x];
                    T[x] += d * d;
                }
                const uint16_t* last = srow + 3 * (w - 1);
                for (int x = xb; x < w; ++x) {
                    Si[3 * x] += last[0];
                    Si[3 * x + 1] += last[1];
                    Si[3 * x + 2] += last[2];
                    const float d = lrow[w - 1] - lc[x];
                    T[x] += d * d;
                }
            }
        }
        const float ej = E[j], hh = float(H * H);
        for (int i = 0; i < n3; ++i)
            Mi[i] += float(Si[i]) * ej / hh;
        count += H * H;
        Esum += ej;
        const int next = D + (1 << j);
        if ((1 << n) < next || next >= w)
            break;
        D = next;
    }
    const uint16_t* c = v.image + stride * size_t(y);
    uint16_t* o = v.work + stride * size_t(y);
    uint16_t* fl = v.flat + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
        const float t = T[x] / float(count);
        fl[x] = uint16_t(int((1.f - t) * 65535.f));
        float sq = sqrtf(t) * 1.5f;
        if (sq > 1.f)
            sq = 1.f;
        for (int ch = 0; ch < 3; ++ch)
            o[3 * x + ch] = uint16_t(int(float(c[3 * x + ch]) * sq + (Mi[3 * x + ch] / Esum) * (1.f - sq)));
    }
}

void phase1Rows(const ArtifactValues& v, int y0, int y1)
{
    const int slot = v.slots->claim();
    float* buf = v.slots->memory(slot);
    for (int y = y0; y < y1; ++y)
        phase1Row(v, y, buf);
    v.slots->release(slot);
}

// The pixel step of phase 2 at (x, y): quantise, pass the error on, blend.
inline void ditherPixel(const ArtifactValues& v, uint16_t* dest, int x, int y)
{
    MP_Params* p = v.params;
    const int w = v.sizex, h = v.sizey;
    const size_t idx = size_t(y) * size_t(w) + size_t(x);
    uint16_t* d = dest + 3 * idx;
    const float q[3] = {float(d[0]) * kInv, float(d[1]) * kInv, float(d[2]) * kInv};
    float g = 1.f;
    if (p->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, p);
        if (!(g > 0.f)) {
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(int(65535.f * q[c]));
            return;
        }
    }
    const uint16_t* wk = v.work + 3 * idx;
    float Qv[3];
    int e[3];
    for (int c = 0; c < 3; ++c) {
        const float u = float(wk[c]) * kInv;
        Qv[c] = float(int(v.V * u)) * v.invV;
        e[c] = int((u - Qv[c]) * 128.f);
    }
    auto pass = [&](int tx, int ty, int weight) {
        const size_t t = size_t(ty) * size_t(w) + size_t(tx);
        const int fl = v.flat[t];
        uint16_t* tw = v.work + 3 * t;
        for (int c = 0; c < 3; ++c) {
            const int s = int(tw[c]) + ((e[c] * weight * fl) >> 11);
            tw[c] = uint16_t(s > 65535 ? 65535 : s);
        }
    };
    if (x < w - 1)
        pass(x + 1, y, 7);
    if (x >= 1 && y < h - 1)
        pass(x - 1, y + 1, 3);
    if (y < h - 1)
        pass(x, y + 1, 5);
    if (x < w - 1 && y < h - 1)
        pass(x + 1, y + 1, 1);
    float r[3];
    MP_calcLayerMethodOpacity(v.layertype, q, Qv, v.layeropa, r);
    MP_calcGeometryMethodBlend(q, r, g, r);
    for (int c = 0; c < 3; ++c)
        d[c] = uint16_t(int(65535.f * r[c]));
}

// Wavefront worker. Each task claims the next row of the chunk and walks it
// left to right in blocks, never ahead of what the row above has finished: row
// y may do pixel x once row y - 1 has done x + 2 (x + 1 for the errors it
// receives, x + 2 so that the two rows never add to the same pixel at once).
// Rows are claimed only by running tasks, so the row waited for is always in
// work and the wave cannot stall, whatever the size of the pool.
void phase2Rows(TaskFuncParams t)
{
    const auto& v = *static_cast<const ArtifactValues*>(t.values);
    auto* dest = static_cast<uint16_t*>(v.dest);
    const int w = v.sizex, chunkStart = t.yfrom, chunkEnd = t.yto;
    constexpr int kBlock = 64;
    for (;;) {
        const int y = v.nextRow->fetch_add(1, std::memory_order_relaxed);
        if (y >= chunkEnd)
            return;
        int x = 0, spins = 0;
        while (x < w) {
            int end = std::min(w, x + kBlock);
            if (y > chunkStart) {
                int done;
                spins = 0;
                // Spin briefly, then give the processor away: on a busy machine
                // the row above may be waiting for a core.
                while ((done = v.progress[y - 1].load(std::memory_order_acquire)) < std::min(w, x + 3))
                    if (++spins > 64)
                        std::this_thread::yield();
                if (done < w)
                    end = std::min(end, done - 2);
            }
            for (; x < end; ++x)
                ditherPixel(v, dest, x, y);
            v.progress[y].store(x, std::memory_order_release);
        }
    }
}

} // namespace

// Luminance of the input, once per pixel.
void MP_TaskPre1_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    const auto& v = *static_cast<const ArtifactValues*>(t.values);
    float* lum = const_cast<float*>(v.lum);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i)
        lum[i] = float(int(v.image[3 * i]) + int(v.image[3 * i + 1]) + int(v.image[3 * i + 2])) * kLumScale;
}

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    phase1Rows(*static_cast<const ArtifactValues*>(t.values), t.yfrom, t.yto);
}

int32_t MP_calcPixelRemoveArtifacts(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                    uint32_t destPixelSize, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const float k = MP_value(params, RemoveArtifactsRows::Correction);
    const float z = MP_value(params, RemoveArtifactsRows::Spread);
    const float d = MP_value(params, RemoveArtifactsRows::Dither);
    const size_t npix = size_t(sizex) * size_t(sizey);
    auto* work = static_cast<uint16_t*>(std::malloc(npix * 3 * sizeof(uint16_t)));
    auto* flat = static_cast<uint16_t*>(std::malloc(npix * sizeof(uint16_t)));
    auto* lum = static_cast<float*>(std::malloc(npix * sizeof(float)));
    MP_nbh::TaskSlots slots;
    auto* progress = static_cast<std::atomic<int>*>(std::malloc(size_t(sizey) * sizeof(std::atomic<int>)));
    auto release = [&] {
        std::free(work);
        std::free(flat);
        std::free(lum);
        std::free(progress);
    };
    if (!work || !flat || !lum || !progress || !slots.allocate(MP_taskCount(), size_t(7) * size_t(sizex))) {
        release();
        return MP_OUTOFMEMORY;
    }
    if (MP_calcPrepareGeometry(sizex, sizey, kGeometryRow, params) != 0) {
        release();
        return MP_OUTOFMEMORY;
    }

    ArtifactValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.oneMinusK = 1.f - k;
    v.levels = int(1.f + z * 8.f);
    // Deliberately in place: the input is the destination and `source` is never
    // read (the pipeline hands this host one buffer for both). A caller with two
    // buffers copies the input into the destination first.
    v.image = reinterpret_cast<const uint16_t*>(dest);
    v.work = work;
    v.flat = flat;
    v.lum = lum;
    v.slots = &slots;
    v.params = params;
    const MP_LayerCombo combo = MP_readLayerCombo(params, kLayerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    // Phase 1 reports over the first 70 % of the run's range.
    const float delta = _progressdelta;
    _progressdelta = delta * 0.7f;
    bool cancelled = MP_runRowPass(MP_TaskPre1_calcPixelRemoveArtifacts, params, &v, sizey);
    cancelled |= MP_runRowBands(MP_TaskLayer_calcPixelRemoveArtifacts, params, &v, sizey);
    _progressdelta = delta;

    // Phase 2 reads every row of phase 1: after a cancel it would diffuse rows
    // that were never computed, so the image is left as it was.
    if (!cancelled) {
        v.V = (1.f - powf(d, 0.001f)) * 65521.f + 14.f;
        v.invV = 1.f / v.V;
        v.dest = dest;
        v.progress = progress;
        std::atomic<int> nextRow{0};
        v.nextRow = &nextRow;
        for (int y = 0; y < sizey; ++y)
            new (&progress[y]) std::atomic<int>(0);
        // Chunks of 1024 rows after row 0; phase 2 reports over the last 30 %.
        MP_ProgressPolicy phase2;
        phase2.offset = 0.7f;
        phase2.scale = 0.3f;
        MP_runClaimedRowChunks(phase2Rows, MP_taskTemplate(params, &v), sizey, 1024, &nextRow, phase2);
    }
    release();
    return MP_SUCCESS;
}
