// The comic style's host: run values, buffers, geometry, the luminance pass, the
// table pass and the band workers it is given, then the copy of the result
// scratch into the destination (the workers read other source pixels than the
// one they write, so the destination is written only once they have all ended).
#include "engine/artistic/MP_comic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_reliefwindow.h"
#include "engine/artistic/MP_resultscratch.h"
#include "engine/denoise/MP_rangeweighted.h"

// The rows of the catalogue entry, by the same names.
static_assert(int32_t(ComicRows::Radius) == ComicPaintRows::Radius && int32_t(ComicRows::Layer) == ComicPaintRows::Layer &&
              int32_t(ComicRows::LineWidth) == ComicPaintRows::LineWidth &&
              int32_t(ComicRows::Solarisation) == ComicPaintRows::Solarisation &&
              int32_t(ComicRows::Steps) == ComicPaintRows::Steps && int32_t(ComicRows::Ink) == ComicPaintRows::Ink &&
              int32_t(ComicRows::Geometry) == ComicPaintRows::Geometry &&
              int32_t(ComicRows::Count) == ComicPaintRows::Count);

namespace {

// The kernel rows walked are those lx holds for the registry radius of at most 50.
constexpr int32_t kMaxComicRadius = 50;

// Luminance pass: the range-weighted family's 14-bit luminance of rows [yfrom, yto).
void comicLumTask(TaskFuncParams t)
{
    const ComicValues& v = *static_cast<const ComicValues*>(t.values);
    rw::lumRows(rw::FixedLum(v.lumr, v.lumg, v.lumb), static_cast<const uint16_t*>(v.source),
                const_cast<uint16_t*>(v.lummap16), v.sizex, t.yfrom, t.yto);
}

// Table index of a sample or fill value, kept inside the 16-bit tables: luminance
// weights that do not sum to 1 put the centre outside 0..65535.
inline int32_t tableIndex(int32_t i) { return i < 0 ? 0 : (i > 65535 ? 65535 : i); }
inline int32_t unitIndex(float v) { return v > 0.f ? (v < 1.f ? int32_t(v * 65535.f) : 65535) : 0; }

// One pixel's window (every second row and column) and its colour before the
// output scaling: the line mix times the step factor is (V col + W log(fill)) Z.
struct ComicPixel {
    float V = 0.f, W = 1.f, Z = 1.f;
    float fill[3] = {0.f, 0.f, 0.f};
};

// The sums of one pixel's window: the edge table's values, the samples and their
// channel sums.
struct ComicSums {
    float se = 0.f;
    int64_t n = 0, sum[3] = {0, 0, 0};
};

// ---- Eight neighbouring pixels side by side ---------------------------------------------
// Where the windows of pixels x .. x + 7 lie inside the row, every lane visits the
// samples of its own window in the one-pixel walk's order: its edge sum is the
// same chain of float additions and its counts are integers, so the lanes give
// exactly the one-pixel sums.
constexpr int32_t kLanes = relief::kStripe;
using I8 = relief::StripeInt;
typedef float F8 __attribute__((vector_size(kLanes * sizeof(float))));
typedef uint16_t U16x8 __attribute__((vector_size(kLanes * sizeof(uint16_t))));

// The window sums of pixels x .. x + 7 with centre luminance indices N. A window
// row's channel sums stay below 2^31 before they join the totals.
#if defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void comicStripe(const ComicValues& v, const MP_Params& p, const relief::GridRows& rows, int32_t x, const int32_t* N,
                 ComicSums* out)
{
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    I8 nv;
    std::memcpy(&nv, N, sizeof nv);
    const I8 zero = {}, top = zero + 131071;
    F8 se = {};
    int64_t n = 0, sum[3][kLanes] = {};
    for (int32_t ky = rows.y0; ky <= rows.y1; ky += 2) {
        const int32_t h = MP_windowRowHalfWidth(&p, ky);
        const size_t base = size_t(rows.y + ky) * size_t(v.sizex) + size_t(x);
        I8 sr = {}, sg = {}, sb = {};
        for (int32_t kx = -h; kx <= h; kx += 2) {
            const size_t i = base + size_t(ptrdiff_t(kx));
            U16x8 lum;
            std::memcpy(&lum, v.lummap16 + i, sizeof lum);
            I8 e = 65536 + __builtin_convertvector(lum, I8) - nv;
            e = e < zero ? zero : e;
            e = e > top ? top : e;
            F8 t;
            for (int32_t l = 0; l < kLanes; ++l)
                t[l] = MP_temp_table[e[l]];
            se += t;
            I8 r, g, b;
            relief::loadRGB8(src + i * 3, r, g, b);
            sr += r;
            sg += g;
            sb += b;
            ++n;
        }
        for (int32_t l = 0; l < kLanes; ++l) {
            sum[0][l] += sr[l];
            sum[1][l] += sg[l];
            sum[2][l] += sb[l];
        }
    }
    for (int32_t l = 0; l < kLanes; ++l) {
        out[l].se = se[l];
        out[l].n = n;
        for (int ch = 0; ch < 3; ++ch)
            out[l].sum[ch] = sum[ch][l];
    }
}

