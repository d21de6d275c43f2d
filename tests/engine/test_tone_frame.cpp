// The frame of the point hosts: band plan and progress of a real host, the
// single-block pass, the full/Reduced choice, both epilogues, the two-pass finish,
// the composite-host runner, the memory switch and a cancel before the start.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_basictools.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

struct BandCase {
    int sizey, tasks;
    std::vector<int> firstBlockEnds; // the band ends of block 0
    int blocks;
};

TEST(ToneFrame, BandPlanOfTheMainPass)
{
    const BandCase cases[] = {
        {385, 1, {64}, 6},
        {1080, 8, {67, 135, 202, 270, 337, 405, 472, 540}, 2},
        {5, 8, {0, 1, 1, 2, 3, 3, 4, 5}, 1},
    };
    for (const BandCase& c : cases) {
        const int B = MP_bandCount(c.sizey, c.tasks);
        EXPECT_EQ(B, c.blocks) << c.sizey;
        for (int k = 1; k <= c.tasks; ++k)
            EXPECT_EQ(MP_bandTaskEnd(0, B, k, c.tasks, c.sizey), c.firstBlockEnds[size_t(k - 1)]) << c.sizey << " " << k;
        EXPECT_EQ(MP_bandTaskEnd(B - 1, B, c.tasks, c.tasks, c.sizey), c.sizey);
    }
    // 385 rows on one task: the six bands end at 64, 128, 192, 256, 320 and 385.
    const int ends[6] = {64, 128, 192, 256, 320, 385};
    for (int l = 0; l < 6; ++l)
        EXPECT_EQ(MP_bandTaskEnd(l, 6, 1, 1, 385), ends[l]);
}

std::mutex g_lock;
std::vector<std::pair<int, int>> g_ranges;
void recordRange(TaskFuncParams t)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_ranges.emplace_back(t.yfrom, t.yto);
}

TEST_F(ToneTest, SingleBlockQueuesEveryBandEvenAnEmptyOneAndReportsNothing)
{
    MP_UI_SetIdealThreadCount(8);
    g_ranges.clear();
    TaskValues v;
    MP_runSingleBlock(recordRange, MP_taskTemplate(nullptr, &v), 3);
    ASSERT_EQ(g_ranges.size(), 8u);
    int rows = 0;
    for (const auto& r : g_ranges)
        rows += r.second - r.first;
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ToneTest, PointHostReportsAfterEveryEighthBlock)
{
    const int w = 3, h = 385;
    const Image src = testImage(w, h);
    MP_Params p = record();
    p.p[BasicToolsRows::Brightness][0] = p.p[BasicToolsRows::Contrast][0] = p.p[BasicToolsRows::Gamma][0] = 0.6f;
    enginetest::setFlatCurve(p, BasicToolsRows::Mask, 1.f);
    setCombo(p, BasicToolsRows::Layer, 0.f, 100.f);
    MP_UI_SetIdealThreadCount(1);
    Image out = src;
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    ASSERT_EQ(MP_calcPixelBasicTools(w, h, asFloat(out), asFloat(out), 6, 6, &p), 0);
    ASSERT_EQ(messages().size(), 1u); // six blocks, a message after block 0 only
    EXPECT_EQ(messages()[0], 64.f / 385.f * 0.5f + 0.25f);
}

struct ChoiceCase {
    float mode, opacity;
    bool geometry, full;
};

// Full and Reduced differ in BasicTools only by the float conversions, so the
// choice shows in the pixel outside a geometry set, kept by the full task alone.
TEST_F(ToneTest, LayerComboAndGeometryChooseTheFullTask)
{
    const ChoiceCase cases[] = {
        {0.f, 100.f, false, false}, {0.7f, 100.f, false, false}, {0.f, 99.9f, false, true},
        {1.f, 100.f, false, true},  {0.f, 100.f, true, true},
    };
    for (const ChoiceCase& c : cases) {
        MP_Params p = record();
        p.p[0][0] = 1.f; // brightness up: every pixel changes under the effect
        p.p[1][0] = p.p[2][0] = 0.5f;
        enginetest::setFlatCurve(p, BasicToolsRows::Mask, 1.f);
        setCombo(p, BasicToolsRows::Layer, c.mode, c.opacity);
        if (c.geometry)
            enginetest::setGeometrySet(p, BasicToolsRows::Geometry, 0, 1, 0.9f, 0.9f, 0.05f, 0.05f);
        ASSERT_EQ(MP_calcPrepareGeometry(16, 16, BasicToolsRows::Geometry, &p), 0);
        EXPECT_EQ(MP_needsFullWorker(&p, BasicToolsRows::Layer), c.full) << c.mode << " " << c.opacity;
    }
}

