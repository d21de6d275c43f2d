// The bokeh and light bokeh: the values derived from the sliders, the footprint,
// the aperture mask, the blur at 0 (the scaled-down-and-up picture), saturation,
// the light blend at "Leuchten" 0, refused apertures and texture slots, failed
// memory, tiny pictures, thread counts and work in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_textures.h"
#include "engine/blur/MP_bokeh.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"

namespace {

using enginetest::Image;
namespace R = BokehBlurRows;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// One parametrised case: the entry point under test, whether it is the light variant, and the slot
// its aperture comes from while Type is 0. Tests that swap the aperture rely on firstSlot, so it
// must agree with the slots checked in DerivedValuesFollowTheSliders.
struct Operator {
    const char* name;
    Host host;
    bool light;
    int firstSlot;
};
const Operator kBlur{"BokehBlur", MP_calcPixelBokehBlur, false, 68};
const Operator kLight{"BokehLight", MP_calcPixelBokehLight, true, 660};

// The catalogue defaults.
MP_Params bokehRecord(const Operator& op)
{
    MP_Params p;
    // Clearing comes first because p starts uninitialised; rows not set below, such as the
    // geometry selection, stay as clearParams leaves them.
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_value(p, R::Type) = 0.f;
    MP_value(p, R::Blur) = 0.5f;
    MP_value(p, R::Angle) = 0.5f;
    MP_value(p, R::Glow) = op.light ? 0.625f : 0.25f;
    MP_value(p, R::Saturation) = 0.5f;
    MP_value(p, R::Precision) = 0.5f;
    MP_row(p, R::Layer)[0] = 0.f;
    MP_row(p, R::Layer)[1] = 100.f;
    return p;
}

// Colours in the middle of the range, varying across and down.
Image colourImage(int w, int h)
{
    // Red runs from 20000 to below 35000, green from 30000 to below 39000, blue from 26000 to
    // 35800. That leaves room on both sides: doubling the distance from the mean, as the
    // saturation test does, stays inside 0..65535, so no clipping hides an error.
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &img[(size_t(y) * w + x) * 3];
            px[0] = uint16_t(20000 + x * 15000 / w);
            px[1] = uint16_t(30000 + y * 9000 / h);
            px[2] = uint16_t(26000 + ((x * 7 + y * 3) % 50) * 200);
        }
    return img;
}

// The host takes non-const pointers, so it gets a copy of the source and, by value, a copy of the
// record; one run cannot change the input of the next. dst must already have the size of src.
int run(const Operator& op, const Image& src, Image& dst, int w, int h, MP_Params p)
{
    Image in = src;
    return op.host(w, h, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(dst.data()), 6, 6, &p);
}

class BokehSlots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngineOnce(4);
        // Loaded once per suite, not per test, so a test that replaces an aperture has to put it
        // back; ApertureSlot does that. Slot 2 is skipped: the apertures checked here lie in 68 to
        // 99 and 660 to 677.
        for (const texgen::TextureEntry& e : testsupport::KernelTextures())
            if (e.slot != 2)
                testsupport::LoadGeneratedTexture(e);
    }
    enginetest::KeepRunSettings keep;
};
class Bokeh : public BokehSlots, public ::testing::WithParamInterface<Operator> {};

