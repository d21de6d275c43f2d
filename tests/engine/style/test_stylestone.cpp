// The contrast styles (Low-Key, High-Key, Infrarot, Lith-Print, Dragan) through
// the recording block table: the blocks in order, the slot values of each step,
// the footprint every block sees at full and half preview scale, the progress
// shares (Dragan leaves its ninth unreported), the blend and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_stylestone.h"
#include "engine/style/style_recorder.h"

namespace {

using namespace styletest;

// A step as the chain lists it: the block and the footprint radius at full size
// that the block walks (-1: the style's own, none set yet).
struct Step {
    B block;
    int radius;
};
// One chain under test. The layer and geometry members are row numbers in the record, and shares
// is the number N of equal parts into which the chain divides its progress range.
struct Style {
    const char* name;
    Host host;
    int layer, geometry, shares;
    std::vector<Step> steps;
};
// A footprint stays in force until a later step sets another, so a block without a radius of its
// own lists the one it inherits: in Low-Key the curve after the 50 contrast also sees 50, and in
// Lith-Print the sepia step sees 500.
const Style kStyles[] = {
    {"LowKey", MP_calcPixelStyleLowKey, StyleLowKeyRows::Layer, StyleLowKeyRows::Geometry, 10,
     {{B::ColorIntensity, -1}, {B::LocalContrast, 25}, {B::LocalContrast, 50}, {B::GradationLagrange, 50},
      {B::LocalContrast, 100}, {B::GradationLagrange, 100}, {B::LocalContrast, 150}, {B::GradationLagrange, 150},
      {B::LocalContrast, 50}, {B::WeighedBW, 50}}},
    {"HighKey", MP_calcPixelStyleHighKey, StyleHighKeyRows::Layer, StyleHighKeyRows::Geometry, 11,
     {{B::ColorIntensity, -1}, {B::LocalContrast, 25}, {B::LocalContrast, 50}, {B::GradationLagrange, 50},
      {B::LocalContrast, 100}, {B::GradationLagrange, 100}, {B::LocalContrast, 150}, {B::GradationLagrange, 150},
      {B::LocalContrast, 50}, {B::WeighedBW, 50}, {B::ColorTint, 50}}},
    {"Infrared", MP_calcPixelStyleInfrared, StyleInfraredRows::Layer, StyleInfraredRows::Geometry, 6,
     {{B::LocalContrast, 50}, {B::DynamicLuminance, 50}, {B::ColorFilter, 50}, {B::ColorFilter, 50},
      {B::ImageBloom, 50}, {B::AddGrain, 50}}},
    {"LithPrint", MP_calcPixelStyleLithPrint, StyleLithPrintRows::Layer, StyleLithPrintRows::Geometry, 7,
     {{B::GradationLagrange, -1}, {B::LocalContrast, 50}, {B::LocalContrast, 500}, {B::Sepia, 500},
      {B::ImageBloom, 75}, {B::DynamicLuminance, 75}, {B::AddGrain, 75}}},
    {"Dragan", MP_calcPixelStyleDragan, StyleDraganRows::Layer, StyleDraganRows::Geometry, 9,
     {{B::BleachBypass, -1}, {B::LocalContrast, 50}, {B::Enhance, 50}, {B::LocalContrast, 150},
      {B::LocalContrast, 500}, {B::Sharpen, 500}, {B::DeNoiseAverage, 500}, {B::Sharpen, 500},
      {B::DynamicLuminance, 500}}},
};
// Finds a style by its text and returns a reference into the static table. An unknown name throws,
// which fails the running test instead of checking the wrong chain.
const Style& style(const std::string& name)
{
    for (const Style& s : kStyles)
        if (name == s.name)
            return s;
    throw std::runtime_error(name);
}

// Letters: I, then the style's second to fifth sliders.
constexpr float kI = 0.7f, kP1 = 0.35f, kP2 = 0.45f, kP3 = 0.6f, kP4 = 0.8f;
// Three different values, so that swapped channels would show in the sepia slots.
const float kTint[3] = {0.98f, 0.82f, 0.63f};

// Builds the input record shared by the tests here: sliders in column 0 of the first rows, the
// opacity in column 1 of the layer row. The slider values all differ, so a chain that read the
// wrong row would produce a wrong slot value.
MP_Params styleRecord(const Style& s, float opacity = 100.f)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.kernel_exponent = 2.f;
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    const float sliders[5] = {kI, kP1, kP2, kP3, kP4};
    // Sliders fill the rows before the layer row; stopping there keeps a style with fewer than
    // five from spilling into its combo.
    for (int r = 0; r < s.layer && r < 5; ++r)
        p.p[r][0] = sliders[r];
    // The tint sits in columns 2 to 4, the same columns in which the sepia step is expected to
    // receive it.
    if (std::string(s.name) == "LithPrint")
        for (int c = 0; c < 3; ++c)
            MP_row(p, StyleLithPrintRows::Tint)[2 + c] = kTint[c];
    p.p[s.layer][0] = 0.f;
    p.p[s.layer][1] = opacity;
    // The style's own footprint, unlike any of the chain's.
    MP_setKernelSuperquadricTable(7, &p);
    return p;
}

