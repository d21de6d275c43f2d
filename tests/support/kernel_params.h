// Parameter records for kernel runs by name, plain C++ over the engine's record:
// the cleared record every run expects, spline knots, selective-area sets, and
// the record the kernel dispatch completes for one kernel, and the kernels that
// have a host to run.
#pragma once
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"

namespace testsupport {

// A cleared record with the engine settings every kernel run expects (loop step 1,
// full preview scale, kernel exponent 4, the default loop-step multiplier); the
// caller adds luminance weights and controls.
inline void clearParams(MP_Params& p)
{
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.previewscalingfactor = 1.f;
    p.kernel_exponent = 4.f;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.unit_kernel_multiplier = 1.f;
}

// Six knots of a spline row at x = 0, 0.2, ..., 1 with heights ys.
inline void setCurveKnots(MP_Params& p, int row, const float (&ys)[6])
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = ys[k];
    }
}

// Six knots of a spline row, all at height y.
inline void setFlatCurve(MP_Params& p, int row, float y) { setCurveKnots(p, row, {y, y, y, y, y, y}); }

// A selective-area set k of geometry row g: type 1 additive or 2 subtractive,
// centred at (cx, cy), half extents (hx, hy), hard edge, nearly rectangular.
inline void setGeometrySet(MP_Params& p, int g, int k, int type, float cx, float cy, float hx, float hy,
                           float strength = 1.f)
{
    float* s = &p.p[g][8 * k];
    s[0] = float(type);
    s[1] = hx;
    s[2] = hy;
    s[3] = 1.f;
    s[4] = 1.f;
    s[5] = strength;
    s[6] = cx;
    s[7] = cy;
    p.geometry_needed = std::max(p.geometry_needed, k + 1);
}

// The record the dispatch would complete for kernel `name`: luminance weights,
// the kernel's loop-step multipliers, every control at `value` with a second
// value 100 (counts, radii, the neutral layer combo), the spline row flat at
// `curve`, no selective areas, and the superquadric table for the kernel's size.
inline MP_Params DispatchRecord(const char* name, float value, float curve)
{
    MP_Params p;
    clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.cpu_loopstep_mulitplier = MP_UI_getSpecificKernelMultiplier(name) * 0.65f * 17.5f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = value;
        p.p[r][1] = 100.f;
    }
    const int s = MP_UI_getKernelSplineIndex(name);
    if (s >= 0)
        setFlatCurve(p, s, curve);
    const int g = MP_UI_getKernelGeometryIndex(name);
    if (g >= 0)
        for (int k = 0; k < MP_MAX_GEOMETRYSETS; ++k)
            p.p[g][8 * k] = 0.f;
    const int r = MP_UI_getKernelSize(name, &p);
    MP_setKernelSuperquadricTable(r < 1 ? 1 : r, &p);
    p.width = 0;
    return p;
}

// The HDR weighting drivers take an exposure and write its one-channel weight
// map into a separate buffer, and the weight-map blur works on such maps: tests
// of image kernels (in place against out of place, RGB48 output) leave them to
// their own tests.
inline bool WritesOneChannelMap(const char* name)
{
    return std::strncmp(name, "MP_calcPixelHDR", 15) == 0 || std::strncmp(name, "MP_calcPixelFastHDR", 19) == 0;
}

// The names of the kernels of the table that have a host, in table order.
inline std::vector<const char*> KernelsWithHost()
{
    std::vector<const char*> names;
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (MP_kernelHost(i))
            names.push_back(MP_kernelName(i));
    return names;
}

} // namespace testsupport
