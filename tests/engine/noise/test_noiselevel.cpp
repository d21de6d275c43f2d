// The weak-texture noise estimate, of the channels and of the chroma planes: known
// Gaussian noise on synthetic images (flat, strongly textured with a flat part,
// clipped, colour texture, grain common to the channels), and on the photo
// validation set of scripts/fetch-testdata.sh every photo with every noise case,
// clean photos, and a 256 x 256 crop against the whole photo; and the set's chroma
// blotch figure. The photo cases skip without the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_sharednoise.h"
#include "engine/engine_fixture.h"
#include "support/syntheticraw.h"
#include "support/cameranoise.h"
#include "support/validationset.h"

namespace {

using validationset::Image;

// The pattern in every channel, each a little brighter than the one before.
Image Synthetic(int w, int h, double (*pattern)(int x, int y))
{
    return validationset::Filled(w, h, [pattern](int x, int y, int c) { return pattern(x, y) + 1500.0 * c; });
}

double FlatGrey(int, int) { return 30000.0; }
// A bright ramp: linear content the mask must not see.
double Ramp(int x, int y) { return 8000.0 + 40.0 * x + 25.0 * y; }
// Fine texture (a two-pixel checker of amplitude 6000 and a fine sine) over the left
// three quarters, flat on the right quarter.
double TexturedWithFlatPart(int x, int y)
{
    if (x >= 384)
        return 30000.0;
    return 30000.0 + (((x / 2 + y / 2) % 2) ? 3000.0 : -3000.0) + 4000.0 * std::sin(0.9 * x + 0.4 * y);
}
// Dark: the noise clips at black on a good part of the samples.
double Dark(int, int) { return 2500.0; }

Image WithNoise(const Image& clean, double sigma16, unsigned seed)
{
    Image out = clean;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma16);
    for (auto& v : out.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) + n(rng)), 0L, 65535L));
    return out;
}

struct SyntheticCase {
    const char* name;
    double (*pattern)(int, int);
    double sigma16;
    double tolerance; // relative
};

// Flat and linear images read their sigma within the estimate's sampling spread (a
// few per cent over 4096 blocks); a textured image with one flat quarter reads the
// flat quarter (a little high: the block column across the border carries some
// texture that heavy noise hides from the test); on a dark image clipped samples are left out, so it still reads
// the noise, a little low from the samples near black that survive.
const SyntheticCase kSynthetic[] = {
    {"flat 2570", FlatGrey, 2570.0, 0.03}, {"flat 257", FlatGrey, 257.0, 0.03},
    {"ramp 1285", Ramp, 1285.0, 0.03},     {"texture 1285", TexturedWithFlatPart, 1285.0, 0.08},
    {"texture 5140", TexturedWithFlatPart, 5140.0, 0.08}, {"dark 1285", Dark, 1285.0, 0.15},
};

TEST(NoiseLevel, ReadsKnownNoiseOnSyntheticImages)
{
    for (const SyntheticCase& c : kSynthetic) {
        SCOPED_TRACE(c.name);
        const Image noisy = WithNoise(Synthetic(512, 512, c.pattern), c.sigma16, 7u);
        const float sigma = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
        EXPECT_NEAR(sigma / c.sigma16, 1.0, c.tolerance);
    }
}

// Rows of blocks are measured on the task pool: the estimate must not depend on how many.
TEST(NoiseLevel, TheEstimateIsTheSameOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const Image noisy = WithNoise(Synthetic(700, 515, TexturedWithFlatPart), 900.0, 5u);
    MP_UI_SetIdealThreadCount(1);
    const float one = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
    EXPECT_GT(one, 0.0f);
    for (int n : {2, 3, 8}) {
        MP_UI_SetIdealThreadCount(n);
        EXPECT_EQ(MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()), one) << n << " threads";
    }
}

// The source measure reads the channels and the chroma planes in one pass over the
// blocks: it gives exactly the two separate estimates, on every thread count, on
// images with and without clipped samples (a dark one clips at black, a bright
// one at white) and of sizes that leave partial blocks at the edges.
TEST(NoiseLevel, TheSourceMeasureIsExactlyTheSeparateEstimatesOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const struct {
        const char* name;
        Image image;
    } cases[] = {
        {"textured 700x515", WithNoise(Synthetic(700, 515, TexturedWithFlatPart), 900.0, 5u)},
        {"dark 333x241", WithNoise(Synthetic(333, 241, Dark), 1285.0, 6u)},
        {"bright 260x190", WithNoise(Synthetic(260, 190, [](int, int) { return 58000.0; }), 2570.0, 7u)},
        {"ramp 1031x47", WithNoise(Synthetic(1031, 47, Ramp), 514.0, 8u)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image& img = c.image;
        MP_UI_SetIdealThreadCount(1);
        float peak = 0.0f;
        const float sigma = MP_EstimateNoiseSigmaAndPeak(img.width, img.height, img.rgb.data(), peak);
        const float chroma = MP_EstimateChromaNoiseSigma(img.width, img.height, img.rgb.data());
        EXPECT_GT(sigma, 0.0f);
        EXPECT_GT(chroma, 0.0f);
        for (int n : {1, 2, 3, 8}) {
            MP_UI_SetIdealThreadCount(n);
            const MP_SourceNoiseSigmas both = MP_EstimateSourceNoiseSigmas(img.width, img.height, img.rgb.data());
            EXPECT_EQ(both.sigma, sigma) << n << " threads";
            EXPECT_EQ(both.peak, peak) << n << " threads";
            EXPECT_EQ(both.chroma, chroma) << n << " threads";
            EXPECT_EQ(MP_EstimateChromaNoiseSigma(img.width, img.height, img.rgb.data()), chroma) << n << " threads";
        }
    }
}

TEST(NoiseLevel, CleanTextureAndLinearContentReadNothing)
{
    for (auto pattern : {FlatGrey, Ramp, TexturedWithFlatPart}) {
        SCOPED_TRACE(pattern == Ramp ? "ramp" : pattern == FlatGrey ? "flat" : "texture");
        const Image clean = Synthetic(512, 512, pattern);
        EXPECT_LT(MP_EstimateNoiseSigma(clean.width, clean.height, clean.rgb.data()), 1.0f);
    }
}

// A wide ramp from dark to light grey, below clipping at the light end.
double WideRamp(int x, int) { return 2000.0 + 105.0 * x; }

// Noise whose sigma grows with the square root of the value (photon noise), 15 of
// 255 at mid grey as in the validation set.
Image WithSignalNoise(const Image& clean, unsigned seed)
{
    Image out = clean;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    const double k = 15.0 * 257.0 / std::sqrt(32768.0);
    for (auto& v : out.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) + k * std::sqrt(double(v)) * n(rng)), 0L, 65535L));
    return out;
}

