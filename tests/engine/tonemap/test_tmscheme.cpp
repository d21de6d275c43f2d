// The tone-mapping scheme shared by the nine catalogue operators and the intense
// kernel: radius and step, band coverage, the variant choice, the mask spline,
// in place, the size-1 borders, panorama wrap, the table caches, edge
// protection's threshold and its table index, independence of earlier runs, empty
// windows and a cancel during the bands.
#include <cmath>
#include <set>

#include "engine/tonemap/tonemap_fixture.h"

using namespace tmtest;
using enginetest::setFlatCurve;

namespace {

// Every catalogue operator and TMintense at their defaults.
std::vector<CatalogueOp> allSchemeOps()
{
    std::vector<CatalogueOp> ops = catalogueOps();
    ops.push_back({"MP_calcPixelTMintense", {0.5f, 0.7f, 0.25f, 0.5f, 0.0f}});
    return ops;
}

// A small radius so that the window stays inside narrow test images.
MP_Params smallRecord(const CatalogueOp& op, float radius = 0.02f)
{
    float s[5] = {radius, op.defaults[1], op.defaults[2], op.defaults[3], op.defaults[4]};
    return tmRecord(op.kernel, s);
}

// An image whose columns are rolled by k to the right.
Image rollColumns(const Image& img, int w, int h, int k)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + size_t((x + k) % w)) * 3 + c] = img[(size_t(y) * w + x) * 3 + c];
    return out;
}

// Columns xs of an image, in that order, as a new image.
Image pickColumns(const Image& img, int w, int h, std::initializer_list<int> xs)
{
    Image out;
    for (int y = 0; y < h; ++y)
        for (int x : xs)
            for (int c = 0; c < 3; ++c)
                out.push_back(img[(size_t(y) * w + x) * 3 + c]);
    return out;
}

} // namespace

TEST_F(ToneMapTest, RadiusIsRoundedDownToTheLoopStep)
{
    MP_Params p = lighttest::record();
    p.p[0][0] = 0.25f; // r0 = 125
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 10.5f; // step 1 + 125 / 10 = 13
    const rw::RunSize rs = tmo::runSizeOf(p, TMmeanlogRows::Radius, tmo::Scale::Gaussian);
    EXPECT_EQ(rs.c, 13);
    EXPECT_EQ(rs.K, 117);
    EXPECT_FLOAT_EQ(rs.t, 65535.f / (117.f * 234.f));
    p.p[0][0] = 0.f; // r0 = 0 gives the size-1 radius
    const rw::RunSize one = tmo::runSizeOf(p, TMmeanlogRows::Radius, tmo::Scale::Flat);
    EXPECT_EQ(one.K, 1);
    EXPECT_EQ(one.t, 1.f);
    EXPECT_EQ(tmo::runSizeOf(p, TMmeanlogRows::Radius, tmo::Scale::Gaussian).t, 32767.5f);
}

TEST_F(ToneMapTest, VariantFollowsLayerOpacityGeometryAndRadius)
{
    struct Case {
        float mode, opacity;
        bool geometry;
        int K;
        tmo::Variant expected;
    };
    const Case cases[] = {
        {0.f, 100.f, false, 5, tmo::Variant::Reduced}, {0.f, 100.f, false, 1, tmo::Variant::Size1},
        {0.f, 99.9f, false, 5, tmo::Variant::Full},    {0.f, 99.9f, false, 1, tmo::Variant::Full},
        {0.9f, 100.f, false, 5, tmo::Variant::Reduced}, {1.f, 100.f, false, 1, tmo::Variant::Full},
        {0.f, 100.f, true, 5, tmo::Variant::Full},
    };
    for (const Case& c : cases) {
        MP_Params p = lighttest::record();
        lighttest::setCombo(p, 6, c.mode, c.opacity);
        p.geometry_needed = c.geometry ? 1 : 0;
        EXPECT_EQ(tmo::variantFor(p, MP_TM_ROWS(TMmeanlog), c.K), c.expected)
            << c.mode << " " << c.opacity << " " << c.K;
    }
}

