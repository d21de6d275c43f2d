// The shared noise's shape on flat blocks (see MP_noiseshape.h).
#include "engine/noise/MP_noiseshape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/noise/MP_blockplane.h"
#include "engine/noise/MP_noiselevel.h"

namespace {

constexpr int kB = MP_NOISE_BLOCK;
constexpr int kReach = MP_NOISE_SHAPE_REACH;
constexpr int kSide = MP_NOISE_SHAPE_SIDE;
// The spectrum is taken on a period of this many pixels, far past the kernel's
// reach, so that the lags do not wrap onto each other.
constexpr int kPeriod = 16;
constexpr double kPi = std::numbers::pi;

// What lies about a block's least-squares plane, per channel ([c][y][x]).
using Residual = MP_BlockResidual[3];
void ResidualOf(const uint16_t* rgb, int width, MP_BlockOrigin at, Residual& r)
{
    for (int c = 0; c < 3; ++c)
        MP_BlockPlaneResidual(rgb, width, at, c, r[c]);
}

// The zero-phase square root of an autocorrelation (lags out to kReach, [dy][dx]),
// its squares summing to one; false where the autocorrelation holds nothing.
bool SquareRootKernel(const double (&acf)[kSide][kSide], float (&kernel)[kSide][kSide])
{
    double root[kPeriod][kPeriod];
    for (int v = 0; v < kPeriod; ++v)
        for (int u = 0; u < kPeriod; ++u) {
            // The autocorrelation is even, so its spectrum is real; what the lags cut
            // off may leave it a little below zero, which no noise has.
            double s = 0.0;
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx)
                    s += acf[dy + kReach][dx + kReach] * std::cos(2.0 * kPi * double(u * dx + v * dy) / kPeriod);
            root[v][u] = std::sqrt(std::max(0.0, s));
        }
    double squares = 0.0;
    double h[kSide][kSide];
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            double s = 0.0;
            for (int v = 0; v < kPeriod; ++v)
                for (int u = 0; u < kPeriod; ++u)
                    s += root[v][u] * std::cos(2.0 * kPi * double(u * dx + v * dy) / kPeriod);
            h[dy + kReach][dx + kReach] = s / (kPeriod * kPeriod);
            squares += h[dy + kReach][dx + kReach] * h[dy + kReach][dx + kReach];
        }
    if (!(squares > 0.0))
        return false;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            kernel[i][j] = float(h[i][j] / std::sqrt(squares));
    return true;
}

// The Cholesky factor of a 3 x 3 correlation; false where it is not positive definite.
bool Cholesky(const double (&corr)[3][3], float (&mix)[3][3])
{
    double l[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) {
            double s = corr[i][j];
            for (int k = 0; k < j; ++k)
                s -= l[i][k] * l[j][k];
            if (i == j) {
                if (!(s > 1e-6))
                    return false;
                l[i][i] = std::sqrt(s);
            } else {
                l[i][j] = s / l[j][j];
            }
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            mix[i][j] = float(l[i][j]);
    return true;
}

} // namespace

MP_NoiseShape MP_ReadNoiseShape(const uint16_t* rgb, int width, const std::vector<MP_BlockOrigin>& blocks)
{
    MP_NoiseShape out;
    if (!rgb || blocks.size() < MP_NOISE_SHAPE_LEAST_BLOCKS)
        return out;
    double sums[kSide][kSide] = {}, cov[3][3] = {};
    Residual r;
    for (const MP_BlockOrigin& b : blocks) {
        ResidualOf(rgb, width, b, r);
        for (int y = 0; y < kB; ++y)
            for (int x = 0; x < kB; ++x) {
                for (int a = 0; a < 3; ++a)
                    for (int c = 0; c < 3; ++c)
                        cov[a][c] += r[a][y][x] * r[c][y][x];
                for (int dy = -kReach; dy <= kReach; ++dy) {
                    if (y + dy < 0 || y + dy >= kB)
                        continue;
                    for (int dx = -kReach; dx <= kReach; ++dx) {
                        if (x + dx < 0 || x + dx >= kB)
                            continue;
                        double& s = sums[dy + kReach][dx + kReach];
                        for (int c = 0; c < 3; ++c)
                            s += r[c][y][x] * r[c][y + dy][x + dx];
                    }
                }
            }
    }
    // Each lag's mean over the pairs a block holds at it, over the variance.
    double acf[kSide][kSide];
    const double zero = sums[kReach][kReach] / double(kB * kB);
    if (!(zero > 0.0))
        return out;
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const double pairs = double((kB - std::abs(dy)) * (kB - std::abs(dx)));
            acf[dy + kReach][dx + kReach] = sums[dy + kReach][dx + kReach] / pairs / zero;
        }
    double corr[3][3];
    for (int a = 0; a < 3; ++a) {
        if (!(cov[a][a] > 0.0))
            return out;
        for (int c = 0; c < 3; ++c)
            corr[a][c] = cov[a][c] / std::sqrt(cov[a][a] * cov[c][c]);
    }
    out.valid = SquareRootKernel(acf, out.kernel) && Cholesky(corr, out.mix);
    return out;
}
