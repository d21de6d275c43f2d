/*
 * Derives the frame's size, rounding and colour once, then hands the effect host two row tasks and
 * a hook that fills MP_temp_table. Both tasks work through BorderOp::Row, which settles whatever
 * depends on the row alone, so a pixel needs just its column distance, a table read and a mix. The
 * table is shared state and has to hold the curve for this run's P before a task reads it.
 */
#include "engine/artistic/MP_border.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/effects/MP_effecthost.h"
#include "engine/effects/MP_powertable.h"

namespace {

struct BorderValues : MP_HostValues {
    float P = 0.1f;          // rounding exponent of the power table
    float rowOffset = 0.f;   // w x W / m
    float colOffset = 0.f;   // w x H / m
    float C[3] = {};         // frame colour 0..1
    uint16_t frame16[3] = {}; // the frame colour as samples
};

// Distance of index i of n from the nearer edge, counted from i + 1, less the frame.
inline float edgeMeasure(int32_t i, int32_t n, float offset)
{
    // In fractions of n: with n = 100 and offset 0, index 0 gives 0.01, index 49 gives 0.5 and
    // index 99 gives 0. A negative result lies in the frame.
    return 0.5f - std::fabs(float(n - 1 - i) * (1.f / float(n)) - 0.5f) - offset;
}
inline bool outside(float b) { return b < 0.f || b > 1.f; }

// The picture's weight v of the eighth-power transition (the frame's is 1 - v).
inline float pictureWeight(float tR, float bC)
{
    // The index stays within 0..65535 because both callers have already given a bC outside 0..1
    // the frame colour. With both terms at 0.45, L is 0.9 and the weight 0.9^8, about 0.43.
    const float L = tR + MP_temp_table[int32_t(bC * 65535.f)];
    if (L < 0.f)
        return 0.f;
    if (L > 1.f)
        return 1.f;
    const float L2 = L * L, L4 = L2 * L2;
    return L4 * L4;
}

struct BorderOp {
    using Values = BorderValues;
    struct Row {
        const Values& v;
        float tR;
        bool frameRow;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values)
        {
            const float bR = edgeMeasure(y, v.sizey, v.rowOffset);
            // In a frame row bR can be negative and the power NaN, so both pixel methods test
            // frameRow before using tR.
            tR = powf(bR, v.P);
            frameRow = outside(bR);
        }
        float3 effect(int32_t x, float3 s) const
        {
            const float bC = edgeMeasure(x, v.sizex, v.colOffset);
            if (frameRow || outside(bC))
                return float3{v.C[0], v.C[1], v.C[2]};
            // Rounding 0 gives P = 0.1, which stands for a hard inner edge without any transition.
            if (v.P <= 0.1f)
                return s;
            const float pv = pictureWeight(tR, bC), u = 1.f - pv;
            return float3{s.x * pv + v.C[0] * u, s.y * pv + v.C[1] * u, s.z * pv + v.C[2] * u};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float bC = frameRow ? 0.f : edgeMeasure(x, v.sizex, v.colOffset);
            if (frameRow || outside(bC)) {
                for (int c = 0; c < 3; ++c)
                    dst[c] = v.frame16[c];
                return;
            }
            if (v.P <= 0.1f) {
                for (int c = 0; c < 3; ++c)
                    dst[c] = src[c];
                return;
            }
            const float pv = pictureWeight(tR, bC), u = 1.f - pv;
            for (int c = 0; c < 3; ++c)
                dst[c] = uint16_t(int32_t(float(src[c]) * pv + v.C[c] * 65535.f * u));
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelBorder(TaskFuncParams t) { MP_TaskPre_powerTable(t); }
void MP_Task_calcPixelBorder(TaskFuncParams t) { MP_Task_fullRows<BorderOp>(t); }
void MP_Task_calcPixelBorderReduced(TaskFuncParams t) { MP_Task_reducedRows<BorderOp>(t); }

int32_t MP_calcPixelBorder(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                           uint32_t dstPixelSize, MP_Params* params)
{
    using namespace BorderRows;
    BorderValues v;
    v.P = 0.25f * MP_value(params, Rounding) + 0.1f;
    const float w = 0.32f * MP_value(params, Width) + 0.001f;
    const float m = float(width < height ? width : height);
    // Row distances are fractions of the height and column distances of the width, so each offset
    // carries the other side to keep the frame equally thick: at 3000 x 2000 and w = 0.1 they are
    // 0.15 and 0.1, that is 300 rows and 300 columns.
    v.rowOffset = w * float(width) / m;
    v.colOffset = w * float(height) / m;
    for (int c = 0; c < 3; ++c) {
        v.C[c] = MP_row(params, FrameColour)[2 + c];
        v.frame16[c] = uint16_t(int32_t(v.C[c] * 65535.f));
    }
    auto powerTable = [params](BorderValues& values) {
        MP_runPowerTablePass(MP_TaskPre1_calcPixelBorder, values.P, params);
        return true;
    };
    return MP_runEffectHost<BorderOp>(width, height, source, dest, dstPixelSize, params, v,
                                      MP_EffectHostSetup{Layer, Geometry, 8, false, MP_Task_calcPixelBorder,
                                                         MP_Task_calcPixelBorderReduced},
                                      powerTable);
}
