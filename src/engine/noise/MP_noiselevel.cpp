// Weak-texture block noise estimate (see MP_noiselevel.h).
#include "engine/noise/MP_noiselevel.h"

#include "engine/MP_host.h"
#include "engine/noise/MP_jpegnoise.h"
#include "engine/noise/MP_sharednoise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr int kBlock = MP_NOISE_BLOCK;
// How far a noise-only block's energy strays: the squared responses of one block
// (256 per channel, about 68 independent ones after the mask's overlap, three
// channels) have a relative spread of about 0.1; three of those.
constexpr double kTolerance = MP_WEAK_TEXTURE_TOLERANCE;
constexpr int kMinBlocks = 8;
constexpr int kRounds = 100;
constexpr int kBins = MP_NOISE_BANDS;
// Flat blocks stepping this much more across the 8 x 8 grid's lines than inside
// them: a JPEG's grid. Camera JPEGs of quality 92 on the validation set stepped
// 1.26 to 2.68 times, the same photos developed without a JPEG 1.00 to 1.14.
constexpr double kJpegGridShows = 1.2;

// What a block's mask responses are summed over: each colour channel on its own
// (luminance), or the two opponent chroma planes (R - G) / sqrt 2 and
// (R + G - 2B) / sqrt 6, which are orthonormal, so noise of sigma in every
// channel reads sigma there, while noise common to all channels reads nothing.
// Both: the two from one reading of the pixels (the source's measure wants both).
// Whole: the channels, and each block's variance about its best plane (the noise at
// every scale on a flat block).
enum class Planes { Channels, Chroma, Both, Whole };

// A block's brightness and its mean squared mask responses; -1 when it is blown or
// crushed (clipping cuts the noise short and would read low), -2 before it is
// measured or when its planes were not asked for.
struct BlockMeasure {
    double energy = -2.0; // the channels
    double chroma = -2.0; // the chroma planes
    double plane = -2.0;  // the channels' variance about their planes (Planes::Whole)
    double mean = 0.0;
};
constexpr double kClipped = -1.0;

// How many values of the block touch an end of the range (MP_NoiseTouchesEnd), and
// whether any of the block or of the one-pixel ring its mask reads does: only then
// does a sample's own neighbourhood have to be searched.
struct ClipCount {
    int inside = 0;
    bool any = false;
};
ClipCount CountClipping(const uint16_t* rgb, std::ptrdiff_t stride, int x0, int y0)
{
    // Plain counts over whole rows, which the compiler vectorises: this runs for
    // every block of every measure.
    const auto touching = [](const uint16_t* p, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i)
            count += MP_NoiseTouchesEnd(p[i]) ? 1 : 0;
        return count;
    };
    ClipCount out;
    int ring = 0;
    for (int y = y0 - 1; y <= y0 + kBlock; ++y) {
        const uint16_t* p = rgb + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x0 - 1) * 3;
        if (y < y0 || y == y0 + kBlock) {
            ring += touching(p, (kBlock + 2) * 3);
            continue;
        }
        out.inside += touching(p + 3, kBlock * 3);
        ring += touching(p, 3) + touching(p + (kBlock + 1) * 3, 3);
    }
    out.any = out.inside > 0 || ring > 0;
    return out;
}

// Measures the block at (x0, y0) on the planes asked for. The mask is linear, so a
// chroma plane's response is the same mix of the channels'. Responses are whole
// numbers, and so are the sums of their squares over a block (below 2^53): summed
// as integers they are exactly what summing them as doubles gives.
// The mean over the channels of a block's variance about its least-squares plane.
double PlaneVariance(const uint16_t* rgb, int width, int x0, int y0)
{
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
    // Centred coordinates -7.5 ... 7.5: their squares sum to 16 x 340 each way.
    constexpr double kAxis = 16.0 * 340.0, kCount = kBlock * kBlock;
    double total = 0.0;
    for (int c = 0; c < 3; ++c) {
        double sum = 0.0, sq = 0.0, sx = 0.0, sy = 0.0;
        for (int y = 0; y < kBlock; ++y) {
            const uint16_t* p = rgb + std::ptrdiff_t(y0 + y) * stride + std::ptrdiff_t(x0) * 3 + c;
            for (int x = 0; x < kBlock; ++x, p += 3) {
                const double v = double(*p);
                sum += v;
                sq += v * v;
                sx += (double(x) - 7.5) * v;
                sy += (double(y) - 7.5) * v;
            }
        }
        total += std::max(0.0, sq - sum * sum / kCount - sx * sx / kAxis - sy * sy / kAxis) / (kCount - 3.0);
    }
    return total / 3.0;
}

