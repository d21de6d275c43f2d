// The polarising filter, luminance flattening and fog reduction: their blocks and
// slot values through a recording block table (source, temporary image, zeroed
// geometry slot, kernel shape, progress share), the failures, and the parts of
// their own (flatness map, tone-proximity table, mix) on real pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_tables.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_flatten.h"
#include "engine/style/MP_polfilter.h"
#include "engine/style/MP_stylesframe.h"
#include "engine/style/style_blocks_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
using B = MP_StyleBlock;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// What a block saw when it ran.
struct Seen {
    B block;
    // Kept for comparing addresses only; the image behind dest may be gone once the host has
    // returned.
    const void* source;
    const void* dest;
    // The global progress range as the block found it on entry.
    float start, delta;
    // A full copy, because the host goes on changing its working record for the later blocks.
    MP_Params record;
    float minLum, maxLum; // MP_UI_GetMinMaxLuminance of its input at that moment
};
// Filled by loggingBlock and steered by the tests. failAt counts from the last time seen was
// cleared, and samples, w and h must match the picture, which Composites::run takes care of.
struct Log {
    std::vector<Seen> seen;
    int failAt = -1;    // this run returns -1 without writing
    bool writes = true; // otherwise blocks succeed and leave their destination alone
    size_t samples = 0;
    int w = 0, h = 0;
};
// The blocks are plain functions without a context argument, so they reach the log through this
// pointer. The base fixture sets it in SetUp and clears it in TearDown.
Log* g_log = nullptr;

// Stands in for block K. It notes its input before it writes, which matters when source and dest
// are the same buffer.
template <int K> int32_t loggingBlock(int32_t, int32_t, float* source, float* dest, uint32_t, uint32_t, MP_Params* p)
{
    Seen s{B(K), source, dest, _progressstart, _progressdelta, *p, 0.f, 0.f};
    MP_UI_GetMinMaxLuminance(reinterpret_cast<const uint16_t*>(source), float(g_log->w), float(g_log->h), &s.minLum,
                             &s.maxLum);
    // Logged before the failure test, so a failing call is counted as well.
    g_log->seen.push_back(s);
    if (int(g_log->seen.size()) - 1 == g_log->failAt)
        return -1;
    if (g_log->writes) {
        const uint16_t* from = reinterpret_cast<const uint16_t*>(source);
        uint16_t* to = reinterpret_cast<uint16_t*>(dest);
        // Halving and then adding a block-dependent offset makes the result depend on the order of
        // the blocks. The largest value, 32767 + 6000, fits 16 bits.
        for (size_t i = 0; i < g_log->samples; ++i)
            to[i] = uint16_t(from[i] / 2 + 1000 * (K % 7));
    }
    return 0;
}
// Entry K becomes loggingBlock<K>, so the table follows the numbering of MP_StyleBlock.
template <size_t... K> MP_StyleBlockTable loggingTable(std::index_sequence<K...>) { return {loggingBlock<int(K)>...}; }
const MP_StyleBlockTable kLogging = loggingTable(std::make_index_sequence<size_t(B::Count)>());

// What the shared tests need to drive a filter: its host function and the rows of its own layer
// and geometry settings.
struct Composite {
    const char* name;
    Host host;
    int layer, geometry;
};
const Composite kPol{"Polfilter", MP_calcPixelPolfilter, PolfilterRows::Layer, PolfilterRows::Geometry};
const Composite kFlat{"FlattenLuminance", MP_calcPixelFlattenLuminance, FlattenLuminanceRows::Layer,
                      FlattenLuminanceRows::Geometry};
const Composite kFog{"ReduceFog", MP_calcPixelReduceFog, ReduceFogRows::Layer, ReduceFogRows::Geometry};
const Composite kAll[] = {kPol, kFlat, kFog};

