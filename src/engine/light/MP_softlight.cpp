// The soft hosts' shared blur and radius rule (see MP_softlight.h).
#include "engine/light/MP_softlight.h"

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"

// The larger side sets the radius, and the result is even. For 6000 x 4000 and f = 0.01, h is 30
// and the radius 60.
int32_t MP_softBlurRadius(int32_t sizex, int32_t sizey, float f)
{
    const float side = float(sizex > sizey ? sizex : sizey);
    const float h = side * f * 0.5f;
    // Written as a negated test so that a NaN also lands here and gives 0.
    if (!(h >= 1.f))
        return 0;
    // The cap comes before the cast, since converting a float beyond the int range is undefined;
    // the largest radius is 2000000.
    return 2 * (h < 1.0e6f ? int32_t(h) : 1000000);
}

namespace {
// A zeroed record with the radius and the passes the record-driven blurs read.
struct BlurRecord {
    MP_HostBuffer record{sizeof(MP_Params)};
    BlurRecord(int32_t rho, int32_t passes)
    {
        // A failed allocation leaves nothing to fill, so callers must test record.ok() before
        // passing the record on.
        if (!record.ok())
            return;
        MP_Params& p = *record.as<MP_Params>();
        std::memset(&p, 0, sizeof p);
        MP_value(p, BlurRecordRows::Radius) = float(rho);
        MP_value(p, BlurRecordRows::Passes) = float(passes);
    }
};
} // namespace

void MP_softBlurSigned(int16_t* map, int32_t sizex, int32_t sizey, int32_t rho, int32_t passes, bool panorama)
{
    // The signed blur wraps only when the host also asks for it; the unsigned one follows the
    // panorama mode alone.
    if (panorama && MP_UI_GetPanoramaMode() != 0) {
        BlurRecord r(rho, passes);
        if (r.record.ok())
            MP_BlurSignedShortBufferNoClip(sizex, sizey, map, map, 2, 2, r.record.as<MP_Params>());
        return;
    }
    MP_MT_BlurSignedShortBufferKernelSize(rho, passes, sizex, sizey, map, map, 2, 2);
}

void MP_softBlurUnsigned(uint16_t* map, int32_t sizex, int32_t sizey, int32_t rho, int32_t passes)
{
    if (MP_UI_GetPanoramaMode() != 0) {
        BlurRecord r(rho, passes);
        if (r.record.ok())
            MP_BlurUnsignedShortBufferNoClip(sizex, sizey, map, map, 2, 2, r.record.as<MP_Params>());
        return;
    }
    MP_MT_BlurUnsignedShortBufferKernelSize(rho, passes, sizex, sizey, map, map, 2, 2);
}
