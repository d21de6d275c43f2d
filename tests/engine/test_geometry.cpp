// Selective-area geometry masks: preparation of a geometry row and the mask value
// of single pixels for additive, subtractive, overlapping and wrapped sets.
#include "engine/MP_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"

namespace {

constexpr int kRow = 6;

struct Set {
    float type, halfx, halfy, hardness, shape, strength, cx, cy;
};

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(3);
        std::memset(&m_p, 0, sizeof m_p);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(m_threads); }

    void put(int k, const Set& s)
    {
        float* v = &m_p.p[kRow][8 * k];
        const float vals[8] = {s.type, s.halfx, s.halfy, s.hardness, s.shape, s.strength, s.cx, s.cy};
        std::memcpy(v, vals, sizeof vals);
    }
    float mask(int x, int y) const { return MP_calcGeometryMethodOpacity(x, y, m_w, m_h, kRow, &m_p); }
    int prepare(int w, int h)
    {
        m_w = w;
        m_h = h;
        return MP_calcPrepareGeometry(w, h, kRow, &m_p);
    }

    static inline MP_Params m_p;
    int m_w = 0, m_h = 0;

private:
    int m_threads = 1;
};

// Hard edge, elliptic shape, full strength, centred at (cx, cy).
Set hardSet(float type, float half, float cx, float cy, float strength = 1.f)
{
    return Set{type, half, half, 1.f, 0.5f, strength, cx, cy};
}

TEST_F(GeometryTest, NoActiveSetNeedsNoGeometry)
{
    put(3, Set{0.f, 0.5f, 0.5f, 1.f, 0.5f, 1.f, 0.5f, 0.5f}); // shape values without a type are off
    ASSERT_EQ(prepare(40, 30), 0);
    EXPECT_EQ(m_p.geometry_needed, 0);
    EXPECT_EQ(m_p.geometry_addam, 0);
    EXPECT_EQ(m_p.geometry_subam, 0);
    EXPECT_EQ(m_p.p[kRow][8 * 3 + 1], 0.5f); // an inactive set is not rewritten
}

TEST_F(GeometryTest, PreparationRewritesTheSetsAndCountsThem)
{
    put(0, Set{1.f, 0.25f, 0.5f, 0.25f, 0.75f, 0.8f, 0.5f, 0.25f});
    put(5, Set{2.f, 0.1f, 0.1f, 1.f, 0.2f, 1.f, 0.1f, 0.9f});
    put(7, hardSet(3.f, 0.2f, 0.5f, 0.5f)); // active, in neither list
    ASSERT_EQ(prepare(200, 100), 0);
    EXPECT_EQ(m_p.geometry_needed, 3);
    ASSERT_EQ(m_p.geometry_addam, 1);
    EXPECT_EQ(m_p.geometry_addidx[0], 0);
    ASSERT_EQ(m_p.geometry_subam, 1);
    EXPECT_EQ(m_p.geometry_subidx[0], 5);
    const float* s = &m_p.p[kRow][0];
    EXPECT_FLOAT_EQ(s[1], 1.f / ((0.999f * 0.25f + 0.001f) * 200.f));
    EXPECT_FLOAT_EQ(s[2], 1.f / ((0.999f * 0.5f + 0.001f) * 100.f));
    EXPECT_FLOAT_EQ(s[3], 0.75f * 1.999f + 0.001f);
    const float shape = 0.999f * 0.75f + 0.001f;
    EXPECT_FLOAT_EQ(s[4], (8.f * (shape - 0.5f)) * (8.f * (shape - 0.5f)) + 2.f);
    EXPECT_EQ(s[5], 0.8f);
    EXPECT_FLOAT_EQ(s[6], 100.f);
    EXPECT_FLOAT_EQ(s[7], 25.f);
    EXPECT_FLOAT_EQ(m_p.p[kRow][8 * 5 + 4], 2.f * (0.999f * 0.2f + 0.001f) + 1.f); // shape below 0.5
    // The falloff table remembers what it was built for.
    EXPECT_EQ(MP_geo_exponent2_par[0], s[3]);
    EXPECT_EQ(MP_geo_exponent2_par[1], s[4]);
    EXPECT_EQ(MP_geo_exponent2_par[2], s[5]);
}

TEST_F(GeometryTest, SetOfTypeThreeSelectsTheFullWorkerButMasksNothing)
{
    put(0, hardSet(3.f, 0.2f, 0.5f, 0.5f));
    ASSERT_EQ(prepare(32, 32), 0);
    EXPECT_EQ(m_p.geometry_needed, 1);
    for (int y = 0; y < 32; y += 5)
        for (int x = 0; x < 32; x += 5)
            EXPECT_EQ(mask(x, y), 1.f);
}

TEST_F(GeometryTest, OnlySubtractiveSetsLeaveTheRestOfTheImageAtOne)
{
    put(2, hardSet(2.f, 0.25f, 0.5f, 0.5f));
    ASSERT_EQ(prepare(64, 64), 0);
    EXPECT_EQ(mask(32, 32), 0.f); // centre of a hard set of strength 1
    EXPECT_EQ(mask(0, 0), 1.f);
    EXPECT_EQ(mask(63, 10), 1.f);
}

