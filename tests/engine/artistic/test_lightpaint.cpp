// "Lichtzeichnung": the edge pass, the glow accumulation and the final mix, run
// through a stand-in host that does what the operator's host does (edge image,
// glow steps with blurs between, the mix in bands shared by all tasks column by
// column, the copy into the destination); the host itself paints what the
// stand-in paints and refuses a missing buffer with dest untouched.
#include "engine/artistic/MP_lightpaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;
using namespace LightPaintRows;

MP_Params lightRecord(float contrast, float saturation = 0.5f, float blend = 0.f)
{
    MP_Params p = enginetest::artisticRecord(Layer);
    enginetest::setSliders(p, {{Intensity, 0.75f},
                               {Contrast, contrast},
                               {Saturation, saturation},
                               {Smoothing, 0.223f},
                               {Blend, blend}});
    return p;
}

// The edge pass alone.
Image edges(const Image& src, int W, int H, MP_Params p)
{
    Image edge(src.size(), 1);
    LightPaintValues v;
    MP_lightPaintRunValues(v, p);
    v.sizex = W;
    v.sizey = H;
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = edge.data();
    MP_runRowBands(MP_TaskSobel_calcPixelLightPaint, MP_taskTemplate(&p, &v), H);
    return edge;
}

// The operator's host as its other half will run it.
int32_t runLightPaint(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, MP_Params* p)
{
    Image edge(size_t(W) * size_t(H) * 3), glow(edge.size(), 0);
    MP_calcPrepareGeometry(W, H, Geometry, p);
    LightPaintValues v;
    MP_lightPaintRunValues(v, *p);
    v.sizex = W;
    v.sizey = H;
    TaskFuncParams tpl = MP_taskTemplate(p, &v);
    v.source = src;
    v.dest = edge.data();
    MP_runRowBands(MP_TaskSobel_calcPixelLightPaint, tpl, H);
    const int32_t n = MP_lightPaintSteps(*p);
    for (int32_t i = 0; i < n; ++i) {
        v.weight = MP_lightPaintWeight(i, *p);
        v.source = edge.data();
        v.dest = glow.data();
        MP_runRowBands(MP_TaskAdd_calcPixelLightPaint, tpl, H);
        if (i + 1 < n)
            MP_MT_BlurUnsignedShort3BufferKernelSize(int(30.f * p->previewscalingfactor), 2, W, H, edge.data(),
                                                     edge.data(), 0, 6);
    }
    v.source = src;
    v.effect_buffer = glow.data();
    v.dest = glow.data();
    const int32_t T = MP_taskCount();
    const int32_t bands = std::max(1, H / (64 * T));
    for (int32_t l = 0; l < bands; ++l) {
        tpl.yfrom = int32_t(float(l) / float(bands) * float(H));
        tpl.yto = std::min(H, int32_t(float(l + 1) / float(bands) * float(H)));
        if (l + 1 == bands)
            tpl.yto = H;
        MP_runIndexedPass(MP_TaskBlend_calcPixelLightPaint, tpl);
    }
    std::copy(glow.begin(), glow.end(), dst);
    return 0;
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 9, 0.02f, [](int x, int y, int c) {
        return ((x / 5 + y / 7) % 2 ? 50000.f : 12000.f) + 4000.f * float(c) - 3000.f * float(y % 3);
    });
}

class LightPaint : public ::testing::Test {
protected:
    enginetest::KeepRunSettings keep_;
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    static Image run(const Image& src, int w, int h, const MP_Params& p)
    {
        return enginetest::runOnCopy(runLightPaint, src, w, h, p);
    }
};

TEST(LightPaintValues, FromTheParameters)
{
    MP_Params p = lightRecord(1.f, 0.f, 0.25f);
    p.previewscalingfactor = 0.5f;
    LightPaintValues v;
    MP_lightPaintRunValues(v, p);
    EXPECT_EQ(v.contrast, 0.95f);
    MP_value(p, Contrast) = 3.f; // a threshold at 1 or above would divide by 0 or less
    MP_lightPaintRunValues(v, p);
    EXPECT_EQ(v.contrast, 0.95f);
    EXPECT_EQ(v.desaturation, 1.f);
    EXPECT_EQ(v.intensity, 0.75f * 6.f * (1.f - 0.3f * 0.5f));
    EXPECT_EQ(v.blend, 0.25f);
    EXPECT_EQ(v.geometryrow, int32_t(Geometry));
    MP_value(p, Saturation) = 1.f;
    MP_lightPaintRunValues(v, p);
    EXPECT_EQ(v.desaturation, -1.f);

    struct Case {
        float smoothing;
        int32_t steps;
    } const cases[] = {{0.f, 1}, {0.223f, 3}, {1.f, 10}, {5.f, 10}, {-1.f, 1}, {NAN, 1}};
    for (const Case& c : cases) {
        MP_value(p, Smoothing) = c.smoothing;
        EXPECT_EQ(MP_lightPaintSteps(p), c.steps) << c.smoothing;
    }
    p.previewscalingfactor = 1.f;
    EXPECT_FLOAT_EQ(MP_lightPaintWeight(0, p), 0.3f);
    EXPECT_FLOAT_EQ(MP_lightPaintWeight(9, p), 0.21f);
    p.previewscalingfactor = 0.5f;
    EXPECT_FLOAT_EQ(MP_lightPaintWeight(0, p), 0.3f * powf(0.5f, 0.85f));
}

