// RGB transform, tone calibration and white correction: the channel mapping (the
// defaults, the 0.0062 sample, a white point below the black point, the gamma
// ends), the runs of the automatic search, the curves around a reference value,
// the display marks on tiny images, the near-neutral white correction, and every
// failure of memory or of an inner host.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_rgbtransform.h"
#include "engine/tone/MP_tonecalibrate.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

// Sets the same three sliders for every channel, so grey stays grey. The rows of one channel lie
// together, which makes the step from one channel to the next 3. An opacity below 100 brings in
// the second pass and its temporary image.
MP_Params transform(float black, float gamma, float white, float opacity = 100.f)
{
    MP_Params p = record();
    for (int c = 0; c < 3; ++c) {
        p.p[RGBTransformRows::BlackRed + 3 * c][0] = black;
        p.p[RGBTransformRows::GammaRed + 3 * c][0] = gamma;
        p.p[RGBTransformRows::WhiteRed + 3 * c][0] = white;
    }
    setCombo(p, RGBTransformRows::Layer, 0.f, opacity);
    return p;
}

TEST(ToneRGBTransform, ChannelMappingTable)
{
    struct Case {
        float black, gamma, white;
        float exponent, blackPoint, whitePoint;
    };
    // The exponent falls as the gamma slider rises, with 0.5 giving 1, and its ends stop at 1.99
    // and 0.01, so it never reaches 0. In the last row black 0.8 lies above white 0.3: white
    // becomes 0.3007 and black is pulled to 0.001 below it, which keeps the range that the pixel
    // step divides by above zero.
    const Case cases[] = {
        {0.f, 0.5f, 1.f, 1.f, 0.f, 1.f},
        {0.f, 0.f, 1.f, 1.99f, 0.f, 1.f},
        {0.f, 1.f, 1.f, 0.01f, 0.f, 1.f},
        {0.8f, 0.5f, 0.3f, 1.f, 0.001f + 0.999f * 0.3f - 0.001f, 0.001f + 0.999f * 0.3f},
    };
    for (const Case& c : cases) {
        const MP_RGBTransformChannel ch = MP_rgbTransformChannel(c.black, c.gamma, c.white);
        EXPECT_NEAR(ch.exponent, c.exponent, 1e-6f) << c.gamma;
        EXPECT_FLOAT_EQ(ch.black, c.blackPoint) << c.black;
        EXPECT_FLOAT_EQ(ch.white, c.whitePoint) << c.white;
    }
}

TEST_F(ToneTest, RGBTransformAtDefaultsAndTheBlackPointSample)
{
    const int w = 13, h = 5;
    const Image src = testImage(w, h);
    EXPECT_EQ(run(MP_calcPixelRGBTransform, transform(0.f, 0.5f, 1.f), src, w, h), enginetest::floatView(src));
    // Black 0.2, white 1: the sample at the black point maps to about 0.0062.
    const Image grey = enginetest::flatImage(2, 2, 13107, 13107, 13107);
    // The black slider is scaled by 0.999, so 0.2 / 0.999 puts the black point at 0.2, exactly the
    // level 13107 / 65535 of the grey image.
    const Image out = run(MP_calcPixelRGBTransform, transform(0.2f / 0.999f, 0.5f, 1.f), grey, 2, 2);
    const MP_RGBTransformChannel ch = MP_rgbTransformChannel(0.2f / 0.999f, 0.5f, 1.f);
    // Only 97.5 % of the black point is subtracted, so a sample on it does not fall to 0: (0.2 -
    // 0.195) / (1 - 0.195) = 0.005 / 0.805, about 0.0062.
    const float v = (13107 * MP_SAMPLE_SCALE - 0.975f * ch.black) * (1.f / (ch.white - 0.975f * ch.black));
    EXPECT_NEAR(v, 0.0062f, 0.0001f);
    // The conversion to an integer cuts the fraction off and does not round, which gives about
    // 407. The comparison is exact, so the host must truncate as well.
    EXPECT_EQ(out[0], uint16_t(int32_t(powf(v, 1.f) * 65535.f)));
    // Through the second pass at half opacity.
    const Image half = run(MP_calcPixelRGBTransform, transform(0.2f / 0.999f, 0.5f, 1.f, 50.f), grey, 2, 2);
    // Half of the result and half of the source: (407 + 13107) / 2 = 6757, with one level for
    // rounding.
    EXPECT_NEAR(half[0], (out[0] + 13107) / 2, 1);
    EXPECT_EQ(messages().back(), 1.f);
}

