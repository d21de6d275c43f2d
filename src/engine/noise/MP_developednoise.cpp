/*
 * Carries a sensor's noise model through demosaic, colour matrix and tone curve, to predict the
 * noise of the developed picture block by block. Block means of the mosaic and of its linear
 * decode are fitted to each other, and the fit is split into colour scales and a matrix. Each
 * block's noise is then worked out at its own levels and passed through the curve. A second step
 * gathers the blocks into a grid with an overall and a peak sigma, which can be looked up by block
 * or by pixel. The last function averages the predicted noise over the flat parts of a picture.
 * When the inputs or the fit do not suffice, the results are empty or zero instead of an estimate.
 */
#include "engine/noise/MP_developednoise.h"

#include "engine/MP_host.h"
#include "engine/noise/MP_blockplane.h"
#include "engine/noise/MP_linearsolve.h"
#include "engine/noise/MP_noiselevel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The decode must follow the mosaic's block means this closely (root mean square
// of the fit's misses over that of the decode's means about their own mean).
constexpr double MOST_MISFIT = 0.2;
// How strongly the colour fit leans to each channel on its own colour, as a share
// of the site means' spread: enough to settle a grey photo, too little to bend a
// colourful one's fit.
constexpr double LEAN_TO_OWN_COLOUR = 0.01;
constexpr int SIDE = MP_DEVELOPED_BLOCK;

// One block's mean per colour: site in the mosaic's own units, decoded in the 16-bit units of the
// linear decode.
struct SMeans {
    double site[3], decoded[3];
};

// The means of the blocks clipped nowhere, in the mosaic and in the decode.
std::vector<SMeans> BlockMeans(const uint16_t* mosaic, long mosaicStride, const int cfa[4], int width, int height,
                               unsigned white, const uint16_t* linear, long linearStride)
{
    // Whole blocks only: a remainder at the right or bottom edge is left out.
    const int columns = width / SIDE;
    return MP_readEveryItem<SMeans>(columns * (height / SIDE), [&](int i) -> std::optional<SMeans> {
        const int bx = (i % columns) * SIDE, by = (i / columns) * SIDE;
        SMeans m{};
        int count[3] = {0, 0, 0};
        for (int y = by; y < by + SIDE; ++y)
            for (int x = bx; x < bx + SIDE; ++x) {
                const uint16_t value = mosaic[long(y) * mosaicStride + x];
                const uint16_t* rgb = linear + long(y) * linearStride + 3 * x;
                // A single clipped sample drops the whole block, since a clipped mean no longer
                // follows the levels linearly and would bend the fit.
                if (value >= white || rgb[0] >= 65535 || rgb[1] >= 65535 || rgb[2] >= 65535)
                    return std::nullopt;
                // The colour comes from the parity of the picture's coordinates, not the block's,
                // so cfa lists the pattern from the mosaic's top left: (0,0), (1,0), (0,1), (1,1).
                const int c = cfa[(x & 1) + 2 * (y & 1)];
                m.site[c] += value;
                ++count[c];
                for (int k = 0; k < 3; ++k)
                    m.decoded[k] += rgb[k];
            }
        // Each mean below is divided by its count, so a block without one of the colours cannot be
        // used.
        if (!count[0] || !count[1] || !count[2])
            return std::nullopt;
        for (int k = 0; k < 3; ++k) {
            m.site[k] /= count[k];
            m.decoded[k] /= double(SIDE * SIDE);
        }
        return m;
    });
}

