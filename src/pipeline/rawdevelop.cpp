// Development of FreeImage's linear RAW decode (see rawdevelop.h).
#include "pipeline/rawdevelop.h"
#include "pipeline/imageloader.h"
#include "pipeline/tiffsafety.h"

#include <FreeImage.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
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

namespace {

void ApplyCurve(FIBITMAP* bitmap, const std::vector<uint16_t>& curve)
{
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned s = 0; s < width * 3u; ++s)
            row[s] = curve[row[s]];
    }
}

constexpr const char* SENSOR_NOISE_KEY = "SensorNoise";
// The blocks' channels' sigmas, as an array of floats; how many blocks a row is in the text above.
constexpr const char* SENSOR_BLOCKS_KEY = "SensorNoiseBlocks";

} // namespace

bool DevelopLinearRaw(FIBITMAP* bitmap)
{
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGB16 || !FreeImage_HasPixels(bitmap))
        return false;
    ApplyCurve(bitmap, RawToneCurve(RawWhiteLevel(bitmap)));
    return true;
}

namespace {

// The colours (0 red, 1 green, 2 blue) of a two-by-two filter from LibRaw's pattern
// of eight rows of two sites ("RGGBRGGB..."); false for any other filter.
bool BayerPattern(FIBITMAP* mosaic, int cfa[4])
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_COMMENTS, mosaic, "Raw.BayerPattern", &tag) || !tag ||
        FreeImage_GetTagType(tag) != FIDT_ASCII)
        return false;
    const char* text = static_cast<const char*>(FreeImage_GetTagValue(tag));
    if (!text || std::strlen(text) < 16)
        return false;
    for (int i = 0; i < 16; ++i) {
        const char c = text[i];
        const int colour = c == 'R' ? 0 : c == 'G' ? 1 : c == 'B' ? 2 : -1;
        if (colour < 0 || (i >= 4 && text[i] != text[i % 4]))
            return false;
        if (i < 4)
            cfa[i] = colour;
    }
    return cfa[0] != cfa[1] || cfa[0] != cfa[2];
}

// How LibRaw's default demosaicing (as FreeImage calls it) shares the sites' noise:
// fitted to flat fields of nine tints at four levels and three ISOs, noise at
// every site, the channels' sigma then within 2 % (7 % at worst) of the fit. Red
// and blue keep half their own sites' variance and take as much of the green's,
// whose colour differences they are interpolated on. Fields crushed to black
// are left out: there the decode clips the noise at zero.
constexpr MP_DemosaicNoise LIBRAW_DEMOSAIC_NOISE = {{
    {{0.507, 0.034, 0.047}, {0.034, 0.012, 0.019}, {0.047, 0.019, 0.012}},
    {{0.540, 0.514, 0.259}, {0.514, 0.799, 0.529}, {0.259, 0.529, 0.553}},
    {{0.025, 0.026, 0.052}, {0.026, 0.014, 0.034}, {0.052, 0.034, 0.500}},
}};

// The top row of a FreeImage bitmap and the distance to the next one down, in samples.
const uint16_t* TopRow(FIBITMAP* bitmap, long& stride)
{
    stride = -long(FreeImage_GetPitch(bitmap) / sizeof(uint16_t));
    return reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, int(FreeImage_GetHeight(bitmap)) - 1));
}

} // namespace

std::vector<MP_DevelopedNoiseBlock> RawSensorNoise(FIBITMAP* mosaic, FIBITMAP* linear, const std::vector<uint16_t>& curve)
{
    int cfa[4];
    if (!mosaic || !linear || curve.size() != 65536 || FreeImage_GetImageType(mosaic) != FIT_UINT16 ||
        FreeImage_GetImageType(linear) != FIT_RGB16 || !FreeImage_HasPixels(mosaic) || !FreeImage_HasPixels(linear) ||
        FreeImage_GetWidth(mosaic) != FreeImage_GetWidth(linear) ||
        FreeImage_GetHeight(mosaic) != FreeImage_GetHeight(linear) || !BayerPattern(mosaic, cfa))
        return {};
    const int width = int(FreeImage_GetWidth(mosaic)), height = int(FreeImage_GetHeight(mosaic));
    long mosaicStride = 0, linearStride = 0;
    const uint16_t* sites = TopRow(mosaic, mosaicStride);
    const uint16_t* rgb = TopRow(linear, linearStride);
    uint16_t white = 0;
    for (int y = 0; y < height; ++y)
        white = std::max(white, *std::max_element(sites + y * mosaicStride, sites + y * mosaicStride + width));
    const MP_SensorNoise noise = MP_EstimateSensorNoise(sites, mosaicStride, width, height, cfa, white);
    return MP_DevelopedSensorNoise(noise, LIBRAW_DEMOSAIC_NOISE, sites, mosaicStride, cfa, width, height, white, rgb,
                                   linearStride, curve.data());
}

