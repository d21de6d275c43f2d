// The flat-area noise reading: known noise on synthetic pictures (flat, ramps,
// clipped, too small), the same on every thread count, and on the photo validation
// set of scripts/fetch-testdata.sh a table of noise kinds (white, signal-dependent,
// neighbour-shared, a camera's bilinear development, luminance sharpening, JPEGs
// of noisy photos, blown areas, night) read against the true noise: the root mean
// square of noisy - clean on the clean photo's flat pixels, luminance and chroma
// apart. The photo cases skip without the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"
#include "engine/noise/MP_flatnoise.h"
#include "support/cameradevelopment.h"
#include "support/cameranoise.h"
#include "support/validationset.h"

namespace {

using validationset::Image;

using validationset::Filled;

Image WithWhiteNoise(const Image& clean, double sigma16, unsigned seed)
{
    Image out = clean;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma16);
    for (auto& v : out.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) + n(rng)), 0L, 65535L));
    return out;
}

MP_FlatNoise Read(const Image& img) { return MP_EstimateFlatNoise(img.width, img.height, img.rgb.data()); }

// The true noise of a noisy picture against its clean one on the clean picture's
// flat pixels (validationset::NoiseOnFlat): every channel, the chroma planes, and
// the luminance plane (R + G + B) / sqrt 3 the reading gives, which with the two
// chroma planes makes an orthonormal basis: 3 rms^2 = luminance^2 + 2 chroma^2.
struct Truth {
    double sigma = 0.0, luminance = 0.0, chroma = 0.0;
};
Truth TrueNoise(const Image& noisy, const Image& clean)
{
    const validationset::FlatNoise f = validationset::NoiseOnFlat(noisy, clean);
    if (!(f.rms > 0.0))
        return {};
    return {f.rms, std::sqrt(std::max(0.0, 3.0 * f.rms * f.rms - 2.0 * f.chroma * f.chroma)), f.chroma};
}

// ---- synthetic pictures ------------------------------------------------------------

// White noise on flat grey, on a steep ramp and on a gentle curve (a sky) reads its
// sigma in every plane; grain common to the channels reads in the luminance only.
TEST(FlatNoise, ReadsKnownNoiseOnSyntheticPictures)
{
    struct Case {
        const char* name;
        std::function<double(int, int, int)> scene;
        double sigma16;
    };
    const Case cases[] = {
        {"flat 257", [](int, int, int c) { return 30000.0 + 1500.0 * c; }, 257.0},
        {"flat 2570", [](int, int, int c) { return 30000.0 + 1500.0 * c; }, 2570.0},
        {"ramp 1285", [](int x, int y, int) { return 8000.0 + 40.0 * x + 25.0 * y; }, 1285.0},
        {"curved sky 771", [](int x, int y, int) { return 20000.0 + 0.05 * (x - 300) * (x - 300) + 0.02 * y * y; },
         771.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MP_FlatNoise n = Read(WithWhiteNoise(Filled(640, 480, c.scene), c.sigma16, 7u));
        EXPECT_NEAR(n.sigma / c.sigma16, 1.0, 0.05);
        EXPECT_NEAR(n.luminance / c.sigma16, 1.0, 0.06);
        EXPECT_NEAR(n.chroma / c.sigma16, 1.0, 0.06);
        EXPECT_NEAR(n.peak / c.sigma16, 1.0, 0.1);
        EXPECT_FALSE(n.allClipped);
    }
    Image grain = Filled(640, 480, [](int, int, int) { return 30000.0; });
    std::mt19937 rng(3u);
    std::normal_distribution<double> g(0.0, 1000.0);
    for (size_t i = 0; i < grain.rgb.size(); i += 3) {
        const double d = g(rng);
        for (size_t c = 0; c < 3; ++c)
            grain.rgb[i + c] = uint16_t(std::lround(30000.0 + d));
    }
    const MP_FlatNoise n = Read(grain);
    EXPECT_NEAR(n.luminance / (1000.0 * std::sqrt(3.0)), 1.0, 0.05);
    EXPECT_LT(n.chroma, 5.0f);
}

// Noise that grows with the signal reads per brightness band: the bands of a
// left-to-right ramp read their own levels, the peak is the brightest band's.
TEST(FlatNoise, BandsReadNoiseThatGrowsWithTheSignal)
{
    const Image clean = Filled(1024, 512, [](int x, int, int) { return 4000.0 + 58.0 * x; });
    Image noisy = clean;
    std::mt19937 rng(11u);
    std::normal_distribution<double> unit(0.0, 1.0);
    for (auto& v : noisy.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) + 5.0 * std::sqrt(double(v)) * unit(rng)), 0L, 65535L));
    const MP_FlatNoise n = Read(noisy);
    int bands = 0;
    for (int b = 0; b < MP_FLATNOISE_BANDS; ++b) {
        const MP_FlatNoiseBand& band = n.bands[b];
        if (band.windows == 0)
            continue;
        ++bands;
        // The middle of the ramp's part within the band.
        const double low = std::max(4000.0, b * 65536.0 / MP_FLATNOISE_BANDS);
        const double high = std::min(4000.0 + 58.0 * 1023.0, (b + 1) * 65536.0 / MP_FLATNOISE_BANDS);
        const double centre = 0.5 * (low + high);
        SCOPED_TRACE(b);
        EXPECT_NEAR(std::sqrt(band.luminance) / (5.0 * std::sqrt(centre)), 1.0, 0.15);
    }
    EXPECT_GE(bands, 6);
    EXPECT_NEAR(n.peak / (5.0 * std::sqrt(4000.0 + 58.0 * 1000.0)), 1.0, 0.12);
    EXPECT_GT(n.peak, 1.2f * n.sigma);
}

