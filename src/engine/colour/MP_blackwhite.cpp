// Black-and-white and greyscale.
//
//   * BlackWhite counts the 8-bit luminance map over a window sampled on a
//     lattice of step t into a 256-bin histogram slid along the row; a pixel
//     turns white when its luminance reaches the upper edge of the bin holding
//     the "Weißpunkt" quantile. A masking curve over luminance mixes the result with the colour.
//     In panorama mode the window wraps through one column table per run.
//   * Greyscale interpolates six hue weights at the pixel's hue and mixes the
//     weighted and the plain channel mean by saturation.
#include "engine/colour/MP_blackwhite.h"

#include <cstring>
#include <vector>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/tone/MP_tonehost.h"

namespace {

struct BlackWhiteValues : TaskParamsV {
    int32_t radius = 1;
    int32_t sample_step = 1;
    float white_quantile = 0.5f;
    const uint16_t* luminance_map = nullptr;
    const MP_WrapTable* wrap = nullptr; // panorama mode only
};

// The thresholds of row y, counted by sliding the window along the row. Columns
// sampled for x are x - hw + j t, so the window of x + t is that of x without its
// leftmost column and with one more on the right: each class of columns x mod t
// is counted once at its first column and then moved by t per step, one class
// after the other so that a single 256-bin histogram stays in the cache. The edge
// B and the count below it follow the quantile from the previous column of the
// class. A pixel thus costs two map reads per window row and a few bin moves
// instead of the whole window and a scan of 256 bins; the counts stay exact.
class BlackWhiteWindow {
public:
    BlackWhiteWindow(const BlackWhiteValues& v, const MP_Params& p, int32_t y)
        : m_map(v.luminance_map), m_wrap(v.wrap), m_sizex(v.sizex), m_step(v.sample_step), m_quantile(v.white_quantile),
          m_edges(size_t(v.sizex))
    {
        const int32_t r = v.radius, t = v.sample_step;
        const int32_t yEnd = r < v.sizey - 1 - y ? r : v.sizey - 1 - y;
        int64_t ky = -r;
        if (m_wrap != nullptr) {
            if (ky < -y)
                ky = -y;
        } else if (y + ky < 0) {
            ky += ((-y - ky) + t - 1) / t * t; // first lattice row inside the image
        }
        for (; ky <= yEnd; ky += t) {
            const int32_t hw = MP_windowRowHalfWidth(&p, int32_t(ky));
            const int64_t start = (y + ky) * int64_t(m_sizex), span = (2 * int64_t(hw) / t + 1) * t;
            m_rows.push_back(Row{v.luminance_map + start, hw, span, start - hw, start - hw + span});
            m_hwMax = hw > m_hwMax ? hw : m_hwMax;
            m_reachMax = span - hw > m_reachMax ? span - hw : m_reachMax;
        }
        const int32_t classes = t < m_sizex ? t : m_sizex;
        for (int32_t first = 0; first < classes; ++first)
            countClass(first);
    }

    // A of the window around column x.
    float threshold(int32_t x) const { return float(m_edges[size_t(x)]) / 256.f; }

private:
    struct Row {
        const uint16_t* map; // the luminance map row
        int32_t hw;          // half width
        int64_t span;        // from the column a step leaves to the one it enters
        int64_t leave;       // map index of the column leaving the window of x = 0
        int64_t enter;       // map index of the column entering it
    };

