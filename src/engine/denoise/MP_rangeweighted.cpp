// The range-weighted family's host sequence and pre-passes, shared by all its
// members (see MP_rangeweighted.h): radius and step, buffers, geometry, the
// luminance / spatial-weight / curve-table waves in the member's order, the worker
// choice, the main pass in bands and the final copy.
//
// Two rules keep a run independent of whatever ran before it: the spatial weights
// are filled for every offset the walk reaches (the row half-widths come from a
// table built for the registry radius, which can exceed K), and the output buffer
// is copied to the image only when no cancel request dropped tasks of the run.
#include "engine/denoise/MP_rangeweighted.h"

#include "engine/MP_calc.h"
#include "engine/MP_spline.h"

#include <atomic>
#include <cstring>
#include <memory>

namespace rw {

namespace {
std::atomic<bool> g_splitEnabled{true};
}

void setSplitWorkerEnabled(bool enabled) { g_splitEnabled.store(enabled); }
bool splitWorkerEnabled() { return g_splitEnabled.load(); }

int truncRadius(float v)
{
    if (!(v > 0.f))
        return 0;
    return v < 100000.f ? int(v) : 100000;
}

RunSize runSize(int K, Step step, const MP_Params& params)
{
    RunSize r;
    switch (step) {
    case Step::Loop:
        r.c = std::max(1, MP_calcLoopstep(params.loopstep, K, &params));
        K -= K % r.c;
        if (K <= 0)
            K = 1;
        break;
    case Step::Four:
        r.c = 4;
        K -= K % 4;
        if (K <= 0) {
            K = 1;
            r.c = 1;
        }
        break;
    case Step::One:
        r.c = 1;
        if (K < 1)
            K = 1;
        break;
    }
    // localexp holds offsets up to 500: a larger radius (calculation quality above
    // 1) is walked at 500.
    r.K = std::min(K, MP_MAX_KERNEL_HEIGHT);
    r.t = MP_weightNorm(r.K);
    return r;
}

void lumRows(const FixedLum& f, const uint16_t* image, uint16_t* lum, int W, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const uint16_t* px = image + size_t(y) * size_t(W) * 3;
        uint16_t* l = lum + size_t(y) * size_t(W);
        for (int x = 0; x < W; ++x, px += 3)
            l[x] = f(px);
    }
}

void lumTask(TaskFuncParams t)
{
    const Values& v = valuesOf(t);
    lumRows(FixedLum(v.lumr, v.lumg, v.lumb), v.lumSrc, v.lum, v.W, t.yfrom, t.yto);
}