// Fine texture passes the coarse test as flat; a band that reads more than the
// quiet band with far more structure is left out, while a quieter band whose
// smooth curve gives it more structure stays. Left: flat grey at band 4 with white
// noise; right, at band 1: the same noise with luminance texture in 2 x 2 pixel
// cells (foliage at the pixel scale, twice the variance), or a gentle curve with
// half the noise.
TEST(FlatNoise, ABandOfFineTextureIsLeftOutAQuieterCurvedOneStays)
{
    constexpr double sigma = 771.0;
    struct Case {
        const char* name;
        double rightSigma, texture, curve;
        bool rightCounts;
        double reads; // the photo's sigma over the left half's
    };
    const Case cases[] = {
        {"textured band", sigma, sigma, 0.0, false, 1.0},
        {"quieter curved band", 0.5 * sigma, 0.0, 0.02, true, std::sqrt((1.0 + 0.25) / 2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(17u);
        std::normal_distribution<double> unit(0.0, 1.0);
        std::vector<double> cells(320 * 240);
        for (double& v : cells)
            v = c.texture * unit(rng);
        Image img = Filled(1280, 480, [&](int x, int y, int) {
            if (x < 640)
                return 40000.0 + sigma * unit(rng);
            const double dx = x - 960.0, dy = y - 240.0;
            return 12000.0 + c.curve * (dx * dx + dy * dy) + cells[size_t(y / 2) * 320 + size_t((x - 640) / 2)] +
                   c.rightSigma * unit(rng);
        });
        const MP_FlatNoise n = Read(img);
        ASSERT_GT(n.bands[1].windows, 0);
        ASSERT_GT(n.bands[4].weight, 0);
        EXPECT_EQ(n.bands[1].weight > 0, c.rightCounts);
        EXPECT_NEAR(n.sigma / sigma, c.reads, 0.06);
    }
}

// A clean picture reads nothing, a blown one reads no measure at all, and one too
// small for a window reads zeros.
TEST(FlatNoise, CleanClippedAndTooSmallPictures)
{
    const MP_FlatNoise ramp = Read(Filled(512, 512, [](int x, int y, int c) { return 9000.0 + 30.0 * x + 11.0 * y + c; }));
    EXPECT_EQ(ramp.sigma, 0.0f);
    EXPECT_GT(ramp.windows, 100);
    const MP_FlatNoise white = Read(Filled(256, 256, [](int, int, int) { return 65535.0; }));
    EXPECT_TRUE(white.allClipped);
    EXPECT_EQ(white.sigma, 0.0f);
    const Image small = WithWhiteNoise(Filled(63, 200, [](int, int, int) { return 30000.0; }), 500.0, 1u);
    const MP_FlatNoise none = Read(small);
    EXPECT_EQ(none.sigma, 0.0f);
    EXPECT_EQ(none.windows, 0);
    EXPECT_FALSE(none.allClipped);
    EXPECT_EQ(MP_EstimateFlatNoise(640, 480, nullptr).sigma, 0.0f);
}

// Blocks are summed on the task pool: the reading must not depend on how many threads.
TEST(FlatNoise, TheReadingIsTheSameOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const Image noisy = WithWhiteNoise(
        Filled(700, 515, [](int x, int y, int c) { return 20000.0 + 9000.0 * std::sin(0.05 * x + 0.03 * y) + 500.0 * c; }),
        900.0, 5u);
    MP_UI_SetIdealThreadCount(1);
    const MP_FlatNoise one = Read(noisy);
    MP_UI_SetIdealThreadCount(8);
    const MP_FlatNoise eight = Read(noisy);
    EXPECT_EQ(one.sigma, eight.sigma);
    EXPECT_EQ(one.chroma, eight.chroma);
    EXPECT_EQ(one.peak, eight.peak);
    EXPECT_EQ(one.windows, eight.windows);
    EXPECT_GT(one.windows, 0);
}

// ---- the validation set ------------------------------------------------------------

// A noisy picture and the clean one it is measured against.
struct Pair {
    Image clean, noisy;
};
using Maker = std::function<Pair(const Image&)>;

Pair Laid(const Image& clean, const validationset::NoiseCase& noise) { return {clean, validationset::AddNoise(clean, noise)}; }

// Luminance sharpening as a camera does it: the luminance's difference from its
// [1 2 1] x [1 2 1] blur, times amount, added to every channel.
Image Sharpened(const Image& img, double amount)
{
    const int w = img.width, h = img.height;
    std::vector<double> lum(size_t(w) * size_t(h));
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (double(img.rgb[3 * i]) + double(img.rgb[3 * i + 1]) + double(img.rgb[3 * i + 2])) / 3.0;
    Image out = img;
    const int k[3] = {1, 2, 1};
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            double blur = 0.0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    blur += k[i + 1] * k[j + 1] * lum[size_t(y + j) * size_t(w) + size_t(x + i)];
            const double d = amount * (lum[size_t(y) * size_t(w) + size_t(x)] - blur / 16.0);
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = out.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
                v = uint16_t(std::clamp(std::lround(double(v) + d), 0L, 65535L));
            }
        }
    return out;
}

