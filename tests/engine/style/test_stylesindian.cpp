// Indian Summer: the colour map pixel by pixel (what it keeps, how far it turns
// yellow and green), and its chain through the recording block table: bloom and
// grain only above 0.001, each in its third of the progress range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_stylesindian.h"
#include "engine/style/style_recorder.h"

namespace {

using namespace styletest;
namespace Rows = StyleIndianSummerRows;

// Samples are 16-bit with 65535 as full scale, so the fractions in the tests below come from
// dividing by 65535.
struct Pixel {
    uint16_t r, g, b;
};
Pixel mapped(Pixel in, float intensity, float os = 0.f, float ov = 0.f)
{
    // The map takes float pointers but gets 16-bit samples here, hence the casts. The destination
    // starts as 1, 2, 3, which equals none of the kept pixels, so a map that skips the write
    // cannot pass for one that copies, not even for black.
    uint16_t src[3] = {in.r, in.g, in.b}, dst[3] = {1, 2, 3};
    MP_TaskMap_calcPixelStyleIndianSummer(1, 1, reinterpret_cast<const float*>(src), reinterpret_cast<float*>(dst),
                                          intensity, os, ov);
    return {dst[0], dst[1], dst[2]};
}
// Hue in degrees from 0 up to 360. The pixel must have some colour: for a grey one v equals m, the
// division is 0/0 and the result is not a number.
float hueOf(Pixel p)
{
    const float r = p.r, g = p.g, b = p.b;
    const float v = std::max({r, g, b}), m = std::min({r, g, b});
    // Red wins a tie for the maximum, so yellow {v, v, 0} gives (v - 0) / v = 1, that is 60
    // degrees. A red pixel with more blue than green comes out negative and is wrapped by 360.
    float h = v == r ? (g - b) / (v - m) : v == g ? (b - r) / (v - m) + 2.f : (r - g) / (v - m) + 4.f;
    return h < 0.f ? 60.f * h + 360.f : 60.f * h;
}

TEST(IndianSummerMap, KeepsGreyBlueBlackAndNearGreyExactly)
{
    const Pixel kept[] = {
        {30000, 30000, 30000}, // grey
        {0, 0, 50000},         // pure blue
        {100, 20000, 20000},   // blue equal to the maximum
        {40, 10, 0},           // below 0.001
        {30000, 32500, 30500}, // every difference below 0.05
        {0, 0, 0},
    };
    for (const Pixel& p : kept) {
        // Both offsets are 0.2 so that a kept pixel is shown to escape them too; with offsets of 0
        // a map that shifted greys or blues in value would go unnoticed.
        const Pixel out = mapped(p, 1.f, 0.2f, 0.2f);
        EXPECT_EQ(out.r, p.r);
        EXPECT_EQ(out.g, p.g);
        EXPECT_EQ(out.b, p.b);
    }
}

// Yellow at 60 degrees, V = 0.19, I = 1: shift 60 x (1 - 15/25) = 24, turned by
// 24 x sqrt(0.81) to 38.4 degrees; S and V stay.
TEST(IndianSummerMap, TurnsYellowToThirtyEightPointFour)
{
    // The cast cuts 12451.65 to 12451, so V is a hair under 0.19; the hue tolerance of 0.02
    // degrees absorbs this and the rounding of the output samples.
    const uint16_t v = uint16_t(0.19f * 65535.f);
    const Pixel out = mapped({v, v, 0}, 1.f);
    EXPECT_NEAR(hueOf(out), 38.4f, 0.02f);
    EXPECT_NEAR(int(out.r), int(v), 1);
    EXPECT_EQ(out.b, 0);
}

TEST(IndianSummerMap, TurnsGreenByItsDarknessAndLeavesTheRestInPlace)
{
    // The turn shrinks with sqrt(1 - V). Green at 13107 has V = 0.2 and lands at 120 - 120 x 0.894
    // = 12.7 degrees; at V = 1 the root is 0. The half-intensity yellow moves by 0.5 x 24 x 0.736
    // = 8.8 degrees to about 51.2. The pale pixel has S = 5500 / 60000 = 0.092, yet its difference
    // of 0.084 is above the near-grey limit of 0.05, so it tests the saturation limit by itself.
    struct Case {
        Pixel in;
        float hue; // expected hue afterwards; < 0: every sample within one of the input
    } const cases[] = {
        {{0, 13107, 0}, 120.f - 120.f * std::sqrt(1.f - 0.2f)}, // dark green turns almost to red
        {{0, 65535, 0}, -1.f},                                   // V = 1 does not turn
        {{10000, 40000, 20000}, -1.f},                           // H 140: outside the band
        {{0, 40000, 20000}, -1.f},                               // H 150
        {{60000, 60000, 54500}, -1.f},                           // S at most 0.1
        {{40000, 20000, 10000}, -1.f},                           // H 20: below the band
        {{30000, 30000, 0}, 60.f - 0.5f * 60.f * 0.4f * std::sqrt(1.f - 30000.f / 65535.f)}, // half intensity
    };
    for (const Case& c : cases) {
        // Red at 30000 marks the half-intensity case and occurs in no other entry; a new case with
        // that red value would also run at 0.5.
        const float intensity = c.in.r == 30000 ? 0.5f : 1.f;
        const Pixel out = mapped(c.in, intensity);
        // Unturned pixels may still be off by one sample step, unlike the exactly kept ones in the
        // first test.
        if (c.hue < 0.f) {
            EXPECT_NEAR(int(out.r), int(c.in.r), 1) << c.in.r << " " << c.in.g << " " << c.in.b;
            EXPECT_NEAR(int(out.g), int(c.in.g), 1) << c.in.r << " " << c.in.g << " " << c.in.b;
            EXPECT_NEAR(int(out.b), int(c.in.b), 1) << c.in.r << " " << c.in.g << " " << c.in.b;
        } else {
            EXPECT_NEAR(hueOf(out), c.hue, 0.05f) << c.in.r << " " << c.in.g << " " << c.in.b;
        }
    }
}

TEST(IndianSummerMap, OffsetsMoveValueAndSaturationOfTurnedPixels)
{
    // Full yellow has S = 1 and blue 0, and after the turn blue / red equals 1 - S. An offset of
    // -0.2 therefore gives 0.2, and -2 stops at S = 0.001 and gives 0.999. The value offset adds
    // directly: 0.19 + 0.2 = 0.39.
    const uint16_t v = uint16_t(0.19f * 65535.f);
    const Pixel brighter = mapped({v, v, 0}, 1.f, 0.f, 0.2f);
    EXPECT_NEAR(float(brighter.r) / 65535.f, 0.39f, 1e-4f);
    const Pixel paler = mapped({v, v, 0}, 1.f, -0.2f, 0.f);
    EXPECT_NEAR(float(paler.b) / float(paler.r), 0.2f, 1e-3f); // S from 1 to 0.8
    const Pixel grey = mapped({v, v, 0}, 1.f, -2.f, 0.f);       // S limited to 0.001
    EXPECT_NEAR(float(grey.b) / float(grey.r), 0.999f, 2e-4f);
}

// A record with fixed intensity, brightness and saturation; only the two sliders that switch
// blocks on are left to the caller. The layer row holds 0 and 100, the combo under which the
// chain's result reaches the destination unblended.
MP_Params indianRecord(float glow, float grain)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.kernel_exponent = 2.f;
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    MP_value(p, Rows::Intensity) = 0.6f;
    MP_value(p, Rows::Brightness) = 0.55f;
    MP_value(p, Rows::Saturation) = 0.65f;
    MP_value(p, Rows::Grain) = grain;
    MP_value(p, Rows::Glow) = glow;
    MP_row(p, Rows::Layer)[0] = 0.f;
    MP_row(p, Rows::Layer)[1] = 100.f;
    // Radius 7 differs from the bloom's 25, so a bloom that ran on the style's own footprint would
    // show in lxMax.
    MP_setKernelSuperquadricTable(7, &p);
    return p;
}

