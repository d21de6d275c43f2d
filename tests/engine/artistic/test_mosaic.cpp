// The photo mosaics' tile helpers and matcher. The matcher runs through a small
// test-only host that fills the record as the mosaic hosts do (a tile bank, the
// work image) and queues one task per tile row, waiting after every T tasks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/artistic/MP_mosaic.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

struct Bank {
    int tw, th;
    std::vector<Image> tiles;
    Image packed() const
    {
        Image all;
        for (const Image& t : tiles)
            all.insert(all.end(), t.begin(), t.end());
        return all;
    }
};

Image randomTile(int tw, int th, std::mt19937& rng)
{
    std::uniform_int_distribution<int> u(0, 65535);
    Image t(size_t(tw) * th * 3);
    for (auto& s : t)
        s = uint16_t(u(rng));
    return t;
}

// The test host: one matcher task per tile row, a wait after every T tasks.
Image mosaic(const Image& src, int w, int h, const Bank& bank, float toning, int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    const Image packed = bank.packed();
    Image work(src.size(), 0);
    MP_Params p;
    enginetest::clearParams(p);
    MosaicValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = work.data();
    v.tilesizex = bank.tw;
    v.tilesizey = bank.th;
    v.tilestride = 3 * bank.tw * bank.th;
    v.tilecount = int32_t(bank.tiles.size());
    v.strength = toning;
    v.texture = packed.data();
    int queued = 0;
    for (int y0 = 0; y0 < h; y0 += bank.th) {
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = y0;
        C_AddTask(&MP_Task_calcPixelFotoMosaik, t);
        if (++queued % MP_UI_GetIdealThreadCount() == 0)
            C_WaitTasks();
    }
    C_WaitTasks();
    return work;
}

// The bank tile painted at a position: the index of the tile whose pixels the
// position holds, -1 when none (used with toning 0 and distinct tiles).
int tileAt(const Image& work, int w, const Bank& bank, int x0, int y0, int pw, int ph)
{
    for (size_t i = 0; i < bank.tiles.size(); ++i) {
        bool same = true;
        for (int j = 0; j < ph && same; ++j)
            for (int c = 0; c < 3 * pw && same; ++c)
                same = work[(size_t(y0 + j) * w + x0) * 3 + c] == bank.tiles[i][size_t(j) * bank.tw * 3 + c];
        if (same)
            return int(i);
    }
    return -1;
}

// The plain total of a tile at a position: the rows' absolute differences >> 8, summed.
long long plainTotal(const Image& src, int w, const Image& tile, int tw, int x0, int y0, int pw, int ph)
{
    long long total = 0;
    for (int j = 0; j < ph; ++j) {
        long long D = 0;
        for (int c = 0; c < 3 * pw; ++c)
            D += std::abs(int(src[(size_t(y0 + j) * w + x0) * 3 + c]) - int(tile[size_t(j) * tw * 3 + c]));
        total += D >> 8;
    }
    return total;
}

class MosaicTiles : public ::testing::Test {
protected:
    void SetUp() override { rwtest::initEngine(4); }
    enginetest::KeepRunSettings keep_;
};

using Helper = void (*)(int32_t, int32_t, const uint16_t*, uint16_t*, float);

// Where input pixel (c, j) lands; gamma 1 copies through the float form.
TEST_F(MosaicTiles, HelpersPlaceEveryPixel)
{
    struct Case {
        const char* name;
        Helper helper;
        bool upsideDown, leftRight;
    };
    const Case cases[] = {{"gamma", mosaic_gamma, false, false},
                          {"mirror", mosaic_mirror, true, false},
                          {"flip", mosaic_flip, false, true},
                          {"mirrorflip", mosaic_mirrorflip, true, true}};
    const int tw = 5, th = 3;
    std::mt19937 rng(1);
    const Image in = randomTile(tw, th, rng);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Image out(in.size(), 7);
        k.helper(tw, th, in.data(), out.data(), 1.f);
        for (int j = 0; j < th; ++j)
            for (int c = 0; c < tw; ++c) {
                const int oc = k.leftRight ? tw - 1 - c : c, oj = k.upsideDown ? th - 1 - j : j;
                for (int s = 0; s < 3; ++s)
                    ASSERT_EQ(out[(size_t(oj) * tw + oc) * 3 + s],
                              enginetest::floatView(in[(size_t(j) * tw + c) * 3 + s]))
                        << c << "," << j;
            }
    }
}

