// Further view pictures: texture thumbnails, the perspective view of a 360-degree
// panorama, the super-resolution compare picture and the dock's radar.
//
// Pictures are opaque ARGB8888, images RGB48. The texture view, the panorama and
// the compare picture split their rows over the task pool (no kernel may run
// meanwhile); the radar runs on the calling thread.
#pragma once

#include <cstdint>

#include "engine/MP_tasks.h"

// A texture slot fitted into the W x H thumbnail (letterboxed), shown by the
// slot's type: 0 green as grey, 1 colour with magenta as a checkerboard, 2
// compressed colour, 3 grey of red and green. 1; 0 when dst or the slot's pixels
// are null or a side is below 1.
int MP_UI_previewTextureView(int W, int H, uint32_t* dst, int slot);

// Perspective view (outW x outH, row stride `stride` pixels) of the equirectangular
// srcW x srcH panorama, turned by yaw and pitch (radians) and zoomed. Every row and
// column is drawn; tiles cut by the picture's edges are clipped. MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer and MP_NORESOLUTION for a side below 1 or a
// stride below outW, nothing drawn.
int MP_MT_CalcPanoramaView(int outW, int outH, int stride, int srcW, int srcH, const unsigned short* src, float yaw,
                           float pitch, float zoom, uint32_t* dst);

// The super-resolution compare record: two images of one scene, the picture, the
// split column, the source rectangle (relative: top, left, bottom, right), the
// display mode 0..3 and image A's quality (1 bilinear, else nearest).
struct MP_SRCOMPARE_DATA {
    const unsigned short* imageA;
    int widthA, heightA;
    const unsigned short* imageB;
    int widthB, heightB;
    uint32_t* output;
    int outWidth, outHeight;
    int split;
    float top, left, bottom, right;
    unsigned mode;
    unsigned qualityA;
    // Where the comparison starts, as fractions of the pictures; filled by the caller.
    float initCenterX, initCenterY;
};
// Modes: 0 B left of the split and A from it, 1 the reverse, both at the same
// place; 2 B and A side by side from the rectangle's left edge, 3 A and B. 0;
// MP_ZEROPOINTER when the record, the output or an image is null; other modes
// and empty sizes draw nothing.
int MP_UI_CalcSRCompareViewBitmap(const MP_SRCOMPARE_DATA* data);

// The radar's empty picture: background with the centre column mixed with the
// line colour. 0; MP_ZEROPOINTER for a null picture.
int MP_UI_argb_clearRadarCompare(uint32_t* dst, int W, int H, int stride);
// A 1:1 window around (relX x imgW, relY x imgH): mode 0 the before image left of
// the middle and the after image right of it (one region), mode 1 the same region
// side by side; framed, and bordered dashed when marked. 0; MP_ZEROPOINTER for a
// null picture.
int MP_UI_argb_paintRadarCompare(uint32_t* dst, int W, int H, int stride, int imgW, int imgH, float relX, float relY,
                                 const unsigned short* before, const unsigned short* after, int mode, int marked);

// Band tasks.
void MP_task_previewTextureView(TaskFuncParams t);
void MP_task_CalcPanoramaView(TaskFuncParams t); // rows of tiles [yfrom, yto)
void MP_task_CalcSRCompareViewBitmap(TaskFuncParams t);