// A texture of w x h in the operator's first slot for one test; the generated one comes back after.
class ApertureSlot {
public:
    ApertureSlot(int slot, int w, int h) : m_slot(slot)
    {
        MP_UI_AllocTextureData(slot, w, h, 6, 0);
        auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
        // No texel is dark: the lower value 20000 has the high byte 78, well above the 9 from
        // which the mask's row tables count a column as open. At size 0 x 0 the loops write
        // nothing.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * w + x) * 3 + c] = (x + y) % 3 == 0 ? 65535 : 20000;
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so later
    // tests in the suite meet the generated aperture again.
    ~ApertureSlot()
    {
        for (const texgen::TextureEntry& e : testsupport::KernelTextures())
            if (e.slot == m_slot)
                testsupport::LoadGeneratedTexture(e);
    }

private:
    int m_slot;
};

// A small picture at the operator's defaults, and a destination a failed run leaves as it was.
struct SmallRun {
    // Members are initialised in the order they are declared, not in the order of this list.
    // before takes its size from src, so src must stay declared ahead of it.
    explicit SmallRun(const Operator& o)
        : op(o), src(colourImage(30, 20)), p(bokehRecord(o)), before(src.size(), 4321)
    {
    }
    int on(Image& out) const { return run(op, src, out, 30, 20, p); }
    Operator op;
    Image src;
    MP_Params p;
    Image before;
};

TEST(BokehSettings, DerivedValuesFollowTheSliders)
{
    MP_Params p = bokehRecord(kBlur);
    struct Case {
        float type;
        int blurSlot, lightSlot;
    };
    // The slot is the range's start plus the slider's share of its length, cut to a whole number:
    // at 0.5, 68 + 15.5 gives 83 and 660 + 8.5 gives 668. Values outside 0..1 end at the nearer
    // limit, and NaN picks the first slot.
    for (const Case& c : {Case{0.f, 68, 660}, Case{1.f, 99, 677}, Case{0.5f, 83, 668}, Case{NAN, 68, 660},
                          Case{7.f, 99, 677}, Case{-1.f, 68, 660}}) {
        MP_value(p, R::Type) = c.type;
        EXPECT_EQ(MP_bokehSettings(&p, false, 100, 100).slot, c.blurSlot) << c.type;
        EXPECT_EQ(MP_bokehSettings(&p, true, 100, 100).slot, c.lightSlot) << c.type;
    }
    MP_value(p, R::Type) = 0.f;
    // k is the scale of the working copy and runs linearly from 0.3 to 0.5, so the default 0.5
    // gives 0.4 and a 1000 x 600 picture is worked on at 400 x 240.
    MP_value(p, R::Precision) = 0.f;
    EXPECT_FLOAT_EQ(MP_bokehSettings(&p, false, 100, 100).k, 0.3f);
    MP_value(p, R::Precision) = 1.f;
    EXPECT_FLOAT_EQ(MP_bokehSettings(&p, false, 100, 100).k, 0.5f);

    // Defaults: k 0.4, and a 64-texel aperture gives a footprint of 64 working pixels.
    p = bokehRecord(kBlur);
    const MP_BokehSettings s = MP_bokehSettings(&p, false, 1000, 600);
    EXPECT_FLOAT_EQ(s.k, 0.4f);
    EXPECT_EQ(s.wsx, 400);
    EXPECT_EQ(s.wsy, 240);
    EXPECT_EQ(MP_bokehFootprint(64, 1.f, s.blur), 64);
    EXPECT_FLOAT_EQ(s.lumExponent, 0.5f);
    EXPECT_FLOAT_EQ(s.sat, 0.f);
    const MP_Params lp = bokehRecord(kLight);
    const MP_BokehSettings l = MP_bokehSettings(&lp, true, 1000, 600);
    EXPECT_FLOAT_EQ(l.lumExponent, 2.5f);
    EXPECT_FLOAT_EQ(l.lightExponent, 9.f * 0.625f + 1.f);
    EXPECT_FLOAT_EQ(l.lightMix, 0.625f);
}

// With k at 0.4 a side of 1 or 2 pixels would come out as 0.4 or 0.8 and be cut to 0; the lower
// limit of 1 keeps a pixel to sample. A height of 4 gives 1.6 and still 1, so sizes are cut, not
// rounded.
TEST(BokehSettings, TinyPicturesKeepAWorkingCopyOfAtLeastOnePixel)
{
    const MP_Params p = bokehRecord(kBlur);
    for (int size : {1, 2, 3}) {
        const MP_BokehSettings s = MP_bokehSettings(&p, false, size, size + 1);
        EXPECT_EQ(s.wsx, 1);
        EXPECT_EQ(s.wsy, 1);
    }
}

TEST(BokehSettings, FootprintIsEvenAndBounded)
{
    struct Case {
        int tw;
        float E, blur;
        int D;
    };
    // The width counts with the square of E: 64 x 0.5 x 0.5 = 16. Odd results drop to the even
    // number below (63 to 62), and 0.5 drops to 0. NaN and negative blur give 0, and a huge blur
    // stops at 65536 instead of overflowing the integer.
    for (const Case& c : {Case{64, 1.f, 1.f, 64}, Case{64, 0.f, 1.f, 0}, Case{63, 1.f, 1.f, 62},
                          Case{64, 0.5f, 1.f, 16}, Case{1, 1.f, 0.5f, 0}, Case{64, 1.f, NAN, 0},
                          Case{255, 1.f, 1e30f, 65536}, Case{64, 1.f, -3.f, 0}})
        EXPECT_EQ(MP_bokehFootprint(c.tw, c.E, c.blur), c.D) << c.tw << " " << c.E << " " << c.blur;
}

// The mask's buffer has tw x (th + 2) bytes: the mask itself plus two tables of th bytes each,
// which fit only while th is at most tw. 64 x 65 would need 130 table bytes where 128 are left.
// 255 x 255 meets both limits exactly.
TEST(BokehSettings, AperturesThatDoNotFitTheByteTablesAreRefused)
{
    EXPECT_TRUE(MP_bokehApertureFits(64, 64));
    EXPECT_TRUE(MP_bokehApertureFits(255, 255));
    EXPECT_TRUE(MP_bokehApertureFits(64, 10));
    EXPECT_FALSE(MP_bokehApertureFits(256, 64));
    EXPECT_FALSE(MP_bokehApertureFits(300, 300));
    EXPECT_FALSE(MP_bokehApertureFits(64, 65));
    EXPECT_FALSE(MP_bokehApertureFits(0, 0));
}

TEST(BokehMask, IsTheGreenHighByteTurnedHalfAroundWithRowTables)
{
    // 4 x 3 aperture; green high bytes row by row.
    const uint8_t g[3][4] = {{0, 20, 30, 0}, {0, 0, 0, 0}, {8, 9, 0, 255}};
    // Red and blue stay 0 and the green low byte is 0x7f, so a mask taken from another channel or
    // from rounded values would differ from the expected bytes.
    std::vector<uint16_t> aperture(4 * 3 * 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            aperture[size_t(y * 4 + x) * 3 + 1] = uint16_t(g[y][x] << 8 | 0x7f);
    // The filler 0xaa shows which bytes are written: 12 of mask and two tables of 3 make 18 of the
    // 20.
    std::vector<uint8_t> mask(4 * 5, 0xaa);
    MP_prepare_calcPixelBokehBlur(aperture.data(), 4, 3, mask.data());
    // The last source row 8, 9, 0, 255 becomes the first, reversed. Its 8 is below the threshold,
    // so its open columns run from 0 to 2, and the gap at column 1 lies inside. The empty middle
    // row gets first = 4 (the width) and last = 0, a range that holds no column.
    const std::vector<uint8_t> want = {255, 0, 9, 8, 0, 0, 0, 0, 0, 30, 20, 0, // turned by 180 degrees
                                       0, 4, 1,                                // first column of 9 or more
                                       2, 0, 2,                                // last column
                                       0xaa, 0xaa}; // the allocation's rest (tw x (th + 2) bytes) stays
    EXPECT_EQ(mask, want);
}

// The expected picture is built here from the engine's own helpers in the operator's order: scale
// down, sample bilinearly, blend. 37 x 23 at k = 0.4 gives a 14 x 9 working copy, so neither ratio
// is a whole number.
TEST_F(BokehSlots, NoBlurGivesTheScaledDownAndUpPicture)
{
    const Operator op = kBlur;
    const int w = 37, h = 23;
    const Image src = colourImage(w, h);
    MP_Params p = bokehRecord(op);
    MP_value(p, R::Blur) = 0.f;
    Image out(src.size());
    ASSERT_EQ(run(op, src, out, w, h, p), 0);

    const MP_BokehSettings s = MP_bokehSettings(&p, op.light, w, h);
    Image work(size_t(s.wsx) * size_t(s.wsy) * 3);
    MP_MT_zoomPreviewPicture(src.data(), work.data(), float(s.wsx), float(s.wsy), float(s.wsx), float(w), float(h), 0.f,
                             0.f, float(w), float(h));
    work = enginetest::floatView(work); // a footprint of 0 writes the working pixel through its float view
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float3 c = MP_pixelToFloat(&src[(size_t(y) * w + x) * 3]);
            // x is scaled by a ratio formed first, while y is multiplied before the division. The
            // comparison below is exact, so evening out the two expressions could change the last
            // bit of a coordinate and with it a sample.
            const float3 b = MP_tex2D16intBilinear(s.wsx, s.wsy, work.data(), float(s.wsx) / float(w) * float(x),
                                                   float(y) * float(s.wsy) / float(h));
            uint16_t want[3];
            MP_floatToPixel(MP_calcLayerMethodOpacity(0, c, b, 1.f), want);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(out[(size_t(y) * w + x) * 3 + k], want[k]) << x << "," << y << " channel " << k;
        }
}

TEST_P(Bokeh, SaturationKeepsTurnsGreyOrPushesAwayFromGrey)
{
    const Operator op = GetParam();
    const int w = 41, h = 29;
    const Image src = colourImage(w, h);
    MP_Params p = bokehRecord(op);
    MP_value(p, R::Glow) = 0.f; // light bokeh: no light blend, the plain blend shows
    // Renders the same record with only the saturation changed, so the three pictures can be
    // compared pixel by pixel.
    auto at = [&](float saturation) {
        MP_Params q = p;
        MP_value(q, R::Saturation) = saturation;
        Image out(src.size());
        EXPECT_EQ(run(op, src, out, w, h, q), 0);
        return out;
    };
    const Image keep = at(0.5f), grey = at(0.f), pushed = at(1.f);
    if (op.light) {
        // g = 0: the light blend leaves the source colour whatever the saturation.
        EXPECT_EQ(keep, enginetest::floatView(src));
        EXPECT_EQ(grey, keep);
        return;
    }
    EXPECT_NE(keep, src);
    for (size_t i = 0; i < keep.size(); i += 3) {
        EXPECT_EQ(grey[i], grey[i + 1]) << i / 3;
        EXPECT_EQ(grey[i], grey[i + 2]) << i / 3;
        // The weight 0.3333 matters: at a channel sum of 90000 it gives 29997 where a true third
        // gives 30000, which alone would use up the tolerance of 3.
        const double g = (double(keep[i]) + keep[i + 1] + keep[i + 2]) * 0.3333;
        const int mean = int(std::lround(g));
        EXPECT_NEAR(grey[i], mean, 3) << i / 3;
        // At full saturation each channel moves as far again from the grey value g. Channels
        // 30000, 36000, 27000 have g = 30997, so green goes to 72000 - 30997 = 41003.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(pushed[i + k], 2.0 * keep[i + k] - g, 3.0) << i / 3 << " channel " << k;
    }
}

TEST_P(Bokeh, BrightSpotsSpreadIntoTheAperture)
{
    const Operator op = GetParam();
    const int w = 160, h = 160;
    // At k = 0.4 the working copy is 64 x 64, as wide as the footprint. The spot covers 78 to 81
    // in both directions on a background of 2000, so the limit of 4000 asks for twice the
    // background 40 pixels to the right and 40 above.
    Image src(size_t(w) * h * 3, 2000);
    for (int y = 78; y < 82; ++y)
        for (int x = 78; x < 82; ++x)
            for (int k = 0; k < 3; ++k)
                src[(size_t(y) * w + x) * 3 + k] = 65535;
    MP_Params p = bokehRecord(op);
    MP_value(p, R::Glow) = 1.f; // bright samples dominate
    Image out(src.size());
    ASSERT_EQ(run(op, src, out, w, h, p), 0);
    // Footprint 64 working pixels = 160 picture pixels: the spot reaches 40 pixels away but not past 80.
    EXPECT_GT(out[(size_t(80) * w + 120) * 3 + 1], 4000);
    EXPECT_GT(out[(size_t(40) * w + 80) * 3 + 1], 4000);
    EXPECT_LT(out[(size_t(80) * w + 159) * 3 + 1], out[(size_t(80) * w + 110) * 3 + 1]);
}

TEST_P(Bokeh, LightBlendBrightensAndBlurPlainDoesNot)
{
    const Operator op = GetParam();
    const int w = 48, h = 40;
    const Image src = colourImage(w, h);
    MP_Params p = bokehRecord(op);
    Image out(src.size());
    ASSERT_EQ(run(op, src, out, w, h, p), 0);
    // Totals over all samples, so that local smoothing cancels out: a plain blur only moves
    // brightness about and stays within 5 %, while the light blend has to add more than 5 %.
    double in = 0, res = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        in += src[i];
        res += out[i];
    }
    if (op.light) {
        EXPECT_GT(res, in * 1.05);
    } else {
        EXPECT_NEAR(res / in, 1.0, 0.05);
    }
}