TEST_F(ToneTest, PixelOutsideTheGeometryComesBackThroughTheFloatView)
{
    const int w = 8, h = 8;
    Image src = enginetest::flatImage(w, h, 257, 1000, 65535);
    MP_Params p = record();
    p.p[0][0] = 1.f;
    p.p[1][0] = p.p[2][0] = 0.5f;
    enginetest::setFlatCurve(p, BasicToolsRows::Mask, 1.f);
    setCombo(p, BasicToolsRows::Layer, 0.f, 100.f);
    enginetest::setGeometrySet(p, BasicToolsRows::Geometry, 0, 1, 0.95f, 0.95f, 0.02f, 0.02f);
    const Image out = run(MP_calcPixelBasicTools, p, src, w, h);
    EXPECT_EQ(out[0], 256); // one of the 512 codes that come back one lower
    EXPECT_EQ(out[1], 1000);
    EXPECT_EQ(out[2], 65535);
}

TEST(ToneFrame, BothEpiloguesGiveTheSameSamples)
{
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    const uint16_t src[3] = {257, 30000, 65535};
    for (int mode : {0, 3}) {
        for (float opacity : {1.f, 0.4f}) {
            const MP_FullPixelContext ctx{&p, 0, mode, opacity, 4, 4};
            uint16_t a[3], b[3];
            auto effect = [](float3 c) { return float3{c.z, c.x * 0.5f, 1.2f}; };
            MP_fullWorkerPixel<MP_GeometryBlend::WhenBelowOne>(ctx, 0, 0, src, a, effect);
            MP_fullWorkerPixel<MP_GeometryBlend::Always>(ctx, 0, 0, src, b, effect);
            EXPECT_EQ(std::vector<uint16_t>(a, a + 3), std::vector<uint16_t>(b, b + 3)) << mode << " " << opacity;
        }
    }
}

TEST_F(ToneTest, TwoPassFinishCopiesOrMixesAndKeepsTheDestinationAfterACancel)
{
    const int w = 5, h = 4;
    Image src = testImage(w, h), effect = testImage(w, h, 9), dst(src.size(), 3);
    MP_Params p = record();
    TaskParamsV v;
    MP_setHostValues(v, w, h, asFloat(src), asFloat(dst), MP_LayerCombo{0, 1.f}, 1);
    v.effect_buffer = effect.data();
    const size_t bytes = src.size() * 2;
    MP_finishTwoPass(MP_Task_fullRows<MP_EffectImageOp>, MP_taskTemplate(&p, &v), v, false, bytes, MP_BandPolicy{});
    EXPECT_EQ(dst, effect);
    // Half opacity through the full task: the mix of source and effect.
    v.layeropa = 0.5f;
    MP_finishTwoPass(MP_Task_fullRows<MP_EffectImageOp>, MP_taskTemplate(&p, &v), v, true, bytes, MP_BandPolicy{});
    const float mix = effect[4] * MP_SAMPLE_SCALE * 0.5f + src[4] * MP_SAMPLE_SCALE * 0.5f;
    EXPECT_EQ(dst[4], MP_floatToSample(mix));
    Image kept(src.size(), 3);
    v.dest = kept.data();
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_TRUE(MP_finishTwoPass(MP_Task_fullRows<MP_EffectImageOp>, MP_taskTemplate(&p, &v), v, false, bytes,
                                 MP_BandPolicy{}));
    EXPECT_EQ(kept, Image(src.size(), 3));
}

