// The embossed structures: Puzzle's table without embossing brightens by a fifth
// and saturates, the height family is the identity without embossing and
// refraction, Stone's angle turns its texture by half a turn, the light term,
// empty slots, and the same picture on every thread count and in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_embossed.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// Ties a host to its layer row and to the texture slot it reads when row 0 holds 0. The layer
// index is also the upper bound of the rows that use() sets, so a wrong value would leave sliders
// unset or write into the layer row.
struct Structure {
    const char* name;
    Host host;
    int layer;
    int firstSlot;
};
// The order counts: tests pick entries by index, 0 for Puzzle, 4 to 6 for the height family and 7
// for Stone. Add new entries at the end.
const Structure kStructures[] = {
    {"Puzzle", MP_calcPixelStructurePuzzle, StructurePuzzleRows::Layer, 33},
    {"Wave", MP_calcPixelStructureWave, StructureWaveRows::Layer, 400},
    {"Metal", MP_calcPixelStructureMetal, StructureMetalRows::Layer, 25},
    {"Paper", MP_calcPixelStructurePaper, StructurePaperRows::Layer, 18},
    {"Crack", MP_calcPixelStructureCrack, StructureCrackRows::Layer, 11},
    {"Linen", MP_calcPixelStructureLinen, StructureLinenRows::Layer, 46},
    {"Cloth", MP_calcPixelStructureCloth, StructureClothRows::Layer, 4},
    {"Stone", MP_calcPixelStructureStone, StructureStoneRows::Layer, 200},
};

// The terms stay below 65000 together, so the cast to 16 bits never wraps. At 16 x 9 the last
// sample is 3000 + 46875 + 8000 + 3000 = 60875.
Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(3000 + x * 50000 / w + y * 9000 / h + c * 1500);
    return img;
}

// A smooth, not symmetric 8-bit height field of w x w in green (red and blue mid grey).
void loadSmoothHeights(int slot, int w)
{
    // Not freed here: the buffer is handed over to the slot by MP_UI_SetTextureData below.
    auto* t = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(w) * 3));
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = t + 3 * (size_t(y) * size_t(w) + size_t(x));
            // Both angles run through one full period over w texels, so the field wraps without a
            // seam.
            const float a = 6.2831853f * float(x) / float(w), b = 6.2831853f * float(y) / float(w);
            p[0] = p[2] = 128;
            // Swings at most 100 about 128, so it stays within 28 to 228 and fits a byte. The 0.5
            // phase keeps a half turn from mapping the field onto its own mirror image.
            p[1] = uint8_t(128.f + 60.f * std::sin(a) + 40.f * std::cos(b) * std::sin(a + 0.5f));
        }
    MP_UI_FreeTextureData(slot);
    MP_UI_SetTextureData(slot, w, w, t, 3);
}

class Structures : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    // The slots outlive a test, and several tests free or replace them, so the standard set is
    // loaded again.
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void use(const Structure& s)
    {
        start(s.layer, s.host);
        m_p.previewscalingfactor = 1.f;
        // Starts at 1: row 0 keeps what start() left there, and a test that depends on it sets it
        // itself.
        for (int r = 1; r < s.layer; ++r)
            MP_row(m_p, r)[0] = 0.5f; // sliders and positions mid-way
        // Has to follow the loop, which writes the first value of the rows below the layer.
        if (s.host == MP_calcPixelStructurePaper)
            enginetest::setColourRow(m_p, StructurePaperRows::Tint, 1.f, 0.8f, 0.6f);
    }
};

