// The picture overlays (motifs, flags, film frames) and the checked texture
// lookup they share: which slot "Typ" picks, how the picture is placed, the
// three colour formulas, the worker choice, and that an empty, wrong-depth or
// foreign slot fails with the destination untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_motif.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace R = MotivRows;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// One row of the table the tests below run over. Slots base to last belong to the operator, both
// ends included, so last - base is the range "Typ" is scaled by: 17 for HWMotiv, whose slots run
// from 480 to 497.
struct Overlay {
    const char* name;
    Host host;
    int base, last;
};
const Overlay kOverlays[] = {{"HWMotiv", MP_calcPixelHWMotiv, 480, 497},
                             {"Motiv", MP_calcPixelMotiv, 420, 429},
                             {"Flags", MP_calcPixelFlags, 360, 391},
                             {"Filmframe", MP_calcPixelStructureFilmframe, 300, 329}};

// A slot holding one 8-bit colour everywhere.
void loadConstant(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    // Three bytes per pixel, matching the item size 3 handed over with the buffer.
    auto* t = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(h) * 3));
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i)
        t[3 * i] = r, t[3 * i + 1] = g, t[3 * i + 2] = b;
    // The slot may still hold a picture from an earlier load, so it is emptied before the new one
    // goes in.
    MP_UI_FreeTextureData(slot);
    MP_UI_SetTextureData(slot, w, h, t, 3);
}

// A gradient whose samples differ from pixel to pixel and between channels, so a misplaced sample
// shows. Samples stay between 5000 and 64000 and fit 16 bits: in a 9 x 7 image the last blue one
// is 5000 + 35555 + 12857 + 4000 = 57412.
Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(5000 + x * 40000 / w + y * 15000 / h + c * 2000);
    return img;
}

// An 8-bit texel as the samplers read it.
float texel(uint8_t t) { return float(t) * 256.f * 1.52590219e-05f; }

// Leaves the fixture without a host: start() gets only the layer row, so a test must set m_host
// before it runs anything.
class Overlays : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
        start(R::Layer);
        // An intensity between the ends lets both the source and the picture count in the result;
        // tests that need one of them alone set 0 or 1 themselves.
        MP_value(m_p, R::Strength) = 0.7f;
    }
    // The tests empty and overwrite slots, so the pictures are loaded again for whichever test
    // runs next.
    void TearDown() override { testsupport::LoadOverlayTextures(); }
};

// Slot 700 holds 3-byte texels, 701 6-byte ones and 702 nothing. The minimum size is inclusive: 40
// x 30 is found when asked for exactly, while 41 or 31 is refused. Depth has to match in both
// directions, and -1 and 1024 lie outside the slot numbers.
TEST(TextureLookup, RefusesEmptyWrongDepthSmallAndOutOfRangeSlots)
{
    testsupport::StartEngineOnce(4);
    testsupport::LoadPictureTexture(700, 40, 30);
    testsupport::LoadPictureTexture(701, 40, 30, /*rgb48*/ true);
    MP_UI_FreeTextureData(702);
    struct Case {
        int slot, itemsize, minW, minH;
        bool found;
    } cases[] = {{700, 3, 40, 30, true}, {700, 3, 41, 30, false}, {700, 3, 40, 31, false}, {700, 6, 1, 1, false},
                 {701, 6, 1, 1, true},   {701, 3, 1, 1, false},    {702, 3, 1, 1, false},   {-1, 3, 1, 1, false},
                 {1024, 3, 1, 1, false}, {700, 4, 1, 1, false}};
    for (const Case& c : cases) {
        MP_TextureView t;
        EXPECT_EQ(MP_textureLookup(c.slot, c.itemsize, c.minW, c.minH, t), c.found) << c.slot << " " << c.itemsize;
        // The pointer has to agree with the return value: a refused lookup leaves it null.
        EXPECT_EQ(t.texels != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(t.width, 40);
            EXPECT_EQ(t.height, 30);
            EXPECT_EQ(t.itemsize, c.itemsize);
        }
    }
    // This test has no fixture whose TearDown would clear up, so it empties its own slots.
    MP_UI_FreeTextureData(700);
    MP_UI_FreeTextureData(701);
}

