// Preview size, the zoom strategies (single-threaded and on the task pool) and the
// preview picture: documented values, plain reference implementations of the
// bilinear and box formulas, and task-pool results equal to single-threaded ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "engine_fixture.h"

namespace {

// Compares the zoom and preview functions with hand-computed values, with the two reference
// implementations below, and the MP_MT_ variants with their MP_UI_ counterparts. The settings that
// steer them are shared engine state: the tests set them before a call and do not put them back
// themselves, so the fixture holds a KeepSetting for each. Pictures are row-major with interleaved
// channels, and strides count pixels, not samples or bytes.
class PreviewZoom : public ::testing::Test {
protected:
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    // MP_UI_calcPreviewResolution changes this factor as a side effect, so even a test that calls
    // no setter needs it kept.
    enginetest::KeepSetting<float> factor_{MP_UI_GetPreviewScalingFactor, MP_UI_SetPreviewScalingFactor};
    enginetest::KeepSetting<int> limit_{MP_UI_GetLimitPixelMode, MP_UI_SetLimitPixelMode};
    enginetest::KeepSetting<float> gamma_{MP_UI_GetHDRGammaValue, MP_UI_SetHDRGammaValue};
};

using Pixels = std::vector<uint16_t>;

// Deterministic pseudo-random samples.
Pixels noise(int w, int h, int channels = 3, uint32_t seed = 777)
{
    Pixels px(size_t(w) * size_t(h) * size_t(channels));
    for (auto& v : px) {
        // The unsigned product wraps at 32 bits, which is well defined, so a given seed yields the
        // same picture on each platform. The sample comes from the upper half because the low bits
        // of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return px;
}

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Straight transcription of the 14-bit bilinear formula, one pixel at a time.
Pixels referenceBilinear(const Pixels& s, int channels, int sw, int sh, int dw, int dh, float x1, float y1, float x2,
                         float y2)
{
    Pixels d(size_t(dw) * size_t(dh) * size_t(channels));
    // Destination pixel j samples at x1 + rx * j with no half-pixel shift, so pixel 0 lands
    // exactly on x1. Enlarging 2 columns to 4 gives the positions 0, 0.5, 1 and 1.5.
    const float rx = (x2 - x1) / float(dw), ry = (y2 - y1) / float(dh);
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            const float fx = rx * float(j) + x1;
            const int tx = int(fx);
            // The right neighbour is derived from the clamped left one. In the last column both
            // are the same sample, so the weight no longer matters and nothing past the row is
            // read.
            const int xa = clampi(tx, 0, sw - 1), xb = clampi(xa + 1, 0, sw - 1);
            // The fraction becomes a 14-bit weight, 0.5 giving 8192. It is taken against the
            // unclamped tx, so clamping the column does not change it.
            const int wx = int((fx - float(tx)) * 16384.f);
            const float fy = ry * float(i) + y1;
            const int ty = int(fy);
            const int wy = int((fy - float(ty)) * 16384.f);
            const int ya = clampi(ty, 0, sh - 1), yb = clampi(ya + 1, 0, sh - 1);
            for (int c = 0; c < channels; ++c) {
                auto S = [&](int x, int y) { return int(s[(size_t(y) * size_t(sw) + size_t(x)) * channels + c]); };
                // Blends vertically first, then horizontally, and each shift drops its remainder.
                // The tests compare for exact equality, so swapping the two passes or merging the
                // shifts could change the last bit. The largest product sum, 65535 * 16384, still
                // fits in an int.
                const int left = (S(xa, yb) * wy + S(xa, ya) * (16384 - wy)) >> 14;
                const int right = (S(xb, yb) * wy + S(xb, ya) * (16384 - wy)) >> 14;
                d[(size_t(i) * size_t(dw) + size_t(j)) * channels + c] =
                    uint16_t((left * (16384 - wx) + right * wx) >> 14);
            }
        }
    return d;
}

// Straight transcription of the box average.
Pixels referenceBox(const Pixels& s, int sw, int sh, int dw, int dh, float x1, float y1, float x2, float y2)
{
    Pixels d(size_t(dw) * size_t(dh) * 3);
    const float rx = (x2 - x1) / float(dw), ry = (y2 - y1) / float(dh);
    // Half the scale, truncated: a scale of 2 gives 1 and so a window of two samples, and a scale
    // of 3 gives the same. Below 2 the half width is 0 and the window is empty.
    const int hx = int(0.5f * rx), hy = int(0.5f * ry);
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            // The start and the step are truncated separately, and that is not the same as
            // truncating their sum. With y1 = 2.25, ry = 2.632 and i = 3 the centre is 2 + 7 = 9,
            // while the sum 10.147 would give 10. The window is half open, r0 included and r1
            // excluded.
            const int r0 = std::max(0, int(y1) - hy + int(float(i) * ry));
            const int r1 = std::min(sh, int(y1) + hy + int(float(i) * ry));
            const int c0 = std::max(0, int(x1) - hx + int(float(j) * rx));
            const int c1 = std::min(sw, int(x1) + hx + int(float(j) * rx));
            for (int c = 0; c < 3; ++c) {
                // An int would overflow once a window held more than 32768 full-white samples.
                long long sum = 0;
                for (int y = r0; y < r1; ++y)
                    for (int x = c0; x < c1; ++x)
                        sum += s[(size_t(y) * size_t(sw) + size_t(x)) * 3 + c];
                const int n = (c1 - c0) * (r1 - r0);
                // An empty window gives 0 instead of a division by zero. Multiplying by the float
                // reciprocal is part of the compared result; an integer division could differ by
                // one.
                d[(size_t(i) * size_t(dw) + size_t(j)) * 3 + c] = n > 0 ? uint16_t(int(float(sum) * (1.f / float(n)))) : 0;
            }
        }
    return d;
}

