// The kernel registry: what the pipeline's kernel dispatch asks about a kernel
// before it runs it (radius, geometry and spline rows, OpenCL work-item size,
// whether a run would change anything, where it may run and how it is grouped).
//
// Every query is a fixed table (MP_kernels.def) matched by name as the
// dispatcher matches: the name is compared with each entry over the name's own
// length, all entries are tested in table order, and the last match answers. A
// name that matches no entry, and an empty or null name, gets the query's default.
#pragma once
#include <cstdint>

struct MP_Params;

// Speed flags: 1 sends the kernel to the CPU. Only the kernel speed test and
// kernel.ini set them (forceCPU_MP_loaded counts the loads since the last test).
extern int forceCPU_MP_loaded;
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;
extern int forceCPU_MP_calcPixelColorIntensity;
extern int forceCPU_MP_calcPixelSharpen;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;

// ---- Numbers ------------------------------------------------------------------
// Radius in pixels (may be 0 or negative; callers treat values below 1 as 1);
// 500 for a name outside the table.
int32_t MP_UI_getKernelSize(const char* name, const MP_Params* params);
// Parameter row of the geometry sets, -1 for none.
int32_t MP_UI_getKernelGeometryIndex(const char* name);
// Parameter row whose spline coefficients the dispatch prepares, -1 for none.
int32_t MP_UI_getKernelSplineIndex(const char* name);
// Work-item size that overrides the computed one for the patch kernels, 0 for none.
int32_t MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params);
// Pixels one OpenCL work item processes.
int32_t MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params);

// ---- Execution checks -----------------------------------------------------------
// 0 when the parameters leave the image unchanged, else 1 (always 1 without a rule).
int32_t MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params);
// 1: must run on the CPU; 0: OpenCL allowed (also for a name outside the table).
int32_t MP_UI_checkKernelForcesCPU(const char* name);
// 1: needs the whole image at once.
int32_t MP_UI_checkKernelNeedFullSize(const char* name);
// 0: its size must not be scaled; 1 otherwise (a name outside the table included).
int32_t MP_UI_checkKernelAllowsScaling(const char* name);
int32_t MP_UI_checkKernelIsOriginalBlend(const char* name);
int32_t MP_UI_checkKernelIsTonemapping(const char* name);
int32_t MP_UI_checkKernelIsFocusStacking(const char* name);
// 0 for every name.
int32_t MP_UI_checkKernelIsDetailRemove(const char* name);
// Loop-step multiplier of the kernel (0.9 or 1.0).
float MP_UI_getSpecificKernelMultiplier(const char* name);
// 1 (most important), 2 or 3; 3 for a name outside the table.
int32_t MP_UI_getKernelImportance(const char* name);