// The noisiest brightness band reads the noise of the light end where noise grows
// with brightness, clearly above the photo's mean estimate, which the same pass
// gives exactly; under uniform noise it stays within the margin the walk allows
// for the bands' spread.
TEST(NoiseLevel, PeakReadsTheNoisiestBrightnessBand)
{
    const Image ramp = Synthetic(512, 512, WideRamp);
    {
        SCOPED_TRACE("signal-dependent");
        const Image noisy = WithSignalNoise(ramp, 11u);
        float peak = 0.0f;
        const float mean = MP_EstimateNoiseSigmaAndPeak(noisy.width, noisy.height, noisy.rgb.data(), peak);
        EXPECT_EQ(mean, MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()));
        // The top band holding blocks (means 49152 ... 57344, about 53000 on average).
        const double k = 15.0 * 257.0 / std::sqrt(32768.0);
        EXPECT_NEAR(peak / (k * std::sqrt(53000.0)), 1.0, 0.1);
        EXPECT_GT(peak, 1.25f * mean);
    }
    for (double sigma : {514.0, 2570.0}) {
        SCOPED_TRACE(sigma);
        const Image noisy = WithNoise(ramp, sigma, 13u);
        float peak = 0.0f;
        const float mean = MP_EstimateNoiseSigmaAndPeak(noisy.width, noisy.height, noisy.rgb.data(), peak);
        EXPECT_NEAR(mean / sigma, 1.0, 0.05);
        EXPECT_GE(peak, mean);
        EXPECT_LT(peak, 1.1f * mean);
    }
}

// ---- blown and crushed areas -----------------------------------------------------

// A flat grey photo of 8 bits with noise of sigma8, read into 16 bits as the
// program reads 8-bit files (value x 256, white 65280) or as a 16-bit file of it
// would be (x 257, white 65535); a square of patchShare of the frame is set to
// patchLevel (0 or 255) before the noise (the whole frame for a share of 1), so the noise clips there as a camera's does.
Image EightBitPhoto(double sigma8, double patchShare, int patchLevel, int scale, unsigned seed)
{
    const int w = 640, h = 480;
    const int side = int(std::sqrt(patchShare * w * h));
    Image out;
    out.width = w;
    out.height = h;
    out.rgb.resize(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool patch = patchShare >= 1.0 || (x >= 40 && x < 40 + side && y >= 40 && y < 40 + side);
                const double v8 = std::clamp(std::round((patch ? patchLevel : 110 + 10 * c) + n(rng)), 0.0, 255.0);
                out.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(v8 * scale);
            }
    return out;
}

// A blown white or crushed black patch has its noise clipped away: its blocks are no
// flat area and must not pull the reading down. On a flat photo with noise of 12 of
// 255 the reading with a patch over 6 % (and 15 %) of the frame stays within 3 % of
// the reading without it, at both 16-bit scalings of 8-bit white; the automatic
// denoise's noise value follows.
TEST(NoiseLevel, BlownAndCrushedPatchesDoNotLowerTheReading)
{
    for (int scale : {256, 257})
        for (int level : {255, 0})
            for (double share : {0.06, 0.15}) {
                SCOPED_TRACE(std::to_string(scale) + (level ? " blown " : " crushed ") + std::to_string(share));
                const Image plain = EightBitPhoto(12.0, 0.0, level, scale, 21u);
                const Image patched = EightBitPhoto(12.0, share, level, scale, 21u);
                const float without = MP_EstimateNoiseSigma(plain.width, plain.height, plain.rgb.data());
                const float with = MP_EstimateNoiseSigma(patched.width, patched.height, patched.rgb.data());
                EXPECT_NEAR(without / (12.0f * float(scale)), 1.0f, 0.05f);
                EXPECT_NEAR(with / without, 1.0f, 0.03f);
                const float value = MP_MT_GetOptimizeDeNoiseValue(patched.width, patched.height, patched.rgb.data(), 1);
                EXPECT_NEAR(value / MP_MT_GetOptimizeDeNoiseValue(plain.width, plain.height, plain.rgb.data(), 1),
                            1.0f, 0.03f);
                const MP_SourceNoiseSigmas source =
                    MP_EstimateSourceNoiseSigmas(patched.width, patched.height, patched.rgb.data());
                EXPECT_FALSE(source.allClipped);
                EXPECT_NEAR(source.sigma / without, 1.0f, 0.03f);
            }
}

// A photo blown or crushed throughout has no noise reading: "no measure", not a
// clean photo (the denoise area then shows dashes and chooses no step).
TEST(NoiseLevel, APhotoClippedThroughoutReadsNoMeasure)
{
    for (int scale : {256, 257})
        for (int level : {255, 0}) {
            SCOPED_TRACE(std::to_string(scale) + (level ? " blown" : " crushed"));
            const Image clipped = EightBitPhoto(12.0, 1.0, level, scale, 23u);
            EXPECT_TRUE(std::isnan(MP_MT_GetOptimizeDeNoiseValue(clipped.width, clipped.height, clipped.rgb.data(), 1)));
            EXPECT_TRUE(MP_EstimateSourceNoiseSigmas(clipped.width, clipped.height, clipped.rgb.data()).allClipped);
        }
    // A clean flat photo is measured, and reads clean.
    const Image flat = Synthetic(256, 256, FlatGrey);
    EXPECT_EQ(MP_MT_GetOptimizeDeNoiseValue(flat.width, flat.height, flat.rgb.data(), 1), 0.0f);
    EXPECT_FALSE(MP_EstimateSourceNoiseSigmas(flat.width, flat.height, flat.rgb.data()).allClipped);
}

