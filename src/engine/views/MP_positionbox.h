// The picture of a parameter picker (a position, a direction, a triangle, a tone
// curve with its gradient bar, or a colour on the colour circle, over an optional
// thumbnail) and the brush-cursor picture of the preview, cached by its keys.
// Both run on the interface thread. The position box composes in a buffer and a
// curve table of its own, so a picker can repaint while a computation runs.
#pragma once

#include <cstdint>

// Draws into dst (W x H, ARGB8888, stride W). values holds the picker's relative
// positions or colour components; exactly one mode flag is expected. 0, or -2
// when dst is null or the working buffer cannot be had.
int MP_UI_positionBox(int imgW, int imgH, const unsigned short* image, int W, int H, uint32_t* dst,
                      const float* values, int bgR, int bgG, int bgB, int fillBackground, int showImage,
                      int modePosition, int modeDirection, int modeTriangle, int modeCurve, int modeColour,
                      int positionStyle, int curveKind, int diagonal);

// Builds the W x H brush picture (colour r, g, b in 0..255, alpha from the
// engine's brush type and the strength) into MP_Brush_buffer, unless the cached
// one was made for the same keys. Without memory MP_Brush_buffer stays null.
void MP_UI_BrushGenerateToBuffer(int W, int H, int r, int g, int b, float strength);

// The keys the cached brush picture was made for.
extern int MP_Brush_type, MP_Brush_sx, MP_Brush_sy, MP_Brush_red, MP_Brush_grn, MP_Brush_blu;
extern float MP_Brush_opacity;
