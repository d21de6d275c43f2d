// "Kreidezeichnung": run values, the band tasks and the host.
#include "engine/artistic/MP_chalk.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artisticvalues.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

// Truncates and clamps; a NaN fails the first test and becomes 0.
inline uint16_t toSample(float v) { return v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0; }

// Raises cell to w; a compare-and-swap loop, since stamps of neighbouring tasks overlap.
inline void raiseTo(uint16_t& cell, uint16_t w)
{
    std::atomic_ref<uint16_t> a(cell);
    uint16_t cur = a.load(std::memory_order_relaxed);
    // A failed exchange reloads cur, so the loop ends as soon as another task has stored w or
    // more. Relaxed order is enough because no other data is published through the cell.
    while (cur < w && !a.compare_exchange_weak(cur, w, std::memory_order_relaxed)) {
    }
}

// Largest dx with dx^2 + dy^2 < r^2 (r > |dy|).
inline int32_t discHalfWidth(int32_t r, int32_t dy)
{
    // Needs r > |dy|, or the root would be taken of a negative number. For r = 5 and dy = 3, m is
    // 15 and the result 3, since 9 + 9 < 25 but 16 + 9 is not; the two loops correct any rounding
    // of the float root.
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
    // Runs from 0.9 at "Details" 0 down to 0.25 at 1; the smaller exponent lifts weak detail above
    // the cut made in the detail table.
    v.detailexponent = (1.f - powf(MP_value(p, Details), 0.5f)) * 0.65f + 0.25f;
    v.fineness = MP_value(p, Fineness);
    v.blend = MP_value(p, Blend);
    MP_readColourRow(p, Paper, v.colr, v.colg, v.colb);
    MP_setLayerAndGeometry(v, p, Layer, Geometry);
}

float MP_chalkStampScale(int32_t sizex, int32_t sizey, float fineness)
{
    // The floor of 7 keeps stamps visible in small pictures. With a longer side of 4000, e is 80,
    // and a fineness of 0.5 gives a factor of 60.
    const float e = std::max(7.f, float(std::max(sizex, sizey)) * 0.02f);
    return ((1.f - MP_clampUnit(fineness)) * 0.5f + 0.5f) * e;
}

void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    // The share of white in 14-bit fixed point. The clamp keeps both weights non-negative, and
    // their sum of 16384 keeps the mix below 2^31.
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
        // The strongest channel is brought to full scale, so brightness is dropped and the ratio
        // of the channels stays: without bleaching, 8000, 4000, 2000 and 40000, 20000, 10000 both
        // end near 65535, 32768, 16384. A black pixel, held at 1, 1, 1 by the added 1, turns
        // white.
        const float scale = 65535.f / std::max({c[0], c[1], c[2]});
        for (int ch = 0; ch < 3; ++ch)
            dst[i * 3 + ch] = toSample(c[ch] * scale);
    }
}

