// The clone stamp: the soft stamp's 12-bit weights, a radius of 0 and dabs at the
// border; the replay's skipped dabs and its radius clamp; the forbidden discs; the
// variation map before and after its automatic levels; the search (the copy of a
// pattern found, forbidden discs respected, -2/-3, the same place on 1 and on all
// threads, tasks without a candidate) and the overlay (also a dab whose source is
// its destination).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_stencil.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

using enginetest::flatImage;
Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b) { return flatImage(w, h, r, g, b); }

// A deterministic texture with no repeats: every pixel differs from its neighbours.
Image texture(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * size_t(h) * 3);
    uint32_t s = seed;
    for (auto& v : img) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return img;
}

// Reads one sample of an interleaved RGB image; c is 0 to 2, and the coordinates must lie inside
// the image because nothing checks them.
uint16_t at(const Image& img, int w, int x, int y, int c) { return img[(size_t(y) * w + x) * 3 + c]; }

// Counts samples, not pixels, so one fully changed pixel counts 3. Both images must have the same
// size, as the loop runs over the length of the first.
size_t changedSamples(const Image& a, const Image& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The keep member is constructed before SetUp runs and destroyed after the test body, so it spans
// everything a test does to the run settings.
class Stencil : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        MP_StencilSetupTables();
    }
    enginetest::KeepRunSettings keep;
};

TEST_F(Stencil, SoftStampWeightsFallFromTheSourceAtTheCentreToNothingAtTheRim)
{
    const int w = 40, h = 40;
    const Image src = flat(w, h, 40000, 20000, 0);
    Image dst = flat(w, h, 0, 4096, 65535);
    // R = 40 x 0.25 = 10; centres (20, 20) and (20, 20).
    ASSERT_EQ(MP_UI_StencilCopy(w, h, dst.data(), src.data(), 0.5f, 0.5f, 0.25f, 0.5f, 0.5f), 0);
    struct Case {
        int ox, oy;
    };
    // The offsets cover the centre, the inside, the last pixels before the rim, the rim itself at
    // distance 10 and a point beyond it.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{5, 5}, Case{0, 9}, Case{7, 7}, Case{10, 0}, Case{0, 12}}) {
        const float d2 = float(c.ox * c.ox + c.oy * c.oy);
        int32_t G = 0;
        // The rim is excluded: at (10, 0) d2 is exactly 100, G stays 0 and the destination keeps
        // its value.
        if (100.f > d2) {
            // The weight is 1 - (d2 / R2)^2 in units of 1/4096. At (0, 9) d2 = 81, q = 0.81 and G
            // = 1408, so red becomes (1408 x 40000) >> 12 = 13750. The factor is written as 0.1f *
            // 0.1f because truncation can turn a tiny float difference into a different G.
            const float q = d2 * (0.1f * 0.1f);
            G = int32_t((1.f - q * q) * 4096.f);
        }
        // Red starts at 0 in the destination and blue is 0 in the source, so each needs one term.
        // Green has both, and they are added before the shift so that truncation happens once.
        const int32_t expect[3] = {(G * 40000) >> 12, ((4096 - G) * 4096 + G * 20000) >> 12,
                                   ((4096 - G) * 65535) >> 12};
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(at(dst, w, 20 + c.ox, 20 + c.oy, ch), expect[ch]) << c.ox << "," << c.oy << " ch " << ch;
    }
    EXPECT_EQ(at(dst, w, 20, 20, 0), 40000);  // the centre becomes the source exactly
}

TEST_F(Stencil, RadiusZeroCopiesTheCentreAndABorderDabOnlyPixelsInsideBoth)
{
    const int w = 30, h = 20;
    const Image src = texture(w, h, 3);
    Image dst = flat(w, h, 1, 2, 3);
    const Image before = dst;
    // The destination centre is (0.5 x 30, 0.5 x 20) = (15, 10) and the source centre (0.1 x 30,
    // 0.2 x 20) = (3, 4). One pixel is copied, which makes three changed samples.
    ASSERT_EQ(MP_UI_StencilCopy(w, h, dst.data(), src.data(), 0.5f, 0.5f, 0.f, 0.1f, 0.2f), 0);
    EXPECT_EQ(changedSamples(before, dst), 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(dst, w, 15, 10, c), at(src, w, 3, 4, c));

    // Destination at the left border, source in the middle: only offsets dx >= 0 land.
    dst = before;
    ASSERT_EQ(MP_UI_StencilCopy(w, h, dst.data(), src.data(), 0.f, 0.5f, 0.25f, 0.5f, 0.5f), 0);
    EXPECT_GT(changedSamples(before, dst), 0u);
    // The radius is a share of the shorter side, 0.25 x 20 = 5, around column 0. Columns from 6 on
    // are out of reach and must keep the red value 1.
    for (int y = 0; y < h; ++y)
        for (int x = 6; x < w; ++x)
            ASSERT_EQ(at(dst, w, x, y, 0), 1) << x << "," << y;

    EXPECT_EQ(MP_UI_StencilCopy(w, h, nullptr, src.data(), 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), -2);
    dst = before;
    EXPECT_EQ(MP_UI_StencilCopy(w, h, dst.data(), nullptr, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), -2);
    // The failed call must not have touched the destination.
    EXPECT_EQ(dst, before);
}

