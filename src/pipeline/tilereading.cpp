// The climb's reading of a ladder step on the noise tiles (see tilereading.h).
#include "pipeline/tilereading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/noise/MP_jpegnoise.h"
#include "engine/noise/MP_sharednoise.h"
#include "pipeline/forrows.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A fixed draw of N(0, 1) for each value index of the mosaic: Box-Muller on a
// counter-based hash, so that rows can be drawn on any thread in any order and
// the same photo always gets the same pair.
double Normal(uint64_t index)
{
    uint64_t h = (index >> 1) + 0x9E3779B97F4A7C15ull * 97u;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    const double u1 = (double(h >> 40) + 0.5) / 16777216.0;
    const double u2 = (double(h & 0xFFFFFFu) + 0.5) / 16777216.0;
    const double r = std::sqrt(-2.0 * std::log(u1));
    return (index & 1u) ? r * std::sin(2.0 * kPi * u2) : r * std::cos(2.0 * kPi * u2);
}

// The pixels of a region: whole blocks.
int RegionWidth(const MP_NoiseBlockRegion& r) { return r.columns * MP_NOISE_BLOCK; }
int RegionHeight(const MP_NoiseBlockRegion& r) { return r.rows * MP_NOISE_BLOCK; }

// The offset of each region's first value in region order, and after them the count of all values.
std::vector<size_t> Offsets(const std::vector<MP_NoiseBlockRegion>& regions)
{
    std::vector<size_t> offsets(regions.size() + 1, 0);
    for (size_t i = 0; i < regions.size(); ++i)
        offsets[i + 1] = offsets[i] + size_t(RegionWidth(regions[i])) * size_t(RegionHeight(regions[i])) * 3;
    return offsets;
}

// The sum over the regions' values of f(value index in the mosaic, offset in region
// order), the regions summed on the pool; offsets as Offsets gives them.
template <typename F>
double SumOverRegions(const std::vector<MP_NoiseBlockRegion>& regions, const std::vector<size_t>& offsets,
                      const F& f)
{
    std::vector<double> sums(regions.size(), 0.0);
    pipeline::ForRows(unsigned(regions.size()), true, [&](unsigned from, unsigned to) {
        for (unsigned i = from; i < to; ++i) {
            const MP_NoiseBlockRegion& r = regions[i];
            size_t offset = offsets[i];
            double sum = 0.0;
            for (int y = 0; y < RegionHeight(r); ++y) {
                const size_t row = (size_t(r.y0 + y) * size_t(r.width) + size_t(r.x0)) * 3;
                for (size_t k = 0; k < size_t(RegionWidth(r)) * 3; ++k)
                    sum += f(row + k, offset++);
            }
            sums[i] = sum;
        }
    });
    double total = 0.0;
    for (double s : sums)
        total += s;
    return total;
}

// body(i) for every value index i of a mosaic, rows on the pool: every value on its own.
template <typename F>
void ForValues(const CPostProcessing::STileMosaic& mosaic, const F& body)
{
    const size_t rowValues = size_t(mosaic.width) * 3;
    pipeline::ForRows(unsigned(mosaic.height), true, [&](unsigned from, unsigned to) {
        for (size_t i = size_t(from) * rowValues; i < size_t(to) * rowValues; ++i)
            body(i);
    });
}

// A tile's copy in the mosaic (its region and the margin around it, cut where the
// mosaic ends) and where the photo's 16-pixel grid begins in it: the tiles' blocks
// begin one pixel past a line of the grid (MP_NoiseTileLayout).
struct TileRect {
    int x0, y0, w, h, gridX, gridY;
};
TileRect RectOf(const MP_NoiseBlockRegion& r, int margin)
{
    const int x0 = std::max(0, r.x0 - margin), y0 = std::max(0, r.y0 - margin);
    const int x1 = std::min(r.width, r.x0 + RegionWidth(r) + margin);
    const int y1 = std::min(r.height, r.y0 + RegionHeight(r) + margin);
    return {x0, y0, x1 - x0, y1 - y0, r.x0 - 1 - x0, r.y0 - 1 - y0};
}

} // namespace

