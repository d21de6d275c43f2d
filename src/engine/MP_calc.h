// The engine's public runtime API: one include gives the parameter records, the
// task pool functions, the settings, the shared tables, maths, random numbers,
// clock, texture slots, scratch buffer, progress messages and display drivers.
//
// Settings are process-wide values written between engine operations and read by
// kernels while they run. Each has a setter MP_UI_Set<Name> and a getter
// MP_UI_Get<Name>; a few setters clamp, a few getters derive.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_alignquality.h"
#include "engine/MP_tasks.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/MP_messages.h"
#include "engine/MP_display.h"
#include "engine/MP_freeimage.h"

// Engine result codes.
constexpr int MP_SUCCESS = 0;
constexpr int MP_OUTOFMEMORY = -1;
constexpr int MP_ZEROPOINTER = -2;
constexpr int MP_NORESOLUTION = -7;
constexpr int MP_NOPATH = -8;

// Calculation modes.
constexpr int MP_CALCMODE_CPU = 1;
constexpr int MP_CALCMODE_OPENCL_CPU = 2;
constexpr int MP_CALCMODE_OPENCL_GPU = 3;

// Number of tasks every multi-threaded engine operation splits its work into.
extern int MP_idealThreadCount;
// Folder of the texture files, copied by MP_UI_Init (at most 2047 characters).
extern char MP_texturePath[2048];

// ---- Lifecycle ------------------------------------------------------------
// First engine call: thread count, stopwatch, defaults, tables, pictures.
// Returns the result of the Mandelbrot picture's rendering.
int MP_UI_Init(const char* texturePath, int threadCount);
// Last engine call: frees the scratch buffer, textures, geometry, brush and mask buffers.
void MP_UI_Release();

// ---- Calculation and threads ---------------------------------------------
void MP_UI_SetIdealThreadCount(int count); // <= 0 becomes 1
int MP_UI_GetIdealThreadCount();
void MP_UI_SetCalcMode(int mode);          // falls back to a mode with a memory budget
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetMaxMemAllocSize(int index, double bytes); // index 0..3, others ignored
double MP_UI_GetMaxMemAllocSize(int index);             // 0 for an index outside 0..3
double MP_UI_GetMegapixelMaxMemAllocSize(int index);    // bytes / 12 / 1e6
void MP_UI_SetPixelPerKernelPack(int pixels);
int MP_UI_GetPixelPerKernelPack();
void MP_UI_SetUseMultithreadingMode(int mode);
int MP_UI_GetUseMultithreadingMode();
void MP_UI_SetShowExecuteKernelOutput(int mode);
int MP_UI_GetShowExecuteKernelOutput();

// ---- Preview and display ---------------------------------------------------
void MP_UI_SetPreviewSize(float megapixels); // below 0.1 becomes 0.1
float MP_UI_GetPreviewSize();
void MP_UI_SetPreviewScaleMode(int mode);
int MP_UI_GetPreviewScaleMode();
void MP_UI_SetPreviewScalingFactor(float factor); // clamped to 0..1
float MP_UI_GetPreviewScalingFactor();
void MP_UI_SetDisplayQualityMode(int mode);
int MP_UI_GetDisplayQualityMode();
void MP_UI_SetImageSizeMode(int mode);
int MP_UI_GetImageSizeMode();
void MP_UI_SetDisplayGammaHDRMode(int mode);
int MP_UI_GetDisplayGammaHDRMode();
void MP_UI_SetLimitPixelMode(int mode);
int MP_UI_GetLimitPixelMode();
void MP_UI_SetHeatmapMode(int mode);
int MP_UI_GetHeatmapMode();
void MP_UI_SetShowPreviewGenerationMode(int mode);
int MP_UI_GetShowPreviewGenerationMode();
void MP_UI_SetPreviewGenerationProgress(float progress);
float MP_UI_GetPreviewGenerationProgress();
void MP_UI_SetPreviewGenerationProgressTime(float time);
float MP_UI_GetPreviewGenerationProgressTime();
void MP_UI_SetShowNoiseAreaMode(int mode);
int MP_UI_GetShowNoiseAreaMode();
void MP_UI_SetShowSmartNoiseTextMode(int mode);
int MP_UI_GetShowSmartNoiseTextMode();

// ---- Kernel shape and quality ---------------------------------------------
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetKernelExponent();
void MP_UI_SetLoopstep(int step);
int MP_UI_GetLoopstep();
void MP_UI_SetCalculationQuality(float quality);
float MP_UI_GetCalculationQuality();
void MP_UI_SetKernelSampleRate(float rate);
float MP_UI_GetKernelSampleRate();
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetPanoramaMode();
void MP_UI_SetAdaptiveLumPerPixelMode(int mode);
int MP_UI_GetAdaptiveLumPerPixelMode();
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
void MP_UI_SetTMEdgeProtectExponent(float exponent);
float MP_UI_GetTMEdgeProtectExponent();
void MP_UI_SetTMEdgeProtectExponentSliderValue(float value);
float MP_UI_GetTMEdgeProtectExponentSlider();
// Stores the slider value and the exponent 1 - 0.7 x value^0.4 derived from it.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value);

