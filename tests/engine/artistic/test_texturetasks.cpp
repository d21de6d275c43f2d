// The texture light-overlay and structure tasks, run by a small test-only host
// that fills the run record, runs the pre-pass as a table split and the band
// workers in the frame's row bands: black texels and a curve of 0 leave the
// photo, fireworks ignore the curve, light above 1 saturates, toning keeps its
// bleach arithmetic, the spot adds its colour, the window maps the picture onto
// the texture, the tables hold their powers, and every thread count agrees.
// Textures are generated: one of 8-bit levels (x 257) and one of 16-bit values.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_lightoverlay.h"
#include "engine/artistic/MP_structure.h"
#include "engine/artistic/MP_texel.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;

// A texture of 8-bit levels lifted to 16 bits, or of full 16-bit values.
Image texture(int w, int h, bool eightBit)
{
    // The sine and cosine keep v between 0.05 and 0.95, so no texel is black or at full scale. An
    // 8-bit texel is cut to a whole level and spread by 257, since 255 x 257 = 65535: v = 0.5
    // gives level 127 and the value 32639.
    return enginetest::noisyImage(w, h, eightBit ? 31 : 37, 0.f, [=](int x, int y, int c) {
        const float v = 0.5f + 0.45f * std::sin(0.7f * float(x) + 1.3f * float(c)) * std::cos(0.5f * float(y));
        return eightBit ? float(int(v * 255.f) * 257) : v * 65535.f;
    });
}

Image photo(int w, int h)
{
    // Before the noise the values run from 4000 to less than 62500, so no channel starts out black
    // or clipped. The slope along x, the channel offset and the four-row pattern make a shifted
    // row, column or channel show up in a comparison.
    return enginetest::noisyImage(w, h, 17, 0.03f, [=](int x, int y, int c) {
        return 4000.f + 45000.f * float(x) / float(w) + 3000.f * float(c) + 2500.f * float(y % 4);
    });
}

// The test-only host: geometry, pre-pass over the table, the worker its combo calls for.
template <class Values>
Image runTasks(Values v, MP_Params& p, MP_TaskFunc pre, MP_TaskFunc full, MP_TaskFunc reduced, const Image& src,
               int w, int h, bool inPlace = false)
{
    // The destination starts at 5 rather than 0, so a pixel that no worker wrote does not pass for
    // a black result.
    Image s = src, d(src.size(), 5);
    EXPECT_EQ(MP_calcPrepareGeometry(w, h, v.geometryrow, &p), 0);
    const MP_LayerCombo combo = MP_readLayerCombo(&p, 0);
    // v is the host's own copy: the size, buffers and layer fields are filled in here for each
    // run, and callers set only what belongs to their operator.
    v.sizex = w;
    v.sizey = h;
    v.source = s.data();
    v.dest = inPlace ? s.data() : d.data();
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    const TaskFuncParams tpl = MP_taskTemplate(&p, &v);
    // The table pass has to finish before the row bands start, because the workers look up what it
    // has written. The tables are global, so each run fills them again for its own values.
    MP_runTablePass(pre, tpl);
    // An opacity below 100 is enough to call for the full worker; at mode 0, full opacity and no
    // selective area the reduced one runs. Tests pick the worker through p[0][1].
    MP_runRowBands(MP_needsFullWorker(combo.layertype, combo.layeropa, &p) ? full : reduced, tpl, h, 4);
    if (!inPlace) {
        // This can be checked only with separate buffers, as an in-place run overwrites s by
        // design.
        EXPECT_EQ(s, src);
    }
    return inPlace ? s : d;
}

class TextureTasks : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    MP_Params m_p;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        enginetest::clearParams(m_p);
        // The three weights add up to 1, so a grey pixel's luminance equals its channel value. The
        // tone test repeats the same weights when it measures its result.
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        m_p.p[0][1] = 100.f; // the combo in row 0 of this stand-in record: mode 0 at full opacity
    }
};

