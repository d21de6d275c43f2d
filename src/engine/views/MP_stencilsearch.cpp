// The clone stamp's best-match search. Around the target dab's circle lie about
// pi/2 x R rays of 5 samples each; every allowed candidate centre is compared with
// the target on those samples (absolute 16-bit differences plus 256 x those of
// the colours' directions from MP_stencil_rgb) and the lowest sum wins. Centres
// whose source circle would overlap any dab's destination are forbidden.
//
// Which candidate wins is fixed by N = min(tasks, 32) classes of columns
// (x mod N): a class keeps its first lowest sum in row-major order, and the class
// with the lowest mean error wins, ties to the lower class. How the work is cut
// never changes that. The image is turned once into planes (three 16-bit colour
// planes, three 8-bit direction planes) so that 16 neighbouring candidates are
// compared at once, sample by sample, in integers (compiled for AVX2 and for the
// baseline with the same sums). The candidate rows are cut into bands the tasks
// claim, worked in cache-sized tiles; each band keeps its own class bests (lowest
// sum, then earliest place) and the bands are merged in row order. A block of
// candidates stops as soon as no lane can still win: a lane is out once its sum
// exceeds its class's best so far in the band or the lowest sum any band has
// found for that class. The rays are visited spread round the circle, so that a
// poor candidate shows early; the order of a sum's terms changes nothing.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_preview.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_stencil.h"

namespace {

constexpr int32_t kMaxClasses = 32;
constexpr int32_t kLanes = 16;   // candidates compared together
constexpr int32_t kBandRows = 8;  // candidate rows a task claims at a time
constexpr int32_t kTileCols = 64; // a band is worked in tiles this wide, so that the
                                  // planes a tile reads stay in the cache
constexpr int32_t kRaySamples = 5;
constexpr float kInv65535 = 0.000015259022f;

float stencil_lastError = std::numeric_limits<float>::infinity();

bool inUnit(float v) { return v >= 0.f && v <= 1.f; } // false for NaN

// One sample of the ring: its place relative to a candidate centre and the
// target's values there.
struct Sample {
    ptrdiff_t offset;
    int32_t rgb[3];
    int32_t dir[3];
};

// The lowest sum of one class within one band: candidate (x, y), or x = -1.
struct ClassBest {
    int64_t sum;
    int32_t x, y;
};

struct SearchValues : TaskValues {
    const uint16_t* image = nullptr; // the search image, sizex x sizey RGB48
    uint16_t* plane[3] = {};         // its colours, one plane each
    uint8_t* dir[3] = {};            // its colour directions
    const uint8_t* mask = nullptr;   // forbidden candidate centres
    const Sample* samples = nullptr; // kRaySamples per ray used
    int32_t rays = 0;
    int32_t iR = 0;
    int32_t classes = 1;
    int32_t bands = 0;
    int64_t cap = 0; // a sum must stay below this to count at all
    std::atomic<int32_t>* nextBand = nullptr;
    std::atomic<int64_t>* lowest = nullptr; // per class, over all bands
    ClassBest* best = nullptr;              // bands x classes
};

// Planes of the search image: rows [yfrom, yto).
void planeRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const SearchValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (size_t i = size_t(y) * size_t(v.sizex), end = i + size_t(v.sizex); i < end; ++i) {
            const uint16_t* p = v.image + i * 3;
            const uint32_t c = MP_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
            for (int k = 0; k < 3; ++k) {
                v.plane[k][i] = p[k];
                v.dir[k][i] = uint8_t((c >> (16 - 8 * k)) & 0xFF);
            }
        }
}

void keepLowest(std::atomic<int64_t>& lowest, int64_t sum)
{
    int64_t seen = lowest.load(std::memory_order_relaxed);
    while (sum < seen && !lowest.compare_exchange_weak(seen, sum, std::memory_order_relaxed)) {
    }
}

