// Light overlays: the stretched rectangle at "Größe" 0 is the image and leaves
// its first and last rows without light; centred rectangles scale with "Größe";
// the fireworks' jitter field at "Zufall" 0 barely moves a sample; the spot
// texture's place on its canvas and the refusal of textures over 1099 pixels;
// every host brightens the picture at its defaults and refuses a missing, 16-bit
// or foreign slot with the destination untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_lightlayer.h"
#include "engine/artistic/MP_lightoverlayhost.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;

// A sample is at most 4000 + 30000 + 12000 + 5000 = 51000, so the cast never wraps and each sample
// keeps headroom for added light. In a 20 x 14 picture, pixel (10, 7) has 4000 + 15000 + 6000 +
// 2500 = 27500 in channel 1.
Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(4000 + x * 30000 / w + y * 12000 / h + c * 2500);
    return img;
}

// An 8-bit texture of w x h whose every sample is t.
void loadFlat8(int slot, int w, int h, uint8_t t)
{
    auto* rgb8 = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(h) * 3));
    std::memset(rgb8, t, size_t(w) * size_t(h) * 3);
    // The fixture has already loaded this slot, so it is emptied before the new pointer goes in.
    // The malloc buffer is handed over with it and not freed here.
    MP_UI_FreeTextureData(slot);
    MP_UI_SetTextureData(slot, w, h, rgb8, 3);
}

// A layer of W x H drawn from an RGB48 texture over rect.
Image drawLayer(int W, int H, const std::vector<uint16_t>& tex, int tw, int th, MP_LightRect rect,
                MP_LightColumns columns, const uint16_t* jitter = nullptr)
{
    // Starts at 0, so pixels the drawing leaves out read as no light; the dark row and column
    // checks depend on that.
    Image layer(size_t(W) * H * 3, 0);
    LightLayerValues v;
    v.sizex = W;
    v.sizey = H;
    v.layer = layer.data();
    v.texture = tex.data();
    v.texw = tw;
    v.texh = th;
    v.rect = rect;
    v.columns = columns;
    // Null for the Untested and Tested columns. With Jittered the tests pass a field of the
    // texture's own size, tw x th x 3 samples.
    v.jitter = jitter;
    MP_drawLightLayer(v);
    return layer;
}

// Looks at all three channels of row y, which must lie inside the image.
bool rowIsDark(const Image& img, int W, int y)
{
    return std::all_of(img.begin() + ptrdiff_t(y) * W * 3, img.begin() + ptrdiff_t(y + 1) * W * 3,
                       [](uint16_t s) { return s == 0; });
}

// One host, its slot range and how its record is set to the catalogue's defaults.
struct Overlay {
    const char* name;
    int32_t (*host)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
    int layerRow, firstSlot, lastSlot;
    // Runs after start() has set up the record. It leaves row 0, the "Typ", alone, which is why
    // the tests load their textures into firstSlot.
    void (*defaults)(MP_Params&);
};

void faultDefaults(MP_Params& p)
{
    namespace R = FaultExposureRows;
    MP_value(p, R::Intensity) = 0.40f;
    MP_value(p, R::Aura) = 0.1f;
    MP_value(p, R::Hue) = MP_value(p, R::Saturation) = 0.5f;
    enginetest::setFlatCurve(p, R::Mask, 1.f);
}
void borderDefaults(MP_Params& p)
{
    namespace R = LightBorderRows;
    MP_value(p, R::Intensity) = 0.75f;
    MP_value(p, R::Aura) = 0.5f;
    MP_value(p, R::Hue) = MP_value(p, R::Saturation) = 0.5f;
    enginetest::setFlatCurve(p, R::Mask, 1.f);
}
void fireworkDefaults(MP_Params& p)
{
    namespace R = StructureFireworkRows;
    MP_value(p, R::Size) = MP_value(p, R::Angle) = MP_value(p, R::Intensity) = 0.5f;
    MP_value(p, R::Hue) = MP_value(p, R::Saturation) = MP_value(p, R::Random) = 0.5f;
    MP_row(p, R::Position)[0] = 0.5f;
    MP_row(p, R::Position)[1] = 0.25f;
}
void glowDefaults(MP_Params& p)
{
    namespace R = StructureGlowRows;
    MP_value(p, R::Size) = MP_value(p, R::Angle) = 0.5f;
    MP_value(p, R::Intensity) = 0.75f;
    MP_value(p, R::Hue) = MP_value(p, R::Saturation) = 0.5f;
    MP_row(p, R::Position)[0] = MP_row(p, R::Position)[1] = 0.5f;
    enginetest::setFlatCurve(p, R::Mask, 1.f);
}
void spotDefaults(MP_Params& p)
{
    namespace R = StructureSpotRows;
    MP_value(p, R::Size) = MP_value(p, R::Angle) = MP_value(p, R::Intensity) = MP_value(p, R::Saturation) = 0.5f;
    MP_row(p, R::Position)[0] = 0.5f;
    MP_row(p, R::Position)[1] = 0.25f;
    // The colour sits in entries 2 to 4 of the row; 1 in each is white.
    for (int c = 0; c < 3; ++c)
        MP_row(p, R::Tint)[2 + c] = 1.f;
}

