// The lossy steps of a baseline JPEG, to draw noise as a JPEG leaves it.
//
// A camera JPEG quantises its noise block by block: most fine coefficients become
// exactly 0, a few become whole steps. Denoisers treat such sparse noise unlike
// Gaussian noise of the same spectrum, so a measure that must tell how a denoise
// step fares on a JPEG's noise draws that noise through the same steps: 8-bit
// samples, YCbCr (JFIF), chroma halved both ways (4:2:0), the 8 x 8 DCT of each
// block, quantisation by the tables, and back the way the Independent JPEG
// Group's decoder goes (its "fancy" triangular chroma upsampling included). The
// entropy coding loses nothing and is left out.
#pragma once
#include <cstddef>
#include <cstdint>

// Quantisation steps in natural order (row after row of the 8 x 8 block).
struct MP_JpegTables {
    uint16_t luma[64];
    uint16_t chroma[64];
};

// The tables the Independent JPEG Group's encoder writes at a quality of 1 to 100
// (FreeImage's JPEG writer is that encoder); a quality outside is clamped.
MP_JpegTables MP_JpegQualityTables(int quality);

// A JPEG's lossy round trip, in place, of a width x height RGB48 rectangle whose
// rows lie stride values apart. The JPEG's 16-pixel grid begins at (gridX, gridY)
// of the rectangle, taken modulo 16; the cells the rectangle cuts are filled out
// with copies of its edge, as an encoder fills the edge of a photo.
void MP_JpegRoundTrip(uint16_t* rgb, int width, int height, size_t stride, int gridX, int gridY,
                      const MP_JpegTables& tables);

// The quality of the Independent JPEG Group's tables a photo (width x height
// RGB48, an 8-bit photo's value v read as v x 256 or v x 257) was last stored at
// as a JPEG on a grid from its first pixel, or 0. A decoded JPEG's luminance
// coefficients lie on the lattice of its steps up to the decoder's rounding; the
// quality whose lattice fits best is the JPEG's (a lattice of smaller steps fits
// only where they divide the JPEG's, and against its smaller spread the same
// rounding weighs more). Neighbouring qualities share most steps and may be
// taken for each other where the photo reaches none of the others. A photo that
// never was a JPEG, or was cut off its grid or scaled, fits none.
int MP_FindJpegQuality(int width, int height, const uint16_t* rgb);
