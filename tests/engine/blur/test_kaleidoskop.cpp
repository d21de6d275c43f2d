// The kaleidoscope: its passes, its symmetry, and the results it checks.
#include <cmath>

#include "engine/MP_messages.h"
#include "engine/tone_fixture.h"
#include "remap_fixture.h"

namespace {

using namespace remaptest;

// The record that each test here starts from and then changes in single rows. The corner slider at
// 0.25 means 6 corners, as the first test's table shows, and the centre lies in the middle of the
// picture.
MP_Params kaleidoDefaults()
{
    MP_Params p = record(KaleidoskopRows::Layer);
    p.p[KaleidoskopRows::Corners][0] = 0.25f;
    p.p[KaleidoskopRows::Twist][0] = 0.5f;
    p.p[KaleidoskopRows::Contrast][0] = 0.5f;
    setPosition(p, KaleidoskopRows::Centre, 0.5f, 0.5f);
    return p;
}

using Kaleidoskop = ProgressRemapTest;

TEST_F(Kaleidoskop, CornersGiveOnePassFewerThanCorners)
{
    const Image src = ramp(30, 20);
    const struct {
        float slider;
        int corners;
    } cases[] = {{0.f, 3}, {0.25f, 6}, {1.f, 16}};
    for (const auto& c : cases) {
        MP_Params p = kaleidoDefaults();
        p.p[KaleidoskopRows::Corners][0] = c.slider;
        // The message list is shared between runs, so it is emptied to make index 0 this run's
        // first report.
        tonetest::messages().clear();
        run(MP_calcPixelKaleidoskop, p, src, 30, 20);
        // After pass i: (i + 1) x 0.8 / n; then the black and white point's own
        // reports, 0.9 and 1.
        const std::vector<float>& m = tonetest::messages();
        // n - 1 passes plus the two closing reports make at least n + 1 messages. This is an
        // assertion because the indexing below relies on it.
        ASSERT_GE(m.size(), size_t(c.corners + 1)) << c.slider;
        // With 6 corners the five passes report 0.8 / 6 up to 5 x 0.8 / 6, about 0.133 to 0.667.
        // The comparison is exact, so the order of multiplying and dividing matters.
        for (int i = 0; i < c.corners - 1; ++i)
            EXPECT_EQ(m[size_t(i)], float(i + 1) * 0.8f / float(c.corners)) << c.slider << " pass " << i;
        EXPECT_GE(m[size_t(c.corners - 1)], 0.f);
        EXPECT_LE(m[size_t(c.corners - 1)], 1.f) << "not a further pass";
        EXPECT_EQ(m[m.size() - 2], 0.9f);
        EXPECT_EQ(m.back(), 1.f);
    }
}

TEST_F(Kaleidoskop, FourCornersAreSymmetricUnderAQuarterTurn)
{
    const int n = 41;
    const Image src = ramp(n, n);
    MP_Params p = kaleidoDefaults();
    p.p[KaleidoskopRows::Corners][0] = 0.0731f; // 4 corners
    // 20/41 of an odd width of 41 puts the centre on pixel 20, with 20 pixels on either side.
    setPosition(p, KaleidoskopRows::Centre, 20.f / 41.f, 20.f / 41.f);
    const Image out = run(MP_calcPixelKaleidoskop, p, src, n, n);
    int worst = 0;
    // Offset (a, b) is compared with (-b, a), its quarter turn: (32, 20) against (20, 32). Offsets
    // up to 12 stay within pixels 8 to 32, clear of the border.
    for (int b = -12; b <= 12; ++b)
        for (int a = -12; a <= 12; ++a)
            worst = std::max(worst, std::abs(int(at(out, n, 20 + a, 20 + b)[1]) - int(at(out, n, 20 - b, 20 + a)[1])));
    EXPECT_LT(worst, 1500); // of a contrast-stretched range of 65535
    // The left of the centre holds the brighter right side's value.
    EXPECT_NEAR(at(out, n, 8, 20)[1], at(out, n, 32, 20)[1], 1500);
}

TEST_F(Kaleidoskop, AFailingStepReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = ramp(24, 18);
    int failures = 0, successes = 0;
    // Each n moves the failure to a later memory request, until a run gets all it asks for.
    for (int n = 0; n < 10; ++n) {
        MP_failMemoryAfter(n);
        int32_t r = 0;
        const Image out = run(MP_calcPixelKaleidoskop, kaleidoDefaults(), src, 24, 18, &r);
        // -1 switches the forced failure off again, before it can reach the next run or another
        // test.
        MP_failMemoryAfter(-1);
        if (r == -1) {
            ++failures;
            // 12345 is the fill value of the destination, so equality means that no sample was
            // written.
            EXPECT_EQ(out, Image(src.size(), 12345)) << n;
        } else {
            ++successes;
            EXPECT_EQ(r, 0);
            EXPECT_NE(out, Image(src.size(), 12345)) << n;
        }
    }
    // Its own three blocks and at least one of the black and white point's fail before the result.
    EXPECT_GE(failures, 4);
    // If the effect comes to need more requests, no n below 10 may succeed and the loop must grow.
    EXPECT_GE(successes, 1);
}

TEST_F(Kaleidoskop, InPlaceOnAnyTaskCountAndThroughTheBlend)
{
    const int w = 33, h = 27;
    const Image src = ramp(w, h);
    for (float opacity : {100.f, 40.f}) {
        MP_Params p = kaleidoDefaults();
        p.p[KaleidoskopRows::Layer][1] = opacity;
        setPosition(p, KaleidoskopRows::Centre, 0.f, 0.f); // a corner: the turned copies wrap around
        MP_UI_SetIdealThreadCount(1);
        // The single-task result is the reference for both the six-task run and the in-place run.
        const Image one = run(MP_calcPixelKaleidoskop, p, src, w, h);
        MP_UI_SetIdealThreadCount(6);
        EXPECT_EQ(run(MP_calcPixelKaleidoskop, p, src, w, h), one);
        EXPECT_EQ(runInPlace(MP_calcPixelKaleidoskop, p, src, w, h), one);
    }
    MP_Params p = kaleidoDefaults();
    p.p[KaleidoskopRows::Layer][1] = 0.f;
    // At opacity 0 the source still passes through the blend's float conversion, hence
    // floatView(src) and not src itself.
    EXPECT_EQ(run(MP_calcPixelKaleidoskop, p, src, w, h), floatView(src));
}

} // namespace
