// The samplers that are not small enough to inline: the two-image texture and
// relief sample of the structure overlays and the row samplers of the alignment
// zoom view, which fix the row pair once and walk the columns.
#include "engine/MP_interpol.h"

#include <cmath>

using namespace MP_sampler;

namespace {

// One interpolation step as base + (other - base) x w >> shift.
inline int32_t step(int32_t base, int32_t other, int32_t w, int shift)
{
    return base + (((other - base) * w) >> shift);
}

// Channel c of a wrapped 8-bit sample in the base-plus-difference form.
inline int32_t relief8(const uint8_t* px, int32_t sizex, const Tap& tx, const Tap& ty, int c)
{
    const size_t r0 = size_t(ty.i0) * size_t(sizex);
    const size_t r1 = size_t(ty.i1) * size_t(sizex);
    const int32_t a0 = int32_t(px[(r0 + size_t(tx.i0)) * 3 + c]);
    const int32_t a1 = int32_t(px[(r1 + size_t(tx.i0)) * 3 + c]);
    const int32_t b0 = int32_t(px[(r0 + size_t(tx.i1)) * 3 + c]);
    const int32_t b1 = int32_t(px[(r1 + size_t(tx.i1)) * 3 + c]);
    const int32_t col0 = a0 * 256 + (((a1 - a0) * ty.w) >> 6);
    const int32_t col1 = b0 * 256 + (((b1 - b0) * ty.w) >> 6);
    return step(col0, col1, tx.w, 14);
}

// Shared walk of the two row samplers.
template <bool Clip>
void alignRow(int n, int sizey, const uint16_t* pixels, uint16_t* out, float xstart, float xstep, float y)
{
    if (n <= 0 || sizey <= 0 || pixels == nullptr || out == nullptr)
        return;
    const Tap ty = clampTapZoom(y, sizey);
    float x = xstart;
    for (int i = 0; i < n; ++i, x += xstep) {
        if (Clip) {
            const float t = std::trunc(x);
            if (!(t >= 0.f && t < float(n)))
                continue;
        }
        const Tap tx = clampTapZoom(x, n);
        uint16_t* o = out + size_t(i) * 3;
        o[0] = uint16_t(bilinear16(pixels, n, tx, ty, 0));
        o[1] = uint16_t(bilinear16(pixels, n, tx, ty, 1));
        o[2] = uint16_t(bilinear16(pixels, n, tx, ty, 2));
    }
}

} // namespace

void MP_tex2D8intBilinearSeemlessRGBUV(int sizex, int sizey, const uint8_t* pixels, const uint8_t* relief,
                                       float3* rgb, MP_float2* uv, float x, float y)
{
    const Tap tx = wrapTap(x, sizex), ty = wrapTap(y, sizey);
    if (rgb != nullptr)
        *rgb = toFloat3(relief8(pixels, sizex, tx, ty, 0), relief8(pixels, sizex, tx, ty, 1),
                        relief8(pixels, sizex, tx, ty, 2));
    if (uv != nullptr)
        *uv = MP_float2{float(relief8(relief, sizex, tx, ty, 0)) * kScale,
                        float(relief8(relief, sizex, tx, ty, 2)) * kScale};
}

void MP_line2D16intAlignToUShort(int n, int sizey, const uint16_t* pixels, uint16_t* out, float xstart, float xstep,
                                 float y)
{
    alignRow<false>(n, sizey, pixels, out, xstart, xstep, y);
}

void MP_lineclip2D16intAlignToUShort(int n, int sizey, const uint16_t* pixels, uint16_t* out, float xstart,
                                     float xstep, float y)
{
    alignRow<true>(n, sizey, pixels, out, xstart, xstep, y);
}