TEST_F(Stencil, ReplaySkipsDabsOutsideAndClampsItsRadius)
{
    const int w = 32, h = 24;
    const Image src = texture(w, h, 5);
    const Image base = flat(w, h, 100, 200, 300);
    struct Case {
        const char* name;
        float dx, dy, r, sx, sy;
        bool changes;
    };
    const float nan = std::nanf("");
    // The call is not checked through a return code here, so a skipped dab is recognised by an
    // unchanged image. NaN needs its own cases because every ordered comparison with it is false.
    for (const Case c : {Case{"source x 1.5", 0.5f, 0.5f, 0.2f, 1.5f, 0.5f, false},
                         Case{"radius -1", 0.5f, 0.5f, -1.f, 0.3f, 0.3f, false},
                         Case{"radius NaN", 0.5f, 0.5f, nan, 0.3f, 0.3f, false},
                         Case{"destination NaN", nan, 0.5f, 0.2f, 0.3f, 0.3f, false},
                         Case{"valid", 0.5f, 0.5f, 0.2f, 0.3f, 0.3f, true}}) {
        Image dst = base;
        MP_UI_StencilCopyAll(1, &c.dx, &c.dy, &c.r, &c.sx, &c.sy, w, h, dst.data(), src.data());
        EXPECT_EQ(changedSamples(base, dst) > 0, c.changes) << c.name;
    }
    // A radius of 1e9 would walk 10^18 offsets: it counts as 1, the whole shorter side.
    const float d = 0.5f, big = 1.0e9f, one = 1.f, s = 0.5f;
    // Both copies start from the same base, so equal images show that 1e9 was replayed as a radius
    // of 1, which is 24 pixels here.
    Image clamped = base, full = base;
    MP_UI_StencilCopyAll(1, &d, &d, &big, &s, &s, w, h, clamped.data(), src.data());
    MP_UI_StencilCopy(w, h, full.data(), src.data(), d, d, one, s, s);
    EXPECT_EQ(clamped, full);
    // Null arrays or a count of 0 do nothing.
    Image dst = base;
    MP_UI_StencilCopyAll(1, &d, &d, nullptr, &s, &s, w, h, dst.data(), src.data());
    MP_UI_StencilCopyAll(0, &d, &d, &one, &s, &s, w, h, dst.data(), src.data());
    EXPECT_EQ(dst, base);
}

TEST_F(Stencil, ForbiddenDiscMarksThePixelsStrictlyInsideAndKeepsTheRest)
{
    const int w = 50, h = 40;
    // The value 7 stands for marks already in the mask: pixels outside the disc must keep it, not
    // be reset to 0.
    std::vector<unsigned char> mask(size_t(w) * h, 7);
    ASSERT_EQ(MP_StencilSetForbidden(w, h, mask.data(), 0.5f, 0.5f, 0.1f), 0);  // R = 4 at (25, 20)
    int ones = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int ox = x - 25, oy = y - 20;
            const bool inside = ox * ox < 16 - oy * oy;
            ones += mask[size_t(y) * w + x] == 1 ? 1 : 0;
            ASSERT_EQ(mask[size_t(y) * w + x], inside ? 1 : 7) << x << "," << y;
        }
    // Rows 0, 1 and 2 away from the centre hold 7 pixels each and rows 3 away hold 5: 5 x 7 + 2 x
    // 5 = 45.
    EXPECT_EQ(ones, 45);
    std::fill(mask.begin(), mask.end(), 0);
    // No pixel is strictly inside a radius of 0, yet the centre must still be marked.
    ASSERT_EQ(MP_StencilSetForbidden(w, h, mask.data(), 0.5f, 0.5f, 0.f), 0);  // only the centre
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 1);
    // The centre is a corner, so the disc has to reach the opposite one, and the work must be
    // bounded by the image instead of the radius.
    ASSERT_EQ(MP_StencilSetForbidden(w, h, mask.data(), 0.f, 0.f, 1.0e9f), 0);  // whole image, quickly
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), w * h);
    EXPECT_EQ(MP_StencilSetForbidden(w, h, nullptr, 0.5f, 0.5f, 0.1f), -2);
}

