// The job pool's mesh, re-exposure and brush routines: each job passes its
// fields to its engine function (the results equal a direct call); three mesh
// searches and three re-exposures in one wave give the results of one at a
// time; brush jobs repeat their stroke one width to each side in painter
// panorama mode; installing keeps the routines of other subsystems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_brush.h"
#include "engine/analysis/MP_mesh.h"
#include "engine/analysis/MP_reexpose.h"
#include "engine/mesh_scene.h"
#include "model/alignmentroutines.h"
#include "model/alignmentroutines_mesh.h"
#include "model/alignmentthreads.h"
#include "model/loading_fixtures.h"

namespace {

using Image = std::vector<uint16_t>;
using Map = std::vector<int16_t>;

int OtherRoutine(CAlignmentThread&) { return 42; }

class MeshJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        saved_ = AlignmentRoutines();
        // Starting from an empty table makes sure that the routines the tests run come from the
        // registration on the next line.
        SetAlignmentRoutines(SAlignmentRoutines{});
        RegisterAlignmentRoutines();
        // Both modes are engine-wide settings that the brush tests change, so they are read here
        // and written back in TearDown.
        savedPanorama_ = MP_UI_GetPainterPanoramaMode();
        savedBrush_ = MP_UI_GetBrushTypeMode();
        MP_UI_SetAlignQualityValues(1);
        MP_UI_SetUseMultithreadingMode(1);
    }
    void TearDown() override
    {
        SetAlignmentRoutines(saved_);
        MP_UI_SetPainterPanoramaMode(savedPanorama_);
        MP_UI_SetBrushTypeMode(savedBrush_);
    }
    SAlignmentRoutines saved_;
    int savedPanorama_ = 0, savedBrush_ = 0;
};

struct SearchResult {
    int code = 0;
    float before = 0.f, after = 0.f;
    Image image;
    // The floats are compared exactly on purpose: a search run beside others has to give the very
    // same numbers and pixels as one run alone, not just close ones.
    bool operator==(const SearchResult& o) const
    {
        return code == o.code && before == o.before && after == o.after && image == o.image;
    }
};

// Fills a detail (or micro-detail) job as the series does.
void FillSearch(CAlignmentThread* job, meshscene::Scene& s, Image& image)
{
    // The job receives bare pointers into the scene and the image, so both must live until the
    // pool has finished. `image` is the search's target and has to be a copy if the scene's
    // exposure is still needed.
    job->m_pSource = s.master.data();
    job->m_pTarget = image.data();
    job->m_iWidth = s.w;
    job->m_iHeight = s.h;
    job->m_iArg4 = 1;    // filtered
    job->m_fArg1 = 0.5f; // patch factor
    job->m_fArg2 = 1.f;  // range factor
    job->m_fArg3 = 0.9f; // match quality
    // The factors, the quality and the cell size are filled for micro-detail jobs too, although
    // the direct micro-detail call in DirectSearch takes none of them.
    job->m_iArg3 = 32;   // cell size
    job->m_pReferenceMap = s.reference.data();
}

SearchResult DirectSearch(meshscene::Scene& s, bool micro)
{
    SearchResult r;
    // Working on a copy keeps the scene's exposure as it was, so the pooled run can later start
    // from the same pixels.
    r.image = s.exposure;
    r.code = micro ? MP_UI_buildAlignmentMicroDetail(nullptr, s.master.data(), r.image.data(), s.w, s.h, 1,
                                                     &r.before, &r.after, s.reference.data())
                   : MP_UI_buildAlignmentDetail(nullptr, s.master.data(), r.image.data(), s.w, s.h, 1, 0.5f, 1.f,
                                                0.9f, 32, &r.before, &r.after, s.reference.data());
    return r;
}

