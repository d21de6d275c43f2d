// The Mandelbrot operator: the engine's start picture, the picture against a plain
// reference of the iteration, the full worker's layer and geometry steps, in-place
// runs, the run by name, and the host's failure before it queues anything.
#include "engine/artistic/MP_mandelbrot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <sys/resource.h>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"

namespace {

// Plain single-precision reference of one pixel, written from the operator's rule.
void referencePixel(const MP_Params& p, int w, int h, int x, int y, uint16_t* out)
{
    // The slider's 0..1 maps to 16..10000 iterations, so 0 still leaves 16 steps.
    const int maxiter = int(p.p[0][0] * 9984.f + 16.f);
    // Zoom runs from 1 to 100; a slider of 0.05 gives (495 + 100) / 100 = 5.95.
    const float zoom = (p.p[1][0] * 9900.f + 100.f) / 100.f;
    const float offset = p.p[2][0] * 2.f;
    const float cx0 = p.p[3][0] * 3.3f - 2.3f, cy0 = p.p[3][1] * 2.6f - 1.3f;
    // The added 0.001 keeps the largest tint above zero, so the division by M below holds even
    // with all three sliders at 0.
    const float tint[3] = {p.p[4][2] + 0.001f, p.p[4][3] + 0.001f, p.p[4][4] + 0.001f};
    // The window is 3.3 / zoom wide and 2.6 / zoom high around (cx0, cy0); x and y name a pixel's
    // top left corner, not its middle.
    const float x0 = -1.65f / zoom + cx0, dx = ((cx0 + 1.65f / zoom) - x0) / float(w);
    const float y0 = -1.3f / zoom + cy0, dy = ((cy0 + 1.3f / zoom) - y0) / float(h);
    const float cre = float(x) * dx + x0;
    float cim = float(y) * dy + y0;
    // Rounding can leave the row on the real axis a tiny amount off it. Anything within half a row
    // of zero is snapped to exactly 0.
    if (std::fabs(cim) < 0.5f * dy)
        cim = 0.f;
    const float M = std::max(tint[0], std::max(tint[1], tint[2]));
    float re = 0.f, im = 0.f, sre = 1.f, sim = 1.f;
    int s = 0, q = 1, k = 0;
    bool black = maxiter <= 0;
    while (!black) {
        const float nim = 2.f * re * im + cim;
        const float nre = re * re - im * im + cre;
        re = nre;
        im = nim;
        // An orbit that comes back to the saved point is in a cycle and cannot escape, so the
        // pixel is black without running to maxiter. This test must precede the save below, or a
        // freshly saved point would match itself.
        if (std::fabs(re - sre) < 1e-8f && std::fabs(im - sim) < 1e-8f) {
            black = true;
            break;
        }
        // The saved point is renewed after 1, then 2, then 3 more steps (at steps 1, 3, 6, 10), so
        // the growing gap eventually covers longer cycles.
        if (++s == q) {
            sre = re;
            sim = im;
            ++q;
            s = 0;
        }
        ++k;
        // The limit is tested before the escape, so a point that leaves the circle exactly on step
        // maxiter still counts as black.
        if (k >= maxiter) {
            black = true;
            break;
        }
        if (re * re + im * im >= 4.f)
            break;
    }
    if (black) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    // The brightness is a triangle wave over the step count with a period of 512 steps. For
    // example, wv = 1.25 folds to 0.75 and gives L = 0.25.
    const float wv = std::fmod(float(k) * 0.00390625f + offset, 2.f);
    const float L = 1.f - (wv <= 1.f ? wv : 2.f - wv);
    for (int c = 0; c < 3; ++c)
        out[c] = uint16_t(int(tint[c] / M * L * 65535.f));
}

std::vector<uint16_t> reference(const MP_Params& p, int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            referencePixel(p, w, h, x, y, &img[(size_t(y) * w + x) * 3]);
    return img;
}

std::vector<uint16_t> gradient(int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    // Multiplicative hashing scatters neighbouring samples over the 16-bit range (0, 40503, 15470,
    // ...), so a sample taken from the wrong place is likely to show.
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i * 2654435761u) >> 16);
    return img;
}

int run(MP_Params& p, int w, int h, uint16_t* src, uint16_t* dst)
{
    return MP_calcPixelMandelbrot(w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, &p);
}

#if !defined(__SANITIZE_ADDRESS__)
// In a child process: a host run whose geometry buffers cannot be had. Returns 0
// when the host answered -1 and left its buffer alone.
int runWithLimitedAddressSpace()
{
    // Room for the thread pool, but not for the geometry tables of 2^24 rows.
    rlimit limit{};
    // Reading the limit first keeps the hard limit as it is; only the soft one is changed.
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(4) << 30;
    setrlimit(RLIMIT_AS, &limit);
    MP_Params p;
    MP_mandelbrotDefaultParams(&p);
    uint16_t guard[3] = {11, 22, 33};
    // The guard holds a single pixel for a picture of 2^24 by 2^24, so the call has to fail before
    // any pixel is written.
    const int r = MP_calcPixelMandelbrot(1 << 24, 1 << 24, reinterpret_cast<float*>(guard),
                                         reinterpret_cast<float*>(guard), 6, 6, &p);
    return r == -1 && guard[0] == 11 && guard[2] == 33 ? 0 : 1;
}
#endif

class MandelbrotTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override
    {
        m_threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(4);
        // m_p is static and shared by the tests, which change it freely, so each one must start
        // from fresh defaults.
        MP_mandelbrotDefaultParams(&m_p);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(m_threads); }
    static inline MP_Params m_p;

private:
    int m_threads = 1;
};

TEST_F(MandelbrotTest, EngineStartRendersTheDefaultPictureIntoItsSlot)
{
    // The fill pattern keeps samples left from before from passing as a fresh render.
    std::memset(MP_pic_mandelbrot, 0xAB, sizeof MP_pic_mandelbrot);
    ASSERT_EQ(MP_UI_Init("", 4), 0);
    const std::vector<uint16_t> ref = reference(m_p, MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE);
    size_t differing = 0;
    for (size_t i = 0; i < ref.size(); ++i)
        differing += MP_pic_mandelbrot[i] != ref[i];
    EXPECT_EQ(differing, 0u);
    // The picture the position box shows, recorded when it matched the reference:
    // a change of any sample (reference and operator alike) fails here.
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < ref.size(); ++i) {
        // Each sample is fed low byte first by arithmetic, so the hash does not depend on the
        // machine's byte order.
        hash = (hash ^ (MP_pic_mandelbrot[i] & 0xff)) * 1099511628211ull;
        hash = (hash ^ (MP_pic_mandelbrot[i] >> 8)) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 0x47b344d9ad1673a0ull) << std::hex << hash;
    MP_UI_Release();
}

TEST_F(MandelbrotTest, DefaultPictureShowsTheWholeSet)
{
    const int n = 250;
    // The non-zero fill makes the black pixels count: the operator has to write their zeros.
    std::vector<uint16_t> img(size_t(n) * n * 3, 7);
    ASSERT_EQ(run(m_p, n, n, img.data(), img.data()), 0);
    EXPECT_EQ(img, reference(m_p, n, n));
    EXPECT_EQ(m_p.geometry_needed, 0);

    // Corner (0, 0) is c = -2.3 - 1.3i, which escapes after one step: L = 1 - (1/256 + 0.5).
    const float L = 1.f - (0.00390625f + 0.5f);
    // Red is 0.501 / 0.701 of green, the strongest channel; with L = 0.496 that is about 23235
    // against 32511.
    EXPECT_EQ(img[0], uint16_t(int(0.501f / 0.701f * L * 65535.f)));
    EXPECT_EQ(img[1], uint16_t(int(L * 65535.f)));
    // The centre row lies on the real axis; c = -0.65 + 0i is inside the main cardioid.
    const size_t centre = (size_t(125) * n + 125) * 3;
    EXPECT_EQ(img[centre], 0);
    EXPECT_EQ(img[centre + 2], 0);
    // The picture is symmetric about the real axis.
    int asymmetric = 0;
    // Rows 125 - j and 125 + j have opposite imaginary parts; row 0 has no partner and is left
    // out. Every third column gives 10416 compared samples.
    for (int j = 1; j < 125; ++j)
        for (int x = 0; x < n; x += 3)
            asymmetric += img[(size_t(125 - j) * n + x) * 3 + 1] != img[(size_t(125 + j) * n + x) * 3 + 1];
    EXPECT_LT(asymmetric, 40); // a few boundary pixels may fall either way in single precision
}

TEST_F(MandelbrotTest, ParametersShapeThePicture)
{
    const int w = 96, h = 64;
    m_p.p[0][0] = 0.f;   // 16 iterations
    m_p.p[1][0] = 0.05f; // zoom 5.95
    // The offset becomes 1.6, so the fewer than 16 steps stay on the wave's rising half: L = 0.6 +
    // k / 256.
    m_p.p[2][0] = 0.8f;
    m_p.p[3][0] = 0.4f;
    m_p.p[3][1] = 0.6f;
    m_p.p[4][2] = 0.f;
    m_p.p[4][3] = 0.f;
    m_p.p[4][4] = 0.f; // tint (0.001, 0.001, 0.001): grey
    std::vector<uint16_t> img(size_t(w) * h * 3);
    ASSERT_EQ(run(m_p, w, h, img.data(), img.data()), 0);
    EXPECT_EQ(img, reference(m_p, w, h));
    for (size_t i = 0; i < img.size(); i += 3) {
        EXPECT_EQ(img[i], img[i + 1]);
        EXPECT_EQ(img[i], img[i + 2]);
    }
}

