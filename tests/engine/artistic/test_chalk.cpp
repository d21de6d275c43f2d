// "Kreidezeichnung", this half: colour map, detail table and map, chalk stamps
// and composition, run through a stand-in host that sets the record pass by
// pass as the operator's host will (the min-max smoothing and the chalk texture
// pass, the other half, are left out: the working copy is the source).
#include "engine/artistic/MP_chalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;
using Map = std::vector<uint16_t>;
using namespace ChalkTaskRows;

MP_Params chalkRecord(float bleach, float blend = 0.f)
{
    MP_Params p = enginetest::artisticRecord(Layer);
    enginetest::setSliders(p, {{Details, 0.75f}, {Fineness, 0.5f}, {Bleaching, bleach}, {Blend, blend}});
    enginetest::setColourRow(p, Paper, 0.05f, 0.25f, 0.2f);
    return p;
}

struct ChalkRun {
    Image colour;
    Map detail, chalk;
    Image effect;
};

// The passes in the host's order on the record's values; the chalk map is
// normalised to 65535 as the host does after the texture pass.
ChalkRun runChalk(const Image& src, int W, int H, MP_Params p)
{
    const size_t n = size_t(W) * size_t(H);
    ChalkRun r{Image(n * 3, 1), Map(n, 1), Map(n, 0), Image(n * 3, 1)};
    ChalkValues v;
    MP_chalkRunValues(v, p);
    v.sizex = W;
    v.sizey = H;
    const TaskFuncParams tpl = MP_taskTemplate(&p, &v);
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = r.colour.data();
    MP_runRowBands(MP_TaskColMap_calcPixelChalkPaint, tpl, H);
    MP_runTablePass(MP_TaskDetMapTab_calcPixelChalkPaint, tpl);
    v.dest = r.detail.data();
    MP_runRowBands(MP_TaskDetMap_calcPixelChalkPaint, tpl, H);
    v.source = r.detail.data();
    v.dest = r.chalk.data();
    MP_runRowBands(MP_TaskChaMap_calcPixelChalkPaint, tpl, H);
    const float F = float(*std::max_element(r.chalk.begin(), r.chalk.end())) * MP_SAMPLE_SCALE;
    const float G = F > 0.f ? 1.f / F : 999.99994f;
    for (uint16_t& c : r.chalk)
        c = uint16_t(std::min(65535.f, float(c) * G));
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = r.effect.data();
    v.colormap = r.colour.data();
    v.chalkmap = r.chalk.data();
    MP_runRowBands(MP_TaskToImage_calcPixelChalkPaint, tpl, H);
    return r;
}

Image picture(int w, int h)
{
    Image img = enginetest::noisyImage(w, h, 3, 0.1f, [](int x, int y, int c) {
        return ((x / 6 + y / 5) % 2 ? 45000.f : 8000.f) + 6000.f * float(c);
    });
    img[0] = img[1] = img[2] = 0; // a black pixel
    return img;
}

class Chalk : public ::testing::Test {
protected:
    enginetest::KeepRunSettings keep_;
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
};

// "Bleichen" 1: every channel is 65536 before the scaling, the map is white.
TEST_F(Chalk, FullBleachingGivesAWhiteColourMap)
{
    const int w = 23, h = 17;
    const ChalkRun r = runChalk(picture(w, h), w, h, chalkRecord(1.f));
    for (size_t i = 0; i < r.colour.size(); ++i)
        ASSERT_EQ(r.colour[i], r.colour[i - i % 3]) << i;
    EXPECT_GE(*std::min_element(r.colour.begin(), r.colour.end()), 65534);
    // A record beyond the slider's end bleaches no further.
    EXPECT_EQ(runChalk(picture(w, h), w, h, chalkRecord(40.f)).colour, r.colour);
}

// "Bleichen" 0: the pixel's hue at full brightness; black gives white.
TEST_F(Chalk, NoBleachingGivesThePureHue)
{
    const int w = 23, h = 17;
    const Image src = picture(w, h);
    const ChalkRun r = runChalk(src, w, h, chalkRecord(0.f));
    for (size_t i = 0; i < r.colour.size(); i += 3) {
        const uint16_t* c = &r.colour[i];
        ASSERT_GE(std::max({c[0], c[1], c[2]}), 65534) << i;
        const float top = float(std::max({src[i], src[i + 1], src[i + 2]})) + 1.f;
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_NEAR(float(c[ch]) / 65535.f, (float(src[i + ch]) + 1.f) / top, 1e-4f) << i;
    }
    EXPECT_EQ(r.colour[0], r.colour[1]);
    EXPECT_EQ(r.colour[1], r.colour[2]);
}

TEST_F(Chalk, DetailTableLiftsFromAFifth)
{
    MP_Params p = chalkRecord(1.f);
    for (float details : {0.f, 0.75f, 1.f}) {
        MP_value(p, Details) = details;
        ChalkValues v;
        MP_chalkRunValues(v, p);
        EXPECT_FLOAT_EQ(v.detailexponent, (1.f - std::sqrt(details)) * 0.65f + 0.25f);
        std::fill(MP_temp_table, MP_temp_table + 65536, -1.f);
        MP_runTablePass(MP_TaskDetMapTab_calcPixelChalkPaint, MP_taskTemplate(&p, &v));
        for (int i = 0; i < 65536; ++i) {
            const float d = powf(float(i) * MP_SAMPLE_SCALE, v.detailexponent) - 0.2f;
            ASSERT_EQ(MP_temp_table[i], d < 0.f ? 0.f : d / 0.8f * 65535.f) << i;
        }
        EXPECT_EQ(MP_temp_table[0], 0.f);
        EXPECT_NEAR(MP_temp_table[65535], 65535.f, 0.1f);
    }
}

