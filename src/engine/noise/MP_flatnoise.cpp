// Flat-area noise at every scale (see MP_flatnoise.h).
#include "engine/noise/MP_flatnoise.h"

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/noise/MP_noiselevel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBlock = 16;
constexpr int kPixels = kBlock * kBlock;
constexpr int kPlanes = 3; // luminance, the two chroma planes
// The planes' sums are of R + G + B, R - G and R + G - 2B; these make them orthonormal.
constexpr double kPlaneNorm[kPlanes] = {1.0 / 3.0, 1.0 / 2.0, 1.0 / 6.0};
// Sum over a block of its centred coordinate's square, -7.5 ... 7.5 along a row, 16 rows.
constexpr double kBlockAxis = 16.0 * 340.0;
// The share of a band's windows, least structured first, whose variances it reads.
constexpr double kFlatShare = 0.5;
constexpr int kMinWindows = 8;
// The lowest cluster of those: from this quantile, the windows within this much of
// its mean.
constexpr double kStartQuantile = 0.1;
constexpr double kClusterWidth = 0.5;
// Noise alone loses a few per cent to the cut; more is a band whose noise varies
// within it, which the normal law does not describe.
constexpr double kMostLift = 1.05;
// A window is flat where its coarse structure is at most this many times what white
// noise of its variance gives (noise shared by neighbours gives up to about 8; on
// the validation set grass, clouds' edges and skin gave 30 and more).
constexpr double kFlatRatio = 16.0;
// Structure is judged against no less noise than half an 8-bit level in each plane,
// and block means that spread by less than a level in each are flat whatever the
// noise: a clean sky's faint curve is flat, however little noise it holds.
constexpr double kQuietest = 3.0 * 128.5 * 128.5;
constexpr double kFlatStructure = 3.0 * 257.0 * 257.0;
// How much more variance than the quietest band holding this share of the flat
// windows a band may read (brighter ones also times their brightness over its). A
// camera's shadows read up to 2.5 times its highlights, a sharpened tungsten
// development's 5.6 times, which this leaves out; its shore's texture read 4.7.
constexpr double kReferenceShare = 0.1;
constexpr double kBandSpread = 4.0;
// A band reading more than that band with more than this many times its coarse
// structure reads texture too: a development shares noise alike at every
// brightness, so noise keeps its structure from band to band, and texture only
// ever adds to both. A quieter band of more structure is smooth content on less
// noise, and stays; and where that band's own structure is more than noise gives
// (kFlatRatio), it tells nothing of the noise's.
constexpr double kStructureSpread = 1.7;
constexpr uint16_t kNearEnd = 2 * 257;
// The most neighbours may share noise (its correlation area in pixels) that the two
// scales are trusted to tell: beyond it the loss is no longer linear in the area.
constexpr double kMostSharedArea = 40.0;

// The sums of one block: per plane the values, their squares and their moments
// along the centred coordinates (times 2, so they are whole numbers), and how many
// values touch an end of the range.
struct BlockSums {
    std::int64_t s0[kPlanes], sx[kPlanes], sy[kPlanes], s2[kPlanes];
    int clipped;
};

// A value within two 8-bit levels of an end of the range: a blown area through a
// JPEG rings a level or two below its white, and holds no noise there either.
inline bool NearEnd(uint16_t v) { return v <= kNearEnd || v >= 65535 - kNearEnd; }

void SumBlock(const uint16_t* rgb, int width, int bx, int by, BlockSums& out)
{
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
    std::int64_t s0[kPlanes] = {}, sx[kPlanes] = {}, sy[kPlanes] = {}, s2[kPlanes] = {};
    int clipped = 0;
    for (int y = 0; y < kBlock; ++y) {
        const uint16_t* p = rgb + std::ptrdiff_t(by * kBlock + y) * stride + std::ptrdiff_t(bx * kBlock) * 3;
        std::int64_t r0[kPlanes] = {}, rx[kPlanes] = {}, r2[kPlanes] = {};
        for (int x = 0; x < kBlock; ++x, p += 3) {
            const std::int64_t r = p[0], g = p[1], b = p[2];
            clipped += int(NearEnd(p[0])) + int(NearEnd(p[1])) + int(NearEnd(p[2]));
            const std::int64_t v[kPlanes] = {r + g + b, r - g, r + g - 2 * b};
            for (int c = 0; c < kPlanes; ++c) {
                r0[c] += v[c];
                rx[c] += (2 * x - (kBlock - 1)) * v[c];
                r2[c] += v[c] * v[c];
            }
        }
        for (int c = 0; c < kPlanes; ++c) {
            s0[c] += r0[c];
            sx[c] += rx[c];
            sy[c] += (2 * y - (kBlock - 1)) * r0[c];
            s2[c] += r2[c];
        }
    }
    for (int c = 0; c < kPlanes; ++c) {
        out.s0[c] = s0[c];
        out.sx[c] = sx[c];
        out.sy[c] = sy[c];
        out.s2[c] = s2[c];
    }
    out.clipped = clipped;
}

