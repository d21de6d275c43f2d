// The climb's reading of a step on the noise tiles: its recorrupted estimate reads
// the error the step makes at the pair's noise, and its removed share what it
// takes away, as the whole run's figures do on a photo without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pipeline/process_fixture.h"
#include "pipeline/tilereading.h"
#include "support/cameranoise.h"
#include "support/developedraw.h"
#include "support/softphoto.h"
#include "support/validationset.h"

using namespace processtest;

namespace {

class TileReading : public ProcessFixture {
protected:
    static constexpr int kW = 1100, kH = 900;

    // A clean photo with fine and coarse structure, well inside the value range.
    static std::vector<uint16_t> Clean()
    {
        std::vector<uint16_t> img(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double v = 30000.0 + 8000.0 * std::sin(x / 37.0) * std::cos(y / 53.0) +
                                     3000.0 * std::sin((x + 2 * y) / 5.0) + 2000.0 * c;
                    img[(size_t(y) * kW + x) * 3 + c] = uint16_t(v);
                }
        return img;
    }
    // The clean photo with noise of sigma at mid grey (30000), the same everywhere
    // or, photon-like, growing with the square root of the value.
    static std::vector<uint16_t> Noisy(const std::vector<uint16_t>& clean, double sigma, unsigned seed,
                                       bool photon = false)
    {
        std::mt19937 rng(seed);
        std::normal_distribution<double> n(0.0, 1.0);
        std::vector<uint16_t> out(clean.size());
        for (size_t i = 0; i < clean.size(); ++i) {
            const double s = photon ? sigma * std::sqrt(clean[i] / 30000.0) : sigma;
            out[i] = uint16_t(std::clamp(std::lround(clean[i] + s * n(rng)), 0L, 65535L));
        }
        return out;
    }
    // Clean, lifted into the light but for a dark strip of a sixth of the rows at the
    // bottom: with photon-like noise its light part's sigma reads only a little
    // above the mean, while its dark part's is less than half of it.
    static std::vector<uint16_t> MostlyLight()
    {
        std::vector<uint16_t> img = Clean();
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t(i / 3 / kW < size_t(kH) * 5 / 6 ? img[i] + 8000 : img[i] / 4);
        return img;
    }
    // The whole run of pp on a photo.
    std::vector<uint16_t> Run(const std::vector<uint16_t>& photo)
    {
        EXPECT_TRUE(CPostProcessing::InitBuffer(photo.data(), QSize(kW, kH), QSize(-1, -1), false));
        EXPECT_TRUE(pp.Process(kW, kH, false).ran);
        return std::vector<uint16_t>(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + photo.size());
    }
    // The denoise with its blend and geometry slots at their first entries, so that it runs.
    static SOperator Active(SOperator op)
    {
        op.aParameters[3].pfValues[0] = 0.0f;
        op.aParameters[4].pfValues[0] = 0.0f;
        return op;
    }
    static double Rms(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
    {
        double sum = 0.0;
        for (size_t i = 0; i < a.size(); ++i)
            sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
        return std::sqrt(sum / double(a.size()));
    }
};

// Uniform noise, and noise growing with brightness on a photo that is mostly
// light, whose mean sigma is no sigma the photo has: the pair must follow the
// noise of each value, or its noises correlate and the distances of two steps
// differ by other than their errors do.
TEST_F(TileReading, ReadsTheErrorAtThePairsNoiseAndWhatTheStepTakesAway)
{
    const double sigma = 2000.0;
    const struct {
        const char* name;
        std::vector<uint16_t> clean;
        bool photon;
    } cases[] = {{"uniform", Clean(), false}, {"photon, mostly light", MostlyLight(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint16_t> noisy = Noisy(c.clean, sigma, 5u, c.photon);
        const CTileReading reading(noisy.data(), kW, kH);
        ASSERT_TRUE(reading.Valid());
        if (!c.photon) {
            EXPECT_NEAR(reading.Sigma(), sigma, 0.05 * sigma);
        }
        // The step's error on a photo carrying the pair's noise, sigma sqrt(1 + a^2).
        const double pairSigma = sigma * std::sqrt(1.0 + CTileReading::SHARE * CTileReading::SHARE);
        const std::vector<uint16_t> pairNoisy = Noisy(c.clean, pairSigma, 7u, c.photon);
        std::vector<double> distances, errors;
        for (float strength : {0.05f, 0.2f, 1.0f}) {
            SCOPED_TRACE(strength);
            pp.m_vecOperators = {Active(LumHD(strength, 0.223f, 100.0f))};
            IsoLadder::SStepReading r;
            ASSERT_TRUE(reading.Read(pp, r, true));
            const double error = Rms(Run(pairNoisy), c.clean);
            // The PSNR estimate (only logged) subtracts sigma^2 (1 + 1 / a^2), 26
            // times the noise variance, read with the sigma's own error of a per cent
            // or two: on strong steps it is off by several dB, so it is not held here.
            EXPECT_NEAR(r.removed, Rms(Run(noisy), noisy) / reading.Sigma(), 0.02);
            distances.push_back(r.distance * reading.Sigma() * reading.Sigma());
            errors.push_back(error * error);
            // The same photo always draws the same pair, and the removed share,
            // read where it bounds the climb, leaves the distance as it is.
            IsoLadder::SStepReading again;
            ASSERT_TRUE(reading.Read(pp, again));
            EXPECT_EQ(again.distance, r.distance);
            EXPECT_EQ(std::isnan(again.removed), reading.Unbounded());
        }
        // What the climb compares: the distances of two steps differ by what their
        // errors differ, whatever the sigma's own error.
        for (size_t i = 1; i < errors.size(); ++i)
            EXPECT_NEAR(distances[i] - distances[i - 1], errors[i] - errors[i - 1],
                        0.1 * std::abs(errors[i] - errors[i - 1]))
                << i;
    }
}

// A reading of a large photo keeps a regular subgrid of the layout's tiles: the
// first tile, and the blocks each kept tile shows, are those of the whole grid.
TEST_F(TileReading, AMosaicOfAtMostSomeTilesIsASubgridOfTheLayout)
{
    const std::vector<uint16_t> photo = Noisy(Clean(), 1000.0, 3u);
    const CPostProcessing::STileMosaic all = CPostProcessing::TileMosaicOf(photo.data(), kW, kH);
    const CPostProcessing::STileMosaic some = CPostProcessing::TileMosaicOf(photo.data(), kW, kH, 3);
    ASSERT_GT(all.regions.size(), 3u);
    ASSERT_GE(some.regions.size(), 1u);
    EXPECT_LE(some.regions.size(), 3u);
    EXPECT_LT(some.width * some.height, all.width * all.height);
    // The first tile's block row, read in both mosaics.
    const MP_NoiseBlockRegion &a = all.regions[0], &b = some.regions[0];
    for (int x = 0; x < 16 * a.columns * 3; ++x)
        ASSERT_EQ(all.rgb[size_t(a.y0 * a.width + a.x0) * 3 + size_t(x)],
                  some.rgb[size_t(b.y0 * b.width + b.x0) * 3 + size_t(x)]);
}

// A copied or assigned mosaic's regions read its own pixels, so that running a
// chain on the copy is what a noise measure of its regions sees.
TEST_F(TileReading, ACopiedMosaicsRegionsReadTheCopy)
{
    const std::vector<uint16_t> photo = Noisy(Clean(), 1000.0, 3u);
    const CPostProcessing::STileMosaic original = CPostProcessing::TileMosaicOf(photo.data(), kW, kH, 3);
    ASSERT_FALSE(original.regions.empty());
    CPostProcessing::STileMosaic assigned;
    assigned = original;
    const CPostProcessing::STileMosaic copied(original);
    for (const CPostProcessing::STileMosaic* m : {&std::as_const(assigned), &copied}) {
        ASSERT_EQ(m->regions.size(), original.regions.size());
        for (const MP_NoiseBlockRegion& r : m->regions)
            EXPECT_EQ(r.rgb, m->rgb.data());
    }
    CPostProcessing::STileMosaic moved(std::move(assigned));
    for (const MP_NoiseBlockRegion& r : moved.regions)
        EXPECT_EQ(r.rgb, moved.rgb.data());
}

// The removed share bounds the climb against texture read as noise: where the
// tiles read binned about what they read on the fine scale, their sigma is the
// noise's and the climb is unbounded. On the validation photos with white noise,
// no unbounded reading misreads the sigma by more than 12 % (the portrait at 5 of
// 255 reads 10 % high, its binned reading agreeing), and the moss and the forest
// path, whose fine scale reads their texture (up to 38 % high at 5 of 255), stay
// bounded at 5 and 10 of 255 and with photon noise. Skipped without the set.
TEST_F(TileReading, OnlyTilesWhoseTextureReadsAsNoiseBoundTheClimb)
{
    const int photos = validationset::ForEachPhoto([](const validationset::PhotoInfo& info,
                                                      const validationset::Image& clean) {
        for (const validationset::NoiseCase& noise : validationset::NoiseCases()) {
            SCOPED_TRACE(std::string(info.name) + " " + noise.label);
            const validationset::Image noisy = validationset::AddNoise(clean, noise);
            const CTileReading reading(noisy.rgb.data(), noisy.width, noisy.height);
            ASSERT_TRUE(reading.Valid());
            const std::string name = info.name;
            if ((name == "Path" || name == "OneStandsOut") && (noise.sigma8 <= 10.0 || noise.signalDependent)) {
                EXPECT_FALSE(reading.Unbounded());
            }
            if (reading.Unbounded() && !noise.signalDependent) {
                EXPECT_NEAR(reading.Sigma() / validationset::TrueSigma16(clean, noise), 1.0, 0.12);
            }
        }
    });
    if (photos == 0)
        GTEST_SKIP() << "no validation photos in " << validationset::Folder();
}

// Noise that cancels in 2 x 2 bins (each pixel's draw taken away again by its
// neighbour in the row) gives no binned reading, and with it no sign that the
// sigma is clean: the climb stays bounded.
TEST_F(TileReading, NoiseWithoutABinnedReadingKeepsTheBound)
{
    std::mt19937 rng(11u);
    std::normal_distribution<double> n(0.0, 2000.0);
    std::vector<uint16_t> photo(size_t(kW) * kH * 3, 30000);
    // The blocks, and so the bins, begin one pixel past the photo's edge.
    for (size_t y = 0; y < size_t(kH); ++y)
        for (size_t x = 1; x + 1 < size_t(kW); x += 2) {
            const double d = n(rng);
            for (size_t c = 0; c < 3; ++c) {
                photo[(y * kW + x) * 3 + c] = uint16_t(std::lround(30000.0 + d));
                photo[(y * kW + x + 1) * 3 + c] = uint16_t(std::lround(30000.0 - d));
            }
        }
    const CTileReading reading(photo.data(), kW, kH);
    ASSERT_TRUE(reading.Valid());
    EXPECT_EQ(reading.JpegFactor(), 0.0);
    EXPECT_FALSE(reading.Unbounded());
}

// A camera JPEG's noise is what the JPEG left of it: its fine frequencies mostly
// quantised to 0, the rest whole steps. A pair of white noise ranks weak steps
// first on it; the pair of the JPEG's own noise, drawn through its tables (found
// in the photo), ranks the steps as their errors against the clean photo do. A
// photo that never was a JPEG keeps the white pair.
TEST_F(TileReading, OnAJpegThePairDrawsTheJpegsNoiseAndRanksTheStepsByTheirErrors)
{
    const std::vector<uint16_t> clean = Clean();
    const validationset::Image noisy{kW, kH, Noisy(clean, 5.0 * 257.0, 5u)};
    const validationset::Image jpeg = validationset::JpegRoundTrip(noisy, 90);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(CTileReading(noisy.rgb.data(), kW, kH).JpegFactor(), 0.0);
    const CTileReading reading(jpeg.rgb.data(), kW, kH);
    ASSERT_TRUE(reading.Valid());
    EXPECT_GT(reading.JpegFactor(), 1.0); // the noise before the JPEG was stronger than what it left reads
    std::vector<double> distances, errors;
    for (float strength : {0.05f, 0.15f, 0.3f, 0.6f, 1.0f}) {
        pp.m_vecOperators = {Active(LumHD(strength, 0.223f, 100.0f))};
        IsoLadder::SStepReading r;
        ASSERT_TRUE(reading.Read(pp, r));
        EXPECT_TRUE(r.unbounded);
        // The share taken away, which the climb does not bound on a JPEG, is read
        // only where asked; the distance is the same either way.
        EXPECT_TRUE(std::isnan(r.removed));
        IsoLadder::SStepReading asked;
        ASSERT_TRUE(reading.Read(pp, asked, true));
        EXPECT_NEAR(asked.removed, Rms(Run(jpeg.rgb), jpeg.rgb) / reading.Sigma(), 0.02);
        EXPECT_EQ(asked.distance, r.distance);
        distances.push_back(r.distance);
        errors.push_back(Rms(Run(jpeg.rgb), clean));
    }
    const auto best = [](const std::vector<double>& v) { return std::min_element(v.begin(), v.end()) - v.begin(); };
    EXPECT_EQ(best(distances), best(errors));
}

// A camera's JPEG (support/cameranoise.h: photon and read noise demosaiced,
// matrixed, through the sRGB curve and a JPEG of quality 92) at every exposure:
// its pair is the JPEG's, and its readings say that the noise is shared, so that
// the climb does not follow their distances. White noise of 5 and 10 of 255
// through the same JPEG does not. The scene is smooth: fine texture on every
// block of a JPEG reads as shared noise too (the photo of Clean() with white
// noise of 5 through a JPEG of 90 reads 12.9 times on the JPEG's grid).
TEST_F(TileReading, OnACameraJpegTheReadingsSayTheNoiseIsShared)
{
    validationset::Image scene{kW, kH, std::vector<uint16_t>(size_t(kW) * kH * 3)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                scene.rgb[(size_t(y) * kW + x) * 3 + c] =
                    uint16_t(30000.0 + 8000.0 * std::sin(x / 37.0) * std::cos(y / 53.0) + 2000.0 * c);
    pp.m_vecOperators = {Active(LumHD(0.3f, 0.223f, 100.0f))};
    // A JPEG's pair, whose readings say shared as the tiles do.
    const auto expectShared = [&](const validationset::Image& photo, bool shared) {
        const CTileReading reading(photo.rgb.data(), kW, kH);
        ASSERT_TRUE(reading.Valid());
        EXPECT_GT(reading.JpegFactor(), 0.0);
        EXPECT_EQ(reading.Shared(), shared);
        IsoLadder::SStepReading r;
        ASSERT_TRUE(reading.Read(pp, r));
        EXPECT_EQ(r.shared, shared);
    };
    const int quality = cameranoise::Exposures()[0].jpegQuality;
    for (const cameranoise::Exposure& exposure : cameranoise::Exposures()) {
        SCOPED_TRACE(exposure.label);
        expectShared(cameranoise::Take(scene, exposure).noisy, true);
    }
    for (double sigma8 : {5.0, 10.0}) {
        SCOPED_TRACE(sigma8);
        expectShared(validationset::JpegRoundTrip({kW, kH, Noisy(scene.rgb, sigma8 * 257.0, 9u)}, quality), false);
    }
}

// Noise shared by neighbours (as after a camera's demosaicing) reads on the fine
// scale a sixth of its sigma; its pair is drawn shared, at the whole sigma, and its
// distances rank the steps as their errors do. White noise keeps the white pair.
TEST_F(TileReading, OnSharedNoiseThePairDrawsItSharedAtItsWholeSigmaAndRanksTheStepsByTheirErrors)
{
    const std::vector<uint16_t> clean = Clean();
    const validationset::NoiseCase& noise = validationset::CorrelatedNoiseCases()[1];
    const std::vector<uint16_t> shared = validationset::AddNoise({kW, kH, clean}, noise).rgb;
    const std::vector<uint16_t> white = Noisy(clean, noise.sigma8 * 257.0, 5u);
    EXPECT_EQ(CTileReading(white.data(), kW, kH).SharedBlur(), 0.0);
    const CTileReading reading(shared.data(), kW, kH);
    ASSERT_TRUE(reading.Valid());
    EXPECT_GT(reading.SharedBlur(), 0.4);
    EXPECT_NEAR(reading.Sigma(), noise.sigma8 * 257.0, 0.15 * noise.sigma8 * 257.0);
    std::vector<double> distances, errors;
    for (float strength : {0.1f, 0.3f, 0.6f, 1.0f}) {
        pp.m_vecOperators = {Active(LumHD(strength, 0.223f, 100.0f))};
        IsoLadder::SStepReading r;
        ASSERT_TRUE(reading.Read(pp, r));
        // The climb bounds what a step takes away, in units of the whole sigma.
        EXPECT_FALSE(r.unbounded);
        const std::vector<uint16_t> run = Run(shared);
        EXPECT_NEAR(r.removed, Rms(run, shared) / reading.Sigma(), 0.02);
        distances.push_back(r.distance);
        errors.push_back(Rms(run, clean));
    }
    const auto best = [](const std::vector<double>& v) { return std::min_element(v.begin(), v.end()) - v.begin(); };
    EXPECT_EQ(best(distances), best(errors));
}

// A camera RAW the program developed carries its sensor's noise block by block: the
// pair is drawn as that noise, shared between neighbours and channels as the flat
// blocks show. Where the demosaicing hides half of the noise from the fine scale,
// a white pair ranks the weakest step first; this one ranks first a step whose
// error lies near the best's. Its readings say so and leave the climb unbounded;
// the sensor's mean alone draws no such pair.
TEST_F(TileReading, OnADevelopedRawThePairIsDrawnAsTheSensorsNoiseAndRanksAStepNearTheBestFirst)
{
    FreeImage_Initialise(FALSE);
    const validationset::Image scene = validationset::Filled(kW, kH, [](int x, int y, int c) {
        return 12000.0 + 30000.0 * (0.5 + 0.5 * std::sin(0.006 * x * (c + 1) + 0.004 * y));
    });
    const syntheticraw::Camera& camera = syntheticraw::OwnCamera();
    const validationset::Image cleanRaw = syntheticraw::DecodeRaw(syntheticraw::MosaicDng(scene, nullptr, camera));
    const developedraw::Developed raw =
        developedraw::Develop(scene, cleanRaw, syntheticraw::SensorNoiseCases()[2], camera);
    ASSERT_FALSE(raw.noisy.empty());
    ASSERT_EQ(raw.noisy.width, kW);
    ASSERT_FALSE(raw.sensor.blocks.empty());
    MP_SensorSigma meanOnly = raw.sensor;
    meanOnly.blocks.clear();
    const CTileReading white(raw.noisy.rgb.data(), kW, kH, meanOnly);
    const CTileReading sensor(raw.noisy.rgb.data(), kW, kH, raw.sensor);
    ASSERT_TRUE(sensor.Valid() && white.Valid());
    EXPECT_FALSE(white.Sensor());
    ASSERT_TRUE(sensor.Sensor());
    std::vector<double> onSensor, onWhite, errors;
    for (float strength : {0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 1.0f}) {
        pp.m_vecOperators = {Active(LumHD(strength, 0.223f, 100.0f))};
        IsoLadder::SStepReading r, w;
        ASSERT_TRUE(sensor.Read(pp, r) && white.Read(pp, w));
        EXPECT_TRUE(r.sensor && r.unbounded);
        EXPECT_FALSE(w.sensor);
        onSensor.push_back(r.distance);
        onWhite.push_back(w.distance);
        errors.push_back(Rms(Run(raw.noisy.rgb), raw.clean.rgb));
    }
    const auto first = [](const std::vector<double>& v) {
        return size_t(std::min_element(v.begin(), v.end()) - v.begin());
    };
    const double best = errors[first(errors)];
    EXPECT_LT(errors[first(onSensor)], 1.15 * best);
    EXPECT_GT(errors[first(onWhite)], 1.5 * best);
}

// Blown blocks of the source are left out of the readings: a step leaves them as
// they are, so they would lower the share it takes away and the distance by the
// share of the tiles they cover. With the left third of the photo blown (8-bit
// white, 65280), a strong step reads the removed share of the same photo without
// it within 0.03 of the sigma; blown throughout, the photo gives no reading.
TEST_F(TileReading, BlownBlocksAreLeftOutOfTheReadings)
{
    const std::vector<uint16_t> noisy = Noisy(Clean(), 2000.0, 5u);
    std::vector<uint16_t> blown = noisy;
    for (size_t i = 0; i < blown.size(); ++i)
        if (i / 3 % kW < size_t(kW) / 3)
            blown[i] = 65280;
    pp.m_vecOperators = {Active(LumHD(1.0f, 0.223f, 100.0f))};
    const CTileReading plain(noisy.data(), kW, kH), patched(blown.data(), kW, kH);
    ASSERT_TRUE(plain.Valid());
    ASSERT_TRUE(patched.Valid());
    EXPECT_NEAR(patched.Sigma() / plain.Sigma(), 1.0, 0.05);
    IsoLadder::SStepReading a, b;
    ASSERT_TRUE(plain.Read(pp, a, true));
    ASSERT_TRUE(patched.Read(pp, b, true));
    EXPECT_GT(a.removed, 0.5);
    EXPECT_NEAR(b.removed, a.removed, 0.03);
    EXPECT_NEAR(b.distance / a.distance, 1.0, 0.02);
    const std::vector<uint16_t> white(noisy.size(), 65280);
    const CTileReading allBlown(white.data(), kW, kH);
    EXPECT_FALSE(allBlown.Valid());
}

// A photo too small for one tile, or without noise, gives no reading.
TEST_F(TileReading, NoReadingWithoutTilesOrNoise)
{
    pp.m_vecOperators = {LumHD(0.5f)};
    IsoLadder::SStepReading r;
    const std::vector<uint16_t> small(size_t(200) * 200 * 3, 20000);
    const CTileReading tooSmall(small.data(), 200, 200);
    EXPECT_FALSE(tooSmall.Valid());
    EXPECT_FALSE(tooSmall.Read(pp, r));
    const std::vector<uint16_t> flat(size_t(kW) * kH * 3, 20000);
    const CTileReading quiet(flat.data(), kW, kH);
    EXPECT_FALSE(quiet.Valid());
    EXPECT_FALSE(quiet.Read(pp, r));
}

} // namespace

// Noise coarser than any pair drawn here (a noisy photo enlarged two times) leaves
// the readings unsure: they carry no distance, and what a step's result leaves of
// the flat areas' noise falls as the step grows. White noise of the same photos
// never reads unsure. Skipped without the set.
TEST_F(TileReading, NoiseEnlargedWithItsPhotoLeavesTheReadingsUnsure)
{
    const int photos = validationset::ForEachPhoto([this](const validationset::PhotoInfo& info,
                                                          const validationset::Image& clean) {
        SCOPED_TRACE(info.name);
        const validationset::Image white = validationset::AddNoise(clean, {"6", 6.0, false});
        EXPECT_FALSE(CTileReading(white.rgb.data(), white.width, white.height).Unsure());
        const softphoto::Case soft = softphoto::Soft(clean, 6.0);
        const CTileReading reading(soft.noisy.rgb.data(), soft.noisy.width, soft.noisy.height);
        ASSERT_TRUE(reading.Valid());
        EXPECT_TRUE(reading.Unsure());
        std::vector<double> left;
        for (float strength : {0.05f, 1.0f}) {
            pp.m_vecOperators = {Active(LumHD(strength, 0.223f, 100.0f))};
            IsoLadder::SStepReading r;
            ASSERT_TRUE(reading.Read(pp, r));
            EXPECT_TRUE(r.unsure);
            EXPECT_TRUE(std::isnan(r.distance));
            EXPECT_GT(r.left, 0.0);
            EXPECT_LE(r.left, 1.05);
            EXPECT_TRUE(std::isfinite(r.structure));
            left.push_back(r.left);
        }
        EXPECT_LT(left[1], left[0]);
    });
    if (photos == 0)
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set";
}
