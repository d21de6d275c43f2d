// A JPEG's lossy steps (see MP_jpegsim.h).
#include "engine/noise/MP_jpegsim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The example tables of the JPEG standard (ITU-T T.81, Annex K), which the
// Independent JPEG Group's encoder scales by the quality.
constexpr uint16_t kLuma[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr uint16_t kChroma[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                  24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The orthonormal 8-point DCT's matrix: JPEG's transform is the 2-D one of it.
struct DctMatrix {
    double m[8][8];
    DctMatrix()
    {
        const double pi = 3.14159265358979323846;
        for (int u = 0; u < 8; ++u)
            for (int x = 0; x < 8; ++x)
                m[u][x] = (u == 0 ? std::sqrt(0.125) : 0.5) * std::cos(double(2 * x + 1) * double(u) * pi / 16.0);
    }
};
const DctMatrix& Dct()
{
    static const DctMatrix d;
    return d;
}

// x rounded half up, for x above -1024 (samples and the quantised coefficients
// here stay within 1024 of 0); std::lround costs a call per value.
inline int RoundInt(double x) { return int(x + 1024.5) - 1024; }

// The 8-bit sample of a 16-bit value: an 8-bit photo's v reads v x 256 where the
// program loads it and v x 257 where it is scaled to the full range; the top
// byte is v either way.
inline int Eight(uint16_t value) { return value >> 8; }

// One pass of the 1-D transform along each row of in, written transposed:
// out[f][y] is row y's coefficient f (with inverse the matrix transposed). Two
// passes make the 2-D transform, rows then columns.
void TransformRows(const double in[8][8], double out[8][8], bool inverse)
{
    const auto& m = Dct().m;
    for (int y = 0; y < 8; ++y)
        for (int f = 0; f < 8; ++f) {
            double sum = 0.0;
            for (int x = 0; x < 8; ++x)
                sum += (inverse ? m[x][f] : m[f][x]) * in[y][x];
            out[f][y] = sum;
        }
}

// The 2-D transform of a block of samples centred on 0, or with inverse the transform back.
void Transform(const double in[8][8], double out[8][8], bool inverse = false)
{
    double a[8][8];
    TransformRows(in, a, inverse);
    TransformRows(a, out, inverse);
}

// One 8 x 8 block of samples (0..255, rows stride apart) through the transform,
// the quantisation by q (rounded half away from zero, as the encoder does) and back.
void RoundTripBlock(int* s, int stride, const uint16_t* q)
{
    double in[8][8], b[8][8];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            in[y][x] = double(s[y * stride + x] - 128);
    Transform(in, b);
    for (int i = 0; i < 64; ++i) {
        const double step = double(q[i]), c = b[i / 8][i % 8] / step;
        b[i / 8][i % 8] = double(c < 0.0 ? -RoundInt(-c) : RoundInt(c)) * step;
    }
    Transform(b, in, true);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            s[y * stride + x] = std::clamp(RoundInt(in[y][x]) + 128, 0, 255);
}

// Every 8 x 8 block of a w x h plane (both multiples of 8).
void RoundTripPlane(std::vector<int>& plane, int w, int h, const uint16_t* q)
{
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8)
            RoundTripBlock(plane.data() + size_t(y) * size_t(w) + size_t(x), w, q);
}

// The decoder's triangular 2 x 2 upsampling of a (w / 2) x (h / 2) chroma plane:
// each output sample weighs the nearest input sample 3/4 and the next one 1/4
// along each axis, the edges repeated.
std::vector<int> Upsample(const std::vector<int>& in, int w, int h)
{
    const int iw = w / 2, ih = h / 2;
    std::vector<int> out(size_t(w) * size_t(h));
    std::vector<int> sums(static_cast<size_t>(iw));
    for (int i = 0; i < ih; ++i)
        for (int half = 0; half < 2; ++half) {
            const int far = std::clamp(half ? i + 1 : i - 1, 0, ih - 1);
            for (int j = 0; j < iw; ++j)
                sums[size_t(j)] = 3 * in[size_t(i) * size_t(iw) + size_t(j)] + in[size_t(far) * size_t(iw) + size_t(j)];
            int* row = out.data() + size_t(2 * i + half) * size_t(w);
            for (int j = 0; j < iw; ++j) {
                const int c = sums[size_t(j)];
                row[2 * j] = (3 * c + sums[size_t(std::max(j - 1, 0))] + 8) >> 4;
                row[2 * j + 1] = (3 * c + sums[size_t(std::min(j + 1, iw - 1))] + 7) >> 4;
            }
        }
    return out;
}

} // namespace

MP_JpegTables MP_JpegQualityTables(int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    MP_JpegTables t{};
    for (int i = 0; i < 64; ++i) {
        t.luma[i] = uint16_t(std::clamp((int(kLuma[i]) * scale + 50) / 100, 1, 255));
        t.chroma[i] = uint16_t(std::clamp((int(kChroma[i]) * scale + 50) / 100, 1, 255));
    }
    return t;
}

