#include "engine/artistic/MP_underwater.h"

#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"

namespace {

struct UnderWaterOp {
    using Values = UnderWaterValues;
    struct Row {
        MP_UnderWaterKeep k;
        const uint16_t* row; // the source row: the full worker reads the samples themselves
        Row(const Values& v, const MP_Params&, int32_t y)
            : k(MP_underWaterKeep(y, v.sizey, v.depth)),
              row(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        uint16_t channel(uint16_t c, int i) const { return uint16_t((int32_t(c) * k.keep[i]) >> 14); }
        float3 effect(int32_t x, float3) const
        {
            const uint16_t* px = row + size_t(x) * 3;
            const float f = 1.f / 65535.f;
            return float3{float(channel(px[0], 0)) * f, float(channel(px[1], 1)) * f, float(channel(px[2], 2)) * f};
        }
        void reduced(int32_t, const uint16_t* src, uint16_t* dst) const
        {
            for (int i = 0; i < 3; ++i)
                dst[i] = channel(src[i], i);
        }
    };
};

} // namespace

MP_UnderWaterKeep MP_underWaterKeep(int32_t y, int32_t sizey, float depth)
{
    const float g = float(y) / float(sizey) * 0.2f + depth;
    MP_UnderWaterKeep k;
    for (int c = 0; c < 3; ++c) {
        const float a = 1.5f * (g - 0.25f * float(c));
        const float u = a > 0.f ? (a < 1.f ? a : 1.f) : 0.f; // also a NaN depth takes 0
        k.keep[c] = 16384 - int32_t(u * 16384.f);
    }
    return k;
}

void MP_Task_calcPixelUnderWater(TaskFuncParams t) { MP_Task_fullRows<UnderWaterOp>(t); }
void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams t) { MP_Task_reducedRows<UnderWaterOp>(t); }

int32_t MP_calcPixelUnderWater(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params)
{
    return MP_underWaterHost(UnderWaterTasks{MP_Task_calcPixelUnderWater, MP_Task_calcPixelUnderWaterReduced}, sizex,
                             sizey, source, dest, inbytes, outbytes, params);
}

int32_t MP_underWaterHost(const UnderWaterTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                          uint32_t, uint32_t, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(sizex, sizey, UnderWaterRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    UnderWaterValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = dest;
    const MP_LayerCombo combo = MP_readLayerCombo(params, UnderWaterRows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = UnderWaterRows::Geometry;
    v.depth = MP_value(params, UnderWaterRows::Depth);
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? tasks.full : tasks.reduced;
    MP_runRowBands(task, MP_taskTemplate(params, &v), sizey, 8);
    return MP_SUCCESS;
}