TEST_F(MeshJobs, ThreeSearchesInOneWaveGiveTheResultsOfOneAtATime)
{
    for (const bool micro : {false, true}) {
        // The scenes differ in size, offset and last argument, so a job that picked up another
        // job's fields would not match its own direct result.
        std::vector<meshscene::Scene> scenes = {meshscene::quadrantScene(320, 256, 2, 1, 3),
                                                meshscene::quadrantScene(256, 320, -1, 2, 4),
                                                meshscene::quadrantScene(288, 288, 1, -2, 5)};
        std::vector<SearchResult> alone;
        for (auto& s : scenes)
            alone.push_back(DirectSearch(s, micro));

        std::vector<Image> images;
        for (auto& s : scenes)
            images.push_back(s.exposure);
        CAlignmentScheduler pool;
        for (size_t i = 0; i < scenes.size(); ++i)
            FillSearch(pool.Enqueue(micro ? eALIGN_MICRODETAIL : eALIGN_DETAIL), scenes[i], images[i]);
        pool.Process();
        // One wave of three jobs proves that they were scheduled together; with three waves of
        // one, the comparison below would say nothing about parallel runs.
        EXPECT_EQ(pool.m_vecWaves, QVector<int>({3}));
        for (size_t i = 0; i < scenes.size(); ++i) {
            const CAlignmentThread* job = pool.m_vecThreads[int(i)];
            const SearchResult together{job->m_iResult, job->m_fOut1, job->m_fOut2, images[i]};
            // The direct code is checked on its own because two searches failing in the same way
            // would also compare equal.
            EXPECT_EQ(alone[i].code, 0) << micro << " scene " << i;
            EXPECT_TRUE(together == alone[i]) << micro << " scene " << i;
        }
    }
}

TEST_F(MeshJobs, SearchJobPassesANullExposureOnAsNullInput)
{
    // Everything but m_pTarget is filled in, so the -2 can only be the answer to the missing
    // exposure.
    meshscene::Scene s = meshscene::quadrantScene(64, 64, 2, 1);
    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(eALIGN_DETAIL);
    job->m_pSource = s.master.data();
    job->m_iWidth = s.w;
    job->m_iHeight = s.h;
    job->m_pReferenceMap = s.reference.data();
    pool.Process();
    EXPECT_EQ(job->m_iResult, -2);
}

struct Exposure {
    int w, h, pw, ph;
    Image full, preview;
    float current, target;
};

Exposure MakeExposure(int w, int h, uint16_t level, float target)
{
    Exposure e{w, h, w / 2, h / 2, {}, {}, 0.f, target};
    // The gradient depends on the relative position, so full picture and preview have the same
    // brightness at either size. The brightest case stays within 16 bits: level 30000 at 96 x 96
    // ends at 30000 + 19791 + 4947 = 54738.
    auto fill = [level](int width, int height) {
        Image img(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * width + x) * 3 + c] = uint16_t(level + (x * 20000) / width + (y * 5000) / height);
        return img;
    };
    e.full = fill(w, h);
    e.preview = fill(e.pw, e.ph);
    // The current luminance comes from the preview, not from the full picture, and so needs the
    // preview to be filled first.
    e.current = MP_UI_GetAverageLuminanceFull(e.preview.data(), float(e.pw), float(e.ph));
    return e;
}

TEST_F(MeshJobs, ThreeReExposuresInOneWaveGiveTheResultsOfOneAtATime)
{
    const std::vector<Exposure> start = {MakeExposure(120, 80, 4000, 0.45f), MakeExposure(96, 96, 30000, 0.3f),
                                         MakeExposure(64, 128, 15000, 0.2f)};
    // Both sets are copies of `start`, which stays unchanged and later shows that the pixels were
    // really altered.
    std::vector<Exposure> alone = start, together = start;
    for (Exposure& e : alone)
        ASSERT_EQ(MP_UI_OptimizeSingleExpose(e.w, e.h, e.pw, e.ph, e.full.data(), e.full.data(), e.current,
                                             e.target, e.preview.data()),
                  0);
    CAlignmentScheduler pool;
    for (Exposure& e : together) {
        CAlignmentThread* job = pool.Enqueue(eOPTIMIZE_EXPOSE);
        job->m_iWidth = e.w;
        job->m_iHeight = e.h;
        job->m_iArg1 = e.pw;
        job->m_iArg2 = e.ph;
        // Re-exposure works in place: source and target are the same buffer, as in the direct
        // call, and both auxiliary pointers name the one preview.
        job->m_pSource = job->m_pTarget = e.full.data();
        job->m_pAux1 = job->m_pAux2 = e.preview.data();
        job->m_fArg5 = e.current;
        job->m_fArg6 = e.target;
    }
    pool.Process();
    EXPECT_EQ(pool.m_vecWaves, QVector<int>({3}));
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(pool.m_vecThreads[int(i)]->m_iResult, 0);
        // Without this check, a routine that did nothing in both runs would pass the two
        // comparisons that follow.
        EXPECT_NE(together[i].full, start[i].full) << i;
        EXPECT_EQ(together[i].full, alone[i].full) << i;
        EXPECT_EQ(together[i].preview, alone[i].preview) << i;
    }
}

