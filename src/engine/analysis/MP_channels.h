// Channel views of an RGB48 result and luminance weights from an image.
//
// The denoise area can show a processed result as one channel, as its colour
// direction or as the difference to the unprocessed master, so the user can judge
// what the denoise kept and removed. The conversions work in place on the
// buffer, in MP_idealThreadCount row bands.
//
// The engine turns RGB into luminance with three global weights
// (MP_UI_GetLuminanzConvRGB); MP_UI_SetLuminanceRGBFromBuffer derives them from
// an image's own mid-tone colour balance, so the denoise judges noise on the
// channel that carries most of the picture.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/MP_tasks.h"

// The colour direction of a pixel: each channel x 65535 / |RGB|, truncated
// (black: 37836 = 65535 / sqrt(3), the direction of grey, in all three).
inline void MP_colourDirection(const uint16_t* px, uint16_t* out)
{
    const float r = float(px[0]), g = float(px[1]), b = float(px[2]);
    const float l = r * r + g * g + b * b;
    if (!(l > 0.f)) {
        out[0] = out[1] = out[2] = 37836;
        return;
    }
    const float len = std::sqrt(l);
    const float d[3] = {r * 65535.f / len, g * 65535.f / len, b * 65535.f / len};
    for (int c = 0; c < 3; ++c)
        out[c] = d[c] > 65535.f ? uint16_t(65535) : uint16_t(int32_t(d[c]));
}

// Sets the engine's luminance weights from the image (null: equal weights);
// flag non-zero samples on the task pool, zero in the calling thread.
void MP_UI_SetLuminanceRGBFromBuffer(const uint16_t* rgb, int width, int height, int flag);
// Each pixel becomes trunc(R wR + G wG + B wB) in all three channels.
void MP_UI_ChannelConvertLuminance(uint16_t* rgb, int width, int height);
// Each pixel becomes its colour direction: channel x 65535 / |RGB| (black: 37836 each).
void MP_UI_ChannelConvertColorMap(uint16_t* rgb, int width, int height);
// The named channel is copied into the other two.
void MP_UI_ChannelConvertRedLuminance(uint16_t* rgb, int width, int height);
void MP_UI_ChannelConvertGreenLuminance(uint16_t* rgb, int width, int height);
void MP_UI_ChannelConvertBlueLuminance(uint16_t* rgb, int width, int height);
// The image becomes the signed difference second - image through the curve
// x^(1 - 0.75 strength), centred on 32767; nothing happens when either is null.
void MP_UI_ChannelConvertDifference(uint16_t* rgb, const uint16_t* second, int width, int height, float strength);

// Tasks (rows [yfrom, yto) or table entries; values record in MP_channels.cpp).
void MP_task_ChannelConvertLuminance(TaskFuncParams t);
void MP_task_ChannelConvertColorMap(TaskFuncParams t);
void MP_task_ChannelConvertRedLuminance(TaskFuncParams t);
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams t);
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams t);
void MP_task_ChannelConvertDifference(TaskFuncParams t);
void MP_TaskPre_ChannelConvertDifference(TaskFuncParams t);
void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams t);