// Without variation only the old value's share of (256 - a) / 256 remains. At strength 0, a = 245
// and 10000 becomes (10000 x 11) >> 8 = 429; at strength 1, a = 256 and nothing is left.
TEST_F(Stencil, VariationMapOfAUniformImageKeepsTheShareOfTheOldValue)
{
    const int w = 20, h = 10;
    const Image src = flat(w, h, 30000, 30000, 30000);
    struct Case {
        float strength;
        int32_t a;
        float exponent;
    };
    for (const Case c : {Case{0.f, 245, 1.6f}, Case{1.f, 256, 0.6f}}) {
        Image dst = flat(w, h, 10000, 20000, 40000);
        ASSERT_EQ(MP_StencilCalcVariationMap(w, h, src.data(), dst.data(), c.strength), 0);
        EXPECT_EQ(at(dst, w, 3, 4, 0), (10000 * (256 - c.a)) >> 8) << c.strength;
        EXPECT_EQ(at(dst, w, 19, 9, 2), (40000 * (256 - c.a)) >> 8) << c.strength;
        // The table is global and filled by the call above, so it is checked before the next case
        // replaces it. Entry 32768 is about 0.5 raised to the exponent, scaled to 65535.
        EXPECT_FLOAT_EQ(MP_temp_table[32768], std::pow(32768.f * 0.000015259022f, c.exponent) * 65535.f);
    }
}

TEST_F(Stencil, VariationMapLightsUpASpeckAndTheLevelsFollowIt)
{
    const int w = 64, h = 48;
    Image src = flat(w, h, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        src[(size_t(24) * w + 32) * 3 + c] = 65535;
    // The map starts as a copy of the picture, but at strength 1 no share of the old value
    // survives. That is why the far pixel can be 0 although it held 20000.
    Image map = src;
    ASSERT_EQ(MP_StencilCalcVariationMap(w, h, src.data(), map.data(), 1.f), 0);
    EXPECT_GT(at(map, w, 33, 24, 0), 0);  // beside the speck the blurred luminance changes
    EXPECT_EQ(at(map, w, 2, 2, 0), 0);    // far away nothing varies
    EXPECT_EQ(at(map, w, 33, 24, 0), at(map, w, 33, 24, 2));  // grey

    // The whole view is the map followed by the automatic levels of the engine.
    Image view = src;
    MP_UI_StencilCalcVariationToBuffer(w, h, src.data(), view.data(), 1.f);
    // Rebuilds by hand the parameters for the levels step, so that its result can be compared
    // sample by sample with the combined call.
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    // The range has to be measured on the finished map and before the levels run, because they
    // overwrite the map in place.
    MP_UI_GetMinMaxLuminance(map.data(), float(w), float(h), &p.lummin, &p.lummax);
    p.p[automaticbwpointRows::Layer][1] = 100.f;
    // The pixel function takes float pointers, but the buffer still holds 16-bit samples; the cast
    // changes the pointer type and converts nothing.
    auto* m = reinterpret_cast<float*>(map.data());
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, m, m, 6, 6, &p), 0);
    EXPECT_EQ(view, map);
    EXPECT_EQ(at(view, w, 2, 2, 0), 0);
    EXPECT_GT(*std::max_element(view.begin(), view.end()), *std::max_element(map.begin(), map.end()) - 1);

    // A null buffer leaves the destination as it was.
    Image dst = src;
    MP_UI_StencilCalcVariationToBuffer(w, h, nullptr, dst.data(), 0.5f);
    EXPECT_EQ(dst, src);
    EXPECT_EQ(MP_StencilCalcVariationMap(w, h, src.data(), nullptr, 0.5f), -2);
}

// A textured image with a copy of the block around (20, 20) placed around (60, 40).
struct SearchScene {
    static constexpr int w = 96, h = 64;
    Image img = texture(w, h, 11);
    // The image member is filled before this body runs. The source block covers columns and rows
    // 10 to 30, the target columns 50 to 70 and rows 30 to 50. They do not overlap, so copying
    // within one image is exact.
    SearchScene()
    {
        for (int y = -10; y <= 10; ++y)
            for (int x = -10; x <= 10; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(40 + y) * w + 60 + x) * 3 + c] = img[(size_t(20 + y) * w + 20 + x) * 3 + c];
    }
};

