// Cube workers over the framework's row-band templates.
#include "engine/artistic/MP_cubify.h"

#include <algorithm>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"

namespace {

// w_c = ((1 - D) x source_c + D x cube_c) / 65535, D the curve at the mean of
// the channels (0.33333 as the kernel has always taken it, not 1/3).
struct CubifyOp {
    using Values = CubifyValues;
    struct Row {
        const uint16_t* src;
        const uint16_t* cube;
        Row(const Values& v, const MP_Params&, int32_t y)
            : src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3),
              cube(v.texture + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        float3 mix(int32_t x) const
        {
            const uint16_t* s = src + size_t(x) * 3;
            const uint16_t* q = cube + size_t(x) * 3;
            const float D = MP_temp_table[int32_t((float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f)];
            const auto ch = [&](int c) { return ((1.f - D) * float(s[c]) + D * float(q[c])) * MP_SAMPLE_SCALE; };
            return float3{ch(0), ch(1), ch(2)};
        }
        float3 effect(int32_t x, float3) const
        {
            const float3 w = mix(x);
            return float3{std::min(1.f, w.x), std::min(1.f, w.y), std::min(1.f, w.z)};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const float3 w = mix(x);
            const auto out = [](float c) { return c > 1.f ? uint16_t(65535) : uint16_t(int32_t(c * 65535.f)); };
            dst[0] = out(w.x);
            dst[1] = out(w.y);
            dst[2] = out(w.z);
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelCubify(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, CubifyRows::Mask);
}

void MP_Task_calcPixelCubify(TaskFuncParams t) { MP_Task_fullRows<CubifyOp>(t); }
void MP_Task_calcPixelCubifyReduced(TaskFuncParams t) { MP_Task_reducedRows<CubifyOp>(t); }