// One overlay operator with its table pass and both workers. masked tells whether the curve row
// acts on it: where it is false, a curve of 0 must still leave light in the picture.
struct Member {
    const char* name;
    MP_TaskFunc pre, full, reduced;
    bool masked;
};
// The order matters for the first entry, which the power table test picks by index 0.
const Member kOverlays[] = {
    {"FaultExposure", MP_TaskPre1_calcPixelFaultExposure, MP_Task_calcPixelFaultExposure,
     MP_Task_calcPixelFaultExposureReduced, true},
    {"LightBorder", MP_TaskPre1_calcPixelLightBorder, MP_Task_calcPixelLightBorder, MP_Task_calcPixelLightBorderReduced,
     true},
    {"StructureGlow", MP_TaskPre1_calcPixelStructureGlow, MP_Task_calcPixelStructureGlow,
     MP_Task_calcPixelStructureGlowReduced, true},
    {"StructureFirework", MP_TaskPre1_calcPixelStructureFirework, MP_Task_calcPixelStructureFirework,
     MP_Task_calcPixelStructureFireworkReduced, false},
};

// Keeps a bare pointer into layer, so the image must outlive every run made with the record. No
// texture size is stored: the layer has to be as large as the picture, unlike the textures of
// structureValues.
LightOverlayValues overlayValues(const Image& layer)
{
    LightOverlayValues v;
    v.strength = 0.6f;
    v.hueshift = 0.1f;
    v.satshift = 0.2f;
    v.gamma = 1.6f;
    v.texture = layer.data();
    v.geometryrow = MP_LIGHTOVERLAY_GEOMETRY_ROW;
    return v;
}

TEST_F(TextureTasks, OverlayBlackLayerOrZeroCurveLeavesThePhoto)
{
    const int w = 29, h = 23;
    const Image src = photo(w, h), black(src.size(), 0), layer = texture(w, h, true);
    for (const Member& m : kOverlays) {
        SCOPED_TRACE(m.name);
        // With the curve at 1 the mask holds nothing back, so only the black texels can be the
        // reason that the photo stays. The sum passes through floats, hence the tolerance of one
        // level.
        enginetest::setFlatCurve(m_p, MP_LIGHTOVERLAY_CURVE_ROW, 1.f);
        const Image kept = runTasks(overlayValues(black), m_p, m.pre, m.full, m.reduced, src, w, h);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(float(kept[i]), float(src[i]), 1.f) << i;
        enginetest::setFlatCurve(m_p, MP_LIGHTOVERLAY_CURVE_ROW, 0.f);
        const Image curveZero = runTasks(overlayValues(layer), m_p, m.pre, m.full, m.reduced, src, w, h);
        // A curve of 0 must give the photo exactly, not just within a level, even though this
        // layer is bright.
        if (m.masked)
            EXPECT_EQ(curveZero, enginetest::floatView(src));
        else
            EXPECT_NE(curveZero, enginetest::floatView(src)) << "fireworks ignore the curve";
    }
}

