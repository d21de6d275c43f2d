// Loading colour conversions: the working-space tables (check values, whites,
// inverses), the fixed-point conversion with identity and sRGB matrices run by
// name through the dispatcher, and the combined pre-pass (white factor,
// smoothing of flat areas, panorama neighbourhood, dark-area damping).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_colorspaces.h"
#include "engine/MP_dispatch.h"
#include "engine_fixture.h"

namespace {

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Holds one parameter block that starts out neutral: no smoothing, no damping, white values of 1
// and identity matrices. A test changes just the slots it examines, so a difference in the output
// can be traced to them.
class ColorSpaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_UI_SetPanoramaMode(0);
        // The clearing has to come first, since the lines below fill in single fields and the rest
        // must stay zero.
        std::memset(&p_, 0, sizeof p_);
        p_.lumr = 0.3333f;
        p_.lumg = 0.3334f;
        p_.lumb = 0.3333f;
        setMatrices(kIdentity, kIdentity);
        p_.p[0][0] = -1.f; // no smoothing
        p_.p[1][0] = 0.f;  // no damping
        p_.p[2][0] = p_.p[2][1] = p_.p[2][2] = 1.f;
    }
    // Slot 3 takes the first matrix and slot 4 the second, nine floats each, row by row. The tests
    // that use the tables pass RGB to XYZ first and XYZ to RGB second.
    void setMatrices(const float* m1, const float* m2)
    {
        std::memcpy(p_.p[3], m1, 9 * sizeof(float));
        std::memcpy(p_.p[4], m2, 9 * sizeof(float));
    }
    // The dispatcher takes float pointers for any kernel, so the 16-bit buffers are cast and not
    // converted. Both must hold w x h x 3 samples; nothing here checks that.
    int run(const char* kernel, std::vector<uint16_t>& src, std::vector<uint16_t>& dst, int w, int h)
    {
        return MP_UI_executeKernel(kernel, w, h, reinterpret_cast<float*>(src.data()),
                                   reinterpret_cast<float*>(dst.data()), 6, 6, &p_, -1, 0.f, 0.f);
    }
    int runInPlace(const char* kernel, std::vector<uint16_t>& px, int w, int h) { return run(kernel, px, px, w, h); }
    MP_Params p_;
    // These members are constructed before SetUp runs, so they are set up while the previous
    // thread count and panorama mode still stand.
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    enginetest::KeepSetting<int> panorama_{MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode};
};

// A linear congruential generator, so a seed gives the same samples on every run. The upper 16
// bits are used because the low bits of such a generator repeat after short periods.
std::vector<uint16_t> noise(size_t pixels, uint32_t seed)
{
    std::vector<uint16_t> v(pixels * 3);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = uint16_t(seed >> 16);
    }
    return v;
}

// ---- Tables -------------------------------------------------------------------------------------

TEST_F(ColorSpaces, TablesStartWithThePublishedValues)
{
    EXPECT_EQ(ColorSpacesRGBXYZ[0][0], 0.4360747f);
    EXPECT_EQ(ColorSpacesRGBXYZ[0][1], 0.3850649f);
    EXPECT_EQ(ColorSpacesRGBXYZ[0][2], 0.1430804f);
    EXPECT_EQ(ColorSpacesRGBXYZ[16][0], 0.4124564f);
    EXPECT_EQ(ColorSpacesRGBXYZ[16][1], 0.3575761f);
    EXPECT_EQ(ColorSpacesRGBXYZ[16][2], 0.1804375f);
}

TEST_F(ColorSpaces, EveryRowMapsWhiteToItsReferenceWhite)
{
    struct White {
        double x, y, z;
    };
    const White d50{0.96422, 1.0, 0.82521}, d65{0.95047, 1.0, 1.08883}, c{0.98074, 1.0, 1.18232}, e{1, 1, 1};
    // Rows 0-15 adapted to D50; 16-21 at D65; 22 (NTSC) at C; 23 (CIE RGB) at E.
    for (int row = 0; row < MP_COLORSPACE_COUNT; ++row) {
        // Which white applies depends only on the row number, so inserting or reordering table
        // rows means changing these limits too.
        const White w = row < 16 ? d50 : (row < 22 ? d65 : (row == 22 ? c : e));
        const float* m = ColorSpacesRGBXYZ[row];
        // RGB white is (1, 1, 1), so its XYZ is the sum of each matrix row. For row 0 that is
        // 0.4360747 + 0.3850649 + 0.1430804 = 0.96422, the X of D50.
        EXPECT_NEAR(double(m[0]) + m[1] + m[2], w.x, 2e-6) << row;
        EXPECT_NEAR(double(m[3]) + m[4] + m[5], w.y, 2e-6) << row;
        EXPECT_NEAR(double(m[6]) + m[7] + m[8], w.z, 2e-6) << row;
    }
}

TEST_F(ColorSpaces, XYZToRGBRowsAreTheInverses)
{
    for (int row = 0; row < MP_COLORSPACE_COUNT; ++row) {
        const float* a = ColorSpacesRGBXYZ[row];
        const float* b = ColorSpacesXYZRGB[row];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                // One element of the matrix product, summed in double so that rounding in the test
                // stays far below the 2e-6 allowed.
                for (int k = 0; k < 3; ++k)
                    s += double(a[i * 3 + k]) * double(b[k * 3 + j]);
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 2e-6) << row << " (" << i << "," << j << ")";
            }
    }
}

