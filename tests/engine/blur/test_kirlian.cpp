// The Kirlian streak engine: the stepping of straight streaks (fixed point
// against float), the weight rows and their reach, the step cap, the glow host on
// a uniform picture and on an edge (the two "Basis" ends send the streaks to
// opposite sides), the same picture on every thread count, the layer opacity
// through the full merge, in place, and every failed allocation leaving the
// destination untouched.
#include "engine/blur/MP_kirlian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/engine_fixture.h"
#include "kirlian_fixture.h"

namespace {

using enginetest::Image;
using kirliantest::failEveryRequest;
using Pixels = std::vector<std::pair<int, int>>;

Pixels trace(int x, int y, float dx, float dy, int n, int W, int H, bool fixedPoint)
{
    Pixels out;
    MP_kirlianStraightStreak(x, y, dx, dy, n, W, H, fixedPoint, [&](int px, int py, int k) {
        EXPECT_EQ(k, int(out.size()));
        out.emplace_back(px, py);
    });
    return out;
}

struct StreakCase {
    int x, y;
    float dx, dy;
    int n, W, H;
    int deposits; // how many pixels the streak reaches before the edge stops it
};

// Steps of whole multiples of 1/32768, so float and fixed point add exactly.
constexpr StreakCase kStreaks[] = {
    {5, 5, 0.5f, 0.25f, 8, 20, 20, 8},     // stays inside: the bounds tests are skipped
    {5, 5, -0.75f, 0.f, 20, 20, 20, 8},    // position -0.25 still counts as column 0
    {2, 2, 0.f, -1.f, 10, 8, 8, 3},        // reaches -1: stops at the top edge
    {6, 1, 0.375f, 0.125f, 50, 8, 4, 6},   // leaves through the right edge
    {0, 3, 0.0625f, 0.5f, 50, 30, 4, 2},   // leaves through the bottom edge
    {3, 3, -0.5f, -0.5f, 40, 10, 10, 8},   // diagonal to the corner
    {4, 4, 0.f, 0.f, 12, 9, 9, 12},        // no direction: every deposit on its own pixel
};

TEST(KirlianStreak, FixedPointAndFloatDepositTheSamePixels)
{
    for (const StreakCase& c : kStreaks) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " by " << c.dx << "," << c.dy);
        const Pixels f = trace(c.x, c.y, c.dx, c.dy, c.n, c.W, c.H, false);
        const Pixels q = trace(c.x, c.y, c.dx, c.dy, c.n, c.W, c.H, true);
        EXPECT_EQ(f, q);
        ASSERT_EQ(int(f.size()), c.deposits);
        EXPECT_EQ(f.front(), std::make_pair(c.x, c.y));
        for (const auto& [px, py] : f) {
            EXPECT_GE(px, 0);
            EXPECT_LT(px, c.W);
            EXPECT_GE(py, 0);
            EXPECT_LT(py, c.H);
        }
    }
}

TEST(KirlianTables, ReachIsClampedToTheWeightRows)
{
    struct Case {
        float s, q;
        int reach;
    };
    const Case cases[] = {{1.f, 1.f, 25}, {0.5f, 0.5f, 6}, {0.01f, 1.f, 1}, {1.f, 3.f, 50}, {4.f, 1.f, 50}};
    for (const Case& c : cases) {
        MP_Params p;
        enginetest::clearParams(p);
        p.previewscalingfactor = c.s;
        p.unit_kernel_multiplier = c.q;
        EXPECT_EQ(MP_kirlianReach(&p), c.reach) << c.s << " " << c.q;
    }
}

