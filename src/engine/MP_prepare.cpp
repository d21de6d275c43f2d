// Preparing a kernel's parameter record for one run: everything the record
// needs from the kernel's registry entry, the image and the engine settings, so
// that the operator's controls are all a caller has to fill.
#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "engine/MP_spline.h"

namespace {

// The 1-based number of the last used slot of geometry row g (a slot is used
// when its shape type is not 0; NaN counts as used), 0 when none is.
int32_t lastUsedGeometrySlot(const MP_Params* params, int32_t g)
{
    int32_t last = 0;
    for (int32_t s = 1; s <= MP_MAX_GEOMETRYSETS; ++s)
        if (MP_row(params, g)[8 * (s - 1)] != 0.0f)
            last = s;
    return last;
}

} // namespace

MP_KernelExtent MP_UI_prepareKernelParams(const char* name, uint32_t width, uint32_t height, MP_Params* params)
{
    params->geometry_needed = 0;
    const int32_t g = MP_UI_getKernelGeometryIndex(name);
    if (g >= 0 && g < MP_MAX_PARAMETER)
        params->geometry_needed = lastUsedGeometrySlot(params, g);
    const int32_t r = MP_UI_getKernelSplineIndex(name);
    if (r >= 0 && r < MP_MAX_PARAMETER)
        MP_cubicSplineCoefficientsFromRow(params, r);
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = static_cast<int32_t>(width);
    params->height = static_cast<int32_t>(height);
    params->y_offset = 0;

    MP_KernelExtent k;
    k.kernelSize = MP_UI_getKernelSize(name, params);
    if (k.kernelSize < 1)
        k.kernelSize = 1;

    params->unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    params->anim_count = MP_UI_GetAnimCount();
    const float loopMultiplier = MP_UI_getSpecificKernelMultiplier(name) * MP_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = loopMultiplier;
    params->cpu_loopstep_mulitplier = loopMultiplier;

    k.extent = static_cast<int32_t>(float(k.kernelSize) * params->unit_kernel_multiplier);
    if (k.extent < 1)
        k.extent = 1;
    MP_setKernelSuperquadricTable(k.extent, params);
    return k;
}
