// Chromatic aberration and chromatic zoom.
//
// ChromaticAberration measures, over a small range-weighted window, how far the
// neighbours' colours are from the pixel's own (the weighted mean of the summed
// channel differences); above a floor the pixel moves towards its luminance grey.
// ChromaticZoom corrects lateral aberration geometrically: each channel is sampled
// from a position scaled about a centre by its own factor, growing with the
// distance, under an overall zoom that hides the border enlarged channels leave.
#include "engine/light/MP_chromatic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/light/MP_softlight.h"
#include "engine/tone/MP_tonehost.h"

namespace {

using rw::Cols;
using rw::kNorm;

template <class F> inline F absDifference(F a, F b) { return a > b ? a - b : b - a; }

// Weight sum and weighted channel-difference sum around the centre colour.
template <class F, class I> struct AberrationSums : rw::SumsBase<F, I, 2> {
    F cr{}, cg{}, cb{};
    void centre(const uint16_t* px, int k)
    {
        if constexpr (sizeof(F) == sizeof(float)) {
            (void)k;
            cr = float(px[0]), cg = float(px[1]), cb = float(px[2]);
        } else {
            cr[k] = float(px[0]), cg[k] = float(px[1]), cb[k] = float(px[2]);
        }
    }
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        // The table is centred on index 65536, so a signed luminance difference indexes it
        // directly: a neighbour of 900 beside a centre of 1000 reads entry 65436. Both sides must
        // therefore be filled before the walk.
        const F g = le * rw::lookup(MP_temp_table, 65536 + L1 - this->L0);
        const F D = absDifference(cr, R1) + absDifference(cg, G1) + absDifference(cb, B1);
        this->s[0] += g;
        this->s[1] += g * D;
    }
};

struct ChromaticAberration : rw::LumPictureL0 {
    static constexpr int kGeometryRow = ChromaticAberrationRows::Geometry;
    static constexpr int kLayerRow = ChromaticAberrationRows::Layer;
    static constexpr rw::Step kStep = rw::Step::One;
    static constexpr rw::Layout kLayout{true, false, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = AberrationSums<F, I>;

    static int radius(const MP_Params& p)
    {
        // The slider radius is scaled with the preview, so the window spans about the same part of
        // the picture whatever the preview size: 0.5 at a preview factor of 0.2 and a kernel
        // multiplier of 1 passes on 30 * 0.5 * 0.2 = 3.
        return rw::truncRadius(30.f * MP_value(p, ChromaticAberrationRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static float weightNorm(int K) { return 1.f / float(K * K); }
    // v.s is the gain on the desaturation. At slider 0 amount() returns 0 and full() hands the
    // pixel back unchanged.
    static void setup(rw::Values& v, const MP_Params& p) { v.s = 20.f * MP_value(p, ChromaticAberrationRows::Sharpness); }
    static void tables(const rw::Values&, int first, int end)
    {
        // The range first..end counts luminance differences, not rows. The 0.05 keeps the weight
        // for equal luminance finite: 1 / 0.05 = 20 at i = 0.
        for (int i = first; i < end; ++i)
            rw::setTwoSided(MP_temp_table, i, 1.f / (float(i) * kNorm + 0.05f));
    }
    static Sums<float, int> lane(const Sums<rw::FL, rw::IL>& l, int k)
    {
        Sums<float, int> r = rw::laneOf<Sums<float, int>>(l, k);
        r.cr = l.cr[k], r.cg = l.cg[k], r.cb = l.cb[k];
        return r;
    }
    // The desaturation e in 0..1; the centre always counts, so the weights sum above 0.
    static float amount(const rw::Values& v, const Sums<float, int>& s)
    {
        // The factor brings the weighted mean, at most 3 * 65535, to nearly 0..1, and 0.02 is the
        // floor, about 3930 raw units. With v.s = 10 a mean of 13000 gives (0.0661 - 0.02) * 10 =
        // 0.46. Below the floor e is negative and becomes 0.
        const float e = (5.085832e-6f * s.s[1] / s.s[0] - 0.02f) * v.s;
        return e > 0.f ? (e < 1.f ? e : 1.f) : 0.f;
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        // The sums work in raw units, so the 0..1 colour is scaled up and cut to whole steps, like
        // the samples that centre() loads. Left in 0..1 it would make the neighbours look far off
        // and drive the amount up.
        s.cr = float(int(65535.f * c0[0])), s.cg = float(int(65535.f * c0[1])), s.cb = float(int(65535.f * c0[2]));
        rw::walk<M>(v, x, y, s);
        const float a = amount(v, s);
        const float grey = float(s.L0) * a / 65535.f;
        for (int c = 0; c < 3; ++c)
            e[c] = c0[c] * (1.f - a) + grey;
    }
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float a = amount(v, s);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_storeSample(float(px[c]) * (1.f - a) + float(s.L0) * a);
    }
};

// ---- Chromatic zoom -----------------------------------------------------------------------------

struct ZoomValues : TaskParamsV {
    float amount[3] = {0.f, 0.f, 0.f}; // red, green, blue
    float inv_scale = 1.f;
    float cx = 0.f, cy = 0.f;
    float diagonal = 1.f;
};

struct ZoomOp {
    using Values = ZoomValues;
    struct Row {
        const Values& v;
        float dy;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values), dy(float(y) - values.cy) {}
        float3 sample(int32_t x) const
        {
            const uint16_t* src = static_cast<const uint16_t*>(v.source);
            const float dx = float(x) - v.cx;
            const float rho = std::sqrt(dx * dx + dy * dy) / v.diagonal;
            float out[3];
            for (int c = 0; c < 3; ++c) {
                // In the corner of a picture zoomed about its middle rho is 0.5, so an amount of
                // 0.025 gives s = 1.0125. A factor above 1 reads from farther out, which draws
                // that channel's image inwards.
                const float s = rho * v.amount[c] + 1.f;
                const float sx = dx * s * v.inv_scale + v.cx;
                const float sy = s * dy * v.inv_scale + v.cy;
                const bool inside = sx >= 0.f && sx < float(v.sizex) && sy >= 0.f && sy < float(v.sizey);
                // The test is made per channel: near a border one channel can fall outside and
                // become 0 while the others still find a sample.
                out[c] = inside ? MP_tex2D16intBilinearChannel(v.sizex, v.sizey, src, sx, sy, c) : 0.f;
            }
            return float3{out[0], out[1], out[2]};
        }
        // The incoming colour is ignored because sample() reads v.source itself, at positions
        // other than x.
        float3 effect(int32_t x, float3) const { return sample(x); }
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const { MP_floatToPixel(sample(x), d); }
    };
};

} // namespace

void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams t) { rw::tableTask<ChromaticAberration>(t); }
void MP_TaskPre2_calcPixelChromaticAberration(TaskFuncParams t) { rw::lumTask(t); }
void MP_Task_calcPixelChromaticAberration(TaskFuncParams t) { rw::fullTask<ChromaticAberration>(t); }
void MP_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams t) { rw::splitTask<ChromaticAberration>(t); }
void MP_Task_calcPixelChromaticAberrationReduced(TaskFuncParams t) { rw::reducedTask<ChromaticAberration>(t); }
void MP_Task_calcPixelChromaticZoom(TaskFuncParams t) { MP_Task_fullRows<ZoomOp>(t); }
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams t) { MP_Task_reducedRows<ZoomOp>(t); }

