// The light layer of the texture light overlays: the 8-bit texture widened to
// RGB48, placed as a rectangle over the image (stretched over the whole image,
// or centred on a position at a scale) and sampled into a layer of image size,
// black wherever the texture does not reach. Fireworks scatter their samples
// through a seeded jitter field; the spot first lays its texture on a fixed
// square canvas, which is what gets turned and placed.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The image rectangle [left, right) x [top, bottom) a placed texture covers.
struct MP_LightRect {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
};

// The texture stretched over o times a W x H image, centred (o >= 1 covers it all).
MP_LightRect MP_lightRectStretched(int32_t W, int32_t H, int32_t texw, int32_t texh, float o);
// The texture at scale s both ways, centred on (W px, H py).
MP_LightRect MP_lightRectCentred(int32_t W, int32_t H, int32_t texw, int32_t texh, float px, float py, float s);

// Every 8-bit sample t becomes t x 256.
void MP_lightTextureFrom8(const uint8_t* rgb8, int32_t w, int32_t h, uint16_t* rgb48);

// The fireworks' jitter field of w x h pixels: the seed walked z times, then the
// first two values of every texel 0x4000 +- ((rand & 0x3fff) x z) / 1000.
void MP_fillLightJitter(uint16_t* field, int32_t w, int32_t h, int32_t z);

// The spot canvas: a square of 1174 pixels on which a texture's last row and
// column fall on row and column 1098, so no texture may exceed 1099 pixels.
constexpr int32_t MP_SPOT_CANVAS = 1174;
constexpr int32_t MP_SPOT_ANCHOR = 1099;
// Writes MP_itemp_table[t x 256] of every texel t onto the cleared canvas; false
// (nothing written) for a texture wider or higher than MP_SPOT_ANCHOR, whose
// corner would lie before the canvas.
bool MP_fillSpotCanvas(const uint8_t* rgb8, int32_t w, int32_t h, uint16_t* canvas);

// How a layer pixel inside the rows tests its texture coordinate.
enum class MP_LightColumns { Untested, Tested, Jittered };

struct LightLayerValues : MP_HostValues {
    uint16_t* layer = nullptr;          // image size, RGB48, cleared
    const uint16_t* texture = nullptr;  // the (turned) light texture, RGB48
    int32_t texw = 0, texh = 0;
    const uint16_t* jitter = nullptr;   // Jittered: texw x texh offsets
    MP_LightRect rect;
    MP_LightColumns columns = MP_LightColumns::Tested;
};

// Layer rows [yfrom, yto) and columns [xfrom, xto), all inside the clamped rectangle.
void MP_drawLightRows(const LightLayerValues& v, int32_t yfrom, int32_t yto, int32_t xfrom, int32_t xto);
// The whole layer on the calling thread.
void MP_drawLightLayer(const LightLayerValues& v);
// The rows and columns of the rectangle that lie in the image.
void MP_lightRectInImage(const LightLayerValues& v, int32_t& y0, int32_t& y1, int32_t& x0, int32_t& x1);

// "Belichtungsfehler"'s layer task: rows [yfrom + extra1, yto + extra1), columns [xfrom, xto).
void MP_TaskPre2_calcPixelFaultExposure(TaskFuncParams t);
