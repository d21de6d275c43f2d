// Shared curve tables: manual-weight entries as one table of (strength, index)
// -> entry, the tone-compression and edge-protection curves, and the rebuild
// rules of the two caching builders (a poisoned entry shows whether a call
// rebuilt the table).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine_fixture.h"

namespace {

class CurveTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_ResetCurveTableCache();
    }
    void TearDown() override { MP_ResetCurveTableCache(); }
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
};

TEST_F(CurveTables, ManualWeightEntries)
{
    const int indices[7] = {0, 16384, 32767, 32768, 32769, 49152, 65535};
    struct Case {
        float strength;
        int entries[7];
    };
    const Case cases[] = {
        {0.25f, {-16383, -9741, -6, 0, 6, 9741, 16383}},      // c = 0.5: signed power curve
        {0.5f, {-32767, -16383, 0, 0, 0, 16383, 32766}},      // c = 1: the straight line
        {1.f, {-32767, -32767, -1, 0, 1, 32767, 32767}},      // c = 2: slope 2, saturating
        {0.f, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases)
        for (int j = 0; j < 7; ++j) {
            MP_Pre_calcPixelMWtable(k.strength);
            EXPECT_EQ(MP_mwtemp_table[indices[j]], k.entries[j]) << "strength " << k.strength << " at " << indices[j];
        }
    MP_Pre_calcPixelMWtable(0.f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(MP_mwtemp_table[i], 0) << i;
}

TEST_F(CurveTables, ManualWeightCurveIsOddAndRising)
{
    for (float strength : {0.1f, 0.3f, 0.5f, 0.8f}) {
        MP_Pre_calcPixelMWtable(strength);
        for (int i = 1; i < 65536; ++i)
            ASSERT_GE(MP_mwtemp_table[i], MP_mwtemp_table[i - 1]) << strength << " at " << i;
        for (int d = 1; d < 32768; d += 37)
            ASSERT_EQ(MP_mwtemp_table[32768 + d], -MP_mwtemp_table[32768 - d]) << strength << " at " << d;
    }
}

TEST_F(CurveTables, ToneCompressionCurve)
{
    MP_Pre_calcPixelLItable(1.f); // exponent 2
    EXPECT_NEAR(MP_litemp_table[32768], 0.25f, 1e-4f);
    EXPECT_EQ(MP_litemp_table[0], 0.f);
    MP_Pre_calcPixelLItable(0.f); // exponent 1.001
    EXPECT_NEAR(MP_litemp_table[65535], 1.f, 1e-6f);
    EXPECT_NEAR(MP_litemp_table[32768], 0.4997f, 1e-4f);
}

TEST_F(CurveTables, FirstToneCompressionCallBuildsEvenWithTheStartValue)
{
    // -1 equals the cache's start value but is a legal argument: exponent 0.002.
    MP_litemp_table[32768] = 42.f;
    MP_Pre_calcPixelLItable(-1.f);
    EXPECT_NEAR(MP_litemp_table[32768], std::pow(0.5f, 0.002f), 1e-5f);
    // The same value again does not rebuild.
    MP_litemp_table[32768] = 42.f;
    MP_Pre_calcPixelLItable(-1.f);
    EXPECT_EQ(MP_litemp_table[32768], 42.f);
    // Another value does.
    MP_Pre_calcPixelLItable(0.5f);
    EXPECT_NE(MP_litemp_table[32768], 42.f);
    // NaN never equals the cached value.
    MP_litemp_table[10] = 42.f;
    MP_Pre_calcPixelLItable(NAN);
    EXPECT_NE(MP_litemp_table[10], 42.f);
}

TEST_F(CurveTables, EdgeProtectionCurveAndItsCache)
{
    MP_Pre_calcPixelEPtable(2.f, 1.f);
    EXPECT_EQ(MP_eptemp_table[0], 1.f);
    EXPECT_NEAR(MP_eptemp_table[65535], 0.f, 1e-6f);
    EXPECT_NEAR(MP_eptemp_table[32768], 0.75f, 1e-4f);

    MP_eptemp_table[100] = 42.f; // poison: survives every call that does not rebuild
    MP_Pre_calcPixelEPtable(2.f, 1.f);
    EXPECT_EQ(MP_eptemp_table[100], 42.f);
    // A multiplier below 0.001 never builds, but becomes the cached pair.
    MP_Pre_calcPixelEPtable(2.f, 0.0005f);
    EXPECT_EQ(MP_eptemp_table[100], 42.f);
    MP_Pre_calcPixelEPtable(2.f, 1.f);
    EXPECT_NE(MP_eptemp_table[100], 42.f);
}

TEST_F(CurveTables, EdgeProtectionWithTheStartPairBuildsOnce)
{
    // The start pair (-1, -1) has a multiplier below 0.001: no table, nothing to build.
    MP_eptemp_table[7] = 42.f;
    MP_Pre_calcPixelEPtable(-1.f, -1.f);
    EXPECT_EQ(MP_eptemp_table[7], 42.f);
    // A legal pair that equals nothing built yet is built.
    MP_Pre_calcPixelEPtable(-1.f, 0.5f);
    EXPECT_NE(MP_eptemp_table[7], 42.f);
}

TEST_F(CurveTables, TablesDoNotDependOnTheThreadCount)
{
    MP_UI_SetIdealThreadCount(1);
    MP_Pre_calcPixelMWtable(0.35f);
    std::vector<int16_t> one(MP_mwtemp_table, MP_mwtemp_table + 65536);
    MP_UI_SetIdealThreadCount(11);
    MP_Pre_calcPixelMWtable(0.35f);
    EXPECT_EQ(std::vector<int16_t>(MP_mwtemp_table, MP_mwtemp_table + 65536), one);
}

} // namespace
