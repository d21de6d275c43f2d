// Starry sky host, run with stand-in workers in place of the operator's other
// half: the stand-ins copy the star layer into the destination and keep the run
// record they are handed. Checked: the record and the sharpness table, the worker
// choice, a disc's falloff, its wrap at the edges and the brighter value winning,
// no stars at density 0 and almost none at size 0, the same layer on every run
// and thread count, the source never written, and a missing star layer. The real
// blending workers: the blend law on a sky-coloured picture, no stars at or below
// the horizon row nor in a white sky, and the same picture on every thread count.
#include "engine/artistic/MP_stars.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
namespace Rows = StarsRows;

std::atomic<int> g_fullRows{0}, g_reducedRows{0};
std::mutex g_seenLock;
StarsValues g_seen;

// Copies the star layer into the destination rows and keeps the record.
template <bool Full> void standIn(TaskFuncParams t)
{
    const StarsValues& v = *static_cast<const StarsValues*>(t.values);
    {
        std::lock_guard<std::mutex> lock(g_seenLock);
        g_seen = v;
    }
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int i = 0; i < v.sizex * 3; ++i) {
            const size_t o = size_t(y) * size_t(v.sizex) * 3 + size_t(i);
            out[o] = v.texture[o];
        }
    (Full ? g_fullRows : g_reducedRows) += t.yto - t.yfrom;
}
const StarsTasks kStandIns{standIn<true>, standIn<false>};

int32_t starsHost(int32_t w, int32_t h, float* s, float* d, uint32_t in, uint32_t out, MP_Params* p)
{
    return MP_starsHost(kStandIns, w, h, s, d, in, out, p);
}

int litPixels(const Image& img)
{
    int n = 0;
    for (size_t i = 0; i < img.size(); i += 3)
        n += img[i] != 0 || img[i + 1] != 0 || img[i + 2] != 0;
    return n;
}

class Stars : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        g_fullRows = g_reducedRows = 0;
        start(Rows::Layer, starsHost);
        enginetest::setSliders(m_p, {{Rows::Density, 0.15f}, {Rows::Size, 0.35f}, {Rows::Sharpness, 0.5f}});
        MP_row(m_p, Rows::Horizon)[0] = 0.5f;
        MP_row(m_p, Rows::Horizon)[1] = 0.5f;
        enginetest::setColourRow(m_p, Rows::SkyColour, 0.2f, 0.3f, 0.5f);
    }
};

TEST_F(Stars, TheWorkersGetTheRunRecordAndTheSharpnessTable)
{
    const int w = 64, h = 48;
    const Image src = enginetest::flatImage(w, h, 1000, 2000, 3000);
    MP_row(m_p, Rows::Horizon)[0] = 0.25f;
    MP_row(m_p, Rows::Horizon)[1] = 0.625f;
    enginetest::setColourRow(m_p, Rows::SkyColour, 0.1f, 0.4f, 0.7f);
    MP_value(m_p, Rows::Sharpness) = 0.25f;
    m_p.previewscalingfactor = 0.5f;
    Image s = src, d(src.size(), 7);
    ASSERT_EQ(hostRun(w, h, s, d), 0);
    EXPECT_EQ(g_seen.sizex, w);
    EXPECT_EQ(g_seen.sizey, h);
    EXPECT_EQ(g_seen.source, static_cast<void*>(s.data()));
    EXPECT_EQ(g_seen.dest, static_cast<void*>(d.data()));
    EXPECT_EQ(g_seen.geometryrow, Rows::Geometry);
    EXPECT_FLOAT_EQ(g_seen.lightx, 0.25f);
    EXPECT_FLOAT_EQ(g_seen.lighty, 0.625f);
    EXPECT_FLOAT_EQ(g_seen.tintcolor[0], 0.1f);
    EXPECT_FLOAT_EQ(g_seen.tintcolor[1], 0.4f);
    EXPECT_FLOAT_EQ(g_seen.tintcolor[2], 0.7f);
    EXPECT_FLOAT_EQ(g_seen.texpower, 1.f + 46.f * 0.25f);
    EXPECT_FLOAT_EQ(g_seen.starsize, 0.35f * 0.5f);
    EXPECT_FLOAT_EQ(g_seen.stardensity, 0.15f * 0.15f);
    EXPECT_EQ(g_reducedRows, h);
    EXPECT_EQ(g_fullRows, 0);
    for (int i : {0, 1, 777, 32768, 60000, 65535}) {
        const float expected = std::pow(float(i) / 65535.f, 12.5f);
        EXPECT_NEAR(MP_temp2_table[i], expected, 1e-4f * expected) << i;
    }
}

TEST_F(Stars, AnOpacityBelowOneOrASelectiveAreaTakesTheFullWorker)
{
    const int w = 20, h = 70;
    const Image src = enginetest::flatImage(w, h, 1000, 1000, 1000);
    MP_row(m_p, Rows::Layer)[1] = 80.f;
    hostRunOn(w, h, src);
    EXPECT_EQ(g_fullRows, h);
    MP_row(m_p, Rows::Layer)[1] = 100.f;
    enginetest::setGeometrySet(m_p, Rows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.4f);
    hostRunOn(w, h, src);
    EXPECT_EQ(g_fullRows, 2 * h);
    EXPECT_EQ(g_reducedRows, 0);
}

