// The operators' own values: TMmeanlog's gain table, TMmeanexp without a mean,
// TMmeanlin's divisor held within 1 .. 2, TMmeandiff at strength 0, sliders that change nothing, TMgradlum's mask index,
// TMlummeangrad's power table, Fattal's factor at m = s and m = 0, and the Fattal
// step in and out of place.
#include <cmath>

#include "engine/tonemap/MP_tonemap.h"
#include "engine/tonemap/tonemap_fixture.h"

using namespace tmtest;

namespace {

MP_Params opRecord(const char* kernel, float radius, float strength, float compression = 0.25f)
{
    return tmRecord(kernel, {radius, strength, compression, 0.5f, 0.f});
}

// A grey of value g everywhere.
Image grey(int w, int h, uint16_t g) { return enginetest::flatImage(w, h, g, g, g); }

} // namespace

TEST_F(ToneMapTest, MeanLogGainTableAtTheDefaultStrength)
{
    Image src = testImage(8, 8);
    run(MP_calcPixelTMmeanlog, opRecord("MP_calcPixelTMmeanlog", 0.02f, 0.701f), src, 8, 8);
    EXPECT_EQ(MP_temp4_table[45959], 1.f);
    struct Gain {
        int mean16;
        float gain, tol;
    };
    for (const Gain& g : {Gain{0, 105.4f, 0.1f}, Gain{1000, 12.1f, 0.05f}, Gain{10000, 2.52f, 0.01f},
                          Gain{60000, 0.868f, 0.001f}, Gain{65535, 0.830f, 0.001f}})
        EXPECT_NEAR(MP_temp4_table[g.mean16], g.gain, g.tol) << g.mean16;

    run(MP_calcPixelTMmeanlog, opRecord("MP_calcPixelTMmeanlog", 0.02f, 0.f), src, 8, 8);
    EXPECT_EQ(MP_temp4_table[65], 1.f);
    const auto [lo, hi] = std::minmax_element(MP_temp4_table, MP_temp4_table + 65536);
    EXPECT_NEAR(*lo, 0.9935f, 0.0002f);
    EXPECT_NEAR(*hi, 1.0042f, 0.0002f);
}

TEST_F(ToneMapTest, MeanExpWithoutLuminanceGivesTheSource)
{
    // Luminance weights 0: every mean is 0, the gain 1, and the chain gives c0b = c0.
    const int w = 20, h = 14;
    Image src = testImage(w, h);
    MP_Params p = opRecord("MP_calcPixelTMmeanexp", 0.02f, 0.9f, 1.f);
    p.lumr = p.lumg = p.lumb = 0.f;
    EXPECT_EQ(run(MP_calcPixelTMmeanexp, p, src, w, h), enginetest::floatView(src));
}

TEST_F(ToneMapTest, MeanLinHoldsItsDivisorWithinOneAndTwo)
{
    // A grey pixel a amid eight of grey b, radius 1: the 3 x 3 window's sums follow
    // from the run's tables, and x = lumsum - lumdet leaves 0 .. 1 when the centre
    // is a little darker than white (x > 1: D = 2) or brighter than near-black
    // (x < 0: D = 1).
    struct Case {
        uint16_t a, b;
        float D; // the divisor the formula must take
    };
    const Case cases[] = {{65273, 65535, 2.f}, {1311, 0, 1.f}, {32768, 32768, 1.f + 32768.f * MP_SAMPLE_SCALE}};
    const int w = 5, h = 5;
    const float strength = 1.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " amid " << c.b);
        Image src = grey(w, h, c.b);
        uint16_t* centre = src.data() + (2 * w + 2) * 3;
        centre[0] = centre[1] = centre[2] = c.a;
        MP_Params p = opRecord("MP_calcPixelTMmeanlin", 0.f, strength, 0.f);
        p.tmedgeprotectmul = 0.f;
        p.lumr = 1.f; // the luminance picture holds the grey values exactly
        p.lumg = p.lumb = 0.f;
        const Image out = run(MP_calcPixelTMmeanlin, p, src, w, h);

        const uint16_t pa[3] = {c.a, c.a, c.a}, pb[3] = {c.b, c.b, c.b};
        tmo::Ring ring;
        for (int k = 0; k < 9; ++k) {
            ring.L[k] = k == 4 ? c.a : c.b;
            ring.px[k] = k == 4 ? pa : pb;
        }
        const float spatial[3] = {MP_localexpAt(0, 0), MP_localexpAt(-1, 0), MP_localexpAt(-1, -1)};
        const tmo::Window win = tmo::windowOf(tmo::ring3Sums<tmo::kSumL | tmo::kSumR>(c.a, ring, spatial));
        const float x = win.lumsum() - win.lumdet();
        if (c.D == 2.f)
            ASSERT_GT(x, 1.f);
        else if (c.D == 1.f)
            ASSERT_LT(x, 0.f);
        else
            ASSERT_NEAR(1.f + x, c.D, 1e-6f);
        // The chain at light compression 0 and mask 1: tone-compressed c0b, the
        // formula, damping and dark compression, stored.
        auto pixel = [&](float D) {
            const float lum0 = float(c.a) * MP_SAMPLE_SCALE;
            const float3 c0b = MP_calcTMtonecompressionfromtable(float3{lum0, lum0, lum0}, lum0, 0.f);
            const float s = strength + 0.001f;
            const float len = std::sqrt(tmo::norm2eps(c0b));
            float3 ce = tmo::scale(c0b, (lum0 + 1.f) * (1.f / len) / D * s + (1.f - s));
            ce = MP_calcTMdampdark(c0b, ce, p.lumr, p.lumg, p.lumb, tmo::kDampBrightness, lum0);
            return int(rw::store16(65535.f * ce.x));
        };
        const uint16_t* got = lighttest::at(out, w, 2, 2);
        EXPECT_NEAR(int(got[0]), pixel(c.D), 1);
        EXPECT_EQ(got[0], got[1]);
        if (c.D == 2.f || c.D == 1.f) {
            EXPECT_GT(std::abs(pixel(1.f + x) - pixel(c.D)), 3) << "the unclamped divisor would give " << pixel(1.f + x);
        }
    }
}

