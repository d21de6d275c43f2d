// Tilt fog: the band weight around the line (everything at full width, nothing a
// quarter away at the default width, the band running on past the line's ends,
// a point for a line); full width and density turn the picture into the fog's
// colour; white parts take no fog at full structure; a missing fog texture
// returns 0 with the picture unchanged, also into a separate destination.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_tiltfog.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace F = TiltFogRows;

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(3000 + x * 39000 / w + y * 16000 / h + c * 2100);
    return img;
}

void loadFlatFog(uint8_t g)
{
    const int w = 16;
    auto* t = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(w) * 3));
    for (int i = 0; i < w * w * 3; ++i)
        t[i] = g;
    MP_UI_FreeTextureData(520);
    MP_UI_SetTextureData(520, w, w, t, 3);
}

class TiltFog : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void fog(float width, float density, float structure)
    {
        start(F::Layer, MP_calcPixelTiltFog);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        MP_value(m_p, F::Width) = width;
        MP_value(m_p, F::Density) = density;
        MP_value(m_p, F::Structure) = structure;
        float* line = MP_row(m_p, F::Line);
        line[0] = 0.1f, line[1] = 0.85f, line[2] = 0.9f, line[3] = 0.85f;
        enginetest::setColourRow(m_p, F::Tint, 0.2f, 0.4f, 0.6f);
    }
};

TEST(TiltFogWeight, TheBandAroundTheLine)
{
    const struct {
        float fx, fy, x1, y1, x2, y2, scale, expected;
    } cases[] = {
        {0.3f, 0.1f, 0.1f, 0.85f, 0.9f, 0.85f, 0.f, 1.f},    // full width: everywhere
        {0.5f, 0.85f, 0.1f, 0.85f, 0.9f, 0.85f, 2.f, 1.f},   // on the line
        {0.5f, 0.65f, 0.1f, 0.85f, 0.9f, 0.85f, 2.f, 0.36f}, // a = 0.8
        {0.5f, 0.55f, 0.1f, 0.85f, 0.9f, 0.85f, 2.f, 0.f},   // beyond a quarter
        {-0.5f, 0.85f, 0.1f, 0.85f, 0.9f, 0.85f, 2.f, 1.f},  // past the line's end
        {0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f},             // a diagonal line
        {0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 2.f, 0.84f},     // a point: distance 0.1, a = 0.4
    };
    for (const auto& k : cases)
        EXPECT_NEAR(MP_tiltFogWeight(k.fx, k.fy, k.x1, k.y1, k.x2, k.y2, k.scale), k.expected, 1e-5f)
            << k.fx << "," << k.fy;
}

TEST_F(TiltFog, FullWidthAndDensityTurnThePictureIntoTheFogsColour)
{
    const int w = 24, h = 18;
    const Image src = rampImage(w, h);
    loadFlatFog(255);
    const double U = 65280.0 / 65535.0; // the 8-bit texel 255 on the 16-bit scale
    for (float opacity : {100.f, 99.999f}) { // the reduced and the full worker
        fog(1.f, 1.f, 0.f);
        MP_row(m_p, F::Layer)[1] = opacity;
        const Image out = hostRunOn(w, h, src);
        for (size_t i = 0; i < out.size(); ++i) {
            const double tint = i % 3 == 0 ? 0.2 : i % 3 == 1 ? 0.4 : 0.6;
            ASSERT_NEAR(out[i], src[i] * (1.0 - U) + tint * 65535.0 * U, 2.0) << opacity << " " << i;
        }
    }
}

TEST_F(TiltFog, WhiteTakesNoFogAtFullStructureAndTheBandEndsAtItsWidth)
{
    const int w = 20, h = 40;
    loadFlatFog(255);
    Image white(size_t(w) * h * 3, 65535);
    fog(1.f, 1.f, 1.f);
    const Image out = hostRunOn(w, h, white);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], 65533) << i;
    // Default width: rows more than a quarter of the height above the line keep the picture.
    const Image src = rampImage(w, h);
    fog(0.5f, 1.f, 0.f);
    const Image band = hostRunOn(w, h, src);
    for (int y = 0; y < h; ++y) {
        const float a = std::abs(float(y) / float(h) - 0.85f) * 4.f;
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            const bool same = band[i] == src[i] && band[i + 1] == src[i + 1] && band[i + 2] == src[i + 2];
            if (a > 1.001f) {
                ASSERT_TRUE(same) << y;
            } else if (a < 0.9f) {
                ASSERT_FALSE(same) << y;
            }
        }
    }
}

TEST_F(TiltFog, AMissingTextureReturnsZeroWithThePictureUnchanged)
{
    const int w = 15, h = 11;
    const Image src = rampImage(w, h);
    fog(0.5f, 0.8f, 0.5f);
    for (int k = 0; k < 2; ++k) {
        if (k == 0)
            MP_UI_FreeTextureData(520);
        else
            testsupport::LoadPictureTexture(520, 32, 32, /*rgb48*/ true);
        EXPECT_EQ(hostRunOn(w, h, src), src) << k;
        Image same = src;
        EXPECT_EQ(hostRun(w, h, same, same), 0);
        EXPECT_EQ(same, src);
    }
}

TEST_F(TiltFog, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = rampImage(w, h);
    fog(0.5f, 0.8f, 0.5f);
    expectRepeatableAtOpacities(w, h, src, F::Layer, {100.f, 60.f});
}

} // namespace
