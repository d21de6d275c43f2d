// The kernel parameter record and the per-run task values record.
//
// MP_Params is the one value block every kernel run receives: the operator's
// controls (eleven rows of 256 values), the engine settings a kernel depends on,
// the image size, the gradation-spline coefficients, the geometry-mask
// bookkeeping and the row widths of the neighbourhood shape. Fields 1 to 33 keep
// the byte layout the device kernels read, so the record is checked below.
//
// TaskValues carries the values that all tasks of one pass share. A host keeps
// one record per run (on its stack or as a derived family record) and hands it
// to its tasks through TaskFuncParams::values, so nested kernel runs cannot
// clobber each other's values.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/MP_tasks.h"

constexpr int MP_MAX_PARAMETER = 11;      // parameter rows (controls of one operator)
constexpr int MP_MAX_PARAMETERSETS = 256; // values per parameter row
constexpr int MP_MAX_GEOMETRYSETS = 32;   // geometry sets per geometry row
constexpr int MP_MAX_KERNEL_HEIGHT = 500; // largest kernel radius in rows
constexpr int MP_KERNEL_TABLE_SIZE = 2 * MP_MAX_KERNEL_HEIGHT + 1;

struct MP_Params {
    int32_t loopstep;                // calculation quality as base sampling step (1..4)
    float lumr;                      // luminance weights
    float lumg;
    float lumb;
    float lummin;                    // luminance range of the image (0..1)
    float lummax;
    float previewscalingfactor;      // longer side of the buffer over that of the full image
    float kernel_exponent;           // superquadric neighbourhood exponent
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;   // read by MP_calcLoopstep
    float unit_kernel_multiplier;    // calculation quality setting
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int32_t panoramamode;            // 1: the image wraps around horizontally
    int32_t geometry_needed;         // >0: geometry sets are active
    int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;                // always 0 on the CPU
    float a[7];                      // gradation-spline coefficients
    float b[7];
    float c[7];
    float d[7];
    float xp[7];                     // knot positions of the gradation spline
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[MP_KERNEL_TABLE_SIZE]; // lx[500 + dy]: half extent of the window at row dy
    int16_t lx_max;
    int32_t depthmapwidth;           // carried, unread
    int32_t depthmapheight;
    uint8_t* depthmap;
};

#if defined(__x86_64__) || defined(_M_X64)
static_assert(sizeof(MP_Params) == 13768, "MP_Params must keep the device record's layout");
static_assert(offsetof(MP_Params, p) == 480, "MP_Params: parameter rows moved");
static_assert(offsetof(MP_Params, lx) == 11744, "MP_Params: row-width table moved");
static_assert(offsetof(MP_Params, depthmap) == 13760, "MP_Params: depth-map pointer moved");
#endif

// Values shared by all tasks of one pass. The conventional members come first;
// the generic slots give an operation room for its own values without a new
// type, and a kernel family may also derive its own record from this one.
struct TaskValues {
    int32_t sizex = 0;       // image width
    int32_t sizey = 0;       // image height
    int32_t kernelsize = 0;  // kernel radius after rounding to the loop step
    int32_t loopstep = 0;    // sampling step of the neighbourhood loops
    float weightnorm = 0.f;  // 65535 / (2 x radius x radius)
    float layeropa = 0.f;    // layer opacity 0..1
    int32_t layertype = 0;   // layer blend mode number
    void* source = nullptr;  // source pixels
    void* dest = nullptr;    // destination pixels
    void* scratch = nullptr; // the run's scratch buffer

    // Per-operation slots, named by each operation's own accessors.
    int32_t ival[16] = {};
    float fval[32] = {};
    double dval[8] = {};
    void* ptr[8] = {};
};
