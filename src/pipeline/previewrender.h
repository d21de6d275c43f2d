// Preview sizing, resampling and display rendering of 16-bit RGB buffers.
//
// The preset buffers and the exposure base need four operations of the preview
// renderer: the preview size for a megapixel limit, the resampling of a source
// rectangle into a buffer of another size (copy, bilinear or box average, also
// on the engine task pool), the nearest-sample picture for display with an
// optional display gamma, and the histogram picture. They are kept here, in one
// place: the first three are the engine's preview renderer; the histogram is
// drawn here.
#pragma once
#include <cstdint>

namespace PreviewRender {

// Preview size of a width x height image for a limit in megapixels: the full size
// when it fits, else both sides times one factor lowered from 0.9999 in steps of
// 0.0001 (single precision) until the area fits, never below 0.0002. Writes the
// truncated sides and, when given, the factor's ratio; also sets the engine's
// preview scaling factor to that ratio.
void CalcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, float width, float height,
                           float megapixels);

// Resamples the source rectangle (x1, y1)-(x2, y2) into the destination: a copy
// when the sizes match, bilinear below a reduction of 2, box average from there.
// `threaded` spreads the destination rows over the engine task pool.
void ZoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dstWidth, float dstHeight, float dstRowLength,
                        float srcWidth, float srcHeight, float x1, float y1, float x2, float y2, bool threaded);

// Nearest-sample 8-bit picture (0xAARRGGBB words, stride in pixels) of a source
// rectangle; with hdrGamma the samples go through the engine's HDR gamma first.
void PreviewColor(const uint16_t* src, uint32_t* dst, bool hdrGamma, float dstWidth, float dstHeight,
                  float dstRowLength, float srcWidth, float srcHeight, float x1, float y1, float x2, float y2);

} // namespace PreviewRender
