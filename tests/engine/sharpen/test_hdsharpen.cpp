// HD sharpen by patch similarity: the luminance hosts (HD, UHD), the colour host
// and their workers against a plain double-precision rewrite of the patch rule,
// the quality and filter-width tables, flat and grey images, clamps, one-row and
// one-column images, the radius-3 workers and radii without an interior form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_messages.h"
#include "engine/denoise/MP_patch.h"
#include "engine/engine_fixture.h"
#include "hdsharpen_reference.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

struct Op {
    const char* name;
    bool luma;
    bool uhd;
};
const Op kHD{"MP_calcPixelHDLumSharpen", true, false};
const Op kUHD{"MP_calcPixelUHDLumSharpen", true, true};
const Op kChroma{"MP_calcPixelHDSharpen", false, false};

Image noisy(int w, int h, uint32_t seed, float noise = 0.03f)
{
    return enginetest::noisyImage(w, h, seed, noise, [w, h](int x, int y, int c) {
        float v = 8000.f + 40000.f * float(x + 2 * y) / float(w + 2 * h) + 2500.f * float(c);
        if ((x / 5 + y / 4) % 3 == 0)
            v += 12000.f;
        return v;
    });
}

MP_Params params(float strength, float quality, float curve = 1.f)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.f;
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    enginetest::setFlatCurve(p, 2, curve);
    p.p[3][0] = 0.f;
    p.p[3][1] = 100.f;
    return p;
}

Image run(const Op& op, const Image& src, int w, int h, MP_Params p, int threads = 4, int* result = nullptr)
{
    MP_UI_SetIdealThreadCount(threads);
    Image in = src, dst(src.size(), 7);
    const int r = MP_UI_executeKernel(op.name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.f, 1.f);
    if (result)
        *result = r;
    EXPECT_EQ(in, src) << "the source stays untouched";
    return dst;
}

int maxDiff(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

size_t differing(const Image& a, const Image& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

hdref::Rule rule(const Op& op, int K, int S)
{
    hdref::Rule r{op.luma, K, S};
    r.factor = op.luma ? MP_HDSHARPEN_LUMA_FACTOR : MP_HDSHARPEN_CHROMA_FACTOR;
    return r;
}

class HDSharpen : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { testsupport::StartEngineOnce(4, "/tmp/textures/"); }
    void TearDown() override
    {
        MP_failMemoryAfter(-1);
        MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    }
};

// The quality slider at both ends and at the defaults picks (K, S) as the tables
// say, and the result is the plain rule with those radii within 2 codes.
TEST_F(HDSharpen, QualityPicksRadiiAndMatchesThePlainRule)
{
    struct Case {
        const Op* op;
        float quality;
        int K, S;
        int w, h;
    } cases[] = {
        {&kHD, 0.f, 1, 1, 37, 29},      {&kHD, 0.15f, 1, 2, 37, 29},  {&kHD, 0.223f, 2, 3, 41, 33},
        {&kHD, 1.f, 2, 10, 36, 31},     {&kUHD, 0.f, 2, 11, 34, 30},  {&kUHD, 0.5f, 2, 15, 30, 28},
        {&kUHD, 1.f, 2, 20, 45, 26},    {&kChroma, 0.f, 1, 1, 37, 29}, {&kChroma, 0.223f, 2, 3, 41, 33},
        {&kChroma, 1.f, 2, 10, 36, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op->name) + " quality " + std::to_string(c.quality));
        const Image src = noisy(c.w, c.h, 5u + uint32_t(c.w));
        const MP_Params p = params(0.6f, c.quality);
        const Image got = run(*c.op, src, c.w, c.h, p);
        EXPECT_LE(maxDiff(got, hdref::sharpen(rule(*c.op, c.K, c.S), src, c.w, c.h, p)), 2);
        EXPECT_GT(maxDiff(got, src), 300) << "a noisy image is sharpened";
    }
}

// h = 1e-6 + (1 - (1 - ps)^0.5) x factor x s^2 x ps: s^2 x factor + 1e-6 at full
// size, 1e-6 at ps = 0; the colour host's factor is three times the luminance one.
TEST_F(HDSharpen, FilterWidthAtFullSizeAndAtZeroScale)
{
    for (float s : {0.f, 0.5f, 1.f}) {
        EXPECT_FLOAT_EQ(MP_hdSharpenWidth(s, 1.f, MP_HDSHARPEN_LUMA_FACTOR), 1e-6f + s * s * 0.09f);
        EXPECT_FLOAT_EQ(MP_hdSharpenWidth(s, 1.f, MP_HDSHARPEN_CHROMA_FACTOR), 1e-6f + s * s * 0.27f);
        EXPECT_FLOAT_EQ(MP_hdSharpenWidth(s, 0.f, MP_HDSHARPEN_LUMA_FACTOR), 1e-6f);
    }
    // At ps = 0 only identical patches count: the result is the plain rule with h = 1e-6.
    const int w = 31, h = 23;
    const Image src = noisy(w, h, 17);
    MP_Params p = params(0.8f, 0.223f);
    p.previewscalingfactor = 0.f;
    EXPECT_LE(maxDiff(run(kHD, src, w, h, p), hdref::sharpen(rule(kHD, 2, 3), src, w, h, p)), 2);
}

