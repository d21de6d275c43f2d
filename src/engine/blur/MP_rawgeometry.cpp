// The RAW adjust module's geometry correction: lens, perspective, rotation with
// zoom, keystone trapezoids and stretches, aspect and shift composed into one
// inverse mapping, with an optional search for the smallest zoom that leaves no
// empty border. The program alone runs it, in place on the RAW adjust buffer.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_correction.h"
#include "engine/blur/MP_remap.h"

namespace {

constexpr int32_t kMaxFitTasks = 64; // the fitting pass's slot array

struct RAWGeometryValues : MP_HostValues {
    float lensamount = 0.f;
    float lensslider = 0.5f;
    float vertical = 0.f;
    float horizontal = 0.f;
    float angle = 0.f;
    float zoom = 1.f;
    float aspect = 0.f;
    float scrollx = 0.f;
    float scrolly = 0.f;
    float centerx = 0.5f; // fractions of width and height
    float centery = 0.5f;
    float trapezrows = 0.f;
    float trapezcols = 0.f;
    float stretchrows = 0.f;
    float stretchcols = 0.f;
    int32_t slots[kMaxFitTasks] = {};
};

// The upper bound of the inside test: the last pixel is excluded so its missing
// neighbour is never needed, except in a one-pixel dimension, where the only
// pixel is admitted (the sampler clamps) and the source comes out.
inline float insideBound(int32_t size) { return size > 1 ? float(size - 1) : 1.f; }

// Source position of destination pixel (x, y); NaN where a logarithm's argument
// is not positive (that position fails the inside test).
MP_float2 mapPixel(const RAWGeometryValues& v, float x, float y)
{
    const float W = float(v.sizex), H = float(v.sizey), A = MP_min(W, H);
    const float Cx = W * v.centerx, Cy = H * v.centery;
    float X = x, Y = y;
    if (v.lensslider != 0.5f) {
        const float E = 10.f - std::fabs(v.lensamount);
        const float ax = (x - Cx) / A, ay = (y - Cy) / A;
        const float d = std::sqrt(ax * ax + E * E + ay * ay);
        const float L = v.lensslider > 0.5f ? E / d : d / E;
        const float k = L * MP_lensScale(v.lensslider);
        X = (x - 0.5f * W) * k + 0.5f * W;
        Y = (y - 0.5f * H) * k + 0.5f * H;
    }
    // A neutral perspective is the logarithm of 1, exactly 0: skipped, same result.
    if (v.vertical != 0.f) {
        const float u = std::log((1.f / H) * v.vertical * (Y - Cy) + 1.f);
        X = X - (X - Cx) * u;
        Y = Y - (Y - Cy) * u;
    }
    const float e = v.horizontal != 0.f ? std::log((1.f / W) * v.horizontal * (X - Cx) + 1.f) : 0.f;
    const float dx = X - (X - Cx) * e - Cx;
    const float dy = Y - (Y - Cy) * e - Cy;

    const float theta = std::atan2(dy, dx);
    const float r = (1.f / v.zoom) * 0.9995f * std::sqrt(dx * dx + dy * dy);
    float Yr = r * std::cos(theta + v.angle) + Cy;
    float Xr = Cx - std::sin(theta + v.angle) * r;

    MP_rowTrapezoid(v.trapezrows, W, H, Xr, Yr);
    MP_columnTrapezoid(v.trapezcols, W, H, Xr, Yr);
    if (v.stretchrows < 0.f)
        Yr = H - (H - Yr) * (1.f + 0.5f * v.stretchrows);
    if (v.stretchcols < 0.f)
        Xr = W - (W - Xr) * (1.f + 0.5f * v.stretchcols);
    const float xs = ((v.stretchcols > 0.f ? Xr * (1.f - 0.5f * v.stretchcols) : Xr) - Cx) / (1.f + v.aspect) + Cx -
                     v.scrollx * W;
    const float ys = ((v.stretchrows > 0.f ? Yr * (1.f - 0.5f * v.stretchrows) : Yr) - Cy) * (1.f + v.aspect) + Cy -
                     v.scrolly * H;
    return MP_float2{xs, ys};
}

inline bool inside(const RAWGeometryValues& v, MP_float2 s)
{
    return s.x >= 0.f && s.y >= 0.f && s.x < insideBound(v.sizex) && s.y < insideBound(v.sizey);
}

// One fitting test: band by band, T tasks per band; true when every tested
// border pixel maps inside. A band that finds an outside point ends the test.
bool borderFits(RAWGeometryValues& v, MP_Params* params)
{
    const int32_t T = std::min(MP_taskCount(), kMaxFitTasks);
    const int32_t B = MP_bandCount(v.sizey, MP_taskCount());
    TaskFuncParams t = MP_taskTemplate(params, &v);
    int32_t start = 0;
    for (int32_t l = 0; l < B; ++l) {
        std::fill(v.slots, v.slots + kMaxFitTasks, 0);
        for (int32_t k = 1; k <= T; ++k) {
            const int32_t end = MP_bandTaskEnd(l, B, k, T, v.sizey);
            if (end > start) {
                t.yfrom = start;
                t.yto = end;
                t.extra0 = k - 1;
                C_AddTask(MP_Coord_calcPixelRAWGeometry, t);
                start = end;
            }
        }
        C_WaitTasks();
        int64_t outside = 0;
        for (int32_t k = 0; k < T; ++k)
            outside += v.slots[k];
        if (outside != 0)
            return false;
    }
    return true;
}

// Bisection over the zoom: the smallest tested value whose border maps inside.
float fitZoom(RAWGeometryValues& v, MP_Params* params)
{
    float z = 5.01f, step = 5.0f, best = 5.01f;
    for (int32_t i = 0; i < 20; ++i) {
        v.zoom = z;
        if (borderFits(v, params)) {
            best = z;
            z = z - std::fabs(step);
        } else {
            z = z + std::fabs(step);
        }
        step = step * 0.5f;
    }
    return best;
}

} // namespace

