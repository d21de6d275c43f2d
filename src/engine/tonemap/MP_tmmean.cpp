// Mean-based tone mapping: four operators that rescale each pixel by a function
// of the range-weighted mean luminance around it.
//
//   TMmeanlog  ("Tonemapping Mittelwert"): a gain from the ratio of logarithms of
//              the strength and the local mean, tabulated per run;
//   TMmeanexp  ("Tonemapping Mittelwert-Exponent"): ((L0 + e) 0.75 / mean)^(1.5 e);
//   TMmeanlin  ("Tonemapping Quotient"): (L0 + 1) over the colour's length and one
//              plus the mean less the signed-root detail, held within 1 .. 2;
//   TMmeandiff ("Tonemapping Surreal"): part of the colour replaced by the
//              range-weighted mean colour; it reads neighbours' colours, so its
//              tasks write the scratch image and the driver copies it at the end.
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/tonemap/MP_tmscheme.h"

namespace {

using namespace tmo;

// The common strength' of the family: the strength row + 0.001.
float plusEpsilon(const MP_Params& p, const Rows& rows) { return MP_value(p, rows.strength) + kEpsilon; }

struct MeanLog {
    static constexpr Scale kScale = Scale::Gaussian;
    static constexpr Rows kRows = MP_TM_ROWS(TMmeanlog);
    static constexpr unsigned kSums = kSumL;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end)
    {
        schemeTables(v, first, end);
        const float e = 0.999f * v.strength;
        const float A = powf(MP_log2_table[index16(e)], e);
        for (int i = first; i < end; ++i)
            MP_temp4_table[i] = A / powf(MP_log2_table[i], e);
    }
    static float3 formula(const Values&, float3 c, const Centre&, const Window& w, Variant var)
    {
        const int m = var == Variant::Full ? index16(w.lumsum()) : w.mean16();
        return scale(c, MP_temp4_table[m]);
    }
    static int maskIndex(const Centre& c, Variant var) { return var == Variant::Full ? index16(c.lum0) : c.L0; }
};

struct MeanExp {
    static constexpr Scale kScale = Scale::Gaussian;
    static constexpr Rows kRows = MP_TM_ROWS(TMmeanexp);
    static constexpr unsigned kSums = kSumL;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window& w, Variant)
    {
        const float e = 0.999f * v.strength;
        const float mean = w.lumsum();
        const float q = mean <= 0.f ? 1.f : powf((ctr.lum0 + e) * 0.75f / mean, 1.5f * e);
        return scale(c, q);
    }
    static int maskIndex(const Centre& c, Variant var) { return MeanLog::maskIndex(c, var); }
};

struct MeanLin {
    static constexpr Scale kScale = Scale::Gaussian;
    static constexpr Rows kRows = MP_TM_ROWS(TMmeanlin);
    static constexpr unsigned kSums = kSumL | kSumR;
    static float strength(const MP_Params& p) { return plusEpsilon(p, kRows); }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window& w, Variant)
    {
        const float x = w.lumsum() - w.lumdet();
        const float D = x < 0.f ? 1.f : (x > 1.f ? 2.f : 1.f + x);
        const float len = std::sqrt(norm2eps(c));
        const float s = v.strength;
        return scale(c, (ctr.lum0 + 1.f) * (1.f / len) / D * s + (1.f - s));
    }
    static int maskIndex(const Centre& c, Variant var) { return MeanLog::maskIndex(c, var); }
};

struct MeanDiff {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMmeandiff);
    static constexpr unsigned kSums = kSumL | kSumC;
    static constexpr float kColourStart = 0.01f;
    static float strength(const MP_Params& p) { return 0.99f * MP_value(p, kRows.strength) + 0.01f; }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end, false); }
    static float3 formula(const Values& v, float3 c, const Centre& ctr, const Window& w, Variant)
    {
        const float k = (1.f / w.W) * MP_SAMPLE_SCALE;
        const float m[3] = {w.SC[0] * k, w.SC[1] * k, w.SC[2] * k};
        const float P = m[0] * m[1] * m[2] + kEpsilon;
        const float M = w.lumsum() + kEpsilon;
        const float s = v.strength;
        const float f = (ctr.lum0 + kEpsilon) / M * s;
        const float g = 1.f / std::sqrt(std::sqrt(P));
        const float r = 1.f - s;
        return float3{r * c.x + m[0] * g * f, r * c.y + m[1] * g * f, r * c.z + m[2] * g * f};
    }
    static int maskIndex(const Centre& c, Variant) { return c.L0; }
};

} // namespace

int32_t MP_calcPixelTMmeanlog(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<MeanLog>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMmeanexp(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<MeanExp>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMmeanlin(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<MeanLin>(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMmeandiff(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<MeanDiff>(width, height, source, dest, srcPixelSize, dstPixelSize, params,
                                 Buffers::ScratchOutput);
}
