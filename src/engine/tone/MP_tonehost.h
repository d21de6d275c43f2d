// What the tone hosts share beyond the framework: the run of a point host (geometry,
// common values, table passes, main pass in blocks or in a single block), the table
// index of a luminance, the colour map of the adaptive luminance mode and the
// lookup bodies of the point-table operators.
//
// A point host reads its controls, fills its values record (derived from
// TaskParamsV), and hands MP_runPointHost a table pass that fills its tables for the
// task variant that will run. Every output pixel depends only on the same input
// pixel, so source and destination may be one buffer.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_weightmap.h"

// Index into a 65536-entry table of a value scaled to 0..65535: truncated and kept
// within the table. Luminance weights that sum a little above 1 give a white pixel
// a value above 65535, which must read the white entry, not wrap to the black one.
inline int32_t MP_tableIndex(float v) { return v >= 65535.f ? 65535 : (v > 0.f ? int32_t(v) : 0); }

// Bytes of a width x height RGB48 image. Temporary images are sized by the pixels
// the tasks write, whatever byte count a caller hands on.
inline size_t MP_imageBytes(int32_t sizex, int32_t sizey)
{
    return size_t(sizex > 0 ? sizex : 0) * size_t(sizey > 0 ? sizey : 0) * 6;
}

// How a point host runs its main pass.
struct MP_PointHostSetup {
    int32_t comboRow;
    int32_t geometryRow;
    MP_TaskFunc fullTask;
    MP_TaskFunc reducedTask;
    bool singleBlock = false; // one block, no progress; else blocks of 64 x n rows, progress every 8th
    int32_t progressEvery = 8; // the blocks' progress cadence when not a single block
};

// Prepares the geometry (-1 when its buffers cannot be had), fills the common values,
// runs tables(values, full) for the chosen variant and the main pass. Returns 0.
template <class Values, class Tables>
int32_t MP_runPointHost(int32_t sizex, int32_t sizey, float* source, float* dest, MP_Params* params, Values& v,
                        const MP_PointHostSetup& setup, Tables&& tables)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(sizex, sizey, setup.geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, setup.comboRow);
    MP_setHostValues(v, sizex, sizey, source, dest, combo, setup.geometryRow);
    const bool full = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    tables(v, full);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    const MP_TaskFunc task = full ? setup.fullTask : setup.reducedTask;
    if (setup.singleBlock)
        MP_runSingleBlock(task, tpl, sizey);
    else
        MP_runRowBands(task, tpl, sizey, setup.progressEvery);
    return MP_SUCCESS;
}

// The last step of a two-pass tone host once its temporary image holds the effect:
// prepares the geometry (-1 when it cannot), then mixes the effect into the
// destination with the host's full task (no progress) or copies it. Returns 0.
inline int32_t MP_finishEffectHost(MP_TaskFunc fullTask, MP_Params* params, int32_t comboRow, int32_t geometryRow,
                                   int32_t sizex, int32_t sizey, float* source, float* dest, void* effect)
{
    if (MP_calcPrepareGeometry(sizex, sizey, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, comboRow);
    TaskParamsV v;
    MP_setHostValues(v, sizex, sizey, source, dest, combo, geometryRow);
    v.effect_buffer = effect;
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    MP_finishTwoPass(fullTask, MP_taskTemplate(params, &v), v, MP_needsFullWorker(combo.layertype, combo.layeropa, params),
                     MP_imageBytes(sizex, sizey), quiet);
    return MP_SUCCESS;
}

// ---- Histograms counted on the tasks --------------------------------------------------
// Each task counts its rows into its own partial histogram; the host adds them in
// task order, so the totals are the same for any thread count.
struct MP_HistogramValues : TaskParamsV {
    int32_t* partial = nullptr;
    int32_t bins = 65536;
    int32_t wr = 0, wg = 0, wb = 0; // luminance weights x 16383 (luminance histogram)
    int32_t step = 1;               // MP_TaskPre_countChannels: every step-th pixel of every step-th row
};
// Runs count over the rows into per-task histograms of v.bins counts and adds them
// into total. Returns false when the partial histograms cannot be had.
bool MP_countHistogram(MP_TaskFunc count, MP_HistogramValues& v, MP_Params* params, int32_t sizey, int64_t* total);
// Red, green and blue counts one after the other (bins 3 x 65536).
void MP_TaskPre_countChannels(TaskFuncParams t);

// The per-pixel colour map of the adaptive luminance mode (width x height x 3
// weights in units of 1/32767), allocated and filled only in that mode and only for
// a host that wants it.
class MP_ToneColourMap {
public:
    MP_ToneColourMap(bool wanted, const float* source, int32_t sizex, int32_t sizey, uint32_t srcPixelSize,
                     uint32_t dstPixelSize)
        : m_adaptive(wanted && MP_UI_GetAdaptiveLumPerPixelMode() > 0),
          m_map(m_adaptive ? size_t(sizex > 0 ? sizex : 0) * size_t(sizey > 0 ? sizey : 0) * 3 * sizeof(uint16_t) : 0)
    {
        if (!m_adaptive || !m_map.ok())
            return;
        // Zeroed first: a mode without a power bit leaves the map as it is.
        std::memset(m_map.as(), 0, size_t(sizex) * size_t(sizey) * 3 * sizeof(uint16_t));
        MP_calcTMcalcColmap(reinterpret_cast<const uint16_t*>(source), m_map.as<uint16_t>(), sizex, sizey,
                                int(srcPixelSize), int(dstPixelSize), 0.25f);
    }
    bool ok() const { return !m_adaptive || m_map.ok(); }
    const uint16_t* map() const { return m_adaptive ? m_map.as<uint16_t>() : nullptr; }

private:
    bool m_adaptive;
    MP_HostBuffer m_map;
};

// Values of the point-table operators: three 65536-entry uint16 tables in
// effect_buffer (one shared table: all three pointers the same).
struct MP_PointTableValues : TaskParamsV {
    const uint16_t* table[3] = {};
};

// Body of the point-table operators: effect channel = T_c[sample_c] x (1/65535)
// with the geometry blend always called; Reduced: destination sample = T_c[sample_c].
struct MP_PointTableOp {
    using Values = MP_PointTableValues;
    struct Row {
        const Values& v;
        const uint16_t* src;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), src(static_cast<const uint16_t*>(values.source) + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3) const
        {
            const uint16_t* s = src + size_t(x) * 3;
            return float3{v.table[0][s[0]] * MP_SAMPLE_SCALE, v.table[1][s[1]] * MP_SAMPLE_SCALE,
                          v.table[2][s[2]] * MP_SAMPLE_SCALE};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            d[0] = v.table[0][s[0]];
            d[1] = v.table[1][s[1]];
            d[2] = v.table[2][s[2]];
        }
    };
};
