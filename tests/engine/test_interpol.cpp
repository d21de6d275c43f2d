// Texture samplers: every member against a plain reference of the 14-bit
// bilinear rule, over tables of positions for the clamped and the wrapped
// addressing (inside, on the border, beyond it, far away, NaN), plus the
// nearest-sample, zoom-table, two-image and row members.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_interpol.h"
#include "engine/MP_transform.h"

namespace {

// Width and height differ, so swapped axes or a wrong row stride give other pixels.
constexpr int W = 4, H = 3;
constexpr float kScale = 1.52590219e-05f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

template <class T> std::vector<T> picture(uint32_t seed, int maxValue)
{
    std::vector<T> px(size_t(W) * H * 3);
    for (auto& v : px) {
        // The unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same
        // picture on every platform. The shift drops the low 8 bits, which have short periods in
        // such a generator.
        seed = seed * 1664525u + 1013904223u;
        v = T((seed >> 8) % uint32_t(maxValue + 1));
    }
    return px;
}

// Where a position reads: columns x0, x1 with weight fx of x1, rows likewise.
struct Taps {
    // Weights are in 16384ths: a fraction of 0.75 is 12288. A weight of 0 makes x1 or y1
    // irrelevant to the result, though it still has to be a valid index.
    int x0, x1, fx, y0, y1, fy;
};

// The rule written out plainly: vertical first (>> vshift), then horizontal.
template <class T> int reference(const std::vector<T>& px, const Taps& t, int c, int vshift)
{
    auto P = [&](int x, int y) { return int(px[(size_t(y) * W + x) * 3 + c]); };
    // The two weights sum to 16384, so the largest 16-bit total is 65535 * 16384 = 1073725440,
    // which fits an int. Shifting by 14 keeps the sample's scale; shifting 8-bit data by 6 leaves
    // it multiplied by 256.
    const int col0 = (t.fy * P(t.x0, t.y1) + (16384 - t.fy) * P(t.x0, t.y0)) >> vshift;
    const int col1 = (t.fy * P(t.x1, t.y1) + (16384 - t.fy) * P(t.x1, t.y0)) >> vshift;
    // Both passes truncate, so exchanging the vertical and horizontal pass can change the result
    // by a level, and the tests compare exactly.
    return (t.fx * col1 + (16384 - t.fx) * col0) >> 14;
}

// The reference of one position in the three channels.
struct Channels {
    int r, g, b;
};
template <class T> Channels reference(const std::vector<T>& px, const Taps& t, int vshift)
{
    return {reference(px, t, 0, vshift), reference(px, t, 1, vshift), reference(px, t, 2, vshift)};
}

// A float sampler result: every channel its reference on the 1/65535 scale.
void expectScaled(const float3& f, const Channels& e)
{
    // No tolerance is given: a sampler has to reach the same integer and scale it with the same
    // single-precision constant.
    EXPECT_EQ(f.x, float(e.r) * kScale);
    EXPECT_EQ(f.y, float(e.g) * kScale);
    EXPECT_EQ(f.z, float(e.b) * kScale);
}

// An integer sampler result: every channel its reference.
template <class I> void expectChannels(I r, I g, I b, const Channels& e)
{
    EXPECT_EQ(r, e.r);
    EXPECT_EQ(g, e.g);
    EXPECT_EQ(b, e.b);
}

struct PositionCase {
    const char* what;
    float x, y;
    Taps taps;
};

// Clamped addressing on a 4 x 3 image.
const PositionCase kClampCases[] = {
    {"integer position", 1.f, 1.f, {1, 2, 0, 1, 2, 0}},
    {"between pixels", 1.5f, 0.25f, {1, 2, 8192, 0, 1, 4096}},
    {"three quarters", 2.75f, 1.5f, {2, 3, 12288, 1, 2, 8192}},
    {"half beyond the last column", 3.5f, 1.f, {3, 3, 0, 1, 2, 0}},
    {"half left of the image reads the edge", -0.5f, 1.f, {0, 0, 0, 1, 2, 0}},
    {"above the image reads the edge", 2.f, -0.75f, {2, 3, 0, 0, 0, 0}},
    {"far outside", -70.f, 1.0e9f, {0, 0, 0, 2, 2, 0}},
    {"NaN reads the first pixel", kNaN, kNaN, {0, 0, 0, 0, 0, 0}},
    {"last pixel", 3.f, 2.f, {3, 3, 0, 2, 2, 0}},
};

// Wrapped addressing on the same image.
const PositionCase kWrapCases[] = {
    {"integer position", 1.f, 1.f, {1, 2, 0, 1, 2, 0}},
    {"quarter left of the image", -0.25f, 0.f, {3, 0, 12288, 0, 1, 0}},
    {"last column wraps to the first", 3.5f, 2.5f, {3, 0, 8192, 2, 0, 8192}},
    {"one period to the right", 4.5f, 1.f, {0, 1, 8192, 1, 2, 0}},
    {"one period and a half to the left", -4.5f, 1.f, {3, 0, 8192, 1, 2, 0}},
    {"many periods away", 13.25f, -5.5f, {1, 2, 4096, 0, 1, 8192}},
    {"NaN and infinity read pixel 0", kNaN, kInf, {0, 1, 0, 0, 1, 0}},
};

// The zoom table and the output switch are shared by the whole process, while gtest builds a new
// fixture for each test, so both pictures are regenerated identically from their seeds.
class Samplers : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedOutput_ = MP_UI_GetShowExecuteKernelOutput();
        MP_UI_SetShowExecuteKernelOutput(0);
        // Tests here switch to table types 4 and 7, so type 1 is set before each test as well as
        // after it, whatever ran earlier.
        MP_UI_CalcZoomTable(1);
    }
    void TearDown() override
    {
        MP_UI_CalcZoomTable(1);
        MP_UI_SetShowExecuteKernelOutput(savedOutput_);
    }
    int savedOutput_ = 1;
    std::vector<uint16_t> px16 = picture<uint16_t>(7, 65535);
    std::vector<uint8_t> px8 = picture<uint8_t>(11, 255);
};