// ---- noise that neighbours and channels share -------------------------------------

// The same white Gaussian field of sigma16 on flat grey, or blurred by [1 2 1] along
// rows and columns in each channel and scaled back to the same RMS, as a camera's
// demosaicing spreads noise over neighbours.
Image NoiseField(double sigma16, bool blurred, unsigned seed)
{
    const int w = 640, h = 480;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    std::vector<double> field(size_t(w) * size_t(h) * 3);
    for (double& v : field)
        v = n(rng);
    if (blurred) {
        const auto at = [&](const std::vector<double>& f, int x, int y, int c) {
            return f[(size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))) * 3 + size_t(c)];
        };
        std::vector<double> rows(field.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    rows[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                        at(field, x - 1, y, c) + 2.0 * at(field, x, y, c) + at(field, x + 1, y, c);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    field[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                        at(rows, x, y - 1, c) + 2.0 * at(rows, x, y, c) + at(rows, x, y + 1, c);
        double sum = 0.0;
        for (double v : field)
            sum += v * v;
        const double rms = std::sqrt(sum / double(field.size()));
        for (double& v : field)
            v /= rms;
    }
    Image out;
    out.width = w;
    out.height = h;
    out.rgb.resize(field.size());
    for (size_t i = 0; i < field.size(); ++i)
        out.rgb[i] = uint16_t(std::clamp(std::lround(30000.0 + 1500.0 * double(i % 3) + sigma16 * field[i]), 0L, 65535L));
    return out;
}

// A camera's noise is read at its whole strength: the same noise field white and
// blurred to the same RMS reads alike (within 15 %), at the white field's sigma.
TEST(NoiseLevel, NoiseSharedByNeighboursReadsItsWholeSigma)
{
    for (double sigma8 : {5.0, 10.0, 20.0}) {
        SCOPED_TRACE(sigma8);
        const Image white = NoiseField(sigma8 * 257.0, false, 31u);
        const Image blurred = NoiseField(sigma8 * 257.0, true, 31u);
        const float w = MP_EstimateSourceNoiseSigmas(white.width, white.height, white.rgb.data()).sigma;
        const float b = MP_EstimateSourceNoiseSigmas(blurred.width, blurred.height, blurred.rgb.data()).sigma;
        std::printf("| %.0f | white %.1f | blurred %.1f | fine %.1f |\n", sigma8, double(w) / 257.0, double(b) / 257.0,
                    double(MP_EstimateNoiseSigma(blurred.width, blurred.height, blurred.rgb.data())) / 257.0);
        EXPECT_NEAR(w / (sigma8 * 257.0), 1.0, 0.05);
        EXPECT_NEAR(b / w, 1.0, 0.15);
        float peak = 0.0f;
        EXPECT_EQ(MP_EstimateNoiseSigmaAndPeak(blurred.width, blurred.height, blurred.rgb.data(), peak), b);
    }
}

// The root mean square of the noise a shot carries, against the same shot without it.
double ShotSigma(const cameranoise::Shot& shot)
{
    double sq = 0.0;
    for (size_t i = 0; i < shot.noisy.rgb.size(); ++i) {
        const double d = double(shot.noisy.rgb[i]) - double(shot.clean.rgb[i]);
        sq += d * d;
    }
    return std::sqrt(sq / double(shot.noisy.rgb.size()));
}

// A camera's noise, made as a camera makes it (support/cameranoise.h: photon and
// read noise on an RGGB mosaic, bilinear demosaicing, white balance, colour matrix,
// sRGB curve; here without the JPEG), on a flat grey scene at ISO 800, 3200, 12800
// and at night: the source measure reads the root mean square of the noise the
// development leaves within 20 %, not the fraction the fine scale sees.
TEST(NoiseLevel, CameraNoiseReadsItsWholeStrength)
{
    const Image scene = Synthetic(640, 480, [](int, int) { return 30000.0; });
    for (cameranoise::Exposure exposure : cameranoise::Exposures()) {
        SCOPED_TRACE(exposure.label);
        exposure.jpegQuality = 0;
        const cameranoise::Shot shot = cameranoise::Take(scene, exposure);
        const double truth = ShotSigma(shot);
        const Image& n = shot.noisy;
        const float read = MP_EstimateSourceNoiseSigmas(n.width, n.height, n.rgb.data()).sigma;
        const float fine = MP_EstimateNoiseSigma(n.width, n.height, n.rgb.data());
        std::printf("| %s | true %.2f | read %.2f | fine %.2f (of 255) |\n", exposure.label, truth / 257.0,
                    double(read) / 257.0, double(fine) / 257.0);
        EXPECT_NEAR(read / truth, 1.0, 0.2);
    }
}

// The same as the camera writes it, through its JPEG, on the flat grey scene and on
// a smooth bright sky: there the binned reading of the tiles stays below the
// shared-noise ratio (the sun beams' sky read 1.3 to 2.3 times), while the flat
// blocks about their planes read the whole noise. The source measure reads the
// noise's root mean square within 30 % (the JPEG takes its finest part), not the
// fraction the fine scale sees.
TEST(NoiseLevel, CameraJpegNoiseReadsItsWholeStrength)
{
    const Image grey = Synthetic(640, 480, [](int, int) { return 30000.0; });
    const Image sky = Synthetic(640, 480, [](int x, int y) { return 50000.0 + 12.0 * x + 4.0 * y; });
    for (const Image* scene : {&grey, &sky})
        for (const cameranoise::Exposure& exposure : cameranoise::Exposures()) {
            SCOPED_TRACE(std::string(scene == &grey ? "grey " : "sky ") + exposure.label);
            const cameranoise::Shot shot = cameranoise::Take(*scene, exposure);
            const double truth = ShotSigma(shot);
            const Image& n = shot.noisy;
            const float read = MP_EstimateSourceNoiseSigmas(n.width, n.height, n.rgb.data()).sigma;
            const float fine = MP_EstimateNoiseSigma(n.width, n.height, n.rgb.data());
            std::printf("| %s | %s | true %.2f | read %.2f | fine %.2f (of 255) | whole over fine %.2f |\n",
                        scene == &grey ? "grey" : "sky", exposure.label, truth / 257.0, double(read) / 257.0,
                        double(fine) / 257.0, MP_WholeOverFineNoise(n.width, n.height, n.rgb.data()));
            EXPECT_GE(MP_WholeOverFineNoise(n.width, n.height, n.rgb.data()), MP_SHARED_NOISE_WHOLE_RATIO);
            EXPECT_NEAR(read / truth, 1.0, 0.3);
        }
}

// Both estimates, of the channels and of the chroma planes.
TEST(NoiseLevel, TooSmallOrMissingImagesReadZero)
{
    const Image narrow = WithNoise(Synthetic(17, 40, FlatGrey), 1000.0, 3u);
    const Image low = WithNoise(Synthetic(40, 17, FlatGrey), 1000.0, 3u);
    const Image white = Synthetic(64, 64, [](int, int) { return 70000.0; });
    for (auto estimate : {MP_EstimateNoiseSigma, MP_EstimateChromaNoiseSigma}) {
        SCOPED_TRACE(estimate == MP_EstimateNoiseSigma ? "luminance" : "chroma");
        for (const Image* tiny : {&narrow, &low})
            EXPECT_EQ(estimate(tiny->width, tiny->height, tiny->rgb.data()), 0.0f);
        EXPECT_EQ(estimate(64, 64, nullptr), 0.0f);
        EXPECT_EQ(estimate(white.width, white.height, white.rgb.data()), 0.0f);
    }
}

TEST(NoiseLevel, ValueOfSigmaKeepsTheLadderScale)
{
    // White noise of sigma 5 of 255 in a photo of about one megapixel sat at ladder
    // x 7.5 (ISO 1250) on the grid estimate: 5 / sqrt(3) x 1.4 x 0.95 x 1285 / 65535.
    EXPECT_NEAR(MP_NoiseValueOfSigma(5.0f * 257.0f) * 100.0f, 7.53f, 0.02f);
    EXPECT_EQ(MP_NoiseValueOfSigma(-3.0f), 0.0f);
    EXPECT_EQ(MP_NoiseValueOfSigma(1.0e9f), 1.999f);
    EXPECT_EQ(MP_NoiseValueOfSigma(std::nanf("")), 0.0f);
}

// ---- chroma noise ----------------------------------------------------------------

// Colour texture at one brightness: a two-pixel checker of red against blue and a
// fine green sine on the left three quarters, flat grey on the right quarter.
Image ColourTextureWithFlatPart(int w, int h)
{
    Image img = Synthetic(w, h, FlatGrey);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < std::min(w, 384); ++x) {
            uint16_t* p = &img.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const double hue = ((x / 2 + y / 2) % 2) ? 4000.0 : -4000.0;
            p[0] = uint16_t(30000.0 + hue);
            p[1] = uint16_t(31500.0 + 3000.0 * std::sin(0.9 * x + 0.4 * y));
            p[2] = uint16_t(33000.0 - hue);
        }
    return img;
}

