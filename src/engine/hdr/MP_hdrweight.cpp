// The weighting drivers' shared steps and the linear-luminance member.
#include "engine/hdr/MP_hdrweight.h"

namespace hdrw {

Radius radiusOf(const MP_Params& params)
{
    Radius r;
    r.r0 = int32_t(MP_value(params, HDRlinearRows::Radius) * float(kMaxHdrKernelSize) *
                   params.previewscalingfactor * params.unit_kernel_multiplier);
    r.s = MP_calcLoopstep(params.loopstep, r.r0, &params);
    // A step of 0 would keep the window walks from ever advancing.
    if (r.s < 1)
        r.s = 1;
    // Rounding down to a multiple of s lets an uncut window, walked from -r in steps of s, land on
    // offset 0 and on +r: r0 = 17 with s = 3 gives r = 15.
    r.r = MP_radiusToStep(r.r0, r.s);
    return r;
}

// Reads bpScale and lumScale from the record, so a member must set them in its setup, before this
// runs.
void readControls(Values& v, int32_t sizex, int32_t sizey, const MP_Params& params)
{
    v.sizex = sizex;
    v.sizey = sizey;
    const Radius r = radiusOf(params);
    v.kernelsize = r.r;
    v.loopstep = r.s;
    // The 0.001 keeps the exponent above 0 at a full slider; with exponent 0, powf would turn even
    // a zero difference into 1.
    v.bp = (1.f - MP_value(params, HDRlinearRows::HaloAdjust)) * v.bpScale + 0.001f;
    v.W = MP_pow(2.f * MP_value(params, HDRlinearRows::ExposureWeight), 3.f);
    v.D = MP_value(params, HDRlinearRows::DayNight);
    v.p5 = MP_value(params, HDRlinearRows::LumExponent);
    const float scale = float(v.lumScale);
    // Weights that sum to at most 16383 keep the sum in lum() within 32 bits; white then gives
    // 65535 x 16383 >> 14 = 65531.
    v.wr = int32_t(params.lumr * scale);
    v.wg = int32_t(params.lumg * scale);
    v.wb = int32_t(params.lumb * scale);
}

bool runMainBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey)
{
    MP_BandPolicy policy;
    policy.progress.every = 0;
    return MP_runRowBands(task, tpl, sizey, policy);
}

namespace {

// "lineare Luminanz": the mean of a power of the transformed-luminance
// differences to the window, times the day/night factor.
struct Linear {
    static constexpr Pass kOrder[] = {Pass::Luminance, Pass::Table};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values&, const MP_Params&) {}
    static size_t scratchBytes(const Values& v) { return size_t(v.sizex) * size_t(v.sizey) * 2; }
    static size_t ownBytes(const Values&) { return 0; }
    static const uint16_t* map(const Values& v) { return static_cast<const uint16_t*>(v.scratch); }

    static void lumRow(const Values& v, int32_t y)
    {
        uint16_t* out = static_cast<uint16_t*>(v.scratch) + size_t(y) * size_t(v.sizex);
        const uint16_t* px = pixelAt(v, size_t(y) * size_t(v.sizex));
        for (int32_t x = 0; x < v.sizex; ++x, px += 3)
            out[x] = uint16_t(lum(v, px));
    }
    // Entry k writes only slots derived from k, so bands of the pass never share one. With p5 =
    // 0.5, luminance 16384 maps to 32767.
    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        storeDiff(MP_itemp_table, k, int32_t(powf(f, v.bp) * 65535.f));
        const int32_t lt = int32_t(powf(f, v.p5) * 65535.f);
        MP_itemp2_table[k] = lt;
        // Day/night factor and exposure factor in one, indexed by the untransformed luminance;
        // only size1 reads it.
        MP_temp2_table[k] = (1.f - fabsf(v.D - float(lt) * kNorm)) * v.W;
    }
    // Integer table reads only: the lanes stay plain arrays, as vectors would only
    // pack and unpack the loads. The powered difference of luminance L to t:
    static int32_t difference(uint16_t L, int32_t t) { return MP_itemp_table[kDiff + MP_itemp2_table[L] - t]; }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        const uint16_t* L = map(v);
        const uint16_t* L0 = L + size_t(y) * size_t(v.sizex) + size_t(x);
        int32_t t[K], S[K] = {}, n = 0;
        for (int32_t k = 0; k < K; ++k)
            t[k] = MP_itemp2_table[L0[k]];
        // The walk follows the window of the first pixel; adding k shifts it to pixel k, which
        // holds because groups are formed only where no side border cuts a window. That is also
        // why one n serves all K.
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t, int32_t) {
            for (int32_t k = 0; k < K; ++k)
                S[k] += difference(L[i + size_t(k)], t[k]);
            ++n;
        });
        for (int32_t k = 0; k < K; ++k) {
            // Is 1 where the transformed luminance equals D and falls linearly with distance: D =
            // 0.5 and t = 65535 give 0.5.
            const float day = 1.f - fabsf(v.D - float(t[k]) * kNorm);
            out[k] = encode(day * (float(S[k]) * kNorm) / float(n) * v.W);
        }
    }
    // Uses the four direct neighbours instead of a window and leaves the centre out. At a border
    // the clamped neighbour is the pixel itself, which adds a zero difference.
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        const uint16_t* L = map(v);
        const uint16_t* L0 = L + size_t(y) * size_t(v.sizex) + size_t(x);
        int32_t t[K], S[K] = {};
        for (int32_t k = 0; k < K; ++k)
            t[k] = MP_itemp2_table[L0[k]];
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            for (int32_t k = 0; k < K; ++k)
                S[k] += difference(L[i + size_t(k)], t[k]);
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = encode(float(S[k]) * kInv16383 * MP_temp2_table[L0[k]]);
    }
};

} // namespace
} // namespace hdrw

// Linear stays local to this file; the host defined here is its only way in.
MP_HDR_WEIGHT_HOST(HDRlinear, Linear)