CTileReading::CTileReading(const unsigned short* source, int width, int height, const MP_SensorSigma& sensor)
    : m_pSource(source), m_iWidth(width), m_iHeight(height),
      m_Source(CPostProcessing::TileMosaicOf(source, width, height, CPostProcessing::MEASURE_MOST_TILES))
{
    const std::vector<MP_NoiseBlockRegion>& regions = m_Source.regions;
    if (regions.empty())
        return;
    MarkUnclipped();
    if (m_dValues <= 0.0)
        return;
    m_Bands = MP_EstimateNoiseBands(regions.data(), int(regions.size()));
    const float sigma = MP_EstimateNoiseSigmaOfRegions(regions.data(), int(regions.size()));
    m_dSigma = double(sigma);
    if (!Valid())
        return;
    // A RAW's sensor noise, carried block by block, is drawn in the shape its flat
    // blocks show; with too few of them the pairs below are drawn.
    if (!sensor.blocks.empty() && m_Source.sourceX.size() == size_t(m_Source.width) &&
        m_Source.sourceY.size() == size_t(m_Source.height)) {
        const MP_NoiseShape shape = MP_ReadNoiseShape(m_Source.rgb.data(), m_Source.width, m_Blocks.Flat());
        if (shape.valid) {
            std::vector<float> d(m_Source.rgb.size());
            SensorDraw(shape, sensor, d);
            m_bSensor = m_bUnbounded = true;
            PairOf(d);
            return;
        }
    }
    // A JPEG's noise is drawn as the JPEG leaves it, with the tables its
    // coefficients show.
    if (const int quality = MP_FindJpegQuality(width, height, source); quality > 0) {
        m_bShared = MP_EstimateJpegNoise(width, height, source).ratio >= SHARED_JPEG_RATIO &&
                    MP_WholeOverFineNoise(width, height, source) >= MP_SHARED_NOISE_WHOLE_RATIO;
        JpegPair(MP_JpegQualityTables(quality));
        return;
    }
    // Noise shared by neighbours reads far lower on the fine scale than binned; its
    // pair is drawn so shared, at the sigma it truly has.
    std::vector<float> d(m_Source.rgb.size());
    const double binned = MP_EstimateBinnedNoiseSigma(regions.data(), int(regions.size()));
    if (const double t = MP_EstimateSharedNoiseBlur(regions.data(), int(regions.size()), m_dSigma, binned); t > 0.0) {
        m_dSharedBlur = t;
        m_dSigma /= MP_SharedNoiseFineShare(t);
        SharedDraw(t, d);
    } else {
        m_bUnsure = binned > UNSURE_RATIO * m_dSigma;
        // No binned reading (noise that binning cancels) is no sign of a clean sigma.
        m_bUnbounded = !m_bUnsure && binned > 0.0 && binned < UNTEXTURED_RATIO * m_dSigma;
        ForValues(m_Source, [&](size_t i) { d[i] = float(SigmaAt(m_Source.rgb[i]) * Normal(i)); });
    }
    PairOf(d);
}

void CTileReading::MarkUnclipped()
{
    // A blown or crushed block keeps whatever a step does to it and the pair's
    // noise there is clipped: it would only dilute the readings.
    m_Kept.assign(m_Source.rgb.size() / 3, 0);
    const int w = m_Source.width;
    size_t kept = 0;
    for (const MP_NoiseBlockRegion& r : m_Source.regions)
        for (int by = 0; by < r.rows; ++by)
            for (int bx = 0; bx < r.columns; ++bx) {
                const int x0 = r.x0 + bx * MP_NOISE_BLOCK, y0 = r.y0 + by * MP_NOISE_BLOCK;
                int touching = 0;
                for (int y = y0; y < y0 + MP_NOISE_BLOCK; ++y) {
                    const uint16_t* p = m_Source.rgb.data() + (size_t(y) * size_t(w) + size_t(x0)) * 3;
                    for (int i = 0; i < MP_NOISE_BLOCK * 3; ++i)
                        touching += MP_NoiseTouchesEnd(p[i]) ? 1 : 0;
                }
                if (double(touching) > MP_NOISE_CLIP_SHARE * double(MP_NOISE_BLOCK * MP_NOISE_BLOCK * 3))
                    continue;
                for (int y = y0; y < y0 + MP_NOISE_BLOCK; ++y)
                    std::fill_n(m_Kept.begin() + std::ptrdiff_t(size_t(y) * size_t(w) + size_t(x0)), MP_NOISE_BLOCK, 1);
                kept += MP_NOISE_BLOCK * MP_NOISE_BLOCK;
            }
    m_dValues = double(kept) * 3.0;
    m_Blocks = ResultCheck::CFlatBlocks(m_Source.regions, [&](ResultCheck::SBlock b) {
        return m_Kept[size_t(b.y) * size_t(w) + size_t(b.x)] != 0;
    });
    m_Blocks.ChooseFlat(m_Source.rgb.data(), w);
}

