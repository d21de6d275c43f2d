// The photo-style frame and the colour styles: every chain against its table
// through a recording block table (slot writes, zeroed geometry slot, source and
// temporary image, footprint, progress share), the final blend, and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_stylescolour.h"
#include "engine/style/MP_stylesframe.h"
#include "engine/style/style_recorder.h"
#include "support/engine_start.h"

namespace {

using namespace styletest;

// One chain under test. The name is a key as well as a label: styleRecord branches on it and the
// slot table is matched by it. The layer is a row index that also bounds the rows styleRecord
// fills, and blocks holds the calls expected from the recorder, in order.
struct Style {
    const char* name;
    Host host;
    int layer, geometry;
    std::vector<B> blocks;
};
// The order matters: CrossCurvesAtHalfAndOne takes Cross as entry 0, and the preview-scale test
// picks the others by index 1 to 4. The position of a block within its list is what the 1-based
// steps of the slot table refer to, so inserting a block shifts the steps after it.
const Style kStyles[] = {
    {"Cross", MP_calcPixelStyleCross, StyleCrossRows::Layer, StyleCrossRows::Geometry,
     {B::ColorGradation, B::DynamicLuminance, B::AddGrain, B::SoftBorderlight}},
    {"Lomo", MP_calcPixelStyleLomo, StyleLomoRows::Layer, StyleLomoRows::Geometry,
     {B::CenterLight, B::BasicTools, B::Focus, B::GammaColor, B::GradationLagrange, B::DynamicLuminance,
      B::AddGrain}},
    {"Holga", MP_calcPixelStyleHolga, StyleHolgaRows::Layer, StyleHolgaRows::Geometry,
     {B::ChromaticMove, B::Focus, B::LightShadow, B::CenterLight, B::DynamicLuminance, B::AddGrain}},
    {"Orton", MP_calcPixelStyleOrton, StyleOrtonRows::Layer, StyleOrtonRows::Geometry,
     {B::BasicTools, B::ImageSmooth, B::LocalContrast, B::SoftRGBContrast, B::DynamicLuminance, B::AddGrain}},
    {"Buttercream", MP_calcPixelStyleButtercream, StyleButtercreamRows::Layer, StyleButtercreamRows::Geometry,
     {B::LightShadow, B::ColorMix, B::Sepia, B::LocalContrast, B::BasicTools, B::DynamicLuminance, B::AddGrain}},
};

// The three values differ from each other and from the 0.5 that styleRecord puts into the
// remaining rows, so a slot fed from the wrong one of these rows shows up as a wrong number.
constexpr float kI = 0.7f, kH = 0.35f, kK = 0.45f;

// A style record: rows 0, 1, 2 hold I, H, K for every style but Cross.
MP_Params styleRecord(const Style& s, float opacity = 100.f)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    // Every row below the layer row starts at 0.5, and the lines after this one overwrite the rows
    // a test needs at another value. For the Cross colour curves 0.5 is the neutral setting, with
    // no offset.
    for (int r = 0; r < s.layer; ++r)
        p.p[r][0] = 0.5f;
    // The name is a C string, so it is wrapped in std::string to compare the text and not the
    // pointers.
    if (std::string(s.name) != "Cross") {
        p.p[0][0] = kI;
        p.p[1][0] = kH;
        p.p[2][0] = kK;
        // One row serves two purposes. Lomo and Holga read entries 0 and 1 as the centre (0.3,
        // 0.6), while Buttercream reads entries 2 to 4 as the tone that reaches ColorMix as 0.63,
        // 0.4 and 0.45.
        p.p[3][0] = 0.3f; // position x or colour
        p.p[3][1] = 0.6f;
        p.p[3][2] = 0.63f;
        p.p[3][3] = 0.4f;
        p.p[3][4] = 0.45f;
    } else {
        // Cross keeps these in rows of its own, so they are set by name. The slot table expects
        // them back as the DynamicLuminance intensity, the AddGrain strength and the
        // SoftBorderlight bottom value of 0.3.
        MP_value(p, StyleCrossRows::Brightness) = kH;
        MP_value(p, StyleCrossRows::Grain) = kK;
        MP_value(p, StyleCrossRows::Vignette) = 0.3f;
    }
    // Combo mode 0 and the opacity in percent. They are written after the rows above, so they hold
    // even where the layer row is one of those already filled.
    p.p[s.layer][0] = 0.f;
    p.p[s.layer][1] = opacity;
    // Gives the record a footprint, whose lx_max the tests compare with the one each block was
    // called with. A test that needs another size calls this again on the finished record.
    MP_setKernelSuperquadricTable(40, &p);
    return p;
}