// "Kontrast" 0: each edge channel is the source channel times the gradient
// magnitude; a ramp has the magnitude 10 x its slope per pixel inside.
TEST_F(LightPaint, ContrastZeroGivesTheGradientMagnitude)
{
    const int w = 20, h = 16;
    const float dx = 300.f, dy = -170.f;
    Image src(size_t(w * h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[size_t(y * w + x) * 3 + c] = uint16_t(20000.f + 5000.f * float(c) + dx * float(x) + dy * float(y));
    const float slope = 10.f * std::sqrt(dx * dx + dy * dy) / 65535.f;
    struct Case {
        float contrast;
        float a;
    } const cases[] = {{0.f, slope}, {0.02f, (slope - 0.019f) / (1.f - 0.019f)}, {0.5f, 0.f}, {1.f, 0.f}};
    for (const Case& c : cases) {
        const Image edge = edges(src, w, h, lightRecord(c.contrast));
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = size_t(y * w + x) * 3 + ch;
                    ASSERT_NEAR(edge[i], float(src[i]) * c.a, 1.5f) << c.contrast << " " << x << " " << y;
                }
    }
    // A hard step lights the full source colour.
    Image step = enginetest::flatImage(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            step[size_t(y * w + x) * 3] = step[size_t(y * w + x) * 3 + 1] = step[size_t(y * w + x) * 3 + 2] = 60000;
    const Image edge = edges(step, w, h, lightRecord(0.5f));
    EXPECT_EQ(edge[size_t(5 * w + w / 2) * 3], 60000);
    EXPECT_EQ(edge[size_t(5 * w + w / 2 - 1) * 3], 0); // black stays black
    EXPECT_EQ(edge[size_t(5 * w + 2) * 3], 0);
}

TEST_F(LightPaint, GlowAccumulationSaturates)
{
    const int w = 5, h = 4;
    Image edge(size_t(w * h) * 3, 40000), glow(edge.size(), 50000);
    glow[0] = 0;
    MP_Params p = lightRecord(0.f);
    LightPaintValues v;
    v.sizex = w;
    v.sizey = h;
    v.weight = 0.3f;
    v.source = edge.data();
    v.dest = glow.data();
    MP_runRowBands(MP_TaskAdd_calcPixelLightPaint, MP_taskTemplate(&p, &v), h);
    EXPECT_EQ(glow[0], uint16_t(int32_t(40000.f * 0.3f)));
    EXPECT_EQ(glow[1], 62000);
    v.weight = 1.f;
    MP_runRowBands(MP_TaskAdd_calcPixelLightPaint, MP_taskTemplate(&p, &v), h);
    EXPECT_EQ(glow[1], 65535);
    EXPECT_EQ(glow.back(), 65535);
}

// A flat image: no edges, no glow, the mix keeps the source share C x g.
TEST_F(LightPaint, FlatImageKeepsTheSourceShare)
{
    const int sizes[][2] = {{17, 11}, {1, 1}, {1, 6}, {8, 1}}; // single pixels and lines too
    for (const auto& size : sizes)
        for (float g : {0.f, 0.4f, 1.f}) {
            const int w = size[0], h = size[1];
            const Image src = enginetest::flatImage(w, h, 30000, 12000, 64000);
            const Image out = run(src, w, h, lightRecord(0.25f, 0.5f, g));
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], MP_floatToSample(float(src[i]) * MP_SAMPLE_SCALE * g))
                    << w << "x" << h << " blend " << g << " at " << i;
        }
}

// "Sättigung" at its low end: the light is grey.
TEST_F(LightPaint, LowestSaturationGivesGreyLight)
{
    const int w = 30, h = 24;
    MP_Params p = lightRecord(0.f, 0.f);
    MP_value(p, Intensity) = 0.2f;
    const Image out = run(picture(w, h), w, h, p);
    int lit = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i;
        ASSERT_EQ(out[i], out[i + 2]) << i;
        lit += out[i] > 0;
    }
    EXPECT_GT(lit, 0);
}

