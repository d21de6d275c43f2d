/*
 * Adds the light of a circular arc to the pixels it covers and passes the others through. The
 * entry point prepares the geometry, fills the power table, sets the run values and then sends row
 * bands to the full or the reduced worker. Both workers go through RainbowOp::Row, which asks
 * MP_rainbowLight for three channel amounts per pixel. That function reads the shared
 * MP_temp2_table, so the table pass has to finish before the first band starts.
 */
#include "engine/artistic/MP_rainbow.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"

namespace {

constexpr float kPi = 3.14159274f;

// Spectral weights from the inner (violet, entry 1) to the outer (red, entry 21)
// edge, x 1/256; entries 0, 22 and 23 are dark.
#define S(v) (float(v) / 256.f)
// Entry 23 is there for the interpolation: the position across the band is capped at 22, and at 22
// the code still reads the entry after it.
constexpr float kRed[24] = {0.f,     S(135), S(125), S(69),  S(18),  S(8),   S(4),   S(5),
                            S(9),    S(27),  S(70),  S(135), S(196), S(235), S(250), S(253),
                            S(254),  S(254), S(253), S(253), S(250), S(176), 0.f,    0.f};
constexpr float kGreen[24] = {0.f,    S(2),   S(6),   S(21),  S(57),  S(118), S(183), S(229),
                              S(248), S(253), S(254), S(254), S(252), S(247), S(234), S(209),
                              S(172), S(126), S(83),  S(49),  S(26),  S(12),  0.f,    0.f};
constexpr float kBlue[24] = {0.f,    S(127), S(182), S(228), S(244), S(249), S(238), S(203),
                             S(143), S(78),  S(31),  S(10),  S(5),   S(4),   S(4),   S(4),
                             S(5),   S(11),  S(19),  S(25),  S(21),  S(12),  0.f,    0.f};
#undef S

// Full and reduced bodies over the light of the arc.
struct RainbowOp {
    using Values = MP_RainbowValues;
    struct Row {
        const Values& v;
        float fy;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values), fy(float(y)) {}
        float3 effect(int32_t x, float3 c0) const
        {
            float light[3];
            if (!MP_rainbowLight(v, float(x), fy, light))
                return c0;
            return float3{std::fmin(1.f, c0.x + light[0]), std::fmin(1.f, c0.y + light[1]),
                          std::fmin(1.f, c0.z + light[2])};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            float light[3] = {0.f, 0.f, 0.f};
            const bool on = MP_rainbowLight(v, float(x), fy, light);
            for (int c = 0; c < 3; ++c) {
                const float s = src[c] * MP_SAMPLE_SCALE;
                // On the arc the sum is truncated, and a sum above 1 becomes 65535 before the
                // cast, since 16 bits could not hold it.
                if (!on)
                    dst[c] = MP_floatToSample(s);
                else
                    dst[c] = s + light[c] > 1.f ? 65535 : uint16_t(int32_t((s + light[c]) * 65535.f));
            }
        }
    };
};

} // namespace

