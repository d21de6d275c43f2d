// The camera-noise generator of the validation set (tests/support/cameranoise.h):
// its noise is the camera's, not white noise with a camera's name. On flat greys
// and a ramp: the noise's variance in linear light grows with the signal as photon
// noise does, neighbours and channels share it, the noise-free development gives
// the photo back, the night shot lands on its mean, and the same seed gives the
// same photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "support/cameranoise.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"

namespace {

using validationset::Image;

Image Filled(int w, int h, uint16_t (*value)(int x, int y))
{
    return validationset::Filled(w, h, [value](int x, int y, int) { return value(x, y); });
}

// The exposure without its JPEG: the raw's noise as developed, nothing dropped.
cameranoise::Exposure Unpacked(const char* label)
{
    const cameranoise::Exposure* e = cameranoise::ExposureNamed(label);
    EXPECT_NE(e, nullptr) << label;
    cameranoise::Exposure out = *e;
    out.jpegQuality = 0;
    return out;
}

// Noise of one channel (noisy - clean), on the inner part of the frame.
struct Noise {
    std::vector<double> v;
    int w = 0, h = 0;
};
Noise NoiseOf(const cameranoise::Shot& shot, int channel, bool linear)
{
    Noise n;
    const int border = 2;
    n.w = shot.clean.width - 2 * border;
    n.h = shot.clean.height - 2 * border;
    for (int y = border; y < shot.clean.height - border; ++y)
        for (int x = border; x < shot.clean.width - border; ++x) {
            const size_t i = (size_t(y) * size_t(shot.clean.width) + size_t(x)) * 3 + size_t(channel);
            const double a = shot.noisy.rgb[i], b = shot.clean.rgb[i];
            n.v.push_back(linear ? syntheticraw::LinearOf(a) - syntheticraw::LinearOf(b) : a - b);
        }
    return n;
}

double Variance(const std::vector<double>& v)
{
    double s = 0, q = 0;
    for (double x : v) {
        s += x;
        q += x * x;
    }
    const double m = s / double(v.size());
    return q / double(v.size()) - m * m;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sa += a[i];
        sb += b[i];
        saa += a[i] * a[i];
        sbb += b[i] * b[i];
        sab += a[i] * b[i];
    }
    const double n = double(a.size());
    const double cov = sab / n - sa / n * sb / n;
    return cov / std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
}

// Lag-one correlation along rows.
double RowCorrelation(const Noise& n)
{
    std::vector<double> a, b;
    for (int y = 0; y < n.h; ++y)
        for (int x = 0; x + 1 < n.w; ++x) {
            a.push_back(n.v[size_t(y) * size_t(n.w) + size_t(x)]);
            b.push_back(n.v[size_t(y) * size_t(n.w) + size_t(x + 1)]);
        }
    return Correlation(a, b);
}

uint16_t DarkGrey(int, int) { return 16000; }   // linear 0.045
uint16_t LightGrey(int, int) { return 45000; }  // linear 0.43
uint16_t Ramp(int x, int y) { return uint16_t(8000 + 100 * x + 60 * y); }

// In linear light photon noise's variance is proportional to the signal, read
// noise adds a constant: the ratio of the two greys' green variances must follow
// the electrons each collects, at every ISO.
TEST(CameraNoise, VarianceInLinearLightGrowsWithTheSignal)
{
    const Image dark = Filled(256, 256, DarkGrey), light = Filled(256, 256, LightGrey);
    for (const char* label : {"iso800", "iso3200", "iso12800"}) {
        SCOPED_TRACE(label);
        const cameranoise::Exposure e = Unpacked(label);
        const double varDark = Variance(NoiseOf(cameranoise::Take(dark, e), 1, true).v);
        const double varLight = Variance(NoiseOf(cameranoise::Take(light, e), 1, true).v);
        const double electronsDark = syntheticraw::LinearOf(16000) * e.fullWell;
        const double electronsLight = syntheticraw::LinearOf(45000) * e.fullWell;
        const double expected =
            (electronsLight + e.readNoise * e.readNoise) / (electronsDark + e.readNoise * e.readNoise);
        std::printf("%s: variance ratio %.2f, electrons ratio %.2f\n", label, varLight / varDark, expected);
        EXPECT_NEAR(varLight / varDark, expected, 0.15 * expected);
    }
}

// The noise's strength at a mid grey on the encoded scale, of 255, grows with the
// ISO, and the darkest exposure carries noise as strong as a high-ISO photo's.
TEST(CameraNoise, StrengthGrowsWithTheIso)
{
    const Image grey = Filled(256, 256, [](int, int) { return uint16_t(30000); });
    double previous = 0.0;
    for (const char* label : {"iso800", "iso3200", "iso12800"}) {
        const double sigma = std::sqrt(Variance(NoiseOf(cameranoise::Take(grey, Unpacked(label)), 1, false).v)) / 257.0;
        std::printf("%s: sigma %.2f of 255 at grey 117\n", label, sigma);
        RecordProperty(std::string("sigma_") + label, std::to_string(sigma));
        EXPECT_GT(sigma, 1.5 * previous) << label;
        previous = sigma;
    }
    EXPECT_GT(previous, 8.0); // ISO 12800: visibly noisy
}

