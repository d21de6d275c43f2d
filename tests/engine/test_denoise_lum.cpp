// Patch-based luminance denoise (HD, HD iter, UHD): the vectorised tile road
// against a plain implementation of the general rule, independence of thread
// count and instruction set, and the edge cases of the three operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine_fixture.h"
#include "support/engine_start.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_lum.h"

namespace {

using Image = std::vector<uint16_t>;

struct Op {
    const char* name;
    int splineRow, layerRow, geometryRow;
    MP_LumQuality quality;
};
const Op kHD{"MP_calcPixelDeNoiseLumHD", 2, 3, 4, MP_LumQuality::HD};
const Op kIter{"MP_calcPixelDeNoiseLumIterHD", 3, 4, 5, MP_LumQuality::HDIter};
const Op kUHD{"MP_calcPixelDeNoiseLumUHD", 2, 3, 4, MP_LumQuality::UHD};

// A smooth gradient with blocky edges, a coloured stripe and seeded noise.
Image makeImage(int w, int h, uint32_t seed, float noise = 0.02f)
{
    return enginetest::noisyImage(w, h, seed, noise, [w, h](int x, int y, int c) {
        float v = 5000.f + 40000.f * float(x + y) / float(w + h) + 3000.f * float(c);
        if ((x / 7 + y / 5) % 3 == 0)
            v += 10000.f;
        if (y % 13 < 2 && c == 1)
            v += 9000.f;
        return v;
    });
}

// The parameter record the pipeline would hand over for this operator.
MP_Params makeParams(const Op& op, float strength, float quality, float curve = 1.f)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    enginetest::setFlatCurve(p, op.splineRow, curve);
    p.p[op.layerRow][0] = 0.f;
    p.p[op.layerRow][1] = 100.f;
    return p;
}

Image run(const Op& op, const Image& src, int w, int h, MP_Params p, int threads = 4, int* result = nullptr)
{
    MP_UI_SetIdealThreadCount(threads);
    Image dst(src.size(), 0);
    Image in = src;
    const int r = MP_UI_executeKernel(op.name, w, h, reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.f, 1.f);
    if (result)
        *result = r;
    EXPECT_EQ(in, src) << "the source must stay untouched";
    return dst;
}

