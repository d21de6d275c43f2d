#include "engine/artistic/MP_relief.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/effects/MP_effecthost.h"

namespace {

constexpr float kSlopeGain = 10.f;
constexpr int32_t kWeightCentre = MP_RELIEF_MAX_RADIUS; // localexp[kWeightCentre + j] = w(j)
constexpr int32_t kAbsWeightCentre = MP_LOCALEXP_SIZE + MP_RELIEF_MAX_RADIUS;

struct ReliefValues : MP_HostValues {
    int32_t R = 1;
    float lightx = 0.f;
    float lighty = 0.f;
    float lightz = 0.1f;
    float exponent = 1.f;
    const float* heights = nullptr;
    const MP_WrapTable* wrap = nullptr; // panorama mode only
    // Column half-width of window row ky at half[ky + R]: lx[500 + ky], never
    // wider than R (the weights end there), and the widest of them.
    int32_t half[2 * MP_RELIEF_MAX_RADIUS + 1] = {};
    int32_t hmax = 0;
};

// The light of the pixels of one image row: the window rows clipped to the
// image, the light length once per row.
class ReliefRow {
public:
    ReliefRow(const ReliefValues& v, int32_t y)
        : m_v(v), m_y(y), m_y0(y - v.R >= 0 ? -v.R : -y), m_y1(y + v.R < v.sizey - 1 ? v.R : v.sizey - 1 - y),
          m_lightLength(std::sqrt(v.lightx * v.lightx + v.lighty * v.lighty + v.lightz * v.lightz)),
          m_heights(v.heights + size_t(y) * size_t(v.sizex))
    {
    }
    float height(int32_t x) const { return m_heights[x]; }