TEST_F(ToneMapTest, EveryRowIsComputedOnceForAnyHeightAndTaskCount)
{
    const CatalogueOp op = catalogueOps()[1]; // TMmeanlog
    const int w = 3;
    for (int T : {1, 3, 8}) {
        for (int h : {1, 63, 64 * T, 64 * T + 1, 1000}) {
            SCOPED_TRACE(testing::Message() << "T " << T << " h " << h);
            Image src = testImage(w, h, 3);
            MP_Params p = smallRecord(op, 0.004f);
            MP_UI_SetIdealThreadCount(T);
            // Two different destinations: only rows the tasks wrote agree.
            Image a(src.size(), 0), b(src.size(), 65535);
            MP_Params pa = p, pb = p;
            ASSERT_EQ(MP_calcPixelTMmeanlog(w, h, lighttest::asFloat(src), lighttest::asFloat(a), 6, 6, &pa), 0);
            ASSERT_EQ(MP_calcPixelTMmeanlog(w, h, lighttest::asFloat(src), lighttest::asFloat(b), 6, 6, &pb), 0);
            EXPECT_EQ(a, b);
        }
    }
}

TEST_F(ToneMapTest, EveryOperatorRunsByNameOnOneAndEightTasksAndInPlace)
{
    const int w = 37, h = 29;
    Image src = testImage(w, h);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        for (float radius : {0.f, 0.02f}) {
            MP_Params p = smallRecord(op, radius);
            Image byName = src;
            MP_Params q = p;
            MP_UI_SetIdealThreadCount(4);
            ASSERT_EQ(MP_UI_executeKernel(op.kernel, w, h, lighttest::asFloat(src), lighttest::asFloat(byName), 6, 6,
                                          &q, -1, 0.f, 1.f),
                      0);
            const Image out = run(hostOf(op.kernel), p, src, w, h);
            EXPECT_EQ(byName, out);
            EXPECT_NE(out, src);
            if (radius == 0.f)
                continue; // the size-1 task's 3 x 3 window is not the full task's
            // The full task with a neutral combo gives nearly the same picture.
            MP_Params full = p;
            lighttest::setCombo(full, 6, 0.f, 99.9999f);
            const Image viaFull = run(hostOf(op.kernel), full, src, w, h);
            int far = 0;
            for (size_t i = 0; i < out.size(); ++i)
                far += std::abs(int(out[i]) - int(viaFull[i])) > 8;
            EXPECT_EQ(far, 0);
        }
    }
}

TEST_F(ToneMapTest, MaskSplineOfZeroGivesTheSourceBackButForTheFloatCodes)
{
    // Every 16-bit code once, as a grey ramp and as colours.
    const int w = 256, h = 256;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t((i / 3 + (i % 3) * 21845) & 0xffff);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        for (float radius : {0.f, 0.01f}) {
            MP_Params p = smallRecord(op, radius);
            setFlatCurve(p, 5, 0.f);
            const Image out = run(hostOf(op.kernel), p, src, w, h);
            int lower = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                const uint16_t v = src[i];
                ASSERT_EQ(out[i], enginetest::floatView(v)) << i;
                lower += out[i] != v;
            }
            EXPECT_EQ(lower, 512 * 3);
        }
    }
}

TEST_F(ToneMapTest, SizeOneBordersAtWidthsOneAndTwo)
{
    const int h = 9;
    const Image four = testImage(4, h, 8);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        for (const CatalogueOp& op : allSchemeOps()) {
            SCOPED_TRACE(testing::Message() << op.kernel << " pano " << pano);
            MP_Params p = smallRecord(op, 0.f);
            // Width 1: both neighbours are the column itself, as in the middle of three copies.
            const Image one = pickColumns(four, 4, h, {1});
            const Image three = pickColumns(four, 4, h, {1, 1, 1});
            EXPECT_EQ(run(hostOf(op.kernel), p, one, 1, h), pickColumns(run(hostOf(op.kernel), p, three, 3, h), 3, h, {1}));
            // Width 2 (a, b): clamped (a a b b), wrapped (b a b a), both columns borders.
            const Image two = pickColumns(four, 4, h, {1, 2});
            const Image wide = pano ? pickColumns(four, 4, h, {2, 1, 2, 1}) : pickColumns(four, 4, h, {1, 1, 2, 2});
            MP_UI_SetPanoramaMode(0);
            const Image wideOut = run(hostOf(op.kernel), p, wide, 4, h);
            MP_UI_SetPanoramaMode(pano);
            EXPECT_EQ(run(hostOf(op.kernel), p, two, 2, h), pickColumns(wideOut, 4, h, {1, 2}));
        }
    }
}

