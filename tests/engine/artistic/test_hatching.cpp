// The hatching strokes, run through a small test-only host that fills the
// stroke tables of one chunk as the operator's host does, runs the band tasks
// (at most four) and then the one task over -H .. 2H - 1 for the strokes left.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_hatching.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

struct StrokeDef {
    float x, y, s, h;
};

void fillTables(const std::vector<StrokeDef>& strokes)
{
    for (size_t j = 0; j < strokes.size(); ++j) {
        MP_temp_table[j] = strokes[j].x;
        MP_temp2_table[j] = strokes[j].y;
        MP_temp3_table[j] = strokes[j].s;
        MP_temp4_table[j] = strokes[j].h;
        MP_itemp_table[j] = 65535;
    }
}

struct Hatcher {
    int w, h;
    float slope;
    MP_Params p;
    HatchingValues v;
    Hatcher(Image& img, int w_, int h_, float slope_, size_t count) : w(w_), h(h_), slope(slope_)
    {
        enginetest::clearParams(p);
        v.sizex = w;
        v.sizey = h;
        v.source = img.data();
        v.slope = slope;
        v.strokefirst = 0;
        v.strokeend = int32_t(count);
    }
    void bands(int tasks)
    {
        MP_RowPassPolicy policy;
        policy.tasks = std::min(4, tasks);
        MP_runRowPass(&MP_Task_calcPixelHatching, MP_taskTemplate(&p, &v), h, policy);
    }
    void last()
    {
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = -h;
        t.yto = 2 * h;
        C_AddTask(&MP_Task_calcPixelHatching, t);
        C_WaitTasks();
    }
};

Image hatch(const Image& src, int w, int h, float slope, const std::vector<StrokeDef>& strokes, int tasks)
{
    Image img = src;
    fillTables(strokes);
    Hatcher run(img, w, h, slope, strokes.size());
    run.bands(tasks);
    run.last();
    return img;
}

Image gradient(int w, int h)
{
    return enginetest::noisyImage(w, h, 2, 0.f, [](int x, int y, int c) {
        return 3000.f + 1100.f * float(x) + 900.f * float(y) + 5000.f * float(c);
    });
}

class HatchingTask : public ::testing::Test {
protected:
    void SetUp() override { rwtest::initEngine(4); }
    enginetest::KeepRunSettings keep_;
};

// A stroke at x from row k: row k + b touches only columns trunc(x + c b) and
// the one right of it. Slant 0 gives vertical strokes; at the ends the column
// moves by 2 per row.
TEST_F(HatchingTask, StrokesFollowTheSlant)
{
    const int w = 40, h = 30;
    const Image src = gradient(w, h);
    for (float slope : {0.f, 2.f, -2.f, 0.5f, -0.88f}) {
        SCOPED_TRACE("slope " + std::to_string(slope));
        const StrokeDef st{20.25f, 5.5f, 0.4f, 6.f};
        const Image out = hatch(src, w, h, slope, {st}, 1);
        std::set<std::pair<int, int>> path;
        float x = st.x;
        for (int r = 5; r < 5 + 12; ++r, x += slope) {
            path.insert({int(x), r});
            path.insert({int(x) + 1, r});
        }
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int xx = 0; xx < w; ++xx) {
                const size_t i = (size_t(y) * w + xx) * 3;
                const bool differs = out[i] != src[i] || out[i + 1] != src[i + 1] || out[i + 2] != src[i + 2];
                if (differs) {
                    ++changed;
                    EXPECT_TRUE(path.count({xx, y})) << xx << "," << y;
                }
            }
        EXPECT_GT(changed, 12);
        EXPECT_EQ(MP_itemp_table[0], 0) << "taken";
    }
}

// Full weight 16383 against the divisor 16384: a stroke of strength 0 over white
// leaves 65531 in every pixel it passes and touches nothing else.
TEST_F(HatchingTask, StrengthZeroStillDimsByOneIn16384)
{
    const int w = 10, h = 20;
    const Image src = enginetest::flatImage(w, h, 65535, 65535, 65535);
    const Image out = hatch(src, w, h, 0.f, {{4.f, 2.f, 0.f, 5.f}}, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool passed = (x == 4 || x == 5) && y >= 2 && y < 12;
            EXPECT_EQ(out[(size_t(y) * w + x) * 3], passed ? 65531 : 65535) << x << "," << y;
        }
}