TEST_F(ToneMapTest, MeanDiffAtStrengthZeroKeepsNinetyNinePercent)
{
    const int w = 16, h = 12;
    const float v = 0.5f;
    Image src = grey(w, h, uint16_t(v * 65535.f));
    MP_Params p = opRecord("MP_calcPixelTMmeandiff", 0.f, 0.f, 0.f);
    const Image out = run(MP_calcPixelTMmeandiff, p, src, w, h);
    // Flat grey v: m = v, ce = 0.99 c0b + 0.01 v / (v^3 + 0.001)^(1/4); then damping
    // and dark compression at mid grey pass ce with weight 1 - 0.7 lum(ce).
    const float c0 = float(src[0]) * MP_SAMPLE_SCALE;
    const float ce = 0.99f * c0 + 0.01f * c0 / std::sqrt(std::sqrt(c0 * c0 * c0 + 0.001f)) *
                                      ((c0 + 0.001f) / (c0 + 0.001f));
    const float lum = 0.299f * ce + 0.587f * ce + 0.114f * ce;
    const float h6 = std::pow((0.5f - c0) * 2.f, 6.f);
    const float t = (1.f - 0.7f * lum) * (1.f - h6);
    const float expect = c0 * (1.f - t) + ce * t;
    EXPECT_NEAR(out[0], expect * 65535.f, 2.f);
    EXPECT_GT(out[0], src[0]); // the mean colour lifts mid grey a little
}

TEST_F(ToneMapTest, MacroAndMicroDetailChangeNothing)
{
    const int w = 31, h = 23;
    Image src = testImage(w, h);
    for (const CatalogueOp& op : catalogueOps()) {
        SCOPED_TRACE(op.kernel);
        MP_Params p = tmRecord(op.kernel, {0.02f, op.defaults[1], op.defaults[2], 0.f, 0.f});
        const Image base = run(hostOf(op.kernel), p, src, w, h);
        p.p[3][0] = 1.f;
        p.p[4][0] = 0.7f;
        EXPECT_EQ(run(hostOf(op.kernel), p, src, w, h), base);
    }
}