TEST_F(TextureTasks, OverlayAddsLightThroughThePowerTable)
{
    const int w = 8, h = 6;
    enginetest::setFlatCurve(m_p, MP_LIGHTOVERLAY_CURVE_ROW, 1.f);
    // Both pictures are flat, so the first pixel stands for all of them and the loop below reads
    // only d[0] to d[2].
    const Image src = enginetest::flatImage(w, h, 20000, 30000, 40000);
    // A grey texel with no turn stays grey (saturation 0.001): E = c x 0.4 per channel.
    const Image layer = enginetest::flatImage(w, h, 26214, 26214, 26214);
    LightOverlayValues v = overlayValues(layer);
    v.hueshift = 0.f;
    v.satshift = 0.f;
    const Image d = runTasks(v, m_p, kOverlays[0].pre, kOverlays[0].full, kOverlays[0].reduced, src, w, h);
    // The expected light goes through the same texel adjustment as the workers' light, so the
    // slight saturation it leaves in a grey texel is part of the expected value too.
    const float3 A = MP_adjustTexel(MP_pixelToFloat(layer.data()), 0.f, 0.f);
    const float E[3] = {0.6f * A.x, 0.6f * A.y, 0.6f * A.z};
    const uint16_t in[3] = {20000, 30000, 40000};
    for (int c = 0; c < 3; ++c) {
        const float S = float(in[c]) / 65535.f;
        // For red, S = 20000 / 65535 = 0.305 and E is about 0.24: 0.76 x 0.305 + 0.24 x 0.150 +
        // 0.24 gives about 0.508, where 0.150 is S to the power 1.6.
        const float want = (1.f - E[c]) * S + E[c] * powf(S, 1.6f) + E[c];
        EXPECT_NEAR(float(d[size_t(c)]), want * 65535.f, 2.f) << c;
    }
    // Strong light saturates: the reduced worker stores 65535, the full worker clamps to 1.
    v.strength = 3.f;
    // E is now about 1.2, which takes even the darkest channel to about 1.32, past full scale.
    const Image white = runTasks(v, m_p, kOverlays[0].pre, kOverlays[0].full, kOverlays[0].reduced, src, w, h);
    // Just under full opacity switches to the full worker while changing the picture as little as
    // possible.
    m_p.p[0][1] = 99.f;
    const Image whiteFull = runTasks(v, m_p, kOverlays[0].pre, kOverlays[0].full, kOverlays[0].reduced, src, w, h);
    for (size_t i = 0; i < white.size(); ++i) {
        ASSERT_EQ(white[i], 65535);
        // The clamp has to come before the opacity mix. Red then ends at 0.99 x 65535 + 0.01 x
        // 20000, about 65080; mixing the unclamped 1.32 would end at 65535 instead.
        ASSERT_NEAR(float(whiteFull[i]), 0.99f * 65535.f + 0.01f * float(src[i]), 2.f);
    }
}

TEST_F(TextureTasks, OverlayRunsAgreeOnEveryThreadCountAndInPlace)
{
    const int w = 41, h = 150;
    const Image src = photo(w, h);
    enginetest::setCurveKnots(m_p, MP_LIGHTOVERLAY_CURVE_ROW, {1.f, 0.8f, 0.6f, 0.5f, 0.3f, 0.2f});
    for (bool eightBit : {true, false}) {
        const Image layer = texture(w, h, eightBit);
        for (const Member& m : kOverlays) {
            SCOPED_TRACE(testing::Message() << m.name << (eightBit ? " 8-bit" : " 16-bit"));
            const LightOverlayValues v = overlayValues(layer);
            const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
                src, [&](const Image& in) { return runTasks(v, m_p, m.pre, m.full, m.reduced, in, w, h); },
                [&](Image& same) {
                    // runTasks works on its own copy with source and destination set to the same
                    // buffer, so the result has to be assigned back to same. The 0 reports success
                    // to the helper.
                    same = runTasks(v, m_p, m.pre, m.full, m.reduced, same, w, h, true);
                    return 0;
                });
            // Runs that draw nothing would agree with each other as well, so the common result
            // must also differ from the photo.
            EXPECT_NE(one, src);
        }
    }
}

// Holds a pointer to tex without owning it, together with the texture's own size, which may differ
// from the picture's. geometry must be the row of the task being run: 7 for Light, 8 for Spot, 9
// for Tone. The exponent and emboss fields keep their defaults.
StructureValues structureValues(const Image& tex, int tw, int th, int geometry)
{
    StructureValues v;
    v.texture = tex.data();
    v.texw = tw;
    v.texh = th;
    v.strength = 0.7f;
    v.hueshift = -0.2f;
    v.satshift = 0.3f;
    v.px = 0.3f;
    v.py = 0.6f;
    v.shadows = 0.4f;
    v.highlights = 0.2f;
    v.colour[0] = 1.f;
    v.colour[1] = 0.5f;
    v.colour[2] = 0.25f;
    v.geometryrow = geometry;
    return v;
}

