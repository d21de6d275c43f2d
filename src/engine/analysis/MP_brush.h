// Brushes on a manual weight map (one signed 16-bit value per pixel,
// -32767..32767, 0 meaning no manual change): paint a signed amount with a
// falloff, erase to 0, or soften towards a blurred copy. The shape is the
// engine's brush type (MP_UI_GetBrushTypeMode, 0..9): 0 circle, 1 square,
// 2 flat square, 3 diamond, 4/5 horizontal/vertical bar, 6/7 triangle with the
// point up/down, 8/9 thin horizontal/vertical line; other types touch nothing.
//
// Centre (x, y) and radius R are floats in map pixels; the integer centre and
// radius are their truncated values, and the brush box [x - r, x + r] x
// [y - r, y + r] is clipped to the map. The functions keep no state and may run
// on several threads at once on different maps.
#pragma once
#include <cstdint>

// Adds the shape's amount x opacity (clamped to -1..1) x 32767 to every pixel it
// covers, saturating at +-32767. Nothing happens for a null map.
void MP_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float radius, float opacity);
// The same with an explicit shape: callers on worker threads use it instead of
// switching the engine-wide brush type.
void MP_brushPaintShape(int type, int width, int height, int16_t* map, float x, float y, float radius, float opacity);
// Sets every pixel the shape covers to 0.
void MP_UI_BrushFlat(int width, int height, int16_t* map, float x, float y, float radius);
// Blends the pixels the shape covers towards a box-blurred copy (radius 35) of
// the square of side 2r + 70 around the brush; the copy wraps around the width
// in painter panorama mode. Nothing happens when the copy cannot be allocated.
void MP_UI_BrushSmooth(int width, int height, int16_t* map, float x, float y, float radius);
