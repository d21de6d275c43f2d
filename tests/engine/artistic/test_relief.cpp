// Relief lighting ("Wachsbild", "Folie"): the radius kept within 1 .. 50 (a
// slider of 3 stays inside localexp), the slope weights, the light table, the
// light of a flat image and of a light at the centre, the split worker against
// a plain walk of the window, the same picture on every thread count and in
// place, and a failed height map or wrap table leaving the destination as it was.
#include "engine/artistic/MP_relief.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;

// Builds a record by hand, so no dispatcher is needed. Clearing comes first and the kernel table
// last, because MP_reliefRadius takes the record as an argument and turns the slider into the
// radius the table is made for. The WaxPaintRows indices serve both hosts: the tests pass the same
// record to MP_calcPixelPlastics.
MP_Params reliefRecord(float radius, float sharpness, float px, float py)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    using namespace WaxPaintRows;
    MP_value(p, Radius) = radius;
    MP_value(p, Sharpness) = sharpness;
    MP_row(p, Position)[0] = px;
    MP_row(p, Position)[1] = py;
    MP_row(p, Layer)[1] = 100.f;
    MP_setKernelSuperquadricTable(MP_reliefRadius(radius, &p), &p);
    return p;
}

using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// The record is taken by value, so whatever a host writes into its parameters stays out of the
// caller's copy and one record can be used for several runs. The source is copied too, since the
// hosts take non-const pointers.
Image run(Host host, const Image& src, int w, int h, MP_Params p)
{
    Image s = src, d(src.size(), 0);
    EXPECT_EQ(host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p), 0);
    return d;
}

// Expected table entry: the cosine raised to e, times 1 + e / 2. For e = 1.001 the last entry,
// 65535, is 1.5005, so a surface facing the light is brightened and not just left alone.
float lightOf(int32_t index, float e) { return powf(float(index) * MP_SAMPLE_SCALE, e) * (e * 0.5f + 1.f); }

TEST(ReliefRadius, StaysWithinOneToFifty)
{
    struct Case {
        float slider, preview, quality;
        int32_t R;
    } const cases[] = {
        {0.f, 1.f, 1.f, 1},    {0.01f, 1.f, 1.f, 1},  {0.5f, 1.f, 1.f, 25},   {1.f, 1.f, 1.f, 50},
        {3.f, 1.f, 1.f, 50},   {0.5f, 0.02f, 1.f, 1}, {0.5f, 1.f, 0.5f, 12},  {1.f, 4.f, 1.f, 50},
        {-2.f, 1.f, 1.f, 1},   {NAN, 1.f, 1.f, 1},    {0.5f, 1.f, 1e30f, 50},
    };
    for (const Case& c : cases) {
        MP_Params p;
        enginetest::clearParams(p);
        p.previewscalingfactor = c.preview;
        p.unit_kernel_multiplier = c.quality;
        EXPECT_EQ(MP_reliefRadius(c.slider, &p), c.R) << c.slider << " " << c.preview << " " << c.quality;
    }
}

// The weight at offset j is R / (|j| + 1) with the sign of j, and 0 at the centre. Signed weights
// sit at localexp[50 + j], their magnitudes 1001 entries further on. With R = 4, offset -4 gives
// -4/5 and offset 3 gives 4/4 = 1.
TEST(ReliefWeights, SignedWeightsAndTheirMagnitudes)
{
    MP_setReliefWeights(1);
    EXPECT_EQ(localexp[49], -0.5f);
    EXPECT_EQ(localexp[50], 0.f);
    EXPECT_EQ(localexp[51], 0.5f);
    EXPECT_EQ(localexp[1001 + 49], 0.5f);
    EXPECT_EQ(localexp[1001 + 50], 0.f);
    EXPECT_EQ(localexp[1001 + 51], 0.5f);
    MP_setReliefWeights(4);
    EXPECT_EQ(localexp[50 - 4], -4.f / 5.f);
    EXPECT_EQ(localexp[50 + 3], 1.f);
    EXPECT_EQ(localexp[1001 + 50 - 3], 1.f);
}

TEST(ReliefLightIndex, LightAtTheCentreAndFlatAreas)
{
    // Light straight above: the cosine is 1 / sqrt(X^2 + Y^2 + 1).
    for (float X : {0.f, 0.5f, -3.f, 20.f})
        for (float Y : {0.f, -1.f, 7.f}) {
            // The last two arguments are the light's height and the length of its vector, here
            // both 0.1 because the light has no sideways offset. Slopes X = -3, Y = 0 give 1 /
            // sqrt(10) = 0.3162, an index near 20724.
            const float a = 1.f / std::sqrt(X * X + Y * Y + 1.f);
            EXPECT_NEAR(MP_reliefLightIndex(X, Y, 0.f, 0.f, 0.1f, 0.1f), 65535.f * a, 1.f) << X << " " << Y;
        }
    // A flat area under the light at (0.4, 0.4): 0.1 / sqrt(0.03).
    const float len = std::sqrt(0.01f + 0.01f + 0.01f);
    EXPECT_NEAR(MP_reliefLightIndex(0.f, 0.f, -0.1f, -0.1f, 0.1f, len) / 65535.f, 0.57735f, 1e-4f);
    // A NaN slope must still give an index inside the 65536-entry light table, since the result is
    // used directly as a subscript.
    EXPECT_EQ(MP_reliefLightIndex(NAN, 0.f, 0.f, 0.f, 0.1f, 0.1f), 65535);
}

