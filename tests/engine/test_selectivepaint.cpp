// The selective painter's brush and masks: brush radii at sizes 0 and 1 (and sizes
// outside 0..1 clamped), the fill brush stopped by edges and complete on ragged
// regions, the ray-cast brush the same on 1 and on many threads, mode 0 keeping the
// shape; the brush into masks (32763 / 49146, the clip level, the image corner),
// smoothing under the brush, the flood fill, masks picked by luminance and colour,
// the cached mask-creation buffer, and the soft erosion and dilation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/views/MP_selectivepaint.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
constexpr int kSide = MP_SP_BRUSH_SIDE;
constexpr int kC = MP_SP_BRUSH_CENTRE;

Image flat(int w, int h, uint16_t v)
{
    return Image(size_t(w) * size_t(h) * 3, v);
}

uint16_t brushAt(int c, int r) { return MP_UI_GetSPBrushPointer()[size_t(r) * kSide + size_t(c)]; }

int rowExtent(int r)
{
    int n = 0;
    for (int c = 0; c < kSide; ++c)
        n += brushAt(c, r) > 0 ? 1 : 0;
    return n;
}

class SelectivePaint : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    void TearDown() override { MP_UI_ReleaseCreateMaskBuffer(); }
    enginetest::KeepRunSettings keep;
};

TEST_F(SelectivePaint, BrushRadiusFollowsTheSizeClampedToZeroToOne)
{
    const Image img = flat(2000, 1500, 30000);
    struct Case {
        float size;
        int radius;
    };
    for (const Case c : {Case{0.f, 1}, Case{1.f, 510}, Case{0.1f, 51}, Case{1.7f, 510}, Case{-0.4f, 1},
                         Case{std::nanf(""), 1}}) {
        MP_UI_CalcSPBrush(2, 1000, 700, 2000, 1500, img.data(), c.size, 1.f, 0.f, 0.f);
        // Values fall to 0 at distance R: 2R - 1 pixels of the centre row are set.
        EXPECT_EQ(rowExtent(kC), 2 * c.radius - 1) << c.size;
        EXPECT_EQ(brushAt(kC, kC), 65535) << c.size;
        EXPECT_EQ(MP_UI_GetSPBrushFrontLeft(), 0);
    }
}