TEST_F(Samplers, ClampedMembersFollowTheRuleAtEveryPosition)
{
    for (const PositionCase& k : kClampCases) {
        SCOPED_TRACE(k.what);
        // Beyond an edge both taps fall on the same border pixel with weight 0: x = 3.5 reads
        // column 3 twice instead of blending with a column 4 that does not exist.
        const Channels e = reference(px16, k.taps, 14);
        expectScaled(MP_tex2D16intBilinear(W, H, px16.data(), k.x, k.y), e);
        EXPECT_EQ(MP_tex2D16intBilinearR(W, H, px16.data(), k.x, k.y), float(e.r) * kScale);
        EXPECT_EQ(MP_tex2D16intBilinearG(W, H, px16.data(), k.x, k.y), float(e.g) * kScale);
        EXPECT_EQ(MP_tex2D16intBilinearB(W, H, px16.data(), k.x, k.y), float(e.b) * kScale);
        EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(W, H, px16.data(), k.x, k.y), e.g);

        // -1 cannot be a sample value, so a channel the sampler leaves unwritten shows up.
        int32_t ir = -1, ig = -1, ib = -1;
        MP_tex2D16intBilinearToInt(W, H, px16.data(), &ir, &ig, &ib, k.x, k.y);
        expectChannels(ir, ig, ib, e);
        // Distinct non-zero starts prove that the member adds to its targets instead of
        // overwriting them.
        int32_t sr = 10, sg = 20, sb = 30;
        MP_tex2D16intBilinearAddToInt(W, H, px16.data(), &sr, &sg, &sb, k.x, k.y);
        expectChannels(sr - 10, sg - 20, sb - 30, e);
        uint16_t us[3] = {};
        MP_tex2D16intBilinearToUShort(W, H, px16.data(), &us[0], &us[1], &us[2], k.x, k.y);
        expectChannels(us[0], us[1], us[2], e);

        // The shift of 6 puts 8-bit samples on the 16-bit scale, which is why the float results
        // below use the same kScale.
        const Channels e8 = reference(px8, k.taps, 6);
        expectScaled(MP_tex2D8intBilinear(W, H, px8.data(), k.x, k.y), e8);
        const MP_float2 rg = MP_tex2D8intBilinearRG(W, H, px8.data(), k.x, k.y);
        EXPECT_EQ(rg.x, float(e8.r) * kScale);
        EXPECT_EQ(rg.y, float(e8.g) * kScale);
        EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(W, H, px8.data(), k.x, k.y), e8.g);
    }
}

