// Texture masks of the selective painter: a library texture (8-bit RGB) tiled
// over the result, displaced by the image's smoothed luminance, coloured between
// its own colour and the image's, and lit by a bump term from the image gradient
// and the texture's own relief. The relief map holds per texel the horizontal
// and vertical slope of the texture's luminance (sums over a 9 x 9 block for
// textures at least 500 texels wide, 7 x 7 below) stored around 128.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/views/MP_selectivepainteffects.h"

namespace {

// Carries the arguments of one pass to its band tasks. Each launching function fills only the
// fields its own task reads and leaves the rest at their defaults. The object lives on the
// launcher's stack, so it must outlive the pass.
struct TextureValues : TaskValues {
    const SSePa_Data* d = nullptr;
    int32_t slot = 0;
    // Holds 3 x width x height values: one plane of smoothed luminance, then a horizontal and
    // vertical gradient pair per pixel. Both parts are indexed by whole-image position, not by
    // position in the working area.
    uint16_t* aux = nullptr;
    const uint8_t* texture = nullptr;
    uint8_t* relief = nullptr;
    int32_t tw = 0, th = 0;
    float power = 1.f;
    // There is no y1 here, because the row count handed to the pass sets the lower edge. Bands
    // count from 0, so the tasks add y0 to get image rows.
    int32_t x0 = 0, x1 = 0, y0 = 0;
    const int* cols = nullptr;
    const int* rows = nullptr;
    // Intensity as a 14-bit fraction, 0 to 16384.
    int32_t K = 0;
};

// Brings an index into 0..n-1 for tiling; n must be positive. C++ remainders keep the sign of the
// dividend, hence the correction: -1 with n = 512 gives 511.
inline int32_t wrap(int32_t i, int32_t n)
{
    const int32_t r = i % n;
    return r < 0 ? r + n : r;
}

} // namespace

void MP_Task_CalcGradientFromLuminanceMap(TaskFuncParams t)
{
    const auto& v = *static_cast<const TextureValues*>(t.values);
    const int32_t W = v.d->iImageWidth, H = v.d->iImageHeight;
    const uint16_t* lum = v.aux;
    uint16_t* grad = v.aux + size_t(W) * size_t(H);
    // Coordinates beyond the image repeat its edge pixel, so border pixels need no special case.
    auto at = [&](int32_t x, int32_t y) {
        return int32_t(lum[size_t(std::clamp(y, 0, H - 1)) * size_t(W) + size_t(std::clamp(x, 0, W - 1))]);
    };
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y)
        for (int32_t x = v.x0; x < v.x1; ++x) {
            // Right column minus left column of the 3 x 3 neighbourhood. With the second shift
            // below, the largest sum, 3 x 65535 = 196605, becomes 12287 and then 767, so the
            // stored value stays close to 32768 and fits 16 bits.
            const int32_t gx = (at(x + 1, y - 1) + at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) - at(x - 1, y) -
                                at(x - 1, y + 1)) >> 4;
            const int32_t gy = (at(x - 1, y + 1) + at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) - at(x, y - 1) -
                                at(x + 1, y - 1)) >> 4;
            const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 2;
            grad[i] = uint16_t((gx >> 4) + 32768);
            grad[i + 1] = uint16_t((gy >> 4) + 32768);
        }
}

