// Engine settings: one process-wide value per setting with its setter and getter.
//
// Most accessors only store and return; the few rules (clamps, the calculation
// mode's fall-back, the derived colours, luminance weights and progress) are
// written out below the plain ones. Settings are written between engine
// operations and read by running kernels, so they are plain values; only the
// flags that other threads poll while an operation runs are atomic.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"

// The accessors further down and code that links to this symbol share the one variable, so a
// direct write skips the setter's lower limit of 1.
int MP_idealThreadCount = 32;
// No accessor exists here: whoever fills it must keep the path and its terminating zero within the
// 2048 bytes. It starts as an empty string.
char MP_texturePath[2048] = {};

// A setting whose setter stores its argument unchanged.
#define MP_PLAIN_SETTING(Name, Type, global, start) \
    static Type global = start;                    \
    void MP_UI_Set##Name(Type v) { global = v; }   \
    Type MP_UI_Get##Name() { return global; }

namespace {
// A NaN comes back unchanged because both comparisons are false; the progress setter relies on
// that and tests for NaN after clamping.
float clampf(float v, float lo, float hi) { return v < lo ? lo : (hi < v ? hi : v); }
int channel(int color, int shift) { return (color >> shift) & 0xFF; }
// Nothing is masked here, so each component must already lie in 0..255; a larger one would spill
// into the channel above it.
int packRGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
}

// ---- Calculation and threads ----------------------------------------------------
static int MP_calcmode = 0;
// Budgets in bytes. Index 2 gates the OpenCL CPU mode and index 3 the OpenCL GPU mode; with the
// starting zeros both count as unavailable.
static double MP_maxmemallocsize[4] = {0.0, 0.0, 0.0, 0.0};

void MP_UI_SetIdealThreadCount(int count) { MP_idealThreadCount = count <= 0 ? 1 : count; }
int MP_UI_GetIdealThreadCount() { return MP_idealThreadCount; }

// Budgets are consulted only at this moment, so they have to be set before the mode. Changing a
// budget later does not revise the stored mode, and the getter may return a different mode from
// the one requested.
void MP_UI_SetCalcMode(int mode)
{
    // A mode is only taken when its memory budget says it is available.
    switch (mode) {
    case MP_CALCMODE_CPU:
        MP_calcmode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        MP_calcmode = MP_maxmemallocsize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        // The fall-back runs from GPU to OpenCL on the CPU to plain CPU. With budget 3 at 0 and
        // budget 2 at 1e9, a GPU request stores MP_CALCMODE_OPENCL_CPU; with both at 0 it stores
        // MP_CALCMODE_CPU.
        if (MP_maxmemallocsize[3] > 0.0)
            MP_calcmode = MP_CALCMODE_OPENCL_GPU;
        else
            MP_calcmode = MP_maxmemallocsize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    // An unknown mode keeps the current one instead of falling back to the CPU.
    default:
        break;
    }
}
int MP_UI_GetCalcMode() { return MP_calcmode; }

// The macro pastes the name together, so this line defines MP_UI_SetCalcForceMode and
// MP_UI_GetCalcForceMode, which a text search for the full names will not find here. No semicolon
// follows, because the expansion ends in a function body.
MP_PLAIN_SETTING(CalcForceMode, int, MP_calcforcemode, 0)

void MP_UI_SetMaxMemAllocSize(int index, double bytes)
{
    // A bad index is dropped silently; the getter answers 0.0 for it, the same value as an
    // unavailable device.
    if (index >= 0 && index < 4)
        MP_maxmemallocsize[index] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int index) { return index >= 0 && index < 4 ? MP_maxmemallocsize[index] : 0.0; }
// 1.2e9 bytes give 100.
double MP_UI_GetMegapixelMaxMemAllocSize(int index) { return MP_UI_GetMaxMemAllocSize(index) / 12.0 / 1000000.0; }

// MP_UI_getMaxPixelPerKernel multiplies its size, limited to 2..256, by this pack. At the starting
// 8192 that gives 16384 to 2097152 pixels per work item.
MP_PLAIN_SETTING(PixelPerKernelPack, int, MP_pixelperkernelpack, 8192)
MP_PLAIN_SETTING(UseMultithreadingMode, int, MP_useMultithreadingMode, 0)
MP_PLAIN_SETTING(ShowExecuteKernelOutput, int, MP_show_executeKernel_output, 1)

