// Bleach bypass: the contrast knots, the Reduced task's clamped table index, black
// kept, full desaturation where the mask is 1, and the full worker against the
// Reduced one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_bleachbypass.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

MP_Params bleachRecord(float strength, float decolour, float lr, float lg, float lb, float opacity = 100.f)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = lr;
    p.lumg = lg;
    p.lumb = lb;
    MP_value(p, BleachBypassRows::Strength) = strength;
    MP_value(p, BleachBypassRows::Decolour) = decolour;
    testsupport::setFlatCurve(p, BleachBypassRows::Mask, 1.f);
    MP_row(p, BleachBypassRows::Layer)[0] = 0.f;
    MP_row(p, BleachBypassRows::Layer)[1] = opacity;
    return p;
}

int run(int w, int h, const Image& src, Image& dst, MP_Params p)
{
    return MP_calcPixelBleachBypass(w, h, reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                                    reinterpret_cast<float*>(dst.data()), 6, 6, &p);
}

Image colours()
{
    return {0, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 40000, 30000, 10000, 65535, 65535, 65535, 1200, 800, 300,
            30000, 30000, 30000};
}

class BleachBypass : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngine(4); }
    enginetest::KeepRunSettings keep;
};

TEST_F(BleachBypass, ContrastKnotsFollowTheStrength)
{
    struct Case {
        float s;
        float a, b;
    } const cases[] = {{0.f, 0.2f, 0.4f}, {1.f, 0.04f, 0.16f}, {0.25f, 0.1337481f, 0.3181083f}};
    for (const Case& c : cases) {
        float k[6];
        MP_bleachBypassKnots(c.s, k);
        EXPECT_EQ(k[0], 0.f) << c.s;
        EXPECT_NEAR(k[1], c.a, 1e-5f) << c.s;
        EXPECT_NEAR(k[2], c.b, 1e-5f) << c.s;
        EXPECT_EQ(k[3], 1.f - k[2]) << c.s;
        EXPECT_EQ(k[4], 1.f - k[1]) << c.s;
        EXPECT_EQ(k[5], 1.f) << c.s;
    }
}

// Weights that sum above 1 put white past the table's end unless the index is clamped.
TEST_F(BleachBypass, ReducedIndexStaysInsideTheTable)
{
    struct Case {
        float lr, lg, lb;
        uint16_t r, g, b;
        int32_t index;
    } const cases[] = {
        {0.299f, 0.587f, 0.114f, 0, 0, 0, 0},
        {0.299f, 0.587f, 0.114f, 65535, 0, 0, 19594},
        {0.5f, 0.5f, 0.5f, 65535, 65535, 65535, 65535},
        {0.6f, 0.6f, 0.2f, 65535, 65535, 0, 65535},
        {0.5f, 0.5f, 0.5f, 20000, 20000, 20000, 30000},
    };
    for (const Case& c : cases) {
        MP_Params p = bleachRecord(0.25f, 0.5f, c.lr, c.lg, c.lb);
        const uint16_t px[3] = {c.r, c.g, c.b};
        EXPECT_EQ(MP_bleachBypassReducedIndex(p, px), c.index) << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(BleachBypass, KeepsBlackAndDesaturatesFullyAtOne)
{
    const Image src = colours();
    const int w = int(src.size() / 3);
    for (float opacity : {100.f, 99.f}) { // Reduced task, then the full worker
        Image dst(src.size(), 7);
        ASSERT_EQ(run(w, 1, src, dst, bleachRecord(0.6f, 1.f, 0.299f, 0.587f, 0.114f, opacity)), 0);
        EXPECT_EQ(dst[0], 0);
        EXPECT_EQ(dst[1], 0);
        EXPECT_EQ(dst[2], 0);
        for (int x = 1; x < w; ++x) {
            if (opacity == 100.f) {
                EXPECT_EQ(dst[size_t(x) * 3], dst[size_t(x) * 3 + 1]) << x;
                EXPECT_EQ(dst[size_t(x) * 3], dst[size_t(x) * 3 + 2]) << x;
            }
        }
    }
}

TEST_F(BleachBypass, HeavyWeightsOnWhiteGiveTheLastTableEntry)
{
    // With the weights at 0.5 each, white reads the gain table's last entry; the mask
    // is 1 and "Entfärbung" 0 adds no grey, so white becomes white times that gain.
    const Image src = {65535, 65535, 65535};
    Image dst(3, 1);
    ASSERT_EQ(run(1, 1, src, dst, bleachRecord(0.5f, 0.f, 0.5f, 0.5f, 0.5f)), 0);
    const uint16_t expected = uint16_t(int32_t(std::min(65535.f, 65535.f * MP_temp_table[65535])));
    EXPECT_GT(expected, 60000);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(dst[size_t(c)], expected) << c;
}

TEST_F(BleachBypass, FullWorkerAgreesWithTheReducedTask)
{
    const Image src = enginetest::noisyImage(40, 9, 17u, 0.4f, [](int x, int y, int c) {
        return float(x * 1500 + y * 700 + c * 9000);
    });
    Image reduced(src.size()), full(src.size());
    ASSERT_EQ(run(40, 9, src, reduced, bleachRecord(0.5f, 0.3f, 0.299f, 0.587f, 0.114f)), 0);
    MP_Params p = bleachRecord(0.5f, 0.3f, 0.299f, 0.587f, 0.114f);
    p.p[BleachBypassRows::Layer][0] = 0.f;
    p.p[BleachBypassRows::Layer][1] = 100.f;
    // A geometry set covering the whole image forces the full worker with the same result.
    testsupport::setGeometrySet(p, BleachBypassRows::Geometry, 0, 1, 0.5f, 0.5f, 2.f, 2.f);
    ASSERT_EQ(run(40, 9, src, full, p), 0);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(full[i]), int(reduced[i]), 2) << i;
}

} // namespace
