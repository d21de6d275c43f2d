// The crop window's aspect kinds: the 72 presets with their sides and ratio,
// the clamps of the side values, and the fixed kind fed from the image.
#include "tools/crop/cropratio.h"

#include <gtest/gtest.h>

namespace {

// value is the number of the kind, a and b are its two sides and ratio is a divided by b, so 10
// and 7 give 1.429.
struct SPresetRow {
    int value;
    float a, b, ratio; // ratio rounded to three places
};
// Rows 0 (free) and 1 (the image's own ratio) are checked on their own below.
const SPresetRow kRows[] = {
    {0, -1, -1, -1},
    {1, 0, 0, 0},
    {2, 1, 1, 1.000},
    {3, 10, 7, 1.429},
    {4, 7, 10, 0.700},
    {5, 13, 9, 1.444},
    {6, 9, 13, 0.692},
    {7, 13, 10, 1.300},
    {8, 10, 13, 0.769},
    {9, 15, 10, 1.500},
    {10, 10, 15, 0.667},
    {11, 18, 13, 1.385},
    {12, 13, 18, 0.722},
    {13, 19, 13, 1.462},
    {14, 13, 19, 0.684},
    {15, 24, 18, 1.333},
    {16, 18, 24, 0.750},
    {17, 30, 20, 1.500},
    {18, 20, 30, 0.667},
    {19, 4, 3, 1.333},
    {20, 3, 4, 0.750},
    {21, 6, 6, 1.000},
    {22, 7, 6, 1.167},
    {23, 6, 7, 0.857},
    {24, 9, 6, 1.500},
    {25, 6, 9, 0.667},
    {26, 17, 13, 1.308},
    {27, 13, 17, 0.765},
    {28, 28, 28, 1.000},
    {29, 24, 24, 1.000},
    {30, 11, 8, 1.375},
    {31, 8, 11, 0.727},
    {32, 2, 1, 2.000},
    {33, 1, 2, 0.500},
    {34, 3, 2, 1.500},
    {35, 2, 3, 0.667},
    {36, 4, 3, 1.333},
    {37, 3, 4, 0.750},
    {38, 29.7, 21, 1.414},
    {39, 21, 29.7, 0.707},
    {40, 35.3, 25, 1.412},
    {41, 25, 35.3, 0.708},
    {42, 32.4, 22.9, 1.415},
    {43, 22.9, 32.4, 0.707},
    {44, 27.2, 19.2, 1.417},
    {45, 19.2, 27.2, 0.706},
    {46, 16.18, 10, 1.618},
    {47, 10, 16.18, 0.618},
    {48, 14.8, 10, 1.480},
    {49, 10, 14.8, 0.676},
    {50, 23.5, 12.5, 1.880},
    {51, 12.5, 23.5, 0.532},
    {52, 15.24, 10.16, 1.500},
    {53, 10.16, 15.24, 0.667},
    {54, 17.78, 12.7, 1.400},
    {55, 12.7, 17.78, 0.714},
    {56, 3, 2, 1.500},
    {57, 2, 3, 0.667},
    {58, 4, 3, 1.333},
    {59, 3, 4, 0.750},
    {60, 5, 3, 1.667},
    {61, 3, 5, 0.600},
    {62, 5, 4, 1.250},
    {63, 4, 5, 0.800},
    {64, 16, 9, 1.778},
    {65, 9, 16, 0.563},
    {66, 16, 10, 1.600},
    {67, 10, 16, 0.625},
    {68, 17, 10, 1.700},
    {69, 10, 17, 0.588},
    {70, 25, 16, 1.563},
    {71, 16, 25, 0.640},
};

} // namespace

TEST(CropAspectRatio, EveryPresetGivesItsSidesAndRatio)
{
    // The table needs exactly one row for each kind number, so a raised iRATIO_COUNT without a new
    // row here stops the test before the loop.
    ASSERT_EQ(std::size(kRows), size_t(CAspectRatio::iRATIO_COUNT));
    for (const SPresetRow& row : kRows) {
        if (row.value < 2)
            continue;
        CAspectRatio aspect;
        aspect.Set(CAspectRatio::ERatios(row.value));
        EXPECT_EQ(aspect.Kind(), row.value);
        EXPECT_FLOAT_EQ(aspect.GetValue(0), row.a) << row.value;
        EXPECT_FLOAT_EQ(aspect.GetValue(1), row.b) << row.value;
        // Half a unit in the third place is 0.0005, and some rows use all of it: 25 / 16 is 1.5625
        // and is listed as 1.563. The tolerance is a little larger so that float rounding can't
        // fail such a row.
        EXPECT_NEAR(aspect.Ratio(), row.ratio, 0.00051f) << row.value; // the table rounds half up
        EXPECT_TRUE(aspect.InputAvailable()) << row.value;
        // The preset found under a number must carry that same number, so the preset table has to
        // keep the order of the enum. The null check comes first because the pointer is read next.
        const CAspectRatio::SPreset* preset = CAspectRatio::Preset(row.value);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(int(preset->eRatio), row.value);
    }
}

TEST(CropAspectRatio, LandscapePresetsAreFollowedByTheirUprightTwins)
{
    // Reading v + 1 below stays inside the table because the last kind, 71, is 16 : 25 and so is
    // skipped as upright. A wide preset at the very end would have no row after it.
    for (int v = 3; v < CAspectRatio::iRATIO_COUNT; ++v) {
        const CAspectRatio::SPreset& p = *CAspectRatio::Preset(v);
        if (p.fA <= p.fB)
            continue;
        const CAspectRatio::SPreset& twin = *CAspectRatio::Preset(v + 1);
        EXPECT_FLOAT_EQ(twin.fA, p.fB) << v;
        EXPECT_FLOAT_EQ(twin.fB, p.fA) << v;
        EXPECT_STREQ(twin.pKey, p.pKey) << v;
    }
    // Squares have no twin; the 24 : 24 half format is a square.
    for (int v : {21, 28, 29})
        EXPECT_FLOAT_EQ(CAspectRatio::Preset(v)->fA, CAspectRatio::Preset(v)->fB) << v;
}

