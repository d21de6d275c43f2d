#include "support/cameranoise.h"

#include "support/syntheticraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>

namespace cameranoise {

const std::vector<Exposure>& Exposures()
{
    static const std::vector<Exposure> exposures = {
        {"iso800", 800, 3750.0, 4.0, 0.0, 92, 801u},
        {"iso3200", 3200, 937.5, 3.0, 0.0, 92, 3201u},
        {"iso12800", 12800, 234.4, 2.5, 0.0, 92, 12801u},
        {"night", 12800, 234.4, 2.5, 50.0, 92, 12802u},
    };
    return exposures;
}

const Exposure* ExposureNamed(const char* label)
{
    for (const Exposure& e : Exposures())
        if (std::strcmp(e.label, label) == 0)
            return &e;
    return nullptr;
}

namespace {

using Rgb = std::array<double, 3>;

// The inverse of kCameraToSrgb (3 x 3, by its adjugate).
std::array<double, 9> SrgbToCamera()
{
    const double* m = kCameraToSrgb;
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    return {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
            (m[5] * m[6] - m[3] * m[8]) / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
            (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
}

uint16_t Encode(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return uint16_t(std::lround(v * 65535.0));
}

// The darkening that brings the photo's mean, encoded, to mean8 of 255; 1 where it is darker already.
double LightScaleFor(const validationset::Image& photo, double mean8, const std::vector<double>& linear)
{
    if (mean8 <= 0.0)
        return 1.0;
    // A histogram of the linear values makes each trial one pass over 65536 bins.
    std::vector<double> count(65536, 0.0);
    for (uint16_t v : photo.rgb)
        count[v] += 1.0;
    const auto meanAt = [&](double scale) {
        double sum = 0.0;
        for (size_t v = 0; v < count.size(); ++v)
            if (count[v] > 0.0)
                sum += count[v] * double(Encode(scale * linear[v]));
        return sum / double(photo.rgb.size()) / 257.0;
    };
    if (meanAt(1.0) <= mean8)
        return 1.0;
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 40; ++i)
        (meanAt(0.5 * (lo + hi)) > mean8 ? hi : lo) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

// The colour of the RGGB site (x, y): 0 red, 1 green, 2 blue.
int SiteColour(int x, int y) { return (y & 1) + (x & 1); }

} // namespace

validationset::Image Develop(const std::vector<double>& mosaic, int width, int height)
{
    validationset::Image out;
    if (width < 2 || height < 2 || mosaic.size() != size_t(width) * size_t(height))
        return out;
    out.width = width;
    out.height = height;
    out.rgb.resize(size_t(width) * size_t(height) * 3);
    // Mirrored at the border without repeating the edge, so a site's neighbours keep their colours.
    const auto at = [&](int x, int y) {
        x = x < 0 ? -x : x >= width ? 2 * width - 2 - x : x;
        y = y < 0 ? -y : y >= height ? 2 * height - 2 - y : y;
        return mosaic[size_t(y) * size_t(width) + size_t(x)];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double cross = 0.25 * (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1));
            const double diagonal = 0.25 * (at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1));
            const double across = 0.5 * (at(x - 1, y) + at(x + 1, y)), upDown = 0.5 * (at(x, y - 1) + at(x, y + 1));
            Rgb c{};
            switch (SiteColour(x, y)) {
            case 0: c = {at(x, y), cross, diagonal}; break;
            case 2: c = {diagonal, cross, at(x, y)}; break;
            default: // green: red beside it on a red row, above and below on a blue row
                c = (y & 1) == 0 ? Rgb{across, at(x, y), upDown} : Rgb{upDown, at(x, y), across};
            }
            // A channel that reached the raw's white stays white after its gain, as a camera clips it.
            for (int k = 0; k < 3; ++k)
                c[size_t(k)] = std::min(c[size_t(k)] * kWhiteBalance[k], 1.0);
            uint16_t* p = &out.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            for (int r = 0; r < 3; ++r)
                p[r] = Encode(kCameraToSrgb[3 * r] * c[0] + kCameraToSrgb[3 * r + 1] * c[1] +
                              kCameraToSrgb[3 * r + 2] * c[2]);
        }
    return out;
}

Shot Take(const validationset::Image& photo, const Exposure& exposure)
{
    Shot shot;
    const int w = photo.width, h = photo.height;
    if (photo.empty() || w < 2 || h < 2)
        return shot;
    std::vector<double> linear(65536);
    for (size_t v = 0; v < linear.size(); ++v)
        linear[v] = syntheticraw::LinearOf(double(v));
    shot.lightScale = LightScaleFor(photo, exposure.mean8, linear);
    const std::array<double, 9> toCamera = SrgbToCamera();
    // The scene in the camera's colours as fractions of the raw's white, before the
    // white balance gains: what each site of the mosaic would collect without noise.
    std::vector<double> ideal(size_t(w) * size_t(h)), noisy(ideal.size());
    std::mt19937_64 rng(exposure.seed);
    std::normal_distribution<double> unit(0.0, 1.0);
    constexpr double kRawLevels = 16383.0; // 14 bits
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &photo.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const int c = SiteColour(x, y);
            double v = 0.0;
            for (int k = 0; k < 3; ++k)
                v += toCamera[size_t(3 * c + k)] * shot.lightScale * linear[p[k]];
            v = std::clamp(v / kWhiteBalance[c], 0.0, 1.0);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            ideal[i] = v;
            // Photon noise counts electrons; above a thousand the Poisson draw is
            // indistinguishable from a Gaussian of the same variance and far cheaper.
            const double electrons = v * exposure.fullWell;
            const double caught = electrons <= 0.0      ? 0.0
                                  : electrons < 1000.0 ? double(std::poisson_distribution<long>(electrons)(rng))
                                                       : electrons + std::sqrt(electrons) * unit(rng);
            const double read = caught + exposure.readNoise * unit(rng);
            // The sensor saturates at its white; below black the raw keeps nothing.
            noisy[i] = std::clamp(std::round(read / exposure.fullWell * kRawLevels), 0.0, kRawLevels) / kRawLevels;
        }
    shot.clean = Develop(ideal, w, h);
    shot.noisy = Develop(noisy, w, h);
    // The reference goes through the same JPEG: what its chroma subsampling takes
    // from saturated edges (4 to 8 dB on the bright photos) is no noise to remove.
    if (exposure.jpegQuality > 0) {
        shot.clean = validationset::JpegRoundTrip(shot.clean, exposure.jpegQuality);
        shot.noisy = validationset::JpegRoundTrip(shot.noisy, exposure.jpegQuality);
    }
    return shot;
}

} // namespace cameranoise
