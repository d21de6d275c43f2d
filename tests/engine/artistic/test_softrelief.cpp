// "Weiches Relief": the half-luminance and height passes, the toning, and the
// host with both workers: toning 0 leaves the lit colour, a black sum tones towards neutral grey, a
// flat image is lit by the light table at the flat-area cosine, panorama
// columns wrap, every thread count and a run in place give one picture, and a
// failed buffer or wrap table leaves the destination as it was.
#include "engine/artistic/MP_softrelief.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
using namespace SoftReliefRows;

MP_Params softReliefRecord(float toning, float smoothing = 0.35f)
{
    MP_Params p = enginetest::artisticRecord(Layer);
    enginetest::setSliders(p, {{Radius, 0.08f}, {Sharpness, 0.75f}, {Smoothing, smoothing}, {Toning, toning}});
    MP_row(p, Light)[0] = 0.4f;
    MP_row(p, Light)[1] = 0.4f;
    enginetest::setColourRow(p, Tint, 0.47f, 0.33f, 0.16f);
    MP_setKernelSuperquadricTable(MP_reliefRadius(MP_value(p, Radius), &p), &p);
    return p;
}

// The operator's host on 16-bit buffers.
int32_t runSoftRelief(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, MP_Params* p)
{
    return MP_calcPixelSoftRelief(W, H, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p);
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 11, 0.04f, [](int x, int y, int c) {
        return 25000.f + 20000.f * std::sin(0.4f * float(x) + 0.25f * float(y)) + 3000.f * float(c);
    });
}

class SoftRelief : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    static Image run(const Image& src, int w, int h, const MP_Params& p)
    {
        return enginetest::runOnCopy(runSoftRelief, src, w, h, p);
    }
};

TEST(SoftReliefValues, FromTheParameters)
{
    MP_Params p = softReliefRecord(0.5f);
    MP_value(p, Radius) = 0.5f;
    MP_row(p, Light)[0] = 0.9f;
    MP_row(p, Light)[1] = 0.1f;
    SoftReliefValues v;
    MP_softReliefRunValues(v, p);
    EXPECT_EQ(v.R, 25);
    EXPECT_EQ(v.gain, 40.f);
    EXPECT_EQ(v.exponent, 0.001f + 1.5f * 0.75f);
    EXPECT_EQ(v.lightx, (0.9f - 0.5f) * 0.95f);
    EXPECT_EQ(v.lighty, 0.95f * (0.1f - 0.5f));
    EXPECT_EQ(v.lightz, 0.1f);
    EXPECT_EQ(v.toning, 0.5f);
    EXPECT_EQ(v.colr, 0.47f);
    EXPECT_EQ(v.colb, 0.16f);
    EXPECT_EQ(v.geometryrow, int32_t(Geometry));
    // A radius above the slider's end stays within the slope weights.
    MP_value(p, Radius) = 3.f;
    MP_softReliefRunValues(v, p);
    EXPECT_EQ(v.R, MP_RELIEF_MAX_RADIUS);
}

