// The patch-based luminance denoise as a stage other hosts can run: the table
// pass, the conversion pass and the column-band main pass of
// MP_calcPixelDeNoiseLumHD, with the parameter rows and quality table of the
// caller's operator. The mask denoise runs it into an image of its own.
#pragma once
#include <atomic>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tasks.h"

// Which quality table maps the quality index q (0..9) to the radii.
enum class MP_LumQuality {
    HD,     // K = 1 for q = 0, 1, else 2; L = q + 1
    HDIter, // K = 1; L = q + 1
    UHD     // K = 2; L = q + 11
};

// The operator's rows and its main-pass band factor.
struct MP_DeNoiseLumSetup {
    int32_t strengthRow; // the "Schärfe" slider (filter strength)
    int32_t qualityRow;  // the "Qualität" slider (patch and search radii)
    int32_t splineRow;   // the "Maskierung" blend curve
    int32_t layerRow;    // layer combo (mode, opacity in percent)
    int32_t geometryRow; // selective-area sets (prepared by the caller)
    MP_LumQuality quality;
    int32_t bandFactor;  // bands = bandFactor x trunc(W / (64 x T)), at least 1
};

// Patch radius K and search radius L of quality index q (clamped to 0..9).
void MP_deNoiseLumRadii(MP_LumQuality table, int32_t q, int32_t* K, int32_t* L);
// Filter strength h = 1e-6 + 0.09 p0^2 ps (1 - (1 - ps)^0.5).
float MP_deNoiseLumStrength(float p0, float ps);

// Runs the table pass, then per band of rows the conversion pass (source ->
// working rows, 4 floats R, G, B, L per pixel, the band and the rows the search
// reaches above and below it) and the main pass into dest, reporting progress
// once per column band (once per band of rows when there are several). dest
// may be the source: the working rows of a band that the band before has
// already overwritten are carried over from its working rows. The caller has prepared the geometry row. MP_OUTOFMEMORY when the
// working rows cannot be had, else MP_SUCCESS; *cancelled (when given) tells
// whether a calculation cancel request dropped tasks.
int32_t MP_runDeNoiseLumStage(int32_t W, int32_t H, const uint16_t* source, uint16_t* dest, MP_Params* params,
                              const MP_DeNoiseLumSetup& setup, bool* cancelled = nullptr);
// Rows per band of the stage: 0 (the default) picks them by width and radii so
// that the working rows take about 96 MB; tests set a few rows to force many bands.
void MP_deNoiseLumSetBandRows(int32_t rows);

// The values the stage's tasks read.
struct MP_DeNoiseLumValues : MP_HostValues {
    float a = 1.f;            // offset-weight spread
    float h = 1e-6f;          // filter strength
    float invh2 = 0.f;        // 1 / h^2
    int32_t K = 1;            // patch radius
    int32_t L = 1;            // search radius
    int32_t splineRow = DeNoiseLumHDRows::Mask; // blend curve row (each host sets its own)
    int32_t isa = 0;          // instruction set of the tile road (MP_patch::MP_PatchIsa)
    // Work sharing of the stage (null when a task is run on its own): the
    // conversion tasks take chunks of rows from rowClaim, the worker tasks of a
    // band its tiles from tileClaim[band start column], so a task held up by a
    // busy machine leaves its share to the others instead of delaying the band.
    std::atomic<int32_t>* rowClaim = nullptr;
    std::atomic<int32_t>* tileClaim = nullptr;
    // Width of the frame the conversion pass covers (0: the whole image). The
    // tile road reads the source itself; a worker without tile memory then sets
    // roadFailed instead of reading the unconverted part.
    int32_t frame = 0;
    std::atomic<int32_t>* roadFailed = nullptr;
    // The band of the stage: the workers' rows, and the row where the
    // conversion tasks' claims end (-1: the image's last). scratch points at
    // where row 0 of the working image would be; only the band's working rows
    // exist.
    int32_t rowBegin = 0, rowEnd = -1;
    int32_t convertEnd = -1;
    int32_t columnBands = 1; // column bands a task walks in one wave
};

// Tasks of the stage (TaskFuncParams::values is an MP_DeNoiseLumValues).
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t); // table pass, entries [yfrom, yto)
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t); // conversion pass, rows [yfrom, yto)
// Main-pass workers of one interleaved column band: band start xfrom - extra0,
// end xto, task extra0 of extra1.
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t);
