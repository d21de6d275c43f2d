// Tone calibration and white correction: two hosts that shape gradation curves from
// a few sliders and run the gradation hosts on a temporary image, which their own
// full task then mixes into the destination. ToneCalibrate bends one curve per
// channel and one luminance curve around a picked reference colour (and can draw
// them into the image); BWcorrection removes casts and sets brightness separately in
// the whites and the blacks, with knots that follow the image's median luminance.
#include "engine/tone/MP_tonecalibrate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/tone/MP_gradation.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

// One entry for every 16-bit sample value; it is also the distance between the four tables laid
// end to end in the display buffer.
constexpr int32_t kEntries = 65536;

// Interleaves the knots as x0, y0, x1, y1 and so on, filling the first twelve columns of the row.
void setKnots(MP_Params& p, int32_t row, const MP_ToneKnots& k)
{
    for (int32_t j = 0; j < 6; ++j) {
        MP_row(p, row)[2 * j] = k.x[j];
        MP_row(p, row)[2 * j + 1] = k.y[j];
    }
}

// Runs the colour gradation (three curves) or the luminance gradation (one) from
// `from` into `to` with a private record whose slots hold only the curves.
int32_t runCurves(const MP_Params& outer, const MP_ToneKnots* curves, int32_t count, int32_t width, int32_t height,
                  float* from, float* to, uint32_t srcPixelSize, uint32_t dstPixelSize)
{
    const MP_InnerRun run = count == 3
                                ? MP_InnerRun{MP_calcPixelColorGradation, ColorGradationRows::Layer,
                                              ColorGradationRows::Geometry}
                                : MP_InnerRun{MP_calcPixelGradationLagrange, GradationLagrangeRows::Layer,
                                              GradationLagrangeRows::Geometry};
    return MP_runInnerHost(
        run, outer,
        [&](MP_Params& q) {
            // The clearing has to come first: it covers the curve rows too, so knots written
            // before it would be lost.
            for (int32_t r = 0; r < MP_MAX_PARAMETER; ++r)
                std::memset(MP_row(q, r), 0, MP_ROW_BYTES);
            for (int32_t c = 0; c < count; ++c)
                setKnots(q, c, curves[c]);
        },
        width, height, from, to, srcPixelSize, dstPixelSize);
}

} // namespace

// Bends the identity line around v. A slider at 0.5 gives S = 0 and y = x; above it the four inner
// knots are mixed towards 1, below it they are scaled towards 0. For v = 0.4, slider 1 and
// smoothing 0.5, the weights are 0.06, 0.2, 0.2, 0.06, so x = 0.216, 0.36, 0.46, 0.676 become y =
// 0.263, 0.488, 0.568, 0.695. v must lie strictly between 0 and 1, otherwise knots fall on the
// same x.
MP_ToneKnots MP_toneCalibrateCurve(float v, float slider, float smoothing)
{
    // Smoothing 0..1 gives E = 0.05..0.25. It scales only the outer pair of weights, so more
    // smoothing spreads the bend further from v, while the inner pair stays at half the slider's
    // strength.
    const float E = (smoothing * 0.4f + 0.1f) * 0.5f;
    const float S = slider * 2.f - 1.f;
    MP_ToneKnots k;
    k.x[0] = 0.f;
    // Two knots sit below v and two above, at fixed fractions of the distance to 0 and to 1, so v
    // itself is never a knot.
    k.x[1] = 0.54f * v;
    k.x[2] = 0.9f * v;
    k.x[3] = 0.1f * (1.f - v) + v;
    k.x[4] = 0.46f * (1.f - v) + v;
    k.x[5] = 1.f;
    const float B = (v == 0.5f || S == 0.f) ? 1.f : (S > 0.f ? v : 1.f - v);
    const float L = E * S * B, M = 0.5f * S * B;
    const float w[4] = {L, M, M, L};
    for (int32_t j = 1; j <= 4; ++j)
        k.y[j] = S >= 0.f ? k.x[j] * (1.f - w[j - 1]) + w[j - 1] : k.x[j] * (1.f + w[j - 1]);
    k.y[0] = 0.f;
    k.y[5] = 1.f;
    return k;
}

