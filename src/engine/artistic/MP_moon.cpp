/*
 * Draws a textured, lit moon disc with an optional glow and adds it to the photo. The host clears
 * a scratch picture, lets the base pass write the disc and the glow pass add to it, then runs a
 * full or reduced worker that adds the scratch picture, scaled by the intensity, to the source.
 * The passes share one MoonValues record, which the host fills further between them, so their
 * order is fixed. The two disc passes count rows relative to the moon's centre, and an adapter
 * shifts the ordinary row bands to that range.
 */
#include "engine/artistic/MP_moon.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artscratch.h"

namespace {

// Final mix for one pixel, in a float form for the full worker and an integer form for the reduced
// one.
struct MoonOp {
    using Values = MoonValues;
    struct Row {
        const Values& v;
        const uint16_t* moon;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), moon(values.moon + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3 S) const
        {
            const float3 M = MP_pixelToFloat(moon + size_t(x) * 3);
            const float I = v.intensity, K = 1.f - I;
            return float3{fminf(1.f, (M.x + S.x) * I + S.x * K), fminf(1.f, (M.y + S.y) * I + S.y * K),
                          fminf(1.f, (M.z + S.z) * I + S.z * K)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            // The intensity becomes a fixed-point factor with 14 fractional bits. At 0.5, c is
            // 8192, and S = 40000 with M = 20000 gives 40000 + 10000 = 50000.
            const float ci = 16384.f * v.intensity;
            // An intensity outside 0 .. 1 (only from a hostile control) takes the nearest end.
            const int64_t c = ci > 0.f ? (ci < 16384.f ? int64_t(ci) : 16384) : 0;
            const uint16_t* M = moon + size_t(x) * 3;
            // (16384 - c) S + c (S + M) = 16384 S + c M, at most 2^31 - 2^15 - 2: exact
            // in 32 bits, which lets the row vectorise.
            const uint32_t cu = uint32_t(c);
            for (int k = 0; k < 3; ++k) {
                const uint32_t out = (16384u * src[k] + cu * M[k]) >> 14;
                dst[k] = uint16_t(out < 65535u ? out : 65535u);
            }
        }
    };
};

// Clamps to 0 .. 1; NaN gives 0.
float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// The band loop's rows 0 .. 2M - 1 as the relative rows -M .. M - 1 of the centred task.
void centredRows(TaskFuncParams t)
{
    const MoonValues& v = *static_cast<const MoonValues*>(t.values);
    // With rowShift 100 the band 0 .. 50 becomes -100 .. -50. Only this task's own copy of the
    // parameters is changed.
    t.yfrom -= v.rowShift;
    t.yto -= v.rowShift;
    v.centred(t);
}

// Runs a relative-row task over -M .. M - 1 (no progress messages).
bool runCentred(MoonValues& v, MP_TaskFunc task, int32_t M, MP_Params* params)
{
    // Both fields must be set before the bands start, since centredRows reads them through the
    // shared record.
    v.centred = task;
    v.rowShift = M;
    return MP_runRowBands(centredRows, MP_taskTemplate(params, &v), 2 * M, 0);
}

} // namespace

// The leading 1 keeps the radius above zero, which the passes divide by. A 4000 x 3000 picture at
// size 0.5 gives 1 + 750 = 751.
float MP_moonRadius(int32_t W, int32_t H, float size)
{
    // Without the preview factor the old formula divided by: a factor of 0 gave NaN.
    return 1.f + float(W < H ? W : H) * unit(size) * 0.5f;
}

// Red stays full while green and blue fall through the stops 255/255, 240/96 and 96/32 at f = 0, 1
// and 2. Both branches give 240/96 at f = 1, so there is no jump; f = 0.5 gives 247.5/175.5.
void MP_moonColour(float f, float colour[3])
{
    colour[0] = 1.f;
    if (f < 1.f) {
        colour[1] = ((1.f - f) * 255.f + f * 240.f) / 255.f;
        colour[2] = ((1.f - f) * 255.f + f * 96.f) / 255.f;
    } else {
        const float e = f - 1.f;
        colour[1] = ((1.f - e) * 240.f + e * 96.f) / 255.f;
        colour[2] = ((1.f - e) * 96.f + e * 32.f) / 255.f;
    }
}

