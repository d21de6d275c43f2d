// The alignment jobs through the job pool on a real series: three exposures of
// a textured scene written as 16-bit PNGs with FreeImage (the master, one
// shifted by (3, -2) and one turned by 1.25 degrees) are loaded, and the
// shift, rotation and zoom jobs, run in parallel one job per exposure with the
// fields the series' alignment fills, bring both into register with the master.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_transform.h"
#include "engine/align_scene.h"
#include "engine/analysis/MP_mtb.h"
#include "model/alignmentroutines.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"

namespace {

constexpr unsigned kW = 400, kH = 300;

// Registering replaces entries in a routine table that outlives a single test, so `saved` is
// filled before the registration and TearDown puts it back.
class AlignmentSearchJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
        saved = AlignmentRoutines();
        RegisterAlignmentRoutines();
    }
    void TearDown() override { SetAlignmentRoutines(saved); }

    // Writes the scene seen through `warp` as a 16-bit PNG.
    QString File(const QString& name, const aligntest::Warp& warp)
    {
        const aligntest::Scene scene;
        // The warp maps a picture position to the scene position seen there, from output back to
        // source. An empty warp, as for the master, reads the scene at the pixel itself. All three
        // channels are equal, so the later checks can compare red alone.
        FIBITMAP* b = fixtures::MakeRGB16(kW, kH, [&](unsigned x, unsigned y, float rgb[3]) {
            float sx = float(x), sy = float(y);
            if (warp)
                warp(sx, sy, sx, sy);
            rgb[0] = rgb[1] = rgb[2] = 0.1f + 0.8f * scene.at(sx, sy);
        });
        EXPECT_TRUE(fixtures::Save(b, dir.path(name), FIF_PNG));
        FreeImage_Unload(b);
        return dir.path(name);
    }
    CExposure* Find(const CExposureSeries& s, const QString& name)
    {
        for (CExposure* e : s.m_vecExposures)
            if (e->m_strFileName == name)
                return e;
        return nullptr;
    }
    // Mean absolute difference of the red samples of two full buffers inside a margin.
    static double Difference(const unsigned short* a, const unsigned short* b, int margin)
    {
        // `margin` must stay below kH / 2 = 150, where n would be 0. With 12 the mean covers 376 x
        // 276 = 103776 samples and leaves out border strips that have no counterpart in the
        // master.
        double sum = 0;
        int n = 0;
        for (unsigned y = margin; y < kH - margin; ++y)
            for (unsigned x = margin; x < kW - margin; ++x, ++n)
                sum += std::abs(int(fixtures::At(a, kW, x, y, 0)) - int(fixtures::At(b, kW, x, y, 0)));
        return sum / n;
    }

    SAlignmentRoutines saved;
    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
};

