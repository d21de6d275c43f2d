// Shared curve tables. Each builder writes its curve constant into a values
// record and fills the table with one wave of tasks over the entries.
//
// The caches keep the arguments of the last call (as the sliders last stood)
// and, separately, whether a table has been built at all: the start value -1 of
// the cached arguments is itself a legal argument and must not pass for a
// table that was never built.
#include "engine/MP_curvetables.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace {

constexpr float kScale = 1.52590219e-05f; // 1/65535

float licomp_act = -1.f;
bool litable_built = false;
float exponent_act = -1.f;
float multiplier_act = -1.f;
bool eptable_built = false;

struct CurveTableValues : TaskValues {
    float c = 0.f;          // manual weight: strength + strength
    float x = 1.f;          // tone compression: exponent
    float exponent = 1.f;   // edge protection
    float multiplier = 1.f;
};

// True when the whole table was written (no task dropped by a cancel request).
bool runTable(MP_TaskFunc task, CurveTableValues& v) { return !MP_runTablePass(task, nullptr, &v); }

} // namespace

void MP_TaskPre_calcPixelMWtable(TaskFuncParams t)
{
    const float c = static_cast<const CurveTableValues*>(t.values)->c;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float e = float(i - 32768) * (1.f / 32768.f);
        float v;
        if (c < 1.f)
            v = c * MP_sign(e) * std::pow(MP_fabs(e), 0.5f + 0.5f * c) * 32767.f;
        else
            v = MP_clamp(c * e, -1.f, 1.f) * 32767.f;
        MP_mwtemp_table[i] = int16_t(int32_t(v));
    }
}

void MP_TaskPre_calcPixelLItable(TaskFuncParams t)
{
    const float x = static_cast<const CurveTableValues*>(t.values)->x;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_litemp_table[i] = std::pow(float(i) * kScale, x);
}

void MP_TaskPre_calcPixelEPtable(TaskFuncParams t)
{
    const auto& v = *static_cast<const CurveTableValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_eptemp_table[i] = 1.f - std::pow(float(i) * kScale, v.exponent) * v.multiplier;
}

void MP_Pre_calcPixelMWtable(float strength)
{
    CurveTableValues v;
    v.c = strength + strength;
    runTable(MP_TaskPre_calcPixelMWtable, v);
}

void MP_Pre_calcPixelLItable(float compression)
{
    // NaN never equals the cached value, so it rebuilds, as any changed value does.
    if (!(litable_built && compression == licomp_act)) {
        CurveTableValues v;
        v.x = (compression * 0.999f + 1.f) + 0.001f;
        litable_built = runTable(MP_TaskPre_calcPixelLItable, v);
    }
    licomp_act = compression;
}

void MP_Pre_calcPixelEPtable(float exponent, float multiplier)
{
    const bool same = exponent == exponent_act && multiplier == multiplier_act;
    if (!(eptable_built && same) && multiplier >= 0.001f) {
        CurveTableValues v;
        v.exponent = exponent;
        v.multiplier = multiplier;
        eptable_built = runTable(MP_TaskPre_calcPixelEPtable, v);
    }
    exponent_act = exponent;
    multiplier_act = multiplier;
}

void MP_ResetCurveTableCache()
{
    licomp_act = -1.f;
    litable_built = false;
    exponent_act = -1.f;
    multiplier_act = -1.f;
    eptable_built = false;
}
