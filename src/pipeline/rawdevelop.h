// Development of a camera RAW into a displayable 16-bit picture.
//
// FreeImage decodes a RAW through LibRaw with a linear curve and without the
// automatic brightening every RAW converter applies: scene mid grey lands near
// 1/20 of full scale and the picture opens about two stops too dark. The
// development does what the standard rendering does on the same linear data:
// the level that only the brightest 1 % of any channel passes becomes white,
// and the values are encoded with the sRGB transfer curve, so the pixels are
// sRGB (LibRaw's output primaries) as the saved file's profile says.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/noise/MP_developednoise.h"

struct FIBITMAP;

namespace ImageLoading {

// The linear level (0..65535) that becomes white: per channel the level above
// which 1 % of the pixels lie, counted in bins of 8 as the standard rendering
// counts them; the highest of the three channels wins. Never below 256.
// `rgb` holds `pixels` interleaved RGB triples.
uint32_t RawWhiteLevel(const uint16_t* rgb, uint64_t pixels);
// The same for every row of a FIT_RGB16 bitmap; 65535 for another type.
uint32_t RawWhiteLevel(FIBITMAP* bitmap);

// The 65536-entry curve from linear values to sRGB-encoded ones, `whiteLevel`
// and above mapped to 65535.
std::vector<uint16_t> RawToneCurve(uint32_t whiteLevel);

// Develops a linear FIT_RGB16 bitmap in place; false (bitmap untouched) for another type.
bool DevelopLinearRaw(FIBITMAP* bitmap);

// FreeImage's full linear RAW decode of a file, developed, with the sensor's noise
// read on its mosaic (SensorNoiseOf) unless `readSensor` is false (a preview, which
// is not denoised with it); null when it cannot be read.
FIBITMAP* LoadDevelopedRaw(const char* path, bool readSensor = true);

// The sensor's noise of a RAW as its development leaves it in the photo
// (MP_DevelopedSensorNoise): `mosaic` is FreeImage's unprocessed decode of the
// file (RAW_UNPROCESSED, a FIT_UINT16 mosaic with its "Raw.BayerPattern"),
// `linear` its linear decode (RAW_DEFAULT, before DevelopLinearRaw) and `curve`
// the tone curve that develops it. Empty for a mosaic without a two-by-two colour
// filter (X-Trans, Foveon), of another size than the decode, or one the decode
// does not follow (turned by the camera's orientation).
std::vector<MP_DevelopedNoiseBlock> RawSensorNoise(FIBITMAP* mosaic, FIBITMAP* linear, const std::vector<uint16_t>& curve);

// The sensor's noise (MP_SensorSigmaOfBlocks of RawSensorNoise, its blocks too)
// carried on the developed bitmap, for the automatic denoise to bound its source
// reading with (AutomaticDenoise::ReadSource) and to draw its climb's pair by
// (CTileReading); a bitmap without one gives zero.
void SetSensorNoise(FIBITMAP* bitmap, const MP_SensorSigma& sensor);
MP_SensorSigma SensorNoiseOf(FIBITMAP* bitmap);

} // namespace ImageLoading
