// Test images and engine set-up shared by the engine benchmarks.
//
// makeBenchImage gives the standard 24-megapixel RGB48 photo stand-in: a smooth
// diagonal gradient with hard-edged blocks and a coloured stripe pattern, plus
// Gaussian noise of the given share of full scale from a seeded generator (the
// same bytes on every run). benchParams fills the fields the pipeline's dispatch
// completes, so a benchmark only sets its operator's rows.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace benchimg {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using Image = std::vector<uint16_t>;

inline Image makeBenchImage(int w = kWidth, int h = kHeight, float noise = 0.02f, uint32_t seed = 1)
{
    Image img(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.f, noise * 65535.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float ramp = 4000.f + 45000.f * float(x + y) / float(w + h);
            const bool block = ((x / 97) + (y / 61)) % 4 == 0;
            const bool stripe = (y / 23) % 5 == 0;
            for (int c = 0; c < 3; ++c) {
                float v = ramp + 2500.f * float(c);
                if (block)
                    v += 9000.f;
                if (stripe && c == 2)
                    v -= 3500.f;
                v += n(rng);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.f, 65535.f));
            }
        }
    return img;
}

// The standard image, made once per process (it takes a moment).
inline const Image& benchImage(int w = kWidth, int h = kHeight, float noise = 0.02f, uint32_t seed = 1)
{
    static std::map<std::tuple<int, int, float, uint32_t>, Image> cache;
    auto key = std::make_tuple(w, h, noise, seed);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, makeBenchImage(w, h, noise, seed)).first;
    return it->second;
}

// MP_UI_Init once per process, with console output of the engine off.
inline void initEngineOnce()
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("/tmp/textures/", 8);
        MP_UI_SetShowExecuteKernelOutput(0);
        done = true;
    }
}

// A cleared record with the engine settings the dispatch fills (Rec. 601
// luminance, full size, default kernel shape and sample rate).
inline MP_Params benchParams(int w, int h, int radius = 1)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.f;
    p.kernel_exponent = 4.f;
    p.unit_kernel_multiplier = 1.f;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    p.width = w;
    p.height = h;
    MP_setKernelSuperquadricTable(radius < 1 ? 1 : radius, &p);
    return p;
}

// A spline row through six knots at height `level`.
inline void setFlatCurve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = level;
    }
}

} // namespace benchimg
