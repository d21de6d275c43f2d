// The grain operators: the position hash, the noise amplitude, reproducibility from
// the generator state, the fixed end state of the fractal and analogue grain, the
// empty texture slot, the tint, the mask and the full worker against the Reduced one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/style/MP_grain.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"
#include "support/grain_textures.h"

namespace {

using enginetest::Image;

Image flatImage(int w, int h, uint16_t v) { return Image(size_t(w) * size_t(h) * 3, v); }

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t((x * 50000 / w + y * 9000 / h + c * 2000) % 65536);
    return img;
}

// The catalogue defaults of an operator as the pipeline fills them: luminance
// weights, sliders at their defaults, a flat mask, combo mode 0 at 100 %.
MP_Params grainRecord(int maskRow, int comboRow, float mask = 1.f)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    testsupport::setFlatCurve(p, maskRow, mask);
    p.p[comboRow][0] = 0.f;
    p.p[comboRow][1] = 100.f;
    return p;
}

MP_Params addGrainRecord(float strength, float smoothing, float mask = 1.f)
{
    MP_Params p = grainRecord(AddGrainRows::Mask, AddGrainRows::Layer, mask);
    MP_value(p, AddGrainRows::Grain) = strength;
    MP_value(p, AddGrainRows::Smoothing) = smoothing;
    return p;
}

MP_Params fractalRecord(float iterations, float mask = 1.f)
{
    MP_Params p = grainRecord(FractalGrainRows::Mask, FractalGrainRows::Layer, mask);
    MP_value(p, FractalGrainRows::Iso) = 0.125f;
    MP_value(p, FractalGrainRows::Randomness) = 0.5f;
    MP_value(p, FractalGrainRows::Iterations) = iterations;
    return p;
}

MP_Params analogRecord(float type, float mask = 1.f)
{
    MP_Params p = grainRecord(AnalogGrainRows::Mask, AnalogGrainRows::Layer, mask);
    MP_value(p, AnalogGrainRows::Type) = type;
    MP_value(p, AnalogGrainRows::Iso) = 1.f;
    MP_value(p, AnalogGrainRows::Size) = 0.251f;
    MP_value(p, AnalogGrainRows::Randomness) = 0.5f;
    float* tint = MP_row(p, AnalogGrainRows::Tint);
    tint[2] = tint[3] = tint[4] = 1.f;
    return p;
}

using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

int run(Host host, int w, int h, const Image& src, Image& dst, MP_Params p)
{
    return host(w, h, reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())), reinterpret_cast<float*>(dst.data()),
                6, 6, &p);
}

class Grain : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngine(4);
        testsupport::LoadGrainTextures();
    }
    void SetUp() override { MP_UI_SetRandomSeed(12345); }
    enginetest::KeepRunSettings keep;
};

// The position hash against the formula written out in 64-bit arithmetic.
TEST_F(Grain, PositionHashFollowsItsFormulaAndLeavesTheStateAlone)
{
    struct Case {
        int32_t x, y, seed;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 7}, {1999, 999, 12345}, {-5, 3, -1}, {40000, 30000, 2134756169}};
    for (const Case& c : cases) {
        MP_UI_SetRandomSeed(c.seed);
        const int64_t a = (int64_t(c.y) + 17) * (int64_t(c.x) + 7) + 117;
        const int64_t b = (int64_t(c.y) + 11) * (int64_t(c.x) * 51379 + 667927) + 5292037;
        const uint32_t h = uint32_t(uint64_t(a) * uint64_t(b) - uint64_t(int64_t(c.seed)) * 12727479u);
        EXPECT_EQ(MP_randXY(c.x, c.y), int32_t((h >> 16) & 0x7fff)) << c.x << "," << c.y;
        EXPECT_EQ(MP_UI_GetRandomSeed(), c.seed);
    }
}

TEST_F(Grain, AmplitudeGrowsWithStrengthAndImageSize)
{
    struct Case {
        float strength, side;
        int32_t A;
    };
    const Case cases[] = {{0.f, 2000.f, 1}, {0.15f, 2000.f, 2458}, {1.f, 4000.f, 32767}, {1.f, 8000.f, 32767},
                          {0.5f, 100.f, 410}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_addGrainAmplitude(c.strength, c.side), c.A) << c.strength << " " << c.side;
}

