// Gaussian smoothing, the worked member of the effect host: the radius rule, the
// box passes it runs, the pass-through below radius 4, in place against two
// buffers, the layer and geometry steps and the failed scratch allocation.
#include "engine/blur/MP_gausssmooth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;

// A test sets slider values in m_p, calls run and compares the output with floatView of the
// expected image, since even unblurred pixels change slightly on their way through the engine's
// conversions.
class GaussSmoothTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        // m_p is static and survives from test to test; without this reset a test would inherit
        // the radius or geometry of the one before.
        enginetest::clearParams(m_p);
        MP_row(m_p, GaussSmoothRows::Layer)[1] = 100.f;
    }
    // Switches the simulated allocation failure off even when a test leaves early through an
    // ASSERT.
    void TearDown() override { MP_failMemoryAfter(-1); }
    int run(int w, int h, Image& src, Image& dst)
    {
        return MP_calcPixelGaussSmooth(w, h, reinterpret_cast<float*>(src.data()),
                                       reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
    }
    static inline MP_Params m_p;
};

Image testImage(int w, int h)
{
    // The modulo wraps the ramps into hard edges for the blur to act on: before the noise, row 0
    // of channel 0 has 65000 at x = 50 and 66300 - 65536 = 764 at x = 51.
    return enginetest::noisyImage(w, h, 5, 0.1f, [](int x, int y, int c) {
        return float((x * 1300 + y * 700 + c * 9000) % 65536);
    });
}

TEST(GaussSmoothRadius, FollowsTheShorterSide)
{
    struct Case {
        float slider;
        int w, h, r;
    };
    // Slider 0.1 gives 0.1^1.3 = 0.0501; times 400 and 0.48 that is 9.62, cut to 9, whichever side
    // is the 400. A shorter side of 200 gives 4.81, so 4, and 150 gives 3.61, so 3.
    const Case cases[] = {{0.1f, 600, 400, 9}, {0.1f, 400, 900, 9}, {0.1f, 200, 300, 4},
                          {0.1f, 150, 150, 3}, {0.f, 500, 500, 0},  {1.f, 100, 50, 24}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_gaussSmoothRadius(c.slider, c.w, c.h), c.r) << c.slider << " " << c.w << "x" << c.h;
}

TEST_F(GaussSmoothTest, BelowRadiusFourTheOutputIsTheSourceThroughBothConversions)
{
    const int w = 60, h = 40; // r = trunc(0.1^1.3 x 40 x 0.48) = 0
    Image src = testImage(w, h);
    // Both values come back one lower, which shows that the unblurred path still converts the
    // pixels and is no plain copy.
    src[0] = 257;
    src[1] = 261;
    Image dst(src.size());
    MP_value(m_p, GaussSmoothRows::Radius) = 0.1f;
    ASSERT_EQ(run(w, h, src, dst), MP_SUCCESS);
    EXPECT_EQ(dst, enginetest::floatView(src));
    EXPECT_EQ(dst[0], 256);
    EXPECT_EQ(dst[1], 260);
}

TEST_F(GaussSmoothTest, OutputIsFourBoxPassesOfAQuarterOfTheRadius)
{
    struct Case {
        float slider;
        int w, h;
    };
    const Case cases[] = {{0.1f, 230, 200}, {1.f, 37, 29}, {0.6f, 50, 70}};
    for (const Case& c : cases) {
        Image src = testImage(c.w, c.h), dst(src.size());
        MP_value(m_p, GaussSmoothRows::Radius) = c.slider;
        ASSERT_EQ(run(c.w, c.h, src, dst), MP_SUCCESS);
        Image ref = src;
        const int r = MP_gaussSmoothRadius(c.slider, c.w, c.h);
        // Below 4 nothing would be blurred and the comparison would prove little; the cases give
        // 4, 13 and 12.
        ASSERT_GE(r, 4);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 4, c.w, c.h, ref.data(), ref.data(), 6, 6), 0);
        EXPECT_EQ(dst, enginetest::floatView(ref)) << c.slider;
        EXPECT_NE(dst, enginetest::floatView(src)) << c.slider;
    }
}

TEST_F(GaussSmoothTest, InPlaceEqualsTwoBuffersWithAndWithoutTheLayerSteps)
{
    const int w = 70, h = 150;
    MP_value(m_p, GaussSmoothRows::Radius) = 0.5f;
    for (float opacity : {100.f, 40.f}) {
        MP_row(m_p, GaussSmoothRows::Layer)[1] = opacity;
        Image src = testImage(w, h), dst(src.size()), inplace = src;
        ASSERT_EQ(run(w, h, src, dst), MP_SUCCESS);
        // Source and destination are one buffer here, so a pixel overwritten before its last read
        // would show up as a difference.
        ASSERT_EQ(run(w, h, inplace, inplace), MP_SUCCESS);
        EXPECT_EQ(dst, inplace) << opacity;
    }
}

TEST_F(GaussSmoothTest, GeometryKeepsTheSourceOutsideItsSelection)
{
    const int w = 80, h = 60;
    MP_value(m_p, GaussSmoothRows::Radius) = 0.8f;
    enginetest::setGeometrySet(m_p, GaussSmoothRows::Geometry, 0, 1, 0.25f, 0.5f, 0.25f, 1.f);
    Image src = testImage(w, h), dst(src.size()), plain(src.size());
    ASSERT_EQ(run(w, h, src, dst), MP_SUCCESS);
    // Row and counter are both cleared so that this run blurs the whole image and can serve as
    // reference for the selected pixel.
    std::memset(MP_row(m_p, GaussSmoothRows::Geometry), 0, MP_ROW_BYTES);
    m_p.geometry_needed = 0;
    ASSERT_EQ(run(w, h, src, plain), MP_SUCCESS);
    const size_t inside = (size_t(30) * w + 15) * 3, outside = (size_t(30) * w + 70) * 3;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(dst[inside + c], plain[inside + c]);
        EXPECT_EQ(dst[outside + c], enginetest::floatView(src[outside + c]));
    }
}

TEST_F(GaussSmoothTest, FailedScratchReturnsMinusOneAndLeavesDestAlone)
{
    const int w = 20, h = 10;
    Image src = testImage(w, h), dst(src.size(), 4321);
    // With a shorter side of 10, slider 1 gives 4.8, cut to 4: just enough to blur and so to need
    // scratch memory.
    MP_value(m_p, GaussSmoothRows::Radius) = 1.f;
    MP_failMemoryAfter(0);
    EXPECT_EQ(run(w, h, src, dst), MP_OUTOFMEMORY);
    MP_failMemoryAfter(-1);
    EXPECT_EQ(dst, Image(src.size(), 4321));
}

} // namespace
