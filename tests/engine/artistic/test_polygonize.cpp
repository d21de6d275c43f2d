// Polygonize: the grid from "Feinheit" (clamped, and one cell on a side too short
// for one), "Ecken", the label map of a regular grid, the dissolve threshold and
// the merge map against the plain pairwise form, and whole runs: repeatable,
// independent of the thread count and of whether it runs in place, clean on
// one-pixel and very elongated pictures, untouched on failed memory, with the
// picture's structure, the outline and the layer opacity.
#include "engine/artistic/MP_polygonize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_relief.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;
namespace Rows = PolygonizeRows;

// One row per case: slider, picture size, then the expected G and the cells across and down. The
// longer side gets G cells and the shorter side its share, rounded down but at least one: 300 x
// 400 at G = 54 gives 54 x 300 / 400 = 40.5, so 40 across.
TEST(PolygonizeGrid, FinenessGivesTheCellsOfTheLongerSideClampedToTwoHundred)
{
    struct Case {
        float fineness;
        int w, h;
        int G, nx, ny;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At 2000 x 7 the share 54 x 7 / 2000 is below one and is raised to 1. The 1 x 1 picture gets
    // a single cell although G stays 54, while 3 x 2 keeps 200 x 133, so cells may outnumber
    // pixels on sides longer than one. NaN counts as the coarsest setting.
    const Case cases[] = {
        {0.f, 100, 50, 5, 5, 2},       {1.f, 400, 300, 200, 200, 150}, {0.505f, 300, 400, 54, 40, 54},
        {3.f, 400, 400, 200, 200, 200}, {nan, 100, 100, 5, 5, 5},       {0.505f, 1, 500, 54, 1, 54},
        {0.505f, 500, 1, 54, 54, 1},   {0.505f, 2000, 7, 54, 54, 1},    {0.505f, 1, 1, 54, 1, 1},
        {1.f, 3, 2, 200, 200, 133},
    };
    for (const Case& c : cases) {
        const MP_PolygonizeGrid g = MP_polygonizeGrid(c.w, c.h, c.fineness);
        EXPECT_EQ(g.G, c.G) << c.fineness << " " << c.w << "x" << c.h;
        EXPECT_EQ(g.nx, c.nx) << c.fineness << " " << c.w << "x" << c.h;
        EXPECT_EQ(g.ny, c.ny) << c.fineness << " " << c.w << "x" << c.h;
    }
}

// The corner count switches between 0.98 and 0.99, so only the top end of the slider gives
// quadrangles. The dissolve threshold is the slider times 4096 rounded down, which makes 1 / 4096
// the smallest setting that merges anything, and NaN ends at 0 like the slider's lower end.
TEST(PolygonizeGrid, CornersAndDissolveThresholdFromTheirSliders)
{
    EXPECT_EQ(MP_polygonizeCorners(0.f), 3);
    EXPECT_EQ(MP_polygonizeCorners(0.98f), 3);
    EXPECT_EQ(MP_polygonizeCorners(0.99f), 4);
    EXPECT_EQ(MP_polygonizeCorners(1.f), 4);
    EXPECT_EQ(MP_polygonizeDissolveThreshold(0.f), 0);
    EXPECT_EQ(MP_polygonizeDissolveThreshold(0.9f / 4096.f), 0);
    EXPECT_EQ(MP_polygonizeDissolveThreshold(1.f / 4096.f), 1);
    EXPECT_EQ(MP_polygonizeDissolveThreshold(1.f), 4096);
    EXPECT_EQ(MP_polygonizeDissolveThreshold(std::numeric_limits<float>::quiet_NaN()), 0);
}

// A regular 4 x 3 grid on 40 x 30 pixels: every pixel lies in the cell of its
// tens, in the lower-left triangle of it or in the upper-right one along the diagonal.
TEST(PolygonizeMesh, RegularGridLabelsEveryPixelByItsCellAndTriangle)
{
    // Ten pixels per cell in both directions, so the expected label follows from the tens and
    // units of x and y.
    const int W = 40, H = 30;
    const MP_PolygonizeGrid grid{5, 4, 3};
    std::vector<float> points;
    // Points run row by row with x before y, as fractions of the picture, not pixels. There is one
    // more point than cells in each direction: 5 x 4 = 20 points for 4 x 3 cells.
    for (int m = 0; m <= grid.ny; ++m)
        for (int c = 0; c <= grid.nx; ++c) {
            points.push_back(float(c) / float(grid.nx));
            points.push_back(float(m) / float(grid.ny));
        }
    std::vector<int32_t> triangles(size_t(MP_POLYGONIZE_MAX_TRIANGLES) * 3);
    const int32_t count = MP_polygonizeTriangulate(grid, triangles.data());
    // Two triangles for each of the 12 cells. The triangulation always yields triangles; with four
    // corners the rasteriser gives both halves of a cell one label.
    ASSERT_EQ(count, 24);
    for (int corners : {3, 4}) {
        SCOPED_TRACE(corners);
        // The start values -7 and 5 cannot pass the checks below, so a label or accumulator entry
        // that the call leaves alone shows up.
        std::vector<int32_t> labels(size_t(W) * H, -7);
        std::vector<float> acc(size_t(count) * 4, 5.f);
        const int32_t last =
            MP_polygonizeRasterise(points.data(), triangles.data(), count, corners, W, H, labels.data(), acc.data());
        // The return value is the highest label, not the number of polygons: 12 cells end at 11,
        // 24 triangles at 23.
        EXPECT_EQ(last, corners == 4 ? 11 : 23);
        // All four entries per triangle must be zeroed, also with four corners, where only the
        // first 12 polygons are in use.
        for (float a : acc)
            EXPECT_EQ(a, 0.f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int cell = (y / 10) * grid.nx + x / 10;
                // Pixels whose units sum to 9 lie on the diagonal and belong to the first
                // triangle; the second starts at a sum of 10. Pixel (17, 25) lies in cell 2 x 4 +
                // 1 = 9, and 7 >= 10 - 5 puts it in the second triangle, so its label is 2 x 9 + 1
                // = 19.
                const int upper = x % 10 >= 10 - y % 10 ? 1 : 0;
                const int want = corners == 4 ? cell : 2 * cell + upper;
                ASSERT_EQ(labels[size_t(y) * W + x], want) << x << "," << y;
            }
    }
}

// The merge as written: every root compares itself with every later polygon still its own.
std::vector<int32_t> pairwiseMerge(const std::vector<uint16_t>& colours, int32_t last, int32_t threshold)
{
    // The last label is inclusive, hence the extra entry.
    std::vector<int32_t> merge(size_t(last) + 1);
    for (int32_t i = 0; i <= last; ++i)
        merge[i] = i;
    // Ascending order matters, because the lowest label of a group becomes its root and an entry
    // never points to a higher label.
    for (int32_t i = 0; i <= last; ++i) {
        // A polygon that was absorbed absorbs nothing itself, so closeness does not pass along a
        // chain. With greys 0, 250 and 500 and threshold 300, the second joins the first, but the
        // third is 500 away from that root and stays its own.
        if (merge[i] != i)
            continue;
        for (int32_t k = i + 1; k <= last; ++k) {
            if (merge[k] != k)
                continue;
            // All three channels must differ by less than the threshold. Threshold 0 would
            // therefore merge nothing, not even equal colours, and threshold 1 merges equal
            // colours only.
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close = close && std::abs(int(colours[3 * i + c]) - int(colours[3 * k + c])) < threshold;
            // The entry names the root directly, so looking up a polygon takes one step.
            if (close)
                merge[k] = i;
        }
    }
    return merge;
}

TEST(PolygonizeMesh, MergeMapEqualsThePairwiseFormOnClusteredColours)
{
    std::mt19937 rng(5);
    const int32_t last = 2999;
    std::vector<uint16_t> colours(size_t(last + 1) * 3);
    // Colours around a few centres, so that chains of near neighbours occur.
    std::uniform_int_distribution<int> centre(0, 7), spread(-900, 900);
    // Within one centre a channel varies by at most 1800, and neighbouring centres stay at least
    // 8000 - 1800 = 6200 apart. No tested threshold reaches across centres, while 4096 joins
    // everything around one centre.
    for (size_t i = 0; i < colours.size(); i += 3) {
        const int k = centre(rng);
        for (int c = 0; c < 3; ++c)
            colours[i + c] = uint16_t(std::clamp(8000 * k + 3000 * c + spread(rng), 0, 65535));
    }
    std::vector<int32_t> merge(size_t(last) + 1);
    // Neither the map nor the scratch is cleared between thresholds, so the call must not depend
    // on what an earlier one left in them.
    std::vector<int32_t> scratch(MP_polygonizeMergeScratchEntries());
    for (int32_t threshold : {1, 17, 300, 1000, 4096}) {
        MP_polygonizeMergeMap(colours.data(), last, threshold, merge.data(), scratch.data());
        const std::vector<int32_t> want = pairwiseMerge(colours, last, threshold);
        EXPECT_EQ(merge, want) << threshold;
        // Thresholds 1 and 17 may find no close pair in this random set and are only compared with
        // the pairwise form. From 300 on, at least two polygons must have been absorbed, so that
        // equality is not shown on identity maps alone.
        if (threshold >= 300) {
            EXPECT_LT(std::set<int32_t>(merge.begin(), merge.end()).size(), size_t(last)) << "something merges";
        }
    }
}

// Whole runs of the host.
class PolygonizeRun : public ::testing::Test {
protected:
    enginetest::KeepRunSettings keep;
    MP_Params p;
    void SetUp() override
    {
        // Tests start with three tasks; those that compare thread counts set their own.
        MP_UI_SetIdealThreadCount(3);
        enginetest::clearParams(p);
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        // The defaults give 54 cells on the longer side, quadrangles and full opacity. Tests
        // change single rows from here.
        MP_value(p, Rows::Fineness) = 0.505f;
        MP_value(p, Rows::Corners) = 1.f;
        MP_row(p, Rows::Layer)[1] = 100.f;
        MP_setKernelSuperquadricTable(1, &p);
    }
    // A failed ASSERT leaves a test early, so the allocation limit is lifted here as well and
    // cannot carry over into the next test.
    void TearDown() override { MP_failMemoryAfter(-1); }
    // The images hold 16-bit samples; the float pointers are only the type the host's interface
    // asks for. The source is not const because one test passes the same image as source and
    // destination.
    int run(int w, int h, Image& src, Image& dst)
    {
        return MP_calcPixelPolygonize(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                      6, 6, &p);
    }
    Image runCopy(int w, int h, const Image& src)
    {
        // The run works on a copy, which lets the caller's picture serve as the reference for an
        // unchanged source. The checks are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        Image in = src, out(src.size(), 0);
        EXPECT_EQ(run(w, h, in, out), MP_SUCCESS);
        EXPECT_EQ(in, src) << "the source stays as it was";
        return out;
    }
};

// A noiseless picture of value(x, y, c).
template <class Value> Image plainImage(int w, int h, Value value)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(value(x, y, c));
    return img;
}