TEST_F(TextureTasks, StructureWindowShowsThePositionedPartOfTheTexture)
{
    // px and py are not set here, so the first two checks also depend on the defaults of
    // StructureValues.
    StructureValues v;
    v.sizex = 100;
    v.sizey = 50;
    v.texw = 40;
    v.texh = 80;
    float tx, ty;
    MP_structureWindow(v, 0, 0, tx, ty); // z = 0.5 at the middle: the middle half
    EXPECT_FLOAT_EQ(tx, 10.f);
    EXPECT_FLOAT_EQ(ty, 20.f);
    // Column 100 and row 50 lie one past the last pixel and give the far edge of the window: 10 to
    // 30 of 40 across and 20 to 60 of 80 down, half the texture on each axis whatever the
    // picture's shape.
    MP_structureWindow(v, 100, 50, tx, ty);
    EXPECT_FLOAT_EQ(tx, 30.f);
    EXPECT_FLOAT_EQ(ty, 60.f);
    v.px = 1.f;
    v.py = 0.f;
    // The window's start follows (1 - position) x half the texture: px = 1 gives 0, py = 0 gives
    // 40 of 80, and the middle position gave 10 and 20. A larger position therefore moves the
    // window towards the texture's start.
    MP_structureWindow(v, 0, 0, tx, ty);
    EXPECT_FLOAT_EQ(tx, 0.f);
    EXPECT_FLOAT_EQ(ty, 40.f);
}

TEST_F(TextureTasks, StructureLightAndToneWithCurveZeroLeaveThePhoto)
{
    const int w = 27, h = 21;
    const Image src = photo(w, h), tex = texture(16, 12, true);
    enginetest::setFlatCurve(m_p, MP_STRUCTURE_LIGHT_CURVE_ROW, 0.f);
    EXPECT_EQ(runTasks(structureValues(tex, 16, 12, 7), m_p, MP_TaskPre1_calcPixelStructureLight,
                       MP_Task_calcPixelStructureLight, MP_Task_calcPixelStructureLightReduced, src, w, h),
              enginetest::floatView(src));
    // Set only after the Light run, because this row is also Light's geometry row and a curve
    // written earlier would be read there as geometry.
    enginetest::setFlatCurve(m_p, MP_STRUCTURE_TONE_CURVE_ROW, 0.f);
    EXPECT_EQ(runTasks(structureValues(tex, 16, 12, 9), m_p, MP_TaskPre1_calcPixelStructureTone,
                       MP_Task_calcPixelStructureTone, MP_Task_calcPixelStructureToneReduced, src, w, h),
              enginetest::floatView(src));
}

TEST_F(TextureTasks, ToneBleachArithmetic)
{
    const int w = 9, h = 7;
    const Image src = photo(w, h), tex = texture(16, 12, false);
    enginetest::setFlatCurve(m_p, MP_STRUCTURE_TONE_CURVE_ROW, 1.f);
    const auto tone = [&](const StructureValues& v) {
        return runTasks(v, m_p, MP_TaskPre1_calcPixelStructureTone, MP_Task_calcPixelStructureTone,
                        MP_Task_calcPixelStructureToneReduced, src, w, h);
    };
    // Strength 0 and no bleach: (S + 0.001) x 0.999.
    StructureValues v = structureValues(tex, 16, 12, 9);
    v.strength = 0.f;
    v.shadows = v.highlights = 0.f;
    Image d = tone(v);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(d[i]), (float(src[i]) / 65535.f + 0.001f) * 0.999f * 65535.f, 1.f) << i;
    // Full bleach: every pixel's luminance goes to 0.5 x 0.999, on dark and bright
    // pixels whose colours are mild enough that no channel passes 1.
    v.shadows = v.highlights = 1.f;
    // Before the noise the channels run from 8000 to 57600. A channel clipped at 1 would pull the
    // weighted sum below 0.4995, which is why the steeper photo is not used here.
    const Image mild = enginetest::noisyImage(w, h, 3, 0.01f, [](int x, int, int c) { return 8000.f + 6000.f * x + 800.f * c; });
    d = runTasks(v, m_p, MP_TaskPre1_calcPixelStructureTone, MP_Task_calcPixelStructureTone,
                 MP_Task_calcPixelStructureToneReduced, mild, w, h);
    for (size_t i = 0; i < mild.size(); i += 3) {
        const float L = (0.299f * d[i] + 0.587f * d[i + 1] + 0.114f * d[i + 2]) / 65535.f;
        ASSERT_NEAR(L, 0.4995f, 0.0002f) << i;
    }
    // A black texture: Z = S x (1 - c).
    const Image black(size_t(16) * 12 * 3, 0);
    // The fresh record brings the strength back to 0.7, which the black texture needs to darken
    // anything, and also brings back the bleach values, so they are cleared again. A value of
    // 20000 then ends at about 6059.
    v = structureValues(black, 16, 12, 9);
    v.shadows = v.highlights = 0.f;
    d = tone(v);
    for (size_t i = 0; i < src.size(); ++i) {
        const float Z = float(src[i]) / 65535.f * (1.f - 0.7f);
        ASSERT_NEAR(float(d[i]), (Z + 0.001f) * 0.999f * 65535.f, 1.f) << i;
    }
}