    // Edges of the columns first, first + t, ... (locals, so the counts stay in
    // registers while the bins are written).
    void countClass(int32_t first)
    {
        int32_t hist[256];
        std::memset(hist, 0, sizeof hist);
        int32_t n = 0, edge = 0, below = 0;
        auto add = [&](uint16_t value) {
            ++hist[value];
            ++n;
            below += value < edge ? 1 : 0;
        };
        auto remove = [&](uint16_t value) {
            --hist[value];
            --n;
            below -= value < edge ? 1 : 0;
        };
        const int64_t t = m_step;
        for (const Row& row : m_rows) {
            if (m_wrap != nullptr) {
                for (int64_t kx = -row.hw; kx <= row.hw; kx += t)
                    add(row.map[(*m_wrap)(int32_t(first + kx))]);
                continue;
            }
            int64_t kx = -row.hw;
            if (first + kx < 0)
                kx += ((-first - kx) + t - 1) / t * t;
            const int64_t xEnd = row.hw < m_sizex - 1 - first ? row.hw : m_sizex - 1 - first;
            for (; kx <= xEnd; kx += t)
                add(row.map[first + kx]);
        }
        for (int64_t x = first;; x += t) {
            const int32_t k = int32_t(float(n) * m_quantile);
            if (k < 0) {
                m_edges[size_t(x)] = 0;
            } else {
                // B: the fewest leading bins whose sum exceeds k (at most 256).
                while (edge > 0 && below - hist[edge - 1] > k)
                    below -= hist[--edge];
                while (edge < 256 && below <= k)
                    below += hist[edge++];
                m_edges[size_t(x)] = uint16_t(edge);
            }
            if (x + t >= m_sizex)
                break;
            if (x >= m_hwMax && x + m_reachMax < m_sizex) {
                // Every column read lies inside the image: no clipping, no wrap, n stays.
                for (const Row& row : m_rows) {
                    const uint16_t out = m_map[row.leave + x], in = m_map[row.enter + x];
                    --hist[out];
                    ++hist[in];
                    below += (in < edge ? 1 : 0) - (out < edge ? 1 : 0);
                }
                continue;
            }
            for (const Row& row : m_rows) {
                const int64_t leave = x - row.hw, enter = leave + row.span;
                if (m_wrap != nullptr) {
                    remove(row.map[(*m_wrap)(int32_t(leave))]);
                    add(row.map[(*m_wrap)(int32_t(enter))]);
                    continue;
                }
                if (leave >= 0)
                    remove(row.map[leave]);
                if (enter < m_sizex)
                    add(row.map[enter]);
            }
        }
    }

    const uint16_t* m_map;
    const MP_WrapTable* m_wrap;
    int32_t m_sizex;
    int32_t m_step;
    float m_quantile;
    std::vector<Row> m_rows;
    std::vector<uint16_t> m_edges; // B of every column
    int64_t m_hwMax = 0;           // widest half width
    int64_t m_reachMax = 0;        // furthest entering column right of x
};

struct BlackWhiteOp {
    using Values = BlackWhiteValues;
    struct Row {
        const MP_Params& p;
        BlackWhiteWindow window;
        Row(const Values& values, const MP_Params& params, int32_t row) : p(params), window(values, params, row) {}
        float3 effect(int32_t x, float3 c) const
        {
            const float L = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
            const float w = L >= window.threshold(x) ? 1.f : 0.f;
            const float m = MP_temp2_table[int32_t(L * 65535.f) & 0xFFFF];
            auto channel = [&](float ck) {
                const float e = ck * (1.f - m) + w * m;
                return e < 0.f ? 0.f : (e > 1.f ? 1.f : e); // a curve knot outside 0..1 stays in range
            };
            return float3{channel(c.x), channel(c.y), channel(c.z)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { MP_floatToPixel(effect(x, MP_pixelToFloat(s)), d); }
    };
};

struct GreyscaleValues : TaskParamsV {
    float hue_weights[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
};

struct GreyscaleOp {
    using Values = GreyscaleValues;
    struct Row {
        const float* w;
        Row(const Values& v, const MP_Params&, int32_t) : w(v.hue_weights) {}
        float3 effect(int32_t, float3 c) const
        {
            float g = MP_greyscaleValue(c.x * 65535.f, c.y * 65535.f, c.z * 65535.f, w) * MP_SAMPLE_SCALE;
            g = g < 0.f ? 0.f : (g > 1.f ? 1.f : g);
            return float3{g, g, g};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float g = MP_greyscaleValue(float(s[0]), float(s[1]), float(s[2]), w);
            d[0] = d[1] = d[2] = g < 0.f ? uint16_t(0) : (g > 65535.f ? uint16_t(65535) : uint16_t(int32_t(g)));
        }
    };
};

} // namespace

float MP_greyscaleValue(float r, float g, float b, const float* w)
{
    const float v = r > g ? (r > b ? r : b) : (g > b ? g : b);
    if (v <= 0.f)
        return 0.f;
    const float lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float c = v - lo;
    if (c <= 0.f)
        c = 0.001f;
    const float s = c / v;
    float h;
    if (r == v)
        h = (g - b) / c;
    else if (g == v)
        h = (b - r) / c + 2.f;
    else
        h = (r - g) / c + 4.f;
    float H = 60.f * h;
    if (H < 0.f)
        H += 360.f;
    // Linear between the weights of the neighbouring sixths, times 60.
    int32_t k = 0;
    while (k < 5 && H >= 60.f * float(k + 1))
        ++k;
    const float lower = 60.f * float(k);
    const float wt = (lower + 60.f - H) * w[k] + (H - lower) * w[(k + 1) % 6];
    return (wt * s * 0.016666668f + (1.f - s)) * ((r + g + b) * 0.3333f);
}

void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams t)
{
    const auto& v = *static_cast<const BlackWhiteValues*>(t.values);
    const MP_Params& p = *t.params;
    const int64_t wr = int32_t(p.lumr * 16384.f), wg = int32_t(p.lumg * 16384.f), wb = int32_t(p.lumb * 16384.f);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    auto* map = const_cast<uint16_t*>(v.luminance_map);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* s = src + i * 3;
            const int64_t l = (wg * s[1] + wr * s[0] + wb * s[2]) >> 14;
            map[i] = uint16_t((l & 0xFFFF) >> 8);
        }
}

void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, BlackWhiteRows::Mask);
}
void MP_Task_calcPixelBlackWhite(TaskFuncParams t) { MP_Task_fullRows<BlackWhiteOp>(t); }
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams t) { MP_Task_reducedRows<BlackWhiteOp>(t); }
void MP_Task_calcPixelGreyscale(TaskFuncParams t) { MP_Task_fullRows<GreyscaleOp>(t); }
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams t) { MP_Task_reducedRows<GreyscaleOp>(t); }

