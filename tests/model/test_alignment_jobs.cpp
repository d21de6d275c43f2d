// The job pool: waves of at most 32 (1 without multithreading), job routing by
// type, the alignment chains and the jobs that work on exposures.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "model/alignmentroutines.h"
#include "model/alignmentthreads.h"
#include "model/cexposure.h"
#include "model/loading_fixtures.h"

namespace {

// Fake routines that record what the jobs asked for.
std::mutex g_lock;
// Jobs append from their own threads, so both lists are changed under g_lock. The tests read them
// without it, once Process has returned.
std::vector<int> g_order;
std::vector<std::string> g_calls;
std::atomic<int> g_running{0}, g_peak{0};
// What the fake searches return. A test sets these before Process to steer a chain.
int g_rotationResult = 0, g_shiftResult = 0, g_zoomResult = 0;

// Stands in for the detail routine: it notes which job ran and how many ran at the same time.
int RecordOrder(CAlignmentThread& job)
{
    const int now = ++g_running;
    int peak = g_peak.load();
    // Raises the peak without a lock. A failed exchange reloads `peak`: with now = 5, a rival's 4
    // leads to another try and a rival's 6 ends the loop.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    // The pause makes jobs of one wave overlap. It lies outside the lock, which would otherwise
    // make them queue up.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    {
        std::lock_guard<std::mutex> g(g_lock);
        g_order.push_back(job.m_iIndex);
    }
    --g_running;
    return 7;
}
int Shift(CAlignmentThread&)
{
    std::lock_guard<std::mutex> g(g_lock);
    // Shift gets no level, so its entry carries no number; rotation and zoom append theirs.
    g_calls.push_back("shift");
    return g_shiftResult;
}
int Rotation(CAlignmentThread&, int level)
{
    std::lock_guard<std::mutex> g(g_lock);
    g_calls.push_back("rotation" + std::to_string(level));
    return g_rotationResult;
}
int Zoom(CAlignmentThread&, int level)
{
    std::lock_guard<std::mutex> g(g_lock);
    g_calls.push_back("zoom" + std::to_string(level));
    return g_zoomResult;
}

class JobPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // The routine table is shared by the whole process, so it is kept here and put back in
        // TearDown.
        saved = AlignmentRoutines();
        // Only four routines are filled in. The deghosting job relies on its own staying unset.
        SAlignmentRoutines r;
        r.detail = RecordOrder;
        r.shift = Shift;
        r.rotation = Rotation;
        r.zoom = Zoom;
        SetAlignmentRoutines(r);
        g_order.clear();
        g_calls.clear();
        g_peak = 0;
        g_rotationResult = g_shiftResult = g_zoomResult = 0;
    }
    void TearDown() override
    {
        SetAlignmentRoutines(saved);
        MP_UI_SetUseMultithreadingMode(1);
    }
    SAlignmentRoutines saved;
};

TEST_F(JobPool, FortyJobsRunAsWavesOfThirtyTwoAndEight)
{
    CAlignmentScheduler pool;
    EXPECT_EQ(pool.m_iMaxThreads, 32);
    for (int i = 0; i < 40; ++i)
        pool.Enqueue(eALIGN_DETAIL)->m_iIndex = i;
    pool.Process();
    EXPECT_EQ(pool.m_vecWaves, (QVector<int>{32, 8}));
    // Only the number of entries is checked, because threads within a wave may finish in any
    // order. The peak is likewise just an upper bound, as the system decides how many really
    // overlap.
    EXPECT_EQ(g_order.size(), 40u);
    EXPECT_LE(g_peak.load(), 32);
    for (CAlignmentThread* job : pool.m_vecThreads)
        EXPECT_EQ(job->m_iResult, 7);
    EXPECT_TRUE(pool.AllFinished());
}

TEST_F(JobPool, WithoutMultithreadingJobsRunOneAfterTheOther)
{
    // The setting has to be changed before the pool is created: the limit is already 1 ahead of
    // Process.
    MP_UI_SetUseMultithreadingMode(0);
    CAlignmentScheduler pool;
    EXPECT_EQ(pool.m_iMaxThreads, 1);
    for (int i = 0; i < 3; ++i)
        pool.Enqueue(eALIGN_DETAIL)->m_iIndex = i;
    pool.Process();
    EXPECT_EQ(g_order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g_peak.load(), 1);
    EXPECT_EQ(pool.m_vecWaves, (QVector<int>{1, 1, 1}));
}