// The footprint extent that a radius should give. The cast cuts off the fraction, so 25 at scale
// 0.5 is 12.5 and becomes 12. The exponent must equal the one in styleRecord, or the tables would
// differ for the same radius.
int16_t lxMaxOf(int radius, float scale)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.kernel_exponent = 2.f;
    MP_setKernelSuperquadricTable(int32_t((float(radius) * scale) * 1.f), &p);
    return p.lx_max;
}

class ToneStyles : public StyleFixture {};

// Follows the picture through the chain: the first block reads the source, the later ones read and
// write one temporary image, and the destination is not used by the first block.
TEST_F(ToneStyles, BlocksRunInOrderWithGeometryClearedAndTheirFootprint)
{
    const Image src = ramp(9, 5);
    for (const float scale : {1.f, 0.5f})
        for (const Style& s : kStyles) {
            rec.calls.clear();
            Image dst(src.size(), 1);
            MP_Params p = styleRecord(s);
            // Set after the record is built, so the style's own table keeps radius 7 while the
            // radii the chain sets are scaled.
            p.previewscalingfactor = scale;
            for (int k = 0; k < 256; ++k)
                p.p[s.geometry][k] = 0.f;
            ASSERT_EQ(runHost(s.host, src, dst, p, 9, 5), 0) << s.name;
            ASSERT_EQ(rec.calls.size(), s.steps.size()) << s.name;
            // The first block's destination serves as the reference for the steps that follow. It
            // must not be the real destination, which has to stay intact when a block fails.
            const void* tmp = rec.calls[0].dest;
            EXPECT_EQ(rec.calls[0].source, src.data()) << s.name;
            EXPECT_NE(tmp, dst.data()) << s.name;
            for (size_t k = 0; k < s.steps.size(); ++k) {
                const Call& c = rec.calls[k];
                SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(k + 1) + " scale " + std::to_string(scale));
                EXPECT_EQ(c.block, s.steps[k].block);
                EXPECT_EQ(c.dest, tmp);
                if (k > 0) {
                    EXPECT_EQ(c.source, tmp);
                }
                // The geometry row has a different number in each kind of block, so it is looked
                // up; all 256 entries must arrive as 0.
                const int g = MP_styleBlockGeometryRow(c.block);
                for (int e = 0; e < 256; ++e)
                    ASSERT_EQ(row(c, g, e), 0.f) << "entry " << e;
                const int radius = s.steps[k].radius;
                // A negative radius means the chain has not set a footprint yet, so the block must
                // see the table that came in with the style's record.
                EXPECT_EQ(c.lxMax, radius < 0 ? p.lx_max : lxMaxOf(radius, scale)) << "radius " << radius;
            }
        }
}