TEST_F(ToneMapTest, GradLumReadsTheMaskAtTheRecomputedIndex)
{
    // A flat grey of luminance 257 under a steep mask spline: the reduced task takes
    // the mask weight of entry 256, the size-1 task that of entry 257.
    const int w = 9, h = 7;
    Image src = grey(w, h, 257);
    MP_Params p = opRecord("MP_calcPixelTMgradlum", 0.02f, 0.6f);
    p.lumr = 1.f; // the luminance picture holds 257 exactly
    p.lumg = p.lumb = 0.f;
    enginetest::setCurveKnots(p, 5, {1.f, 0.f, 0.f, 0.f, 0.f, 0.f});
    const Image reduced = run(MP_calcPixelTMgradlum, p, src, w, h);
    EXPECT_EQ(tmo::index16(257.f * MP_SAMPLE_SCALE), 256);
    ASSERT_NE(MP_temp3_table[256], MP_temp3_table[257]);
    // The formula on the flat grey: f = 1 - g + 0.75 g / (lum0 + 0.01), then damping.
    auto expect = [&](int index) {
        const float c0 = 257.f * MP_SAMPLE_SCALE;
        const float g = 0.99f * 0.601f;
        const float ce = c0 * (1.f - g + 0.75f * g / (0.01f + c0));
        const float hh = (0.5f - c0) * 2.f;
        const float t = (1.f - 0.7f * std::min(1.f, ce)) *
                        (1.f - hh * hh * hh * (hh * hh * hh));
        const float cd = c0 * (1.f - t) + ce * t;
        const float m = MP_temp3_table[index];
        return MP_floatToSample(c0 * (1.f - m) + cd * m);
    };
    EXPECT_NEAR(reduced[0], expect(256), 1);
    MP_Params one = p;
    one.p[0][0] = 0.f;
    enginetest::setCurveKnots(one, 5, {1.f, 0.f, 0.f, 0.f, 0.f, 0.f});
    EXPECT_NEAR(run(MP_calcPixelTMgradlum, one, src, w, h)[0], expect(257), 1);
}

TEST_F(ToneMapTest, LumMeanGradPowerTable)
{
    Image src = testImage(8, 8);
    run(MP_calcPixelTMlummeangrad, opRecord("MP_calcPixelTMlummeangrad", 0.02f, 0.4f), src, 8, 8);
    const float e = 1.f - 0.5f * (0.4f + 0.001f);
    EXPECT_EQ(MP_temp4_table[0], 0.f);
    EXPECT_FLOAT_EQ(MP_temp4_table[32768], powf(32768.f * MP_SAMPLE_SCALE, e));
    EXPECT_FLOAT_EQ(MP_temp4_table[65535], 1.f);
}

TEST_F(ToneMapTest, FattalFactorIsOneWhereTheMeanIsTheStrengthAndOneLessSAtBlack)
{
    const int w = 15, h = 11;
    // Flat grey at s: every window mean equals s and the deviation is 0, so F = 1 and
    // the result is the tone-compressed colour (light compression 0 keeps it).
    const float s = 0.4f + 0.001f;
    const uint16_t g = uint16_t(std::lround(s * 65535.f));
    Image src = grey(w, h, g);
    MP_Params p = opRecord("MP_calcPixelTMfattal", 0.02f, 0.4f, 0.f);
    const Image out = run(MP_calcPixelTMfattal, p, src, w, h);
    for (uint16_t v : out)
        EXPECT_NEAR(int(v), int(g), 2);
    // Black surroundings: F = 1 - s, but dark compression at L0 = 0 returns c0b.
    Image black = grey(w, h, 0);
    EXPECT_EQ(run(MP_calcPixelTMfattal, p, black, w, h), black);
}

TEST_F(ToneMapTest, FattalStepInPlaceEqualsOutOfPlaceAndNeedsItsBuffers)
{
    const int w = 27, h = 19;
    Image src = testImage(w, h, 21);
    for (float radius : {0.f, 0.02f}) {
        for (float edge : {0.f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << radius << " " << edge);
            MP_Params p = opRecord("MP_calcPixelTMfattal", radius, 0.5f);
            p.tmedgeprotectmul = edge;
            p.tmedgeprotectexp = 0.6f;
            std::vector<uint16_t> lum(size_t(w) * h), map(size_t(w) * h * 3);
            auto step = [&](int32_t W, int32_t H, float* s, float* d, uint32_t a, uint32_t b, MP_Params* q) {
                return MP_ITER_calcPixelTMfattal(W, H, s, d, a, b, q, lum.data(), map.data());
            };
            static decltype(step)* current = nullptr;
            current = &step;
            const tonetest::HostFn fn = [](int32_t W, int32_t H, float* s, float* d, uint32_t a, uint32_t b,
                                           MP_Params* q) { return (*current)(W, H, s, d, a, b, q); };
            const Image out = run(fn, p, src, w, h);
            EXPECT_NE(out, src);
            MP_Params q = p;
            Image dst = src;
            EXPECT_EQ(MP_ITER_calcPixelTMfattal(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &q,
                                                nullptr, map.data()),
                      -1);
            EXPECT_EQ(dst, src);
        }
    }
}