void SetSensorNoise(FIBITMAP* bitmap, const MP_SensorSigma& sensor)
{
    if (!bitmap)
        return;
    FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, SENSOR_BLOCKS_KEY, nullptr);
    if (!(sensor.sigma > 0.0f)) {
        FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, SENSOR_NOISE_KEY, nullptr);
        return;
    }
    const bool blocks =
        sensor.columns > 0 && !sensor.blocks.empty() && sensor.blocks.size() % (3 * size_t(sensor.columns)) == 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.4f %.4f %d", double(sensor.sigma), double(sensor.peak),
                  blocks ? sensor.columns : 0);
    FreeImage_SetMetadataKeyValue(FIMD_CUSTOM, bitmap, SENSOR_NOISE_KEY, text);
    if (!blocks)
        return;
    if (FITAG* tag = FreeImage_CreateTag()) {
        const DWORD count = DWORD(sensor.blocks.size());
        if (FreeImage_SetTagKey(tag, SENSOR_BLOCKS_KEY) && FreeImage_SetTagType(tag, FIDT_FLOAT) &&
            FreeImage_SetTagCount(tag, count) && FreeImage_SetTagLength(tag, count * DWORD(sizeof(float))) &&
            FreeImage_SetTagValue(tag, sensor.blocks.data()))
            FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, SENSOR_BLOCKS_KEY, tag);
        FreeImage_DeleteTag(tag);
    }
}

MP_SensorSigma SensorNoiseOf(FIBITMAP* bitmap)
{
    MP_SensorSigma out;
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, SENSOR_NOISE_KEY, &tag) || !tag ||
        FreeImage_GetTagType(tag) != FIDT_ASCII || !FreeImage_GetTagValue(tag))
        return out;
    float sigma = 0.0f, peak = 0.0f;
    int columns = 0;
    const int read =
        std::sscanf(static_cast<const char*>(FreeImage_GetTagValue(tag)), "%f %f %d", &sigma, &peak, &columns);
    if (read < 2 || !std::isfinite(sigma) || !std::isfinite(peak) || !(sigma > 0.0f) || !(peak >= sigma))
        return out;
    out.sigma = sigma;
    out.peak = peak;
    // Blocks that do not fill whole rows, or are not finite, are not carried.
    FITAG* blocks = nullptr;
    if (read < 3 || columns <= 0 || !FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, SENSOR_BLOCKS_KEY, &blocks) ||
        !blocks || FreeImage_GetTagType(blocks) != FIDT_FLOAT || !FreeImage_GetTagValue(blocks) ||
        FreeImage_GetTagLength(blocks) != FreeImage_GetTagCount(blocks) * sizeof(float) ||
        FreeImage_GetTagCount(blocks) % (3 * DWORD(columns)) != 0)
        return out;
    const auto* values = static_cast<const float*>(FreeImage_GetTagValue(blocks));
    std::vector<float> sigmas(values, values + FreeImage_GetTagCount(blocks));
    if (std::all_of(sigmas.begin(), sigmas.end(), [](float v) { return std::isfinite(v) && v >= 0.0f; })) {
        out.columns = columns;
        out.blocks = std::move(sigmas);
    }
    return out;
}

FIBITMAP* LoadDevelopedRaw(const char* path, bool readSensor)
{
    // LibRaw decodes in the decoder process; the tone curve is applied here.
    FIBITMAP* bitmap = TiffSafety::LoadSafely(FIF_RAW, path, RAW_DEFAULT);
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetImageType(bitmap) != FIT_RGB16)
        return bitmap;
    const std::vector<uint16_t> curve = RawToneCurve(RawWhiteLevel(bitmap));
    // The mosaic, read before the decode is developed; a decode the camera's
    // orientation turned no longer lies site for site on it.
    if (readSensor && ExifOrientation(bitmap) <= 1) {
        if (FIBITMAP* mosaic = TiffSafety::LoadSafely(FIF_RAW, path, RAW_UNPROCESSED)) {
            SetSensorNoise(bitmap, MP_SensorSigmaOfBlocks(RawSensorNoise(mosaic, bitmap, curve)));
            FreeImage_Unload(mosaic);
        }
    }
    ApplyCurve(bitmap, curve);
    return bitmap;
}

} // namespace ImageLoading