// ---- Series, alignment, de-ghosting and HDR -------------------------------
void MP_UI_SetAlignMeshSmooth(int mode);
int MP_UI_GetAlignMeshSmooth();
void MP_UI_SetAlignMultiPassMode(int mode);
int MP_UI_GetAlignMultiPassMode();
void MP_UI_SetLatitudeOptimizeExponent(float exponent);
float MP_UI_GetLatitudeOptimizeExponent();
void MP_UI_SetDeGhostLocalMode(int mode);
int MP_UI_GetDeGhostLocalMode();
void MP_UI_SetDeGhostLocalMethod(int method); // also prints the method
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetHDRNormalizeMode(int mode);
int MP_UI_GetHDRNormalizeMode();
void MP_UI_SetHDRGammaValue(float gamma); // clamped to 0.01..9.99
float MP_UI_GetHDRGammaValue();
void MP_UI_SetTM3dIterations(int iterations); // negative becomes 0
int MP_UI_GetTM3dIterations();
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetIntegralHDRMultiplier(float multiplier); // clamped to 0..31
float MP_UI_GetIntegralHDRMultiplier();
void MP_UI_SetIntegralHDRFusionMetric(int metric);
int MP_UI_GetIntegralHDRFusionMetric();
void MP_UI_SetBrushTypeMode(int mode);
int MP_UI_GetBrushTypeMode();
void MP_UI_SetPainterPanoramaMode(int mode);
int MP_UI_GetPainterPanoramaMode();

// ---- Application modes and flags ------------------------------------------
void MP_UI_SetIsCalculatingMode(int mode);
int MP_UI_GetIsCalculatingMode();
// MP_UI_SetIsCalculatingCancelRequest / MP_UI_GetIsCalculatingCancelRequest: MP_tasks.h
void MP_UI_SetKeyPressedMode(int mode);
int MP_UI_GetKeyPressedMode();
void MP_UI_SetBlockUserMode(int mode);
int MP_UI_GetBlockUserMode();
void MP_UI_SetAnimMode(int mode);
int MP_UI_GetAnimMode();
void MP_UI_SetIsBatchMode(int mode);
int MP_UI_GetIsBatchMode();
void MP_UI_SetCompressionLevel(int level); // clamped to 0..5
int MP_UI_GetCompressionLevel();
void MP_UI_SetBufferCompressionMode(int mode);
int MP_UI_GetBufferCompressionMode();
void MP_UI_SetRawDevOnLoadMode(int mode);
int MP_UI_GetRawDevOnLoadMode();
void MP_UI_SetAskForSaveProjectMode(int mode);
int MP_UI_GetAskForSaveProjectMode();
void MP_UI_SetSuppressAutoSyntheticsMode(int mode);
int MP_UI_GetSuppressAutoSyntheticsMode();
void MP_UI_SetFilmTypeAfterPPMode(int mode);
int MP_UI_GetFilmTypeAfterPPMode();
void MP_UI_SetSaveTimeLineMode(int mode);
int MP_UI_GetSaveTimeLineMode();
void MP_UI_SetPPStencilCopyMode(int mode);
int MP_UI_GetPPStencilCopyMode();

// ---- Colours (0xRRGGBB) ------------------------------------------------------
void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetBackgroundColor();
int MP_UI_GetSliderIsChangedColor();   // marker colour blended 70/30 with the background
void MP_UI_SetLineColor(int color);
int MP_UI_GetLineColor(int mode);      // 0 darker, 2 lighter, 3 brightest, else unchanged
int MP_UI_GetCheckerBoardColor(int percent);

// ---- Progress --------------------------------------------------------------
void MP_UI_SetGlobalCalculationProgress(float progress); // never goes back until reset
float MP_UI_GetGlobalCalculationProgress();
void MP_UI_ResetGlobalCalculationProgress();

// ---- Luminance weights -----------------------------------------------------
void MP_UI_SetLuminanzConv(int type); // 1 equal, 2 Rec. 709, 3 Rec. 601
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);
void MP_UI_SetLuminanzConvRGB(float r, float g, float b); // normalised when the sum is positive
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b);

// ---- Values kept for the application ---------------------------------------
void MP_UI_SetRadiusDisplayMode(int mode);
int MP_UI_GetRadiusDisplayMode();
void MP_UI_SetLoadedIsHDRMode(int mode);
int MP_UI_GetLoadedIsHDRMode();
void MP_UI_SetHighlightColor(int color);
int MP_UI_GetHighlightColor();
void MP_UI_SetHighlightOpacity(float opacity);
float MP_UI_GetHighlightOpacity();
void MP_UI_SetFillColor(int color);
int MP_UI_GetFillColor();
void MP_UI_SetBorderColor(int color);
int MP_UI_GetBorderColor();
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int mode);
int MP_UI_GetIsHDRLuminanceBalanceNeeded();
void MP_UI_SetCreateHistoryMode(int mode);
int MP_UI_GetCreateHistoryMode();
void MP_UI_SetAnimModeFrameTime(float time);
float MP_UI_GetAnimModeFrameTime();
void MP_UI_SetActualRadiusSize(float size);
float MP_UI_GetActualRadiusSize();
void MP_UI_SetPOIAllowMode(int mode);
int MP_UI_GetPOIAllowMode();

// ---- Scratch buffer ----------------------------------------------------------
// The engine's one growing block of working memory; fetch it again after any
// other engine operation.
extern uint8_t* MP_buffer;
extern uint64_t MP_buffer_size;
void* MP_UpdateBuffer(size_t bytes); // at least bytes, or null; never shrinks
void MP_ClearBuffer();

// ---- Buffers released by MP_UI_Release --------------------------------------
extern uint8_t* MP_Brush_buffer;           // brush cursor image (filled by the brush tools)
extern uint8_t* MP_SP_CreateMaskBuffer;    // mask-creation buffer of the selective painter
extern size_t MP_SP_CreateMaskBufferSize;
void MP_UI_ReleaseCreateMaskBuffer();