// A block's own variance about its plane, per plane (values of the plane's sum).
double BlockResidual(const BlockSums& b, int c)
{
    const double s0 = double(b.s0[c]), sx = 0.5 * double(b.sx[c]), sy = 0.5 * double(b.sy[c]);
    return std::max(0.0, double(b.s2[c]) - s0 * s0 / kPixels - (sx * sx + sy * sy) / kBlockAxis);
}

// The residual of a 2 x 2 window of blocks about its own plane; blocks at
// offsets of -8 and +8 from the window's centre.
double WindowResidual(const BlockSums* q[4], int c)
{
    constexpr double kAxis = 4.0 * kBlockAxis + 2.0 * 2.0 * kPixels * 64.0; // 87296
    double s0 = 0.0, s2 = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double ox = (i & 1) ? 8.0 : -8.0, oy = (i & 2) ? 8.0 : -8.0;
        const double b0 = double(q[i]->s0[c]);
        s0 += b0;
        s2 += double(q[i]->s2[c]);
        sx += 0.5 * double(q[i]->sx[c]) + ox * b0;
        sy += 0.5 * double(q[i]->sy[c]) + oy * b0;
    }
    return std::max(0.0, s2 - s0 * s0 / (4.0 * kPixels) - (sx * sx + sy * sy) / kAxis);
}

// One candidate window: its coarse structure, its brightness, and its variances
// per plane at the window's scale and at its blocks' (per-channel scale).
struct Window {
    double structure = 0.0;
    double mean = 0.0;
    double whole[kPlanes] = {}, fine[kPlanes] = {};
};

// The spread of the 4 x 4 block means around a window about their plane, summed
// over the planes: structure at 16 to 64 pixels. Noise moves a block's mean by a
// 16th of its sigma (more where it is shared), independently of how large the
// window's own variance happens to come out.
double CoarseStructure(const BlockSums* const* ring)
{
    double total = 0.0;
    for (int c = 0; c < kPlanes; ++c) {
        double s0 = 0.0, s2 = 0.0, sa = 0.0, sb = 0.0;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const double m = double(ring[j * 4 + i]->s0[c]) / kPixels;
                s0 += m;
                s2 += m * m;
                sa += (i - 1.5) * m;
                sb += (j - 1.5) * m;
            }
        total += kPlaneNorm[c] * std::max(0.0, s2 - s0 * s0 / 16.0 - (sa * sa + sb * sb) / 20.0) / 13.0;
    }
    return total;
}

// From a plane's mean variance at the window's scale (1024 values less 3) and at
// its blocks' (256 less 3): noise shared over an area A loses about 3 A of the
// values' worth to each plane, so the two readings give A and the whole variance.
double WholeVariance(double whole, double fine)
{
    if (!(whole > 0.0) || !(fine > 0.0))
        return std::max(whole, 0.0);
    const double r = whole / fine;
    const double area = std::clamp((261376.0 * r - 259072.0) / (3063.0 * r - 759.0), 1.0, kMostSharedArea);
    return whole * 1021.0 / (1024.0 - 3.0 * area);
}

double Total(const Window& w) { return w.whole[0] + w.whole[1] + w.whole[2]; }