// Half luminance (R wr + G wg + B wb) >> 15 and the height as that over 32768.
TEST(SoftReliefMaps, HalfLuminanceAndHeight)
{
    MP_Params p = softReliefRecord(0.5f);
    const int w = 7, h = 5;
    Image src = picture(w, h);
    src[0] = src[1] = src[2] = 65535; // the largest value fits the signed map
    std::vector<int16_t> half(size_t(w * h), -1);
    std::vector<float> heights(size_t(w * h), -1.f);
    SoftReliefValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = src.data();
    v.halfmap = half.data();
    v.heights = heights.data();
    const TaskFuncParams tpl = MP_taskTemplate(&p, &v);
    MP_runRowPass(MP_TaskPre3_calcPixelSoftRelief, tpl, h);
    MP_runRowPass(MP_TaskPre2_calcPixelSoftRelief, tpl, h);
    const int64_t wr = int64_t(16384.f * p.lumr), wg = int64_t(16384.f * p.lumg), wb = int64_t(16384.f * p.lumb);
    for (size_t i = 0; i < half.size(); ++i) {
        const int64_t expected = (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 15;
        ASSERT_EQ(half[i], expected) << i;
        ASSERT_EQ(heights[i], float(expected) / 32768.f) << i;
    }
    EXPECT_GT(half[0], 32000);
}

TEST(SoftReliefToning, ZeroLeavesTheLitColour)
{
    SoftReliefValues v;
    MP_Params p = softReliefRecord(0.f);
    MP_softReliefRunValues(v, p);
    for (float3 L : {float3{0.f, 0.f, 0.f}, float3{0.2f, 0.5f, 0.9f}, float3{1.3f, 0.01f, 0.7f}})
        for (float3 tint : {float3{0.47f, 0.33f, 0.16f}, float3{0.f, 0.f, 0.f}, float3{1.f, 0.f, 1.f}}) {
            v.colr = tint.x;
            v.colg = tint.y;
            v.colb = tint.z;
            const float3 q = MP_softReliefTone(L, v, p);
            EXPECT_EQ(q.x, L.x);
            EXPECT_EQ(q.y, L.y);
            EXPECT_EQ(q.z, L.z);
        }
}

// A black tint on a black lit colour: the direction is neutral grey, and the
// toned colour black (no NaN from the zero length).
TEST(SoftReliefToning, BlackSumTakesTheGreyDirection)
{
    const float3 grey = MP_softReliefDirection(float3{0.f, 0.f, 0.f});
    EXPECT_EQ(grey.x, 0.57734996f);
    EXPECT_EQ(grey.y, 0.57734996f);
    EXPECT_EQ(grey.z, 0.57734996f);
    EXPECT_LT(grey.x, 1.f / std::sqrt(3.f));
    const float3 unitRed = MP_softReliefDirection(float3{0.3f, 0.f, 0.f});
    EXPECT_EQ(unitRed.x, 1.f);
    EXPECT_EQ(unitRed.y, 0.f);

    SoftReliefValues v;
    MP_Params p = softReliefRecord(1.f);
    MP_softReliefRunValues(v, p);
    v.colr = v.colg = v.colb = 0.f;
    for (float d : {0.f, 0.5f, 1.f}) {
        v.toning = d;
        const float3 q = MP_softReliefTone(float3{0.f, 0.f, 0.f}, v, p);
        EXPECT_EQ(q.x, 0.f) << d;
        EXPECT_EQ(q.y, 0.f) << d;
        EXPECT_EQ(q.z, 0.f) << d;
    }
}

// Full toning keeps the lit colour's luminance (up to the 0.001) and takes the
// hue of the tint plus the first result.
TEST(SoftReliefToning, FullToningKeepsTheLuminance)
{
    SoftReliefValues v;
    MP_Params p = softReliefRecord(1.f);
    MP_softReliefRunValues(v, p);
    const float3 L{0.6f, 0.3f, 0.2f};
    const float3 q = MP_softReliefTone(L, v, p);
    const float lumL = p.lumr * L.x + p.lumg * L.y + p.lumb * L.z;
    EXPECT_NEAR(p.lumr * q.x + p.lumg * q.y + p.lumb * q.z, lumL, 0.003f);
    EXPECT_GT(q.x, q.y);
    EXPECT_GT(q.y, q.z);
}

// A flat image: no slope inside, the light is the table at the flat-area cosine
// 0.1 / sqrt(lx^2 + ly^2 + 0.01); with toning 0 the result is the lit colour.
TEST_F(SoftRelief, FlatImageIsLitAtTheFlatAreaCosine)
{
    const uint16_t rgb[3] = {30000, 20000, 10000};
    MP_Params p = softReliefRecord(0.f, 0.f);
    SoftReliefValues v;
    MP_softReliefRunValues(v, p);
    const float len = std::sqrt(v.lightx * v.lightx + v.lighty * v.lighty + 0.01f);
    EXPECT_NEAR(0.1f / len, 0.1f / std::sqrt(2.f * 0.095f * 0.095f + 0.01f), 1e-6f); // the light at (0.4, 0.4)
    const float light = powf(0.1f / len, v.exponent) * (v.exponent * 0.5f + 1.f);
    // Inside, the window cancels the small difference between the unblurred
    // centre and the truncated heights; at the edges it is one-sided and leaves
    // a slope of that difference only. Single pixels and lines included.
    const int sizes[][2] = {{24, 18}, {1, 1}, {1, 7}, {9, 1}};
    for (int panorama : {0, 1})
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            MP_UI_SetPanoramaMode(panorama);
            const Image out = run(enginetest::flatImage(w, h, rgb[0], rgb[1], rgb[2]), w, h, p);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool inside = x >= v.R && x < w - v.R && y >= v.R && y < h - v.R;
                    for (int c = 0; c < 3; ++c) {
                        const float expected = float(rgb[c]) * MP_SAMPLE_SCALE * light * 65535.f;
                        ASSERT_NEAR(out[size_t(y * w + x) * 3 + c], expected, inside ? 1.5f : 0.01f * expected)
                            << w << "x" << h << " panorama " << panorama << " at " << x << " " << y << " " << c;
                    }
                }
        }
}