// A repeatable picture with blue below 9000 and red and green from 20000 up, so its pixels are
// saturated yellows, oranges and greens that the map can turn. The largest sample is 59999, which
// fits 16 bits.
Image foliage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = uint16_t(20000 + i * 311 % 30000);
        img[i + 1] = uint16_t(30000 + i * 97 % 30000);
        img[i + 2] = uint16_t(i * 53 % 9000);
    }
    return img;
}

class IndianSummer : public StyleFixture {};

// At the defaults the chain is the colour map alone, in the first third.
TEST_F(IndianSummer, DefaultsRunTheMapAlone)
{
    const Image src = foliage(6, 4);
    Image dst(src.size()), map(src.size());
    ASSERT_EQ(runHost(MP_calcPixelStyleIndianSummer, src, dst, indianRecord(0.f, 0.f), 6, 4), 0);
    EXPECT_TRUE(rec.calls.empty());
    // The range is used up although two of the three steps were skipped: a skipped step still
    // hands on its third.
    EXPECT_NEAR(_progressstart, 1.f, 1e-6f);
    // A slider at 0.5 means no offset. Here 0.55 gives ov = 0.2 x 0.1 = 0.02 and 0.65 gives os =
    // 0.2 x 0.3 = 0.06. The images are compared exactly, so these must match the chain's own
    // values closely enough to round alike.
    const float h = 0.55f - 0.5f, sat = 0.65f - 0.5f;
    const float ov = 0.2f * (h + h), os = 0.2f * (sat + sat);
    MP_TaskMap_calcPixelStyleIndianSummer(6, 4, reinterpret_cast<const float*>(src.data()),
                                          reinterpret_cast<float*>(map.data()), 0.6f, os, ov);
    EXPECT_EQ(dst, map);
    // Without this a map that did nothing would pass, as both images would equal the source.
    EXPECT_NE(dst, src);
}