void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        // Here the band counts table entries, not image rows. Whatever falls below 0.2 after the
        // power is cut to no detail and the rest is stretched back to full range: an input of 0.1
        // gives 0 at exponent 0.9, but about 0.45 of full scale at 0.25.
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
    // Detail is judged on the channel sum, so a change of hue that leaves the sum equal counts as
    // flat.
    auto sum = [&](int32_t x, int32_t y) {
        const uint16_t* s = src + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2]);
    };
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Clamped neighbours repeat the edge pixels, so each pixel still has eight differences and
        // the division by 8 below holds at the borders too.
        const int32_t rows[3] = {std::max(y - 1, 0), y, std::min(y + 1, H - 1)};
        for (int32_t x = 0; x < W; ++x) {
            const int32_t cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            const int32_t c = sum(x, y);
            int32_t S = 0;
            for (int32_t ny : rows)
                for (int32_t nx : cols)
                    S += std::abs(c - sum(nx, ny)); // the centre adds 0
            // The mean over eight neighbours and three channels. The largest S, 8 x 196605, gives
            // index 65535, the table's last entry. The table pass must have finished before this
            // one starts.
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
            // Weak detail leaves no chalk: with C = 60, values below about 1093 give radius 0,
            // which would also divide by zero below.
            if (r <= 0)
                continue;
            const float inv = 1.f / float(r * r);
            // The range stops at r - 1, as discHalfWidth requires, and is clipped to the picture.
            for (int32_t dy = std::max(-r + 1, -y), dyEnd = std::min(r - 1, H - 1 - y); dy <= dyEnd; ++dy) {
                const int32_t h = discHalfWidth(r, dy);
                uint16_t* row = chalk + size_t(y + dy) * size_t(W);
                for (int32_t dx = std::max(-h, -x), dxEnd = std::min(h, W - 1 - x); dx <= dxEnd; ++dx) {
                    // The stamp equals o at its centre and falls with the squared distance: o =
                    // 40000 and r = 10 give about 25600 at distance 6. Offsets keep d^2 < r^2, so
                    // the value cannot go negative and wrap in the cast.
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
    // The paper's share is weighted once here, so the pixel loop only adds it.
    const float paper[3] = {v.colr * 65535.f * (1.f - g), v.colg * 65535.f * (1.f - g), v.colb * 65535.f * (1.f - g)};
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i) {
        const float a = float(v.chalkmap[i]) * MP_SAMPLE_SCALE;
        for (int ch = 0; ch < 3; ++ch) {
            const float ground = float(src[i * 3 + ch]) * g + paper[ch];
            // Chalk covers the ground by the map value: at a = 0.25, a colour of 65535 over a
            // ground of 20000 gives about 31383.
            dst[i * 3 + ch] = toSample(float(v.colormap[i * 3 + ch]) * a + (1.f - a) * ground);
        }
    }
}

void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams t)
{
    const ChalkValues& v = *static_cast<const ChalkValues*>(t.values);
    uint16_t* chalk = static_cast<uint16_t*>(v.dest);
    const float m = float(std::max(v.sizex, v.sizey));
    const float tx = float(v.texsizex) * v.scale, ty = float(v.texsizey) * v.scale;
    const float du = (1.f / m) * tx;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Taken from y directly, while u restarts in each row, so the grain does not depend on how
        // the rows are split into bands.
        const float tv = (float(y) / m - 0.5f) * ty;
        float u = (0.f / m - 0.5f) * tx; // by repeated addition, as the grain has always been laid
        uint16_t* row = chalk + size_t(y) * size_t(v.sizex);
        for (int32_t x = 0; x < v.sizex; ++x, u += du) {
            const int32_t g = MP_tex2D8intBilinearSeemlessGToInt(v.texsizex, v.texsizey, v.texture, u, tv);
            // Dropping two bits of g keeps the product within 32 bits. A g of 65535 turns 65535
            // into 65531, a small loss that the later normalising evens out. Each pixel touches
            // just its own cell, which lets the pass run in place.
            row[x] = uint16_t(((g >> 2) * int32_t(row[x])) >> 14);
        }
    }
}

int MP_chalkTextureSlot(float typ) { return MP_textureSlot(510, 3, typ); }

namespace {

// The min-max denoise at its softest, flat mask, neutral layer, no geometry, on a
// record of its own.
int32_t denoiseCopy(int32_t W, int32_t H, float* source, uint16_t* copy, uint32_t inbytes, const MP_Params& params)
{
    // The settings below go into a copy, so the caller's parameters stay as they are.
    auto priv = std::make_unique<MP_Params>(params);
    MP_value(priv.get(), DeNoiseMinMaxRows::Sharpness) = 1.f;
    for (int k = 0; k < 6; ++k) {
        MP_row(priv.get(), DeNoiseMinMaxRows::Mask)[2 * k] = 0.2f * float(k);
        MP_row(priv.get(), DeNoiseMinMaxRows::Mask)[2 * k + 1] = 1.f;
    }
    MP_row(priv.get(), DeNoiseMinMaxRows::Layer)[0] = 0.f;
    MP_row(priv.get(), DeNoiseMinMaxRows::Layer)[1] = 100.f;
    std::memset(MP_row(priv.get(), DeNoiseMinMaxRows::Geometry), 0, MP_ROW_BYTES);
    return MP_calcPixelDeNoiseMinMax(W, H, source, reinterpret_cast<float*>(copy), inbytes, 6, priv.get());
}

// The chalk map spread to 0..65535 whatever the grain did to it (999.99994 on an
// empty map, which stays empty).
void normalise(uint16_t* chalk, size_t n)
{
    // Needs n > 0, which the host's early return for empty pictures ensures. A peak of 40000 gives
    // G of about 1.638, so 20000 becomes about 32767.
    const float F = float(*std::max_element(chalk, chalk + n)) * MP_SAMPLE_SCALE;
    const float G = F > 0.f ? 1.f / F : 999.99994f;
    for (size_t i = 0; i < n; ++i) {
        const float c = float(chalk[i]) * G;
        chalk[i] = c < 65535.f ? uint16_t(int32_t(c)) : 65535;
    }
}

} // namespace