// Each decoded channel c as sum_k fit[c][k] site_k + fit[c][3]. A photo of few
// colours leaves the matrix's parts unknown (a grey one holds one colour only):
// the fit then leans to each channel on its own colour.
bool FitDecode(const std::vector<SMeans>& blocks, double fit[3][4])
{
    const double n = double(blocks.size());
    double siteMean[3] = {0, 0, 0}, decodedMean[3] = {0, 0, 0};
    for (const SMeans& m : blocks)
        for (int k = 0; k < 3; ++k) {
            siteMean[k] += m.site[k] / n;
            decodedMean[k] += m.decoded[k] / n;
        }
    double spreadOfSites = 0.0, own[3] = {0, 0, 0}, ownSquares[3] = {0, 0, 0};
    for (const SMeans& m : blocks)
        for (int k = 0; k < 3; ++k) {
            const double d = m.site[k] - siteMean[k];
            // The division by 3 makes this the mean over the channels of their summed squares.
            spreadOfSites += d * d / 3.0;
            own[k] += d * (m.decoded[k] - decodedMean[k]);
            ownSquares[k] += d * d;
        }
    // Being a share of the spread, the lean keeps its relative strength whatever the exposure or
    // the number of blocks.
    const double lean = LEAN_TO_OWN_COLOUR * spreadOfSites;
    for (int c = 0; c < 3; ++c) {
        // Normal equations of the least-squares fit, with a constant 1 as fourth unknown to take
        // up an offset such as a black level.
        std::vector<double> a(16, 0.0), b(4, 0.0);
        for (const SMeans& m : blocks) {
            const double v[4] = {m.site[0], m.site[1], m.site[2], 1.0};
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j)
                    a[size_t(i * 4 + j)] += v[i] * v[j];
                b[size_t(i)] += v[i] * m.decoded[c];
            }
        }
        // The slope of this channel fitted on its own site colour alone; 0 when that colour does
        // not vary.
        const double alone = ownSquares[c] > 0.0 ? own[c] / ownSquares[c] : 0.0;
        for (int k = 0; k < 3; ++k) {
            // Adding the lean to the diagonal and lean times the target to the right side
            // penalises the distance from that target: the own slope for k = c, 0 for the other
            // colours. The constant is left free, so the lean does not shift the level.
            a[size_t(k * 4 + k)] += lean;
            b[size_t(k)] += lean * (k == c ? alone : 0.0);
        }
        // The solution replaces b.
        if (!MP_SolveLinear(a, b, 4))
            return false;
        double miss = 0, spread = 0;
        for (const SMeans& m : blocks) {
            const double e = b[0] * m.site[0] + b[1] * m.site[1] + b[2] * m.site[2] + b[3] - m.decoded[c];
            miss += e * e;
            spread += (m.decoded[c] - decodedMean[c]) * (m.decoded[c] - decodedMean[c]);
        }
        // Squares are compared, so the misses may reach 0.04 of the channel's spread. A decode
        // without any spread proves nothing and fails too; the negated test also catches a NaN.
        if (!(spread > 0.0) || miss > MOST_MISFIT * MOST_MISFIT * spread)
            return false;
        for (int i = 0; i < 4; ++i)
            fit[c][i] = b[size_t(i)];
    }
    return true;
}

// The developed variance of a decoded channel at linear level mu with noise of
// sigma: the curve over the normal distribution on a grid of half sigmas out to
// four, the decode's range clipping it.
double DevelopedVariance(const uint16_t* curve, double mu, double sigma)
{
    // The weights do not depend on the arguments, so they are computed once, on the first call,
    // and normalised to sum to 1.
    static const auto weights = [] {
        std::array<double, 17> w{};
        double sum = 0.0;
        for (int i = 0; i < 17; ++i)
            sum += w[size_t(i)] = std::exp(-0.5 * (0.5 * i - 4.0) * (0.5 * i - 4.0));
        for (double& v : w)
            v /= sum;
        return w;
    }();
    double m1 = 0.0, m2 = 0.0;
    for (int i = 0; i < 17; ++i) {
        // Grid points beyond the range pile up on its first or last entry. At mu = 0 the lower
        // half reads curve[0], so noise near black or white comes out smaller, as it does in the
        // clipped picture.
        const double v = curve[std::clamp(std::lround(mu + sigma * (0.5 * i - 4.0)), 0L, 65535L)];
        m1 += weights[size_t(i)] * v;
        m2 += weights[size_t(i)] * v * v;
    }
    // With a flat curve or sigma 0 the two terms are nearly equal, and rounding could leave a tiny
    // negative.
    return std::max(0.0, m2 - m1 * m1);
}

} // namespace