// The same noise value added to all three channels of a pixel: grain without colour.
Image WithGreyNoise(const Image& clean, double sigma16, unsigned seed)
{
    Image out = clean;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma16);
    for (size_t i = 0; i < out.rgb.size(); i += 3) {
        const double d = n(rng);
        for (size_t c = 0; c < 3; ++c)
            out.rgb[i + c] = uint16_t(std::clamp(std::lround(double(out.rgb[i + c]) + d), 0L, 65535L));
    }
    return out;
}

struct ChromaCase {
    const char* name;
    Image noisy;
    double chroma16;  // what the chroma estimate must read
    double tolerance; // absolute, 16-bit units
};

// Independent noise in every channel reads its sigma on the chroma planes; grain
// common to the channels reads (almost) nothing there while the luminance estimate
// reads it in full; colour texture falls out as luminance texture does, so the
// flat quarter's noise is read, and the clean colour texture reads nothing.
TEST(ChromaNoiseLevel, ReadsColourNoiseAndNotGreyGrainOrColourTexture)
{
    const Image flat = Synthetic(512, 512, FlatGrey);
    const Image colour = ColourTextureWithFlatPart(512, 512);
    const ChromaCase cases[] = {
        {"flat colour noise 2570", WithNoise(flat, 2570.0, 7u), 2570.0, 0.03 * 2570.0},
        {"flat colour noise 514", WithNoise(flat, 514.0, 7u), 514.0, 0.03 * 514.0},
        {"grey grain 2570", WithGreyNoise(flat, 2570.0, 7u), 0.0, 30.0},
        {"colour texture noise 1285", WithNoise(colour, 1285.0, 9u), 1285.0, 0.08 * 1285.0},
        {"clean colour texture", colour, 0.0, 1.0},
    };
    for (const ChromaCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MP_EstimateChromaNoiseSigma(c.noisy.width, c.noisy.height, c.noisy.rgb.data()), c.chroma16,
                    c.tolerance);
    }
    const Image grain = WithGreyNoise(flat, 2570.0, 7u);
    EXPECT_NEAR(MP_EstimateNoiseSigma(grain.width, grain.height, grain.rgb.data()) / 2570.0, 1.0, 0.03);
}

// ---- the chroma blotch figure of the validation set --------------------------------

Image Shifted(const Image& clean, int dr, int dg, int db)
{
    Image out = clean;
    const int d[3] = {dr, dg, db};
    for (size_t i = 0; i < out.rgb.size(); ++i)
        out.rgb[i] = uint16_t(std::clamp(int(out.rgb[i]) + d[i % 3], 0, 65535));
    return out;
}

struct BlotchCase {
    const char* name;
    Image result, clean;
    double blotch8;
    double tolerance;
};