TEST_F(TextureTasks, SpotAddsItsColourAndABlackLayerLeavesThePhoto)
{
    const int w = 12, h = 10;
    const Image src = photo(w, h);
    const Image black(src.size(), 0);
    // Spot takes a layer of the picture's size, and no curve is set for it: its light must appear
    // with the curve rows still cleared.
    const auto spot = [&](const Image& layer) {
        StructureValues v = structureValues(layer, w, h, 8);
        return runTasks(v, m_p, MP_TaskPre1_calcPixelStructureSpot, MP_Task_calcPixelStructureSpot,
                        MP_Task_calcPixelStructureSpotReduced, src, w, h);
    };
    EXPECT_EQ(spot(black), enginetest::floatView(src));
    const Image layer = enginetest::flatImage(w, h, 32768, 65535, 65535);
    const Image d = spot(layer);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float S[3] = {src[i] / 65535.f, src[i + 1] / 65535.f, src[i + 2] / 65535.f};
        // Each term is layer x colour x strength: 0.35 for red and green, 0.175 for blue. The
        // layer's red of 32768 counts as a plain half, with no power bending it.
        const float add[3] = {0.5f * 1.f * 0.7f, 1.f * 0.5f * 0.7f, 1.f * 0.25f * 0.7f};
        for (int c = 0; c < 3; ++c) {
            const float want = S[c] + add[c];
            // The bright columns on the right pass full scale and must store exactly 65535, while
            // the dark ones on the left stay below it, so both branches are used.
            if (want > 1.f)
                ASSERT_EQ(d[i + c], 65535);
            else
                ASSERT_NEAR(float(d[i + c]), want * 65535.f, 1.5f);
        }
    }
}