// A flat image comes back unchanged or one code lower, on every host.
TEST_F(HDSharpen, FlatImageUnchangedOrOneLower)
{
    const int w = 70, h = 45;
    const Image flat = enginetest::flatImage(w, h, 12345, 40000, 257);
    for (const Op* op : {&kHD, &kUHD, &kChroma}) {
        const Image out = run(*op, flat, w, h, params(1.f, 0.7f));
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_LE(out[i], flat[i]) << op->name << " " << i;
            ASSERT_GE(int(out[i]), int(flat[i]) - 1) << op->name << " " << i;
        }
    }
}

// A white square on black pushes past 1 and below 0: both workers clamp.
TEST_F(HDSharpen, OvershootClampsInBothWorkers)
{
    const int w = 40, h = 30;
    Image src(size_t(w) * h * 3, 0);
    for (int y = 10; y < 20; ++y)
        for (int x = 12; x < 26; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = 65535;
    for (const Op* op : {&kHD, &kChroma})
        for (float opacity : {100.f, 99.99f}) {
            SCOPED_TRACE(std::string(op->name) + " opacity " + std::to_string(opacity));
            MP_Params p = params(1.f, 0.223f);
            p.p[3][1] = opacity;
            const Image out = run(*op, src, w, h, p);
            EXPECT_EQ(out, src) << "white stays 65535 and black 0, nothing wraps";
        }
}

// One row and one column: the patch and the window collapse onto the line.
TEST_F(HDSharpen, OneRowAndOneColumn)
{
    for (const Op* op : {&kHD, &kUHD, &kChroma})
        for (auto [w, h] : {std::pair{57, 1}, std::pair{1, 43}, std::pair{1, 1}}) {
            SCOPED_TRACE(std::string(op->name) + " " + std::to_string(w) + "x" + std::to_string(h));
            const Image src = noisy(w, h, 3);
            const MP_Params p = params(0.7f, 0.6f);
            int result = -9;
            const Image out = run(*op, src, w, h, p, 4, &result);
            EXPECT_EQ(result, 0);
            const int K = 2, S = op->uhd ? 16 : 6;
            EXPECT_LE(maxDiff(out, hdref::sharpen(rule(*op, K, S), src, w, h, p)), 2);
        }
}

// The colour host gives a grey image the same weights in every channel.
TEST_F(HDSharpen, GreyStaysGreyInTheColourSharpen)
{
    const int w = 48, h = 36;
    Image grey = noisy(w, h, 23, 0.05f);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const Image out = run(kChroma, grey, w, h, params(0.8f, 0.5f));
    EXPECT_GT(maxDiff(out, grey), 300);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i / 3;
        ASSERT_EQ(out[i], out[i + 2]) << i / 3;
    }
}

// Same bytes on one and on eight tasks and on every instruction set, for the
// reduced and the full worker (layer mode, opacity and a selected area).
TEST_F(HDSharpen, SameBytesForAnyThreadCountAndInstructionSet)
{
    const int w = 211, h = 53;
    const Image src = noisy(w, h, 41);
    for (const Op* op : {&kHD, &kUHD, &kChroma})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(op->name) + (full ? " full" : " reduced"));
            MP_Params p = params(0.5f, op->uhd ? 0.5f : 0.223f);
            if (full) {
                p.p[3][0] = 3.f;
                p.p[3][1] = 70.f;
                enginetest::setGeometrySet(p, 4, 0, 1, 0.4f, 0.5f, 0.3f, 0.3f);
            }
            const Image one = run(*op, src, w, h, p, 1);
            EXPECT_GT(maxDiff(one, src), 300);
            EXPECT_EQ(run(*op, src, w, h, p, 8), one);
            for (auto isa : {MP_patch::MP_PATCH_ISA_BASE, MP_patch::MP_PATCH_ISA_AVX2}) {
                MP_patch::MP_patchLimitIsa(isa);
                EXPECT_EQ(run(*op, src, w, h, p, 3), one) << "instruction set " << int(isa);
            }
            MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
        }
}