// A disc a quarter of the width in radius on a sloping background: the rim gives strong contrasts
// between polygons, the slope gives neighbours with slightly different colours.
Image photo(int w, int h, uint32_t seed = 3)
{
    return enginetest::noisyImage(w, h, seed, 0.03f, [w, h](int x, int y, int c) {
        const bool disc = (x - w / 2) * (x - w / 2) + (y - h / 3) * (y - h / 3) < (w * w) / 16;
        return float(disc ? 50000 - 6000 * c : 9000 + 200 * x + 150 * y + 2000 * c);
    });
}

TEST_F(PolygonizeRun, RepeatsItselfOnAnyThreadCountAndInPlace)
{
    const int W = 97, H = 71;
    const Image src = photo(W, H);
    // Outline, structure, dissolve and relief are all switched on, so every one of these stages is
    // covered by the comparisons below.
    MP_value(p, Rows::Outline) = 0.25f;
    MP_value(p, Rows::Structure) = 0.3f;
    MP_value(p, Rows::Dissolve) = 0.05f;
    MP_value(p, Rows::Relief) = 0.4f;
    const Image first = runCopy(W, H, src);
    EXPECT_NE(first, src);
    EXPECT_EQ(runCopy(W, H, src), first) << "a second run";
    MP_UI_SetIdealThreadCount(1);
    EXPECT_EQ(runCopy(W, H, src), first) << "one task";
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(runCopy(W, H, src), first) << "eight tasks";
    Image inPlace = src;
    ASSERT_EQ(run(W, H, inPlace, inPlace), MP_SUCCESS);
    EXPECT_EQ(inPlace, first) << "in place";
}

