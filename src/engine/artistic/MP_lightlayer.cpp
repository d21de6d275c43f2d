/*
 * Turns a light texture into an image-sized RGB48 layer. The placement rectangle is computed first
 * and may reach past the image. MP_lightRectInImage clips it for the loops, while texture
 * coordinates are still measured from the unclipped edges, so clipping neither shifts nor squeezes
 * the light. Pixels that fail a coordinate test are not written and keep the black of the cleared
 * layer. Each row band writes its own rows, so the drawing can run on one thread or as tasks.
 */
#include "engine/artistic/MP_lightlayer.h"

#include <algorithm>

#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"

namespace {

// A jitter value moves a sample by value / 32767 x 10 - 5 texels: 0x4000 by about 0.00015.
inline float jittered(float c, uint16_t j) { return c + float(j) * 3.0518509e-05f * 10.f - 5.f; }

} // namespace

MP_LightRect MP_lightRectStretched(int32_t W, int32_t H, int32_t texw, int32_t texh, float o)
{
    // The texture size cancels out of the extent, which becomes o times the image: W = 1000 and o
    // = 1.2 span about -100 to 1100.
    const float sx = float(W) * o / float(texw), sy = float(H) * o / float(texh);
    MP_LightRect r;
    r.left = int32_t(float(texw) * -0.5f * sx + 0.5f * float(W));
    r.right = int32_t(0.5f * float(W) + float(texw) * 0.5f * sx);
    r.top = int32_t(float(texh) * -0.5f * sy + 0.5f * float(H));
    r.bottom = int32_t(0.5f * float(H) + float(texh) * 0.5f * sy);
    return r;
}

MP_LightRect MP_lightRectCentred(int32_t W, int32_t H, int32_t texw, int32_t texh, float px, float py, float s)
{
    MP_LightRect r;
    r.left = int32_t(-0.5f * float(texw) * s + float(W) * px);
    r.right = int32_t(float(W) * px + 0.5f * float(texw) * s);
    r.top = int32_t(-0.5f * float(texh) * s + float(H) * py);
    r.bottom = int32_t(float(H) * py + 0.5f * float(texh) * s);
    return r;
}

void MP_lightTextureFrom8(const uint8_t* rgb8, int32_t w, int32_t h, uint16_t* rgb48)
{
    const size_t n = size_t(w) * size_t(h) * 3;
    // White becomes 65280 rather than 65535.
    for (size_t i = 0; i < n; ++i)
        rgb48[i] = uint16_t(rgb8[i] * 256);
}

void MP_fillLightJitter(uint16_t* field, int32_t w, int32_t h, int32_t z)
{
    // Starting from a fixed seed makes the scatter depend on z and the field size, not on random
    // numbers drawn earlier.
    MP_UI_SetRandomSeed(305419896);
    for (int32_t i = 0; i < z; ++i) {
        const int32_t a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(b * 32768 + a);
    }
    const size_t n = size_t(w) * size_t(h);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 2; ++c) {
            // At z = 1000 the largest offset is 16383, so the stored value stays within 1 to
            // 32767. A smaller z narrows the scatter in proportion, and z = 0 stores 0x4000
            // throughout.
            int32_t m = ((MP_rand() & 0x3fff) * z) / 1000;
            if ((MP_rand() & 1) != 0)
                m = -m;
            field[i * 3 + size_t(c)] = uint16_t(0x4000 + m);
        }
}

bool MP_fillSpotCanvas(const uint8_t* rgb8, int32_t w, int32_t h, uint16_t* canvas)
{
    if (w > MP_SPOT_ANCHOR || h > MP_SPOT_ANCHOR)
        return false;
    // A texture 1000 pixels wide starts at column 99, one of 1099 pixels at column 0.
    const int32_t x0 = MP_SPOT_ANCHOR - w, y0 = MP_SPOT_ANCHOR - h;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* in = rgb8 + size_t(y) * size_t(w) * 3;
        uint16_t* out = canvas + (size_t(y0 + y) * MP_SPOT_CANVAS + size_t(x0)) * 3;
        for (size_t i = 0; i < size_t(w) * 3; ++i)
            out[i] = uint16_t(MP_itemp_table[in[i] * 256]);
    }
    return true;
}

void MP_lightRectInImage(const LightLayerValues& v, int32_t& y0, int32_t& y1, int32_t& x0, int32_t& x1)
{
    y0 = std::clamp(v.rect.top, 0, v.sizey);
    y1 = std::clamp(v.rect.bottom, 0, v.sizey);
    x0 = std::clamp(v.rect.left, 0, v.sizex);
    x1 = std::clamp(v.rect.right, 0, v.sizex);
    // Emptying the row range is enough, since the drawing's outer loop runs over rows.
    if (v.rect.bottom <= v.rect.top || v.rect.right <= v.rect.left)
        y1 = y0; // a rectangle without extent draws nothing
}

void MP_drawLightRows(const LightLayerValues& v, int32_t yfrom, int32_t yto, int32_t xfrom, int32_t xto)
{
    const float texw = float(v.texw), texh = float(v.texh);
    const float ustep = texw * (1.f / float(v.rect.right - v.rect.left));
    for (int32_t y = yfrom; y < yto; ++y) {
        const float tv = float(y - v.rect.top) / float(v.rect.bottom - v.rect.top) * texh;
        // The upper limit leaves a following texel row for the bilinear blend.
        if (!(tv > 0.f && tv < texh - 1.f))
            continue;
        uint16_t* row = v.layer + size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = xfrom; x < xto; ++x) {
            float u = float(x - v.rect.left) * ustep, w = tv;
            if (v.columns != MP_LightColumns::Untested && !(u > 0.f && u < texw - 1.f))
                continue;
            if (v.columns == MP_LightColumns::Jittered) {
                uint16_t j0, j1, j2;
                // The field is read at the same coordinate as the texture, so its offsets are
                // interpolated between texels too.
                MP_tex2D16intBilinearToUShort(v.texw, v.texh, v.jitter, &j0, &j1, &j2, u, w);
                u = jittered(u, j0);
                w = jittered(w, j1);
                // The shift can carry the sample off the texture in both directions, so the row
                // coordinate is tested again as well.
                if (!(u > 0.f && u < texw - 1.f && w > 0.f && w < texh - 1.f))
                    continue;
            }
            uint16_t* px = row + size_t(x) * 3;
            MP_tex2D16intBilinearToUShort(v.texw, v.texh, v.texture, px, px + 1, px + 2, u, w);
        }
    }
}

void MP_drawLightLayer(const LightLayerValues& v)
{
    int32_t y0, y1, x0, x1;
    MP_lightRectInImage(v, y0, y1, x0, x1);
    MP_drawLightRows(v, y0, y1, x0, x1);
}

void MP_TaskPre2_calcPixelFaultExposure(TaskFuncParams t)
{
    const LightLayerValues& v = *static_cast<const LightLayerValues*>(t.values);
    MP_drawLightRows(v, t.yfrom + t.extra1, t.yto + t.extra1, t.xfrom, t.xto);
}