// Writes the lit part of the disc into the scratch picture. Each relative row maps to one picture
// row, so bands never write the same pixels.
void MP_Task_calcPixelMoonBase(TaskFuncParams t)
{
    const MoonValues& v = *static_cast<const MoonValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey;
    const int32_t cx = int32_t(float(W) * v.moonx), cy = int32_t(float(H) * v.moony);
    const float R = v.R, invR = 1.f / R;
    // Must match the row count the host passes to runCentred; it also keeps the texture
    // coordinates below from reaching the far edge.
    const int32_t Rm = int32_t(R + 1.f);
    const float gain[3] = {v.colour[0] * 65535.f, v.colour[1] * 65535.f, v.colour[2] * 65535.f};
    const float L2 = v.lx * v.lx + v.ly * v.ly + v.lz * v.lz;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const int32_t y = cy + i;
        if (y < 0 || y >= H)
            continue;
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        const float ty = (float(i) / float(Rm) * 0.5f + 0.5f) * float(v.texh);
        const float iy = float(i) * invR;
        uint16_t* row = v.moon + size_t(y) * size_t(W) * 3;
        for (int32_t k = -Rm; k < Rm; ++k) {
            int32_t x = cx + k;
            if (wrap) {
                // One shift by W brings a column that crossed the picture's side back in on the
                // other.
                x += x < 0 ? W : (x >= W ? -W : 0);
                if (x < 0 || x >= W)
                    continue; // a disc wider than the picture wraps once only
            } else if (x < 0 || x >= W) {
                continue;
            }
            // The squares are formed in 64 bits because large radii would overflow 32.
            const float d = sqrtf(float(int64_t(i) * i + int64_t(k) * k)) * invR;
            if (!(d < 1.f))
                continue;
            // z falls from 1 at the centre to 0 at the rim. The vector (kx, iy, z) is not of unit
            // length, so the shading below divides by its length.
            const float z = sqrtf(1.f - d), kx = float(k) * invR;
            // A negative product means lit. At phase 0 the light is (0, 0, 2) and nothing is lit;
            // at 0.5 it is (0, 0, -2) and the whole disc is, with shade 1 at the centre.
            const float dot = v.lx * kx + v.ly * iy + v.lz * z;
            if (!(dot < 0.f))
                continue; // the dark side
            const float shade = -dot / sqrtf((kx * kx + iy * iy + z * z) * L2) * z * 0.99f + 0.01f;
            const float3 tc = MP_tex2D8intBilinear(v.texw, v.texh, v.tex8,
                                                   (float(k) / float(Rm) * 0.5f + 0.5f) * float(v.texw), ty);
            const float tv[3] = {tc.x, tc.y, tc.z};
            uint16_t* px = row + size_t(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int32_t q = int32_t(gain[c] * tv[c] * shade);
                px[c] = uint16_t(q < 65535 ? (q > 0 ? q : 0) : 65535);
            }
        }
    }
}

