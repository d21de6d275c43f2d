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
#include <memory>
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

// The lattice window of row y, slid along the row. Columns sampled for x are
// x - hw + j t, so the window of x + t is that of x without its leftmost column
// and with one more on the right: each class of columns x mod t keeps its own
// 256-bin histogram and moves it by t per step. The threshold edge B and the
// count below it follow the quantile from the class's previous column, so a
// pixel costs two map reads per window row and a few bin moves instead of the
// whole window and a scan of 256 bins; the counts stay exact.
class BlackWhiteWindow {
public:
    BlackWhiteWindow(const BlackWhiteValues& v, const MP_Params& p, int32_t y)
        : m_map(v.luminance_map), m_wrap(v.wrap), m_sizex(v.sizex), m_step(v.sample_step), m_quantile(v.white_quantile)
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
        int64_t samples = 0;
        for (; ky <= yEnd; ky += t) {
            const int32_t hw = MP_windowRowHalfWidth(&p, int32_t(ky));
            const int64_t columns = 2 * int64_t(hw) / t + 1;
            m_rows.push_back(Row{m_map + size_t(y + ky) * size_t(m_sizex), hw, columns * t});
            samples += columns;
        }
        // Sliding costs two reads per row and step, a fresh count about one read per sample.
        const int64_t rows = int64_t(m_rows.size()) > 0 ? int64_t(m_rows.size()) : 1;
        m_maxSteps = samples / (2 * rows) > 1 ? samples / (2 * rows) : 1;
        m_classes = t < kMaxClasses ? t : kMaxClasses;
        m_counts.reset(new Counts[size_t(m_classes)]);
    }

    // A of the window around column x (columns of a row asked in rising order slide).
    float threshold(int32_t x) const
    {
        Counts& c = m_counts[size_t(x % m_step % m_classes)];
        const int64_t gap = int64_t(x) - c.x;
        if (c.x < 0 || gap <= 0 || gap % m_step != 0 || gap / m_step > m_maxSteps)
            recount(c, x);
        else
            for (; c.x < x; c.x += m_step)
                slide(c);
        const int32_t k = int32_t(float(c.n) * m_quantile);
        if (k < 0)
            return 0.f;
        // B: the fewest leading bins whose sum exceeds k (at most 256).
        while (c.edge > 0 && c.below - c.hist[c.edge - 1] > k)
            c.below -= c.hist[--c.edge];
        while (c.edge < 256 && c.below <= k)
            c.below += c.hist[c.edge++];
        return float(c.edge) / 256.f;
    }

private:
    static constexpr int32_t kMaxClasses = 64;
    struct Row {
        const uint16_t* map; // the luminance map row
        int32_t hw;          // half width
        int64_t span;        // from the column a step leaves to the one it enters
    };
    struct Counts {
        int32_t hist[256];
        int32_t x = -1;    // the column the counts are of; -1 none yet
        int32_t n = 0;     // visits
        int32_t edge = 0;  // B of the last threshold
        int32_t below = 0; // sum of bins 0 .. edge - 1
    };

    void add(Counts& c, uint16_t value) const
    {
        ++c.hist[value];
        ++c.n;
        c.below += value < c.edge ? 1 : 0;
    }
    void remove(Counts& c, uint16_t value) const
    {
        --c.hist[value];
        --c.n;
        c.below -= value < c.edge ? 1 : 0;
    }

    void recount(Counts& c, int32_t x) const
    {
        std::memset(c.hist, 0, sizeof c.hist);
        c.x = x;
        c.n = c.edge = c.below = 0;
        const int64_t t = m_step;
        for (const Row& row : m_rows) {
            if (m_wrap != nullptr) {
                for (int64_t kx = -row.hw; kx <= row.hw; kx += t)
                    add(c, row.map[(*m_wrap)(int32_t(x + kx))]);
                continue;
            }
            int64_t kx = -row.hw;
            if (x + kx < 0)
                kx += ((-x - kx) + t - 1) / t * t;
            const int64_t xEnd = row.hw < m_sizex - 1 - x ? row.hw : m_sizex - 1 - x;
            for (; kx <= xEnd; kx += t)
                add(c, row.map[x + kx]);
        }
    }

    // The counts of column c.x moved to c.x + t.
    void slide(Counts& c) const
    {
        for (const Row& row : m_rows) {
            const int64_t leave = int64_t(c.x) - row.hw, enter = leave + row.span;
            if (m_wrap != nullptr) {
                remove(c, row.map[(*m_wrap)(int32_t(leave))]);
                add(c, row.map[(*m_wrap)(int32_t(enter))]);
                continue;
            }
            if (leave >= 0)
                remove(c, row.map[leave]);
            if (enter < m_sizex)
                add(c, row.map[enter]);
        }
    }

    const uint16_t* m_map;
    const MP_WrapTable* m_wrap;
    int32_t m_sizex;
    int32_t m_step;
    float m_quantile;
    std::vector<Row> m_rows;
    int64_t m_maxSteps = 1;
    int32_t m_classes = 1;
    std::unique_ptr<Counts[]> m_counts;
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