// One column: the eight neighbours fall on the pixel's own column, the row above
// and below three times each.
TEST_F(Chalk, DetailMapOfAOnePixelWideImage)
{
    const int h = 6;
    const uint16_t rows[h] = {1000, 1000, 40000, 40000, 9000, 65535};
    Image src(h * 3);
    for (int y = 0; y < h; ++y)
        src[size_t(y) * 3] = src[size_t(y) * 3 + 1] = src[size_t(y) * 3 + 2] = rows[y];
    MP_Params p = chalkRecord(1.f);
    const ChalkRun r = runChalk(src, 1, h, p);
    ChalkValues v;
    MP_chalkRunValues(v, p);
    MP_runTablePass(MP_TaskDetMapTab_calcPixelChalkPaint, MP_taskTemplate(&p, &v));
    for (int y = 0; y < h; ++y) {
        const int32_t c = 3 * rows[y];
        const int32_t above = 3 * rows[std::max(y - 1, 0)], below = 3 * rows[std::min(y + 1, h - 1)];
        const int32_t S = 3 * std::abs(c - above) + 3 * std::abs(c - below);
        EXPECT_EQ(r.detail[size_t(y)], uint16_t(int32_t(MP_temp_table[(S >> 3) / 3]))) << y;
    }
    EXPECT_EQ(r.detail[0], 0);
    EXPECT_GT(r.detail[2], 0);
}

// A flat image: no detail, no stamp, the effect is the ground alone.
TEST_F(Chalk, FlatImageGivesTheGroundOnly)
{
    const int sizes[][2] = {{19, 13}, {1, 1}, {1, 6}, {8, 1}}; // single pixels and lines too
    for (const auto& size : sizes)
        for (float g : {0.f, 0.3f, 1.f}) {
            const int w = size[0], h = size[1];
            const Image src = enginetest::flatImage(w, h, 30000, 12000, 50000);
            const MP_Params p = chalkRecord(0.4f, g);
            const ChalkRun r = runChalk(src, w, h, p);
            EXPECT_EQ(r.detail, Map(r.detail.size(), 0));
            EXPECT_EQ(r.chalk, Map(r.chalk.size(), 0));
            const float paper[3] = {0.05f, 0.25f, 0.2f};
            for (size_t i = 0; i < r.effect.size(); ++i)
                ASSERT_EQ(r.effect[i], uint16_t(int32_t(float(src[i]) * g + paper[i % 3] * 65535.f * (1.f - g))))
                    << w << "x" << h << " blend " << g << " at " << i;
        }
}

// Where the chalk is full the effect is the colour map; where there is none, the ground.
TEST_F(Chalk, CompositionMixesColourMapAndGround)
{
    const int w = 31, h = 27;
    const Image src = picture(w, h);
    const ChalkRun r = runChalk(src, w, h, chalkRecord(0.2f, 0.5f));
    int full = 0, none = 0;
    for (size_t i = 0; i < r.chalk.size(); ++i) {
        if (r.chalk[i] == 65535) {
            ++full;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(r.effect[i * 3 + c], r.colour[i * 3 + c], 1) << i;
        } else if (r.chalk[i] == 0) {
            ++none;
        }
    }
    EXPECT_GT(full, 0);
    EXPECT_LT(none, int(r.chalk.size()));
}

// The chalk map stamped on 1 and on 16 tasks (stamps crossing into the rows of
// other tasks) equals the maximum of all stamps laid one after another.
TEST_F(Chalk, StampMapIsTheSameOnOneAndSixteenTasks)
{
    const int w = 70, h = 64;
    std::mt19937 rng(5);
    Map detail(size_t(w * h), 0);
    for (uint16_t& o : detail)
        o = rng() % 4 == 0 ? uint16_t(rng() % 65536) : 0;
    MP_Params p = chalkRecord(1.f);
    MP_value(p, Fineness) = 0.f;
    ChalkValues v;
    MP_chalkRunValues(v, p);
    v.sizex = w;
    v.sizey = h;
    const float C = MP_chalkStampScale(w, h, v.fineness);
    EXPECT_EQ(C, 7.f);
    Map reference(detail.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t o = detail[size_t(y * w + x)];
            const int r = int(float(o) * MP_SAMPLE_SCALE * C);
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (dx * dx + dy * dy >= r * r || x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h)
                        continue;
                    const int s = int((1.f - float(dx * dx + dy * dy) * (1.f / float(r * r))) * float(o));
                    uint16_t& m = reference[size_t((y + dy) * w + x + dx)];
                    m = std::max<uint16_t>(m, uint16_t(s));
                }
        }
    v.source = detail.data();
    for (int threads : {1, 16}) {
        MP_UI_SetIdealThreadCount(threads);
        Map chalk(detail.size(), 0);
        v.dest = chalk.data();
        MP_runRowBands(MP_TaskChaMap_calcPixelChalkPaint, MP_taskTemplate(&p, &v), h);
        EXPECT_EQ(chalk, reference) << threads << " tasks";
    }
    EXPECT_NE(reference, Map(reference.size(), 0));
}

TEST(ChalkStampScale, FromTheLongerSideAndTheFineness)
{
    EXPECT_EQ(MP_chalkStampScale(100, 80, 0.f), 7.f);
    EXPECT_EQ(MP_chalkStampScale(100, 80, 1.f), 3.5f);
    EXPECT_EQ(MP_chalkStampScale(1000, 2000, 0.5f), 0.75f * (2000.f * 0.02f));
    EXPECT_EQ(MP_chalkStampScale(100, 80, 7.f), 3.5f); // a hostile fineness stays within 0..1
}

} // namespace
