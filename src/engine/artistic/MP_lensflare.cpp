/*
 * Adds the light of a lens flare or a glow to a 16-bit RGB picture. Both operators go through
 * runLens, which reads the controls into one MP_LensValues record and runs band tasks over the
 * rows. Each task turns the record into its own element list with MP_lensElements, so bands share
 * no changing state, and then sums the elements over each pixel through PixelLight and addCovered
 * before clamping. When a layer blend is needed, the photo is copied before the first pass, and a
 * second pass blends the lit picture in dest with that copy.
 */
#include "engine/artistic/MP_lensflare.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

struct ElementRow {
    // t places the element on the line from the light (0) through the picture's centre (1) and
    // beyond; size is its radius as a share of the shorter side, before the Size control scales
    // it.
    float t, size;
    int32_t profile;
    // Weights per channel, then the share of the brightness that the ray pattern may modulate:
    // depth 0 gives an element without rays.
    float red, green, blue, depth;
};

// The rows with t = 0 stand next to each other because PixelLight remembers just one centre;
// separating them would cost another distance and angle per pixel.
constexpr ElementRow kFlare[MP_LENS_FLARE_ELEMENTS] = {
    {-0.72f, 0.11f, 3, 0.12f, 0.12f, 0.26f, 0.5f}, {-0.55f, 0.04f, 2, 0.12f, 0.28f, 0.16f, 0.2f},
    {-0.3f, 0.15f, 1, 0.16f, 0.15f, 0.1f, 0.2f},   {0.f, 2.f, 2, 0.8f, 0.8f, 0.8f, 1.f},
    {0.f, 2.f, 5, 0.8f, 0.8f, 0.8f, 0.f},          {0.f, 0.43f, 4, 0.08f, 0.04f, 0.04f, 0.3f},
    {0.55f, 0.1f, 3, 0.1f, 0.1f, 0.26f, 0.5f},     {0.6f, 0.2f, 3, 0.12f, 0.12f, 0.26f, 0.5f},
    {0.65f, 0.13f, 3, 0.15f, 0.2f, 0.25f, 0.5f},   {0.9f, 0.11f, 3, 0.18f, 0.17f, 0.12f, 0.5f},
    {1.05f, 0.01f, 2, 0.1f, 0.3f, 0.1f, 0.2f},     {1.2f, 0.02f, 2, 0.1f, 0.2f, 0.1f, 0.2f},
    {1.38f, 0.12f, 3, 0.18f, 0.17f, 0.12f, 0.5f},  {1.53f, 0.17f, 3, 0.18f, 0.17f, 0.12f, 0.5f},
    {1.58f, 0.08f, 3, 0.18f, 0.17f, 0.12f, 0.5f},  {1.82f, 0.09f, 3, 0.08f, 0.14f, 0.06f, 0.5f},
    {1.85f, 0.04f, 2, 0.06f, 0.08f, 0.16f, 0.2f},  {2.3f, 0.28f, 3, 0.19f, 0.17f, 0.04f, 0.5f},
    {2.7f, 0.5f, 4, 0.1f, 0.1f, 0.1f, 0.3f},       {3.3f, 0.9f, 4, 0.09f, 0.05f, 0.03f, 0.3f},
};
constexpr ElementRow kGlow[MP_LENS_GLOW_ELEMENTS] = {
    {0.f, 2.f, 2, 1.f, 1.f, 1.f, 1.f},
    {0.f, 2.f, 5, 1.f, 1.f, 1.f, 0.f},
};

// A rim that brightens linearly to 90 % and falls off steeply after it.
inline float rim(float u) { return u < 0.9f ? u / 0.9f : 1.f - 10.f * (u - 0.9f); }

// Brightness for v, which is 1 at the centre and 0 at the edge when the rays leave it alone.
// Profiles 2 and 5 (the default) fall off from the centre as v^2 and v^4. The others are brightest
// near the edge: 1 peaks at v = 0.1, 3 at about v = 0.046 because it uses v^0.75, and 4 is a thin
// ring between v = 0.1 and 0, peaking at 0.05.
inline float profileValue(int32_t profile, float v)
{
    switch (profile) {
    case 1:
        return rim(1.f - v);
    case 2:
        return v * v;
    case 3:
        return rim(1.f - std::sqrt(std::sqrt(v * v * v)));
    case 4: {
        const float u = 1.f - v;
        if (u < 0.9f)
            return 0.f;
        return u < 0.95f ? 20.f * (u - 0.9f) : 1.f - 20.f * (u - 0.95f);
    }
    default:
        return (v * v) * (v * v);
    }
}

