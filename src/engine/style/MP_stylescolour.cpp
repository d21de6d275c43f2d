// The colour photo styles. None of them sets a kernel footprint: their
// neighbourhood blocks walk the lx table the pipeline prepared for the style.
#include "engine/style/MP_stylescolour.h"

#include "engine/MP_paramrows.h"
#include "engine/style/MP_stylesteps.h"

namespace {

using namespace mp_styles;
// Describes five photo looks as constant step tables whose numbers are either fixed or linear in a
// letter. A small function per style first turns the sliders into letters, and the steps then read
// them by name, so a table holds no image or slider data. The first step of each table takes the
// style's source as input and writes the working image, which later blocks carry on from. Order
// therefore matters: moving a step changes what the following ones see. The lines at the end tie
// each table to its letter function and its number of progress shares.
constexpr MP_StyleValue kI = L::I;

// The extent is fixed and the opacity is 100 x I, so at I = 0 this step has opacity 0 and at I =
// 0.4 it has 40. The centre must have been put into Cx and Cy, as the Lomo and Holga letter
// functions do.
constexpr S focus(float radius)
{
    return S(B::Focus)
        .set(FocusRows::Radius, radius)
        .set(FocusRows::Extent, 0.7f)
        .at(FocusRows::Centre, 0, L::Cx)
        .at(FocusRows::Centre, 1, L::Cy)
        .combo(FocusRows::Layer, 6.f, MP_lin(0.f, 100.f, L::I));
}
constexpr S centerLight(bool src, float centre, float edges)
{
    return S(B::CenterLight, src)
        .set(CenterLightRows::Centre, MP_lin(0.5f, centre, L::I))
        .set(CenterLightRows::Edges, MP_lin(0.5f, edges, L::I))
        .set(CenterLightRows::Aspect, 1.f)
        .at(CenterLightRows::Position, 0, L::Cx)
        .at(CenterLightRows::Position, 1, L::Cy)
        .combo(CenterLightRows::Layer, 0.f, 100.f);
}
// Takes offsets from 0.5 as well. Holga's -0.3 and 0.25 give 0.2 for highlights and 0.75 for
// shadows at I = 1.
constexpr S lightShadow(bool src, float highlights, float shadows)
{
    return S(B::LightShadow, src)
        .set(LightShadowRows::HighlightClip, 1.f)
        .set(LightShadowRows::ShadowClip, 0.f)
        .set(LightShadowRows::Highlights, MP_lin(0.5f, highlights, L::I))
        .set(LightShadowRows::Shadows, MP_lin(0.5f, shadows, L::I))
        .combo(LightShadowRows::Layer, 0.f, 100.f);
}
// Bends one channel's curve around its middle. A positive o lifts the two lower knots and drops
// the two upper ones, which flattens the curve; a negative o steepens it. With o = 0.5 the inner
// knots are 0.2975, 0.4475, 0.5525 and 0.7025; with o = 0 they lie on the straight line. The step
// is taken by value, so calls can be nested to add one channel after another.
constexpr S gradationChannel(S s, int row, L o)
{
    return s.spline(row, 0.f, MP_lin(0.2f, 0.195f, o), MP_lin(0.4f, 0.095f, o), MP_lin(0.6f, -0.095f, o),
                    MP_lin(0.8f, -0.195f, o), 1.f);
}

// The gradation step nearly fills its write list: three splines of 12 writes and 2 for the layer
// make 38 of kMaxWrites = 40. A fourth spline would not fit, and the constant table would no
// longer compile.
constexpr S kCross[] = {
    gradationChannel(gradationChannel(gradationChannel(S(B::ColorGradation, true), ColorGradationRows::Red, L::OR),
                                      ColorGradationRows::Green, L::OG),
                     ColorGradationRows::Blue, L::OB)
        .combo(ColorGradationRows::Layer, 0.f, 100.f),
    brightness(),
    grain(),
    flat(S(B::SoftBorderlight)
             .set(SoftBorderlightRows::Smoothing, 0.75f)
             .set(SoftBorderlightRows::Strength, 0.05f)
             .set(SoftBorderlightRows::Left, L::V)
             .set(SoftBorderlightRows::Right, L::V)
             .set(SoftBorderlightRows::Top, L::V)
             .set(SoftBorderlightRows::Bottom, L::V),
         SoftBorderlightRows::Mask)
        .combo(SoftBorderlightRows::Layer, 0.f, 100.f),
};

constexpr S kLomo[] = {
    centerLight(true, 0.15f, -0.5f),
    hump(S(B::BasicTools)
             .set(BasicToolsRows::Brightness, MP_lin(0.5f, -0.05f, L::I))
             .set(BasicToolsRows::Contrast, MP_lin(0.5f, 0.25f, L::I))
             .set(BasicToolsRows::Gamma, 0.5f),
         BasicToolsRows::Mask)
        .combo(BasicToolsRows::Layer, 0.f, 100.f),
    focus(0.2f),
    S(B::GammaColor)
        .set(GammaColorRows::GammaRed, MP_lin(0.5f, 0.15f, L::I))
        .set(GammaColorRows::GammaGreen, MP_lin(0.5f, 0.1f, L::I))
        .set(GammaColorRows::GammaBlue, MP_lin(0.5f, -0.075f, L::I))
        .combo(GammaColorRows::Layer, 0.f, 100.f),
    S(B::GradationLagrange)
        .spline(GradationLagrangeRows::Curve, 0.f, MP_lin(0.2f, 0.04f, L::I), MP_lin(0.4f, 0.03f, L::I), 0.6f, 0.8f,
                1.f)
        .combo(GradationLagrangeRows::Layer, 0.f, 100.f),
    brightness(),
    grain(),
};

// The channel slots of the first step are fixed, and only its opacity follows the intensity. That
// step, the focus and the centre light all read Cx and Cy, so one slider pair moves the three
// together.
constexpr S kHolga[] = {
    S(B::ChromaticMove, true)
        .set(ChromaticMoveRows::Diffraction, 1.f)
        .set(ChromaticMoveRows::Red, 1.f)
        .set(ChromaticMoveRows::Green, 0.f)
        .set(ChromaticMoveRows::Blue, 0.f)
        .at(ChromaticMoveRows::Position, 0, L::Cx)
        .at(ChromaticMoveRows::Position, 1, L::Cy)
        .combo(ChromaticMoveRows::Layer, 1.f, MP_lin(0.f, 100.f, L::I)),
    focus(0.16f),
    lightShadow(false, -0.3f, 0.25f),
    centerLight(false, 0.25f, -0.4f),
    brightness(),
    grain(),
};

constexpr S kOrton[] = {
    hump(S(B::BasicTools, true)
             .set(BasicToolsRows::Brightness, 0.5f)
             .set(BasicToolsRows::Contrast, 0.5f)
             .set(BasicToolsRows::Gamma, MP_lin(0.5f, 0.1f, L::I)),
         BasicToolsRows::Mask)
        .combo(BasicToolsRows::Layer, 0.f, 100.f),
    hump(S(B::ImageSmooth).set(ImageSmoothRows::Radius, 0.2f).set(ImageSmoothRows::Sharpness, 0.5f),
         ImageSmoothRows::Mask)
        .combo(ImageSmoothRows::Layer, 0.f, MP_lin(0.f, 100.f, L::I)),
    hump(S(B::LocalContrast)
             .set(LocalContrastRows::Radius, 0.2f)
             .set(LocalContrastRows::Strength, MP_lin(0.25f, 0.5f, L::I)),
         LocalContrastRows::Mask)
        .combo(LocalContrastRows::Layer, 0.f, 100.f),
    S(B::SoftRGBContrast)
        .set(SoftRGBContrastRows::Smoothing, 0.5f)
        .set(SoftRGBContrastRows::Contrast, kI)
        .spline(SoftRGBContrastRows::Mask, 0.f, 0.8f, 1.f, 0.9f, 0.5f, 0.f)
        .combo(SoftRGBContrastRows::Layer, 0.f, 100.f),
    brightness(),
    grain(),
};

constexpr S kButtercream[] = {
    lightShadow(true, -0.25f, 0.25f),
    S(B::ColorMix)
        .set(ColorMixRows::Strength, MP_lin(0.f, 0.8f, L::I))
        .at(ColorMixRows::Tone, 2, L::Fr)
        .at(ColorMixRows::Tone, 3, L::Fg)
        .at(ColorMixRows::Tone, 4, L::Fb)
        .combo(ColorMixRows::Layer, 0.f, 100.f),
    S(B::Sepia)
        .spline(SepiaRows::Mask, 1.f, 0.8f, 0.2f, 0.04f, 0.02f, 0.f)
        .at(SepiaRows::Tone, 2, 0.1f)
        .at(SepiaRows::Tone, 3, 0.1f)
        .at(SepiaRows::Tone, 4, 0.8f)
        .combo(SepiaRows::Layer, 0.f, MP_lin(0.f, 100.f, L::I)),
    hump(S(B::LocalContrast)
             .set(LocalContrastRows::Radius, 0.1f)
             .set(LocalContrastRows::Strength, MP_lin(0.25f, -0.25f, L::I)),
         LocalContrastRows::Mask)
        .combo(LocalContrastRows::Layer, 0.f, 100.f),
    flat(S(B::BasicTools)
             .set(BasicToolsRows::Brightness, 0.5f)
             .set(BasicToolsRows::Contrast, 0.5f)
             .set(BasicToolsRows::Gamma, MP_lin(0.5f, 0.25f, L::I)),
         BasicToolsRows::Mask)
        .combo(BasicToolsRows::Layer, 0.f, 100.f),
    brightness(),
    grain(),
};

// Maps each colour slider from 0..1 to -0.5..0.5, then subtracts a quarter of the other two from
// it. Red 1 with green and blue at 0.5 gives OR = 0.5 and OG = OB = -0.125. All three at 0.5 give
// zeros, hence straight curves. The results stay within -0.75..0.75, where the knots of
// gradationChannel still rise from left to right.
void crossLetters(const MP_Params& p, MP_StyleLetters& out)
{
    const float r = (2.f * MP_value(p, StyleCrossRows::Red) - 1.f) * 0.5f;
    const float g = (2.f * MP_value(p, StyleCrossRows::Green) - 1.f) * 0.5f;
    const float b = (2.f * MP_value(p, StyleCrossRows::Blue) - 1.f) * 0.5f;
    setLetter(out, L::OR, (g + b) * -0.25f + r);
    setLetter(out, L::OG, (b + r) * -0.25f + g);
    setLetter(out, L::OB, (r + g) * -0.25f + b);
    setLetter(out, L::H, MP_value(p, StyleCrossRows::Brightness));
    setLetter(out, L::K, MP_value(p, StyleCrossRows::Grain));
    setLetter(out, L::V, MP_value(p, StyleCrossRows::Vignette));
}

// The row holds the pair in columns 0 and 1, the same columns the steps write into their position
// slots.
void centre(const MP_Params& p, MP_StyleLetters& out, int32_t row)
{
    setLetter(out, L::Cx, MP_row(p, row)[0]);
    setLetter(out, L::Cy, MP_row(p, row)[1]);
}

void lomoLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleLomoRows::Intensity, StyleLomoRows::Brightness, StyleLomoRows::Grain);
    centre(p, out, StyleLomoRows::Centre);
}
void holgaLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleHolgaRows::Intensity, StyleHolgaRows::Brightness, StyleHolgaRows::Grain);
    centre(p, out, StyleHolgaRows::Centre);
}
void ortonLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleOrtonRows::Intensity, StyleOrtonRows::Brightness, StyleOrtonRows::Grain);
}
// The tint row has to be turned into letters here too, because the colour mix step takes Fr, Fg
// and Fb from them.
void buttercreamLetters(const MP_Params& p, MP_StyleLetters& out)
{
    ihk(p, out, StyleButtercreamRows::Intensity, StyleButtercreamRows::Brightness, StyleButtercreamRows::Grain);
    tint(p, out, StyleButtercreamRows::Tint);
}

} // namespace

// The number equals the count of entries in the table. Change both together: a reporting step
// advances the progress by one share, so a wrong count would end short of the range or run past
// it.
MP_STYLE_DEFINE(Cross, kCross, 4, crossLetters)
MP_STYLE_DEFINE(Lomo, kLomo, 7, lomoLetters)
MP_STYLE_DEFINE(Holga, kHolga, 6, holgaLetters)
MP_STYLE_DEFINE(Orton, kOrton, 6, ortonLetters)
MP_STYLE_DEFINE(Buttercream, kButtercream, 7, buttercreamLetters)