    // The light table's factor for centre value c at column x; Clip = false only
    // where every window column lies inside the row (the split worker's middle).
    template <bool Clip = true> float light(int32_t x, float c) const
    {
        const float* w = localexp + kWeightCentre;
        const float* aw = localexp + kAbsWeightCentre;
        const int32_t W = m_v.sizex;
        float Sx = 0.f, Nx = 0.f, Sy = 0.f, Ny = 0.f;
        for (int32_t ky = m_y0; ky <= m_y1; ++ky) {
            const int32_t h = m_v.half[ky + m_v.R];
            const float* row = m_v.heights + size_t(m_y + ky) * size_t(W);
            float Dr = 0.f;
            int32_t x0 = -h, x1 = h;
            if (m_v.wrap != nullptr) {
                for (int32_t kx = x0; kx <= x1; ++kx) {
                    const float d = c - row[(*m_v.wrap)(x + kx)];
                    Dr += d;
                    Sx += d * w[kx];
                    Nx += aw[kx];
                }
            } else {
                if (Clip) {
                    x0 = x - h >= 0 ? -h : -x;
                    x1 = x + h < W - 1 ? h : W - 1 - x;
                }
                for (int32_t kx = x0; kx <= x1; ++kx) {
                    const float d = c - row[x + kx];
                    Dr += d;
                    Sx += d * w[kx];
                    Nx += aw[kx];
                }
            }
            Sy += Dr * w[ky];
            Ny += float(x1 - x0 + 1) * aw[ky];
        }
        if (Nx > 0.f)
            Sx = Sx * kSlopeGain / Nx;
        if (Ny > 0.f)
            Sy = Sy * kSlopeGain / Ny;
        return MP_temp_table[MP_reliefLightIndex(Sx, Sy, m_v.lightx, m_v.lighty, m_v.lightz, m_lightLength)];
    }

private:
    const ReliefValues& m_v;
    int32_t m_y, m_y0, m_y1;
    float m_lightLength;
    const float* m_heights;
};

inline uint16_t unitToSample(float v) { return v < 0.f ? 0 : (v > 1.f ? 65535 : uint16_t(int32_t(v * 65535.f))); }

template <bool Clip> inline void waxReducedPixel(const ReliefRow& row, int32_t x, const uint16_t* s, uint16_t* d)
{
    const float f = row.light<Clip>(x, row.height(x));
    for (int k = 0; k < 3; ++k) {
        const float v = float(s[k]) * f;
        d[k] = v < 65535.f ? uint16_t(int32_t(v)) : 65535;
    }
}

// "Wachsbild": colour x light; the full worker centres on the luminance of the
// source colour, the split worker on the height map.
struct WaxOp {
    using Values = ReliefValues;
    struct Row {
        const MP_Params& p;
        ReliefRow r;
        Row(const Values& v, const MP_Params& params, int32_t y) : p(params), r(v, y) {}
        float3 effect(int32_t x, float3 c) const
        {
            const float f = r.light(x, p.lumr * c.x + p.lumg * c.y + p.lumb * c.z);
            return float3{c.x * f, c.y * f, c.z * f};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { waxReducedPixel<true>(r, x, s, d); }
    };
};

// "Folie": every channel at least the light, centred on the height map.
struct PlasticsOp {
    using Values = ReliefValues;
    struct Row {
        ReliefRow r;
        Row(const Values& v, const MP_Params&, int32_t y) : r(v, y) {}
        float3 effect(int32_t x, float3 c) const
        {
            const float f = r.light(x, r.height(x));
            return float3{c.x > f ? c.x : f, c.y > f ? c.y : f, c.z > f ? c.z : f};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float f = r.light(x, r.height(x));
            for (int k = 0; k < 3; ++k) {
                const float v = float(s[k]) * MP_SAMPLE_SCALE;
                d[k] = unitToSample(v > f ? v : f);
            }
        }
    };
};

void heightRows(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    const int64_t wr = int64_t(16384.f * t.params->lumr);
    const int64_t wg = int64_t(16384.f * t.params->lumg);
    const int64_t wb = int64_t(16384.f * t.params->lumb);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    float* heights = const_cast<float*>(v.heights);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (size_t i = size_t(y) * size_t(v.sizex), e = i + size_t(v.sizex); i < e; ++i) {
            const uint16_t* s = src + i * 3;
            heights[i] = float((s[0] * wr + s[1] * wg + s[2] * wb) >> 14) * MP_SAMPLE_SCALE;
        }
}

void lightTable(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    const float gain = v.exponent * 0.5f + 1.f;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, v.exponent) * gain;
}

struct ReliefRowIds {
    int32_t radius, sharpness, position, layer, geometry;
};

// The host of both operators: height map, panorama wrap table, geometry, the
// height pass, the slope weights, the light table, then the row bands.
template <class Op>
int32_t runRelief(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t outbytes, MP_Params* params,
                  const ReliefRowIds& rows, MP_TaskFunc full, MP_TaskFunc reduced, MP_TaskFunc heightPass,
                  MP_TaskFunc tablePass)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    ReliefValues v;
    v.R = MP_reliefRadius(MP_value(params, rows.radius), params);
    v.exponent = 2.f * MP_value(params, rows.sharpness) + 0.001f;
    v.lightx = MP_row(params, rows.position)[0] - 0.5f;
    v.lighty = MP_row(params, rows.position)[1] - 0.5f;
    float* heights = static_cast<float*>(MP_UpdateBuffer(size_t(sizex) * size_t(sizey) * 4));
    if (heights == nullptr)
        return MP_OUTOFMEMORY;
    std::optional<MP_WrapTable> wrap;
    if (MP_UI_GetPanoramaMode() != 0) {
        wrap.emplace(sizex, true);
        if (!wrap->ok())
            return MP_OUTOFMEMORY;
        v.wrap = &*wrap;
    }
    auto prePass = [&](ReliefValues& values) {
        values.heights = heights;
        const TaskFuncParams tpl = MP_taskTemplate(params, &values);
        MP_runRowPass(heightPass, tpl, sizey);
        MP_setReliefWeights(values.R);
        for (int32_t ky = -values.R; ky <= values.R; ++ky) {
            const int32_t h = MP_windowRowHalfWidth(params, ky);
            values.half[ky + values.R] = h < values.R ? h : values.R;
            values.hmax = values.half[ky + values.R] > values.hmax ? values.half[ky + values.R] : values.hmax;
        }
        MP_runTablePass(tablePass, tpl);
        return true;
    };
    return MP_runEffectHost<Op>(sizex, sizey, source, dest, outbytes, params, v,
                                {rows.layer, rows.geometry, 1, false, full, reduced}, prePass);
}

} // namespace

