// Light tuner and photo reflector.
//
// The luminance is read as a relief: an odd (antisymmetric) Gaussian derivative
// weighs every neighbour's luminance difference by its column offset (gx) and,
// row by row, by its row offset (gy). The normal (gx, gy, 1) against the light
// direction gives a shading factor: the light tuner multiplies the pixel by it,
// the reflector adds a tinted fill light proportional to the pixel's luminance.
// The derivative weights live in localexp rows 0 (signed) and 1 (magnitude) at
// column k + 500, filled for every offset the walk reaches.
#include "engine/light/MP_lighttuner.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/light/MP_softlight.h"

namespace {

using rw::Cols;
using rw::kNorm;

inline float signedWeight(int k) { return localexp[MP_MAX_KERNEL_HEIGHT + k]; }
inline float weightMagnitude(int k) { return localexp[MP_LOCALEXP_SIZE + MP_MAX_KERNEL_HEIGHT + k]; }

// Relief sums: Sx, Nx, Sy, Ny and the open row's difference sum and column count.
template <class F, class I> struct ReliefSums : rw::SumsBase<F, I, 6> {
    static constexpr bool kLumOnly = true;
    int row = INT_MIN;
    void closeRow()
    {
        if (row == INT_MIN)
            return;
        this->s[2] += this->s[4] * signedWeight(row);
        this->s[3] += this->s[5] * weightMagnitude(row);
        this->s[4] = F{};
        this->s[5] = F{};
    }
    void operator()(F, I L1, F, F, F, int kx, int ky)
    {
        if (ky != row) {
            closeRow();
            row = ky;
        }
        const F d = rw::toFloat(this->L0) * kNorm - rw::toFloat(L1) * kNorm;
        this->s[0] += d * signedWeight(kx);
        this->s[1] += weightMagnitude(kx);
        this->s[4] += d;
        this->s[5] += 1.f;
    }
};

struct Gradient {
    float gx, gy;
};
inline Gradient gradientOf(ReliefSums<float, int> s)
{
    s.closeRow();
    return {s.s[1] > 0.f ? s.s[0] / s.s[1] : s.s[0], s.s[3] > 0.f ? s.s[2] / s.s[3] : s.s[2]};
}

// R = trunc(scale x previewscalingfactor x unit_kernel_multiplier), 1..50.
int lightRadius(float scale, const MP_Params& p)
{
    const int R = rw::truncRadius(scale * p.previewscalingfactor * p.unit_kernel_multiplier);
    return std::clamp(R, 1, MP_MAX_LT_KERNELSIZE);
}

// The derivative weights for every offset the walk reaches (at least R + 1).
void fillDerivativeWeights(const rw::Values& v)
{
    const float q = float(v.K) * float(v.K);
    const int ext = std::min(MP_MAX_KERNEL_HEIGHT, std::max(v.K + 1, v.hwMax));
    for (int k = -ext; k <= ext; ++k) {
        const float w = MP_sign(float(k)) / (q * 3.1415927f) * expf(-float(k) * float(k) / q);
        localexp[MP_MAX_KERNEL_HEIGHT + k] = w;
        localexp[MP_LOCALEXP_SIZE + MP_MAX_KERNEL_HEIGHT + k] = std::fabs(w);
    }
}

// Shading of a relief normal: the light tuner's table factor, or the reflector's fill light.
template <bool Reflector> struct Light : rw::LumPictureL0 {
    static constexpr int kGeometryRow = Reflector ? int(AddReflectorRows::Geometry) : int(LightTunerRows::Geometry);
    static constexpr int kLayerRow = Reflector ? int(AddReflectorRows::Layer) : int(LightTunerRows::Layer);
    static constexpr rw::Step kStep = rw::Step::One;
    static constexpr rw::Layout kLayout{false, false, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, Reflector ? rw::Pass::None : rw::Pass::Curves,
                                           rw::Pass::None};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = ReliefSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return lightRadius(Reflector ? 25.f : 50.f * MP_value(p, LightTunerRows::Radius), p);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        const float* pos = MP_row(p, Reflector ? int(AddReflectorRows::Position) : int(LightTunerRows::Position));
        v.dir = float3{(pos[0] - 0.5f) * 0.5f, 0.5f * (pos[1] - 0.5f), Reflector ? 0.15f : 0.1f};
        v.e = std::sqrt(v.dir.x * v.dir.x + v.dir.y * v.dir.y + v.dir.z * v.dir.z);
        v.s = Reflector ? 4.001f : 2.f * MP_value(p, LightTunerRows::Sharpness) + 0.001f;
        if constexpr (Reflector) {
            const float* c = MP_row(p, AddReflectorRows::Colour);
            const float n = 1.f / (std::max(c[2], std::max(c[3], c[4])) + 0.001f);
            v.tint = float3{c[2] * n, c[3] * n, c[4] * n};
        }
        fillDerivativeWeights(v);
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = powf(float(i) * kNorm, v.s) * (v.s * 0.5f + 1.f);
    }
    static Sums<float, int> lane(const Sums<rw::FL, rw::IL>& l, int k)
    {
        Sums<float, int> r = rw::laneOf<Sums<float, int>>(l, k);
        r.row = l.row;
        return r;
    }

