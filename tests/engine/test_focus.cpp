// Focus and tilt-shift: the sharp circle in pixels around the focus centre, the
// centre pixel kept, a walk without a tap keeping its pixel, split against plain
// worker and in place; the tilt-shift's grey at "Farbe" 0, its sharp band along
// the line and the disc around coincident line points.
#include "engine/blur/MP_focus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

// The ramps in x, y and channel keep neighbours apart even without the noise, so averaging over a
// window shifts most values. The default seed suits tests that need just one picture.
Image photo(int w, int h, uint32_t seed = 31)
{
    return enginetest::noisyImage(w, h, seed, 0.15f, [](int x, int y, int c) {
        return 9000.f + float(x * 230 + y * 170 + c * 6000);
    });
}

// A record as the dispatch would complete it, with the loop step 1 and the kernel
// shape for the radius r.
void prepare(MP_Params& p, int r, int loopstep = 1)
{
    // Clearing comes first because it would wipe the fields set below. For the same reason a test
    // writes its rows only after calling prepare.
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.loopstep = loopstep;
    p.cpu_loopstep_mulitplier = 1.e6f; // the step is the loop step alone
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    // Comes last, so the record handed over already has its scaling and step fields filled.
    MP_setKernelSuperquadricTable(r, &p);
}

// Common ground for the focus and tilt-shift tests. The engine start runs once per suite, while
// the thread count is set again before each test. The settings touched here are global, so
// whatever a test switches has to be back in place before the next one runs.
class FocusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); } // the spatial weights' exp table
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    void TearDown() override
    {
        // A failed ASSERT returns from the test body at once and would skip the lines that switch
        // these two settings back. TearDown still runs then, so later tests start with the split
        // worker on and panorama mode off.
        rw::setSplitWorkerEnabled(true);
        MP_UI_SetPanoramaMode(0);
    }
    // One record shared by the tests and never fresh by itself: rows written by one test stay
    // until the next prepare clears them.
    static inline MP_Params m_p;
};

