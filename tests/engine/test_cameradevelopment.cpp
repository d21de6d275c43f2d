// The camera developments of the validation set (tests/support/cameradevelopment.h):
// each is a camera of its own, not one camera under several names. On flat greys,
// ramps and colour patches: every development's noise grows with the signal and
// the ISO, the layouts put their colours where they say, the noise-free shot gives
// the photo back, the JPEG and 16-bit forms are what they claim, seeds repeat, and
// the true noise of a case reads white noise at its strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/cameradevelopment.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"

namespace {

using cameradevelopment::Capture;
using cameradevelopment::Development;
using cameradevelopment::Shot;
using validationset::Image;

Image Filled(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    return validationset::Filled(w, h, [=](int, int, int c) { return c == 0 ? r : c == 1 ? g : b; });
}

Image Grey(uint16_t v, int side = 192) { return Filled(side, side, v, v, v); }

// A smooth ramp that differs by channel, away from black and white.
Image Ramp(int side = 192)
{
    Image img = Grey(0, side);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint16_t* p = &img.rgb[(size_t(y) * size_t(img.width) + size_t(x)) * 3];
            p[0] = uint16_t(14000 + (120 * x + 40 * y) * 192 / img.width);
            p[1] = uint16_t(18000 + (90 * x + 70 * y) * 192 / img.width);
            p[2] = uint16_t(12000 + (60 * x + 110 * y) * 192 / img.width);
        }
    return img;
}

// The development as a 16-bit file: its raw noise as developed, nothing dropped.
Development Unpacked(const Development& d)
{
    Development out = d;
    out.jpegQuality = 0;
    return out;
}

Capture CaptureAt(const Development& d, const char* exposure)
{
    const cameradevelopment::Exposure* e = cameradevelopment::ExposureNamed(exposure);
    EXPECT_NE(e, nullptr) << exposure;
    return cameradevelopment::CaptureOf(d, *e);
}

// The variance of noisy - clean in one channel over the inner frame, in linear light or encoded.
double NoiseVariance(const Shot& shot, int channel, bool linear, int site = -1)
{
    double s = 0.0, q = 0.0, n = 0.0;
    const int w = shot.clean.width, border = 4;
    for (int y = border; y < shot.clean.height - border; ++y)
        for (int x = border; x < w - border; ++x) {
            if (site >= 0 && (y & 1) * 2 + (x & 1) != site)
                continue;
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(channel);
            const double a = shot.noisy.rgb[i], b = shot.clean.rgb[i];
            const double d = linear ? syntheticraw::LinearOf(a) - syntheticraw::LinearOf(b) : a - b;
            s += d;
            q += d * d;
            n += 1.0;
        }
    return q / n - (s / n) * (s / n);
}

double Mean8(const Image& img)
{
    double sum = 0.0;
    for (uint16_t v : img.rgb)
        sum += v;
    return sum / double(img.rgb.size()) / 257.0;
}

// The set holds whole cameras to tune on and others to check on, and between them
// every respect in which cameras differ takes more than one value.
TEST(CameraDevelopment, TheSetSpansTheWaysCamerasDiffer)
{
    const auto& all = cameradevelopment::Developments();
    ASSERT_GE(all.size(), 4u);
    int tune = 0;
    std::set<int> layouts, demosaics, lights, forms, smoothing, sharpening, tunedSmoothing;
    std::set<std::string> names, matrices;
    for (const Development& d : all) {
        SCOPED_TRACE(d.name);
        tune += d.use == cameradevelopment::Use::Tune;
        names.insert(d.name);
        layouts.insert(int(d.cfa));
        demosaics.insert(int(d.demosaic));
        lights.insert(int(d.light));
        forms.insert(d.jpegQuality > 0);
        smoothing.insert(d.lumaSmoothing + d.chromaSmoothing > 0.0);
        if (d.use == cameradevelopment::Use::Tune)
            tunedSmoothing.insert(d.lumaSmoothing + d.chromaSmoothing > 0.0);
        sharpening.insert(d.sharpenAmount > 0.0);
        std::string m;
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(d.cameraToSrgb[size_t(3 * r)] + d.cameraToSrgb[size_t(3 * r + 1)] + d.cameraToSrgb[size_t(3 * r + 2)],
                        1.0, 1e-9);
            m += std::to_string(d.cameraToSrgb[size_t(3 * r)]);
        }
        matrices.insert(m);
        if (d.jpegQuality > 0) {
            EXPECT_GE(d.jpegQuality, 85);
            EXPECT_LE(d.jpegQuality, 98);
        }
        // Full wells from a few hundred electrons at night to a few thousand at normal exposure.
        for (const auto& e : cameradevelopment::Exposures()) {
            const double well = cameradevelopment::CaptureOf(d, e).fullWell;
            EXPECT_GE(well, 300.0) << e.label;
            EXPECT_LE(well, 4000.0) << e.label;
        }
        EXPECT_EQ(cameradevelopment::DevelopmentNamed(d.name), &d);
    }
    EXPECT_GE(tune, 2);
    EXPECT_GE(int(all.size()) - tune, 2);
    // A camera's own noise reduction changes what its noise looks like most: both are tuned on.
    EXPECT_EQ(tunedSmoothing.size(), 2u);
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(matrices.size(), all.size());
    EXPECT_EQ(layouts.size(), 4u);
    EXPECT_EQ(demosaics.size(), 3u);
    for (const std::set<int>* s : {&lights, &forms, &smoothing, &sharpening})
        EXPECT_EQ(s->size(), 2u);
}