TEST(KirlianTables, WeightRowsHoldOddAndEvenWeights)
{
    MP_kirlianFillWeightRows(3);
    struct Case {
        int j;
        float odd, even;
    };
    const Case cases[] = {{0, 0.f, 3.f}, {-2, -1.f, 1.f}, {2, 1.f, 1.f}, {5, 0.5f, 0.5f}, {-50, -3.f / 51.f, 3.f / 51.f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(localexp[50 + c.j], c.odd) << c.j;
        EXPECT_FLOAT_EQ(localexp[MP_LOCALEXP_SIZE + 50 + c.j], c.even) << c.j;
    }
}

TEST(KirlianTables, StepCapCountsMultiplicationsUntilTheWeightIsSpent)
{
    struct Case {
        float start, decay;
        int cap, steps;
    };
    const Case cases[] = {{0.00005f, 0.99f, 5000, 0}, {0.0002f, 0.5f, 5000, 2}, {1.f, 0.999f, 5000, 5000},
                          {0.1f, 0.99f, 5000, 688}, {0.1f, 0.99f, 100, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_kirlianStepCap(c.start, c.decay, c.cap), c.steps) << c.start << " " << c.decay;
}

TEST(KirlianDeposits, FixedPointSumsDoNotDependOnOrder)
{
    std::vector<float> values;
    for (int k = 0; k < 200; ++k)
        values.push_back(0.013f * float(k % 17) + 1e-6f * float(k));
    int64_t forward[1] = {0}, backward[1] = {0};
    for (float v : values)
        MP_kirlianDeposit(forward, 0, v);
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        MP_kirlianDeposit(backward, 0, *it);
    EXPECT_EQ(forward[0], backward[0]);
    double sum = 0;
    for (float v : values)
        sum += v;
    EXPECT_NEAR(double(*MP_kirlianDepositsToFloat(forward, 1)), sum, 1e-4);
}

TEST(KirlianLanes, CountDependsOnThePlaneSizeOnly)
{
    struct Case {
        size_t elements;
        int lanes;
    };
    const size_t mp24 = size_t(6000) * 4000;
    const Case cases[] = {{0, 8}, {37 * 29 * 3, 8}, {mp24, 8}, {mp24 * 3, 4}, {mp24 * 6, 2}, {size_t(1) << 31, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MP_kirlianLaneCount(c.elements), c.lanes) << c.elements;
        for (int threads : {1, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(MP_kirlianLaneCount(c.elements), c.lanes) << c.elements << " on " << threads;
        }
    }
}

// Lanes whose float sum depends on the order of the additions.
TEST(KirlianLanes, ClearThenSumAddsTheLanesInLaneOrder)
{
    enginetest::KeepRunSettings keep;
    const int rows = 13, rowElements = 7;
    const size_t n = size_t(rows) * rowElements;
    std::vector<float> once;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        MP_Params p;
        enginetest::clearParams(p);
        MP_KirlianLanes lanes(rows, rowElements);
        ASSERT_TRUE(lanes.ok());
        ASSERT_EQ(lanes.count(), 8);
        for (int k = 0; k < lanes.count(); ++k)
            std::fill(lanes.lane(k), lanes.lane(k) + n, 7.f); // what a reused block may hold
        lanes.clear(&p);
        for (int k = 0; k < lanes.count(); ++k)
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(lanes.lane(k)[i], 0.f) << k << " " << i;
        const float values[] = {1e8f, 3.f, -1e8f, 0.37f, 5e-4f, 2.5f, -0.11f, 1e-3f};
        for (int k = 0; k < lanes.count(); ++k)
            for (size_t i = 0; i < n; ++i)
                lanes.lane(k)[i] = values[(size_t(k) + i) % 8] * float(1 + i % 3);
        std::vector<float> expected(n);
        for (size_t i = 0; i < n; ++i) {
            float sum = lanes.lane(0)[i];
            for (int k = 1; k < lanes.count(); ++k)
                sum += lanes.lane(k)[i];
            expected[i] = sum;
        }
        const float* sum = lanes.sum(&p);
        ASSERT_EQ(sum, lanes.lane(0));
        const std::vector<float> got(sum, sum + n);
        EXPECT_EQ(got, expected) << threads << " threads";
        if (once.empty())
            once = got;
        EXPECT_EQ(got, once) << threads << " threads";
    }
}

struct LaneVisits : TaskValues {
    int32_t lanes = 0;
    std::vector<std::vector<std::pair<int, int>>> bands; // per lane: the row ranges met, in order
};

void recordLaneBand(TaskFuncParams t)
{
    LaneVisits& v = *static_cast<LaneVisits*>(t.values);
    MP_kirlianForEachLane(t, v.lanes, [&](int32_t lane) { v.bands[size_t(lane)].emplace_back(t.yfrom, t.yto); });
}

TEST(KirlianLanes, EveryLaneMeetsEveryRowOnceAndInOrderOnEveryThreadCount)
{
    enginetest::KeepRunSettings keep;
    for (int lanes : {1, 3, 8})
        for (int threads : {1, 2, 5, 8})
            for (int rows : {1, 7, 100, 523}) {
                SCOPED_TRACE(testing::Message() << lanes << " lanes, " << threads << " threads, " << rows << " rows");
                MP_UI_SetIdealThreadCount(threads);
                MP_Params p;
                enginetest::clearParams(p);
                LaneVisits v;
                v.lanes = lanes;
                v.bands.resize(size_t(lanes));
                testing::internal::CaptureStdout();
                MP_kirlianRunLaneBands(recordLaneBand, MP_taskTemplate(&p, &v), rows, 8, lanes);
                testing::internal::GetCapturedStdout();
                for (const auto& bands : v.bands) {
                    int next = 0;
                    for (const auto& [from, to] : bands) {
                        EXPECT_EQ(from, next);
                        EXPECT_GT(to, from);
                        next = to;
                    }
                    EXPECT_EQ(next, rows);
                }
            }
}

class KirlianHost : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    MP_Params m_p;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        m_p = testsupport::DispatchRecord("MP_calcPixelKirlian", 0.f, 1.f);
        using namespace KirlianRows;
        MP_value(m_p, Smoothing) = 0.1f;
        MP_value(m_p, Length) = 0.5f;
        MP_value(m_p, Glow) = 0.35f;
        MP_value(m_p, Original) = 1.f;
        MP_value(m_p, Base) = 1.f;
        MP_value(m_p, Cohesion) = 0.5f;
        MP_value(m_p, Unrest) = 0.f;
        float* tint = MP_row(m_p, Tint);
        tint[2] = tint[3] = tint[4] = 1.f;
        MP_row(m_p, Layer)[0] = 0.f;
        MP_row(m_p, Layer)[1] = 100.f;
    }
    int run(int w, int h, Image& src, Image& dst)
    {
        return MP_calcPixelKirlian(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                   6, 6, &m_p);
    }
    Image runQuiet(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 7);
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(w, h, s, d), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(s, src);
        return d;
    }
};