TEST_F(ToneMapTest, PanoramaWrapsTheWindowAroundTheImage)
{
    const int w = 40, h = 21, k = 13;
    Image src = testImage(w, h, 4);
    const Image rolled = rollColumns(src, w, h, k);
    MP_UI_SetPanoramaMode(1);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        for (float radius : {0.f, 0.02f}) {
            const MP_Params p = smallRecord(op, radius);
            const Image out = run(hostOf(op.kernel), p, src, w, h);
            // Rolling the picture rolls the result: the left edge reads the right edge.
            EXPECT_EQ(run(hostOf(op.kernel), p, rolled, w, h), rollColumns(out, w, h, k));
            MP_UI_SetPanoramaMode(0);
            if (std::string(op.kernel) != "MP_calcPixelTMintense") { // its formula reads no window sum
                EXPECT_NE(run(hostOf(op.kernel), p, src, w, h), out);
            }
            MP_UI_SetPanoramaMode(1);
        }
    }
}

TEST_F(ToneMapTest, ToneCompressionTableIsKeptForTheSameCompression)
{
    const int w = 12, h = 10;
    Image src = testImage(w, h);
    MP_Params p = smallRecord(catalogueOps()[1]);
    p.p[2][0] = 0.3125f;
    run(MP_calcPixelTMmeanlog, p, src, w, h);
    const float kept = MP_litemp_table[1234];
    MP_litemp_table[1234] = -7.f;
    run(MP_calcPixelTMmeanlog, p, src, w, h);
    EXPECT_EQ(MP_litemp_table[1234], -7.f);
    p.p[2][0] = 0.5f;
    run(MP_calcPixelTMmeanlog, p, src, w, h);
    EXPECT_NE(MP_litemp_table[1234], -7.f);
    p.p[2][0] = 0.3125f;
    run(MP_calcPixelTMmeanlog, p, src, w, h);
    EXPECT_EQ(MP_litemp_table[1234], kept);
}

TEST_F(ToneMapTest, EdgeProtectionBelowTheThresholdIsSkipped)
{
    const int w = 30, h = 20;
    Image src = testImage(w, h);
    for (const CatalogueOp& op : catalogueOps()) {
        SCOPED_TRACE(op.kernel);
        for (float radius : {0.f, 0.02f}) {
            MP_Params p = smallRecord(op, radius);
            p.tmedgeprotectexp = 0.77f;
            const Image plain = run(hostOf(op.kernel), p, src, w, h);
            p.tmedgeprotectmul = 0.0009f;
            std::fill(std::begin(MP_eptemp_table), std::end(MP_eptemp_table), 0.25f);
            MP_ResetCurveTableCache();
            std::fill(std::begin(MP_eptemp_table), std::end(MP_eptemp_table), 0.25f);
            EXPECT_EQ(run(hostOf(op.kernel), p, src, w, h), plain);
            EXPECT_EQ(MP_eptemp_table[4000], 0.25f); // neither rebuilt nor read
            p.tmedgeprotectmul = 0.8f;
            EXPECT_NE(run(hostOf(op.kernel), p, src, w, h), plain);
        }
    }
}

TEST_F(ToneMapTest, EdgeProtectionTableIndexStaysWithinTheTable)
{
    MP_ResetCurveTableCache();
    MP_Pre_calcPixelEPtable(0.6f, 0.9f);
    ASSERT_NE(MP_eptemp_table[65535], MP_eptemp_table[65600 & 0xffff]);
    const float3 c0{0.2f, 0.4f, 0.6f}, ce{0.8f, 0.5f, 0.1f};
    struct Case {
        float D, t;
        int index; // the entry the weight comes from
    };
    // D x t above 1 (a deviation beyond 1/t) takes the least protection, entry 65535.
    for (const Case& c : {Case{1.f, 1.001f, 65535}, Case{2.f, 0.9f, 65535}, Case{0.5f, 1.f, 32767},
                          Case{0.f, 0.7f, 0}, Case{-0.1f, 0.5f, 0}}) {
        const float3 got = MP_calcTMedgeprotect_table(c0, ce, c.D, c.t);
        const float3 want = tmo::mix(c0, ce, MP_eptemp_table[c.index]);
        EXPECT_EQ(got.x, want.x) << c.D << " x " << c.t;
        EXPECT_EQ(got.z, want.z) << c.D << " x " << c.t;
    }
}

