// HD sharpen by patch similarity: "Schärfen Luminance (HD)", "Schärfen
// Luminance (UHD)", "Schärfen Chrominance (HD)" and "Mask Schärfen Luminance
// (HD)", their pre-passes, their patch workers and the masked blend.
#pragma once
#include <atomic>
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tasks.h"
#include "engine/denoise/MP_patch_lum.h"

struct MP_Params;

int32_t MP_calcPixelHDLumSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelUHDLumSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelHDSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelMaskHDLumSharpen(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// The values the patch workers and their pre-passes read.
struct MP_HDSharpenValues : MP_HostValues {
    float patch_sigma = 1.f;        // spread of the offset weights
    float similarity_h = 1e-6f;     // width h of the range weight
    int32_t patch_radius = 1;       // K: luminance workers clamp it to 0..5, chrominance to 0..20
    int32_t search_radius = 1;      // S: luminance workers clamp it to 0..40, chrominance to 0..20
    const float* float_image = nullptr; // R, G, B (and L) per pixel
    int32_t splineRow = HDLumSharpenRows::Mask; // masking curve of the table pass (each host sets its own)
    int32_t isa = 0;                // instruction set of the tile road (MP_patch::MP_PatchIsa)
    // Tiles of a column band claimed as they come (null: task j takes tiles j, j + T, ...).
    std::atomic<int32_t>* tileClaim = nullptr;
};

// Filter width h = 1e-6 + (1 - (1 - ps)^0.5) x (factor x s x s x ps); factor 0.09
// for the luminance operators, 0.27 for the chrominance one.
float MP_hdSharpenWidth(float strength, float ps, float factor);
constexpr float MP_HDSHARPEN_LUMA_FACTOR = 0.09f;
constexpr float MP_HDSHARPEN_CHROMA_FACTOR = 0.27f;

// Table passes over entries [yfrom, yto): range weight exp(-(i / 65535)^2 / h^2)
// into MP_temp_table and the masking curve of values.splineRow into MP_temp2_table.
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams t);
// Float images over rows [yfrom, yto): R, G, B, L (luminance) or R, G, B.
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams t);

// Luminance patch workers for patch radius 1, 2, 3: the interleaved columns of one
// column band (band start xfrom - extra0, end xto, task extra0 of extra1), rows
// [yfrom, yto). A worker uses its own interior form only for its own radius; any
// other radius (and 0, 4, 5) takes the border form for every pixel.
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk3(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk3Reduced(TaskFuncParams t);
// Chrominance workers: whole rows [yfrom, yto).
void MP_Task_calcPixelHDSharpen(TaskFuncParams t);
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams t);

// Masked blend over rows [yfrom, yto): destination = source + (((sharpened - source) x w) >> 14)
// with w = (min(511, trunc(256 x gain)) x mask) >> 10, limited to 0..65535.
struct MP_HDSharpenBlendValues : MP_HostValues {
    const uint16_t* sharpened = nullptr;
    const uint16_t* mask = nullptr;
    float gain = 1.f;
};
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t);

// The luminance sharpen as a stage: table pass, float image (source -> work,
// W x H x 16 bytes), column-band main pass into dest, one progress message per
// band. The caller has prepared the geometry row. Returns the cancel flag.
struct MP_HDLumSharpenSetup {
    int32_t strengthRow; // "Stärke"
    int32_t qualityRow;  // "Qualität"
    int32_t splineRow;
    int32_t layerRow;
    int32_t geometryRow;
    MP_LumQuality quality; // HD or UHD radii
    MP_TaskFunc tablePass;
};
bool MP_runHDLumSharpenStage(int32_t W, int32_t H, const uint16_t* source, uint16_t* dest, float* work,
                             MP_Params* params, const MP_HDLumSharpenSetup& setup);
