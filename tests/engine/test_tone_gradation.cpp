// Gradation curves, histogram equalisation and dynamic luminance: black stays black,
// the squared knots of the log variants (on a private copy), per-channel curves,
// the clamped index of weights above 1, the zone sliders, the knots the hosts
// derive, the all-black image, and every failure of memory or of an inner host.
#include <gtest/gtest.h>

#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/tone/MP_gradation.h"
#include "engine/tone/MP_histogram.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

// A curve row stores its six knots as x, y pairs, x at the even index and y at the odd one. For k
// = 3 this writes x = 0.6 to p[row][6] and y[3] to p[row][7]. With diagonalX false the x values
// already in the record stay.
void setKnots(MP_Params& p, int row, const float (&y)[6], bool diagonalX = true)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = diagonalX ? 0.2f * float(k) : p.p[row][2 * k];
        p.p[row][2 * k + 1] = y[k];
    }
}

// Puts the curve in row 0. The opacity also chooses the path through the host: 100 takes the
// reduced task, anything just below it the full task with blending.
MP_Params curve(const float (&y)[6], float opacity = 100.f)
{
    MP_Params p = record();
    setKnots(p, 0, y);
    setCombo(p, GradationLagrangeRows::Layer, 0.f, opacity);
    return p;
}

const float kLift[6] = {0.f, 0.35f, 0.55f, 0.7f, 0.85f, 1.f};

TEST_F(ToneTest, GradationKeepsBlackAndAgreesBetweenItsTasks)
{
    const int w = 17, h = 9;
    Image src = testImage(w, h);
    // A black pixel is forced in, because a gain divided by or scaled with zero luminance is the
    // case at risk. The samples are unsigned, so a sum of 0 further down proves that all three
    // stayed 0.
    src[0] = src[1] = src[2] = 0;
    const Image reduced = run(MP_calcPixelGradationLagrange, curve(kLift), src, w, h);
    EXPECT_EQ(reduced[0] + reduced[1] + reduced[2], 0);
    // 99.999 % leaves 0.001 % of the source in the blend, at most 65535 * 0.00001 = 0.66 of a
    // level. The tolerance of 2 therefore covers the blend plus rounding, and a larger gap means
    // the two tasks disagree.
    const Image full = run(MP_calcPixelGradationLagrange, curve(kLift, 99.999f), src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(full[i], reduced[i], 2) << i;
    // Samples are interleaved by three, so this is the middle channel of pixel 5 in the first row.
    EXPECT_GT(reduced[3 * 5 + 1], src[3 * 5 + 1]); // the curve lifts
}

TEST_F(ToneTest, LogVariantsSquareTheKnotsOfAPrivateCopy)
{
    const int w = 11, h = 7;
    const Image src = testImage(w, h);
    MP_Params log = curve(kLift);
    MP_Params squared = log;
    // All twelve floats are squared, x as well as y: the knot (0.2, 0.35) becomes (0.04, 0.1225).
    // Squaring only the heights would describe another curve.
    for (int k = 0; k < 12; ++k)
        squared.p[0][k] *= squared.p[0][k];
    const MP_Params before = log;
    Image out = src;
    // The host is called directly and in place, with log itself as its record, so that a write
    // into the caller's knots would show in the comparison below.
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(w, h, asFloat(out), asFloat(out), 6, 6, &log), 0);
    EXPECT_EQ(std::memcmp(log.p[0], before.p[0], sizeof log.p[0]), 0) << "the caller's knots stay as passed";
    // Exact equality is fair here, since both sides run the same gradation on knots squared by the
    // same float multiplication.
    EXPECT_EQ(out, run(MP_calcPixelGradationLagrange, squared, src, w, h));

    MP_Params colours = record();
    const float flat[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    // Rows 0 to 2 hold one curve per channel. Only the first is bent, so squaring the wrong row or
    // swapping channels would change the result.
    setKnots(colours, 0, kLift);
    setKnots(colours, 1, flat);
    setKnots(colours, 2, flat);
    setCombo(colours, ColorGradationRows::Layer, 0.f, 100.f);
    MP_Params colourSquared = colours;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 12; ++k)
            colourSquared.p[r][k] *= colourSquared.p[r][k];
    EXPECT_EQ(run(MP_calcPixelLogColorGradation, colours, src, w, h),
              run(MP_calcPixelColorGradation, colourSquared, src, w, h));
}

