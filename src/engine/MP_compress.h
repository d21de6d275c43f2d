// Rearrangement of an RGB48 image before general-purpose compression.
//
// Project files store each exposure's image compressed. Before compression the
// buffer is rearranged in place so the compressor finds more to pack; reading
// reverses it. The flags select the steps:
//
//   bit 2  row differences: halved differences of horizontal neighbours (lossy:
//          every sample after the first of its row takes that sample's lowest bit)
//   bit 1  byte planes: low bytes of R, G, B, then high bytes of R, G, B (lossless)
//   bit 4  block transform: planar channels, 8 x 8 blocks replaced by a quantised
//          cosine transform (lossy)
//   bit 8  grouped block transform: as bit 4, then each plane regrouped by
//          coefficient in zigzag order (lossy)
//
// Forward order 2, 1, 4, 8; reverse 8, 4, 1, 2. Bit 8 includes the block
// transform, so 4 and 8 together mean 8. The buffer keeps its byte count.
//
// Steps 1, 4 and 8 need a scratch copy of the buffer. When it cannot be had the
// step is not done, and the caller learns of it: ConvertToCompress returns the
// flags it actually applied and ConvertFromCompress returns MP_OUTOFMEMORY, so a
// file is never written (or read) through a step that did not happen.
#pragma once
#include <cstdint>

// Rearranges the buffer; returns the subset of `flags` that was applied.
int MP_UI_ConvertToCompress(uint16_t* buffer, int width, int height, int flags);
// Undoes MP_UI_ConvertToCompress with the same flags; 0, or MP_OUTOFMEMORY (-1)
// when a step could not run (the buffer is then not a valid image).
int MP_UI_ConvertFromCompress(uint16_t* buffer, int width, int height, int flags);

// Quantised 8 x 8 cosine transform of every full block of a width x height plane
// (coefficient + 32767 as a 16-bit value); other samples of dst are not written.
void Dct(const uint16_t* src, uint16_t* dst, int width, int height);
// Its inverse for every full block; other samples of dst are not written.
void IDct(const uint16_t* src, uint16_t* dst, int width, int height);
