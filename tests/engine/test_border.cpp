// The frame border: the frame's thickness on square and landscape images, the
// eighth-power seam against a plain reading of the rule, square corners at
// "Rundung" 0 with a bit-exact interior, the layer step, and in place.
#include "engine/artistic/MP_border.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;

// The reduced rule, written out plainly.
Image reference(const Image& src, int W, int H, float rounding, float width, const float C[3])
{
    // P is the exponent of the corner seam and w the frame width as a fraction of the longer side.
    // With rounding 0.4 and width 0.05, P = 0.2 and w = 0.017. Width 0 still leaves w = 0.001.
    const float P = 0.25f * rounding + 0.1f, w = 0.32f * width + 0.001f, m = float(std::min(W, H));
    Image out(src.size());
    for (int y = 0; y < H; ++y) {
        // Distance to the nearer edge as a fraction of the height, less the frame. The factor W /
        // m makes the thickness w times the longer side in pixels on both axes. Counting from H -
        // 1 - y gives 1/H at the top row but 0 at the bottom, so the bottom frame is one row
        // thicker.
        const float bR = 0.5f - std::fabs(float(H - 1 - y) * (1.f / float(H)) - 0.5f) - w * float(W) / m;
        for (int x = 0; x < W; ++x) {
            const float bC = 0.5f - std::fabs(float(W - 1 - x) * (1.f / float(W)) - 0.5f) - w * float(H) / m;
            const size_t i = (size_t(y) * W + x) * 3;
            for (int c = 0; c < 3; ++c) {
                if (bR < 0.f || bR > 1.f || bC < 0.f || bC > 1.f) {
                    out[i + c] = uint16_t(int(C[c] * 65535.f));
                } else if (P <= 0.1f) {
                    // Rounding 0 gives exactly P = 0.1, and the sample is copied as an integer,
                    // with no trip through float.
                    out[i + c] = src[i + c];
                } else {
                    // Only bC is cut to a whole sample step; bR stays a float. The results are
                    // compared for equality, so this difference has to stay.
                    const float L = powf(bR, P) + powf(float(int(bC * 65535.f)) * MP_SAMPLE_SCALE, P);
                    const float L2 = L * L, L4 = L2 * L2;
                    // At P = 0.2 with bR = bC = 0.01, each power is about 0.398, L is 0.796 and
                    // its eighth power 0.16: 16% photo, 84% frame colour. From L = 1 on the photo
                    // shows alone.
                    const float v = L < 0.f ? 0.f : (L > 1.f ? 1.f : L4 * L4);
                    out[i + c] = uint16_t(int(float(src[i + c]) * v + C[c] * 65535.f * (1.f - v)));
                }
            }
        }
    }
    return out;
}

class BorderTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        enginetest::clearParams(m_p);
        MP_row(m_p, BorderRows::Layer)[1] = 100.f;
    }
    // Leaves the Layer row alone, so a test can change the opacity between calls. dst must already
    // have the size of src.
    int run(int w, int h, Image& src, Image& dst, float rounding, float width, const float C[3])
    {
        MP_value(m_p, BorderRows::Rounding) = rounding;
        MP_value(m_p, BorderRows::Width) = width;
        for (int c = 0; c < 3; ++c)
            MP_row(m_p, BorderRows::FrameColour)[2 + c] = C[c];
        return MP_calcPixelBorder(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6,
                                  6, &m_p);
    }
    // Static, so values outlive a test; SetUp clears them and restores full opacity.
    static inline MP_Params m_p;
};

Image photo(int w, int h)
{
    // Slopes differ by axis and channel, so swapped ones would show. At 120 x 70 the ramp peaks at
    // 65500 before noise, just inside 16 bits.
    return enginetest::noisyImage(w, h, 9, 0.1f, [](int x, int y, int c) { return float(x * 300 + y * 200 + c * 8000); });
}

TEST_F(BorderTest, ReducedTaskFollowsTheRuleOnSquareAndLandscapeImages)
{
    struct Case {
        int w, h;
        float rounding, width;
    };
    const Case cases[] = {{80, 80, 0.4f, 0.05f}, {120, 70, 0.4f, 0.05f}, {60, 130, 1.f, 0.2f},
                          {90, 90, 0.f, 0.1f},   {50, 40, 0.7f, 0.f}};
    const float C[3] = {1.f, 0.5f, 0.25f};
    for (const Case& c : cases) {
        Image src = photo(c.w, c.h), dst(src.size());
        ASSERT_EQ(run(c.w, c.h, src, dst, c.rounding, c.width, C), MP_SUCCESS);
        EXPECT_EQ(dst, reference(src, c.w, c.h, c.rounding, c.width, C)) << c.w << "x" << c.h << " " << c.rounding;
    }
}

