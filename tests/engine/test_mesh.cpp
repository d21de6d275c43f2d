// Mesh alignment: a quadrant of a textured scene shifted by (2, 1) is put back
// (detail and micro-detail, nearest and filtered), the rest of the picture stays;
// the frame's codes for a 2 x 2 grid, an identical, a flat and a null input; a
// caller's scratch gives the same result as the search's own buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/analysis/MP_mesh.h"
#include "engine/analysis/MP_mtb.h"
#include "engine_fixture.h"
#include "mesh_scene.h"

namespace {

using enginetest::Image;
using meshscene::Scene;

// Base of the mesh tests. The search reads its quality and smoothing settings from shared state,
// so SetUp fixes them. Members are constructed before SetUp runs, so smooth_ is given its getter
// and setter while the earlier value is still in place.
class MeshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_SetAlignMeshSmooth(1);
    }
    enginetest::KeepRunSettings run_;
    enginetest::KeepSetting<int> smooth_{MP_UI_GetAlignMeshSmooth, MP_UI_SetAlignMeshSmooth};
};

// True when the two images agree on the rectangle [x0, x1) x [y0, y1).
bool sameRegion(const Image& a, const Image& b, int w, int x0, int y0, int x1, int y1)
{
    // Compares row by row, because the rectangle is narrower than the picture; a pixel is three
    // 16-bit samples, so 6 bytes. Both images must share the width w and contain the rectangle,
    // and x1 must not be less than x0, or the byte count would wrap to a huge size.
    for (int y = y0; y < y1; ++y)
        if (std::memcmp(&a[(size_t(y) * w + x0) * 3], &b[(size_t(y) * w + x0) * 3], size_t(x1 - x0) * 6) != 0)
            return false;
    return true;
}

// The micro flag selects the entry point. That one takes no factors, cell size or counts, so the
// checks on counts apply to the other search only.
struct QuadrantCase {
    const char* name;
    bool micro;
    int interpolation;
};