Pair Jpeg(const Pair& p, int quality)
{
    return {validationset::JpegRoundTrip(p.clean, quality), validationset::JpegRoundTrip(p.noisy, quality)};
}

const validationset::NoiseCase& Case(const char* label)
{
    for (const auto* list : {&validationset::NoiseCases(), &validationset::CorrelatedNoiseCases()})
        for (const auto& c : *list)
            if (std::string(c.label) == label)
                return c;
    return validationset::NoiseCases().front();
}

struct Kind {
    const char* name;
    Maker make;
};

// The kinds laid on the set's photos.
std::vector<Kind> PhotoKinds()
{
    return {
        {"white 5", [](const Image& c) { return Laid(c, Case("5")); }},
        {"white 10", [](const Image& c) { return Laid(c, Case("10")); }},
        {"white 20", [](const Image& c) { return Laid(c, Case("20")); }},
        {"signal", [](const Image& c) { return Laid(c, Case("signal")); }},
        {"shared 5", [](const Image& c) { return Laid(c, Case("c5")); }},
        {"shared 10", [](const Image& c) { return Laid(c, Case("c10")); }},
        {"shared 20", [](const Image& c) { return Laid(c, Case("c20")); }},
        {"sharpened 10",
         [](const Image& c) {
             const Pair p = Laid(c, Case("c10"));
             return Pair{Sharpened(p.clean, 1.0), Sharpened(p.noisy, 1.0)};
         }},
        {"jpeg85 10", [](const Image& c) { return Jpeg(Laid(c, Case("10")), 85); }},
        {"jpeg92 10", [](const Image& c) { return Jpeg(Laid(c, Case("10")), 92); }},
        {"jpeg98 10", [](const Image& c) { return Jpeg(Laid(c, Case("10")), 98); }},
        {"jpeg92 shared 20", [](const Image& c) { return Jpeg(Laid(c, Case("c20")), 92); }},
    };
}

Pair Shot(const Image& photo, const char* exposure, int quality)
{
    cameranoise::Exposure e = *cameranoise::ExposureNamed(exposure);
    e.jpegQuality = quality;
    const cameranoise::Shot s = cameranoise::Take(photo, e);
    return {s.clean, s.noisy};
}

// The camera's own development (support/cameranoise.h) on the camera photos.
std::vector<Kind> CameraKinds()
{
    return {
        {"camera iso800", [](const Image& c) { return Shot(c, "iso800", 0); }},
        {"camera iso3200", [](const Image& c) { return Shot(c, "iso3200", 0); }},
        {"camera iso12800", [](const Image& c) { return Shot(c, "iso12800", 0); }},
        {"camera night", [](const Image& c) { return Shot(c, "night", 0); }},
        {"camera iso3200 jpeg92", [](const Image& c) { return Shot(c, "iso3200", 92); }},
        {"camera night jpeg92", [](const Image& c) { return Shot(c, "night", 92); }},
        {"camera blown 5% iso3200 jpeg92",
         [](const Image& c) { return Shot(validationset::WithBlownPatch(c, 0.05), "iso3200", 92); }},
    };
}

