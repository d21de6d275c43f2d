// Texture samplers: read an interleaved RGB image of 16-bit or 8-bit samples at
// a float position (x, y), pixel (i, j) sitting at (i, j), with the edge clamped
// or wrapped around, and return one, two or three channels as floats (sample x
// 1/65535), integers or 16-bit values. Geometric kernels, texture overlays and
// the previews call them in their inner loops, so every member is a handful of
// integer multiplications with 14-bit weights (16384 = 1.0), inline here.
//
// Edges: the clamping members read the edge pixel for any position beyond the
// border (they never extrapolate, so a result always lies within the image's
// values); the wrapping members bring any finite position into the image with
// a modulo, and a NaN or infinite position reads pixel 0. 8-bit samples enter
// on the 16-bit scale (value x 256, so white is 65280). Images are at least
// 1 x 1 pixels.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/MP_math.h"
#include "engine/MP_transform.h"

struct MP_float2 {
    float x, y;
};

namespace MP_sampler {

constexpr float kScale = 1.52590219e-05f; // 1/65535 in single precision

// Two neighbouring indices along one axis and the 14-bit weight of the second.
struct Tap {
    int32_t i0;
    int32_t i1;
    int32_t w;
};

// Clamp addressing: the edge pixel for positions at or beyond the border
// (NaN counts as the left edge).
inline Tap clampTap(float x, int32_t size)
{
    if (!(x > 0.f))
        return Tap{0, 0, 0};
    if (x >= float(size - 1))
        return Tap{size - 1, size - 1, 0};
    const int32_t i = int32_t(x);
    return Tap{i, i + 1, int32_t(16384.f * (x - float(i)))};
}

// Clamp addressing with the weight shaped by the zoom table.
inline Tap clampTapZoom(float x, int32_t size)
{
    if (!(x > 0.f))
        return Tap{0, 0, 0};
    if (x >= float(size - 1))
        return Tap{size - 1, size - 1, 0};
    const int32_t i = int32_t(x);
    return Tap{i, i + 1, MP_izoomtable[uint16_t(int32_t((x - float(i)) * 65535.f))]};
}

// Unsigned clamp: a negative (or NaN) position selects the last index, as an
// unsigned truncation does, without a fraction.
inline Tap unsignedClampTap(float x, int32_t size)
{
    if (!(x >= 0.f))
        return Tap{size - 1, size - 1, 0};
    return clampTap(x, size);
}

// Wrap addressing: the position is reduced into [0, size) by a modulo (exact in
// floating point), so the fraction is that of the original position.
inline float wrapPosition(float x, int32_t size)
{
    if (!std::isfinite(x))
        return 0.f;
    if (x < 0.f || x >= float(size)) {
        x = std::fmod(x, float(size));
        if (x < 0.f)
            x += float(size);
        if (x >= float(size)) // -tiny + size rounds up to size
            x = 0.f;
    }
    return x;
}
inline Tap wrapTap(float x, int32_t size)
{
    x = wrapPosition(x, size);
    const int32_t i = int32_t(x);
    return Tap{i, i + 1 < size ? i + 1 : 0, int32_t(16384.f * (x - float(i)))};
}

// Nearest index by truncation, clamped into the image (NaN gives 0).
inline int32_t clampIndex(float x, int32_t size)
{
    if (!(x > 0.f))
        return 0;
    if (x >= float(size - 1))
        return size - 1;
    return int32_t(x);
}
// Nearest index by truncation, reduced modulo size (a negative one raised by whole sizes).
inline int32_t wrapIndex(float x, int32_t size)
{
    if (!std::isfinite(x))
        return 0;
    float m = std::fmod(std::trunc(x), float(size));
    if (m < 0.f)
        m += float(size);
    const int32_t i = int32_t(m);
    return i < size ? i : 0;
}

// Channel c of the bilinear sample: vertical step first (>> VShift: 14 for
// 16-bit samples, 6 for 8-bit ones, which lifts them to the 16-bit scale), then
// the horizontal step (>> 14).
template <int VShift, class T>
inline int32_t bilinear(const T* px, int32_t sizex, const Tap& tx, const Tap& ty, int c)
{
    const size_t r0 = size_t(ty.i0) * size_t(sizex);
    const size_t r1 = size_t(ty.i1) * size_t(sizex);
    const int32_t col0 = (ty.w * int32_t(px[(r1 + size_t(tx.i0)) * 3 + c]) +
                          (16384 - ty.w) * int32_t(px[(r0 + size_t(tx.i0)) * 3 + c])) >> VShift;
    const int32_t col1 = (ty.w * int32_t(px[(r1 + size_t(tx.i1)) * 3 + c]) +
                          (16384 - ty.w) * int32_t(px[(r0 + size_t(tx.i1)) * 3 + c])) >> VShift;
    return (tx.w * col1 + (16384 - tx.w) * col0) >> 14;
}
template <class T> inline int32_t bilinear16(const T* px, int32_t sx, const Tap& tx, const Tap& ty, int c)
{
    return bilinear<14>(px, sx, tx, ty, c);
}
inline int32_t bilinear8(const uint8_t* px, int32_t sx, const Tap& tx, const Tap& ty, int c)
{
    return bilinear<6>(px, sx, tx, ty, c);
}
inline float3 toFloat3(int32_t r, int32_t g, int32_t b)
{
    return float3{float(r) * kScale, float(g) * kScale, float(b) * kScale};
}

} // namespace MP_sampler

