/*
 * Draws random star discs into a layer and blends that layer over the picture. The host fills the
 * power table and draws the layer first, then starts the band workers, which only read both, so
 * neither may change once the bands run. The blend is written once, in StarsOp, and serves the
 * full and the reduced worker; its Row holds what stays constant along one picture row.
 */
#include "engine/artistic/MP_stars.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_artscratch.h"

namespace {

// The remainder takes the sign of v, so -3 with n = 100 gives -3 and is lifted to 97. n must be
// positive.
inline int32_t wrap(int32_t v, int32_t n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// The next star from the generator: seven numbers in order, the fifth unused.
MP_Star nextStar(int32_t W, int32_t H, float size)
{
    // Declarators are initialised from left to right, so the draws keep their order; as arguments
    // of one call their order would be unspecified.
    const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand(), r4 = MP_rand();
    // Dropping this draw would shift every later number and change the whole sky for the same
    // seed.
    MP_rand();
    const int r6 = MP_rand(), r7 = MP_rand();
    MP_Star s;
    // The largest draw, 32767, gives cx = W, one past the last column; MP_drawStar wraps it to
    // column 0.
    s.cx = int32_t(float(r1 & 0x7fff) / 32767.f * float(W));
    s.cy = int32_t(float(r2 & 0x7fff) / 32767.f * float(H));
    s.ox = float(r3 & 0x7fff) / 32767.f;
    s.oy = float(r4 & 0x7fff) / 32767.f;
    // The added 0.001 keeps the radius above zero even at size 0, as MP_drawStar divides by it.
    s.radius = float(r6 & 0x3fff) / 16384.f * size * 40.f + 0.001f;
    // A tint below 1 gives a bluish star, above it a yellowish one; near 1 they are white.
    const float t = float(r7 & 0x3fff) / 16383.f * 2.f;
    // k is the whiteness, 1 at t = 1 and 0 at both ends. At t = 0 the bluish star is 26214, 39321,
    // 65535; from k = 0.375 upwards all three channels reach the clamp and the star is white.
    const float k = t < 1.f ? t : 2.f - t;
    const float bluish[3] = {0.2f, 0.3f, 0.5f}, yellowish[3] = {0.5f, 0.3f, 0.2f};
    const float* coef = t < 1.f ? bluish : yellowish;
    for (int c = 0; c < 3; ++c) {
        const float v = (coef[c] * (1.f - k) + k) * 131070.f;
        s.colour[c] = v < 65535.f ? v : 65535.f;
    }
    return s;
}

// The blend of one pixel with the star layer: how much star shows depends on the
// pixel being dark, close in colour to the sky and high above the horizon.
struct StarsOp {
    using Values = StarsValues;
    struct Row {
        const uint16_t* stars; // the star layer's row
        float3 sky;            // the normalised sky colour
        float lr, lg, lb;
        float height;          // (hz - y) / hz above the horizon, else 0
        Row(const Values& values, const MP_Params& p, int32_t y)
            : stars(values.texture + size_t(y) * size_t(values.sizex) * 3),
              sky(MP_normalize(float3{values.tintcolor[0] + 0.001f, values.tintcolor[1] + 0.001f,
                                      values.tintcolor[2] + 0.001f})),
              lr(p.lumr), lg(p.lumg), lb(p.lumb)
        {
            // With 1000 rows and lighty 0.5, hz is 500: height is 1 in row 0, 0.5 in row 250 and 0
            // from row 500 on. An hz of 0 fails the test for each row, so it never becomes a
            // divisor.
            const float hz = float(values.sizey) * values.lighty;
            height = hz > float(y) ? (hz - float(y)) / hz : 0.f;
        }
        // The star's share k of the pixel of colour c (0 at and below the horizon).
        float share(float3 c) const
        {
            if (!(height > 0.f))
                return 0.f;
            const float3 n = MP_normalize(float3{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
            // Both colours are normalised, so d compares their direction and not their brightness.
            // A d of 0.3 gives an index near 0.9 of the table, which is worth 0.9 at exponent 1
            // but only about 0.007 at exponent 47.
            const float d = std::fabs(sky.x - n.x) + std::fabs(sky.y - n.y) + std::fabs(sky.z - n.z);
            // Clamped: a sky colour far outside 0..1 must not index before the table.
            const float i = (1.f - d * 0.33333f) * 65535.f;
            const int32_t idx = i > 0.f ? (i < 65535.f ? int32_t(i) : 65535) : 0;
            const float Y = lr * c.x + lg * c.y + lb * c.z;
            return (1.f - Y * Y) * height * MP_temp2_table[idx];
        }
        float3 blend(int32_t x, float3 c, float k) const
        {
            const uint16_t* s = stars + size_t(x) * 3;
            const float f = 1.f / 65535.f;
            return float3{c.x * (1.f - k) + float(s[0]) * f * k, c.y * (1.f - k) + float(s[1]) * f * k,
                          c.z * (1.f - k) + float(s[2]) * f * k};
        }
        float3 effect(int32_t x, float3 c) const { return blend(x, c, share(c)); }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float3 c0 = MP_pixelToFloat(src);
            const float k = share(c0);
            if (k == 0.f) { // no star here: the pixel is kept exactly
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
                return;
            }
            const float3 c = blend(x, c0, k);
            const float o[3] = {c.x, c.y, c.z};
            for (int i = 0; i < 3; ++i) {
                // The value is clamped before the conversion, because converting an out-of-range
                // float to an integer is undefined; NaN fails the first test and becomes 0.
                const float q = o[i] * 65535.f;
                dst[i] = uint16_t(q > 0.f ? (q < 65535.f ? int32_t(q) : 65535) : 0);
            }
        }
    };
};

} // namespace

void MP_Task_calcPixelStars(TaskFuncParams t) { MP_Task_fullRows<StarsOp>(t); }
void MP_Task_calcPixelStarsReduced(TaskFuncParams t) { MP_Task_reducedRows<StarsOp>(t); }

int32_t MP_calcPixelStars(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                          uint32_t outbytes, MP_Params* params)
{
    return MP_starsHost(StarsTasks{MP_Task_calcPixelStars, MP_Task_calcPixelStarsReduced}, sizex, sizey, source,
                        dest, inbytes, outbytes, params);
}

void MP_drawStar(uint16_t* layer, int32_t W, int32_t H, const MP_Star& star)
{
    const float R = star.radius;
    // The offsets lie in 0 .. 1, so the half-open square from -m to m - 1 covers the disc: a
    // radius of 2.5 gives m = 3 and steps -3 .. 2.
    const int32_t m = int32_t(R + 1.f);
    for (int32_t dy = -m; dy < m; ++dy)
        for (int32_t dx = -m; dx < m; ++dx) {
            const float fx = float(dx) + star.ox, fy = float(dy) + star.oy;
            const float d2 = fx * fx + fy * fy;
            if (!(d2 < R * R))
                continue;
            // Brightness falls with the cube of the distance from the rim: halfway out q is 0.5,
            // and a full channel of 65535 adds only 8191 as its candidate value.
            const float q = 1.f - std::sqrt(d2) / R;
            const float a = q * q * q;
            uint16_t* px = layer + (size_t(wrap(star.cy + dy, H)) * size_t(W) + size_t(wrap(star.cx + dx, W))) * 3;
            for (int c = 0; c < 3; ++c) {
                const int32_t v = int32_t(star.colour[c] * a);
                // Taking the maximum makes the result independent of the drawing order, and a disc
                // wider than the picture that wraps onto itself does not add up.
                px[c] = v > int32_t(px[c]) ? uint16_t(v) : px[c];
            }
        }
}

void MP_drawStarLayer(uint16_t* layer, int32_t W, int32_t H, float density, float size)
{
    std::memset(layer, 0, size_t(W) * size_t(H) * 6);
    MP_UI_SetRandomSeed(305419896);
    const float d = MP_clampUnit(density);
    // The density is squared, so 0.5 gives 2500 stars, not 5000, and 0 leaves the layer black.
    const float count = d * d * 10000.f;
    for (int32_t n = 0; float(n) < count; ++n)
        MP_drawStar(layer, W, H, nextStar(W, H, size));
}

// Each entry depends on its index alone, so the range can be split between tasks in any way.
void MP_TaskPre1_calcPixelStars(TaskFuncParams t)
{
    const float e = static_cast<const StarsValues*>(t.values)->texpower;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] = powf(float(i) * 1.52590219e-05f, e);
}

int32_t MP_starsHost(const StarsTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                     uint32_t outbytes, MP_Params* params)
{
    using namespace StarsRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    uint16_t* layer = static_cast<uint16_t*>(MP_rgb48Scratch(sizex, sizey, outbytes));
    if (layer == nullptr || MP_calcPrepareGeometry(sizex, sizey, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    StarsValues v;
    // The template refers to v itself, so fields set further down still reach the row workers; v
    // must live until the last pass has ended.
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    // The exponent must be set before the table pass, which reads it from v.
    v.texpower = 1.f + 46.f * MP_clampUnit(MP_value(params, Sharpness));
    MP_runTablePass(MP_TaskPre1_calcPixelStars, tpl);

    const float size = MP_clampUnit(MP_value(params, Size)) * MP_clampUnit(params->previewscalingfactor);
    MP_drawStarLayer(layer, sizex, sizey, MP_value(params, Density), size);

    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = dest;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = Geometry;
    v.lightx = MP_row(params, Horizon)[0];
    v.lighty = MP_row(params, Horizon)[1];
    for (int c = 0; c < 3; ++c)
        v.tintcolor[c] = MP_row(params, SkyColour)[2 + c];
    v.starsize = size;
    const float d = MP_clampUnit(MP_value(params, Density));
    v.stardensity = d * d;
    v.texture = layer;
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? tasks.full : tasks.reduced;
    MP_runRowBands(task, tpl, sizey, 8);
    return MP_SUCCESS;
}