// The slot is base + trunc("Typ" x range + 0.05), or -1 when that leaves the range. For the flags
// "Typ" 1 gives trunc(31.05) = 31 and so slot 391, the last one.
TEST(TextureLookup, TypPicksTheSlotWithinTheOperatorsRangeOnly)
{
    for (const Overlay& o : kOverlays) {
        EXPECT_EQ(MP_textureSlot(o.base, o.last - o.base, 0.f), o.base) << o.name;
        EXPECT_EQ(MP_textureSlot(o.base, o.last - o.base, 1.f), o.last) << o.name;
        // Values a preset file may carry that reach past the range, or none at all.
        EXPECT_EQ(MP_textureSlot(o.base, o.last - o.base, 1.5f), -1) << o.name;
        // With the range 9 of Motiv this is trunc(-1.8 + 0.05) = -1, which unchecked would reach
        // slot 419, just below the operator's own.
        EXPECT_EQ(MP_textureSlot(o.base, o.last - o.base, -0.2f), -1) << o.name;
        // NaN compares false with any bound, so a check that only asks "too small or too large"
        // would let it through.
        EXPECT_EQ(MP_textureSlot(o.base, o.last - o.base, std::nanf("")), -1) << o.name;
    }
    // Truncation matters here: rounding 8.55 to the nearest would give 489.
    EXPECT_EQ(MP_textureSlot(480, 17, 0.5f), 488); // trunc(8.5 + 0.05)
}

// fx and fy are the shares of the picture's width and height that stay visible. To cover a square,
// a 1024 x 768 picture keeps its full height and 768 / 1024 = 0.75 of its width; a 2:1 image shows
// half the height of a square picture.
TEST(MotifFit, CoversTheImageCentredWithTheAspectKept)
{
    EXPECT_FLOAT_EQ(MP_motifFit(600, 600, 1024, 768).fx, 0.75f);
    EXPECT_FLOAT_EQ(MP_motifFit(600, 600, 1024, 768).fy, 1.f);
    EXPECT_FLOAT_EQ(MP_motifFit(800, 600, 1024, 768).fx, 1.f);
    EXPECT_FLOAT_EQ(MP_motifFit(800, 600, 1024, 768).fy, 1.f);
    EXPECT_FLOAT_EQ(MP_motifFit(1200, 600, 1024, 1024).fy, 0.5f);
}

// Takes three ways to fail in turn on the same buffers, for each operator: an emptied slot, 16-bit
// texels where 8-bit ones are needed, and a "Typ" beyond the range.
TEST_F(Overlays, AnEmptyWrongDepthOrForeignSlotFailsWithTheDestinationUntouched)
{
    const int w = 21, h = 13;
    const Image src = rampImage(w, h);
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        m_host = o.host;
        // "Typ" 0 picks the base slot, the one emptied and refilled below.
        MP_value(m_p, R::Type) = 0.f;
        MP_UI_FreeTextureData(o.base);
        // The ramp never goes below 5000, so a destination of sevens also betrays a host that
        // copies the source before it fails.
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(hostRun(w, h, s, d), -1);
        EXPECT_EQ(d, Image(src.size(), 7));
        testsupport::LoadPictureTexture(o.base, 32, 32, /*rgb48*/ true);
        EXPECT_EQ(hostRun(w, h, s, d), -1);
        EXPECT_EQ(d, Image(src.size(), 7));
        // A valid picture goes back in first, so that the next failure can come only from "Typ".
        // For Motiv, 1.2 gives trunc(10.8 + 0.05) = 10 and slot 430, one past its last.
        testsupport::LoadPictureTexture(o.base, 32, 32);
        MP_value(m_p, R::Type) = 1.2f; // past the last picture of the range
        EXPECT_EQ(hostRun(w, h, s, d), -1);
        EXPECT_EQ(d, Image(src.size(), 7));
        EXPECT_EQ(s, src);
    }
}

