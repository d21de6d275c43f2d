// Sky smoothing ("Himmel entrauschen"): smooths areas whose colour is close to a
// chosen sky colour and leaves everything else alone (the hue-led smoothing of
// MP_huesmooth.h with the sky colour as its target).
#include "engine/MP_dispatch.h"
#include "engine/denoise/MP_huesmooth.h"

namespace {
using SkySmooth = rw::HueSmooth<rw::HueRows{SkySmoothRows::Radius, SkySmoothRows::Sharpness, SkySmoothRows::SkyColour,
                                                   SkySmoothRows::Layer, SkySmoothRows::Geometry},
                                  true>;
} // namespace

int32_t MP_calcPixelSkySmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    return rw::host<SkySmooth>(width, height, source, dest, params);
}