// The squared mask responses of a pixel's two opponent chroma planes, (R - G) / sqrt 2
// and (R + G - 2B) / sqrt 6, summed.
inline double ChromaEnergy(std::int64_t r, std::int64_t g, std::int64_t b)
{
    const double u = double(r - g), v = double(r + g - 2 * b);
    return u * u / 2.0 + v * v / 6.0;
}

// A block that no clipped value reaches: the mask's responses of a whole row of
// values in one loop the compiler vectorises. Its sums are of whole numbers and the
// chroma planes are summed pixel by pixel in the same order as where clipped
// values are searched, so both ways give the same figures.
void MeasureUnclippedBlock(const uint16_t* rgb, std::ptrdiff_t stride, int x0, int y0, bool channels, bool chroma,
                           BlockMeasure& out)
{
    constexpr int kValues = kBlock * 3;
    std::int64_t channelSum = 0, level = 0;
    double chromaSum = 0.0;
    for (int y = y0; y < y0 + kBlock; ++y) {
        const uint16_t* p = rgb + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x0) * 3;
        std::int32_t r[kValues];
        std::int32_t rowLevel = 0;
        for (int i = 0; i < kValues; ++i) {
            r[i] = MP_ImmerkaerResponse<std::int32_t>(p + i, stride);
            rowLevel += p[i];
        }
        level += rowLevel;
        if (channels)
            for (int i = 0; i < kValues; ++i)
                channelSum += std::int64_t(r[i]) * std::int64_t(r[i]);
        if (chroma)
            for (int i = 0; i < kValues; i += 3)
                chromaSum += ChromaEnergy(r[i], r[i + 1], r[i + 2]);
    }
    out.mean = double(level) / double(kBlock * kBlock * 3);
    if (channels)
        out.energy = double(channelSum) / double(kBlock * kBlock * 3) / MP_IMMERKAER_ENERGY;
    if (chroma)
        out.chroma = chromaSum / double(kBlock * kBlock * 2) / MP_IMMERKAER_ENERGY;
}

void MeasureBlock(const uint16_t* rgb, int width, int x0, int y0, Planes planes, BlockMeasure& out)
{
    const bool channels = planes != Planes::Chroma, chroma = planes == Planes::Chroma || planes == Planes::Both;
    std::int64_t channelSum = 0;
    double chromaSum = 0.0, level = 0.0;
    int channelCount = 0, chromaCount = 0;
    // Signed, so the row above is reached without an unsigned wrap.
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
    const ClipCount clip = CountClipping(rgb, stride, x0, y0);
    if (double(clip.inside) > MP_NOISE_CLIP_SHARE * double(kBlock * kBlock * 3)) {
        out.energy = channels ? kClipped : -2.0;
        out.chroma = chroma ? kClipped : -2.0;
        return;
    }
    if (!clip.any) {
        MeasureUnclippedBlock(rgb, stride, x0, y0, channels, chroma, out);
        if (planes == Planes::Whole)
            out.plane = PlaneVariance(rgb, width, x0, y0);
        return;
    }
    // Some value of the block or its ring touches an end: each sample's own
    // neighbourhood is searched.
    for (int y = y0; y < y0 + kBlock; ++y)
        for (int x = x0; x < x0 + kBlock; ++x) {
            const uint16_t* p = rgb + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x) * 3;
            level += double(p[0]) + double(p[1]) + double(p[2]);
            std::int64_t r[3];
            bool clipped[3] = {false, false, false};
            for (int c = 0; c < 3; ++c) {
                const uint16_t* q = p + c;
                for (const std::ptrdiff_t row : {-stride, std::ptrdiff_t(0), stride})
                    for (const std::ptrdiff_t col : {-3, 0, 3})
                        clipped[c] = clipped[c] || MP_NoiseTouchesEnd(q[row + col]);
                r[c] = MP_ImmerkaerResponse(q, stride);
            }
            if (channels)
                for (int c = 0; c < 3; ++c)
                    if (!clipped[c]) {
                        channelSum += r[c] * r[c];
                        ++channelCount;
                    }
            if (chroma && !clipped[0] && !clipped[1] && !clipped[2]) {
                chromaSum += ChromaEnergy(r[0], r[1], r[2]);
                chromaCount += 2;
            }
        }
    out.mean = level / double(kBlock * kBlock * 3);
    const auto energy = [](double sum, int count, int samples) {
        return count < samples / 2 ? kClipped : sum / double(count) / MP_IMMERKAER_ENERGY;
    };
    if (channels)
        out.energy = energy(double(channelSum), channelCount, kBlock * kBlock * 3);
    if (planes == Planes::Whole)
        out.plane = out.energy >= 0.0 ? PlaneVariance(rgb, width, x0, y0) : kClipped;
    if (chroma)
        out.chroma = energy(chromaSum, chromaCount, kBlock * kBlock * 2);
}

} // namespace

