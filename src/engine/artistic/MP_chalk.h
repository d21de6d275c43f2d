// "Kreidezeichnung" (MP_calcPixelChalkPaint): chalk strokes in the bright hue of
// each image area, laid where the image has detail, over a ground that mixes the
// photo with a paper colour. This file holds the operator's run values, its band
// tasks and the host (the layer blend is the overlay family's member
// MP_TaskLayer_calcPixelChalkPaint).
//
// Each pass reads source and writes dest of the record, as the host sets them:
//   min-max denoise operator source    -> working copy (RGB48)
//   colour map   working copy (RGB48)  -> colour map (RGB48)
//   detail table entries 0..65535 of MP_temp_table (detailexponent)
//   detail map   working copy (RGB48)  -> detail map (16 bits a pixel)
//   chalk stamps detail map            -> chalk map (16 bits a pixel, zeroed first)
//   texture      chalk map             -> chalk map, times the chalk grain
//   (the host normalises the chalk map to 65535 on its own thread)
//   composition  operator source       -> working copy, now the effect image
//   layer        operator source       -> destination, or a plain copy
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

namespace ChalkTaskRows = ChalkPaintRows;

struct ChalkValues : TaskParamsV {
    float bleach = 1.f;         // "Bleichen": 0 pure hue .. 1 white
    float detailexponent = 0.f; // (1 - sqrt("Details")) x 0.65 + 0.25
    float fineness = 0.5f;      // "Feinheit"
    float blend = 0.f;          // "Blenden": the source's share of the ground
    float colr = 0.f, colg = 0.f, colb = 0.f; // paper colour
    const uint16_t* colormap = nullptr;       // RGB48
    const uint16_t* chalkmap = nullptr;       // one value a pixel
    const uint8_t* texture = nullptr;         // chalk grain, 8-bit RGB (green sampled)
    int32_t texsizex = 0, texsizey = 0;
    float scale = 1.f; // repeats of the grain across the longer image side
};

// The values a run gets from the parameters (the fields above, the layer combo
// and the geometry row); the host adds sizes and buffers pass by pass.
void MP_chalkRunValues(ChalkValues& v, const MP_Params& p);

// The stamp size factor C = ((1 - fineness) x 0.5 + 0.5) x max(7, 0.02 x the
// longer side): a detail value o stamps a cone of radius trunc(o / 65535 x C).
float MP_chalkStampScale(int32_t sizex, int32_t sizey, float fineness);

void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams t);
void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams t);
void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams t);
// Stamps reach up to C rows beyond the task's own; every write keeps the larger
// value atomically, so the map is the same whatever the order of the tasks.
void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams t);
void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams t);
// The chalk map times the wrapped bilinear grain, repeated scale times across the
// longer side from the image point (m / 2, m / 2); in place, rows of its band.
void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams t);

// The chalk type's texture slot: 510 + trunc(3 x typ + 0.05), -1 outside 510..513.
int MP_chalkTextureSlot(float typ);

// The host: returns 0, or -1 with the destination untouched when the chalk
// texture, one of the four buffers, the min-max denoise or the geometry fails
// (every buffer is freed then). After a cancel the destination keeps what it held.
int32_t MP_calcPixelChalkPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
