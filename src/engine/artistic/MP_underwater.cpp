#include "engine/artistic/MP_underwater.h"

#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"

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
