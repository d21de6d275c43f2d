#include "engine/artistic/MP_moon.h"

#include <cmath>

#include "engine/MP_calc.h"

namespace {

struct MoonOp {
    using Values = MoonValues;
    struct Row {
        const Values& v;
        const uint16_t* moon;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), moon(values.moon + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3 S) const
        {
            const float3 M = MP_pixelToFloat(moon + size_t(x) * 3);
            const float I = v.intensity, K = 1.f - I;
            return float3{fminf(1.f, (M.x + S.x) * I + S.x * K), fminf(1.f, (M.y + S.y) * I + S.y * K),
                          fminf(1.f, (M.z + S.z) * I + S.z * K)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float ci = 16384.f * v.intensity;
            // An intensity outside 0 .. 1 (only from a hostile control) takes the nearest end.
            const int64_t c = ci > 0.f ? (ci < 16384.f ? int64_t(ci) : 16384) : 0;
            const uint16_t* M = moon + size_t(x) * 3;
            // (16384 - c) S + c (S + M) = 16384 S + c M, at most 2^31 - 2^15 - 2: exact
            // in 32 bits, which lets the row vectorise.
            const uint32_t cu = uint32_t(c);
            for (int k = 0; k < 3; ++k) {
                const uint32_t out = (16384u * src[k] + cu * M[k]) >> 14;
                dst[k] = uint16_t(out < 65535u ? out : 65535u);
            }
        }
    };
};

} // namespace

int32_t MP_moonGlowRows(float Rg)
{
    const float P = 1.f + Rg;
    return P > 0.f ? (P < 1e7f ? int32_t(P) : 10000000) : 0;
}

void MP_Task_calcPixelMoonGlow(TaskFuncParams t)
{
    const MoonValues& v = *static_cast<const MoonValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey;
    const int32_t cx = int32_t(float(W) * v.moonx), cy = int32_t(float(H) * v.moony);
    const float Rg = v.Rg;
    const int32_t n = int32_t(Rg + 1.f);
    const float C[3] = {v.colour[0] * 65535.f * v.strength * 0.25f, v.colour[1] * 65535.f * v.strength * 0.25f,
                        v.colour[2] * 65535.f * v.strength * 0.25f};
    const float L2 = v.lx * v.lx + v.ly * v.ly + v.lz * v.lz;
    const float q = (1.f - 2.f * std::fabs(v.phase - 0.5f)) * 1.5f;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const int32_t y = cy + i;
        if (y < 0 || y >= H)
            continue;
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        const float fy = float(i) / Rg;
        uint16_t* row = v.moon + size_t(y) * size_t(W) * 3;
        for (int32_t j = -n; j < n; ++j) {
            int32_t x = cx + j;
            if (wrap) {
                x %= W;
                x += x < 0 ? W : 0;
            } else if (x < 0 || x >= W) {
                continue;
            }
            const float d = sqrtf(float(int64_t(i) * i + int64_t(j) * j)) / Rg;
            if (!(d < 1.f))
                continue;
            const float z = sqrtf(1.f - d), fx = float(j) / Rg;
            const float dot = fx * v.lx + fy * v.ly + z * v.lz;
            if (!(dot < 0.f))
                continue;
            const float f = -dot / sqrtf((fx * fx + fy * fy + z * z) * L2) * z * 0.99f + 0.01f;
            const float k = (1.f - d) * q * f;
            uint16_t* px = row + size_t(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int32_t s = int32_t(px[c]) + int32_t(C[c] * k);
                px[c] = uint16_t(s < 65535 ? (s > 0 ? s : 0) : 65535);
            }
        }
    }
}

__attribute__((target_clones("avx2", "default"))) void MP_Task_calcPixelMoonReduced(TaskFuncParams t)
{
    MP_Task_reducedRows<MoonOp>(t);
}
void MP_Task_calcPixelMoon(TaskFuncParams t) { MP_Task_fullRows<MoonOp>(t); }
