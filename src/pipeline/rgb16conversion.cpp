// Conversion of every FreeImage pixel type into the document's 16-bit RGB layout.
//
// 8-bit sources become value x 256 (255 -> 65280), 16-bit sources are copied,
// floating-point sources are compressed into 0..65535 through the engine's HDR
// gamma (normalised to the image's range, except the single-threaded RGBF road,
// which applies the gamma only). Rows are read one scan line at a time through
// FreeImage, so no conversion reads past a bitmap's end whatever its depth or
// pitch. Types without a branch of their own (signed and 32-bit integers,
// doubles, complex) are first converted to float by FreeImage; a bitmap that
// cannot be brought to a handled type is refused, not left black. The
// multithreaded road spreads rows over threads without changing any sample.
#include <FreeImage.h>

#include <utility>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_convert.h"
#include "pipeline/forrows.h"
#include "pipeline/rgb16conversion.h"
#include "pipeline/services.h"

namespace {

using pipeline::ForRows;

// Destination row of bitmap scan line i (FreeImage stores the bottom row first).
inline unsigned short* DestRow(unsigned short* destination, unsigned width, unsigned height, unsigned i)
{
    return destination + size_t(height - 1 - i) * size_t(width) * 3;
}

void ConvertBitmap8(FIBITMAP* bitmap, unsigned short* destination, unsigned width, unsigned height)
{
    const unsigned bytesPerPixel = FreeImage_GetBPP(bitmap) / 8;
    for (unsigned i = 0; i < height; ++i) {
        const BYTE* in = FreeImage_GetScanLine(bitmap, int(i));
        unsigned short* out = DestRow(destination, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += bytesPerPixel, out += 3) {
            out[0] = static_cast<unsigned short>(in[FI_RGBA_RED] << 8);
            out[1] = static_cast<unsigned short>(in[FI_RGBA_GREEN] << 8);
            out[2] = static_cast<unsigned short>(in[FI_RGBA_BLUE] << 8);
        }
    }
}

// 16-bit sources: `channels` samples per pixel, grey when channels == 1.
void ConvertUnsigned16(FIBITMAP* bitmap, unsigned short* destination, unsigned width, unsigned height,
                       unsigned channels)
{
    for (unsigned i = 0; i < height; ++i) {
        const auto* in = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(bitmap, int(i)));
        unsigned short* out = DestRow(destination, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += channels, out += 3) {
            if (channels == 1) {
                out[0] = out[1] = out[2] = in[0];
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

// Range of the colour values (negative read as 0, non-finite skipped).
struct FloatRange {
    float minimum = 100000000.0f;
    float maximum = 0.0f;
};

FloatRange FindRange(FIBITMAP* bitmap, unsigned width, unsigned height, unsigned channels, unsigned used)
{
    FloatRange r;
    for (unsigned i = 0; i < height; ++i) {
        const auto* in = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
        for (unsigned x = 0; x < width; ++x, in += channels) {
            for (unsigned c = 0; c < used; ++c) {
                float v = in[c];
                if (!std::isfinite(v))
                    continue;
                if (v < 0.0f)
                    v = 0.0f;
                r.minimum = std::min(r.minimum, v);
                r.maximum = std::max(r.maximum, v);
            }
        }
    }
    // A constant image keeps its level (as the engine's float import does).
    if (r.minimum >= r.maximum) {
        r.maximum = r.minimum > 1.0f ? r.minimum : 1.0f;
        r.minimum = 0.0f;
    }
    return r;
}

inline unsigned short Compress(float v, float minimum, float range, float exponent)
{
    if (v < 0.0f)
        v = 0.0f;
    const float x = std::pow((v - minimum) / range, exponent) * 65535.0f;
    if (x > 65535.0f)
        return 65535;
    if (!(x >= 0.0f))
        return 0; // NaN and values below the minimum
    return static_cast<unsigned short>(int(x));
}

// Normalised HDR conversion of float sources with `channels` floats per pixel of
// which the first `used` are colour (1 = grey to all three channels).
void ConvertFloatNormalised(FIBITMAP* bitmap, unsigned short* destination, unsigned width, unsigned height,
                            unsigned channels, unsigned used, bool multithreaded)
{
    const FloatRange r = FindRange(bitmap, width, height, channels, used);
    const float range = r.maximum - r.minimum;
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(r.minimum), double(r.maximum), double(add));
    const float exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    ForRows(height, multithreaded, [&](unsigned from, unsigned to) {
        for (unsigned i = from; i < to; ++i) {
            const auto* in = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
            unsigned short* out = DestRow(destination, width, height, i);
            for (unsigned x = 0; x < width; ++x, in += channels, out += 3) {
                if (used == 1) {
                    out[0] = out[1] = out[2] = Compress(in[0], r.minimum, range, exponent);
                } else {
                    for (unsigned c = 0; c < 3; ++c)
                        out[c] = Compress(in[c], r.minimum, range, exponent);
                }
            }
        }
    });
}

// Single-threaded RGBF: gamma only, clamped.
void ConvertRGBFGamma(FIBITMAP* bitmap, unsigned short* destination, unsigned width, unsigned height)
{
    const float exponent = 1.0f / MP_UI_GetHDRGammaValue();
    for (unsigned i = 0; i < height; ++i) {
        const auto* in = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
        unsigned short* out = DestRow(destination, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += 3, out += 3)
            for (unsigned c = 0; c < 3; ++c)
                out[c] = Compress(in[c], 0.0f, 1.0f, exponent);
    }
}

} // namespace

namespace ImageLoading {

bool ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool multithreaded)
{
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap))
        return false;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (width == 0 || height == 0)
        return false;