// Pixels outside the selected area come back through the float view.
TEST_F(HDSharpen, OutsideTheSelectedAreaThePixelStays)
{
    const int w = 50, h = 40;
    const Image src = noisy(w, h, 8, 0.05f);
    for (const Op* op : {&kHD, &kChroma}) {
        MP_Params p = params(0.8f, 0.223f);
        enginetest::setGeometrySet(p, 4, 0, 1, 0.25f, 0.25f, 0.1f, 0.1f);
        const Image out = run(*op, src, w, h, p);
        MP_Params prepared = p;
        ASSERT_EQ(MP_calcPrepareGeometry(w, h, 4, &prepared), 0);
        int outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!(MP_calcGeometryMethodOpacity(x, y, w, h, 4, &prepared) > 0.f)) {
                    ++outside;
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * w + x) * 3 + c;
                        ASSERT_EQ(out[i], enginetest::floatView(src[i])) << op->name << " " << x << "," << y;
                    }
                }
        EXPECT_GT(outside, w * h / 2);
    }
}

// Luminance weights that sum above 1 lift the indices past 65535: they are capped.
TEST_F(HDSharpen, LuminanceWeightsAboveOneStayInsideTheTables)
{
    const int w = 33, h = 25;
    const Image src = noisy(w, h, 13, 0.1f);
    for (const Op* op : {&kHD, &kChroma}) {
        MP_Params p = params(0.9f, 0.4f);
        p.lumr = 1.5f;
        p.lumg = 1.2f;
        p.lumb = 0.9f;
        int result = -9;
        const Image out = run(*op, src, w, h, p, 4, &result);
        EXPECT_EQ(result, 0);
        EXPECT_LE(maxDiff(out, hdref::sharpen(rule(*op, 2, 4), src, w, h, p)), 2) << op->name;
    }
}

TEST_F(HDSharpen, ScratchBufferMissingReturnsMinusOneAndWritesNothing)
{
    const int w = 20, h = 15;
    const Image src = noisy(w, h, 2);
    for (const Op* op : {&kHD, &kUHD, &kChroma}) {
        MP_ClearBuffer();
        MP_failMemoryAfter(0);
        int result = 0;
        const Image out = run(*op, src, w, h, params(0.5f, 0.3f), 4, &result);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, -1) << op->name;
        EXPECT_EQ(out, Image(src.size(), 7)) << op->name;
    }
}

std::vector<float> g_progress;
void recordProgress(int, float value) { g_progress.push_back(value); }