TEST_F(JobPool, EmptyQueueAndUnknownTypes)
{
    CAlignmentScheduler empty;
    empty.Process();
    EXPECT_TRUE(empty.m_vecWaves.isEmpty());

    CAlignmentScheduler pool;
    // Types 0 and 33 end with result 0, whereas a known type without a routine reports
    // ALIGNMENT_NOT_AVAILABLE.
    CAlignmentThread* zero = pool.Enqueue(EAlignmentType(0));
    CAlignmentThread* beyond = pool.Enqueue(EAlignmentType(33));
    CAlignmentThread* missing = pool.Enqueue(eDEGHOST); // no routine registered
    pool.Process();
    EXPECT_EQ(zero->m_iResult, 0);
    EXPECT_EQ(beyond->m_iResult, 0);
    EXPECT_EQ(missing->m_iResult, ALIGNMENT_NOT_AVAILABLE);
    // Initial field values.
    EXPECT_FLOAT_EQ(zero->m_fOut2, 1.0f);
    EXPECT_EQ(zero->m_iIndex, -1);
    EXPECT_FLOAT_EQ(zero->m_fThreshold, 0.5f);
}

TEST_F(JobPool, SearchesResetTheCropSides)
{
    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(eALIGN_SHIFT);
    job->m_iWidth = 120;
    job->m_iHeight = 80;
    // Stale crop sides: the job must set left back to 0 and put right and bottom at the width and
    // height, 120 and 80.
    job->m_iLeft = job->m_iTop = 9;
    pool.Process();
    EXPECT_EQ(job->m_iLeft, 0);
    EXPECT_EQ(job->m_iRight, 120);
    EXPECT_EQ(job->m_iBottom, 80);
}

TEST_F(JobPool, RotationChainStopsRotatingAtNoImprovement)
{
    // The first rotation already reports no improvement, so level 2 is tried once, followed by two
    // shifts and a zoom. The job's result is that of the zoom, 3.
    g_rotationResult = ALIGNMENT_NO_IMPROVEMENT;
    g_zoomResult = 3;
    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(eROTATION_CHAIN);
    job->m_iLevel = 2;
    pool.Process();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"rotation2", "shift", "shift", "zoom2"}));
    EXPECT_EQ(job->m_iResult, 3);

    g_calls.clear();
    // Now rotation keeps succeeding and climbs through levels 1, 2 and 3, while the first shift
    // ends the shifting. The zoom uses the starting level 1, not the level rotation reached.
    g_rotationResult = 0;
    g_shiftResult = ALIGNMENT_NO_IMPROVEMENT;
    CAlignmentScheduler again;
    again.Enqueue(eROTATION_CHAIN)->m_iLevel = 1;
    again.Process();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"rotation1", "rotation2", "rotation3", "shift", "zoom1"}));
}

TEST_F(JobPool, ShiftChainShiftsUpToThreeTimes)
{
    CAlignmentScheduler pool;
    // The fake shift returns 0, so nothing stops it before the third call; rotation and zoom then
    // run once at the job's level.
    pool.Enqueue(eSHIFT_CHAIN)->m_iLevel = 4;
    pool.Process();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"shift", "shift", "shift", "rotation4", "zoom4"}));
}

TEST_F(JobPool, GeometryJobsWorkOnTheirOwnExposure)
{
    // The limit is set before Prepare. 300 x 260 is 78,000 pixels, below 0.1 megapixels, so the
    // sizes checked below are those of the full picture.
    MP_UI_SetPreviewSize(0.1f);
    std::vector<std::unique_ptr<CExposure>> photos;
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_unique<CExposure>();
        FIBITMAP* b = fixtures::MakeBitmap8(300, 260, fixtures::Gradient(300, 260));
        ASSERT_TRUE(e->Load(QStringLiteral("p%1.png").arg(i), b));
        ASSERT_TRUE(e->Prepare(b, -1.0f));
        photos.push_back(std::move(e));
    }
    // Read before the jobs run, since rotation changes the buffer. All three photos share one
    // pattern, so one value serves for all.
    const unsigned short corner = photos[0]->m_pusBuffer[0];
    CAlignmentScheduler pool;
    for (auto& e : photos)
        pool.Enqueue(eROTATE_RIGHT)->m_pExposure = e.get();
    pool.Process();
    for (auto& e : photos) {
        EXPECT_EQ(e->m_uiWidth, 260u);
        EXPECT_EQ(e->m_uiHeight, 300u);
        // A quarter turn to the right moves the top-left pixel to the top-right corner, x = 259 in
        // a picture now 260 wide.
        EXPECT_EQ(fixtures::At(e->m_pusBuffer, 260, 259, 0, 0), corner);
    }
    CAlignmentScheduler crop;
    for (auto& e : photos) {
        CAlignmentThread* job = crop.Enqueue(eCROP_EXPOSURE_RESCALE);
        job->m_pExposure = e.get();
        job->m_iLeft = 10;
        job->m_iTop = 20;
        // Right and bottom are exclusive: 210 - 10 = 200 and 270 - 20 = 250. The crop depends on
        // the rotation before it, as 270 exceeds the unrotated height of 260.
        job->m_iRight = 210;
        job->m_iBottom = 270;
    }
    crop.Process();
    for (auto& e : photos) {
        EXPECT_EQ(e->m_uiWidth, 200u);
        EXPECT_EQ(e->m_uiHeight, 250u);
    }
}