Image edgePicture(int w, int h, bool vertical)
{
    return enginetest::noisyImage(w, h, 5, 0.f, [=](int x, int y, int) {
        return (vertical ? x >= w / 2 : y >= h / 2) ? 50000.f : 4000.f;
    });
}

TEST_F(KirlianHost, UniformPictureGivesTheReducedCopyTimesOriginal)
{
    const int w = 24, h = 18;
    MP_value(m_p, KirlianRows::Original) = 0.6f;
    const Image src = enginetest::flatImage(w, h, 30000, 20000, 10000);
    Image s = src, d(src.size(), 0), copy(src.size(), 0);
    ASSERT_EQ(MP_kirlianReduceContrast(w, h, reinterpret_cast<float*>(s.data()), copy.data(), 6, 6, &m_p), 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(run(w, h, s, d), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms normalize glow - 0.000000\r\n"), std::string::npos) << out;
    const char* stages[] = {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
                            "create random vector field", "calc streaks", "normalize glow", "merge"};
    size_t at = 0;
    for (const char* stage : stages) {
        const size_t found = out.find(std::string(" ms ") + stage, at);
        ASSERT_NE(found, std::string::npos) << stage;
        at = found;
    }
    for (size_t i = 0; i < d.size(); ++i) {
        const float e = MP_min(1.f, float(copy[i]) * MP_SAMPLE_SCALE * 0.6f);
        ASSERT_EQ(d[i], uint16_t(int(e * 65535.f))) << i;
    }
}

TEST_F(KirlianHost, BaseEndsSendTheStreaksToOppositeSides)
{
    MP_value(m_p, KirlianRows::Original) = 0.f;
    const int w = 40, h = 40;
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "left/right edge" : "top/bottom edge");
        const Image src = edgePicture(w, h, vertical);
        double side[2][2] = {{0, 0}, {0, 0}}; // [base][dark end, bright end]
        for (int base = 0; base < 2; ++base) {
            MP_value(m_p, KirlianRows::Base) = float(base);
            const Image d = runQuiet(w, h, src);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The outermost lines on either side: streaks start everywhere
                    // (the reduced copy is a smooth ramp), but only those that run
                    // towards an end reach its outer lines.
                    const int along = vertical ? x : y;
                    if (along >= 4 && along < w - 4)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        side[base][along >= w / 2] += d[(size_t(y) * w + x) * 3 + c];
                }
        }
        EXPECT_GT(side[0][0], 2 * side[1][0]); // "dunkel": towards the dark end
        EXPECT_GT(side[1][1], 2 * side[0][1]); // "hell": towards the bright end
    }
}

