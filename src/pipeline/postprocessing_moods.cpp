// The colour-tone, document and emotion passes: a handful of simple controls
// turned into fixed sequences of ordinary kernel runs on a working buffer, in
// place. Each run writes its sliders into p[0][0], p[1][0], ..., then its
// spline, position, colour or point sets, then its layer combo, and clears the
// geometry set after that; other values keep what earlier runs left, which the
// kernels do not read.
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_steps.h"
#include "pipeline/services.h"

namespace {

using namespace PassSteps;

// The masking spline of the first and second toning run of patterns 1 to 8.
struct STonePattern {
    // Colour of the first run: B when true, else A. A second run takes A.
    bool firstIsB;
    // Heights at the spline's six knots, multiplied by the strength in Tone.
    float first[6];
    bool twoRuns;
    float second[6];
};
// Pattern n is entry n - 1. Patterns 1 to 4 use colour A alone: over the whole range, falling,
// rising, and strongest in the middle. Patterns 5 to 8 lay B down first and A over it with a
// roughly complementary mask; in pattern 7 the second mask is the first one reversed.
const STonePattern kTonePatterns[8] = {
    {false, {1, 1, 1, 1, 1, 1}, false, {}},
    {false, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}, false, {}},
    {false, {0, 0.1f, 0.3f, 0.7f, 0.9f, 1}, false, {}},
    {false, {0, 0.5f, 0.9f, 0.9f, 0.5f, 0}, false, {}},
    {true, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}, true, {0, 0.35f, 0.6f, 0.75f, 0.9f, 1}},
    {true, {1, 0.6f, 0.2f, 0.05f, 0.02f, 0}, true, {0, 0.05f, 0.1f, 0.3f, 0.8f, 1}},
    {true, {1, 0.9f, 0.65f, 0.36f, 0.09f, 0}, true, {0, 0.09f, 0.36f, 0.65f, 0.9f, 1}},
    {true, {1, 0.8f, 0.1f, 0.1f, 0.8f, 1}, true, {0, 0.14f, 0.85f, 0.85f, 0.14f, 0}},
};

// The strength acts through the mask and not through a slider: a knot of 0.7 at s = 0.5 becomes
// 0.35, and s = 0 flattens the mask to zero.
void Tone(CStepPass& pass, const float y[6], float s, const float rgb[3])
{
    pass.Step("MP_calcPixelSepia", {},
              {SplineY(s * y[0], s * y[1], s * y[2], s * y[3], s * y[4], s * y[5]), Colour(rgb[0], rgb[1], rgb[2])});
}

bool Announce(bool preview, const char* line)
{
    // Prints for full runs only, and not while the animation mode is 1.
    if (MP_UI_GetAnimMode() != 1 && !preview)
        std::printf("%s\n", line);
    return true;
}

} // namespace

void CPostProcessing::SaturateColorTones(float& r, float& g, float& b, float saturation)
{
    // An exponent above 1 drives the channels apart, one near 0 draws them together: at saturation
    // 1.99, (0.8, 0.4, 0.4) becomes (0.64, 0.16, 0.16), then about (0.94, 0.24, 0.24) after
    // scaling. The added 0.01 matters at saturation 0, where pow(0, 0) would turn an empty channel
    // into 1. Channels must not be negative, or pow yields NaN.
    const float e = saturation + 0.01f;
    r = std::pow(r, e);
    g = std::pow(g, e);
    b = std::pow(b, e);
    // The lower bound avoids dividing by zero for black, which stays black.
    const float length = std::max(0.001f, std::sqrt(r * r + g * g + b * b));
    r /= length;
    g /= length;
    b /= length;
}

void CPostProcessing::ProcessColorTones(unsigned fullWidth, unsigned fullHeight, bool, unsigned short* buffer,
                                        QSize size, int pattern, float strength, float saturation)
{
    CStepPass pass(fullWidth, fullHeight, buffer, size);
    const std::optional<std::array<float, 6>>& colours = m_RunContext.colorTones;
    // The range check guards the table index below, and the check on the colours guards the
    // dereference that follows.
    if (!pass.Valid() || pattern < 1 || pattern > 8 || !colours)
        return;
    // Copies, because SaturateColorTones works in place and the run context must keep the chosen
    // colours for the next run.
    float a[3] = {(*colours)[0], (*colours)[1], (*colours)[2]}, b[3] = {(*colours)[3], (*colours)[4], (*colours)[5]};
    pass.ClearValues();
    SaturateColorTones(a[0], a[1], a[2], saturation);
    SaturateColorTones(b[0], b[1], b[2], saturation);
    const STonePattern& t = kTonePatterns[pattern - 1];
    Tone(pass, t.first, strength, t.firstIsB ? b : a);
    if (t.twoRuns)
        Tone(pass, t.second, strength, a);
}