// A colour cast over a flat photo is one large blotch and reads its size (+2 and
// -2 of 255 on red and blue: 2 of 255 on the opponent planes); a cast common to
// all channels has no colour; single-pixel colour noise is cut by the 9 x 9 mean
// to a ninth; a photo without a flat window, or of another size, gives -1.
TEST(ChromaBlotch, ReadsLowFrequencyColourErrorOnFlatAreasOnly)
{
    const Image flat = Synthetic(256, 256, FlatGrey);
    const Image texture = Synthetic(256, 256, [](int x, int y) { return ((x + y) % 2) ? 20000.0 : 40000.0; });
    const BlotchCase cases[] = {
        {"unchanged", flat, flat, 0.0, 1e-9},
        {"colour cast", Shifted(flat, 514, 0, -514), flat, 2.0, 0.01},
        {"grey cast", Shifted(flat, 514, 514, 514), flat, 0.0, 1e-9},
        {"pixel colour noise", WithNoise(flat, 2570.0, 11u), flat, 10.0 / 9.0, 0.06},
        {"no flat window", Shifted(texture, 514, 0, -514), texture, -1.0, 0.0},
        {"other size", Synthetic(128, 256, FlatGrey), flat, -1.0, 0.0},
    };
    for (const BlotchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(validationset::ChromaBlotch(c.result, c.clean), c.blotch8, c.tolerance);
    }
}

// The blotches as seen: a change from white to pure red reads red's CIELAB a* b*
// (80.09, 67.20, the sRGB reference values) in every window; a cast common to all
// channels of a near grey reads next to nothing (0.01), a colour cast of that size
// more than 1; a colour cast over the left half reads whole in its
// windows (the 99th percentile) and about the root of its share (0.70) in the mean.
TEST(ChromaBlotch, SeenReadsTheCielabDifferenceOfTheWindowMeans)
{
    const Image white = Synthetic(256, 256, [](int, int) { return 65535.0; });
    const validationset::SeenBlotch red = validationset::SeenChromaBlotch(Shifted(white, 0, -65535, -65535), white);
    EXPECT_NEAR(red.rms, std::hypot(80.09, 67.20), 0.1);
    EXPECT_NEAR(red.p99, red.rms, 1e-9);

    const Image flat = Synthetic(256, 256, FlatGrey);
    EXPECT_LT(validationset::SeenChromaBlotch(Shifted(flat, 514, 514, 514), flat).rms, 0.05);
    const validationset::SeenBlotch whole = validationset::SeenChromaBlotch(Shifted(flat, 514, 0, -514), flat);
    Image half = flat;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            half.rgb[(size_t(y) * 256 + size_t(x)) * 3] += 514;
            half.rgb[(size_t(y) * 256 + size_t(x)) * 3 + 2] -= 514;
        }
    const validationset::SeenBlotch left = validationset::SeenChromaBlotch(half, flat);
    EXPECT_GT(whole.rms, 1.0);
    EXPECT_NEAR(left.p99, whole.rms, 1e-6);
    EXPECT_NEAR(left.rms / whole.rms, 0.70, 0.02);

    const Image texture = Synthetic(256, 256, [](int x, int y) { return ((x + y) % 2) ? 20000.0 : 40000.0; });
    EXPECT_LT(validationset::SeenChromaBlotch(Shifted(texture, 514, 0, -514), texture).rms, 0.0);
}

// ---- the validation set ----------------------------------------------------------

std::vector<std::pair<validationset::PhotoInfo, Image>> LoadSet()
{
    std::vector<std::pair<validationset::PhotoInfo, Image>> set;
    for (const auto& p : validationset::Photos()) {
        Image img = validationset::Load(validationset::PathOf(p));
        if (img.empty())
            return {};
        set.emplace_back(p, std::move(img));
    }
    return set;
}

// How far the estimate may stray from the true sigma. A ladder step is 10 to 20 %
// of the noise value, so +-10 % keeps the walk's start within a step. At sigma 5 the
// photo's own grain and the weak texture that passes as noise add up to 40 % on
// the textured photos (20 % at sigma 10) (the clean forest path reads 1 of 255 by itself). Signal-
// dependent noise is read per brightness group; a photo with large clipped white
// or black parts (the facade) reads up to 30 % low.
struct Tolerance {
    double below, above;
};
Tolerance ToleranceOf(const validationset::NoiseCase& noise)
{
    if (noise.signalDependent)
        return {0.30, 0.20};
    if (noise.sigma8 < 10.0)
        return {0.10, 0.40};
    if (noise.sigma8 < 20.0)
        return {0.10, 0.20};
    return {0.10, 0.10};
}

// The chroma estimate's bounds. Colour texture fine enough to pass as noise is
// rare: the clean photos read under 2 of 255 (the RAW's demosaicked grain most),
// which adds up to 9 % at sigma 5 and nothing visible above; Gaussian cases
// otherwise read within 5 %. Signal-dependent noise is strongest in bright parts,
// and a block with any clipped channel is left out, so the facade with its large
// clipped whites reads 35 % low (the luminance estimate 30 %).
constexpr float kCleanChroma8 = 2.5f;
Tolerance ChromaToleranceOf(const validationset::NoiseCase& noise)
{
    if (noise.signalDependent)
        return {0.40, 0.10};
    if (noise.sigma8 < 10.0)
        return {0.05, 0.10};
    return {0.05, 0.05};
}

