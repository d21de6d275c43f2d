// Shared fixture of the range-weighted family tests: the members with their
// catalogue defaults, seeded test images, a parameter record completed the way the
// kernel dispatch completes it (row-width table for the registry radius), and runs
// by kernel name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace rwtest {

using enginetest::flatImage;
using enginetest::floatView;
using enginetest::Image;
using enginetest::setGeometrySet;

// A member of the family: kernel name and its control rows.
struct Member {
    const char* name;
    float radius;      // catalogue default of the radius control (p[0][0]); -1: none
    int curveRow;      // "Maskierung" spline row, -1: none
    int layerRow;
    int geometryRow;
    bool walksWindow;  // a range-weighted window (min/max and iterative: 3 x 3 rule)
    bool smooths = true; // a flat image stays flat (bloom brightens it)
};

// Catalogue defaults: clouds 0.5, banding, colour, flatten, recovery 1.0, sky
// 0.25, variance and iterative 0.20; the smoothing and bloom kernels 0.5; min/max
// has no radius.
inline const std::vector<Member>& members()
{
    static const std::vector<Member> m = {
        {"MP_calcPixelColorClouds", 0.5f, 2, 3, 4, true},
        {"MP_calcPixelDeNoiseBanding", 1.0f, 2, 3, 4, true},
        {"MP_calcPixelDeNoiseColor", 1.0f, 2, 3, 4, true},
        {"MP_calcPixelDeNoiseFlatten", 1.0f, 2, 3, 4, true},
        {"MP_calcPixelDeNoiseRecover", 1.0f, 2, 3, 4, true},
        {"MP_calcPixelSkySmooth", 0.25f, -1, 3, 4, true},
        {"MP_calcPixelDeNoiseVariance", 0.20f, 2, 3, 4, true},
        {"MP_calcPixelDeNoiseMinMax", -1.f, 1, 2, 3, false},
        {"MP_calcPixelDeNoiseIterative", 0.20f, 3, 4, 5, false},
        {"MP_calcPixelImageSmooth", 0.5f, 2, 3, 4, true},
        {"MP_calcPixelChannelSmooth", 0.5f, -1, 4, 5, true},
        {"MP_calcPixelColorSmooth", 0.5f, -1, 3, 4, true},
        {"MP_calcPixelImageBloom", 0.5f, 3, 4, 5, true, false},
    };
    return m;
}
inline const Member& member(const std::string& name)
{
    for (const Member& m : members())
        if (name == m.name)
            return m;
    ADD_FAILURE() << "unknown member " << name;
    return members()[0];
}
inline std::string shortName(const std::string& name) { return name.substr(std::strlen("MP_calcPixel")); }

// Seeded gradient with blocks, a coloured stripe and noise.
inline Image makeImage(int w, int h, uint32_t seed, float noise = 0.03f)
{
    return enginetest::noisyImage(w, h, seed, noise, [w](int x, int y, int c) {
        float v = 6000.f + 30000.f * float(x) / float(std::max(1, w - 1)) + 4000.f * float(c);
        if ((x / 9 + y / 6) % 3 == 0)
            v += 12000.f;
        if (y % 17 < 3 && c == 2)
            v += 15000.f;
        return v;
    });
}

// Seeded soft image: gentle gradients and colour, one soft edge and light noise,
// so that every member finds flat areas to work on.
inline Image softImage(int w, int h, uint32_t seed, float noise = 0.004f)
{
    return enginetest::noisyImage(w, h, seed, noise, [w](int x, int y, int c) {
        float v = 15000.f + 10000.f * float(x) / float(std::max(1, w - 1)) + 3000.f * float(c) +
                  2500.f * std::sin(float(y) * 0.3f + float(c));
        if (x > w / 2 + y / 4)
            v += 2000.f;
        return v;
    });
}

inline void setCurve(MP_Params& p, int row, float y) { enginetest::setFlatCurve(p, row, y); }

// The engine once per process, with the given thread count.
inline void initEngine(int threads = 4)
{
    testsupport::StartEngineOnce(threads, "/tmp/textures/");
    MP_UI_SetIdealThreadCount(threads);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetIsCalculatingCancelRequest(0);
}