// A selective area: outside it the source comes out (through the float view),
// fully inside it the light as without an area.
TEST_F(LightPaint, SelectiveAreaKeepsTheSourceOutside)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    MP_Params p = lightRecord(0.f, 0.5f, 0.3f);
    const Image plain = run(src, w, h, p);
    enginetest::setGeometrySet(p, Geometry, 0, 1, 0.5f, 0.5f, 0.25f, 0.25f);
    const Image out = run(src, w, h, p);
    ASSERT_EQ(MP_calcPrepareGeometry(w, h, Geometry, &p), 0);
    int outside = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float m = MP_calcGeometryMethodOpacity(x, y, w, h, Geometry, &p);
            for (int c = 0; c < 3; ++c) {
                const size_t i = size_t(y * w + x) * 3 + c;
                if (m <= 0.f) {
                    ASSERT_EQ(out[i], enginetest::floatView(src[i])) << x << " " << y;
                } else if (m >= 1.f) {
                    ASSERT_EQ(out[i], plain[i]) << x << " " << y;
                }
            }
            outside += m <= 0.f;
            inside += m >= 1.f;
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside, 0);
    EXPECT_NE(plain, enginetest::floatView(src));
}

// The mix's tasks share each band's rows column by column: one task and many,
// and a run in place, give one picture.
TEST_F(LightPaint, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 33, h = 150;
    MP_Params p = lightRecord(0.1f, 0.3f, 0.2f);
    p.previewscalingfactor = 0.2f;
    const Image out = enginetest::expectSameOnEveryThreadCountAndInPlace(
        picture(w, h), [&](const Image& s) { return run(s, w, h, p); },
        [&](Image& img) { return enginetest::runInPlace(runLightPaint, img, w, h, p); });
    EXPECT_NE(out, picture(w, h));
}

// The host paints what the stand-in paints, over the glow steps, a preview
// scale, the saturation and blend ends, a layer mode and a selective area.
TEST_F(LightPaint, HostPaintsWhatTheStandInPaints)
{
    const int w = 41, h = 37;
    const Image src = picture(w, h);
    struct Case {
        float contrast, saturation, blend, smoothing, scale, layer, opacity;
        bool area;
    } const cases[] = {{0.25f, 0.5f, 0.f, 0.223f, 1.f, 0.f, 100.f, false},
                       {0.f, 0.f, 1.f, 0.f, 0.5f, 0.f, 100.f, false},
                       {0.6f, 1.f, 0.3f, 1.f, 0.2f, 2.f, 70.f, false},
                       {0.1f, 0.2f, 0.5f, 0.5f, 0.3f, 0.f, 100.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smoothing);
        MP_Params p = lightRecord(c.contrast, c.saturation, c.blend);
        MP_value(p, Smoothing) = c.smoothing;
        p.previewscalingfactor = c.scale;
        MP_row(p, Layer)[0] = c.layer;
        MP_row(p, Layer)[1] = c.opacity;
        if (c.area)
            enginetest::setGeometrySet(p, Geometry, 0, 1, 0.4f, 0.5f, 0.3f, 0.2f);
        const Image expected = run(src, w, h, p);
        const Image out = enginetest::runOnCopy(
            [](int32_t W, int32_t H, uint16_t* s, uint16_t* d, MP_Params* q) {
                return MP_calcPixelLightPaint(W, H, reinterpret_cast<float*>(s), reinterpret_cast<float*>(d), 6, 6,
                                              q);
            },
            src, w, h, p);
        EXPECT_EQ(out, expected);
        EXPECT_NE(out, src);
    }
}

// Either buffer missing, or pixels of other than 6 bytes: -1, dest untouched.
TEST_F(LightPaint, HostRefusesMissingBuffersWithDestUntouched)
{
    const int w = 19, h = 14;
    Image src = picture(w, h);
    MP_Params p = lightRecord(0.25f);
    for (int allowed : {0, 1}) {
        Image dst(src.size(), 7);
        MP_failMemoryAfter(allowed);
        const int32_t r = MP_calcPixelLightPaint(w, h, reinterpret_cast<float*>(src.data()),
                                                 reinterpret_cast<float*>(dst.data()), 6, 6, &p);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, -1) << allowed;
        EXPECT_EQ(dst, Image(src.size(), 7)) << allowed;
    }
    Image dst(src.size(), 7);
    EXPECT_EQ(MP_calcPixelLightPaint(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                     6, 8, &p),
              -1);
    EXPECT_EQ(dst, Image(src.size(), 7));
}

} // namespace
