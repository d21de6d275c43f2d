// A camera RAW made from a clean photo, so that the automatic denoise can be
// measured on noise as the program's own RAW development leaves it: the photo is
// taken back to linear light, sampled through a camera's colour filter at 14 bits
// with a sensor's noise (photon noise that grows with the signal, and read noise),
// and written as a DNG; FreeImage's RAW decode (LibRaw: black level, white
// balance, demosaicing) then reads it as the program reads a camera's file.
#pragma once
#include "support/validationset.h"

#include <cstdint>
#include <vector>

struct FIBITMAP;

namespace syntheticraw {

// The sensor's range in raw units of 14 bits: the decode stretches black ... white to 0 ... 65535.
constexpr double kBlack = 512.0, kWhite = 16383.0;
// The linear light (0 ... 1) of an sRGB-encoded 16-bit value, as the photo is taken back to it.
double LinearOf(double value16);
// The sRGB encoding (0 ... 1) of linear light, clamped to 0 ... 1: LinearOf's inverse on the unit scale.
double EncodedOf(double linear);

// Noise in raw units: variance gain x signal + read^2.
struct SensorNoise {
    const char* label; // "iso100", "iso800", ...
    double gain;       // raw units per photo-electron
    double read;       // read noise, raw units
};
// A sensor at four ISO settings, fixed seeds.
const std::vector<SensorNoise>& SensorNoiseCases();

// A camera's lens and its sensor's anti-aliasing filter blur the scene before the
// photosites sample it: a downscaled photo mosaicked as it is holds texture at every
// site, which no camera's RAW does, and both the noise readings and the climb read
// that texture as noise (a RAW at ISO 100 was kept at ISO 819200, 15 dB below its
// input). A Gaussian of this many sites is about what a lens stopped down and an
// anti-aliasing filter give together.
constexpr double kLensBlur = 1.0;
// The scene (sRGB-encoded 16-bit values) as a lens of `blur` sites brings it to the
// sensor, blurred in linear light.
validationset::Image ThroughLens(const validationset::Image& scene, double blur = kLensBlur);

// How a camera makes its RAW: the colour filter's layout, the sensor's range, how
// its channels see the scene's colours, and its lens.
struct Camera {
    const char* name;
    int cfa[4];                 // colour (0 red, 1 green, 2 blue) at (x & 1) + 2 (y & 1)
    double black, white;        // raw units of 14 bits
    double response[9];         // camera channel c = sum_k response[3c + k] linear sRGB k
    double lensBlur;            // sites (ThroughLens)
};
// The camera the RAW set was made with from the start: RGGB, black 512 and white
// 16383, channels that see linear sRGB as it is, a lens of kLensBlur.
const Camera& OwnCamera();
// Another camera, held out whole: GRBG, black 1024 and white 15600, channels that
// cross-talk and a green twice as sensitive as red (so that white balance and
// LibRaw's colour matrix both act), a softer lens (1.3 sites).
const Camera& SecondCamera();

// The DNG of the photo (sRGB-encoded 16-bit values, taken as the scene's colours)
// as `camera` writes it; without noise when `noise` is null.
std::vector<uint8_t> MosaicDng(const validationset::Image& clean, const SensorNoise* noise,
                               const Camera& camera = OwnCamera());

// FreeImage's decode of a RAW in memory with `flags` (RAW_DEFAULT, RAW_UNPROCESSED,
// ...), the caller's to unload; null when it cannot be read.
FIBITMAP* LoadRaw(const std::vector<uint8_t>& file, int flags);

// FreeImage's linear 16-bit decode of a RAW in memory (RAW_DEFAULT, as the program
// opens a camera's file; RAW_HALFSIZE with `halfSize`); empty when it cannot be read.
validationset::Image DecodeRaw(const std::vector<uint8_t>& file, bool halfSize = false);

// LibRaw stretches a decode to the data's own maximum where that lies near the
// white level, so a noisy mosaic, whose noise peaks move the maximum, decodes at
// another brightness than the same photo without noise (at ISO 12800 on photos
// without blown highlights 1 to 15 % darker, on one a third brighter). Scales the
// clean decode to the noisy one's stretch, fitted over the samples clipped in
// neither, so that the two differ by the noise only.
void MatchDecodeScale(validationset::Image& clean, const validationset::Image& noisy);

} // namespace syntheticraw