TEST_F(SelectivePaint, FillBrushStopsAtAnEdgeAndFillsTheWholeDiscWithoutEdgeDetection)
{
    const int w = 400, h = 300;
    Image img = flat(w, h, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 230; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = 60000;
    // Brush at (200, 150), radius 51: the edge at column 230 is 30 pixels right.
    MP_UI_CalcSPBrush(2, 200, 150, w, h, img.data(), 0.1f, 1.f, 0.f, 0.f);
    EXPECT_GT(brushAt(kC + 40, kC), 0);
    MP_UI_CalcSPBrush(2, 200, 150, w, h, img.data(), 0.1f, 1.f, 0.8f, 0.f);
    EXPECT_GT(brushAt(kC + 20, kC), 0);
    EXPECT_EQ(brushAt(kC + 40, kC), 0);
    EXPECT_GT(brushAt(kC - 40, kC), 0);
}

TEST_F(SelectivePaint, FillBrushReachesEveryOpenPixelOfARaggedRegion)
{
    // A comb of 24-pixel teeth every 48 columns, joined by a spine: a region with
    // long branches that a capped front list would cut short.
    const int w = 1024, h = 1024;
    Image img = flat(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool open = (y >= 500 && y <= 524) || (x % 48 < 24);
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = open ? 10000 : 65535;
        }
    MP_UI_CalcSPBrush(2, 512, 512, w, h, img.data(), 0.5f, 1.f, 1.f, 0.f);
    // Every open-looking pixel the edge map lets through is reached: compare with a
    // plain breadth-first fill over the same edge map and threshold.
    const unsigned short* lum = MP_UI_GetSPLumBaseBrushPointer();
    const int G = 20;
    const int R = 255;
    std::vector<uint8_t> seen(size_t(kSide) * kSide, 0);
    std::deque<int> q{kC * kSide + kC};
    seen[size_t(kC) * kSide + kC] = 1;
    size_t reached = 1;
    while (!q.empty()) {
        const int k = q.front();
        q.pop_front();
        const int c = k % kSide, r = k / kSide;
        for (const int d : {-kSide, -1, 1, kSide}) {
            const int n = k + d;
            const int nc = n % kSide, nr = n / kSide;
            if (seen[size_t(n)] || (nc - kC) * (nc - kC) + (nr - kC) * (nr - kC) > R * R || lum[n] >= G ||
                std::abs(nc - c) + std::abs(nr - r) != 1)
                continue;
            seen[size_t(n)] = 1;
            ++reached;
            q.push_back(n);
        }
    }
    size_t filled = 0, mismatched = 0;
    for (int k = 0; k < kSide * kSide; ++k) {
        const int c = k % kSide, r = k / kSide;
        const bool set = brushAt(c, r) > 0 || k == kC * kSide + kC;
        const bool rim = (c - kC) * (c - kC) + (r - kC) * (r - kC) == R * R;  // value 0 at the rim
        filled += set ? 1 : 0;
        mismatched += (set != bool(seen[size_t(k)]) && !rim) ? 1 : 0;
    }
    EXPECT_EQ(mismatched, 0u);
    EXPECT_GT(reached, 1000u);
    EXPECT_EQ(MP_UI_GetSPBrushFrontLeft(), 0);
}

TEST_F(SelectivePaint, RayCastBrushIsTheSameOnOneAndOnManyThreadsAndEdgesWeakenIt)
{
    const int w = 600, h = 600;
    Image img = flat(w, h, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 330; x < w; ++x)
            img[(size_t(y) * w + x) * 3 + 1] = 50000;
    std::vector<uint16_t> one, many, plain;
    MP_UI_SetIdealThreadCount(1);
    MP_UI_CalcSPBrush(1, 300, 300, w, h, img.data(), 0.2f, 1.f, 0.7f, 0.f);
    one.assign(MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kSide * kSide);
    MP_UI_SetIdealThreadCount(13);
    MP_UI_CalcSPBrush(1, 300, 300, w, h, img.data(), 0.2f, 1.f, 0.7f, 0.f);
    many.assign(MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kSide * kSide);
    EXPECT_EQ(one, many);
    EXPECT_EQ(brushAt(kC, kC), 65535);
    MP_UI_CalcSPBrush(1, 300, 300, w, h, img.data(), 0.2f, 1.f, 0.f, 0.f);
    plain.assign(MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kSide * kSide);
    EXPECT_LT(one[size_t(kC) * kSide + kC + 60], plain[size_t(kC) * kSide + kC + 60]);  // beyond the edge
    EXPECT_EQ(one[size_t(kC) * kSide + kC - 20], plain[size_t(kC) * kSide + kC - 20]);  // before it

    // Mode 0 keeps the shape: with no softness nothing changes.
    MP_UI_CalcSPBrush(0, 10, 10, w, h, img.data(), 0.2f, 1.f, 0.f, 0.f);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), MP_UI_GetSPBrushPointer()));
    MP_UI_ClearSPBrush();
    EXPECT_EQ(brushAt(kC, kC), 0);
}

int32_t passOnce(int32_t m, int32_t L, int32_t brush)
{
    const int32_t w = brush >> 3;
    return ((16384 - w) * m + L * w) >> 14;
}