struct Row {
    std::string photo, kind;
    bool textured;
    double sigma, luminance, chroma; // reading over truth
};

// The reading of a pair against its truth, printed as a table row.
Row RowOf(const std::string& photo, const std::string& kind, bool textured, const Pair& p)
{
    const Truth t = TrueNoise(p.noisy, p.clean);
    const MP_FlatNoise n = Read(p.noisy);
    Row row{photo, kind, textured, n.sigma / t.sigma, n.luminance / t.luminance, n.chroma / t.chroma};
    std::printf("| %-12s | %-30s | %s | true %6.2f | read %6.2f | %.2f | lum %.2f | chroma %.2f |\n", photo.c_str(),
                kind.c_str(), textured ? "textured" : "flat    ", t.sigma / 257.0, n.sigma / 257.0, row.sigma,
                row.luminance, row.chroma);
    return row;
}

std::vector<Row> ReadAll(const std::vector<validationset::PhotoInfo>& photos, const std::vector<Kind>& kinds)
{
    std::vector<Row> rows;
    for (const auto& info : photos) {
        const Image photo = validationset::Load(validationset::PathOf(info));
        if (photo.empty())
            return {};
        for (const Kind& kind : kinds) {
            const Pair p = kind.make(photo);
            rows.push_back(RowOf(info.name, kind.name, info.textured, p));
        }
    }
    return rows;
}

// How many rows read within lo ... hi of the truth, of those that count.
int Within(const std::vector<Row>& rows, double lo, double hi, bool (*counts)(const Row&))
{
    int n = 0;
    for (const Row& r : rows)
        n += counts(r) && r.sigma >= lo && r.sigma <= hi ? 1 : 0;
    return n;
}
int Count(const std::vector<Row>& rows, bool (*counts)(const Row&))
{
    return int(std::count_if(rows.begin(), rows.end(), counts));
}
bool Flat(const Row& r) { return !r.textured; }
bool Textured(const Row& r) { return r.textured; }
bool Any(const Row&) { return true; }

void Summarise(const std::vector<Row>& rows, const char* property)
{
    using Counts = bool (*)(const Row&);
    for (auto [name, counts] : {std::pair<const char*, Counts>{"flat", Flat}, std::pair<const char*, Counts>{"textured", Textured}}) {
        const int within = Within(rows, 0.8, 1.25, counts), n = Count(rows, counts);
        std::printf("%s photos: %d of %d within 0.8 ... 1.25, %d not over 1.25\n", name, within, n,
                    Within(rows, 0.0, 1.25, counts));
        ::testing::Test::RecordProperty(std::string(property) + name + "_within", std::to_string(within) + "/" +
                                                                                  std::to_string(n));
    }
}

// Every kind on the set's photos. Where the photo holds flat areas, three in four
// cases or more read within 0.8 ... 1.25 of their truth and every one within
// 0.8 ... 2 (over the bar: the portrait at sigma 5 and sharpened, where its skin is
// as strong as the noise, and the camera RAW, whose own grain is there besides the
// noise laid on). Foliage, moss and fur still read high (figures recorded); no
// case reads below 0.8.
TEST(FlatNoiseOnPhotos, EveryNoiseKindReadsItsStrength)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement over the photo set, run in the normal build";
#endif
    const std::vector<Row> rows = ReadAll(validationset::Photos(), PhotoKinds());
    if (rows.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    Summarise(rows, "photos_");
    EXPECT_GE(Within(rows, 0.8, 1.25, Flat), Count(rows, Flat) * 3 / 4);
    EXPECT_EQ(Within(rows, 0.8, 2.0, Flat), Count(rows, Flat));
    EXPECT_EQ(Within(rows, 0.8, 1e9, Textured), Count(rows, Textured));
}

// The camera's development on the camera photos: every case within 0.75 ... 1.4 of
// its truth, all but a few within 0.8 ... 1.25 (over it: ISO 800, where the photos'
// own grain is near the noise laid on). The luminance reads a fifth low at high ISO on
// the photos with crushed shadows: their truth holds the shift of the mean that the
// sRGB curve and the black clip give the dark flat areas, which no variance sees.
TEST(FlatNoiseOnPhotos, CameraNoiseReadsItsStrength)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement over the photo set, run in the normal build";
#endif
    const std::vector<Row> rows = ReadAll(validationset::CameraPhotos(), CameraKinds());
    if (rows.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    Summarise(rows, "camera_");
    EXPECT_EQ(Within(rows, 0.75, 1.4, Any), Count(rows, Any));
    EXPECT_GE(Within(rows, 0.8, 1.25, Any), Count(rows, Any) - 6);
}

