// The whole noise a JPEG has left (see MP_jpegnoise.h).
#include "engine/noise/MP_jpegnoise.h"

#include "engine/noise/MP_noiselevel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr int kSide = 8;
constexpr int kCoefficients = kSide * kSide;
// Blocks measured at most: about a megapixel's; a larger photo is sampled on a
// coarser lattice of blocks, so its cost stays that of a small one (22 ms at 24 MP).
constexpr int kMostBlocks = 16384;
// Too few flat blocks say nothing of the noise.
constexpr int kMinFlatBlocks = 64;
// A JPEG's flat blocks step across the grid's lines clearly more than inside; white
// noise steps alike, and texture, which makes few blocks flat, now and then a little
// more. On the tune half of the validation set the noisy photos (white noise) read
// at most 1.30 and their JPEGs of quality 90 at noise 5 of 255 at least 2.32; the
// middle of the two is kept. On the check half white noise read at most 1.61 (a
// clean photo), the JPEGs at noise 5 at least 2.03.
constexpr double kJpegBlockiness = 1.75;
// JPEG noise has three to six times the variance the fine-scale estimate reads
// (quality 90, noise of 5 of 255); past this much the flat blocks hold texture.
constexpr double kMostGain = 8.0;

struct BlockReading {
    double ac = 0.0;     // mean squared AC coefficient over the channels
    double fine = 0.0;   // the fine-scale (Immerkaer) variance on it
    double across = 0.0; // mean squared step across its right and lower grid lines
    double inside = 0.0; // mean squared step between its own pixels
};

// Reads the block at (x0, y0), which has a pixel around it and a neighbour block to
// the right and below; false when it touches a clipped value (clipping cuts the
// noise short).
bool ReadBlock(const uint16_t* rgb, int width, int x0, int y0, BlockReading& out)
{
    const auto at = [&](int x, int y, int c) {
        return double(rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)]);
    };
    for (int y = -1; y <= kSide; ++y)
        for (int x = -1; x <= kSide; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = at(x0 + x, y0 + y, c);
                if (v <= 0.0 || v >= 65535.0)
                    return false;
            }
    // The AC coefficients' energy of an orthonormal DCT is the block's energy about
    // its mean (Parseval), in any orthonormal mix of the channels too.
    double ac = 0.0;
    for (int c = 0; c < 3; ++c) {
        double sum = 0.0, squares = 0.0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const double v = at(x0 + x, y0 + y, c);
                sum += v;
                squares += v * v;
            }
        ac += squares - sum * sum / double(kCoefficients);
    }
    out.ac = ac / double(3 * (kCoefficients - 1));
    // Immerkaer's mask on the block's pixels, reading the ring around it as the
    // weak-texture estimate does, so it sees the steps at the grid.
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
    double fine = 0.0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c) {
                const double m = double(MP_ImmerkaerResponse(
                    rgb + (std::ptrdiff_t(y0 + y) * std::ptrdiff_t(width) + std::ptrdiff_t(x0 + x)) * 3 + c, stride));
                fine += m * m;
            }
    out.fine = fine / (MP_IMMERKAER_ENERGY * double(kCoefficients) * 3.0);
    double across = 0.0, inside = 0.0;
    for (int i = 0; i < kSide; ++i)
        for (int c = 0; c < 3; ++c) {
            const double h = at(x0 + kSide, y0 + i, c) - at(x0 + kSide - 1, y0 + i, c);
            const double v = at(x0 + i, y0 + kSide, c) - at(x0 + i, y0 + kSide - 1, c);
            across += h * h + v * v;
            for (int j = 0; j + 1 < kSide; ++j) {
                const double hi = at(x0 + j + 1, y0 + i, c) - at(x0 + j, y0 + i, c);
                const double vi = at(x0 + i, y0 + j + 1, c) - at(x0 + i, y0 + j, c);
                inside += hi * hi + vi * vi;
            }
        }
    out.across = across / double(2 * kSide * 3);
    out.inside = inside / double(2 * kSide * (kSide - 1) * 3);
    return true;
}

} // namespace

MP_JpegNoise MP_EstimateJpegNoise(int width, int height, const uint16_t* rgb)
{
    MP_JpegNoise out;
    // Blocks with a pixel around them and a whole neighbour to the right and below.
    const int columns = (width - 1) / kSide, rows = (height - 1) / kSide;
    if (!rgb || columns < 2 || rows < 2)
        return out;
    const int stride = std::max(1, int(std::ceil(std::sqrt(double(columns) * double(rows) / kMostBlocks))));
    std::vector<BlockReading> blocks;
    for (int by = 1; by < rows; by += stride)
        for (int bx = 1; bx < columns; bx += stride) {
            BlockReading b;
            if (ReadBlock(rgb, width, bx * kSide, by * kSide, b))
                blocks.push_back(b);
        }
    std::vector<double> sorted;
    sorted.reserve(blocks.size());
    for (const BlockReading& b : blocks)
        sorted.push_back(b.ac);
    std::sort(sorted.begin(), sorted.end());
    const double level = MP_WeakTextureVariance(sorted);
    if (level <= 0.0)
        return out;
    const double bound = level * (1.0 + MP_WEAK_TEXTURE_TOLERANCE);
    double ac = 0.0, fine = 0.0, across = 0.0, inside = 0.0;
    for (const BlockReading& b : blocks) {
        if (b.ac > bound)
            continue;
        ++out.flatBlocks;
        ac += b.ac;
        fine += b.fine;
        across += b.across;
        inside += b.inside;
    }
    out.blockiness = inside > 0.0 ? across / inside : 1.0;
    out.ratio = fine > 0.0 ? ac / fine : 0.0;
    if (out.flatBlocks < kMinFlatBlocks || out.blockiness < kJpegBlockiness)
        return out;
    const double gain = out.ratio;
    if (gain <= 1.0 || gain > kMostGain)
        return out;
    out.gain = gain;
    out.variance = ac / double(out.flatBlocks);
    return out;
}