TEST_F(AlignmentSearchJobs, JobsPutAShiftedAndATurnedExposureIntoRegister)
{
    // About -0.0218 radians. At a corner, 250 pixels from the centre, this displaces the picture
    // by some 5.5 pixels, less than the comparison margin of 12.
    const float a = -1.25f * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
    QVector<CExposureSeries::SExposure> files{
        {File("master.png", nullptr), nullptr, -1.0f},
        {File("moved.png",
              [](float x, float y, float& sx, float& sy) {
                  // Pixel (10, 10) of this exposure shows scene point (7, 12): the content sits 3
                  // to the right and 2 up, so the shift job has to move it by (-3, +2).
                  sx = x - 3.f;
                  sy = y + 2.f;
              }),
         nullptr, -1.0f},
        {File("turned.png",
              [c, s](float x, float y, float& sx, float& sy) {
                  const float dx = x - kW * 0.5f, dy = y - kH * 0.5f;
                  sx = kW * 0.5f + dx * c - dy * s;
                  sy = kH * 0.5f + dx * s + dy * c;
              }),
         nullptr, -1.0f},
    };
    CExposureSeries series;
    series.AddSeries(files);
    CExposure* master = Find(series, "master.png");
    CExposure* moved = Find(series, "moved.png");
    CExposure* turned = Find(series, "turned.png");
    ASSERT_TRUE(master && moved && turned);
    ASSERT_EQ(series.m_uiWidth, kW);
    ASSERT_EQ(series.m_uiHeight, kH);
    series.SetMaster(master);

    // The reference bitmap, one byte per pixel, is built once from the master and handed to both
    // jobs of every method.
    std::vector<uint8_t> bitmap(kW * kH), scratch(kW * kH);
    MP_convertToMTB(master->m_pusBuffer, bitmap.data(), kW, kH, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, kW, kH, bitmap.data(), scratch.data());
    // Each job gets its own 8 bytes per pixel, 960000 in all, because jobs of one method may run
    // at the same time and must not share working memory.
    std::vector<uint8_t> work[2] = {std::vector<uint8_t>(kW * kH * 8), std::vector<uint8_t>(kW * kH * 8)};
    // Measured before the first method, since the jobs get the exposures' own buffers as target
    // and change them in place.
    const double movedBefore = Difference(moved->m_pusBuffer, master->m_pusBuffer, 12);
    const double turnedBefore = Difference(turned->m_pusBuffer, master->m_pusBuffer, 12);

    // One method after the other, each one job per exposure, as the series aligns.
    struct Result {
        int code;
        float before, after;
        int crop[4];
    };
    // The pool is local, so a method ends before the next begins, and the next starts from the
    // pixels this one left. Results follow the order of Enqueue: index 0 is `moved`, 1 is
    // `turned`.
    auto method = [&](EAlignmentType type) {
        CAlignmentScheduler pool;
        CExposure* exposures[2] = {moved, turned};
        for (int k = 0; k < 2; ++k) {
            CAlignmentThread* job = pool.Enqueue(type);
            job->m_pExposure = exposures[k];
            job->m_pSource = master->m_pusBuffer;
            job->m_pTarget = exposures[k]->m_pusBuffer;
            job->m_iWidth = int(kW);
            job->m_iHeight = int(kH);
            job->m_pReferenceMap = bitmap.data();
            job->m_iIndex = k;
            job->m_iArg4 = 1;
            job->m_iLevel = 1;
            job->m_pWork = work[k].data();
            job->m_fArg1 = 0.5f;
            job->m_fArg2 = 1.0f;
            job->m_fArg3 = 0.9f;
        }
        pool.Process();
        std::vector<Result> out;
        for (CAlignmentThread* job : pool.m_vecThreads)
            out.push_back({job->m_iResult, job->m_fOut1, job->m_fOut2,
                           {job->m_iLeft, job->m_iTop, job->m_iRight, job->m_iBottom}});
        return out;
    };

    const std::vector<Result> shift = method(eALIGN_SHIFT);
    EXPECT_EQ(shift[0].code, 0);
    EXPECT_GT(shift[0].after, shift[0].before);
    // The 400 x 300 frame moved by (-3, +2), not clipped: {-3, 2, 397, 302}. The loop below
    // therefore starts at row 2 and stops before column 397. A whole-pixel shift needs no
    // interpolation, so it can demand equal samples.
    EXPECT_EQ(std::vector<int>(shift[0].crop, shift[0].crop + 4), (std::vector<int>{-3, 2, int(kW) - 3, int(kH) + 2}));

    // The shifted exposure now matches the master wherever it still holds picture.
    for (unsigned y = 2; y < kH; ++y)
        for (unsigned x = 0; x + 3 < kW; ++x)
            ASSERT_EQ(fixtures::At(moved->m_pusBuffer, kW, x, y, 0), fixtures::At(master->m_pusBuffer, kW, x, y, 0))
                << x << "," << y;

    const std::vector<Result> rotation = method(eALIGN_ROTATION);
    EXPECT_EQ(rotation[1].code, 0);
    EXPECT_GT(rotation[1].after, rotation[1].before);
    // Turning the picture back leaves empty wedges along the edges, so the crop has to move
    // inwards on both sides.
    EXPECT_GT(rotation[1].crop[0], 0);
    EXPECT_LT(rotation[1].crop[2], int(kW));

    const std::vector<Result> zoom = method(eALIGN_ZOOM);
    for (const Result& r : zoom) {
        EXPECT_TRUE(r.code == 0 || r.code == -4 || r.code == -5) << r.code;
        if (r.code != 0) { // the job's crop reset stays when the search changes nothing
            EXPECT_EQ(std::vector<int>(r.crop, r.crop + 4), (std::vector<int>{0, 0, int(kW), int(kH)}));
        }
    }

    // The limit is looser for the turned exposure: a turn puts samples between pixels, so some
    // difference remains even in register.
    EXPECT_LT(Difference(moved->m_pusBuffer, master->m_pusBuffer, 12), 0.05 * movedBefore);
    EXPECT_LT(Difference(turned->m_pusBuffer, master->m_pusBuffer, 12), 0.2 * turnedBefore);
}

TEST_F(AlignmentSearchJobs, MissingPointersReachTheSearchAsNullInput)
{
    // Only the type and the size are set, so the result shows how each search answers the pointers
    // a new job starts with.
    CAlignmentScheduler pool;
    for (EAlignmentType type : {eALIGN_SHIFT, eALIGN_ROTATION, eALIGN_ZOOM}) {
        CAlignmentThread* job = pool.Enqueue(type);
        job->m_iWidth = int(kW);
        job->m_iHeight = int(kH);
    }
    pool.Process();
    for (CAlignmentThread* job : pool.m_vecThreads)
        EXPECT_EQ(job->m_iResult, -2);
}

} // namespace
