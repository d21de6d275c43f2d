// The latitude optimisation through a scripted job-pool routine (the targets
// each photo's job receives, the widening of a narrow range, too few photos),
// the diagnostic output given back, and the black/white-point optimisation
// through the kernel-call recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/openclmanager.h"
#include "support/series_fill.h"

namespace {

// A copy of one job's fields, so the checks can read them after the job has ended. RecordJob fills
// it with a plain braced list, so the member order here and the order of that list must change
// together.
struct SJob {
    int w, h, pw, ph;
    void *src, *dst, *aux1, *aux2;
    float current, target;
};
// The jobs run on their own threads: each is recorded under a lock and the list
// is put back into series order (by the exposure's position) afterwards.
std::vector<std::pair<int, SJob>> g_recorded;
std::vector<SJob> g_jobs;
std::mutex g_lock;
// The job routine is a plain function and cannot capture the fixture, so SetUp puts the running
// test's series here before a job can start.
const CExposureSeries* g_series = nullptr;

// Takes the place of the real expose routine and leaves the pixels alone, so a test sees just the
// arguments handed over. The index is the position in the whole series, synthetic photos counted.
int RecordJob(CAlignmentThread& j)
{
    const int index = int(g_series->m_vecExposures.indexOf(j.m_pExposure));
    std::lock_guard<std::mutex> guard(g_lock);
    g_recorded.push_back({index, {j.m_iWidth, j.m_iHeight, j.m_iArg1, j.m_iArg2, j.m_pSource, j.m_pTarget, j.m_pAux1,
                                  j.m_pAux2, j.m_fArg5, j.m_fArg6}});
    return 0;
}

// Call it after the optimisation has returned: it takes no lock. Positions in g_jobs are those
// among the recorded jobs, so they shift against the series once a photo gets no job.
void Collect()
{
    std::sort(g_recorded.begin(), g_recorded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    g_jobs.clear();
    for (const auto& r : g_recorded)
        g_jobs.push_back(r.second);
}

class SeriesOptimize : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        g_jobs.clear();
        g_recorded.clear();
        g_series = &series;
        previous_ = AlignmentRoutines();
        // Copying the installed table first keeps its other routines in place; just the expose
        // entry is swapped.
        SAlignmentRoutines r = previous_;
        r.optimizeExpose = RecordJob;
        SetAlignmentRoutines(r);
    }
    void TearDown() override { SetAlignmentRoutines(previous_); }
    // Grey photos of the given luminances (the grey's luminance is its value).
    void Fill(const std::vector<float>& lum)
    {
        // x, y and channel are ignored, so each photo is one flat grey: 0.6 becomes 39321.
        // Rounding to 16 bits is why luminances are later compared with a tolerance.
        ASSERT_TRUE(testsupport::FillSeries(
            series, 64, 48, int(lum.size()),
            {.sample = [lum](int i, unsigned, unsigned, unsigned) { return uint16_t(std::lround(lum[size_t(i)] * 65535)); },
             .preview = true}));
    }
    CExposureSeries series;
    SAlignmentRoutines previous_;
};

TEST_F(SeriesOptimize, NarrowRangeIsWidenedAndSpreadAlongThePowerCurve)
{
    Fill({0.30f, 0.35f, 0.38f});
    fixtures::RecordingProgress progress;
    MP_UI_SetShowExecuteKernelOutput(0);
    series.OptimizeLatitudeExpose();
    Collect();
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
    ASSERT_EQ(g_jobs.size(), 3u);
    const float e = MP_UI_GetLatitudeOptimizeExponent();
    EXPECT_FLOAT_EQ(e, 1.7f);
    const float a0 = g_jobs[0].current, a2 = g_jobs[2].current;
    EXPECT_NEAR(a0, 0.30f, 1e-4f);
    // For 0.30 to 0.38 the ends are pushed outwards: lo = 0.30^1.667, about 0.134, and hi =
    // 0.38^0.6, about 0.560.
    const float lo = float(std::pow(double(a0), 1.6666666)), hi = float(std::pow(double(a2), 0.6));
    EXPECT_NEAR(g_jobs[0].target, lo, 1e-6f);
    // The 0.5 is the photo's rank (1 of 0 to 2), not its luminance. 0.5^1.7 is about 0.308, so the
    // target is about 0.134 + 0.425 * 0.308 = 0.265.
    EXPECT_NEAR(g_jobs[1].target, lo + (hi - lo) * float(std::pow(0.5, double(e))), 1e-6f);
    EXPECT_NEAR(g_jobs[2].target, hi, 1e-6f);
    for (int i = 0; i < 3; ++i) {
        const CExposure* x = series.m_vecExposures[i];
        // Source and target are the same buffer: the job re-exposes in place.
        EXPECT_EQ(g_jobs[i].src, x->m_pusBuffer);
        EXPECT_EQ(g_jobs[i].dst, x->m_pusBuffer);
        EXPECT_EQ(g_jobs[i].aux1, x->m_pusPreviewBuffer);
        EXPECT_EQ(g_jobs[i].w, 64);
        EXPECT_EQ(g_jobs[i].pw, int(series.m_uiPreviewWidth));
    }
    EXPECT_EQ(progress.Titles(), QStringList{"Belichtungsoptimierung"});
    EXPECT_EQ(progress.Count(7, 0, "abgeschlossen"), 1);
    EXPECT_EQ(progress.Progress(7).back(), 1.0f);
}

