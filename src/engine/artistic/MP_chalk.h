// "Kreidezeichnung" (MP_calcPixelChalkPaint): chalk strokes in the bright hue of
// each image area, laid where the image has detail, over a ground that mixes the
// photo with a paper colour. This file holds the operator's run values and its
// band tasks but the chalk texture pass: colour map, detail table, detail map,
// chalk stamps and composition (the layer blend is the overlay family's member
// MP_TaskLayer_calcPixelChalkPaint). The host and the texture pass are the
// operator's other half; until they exist the operator is not in the dispatch
// table and its rows are declared here.
//
// Each pass reads source and writes dest of the record, as the host sets them:
//   colour map   working copy (RGB48)  -> colour map (RGB48)
//   detail table entries 0..65535 of MP_temp_table (detailexponent)
//   detail map   working copy (RGB48)  -> detail map (16 bits a pixel)
//   chalk stamps detail map            -> chalk map (16 bits a pixel, zeroed first)
//   composition  operator source       -> effect image (RGB48), with colormap and chalkmap
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The operator's rows in its catalogue entry.
namespace ChalkTaskRows {
enum : int32_t { Type, Details, Fineness, Bleaching, Blend, Paper, Layer, Geometry, Count };
}

struct ChalkValues : TaskParamsV {
    float bleach = 1.f;         // "Bleichen": 0 pure hue .. 1 white
    float detailexponent = 0.f; // (1 - sqrt("Details")) x 0.65 + 0.25
    float fineness = 0.5f;      // "Feinheit"
    float blend = 0.f;          // "Blenden": the source's share of the ground
    float colr = 0.f, colg = 0.f, colb = 0.f; // paper colour
    const uint16_t* colormap = nullptr;       // RGB48
    const uint16_t* chalkmap = nullptr;       // one value a pixel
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