// A parameter record as the pipeline and the dispatch leave it for `m` at its
// catalogue defaults: strength 0.5 (iterative: 0.25 softness, 0.334 passes), the
// masking curve at 1, the neutral layer combo, no geometry.
inline std::unique_ptr<MP_Params> makeParams(const Member& m, int w, int h)
{
    auto p = std::make_unique<MP_Params>();
    enginetest::clearParams(*p);
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    p->width = w;
    p->height = h;
    const std::string name = m.name;
    if (name == "MP_calcPixelDeNoiseMinMax") {
        p->p[0][0] = 0.5f;
    } else if (name == "MP_calcPixelDeNoiseIterative") {
        p->p[0][0] = m.radius;
        p->p[1][0] = 0.334f;
        p->p[2][0] = 0.25f;
    } else {
        p->p[0][0] = m.radius;
        p->p[1][0] = name == "MP_calcPixelDeNoiseVariance" ? 0.25f : 0.5f;
    }
    if (name == "MP_calcPixelSkySmooth") {
        p->p[2][2] = 0.39f;
        p->p[2][3] = 0.50f;
        p->p[2][4] = 0.74f;
    }
    if (m.curveRow >= 0)
        setCurve(*p, m.curveRow, 1.f);
    p->p[m.layerRow][0] = 0.f;
    p->p[m.layerRow][1] = 100.f;
    return p;
}

// The dispatch's part: the row-width table for the registry radius.
inline void completeParams(const Member& m, MP_Params& p)
{
    const int size = MP_UI_getKernelSize(m.name, &p);
    MP_setKernelSuperquadricTable(std::max(1, int(float(size) * p.unit_kernel_multiplier)), &p);
}

// Runs `m` with `original` as the source and a copy of `current` as the
// destination (the same image for all but the detail recovery); returns the
// destination.
inline Image runOn(const Member& m, const Image& original, const Image& current, int w, int h, MP_Params& p,
                   int* result = nullptr)
{
    completeParams(m, p);
    Image in = original, out = current;
    const int r = MP_UI_executeKernel(m.name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(out.data()), 6, 6, &p, 0, 0.f, 1.f);
    if (result)
        *result = r;
    return out;
}
inline Image run(const Member& m, const Image& src, int w, int h, MP_Params& p, int* result = nullptr)
{
    return runOn(m, src, src, w, h, p, result);
}
inline Image run(const Member& m, const Image& src, int w, int h)
{
    auto p = makeParams(m, w, h);
    return run(m, src, w, h, *p);
}

// The detail recovery needs a current image that differs from the original: a
// smoothed copy (3 x 3 box), so that there is detail to recover.
inline Image smoothed(const Image& img, int w, int h)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = y + dy, xx = x + dx;
                        if (yy < 0 || yy >= h || xx < 0 || xx >= w)
                            continue;
                        sum += img[(size_t(yy) * w + xx) * 3 + c];
                        ++n;
                    }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / n);
            }
    return out;
}
inline bool isRecover(const Member& m) { return std::string(m.name) == "MP_calcPixelDeNoiseRecover"; }
// The current image a member works on: for the recovery a smoothed copy of the
// original, for all others the image itself.
inline Image currentFor(const Member& m, const Image& img, int w, int h)
{
    return isRecover(m) ? smoothed(img, w, h) : img;
}
// Runs any member on `img` (the recovery on its smoothed copy).
inline Image runAny(const Member& m, const Image& img, int w, int h, MP_Params& p, int* result = nullptr)
{
    return runOn(m, img, currentFor(m, img, w, h), w, h, p, result);
}
inline Image runAny(const Member& m, const Image& img, int w, int h)
{
    auto p = makeParams(m, w, h);
    return runAny(m, img, w, h, *p);
}

// Index of the first differing sample, or -1.
inline long firstDifference(const Image& a, const Image& b)
{
    if (a.size() != b.size())
        return 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return long(i);
    return -1;
}

} // namespace rwtest
