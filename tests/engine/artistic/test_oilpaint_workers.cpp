// The oil painting workers through the operator's host: the Reduced worker
// against a plain reference of the rank test (rows and columns raised onto the
// grid, wrapped in panorama mode), a flat image gives its mean, a straight edge
// keeps its colour, a window exactly a quarter darker takes the mean, the full
// worker agrees with the Reduced one, and every thread count and a run in place
// give one picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_oilpaint.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;

MP_Params oilRecord(float radius)
{
    MP_Params p = enginetest::artisticRecord(OilpaintRows::Layer);
    p.cpu_loopstep_mulitplier = 11.f;
    MP_value(p, OilpaintRows::Radius) = radius;
    MP_setKernelSuperquadricTable(std::max(1, int32_t(500.f * radius)), &p);
    return p;
}

int32_t runOil(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, MP_Params* p)
{
    return MP_calcPixelOilpaint(w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p);
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 5, 0.08f, [](int x, int y, int c) {
        return 30000.f + 18000.f * std::sin(0.5f * float(x) - 0.3f * float(y)) + 2500.f * float(c);
    });
}

// The rank test of the Reduced worker written out from its rule, one sample at a time.
Image reference(const Image& src, int w, int h, const MP_Params& p, bool panorama)
{
    OilpaintValues v;
    MP_oilpaintRunValues(v, p);
    const int R = v.kernelsize, s = v.loopstep;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = &src[size_t(y * w + x) * 3];
            const int64_t F = int64_t(c[0]) + c[1] + c[2];
            int64_t n = 0, m = 0, sum[3] = {0, 0, 0};
            int y0 = -R;
            if (panorama)
                y0 = y - R >= 0 ? -R : -y;
            else
                while (y + y0 < 0)
                    y0 += s;
            const int y1 = y + R < h - 1 ? R : h - 1 - y;
            for (int ky = y0; ky <= y1; ky += s) {
                const int hw = MP_windowRowHalfWidth(&p, ky);
                int x0 = -hw;
                const int x1 = panorama ? hw : (x + hw < w - 1 ? hw : w - 1 - x);
                while (!panorama && x + x0 < 0)
                    x0 += s;
                for (int kx = x0; kx <= x1; kx += s) {
                    const int col = ((x + kx) % w + w) % w;
                    const uint16_t* q = &src[size_t((y + ky) * w + col) * 3];
                    ++n;
                    m += int64_t(q[0]) + q[1] + q[2] < F;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += q[k];
                }
            }
            uint16_t* o = &out[size_t(y * w + x) * 3];
            const bool keep = n == 0 || ((n >> 2) < m && m < ((3 * n) >> 2));
            for (int k = 0; k < 3; ++k)
                o[k] = keep ? c[k] : uint16_t(int32_t(float(sum[k]) * (1.f / float(n))));
        }
    return out;
}

class OilpaintWorkers : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(OilpaintRows::Layer);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    static Image run(const Image& src, int w, int h, const MP_Params& p)
    {
        return enginetest::runOnCopy(runOil, src, w, h, p);
    }
};

TEST_F(OilpaintWorkers, ReducedWorkerFollowsTheRankTest)
{
    const int w = 45, h = 31;
    const Image src = picture(w, h);
    // Step 1, step 3 (grid raised at the borders) and a window wider than the image.
    for (float radius : {0.004f, 0.03f, 0.12f})
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << " panorama " << panorama);
            MP_UI_SetPanoramaMode(panorama);
            const MP_Params p = oilRecord(radius);
            const Image out = run(src, w, h, p);
            EXPECT_EQ(out, reference(src, w, h, p, panorama != 0));
            EXPECT_NE(out, src);
        }
}

TEST_F(OilpaintWorkers, FlatImageGivesItsMean)
{
    const int w = 23, h = 17;
    const Image flat = enginetest::flatImage(w, h, 40000, 21000, 9000);
    const Image out = run(flat, w, h, oilRecord(0.02f));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], flat[i], 1) << i; // the mean through 1 / n as a float
}

// A vertical edge between two flat halves: the first bright pixel sees the dark
// half of its window darker and the rest equal, and keeps its colour (the mean
// would be a mix); away from the edge the flat mean stays.
TEST_F(OilpaintWorkers, StraightEdgeIsKept)
{
    const int w = 40, h = 21;
    Image src(size_t(w * h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[size_t(y * w + x) * 3 + c] = uint16_t(x < w / 2 ? 8000 + 1000 * c : 50000 + 1000 * c);
    const Image out = run(src, w, h, oilRecord(0.012f));
    const size_t edge = size_t(10 * w + w / 2) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[edge + c], src[edge + c]) << c;
    const size_t far = size_t(10 * w + 2) * 3;
    EXPECT_NEAR(out[far], src[far], 1);
}

// A 2 x 2 picture under a 3 x 3 window: n = 4 everywhere. One darker pixel is
// exactly a quarter, so the others take the mean; two make the window balanced.
TEST_F(OilpaintWorkers, ExactlyAQuarterDarkerTakesTheMean)
{
    MP_Params p = oilRecord(0.002f);
    for (int ky = -1; ky <= 1; ++ky)
        p.lx[MP_MAX_KERNEL_HEIGHT + ky] = 1;
    struct Case {
        int darker;
        bool keeps;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        Image src = enginetest::flatImage(2, 2, 40000, 40000, 40000);
        for (int i = 0; i < c.darker; ++i)
            src[size_t(3 - i) * 3] = 20000;
        const Image out = run(src, 2, 2, p);
        const float mean = float(40000 * (4 - c.darker) + 20000 * c.darker) * (1.f / 4.f);
        EXPECT_EQ(out[0], c.keeps ? 40000 : uint16_t(mean)) << c.darker;
    }
}

// The full worker (opacity just below 100 %) tests ranks on float sums: the
// pictures differ only by the blend's rounding and rare ties of the centre.
TEST_F(OilpaintWorkers, FullWorkerAgreesWithTheReducedOne)
{
    const int w = 30, h = 26;
    const Image src = picture(w, h);
    const MP_Params reducedRecord = oilRecord(0.03f);
    MP_Params fullRecord = reducedRecord;
    MP_row(fullRecord, OilpaintRows::Layer)[1] = 99.999f;
    const Image reduced = run(src, w, h, reducedRecord);
    const Image full = run(src, w, h, fullRecord);
    int close = 0;
    for (size_t i = 0; i < src.size(); ++i)
        close += std::abs(int(full[i]) - int(reduced[i])) <= 2;
    EXPECT_GE(close, int(src.size()) * 99 / 100);
}

TEST_F(OilpaintWorkers, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 140;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const MP_Params p = oilRecord(0.03f);
        const Image out = enginetest::expectSameOnEveryThreadCountAndInPlace(
            picture(w, h), [&](const Image& s) { return run(s, w, h, p); },
            [&](Image& img) { return enginetest::runInPlace(runOil, img, w, h, p); });
        EXPECT_NE(out, picture(w, h));
    }
}

} // namespace
