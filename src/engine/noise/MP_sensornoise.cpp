#include "engine/noise/MP_sensornoise.h"
#include "engine/MP_host.h"
#include "engine/noise/MP_linearsolve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int RING = MP_SENSOR_RING;
constexpr int NEIGHBOURS = (2 * RING + 1) * (2 * RING + 1) - 1;
constexpr int UNKNOWNS = NEIGHBOURS + 1; // the neighbours' weights and a constant
// The least tenth of the residuals of white noise over its variance, on a flat
// ramp of photon and read noise (a block's residuals share their sites' fit, so
// the spread is wider than 128 independent squares would give).
constexpr double WHITE_QUANTILE = 0.88;
// Blocks per bin, and the most bins: a bin's tenth then rests on 6 blocks or more.
constexpr int BLOCKS_PER_BIN = 64;
constexpr int MOST_BINS = 40;
// A bin further above the line than this carries texture and is left out of it.
constexpr double TRIM = 1.15;
// The blocks read of each colour's plane at most: a fit costs a block far more
// than its sites, and a large photo is read on a share of them spread over it.
constexpr long MOST_BLOCKS = 1500;
// How often the black level is read again from the line: a neighbour's noise is
// counted at its colour's level above black, which the line itself tells.
constexpr int BLACK_ROUNDS = 2;

// One block's prediction, kept in parts so that its residual can be read again at
// another black level (ResidualAt).
struct SBlock {
    double level = 0.0;            // the block's mean
    double squares[2] = {0, 0};    // each fold's squared misses on the sites it did not fit
    int read = 0;                  // the sites the misses were read on
    double weights[2][3] = {};     // each fold's squared weights on the neighbours of each colour
    double colourLevel[3] = {};    // each colour's mean about the block
    int colour = 0;                // the block's own colour
    double residual = 0.0;
};

double ResidualAt(const SBlock& b, double black)
{
    const double own = std::max(1.0, b.colourLevel[b.colour] - black);
    double total = 0.0;
    for (int fold = 0; fold < 2; ++fold) {
        double weights = 0.0;
        for (int c = 0; c < 3; ++c)
            weights += b.weights[fold][c] * std::max(1.0, b.colourLevel[c] - black) / own;
        total += b.squares[fold] / (1.0 + weights);
    }
    return b.read > 0 ? total / b.read : 0.0;
}

// The block of n x n sites of one colour from (x0, y0), two sites apart; false
// where a site is clipped or crushed or the fit is singular.
bool ReadBlock(const uint16_t* mosaic, long stride, int x0, int y0, const int cfa[4], unsigned white, SBlock& out)
{
    constexpr int n = MP_SENSOR_BLOCK, k = UNKNOWNS;
    auto at = [&](int x, int y) { return double(mosaic[long(y) * stride + x]); };
    std::vector<double> rows(size_t(n * n) * size_t(k + 1));
    double sum = 0.0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int x = x0 + 2 * i, y = y0 + 2 * j;
            const double v = at(x, y);
            if (v >= white || v <= 0.0)
                return false;
            double* row = &rows[size_t(j * n + i) * size_t(k + 1)];
            row[0] = v;
            int m = 1;
            for (int dy = -RING; dy <= RING; ++dy)
                for (int dx = -RING; dx <= RING; ++dx)
                    if (dx || dy)
                        row[m++] = at(x + dx, y + dy);
            sum += v;
        }
    out = SBlock{};
    out.level = sum / double(n * n);
    out.colour = cfa[(x0 & 1) + 2 * (y0 & 1)];
    int sites[3] = {0, 0, 0};
    for (int y = y0 - RING; y < y0 + 2 * n + RING; ++y)
        for (int x = x0 - RING; x < x0 + 2 * n + RING; ++x) {
            const int c = cfa[(x & 1) + 2 * (y & 1)];
            out.colourLevel[c] += at(x, y);
            ++sites[c];
        }
    for (int c = 0; c < 3; ++c)
        out.colourLevel[c] = sites[c] ? out.colourLevel[c] / sites[c] : 0.0;
    int colourOf[NEIGHBOURS];
    {
        int m = 0;
        for (int dy = -RING; dy <= RING; ++dy)
            for (int dx = -RING; dx <= RING; ++dx)
                if (dx || dy)
                    colourOf[m++] = cfa[((x0 + dx) & 1) + 2 * ((y0 + dy) & 1)];
    }
    for (size_t r = 0; r < size_t(n * n); ++r) {
        double* row = &rows[r * size_t(k + 1)];
        for (int m = 0; m <= NEIGHBOURS; ++m)
            row[m] -= out.level;
        row[k] = 1.0;
    }
    for (int fold = 0; fold < 2; ++fold) {
        std::vector<double> a(size_t(k * k), 0.0), w(size_t(k), 0.0);
        for (int r = 0; r < n * n; ++r) {
            if (((r % n + r / n) & 1) != fold)
                continue;
            const double* row = &rows[size_t(r) * size_t(k + 1)];
            for (int p = 0; p < k; ++p) {
                for (int q = p; q < k; ++q)
                    a[size_t(p * k + q)] += row[p + 1] * row[q + 1];
                w[size_t(p)] += row[p + 1] * row[0];
            }
        }
        for (int p = 0; p < k; ++p)
            for (int q = 0; q < p; ++q)
                a[size_t(p * k + q)] = a[size_t(q * k + p)];
        if (!MP_SolveLinear(a, w, k))
            return false;
        for (int p = 0; p < NEIGHBOURS; ++p)
            out.weights[fold][colourOf[p]] += w[size_t(p)] * w[size_t(p)];
        for (int r = 0; r < n * n; ++r) {
            if (((r % n + r / n) & 1) == fold)
                continue;
            const double* row = &rows[size_t(r) * size_t(k + 1)];
            double e = row[0];
            for (int p = 0; p < k; ++p)
                e -= w[size_t(p)] * row[p + 1];
            out.squares[fold] += e * e;
            ++out.read;
        }
    }
    return true;
}

