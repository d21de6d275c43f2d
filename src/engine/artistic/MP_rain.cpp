#include "engine/artistic/MP_rain.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

constexpr int32_t kMarker = 0xffff;
constexpr float kRandScale = 1.f / 32768.f; // 2^-15

// Mixes a pixel towards 80 % grey by weight w of 16384 (w 0 still scales by 16383/16384).
inline void streakPixel(uint16_t* px, int32_t w)
{
    for (int c = 0; c < 3; ++c)
        px[c] = uint16_t(((16383 - w) * int32_t(px[c]) + w * 52428) >> 14);
}

inline int32_t wrap(int32_t v, int32_t n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

} // namespace

int32_t MP_rainDropCount(float W, float H, float density)
{
    const float n = (H + W) * 50.f * (0.01f + 0.99f * MP_clampUnit(density));
    return n > 0.f ? int32_t(n) : 0;
}

void MP_rainDrawDrop(uint16_t* image, int32_t W, int32_t H, float slant, const MP_RainDrop& d)
{
    int32_t r = wrap(int32_t(d.y), H);
    const int32_t nL = int32_t(d.length);
    float x = d.x;
    for (int32_t s = 0; s < nL; ++s) {
        // The streak brightens down its first 80 % and fades over the last 20 %.
        const float u = float(s) / d.length;
        const float p = u < 0.8f ? 1.25f * u : 1.f - 5.f * (u - 0.8f);
        const int32_t c = int32_t(x);
        const float f = x - float(c);
        const int32_t col = wrap(c, W);
        uint16_t* row = image + size_t(r) * size_t(W) * 3;
        const float a = (1.f - f) * d.strength * p;
        streakPixel(row + size_t(col) * 3, int32_t(a * 16383.f));
        // The second weight is (1 - a) x strength x p, as the rain has always been drawn.
        streakPixel(row + size_t(wrap(col + 1, W)) * 3, int32_t((1.f - a) * d.strength * p * 16383.f));
        r = r + 1 < H ? r + 1 : 0;
        x += slant;
    }
}

void MP_Task_calcPixelRain(TaskFuncParams t)
{
    const MP_RainValues& v = *static_cast<const MP_RainValues*>(t.values);
    for (int32_t j = 0; j < v.end - v.first; ++j)
        if (MP_itemp_table[j] == kMarker)
            MP_rainDrawDrop(v.target, v.sizex, v.sizey, v.slant,
                            MP_RainDrop{MP_temp_table[j], MP_temp2_table[j], MP_temp3_table[j], MP_temp4_table[j]});
}

int32_t MP_calcPixelRain(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                         MP_Params* params)
{
    using namespace RainRows;
    const int32_t W = width, H = height;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(W) * size_t(H) * 6;
    // Without the copy the layer blend could not be made: fail before anything is drawn.
    void* copy = MP_UpdateBuffer(bytes);
    if (copy == nullptr || MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    const bool layer = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // A run cancelled before it starts leaves dest as it was.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;

    // The streaks go onto a copy of the photo: the copy buffer when the layer blend
    // lays them over the source, else dest itself.
    MP_RainValues v;
    MP_setHostValues(v, W, H, source, dest, combo, Geometry);
    v.target = static_cast<uint16_t*>(layer ? copy : static_cast<void*>(dest));
    if (static_cast<void*>(v.target) != static_cast<void*>(source))
        std::memmove(v.target, source, bytes);
    v.slant = (MP_clampUnit(MP_value(params, Direction)) - 0.5f) * 2.f;

    const float fW = float(W), fH = float(H);
    const float lambda = powf(fH, 0.6f) * (0.01f + 0.99f * MP_clampUnit(MP_value(params, Length)));
    const float fade = 1.f - MP_clampUnit(MP_value(params, Transparency));
    MP_UI_SetRandomSeed(305419896);
    const int32_t n = MP_rainDropCount(fW, fH, MP_value(params, Density));
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_RowPassPolicy single;
    single.tasks = 1; // one task per chunk: drops overlap freely
    for (int32_t i = 0; i < n; i += MP_RAIN_CHUNK) {
        v.first = i;
        v.end = n - i > MP_RAIN_CHUNK ? i + MP_RAIN_CHUNK : n;
        for (int32_t k = i; k < v.end; ++k) {
            const int32_t j = k - i;
            MP_temp_table[j] = float(MP_rand() & 0x7fff) * kRandScale * fW;
            // Not random: the drops are spread evenly from top to bottom.
            MP_temp2_table[j] = float(k) / float(n) * fH;
            MP_temp3_table[j] = float(MP_rand() & 0x7fff) * kRandScale * 0.4f * fade;
            const float length = (float(MP_rand() & 0x7fff) * kRandScale * 0.5f + 0.5f) * lambda;
            MP_temp4_table[j] = length > 1.f ? length : 1.f;
            MP_itemp_table[j] = kMarker;
        }
        const bool cancelled = MP_runRowPass(MP_Task_calcPixelRain, tpl, 1, single);
        MP_reportProgress(float(i) / float(n));
        if (cancelled)
            return MP_SUCCESS; // the picture is abandoned: no further drops, no blend
    }
    if (layer) {
        TaskParamsV b;
        MP_setHostValues(b, W, H, source, dest, combo, Geometry);
        b.effect_buffer = copy;
        MP_runRowBands(MP_TaskLayer_calcPixelRain, MP_taskTemplate(params, &b), H, 8);
    }
    return MP_SUCCESS;
}
