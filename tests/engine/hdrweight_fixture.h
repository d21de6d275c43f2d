// Runs of the HDR weighting drivers on small exposures: the parameter record of
// a run (radius fraction, halo, exposure weight, day/night, luminance exponent),
// a run by kernel name into a weight map, and the plain formulas the references
// share (the weight encoding, the integer luminance, the clamped neighbours).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace hdrtest {

using enginetest::Image;
using Map = std::vector<uint16_t>;
constexpr float kNorm = MP_SAMPLE_SCALE;

struct Controls {
    float radius = 0.f; // fraction of 50 px
    float halo = 0.5f;
    float weight = 0.5f; // W = 1
    float dayNight = 0.5f;
    float exponent = 1.f; // p5
    int32_t loopstep = 1;
};

inline MP_Params record(const Controls& c)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.loopstep = c.loopstep;
    p.cpu_loopstep_mulitplier = 1000.f; // the step stays the loop step
    MP_value(p, HDRlinearRows::Radius) = c.radius;
    MP_value(p, HDRlinearRows::HaloAdjust) = c.halo;
    MP_value(p, HDRlinearRows::ExposureWeight) = c.weight;
    MP_value(p, HDRlinearRows::DayNight) = c.dayNight;
    MP_value(p, HDRlinearRows::LumExponent) = c.exponent;
    const int r = int(c.radius * 50.f);
    MP_setKernelSuperquadricTable(r < 1 ? 1 : r, &p);
    return p;
}

// The weight map of a run by name (filled with 0 first), or empty when it failed.
inline Map runByName(const char* name, const Image& img, int w, int h, MP_Params p)
{
    Map out(size_t(w) * size_t(h), 0);
    Image in = img;
    const int r = MP_UI_executeKernel(name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(out.data()), 6, 2, &p, -1, 0.f, 1.f);
    return r == 0 ? out : Map{};
}

inline uint16_t E(float x)
{
    if (x > 1.f)
        return 65535;
    if (!(x >= 0.f))
        return 1;
    return uint16_t(int32_t(x * 65534.f + 1.f));
}

inline int lum(const Image& img, int w, int x, int y, int scale)
{
    const uint16_t* px = &img[(size_t(y) * w + x) * 3];
    const int wr = int(0.299f * float(scale)), wg = int(0.587f * float(scale)), wb = int(0.114f * float(scale));
    return (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
}

// The four clamped neighbours (up, down, left, right) of (x, y).
inline std::vector<std::pair<int, int>> neighbours(int w, int h, int x, int y)
{
    return {{x, std::max(y - 1, 0)}, {x, std::min(y + 1, h - 1)}, {std::max(x - 1, 0), y}, {std::min(x + 1, w - 1), y}};
}

// The window of the drivers: rows in steps of s, each row's half-width from lx.
template <class F> void window(const MP_Params& p, int w, int h, int r, int s, int x, int y, F&& f)
{
    for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ky += s) {
        const int l = p.lx[500 + ky];
        for (int kx = std::max(-l, -x); kx <= std::min(l, w - 1 - x); kx += s)
            f(x + kx, y + ky, ky, kx);
    }
}

inline float gaussIndex(int ky, int kx, int r)
{
    const float f = float(kx * kx + ky * ky) * (1.f / float(r * r));
    return MP_exp_table[f < 65535.f ? int(f) : 65535];
}

class HdrWeight : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngine(4, "/tmp/textures/"); }
    enginetest::KeepRunSettings keep;
};

inline Image noisy(int w, int h, uint32_t seed)
{
    return enginetest::noisyImage(w, h, seed, 0.08f, [](int x, int y, int c) {
        return 6000.f + float(x) * 2500.f + float(y) * 1700.f + float(c) * 4000.f;
    });
}

} // namespace hdrtest
