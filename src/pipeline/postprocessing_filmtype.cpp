// The film-type pass: the look of a photographic film as a fixed sequence of
// kernel runs over the working buffer, each scaled by the film-type intensity
// and skipped when it would change nothing.
//
// The film-type table arrives in the run context; record i holds the 25
// values of film type i. An index the table does not hold means "no film type".
// Every step clears the value rows, sets its own values and a plain layer
// (normal blend, full opacity) after the operator's sets, and leaves the
// geometry set after that empty.
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "pipeline/kernelrecord.h"
#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"

namespace {

// Six x, y pairs at x = 0, 0.2 ... 1. With y = 1 at each knot the mask weighs the whole range
// alike; left unset, it would be all zero after Begin.
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float kGrainCurve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};

// A difference of exactly 0.001 counts. NaN compares false, so a step guarded by this test is
// skipped for it.
bool Differs(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

// Works in place on a borrowed buffer with one borrowed record, and both must outlive it. Each
// step calls Begin, writes its values, then calls Run; a value written before Begin is lost.
class FilmPass {
public:
    FilmPass(unsigned short* buffer, QSize size, MP_Params* params) : m_buffer(buffer), m_size(size), m_p(params) {}

    // Clears the value rows and sets the plain layer in row `layerRow`.
    MP_Params& Begin(int layerRow)
    {
        std::memset(m_p->p, 0, sizeof(m_p->p));
        MP_row(m_p, layerRow)[0] = 0.0f;
        MP_row(m_p, layerRow)[1] = 100.0f;
        return *m_p;
    }
    void Run(const char* kernel)
    {
        // The cast changes the pointer's type, not the 16-bit data. Source and destination are the
        // same, so each step starts from the result of the one before.
        float* b = reinterpret_cast<float*>(m_buffer);
        OpenCLManager::getInstance()->executeKernel(kernel, unsigned(m_size.width()), unsigned(m_size.height()), b,
                                                    b, 6, 6, m_p, -1, 0.0f, 0.0f, true, true);
    }

private:
    unsigned short* m_buffer;
    QSize m_size;
    MP_Params* m_p;
};

// The colour steps: hue exposure, colour palette, colour mix and vignette.
void RunColourSteps(FilmPass& pass, const float* r, float s, float d)
{
    const float h = s * r[16];
    if (h > 0.005f) {
        MP_Params& p = pass.Begin(HueExposeRows::Layer);
        // At h = 0 all six values would be 0.5, and they spread as h grows: h = 0.5 gives 0.25,
        // 0.45, 0.75, 0.3, 0.25, 0.25.
        const float base = 0.5f * (1.0f - h);
        const float v[6] = {base, base + 0.4f * h, base + h, base + 0.1f * h, base, base};
        for (int i = 0; i < 6; ++i)
            MP_value(p, HueExposeRows::Red + i) = v[i];
        pass.Run("MP_calcPixelHueExpose");
    }

    float c[8];
    bool palette = false;
    for (int k = 0; k < 8; ++k) {
        // With d = 0.5 * (1 - s), v equals s * (r - 0.5), so a table value of 0.5 is neutral at
        // any intensity. The power lifts small deviations: s = 0.5 and r = 0.625 give v = 0.0625,
        // which becomes 0.125, so c = 0.625. It is taken of the magnitude because powf of a
        // negative base would yield NaN.
        const float v = s * r[8 + k] + d - 0.5f;
        c[k] = 0.5f + MP_sign(v) * powf(std::fabs(v), 0.75f);
        palette = palette || Differs(c[k], 0.5f);
    }
    if (palette) {
        MP_Params& p = pass.Begin(ColorPaletteRows::Layer);
        for (int k = 0; k < 8; ++k)
            MP_value(p, ColorPaletteRows::Red + k) = c[k];
        pass.Run("MP_calcPixelColorPalette");
    }

    // Intensity scales the strength alone; the tone colour is passed as the table has it. A
    // negative strength runs too.
    if (std::fabs(s * r[17]) >= 0.001f) {
        MP_Params& p = pass.Begin(ColorMixRows::Layer);
        MP_value(p, ColorMixRows::Strength) = s * r[17];
        MP_row(p, ColorMixRows::Tone)[2] = r[18];
        MP_row(p, ColorMixRows::Tone)[3] = r[19];
        MP_row(p, ColorMixRows::Tone)[4] = r[20];
        pass.Run("MP_calcPixelColorMix");
    }

    const float D = s * r[22];
    if (std::fabs(D) >= 0.001f) {
        MP_Params& p = pass.Begin(VignetteRows::Layer);
        MP_value(p, VignetteRows::Intensity) = 0.5f * D + 0.5f;
        MP_value(p, VignetteRows::Sharpness) = 0.1f;
        MP_value(p, VignetteRows::Aspect) = 1.0f;
        MP_row(p, VignetteRows::Position)[0] = 0.5f;
        MP_row(p, VignetteRows::Position)[1] = 0.5f;
        float* tint = MP_row(p, VignetteRows::Tint);
        tint[2] = tint[3] = tint[4] = 1.0f;
        pass.Run("MP_calcPixelVignette");
    }
}

// The tone and texture steps: gradation, brightness and contrast, sharpness or
// smoothing, colour intensity and temperature, grain, aura, black and white point.
void RunToneSteps(FilmPass& pass, const float* r, float s, float d, float g)
{
    // E = 0.1 moves the inner knots to 0.1, 0.35, 0.65 and 0.9, a steeper curve; a negative E
    // flattens it. The ends stay at 0 and 1.
    const float E = s * r[0];
    if (std::fabs(E) >= 0.001f) {
        MP_Params& p = pass.Begin(GradationLagrangeRows::Layer);
        const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f - E, 0.4f, 0.4f - 0.5f * E,
                                 0.6f, 0.6f + 0.5f * E, 0.8f, 0.8f + E, 1.0f, 1.0f};
        std::memcpy(MP_row(p, GradationLagrangeRows::Curve), knots, sizeof(knots));
        pass.Run("MP_calcPixelGradationLagrange");
    }

    // Adding d blends the table value towards 0.5: r = 0.7 at s = 0.5 gives 0.6. Either value off
    // neutral runs the step.
    const float F = s * r[1] + d, G = s * r[2] + d;
    if (Differs(F, 0.5f) || Differs(G, 0.5f)) {
        MP_Params& p = pass.Begin(BasicToolsRows::Layer);
        MP_value(p, BasicToolsRows::Brightness) = F;
        MP_value(p, BasicToolsRows::Contrast) = G;
        MP_value(p, BasicToolsRows::Gamma) = 0.5f;
        std::memcpy(MP_row(p, BasicToolsRows::Mask), kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelBasicTools");
    }

    const float H = s * r[3];
    if (std::fabs(H) >= 0.001f) {
        // The sign picks the kernel, negative smoothing and positive sharpening; the magnitude
        // becomes its strength.
        const bool smooth = H < 0.0f;
        MP_Params& p = pass.Begin(smooth ? int(DeNoiseAverageRows::Layer) : int(SharpenRows::Layer));
        MP_value(p, smooth ? int(DeNoiseAverageRows::Sharpness) : int(SharpenRows::Strength)) = std::fabs(H);
        std::memcpy(MP_row(p, smooth ? int(DeNoiseAverageRows::Mask) : int(SharpenRows::Mask)), kFlatCurve,
                    sizeof(kFlatCurve));
        pass.Run(smooth ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }

    const float I = s * r[4] + d;
    if (Differs(I, 0.5f)) {
        MP_Params& p = pass.Begin(ColorIntensityRows::Layer);
        MP_value(p, ColorIntensityRows::Strength) = I;
        std::memcpy(MP_row(p, ColorIntensityRows::Mask), kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelColorIntensity");
    }

    // The same blend around a neutral of 0.36 instead of 0.5: r = 0.5 at s = 0.5 gives 0.43.
    const float J = s * r[5] + 0.36f * (1.0f - s);
    if (Differs(J, 0.36f)) {
        MP_Params& p = pass.Begin(ColorTemperatureRows::Layer);
        MP_value(p, ColorTemperatureRows::Temperature) = J;
        std::memcpy(MP_row(p, ColorTemperatureRows::Mask), kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelColorTemperature");
    }

    // Grain has its own setting and ignores the film-type intensity, so it can run at intensity 0.
    if (std::fabs(g) >= 0.001f) {
        MP_Params& p = pass.Begin(AddGrainRows::Layer);
        MP_value(p, AddGrainRows::Grain) = g;
        MP_value(p, AddGrainRows::Smoothing) = r[7];
        std::memcpy(MP_row(p, AddGrainRows::Mask), kGrainCurve, sizeof(kGrainCurve));
        pass.Run("MP_calcPixelAddGrain");
    }

    const float K = s * r[21];
    if (std::fabs(K) >= 0.001f) {
        MP_Params& p = pass.Begin(GaussAuraRows::Layer);
        MP_value(p, GaussAuraRows::Radius) = 0.2f;
        MP_value(p, GaussAuraRows::Intensity) = K;
        MP_value(p, GaussAuraRows::Darkening) = 0.25f * K;
        pass.Run("MP_calcPixelGaussAura");
    }

    // These two points are not scaled by the intensity either; 0 and 1 are neutral. At intensity
    // 0, this step and the grain are the ones that can still change the image.
    if (std::fabs(r[23]) >= 0.001f || std::fabs(r[24] - 1.0f) >= 0.001f) {
        MP_Params& p = pass.Begin(manualbwpointRows::Layer);
        MP_value(p, manualbwpointRows::Black) = r[23];
        MP_value(p, manualbwpointRows::White) = r[24];
        pass.Run("MP_calcPixelmanualbwpoint");
    }
}

} // namespace

void CPostProcessing::ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool, unsigned short* buffer,
                                      QSize size)
{
    if (m_iFilmType < 1 || !buffer || size.width() <= 0 || size.height() <= 0)
        return;
    float r[Services::FILMTYPE_VALUES] = {};
    if (!FilmTypeRecord(m_iFilmType, r))
        return;

    auto params = std::make_unique<MP_Params>();
    // Done once for the whole sequence, since Begin resets nothing but the value rows between
    // steps.
    PrepareKernelRecord(*params, fullWidth, fullHeight, size.width(), size.height());
    FilmPass pass(buffer, size, params.get());

    const float s = m_fFilmTypeIntensity;
    const float g = m_fFilmTypeGrain;
    // Offset that keeps 0.5 fixed when a table value is scaled by s: at s = 0.4, d is 0.3, so 0.5
    // stays 0.5 and 1 becomes 0.7.
    const float d = 0.5f * (1.0f - s);

    // The order is part of the look: the tone steps work on the pixels the colour steps have
    // already changed.
    RunColourSteps(pass, r, s, d);
    RunToneSteps(pass, r, s, d, g);
}