void MP_Coord_calcPixelRAWGeometry(TaskFuncParams t)
{
    RAWGeometryValues& v = *static_cast<RAWGeometryValues*>(t.values);
    int32_t& slot = v.slots[t.extra0];
    slot = 0;
    const int32_t last = v.sizex - 1;
    for (int32_t y = t.yfrom; y < t.yto && slot == 0; ++y) {
        const bool fullRow = y == 0 || y == v.sizey - 1;
        const int32_t step = fullRow || last == 0 ? 1 : last; // first and last column only
        for (int32_t x = 0; x <= last; x += step)
            if (!inside(v, mapPixel(v, float(x), float(y))))
                ++slot;
    }
}

void MP_Task_calcPixelRAWGeometry(TaskFuncParams t)
{
    const RAWGeometryValues& v = *static_cast<const RAWGeometryValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        uint16_t* d = dst + size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x, d += 3) {
            const MP_float2 s = mapPixel(v, float(x), float(y));
            if (inside(v, s))
                MP_floatToPixel(MP_tex2D16intBilinear(v.sizex, v.sizey, src, s.x, s.y), d);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
}

int32_t MP_calcPixelRAWGeometry(int32_t w, int32_t h, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params)
{
    namespace R = RAWGeometryRows;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (inbytes != 6 || outbytes != 6)
        return MP_OUTOFMEMORY; // the tasks read and write 6-byte pixels
    const size_t bytes = size_t(w) * size_t(h) * 6;
    void* scratch = MP_UpdateBuffer(bytes);
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    constexpr float pi = 3.1415927f;
    RAWGeometryValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = source;
    v.dest = scratch;
    v.scratch = scratch;
    const float lens = MP_value(params, R::Lens);
    v.lensamount = MP_lensAmount(lens);
    v.lensslider = lens;
    v.vertical = MP_value(params, R::Vertical) - 0.5f;
    v.horizontal = MP_value(params, R::Horizontal) - 0.5f;
    v.angle = (1.f + (MP_value(params, R::Rotation) - 0.5f) / -18.f + 0.5f - 0.75f) * 2.f * pi;
    v.aspect = (MP_value(params, R::Aspect) - 0.5f) * 2.f * 0.2f;
    v.scrollx = (MP_row(params, R::Shift)[0] - 0.5f) * 2.f * 0.2f;
    v.scrolly = 0.2f * ((MP_row(params, R::Shift)[1] - 0.5f) * 2.f);
    v.centerx = MP_row(params, R::Centre)[0];
    v.centery = MP_row(params, R::Centre)[1];
    const float* trapezoid = MP_row(params, R::Trapezoid);
    v.trapezrows = (1.f - trapezoid[0] - 0.5f) * 2.f;
    v.trapezcols = (1.f - trapezoid[1] - 0.5f) * 2.f;
    v.stretchrows = (1.f - trapezoid[2] - 0.5f) * 2.f;
    v.stretchcols = (1.f - trapezoid[3] - 0.5f) * 2.f;
    const float fitFlag = MP_value(params, R::AutoFit);
    const bool fit = std::fabs(fitFlag) >= 1.f && std::isfinite(fitFlag); // (int) of the flag is non-zero
    const float best = fit ? fitZoom(v, params) : 1.f;
    // Evaluated literally, as the RAW adjust data hands over the zoom offset.
    const float p4 = MP_value(params, R::Zoom);
    v.zoom = (1.f + p4 - 1.f) + best;
    const bool cancelled = MP_runRowBands(MP_Task_calcPixelRAWGeometry, MP_taskTemplate(params, &v), h, 1);
    if (!cancelled)
        std::memmove(dest, scratch, bytes);
    return MP_SUCCESS;
}