// The general rule written out plainly for every pixel (no tiles, no grouping).
Image reference(const Op& op, const Image& src, int w, int h, MP_Params p)
{
    if (p.geometry_needed != 0) {
        EXPECT_EQ(MP_calcPrepareGeometry(w, h, op.geometryRow, &p), 0);
    }
    const float S = 1.f / 65535.f;
    const float p0 = p.p[0][0], ps = p.previewscalingfactor;
    const float hh = (p0 * p0 * ps * 0.09f) * (1.f - std::pow(1.f - ps, 0.5f)) + 1e-6f;
    std::vector<float> wt(65536), blend(65536);
    for (int i = 0; i < 65536; ++i) {
        const float fi = float(i);
        wt[i] = std::exp(-((fi * (fi * S)) * S) * (1.f / (hh * hh)));
    }
    MP_splineTableFromRow(0, 65536, blend.data(), &p, op.splineRow);
    const float qf = 9.f * p.p[1][0] + 0.1f;
    int q = std::clamp(int(qf), 0, 9);
    int K = 0, L = 0;
    MP_deNoiseLumRadii(op.quality, q, &K, &L);

    std::vector<float> R(size_t(w) * h), G(R.size()), B(R.size()), Y(R.size());
    for (size_t i = 0; i < R.size(); ++i) {
        R[i] = src[i * 3] * S;
        G[i] = src[i * 3 + 1] * S;
        B[i] = src[i * 3 + 2] * S;
        Y[i] = p.lumr * R[i] + p.lumg * G[i] + p.lumb * B[i];
    }
    auto g = [](int kx, int ky) { return std::exp(-float(kx * kx + ky * ky) / 1.f); };
    const int mode = int(p.p[op.layerRow][0]);
    const float opa = p.p[op.layerRow][1] * 0.01f;
    const bool full = mode > 0 || opa < 1.f || p.geometry_needed != 0;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t b = size_t(y) * w + x;
            const float c0[3] = {R[b], G[b], B[b]};
            float opm = 1.f;
            if (full && p.geometry_needed != 0)
                opm = MP_calcGeometryMethodOpacity(x, y, w, h, op.geometryRow, &p);
            float res[3] = {c0[0], c0[1], c0[2]};
            if (opm > 0.f) {
                const int kxS = std::max(0, x - K) - x, kxE = std::min(w - 1, x + K) - x;
                const int kyS = std::max(0, y - K) - y, kyE = std::min(h - 1, y + K) - y;
                float sw = 0, sr = 0, sg = 0, sb = 0;
                const int dyS = std::max(0, y + kyS - L) - (y + kyS);
                const int dyE = std::min(h - 1, y + kyE + L) - (y + kyE);
                for (int dy = dyS; dy <= dyE; ++dy) {
                    const int ld = L - std::abs(dy);
                    const int dxS = std::max(0, x + kxS - ld) - (x + kxS);
                    const int dxE = std::min(w - 1, x + kxE + ld) - (x + kxE);
                    for (int dx = dxS; dx <= dxE; ++dx) {
                        float num = 0, den = 0;
                        for (int ky = kyS; ky <= kyE; ++ky)
                            for (int kx = kxS; kx <= kxE; ++kx) {
                                if (std::abs(kx) > K - std::abs(ky))
                                    continue;
                                const float d = Y[(y + dy + ky) * size_t(w) + x + dx + kx] - Y[(y + ky) * size_t(w) + x + kx];
                                num += g(kx, ky) * (d * d);
                                den += g(kx, ky);
                            }
                        const float t = 65535.f * (num / den);
                        const float wgt = wt[t < 65535.f ? int(t) : 65535];
                        const size_t c = (y + dy) * size_t(w) + x + dx;
                        sw += wgt;
                        sr += wgt * R[c];
                        sg += wgt * G[c];
                        sb += wgt * B[c];
                    }
                }
                const float lum = 65535.f * (p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2]);
                const float v = blend[std::clamp(int(lum), 0, 65535)];
                res[0] = c0[0] * (1.f - v) + sr * (v / sw);
                res[1] = c0[1] * (1.f - v) + sg * (v / sw);
                res[2] = c0[2] * (1.f - v) + sb * (v / sw);
                if (full) {
                    MP_calcLayerMethodOpacity(mode, c0, res, opa, res);
                    if (opm < 1.f)
                        MP_calcGeometryMethodBlend(c0, res, opm, res);
                }
            }
            for (int c = 0; c < 3; ++c)
                out[b * 3 + c] = uint16_t(std::clamp(65535.f * res[c], 0.f, 65535.f));
        }
    return out;
}

// Largest difference of two images in code values and the share of samples that differ.
struct Diff {
    int maxAbs = 0;
    double share = 0;
};
Diff compare(const Image& a, const Image& b)
{
    Diff d;
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int e = std::abs(int(a[i]) - int(b[i]));
        d.maxAbs = std::max(d.maxAbs, e);
        n += e != 0;
    }
    d.share = a.empty() ? 0 : double(n) / double(a.size());
    return d;
}

class DeNoiseLum : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override
    {
        testsupport::StartEngineOnce(4, "/tmp/textures/");
        MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    }
};

struct OracleCase {
    const Op* op;
    float strength, quality;
    int w, h;
    int mode;
    float opacity;
};