TEST_F(ToneTest, ColorGradationRaisesOnlyTheChannelWhoseCurveIsRaised)
{
    const int w = 4, h = 4;
    // 20000 is 0.305 of full scale. Read along straight lines between its knots, kLift gives about
    // 0.455 there, a rise of nearly 10000 levels, so the margin of 3000 below asks only for a
    // clear part of it.
    const Image grey = enginetest::flatImage(w, h, 20000, 20000, 20000);
    const float flat[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    MP_Params p = record();
    setKnots(p, 0, kLift);
    setKnots(p, 1, flat);
    setKnots(p, 2, flat);
    setCombo(p, ColorGradationRows::Layer, 0.f, 100.f);
    // The reference is a run with three flat curves and not the grey input, so whatever rounding
    // the host itself adds is the same on both sides and the other two channels can be compared
    // exactly.
    MP_Params neutral = p;
    setKnots(neutral, 0, flat);
    const Image out = run(MP_calcPixelColorGradation, p, grey, w, h);
    const Image ref = run(MP_calcPixelColorGradation, neutral, grey, w, h);
    EXPECT_GT(out[0], ref[0] + 3000);
    EXPECT_EQ(out[1], ref[1]);
    EXPECT_EQ(out[2], ref[2]);
}

TEST_F(ToneTest, LuminanceAboveOneReadsTheWhiteEndOfTheGainTable)
{
    const int w = 3, h = 3;
    const Image white(size_t(w) * h * 3, 65535);
    const float dim[6] = {0.f, 0.2f, 0.4f, 0.5f, 0.5f, 0.5f}; // highlights at half
    // One opacity for each task, because both look up the gain table and each needs the clamp.
    for (float opacity : {100.f, 99.999f}) {
        MP_Params p = curve(dim, opacity);
        // White then has a luminance of 1.02 * 65535, about 66846, beyond the last table index
        // 65535. Clamped, it reads the knot at 0.5 and gives about 32768, well under the limit of
        // 40000.
        p.lumg = 0.607f; // the weights sum to 1.02
        for (uint16_t v : run(MP_calcPixelGradationLagrange, p, white, w, h))
            EXPECT_LT(v, 40000) << opacity;
    }
}

TEST_F(ToneTest, AdjustLuminanceAtItsDefaultsLiftsEveryZoneGently)
{
    const int w = 64, h = 2;
    // The ramp is grey: i / 3 is the pixel and the remainder its column, so levels run from 1000
    // to 64000 in steps of 1000 and fit 16 bits. Every brightness zone gets some pixels.
    Image ramp(size_t(w) * h * 3);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint16_t(1000 + (i / 3 % size_t(w)) * 1000);
    MP_Params p = record();
    const float d[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    // Relies on the eight zone rows being consecutive from DeepShadows upwards, in the order of
    // the slider values.
    for (int k = 0; k < 8; ++k)
        p.p[AdjustLuminanceRows::DeepShadows + k][0] = d[k];
    setCombo(p, AdjustLuminanceRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelAdjustLuminance, p, ramp, w, h);
    for (size_t i = 0; i < ramp.size(); ++i) {
        // One level below the input is allowed for rounding; the upper bound of 600 levels is
        // under 1 % of full scale.
        EXPECT_GE(out[i], ramp[i] - 1) << i;
        EXPECT_LE(out[i], ramp[i] + 600) << i;
    }
}

TEST_F(ToneTest, GradationHostsFailWithoutTheirMemory)
{
    // Restores the adaptive mode, which the loop changes for each case and which other tests
    // share.
    const KeepRunSettingsAdaptive keep;
    const int w = 6, h = 4;
    struct Case {
        HostFn host;
        int adaptive, allowed;
    };
    // Requests: the gain tables (scratch), then the colour map in the adaptive mode;
    // the log variants first copy the record.
    const Case cases[] = {{MP_calcPixelGradationLagrange, 0, 0}, {MP_calcPixelGradationLagrange, 1, 1},
                          {MP_calcPixelAdjustLuminance, 1, 1},   {MP_calcPixelColorGradation, 0, 0},
                          {MP_calcPixelLogGradationLagrange, 0, 0}, {MP_calcPixelLogGradationLagrange, 1, 2},
                          {MP_calcPixelLogColorGradation, 0, 1}};
    for (const Case& c : cases) {
        MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive ? MP_COLMAP_POWER2 : 0);
        Image src = testImage(w, h), dst(src.size(), 8);
        MP_Params p = curve(kLift);
        // Buffers kept from an earlier run have to go before the limit is set. A host that finds
        // its scratch still there would not request it, and the count of allowed requests would
        // point at a different one.
        MP_ClearBuffer();
        // The argument is the number of requests that still succeed. For the adaptive log variant,
        // 2 grants the record copy and the gain tables and refuses the colour map.
        MP_failMemoryAfter(c.allowed);
        EXPECT_EQ(c.host(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY) << c.allowed;
        MP_failMemoryAfter(-1);
        // The filler value 8 must survive: a host may not write to its destination before it holds
        // all its memory.
        EXPECT_EQ(dst, Image(src.size(), 8));
    }
}

// ---- Histogram equalisation and dynamic luminance -------------------------------------------------

MP_Params equalize(float strength)
{
    MP_Params p = record();
    p.p[HistogramEqualizeRows::Strength][0] = strength;
    setCombo(p, HistogramEqualizeRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, HistogramEqualizeWritesItsKnotsIntoTheRecord)
{
    const int w = 30, h = 30;
    struct Case {
        float strength;
        uint16_t level;   // a flat dark image, or 0 for the test image
        float knot02;     // expected height of the 0.2 knot
    };
    // Level 6000 is 0.092 of full scale, so the whole flat image lies below the 0.2 knot. At full
    // strength that knot is expected at 0.2 + 0.28 = 0.48; at strength 0 all knots stay on the
    // diagonal, whatever the image.
    for (const Case& c : {Case{0.f, 0, 0.2f}, Case{1.f, 6000, 0.2f + 0.8f * 0.35f}}) {
        const Image src = c.level ? enginetest::flatImage(w, h, c.level, c.level, c.level) : testImage(w, h);
        MP_Params p = equalize(c.strength);
        Image out = src;
        // Called directly because the result under test is what the host writes into p: index 2
        // and 3 are x and y of the second knot, 10 and 11 those of the last.
        ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, asFloat(out), asFloat(out), 6, 6, &p), 0);
        EXPECT_FLOAT_EQ(p.p[0][3], c.knot02) << c.strength;
        EXPECT_FLOAT_EQ(p.p[0][2], 0.2f);
        EXPECT_EQ(p.p[0][10], 1.f);
        EXPECT_EQ(p.p[0][11], 1.f);
        if (c.strength == 0.f) {
            for (int k = 0; k < 6; ++k)
                EXPECT_FLOAT_EQ(p.p[0][2 * k + 1], 0.2f * float(k));
        }
    }
}

TEST_F(ToneTest, HistogramEqualizeLeavesAnAllBlackImageAndFailsWithItsInnerHost)
{
    const int w = 9, h = 9;
    const Image black(size_t(w) * h * 3, 0);
    Image in = black, dst(black.size(), 77);
    MP_Params p = equalize(1.f);
    ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, asFloat(in), asFloat(dst), 6, 6, &p), 0);
    // With nothing to equalise the host still has to deliver the image, so the filler 77 must be
    // replaced by a copy of the source.
    EXPECT_EQ(dst, black);
    // Requests: the partial histograms, then the gradation host's table.
    for (int allowed = 0; allowed <= 1; ++allowed) {
        Image src = testImage(w, h), kept(src.size(), 77);
        MP_Params q = equalize(0.5f);
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(MP_calcPixelHistogramEqualize(w, h, asFloat(src), asFloat(kept), 6, 6, &q), MP_OUTOFMEMORY)
            << allowed;
        MP_failMemoryAfter(-1);
        EXPECT_EQ(kept, Image(src.size(), 77)) << allowed;
    }
}