TEST_F(MandelbrotTest, OpacityZeroKeepsTheSourceThroughTheFloatView)
{
    const int w = 40, h = 30;
    std::vector<uint16_t> src = gradient(w, h), dst(src.size());
    m_p.p[5][1] = 0.f;
    ASSERT_EQ(run(m_p, w, h, src.data(), dst.data()), 0);
    // The expected value repeats the trip to float and back with its truncation, which need not
    // return the source sample exactly.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(int(65535.f * (src[i] * MP_SAMPLE_SCALE)))) << i;
}

TEST_F(MandelbrotTest, FullWorkerWithAMaskMatchesTheReducedPictureInsideAndTheSourceOutside)
{
    const int w = 80, h = 60;
    const std::vector<uint16_t> plain = reference(m_p, w, h);
    std::vector<uint16_t> src = gradient(w, h), dst(src.size());
    // A hard additive set over the left half.
    float* set = m_p.p[6];
    const float vals[8] = {1.f, 0.25f, 1.f, 1.f, 1.f, 1.f, 0.25f, 0.5f};
    std::memcpy(set, vals, sizeof vals);
    ASSERT_EQ(run(m_p, w, h, src.data(), dst.data()), 0);
    EXPECT_EQ(m_p.geometry_needed, 1);
    // Columns 20 and 70 of 80 lie well to either side of the set's edge at the middle.
    const size_t inside = (size_t(30) * w + 20) * 3, outside = (size_t(30) * w + 70) * 3;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(dst[inside + c], plain[inside + c], 1);
        EXPECT_EQ(dst[outside + c], uint16_t(int(65535.f * (src[outside + c] * MP_SAMPLE_SCALE))));
    }
}

TEST_F(MandelbrotTest, BlendModeUsesTheSourceAndInPlaceEqualsSeparateBuffers)
{
    const int w = 70, h = 50;
    m_p.p[5][0] = 3.f; // multiply
    std::vector<uint16_t> src = gradient(w, h), dst(src.size());
    ASSERT_EQ(run(m_p, w, h, src.data(), dst.data()), 0);
    // The blend reads the source, so an in-place run must read each pixel before overwriting it.
    // The copy keeps src intact for the expected value below.
    std::vector<uint16_t> inplace = src;
    ASSERT_EQ(run(m_p, w, h, inplace.data(), inplace.data()), 0);
    EXPECT_EQ(dst, inplace);
    const std::vector<uint16_t> plain = reference(m_p, w, h);
    const size_t i = (size_t(5) * w + 3) * 3;
    // Pixel (3, 5) escapes after one step, so its red is about 0.355 and the product is clearly
    // darker than the source.
    const float expect = (src[i] * MP_SAMPLE_SCALE) * (float(plain[i]) / 65535.f);
    EXPECT_NEAR(dst[i], 65535.f * expect, 2.f);
}

TEST_F(MandelbrotTest, EmptyImageComputesNothing)
{
    uint16_t guard[3] = {5, 6, 7};
    // A zero width or height is a success with nothing to do, not a failure.
    EXPECT_EQ(run(m_p, 0, 10, guard, guard), 0);
    EXPECT_EQ(run(m_p, 10, 0, guard, guard), 0);
    EXPECT_EQ(guard[0], 5);
    EXPECT_EQ(guard[2], 7);
}

TEST_F(MandelbrotTest, RunsByNameWithItsProgress)
{
    const int w = 64, h = 300;
    std::vector<uint16_t> a(size_t(w) * h * 3), b(a.size());
    ASSERT_EQ(run(m_p, w, h, a.data(), a.data()), 0);
    // Static storage lets the hook's lambda reach the list without a capture; the list outlives
    // the test, hence the clear.
    static std::vector<float> messages;
    messages.clear();
    const C_MessageHook previous = C_SetMessageHook([](int, float v) { messages.push_back(v); });
    // The first picture was made with four threads, so the comparison below also covers the thread
    // count.
    MP_UI_SetIdealThreadCount(1); // 300 rows on one thread: four bands
    MP_mandelbrotDefaultParams(&m_p);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelMandelbrot", w, h, reinterpret_cast<float*>(b.data()),
                                  reinterpret_cast<float*>(b.data()), 6, 6, &m_p, 2, 0.5f, 0.25f),
              0);
    // The hook is put back before the assertions, since a failing ASSERT leaves the test at once.
    C_SetMessageHook(previous);
    EXPECT_EQ(a, b);
    ASSERT_EQ(messages.size(), 4u);
    // The last message is the start plus the whole span, 0.5 + 0.25.
    EXPECT_EQ(messages.back(), 0.75f);
}

TEST_F(MandelbrotTest, FailedGeometryBuffersReturnMinusOneBeforeAnyTask)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer aborts on a failed allocation";
#else
    // This style starts the test program afresh for the child instead of carrying on from a bare
    // fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The address space limit applies to the whole process, so it is set in a child that exits
    // with the function's result.
    EXPECT_EXIT(std::exit(runWithLimitedAddressSpace()), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
