// Median denoise: against a plain reference of the per-pixel rule, the edge
// cases of the window, panorama wrap, blend and mask, buffers, threads, cancel.
#include <algorithm>

#include "engine/MP_blend.h"
#include "engine/MP_spline.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelDeNoiseMedian";

// Collects the nine values of one channel in the 3 x 3 window. Rows clamp at the border in both
// modes; only columns wrap when pano is set. Border positions repeat pixels, so the window holds
// nine values even for a 1 x 1 image.
uint16_t refMedian(const Image& img, int w, int h, int x, int y, int c, bool pano)
{
    std::vector<uint16_t> v;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::clamp(y + dy, 0, h - 1);
            int xx = x + dx;
            // Adding w first keeps the remainder non-negative: with w = 4, column -1 becomes 3 and
            // column 4 becomes 0.
            xx = pano ? (xx + w) % w : std::clamp(xx, 0, w - 1);
            v.push_back(img[(size_t(yy) * w + xx) * 3 + c]);
        }
    // Index 4 is the fifth smallest of nine, the median; the other elements stay only partly
    // ordered, which is enough here.
    std::nth_element(v.begin(), v.begin() + 4, v.end());
    return v[4];
}

// The rule of the reduced and the full worker, written out plainly.
Image reference(const Image& img, int w, int h, const MP_Params& p, bool full, bool pano)
{
    // One entry per 16-bit luminance, so an index cast to uint16_t stays inside the table.
    std::vector<float> curve(65536);
    MP_splineTableFromRow(0, 65536, curve.data(), &p, 1);
    const float b = p.p[0][0];
    const int mode = int(p.p[2][0]);
    const float opa = 0.01f * p.p[2][1];
    const float k = 1.52590219e-05f;
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &img[(size_t(y) * w + x) * 3];
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            // The reduced path computes in code values and the full path in 0..1 floats. The two
            // round differently, and the test compares for equality, so the order of the float
            // operations matters in both.
            if (!full) {
                const float m = curve[uint16_t(int(p.lumr * float(s[0]) + p.lumg * float(s[1]) + p.lumb * float(s[2])))];
                for (int c = 0; c < 3; ++c) {
                    float v = float(refMedian(img, w, h, x, y, c, pano)) * b + float(s[c]) * (1.f - b);
                    // A curve value of 1 or more counts as full effect; without this test a value
                    // above 1 would push the result beyond the median blend.
                    if (m < 1.f)
                        v = v * m + float(s[c]) * (1.f - m);
                    // The conversion truncates: source 101 and median 200 at strength 0.5 give
                    // 150.5, stored as 150.
                    o[c] = uint16_t(int(v));
                }
            } else {
                const float P[3] = {s[0] * k, s[1] * k, s[2] * k};
                float v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = float(refMedian(img, w, h, x, y, c, pano)) * b * k + P[c] * (1.f - b);
                const float m = curve[uint16_t(int(65535.f * (p.lumr * P[0] + p.lumg * P[1] + p.lumb * P[2])))];
                // The mask mixes towards the source before the layer blend, so the blend mode sees
                // the already masked value.
                if (m < 1.f)
                    for (int c = 0; c < 3; ++c)
                        v[c] = P[c] * (1.f - m) + v[c] * m;
                float e[3];
                MP_calcLayerMethodOpacity(mode, P, v, opa, e);
                for (int c = 0; c < 3; ++c)
                    o[c] = uint16_t(int(65535.f * e[c]));
            }
        }
    return out;
}

// Row 0 holds the strength, row 1 the luminance curve, row 2 the blend mode and the opacity in
// percent. Mode 0 at 100 selects the reduced worker unless a test changes row 2.
class MedianTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.5f;
        // A curve that varies over luminance, so the mask path is exercised.
        setCurveKnots(params, 1, {0.2f, 1.f, 0.6f, 0.9f, 0.3f, 1.f});
        setLayer(params, 2, 0.f, 100.f);
    }
};

struct BlendCase {
    float mode, opacity;
    bool pano;
};

class MedianBlendTest : public MedianTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(MedianBlendTest, MatchesReferenceRule)
{
    const BlendCase bc = GetParam();
    const int w = 37, h = 23;
    MP_UI_SetPanoramaMode(bc.pano ? 1 : 0);
    setLayer(params, 2, bc.mode, bc.opacity);
    const Image src = makeImage(w, h, 11, 0.05f);
    // Either condition alone selects the full rule: {0, 60} through its opacity, {3, 100} through
    // its mode.
    const bool full = bc.mode >= 1.f || bc.opacity < 100.f;
    EXPECT_EQ(run(kName, w, h, src), reference(src, w, h, params, full, bc.pano));
}

INSTANTIATE_TEST_SUITE_P(Modes, MedianBlendTest,
                         ::testing::Values(BlendCase{0.f, 100.f, false}, BlendCase{0.f, 100.f, true},
                                           BlendCase{0.f, 60.f, false}, BlendCase{3.f, 100.f, false},
                                           BlendCase{12.f, 80.f, true}));