int32_t MP_calcPixelChalkPaint(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                               MP_Params* params)
{
    using namespace ChalkPaintRows;
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    if (inbytes != 6)
        return MP_OUTOFMEMORY; // the passes read RGB48
    MP_TextureView tex;
    if (!MP_textureLookup(MP_chalkTextureSlot(MP_value(params, Type)), 3, 2, 2, tex))
        return MP_OUTOFMEMORY;
    const size_t n = size_t(W) * size_t(H);
    MP_HostBuffer work(n * 6), colour(n * 6), detail(n * 2), chalk(n * 2);
    if (!work.ok() || !colour.ok() || !detail.ok() || !chalk.ok())
        return MP_OUTOFMEMORY;
    // A failed denoise would leave the working copy unwritten: nothing is composed from it.
    if (denoiseCopy(W, H, source, work.as<uint16_t>(), inbytes, *params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    ChalkValues v;
    MP_chalkRunValues(v, *params);
    v.sizex = W;
    v.sizey = H;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    auto pass = [&](MP_TaskFunc task, const void* from, void* to, int32_t progressEvery = 0) {
        // tpl points at the one record v, so its fields may change only between passes, never
        // while a band is running.
        v.source = const_cast<void*>(from);
        v.dest = to;
        return MP_runRowBands(task, tpl, H, progressEvery);
    };
    bool cancelled = pass(MP_TaskColMap_calcPixelChalkPaint, work.as(), colour.as());
    // Once cancelled is set, the short circuits skip the remaining passes. The order matters: the
    // detail map reads this table, and the stamps read the detail map.
    cancelled = cancelled || MP_runTablePass(MP_TaskDetMapTab_calcPixelChalkPaint, tpl);
    cancelled = cancelled || pass(MP_TaskDetMap_calcPixelChalkPaint, work.as(), detail.as());
    // Stamps only ever raise a cell, so anything left in the buffer would show up as chalk.
    std::memset(chalk.as(), 0, n * 2);
    cancelled = cancelled || pass(MP_TaskChaMap_calcPixelChalkPaint, detail.as(), chalk.as(), 1);
    const int32_t type = MP_chalkTextureSlot(MP_value(params, Type)) - 510;
    v.texture = tex.rgb8();
    v.texsizex = tex.width;
    v.texsizey = tex.height;
    // At a fineness of 0.5 the grain repeats 12 times across the longer side, or 4.8 times for
    // types 1 and 2.
    v.scale = (MP_value(params, Fineness) * 20.f + 2.f) * (type == 1 || type == 2 ? 0.4f : 1.f);
    cancelled = cancelled || pass(MP_TaskTextChaMap_calcPixelChalkPaint, chalk.as(), chalk.as());
    if (cancelled)
        return MP_SUCCESS; // the destination keeps what it held
    normalise(chalk.as<uint16_t>(), n);
    v.colormap = colour.as<uint16_t>();
    v.chalkmap = chalk.as<uint16_t>();
    // Reads the original photo for the ground, not the denoised copy. That copy has served the
    // colour and detail maps by now, so its buffer can take the effect image.
    if (pass(MP_TaskToImage_calcPixelChalkPaint, source, work.as()))
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // The layer pass needs the prepared geometry and blends the effect image over the source;
    // without it the effect image is already the result.
    if (MP_needsFullWorker(v.layertype, v.layeropa, params)) {
        v.effect_buffer = work.as();
        pass(MP_TaskLayer_calcPixelChalkPaint, source, dest);
    } else {
        std::memcpy(dest, work.as(), n * std::min<size_t>(outbytes, 6));
    }
    return MP_SUCCESS;
}