TEST(StarDisc, FallsOffFromItsCentreWrapsAtTheEdgesAndTheBrighterValueWins)
{
    const int w = 16, h = 12;
    Image layer(size_t(w) * h * 3, 0);
    const MP_Star star{0, 0, 0.f, 0.f, 3.f, {60000.f, 30000.f, 9000.f}};
    MP_drawStar(layer.data(), w, h, star);
    EXPECT_EQ(layer[0], 60000); // the centre gets the whole colour
    EXPECT_EQ(layer[2], 9000);
    const auto at = [&](int x, int y) { return int(layer[(size_t(y) * w + x) * 3]); };
    EXPECT_NEAR(at(1, 0), 60000.f * std::pow(2.f / 3.f, 3.f), 1.f);
    EXPECT_EQ(at(w - 1, h - 1), at(1, 1)) << "the disc continues across both edges";
    EXPECT_GT(at(w - 2, 0), 0);
    EXPECT_EQ(at(3, 0), 0) << "the rim itself stays dark";
    EXPECT_EQ(at(8, 6), 0);
    // A dimmer star on top keeps the brighter values.
    const Image before = layer;
    MP_drawStar(layer.data(), w, h, MP_Star{1, 0, 0.f, 0.f, 2.f, {100.f, 100.f, 100.f}});
    EXPECT_EQ(layer[0], before[0]);
    EXPECT_EQ(at(1, 0), int(before[3]));
}

TEST_F(Stars, NoDensityGivesNoStarsAndNoSizeAlmostNone)
{
    const int w = 90, h = 70;
    const Image src = enginetest::flatImage(w, h, 5000, 5000, 5000);
    const int many = litPixels(hostRunOn(w, h, src));
    EXPECT_GT(many, 200);
    MP_value(m_p, Rows::Size) = 0.f;
    EXPECT_LT(litPixels(hostRunOn(w, h, src)), 3);
    MP_value(m_p, Rows::Size) = 0.35f;
    MP_value(m_p, Rows::Density) = 0.f;
    EXPECT_EQ(litPixels(hostRunOn(w, h, src)), 0);
}

TEST_F(Stars, SameLayerOnEveryRunAndThreadCountAndTheSourceStays)
{
    const int w = 73, h = 101;
    const Image src = enginetest::flatImage(w, h, 4000, 8000, 12000);
    MP_value(m_p, Rows::Density) = 0.6f;
    // hostRunOn checks the source after every run.
    expectRepeatableAtOpacities(w, h, src, Rows::Layer, {100.f, 60.f});
}

TEST_F(Stars, AMissingStarLayerGivesMinusOneAndLeavesTheDestination)
{
    const int w = 24, h = 20;
    const Image src = enginetest::flatImage(w, h, 4000, 8000, 12000);
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 1);
    // A star layer of another pixel size is none.
    g_fullRows = g_reducedRows = 0;
    Image s = src, d(src.size(), 9);
    EXPECT_EQ(starsHost(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 3, &m_p),
              -1);
    EXPECT_EQ(d, Image(src.size(), 9));
    EXPECT_EQ(g_fullRows + g_reducedRows, 0);
}

// The real workers through the dispatched host, on a dark grey picture under a
// grey sky (so the colour match is complete and the table reads its last entry).
class StarsBlend : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Rows::Layer, MP_calcPixelStars);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        enginetest::setSliders(m_p, {{Rows::Density, 0.8f}, {Rows::Size, 0.35f}, {Rows::Sharpness, 0.5f}});
        MP_row(m_p, Rows::Horizon)[1] = 0.5f;
        enginetest::setColourRow(m_p, Rows::SkyColour, 0.2f, 0.2f, 0.2f);
    }
    static constexpr uint16_t kSky[3] = {3000, 3000, 3000}; // the sky colour's hue, dark
};

TEST_F(StarsBlend, AboveTheHorizonTheStarLayerShowsByDarknessAndHeightAndBelowItNothing)
{
    const int w = 80, h = 60;
    const Image src = enginetest::flatImage(w, h, kSky[0], kSky[1], kSky[2]);
    const Image out = hostRunOn(w, h, src);
    Image layer(src.size());
    MP_drawStarLayer(layer.data(), w, h, 0.8f, 0.35f);
    const float hz = float(h) * 0.5f;
    const float Y = (0.299f * kSky[0] + 0.587f * kSky[1] + 0.114f * kSky[2]) / 65535.f;
    int starred = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (float(y) >= hz) {
                    ASSERT_EQ(out[i], src[i]) << "no star at or below the horizon, row " << y;
                    continue;
                }
                const float k = (1.f - Y * Y) * (hz - float(y)) / hz;
                const float expected = (float(src[i]) * (1.f - k) + float(layer[i]) * k);
                // The match may read the table one entry before its end: (65534 / 65535)^24.
                ASSERT_NEAR(float(out[i]), expected, 2.f + 0.0005f * expected) << x << "," << y << " channel " << c;
                starred += out[i] > src[i] + 1000;
            }
    EXPECT_GT(starred, 50);
}

TEST_F(StarsBlend, AWhiteSkyOrAColourFarFromTheSkyGetsNoStars)
{
    const int w = 64, h = 48;
    for (const auto& colour : {std::array<uint16_t, 3>{65535, 65535, 65535}, std::array<uint16_t, 3>{6000, 0, 0}}) {
        SCOPED_TRACE(colour[1]);
        const Image src = enginetest::flatImage(w, h, colour[0], colour[1], colour[2]);
        MP_value(m_p, Rows::Sharpness) = 1.f; // a red far from a blue sky then matches to almost nothing
        const Image out = hostRunOn(w, h, src);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(int(out[i]), int(src[i]), 1) << i;
    }
}

TEST_F(StarsBlend, TheSamePictureOnEveryThreadCountInPlaceAndAtAnOpacity)
{
    const int w = 61, h = 47;
    const Image src = enginetest::flatImage(w, h, kSky[0], kSky[1], kSky[2]);
    expectRepeatableAtOpacities(w, h, src, Rows::Layer, {100.f, 60.f});
}

} // namespace
