// The seen noise (MP_seennoise.h) on scenes whose remaining noise is known by
// construction: a clean scene, a noisy source of it and a result that keeps the
// scene and carries noise of a chosen sigma per area, coarse as a denoise leaves
// it. The reading must match the noise left on the flat areas, wherever they lie
// in brightness, and neither read texture the result kept nor a blown area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_seennoise.h"
#include "support/validationset.h"

namespace {

using Image = std::vector<uint16_t>;
constexpr int kW = 480, kH = 320;

struct Area {
    double clean = 0.0;        // the scene's value
    double texture = 0.0;      // amplitude of a fine texture the result keeps
    double sourceSigma = 0.0;  // the source's noise
    double resultSigma = 0.0;  // the noise the result is left with (coarse: blurred over 3 x 3)
};

struct Scene {
    Image clean, source, result;
    double truth = 0.0; // root mean square of result - clean over the areas without texture, not blown
};

uint16_t Clip(double v) { return uint16_t(std::clamp(std::lround(v), 0L, 65535L)); }

// Noise of unit sigma blurred over 3 x 3 (rescaled to unit sigma): coarse as a
// denoise leaves it.
std::vector<double> CoarseNoise(uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    std::vector<double> white(size_t(kW) * kH * 3), out(white.size());
    for (double& v : white)
        v = n(rng);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                double s = 0.0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        s += white[(size_t(std::clamp(y + dy, 0, kH - 1)) * kW + size_t(std::clamp(x + dx, 0, kW - 1))) * 3 + size_t(c)];
                out[(size_t(y) * kW + size_t(x)) * 3 + size_t(c)] = s / 3.0;
            }
    return out;
}

Scene Build(const std::function<Area(int x, int y)>& areaAt)
{
    Scene s;
    s.clean.resize(size_t(kW) * kH * 3);
    s.source.resize(s.clean.size());
    s.result.resize(s.clean.size());
    std::mt19937 rng(5u);
    std::normal_distribution<double> n(0.0, 1.0);
    const std::vector<double> left = CoarseNoise(9u);
    double sum = 0.0;
    size_t count = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Area a = areaAt(x, y);
            const double scene =
                a.clean + a.texture * std::sin(2.0 * std::numbers::pi * x / 5.0) * std::sin(2.0 * std::numbers::pi * y / 7.0);
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * kW + size_t(x)) * 3 + size_t(c);
                s.clean[i] = Clip(scene);
                s.source[i] = Clip(scene + a.sourceSigma * n(rng));
                s.result[i] = Clip(scene + a.resultSigma * left[i]);
                if (a.texture == 0.0 && a.clean < 65535.0) {
                    const double d = double(s.result[i]) - double(s.clean[i]);
                    sum += d * d;
                    ++count;
                }
            }
        }
    s.truth = std::sqrt(sum / double(count));
    return s;
}

struct Case {
    const char* name;
    std::function<Area(int x, int y)> area;
};