// The record is taken by value, so the host works on a copy and a test can still compare the
// recorded calls with the p it built. The recorder rec comes from the base fixture; tests that
// read it clear rec.calls before each run, since steps are counted from its start.
class Styles : public StyleFixture {
protected:
    int run(const Style& s, const Image& src, Image& dst, MP_Params p, int w, int h)
    {
        return runHost(s.host, src, dst, p, w, h);
    }
};

// Works from addresses: the first call must read the caller's source and write to some buffer
// other than dst, and every later call must both read and write that same buffer.
TEST_F(Styles, EveryBlockRunsInOrderOnTheTemporaryImageWithItsGeometryCleared)
{
    const Image src = ramp(9, 5);
    for (const Style& s : kStyles) {
        rec.calls.clear();
        Image dst(src.size(), 1);
        MP_Params p = styleRecord(s);
        for (int k = 0; k < 256; ++k)
            p.p[s.geometry][k] = 0.f;
        ASSERT_EQ(run(s, src, dst, p, 9, 5), 0) << s.name;
        // Has to be an ASSERT, because the code below indexes rec.calls by the expected step and
        // would read past its end if a chain stopped early.
        ASSERT_EQ(rec.calls.size(), s.blocks.size()) << s.name;
        // Kept as an address for comparison only; the pixels behind it are not read after the run.
        const void* tmp = rec.calls[0].dest;
        EXPECT_EQ(rec.calls[0].source, src.data()) << s.name;
        EXPECT_NE(tmp, dst.data()) << s.name;
        for (size_t k = 0; k < s.blocks.size(); ++k) {
            const Call& c = rec.calls[k];
            EXPECT_EQ(c.block, s.blocks[k]) << s.name << " step " << k + 1;
            EXPECT_EQ(c.dest, tmp) << s.name << " step " << k + 1;
            if (k > 0) {
                EXPECT_EQ(c.source, tmp) << s.name << " step " << k + 1;
            }
            // The geometry row depends on the layout of the block called, not on that of the
            // style, so it is looked up for each call. All 256 entries are then checked, as one
            // stray value would be enough to break the rule.
            const int g = MP_styleBlockGeometryRow(c.block);
            for (int e = 0; e < 256; ++e)
                ASSERT_EQ(row(c, g, e), 0.f) << s.name << " step " << k + 1 << " entry " << e;
            // None of these styles sets a footprint: every block walks the style's own.
            EXPECT_EQ(c.lxMax, p.lx_max) << s.name << " step " << k + 1;
        }
    }
}