int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    BlackWhiteValues v;
    int32_t r = int32_t(500.f * MP_value(params, BlackWhiteRows::Radius) * params->previewscalingfactor *
                        params->unit_kernel_multiplier);
    const int32_t t = MP_calcLoopstep(params->loopstep, r, params);
    v.sample_step = t > 0 ? t : 1;
    r = MP_radiusToStep(r, v.sample_step);
    v.radius = r > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : r; // row offsets index lx
    v.white_quantile = MP_value(params, BlackWhiteRows::WhitePoint);
    v.luminance_map = static_cast<const uint16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 4));
    if (v.luminance_map == nullptr)
        return MP_OUTOFMEMORY;
    // One column table for the whole run, had before anything is written.
    const bool panorama = params->panoramamode == 1;
    MP_WrapTable wrap(panorama ? width : 1, true);
    if (panorama && !wrap.ok())
        return MP_OUTOFMEMORY;
    v.wrap = panorama ? &wrap : nullptr;
    MP_PointHostSetup setup{BlackWhiteRows::Layer, BlackWhiteRows::Geometry, MP_Task_calcPixelBlackWhite,
                            MP_Task_calcPixelBlackWhiteReduced};
    setup.progressEvery = 4;
    return MP_runPointHost(width, height, source, dest, params, v, setup, [params, height](BlackWhiteValues& values, bool) {
        MP_runRowPass(MP_TaskPre2_calcPixelBlackWhite, params, &values, height);
        MP_runTablePass(MP_TaskPre1_calcPixelBlackWhite, params, &values);
    });
}

int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    GreyscaleValues v;
    for (int32_t k = 0; k < 6; ++k)
        v.hue_weights[k] = 2.f * MP_value(params, GreyscaleRows::Red + k);
    MP_PointHostSetup setup{GreyscaleRows::Layer, GreyscaleRows::Geometry, MP_Task_calcPixelGreyscale,
                            MP_Task_calcPixelGreyscaleReduced};
    setup.progressEvery = 4;
    return MP_runPointHost(width, height, source, dest, params, v, setup, [](GreyscaleValues&, bool) {});
}
