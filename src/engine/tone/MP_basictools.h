// Basic tools and light/shadow: brightness, contrast and gamma under a masking
// curve; highlight and shadow clips and curves; highlight and shadow tints.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelBasicTools(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLightShadow(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorLightShadow(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams t);         // gamma table (MP_temp_table)
void MP_TaskPre2_calcPixelBasicTools(TaskFuncParams t);         // mask curve (MP_temp2_table)
void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams t);        // curves in 0..1
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams t);   // curves in 0..65535
void MP_TaskPre1_calcPixelColorLightShadow(TaskFuncParams t);   // both tint tables
// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelBasicTools(TaskFuncParams t);
void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams t);
void MP_Task_calcPixelLightShadow(TaskFuncParams t);
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams t);
void MP_Task_calcPixelColorLightShadow(TaskFuncParams t);
void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams t);
