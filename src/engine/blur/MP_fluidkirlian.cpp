// Liquify: soft Kirlian's stream lines with a constant pull towards the top and a
// doubled sideways pull, so every pixel gathers colour from above and the picture
// seems to run down. The stream pass works on the transposed picture, whose bands
// are picture columns; the caller's source is turned back before the merge.
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"

namespace {

// Vertical pull of every step, pixels per step squared.
constexpr float kDownPull = 0.15f;

// The accumulation is in transposed layout: picture pixel (x, y) at x x H + y.
struct LiquifyValues : MP_KirlianStreamValues {
    const uint16_t* transposed = nullptr; // the source while turned (H x W)
};

// The merge's effect: the average gathered for picture pixel (x, y).
struct LiquifyMergeOp {
    using Values = LiquifyValues;
    struct Row {
        const Values& v;
        int32_t y;
        Row(const Values& values, const MP_Params&, int32_t row) : v(values), y(row) {}
        float3 effect(int32_t x, float3) const
        {
            const float* a = v.accum + (size_t(x) * size_t(v.sizey) + size_t(y)) * 3;
            return float3{a[0] * MP_SAMPLE_SCALE, a[1] * MP_SAMPLE_SCALE, a[2] * MP_SAMPLE_SCALE};
        }
    };
};

} // namespace

void MP_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams t)
{
    const LiquifyValues& v = *static_cast<const LiquifyValues*>(t.values);
    const size_t W = size_t(v.sizex);
    MP_kirlianPrescaleGradient(v.gradient + size_t(t.yfrom) * W * 3, size_t(t.yto - t.yfrom) * W, 2.f * v.pull,
                               v.pull, kDownPull);
}

void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams t) { MP_Task_kirlianTranspose(t); }
void MP_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams t) { MP_Task_kirlianTranspose(t); }

void MP_Task_calcPixelFluidKirlian(TaskFuncParams t)
{
    const LiquifyValues& v = *static_cast<const LiquifyValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey;
    MP_KirlianStream s;
    s.image = v.transposed;
    s.gradient = v.gradient;
    s.W = W;
    s.H = H;
    s.pullX = 2.f * v.pull;
    s.pullY = v.pull;
    s.shiftY = kDownPull;
    s.fixedPoint = v.fixedPoint;
    s.transposed = true;
    MP_KirlianStreamGroup group(s);
    // Transposed rows are picture columns x, transposed columns picture rows y.
    for (int32_t x = t.yfrom; x < t.yto; ++x)
        for (int32_t y = t.extra0; y < H; y += t.extra1) {
            float m = 1.f;
            if (t.params->geometry_needed != 0)
                m = MP_calcGeometryMethodOpacity(x, y, W, H, v.geometryrow, t.params);
            const int32_t n = MP_max(1, int32_t(m * float(v.length)));
            group.add(x, y, n, v.accum + (size_t(x) * size_t(H) + size_t(y)) * 3);
        }
    group.flush();
}

void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams t) { MP_Task_fullRows<LiquifyMergeOp>(t); }

int32_t MP_calcPixelFluidKirlian(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    MP_KirlianClock clock(false);
    const size_t pixels = size_t(W) * size_t(H);
    uint16_t* picture = reinterpret_cast<uint16_t*>(source);
    LiquifyValues v;
    std::optional<MP_HostBuffer> gradient;
    if (MP_kirlianStreamStart(v, W, H, source, dest, params, gradient, clock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Held until the source is turned back, so a failure below still restores it.
    MP_KirlianTransposition turned(picture, W, H, params, MP_TaskRotate1_calcPixelFluidKirlian,
                                   MP_TaskRotate2_calcPixelFluidKirlian);
    if (!turned.ok())
        return MP_OUTOFMEMORY;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    if (v.fixedPoint)
        MP_runRowPass(MP_TaskGradPrep_calcPixelFluidKirlian, tpl, H);
    turned.forward(v.gradient);
    v.transposed = picture;
    MP_HostBuffer accum(pixels * 12);
    if (!accum.ok())
        return MP_OUTOFMEMORY;
    v.accum = accum.as<float>();
    std::memset(v.accum, 0, pixels * 12);
    MP_kirlianRunStreakBands(MP_Task_calcPixelFluidKirlian, tpl, W, 32);
    turned.restore();
    MP_runRowPass(MP_Task_calcPixelFluidKirlianMergeReduced, tpl, H);
    return MP_SUCCESS;
}
