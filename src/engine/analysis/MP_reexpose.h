// Single-exposure re-exposure: the series spreads the brightness of its
// exposures over its latitude by giving each one a power curve that moves its
// average luminance to a target. The curve is x^g with
// g = (1.5 - b)^1.3 / (1.5 - a)^1.3 for a reference value a (0.5 here) and a
// trial value b: b = 0.5 leaves the image, smaller darkens, larger brightens.
// The exponent is found by a halving search over at most seven trial values on a
// quarter-size copy of the exposure's preview; only the best trial touches the
// full-size and preview images.
//
// Everything runs on the calling thread with buffers of the call's own, so one
// worker job per exposure may run at once with the others.
#pragma once
#include <cstdint>

struct MP_Params;

// Maps every sample of a width x height RGB48 image through the curve of
// a = row Current and b = row Target of `params` (ReExposePictureRows) into the
// destination (may be the source); the two ints are the pixel sizes (6, 6) and
// are not read. 0, -1 (MP_OUTOFMEMORY) when the curve table cannot be allocated
// (nothing written), -2 for a null pointer. An empty size does nothing.
int MP_calcOptimizeReExposePicture(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                   int, const MP_Params* params);

// Re-exposes the full-size image and its preview so that the preview's average
// luminance moves from `current` to `target` (both 0..1). The second image
// pointer is not read (the series passes the full image twice). The curve is
// applied to both images or, when memory is short, to neither.
// 0; -1 when memory is short (nothing changed); -2 for a null image or preview
// or a size that is not positive (nothing changed).
int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, uint16_t* image,
                               void* unused, float current, float target, uint16_t* preview);

// ---- The search, open to tests ------------------------------------------------------------------

// Most trials of one search: positions 64, then +-32, 16, 8, 4, 2, 1.
constexpr int MP_REEXPOSE_MAX_TRIALS = 7;

struct MP_ReExposeTrial {
    float value;     // b
    float luminance; // average luminance of the copy after the curve
};

// The search on a qw x qh RGB48 copy `small`, using `work` (the same size) and a
// curve table of 65536 entries as scratch. Returns the best trial value (0.5
// when no trial came closer to the target than `current`); writes the trials in
// order into `trials` (may be null) and their number into `trialCount` (may be
// null).
float MP_searchReExposeValue(const uint16_t* small, uint16_t* work, uint16_t* table, int qw, int qh, float current,
                             float target, MP_ReExposeTrial* trials, int* trialCount);