// The second pixel's weight is (1 - A) x s x q, not its column fraction x s x q:
// at 80 % of the stroke (q = 1) with the column fraction 0.5 and s = 0.4, A = 0.2
// and the right neighbour gets weight 0.32.
TEST_F(HatchingTask, SecondPixelTakesTheRestOfTheWeight)
{
    const int w = 12, h = 16, V = 10000, C = 50000;
    Image src = enginetest::flatImage(w, h, V, V, V);
    for (int y = 0; y < h; ++y)
        src[(size_t(y) * w + 5) * 3] = C; // the stroke's column, its colour in red
    const Image out = hatch(src, w, h, 0.f, {{5.5f, 2.f, 0.4f, 5.f}}, 1); // rows 2..11
    const int row = 2 + 8;                                                // b = 8: u = 0.8
    const int weight = int(0.8 * 0.4 * 16383);
    EXPECT_EQ(out[(size_t(row) * w + 6) * 3], ((16383 - weight) * V + weight * C) >> 14);
    EXPECT_EQ(out[(size_t(row) * w + 6) * 3 + 1], (16383 * V) >> 14) << "green: the colour is V";
}

// A band task takes only strokes wholly within its rows; the strokes that cross
// a border stay pending until the last task, which draws them.
TEST_F(HatchingTask, StrokesAcrossBordersAreLeftToTheLastTask)
{
    const int w = 30, h = 40; // four bands of 10 rows
    const Image src = gradient(w, h);
    const std::vector<StrokeDef> strokes = {
        {5.f, 1.f, 0.3f, 3.f},   // rows 1..7: band 0
        {12.f, 8.f, 0.3f, 2.f},  // 8..12 crosses into band 1
        {20.f, 31.f, 0.3f, 4.f}, // 31..39 ends at the bottom border: band 3 needs l < 40
        {9.f, -3.f, 0.3f, 2.f},  // above the image: the last task's
        {2.f, 45.f, 0.3f, 2.f},  // below the image: taken, nothing drawn
    };
    Image img = src;
    fillTables(strokes);
    Hatcher run(img, w, h, 0.f, strokes.size());
    run.bands(4);
    EXPECT_EQ(MP_itemp_table[0], 0);
    EXPECT_EQ(MP_itemp_table[1], 65535);
    EXPECT_EQ(MP_itemp_table[2], 0);
    EXPECT_EQ(MP_itemp_table[3], 65535);
    EXPECT_EQ(MP_itemp_table[4], 65535);
    const Image afterBands = img;
    run.last();
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(MP_itemp_table[j], 0) << j;
    EXPECT_NE(img, afterBands);
    // Strokes that never overlap: the order of drawing does not matter.
    EXPECT_EQ(img, hatch(src, w, h, 0.f, strokes, 1));
}

// A stroke above the image draws only its rows inside it, in the colour of its
// middle row.
TEST_F(HatchingTask, StrokePartlyAboveTheImageTakesItsMiddleColour)
{
    const int w = 12, h = 16;
    Image src = enginetest::flatImage(w, h, 1000, 1000, 1000);
    for (int x = 0; x < w; ++x)
        src[(size_t(1) * w + x) * 3] = 50000; // row 1 = trunc(5 + (-4)), the middle row
    const Image out = hatch(src, w, h, 0.f, {{6.f, -4.f, 0.4f, 5.f}}, 1);
    // Rows -4 .. 5 of the stroke: rows 0..5 drawn, rows 6 and below untouched.
    for (int y = 0; y < h; ++y) {
        const uint16_t red = out[(size_t(y) * w + 6) * 3];
        const uint16_t green = out[(size_t(y) * w + 6) * 3 + 1];
        if (y >= 6) {
            EXPECT_EQ(red, src[(size_t(y) * w + 6) * 3]) << y;
            continue;
        }
        EXPECT_GT(red, y == 1 ? 40000 : 1000) << y;
        EXPECT_LE(green, 1000) << y;
    }
}

// The band tasks of a chunk never meet: many random strokes give the same
// picture on every run with the same band count.
TEST_F(HatchingTask, RepeatedRunsAgree)
{
    const int w = 120, h = 90;
    const Image src = gradient(w, h);
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    std::vector<StrokeDef> strokes;
    for (int j = 0; j < 3000; ++j)
        strokes.push_back({(u(rng) * 1.2f - 0.1f) * w, (float(j) / 3001.f * 1.4f - 0.2f) * h, u(rng) * 0.4f,
                           std::max(1.f, 8.f * (u(rng) * 0.5f + 0.5f))});
    for (int tasks : {1, 4}) {
        const Image first = hatch(src, w, h, -0.88f, strokes, tasks);
        EXPECT_NE(first, src);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(hatch(src, w, h, -0.88f, strokes, tasks), first) << tasks << " tasks";
    }
}

} // namespace
