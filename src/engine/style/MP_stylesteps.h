// Step builders that several style chains share: the mask splines, the closing
// brightness and grain steps, and the chain record itself.
#pragma once
#include <cstddef>

#include "engine/MP_paramrows.h"
#include "engine/style/MP_stylesframe.h"

namespace mp_styles {

using B = MP_StyleBlock;
using L = MP_StyleLetter;
using S = MP_StyleStep;

constexpr S curve(S s, int row, const float (&y)[6]) { return s.spline(row, y[0], y[1], y[2], y[3], y[4], y[5]); }
// No effect on black and white, full effect in the mid-tones.
constexpr float kHump[6] = {0.f, 0.8f, 1.f, 1.f, 0.8f, 0.f};
constexpr S hump(S s, int row) { return curve(s, row, kHump); }
constexpr S flat(S s, int row) { return s.spline(row, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f); }

// The two steps that end most chains: brightness, then grain on the mid-tones.
constexpr S brightness()
{
    return S(B::DynamicLuminance)
        .set(DynamicLuminanceRows::Intensity, L::H)
        .set(DynamicLuminanceRows::Compression, 0.f)
        .combo(DynamicLuminanceRows::Layer, 0.f, 100.f);
}
constexpr S grain()
{
    return hump(S(B::AddGrain).set(AddGrainRows::Grain, L::K).set(AddGrainRows::Smoothing, 0.1f), AddGrainRows::Mask)
        .combo(AddGrainRows::Layer, 0.f, 100.f);
}

// A bloom at footprint R (radius slider R / 500 of its full scale), its
// "Temperatur" about 5700 K on the 1000 ... 14500 K scale.
constexpr float kBloom5700 = 0.348148f;
constexpr float kBloomMask[6] = {0.f, 0.6f, 1.f, 1.f, 0.6f, 0.f};
constexpr S bloom(int radius, MP_StyleValue strength, float temperature, const float (&mask)[6])
{
    return curve(S(B::ImageBloom)
                     .footprintOf(radius)
                     .set(ImageBloomRows::Radius, float(radius) / 500.f)
                     .set(ImageBloomRows::Strength, strength)
                     .set(ImageBloomRows::Temperature, temperature),
                 ImageBloomRows::Mask, mask)
        .combo(ImageBloomRows::Layer, 0.f, 100.f);
}

inline void setLetter(MP_StyleLetters& out, L l, float v) { out[size_t(l)] = v; }
// Intensity, brightness and grain from the style's rows i, h and k.
inline void ihk(const MP_Params& p, MP_StyleLetters& out, int32_t i, int32_t h, int32_t k)
{
    setLetter(out, L::I, MP_value(p, i));
    setLetter(out, L::H, MP_value(p, h));
    setLetter(out, L::K, MP_value(p, k));
}
// The colour element's red, green and blue.
inline void tint(const MP_Params& p, MP_StyleLetters& out, int32_t row)
{
    setLetter(out, L::Fr, MP_row(p, row)[2]);
    setLetter(out, L::Fg, MP_row(p, row)[3]);
    setLetter(out, L::Fb, MP_row(p, row)[4]);
}

template <size_t N>
constexpr MP_StyleChain chain(const S (&table)[N], int32_t reports, int32_t combo, int32_t geometry, MP_TaskFunc task,
                              void (*letters)(const MP_Params&, MP_StyleLetters&),
                              decltype(MP_StyleChain::map) map = nullptr)
{
    return MP_StyleChain{table, int32_t(N), reports, combo, geometry, task, letters, map};
}

} // namespace mp_styles

// A style's final task, chain accessor and host, from its table of steps, its
// number of progress shares, its letters function and its own map, if any.
#define MP_STYLE_DEFINE(word, table, shares, ...)                                                                  \
    void MP_Task_calcPixelStyle##word(TaskFuncParams t) { MP_Task_styleBlend(t); }                                    \
    const MP_StyleChain& MP_style##word##Chain()                                                                       \
    {                                                                                                                  \
        static const MP_StyleChain c = mp_styles::chain(table, shares, Style##word##Rows::Layer,                      \
                                                        Style##word##Rows::Geometry, MP_Task_calcPixelStyle##word,      \
                                                        __VA_ARGS__);                                                  \
        return c;                                                                                                      \
    }                                                                                                                  \
    int32_t MP_calcPixelStyle##word(int32_t width, int32_t height, float* source, float* dest, uint32_t inbytes,      \
                                    uint32_t outbytes, MP_Params* params)                                             \
    {                                                                                                                  \
        return MP_runStyle(MP_style##word##Chain(), width, height, source, dest, inbytes, outbytes, params);           \
    }
