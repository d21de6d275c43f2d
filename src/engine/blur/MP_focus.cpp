/*
 * Two blurs on top of the range-weighted walker: one mixes a pixel with a weighted mean according
 * to its distance from a centre, the other with a plain mean according to its distance from a
 * line, followed by a colour curve. In both, setup packs the parameters into rw::Values, a table
 * task fills global tables, and the pixel tasks combine the two with the sums of a walk. The
 * tables must therefore be complete before a pixel task starts. Full workers handle colours as
 * floats in 0..1, reduced ones deliver 16-bit samples.
 */
#include "engine/blur/MP_focus.h"

#include <cmath>

#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// The run values the member keeps in the walker's record: s the vignette,
// dir.x/dir.y the centre.
inline float sharpness(const rw::Values& v, int x, int y)
{
    return MP_focusSharpness(x, y, v.W, v.H, v.s, v.dir.x, v.dir.y);
}

// Holds no state: the rw templates call these static hooks, and what a run needs travels in
// rw::Values.
struct Focus : rw::LumPictureL0 {
    static constexpr int kGeometryRow = FocusRows::Geometry;
    static constexpr int kLayerRow = FocusRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = rw::RangeColourSums<F, I>;

    static int radius(const MP_Params& p)
    {
        // With a slider value of 0.1 and both factors 1 this passes 50 to truncRadius; a preview
        // factor of 0.5 makes it 25.
        return rw::truncRadius(500.f * MP_value(p, FocusRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.pano = false; // the focus walk never wraps
        // For Extent in 0..1 this runs from 1.99 down to 0, so g = 2 - |s| in MP_focusSharpness
        // grows from 0.01 to 2. The factor 1.99 instead of 2 keeps g above zero, without which the
        // centre pixel would divide 0 by 0.
        v.s = 1.99f * MP_pow(1.f - MP_value(p, FocusRows::Extent), 0.33f);
        const float* centre = MP_row(p, FocusRows::Centre);
        v.dir = float3{centre[0], centre[1], 0.f};
    }
    static void tables(const rw::Values&, int first, int end)
    {
        // The weight falls from 4 at i = 0 to 0.8 where i * kNorm reaches 1; the 0.25 keeps the
        // first entry finite.
        for (int i = first; i < end; ++i)
            rw::setTwoSided(MP_temp4_table, i, 1.f / (float(i) * kNorm + 0.25f));
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        if (!(s.s[0] > 0.f)) { // no tap: the pixel stays
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        // The sums are on the 16-bit scale while c0 is in 0..1, so k both divides by the weight
        // and rescales. Q = 0.25 gives a quarter pixel and three quarters mean.
        const float Q = sharpness(v, x, y), k = (1.f / s.s[0]) * kNorm;
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * Q + s.s[1 + ch] * k * (1.f - Q);
    }

    // Takes sums that are already gathered, so it does no walk. Pixel and mean are both on the
    // 16-bit scale here, hence no kNorm in the factor.
    template <Cols M>
    static void reducedAt(const rw::Values& v, int x, int y, const Sums<float, int>& s, const uint16_t* px,
                          uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float Q = sharpness(v, x, y), inv = 1.f / s.s[0];
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::store16(float(px[ch]) * Q + s.s[1 + ch] * inv * (1.f - Q));
    }
};

// ---- Tilt-shift ------------------------------------------------------------------

// Tap count and the plain sums of the window's 16-bit samples.
struct PlainSums : rw::SumsBase<float, int, 4> {
    // Ignores the spatial weight and both luminances, so each tap counts the same.
    void operator()(float, int, float R1, float G1, float B1, int, int)
    {
        s[0] += 1.f;
        s[1] += R1;
        s[2] += G1;
        s[3] += B1;
    }
};

// The walker's record carries the line in tint (x1, y1, x2) and dir.x (y2), the colour
// exponent in s and the width exponent in e.
struct TiltLine {
    // Z must stay declared after dx and dy: members are initialised in declaration order and Z is
    // computed from them.
    float x1, y1, dx, dy, Z;
    explicit TiltLine(const rw::Values& v)
        : x1(v.tint.x), y1(v.tint.y), dx(v.tint.z - v.tint.x), dy(v.dir.x - v.tint.y), Z(dx * dx + dy * dy)
    {
        // Coinciding end points give Z = 0. The replacement avoids dividing by zero, and as dx and
        // dy are then 0, blur measures the distance to the point (x1, y1).
        if (!(Z > 0.f))
            Z = 0.001f;
    }
    // Blur amount K of pixel (x, y) from its distance to the line.
    float blur(const rw::Values& v, int x, int y) const
    {
        // Coordinates are fractions of width and height, so the distance is relative to the
        // picture and not in pixels.
        const float u = float(x) / float(v.W), w = float(y) / float(v.H);
        // Foot of the perpendicular as a position along the line. It is not clamped to 0..1, so
        // the line runs on past both end points.
        const float lambda = ((u - x1) * dx + (w - y1) * dy) / Z;
        const float ex = u - (x1 + lambda * dx), ey = w - (y1 + lambda * dy);
        // The distance is doubled, so half a picture away already reaches the last table entry.
        // For a line at height 0.5 and a pixel at 0.75, J2 is 0.5 and the index 32767; a width
        // exponent of 2 then gives K of about 0.25.
        const float J2 = 2.f * std::sqrt(ex * ex + ey * ey);
        return MP_temp2_table[J2 > 1.f ? 65535 : int(J2 * 65535.f)];
    }
};

// The tilt-shift colour of pixel (x, y) from its float colour c: the plain mean mixed
// in three times by K (no walk where K <= 0.025), then the colour curve at a kept
// channel sum.
void tiltColour(const rw::Values& v, const TiltLine& line, int x, int y, float* c)
{
    const float K = line.blur(v, x, y);
    if (K > 0.025f) {
        PlainSums s;
        rw::walk<Cols::Clip>(v, x, y, s);
        if (s.s[0] > 0.f) { // a walk without a tap keeps the pixel
            const float k = kNorm / s.s[0];
            for (int ch = 0; ch < 3; ++ch) {
                const float mean = s.s[1 + ch] * k;
                // Three rounds leave the pixel a share of (1 - K)^3: at K = 0.5 that is 0.125,
                // with 0.875 from the mean.
                for (int i = 0; i < 3; ++i)
                    c[ch] = c[ch] * (1.f - K) + mean * K;
            }
        }
    }
    float t[3];
    // The value becomes a table index, so c has to be within 0..1 here.
    for (int ch = 0; ch < 3; ++ch)
        t[ch] = MP_temp_table[int(c[ch] * 65535.f)];
    const float S = t[0] + t[1] + t[2];
    // Scales the curved colour back to the old channel sum; black has S = 0 and takes 1 to avoid
    // the division. With c = (1, 0.5, 0.5) and t = (1, 0.2, 0.2), f is 1.43 and red ends above 1,
    // which is why both workers cap the result.
    const float f = S > 0.f ? (c[0] + c[1] + c[2]) / S : 1.f;
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = f * t[ch];
}

struct TiltShift {
    static constexpr int kGeometryRow = TiltShiftRows::Geometry;
    static constexpr int kLayerRow = TiltShiftRows::Layer;

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(500.f * MP_value(p, TiltShiftRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.pano = false;
        // The plain mean reads no luminance: the walk's luminance reads land in the source.
        v.lum = const_cast<uint16_t*>(v.src);
        const float colour = MP_value(p, TiltShiftRows::Colour);
        // The branches meet at 1.25 for a slider of 0.5, and the exponent ends at 6.25 for 1. At 0
        // it is 0, so each curve entry is 1 and tiltColour returns the grey mean of the channels.
        v.s = colour < 0.5f ? 10.f * colour / 4.f : 10.f * (colour - 0.375f);
        v.e = 3.99f * MP_value(p, TiltShiftRows::Width) + 0.001f;
        // The packing must match the TiltLine constructor, which reads the four numbers back from
        // the same fields.
        const float* line = MP_row(p, TiltShiftRows::Edge);
        v.tint = float3{line[0], line[1], line[2]};
        v.dir = float3{line[3], 0.f, 0.f};
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        // Makes the colour curve reach 1 at x = 1, where logf(x + 1) is logf(2).
        const float norm = 1.f / powf(logf(2.f), v.s);
        for (int i = first; i < end; ++i) {
            const float x = float(i) * kNorm;
            MP_temp2_table[i] = powf(x, v.e);
            MP_temp_table[i] = powf(logf(x + 1.f), v.s) * norm;
        }
    }
};

} // namespace

// For this task yfrom and yto are table indices, not picture rows.
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams t) { TiltShift::tables(rw::valuesOf(t), t.yfrom, t.yto); }

void MP_Task_calcPixelTiltShift(TaskFuncParams t)
{
    const rw::Values& v = rw::valuesOf(t);
    const TiltLine line(v);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t at = (size_t(y) * size_t(v.W) + size_t(x)) * 3;
            MP_fullWorkerPixel(ctx, x, y, v.base + at, v.out + at, [&](float3 c0) {
                float c[3] = {c0.x, c0.y, c0.z};
                tiltColour(v, line, x, y, c);
                return float3{MP_min(c[0], 1.f), MP_min(c[1], 1.f), MP_min(c[2], 1.f)};
            });
        }
}

void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams t)
{
    const rw::Values& v = rw::valuesOf(t);
    const TiltLine line(v);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t at = (size_t(y) * size_t(v.W) + size_t(x)) * 3;
            float c[3] = {v.base[at] * kNorm, v.base[at + 1] * kNorm, v.base[at + 2] * kNorm};
            tiltColour(v, line, x, y, c);
            for (int ch = 0; ch < 3; ++ch)
                v.out[at + ch] = c[ch] > 1.f ? 65535 : uint16_t(int(c[ch] * 65535.f));
        }
}