// These tests build their own records with reliefRecord. Panorama mode is global, so it is cleared
// both before and after a test; otherwise a test that ends with it switched on would change the
// edge columns of the next one.
class Relief : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    // The swing of the sine grows from 0 at the left edge to nearly 30000 at the right. The two
    // edges therefore differ, which the panorama test needs in order to see any wrapping.
    static Image picture(int w, int h)
    {
        return enginetest::noisyImage(w, h, 7, 0.05f, [w](int x, int y, int c) {
            return 20000.f + 30000.f * std::sin(0.3f * float(x) + 0.2f * float(y * c)) * (float(x) / float(w));
        });
    }
};

TEST_F(Relief, LightTableOfEveryEntry)
{
    for (float sharpness : {0.f, 0.5f, 1.f}) {
        // The -1 marks entries the run leaves unwritten: lightOf is never negative, so a skipped
        // entry fails the comparison.
        std::fill(MP_temp_table, MP_temp_table + 65536, -1.f);
        run(MP_calcPixelWaxPaint, enginetest::flatImage(5, 4, 100, 100, 100), 5, 4,
            reliefRecord(0.1f, sharpness, 0.4f, 0.4f));
        const float e = 2.f * sharpness + 0.001f;
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(MP_temp_table[i], lightOf(i, e)) << i;
    }
    // "Schärfe" 0: close to 1 everywhere except entry 0.
    EXPECT_EQ(MP_temp_table[0], 0.f);
    // The table still holds the wax run's entries for sharpness 1, which fall far below 1 at low
    // indices. The check that follows passes only if the foil host fills the table again.
    run(MP_calcPixelPlastics, enginetest::flatImage(5, 4, 100, 100, 100), 5, 4, reliefRecord(0.1f, 0.f, 0.4f, 0.4f));
    EXPECT_EQ(MP_temp_table[0], 0.f);
    // Entry 1 is the furthest from 1: (1 / 65535)^0.001 x 1.0005 is about 0.9895, which the
    // tolerance of 0.012 just admits.
    for (int i = 1; i < 65536; ++i)
        ASSERT_NEAR(MP_temp_table[i], 1.f, 0.012f) << i;
}

TEST_F(Relief, RadiusSliderOfThreeStaysInsideLocalexp)
{
    const float sentinel = 123.f;
    // The sentinel covers three blocks of 1001 entries, so a write beyond the 101 weights of
    // either block shows up after the run.
    std::fill(localexp, localexp + 3 * 1001, sentinel);
    MP_Params p = reliefRecord(3.f, 0.5f, 0.4f, 0.4f);
    MP_setKernelSuperquadricTable(150, &p); // the kernel shape a dispatcher makes for 50 x 3
    const Image src = picture(61, 57);
    const Image out = run(MP_calcPixelWaxPaint, src, 61, 57, p);
    for (int j = -50; j <= 50; ++j) {
        const float w = j == 0 ? 0.f : (j < 0 ? -50.f : 50.f) / float(std::abs(j) + 1);
        ASSERT_EQ(localexp[50 + j], w) << j;
        ASSERT_EQ(localexp[1001 + 50 + j], std::fabs(w)) << j;
    }
    // Radius 50 uses entries 0 to 100 for the signed weights and 1001 to 1101 for the magnitudes;
    // the rest must still hold the sentinel.
    for (int i = 101; i < 1001; ++i)
        ASSERT_EQ(localexp[i], sentinel) << i;
    for (int i = 1001 + 101; i < 3 * 1001; ++i)
        ASSERT_EQ(localexp[i], sentinel) << i;
    // The clamped window is the one of radius 50.
    MP_Params q = reliefRecord(1.f, 0.5f, 0.4f, 0.4f);
    // Both runs get the kernel shape for 150, so the slider, 3 against 1, is the only difference
    // between them.
    MP_setKernelSuperquadricTable(150, &q);
    EXPECT_EQ(run(MP_calcPixelWaxPaint, src, 61, 57, q), out);
}