TEST_F(IndianSummer, BloomAndGrainRunOnlyAboveTheirThreshold)
{
    // The limit is exclusive: 0.001 runs nothing and 0.0011 runs the block.
    struct Case {
        float glow, grain;
        std::vector<B> blocks;
    } const cases[] = {
        {0.001f, 0.f, {}},
        {0.001f, 0.0011f, {B::AddGrain}},
        {0.6f, 0.f, {B::ImageBloom}},
        {0.6f, 0.4f, {B::ImageBloom, B::AddGrain}},
    };
    const Image src = foliage(5, 3);
    for (const Case& c : cases) {
        rec.calls.clear();
        // The previous run left the start at 1, so the range must be reset or the thirds below
        // would be measured from the wrong origin.
        _progressstart = 0.f;
        _progressdelta = 1.f;
        Image dst(src.size());
        ASSERT_EQ(runHost(MP_calcPixelStyleIndianSummer, src, dst, indianRecord(c.glow, c.grain), 5, 3), 0);
        ASSERT_EQ(rec.calls.size(), c.blocks.size()) << c.glow << " " << c.grain;
        EXPECT_NEAR(_progressstart, 1.f, 1e-6f);
        for (size_t k = 0; k < rec.calls.size(); ++k) {
            const Call& call = rec.calls[k];
            EXPECT_EQ(call.block, c.blocks[k]);
            EXPECT_EQ(call.source, call.dest); // in place on the temporary image
            const int g = MP_styleBlockGeometryRow(call.block);
            for (int e = 0; e < 256; ++e)
                ASSERT_EQ(row(call, g, e), 0.f);
            const bool bloom = call.block == B::ImageBloom;
            // Grain starts at 2/3 even in the case where bloom is skipped.
            EXPECT_NEAR(call.start, bloom ? 1.f / 3.f : 2.f / 3.f, 1e-6f);
            EXPECT_FLOAT_EQ(call.delta, 1.f / 3.f);
            const float ys[2][6] = {{0.f, 0.6f, 1.f, 1.f, 0.6f, 0.f}, {0.3f, 0.8f, 1.f, 1.f, 0.8f, 0.3f}};
            const int mask = bloom ? int(ImageBloomRows::Mask) : int(AddGrainRows::Mask);
            // Mask rows store x, y pairs, so the ordinates sit in the odd columns.
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(row(call, mask, 2 * j + 1), ys[bloom ? 0 : 1][j]);
            if (bloom) {
                EXPECT_EQ(row(call, ImageBloomRows::Radius, 0), 0.05f);
                EXPECT_EQ(row(call, ImageBloomRows::Strength, 0), 0.75f * c.glow);
                EXPECT_EQ(row(call, ImageBloomRows::Temperature, 0), 0.348148f);
                EXPECT_EQ(row(call, ImageBloomRows::Layer, 1), 100.f);
                // The reference table comes from a record with the same exponent; only the radius
                // differs from the style's own.
                MP_Params r = indianRecord(0.f, 0.f);
                MP_setKernelSuperquadricTable(25, &r);
                EXPECT_EQ(call.lxMax, r.lx_max);
            } else {
                EXPECT_EQ(row(call, AddGrainRows::Grain, 0), c.grain);
                EXPECT_EQ(row(call, AddGrainRows::Smoothing, 0), 0.1f);
                EXPECT_EQ(row(call, AddGrainRows::Layer, 1), 100.f);
            }
        }
    }
}

TEST_F(IndianSummer, FailingBlockLeavesTheDestinationUntouched)
{
    // Both sliders are above the threshold, so the chain has the two blocks that the third
    // argument counts.
    expectFailuresKeepTheDestination(MP_calcPixelStyleIndianSummer, indianRecord(0.5f, 0.5f), 2, "IndianSummer");
}

TEST_F(IndianSummer, RealBlocksChangeThePictureAndKeepTheRecord)
{
    expectRealBlocksChangeThePicture(MP_calcPixelStyleIndianSummer, indianRecord(0.5f, 0.3f), "IndianSummer");
}

} // namespace
