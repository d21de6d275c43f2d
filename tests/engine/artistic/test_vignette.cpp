// Vignette and projection: the vignette's middle setting is the identity and its
// top one blacks out where the picture is darker than half; the projection turns
// the picture by 180 degrees under "Spiegelung" and keeps its exposure share over
// a black room; both the same on every thread count and in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_vignette.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace V = StructureVignetteRows;
namespace P = StructureProjectionRows;

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(4000 + x * 45000 / w + y * 12000 / h + c * 1000);
    return img;
}

void loadConstant(int slot, uint8_t r, uint8_t g, uint8_t b)
{
    const int w = 16;
    auto* t = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(w) * 3));
    for (int i = 0; i < w * w; ++i)
        t[3 * i] = r, t[3 * i + 1] = g, t[3 * i + 2] = b;
    MP_UI_FreeTextureData(slot);
    MP_UI_SetTextureData(slot, w, w, t, 3);
}

class LightTextures : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void vignette(float strength)
    {
        start(V::Layer, MP_calcPixelStructureVignette);
        MP_value(m_p, V::Vignette) = strength;
        MP_value(m_p, V::Rounding) = 0.3f;
        MP_row(m_p, V::Position)[0] = 0.5f;
        MP_row(m_p, V::Position)[1] = 0.5f;
    }
    void projection(float exposure, float perspective, float mirror)
    {
        start(P::Layer, MP_calcPixelStructureProjection);
        MP_value(m_p, P::Exposure) = exposure;
        MP_value(m_p, P::Perspective) = perspective;
        MP_value(m_p, P::Mirror) = mirror;
    }
};

TEST(VignetteFactor, OneMinusStrengthTimesTheDarkness)
{
    const struct {
        float w, c, e;
    } cases[] = {{0.3f, 0.f, 1.f}, {0.3f, 1.f, 0.3f}, {0.3f, 2.f, -0.4f}, {1.f, 2.f, 1.f}, {0.25f, -1.f, 1.75f},
                 {1.f, -2.f, 1.f}};
    for (const auto& k : cases)
        EXPECT_NEAR(MP_vignetteFactor(k.w, k.c), k.e, 1e-6f) << k.w << " " << k.c;
}

TEST_F(LightTextures, VignetteAtTheMiddleIsTheIdentity)
{
    vignette(0.5f);
    const int w = 27, h = 19;
    const Image src = rampImage(w, h);
    EXPECT_EQ(hostRunOn(w, h, src), src);
}

TEST_F(LightTextures, FullVignetteBlacksOutWhereThePictureIsBelowHalf)
{
    vignette(1.f);
    const int w = 12, h = 9;
    const Image src = rampImage(w, h);
    loadConstant(240, 255, 100, 255);
    EXPECT_EQ(hostRunOn(w, h, src), Image(src.size(), 0));
    loadConstant(240, 0, 200, 0);
    const float E = MP_vignetteFactor(200.f * 256.f * 1.5259022e-05f, 2.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], uint16_t(int32_t(float(src[i]) * E))) << i;
}

TEST_F(LightTextures, ProjectionMirrorTurnsThePictureByHalfATurn)
{
    // A black room at full perspective: the picture at full size, times the exposure.
    loadConstant(340, 0, 0, 0);
    const int w = 20, h = 14;
    const Image src = rampImage(w, h);
    projection(1.f, 1.f, 0.f);
    const Image upright = hostRunOn(w, h, src);
    projection(1.f, 1.f, 1.f);
    const Image turned = hostRunOn(w, h, src);
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(turned[(size_t(y) * w + x) * 3 + c], upright[(size_t(h - y) * w + (w - x)) * 3 + c], 2)
                    << x << "," << y;
    EXPECT_NE(turned, upright);
    // At exposure 0 a tenth of the picture is kept.
    projection(0.f, 1.f, 0.f);
    const Image dim = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dim[i], 0.1 * src[i], 2.0) << i;
}

TEST_F(LightTextures, AnEmptySlotFailsWithTheDestinationUntouched)
{
    const int w = 10, h = 6;
    const Image src = rampImage(w, h);
    for (int k = 0; k < 2; ++k) {
        k == 0 ? vignette(0.75f) : projection(0.5f, 0.7f, 1.f);
        const int slot = k == 0 ? 240 : 340;
        MP_UI_FreeTextureData(slot);
        Image in = src, d(src.size(), 7);
        EXPECT_EQ(hostRun(w, h, in, d), -1);
        testsupport::LoadPictureTexture(slot, 32, 32, /*rgb48*/ true);
        EXPECT_EQ(hostRun(w, h, in, d), -1);
        EXPECT_EQ(d, Image(src.size(), 7));
    }
}

TEST_F(LightTextures, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = rampImage(w, h);
    vignette(0.75f);
    expectRepeatableAtOpacities(w, h, src, V::Layer, {100.f, 60.f});
    projection(0.498f, 0.7f, 1.f);
    expectRepeatableAtOpacities(w, h, src, P::Layer, {100.f, 60.f});
}

} // namespace