TEST_F(GeometryTest, AdditiveSetsLimitTheEffectAndTheLargerValueWins)
{
    put(0, Set{1.f, 0.3f, 0.3f, 0.f, 0.5f, 1.f, 0.3f, 0.5f}); // soft
    put(1, hardSet(1.f, 0.1f, 0.35f, 0.5f, 0.6f));
    ASSERT_EQ(prepare(100, 100), 0);
    EXPECT_EQ(mask(99, 99), 0.f); // outside every additive set
    EXPECT_GT(mask(30, 50), 0.99f);
    // Inside the weak hard set but near the soft set's edge: the larger of the two.
    const float edge = mask(38, 50);
    EXPECT_GE(edge, 0.6f - 1e-6f);
    EXPECT_LE(edge, 1.f);
    // A subtractive set lowers the value by its own falloff value.
    put(2, hardSet(2.f, 0.05f, 0.3f, 0.5f, 0.25f));
    std::memset(&m_p.p[kRow][0], 0, sizeof(float) * 16);
    put(0, Set{1.f, 0.3f, 0.3f, 1.f, 0.5f, 1.f, 0.3f, 0.5f});
    ASSERT_EQ(prepare(100, 100), 0);
    EXPECT_NEAR(mask(30, 50), 0.75f, 1e-3f);
}

TEST_F(GeometryTest, PixelExactlyAtTheHalfExtentIsOutside)
{
    // Half extent = the whole width (0.999 + 0.001 = 1 in single precision), centre at x = 64.
    ASSERT_EQ(0.999f * 1.f + 0.001f, 1.f);
    put(0, Set{1.f, 1.f, 1.f, 1.f, 0.5f, 1.f, 1.f, 0.5f});
    ASSERT_EQ(prepare(64, 32), 0);
    EXPECT_EQ(MP_geo_table[0][0], 1 << 28); // distance 1: the term is 2^28, one above the inside limit
    EXPECT_EQ(mask(0, 16), 0.f);
    EXPECT_GT(mask(1, 16), 0.f);
}

TEST_F(GeometryTest, TinyMasksVanishAndStrongMasksClampToOne)
{
    put(0, hardSet(1.f, 0.3f, 0.5f, 0.5f, 0.002f));
    ASSERT_EQ(prepare(50, 50), 0);
    EXPECT_EQ(mask(25, 25), 0.f); // 0.002 is below the low clipping of 0.0025
    put(0, hardSet(1.f, 0.3f, 0.5f, 0.5f, 2.f));
    ASSERT_EQ(prepare(50, 50), 0);
    EXPECT_EQ(mask(25, 25), 1.f);
}

TEST_F(GeometryTest, PanoramaSetAtTheLeftEdgeCoversBothEdges)
{
    put(0, hardSet(1.f, 0.1f, 0.0f, 0.5f));
    m_p.panoramamode = 1;
    ASSERT_EQ(prepare(100, 20), 0);
    EXPECT_GT(mask(0, 10), 0.9f);
    EXPECT_GT(mask(98, 10), 0.5f);
    EXPECT_EQ(mask(50, 10), 0.f);
    std::memset(&m_p, 0, sizeof m_p);
    put(0, hardSet(1.f, 0.1f, 0.0f, 0.5f));
    ASSERT_EQ(prepare(100, 20), 0);
    EXPECT_EQ(mask(98, 10), 0.f);
}

TEST_F(GeometryTest, RowListsGrowForTallerImagesAndAreReusedForSmallerOnes)
{
    put(0, hardSet(1.f, 0.2f, 0.5f, 0.5f));
    ASSERT_EQ(prepare(16, 5000), 0);
    EXPECT_GE(MP_geo_lineaddsize, 5000);
    const int32_t grown = MP_geo_lineaddsize;
    const uint8_t* lists = MP_geo_lineaddidx;
    std::memset(&m_p, 0, sizeof m_p);
    put(0, hardSet(1.f, 0.2f, 0.5f, 0.5f));
    ASSERT_EQ(prepare(16, 40), 0);
    EXPECT_EQ(MP_geo_lineaddsize, grown);
    EXPECT_EQ(MP_geo_lineaddidx, lists);
    EXPECT_EQ(MP_geo_lineaddam[0], 0); // the set's rows are 12..27 of 40
    EXPECT_EQ(MP_geo_lineaddam[20], 1);
    EXPECT_GT(mask(8, 20), 0.f);
    MP_geometryFreeBuffers();
    EXPECT_EQ(MP_geo_lineaddsize, 0);
    EXPECT_EQ(MP_geo_size[0], 0);
}

TEST(GeometryBlend, MixesBaseAndLayeredWithoutClamping)
{
    const float3 r = MP_calcGeometryMethodBlend(float3{0.f, 1.f, 2.f}, float3{1.f, 0.f, 4.f}, 0.25f);
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.y, 0.75f);
    EXPECT_FLOAT_EQ(r.z, 2.5f);
}

} // namespace
