// The CPU kernel dispatcher: runs a kernel host by its name.
//
// Every operator of the program names its kernel by a string ("MP_calcPixel"
// followed by a word); MP_UI_executeKernel finds the host functions of that name
// in the table built from MP_kernels.def (the 272 names, in table order) and
// MP_hosts.def (the hosts that exist), and runs them on the given buffers. A name
// matches every entry that begins with it; each match runs in table order and the
// last result is returned. A name without a host runs nothing and yields 0.
#pragma once
#include <cstdint>

struct MP_Params;

// The common signature of every kernel host: width and height in pixels, the
// interleaved 16-bit RGB source and destination (typed as float* like the device
// path), their bytes per pixel, and the run's parameter record. Returns 0 when
// done (also after a cancel request) or -1 when its memory was not available.
using MP_KernelHostFunc = int32_t (*)(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize,
                                      MP_Params* params);

// Declares every host that exists; its definition must have exactly this form.
#define MP_HOST(name)                                                                      \
    int32_t MP_calcPixel##name(int32_t width, int32_t height, float* source, float* dest, \
                               uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
#include "engine/MP_hosts.def"
#undef MP_HOST

// Stores category and progress range in the progress globals, then runs every
// host whose name begins with `name`. Returns -2 for a null buffer (no host
// runs), else the result of the last host run, or 0 when none ran. An empty or
// null name runs nothing.
int32_t MP_UI_executeKernel(const char* name, uint32_t width, uint32_t height, float* source,
                            float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize,
                            MP_Params* params, int32_t category, float progressStart,
                            float progressDelta);

// What preparing a run found out about the kernel: its radius as the registry
// gives it (a value below 1 counted as 1) and its extent in pixels after the
// calculation quality (at least 1), the radius of the neighbourhood table.
struct MP_KernelExtent {
    int32_t kernelSize;
    int32_t extent;
};

// Completes the parts of params that depend on the kernel and the image rather
// than on the operator's controls: the geometry count (the 1-based number of the
// last used slot of the kernel's geometry row, NaN counting as used), the
// gradation-spline coefficients of its spline row, the panorama and tone-mapping
// edge settings, the image size with y_offset 0, the kernel-size multiplier (the
// calculation quality), the animation count, both loop-step multipliers and the
// superquadric neighbourhood table for the extent. Reads no calculation mode.
MP_KernelExtent MP_UI_prepareKernelParams(const char* name, uint32_t width, uint32_t height, MP_Params* params);

// Number of table entries (272) and the full name of entry i ("MP_calcPixel...").
int MP_kernelCount();
const char* MP_kernelName(int index);
// The host of entry i, or null when that kernel has no host.
MP_KernelHostFunc MP_kernelHost(int index);