// Builds a record for one filter. A slider is a pair of row and value and goes into column 0; the
// order of the writes matters, since the filler comes first and the layer and geometry rows last.
MP_Params record(const Composite& c, std::vector<std::pair<int, float>> sliders)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (int r = 0; r < 256 && r < MP_MAX_PARAMETER; ++r)
        for (int k = 0; k < 16; ++k)
            p.p[r][k] = 0.37f; // so that a slot a block is handed unset shows
    for (const auto& s : sliders)
        p.p[s.first][0] = s.second;
    p.p[c.layer][0] = 0.f;
    // Full opacity, so that the destination shows the chain's result unmixed.
    p.p[c.layer][1] = 100.f;
    std::memset(p.p[c.geometry], 0, MP_ROW_BYTES);
    // Gives the record a known kernel shape, which tests can recognise in what a block was handed.
    MP_setKernelSuperquadricTable(40, &p);
    return p;
}

// Values run from 200 to 60199, so no sample is 0 or at full scale.
Image ramp(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i * 977) % 60000 + 200);
    return img;
}

float slot(const Seen& s, int row, int col) { return s.record.p[row][col]; }

// Joins the logging table and g_log to the base fixture, which installs the table before a test
// and removes it afterwards. Tests that want the real blocks call MP_setStyleBlocks(nullptr)
// themselves.
class Composites : public enginetest::StyleBlocksTest<Log> {
protected:
    Composites() : StyleBlocksTest(kLogging, g_log) {}
    // Takes the record by value, so a change the host makes to it is not seen by the caller. The
    // log sizes must be set before the host starts, as the blocks read them.
    int run(const Composite& c, const Image& src, Image& dst, MP_Params p, int w, int h)
    {
        log.samples = src.size();
        log.w = w;
        log.h = h;
        return runHost(c.host, src, dst, p, w, h);
    }
    std::vector<B> blocks() const
    {
        std::vector<B> out;
        for (const Seen& s : log.seen)
            out.push_back(s.block);
        return out;
    }
};

// One expected parameter: the value that block number step must find at p[row][col].
struct Slot {
    int step; // 1-based
    int row, col;
    float value;
};
void expectSlots(const std::vector<Seen>& seen, const std::vector<Slot>& slots, const char* what)
{
    for (const Slot& s : slots) {
        // Stops this helper when a block is missing, instead of reading past the end of the log.
        ASSERT_LE(size_t(s.step), seen.size()) << what;
        EXPECT_FLOAT_EQ(slot(seen[size_t(s.step - 1)], s.row, s.col), s.value)
            << what << " step " << s.step << " p[" << s.row << "][" << s.col << "]";
    }
}
// Six knots x = 0, 0.2 ... 1 with these ordinates.
void addKnots(std::vector<Slot>& out, int step, int row, const float (&y)[6])
{
    // Abscissas go into the even columns and ordinates into the odd ones, so a curve takes columns
    // 0 to 11 of its row.
    for (int k = 0; k < 6; ++k) {
        out.push_back({step, row, 2 * k, 0.2f * float(k)});
        out.push_back({step, row, 2 * k + 1, y[k]});
    }
}
// Layer mode 0 at opacity 100 for a block inside the chain.
void addCombo(std::vector<Slot>& out, int step, int row)
{
    out.push_back({step, row, 0, 0.f});
    out.push_back({step, row, 1, 100.f});
}

// Leaves out both ends of the tone range and gives the middle full weight.
constexpr float kHump[6] = {0.f, 0.8f, 1.f, 1.f, 0.8f, 0.f};
constexpr float kFlatKnots[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};

// ---- Polarising filter ----------------------------------------------------------------------------