TEST_F(Overlays, IntensityZeroGivesTheSource)
{
    const int w = 23, h = 17;
    const Image src = rampImage(w, h);
    MP_value(m_p, R::Strength) = 0.f;
    for (const Overlay& o : kOverlays) {
        m_host = o.host;
        // Even with no picture mixed in, the samples pass through float and back, so the result is
        // compared with floatView(src) and not with src itself.
        EXPECT_EQ(hostRunOn(w, h, src), enginetest::floatView(src)) << o.name;
    }
}

// The flags blend towards the picture's colour, the others multiply the source by it. For a source
// sample of 30000, texel 128 and s 0.7 the flags give about 0.7 x 32768 + 0.3 x 30000 = 31937, the
// others about 30000 x (0.35 + 0.3) = 19500.
TEST_F(Overlays, EachOperatorAppliesItsColourFormula)
{
    // One colour everywhere, so placement does not matter: the formulas alone.
    const int w = 9, h = 7;
    const Image src = rampImage(w, h);
    const uint8_t t[3] = {255, 128, 0};
    // Has to equal the intensity set in SetUp, which this test leaves alone.
    const float s = 0.7f;
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        // Only the base slot gets the constant colour, so the test relies on "Typ" still picking
        // the first picture.
        loadConstant(o.base, 16, 16, t[0], t[1], t[2]);
        m_host = o.host;
        const Image out = hostRunOn(w, h, src);
        for (size_t i = 0; i < src.size(); ++i) {
            const float c0 = float(src[i]) * 1.52590219e-05f, T = texel(t[i % 3]);
            const float e = o.host == MP_calcPixelFlags ? s * T + c0 * (1.f - s)
                            : o.host == MP_calcPixelStructureFilmframe ? c0 * (1.f - s) + c0 * T * s
                                                                       : c0 * T * s + c0 * (1.f - s);
            // The comparison is exact: the product is truncated, not rounded, and the float terms
            // have to be formed as the workers form them.
            ASSERT_EQ(out[i], uint16_t(int32_t(65535.f * e))) << i;
        }
    }
}

// At full intensity only source x texel remains. White is 255 x 256 = 65280 and not 65535, so a
// white frame still darkens a little: 30000 becomes about 29883.
TEST_F(Overlays, FullFilmFrameBlacksOutAndKeeps65280Of65535UnderWhite)
{
    const int w = 8, h = 6;
    const Image src = rampImage(w, h);
    MP_value(m_p, R::Strength) = 1.f;
    m_host = MP_calcPixelStructureFilmframe;
    loadConstant(300, 16, 16, 0, 0, 0);
    EXPECT_EQ(hostRunOn(w, h, src), Image(src.size(), 0));
    loadConstant(300, 16, 16, 255, 255, 255);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(out[i], double(src[i]) * 65280.0 / 65535.0, 1.0) << i;
}

