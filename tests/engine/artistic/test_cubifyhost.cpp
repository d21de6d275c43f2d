// The cube host: the lattice of the sliders; on a flat photo with the curve at
// 1 every pixel is black or its cube face's shade of the photo's colour, the
// cells repeating with the lattice's pitch; "Transparenz" 1 shades each pixel's
// own colour; the curve at 0 keeps the photo; sheets that are missing, shorter
// than 512 rows or narrower than a cell are refused with dest untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_cubify.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"

namespace {

using enginetest::Image;
namespace C = CubifyRows;

// The sheet's shading factors of sprite s as 16-bit samples (red, green, blue).
std::set<std::vector<int>> faceShades(int s)
{
    const auto* t = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(3));
    const int w = MP_UI_GetTextureSizeX(3);
    std::set<std::vector<int>> shades;
    for (int y = 64 * (s - 1); y < 64 * s; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* f = t + (size_t(y) * w + x) * 3;
            if (f[0] != 0)
                shades.insert({f[0], f[1], f[2]});
        }
    return shades;
}

class CubifyHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadGeneratedTextures();
    }
    void TearDown() override { testsupport::LoadGeneratedTextures(); }
    void cubes(float size, float transparency, float edge, float curve)
    {
        start(C::Layer, MP_calcPixelCubify);
        enginetest::setSliders(m_p, {{C::Size, size}, {C::Transparency, transparency}, {C::Edge, edge}});
        enginetest::setFlatCurve(m_p, C::Mask, curve);
    }
};

} // namespace

TEST(CubifyLattice, SizeAndHalfPitchOfTheSliders)
{
    const struct {
        float size, edge;
        int s, t;
    } cases[] = {{0.43f, 0.125f, 4, 10}, {0.f, 0.f, 1, 3}, {1.f, 1.f, 8, 25}, {0.5f, 0.5f, 4, 13}, {2.f, -1.f, 8, 17}};
    for (const auto& c : cases) {
        const MP_CubeLattice l = MP_cubifyLattice(c.size, c.edge);
        EXPECT_EQ(l.s, c.s) << c.size;
        EXPECT_EQ(l.t, c.t) << c.edge;
    }
}

// A flat photo at "Transparenz" 0: each cube is the flat colour times its face's
// factor (1.5 / 65535 per sample unit); the curve at 1 shows the cube picture.
// Rows of cells lie 2t - s apart, odd rows shifted by t, so the picture repeats
// by 2t across and 2 (2t - s) down away from the borders.
TEST_F(CubifyHost, FlatPhotoGivesShadedCubesOnTheLattice)
{
    const int w = 97, h = 83;
    const uint16_t colour[3] = {30000, 20000, 10000};
    const Image src = enginetest::flatImage(w, h, colour[0], colour[1], colour[2]);
    cubes(0.43f, 0.f, 0.125f, 1.f);
    const Image out = hostRunOn(w, h, src);
    std::set<std::vector<int>> allowed{{0, 0, 0}};
    for (const std::vector<int>& f : faceShades(4)) {
        std::vector<int> px(3);
        for (int c = 0; c < 3; ++c) {
            const float v = float(colour[c]) * float(f[size_t(c)]) * 2.2888533e-05f;
            px[size_t(c)] = std::min(65535, int(v));
        }
        allowed.insert(px);
    }
    int black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &out[(size_t(y) * w + x) * 3];
            // The picture passes the worker's float mix: within one code value.
            bool found = false;
            for (const std::vector<int>& a : allowed)
                found |= std::abs(p[0] - a[0]) <= 1 && std::abs(p[1] - a[1]) <= 1 && std::abs(p[2] - a[2]) <= 1;
            ASSERT_TRUE(found) << x << "," << y;
            black += p[0] == 0;
            if (x + 20 < w) {
                ASSERT_EQ(p[0], out[(size_t(y) * w + x + 20) * 3]) << x << "," << y;
            }
            if (y + 32 < h) {
                ASSERT_EQ(p[0], out[(size_t(y + 32) * w + x) * 3]) << x << "," << y;
            }
        }
    EXPECT_GT(black, 0);
    EXPECT_LT(black, w * h / 2);
}