TEST(FocusSharpness, IsOneAtTheCentreAndACircleInPixels)
{
    struct Case {
        int w, h;
        float cx, cy;
        int x0, y0; // the centre in pixels
    };
    // The pixel centre is the fraction times the size, for example 0.25 x 64 = 16 and 0.75 x 160 =
    // 120. These products are exact in binary, so the centre can be compared with 1 without a
    // tolerance.
    const Case cases[] = {{100, 100, 0.5f, 0.5f, 50, 50}, {200, 100, 0.5f, 0.5f, 100, 50},
                          {64, 160, 0.25f, 0.75f, 16, 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(MP_focusSharpness(c.x0, c.y0, c.w, c.h, 1.f, c.cx, c.cy), 1.f);
        for (int d : {5, 12}) {
            // In the 200 x 100 case a distance measured in fractions would be 5/200 to the right
            // but 5/100 downwards, giving an ellipse. Equal values in both directions show that
            // pixels are the unit.
            const float right = MP_focusSharpness(c.x0 + d, c.y0, c.w, c.h, 1.f, c.cx, c.cy);
            const float down = MP_focusSharpness(c.x0, c.y0 + d, c.w, c.h, 1.f, c.cx, c.cy);
            EXPECT_NEAR(right, down, 1e-5f) << c.w << "x" << c.h << " at " << d;
            EXPECT_LT(right, 1.f);
        }
    }
    // "Radius" 0 leaves g = 0.01: a step away the pixel is nearly the mean.
    EXPECT_LT(MP_focusSharpness(60, 50, 100, 100, 1.99f, 0.5f, 0.5f), 0.01f);
}

TEST_F(FocusTest, CentrePixelIsTheSourceAndTheRestIsSmoothed)
{
    const int w = 64, h = 160;
    prepare(m_p, 4);
    // The row value times 500 is the radius given to prepare, here 4, so the two have to be
    // changed together.
    MP_value(m_p, FocusRows::Radius) = 4.f / 500.f;
    MP_value(m_p, FocusRows::Extent) = 0.3f;
    MP_row(m_p, FocusRows::Centre)[0] = 0.25f;
    MP_row(m_p, FocusRows::Centre)[1] = 0.75f;
    // Full opacity must return the centre pixel bit for bit. At 99 the result is mixed with the
    // source, and rounding may move it by one.
    for (float opacity : {100.f, 99.f}) {
        MP_row(m_p, FocusRows::Layer)[1] = opacity;
        Image src = photo(w, h), dst(src.size());
        ASSERT_EQ(MP_calcPixelFocus(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                    6, 6, &m_p),
                  MP_SUCCESS);
        // The centre fractions give pixel (16, 120), which starts at sample (120 x 64 + 16) x 3 =
        // 23088. The corner pixel (60, 5) lies far outside the sharp circle.
        const size_t centre = (size_t(120) * w + 16) * 3, corner = (size_t(5) * w + 60) * 3;
        for (int c = 0; c < 3; ++c) {
            if (opacity == 100.f)
                EXPECT_EQ(dst[centre + c], src[centre + c]);
            else
                EXPECT_NEAR(dst[centre + c], src[centre + c], 1);
        }
        EXPECT_NE(dst[corner], src[corner]);
    }
}

TEST_F(FocusTest, SplitWorkerEqualsThePlainWorkerAndInPlaceEqualsTwoBuffers)
{
    // The kernel radius r goes both to prepare and, divided by 500, to the Radius row. With a
    // half-width of 6 the bound named below is 13, hence the widths 12, 13 and 14.
    struct Case {
        int w, h, r;
    };
    // Widths below, at, around and far above 2 x lx_max + 1.
    const Case cases[] = {{7, 40, 9}, {12, 30, 6}, {13, 30, 6}, {14, 30, 6}, {41, 30, 5}, {120, 150, 6}};
    for (const Case& c : cases) {
        prepare(m_p, c.r);
        MP_value(m_p, FocusRows::Radius) = float(c.r) / 500.f;
        MP_value(m_p, FocusRows::Extent) = 0.5f;
        MP_row(m_p, FocusRows::Centre)[0] = 0.4f;
        MP_row(m_p, FocusRows::Centre)[1] = 0.6f;
        MP_row(m_p, FocusRows::Layer)[1] = 100.f;
        // The in-place run overwrites its input, so it gets its own copy; src is read again by the
        // later runs.
        Image src = photo(c.w, c.h), split(src.size()), plain(src.size()), inplace = src;
        auto run = [&](Image& in, Image& out) {
            return MP_calcPixelFocus(c.w, c.h, reinterpret_cast<float*>(in.data()),
                                     reinterpret_cast<float*>(out.data()), 6, 6, &m_p);
        };
        ASSERT_EQ(run(src, split), MP_SUCCESS);
        // With one buffer as source and target, a walk that read rows already written would blur
        // blurred values and differ from the two-buffer result.
        ASSERT_EQ(run(inplace, inplace), MP_SUCCESS);
        // The switch is global, so it is turned on again right after the plain run; the panorama
        // run and the next sizes need the split worker.
        rw::setSplitWorkerEnabled(false);
        ASSERT_EQ(run(src, plain), MP_SUCCESS);
        rw::setSplitWorkerEnabled(true);
        EXPECT_EQ(split, plain) << c.w << "x" << c.h;
        EXPECT_EQ(split, inplace) << c.w << "x" << c.h;
        // The focus walk never wraps: panorama mode changes nothing.
        Image pano(src.size());
        MP_UI_SetPanoramaMode(1);
        // The status is kept and checked only after panorama mode is off again, so a failing
        // ASSERT cannot leave the mode on.
        const int result = run(src, pano);
        MP_UI_SetPanoramaMode(0);
        ASSERT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(pano, split) << c.w << "x" << c.h;
    }
}

TEST_F(FocusTest, AWalkWithoutATapKeepsThePixel)
{
    // Step 2 over a shape of odd half-width: a one-pixel image has no tap at all.
    for (float opacity : {100.f, 50.f}) {
        // With a half-width of 5 and step 2 the offsets are -5, -3, -1, 1, 3 and 5. Offset 0 is
        // never visited and the others fall outside a one-pixel image, so the weight sum stays 0
        // and cannot be divided by.
        prepare(m_p, 5, 2);
        MP_value(m_p, FocusRows::Radius) = 5.f / 500.f;
        MP_value(m_p, FocusRows::Extent) = 0.f;
        // Moves the focus centre off pixel 0, where full sharpness alone would already keep the
        // pixel.
        MP_row(m_p, FocusRows::Centre)[0] = 0.9f;
        MP_row(m_p, FocusRows::Layer)[1] = opacity;
        // Guards the premise: with an even half-width the walk would land on the pixel itself, and
        // the empty case would go untested.
        ASSERT_EQ(MP_windowRowHalfWidth(&m_p, 0) % 2, 1);
        Image src = {40000, 20000, 10000}, dst(3);
        ASSERT_EQ(MP_calcPixelFocus(1, 1, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                    6, 6, &m_p),
                  MP_SUCCESS);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(dst[c], src[c], 1) << opacity;
    }
}

class TiltShiftTest : public FocusTest {
protected:
    // Returns the engine's status for the caller to assert. The line is two points, x then y, as
    // fractions of the image size; radius 3 and full opacity are the same for all tilt-shift
    // tests.
    int run(int w, int h, Image& src, Image& dst, float width, float colour, const float line[4])
    {
        prepare(m_p, 3);
        MP_value(m_p, TiltShiftRows::Radius) = 3.f / 500.f;
        MP_value(m_p, TiltShiftRows::Width) = width;
        MP_value(m_p, TiltShiftRows::Colour) = colour;
        for (int k = 0; k < 4; ++k)
            MP_row(m_p, TiltShiftRows::Edge)[k] = line[k];
        MP_row(m_p, TiltShiftRows::Layer)[1] = 100.f;
        return MP_calcPixelTiltShift(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                     6, 6, &m_p);
    }
};

TEST_F(TiltShiftTest, ColourZeroTurnsEveryPixelIntoItsChannelMeanGrey)
{
    // Zero saturation can be traced in curveOnly: an exponent of 0 makes each t equal to 1, so S
    // is 3 and each channel becomes the sum divided by 3.
    const int w = 60, h = 50;
    const float line[4] = {0.f, 0.5f, 1.f, 0.5f};
    Image src = photo(w, h), dst(src.size());
    ASSERT_EQ(run(w, h, src, dst, 0.5f, 0.f, line), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_EQ(dst[i], dst[i + 1]) << i;
        ASSERT_EQ(dst[i], dst[i + 2]) << i;
    }
    // Row 25 lies on the line: no blur, the mean of its own channels.
    for (int x = 0; x < w; ++x) {
        const size_t i = (size_t(25) * w + x) * 3;
        const float c[3] = {src[i] * MP_SAMPLE_SCALE, src[i + 1] * MP_SAMPLE_SCALE, src[i + 2] * MP_SAMPLE_SCALE};
        // Compared without a tolerance, so the scaling, the order of the additions and the
        // truncation to int all have to match the engine's arithmetic.
        EXPECT_EQ(dst[i], uint16_t(int((c[0] + c[1] + c[2]) / 3.f * 65535.f))) << x;
    }
}

// The colour curve alone (no blur) of one pixel, as a pixel on the line gets it.
void curveOnly(const uint16_t* px, float e1, uint16_t* out)
{
    float c[3], t[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = px[k] * MP_SAMPLE_SCALE;
        // The value is cut to a whole 16-bit step before the curve is applied; using c[k] directly
        // could end one step away and break the exact comparison.
        const float x = float(int(c[k] * 65535.f)) * MP_SAMPLE_SCALE;
        // Dividing by the curve's value at 1 pins the ends: x = 0 gives 0 and x = 1 gives 1 for
        // any positive exponent.
        t[k] = powf(logf(x + 1.f), e1) * (1.f / powf(logf(2.f), e1));
    }
    // The factor f makes the three outputs add up to the same sum as the inputs, so the curve
    // shifts colour but not the channel mean. It needs at least one non-zero channel, or S is 0.
    const float S = t[0] + t[1] + t[2], f = (c[0] + c[1] + c[2]) / S;
    for (int k = 0; k < 3; ++k) {
        const float v = f * t[k];
        // One channel can pass 1 although the mean is kept; it is held at 65535, since the cast to
        // 16 bits would wrap.
        out[k] = v > 1.f ? 65535 : uint16_t(int(v * 65535.f));
    }
}

TEST_F(TiltShiftTest, SharpRegionIsABandAlongTheLineOrADiscAroundCoincidentPoints)
{
    struct Case {
        float line[4];
    };
    const Case cases[] = {{{0.1f, 0.5f, 0.9f, 0.5f}}, {{0.5f, 0.5f, 0.5f, 0.5f}}, {{0.2f, 0.2f, 0.8f, 0.8f}}};
    const int w = 100, h = 100;
    // Inverts K = (J / 0.5)^e2 at K = 0.025. Here e2 is 1.996 and limit about 0.079, which is some
    // 7.9 pixels in this 100-pixel image.
    const float e2 = 3.99f * 0.5f + 0.001f, limit = 0.5f * powf(0.025f, 1.f / e2); // K <= 0.025 within J <= limit
    for (const Case& c : cases) {
        Image src = photo(w, h, 77), dst(src.size());
        ASSERT_EQ(run(w, h, src, dst, 0.5f, 0.5f, c.line), MP_SUCCESS);
        const float dx = c.line[2] - c.line[0], dy = c.line[3] - c.line[1];
        // Coincident points give dx = dy = 0. The substitute keeps the division below defined, l
        // becomes 0 and J is the plain distance to the point, which yields the disc.
        const float Z = dx * dx + dy * dy > 0.f ? dx * dx + dy * dy : 0.001f;
        int sharp = 0, blurred = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = float(x) / w, v = float(y) / h;
                // The projection is not clamped to 0..1, so the line continues past both points
                // and the sharp band reaches the image edges.
                const float l = ((u - c.line[0]) * dx + (v - c.line[1]) * dy) / Z;
                const float J = std::hypot(u - (c.line[0] + l * dx), v - (c.line[1] + l * dy));
                const size_t i = (size_t(y) * w + x) * 3;
                uint16_t expect[3];
                // The exponent 1.25 belongs to the colour setting 0.5 passed to run; changing one
                // means changing the other.
                curveOnly(&src[i], 1.25f, expect);
                const bool same = dst[i] == expect[0] && dst[i + 1] == expect[1] && dst[i + 2] == expect[2];
                // Pixels between 0.9 and 1.2 times the limit, about 7.1 to 9.5 pixels from the
                // line, are left unchecked, because rounding decides there whether any blur shows.
                if (J < 0.9f * limit) {
                    EXPECT_TRUE(same) << x << "," << y;
                    ++sharp;
                } else if (J > 1.2f * limit) {
                    EXPECT_FALSE(same) << x << "," << y;
                    ++blurred;
                }
            }
        // Without these counts a wrong limit could leave a region empty and the loop would pass
        // without checking it. The disc is the smallest sharp region, with roughly 150 pixels.
        EXPECT_GT(sharp, 20);
        EXPECT_GT(blurred, 1000);
    }
}

TEST_F(TiltShiftTest, InPlaceEqualsTwoBuffers)
{
    const int w = 45, h = 140;
    // A slanted line makes the blur vary along rows as well as columns, so neighbouring pixels
    // take different shares of the blurred value.
    const float line[4] = {0.1f, 0.4f, 0.9f, 0.6f};
    Image src = photo(w, h), dst(src.size()), inplace = src;
    ASSERT_EQ(run(w, h, src, dst, 0.3f, 0.8f, line), MP_SUCCESS);
    ASSERT_EQ(run(w, h, inplace, inplace, 0.3f, 0.8f, line), MP_SUCCESS);
    EXPECT_EQ(dst, inplace);
}

} // namespace
