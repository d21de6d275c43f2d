// The comic style's host: run values, buffers, geometry, the luminance pass, the
// table pass and the band workers it is given, then the copy of the result
// scratch into the destination (the workers read other source pixels than the
// one they write, so the destination is written only once they have all ended).
#include "engine/artistic/MP_comic.h"

#include <algorithm>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_resultscratch.h"
#include "engine/denoise/MP_rangeweighted.h"

// The registry reads the radius, combo and geometry rows of the same entry.
static_assert(int32_t(ComicRows::Radius) == ComicPaintRows::Radius && int32_t(ComicRows::Layer) == ComicPaintRows::Layer &&
              int32_t(ComicRows::Geometry) == ComicPaintRows::Geometry &&
              int32_t(ComicRows::Count) == ComicPaintRows::Count);

namespace {

// The kernel rows walked are those lx holds for the registry radius of at most 50.
constexpr int32_t kMaxComicRadius = 50;

// Luminance pass: the range-weighted family's 14-bit luminance of rows [yfrom, yto).
void comicLumTask(TaskFuncParams t)
{
    const ComicValues& v = *static_cast<const ComicValues*>(t.values);
    rw::lumRows(rw::FixedLum(v.lumr, v.lumg, v.lumb), static_cast<const uint16_t*>(v.source),
                const_cast<uint16_t*>(v.lummap16), v.sizex, t.yfrom, t.yto);
}

} // namespace

void MP_comicRunValues(ComicValues& v, const MP_Params& p)
{
    const int32_t R = rw::truncRadius(50.f * MP_value(p, ComicRows::Radius) * p.previewscalingfactor *
                                      p.unit_kernel_multiplier);
    v.R = std::clamp(R, 1, kMaxComicRadius);
    v.kernelsize = v.R;
    v.power = 1.f - (MP_value(p, ComicRows::LineWidth) * 0.08f + 0.82f);
    v.strength = 1.f + MP_value(p, ComicRows::Solarisation) * 2.f;
    v.steps = (MP_value(p, ComicRows::Steps) * -0.3f + 0.3f) * 0.99f + 0.005f;
    const float* ink = MP_row(p, ComicRows::Ink);
    v.colr = ink[2];
    v.colg = ink[3];
    v.colb = ink[4];
    const MP_LayerCombo combo = MP_readLayerCombo(&p, ComicRows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = ComicRows::Geometry;
    v.lumr = p.lumr;
    v.lumg = p.lumg;
    v.lumb = p.lumb;
}

int32_t MP_comicPaintHost(const ComicTasks& tasks, int32_t W, int32_t H, float* source, float* dest, uint32_t,
                          uint32_t outbytes, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(W) * size_t(H);

    MP_HostBuffer lum(pixels * 2);
    if (!lum.ok())
        return MP_OUTOFMEMORY;
    return MP_runIntoResultScratch(W, H, ComicRows::Geometry, dest, outbytes, params,
                                   [&](uint16_t* scratch, const MP_WrapTable* wrap) {
        ComicValues v;
        MP_comicRunValues(v, *params);
        v.sizex = W;
        v.sizey = H;
        v.source = source;
        v.dest = scratch;
        v.lummap16 = lum.as<uint16_t>();
        v.wrap = wrap;

        const TaskFuncParams tpl = MP_taskTemplate(params, &v);
        bool cancelled = MP_runRowPass(&comicLumTask, tpl, H);
        cancelled |= MP_runTablePass(tasks.table, tpl);
        if (cancelled) { // the tables or the luminance may be incomplete: no worker runs on them
            MP_reportProgress(1.f);
            return true;
        }
        const MP_TaskFunc worker = MP_needsFullWorker(v.layertype, v.layeropa, params) ? tasks.full : tasks.split;
        return MP_runRowBands(worker, tpl, H);
    });
}