double MP_WeakTextureVariance(const std::vector<double>& sorted)
{
    if (int(sorted.size()) < kMinBlocks)
        return -1.0;
    // Started low: from the median, a photo whose blocks are three quarters one
    // texture would settle on a mix of that texture and the flat rest.
    double estimate = sorted[sorted.size() / 10];
    for (int round = 0; round < kRounds; ++round) {
        const auto end = std::upper_bound(sorted.begin(), sorted.end(), estimate * (1.0 + kTolerance));
        const auto n = end - sorted.begin();
        if (n < kMinBlocks)
            break;
        double sum = 0.0;
        for (auto it = sorted.begin(); it != end; ++it)
            sum += *it;
        const double next = sum / double(n);
        const bool settled = std::fabs(next - estimate) <= 1e-4 * estimate;
        estimate = next;
        if (settled)
            break;
    }
    return estimate;
}

namespace {

// The measures of every block, in row-major order. Blocks are independent, so rows
// of blocks are measured on the task pool; the order of the results, and so the
// estimate, does not depend on the thread count.
struct BlockValues : TaskValues {
    const uint16_t* rgb = nullptr;
    int width = 0, columns = 0;
    int x0 = 1, y0 = 1; // the first block's top left pixel
    Planes planes = Planes::Channels;
    BlockMeasure* out = nullptr;
};

void MeasureBlockRow(const BlockValues& v, int row)
{
    for (int c = 0; c < v.columns; ++c) {
        MeasureBlock(v.rgb, v.width, v.x0 + c * kBlock, v.y0 + row * kBlock, v.planes,
                     v.out[size_t(row) * size_t(v.columns) + size_t(c)]);
    }
}

void MeasureBlockRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const BlockValues*>(t.values);
    for (int row = t.yfrom; row < t.yto; ++row)
        MeasureBlockRow(v, row);
}

// Appends the blocks of one region to out, in row-major order.
void MeasureBlocks(const MP_NoiseBlockRegion& region, Planes planes, std::vector<BlockMeasure>& out)
{
    const int columns = region.columns, rows = region.rows;
    if (!region.rgb || columns <= 0 || rows <= 0)
        return;
    const size_t first = out.size();
    out.resize(first + size_t(columns) * size_t(rows));
    BlockValues v;
    v.rgb = region.rgb;
    v.width = region.width;
    v.columns = columns;
    v.x0 = region.x0;
    v.y0 = region.y0;
    v.planes = planes;
    v.out = out.data() + first;
    MP_runRowPass(MeasureBlockRows, MP_taskTemplate(nullptr, &v), rows);
    // A pending cancel request may have dropped tasks: their rows are measured here.
    for (int row = 0; row < rows; ++row)
        if (const BlockMeasure& m = v.out[size_t(row) * size_t(columns)]; m.energy == -2.0 && m.chroma == -2.0)
            MeasureBlockRow(v, row);
}

// Whether a region's blocks and the one-pixel ring the mask reads lie inside its buffer.
bool Fits(const MP_NoiseBlockRegion& r)
{
    return r.x0 >= 1 && r.y0 >= 1 && r.columns >= 0 && r.rows >= 0 &&
           std::int64_t(r.x0) + std::int64_t(r.columns) * kBlock + 1 <= r.width &&
           std::int64_t(r.y0) + std::int64_t(r.rows) * kBlock + 1 <= r.height;
}