// Half preview scale: the radii of Low-Key become 12 (from 12.5), 25, 50 and 75.
TEST_F(ToneStyles, HalfPreviewScaleHalvesTheFootprints)
{
    const Image src = ramp(4, 4);
    MP_Params p = styleRecord(style("LowKey"));
    p.previewscalingfactor = 0.5f;
    Image dst(src.size());
    ASSERT_EQ(runHost(MP_calcPixelStyleLowKey, src, dst, p, 4, 4), 0);
    // Written out as numbers instead of being derived from the step table, as a second check on
    // the scaling. The first entry is a placeholder: the loop starts at index 1, since step 1 runs
    // on the style's own footprint.
    const int halved[] = {-1, 12, 25, 25, 50, 50, 75, 75, 25, 25};
    ASSERT_EQ(rec.calls.size(), std::size(halved));
    for (size_t k = 1; k < rec.calls.size(); ++k)
        EXPECT_EQ(rec.calls[k].lxMax, lxMaxOf(halved[k], 1.f)) << "step " << k + 1;
    // Guards the comparison itself: if 12 and 25 gave the same extent, the checks above could not
    // tell a halved radius from a full one.
    EXPECT_NE(lxMaxOf(12, 1.f), lxMaxOf(25, 1.f));
    // The unit multiplier scales them too: Lith-Print's 50 and 75 become 100 and 150.
    MP_Params lith = styleRecord(style("LithPrint"));
    lith.unit_kernel_multiplier = 2.f;
    rec.calls.clear();
    ASSERT_EQ(runHost(MP_calcPixelStyleLithPrint, src, dst, lith, 4, 4), 0);
    // Indexes count from 0: call 1 is the second step with radius 50, call 4 the bloom with radius
    // 75.
    EXPECT_EQ(rec.calls[1].lxMax, lxMaxOf(100, 1.f));
    EXPECT_EQ(rec.calls[4].lxMax, lxMaxOf(150, 1.f));
}

