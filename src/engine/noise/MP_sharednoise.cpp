#include "engine/noise/MP_sharednoise.h"

#include <algorithm>
#include <vector>

double MP_SharedNoiseFineShare(double t)
{
    // Immerkaer's mask is [1 -2 1] along each dimension; the blur's response to it,
    // per dimension, over white noise's 6.
    const double energy = 2.0 * t * t + 2.0 * (1.0 - 2.0 * t) * (1.0 - 2.0 * t) + (2.0 * t - 2.0) * (2.0 * t - 2.0);
    return energy / (1.0 + 2.0 * t * t) / 6.0;
}

double MP_SharedNoiseBinnedShare(double t)
{
    // The blur, the bin's mean of two, then the mask at the bins' spacing; white
    // noise's energy there is 3.
    const double k[4] = {t / 2.0, (1.0 + t) / 2.0, (1.0 + t) / 2.0, t / 2.0};
    const auto at = [&k](int n) { return n >= 0 && n < 4 ? k[n] : 0.0; };
    double energy = 0.0;
    for (int n = 0; n < 8; ++n) {
        const double c = at(n) - 2.0 * at(n - 2) + at(n - 4);
        energy += c * c;
    }
    return energy / (1.0 + 2.0 * t * t) / 3.0;
}

double MP_SharedNoiseBlur(double ratio)
{
    if (!(ratio > MP_SHARED_NOISE_RATIO))
        return 0.0;
    // The ratio grows with t from 1 to 6 at 0.5: bisection.
    double low = 0.0, high = 0.5;
    for (int i = 0; i < 40; ++i) {
        const double t = 0.5 * (low + high);
        (MP_SharedNoiseBinnedShare(t) / MP_SharedNoiseFineShare(t) < ratio ? low : high) = t;
    }
    return 0.5 * (low + high);
}

float MP_EstimateBinnedNoiseSigma(const MP_NoiseBlockRegion* regions, int count, int factor)
{
    std::vector<std::vector<uint16_t>> binned;
    std::vector<MP_NoiseBlockRegion> bins;
    const int n = std::max(factor, 1);
    for (int i = 0; regions && i < count; ++i) {
        const MP_NoiseBlockRegion& r = regions[i];
        if (!r.rgb || r.columns < n || r.rows < n || r.width < n || r.height < n)
            continue;
        // The region's blocks binned, with the one-pixel ring the mask reads (cut
        // where the buffer ends).
        const int w = r.columns / n * MP_NOISE_BLOCK + 2, h = r.rows / n * MP_NOISE_BLOCK + 2;
        std::vector<uint16_t>& out = binned.emplace_back(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const int sy = std::clamp(r.y0 + n * (y - 1), 0, r.height - n);
            uint16_t* o = out.data() + size_t(y) * size_t(w) * 3;
            for (int x = 0; x < w; ++x) {
                const int sx = std::clamp(r.x0 + n * (x - 1), 0, r.width - n);
                for (int c = 0; c < 3; ++c) {
                    unsigned sum = 0;
                    for (int dy = 0; dy < n; ++dy) {
                        const uint16_t* p = r.rgb + (size_t(sy + dy) * size_t(r.width) + size_t(sx)) * 3 + size_t(c);
                        for (int dx = 0; dx < n; ++dx)
                            sum += p[size_t(dx) * 3];
                    }
                    o[size_t(x) * 3 + size_t(c)] = uint16_t((sum + unsigned(n * n / 2)) / unsigned(n * n));
                }
            }
        }
        bins.push_back({out.data(), w, h, 1, 1, r.columns / n, r.rows / n});
    }
    return bins.empty() ? 0.0f : float(n) * MP_EstimateNoiseSigmaOfRegions(bins.data(), int(bins.size()));
}

double MP_EstimateSharedNoiseBlur(const MP_NoiseBlockRegion* regions, int count, double fineSigma, double binned)
{
    if (!(fineSigma > 0.0))
        return 0.0;
    // The 4 x 4 reading only where the ratio shows shared noise.
    const double t = MP_SharedNoiseBlur(binned / fineSigma);
    return t > 0.0 && MP_EstimateBinnedNoiseSigma(regions, count, 4) < MP_SHARED_NOISE_TEXTURE_GROWTH * binned ? t : 0.0;
}