// The fast road agrees with the plain rule within the last bits of its float
// sums (a quantised distance may flip by one step): at most one code value, and
// only on a small share of the samples. Sizes cover the border frame, images
// narrower than the window and several bands.
TEST_F(DeNoiseLum, FastRoadMatchesPlainRuleOnInteriorAndBorder)
{
    const OracleCase cases[] = {
        {&kHD, 0.3f, 0.223f, 61, 47, 0, 100.f},   // defaults: K = 2, L = 3
        {&kHD, 0.5f, 0.0f, 40, 33, 0, 100.f},     // K = 1, L = 1
        {&kHD, 0.3f, 1.0f, 45, 38, 0, 100.f},     // K = 2, L = 10
        {&kIter, 0.4f, 0.223f, 50, 30, 0, 100.f}, // K = 1, L = 3
        {&kUHD, 0.3f, 0.5f, 48, 44, 0, 100.f},    // K = 2, L = 15
        {&kHD, 0.3f, 0.223f, 7, 5, 0, 100.f},     // smaller than the window
        {&kHD, 0.3f, 0.223f, 300, 9, 0, 100.f},   // several bands, few rows
        {&kHD, 0.3f, 0.223f, 37, 29, 3, 60.f},    // full worker: layer mode and opacity
        {&kIter, 0.3f, 0.5f, 33, 41, 0, 40.f},
    };
    for (const OracleCase& c : cases) {
        SCOPED_TRACE(std::string(c.op->name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     " q=" + std::to_string(c.quality));
        const Image src = makeImage(c.w, c.h, 7u + c.w);
        MP_Params p = makeParams(*c.op, c.strength, c.quality);
        p.p[c.op->layerRow][0] = float(c.mode);
        p.p[c.op->layerRow][1] = c.opacity;
        const Image got = run(*c.op, src, c.w, c.h, p);
        const Image want = reference(*c.op, src, c.w, c.h, p);
        const Diff d = compare(got, want);
        EXPECT_LE(d.maxAbs, 1);
        EXPECT_LT(d.share, 0.01);
        EXPECT_GT(compare(got, src).share, 0.3) << "the filter must change a noisy image";
    }
}

// The result does not depend on the number of tasks nor on the instruction set.
// One task cuts HD iter and UHD into bands of 13 columns (narrow tiles, stored
// transposed), more tasks into wide ones (HD: 3 bands of 66 columns on one task);
// the full worker runs with a layer mode, an opacity and a selected area.
TEST_F(DeNoiseLum, BitIdenticalForAnyThreadCountAndInstructionSet)
{
    const int w = 200, h = 45;
    const Image src = makeImage(w, h, 99);
    for (const Op* op : {&kHD, &kIter, &kUHD}) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(op->name) + (full ? " full" : " reduced"));
            MP_Params p = makeParams(*op, 0.35f, op == &kUHD ? 0.5f : 0.223f);
            if (full) {
                p.p[op->layerRow][0] = 3.f;
                p.p[op->layerRow][1] = 70.f;
                float* g = &p.p[op->geometryRow][0];
                const float set[8] = {1.f, 0.3f, 0.4f, 0.5f, 1.f, 1.f, 0.4f, 0.5f};
                std::copy(set, set + 8, g);
                p.geometry_needed = 1;
            }
            const Image one = run(*op, src, w, h, p, 1);
            for (int threads : {2, 8})
                EXPECT_EQ(run(*op, src, w, h, p, threads), one) << threads << " threads";
            for (auto isa : {MP_patch::MP_PATCH_ISA_BASE, MP_patch::MP_PATCH_ISA_AVX2}) {
                MP_patch::MP_patchLimitIsa(isa);
                EXPECT_EQ(run(*op, src, w, h, p, 8), one) << "instruction set " << int(isa);
            }
            MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
            EXPECT_LE(compare(one, reference(*op, src, w, h, p)).maxAbs, 1);
        }
    }
}

// Run on their own (outside the stage, without its shared counters) the
// conversion task converts just its rows and worker task j of T takes every
// T-th tile of its band; T such tasks per band, one after another, give the
// stage's result, whose tasks share the rows and tiles as they come.
TEST_F(DeNoiseLum, TasksRunOnTheirOwnGiveTheStageResult)
{
    const int w = 150, h = 70, T = 3;
    const Image src = makeImage(w, h, 31);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "reduced");
        MP_Params p = makeParams(kHD, 0.3f, 0.223f);
        if (full)
            p.p[kHD.layerRow][1] = 60.f;
        const Image want = run(kHD, src, w, h, p, T);

        MP_DeNoiseLumValues v;
        std::vector<float> work(size_t(w) * h * 4, -1.f);
        Image dst(src.size(), 0);
        v.sizex = w;
        v.sizey = h;
        v.source = const_cast<uint16_t*>(src.data());
        v.dest = dst.data();
        v.scratch = work.data();
        v.h = MP_deNoiseLumStrength(0.3f, 1.f);
        v.invh2 = 1.f / (v.h * v.h);
        v.isa = int32_t(MP_patch::MP_patchActiveIsa());
        MP_deNoiseLumRadii(MP_LumQuality::HD, 2, &v.K, &v.L);
        const MP_LayerCombo combo = MP_readLayerCombo(&p, kHD.layerRow);
        v.layertype = combo.layertype;
        v.layeropa = combo.layeropa;
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = 65536;
        MP_TaskPre2_calcPixelDeNoiseLumHD(t);
        for (int k = 0; k < T; ++k) {
            t.yfrom = k * h / T;
            t.yto = (k + 1) * h / T;
            MP_TaskPre1_calcPixelDeNoiseLumHD(t);
        }
        const int bands = 2; // 75 columns each, three rows of tiles
        t.yfrom = 0;
        t.yto = h;
        t.extra1 = T;
        for (int b = 0; b < bands; ++b)
            for (int j = 0; j < T; ++j) {
                t.xfrom = b * w / bands + j;
                t.xto = (b + 1) * w / bands;
                t.extra0 = j;
                (full ? MP_Task_calcPixelDeNoiseLumHDk2 : MP_Task_calcPixelDeNoiseLumHDk2Reduced)(t);
            }
        EXPECT_EQ(dst, want);
    }
}

