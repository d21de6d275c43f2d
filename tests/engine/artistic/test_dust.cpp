// Dust: the stamped texel's integer formula for soot and fluff; one particle
// from the bare seed darkens exactly its square by the texture's factor; no size,
// the middle strength or an empty texture leave the picture; separate buffers
// give what a run in place gives; textures that are missing, 8-bit or smaller
// than the tile grid are refused with the destination untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_dust.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace D = StructureDustRows;

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(3000 + x * 40000 / w + y * 15000 / h + c * 2000);
    return img;
}

// An RGB48 dust texture of side x side whose every texel has green g.
void loadFlatDust(int side, uint16_t g)
{
    MP_UI_AllocTextureData(61, side, side, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(61));
    ASSERT_NE(t, nullptr);
    for (size_t i = 0; i < size_t(side) * size_t(side); ++i)
        t[3 * i] = t[3 * i + 1] = t[3 * i + 2] = g;
}

class Dust : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void dust(float density, float size, float intensity, float zufall)
    {
        start(D::Layer, MP_calcPixelStructureDust);
        MP_value(m_p, D::Density) = density;
        MP_value(m_p, D::Size) = size;
        MP_value(m_p, D::Intensity) = intensity;
        MP_value(m_p, D::Random) = zufall;
        MP_row(m_p, D::Position)[0] = 0.5f;
        MP_row(m_p, D::Position)[1] = 0.5f;
    }
};

TEST(DustTexel, SootScalesAndFluffAddsInIntegerSteps)
{
    const struct {
        int32_t v, F;
        float s;
        int32_t expected;
    } cases[] = {
        {1024, 0, 0.8f, 1024 * 205 / 1024},           // black texel at the default: (1024 - 819) / 1024
        {40000, 0, 0.f, 40000},                         // the middle strength keeps the pixel
        {40000, 30000, 0.f, 40000},
        {50000, 0, 1.f, 0},                             // full soot on a black texel
        {50000, 32768, 1.f, (50000 * 512) >> 10},       // half-grey texel halves it
        {100, 0, -1.f, 65100},                          // full fluff adds 65000 - F
        {60000, 0, -1.f, 65535},                        // and stops at white
        {1000, 64000, -1.f, 2000},
        {1000, 0, -0.5f, ((66000 * 512) >> 10) + ((1000 * 512) >> 10)},
    };
    for (const auto& k : cases)
        EXPECT_EQ(MP_dustTexel(k.v, k.F, k.s), k.expected) << k.v << " " << k.F << " " << k.s;
}

TEST_F(Dust, OneParticleFromTheBareSeedTouchesExactlyItsSquare)
{
    const int w = 64, h = 48;
    const Image src = rampImage(w, h);
    loadFlatDust(512, 0);
    // "Dichte" at its lowest is one particle; "Größe" 100 % makes it max(w, h) / 5 pixels wide.
    const int n = int(128.f * (float(w) * 1.f / 640.f)), half = n >> 1;
    MP_UI_SetRandomSeed(305419896);
    int px = int(float(MP_rand()) / 32767.f * float(w) + 0.5f * float(w));
    px = px >= w ? px - w : px;
    int py = int(float(MP_rand()) / 32767.f * float(h) + 0.5f * float(h));
    py = py >= h ? py - h : py;
    const struct {
        float intensity;
        float factor; // < 0: fluff
    } cases[] = {{0.9f, 205.f / 1024.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, -1.f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.intensity);
        dust(0.f, 1.f, k.intensity, 0.f);
        const Image out = hostRunOn(w, h, src);
        int touched = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= px - half && x < px - half + n && y >= py - half && y < py - half + n;
                touched += inside;
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    const int v = src[i];
                    const int e = !inside ? v : k.factor < 0.f ? std::min(65535, 65000 + v) : int(v * k.factor);
                    ASSERT_EQ(out[i], e) << x << "," << y;
                }
            }
        EXPECT_GT(touched, n); // the square lies mostly inside the picture
    }
}

TEST_F(Dust, NoSizeOrAnEmptyTextureLeavesThePicture)
{
    const int w = 40, h = 30;
    const Image src = rampImage(w, h);
    dust(0.4f, 0.f, 0.9f, 0.5f);
    EXPECT_EQ(hostRunOn(w, h, src), src);
    dust(1.f, 1.f, 0.9f, 0.5f);
    loadFlatDust(512, 65000); // every texel above the dust limit: no row is flagged
    EXPECT_EQ(hostRunOn(w, h, src), src);
}

TEST_F(Dust, ZufallPicksAnotherScatterAndSeparateBuffersMatchInPlace)
{
    const int w = 70, h = 53;
    const Image src = rampImage(w, h);
    dust(0.4f, 0.6f, 0.9f, 0.f);
    const Image bare = hostRunOn(w, h, src);
    dust(0.4f, 0.6f, 0.9f, 0.5f);
    EXPECT_NE(hostRunOn(w, h, src), bare);
    expectRepeatableAtOpacities(w, h, src, D::Layer, {100.f, 60.f});
    dust(0.4f, 0.6f, 0.1f, 0.5f); // fluff
    expectRepeatableAtOpacities(w, h, src, D::Layer, {100.f, 60.f});
}

TEST_F(Dust, AMissingEightBitOrTooSmallTextureFailsWithTheDestinationUntouched)
{
    const int w = 20, h = 14;
    const Image src = rampImage(w, h);
    dust(0.4f, 0.25f, 0.9f, 0.5f);
    const std::vector<std::function<void()>> loads = {
        [] { MP_UI_FreeTextureData(61); },
        [] { testsupport::LoadPictureTexture(61, 512, 512); }, // 8-bit
        [] { loadFlatDust(256, 0); },
        [] { MP_UI_AllocTextureData(61, 512, 300, 6, 0); },
    };
    for (size_t k = 0; k < loads.size(); ++k) {
        loads[k]();
        Image in = src, d(src.size(), 7);
        EXPECT_EQ(hostRun(w, h, in, d), -1) << k;
        EXPECT_EQ(d, Image(src.size(), 7)) << k;
        EXPECT_EQ(in, src) << k;
    }
}

} // namespace