int32_t MP_calcPixelChromaticAberration(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                        uint32_t, MP_Params* params)
{
    return rw::host<ChromaticAberration>(width, height, source, dest, params);
}

int32_t MP_calcPixelChromaticZoom(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    ZoomValues v;
    const int32_t rows[3] = {ChromaticZoomRows::Red, ChromaticZoomRows::Green, ChromaticZoomRows::Blue};
    float largest = 0.f;
    for (int c = 0; c < 3; ++c) {
        const float d = MP_value(params, rows[c]) - 0.5f;
        // Squaring gives fine control near the middle, and the sign is put back: slider 1 gives
        // 0.25 * 0.1 = 0.025, slider 0.5 gives 0 and slider 0 gives -0.025.
        v.amount[c] = MP_sign(d) * d * d * 2.f * 0.05f;
        // Only a channel read from farther out is pushed past the border, so a negative setting
        // asks for no zoom.
        if (d > 0.f)
            largest = std::max(largest, (2.f * d) * (2.f * d));
    }
    // The strongest positive setting gives 1 / 1.015 = 0.985, against s = 1.0125 in the corner of
    // a centred zoom: the product 0.9975 stays inside the picture.
    v.inv_scale = 1.f / (1.f + 0.015f * largest);
    const float* centre = MP_row(params, ChromaticZoomRows::Centre);
    v.cx = float(width) * centre[0];
    v.cy = centre[1] * float(height);
    v.diagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));
    const size_t bytes = MP_imageBytes(width, height);
    // Rows are written here rather than to dest, because sample() reads source rows above and
    // below the current one, and dest may be the same buffer.
    uint16_t* result = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (result == nullptr)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(width, height, ChromaticZoomRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_setHostValues(v, width, height, source, reinterpret_cast<float*>(result),
                     MP_readLayerCombo(params, ChromaticZoomRows::Layer), ChromaticZoomRows::Geometry);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    const bool cancelled = MP_runRowBands(full ? MP_Task_calcPixelChromaticZoom : MP_Task_calcPixelChromaticZoomReduced,
                                          MP_taskTemplate(params, &v), height, 8);
    // A dropped band leaves stale rows in the result image: the destination keeps its contents then.
    if (!cancelled)
        std::memcpy(dest, result, bytes);
    // A cancelled run ends here too, so MP_SUCCESS does not tell the caller that dest has changed.
    return MP_SUCCESS;
}