struct BrushCase {
    const char* name;
    EAlignmentType type;
    int panorama;
};

// MeshJobs supplies the fixture and WithParamInterface only adds GetParam, so SetUp and TearDown
// also run around each brush case.
class BrushJobs : public MeshJobs, public ::testing::WithParamInterface<BrushCase> {};

// A stroke near the left side: in panorama mode it continues at the right side.
TEST_P(BrushJobs, JobStrokesAsTheBrushDoes)
{
    const BrushCase c = GetParam();
    MP_UI_SetPainterPanoramaMode(c.panorama);
    MP_UI_SetBrushTypeMode(0);
    const int w = 80, h = 40;
    Map start(size_t(w) * h);
    // Gives values from -2000 to 2000, for example -2000 at index 0 and 7919 % 4001 - 2000 = 1918
    // at index 1. Neighbours differ strongly, so smoothing has something to change.
    for (size_t i = 0; i < start.size(); ++i)
        start[i] = int16_t((i * 7919) % 4001) - 2000;
    const float x = 3.f, y = 20.f, radius = 9.f, opacity = 0.6f;

    Map expected = start;
    // With w = 80 the centres are 3, -77 and 83. At radius 9 the stroke at 83 reaches back to
    // column 74 and touches the right side, while the one at -77 ends left of the map.
    const std::vector<float> xs = c.panorama == 1 ? std::vector<float>{x, x - w, x + w} : std::vector<float>{x};
    for (float bx : xs) {
        if (c.type == eBRUSH_PAINT)
            MP_UI_BrushPaint(w, h, expected.data(), bx, y, radius, opacity);
        else
            MP_UI_BrushSmooth(w, h, expected.data(), bx, y, radius);
    }

    Map map = start;
    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(c.type);
    job->m_iWidth = w;
    job->m_iHeight = h;
    job->m_psMap = map.data();
    job->m_fBrushX = x;
    job->m_fBrushY = y;
    job->m_fBrushRadius = radius;
    // Set for both brushes, though the direct smoothing call takes no opacity.
    job->m_fBrushOpacity = opacity;
    pool.Process();
    EXPECT_EQ(job->m_iResult, 0);
    EXPECT_EQ(map, expected);
    EXPECT_NE(map, start);
    // Only in panorama mode does the right side change.
    bool rightChanged = false;
    // Looks at the last column only: 79 lies 4 from the repeated centre at 83, but 76 from the
    // original one at 3.
    for (int yy = 0; yy < h; ++yy)
        rightChanged |= map[size_t(yy) * w + w - 1] != start[size_t(yy) * w + w - 1];
    EXPECT_EQ(rightChanged, c.panorama == 1);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Strokes, BrushJobs,
                         ::testing::Values(BrushCase{"Paint", eBRUSH_PAINT, 0},
                                           BrushCase{"PaintPanorama", eBRUSH_PAINT, 1},
                                           BrushCase{"Smooth", eBRUSH_SMOOTH, 0},
                                           BrushCase{"SmoothPanorama", eBRUSH_SMOOTH, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeshJobs, InstallingKeepsTheOtherRoutines)
{
    SAlignmentRoutines r;
    r.deghost = OtherRoutine;
    r.saveJpeg = OtherRoutine;
    // The foreign entries have to be in the table before the registration, as the test is about
    // what registering does to entries already there.
    SetAlignmentRoutines(r);
    RegisterAlignmentRoutines();
    const SAlignmentRoutines now = AlignmentRoutines();
    EXPECT_EQ(now.deghost, OtherRoutine);
    EXPECT_EQ(now.saveJpeg, OtherRoutine);
    for (auto routine : {now.detail, now.microDetail, now.optimizeExpose, now.brushPaint, now.brushSmooth})
        EXPECT_NE(routine, nullptr);
}

} // namespace