// Candidate row y, columns [x0, x0 + kLanes) clipped to xEnd: the lanes that beat
// their class enter the band's bests, in column order.
__attribute__((always_inline)) inline void searchBlock(const SearchValues& v, ClassBest* best, int32_t y, int32_t x0,
                                                       int32_t xEnd)
{
    const size_t W = size_t(v.sizex), centre = size_t(y) * W + size_t(x0);
    int64_t bound[kLanes];
    bool any = false;
    for (int32_t l = 0; l < kLanes; ++l) {
        const int32_t x = x0 + l;
        bound[l] = 0;
        if (x < xEnd && v.mask[centre + size_t(l)] == 0) {
            const int32_t k = x % v.classes;
            bound[l] = std::min({v.cap, best[k].sum + 1, v.lowest[k].load(std::memory_order_relaxed) + 1});
            any = any || bound[l] > 0;
        }
    }
    if (!any)
        return;
    int64_t sum[kLanes] = {};
    for (int32_t r = 0; r < v.rays; ++r) {
        int32_t e[kLanes] = {};
        for (int32_t j = 0; j < kRaySamples; ++j) {
            const Sample& s = v.samples[r * kRaySamples + j];
            const size_t at = centre + size_t(s.offset);
            const uint16_t *R = v.plane[0] + at, *G = v.plane[1] + at, *B = v.plane[2] + at;
            const uint8_t *dr = v.dir[0] + at, *dg = v.dir[1] + at, *db = v.dir[2] + at;
            for (int32_t l = 0; l < kLanes; ++l) {
                const int32_t colour = std::abs(int32_t(R[l]) - s.rgb[0]) + std::abs(int32_t(G[l]) - s.rgb[1]) +
                                       std::abs(int32_t(B[l]) - s.rgb[2]);
                const int32_t direction = std::abs(int32_t(dr[l]) - s.dir[0]) +
                                          std::abs(int32_t(dg[l]) - s.dir[1]) + std::abs(int32_t(db[l]) - s.dir[2]);
                e[l] += colour + direction * 256;
            }
        }
        int32_t alive = 0;
        for (int32_t l = 0; l < kLanes; ++l) {
            sum[l] += e[l];
            alive += sum[l] < bound[l] ? 1 : 0;
        }
        if (alive == 0)
            return;
    }
    for (int32_t l = 0; l < kLanes; ++l) {
        const int32_t k = (x0 + l) % v.classes, x = x0 + l;
        // The tiles visit the band out of row-major order: an equal sum wins only
        // when it lies earlier. An earlier lane may have lowered the class's best.
        const ClassBest& b = best[k];
        if (sum[l] < bound[l] && (sum[l] < b.sum || (sum[l] == b.sum && (y < b.y || (y == b.y && x < b.x))))) {
            best[k] = ClassBest{sum[l], x, y};
            keepLowest(v.lowest[k], sum[l]);
        }
    }
}

__attribute__((target_clones("avx2", "default"))) void searchBand(const SearchValues& v, int32_t band)
{
    ClassBest* best = v.best + size_t(band) * size_t(v.classes);
    const int32_t y0 = v.iR + band * kBandRows, y1 = std::min(y0 + kBandRows, v.sizey - v.iR);
    const int32_t xEnd = v.sizex - v.iR;
    for (int32_t tile = v.iR; tile < xEnd; tile += kTileCols)
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x0 = tile; x0 < std::min(tile + kTileCols, xEnd); x0 += kLanes)
                searchBlock(v, best, y, x0, xEnd);
}

} // namespace

void MP_task_StencilFindBestMatch(TaskFuncParams t)
{
    const auto& v = *static_cast<const SearchValues*>(t.values);
    for (int32_t band = v.nextBand->fetch_add(1); band < v.bands; band = v.nextBand->fetch_add(1))
        searchBand(v, band);
}

float MP_StencilLastMeanError() { return stencil_lastError; }