// The order matters: tests pick the fault exposure as kOverlays[0] and the spot as kOverlays[4].
const Overlay kOverlays[] = {
    {"Belichtungsfehler", MP_calcPixelFaultExposure, FaultExposureRows::Layer, 680, 689, faultDefaults},
    {"Lichtrahmen", MP_calcPixelLightBorder, LightBorderRows::Layer, 630, 639, borderDefaults},
    {"Feuerwerk", MP_calcPixelStructureFirework, StructureFireworkRows::Layer, 720, 737, fireworkDefaults},
    {"Glow", MP_calcPixelStructureGlow, StructureGlowRows::Layer, 600, 611, glowDefaults},
    {"Spot", MP_calcPixelStructureSpot, StructureSpotRows::Layer, 760, 767, spotDefaults},
};

class LightOverlay : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    // The texture slots outlive a test, and tests here empty or replace them, so the standard set
    // is loaded again for whatever runs next.
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void overlay(const Overlay& o)
    {
        // The record is started first, then the luma weights (they sum to 1) and the operator's
        // own rows are written over it.
        start(o.layerRow, o.host);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        o.defaults(m_p);
    }
};

} // namespace

TEST(LightLayer, TheStretchedRectangleAtSizeZeroIsTheImageAndItsEndRowsStayDark)
{
    const MP_LightRect r = MP_lightRectStretched(40, 30, 16, 16, 1.f);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 30);
    // At 150 % the middle two thirds of the texture fill the image.
    const MP_LightRect wide = MP_lightRectStretched(600, 400, 1024, 1024, 1.5f);
    // 600 x 1.5 = 900 wide, so 300 pixels overhang, 150 on each side; 400 x 1.5 = 600 high
    // overhangs by 100 at the top and at the bottom.
    EXPECT_EQ(wide.left, -150);
    EXPECT_EQ(wide.right, 750);
    EXPECT_EQ(wide.top, -100);
    EXPECT_EQ(wide.bottom, 500);

    // 65280 is 255 x 256, white of an 8-bit texture widened to 16 bits.
    const std::vector<uint16_t> white(16 * 16 * 3, 65280);
    const Image layer = drawLayer(40, 30, white, 16, 16, r, MP_LightColumns::Untested);
    // Row y samples v = y / 30 x 16: row 0 has v = 0 and row 29 has v >= 15.
    EXPECT_TRUE(rowIsDark(layer, 40, 0));
    EXPECT_TRUE(rowIsDark(layer, 40, 29));
    // Row 1 samples v = 0.53 and row 28 v = 14.93, both strictly between 0 and 15, so they are
    // lit. Blending equal texels gives the texel back, hence the exact comparison. x starts at 0
    // because Untested columns light the first column too.
    for (int y = 1; y < 29; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(layer[(size_t(y) * 40 + x) * 3 + 1], 65280) << x << "," << y;
    // With the column test the first column stays dark as well.
    const Image tested = drawLayer(40, 30, white, 16, 16, r, MP_LightColumns::Tested);
    // Column 0 samples u = 0 and is dropped by the test; column 1 samples u = 1 / 40 x 16 = 0.4
    // and is lit.
    EXPECT_EQ(tested[(size_t(10) * 40) * 3], 0);
    EXPECT_EQ(tested[(size_t(10) * 40 + 1) * 3], 65280);
}

TEST(LightLayer, CentredRectanglesScaleWithTheLongerSide)
{
    const struct {
        int W, H, tw;
        float scale; // the host's factor of max(W, H)
        int width;   // right - left
    } cases[] = {
        {600, 400, 40, 0.01f, 6},           // "Größe" 0 on Glow: 1 % of the longer side
        {400, 600, 40, 0.01f, 6},           // upright
        {600, 400, 512, 0.01f + 0.29f, 180}, // fireworks at "Größe" 100 %
    };
    for (const auto& k : cases) {
        // The factor is per texel: 600 x 0.01 / 40 = 0.15, and 40 texels at 0.15 give the expected
        // width of 6. Dividing by tw makes the drawn size independent of the texture's resolution.
        const float s = float(std::max(k.W, k.H)) * k.scale / float(k.tw);
        const MP_LightRect r = MP_lightRectCentred(k.W, k.H, k.tw, k.tw, 0.5f, 0.5f, s);
        EXPECT_NEAR(r.right - r.left, k.width, 1) << k.W << "x" << k.H << " " << k.scale;
        // left + right is twice the centre, so a tolerance of 1 here holds the centre to half a
        // pixel.
        EXPECT_NEAR(r.left + r.right, k.W, 1);
        EXPECT_NEAR(r.top + r.bottom, k.H, 1);
    }
}

