// The texture light overlays ("Belichtungsfehler", "Lichtrahmen",
// "Struktur (Glow)", "Struktur (Feuerwerk)"): every texel of a placed texture
// layer is turned in hue and saturation, scaled by the pass strength and added
// to the photo as light through a power table, weighted by the masking curve of
// the photo's luminance (fireworks: weight 1).
//
// These are the operators' pre-passes and band workers; their hosts, which load
// and place the texture, are the other half and fill LightOverlayValues.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

struct LightOverlayValues : MP_HostValues {
    float strength = 0.f; // the pass strength
    float hueshift = 0.f; // fraction of a turn
    float satshift = 0.f; // added to the texel saturation
    float gamma = 1.f;    // exponent of the power table
    const uint16_t* texture = nullptr; // RGB48 layer of image size, black where no texture lies
};

// The spline row of the masking curve, and the geometry row of the full workers.
constexpr int32_t MP_LIGHTOVERLAY_CURVE_ROW = 7;
constexpr int32_t MP_LIGHTOVERLAY_GEOMETRY_ROW = 9;

// Pre-passes over table entries [yfrom, yto): the masking curve (MP_temp2_table,
// not for fireworks) and the power table (MP_temp_table).
void MP_TaskPre1_calcPixelFaultExposure(TaskFuncParams t);
void MP_TaskPre1_calcPixelLightBorder(TaskFuncParams t);
void MP_TaskPre1_calcPixelStructureGlow(TaskFuncParams t);
void MP_TaskPre1_calcPixelStructureFirework(TaskFuncParams t);

void MP_Task_calcPixelFaultExposure(TaskFuncParams t);
void MP_Task_calcPixelFaultExposureReduced(TaskFuncParams t);
void MP_Task_calcPixelLightBorder(TaskFuncParams t);
void MP_Task_calcPixelLightBorderReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureGlow(TaskFuncParams t);
void MP_Task_calcPixelStructureGlowReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureFirework(TaskFuncParams t);
void MP_Task_calcPixelStructureFireworkReduced(TaskFuncParams t);
