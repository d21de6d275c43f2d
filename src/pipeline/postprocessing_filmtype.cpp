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
#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"

namespace {

const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float kGrainCurve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};

bool Differs(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

class FilmPass {
public:
    FilmPass(unsigned short* buffer, QSize size, MP_Params* params) : m_buffer(buffer), m_size(size), m_p(params) {}

    // Clears the value rows and sets the plain layer in row `layerRow`.
    MP_Params& Begin(int layerRow)
    {
        std::memset(m_p->p, 0, sizeof(m_p->p));
        m_p->p[layerRow][0] = 0.0f;
        m_p->p[layerRow][1] = 100.0f;
        return *m_p;
    }
    void Run(const char* kernel)
    {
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
        MP_Params& p = pass.Begin(6);
        const float base = 0.5f * (1.0f - h);
        const float v[6] = {base, base + 0.4f * h, base + h, base + 0.1f * h, base, base};
        for (int i = 0; i < 6; ++i)
            p.p[i][0] = v[i];
        pass.Run("MP_calcPixelHueExpose");
    }

    float c[8];
    bool palette = false;
    for (int k = 0; k < 8; ++k) {
        const float v = s * r[8 + k] + d - 0.5f;
        c[k] = 0.5f + MP_sign(v) * powf(std::fabs(v), 0.75f);
        palette = palette || Differs(c[k], 0.5f);
    }
    if (palette) {
        MP_Params& p = pass.Begin(8);
        for (int k = 0; k < 8; ++k)
            p.p[k][0] = c[k];
        pass.Run("MP_calcPixelColorPalette");
    }

    if (std::fabs(s * r[17]) >= 0.001f) {
        MP_Params& p = pass.Begin(2);
        p.p[0][0] = s * r[17];
        p.p[1][2] = r[18];
        p.p[1][3] = r[19];
        p.p[1][4] = r[20];
        pass.Run("MP_calcPixelColorMix");
    }

    const float D = s * r[22];
    if (std::fabs(D) >= 0.001f) {
        MP_Params& p = pass.Begin(5);
        p.p[0][0] = 0.5f * D + 0.5f;
        p.p[1][0] = 0.1f;
        p.p[2][0] = 1.0f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        pass.Run("MP_calcPixelVignette");
    }
}

// The tone and texture steps: gradation, brightness and contrast, sharpness or
// smoothing, colour intensity and temperature, grain, aura, black and white point.
void RunToneSteps(FilmPass& pass, const float* r, float s, float d, float g)
{
    const float E = s * r[0];
    if (std::fabs(E) >= 0.001f) {
        MP_Params& p = pass.Begin(1);
        const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f - E, 0.4f, 0.4f - 0.5f * E,
                                 0.6f, 0.6f + 0.5f * E, 0.8f, 0.8f + E, 1.0f, 1.0f};
        std::memcpy(p.p[0], knots, sizeof(knots));
        pass.Run("MP_calcPixelGradationLagrange");
    }

    const float F = s * r[1] + d, G = s * r[2] + d;
    if (Differs(F, 0.5f) || Differs(G, 0.5f)) {
        MP_Params& p = pass.Begin(4);
        p.p[0][0] = F;
        p.p[1][0] = G;
        p.p[2][0] = 0.5f;
        std::memcpy(p.p[3], kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelBasicTools");
    }

    const float H = s * r[3];
    if (std::fabs(H) >= 0.001f) {
        MP_Params& p = pass.Begin(2);
        p.p[0][0] = std::fabs(H);
        std::memcpy(p.p[1], kFlatCurve, sizeof(kFlatCurve));
        pass.Run(H < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }

    const float I = s * r[4] + d;
    if (Differs(I, 0.5f)) {
        MP_Params& p = pass.Begin(2);
        p.p[0][0] = I;
        std::memcpy(p.p[1], kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelColorIntensity");
    }

    const float J = s * r[5] + 0.36f * (1.0f - s);
    if (Differs(J, 0.36f)) {
        MP_Params& p = pass.Begin(2);
        p.p[0][0] = J;
        std::memcpy(p.p[1], kFlatCurve, sizeof(kFlatCurve));
        pass.Run("MP_calcPixelColorTemperature");
    }

    if (std::fabs(g) >= 0.001f) {
        MP_Params& p = pass.Begin(3);
        p.p[0][0] = g;
        p.p[1][0] = r[7];
        std::memcpy(p.p[2], kGrainCurve, sizeof(kGrainCurve));
        pass.Run("MP_calcPixelAddGrain");
    }

    const float K = s * r[21];
    if (std::fabs(K) >= 0.001f) {
        MP_Params& p = pass.Begin(3);
        p.p[0][0] = 0.2f;
        p.p[1][0] = K;
        p.p[2][0] = 0.25f * K;
        pass.Run("MP_calcPixelGaussAura");
    }

    if (std::fabs(r[23]) >= 0.001f || std::fabs(r[24] - 1.0f) >= 0.001f) {
        MP_Params& p = pass.Begin(2);
        p.p[0][0] = r[23];
        p.p[1][0] = r[24];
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
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(int(fullWidth), int(fullHeight),
                                                                               size.width(), size.height());
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    FilmPass pass(buffer, size, params.get());

    const float s = m_fFilmTypeIntensity;
    const float g = m_fFilmTypeGrain;
    const float d = 0.5f * (1.0f - s);

    RunColourSteps(pass, r, s, d);
    RunToneSteps(pass, r, s, d, g);
}