// Slot values of the styles' tables at I = 0.7, H = 0.35, K = 0.45, centre (0.3, 0.6).
TEST_F(Styles, SlotValuesFollowTheChainTables)
{
    // One expected entry p[row][col] in the record that the given step received. A row is checked
    // only if its style text equals a name in kStyles exactly.
    struct Slot {
        const char* style;
        int step; // 1-based
        int row, col;
        float value;
    };
    const float I = kI;
    // With I = 0.7 the Lomo centre light gets 0.605 in the centre and 0.15 at the edges, and its
    // Focus block runs at 70 percent opacity. The local contrast strength moves in opposite
    // directions: 0.6 for Orton, 0.075 for Buttercream.
    const Slot slots[] = {
        {"Cross", 2, DynamicLuminanceRows::Intensity, 0, kH},
        {"Cross", 2, DynamicLuminanceRows::Compression, 0, 0.f},
        {"Cross", 3, AddGrainRows::Grain, 0, kK},
        {"Cross", 3, AddGrainRows::Smoothing, 0, 0.1f},
        {"Cross", 3, AddGrainRows::Mask, 3, 0.8f},
        {"Cross", 3, AddGrainRows::Mask, 11, 0.f},
        {"Cross", 4, SoftBorderlightRows::Smoothing, 0, 0.75f},
        {"Cross", 4, SoftBorderlightRows::Strength, 0, 0.05f},
        {"Cross", 4, SoftBorderlightRows::Bottom, 0, 0.3f},
        {"Cross", 4, SoftBorderlightRows::Mask, 1, 1.f},
        {"Cross", 4, SoftBorderlightRows::Layer, 1, 100.f},
        {"Lomo", 1, CenterLightRows::Centre, 0, 0.5f + 0.15f * I},
        {"Lomo", 1, CenterLightRows::Edges, 0, 0.5f - 0.5f * I},
        {"Lomo", 1, CenterLightRows::Aspect, 0, 1.f},
        {"Lomo", 1, CenterLightRows::Position, 0, 0.3f},
        {"Lomo", 1, CenterLightRows::Position, 1, 0.6f},
        {"Lomo", 2, BasicToolsRows::Brightness, 0, 0.5f - 0.05f * I},
        {"Lomo", 2, BasicToolsRows::Contrast, 0, 0.5f + 0.25f * I},
        {"Lomo", 2, BasicToolsRows::Gamma, 0, 0.5f},
        {"Lomo", 3, FocusRows::Radius, 0, 0.2f},
        {"Lomo", 3, FocusRows::Extent, 0, 0.7f},
        {"Lomo", 3, FocusRows::Layer, 0, 6.f},
        {"Lomo", 3, FocusRows::Layer, 1, 100.f * I},
        {"Lomo", 4, GammaColorRows::GammaRed, 0, 0.5f + 0.15f * I},
        {"Lomo", 4, GammaColorRows::GammaGreen, 0, 0.5f + 0.1f * I},
        {"Lomo", 4, GammaColorRows::GammaBlue, 0, 0.5f - 0.075f * I},
        {"Lomo", 5, GradationLagrangeRows::Curve, 3, 0.2f + 0.04f * I},
        {"Lomo", 5, GradationLagrangeRows::Curve, 5, 0.4f + 0.03f * I},
        {"Lomo", 5, GradationLagrangeRows::Curve, 7, 0.6f},
        {"Lomo", 6, DynamicLuminanceRows::Intensity, 0, kH},
        {"Lomo", 7, AddGrainRows::Grain, 0, kK},
        {"Holga", 1, ChromaticMoveRows::Diffraction, 0, 1.f},
        {"Holga", 1, ChromaticMoveRows::Red, 0, 1.f},
        {"Holga", 1, ChromaticMoveRows::Green, 0, 0.f},
        {"Holga", 1, ChromaticMoveRows::Position, 1, 0.6f},
        {"Holga", 1, ChromaticMoveRows::Layer, 0, 1.f},
        {"Holga", 1, ChromaticMoveRows::Layer, 1, 100.f * I},
        {"Holga", 2, FocusRows::Radius, 0, 0.16f},
        {"Holga", 2, FocusRows::Layer, 0, 6.f},
        {"Holga", 3, LightShadowRows::HighlightClip, 0, 1.f},
        {"Holga", 3, LightShadowRows::Highlights, 0, 0.5f - 0.3f * I},
        {"Holga", 3, LightShadowRows::Shadows, 0, 0.5f + 0.25f * I},
        {"Holga", 4, CenterLightRows::Centre, 0, 0.5f + 0.25f * I},
        {"Holga", 4, CenterLightRows::Edges, 0, 0.5f - 0.4f * I},
        {"Orton", 1, BasicToolsRows::Gamma, 0, 0.5f + 0.1f * I},
        {"Orton", 2, ImageSmoothRows::Radius, 0, 0.2f},
        {"Orton", 2, ImageSmoothRows::Sharpness, 0, 0.5f},
        {"Orton", 2, ImageSmoothRows::Layer, 1, 100.f * I},
        {"Orton", 3, LocalContrastRows::Radius, 0, 0.2f},
        {"Orton", 3, LocalContrastRows::Strength, 0, 0.25f + 0.5f * I},
        {"Orton", 4, SoftRGBContrastRows::Smoothing, 0, 0.5f},
        {"Orton", 4, SoftRGBContrastRows::Contrast, 0, I},
        {"Orton", 4, SoftRGBContrastRows::Mask, 7, 0.9f},
        {"Orton", 4, SoftRGBContrastRows::Mask, 9, 0.5f},
        {"Buttercream", 1, LightShadowRows::Highlights, 0, 0.5f - 0.25f * I},
        {"Buttercream", 1, LightShadowRows::Shadows, 0, 0.5f + 0.25f * I},
        {"Buttercream", 2, ColorMixRows::Strength, 0, 0.8f * I},
        {"Buttercream", 2, ColorMixRows::Tone, 2, 0.63f},
        {"Buttercream", 2, ColorMixRows::Tone, 3, 0.4f},
        {"Buttercream", 2, ColorMixRows::Tone, 4, 0.45f},
        {"Buttercream", 3, SepiaRows::Mask, 1, 1.f},
        {"Buttercream", 3, SepiaRows::Mask, 5, 0.2f},
        {"Buttercream", 3, SepiaRows::Tone, 4, 0.8f},
        {"Buttercream", 3, SepiaRows::Layer, 1, 100.f * I},
        {"Buttercream", 4, LocalContrastRows::Radius, 0, 0.1f},
        {"Buttercream", 4, LocalContrastRows::Strength, 0, 0.25f - 0.25f * I},
        {"Buttercream", 5, BasicToolsRows::Gamma, 0, 0.5f + 0.25f * I},
        {"Buttercream", 5, BasicToolsRows::Mask, 11, 1.f},
    };
    const Image src = ramp(4, 3);
    for (const Style& s : kStyles) {
        rec.calls.clear();
        Image dst(src.size());
        ASSERT_EQ(run(s, src, dst, styleRecord(s), 4, 3), 0) << s.name;
        for (const Slot& v : slots)
            if (std::string(v.style) == s.name) {
                // Guards the index below; step 1 is rec.calls[0].
                ASSERT_LE(size_t(v.step), rec.calls.size());
                EXPECT_EQ(row(rec.calls[size_t(v.step) - 1], v.row, v.col), v.value)
                    << s.name << " step " << v.step << " p[" << v.row << "][" << v.col << "]";
            }
    }
}