// Fills aux in an order that matters: luminance first, then smoothing in place, then the gradient,
// which reads the smoothed plane and writes behind it.
void MP_CalcGradientFromLuminanceMap(const SSePa_Data* data, uint16_t* aux, const MP_SPArea& a, int margin)
{
    if (data == nullptr || aux == nullptr)
        return;
    const SSePa_Data& d = *data;
    MP_CalcSPLuminanceMap(d, aux, a, margin);
    if (margin > 0)
        MP_MT_BlurUnsignedShortBufferKernelSize(margin, 2, d.iImageWidth, d.iImageHeight, aux, aux, 2, 2);
    TextureValues v;
    v.d = data;
    v.aux = aux;
    // The gradient covers one pixel more than the area on each side, cut off at the image borders.
    v.x0 = std::max(0, a.x0 - 1);
    v.x1 = std::min(d.iImageWidth, a.x1 + 1);
    v.y0 = std::max(0, a.y0 - 1);
    const int32_t y1 = std::min(d.iImageHeight, a.y1 + 1);
    if (v.x1 > v.x0 && y1 > v.y0)
        MP_runRowPass(MP_Task_CalcGradientFromLuminanceMap, MP_taskTemplate(nullptr, &v), y1 - v.y0);
}

void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams t)
{
    const auto& v = *static_cast<const TextureValues*>(t.values);
    // The factor is 1 / 65535, so the index runs over 0..1 and the entries over 0.5..1.5. A higher
    // power leaves only the top indices bright, which narrows the highlight.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = std::pow(float(i) * 0.000015259022f, v.power) + 0.5f;
}

// The table is shared by all slots, so it must be rebuilt for a slot just before that slot's
// texture is applied.
void MP_Pre_CalcSPEffects_Texture(const SSePa_Data* data, int slot)
{
    if (data == nullptr || slot < 0 || slot >= MP_SP_TEXTURE_MASKS)
        return;
    const SSePa_Data& d = *data;
    const double t0 = MP_UI_GetActualTime();
    // Image pixels per mask pixel; the added 1 avoids a division by zero for an empty mask.
    const float q = float(d.iImageWidth) * float(d.iImageHeight) / (float(d.iMaskWidth) * float(d.iMaskHeight) + 1.f);
    // A specularity below 1 would take a power of a negative number.
    const float specular = std::max(0.f, (d.afTXT_Specularity[slot] - 1.f) / 255.f);
    TextureValues v;
    // With q = 4, a specularity of 1 gives a power of 1.8 and one of 256 gives about 205.8.
    v.power = 1.f + 0.2f * q * (1.f + 255.f * std::pow(specular, 1.5f));
    MP_runTablePass(MP_TaskPre_CalcSPEffects_Texture, MP_taskTemplate(nullptr, &v), 65536);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%6.2f ms - Phongtable\n", MP_UI_GetActualTime() - t0);
}

void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams t)
{
    const auto& v = *static_cast<const TextureValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.tw; ++x) {
            const size_t i = (size_t(y) * size_t(v.tw) + size_t(x)) * 3;
            v.relief[i + 1] = uint8_t((v.texture[i] + v.texture[i + 1] + v.texture[i + 2]) / 3);
        }
}

void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams t)
{
    const auto& v = *static_cast<const TextureValues*>(t.values);
    const bool wide = v.tw >= 500;
    // The shift offsets the block size, so both cases give similar slopes. A ramp of 1 per texel
    // sums to 180 in the 9 x 9 block and 84 in the 7 x 7 block; either becomes 5 after its shift
    // and is stored as 133.
    const int32_t n = wide ? 4 : 3, shift = wide ? 5 : 4;
    auto lum = [&](int32_t x, int32_t y) {
        // Wrapping makes the slopes continue across the tile seams.
        return int32_t(v.relief[(size_t(wrap(y, v.th)) * size_t(v.tw) + size_t(wrap(x, v.tw))) * 3 + 1]);
    };
    auto toByte = [&](int32_t value) { return uint8_t(std::clamp(128 + (value >> shift), 1, 255)); };
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.tw; ++x) {
            int32_t C = 0, D = 0;
            for (int32_t r = -n; r <= n; ++r)
                for (int32_t k = 1; k <= n; ++k) {
                    C += lum(x + k, y + r) - lum(x - k, y + r);
                    D += lum(x + r, y + k) - lum(x + r, y - k);
                }
            const size_t i = (size_t(y) * size_t(v.tw) + size_t(x)) * 3;
            // Only bytes 0 and 2 are written here, while neighbouring bands may be reading byte 1.
            v.relief[i] = toByte(C);
            v.relief[i + 2] = toByte(D);
        }
}