std::vector<Slot> polfilterSlots(float d, float h, float f)
{
    // Lowers the inner knots of the gradation curve while its end stays at 1. For h = 0.75, e is
    // 0.7 and the knots are 0, 0.14, 0.28, 0.42, 0.56 and 1; h = 0 gives the straight line.
    const float e = 1.f - 0.4f * h;
    // For d = 2 local contrast gets 0.75 x 2 + 0.25 = 1.75 and soft contrast 0.5 - 0.3 = 0.2, so
    // more detail raises the one and lowers the other.
    std::vector<Slot> s = {
        {1, LocalContrastRows::Radius, 0, 1.f},
        {1, LocalContrastRows::Strength, 0, 0.75f * d + 0.25f},
        {2, SoftContrastRows::Smoothing, 0, 1.f},
        {2, SoftContrastRows::Strength, 0, 0.5f - 0.15f * d},
        {3, LightShadowRows::HighlightClip, 0, 1.f},
        {3, LightShadowRows::ShadowClip, 0, 0.f},
        {3, LightShadowRows::Highlights, 0, h},
        {3, LightShadowRows::Shadows, 0, 0.5f},
        {4, ColorLightShadowRows::HighlightTint, 0, f},
        {4, ColorLightShadowRows::ShadowTint, 0, 0.5f},
    };
    addKnots(s, 1, LocalContrastRows::Mask, kHump);
    addKnots(s, 2, SoftContrastRows::Mask, kHump);
    addKnots(s, 5, GradationLagrangeRows::Curve, {0.f, 0.2f * e, 0.4f * e, 0.6f * e, 0.8f * e, 1.f});
    addCombo(s, 1, LocalContrastRows::Layer);
    addCombo(s, 2, SoftContrastRows::Layer);
    addCombo(s, 3, LightShadowRows::Layer);
    addCombo(s, 4, ColorLightShadowRows::Layer);
    addCombo(s, 5, GradationLagrangeRows::Layer);
    addCombo(s, 6, automaticbwpointRows::Layer);
    return s;
}

TEST_F(Composites, PolfilterRunsSixBlocksWithTheirSlotValues)
{
    // The middle case holds the filter's defaults; the other two take the sliders to further
    // values, among them zeros.
    struct Case {
        float d, h, f;
    } const cases[] = {{0.f, 0.f, 0.5f}, {0.5f, 0.75f, 0.75f}, {2.f, 1.f, 0.f}};
    const Image src = ramp(9, 5);
    const std::vector<B> expected = {B::LocalContrast,     B::SoftContrast,      B::LightShadow,
                                     B::ColorLightShadow, B::GradationLagrange, B::automaticbwpoint};
    for (const Case& c : cases) {
        // Step numbers count from the first entry, so the log must be empty before each run.
        log.seen.clear();
        Image dst(src.size(), 1);
        const MP_Params p = record(kPol, {{PolfilterRows::Details, c.d},
                                          {PolfilterRows::Highlights, c.h},
                                          {PolfilterRows::Colour, c.f}});
        ASSERT_EQ(run(kPol, src, dst, p, 9, 5), 0);
        ASSERT_EQ(blocks(), expected);
        expectSlots(log.seen, polfilterSlots(c.d, c.h, c.f), "Polfilter");
        const void* tmp = log.seen[0].dest;
        // The chain must work on an image of its own; otherwise a later failure could not leave
        // the destination alone.
        EXPECT_NE(tmp, static_cast<const void*>(dst.data()));
        for (size_t k = 0; k < log.seen.size(); ++k) {
            const Seen& s = log.seen[k];
            EXPECT_EQ(s.dest, tmp) << "step " << k + 1;
            // Local and soft contrast are handed the source, the rest the working image.
            EXPECT_EQ(s.source, k < 2 ? static_cast<const void*>(src.data()) : tmp) << "step " << k + 1;
            // record() put 0.37 into the rows that are not the filter's own, so zeros here show
            // that the host cleared the block's geometry slot.
            const float* g = s.record.p[MP_styleBlockGeometryRow(s.block)];
            for (int e = 0; e < 256; ++e)
                ASSERT_EQ(g[e], 0.f) << "step " << k + 1 << " geometry entry " << e;
        }
        // The black and white points are those of the working image the gradation left.
        const Seen& last = log.seen.back();
        // Exact equality holds because both sides come from the same image: the last block
        // measured its input before it wrote.
        EXPECT_EQ(last.record.lummin, last.minLum);
        EXPECT_EQ(last.record.lummax, last.maxLum);
    }
}