void CTileReading::SharedDraw(double t, std::vector<float>& d) const
{
    // White draws blurred along rows, then columns, edges repeated; each value then
    // takes the bands' fine sigma at its own value, raised to the whole sigma.
    const int w = m_Source.width, h = m_Source.height;
    const double scale = 1.0 / (MP_SharedNoiseFineShare(t) * (1.0 + 2.0 * t * t));
    std::vector<float> rows(d.size());
    const auto index = [w](int x, int y, int c) { return (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c); };
    pipeline::ForRows(unsigned(h), true, [&](unsigned from, unsigned to) {
        for (int y = int(from); y < int(to); ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    rows[index(x, y, c)] = float(t * Normal(index(std::max(x - 1, 0), y, c)) + Normal(index(x, y, c)) +
                                                 t * Normal(index(std::min(x + 1, w - 1), y, c)));
    });
    pipeline::ForRows(unsigned(h), true, [&](unsigned from, unsigned to) {
        for (int y = int(from); y < int(to); ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = index(x, y, c);
                    const double blurred = t * rows[index(x, std::max(y - 1, 0), c)] + rows[i] +
                                           t * rows[index(x, std::min(y + 1, h - 1), c)];
                    d[i] = float(blurred * scale * SigmaAt(m_Source.rgb[i]));
                }
    });
}

void CTileReading::SensorDraw(const MP_NoiseShape& shape, const MP_SensorSigma& sensor, std::vector<float>& d) const
{
    constexpr int reach = MP_NOISE_SHAPE_REACH;
    const int w = m_Source.width, h = m_Source.height;
    const auto index = [w](int x, int y, int c) { return (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c); };
    std::vector<float> white(d.size());
    ForValues(m_Source, [&](size_t i) { white[i] = float(Normal(i)); });
    pipeline::ForRows(unsigned(h), true, [&](unsigned from, unsigned to) {
        for (int y = int(from); y < int(to); ++y)
            for (int x = 0; x < w; ++x) {
                // Edges repeated: the mosaic's border is the photo's, its seams lie in the tiles' margins.
                double filtered[3] = {0.0, 0.0, 0.0};
                for (int dy = -reach; dy <= reach; ++dy) {
                    const int at = std::clamp(y + dy, 0, h - 1);
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const double k = shape.kernel[dy + reach][dx + reach];
                        const float* p = white.data() + index(std::clamp(x + dx, 0, w - 1), at, 0);
                        for (int c = 0; c < 3; ++c)
                            filtered[c] += k * double(p[c]);
                    }
                }
                const int sx = m_Source.sourceX[size_t(x)], sy = m_Source.sourceY[size_t(y)];
                for (int c = 0; c < 3; ++c) {
                    double mixed = 0.0;
                    for (int k = 0; k <= c; ++k)
                        mixed += double(shape.mix[c][k]) * filtered[k];
                    d[index(x, y, c)] = float(SENSOR_PAIR_SIZE * double(sensor.At(sx, sy, c)) * mixed);
                }
            }
    });
}

void CTileReading::PairOf(const std::vector<float>& d)
{
    constexpr double a = SHARE;
    const std::vector<MP_NoiseBlockRegion>& regions = m_Source.regions;
    m_Input = m_Source;
    ForValues(m_Source, [&](size_t i) {
        m_Input.rgb[i] = uint16_t(std::clamp(std::lround(double(m_Source.rgb[i]) + a * double(d[i])), 0L, 65535L));
    });
    m_Offsets = Offsets(regions);
    m_Reference.resize(m_Offsets.back());
    const double constant = SumOverRegions(regions, m_Offsets, [&](size_t i, size_t at) {
        m_Reference[at] = float(double(m_Source.rgb[i]) - double(d[i]) / a);
        return m_Kept[i / 3] ? double(d[i]) * double(d[i]) * (1.0 + 1.0 / (a * a)) : 0.0;
    });
    m_dOffset = constant / m_dValues;
}