TEST_F(SelectivePaint, BrushIntoMaskMovesByTheKnownPassesAndNeverCrossesTheLevel)
{
    const int w = 40, h = 30;
    std::fill(MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kSide * kSide, uint16_t(65535));
    EXPECT_EQ(passOnce(0, 65535, 65535), 32763);
    EXPECT_EQ(passOnce(32763, 65535, 65535), 49146);
    struct Case {
        const char* name;
        uint16_t start;
        void (*apply)(unsigned short*);
        uint16_t expect;
    };
    const Case cases[] = {
        {"add", 0, [](unsigned short* m) { MP_UI_AddSPBrushToMask(20, 15, 40, 30, m); }, 49146},
        {"sub", 65535, [](unsigned short* m) { MP_UI_SubSPBrushToMask(20, 15, 40, 30, m); },
         uint16_t(passOnce(passOnce(65535, 0, 65535), 0, 65535))},
        {"add clip above", 40000, [](unsigned short* m) { MP_UI_AddSPBrushToMaskClip(20, 15, 40, 30, m, 30000); },
         40000},
        {"add clip below", 0, [](unsigned short* m) { MP_UI_AddSPBrushToMaskClip(20, 15, 40, 30, m, 30000); },
         uint16_t(passOnce(passOnce(0, 30000, 65535), 30000, 65535))},
        {"sub clip below", 100, [](unsigned short* m) { MP_UI_SubSPBrushToMaskClip(20, 15, 40, 30, m, 30000); }, 100},
        {"direction 0", 500, [](unsigned short* m) { MP_UI_ClrSPBrushToMask(20, 15, 40, 30, m, 0, 0); }, 500},
        {"corner", 0, [](unsigned short* m) { MP_UI_AddSPBrushToMask(0, 0, 40, 30, m); }, 49146},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> mask(size_t(w) * h, c.start);
        c.apply(mask.data());
        EXPECT_EQ(mask[0], c.expect) << c.name;
        EXPECT_EQ(mask[size_t(h - 1) * w + w - 1], c.expect) << c.name;
    }
    MP_UI_AddSPBrushToMask(20, 15, 40, 30, nullptr);  // nothing to do, nothing crashes
    MP_UI_ClearSPBrush();
}

TEST_F(SelectivePaint, SmoothingUnderTheBrushMixesTheLocalMean)
{
    const int w = 60, h = 40;
    std::fill(MP_UI_GetSPBrushPointer(), MP_UI_GetSPBrushPointer() + kSide * kSide, uint16_t(65535));
    std::vector<uint16_t> mask(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 30; x < w; ++x)
            mask[size_t(y) * w + x] = 65535;
    const std::vector<uint16_t> before = mask;
    MP_UI_BlurSPBrushToMask(30, 20, w, h, mask.data());
    EXPECT_EQ(mask[size_t(20) * w + 5], 0);        // flat stays flat
    EXPECT_EQ(mask[size_t(20) * w + 55], 65535);
    // At column 30 the 9 x 9 mean is 5/9 of full; mixed in at 8191/16384.
    const int64_t M = 65535LL * 45 / 81;
    EXPECT_EQ(mask[size_t(20) * w + 30], uint16_t((M * 8191 + (16384 - 8191) * 65535LL) >> 14));
    EXPECT_NE(mask, before);
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(w, h), 4);
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(4000, 2000), 5);
    EXPECT_EQ(MP_CalcBlurBrushSizeFromImageSize(6000, 6000), 6);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_MatchSPBrushSizeToReferenceSize(12000, 8000, 0.5f), 0.5f);
    MP_UI_ClearSPBrush();
}

TEST_F(SelectivePaint, FloodFillFillsTheRaggedRegionBelowTheLevelAndStopsAtTheRest)
{
    const int w = 64, h = 48;
    // A maze of walls (value 60000) with open cells (value 0) on a seeded pattern.
    std::vector<uint16_t> mask(size_t(w) * h);
    uint32_t s = 7;
    for (auto& v : mask) {
        s = s * 1664525u + 1013904223u;
        v = (s >> 28) < 6 ? 60000 : 0;
    }
    mask[size_t(10) * w + 10] = 0;
    std::vector<uint16_t> expect = mask;
    // Reference: 4-connected region of values below L = 40000 - 192 around the seed.
    const uint16_t L = 40000 - 192;
    std::deque<int> q{10 * w + 10};
    std::vector<uint8_t> seen(mask.size(), 0);
    seen[size_t(10) * w + 10] = 1;
    while (!q.empty()) {
        const int k = q.front();
        q.pop_front();
        expect[size_t(k)] = L;
        const int x = k % w, y = k / w;
        const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
        for (int i = 0; i < 4; ++i) {
            if (nx[i] < 0 || ny[i] < 0 || nx[i] >= w || ny[i] >= h)
                continue;
            const size_t n = size_t(ny[i]) * w + nx[i];
            if (!seen[n] && mask[n] < L) {
                seen[n] = 1;
                q.push_back(int(n));
            }
        }
    }
    MP_UI_FillMaskAtPos(10, 10, w, h, mask.data(), 40000);
    EXPECT_EQ(mask, expect);
    EXPECT_GT(std::count(mask.begin(), mask.end(), L), 50);

    // Opacity below 192: L = 0, every pixel is closed and only the seed is set.
    std::vector<uint16_t> low(size_t(w) * h, 5);
    MP_UI_FillMaskAtPos(3, 4, w, h, low.data(), 100);
    EXPECT_EQ(low[size_t(4) * w + 3], 0);
    EXPECT_EQ(std::count(low.begin(), low.end(), 5), long(w * h - 1));
    // A seed outside the mask writes nothing.
    std::vector<uint16_t> out(size_t(w) * h, 5);
    MP_UI_FillMaskAtPos(w, 0, w, h, out.data(), 40000);
    EXPECT_EQ(std::count(out.begin(), out.end(), 5), long(w * h));
}