// ---- Preview and display ------------------------------------------------------------
static float MP_PreviewSize = 1.0f;
static float MP_previewscalefactor = 1.0f;
// Only a lower limit applies: 0.05 becomes 0.1, while large sizes are stored as given.
void MP_UI_SetPreviewSize(float megapixels) { MP_PreviewSize = megapixels < 0.1f ? 0.1f : megapixels; }
float MP_UI_GetPreviewSize() { return MP_PreviewSize; }
// An enlarging ratio such as 1.5 is stored as 1. Zero is a legal stored value, so a reader that
// divides by the factor has to allow for it.
void MP_UI_SetPreviewScalingFactor(float factor) { MP_previewscalefactor = clampf(factor, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor() { return MP_previewscalefactor; }

MP_PLAIN_SETTING(PreviewScaleMode, int, MP_PreviewScaleMode, 0)
MP_PLAIN_SETTING(DisplayQualityMode, int, MP_displayqualitymode, 0)
MP_PLAIN_SETTING(ImageSizeMode, int, MP_imagesizemode, 1)
MP_PLAIN_SETTING(DisplayGammaHDRMode, int, MP_displayHDRGammaMode, 0)
MP_PLAIN_SETTING(LimitPixelMode, int, MP_limitpixelmode, 0)
MP_PLAIN_SETTING(HeatmapMode, int, MP_heatmapmode, 0)
MP_PLAIN_SETTING(ShowPreviewGenerationMode, int, MP_ShowPreviewGenerationMode, 0)
MP_PLAIN_SETTING(PreviewGenerationProgress, float, MP_PreviewGenerationProgress, 0.0f)
MP_PLAIN_SETTING(PreviewGenerationProgressTime, float, MP_PreviewGenerationProgressTime, 0.0f)
MP_PLAIN_SETTING(ShowNoiseAreaMode, int, MP_ShowNoiseAreaMode, 0)
MP_PLAIN_SETTING(ShowSmartNoiseTextMode, int, MP_ShowSmartNoiseTextMode, 0)

// ---- Kernel shape and quality ---------------------------------------------------------
MP_PLAIN_SETTING(KernelExponent, float, MP_kernel_exponent, 1.0f)
MP_PLAIN_SETTING(Loopstep, int, MP_loopstep, 1)
MP_PLAIN_SETTING(CalculationQuality, float, MP_calculationquality, 0.5f)
MP_PLAIN_SETTING(KernelSampleRate, float, MP_kernelsamplerate, 0.5f)
MP_PLAIN_SETTING(PanoramaMode, int, MP_panoramamode, 0)
MP_PLAIN_SETTING(AdaptiveLumPerPixelMode, int, MP_AdaptiveLumPerPixelMode, 0)
MP_PLAIN_SETTING(AnimCount, float, MP_animcount, 0.0f)
MP_PLAIN_SETTING(TMEdgeProtectExponent, float, MP_TMEdgeProtectExponent, 1.0f)

static float MP_TMEdgeProtectExponentSlider = 0.0f;
// Records the slider position alone; the exponent stays as it was. Use the BySliderValue setter to
// move both together.
void MP_UI_SetTMEdgeProtectExponentSliderValue(float value) { MP_TMEdgeProtectExponentSlider = value; }
float MP_UI_GetTMEdgeProtectExponentSlider() { return MP_TMEdgeProtectExponentSlider; }
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value)
{
    MP_UI_SetTMEdgeProtectExponentSliderValue(value);
    // Slider 0 gives exponent 1, 0.5 gives about 0.47 and 1 gives 0.3, so the exponent falls
    // fastest near zero. The value must not be negative, since powf yields NaN for a negative base
    // with a fractional power.
    MP_UI_SetTMEdgeProtectExponent(1.0f - 0.7f * powf(value, 0.4f));
}

// ---- Series, alignment, de-ghosting and HDR ----------------------------------------
MP_PLAIN_SETTING(AlignMeshSmooth, int, MP_alignmeshsmooth, 1)
MP_PLAIN_SETTING(AlignMultiPassMode, int, MP_alignmultipassmode, 0)
MP_PLAIN_SETTING(LatitudeOptimizeExponent, float, MP_latitude_optimize_exponent, 1.7f)
MP_PLAIN_SETTING(DeGhostLocalMode, int, MP_deghostlocalmode, 0)
MP_PLAIN_SETTING(HDRNormalizeMode, int, MP_hdrnormalizemode, 0)
MP_PLAIN_SETTING(TonemappingMultipleMode, int, MP_TonemappingMultipleMode, 0)
MP_PLAIN_SETTING(IntegralHDRFusionMetric, int, MP_IntegralHDRFusionMetric, 0)
MP_PLAIN_SETTING(BrushTypeMode, int, MP_BrushTypeMode, 0)
MP_PLAIN_SETTING(PainterPanoramaMode, int, MP_PainterPanoramaMode, 0)

static int MP_deghostlocalmethod = 0;
// Written out instead of using the macro because each call also prints the method to standard
// output, even when it has not changed.
void MP_UI_SetDeGhostLocalMethod(int method)
{
    MP_deghostlocalmethod = method;
    std::printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetDeGhostLocalMethod() { return MP_deghostlocalmethod; }

static float MP_hdrgammavalue = 1.0f;
// The lower limit keeps the exponent of the display-gamma table above zero; at exactly 0 every
// table entry would become 65535.
void MP_UI_SetHDRGammaValue(float gamma) { MP_hdrgammavalue = clampf(gamma, 0.01f, 9.99f); }
float MP_UI_GetHDRGammaValue() { return MP_hdrgammavalue; }

static int MP_tm3diterations = 0;
void MP_UI_SetTM3dIterations(int iterations) { MP_tm3diterations = iterations < 0 ? 0 : iterations; }
int MP_UI_GetTM3dIterations() { return MP_tm3diterations; }

static float MP_IntegralHDRMultiplier = 1.0f;
void MP_UI_SetIntegralHDRMultiplier(float multiplier) { MP_IntegralHDRMultiplier = clampf(multiplier, 0.0f, 31.0f); }
float MP_UI_GetIntegralHDRMultiplier() { return MP_IntegralHDRMultiplier; }

// ---- Application modes and flags ----------------------------------------------------
MP_PLAIN_SETTING(IsCalculatingMode, int, MP_isCalculatingMode, 0)
MP_PLAIN_SETTING(BlockUserMode, int, MP_blockUserMode, 0)
MP_PLAIN_SETTING(AnimMode, int, MP_animMode, 0)
MP_PLAIN_SETTING(IsBatchMode, int, MP_isBatchMode, 0)
MP_PLAIN_SETTING(BufferCompressionMode, int, MP_bufferCompressionMode, 0)
MP_PLAIN_SETTING(RawDevOnLoadMode, int, MP_showRawDevOnLoad, 0)
MP_PLAIN_SETTING(AskForSaveProjectMode, int, MP_askForSaveProjectMode, 0)
MP_PLAIN_SETTING(SuppressAutoSyntheticsMode, int, MP_suppressAutoSyntheticsMode, 0)
MP_PLAIN_SETTING(FilmTypeAfterPPMode, int, MP_filmTypeAfterPPMode, 0)
MP_PLAIN_SETTING(SaveTimeLineMode, int, MP_SaveTimeLineMode, 0)
MP_PLAIN_SETTING(PPStencilCopyMode, int, MP_PPStencilCopyMode, 0)

// Set by the event filter on the GUI thread while an animation polls it elsewhere.
static std::atomic<int> MP_keyPressedMode{0};
// Each store replaces the previous one, so a poller sees just the latest mode, not every change in
// between.
void MP_UI_SetKeyPressedMode(int mode) { MP_keyPressedMode.store(mode); }
int MP_UI_GetKeyPressedMode() { return MP_keyPressedMode.load(); }

static int MP_compressionLevel = 0;
// Out-of-range levels move to the nearest end: 9 becomes 5 and -1 becomes 0.
void MP_UI_SetCompressionLevel(int level) { MP_compressionLevel = std::clamp(level, 0, 5); }
int MP_UI_GetCompressionLevel() { return MP_compressionLevel; }

// ---- Colours ----------------------------------------------------------------------
static int MP_backgroundcolor = 0x2E2E2E;
static const int MP_sliderischangedcolor = 0xFF8528;
static int MP_linecolor = 0x8F8F8F;

void MP_UI_SetBackgroundColor(int color) { MP_backgroundcolor = color; }
int MP_UI_GetBackgroundColor() { return MP_backgroundcolor; }

// Mixes 70 percent of the fixed colour with 30 percent of the current background at each call, so
// the result follows background changes. With the starting background 0x2E2E2E, red is (70 x 255 +
// 30 x 46) / 100 = 192, and the whole colour is 0xC06A29.
int MP_UI_GetSliderIsChangedColor()
{
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        rgb[k] = (70 * channel(MP_sliderischangedcolor, shift) + 30 * channel(MP_backgroundcolor, shift)) / 100;
    }
    // No cap is needed: the two weights add up to 100, so a channel cannot exceed 255.
    return packRGB(rgb[0], rgb[1], rgb[2]);
}

void MP_UI_SetLineColor(int color) { MP_linecolor = color; }
// Mode picks a shade of the stored line colour; any mode other than 0, 2 and 3 returns it
// unchanged. The starting channel 143 gives 71 in mode 0, 214 in mode 2 and 255 in mode 3.
int MP_UI_GetLineColor(int mode)
{
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const int c = channel(MP_linecolor, 16 - 8 * k);
        switch (mode) {
        case 0: rgb[k] = c >> 1; break;
        // The cap takes effect from channel value 171 here, and from 86 in the tripling case
        // below.
        case 2: rgb[k] = std::min(255, c * 150 / 100); break;
        case 3: rgb[k] = std::min(255, 3 * c); break;
        default: rgb[k] = c; break;
        }
    }
    return packRGB(rgb[0], rgb[1], rgb[2]);
}

