// Development of FreeImage's linear RAW decode (see rawdevelop.h).
#include "pipeline/rawdevelop.h"
#include "pipeline/tiffsafety.h"

#include <FreeImage.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace ImageLoading {

namespace {

constexpr int BINS = 0x2000; // 65536 / 8

using Histogram = std::array<std::array<uint64_t, BINS>, 3>;

void Count(Histogram& h, const uint16_t* rgb, uint64_t pixels)
{
    for (uint64_t i = 0; i < pixels; ++i, rgb += 3)
        for (int c = 0; c < 3; ++c)
            ++h[size_t(c)][rgb[c] >> 3];
}

uint32_t WhiteOf(const Histogram& h, uint64_t pixels)
{
    const uint64_t brightest = uint64_t(double(pixels) * 0.01);
    int white = 0;
    for (int c = 0; c < 3; ++c) {
        // Walk down from the top bin until more than 1 % of the pixels lie above;
        // bins 32 and below never count, so a black picture is not amplified endlessly.
        int bin = BINS;
        uint64_t total = 0;
        while (--bin > 32)
            if ((total += h[size_t(c)][size_t(bin)]) > brightest)
                break;
        white = std::max(white, bin);
    }
    return uint32_t(white) << 3;
}

double SrgbEncode(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

} // namespace

uint32_t RawWhiteLevel(const uint16_t* rgb, uint64_t pixels)
{
    auto h = std::make_unique<Histogram>();
    for (auto& channel : *h)
        channel.fill(0);
    if (rgb)
        Count(*h, rgb, pixels);
    return WhiteOf(*h, pixels);
}

uint32_t RawWhiteLevel(FIBITMAP* bitmap)
{
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGB16 || !FreeImage_HasPixels(bitmap))
        return 65535;
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    auto h = std::make_unique<Histogram>();
    for (auto& channel : *h)
        channel.fill(0);
    for (unsigned y = 0; y < height; ++y)
        Count(*h, reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, int(y))), width);
    return WhiteOf(*h, uint64_t(width) * height);
}

std::vector<uint16_t> RawToneCurve(uint32_t whiteLevel)
{
    std::vector<uint16_t> curve(65536, 65535);
    const double white = double(std::max<uint32_t>(whiteLevel, 1));
    for (uint32_t i = 0; i < 65536 && i < whiteLevel; ++i)
        curve[i] = uint16_t(std::min(65535.0, 65536.0 * SrgbEncode(double(i) / white)));
    return curve;
}

bool DevelopLinearRaw(FIBITMAP* bitmap)
{
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGB16 || !FreeImage_HasPixels(bitmap))
        return false;
    const std::vector<uint16_t> curve = RawToneCurve(RawWhiteLevel(bitmap));
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned s = 0; s < width * 3u; ++s)
            row[s] = curve[row[s]];
    }
    return true;
}

FIBITMAP* LoadDevelopedRaw(const char* path)
{
    // LibRaw decodes in the decoder process; the tone curve is applied here.
    FIBITMAP* bitmap = TiffSafety::LoadSafely(FIF_RAW, path, RAW_DEFAULT);
    if (bitmap && FreeImage_HasPixels(bitmap))
        DevelopLinearRaw(bitmap);
    return bitmap;
}

} // namespace ImageLoading