// The lowest cluster of a band's window variances (sorted ascending): from a low
// quantile, the mean of those below mean x (1 + kClusterWidth), until it settles.
// Noise alone spreads a window's variance by a few tenths at most, so the cut
// leaves only its far tail out; that part is put back by taking the kept ones as
// a normal law cut at the limit (mean and spread fitted to the cut moments).
struct Cluster {
    int kept = 0;
    double truncatedMean = 0.0, mean = 0.0;
};
Cluster LowestCluster(const std::vector<Window>& sorted)
{
    Cluster out;
    const size_t n = sorted.size();
    double estimate = Total(sorted[std::min(n - 1, size_t(kStartQuantile * double(n)))]);
    if (!(estimate > 0.0)) { // noise-free windows: they read nothing
        out.kept = int(std::count_if(sorted.begin(), sorted.end(), [](const Window& w) { return !(Total(w) > 0.0); }));
        return out;
    }
    size_t kept = 0;
    double mean = 0.0, sq = 0.0;
    for (int round = 0; round < 50 && estimate > 0.0; ++round) {
        const double limit = estimate * (1.0 + kClusterWidth);
        size_t k = 0;
        double sum = 0.0, sum2 = 0.0;
        for (; k < n && Total(sorted[k]) <= limit; ++k) {
            sum += Total(sorted[k]);
            sum2 += Total(sorted[k]) * Total(sorted[k]);
        }
        if (k == 0)
            break;
        mean = sum / double(k);
        sq = std::max(0.0, sum2 / double(k) - mean * mean);
        const bool settled = k == kept;
        kept = k;
        estimate = mean;
        if (settled)
            break;
    }
    if (kept == 0 || !(mean > 0.0))
        return out;
    out.kept = int(kept);
    out.truncatedMean = mean;
    // A normal law (mu, s) cut above at c has the mean mu - s l(a) and the variance
    // s^2 (1 - a l(a) - l(a)^2), a = (c - mu) / s, l(a) = phi(a) / Phi(a).
    const double c = estimate * (1.0 + kClusterWidth);
    double mu = mean, sd = std::sqrt(sq);
    for (int i = 0; i < 20 && sd > 0.0; ++i) {
        const double a = (c - mu) / sd;
        const double phi = std::exp(-0.5 * a * a) / std::sqrt(2.0 * M_PI), cdf = 0.5 * std::erfc(-a / std::sqrt(2.0));
        const double l = cdf > 1e-6 ? phi / cdf : 0.0;
        const double shrink = std::max(0.2, 1.0 - a * l - l * l);
        sd = std::sqrt(sq / shrink);
        mu = mean + sd * l;
    }
    out.mean = std::min(mu, c);
    return out;
}

// The block sums of the whole photo, rows of blocks on the task pool (each block on
// its own, so the sums do not depend on the thread count).
std::vector<BlockSums> SumBlocks(const uint16_t* rgb, int width, int columns, int rows)
{
    std::vector<BlockSums> sums(size_t(columns) * size_t(rows));
    MP_readEveryRow(rows, [&](int from, int to) {
        for (int row = from; row < to; ++row)
            for (int c = 0; c < columns; ++c)
                SumBlock(rgb, width, c, row, sums[size_t(row) * size_t(columns) + size_t(c)]);
    });
    return sums;
}

// Every 2 x 2 window with a ring of blocks around it and none of its blocks
// clipped, by brightness band; counts all windows and the clipped ones.
using Bands = std::vector<Window>[MP_FLATNOISE_BANDS];
void MeasureWindows(const std::vector<BlockSums>& sums, int columns, int rows, Bands& bands, int& windows,
                    int& clippedWindows)
{
    const auto at = [&](int i, int j) { return &sums[size_t(j) * size_t(columns) + size_t(i)]; };
    const int clipLimit = int(MP_NOISE_CLIP_SHARE * 3 * kPixels);
    for (int j = 1; j + 2 < rows; ++j)
        for (int i = 1; i + 2 < columns; ++i) {
            const BlockSums* q[4] = {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)};
            ++windows;
            if (std::any_of(q, q + 4, [&](const BlockSums* b) { return b->clipped > clipLimit; })) {
                ++clippedWindows;
                continue;
            }
            const BlockSums* ring[16];
            for (int b = 0; b < 16; ++b)
                ring[b] = at(i - 1 + b % 4, j - 1 + b / 4);
            Window w;
            w.structure = CoarseStructure(ring);
            for (int c = 0; c < kPlanes; ++c) {
                w.whole[c] = kPlaneNorm[c] * WindowResidual(q, c) / (4.0 * kPixels - 3.0);
                double fine = 0.0;
                for (const BlockSums* b : q)
                    fine += BlockResidual(*b, c);
                w.fine[c] = kPlaneNorm[c] * fine / (4.0 * (kPixels - 3.0));
            }
            // R + G + B summed over the window, to the mean of a channel.
            w.mean = double(q[0]->s0[0] + q[1]->s0[0] + q[2]->s0[0] + q[3]->s0[0]) / (3.0 * 4.0 * kPixels);
            bands[std::clamp(int(w.mean / 65536.0 * MP_FLATNOISE_BANDS), 0, MP_FLATNOISE_BANDS - 1)].push_back(w);
        }
}

