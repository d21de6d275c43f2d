// The small graphs of the user interface, drawn by the engine: markers, grids,
// lines and dashed circles into RGB48 buffers or ARGB8888 pictures, the
// gradation-spline graph of the curve pickers, the latitude and superquadric
// pictures of the options window, and the histogram picture.
//
// Positions are pixel coordinates with (0, 0) at the top-left. Everything runs
// on the calling thread and touches only the buffers given.
#pragma once

#include <cstdint>

// Square marker of the given radius around (x, y), x limited to [1, W - 2] and y
// to [1, H - 2]: outline 0x3FFF, inside 0xFFFF, clipped to the buffer.
void MP_paintPoint(int x, int y, int W, int H, int stride, int radius, unsigned short* buf);
// The marker blended in with opacity 0..1.
void MP_paintPointOpacity(int x, int y, int W, int H, int stride, int radius, float opacity, unsigned short* buf);
// One pixel, when (x, y) lies inside the buffer.
void MP_paintPixel(int x, int y, int W, int H, int stride, unsigned short* buf, int r, int g, int b);
// Dotted grid of `divisions` parts each way, halfway towards 0xBFFF, the border set to it.
void MP_UI_paintGrid(unsigned short* buf, int W, int H, int stride, int divisions);

// Lines from (x0, y0) visiting floor(length) points, not reaching the end point;
// W is the row stride. 0, or -2 for a null buffer.
int MP_lineToBuffer(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1, float y1);
int MP_lineToBufferOpacity(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1,
                           float y1, float opacity);
int MP_lineToBuffer3x3(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1,
                       float y1);
// Into an ARGB picture with a row pitch in pixels; 8-bit components.
int MP_lineToArgbPitchBuffer(uint32_t* buf, int pitch, int W, int H, int r, int g, float x0, float y0, float x1,
                             float y1, int b);
// Dashed circle around (W cx, H cy) with radius min(W, H) / 2 x radius; 8-bit components.
void MP_paintCircle(int dash, int W, int H, unsigned short* buf, int r, int g, float cx, float cy, float radius, int b);

// The gradation curve through six nodes (x0, y0, ..., x5, y5) over a grid; kind
// 1/5, 2/6, 3/7 tint it red, green, blue. 0, or -2 for a null buffer.
int MP_UI_paintGradationsSpline(unsigned short* buf, int W, int H, int stride, const float nodes[12], int kind);
// The area under y = x^exponent as a grey ramp.
int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int W, int H, int stride, float exponent);
int MP_UI_paintOptimizeLatitudeExponent(unsigned short* buf, int W, int H, int stride, float exponent);
// The shape of the superquadric kernel of exponent e.
int MP_UI_argb_paintSuperquadricKernel(uint32_t* dst, int W, int H, int stride, float exponent);
int MP_UI_paintSuperquadricKernel(unsigned short* buf, int W, int H, int stride, float exponent);
// Ratio of the HDR dynamics from the engine's EV range; low and high through the pointers.
double MP_UI_calcHDRDynamik(const void* unused, float* low, float* high);

// Histogram picture (W x H, row stride in pixels) of an RGB48 image of imgW x imgH
// pixels, sampling about 150 x 150 positions. 0; -2 when dst or the image is null
// (the grid drawn when dst exists); -1 when memory runs out.
int MP_UI_calcHistogram(const unsigned short* image, uint32_t* dst, int stride, int imgW, int imgH, int W, int H,
                        int showLum, int showR, int showG, int showB, int cumulative, int fullGrid);