// Demosaicing spreads each site's noise to its neighbours and the colour matrix
// mixes the channels: white noise shows neither.
TEST(CameraNoise, NeighboursAndChannelsShareTheNoise)
{
    const Image grey = Filled(256, 256, [](int, int) { return uint16_t(30000); });
    const cameranoise::Shot shot = cameranoise::Take(grey, Unpacked("iso3200"));
    const Noise red = NoiseOf(shot, 0, false), green = NoiseOf(shot, 1, false), blue = NoiseOf(shot, 2, false);
    for (const Noise* n : {&red, &green, &blue}) {
        const double lag = RowCorrelation(*n);
        std::printf("lag-one correlation %.2f\n", lag);
        EXPECT_GT(lag, 0.3);
    }
    const double redGreen = Correlation(red.v, green.v), greenBlue = Correlation(green.v, blue.v);
    std::printf("channel correlation red-green %.2f, green-blue %.2f\n", redGreen, greenBlue);
    EXPECT_GT(std::abs(redGreen), 0.1);
    EXPECT_GT(std::abs(greenBlue), 0.1);
    // The same measure on white noise of the same grey reads no sharing.
    const Image white = validationset::AddNoise(grey, validationset::NoiseCases()[1]);
    cameranoise::Shot reference{grey, white, 1.0};
    EXPECT_LT(std::abs(RowCorrelation(NoiseOf(reference, 1, false))), 0.05);
}

// Without noise the development undoes the way in: on a smooth ramp the clean
// picture is the photo, and the night shot darkens it to a mean of 50 of 255.
TEST(CameraNoise, TheNoiseFreeDevelopmentGivesThePhotoBack)
{
    const Image ramp = Filled(300, 200, Ramp);
    const cameranoise::Shot day = cameranoise::Take(ramp, Unpacked("iso800"));
    EXPECT_DOUBLE_EQ(day.lightScale, 1.0);
    EXPECT_GT(validationset::Psnr(day.clean.rgb, ramp.rgb), 50.0);
    const cameranoise::Exposure* nightExposure = cameranoise::ExposureNamed("night");
    ASSERT_NE(nightExposure, nullptr);
    const cameranoise::Shot night = cameranoise::Take(ramp, *nightExposure);
    EXPECT_LT(night.lightScale, 1.0);
    double mean = 0.0;
    for (uint16_t v : night.clean.rgb)
        mean += v;
    mean /= double(night.clean.rgb.size()) * 257.0;
    EXPECT_NEAR(mean, 50.0, 1.0);
    ASSERT_EQ(night.noisy.rgb.size(), night.clean.rgb.size());
    EXPECT_LT(validationset::Psnr(night.noisy.rgb, night.clean.rgb), 30.0);
}

// A seed gives its photo; another exposure gives another draw.
TEST(CameraNoise, TheSameSeedGivesTheSamePhoto)
{
    const Image ramp = Filled(128, 96, Ramp);
    const cameranoise::Exposure* e = cameranoise::ExposureNamed("iso3200");
    ASSERT_NE(e, nullptr);
    const cameranoise::Shot a = cameranoise::Take(ramp, *e), b = cameranoise::Take(ramp, *e);
    EXPECT_EQ(a.noisy.rgb, b.noisy.rgb);
    EXPECT_EQ(a.clean.rgb, b.clean.rgb);
    cameranoise::Exposure other = *e;
    other.seed += 1;
    EXPECT_NE(cameranoise::Take(ramp, other).noisy.rgb, a.noisy.rgb);
    // A picture too small for a mosaic gives nothing rather than garbage.
    EXPECT_TRUE(cameranoise::Take(Filled(1, 5, Ramp), *e).noisy.empty());
}

// A white that fills the raw stays white: the sensor clips it as the highlights
// of a blown sky are clipped, and the noise there is gone.
TEST(CameraNoise, BlownWhiteStaysWhite)
{
    const Image white = Filled(64, 64, [](int, int) { return uint16_t(65535); });
    const cameranoise::Shot shot = cameranoise::Take(white, Unpacked("iso3200"));
    const size_t atTop = size_t(std::count(shot.noisy.rgb.begin(), shot.noisy.rgb.end(), uint16_t(65535)));
    EXPECT_GT(double(atTop) / double(shot.noisy.rgb.size()), 0.4);
    EXPECT_EQ(std::count(shot.clean.rgb.begin(), shot.clean.rgb.end(), uint16_t(65535)), long(shot.clean.rgb.size()));
}

} // namespace