// The light of element e at a pixel at superellipse distance d, when it covers
// the pixel; angle() gives the pixel's direction from the element's centre.
template <class Angle>
inline void addCovered(const MP_LensElement& e, float d, Angle&& angle, float rays, float strength, bool flare,
                       float* rgb)
{
    // Written as a negated test so that a NaN distance is rejected too. Past it d is below outer,
    // which keeps q above 0, and the costly angle is asked for only now.
    if (!(d < e.outer) || (flare && !(e.inner < d)))
        return;
    const float q = 1.f - std::sqrt(d * e.invOuter);
    const float a = angle();
    // With depth 1 and strength 1 the factor swings between 0 and 1 around the centre; with depth
    // 0.3 it stays between 0.7 and 1.
    const float m = (strength * sinf(a * rays) * 0.5f + 0.5f) * e.depth + (1.f - e.depth);
    const float k = profileValue(e.profile, m * q);
    rgb[0] += k * e.red;
    rgb[1] += k * e.green;
    rgb[2] += k * e.blue;
}

// One pixel's light: elements sharing a centre (the glow and rays at the source)
// share its powers and angle, computed once with the same arithmetic.
class PixelLight {
public:
    PixelLight(float x, float y, float n, const MP_LensValues& v, bool flare)
        : m_x(x), m_y(y), m_n(n), m_v(v), m_flare(flare)
    {
    }
    void add(const MP_LensElement& e, float* rgb)
    {
        // Centres are compared by their bits, so even a NaN centre matches itself. m_known is
        // needed because a centre at (0, 0) has the same bits as the initial m_cx and m_cy and
        // would otherwise pick up the unset distance 0.
        if (std::bit_cast<uint32_t>(e.px) != m_cx || std::bit_cast<uint32_t>(e.py) != m_cy || !m_known) {
            m_cx = std::bit_cast<uint32_t>(e.px);
            m_cy = std::bit_cast<uint32_t>(e.py);
            m_known = true;
            m_haveAngle = false;
            m_d = powf(std::fabs(e.px - m_x), m_n) + powf(std::fabs(e.py - m_y), m_n);
        }
        addCovered(
            e, m_d,
            [&] {
                if (!m_haveAngle) {
                    m_angle = atan2f(e.py - m_y, e.px - m_x);
                    m_haveAngle = true;
                }
                return m_angle;
            },
            m_v.rays, m_v.strength, m_flare, rgb);
    }

private:
    float m_x, m_y, m_n;
    const MP_LensValues& m_v;
    bool m_flare;
    bool m_known = false, m_haveAngle = false;
    uint32_t m_cx = 0, m_cy = 0;
    float m_d = 0.f, m_angle = 0.f;
};

// First and last column (inclusive) of [trunc(lo), trunc(hi)] inside 0..W-1;
// NaN or a range wholly outside gives last < first.
inline void columnRange(float lo, float hi, int32_t W, int32_t& first, int32_t& last)
{
    // For W = 100, the range -3.2 to 12.7 gives columns 0 to 12, and one starting at 120 gives 100
    // and 99, which is empty. The limits are tested as floats first, since converting an
    // out-of-range value to int32_t is undefined.
    first = lo > 0.f ? (lo < float(W) ? int32_t(lo) : W) : 0;
    last = hi >= float(W - 1) ? W - 1 : (hi > -1.f ? int32_t(hi) : -1);
}

inline void writePixel(const float* rgb, uint16_t* dst)
{
    for (int c = 0; c < 3; ++c)
        dst[c] = rgb[c] < 0.f ? 0 : (rgb[c] > 1.f ? 65535 : uint16_t(int32_t(rgb[c] * 65535.f)));
}

// The flare's whole ray count (float)(int)((s + 0.01) x 47) + 3, from 3 to 50
// (a hostile control counts as its nearer slider end; NaN as 0).
inline float wholeRays(float s)
{
    // A control of 0.5 gives 23.97, cut to 23, hence 26 rays. A whole count makes the sine in
    // addCovered meet itself where atan2f jumps from pi to -pi, so no seam shows there.
    const float r = (s + 0.01f) * 47.f;
    return float(int32_t(r > 0.f ? (r < 47.f ? r : 47.f) : 0.f)) + 3.f;
}

