// The sequence player's pictures: the cross-fade of two neighbouring frames with
// their weight maps, and the film strip of all frames.
//
// Frames are RGB48 of srcW x srcH pixels; the automatic weight maps unsigned and
// the manual ones signed 16-bit of the same size, a pixel's weight being
// automatic + 2 x curve(manual) (the manual-weight curve MP_mwtemp_table),
// negative weights counting as 0. Pictures are ARGB8888 (row stride = width).
// Both run on the interface thread and use the task pool, so no kernel may run
// meanwhile.
#pragma once

#include <cstdint>

#include "engine/MP_tasks.h"

// The frame at transition position blend (0 frame A .. 1 frame B; smooth 0 jumps
// at 0.5), the weights shown with weightStrength (0..1): mode 1 as brightness,
// mode 0 as transparency over a checkerboard, mode 2 the left half as 0 and the
// right as 1; other modes draw nothing. 0; MP_ZEROPOINTER for a null pointer and
// MP_NORESOLUTION for a side below 1, nothing drawn.
int MP_UI_previewSequenceBlend(int srcW, int srcH, const unsigned short* frameA, const unsigned short* autoWeightA,
                               const short* manualWeightA, const unsigned short* frameB, float blend,
                               float weightStrength, const unsigned short* autoWeightB, const short* manualWeightB,
                               int dstW, int dstH, uint32_t* dst, int mode, int smooth);

// The film strip (stripW x stripH): evenly spaced thumbnails of the frames
// (cross-faded between neighbours with interpolate) with perforation rows along
// both edges. 0; MP_OUTOFMEMORY when a working buffer cannot be had;
// MP_ZEROPOINTER for a missing picture or frame; MP_NORESOLUTION when a side is
// below 1 or the thumbnail would be narrower than one pixel. The picture is
// untouched on every error.
int MP_UI_previewSequenceTimeline(int srcW, int srcH, int stripW, int stripH, int frameCount,
                                  const unsigned short* const* frames, uint32_t* dst, int interpolate);

// The blend's band task (destination rows [yfrom, yto)).
void MP_task_UI_previewSequenceBlend(TaskFuncParams t);