class ComicRow {
public:
    ComicRow(const ComicValues& v, const MP_Params& p, int32_t y)
        : m_v(v), m_p(p), m_rows(relief::gridRows(y, v.R, 2, v.sizey, false))
    {
        for (int32_t ky = m_rows.y0; ky <= m_rows.y1; ky += 2)
            m_midBegin = std::max(m_midBegin, MP_windowRowHalfWidth(&p, ky));
        m_midEnd = relief::stripes() ? v.sizex - m_midBegin : m_midBegin;
    }

    // N: the centre's luminance index, Y its luminance; wrap: the run's table, or
    // none where the window never leaves the row; centreAt(i) gives the
    // luminance index of column i exactly as the caller computes N.
    template <class Centre>
    ComicPixel pixel(int32_t x, int32_t N, float Y, const MP_WrapTable* wrap, Centre&& centreAt) const
    {
        const int32_t s = x >= m_midBegin ? m_midBegin + (x - m_midBegin) / kLanes * kLanes : INT_MIN;
        if (x < m_midBegin || s > m_midEnd - kLanes)
            return finish(sums(x, N, wrap), N, Y);
        if (s != m_stripe) {
            int32_t Ns[kLanes];
            for (int32_t i = 0; i < kLanes; ++i)
                Ns[i] = centreAt(s + i);
            comicStripe(m_v, m_p, m_rows, s, Ns, m_sums);
            m_stripe = s;
        }
        return finish(m_sums[x - s], N, Y);
    }

    int32_t y() const { return m_rows.y; }

private:
    ComicSums sums(int32_t x, int32_t N, const MP_WrapTable* wrap) const
    {
        const uint16_t* src = static_cast<const uint16_t*>(m_v.source);
        ComicSums w;
        relief::walkGrid(m_rows, x, 2, m_v.sizex, wrap, [&](int32_t ky) { return MP_windowRowHalfWidth(&m_p, ky); },
                         [&](int32_t row, int32_t column) {
                             const size_t i = size_t(row) * size_t(m_v.sizex) + size_t(column);
                             const int32_t e = 65536 + int32_t(m_v.lummap16[i]) - N;
                             w.se += MP_temp_table[e < 0 ? 0 : (e > 131071 ? 131071 : e)];
                             w.sum[0] += src[i * 3];
                             w.sum[1] += src[i * 3 + 1];
                             w.sum[2] += src[i * 3 + 2];
                             ++w.n;
                         });
        return w;
    }