// At defaults the filter's own kernel (500 x Details x preview scale) reaches local
// contrast unchanged: at preview scale 0.5 it walks radius 250 (its slider at 1) with
// the lx table of 125.
TEST_F(Composites, PolfilterHandsItsOwnKernelShapeToLocalContrast)
{
    const Image src = ramp(6, 4);
    MP_Params p = record(kPol, {{PolfilterRows::Details, 0.5f},
                                {PolfilterRows::Highlights, 0.75f},
                                {PolfilterRows::Colour, 0.75f}});
    p.previewscalingfactor = 0.5f;
    // The quality is a global setting, so it is saved here and put back as soon as the kernel has
    // been prepared.
    const float quality = MP_UI_GetCalculationQuality();
    MP_UI_SetCalculationQuality(1.f);
    // Writes the lx table and lx_max into p: 500 x 0.5 x 0.5 = 125.
    const MP_KernelExtent k = MP_UI_prepareKernelParams("MP_calcPixelPolfilter", 6, 4, &p);
    MP_UI_SetCalculationQuality(quality);
    EXPECT_EQ(k.kernelSize, 125);
    EXPECT_EQ(p.lx_max, 125);
    Image dst(src.size());
    ASSERT_EQ(run(kPol, src, dst, p, 6, 4), 0);
    ASSERT_FALSE(log.seen.empty());
    const MP_Params& lc = log.seen[0].record;
    EXPECT_EQ(lc.lx_max, 125);
    // Compares the whole table, since an equal lx_max alone would not prove that the shape was
    // passed on.
    EXPECT_EQ(std::memcmp(lc.lx, p.lx, sizeof p.lx), 0);
    // The radius slot is 1 here, not the filter's 0.5, which gives 500 x 1 x 0.5 = 250 while the
    // table stays at 125.
    EXPECT_EQ(int(500.f * lc.p[LocalContrastRows::Radius][0] * lc.previewscalingfactor * lc.unit_kernel_multiplier),
              250);
}

// Local contrast reports over the whole range and leaves its second half to the
// blocks after it, which all report over that half; so does the filter's run.
TEST_F(Composites, PolfilterProgressFollowsLocalContrast)
{
    const Image src = ramp(4, 3);
    // A range other than 0 ... 1 shows whether the host scales and shifts it: the second half of
    // 0.2 ... 0.8 starts at 0.5 and is 0.3 long.
    _progressstart = 0.2f;
    _progressdelta = 0.6f;
    Image dst(src.size());
    ASSERT_EQ(run(kPol, src, dst, record(kPol, {{PolfilterRows::Details, 0.5f}}), 4, 3), 0);
    ASSERT_EQ(log.seen.size(), 6u);
    EXPECT_FLOAT_EQ(log.seen[0].start, 0.2f);
    EXPECT_FLOAT_EQ(log.seen[0].delta, 0.6f);
    // The start does not move on between these five blocks; they are handed the same half.
    for (size_t k = 1; k < 6; ++k) {
        EXPECT_FLOAT_EQ(log.seen[k].start, 0.5f) << "step " << k + 1;
        EXPECT_FLOAT_EQ(log.seen[k].delta, 0.3f) << "step " << k + 1;
    }
    // After a successful run the range stays where the last block had it and is not reset to the
    // caller's 0.2 and 0.6.
    EXPECT_FLOAT_EQ(_progressstart, 0.5f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.3f);
}

// ---- Luminance flattening -------------------------------------------------------------------------