// The background is first halved and lifted by 30, so a black background still gives 30 at 100
// percent. Channel 47 becomes 53 and, at 200 percent, 106; multiplying before the first division
// would give 107.
int MP_UI_GetCheckerBoardColor(int percent)
{
    // The limit also keeps the product small: the lifted channel is at most 157, so it stays
    // within 157000.
    const int p = std::clamp(percent, 0, 1000);
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const int c = channel(MP_backgroundcolor, 16 - 8 * k);
        // The first division comes before the multiplication, as the shades always had.
        rgb[k] = std::min(255, ((50 * c + 3000) / 100) * p / 100);
    }
    return packRGB(rgb[0], rgb[1], rgb[2]);
}

// ---- Progress -----------------------------------------------------------------------
// Raised by the thread that runs a kernel, read by the GUI: atomic.
static std::atomic<float> MP_GlobalCalculationProgress{0.0f};

// Progress can only rise through this setter; a lower value is ignored. A new operation therefore
// needs MP_UI_ResetGlobalCalculationProgress first, or it keeps showing the old maximum.
void MP_UI_SetGlobalCalculationProgress(float progress)
{
    const float v = clampf(progress, 0.0f, 1.0f);
    if (std::isnan(v))
        return;
    float stored = MP_GlobalCalculationProgress.load();
    // A failed exchange reloads stored, so the comparison is repeated against the newest value. If
    // two threads report 0.5 and 0.6 over 0.4, the result is 0.6 in either order, and the loop
    // ends once another thread has passed v.
    while (stored < v && !MP_GlobalCalculationProgress.compare_exchange_weak(stored, v)) {
    }
}
float MP_UI_GetGlobalCalculationProgress() { return clampf(MP_GlobalCalculationProgress.load(), 0.0f, 1.0f); }
// A plain store, and the one way down. A report arriving after it raises the value again, so reset
// before the kernels start.
void MP_UI_ResetGlobalCalculationProgress() { MP_GlobalCalculationProgress.store(0.0f); }

