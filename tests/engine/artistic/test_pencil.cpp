// The pencil drawings ("Bleistiftzeichnung", "Buntstiftzeichnung") against a
// plain reference walk written from the operators' arithmetic: every tap counts
// alike, the mean of the difference powers becomes a line strength, and the
// masking curve mixes the drawing with the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

constexpr float kNorm = MP_SAMPLE_SCALE;
const char* const kPencil = "MP_calcPixelPencilPaint";
const char* const kColour = "MP_calcPixelColorPencilPaint";

struct Settings {
    float width = 0.75f, hardness = 0.5f, curve = 1.f;
    float layer = 0.f, opacity = 100.f;
    float scale = 1.f;
};

MP_Params makeParams(const Settings& s)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = s.scale;
    p.p[0][0] = s.width;
    p.p[1][0] = s.hardness;
    enginetest::setFlatCurve(p, 2, s.curve);
    p.p[3][0] = s.layer;
    p.p[3][1] = s.opacity;
    // The dispatch's part: row widths for the registry radius.
    const int size = MP_UI_getKernelSize(kPencil, &p);
    MP_setKernelSuperquadricTable(std::max(1, size), &p);
    return p;
}

Image testImage(int w, int h, uint32_t seed)
{
    return enginetest::noisyImage(w, h, seed, 0.02f, [w](int x, int y, int c) {
        float v = 9000.f + 40000.f * float(x) / float(std::max(1, w - 1)) + 2500.f * float(c);
        if ((x / 5 + y / 4) % 3 == 0)
            v -= 8000.f;
        if (y % 11 < 2)
            v += 14000.f;
        return v;
    });
}

// The drawing as the operators define it, with a flat masking curve of height
// `curve` (so the masking value is that height) and no layer step.
Image reference(const Image& src, int w, int h, const MP_Params& p, float curve, bool colour, bool pano, int R)
{
    const float a = 1.f - (0.16f * p.p[0][0] + 0.74f) + 0.001f;
    const float hard = (1.f - p.p[1][0]) * 0.5f + 0.4f;
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    std::vector<int> lum(size_t(w) * size_t(h));
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14;
    auto power = [&](int d) { return std::pow(float(d) * kNorm, a); };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int L0 = lum[size_t(y) * w + x];
            float S = 0.f, n = 0.f;
            for (int dy = std::max(-R, -y); dy <= std::min(R, h - 1 - y); ++dy) {
                const int hw = p.lx[500 + dy];
                for (int dx = -hw; dx <= hw; ++dx) {
                    int col = x + dx;
                    if (pano)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const int d = lum[size_t(y + dy) * w + col] - L0;
                    S += d >= 0 ? power(d) : power(-d - 1); // a darker tap reads one level closer to 0
                    n += 1.f;
                }
            }
            const float wgt = (S / n - 0.4f) * 1.66666f;
            const float t = wgt < 0.f ? 0.f : std::pow(float(int(wgt * 65535.f) & 0xFFFF) * kNorm, hard);
            const float s = curve;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const float v = float(src[i]);
                const float o = colour ? 65535.f * (v * kNorm * (1.f - s) + s * (v * kNorm * t + 1.f - t))
                                       : v * (1.f - s) + s * 65535.f * (1.f - t);
                out[i] = uint16_t(std::clamp(o, 0.f, 65535.f));
            }
        }
    return out;
}

class PencilDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        rwtest::initEngine(4);
        rw::setSplitWorkerEnabled(true);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        rw::setSplitWorkerEnabled(true);
    }

    static Image run(const char* name, const Image& src, int w, int h, MP_Params p, int* result = nullptr)
    {
        Image in = src, out(src.size(), 1234);
        const int r = MP_UI_executeKernel(name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                          reinterpret_cast<float*>(out.data()), 6, 6, &p, 0, 0.f, 1.f);
        EXPECT_EQ(in, src) << "the source is only read";
        if (result)
            *result = r;
        return out;
    }
    enginetest::KeepRunSettings keep_;
};

