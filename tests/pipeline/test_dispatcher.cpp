// The kernel dispatcher: neutral and cancel skips, the record it completes, the
// neighbourhood table, the timing line, the geometry row kept for the next run,
// and whole dispatches serialised across threads.
#include <gtest/gtest.h>
#include <atomic>
#include <cmath>
#include <cstring>
#include <regex>
#include <thread>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_registry.h"
#include "engine/MP_spline.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Drives OpenCLManager::executeKernel with a recorder in place of the engine's kernels, so the
// tests can inspect the record each run would receive. Tests fill in the zeroed params, dispatch
// through Run and read rec.runs. Image buffers are uint16_t data passed under the dispatcher's
// float pointer type. Engine settings such as the cancel request outlive a single test, so whoever
// changes one has to put it back.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        std::memset(&params, 0, sizeof(params));
        // The neighbourhood table is built from the exponent in the caller's record;
        // CompletesTheRecordForTheKernel rebuilds its expected table from this same value.
        params.kernel_exponent = MP_UI_GetKernelExponent();
    }
    // A request left pending would make the dispatcher skip the kernels of later tests while still
    // returning 0.
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }
    int Run(const char* kernel, unsigned w, unsigned h, void* src, void* dst)
    {
        return OpenCLManager::getInstance()->executeKernel(kernel, w, h, static_cast<float*>(src),
                                                           static_cast<float*>(dst), 6, 6, &params, 5, 0.25f, 0.5f,
                                                           true, true);
    }
    MP_Params params;
};

} // namespace

// A neutral skip returns 0 like a real run and copies nothing from src, so a caller with separate
// buffers can't take dst as filled. Moving contrast alone from 0.5 to 0.6 is enough to make the
// kernel run.
TEST_F(Dispatcher, NeutralKernelIsSkippedAndLeavesTheDestination)
{
    KernelRecorder rec;
    std::vector<uint16_t> src(4 * 4 * 3, 1000), dst(4 * 4 * 3, 7);
    params.p[0][0] = params.p[1][0] = params.p[2][0] = 0.5f; // brightness, contrast, gamma neutral
    EXPECT_EQ(Run("MP_calcPixelBasicTools", 4, 4, src.data(), dst.data()), 0);
    EXPECT_TRUE(rec.runs.empty());
    EXPECT_EQ(dst, std::vector<uint16_t>(4 * 4 * 3, 7));
    params.p[1][0] = 0.6f;
    EXPECT_EQ(Run("MP_calcPixelBasicTools", 4, 4, src.data(), dst.data()), 0);
    ASSERT_EQ(rec.runs.size(), 1u);
}

TEST_F(Dispatcher, PendingCancelRequestRunsNothing)
{
    KernelRecorder rec;
    uint16_t px[3] = {1, 2, 3};
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px), 0);
    EXPECT_TRUE(rec.runs.empty());
}

TEST_F(Dispatcher, GeometryCountIsTheLastUsedSlot)
{
    KernelRecorder rec;
    uint16_t px[3] = {};
    // Each slot is 8 floats wide, and the count is the index of the last used slot plus one: slot
    // 4 writes p[4][32] and gives 5, even though slots 0 to 3 are empty. NaN is unequal to zero,
    // so it marks its slot as used.
    struct {
        int slot;
        float value;
        int expected;
    } cases[] = {{-1, 0, 0}, {4, 1.0f, 5}, {0, 2.0f, 1}, {31, 1.0f, 32}, {2, std::nanf(""), 3}};
    for (const auto& c : cases) {
        std::memset(params.p[4], 0, sizeof(params.p[4])); // DeNoiseLumHD: geometry row 4
        if (c.slot >= 0)
            params.p[4][8 * c.slot] = c.value;
        // A stale count that the dispatcher has to overwrite, also with 0 when the row is empty.
        params.geometry_needed = 77;
        Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px);
        ASSERT_FALSE(rec.runs.empty());
        EXPECT_EQ(rec.runs.back().params->geometry_needed, c.expected) << c.slot;
    }
}