TEST_F(DeNoiseLum, QualityMapsToPatchAndSearchRadius)
{
    struct Row {
        MP_LumQuality table;
        int q, K, L;
    } rows[] = {
        {MP_LumQuality::HD, 0, 1, 1},     {MP_LumQuality::HD, 1, 1, 2},  {MP_LumQuality::HD, 2, 2, 3},
        {MP_LumQuality::HD, 9, 2, 10},    {MP_LumQuality::HDIter, 0, 1, 1}, {MP_LumQuality::HDIter, 2, 1, 3},
        {MP_LumQuality::HDIter, 9, 1, 10}, {MP_LumQuality::UHD, 0, 2, 11}, {MP_LumQuality::UHD, 4, 2, 15},
        {MP_LumQuality::UHD, 9, 2, 20},   {MP_LumQuality::HD, 12, 2, 10}, {MP_LumQuality::UHD, -3, 2, 11},
    };
    for (const Row& r : rows) {
        int K = -1, L = -1;
        MP_deNoiseLumRadii(r.table, r.q, &K, &L);
        EXPECT_EQ(K, r.K) << "q " << r.q;
        EXPECT_EQ(L, r.L) << "q " << r.q;
    }
    // The slider values: 0 -> q 0, 1 -> q 9, the catalogue defaults 0.223 -> 2 and 0.5 -> 4.
    for (auto [quality, q] : {std::pair{0.f, 0}, {1.f, 9}, {0.223f, 2}, {0.5f, 4}})
        EXPECT_EQ(int(9.f * quality + 0.1f), q);
    // At full size h = 0.09 p0^2 + 1e-6; a preview factor weakens the filter.
    EXPECT_FLOAT_EQ(MP_deNoiseLumStrength(0.3f, 1.f), 0.09f * 0.09f + 1e-6f);
    EXPECT_LT(MP_deNoiseLumStrength(0.3f, 0.5f), MP_deNoiseLumStrength(0.3f, 1.f));
}

// Strength 0 keeps only candidates with identical quantised patches: a noisy
// image comes back as its float view; in an area of constant luminance the
// colours are still averaged.
TEST_F(DeNoiseLum, StrengthZeroKeepsOnlyIdenticalPatches)
{
    const int w = 40, h = 30;
    const Image noisy = makeImage(w, h, 5, 0.05f);
    const Image out = run(kHD, noisy, w, h, makeParams(kHD, 0.f, 0.223f));
    EXPECT_EQ(compare(out, reference(kHD, noisy, w, h, makeParams(kHD, 0.f, 0.223f))).maxAbs, 0);
    size_t changed = 0;
    for (size_t i = 0; i < noisy.size(); ++i)
        changed += std::abs(int(out[i]) - int(noisy[i])) > 1;
    EXPECT_LT(double(changed) / double(noisy.size()), 0.01);

    // Luminance from red only: red constant, green alternating -> green averaged.
    Image flat(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i) {
        flat[size_t(i) * 3] = 30000;
        flat[size_t(i) * 3 + 1] = (i % 2) ? 20000 : 40000;
        flat[size_t(i) * 3 + 2] = 1000;
    }
    MP_Params p = makeParams(kHD, 0.f, 0.223f);
    p.lumr = 1.f;
    p.lumg = 0.f;
    p.lumb = 0.f;
    const Image avg = run(kHD, flat, w, h, p);
    const size_t mid = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_NEAR(avg[mid + 1], 30000, 2500);
    EXPECT_NEAR(avg[mid], 30000, 1); // red: the mean of equal values
}

// A blend curve at 0 returns the pixel (through the float view); at 1 the full
// filtered colour, which is what the reference gives.
TEST_F(DeNoiseLum, BlendCurveZeroAndOne)
{
    const int w = 36, h = 28;
    const Image src = makeImage(w, h, 11);
    const Image zero = run(kHD, src, w, h, makeParams(kHD, 0.5f, 0.223f, 0.f));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(int(src[i]) - int(zero[i]), 1) << i;
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(int(src[i]) - int(zero[i]), 0) << i;
    const MP_Params one = makeParams(kHD, 0.5f, 0.223f, 1.f);
    EXPECT_LE(compare(run(kHD, src, w, h, one), reference(kHD, src, w, h, one)).maxAbs, 1);
    EXPECT_GT(compare(run(kHD, src, w, h, one), zero).share, 0.3);
}