TEST_F(Samplers, WrappedMembersFollowTheRuleAtEveryPosition)
{
    // Wrapping goes by the floor, not by truncation: x = -0.25 lies in column -1, which is column
    // 3, with fraction 0.75 towards column 0. Likewise y = -5.5 has floor -6, which is row 0
    // modulo 3, with weight 8192.
    for (const PositionCase& k : kWrapCases) {
        SCOPED_TRACE(k.what);
        const Channels e = reference(px16, k.taps, 14);
        expectScaled(MP_tex2D16intBilinearSeemless(W, H, px16.data(), k.x, k.y), e);
        EXPECT_EQ(MP_tex2D16intBilinearSeemlessG(W, H, px16.data(), k.x, k.y), float(e.g) * kScale);
        int32_t ir = -1, ig = -1, ib = -1;
        MP_tex2D16intBilinearSeemlessToInt(W, H, px16.data(), &ir, &ig, &ib, k.x, k.y);
        expectChannels(ir, ig, ib, e);

        const Channels e8 = reference(px8, k.taps, 6);
        expectScaled(MP_tex2D8intBilinearSeemless(W, H, px8.data(), k.x, k.y), e8);
        EXPECT_EQ(MP_tex2D8intBilinearSeemlessG(W, H, px8.data(), k.x, k.y), float(e8.g) * kScale);
        EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(W, H, px8.data(), k.x, k.y), e8.g);
    }
}

TEST_F(Samplers, ClampedResultsNeverLeaveTheImageRange)
{
    // A step from black to white: positions left of the image must not
    // extrapolate to negative values (which wrap when stored as 16-bit).
    std::vector<uint16_t> step(size_t(W) * H * 3, 0);
    // Column 1 alone is white. A fraction of -0.5 carried on from column 0 would give -32768,
    // which a 16-bit store turns into a bright 32768.
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            step[(size_t(y) * W + 1) * 3 + c] = 65535;
    for (float x : {-0.5f, -0.9f, -3.f}) {
        // Starting from 1 shows that the expected 0 was really written.
        uint16_t out[3] = {1, 1, 1};
        MP_tex2D16intBilinearToUShort(W, H, step.data(), &out[0], &out[1], &out[2], x, 1.f);
        EXPECT_EQ(out[0], 0) << x;
        const float3 f = MP_tex2D16intBilinear(W, H, step.data(), x, 1.f);
        EXPECT_GE(f.x, 0.f) << x;
    }
}

TEST_F(Samplers, EightBitWhiteIsOnTheSixteenBitScale)
{
    const std::vector<uint8_t> white(size_t(W) * H * 3, 255);
    // 8-bit white is 255 * 256 = 65280, not 65535, so it stays slightly below 1.0. On a constant
    // picture the weights cancel out, so any position gives this exact value.
    EXPECT_EQ(MP_tex2D8intBilinear(W, H, white.data(), 1.3f, 0.7f).y, 65280.f * kScale);
    EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(W, H, white.data(), 1.3f, 0.7f), 65280);
    // This position lies across both wrap seams, between the last and first column and the last
    // and first row.
    EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(W, H, white.data(), -0.3f, 2.7f), 65280);
    int32_t r = 0, g = 0, b = 0;
    MP_tex2D8intToInt(W, H, white.data(), &r, &g, &b, 2.f, 1.f);
    EXPECT_EQ(r, 65280);
}