// The six ordinates of a spline row, with its knots at 0, 0.2 ... 1.
struct Curve {
    float y[6];
};
// Moves the base ordinates by a factor times the slider: with kDarken and I = 0.7 the second knot
// is 0.2 - 0.13 x 0.7 = 0.109. A slider of 0 returns the base. The results are later compared
// exactly, so the order of the float operations matters.
Curve lineThrough(const float (&base)[6], const float (&factor)[6], float letter)
{
    Curve c;
    for (int k = 0; k < 6; ++k)
        c.y[k] = base[k] + factor[k] * letter;
    return c;
}
// These ordinates equal their knots, which makes the straight line x = y. The three factor rows
// below are 0 at both ends, so black and white stay fixed whatever the slider says.
const float kQuarters[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
const float kDarken[6] = {0.f, -0.13f, -0.22f, -0.24f, -0.08f, 0.f};
const float kBrighten[6] = {0.f, 0.08f, 0.24f, 0.22f, 0.13f, 0.f};
const float kLith[6] = {0.f, -0.18f, -0.12f, 0.05f, 0.1f, 0.f};
// A flat curve at 1 weighs all tones alike. The hump drops to 0 at both ends, Low-Key's detail
// curve peaks at knot 0.2 and High-Key's at knot 0.8.
const Curve kFlatCurve{{1.f, 1.f, 1.f, 1.f, 1.f, 1.f}};
const Curve kHumpCurve{{0.f, 0.8f, 1.f, 1.f, 0.8f, 0.f}};
const Curve kLowDetail{{0.f, 1.f, 0.35f, 0.1f, 0.05f, 0.f}};
const Curve kHighDetail{{0.f, 0.1f, 0.25f, 0.65f, 1.f, 0.f}};
const Curve kBloom{{0.f, 0.6f, 1.f, 1.f, 0.6f, 0.f}};
const Curve kLithBloom{{0.f, 0.04f, 0.1f, 0.6f, 0.8f, 1.f}};

// One number expected in the record that a step's block receives, addressed by row and column.
struct Slot {
    int step; // 1-based
    int row, col;
    float value;
};
struct Spline {
    int step, row;
    Curve curve;
};
// What one chain should write into its blocks' records. Steps count from 1 here, while the
// recorded calls count from 0, so the test subtracts 1 on lookup.
struct Expectation {
    const char* style;
    std::vector<Slot> slots;
    std::vector<Spline> splines;
    std::vector<std::pair<int, int>> combos; // (step, combo row): (0, 100)
};

// Low-Key and High-Key: D = kP1, F = kP2, S = kP3; High-Key's B = kP4.
Expectation keyExpectation(const char* name, const Curve& quarters, const Curve& detail)
{
    namespace LC = LocalContrastRows;
    Expectation e{name, {}, {}, {}};
    // The radius slot and the footprint go together as radius / 500: 0.05 belongs to 25, 0.1 to
    // 50, 0.2 to 100 and 0.3 to 150. If one changes in a chain, the step table and this list must
    // both follow. The strengths start from 0.25: the outer contrasts fall to 0.25 - 0.2 x 0.6 =
    // 0.13 and the three detail ones rise to 0.25 + 0.5 x 0.35 = 0.425.
    e.slots = {{1, ColorIntensityRows::Strength, 0, 0.5f * kP2},
               {2, LC::Radius, 0, 0.05f}, {2, LC::Strength, 0, 0.25f - 0.2f * kP3},
               {3, LC::Radius, 0, 0.1f},  {3, LC::Strength, 0, 0.25f + 0.5f * kP1},
               {5, LC::Radius, 0, 0.2f},  {5, LC::Strength, 0, 0.25f + 0.5f * kP1},
               {7, LC::Radius, 0, 0.3f},  {7, LC::Strength, 0, 0.25f + 0.5f * kP1},
               {9, LC::Radius, 0, 0.1f},  {9, LC::Strength, 0, 0.25f - 0.2f * kP3},
               {10, WeighedBWRows::Spread, 0, 0.f}};
    // The same curve is applied three times, after the contrasts at 50, 100 and 150. Step 10 has
    // no entry because no spline is checked for it.
    e.splines = {{1, ColorIntensityRows::Mask, kFlatCurve}, {2, LC::Mask, kFlatCurve},
                 {3, LC::Mask, detail},   {4, GradationLagrangeRows::Curve, quarters},
                 {5, LC::Mask, detail},   {6, GradationLagrangeRows::Curve, quarters},
                 {7, LC::Mask, detail},   {8, GradationLagrangeRows::Curve, quarters},
                 {9, LC::Mask, kFlatCurve}};
    // Needs one entry per step; the test asserts that the count matches the chain.
    e.combos = {{1, ColorIntensityRows::Layer}, {2, LC::Layer}, {3, LC::Layer}, {4, GradationLagrangeRows::Layer},
                {5, LC::Layer}, {6, GradationLagrangeRows::Layer}, {7, LC::Layer}, {8, GradationLagrangeRows::Layer},
                {9, LC::Layer}, {10, WeighedBWRows::Layer}};
    return e;
}

// The tables for the five styles. The formulas repeat the chain's arithmetic with the slider
// constants, so changing a constant moves both sides together, while changing a factor in a chain
// makes a comparison fail.
std::vector<Expectation> expectations()
{
    namespace LC = LocalContrastRows;
    namespace DL = DynamicLuminanceRows;
    namespace AG = AddGrainRows;
    std::vector<Expectation> all;
    all.push_back(keyExpectation("LowKey", lineThrough(kQuarters, kDarken, kI), kLowDetail));
    // High-Key shares Low-Key's first ten steps, with its own curve and detail mask, and adds the
    // tint as step 11 with a bleach of 0.5 x 0.8 = 0.4.
    Expectation high = keyExpectation("HighKey", lineThrough(kQuarters, kBrighten, kI), kHighDetail);
    high.slots.push_back({11, ColorTintRows::Bleach, 0, 0.5f * kP4});
    high.splines.push_back({11, ColorTintRows::Mask, kFlatCurve});
    high.combos.push_back({11, ColorTintRows::Layer});
    all.push_back(high);
    // Infrarot: H = kP1, K = kP2.
    all.push_back({"Infrared",
                   {{1, LC::Radius, 0, 0.1f},
                    {1, LC::Strength, 0, 0.25f - 0.25f * kI},
                    {2, DL::Intensity, 0, kP1},
                    {2, DL::Compression, 0, 0.f},
                    {3, ColorFilterRows::Hue, 0, 0.f},
                    {3, ColorFilterRows::Intensity, 0, 0.5f * kI},
                    {3, ColorFilterRows::Decolour, 0, 0.f},
                    {4, ColorFilterRows::Hue, 0, 0.291f},
                    {4, ColorFilterRows::Intensity, 0, 0.95f * kI},
                    {4, ColorFilterRows::Decolour, 0, 1.f},
                    {5, ImageBloomRows::Radius, 0, 0.1f},
                    {5, ImageBloomRows::Strength, 0, 0.3f * kI},
                    {5, ImageBloomRows::Temperature, 0, 0.348148f},
                    {6, AG::Grain, 0, kP2},
                    {6, AG::Smoothing, 0, 0.1f}},
                   {{1, LC::Mask, kFlatCurve}, {5, ImageBloomRows::Mask, kBloom}, {6, AG::Mask, kHumpCurve}},
                   {{1, LC::Layer}, {2, DL::Layer}, {3, ColorFilterRows::Layer}, {4, ColorFilterRows::Layer},
                    {5, ImageBloomRows::Layer}, {6, AG::Layer}}});
    // Lith-Print: H = kP1, K = kP2, tint kTint.
    all.push_back({"LithPrint",
                   {{2, LC::Radius, 0, 0.1f},
                    {2, LC::Strength, 0, 0.25f - 0.25f * kI},
                    {3, LC::Radius, 0, 1.f},
                    {3, LC::Strength, 0, 0.25f + 0.5f * kI},
                    {4, SepiaRows::Tone, 2, kTint[0]},
                    {4, SepiaRows::Tone, 3, kTint[1]},
                    {4, SepiaRows::Tone, 4, kTint[2]},
                    {5, ImageBloomRows::Radius, 0, 0.15f},
                    {5, ImageBloomRows::Strength, 0, kI},
                    {5, ImageBloomRows::Temperature, 0, 0.35385185f},
                    {6, DL::Intensity, 0, kP1},
                    {6, DL::Compression, 0, 0.f},
                    {7, AG::Grain, 0, kP2},
                    {7, AG::Smoothing, 0, 0.1f}},
                   {{1, GradationLagrangeRows::Curve, lineThrough(kQuarters, kLith, kI)},
                    {2, LC::Mask, kHumpCurve},
                    {3, LC::Mask, kHumpCurve},
                    {4, SepiaRows::Mask, kFlatCurve},
                    {5, ImageBloomRows::Mask, kLithBloom},
                    {7, AG::Mask, kHumpCurve}},
                   {{1, GradationLagrangeRows::Layer}, {2, LC::Layer}, {3, LC::Layer}, {4, SepiaRows::Layer},
                    {5, ImageBloomRows::Layer}, {6, DL::Layer}, {7, AG::Layer}}});
    // Dragan: H = kP1, D = kP2, F = kP3.
    all.push_back({"Dragan",
                   {{1, BleachBypassRows::Strength, 0, 0.3f * kI},
                    {1, BleachBypassRows::Decolour, 0, 1.f - kP3},
                    {2, LC::Radius, 0, 0.1f},
                    {2, LC::Strength, 0, 0.25f - 0.125f * kI},
                    {3, EnhanceRows::Radius, 0, 0.1f},
                    {3, EnhanceRows::MacroDetail, 0, kI * 0.1f + 0.5f * kP2},
                    {3, EnhanceRows::MicroDetail, 0, kI},
                    {4, LC::Radius, 0, 0.3f},
                    {4, LC::Strength, 0, 0.25f + 0.5f * kI},
                    {5, LC::Radius, 0, 1.f},
                    {5, LC::Strength, 0, 0.25f + 0.5f * kI},
                    {6, SharpenRows::Strength, 0, kI},
                    {7, DeNoiseAverageRows::Sharpness, 0, kI},
                    {8, SharpenRows::Strength, 0, kI},
                    {9, DL::Intensity, 0, kP1},
                    {9, DL::Compression, 0, 0.f}},
                   {{1, BleachBypassRows::Mask, kHumpCurve},
                    {2, LC::Mask, kFlatCurve},
                    {3, EnhanceRows::Mask, kFlatCurve},
                    {4, LC::Mask, kHumpCurve},
                    {5, LC::Mask, kHumpCurve},
                    {6, SharpenRows::Mask, kFlatCurve},
                    {7, DeNoiseAverageRows::Mask, kFlatCurve},
                    {8, SharpenRows::Mask, kFlatCurve}},
                   {{1, BleachBypassRows::Layer}, {2, LC::Layer}, {3, EnhanceRows::Layer}, {4, LC::Layer},
                    {5, LC::Layer}, {6, SharpenRows::Layer}, {7, DeNoiseAverageRows::Layer}, {8, SharpenRows::Layer},
                    {9, DL::Layer}}});
    return all;
}

// Runs each chain once and compares the recorded rows with its table. Ordinates and slots must
// match exactly, so a regrouped formula in a chain can fail here through rounding alone.
TEST_F(ToneStyles, SlotValuesFollowTheChainTables)
{
    const Image src = ramp(4, 3);
    for (const Expectation& e : expectations()) {
        const Style& s = style(e.style);
        rec.calls.clear();
        Image dst(src.size());
        // Column 1 of the layer row holds 100 and survives the loop below, while rows with 0 there
        // get 37. A combo filled from a slider row would then show 37 where the last check wants
        // 100.
        MP_Params p = styleRecord(s);
        // Leftovers in the style's rows must not reach the combo slots.
        for (int r = 0; r < MP_MAX_PARAMETER; ++r)
            if (r != s.geometry)
                p.p[r][1] = p.p[r][1] == 0.f ? 37.f : p.p[r][1];
        ASSERT_EQ(runHost(s.host, src, dst, p, 4, 3), 0) << s.name;
        ASSERT_EQ(rec.calls.size(), s.steps.size()) << s.name;
        for (const Slot& v : e.slots)
            EXPECT_EQ(row(rec.calls[size_t(v.step) - 1], v.row, v.col), v.value)
                << s.name << " step " << v.step << " p[" << v.row << "][" << v.col << "]";
        for (const Spline& v : e.splines)
            for (int k = 0; k < 6; ++k) {
                const Call& c = rec.calls[size_t(v.step) - 1];
                // Knots are compared with a tolerance because 0.2 x 3 in float need not equal the
                // literal 0.6; the ordinates on the next line are exact.
                EXPECT_FLOAT_EQ(row(c, v.row, 2 * k), 0.2f * float(k)) << s.name << " step " << v.step;
                EXPECT_EQ(row(c, v.row, 2 * k + 1), v.curve.y[k]) << s.name << " step " << v.step << " knot " << k;
            }
        // A step left out of the table would otherwise go unchecked without notice.
        ASSERT_EQ(e.combos.size(), s.steps.size()) << s.name;
        for (const auto& [step, combo] : e.combos) {
            EXPECT_EQ(row(rec.calls[size_t(step) - 1], combo, 0), 0.f) << s.name << " step " << step;
            EXPECT_EQ(row(rec.calls[size_t(step) - 1], combo, 1), 100.f) << s.name << " step " << step;
        }
    }
}

// Intensity 0: the quarter-tone curves run through x = y; Infrarot's filters and bloom at 0.
TEST_F(ToneStyles, ZeroIntensityGivesStraightCurvesAndIdleFilters)
{
    const Image src = ramp(3, 3);
    for (const char* name : {"LowKey", "HighKey"}) {
        rec.calls.clear();
        MP_Params p = styleRecord(style(name));
        // Row 0 holds the intensity; the other sliders keep their values, so whatever becomes
        // neutral below does so because of this one.
        p.p[0][0] = 0.f;
        Image dst(src.size());
        ASSERT_EQ(runHost(style(name).host, src, dst, p, 3, 3), 0);
        // These are call indexes, so 3, 5 and 7 are steps 4, 6 and 8, where the quarter-tone
        // curves run.
        for (const size_t step : {3u, 5u, 7u})
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(row(rec.calls[step], GradationLagrangeRows::Curve, 2 * k + 1), kQuarters[k]) << name;
    }
    rec.calls.clear();
    MP_Params p = styleRecord(style("Infrared"));
    p.p[0][0] = 0.f;
    Image dst(src.size());
    ASSERT_EQ(runHost(MP_calcPixelStyleInfrared, src, dst, p, 3, 3), 0);
    EXPECT_EQ(row(rec.calls[2], ColorFilterRows::Intensity, 0), 0.f);
    EXPECT_EQ(row(rec.calls[3], ColorFilterRows::Intensity, 0), 0.f);
    EXPECT_EQ(row(rec.calls[4], ImageBloomRows::Strength, 0), 0.f);
    EXPECT_EQ(row(rec.calls[0], LocalContrastRows::Strength, 0), 0.25f);
}

// Each block reports within its own 1/N; Dragan's denoise pass takes no share,
// so its nine blocks leave the last ninth unreported.
TEST_F(ToneStyles, EachBlockReportsInItsShareAndDraganLeavesANinth)
{
    for (const Style& s : kStyles) {
        const bool dragan = std::string(s.name) == "Dragan";
        // The fifth argument is the 0-based index of the block that takes no share: 6 is Dragan's
        // step 7, the denoise pass, and -1 means there is none.
        expectProgressShares(s.host, styleRecord(s), s.shares, dragan ? 6 : -1, s.name);
        if (dragan) {
            // Reads the progress left by the helper's run, so it must follow that call directly.
            // Nine parts with one not taken make 8/9.
            EXPECT_NEAR(_progressstart, 8.f / 9.f, 1e-6f);
        }
    }
}

// The frame's rules for these chains: a neutral combo copies the chain's result and
// opacity 50 gives the mean; a failing block returns -1 with the destination as it
// was; blocks that write nothing give the source.
TEST_F(ToneStyles, BlendFailureAndStartFollowTheFrame)
{
    for (const Style& s : kStyles) {
        // The two records differ only in opacity, 100 for the copy and 50 for the mean, so a
        // difference in the result comes from the blend and not from the chain.
        expectCopyAndMean(s.host, styleRecord(s, 100.f), styleRecord(s, 50.f), s.steps.size(), s.name);
        expectFailuresKeepTheDestination(s.host, styleRecord(s), s.steps.size(), s.name);
        expectSilentBlocksGiveTheSource(s.host, styleRecord(s), s.name);
    }
}

// With the real blocks every style changes a picture and leaves its record alone.
TEST_F(ToneStyles, RealBlocksChangeThePicture)
{
    for (const Style& s : kStyles) {
        MP_Params p = styleRecord(s);
        // Set after the table for radius 7 was built, so only the radii the chain sets shrink: 25
        // becomes 2 (from 2.5) in the key styles and 500 becomes 50 in Lith-Print and Dragan.
        p.previewscalingfactor = 0.1f; // a preview: radii of 2 to 50 pixels
        expectRealBlocksChangeThePicture(s.host, p, s.name);
    }
}

} // namespace