struct SBin {
    double level, variance;
};

std::vector<SBin> Bins(std::vector<SBlock>& blocks)
{
    std::vector<SBin> bins;
    const int count = int(blocks.size());
    const int k = std::min(MOST_BINS, count / BLOCKS_PER_BIN);
    if (k < 1)
        return bins;
    std::sort(blocks.begin(), blocks.end(), [](const SBlock& a, const SBlock& b) { return a.level < b.level; });
    for (int b = 0; b < k; ++b) {
        const int from = int((long long)count * b / k), to = int((long long)count * (b + 1) / k);
        std::vector<double> residuals, levels;
        for (int i = from; i < to; ++i) {
            residuals.push_back(blocks[size_t(i)].residual);
            levels.push_back(blocks[size_t(i)].level);
        }
        const auto q = std::ptrdiff_t(MP_SENSOR_QUANTILE * double(residuals.size()));
        std::nth_element(residuals.begin(), residuals.begin() + q, residuals.end());
        std::nth_element(levels.begin(), levels.begin() + std::ptrdiff_t(levels.size() / 2), levels.end());
        bins.push_back({levels[levels.size() / 2], residuals[size_t(q)] / WHITE_QUANTILE});
    }
    return bins;
}

// The line through the bins by least squares on their relative misses, bins more
// than TRIM above it left out and the fit repeated: texture lifts a bin, and a
// line laid under every bin would rest on the two lowest by chance.
bool TrimmedLine(const std::vector<SBin>& bins, double& gain, double& offset)
{
    std::vector<bool> keep(bins.size(), true);
    for (size_t round = 0; round <= bins.size(); ++round) {
        double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (size_t i = 0; i < bins.size(); ++i)
            if (keep[i] && bins[i].variance > 0.0) {
                const double w = 1.0 / (bins[i].variance * bins[i].variance);
                sw += w;
                sx += w * bins[i].level;
                sy += w * bins[i].variance;
                sxx += w * bins[i].level * bins[i].level;
                sxy += w * bins[i].level * bins[i].variance;
            }
        if (!(sw > 0.0))
            return false;
        const double det = sw * sxx - sx * sx;
        gain = det > 1e-12 * sw * sxx ? std::max(0.0, (sw * sxy - sx * sy) / det) : 0.0;
        offset = (sy - gain * sx) / sw;
        bool changed = false;
        for (size_t i = 0; i < bins.size(); ++i) {
            const bool k = bins[i].variance <= TRIM * (gain * bins[i].level + offset);
            changed = changed || k != keep[i];
            keep[i] = k;
        }
        if (!changed)
            return true;
    }
    return true;
}

} // namespace

double MP_SensorNoise::Variance(double level) const
{
    // A variance is never below what the offset leaves at a dark site nor below zero.
    return std::max(1e-6, gain * level + offset);
}

MP_SensorNoise MP_EstimateSensorNoise(const uint16_t* mosaic, long stride, int width, int height, const int cfa[4],
                                      unsigned white)
{
    MP_SensorNoise out;
    constexpr int side = 2 * MP_SENSOR_BLOCK;
    if (!mosaic || width < side + 2 * RING + 2 || height < side + 2 * RING + 2)
        return out;
    for (int i = 0; i < 4; ++i)
        if (cfa[i] < 0 || cfa[i] > 2)
            return out;
    const long planeBlocks = long((width - 2 * RING) / side) * long((height - 2 * RING) / side);
    const long thin = std::max(1L, planeBlocks / MOST_BLOCKS);
    std::vector<std::pair<int, int>> origins;
    for (int oy = 0; oy < 2; ++oy)
        for (int ox = 0; ox < 2; ++ox)
            for (int y0 = RING + 1 + oy, by = 0; y0 + side + RING <= height; y0 += side, ++by)
                for (int x0 = RING + 1 + ox, bx = 0; x0 + side + RING <= width; x0 += side, ++bx)
                    if ((bx + by) % thin == 0)
                        origins.emplace_back(x0, y0);
    // The fits are the reading's cost, each block's its own: they run on the task pool.
    std::vector<SBlock> blocks = MP_readEveryItem<SBlock>(int32_t(origins.size()), [&](int i) {
        SBlock b;
        return ReadBlock(mosaic, stride, origins[size_t(i)].first, origins[size_t(i)].second, cfa, white, b)
                   ? std::optional<SBlock>(b)
                   : std::nullopt;
    });
    double black = 0.0;
    for (int round = 0; round <= BLACK_ROUNDS; ++round) {
        for (SBlock& b : blocks)
            b.residual = ResidualAt(b, black);
        const std::vector<SBin> bins = Bins(blocks);
        if (bins.empty() || !TrimmedLine(bins, out.gain, out.offset))
            return MP_SensorNoise{};
        if (out.gain > 0.0)
            black = std::clamp(-out.offset / out.gain, 0.0, bins.front().level);
    }
    out.black = black;
    out.valid = true;
    return out;
}
