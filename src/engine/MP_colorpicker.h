// Colour pickers and colour scales: the colour circle (position <-> colour, its
// picture and a greyscale rendering through luminance weights), the white-balance
// temperature scale, and the muted colour field of the interface style dialog.
// Colours are floats 0..1 per channel; pictures are 0xAARRGGBB words with a row
// stride in words. Nothing here keeps state: every function may run on any thread.
#pragma once
#include <cstdint>

// Position (unit square) of the first circle colour nearest to (r, g, b):
// a 64 x 64 coarse search on the 1/256 grid, then a 9 x 9 fine search around it.
void MP_UI_RGBtoPos(float* x, float* y, float r, float g, float b);
// The colour circle, W x H; 0, or -2 (MP_ZEROPOINTER) for a null picture.
int MP_UI_argb_paintColorCircle(uint32_t* dst, int W, int H, int stride);
// The circle in grey through the luminance weights (wr, wg, wb); 0 or -2.
int MP_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int W, int H, int stride, float wr, float wg, float wb);
// Temperature scale from tMin to tMax kelvin with a marker at rel (0..1);
// returns the temperature at the marker. A null picture draws nothing.
float MP_UI_paintColorTemperatur(uint32_t* dst, int W, int H, int stride, float tMin, float tMax, float rel);
// The style colour field with its marker at (relX, relY); returns the colour under
// the marker as 0x00RRGGBB, 0x5F5F5F when the marker lies outside the drawn field.
int MP_UI_paintStyleColorSelect(uint32_t* dst, int W, int H, int stride, int bright, float relX, float relY);
// Position of the first field colour nearest to `colour` (0x00RRGGBB) on a W x H grid.
void MP_UI_getStyleColorSelectPos(int W, int H, int colour, int bright, float* relX, float* relY);