TEST_F(Dispatcher, CompletesTheRecordForTheKernel)
{
    KernelRecorder rec;
    std::vector<uint16_t> img(40 * 30 * 3, 0);
    // Six x,y pairs in turn: (0,0), (0.2,0.3), (0.4,0.5) and so on. MP_cubicSplineCoefficients
    // below takes the same points as six x values followed by six y values.
    const float knots[12] = {0, 0, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.8f, 0.7f, 1, 1};
    std::memcpy(params.p[2], knots, sizeof(knots)); // DeNoiseLumHD: spline row 2
    params.p[0][0] = 0.3f;
    params.p[1][0] = 0.223f;
    // Panorama mode is read from the engine at dispatch, so it can be reset right after the run
    // and the recorded copy still shows 1. The y_offset of 99 is a leftover that must come out as
    // 0.
    MP_UI_SetPanoramaMode(1);
    params.y_offset = 99;
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 40, 30, img.data(), img.data()), 0);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(rec.runs.size(), 1u);
    const RecordedRun& r = rec.runs[0];
    EXPECT_EQ(r.name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(r.width, 40u);
    EXPECT_EQ(r.height, 30u);
    EXPECT_TRUE(r.inPlace);
    EXPECT_EQ(r.category, 5);
    EXPECT_FLOAT_EQ(r.start, 0.25f);
    EXPECT_FLOAT_EQ(r.range, 0.5f);
    const MP_Params& q = *r.params;
    EXPECT_EQ(q.width, 40);
    EXPECT_EQ(q.height, 30);
    EXPECT_EQ(q.y_offset, 0);
    EXPECT_EQ(q.panoramamode, 1);
    EXPECT_FLOAT_EQ(q.unit_kernel_multiplier, MP_UI_GetCalculationQuality());
    const float loop = MP_UI_getSpecificKernelMultiplier("MP_calcPixelDeNoiseLumHD") * MP_UI_GetKernelSampleRate() * 17.5f;
    EXPECT_FLOAT_EQ(q.cpu_loopstep_mulitplier, loop);
    EXPECT_FLOAT_EQ(q.gpu_loopstep_mulitplier, loop);
    EXPECT_FLOAT_EQ(q.anim_count, MP_UI_GetAnimCount());
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);

    // The expected values start from the caller's record and go through the engine's own helpers,
    // so coefficients and table can be compared exactly instead of within a tolerance.
    MP_Params expect = params;
    MP_cubicSplineCoefficients(&expect, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.3f, 0.5f, 0.6f, 0.7f, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(q.a[i], expect.a[i]);
        EXPECT_EQ(q.d[i], expect.d[i]);
        EXPECT_EQ(q.xp[i], expect.xp[i]);
    }
    // The kernel size is asked for with the completed record q, then scaled by the quality
    // multiplier and truncated to int. Both steps are held at 1 or more, so a small size times a
    // low quality still gives a usable extent.
    int ks = std::max(1, MP_UI_getKernelSize("MP_calcPixelDeNoiseLumHD", &q));
    const int e = std::max(1, int(float(ks) * q.unit_kernel_multiplier));
    MP_setKernelSuperquadricTable(e, &expect);
    EXPECT_EQ(std::memcmp(q.lx, expect.lx, sizeof(q.lx)), 0);
    EXPECT_EQ(q.lx_max, expect.lx_max);
}

// The table is centred on index 500. Extent 1 is a flat case with 1 at the centre and both
// neighbours, whereas extent 4 peaks at 5 and falls to 1 at 496 and 504.
TEST_F(Dispatcher, SuperquadricTableEdgeCases)
{
    MP_Params p{};
    p.kernel_exponent = 2.0f;
    OpenCLManager::setKernelSuperquadricTable(1, &p);
    EXPECT_EQ(p.lx[499], 1);
    EXPECT_EQ(p.lx[500], 1);
    EXPECT_EQ(p.lx[501], 1);
    EXPECT_EQ(p.lx[498], 0);
    EXPECT_EQ(p.lx_max, 1);
    OpenCLManager::setKernelSuperquadricTable(4, &p);
    EXPECT_EQ(p.lx[500], 5);
    EXPECT_EQ(p.lx[504], 1);
    EXPECT_EQ(p.lx[496], 1);
    // An extent of 600 reaches past the table, which must then be all zero with lx_max at 501.
    // Since p is reused, this also proves that the entries from the extent 4 call are cleared.
    OpenCLManager::setKernelSuperquadricTable(600, &p);
    for (int16_t v : p.lx)
        ASSERT_EQ(v, 0);
    EXPECT_EQ(p.lx_max, 501);
}

TEST_F(Dispatcher, HostRewriteOfTheGeometryRowDoesNotReachTheCaller)
{
    KernelRecorder rec;
    // What a host's geometry preparation does: turn the row into other units in place.
    rec.onRun = [](const KernelRun& r) {
        for (float& v : r.params->p[4])
            v = v * 1000.0f + 3.0f;
    };
    uint16_t px[3] = {};
    params.p[4][0] = 1.0f;
    params.p[4][1] = 0.25f;
    const MP_Params before = params;
    Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px);
    Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px);
    ASSERT_EQ(rec.runs.size(), 2u);
    EXPECT_EQ(std::memcmp(params.p[4], before.p[4], sizeof(params.p[4])), 0);
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[4][1], 0.25f);
}

