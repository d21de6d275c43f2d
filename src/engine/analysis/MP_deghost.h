// Automatic de-ghosting: when something moves between the exposures of a
// series, a merge shows ghosts. MP_CalcDeGhost compares an exposure's
// de-ghosting bitmap (MP_mtb.h) with that of the reference exposure tile by
// tile, from 16 x 16 down to 4 x 4 pixels, and paints negative manual weights
// with the circular brush (MP_brush.h) into the exposure's preview and full-size
// manual weight maps wherever too many pixels disagree; the merge then gives
// those areas little weight.
//
// Two band tasks for the merge's balancing step live here too; no driver runs
// them, and they take their inputs from the values records below.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Paints the moving areas of one exposure. Arguments: preview width and height,
// full width and height, the exposure's preview RGB48 image, the reference's
// de-ghosting bitmap (preview size), the strength 0..1, the preview and the
// full manual weight map (either may be null: it is then not painted).
// Returns 1 when it painted, 0 when it found nothing or the exposure is too dark
// or too bright to compare, MP_OUTOFMEMORY (-1) without memory for its bitmap,
// MP_ZEROPOINTER (-2) for a null image or reference.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                   const uint8_t* reference, float strength, int16_t* previewMap, int16_t* fullMap);

// Most manual weight maps the summing task reads.
constexpr int MP_DEGHOST_MAX_MAPS = 8;

// Values of MP_task_CalcDeGhostSumManualWeights: `count` manual weight maps of
// sizex x sizey (null entries are skipped) and the output map.
struct MP_DeGhostSumValues : TaskValues {
    const int16_t* maps[MP_DEGHOST_MAX_MAPS] = {};
    int32_t count = 0;
    int16_t* out = nullptr;
};
// Rows [yfrom, yto): every map value goes through MP_mwtemp_table; f is the
// largest non-negative result, s the sum of (-value) >> 1 over the negative
// ones; out = max(0, min(s, 32767) - f).
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t);

// Values of MP_task_CalcDeGhostLuminanceBalance: the RGB48 image (changed in
// place), the RGB48 reference and the 16-bit balance map, all sizex x sizey.
struct MP_DeGhostBalanceValues : TaskValues {
    uint16_t* image = nullptr;
    const uint16_t* reference = nullptr;
    const uint16_t* map = nullptr;
};
// Rows [yfrom, yto): where the image's R + G + B > 0, with l = map / 16383, each
// channel is multiplied by (reference sum / image sum) x min(l, 1) + (1 - l when
// l <= 1, else 0), truncated and limited to 65535.
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t);

// The luminance balance step of the merge: does nothing and returns 0.
int MP_CalcDeGhostLuminanceBalance();