TEST_F(PreviewZoom, PreviewResolutionFitsTheMegapixelLimit)
{
    struct Case {
        float w, h, mp, outW, outH;
    } cases[] = {{4000, 3000, 2.f, 1632, 1224}, {6000, 4000, 1.f, 1224, 816}, {800, 600, 2.f, 800, 600}};
    // Both sides shrink by the square root of limit over pixel count and lose their fraction: for
    // 4000 x 3000 at 2 megapixels that is about 0.408, giving 1632 x 1224. A picture already under
    // the limit, such as 800 x 600, keeps its size and scale 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " @ " << c.mp);
        float w = 0, h = 0, scale = 0;
        MP_UI_calcPreviewResolution(&w, &h, &scale, c.w, c.h, c.mp);
        EXPECT_EQ(w, c.outW);
        EXPECT_EQ(h, c.outH);
        EXPECT_LE(w * h, c.mp * 1e6f);
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), scale);
        if (c.outW == c.w) {
            EXPECT_EQ(scale, 1.f);
        }
    }
    float w = 0, h = 0;
    // The scale pointer may be null; the factor still has to reach the engine setting.
    MP_UI_calcPreviewResolution(&w, &h, nullptr, 4000, 3000, 2.f);
    EXPECT_NEAR(MP_UI_GetPreviewScalingFactor(), 0.40823f, 2e-5f);
}

TEST_F(PreviewZoom, ExactSizeCopiesSourceRowsByteForByte)
{
    const int sw = 40, sh = 20, dw = 12, dh = 7;
    const Pixels src = noise(sw, sh);
    Pixels dst(size_t(dw) * dh * 3, 0);
    // The source rectangle is as large as the destination, so the scale is 1 and row i must equal
    // source row 5 + i from column 10 on. A pixel takes 6 bytes, three 16-bit samples.
    MP_MT_zoomPreviewPicture(src.data(), dst.data(), dw, dh, dw, sw, sh, 10, 5, 10 + dw, 5 + dh);
    for (int i = 0; i < dh; ++i)
        EXPECT_EQ(0, std::memcmp(&dst[size_t(i) * dw * 3], &src[(size_t(5 + i) * sw + 10) * 3], size_t(dw) * 6)) << i;
}

