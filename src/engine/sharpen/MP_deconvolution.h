// Deconvolution by kernel ("Verwacklungen reduzieren"): removes camera shake
// with a blur kernel (point-spread function, PSF) estimated from the image's
// own autocorrelation, one correction step per kernel size on a falling series
// of sizes. Host, pre-passes, PSF estimate, correction workers and layer pass.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/MP_host.h"

struct MP_Params;

constexpr int32_t MP_PSF_RADIUS = 50;                 // largest kernel radius
constexpr int32_t MP_PSF_SIDE = 2 * MP_PSF_RADIUS + 1; // the 101 x 101 window

// Values of one level's passes.
struct MP_KernelSharpenValues : MP_HostValues {
    int32_t radius = 1;                 // the level's kernel radius R
    int32_t sample_step = 1;            // grid step of the PSF estimate
    uint16_t* luminance_map = nullptr;  // of the level's input (values.source)
    uint16_t* structure_map = nullptr;  // mean absolute difference to the 8 neighbours
    const uint16_t* colour_map = nullptr; // per-pixel luminance weights (adaptive mode only)
    float* psf_accumulator = nullptr;   // MP_PSF_SIDE^2, (ky + 50) x 101 + kx + 50
    const int32_t* psf_table = nullptr; // integer PSF 0..255, same index
    const int32_t* psf_row_first = nullptr; // per row ky (index ky + 50): first and last kx with a weight;
    const int32_t* psf_row_last = nullptr;  // a row without any has last < first
    int32_t psf_first_row = 0;          // the trimmed support's rows (first > last: no weight at all)
    int32_t psf_last_row = -1;
    int32_t psf_left = 0;               // the support's leftmost and rightmost kx over all rows
    int32_t psf_right = -1;
    int64_t psf_total = 0;              // sum of all integer weights
    float psf_source_mix = 0.f;         // "Typ": 0 luminance map, 1 structure map
    float correction_strength = 0.f;
    float artefact_damping = 0.f;
    float noise_reduction = 0.f;
};

// Kernel radii of the levels for first size s0 and size ratio q: the walk s0,
// s0 q, s0 q^2, ... keeps every value from 1.4 up (the first always); a kept
// value whose truncation equals the previous one's starts no level. s0 is held
// to 1..50 and q to 0.2..0.8.
std::vector<int32_t> MP_kernelSharpenLevels(float s0, float q);

// Shapes an estimate (cells of the window -R..R) into the integer PSF: values
// stretched between the smallest positive and the largest cell, raised to the
// exponent, cut at the threshold that covers `coverage` of the window (at most
// 200 steps of 0.95), times 255 truncated; fills the row extents and the trimmed
// support of v. Returns the integer weights' mean over the window divided by 255.
float MP_kernelSharpenShapePSF(MP_KernelSharpenValues& v, float exponent, float coverage, int32_t* table,
                               int32_t* rowFirst, int32_t* rowLast);

int32_t MP_calcPixelKernelSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);

// The PSF of the first level (coverage 0.2 "Qualität"^2 + 0.2) painted into a
// 101 x 101 picture of opaque greys (may be null); returns the mean grey / 255,
// or -1 when a buffer cannot be had.
float MP_calcPixelKernelSharpenPSFtobuffer(int32_t width, int32_t height, float* source, int32_t* picture,
                                           MP_Params* params);

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t); // noise table
void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t); // luminance map
void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams t); // structure map
void MP_Task_calcPixelCreatePSF(TaskFuncParams t);         // PSF rows yfrom..yto inclusive
// Correction of rows [yfrom, yto) from values.source into values.dest (separate buffers).
void MP_Task_calcPixelKernelSharpen(TaskFuncParams t);
void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t); // TaskParamsV: input, effect, destination
