// A photo taken as a DNG and opened as the program opens a RAW: decoded, its
// sensor's noise read on the mosaic (ImageLoading::RawSensorNoise), and developed
// with the tone curve of its white level. Header only: it calls the program's
// development, which the support library does not link.
#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <vector>

#include "engine/noise/MP_developednoise.h"
#include "pipeline/rawdevelop.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"

namespace developedraw {

struct Developed {
    validationset::Image clean, noisy; // empty noisy: the DNG did not decode
    MP_SensorSigma sensor;
};

// The sensor's noise of a DNG in memory as the program reads it on opening the file.
inline MP_SensorSigma SensorReading(const std::vector<uint8_t>& dng, const std::vector<uint16_t>& curve)
{
    FIBITMAP* mosaic = syntheticraw::LoadRaw(dng, RAW_UNPROCESSED);
    FIBITMAP* linear = syntheticraw::LoadRaw(dng, RAW_DEFAULT);
    const MP_SensorSigma out = MP_SensorSigmaOfBlocks(ImageLoading::RawSensorNoise(mosaic, linear, curve));
    if (mosaic)
        FreeImage_Unload(mosaic);
    if (linear)
        FreeImage_Unload(linear);
    return out;
}

// `photo` taken with `noise` by `camera`. The development's white level is the
// noisy photo's, and the clean photo (`cleanRaw`, the linear decode of the clean
// DNG, brought to the noisy decode's stretch) is developed at that level too, so
// that the two differ by the noise only.
inline Developed Develop(const validationset::Image& photo, const validationset::Image& cleanRaw,
                         const syntheticraw::SensorNoise& noise, const syntheticraw::Camera& camera)
{
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(photo, &noise, camera);
    Developed out{cleanRaw, syntheticraw::DecodeRaw(dng), {}};
    if (out.clean.empty() || out.noisy.empty() || out.clean.rgb.size() != out.noisy.rgb.size()) {
        out.noisy = {};
        return out;
    }
    syntheticraw::MatchDecodeScale(out.clean, out.noisy);
    const std::vector<uint16_t> curve =
        ImageLoading::RawToneCurve(ImageLoading::RawWhiteLevel(out.noisy.rgb.data(), out.noisy.rgb.size() / 3));
    out.sensor = SensorReading(dng, curve);
    for (validationset::Image* image : {&out.clean, &out.noisy})
        for (uint16_t& v : image->rgb)
            v = curve[v];
    return out;
}

} // namespace developedraw