TEST_F(BorderTest, FrameIsEquallyThickOnEverySideAndReachesOneMoreRowAtTheBottomAndRight)
{
    struct Case {
        int w, h;
        float width;
        int top, left; // frame rows at the top, frame columns at the left
    };
    // w = 0.32 x 0.05 + 0.001 = 0.017 of the longer side.
    const Case cases[] = {{200, 200, 0.05f, 3, 3}, {300, 100, 0.05f, 5, 5}, {100, 300, 0.05f, 5, 5},
                          {100, 100, 0.f, 0, 0}};
    const float C[3] = {0.f, 0.f, 0.f};
    for (const Case& c : cases) {
        // A flat photo of 40000 under a black frame with square corners: a zero sample can only be
        // frame.
        Image src(size_t(c.w) * c.h * 3, 40000), dst(src.size());
        ASSERT_EQ(run(c.w, c.h, src, dst, 0.f, c.width, C), MP_SUCCESS);
        auto black = [&](int x, int y) { return dst[(size_t(y) * c.w + x) * 3] == 0; };
        // Row y is frame while y + 1 < 0.017 x 200 = 3.4, so rows 0 to 2 count and top is 3.
        int top = 0, left = 0;
        while (top < c.h && black(c.w / 2, top))
            ++top;
        while (left < c.w && black(left, c.h / 2))
            ++left;
        EXPECT_EQ(top, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(left, c.left) << c.w << "x" << c.h;
        EXPECT_TRUE(black(c.w / 2, c.h - 1 - c.top)) << "bottom reaches one row further";
        EXPECT_TRUE(black(c.w - 1 - c.left, c.h / 2)) << "right reaches one column further";
        // With the check of the row below, this fixes the bottom frame at exactly top + 1 rows.
        EXPECT_FALSE(black(c.w / 2, c.h - 2 - c.top));
    }
}

TEST_F(BorderTest, SquareCornersKeepTheInteriorBitExact)
{
    const int w = 64, h = 48;
    Image src = photo(w, h), dst(src.size());
    src[(size_t(20) * w + 20) * 3] = 257; // a value the float view would lower
    const float C[3] = {0.2f, 0.4f, 0.6f};
    ASSERT_EQ(run(w, h, src, dst, 0.f, 0.05f, C), MP_SUCCESS);
    int interior = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            // Pixels are sorted by the output itself: whatever lacks the frame's red and green
            // must be untouched photo.
            if (dst[i] != uint16_t(int(0.2f * 65535.f)) || dst[i + 1] != uint16_t(int(0.4f * 65535.f))) {
                EXPECT_EQ(dst[i], src[i]);
                EXPECT_EQ(dst[i + 2], src[i + 2]);
                ++interior;
            }
        }
    // Keeps the loop from passing with nothing compared. The frame takes 3 rows and 3 columns
    // here, leaving about 61 x 45 = 2745 pixels against a bound of 1536.
    EXPECT_GT(interior, w * h / 2);
    EXPECT_EQ(dst[(size_t(20) * w + 20) * 3], 257);
}

TEST_F(BorderTest, OpacityMixesTheFrameAndInPlaceEqualsTwoBuffers)
{
    const int w = 70, h = 140;
    const float C[3] = {1.f, 1.f, 1.f};
    Image src = photo(w, h), plain(src.size());
    ASSERT_EQ(run(w, h, src, plain, 0.6f, 0.1f, C), MP_SUCCESS);
    // Set after the plain run, which needs the full opacity from SetUp.
    MP_row(m_p, BorderRows::Layer)[1] = 50.f;
    Image dst(src.size()), inplace = src;
    ASSERT_EQ(run(w, h, src, dst, 0.6f, 0.1f, C), MP_SUCCESS);
    ASSERT_EQ(run(w, h, inplace, inplace, 0.6f, 0.1f, C), MP_SUCCESS);
    EXPECT_EQ(dst, inplace);
    // The first pixel lies in the frame: 1/140 - 0.033 is below 0, so the rounding has no effect
    // on it.
    const size_t corner = 0;
    for (int c = 0; c < 3; ++c) {
        const float expect = 1.f * 0.5f + src[corner + c] * MP_SAMPLE_SCALE * 0.5f;
        EXPECT_NEAR(dst[corner + c], MP_floatToSample(expect), 1);
        EXPECT_EQ(plain[corner + c], 65535);
    }
}

} // namespace