TEST_P(Bokeh, EmptySlotOrUnfitApertureFailsWithDestUntouched)
{
    const Operator op = GetParam();
    const SmallRun r(op);
    const Image& before = r.before;
    // Aperture sizes in the operator's first slot: the byte tables hold columns below 256 and rows up to the width.
    const struct {
        int tw, th, result;
    } cases[] = {{300, 300, -1}, {256, 64, -1}, {64, 65, -1}, {255, 255, 0}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tw) + "x" + std::to_string(c.th));
        // Built anew in each round, so the generated aperture returns between cases. The empty
        // case frees the slot only afterwards, because this constructor allocates it.
        ApertureSlot slot(op.firstSlot, c.tw, c.th);
        if (c.tw == 0)
            MP_UI_FreeTextureData(op.firstSlot);
        Image out = before;
        EXPECT_EQ(r.on(out), c.result);
        if (c.result != 0) {
            EXPECT_EQ(out, before);
        } else {
            EXPECT_NE(out, before);
        }
    }
    Image out = before;
    EXPECT_EQ(r.on(out), 0); // the generated aperture is back
}

TEST_P(Bokeh, EveryFailedRequestForMemoryLeavesDestUntouched)
{
    const Operator op = GetParam();
    const SmallRun r(op);
    const Image& before = r.before;
    int failures = 0;
    // Each round lets one more request succeed than the round before, until a run gets all it
    // needs. The failure is switched off before the result is looked at, so the break cannot leave
    // it armed for later tests.
    for (int n = 0; n < 20; ++n) {
        MP_ClearBuffer();
        MP_failMemoryAfter(n);
        Image out = before;
        const int result = r.on(out);
        MP_failMemoryAfter(-1);
        if (result == 0)
            break;
        ++failures;
        EXPECT_EQ(result, -1) << n;
        EXPECT_EQ(out, before) << n;
    }
    EXPECT_GE(failures, 6); // aperture copy, mask, two working images, samples, the aperture's rotation
}