std::vector<MP_DevelopedNoiseBlock> MP_DevelopedSensorNoise(const MP_SensorNoise& noise,
                                                            const MP_DemosaicNoise& demosaic, const uint16_t* mosaic,
                                                            long mosaicStride, const int cfa[4], int width, int height,
                                                            unsigned white, const uint16_t* linear, long linearStride,
                                                            const uint16_t* curve)
{
    std::vector<MP_DevelopedNoiseBlock> out;
    if (!noise.valid || !mosaic || !linear || !curve)
        return out;
    const std::vector<SMeans> blocks = BlockMeans(mosaic, mosaicStride, cfa, width, height, white, linear, linearStride);
    double fit[3][4];
    if (blocks.size() < MP_SENSOR_LEAST_BLOCKS || !FitDecode(blocks, fit))
        return out;
    // The fit is the matrix times each colour's scale (white balance and stretch):
    // the matrix keeps white, its rows summing to one, which parts the two.
    std::vector<double> part(9), ones = {1.0, 1.0, 1.0};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            part[size_t(c * 3 + k)] = fit[c][k];
    // Solves fit x ones = (1, 1, 1). Since fit[c][k] is matrix[c][k] x scale[k] and the matrix
    // rows sum to one, the solution is 1 / scale[k]. A diagonal fit of 2, 1, 1.5 gives 0.5, 1,
    // 0.667, so the scales are 2, 1, 1.5 and the matrix is the identity.
    if (!MP_SolveLinear(part, ones, 3))
        return out;
    double scale[3], matrix[3][3];
    for (int k = 0; k < 3; ++k) {
        // A scale that is zero, negative or NaN has no meaning as a gain, and the division below
        // relies on this test.
        if (!(ones[size_t(k)] > 0.0))
            return out;
        scale[k] = 1.0 / ones[size_t(k)];
    }
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            matrix[c][k] = fit[c][k] / scale[k];
    // The sites' levels of a decoded colour: the fit's 3 x 3 part inverted, column by column.
    double inverse[3][3];
    for (int c = 0; c < 3; ++c) {
        // The system is rebuilt for each column, because the solver may change the matrix it is
        // given.
        std::vector<double> a(9), e(3, 0.0);
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                a[size_t(i * 3 + k)] = fit[i][k];
        e[size_t(c)] = 1.0;
        if (!MP_SolveLinear(a, e, 3))
            return out;
        for (int k = 0; k < 3; ++k)
            inverse[k][c] = e[size_t(k)];
    }
    const int columns = width / SIDE;
    return MP_readEveryItem<MP_DevelopedNoiseBlock>(columns * (height / SIDE), [&](int i) {
        // The same grid as in the fit, but clipped blocks are kept here: the curve step accounts
        // for the clipping.
        const int bx = (i % columns) * SIDE, by = (i / columns) * SIDE;
        // Every other pixel, its level the mean of its 3 x 3 neighbours: a noisy
        // pixel's own value would put the noise into the curve twice.
        double variance[3] = {0.0, 0.0, 0.0}, brightness = 0.0;
        int n = 0;
        // Starting one pixel in and stopping one short keeps the 3 x 3 neighbourhood inside the
        // block, and so inside the picture. A side of 16 would give 7 x 7 = 49 pixels.
        for (int y = by + 1; y < by + SIDE - 1; y += 2)
            for (int x = bx + 1; x < bx + SIDE - 1; x += 2) {
                double mu[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uint16_t* rgb = linear + long(y + dy) * linearStride + 3 * (x + dx);
                        for (int c = 0; c < 3; ++c)
                            mu[c] += rgb[c] / 9.0;
                    }
                double shared[3][3] = {};
                for (int k = 0; k < 3; ++k) {
                    double site = 0.0;
                    // Runs the fit backwards: the offset comes off first, then the inverse gives
                    // the mosaic level of colour k. The noise model is asked at that level, held
                    // at 0 or above.
                    for (int c = 0; c < 3; ++c)
                        site += inverse[k][c] * (mu[c] - fit[c][3]);
                    // Scaling a value by s scales its variance by s squared.
                    const double v = scale[k] * scale[k] * noise.Variance(std::max(0.0, site));
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            shared[a][b] += v * demosaic.share[k][a][b];
                }
                for (int c = 0; c < 3; ++c) {
                    double linearVariance = 0.0;
                    // The diagonal of matrix x shared x transposed matrix. The terms with a != b
                    // must stay in: demosaicing ties the channels' noise together, and leaving
                    // them out would misjudge the mixed channel.
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            linearVariance += matrix[c][a] * matrix[c][b] * shared[a][b];
                    variance[c] += DevelopedVariance(curve, mu[c], std::sqrt(std::max(0.0, linearVariance)));
                    brightness += curve[std::clamp(std::lround(mu[c]), 0L, 65535L)];
                }
                ++n;
            }
        if (n == 0)
            return std::optional<MP_DevelopedNoiseBlock>();
        // Brightness is the mean developed value over pixels and channels, and sigma the root of
        // the mean variance. Variances of 1, 4 and 13 give a sigma of about 2.45, not the mean of
        // the three sigmas.
        MP_DevelopedNoiseBlock block{float(brightness / (3.0 * n)),
                                     float(std::sqrt((variance[0] + variance[1] + variance[2]) / (3.0 * n))), bx, by};
        for (int c = 0; c < 3; ++c)
            block.channel[c] = float(std::sqrt(variance[c] / n));
        return std::optional<MP_DevelopedNoiseBlock>(block);
    });
}