// ---- Fixed-point conversion ------------------------------------------------------------------------

TEST_F(ColorSpaces, IdentityMatricesReturnEverySample)
{
    auto px = noise(37 * 29, 3);
    const auto before = px;
    ASSERT_EQ(runInPlace("MP_calcPixelColorSpaceConversion", px, 37, 29), 0);
    EXPECT_EQ(px, before);
}

TEST_F(ColorSpaces, SRGBPairIsNearIdentityWithTruncatedCoefficients)
{
    // The expected values are exact and pin the fixed-point arithmetic, including its losses:
    // white drops by up to 145 levels, and pure blue leaks 12 into green. A change in precision or
    // rounding shows up here.
    setMatrices(ColorSpacesRGBXYZ[0], ColorSpacesXYZRGB[0]);
    struct Case {
        uint16_t in[3], out[3];
    };
    const Case cases[] = {
        {{65535, 65535, 65535}, {65456, 65489, 65390}},
        {{0, 65535, 0}, {0, 65535, 0}},
        {{0, 0, 65535}, {0, 12, 65456}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    // The output starts at 1, a value that no case expects, so a sample the kernel fails to write
    // is noticed.
    std::vector<uint16_t> src, dst(std::size(cases) * 3, 1);
    for (const Case& k : cases)
        src.insert(src.end(), k.in, k.in + 3);
    ASSERT_EQ(run("MP_calcPixelColorSpaceConversion", src, dst, int(std::size(cases)), 1), 0);
    for (size_t i = 0; i < std::size(cases); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst[i * 3 + c], cases[i].out[c]) << i << "/" << c;
}

TEST_F(ColorSpaces, ConversionClampsToTheSampleRange)
{
    const float wide[9] = {3, -1, 0, 0, 1, 0, -2, 0, 1};
    setMatrices(wide, kIdentity);
    std::vector<uint16_t> px = {40000, 10000, 30000, 10000, 60000, 40000};
    ASSERT_EQ(runInPlace("MP_calcPixelColorSpaceConversion", px, 2, 1), 0);
    EXPECT_EQ(px[0], 65535); // 3 x 40000 - 10000
    EXPECT_EQ(px[2], 0);     // -2 x 40000 + 30000
    EXPECT_EQ(px[3], 0);     // 3 x 10000 - 60000
    // The green row of the matrix is that of the identity, so 60000 must pass untouched while red
    // in the same pixel is clamped.
    EXPECT_EQ(px[4], 60000);
}

// ---- Combined pre-pass ---------------------------------------------------------------------------------

TEST_F(ColorSpaces, NeutralPrePassOnlyAppliesTheWhiteFactor)
{
    // O - 1 = 0.99999 with the constant 0.33333: 65535 becomes 65534.
    std::vector<uint16_t> px = {65535, 0, 65535, 0, 0, 0};
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", px, 2, 1), 0);
    EXPECT_EQ(px[0], 65534);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 65534);
    EXPECT_EQ(px[5], 0);
}

TEST_F(ColorSpaces, WhiteValuesScaleTheChannels)
{
    // A larger white value lowers its channel: with O = 1.99999 the factors are 1.49999, 0.99999
    // and 0.49999, so 20000 becomes about 30000, 20000 and 10000.
    p_.p[2][0] = 0.5f;
    p_.p[2][1] = 1.0f;
    p_.p[2][2] = 1.5f;
    std::vector<uint16_t> px = {20000, 20000, 20000};
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", px, 1, 1), 0);
    // O = 3 x 0.33333 + 1: factors O - 0.5, O - 1, O - 1.5.
    const float O = 3.f * 0.33333f + 1.f;
    EXPECT_NEAR(px[0], 20000.f * (O - 0.5f), 1.f);
    EXPECT_NEAR(px[1], 20000.f * (O - 1.f), 1.f);
    EXPECT_NEAR(px[2], 20000.f * (O - 1.5f), 1.f);
}

TEST_F(ColorSpaces, UniformAreasAreNotSmoothed)
{
    std::vector<uint16_t> flat(size_t(9) * 6 * 3, 12345);
    std::vector<uint16_t> plain = flat;
    // The reference runs first, while smoothing is still off. Comparing with the input would fail,
    // because the white factor alone takes 12345 to about 12344.9.
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", plain, 9, 6), 0);
    p_.p[0][0] = 0.4f;
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", flat, 9, 6), 0);
    EXPECT_EQ(flat, plain);
}

TEST_F(ColorSpaces, SmoothingPullsFlatNoiseTowardsTheLocalMean)
{
    auto px = noise(16 * 12, 5);
    for (auto& v : px)
        v = uint16_t(30000 + (v % 200)); // small noise: a flat area
    auto smoothed = px;
    p_.p[0][0] = 0.5f;
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", smoothed, 16, 12), 0);
    // Sums the squared deviations of the red samples. There is no division by the count, which is
    // harmless because both images have the same size.
    auto spread = [](const std::vector<uint16_t>& v) {
        double mean = 0, var = 0;
        for (size_t i = 0; i < v.size(); i += 3)
            mean += v[i];
        mean /= double(v.size() / 3);
        for (size_t i = 0; i < v.size(); i += 3)
            var += (v[i] - mean) * (v[i] - mean);
        return var;
    };
    // The white factor shrinks this sum by only about 0.002 percent, so a drop of a fifth has to
    // come from the smoothing.
    EXPECT_LT(spread(smoothed), 0.8 * spread(px));
}

TEST_F(ColorSpaces, NeighbourhoodWrapsOnlyInPanoramaMode)
{
    const int w = 6, h = 4;
    auto a = noise(size_t(w) * h, 9);
    // Samples stay between 20000 and 22999, so the 60000 written into the last column or row
    // stands far outside them.
    for (auto& v : a)
        v = uint16_t(20000 + (v % 3000));
    auto b = a;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            b[(size_t(y) * w + (w - 1)) * 3 + c] = 60000; // only the last column differs
    p_.p[0][0] = 0.3f;
    // The image is taken by value because the kernel overwrites it, and a and b are needed again
    // for the panorama run.
    auto firstColumn = [&](std::vector<uint16_t> px) {
        EXPECT_EQ(runInPlace("MP_calcPixelCombinedPrePass", px, w, h), 0);
        std::vector<uint16_t> col;
        for (int y = 0; y < h; ++y)
            col.insert(col.end(), &px[size_t(y) * w * 3], &px[size_t(y) * w * 3 + 3]);
        return col;
    };
    EXPECT_EQ(firstColumn(a), firstColumn(b));
    MP_UI_SetPanoramaMode(1);
    // With wrapping, the left neighbours of the first column are in the last column, the only
    // place where the two images differ.
    EXPECT_NE(firstColumn(a), firstColumn(b));

    // Rows never wrap: the first row ignores the last one, in panorama mode too.
    auto c = a;
    for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < 3; ++ch)
            c[(size_t(h - 1) * w + x) * 3 + ch] = 60000;
    auto firstRow = [&](std::vector<uint16_t> px) {
        EXPECT_EQ(runInPlace("MP_calcPixelCombinedPrePass", px, w, h), 0);
        return std::vector<uint16_t>(px.begin(), px.begin() + w * 3);
    };
    // Panorama mode is still on from above; SetUp turns it off again for the next test.
    EXPECT_EQ(firstRow(a), firstRow(c));
}