// With a flat mask at 1 the Reduced mix adds the noise itself: at strength 0 it is
// -1 or 0; at 0.15 on a 2000-wide image it spans -2458..2457.
TEST_F(Grain, AddedNoiseStaysWithinTheAmplitude)
{
    struct Case {
        int w, h;
        float strength;
        int lo, hi;
    };
    const Case cases[] = {{64, 40, 0.f, -1, 0}, {2000, 8, 0.15f, -2458, 2457}};
    for (const Case& c : cases) {
        const Image src = flatImage(c.w, c.h, 30000);
        Image dst = src;
        ASSERT_EQ(run(MP_calcPixelAddGrain, c.w, c.h, src, dst, addGrainRecord(c.strength, 0.f)), 0);
        int lo = 0, hi = 0;
        for (size_t i = 0; i < dst.size(); ++i) {
            lo = std::min(lo, int(dst[i]) - 30000);
            hi = std::max(hi, int(dst[i]) - 30000);
        }
        EXPECT_GE(lo, c.lo);
        EXPECT_LE(hi, c.hi);
        // The noise reaches near both ends (the one-pass smoothing narrows it a little).
        EXPECT_LE(lo, c.lo / 2);
        EXPECT_GE(hi, c.hi / 2 - (c.hi == 0 ? 0 : 1));
        for (size_t i = 0; i < dst.size(); i += 3)
            EXPECT_TRUE(dst[i] == dst[i + 1] && dst[i] == dst[i + 2]) << "one noise value for all channels";
    }
}

TEST_F(Grain, SameSeedGivesTheSameGrainAndAnotherSeedAnother)
{
    const Image src = rampImage(61, 37);
    Image a = src, b = src, c = src;
    MP_UI_SetRandomSeed(777);
    ASSERT_EQ(run(MP_calcPixelAddGrain, 61, 37, src, a, addGrainRecord(0.5f, 0.3f)), 0);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 777) << "AddGrain reads the state, never advances it";
    MP_UI_SetRandomSeed(777);
    ASSERT_EQ(run(MP_calcPixelAddGrain, 61, 37, src, b, addGrainRecord(0.5f, 0.3f)), 0);
    MP_UI_SetRandomSeed(778);
    ASSERT_EQ(run(MP_calcPixelAddGrain, 61, 37, src, c, addGrainRecord(0.5f, 0.3f)), 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, src);
}

// FractalGrain and AnalogGrain leave the global state at a value of their own, so
// a later AddGrain gives the same grain whatever the state was before.
TEST_F(Grain, FractalAndAnalogGrainEndAtTheirOwnState)
{
    struct Case {
        const char* name;
        Host host;
        MP_Params p;
    };
    const Case cases[] = {{"fractal", MP_calcPixelFractalGrain, fractalRecord(0.2f)},
                          {"analog", MP_calcPixelAnalogGrain, analogRecord(0.f)}};
    const Image src = rampImage(48, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t ends[2];
        Image after[2];
        const int32_t starts[2] = {1, 987654321};
        for (int k = 0; k < 2; ++k) {
            MP_UI_SetRandomSeed(starts[k]);
            Image dst = src;
            ASSERT_EQ(run(c.host, 48, 40, src, dst, c.p), 0);
            ends[k] = MP_UI_GetRandomSeed();
            after[k] = dst;
            ASSERT_EQ(run(MP_calcPixelAddGrain, 48, 40, after[k], after[k], addGrainRecord(0.4f, 0.f)), 0);
        }
        EXPECT_EQ(ends[0], ends[1]);
        EXPECT_NE(ends[0], starts[0]);
        EXPECT_EQ(after[0], after[1]);
    }
}

// On an image 15 pixels wide every level is skipped: the map stays at its zero
// and the mix gives the source. A level that runs changes the image.
TEST_F(Grain, FractalGrainSkipsLevelsOfFifteenPixelsOrLess)
{
    struct Case {
        int w, h;
        float iterations;
        bool changes;
    };
    const Case cases[] = {{15, 60, 0.5125f, false}, {60, 15, 0.f, false}, {16, 16, 0.f, true}, {64, 64, 0.2f, true}};
    for (const Case& c : cases) {
        const Image src = rampImage(c.w, c.h);
        Image dst(src.size(), 1);
        ASSERT_EQ(run(MP_calcPixelFractalGrain, c.w, c.h, src, dst, fractalRecord(c.iterations)), 0);
        EXPECT_EQ(dst != src, c.changes) << c.w << "x" << c.h;
    }
}

TEST_F(Grain, AnalogGrainWithAnEmptySlotFailsAndLeavesTheDestination)
{
    MP_UI_FreeTextureData(900);
    const Image src = rampImage(30, 20);
    Image dst = flatImage(30, 20, 4242);
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, 30, 20, src, dst, analogRecord(0.f)), -1);
    EXPECT_EQ(dst, flatImage(30, 20, 4242));
    EXPECT_EQ(MP_UI_GetRandomSeed(), 12345);
    testsupport::LoadGrainTextures();
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, 30, 20, src, dst, analogRecord(0.f)), 0);
    EXPECT_NE(dst, src);
}

TEST_F(Grain, AnalogTintIsScaledToItsLargestComponent)
{
    struct Case {
        float in[3], out[3];
    };
    const Case cases[] = {{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}},
                          {{0.5f, 0.4f, 0.2f}, {1.f, 0.8f, 0.4f}},
                          {{0.f, 0.f, 2.f}, {0.f, 0.f, 1.f}},
                          {{1.f, 1.f, 1.f}, {1.f, 1.f, 1.f}}};
    for (const Case& c : cases) {
        float out[3];
        MP_analogGrainTint(c.in, out);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(out[k], c.out[k]) << k;
    }
}