    ComicPixel finish(const ComicSums& w, int32_t N, float Y) const
    {
        float E = -1.f;
        float3 mean{0.f, 0.f, 0.f};
        if (w.n > 0) {
            E = (w.se / float(w.n) - 0.5f) * 2.f;
            const float k = MP_SAMPLE_SCALE * (1.f / float(w.n));
            mean = float3{float(w.sum[0]) * k, float(w.sum[1]) * k, float(w.sum[2]) * k};
        }
        const int32_t Nc = tableIndex(N);
        const float Ls = MP_temp4_table[Nc];
        float3 fill = mean;
        if (Ls > 0.f && Y > 0.f) {
            const float3 u = MP_normalize(mean);
            const float mx = std::max({u.x, u.y, u.z});
            fill = float3{u.x * (1.f / mx) * Ls, u.y * (1.f / mx) * Ls, u.z * (1.f / mx) * Ls};
        }
        ComicPixel c;
        if (!(E < 0.f)) {
            const float q = 1.f - std::sqrt(std::sqrt(E));
            c.W = q * q;
            c.V = 1.f - c.W;
        }
        c.Z = MP_temp5_table[Nc];
        c.fill[0] = MP_temp2_table[unitIndex(fill.x)];
        c.fill[1] = MP_temp2_table[unitIndex(fill.y)];
        c.fill[2] = MP_temp2_table[unitIndex(fill.z)];
        return c;
    }

    const ComicValues& m_v;
    const MP_Params& m_p;
    relief::GridRows m_rows;
    // Columns [m_midBegin, m_midEnd) have windows inside the row (empty without stripes).
    int32_t m_midBegin = 0, m_midEnd = 0;
    mutable int32_t m_stripe = INT_MIN;
    mutable ComicSums m_sums[kLanes];
};

struct ComicOp {
    using Values = ComicValues;
    struct Row {
        const ComicValues& v;
        const MP_Params& p;
        ComicRow r;
        Row(const Values& values, const MP_Params& params, int32_t y) : v(values), p(params), r(values, params, y) {}
        float luminance(float3 c) const { return v.lumr * c.x + v.lumg * c.y + v.lumb * c.z; }
        static int32_t index(float Y)
        {
            const float Yn = 65535.f * Y; // NaN or out of range from hostile weights: clamped below
            return Yn > -1.f ? (Yn < 131071.f ? int32_t(Yn) : 131071) : -1;
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float Y = luminance(c);
            const int32_t N = index(Y);
            const uint16_t* src = static_cast<const uint16_t*>(v.source) + size_t(r.y()) * size_t(v.sizex) * 3;
            const ComicPixel q = r.pixel(x, N, Y, v.wrap, [&](int32_t i) {
                return index(luminance(MP_pixelToFloat(src + size_t(i) * 3)));
            });
            return float3{(q.V * v.colr + q.W * q.fill[0]) * q.Z, (q.V * v.colg + q.W * q.fill[1]) * q.Z,
                          (q.V * v.colb + q.W * q.fill[2]) * q.Z};
        }
    };
};

inline uint16_t toSample(float v) { return v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0; }

} // namespace