// One estimator over the whole set: a table row per photo and noise case, its
// error against the true sigma within the bounds, and clean photos below cleanBound8.
using Estimator = float (*)(int, int, const uint16_t*);
void CheckEstimateOnTheSet(Estimator estimate, Tolerance (*tolerance)(const validationset::NoiseCase&),
                           float cleanBound8, const char* property)
{
    const auto set = LoadSet();
    if (set.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    std::printf("| photo | half | clean | noise | true sigma | estimate | error %% |\n|---|---|---|---|---|---|---|\n");
    for (const auto& [info, clean] : set) {
        SCOPED_TRACE(info.name);
        const float clean8 = estimate(clean.width, clean.height, clean.rgb.data()) / 257.0f;
        EXPECT_LT(clean8, cleanBound8);
        for (const auto& noise : validationset::NoiseCases()) {
            SCOPED_TRACE(std::string("noise ") + noise.label);
            const Image noisy = validationset::AddNoise(clean, noise);
            const double truth = validationset::TrueSigma16(clean, noise);
            const double error = estimate(noisy.width, noisy.height, noisy.rgb.data()) / truth - 1.0;
            std::printf("| %s | %s | %.2f | %s | %.2f | %.2f | %+.1f |\n", info.name,
                        info.half == validationset::Half::Tune ? "tune" : "check", double(clean8), noise.label,
                        truth / 257.0, truth * (1.0 + error) / 257.0, 100.0 * error);
            const Tolerance t = tolerance(noise);
            EXPECT_GE(error, -t.below);
            EXPECT_LE(error, t.above);
            ::testing::Test::RecordProperty(std::string(property) + info.name + "_" + noise.label,
                                            std::to_string(error));
        }
    }
}

// The tuning's correlated noise cases: the sigma they name, neighbours sharing it as
// the kernel [1 2 1] x [1 2 1] makes them (2/3 at one pixel, 1/6 at two, along rows
// and columns alike); the uniform cases stay white.
TEST(ValidationNoise, CorrelatedCasesKeepTheirSigmaAndShareItWithNeighbours)
{
    const int w = 512, h = 512;
    const Image grey{w, h, std::vector<uint16_t>(size_t(w) * size_t(h) * 3, 32768)};
    struct Row {
        validationset::NoiseCase noise;
        double lag1, lag2;
    };
    for (const Row& row : {Row{validationset::CorrelatedNoiseCases()[1], 2.0 / 3.0, 1.0 / 6.0},
                           Row{validationset::NoiseCases()[1], 0.0, 0.0}}) {
        SCOPED_TRACE(row.noise.label);
        const Image noisy = validationset::AddNoise(grey, row.noise);
        const auto n = [&](int x, int y, int c) {
            return double(noisy.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]) - 32768.0;
        };
        // Inside a border of two pixels, where the edge's repeated values do not count.
        double variance = 0.0, rows1 = 0.0, columns1 = 0.0, rows2 = 0.0;
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                for (int c = 0; c < 3; ++c) {
                    variance += n(x, y, c) * n(x, y, c);
                    rows1 += n(x, y, c) * n(x + 1, y, c);
                    columns1 += n(x, y, c) * n(x, y + 1, c);
                    rows2 += n(x, y, c) * n(x + 2, y, c);
                }
        const double sigma8 = std::sqrt(variance / double((w - 4) * (h - 4) * 3)) / 257.0;
        EXPECT_NEAR(sigma8, row.noise.sigma8, 0.02 * row.noise.sigma8);
        EXPECT_NEAR(rows1 / variance, row.lag1, 0.01);
        EXPECT_NEAR(columns1 / variance, row.lag1, 0.01);
        EXPECT_NEAR(rows2 / variance, row.lag2, 0.01);
    }
}

// A sensor's noise developed as the program opens a RAW (a flat grey taken as a
// DNG, decoded by LibRaw): each channel keeps the grey and the noise the sensor
// model gives it, but the demosaicing shares it between neighbours, so the fine
// scale reads only about half of it. The half-size decode, one pixel per cell of
// the colour filter, leaves it white and the measure reads it whole.
TEST(SensorRaw, DemosaicingSharesTheNoiseAndTheFineScaleReadsHalfOfIt)
{
    const int w = 512, h = 512;
    const Image grey{w, h, std::vector<uint16_t>(size_t(w) * size_t(h) * 3, 30000)};
    const syntheticraw::SensorNoise& iso3200 = syntheticraw::SensorNoiseCases()[2];
    ASSERT_STREQ(iso3200.label, "iso3200");
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(grey, &iso3200);
    // The grey in linear light, and the red's noise there, both on the decode's
    // 16-bit scale (the raw range 512 ... 16383 stretched to 0 ... 65535).
    const double linear = syntheticraw::LinearOf(30000.0);
    const double scale = 65535.0 / (syntheticraw::kWhite - syntheticraw::kBlack);
    const double signal = linear * (syntheticraw::kWhite - syntheticraw::kBlack);
    const double sigma = std::sqrt(iso3200.gain * signal + iso3200.read * iso3200.read) * scale;
    struct Row {
        bool halfSize;
        double lag1Low, lag1High, readLow, readHigh; // the green's lag-one correlation; the measure over sigma
    };
    for (const Row& row : {Row{false, 0.2, 0.45, 0.35, 0.65}, Row{true, -0.03, 0.03, 0.8, 1.1}}) {
        SCOPED_TRACE(row.halfSize ? "half size" : "full size");
        const Image decoded = syntheticraw::DecodeRaw(dng, row.halfSize);
        ASSERT_EQ(decoded.width, row.halfSize ? w / 2 : w);
        ASSERT_EQ(decoded.height, row.halfSize ? h / 2 : h);
        const size_t pixels = decoded.rgb.size() / 3;
        double mean[3] = {0, 0, 0}, square[3] = {0, 0, 0};
        for (size_t i = 0; i < pixels; ++i)
            for (int c = 0; c < 3; ++c) {
                mean[c] += decoded.rgb[i * 3 + size_t(c)];
                square[c] += double(decoded.rgb[i * 3 + size_t(c)]) * decoded.rgb[i * 3 + size_t(c)];
            }
        for (int c = 0; c < 3; ++c) {
            mean[c] /= double(pixels);
            EXPECT_NEAR(mean[c], linear * 65535.0, 0.01 * linear * 65535.0) << "channel " << c;
        }
        // Red keeps the sensor's sigma: LibRaw's interpolated values carry about as
        // much noise as its samples.
        EXPECT_NEAR(std::sqrt(square[0] / double(pixels) - mean[0] * mean[0]), sigma, 0.06 * sigma);
        double lag = 0.0, variance = 0.0;
        for (int y = 0; y < decoded.height; ++y)
            for (int x = 0; x + 1 < decoded.width; ++x) {
                const size_t at = (size_t(y) * size_t(decoded.width) + size_t(x)) * 3 + 1;
                const double a = decoded.rgb[at] - mean[1], b = decoded.rgb[at + 3] - mean[1];
                lag += a * b;
                variance += a * a;
            }
        EXPECT_GT(lag / variance, row.lag1Low);
        EXPECT_LT(lag / variance, row.lag1High);
        const double read = MP_EstimateNoiseSigma(decoded.width, decoded.height, decoded.rgb.data()) / sigma;
        EXPECT_GT(read, row.readLow);
        EXPECT_LT(read, row.readHigh);
        RecordProperty(row.halfSize ? "half_read" : "full_read", std::to_string(read));
    }
}