// Within 25 % of the noise left on the flat areas.
TEST(SeenNoise, ReadsTheNoiseLeftOnEveryFlatArea)
{
    const Case cases[] = {
        // A camera's noise: strong in the dark half, weak in the bright one; the
        // result leaves much in the dark. Reading the flattest windows alone would
        // see the bright half's 300.
        {"dark and bright", [](int x, int) { return x < kW / 2 ? Area{8000, 0, 3000, 1500} : Area{50000, 0, 600, 300}; }},
        // Fine texture the result keeps beside a flat area: the texture is no noise.
        {"texture beside a flat area",
         [](int, int y) { return y < kH / 2 ? Area{30000, 0, 2000, 500} : Area{30000, 5000, 2000, 500}; }},
        // A band whose flattest windows still hold a faint texture the result keeps
        // while it takes the noise: the texture left there is no noise.
        {"faint texture kept in a band of its own",
         [](int x, int) { return x < kW / 2 ? Area{8000, 0, 2000, 300} : Area{30000, 2000, 2000, 300}; }},
        // Texture throughout but for a crushed shadow, a third of whose values the
        // source clips to black: the shadow is the only flat area, and the texture
        // kept beside it is no noise.
        {"a crushed shadow beside texture kept",
         [](int x, int) { return x < kW / 2 ? Area{1800, 0, 4000, 500} : Area{20000, 4000, 4000, 300}; }},
        // A blown half is flat only because its noise is clipped away.
        {"a blown half", [](int x, int) { return x < kW / 2 ? Area{65535, 0, 2000, 0} : Area{30000, 0, 2000, 800}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = Build(c.area);
        const MP_SeenNoiseWindows windows = MP_FindSeenNoiseWindows(kW, kH, s.source.data());
        ASSERT_GT(windows.flats, 0);
        const float seen = MP_SeenNoiseSigma(windows, kW, kH, s.result.data());
        EXPECT_NEAR(seen / s.truth, 1.0, 0.25) << seen << " read for " << s.truth;
    }
}

// The reading the panel shows is bounded by the source's on the same windows (a
// chain that sharpens brings texture out, no noise), and there is none for a
// result of another size or a source blown throughout.
TEST(SeenNoise, ThePanelReadingIsBoundedByTheSourceAndNeedsFlatWindows)
{
    const Scene s = Build([](int, int) { return Area{30000, 0, 1000, 3000}; });
    MP_UI_FindBestDeNoiseRectangles(kW, kH, s.source.data());
    const float source = MP_MT_GetSeenDeNoiseValue(kW, kH, s.source.data());
    EXPECT_NEAR(source / MP_NoiseValueOfSigma(1000.0f), 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(MP_MT_GetSeenDeNoiseValue(kW, kH, s.result.data()), source);
    EXPECT_TRUE(std::isnan(MP_MT_GetSeenDeNoiseValue(kW - 2, kH, s.result.data())));
    const Image white(s.source.size(), 65535);
    MP_UI_FindBestDeNoiseRectangles(kW, kH, white.data());
    EXPECT_TRUE(std::isnan(MP_MT_GetSeenDeNoiseValue(kW, kH, s.result.data())));
}

// The quality tests' measure of what a viewer sees as noise in a result counts
// noise, but neither a tone the result shifts a flat area by nor a faint texture
// it smooths away; the plain remaining noise counts all three.
TEST(SeenRemainingNoise, CountsNoiseButNeitherAShiftOfToneNorTextureLost)
{
    const int w = 200, h = 120;
    validationset::Image clean{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                clean.rgb[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] =
                    Clip(30000.0 + (x < w / 2 ? 0.0 : 600.0 * std::sin(x * 2.1) * std::sin(y * 1.7)));
    std::mt19937 rng(11u);
    std::normal_distribution<double> n(0.0, 1000.0);
    const auto made = [&](const std::function<double(double v, int x)>& f) {
        validationset::Image r = clean;
        for (size_t i = 0; i < r.rgb.size(); ++i)
            r.rgb[i] = Clip(f(double(clean.rgb[i]), int((i / 3) % size_t(w))));
        return r;
    };
    struct Seen {
        const char* name;
        validationset::Image result;
        double seen;  // what SeenRemainingNoise reads, within 8 %, or below 60 where 0
        double plain; // the least RemainingNoise reads
    };
    const Seen cases[] = {
        {"noise", made([&](double v, int) { return v + n(rng); }), 1000.0, 950.0},
        {"a shift of tone", made([](double v, int) { return v + 2000.0; }), 0.0, 1990.0},
        {"the texture smoothed away", made([](double, int) { return 30000.0; }), 0.0, 150.0},
        {"noise where the texture was", made([&](double, int) { return 30000.0 + n(rng); }), 1000.0, 950.0},
    };
    for (const Seen& c : cases) {
        SCOPED_TRACE(c.name);
        const double seen = validationset::SeenRemainingNoise(c.result, clean);
        if (c.seen > 0.0)
            EXPECT_NEAR(seen / c.seen, 1.0, 0.08);
        else
            EXPECT_LT(seen, 60.0);
        EXPECT_GT(validationset::RemainingNoise(c.result, clean), c.plain);
    }
}

} // namespace
