// The panorama's perspective view and the texture thumbnails (see
// MP_panoramaview.h).
//
// The panorama viewer redraws on every step of a moving view, so the projection
// is computed exactly only at the corners of square tiles and interpolated inside
// them; tiles across the seam or near the poles, where the interpolation would go
// wrong, are projected pixel by pixel. The bands are whole rows of tiles, so every
// row is drawn whatever the height, and tiles at the right and bottom edges are
// clipped to the picture.
#include "engine/views/MP_panoramaview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_textures.h"
#include "engine/views/MP_compareview.h"

namespace {

// Renders the perspective panorama view and the texture thumbnails as ARGB pictures. Both entry
// points check their arguments, fill a values record on the stack and pass it to MP_runRowPass;
// the band tasks read it through t.values and write separate rows, so they need no locking. For
// the panorama the four corner rays are turned once, and drawTile derives source positions from
// them through project. For a texture the letterbox decides where the image goes, and texturePixel
// turns texels into colours by type.
constexpr float kPi = 3.14159265358979f;

struct Dir {
    float x, y, z;
};
Dir lerp(const Dir& a, const Dir& b, float t)
{
    return Dir{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The stride belongs to dst alone; source rows are packed at srcW pixels. The corners are set
// before the pass starts and only read during it.
struct PanoramaValues : TaskValues {
    int outW = 0, outH = 0, stride = 0, srcW = 0, srcH = 0, tile = 16;
    const uint16_t* src = nullptr;
    uint32_t* dst = nullptr;
    Dir corner[4]; // turned: top-left, top-right, bottom-left, bottom-right
};

struct SourcePos {
    float u, v;
};

// Exact source position of output pixel (col, row).
SourcePos project(const PanoramaValues& p, float col, float row)
{
    const float ty = row / float(p.outH), tx = col / float(p.outW);
    // Blending the four corner rays gives the exact ray of the pixel, since the view plane is flat
    // and turning it is linear. The blend is not of unit length, hence the division by len below.
    const Dir d = lerp(lerp(p.corner[0], p.corner[2], ty), lerp(p.corner[1], p.corner[3], ty), tx);
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float lon = std::atan2(d.z, d.x);
    // Rounding can push the quotient slightly past 1, where asin returns NaN; the clamp prevents
    // that.
    const float lat = len > 0.f ? std::asin(std::clamp(d.y / len, -1.f, 1.f)) : 0.f;
    // Longitude 0 falls on the middle column and larger longitudes lie further left: with srcW =
    // 4000, pi / 2 maps to column 1000. A ray pointing straight up gives v = 0, the top row.
    return SourcePos{float(p.srcW) * (0.5f - lon / (2.f * kPi)), float(p.srcH) * (0.5f - lat / kPi)};
}

uint32_t toArgb(const uint16_t* px)
{
    return 0xFF000000u | (uint32_t(px[0] >> 8) << 16) | (uint32_t(px[1] >> 8) << 8) | uint32_t(px[2] >> 8);
}

// One tile with its origin at (x0, y0), clipped to the picture.
void drawTile(const PanoramaValues& p, int x0, int y0)
{
    const int T = p.tile;
    const int x1 = std::min(p.outW, x0 + T), y1 = std::min(p.outH, y0 + T);
    // The corners are those of the whole tile even where the picture cuts it, so that dividing by
    // T below still gives the step per pixel.
    const SourcePos tl = project(p, float(x0), float(y0)), tr = project(p, float(x0 + T), float(y0));
    const SourcePos bl = project(p, float(x0), float(y0 + T)), br = project(p, float(x0 + T), float(y0 + T));
    const float uMin = std::min({tl.u, tr.u, bl.u, br.u}), uMax = std::max({tl.u, tr.u, bl.u, br.u});
    const float vLo = 0.05f * float(p.srcH), vHi = 0.95f * float(p.srcH);
    // Across the seam the corners lie at opposite ends of the source: with srcW = 4000, u values
    // of 3990 and 10 span 3980, and interpolating would sweep through the whole panorama. Such
    // tiles are projected exactly.
    bool inner = uMax - uMin < 0.5f * float(p.srcW);
    // Near the poles u turns quickly within a few pixels. With srcH = 2000 all four corners must
    // have v between 100 and 1900 for the tile to be interpolated.
    for (const SourcePos& s : {tl, tr, bl, br})
        inner = inner && s.v > vLo && s.v < vHi;
    const float stepU = (tr.u - tl.u) / float(T), stepV = (tr.v - tl.v) / float(T);
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = p.dst + size_t(y) * size_t(p.stride);
        const float ty = float(y - y0) / float(T);
        // The row start follows the left edge, while the step along x is taken from the top edge
        // for all rows; the bottom right corner serves only the test above.
        const float su = tl.u + (bl.u - tl.u) * ty, sv = tl.v + (bl.v - tl.v) * ty;
        for (int x = x0; x < x1; ++x) {
            int sx, sy;
            if (inner) {
                const float i = float(x - x0);
                sx = std::clamp(int(su + stepU * i), 0, p.srcW - 1);
                sy = std::clamp(int(sv + stepV * i), 0, p.srcH - 1);
            } else {
                const SourcePos s = project(p, float(x), float(y));
                // At the seam u can equal srcW, and straight down v can equal srcH, one past the
                // last index, so the exact position is not used as an index directly.
                sx = MP_sampler::wrapIndex(s.u, p.srcW);
                sy = MP_sampler::wrapIndex(s.v, p.srcH);
            }
            out[x] = toArgb(p.src + (size_t(sy) * size_t(p.srcW) + size_t(sx)) * 3);
        }
    }
}

} // namespace

void MP_task_CalcPanoramaView(TaskFuncParams t)
{
    const PanoramaValues& p = *static_cast<const PanoramaValues*>(t.values);
    for (int ty = t.yfrom; ty < t.yto; ++ty)
        for (int x0 = 0; x0 < p.outW; x0 += p.tile)
            drawTile(p, x0, ty * p.tile);
}

int MP_MT_CalcPanoramaView(int outW, int outH, int stride, int srcW, int srcH, const unsigned short* src, float yaw,
                           float pitch, float zoom, uint32_t* dst)
{
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (outW < 1 || outH < 1 || srcW < 1 || srcH < 1 || stride < outW)
        return MP_NORESOLUTION;
    PanoramaValues p;
    p.outW = outW;
    p.outH = outH;
    p.stride = stride;
    p.srcW = srcW;
    p.srcH = srcH;
    p.src = src;
    p.dst = dst;
    // A tile costs four projections when interpolated, so larger tiles save work on wide pictures.
    p.tile = outW > 1599 ? 32 : 16;
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    // The view plane is always twice as wide as high, whatever the shape of the picture, and lies
    // 0.7 ahead. Zoom 1 spans about 110 degrees across, zoom 2 about 71. Zoom is a divisor and
    // must not be 0.
    const float ix = 1.f / zoom, iy = 0.5f / zoom;
    const Dir frustum[4] = {{-ix, -iy, 0.7f}, {ix, -iy, 0.7f}, {-ix, iy, 0.7f}, {ix, iy, 0.7f}};
    for (int k = 0; k < 4; ++k) {
        const Dir& v = frustum[k];
        // Pitch is applied before yaw, and y changes sign so that the top of the picture looks up.
        // With both angles 0 the centre ray is (0, 0, 0.7), longitude pi / 2, which shows source
        // column srcW / 4 at mid height.
        p.corner[k] = Dir{cy * v.x + sp * sy * v.y - cp * sy * v.z, -cp * v.y - sp * v.z,
                          sy * v.x - sp * cy * v.y + cp * cy * v.z};
    }
    p.sizex = outW;
    p.sizey = outH;
    // Rounds up so the last partial row is drawn: height 100 with tiles of 16 gives 7 rows, the
    // last one cut to 4 pixels.
    const int tileRows = (outH + p.tile - 1) / p.tile;
    MP_runRowPass(MP_task_CalcPanoramaView, nullptr, &p, tileRows);
    return MP_SUCCESS;
}

// ---- Texture thumbnails ------------------------------------------------------------

namespace {

struct TextureValues : TaskValues {
    uint32_t* dst = nullptr;
    int W = 0;
    MP_ViewLetterbox box;
    const void* pixels = nullptr;
    int texW = 0, texH = 0, type = 0;
    bool eightBit = false;
};

// Channel c of texel (x, y) on the 16-bit scale.
uint32_t texel(const TextureValues& v, int x, int y, int c)
{
    const size_t i = (size_t(y) * size_t(v.texW) + size_t(x)) * 3 + size_t(c);
    return v.eightBit ? uint32_t(static_cast<const uint8_t*>(v.pixels)[i]) << 8
                      : uint32_t(static_cast<const uint16_t*>(v.pixels)[i]);
}

uint32_t texturePixel(const TextureValues& v, int c, int r, float fx, float fy)
{
    const auto grey = [](uint32_t g) { return 0xFF000000u | (g << 16) | (g << 8) | g; };
    if (v.type == 0) {
        using namespace MP_sampler;
        const int32_t g =
            v.eightBit
                ? MP_tex2D8intBilinearGreenToInt(v.texW, v.texH, static_cast<const uint8_t*>(v.pixels), fx, fy)
                : bilinear16(static_cast<const uint16_t*>(v.pixels), v.texW, clampTap(fx, v.texW),
                             clampTap(fy, v.texH), 1);
        // Limiting the value first keeps it within one byte after the shift; more would spill into
        // the neighbouring channels.
        return grey(uint32_t(std::clamp(g, 0, 65535)) >> 8);
    }
    const int x = std::clamp(int(fx), 0, v.texW - 1), y = std::clamp(int(fy), 0, v.texH - 1);
    const uint32_t R = texel(v, x, y, 0), G = texel(v, x, y, 1), B = texel(v, x, y, 2);
    if (v.type == 1) {
        // The limit lets a full 8-bit sample through: texel turns 255 into 65280.
        if (R > 65279 && B > 65279 && G == 0)
            return grey((((c >> 3) & 1) == ((r >> 3) & 1) ? 0x2F00u : 0x4F00u) >> 8);
        return 0xFF000000u | ((R >> 8) << 16) | ((G >> 8) << 8) | (B >> 8);
    }
    // Squeezes the full range into the middle greys: 0 becomes 63 and 65535 becomes 191.
    if (v.type == 2)
        return 0xFF000000u | (((R + 0x7FFF) >> 9) << 16) | (((G + 0x7FFF) >> 9) << 8) | ((B + 0x7FFF) >> 9);
    // One shift both averages the two samples and reduces them to 8 bits; two full samples give
    // 131070 >> 9 = 255.
    return grey((R + G) >> 9);
}

} // namespace

void MP_task_previewTextureView(TaskFuncParams t)
{
    const TextureValues& v = *static_cast<const TextureValues*>(t.values);
    const MP_ViewLetterbox& b = v.box;
    for (int r = b.top + t.yfrom; r < b.top + t.yto; ++r) {
        // Dividing by the area plus one keeps the position below the texture's edge: 99 rows over
        // 200 texels end at 196.
        const float fy = float(r - b.top) * float(v.texH) / float(b.areaH() + 1);
        uint32_t* out = v.dst + size_t(r) * size_t(v.W);
        for (int c = b.left; c < b.right; ++c)
            out[c] = texturePixel(v, c, r, float(c - b.left) * float(v.texW) / float(b.areaW() + 1), fy);
    }
}

int MP_UI_previewTextureView(int W, int H, uint32_t* dst, int slot)
{
    TextureValues v;
    v.pixels = MP_UI_GetTexturePointer(slot);
    v.texW = MP_UI_GetTextureSizeX(slot);
    v.texH = MP_UI_GetTextureSizeY(slot);
    if (!dst || !v.pixels || !MP_viewLetterbox(W, H, v.texW, v.texH, v.box))
        return 0;
    // Done before the type check, so the margins are painted for an unknown type as well.
    MP_viewFillMargins(dst, W, H, v.box);
    v.type = MP_UI_GetTextureTyp(slot);
    if (v.type < 0 || v.type > 3)
        return 1; // an unknown type leaves the image area as it was
    v.eightBit = MP_UI_GetTextureItemsize(slot) == 3;
    v.dst = dst;
    v.W = W;
    v.sizex = W;
    // The bands count image rows only; the task adds box.top itself.
    v.sizey = v.box.areaH();
    MP_runRowPass(MP_task_previewTextureView, nullptr, &v, v.box.areaH());
    return 1;
}