void initSpreadValues(SpreadValues& v, int W, int H, int geometryRow, int layerRow, const MP_Params& p,
                      const uint16_t* lum)
{
    v.sizex = W;
    v.sizey = H;
    v.geometryrow = geometryRow;
    const MP_LayerCombo combo = MP_readLayerCombo(&p, layerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.lum = lum;
    v.pano = MP_UI_GetPanoramaMode() != 0;
    v.lumr = p.lumr;
    v.lumg = p.lumg;
    v.lumb = p.lumb;
}

void spreadLumTask(TaskFuncParams t)
{
    const SpreadValues& v = *static_cast<const SpreadValues*>(t.values);
    lumRows(FixedLum(v.lumr, v.lumg, v.lumb), static_cast<const uint16_t*>(v.source), const_cast<uint16_t*>(v.lum),
            v.sizex, t.yfrom, t.yto);
}

void maskCurve(const MP_Params& p, int row, int first, int end)
{
    MP_splineTableFromRow(first, end, MP_temp2_table, &p, row);
}

bool makeWrapTable(int W, std::unique_ptr<MP_WrapTable>& wrap)
{
    if (MP_UI_GetPanoramaMode() == 0)
        return true;
    wrap = std::make_unique<MP_WrapTable>(W);
    return wrap->ok();
}

void setRunValues(Values& v, const RunSize& rs, int W, int H, int layerRow, int geometryRow,
                  const MP_WrapTable* wrap, MP_Params* params)
{
    v.sizex = v.W = W;
    v.sizey = v.H = H;
    v.kernelsize = v.K = rs.K;
    v.loopstep = v.c = rs.c;
    v.weightnorm = rs.t;
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
    v.pano = wrap != nullptr;
    v.wrap = wrap;
    // The walk takes lx as it is, up to the 501 columns of a radius-500 kernel's widest
    // row; localexp covers 500 and the walk weighs the last column by the formula.
    v.hwMax = MP_windowExtent(rs.K, params).cols;
    for (int ky = -rs.K; ky <= rs.K; ++ky) {
        const int w = std::clamp(int(params->lx[MP_MAX_KERNEL_HEIGHT + ky]), 0, MP_MAX_KERNEL_HEIGHT + 1);
        v.hw[ky + MP_MAX_KERNEL_HEIGHT] = int16_t(w);
        v.hwMax = std::max(v.hwMax, w);
    }
    v.maxSamples = int64_t(2 * rs.K / rs.c + 1) * int64_t(2 * v.hwMax / rs.c + 1); // an upper bound
    v.params = params;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
}

int runHost(const Member& m, int K, void (*setup)(Values&, const MP_Params&), int W, int H,
            const uint16_t* source, uint16_t* dest, MP_Params* params, const uint16_t* extra)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    RunSize rs = runSize(K, m.step, *params);
    if (m.weightNorm)
        rs.t = m.weightNorm(rs.K);
    const size_t pixels = size_t(W) * size_t(H);

    // Buffers: output in the scratch buffer and a private luminance picture, or
    // (members writing the destination directly) the luminance in the scratch.
    uint16_t* out = dest;
    uint16_t* lum = nullptr;
    std::unique_ptr<uint16_t, decltype(&std::free)> ownLum(nullptr, &std::free);
    if (m.layout.outputBuffer) {
        out = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 6));
        ownLum.reset(static_cast<uint16_t*>(std::malloc(pixels * 2)));
        lum = ownLum.get();
        if (out == nullptr || lum == nullptr)
            return MP_OUTOFMEMORY;
    } else {
        lum = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 2));
        if (lum == nullptr)
            return MP_OUTOFMEMORY;
    }
    std::unique_ptr<MP_WrapTable> wrap;
    if (!makeWrapTable(W, wrap))
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, m.geometryRow, params) != 0)
        return MP_OUTOFMEMORY;

    auto vp = std::make_unique<Values>();
    Values& v = *vp;
    setRunValues(v, rs, W, H, m.layerRow, m.geometryRow, wrap.get(), params);
    v.source = const_cast<uint16_t*>(source);
    v.dest = dest;
    v.scratch = lum;
    const uint16_t* current = m.layout.lumOfDest ? dest : source;
    v.src = current;
    v.base = current;
    v.aux = source;
    v.lumSrc = current;
    v.out = out;
    v.lum = lum;
    v.colmap = extra;
    setup(v, *params);

    const TaskFuncParams tpl = [&] {
        TaskFuncParams t = MP_taskTemplate(params, &v);
        t.xfrom = 0;
        t.xto = W;
        return t;
    }();
    bool cancelled = false;
    for (Pass pass : m.order) {
        if (pass == Pass::Luminance)
            cancelled |= MP_runRowPass(m.lum ? m.lum : &lumTask, tpl, H);
        else if (pass == Pass::Spatial)
            cancelled |= MP_fillLocalexp(rs.K, rs.t, params);
        else if (pass == Pass::Curves)
            cancelled |= MP_runTablePass(m.table, tpl);
    }

    if (cancelled) {
        // Tables or luminance may be incomplete: no worker runs on them.
        MP_reportProgress(1.f);
        return MP_SUCCESS;
    }
    MP_TaskFunc worker = m.full;
    if (!MP_needsFullWorker(v.layertype, v.layeropa, params))
        worker = splitWorkerEnabled() ? m.reduced : m.plain;
    if (m.layout.columnStrips)
        cancelled = MP_runRowBandsColumnStrips(worker, tpl, W, H, m.layout.progressEvery);
    else
        cancelled = MP_runRowBands(worker, tpl, H, m.layout.progressEvery);

    // A dropped task leaves stale rows in the output buffer: keep the image as it was.
    if (m.layout.outputBuffer && !cancelled)
        std::memcpy(dest, out, pixels * 6);
    return MP_SUCCESS;
}

} // namespace rw