TEST_F(ColorSpaces, DarkAreasArePulledTowardsTheirGreyNotToBlack)
{
    p_.p[1][0] = 1.f;
    // A grey pixel of luminance 0.1 keeps its level; a coloured one moves towards that grey.
    std::vector<uint16_t> px = {6554, 6554, 6554, 13107, 6554, 0};
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", px, 2, 1), 0);
    EXPECT_NEAR(px[0], 6554, 2);
    EXPECT_NEAR(px[2], 6554, 2);
    // The second pixel has luminance N = 0.1, so P = (0.4 x 2)^2 = 0.64 and each channel keeps 36
    // percent of itself. Red falls from 13107 to about 8913, green stays near 6554 and blue rises
    // from 0 to about 4194. At N = 0.5 the formula gives P = 0.
    const double N = (0.3333 * 13107 + 0.3334 * 6554) / 65535.0;
    const double P = std::pow((0.5 - N) * 2.0, 2.0);
    const double scale = 0.99999;
    EXPECT_NEAR(px[3], (13107 * (1 - P) + P * N * 65535) * scale, 3);
    EXPECT_NEAR(px[4], (6554 * (1 - P) + P * N * 65535) * scale, 3);
    EXPECT_NEAR(px[5], (P * N * 65535) * scale, 3);
    // Bright pixels (luminance 0.5 and above) are not damped.
    std::vector<uint16_t> bright = {40000, 30000, 50000};
    // The luminance here is about 0.61, so only the white factor acts.
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", bright, 1, 1), 0);
    EXPECT_NEAR(bright[0], 40000 * scale, 1);
}

TEST_F(ColorSpaces, PrePassInPlaceEqualsPrePassIntoAnotherBuffer)
{
    auto src = noise(23 * 17, 21);
    // Smoothing, damping, an uneven white value and two matrices that do not cancel are active
    // together. Smoothing matters most, since it reads neighbours that an in-place run could
    // already have overwritten.
    p_.p[0][0] = 0.6f;
    p_.p[1][0] = 1.f;
    p_.p[2][0] = 0.9f;
    setMatrices(ColorSpacesRGBXYZ[1], ColorSpacesXYZRGB[0]);
    std::vector<uint16_t> dst(src.size(), 0);
    // The separate buffer must be filled first, because the in-place run destroys the source.
    // Afterwards src holds a result and not the input.
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", src, dst, 23, 17), 0);
    ASSERT_EQ(runInPlace("MP_calcPixelCombinedPrePass", src, 23, 17), 0);
    EXPECT_EQ(src, dst);
}

} // namespace