void CTileReading::JpegPair(const MP_JpegTables& tables)
{
    const std::vector<MP_NoiseBlockRegion>& regions = m_Source.regions;
    std::vector<TileRect> rects;
    for (const MP_NoiseBlockRegion& r : regions)
        rects.push_back(RectOf(r, CPostProcessing::TILE_MARGIN));
    const size_t stride = size_t(m_Source.width) * 3; // values of a mosaic row
    const auto jpegOf = [&](std::vector<unsigned short>& rgb) {
        pipeline::ForRows(unsigned(rects.size()), true, [&](unsigned from, unsigned to) {
            for (unsigned i = from; i < to; ++i) {
                const TileRect& t = rects[i];
                MP_JpegRoundTrip(rgb.data() + size_t(t.y0) * stride + size_t(t.x0) * 3, t.w, t.h, stride, t.gridX,
                                 t.gridY, tables);
            }
        });
    };
    std::vector<unsigned short> base = m_Source.rgb;
    jpegOf(base);
    // One draw per value, at the bands' sigma, scaled by the factor being tried.
    std::vector<float> drawn(base.size()), d(base.size());
    CPostProcessing::STileMosaic probe = m_Source;
    ForValues(m_Source, [&](size_t i) { drawn[i] = float(SigmaAt(m_Source.rgb[i]) * Normal(i)); });
    // d for the factor k, and the fine-scale sigma it reads on the tiles.
    std::vector<unsigned short> noisy(base.size());
    const auto draw = [&](double k) {
        ForValues(m_Source, [&](size_t i) {
            noisy[i] = uint16_t(std::clamp(std::lround(double(m_Source.rgb[i]) + k * double(drawn[i])), 0L, 65535L));
        });
        jpegOf(noisy);
        ForValues(m_Source, [&](size_t i) {
            d[i] = float(noisy[i]) - float(base[i]);
            probe.rgb[i] = uint16_t(std::clamp(std::lround(32768.0 + double(d[i])), 0L, 65535L));
        });
        return double(MP_EstimateNoiseSigmaOfRegions(probe.regions.data(), int(probe.regions.size())));
    };
    // The factor whose JPEG noise reads, on the fine scale, what the photo's reads:
    // the secant on log k against log sigma, from 1.5 (what the validation set's
    // JPEGs at 10 to 30 of 255 need) and a first step that takes sigma to grow
    // as k^1.5 (the quantisation drops weak noise whole); a few per cent are as
    // near as the fine scale reads.
    constexpr double kNear = 0.03, kFirst = 1.5, kGrowth = 1.5;
    const double least = std::log(0.25), most = std::log(16.0);
    const auto miss = [&](double x) { return std::log(std::max(draw(std::exp(x)), 1.0) / m_dSigma); };
    double x = std::log(kFirst), f = miss(x), before = 0.0, missedBefore = 0.0;
    for (int round = 0; round < 3 && std::fabs(f) >= kNear; ++round) {
        if (round > 0 && f == missedBefore)
            break;
        const double next = round == 0 ? x - f / kGrowth : x - f * (x - before) / (f - missedBefore);
        before = x, missedBefore = f;
        x = std::clamp(next, least, most);
        f = miss(x); // d is always the last factor's
    }
    m_dJpegFactor = std::exp(x);
    m_bUnbounded = true;
    PairOf(d);
}

double CTileReading::SigmaAt(double v) const
{
    // The bands' levels interpolated between their middles.
    const double width = 65536.0 / MP_NOISE_BANDS;
    const double at = std::clamp(v / width - 0.5, 0.0, double(MP_NOISE_BANDS - 1));
    const int low = std::min(int(at), MP_NOISE_BANDS - 2);
    const double t = at - double(low);
    return std::sqrt(std::max(0.0, (1.0 - t) * m_Bands.variance[low] + t * m_Bands.variance[low + 1]));
}

bool CTileReading::Read(CPostProcessing& preset, IsoLadder::SStepReading& reading, bool removedAlways) const
{
    if (!Valid())
        return false;
    const double values = m_dValues;
    const double variance = m_dSigma * m_dSigma;
    reading.unbounded = m_bUnbounded;
    reading.shared = m_bShared;
    reading.jpeg = m_dJpegFactor > 0.0;
    reading.unsure = m_bUnsure;
    reading.sensor = m_bSensor;
    reading.removed = std::numeric_limits<double>::quiet_NaN();
    if (!reading.unbounded || removedAlways || m_bUnsure) {
        CPostProcessing::STileMosaic result = m_Source;
        preset.RunOnMosaic(m_pSource, m_iWidth, m_iHeight, result);
        const double removed = SumOverRegions(m_Source.regions, m_Offsets, [&](size_t i, size_t) {
            const double d = double(m_Source.rgb[i]) - double(result.rgb[i]);
            return m_Kept[i / 3] ? d * d : 0.0;
        });
        reading.removed = std::sqrt(removed / values / variance);
        reading.left = m_Blocks.Left(result.rgb.data(), result.width);
        reading.structure = m_Blocks.Structure(m_Source.rgb.data(), result.rgb.data(), result.width);
    }
    // Unsure readings go by the result alone: the pair's distance means nothing there.
    if (m_bUnsure) {
        reading.distance = reading.estimate = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    CPostProcessing::STileMosaic recorrupted = m_Input;
    preset.RunOnMosaic(m_pSource, m_iWidth, m_iHeight, recorrupted);
    const double error = SumOverRegions(m_Source.regions, m_Offsets, [&](size_t i, size_t at) {
        const double d = double(recorrupted.rgb[i]) - double(m_Reference[at]);
        return m_Kept[i / 3] ? d * d : 0.0;
    });
    reading.distance = error / values / variance;
    reading.estimate = 10.0 * std::log10(65535.0 * 65535.0 / std::max(error / values - m_dOffset, 1e-3));
    return true;
}