bool MP_rainbowLight(const MP_RainbowValues& v, float x, float y, float* light)
{
    const float W = float(v.sizex), H = float(v.sizey);
    // The centre sits 0.3 x H below the picked point, and the two radii average M x radius. With W
    // = 1000, H = 800, posy = 0.5, radius = 0.4 and b = 0.75, Cy is 640, ri is 300 and ro is 500.
    const float Cx = v.posx * W, Cy = (v.posy + 0.3f) * H;
    const float M = W > H ? W : H;
    const float b = v.inner, f = 2.f - b;
    const float ri = b * M * v.radius, ro = f * M * v.radius;
    const float ro2 = ro * ro;
    const float invRo2 = ro2 <= 0.f ? 1.f : 1.f / ro2;
    const float invWidth = f - b <= 0.f ? 1.f : 1.f / (f - b);
    const float a1 = v.leftStart, a2 = 1.f - v.rightOffset;

    const float dx = Cx - x, dy = Cy - y;
    const float D = dx * dx + dy * dy;
    if (!(ri * ri < D && D < ro2))
        return false;
    // Both differences run from the pixel to the centre, so a is 0 at the left, 0.5 straight above
    // and 1 at the right; it is negative below the centre.
    const float a = atan2f(dy, dx) / kPi;
    if (!(a1 <= a && a <= a2))
        return false;
    // t runs from 0 at ri to 1 at ro: for ro = 500 and b = 0.75, a distance of 400 gives (0.8 x
    // 1.25 - 0.75) / 0.5 = 0.5.
    const float t = (std::sqrt(D * invRo2) * f - b) * invWidth;
    const float e = (sinf(6.35f * a * kPi) + cosf(5.39f * a * kPi)) * 0.03f + 1.f;
    // Each half is bent away from 0.5 on its own, so powf gets no negative base. The exponent
    // stays within 0.94 to 1.06, and 0, 0.5 and 1 map to themselves.
    const float u = t - 0.5f > 0.f ? powf(2.f * (t - 0.5f), e) * 0.5f + 0.5f : 0.5f - powf(2.f * (0.5f - t), e) * 0.5f;
    float s = 22.f * u;
    s = s > 0.f ? (s < 22.f ? s : 22.f) : 0.f; // a rounding past either edge stays on the tables
    const int32_t j = int32_t(s);
    const float phi = s - float(j);
    // The tent 1 - |s - 11| / 11 raised to 0.85 through the power table.
    float h = MP_temp2_table[int32_t((1.f - std::fabs(s - 11.f) * 0.0909091f) * 65535.f) & 0xffff];
    // The range test above guarantees a >= a1, which keeps the base from going negative. Halfway
    // through the fade, at a1 + 0.05, the factor is about 0.59.
    if (a < a1 + 0.1f)
        h *= powf(10.f * (a - a1), 0.75f);
    if (a > a2 - 0.1f)
        h *= powf(10.f * (a2 - a), 0.75f);
    // The ripple keeps the bracket within 0.01 to 0.59, so the mix towards grey 0.5 never fully
    // replaces the spectral colour.
    const float w = ((sinf(7.31f * a * kPi) + cosf(5.73f * a * kPi)) * 0.5f * 0.29f + 0.3f) * h;
    const float* tables[3] = {kRed, kGreen, kBlue};
    for (int c = 0; c < 3; ++c)
        light[c] = ((tables[c][j] * (1.f - phi) + tables[c][j + 1] * phi) * (1.f - w) + 0.5f * w) * h * v.intensity;
    return true;
}

void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams t)
{
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] = powf(float(i) * MP_SAMPLE_SCALE, 0.85f);
}

void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams t) { MP_Task_reducedRows<RainbowOp>(t); }
void MP_Task_calcPixelRegenbogen(TaskFuncParams t) { MP_Task_fullRows<RainbowOp>(t); }

int32_t MP_calcPixelRegenbogen(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    using namespace RegenbogenRows;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The one request of the run: the framework's mask tables.
    if (MP_calcPrepareGeometry(width, height, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_RainbowValues v;
    // The pass reads none of the run values, so it can run before v is filled.
    MP_runTablePass(MP_TaskPre1_calcPixelRegenbogen, params, &v);
    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    MP_setHostValues(v, width, height, source, dest, combo, Geometry);
    v.intensity = MP_value(params, Intensity);
    v.radius = MP_value(params, Radius);
    v.inner = 1.f - (0.01f + 0.24f * MP_value(params, Width));
    v.leftStart = 0.4f * MP_value(params, ArcLeft);
    // This makes a2 = 0.6 + 0.4 x ArcRight: the arc spans 0 to 0.6 with both arc controls at 0,
    // and 0.4 to 1 with both at 1.
    v.rightOffset = 0.5f - (0.4f * MP_value(params, ArcRight) + 0.1f);
    v.posx = MP_row(params, Position)[0];
    v.posy = MP_row(params, Position)[1];
    const bool full = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    MP_runRowBands(full ? MP_Task_calcPixelRegenbogen : MP_Task_calcPixelRegenbogenReduced,
                   MP_taskTemplate(params, &v), height, 8);
    return MP_SUCCESS;
}
