#include "engine/artistic/MP_posterize.h"

#include <cstring>

#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_artscratch.h"

namespace {

float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// The table factor of a pixel: entry l = (wg G + wr R + wb B) >> 14 with the
// weights trunc(lum x 16384).
struct PosterizeOp {
    using Values = PosterizeValues;
    struct Row {
        int32_t wr, wg, wb;
        const uint16_t* row; // the source row: the full worker's effect reads the samples themselves
        Row(const Values& v, const MP_Params& p, int32_t y)
            : wr(weight(p.lumr)), wg(weight(p.lumg)), wb(weight(p.lumb)),
              row(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        static int32_t weight(float lum) { return int32_t(unit(lum) * 16384.f); }
        float factor(const uint16_t* px) const
        {
            const int32_t l = (wg * px[1] + wr * px[0] + wb * px[2]) >> 14;
            return MP_temp_table[l < 65535 ? l : 65535];
        }
        float3 effect(int32_t x, float3) const
        {
            const uint16_t* px = row + size_t(x) * 3;
            const float f = factor(px) * (1.f / 65535.f);
            const auto scaled = [f](uint16_t c) {
                const float v = float(c) * f;
                return v < 1.f ? v : 1.f;
            };
            return float3{scaled(px[0]), scaled(px[1]), scaled(px[2])};
        }
        void reduced(int32_t, const uint16_t* src, uint16_t* dst) const
        {
            const float f = factor(src);
            for (int c = 0; c < 3; ++c) {
                const float v = float(src[c]) * f;
                dst[c] = v > 65535.f ? uint16_t(65535) : uint16_t(int32_t(v));
            }
        }
    };
};

// Geometry, run record, table pass, worker choice and bands: the steps both hosts share.
template <class Values>
int32_t runPosterizeFamily(Values& v, MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced, int32_t sizex,
                           int32_t sizey, float* source, void* target, int32_t layerRow, int32_t geometryRow,
                           int32_t progressEvery, MP_Params* params)
{
    if (MP_calcPrepareGeometry(sizex, sizey, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = target;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(table, tpl);
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? full : reduced;
    return MP_runRowBands(task, tpl, sizey, progressEvery) ? 1 : MP_SUCCESS;
}

} // namespace

float MP_posterizeStep(float steps) { return (-0.3f * unit(steps) + 0.3f) * 0.99f + 0.005f; }
float MP_popartStep(float steps) { return (0.5f - 0.5f * unit(steps)) * 0.99f + 0.005f; }
int32_t MP_popartTiles(float tiles) { return int32_t(unit(tiles) * 9.01f + 1.f); }

void MP_Task_calcPixelPosterize(TaskFuncParams t) { MP_Task_fullRows<PosterizeOp>(t); }
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams t) { MP_Task_reducedRows<PosterizeOp>(t); }

int32_t MP_posterizeHost(const PosterizeTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                         uint32_t, uint32_t, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    PosterizeValues v;
    v.posterstep = MP_posterizeStep(MP_value(params, PosterizeRows::Steps));
    const int32_t r = runPosterizeFamily(v, tasks.table, MP_Task_calcPixelPosterize, MP_Task_calcPixelPosterizeReduced,
                                         sizex, sizey, source, dest, PosterizeRows::Layer, PosterizeRows::Geometry, 4,
                                         params);
    return r < 0 ? r : MP_SUCCESS;
}

int32_t MP_popartHost(const PopartTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                      uint32_t outbytes, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    void* scratch = MP_rgb48Scratch(sizex, sizey, outbytes);
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    using namespace PopartRows;
    PopartValues v;
    v.tilesperside = MP_popartTiles(MP_value(params, Tiles));
    v.hueoffset = unit(MP_value(params, Hue)) - 0.5f;
    v.satoffset = 2.f * unit(MP_value(params, Saturation)) - 1.f;
    v.colorspacing = 1.f + 10.f * unit(MP_value(params, Distance));
    v.posterstep = MP_popartStep(MP_value(params, Steps));
    const int32_t r = runPosterizeFamily(v, tasks.table, tasks.full, tasks.reduced, sizex, sizey, source, scratch,
                                         Layer, Geometry, 8, params);
    // After a cancel the scratch is partly written: dest keeps what it held.
    if (r == MP_SUCCESS)
        std::memmove(dest, scratch, size_t(sizex) * size_t(sizey) * 6);
    return r < 0 ? r : MP_SUCCESS;
}