TEST_F(PreviewZoom, StrategyFollowsTheScale)
{
    // (source rectangle size, destination size) and the variant the dispatchers must pick.
    struct Case {
        int rw, rh, dw, dh;
        bool box;
    } cases[] = {{30, 30, 20, 20, false}, {40, 40, 20, 20, true}, {60, 30, 20, 20, false}, {60, 60, 20, 20, true},
                 {10, 10, 25, 25, false}};
    const int sw = 64, sh = 64;
    const Pixels src = noise(sw, sh);
    // Box averaging is expected from a reduction by 2 on both axes. 30 to 20 is only 1.5 and stays
    // bilinear, and so does 60 x 30 to 20 x 20, where one axis shrinks by 3 but the other by 1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rw << "x" << c.rh << " -> " << c.dw << "x" << c.dh);
        const size_t n = size_t(c.dw) * c.dh * 3;
        // The three buffers start with different values, so a pixel that a variant fails to write
        // shows up as a mismatch.
        Pixels st(n, 1), mt(n, 2), expected(n, 3);
        MP_UI_zoomPreviewPicture(src.data(), st.data(), c.dw, c.dh, c.dw, sw, sh, 0, 0, c.rw, c.rh);
        MP_MT_zoomPreviewPicture(src.data(), mt.data(), c.dw, c.dh, c.dw, sw, sh, 0, 0, c.rw, c.rh);
        if (c.box)
            MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), expected.data(), c.dw, c.dh, c.dw, sw, sh, 0,
                                                           0, c.rw, c.rh);
        else
            MP_UI_zoomPreviewPictureInterpolate(src.data(), expected.data(), c.dw, c.dh, c.dw, sw, sh, 0, 0, c.rw,
                                                c.rh);
        EXPECT_EQ(st, expected);
        EXPECT_EQ(mt, expected);
    }
}

TEST_F(PreviewZoom, BilinearEnlargementClampsAtTheRightEdge)
{
    const Pixels src = {0, 0, 0, 65535, 65535, 65535};
    Pixels dst(4 * 3, 1);
    MP_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    // At position 0.5 the weight is 8192, and 65535 * 8192 >> 14 gives 32767. Position 1.5 has no
    // right neighbour, so it blends the last pixel with itself and stays at 65535.
    const uint16_t expected[4] = {0, 32767, 65535, 65535};
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst[size_t(j) * 3 + c], expected[j]) << j;
}

TEST_F(PreviewZoom, BoxWindowIsCutAtTheImageEdge)
{
    Pixels src(4 * 4 * 3);
    // Each pixel has its own thousand and each channel its own unit, so a wrong position or
    // channel changes the result. The largest value, 15002, fits in 16 bits.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(1000 * (i / 3) + (i % 3));
    Pixels dst(2 * 2 * 3, 1);
    MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), dst.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    // Pixel (0, 0): only source pixel (0, 0); pixel (1, 1): rows and columns 1..2.
    for (int c = 0; c < 3; ++c) {
        // The scale is 2 and the half width 1, so the window of pixel 0 runs from -1 to 1 and is
        // cut to the single sample 0. The average must divide by the samples left after the cut,
        // not by the full window.
        EXPECT_EQ(dst[size_t(c)], src[size_t(c)]);
        // For channel 0 these are source pixels 5, 6, 9 and 10, so the average is 7500.
        const int avg = (int(src[(1 * 4 + 1) * 3 + c]) + src[(1 * 4 + 2) * 3 + c] + src[(2 * 4 + 1) * 3 + c] +
                         src[(2 * 4 + 2) * 3 + c]) / 4;
        EXPECT_NEAR(dst[(1 * 2 + 1) * 3 + c], avg, 1);
    }
}