void CPostProcessing::ProcessDocuments(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer,
                                       QSize size, float d1, float d2, float d3, float d4, float d5, float d6,
                                       float d7, float d8, float d9, float d10)
{
    // Comes before the validity check, so the line is printed even when the pass then does
    // nothing.
    Announce(preview, "Documents --------------------------------------------------------");
    CStepPass pass(fullWidth, fullHeight, buffer, size);
    if (!pass.Valid())
        return;
    if (std::fabs(d1 - 0.5f) > 0.001f)
        pass.Step("MP_calcPixelHorizon", {d1, 0.0f}, {kCentre}, 100, 0, 12, 0, 1);
    // The reports stand outside the conditions, so the progress moves on in eighths even when
    // steps are skipped.
    Report(21, 0.0f);
    // One control off neutral runs the step with all three. d4 is passed relative to its neutral,
    // so 0.7 arrives as 0.2, while d2 and d3 go in as they are.
    if (std::fabs(d2 - 0.5f) > 0.001f || std::fabs(d3 - 0.5f) > 0.001f || std::fabs(d4 - 0.5f) > 0.001f)
        pass.Step("MP_calcPixelPerspective", {d2, d3, d4 - 0.5f}, {kCentre}, 100, 0, 12, 0, 1);
    Report(21, 0.125f);
    // Here 0, not 0.5, means off. The noise goes first, then two contrast runs are lowered from
    // the 0.25 that the contrast formulas in this file start from: d5 = 0.4 gives a denoise value
    // of 0.32 and a contrast value of 0.15.
    if (d5 > 0.0f) {
        pass.Step("MP_calcPixelDeNoiseLumHD", {0.8f * d5, 0.334f}, {kM1}, 100, 0, 12, 0, 1);
        pass.Step("MP_calcPixelLocalContrast", {0.15f, 0.25f - 0.25f * d5}, {kM1});
        pass.Step("MP_calcPixelLocalContrast", {0.4f, 0.25f - 0.25f * d5}, {kM1});
    }
    Report(21, 0.25f);
    if (d6 > 0.0f)
        pass.Step("MP_calcPixelLocalWhitebalance", {0.5f, d6});
    Report(21, 0.375f);
    // The distance from 0.5 is stretched to 0..100 on both sides: d7 = 0.75 erodes with 50, d7 =
    // 0.25 dilates with 50, and exactly 0.5 runs neither.
    if (d7 > 0.5f)
        pass.Step("MP_calcPixelErode", {0.112f, 0.0f}, {kM1}, (d7 - 0.5f) * 200.0f);
    else if (d7 < 0.5f)
        pass.Step("MP_calcPixelDilate", {0.112f, 0.0f}, {kM1}, (1.0f - 2.0f * d7) * 100.0f);
    Report(21, 0.5f);
    if (d8 > 0.0f) {
        // The factor 0.2 keeps the knots in ascending order up to full deflection: d8 = 1 gives 0,
        // 0.02, 0.2, 0.8, 0.98, 1.
        const float B = 0.2f * d8;
        pass.Step("MP_calcPixelGradationLagrange", {},
                  {PointsY(0, 0.2f - 0.9f * B, 0.4f - B, 0.6f + B, 0.8f + 0.9f * B, 1)});
    }
    Report(21, 0.625f);
    if (d9 > 0.0f)
        pass.Step("MP_calcPixelLocalContrast", {0.25f, 0.25f + 0.75f * d9}, {SplineY(0, 1, 1, 1, 1, 0)}, 100, 6);
    Report(21, 0.75f);
    if (d10 > 0.0f)
        pass.Step("MP_calcPixelHDLumSharpen", {d10, 0.334f}, {kM1}, 100, 6, 12, 0, 1);
    Report(21, 0.875f);
    Report(21, 1.0f);
}

