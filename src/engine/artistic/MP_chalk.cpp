// "Kreidezeichnung": run values and the band tasks of this half.
#include "engine/artistic/MP_chalk.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_artisticvalues.h"

namespace {

inline uint16_t toSample(float v) { return v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0; }

// Raises cell to w; a compare-and-swap loop, since stamps of neighbouring tasks overlap.
inline void raiseTo(uint16_t& cell, uint16_t w)
{
    std::atomic_ref<uint16_t> a(cell);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < w && !a.compare_exchange_weak(cur, w, std::memory_order_relaxed)) {
    }
}

// Largest dx with dx^2 + dy^2 < r^2 (r > |dy|).
inline int32_t discHalfWidth(int32_t r, int32_t dy)
{
    const int32_t m = r * r - dy * dy - 1;
    int32_t d = int32_t(std::sqrt(float(m)));
    while ((d + 1) * (d + 1) <= m)
        ++d;
    while (d * d > m)
        --d;
    return d;
}

} // namespace

void MP_chalkRunValues(ChalkValues& v, const MP_Params& p)
{
    using namespace ChalkTaskRows;
    v.bleach = MP_value(p, Bleaching);
    v.detailexponent = (1.f - powf(MP_value(p, Details), 0.5f)) * 0.65f + 0.25f;
    v.fineness = MP_value(p, Fineness);
    v.blend = MP_value(p, Blend);
    MP_readColourRow(p, Paper, v.colr, v.colg, v.colb);
    MP_setLayerAndGeometry(v, p, Layer, Geometry);
}

float MP_chalkStampScale(int32_t sizex, int32_t sizey, float fineness)
{
    const float e = std::max(7.f, float(std::max(sizex, sizey)) * 0.02f);
    return ((1.f - MP_clampUnit(fineness)) * 0.5f + 0.5f) * e;
}

void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    const int32_t k = int32_t(16384.f * MP_clampUnit(v.bleach));
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i) {
        float c[3];
        for (int ch = 0; ch < 3; ++ch) // towards white, plus 1 so that no channel is 0
            c[ch] = float(((int32_t(src[i * 3 + ch]) * (16384 - k) + 65535 * k) >> 14) + 1) * MP_SAMPLE_SCALE;
        const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (float& ch : c)
            ch /= len;
        const float scale = 65535.f / std::max({c[0], c[1], c[2]});
        for (int ch = 0; ch < 3; ++ch)
            dst[i * 3 + ch] = toSample(c[ch] * scale);
    }
}

void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float d = powf(float(i) * MP_SAMPLE_SCALE, v.detailexponent) - 0.2f;
        MP_temp_table[i] = d < 0.f ? 0.f : d / 0.8f * 65535.f;
    }
}

void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const int32_t W = v.sizex, H = v.sizey;
    auto sum = [&](int32_t x, int32_t y) {
        const uint16_t* s = src + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2]);
    };
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const int32_t rows[3] = {std::max(y - 1, 0), y, std::min(y + 1, H - 1)};
        for (int32_t x = 0; x < W; ++x) {
            const int32_t cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            const int32_t c = sum(x, y);
            int32_t S = 0;
            for (int32_t ny : rows)
                for (int32_t nx : cols)
                    S += std::abs(c - sum(nx, ny)); // the centre adds 0
            dst[size_t(y) * size_t(W) + size_t(x)] = toSample(MP_temp_table[(S >> 3) / 3]);
        }
    }
}

void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    const uint16_t* detail = static_cast<const uint16_t*>(v.source);
    uint16_t* chalk = static_cast<uint16_t*>(v.dest);
    const int32_t W = v.sizex, H = v.sizey;
    const float C = MP_chalkStampScale(W, H, v.fineness);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < W; ++x) {
            const uint16_t o = detail[size_t(y) * size_t(W) + size_t(x)];
            const int32_t r = int32_t(float(o) * MP_SAMPLE_SCALE * C);
            if (r <= 0)
                continue;
            const float inv = 1.f / float(r * r);
            for (int32_t dy = std::max(-r + 1, -y), dyEnd = std::min(r - 1, H - 1 - y); dy <= dyEnd; ++dy) {
                const int32_t h = discHalfWidth(r, dy);
                uint16_t* row = chalk + size_t(y + dy) * size_t(W);
                for (int32_t dx = std::max(-h, -x), dxEnd = std::min(h, W - 1 - x); dx <= dxEnd; ++dx) {
                    const int32_t w = int32_t((1.f - float(dx * dx + dy * dy) * inv) * float(o));
                    raiseTo(row[x + dx], uint16_t(w));
                }
            }
        }
}

void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const float g = v.blend;
    const float paper[3] = {v.colr * 65535.f * (1.f - g), v.colg * 65535.f * (1.f - g), v.colb * 65535.f * (1.f - g)};
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i) {
        const float a = float(v.chalkmap[i]) * MP_SAMPLE_SCALE;
        for (int ch = 0; ch < 3; ++ch) {
            const float ground = float(src[i * 3 + ch]) * g + paper[ch];
            dst[i * 3 + ch] = toSample(float(v.colormap[i * 3 + ch]) * a + (1.f - a) * ground);
        }
    }
}