// A grey ramp along x at the smallest radius: every window row is symmetric, so
// X = -40 x the height step and Y = 0; the light is the table at the cosine
// between the normal (X, 0, 1) and the light (toning 0: the lit grey).
TEST_F(SoftRelief, RampIsLitWithSlopeGainForty)
{
    const int w = 9, h = 5;
    Image src(size_t(w * h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[size_t(y * w + x) * 3 + c] = uint16_t(8000 + 4000 * x);
    MP_Params p = softReliefRecord(0.f, 0.f);
    MP_value(p, Radius) = 0.02f;
    MP_setKernelSuperquadricTable(1, &p);
    const Image out = run(src, w, h, p);
    SoftReliefValues v;
    MP_softReliefRunValues(v, p);
    ASSERT_EQ(v.R, 1);
    const float len = std::sqrt(v.lightx * v.lightx + v.lighty * v.lighty + v.lightz * v.lightz);
    auto height = [&](int x) {
        const uint16_t* s = &src[size_t(x) * 3];
        const int32_t wr = int32_t(16384.f * p.lumr), wg = int32_t(16384.f * p.lumg), wb = int32_t(16384.f * p.lumb);
        return float((s[0] * wr + s[1] * wg + s[2] * wb) >> 15) / 32768.f;
    };
    for (int x = 1; x < w - 1; ++x) {
        const float X = -40.f * (height(x + 1) - height(x - 1)) * 0.5f;
        const float cosine = (X * v.lightx + v.lightz) / (std::sqrt(X * X + 1.f) * len);
        const float light = powf(cosine, v.exponent) * (v.exponent * 0.5f + 1.f);
        const float expected = float(src[size_t(x) * 3]) * MP_SAMPLE_SCALE * light * 65535.f;
        for (int y = 1; y < h - 1; ++y)
            EXPECT_NEAR(out[size_t(y * w + x) * 3], expected, 0.004f * expected) << x << " " << y;
    }
}

// Toning 0 on a picture: every pixel is the lit colour, which toning moves.
TEST_F(SoftRelief, ToningZeroGivesTheLitColour)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    const Image lit = run(src, w, h, softReliefRecord(0.f));
    const Image toned = run(src, w, h, softReliefRecord(0.8f));
    EXPECT_NE(lit, toned);
    // The lit colour is every channel times one light factor: the factor read
    // from the brightest channel gives the others (up to the truncations).
    int checked = 0;
    for (size_t i = 0; i < lit.size(); i += 3) {
        const size_t k = i + size_t(std::max_element(&src[i], &src[i] + 3) - &src[i]);
        if (src[k] < 2000 || *std::max_element(&lit[i], &lit[i] + 3) == 65535)
            continue;
        ++checked;
        const float f = (float(lit[k]) + 0.5f) / float(src[k]);
        for (size_t c = i; c < i + 3; ++c)
            ASSERT_NEAR(lit[c], float(src[c]) * f, 1.f + float(src[c]) / float(src[k])) << c;
    }
    EXPECT_GT(checked, w * h / 2);
}

TEST_F(SoftRelief, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 150;
    const MP_Params p = softReliefRecord(0.5f);
    const Image out = enginetest::expectSameOnEveryThreadCountAndInPlace(
        picture(w, h), [&](const Image& s) { return run(s, w, h, p); },
        [&](Image& img) { return enginetest::runInPlace(runSoftRelief, img, w, h, p); });
    EXPECT_NE(out, picture(w, h));
}

// The full worker (chosen here by an opacity just below 100 %) lights and tones
// as the Reduced worker does: the two pictures differ by the blend's rounding.
TEST_F(SoftRelief, FullWorkerMatchesTheReducedOne)
{
    const int w = 33, h = 21;
    const Image src = picture(w, h);
    const MP_Params reducedRecord = softReliefRecord(0.6f);
    MP_Params fullRecord = reducedRecord;
    MP_row(fullRecord, Layer)[1] = 99.999f;
    const Image reduced = run(src, w, h, reducedRecord);
    const Image full = run(src, w, h, fullRecord);
    ASSERT_NE(reduced, src);
    int differing = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_NEAR(full[i], reduced[i], 2) << i;
        differing += full[i] != reduced[i];
    }
    EXPECT_LT(differing, int(src.size()) / 2);
}

// Panorama mode: the columns wrap, so a picture turned round sideways gives the
// result turned round by the same columns.
TEST_F(SoftRelief, PanoramaColumnsWrap)
{
    MP_UI_SetPanoramaMode(1);
    const int w = 30, h = 20, shift = 11;
    const Image src = picture(w, h);
    Image turned(src.size());
    auto turn = [&](const Image& in, Image& out) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[size_t(y * w + (x + shift) % w) * 3 + c] = in[size_t(y * w + x) * 3 + c];
    };
    turn(src, turned);
    const MP_Params p = softReliefRecord(0.5f);
    const Image a = run(src, w, h, p);
    Image aTurned(a.size());
    turn(a, aTurned);
    EXPECT_EQ(run(turned, w, h, p), aTurned);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(run(turned, w, h, p), aTurned);
}

// Height map, half-luminance map and (in panorama mode) the run's one wrap
// table: any of them failing gives -1 with the destination untouched.
TEST_F(SoftRelief, FailedBufferLeavesTheDestination)
{
    const int w = 12, h = 9;
    const MP_Params p = softReliefRecord(0.5f);
    auto host = [&](Image& s, Image& d) {
        MP_Params q = p;
        return runSoftRelief(w, h, s.data(), d.data(), &q);
    };
    EXPECT_EQ(enginetest::failEveryRequest(picture(w, h), host), 2);
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(enginetest::failEveryRequest(picture(w, h), host), 3);
}

} // namespace