int32_t MP_calcPixelMoon(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                         MP_Params* params)
{
    using namespace MoonRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    MP_TextureView tex;
    if (!MP_textureLookup(1, 3, 2, 2, tex))
        return MP_OUTOFMEMORY;
    uint16_t* moon = static_cast<uint16_t*>(MP_rgb48Scratch(sizex, sizey, outbytes));
    if (moon == nullptr || MP_calcPrepareGeometry(sizex, sizey, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // Pixels that the passes skip, the dark side included, must be black, since the last pass adds
    // the whole scratch picture to the source.
    std::memset(moon, 0, size_t(sizex) * size_t(sizey) * 6);

    const float phase = MP_value(params, Phase), glow = unit(MP_value(params, Glow));
    MoonValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.moonx = MP_row(params, Position)[0];
    v.moony = MP_row(params, Position)[1];
    v.R = MP_moonRadius(sizex, sizey, MP_value(params, Size));
    const float phi = 2.f * 3.14159265f * phase;
    // One turn of phi is one cycle of phases. The squared length of the light is 4 + 0.16
    // sin^2(phi), so dividing by it is always possible.
    v.lx = 2.f * sinf(phi);
    v.ly = -0.4f * sinf(phi);
    v.lz = 2.f * cosf(phi);
    MP_moonColour(2.f * unit(MP_value(params, Colour)), v.colour);
    v.tex8 = tex.rgb8();
    v.texw = tex.width;
    v.texh = tex.height;
    v.moon = moon;
    if (runCentred(v, MP_Task_calcPixelMoonBase, int32_t(1.f + v.R), params))
        return MP_SUCCESS; // cancelled: dest keeps what it held

    // The glow reaches from R at glow 0 to 7R at glow 1, and its strength runs from 0 to 3.
    v.Rg = (6.f * glow + 1.f) * v.R;
    v.strength = 3.f * glow;
    v.phase = phase;
    if (runCentred(v, MP_Task_calcPixelMoonGlow, MP_moonGlowRows(v.Rg), params))
        return MP_SUCCESS;

    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    v.intensity = MP_value(params, Intensity);
    v.source = source;
    v.dest = dest;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = Geometry;
    // The reduced worker mixes by intensity alone; the full one is chosen when the layer combo or
    // the geometry calls for more.
    const MP_TaskFunc task =
        MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? MP_Task_calcPixelMoon : MP_Task_calcPixelMoonReduced;
    MP_runRowBands(task, MP_taskTemplate(params, &v), sizey, 8);
    return MP_SUCCESS;
}

// Limits the count to ten million, so that doubling it in runCentred stays within 32 bits; NaN
// gives no rows.
int32_t MP_moonGlowRows(float Rg)
{
    const float P = 1.f + Rg;
    return P > 0.f ? (P < 1e7f ? int32_t(P) : 10000000) : 0;
}

// Adds the halo to the scratch picture. It has to follow the base pass, which overwrites pixels
// instead of adding.
void MP_Task_calcPixelMoonGlow(TaskFuncParams t)
{
    const MoonValues& v = *static_cast<const MoonValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey;
    const int32_t cx = int32_t(float(W) * v.moonx), cy = int32_t(float(H) * v.moony);
    const float Rg = v.Rg;
    const int32_t n = int32_t(Rg + 1.f);
    const float C[3] = {v.colour[0] * 65535.f * v.strength * 0.25f, v.colour[1] * 65535.f * v.strength * 0.25f,
                        v.colour[2] * 65535.f * v.strength * 0.25f};
    const float L2 = v.lx * v.lx + v.ly * v.ly + v.lz * v.lz;
    // Scales the halo with the phase: 0 at phase 0 or 1, 0.75 at 0.25 and 1.5 at 0.5.
    const float q = (1.f - 2.f * std::fabs(v.phase - 0.5f)) * 1.5f;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const int32_t y = cy + i;
        if (y < 0 || y >= H)
            continue;
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        const float fy = float(i) / Rg;
        uint16_t* row = v.moon + size_t(y) * size_t(W) * 3;
        for (int32_t j = -n; j < n; ++j) {
            int32_t x = cx + j;
            if (wrap) {
                // A halo can be several picture widths wide, so a full modulo is used. Columns may
                // then meet the same pixel more than once and add up, all within one task's row.
                x %= W;
                x += x < 0 ? W : 0;
            } else if (x < 0 || x >= W) {
                continue;
            }
            const float d = sqrtf(float(int64_t(i) * i + int64_t(j) * j)) / Rg;
            if (!(d < 1.f))
                continue;
            const float z = sqrtf(1.f - d), fx = float(j) / Rg;
            const float dot = fx * v.lx + fy * v.ly + z * v.lz;
            if (!(dot < 0.f))
                continue;
            const float f = -dot / sqrtf((fx * fx + fy * fy + z * z) * L2) * z * 0.99f + 0.01f;
            // Fades linearly towards the rim. At glow 0.5, phase 0.5 and full colour the centre
            // gains about 24575 x 1.5 = 36863.
            const float k = (1.f - d) * q * f;
            uint16_t* px = row + size_t(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int32_t s = int32_t(px[c]) + int32_t(C[c] * k);
                px[c] = uint16_t(s < 65535 ? (s > 0 ? s : 0) : 65535);
            }
        }
    }
}

// Cloned behind a plain entry: Clang refuses clones of a function already named
// above with no clones.
__attribute__((target_clones("avx2", "default"))) static void moonReducedRows(TaskFuncParams t)
{
    MP_Task_reducedRows<MoonOp>(t);
}
void MP_Task_calcPixelMoonReduced(TaskFuncParams t) { moonReducedRows(t); }
void MP_Task_calcPixelMoon(TaskFuncParams t) { MP_Task_fullRows<MoonOp>(t); }
