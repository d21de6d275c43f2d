// Colour temperature, time of day and season: a per-channel power curve that
// follows a colour-temperature slider; the light of an hour of the day (black-body
// tint and brightness after a gamma normalisation); the look of a day of the year
// (palette, temperature and highlights run one after another).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelColorTemperature(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelDaytime(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
// 0, or -1 when its scratch image, its record or an inner host's buffer cannot be had
// (the destination is then left as it was).
int32_t MP_calcPixelYeartime(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);

// The three exponents (red, green, blue) of a "Temperatur" slider position.
void MP_colorTemperatureExponents(float position, float exponent[3]);

// The light of a "Uhrzeit" position: the interpolated brightness, the exponent of
// the brightness curve and the black-body temperature in kelvin.
struct MP_DaytimeLight {
    float brightness;
    float exponent;
    float kelvin;
};
MP_DaytimeLight MP_daytimeLight(float position);

// Table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelColorTemperature(TaskFuncParams t); // mask curve (MP_temp4_table)
void MP_TaskPre2_calcPixelColorTemperature(TaskFuncParams t); // x^exponent (MP_temp_table .. MP_temp3_table)
void MP_TaskPre1_calcPixelDaytime(TaskFuncParams t);          // mask, brightness and gamma tables
void MP_Task_calcPixelColorTemperature(TaskFuncParams t);
void MP_Task_calcPixelColorTemperatureReduced(TaskFuncParams t);
void MP_Task_calcPixelDaytime(TaskFuncParams t);
void MP_Task_calcPixelDaytimeReduced(TaskFuncParams t);
void MP_Task_calcPixelYeartime(TaskFuncParams t); // blends the scratch image (effect_buffer) in