TEST_F(Samplers, UnsignedClampReadsTheLastPixelForNegativePositions)
{
    for (float x : {-0.5f, -1.5f, -100.f, kNaN}) {
        int32_t r = -1, g = -1, b = -1;
        MP_ui64_tex2D16intBilinearToInt(W, H, px16.data(), &r, &g, &b, x, 1.f);
        // Negative positions and NaN end at column 3 here, while the signed clamp in kClampCases
        // sends them to column 0. Row 1 is an integer position, so no vertical mixing disturbs the
        // comparison.
        EXPECT_EQ(r, px16[(1 * W + 3) * 3]) << x;
        EXPECT_EQ(b, px16[(1 * W + 3) * 3 + 2]) << x;
    }
    int32_t r = -1, g = -1, b = -1;
    // Inside the image this member agrees with the ordinary rule; the taps are those of the
    // "between pixels" case.
    MP_ui64_tex2D16intBilinearToInt(W, H, px16.data(), &r, &g, &b, 1.5f, 0.25f);
    EXPECT_EQ(g, reference(px16, Taps{1, 2, 8192, 0, 1, 4096}, 1, 14));
}

TEST_F(Samplers, NearestMembersClampOrWrapTheTruncatedPosition)
{
    struct Case {
        float x, y;
        int cx, cy; // clamped pixel
        int wx, wy; // wrapped pixel
    };
    // Positions are truncated towards zero before addressing, so -0.5 is pixel 0 in both modes.
    // -1.5 becomes -1, which clamps to 0 but wraps to 3; 9.9 becomes 9, which clamps to 3 and
    // wraps to 1.
    const Case cases[] = {
        {1.7f, 2.2f, 1, 2, 1, 2},   {-0.5f, 0.f, 0, 0, 0, 0},    {-1.5f, -1.f, 0, 0, 3, 2},
        {4.f, 3.f, 3, 2, 0, 0},     {9.9f, 7.5f, 3, 2, 1, 1},    {-9.f, -4.f, 0, 0, 3, 2},
        {kNaN, kNaN, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        int32_t r = -1, g = -1, b = -1;
        MP_tex2D16intToInt(W, H, px16.data(), &r, &g, &b, k.x, k.y);
        const size_t ci = (size_t(k.cy) * W + k.cx) * 3;
        EXPECT_EQ(r, px16[ci]) << k.x << "," << k.y;
        EXPECT_EQ(b, px16[ci + 2]) << k.x << "," << k.y;
        // This call reuses r, g and b, so the 16-bit results have to be checked before it.
        MP_tex2D8intToInt(W, H, px8.data(), &r, &g, &b, k.x, k.y);
        EXPECT_EQ(g, int(px8[ci + 1]) * 256) << k.x << "," << k.y;
        const size_t wi = (size_t(k.wy) * W + k.wx) * 3;
        const float3 f = MP_tex2D16intSeemless(W, H, px16.data(), k.x, k.y);
        EXPECT_EQ(f.x, float(px16[wi]) * kScale) << k.x << "," << k.y;
        EXPECT_EQ(f.z, float(px16[wi + 2]) * kScale) << k.x << "," << k.y;
    }
}

TEST_F(Samplers, ZoomShapedMembersTakeTheirWeightsFromTheZoomTable)
{
    // Linear table: a half-pixel fraction indexes entry 32767, weight 8191.
    uint16_t out[3] = {};
    MP_tex2D16intAlignToUShort(W, H, px16.data(), out, 1.5f, 0.5f);
    // The weight is read from the live table, and entry 32767 comes from 0.5 * 65535 truncated. It
    // is 8191, one less than the 8192 the plain bilinear members use for the same fraction.
    const Taps t{1, 2, MP_izoomtable[32767], 0, 1, MP_izoomtable[32767]};
    // This stops the test if the table is not the linear one, because the comparison below would
    // then say little.
    ASSERT_EQ(t.fx, 8191);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[c], reference(px16, t, c, 14));

    // An all-zero table (type 7) reads the upper-left pixel of the pair at any fraction.
    MP_UI_CalcZoomTable(7);
    // Rounding to the nearest pixel would pick column 3, row 1; zero weights must give column 2,
    // row 0.
    MP_tex2D16intAlignToUShort(W, H, px16.data(), out, 2.9f, 0.6f);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[c], px16[(0 * W + 2) * 3 + c]);
}