// In linear light photon noise grows with the signal; a higher ISO (fewer
// electrons at the same brightness) and a pushed shot carry more noise.
TEST(CameraDevelopment, EveryDevelopmentsNoiseGrowsWithTheSignalAndTheIso)
{
    const Image dark = Grey(16000), light = Grey(45000), mid = Grey(30000);
    for (const Development& packed : cameradevelopment::Developments()) {
        SCOPED_TRACE(packed.name);
        const Development d = Unpacked(packed);
        const Capture normal = CaptureAt(d, "normal");
        const double varDark = NoiseVariance(cameradevelopment::Shoot(dark, d, normal), 1, true);
        const double varLight = NoiseVariance(cameradevelopment::Shoot(light, d, normal), 1, true);
        EXPECT_GT(varLight, 3.0 * varDark);
        Capture high = normal;
        high.fullWell /= 4.0; // two stops more ISO
        const double sigmaNormal = std::sqrt(NoiseVariance(cameradevelopment::Shoot(mid, d, normal), 1, false));
        const double sigmaHigh = std::sqrt(NoiseVariance(cameradevelopment::Shoot(mid, d, high), 1, false));
        const double sigmaPushed =
            std::sqrt(NoiseVariance(cameradevelopment::Shoot(mid, d, CaptureAt(d, "pushed")), 1, false));
        std::printf("%-20s linear variance light/dark %.1f; sigma of 255 at grey 117: normal %.2f, "
                    "ISO x4 %.2f, pushed %.2f\n",
                    d.name, varLight / varDark, sigmaNormal / 257.0, sigmaHigh / 257.0, sigmaPushed / 257.0);
        EXPECT_GT(sigmaNormal, 0.5 * 257.0);
        EXPECT_GT(sigmaHigh, 1.6 * sigmaNormal);
        EXPECT_GT(sigmaPushed, 1.6 * sigmaNormal);
    }
}

// Each layout samples red where it says: developed bilinearly, the red channel
// carries its full noise at the layout's red site only, where the others hold
// means of several sites.
TEST(CameraDevelopment, TheLayoutsPutTheirColoursWhereTheySay)
{
    std::set<std::vector<int>> patterns;
    for (auto cfa : {cameradevelopment::Cfa::RGGB, cameradevelopment::Cfa::BGGR, cameradevelopment::Cfa::GRBG,
                     cameradevelopment::Cfa::GBRG}) {
        SCOPED_TRACE(cameradevelopment::CfaName(cfa));
        std::vector<int> pattern;
        for (int site = 0; site < 4; ++site)
            pattern.push_back(cameradevelopment::SiteColour(cfa, site & 1, site >> 1));
        EXPECT_EQ(std::count(pattern.begin(), pattern.end(), 1), 2);
        patterns.insert(pattern);
        Development d = Unpacked(cameradevelopment::Developments().front());
        d.cfa = cfa;
        const Shot shot = cameradevelopment::Shoot(Grey(30000), d, CaptureAt(d, "normal"));
        const int redSite = int(std::find(pattern.begin(), pattern.end(), 0) - pattern.begin());
        double strongest = 0.0;
        int strongestSite = -1;
        for (int site = 0; site < 4; ++site) {
            const double v = NoiseVariance(shot, 0, false, site);
            if (v > strongest) {
                strongest = v;
                strongestSite = site;
            }
        }
        EXPECT_EQ(strongestSite, redSite);
    }
    EXPECT_EQ(patterns.size(), 4u);
}

