// Sigmoid and intensity tone mapping.
//
//   TMsigmoid ("Tonemapping Sigmoid"): divides the pixel's luminance by a
//             logistic curve of its log-luminance whose midpoint moves with the
//             signed luminance difference to the range-weighted neighbourhood;
//   TMintense (no catalogue entry): scales the colour by a strength-dependent
//             factor over the luminance and raises each channel to 1.5 - luminance.
// Both take the flat spatial scale and the mask spline at the pixel's luminance.
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/tonemap/MP_tmscheme.h"

namespace {

using namespace tmo;

struct Sigmoid {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMsigmoid);
    static constexpr unsigned kSums = kSumV;
    static float strength(const MP_Params& p) { return MP_value(p, kRows.strength) + kEpsilon; }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window& w, Variant)
    {
        const float d = 16.f * w.SV * (1.f / w.W) * MP_SAMPLE_SCALE;
        const float u = 8.f * MP_log2_table[ctr.L0] - 4.f;
        const float E = expf(d - u);
        const float t = v.strength;
        const float f = (1.f - t) + (E + 1.f) * ctr.lum0 * (1.f / std::sqrt(norm2eps(c)) + 1.f) * t * 0.5f;
        return scale(c, f);
    }
    static int maskIndex(const Centre& c, Variant) { return c.L0; }
};

struct Intense {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMintense);
    static constexpr unsigned kSums = 0;
    static float strength(const MP_Params& p) { return MP_value(p, kRows.strength) + kEpsilon; }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window&, Variant)
    {
        const float lum0 = ctr.lum0;
        const float q = lum0 > 0.f ? (0.4f * v.strength + 0.1f) / lum0 * 1.5f : 0.f;
        const float e = 1.5f - lum0;
        return float3{powf(q * c.x, e), powf(q * c.y, e), powf(q * c.z, e)};
    }
    static int maskIndex(const Centre& c, Variant) { return c.L0; }
};

} // namespace

int32_t MP_calcPixelTMsigmoid(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<Sigmoid>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMintense(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<Intense>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}