// Too few blocks return the default result. Otherwise the grid is sized from the blocks' own
// positions, so the list may have gaps and come in any order.
MP_SensorSigma MP_SensorSigmaOfBlocks(const std::vector<MP_DevelopedNoiseBlock>& blocks)
{
    MP_SensorSigma out;
    if (blocks.size() < MP_SENSOR_LEAST_BLOCKS)
        return out;
    std::vector<float> sigmas;
    double squares = 0.0;
    for (const MP_DevelopedNoiseBlock& b : blocks) {
        sigmas.push_back(b.sigma);
        squares += double(b.sigma) * double(b.sigma);
    }
    // Variances are averaged, not sigmas: blocks of 3 and 4 give about 3.54.
    out.sigma = float(std::sqrt(squares / double(sigmas.size())));
    int rows = 0;
    for (const MP_DevelopedNoiseBlock& b : blocks) {
        out.columns = std::max(out.columns, b.x / MP_DEVELOPED_BLOCK + 1);
        rows = std::max(rows, b.y / MP_DEVELOPED_BLOCK + 1);
    }
    // Three channels a block, row by row. A position without a block keeps 0, which At and
    // MP_SensorSigmaOnFlat take as no reading.
    out.blocks.assign(3 * size_t(out.columns) * size_t(rows), 0.0f);
    for (const MP_DevelopedNoiseBlock& b : blocks) {
        const size_t at = size_t(b.y / MP_DEVELOPED_BLOCK) * size_t(out.columns) + size_t(b.x / MP_DEVELOPED_BLOCK);
        std::copy(b.channel, b.channel + 3, out.blocks.begin() + std::ptrdiff_t(3 * at));
    }
    // The sigma that about MP_NOISE_PEAK_SHARE of the blocks reach or exceed. With 200 blocks, a
    // share of 0.05 would pick index 190 in sorted order; the minimum keeps a share of 0 inside
    // the list.
    const size_t at = std::min(sigmas.size() - 1, size_t(double(sigmas.size()) * (1.0 - MP_NOISE_PEAK_SHARE)));
    // This reorders sigmas, so they no longer line up with the blocks afterwards.
    std::nth_element(sigmas.begin(), sigmas.begin() + std::ptrdiff_t(at), sigmas.end());
    // When few blocks stand out, the picked sigma can lie below the root mean square, so the peak
    // is held at that or above.
    out.peak = std::max(out.sigma, sigmas[at]);
    return out;
}

