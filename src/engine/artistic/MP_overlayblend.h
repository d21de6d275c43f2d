// The overlay layer blend: the final band pass of the scene overlays and of the
// painting and mosaic kernels that first render a whole effect image. It lays the
// effect image (TaskParamsV::effect_buffer) over the untouched photo (source) with
// the operator's blend mode, opacity and geometry mask and writes dest, which may
// be the effect image itself (each pixel is read before it is written).
//
// The sixteen members are one task, the framework's full worker over the effect
// image, each passing its operator's geometry index to the mask query. A host
// queues its member over the row bands only when MP_needsFullWorker says so;
// otherwise the effect image is the result.
#pragma once
#include "engine/MP_tasks.h"

void MP_Task_blendPixelLensFlare(TaskFuncParams t);       // geometry 8
void MP_Task_blendPixelLensGlow(TaskFuncParams t);        // geometry 8
void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams t);  // geometry 7
void MP_TaskLayer_calcPixelRain(TaskFuncParams t);        // geometry 5
void MP_TaskLayer_calcPixelSoapBubbles(TaskFuncParams t); // geometry 6
void MP_TaskLayer_calcPixelAirBubbles(TaskFuncParams t);  // geometry 6
void MP_TaskLayer_calcPixelSnow(TaskFuncParams t);        // geometry 4
void MP_TaskLayer_calcPixelDust(TaskFuncParams t);        // geometry 7
void MP_TaskLayer_calcPixelChalkPaint(TaskFuncParams t);  // geometry 7
void MP_TaskLayer_calcPixelPaintbrush(TaskFuncParams t);  // geometry 8
void MP_TaskLayer_calcPixelHatching(TaskFuncParams t);    // geometry 5
void MP_TaskLayer_calcPixelHalftone(TaskFuncParams t);    // geometry 4
void MP_TaskLayer_calcPixelThemeMosaik(TaskFuncParams t); // geometry 4
void MP_TaskLayer_calcPixelFotoMosaik(TaskFuncParams t);  // geometry 4
void MP_Taskblend_calcPixelPolygonize(TaskFuncParams t);  // geometry 9
void MP_Taskblend_calcPixelPointilize(TaskFuncParams t);  // geometry 3
