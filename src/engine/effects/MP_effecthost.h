// The effect-kernel host: the one skeleton of the blur, glow, distortion, artistic,
// structure and overlay operators.
//
// Such a host reads its controls, optionally gets a copy-back buffer (the engine
// scratch buffer, for tasks that read other source pixels than the one they write),
// prepares the geometry masks of its geometry row, runs its pre-passes, chooses the
// full or the reduced band worker by its layer combo and runs the row bands, then
// copies the scratch buffer back. An operator writes only its values record
// (derived from MP_HostValues), its per-pixel body (see MP_Task_fullRows in
// MP_host.h), its named workers and a host of a few lines:
//
//   void MP_Task_calcPixelFoo(TaskFuncParams t) { MP_Task_fullRows<FooOp>(t); }
//   void MP_Task_calcPixelFooReduced(TaskFuncParams t) { MP_Task_reducedRows<FooOp>(t); }
//   int32_t MP_calcPixelFoo(int32_t w, int32_t h, float* src, float* dst, uint32_t, uint32_t outBytes,
//                           MP_Params* p)
//   {
//       FooOp::Values v;                       // the operator's own fields
//       v.strength = MP_value(p, FooRows::Strength); // (a missing texture: return MP_OUTOFMEMORY here)
//       return MP_runEffectHost<FooOp>(w, h, src, dst, outBytes, p, v,
//                                      {FooRows::Layer, FooRows::Geometry, /*progressEvery*/ 4, /*copyBack*/ true,
//                                       MP_Task_calcPixelFoo, MP_Task_calcPixelFooReduced});
//   }
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"

struct MP_EffectHostSetup {
    int32_t comboRow;          // parameter row of the layer combo
    int32_t geometryRow;       // parameter row of the geometry sets, -1 for none (reduced worker unless blended)
    int32_t progressEvery = 1; // progress after bands l with l % progressEvery == 0 (0: none)
    bool copyBack = false;     // tasks write the scratch buffer, copied to dest at the end
    MP_TaskFunc fullTask = nullptr;    // the kernel's named full worker (default MP_Task_fullRows<Op>)
    MP_TaskFunc reducedTask = nullptr; // its named reduced worker (default MP_Task_reducedRows<Op>)
    uint32_t srcPixelSize = 6;         // the host's inbytes: a copy-back host refuses anything but 6
    bool columnStrips = false;         // column-strip bands (MP_runColumnStripBands) instead of row bands
};

// A pre-pass hook that does nothing.
struct MP_NoPrePass {
    template <class Values> bool operator()(Values&) const { return true; }
};

// Column-strip workers over the same per-pixel body: every row of the task's
// columns [xfrom, xto), the row record built once per row and task.
template <class Op> void MP_Task_fullColumns(TaskFuncParams t)
{
    using Values = typename Op::Values;
    const Values& v = *static_cast<const Values*>(t.values);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = 0; y < v.sizey && t.xfrom < t.xto; ++y) {
        const typename Op::Row row(v, *t.params, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = t.xfrom; x < t.xto; ++x) {
            const size_t i = base + size_t(x) * 3;
            MP_fullWorkerPixel(ctx, x, y, src + i, dst + i, [&](float3 c0) { return row.effect(x, c0); });
        }
    }
}
template <class Op> void MP_Task_reducedColumns(TaskFuncParams t)
{
    using Values = typename Op::Values;
    const Values& v = *static_cast<const Values*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = 0; y < v.sizey && t.xfrom < t.xto; ++y) {
        const typename Op::Row row(v, *t.params, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = t.xfrom; x < t.xto; ++x)
            row.reduced(x, src + base + size_t(x) * 3, dst + base + size_t(x) * 3);
    }
}

// Runs the skeleton with Op's workers (MP_Task_fullRows<Op> / MP_Task_reducedRows<Op>),
// or the named ones of setup (an Op without a Row, whose workers live elsewhere, names both).
// values carries the operator's own fields; the skeleton sets sizex, sizey,
// source, dest (scratch when copyBack), scratch, layertype, layeropa and
// geometryrow. prePass(values) runs after the geometry preparation and before
// the band loop (table or row waves); it returns false for a failed allocation,
// which makes the host return -1. Returns 0 (also at once for an empty image), or
// -1 when the scratch buffer, the geometry buffers or the pre-pass's memory are not
// available (dest untouched). A copy-back host refuses pixels of other than 6 bytes
// (its tasks write 6) with -1, and after a cancel request it does not copy the
// partly written scratch buffer: dest keeps what it held.
template <class Op, class PrePass = MP_NoPrePass>
int32_t MP_runEffectHost(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t dstPixelSize,
                         MP_Params* params, typename Op::Values& values, const MP_EffectHostSetup& setup,
                         PrePass&& prePass = PrePass{})
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS; // nothing to compute
    if (setup.copyBack && (dstPixelSize != 6 || setup.srcPixelSize != 6))
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    void* scratch = nullptr;
    if (setup.copyBack) {
        scratch = MP_UpdateBuffer(bytes);
        if (scratch == nullptr)
            return MP_OUTOFMEMORY;
    }
    if (setup.geometryRow >= 0) {
        if (MP_calcPrepareGeometry(sizex, sizey, setup.geometryRow, params) != 0)
            return MP_OUTOFMEMORY;
    } else {
        params->geometry_needed = 0;
    }
    const MP_LayerCombo combo = MP_readLayerCombo(params, setup.comboRow);
    values.sizex = sizex;
    values.sizey = sizey;
    values.source = source;
    values.dest = setup.copyBack ? scratch : static_cast<void*>(dest);
    values.scratch = scratch;
    values.layertype = combo.layertype;
    values.layeropa = combo.layeropa;
    values.geometryrow = setup.geometryRow;
    if (!prePass(values))
        return MP_OUTOFMEMORY;
    MP_TaskFunc full = setup.fullTask, reduced = setup.reducedTask;
    if constexpr (requires { typename Op::Row; }) {
        full = full != nullptr ? full : MP_Task_fullRows<Op>;
        reduced = reduced != nullptr ? reduced : MP_Task_reducedRows<Op>;
    }
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? full : reduced;
    const TaskFuncParams tpl = MP_taskTemplate(params, &values);
    const bool cancelled = setup.columnStrips
                               ? MP_runColumnStripBands(task, tpl, sizex, sizey, setup.progressEvery)
                               : MP_runRowBands(task, tpl, sizey, setup.progressEvery);
    if (setup.copyBack && !cancelled && scratch != nullptr)
        std::memmove(dest, scratch, bytes);
    return MP_SUCCESS;
}