// A band's reading: the lowest cluster of variances among its less structured
// windows, corrected for the cut; the per-plane means at both scales give its
// levels. Empty (no windows) for a band with too few.
MP_FlatNoiseBand ReadBand(std::vector<Window>& ws)
{
    MP_FlatNoiseBand band;
    if (ws.size() < size_t(kMinWindows))
        return band;
    std::sort(ws.begin(), ws.end(), [](const Window& a, const Window& c) { return a.structure < c.structure; });
    ws.resize(std::max(size_t(kMinWindows), size_t(std::ceil(kFlatShare * double(ws.size())))));
    std::sort(ws.begin(), ws.end(), [](const Window& a, const Window& c) { return Total(a) < Total(c); });
    const Cluster cl = LowestCluster(ws);
    if (cl.kept == 0)
        return band;
    double whole[kPlanes] = {}, fine[kPlanes] = {};
    std::vector<double> ratios;
    for (size_t k = 0; k < size_t(cl.kept); ++k) {
        const Window& w = ws[k];
        ratios.push_back(kPixels * w.structure / std::max(kQuietest, Total(w)));
        band.flat += ratios.back() <= kFlatRatio || w.structure <= kFlatStructure ? 1 : 0;
        for (int c = 0; c < kPlanes; ++c) {
            whole[c] += w.whole[c];
            fine[c] += w.fine[c];
        }
    }
    // The cut took the cluster's upper tail: every plane is raised as its total is.
    const double lift = cl.truncatedMean > 0.0 ? std::min(kMostLift, cl.mean / cl.truncatedMean) : 1.0;
    double level[kPlanes];
    for (int c = 0; c < kPlanes; ++c)
        level[c] = lift * WholeVariance(whole[c] / cl.kept, fine[c] / cl.kept);
    band.luminance = level[0];
    band.chroma = 0.5 * (level[1] + level[2]);
    band.windows = cl.kept;
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
    band.structure = ratios[ratios.size() / 2];
    return band;
}

double Level(const MP_FlatNoiseBand& band) { return band.luminance + 2.0 * band.chroma; }

// What each band counts for: its flat windows; where no band holds one, the
// quietest band stands for the photo (texture only ever adds). Noise changes
// smoothly with brightness: a band reading far more than the quietest band of some
// weight reads texture fine enough to pass as flat. Photon noise may grow in
// proportion to the brightness, and kBandSpread times more; a band that reads more
// with clearly more structure is texture however little more it reads.
void WeighBands(MP_FlatNoiseBand (&bands)[MP_FLATNOISE_BANDS])
{
    int flats = 0, quietest = -1;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b) {
        flats += bands[b].flat;
        if (bands[b].windows > 0 && (quietest < 0 || Level(bands[b]) < Level(bands[quietest])))
            quietest = b;
    }
    int total = 0;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b) {
        bands[b].weight = flats > 0 ? bands[b].flat : b == quietest ? bands[b].windows : 0;
        total += bands[b].weight;
    }
    int reference = -1;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b)
        if (bands[b].weight > 0 && bands[b].weight >= kReferenceShare * total &&
            (reference < 0 || Level(bands[b]) < Level(bands[reference])))
            reference = b;
    if (reference < 0)
        return;
    const double quietLevel = Level(bands[reference]), quietStructure = bands[reference].structure;
    const bool quietIsNoise = quietStructure <= kFlatRatio;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b) {
        const double level = Level(bands[b]);
        const bool jumps = level > quietLevel * kBandSpread * std::max(1.0, (b + 0.5) / (reference + 0.5));
        const bool textured =
            quietIsNoise && level > quietLevel && bands[b].structure > kStructureSpread * quietStructure;
        if (jumps || textured)
            bands[b].weight = 0;
    }
}

} // namespace

MP_FlatNoise MP_EstimateFlatNoise(int width, int height, const uint16_t* rgb)
{
    MP_FlatNoise out;
    const int columns = width / kBlock, rows = height / kBlock;
    if (!rgb || columns < 4 || rows < 4)
        return out;
    const std::vector<BlockSums> sums = SumBlocks(rgb, width, columns, rows);
    Bands windows;
    int all = 0, clipped = 0;
    MeasureWindows(sums, columns, rows, windows, all, clipped);
    out.allClipped = all > 0 && clipped == all;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b)
        out.bands[b] = ReadBand(windows[b]);
    WeighBands(out.bands);
    double lum = 0.0, chroma = 0.0;
    for (const MP_FlatNoiseBand& band : out.bands) {
        lum += band.weight * band.luminance;
        chroma += band.weight * band.chroma;
        out.windows += band.weight;
    }
    if (out.windows == 0)
        return out;
    lum /= out.windows;
    chroma /= out.windows;
    out.luminance = float(std::sqrt(lum));
    out.chroma = float(std::sqrt(chroma));
    out.sigma = float(std::sqrt((lum + 2.0 * chroma) / 3.0));
    double peak = 0.0;
    for (const MP_FlatNoiseBand& band : out.bands)
        if (band.weight > 0 && band.weight >= MP_FLATNOISE_PEAK_SHARE * out.windows)
            peak = std::max(peak, Level(band) / 3.0);
    out.peak = float(std::sqrt(peak));
    return out;
}