// The blocks of the regions that fit, one after the other.
std::vector<BlockMeasure> MeasureRegions(const MP_NoiseBlockRegion* regions, int count, Planes planes)
{
    std::vector<BlockMeasure> measured;
    for (int i = 0; regions && i < count; ++i)
        if (Fits(regions[i]))
            MeasureBlocks(regions[i], planes, measured);
    return measured;
}

// The weak-texture variance of each brightness group over measured blocks, from
// their channels' energies or (chroma) their chroma planes', with the groups'
// block counts.
MP_NoiseBands BandsOf(const std::vector<BlockMeasure>& measured, double BlockMeasure::*field)
{
    MP_NoiseBands out{};
    // Noise often grows with brightness (photon noise): blocks are grouped by their
    // brightness and each group finds its own weak-texture level, so dark quiet
    // blocks do not stand for the bright ones. The result is the root mean square
    // over the photo's blocks.
    std::vector<double> bins[kBins];
    std::vector<std::pair<double, double>> blocks; // (energy, brightness)
    for (const BlockMeasure& m : measured)
        if (const double energy = m.*field; energy >= 0.0) {
            bins[std::clamp(int(m.mean / 65536.0 * kBins), 0, kBins - 1)].push_back(energy);
            blocks.emplace_back(energy, m.mean);
        } else if (energy == kClipped) {
            ++out.clipped;
        }
    std::vector<double> all;
    double level[kBins];
    for (int b = 0; b < kBins; ++b) {
        std::sort(bins[b].begin(), bins[b].end());
        level[b] = MP_WeakTextureVariance(bins[b]);
        all.insert(all.end(), bins[b].begin(), bins[b].end());
    }
    if (all.empty())
        return out;
    std::sort(all.begin(), all.end());
    const double overall = MP_WeakTextureVariance(all);
    // Brightness of the blocks the whole-photo level rests on. Photon noise's
    // variance grows at most in proportion to brightness, so a group may read at
    // most overall x its brightness / that brightness: above it, it reads texture.
    double quietSum = 0.0, quietCount = 0.0;
    for (const auto& [e, mean] : blocks)
        if (overall >= 0.0 && e <= overall * (1.0 + kTolerance)) {
            quietSum += mean;
            quietCount += 1.0;
        }
    const double quietMean = quietCount > 0.0 ? std::max(quietSum / quietCount, 1.0) : 0.0;
    for (int b = 0; b < kBins; ++b) {
        // A group too small for its own level takes the nearest group's, or the whole photo's.
        double v = level[b];
        for (int d = 1; v < 0.0 && d < kBins; ++d) {
            if (b - d >= 0 && level[b - d] >= 0.0)
                v = level[b - d];
            else if (b + d < kBins && level[b + d] >= 0.0)
                v = level[b + d];
        }
        if (v < 0.0)
            v = overall >= 0.0 ? overall : all[all.size() / 2];
        if (overall >= 0.0 && quietMean > 0.0 && field != &BlockMeasure::plane)
            v = std::min(v, overall * std::max(1.0, (double(b) + 0.5) * 65536.0 / kBins / quietMean));
        out.variance[b] = std::max(v, 0.0);
        out.blocks[b] = int(bins[b].size());
    }
    return out;
}

// The weak-texture variance of each brightness group over the blocks of the
// regions, with the groups' block counts.
MP_NoiseBands EstimateBands(const MP_NoiseBlockRegion* regions, int count, Planes planes)
{
    return BandsOf(MeasureRegions(regions, count, planes),
                   planes == Planes::Chroma ? &BlockMeasure::chroma : &BlockMeasure::energy);
}

// The root mean square of the groups' levels over the photo's blocks.
float RootMeanSquare(const MP_NoiseBands& bands)
{
    double sum = 0.0, blocks = 0.0;
    for (int b = 0; b < MP_NOISE_BANDS; ++b) {
        sum += bands.variance[b] * double(bands.blocks[b]);
        blocks += double(bands.blocks[b]);
    }
    return blocks > 0.0 ? float(std::sqrt(sum / blocks)) : 0.0f;
}