TEST_F(Samplers, RowSamplersMatchThePointSampler)
{
    MP_UI_CalcZoomTable(4);
    std::vector<uint16_t> row(size_t(W) * 3, 0);
    // The last three arguments are the start x, the step and the fixed y, giving x = -0.75, 0.5,
    // 1.75 and 3.
    MP_line2D16intAlignToUShort(W, H, px16.data(), row.data(), -0.75f, 1.25f, 1.4f);
    float x = -0.75f;
    // Start and step are exact in binary, so adding them up here brings no rounding that could
    // shift a table index. A step such as 0.1 would not have that property.
    for (int i = 0; i < W; ++i, x += 1.25f) {
        uint16_t expected[3];
        MP_tex2D16intAlignToUShort(W, H, px16.data(), expected, x, 1.4f);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(row[size_t(i) * 3 + c], expected[c]) << i;
    }

    // The clipping variant leaves pixels whose truncated x lies outside [0, W).
    std::vector<uint16_t> clipped(size_t(W) * 3, 777);
    // The marker 777 stays wherever the sampler skips a pixel, so skipped and written entries can
    // be told apart.
    MP_lineclip2D16intAlignToUShort(W, H, px16.data(), clipped.data(), -1.5f, 1.5f, 1.f);
    // x = -1.5 (outside), 0 (inside), 1.5 (inside), 3.0 (inside)
    EXPECT_EQ(clipped[0], 777);
    // At x = 0 and y = 1 the fractions are zero, so the source pixel is expected unchanged.
    EXPECT_EQ(clipped[1 * 3], px16[(1 * W + 0) * 3]);
    EXPECT_EQ(clipped[3 * 3 + 2], px16[(1 * W + 3) * 3 + 2]);
    std::vector<uint16_t> right(size_t(W) * 3, 777);
    MP_lineclip2D16intAlignToUShort(W, H, px16.data(), right.data(), 2.f, 1.f, 0.f);
    // This relies on the picture from seed 7 not holding 777 at column 2, row 0; a new seed needs
    // that checked again.
    EXPECT_NE(right[0], 777);
    EXPECT_EQ(right[2 * 3], 777); // x = 4
    EXPECT_EQ(right[3 * 3], 777); // x = 5
}

TEST_F(Samplers, TextureAndReliefAreSampledTogether)
{
    const std::vector<uint8_t> relief = picture<uint8_t>(23, 255);
    float3 rgb{};
    MP_float2 uv{};
    // One position serves both pictures, so they must have the same size. The uv pair is compared
    // with the relief's red and blue; its green is not used.
    MP_tex2D8intBilinearSeemlessRGBUV(W, H, px8.data(), relief.data(), &rgb, &uv, 2.f, 1.f);
    const size_t i = (1 * W + 2) * 3;
    EXPECT_EQ(rgb.x, float(px8[i] * 256) * kScale);
    EXPECT_EQ(rgb.z, float(px8[i + 2] * 256) * kScale);
    EXPECT_EQ(uv.x, float(relief[i] * 256) * kScale);
    EXPECT_EQ(uv.y, float(relief[i + 2] * 256) * kScale);

    // Halfway across the wrap seam: the mean of the last and the first column.
    MP_tex2D8intBilinearSeemlessRGBUV(W, H, px8.data(), relief.data(), &rgb, &uv, -0.5f, 0.f);
    // x = -0.5 has floor -1, which wraps to column 3, and weight 8192 towards column 0.
    const int a = px8[(0 * W + 3) * 3 + 1] * 256, b = px8[(0 * W + 0) * 3 + 1] * 256;
    // Both samples are multiples of 256, so half their difference is a whole number and the shift
    // loses nothing, even when b is below a.
    EXPECT_EQ(rgb.y, float(a + (((b - a) * 8192) >> 14)) * kScale);
}

} // namespace
