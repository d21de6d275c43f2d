// Mesh alignment: local misalignment that no single shift, scale or rotation
// removes (lens distortion, parallax, a moving branch). A regular grid of points
// is laid over the exposure; for each point the local shift is searched at which
// a diamond-shaped patch of the master's threshold bitmap matches the exposure's
// bitmap best. The mesh is smoothed and the exposure warped piecewise-affinely,
// two triangles per grid cell, and the result is kept only when the bitmap
// congruence rose.
//
// The searches compare threshold bitmaps (MP_mtb.h) and share the frame of the
// other alignment searches: the same work areas, result codes and acceptance
// rule. They run on the calling thread (one worker job per exposure), keep their
// state in locals and read the engine's alignment settings once at their start,
// so several jobs may run them at once on different exposures.
#pragma once
#include <cstdint>

// Result codes: 0 aligned (the exposure replaced), -1 out of memory, -2 a null
// pointer or an empty size, -3 too little information in the exposure, -4 the
// exposure is congruent already, -5 no gain.
//
// Arguments: scratch (null, or at least 8 x width x height bytes: candidate
// bitmap, smoothing scratch, resampled RGB48 image), the master RGB48 image (only
// checked for presence), the exposure RGB48 image (replaced on 0), width, height,
// interpolation type (below 1 nearest neighbour, else the zoom-table sampler),
// patch factor (0..1: patch radius 10..64), range factor (search bound of
// 4 + 0.5 % of width + height per unit), match quality (share of equal patch
// positions a match needs, 0.8..1), cell size in pixels, the congruence before
// and after (both written through), and the master's smoothed 4-level
// threshold bitmap.
int MP_UI_buildAlignmentDetail(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                               int interpolation, float patchFactor, float rangeFactor, float matchQuality,
                               int cellSize, float* before, float* after, const uint8_t* reference);

// The detail search with fixed fine settings: patch factor 0, range factor 0
// (at most +-4 pixels per point), match quality 0.9, cell size 10.
int MP_UI_buildAlignmentMicroDetail(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                                    int interpolation, float* before, float* after, const uint8_t* reference);

// What one detail search did, for benchmarks and tests.
struct MP_MeshSearchCounts {
    int32_t gridSize = 0;    // points per grid side
    int64_t candidates = 0;  // shifts tried (inside the image)
    int64_t fullTests = 0;   // shifts that passed the five-point test
    int32_t movedPoints = 0; // grid points whose found position differs from the grid (before smoothing)
};

// MP_UI_buildAlignmentDetail that also reports its counts (counts may be null).
int MP_buildAlignmentDetailCounted(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                                   int interpolation, float patchFactor, float rangeFactor, float matchQuality,
                                   int cellSize, float* before, float* after, const uint8_t* reference,
                                   MP_MeshSearchCounts* counts);
