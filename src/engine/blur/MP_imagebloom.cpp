// Image bloom ("Bildleuchten"): bright areas glow. The average luminance of a
// pixel's superquadric window becomes a glow that keeps the pixel's own colour
// ratios where the pixel is bright, is tinted by the inverse of a colour
// temperature, squared, and mixed in by a strength and a masking curve over
// luminance. A member of the range-weighted walker without range weight: the taps
// carry their spatial weight alone, with scale 1 / (r r), so the window is
// averaged with practically equal weights. In the adaptive luminance mode the
// luminance comes from the per-pixel channel weights of the colour map.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_display.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/MP_weightmap.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Weight sum and weighted luminance sum; the colours are never read.
template <class F, class I> struct BloomSums : rw::SumsBase<F, I, 2> {
    static constexpr bool kLumOnly = true;
    void operator()(F le, I L1, F, F, F, int, int)
    {
        this->s[0] += le;
        this->s[1] += le * rw::toFloat(L1);
    }
};

struct ImageBloom : rw::LumPictureL0 {
    static constexpr int kGeometryRow = ImageBloomRows::Geometry;
    static constexpr int kLayerRow = ImageBloomRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Spatial, rw::Pass::Curves, rw::Pass::Luminance};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = BloomSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return rw::sliderRadius(p, ImageBloomRows::Radius);
    }
    // 1 / (r r), not the Gaussian's 65535 / (2 r r).
    static float weightNorm(int K) { return 1.f / float(K * K); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.s = MP_value(p, ImageBloomRows::Strength) * 0.5f;
        const float kelvin = MP_value(p, ImageBloomRows::Temperature) * 15500.f + 1000.f;
        MP_UI_GetRGBFromTemperatur(&v.tint.x, &v.tint.y, &v.tint.z, kelvin);
    }
    static void tables(const rw::Values& v, int first, int end) { rw::maskCurve(*v.params, ImageBloomRows::Mask, first, end); }

    // The bloom luminance pass: the colour map's weights in the adaptive mode,
    // else the 14-bit fixed-point luminance.
    static void lumTask(TaskFuncParams t)
    {
        const rw::Values& v = rw::valuesOf(t);
        if (v.colmap == nullptr) {
            rw::lumTask(t);
            return;
        }
        for (int y = t.yfrom; y < t.yto; ++y) {
            const size_t row = size_t(y) * size_t(v.W);
            const uint16_t* px = v.lumSrc + row * 3;
            const uint16_t* cm = v.colmap + row * 3;
            for (int x = 0; x < v.W; ++x, px += 3, cm += 3) {
                const uint32_t l = (uint32_t(cm[0]) * px[0] + uint32_t(cm[1]) * px[1] + uint32_t(cm[2]) * px[2]) >> 15;
                v.lum[row + size_t(x)] = uint16_t(l < 65535u ? l : 65535u);
            }
        }
    }

    // New colour (0..1) of the pixel c0 of luminance c from the window sums (W > 0).
    static void bloom(const rw::Values& v, const Sums<float, int>& s, const float* c0, float* e)
    {
        const int c = s.L0;
        const float a = (1.f / s.s[0]) * kNorm * s.s[1];
        const float sq = MP_sqrt_table[c];
        const float inv = 1.f / (float(c) * kNorm + 0.001f);
        const float mk = MP_temp2_table[c];
        const float k = (v.tint.x + v.tint.y + v.tint.z) * 0.33333f + 1.f;
        const float t[3] = {v.tint.x, v.tint.y, v.tint.z};
        const float m = v.s;
        for (int ch = 0; ch < 3; ++ch) {
            const float g = (c0[ch] * a * inv * sq + (1.f - sq) * a) * (k - t[ch]);
            e[ch] = c0[ch] * (1.f - mk) + (c0[ch] * (1.f - m) + g * (1.7f * g) * m) * mk;
        }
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
        bloom(v, s, c0, e);
    }

    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float c[3] = {float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
        float e[3];
        bloom(v, s, c, e);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = e[ch] > 1.f ? 65535 : uint16_t(int(65535.f * e[ch]));
    }
};

} // namespace

int32_t MP_calcPixelImageBloom(int32_t width, int32_t height, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params)
{
    if (inbytes != 6 || outbytes != 6) // the walker's buffers hold RGB48 pixels
        return MP_OUTOFMEMORY;
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer colmap(size_t(width) * size_t(height) * 6);
    if (!colmap.ok())
        return MP_OUTOFMEMORY;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        MP_calcTMcalcColmap(reinterpret_cast<const uint16_t*>(source), colmap.as<uint16_t>(), width, height, 6, 6,
                            MP_value(*params, ImageBloomRows::Radius));
    return rw::host<ImageBloom>(width, height, source, dest, params, adaptive ? colmap.as<uint16_t>() : nullptr);
}