const uint8_t* MPPreUV_CalcSPEffects_Texture(const SSePa_Data* data, int slot)
{
    if (data == nullptr || slot < 0 || slot >= MP_SP_TEXTURE_MASKS)
        return nullptr;
    const int idx = data->aiTXT_TextureIdx[slot];
    if (idx < 0 || idx >= MP_MAX_TEXTURES)
        return nullptr;
    TextureValues v;
    v.texture = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(idx));
    v.tw = MP_UI_GetTextureSizeX(idx);
    v.th = MP_UI_GetTextureSizeY(idx);
    if (v.texture == nullptr || v.tw < 1 || v.th < 1)
        return nullptr;
    const double t0 = MP_UI_GetActualTime();
    v.relief = static_cast<uint8_t*>(MP_UpdateBuffer(size_t(v.tw) * size_t(v.th) * 3));
    if (v.relief == nullptr)
        return nullptr;
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &v);
    // The luminance pass has to finish for the whole texture first, since the slope pass reads
    // rows outside its own band and wraps from the first row to the last.
    MP_runRowPass(MP_TaskPreUVLum_CalcSPEffects_Texture, tpl, v.th);
    MP_runRowPass(MP_TaskPreUV_CalcSPEffects_Texture, tpl, v.th);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%6.2f ms - Create UV-Map\n", MP_UI_GetActualTime() - t0);
    return v.relief;
}

void MP_Task_CalcSPEffects_Texture(TaskFuncParams t)
{
    const auto& v = *static_cast<const TextureValues*>(t.values);
    const SSePa_Data& d = *v.d;
    const int s = v.slot;
    const uint16_t* mask = d.apusTXT_Mask[s];
    const size_t plane = size_t(d.iImageWidth) * size_t(d.iImageHeight);
    const float n = float(std::max(d.iImageWidth, d.iImageHeight));
    const float S = d.afTXT_Scale[s], sigma = d.afTXT_Specularity[s], beta = d.afTXT_Luminance[s];
    const float iota = d.afTXT_ImageStructure[s], kappa = d.afTXT_ColorSource[s];
    // The longer image side spans 2 x scale tiles. At scale 1 and 4000 pixels a tile covers 2000 x
    // 2000 pixels, whatever the texture's size or aspect.
    const float sx = float(v.tw) / n * S * 2.f, sy = float(v.th) / n * S * 2.f;
    const float dx = float(v.tw) / 65535.f * d.afTXT_DistortH[s] * (S * 0.25f + 1.f);
    const float dy = float(v.th) / 65535.f * d.afTXT_DistortV[s] * (S * 0.25f + 1.f);
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y) {
        const uint16_t* mrow = mask + size_t(v.rows[y]) * size_t(d.iMaskWidth);
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const int32_t M = mrow[v.cols[x]];
            // Unmasked pixels keep their exact value.
            if (M == 0)
                continue;
            const size_t i = size_t(y) * size_t(d.iImageWidth) + size_t(x);
            const float N = float(v.aux[i]);
            float3 tex;
            MP_float2 uv;
            MP_tex2D8intBilinearSeemlessRGBUV(v.tw, v.th, v.texture, v.relief, &tex, &uv, float(x) * sx + N * dx,
                                              float(y) * sy + N * dy);
            uint16_t* px = d.pusDestImage + i * 3;
            const float O = px[0] / 65535.f, P = px[1] / 65535.f, Q = px[2] / 65535.f;
            const float L = (N / 65535.f * 1.5f + sigma / 2048.f + std::max(O, std::max(P, Q))) * beta;
            const float U = tex.x * L, V = tex.y * L, Z = tex.z * L;
            const float sum = O + P + Q;
            // Scales the pixel's own colour to the lit texture's brightness. With kappa 0, a pixel
            // (0.4, 0.2, 0.2) under a texture colour summing to 1.2 gets X = 1.5 and becomes (0.6,
            // 0.3, 0.3). A black pixel has no colour to scale, so only the kappa share can
            // brighten it.
            const float X = (U + V + Z) / (sum > 0.f ? sum : 0.001f) * (1.f - kappa);
            const float col[3] = {U * kappa + O * X, V * kappa + P * X, Z * kappa + Q * X};
            const uint16_t* g = v.aux + plane + i * 2;
            // The image slope, weighted by iota, minus the texture slope, which 2u - 1 spreads
            // from 0..1 to -1..1. Where the two cancel, the surface counts as flat.
            const float gx = (float(g[0]) - 32768.f) * iota * 0.015259022f - (2.f * uv.x - 1.f);
            const float gy = (float(g[1]) - 32768.f) * iota * 0.015259022f - (2.f * uv.y - 1.f);
            // A flat spot reads entry 65535, the brightest at 1.5. A combined squared slope of 1
            // halves the index to 32767, and steeper slopes approach 0.5.
            const float light = MP_temp_table[uint32_t(int64_t(65535.f / (gx * gx + gy * gy + 1.f))) & 0xFFFFu];
            // K x M is at most 16384 x 65535, which still fits a signed 32-bit integer.
            const float c = float((v.K * M) >> 14) / 65535.f;
            const float old[3] = {O, P, Q};
            for (int ch = 0; ch < 3; ++ch) {
                const float value = old[ch] * (1.f - c) + col[ch] * light * c;
                // Light can push the value above 1, so it is capped before the conversion, which
                // truncates.
                px[ch] = value > 1.f ? 65535 : uint16_t(int32_t(std::max(0.f, value) * 65535.f));
            }
        }
    }
}