TEST_F(Relief, FlatImageTakesTheLightOfItsSlopelessNormal)
{
    const Image src = enginetest::flatImage(23, 19, 30000, 20000, 10000);
    const float e = 2.f * 0.5f + 0.001f;
    const float len = std::sqrt(0.1f * 0.1f + 0.1f * 0.1f + 0.01f);
    // The index is about 0.57735 x 65535 and e is 1.001, so f is about 0.866 and a wax channel of
    // 30000 becomes roughly 25975.
    const float f = lightOf(MP_reliefLightIndex(0.f, 0.f, -0.1f, -0.1f, 0.1f, len), e);
    const Image wax = run(MP_calcPixelWaxPaint, src, 23, 19, reliefRecord(0.2f, 0.5f, 0.4f, 0.4f));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(wax[i], uint16_t(int32_t(float(src[i]) * f))) << i;

    // Light at the centre: the full factor L(65535) = 1 + e / 2 (clipped).
    const float top = lightOf(65535, e);
    const Image centre = run(MP_calcPixelWaxPaint, src, 23, 19, reliefRecord(0.2f, 0.5f, 0.5f, 0.5f));
    for (size_t i = 0; i < src.size(); ++i) {
        const float v = float(src[i]) * top;
        ASSERT_EQ(centre[i], v < 65535.f ? uint16_t(int32_t(v)) : 65535) << i;
    }

    // Foil: the larger of the channel and the light.
    MP_Params p = reliefRecord(0.2f, 0.5f, 0.4f, 0.4f);
    const Image foil = run(MP_calcPixelPlastics, src, 23, 19, p);
    for (size_t i = 0; i < src.size(); ++i) {
        // The source channels are at most 30000 / 65535 = 0.458, below the light of about 0.866,
        // so the light wins in all three and the foil comes out grey.
        const float c = float(src[i]) * MP_SAMPLE_SCALE;
        const float v = c > f ? c : f;
        ASSERT_EQ(foil[i], v > 1.f ? 65535 : uint16_t(int32_t(v * 65535.f))) << i;
    }
}

// The plain rule of the window walk: rows clipped, columns clipped, the height
// map as the centre, as the split worker must give it in all three stretches.
Image plainWax(const Image& src, int W, int H, const MP_Params& p, int R, float lx, float ly)
{
    std::vector<float> M(size_t(W) * H);
    // Luminance in 14-bit fixed point. The weights are cut to 4898, 9617 and 1867, which add up to
    // 16382 and not 16384, so a white pixel gives 65527. A rounded or floating-point luminance
    // would shift the heights in this exact comparison.
    const int64_t wr = int64_t(16384.f * p.lumr), wg = int64_t(16384.f * p.lumg), wb = int64_t(16384.f * p.lumb);
    for (size_t i = 0; i < M.size(); ++i)
        M[i] = float((src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14) * MP_SAMPLE_SCALE;
    auto w = [R](int j) { return j == 0 ? 0.f : (j < 0 ? -float(R) : float(R)) / float(std::abs(j) + 1); };
    const float len = std::sqrt(lx * lx + ly * ly + 0.01f);
    Image out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float c = M[size_t(y) * W + x];
            float Sx = 0, Nx = 0, Sy = 0, Ny = 0;
            for (int ky = std::max(-R, -y); ky <= std::min(R, H - 1 - y); ++ky) {
                // The kernel row ky has its half width at lx[500 + ky]. The cap at R matters when
                // the shape was made for a larger radius than the clamped one.
                const int h = std::min<int>(p.lx[500 + ky], R);
                float Dr = 0;
                int n = 0;
                for (int kx = std::max(-h, -x); kx <= std::min(h, W - 1 - x); ++kx, ++n) {
                    const float d = c - M[size_t(y + ky) * W + x + kx];
                    Dr += d;
                    Sx += d * w(kx);
                    Nx += std::fabs(w(kx));
                }
                // The vertical weight is the same along a row, so the row's plain sum of
                // differences is weighted once, and Ny grows by the number of columns actually
                // visited.
                Sy += Dr * w(ky);
                Ny += float(n) * std::fabs(w(ky));
            }
            // In a picture one column wide only kx = 0 is visited, whose weight is 0. Nx then
            // stays 0, and dividing by it would turn the slope into NaN.
            if (Nx > 0)
                Sx = Sx * 10.f / Nx;
            if (Ny > 0)
                Sy = Sy * 10.f / Ny;
            // Reads the light table left by the last host run, so plainWax must be called after a
            // run with the same sharpness.
            const float f = MP_temp_table[MP_reliefLightIndex(Sx, Sy, lx, ly, 0.1f, len)];
            for (int k = 0; k < 3; ++k) {
                const size_t i = (size_t(y) * W + x) * 3 + k;
                const float v = float(src[i]) * f;
                out[i] = v < 65535.f ? uint16_t(int32_t(v)) : 65535;
            }
        }
    return out;
}