// Progress: the luminance hosts after every column band (an image narrower than
// 64 x T columns is one band); the colour host after bands 0, 4, 8, ... up to
// quality index 4 and after every band above it.
TEST_F(HDSharpen, ProgressCadence)
{
    struct Case {
        const Op* op;
        float quality;
        int w, h, threads;
        std::vector<float> want;
    } cases[] = {
        {&kHD, 0.223f, 300, 6, 1, {0.25f, 0.5f, 0.75f, 1.f}},  // trunc(300 / 64) = 4 bands
        {&kUHD, 0.5f, 40, 6, 4, {1.f}},                       // narrower than 64 x T
        {&kChroma, 0.223f, 8, 200, 1,
         {MP_bandTaskEnd(0, 12, 1, 1, 200) / 200.f, MP_bandTaskEnd(4, 12, 1, 1, 200) / 200.f,
          MP_bandTaskEnd(8, 12, 1, 1, 200) / 200.f}}, // 12 bands, qi = 2
        {&kChroma, 0.6f, 8, 64, 1, {0.25f, 0.5f, 0.75f, 1.f}}, // qi = 5: every band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op->name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        const Image src = noisy(c.w, c.h, 4);
        MP_Params p = params(0.5f, c.quality);
        MP_UI_SetIdealThreadCount(c.threads);
        Image dst(src.size());
        g_progress.clear();
        const C_MessageHook old = C_SetMessageHook(recordProgress);
        EXPECT_EQ(MP_UI_executeKernel(c.op->name, uint32_t(c.w), uint32_t(c.h),
                                      reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &p, 3, 0.f, 1.f),
                  0);
        C_SetMessageHook(old);
        ASSERT_EQ(g_progress.size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_FLOAT_EQ(g_progress[i], c.want[i]) << i;
    }
}

// ---- Workers run on their own ------------------------------------------------------------

// A record with the tables and the float image of a luminance or colour run.
struct DirectRun {
    MP_HDSharpenValues v;
    MP_Params p;
    std::vector<float> work;
    Image dst;

    DirectRun(const Image& src, int w, int h, bool luma, int K, int S, float opacity = 100.f)
        : p(params(0.7f, 0.f)), work(size_t(w) * h * (luma ? 4 : 3)), dst(src.size(), 7)
    {
        p.p[3][1] = opacity;
        v.sizex = w;
        v.sizey = h;
        v.source = const_cast<uint16_t*>(src.data());
        v.dest = dst.data();
        v.float_image = work.data();
        v.patch_radius = K;
        v.search_radius = S;
        v.layeropa = opacity * 0.01f;
        v.similarity_h = MP_hdSharpenWidth(0.7f, 1.f, luma ? MP_HDSHARPEN_LUMA_FACTOR : MP_HDSHARPEN_CHROMA_FACTOR);
        v.isa = int32_t(MP_patch::MP_patchActiveIsa());
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = 65536;
        (luma ? MP_TaskPre2_calcPixelHDLumSharpen : MP_TaskPre2_calcPixelHDSharpen)(t);
        t.yto = h;
        (luma ? MP_TaskPre1_calcPixelHDLumSharpen : MP_TaskPre1_calcPixelHDSharpen)(t);
    }
    // Task j of T for every j, over the whole width as one band (or the rows for the colour worker).
    void runColumns(MP_TaskFunc task, int T)
    {
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = v.sizey;
        t.extra1 = T;
        for (int j = 0; j < T; ++j) {
            t.xfrom = j;
            t.xto = v.sizex;
            t.extra0 = j;
            task(t);
        }
    }
};

// The radius-3 workers, which no host picks: 21 interior offsets, border rows up
// to columns -2..2 where the sides are not clipped; reduced and full agree with
// the plain rule, and splitting the band over tasks changes nothing.
TEST_F(HDSharpen, RadiusThreeWorkersOnTheirOwn)
{
    const int w = 44, h = 36;
    const Image src = noisy(w, h, 61);
    for (float opacity : {100.f, 80.f}) {
        DirectRun one(src, w, h, true, 3, 4, opacity);
        const MP_TaskFunc task = opacity < 100.f ? MP_Task_calcPixelHDLumSharpenk3 : MP_Task_calcPixelHDLumSharpenk3Reduced;
        one.runColumns(task, 1);
        hdref::Rule r{true, 3, 4, true};
        r.opacity = opacity * 0.01f;
        const Image k3 = hdref::sharpen(r, src, w, h, one.p);
        EXPECT_LE(maxDiff(one.dst, k3), 2) << opacity;
        r.k3 = false; // the full diamond is another rule, further off
        EXPECT_LT(differing(one.dst, k3) * 2, differing(one.dst, hdref::sharpen(r, src, w, h, one.p))) << opacity;
        DirectRun three(src, w, h, true, 3, 4, opacity);
        three.runColumns(task, 3);
        EXPECT_EQ(three.dst, one.dst);
    }
}

// A radius without an interior form takes the border form everywhere: K = 0, 4
// and 5 on the luminance workers (and a worker handed another radius than its
// own), K = 3 and 7 on the colour workers, which accept up to 20.
TEST_F(HDSharpen, RadiiWithoutInteriorFormTakeTheBorderForm)
{
    const int w = 30, h = 26;
    const Image src = noisy(w, h, 71);
    struct Case {
        MP_TaskFunc task;
        bool luma;
        int K, S;
    } cases[] = {
        {MP_Task_calcPixelHDLumSharpenk1Reduced, true, 0, 3}, {MP_Task_calcPixelHDLumSharpenk2Reduced, true, 4, 3},
        {MP_Task_calcPixelHDLumSharpenk1Reduced, true, 5, 2}, {MP_Task_calcPixelHDLumSharpenk1Reduced, true, 2, 3},
        {MP_Task_calcPixelHDSharpenReduced, false, 3, 3},     {MP_Task_calcPixelHDSharpenReduced, false, 7, 2},
        {MP_Task_calcPixelHDLumSharpenk2Reduced, true, 9, 2}, // clamped to 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.K) + " " + (c.luma ? "luma" : "chroma"));
        DirectRun d(src, w, h, c.luma, c.K, c.S);
        d.runColumns(c.task, c.luma ? 2 : 1);
        hdref::Rule r{c.luma, std::min(c.K, c.luma ? 5 : 20), c.S};
        r.factor = c.luma ? MP_HDSHARPEN_LUMA_FACTOR : MP_HDSHARPEN_CHROMA_FACTOR;
        EXPECT_LE(maxDiff(d.dst, hdref::sharpen(r, src, w, h, d.p)), 2);
    }
}

} // namespace