// Pixels outside the selected area (opacity 0) come back as their float view.
TEST_F(DeNoiseLum, GeometryOpacityZeroLeavesPixels)
{
    const int w = 64, h = 48;
    const Image src = makeImage(w, h, 21, 0.05f);
    MP_Params p = makeParams(kHD, 0.5f, 0.223f);
    float* s = &p.p[kHD.geometryRow][0];
    s[0] = 1.f;  // additive
    s[1] = 0.1f; // half extents
    s[2] = 0.1f;
    s[3] = 1.f;
    s[4] = 1.f;
    s[5] = 1.f;
    s[6] = 0.25f; // centre
    s[7] = 0.25f;
    p.geometry_needed = 1;
    const Image out = run(kHD, src, w, h, p);
    MP_Params prepared = p;
    ASSERT_EQ(MP_calcPrepareGeometry(w, h, kHD.geometryRow, &prepared), 0);
    int outside = 0, inside = 0, insideChanged = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float op = MP_calcGeometryMethodOpacity(x, y, w, h, kHD.geometryRow, &prepared);
            const size_t i = (size_t(y) * w + x) * 3;
            if (op <= 0.f) {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[i + c], uint16_t(int(65535.f * (src[i + c] * MP_SAMPLE_SCALE)))) << x << "," << y;
            } else if (op >= 1.f) {
                ++inside;
                insideChanged += out[i] != src[i] || out[i + 1] != src[i + 1];
            }
        }
    EXPECT_GT(outside, w * h / 2);
    EXPECT_GT(inside, 0);
    EXPECT_GT(insideChanged, inside / 3);
}

TEST_F(DeNoiseLum, SourceEqualToDestinationGivesTheSameResult)
{
    const int w = 70, h = 40;
    const Image src = makeImage(w, h, 31);
    for (const Op* op : {&kHD, &kIter, &kUHD}) {
        const MP_Params p = makeParams(*op, 0.3f, 0.3f);
        const Image apart = run(*op, src, w, h, p);
        Image inplace = src;
        MP_Params q = p;
        EXPECT_EQ(MP_UI_executeKernel(op->name, w, h, reinterpret_cast<float*>(inplace.data()),
                                      reinterpret_cast<float*>(inplace.data()), 6, 6, &q, -1, 0.f, 1.f),
                  0);
        EXPECT_EQ(inplace, apart) << op->name;
    }
}

std::vector<std::pair<int, float>> g_messages;
void recordMessage(int category, float value) { g_messages.emplace_back(category, value); }

