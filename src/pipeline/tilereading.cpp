// The climb's reading of a ladder step on the noise tiles (see tilereading.h).
#include "pipeline/tilereading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The pixels of a region: whole blocks of 16.
int RegionWidth(const MP_NoiseBlockRegion& r) { return r.columns * 16; }
int RegionHeight(const MP_NoiseBlockRegion& r) { return r.rows * 16; }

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

} // namespace

CTileReading::CTileReading(const unsigned short* source, int width, int height)
    : m_pSource(source), m_iWidth(width), m_iHeight(height),
      m_Source(CPostProcessing::TileMosaicOf(source, width, height, MOST_TILES))
{
    const std::vector<MP_NoiseBlockRegion>& regions = m_Source.regions;
    if (regions.empty())
        return;
    m_Bands = MP_EstimateNoiseBands(regions.data(), int(regions.size()));
    const float sigma = MP_EstimateNoiseSigmaOfRegions(regions.data(), int(regions.size()));
    m_dSigma = double(sigma);
    if (!Valid())
        return;
    constexpr double a = SHARE;
    m_Input = m_Source;
    const size_t rowValues = size_t(m_Input.width) * 3;
    pipeline::ForRows(unsigned(m_Input.height), true, [&](unsigned from, unsigned to) {
        for (size_t i = size_t(from) * rowValues; i < size_t(to) * rowValues; ++i) {
            const double y = m_Source.rgb[i];
            m_Input.rgb[i] = uint16_t(std::clamp(std::lround(y + a * SigmaAt(y) * Normal(i)), 0L, 65535L));
        }
    });
    m_Offsets = Offsets(regions);
    m_Reference.resize(m_Offsets.back());
    const double constant = SumOverRegions(regions, m_Offsets, [&](size_t i, size_t at) {
        const double y = m_Source.rgb[i], sigma = SigmaAt(y);
        m_Reference[at] = float(y - sigma * Normal(i) / a);
        return sigma * sigma * (1.0 + 1.0 / (a * a));
    });
    m_dOffset = constant / double(m_Reference.size());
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

bool CTileReading::Read(CPostProcessing& preset, IsoLadder::SStepReading& reading) const
{
    if (!Valid())
        return false;
    const double values = double(m_Reference.size());
    CPostProcessing::STileMosaic result = m_Source;
    preset.RunOnMosaic(m_pSource, m_iWidth, m_iHeight, result);
    const double removed = SumOverRegions(m_Source.regions, m_Offsets, [&](size_t i, size_t) {
        const double d = double(m_Source.rgb[i]) - double(result.rgb[i]);
        return d * d;
    });
    CPostProcessing::STileMosaic recorrupted = m_Input;
    preset.RunOnMosaic(m_pSource, m_iWidth, m_iHeight, recorrupted);
    const double error = SumOverRegions(m_Source.regions, m_Offsets, [&](size_t i, size_t at) {
        const double d = double(recorrupted.rgb[i]) - double(m_Reference[at]);
        return d * d;
    });
    const double variance = m_dSigma * m_dSigma;
    reading.distance = error / values / variance;
    reading.removed = std::sqrt(removed / values / variance);
    reading.estimate = 10.0 * std::log10(65535.0 * 65535.0 / std::max(error / values - m_dOffset, 1e-3));
    return true;
}