TEST_F(SelectivePaint, PickedMasksFallOffWithTheDistanceAndTheBufferIsCached)
{
    const int w = 80, h = 60;
    Image img = flat(w, h, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = 40; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = 50000;
    std::vector<uint16_t> mask(size_t(w) * h, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 10, 30, w, h, 0.f, mask.data(), img.data()), 0);
    EXPECT_EQ(mask[size_t(30) * w + 10], 65535);  // distance 0 at tolerance 0 (k = 1)
    EXPECT_EQ(mask[size_t(30) * w + 70], 0);
    std::vector<uint16_t> added(size_t(w) * h, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPosFromLuminance(10, 30, w, h, added.data(), img.data(), 0.f), 0);
    EXPECT_EQ(added[size_t(30) * w + 10], 65535);
    EXPECT_EQ(added[size_t(30) * w + 70], 7);  // added: the rest keeps its value
    // A wide tolerance reaches the other side with the linear fall-off.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 10, 30, w, h, 1.f, mask.data(), img.data()), 0);
    const int32_t D = std::abs(30000 - 50000) >> 2;
    EXPECT_EQ(mask[size_t(30) * w + 70], (65535LL * 16383 - 65535LL * D) / 16383);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 10, 30, w, h, 0.f, mask.data(), img.data()), 0);
    EXPECT_EQ(mask[size_t(30) * w + 70], 65535);  // grey on both sides: the same colour direction

    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 10, 30, w, h, 0.f, mask.data(), img.data()), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 10, 30, w, h, 0.f, nullptr, img.data()), -2);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromColor(10, 30, w, h, mask.data(), nullptr, 0.f), -2);

    // The buffer is kept for the same size and mode, whatever the image now holds.
    unsigned short* first = MP_UI_AllocCreateMaskBuffer(w, h, img.data(), 0);
    const Image other = flat(w, h, 1);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, other.data(), 0), first);
    EXPECT_EQ(first[0], 30000);
    unsigned short* colour = MP_UI_AllocCreateMaskBuffer(w, h, img.data(), 1);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour[0], colour[1]);  // grey: equal direction components
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, other.data(), 0)[0], 1);

    int r = -1, g = -1, b = -1;
    ASSERT_EQ(MP_CreateBlurredRGBFromPos(0, 0, w, h, img.data(), 3, &r, &g, nullptr), 0);
    EXPECT_EQ(r, 30000);
    EXPECT_EQ(g, 30000);
    EXPECT_EQ(b, -1);
}

TEST_F(SelectivePaint, SoftErosionAndDilationMixTheDarkerOrBrighterNeighbours)
{
    const int w = 9, h = 7;
    std::vector<uint16_t> grey(size_t(w) * h, 0);
    grey[size_t(3) * w + 4] = 65535;
    std::vector<uint16_t> dil = grey, ero = grey;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, w, h, dil.data()), 0);
    EXPECT_EQ(dil[size_t(3) * w + 5], 65535 * 16 / 17);  // axial neighbour
    EXPECT_EQ(dil[size_t(4) * w + 5], 65535 * 8 / 9);    // diagonal neighbour
    EXPECT_EQ(dil[size_t(3) * w + 4], 65535);
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(2, w, h, ero.data()), 0);
    EXPECT_EQ(ero[size_t(3) * w + 5], 0);
    EXPECT_LT(ero[size_t(3) * w + 4], 2000);
    std::vector<uint16_t> same = grey;
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(0, w, h, same.data()), 0);
    EXPECT_EQ(same, grey);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 0, h, same.data()), -7);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, w, h, nullptr), -2);
}

}  // namespace