TEST_F(Composites, FlattenLuminanceRunsColourIntensityThenSoftDetailOnHalves)
{
    const Image src = ramp(7, 6);
    Image dst(src.size());
    // With s = 0.6 the colour intensity slot becomes 0.25 - 0.15 = 0.1.
    const float s = 0.6f, g = 0.3f;
    ASSERT_EQ(run(kFlat, src, dst,
                  record(kFlat, {{FlattenLuminanceRows::Strength, s}, {FlattenLuminanceRows::Smoothing, g}}), 7, 6),
              0);
    ASSERT_EQ(blocks(), (std::vector<B>{B::ColorIntensity, B::SoftDetail}));
    std::vector<Slot> slots = {
        {1, ColorIntensityRows::Strength, 0, 0.25f - 0.25f * s},
        {2, SoftDetailRows::Smoothing, 0, g},
        {2, SoftDetailRows::Details, 0, 0.f},
    };
    addKnots(slots, 1, ColorIntensityRows::Mask, kFlatKnots);
    addKnots(slots, 2, SoftDetailRows::Mask, kFlatKnots);
    addCombo(slots, 1, ColorIntensityRows::Layer);
    addCombo(slots, 2, SoftDetailRows::Layer);
    expectSlots(log.seen, slots, "FlattenLuminance");
    EXPECT_EQ(log.seen[0].source, static_cast<const void*>(src.data()));
    // The second block works in place on the image that the first one wrote.
    EXPECT_EQ(log.seen[1].source, log.seen[0].dest);
    EXPECT_EQ(log.seen[1].dest, log.seen[0].dest);
    EXPECT_FLOAT_EQ(log.seen[0].start, 0.f);
    EXPECT_FLOAT_EQ(log.seen[0].delta, 0.5f);
    EXPECT_FLOAT_EQ(log.seen[1].start, 0.5f);
    // The start has moved on by both halves, while the length stays at one share.
    EXPECT_FLOAT_EQ(_progressstart, 1.f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
}

// Strength 0: every weight is 0, and with the real blocks the destination is the source exactly.
TEST_F(Composites, FlattenLuminanceAtStrengthZeroGivesTheSource)
{
    // The logging blocks would not do here, because the test is about the filter's own weights on
    // real block results.
    MP_setStyleBlocks(nullptr);
    const Image src = enginetest::noisyImage(37, 23, 3u, 0.08f,
                                             [](int x, int y, int c) { return float(x * 1500 + y * 900 + c * 4000); });
    for (const float brightness : {0.f, 0.5f, 1.f}) {
        MP_Params p = record(kFlat, {{FlattenLuminanceRows::Strength, 0.f},
                                     {FlattenLuminanceRows::Smoothing, 0.2f},
                                     {FlattenLuminanceRows::Brightness, brightness}});
        Image dst(src.size(), 3);
        ASSERT_EQ(run(kFlat, src, dst, p, 37, 23), 0);
        EXPECT_EQ(dst, src) << "brightness " << brightness;
    }
    // And a strong flattening does change it.
    Image dst(src.size());
    // Smoothing and brightness keep the filler value 0.37, which is enough for a visible change.
    // This run guards against a filter that copies its source whatever the strength.
    ASSERT_EQ(run(kFlat, src, dst, record(kFlat, {{FlattenLuminanceRows::Strength, 1.f}}), 37, 23), 0);
    EXPECT_NE(dst, src);
}

TEST_F(Composites, FlattenLuminanceProximityTable)
{
    // Tone distance d from the base tone lb gives sqrt(1 - d / c) x 16383 x s, cut to an integer,
    // with c = 0.1 + 0.15 g, and 0 from c outwards. For index 36000, lb = 0.5 and g = 1, d is
    // 0.0493 and c is 0.25, hence 0.896 x 16383 = 14678.
    struct Case {
        float lb, s, g;
        int index;
        int32_t weight;
    } const cases[] = {
        {0.2f, 1.f, 0.f, 13107, 16383},  // 13107 / 65535 is the base tone 0.2: the full weight
        {0.2f, 0.5f, 0.f, 13107, 8191},  // 16383 x S
        {0.5f, 1.f, 0.f, 32768, 16382},  // next to the base tone
        {0.5f, 1.f, 0.f, 39322, 0},      // c = 0.1 away
        {0.5f, 1.f, 1.f, 45000, 8246},   // c = 0.25: sqrt(1 - 0.186656 / 0.25) x 16383
        {0.5f, 1.f, 1.f, 36000, 14678},
        {0.15f, 1.f, 0.2f, 0, 0},        // c = 0.13 < 0.15
        {0.15f, 0.f, 0.2f, 9830, 0},     // strength 0
        {0.15f, NAN, 0.2f, 9830, 0},     // hostile strength
        {0.15f, 40.f, 0.2f, 9830, 16384}, // and beyond the 14-bit range
    };
    for (const Case& c : cases) {
        // Refills a global table, so the entry has to be read before the next case overwrites it.
        MP_table_calcPixelFlattenLuminance(c.lb, c.s, c.g);
        EXPECT_EQ(MP_itemp_table[c.index], c.weight) << c.lb << " " << c.s << " " << c.g << " @" << c.index;
    }
}

TEST_F(Composites, FlattenLuminanceFlatnessMap)
{
    // A uniform picture: no differences, full flatness, the mean as intensity.
    const Image flat(size_t(9 * 8 * 3), 30000);
    uint16_t f = 0, in = 0;
    // Two corners and an inner pixel, so that clipped and complete windows are both covered.
    for (const auto& xy : {std::pair<int, int>{0, 0}, {4, 4}, {8, 7}}) {
        MP_flattenMapValue(flat.data(), 9, 8, xy.first, xy.second, &f, &in);
        EXPECT_EQ(f, 65535);
        EXPECT_EQ(in, 30000);
    }
    // One bright pixel at (3, 3): the corner's window holds 16 pixels, the centre's 49.
    Image img(size_t(10 * 10 * 3), 0);
    // The window reaches three pixels to each side and is cut at the border: from (0, 0) it covers
    // 4 x 4 pixels and just includes (3, 3).
    for (int c = 0; c < 3; ++c)
        img[size_t(3 * 10 + 3) * 3 + size_t(c)] = 65535;
    // One pixel out of n differs by the full sum, a mean of 1 / n. For n = 16, g is 0.0385 and h
    // 0.392, which leaves about 39830; for n = 49 the mean lies below 0.025, so the result is
    // 65535.
    auto expected = [](int n) {
        const float g = (float(196605 / 3) / float(n) * 1.5259021893143654e-05f - 0.025f) / 0.975f;
        const float h = std::fmin(2.f * std::sqrt(std::fmax(g, 0.f)), 1.f);
        return uint16_t(int32_t((1.f - h) * 65535.f));
    };
    MP_flattenMapValue(img.data(), 10, 10, 0, 0, &f, &in);
    EXPECT_EQ(f, expected(16));
    EXPECT_EQ(in, 0);
    MP_flattenMapValue(img.data(), 10, 10, 5, 5, &f, &in);
    EXPECT_EQ(f, expected(49));
    // Makes sure the two window sizes can be told apart, as a wrong n would otherwise go
    // unnoticed.
    EXPECT_NE(expected(16), expected(49));
    MP_flattenMapValue(img.data(), 10, 10, 3, 3, &f, &in);
    EXPECT_EQ(in, 65535);
    // 48 / 49 is so large that twice its root passes 1 and h is held at 1.
    EXPECT_EQ(f, 0); // 48 neighbours all differ by the full sum
    MP_flattenMapValue(img.data(), 10, 10, 7, 7, &f, &in);
    EXPECT_EQ(f, 65535); // out of the window's reach
}

// ---- Fog reduction ------------------------------------------------------------------------------

TEST_F(Composites, ReduceFogBlocksAndSlotValues)
{
    const Image src = ramp(8, 5);
    // Gives a spread of 0.125, an opacity of 100 x sqrt(0.5) = 70.7, highlights of 0.25 and a
    // local contrast strength of 0.5.
    const float s = 0.5f;
    MP_Params p = record(kFog, {{ReduceFogRows::Strength, s}});
    p.previewscalingfactor = 0.5f;
    Image dst(src.size());
    ASSERT_EQ(run(kFog, src, dst, p, 8, 5), 0);
    ASSERT_EQ(blocks(), (std::vector<B>{B::WeighedBW, B::LightShadow, B::LocalContrast}));
    // The blocks share one working record and number their rows alike, so a column that a later
    // block does not set still holds what an earlier one was given. The ShadowClip entry in column
    // 1 pins that down.
    std::vector<Slot> slots = {
        {1, WeighedBWRows::Spread, 0, 0.25f * s},
        {1, WeighedBWRows::Layer, 0, 0.f},
        {1, WeighedBWRows::Layer, 1, 100.f * std::sqrt(s)},
        {2, LightShadowRows::HighlightClip, 0, 1.f},
        {2, LightShadowRows::ShadowClip, 0, 0.f},
        {2, LightShadowRows::ShadowClip, 1, 100.f * std::sqrt(s)}, // left from the first block
        {2, LightShadowRows::Highlights, 0, 0.5f - 0.5f * s},
        {2, LightShadowRows::Shadows, 0, 0.5f},
        {3, LocalContrastRows::Radius, 0, 0.5f},
        {3, LocalContrastRows::Strength, 0, 0.25f + 0.5f * s},
    };
    addCombo(slots, 2, LightShadowRows::Layer);
    addCombo(slots, 3, LocalContrastRows::Layer);
    addKnots(slots, 3, LocalContrastRows::Mask, {0.f, 0.5f, 0.8f, 0.8f, 0.5f, 0.f});
    expectSlots(log.seen, slots, "ReduceFog");
    // Local contrast walks its own footprint of 250 at the preview scale; the others the caller's.
    MP_Params shape = p;
    // 250 x the preview scale 0.5 = 125.
    MP_setKernelSuperquadricTable(125, &shape);
    EXPECT_EQ(log.seen[2].record.lx_max, shape.lx_max);
    EXPECT_EQ(std::memcmp(log.seen[2].record.lx, shape.lx, sizeof shape.lx), 0);
    // The first block still has the table of 40 that record() made.
    EXPECT_EQ(log.seen[0].record.lx_max, p.lx_max);
    EXPECT_EQ(log.seen[0].source, static_cast<const void*>(src.data()));
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(log.seen[size_t(k)].start, float(k) / 3.f) << "step " << k + 1;
}

// Below 0.001 local contrast is skipped, and the range still ends at start + range.
TEST_F(Composites, ReduceFogBelowAThousandthSkipsLocalContrast)
{
    const Image src = ramp(5, 4);
    // The values lie below and exactly on the limit; 0.001 itself must still run the third block.
    for (const float s : {0.f, 0.0009f, 0.001f}) {
        log.seen.clear();
        _progressstart = 0.2f;
        _progressdelta = 0.6f;
        Image dst(src.size());
        ASSERT_EQ(run(kFog, src, dst, record(kFog, {{ReduceFogRows::Strength, s}}), 5, 4), 0);
        EXPECT_EQ(log.seen.size(), s < 0.001f ? 2u : 3u) << s;
        // 0.2 + 0.6 = 0.8 in all three runs: the share of the skipped block is added as well, and
        // the length stays at 0.6 / 3.
        EXPECT_FLOAT_EQ(_progressstart, 0.8f) << s;
        EXPECT_FLOAT_EQ(_progressdelta, 0.2f) << s;
        if (s == 0.f) {
            EXPECT_FLOAT_EQ(slot(log.seen[0], WeighedBWRows::Layer, 1), 0.f); // opacity 0 %
        }
    }
}

// ---- All three --------------------------------------------------------------------------------------

// A block that fails: -1, the destination keeps what it held, the range is given back.
TEST_F(Composites, FailingBlockLeavesTheDestinationUntouched)
{
    const Image src = ramp(5, 3);
    for (const Composite& c : kAll) {
        const MP_Params p = record(c, {{0, 0.5f}});
        log.seen.clear();
        Image dst(src.size(), 4321);
        ASSERT_EQ(run(c, src, dst, p, 5, 3), 0) << c.name;
        // Taken from a run without failure, so the loop below reaches each step even though the
        // filters differ in length.
        const int blocks = int(log.seen.size());
        for (int k = 0; k < blocks; ++k) {
            // failAt is compared with the position in the log, so without this the chosen block
            // would not be the one that fails.
            log.seen.clear();
            log.failAt = k;
            // Unlike the fixture's 0 and 1, so that a range that was merely reset does not pass as
            // one that was restored.
            _progressstart = 0.1f;
            _progressdelta = 0.7f;
            Image untouched(src.size(), 4321);
            EXPECT_EQ(run(c, src, untouched, p, 5, 3), -1) << c.name << " block " << k + 1;
            // The failing block is the last entry, which shows that the chain stopped there.
            EXPECT_EQ(int(log.seen.size()), k + 1) << c.name;
            EXPECT_EQ(untouched, Image(src.size(), 4321)) << c.name << " block " << k + 1;
            EXPECT_FLOAT_EQ(_progressstart, 0.1f) << c.name;
            EXPECT_FLOAT_EQ(_progressdelta, 0.7f) << c.name;
        }
        // The next filter begins with a run that has to succeed.
        log.failAt = -1;
    }
}

// Blocks that succeed without writing: the temporary image starts as the source, so
// the polarising filter and the fog reduction give it back unchanged.
TEST_F(Composites, TemporaryImageStartsAsTheSource)
{
    const Image src = ramp(6, 5);
    // The blocks now report success without touching the temporary image, so whatever it held at
    // the start comes through.
    log.writes = false;
    for (const Composite& c : {kPol, kFog}) {
        Image dst(src.size(), 9);
        ASSERT_EQ(run(c, src, dst, record(c, {{0, 0.5f}}), 6, 5), 0) << c.name;
        EXPECT_EQ(dst, src) << c.name;
    }
}

// Opacity 50 % mixes the temporary image with the source; the caller's record stays as it was.
TEST_F(Composites, HalfOpacityGivesTheMeanAndTheRecordStays)
{
    const Image src = ramp(6, 5);
    for (const Composite& c : kAll) {
        MP_Params full = record(c, {{0, 0.5f}});
        Image whole(src.size());
        ASSERT_EQ(run(c, src, whole, full, 6, 5), 0) << c.name;
        MP_Params half = full;
        half.p[c.layer][1] = 50.f;
        // Taken after the opacity was changed, so the comparison covers the exact record that the
        // host receives.
        const MP_Params before = half;
        Image mixed(src.size());
        // Calls the host directly, because run() passes a copy and would hide a change to the
        // record. The log sizes still fit from the run just before.
        ASSERT_EQ(c.host(6, 5, reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                         reinterpret_cast<float*>(mixed.data()), 6, 6, &half),
                  0);
        EXPECT_EQ(std::memcmp(&half, &before, sizeof half), 0) << c.name;
        // A tolerance of 1 allows for rounding in the mix and in the integer mean.
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], (int(src[i]) + int(whole[i])) / 2, 1) << c.name << " sample " << i;
    }
}

