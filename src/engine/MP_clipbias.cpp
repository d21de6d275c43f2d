// See MP_clipbias.h.
#include "engine/MP_clipbias.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr double kTop = 65535.0;
constexpr int kStep = 64;                   // of the correction table, in 16-bit values
constexpr int kEntries = 65536 / kStep + 1; // the last one at 65536
constexpr double kMinSigma = 1.0;           // below this no value moves measurably
constexpr int kMinBlocks = 8;               // of a band that the line rests on
// The steepest the mapping from the denoised mean to the true value may rise. The
// exact inverse rises up to twice as fast as the mean near an end (and without
// bound beyond it), so it doubles what colour error the denoised mean still has
// where a channel's true value is near 0, as in black shadows. Chosen on the
// validation set's tune half (the best step of each case, then the correction):
// the exact inverse gained 13.39 dB over the 30 cases and raised the sum of the
// blotch figures from 24.49 to 25.32 (the moss at sigma 20 and 30: 1.21 -> 2.03,
// 1.22 -> 2.06); 1.5 gained 13.46 dB and 25.01 (the moss 1.90, 1.89); 1.25 gained
// 12.29 dB and 24.73. Check half, 35 cases, at 1.5: +10.61 dB, blotches 44.80 -> 32.11.
constexpr double kSteepest = 1.5;

double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
double phi(double x) { return std::exp(-0.5 * x * x) * 0.3989422804014327; }
// E[max(X, 0)] of X ~ N(m, s^2).
double PositivePart(double m, double s) { return m * Phi(m / s) + s * phi(m / s); }
// The mean of a value mu with noise of sigma s once clipped to [0, kTop].
double ClippedMean(double mu, double s) { return PositivePart(mu, s) - PositivePart(mu - kTop, s); }

std::mutex& ChainNoiseLock()
{
    static std::mutex lock;
    return lock;
}
MP_ClipNoiseModel& ChainNoise()
{
    static MP_ClipNoiseModel model;
    return model;
}

} // namespace

double MP_ClipNoiseModel::Sigma(double value) const
{
    return std::sqrt(std::max(0.0, gain * std::clamp(value, 0.0, kTop) + floor));
}

MP_ClipNoiseModel MP_FitClipNoiseModel(const MP_NoiseBands& bands)
{
    const auto fit = [&bands](int from, int to, MP_ClipNoiseModel& out) {
        double w = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
        int used = 0;
        for (int b = from; b < to; ++b) {
            if (bands.blocks[b] < kMinBlocks)
                continue;
            const double x = (double(b) + 0.5) * 65536.0 / MP_NOISE_BANDS, y = bands.variance[b];
            const double n = double(bands.blocks[b]);
            w += n, sx += n * x, sy += n * y, sxx += n * x * x, sxy += n * x * y;
            ++used;
        }
        if (used == 0)
            return false;
        const double det = w * sxx - sx * sx;
        const double gain = used > 1 && det > 0.0 ? (w * sxy - sx * sy) / det : 0.0;
        out = gain > 0.0 ? MP_ClipNoiseModel{gain, std::max(0.0, (sy - gain * sx) / w)} : MP_ClipNoiseModel{0.0, sy / w};
        return true;
    };
    MP_ClipNoiseModel model;
    if (!fit(1, MP_NOISE_BANDS - 1, model))
        fit(0, MP_NOISE_BANDS, model);
    return model;
}

MP_ClipNoiseModel MP_MeasureClipNoiseModel(int width, int height, const uint16_t* rgb)
{
    if (!rgb || width <= 2 || height <= 2)
        return {};
    std::vector<MP_NoiseBlockRegion> regions;
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(width, height))
        regions.push_back({rgb, width, height, t.x, t.y, t.size / MP_NOISE_BLOCK, t.size / MP_NOISE_BLOCK});
    if (regions.empty())
        regions.push_back(MP_WholeNoiseRegion(width, height, rgb));
    return MP_FitClipNoiseModel(MP_EstimateNoiseBands(regions.data(), int(regions.size())));
}

void MP_SetChainSourceNoise(const MP_ClipNoiseModel& model)
{
    const std::lock_guard<std::mutex> lock(ChainNoiseLock());
    ChainNoise() = model;
}

MP_ClipNoiseModel MP_ChainSourceNoise()
{
    const std::lock_guard<std::mutex> lock(ChainNoiseLock());
    return ChainNoise();
}

MP_ClipBiasTable::MP_ClipBiasTable(const MP_ClipNoiseModel& model) : m_table(kEntries, 0.f)
{
    const double most = std::max(model.Sigma(0.0), model.Sigma(kTop));
    if (!(most >= kMinSigma))
        return;
    // The clipped mean over true values from far below 0 to far above the top, kept
    // rising (a noise that grows with the value could bend it at the top), then read
    // backwards at each table value.
    const double from = -6.0 * most, to = kTop + 6.0 * most, step = 8.0;
    std::vector<double> mu, mean;
    for (double m = from; m <= to; m += step) {
        const double c = ClippedMean(m, std::max(model.Sigma(m), 1e-6));
        mu.push_back(m);
        mean.push_back(mean.empty() ? c : std::max(c, mean.back()));
    }
    size_t k = 0;
    for (int i = 0; i < kEntries; ++i) {
        const double v = std::min(double(i) * kStep, kTop);
        while (k + 1 < mean.size() && mean[k + 1] < v)
            ++k;
        double m = mu[k];
        if (k + 1 < mean.size() && mean[k + 1] > mean[k])
            m += (mu[k + 1] - mu[k]) * std::clamp((v - mean[k]) / (mean[k + 1] - mean[k]), 0.0, 1.0);
        m_table[size_t(i)] = float(std::clamp(m, 0.0, kTop) - v);
    }
    // The mapping v + correction rises at most kSteepest times as fast as v: near
    // each end, from the middle outwards, the correction keeps to that slope.
    const float rise = float((kSteepest - 1.0) * kStep);
    const int middle = kEntries / 2;
    for (int i = middle - 1; i >= 0; --i)
        m_table[size_t(i)] = std::max(m_table[size_t(i)], m_table[size_t(i) + 1] - rise);
    for (int i = middle + 1; i < kEntries; ++i)
        m_table[size_t(i)] = std::min(m_table[size_t(i)], m_table[size_t(i) - 1] + rise);
    for (float c : m_table)
        m_moves |= std::fabs(c) >= 0.5f;
}

float MP_ClipBiasTable::Correction(float value) const
{
    const float x = std::clamp(value, 0.f, float(kTop)) / float(kStep);
    const int i = std::min(int(x), kEntries - 2);
    return m_table[size_t(i)] + (m_table[size_t(i) + 1] - m_table[size_t(i)]) * (x - float(i));
}