TEST_F(ToneTest, HistogramBinsOfWeightsAboveOneStayInsideTheHistogram)
{
    // A white image under weights that sum to 1.02 falls into the last bin, outside
    // the counted range: nothing to equalise.
    const int w = 12, h = 12;
    const Image white(size_t(w) * h * 3, 65535);
    MP_Params p = equalize(1.f);
    p.lumg = 0.607f;
    Image in = white, dst(white.size(), 5);
    // Handled like the black image: success, and the destination receives the source unchanged.
    ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, asFloat(in), asFloat(dst), 6, 6, &p), 0);
    EXPECT_EQ(dst, white);
}

TEST(ToneKnots, DynamicLuminanceKnotTable)
{
    struct Case {
        float intensity, compression;
        float y[4];
    };
    // Intensity 0.5 with compression 0.7 is the neutral pair and gives the diagonal. The other two
    // rows are opposite corners of the sliders, where the inner knots are lifted or pressed down
    // but still rise from left to right.
    const Case cases[] = {{0.5f, 0.7f, {0.2f, 0.4f, 0.6f, 0.8f}},
                          {1.f, 0.f, {0.36f, 0.61f, 0.79f, 0.94f}},
                          {0.f, 1.f, {0.21f, 0.24f, 0.26f, 0.45f}}};
    for (const Case& c : cases) {
        float y[6];
        MP_dynamicLuminanceKnots(c.intensity, c.compression, y);
        EXPECT_EQ(y[0], 0.f);
        EXPECT_EQ(y[5], 1.f);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(y[k + 1], c.y[k], 1e-6f) << c.intensity << " " << k;
    }
}