TEST_F(JobPool, BlurMapAndLoadImageJobs)
{
    std::vector<short> map(64 * 32, 0);
    // A single peak at x = 32, y = 16. After the blur it must be lower and its right neighbour
    // above zero.
    map[16 * 64 + 32] = 32000;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 4;
    params.p[1][0] = 2;
    fixtures::TempFolder dir;
    FIBITMAP* b = fixtures::MakeBitmap8(30, 20, fixtures::Gradient(30, 20));
    ASSERT_TRUE(fixtures::Save(b, dir.path("j.png"), FIF_PNG));
    FreeImage_Unload(b);

    CAlignmentScheduler pool;
    CAlignmentThread* blur = pool.Enqueue(eBLUR_MAP);
    blur->m_iWidth = 64;
    blur->m_iHeight = 32;
    blur->m_psMap = map.data();
    blur->m_pTemp = &params;
    CAlignmentThread* load = pool.Enqueue(eLOAD_IMAGE_FILE);
    load->m_strFile = dir.path("j.png");
    pool.Process();
    EXPECT_LT(map[16 * 64 + 32], 32000);
    EXPECT_GT(map[16 * 64 + 33], 0);
    ASSERT_NE(load->m_pBitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(load->m_pBitmap), 30u);
    EXPECT_FLOAT_EQ(load->m_fLuminance, -1.0f);
    // The job leaves the loaded bitmap to its user, so the test unloads it.
    FreeImage_Unload(load->m_pBitmap);
}

} // namespace

// The weight-map blur job runs the engine's box blur from the real routine table.
TEST_F(JobPool, BlurWeightmapJobRunsTheBoxBlur)
{
    // Swaps the real routines in for this test. `saved` was taken in SetUp, so TearDown still
    // restores the earlier table.
    SAlignmentRoutines r = AlignmentRoutines();
    FillAlignmentRoutines(r);
    SetAlignmentRoutines(r);
    const int w = 40, h = 30;
    std::vector<uint16_t> source(size_t(w * h), 0), target(size_t(w * h), 0), direct(size_t(w * h), 0);
    source[size_t(15 * w + 20)] = 60000;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 6;
    params.p[1][0] = 2;
    // The engine takes the parameters through a non-const pointer, so the direct call gets a copy
    // and the job starts from untouched values.
    MP_Params copy = params;
    // The direct call yields the reference result. The buffers hold 16-bit samples; the casts only
    // satisfy the signature.
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, reinterpret_cast<float*>(source.data()),
                                           reinterpret_cast<float*>(direct.data()), 2, 2, &copy),
              0);

    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(eBLUR_WEIGHTMAP);
    job->m_iWidth = w;
    job->m_iHeight = h;
    job->m_pSource = source.data();
    job->m_pTarget = target.data();
    job->m_pTemp = &params;
    // This job is given no buffers and must report the null pointer without disturbing the one
    // before it.
    CAlignmentThread* empty = pool.Enqueue(eBLUR_WEIGHTMAP);
    pool.Process();
    EXPECT_EQ(job->m_iResult, 0);
    EXPECT_EQ(target, direct);
    // Equality alone would also hold if neither call wrote anything; a non-zero neighbour of the
    // peak shows that the blur took place.
    EXPECT_GT(target[size_t(15 * w + 21)], 0);
    EXPECT_EQ(empty->m_iResult, MP_ZEROPOINTER);
}
