// The oil painting host: run values, result scratch, geometry, the band workers
// it is given, then the copy of the result scratch into the destination (the
// workers read other source pixels than the one they write).
#include "engine/artistic/MP_oilpaint.h"

#include <algorithm>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_resultscratch.h"
#include "engine/denoise/MP_rangeweighted.h"

void MP_oilpaintRunValues(OilpaintValues& v, const MP_Params& p)
{
    // Above 500 the walk would read window rows the dispatcher never filled.
    const int32_t r0 = std::min(rw::sliderRadius(p, OilpaintRows::Radius), MP_OILPAINT_MAX_RADIUS);
    const int32_t s = MP_calcLoopstep(p.loopstep, r0, &p);
    v.loopstep = s;
    v.kernelsize = MP_radiusToStep(r0, s);
    const MP_LayerCombo combo = MP_readLayerCombo(&p, OilpaintRows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = OilpaintRows::Geometry;
}

int32_t MP_oilpaintHost(const OilpaintTasks& tasks, int32_t W, int32_t H, float* source, float* dest, uint32_t,
                        uint32_t outbytes, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    return MP_runIntoResultScratch(W, H, OilpaintRows::Geometry, dest, outbytes, params,
                                   [&](uint16_t* scratch, const MP_WrapTable* wrap) {
        OilpaintValues v;
        MP_oilpaintRunValues(v, *params);
        v.sizex = W;
        v.sizey = H;
        v.source = source;
        v.dest = scratch;
        v.wrap = wrap;
        const MP_TaskFunc worker = MP_needsFullWorker(v.layertype, v.layeropa, params) ? tasks.full : tasks.reduced;
        return MP_runRowBands(worker, MP_taskTemplate(params, &v), H);
    });
}
