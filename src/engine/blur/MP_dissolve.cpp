// Dissolve: in several passes every pixel takes the colour of a random neighbour
// at most three pixels away, so edges break up into grain whose spread grows with
// the pass count. The work is cut into a fixed 16 bands, each with its own
// random stream seeded from the engine generator, so a setting always gives the
// same picture whatever the number of threads. The passes ping-pong between two
// buffers; a last pass blends the result through the layer effect and geometry.
#include <cstring>

#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_motionblur.h"

namespace {

constexpr int32_t kBands = 16;
constexpr int32_t kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

struct DissolveValues : TaskParamsV {
    int32_t keep = 0;                 // share of the pixel's own colour, out of 256
    const uint16_t* input = nullptr;  // the pass's input
    uint16_t* output = nullptr;       // and output
};

// The stream's recurrence, on a local copy of its state.
inline int32_t nextOffset(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return kOffsets[(state >> 16) & 7u];
}

inline int32_t clampTo(int32_t i, int32_t n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// One stream seeded from the engine generator (high half drawn first), then
// re-seeded from itself `reseeds` times.
void seedStream(int32_t j, int32_t reseeds)
{
    const int32_t hi = MP_rand() & 0x7fff;
    const int32_t lo = MP_rand() & 0x7fff;
    MP_UI_SetArrayRandomSeed(j, (hi << 16) + lo);
    for (int32_t r = 0; r < reseeds; ++r) {
        const int32_t h2 = MP_ArrayRand(j) & 0x7fff;
        const int32_t l2 = MP_ArrayRand(j) & 0x7fff;
        MP_UI_SetArrayRandomSeed(j, (h2 << 16) + l2);
    }
}

// The blend pass's body: the effect is the dissolved picture (effect_buffer).
using DissolveBlendOp = MP_EffectImageOp;

} // namespace

void MP_Task_calcPixelDissolve(TaskFuncParams t)
{
    const DissolveValues& v = *static_cast<const DissolveValues*>(t.values);
    uint32_t state = uint32_t(MP_arrayrandomseed[t.extra0]);
    const int32_t W = v.sizex, H = v.sizey, keep = v.keep;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const int32_t sx = clampTo(x + nextOffset(state), W);
            const int32_t sy = clampTo(y + nextOffset(state), H);
            const uint16_t* from = v.input + (size_t(sy) * size_t(W) + size_t(sx)) * 3;
            uint16_t* to = v.output + (size_t(y) * size_t(W) + size_t(x)) * 3;
            if (keep == 0) {
                to[0] = from[0], to[1] = from[1], to[2] = from[2];
                continue;
            }
            const uint16_t* own = v.input + (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                to[c] = uint16_t((int32_t(from[c]) * (256 - keep) + int32_t(own[c]) * keep) >> 8);
        }
    }
}

void MP_Taskblend_calcPixelDissolve(TaskFuncParams t) { MP_Task_fullRows<DissolveBlendOp, MP_GeometryBlend::Always>(t); }

int32_t MP_calcPixelDissolve(int32_t w, int32_t h, float* source, float* dest, uint32_t srcBytes, uint32_t outBytes,
                             MP_Params* params)
{
    namespace R = DissolveRows;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (srcBytes != 6 || outBytes != 6)
        return MP_OUTOFMEMORY; // the passes work on 6-byte pixels only
    const size_t bytes = size_t(w) * size_t(h) * 6;
    MP_HostBuffer a(bytes);
    if (!a.ok())
        return MP_OUTOFMEMORY;
    MP_HostBuffer b(bytes);
    if (!b.ok())
        return MP_OUTOFMEMORY;

    const float ps = params->previewscalingfactor;
    const int32_t passes = MP_imax(1, MP_truncClamped(1.f + MP_value(params, R::Radius) * 49.f * ps, 1, 1 << 16));
    const int32_t reseeds = MP_truncClamped(100.f * MP_value(params, R::Randomness), 0, 100);
    DissolveValues v;
    v.sizex = w;
    v.sizey = h;
    v.keep = MP_truncClamped(0.25f * MP_value(params, R::Smoothing) * 256.f, 0, 64);
    MP_UI_SetRandomSeed(305419896);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    const MP_RowPassPolicy bands{kBands, false};
    bool cancelled = false;
    for (int32_t i = 0; i < passes; ++i) {
        for (int32_t j = 0; j < kBands; ++j)
            seedStream(j, reseeds);
        // Pass 0 reads the source and writes B; then odd passes B -> A, even A -> B.
        v.input = i == 0 ? reinterpret_cast<const uint16_t*>(source) : (i % 2 == 1 ? b.as<uint16_t>() : a.as<uint16_t>());
        v.output = i % 2 == 1 ? a.as<uint16_t>() : b.as<uint16_t>();
        cancelled = MP_runRowPass(MP_Task_calcPixelDissolve, tpl, h, bands) || cancelled;
        MP_reportProgress(float(i + 1) * 0.9f / float(passes));
    }
    if (MP_calcPrepareGeometry(w, h, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const uint16_t* dissolved = passes % 2 == 1 ? b.as<uint16_t>() : a.as<uint16_t>();
    const MP_LayerCombo combo = MP_readLayerCombo(params, R::Layer);
    if (!cancelled) {
        if (MP_needsFullWorker(combo.layertype, combo.layeropa, params)) {
            MP_setHostValues(v, w, h, source, dest, combo, R::Geometry);
            v.effect_buffer = const_cast<uint16_t*>(dissolved);
            MP_runRowPass(MP_Taskblend_calcPixelDissolve, tpl, h, bands);
        } else {
            std::memcpy(dest, dissolved, bytes);
        }
    }
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