int32_t MP_calcPixelTiltShift(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    // Curves is the only preparation pass: PlainSums uses neither spatial weights nor luminance.
    static constexpr rw::Member m{TiltShift::kGeometryRow, TiltShift::kLayerRow, rw::Step::Loop, rw::Layout{},
                                  {rw::Pass::Curves, rw::Pass::None, rw::Pass::None},
                                  MP_TaskPre1_calcPixelTiltShift, MP_Task_calcPixelTiltShift,
                                  MP_Task_calcPixelTiltShiftReduced, MP_Task_calcPixelTiltShiftReduced};
    // The radius is read from params, so a null pointer gets the placeholder radius 1 instead of
    // being dereferenced.
    return rw::runHost(m, params ? TiltShift::radius(*params) : 1, &TiltShift::setup, width, height,
                       reinterpret_cast<const uint16_t*>(source), reinterpret_cast<uint16_t*>(dest), params);
}

float MP_focusSharpness(int32_t x, int32_t y, int32_t sizex, int32_t sizey, float vignette, float cx, float cy)
{
    // The sign of vignette has no effect, and its magnitude must stay below 2. On a 200 x 100
    // picture with g = 1 and the centre in the middle, pixels (150, 50) and (100, 0) both lie 0.5
    // away and get 1 / 1.25^2 = 0.64.
    const float g = 2.f - std::fabs(vignette);
    const float m = MP_min(float(sizex), float(sizey));
    const float dx = (float(x) * (1.f / float(sizex)) - cx) * (float(sizex) / m);
    const float dy = (float(y) * (1.f / float(sizey)) - cy) * (float(sizey) / m);
    const float g2 = g * g, d = dx * dx + dy * dy + g2;
    return (g2 * g2) / (d * d);
}

void MP_TaskPre1_calcPixelFocus(TaskFuncParams t) { rw::tableTask<Focus>(t); }
void MP_TaskPre2_calcPixelFocus(TaskFuncParams t) { rw::lumTask(t); }
void MP_TaskPre3_calcPixelFocus(TaskFuncParams t) { MP_TaskPre_fillLocalexp(t); }
void MP_Task_calcPixelFocus(TaskFuncParams t) { rw::fullTask<Focus>(t); }
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams t) { rw::splitTask<Focus>(t); }

int32_t MP_calcPixelFocus(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                          MP_Params* params)
{
    return rw::host<Focus>(width, height, source, dest, params);
}
