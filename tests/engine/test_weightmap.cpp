// Per-pixel luminance-weight map: the weights of grey, pure and black pixels for
// each power (flat images stay flat under the blur), the highest power bit
// winning, the blur radius and passes from the mode bits, and the blur's result
// reaching the caller.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_weightmap.h"
#include "engine_fixture.h"

namespace {

class WeightMap : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
    // Map of a w x h image filled with one pixel.
    std::vector<uint16_t> mapOfFlat(int mode, uint16_t r, uint16_t g, uint16_t b, int w = 12, int h = 9)
    {
        MP_UI_SetAdaptiveLumPerPixelMode(mode);
        std::vector<uint16_t> src(size_t(w) * h * 3), map(src.size(), 0);
        for (size_t i = 0; i < src.size(); i += 3) {
            src[i] = r;
            src[i + 1] = g;
            src[i + 2] = b;
        }
        EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.f), 0);
        return map;
    }
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    enginetest::KeepSetting<int> lumMode_{MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode};
};

void expectEveryPixel(const std::vector<uint16_t>& map, int r, int g, int b)
{
    for (size_t i = 0; i < map.size(); i += 3) {
        ASSERT_EQ(map[i], r) << i;
        ASSERT_EQ(map[i + 1], g) << i;
        ASSERT_EQ(map[i + 2], b) << i;
    }
}

TEST_F(WeightMap, GreyAndBlackPixelsGetEqualWeightsForEveryPower)
{
    for (int mode : {MP_COLMAP_POWER1, MP_COLMAP_POWER2, MP_COLMAP_POWER3, MP_COLMAP_POWER4}) {
        SCOPED_TRACE(mode);
        expectEveryPixel(mapOfFlat(mode, 30000, 30000, 30000), 10922, 10922, 10922);
        expectEveryPixel(mapOfFlat(mode | MP_COLMAP_PASSES4, 0, 0, 0), 10922, 10922, 10922);
        expectEveryPixel(mapOfFlat(mode, 65535, 65535, 65535), 10922, 10922, 10922);
    }
}

TEST_F(WeightMap, PureRedKeepsSmallWeightsForTheOtherChannels)
{
    expectEveryPixel(mapOfFlat(MP_COLMAP_POWER1, 65535, 0, 0), 32701, 32, 32);
    // Higher powers push the other channels' weights towards 0.
    const auto k2 = mapOfFlat(MP_COLMAP_POWER2, 65535, 0, 0);
    EXPECT_EQ(k2[1], 0);
    EXPECT_NEAR(k2[0], 32767, 1);
}

TEST_F(WeightMap, TheHighestPowerBitWins)
{
    const uint16_t r = 50000, g = 20000, b = 5000;
    const auto both = mapOfFlat(MP_COLMAP_POWER1 | MP_COLMAP_POWER4, r, g, b);
    const auto four = mapOfFlat(MP_COLMAP_POWER4, r, g, b);
    const auto one = mapOfFlat(MP_COLMAP_POWER1, r, g, b);
    EXPECT_EQ(both, four);
    EXPECT_NE(both, one);
    // k = 4 with the 0.001 offset, as repeated float products.
    auto c = [](uint16_t s) {
        const float v = float(s) * 1.52590219e-05f + 0.001f;
        return ((v * v) * v) * v;
    };
    const float m = 32767.f / (c(r) + c(g) + c(b));
    EXPECT_EQ(four[0], int(c(r) * m));
    EXPECT_EQ(four[1], int(c(g) * m));
    EXPECT_EQ(four[2], int(c(b) * m));
}

TEST_F(WeightMap, WithoutAPowerBitTheMapIsNotComputed)
{
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_PASSES2);
    std::vector<uint16_t> src(size_t(5) * 5 * 3, 1000), map(src.size(), 777);
    EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), 5, 5, 6, 6, 1.f), 0);
    expectEveryPixel(map, 777, 777, 777);
}

TEST_F(WeightMap, BlurRadiusAndPassesComeFromTheModeBits)
{
    // 300 x 200 at scale 0.25: radius trunc(200 x (f x 0.25)), at least the pass count.
    const int w = 300, h = 200;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    uint32_t seed = 99;
    for (auto& v : src) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    struct Case {
        int bits, radius, passes;
    };
    const Case cases[] = {
        {0, 10, 1},                                             // f = 0.2
        {MP_COLMAP_RADIUS005, 2, 1},                            // f = 0.05: trunc(2.5)
        {MP_COLMAP_RADIUS01 | MP_COLMAP_RADIUS005, 5, 1},       // 0.1 wins
        {MP_COLMAP_PASSES3, 10, 3},
        {MP_COLMAP_PASSES4 | MP_COLMAP_PASSES2, 10, 4},
        {MP_COLMAP_RADIUS005 | MP_COLMAP_PASSES3, 3, 3},        // radius 2 raised to the pass count
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bits);
        MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER2 | k.bits);
        std::vector<uint16_t> map(src.size(), 0);
        ASSERT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 0.25f), 0);

        // The same map built step by step: the row task over the whole image, then the blur.
        std::vector<uint16_t> expected(src.size(), 0);
        TaskValues v;
        v.sizex = w;
        v.sizey = h;
        v.source = src.data();
        v.dest = expected.data();
        v.ival[0] = 2;
        TaskFuncParams t;
        t.yfrom = 0;
        t.yto = h;
        t.values = &v;
        MP_task_calcTMcalcColmap(t);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(k.radius, k.passes, w, h, expected.data(),
                                                           expected.data(), 6, 6),
                  0);
        EXPECT_EQ(map, expected);
    }
}

TEST_F(WeightMap, InvalidArguments)
{
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER1);
    std::vector<uint16_t> px(12, 0);
    EXPECT_EQ(MP_calcTMcalcColmap(nullptr, px.data(), 2, 2, 6, 6, 1.f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcTMcalcColmap(px.data(), nullptr, 2, 2, 6, 6, 1.f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcTMcalcColmap(px.data(), px.data(), 0, 2, 6, 6, 1.f), 0);
}

} // namespace