// Bands of a few rows (fewer than the search reaches, odd, one) give the
// result of the whole image in one band, bit for bit: from a separate source
// and in place, reduced and full worker, on 1, 3 and 8 threads, on odd sizes.
// Progress still rises to the end of the range.
TEST_F(DeNoiseLum, RowBandsGiveTheWholeImageResult)
{
    struct Case {
        const Op* op;
        int w, h;
        float quality;
        bool full;
    } cases[] = {
        {&kHD, 61, 47, 0.223f, false},  // K = 2, L = 3
        {&kHD, 37, 53, 1.0f, true},     // K = 2, L = 10, layer mode and opacity
        {&kIter, 130, 29, 0.5f, false}, // K = 1, narrow transposed bands on one thread
        {&kUHD, 23, 41, 0.5f, true},    // K = 2, L = 15: the search spans several bands
        {&kHD, 9, 7, 0.0f, false},      // K = 1, L = 1, smaller than a tile
    };
    struct Reset {
        ~Reset() { MP_deNoiseLumSetBandRows(0); }
    } reset;
    for (const Case& c : cases) {
        const Image src = makeImage(c.w, c.h, 5u + c.h);
        MP_Params p = makeParams(*c.op, 0.35f, c.quality);
        if (c.full) {
            p.p[c.op->layerRow][0] = 3.f;
            p.p[c.op->layerRow][1] = 70.f;
        }
        MP_deNoiseLumSetBandRows(0);
        const Image whole = run(*c.op, src, c.w, c.h, p, 4);
        for (int rows : {1, 4, 7, 16}) {
            MP_deNoiseLumSetBandRows(rows);
            for (int threads : {1, 3, 8}) {
                SCOPED_TRACE(std::string(c.op->name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                             " rows " + std::to_string(rows) + " threads " + std::to_string(threads));
                EXPECT_EQ(run(*c.op, src, c.w, c.h, p, threads), whole);
                Image inplace = src;
                MP_Params q = p;
                g_messages.clear();
                const C_MessageHook old = C_SetMessageHook(recordMessage);
                EXPECT_EQ(MP_UI_executeKernel(c.op->name, c.w, c.h, reinterpret_cast<float*>(inplace.data()),
                                              reinterpret_cast<float*>(inplace.data()), 6, 6, &q, 5, 0.2f, 0.5f),
                          0);
                C_SetMessageHook(old);
                EXPECT_EQ(inplace, whole) << "in place";
                ASSERT_FALSE(g_messages.empty());
                for (size_t i = 1; i < g_messages.size(); ++i) {
                    EXPECT_LE(g_messages[i - 1].second, g_messages[i].second);
                }
                EXPECT_FLOAT_EQ(g_messages.back().second, 0.7f);
            }
        }
    }
}

// One progress message per column band, the last at start + range; an image
// narrower than one band is one band with one message.
TEST_F(DeNoiseLum, ProgressOncePerBandAlsoForNarrowImages)
{
    struct Case {
        const Op* op;
        int w, threads, bands;
    } cases[] = {
        {&kHD, 10, 4, 1},   // narrower than 64 x T
        {&kUHD, 10, 4, 1},  // 5 x 0 bands -> 1
        {&kHD, 300, 1, 4},  // trunc(300 / 64)
        {&kIter, 130, 1, 10}, // 5 x trunc(130 / 64)
        {&kHD, 3, 8, 1},    // fewer columns than tasks
    };
    for (const Case& c : cases) {
        const int h = 6;
        const Image src = makeImage(c.w, h, 3);
        MP_Params p = makeParams(*c.op, 0.3f, 0.223f);
        MP_UI_SetIdealThreadCount(c.threads);
        Image dst(src.size());
        Image in = src;
        g_messages.clear();
        const C_MessageHook old = C_SetMessageHook(recordMessage);
        EXPECT_EQ(MP_UI_executeKernel(c.op->name, c.w, h, reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &p, 5, 0.2f, 0.5f),
                  0);
        C_SetMessageHook(old);
        ASSERT_EQ(int(g_messages.size()), c.bands) << c.op->name << " " << c.w;
        EXPECT_EQ(g_messages.back().first, 5);
        EXPECT_FLOAT_EQ(g_messages.back().second, 0.7f);
        EXPECT_LE(compare(dst, reference(*c.op, src, c.w, h, p)).maxAbs, 1);
    }
}

// Luminance weights outside 0..1 (possible through the weight setter) push the
// table indices out of range; they are clamped and the output stays sound.
TEST_F(DeNoiseLum, LuminanceWeightsOutsideUnitRangeStayInsideTheTables)
{
    const int w = 30, h = 20;
    const Image src = makeImage(w, h, 41, 0.1f);
    for (auto [r, g, b] : {std::tuple{2.5f, -1.f, -0.5f}, std::tuple{-3.f, 2.f, 2.f}}) {
        MP_Params p = makeParams(kHD, 0.8f, 0.5f);
        p.lumr = r;
        p.lumg = g;
        p.lumb = b;
        int result = -9;
        const Image out = run(kHD, src, w, h, p, 4, &result);
        EXPECT_EQ(result, 0);
        EXPECT_LE(compare(out, reference(kHD, src, w, h, p)).maxAbs, 1);
    }
}

TEST_F(DeNoiseLum, ZeroSizeRunsNothing)
{
    Image px(3, 1234);
    MP_Params p = makeParams(kHD, 0.3f, 0.223f);
    EXPECT_EQ(MP_UI_executeKernel(kHD.name, 0, 5, reinterpret_cast<float*>(px.data()),
                                  reinterpret_cast<float*>(px.data()), 6, 6, &p, -1, 0.f, 1.f),
              0);
    EXPECT_EQ(px[0], 1234);
}

// A 1 x 1 image returns its pixel converted to float and back.
TEST_F(DeNoiseLum, SinglePixelImage)
{
    Image px = {257, 40000, 65535};
    const Image out = run(kUHD, px, 1, 1, makeParams(kUHD, 0.5f, 0.5f));
    EXPECT_EQ(out, (Image{256, uint16_t(int(65535.f * (40000 * MP_SAMPLE_SCALE))), 65535}));
}

} // namespace
