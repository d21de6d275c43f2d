// The clone stamp's best-match search against the search it replaced
// (stencil_search_reference.h): on a table of images (texture, a copied pattern,
// two copies of one, flat, stripes with exact ties in every column class, a noisy gradient, a target
// no candidate can match), dab lists (borders, forbidden discs, radii from below
// a pixel to a third of the image, a reduced search scale) and thread counts,
// both give the same result code, position and mean error. Also: a target on the
// far edge is compared from the last pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_stencil.h"
#include "engine_fixture.h"
#include "stencil_search_reference.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

struct Scene {
    std::string name;
    int w, h;
    Image img;
};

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

std::vector<Scene> scenes()
{
    std::vector<Scene> out;
    const int w = 83, h = 61; // neither a multiple of the lanes nor of the bands
    out.push_back({"texture", w, h, texture(w, h, 5)});
    Scene copy{"copied pattern", w, h, texture(w, h, 9)};
    for (int y = -9; y <= 9; ++y)
        for (int x = -9; x <= 9; ++x)
            for (int c = 0; c < 3; ++c)
                copy.img[(size_t(40 + y) * w + 60 + x) * 3 + c] = copy.img[(size_t(20 + y) * w + 20 + x) * 3 + c];
    out.push_back(copy);
    // Two exact copies of the block around (40, 12) in one band of rows: the earlier
    // lies right of the later one, in another tile of the band.
    Scene twice{"two copies in one band", w, h, texture(w, h, 13)};
    for (const auto& [cx, cy] : {std::pair{72, 30}, std::pair{10, 35}})
        for (int y = -7; y <= 7; ++y)
            for (int x = -7; x <= 7; ++x)
                for (int c = 0; c < 3; ++c)
                    twice.img[(size_t(cy + y) * w + cx + x) * 3 + c] = twice.img[(size_t(12 + y) * w + 40 + x) * 3 + c];
    out.push_back(twice);
    out.push_back({"flat", w, h, enginetest::flatImage(w, h, 30000, 20000, 10000)});
    out.push_back({"stripes", w, h, enginetest::noisyImage(w, h, 1, 0.f, [](int x, int y, int c) {
                       return float(((x % 5) * 9000 + (y % 7) * 3000 + c * 4000) % 65536);
                   })});
    out.push_back({"noisy gradient", w, h, enginetest::noisyImage(w, h, 3, 0.01f, [&](int x, int y, int c) {
                       return 8000.f + 40000.f * float(x + y) / float(w + h) + 3000.f * float(c);
                   })});
    // A white disc under the target's ring on black: every candidate's sum reaches
    // the starting bound, so nothing is found.
    Scene white{"white target on black", w, h, enginetest::flatImage(w, h, 0, 0, 0)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 41) * (x - 41) + (y - 30) * (y - 30) <= 7 * 7)
                for (int c = 0; c < 3; ++c)
                    white.img[(size_t(y) * w + x) * 3 + c] = 65535;
    out.push_back(white);
    return out;
}

struct Dabs {
    std::string name;
    std::vector<float> dx, dy, r;
    int index;
    float scale;
};

std::vector<Dabs> dabLists()
{
    return {
        {"centre", {0.5f}, {0.5f}, {0.1f}, 0, 1.f},
        {"copy target", {20.f / 83.f}, {20.f / 61.f}, {8.f / 61.f}, 0, 1.f},
        {"twice copied target", {40.f / 83.f}, {12.f / 61.f}, {6.1f / 61.f}, 0, 1.f},
        {"top left corner", {0.f}, {0.f}, {0.08f}, 0, 1.f},
        {"near the far edges", {0.98f}, {0.97f}, {0.12f}, 0, 1.f},
        {"below a pixel", {0.3f}, {0.6f}, {0.005f}, 0, 1.f},
        {"a third of the image from a corner", {0.05f}, {0.1f}, {0.3f}, 0, 1.f},
        {"forbidden discs", {0.2f, 0.7f, 0.5f}, {0.3f, 0.6f, 0.2f}, {0.06f, 0.1f, 0.04f}, 1, 1.f},
        {"reduced scale", {0.4f, 0.8f}, {0.5f, 0.5f}, {0.1f, 0.05f}, 0, 0.5f},
    };
}

class StencilSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        MP_StencilSetupTables();
    }
    enginetest::KeepRunSettings keep;
};

struct Outcome {
    int code;
    float x, y, error;
};

Outcome search(const Scene& s, const Dabs& d, float tx, float ty)
{
    std::vector<float> dx = d.dx, dy = d.dy;
    dx[size_t(d.index)] = tx;
    dy[size_t(d.index)] = ty;
    Outcome o{0, -7.f, -7.f, 0.f};
    ::testing::internal::CaptureStdout();
    o.code = MP_MT_StencilFindBestMatch(int(dx.size()), d.index, dx.data(), dy.data(), d.r.data(), s.w, d.scale, s.h,
                                        s.img.data(), &o.x, &o.y);
    ::testing::internal::GetCapturedStdout();
    o.error = MP_StencilLastMeanError();
    return o;
}

TEST_F(StencilSearch, FindsExactlyThePlaceTheFormerSearchFound)
{
    int found = 0, ties = 0;
    for (const Scene& s : scenes())
        for (const Dabs& d : dabLists())
            for (int threads : {1, 3, 8, 32, 40}) {
                SCOPED_TRACE(s.name + " / " + d.name + " / threads " + std::to_string(threads));
                MP_UI_SetIdealThreadCount(threads);
                const stencilref::Result want = stencilref::findBestMatch(
                    int(d.dx.size()), d.index, d.dx.data(), d.dy.data(), d.r.data(), s.w, d.scale, s.h, s.img.data());
                const Outcome got = search(s, d, d.dx[size_t(d.index)], d.dy[size_t(d.index)]);
                EXPECT_EQ(got.code, want.code);
                EXPECT_EQ(got.x, want.x);
                EXPECT_EQ(got.y, want.y);
                if (std::isinf(want.error)) {
                    EXPECT_TRUE(std::isinf(got.error));
                } else {
                    EXPECT_EQ(got.error, want.error);
                }
                found += want.code == 0 ? 1 : 0;
                ties += want.code == 0 && want.error == 0.f ? 1 : 0;
            }
    // The table reaches every outcome: places found, exact matches among them, and
    // nothing found (the white target, whose every candidate reaches the bound).
    EXPECT_GT(found, 260);
    EXPECT_GT(ties, 50);
    EXPECT_LT(found, 315);
}

TEST_F(StencilSearch, ATargetOnTheFarEdgeIsComparedFromTheLastPixel)
{
    const Scene s = scenes()[0];
    MP_UI_SetIdealThreadCount(4);
    // Radii whose rays have inner samples one column or row inward of the outer one,
    // which from a centre beyond the image would lie beyond it.
    for (float r : {0.025f, 0.05f, 0.1f, 0.2f}) {
        SCOPED_TRACE(r);
        const Dabs d{"edge", {0.f}, {0.f}, {r}, 0, 1.f};
        const float lastX = (float(s.w) - 0.5f) / float(s.w), lastY = (float(s.h) - 0.5f) / float(s.h);
        for (const auto& [tx, ty, ex, ey] : {std::tuple{1.f, 1.f, lastX, lastY}, std::tuple{1.f, 0.5f, lastX, 0.5f},
                                             std::tuple{0.5f, 1.f, 0.5f, lastY}}) {
            const Outcome edge = search(s, d, tx, ty), last = search(s, d, ex, ey);
            ASSERT_EQ(edge.code, 0);
            EXPECT_EQ(edge.code, last.code);
            EXPECT_EQ(edge.x, last.x);
            EXPECT_EQ(edge.y, last.y);
            EXPECT_EQ(edge.error, last.error);
        }
    }
}

} // namespace
