// Colour-range smoothing ("Farbton Weichzeichnung"): the edge-preserving smoothing
// applied where the colour of a pixel's weighted window lies near a colour the
// user picks. It is the hue-led member of the range-weighted walker that the sky
// smoothing also uses (denoise/MP_huesmooth.h), with the picked colour as target
// and the full worker's table index in both worker forms.
#include "engine/MP_dispatch.h"
#include "engine/denoise/MP_huesmooth.h"

namespace {
using ColorSmooth = rw::HueSmooth<rw::HueRows{ColorSmoothRows::Radius, ColorSmoothRows::Sharpness, ColorSmoothRows::Hue,
                                                   ColorSmoothRows::Layer, ColorSmoothRows::Geometry},
                                  false>;
} // namespace

int32_t MP_calcPixelColorSmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params)
{
    if (inbytes != 6 || outbytes != 6) // the walker's buffers hold RGB48 pixels
        return MP_OUTOFMEMORY;
    return rw::host<ColorSmooth>(width, height, source, dest, params);
}