TEST_F(PreviewZoom, VariantsMatchTheirFormulasOnAnyThreadCount)
{
    struct Window {
        int sw, sh, dw, dh;
        float x1, y1, x2, y2;
    } windows[] = {{37, 29, 53, 41, 0, 0, 37, 29},   {64, 48, 21, 17, 3.5f, 2.25f, 60, 47},
                   {50, 50, 13, 11, 0, 0, 50, 50},   {33, 19, 33, 19, 0.5f, 0.5f, 33, 19},
                   {80, 60, 7, 5, 10, 10, 75, 58}};
    // The variants are called directly, past the choice by scale, so the box average also runs on
    // enlargements, where its windows are empty and the result is 0. With 8 threads the 5-row
    // destination has fewer rows than threads.
    for (const Window& w : windows)
        for (int threads : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << w.sw << "x" << w.sh << " -> " << w.dw << "x" << w.dh << " on "
                                            << threads);
            MP_UI_SetIdealThreadCount(threads);
            const Pixels src = noise(w.sw, w.sh);
            const size_t n = size_t(w.dw) * w.dh * 3;
            const Pixels bil = referenceBilinear(src, 3, w.sw, w.sh, w.dw, w.dh, w.x1, w.y1, w.x2, w.y2);
            Pixels st(n, 1), mt(n, 2);
            MP_UI_zoomPreviewPictureInterpolate(src.data(), st.data(), w.dw, w.dh, w.dw, w.sw, w.sh, w.x1, w.y1,
                                                w.x2, w.y2);
            MP_MT_zoomPreviewPictureInterpolate(src.data(), mt.data(), w.dw, w.dh, w.dw, w.sw, w.sh, w.x1, w.y1,
                                                w.x2, w.y2);
            EXPECT_EQ(st, bil);
            EXPECT_EQ(mt, bil);

            const Pixels box = referenceBox(src, w.sw, w.sh, w.dw, w.dh, w.x1, w.y1, w.x2, w.y2);
            Pixels bst(n, 1), bmt(n, 2);
            MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), bst.data(), w.dw, w.dh, w.dw, w.sw, w.sh,
                                                           w.x1, w.y1, w.x2, w.y2);
            MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), bmt.data(), w.dw, w.dh, w.dw, w.sw, w.sh,
                                                           w.x1, w.y1, w.x2, w.y2);
            EXPECT_EQ(bst, box);
            EXPECT_EQ(bmt, box);

            // Weights have one channel, so the same reference runs with a channel count of 1;
            // another seed keeps them distinct from the picture.
            const Pixels weights = noise(w.sw, w.sh, 1, 99);
            Pixels wmt(size_t(w.dw) * w.dh, 7);
            MP_MT_zoomWeightBufferInterpolate(weights.data(), wmt.data(), w.dw, w.dh, w.dw, w.sw, w.sh, w.x1, w.y1,
                                              w.x2, w.y2);
            EXPECT_EQ(wmt, referenceBilinear(weights, 1, w.sw, w.sh, w.dw, w.dh, w.x1, w.y1, w.x2, w.y2));
        }
}

TEST_F(PreviewZoom, DestinationStrideLeavesTheMarginAlone)
{
    const int sw = 16, sh = 16, dw = 5, dh = 4, stride = 9;
    const Pixels src = noise(sw, sh);
    Pixels dst(size_t(stride) * dh * 3, 4242);
    // 16 to 5 and 16 to 4 reduce by 3.2 and 4, so the dispatcher takes the box average, and the
    // packed picture below can come straight from that variant.
    MP_MT_zoomPreviewPicture(src.data(), dst.data(), dw, dh, stride, sw, sh, 0, 0, sw, sh);
    Pixels packed(size_t(dw) * dh * 3);
    MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), packed.data(), dw, dh, dw, sw, sh, 0, 0, sw, sh);
    for (int i = 0; i < dh; ++i) {
        EXPECT_EQ(0, std::memcmp(&dst[size_t(i) * stride * 3], &packed[size_t(i) * dw * 3], size_t(dw) * 6));
        // Samples 15 to 26 of each row are the four margin pixels between width 5 and stride 9 and
        // must keep their fill.
        for (int j = dw * 3; j < stride * 3; ++j)
            EXPECT_EQ(dst[size_t(i) * stride * 3 + j], 4242);
    }
}