// The test for columns avoids a division by zero on an empty result.
int MP_SensorSigma::Rows() const { return columns > 0 ? int(blocks.size() / (3 * size_t(columns))) : 0; }

// Takes block coordinates, not pixels, and gives three channel sigmas, or null outside the grid.
// The pointer leads into blocks and ends with them.
const float* MP_SensorSigma::Block(int bx, int by) const
{
    if (bx < 0 || by < 0 || bx >= columns || by >= Rows())
        return nullptr;
    return &blocks[3 * (size_t(by) * size_t(columns) + size_t(bx))];
}

// Unlike Block, this answers for any pixel: one past the last whole block takes the nearest block,
// and without a grid, a valid channel or a reading there it falls back to the overall sigma.
float MP_SensorSigma::At(int x, int y, int c) const
{
    const int rows = Rows();
    if (rows <= 0 || c < 0 || c > 2)
        return sigma;
    const float own = Block(std::clamp(x / MP_DEVELOPED_BLOCK, 0, columns - 1),
                            std::clamp(y / MP_DEVELOPED_BLOCK, 0, rows - 1))[c];
    return own > 0.0f ? own : sigma;
}

// The carried noise of the picture's flat areas as one sigma, or 0 when there is no grid, no
// picture or no flat block. The picture must have the geometry the grid was made for, its rows
// packed without padding.
float MP_SensorSigmaOnFlat(const MP_SensorSigma& sensor, int width, int height, const uint16_t* rgb)
{
    if (!rgb || sensor.Rows() <= 0)
        return 0.0f;
    constexpr int kB = MP_NOISE_BLOCK;
    constexpr double content = MP_SENSOR_FLAT_CONTENT * MP_SENSOR_FLAT_CONTENT;
    const int columns = width / kB;
    struct SFlat {
        double noise; // the carried variance, mean over the channels
        int unclipped;
    };
    const std::vector<SFlat> flat = MP_readEveryItem<SFlat>(columns * (height / kB), [&](int i) -> std::optional<SFlat> {
        const int x = (i % columns) * kB, y = (i / columns) * kB;
        // The picture is read in blocks of kB, each taking its noise from the developed block that
        // holds its top left pixel.
        const float* carried = sensor.Block(x / MP_DEVELOPED_BLOCK, y / MP_DEVELOPED_BLOCK);
        // A block the carry did not read says nothing of where the noise is.
        if (!carried || !(carried[0] > 0.0f && carried[1] > 0.0f && carried[2] > 0.0f))
            return std::nullopt;
        double noise = 0.0, seen = 0.0;
        for (int c = 0; c < 3; ++c) {
            noise += double(carried[c]) * double(carried[c]) / 3.0;
            seen += MP_BlockPlaneVariance(rgb, width, MP_BlockOrigin{x, y}, c) / 3.0;
        }
        // Variance seen beyond the carried noise counts as picture content, and too much of it
        // rules the block out. A block that shows less than the carried noise gives a negative
        // difference and stays.
        if (seen - noise > content)
            return std::nullopt;
        int unclipped = 0;
        const auto clipped = [](uint16_t c) { return c == 0 || c == 65535; };
        for (int v = y; v < y + kB; ++v)
            for (int u = x; u < x + kB; ++u) {
                const uint16_t* p = rgb + (size_t(v) * size_t(width) + size_t(u)) * 3;
                // A pixel counts as clipped only with all three channels at an end of the range:
                // (0, 0, 65535) is clipped, (0, 12, 0) is not.
                unclipped += clipped(p[0]) && clipped(p[1]) && clipped(p[2]) ? 0 : 1;
            }
        return SFlat{noise, unclipped};
    });
    double squares = 0.0, weight = 0.0;
    for (const SFlat& f : flat) {
        // Weighting by unclipped pixels gives a fully clipped block no say. Variances of 100 with
        // 64 pixels and 400 with 32 give 19200 / 96 = 200, a sigma of about 14.1.
        squares += f.noise * f.unclipped;
        weight += f.unclipped;
    }
    return weight > 0.0 ? float(std::sqrt(squares / weight)) : 0.0f;
}