namespace {
// Raises the cancel request at the first progress message: the bands after the first
// are dropped.
void cancelAtFirstMessage(int, float value)
{
    tonetest::captureMessage(0, value);
    MP_UI_SetIsCalculatingCancelRequest(1);
}
} // namespace

TEST_F(ToneMapTest, MeanDiffCancelledDuringTheBandsLeavesTheDestination)
{
    // One task, 64-row bands: three bands, the cancel comes after the first.
    const int w = 24, h = 200;
    Image src = testImage(w, h, 8);
    const MP_Params p = smallRecord(catalogueOps()[4]);
    ASSERT_STREQ(catalogueOps()[4].kernel, "MP_calcPixelTMmeandiff");
    MP_UI_SetIdealThreadCount(1);
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "separate destination");
        MP_ClearBuffer();
        MP_Params q = p;
        Image a = src, dst(src.size(), 4321);
        Image& out = inPlace ? a : dst;
        const Image before = out;
        tonetest::messages().clear();
        const C_MessageHook previous = C_SetMessageHook(cancelAtFirstMessage);
        const int r = MP_calcPixelTMmeandiff(w, h, lighttest::asFloat(a), lighttest::asFloat(out), 6, 6, &q);
        C_SetMessageHook(previous);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(tonetest::messages().size(), 3u); // one per band, nothing before them
        EXPECT_EQ(out, before);
    }
    // Not cancelled, the same run writes the destination.
    MP_Params q = p;
    Image dst(src.size(), 4321);
    EXPECT_EQ(MP_calcPixelTMmeandiff(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &q), 0);
    EXPECT_NE(dst, Image(src.size(), 4321));
}

TEST_F(ToneMapTest, RunsDoNotDependOnWhatRanBefore)
{
    const int w = 45, h = 33;
    Image src = testImage(w, h, 12);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        const MP_Params p = smallRecord(op, 0.05f);
        const Image first = run(hostOf(op.kernel), p, src, w, h);
        // Another kernel with a wider window, then the shared tables spoilt outright.
        MP_Params other = tmRecord("MP_calcPixelTMfattal", {0.3f, 0.2f, 0.9f, 0.f, 0.f});
        Image scratch = src;
        MP_calcPixelTMfattal(w, h, lighttest::asFloat(src), lighttest::asFloat(scratch), 6, 6, &other);
        std::fill(std::begin(localexp), std::end(localexp), NAN);
        for (float* t : {MP_temp_table, MP_temp2_table, MP_temp3_table, MP_temp4_table})
            std::fill(t, t + 65536, NAN);
        EXPECT_EQ(run(hostOf(op.kernel), p, src, w, h), first);
        EXPECT_EQ(run(hostOf(op.kernel), p, src, w, h), first);
    }
}

TEST_F(ToneMapTest, AWindowWithoutSamplesKeepsThePixel)
{
    // r0 = 20 with step 1 + 20 / 2 = 11 gives r = 11; the centre row's half-width
    // is 21, so its columns are -21, -10, 1, 12: in an image two pixels wide the
    // right column has no sample in its window.
    const int w = 2, h = 2;
    Image src = testImage(w, h);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        MP_Params p = smallRecord(op, 0.04f);
        p.loopstep = 1;
        p.cpu_loopstep_mulitplier = 2.f;
        ASSERT_EQ(tmo::runSizeOf(p, TMmeanlogRows::Radius, tmo::Scale::Flat).K, 11);
        ASSERT_EQ(p.lx[500], 21);
        const Image out = run(hostOf(op.kernel), p, src, w, h);
        EXPECT_EQ(pickColumns(out, w, h, {1}), pickColumns(src, w, h, {1}));
    }
}

TEST_F(ToneMapTest, OutOfMemoryLeavesTheDestination)
{
    const int w = 20, h = 10;
    Image src = testImage(w, h);
    for (const CatalogueOp& op : allSchemeOps()) {
        SCOPED_TRACE(op.kernel);
        MP_ClearBuffer();
        const MP_Params p = smallRecord(op);
        for (int n : {0, 1}) {
            MP_Params q = p;
            Image dst(src.size(), 777);
            MP_failMemoryAfter(n);
            const int r = hostOf(op.kernel)(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &q);
            MP_failMemoryAfter(-1);
            if (n > 0 && r == 0)
                continue; // that many requests were all the run needed
            EXPECT_EQ(r, MP_OUTOFMEMORY);
            EXPECT_EQ(dst, Image(src.size(), 777));
        }
    }
}