struct Search {
    int result;
    float x, y;
};

// Runs one search for the dab at index, with the whole dab list supplying the forbidden discs.
// Each call also checks the printed timing line, so the tests get that check for successes and
// failures alike.
Search find(const SearchScene& s, std::vector<float> dx, std::vector<float> dy, std::vector<float> r, int index,
            int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    // No search result is -7, so a position the engine leaves alone can be told from the -1 of a
    // failed search.
    Search out{0, -7.f, -7.f};
    ::testing::internal::CaptureStdout();
    out.result = MP_MT_StencilFindBestMatch(int(dx.size()), index, dx.data(), dy.data(), r.data(), s.w, 1.f, s.h,
                                            s.img.data(), &out.x, &out.y);
    const std::string line = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(line.find(" ms - MP_StencilFindBestMatch - ME: "), std::string::npos) << line;
    return out;
}

TEST_F(Stencil, SearchFindsTheCopyOfThePatternOnOneAndOnAllThreads)
{
    const SearchScene s;
    // Positions are shares of width and height, the radius a share of the shorter side: 8 pixels
    // here. The copied block reaches 10 pixels from its centre and so contains the whole disc.
    const float tx = 20.f / s.w, ty = 20.f / s.h, r = 8.f / s.h;
    for (int threads : {1, 3, 8, 32, 40}) {
        const Search f = find(s, {tx}, {ty}, {r}, 0, threads);
        ASSERT_EQ(f.result, 0) << threads;
        EXPECT_EQ(int(std::lround(f.x * s.w)), 60) << threads;
        EXPECT_EQ(int(std::lround(f.y * s.h)), 40) << threads;
        // The copy is identical bit for bit, so the error is exactly 0 and needs no tolerance.
        EXPECT_FLOAT_EQ(MP_StencilLastMeanError(), 0.f) << threads;
    }
}

TEST_F(Stencil, ForbiddenDiscsKeepEveryDabsDestinationOutOfTheSearch)
{
    const SearchScene s;
    const float tx = 20.f / s.w, ty = 20.f / s.h, r = 8.f / s.h;
    // A second dab sits on the copy: its destination disc widened by the target's
    // radius and a pixel forbids the exact copy, so another place is chosen.
    const Search f = find(s, {tx, 60.f / s.w}, {ty, 40.f / s.h}, {r, 2.f / s.h}, 0, 8);
    ASSERT_EQ(f.result, 0);
    const float px = f.x * s.w - 60.f, py = f.y * s.h - 40.f;
    // The forbidden radius is 8 + 2 + 1 = 11 pixels, so the squared distance should reach 121; the
    // 1 taken off allows for rounding in the positions.
    EXPECT_GE(px * px + py * py, (8.f + 2.f + 1.f) * (8.f + 2.f + 1.f) - 1.f);
    EXPECT_GT(MP_StencilLastMeanError(), 0.f);
    EXPECT_EQ(find(s, {tx, 60.f / s.w}, {ty, 40.f / s.h}, {r, 2.f / s.h}, 0, 1).x, f.x);
}

TEST_F(Stencil, SearchFailuresGiveTheirCodesAndStillPrintTheTimingLine)
{
    const SearchScene s;
    const Search outside = find(s, {1.5f}, {0.5f}, {0.05f}, 0, 4);
    EXPECT_EQ(outside.result, -3);
    EXPECT_EQ(outside.x, -1.f);
    EXPECT_EQ(outside.y, -1.f);
    // The radius is 0.6 x 64 = 38.4 pixels. A disc of that size is taller than the image, so no
    // centre can hold it.
    const Search huge = find(s, {0.5f}, {0.5f}, {0.6f}, 0, 4);
    EXPECT_EQ(huge.result, -3);
    EXPECT_LT(huge.x, 0.f);
    const float d = 0.5f;
    // Calls the engine directly because find always passes a radius array. Code -2 leaves the
    // position alone, whereas -3 sets it to -1.
    float x = -7.f, y = -7.f;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 0, &d, &d, nullptr, s.w, 1.f, s.h, s.img.data(), &x, &y), -2);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("MP_StencilFindBestMatch"), std::string::npos);
    EXPECT_EQ(x, -7.f);  // untouched
}