// Clean photos read low, under 3 of 255: their own grain and the faintest texture.
// Every camera photo does; of the set, the moss, the forest path and the planks
// (no flat area at all), the portrait and the RAW with its own grain do not yet.
TEST(FlatNoiseOnPhotos, CleanPhotosReadLow)
{
    int read = 0, low = 0;
    for (const auto* photos : {&validationset::Photos(), &validationset::CameraPhotos()})
        for (const auto& info : *photos) {
            const Image photo = validationset::Load(validationset::PathOf(info));
            if (photo.empty())
                continue;
            ++read;
            const MP_FlatNoise n = Read(photo);
            std::printf("| %-12s | %s | clean reads %.2f (of 255) |\n", info.name, info.textured ? "textured" : "flat",
                        n.sigma / 257.0);
            low += n.sigma / 257.0 < 3.0 ? 1 : 0;
            if (photos == &validationset::CameraPhotos()) {
                SCOPED_TRACE(info.name);
                EXPECT_LT(n.sigma / 257.0, 3.0);
            }
        }
    if (read == 0)
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    std::printf("%d of %d clean photos read under 3 of 255\n", low, read);
    EXPECT_GE(low, read - 5);
}

// ---- the camera developments ------------------------------------------------------

// Every case of one development (support/cameradevelopment.h): its reading over
// its truth, and the range of those per development, of the luminance and the
// chroma apart. The constants were set on bilinear-rggb and adams-bggr-sharp only,
// before the others were made.
class FlatNoiseOnDevelopments : public ::testing::TestWithParam<const char*> {};

TEST_P(FlatNoiseOnDevelopments, ReadTheirNoiseAtItsStrength)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement over the photo set, run in the normal build";
#endif
    const cameradevelopment::Development* d = cameradevelopment::DevelopmentNamed(GetParam());
    ASSERT_NE(d, nullptr);
    std::vector<Row> rows;
    for (const cameradevelopment::Case& c : cameradevelopment::CasesOf(*d)) {
        const Image photo = cameradevelopment::PhotoOf(c);
        if (photo.empty())
            continue;
        const cameradevelopment::Shot shot = cameradevelopment::Take(photo, *d, *c.exposure);
        rows.push_back(RowOf(c.photo->name, cameradevelopment::CaseName(c), c.photo->textured, {shot.clean, shot.noisy}));
    }
    if (rows.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    const auto range = [&](double Row::*field) {
        double lo = 1e9, hi = 0.0;
        for (const Row& r : rows) {
            lo = std::min(lo, r.*field);
            hi = std::max(hi, r.*field);
        }
        return std::pair{lo, hi};
    };
    const auto [lo, hi] = range(&Row::sigma);
    const auto [lumLo, lumHi] = range(&Row::luminance);
    const auto [chromaLo, chromaHi] = range(&Row::chroma);
    const int within = Within(rows, 0.8, 1.25, Any);
    std::printf("%s (%s): reading over truth %.2f ... %.2f, %d of %zu within 0.8 ... 1.25; luminance %.2f ... %.2f, "
                "chroma %.2f ... %.2f\n",
                d->name, d->use == cameradevelopment::Use::Tune ? "tune" : "check", lo, hi, within, rows.size(), lumLo,
                lumHi, chromaLo, chromaHi);
    RecordProperty("within", std::to_string(within) + "/" + std::to_string(rows.size()));
    RecordProperty("range", std::to_string(lo) + " " + std::to_string(hi));
    // Met today on every development, held out or not: no case below 0.75 or above
    // 1.6, all but two within 0.8 ... 1.25 (over it: the flowers and the lake at
    // normal exposure, whose few flat windows and water read texture in every
    // band; under it: the soft 24-megapixel lake through the sharpened tungsten
    // development, whose shadows' noise the band guard leaves out).
    EXPECT_EQ(Within(rows, 0.75, 1.6, Any), int(rows.size()));
    EXPECT_GE(within, int(rows.size()) - 2);
}

INSTANTIATE_TEST_SUITE_P(, FlatNoiseOnDevelopments,
                         ::testing::Values("bilinear-rggb", "adams-bggr-sharp", "malvar-grbg-nr", "adams-gbrg-strong",
                                           "malvar-rggb-q97", "adams-rggb-nr", "malvar-gbrg-nr16"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
