// Pieces the tone-mapping tests share: the fixture of the light tests (run
// settings kept, progress captured, one / eight tasks / in place compared), the
// catalogue defaults of the nine operators and records built from them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MP_curvetables.h"
#include "engine/MP_dispatch.h"
#include "engine/light/light_fixture.h"
#include "engine/tonemap/MP_tmscheme.h"

namespace tmtest {

using enginetest::Image;
using lighttest::testImage;

// A catalogue operator: its kernel and slider defaults p[0] .. p[4].
struct CatalogueOp {
    const char* kernel;
    float defaults[5];
};
inline const std::vector<CatalogueOp>& catalogueOps()
{
    static const std::vector<CatalogueOp> ops = {
        {"MP_calcPixelTMfattal", {0.5f, 0.65f, 0.25f, 0.5f, 0.0f}},
        {"MP_calcPixelTMmeanlog", {0.5f, 0.701f, 0.25f, 0.5f, 0.0f}},
        {"MP_calcPixelTMmeanexp", {0.5f, 0.701f, 0.25f, 0.5f, 0.0f}},
        {"MP_calcPixelTMsigmoid", {0.5f, 0.701f, 0.25f, 0.4f, 0.0f}},
        {"MP_calcPixelTMmeandiff", {0.5f, 0.701f, 0.25f, 0.6f, 0.1f}},
        {"MP_calcPixelTMmeanlin", {0.5f, 0.701f, 0.25f, 0.25f, 0.0f}},
        {"MP_calcPixelTMgradlum", {0.5f, 0.601f, 0.25f, 0.5f, 0.0f}},
        {"MP_calcPixelTMconstgradlum", {0.5f, 0.601f, 0.25f, 0.5f, 0.0f}},
        {"MP_calcPixelTMlummeangrad", {0.5f, 0.401f, 0.25f, 0.5f, 0.0f}},
    };
    return ops;
}

// The record of a tone-mapping run: the sliders, a flat mask spline at 1, layer
// mode 0 at 100 %, no geometry, the kernel's loop-step multiplier and window
// shape as the dispatch sets them, and the given radius fraction.
inline MP_Params tmRecord(const char* kernel, const float (&sliders)[5])
{
    MP_Params p = lighttest::record();
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = sliders[i];
    enginetest::setFlatCurve(p, 5, 1.f);
    lighttest::setCombo(p, 6, 0.f, 100.f);
    p.cpu_loopstep_mulitplier = MP_UI_getSpecificKernelMultiplier(kernel) * 0.65f * 17.5f;
    const int n = MP_UI_getKernelSize(kernel, &p);
    MP_setKernelSuperquadricTable(n < 1 ? 1 : n, &p);
    return p;
}

// The host of a kernel name.
inline tonetest::HostFn hostOf(const char* kernel)
{
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (std::string(MP_kernelName(i)) == kernel)
            return MP_kernelHost(i);
    return nullptr;
}

using ToneMapTest = lighttest::LightTest;

} // namespace tmtest
