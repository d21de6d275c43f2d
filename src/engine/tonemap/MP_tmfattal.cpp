// Fattal tone mapping ("Tonemapping Fattal") and its single iteration step.
//
// Each pixel's tone-compressed colour is multiplied by one factor from its
// neighbourhood's range-weighted mean m and deviation: F = 1 - s + s (m / s)^(dev
// - 0.95), above 1 where the surroundings are darker than the strength s and
// below 1 where they are brighter; a busy neighbourhood flattens it towards 1.
// The full and reduced tasks take the centre luminance from the pixel's own
// colour in floating point, the size-1 task from the luminance picture.
//
// The step (MP_ITER_calcPixelTMfattal) is the same operator on its caller's
// buffers with a tabulated factor of fixed exponent 0.0625 and no deviation term;
// it reports no progress. Only the iterative operators call it.
#include "engine/tonemap/MP_tonemap.h"

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/tonemap/MP_tmscheme.h"

namespace {

using namespace tmo;

// Centre of the full and reduced tasks: the luminance of the pixel's own colour.
Centre colourCentre(const Values& v, const uint16_t* px, int L, Variant var)
{
    if (var == Variant::Size1)
        return Centre{L, float(L) * MP_SAMPLE_SCALE};
    const float3 c0 = MP_pixelToFloat(px);
    float lum0;
    if (v.colmap != nullptr) {
        const size_t i = size_t(px - v.base);
        const float k = 1.f / 32767.f;
        lum0 = v.colmap[i] * k * c0.x + v.colmap[i + 1] * k * c0.y + v.colmap[i + 2] * k * c0.z;
    } else {
        lum0 = v.lumr * c0.x + v.lumg * c0.y + v.lumb * c0.z;
    }
    const float x = 65535.f * lum0;
    return Centre{x >= 65535.f ? 65535 : (x > 0.f ? int(x) : 0), lum0};
}

struct Fattal {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMfattal);
    static constexpr unsigned kSums = kSumL;
    static float strength(const MP_Params& p) { return MP_value(p, kRows.strength) + kEpsilon; }
    static Centre centre(const Values& v, const uint16_t* px, int L, Variant var) { return colourCentre(v, px, L, var); }
    static void tables(const Values& v, int first, int end) { schemeTables(v, first, end); }
    static float3 formula(const Values& v, float3 c, const Centre&, const Window& w, Variant)
    {
        const float s = v.strength;
        const float m = w.lumsum();
        const float J = m <= 0.f ? 0.f : (s / m) * powf(m * (1.f / s), 0.05f + w.lumdist());
        return scale(c, (1.f - s) + s * J);
    }
    static int maskIndex(const Centre& c, Variant var) { return var == Variant::Size1 ? c.L0 : index16(c.lum0); }
};

// Fixed spatial weights of the step's 3 x 3 task: centre (1 / 0.001), edges, corners.
constexpr float kStepCentre = 999.999939f;
constexpr float kStepEdge = 0.99998498f;
constexpr float kStepCorner = 0.999969006f;

// The step reads the iterating kernel's private record as a Fattal record.
struct FattalStep {
    static constexpr Scale kScale = Scale::Flat;
    static constexpr Rows kRows = MP_TM_ROWS(TMfattal);
    static constexpr unsigned kSums = kSumL;
    static float strength(const MP_Params& p) { return 0.999f * MP_value(p, kRows.strength) + kEpsilon; }
    static Centre centre(const Values& v, const uint16_t* px, int L, Variant var) { return colourCentre(v, px, L, var); }
    static void tables(const Values& v, int first, int end)
    {
        schemeTables(v, first, end);
        const float s = v.strength;
        for (int i = first; i < end; ++i) {
            rw::setTwoSided(MP_temp4_table, i, MP_temp_table[i]);
            const float x = float(i) * MP_SAMPLE_SCALE;
            MP_temp5_table[i] = i == 0 ? 1.f - s : (s * s / x) * powf(x / s, 0.0625f) + (1.f - s);
        }
    }
    static float3 formula(const Values&, float3 c, const Centre&, const Window& w, Variant var)
    {
        return scale(c, MP_temp5_table[var == Variant::Size1 ? w.mean16() : index16(w.lumsum())]);
    }
    static int maskIndex(const Centre& c, Variant var) { return Fattal::maskIndex(c, var); }
    // The 3 x 3 task's sums with fixed spatial weights; without edge protection the
    // range weight is the two-sided table's at the signed difference and only the
    // mean is formed.
    static Window size1(const Values& v, int L0, const Ring& r)
    {
        Window w;
        for (int k = 0; k < 9; ++k) {
            const int L = r.L[k];
            float ww;
            if (k == 4)
                ww = kStepCentre;
            else
                ww = (k % 2 ? kStepEdge : kStepCorner) *
                     (v.edge ? MP_temp_table[rw::absDiff(L0, L)] : MP_temp4_table[65536 + (L0 - L)]);
            w.W += ww;
            w.SL += ww * float(L);
            if (v.edge)
                w.SD += ww * float(rw::absDiff(L0, L));
        }
        w.e = (1.f / w.W) * MP_SAMPLE_SCALE;
        return w;
    }
};

} // namespace

int32_t MP_calcPixelTMfattal(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params)
{
    return runOperator<Fattal>(width, height, source, dest, srcPixelSize, dstPixelSize, params, Buffers::OwnLum);
}

int32_t MP_ITER_calcPixelTMfattal(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params, uint16_t* lum, uint16_t* colmap)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    Plan plan = planOf<FattalStep>(Buffers::OwnLum, *params);
    plan.progress = false;
    const StepBuffers buffers{lum, colmap};
    return runDriver(plan, width, height, source, dest, srcPixelSize, dstPixelSize, params, &buffers);
}
