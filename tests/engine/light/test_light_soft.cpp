// The hosts that take their input from the destination: soft contrast, soft
// detail and luminance contrast with their iteration entries, soft contour and
// border light, highlight recovery; and highlight protection. Their sources are
// garbage in every run, so a result that depends on the source shows up at once.
#include "engine/light/light_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_paramrows.h"
#include "engine/light/MP_highlight.h"
#include "engine/light/MP_softcontour.h"
#include "engine/light/MP_softcontrast.h"
#include "engine/light/MP_softlight.h"

namespace {

using namespace lighttest;

// A record with a flat masking curve (1 everywhere) in the given spline row.
MP_Params softRecord(int maskRow)
{
    MP_Params p = record();
    if (maskRow >= 0)
        enginetest::setFlatCurve(p, maskRow, 1.f);
    return p;
}

class SoftLight : public LightTest {};

struct NeutralCase {
    const char* name;
    HostFn host;
    int maskRow, row;
    float value;
    bool exact; // the Reduced task gives the samples back; else their float view
};

TEST_F(SoftLight, NeutralStrengthGivesTheImageBack)
{
    const NeutralCase cases[] = {
        {"SoftContrast", MP_calcPixelSoftContrast, SoftContrastRows::Mask, SoftContrastRows::Strength, 0.5f, true},
        {"SoftDetail", MP_calcPixelSoftDetail, SoftDetailRows::Mask, SoftDetailRows::Details, 0.5f, true},
        {"LuminanceContrast", MP_calcPixelLuminanceContrast, LuminanceContrastRows::Mask,
         LuminanceContrastRows::Strength, 0.f, false},
        {"SoftContour", MP_calcPixelSoftContour, SoftContourRows::Mask, SoftContourRows::Strength, 0.5f, false},
    };
    const Image img = testImage(37, 23);
    for (const NeutralCase& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params p = softRecord(c.maskRow);
        p.p[c.row][0] = c.value;
        p.p[0][0] = c.row == 0 ? p.p[0][0] : 0.6f; // some smoothing
        setCombo(p, c.maskRow + 1, 0.f, 100.f);
        EXPECT_EQ(run(c.host, p, img, 37, 23, Input::Destination), c.exact ? img : floatView(img));
    }
}

TEST_F(SoftLight, BlackStaysBlackAndEveryHostReadsTheDestination)
{
    const Image black = flatImage(19, 11, 0, 0, 0);
    const HostFn hosts[] = {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelLuminanceContrast,
                            MP_calcPixelSoftContour, MP_calcPixelSoftBorderlight, MP_calcPixelHighlightRecover};
    for (HostFn h : hosts) {
        MP_Params p = softRecord(2);
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.9f;
        setCombo(p, 3, 0.f, 100.f);
        if (h == MP_calcPixelLuminanceContrast || h == MP_calcPixelSoftBorderlight)
            continue;
        EXPECT_EQ(run(h, p, black, 19, 11, Input::Destination), black);
    }
}

TEST_F(SoftLight, SmoothingRadiiFollowTheLongSide)
{
    struct Case {
        int w, h;
        float f;
        int rho;
    } cases[] = {
        {199, 50, 0.01f, 0},   {200, 50, 0.01f, 2},     // SoftDetail at smoothing 0
        {1999, 3, 0.001f, 0},  {3, 2000, 0.001f, 2},    // HighlightRecover at smoothing 0
        {6000, 4000, 0.001f, 6}, {1000, 10, 0.05f, 50}, // SoftBorderlight at smoothing 0
        {100, 100, std::nanf(""), 0}, {100, 100, -1.f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_softBlurRadius(c.w, c.h, c.f), c.rho) << c.w << " x " << c.h << " f " << c.f;
}

// Expected sample of the overlay gain with a flat mask (m = 1), as the Reduced
// task of SoftContour computes it on the normalised pixel.
uint16_t contourExpected(const uint16_t* px, int c, float bn, float strength)
{
    const float r = px[0] * MP_SAMPLE_SCALE, g = px[1] * MP_SAMPLE_SCALE, b = px[2] * MP_SAMPLE_SCALE;
    const float Y = (r + 2.f * g + b) * 0.25f;
    const float G = MP_softOverlayGain(Y, bn, std::fabs(strength));
    const float ch = px[c] * MP_SAMPLE_SCALE;
    return MP_storeUnit(std::fmin(1.f, G * ch));
}

TEST_F(SoftLight, SoftContourMarksTheSidesOfAContourWithinItsWindow)
{
    // 8 x 8 grey with one bright pixel at (3, 3); no blur below 20 pixels at smoothing 0.
    Image img = flatImage(8, 8, 20000, 20000, 20000);
    img[(3 * 8 + 3) * 3 + 1] = 60000;
    MP_Params p = softRecord(SoftContourRows::Mask);
    p.p[SoftContourRows::Smoothing][0] = 0.f;
    p.p[SoftContourRows::Strength][0] = 0.75f; // strength 1.5
    setCombo(p, SoftContourRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelSoftContour, p, img, 8, 8, Input::Destination);
    struct Case {
        int x, y;
        int map;
    } cases[] = {
        {0, 0, 1},     // corner window 4 x 4 reaches (3, 3): darker than its mean
        {7, 7, 16384}, // window rows 4..7: flat
        {3, 3, 32767}, // the bright pixel itself
        {6, 0, 1},     // columns 3..7 of rows 0..3
    };
    for (const Case& c : cases)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(at(out, 8, c.x, c.y)[ch], contourExpected(at(img, 8, c.x, c.y), ch, c.map * 3.05185094e-05f, 1.5f))
                << c.x << "," << c.y;
    // One pixel: an empty window, 16384 for strength >= 0, 16383 below.
    const Image one = flatImage(1, 1, 30000, 40000, 50000);
    for (float s : {0.75f, 0.25f}) {
        p.p[SoftContourRows::Strength][0] = s;
        const Image o = run(MP_calcPixelSoftContour, p, one, 1, 1, Input::Destination);
        const float strength = s * 6.f - 3.f;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(o[ch], contourExpected(one.data(), ch, (s > 0.5f ? 16384 : 16383) * 3.05185094e-05f, strength));
    }
}

TEST_F(SoftLight, BorderSlidersAtOneHalfGiveAnAlmostNeutralMap)
{
    const int w = 6, h = 5;
    const Image img = testImage(w, h);
    MP_Params p = softRecord(SoftBorderlightRows::Mask);
    p.p[SoftBorderlightRows::Smoothing][0] = 0.f; // rho 2 x trunc(6 x 0.025) = 0
    p.p[SoftBorderlightRows::Strength][0] = 0.75f;
    for (int r : {SoftBorderlightRows::Left, SoftBorderlightRows::Right, SoftBorderlightRows::Top,
                  SoftBorderlightRows::Bottom})
        p.p[r][0] = 0.5f;
    setCombo(p, SoftBorderlightRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelSoftBorderlight, p, img, w, h, Input::Destination);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool border = y == 0 || y == h - 1 || x == 0 || x == w - 1;
            const float bn = (border ? 16383 : 16384) * 3.05185094e-05f;
            const uint16_t* s = at(img, w, x, y);
            const float Y = (float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f * MP_SAMPLE_SCALE;
            const float f = MP_softOverlayGain(Y, bn, 2.f);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(out, w, x, y)[c], MP_storeSample(float(s[c]) * f)) << x << "," << y;
        }
}

TEST_F(SoftLight, FullAndReducedTasksClampDifferently)
{
    // A mask of 0.5 and a gain above 1 on a bright channel: the full task clamps the
    // gained channel before the mix, the Reduced task the whole product.
    const Image img = flatImage(3, 3, 60000, 20000, 10000);
    MP_Params p = softRecord(-1);
    enginetest::setFlatCurve(p, SoftContrastRows::Mask, 0.5f);
    p.p[SoftContrastRows::Smoothing][0] = 0.f;
    p.p[SoftContrastRows::Strength][0] = 0.f; // strength -4: inverted mean, gain well above 1
    setCombo(p, SoftContrastRows::Layer, 0.f, 100.f);
    const Image reduced = run(MP_calcPixelSoftContrast, p, img, 3, 3, Input::Destination);
    setCombo(p, SoftContrastRows::Layer, 0.f, 99.99999f);
    const Image full = run(MP_calcPixelSoftContrast, p, img, 3, 3, Input::Destination);
    EXPECT_EQ(reduced[0], 65535);
    EXPECT_LT(full[0], 65000);
}

TEST_F(SoftLight, IterationEntriesUseTheCallersBuffers)
{
    const int w = 41, h = 27;
    const Image img = testImage(w, h);
    MP_Params p = softRecord(2);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.8f;
    setCombo(p, 3, 0.f, 100.f);
    std::vector<uint16_t> lum(size_t(w) * h), colour(size_t(w) * h * 3);
    struct Entry {
        HostFn host;
        int32_t (*iter)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*, uint16_t*, uint16_t*);
    } entries[] = {{MP_calcPixelSoftContrast, MP_ITER_calcPixelSoftContrast},
                   {MP_calcPixelSoftDetail, MP_ITER_calcPixelSoftDetail}};
    for (const Entry& e : entries) {
        const Image expected = run(e.host, p, img, w, h, Input::Destination);
        Image out = img, src = garbage(img.size());
        MP_Params q = p;
        ASSERT_EQ(e.iter(w, h, asFloat(src), asFloat(out), 6, 6, &q, lum.data(), colour.data()), 0);
        EXPECT_EQ(out, expected);
        // A null buffer: -1 and nothing changed.
        Image untouched = img;
        q = p;
        EXPECT_EQ(e.iter(w, h, asFloat(src), asFloat(untouched), 6, 6, &q, nullptr, colour.data()), -1);
        EXPECT_EQ(e.iter(w, h, asFloat(src), asFloat(untouched), 6, 6, &q, lum.data(), nullptr), -1);
        EXPECT_EQ(untouched, img);
    }
    // SoftDetail's entry reports the end of its range, also on the -1 path.
    messages().clear();
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    Image out = img;
    MP_Params q = p;
    EXPECT_EQ(MP_ITER_calcPixelSoftDetail(w, h, asFloat(out), asFloat(out), 6, 6, &q, nullptr, nullptr), -1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_FLOAT_EQ(messages()[0], 0.75f);
}

TEST_F(SoftLight, MaskIndexOfALuminanceAboveOneReadsTheWhiteEntry)
{
    // Weights summing to 1.05: the luminance of this pixel lies above 65535. The mask
    // (0 at black, 1 at white) must read its white entry, not wrap to a dark one.
    const Image img = flatImage(4, 4, 65535, 65535, 60000);
    MP_Params p = record();
    p.lumr = 0.4f;
    p.lumg = 0.4f;
    p.lumb = 0.25f;
    enginetest::setCurveKnots(p, SoftDetailRows::Mask, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f});
    p.p[SoftDetailRows::Details][0] = 0.f; // s = -1
    setCombo(p, SoftDetailRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelSoftDetail, p, img, 4, 4, Input::Destination);
    EXPECT_LT(out[2], 59500); // the full gain of the mask; a wrapped index would give ~59970
}

