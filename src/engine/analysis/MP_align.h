// Alignment searches: each corrects one kind of misalignment of an exposure
// against the master by comparing threshold bitmaps, never pixel values. The
// exposure is converted into a smoothed 4-level bitmap and scored against the
// caller's reference bitmap of the master; the search looks for the transform
// with the highest congruence on a subsampled grid with early exits; the
// exposure is resampled with the best one and rescored; the result is kept only
// when the congruence rose by a minimum step and reached a minimum level.
//
// Result codes: 0 aligned (exposure replaced, crop sides updated), -1 out of
// memory or no reference bitmap, -2 a null pointer among the other arguments
// (returned before anything is touched), -3 too little information, -4 already
// congruent, -5 no gain (exposure unchanged).
//
// Scratch: null (the search allocates and frees its own areas) or at least
// 8 x width x height bytes: candidate bitmap, smoothing scratch and resampled
// image one after the other. Crop sides (left, top, right, bottom) say where
// the exposure still holds picture after the transform.
//
// The searches run inside worker jobs, several at once on different exposures:
// they keep their state in locals and arguments, use no task pool, and read one
// snapshot of the tuning settings (MP_GetAlignSettings) at their start.
#pragma once
#include <cstdint>

#include "engine/MP_alignquality.h"

// Alignment result codes.
constexpr int MP_ALIGN_OK = 0;
constexpr int MP_ALIGN_OUTOFMEMORY = -1;
constexpr int MP_ALIGN_NULLINPUT = -2;
constexpr int MP_ALIGN_NOINFORMATION = -3;
constexpr int MP_ALIGN_CONGRUENT = -4;
constexpr int MP_ALIGN_NOGAIN = -5;

// Entries of the zoom scorer's column table.
constexpr int MP_ALIGN_TABLE_SIZE = 29999;

// Shift in x and y. The float before the range factor is not used; the range
// factor scales the search radius (0 tries only the identity).
int MP_UI_buildAlignmentScroll(uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                               float unused, float rangeFactor, float* before, float* after, int* left, int* top,
                               int* right, int* bottom, const uint8_t* reference);
// Scale about a centre. The pass number and the three floats have no effect;
// interpolation below 1 resamples by nearest neighbour, from 1 on through the
// zoom-table samplers.
int MP_UI_buildAlignmentZoom(int pass, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                             int height, float unused1, float unused2, float unused3, int interpolation,
                             float* before, float* after, int* left, int* top, int* right, int* bottom,
                             const uint8_t* reference);
// Rotation about a centre; arguments as for the zoom.
int MP_UI_buildAlignmentRotate(int pass, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                               int height, float unused1, float unused2, float unused3, int interpolation,
                               float* before, float* after, int* left, int* top, int* right, int* bottom,
                               const uint8_t* reference);

// Congruence of the reference with the candidate bitmap seen through a zoom by
// `scale` about (centreX, centreY), on the sampled grid, each source position
// taken at its nearest pixel; positions whose source lies outside are not counted. With best > 0 it stops as soon as the candidate
// cannot beat it. `columns` holds MP_ALIGN_TABLE_SIZE ints; 0 for a null pointer.
float MP_buildAlignmentZoomSingle(int* columns, const uint8_t* reference, const uint8_t* candidate, int width,
                                  int height, float scale, float centreX, float centreY, float best);
// The same for a rotation by `angle` (radians) about (centreX, centreY); every
// sampled position counts in the divisor. The first pointer is not used.
float MP_buildAlignmentRotateSingle(const void* unused, const uint8_t* reference, const uint8_t* candidate,
                                    int width, int height, float angle, float centreX, float centreY, float best);

// Box-average shrink of the source rectangle (x1, y1)-(x2, y2) of a signed
// 16-bit map into a destination of the given size and row stride (samples):
// pixel (i, j) is the truncated mean of the source box of half-size
// trunc(step / 2) around (x1 + i x step, y1 + j x step), clipped at the map's
// edges; an empty box gives 0. Sizes are truncated to integers; nothing happens
// for a null map, an empty size or a stride below the width.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination, float dstWidth,
                                                      float dstHeight, float dstStride, float srcWidth,
                                                      float srcHeight, float x1, float y1, float x2, float y2);

// ---- The frame the searches share ----------------------------------------------------------
// What a search sees while it looks for its transform.
struct MP_AlignContext {
    const uint8_t* reference;
    const uint8_t* candidate; // the exposure's smoothed bitmap
    const uint16_t* exposure;
    int width;
    int height;
    MP_AlignSettings settings;
};

// One search inside the common frame.
class MP_AlignSearch {
public:
    virtual ~MP_AlignSearch() = default;
    // Finds the best transform; false when only the identity was found.
    virtual bool Search(const MP_AlignContext& c) = 0;
    // Writes the exposure under the best transform into `out` (RGB48, width x height).
    virtual void Resample(const MP_AlignContext& c, uint16_t* out) = 0;
    // Updates the crop sides after the result was kept.
    virtual void Crop(const MP_AlignContext& c, int* left, int* top, int* right, int* bottom) = 0;

    int64_t candidates = 0; // transforms scored by Search
};

// Arguments of one search.
struct MP_AlignIO {
    uint8_t* scratch;
    const uint16_t* master;
    uint16_t* exposure;
    int width;
    int height;
    float* before;
    float* after;
    int* left;
    int* top;
    int* right;
    int* bottom;
    const uint8_t* reference;
};

// How a search enters the frame.
struct MP_AlignFrameOptions {
    const char* diagnostic; // printf format of the diagnostic line (before, after, ms); null: none
    bool crop;              // the search keeps crop sides (their pointers must be set)
    bool resetCrop;         // the crop sides start as the whole image
    bool greyIsEmpty;       // an exposure of one luminance has too little information
};

// Runs the common frame around `search` and returns the result code; reports
// the candidates scored when `candidates` is set.
int MP_alignFrame(const MP_AlignIO& io, const MP_AlignFrameOptions& options, MP_AlignSearch& search,
                  int64_t* candidates = nullptr);

// The searches with the number of candidate transforms they scored (for
// benchmarks; `candidates` may be null).
int MP_alignShift(const MP_AlignIO& io, float rangeFactor, int64_t* candidates);
int MP_alignZoom(const MP_AlignIO& io, int interpolation, int64_t* candidates);
int MP_alignRotate(const MP_AlignIO& io, int interpolation, int64_t* candidates);

// The i-th offset of the symmetric candidate order 0, -1, +1, -2, +2, ...
inline int MP_alignOrder(int i) { return (i & 1) ? -((i + 1) >> 1) : ((i + 1) >> 1); }