    // Bring the bitmap to a type with a conversion of its own; `owned` is a copy to unload.
    FIBITMAP* source = bitmap;
    FIBITMAP* owned = nullptr;
    FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    switch (type) {
    case FIT_BITMAP: {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // Palette, grey, CMYK and 16-bit packed pixels go through a 24-bit copy.
        if (!((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32))) {
            owned = FreeImage_ConvertTo24Bits(bitmap);
            if (owned == nullptr)
                return false;
        }
        break;
    }
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF:
        break;
    case FIT_INT16:
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_DOUBLE:
    case FIT_COMPLEX:
        owned = FreeImage_ConvertToType(bitmap, FIT_FLOAT, TRUE);
        if (owned == nullptr) {
            // No float road (doubles, complex): FreeImage's scaled 8-bit picture.
            if (FIBITMAP* standard = FreeImage_ConvertToStandardType(bitmap, TRUE)) {
                owned = FreeImage_ConvertTo24Bits(standard);
                FreeImage_Unload(standard);
            }
        }
        if (owned == nullptr)
            return false;
        break;
    default:
        return false;
    }
    if (owned) {
        source = owned;
        type = FreeImage_GetImageType(source);
        if (FreeImage_GetWidth(source) != width || FreeImage_GetHeight(source) != height) {
            FreeImage_Unload(owned);
            return false;
        }
    }

    bool done = true;
    switch (type) {
    case FIT_BITMAP:
        MP_UI_SetLoadedIsHDRMode(0);
        if (multithreaded)
            done = MP_own_FreeImage_frombitmap(int(width), int(height), source, int(FreeImage_GetPitch(source)),
                                               destination) == 0;
        else
            ConvertBitmap8(source, destination, width, height);
        break;
    case FIT_UINT16:
        MP_UI_SetLoadedIsHDRMode(0);
        ConvertUnsigned16(source, destination, width, height, 1);
        break;
    case FIT_RGB16:
        MP_UI_SetLoadedIsHDRMode(0);
        if (multithreaded)
            done = MP_own_FreeImage_fromrgb16(int(width), int(height), source, int(FreeImage_GetPitch(source)),
                                              destination) == 0;
        else
            ConvertUnsigned16(source, destination, width, height, 3);
        break;
    case FIT_RGBA16:
        MP_UI_SetLoadedIsHDRMode(0);
        ConvertUnsigned16(source, destination, width, height, 4);
        break;
    case FIT_FLOAT:
        MP_UI_SetLoadedIsHDRMode(1);
        ConvertFloatNormalised(source, destination, width, height, 1, 1, multithreaded);
        break;
    case FIT_RGBF:
        MP_UI_SetLoadedIsHDRMode(1);
        std::printf("Image Type: FIT_RGBF - MT: %d\n", multithreaded ? 1 : 0);
        if (multithreaded)
            done = MP_own_FreeImage_fromrgbf(int(width), int(height), source, int(FreeImage_GetPitch(source)),
                                             destination) == 0;
        else
            ConvertRGBFGamma(source, destination, width, height);
        break;
    case FIT_RGBAF:
        MP_UI_SetLoadedIsHDRMode(1);
        ConvertFloatNormalised(source, destination, width, height, 4, 3, multithreaded);
        break;
    default:
        done = false;
        break;
    }
    if (owned)
        FreeImage_Unload(owned);
    Services::ApplyLuminanceWeights();
    return done;
}

} // namespace ImageLoading