TEST_F(ToneTest, DynamicLuminanceStretchesAndFailsWhenAnyInnerRunFails)
{
    const int w = 12, h = 10;
    const Image src = testImage(w, h);
    MP_Params p = record();
    p.p[DynamicLuminanceRows::Intensity][0] = 0.8f;
    setCombo(p, DynamicLuminanceRows::Layer, 0.f, 100.f);
    const MP_Params before = p;
    const Image out = run(MP_calcPixelDynamicLuminance, p, src, w, h);
    EXPECT_NE(out, src);
    MP_Params half = p;
    setCombo(half, DynamicLuminanceRows::Layer, 0.f, 50.f);
    const Image mixed = run(MP_calcPixelDynamicLuminance, half, src, w, h);
    // Half opacity must land midway between source and full result; the 2 covers rounding in both
    // runs.
    EXPECT_NEAR(mixed[40], (out[40] + src[40]) / 2, 2);
    // Requests: temporary image, record copy, curve scratch, record copy, the stretch's
    // two histograms, its inner bwpoint's scratch.
    for (int allowed = 0; allowed <= 6; ++allowed) {
        // The loop refuses each of the seven requests in turn. If the host comes to need fewer,
        // the last pass succeeds and the test fails; if it needs more, the bound has to grow or
        // the new ones go untested.
        Image in = src, dst(src.size(), 66);
        MP_Params q = before;
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(MP_calcPixelDynamicLuminance(w, h, asFloat(in), asFloat(dst), 6, 6, &q), MP_OUTOFMEMORY) << allowed;
        MP_failMemoryAfter(-1);
        // Holds even when the curve run has finished and only the stretch fails, so intermediate
        // results must not reach the destination.
        EXPECT_EQ(dst, Image(src.size(), 66)) << allowed;
    }
}

} // namespace