TEST_F(SeriesOptimize, TwoPhotosChangeNothingButComplete)
{
    Fill({0.2f, 0.6f});
    fixtures::RecordingProgress progress;
    MP_UI_SetShowExecuteKernelOutput(1);
    series.OptimizeLatitudeExpose();
    Collect();
    // The flag was 1 before the call here and 0 in the test above, so a fixed value written at the
    // end would fail one of the two.
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_TRUE(g_jobs.empty());
    EXPECT_EQ(progress.Count(7, 0, "abgeschlossen"), 1);
}

// A wide range keeps lo and hi; the synthetic photo is not re-exposed.
TEST_F(SeriesOptimize, WideRangeAndSyntheticPhotos)
{
    Fill({0.1f, 0.3f, 0.5f, 0.7f});
    series.m_vecExposures[1]->m_bSynthetic = true;
    series.OptimizeLatitudeExpose();
    Collect();
    // Four photos less the synthetic one leave three jobs, for series positions 0, 2 and 3.
    ASSERT_EQ(g_jobs.size(), 3u);
    EXPECT_NEAR(g_jobs[0].target, g_jobs[0].current, 1e-6f);
    EXPECT_NEAR(g_jobs[2].target, g_jobs[2].current, 1e-6f);
    EXPECT_EQ(g_jobs[1].aux1, series.m_vecExposures[2]->m_pusPreviewBuffer);
    // Ranks are counted without the synthetic photo: the 0.5 luminance is the middle of three,
    // which gives 0.1 + 0.6 * 0.308, about 0.285.
    EXPECT_NEAR(g_jobs[1].target, 0.1f + 0.6f * float(std::pow(0.5, 1.7)), 1e-4f);
}

TEST_F(SeriesOptimize, BWPointEqualisesEveryExposureByName)
{
    Fill({0.2f, 0.6f});
    std::vector<std::string> names;
    std::vector<float> strengths;
    auto previous = OpenCLManager::SetKernelRunner([&](const KernelRun& r) {
        names.push_back(r.name);
        strengths.push_back(r.params->p[0][0]);
        EXPECT_EQ(r.params->p[1][1], 100.0f);
        EXPECT_EQ(r.source, r.destination);
        EXPECT_EQ(r.width, 64u);
        // Fills the picture with a value neither photo had (13107 and 39321), so finding it in the
        // preview proves that the preview was made after the kernel ran.
        auto* b = static_cast<uint16_t*>(r.destination);
        std::fill(b, b + size_t(r.width) * r.height * 3, uint16_t(50000));
        return 0;
    });
    series.OptimizeBWPoint();
    // The recorder holds references to this test's local vectors, so it must be taken out before
    // they go.
    OpenCLManager::SetKernelRunner(previous);
    EXPECT_EQ(names, (std::vector<std::string>{"MP_calcPixelHistogramEqualize", "MP_calcPixelHistogramEqualize"}));
    EXPECT_EQ(strengths[0], 0.5f);
    EXPECT_EQ(series.m_vecExposures[1]->m_pusPreviewBuffer[0], 50000); // preview rebuilt
}

} // namespace