// A tint of (1, 0, 0) leaves green and blue as they were.
TEST_F(Grain, AnalogTintSelectsTheChannelsThatGetGrain)
{
    const Image src = rampImage(50, 30);
    Image dst = src;
    MP_Params p = analogRecord(0.f);
    float* tint = MP_row(p, AnalogGrainRows::Tint);
    tint[2] = 1.f;
    tint[3] = tint[4] = 0.f;
    ASSERT_EQ(run(MP_calcPixelAnalogGrain, 50, 30, src, dst, p), 0);
    bool redChanged = false;
    for (size_t i = 0; i < dst.size(); i += 3) {
        redChanged |= dst[i] != src[i];
        EXPECT_EQ(dst[i + 1], src[i + 1]);
        EXPECT_EQ(dst[i + 2], src[i + 2]);
    }
    EXPECT_TRUE(redChanged);
}

// Images smaller than a stamp: every stamp is wrapped into the image (run these
// under the address sanitizer to see no write outside the maps).
TEST_F(Grain, AnalogGrainOnImagesSmallerThanItsStamps)
{
    const int sizes[][2] = {{1, 1}, {2, 3}, {5, 4}, {7, 31}, {33, 2}};
    for (const auto& s : sizes) {
        const Image src = flatImage(s[0], s[1], 20000);
        Image one = src, eight = src;
        MP_Params p = analogRecord(0.f);
        MP_value(p, AnalogGrainRows::Size) = 1.f; // radius about 11 pixels
        MP_UI_SetIdealThreadCount(1);
        ASSERT_EQ(run(MP_calcPixelAnalogGrain, s[0], s[1], src, one, p), 0);
        MP_UI_SetIdealThreadCount(8);
        ASSERT_EQ(run(MP_calcPixelAnalogGrain, s[0], s[1], src, eight, p), 0);
        EXPECT_EQ(one, eight) << s[0] << "x" << s[1];
    }
}

// A mask at 0 mixes nothing in: every operator gives the source.
TEST_F(Grain, MaskAtZeroGivesTheSource)
{
    struct Case {
        const char* name;
        Host host;
        MP_Params p;
    };
    const Case cases[] = {{"add", MP_calcPixelAddGrain, addGrainRecord(1.f, 0.f, 0.f)},
                          {"fractal", MP_calcPixelFractalGrain, fractalRecord(0.2f, 0.f)},
                          {"analog", MP_calcPixelAnalogGrain, analogRecord(0.f, 0.f)}};
    const Image src = rampImage(40, 36);
    for (const Case& c : cases) {
        Image dst(src.size(), 7);
        ASSERT_EQ(run(c.host, 40, 36, src, dst, c.p), 0) << c.name;
        EXPECT_EQ(dst, src) << c.name;
    }
}

// The full worker (chosen here by a selective set covering the whole image) and
// the Reduced one mix the same grain, within one code value.
TEST_F(Grain, FullWorkerAgreesWithTheReducedOne)
{
    struct Case {
        const char* name;
        Host host;
        MP_Params p;
        int geometryRow;
    };
    const Case cases[] = {{"add", MP_calcPixelAddGrain, addGrainRecord(0.6f, 0.1f, 0.7f), AddGrainRows::Geometry},
                          {"fractal", MP_calcPixelFractalGrain, fractalRecord(0.2f, 0.7f), FractalGrainRows::Geometry},
                          {"analog", MP_calcPixelAnalogGrain, analogRecord(0.f, 0.7f), AnalogGrainRows::Geometry}};
    const Image src = rampImage(45, 33);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image reduced = src, full = src;
        MP_UI_SetRandomSeed(99);
        ASSERT_EQ(run(c.host, 45, 33, src, reduced, c.p), 0);
        MP_Params g = c.p;
        testsupport::setGeometrySet(g, c.geometryRow, 0, 1, 22.f, 16.f, 1000.f, 1000.f);
        MP_UI_SetRandomSeed(99);
        ASSERT_EQ(run(c.host, 45, 33, src, full, g), 0);
        ASSERT_NE(reduced, src);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(int(full[i]) - int(reduced[i])), 1) << i;
    }
}

TEST_F(Grain, AllocationFailuresLeaveTheDestination)
{
    struct Case {
        const char* name;
        Host host;
        MP_Params p;
    };
    const Case cases[] = {{"add", MP_calcPixelAddGrain, addGrainRecord(0.6f, 0.1f)},
                          {"fractal", MP_calcPixelFractalGrain, fractalRecord(0.2f)},
                          {"analog", MP_calcPixelAnalogGrain, analogRecord(0.f)}};
    const Image src = rampImage(40, 30);
    for (const Case& c : cases) {
        MP_ClearBuffer();
        Image dst = flatImage(40, 30, 555);
        MP_failMemoryAfter(0);
        const int r = run(c.host, 40, 30, src, dst, c.p);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, -1) << c.name;
        EXPECT_EQ(dst, flatImage(40, 30, 555)) << c.name;
    }
}

} // namespace
