// Tone calibration and white correction: curves shaped from a few sliders, run
// through the gradation hosts on a temporary image and mixed into the destination.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelToneCalibrate(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelBWcorrection(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);

// Six spline knots.
struct MP_ToneKnots {
    float x[6];
    float y[6];
};
// ToneCalibrate's curve around reference value v for a slider and the smoothing slider.
MP_ToneKnots MP_toneCalibrateCurve(float v, float slider, float smoothing);
// Draws the four curve tables (red, green, blue, luminance) into an RGB48 image as
// marks; nothing in images narrower or lower than three pixels.
void MP_toneCalibrateDisplay(uint16_t* img, int32_t width, int32_t height, float* const (&tables)[4]);
// BWcorrection's median luminance of every ninth pixel, mapped to -1..1 (counted on
// the tasks). Returns false when memory is short.
bool MP_bwCorrectionMedian(const uint16_t* src, int32_t width, int32_t height, MP_Params* params, float& median);
// A BWcorrection curve for the whites or the blacks at median m with an amount.
MP_ToneKnots MP_bwCorrectionCurve(bool whites, float m, float amount);

// Second-pass full tasks: effect = the temporary image, blend always called.
void MP_Task_calcPixelToneCalibrate(TaskFuncParams t);
void MP_Task_calcPixelBWcorrection(TaskFuncParams t);