// Without noise each development undoes the way in: the clean picture of a
// smooth ramp is the photo, a shot almost free of noise is the clean picture,
// the push gives the withheld light back and the night lands on its mean.
TEST(CameraDevelopment, TheNoiseFreeDevelopmentGivesThePhotoBack)
{
    const Image ramp = Ramp();
    for (const Development& d : cameradevelopment::Developments()) {
        SCOPED_TRACE(d.name);
        const Shot normal = cameradevelopment::Take(ramp, d, *cameradevelopment::ExposureNamed("normal"));
        EXPECT_DOUBLE_EQ(normal.lightScale, 1.0);
        const double back = validationset::Psnr(normal.clean.rgb, ramp.rgb);
        Capture quiet = CaptureAt(d, "normal");
        quiet.fullWell = 1e9;
        quiet.readNoise = 0.0;
        const double quietPsnr = validationset::Psnr(cameradevelopment::Shoot(ramp, d, quiet).noisy.rgb, normal.clean.rgb);
        const Shot pushed = cameradevelopment::Take(ramp, d, *cameradevelopment::ExposureNamed("pushed"));
        const double pushBack = validationset::Psnr(pushed.clean.rgb, normal.clean.rgb);
        const Shot night = cameradevelopment::Take(ramp, d, *cameradevelopment::ExposureNamed("night"));
        std::printf("%-20s clean vs photo %.1f dB, quiet shot vs clean %.1f dB, pushed clean vs normal %.1f dB, "
                    "night mean %.1f\n",
                    d.name, back, quietPsnr, pushBack, Mean8(night.clean));
        EXPECT_GT(back, 40.0);
        EXPECT_GT(quietPsnr, 50.0);
        EXPECT_GT(pushBack, 45.0);
        EXPECT_LT(night.lightScale, 1.0);
        EXPECT_NEAR(Mean8(night.clean), 50.0, 1.5);
        EXPECT_LT(validationset::Psnr(normal.noisy.rgb, normal.clean.rgb), validationset::Psnr(pushed.clean.rgb, normal.clean.rgb));
    }
}

// A JPEG development writes 8-bit values through the JPEG and keeps the
// development's colours; a 16-bit one keeps levels between them.
TEST(CameraDevelopment, JpegAndSixteenBitFormsAreWhatTheyClaim)
{
    const Image ramp = Ramp();
    for (const Development& d : cameradevelopment::Developments()) {
        SCOPED_TRACE(d.name);
        const Shot shot = cameradevelopment::Take(ramp, d, *cameradevelopment::ExposureNamed("normal"));
        const auto offLevels = [](const Image& img) {
            return std::count_if(img.rgb.begin(), img.rgb.end(), [](uint16_t v) { return v % 257 != 0; });
        };
        const Shot unpacked = cameradevelopment::Take(ramp, Unpacked(d), *cameradevelopment::ExposureNamed("normal"));
        if (d.jpegQuality > 0) {
            EXPECT_EQ(offLevels(shot.noisy), 0);
            EXPECT_EQ(offLevels(shot.clean), 0);
            EXPECT_NE(shot.noisy.rgb, unpacked.noisy.rgb);
            EXPECT_GT(validationset::Psnr(shot.clean.rgb, unpacked.clean.rgb), 35.0);
        } else {
            EXPECT_GT(offLevels(shot.noisy), std::ptrdiff_t(shot.noisy.rgb.size() / 2));
            EXPECT_EQ(shot.noisy.rgb, unpacked.noisy.rgb);
        }
    }
}

// Light beyond the photo's white saturates the sensor: a blown patch comes out
// white in every development, at every exposure, noise and all, and covers its
// share of the frame in the noisy picture.
TEST(CameraDevelopment, ABlownAreaStaysBlown)
{
    validationset::Rect patch;
    const Image photo = validationset::WithBlownPatch(Ramp(384), 0.1, &patch);
    for (const Development& d : cameradevelopment::Developments())
        for (const auto& e : cameradevelopment::Exposures()) {
            SCOPED_TRACE(std::string(d.name) + " " + e.label);
            const Shot shot = cameradevelopment::Take(photo, d, e);
            // The patch's inner part, away from the reach of the demosaicing, the
            // sharpening and the JPEG's blocks (16 x 16 for the subsampled chroma).
            int white = 0, inner = 0;
            for (int y = patch.y + 24; y < patch.y + patch.h - 24; ++y)
                for (int x = patch.x + 24; x < patch.x + patch.w - 24; ++x, ++inner)
                    for (int c = 0; c < 3; ++c)
                        white += shot.noisy.rgb[(size_t(y) * size_t(photo.width) + size_t(x)) * 3 + size_t(c)] >=
                                 65535 - 257;
            ASSERT_GT(inner, 0);
            EXPECT_EQ(white, 3 * inner);
            EXPECT_GE(validationset::ClippedShares(shot.noisy).blown, 0.05);
        }
}

