// Shared pre-passes of the sharpen hosts: luminance map and masking curve.
#include "engine/sharpen/MP_sharpen_common.h"

#include "engine/MP_calc.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_rangeweighted.h"

// Has to cover all rows before the sharpen workers start, because their 3 x 3 windows also read
// map rows that belong to neighbouring bands.
void MP_TaskSharpenLuminance(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_SharpenValues*>(t.values);
    const MP_Params* p = t.params;
    rw::lumRows(rw::FixedLum(p->lumr, p->lumg, p->lumb), static_cast<const uint16_t*>(v.source), v.lum, v.sizex,
                t.yfrom, t.yto);
}

// Here yfrom and yto count table entries, not image rows. The host sets splineRow itself, since
// MP_initSharpenValues does not touch it.
void MP_TaskSharpenMaskCurve(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_SharpenValues*>(t.values);
    MP_splineTableFromRow(t.yfrom, t.yto, v.curve, t.params, v.splineRow);
}

// The record only borrows lum; source, dest and splineRow stay for the host to fill in.
void MP_initSharpenValues(MP_SharpenValues& v, int32_t W, int32_t H, const MP_Params* params, uint16_t* lum,
                          int32_t layerRow, int32_t geometryRow)
{
    v.sizex = W;
    v.sizey = H;
    v.lum = lum;
    v.pano = MP_UI_GetPanoramaMode() != 0;
    v.geometryrow = geometryRow;
    if (layerRow >= 0) {
        const MP_LayerCombo c = MP_readLayerCombo(params, layerRow);
        v.layertype = c.layertype;
        v.layeropa = c.layeropa;
    } else {
        v.layertype = 0;
        v.layeropa = 1.f;
    }
}