TEST_F(PolygonizeRun, TooShortOrOnePixelSidesAndAFinenessOfThreeRunClean)
{
    struct Case {
        int w, h;
        float fineness;
    };
    const Case cases[] = {{1, 500, 0.505f}, {500, 1, 0.505f}, {1, 1, 0.505f}, {2000, 7, 0.505f},
                          {7, 2000, 1.f},   {3, 2, 1.f},       {120, 90, 3.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " fineness " << c.fineness);
        MP_value(p, Rows::Fineness) = c.fineness;
        // A ramp along the longer side: each polygon's colour is the mean of the
        // ramp values it covers, so the result lies within the ramp's range.
        const int n = std::max(c.w, c.h);
        const Image src = plainImage(c.w, c.h, [n](int x, int y, int) { return 1000 + 60000 * (x + y) / n; });
        const Image out = runCopy(c.w, c.h, src);
        // The limits are taken from the picture itself, not from the ramp's formula.
        const auto [lo, hi] = std::minmax_element(src.begin(), src.end());
        // A mean may come out one level low through the float reciprocal.
        for (uint16_t v : out) {
            // The sum is computed as int, so neither 65535 + 1 nor a lower limit of 0 wraps
            // around.
            ASSERT_GE(v + 1, *lo);
            ASSERT_LE(v, *hi);
        }
    }
}