TEST_F(Dispatcher, HugeImageRunsOnTheCPUInOneCall)
{
    KernelRecorder rec;
    // Three values can stand for an image of 16000 x 16000 x 3 x 2 bytes, about 1.5 GB, because
    // this recorder does not run the real kernel and the pixels are not touched.
    uint16_t dummy[3] = {};
    MP_UI_SetCalcForceMode(1);
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 16000, 16000, dummy, dummy), 0);
    ASSERT_EQ(rec.runs.size(), 1u);
    EXPECT_EQ(rec.runs[0].width, 16000u);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
}

TEST_F(Dispatcher, ResultsAreReturnedUnchanged)
{
    {
        // The recorder lives only in this block, so the null-buffer call after it is answered by
        // the engine itself.
        KernelRecorder rec;
        rec.result = -1;
        uint16_t px[3] = {};
        EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px), -1);
    }
    // The engine refuses a null buffer.
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 8, 8, nullptr, nullptr), -2);
}

TEST_F(Dispatcher, TimingLineOnlyForRunsThatHappen)
{
    KernelRecorder rec;
    uint16_t px[3] = {};
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px);
    params.p[0][0] = params.p[1][0] = params.p[2][0] = 0.5f;
    std::memset(params.p[4], 0, sizeof(params.p[4]));
    Run("MP_calcPixelBasicTools", 1, 1, px, px); // neutral: silent
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    // regex_match has to cover the whole captured text, so a second line from the neutral
    // BasicTools call would fail the test.
    const std::regex line(R"( *\d+\.\d{4} ms MP_calcPixelDeNoiseLumHD/CPU/komplett\(\d+,500\),Err:0\n)");
    EXPECT_TRUE(std::regex_match(out, line)) << out;
    EXPECT_GE(out.find(" ms "), 7u); // right-aligned in 11 characters
}

TEST_F(Dispatcher, ConcurrentDispatchesAreSerialisedAndKeepTheirNames)
{
    KernelRecorder rec;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> wrongNames{0};
    rec.onRun = [&](const KernelRun& r) {
        // The counter is above zero only while another thread is inside a kernel, so a nonzero old
        // value means two runs overlapped. The yield below gives the other thread a chance to get
        // in before the count drops.
        if (inside.fetch_add(1) != 0)
            ++overlaps;
        const std::string n = r.name;
        if (n != "MP_calcPixelDeNoiseLumHD" && n != "MP_calcPixelDeNoiseLumUHD")
            ++wrongNames;
        std::this_thread::yield();
        inside.fetch_sub(1);
    };
    auto worker = [&](const char* kernel) {
        MP_Params p{};
        p.kernel_exponent = 4.0f;
        uint16_t px[3] = {};
        for (int i = 0; i < 200; ++i)
            OpenCLManager::getInstance()->executeKernel(kernel, 1, 1, reinterpret_cast<float*>(px),
                                                        reinterpret_cast<float*>(px), 6, 6, &p, -1, 0, 0, true, true);
    };
    std::thread a(worker, "MP_calcPixelDeNoiseLumHD");
    std::thread b(worker, "MP_calcPixelDeNoiseLumUHD");
    a.join();
    b.join();
    // 2 x 200 dispatches must all arrive: a thread that finds the dispatcher busy waits its turn
    // and is not turned away, unlike the nested call in the next test.
    EXPECT_EQ(rec.runs.size(), 400u);
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(wrongNames.load(), 0);
    EXPECT_EQ(rec.Count("MP_calcPixelDeNoiseLumUHD"), 200u);
}

TEST_F(Dispatcher, DispatchFromInsideARunningKernelIsRefused)
{
    KernelRecorder rec;
    int nested = 1;
    rec.onRun = [&](const KernelRun&) {
        // The run is already recorded when the callback starts, so the size is 1 only during the
        // first run. The later dispatch sees 2 and does not nest again.
        if (rec.runs.size() == 1) {
            MP_Params inner{};
            uint16_t px[3] = {};
            nested = OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseLumUHD", 1, 1,
                                                                 reinterpret_cast<float*>(px),
                                                                 reinterpret_cast<float*>(px), 6, 6, &inner, -1, 0,
                                                                 0, true, true);
        }
    };
    uint16_t px[3] = {};
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px), 0);
    EXPECT_EQ(nested, OpenCLManager::KERNEL_REENTERED);
    EXPECT_EQ(rec.runs.size(), 1u);
    // The thread may dispatch again once the run is over.
    EXPECT_EQ(Run("MP_calcPixelDeNoiseLumHD", 1, 1, px, px), 0);
    EXPECT_EQ(rec.runs.size(), 2u);
}