// The gamma power per channel, trunc(powf(v / 65535, g) x 65535), within a
// sample of the exact curve; 0 and 65535 stay where they are.
TEST_F(MosaicTiles, GammaBendsEveryChannel)
{
    const int tw = 16, th = 2;
    Image in(size_t(tw) * th * 3);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint16_t(i * 65535 / (in.size() - 1));
    for (float g : {0.25f, 0.5f, 2.f, 4.f}) {
        Image out(in.size());
        mosaic_gamma(tw, th, in.data(), out.data(), g);
        for (size_t i = 0; i < in.size(); ++i) {
            const double exact = std::pow(in[i] / 65535.0, double(g)) * 65535.0;
            ASSERT_LE(std::abs(double(out[i]) - exact), 1.5) << "gamma " << g << " sample " << in[i];
        }
        EXPECT_EQ(out.front(), 0);
        EXPECT_EQ(out.back(), 65535);
    }
}

// "Tonung" 0: every position holds an unaltered bank tile, the one with the
// smallest total (the first of equal ones), also where the picture's right and
// bottom edges cut the positions.
TEST_F(MosaicTiles, NoToningPaintsTheBestTileUnaltered)
{
    const int w = 47, h = 38, tw = 6, th = 5; // 7 cut columns of 5 and a cut row of 3
    std::mt19937 rng(9);
    const Image src = enginetest::noisyImage(w, h, 4, 0.15f, [](int x, int y, int c) {
        return 30000.f + 15000.f * std::sin(0.3f * float(x) + float(c)) + 9000.f * std::cos(0.2f * float(y));
    });
    Bank bank{tw, th, {}};
    for (int i = 0; i < 12; ++i)
        bank.tiles.push_back(randomTile(tw, th, rng));
    const Image work = mosaic(src, w, h, bank, 0.f, 3);
    for (int y0 = 0; y0 < h; y0 += th)
        for (int x0 = 0; x0 < w; x0 += tw) {
            const int pw = std::min(tw, w - x0), ph = std::min(th, h - y0);
            long long best = std::numeric_limits<long long>::max();
            int expected = 0;
            for (size_t i = 0; i < bank.tiles.size(); ++i) {
                const long long total = plainTotal(src, w, bank.tiles[i], tw, x0, y0, pw, ph);
                if (total < best) {
                    best = total;
                    expected = int(i);
                }
            }
            ASSERT_EQ(tileAt(work, w, bank, x0, y0, pw, ph), expected) << x0 << "," << y0;
        }
}

// Two tiles with equal totals but other colours: the one stored first wins,
// whichever it is.
TEST_F(MosaicTiles, EqualTotalsKeepTheEarlierTile)
{
    const int w = 8, h = 8, tw = 4, th = 4;
    const Image src = enginetest::flatImage(w, h, 30000, 30000, 30000);
    Image above(size_t(tw) * th * 3, 31000), below(size_t(tw) * th * 3, 29000);
    for (const auto& order : {std::vector<Image>{above, below}, std::vector<Image>{below, above}}) {
        const Bank bank{tw, th, order};
        const Image work = mosaic(src, w, h, bank, 0.f, 2);
        for (size_t i = 0; i < work.size(); ++i)
            ASSERT_EQ(work[i], order[0][0]) << i;
    }
}

// "Tonung" 1: the tile's brightness pattern in the position's mean colour,
// mean_c x Lt / L (within a sample), capped at 65535.
TEST_F(MosaicTiles, FullToningTakesTheMeanColour)
{
    const int w = 9, h = 7, tw = 3, th = 3;
    const uint16_t r = 20000, g = 30000, b = 10000;
    const Image src = enginetest::flatImage(w, h, r, g, b);
    Image tile(size_t(tw) * th * 3);
    for (int j = 0; j < th; ++j)
        for (int c = 0; c < tw; ++c)
            for (int k = 0; k < 3; ++k)
                tile[(size_t(j) * tw + c) * 3 + k] = uint16_t(6000 * (c + 1) + 9000 * j);
    const Bank bank{tw, th, {tile}};
    const Image work = mosaic(src, w, h, bank, 1.f, 4);
    const double L = (r + g + b) / 3.0;
    const uint16_t mean[3] = {r, g, b};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                const double Lt = tile[(size_t(y % th) * tw + x % tw) * 3];
                const double expected = std::min(65535.0, mean[k] * Lt / L);
                ASSERT_LE(std::abs(work[(size_t(y) * w + x) * 3 + k] - expected), 1.5) << x << "," << y;
            }
}

TEST_F(MosaicTiles, SameOnEveryThreadCount)
{
    const int w = 61, h = 59, tw = 7, th = 6;
    std::mt19937 rng(3);
    const Image src = enginetest::noisyImage(w, h, 8, 0.3f, [](int x, int y, int c) {
        return 20000.f + 500.f * float(x) + 400.f * float(y) + 3000.f * float(c);
    });
    Bank bank{tw, th, {}};
    for (int i = 0; i < 20; ++i)
        bank.tiles.push_back(randomTile(tw, th, rng));
    const Image one = mosaic(src, w, h, bank, 0.5f, 1);
    for (int threads : {2, 8})
        EXPECT_EQ(mosaic(src, w, h, bank, 0.5f, threads), one) << threads;
}

} // namespace
