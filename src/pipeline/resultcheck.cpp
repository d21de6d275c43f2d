// The result's own readings on the noise tiles (see resultcheck.h).
#include "pipeline/resultcheck.h"

#include <algorithm>
#include <cmath>

#include "engine/noise/MP_blockplane.h"

namespace ResultCheck {
namespace {

constexpr int kB = MP_NOISE_BLOCK;

// Pixels are interleaved triples in rows without padding; the offset is computed in size_t so that
// a large mosaic cannot overflow int.
const uint16_t* At(const uint16_t* rgb, int width, int x, int y) { return rgb + (size_t(y) * size_t(width) + size_t(x)) * 3; }

// A block's removal mean square and its result's gradient energy (channels' mean).
void BlockEnergies(const uint16_t* source, const uint16_t* result, int width, SBlock b, double& removal, double& detail)
{
    double r = 0.0, g = 0.0;
    for (int y = 0; y < kB; ++y)
        for (int x = 0; x < kB; ++x) {
            const uint16_t* s = At(source, width, b.x + x, b.y + y);
            const uint16_t* p = At(result, width, b.x + x, b.y + y);
            for (int c = 0; c < 3; ++c) {
                const double d = double(s[c]) - double(p[c]);
                r += d * d;
                // Differences stay inside the block, so the last column and row add none and a
                // neighbouring block's content never counts.
                if (x + 1 < kB) {
                    const double dx = double(p[c + 3]) - double(p[c]);
                    g += dx * dx;
                }
                if (y + 1 < kB) {
                    const double dy = double(p[size_t(width) * 3 + size_t(c)]) - double(p[c]);
                    g += dy * dy;
                }
            }
        }
    removal = r / (kB * kB * 3);
    // Dividing by the full sample count, though there are fewer differences, is a constant factor
    // that cancels in Structure's correlation.
    detail = g / (kB * kB * 3);
}

} // namespace

double PlaneVariance(const uint16_t* rgb, int width, SBlock at)
{
    double total = 0.0;
    for (int c = 0; c < 3; ++c)
        total += MP_BlockPlaneVariance(rgb, width, at, c);
    return total / 3.0;
}

void CFlatBlocks::ChooseFlat(const uint16_t* source, int width)
{
    m_Flat.clear();
    m_dFlatVariance = 0.0;
    if (m_All.empty())
        return;
    std::vector<std::pair<double, size_t>> order;
    order.reserve(m_All.size());
    for (size_t i = 0; i < m_All.size(); ++i)
        order.push_back({PlaneVariance(source, width, m_All[i]), i});
    std::sort(order.begin(), order.end());
    // At least one block is kept: 10 blocks give 2, and 3 give 0.75, cut to 0 and raised to 1.
    const size_t n = std::max<size_t>(1, size_t(double(order.size()) * FLAT_SHARE));
    for (size_t i = 0; i < n; ++i) {
        m_Flat.push_back(m_All[order[i].second]);
        m_dFlatVariance += order[i].first;
    }
    // A zero sum cannot serve as Left's divisor; clearing the list makes Empty() true and Left
    // return NaN.
    if (!(m_dFlatVariance > 0.0))
        m_Flat.clear();
}

double CFlatBlocks::Left(const uint16_t* result, int width) const
{
    if (m_Flat.empty())
        return std::nan("");
    double sum = 0.0;
    for (const SBlock& b : m_Flat)
        sum += PlaneVariance(result, width, b);
    // Both sums run over the same blocks, so their count cancels. A quarter of the variance left
    // gives 0.5; a result noisier than its source gives more than 1.
    return std::sqrt(sum / m_dFlatVariance);
}

double CFlatBlocks::Structure(const uint16_t* source, const uint16_t* result, int width) const
{
    if (m_All.size() < 2)
        return std::nan("");
    double sr = 0.0, sg = 0.0, srr = 0.0, sgg = 0.0, srg = 0.0;
    for (const SBlock& b : m_All) {
        double r = 0.0, g = 0.0;
        BlockEnergies(source, result, width, b, r, g);
        sr += r;
        sg += g;
        srr += r * r;
        sgg += g * g;
        srg += r * g;
    }
    const double n = double(m_All.size());
    // Sums about the means, left undivided because n cancels in the ratio. Removals 1, 3 with
    // details 2, 6 give cov 20 - 16 = 4, vr 2, vg 8 and a correlation of 4 / 4 = 1.
    const double cov = srg - sr * sg / n, vr = srr - sr * sr / n, vg = sgg - sg * sg / n;
    // Equal removal or equal detail in all blocks reads as 0, no link, whereas NaN above means too
    // few blocks to tell.
    return vr > 0.0 && vg > 0.0 ? cov / std::sqrt(vr * vg) : 0.0;
}

} // namespace ResultCheck