TEST_F(PolygonizeRun, OnePixelWideColumnIsCutIntoItsRowsCells)
{
    const int H = 500;
    // The ramp rises by 120 levels per row and ends at 60882, inside the 16-bit range. With 54
    // cells on 500 rows, a cell covers about nine rows.
    const Image src = plainImage(1, H, [](int, int y, int c) { return 1000 + 120 * y + c; });
    const Image out = runCopy(1, H, src);
    // Cells are runs of rows: the colours rise with the ramp, one step per cell.
    std::set<uint16_t> steps;
    for (int y = 1; y < H; ++y)
        ASSERT_GE(out[3 * y], out[3 * (y - 1)]) << y;
    for (int y = 0; y < H; ++y)
        steps.insert(out[3 * y]);
    // One polygon for the whole column would give a single step and an untouched copy 500; more
    // than 54 would mean more colours than cells.
    EXPECT_GE(steps.size(), 30u);
    EXPECT_LE(steps.size(), 54u);
}

TEST_F(PolygonizeRun, DissolveBelowOneLevelMergesNothingAndFullDissolveMergesLikeColours)
{
    const int W = 90, H = 60;
    const Image src = photo(W, H, 8);
    const Image plain = runCopy(W, H, src);
    // This setting rounds down to threshold 0, so the picture must match exactly. The 0.2 further
    // down gives 819 levels.
    MP_value(p, Rows::Dissolve) = 0.9f / 4096.f;
    EXPECT_EQ(runCopy(W, H, src), plain);
    MP_value(p, Rows::Dissolve) = 0.2f;
    const Image merged = runCopy(W, H, src);
    EXPECT_NE(merged, plain);
    std::set<uint64_t> before, after;
    for (size_t i = 0; i < plain.size(); i += 3) {
        // The three samples are packed into one 48-bit key, so the sets count whole colours.
        before.insert(uint64_t(plain[i]) << 32 | uint64_t(plain[i + 1]) << 16 | plain[i + 2]);
        after.insert(uint64_t(merged[i]) << 32 | uint64_t(merged[i + 1]) << 16 | merged[i + 2]);
    }
    EXPECT_LT(after.size(), before.size() / 2) << "merging leaves fewer colours";
}

TEST_F(PolygonizeRun, FullStructureGivesBackAGreyPicturesLight)
{
    const int W = 64, H = 48;
    const Image src = enginetest::noisyImage(W, H, 6, 0.05f, [](int x, int, int) { return 20000.f + 300.f * x; });
    Image grey = src;
    // Equal channels make the luminance equal to the sample, since the weights 0.299, 0.587 and
    // 0.114 sum to 1. Restoring the light then has to restore the whole pixel.
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const Image flat = runCopy(W, H, grey);
    MP_value(p, Rows::Structure) = 1.f;
    const Image lit = runCopy(W, H, grey);
    int flatOff = 0;
    for (size_t i = 0; i < grey.size(); ++i) {
        EXPECT_NEAR(lit[i], grey[i], 3) << i;
        // Counts samples that are off by more than the tolerance without structure; otherwise the
        // near match above could also come from polygons that follow the picture anyway.
        flatOff += std::abs(int(flat[i]) - int(grey[i])) > 3;
    }
    EXPECT_GT(flatOff, int(grey.size()) / 2) << "without structure the polygons are flat";
}

