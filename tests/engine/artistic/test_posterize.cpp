// Posterize and pop art hosts, and the underwater host, run with stand-in
// tasks in place of the operators' other half: a stand-in table pass fills the
// posterize table by its formula from the step the host hands it, stand-in
// workers write the run values they are handed. Posterize's own workers are
// checked against the levels its slider gives.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_posterize.h"
#include "engine/artistic/MP_underwater.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;

// Tasks may run at the same time, so the counts are atomic; each task adds the size of its own
// range.
std::atomic<int> g_tableEntries{0}, g_fullRows{0}, g_reducedRows{0};

// The posterize table by its formula: entry 0 is 0, entry i the factor that
// brings e = i / 65535 down to its step.
void standInTable(TaskFuncParams t)
{
    // For this task the range counts table entries, not picture rows.
    const float q = static_cast<const PosterizeValues*>(t.values)->posterstep;
    for (int i = t.yfrom; i < t.yto; ++i) {
        const float e = float(i) * 1.5259022e-05f;
        // Entry 0 is set apart because the formula would divide by zero. The table holds factors,
        // not levels: with q = 0.302 and i = 32768, e is about 0.5, its level 0.302 and the factor
        // 0.302 / 0.5 x 0.99 + 0.005, about 0.603.
        MP_temp_table[i] = i == 0 ? 0.f : (e - fmodf(e, q)) / e * 0.99f + 0.005f;
    }
    g_tableEntries += t.yto - t.yfrom;
}

// Per pixel: the tiles, the hue offset and the step in thousandths, plus 1000 from the full worker.
template <bool Full> void standInPopart(TaskFuncParams t)
{
    const PopartValues& v = *static_cast<const PopartValues*>(t.values);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            uint16_t* p = out + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            p[0] = uint16_t(v.tilesperside + (Full ? 1000 : 0));
            // Adding 1 keeps negative offsets down to -1 representable in an unsigned sample, and
            // rounding stops a float just below the whole number from losing a unit. An offset of
            // 0.25 is written as 1250.
            p[1] = uint16_t(std::lround((v.hueoffset + 1.f) * 1000.f));
            p[2] = uint16_t(std::lround(v.posterstep * 1000.f));
        }
    (Full ? g_fullRows : g_reducedRows) += t.yto - t.yfrom;
}

// Per pixel: the depth in thousandths, the geometry row, and 1 from the full worker.
template <bool Full> void standInUnderWater(TaskFuncParams t)
{
    const UnderWaterValues& v = *static_cast<const UnderWaterValues*>(t.values);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            uint16_t* p = out + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            p[0] = uint16_t(std::lround(v.depth * 1000.f));
            p[1] = uint16_t(v.geometryrow);
            p[2] = Full ? 1 : 0;
        }
    (Full ? g_fullRows : g_reducedRows) += t.yto - t.yfrom;
}

class SplitHosts : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        // The counters are globals shared by all tests, so each test starts them at zero.
        g_tableEntries = g_fullRows = g_reducedRows = 0;
    }
    // Called first in every test, since the layer row differs between the operators and SetUp
    // cannot know it.
    void begin(int layerRow)
    {
        start(layerRow);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
    }
    int posterize(int w, int h, Image& s, Image& d)
    {
        return MP_posterizeHost(PosterizeTasks{standInTable}, w, h, reinterpret_cast<float*>(s.data()),
                                reinterpret_cast<float*>(d.data()), 6, 6, &m_p);
    }
    int popart(int w, int h, Image& s, Image& d)
    {
        return MP_popartHost(PopartTasks{standInTable, standInPopart<true>, standInPopart<false>}, w, h,
                             reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &m_p);
    }
    int underWater(int w, int h, Image& s, Image& d)
    {
        return MP_underWaterHost(UnderWaterTasks{standInUnderWater<true>, standInUnderWater<false>}, w, h,
                                 reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &m_p);
    }
};

TEST(PosterizeValues, StepsAndTilesFollowTheSliders)
{
    // Both steps stop at 0.005 and never reach 0, for which the table's fmodf would give NaN. A
    // tile count of NaN falls back to a single tile.
    EXPECT_FLOAT_EQ(MP_posterizeStep(0.f), 0.302f);
    EXPECT_FLOAT_EQ(MP_posterizeStep(1.f), 0.005f);
    EXPECT_FLOAT_EQ(MP_popartStep(0.f), 0.5f);
    EXPECT_FLOAT_EQ(MP_popartStep(1.f), 0.005f);
    EXPECT_EQ(MP_popartTiles(0.f), 1);
    EXPECT_EQ(MP_popartTiles(0.12f), 2);
    EXPECT_EQ(MP_popartTiles(1.f), 10);
    EXPECT_EQ(MP_popartTiles(NAN), 1);
}