    // Light tuner: the factor f; reflector: the fill light f.
    static float shade(const rw::Values& v, const Sums<float, int>& s)
    {
        const Gradient g = gradientOf(s);
        const float3 l = v.dir;
        if constexpr (Reflector) {
            const float c = (l.x * g.gx + l.y * g.gy + 0.125f * l.z) /
                            (std::sqrt(g.gx * g.gx + g.gy * g.gy + 0.015625f) * v.e);
            const float Lc = float(s.L0) * kNorm;
            return (0.95f * Lc) * (powf(std::fabs(c), v.s) * (1.f + 0.5f * v.s)) * v.e;
        } else {
            const float c = (l.x * g.gx + l.y * g.gy + l.z) / (std::sqrt(g.gy * g.gy + g.gx * g.gx + 1.f) * v.e);
            return MP_temp_table[MP_unitIndex(std::fabs(c))];
        }
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        const float f = shade(v, s);
        if constexpr (Reflector) {
            e[0] = c0[0] + v.tint.x * f;
            e[1] = c0[1] + v.tint.y * f;
            e[2] = c0[2] + v.tint.z * f;
        } else {
            e[0] = c0[0] * f;
            e[1] = c0[1] * f;
            e[2] = c0[2] * f;
        }
    }
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float f = shade(v, s);
        if constexpr (Reflector) {
            out[0] = MP_storeUnit(float(px[0]) * kNorm + v.tint.x * f);
            out[1] = MP_storeUnit(float(px[1]) * kNorm + v.tint.y * f);
            out[2] = MP_storeUnit(float(px[2]) * kNorm + v.tint.z * f);
        } else {
            for (int c = 0; c < 3; ++c) {
                const float o = float(px[c]) * f;
                out[c] = o > 65535.f ? 65535 : uint16_t(o);
            }
        }
    }
};

using LightTuner = Light<false>;
using AddReflector = Light<true>;

} // namespace

void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams t) { rw::lumTask(t); }
void MP_TaskPre2_calcPixelAddReflector(TaskFuncParams t) { rw::lumTask(t); }
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams t) { rw::tableTask<LightTuner>(t); }
void MP_Task_calcPixelLightTuner(TaskFuncParams t) { rw::fullTask<LightTuner>(t); }
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams t) { rw::splitTask<LightTuner>(t); }
void MP_Task_calcPixelLightTunerReduced(TaskFuncParams t) { rw::reducedTask<LightTuner>(t); }
void MP_Task_calcPixelAddReflector(TaskFuncParams t) { rw::fullTask<AddReflector>(t); }
void MP_Task_calcPixelAddReflectorReduced_split(TaskFuncParams t) { rw::splitTask<AddReflector>(t); }
void MP_Task_calcPixelAddReflectorReduced(TaskFuncParams t) { rw::reducedTask<AddReflector>(t); }

int32_t MP_calcPixelLightTuner(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    return rw::host<LightTuner>(width, height, source, dest, params);
}

int32_t MP_calcPixelAddReflector(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    return rw::host<AddReflector>(width, height, source, dest, params);
}
