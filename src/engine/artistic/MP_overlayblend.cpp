/*
 * Binds each operator's geometry index at compile time, so a host passes a plain task function and
 * the index reaches the full worker through a per-task copy of the run's record.
 */
#include "engine/artistic/MP_overlayblend.h"

#include "engine/MP_host.h"

namespace {

// The member for geometry index G: the run's record with G as its geometry row,
// then the framework's full worker over the effect image.
template <int32_t G> void overlayBlend(TaskFuncParams t)
{
    // The record behind t.values is shared by the concurrent band tasks, so the index goes into a
    // copy; only the TaskParamsV part is copied, without fields of a derived record.
    TaskParamsV v = *static_cast<const TaskParamsV*>(t.values);
    v.geometryrow = G;
    // t is this call's own, and v lives only until the worker returns.
    t.values = &v;
    MP_Task_fullRows<MP_EffectImageOp>(t);
}

} // namespace

void MP_Task_blendPixelLensFlare(TaskFuncParams t) { overlayBlend<8>(t); }
void MP_Task_blendPixelLensGlow(TaskFuncParams t) { overlayBlend<8>(t); }
void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams t) { overlayBlend<7>(t); }
void MP_TaskLayer_calcPixelRain(TaskFuncParams t) { overlayBlend<5>(t); }
void MP_TaskLayer_calcPixelSoapBubbles(TaskFuncParams t) { overlayBlend<6>(t); }
void MP_TaskLayer_calcPixelAirBubbles(TaskFuncParams t) { overlayBlend<6>(t); }
void MP_TaskLayer_calcPixelSnow(TaskFuncParams t) { overlayBlend<4>(t); }
void MP_TaskLayer_calcPixelDust(TaskFuncParams t) { overlayBlend<7>(t); }
void MP_TaskLayer_calcPixelChalkPaint(TaskFuncParams t) { overlayBlend<7>(t); }
// This 8 replaces the row MP_calcPixelPaintbrush stored, so it must equal the
// PaintbrushRows::Geometry row prepared there.
void MP_TaskLayer_calcPixelPaintbrush(TaskFuncParams t) { overlayBlend<8>(t); }
void MP_TaskLayer_calcPixelHatching(TaskFuncParams t) { overlayBlend<5>(t); }
void MP_TaskLayer_calcPixelHalftone(TaskFuncParams t) { overlayBlend<4>(t); }
void MP_TaskLayer_calcPixelThemeMosaik(TaskFuncParams t) { overlayBlend<4>(t); }
void MP_TaskLayer_calcPixelFotoMosaik(TaskFuncParams t) { overlayBlend<4>(t); }
void MP_Taskblend_calcPixelPolygonize(TaskFuncParams t) { overlayBlend<9>(t); }
void MP_Taskblend_calcPixelPointilize(TaskFuncParams t) { overlayBlend<3>(t); }