TEST_F(Overlays, ASquareImageShowsTheMiddleThreeQuartersOfAFourThreeMotif)
{
    // Red of texel column u is 4u: the picture's left edge shows column 8 on a
    // square image (fx 0.75) and column 0 on a 4:3 one.
    auto* t = static_cast<uint8_t*>(std::malloc(64 * 48 * 3));
    // The largest red is 4 x 63 = 252, so the column number fits the byte without wrapping.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = t + 3 * (y * 64 + x);
            p[0] = uint8_t(4 * x), p[1] = 255, p[2] = 255;
        }
    MP_UI_FreeTextureData(420);
    MP_UI_SetTextureData(420, 64, 48, t, 3);
    MP_value(m_p, R::Strength) = 1.f;
    m_host = MP_calcPixelMotiv;
    // A square image shows 0.75 x 64 = 48 columns; the 16 hidden ones are split evenly, which puts
    // column 8 at the left edge.
    for (const auto& [w, h, column] : {std::tuple{64, 64, 8}, std::tuple{64, 48, 0}}) {
        // On a white source at full intensity the multiplying formula returns the texel itself.
        const Image white(size_t(w) * size_t(h) * 3, 65535);
        const Image out = hostRunOn(w, h, white);
        EXPECT_EQ(out[0], uint16_t(int32_t(65535.f * texel(uint8_t(4 * column))))) << w << "x" << h;
        // The centre of the image shows the centre of the picture.
        if (w == h) {
            // Image column 32 falls on 8 + 32 x 0.75 = 32 in the picture.
            EXPECT_EQ(out[size_t(w / 2) * 3], uint16_t(int32_t(65535.f * texel(uint8_t(4 * 32)))));
        }
    }
}

TEST_F(Overlays, TheFlagIsStretchedOverTheImage)
{
    // A square image: the flag's last column lands near the right edge, nothing cut off.
    const int w = 32, h = 32;
    const Image white(size_t(w) * size_t(h) * 3, 65535);
    MP_value(m_p, R::Strength) = 1.f;
    MP_value(m_p, R::Type) = 0.f;
    m_host = MP_calcPixelFlags;
    auto* t = static_cast<uint8_t*>(std::malloc(64 * 48 * 3));
    // Red encodes the column and green the row, so one output pixel tells which texel it came
    // from. The largest values, 252 and 235, fit a byte.
    for (int i = 0; i < 64 * 48; ++i)
        t[3 * i] = uint8_t(4 * (i % 64)), t[3 * i + 1] = uint8_t(5 * (i / 64)), t[3 * i + 2] = 0;
    MP_UI_FreeTextureData(360);
    MP_UI_SetTextureData(360, 64, 48, t, 3);
    const Image out = hostRunOn(w, h, white);
    // Pixel (x, y) samples texel (2x, 1.5y).
    EXPECT_EQ(out[(size_t(10) * w + 5) * 3 + 0], uint16_t(int32_t(65535.f * texel(4 * 10))));
    // Row 10 x 1.5 = 15 gives green 75. The red check above tells stretching from cropping: a
    // centred crop with the aspect kept would read near column 8 + 5 x 1.5 = 15.5 instead of 10.
    EXPECT_EQ(out[(size_t(10) * w + 5) * 3 + 1], uint16_t(int32_t(65535.f * texel(5 * 15))));
}

// Element 1 of the layer row is the opacity in percent. At 99 a full result of 19500 over a source
// of 30000 becomes 19605; the tolerance of 2 absorbs the truncations on the way.
TEST_F(Overlays, TheFullWorkerRunsBelowFullOpacityAndMixesWithTheSource)
{
    const int w = 19, h = 11;
    const Image src = rampImage(w, h);
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        m_host = o.host;
        MP_row(m_p, R::Layer)[1] = 100.f;
        const Image full = hostRunOn(w, h, src);
        MP_row(m_p, R::Layer)[1] = 99.f;
        const Image part = hostRunOn(w, h, src);
        // Where the full result lies close to the source, 1 % of their difference is lost in the
        // tolerance below, so this makes sure that the opacity had an effect at all.
        EXPECT_NE(part, full);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(part[i], 0.99 * full[i] + 0.01 * src[i], 2.0) << i;
    }
}

TEST_F(Overlays, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = rampImage(w, h);
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        m_host = o.host;
        // The middle of each range, for example trunc(15.5 + 0.05) = 15 and slot 375 for the
        // flags, so a picture other than the first is used too.
        MP_value(m_p, R::Type) = 0.5f;
        expectRepeatableAtOpacities(w, h, src, R::Layer, {100.f, 60.f});
    }
}

} // namespace
