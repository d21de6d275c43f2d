// The comic style's host ("Comic-Stil"): flat, posterised and partly solarised
// colour areas with outlines in an ink colour where the neighbourhood's
// luminance varies strongly. The host derives the run values, takes the buffers,
// fills the luminance picture, then hands the table pass and the band workers to
// the tasks it is given and copies their result into the destination.
//
// The table pass fills the edge, brightness, solarise and step tables; the band
// workers walk each pixel's window on every second row and column.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The comic's rows in its catalogue entry.
namespace ComicRows {
enum : int32_t { Radius, LineWidth, Solarisation, Steps, Ink, Layer, Geometry, Count };
}

// The record every comic task reads. From TaskValues: sizex, sizey, kernelsize
// (= R), layertype, layeropa, source (the host's source) and dest (the result
// scratch, not the host's destination).
struct ComicValues : MP_HostValues {
    int32_t R = 1;                      // kernel radius, 1 and up
    float power = 0.f;                  // line exponent, 0.18 (narrow) .. 0.10 (wide)
    float strength = 1.f;               // solarisation factor, 1 .. 3
    float steps = 0.f;                  // tone step, 0.302 (few) .. 0.005 (all)
    float colr = 0.f, colg = 0.f, colb = 0.f; // ink colour
    const uint16_t* lummap16 = nullptr; // 14-bit fixed-point luminance of every source pixel
    const MP_WrapTable* wrap = nullptr; // column wrap of the run in panorama mode, else none
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

// The run values a record gets from the parameters (R, power, strength, steps,
// ink, layer combo); the host adds sizes and buffers.
void MP_comicRunValues(ComicValues& v, const MP_Params& p);

// The operator's other half: the table pass over 0..65535 and the two workers.
struct ComicTasks {
    MP_TaskFunc table;
    MP_TaskFunc full;
    MP_TaskFunc split;
};

// The host with the given tasks (the dispatcher's host signature otherwise).
// Returns 0, or -1 when the luminance picture, the result scratch or the panorama
// wrap table cannot be had (the destination is then untouched).
int32_t MP_comicPaintHost(const ComicTasks& tasks, int32_t width, int32_t height, float* source, float* dest,
                          uint32_t inbytes, uint32_t outbytes, MP_Params* params);

// The table pass over 0..65535 (edge table at 65536 + k and 65535 - k, log,
// solarise and step tables) and the two band workers; the Reduced_split one reads
// the luminance picture for its centre and skips the clipping tests where the
// window lies inside the row.
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams t);
void MP_Task_calcPixelComicPaint(TaskFuncParams t);
void MP_Task_calcPixelComicPaintReduced_split(TaskFuncParams t);

// The host with its own tasks.
int32_t MP_calcPixelComicPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
