// The colour photo styles: Cross, Lomo, Holga, Orton and Buttercream.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"
#include "engine/style/MP_stylesframe.h"

// Gives each of the five looks an image function, a task function and access to its step chain.
// The image functions share one signature, with sizes in pixels and the style's sliders in params.
// A chain names the task that does its final blend, so the three belong together when a style is
// added.
int32_t MP_calcPixelStyleCross(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStyleLomo(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStyleHolga(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStyleOrton(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStyleButtercream(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                     uint32_t dstPixelSize, MP_Params* params);

// A chain stores its task as finalTask, and MP_StyleRun::finish passes it on for the merge into
// the destination.
void MP_Task_calcPixelStyleCross(TaskFuncParams t);
void MP_Task_calcPixelStyleLomo(TaskFuncParams t);
void MP_Task_calcPixelStyleHolga(TaskFuncParams t);
void MP_Task_calcPixelStyleOrton(TaskFuncParams t);
void MP_Task_calcPixelStyleButtercream(TaskFuncParams t);

// The chains, for tests that run them through a recording block table.
const MP_StyleChain& MP_styleCrossChain();
// A chain points to its steps and letter function without owning them, so the table must live as
// long as the chain.
const MP_StyleChain& MP_styleLomoChain();
const MP_StyleChain& MP_styleHolgaChain();
const MP_StyleChain& MP_styleOrtonChain();
const MP_StyleChain& MP_styleButtercreamChain();
