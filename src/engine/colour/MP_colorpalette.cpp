// Colour palette and colour spectrum (see MP_colorpalette.h). A pixel's direction
// (its colour plus 0.001, made a unit vector) is compared with the eight unit
// reference colours by the sum of absolute differences; the similarities, raised to
// each family's power by repeated multiplication, weight the families' amounts into
// one sum F, and the saturation of the model of MP_hsv.h moves by sqrt(S) x F.
#include "engine/colour/MP_colorpalette.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/colour/MP_colourop.h"
#include "engine/colour/MP_hsv.h"
#include "engine/tone/MP_tonehost.h"

namespace {

// Reference colours before normalising, in slot order: red, orange, yellow, green,
// cyan ("Himmelblau"), blue ("Königsblau"), magenta ("Lila"), rose ("Magenta").
constexpr float kReferences[8][3] = {{1.f, 0.01f, 0.01f}, {1.f, 0.5f, 0.01f},  {1.f, 1.f, 0.01f},
                                     {0.01f, 1.f, 0.01f}, {0.01f, 1.f, 1.f},   {0.01f, 0.01f, 1.f},
                                     {1.f, 0.01f, 1.f},   {1.f, 0.05f, 0.5f}};

struct PaletteValues : TaskParamsV {
    float family_amount[8] = {};
    float3 reference[8] = {};
};

// sim^power for the powers of the table (4, 12, 12, 3, 7, 2, 12, 12).
inline float familyPower(int32_t k, float s)
{
    const float s2 = s * s;
    switch (k) {
    case 0: return s2 * s2;
    case 3: return s2 * s;
    case 4: return s2 * s2 * s2 * s;
    case 5: return s2;
    default: {
        const float s6 = s2 * s2 * s2;
        return s6 * s6;
    }
    }
}

template <bool Spectrum> struct PaletteColour {
    static float3 of(const PaletteValues& v, const MP_Params&, float3 c);
};
template <bool Spectrum> inline float3 PaletteColour<Spectrum>::of(const PaletteValues& v, const MP_Params&, float3 c)
{
    const float3 u = MP_normalize(float3{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
    float F = 0.f;
    for (int32_t k = 0; k < 8; ++k) {
        const float3 q = v.reference[k];
        const float sim = 1.f - 0.3333f * (std::fabs(u.x - q.x) + std::fabs(u.y - q.y) + std::fabs(u.z - q.z));
        F += v.family_amount[k] * familyPower(k, sim);
    }
    const MP_Hsv hsv = MP_rgbToHsv(c);
    const float sixths = hsv.v > 0.f ? hsv.h / 60.f : 0.f;
    const float s = MP_clamp(hsv.s + sqrtf(hsv.s) * F, 0.001f, 1.f);
    const float val = Spectrum ? MP_clamp(hsv.v - 0.5f * F, 0.001f, 1.f) : hsv.v;
    return MP_hsvSixthsToRgb(sixths, s, val, c);
}

template <bool Spectrum> using PaletteOp = MP_FloatColourOp<PaletteValues, PaletteColour<Spectrum>>;

int32_t runPalette(int32_t width, int32_t height, float* source, float* dest, MP_Params* params, MP_TaskFunc full,
                   MP_TaskFunc reduced)
{
    static_assert(int(ColorPaletteRows::Layer) == 8 && int(ColorSpectrumRows::Layer) == 8 &&
                  int(ColorPaletteRows::Geometry) == 9 && int(ColorSpectrumRows::Geometry) == 9);
    PaletteValues v;
    for (int32_t k = 0; k < 8; ++k) {
        v.family_amount[k] = 2.f * MP_value(params, k) - 1.f;
        v.reference[k] = MP_normalize(float3{kReferences[k][0], kReferences[k][1], kReferences[k][2]});
    }
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorPaletteRows::Layer, ColorPaletteRows::Geometry, full, reduced},
                           [](PaletteValues&, bool) {});
}

} // namespace

void MP_Task_calcPixelColorPalette(TaskFuncParams t) { MP_Task_fullRows<PaletteOp<false>>(t); }
void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams t) { MP_Task_reducedRows<PaletteOp<false>>(t); }
void MP_Task_calcPixelColorSpectrum(TaskFuncParams t) { MP_Task_fullRows<PaletteOp<true>>(t); }
void MP_Task_calcPixelColorSpectrumReduced(TaskFuncParams t) { MP_Task_reducedRows<PaletteOp<true>>(t); }

int32_t MP_calcPixelColorPalette(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    return runPalette(width, height, source, dest, params, MP_Task_calcPixelColorPalette,
                      MP_Task_calcPixelColorPaletteReduced);
}

int32_t MP_calcPixelColorSpectrum(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    return runPalette(width, height, source, dest, params, MP_Task_calcPixelColorSpectrum,
                      MP_Task_calcPixelColorSpectrumReduced);
}
