// The Mandelbrot artwork operator and the engine's start picture.
//
// Each pixel stands for a point c of the complex plane around the chosen centre;
// z <- z^2 + c is iterated in single precision from 0 until |z|^2 >= 4. Points
// that stay bounded (or are caught in a cycle) are black; an escape after k steps
// gives a triangle wave through the tint every 256 iterations, shifted by the
// colour offset. The workers read no neighbour, so the host writes the
// destination directly (in place is fine) and allocates nothing of its own.
#include "engine/artistic/MP_mandelbrot.h"

#include <cmath>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/effects/MP_effecthost.h"

namespace {

struct MandelbrotValues : MP_HostValues {
    int32_t maxiter = 0;
    float zoom = 1.f;
    float coloroffset = 0.f;
    float lightx = 0.f; // centre, real part
    float lighty = 0.f; // centre, imaginary part
    float tint[3] = {};
};

// Colour of the point c: the three channel values 0..1 (black inside the set).
inline float3 escapeColour(float cre, float cim, int32_t maxiter, float coloroffset, const float* gain)
{
    if (maxiter <= 0)
        return float3{0.f, 0.f, 0.f};
    float re = 0.f, im = 0.f;
    float sre = 1.f, sim = 1.f; // saved point of the cycle check
    int32_t s = 0, q = 1, k = 0;
    for (;;) {
        const float re2 = re * re, im2 = im * im;
        im = 2.f * re * im + cim;
        re = re2 - im2 + cre;
        if (std::fabs(re - sre) < 1e-8f && std::fabs(im - sim) < 1e-8f)
            return float3{0.f, 0.f, 0.f};
        if (++s == q) {
            // Brent-style: compare against a point saved at growing intervals.
            sre = re;
            sim = im;
            ++q;
            s = 0;
        }
        if (++k >= maxiter)
            return float3{0.f, 0.f, 0.f};
        if (re * re + im * im >= 4.f)
            break;
    }
    const float w = std::fmod(float(k) * 0.00390625f + coloroffset, 2.f);
    const float L = 1.f - (w <= 1.f ? w : 2.f - w);
    return float3{gain[0] * L, gain[1] * L, gain[2] * L};
}

struct MandelbrotOp {
    using Values = MandelbrotValues;

    struct Row {
        const Values& v;
        float x0, dx, cim;
        float gain[3];

        Row(const Values& values, const MP_Params&, int32_t y) : v(values)
        {
            const float zoom = v.zoom;
            x0 = -1.65f / zoom + v.lightx;
            dx = ((v.lightx + 1.65f / zoom) - x0) / float(v.sizex);
            const float y0 = -1.3f / zoom + v.lighty;
            const float dy = ((v.lighty + 1.3f / zoom) - y0) / float(v.sizey);
            cim = float(y) * dy + y0;
            // The row nearest the real axis lies exactly on it.
            if (std::fabs(cim) < 0.5f * dy)
                cim = 0.f;
            float M = v.tint[0];
            if (v.tint[1] > M)
                M = v.tint[1];
            if (v.tint[2] > M)
                M = v.tint[2];
            if (!(M > 0.f))
                M = 0.001f;
            for (int c = 0; c < 3; ++c)
                gain[c] = v.tint[c] / M;
        }

        float3 effect(int32_t x, float3) const
        {
            return escapeColour(float(x) * dx + x0, cim, v.maxiter, v.coloroffset, gain);
        }

        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const float3 c = effect(x, float3{});
            dst[0] = uint16_t(int32_t(c.x * 65535.f));
            dst[1] = uint16_t(int32_t(c.y * 65535.f));
            dst[2] = uint16_t(int32_t(c.z * 65535.f));
        }
    };
};

} // namespace

void MP_Task_calcPixelMandelbrot(TaskFuncParams t) { MP_Task_fullRows<MandelbrotOp>(t); }
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams t) { MP_Task_reducedRows<MandelbrotOp>(t); }

int32_t MP_calcPixelMandelbrot(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    MandelbrotValues v;
    using namespace MandelbrotRows;
    const float* position = MP_row(params, Position);
    v.maxiter = int32_t(MP_value(params, Iterations) * 9984.f + 16.f);
    v.zoom = (MP_value(params, Zoom) * 9900.f + 100.f) / 100.f;
    v.coloroffset = MP_value(params, ColourOffset) * 2.f;
    v.lightx = position[0] * 3.3f - 2.3f;
    v.lighty = position[1] * 2.6f - 1.3f;
    for (int c = 0; c < 3; ++c)
        v.tint[c] = MP_row(params, Tint)[2 + c] + 0.001f;
    return MP_runEffectHost<MandelbrotOp>(width, height, source, dest, dstPixelSize, params, v,
                                          MP_EffectHostSetup{Layer, Geometry, 1, false,
                                                             MP_Task_calcPixelMandelbrot,
                                                             MP_Task_calcPixelMandelbrotReduced});
}

void MP_mandelbrotDefaultParams(MP_Params* params)
{
    std::memset(params, 0, sizeof(MP_Params));
    using namespace MandelbrotRows;
    MP_value(params, Iterations) = 0.0241f;
    MP_value(params, Zoom) = 0.f;
    MP_value(params, ColourOffset) = 0.25f;
    MP_row(params, Position)[0] = 0.5f;
    MP_row(params, Position)[1] = 0.5f;
    MP_row(params, Tint)[2] = 0.5f;
    MP_row(params, Tint)[3] = 0.7f;
    MP_row(params, Tint)[4] = 0.7f;
    MP_row(params, Layer)[0] = 0.f; // layer mode 0 at 100 %
    MP_row(params, Layer)[1] = 100.f;
}
