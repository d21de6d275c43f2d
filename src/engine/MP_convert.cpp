// FreeImage <-> RGB48 conversions. The drivers validate the bitmap against the
// caller's arguments, fill one values record per call and run one wave of row
// tasks (every range queued, an empty one included). The float import first
// scans the whole bitmap for its range on the caller's thread; its tasks then
// normalise and compress each sample with the exponent derived from that range.
#include "engine/MP_convert.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"
#include "engine/MP_freeimage.h"
#include "engine/MP_host.h"

namespace {

constexpr float kScale = 1.52590219e-05f; // 1/65535

struct ConvertValues : MP_FreeImageRowValues {
    float gamma = 1.f;        // torgbf
    float minimum = 0.f;      // fromrgbf: range and exponent
    float maximum = 1.f;
    float exponent = 1.f;
    int32_t pixelBytes = 3;   // frombitmap: 3 or 4
};

// The bitmap must be of `type`, `bpp` bits deep and exactly width x height.
bool fits(FIBITMAP* bitmap, int width, int height, FREE_IMAGE_TYPE type, unsigned bpp)
{
    return FreeImage_GetImageType(bitmap) == type && FreeImage_GetBPP(bitmap) == bpp &&
           FreeImage_GetWidth(bitmap) == unsigned(width) && FreeImage_GetHeight(bitmap) == unsigned(height) &&
           FreeImage_GetBits(bitmap) != nullptr;
}
// A caller's pitch must cover a row and stay within the bitmap's own rows.
bool pitchFits(FIBITMAP* bitmap, int width, int pitch, unsigned bytesPerPixel)
{
    return pitch > 0 && size_t(pitch) >= size_t(width) * bytesPerPixel && unsigned(pitch) <= FreeImage_GetPitch(bitmap);
}

int run(MP_TaskFunc task, ConvertValues& v, int width, int height, FIBITMAP* bitmap, int pitch, const uint16_t* rgb)
{
    v.sizex = width;
    v.sizey = height;
    v.bitmap = bitmap;
    v.pitch = pitch;
    v.rgb = const_cast<uint16_t*>(rgb);
    MP_runRowPass(task, nullptr, &v, height, true);
    return 0;
}

uint16_t* engineRow(const ConvertValues& v, int32_t bitmapRow)
{
    return v.rgb + size_t(v.sizey - 1 - bitmapRow) * size_t(v.sizex) * 3;
}

// Sample of the float import: negative reads as 0, NaN gives 0, beyond the range 65535.
inline uint16_t compress(float c, const ConvertValues& v)
{
    if (c < 0.f)
        c = 0.f;
    const float x = std::pow((c - v.minimum) / (v.maximum - v.minimum), v.exponent) * 65535.f;
    if (x > 65535.f)
        return 65535;
    if (!(x >= 0.f))
        return 0;
    return uint16_t(int32_t(x));
}

} // namespace

void MP_taskown_FreeImage_torgbf(TaskFuncParams t)
{
    const auto& v = *static_cast<const ConvertValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        auto* out = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(v.bitmap, i));
        const uint16_t* in = engineRow(v, i);
        for (int32_t x = 0; x < v.sizex; ++x, in += 3) {
            out[x].red = std::pow(float(in[0]) * kScale, v.gamma);
            out[x].green = std::pow(float(in[1]) * kScale, v.gamma);
            out[x].blue = std::pow(float(in[2]) * kScale, v.gamma);
        }
    }
}

void MP_taskown_FreeImage_frombitmap(TaskFuncParams t)
{
    const auto& v = *static_cast<const ConvertValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const BYTE* in = FreeImage_GetScanLine(v.bitmap, i);
        uint16_t* out = engineRow(v, i);
        for (int32_t x = 0; x < v.sizex; ++x, in += v.pixelBytes, out += 3) {
            out[0] = uint16_t(in[2] << 8); // bytes are blue, green, red
            out[1] = uint16_t(in[1] << 8);
            out[2] = uint16_t(in[0] << 8);
        }
    }
}

void MP_taskown_FreeImage_fromrgbf(TaskFuncParams t)
{
    const auto& v = *static_cast<const ConvertValues*>(t.values);
    const BYTE* bits = FreeImage_GetBits(v.bitmap);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const auto* in = reinterpret_cast<const float*>(bits + size_t(i) * size_t(v.pitch));
        uint16_t* out = engineRow(v, i);
        for (size_t s = 0; s < size_t(v.sizex) * 3; ++s)
            out[s] = compress(in[s], v);
    }
}

int MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, const uint16_t* rgb)
{
    if (bitmap == nullptr || rgb == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !fits(bitmap, width, height, FIT_RGBF, 96))
        return MP_WRONGBITMAP;
    ConvertValues v;
    v.gamma = MP_UI_GetHDRGammaValue();
    return run(MP_taskown_FreeImage_torgbf, v, width, height, bitmap, int(FreeImage_GetPitch(bitmap)), rgb);
}

int MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb)
{
    if (bitmap == nullptr || rgb == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 ||
        !(fits(bitmap, width, height, FIT_BITMAP, 24) || fits(bitmap, width, height, FIT_BITMAP, 32)))
        return MP_WRONGBITMAP;
    ConvertValues v;
    v.pixelBytes = int32_t(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
    return run(MP_taskown_FreeImage_frombitmap, v, width, height, bitmap, int(FreeImage_GetPitch(bitmap)), rgb);
}

int MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb)
{
    if (bitmap == nullptr || rgb == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !fits(bitmap, width, height, FIT_RGB16, 48) ||
        !pitchFits(bitmap, width, pitch, 6))
        return MP_WRONGBITMAP;
    ConvertValues v;
    return run(MP_taskown_FreeImage_fromrgb16, v, width, height, bitmap, pitch, rgb);
}

int MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb)
{
    if (bitmap == nullptr || rgb == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !fits(bitmap, width, height, FIT_RGBF, 96) ||
        !pitchFits(bitmap, width, pitch, 12))
        return MP_WRONGBITMAP;

    // Range of all finite channel values, negative ones read as 0.
    float mn = 100000000.f, mx = 0.f;
    const BYTE* bits = FreeImage_GetBits(bitmap);
    for (int32_t i = 0; i < height; ++i) {
        const auto* row = reinterpret_cast<const float*>(bits + size_t(i) * size_t(pitch));
        for (size_t s = 0; s < size_t(width) * 3; ++s) {
            float c = row[s];
            if (!std::isfinite(c))
                continue;
            if (c < 0.f)
                c = 0.f;
            if (c < mn)
                mn = c;
            if (c > mx)
                mx = c;
        }
    }
    // A constant image has no range to stretch: map [0, max(level, 1)] so the
    // level keeps its grey instead of collapsing to black.
    if (mn >= mx) {
        mx = mn > 1.f ? mn : 1.f;
        mn = 0.f;
    }
    const float range = mx - mn;
    const float add = range > 1.f ? MP_log(MP_log(range) + 1.f) : 0.f;
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("Min: %f | Max: %f -> add: %f\r\n", double(mn), double(mx), double(add));

    ConvertValues v;
    v.minimum = mn;
    v.maximum = mx;
    v.exponent = 1.f / (MP_UI_GetHDRGammaValue() + add);
    return run(MP_taskown_FreeImage_fromrgbf, v, width, height, bitmap, pitch, rgb);
}