int32_t MP_reliefRadius(float slider, const MP_Params* params)
{
    const float r = 50.f * slider * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!(r >= 1.f))
        return 1;
    return r < float(MP_RELIEF_MAX_RADIUS) ? int32_t(r) : MP_RELIEF_MAX_RADIUS;
}

void MP_setReliefWeights(int32_t R)
{
    R = R < 1 ? 1 : (R > MP_RELIEF_MAX_RADIUS ? MP_RELIEF_MAX_RADIUS : R);
    for (int32_t j = -R; j <= R; ++j) {
        const float m = float(R) / float((j < 0 ? -j : j) + 1);
        const float w = j < 0 ? -m : (j > 0 ? m : 0.f);
        localexp[kWeightCentre + j] = w;
        localexp[kAbsWeightCentre + j] = std::fabs(w);
    }
}

int32_t MP_reliefLightIndex(float X, float Y, float lx, float ly, float lz, float lightLength)
{
    const float a = (X * lx + Y * ly + lz) / (std::sqrt(X * X + Y * Y + 1.f) * lightLength);
    const float i = std::fabs(a * 65535.f);
    return i < 65535.f ? int32_t(i) : 65535; // rounding above 1 and NaN stay inside the table
}

void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams t) { lightTable(t); }
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams t) { heightRows(t); }
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams t) { lightTable(t); }
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams t) { heightRows(t); }

void MP_Task_calcPixelWaxPaint(TaskFuncParams t) { MP_Task_fullRows<WaxOp>(t); }
void MP_Task_calcPixelPlastics(TaskFuncParams t) { MP_Task_fullRows<PlasticsOp>(t); }
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams t) { MP_Task_reducedRows<PlasticsOp>(t); }

void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const MP_RowStretches s = MP_splitRowStretches(v.sizex, v.hmax);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const ReliefRow row(v, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        auto run = [&](auto clip, int32_t from, int32_t to) {
            for (int32_t x = from; x < to; ++x)
                waxReducedPixel<decltype(clip)::value>(row, x, src + base + size_t(x) * 3,
                                                       dst + base + size_t(x) * 3);
        };
        if (v.wrap != nullptr) {
            run(std::true_type{}, 0, v.sizex); // every column wraps
            continue;
        }
        run(std::true_type{}, 0, s.leftEnd);
        run(std::false_type{}, s.midBegin, s.midEnd);
        run(std::true_type{}, s.rightBegin, v.sizex);
    }
}

int32_t MP_calcPixelWaxPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    using namespace WaxPaintRows;
    return runRelief<WaxOp>(sizex, sizey, source, dest, outbytes, params, {Radius, Sharpness, Position, Layer, Geometry},
                            MP_Task_calcPixelWaxPaint, MP_Task_calcPixelWaxPaintReduced_split,
                            MP_TaskPre2_calcPixelWaxPaint, MP_TaskPre1_calcPixelWaxPaint);
}

int32_t MP_calcPixelPlastics(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    using namespace PlasticsRows;
    return runRelief<PlasticsOp>(sizex, sizey, source, dest, outbytes, params,
                                 {Details, Transparency, Position, Layer, Geometry}, MP_Task_calcPixelPlastics,
                                 MP_Task_calcPixelPlasticsReduced, MP_TaskPre2_calcPixelPlastics,
                                 MP_TaskPre1_calcPixelPlastics);
}