// LibRaw stretches a decode to the data's own maximum when that lies near the
// white level: on a photo without blown highlights the noise peaks lift it, and
// the noisy decode comes out darker than the clean one. A clean reference taken
// as it is then reads that brightness change as noise; brought to the noisy
// decode's stretch it differs from the noisy decode by the noise only.
TEST(SensorRaw, TheCleanDecodeBroughtToTheNoisyOnesStretchDiffersByTheNoiseOnly)
{
    // A ramp up to 0.86 of white in linear light, nowhere blown.
    const Image ramp = validationset::Filled(256, 256, [](int x, int, int c) { return uint16_t(20000 + 156 * x - 2000 * c); });
    const syntheticraw::SensorNoise& iso12800 = syntheticraw::SensorNoiseCases()[3];
    ASSERT_STREQ(iso12800.label, "iso12800");
    const Image noisy = syntheticraw::DecodeRaw(syntheticraw::MosaicDng(ramp, &iso12800));
    Image clean = syntheticraw::DecodeRaw(syntheticraw::MosaicDng(ramp, nullptr));
    ASSERT_FALSE(noisy.empty());
    ASSERT_EQ(clean.rgb.size(), noisy.rgb.size());
    const auto meanOver = [&](const Image& reference) {
        double n = 0.0, c = 0.0;
        for (size_t i = 0; i < noisy.rgb.size(); ++i)
            if (noisy.rgb[i] < 65535 && reference.rgb[i] < 65535) {
                n += noisy.rgb[i];
                c += reference.rgb[i];
            }
        return n / c;
    };
    EXPECT_LT(meanOver(clean), 0.99) << "LibRaw no longer stretches to the data's maximum";
    syntheticraw::MatchDecodeScale(clean, noisy);
    EXPECT_NEAR(meanOver(clean), 1.0, 0.002);
}

// The RAW set's scene reaches the sensor through a lens, as no camera's photosites
// see a downscaled photo's texture: a flat field keeps its value, and black and
// white pixels in turn mix in linear light (to sRGB 0.735, not the encoded mean
// 0.5, which a blur of the encoded values would give).
TEST(SensorRaw, TheLensBlursTheSceneInLinearLight)
{
    const Image flat = validationset::Filled(64, 64, [](int, int, int c) { return uint16_t(30000 + 1000 * c); });
    const Image flatSeen = syntheticraw::ThroughLens(flat);
    ASSERT_EQ(flatSeen.rgb.size(), flat.rgb.size());
    for (size_t i = 0; i < flat.rgb.size(); ++i)
        ASSERT_NEAR(flatSeen.rgb[i], flat.rgb[i], 2) << "value " << i;
    const Image checker = validationset::Filled(64, 64, [](int x, int y, int) { return uint16_t((x + y) % 2 ? 65535 : 0); });
    const Image seen = syntheticraw::ThroughLens(checker);
    const double middle = seen.rgb[(size_t(32) * 64 + 32) * 3] / 65535.0;
    EXPECT_NEAR(middle, 1.055 * std::pow(0.5, 1.0 / 2.4) - 0.055, 0.02);
}

// Clean photos read below half the smallest noise of the set: the grid measure
// read clean textured photos as sigma 9.
TEST(NoiseLevelOnPhotos, EstimateIsNearTheTrueSigmaAndCleanPhotosReadLow)
{
    CheckEstimateOnTheSet(MP_EstimateNoiseSigma, ToleranceOf, 2.5f, "error_");
}

