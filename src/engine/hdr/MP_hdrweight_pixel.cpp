// Per-pixel weighting members: the weight depends on one 16-bit value of the
// pixel (its luminance or its largest channel), so it is computed for all 65536
// values once and every pixel looks it up; the colour mix combines two tables;
// the average gives every pixel the same weight.
#include <array>

#include "engine/hdr/MP_hdrweight.h"

namespace hdrw {
namespace {

// A member with a weight table in the scratch buffer: Measure gives x(i) and
// whether the pixel's index is its luminance or its largest channel.
template <class Measure> struct WeightTable {
    static constexpr Pass kOrder[] = {Pass::Table};
    static constexpr Walk kWalk = Walk::None;
    static void setup(Values&, const MP_Params&) {}
    static size_t scratchBytes(const Values&) { return size_t(MP_TABLE_SIZE) * 2; }
    static size_t ownBytes(const Values&) { return 0; }
    static void table(const Values& v, int32_t i) { static_cast<uint16_t*>(v.scratch)[i] = encode(Measure::x(v, i)); }
    template <int32_t K> static void rate(const Values& v, const MP_Params&, int32_t x, int32_t y, uint16_t* out)
    {
        const uint16_t* px = pixelAt(v, size_t(y) * size_t(v.sizex) + size_t(x));
        for (int32_t k = 0; k < K; ++k, px += 3) {
            const int32_t index = Measure::kByMaximum ? std::max({px[0], px[1], px[2]}) : lum(v, px);
            out[k] = static_cast<const uint16_t*>(v.scratch)[index];
        }
    }
};

struct Entropy {
    static constexpr bool kByMaximum = false;
    static float x(const Values& v, int32_t i)
    {
        const float Lp = powf(float(i) * kNorm, v.p5);
        return (1.f - fabsf(v.D - Lp)) * (fabsf(1.f - Lp) * (v.p5 * v.W));
    }
};

struct MaxEntropy {
    static constexpr bool kByMaximum = true;
    static float x(const Values& v, int32_t i)
    {
        const float Lp = MP_pow((0.999f * float(i) + 0.001f) * kNorm, v.p5);
        const float h = -Lp * MP_log2(Lp);
        return MP_clamp((1.f - fabsf(v.D - h)) * h * v.W, 0.f, 1.f);
    }
};

template <bool ByMaximum> struct AbsDist {
    static constexpr bool kByMaximum = ByMaximum;
    static float x(const Values& v, int32_t i)
    {
        const float l = float(i) * kNorm;
        const float m = v.D * 0.5f + 1.f;
        return (fabsf(m - l) * v.p5 / m) * ((1.f - fabsf(v.D - l)) * v.W);
    }
};

struct Distance {
    static constexpr bool kByMaximum = false;
    static float x(const Values& v, int32_t i)
    {
        const float Lp = MP_pow(float(i) * kNorm, v.p5);
        const float q = MP_pow(MP_log2(fabsf(0.5f - Lp) * -2.f + 1.f + 1.f), v.bp);
        return MP_clamp((1.f - fabsf(v.D - q)) * q * v.W, 0.f, 1.f);
    }
};

// "Farbmix": a power of the colour spread (each pairwise channel difference
// weighted by the third channel's luminance weight) times the day/night factor
// of the powered luminance.
struct ColourMix {
    static constexpr Pass kOrder[] = {Pass::Table};
    static constexpr Walk kWalk = Walk::None;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static size_t scratchBytes(const Values&) { return 0; }
    static size_t ownBytes(const Values&) { return 0; }
    static void table(const Values& v, int32_t i)
    {
        const float f = float(i) * kNorm;
        MP_temp_table[i] = MP_pow(f, v.bp);
        MP_temp2_table[i] = (1.f - fabsf(v.D - MP_pow(f, v.p5))) * v.W;
    }
    template <int32_t K> static void rate(const Values& v, const MP_Params&, int32_t x, int32_t y, uint16_t* out)
    {
        const uint16_t* px = pixelAt(v, size_t(y) * size_t(v.sizex) + size_t(x));
        for (int32_t k = 0; k < K; ++k, px += 3) {
            const int32_t R = px[0], G = px[1], B = px[2];
            const int32_t c = (v.wg * std::abs(R - B) + v.wb * std::abs(R - G) + v.wr * std::abs(G - B)) >> 14;
            const int32_t L = (v.wg * G + v.wr * R + v.wb * B) >> 14;
            out[k] = encode(MP_temp_table[c] * MP_temp2_table[L]);
        }
    }
};

// "Durchschnitt": the slider value itself as every pixel's weight.
struct Average {
    static constexpr std::array<Pass, 0> kOrder{};
    static constexpr Walk kWalk = Walk::None;
    static void setup(Values& v, const MP_Params& p)
    {
        const float w = MP_clamp(MP_value(p, HDRaverageRows::ExposureWeight), 0.f, 1.f);
        v.constant = uint16_t(int32_t(w * 65534.f + 1.f));
    }
    static size_t scratchBytes(const Values&) { return 0; }
    static size_t ownBytes(const Values&) { return 0; }
    template <int32_t K> static void rate(const Values& v, const MP_Params&, int32_t, int32_t, uint16_t* out)
    {
        std::fill(out, out + K, v.constant);
    }
};

using FastEntropy = WeightTable<Entropy>;
using FastMaxEntropy = WeightTable<MaxEntropy>;
using FastAbsDist = WeightTable<AbsDist<false>>;
using FastRgbAbsDist = WeightTable<AbsDist<true>>;
using FastDistance = WeightTable<Distance>;

} // namespace
} // namespace hdrw

MP_HDR_WEIGHT_HOST(FastHDRentropy, FastEntropy)
MP_HDR_WEIGHT_HOST(FastHDRmaxentropy, FastMaxEntropy)
MP_HDR_WEIGHT_HOST(FastHDRabsdist, FastAbsDist)
MP_HDR_WEIGHT_HOST(FastHDRrgbabsdist, FastRgbAbsDist)
MP_HDR_WEIGHT_HOST(FastHDRdistance, FastDistance)
MP_HDR_WEIGHT_HOST(FastHDRrgrbgb, ColourMix)
MP_HDR_WEIGHT_HOST(HDRaverage, Average)