// A seed gives its picture; other developments draw other noise; a picture too
// small for a mosaic gives nothing.
TEST(CameraDevelopment, TheSameSeedGivesTheSamePicture)
{
    const Image ramp = Ramp();
    const auto& all = cameradevelopment::Developments();
    const auto* normal = cameradevelopment::ExposureNamed("normal");
    const Shot a = cameradevelopment::Take(ramp, all[0], *normal), b = cameradevelopment::Take(ramp, all[0], *normal);
    EXPECT_EQ(a.noisy.rgb, b.noisy.rgb);
    EXPECT_EQ(a.clean.rgb, b.clean.rgb);
    Development reseeded = all[0];
    reseeded.seed += 100;
    EXPECT_NE(cameradevelopment::Take(ramp, reseeded, *normal).noisy.rgb, a.noisy.rgb);
    EXPECT_EQ(cameradevelopment::Take(ramp, reseeded, *normal).clean.rgb, a.clean.rgb);
    EXPECT_NE(cameradevelopment::Take(ramp, all[1], *normal).noisy.rgb, a.noisy.rgb);
    EXPECT_TRUE(cameradevelopment::Take(Filled(1, 5, 100, 100, 100), all[0], *normal).noisy.empty());
}

// The true noise of a case reads white noise at its strength: over every channel,
// its luminance (BT.601 weights of independent channels) and its chroma.
TEST(CameraDevelopment, TheTrueNoiseReadsWhiteNoiseAtItsStrength)
{
    const Image grey = Grey(30000);
    const Image noisy = validationset::AddNoise(grey, validationset::NoiseCases()[1]); // 10 of 255
    const validationset::FlatNoise f = validationset::NoiseOnFlat(noisy, grey);
    const double sigma = 10.0 * 257.0;
    ASSERT_GT(f.pixels, 10000u);
    EXPECT_NEAR(f.rms, sigma, 0.03 * sigma);
    EXPECT_NEAR(f.rms, validationset::RemainingNoise(noisy, grey), 1e-6);
    EXPECT_NEAR(f.luma, sigma * std::sqrt(0.299 * 0.299 + 0.587 * 0.587 + 0.114 * 0.114), 0.03 * sigma);
    EXPECT_NEAR(f.chroma, sigma, 0.03 * sigma);
    // Noise shared by the three channels is all luminance.
    Image shared = grey;
    for (size_t i = 0; i < shared.rgb.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            shared.rgb[i + c] = noisy.rgb[i];
    const validationset::FlatNoise s = validationset::NoiseOnFlat(shared, grey);
    EXPECT_NEAR(s.luma, s.rms, 1e-6 * s.rms);
    EXPECT_LT(s.chroma, 1e-6 * s.rms);
    // A blown patch is flat but holds no noise: the truth is the rest's noise, not less.
    Image blownClean = grey, blownNoisy = noisy;
    for (size_t i = 0; i < blownClean.rgb.size() / 3; ++i)
        if (i % size_t(grey.width) < size_t(grey.width) / 3)
            for (size_t c = 0; c < 3; ++c)
                blownClean.rgb[3 * i + c] = blownNoisy.rgb[3 * i + c] = 65535;
    const validationset::FlatNoise b = validationset::NoiseOnFlat(blownNoisy, blownClean);
    EXPECT_NEAR(b.rms, sigma, 0.03 * sigma);
    EXPECT_LT(b.pixels, f.pixels * 3 / 4);
    // Pictures of other sizes have no true noise to read.
    EXPECT_LT(validationset::NoiseOnFlat(noisy, Filled(10, 10, 1, 1, 1)).rms, 0.0);
}

// The cases hold blown and crushed frames and soft photos of 24 megapixels.
TEST(CameraDevelopment, TheCasesHoldBlownCrushedAndLargeSoftPhotos)
{
    const auto check = cameradevelopment::Cases(cameradevelopment::Selection::Check);
    const auto tune = cameradevelopment::Cases(cameradevelopment::Selection::Tune);
    ASSERT_FALSE(check.empty());
    ASSERT_FALSE(tune.empty());
    EXPECT_EQ(check.size() + tune.size(), cameradevelopment::Cases(cameradevelopment::Selection::All).size());
    for (const auto& c : check)
        EXPECT_EQ(c.development->use, cameradevelopment::Use::Check) << cameradevelopment::CaseName(c);
    double blown = 0.0, crushed = 0.0;
    int read = 0;
    std::set<std::string> seen;
    for (const auto& c : tune) {
        if (!seen.insert(std::string(c.photo->name) + (c.blownShare > 0 ? "+" : "")).second)
            continue;
        const Image photo = cameradevelopment::PhotoOf(c);
        if (photo.empty())
            continue;
        ++read;
        const validationset::Clipping clip = validationset::ClippedShares(photo);
        blown = std::max(blown, clip.blown);
        crushed = std::max(crushed, clip.crushed);
        if (std::string(c.photo->name).find("24") != std::string::npos)
            EXPECT_GE(double(photo.width) * photo.height, 20e6) << c.photo->name;
    }
    if (read == 0)
        GTEST_SKIP() << "no test data in " << validationset::Folder() << " (scripts/fetch-testdata.sh)";
    EXPECT_GE(blown, 0.05);
    EXPECT_GE(crushed, 0.05);
}

} // namespace
