// RGB transform: per-channel black point, gamma and white point, set by sliders or
// found from the histograms by a bisection over transform runs.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

int32_t MP_calcPixelRGBTransform(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelAutoRGBTransform(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// The values the transform's passes read.
struct MP_RGBTransformValues : TaskParamsV {
    float rgb_exponent[3] = {1.f, 1.f, 1.f};
    float rgb_black[3] = {0.f, 0.f, 0.f};
    float rgb_white[3] = {1.f, 1.f, 1.f};
    uint16_t* sample_table = nullptr; // the transform of every sample value: red, green, blue
};

// One channel's mapping from its three slider values.
struct MP_RGBTransformChannel {
    float exponent; // 1 + |s|^1.5 x 0.99 x sign(s), s = (1 - gamma) x 2 - 1
    float black;    // 0.999 x black slider (white - 0.001 when above the white point)
    float white;    // 0.001 + 0.999 x white slider
};
MP_RGBTransformChannel MP_rgbTransformChannel(float black, float gamma, float white);
// The transform runs of the automatic operator: trunc(6 x Iterationen) + 5.
int32_t MP_autoRGBTransformRuns(const MP_Params* params);

// Table pass that no host queues: MP_temp_table, MP_temp2_table, MP_temp3_table =
// (i/65535) raised to the red, green and blue exponents of the values record.
void MP_TaskPre1_calcPixelRGBTransform(TaskFuncParams t);
// The transform of every sample value [yfrom, yto) into values.sample_table.
void MP_TaskPre2_calcPixelRGBTransform(TaskFuncParams t);
// First pass: the transform alone into values.dest, looked up per sample.
void MP_Task_calcPixelRGBTransform_reduced(TaskFuncParams t);
// Second passes: effect = the temporary image, epilogue with the blend always called.
void MP_Task_calcPixelRGBTransform(TaskFuncParams t);
void MP_Task_calcPixelAutoRGBTransform(TaskFuncParams t);