TEST(NoiseLevelOnPhotos, ACropReadsWhatTheWholePhotoReads)
{
    const auto set = LoadSet();
    if (set.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    const validationset::NoiseCase noise{"10", 10.0, false};
    for (const auto& [info, clean] : set) {
        SCOPED_TRACE(info.name);
        const Image noisy = validationset::AddNoise(clean, noise);
        const Image crop = validationset::Crop(noisy, (noisy.width - 256) / 2, (noisy.height - 256) / 2, 256, 256);
        for (auto estimate : {MP_EstimateNoiseSigma, MP_EstimateChromaNoiseSigma}) {
            SCOPED_TRACE(estimate == MP_EstimateNoiseSigma ? "luminance" : "chroma");
            const float whole = estimate(noisy.width, noisy.height, noisy.rgb.data());
            const float part = estimate(crop.width, crop.height, crop.rgb.data());
            EXPECT_NEAR(part / whole, 1.0f, 0.1f);
        }
    }
}

// The chroma estimate against the true sigma: the noise of the set is independent
// in every channel, so the chroma planes carry the same sigma.
TEST(NoiseLevelOnPhotos, ChromaEstimateIsNearTheTrueSigma)
{
    CheckEstimateOnTheSet(MP_EstimateChromaNoiseSigma, ChromaToleranceOf, kCleanChroma8, "chroma_error_");
}

// ---- tiles ------------------------------------------------------------------------

// The tile layout on photo sizes from too small to a 24 MP frame and a panorama: on
// the photo's block grid, inside with the mask's ring, apart, a share of the blocks.
TEST(NoiseTiles, LayoutLiesOnTheBlockGridApartAndCoversItsShare)
{
    struct Case {
        int width, height;
        size_t minTiles; // 0: no tile fits
    };
    const Case cases[] = {{200, 300, 0}, {258, 258, 1}, {1024, 683, 6}, {1200, 1200, 8}, {6000, 4000, 46}, {12000, 900, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto tiles = MP_NoiseTileLayout(c.width, c.height);
        EXPECT_EQ(tiles.empty(), c.minTiles == 0);
        EXPECT_GE(tiles.size(), c.minTiles);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const MP_NoiseTile& t = tiles[i];
            EXPECT_EQ(t.size, MP_NOISETILE_BLOCKS * 16);
            EXPECT_EQ((t.x - 1) % 16, 0);
            EXPECT_EQ((t.y - 1) % 16, 0);
            EXPECT_GE(t.x, 1);
            EXPECT_GE(t.y, 1);
            EXPECT_LE(t.x + t.size + 1, c.width);
            EXPECT_LE(t.y + t.size + 1, c.height);
            for (size_t j = 0; j < i; ++j) {
                const MP_NoiseTile& u = tiles[j];
                EXPECT_TRUE(t.x >= u.x + u.size || u.x >= t.x + t.size || t.y >= u.y + u.size || u.y >= t.y + t.size)
                    << "tiles " << j << " and " << i << " overlap";
            }
        }
        // Spread from edge to edge: the first tile at the top left, the last at the bottom right.
        if (tiles.size() > 1) {
            EXPECT_EQ(tiles.front().x, 1);
            EXPECT_EQ(tiles.back().x, 1 + ((c.width - 2) / 16 - MP_NOISETILE_BLOCKS) * 16);
            if (tiles.front().y != tiles.back().y) {
                EXPECT_EQ(tiles.front().y, 1);
                EXPECT_EQ(tiles.back().y, 1 + ((c.height - 2) / 16 - MP_NOISETILE_BLOCKS) * 16);
            }
        }
    }
}

// Each tile with a margin of its own, copied out as a run on tiles would hand it over.
struct TileCopy {
    Image image;
    MP_NoiseBlockRegion region{};
};
std::vector<TileCopy> CopyTiles(const Image& photo, int margin)
{
    std::vector<TileCopy> copies;
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(photo.width, photo.height)) {
        const int x0 = std::max(0, t.x - margin), y0 = std::max(0, t.y - margin);
        const int x1 = std::min(photo.width, t.x + t.size + margin), y1 = std::min(photo.height, t.y + t.size + margin);
        copies.push_back({validationset::Crop(photo, x0, y0, x1 - x0, y1 - y0), {}});
    }
    size_t i = 0;
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(photo.width, photo.height)) {
        TileCopy& c = copies[i++];
        const int x0 = std::max(0, t.x - margin), y0 = std::max(0, t.y - margin);
        c.region = {c.image.rgb.data(), c.image.width, c.image.height, t.x - x0, t.y - y0, MP_NOISETILE_BLOCKS,
                    MP_NOISETILE_BLOCKS};
    }
    return copies;
}

float TileEstimate(const std::vector<TileCopy>& copies)
{
    std::vector<MP_NoiseBlockRegion> regions;
    for (const TileCopy& c : copies)
        regions.push_back(c.region);
    return MP_EstimateNoiseSigmaOfRegions(regions.data(), int(regions.size()));
}

// The whole photo as one region is the whole-photo estimate to the bit, and tiles
// copied out with or without a margin read as the same blocks in place would.
TEST(NoiseTiles, RegionsReadTheirBlocksWhereverTheyLie)
{
    const Image photo = Synthetic(700, 530, [](int x, int y) { return 20000.0 + 9000.0 * std::sin(x * 0.05) * std::cos(y * 0.03); });
    const Image noisy = validationset::AddNoise(photo, {"10", 10.0, false});
    const MP_NoiseBlockRegion whole{noisy.rgb.data(), noisy.width, noisy.height, 1, 1, (noisy.width - 2) / 16,
                                    (noisy.height - 2) / 16};
    EXPECT_EQ(MP_EstimateNoiseSigmaOfRegions(&whole, 1), MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()));
    std::vector<MP_NoiseBlockRegion> inPlace;
    for (const MP_NoiseTile& t : MP_NoiseTileLayout(noisy.width, noisy.height))
        inPlace.push_back({noisy.rgb.data(), noisy.width, noisy.height, t.x, t.y, MP_NOISETILE_BLOCKS, MP_NOISETILE_BLOCKS});
    ASSERT_GT(inPlace.size(), 1u);
    const float placed = MP_EstimateNoiseSigmaOfRegions(inPlace.data(), int(inPlace.size()));
    EXPECT_GT(placed, 0.0f);
    for (int margin : {1, 24, 64})
        EXPECT_EQ(TileEstimate(CopyTiles(noisy, margin)), placed) << "margin " << margin;
    // A region reaching past its buffer, or without the mask's ring, is left out.
    const MP_NoiseBlockRegion bad[] = {{noisy.rgb.data(), noisy.width, noisy.height, 0, 1, 2, 2},
                                       {noisy.rgb.data(), noisy.width, noisy.height, 1, 1, (noisy.width - 2) / 16 + 1, 1},
                                       {nullptr, 100, 100, 1, 1, 2, 2}};
    EXPECT_EQ(MP_EstimateNoiseSigmaOfRegions(bad, 3), 0.0f);
}

// On the photos of the set with every noise case, the tiles read what the whole
// photo reads (the tiles hold about half of a 1 MP photo's blocks): Gaussian noise
// within 5 %; noise growing with brightness within 12 %, as the tiles hold another
// mix of bright and dark blocks than the photo (the grey wall reads 11 % high).
TEST(NoiseTiles, TilesReadWhatTheWholePhotoReadsOnThePhotos)
{
    const auto set = LoadSet();
    if (set.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    std::printf("| photo | noise | whole | tiles | difference %% |\n|---|---|---|---|---|\n");
    for (const auto& [info, clean] : set) {
        SCOPED_TRACE(info.name);
        for (const auto& noise : validationset::NoiseCases()) {
            SCOPED_TRACE(std::string("noise ") + noise.label);
            const Image noisy = validationset::AddNoise(clean, noise);
            const float whole = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
            const float tiles = TileEstimate(CopyTiles(noisy, 32));
            const double difference = double(tiles) / double(whole) - 1.0;
            std::printf("| %s | %s | %.3f | %.3f | %+.1f |\n", info.name, noise.label, double(whole) / 257.0,
                        double(tiles) / 257.0, 100.0 * difference);
            EXPECT_NEAR(difference, 0.0, noise.signalDependent ? 0.12 : 0.05);
        }
    }
}

} // namespace