// The operator's own radius: 25 at full size, never below 2 at small previews.
TEST_F(PencilDrawing, MatchesTheReferenceWalk)
{
    struct Case {
        const char* name;
        bool colour;
        int w, h;
        float scale, width, hardness, curve;
        bool pano;
        int R;
    };
    const Case cases[] = {
        {kPencil, false, 61, 37, 0.2f, 0.75f, 0.5f, 1.f, false, 5},
        {kPencil, false, 61, 37, 0.2f, 0.0f, 1.0f, 0.5f, false, 5},
        {kColour, true, 61, 37, 0.2f, 0.75f, 0.5f, 1.f, false, 5},
        {kColour, true, 61, 37, 0.2f, 1.0f, 0.0f, 0.7f, false, 5},
        {kPencil, false, 40, 30, 0.2f, 0.75f, 0.5f, 1.f, true, 5},
        {kColour, true, 40, 30, 0.2f, 0.75f, 0.5f, 1.f, true, 5},
        // Small previews: 25 x scale truncates to 1 or 0, the radius stays 2 and the
        // rows beyond the registry's radius have one tap each.
        {kPencil, false, 33, 21, 0.05f, 0.75f, 0.5f, 1.f, false, 2},
        {kColour, true, 33, 21, 0.01f, 0.75f, 0.5f, 1.f, false, 2},
        {kPencil, false, 70, 40, 1.f, 0.75f, 0.5f, 1.f, false, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " scale " + std::to_string(c.scale) + (c.pano ? " pano" : ""));
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        Settings s;
        s.scale = c.scale, s.width = c.width, s.hardness = c.hardness, s.curve = c.curve;
        const MP_Params p = makeParams(s);
        const Image src = testImage(c.w, c.h, 7);
        const Image out = run(c.name, src, c.w, c.h, p);
        EXPECT_EQ(out, reference(src, c.w, c.h, p, c.curve, c.colour, c.pano, c.R));
        // A radius one less draws another picture: the case does tell the radius.
        EXPECT_NE(out, reference(src, c.w, c.h, p, c.curve, c.colour, c.pano, c.R - 1));
    }
}

TEST_F(PencilDrawing, FlatAreaIsWhitePaper)
{
    const Image flat = enginetest::flatImage(30, 20, 21000, 33000, 9000);
    for (const char* name : {kPencil, kColour}) {
        for (float opacity : {100.f, 99.f}) { // the split and the full worker
            SCOPED_TRACE(std::string(name) + " opacity " + std::to_string(opacity));
            Settings s;
            s.opacity = opacity;
            const Image out = run(name, flat, 30, 20, makeParams(s));
            const float keep = 1.f - opacity * 0.01f;
            for (size_t i = 0; i < out.size(); ++i) {
                const float expect = 65535.f * (float(flat[i]) * kNorm * keep + 1.f * (1.f - keep));
                ASSERT_NEAR(out[i], expect, 1.0) << i;
            }
        }
    }
}

// A neighbour one level darker than the centre weighs the value of difference 0,
// which is 0; one level lighter weighs (1/65535)^(a + 0.001).
TEST_F(PencilDrawing, TapsOneLevelBelowWeighNothing)
{
    Settings s;
    s.width = 1.f; // a = 0.10
    const Image src = testImage(20, 12, 3);
    (void)run(kPencil, src, 20, 12, makeParams(s));
    const int L0 = 30000;
    EXPECT_EQ(MP_temp_table[65536 - L0 + (L0 - 1)], 0.f);
    EXPECT_EQ(MP_temp_table[65536 - L0 + L0], 0.f);
    const float a = 1.f - (0.16f * 1.f + 0.74f) + 0.001f;
    EXPECT_EQ(MP_temp_table[65536 - L0 + (L0 + 1)], std::pow(kNorm, a));
    EXPECT_EQ(MP_temp_table[65536 - L0 + (L0 - 2)], std::pow(kNorm, a));
    EXPECT_GT(std::pow(kNorm, a), 0.3f);
}

// A masking curve at 0: the split worker gives the photo back, the pencil's
// exactly, the colour pencil's through its 0..1 view; the full worker (any layer
// step) gives the float view.
TEST_F(PencilDrawing, CurveZeroKeepsThePhoto)
{
    Image src = testImage(45, 23, 5);
    src[0] = 257, src[1] = 261, src[2] = 65535; // values the float view lowers
    struct Case {
        const char* name;
        float layer, opacity;
        bool exact;
    };
    const Case cases[] = {
        {kPencil, 0.f, 100.f, true},  {kPencil, 0.9f, 100.f, true}, // 0.9 counts as no blend mode
        {kPencil, 0.f, 99.f, false},  {kPencil, 1.f, 100.f, false},
        {kColour, 0.f, 100.f, false}, {kColour, 0.f, 99.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " layer " + std::to_string(c.layer) + " opacity " +
                     std::to_string(c.opacity));
        Settings s;
        s.curve = 0.f, s.layer = c.layer, s.opacity = c.opacity;
        const Image out = run(c.name, src, 45, 23, makeParams(s));
        if (c.exact) {
            EXPECT_EQ(out, src);
        } else if (c.layer > 0.f) {
            EXPECT_NE(out, src); // the blend mode mixes the photo with itself
        } else {
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], enginetest::floatView(src[i]), 1) << i;
            EXPECT_NE(out, src);
        }
    }
}

