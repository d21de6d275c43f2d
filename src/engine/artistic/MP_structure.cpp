/*
 * Applies a texture to the picture in three ways, each a small struct whose out(x, S) computes one
 * pixel. StructureOp adapts such a struct to the shared row loops, and the full and reduced
 * templates turn it into band workers. Light and Tone look up their masking curve in
 * MP_temp2_table, so their pre-pass must have finished before the workers start. The curve passes
 * share that table, so it holds the curve of whichever ran last.
 */
#include "engine/artistic/MP_structure.h"

#include <cmath>

#include "engine/MP_interpol.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_texel.h"

namespace {

const StructureValues& values(const TaskFuncParams& t) { return *static_cast<const StructureValues*>(t.values); }

inline float luminance(const MP_Params& p, float3 s) { return p.lumr * s.x + p.lumg * s.y + p.lumb * s.z; }

// The texture under pixel (x, y) through the window (the sampler clamps to its edge).
inline float3 windowTexel(const StructureValues& v, int32_t x, int32_t y)
{
    float tx, ty;
    MP_structureWindow(v, x, y, tx, ty);
    return MP_tex2D16intBilinear(v.texw, v.texh, v.texture, tx, ty);
}

// Only the top is capped here; negative channels pass through, while the reduced path clamps both
// ends in MP_storeUnitPixel.
inline float3 capAtOne(float3 o) { return float3{fminf(o.x, 1.f), fminf(o.y, 1.f), fminf(o.z, 1.f)}; }

// The per-pixel body of one member: out(x, S) in the image's float view.
template <class Member> struct StructureOp {
    using Values = StructureValues;
    struct Row {
        Member m;
        // Aggregate initialisation: each member struct must declare v, p and y in this order.
        Row(const Values& v, const MP_Params& p, int32_t y) : m{v, p, y} {}
        float3 effect(int32_t x, float3 S) const { return capAtOne(m.out(x, S)); }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const { MP_storeUnitPixel(m.out(x, MP_pixelToFloat(src)), dst); }
    };
};

struct Light {
    const StructureValues& v;
    const MP_Params& p;
    int32_t y;
    float3 out(int32_t x, float3 S) const
    {
        const float3 A = MP_adjustTexel(windowTexel(v, x, y), v.hueshift, v.satshift);
        const float L = MP_maskCurveAt(luminance(p, S));
        const float c = v.strength;
        // This equals S + A * c * L: with S = 0.4, A = 0.5, c = 0.6 and L = 0.5 the result is
        // 0.55.
        return float3{S.x * (1.f - L) + (A.x * c + S.x) * L, S.y * (1.f - L) + (A.y * c + S.y) * L,
                      S.z * (1.f - L) + (A.z * c + S.z) * L};
    }
};

struct Tone {
    const StructureValues& v;
    const MP_Params& p;
    int32_t y;
    float3 out(int32_t x, float3 S) const
    {
        const float3 A = MP_adjustTexel(windowTexel(v, x, y), v.hueshift, v.satshift, false);
        const float Q = luminance(p, S);
        const float3 A2{A.x * Q, A.y * Q, A.z * Q};
        const float X = luminance(p, A2), c = v.strength;
        // Q / X scales the tinted colour back to the luminance Q of the photo. A black pixel or
        // texel makes X zero, and the division is then skipped.
        const float Y = X <= 0.f ? c : Q / X * c;
        const float3 Z{S.x * (1.f - c) + A2.x * Y, S.y * (1.f - c) + A2.y * Y, S.z * (1.f - c) + A2.z * Y};
        const float a = luminance(p, Z) + 0.001f;
        const float b = a < 0.5f ? v.shadows : v.highlights;
        // Pulls the luminance towards 0.5 by the share b: a = 0.25 with b = 0.5 lands near 0.375.
        // The 0.001 in a keeps a black pixel from dividing by zero.
        const float factor = ((1.f - b) * a + 0.5f * b) * 0.999f / a;
        const float3 F{(Z.x + 0.001f) * factor, (Z.y + 0.001f) * factor, (Z.z + 0.001f) * factor};
        // The mask follows the photo's own luminance, not that of the toned colour.
        const float m = MP_maskCurveAt(Q);
        return float3{S.x * (1.f - m) + F.x * m, S.y * (1.f - m) + F.y * m, S.z * (1.f - m) + F.z * m};
    }
};

struct Spot {
    const StructureValues& v;
    const MP_Params& p;
    int32_t y;
    float3 out(int32_t x, float3 S) const
    {
        // Read by pixel index without sampling, so the layer must have exactly the width of the
        // picture and at least its rows.
        const float3 P = MP_pixelToFloat(v.texture + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3);
        const float c = v.strength;
        return float3{S.x + P.x * v.colour[0] * c, S.y + P.y * v.colour[1] * c, S.z + P.z * v.colour[2] * c};
    }
};

template <class Member> void full(TaskFuncParams t) { MP_Task_fullRows<StructureOp<Member>>(t); }
template <class Member> void reduced(TaskFuncParams t) { MP_Task_reducedRows<StructureOp<Member>>(t); }

template <class Entry> void fillTable(TaskFuncParams t, Entry&& entry)
{
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        entry(i, float(i) * (1.f / 65535.f));
}

} // namespace

void MP_structureWindow(const StructureValues& v, int32_t x, int32_t y, float& tx, float& ty)
{
    // At z = 1 the window is the whole texture. With z = 0.5, px = 0.5 and a texture 1000 wide, tx
    // runs from 250 towards 750; a larger px moves the window towards the texture's left edge.
    const float z = v.zoom;
    tx = (float(x) / float(v.sizex) * z + (1.f - z) * (1.f - v.px)) * float(v.texw);
    ty = (float(y) / float(v.sizey) * z + (1.f - z) * (1.f - v.py)) * float(v.texh);
}

void MP_TaskPre1_calcPixelStructureLight(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, MP_STRUCTURE_LIGHT_CURVE_ROW);
}
void MP_TaskPre1_calcPixelStructureDouble(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, MP_STRUCTURE_DOUBLE_CURVE_ROW);
}
void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, MP_STRUCTURE_TONE_CURVE_ROW);
}
void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams t)
{
    const float e = values(t).exponent;
    fillTable(t, [e](int32_t i, float x) { MP_itemp_table[i] = int32_t(powf(x, e) * 65535.f); });
}
void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams t)
{
    // An emboss of 0 gives exponent 0, and powf then returns 1 even for entry 0, so the whole
    // table holds 1.2.
    const float e = 4.f * values(t).emboss;
    fillTable(t, [e](int32_t i, float x) { MP_temp_table[i] = powf(x, e) * 1.2f; });
}
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams t)
{
    // Fills the same table as the Puzzle pass, so each operator needs its own pass run before it.
    const float e = values(t).exponent;
    fillTable(t, [e](int32_t i, float x) { MP_temp_table[i] = powf(x, e); });
}

void MP_Task_calcPixelStructureLight(TaskFuncParams t) { full<Light>(t); }
void MP_Task_calcPixelStructureLightReduced(TaskFuncParams t) { reduced<Light>(t); }
void MP_Task_calcPixelStructureTone(TaskFuncParams t) { full<Tone>(t); }
void MP_Task_calcPixelStructureToneReduced(TaskFuncParams t) { reduced<Tone>(t); }
void MP_Task_calcPixelStructureSpot(TaskFuncParams t) { full<Spot>(t); }
void MP_Task_calcPixelStructureSpotReduced(TaskFuncParams t) { reduced<Spot>(t); }