void MP_comicRunValues(ComicValues& v, const MP_Params& p)
{
    const int32_t R = rw::truncRadius(50.f * MP_value(p, ComicRows::Radius) * p.previewscalingfactor *
                                      p.unit_kernel_multiplier);
    v.R = std::clamp(R, 1, kMaxComicRadius);
    v.kernelsize = v.R;
    v.power = 1.f - (MP_value(p, ComicRows::LineWidth) * 0.08f + 0.82f);
    v.strength = 1.f + MP_value(p, ComicRows::Solarisation) * 2.f;
    v.steps = (MP_value(p, ComicRows::Steps) * -0.3f + 0.3f) * 0.99f + 0.005f;
    const float* ink = MP_row(p, ComicRows::Ink);
    v.colr = ink[2];
    v.colg = ink[3];
    v.colb = ink[4];
    const MP_LayerCombo combo = MP_readLayerCombo(&p, ComicRows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = ComicRows::Geometry;
    v.lumr = p.lumr;
    v.lumg = p.lumg;
    v.lumb = p.lumb;
}

int32_t MP_comicPaintHost(const ComicTasks& tasks, int32_t W, int32_t H, float* source, float* dest, uint32_t,
                          uint32_t outbytes, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(W) * size_t(H);

    MP_HostBuffer lum(pixels * 2);
    if (!lum.ok())
        return MP_OUTOFMEMORY;
    return MP_runIntoResultScratch(W, H, ComicRows::Geometry, dest, outbytes, params,
                                   [&](uint16_t* scratch, const MP_WrapTable* wrap) {
        ComicValues v;
        MP_comicRunValues(v, *params);
        v.sizex = W;
        v.sizey = H;
        v.source = source;
        v.dest = scratch;
        v.lummap16 = lum.as<uint16_t>();
        v.wrap = wrap;

        const TaskFuncParams tpl = MP_taskTemplate(params, &v);
        bool cancelled = MP_runRowPass(&comicLumTask, tpl, H);
        cancelled |= MP_runTablePass(tasks.table, tpl);
        if (cancelled) { // the tables or the luminance may be incomplete: no worker runs on them
            MP_reportProgress(1.f);
            return true;
        }
        const MP_TaskFunc worker = MP_needsFullWorker(v.layertype, v.layeropa, params) ? tasks.full : tasks.split;
        return MP_runRowBands(worker, tpl, H);
    });
}

void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams t)
{
    const ComicValues& v = *static_cast<const ComicValues*>(t.values);
    const int32_t from = std::max(t.yfrom, 0), to = std::min(t.yto, 65536);
    for (int32_t k = from; k < to; ++k) {
        const float e = powf(float(k) * MP_SAMPLE_SCALE, v.power + 0.001f);
        MP_temp_table[65536 + k] = e;
        MP_temp_table[65535 - k] = e;
    }
    for (int32_t k = from; k < to; ++k)
        MP_temp2_table[k] = logf(float(k) * MP_SAMPLE_SCALE + 1.f) / logf(2.f);
    for (int32_t k = from; k < to; ++k) {
        const float g = fmodf(float(k) * MP_SAMPLE_SCALE * v.strength, 2.f);
        MP_temp4_table[k] = g <= 1.f ? g : 1.f - (g - 1.f);
    }
    for (int32_t k = from; k < to; ++k) {
        const float x = float(k) * MP_SAMPLE_SCALE;
        MP_temp5_table[k] = std::max(0.001f, x - fmodf(x, v.steps)) / std::max(0.001f, x);
    }
}

void MP_Task_calcPixelComicPaint(TaskFuncParams t) { MP_Task_fullRows<ComicOp>(t); }

void MP_Task_calcPixelComicPaintReduced_split(TaskFuncParams t)
{
    const ComicValues& v = *static_cast<const ComicValues*>(t.values);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    int32_t hmax = 0;
    for (int32_t ky = -v.R; ky <= v.R; ++ky)
        hmax = std::max(hmax, MP_windowRowHalfWidth(t.params, ky));
    const MP_RowStretches s = MP_splitRowStretches(v.sizex, hmax);
    const float col[3] = {v.colr, v.colg, v.colb};
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const ComicRow row(v, *t.params, y);
        const uint16_t* lum = v.lummap16 + size_t(y) * size_t(v.sizex);
        const size_t base = size_t(y) * size_t(v.sizex);
        // The middle stretch's window lies inside the row: no clipping, no wrap.
        auto run = [&](const MP_WrapTable* wrap, int32_t from, int32_t to) {
            for (int32_t x = from; x < to; ++x) {
                const int32_t N = v.lummap16[base + size_t(x)];
                const ComicPixel q = row.pixel(x, N, float(N) * MP_SAMPLE_SCALE, wrap,
                                               [lum](int32_t i) { return int32_t(lum[i]); });
                uint16_t* d = dst + (base + size_t(x)) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = toSample((q.V * col[ch] + q.W * q.fill[ch]) * (65535.f * q.Z));
            }
        };
        run(v.wrap, 0, s.leftEnd);
        run(nullptr, s.midBegin, s.midEnd);
        run(v.wrap, s.rightBegin, v.sizex);
    }
}

int32_t MP_calcPixelComicPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params)
{
    return MP_comicPaintHost({MP_TaskPre1_calcPixelComicPaint, MP_Task_calcPixelComicPaint,
                              MP_Task_calcPixelComicPaintReduced_split},
                             sizex, sizey, source, dest, inbytes, outbytes, params);
}