TEST_F(SplitHosts, PosterizeAtFewestStepsGivesFourLevelsAndKeepsBlack)
{
    begin(PosterizeRows::Layer);
    MP_value(m_p, PosterizeRows::Steps) = 0.f;
    const int w = 256, h = 3;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 257); // greys from black to white
    // The fill value 7 differs from the black expected in the first pixel, so an unwritten
    // destination fails there.
    Image d(src.size(), 7);
    ASSERT_EQ(posterize(w, h, src, d), 0);
    // One entry for every 16-bit value; gaps or overlaps between the tasks' ranges would change
    // the sum.
    EXPECT_EQ(g_tableEntries.load(), 65536);
    EXPECT_EQ(d[0], 0); // black stays black
    // The multiples of 0.302 up to 1; the next, 1.208, is out of range.
    const float levels[] = {0.f, 0.302f, 0.604f, 0.906f};
    // Starts at 1 because black has its own table entry and was checked above. For x = 128, e is
    // about 0.502 and its level 0.302, so the output is near 0.99 x 0.302 + 0.005 x 0.502 =
    // 0.3015, or about 19758.
    for (int x = 1; x < w; ++x) {
        const float e = float(src[size_t(x) * 3]) / 65535.f;
        // out = 0.99 x level + 0.005 x e, the level e rounded down to a multiple of q.
        const float level = (float(d[size_t(x) * 3]) / 65535.f - 0.005f * e) / 0.99f;
        float nearest = 1.f;
        for (float l : levels)
            nearest = std::min(nearest, std::fabs(level - l));
        EXPECT_LT(nearest, 0.0005f) << x << " level " << level;
        // Being near some level is not enough: the level must not lie above the input. An input of
        // 0.29 belongs to level 0 although 0.302 is closer.
        EXPECT_LE(level, e + 0.0005f);
    }
}

TEST_F(SplitHosts, PosterizeRunsAgreeAndTheFullWorkerMixes)
{
    begin(PosterizeRows::Layer);
    MP_value(m_p, PosterizeRows::Steps) = 0.48f;
    const int w = 37, h = 140;
    const Image src = enginetest::noisyImage(w, h, 6, 0.1f, [](int x, int, int c) { return 3000.f + 1500.f * x + 5000.f * c; });
    const auto runOn = [&](const Image& in) {
        Image s = in, d(in.size(), 9);
        EXPECT_EQ(posterize(w, h, s, d), 0);
        return d;
    };
    const Image full = enginetest::expectSameOnEveryThreadCountAndInPlace(
        src, runOn, [&](Image& same) { return posterize(w, h, same, same); });
    EXPECT_NE(full, src);
    // At half opacity the result must be the mean of source and full effect; 1.5 levels leave room
    // for rounding.
    MP_row(m_p, PosterizeRows::Layer)[1] = 50.f;
    const Image half = runOn(src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(half[i]), 0.5f * (float(src[i]) + float(full[i])), 1.5f) << i;
}

TEST_F(SplitHosts, PopartHandsItsValuesAndCopiesTheScratch)
{
    begin(PopartRows::Layer);
    using namespace PopartRows;
    MP_value(m_p, Tiles) = 0.12f;
    MP_value(m_p, Hue) = 0.75f;
    MP_value(m_p, Saturation) = 0.5f;
    MP_value(m_p, Distance) = 0.f;
    MP_value(m_p, Steps) = 1.f;
    const int w = 13, h = 70;
    const Image src = enginetest::flatImage(w, h, 100, 200, 300);
    for (float opacity : {100.f, 50.f}) {
        SCOPED_TRACE(opacity);
        g_fullRows = g_reducedRows = 0;
        MP_row(m_p, Layer)[1] = opacity;
        Image s = src, d(src.size(), 9);
        ASSERT_EQ(popart(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        // Any opacity below 100 needs the mixing worker; at exactly 100 the reduced one runs. The
        // other counter must stay at 0, so the two are never combined within one run.
        const bool full = opacity < 100.f;
        EXPECT_EQ((full ? g_fullRows : g_reducedRows).load(), h);
        EXPECT_EQ((full ? g_reducedRows : g_fullRows).load(), 0);
        for (size_t i = 0; i < d.size(); i += 3) {
            // The slider at 0.12 gives two tiles; the extra 1000 marks the full worker, so the
            // pixels confirm what the counters say.
            ASSERT_EQ(d[i], 2 + (full ? 1000 : 0));
            ASSERT_EQ(d[i + 1], 1250); // hue offset 0.25
            ASSERT_EQ(d[i + 2], 5);    // q = 0.005
        }
    }
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return popart(w, h, s, d); }), 1);
}

TEST_F(SplitHosts, UnderWaterChoosesItsWorkerAndCoversEveryRowOnce)
{
    begin(UnderWaterRows::Layer);
    MP_value(m_p, UnderWaterRows::Depth) = 0.3f;
    const int w = 5, h = 300;
    const Image src = enginetest::flatImage(w, h, 1, 2, 3);
    for (int threads : {1, 3, 8})
        for (float opacity : {100.f, 20.f}) {
            SCOPED_TRACE(testing::Message() << threads << " tasks, opacity " << opacity);
            MP_UI_SetIdealThreadCount(threads);
            g_fullRows = g_reducedRows = 0;
            MP_row(m_p, UnderWaterRows::Layer)[1] = opacity;
            // The 9 in the destination matches none of the expected values, so a row that no task
            // wrote is noticed.
            Image s = src, d(src.size(), 9);
            ASSERT_EQ(underWater(w, h, s, d), 0);
            const bool full = opacity < 100.f;
            // Together with the pixel checks below this shows that each row ran once: every row
            // carries a worker's mark, and the ranges add up to exactly the height, which leaves
            // no room for a repeat.
            EXPECT_EQ(g_fullRows + g_reducedRows, h);
            EXPECT_EQ((full ? g_fullRows : g_reducedRows).load(), h);
            for (size_t i = 0; i < d.size(); i += 3) {
                // Depth 0.3 in thousandths.
                ASSERT_EQ(d[i], 300);
                ASSERT_EQ(d[i + 1], UnderWaterRows::Geometry);
                ASSERT_EQ(d[i + 2], full ? 1 : 0);
            }
        }
}

} // namespace
