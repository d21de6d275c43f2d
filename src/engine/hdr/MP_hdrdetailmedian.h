// Detail-median consistency operators over a merge record: for every pixel they
// compare the compressed local brightness of the exposures and mark in the
// weight maps which exposures agree (65535, the mask variants) or how far each
// lies outside the agreeing group (the reveal variants). The mask variants then
// clean their masks with 3 x 3 majority passes.
//
// Drivers: (record, tolerance level t, detail radius u, exposures n, progress
// category, compression c, progress start, progress range). They return 0, -1
// (MP_OUTOFMEMORY) with the weight maps untouched when the band tasks' arrays
// cannot be had, and -2 (MP_ZEROPOINTER) with nothing written when n exceeds the
// record's three exposures or one of the first n images or weight maps is
// missing. u below 0 counts as 0. Progress goes from start to start + range on
// the given category. One run at a time: they use the engine's work table
// MP_itemp_table and its scratch buffer.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"
#include "engine/hdr/MP_fusion.h"

int32_t MP_calcPixelHDRDetailMedian(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category, float c,
                                    float start, float range);
int32_t MP_calcPixelHDRDetailRGBMedian(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category,
                                       float c, float start, float range);
int32_t MP_calcPixelHDRDetailMultiMedian(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category,
                                         float c, float start, float range);
int32_t MP_calcPixelHDRDetailLumBubble(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category,
                                       float c, float start, float range);
int32_t MP_calcPixelHDRDetailRevealLum(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category,
                                       float c, float start, float range);

// The detail compression table in MP_itemp_table[0..65535]: a mix of a sine
// S-curve (weight -1.7 c) and the straight line.
void MP_calcDetailCompressionTable(float c);

// The record the tasks of a run read through TaskFuncParams::values.
struct MP_DetailMedianRun : TaskValues {
    const MP_HDR_DATA* data = nullptr;
    int32_t t = 0;                    // tolerance level
    int32_t u = 0;                    // detail radius
    int32_t n = 0;                    // exposures
    const uint16_t* erodeSource = nullptr;
    uint16_t* erodeTarget = nullptr;
    int64_t* slots = nullptr;         // per-task arrays: slot extra0 at slots + extra0 x slotLength
    size_t slotLength = 0;
};

// The reveal task over brightness and colour means (window cut at the border, no
// compression table): rows [yfrom, yto) of the record's weight maps. It has no
// driver; its arrays come from the run's slot extra0 when the run has slots of
// at least MP_detailRevealRGBSlotLength, else it allocates them, and a band
// whose arrays cannot be had is left as it was.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t);
size_t MP_detailRevealRGBSlotLength(int32_t width, int32_t n);

// One erode pass over rows [yfrom, yto): target = 65535 where the clamped 3 x 3
// block of the source sums to at least 5 x 65535, else 0.
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t);
