// The crop window's engine side: the drop shadow that sets a caption off from
// the picture when the caption is burnt into a saved image.
//
// The caption arrives as a text mask (RGB48, text where the red sample is not 0)
// covering the crop rectangle; the shadow darkens every non-text pixel near the
// text by the share of non-text pixels in its 11 x 11 neighbourhood, so pixels
// hugging the glyphs go darkest and the shade fades out five pixels away.
#pragma once

#include "engine/MP_tasks.h"

// Paints the caption's shadow into image (RGB48, rows of imgW pixels).
// textMask is maskW x maskH pixels whose pixel (0, 0) lies at image position
// (limX0, limY0); the text box [textX0, textX1) x [textY0, textY1), widened by 5
// pixels and clipped to the limit rectangle [limX0, limX1) x [limY0, limY1), is
// the area worked on. Nothing outside the limit rectangle, the image's columns or
// the mask is read or written. Runs in row bands on the task pool and returns
// when they are done.
void MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* textMask, int imgW, int maskW,
                                    int maskH, int textX0, int textX1, int textY0, int textY1, int limX0, int limX1,
                                    int limY0, int limY1);

// The band task: rows [yfrom, yto) counted from the work rectangle's first row.
void MP_task_calcCropViewShadowedText(TaskFuncParams t);