TEST(EmbossLight, IsTheSquaredCosineAndZeroFacingAway)
{
    EXPECT_FLOAT_EQ(MP_embossLight(0.f, 0.f, 0.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(MP_embossLight(1.f, 0.f, 1.f, 0.f), 1.f);
    // The values fit vectors (a, b, 1) and (c, d, 1): here the dot product is 1 and the squared
    // lengths are 2 and 1, giving 1 / 2.
    EXPECT_FLOAT_EQ(MP_embossLight(1.f, 0.f, 0.f, 0.f), 0.5f);
    // The dot product is -4 + 1 = -3. Squaring alone would give 9 / 34, so the sign has to be
    // tested first.
    EXPECT_EQ(MP_embossLight(-4.f, 0.f, 1.f, 0.f), 0.f);
    EXPECT_EQ(MP_embossLight(-1.f, 0.f, 1.f, 0.f), 0.f); // numerator exactly 0
}

TEST_F(Structures, PuzzleWithoutEmbossingBrightensByAFifthAndSaturates)
{
    use(kStructures[0]);
    MP_value(m_p, StructurePuzzleRows::Emboss) = 0.f;
    const int w = 16, h = 9;
    Image src = rampImage(w, h);
    src[0] = 65535;
    src[1] = 54613; // 54613 x 1.2 = 65535.6: saturates
    src[2] = 54612; // 65534.4
    const Image out = hostRunOn(w, h, src);
    // The product is cut off, not rounded, and is compared with 65535 before the cast. The ramp's
    // brighter samples saturate too.
    for (size_t i = 0; i < src.size(); ++i) {
        const float e = float(src[i]) * 1.2f;
        ASSERT_EQ(out[i], e > 65535.f ? 65535 : int32_t(e)) << i;
    }
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 65535);
    EXPECT_EQ(out[2], 65534);
}

TEST_F(Structures, HeightFamilyWithoutEmbossingOrBlurIsTheIdentity)
{
    const int w = 21, h = 15;
    const Image src = rampImage(w, h);
    for (const Structure& s : {kStructures[4], kStructures[5], kStructures[6]}) {
        SCOPED_TRACE(s.name);
        use(s);
        // Crack's row numbers serve Linen and Cloth as well, which holds only while the three
        // share these rows.
        MP_value(m_p, StructureCrackRows::Emboss) = 0.f;
        MP_value(m_p, StructureCrackRows::Blur) = 0.f;
        EXPECT_EQ(hostRunOn(w, h, src), enginetest::floatView(src));
    }
}

TEST_F(Structures, StoneAtAngleOneTurnsItsTextureByHalfATurn)
{
    namespace R = StructureStoneRows;
    use(kStructures[7]);
    MP_value(m_p, R::Type) = 0.f;
    MP_value(m_p, R::Emboss) = 1.f;
    MP_value(m_p, R::Blur) = 0.f;
    MP_value(m_p, R::Fineness) = 0.f;
    const int w = 32, h = 32;
    // On a flat photo any difference between the outputs comes from the texture alone.
    const Image grey(size_t(w) * size_t(h) * 3, 20000);
    loadSmoothHeights(200, 64);
    MP_value(m_p, R::Angle) = 0.f;
    const Image straight = hostRunOn(w, h, grey);
    MP_value(m_p, R::Angle) = 1.f;
    const Image turned = hostRunOn(w, h, grey);
    // The same texture turned by hand through 180 degrees, at angle 0.
    MP_TextureView t;
    ASSERT_TRUE(MP_textureLookup(200, 3, 1, 1, t));
    auto* flipped = static_cast<uint8_t*>(std::malloc(64 * 64 * 3));
    // About the texture centre (32, 32), where the rotation turns it; the texture wraps.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                flipped[3 * (((64 - y) & 63) * 64 + ((64 - x) & 63)) + c] = t.rgb8()[3 * (y * 64 + x) + c];
    // The view t reads the slot's own texels, so the copy must be finished before this call.
    MP_UI_FreeTextureData(200);
    MP_UI_SetTextureData(200, 64, 64, flipped, 3);
    MP_value(m_p, R::Angle) = 0.f;
    const Image byHand = hostRunOn(w, h, grey);
    // Without this an angle that does nothing would only show up as a failed bound below.
    EXPECT_NE(turned, straight);
    double worst = 0.0, apart = 0.0;
    for (size_t i = 0; i < grey.size(); ++i) {
        worst = std::max(worst, std::fabs(double(turned[i]) - double(byHand[i])));
        // The scale for the bound: if the turn moves some sample by 5000, the hand-turned picture
        // must agree within 500.
        apart = std::max(apart, std::fabs(double(turned[i]) - double(straight[i])));
    }
    // Half a texel of sampling apart at most, far below what the turn changes.
    EXPECT_LT(worst, 0.1 * apart);
}

TEST_F(Structures, AnEmptyOrWrongDepthSlotFailsWithTheDestinationUntouched)
{
    const int w = 12, h = 8;
    const Image src = rampImage(w, h);
    for (const Structure& s : kStructures) {
        SCOPED_TRACE(s.name);
        use(s);
        // Makes the host read firstSlot, the slot emptied and refilled below.
        MP_value(m_p, 0) = 0.f;
        Image in = src, d(src.size(), 7);
        MP_UI_FreeTextureData(s.firstSlot);
        EXPECT_EQ(hostRun(w, h, in, d), -1);
        // The slot now holds texels, so it is their depth that has to cause the refusal.
        testsupport::LoadPictureTexture(s.firstSlot, 32, 32, /*rgb48*/ true);
        EXPECT_EQ(hostRun(w, h, in, d), -1);
        // Both runs share d, so one check after the second covers the two refusals.
        EXPECT_EQ(d, Image(src.size(), 7));
        EXPECT_EQ(in, src);
    }
}

TEST_F(Structures, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    // 29 rows do not divide evenly among several threads, so the bands differ in height.
    const Image src = rampImage(w, h);
    for (const Structure& s : kStructures) {
        SCOPED_TRACE(s.name);
        use(s);
        expectRepeatableAtOpacities(w, h, src, s.layer, {100.f, 60.f});
    }
}

} // namespace
