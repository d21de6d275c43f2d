// The merge record of an exposure series and the routines that fuse it: weight
// normalisation, the integer fusion into the 16-bit result, the float fusions
// into a FreeImage FIT_RGBF bitmap (plain weights, a per-pixel quality metric or
// a spline through the exposures), the false-colour luminance map and the depth
// map of a focus stack.
//
// Every routine but the metric and sigmoid functions works on the rows
// [first, end) only, with scratch of its own and no task pool, so several worker
// jobs may run one routine on disjoint row bands of one record at once. They
// read engine tables (the manual-weight curve, the square-root table) and
// settings but write none.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

struct FIBITMAP;

// One merge of up to three exposures. A plain value: the filler zeroes it and
// sets what the merge needs; every buffer belongs to someone else. Entries
// 0..n-1 of the per-exposure arrays describe the active exposures in series
// order. Only complete exposures (image, weight map and manual map all set)
// take part in the fusions.
struct MP_HDR_DATA {
    int32_t width;
    int32_t height;
    uint16_t* image[3];          // RGB48
    uint16_t* weightmap[3];      // 0..65535
    int16_t* manualweightmap[3]; // -32767..32767, 0 = no manual change
    int32_t synthetic[3];
    float globalweight[3];
    float avgluminance[3];       // 0..1
    uint16_t* master;            // RGB48
    uint16_t* result;            // RGB48
    uint16_t* depthmap;
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    float previewscalingfactor;
    float sigmoid;               // the panel's compression value; no fusion reads it
    FIBITMAP* fibitmap;          // FIT_RGBF, width x height
};

// Makes the weights of a pixel sum to about 65536 (normalise mode 0) or gives
// 65535 to the winning map(s) and 0 to the others (any other mode); the fallback
// map of winner mode is the last set map for selector 0, else the first.
void MP_UI_normalizeWeightmaps(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t fallback);

// Integer weighted average of the complete exposures into `result`. Nothing is
// written without a result buffer or a complete exposure.
void MP_UI_calcHDRfusion(MP_HDR_DATA* data, int32_t first, int32_t end);

// Float fusion into `fibitmap` (bottom-up rows), then the stretch of the rows'
// pixel-mean range to 0..1 and the HDR gamma. Progress goes to `category`.
// 0; -1 (MP_OUTOFMEMORY) when the row scratch cannot be had, before the bitmap
// is touched; 0 with nothing written without a bitmap. A pixel whose weights or
// metric products sum to 0 is 0; an empty pixel-mean range is not stretched.
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t category);

// The same fusion with integer weights into the 16-bit `result`, without
// normalisation or gamma.
void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* data, int32_t first, int32_t end);

// Double-precision plain fusion into `fibitmap` with normalisation and gamma,
// printing the range and contrast. 0; -1 (nothing written) when its full-size
// scratch cannot be had.
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t category);

// Quality metric 0..6 of a colour (components 0..1); any other number gives 0.
float MP_calcHDRfusionMetricValue(int32_t metric, float r, float g, float b);

// Coefficients of the dynamic-range sigmoid f(t) = 1 / (m e^(-k t) + 1) over
// t = -5..5 for the compression value s; low = f(-5), high = f(5).
void MP_calcHDRSigmoidCoefficients(float* k, float* m, float* low, float* high, float s);

// False-colour map of the exposures' mean brightness into `result`, magenta
// (dark) to red (bright). Nothing is written without an image or result.
void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA* data, int32_t first, int32_t end);

// Depth map of a focus stack into `depthmap`: 65535 where exposure 0 holds the
// largest raw weight, 0 for the last exposure, complemented when `invert` is set.
void MP_UI_calcDepthMapFusion(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t invert);

// ---- Shared by the fusion sources ----------------------------------------------------------------

// The complete exposures of a record, compacted in record order.
struct MP_FusionInputs {
    int32_t n = 0;
    const uint16_t* image[3] = {};
    const uint16_t* weight[3] = {};
    const int16_t* manual[3] = {};
};
MP_FusionInputs MP_fusionInputs(const MP_HDR_DATA& data);

// Clips [first, end) to the record's rows; false when nothing is left or the
// record has no size.
bool MP_fusionRows(const MP_HDR_DATA* data, int32_t& first, int32_t& end);

// A 256-entry RGB48 colour ramp through six knots (components 0..1): entry i
// lies at t = i / 256 x 5 between knots floor(t) and floor(t) + 1.
void MP_fusionRamp(const float (&knots)[6][3], uint16_t (&ramp)[256][3]);

// weight + 2 x the manual-weight curve at the manual weight.
int32_t MP_fusionCombinedWeight(uint16_t weight, int16_t manual);

// Metric with the root and the damping of the product and minimum given (the
// 16-bit twin reads the root from the square-root table and damps by 0.999).
float MP_fusionMetric(int32_t metric, float r, float g, float b, float root, float damp);