TEST(LightLayer, JitterAtZufallZeroIsFlatAndMovesSamplesByAHairOnly)
{
    const int tw = 16, th = 16;
    // Filled with 1 beforehand, so an entry the fill skipped would fail the comparison with
    // 0x4000.
    std::vector<uint16_t> field(size_t(tw) * th * 3, 1);
    MP_fillLightJitter(field.data(), tw, th, 0);
    for (size_t i = 0; i < field.size(); i += 3) {
        ASSERT_EQ(field[i], 0x4000);
        ASSERT_EQ(field[i + 1], 0x4000);
    }
    std::vector<uint16_t> wild(field.size()), again(field.size());
    MP_fillLightJitter(wild.data(), tw, th, 1000);
    MP_fillLightJitter(again.data(), tw, th, 1000);
    EXPECT_EQ(wild, again) << "the same Zufall gives the same field";
    int moved = 0;
    for (size_t i = 0; i < wild.size(); i += 3) {
        // The offset of 0x4000 is the rest position. A deviation of at most 0x3fff keeps a value
        // within 1 to 0x7fff, so it neither reaches 0 nor needs the 16th bit.
        ASSERT_LE(std::abs(int(wild[i]) - 0x4000), 0x3fff);
        moved += wild[i] != 0x4000;
    }
    EXPECT_GT(moved, tw * th / 2);

    // A ramp texture: 0x4000 moves u and v by about 0.00015 texels, two or three
    // of the sampler's 14-bit weight steps, far below one sample step here.
    std::vector<uint16_t> ramp(size_t(tw) * th * 3);
    // Neighbours differ by 12 x 256 = 3072 across and 768 down, and the largest sample is 227 x
    // 256 = 58112, so nothing wraps. A shift of 0.00015 texels across is then worth about half a
    // sample step.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(size_t(y) * tw + x) * 3 + c] = uint16_t((x * 12 + y * 3 + c) * 256);
    const MP_LightRect r{0, 40, 0, 40};
    const Image plain = drawLayer(40, 40, ramp, tw, th, r, MP_LightColumns::Tested);
    const Image hair = drawLayer(40, 40, ramp, tw, th, r, MP_LightColumns::Jittered, field.data());
    const Image scattered = drawLayer(40, 40, ramp, tw, th, r, MP_LightColumns::Jittered, wild.data());
    int largest = 0, changed = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        largest = std::max(largest, std::abs(int(hair[i]) - int(plain[i])));
        // Only differences above one 8-bit step count, so rounding cannot pass for scatter.
        changed += std::abs(int(scattered[i]) - int(plain[i])) > 256;
    }
    EXPECT_LE(largest, 2);
    EXPECT_GT(changed, 100) << "Zufall 1000 scatters by up to five texels";
}

TEST(LightLayer, TheSpotTextureEndsAtCanvasRow1098AndLargerOnesAreRefused)
{
    // This test does not use the fixture, so it fills the table itself. With identity entries a
    // lookup returns its index, matching the expected 255 * 256.
    for (int i = 0; i < MP_TABLE2_SIZE && i < 65536; ++i)
        MP_itemp_table[i] = i;
    const size_t canvasSamples = size_t(MP_SPOT_CANVAS) * MP_SPOT_CANVAS * 3;
    std::vector<uint16_t> canvas(canvasSamples, 0);
    const std::vector<uint8_t> spot(600 * 600 * 3, 255);
    ASSERT_TRUE(MP_fillSpotCanvas(spot.data(), 600, 600, canvas.data()));
    // Both start beyond the opposite end, so the first lit pixel replaces them. One pair covers x
    // and y, as the texture is square.
    int first = MP_SPOT_CANVAS, last = -1;
    for (int y = 0; y < MP_SPOT_CANVAS; ++y)
        for (int x = 0; x < MP_SPOT_CANVAS; ++x)
            if (canvas[(size_t(y) * MP_SPOT_CANVAS + x) * 3] != 0) {
                ASSERT_EQ(canvas[(size_t(y) * MP_SPOT_CANVAS + x) * 3], 255 * 256);
                first = std::min({first, x, y});
                last = std::max({last, x, y});
            }
    // The last texel lands on 1098 and the first on 1099 - 600 = 499. By the same sum a side of
    // 1099 starts at 0, and 1100 would start at -1, which is the reason for the limit.
    EXPECT_EQ(first, 499);
    EXPECT_EQ(last, 1098);
    EXPECT_DOUBLE_EQ((first + last) / 2.0 - MP_SPOT_CANVAS / 2.0, 211.5) << "off the canvas centre";

    // One side over the limit is enough for a refusal, so width and height are each tried alone.
    const struct {
        int w, h;
        bool fits;
    } sizes[] = {{1099, 1099, true}, {1100, 8, false}, {8, 1100, false}};
    for (const auto& k : sizes) {
        std::vector<uint16_t> c(canvasSamples, 0);
        const std::vector<uint8_t> t(size_t(k.w) * k.h * 3, 200);
        EXPECT_EQ(MP_fillSpotCanvas(t.data(), k.w, k.h, c.data()), k.fits) << k.w << "x" << k.h;
        if (!k.fits)
            EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](uint16_t s) { return s == 0; }));
        else
            EXPECT_NE(c[0], 0) << "a 1099-pixel texture starts at the canvas corner";
    }
}