namespace {

// Axes 1 (winter/summer) to 3 (cool/agitated); u below neutral, v above.
void EmotionAxes1To3(CStepPass& pass, float e1, float e2, float e3)
{
    // The palette shifts on the summer side only; the winter side is made by the temperature step
    // alone. e1 = 0.75 gives k = 0.5, so the first colour becomes 0.6 and the sixth 0.35.
    if (e1 > 0.5f) {
        static constexpr float kPalette[8] = {0.2f, 0.3f, 0.13f, -0.09f, -0.23f, -0.3f, -0.27f, -0.16f};
        const float k = 2.0f * (e1 - 0.5f);
        pass.Step("MP_calcPixelColorPalette", {0.5f + k * kPalette[0], 0.5f + k * kPalette[1], 0.5f + k * kPalette[2],
                                               0.5f + k * kPalette[3], 0.5f + k * kPalette[4], 0.5f + k * kPalette[5],
                                               0.5f + k * kPalette[6], 0.5f + k * kPalette[7]});
    }
    if (std::fabs(e1 - 0.5f) > 0.001f)
        pass.Step("MP_calcPixelColorTemperature", {0.35385185f + 0.333f * (e1 - 0.5f)}, {kM1});
    Report(20, 1.0f / 6.0f);
    const SSet contrastCurve = SplineY(0, 1, 1, 1, 1, 0);
    // u and v run from 0 at neutral to 1 at the end of the axis, here and for the axes below.
    // There is no dead band as on axis 1: the slightest deviation runs the steps, and exactly 0.5
    // runs none.
    if (e2 < 0.5f) {
        const float u = (0.5f - e2) * 2.0f;
        pass.Step("MP_calcPixelLocalContrast", {0.2f, 0.25f - 0.25f * u}, {contrastCurve});
        pass.Step("MP_calcPixelSoftRGBContrast", {1.0f, 0.5f * u}, {SplineY(0, 1, 1, 1, 0.8f, 0)});
        pass.Step("MP_calcPixelCenterLight", {0.5f + 0.3f * u, 0.5f - 0.3f * u, 0.8f}, {kCentre});
    } else if (e2 > 0.5f) {
        const float v = (e2 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelLocalContrast", {1.0f, 0.25f + 0.75f * v}, {contrastCurve});
        pass.Step("MP_calcPixelBleachBypass", {0.3f * v, 0.5f * v}, {kM1});
    }
    Report(20, 1.0f / 3.0f);
    if (e3 < 0.5f) {
        const float u = (0.5f - e3) * 2.0f;
        pass.Step("MP_calcPixelLocalContrast", {0.2f, 0.25f - 0.25f * u}, {contrastCurve});
        // Cool lowers the first balance value and raises the other two, at u = 1 to 0.28, 0.6 and
        // 0.7; the agitated side goes the opposite way, to 0.75, 0.43 and 0.45.
        pass.Step("MP_calcPixelColorBalance", {0.5f - 0.22f * u, 0.5f + 0.1f * u, 0.5f + 0.2f * u});
    } else if (e3 > 0.5f) {
        const float v = (e3 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelGradationLagrange", {},
                  {PointsY(0, 0.2f - 0.12f * v, 0.4f - 0.06f * v, 0.6f + 0.06f * v, 0.8f + 0.12f * v, 1)});
        pass.Step("MP_calcPixelLocalContrast", {0.65f, 0.25f + 0.5f * v}, {contrastCurve});
        pass.Step("MP_calcPixelColorBalance", {0.5f + 0.25f * v, 0.5f - 0.07f * v, 0.5f - 0.05f * v});
    }
}

// Axes 4 (dreary/glamour) and 5 (mysterious/gentle).
void EmotionAxes4And5(CStepPass& pass, float e4, float e5)
{
    if (e4 < 0.5f) {
        const float u = (0.5f - e4) * 2.0f;
        pass.Step("MP_calcPixelBleachBypass", {0.1f * u, 0.7f * u}, {kM1});
        // The reverse of the curve on axis 3: u = 1 gives inner knots of 0.32, 0.46, 0.54 and
        // 0.68, which flattens the middle tones.
        pass.Step("MP_calcPixelGradationLagrange", {},
                  {PointsY(0, 0.2f + 0.12f * u, 0.4f + 0.06f * u, 0.6f - 0.06f * u, 0.8f - 0.12f * u, 1)});
    } else if (e4 > 0.5f) {
        const float v = (e4 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelColorIntensity", {0.5f + 0.08f * v}, {kM1});
        pass.Step("MP_calcPixelHistogramEqualize", {0.5f * v});
        pass.Step("MP_calcPixelSoftRGBContrast", {1.0f, 0.25f * v}, {SplineY(0, 1, 1, 1, 0.8f, 0)});
    }
    // Axis 3 has no report of its own, so this one covers axes 3 and 4.
    Report(20, 0.5f);
    // The two masks differ at the ends: the first drops to 0 at the last knot, the second at the
    // first knot.
    const SSet lightsCurve = SplineY(1, 1, 1, 1, 1, 0), basicCurve = SplineY(0, 1, 1, 1, 1, 1);
    if (e5 < 0.5f) {
        const float u = (0.5f - e5) * 2.0f;
        pass.Step("MP_calcPixelLocalContrast", {0.5f, 0.25f + 0.5f * u}, {lightsCurve});
        pass.Step("MP_calcPixelBasicTools", {0.5f, 0.5f, 0.5f - 0.2f * u}, {basicCurve});
        pass.Step("MP_calcPixelColorIntensity", {0.5f - 0.3f * u}, {SplineY(1, 1, 0.9f, 0.8f, 0.3f, 0)});
        pass.Step("MP_calcPixelColorBalance", {0.5f - 0.05f * u, 0.5f - 0.05f * u, 0.5f + 0.05f * u});
    } else if (e5 > 0.5f) {
        const float v = (e5 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelLocalContrast", {0.15f, 0.25f - 0.25f * v}, {lightsCurve});
        pass.Step("MP_calcPixelBasicTools", {0.5f, 0.5f, 0.5f + 0.15f * v}, {basicCurve});
        pass.Step("MP_calcPixelColorBalance", {0.5f + 0.1f * v, 0.5f, 0.5f - 0.1f * v});
        pass.Step("MP_calcPixelImageBloom", {0.15f, 0.4f * v, 0.35385185f}, {lightsCurve});
    }
    Report(20, 2.0f / 3.0f);
}

// Axes 6 (wandering/focused) and 7 (old/modern).
void EmotionAxes6And7(CStepPass& pass, float e6, float e7)
{
    if (e6 < 0.5f) {
        const float u = (0.5f - e6) * 2.0f;
        // The sliders stay fixed and the trailing value carries the strength: e6 = 0.4 gives u =
        // 0.2 and 20. Focus and vignette below are graded the same way.
        pass.Step("MP_calcPixelImageSmooth", {0.35f, 1.0f}, {kM1}, 100.0f * u);
        pass.Step("MP_calcPixelSoftContrast", {1.0f, 0.5f - 0.3f * u}, {SplineY(0, 1, 1, 1, 1, 0)});
        pass.Step("MP_calcPixelCenterLight", {0.5f - 0.1f * u, 0.5f + 0.15f * u, 0.8f}, {kCentre});
    } else if (e6 > 0.5f) {
        const float v = (e6 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelFocus", {0.2f, 0.8f}, {kCentre}, 100.0f * v);
        pass.Step("MP_calcPixelVignette", {0.43f, 0.3f, 0.8f}, {kCentre, Colour(1, 1, 1)}, 100.0f * v);
        pass.Step("MP_calcPixelHistogramEqualize", {0.5f * v});
    }
    Report(20, 5.0f / 6.0f);
    if (e7 < 0.5f) {
        const float u = (0.5f - e7) * 2.0f;
        pass.Step("MP_calcPixelColorMix", {0.9f * u}, {Colour(0.8980392f, 0.6980392f, 0.42352941f)});
        pass.Step("MP_calcPixelCenterLight", {0.5f, 0.5f - 0.25f * u, 0.8f}, {kCentre});
    } else if (e7 > 0.5f) {
        const float v = (e7 - 0.5f) * 2.0f;
        pass.Step("MP_calcPixelSoftContrast", {1.0f, 0.5f - 0.2f * v}, {kM1});
        // Two contrast runs pull in opposite directions: at v = 1 the one at 0.05 falls to 0 while
        // the one at 0.5 rises to 0.65.
        pass.Step("MP_calcPixelLocalContrast", {0.05f, 0.25f - 0.25f * v}, {SplineY(0, 1, 1, 1, 1, 0)});
        pass.Step("MP_calcPixelLocalContrast", {0.5f, 0.25f + 0.4f * v}, {SplineY(0, 1, 1, 1, 1, 0)});
        pass.Step("MP_calcPixelColorTemperature", {0.35385185f - 0.03f * v}, {kM1});
    }
    Report(20, 1.0f);
}

} // namespace

void CPostProcessing::ProcessEmotion(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer,
                                     QSize size, float e1, float e2, float e3, float e4, float e5, float e6, float e7)
{
    Announce(preview, "Emotions --------------------------------------------------------");
    CStepPass pass(fullWidth, fullHeight, buffer, size);
    if (!pass.Valid())
        return;
    // The axes run in order on the same buffer, so each one works on the picture the earlier ones
    // left.
    EmotionAxes1To3(pass, e1, e2, e3);
    EmotionAxes4And5(pass, e4, e5);
    EmotionAxes6And7(pass, e6, e7);
    // Tied to no control: it runs even when all seven axes are neutral, and is then the only
    // kernel run of the pass.
    pass.Step("MP_calcPixelWeighedBW", {0.0f});
    Report(20, 1.0f);
}