// ---- 16-bit, clamped, linear weights ----------------------------------------------------
inline float3 MP_tex2D16intBilinear(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    return toFloat3(bilinear16(pixels, sizex, tx, ty, 0), bilinear16(pixels, sizex, tx, ty, 1),
                    bilinear16(pixels, sizex, tx, ty, 2));
}
inline float MP_tex2D16intBilinearChannel(int sizex, int sizey, const uint16_t* pixels, float x, float y, int c)
{
    using namespace MP_sampler;
    return float(bilinear16(pixels, sizex, clampTap(x, sizex), clampTap(y, sizey), c)) * kScale;
}
inline float MP_tex2D16intBilinearR(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    return MP_tex2D16intBilinearChannel(sizex, sizey, pixels, x, y, 0);
}
inline float MP_tex2D16intBilinearG(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    return MP_tex2D16intBilinearChannel(sizex, sizey, pixels, x, y, 1);
}
inline float MP_tex2D16intBilinearB(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    return MP_tex2D16intBilinearChannel(sizex, sizey, pixels, x, y, 2);
}
inline void MP_tex2D16intBilinearToInt(int sizex, int sizey, const uint16_t* pixels, int32_t* r, int32_t* g,
                                       int32_t* b, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    *r = bilinear16(pixels, sizex, tx, ty, 0);
    *g = bilinear16(pixels, sizex, tx, ty, 1);
    *b = bilinear16(pixels, sizex, tx, ty, 2);
}
inline void MP_tex2D16intBilinearAddToInt(int sizex, int sizey, const uint16_t* pixels, int32_t* r, int32_t* g,
                                          int32_t* b, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    *r += bilinear16(pixels, sizex, tx, ty, 0);
    *g += bilinear16(pixels, sizex, tx, ty, 1);
    *b += bilinear16(pixels, sizex, tx, ty, 2);
}
inline void MP_tex2D16intBilinearToUShort(int sizex, int sizey, const uint16_t* pixels, uint16_t* r, uint16_t* g,
                                          uint16_t* b, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    *r = uint16_t(bilinear16(pixels, sizex, tx, ty, 0));
    *g = uint16_t(bilinear16(pixels, sizex, tx, ty, 1));
    *b = uint16_t(bilinear16(pixels, sizex, tx, ty, 2));
}
inline int32_t MP_tex2D16intBilinearGreenToInt(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    return bilinear16(pixels, sizex, clampTap(x, sizex), clampTap(y, sizey), 1);
}

// ---- 16-bit, clamped, zoom-table weights ---------------------------------------------------
// out receives R, G, B (usually one destination pixel).
inline void MP_tex2D16intAlignToUShort(int sizex, int sizey, const uint16_t* pixels, uint16_t* out, float x,
                                       float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTapZoom(x, sizex), ty = clampTapZoom(y, sizey);
    out[0] = uint16_t(bilinear16(pixels, sizex, tx, ty, 0));
    out[1] = uint16_t(bilinear16(pixels, sizex, tx, ty, 1));
    out[2] = uint16_t(bilinear16(pixels, sizex, tx, ty, 2));
}

// ---- 16-bit, unsigned clamp -------------------------------------------------------------------
inline void MP_ui64_tex2D16intBilinearToInt(int sizex, int sizey, const uint16_t* pixels, int32_t* r, int32_t* g,
                                            int32_t* b, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = unsignedClampTap(x, sizex), ty = unsignedClampTap(y, sizey);
    *r = bilinear16(pixels, sizex, tx, ty, 0);
    *g = bilinear16(pixels, sizex, tx, ty, 1);
    *b = bilinear16(pixels, sizex, tx, ty, 2);
}