int32_t runLens(bool flare, int32_t W, int32_t H, float* source, float* dest, MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    // Both operators have the same rows; the flare's names serve the glow too.
    using namespace LensFlareRows;
    // Light and Geometry alone are checked; a change to the other rows of one enum has to be
    // repeated in the other.
    static_assert(int(LensGlowRows::Light) == int(Light) && int(LensGlowRows::Geometry) == int(Geometry));
    const size_t pixels = size_t(W) * size_t(H);
    void* copy = MP_UpdateBuffer(pixels * 6); // RGB48 whatever inbytes claims
    if (copy == nullptr || MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    const bool layer = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // Only the layer pass reads the copy: without it the source need not be kept.
    if (layer)
        std::memcpy(copy, source, pixels * 6);

    MP_LensValues v;
    MP_setHostValues(v, W, H, source, dest, combo, Geometry);
    v.intensity = flare ? 2.f * MP_value(params, Intensity) : MP_value(params, Intensity);
    v.size = MP_value(params, Size);
    v.form = MP_value(params, Form);
    v.strength = MP_value(params, Strength);
    v.lightx = MP_row(params, Light)[0];
    v.lighty = MP_row(params, Light)[1];
    v.red = MP_row(params, Tint)[2];
    v.green = MP_row(params, Tint)[3];
    v.blue = MP_row(params, Tint)[4];
    v.rays = flare ? wholeRays(MP_value(params, Rays)) : MP_value(params, Rays) * 47.f + 3.f;
    MP_runRowBands(flare ? MP_Task_calcPixelLensFlare : MP_Task_calcPixelLensGlow, MP_taskTemplate(params, &v), H, 1);

    // dest serves as both the effect to blend and the output, so the photo must come from the
    // copy: if source and dest are one buffer, the first pass has already overwritten it.
    if (layer) {
        TaskParamsV b;
        MP_setHostValues(b, W, H, static_cast<float*>(copy), dest, combo, Geometry);
        b.effect_buffer = dest;
        MP_BandPolicy quiet;
        quiet.progress.every = 0;
        MP_runRowBands(flare ? MP_Task_blendPixelLensFlare : MP_Task_blendPixelLensGlow, MP_taskTemplate(params, &b),
                       H, quiet);
    }
    return MP_SUCCESS;
}

} // namespace

float MP_lensElements(const MP_LensValues& v, bool flare, MP_LensElement* out)
{
    const float W = float(v.sizex), H = float(v.sizey);
    const float Lx = v.lightx * W, Ly = v.lighty * H, Cx = 0.5f * W, Cy = 0.5f * H;
    // Form 0.5 gives n = 2, a circle; 0 gives 0.4, a star with hollow sides, and 1 gives 3.6,
    // close to a rounded square.
    const float n = (0.5f + 0.8f * (v.form - 0.5f)) * 4.f;
    // The small offset keeps len above 0 for a black tint, which then acts like white: 0.577 per
    // channel. Dividing by len means the tint sets the hue but not the brightness.
    const float r = v.red + 0.001f, g = v.green + 0.001f, b = v.blue + 0.001f;
    const float len = std::sqrt(r * r + g * g + b * b);
    const float cr = r / len, cg = g / len, cb = b / len;
    const ElementRow* table = flare ? kFlare : kGlow;
    const int32_t count = flare ? MP_LENS_FLARE_ELEMENTS : MP_LENS_GLOW_ELEMENTS;
    const float shorter = W < H ? W : H;
    for (int32_t i = 0; i < count; ++i) {
        const ElementRow& row = table[i];
        MP_LensElement& e = out[i];
        // With the light at 200 and the centre at 500, t = 1.2 gives 560. For t = 0 the result is
        // exactly the light's position, which the bit comparison in PixelLight relies on.
        e.px = Lx + (Cx - Lx) * row.t;
        e.py = Ly + (Cy - Ly) * row.t;
        e.radius = 0.5f * shorter * row.size * 2.f * v.size;
        // Kept as a power, like the distances it is compared with, so no root is needed to test
        // coverage. A radius of 0 covers nothing, and invOuter then avoids a division by zero.
        e.outer = powf(e.radius, n);
        e.invOuter = e.outer <= 0.f ? 1.f : 1.f / e.outer;
        // Profile 4 is dark inside its ring, so the middle can be passed over. At n = 2 and
        // strength 1, 0.85 of the radius gives at most v = 0.15, and its u stays below 0.9 even
        // where the rays weaken it to 0.7.
        e.inner = flare && row.profile == 4 ? powf(0.85f * e.radius, n) : 0.f;
        e.red = row.red * v.intensity * cr;
        e.green = row.green * v.intensity * cg;
        e.blue = row.blue * v.intensity * cb;
        e.depth = row.depth;
        e.profile = row.profile;
    }
    return n;
}