TEST_F(Relief, SplitWorkerEqualsThePlainWalkOnWideAndNarrowImages)
{
    // The sizes vary how the window is clipped. Radius 0.1 is 5 pixels, leaving whole windows in
    // the middle of 40 columns; 0.2 is 10 pixels, more than the 9 columns, so the widest kernel
    // rows are cut on both sides.
    struct Case {
        int W, H;
        float radius;
    } const cases[] = {{40, 23, 0.1f}, {9, 14, 0.2f}, {3, 5, 0.02f}, {1, 7, 0.1f}, {64, 9, 0.06f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " radius " << c.radius);
        const MP_Params p = reliefRecord(c.radius, 0.7f, 0.9f, 0.15f);
        const Image src = picture(c.W, c.H);
        const Image out = run(MP_calcPixelWaxPaint, src, c.W, c.H, p);
        EXPECT_EQ(out, plainWax(src, c.W, c.H, p, MP_reliefRadius(c.radius, &p), 0.9f - 0.5f, 0.15f - 0.5f));
    }
}

TEST_F(Relief, FoilNeverDarkensAChannel)
{
    const Image src = picture(37, 29);
    const Image out = run(MP_calcPixelPlastics, src, 37, 29, reliefRecord(0.2f, 0.6f, 0.75f, 0.25f));
    bool raised = false;
    for (size_t i = 0; i < src.size(); ++i) {
        // One step down is allowed because scaling to 0 .. 1 and back truncates, which can lose a
        // unit even where the channel itself wins.
        ASSERT_GE(int(out[i]), int(src[i]) - 1) << i;
        // Without this a plain copy of the source would pass the test as well.
        raised = raised || out[i] > src[i] + 1000;
    }
    EXPECT_TRUE(raised);
}

TEST_F(Relief, SamePictureOnEveryThreadCountInPlaceAndInPanorama)
{
    const int W = 53, H = 47;
    const Image src = picture(W, H);
    for (Host host : {MP_calcPixelWaxPaint, MP_calcPixelPlastics})
        for (int pano : {0, 1})
            for (float opacity : {100.f, 60.f}) {
                SCOPED_TRACE(testing::Message() << "pano " << pano << " opacity " << opacity);
                MP_UI_SetPanoramaMode(pano);
                MP_Params p = reliefRecord(0.15f, 0.5f, 0.3f, 0.8f);
                MP_row(p, WaxPaintRows::Layer)[1] = opacity;
                const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
                    src, [&](const Image& s) { return run(host, s, W, H, p); },
                    [&](Image& img) {
                        // The host gets a fresh copy, so repeated in-place runs start from the
                        // same parameters.
                        MP_Params q = p;
                        float* b = reinterpret_cast<float*>(img.data());
                        return host(W, H, b, b, 6, 6, &q);
                    });
                EXPECT_NE(one, src);
            }
}

TEST_F(Relief, PanoramaWrapsTheColumnsOnly)
{
    // A picture whose left and right edges differ: wrapping changes the edge
    // columns and leaves a column whose window stays inside the picture.
    const int W = 30, H = 20;
    const Image src = picture(W, H);
    const MP_Params p = reliefRecord(0.1f, 0.5f, 0.2f, 0.3f);
    const Image plain = run(MP_calcPixelWaxPaint, src, W, H, p);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(MP_calcPixelWaxPaint, src, W, H, p);
    auto column = [W, H](const Image& img, int x) {
        Image c;
        for (int y = 0; y < H; ++y)
            for (int k = 0; k < 3; ++k)
                c.push_back(img[(size_t(y) * W + x) * 3 + k]);
        return c;
    };
    EXPECT_NE(column(plain, 0), column(wrapped, 0));
    EXPECT_NE(column(plain, W - 1), column(wrapped, W - 1));
    // The radius is 5, so column 15 looks at columns 10 to 20 and never meets an edge. The
    // comparison includes the top and bottom rows, where a wrap of the rows would show.
    EXPECT_EQ(column(plain, W / 2), column(wrapped, W / 2));
}

TEST_F(Relief, FailedHeightMapOrWrapTableLeavesTheDestination)
{
    const Image src = picture(31, 17);
    for (Host host : {MP_calcPixelWaxPaint, MP_calcPixelPlastics})
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            const int failures = enginetest::failEveryRequest(src, [&](Image& s, Image& d) {
                MP_Params p = reliefRecord(0.1f, 0.5f, 0.4f, 0.4f);
                return host(31, 17, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6,
                            &p);
            });
            // Panorama needs the wrap table on top of the height map, hence at least two requests
            // that can fail instead of one.
            EXPECT_GE(failures, pano != 0 ? 2 : 1) << pano;
        }
}

} // namespace