void MP_toneCalibrateDisplay(uint16_t* img, int32_t width, int32_t height, float* const (&tables)[4])
{
    // Marks need a pixel with a neighbour on every side: none in images narrower or
    // lower than three pixels.
    if (width < 3 || height < 3)
        return;
    for (int32_t i = 0; i < kEntries; ++i) {
        const float x = float(i) / 65536.f;
        // The clamps on column and row leave room for the plus-shaped mark, whose arms reach one
        // pixel to every side. At height 100 a table value of 0.25 lands on row 99 - 25 = 74, and
        // a value of 1 gives -1, which is held at row 1.
        const int32_t column = std::clamp(int32_t(float(width) * x), 1, width - 2);
        // Brightness climbs from half to nearly full scale along the curve, so the marks never get
        // darker than mid grey.
        const uint16_t grey = uint16_t(int32_t((x * 0.5f + 0.5f) * 65535.f));
        for (int32_t curve = 0; curve < 4; ++curve) {
            const int32_t row = std::clamp((height - 1) - int32_t(float(height) * tables[curve][i]), 1, height - 2);
            const int32_t at[5][2] = {{column, row}, {column - 1, row}, {column + 1, row}, {column, row - 1},
                                      {column, row + 1}};
            for (const auto& p : at) {
                uint16_t* px = img + (size_t(p[1]) * size_t(width) + size_t(p[0])) * 3;
                // A colour curve overwrites its own channel and leaves the other two as the image
                // had them; the luminance curve writes all three. Being last in the loop, it wins
                // where marks of the same entry overlap.
                for (int32_t c = 0; c < 3; ++c)
                    if (curve == 3 || curve == c)
                        px[c] = grey;
            }
        }
    }
}