// Needs the lighting table, the gradient in aux and the relief map ready beforehand, the table and
// relief built for this same slot. The cols and rows maps are indexed by absolute image
// coordinates and must cover the area.
void MP_CalcSPEffects_Texture(const SSePa_Data* data, int slot, const MP_SPArea& a, const int* cols, const int* rows,
                              const uint16_t* aux, const uint8_t* relief)
{
    if (data == nullptr || slot < 0 || slot >= MP_SP_TEXTURE_MASKS || data->apusTXT_Mask[slot] == nullptr ||
        relief == nullptr || aux == nullptr || a.x1 <= a.x0 || a.y1 <= a.y0)
        return;
    const int idx = data->aiTXT_TextureIdx[slot];
    if (idx < 0 || idx >= MP_MAX_TEXTURES || MP_UI_GetTexturePointer(idx) == nullptr)
        return;
    const double t0 = MP_UI_GetActualTime();
    TextureValues v;
    v.d = data;
    v.slot = slot;
    // The shared struct has writable pointers because other passes fill these buffers; this task
    // only reads them.
    v.aux = const_cast<uint16_t*>(aux);
    v.texture = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(idx));
    v.relief = const_cast<uint8_t*>(relief);
    v.tw = MP_UI_GetTextureSizeX(idx);
    v.th = MP_UI_GetTextureSizeY(idx);
    v.x0 = a.x0;
    v.x1 = a.x1;
    v.y0 = a.y0;
    v.cols = cols;
    v.rows = rows;
    const float I = data->afTXT_Intensity[slot];
    // Intensity is limited to 0..1, and the comparison also turns a NaN into 0. An intensity of
    // 0.5 gives 8192.
    v.K = int32_t(16384.f * (I > 0.f ? std::min(I, 1.f) : 0.f));
    MP_runRowPass(MP_Task_CalcSPEffects_Texture, MP_taskTemplate(nullptr, &v), a.y1 - a.y0);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f\n", MP_UI_GetActualTime() - t0, slot,
                    idx, double(data->afTXT_Scale[slot]), double(data->afTXT_Specularity[slot]));
}
