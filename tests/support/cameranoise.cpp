/*
 * Adapts one fixed camera to the general development code: both Develop and Take build the same
 * development record and hand it on, so a mosaic and a shot go through the same colours. Take adds
 * the sensor figures of an exposure from the static table here.
 */
#include "support/cameranoise.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace cameranoise {

const std::vector<Exposure>& Exposures()
{
    // Full wells are 30 000 x 100 / iso: 3750 at ISO 800, and 234.375, rounded to 234.4, at 12800.
    static const std::vector<Exposure> exposures = {
        {"iso800", 800, 3750.0, 4.0, 0.0, 92, 801u},
        {"iso3200", 3200, 937.5, 3.0, 0.0, 92, 3201u},
        {"iso12800", 12800, 234.4, 2.5, 0.0, 92, 12801u},
        {"night", 12800, 234.4, 2.5, 50.0, 92, 12802u},
    };
    return exposures;
}

// The label must not be null, as strcmp reads it; an unknown one gives null.
const Exposure* ExposureNamed(const char* label)
{
    for (const Exposure& e : Exposures())
        if (std::strcmp(e.label, label) == 0)
            return &e;
    return nullptr;
}

namespace {
// The development this camera applies: the first of the set's developments, with
// the white balance and matrix this header publishes.
cameradevelopment::Development CameraDevelopment()
{
    // A copy, so the overrides below leave the shared list untouched; it depends on which
    // development comes first.
    cameradevelopment::Development d = cameradevelopment::Developments().front();
    std::copy(std::begin(kCameraToSrgb), std::end(kCameraToSrgb), d.cameraToSrgb.begin());
    std::copy(std::begin(kWhiteBalance), std::end(kWhiteBalance), d.daylightGains.begin());
    d.light = cameradevelopment::Light::Daylight;
    return d;
}
} // namespace

validationset::Image Develop(const std::vector<double>& mosaic, int width, int height)
{
    return cameradevelopment::Develop(mosaic, width, height, CameraDevelopment());
}

Shot Take(const validationset::Image& photo, const Exposure& exposure)
{
    // The ISO is not passed, since fullWell already reflects it; beyondWhite keeps its default 0.
    return cameradevelopment::Shoot(photo, CameraDevelopment(),
                                    {exposure.fullWell, exposure.readNoise, 0, exposure.mean8, exposure.jpegQuality,
                                     exposure.seed});
}

} // namespace cameranoise
