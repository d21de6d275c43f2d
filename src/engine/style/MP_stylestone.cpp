// The contrast styles build their look from local-contrast passes at growing
// radii between tone curves. Unlike the colour styles they set the footprint of
// every neighbourhood block themselves, so each radius follows the preview scale.
#include "engine/style/MP_stylestone.h"

#include "engine/MP_paramrows.h"
#include "engine/style/MP_stylesteps.h"

namespace {

using namespace mp_styles;

// Peaks at the second of six knots, so the detail passes of Low-Key act mostly on dark tones.
constexpr float kLowKeyDetail[6] = {0.f, 1.f, 0.35f, 0.1f, 0.05f, 0.f};
// Peaks at the fifth knot instead, which moves the same passes to the bright tones.
constexpr float kHighKeyDetail[6] = {0.f, 0.1f, 0.25f, 0.65f, 1.f, 0.f};
constexpr float kLithBloomMask[6] = {0.f, 0.04f, 0.1f, 0.6f, 0.8f, 1.f};
// "Temperatur" of the bloom: 4777 / 13500 of its 1000 ... 14500 K scale.
constexpr float kBloom5777 = 0.35385185f;

// The shape that flat() sets, kept as an array because contrast() takes its mask by array
// reference.
constexpr float kFlat[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};

// Local contrast at footprint R: the radius slider is R / 500 of its full scale.
constexpr S contrast(int radius, MP_StyleValue strength, const float (&mask)[6], bool src = false)
{
    // Footprint and slider come from the same radius and must stay tied: 50 gives a slider of 0.1,
    // and 500 gives 1.0, the end of the scale. In this file src is true only for the first step of
    // a chain.
    return curve(S(B::LocalContrast, src)
                     .footprintOf(radius)
                     .set(LocalContrastRows::Radius, float(radius) / 500.f)
                     .set(LocalContrastRows::Strength, strength),
                 LocalContrastRows::Mask, mask)
        .combo(LocalContrastRows::Layer, 0.f, 100.f);
}

constexpr S lagrange(const MP_StyleValue (&y)[6], bool src = false)
{
    // The heights are style values rather than plain floats, so a slider can move the inner knots
    // of the curve.
    return S(B::GradationLagrange, src)
        .spline(GradationLagrangeRows::Curve, y[0], y[1], y[2], y[3], y[4], y[5])
        .combo(GradationLagrangeRows::Layer, 0.f, 100.f);
}

// The first numbers lie on the diagonal 0.2, 0.4, 0.6, 0.8 and the second ones weight the
// intensity. At I = 1 the knots sink to 0.07, 0.18, 0.36 and 0.72; they still rise in order, so
// tones do not swap places at the knots.
constexpr MP_StyleValue kDarkQuarters[6] = {0.f, MP_lin(0.2f, -0.13f, L::I), MP_lin(0.4f, -0.22f, L::I),
                                            MP_lin(0.6f, -0.24f, L::I), MP_lin(0.8f, -0.08f, L::I), 1.f};
// The mirror case: at I = 1 the inner knots rise to 0.28, 0.64, 0.82 and 0.93.
constexpr MP_StyleValue kBrightQuarters[6] = {0.f, MP_lin(0.2f, 0.08f, L::I), MP_lin(0.4f, 0.24f, L::I),
                                              MP_lin(0.6f, 0.22f, L::I), MP_lin(0.8f, 0.13f, L::I), 1.f};
// An S shape: at I = 1 the knots are 0.02, 0.28, 0.65 and 0.9, so shadows sink while highlights
// lift.
constexpr MP_StyleValue kLithCurve[6] = {0.f, MP_lin(0.2f, -0.18f, L::I), MP_lin(0.4f, -0.12f, L::I),
                                         MP_lin(0.6f, 0.05f, L::I), MP_lin(0.8f, 0.1f, L::I), 1.f};

// Low-Key and High-Key differ only in the quarter-tone curve and the detail curve.
#define MP_KEY_CHAIN(quarters, detail)                                                                                 \
    flat(S(B::ColorIntensity, true).set(ColorIntensityRows::Strength, MP_lin(0.f, 0.5f, L::F)),                      \
         ColorIntensityRows::Mask)                                                                                     \
        .combo(ColorIntensityRows::Layer, 0.f, 100.f),                                                                 \
        contrast(25, MP_lin(0.25f, -0.2f, L::S), kFlat), contrast(50, MP_lin(0.25f, 0.5f, L::D), detail),            \
        lagrange(quarters), contrast(100, MP_lin(0.25f, 0.5f, L::D), detail), lagrange(quarters),                    \
        contrast(150, MP_lin(0.25f, 0.5f, L::D), detail), lagrange(quarters),                                         \
        contrast(50, MP_lin(0.25f, -0.2f, L::S), kFlat),                                                             \
        S(B::WeighedBW).set(WeighedBWRows::Spread, 0.f).combo(WeighedBWRows::Layer, 0.f, 100.f)

// The quarter-tone curve is applied three times, after the passes at 50, 100 and 150, so a small
// change to its knots compounds. The weighted black and white conversion comes last.
constexpr S kLowKey[] = {MP_KEY_CHAIN(kDarkQuarters, kLowKeyDetail)};
// The bleach tint follows the black and white conversion, so it works on the converted picture. It
// is the eleventh step, which the share count below has to match.
constexpr S kHighKey[] = {
    MP_KEY_CHAIN(kBrightQuarters, kHighKeyDetail),
    flat(S(B::ColorTint).set(ColorTintRows::Bleach, MP_lin(0.f, 0.5f, L::B)), ColorTintRows::Mask)
        .combo(ColorTintRows::Layer, 0.f, 100.f),
};
#undef MP_KEY_CHAIN

constexpr S colourFilter(float hue, MP_StyleValue intensity, float decolour)
{
    return S(B::ColorFilter)
        .set(ColorFilterRows::Hue, hue)
        .set(ColorFilterRows::Intensity, intensity)
        .set(ColorFilterRows::Decolour, decolour)
        .combo(ColorFilterRows::Layer, 0.f, 100.f);
}

// Intensity drives the contrast, both colour filters and the bloom together. Only the second
// filter has Decolour at 1, and the grain comes after it.
constexpr S kInfrared[] = {
    contrast(50, MP_lin(0.25f, -0.25f, L::I), kFlat, true),
    brightness(),
    colourFilter(0.f, MP_lin(0.f, 0.5f, L::I), 0.f),
    colourFilter(0.291f, MP_lin(0.f, 0.95f, L::I), 1.f),
    bloom(50, MP_lin(0.f, 0.3f, L::I), kBloom5700, kBloomMask),
    grain(),
};

// The Sepia step replaces elements 2 to 4 of its Tone row, the same positions from which tint()
// reads the style's colour. The two contrast passes run from the small radius to the full-scale
// one.
constexpr S kLithPrint[] = {
    lagrange(kLithCurve, true),
    contrast(50, MP_lin(0.25f, -0.25f, L::I), kHump),
    contrast(500, MP_lin(0.25f, 0.5f, L::I), kHump),
    flat(S(B::Sepia), SepiaRows::Mask)
        .at(SepiaRows::Tone, 2, L::Fr)
        .at(SepiaRows::Tone, 3, L::Fg)
        .at(SepiaRows::Tone, 4, L::Fb)
        .combo(SepiaRows::Layer, 0.f, 100.f),
    bloom(75, L::I, kBloom5777, kLithBloomMask),
    brightness(),
    grain(),
};

constexpr S sharpen(B block)
{
    // Sharpen and DeNoiseAverage share the layout strength, mask, combo.
    return flat(S(block).set(SharpenRows::Strength, L::I), SharpenRows::Mask).combo(SharpenRows::Layer, 0.f, 100.f);
}
// sharpen() writes through SharpenRows whichever block it is given. If one of these rows moved in
// only one layout, the denoise step would set the wrong parameter; this stops the build instead.
static_assert(int32_t(SharpenRows::Strength) == DeNoiseAverageRows::Sharpness &&
              int32_t(SharpenRows::Mask) == DeNoiseAverageRows::Mask &&
              int32_t(SharpenRows::Layer) == DeNoiseAverageRows::Layer);

// Decolour runs against the colour slider: F = 0 gives 1 and F = 1 gives 0. The letter X exists
// only for MacroDetail, which depends on two sliders at once.
constexpr S kDragan[] = {
    hump(S(B::BleachBypass, true)
             .set(BleachBypassRows::Strength, MP_lin(0.f, 0.3f, L::I))
             .set(BleachBypassRows::Decolour, MP_lin(1.f, -1.f, L::F)),
         BleachBypassRows::Mask)
        .combo(BleachBypassRows::Layer, 0.f, 100.f),
    contrast(50, MP_lin(0.25f, -0.125f, L::I), kFlat),
    flat(S(B::Enhance)
             .footprintOf(50)
             .set(EnhanceRows::Radius, 0.1f)
             .set(EnhanceRows::MacroDetail, L::X)
             .set(EnhanceRows::MicroDetail, L::I),
         EnhanceRows::Mask)
        .combo(EnhanceRows::Layer, 0.f, 100.f),
    contrast(150, MP_lin(0.25f, 0.5f, L::I), kHump),
    contrast(500, MP_lin(0.25f, 0.5f, L::I), kHump),
    sharpen(B::Sharpen),
    // The denoise pass takes no progress share: Dragan leaves one ninth unreported.
    sharpen(B::DeNoiseAverage).silent(),
    sharpen(B::Sharpen),
    brightness(),
};

// Reads through the Low-Key row numbers for High-Key as well, so these four rows need the same
// index in both layouts.
void keyLetters(const MP_Params& p, MP_StyleLetters& out)
{
    setLetter(out, L::I, MP_value(p, StyleLowKeyRows::Intensity));
    setLetter(out, L::D, MP_value(p, StyleLowKeyRows::Details));
    setLetter(out, L::F, MP_value(p, StyleLowKeyRows::Colour));
    setLetter(out, L::S, MP_value(p, StyleLowKeyRows::Smoothing));
}
static_assert(int32_t(StyleLowKeyRows::Smoothing) == StyleHighKeyRows::Smoothing);
void highKeyLetters(const MP_Params& p, MP_StyleLetters& out)
{
    // Fills the four shared letters, then adds B, which only the closing tint of High-Key uses.
    keyLetters(p, out);
    setLetter(out, L::B, MP_value(p, StyleHighKeyRows::Bleach));
}
void infraredLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleInfraredRows::Intensity, StyleInfraredRows::Brightness, StyleInfraredRows::Grain);
}
void lithPrintLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleLithPrintRows::Intensity, StyleLithPrintRows::Brightness, StyleLithPrintRows::Grain);
    tint(p, out, StyleLithPrintRows::Tint);
}
void draganLetters(const MP_Params& p, MP_StyleLetters& out)
{
    const float i = MP_value(p, StyleDraganRows::Intensity);
    const float d = MP_value(p, StyleDraganRows::Detail);
    setLetter(out, L::I, i);
    setLetter(out, L::H, MP_value(p, StyleDraganRows::Brightness));
    setLetter(out, L::F, MP_value(p, StyleDraganRows::Colour));
    // I x 0.1 + 0.5 x D, both products first, in single precision.
    const float macro = i * 0.1f;
    // The detail slider reaches the chain only through this sum: I = 0.5 and D = 0.8 give 0.05 +
    // 0.4 = 0.45.
    const float detail = 0.5f * d;
    setLetter(out, L::X, macro + detail);
}

} // namespace

// The numbers equal the step counts of the five tables. Adding or removing a step means changing
// the number with it, or the progress no longer adds up.
MP_STYLE_DEFINE(LowKey, kLowKey, 10, keyLetters)
MP_STYLE_DEFINE(HighKey, kHighKey, 11, highKeyLetters)
MP_STYLE_DEFINE(Infrared, kInfrared, 6, infraredLetters)
MP_STYLE_DEFINE(LithPrint, kLithPrint, 7, lithPrintLetters)
MP_STYLE_DEFINE(Dragan, kDragan, 9, draganLetters)