// Each offset is the channel's distance from 0.5 less a quarter of the sum of the other two
// distances. For (1, 0.5, 0.5) red gets 0.5 and green and blue get -0.125; for (0, 0.5, 1) red
// gets -0.5 - 0.125 = -0.625.
TEST_F(Styles, CrossCurvesAtHalfAndOne)
{
    struct Case {
        float r, g, b;
        float oR, oG, oB;
    } const cases[] = {
        {0.5f, 0.5f, 0.5f, 0.f, 0.f, 0.f},
        {1.f, 1.f, 1.f, 0.25f, 0.25f, 0.25f},
        {1.f, 0.5f, 0.5f, 0.5f, -0.125f, -0.125f},
        {0.f, 0.5f, 1.f, -0.625f, 0.f, 0.625f},
    };
    const Style& s = kStyles[0];
    const Image src = ramp(3, 2);
    for (const Case& c : cases) {
        rec.calls.clear();
        MP_Params p = styleRecord(s);
        MP_value(p, StyleCrossRows::Red) = c.r;
        MP_value(p, StyleCrossRows::Green) = c.g;
        MP_value(p, StyleCrossRows::Blue) = c.b;
        Image dst(src.size());
        ASSERT_EQ(run(s, src, dst, p, 3, 2), 0);
        const Call& g = rec.calls[0];
        const std::pair<int, float> channels[] = {
            {ColorGradationRows::Red, c.oR}, {ColorGradationRows::Green, c.oG}, {ColorGradationRows::Blue, c.oB}};
        for (const auto& [r, o] : channels) {
            // The end knots stay at 0 and 1 and the four inner ones move in mirrored pairs, so a
            // positive offset flattens the middle of the curve. At o = 0.5 the heights are 0,
            // 0.2975, 0.4475, 0.5525, 0.7025 and 1; at o = 0 the curve is the identity.
            const float ys[6] = {0.f, 0.2f + 0.195f * o, 0.4f + 0.095f * o, 0.6f - 0.095f * o, 0.8f - 0.195f * o, 1.f};
            for (int k = 0; k < 6; ++k) {
                // Knots are stored as x, y pairs. The x positions get a rounding tolerance, since
                // 0.2f * 3 need not equal a stored 0.6f; the heights are compared exactly.
                EXPECT_FLOAT_EQ(row(g, r, 2 * k), 0.2f * float(k)) << r;
                EXPECT_EQ(row(g, r, 2 * k + 1), ys[k]) << c.r << c.g << c.b << " row " << r << " knot " << k;
            }
        }
    }
}

