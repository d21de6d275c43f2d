// Chroma balancing (see MP_balancechroma.h). Per pixel, n times: the channels
// are lowered along the normalised vector of their squares (the dominant channel
// loses most; bright pixels less) and rescaled to the luminance they had, mixed in
// by a weight that fades out below 1/15 of full scale. The balanced colour then
// goes through the colour-strength curve.
//
// Two guards against weights the record should not hold: a luminance above 1
// (weights summing above 1) lowers nothing instead of taking the root of a
// negative number, and a pixel whose lowered colour has no luminance (every weight
// 0) comes out as it went in.
#include "engine/colour/MP_balancechroma.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_colorstrength.h"
#include "engine/colour/MP_colourop.h"
#include "engine/tone/MP_tonehost.h"

namespace {

struct BalanceValues : TaskParamsV {
    float balance_strength = 0.05f;
    int32_t balance_iterations = 10;
    float intensity_exponent = 1.625f;
    float intensity_norm = 1.f;
};

inline float lum(const MP_Params& p, float3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; }

// The balanced, curved and masked colour of c; c itself when the balance finds no luminance.
struct BalancedColour {
    static float3 of(const BalanceValues& v, const MP_Params& p, float3 c);
};
inline float3 BalancedColour::of(const BalanceValues& v, const MP_Params& p, float3 c)
{
    const float L0 = lum(p, c);
    const float E = 15.f * L0 < 1.f ? 15.f * L0 : 1.f;
    float3 b = c;
    for (int32_t it = 0; it < v.balance_iterations; ++it) {
        const float L = lum(p, b);
        const float qr = b.x * b.x + 0.001f, qg = b.y * b.y + 0.001f, qb = b.z * b.z + 0.001f;
        const float rest = 1.f - L;
        const float t = sqrtf((rest > 0.f ? rest : 0.f) / (qr * qr + qg * qg + qb * qb)) * v.balance_strength;
        const float ur = b.x - qr * t, ug = b.y - qg * t, ub = b.z - qb * t;
        const float3 u{ur > 0.001f ? ur : 0.001f, ug > 0.001f ? ug : 0.001f, ub > 0.001f ? ub : 0.001f};
        const float lu = lum(p, u);
        if (!(lu > 0.f))
            return c;
        const float k = E * L / lu;
        const float nr = b.x * (1.f - E) + u.x * k, ng = b.y * (1.f - E) + u.y * k, nb = b.z * (1.f - E) + u.z * k;
        b = float3{nr < 1.f ? nr : 1.f, ng < 1.f ? ng : 1.f, nb < 1.f ? nb : 1.f};
    }
    const float3 e = MP_colourStrengthCurve(MP_temp_table, b);
    const float m = MP_temp2_table[MP_tableIndex(65535.f * L0)];
    return float3{c.x * (1.f - m) + e.x * m, c.y * (1.f - m) + e.y * m, c.z * (1.f - m) + e.z * m};
}

using BalanceOp = MP_FloatColourOp<BalanceValues, BalancedColour>;

} // namespace

void MP_TaskPre1_calcPixelBalanceChroma(TaskFuncParams t)
{
    const auto& v = *static_cast<const BalanceValues*>(t.values);
    MP_fillColourStrengthTable(t.yfrom, t.yto, MP_temp_table, v.intensity_exponent, v.intensity_norm);
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, BalanceChromaRows::Mask);
}
void MP_Task_calcPixelBalanceChroma(TaskFuncParams t) { MP_Task_fullRows<BalanceOp>(t); }
void MP_Task_calcPixelBalanceChromaReduced(TaskFuncParams t) { MP_Task_reducedRows<BalanceOp>(t); }

int32_t MP_calcPixelBalanceChroma(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    BalanceValues v;
    v.balance_strength = 0.1f * MP_value(params, BalanceChromaRows::Strength);
    // A position outside the slider (a direct caller) counts as its nearest end: 1 ... 20 iterations.
    const float it = MP_value(params, BalanceChromaRows::Iterations);
    v.balance_iterations = int32_t(0.1f + 19.f * (it > 0.f ? (it < 1.f ? it : 1.f) : 0.f)) + 1;
    const float n = float(v.balance_iterations);
    v.intensity_exponent = ((v.balance_strength * 1.5f * n) / 20.f + 0.5f - 0.375f) * 10.f;
    v.intensity_norm = MP_colourStrengthNormSingle(v.intensity_exponent);
    MP_PointHostSetup setup{BalanceChromaRows::Layer, BalanceChromaRows::Geometry, MP_Task_calcPixelBalanceChroma,
                            MP_Task_calcPixelBalanceChromaReduced};
    setup.progressEvery = 1;
    return MP_runPointHost(width, height, source, dest, params, v, setup, [params](BalanceValues& values, bool) {
        MP_runTablePass(MP_TaskPre1_calcPixelBalanceChroma, params, &values);
    });
}