TEST_F(ToneTest, AutoRGBTransformRunsAndLeavesTheRangeAdvanced)
{
    // The slider adds up to six runs to a minimum of five: 5 + 6 * 0.5 = 8.
    for (const auto& [slider, runs] : {std::pair{0.f, 5}, std::pair{0.5f, 8}, std::pair{1.f, 11}}) {
        MP_Params p = record();
        p.p[AutoRGBTransformRows::Brightness][0] = 0.4f;
        p.p[AutoRGBTransformRows::Iterations][0] = slider;
        setCombo(p, AutoRGBTransformRows::Layer, 0.f, 100.f);
        EXPECT_EQ(MP_autoRGBTransformRuns(&p), runs);
        const int w = 20, h = 20;
        Image img = testImage(w, h);
        // The progress range is global and the host leaves it changed, so it is set again for
        // every slider value.
        _progressstart = 0.1f;
        _progressdelta = 0.6f;
        ASSERT_EQ(MP_calcPixelAutoRGBTransform(w, h, asFloat(img), asFloat(img), 6, 6, &p), 0);
        // The host divides the range among its runs and moves the start on after each. With five
        // runs that is 0.12 a run, and the start ends at 0.1 + 5 * 0.12 = 0.7. The start is built
        // up by repeated addition, hence the wider tolerance.
        EXPECT_FLOAT_EQ(_progressdelta, 0.6f / float(runs));
        EXPECT_NEAR(_progressstart, 0.7f, 1e-5f);
    }
    // The medians move towards the target: a dark target darkens the image.
    const int w = 24, h = 16;
    const Image src = testImage(w, h);
    MP_Params dark = record();
    dark.p[AutoRGBTransformRows::Brightness][0] = 0.1f;
    dark.p[AutoRGBTransformRows::Iterations][0] = 0.5f;
    setCombo(dark, AutoRGBTransformRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelAutoRGBTransform, dark, src, w, h);
    int64_t before = 0, after = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        before += src[i];
        after += out[i];
    }
    // Only the direction is checked, over the sum of all samples; how close the search comes to
    // its target is left open.
    EXPECT_LT(after, before);
}