// Lights a pixel with a single element, without the remembered centre. The distance and angle
// formulas must stay the same as in PixelLight::add for both to give equal results.
void MP_lensAddElement(const MP_LensElement& e, float n, float rays, float strength, bool flare, float x, float y,
                       float* rgb)
{
    const float d = powf(std::fabs(e.px - x), n) + powf(std::fabs(e.py - y), n);
    addCovered(e, d, [&] { return atan2f(e.py - y, e.px - x); }, rays, strength, flare, rgb);
}

void MP_Task_calcPixelLensFlare(TaskFuncParams t)
{
    const MP_LensValues& v = *static_cast<const MP_LensValues*>(t.values);
    MP_LensElement el[MP_LENS_FLARE_ELEMENTS];
    const float n = MP_lensElements(v, true, el);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    int32_t live[MP_LENS_FLARE_ELEMENTS], first[MP_LENS_FLARE_ELEMENTS], last[MP_LENS_FLARE_ELEMENTS];
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // The elements whose vertical extent holds this row, in table order.
        const float fy = float(y);
        int32_t count = 0;
        for (int32_t i = 0; i < MP_LENS_FLARE_ELEMENTS; ++i) {
            const MP_LensElement& e = el[i];
            // The shape reaches exactly one radius from its centre along each axis, so this row
            // test and the column range drop no covered pixel; addCovered still decides at the
            // corners.
            if (!(e.py - e.radius <= fy && fy <= e.py + e.radius))
                continue;
            columnRange(e.px - e.radius, e.px + e.radius, v.sizex, first[count], last[count]);
            if (first[count] <= last[count])
                live[count++] = i;
        }
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t o = base + size_t(x) * 3;
            // The pixel is read completely before writePixel stores it, and no other pixel is
            // consulted, so source and dest may be the same buffer.
            float rgb[3] = {src[o] * MP_SAMPLE_SCALE, src[o + 1] * MP_SAMPLE_SCALE, src[o + 2] * MP_SAMPLE_SCALE};
            PixelLight light(float(x), fy, n, v, true);
            for (int32_t j = 0; j < count; ++j)
                if (x >= first[j] && x <= last[j])
                    light.add(el[live[j]], rgb);
            writePixel(rgb, dst + o);
        }
    }
}

void MP_Task_calcPixelLensGlow(TaskFuncParams t)
{
    const MP_LensValues& v = *static_cast<const MP_LensValues*>(t.values);
    MP_LensElement el[MP_LENS_GLOW_ELEMENTS];
    const float n = MP_lensElements(v, false, el);
    // The elements that reach into this band, picked once.
    int32_t live[MP_LENS_GLOW_ELEMENTS], count = 0;
    // Tested once per band rather than per row, so rows outside an element still reach addCovered,
    // which rejects them by distance.
    for (int32_t i = 0; i < MP_LENS_GLOW_ELEMENTS; ++i)
        if (float(t.yfrom) <= el[i].py + el[i].radius && el[i].py - el[i].radius < float(t.yto))
            live[count++] = i;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t o = base + size_t(x) * 3;
            float rgb[3] = {src[o] * MP_SAMPLE_SCALE, src[o + 1] * MP_SAMPLE_SCALE, src[o + 2] * MP_SAMPLE_SCALE};
            PixelLight light(float(x), float(y), n, v, false);
            for (int32_t j = 0; j < count; ++j)
                light.add(el[live[j]], rgb);
            writePixel(rgb, dst + o);
        }
    }
}

int32_t MP_calcPixelLensFlare(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    return runLens(true, width, height, source, dest, params);
}

// Differs from the flare in using the two glow elements, the undoubled intensity, a ray count that
// may be fractional, and no inner limit.
int32_t MP_calcPixelLensGlow(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    return runLens(false, width, height, source, dest, params);
}