TEST_F(PreviewZoom, NullBuffersAndEmptyDestinationsDrawNothing)
{
    const Pixels src = noise(8, 8);
    Pixels dst(8 * 8 * 3, 11);
    const Pixels before = dst;
    // Each call has one thing wrong: a null source or destination, a zero width or a negative
    // height. Every other argument is usable, so a missing check would show in the buffers.
    MP_UI_zoomPreviewPicture(nullptr, dst.data(), 4, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_MT_zoomPreviewPicture(src.data(), nullptr, 4, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_MT_zoomPreviewPicture(src.data(), dst.data(), 0, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 4, -1, 4, 8, 8, 0, 0, 8, 8);
    std::vector<uint32_t> argb(64, 5);
    // The first 0 here is the gamma switch, while in the next call, which has no such parameter,
    // it is the destination width.
    MP_UI_previewColor(nullptr, argb.data(), 0, 8, 8, 8, 8, 8, 0, 0, 8, 8);
    MP_UI_previewColorSimple(src.data(), argb.data(), 0, 8, 8, 8, 8, 0, 0, 8, 8);
    EXPECT_EQ(dst, before);
    EXPECT_EQ(argb, std::vector<uint32_t>(64, 5));
}

TEST_F(PreviewZoom, NearestNeighbourPicksTheSamplePositions)
{
    const int sw = 8, sh = 6;
    const Pixels src = noise(sw, sh);
    Pixels dst(size_t(4) * 3 * 3);
    MP_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 4, 3, 4, sw, sh, 0, 0, 8, 6);
    // The step is 2 on both axes, so pixel (i, j) is an unblended copy of source row 2i, column
    // 2j.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(0, std::memcmp(&dst[(size_t(i) * 4 + j) * 3], &src[(size_t(2 * i) * sw + 2 * j) * 3], 6));
}

TEST_F(PreviewZoom, PreviewPictureTakesHighBytesOrGammaOrFalseColours)
{
    const Pixels src = {65535, 65535, 65535, 0, 0, 0, 32768, 32768, 32768, 0x1234, 0xABCD, 0xFF00};
    std::vector<uint32_t> out(4, 0);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_previewColor(src.data(), out.data(), 0, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(out[0], 0xFFFFFFFFu);
    EXPECT_EQ(out[1], 0xFF000000u);
    // The last source pixel has three different high bytes, 12, AB and FF, which pins the channel
    // order: the first channel goes to bits 16 to 23, below an opaque alpha.
    EXPECT_EQ(out[3], 0xFF12ABFFu);
    std::vector<uint32_t> simple(4, 0);
    MP_UI_previewColorSimple(src.data(), simple.data(), 4, 1, 4, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(simple, out);

    MP_UI_SetHDRGammaValue(2.0f);
    MP_UI_previewColor(src.data(), out.data(), 1, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    // With gamma 2 the middle grey becomes 0.5 squared, about 16384 of 65535, whose high byte is
    // 0x40.
    const uint32_t g = uint32_t(int(powf(32768.f / 65535.f, 2.f) * 65535.f)) >> 8;
    EXPECT_EQ(out[2], 0xFF000000u | g << 16 | g << 8 | g);
    EXPECT_EQ(out[0], 0xFFFFFFFFu);
    EXPECT_EQ(g, 0x40u);

    MP_UI_SetLimitPixelMode(1);
    // The gamma switch is still 1, yet the middle grey comes out as 0x80 and not 0x40: the limit
    // mode overrides gamma. Full white turns red and full black blue.
    MP_UI_previewColor(src.data(), out.data(), 1, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(out[0], 0xFFFF0000u);
    EXPECT_EQ(out[1], 0xFF0000FFu);
    EXPECT_EQ(out[2], 0xFF808080u);
}

TEST_F(PreviewZoom, PreviewPictureSamplesInSixteenthsOfAPixel)
{
    const int sw = 6, sh = 4;
    const Pixels src = noise(sw, sh);
    std::vector<uint32_t> out(3 * 2, 0);
    // The step is exactly 2, so the sixteenths carry no fraction and each output pixel must match
    // one source sample.
    MP_UI_previewColorSimple(src.data(), out.data(), 3, 2, 3, sw, sh, 0, 0, 6, 4);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            const uint16_t* s = &src[(size_t(2 * i) * sw + 2 * j) * 3];
            EXPECT_EQ(out[size_t(i) * 3 + j],
                      0xFF000000u | uint32_t(s[0] >> 8) << 16 | uint32_t(s[1] >> 8) << 8 | uint32_t(s[2] >> 8));
        }
}

TEST_F(PreviewZoom, FloatSupersamplingAveragesBilinearSamples)
{
    const int sw = 8, sh = 8;
    std::vector<float> src(size_t(sw) * sh * 3);
    // The pattern repeats after 7 samples, which is no multiple of 3, so a shift by a pixel or a
    // channel is noticed. Multiples of 0.25 are exact in float, which allows the strict comparison
    // below.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = float(i % 7) * 0.25f;
    // At scale 1 each pixel is its own single sample.
    std::vector<float> same(src.size(), -1.f);
    MP_UI_zoomPreviewPictureInterpolateQuantize(src.data(), same.data(), sw, sh, sw, sw, sh, 0, 0, sw, sh);
    EXPECT_EQ(same, src);
    // A constant image stays constant when reduced by 4 (5 x 5 samples per pixel).
    std::vector<float> flat(size_t(sw) * sh * 3, 0.625f), small(2 * 2 * 3, 0.f);
    MP_UI_zoomPreviewPictureInterpolateQuantize(flat.data(), small.data(), 2, 2, 2, sw, sh, 0, 0, sw, sh);
    // The sample weights must add up to 1 for the value to survive; the tolerant comparison allows
    // for rounding in the sum.
    for (float v : small)
        EXPECT_FLOAT_EQ(v, 0.625f);
    // Flooring goes down for negative values, where a cast to int would give -1.
    EXPECT_EQ(MP_floor(-1.5f), -2.f);
}

} // namespace

namespace {

TEST_F(PreviewZoom, PictureOnThePoolEqualsTheSingleThreadedOneInEveryModeAndThreadCount)
{
    const int sw = 97, sh = 61;
    const Pixels src = noise(sw, sh);
    MP_UI_SetHDRGammaValue(0.7f);
    // (destination size, source window): reduced, enlarged, shifted and exact.
    struct Window {
        int dw, dh;
        float x1, y1, x2, y2;
    } windows[] = {{40, 25, 0, 0, 97, 61}, {150, 90, 3, 2, 60, 40}, {97, 61, 0, 0, 97, 61}, {33, 47, 10.5f, 7, 80, 58}};
    for (int limit : {0, 1})
        for (int gamma : {0, 1})
            for (const Window& w : windows)
                for (int threads : {1, 3, 8}) {
                    SCOPED_TRACE(testing::Message() << "limit " << limit << " gamma " << gamma << " " << w.dw << "x"
                                                    << w.dh << " threads " << threads);
                    // Both calls below read these engine settings, so they are set before either
                    // picture is drawn.
                    MP_UI_SetLimitPixelMode(limit);
                    MP_UI_SetIdealThreadCount(threads);
                    std::vector<uint32_t> st(size_t(w.dw) * w.dh, 1), mt(size_t(w.dw) * w.dh, 2);
                    MP_UI_previewColor(src.data(), st.data(), gamma, w.dw, w.dh, w.dw, sw, sh, w.x1, w.y1, w.x2, w.y2);
                    MP_MT_previewColor(src.data(), mt.data(), gamma, w.dw, w.dh, w.dw, sw, sh, w.x1, w.y1, w.x2, w.y2);
                    EXPECT_EQ(st, mt);
                }
}

TEST_F(PreviewZoom, SameSizeCopyOnThePoolEqualsTheSingleThreadedOneAndLeavesRowsOutsideTheSource)
{
    const int sw = 50, sh = 30, dw = 50, dh = 30;
    const Pixels src = noise(sw, sh);
    // Windows of the destination's size: the whole source, and shifted partly off every side.
    const float offsets[][2] = {{0, 0}, {7, 4}, {-6, -3}, {20, -10}, {-49, 29}};
    for (const auto& o : offsets)
        for (int threads : {1, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "offset " << o[0] << "," << o[1] << " threads " << threads);
            MP_UI_SetIdealThreadCount(threads);
            // Unlike in the tests above, both buffers start with the same fill, because some
            // pixels are meant to stay unwritten and must still compare equal.
            Pixels st(size_t(dw) * dh * 3, 0x5A5A), mt(size_t(dw) * dh * 3, 0x5A5A);
            MP_UI_zoomPreviewPictureSimple(src.data(), st.data(), dw, dh, dw, sw, sh, o[0], o[1], o[0] + dw, o[1] + dh);
            MP_MT_zoomPreviewPicture(src.data(), mt.data(), dw, dh, dw, sw, sh, o[0], o[1], o[0] + dw, o[1] + dh);
            EXPECT_EQ(st, mt);
            // The first destination row maps to source row o[1]; outside the source it stays as it was.
            EXPECT_EQ(mt[0] == 0x5A5A, o[1] < 0 || o[0] < 0);
        }
}

} // namespace