TEST_F(LightOverlay, ASpotTextureOver1099PixelsIsRefusedWithTheDestinationUntouched)
{
    const int w = 20, h = 14;
    const Image src = rampImage(w, h);
    overlay(kOverlays[4]);
    loadFlat8(760, 1100, 40, 255);
    Image s = src, d(src.size(), 7);
    EXPECT_EQ(hostRun(w, h, s, d), -1);
    EXPECT_EQ(d, Image(src.size(), 7));
    // Only the texture changes, so the success here shows that the refusal above came from its
    // size.
    loadFlat8(760, 1099, 1099, 255);
    EXPECT_NE(hostRunOn(w, h, src), src);
}

TEST_F(LightOverlay, FaultExposureAtSizeZeroLeavesTheFirstAndLastRowsUnlit)
{
    namespace R = FaultExposureRows;
    const int w = 36, h = 30;
    const Image src = rampImage(w, h);
    overlay(kOverlays[0]);
    MP_value(m_p, R::Intensity) = 1.f;
    MP_value(m_p, R::Aura) = 0.f; // no halo stage: the layer as drawn
    // A texture lower than the image, so that its last row's v reaches 15.
    loadFlat8(680, 16, 16, 255);
    const Image lit = hostRunOn(w, h, src);
    // The reference is a run with a black texture, not the source, so whatever else the host does
    // to the picture cancels out and only the texture's light is compared.
    loadFlat8(680, 16, 16, 0);
    const Image dark = hostRunOn(w, h, src);
    const size_t row = size_t(w) * 3;
    EXPECT_TRUE(std::equal(lit.begin(), lit.begin() + ptrdiff_t(row), dark.begin()));
    EXPECT_TRUE(std::equal(lit.end() - ptrdiff_t(row), lit.end(), dark.end() - ptrdiff_t(row)));
    for (int y = 1; y < h - 1; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_GT(lit[y * row + x * 3 + 1], dark[y * row + x * 3 + 1]) << x << "," << y;
}

TEST_F(LightOverlay, EveryOverlayBrightensThePictureAtItsDefaults)
{
    const int w = 33, h = 25;
    const Image src = rampImage(w, h);
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.name);
        overlay(o);
        // The spot at the program's size: its canvas places a small texture off the turned canvas.
        const int side = o.host == MP_calcPixelStructureSpot ? 600 : 32;
        loadFlat8(o.firstSlot, side, side, 230);
        const Image out = hostRunOn(w, h, src);
        long long gain = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // The 2 allows for rounding in the conversions. The sum is done in int, so it cannot
            // wrap at 65535.
            ASSERT_GE(out[i] + 2, src[i]) << i; // light only adds
            gain += out[i] - src[i];
        }
        EXPECT_GT(gain, 0);
    }
}

TEST_F(LightOverlay, AMissingSixteenBitOrForeignSlotFailsWithTheDestinationUntouched)
{
    const int w = 15, h = 11;
    const Image src = rampImage(w, h);
    for (const Overlay& o : kOverlays)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(std::string(o.name) + " case " + std::to_string(k));
            // The previous round may have emptied or replaced a slot; reloading leaves each case
            // with a single fault.
            testsupport::LoadOverlayTextures();
            overlay(o);
            if (k == 0)
                MP_UI_FreeTextureData(o.firstSlot);
            else if (k == 1)
                testsupport::LoadPictureTexture(o.firstSlot, 16, 16, /*rgb48*/ true);
            else
                MP_value(m_p, 0) = 2.f; // a preset's "Typ" beyond the operator's slots
            // The destination starts as 7s, a pattern that shows any write made before the
            // refusal.
            Image s = src, d(src.size(), 7);
            EXPECT_EQ(hostRun(w, h, s, d), -1);
            EXPECT_EQ(d, Image(src.size(), 7));
            EXPECT_EQ(s, src);
        }
}