float EstimateSigma(const MP_NoiseBlockRegion* regions, int count, Planes planes)
{
    return RootMeanSquare(EstimateBands(regions, count, planes));
}

// The noise tiles of the photo as block regions (the whole photo where not one fits).
std::vector<MP_NoiseBlockRegion> TileRegions(int width, int height, const uint16_t* rgb)
{
    std::vector<MP_NoiseBlockRegion> regions;
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(width, height))
        regions.push_back({rgb, width, height, t.x, t.y, MP_NOISETILE_BLOCKS, MP_NOISETILE_BLOCKS});
    if (regions.empty())
        regions.push_back(MP_WholeNoiseRegion(width, height, rgb));
    return regions;
}

// What the whole sigma of the photo's noise is to the fine-scale sigma it reads (1
// for white noise): a source is placed on the ladder by its whole noise. A JPEG's
// noise is read on its own grid (MP_jpegnoise.h). The whole sigma of noise that
// neighbours share (a camera's demosaicing and processing) is read as the fine one
// is, by the weak-texture iteration per brightness group, on each block's variance
// about its best plane instead of its mask energy: a flat block holds nothing else,
// and the iteration keeps the flat ones. It counts where it reads at least
// MP_SHARED_NOISE_WHOLE_RATIO times the fine sigma and texture does not rule the
// binned readings (MP_sharednoise.h). The model of MP_SharedNoiseFineShare covers only
// the blur of a [1 2 1] kernel; a camera's noise, shared over a JPEG's blocks too,
// read up to eight times its fine sigma.
float WholeNoiseGain(int width, int height, const uint16_t* rgb, float sigma)
{
    if (!(sigma > 0.0f))
        return 1.0f;
    const MP_JpegNoise s = MP_EstimateJpegNoise(width, height, rgb);
    if (s.Found())
        return std::max(1.0f, float(std::sqrt(s.variance)) / sigma);
    const std::vector<MP_NoiseBlockRegion> tiles = TileRegions(width, height, rgb);
    const int n = int(tiles.size());
    const std::vector<BlockMeasure> measured = MeasureRegions(tiles.data(), n, Planes::Whole);
    const double fine = RootMeanSquare(BandsOf(measured, &BlockMeasure::energy));
    const double whole = RootMeanSquare(BandsOf(measured, &BlockMeasure::plane));
    if (!(fine > 0.0) || !(whole >= MP_SHARED_NOISE_WHOLE_RATIO * fine))
        return 1.0f;
    // Binned readings that keep growing from 2 x 2 to 4 x 4 are texture's, unless a
    // JPEG's grid shows: its blocks hold noise shared over eight pixels.
    if (s.blockiness < kJpegGridShows) {
        const double binned = MP_EstimateBinnedNoiseSigma(tiles.data(), n);
        if (MP_EstimateBinnedNoiseSigma(tiles.data(), n, 4) >= MP_SHARED_NOISE_TEXTURE_GROWTH * binned)
            return 1.0f;
    }
    return float(std::min(whole / fine, MP_SHARED_NOISE_MOST_GAIN));
}

} // namespace

double MP_WholeOverFineNoise(int width, int height, const uint16_t* rgb)
{
    const std::vector<MP_NoiseBlockRegion> tiles = TileRegions(width, height, rgb);
    const std::vector<BlockMeasure> measured = MeasureRegions(tiles.data(), int(tiles.size()), Planes::Whole);
    const double fine = RootMeanSquare(BandsOf(measured, &BlockMeasure::energy));
    return fine > 0.0 ? RootMeanSquare(BandsOf(measured, &BlockMeasure::plane)) / fine : 0.0;
}

float MP_EstimateNoiseSigma(int width, int height, const uint16_t* rgb)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb);
    return EstimateSigma(&whole, 1, Planes::Channels);
}

float MP_EstimateChromaNoiseSigma(int width, int height, const uint16_t* rgb)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb);
    return EstimateSigma(&whole, 1, Planes::Chroma);
}

MP_NoiseBlockRegion MP_WholeNoiseRegion(int width, int height, const uint16_t* rgb)
{
    return {rgb, width, height, 1, 1, (width - 2) / kBlock, (height - 2) / kBlock};
}

float MP_EstimateNoiseSigmaOfRegions(const MP_NoiseBlockRegion* regions, int count)
{
    return EstimateSigma(regions, count, Planes::Channels);
}