// With the real blocks: the same buffer as source and destination gives what two buffers give.
TEST_F(Composites, InPlaceRunMatchesTwoBuffers)
{
    MP_setStyleBlocks(nullptr);
    const Image src = enginetest::noisyImage(31, 19, 9u, 0.05f,
                                             [](int x, int y, int c) { return float(x * 1700 + y * 1200 + c * 3000); });
    for (const Composite& c : kAll) {
        MP_Params p = record(c, {{0, 0.7f}, {1, 0.6f}, {2, 0.6f}});
        // A small preview scale together with a table of 12 keeps the kernels short for a picture
        // of 31 x 19.
        p.previewscalingfactor = 0.05f;
        MP_setKernelSuperquadricTable(12, &p);
        Image two(src.size());
        ASSERT_EQ(run(c, src, two, p, 31, 19), 0) << c.name;
        // The run overwrites its input, so each filter needs a fresh copy of the source.
        Image one = src;
        ASSERT_EQ(c.host(31, 19, reinterpret_cast<float*>(one.data()), reinterpret_cast<float*>(one.data()), 6, 6, &p),
                  0);
        EXPECT_EQ(one, two) << c.name;
        // Without this, two runs that both returned the source would count as a match.
        EXPECT_NE(two, src) << c.name;
    }
}

} // namespace