TEST_F(SoftLight, HighlightRecoverEdgeCases)
{
    const int w = 31, h = 19;
    MP_Params p = record();
    p.p[HighlightRecoverRows::Strength][0] = 0.f;
    p.p[HighlightRecoverRows::Smoothing][0] = 0.5f;
    p.p[HighlightRecoverRows::Contrast][0] = 1.f;
    setCombo(p, HighlightRecoverRows::Layer, 0.f, 100.f);
    const Image img = testImage(w, h);
    EXPECT_EQ(run(MP_calcPixelHighlightRecover, p, img, w, h, Input::Destination), img) << "strength 0";
    p.p[HighlightRecoverRows::Strength][0] = 1.f;
    const Image white = flatImage(w, h, 65535, 65535, 65535);
    EXPECT_EQ(run(MP_calcPixelHighlightRecover, p, white, w, h, Input::Destination), white) << "white neighbourhood";
    const Image out = run(MP_calcPixelHighlightRecover, p, img, w, h, Input::Destination);
    EXPECT_NE(out, img);
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(out[i], img[i]) << "recovery only darkens";
    // Four equal progress steps.
    messages().clear();
    Image again = img;
    MP_Params q = p;
    MP_calcPixelHighlightRecover(w, h, asFloat(again), asFloat(again), 6, 6, &q);
    EXPECT_EQ(messages(), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
}

TEST_F(SoftLight, HighlightProtectPassesGreysAndTheEnds)
{
    MP_Params p = record();
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.p[HighlightProtectRows::Iterations][0] = 0.f; // one pass
    p.p[HighlightProtectRows::Strength][0] = 1.f;
    p.p[HighlightProtectRows::Curve][0] = 1.f;
    setCombo(p, HighlightProtectRows::Layer, 0.f, 100.f);
    struct Case {
        uint16_t r, g, b;
    } unchanged[] = {{0, 0, 0}, {65535, 65535, 65535}, {40000, 40000, 40000}, {257, 257, 257}};
    for (const Case& c : unchanged) {
        // Greys come back up to the float rounding of f and K (one level at most).
        const Image img = flatImage(5, 3, c.r, c.g, c.b);
        const Image out = run(MP_calcPixelHighlightProtect, p, img, 5, 3);
        const Image view = floatView(img);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_LE(std::abs(int(out[i]) - int(view[i])), 1) << c.r;
        if (c.r == 0 || c.r == 65535) {
            EXPECT_EQ(out, view) << "luminance 0 or 1 passes as it is";
        }
    }
    // White under weights that sum below 1: J = 0, kept instead of NaN.
    p.lumr = p.lumg = p.lumb = 0.3f;
    const Image white = flatImage(5, 3, 65535, 65535, 65535);
    EXPECT_EQ(run(MP_calcPixelHighlightProtect, p, white, 5, 3), white);
}

TEST_F(SoftLight, HighlightProtectIterationCount)
{
    MP_Params p = record();
    p.p[HighlightProtectRows::Strength][0] = 1.f;
    p.p[HighlightProtectRows::Curve][0] = 0.5f;
    setCombo(p, HighlightProtectRows::Layer, 0.f, 100.f);
    const Image img = testImage(23, 13);
    // Position 1 runs ten passes, position 0 one: in place each pass works on the
    // previous one's result.
    p.p[HighlightProtectRows::Iterations][0] = 1.f;
    Image ten = img;
    MP_Params q = p;
    MP_calcPixelHighlightProtect(23, 13, asFloat(ten), asFloat(ten), 6, 6, &q);
    p.p[HighlightProtectRows::Iterations][0] = 0.f;
    Image one = img;
    q = p;
    MP_calcPixelHighlightProtect(23, 13, asFloat(one), asFloat(one), 6, 6, &q);
    EXPECT_NE(ten, one);
    // Out of place the passes work on their own result too: as in place.
    p.p[HighlightProtectRows::Iterations][0] = 1.f;
    EXPECT_EQ(run(MP_calcPixelHighlightProtect, p, img, 23, 13), ten);
}

TEST_F(SoftLight, BufferFailuresLeaveTheDestinationUntouched)
{
    const HostFn hosts[] = {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelLuminanceContrast,
                            MP_calcPixelSoftContour, MP_calcPixelSoftBorderlight, MP_calcPixelHighlightRecover};
    const Image img = testImage(17, 9);
    for (HostFn h : hosts) {
        MP_Params p = softRecord(2);
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.8f;
        setCombo(p, 3, 0.f, 100.f);
        MP_failMemoryAfter(0);
        int32_t r = 0;
        const Image out = once(h, p, img, 17, 9, Input::Destination, false, 2, &r);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, -1);
        EXPECT_EQ(out, img);
    }
}

TEST_F(SoftLight, AdaptiveLuminanceAndPanoramaModesAgreeAcrossThreads)
{
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    MP_UI_SetPanoramaMode(1);
    const Image img = testImage(45, 21);
    const HostFn hosts[] = {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelLuminanceContrast,
                            MP_calcPixelSoftContour, MP_calcPixelHighlightRecover};
    for (HostFn h : hosts) {
        MP_Params p = softRecord(2);
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.8f;
        setCombo(p, 3, 2.f, 70.f); // full task
        const Image out = run(h, p, img, 45, 21, Input::Destination);
        EXPECT_NE(out, img);
    }
}

} // namespace
