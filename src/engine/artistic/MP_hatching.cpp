// Hatching strokes. A task takes only strokes wholly within its rows and reads
// each stroke's colour inside them, so the band tasks of a chunk never touch
// the same pixels; the host fills the tables between the chunks.
#include "engine/artistic/MP_hatching.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

// Full weight is 16383 against the divisor 16384, as the strokes have always
// blended: a pixel a stroke passes over keeps at most 16383/16384 of its value.
constexpr float kFullWeight = 16383.f;

inline void blendInto(uint16_t* px, int32_t w, const uint16_t colour[3])
{
    for (int c = 0; c < 3; ++c) {
        const int64_t mixed = (int64_t(16383 - w) * px[c] + int64_t(w) * colour[c]) >> 14;
        px[c] = uint16_t(std::clamp<int64_t>(mixed, 0, 65535));
    }
}

void drawStroke(const HatchingValues& v, int32_t j, int32_t k, float L, int32_t l)
{
    const int32_t W = v.sizex, H = v.sizey;
    uint16_t* img = static_cast<uint16_t*>(v.source);
    float x = MP_temp_table[j];
    const float y = MP_temp2_table[j];
    const float s = MP_temp3_table[j];
    const float c = v.slope;
    // The colour at the stroke's middle, limited to the image, read before drawing.
    const int32_t cx = std::clamp(int32_t(c * L * 0.5f + x), 0, W - 1);
    const int32_t cy = std::clamp(int32_t(L * 0.5f + y), 0, H - 1);
    const uint16_t* mid = img + (size_t(cy) * size_t(W) + size_t(cx)) * 3;
    const uint16_t colour[3] = {mid[0], mid[1], mid[2]};
    l = std::min(l, H - 1);
    const float invL = 1.f / L;
    for (int32_t r = k, b = 0; r < l; ++r, ++b, x += c) {
        const int32_t i = int32_t(x);
        if (i < 0 || i >= W || r < 0)
            continue;
        const float u = float(b) * invL;
        const float q = u < 0.8f ? 1.25f * u : (u - 0.8f) * -5.f + 1.f;
        const float A = (1.f - (x - float(i))) * s * q;
        uint16_t* px = img + (size_t(r) * size_t(W) + size_t(i)) * 3;
        blendInto(px, int32_t(A * kFullWeight), colour);
        if (i + 1 < W)
            blendInto(px + 3, int32_t((1.f - A) * s * q * kFullWeight), colour);
    }
}

constexpr float kRandScale = 1.f / 32768.f;
constexpr int32_t kStrokeBands = 4;

// Fills the tables with the strokes first .. end - 1, spread evenly down the
// picture within the chunk; three draws per stroke: column, strength, length.
void fillChunk(int32_t first, int32_t end, int32_t W, int32_t H, float strengthMax, float halfLength)
{
    const float w = float(end - first + 1), fW = float(W), fH = float(H);
    for (int32_t j = 0; j < end - first; ++j) {
        MP_temp_table[j] = (float(MP_rand()) * kRandScale * 1.2f - 0.1f) * fW;
        MP_temp2_table[j] = (float(j) / w * 1.4f - 0.2f) * fH;
        MP_temp3_table[j] = float(MP_rand()) * kRandScale * strengthMax;
        MP_temp4_table[j] = std::max(1.f, halfLength * (float(MP_rand()) * kRandScale * 0.5f + 0.5f));
        MP_itemp_table[j] = 65535;
    }
}

} // namespace

int32_t MP_hatchingStrokeCount(int32_t sizex, int32_t sizey, float density)
{
    return int32_t(float(sizey + sizex) * 250.f * (0.01f + 0.99f * MP_clampUnit(density)));
}

int32_t MP_hatchingChunkCount(int32_t strokes)
{
    return strokes > 0 ? (strokes - 1) / MP_HATCHING_CHUNK + 1 : 0;
}

void MP_Task_calcPixelHatching(TaskFuncParams t)
{
    const HatchingValues& v = *static_cast<const HatchingValues*>(t.values);
    if (v.sizex <= 0 || v.sizey <= 0)
        return;
    const int32_t count = std::min(v.strokeend - v.strokefirst, MP_HATCHING_CHUNK);
    for (int32_t j = 0; j < count; ++j) {
        if (MP_itemp_table[j] != v.pending)
            continue;
        const float y = MP_temp2_table[j];
        const float L = 2.f * MP_temp4_table[j];
        const int32_t k = int32_t(y);
        const int32_t l = k + int32_t(L);
        if (k < t.yfrom || l >= t.yto)
            continue; // not wholly within this task's rows: another task's
        MP_itemp_table[j] = 0;
        if (k >= v.sizey || l < 0)
            continue;
        drawStroke(v, j, k, L, l);
    }
}

int32_t MP_calcPixelHatching(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = HatchingRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    void* scratch = MP_UpdateBuffer(bytes);
    if (scratch == nullptr || MP_calcPrepareGeometry(sizex, sizey, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, R::Layer);
    const bool layered = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // A run cancelled before it starts leaves dest as it was.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;

    // The strokes go onto a copy of the photo, never into the caller's source:
    // the scratch buffer when the layer blend lays them over the photo, else dest.
    HatchingValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = layered ? scratch : static_cast<void*>(dest);
    if (v.source != static_cast<void*>(source))
        std::memmove(v.source, source, bytes);
    v.slope = (MP_clampUnit(MP_value(params, R::Direction)) - 0.5f) * 4.f;

    const float strengthMax = 0.4f * MP_clampUnit(MP_value(params, R::Intensity));
    const float halfLength = std::sqrt(params->previewscalingfactor) *
                             (std::pow(float(sizey), 0.6f) * (0.01f + 0.99f * MP_clampUnit(MP_value(params, R::Length))));
    MP_UI_SetRandomSeed(305419896);
    const int32_t Z = MP_hatchingStrokeCount(sizex, sizey, MP_value(params, R::Density));
    MP_RowPassPolicy bands;
    // Four bands whatever the thread count: which strokes wait for the last task
    // (and so the order in which overlapping strokes are drawn) depends on the
    // band borders, and the picture must not depend on the processor count.
    bands.tasks = kStrokeBands;
    TaskFuncParams everything = MP_taskTemplate(params, &v);
    everything.yfrom = -sizey;
    everything.yto = 2 * sizey;
    bool cancelled = false;
    for (int32_t i = 0; i < Z && !cancelled; i += MP_HATCHING_CHUNK) {
        // The last chunk stops one stroke short of Z, as the strokes have always been counted.
        const int32_t e = i + MP_HATCHING_CHUNK < Z ? i + MP_HATCHING_CHUNK : Z - 1;
        fillChunk(i, e, sizex, sizey, strengthMax, halfLength);
        v.strokefirst = i;
        v.strokeend = e;
        cancelled = MP_runRowPass(MP_Task_calcPixelHatching, MP_taskTemplate(params, &v), sizey, bands);
        cancelled |= MP_runIndexedPass(MP_Task_calcPixelHatching, everything, 1);
        MP_reportProgress(float(i) / float(Z));
    }
    if (layered && !cancelled) {
        TaskParamsV b;
        MP_setHostValues(b, sizex, sizey, source, dest, combo, R::Geometry);
        b.effect_buffer = scratch;
        MP_runRowBands(MP_TaskLayer_calcPixelHatching, MP_taskTemplate(params, &b), sizey, 8);
    }
    return MP_SUCCESS;
}