TEST_F(Stencil, TasksWithoutACandidateNeverWinAndNeverGiveANumberThatIsNone)
{
    const int w = 60, h = 40;
    const Image img = texture(w, h, 21);
    // Captures and drops the timing line, and passes x and y by reference so that runs can be
    // compared afterwards.
    auto run = [&](float tx, float ty, float r, int threads, float& x, float& y) {
        MP_UI_SetIdealThreadCount(threads);
        ::testing::internal::CaptureStdout();
        const int result = MP_MT_StencilFindBestMatch(1, 0, &tx, &ty, &r, w, 1.f, h, img.data(), &x, &y);
        ::testing::internal::GetCapturedStdout();
        return result;
    };
    float x1 = -7, y1 = -7, xa = -7, ya = -7;
    // The target's own widened disc covers every allowed centre: nothing is found.
    EXPECT_EQ(run(0.5f, 0.5f, 17.f / 40.f, 8, x1, y1), -3);
    EXPECT_LT(x1, 0.f);
    // With no candidate the error stays infinite; dividing an empty sum by a count of 0 would give
    // NaN instead.
    EXPECT_TRUE(std::isinf(MP_StencilLastMeanError()));
    // R = 17 near the left border: only columns 39..42 stay allowed, so on 32 tasks
    // task 0 (columns 0 and 32) finds nothing and must lose to the tasks that did.
    ASSERT_EQ(run(0.05f, 0.5f, 17.f / 40.f, 1, x1, y1), 0);
    // The engine keeps only the error of the latest search, so it is saved before the next run.
    const float error1 = MP_StencilLastMeanError();
    ASSERT_EQ(run(0.05f, 0.5f, 17.f / 40.f, 32, xa, ya), 0);
    EXPECT_EQ(x1, xa);
    EXPECT_EQ(y1, ya);
    // The target centre is column 3 and its disc reaches 35 further, to 38, so 39 is the first
    // column left.
    EXPECT_GE(int(std::lround(xa * w)), 39);
    EXPECT_TRUE(std::isfinite(MP_StencilLastMeanError()));
    EXPECT_EQ(MP_StencilLastMeanError(), error1);
}

TEST_F(Stencil, OverlayDrawsArrowsAndCirclesAndSkipsTheArrowOfADabOnItself)
{
    const int w = 120, h = 80;
    // Counts pixels of exactly one colour. The overlay's parts are told apart this way: the arrow
    // uses 65535, the circles 255 x 256 = 65280, and the grey background matches neither.
    auto count = [&](const Image& b, uint16_t r, uint16_t g, uint16_t bl) {
        int n = 0;
        for (size_t i = 0; i < b.size(); i += 3)
            n += (b[i] == r && b[i + 1] == g && b[i + 2] == bl) ? 1 : 0;
        return n;
    };
    // Dab 0 moves horizontally from x = 0.75 to 0.25, 60 pixels. Dab 1 has equal source and
    // destination, so its arrow has no length and no direction.
    const float dx[2] = {0.25f, 0.6f}, dy[2] = {0.5f, 0.5f}, r[2] = {0.2f, 0.2f};
    const float sx[2] = {0.75f, 0.6f}, sy[2] = {0.5f, 0.5f};
    Image moved = flat(w, h, 0x1000, 0x1000, 0x1000);
    MP_UI_StencilPaint2BufferAll(1, dx, dy, r, sx, sy, w, h, moved.data());
    EXPECT_GT(count(moved, 65535, 0, 0), 30);       // the arrow
    EXPECT_GT(count(moved, 0, 255 * 256, 0), 20);   // the dashed source circle
    EXPECT_GT(count(moved, 255 * 256, 255 * 256, 255 * 256), 30);  // the destination circle

    Image self = flat(w, h, 0x1000, 0x1000, 0x1000);
    // Advancing every array by one passes dab 1 alone. Its destination circle must still be drawn.
    MP_UI_StencilPaint2BufferAll(1, dx + 1, dy + 1, r + 1, sx + 1, sy + 1, w, h, self.data());
    EXPECT_EQ(count(self, 65535, 0, 0), 0);
    EXPECT_GT(count(self, 255 * 256, 255 * 256, 255 * 256), 30);

    Image untouched = flat(w, h, 1, 1, 1);
    // One missing array stops the whole overlay, even though the other arrays describe two valid
    // dabs.
    MP_UI_StencilPaint2BufferAll(2, dx, dy, r, nullptr, sy, w, h, untouched.data());
    EXPECT_EQ(untouched, flat(w, h, 1, 1, 1));
}

}  // namespace
