// The oil painting host ("Gemälde"): each pixel whose brightness stands out at
// either end of its sampled neighbourhood takes the neighbourhood's mean colour,
// pixels of middling brightness keep their own. The host derives the radius and
// sampling step, takes the result scratch, hands the band workers it is given
// the run record and copies their result into the destination, so source and
// destination may be one buffer. The band workers test each pixel's rank in its
// window, sampled on a grid of the run's step.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The record every oil worker reads. From TaskValues: sizex, sizey, kernelsize
// (R, the radius after the step), loopstep (s), layertype, layeropa, source (the
// host's source) and dest (the result scratch, not the host's destination).
struct OilpaintValues : MP_HostValues {
    const MP_WrapTable* wrap = nullptr; // column wrap of the run in panorama mode, else none
};

// The window rows the dispatcher fills lx for reach 500 at most.
constexpr int32_t MP_OILPAINT_MAX_RADIUS = 500;

// The run values a record gets from the parameters: R0 = trunc(500 x radius x
// preview scale x quality) within 0..500, s = MP_calcLoopstep(loopstep, R0),
// R = R0 - (R0 mod s) or 1, and the layer combo.
void MP_oilpaintRunValues(OilpaintValues& v, const MP_Params& p);

// The operator's other half: the full and the Reduced worker.
struct OilpaintTasks {
    MP_TaskFunc full;
    MP_TaskFunc reduced;
};

// The host with the given workers (the dispatcher's host signature otherwise).
// Returns 0, or -1 when the result scratch or the panorama wrap table cannot be
// had (the destination is then untouched). inbytes is not read.
int32_t MP_oilpaintHost(const OilpaintTasks& tasks, int32_t width, int32_t height, float* source, float* dest,
                        uint32_t inbytes, uint32_t outbytes, MP_Params* params);

// The band workers: the full one (layer and geometry) and the Reduced one, in
// integers throughout. A pixel whose grid holds no sample keeps its colour.
void MP_Task_calcPixelOilpaint(TaskFuncParams t);
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams t);

// The host with its own workers.
int32_t MP_calcPixelOilpaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);