void MP_JpegRoundTrip(uint16_t* rgb, int width, int height, size_t stride, int gridX, int gridY,
                      const MP_JpegTables& tables)
{
    if (!rgb || width <= 0 || height <= 0)
        return;
    // The cells the rectangle touches: the first begins at the grid's line at or
    // before its first pixel.
    const int ox = ((gridX % 16) + 16) % 16, oy = ((gridY % 16) + 16) % 16;
    const int x0 = ox > 0 ? ox - 16 : 0, y0 = oy > 0 ? oy - 16 : 0;
    const int w = (width - x0 + 15) / 16 * 16, h = (height - y0 + 15) / 16 * 16;
    const size_t n = size_t(w) * size_t(h);
    std::vector<int> Y(n), Cb(n), Cr(n);
    for (int y = 0; y < h; ++y) {
        const uint16_t* row = rgb + size_t(std::clamp(y0 + y, 0, height - 1)) * stride;
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = row + size_t(std::clamp(x0 + x, 0, width - 1)) * 3;
            const double r = double(Eight(p[0])), g = double(Eight(p[1])), b = double(Eight(p[2]));
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            Y[i] = RoundInt(0.299 * r + 0.587 * g + 0.114 * b);
            Cb[i] = std::clamp(RoundInt(-0.168736 * r - 0.331264 * g + 0.5 * b + 127.99999), 0, 255);
            Cr[i] = std::clamp(RoundInt(0.5 * r - 0.418688 * g - 0.081312 * b + 127.99999), 0, 255);
        }
    }
    // Chroma halved both ways, the encoder's alternating rounding of the 2 x 2 sums.
    const int cw = w / 2, ch = h / 2;
    std::vector<int> cb(size_t(cw) * size_t(ch)), cr(cb.size());
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            const size_t a = size_t(2 * y) * size_t(w) + size_t(2 * x), c = a + size_t(w);
            const int bias = 1 + (x & 1);
            cb[size_t(y) * size_t(cw) + size_t(x)] = (Cb[a] + Cb[a + 1] + Cb[c] + Cb[c + 1] + bias) >> 2;
            cr[size_t(y) * size_t(cw) + size_t(x)] = (Cr[a] + Cr[a + 1] + Cr[c] + Cr[c + 1] + bias) >> 2;
        }
    RoundTripPlane(Y, w, h, tables.luma);
    RoundTripPlane(cb, cw, ch, tables.chroma);
    RoundTripPlane(cr, cw, ch, tables.chroma);
    const std::vector<int> ub = Upsample(cb, w, h), ur = Upsample(cr, w, h);
    for (int y = 0; y < height; ++y) {
        uint16_t* row = rgb + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y - y0) * size_t(w) + size_t(x - x0);
            const double l = Y[i], u = ub[i] - 128.0, v = ur[i] - 128.0;
            const int r = std::clamp(RoundInt(l + 1.402 * v), 0, 255);
            const int g = std::clamp(RoundInt(l - 0.344136 * u - 0.714136 * v), 0, 255);
            const int b = std::clamp(RoundInt(l + 1.772 * u), 0, 255);
            row[3 * x] = uint16_t(r * 257);
            row[3 * x + 1] = uint16_t(g * 257);
            row[3 * x + 2] = uint16_t(b * 257);
        }
    }
}

namespace {

// The fit of the luminance's varying coefficients of a photo's blocks to a lattice of steps:
// the residual's energy against what coefficients off any lattice leave (a step's
// square over 12), over the coefficients a step of at least kLeastStep reaches
// (|c| of half a step or more: a coefficient rounded to 0 fits every lattice).
constexpr int kLeastStep = 4;
constexpr double kFits = 0.15; // a JPEG's own steps leave 0.02 to 0.1
constexpr int kLeastCoefficients = 50;
constexpr int kMostBlocks = 1024;

double LatticeFit(const std::vector<double>& coefficients, const uint16_t* steps, int& counted)
{
    double residual = 0.0, random = 0.0;
    counted = 0;
    for (size_t i = 0; i < coefficients.size(); ++i) {
        const double q = double(steps[i % 64]), c = coefficients[i];
        // Not the mean (the first coefficient): on a flat photo every block's mean
        // is about the same and may sit near a lattice point of some step by chance.
        if (i % 64 == 0 || q < kLeastStep || std::fabs(c) < 0.5 * q)
            continue;
        const double r = c - q * std::round(c / q);
        residual += r * r;
        random += q * q / 12.0;
        ++counted;
    }
    return random > 0.0 ? residual / random : 1.0;
}

} // namespace

int MP_FindJpegQuality(int width, int height, const uint16_t* rgb)
{
    if (!rgb || width < 8 || height < 8)
        return 0;
    const int bw = width / 8, bh = height / 8;
    const int every = std::max(1, int(std::sqrt(double(bw) * double(bh) / double(kMostBlocks))));
    std::vector<double> coefficients;
    for (int by = 0; by < bh; by += every)
        for (int bx = 0; bx < bw; bx += every) {
            // The decoder's luminance, up to the rounding of its RGB; a block with a
            // clipped sample is off the lattice where the decoder clamped.
            double y[8][8];
            bool clipped = false;
            for (int j = 0; j < 8 && !clipped; ++j)
                for (int i = 0; i < 8; ++i) {
                    const uint16_t* p = rgb + (size_t(by * 8 + j) * size_t(width) + size_t(bx * 8 + i)) * 3;
                    const int r = Eight(p[0]), g = Eight(p[1]), b = Eight(p[2]);
                    if (std::min({r, g, b}) == 0 || std::max({r, g, b}) == 255) {
                        clipped = true;
                        break;
                    }
                    y[j][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128.0;
                }
            if (clipped)
                continue;
            double c[8][8];
            Transform(y, c);
            coefficients.insert(coefficients.end(), &c[0][0], &c[0][0] + 64);
        }
    // The best fit: a lattice of smaller steps (a higher quality) fits a JPEG's
    // coefficients only where its steps divide the JPEG's, and then leaves the same
    // rounding against a smaller spread, so it reads a worse fit.
    int best = 0;
    double bestFit = kFits;
    for (int quality = 20; quality <= 98; ++quality) {
        int counted = 0;
        const double fit = LatticeFit(coefficients, MP_JpegQualityTables(quality).luma, counted);
        if (counted >= kLeastCoefficients && fit < bestFit) {
            best = quality;
            bestFit = fit;
        }
    }
    return best;
}