TEST_F(PolygonizeRun, OutlineIsTheOutlineColourTwoPixelsWide)
{
    const int W = 80, H = 60;
    const Image src = photo(W, H, 2);
    // The coarsest grid, 5 x 3 cells here, leaves wide areas between the outlines.
    MP_value(p, Rows::Fineness) = 0.f;
    MP_value(p, Rows::Outline) = 1.f;
    // The colour starts at the third entry of its row.
    float* rgb = MP_row(p, Rows::OutlineColor) + 2;
    rgb[0] = 1.f;
    rgb[1] = 0.f;
    rgb[2] = 0.f;
    const Image outlined = runCopy(W, H, src);
    MP_value(p, Rows::Outline) = 0.f;
    const Image plain = runCopy(W, H, src);
    auto red = [&](int x, int y) {
        const uint16_t* px = &outlined[(size_t(y) * W + x) * 3];
        return px[0] == 65535 && px[1] == 0 && px[2] == 0;
    };
    int reds = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t(y) * W + x) * 3;
            if (!red(x, y)) {
                EXPECT_EQ(outlined[i], plain[i]) << x << "," << y;
                continue;
            }
            ++reds;
            // Every outline pixel needs a direct neighbour in the outline, which rules out
            // isolated dots.
            const bool paired = (x > 0 && red(x - 1, y)) || (x + 1 < W && red(x + 1, y)) || (y > 0 && red(x, y - 1)) ||
                                (y + 1 < H && red(x, y + 1));
            EXPECT_TRUE(paired) << x << "," << y;
        }
    // Loose limits, 240 to 2880 pixels. On a regular 5 x 3 grid the inner edges would cover 4 x 2
    // x 60 + 2 x 2 x 80 - 32 = 768.
    EXPECT_GT(reds, W * H / 20);
    EXPECT_LT(reds, W * H * 6 / 10);
}

TEST_F(PolygonizeRun, ReliefIsTheWaxReliefOfTheFlatPolygons)
{
    const int W = 70, H = 50;
    const Image src = photo(W, H, 12);
    const Image flat = runCopy(W, H, src);
    MP_value(p, Rows::Relief) = 0.6f;
    const Image lit = runCopy(W, H, src);
    EXPECT_NE(lit, flat);
    // The wax operator's own record: radius 0.25 on a kernel of 12, the relief as
    // its sharpness, the light at (0.42, 0.42), normal mode, no selective area.
    MP_Params wax = p;
    // The wax rows are laid over a copy of the polygonize record, so each one set here replaces
    // whatever that copy holds in its place.
    MP_value(wax, WaxPaintRows::Radius) = 0.25f;
    // Has to equal the relief set above.
    MP_value(wax, WaxPaintRows::Sharpness) = 0.6f;
    MP_row(wax, WaxPaintRows::Position)[0] = MP_row(wax, WaxPaintRows::Position)[1] = 0.42f;
    MP_row(wax, WaxPaintRows::Layer)[0] = 0.f;
    MP_row(wax, WaxPaintRows::Layer)[1] = 100.f;
    std::fill_n(MP_row(wax, WaxPaintRows::Geometry), MP_MAX_PARAMETERSETS, 0.f);
    // The call takes the wax record, so it comes after the rows are filled.
    MP_setKernelSuperquadricTable(12, &wax);
    Image want = flat;
    ASSERT_EQ(MP_calcPixelWaxPaint(W, H, reinterpret_cast<float*>(want.data()), reinterpret_cast<float*>(want.data()),
                                   6, 6, &wax),
              MP_SUCCESS);
    // An exact comparison: the relief must act on the finished flat polygons with the same
    // arithmetic as the wax operator.
    EXPECT_EQ(lit, want);
}

TEST_F(PolygonizeRun, ZeroOpacityGivesThePictureBack)
{
    const int W = 50, H = 40;
    const Image src = photo(W, H);
    MP_row(p, Rows::Layer)[1] = 0.f;
    // The expected picture is the source after the helper's float conversion, not the raw samples.
    EXPECT_EQ(runCopy(W, H, src), enginetest::floatView(src));
}

TEST_F(PolygonizeRun, FailedMemoryLeavesTheDestinationAsItWas)
{
    const int W = 40, H = 30;
    const Image src = photo(W, H);
    // Fails each of the first ten requests in turn. A run that needs fewer than ten would succeed
    // at the higher limits and break the test, so the bound depends on how many requests the host
    // makes. None of the ten may come after the first write to the destination.
    for (int allowed = 0; allowed < 10; ++allowed) {
        Image in = src, out(src.size(), 4242);
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(run(W, H, in, out), MP_OUTOFMEMORY) << allowed;
        MP_failMemoryAfter(-1);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4242; })) << allowed;
    }
}

} // namespace