// The split worker's three stretches and lanes give what the plain walk gives,
// also where the image is narrower than the window (no interior at all).
TEST_F(PencilDrawing, SplitWorkerEqualsPlainWalk)
{
    for (const char* name : {kPencil, kColour})
        for (int pano : {0, 1})
            for (int w : {1, 5, 20, 50, 51, 52, 90}) {
                SCOPED_TRACE(std::string(name) + " width " + std::to_string(w) + " pano " + std::to_string(pano));
                MP_UI_SetPanoramaMode(pano);
                const MP_Params p = makeParams(Settings{});
                const Image src = testImage(w, 30, uint32_t(w));
                rw::setSplitWorkerEnabled(false);
                const Image plain = run(name, src, w, 30, p);
                rw::setSplitWorkerEnabled(true);
                EXPECT_EQ(run(name, src, w, 30, p), plain);
            }
}

TEST_F(PencilDrawing, InPlaceEqualsTwoBuffersOnAnyThreadCount)
{
    const Image src = testImage(57, 71, 9);
    for (const char* name : {kPencil, kColour})
        for (float opacity : {100.f, 60.f}) {
            SCOPED_TRACE(std::string(name) + " opacity " + std::to_string(opacity));
            Settings s;
            s.opacity = opacity;
            MP_Params p = makeParams(s);
            MP_UI_SetIdealThreadCount(1);
            const Image one = run(name, src, 57, 71, p);
            MP_UI_SetIdealThreadCount(8);
            EXPECT_EQ(run(name, src, 57, 71, p), one);
            Image both = src;
            ASSERT_EQ(MP_UI_executeKernel(name, 57, 71, reinterpret_cast<float*>(both.data()),
                                          reinterpret_cast<float*>(both.data()), 6, 6, &p, 0, 0.f, 1.f),
                      0);
            EXPECT_EQ(both, one);
        }
}

// Geometry opacity 0 keeps the photo through the float view; a hard-edged set
// draws inside it only.
TEST_F(PencilDrawing, GeometryMasksTheDrawing)
{
    const Image src = testImage(40, 40, 13);
    Settings s;
    MP_Params p = makeParams(s);
    const Image drawn = run(kPencil, src, 40, 40, p);
    enginetest::setGeometrySet(p, 4, 0, 1, 0.25f, 0.5f, 0.2f, 0.6f);
    const Image masked = run(kPencil, src, 40, 40, p);
    const size_t inside = (size_t(20) * 40 + 10) * 3, outside = (size_t(20) * 40 + 35) * 3;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(masked[outside + c], enginetest::floatView(src[outside + c]));
        EXPECT_NEAR(masked[inside + c], drawn[inside + c], 1);
    }
}

// The luminance picture and, in panorama mode, the run's wrap table are the
// host's memory requests: each failing one gives -1 with the destination as it was.
TEST_F(PencilDrawing, FailedRequestsLeaveTheDestination)
{
    const Image src = testImage(25, 19, 17);
    for (const char* name : {kPencil, kColour}) {
        int failures[2] = {};
        for (int pano : {0, 1}) {
            SCOPED_TRACE(std::string(name) + " pano " + std::to_string(pano));
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = makeParams(Settings{});
            failures[pano] = enginetest::failEveryRequest(src, [&](Image& s, Image& d) {
                return MP_UI_executeKernel(name, 25, 19, reinterpret_cast<float*>(s.data()),
                                           reinterpret_cast<float*>(d.data()), 6, 6, &p, 0, 0.f, 1.f);
            });
        }
        EXPECT_GE(failures[0], 1);
        EXPECT_EQ(failures[1], failures[0] + 1) << "the wrap table is one request of the run";
    }
}

// Controls beyond the sliders' range: a "Linienstärke" of 10 makes the exponent
// negative, so every window's mean is infinite and the line full (black); a NaN
// one draws no line at all. Either way the index stays inside the tables.
TEST_F(PencilDrawing, HostileControlsStayInsideTheTables)
{
    const Image src = testImage(23, 19, 29);
    struct Case {
        float width;
        uint16_t expect;
    };
    for (const Case c : {Case{10.f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 65535}}) {
        Settings s;
        s.width = c.width;
        int r = -1;
        const Image out = run(kPencil, src, 23, 19, makeParams(s), &r);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(out, Image(src.size(), c.expect)) << c.width;
    }
}

} // namespace