std::vector<MP_NoiseTile> MP_NoiseTileLayout(int width, int height)
{
    std::vector<MP_NoiseTile> tiles;
    const int columns = (width - 2) / kBlock, rows = (height - 2) / kBlock;
    const int side = MP_NOISETILE_BLOCKS;
    if (columns < side || rows < side)
        return tiles;
    const double area = double(columns) * double(rows);
    const double wanted = std::max(area / MP_NOISETILE_SHARE, MP_NOISETILE_MIN_BLOCKS);
    const int fitX = columns / side, fitY = rows / side;
    const int want = std::min(int(std::ceil(wanted / double(side * side))), fitX * fitY);
    // About as many tiles across as the photo's shape asks, spread evenly from edge to edge.
    int ny = std::clamp(int(std::lround(std::sqrt(double(want) * double(rows) / double(columns)))), 1, fitY);
    int nx = std::clamp((want + ny - 1) / ny, 1, fitX);
    ny = std::clamp((want + nx - 1) / nx, 1, fitY);
    const auto spread = [side](int i, int n, int blocks) {
        return n == 1 ? (blocks - side) / 2 : int(std::lround(double(i) * double(blocks - side) / double(n - 1)));
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            tiles.push_back({1 + spread(i, nx, columns) * kBlock, 1 + spread(j, ny, rows) * kBlock, side * kBlock});
    return tiles;
}

float MP_NoiseValueOfSigma(float sigma16)
{
    // 5 / sqrt(3) is the grid estimate's factor on white noise; its cells of 26 pixels
    // (a photo of about one megapixel) normalise by fewer samples than they sum, 1.4 x,
    // and its damping by the area took 0.95 at 1333 x 750.
    constexpr float kScale = 2.8868f * 1.3967f * 0.9523f;
    const float v = kScale * sigma16 / 65535.0f;
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.999f) : 0.0f;
}

MP_NoiseBands MP_EstimateNoiseBands(const MP_NoiseBlockRegion* regions, int count)
{
    return EstimateBands(regions, count, Planes::Channels);
}

float MP_EstimateNoiseSigmaAndPeak(int width, int height, const uint16_t* rgb, float& peak)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb);
    const MP_NoiseBands bands = EstimateBands(&whole, 1, Planes::Channels);
    const float sigma = RootMeanSquare(bands);
    const float gain = WholeNoiseGain(width, height, rgb, sigma);
    peak = MP_PeakNoiseSigma(bands) * gain;
    return sigma * gain;
}

float MP_NoiseSigmaOfBands(const MP_NoiseBands& bands) { return RootMeanSquare(bands); }

bool MP_NoiseBandsAllClipped(const MP_NoiseBands& bands)
{
    int blocks = 0;
    for (int b = 0; b < MP_NOISE_BANDS; ++b)
        blocks += bands.blocks[b];
    return blocks == 0 && bands.clipped > 0;
}

float MP_PeakNoiseSigma(const MP_NoiseBands& bands)
{
    int blocks = 0;
    for (int b = 0; b < MP_NOISE_BANDS; ++b)
        blocks += bands.blocks[b];
    double peak = 0.0;
    for (int b = 0; b < MP_NOISE_BANDS; ++b)
        if (bands.blocks[b] > 0 && double(bands.blocks[b]) >= MP_NOISE_PEAK_SHARE * double(blocks))
            peak = std::max(peak, bands.variance[b]);
    return float(std::sqrt(peak));
}

MP_SourceNoiseSigmas MP_EstimateSourceNoiseSigmas(int width, int height, const uint16_t* rgb)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb);
    const std::vector<BlockMeasure> measured = MeasureRegions(&whole, 1, Planes::Both);
    MP_SourceNoiseSigmas out;
    const MP_NoiseBands bands = BandsOf(measured, &BlockMeasure::energy);
    out.allClipped = MP_NoiseBandsAllClipped(bands);
    out.sigma = RootMeanSquare(bands);
    const float gain = WholeNoiseGain(width, height, rgb, out.sigma);
    out.sigma *= gain;
    out.peak = MP_PeakNoiseSigma(bands) * gain;
    out.chroma = RootMeanSquare(BandsOf(measured, &BlockMeasure::chroma));
    return out;
}