TEST_F(KirlianHost, SamePictureOnEveryThreadCountAndRun)
{
    const int w = 37, h = 29;
    const Image src = enginetest::noisyImage(w, h, 9, 0.03f, [](int x, int y, int c) {
        return float((x * 1700 + y * 900 + c * 5000) % 60000) + ((x / 6 + y / 5) % 2) * 4000.f;
    });
    for (float unrest : {0.f, 0.8f}) {
        MP_value(m_p, KirlianRows::Unrest) = unrest; // straight, then curved streaks
        MP_UI_SetIdealThreadCount(1);
        const Image one = runQuiet(w, h, src);
        EXPECT_NE(one, src);
        for (int threads : {2, 5, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(runQuiet(w, h, src), one) << threads << " threads, unrest " << unrest;
        }
        EXPECT_EQ(runQuiet(w, h, src), one);
    }
}

TEST_F(KirlianHost, HalfOpacityMixesTheSourceWithTheEffect)
{
    const int w = 31, h = 23;
    const Image src = edgePicture(w, h, true);
    const Image full = runQuiet(w, h, src);
    MP_row(m_p, KirlianRows::Layer)[1] = 50.f;
    const Image half = runQuiet(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(double(half[i]), (double(src[i]) + double(full[i])) / 2, 2.0) << i;
}

TEST_F(KirlianHost, InPlaceGivesTheSameResult)
{
    const int w = 27, h = 21;
    const Image src = edgePicture(w, h, false);
    const Image apart = runQuiet(w, h, src);
    Image same = src;
    testing::internal::CaptureStdout();
    ASSERT_EQ(run(w, h, same, same), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(same, apart);
}

TEST_F(KirlianHost, EveryFailedRequestLeavesTheDestinationUntouched)
{
    const int w = 22, h = 16;
    const Image src = edgePicture(w, h, true);
    const int failures = failEveryRequest(src, [&](Image& s, Image& d) {
        testing::internal::CaptureStdout();
        const int r = run(w, h, s, d);
        testing::internal::GetCapturedStdout();
        return r;
    });
    // The copy, the local-contrast step's own requests, the plane, the gradient,
    // the deposits and the random field all fail in turn.
    EXPECT_GE(failures, 4);
}

} // namespace

namespace {

TEST(KirlianTables, PrescaledIncrementsNeverWrap)
{
    struct Case {
        uint16_t value;
        float pull, shift;
    };
    // Liquify doubles the sideways pull and shifts the vertical one by 0.15.
    const Case cases[] = {{65535, 1.f, 0.f}, {0, 1.f, 0.f},    {65535, 2.f, 0.f},   {0, 2.f, 0.f},
                          {0, 2.f, 0.15f},   {0, 1.f, 0.15f},  {65535, -2.f, 0.15f}, {40000, 0.5f, 0.f},
                          {32767, 1.f, 0.f}, {32767, 0.f, 0.15f}};
    for (const Case& c : cases) {
        uint16_t g[3] = {c.value, 123, c.value};
        MP_kirlianPrescaleGradient(g, 1, c.pull, c.pull, c.shift);
        const double x = (double(c.value) - 32767) * c.pull / 65535 * 32768;
        const double y = ((double(c.value) - 32767) * c.pull / 65535 - c.shift) * 32768;
        EXPECT_NEAR(MP_kirlianIncrement(g[0]), std::clamp(x, -32767.0, 32768.0), 1.0) << c.value << " " << c.pull;
        EXPECT_NEAR(MP_kirlianIncrement(g[2]), std::clamp(y, -32767.0, 32768.0), 1.0) << c.value << " " << c.pull;
        EXPECT_EQ(g[1], 123);
    }
}

class SoftKirlianHost : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    MP_Params m_p;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        m_p = kirliantest::streamRecord("MP_calcPixelSoftKirlian", 0.1f, 0.495f, 0.1f);
    }
    int run(int w, int h, Image& src, Image& dst)
    {
        testing::internal::CaptureStdout();
        const int r = MP_calcPixelSoftKirlian(w, h, reinterpret_cast<float*>(src.data()),
                                              reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
        testing::internal::GetCapturedStdout();
        return r;
    }
    Image result(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 9);
        EXPECT_EQ(run(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        return d;
    }
};

Image streakPicture(int w, int h)
{
    return enginetest::noisyImage(w, h, 17, 0.02f, [](int x, int y, int c) {
        return float((x * 2100 + y * 700 + c * 4000) % 50000) + ((x / 5 + y / 4) % 2) * 9000.f;
    });
}

TEST_F(SoftKirlianHost, NoPullOrOneSampleReturnsTheSource)
{
    struct Case {
        float cohesion, length;
    };
    const Case cases[] = {{0.5f, 0.495f}, {0.5f, 1.f}, {0.05f, 0.f}, {0.95f, 0.001f}};
    const int w = 26, h = 19;
    const Image src = streakPicture(w, h);
    for (const Case& c : cases) {
        MP_value(m_p, SoftKirlianRows::Cohesion) = c.cohesion;
        MP_value(m_p, SoftKirlianRows::Length) = c.length;
        // The average of one pixel, through the layer step's float view.
        EXPECT_EQ(result(w, h, src), enginetest::floatView(src)) << c.cohesion << " " << c.length;
    }
}

TEST_F(SoftKirlianHost, PullBlursTheSameOnEveryThreadCount)
{
    const int w = 33, h = 25;
    const Image src = streakPicture(w, h);
    for (float cohesion : {0.f, 0.1f, 1.f}) {
        MP_value(m_p, SoftKirlianRows::Cohesion) = cohesion;
        MP_UI_SetIdealThreadCount(1);
        const Image one = result(w, h, src);
        EXPECT_NE(one, src) << cohesion;
        MP_UI_SetIdealThreadCount(6);
        EXPECT_EQ(result(w, h, src), one) << cohesion;
        Image same = src;
        ASSERT_EQ(run(w, h, same, same), 0);
        EXPECT_EQ(same, one) << "in place, " << cohesion;
    }
}

TEST_F(SoftKirlianHost, EveryFailedRequestLeavesTheDestinationUntouched)
{
    const int w = 20, h = 14;
    const Image src = streakPicture(w, h);
    const int failures = failEveryRequest(src, [&](Image& s, Image& d) { return run(w, h, s, d); });
    EXPECT_GE(failures, 3); // plane, gradient field, accumulation
}

} // namespace

namespace {

// A particle that follows a given path: deposit k at at[k] of value[k] (channel 0)
// and its negative (channel 1).
struct ScriptedParticle {
    const std::vector<uint32_t>* at = nullptr;
    const std::vector<float>* value = nullptr;
    size_t k = 0;
    bool step(uint32_t& a, float* v)
    {
        a = (*at)[k];
        v[0] = (*value)[k];
        v[1] = -v[0];
        return ++k < at->size();
    }
};

} // namespace

// Paths that revisit elements, stay on one for a run of steps and cross each
// other, with values of very different sizes (so that any other order of the
// adds gives other sums): the groups give every bit of adding one particle after
// another, each in step order, and stop a path at the step limit.
TEST(KirlianGroups, DepositLikeOneParticleAfterAnother)
{
    const int elements = 16, maxSteps = 40;
    std::mt19937 rng(7);
    std::vector<std::vector<uint32_t>> at(19);
    std::vector<std::vector<float>> value(at.size());
    for (size_t p = 0; p < at.size(); ++p) {
        const size_t length = p == 5 ? 60 : 1 + rng() % maxSteps; // particle 5 runs into the limit
        uint32_t e = rng() % elements;
        for (size_t k = 0; k < length; ++k) {
            if (rng() % 2 == 0)
                e = rng() % elements; // else a run on the same element
            at[p].push_back(e);
            value[p].push_back(rng() % 3 == 0 ? 1e7f * float(rng() % 100) : 1e-3f * float(rng() % 1000));
        }
    }
    std::vector<float> expected(elements * 2, 0.5f), plane = expected;
    for (size_t p = 0; p < at.size(); ++p)
        for (size_t k = 0; k < std::min<size_t>(at[p].size(), maxSteps); ++k) {
            expected[at[p][k] * 2] += value[p][k];
            expected[at[p][k] * 2 + 1] += -value[p][k];
        }
    MP_KirlianGroups<2, ScriptedParticle> groups(plane.data(), maxSteps);
    for (size_t p = 0; p < at.size(); ++p)
        groups.add(ScriptedParticle{&at[p], &value[p], 0});
    groups.flush();
    for (size_t i = 0; i < plane.size(); ++i)
        EXPECT_EQ(plane[i], expected[i]) << i;
}

// Stream lines walked side by side give every pixel the average of its own walk,
// in fixed and float stepping, in both layouts, for every sample count.
TEST(KirlianStreams, GroupsGiveTheAverageOfEveryPixelsOwnWalk)
{
    const int W = 37, H = 23;
    std::mt19937 rng(3);
    std::vector<uint16_t> image(size_t(W) * H * 3), gradient(image.size());
    for (uint16_t& v : image)
        v = uint16_t(rng() % 65536);
    for (uint16_t& v : gradient)
        v = uint16_t(32767 + int(rng() % 4001) - 2000);
    for (bool fixedPoint : {true, false})
        for (bool transposed : {false, true}) {
            MP_KirlianStream s;
            s.image = image.data();
            s.gradient = gradient.data();
            s.W = W;
            s.H = H;
            s.pullX = 0.9f;
            s.pullY = -0.7f;
            s.shiftY = transposed ? 0.01f : 0.f;
            s.fixedPoint = fixedPoint;
            s.transposed = transposed;
            std::vector<float> out(size_t(W) * H * 3, -1.f);
            MP_KirlianStreamGroup group(s);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    group.add(x, y, 1 + (x * 7 + y * 3) % 50, &out[(size_t(y) * W + size_t(x)) * 3]);
            group.flush();
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const float3 c = MP_kirlianStreamAverage(s, x, y, 1 + (x * 7 + y * 3) % 50);
                    const float* o = &out[(size_t(y) * W + size_t(x)) * 3];
                    ASSERT_TRUE(o[0] == c.x && o[1] == c.y && o[2] == c.z)
                        << x << " " << y << " fixed " << fixedPoint << " transposed " << transposed;
                }
        }
}

// The gradient data of a wide picture, whose inner pixels are formed side by
// side, against a crop just wide enough for one pixel's whole window, formed
// pixel by pixel: the same samples at every column.
TEST(KirlianTables, GradientDataOfPixelsSideBySideEqualsOnePixelAtATime)
{
    enginetest::KeepRunSettings keep;
    MP_Params p = testsupport::DispatchRecord("MP_calcPixelKirlian", 0.5f, 1.f);
    const int32_t reach = MP_kirlianReach(&p);
    int32_t widest = 0;
    for (int32_t dy = -reach; dy <= reach; ++dy)
        widest = std::max(widest, std::min<int32_t>(MP_windowRowHalfWidth(&p, dy), MP_KIRLIAN_MAX_REACH));
    ASSERT_GT(widest, 0);
    const int W = 2 * widest + 40, H = 2 * reach + 5, C = 2 * widest + 1;
    const Image src = enginetest::noisyImage(W, H, 9, 0.3f, [](int x, int y, int c) {
        return float((x * 2311 + y * 977 + c * 5000) % 60000);
    });
    // Gradient data of picture (w x h RGB48) with no smoothing.
    auto gradientData = [&](const uint16_t* image, int w, int h) {
        std::vector<float> plane(size_t(w) * h);
        std::vector<uint16_t> gradient(size_t(w) * h * 3);
        MP_KirlianValues v;
        v.sizex = w;
        v.sizey = h;
        v.reach = reach;
        v.image = image;
        v.plane = plane.data();
        v.gradient = gradient.data();
        MP_KirlianClock quiet(false);
        MP_kirlianGradientPasses(v, &p, 0, quiet);
        return gradient;
    };
    const std::vector<uint16_t> wide = gradientData(src.data(), W, H);
    for (int ox = 0; ox + C <= W; ++ox) {
        Image crop(size_t(C) * H * 3);
        for (int y = 0; y < H; ++y)
            std::copy_n(&src[(size_t(y) * W + size_t(ox)) * 3], C * 3, &crop[size_t(y) * C * 3]);
        const std::vector<uint16_t> narrow = gradientData(crop.data(), C, H);
        for (int y = 0; y < H; ++y)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(narrow[(size_t(y) * C + size_t(widest)) * 3 + k],
                          wide[(size_t(y) * W + size_t(ox + widest)) * 3 + k])
                    << "column " << ox + widest << " row " << y << " sample " << k;
    }
}

// The velocity changes formed in place over the random field are, bit for bit,
// the terms the curved step used to form from the field and the gradient.
TEST(KirlianTables, VelocityStepsInPlaceEqualTheStepsTerms)
{
    const size_t pixels = 1001;
    const float unrest = 0.02f * 0.7f, cohesion = -0.013f;
    std::mt19937 rng(5);
    std::vector<int16_t> field(pixels * 4), original(pixels * 2);
    std::vector<uint16_t> gradient(pixels * 3);
    for (size_t i = 0; i < pixels * 2; ++i)
        field[i] = original[i] = int16_t(2 * int(rng() % 32768) - 32767);
    for (uint16_t& g : gradient)
        g = uint16_t(rng() % 65536);
    const float* steps = MP_kirlianVelocitySteps(field.data(), gradient.data(), pixels, unrest, cohesion);
    ASSERT_EQ(static_cast<const void*>(steps), static_cast<const void*>(field.data()));
    for (size_t j = 0; j < pixels; ++j)
        for (int k = 0; k < 2; ++k) {
            const float term = float(original[j * 2 + size_t(k)]) * unrest / 65535.f +
                               float(int32_t(gradient[j * 3 + size_t(2 * k)]) - 32767) * cohesion / 65535.f;
            ASSERT_EQ(steps[j * 2 + size_t(k)], term) << j << " " << k;
        }
}

// Where the cohesion is 0 the curved step's change is drawn where it is met: for
// every pixel it equals, bit for bit, the table formed over the drawn field, and
// the generator ends where drawing the field leaves it. Sizes around the jump
// tables' 4096-draw parts, both signs of a zero cohesion.
TEST(KirlianTables, RandomStepsDrawnWhereMetEqualTheFieldsTable)
{
    const int32_t seed = 305419896;
    for (const size_t pixels : {size_t(1), size_t(2047), size_t(2048), size_t(6001)})
        for (const float cohesion : {0.f, -0.f})
            for (const float unrest : {0.001f, 0.02f * 0.37f, 0.02f}) {
                std::vector<int16_t> field(pixels * 4);
                std::vector<uint16_t> gradient(pixels * 3);
                std::mt19937 rng{unsigned(pixels)};
                for (uint16_t& g : gradient)
                    g = uint16_t(rng() % 65536);
                MP_UI_SetRandomSeed(seed);
                for (size_t i = 0; i < pixels * 2; ++i)
                    field[i] = int16_t(2 * MP_rand() - 32767);
                const int32_t end = MP_UI_GetRandomSeed();
                const float* table = MP_kirlianVelocitySteps(field.data(), gradient.data(), pixels, unrest, cohesion);
                const MP_KirlianRandomSteps drawn(seed, pixels, unrest);
                EXPECT_EQ(drawn.endState(), end) << pixels;
                for (size_t j = 0; j < pixels; ++j) {
                    float ddx = 0.f, ddy = 0.f;
                    drawn.at(j, ddx, ddy);
                    ASSERT_EQ(ddx, table[2 * j]) << pixels << " " << j;
                    ASSERT_EQ(ddy, table[2 * j + 1]) << pixels << " " << j;
                }
            }
}