// An inner host that records what it was handed.
MP_Params g_seen;
float g_seenStart = 0.f, g_seenDelta = 0.f;
int32_t recordingHost(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params* params)
{
    g_seen = *params;
    g_seenStart = _progressstart;
    g_seenDelta = _progressdelta;
    return -1;
}

TEST_F(ToneTest, CompositeRunnerHandsAPrivateRecordAndAShareOfTheRange)
{
    MP_Params outer = record();
    outer.p[1][0] = 7.f;
    outer.p[1][1] = 30.f;
    outer.p[2][0] = 1.f;
    outer.p[0][0] = 0.25f;
    outer.geometry_needed = 2;
    _progressstart = 0.2f;
    _progressdelta = 0.4f;
    MP_InnerRun run{recordingHost, 1, 2, 3, 0.5f, 0.25f};
    const MP_Params before = outer;
    const int32_t r = MP_runInnerHost(run, outer, [](MP_Params& q) { q.p[0][0] = 0.9f; }, 4, 4, nullptr, nullptr, 6, 6);
    EXPECT_EQ(r, -1); // the inner result comes back
    EXPECT_EQ(g_seen.p[0][0], 0.9f);
    EXPECT_EQ(g_seen.p[1][0], 0.f);
    EXPECT_EQ(g_seen.p[1][1], 100.f);
    EXPECT_EQ(g_seen.p[2][0], 0.f);
    EXPECT_EQ(g_seen.geometry_needed, 0);
    EXPECT_EQ(g_seen.lx_max, 3); // superquadric table of radius 3
    EXPECT_FLOAT_EQ(g_seenStart, 0.2f + 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(g_seenDelta, 0.4f * 0.25f);
    EXPECT_EQ(std::memcmp(&before, &outer, sizeof outer), 0);
    EXPECT_EQ(_progressstart, 0.2f);
    EXPECT_EQ(_progressdelta, 0.4f);
}

TEST_F(ToneTest, MemorySwitchFailsTheChosenRequest)
{
    MP_failMemoryAfter(1);
    void* first = MP_hostMalloc(16);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(MP_hostMalloc(16), nullptr);
    EXPECT_EQ(MP_UpdateBuffer(16), nullptr);
    std::free(first);
    MP_failMemoryAfter(-1);
    EXPECT_NE(MP_UpdateBuffer(16), nullptr);
}

TEST_F(ToneTest, LargeBlocksAreKeptForTheNextRequestThatFitsThem)
{
    const size_t large = size_t(96) << 20;
    void* first = MP_hostMalloc(large);
    ASSERT_NE(first, nullptr);
    MP_hostFree(first, large);
    void* again = MP_hostMalloc(large - 4096);
    EXPECT_EQ(again, first); // the kept block, no fresh pages
    MP_hostFree(again, large);
    void* small = MP_hostMalloc(1024);
    EXPECT_NE(small, first); // small requests never take it
    MP_hostFree(small, 1024);
    const size_t third = large / 3; // above the kept size, below half the block
    void* part = MP_hostMalloc(third);
    EXPECT_NE(part, first); // nor one it would mostly waste
    std::free(part);
    MP_ClearBuffer();
    void* fresh = MP_hostMalloc(large);
    ASSERT_NE(fresh, nullptr);
    MP_hostFree(fresh, large);
    MP_hostReleaseCache();
}

TEST_F(ToneTest, CancelPendingBeforeTheStartLeavesTheDestinationUntouched)
{
    const int w = 9, h = 70;
    const Image src = testImage(w, h);
    for (float opacity : {100.f, 50.f}) {
        MP_Params p = record();
        p.p[0][0] = 0.8f;
        enginetest::setFlatCurve(p, BasicToolsRows::Mask, 1.f);
        setCombo(p, BasicToolsRows::Layer, 0.f, opacity);
        Image in = src, dst(src.size(), 4321);
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(MP_calcPixelBasicTools(w, h, asFloat(in), asFloat(dst), 6, 6, &p), 0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(dst, Image(src.size(), 4321)) << opacity;
    }
}

} // namespace
