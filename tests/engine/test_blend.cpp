// Layer blend modes: one table of (mode, base, effect) -> result per channel, the
// colour-wide modes, and the opacity and clamping rules of the full worker's blend.
#include "engine/MP_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

struct ChannelCase {
    int mode;
    float c0, ce;
    float expected; // from the mode's formula, before clamping
};

// The same values on all three channels; modes 28-30 have their own table below.
const ChannelCase kChannelCases[] = {
    {0, 0.25f, 0.5f, 0.5f},
    {1, 0.25f, 0.5f, 0.5f},
    {1, 0.75f, 0.5f, 0.75f},
    {2, 0.25f, 0.5f, 0.25f},
    {3, 0.25f, 0.5f, 0.125f},
    {4, 0.25f, 0.5f, 0.375f},
    {5, 0.25f, 0.5f, 0.21650635f},  // sqrt(0.25 x 0.5 x 0.75 x 0.5)
    {6, 0.25f, 0.5f, 0.75f},
    {7, 0.25f, 0.5f, 0.25f},
    {7, 0.75f, 0.5f, 0.25f},
    {8, 0.25f, 0.5f, 0.75f},
    {9, 0.25f, 0.5f, 0.625f},
    {10, 0.25f, 0.5f, 0.5f},
    {11, 0.25f, 0.5f, 0.12475050f}, // c0 < ce: c0^2 / (ce + 0.001)
    {11, 0.75f, 0.5f, 0.33288948f}, // otherwise ce^2 / (c0 + 0.001)
    {11, 0.5f, 0.5f, 0.49900200f},  // equal: c0^2 / (c0 + 0.001)
    {12, 0.25f, 0.5f, 0.375f},
    {12, 0.75f, 0.5f, 0.60355339f}, // e + (2 c0 - 1)(sqrt(e) - e)
    {12, 0.25f, -0.5f, 0.f},        // a negative effect computes with 0
    {13, 0.25f, 0.5f, 0.25f},
    {13, 0.75f, 0.5f, 0.75f},
    {14, 0.25f, 0.5f, 0.66577896f},
    {15, 0.25f, 0.5f, -0.99203187f},
    {16, 0.25f, 0.5f, 0.75f},
    {17, 0.25f, 0.5f, -0.25f},
    {17, 0.f, 0.f, -1.f},
    {18, 0.25f, 0.5f, 0.f},
    {19, 0.25f, 0.5f, 0.00199601f},
    {19, 0.75f, 0.5f, 0.99800399f},
    {20, 0.25f, 0.5f, 0.5f},
    {20, 0.75f, 0.2f, 0.5f}, // ce below 2 c0 - 1
    {20, 0.25f, 0.9f, 0.5f}, // capped at 2 c0
    {21, 0.25f, 0.5f, 0.f},
    {21, 0.75f, 0.5f, 1.f},
    {22, 0.25f, 0.5f, 0.33288948f},
    {23, 0.25f, 0.5f, 0.12475050f},
    {23, 0.5f, 1.5f, 250.f}, // max(0, 1 - ce) keeps the divisor at 0.001
    {24, 0.25f, 0.5f, 0.75f},
    {25, 0.25f, 0.5f, 1.99203187f},
    {26, 0.25f, 0.5f, 0.375f},
    {27, 0.25f, 0.5f, 0.39528471f},
    {31, 0.25f, 0.5f, 0.5f},
    {32, 0.25f, 0.5f, 0.5f}, // unknown modes keep the effect
    {-1, 0.25f, 0.5f, 0.5f},
};

class BlendChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(BlendChannel, FormulaGivesExpectedValueOnEveryChannel)
{
    const ChannelCase& c = GetParam();
    const float3 r = MP_calcLayerMethod(c.mode, float3{c.c0, c.c0, c.c0}, float3{c.ce, c.ce, c.ce});
    const float tol = 2e-6f * std::max(1.f, std::fabs(c.expected));
    EXPECT_NEAR(r.x, c.expected, tol);
    EXPECT_NEAR(r.y, c.expected, tol);
    EXPECT_NEAR(r.z, c.expected, tol);
}

INSTANTIATE_TEST_SUITE_P(Table, BlendChannel, ::testing::ValuesIn(kChannelCases),
                         [](const ::testing::TestParamInfo<ChannelCase>& info) {
                             return "mode" + std::to_string(info.param.mode < 0 ? 99 : info.param.mode) + "_" +
                                    std::to_string(info.index);
                         });

struct ColourCase {
    int mode;
    float3 base, effect, expected;
};

// Modes that look at the effect's mean decide for the whole pixel.
const ColourCase kColourCases[] = {
    // q = 1.8 x 0.333 = 0.5994: each channel moves by half the distance to the base
    {28, {0.2f, 0.4f, 0.6f}, {0.3f, 0.6f, 0.9f}, {0.1003f, 0.5003f, 0.9003f}},
    {29, {0.2f, 0.4f, 0.6f}, {0.3f, 0.6f, 0.9f}, {0.4997f, 0.6997f, 0.8997f}},
    // mean below 0.5: 2 c0 ce on all three channels, even where c0 > 0.5
    {30, {0.2f, 0.4f, 0.6f}, {0.3f, 0.3f, 0.3f}, {0.12f, 0.24f, 0.36f}},
    // mean above 0.5: the screen form on all three channels, even where c0 < 0.5
    {30, {0.2f, 0.4f, 0.6f}, {0.9f, 0.6f, 0.6f}, {0.84f, 0.52f, 0.68f}},
};

class BlendColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BlendColour, ModeUsesTheEffectMean)
{
    const ColourCase& c = GetParam();
    const float3 r = MP_calcLayerMethod(c.mode, c.base, c.effect);
    EXPECT_NEAR(r.x, c.expected.x, 2e-6f);
    EXPECT_NEAR(r.y, c.expected.y, 2e-6f);
    EXPECT_NEAR(r.z, c.expected.z, 2e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, BlendColour, ::testing::ValuesIn(kColourCases));

TEST(BlendOpacity, NormalModeClampsTheEffectAndOpacityMixesWithTheBase)
{
    const float3 base{0.2f, 0.4f, 0.6f};
    const float3 effect{1.5f, -0.2f, 0.5f};
    const float3 full = MP_calcLayerMethodOpacity(0, base, effect, 1.f);
    EXPECT_FLOAT_EQ(full.x, 1.f);
    EXPECT_FLOAT_EQ(full.y, 0.f);
    EXPECT_FLOAT_EQ(full.z, 0.5f);

    const float3 none = MP_calcLayerMethodOpacity(0, base, effect, 0.f);
    EXPECT_FLOAT_EQ(none.x, 0.2f);
    EXPECT_FLOAT_EQ(none.y, 0.4f);
    EXPECT_FLOAT_EQ(none.z, 0.6f);

    const float3 quarter = MP_calcLayerMethodOpacity(0, base, effect, 0.25f);
    EXPECT_NEAR(quarter.x, 1.5f * 0.25f + 0.2f * 0.75f, 1e-6f);
    EXPECT_NEAR(quarter.y, -0.2f * 0.25f + 0.4f * 0.75f, 1e-6f);
    EXPECT_NEAR(quarter.z, 0.5f * 0.25f + 0.6f * 0.75f, 1e-6f);
}

TEST(BlendOpacity, OpacityMixUsesTheModeResultAndClampsAfterIt)
{
    const float3 black{0.f, 0.f, 0.f};
    // Linear burn on black over black: -1 before clamping, 0 after it.
    EXPECT_FLOAT_EQ(MP_calcLayerMethod(17, black, black).x, -1.f);
    EXPECT_FLOAT_EQ(MP_calcLayerMethodOpacity(17, black, black, 1.f).x, 0.f);
    // Multiply at half opacity: (c0 ce) x 0.5 + c0 x 0.5.
    const float3 r = MP_calcLayerMethodOpacity(3, float3{0.5f, 0.5f, 0.5f}, float3{0.5f, 0.5f, 0.5f}, 0.5f);
    EXPECT_NEAR(r.x, 0.25f * 0.5f + 0.5f * 0.5f, 1e-7f);
    // Opacity above 1 leaves the mode's value as it is.
    EXPECT_FLOAT_EQ(MP_calcLayerMethodOpacity(4, float3{0.2f, 0.2f, 0.2f}, float3{0.4f, 0.4f, 0.4f}, 1.5f).x, 0.3f);
}

TEST(BlendOpacity, ArrayFormMatchesTheColourForm)
{
    const float base[3] = {0.1f, 0.5f, 0.9f};
    const float effect[3] = {0.7f, 0.3f, 0.2f};
    for (int mode = -1; mode <= 33; ++mode) {
        float out[3];
        MP_calcLayerMethodOpacity(mode, base, effect, 0.6f, out);
        const float3 r = MP_calcLayerMethodOpacity(mode, float3{0.1f, 0.5f, 0.9f}, float3{0.7f, 0.3f, 0.2f}, 0.6f);
        EXPECT_EQ(out[0], r.x) << mode;
        EXPECT_EQ(out[1], r.y) << mode;
        EXPECT_EQ(out[2], r.z) << mode;
    }
}

TEST(BlendModes, HardMixGivesOnlyZeroOrOneAndEveryResultIsClampedAndFinite)
{
    for (int i = 0; i <= 20; ++i)
        for (int j = -4; j <= 24; ++j) {
            const float c0 = float(i) / 20.f, ce = float(j) / 20.f; // effects slightly outside 0..1 too
            const float v = MP_calcLayerMethod(21, float3{c0, c0, c0}, float3{ce, ce, ce}).x;
            EXPECT_TRUE(v == 0.f || v == 1.f) << c0 << " " << ce;
            for (int mode = 0; mode < MP_LAYER_MODE_COUNT; ++mode) {
                const float3 r = MP_calcLayerMethodOpacity(mode, float3{c0, c0, c0}, float3{ce, 0.5f, 1.f - ce}, 1.f);
                for (float ch : {r.x, r.y, r.z}) {
                    EXPECT_FALSE(std::isnan(ch)) << "mode " << mode << " " << c0 << " " << ce;
                    EXPECT_GE(ch, 0.f);
                    EXPECT_LE(ch, 1.f);
                }
            }
        }
}

TEST(BlendModes, ComboListsEveryModeOnceWithItsKey)
{
    std::set<int> seen(std::begin(MP_layerComboOrder), std::end(MP_layerComboOrder));
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 31);
    EXPECT_EQ(MP_layerComboOrder[0], 0);
    EXPECT_EQ(MP_layerComboOrder[3], 4); // "Durchschnitt" is listed before "Multiplizieren"
    EXPECT_STREQ(MP_layerComboKey(0), "Blendmode Normal");
    EXPECT_STREQ(MP_layerComboKey(30), "Blendmode Überblenden");
    EXPECT_STREQ(MP_layerComboKey(25), "Blendmode Division");
    EXPECT_EQ(MP_layerComboKey(32), nullptr);
    EXPECT_EQ(MP_layerComboKey(-1), nullptr);
}

} // namespace