// ---- 16-bit, wrapped -----------------------------------------------------------------------------
inline float3 MP_tex2D16intBilinearSeemless(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = wrapTap(x, sizex), ty = wrapTap(y, sizey);
    return toFloat3(bilinear16(pixels, sizex, tx, ty, 0), bilinear16(pixels, sizex, tx, ty, 1),
                    bilinear16(pixels, sizex, tx, ty, 2));
}
inline void MP_tex2D16intBilinearSeemlessToInt(int sizex, int sizey, const uint16_t* pixels, int32_t* r,
                                               int32_t* g, int32_t* b, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = wrapTap(x, sizex), ty = wrapTap(y, sizey);
    *r = bilinear16(pixels, sizex, tx, ty, 0);
    *g = bilinear16(pixels, sizex, tx, ty, 1);
    *b = bilinear16(pixels, sizex, tx, ty, 2);
}
inline float MP_tex2D16intBilinearSeemlessG(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    return float(bilinear16(pixels, sizex, wrapTap(x, sizex), wrapTap(y, sizey), 1)) * kScale;
}

// ---- 8-bit, clamped ----------------------------------------------------------------------------
inline float3 MP_tex2D8intBilinear(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    return toFloat3(bilinear8(pixels, sizex, tx, ty, 0), bilinear8(pixels, sizex, tx, ty, 1),
                    bilinear8(pixels, sizex, tx, ty, 2));
}
inline MP_float2 MP_tex2D8intBilinearRG(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = clampTap(x, sizex), ty = clampTap(y, sizey);
    return MP_float2{float(bilinear8(pixels, sizex, tx, ty, 0)) * kScale,
                     float(bilinear8(pixels, sizex, tx, ty, 1)) * kScale};
}
inline int32_t MP_tex2D8intBilinearGreenToInt(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    return bilinear8(pixels, sizex, clampTap(x, sizex), clampTap(y, sizey), 1);
}

// ---- 8-bit, wrapped ---------------------------------------------------------------------------
inline float3 MP_tex2D8intBilinearSeemless(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const Tap tx = wrapTap(x, sizex), ty = wrapTap(y, sizey);
    return toFloat3(bilinear8(pixels, sizex, tx, ty, 0), bilinear8(pixels, sizex, tx, ty, 1),
                    bilinear8(pixels, sizex, tx, ty, 2));
}
inline float MP_tex2D8intBilinearSeemlessG(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    return float(bilinear8(pixels, sizex, wrapTap(x, sizex), wrapTap(y, sizey), 1)) * kScale;
}
inline int32_t MP_tex2D8intBilinearSeemlessGToInt(int sizex, int sizey, const uint8_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    return bilinear8(pixels, sizex, wrapTap(x, sizex), wrapTap(y, sizey), 1);
}
// Texture colour and relief in one wrapped sample: R, G, B of `pixels` and bytes
// 0 and 2 of the same-sized 3-byte `relief` map. Each step interpolates as
// base + (other - base) x weight, the vertical one lifting the bytes to the
// 16-bit scale.
void MP_tex2D8intBilinearSeemlessRGBUV(int sizex, int sizey, const uint8_t* pixels, const uint8_t* relief,
                                       float3* rgb, MP_float2* uv, float x, float y);

// ---- Nearest sample -----------------------------------------------------------------------------
inline void MP_tex2D16intToInt(int sizex, int sizey, const uint16_t* pixels, int32_t* r, int32_t* g, int32_t* b,
                               float x, float y)
{
    using namespace MP_sampler;
    const uint16_t* p = pixels + (size_t(clampIndex(y, sizey)) * size_t(sizex) + size_t(clampIndex(x, sizex))) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}
inline void MP_tex2D8intToInt(int sizex, int sizey, const uint8_t* pixels, int32_t* r, int32_t* g, int32_t* b,
                              float x, float y)
{
    using namespace MP_sampler;
    const uint8_t* p = pixels + (size_t(clampIndex(y, sizey)) * size_t(sizex) + size_t(clampIndex(x, sizex))) * 3;
    *r = int32_t(p[0]) << 8;
    *g = int32_t(p[1]) << 8;
    *b = int32_t(p[2]) << 8;
}
inline float3 MP_tex2D16intSeemless(int sizex, int sizey, const uint16_t* pixels, float x, float y)
{
    using namespace MP_sampler;
    const uint16_t* p = pixels + (size_t(wrapIndex(y, sizey)) * size_t(sizex) + size_t(wrapIndex(x, sizex))) * 3;
    return toFloat3(p[0], p[1], p[2]);
}

// ---- Row samplers (alignment zoom view) -----------------------------------------------------------
// Writes n RGB48 pixels to out, sampled from an image n pixels wide and sizey
// rows high at x = xstart + i x xstep (accumulated in floats) on row y, with
// clamped columns and zoom-table weights.
void MP_line2D16intAlignToUShort(int n, int sizey, const uint16_t* pixels, uint16_t* out, float xstart, float xstep,
                                 float y);
// The same, but an output pixel whose trunc(x) lies outside [0, n) keeps what it held.
void MP_lineclip2D16intAlignToUShort(int n, int sizey, const uint16_t* pixels, uint16_t* out, float xstart,
                                     float xstep, float y);