// ---- Luminance weights -----------------------------------------------------------
static float MP_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b)
{
    static const float presets[3][3] = {
        {0.3333f, 0.3334f, 0.3333f}, // 1: equal weights
        {0.2125f, 0.7154f, 0.0721f}, // 2: Rec. 709
        {0.299f, 0.587f, 0.114f},    // 3: Rec. 601
    };
    // The outputs are left untouched for an unknown type, so callers should initialise them.
    if (type < 1 || type > 3)
        return;
    const float* w = presets[type - 1];
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}

void MP_UI_SetLuminanzConv(int type)
{
    // Passing the stored weights as outputs means an unknown type keeps the current weights.
    MP_UI_GetLuminanzConvFromType(type, &MP_LuminanzConv[0], &MP_LuminanzConv[1], &MP_LuminanzConv[2]);
}

void MP_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    const float s = r + g + b;
    // Weights are scaled to a sum of 1: 2, 1, 1 becomes 0.5, 0.25, 0.25. A zero or negative sum
    // skips the division, and the values are stored as given.
    if (s > 0.0f) {
        r /= s;
        g /= s;
        b /= s;
    }
    MP_LuminanzConv[0] = r;
    MP_LuminanzConv[1] = g;
    MP_LuminanzConv[2] = b;
}

void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b)
{
    // Null pointers are skipped, so a caller can ask for a single weight.
    if (r) *r = MP_LuminanzConv[0];
    if (g) *g = MP_LuminanzConv[1];
    if (b) *b = MP_LuminanzConv[2];
}

// ---- Values kept for the application ------------------------------------------------
MP_PLAIN_SETTING(RadiusDisplayMode, int, MP_radiusdisplaymode, 0)
MP_PLAIN_SETTING(LoadedIsHDRMode, int, MP_loadedishdrmode, 1)
MP_PLAIN_SETTING(HighlightColor, int, MP_highlightcolor, 0xFFFFFF)
MP_PLAIN_SETTING(HighlightOpacity, float, MP_highlightopacity, 0.0f)
MP_PLAIN_SETTING(FillColor, int, MP_fillcolor, 0x9F9F9F)
MP_PLAIN_SETTING(BorderColor, int, MP_bordercolor, 0x3F3F3F)
MP_PLAIN_SETTING(IsHDRLuminanceBalanceNeeded, int, MP_isHDRLuminanceBalanceNeeded, 0)
MP_PLAIN_SETTING(CreateHistoryMode, int, MP_CreateHistoryMode, 1)
MP_PLAIN_SETTING(AnimModeFrameTime, float, MP_lastAnimModeTime, 0.0f)
MP_PLAIN_SETTING(ActualRadiusSize, float, MP_actualradiussize, 1.0f)
MP_PLAIN_SETTING(POIAllowMode, int, MP_POIAllowMode, 0)