// "Transparenz" 1 shades each pixel's own colour by its face.
TEST_F(CubifyHost, FullTransparencyShadesThePhotosOwnColours)
{
    const int w = 61, h = 47;
    const Image src = enginetest::noisyImage(w, h, 3, 0.2f, [](int x, int y, int c) {
        return 5000.f + 400.f * float(x) + 300.f * float(y) + 6000.f * float(c);
    });
    cubes(0.f, 1.f, 0.f, 1.f);
    const Image out = hostRunOn(w, h, src);
    const std::set<std::vector<int>> shades = faceShades(1);
    ASSERT_EQ(shades.size(), 3u);
    for (size_t i = 0; i < src.size(); i += 3) {
        bool found = out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0;
        for (const std::vector<int>& f : shades) {
            bool all = true;
            for (int c = 0; c < 3; ++c) {
                const int e = std::min(65535, int(float(src[i + c]) * float(f[size_t(c)]) * 2.2888533e-05f));
                all &= std::abs(out[i + c] - e) <= 1;
            }
            found |= all;
        }
        ASSERT_TRUE(found) << i / 3;
    }
}

// The curve at 0 keeps the photo (within the worker's one code value); equal on
// every thread count and in place with a layer opacity.
TEST_F(CubifyHost, CurveAtZeroKeepsThePhotoAndRunsRepeat)
{
    const int w = 70, h = 52;
    const Image src = enginetest::noisyImage(w, h, 4, 0.2f, [](int x, int y, int c) {
        return 7000.f + 500.f * float(x) + 350.f * float(y) + 5000.f * float(c);
    });
    cubes(0.43f, 0.f, 0.125f, 0.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 1) << i;
    cubes(0.6f, 0.3f, 0.4f, 1.f);
    expectRepeatableAtOpacities(w, h, src, C::Layer, {100.f, 60.f});
}

// A missing sheet, one of fewer than 512 rows, one narrower than the cell
// (2t = 50 at the widest setting) and pixels of other than 6 bytes: -1 with dest
// untouched.
TEST_F(CubifyHost, UnusableSheetsAreRefusedWithDestUntouched)
{
    const int w = 30, h = 20;
    Image src = enginetest::flatImage(w, h, 1000, 2000, 3000);
    const struct {
        int width, height;
        float size, edge;
    } sheets[] = {{0, 0, 0.43f, 0.125f}, {512, 511, 0.43f, 0.125f}, {49, 512, 1.f, 1.f}, {19, 512, 0.43f, 0.125f}};
    for (const auto& sh : sheets) {
        SCOPED_TRACE(sh.width);
        MP_UI_FreeTextureData(3);
        if (sh.width > 0) {
            MP_UI_AllocTextureData(3, sh.width, sh.height, 6, 0);
            auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(3));
            std::fill(t, t + size_t(sh.width) * sh.height * 3, uint16_t(40000));
        }
        cubes(sh.size, 0.f, sh.edge, 1.f);
        Image dst(src.size(), 7);
        EXPECT_EQ(hostRun(w, h, src, dst), -1);
        EXPECT_EQ(dst, Image(src.size(), 7));
    }
    // The narrowest sheet that fits the widest cell is taken.
    MP_UI_AllocTextureData(3, 50, 512, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(3));
    std::fill(t, t + size_t(50) * 512 * 3, uint16_t(40000));
    cubes(1.f, 0.f, 1.f, 1.f);
    Image dst(src.size(), 7);
    EXPECT_EQ(hostRun(w, h, src, dst), 0);
    EXPECT_NE(dst, Image(src.size(), 7));
    testsupport::LoadGeneratedTextures();
    cubes(0.43f, 0.f, 0.125f, 1.f);
    EXPECT_EQ(m_host(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 8, 6, &m_p),
              -1);
}