TEST_F(Styles, NeutralComboCopiesTheChainResultAndHalfOpacityGivesTheMean)
{
    // The two records differ only in the opacity entry of the layer row, 100 against 50, so the
    // chain itself gets the same settings in both.
    for (const Style& s : kStyles)
        expectCopyAndMean(s.host, styleRecord(s, 100.f), styleRecord(s, 50.f), s.blocks.size(), s.name);
}

TEST_F(Styles, EachBlockReportsInItsOwnShareOfTheRange)
{
    // The number of shares is taken from the block list: 4 for Cross, 6 for Holga and Orton, 7 for
    // Lomo and Buttercream.
    for (const Style& s : kStyles)
        expectProgressShares(s.host, styleRecord(s), int(s.blocks.size()), -1, s.name);
}

// A failing block: -1, and the destination keeps what it held.
TEST_F(Styles, FailingBlockLeavesTheDestinationUntouched)
{
    for (const Style& s : kStyles)
        expectFailuresKeepTheDestination(s.host, styleRecord(s), s.blocks.size(), s.name);
}

// Blocks that succeed without writing give the source: the temporary image starts as it.
TEST_F(Styles, TemporaryImageStartsAsTheSource)
{
    for (const Style& s : kStyles)
        expectSilentBlocksGiveTheSource(s.host, styleRecord(s), s.name);
}

// The pipeline's footprint at preview scale 0.5 reaches every neighbourhood block unchanged.
TEST_F(Styles, BlocksWalkTheStylesFootprintAtPreviewScale)
{
    const Image src = ramp(4, 4);
    struct Case {
        int style;
        int size;
    } const cases[] = {{1, 100}, {2, 80}, {3, 100}, {4, 50}};
    // The sizes are halved by the preview scale before the table is built, giving 50, 40, 50 and
    // 25. This replaces the footprint of size 40 that styleRecord had set.
    for (const Case& c : cases) {
        const Style& s = kStyles[c.style];
        rec.calls.clear();
        MP_Params p = styleRecord(s);
        p.previewscalingfactor = 0.5f;
        MP_setKernelSuperquadricTable(int(float(c.size) * 0.5f), &p);
        Image dst(src.size());
        ASSERT_EQ(run(s, src, dst, p, 4, 4), 0);
        for (const Call& call : rec.calls)
            EXPECT_EQ(call.lxMax, p.lx_max) << s.name;
    }
}

// With the real blocks every style changes a picture and leaves its record alone.
TEST_F(Styles, RealBlocksChangeThePicture)
{
    for (const Style& s : kStyles)
        expectRealBlocksChangeThePicture(s.host, styleRecord(s), s.name);
}

} // namespace
