// Hatching strokes. A task takes only strokes wholly within its rows and reads
// each stroke's colour inside them, so the band tasks of a chunk never touch
// the same pixels.
#include "engine/artistic/MP_hatching.h"

#include <algorithm>

#include "engine/MP_tables.h"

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

} // namespace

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