class MeshQuadrant : public MeshTest, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(MeshQuadrant, ShiftedQuadrantIsPutBack)
{
    const QuadrantCase c = GetParam();
    const Scene s = meshscene::quadrantScene(512, 512, 2, 1);
    // The search warps this copy in place; s.exposure stays as the untouched picture for the
    // comparisons below.
    Image image = s.exposure;
    // Start value that tells a score written by the search from one never set.
    float before = -1.f, after = -1.f;
    MP_MeshSearchCounts counts;
    const int r = c.micro ? MP_UI_buildAlignmentMicroDetail(nullptr, s.master.data(), image.data(), s.w, s.h,
                                                            c.interpolation, &before, &after, s.reference.data())
                          : MP_buildAlignmentDetailCounted(nullptr, s.master.data(), image.data(), s.w, s.h,
                                                           c.interpolation, 0.5f, 1.f, 0.9f, 32, &before, &after,
                                                           s.reference.data(), &counts);
    // Fatal on purpose: with any other code the scores and the picture below would say nothing.
    ASSERT_EQ(r, 0);
    // A score of 0.99 or more counts as already aligned, as the test with an identical exposure
    // shows, so the scene must start below it for the search to do any work.
    EXPECT_LT(before, 0.99f);
    EXPECT_GT(after, before + 0.001f);
    // Far from the shifted quadrant nothing moved.
    EXPECT_TRUE(sameRegion(image, s.exposure, s.w, 0, 0, 200, 200));
    if (!c.micro) {
        EXPECT_EQ(counts.gridSize, 16); // sqrt(512 * 512 / 32^2 + 1)
        EXPECT_GT(counts.movedPoints, 0);
        // Not every candidate has to reach the full test, but none may be tested fully without
        // being counted as a candidate.
        EXPECT_LE(counts.fullTests, counts.candidates);
    }
    // Limited to the detail search with nearest sampling, where the result can be expected to
    // match the master bit for bit.
    if (c.interpolation == 0 && !c.micro) {
        // Deep inside the quadrant every point and its neighbours moved by
        // exactly (2, 1), so the warp is a plain shift there.
        EXPECT_TRUE(sameRegion(image, s.master, s.w, 345, 345, 440, 440));
        // Control for the check above: the region differed before the search, so the equality
        // comes from the warp.
        EXPECT_FALSE(sameRegion(s.exposure, s.master, s.w, 345, 345, 440, 440));
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, MeshQuadrant,
                         ::testing::Values(QuadrantCase{"DetailNearest", false, 0},
                                           QuadrantCase{"DetailFiltered", false, 1},
                                           QuadrantCase{"MicroNearest", true, 0},
                                           QuadrantCase{"MicroFiltered", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeshTest, GridSizeFollowsTheCellSize)
{
    struct Case {
        int w, h, cell, grid;
    };
    // n = trunc(sqrt(w h / cell^2 + 1)) with an integer quotient, held to 2..101.
    const Case cases[] = {{1000, 750, 64, 13}, {512, 512, 10, 51}, {1200, 1200, 10, 101}, {300, 200, 0, 101}};
    // A cheap blocky pattern, the exposure shifted by one column: informative
    // and not congruent, so the search reaches its grid.
    auto pattern = [](int w, int h, int shift) {
        // Grey blocks of 3 x 3 pixels. The remainder is at most 96, so the largest sample is 57600
        // and fits 16 bits. A shift by one column changes only the pixels at block borders, which
        // leaves the two pictures similar but not equal.
        Image img(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::fill_n(&img[(size_t(y) * w + x) * 3], 3,
                            uint16_t((((x + shift) / 3) * 37 + (y / 3) * 91) % 97 * 600));
        return img;
    };
    // Worked through: 1000 * 750 / 64^2 is 183 as an integer, and sqrt(184) = 13.6 gives 13. 1200
    // x 1200 with cell 10 would give 120 and is held to 101. A cell size of 0 must not divide by
    // zero and ends at the upper limit too.
    for (const Case& c : cases) {
        const Image master = pattern(c.w, c.h, 0);
        Image image = pattern(c.w, c.h, 1);
        std::vector<uint8_t> reference(size_t(c.w) * c.h), scratch(reference.size());
        // The reference holds one byte per pixel and is made from the master. Smoothing works on
        // the converted bitmap, so the conversion has to come first; scratch is only its work
        // buffer.
        MP_convertToMTB(master.data(), reference.data(), c.w, c.h, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, c.w, c.h, reference.data(), scratch.data());
        float before = 0, after = 0;
        MP_MeshSearchCounts counts;
        // The return code is ignored: the grid size is all that matters here, whether or not the
        // search finds an improvement.
        MP_buildAlignmentDetailCounted(nullptr, master.data(), image.data(), c.w, c.h, 0, 0.f, 0.f, 0.9f, c.cell,
                                       &before, &after, reference.data(), &counts);
        EXPECT_EQ(counts.gridSize, c.grid) << c.w << " x " << c.h << " cell " << c.cell;
    }
}

TEST_F(MeshTest, ScratchOfTheCallerGivesTheSameResult)
{
    const Scene s = meshscene::quadrantScene(256, 256, 2, 1);
    Image own = s.exposure, given = s.exposure;
    // Eight bytes per pixel, filled with a pattern instead of zeros, so a search that relied on
    // cleared scratch would give a different result.
    std::vector<uint8_t> scratch(size_t(s.w) * s.h * 8, 0xAB);
    float b1 = 0, a1 = 0, b2 = 0, a2 = 0;
    const int r1 = MP_UI_buildAlignmentDetail(nullptr, s.master.data(), own.data(), s.w, s.h, 0, 0.5f, 1.f, 0.9f, 16,
                                              &b1, &a1, s.reference.data());
    const int r2 = MP_UI_buildAlignmentDetail(scratch.data(), s.master.data(), given.data(), s.w, s.h, 0, 0.5f, 1.f,
                                              0.9f, 16, &b2, &a2, s.reference.data());
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, r1);
    // Exact comparison of the floats is right here: the same steps on the same data must give the
    // same bits, wherever the buffers live.
    EXPECT_EQ(b2, b1);
    EXPECT_EQ(a2, a1);
    EXPECT_EQ(given, own);
}

TEST_F(MeshTest, TwoByTwoGridHasOnlyCornersAndGainsNothing)
{
    // 64 * 64 / 64^2 + 1 = 2, whose root truncates to 1 and is raised to the minimum of 2. Such a
    // grid consists of corners only, and no point moves, so the search ends with -5 and leaves the
    // picture alone.
    const Scene s = meshscene::quadrantScene(64, 64, 2, 1);
    Image image = s.exposure;
    float before = -1.f, after = -1.f;
    MP_MeshSearchCounts counts;
    EXPECT_EQ(MP_buildAlignmentDetailCounted(nullptr, s.master.data(), image.data(), s.w, s.h, 0, 0.5f, 1.f, 0.9f, 64,
                                             &before, &after, s.reference.data(), &counts),
              -5);
    EXPECT_EQ(counts.gridSize, 2);
    EXPECT_EQ(counts.movedPoints, 0);
    // The first score is still written, since it is taken before the search finds nothing to move.
    EXPECT_LT(before, 0.99f);
    EXPECT_EQ(after, -1.f); // nothing was warped, so nothing was scored
    EXPECT_EQ(image, s.exposure);
}

TEST_F(MeshTest, IdenticalExposureNeedsNoAlignment)
{
    // No shift, and the image is a copy of the master itself, so the first score reaches 0.99 and
    // the search stops with -4 before any warp. The second score therefore keeps its start value.
    const Scene s = meshscene::quadrantScene(128, 128, 0, 0);
    Image image = s.master;
    float before = -1.f, after = -1.f;
    EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, s.master.data(), image.data(), s.w, s.h, 0, 0.f, 1.f, 0.9f, 16,
                                         &before, &after, s.reference.data()),
              -4);
    EXPECT_GE(before, 0.99f);
    EXPECT_EQ(after, -1.f);
    EXPECT_EQ(image, s.master);
}

TEST_F(MeshTest, FlatExposureHasTooLittleInformation)
{
    const Scene s = meshscene::quadrantScene(64, 64, 2, 1);
    // Black and white are the two extremes without any structure. Both give -3 before the first
    // score is written, so before stays at -1.
    for (uint16_t v : {uint16_t(0), uint16_t(65535)}) {
        Image flat = enginetest::flatImage(s.w, s.h, v, v, v);
        const Image kept = flat;
        float before = -1.f, after = -1.f;
        EXPECT_EQ(MP_UI_buildAlignmentMicroDetail(nullptr, s.master.data(), flat.data(), s.w, s.h, 0, &before, &after,
                                                  s.reference.data()),
                  -3)
            << v;
        EXPECT_EQ(before, -1.f) << v;
        EXPECT_EQ(flat, kept) << v;
    }
}

TEST_F(MeshTest, NullPointersAndEmptySizesAreRefusedFirst)
{
    const Scene s = meshscene::quadrantScene(64, 64, 2, 1);
    Image image = s.exposure;
    float before = -1.f, after = -1.f;
    // Each row breaks exactly one argument and keeps the others valid, so a wrong return code
    // points to the check for that argument.
    struct Case {
        const char* what;
        const uint16_t* master;
        uint16_t* image;
        float* before;
        float* after;
        const uint8_t* reference;
        int w, h;
    };
    const Case cases[] = {
        {"master", nullptr, image.data(), &before, &after, s.reference.data(), s.w, s.h},
        {"exposure", s.master.data(), nullptr, &before, &after, s.reference.data(), s.w, s.h},
        {"before", s.master.data(), image.data(), nullptr, &after, s.reference.data(), s.w, s.h},
        {"after", s.master.data(), image.data(), &before, nullptr, s.reference.data(), s.w, s.h},
        {"reference", s.master.data(), image.data(), &before, &after, nullptr, s.w, s.h},
        {"width 0", s.master.data(), image.data(), &before, &after, s.reference.data(), 0, s.h},
        {"height -1", s.master.data(), image.data(), &before, &after, s.reference.data(), s.w, -1},
    };
    // Both entry points must refuse the same arguments with the same code, whatever the
    // interpolation.
    for (const Case& c : cases) {
        EXPECT_EQ(MP_UI_buildAlignmentDetail(nullptr, c.master, c.image, c.w, c.h, 0, 0.f, 1.f, 0.9f, 16, c.before,
                                             c.after, c.reference),
                  -2)
            << c.what;
        EXPECT_EQ(MP_UI_buildAlignmentMicroDetail(nullptr, c.master, c.image, c.w, c.h, 1, c.before, c.after,
                                                  c.reference),
                  -2)
            << c.what;
    }
    // The rows share these variables and the image, so one look after the loop shows that no
    // refused call wrote a score or touched the picture.
    EXPECT_EQ(before, -1.f);
    EXPECT_EQ(after, -1.f);
    EXPECT_EQ(image, s.exposure);
}

TEST_F(MeshTest, ArgumentsOutsideTheirRangeAreHeldToIt)
{
    // Negative or non-numeric factors and a cell size of 0 neither crash nor
    // read outside the images; the search still runs to a result code.
    const Scene s = meshscene::quadrantScene(96, 96, 2, 1);
    // A negative, a non-numeric and a huge value, each used for all three factors at once and
    // together with a cell size of 0.
    for (float f : {-5.f, std::nanf(""), 1e30f}) {
        // A fresh copy for each factor, because a successful search changes the picture it is
        // given.
        Image image = s.exposure;
        float before = 0, after = 0;
        const int r = MP_UI_buildAlignmentDetail(nullptr, s.master.data(), image.data(), s.w, s.h, 0, f, f, f, 0,
                                                 &before, &after, s.reference.data());
        // The pictures are valid and differ, so only success or no gain may come back; which of
        // the two depends on the factors and is left open.
        EXPECT_TRUE(r == 0 || r == -5) << f << " gave " << r;
    }
}

} // namespace
