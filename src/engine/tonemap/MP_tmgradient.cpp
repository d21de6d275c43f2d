// Gradient tone mapping: three operators that weigh the pixel against the
// range-weighted mean luminance of its window and the local deviation there.
//
//   TMgradlum      ("Tonemapping Gradient-Luminanz"): compresses by 0.75 / (L0 +
//                  0.01) and pulls the colour towards its unit direction in
//                  proportion to mean x deviation;
//   TMconstgradlum ("Tonemapping Konstanter Gradient"): mixes the colour with 0.75
//                  / (mean + 0.01) times itself, the fourth root of the deviation
//                  deciding the mix;
//   TMlummeangrad  ("Tonemapping Mittelwert-Gradient"): 1 / (mean + 0.01) plus the
//                  signed difference to the mean raised to 1 - strength' / 2,
//                  tabulated per run.
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/tonemap/MP_tmscheme.h"

namespace {

using namespace tmo;

float plusEpsilon(const MP_Params& p, const Rows& rows) { return MP_value(p, rows.strength) + kEpsilon; }

struct GradLum {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMgradlum);
    static constexpr unsigned kSums = kSumL | kSumD;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window& w, Variant)
    {
        const float g = 0.99f * v.strength;
        const float m = 1.f / (0.01f + ctr.lum0);
        const float q = m * w.lumsum() * w.lumdist();
        return scale(c, (1.f - g + 0.75f * g * m) * (1.f - q) + q / std::sqrt(norm2eps(c)));
    }
    // The full and reduced tasks recompute the index from the normalised luminance.
    static int maskIndex(const Centre& c, Variant var) { return var == Variant::Size1 ? c.L0 : index16(c.lum0); }
};

struct ConstGradLum {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMconstgradlum);
    static constexpr unsigned kSums = kSumL | kSumD;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre&, const Window& w, Variant)
    {
        const float q = std::sqrt(std::sqrt(w.lumdist()));
        const float t = v.strength;
        return scale(c, (1.f - t) + t * (q + (1.f - q) * 0.75f / (w.lumsum() + 0.01f)));
    }
    static int maskIndex(const Centre& c, Variant) { return c.L0; }
};

struct LumMeanGrad {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMlummeangrad);
    static constexpr unsigned kSums = kSumL | kSumV;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end)
    {
        schemeTables(v, first, end);
        const float e = 1.f - 0.5f * v.strength;
        for (int i = first; i < end; ++i)
            MP_temp4_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
    }
    static float3 formula(const Values& v, float3 c, const Centre&, const Window& w, Variant)
    {
        float C = 1.f / (w.lumsum() + 0.01f);
        const float D = w.SV * w.e;
        if (D < 0.f)
            C = C - MP_temp4_table[index16(-D)];
        else
            C = C + MP_temp4_table[index16(D)];
        const float t = v.strength;
        return scale(c, (1.f - t) + t * C);
    }
    static int maskIndex(const Centre& c, Variant) { return c.L0; }
};

} // namespace

int32_t MP_calcPixelTMgradlum(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<GradLum>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMconstgradlum(int32_t width, int32_t height, float* source, float* dest,
                                   uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<ConstGradLum>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMlummeangrad(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<LumMeanGrad>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}