namespace {

// The ring of the target at (tcx, tcy), its rays in table order: for every ray whose
// outermost target sample lies inside, the 5 samples. Empty when nothing fits.
std::vector<Sample> targetRing(const uint16_t* img, int32_t W, int32_t H, float R, float nf, int32_t n, int32_t tcx,
                               int32_t tcy)
{
    std::vector<Sample> ring;
    ring.reserve(size_t(n) * kRaySamples);
    for (int32_t i = 0; i < n; ++i) {
        const float angle = float(i) / nf * 6.2831855f;
        const float sn = std::sin(angle), cs = std::cos(angle);
        int32_t cols[kRaySamples], rows[kRaySamples];
        for (int j = 0; j < kRaySamples; ++j) {
            const float r = float(4 - j) / 4.f * R + float(j) / 4.f * 0.75f * R;
            cols[j] = int32_t(sn * r);
            rows[j] = int32_t(cs * r);
        }
        // A candidate's samples always lie inside (its centre keeps iR from every border);
        // the inner samples of a ray lie between the centre and the outermost one.
        if (tcx + cols[0] < 0 || tcx + cols[0] >= W || tcy + rows[0] < 0 || tcy + rows[0] >= H)
            continue;
        for (int j = 0; j < kRaySamples; ++j) {
            Sample s;
            s.offset = ptrdiff_t(rows[j]) * W + cols[j];
            const uint16_t* p = img + (size_t(tcy + rows[j]) * size_t(W) + size_t(tcx + cols[j])) * 3;
            const uint32_t c = MP_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
            for (int k = 0; k < 3; ++k) {
                s.rgb[k] = p[k];
                s.dir[k] = int32_t((c >> (16 - 8 * k)) & 0xFF);
            }
            ring.push_back(s);
        }
    }
    // Visit the rays in steps of about 0.618 of the circle (a step prime to their count).
    const int32_t m = int32_t(ring.size() / kRaySamples);
    int32_t step = std::max(1, int32_t(float(m) * 0.618f));
    while (std::gcd(step, m) > 1)
        ++step;
    std::vector<Sample> spread(ring.size());
    for (int32_t i = 0, r = 0; i < m; ++i, r = (r + step) % m)
        std::copy_n(ring.begin() + ptrdiff_t(r) * kRaySamples, kRaySamples,
                    spread.begin() + ptrdiff_t(i) * kRaySamples);
    return spread;
}

struct Found {
    int code = -3; // 0 found, -3 nothing found, MP_OUTOFMEMORY
    float x = -1.f, y = -1.f;
    float error = std::numeric_limits<float>::infinity();
};

// The search on the W x H image with its mask.
Found searchImage(const uint16_t* img, const uint8_t* mask, int32_t W, int32_t H, float tx, float ty, float radius)
{
    Found found;
    const float R = float(std::min(W, H)) * radius;
    // No centre keeps iR from every border: nothing to compare.
    if (!(R >= 0.f) || R >= float(std::min(W, H)) * 0.5f)
        return found;
    const int32_t iR = int32_t(R);
    const float nf = std::max(1.f, R * 1.5707964f);
    // A target on the far edge (x or y exactly 1) is compared from the last pixel,
    // never from beyond it.
    const int32_t tcx = std::min(int32_t(tx * float(W)), W - 1), tcy = std::min(int32_t(ty * float(H)), H - 1);
    std::vector<Sample> ring;
    try {
        ring = targetRing(img, W, H, R, nf, int32_t(nf), tcx, tcy);
    } catch (...) {
        found.code = MP_OUTOFMEMORY;
        return found;
    }
    const size_t pixels = size_t(W) * size_t(H), padded = pixels + kLanes;
    MP_HostBuffer planes(padded * 9);
    const int32_t rows = H - 2 * iR, bands = (rows + kBandRows - 1) / kBandRows;
    const int32_t N = std::min(MP_taskCount(), kMaxClasses);
    MP_HostBuffer bests(size_t(bands) * size_t(N) * sizeof(ClassBest));
    if (!planes.ok() || !bests.ok()) {
        found.code = MP_OUTOFMEMORY;
        return found;
    }
    // Lanes past a row's last candidate read on into the padding: keep it defined.
    for (int k = 0; k < 3; ++k) {
        std::memset(planes.as<uint16_t>() + size_t(k) * padded + pixels, 0, kLanes * sizeof(uint16_t));
        std::memset(planes.as<uint8_t>() + padded * 6 + size_t(k) * padded + pixels, 0, kLanes);
    }
    SearchValues v;
    v.sizex = W;
    v.sizey = H;
    v.image = img;
    for (int k = 0; k < 3; ++k) {
        v.plane[k] = planes.as<uint16_t>() + size_t(k) * padded;
        v.dir[k] = planes.as<uint8_t>() + padded * 6 + size_t(k) * padded;
    }
    MP_runRowPass(planeRows, MP_taskTemplate(nullptr, &v), H);
    v.mask = mask;
    v.samples = ring.data();
    v.rays = int32_t(ring.size() / kRaySamples);
    v.iR = iR;
    v.classes = N;
    v.bands = bands;
    // The first bound, n_f x 5 x 3 x 65535 in single precision: a sum counts when
    // it lies below, that is below the next whole number up.
    v.cap = int64_t(std::ceil(double(nf * 5.f * 3.f * 65535.f)));
    std::atomic<int32_t> nextBand{0};
    std::atomic<int64_t> lowest[kMaxClasses];
    for (auto& l : lowest)
        l.store(v.cap);
    v.nextBand = &nextBand;
    v.lowest = lowest;
    v.best = bests.as<ClassBest>();
    for (size_t i = 0; i < size_t(bands) * size_t(N); ++i)
        v.best[i] = ClassBest{v.cap, -1, -1};
    MP_runIndexedPass(MP_task_StencilFindBestMatch, MP_taskTemplate(nullptr, &v), bands);
    // Each class's first lowest sum, bands in row order; then the lowest mean error
    // wins, ties to the lower class, and a class with a candidate always beats one
    // without (whose error is +infinity).
    const int64_t samples = int64_t(v.rays) * kRaySamples;
    int32_t chosen = -1;
    float chosenError = std::numeric_limits<float>::infinity();
    for (int32_t k = 0; k < N; ++k) {
        ClassBest b{v.cap, -1, -1};
        for (int32_t band = 0; band < bands; ++band)
            if (v.best[size_t(band) * size_t(N) + size_t(k)].sum < b.sum)
                b = v.best[size_t(band) * size_t(N) + size_t(k)];
        if (b.x < 0)
            continue;
        const float error = samples > 0 ? float(double(b.sum)) * kInv65535 / 3.f / float(samples)
                                        : std::numeric_limits<float>::infinity();
        if (chosen < 0 || error < chosenError) {
            chosen = k;
            chosenError = error;
            found.x = float(b.x) / float(W);
            found.y = float(b.y) / float(H);
            found.error = error;
            found.code = MP_SUCCESS;
        }
    }
    return found;
}

// The search after its checks: 0, -1 or -3, the out values written.
int findBestMatch(int count, int index, const float* dx, const float* dy, const float* radius, int width, float scale,
                  int height, const unsigned short* image, float* outx, float* outy)
{
    float W = float(width), H = float(height);
    if (scale < 1.f) {
        const float allowed = float(width) * float(height) * (0.25f + 0.75f * scale);
        while (W * H > allowed && W * H > 1.f) {
            W *= 0.99f;
            H *= 0.99f;
        }
    }
    const int32_t Wi = std::max(1, int32_t(W)), Hi = std::max(1, int32_t(H));
    // At full size the caller's image is searched as it is.
    MP_HostBuffer resampled(scale < 1.f ? size_t(Wi) * size_t(Hi) * 6 : 1);
    MP_HostBuffer mask(size_t(Wi) * size_t(Hi));
    if (!resampled.ok() || !mask.ok()) {
        *outx = *outy = -1.f;
        return MP_OUTOFMEMORY;
    }
    const uint16_t* img = image;
    if (scale < 1.f) {
        MP_MT_zoomPreviewPicture(image, resampled.as<uint16_t>(), float(Wi), float(Hi), float(Wi), float(width),
                                 float(height), 0.f, 0.f, float(width), float(height));
        img = resampled.as<uint16_t>();
    }
    auto* forbidden = mask.as<uint8_t>();
    std::memset(forbidden, 0, size_t(Wi) * size_t(Hi));
    const float onePixel = 1.f / float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        MP_StencilSetForbidden(Wi, Hi, forbidden, dx[i], dy[i], radius[i] + radius[index] + onePixel);
    const Found f = searchImage(img, forbidden, Wi, Hi, dx[index], dy[index], radius[index]);
    *outx = f.x;
    *outy = f.y;
    stencil_lastError = f.error;
    return f.code;
}

} // namespace

int MP_MT_StencilFindBestMatch(int count, int index, const float* dx, const float* dy, const float* radius, int width,
                               float scale, int height, const unsigned short* image, float* outx, float* outy)
{
    const double start = MP_UI_GetActualTime();
    stencil_lastError = std::numeric_limits<float>::infinity();
    int result = MP_ZEROPOINTER;
    if (dx && dy && radius && image && outx && outy) {
        if (index < 0 || index >= count || width < 1 || height < 1 || !inUnit(dx[index]) || !inUnit(dy[index])) {
            *outx = *outy = -1.f;
            result = -3;
        } else {
            result = findBestMatch(count, index, dx, dy, radius, width, scale, height, image, outx, outy);
        }
    }
    std::printf("%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n", MP_UI_GetActualTime() - start,
                double(stencil_lastError));
    std::fflush(stdout);
    return result;
}