TEST(CropAspectRatio, NewFreeAndTypedKinds)
{
    // A new object is free: its sides read 1 and 1, yet the ratio is -1, the value for no ratio.
    // Callers must therefore ask Ratio() and not divide the sides themselves.
    CAspectRatio aspect;
    EXPECT_EQ(aspect.Kind(), CAspectRatio::eFREE);
    EXPECT_FLOAT_EQ(aspect.Ratio(), -1.f);
    EXPECT_FALSE(aspect.InputAvailable());
    EXPECT_FLOAT_EQ(aspect.GetValue(0), 1.f);
    EXPECT_FLOAT_EQ(aspect.GetValue(1), 1.f);

    aspect.Set(CAspectRatio::eFREE_AB);
    EXPECT_FLOAT_EQ(aspect.Ratio(), 1.f);
    EXPECT_TRUE(aspect.InputAvailable());
}

TEST(CropAspectRatio, FixedKindTakesTheImageProportionsClampedWhenSet)
{
    struct SCase {
        float a, b;
        float storedA, storedB, ratio;
    };
    const SCase cases[] = {
        {1.5f, 1.f, 1.5f, 1.f, 1.5f},            // 6000 x 4000
        {1.f, 1.5f, 1.f, 1.5f, 1.f / 1.5f},      // 4000 x 6000
        {1500.f, 1.f, 999.99f, 1.f, 999.99f},    // clamped on Set, not on SetFixedAB
    };
    for (const SCase& c : cases) {
        CAspectRatio aspect;
        // The proportions go in before the kind is chosen, and Set() then picks them up. The fixed
        // kind has a ratio but keeps its side inputs closed, unlike eFREE_AB.
        aspect.SetFixedAB(c.a, c.b);
        EXPECT_EQ(aspect.Kind(), CAspectRatio::eFREE) << "SetFixedAB keeps the kind";
        aspect.Set(CAspectRatio::eFREE_AB_FIXED);
        EXPECT_FLOAT_EQ(aspect.GetValue(0), c.storedA);
        EXPECT_FLOAT_EQ(aspect.GetValue(1), c.storedB);
        EXPECT_FLOAT_EQ(aspect.Ratio(), c.ratio);
        EXPECT_FALSE(aspect.InputAvailable());
    }
}

TEST(CropAspectRatio, SideValuesAreClampedAndOtherIndexesIgnored)
{
    struct SCase {
        unsigned idx;
        float value;
        float a, b;
    };
    const SCase cases[] = {
        {0, 0.25f, 1.f, 1.f}, {1, 1200.f, 1.f, 999.99f}, {0, 1500.f, 999.99f, 1.f}, {1, 7.5f, 1.f, 7.5f}, {2, 5.f, 1.f, 1.f},
    };
    for (const SCase& c : cases) {
        CAspectRatio aspect;
        aspect.Set(CAspectRatio::eFREE_AB);
        // Both sides start at 1, so each case shows the effect of a single write: 0.25 is raised
        // to 1, 1500 is lowered to 999.99, and index 2 leaves both sides as they were.
        aspect.SetValue(c.idx, c.value);
        EXPECT_FLOAT_EQ(aspect.GetValue(0), c.a) << c.idx << " " << c.value;
        EXPECT_FLOAT_EQ(aspect.GetValue(1), c.b) << c.idx << " " << c.value;
    }
    EXPECT_FLOAT_EQ(CAspectRatio().GetValue(2), -1.f);
}

TEST(CropAspectRatio, KindOutsideTheTableKeepsTheKindWithoutRatio)
{
    // A negative kind once passed a signed "above 71" test and read row -1.
    for (int bad : {72, 1000, -1, -72}) {
        CAspectRatio aspect;
        // A valid kind other than the default is set first, so that a kept kind can be told from
        // one that fell back to free.
        aspect.Set(CAspectRatio::eDIN_A4_HOCH);
        aspect.Set(CAspectRatio::ERatios(bad));
        EXPECT_EQ(aspect.Kind(), CAspectRatio::eDIN_A4_HOCH) << bad;
        // After the refused call Kind() still returns eDIN_A4_HOCH while both sides and the ratio
        // are -1, so a valid kind doesn't prove that there is a ratio.
        EXPECT_FLOAT_EQ(aspect.GetValue(0), -1.f) << bad;
        EXPECT_FLOAT_EQ(aspect.GetValue(1), -1.f) << bad;
        EXPECT_FLOAT_EQ(aspect.Ratio(), -1.f) << bad;
        EXPECT_EQ(CAspectRatio::Preset(bad), nullptr) << bad;
    }
}

TEST(CropAspectRatio, GroupsStartAtTheListedKinds)
{
    std::vector<int> starts;
    for (int v = 0; v < CAspectRatio::iRATIO_COUNT; ++v)
        if (CAspectRatio::StartsGroup(v))
            starts.push_back(v);
    // Comparing the whole list also proves that no other kind starts a group. These eight starts
    // account for the eight separators that bring the window's aspect list from 72 to 80 rows.
    EXPECT_EQ(starts, (std::vector<int>{3, 19, 26, 32, 38, 46, 48, 56}));
}