MP_TONE_LANE_TASK void MP_Task_calcPixelToneCalibrate(TaskFuncParams t)
{
    // With Always, pixels inside the geometry go through the mix even at a mask of 1, where the
    // source's share is simply 0.
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelBWcorrection(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}

namespace {

int32_t toneCalibrate(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                      uint32_t dstPixelSize, MP_Params* params)
{
    const float* picked = MP_row(params, ToneCalibrateRows::Tint);
    // The limits keep the reference off 0 and 1, where the knots of MP_toneCalibrateCurve would
    // coincide. The mean used for the luminance curve stays within the same limits.
    const float ref[3] = {MP_clamp(picked[2], 0.01f, 0.99f), MP_clamp(picked[3], 0.01f, 0.99f),
                          MP_clamp(picked[4], 0.01f, 0.99f)};
    const bool display = MP_value(params, ToneCalibrateRows::Display) >= 0.5f;
    MP_HostBuffer temporary(MP_imageBytes(width, height));
    // The tables are needed only for drawing, so without the display the buffer has size 0 and its
    // state is not checked.
    MP_HostBuffer tableMemory(display ? 4 * kEntries * sizeof(float) : 0);
    if (!temporary.ok() || (display && !tableMemory.ok()))
        return MP_OUTOFMEMORY;
    const float smoothing = MP_value(params, ToneCalibrateRows::Smoothing);
    MP_ToneKnots curves[4];
    // Relies on the red, green and blue slider rows being consecutive, in the order of ref.
    for (int32_t c = 0; c < 3; ++c)
        curves[c] = MP_toneCalibrateCurve(ref[c], MP_value(params, ToneCalibrateRows::Red + c), smoothing);
    curves[3] = MP_toneCalibrateCurve((ref[0] + ref[1] + ref[2]) / 3.f, MP_value(params, ToneCalibrateRows::Luminance),
                                      smoothing);
    float* tmp = temporary.as<float>();
    // The luminance run works in place on the result of the colour run, and is skipped if that one
    // failed.
    if (runCurves(*params, curves, 3, width, height, source, tmp, srcPixelSize, dstPixelSize) != 0 ||
        runCurves(*params, curves + 3, 1, width, height, tmp, tmp, srcPixelSize, dstPixelSize) != 0)
        return MP_OUTOFMEMORY;
    // Drawn after both runs, so the curves do not alter the marks, but before the final mix, so
    // layer opacity and geometry still apply to them.
    if (display) {
        float* const tables[4] = {tableMemory.as<float>(), tableMemory.as<float>() + kEntries,
                                  tableMemory.as<float>() + 2 * kEntries, tableMemory.as<float>() + 3 * kEntries};
        for (int32_t c = 0; c < 4; ++c) {
            const MP_ToneKnots& k = curves[c];
            MP_cubicSplineTable(0, kEntries, tables[c], k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                                k.y[2], k.y[3], k.y[4], k.y[5]);
        }
        MP_toneCalibrateDisplay(temporary.as<uint16_t>(), width, height, tables);
    }
    MP_reportProgress(0.9f);
    return MP_finishEffectHost(MP_Task_calcPixelToneCalibrate, params, ToneCalibrateRows::Layer,
                               ToneCalibrateRows::Geometry, width, height, source, dest, tmp);
}

} // namespace

int32_t MP_calcPixelToneCalibrate(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int32_t result = toneCalibrate(width, height, source, dest, srcPixelSize, dstPixelSize, params);
    // Completion is reported on failure too; only an empty image returns without it.
    MP_reportProgress(1.f);
    return result;
}

// ---- BWcorrection ------------------------------------------------------------------------------

bool MP_bwCorrectionMedian(const uint16_t* src, int32_t width, int32_t height, MP_Params* params, float& median)
{
    int64_t h[MP_SAMPLED_LUMINANCE_BINS];
    if (!MP_sampledLuminanceHistogram(src, width, height, params, h))
        return false;
    // The sample count must match the step of 3 in MP_sampledLuminanceHistogram, rounded up per
    // axis: 100 x 50 pixels give 34 x 17 = 578 samples. Changing one without the other would shift
    // the median.
    const int64_t n = int64_t((width + 2) / 3) * int64_t((height + 2) / 3);
    int64_t sum = 0;
    median = 0.f;
    for (int32_t j = 0; j < MP_SAMPLED_LUMINANCE_BINS; ++j) {
        sum += h[j];
        if (sum >= n / 2) {
            median = (float(j) / 16384.f - 0.5f) * 2.f;
            break;
        }
    }
    return true;
}

// Places the inner knots by the median and lifts or lowers them by weight x amount; amount 0 gives
// the identity. A brighter median moves the white knots up and the black knots down. The weights
// peak at the upper knots for whites and at the lower ones for blacks. For whites with m = 0.5 and
// amount 1.1, the last inner knot has x = 0.8 + 0.04 x 0.5 = 0.82 and y = 0.82 + 0.15 x 1.1 =
// 0.985.
MP_ToneKnots MP_bwCorrectionCurve(bool whites, float m, float amount)
{
    // Base position and shift per unit of median. For m within -1..1 the knots keep their
    // ascending order, which has to survive a change to these numbers.
    static const float kWhiteX[4][2] = {{0.2f, 0.05f}, {0.5f, 0.12f}, {0.65f, 0.09f}, {0.8f, 0.04f}};
    static const float kBlackX[4][2] = {{0.2f, -0.04f}, {0.35f, -0.09f}, {0.5f, -0.12f}, {0.8f, -0.05f}};
    static const float kWhiteW[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    static const float kBlackW[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    MP_ToneKnots k;
    k.x[0] = k.y[0] = 0.f;
    k.x[5] = k.y[5] = 1.f;
    for (int32_t j = 0; j < 4; ++j) {
        const float(&x)[2] = whites ? kWhiteX[j] : kBlackX[j];
        k.x[j + 1] = x[0] + x[1] * m;
        k.y[j + 1] = k.x[j + 1] + (whites ? kWhiteW[j] : kBlackW[j]) * amount;
    }
    return k;
}

namespace {

// The four curve steps; returns -1 when an inner run fails, else whether any ran.
int32_t bwCorrectionSteps(const MP_Params& p, float m, int32_t width, int32_t height, float* source, float* tmp,
                          uint32_t srcPixelSize, uint32_t dstPixelSize)
{
    // Maps a slider 0..1 to -1.1..1.1 with 0.5 as neutral. The inverted form flips the sign: 0.75
    // gives -0.55 instead of 0.55.
    auto amount = [&p](int32_t row, bool inverted) {
        const float v = MP_value(p, row);
        return 1.1f * (inverted ? (1.f - v) * 2.f - 1.f : v * 2.f - 1.f);
    };
    const float wc = amount(BWcorrectionRows::WhiteCyan, true), wm = amount(BWcorrectionRows::WhiteMagenta, true),
                wy = amount(BWcorrectionRows::WhiteYellow, true), t = amount(BWcorrectionRows::White, false);
    const float bc = amount(BWcorrectionRows::BlackCyan, true), bm = amount(BWcorrectionRows::BlackMagenta, true),
                by = amount(BWcorrectionRows::BlackYellow, true), u = amount(BWcorrectionRows::Black, false);
    struct Step {
        bool whites;
        int32_t count;
        float amounts[3];
        float message;
    };
    // The colour amounts are for red, green and blue, each the mean of the two sliders not
    // complementary to it. WhiteCyan at 1 with the others at 0.5 gives 0, -0.55, -0.55: green and
    // blue drop in the whites and red stays.
    const Step steps[4] = {{true, 3, {(wm + wy) / 2.f, (wc + wy) / 2.f, (wc + wm) / 2.f}, 0.3f},
                           {true, 1, {t, 0.f, 0.f}, 0.5f},
                           {false, 3, {(bm + by) / 2.f, (by + bc) / 2.f, (bc + bm) / 2.f}, 0.8f},
                           {false, 1, {u, 0.f, 0.f}, 0.9f}};
    bool ran = false;
    for (const Step& s : steps) {
        bool active = false;
        MP_ToneKnots curves[3];
        for (int32_t c = 0; c < s.count; ++c) {
            // One channel above the threshold is enough to run the step. All its curves are built
            // regardless, since the colour run takes three and a neutral one is the identity.
            active = active || std::fabs(s.amounts[c]) > 0.001f;
            curves[c] = MP_bwCorrectionCurve(s.whites, m, s.amounts[c]);
        }
        if (active) {
            // The first step that runs reads the source, later ones continue in place on tmp.
            // Until a step has run, tmp holds no image.
            if (runCurves(p, curves, s.count, width, height, ran ? tmp : source, tmp, srcPixelSize, dstPixelSize) != 0)
                return -1;
            ran = true;
        }
        MP_reportProgress(s.message);
    }
    return ran ? 1 : 0;
}

} // namespace

int32_t MP_calcPixelBWcorrection(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer temporary(MP_imageBytes(width, height));
    int32_t result = MP_OUTOFMEMORY;
    if (temporary.ok()) {
        float m = 0.f;
        // The median is taken once from the untouched source, so all four steps place their knots
        // by the same value even after the whites have changed.
        const int32_t ran =
            MP_bwCorrectionMedian(reinterpret_cast<const uint16_t*>(source), width, height, params, m)
                ? bwCorrectionSteps(*params, m, width, height, source, temporary.as<float>(), srcPixelSize,
                                    dstPixelSize)
                : -1;
        // A negative value covers both a failed histogram and a failed inner run, and leaves the
        // out-of-memory result standing. With 0 the temporary image was never written, so the
        // source itself serves as the effect.
        if (ran >= 0)
            result = MP_finishEffectHost(MP_Task_calcPixelBWcorrection, params, BWcorrectionRows::Layer,
                                         BWcorrectionRows::Geometry, width, height, source, dest,
                                         ran > 0 ? temporary.as() : static_cast<void*>(source));
    }
    MP_reportProgress(1.f);
    return result;
}