TEST_P(Bokeh, TinyPicturesRun)
{
    const Operator op = GetParam();
    // Only the return value is checked. Widths 1 to 3 and both heights leave a working side of a
    // single pixel, far smaller than the footprint.
    for (int w : {1, 2, 3, 5})
        for (int h : {1, 3}) {
            const Image src = colourImage(w, h);
            Image out(src.size(), 0);
            EXPECT_EQ(run(op, src, out, w, h, bokehRecord(op)), 0) << w << "x" << h;
        }
}

TEST_P(Bokeh, SameResultOnAnyThreadCountAndInPlace)
{
    const Operator op = GetParam();
    // 97 rows divide evenly by neither 3 nor 8, so a split by rows cannot come out equal. Type,
    // angle and selection are moved off their defaults to bring the rotation and the selection's
    // edge into the comparison.
    const int w = 150, h = 97;
    const Image src = colourImage(w, h);
    MP_Params p = bokehRecord(op);
    MP_value(p, R::Type) = 0.4f;
    MP_value(p, R::Angle) = 0.3f;
    testsupport::setGeometrySet(p, R::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
    MP_UI_SetIdealThreadCount(1);
    Image one(src.size());
    ASSERT_EQ(run(op, src, one, w, h, p), 0);
    for (int threads : {3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        Image many(src.size());
        ASSERT_EQ(run(op, src, many, w, h, p), 0);
        EXPECT_EQ(many, one) << threads;
    }
    Image inPlace = src;
    MP_Params q = p;
    // Called directly, since run() always copies the source and would never hand over the same
    // buffer twice.
    ASSERT_EQ(op.host(w, h, reinterpret_cast<float*>(inPlace.data()), reinterpret_cast<float*>(inPlace.data()), 6, 6,
                      &q),
              0);
    EXPECT_EQ(inPlace, one);
    // Outside the selection the picture stays.
    EXPECT_EQ(one[0], enginetest::floatView(src[0]));
}

// The name function puts BokehBlur or BokehLight into the test names in place of an index.
// GoogleTest accepts only letters, digits and underscores there, and each name once.
INSTANTIATE_TEST_SUITE_P(Operators, Bokeh, ::testing::Values(kBlur, kLight),
                         [](const ::testing::TestParamInfo<Operator>& i) { return std::string(i.param.name); });

} // namespace
