// "Weiches Relief" (MP_calcPixelSoftRelief): a softened relief of the image lit
// from a user-placed light, the lit colour toned towards a chosen colour. This
// file holds the operator's run values, its passes, both workers and the host.
//
// The host's order: buffers (and the run's one wrap table), geometry,
// half-luminance pass, an in-place blur of the half-luminance map
// (MP_BlurSignedShortBufferNoClip), height pass, slope weights
// (MP_setReliefWeights), relief::setWindow, light-table pass, then the workers,
// which write the destination directly (each reads only its own source pixel).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/MP_host.h"
#include "engine/artistic/MP_reliefwindow.h"

// The record every task reads. From relief::ReliefValues: sizex, sizey, R, gain
// (40), the light direction, the light exponent, the height map, the wrap table
// (panorama mode only) and the window's half-widths; source and dest the host's.
struct SoftReliefValues : relief::ReliefValues {
    float toning = 0.f;                 // d, 0 (lit colour) .. 1 (hue of the tint)
    float colr = 0.f, colg = 0.f, colb = 0.f; // tint
    int16_t* halfmap = nullptr;         // half luminance, 0..32767, blurred in place by the host
};

// The values a run gets from the parameters: R, gain, light exponent and
// direction, toning, tint and the layer combo. The host adds sizes and buffers.
void MP_softReliefRunValues(SoftReliefValues& v, const MP_Params& p);

// The run's own memory: the height map (engine scratch buffer), the
// half-luminance map and, in panorama mode, one column wrap table for all
// workers. acquire() returns false when any of them cannot be had; nothing has
// been written then, and the host returns -1 with its destination untouched.
class SoftReliefBuffers {
public:
    bool acquire(SoftReliefValues& v, int32_t sizex, int32_t sizey);

private:
    std::unique_ptr<MP_HostBuffer> m_half;
    std::optional<MP_WrapTable> m_wrap;
};

// u / |u|, or the neutral grey direction (0.57734996 in every channel, just
// below 1/sqrt(3)) when |u|^2 is 0.
float3 MP_softReliefDirection(float3 u);
// The toning of a lit colour L: done twice, each time mixing with L.
float3 MP_softReliefTone(float3 L, const SoftReliefValues& v, const MP_Params& p);

void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams t); // half luminance, rows
void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams t); // height map, rows
void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams t); // light table, entries
void MP_Task_calcPixelSoftRelief(TaskFuncParams t);        // full worker: layer and geometry
void MP_Task_calcPixelSoftReliefReduced(TaskFuncParams t);

// The host: returns 0, or -1 with the destination untouched when the height map,
// the half-luminance map, the wrap table or the geometry cannot be had.
int32_t MP_calcPixelSoftRelief(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