TEST_F(ToneTest, RGBTransformsFailWithoutTheirMemory)
{
    const int w = 8, h = 6;
    struct Case {
        HostFn host;
        MP_Params params;
        int allowed;
    };
    MP_Params autoRecord = record();
    // Slider 0 gives five runs, enough for the case that fails in the middle of the search.
    autoRecord.p[AutoRGBTransformRows::Iterations][0] = 0.f;
    setCombo(autoRecord, AutoRGBTransformRows::Layer, 0.f, 100.f);
    // RGBTransform: its temporary image (second pass only). Auto: temporary image,
    // three histograms, then each inner run's private record.
    const Case cases[] = {{MP_calcPixelRGBTransform, transform(0.1f, 0.4f, 0.9f, 50.f), 0},
                          {MP_calcPixelAutoRGBTransform, autoRecord, 0},
                          {MP_calcPixelAutoRGBTransform, autoRecord, 3},
                          {MP_calcPixelAutoRGBTransform, autoRecord, 4},
                          {MP_calcPixelAutoRGBTransform, autoRecord, 6}};
    for (const Case& c : cases) {
        Image src = testImage(w, h), dst(src.size(), 12);
        MP_Params p = c.params;
        MP_failMemoryAfter(c.allowed);
        EXPECT_EQ(c.host(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY) << c.allowed;
        MP_failMemoryAfter(-1);
        // The filler must remain even after some inner runs have succeeded, so the search may not
        // work in the destination.
        EXPECT_EQ(dst, Image(src.size(), 12)) << c.allowed;
    }
}

TEST_F(ToneTest, RGBTransformTablePassRaisesEveryEntryToItsChannelExponent)
{
    MP_RGBTransformValues v;
    // Three different exponents, above and below 1, so that a table filled with another channel's
    // exponent is noticed.
    v.rgb_exponent[0] = 1.5f;
    v.rgb_exponent[1] = 0.5f;
    v.rgb_exponent[2] = 2.f;
    MP_runTablePass(MP_TaskPre1_calcPixelRGBTransform, nullptr, &v);
    // The pass leaves its results in these global tables, one per channel, so they are read before
    // anything else can refill them.
    const float* tables[3] = {MP_temp_table, MP_temp2_table, MP_temp3_table};
    for (int c = 0; c < 3; ++c)
        for (int i : {0, 1, 257, 32768, 65535})
            EXPECT_EQ(tables[c][i], powf(float(i) * MP_SAMPLE_SCALE, v.rgb_exponent[c])) << c << " " << i;
}

// ---- Tone calibration ------------------------------------------------------------------------------

TEST(ToneCalibrateCurves, KnotsAroundTheReferenceValue)
{
    // A slider at 0.5 is neutral: every knot has to lie exactly on the diagonal, whatever the
    // reference value.
    const MP_ToneKnots flat = MP_toneCalibrateCurve(0.3f, 0.5f, 0.5f);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(flat.y[k], flat.x[k]) << k;
    // Reference 0.5, slider 1: weight 1, L = E = 0.15, M = 0.5.
    const MP_ToneKnots up = MP_toneCalibrateCurve(0.5f, 1.f, 0.5f);
    EXPECT_FLOAT_EQ(up.x[1], 0.27f);
    // A positive shift moves a knot part of the way to 1, as x * (1 - L) + L, so it cannot leave
    // the range: 0.27 becomes 0.3795 and 0.45 becomes 0.725. L is 0.3 of M.
    EXPECT_FLOAT_EQ(up.y[1], 0.27f * 0.85f + 0.15f);
    EXPECT_FLOAT_EQ(up.y[2], 0.45f * 0.5f + 0.5f);
    // Reference 0.2, slider 0: S = -1, weight 1 - v = 0.8, so M = -0.4, L = -0.12.
    const MP_ToneKnots down = MP_toneCalibrateCurve(0.2f, 0.f, 0.5f);
    // A negative shift scales the knot towards 0 instead: with M = -0.4 the height is 0.6 of x,
    // with L = -0.12 it is 0.88 of x.
    EXPECT_FLOAT_EQ(down.y[2], down.x[2] * (1.f - 0.4f));
    EXPECT_FLOAT_EQ(down.y[1], down.x[1] * (1.f - 0.12f));
}

MP_Params calibrate(float red, float display, float opacity = 100.f)
{
    MP_Params p = record();
    // All five sliders start neutral; red and display are set afterwards so that their values win
    // over this loop.
    for (int k = 0; k < 5; ++k)
        p.p[k][0] = 0.5f;
    p.p[ToneCalibrateRows::Red][0] = red;
    p.p[ToneCalibrateRows::Display][0] = display;
    float* tint = p.p[ToneCalibrateRows::Tint];
    tint[2] = 0.f; // clamped to 0.01
    tint[3] = tint[4] = 0.5f;
    setCombo(p, ToneCalibrateRows::Layer, 0.f, opacity);
    return p;
}

TEST_F(ToneTest, ToneCalibrateDisplayMarksStayInsideEveryImage)
{
    struct Size {
        int w, h;
        bool marks;
    };
    // Marks are expected only where both sides have at least 3 pixels. The single row, the single
    // column and the 2x2 image must come out the same with the display on, and 3x3 is the smallest
    // that shows a difference.
    for (const Size& s : {Size{2, 2, false}, Size{1, 5, false}, Size{5, 1, false}, Size{3, 3, true}, Size{40, 30, true}}) {
        const Image src = testImage(s.w, s.h);
        const Image plain = run(MP_calcPixelToneCalibrate, calibrate(0.8f, 0.f), src, s.w, s.h);
        const Image shown = run(MP_calcPixelToneCalibrate, calibrate(0.8f, 1.f), src, s.w, s.h);
        // Comparing with the flag tests both directions: marks that are missing and marks drawn
        // where there is no room.
        EXPECT_EQ(shown != plain, s.marks) << s.w << "x" << s.h;
        EXPECT_EQ(messages().back(), 1.f);
    }
}

// Without the display there are five requests, so allowed runs from 0 to 4; the curve tables of
// the display make it six. Each pass refuses the next request in the order listed below.
TEST_F(ToneTest, ToneCalibrateFailsWhenAnyBufferOrInnerRunFails)
{
    const int w = 7, h = 6;
    // Requests: temporary image, (curve tables,) record copy, colour gradation scratch,
    // record copy, luminance gradation scratch.
    for (float display : {0.f, 1.f})
        for (int allowed = 0; allowed <= (display > 0.f ? 5 : 4); ++allowed) {
            Image src = testImage(w, h), dst(src.size(), 31);
            MP_Params p = calibrate(0.7f, display);
            MP_ClearBuffer();
            MP_failMemoryAfter(allowed);
            EXPECT_EQ(MP_calcPixelToneCalibrate(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY)
                << display << " " << allowed;
            MP_failMemoryAfter(-1);
            EXPECT_EQ(dst, Image(src.size(), 31));
            // A failed run must still end its progress at 1, as a successful one does.
            EXPECT_EQ(messages().back(), 1.f);
        }
}

// ---- White correction ------------------------------------------------------------------------------

MP_Params correction(float value, float opacity = 100.f)
{
    MP_Params p = record();
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = value;
    setCombo(p, BWcorrectionRows::Layer, 0.f, opacity);
    return p;
}

TEST_F(ToneTest, BWcorrectionNearNeutralGivesAByteCopy)
{
    const int w = 15, h = 8;
    const Image src = testImage(w, h);
    // A slider 0.0004 away from 0.5 on either side still counts as neutral. The result then has to
    // match byte for byte, which a gradation run with its rounding could not promise.
    for (float v : {0.5f, 0.5004f, 0.4996f}) {
        Image in = src, dst(src.size(), 3);
        MP_Params p = correction(v);
        ASSERT_EQ(MP_calcPixelBWcorrection(w, h, asFloat(in), asFloat(dst), 6, 6, &p), 0);
        EXPECT_EQ(dst, src) << v;
    }
    // A real step changes the image.
    EXPECT_NE(run(MP_calcPixelBWcorrection, correction(0.7f), src, w, h), src);
}

TEST_F(ToneTest, BWcorrectionKnotsFollowTheMedian)
{
    const Image grey = enginetest::flatImage(9, 9, 32768, 32768, 32768);
    MP_Params p = correction(0.5f);
    // Starts at a wrong value, so a function that succeeds without setting it is caught. The
    // median is measured from mid-grey: 32768 / 65535 is 0.5 and comes back as about 0.
    float median = 1.f;
    ASSERT_TRUE(MP_bwCorrectionMedian(grey.data(), 9, 9, &p, median));
    EXPECT_NEAR(median, 0.f, 0.001f);
    const float whites[4] = {0.2f, 0.5f, 0.65f, 0.8f}, blacks[4] = {0.2f, 0.35f, 0.5f, 0.8f};
    const MP_ToneKnots w = MP_bwCorrectionCurve(true, 0.f, 1.f), b = MP_bwCorrectionCurve(false, 0.f, -1.f);
    // The white curve raises its knots by growing amounts, 0.2 to 0.22 and 0.8 to 0.95. The black
    // curve is its mirror and lowers them in reverse order, 0.2 to 0.05 and 0.8 to 0.78.
    const float ww[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(w.x[k + 1], whites[k]);
        EXPECT_FLOAT_EQ(b.x[k + 1], blacks[k]);
        EXPECT_FLOAT_EQ(w.y[k + 1], whites[k] + ww[k]);
        EXPECT_FLOAT_EQ(b.y[k + 1], blacks[k] - ww[3 - k]);
    }
}

TEST_F(ToneTest, BWcorrectionFailsWhenAnyInnerRunFails)
{
    const int w = 7, h = 6;
    // The temporary image, the median's partial histograms, then four steps, each a
    // record copy and a scratch request.
    for (int allowed = 0; allowed <= 9; ++allowed) {
        Image src = testImage(w, h), dst(src.size(), 41);
        // 0.7 is well outside the neutral band, so all four steps run and the count of 2 + 4 * 2 =
        // 10 requests holds.
        MP_Params p = correction(0.7f, 60.f);
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(MP_calcPixelBWcorrection(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY) << allowed;
        MP_failMemoryAfter(-1);
        // With 9 allowed, three steps are complete and only the last scratch request is refused;
        // the destination must still be untouched.
        EXPECT_EQ(dst, Image(src.size(), 41)) << allowed;
    }
}

} // namespace