TEST_F(MedianTest, StrengthZeroKeepsSourceInReducedWorker)
{
    // At strength 0 with a flat curve of 1 the reduced formula is median * 0 + source * 1, so the
    // source must come back exactly.
    params.p[0][0] = 0.f;
    setFlatCurve(params, 1, 1.f);
    const Image src = makeImage(19, 11, 3);
    EXPECT_EQ(run(kName, 19, 11, src), src);
}

TEST_F(MedianTest, IsolatedBrightPixelTakesTheAreaValue)
{
    params.p[0][0] = 1.f;
    setFlatCurve(params, 1, 1.f);
    Image src = flatImage(9, 9, 1000, 2000, 3000);
    // The outlier occurs at most once in a window, so the fifth smallest value is still the area
    // value, at the centre and at its neighbours.
    src[(4 * 9 + 4) * 3 + 0] = 65535;
    src[(4 * 9 + 4) * 3 + 1] = 65535;
    EXPECT_EQ(run(kName, 9, 9, src), flatImage(9, 9, 1000, 2000, 3000));
}

TEST_F(MedianTest, WindowEdgeCases)
{
    params.p[0][0] = 1.f;
    setFlatCurve(params, 1, 1.f);
    // 1 x 1: nine copies of the pixel.
    const Image one = flatImage(1, 1, 123, 45678, 9);
    EXPECT_EQ(run(kName, 1, 1, one), one);
    // One row: the median of the pixel and its two row neighbours.
    const Image row = {100, 0, 0, 300, 0, 0, 200, 0, 0, 50, 0, 0};
    // Row clamping repeats the three columns three times. For the first pixel that makes six
    // values of 100 and three of 300, so the fifth is 100.
    const Image out = run(kName, 4, 1, row);
    EXPECT_EQ(out[0], 100); // clamped: {100, 100, 300}
    EXPECT_EQ(out[3], 200); // {100, 300, 200}
    EXPECT_EQ(out[6], 200); // {300, 200, 50}
    EXPECT_EQ(out[9], 50);  // {200, 50, 50}
}

TEST_F(MedianTest, PanoramaWrapsTheEdgeColumns)
{
    params.p[0][0] = 1.f;
    setFlatCurve(params, 1, 1.f);
    const Image row = {100, 0, 0, 200, 0, 0, 500, 0, 0, 300, 0, 0};
    Image out = run(kName, 4, 1, row);
    EXPECT_EQ(out[0], 100); // own edge twice: {100, 100, 200}
    EXPECT_EQ(out[9], 300); // {500, 300, 300}
    // Only the left edge can show the wrap with these values: its median changes from 100 to 200,
    // while the right edge gives 300 in both modes.
    MP_UI_SetPanoramaMode(1);
    out = run(kName, 4, 1, row);
    EXPECT_EQ(out[0], 200); // {300, 100, 200}
    EXPECT_EQ(out[9], 300); // {500, 300, 100}
}

TEST_F(MedianTest, InPlaceEqualsSeparateBuffers)
{
    // The window reads neighbouring pixels, so a run that overwrote its input too early would
    // differ here.
    expectInPlaceAgrees(kName, 2, 40, 30, makeImage(40, 30, 8, 0.05f), {100.f, 70.f}, false);
}

TEST_F(MedianTest, OneAndEightThreadsAgree)
{
    // With bands of 64 rows, 1100 rows make 17 whole bands and one of 12, so windows cross many
    // band borders.
    const int w = 97, h = 1100;
    const Image src = makeImage(w, h, 9, 0.05f);
    for (int pano = 0; pano < 2; ++pano)
        for (float opacity : {100.f, 70.f}) {
            // Opacity 100 takes the reduced path and 70 the full one, each with and without
            // wrapping.
            MP_UI_SetPanoramaMode(pano);
            setLayer(params, 2, 0.f, opacity);
            expectThreadsAgree(kName, w, h, src, pano, opacity);
        }
}

TEST_F(MedianTest, ProgressAfterEveryEighthBand)
{
    // One thread keeps the bands in order, so the last logged value belongs to band 16, the end of
    // the range.
    MP_UI_SetIdealThreadCount(1);
    const Image src = makeImage(3, 64 * 17, 4);
    ProgressLog log;
    run(kName, 3, 64 * 17, src);
    ASSERT_EQ(log.values().size(), 3u); // bands 0, 8, 16
    EXPECT_FLOAT_EQ(log.values().back(), 1.f);
}

TEST_F(MedianTest, EmptyImageRunsNothing)
{
    Image none;
    int result = -5;
    // The buffer has elements although the image is 0 x 0, because a null pointer would return
    // MP_ZEROPOINTER rather than 0.
    Image buf(3, 0);
    MP_Params p = params;
    result = MP_UI_executeKernel(kName, 0, 0, reinterpret_cast<float*>(buf.data()), reinterpret_cast<float*>(buf.data()),
                                 6, 6, &p, -1, 0.f, 1.f);
    EXPECT_EQ(result, 0);
}

} // namespace