TEST_F(TextureTasks, StructureRunsAgreeOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 140;
    const Image src = photo(w, h);
    struct Task {
        const char* name;
        MP_TaskFunc pre, full, reduced;
        // Besides being the geometry row, this number decides below which curve is set, so a
        // changed row has to be changed in those two conditions as well.
        int geometry;
        bool imageSizeLayer;
    };
    const Task tasks[] = {
        {"Light", MP_TaskPre1_calcPixelStructureLight, MP_Task_calcPixelStructureLight,
         MP_Task_calcPixelStructureLightReduced, 7, false},
        {"Tone", MP_TaskPre1_calcPixelStructureTone, MP_Task_calcPixelStructureTone,
         MP_Task_calcPixelStructureToneReduced, 9, false},
        {"Spot", MP_TaskPre1_calcPixelStructureSpot, MP_Task_calcPixelStructureSpot,
         MP_Task_calcPixelStructureSpotReduced, 8, true},
    };
    for (bool eightBit : {true, false})
        for (const Task& k : tasks) {
            SCOPED_TRACE(testing::Message() << k.name << (eightBit ? " 8-bit" : " 16-bit"));
            // Light and Tone stretch a window of a small texture over the picture, so 23 x 19 is
            // enough for them; Spot reads its layer pixel by pixel and needs the full size.
            const int tw = k.imageSizeLayer ? w : 23, th = k.imageSizeLayer ? h : 19;
            const Image tex = texture(tw, th, eightBit);
            const StructureValues v = structureValues(tex, tw, th, k.geometry);
            // Only this task's curve: Light's geometry row is Tone's curve row.
            for (int r : {MP_STRUCTURE_LIGHT_CURVE_ROW, MP_STRUCTURE_TONE_CURVE_ROW})
                for (float& e : m_p.p[r])
                    e = 0.f;
            if (k.geometry == 7)
                enginetest::setCurveKnots(m_p, MP_STRUCTURE_LIGHT_CURVE_ROW, {0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.f});
            if (k.geometry == 9)
                enginetest::setCurveKnots(m_p, MP_STRUCTURE_TONE_CURVE_ROW, {1.f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f});
            // 100 runs the reduced worker and 60 the full one, so both have to agree across thread
            // counts.
            for (float opacity : {100.f, 60.f}) {
                m_p.p[0][1] = opacity;
                const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
                    src, [&](const Image& in) { return runTasks(v, m_p, k.pre, k.full, k.reduced, in, w, h); },
                    [&](Image& same) {
                        same = runTasks(v, m_p, k.pre, k.full, k.reduced, same, w, h, true);
                        return 0;
                    });
                EXPECT_NE(one, src);
            }
        }
}

TEST_F(TextureTasks, PrePassTablesHoldTheirPowers)
{
    StructureValues v;
    v.exponent = 2.f;
    v.emboss = 0.5f;
    // One template serves several passes. It refers to m_p and v rather than to a snapshot of
    // them, so the curve set further down still reaches the Double pass.
    const TaskFuncParams tpl = MP_taskTemplate(&m_p, &v);
    MP_runTablePass(MP_TaskPre1_calcPixelStructureSpot, tpl);
    EXPECT_EQ(MP_itemp_table[0], 0);
    EXPECT_EQ(MP_itemp_table[65535], 65535);
    // The entry is cut to a whole number, not rounded: 32768 squared over 65535 is 16384.25 and is
    // stored as 16384.
    EXPECT_EQ(MP_itemp_table[32768], int32_t(powf(32768.f / 65535.f, 2.f) * 65535.f));
    MP_runTablePass(MP_TaskPre1_calcPixelStructurePuzzle, tpl);
    EXPECT_FLOAT_EQ(MP_temp_table[65535], 1.2f);
    EXPECT_FLOAT_EQ(MP_temp_table[16384], powf(16384.f / 65535.f, 2.f) * 1.2f);
    // Vignette writes the same table as Puzzle, so Puzzle's entries have to be checked before this
    // pass replaces them. Without the factor of 1.2, entry 16384 drops from about 0.075 to 0.0625.
    MP_runTablePass(MP_TaskPre1_calcPixelStructureVignette, tpl);
    EXPECT_FLOAT_EQ(MP_temp_table[16384], powf(16384.f / 65535.f, 2.f));
    enginetest::setFlatCurve(m_p, MP_STRUCTURE_DOUBLE_CURVE_ROW, 0.25f);
    MP_runTablePass(MP_TaskPre1_calcPixelStructureDouble, tpl);
    EXPECT_FLOAT_EQ(MP_temp2_table[1000], 0.25f);
    // The Firework pass reads a light overlay record, not a structure record, and takes its power
    // from gamma instead of exponent.
    LightOverlayValues o;
    o.gamma = 2.f;
    MP_runTablePass(MP_TaskPre1_calcPixelStructureFirework, MP_taskTemplate(&m_p, &o));
    EXPECT_FLOAT_EQ(MP_temp_table[16384], powf(16384.f / 65535.f, 2.f));
}

} // namespace
