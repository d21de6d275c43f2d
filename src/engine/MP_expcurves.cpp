// Exposure curves. Each host builds its curve once per run as a table (one wave
// over the 65536 entries) and then maps every sample through it (one wave over
// the rows, every range queued), so no power function runs per pixel. Every
// output pixel depends only on the same input pixel: source and destination may
// be one buffer.
#include "engine/MP_expcurves.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

namespace {

constexpr float kScale = 1.52590219e-05f; // 1/65535

struct CurveValues : TaskValues {
    float invOld = 1.f;  // re-exposure: 1 / e_old
    float eNew = 1.f;    // re-exposure: e_new
    float t = 0.f;       // synthetic exposure: shape t and exponent e
    float e = 1.f;
};

// A 16-bit table entry from a curve value 0..1: 0 below, 65535 above.
inline uint16_t tableEntry(float d)
{
    if (d < 0.f)
        return 0;
    if (d > 1.f)
        return 65535;
    return d >= 0.f ? uint16_t(int32_t(d * 65535.f)) : 0;
}

// A channel value 0..1 stored as a sample; NaN gives 0.
inline uint16_t storeChannel(float c)
{
    if (c > 1.f)
        return 65535;
    if (!(c >= 0.f))
        return 0;
    return uint16_t(int32_t(c * 65535.f));
}

void lookupRows(TaskFuncParams t)
{
    const auto& v = *t.values;
    const auto* table = static_cast<const uint16_t*>(v.scratch);
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; ++i)
        dst[i] = table[src[i]];
}

template <bool Brighten> void syntheticRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const CurveValues*>(t.values);
    const MP_Params& p = *t.params;
    const float a = Brighten ? v.t * 0.5f : v.t * -0.125f;
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; i += 3) {
        const float r = float(src[i]) * kScale, g = float(src[i + 1]) * kScale, b = float(src[i + 2]) * kScale;
        // Clamped on both sides: weights set by the user may push the luminance out of 0..1.
        const float l = (p.lumr * r + p.lumg * g + p.lumb * b + 0.001f) * 65535.f;
        const int32_t index = l >= 65535.f ? 65535 : (l > 0.f ? int32_t(l) : 0);
        const float f = MP_temp_table[index];
        dst[i] = storeChannel(r * f + a);
        dst[i + 1] = storeChannel(g * f + a);
        dst[i + 2] = storeChannel(b * f + a);
    }
}

bool validRun(int32_t sizex, int32_t sizey, const float* source, const float* dest, const MP_Params* params)
{
    return sizex > 0 && sizey > 0 && source != nullptr && dest != nullptr && params != nullptr;
}

// What a run that cannot go on returns: MP_ZEROPOINTER for a missing buffer or
// record, MP_SUCCESS for an empty picture.
int32_t skippedRun(const float* source, const float* dest, const MP_Params* params)
{
    return source == nullptr || dest == nullptr || params == nullptr ? MP_ZEROPOINTER : MP_SUCCESS;
}

// The values of a run over the whole picture, with its table in `table`.
CurveValues curveValues(int32_t sizex, int32_t sizey, float* source, float* dest, void* table)
{
    CurveValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = dest;
    v.scratch = table;
    return v;
}

} // namespace

// ---- Black and white point -----------------------------------------------------------------------

uint16_t MP_pointTableEntry(int32_t i, float black, float white)
{
    const float range = white - black;
    if (!(range > 0.f))
        return uint16_t(i);
    return tableEntry((float(i) * kScale - black) * (1.f / range));
}

void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams t)
{
    const MP_Params& p = *t.params;
    auto* table = static_cast<uint16_t*>(t.values->scratch);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        table[i] = MP_pointTableEntry(i, p.lummin, p.lummax);
}
void MP_Task_calcPixelbwpoint(TaskFuncParams t) { lookupRows(t); }

int32_t MP_calcPixelbwpoint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    if (!validRun(sizex, sizey, source, dest, params))
        return skippedRun(source, dest, params);
    void* table = MP_UpdateBuffer(131072);
    if (table == nullptr)
        return MP_OUTOFMEMORY;
    CurveValues v = curveValues(sizex, sizey, source, dest, table);
    MP_runTablePass(MP_TaskPre1_calcPixelbwpoint, params, &v);
    MP_runRowPass(MP_Task_calcPixelbwpoint, params, &v, sizey, true);
    return MP_SUCCESS;
}

// ---- Re-exposure -------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelReExposePicture(TaskFuncParams t)
{
    const auto& v = *static_cast<const CurveValues*>(t.values);
    auto* table = static_cast<uint16_t*>(v.scratch);
    const float e = v.invOld * v.eNew;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        table[i] = uint16_t(int32_t(std::pow(float(i) * kScale, e) * 65535.f));
}
void MP_Task_calcPixelReExposePicture(TaskFuncParams t) { lookupRows(t); }

int32_t MP_calcPixelReExposePicture(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                                    MP_Params* params)
{
    if (!validRun(sizex, sizey, source, dest, params))
        return skippedRun(source, dest, params);
    auto* table = static_cast<uint16_t*>(std::malloc(131072));
    if (table == nullptr)
        return MP_OUTOFMEMORY;
    CurveValues v = curveValues(sizex, sizey, source, dest, table);
    v.invOld = 1.f / MP_pow((1.f - MP_value(params, ReExposePictureRows::Current)) + 0.5f, 1.3f);
    v.eNew = MP_pow((1.f - MP_value(params, ReExposePictureRows::Target)) + 0.5f, 1.3f);
    MP_runTablePass(MP_TaskPre1_calcPixelReExposePicture, params, &v);
    MP_runRowPass(MP_Task_calcPixelReExposePicture, params, &v, sizey, true);
    std::free(table);
    return MP_SUCCESS;
}

// ---- Synthetic exposure ----------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams t)
{
    const auto& v = *static_cast<const CurveValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = std::pow(float(i) * kScale, v.e - 1.f);
}
void MP_Task_calcPixelSyntheticExposePictureBrighten(TaskFuncParams t) { syntheticRows<true>(t); }
void MP_Task_calcPixelSyntheticExposePictureDarken(TaskFuncParams t) { syntheticRows<false>(t); }

int32_t MP_calcPixelSyntheticExposePicture(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                                           uint32_t, MP_Params* params)
{
    if (!validRun(sizex, sizey, source, dest, params))
        return skippedRun(source, dest, params);
    const float value = MP_value(params, SyntheticExposePictureRows::Exposure);
    const bool brighten = value > 0.5f;
    CurveValues v = curveValues(sizex, sizey, source, dest, nullptr);
    v.t = brighten ? (value - 0.5f) * 2.f : (0.5f - value) * 2.f;
    v.e = brighten ? 1.f / ((v.t + v.t) + 1.f) : (v.t + v.t) + 1.f;
    MP_runTablePass(MP_TaskPre1_calcPixelSyntheticExposePicture, params, &v);
    MP_runRowPass(brighten ? MP_Task_calcPixelSyntheticExposePictureBrighten
                           : MP_Task_calcPixelSyntheticExposePictureDarken,
                  params, &v, sizey, true);
    return MP_SUCCESS;
}
