// The oil painting host: run values, result scratch, geometry, the band workers
// it is given, then the copy of the result scratch into the destination (the
// workers read other source pixels than the one they write).
#include "engine/artistic/MP_oilpaint.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstddef>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_resultscratch.h"
#include "engine/artistic/MP_reliefwindow.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

// The rank test of one pixel: n samples, m of them strictly darker than the
// centre sum F, and the channel sums.
struct OilRank {
    int64_t n = 0, m = 0;
    int64_t sum[3] = {0, 0, 0};
    // The pixel keeps its colour when the darker share lies strictly between a
    // quarter and three quarters, or when no sample was taken.
    bool keeps() const { return n == 0 || ((n >> 2) < m && m < ((3 * n) >> 2)); }
};

// ---- Eight neighbouring pixels side by side ---------------------------------------------
// Where the windows of pixels x .. x + 7 lie inside the row, every lane visits the
// samples of its own window in the one-pixel walk's order; counts and sums are
// integers, so the lanes give exactly the one-pixel ranks.
constexpr int32_t kLanes = relief::kStripe;
using I8 = relief::StripeInt;
using relief::loadRGB8;

struct OilStripe {
    int64_t n = 0;
    int64_t m[kLanes] = {};
    int64_t sum[3][kLanes] = {};
};

// The ranks of pixels x .. x + 7 with centre sums F. A window row's channel sums
// stay below 2^31 (at most 1001 samples of 65535) before they join the totals.
#if defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void oilStripe(const OilpaintValues& v, const MP_Params& p, const relief::GridRows& rows, int32_t x, const int32_t* F,
               OilStripe& out)
{
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    I8 f, m = {};
    std::memcpy(&f, F, sizeof f);
    for (int32_t ky = rows.y0; ky <= rows.y1; ky += v.loopstep) {
        const int32_t h = MP_windowRowHalfWidth(&p, ky);
        const uint16_t* row = src + (size_t(rows.y + ky) * size_t(v.sizex) + size_t(x)) * 3;
        I8 sr = {}, sg = {}, sb = {};
        for (int32_t kx = -h; kx <= h; kx += v.loopstep) {
            I8 r, g, b;
            loadRGB8(row + ptrdiff_t(kx) * 3, r, g, b);
            m -= (r + g + b) < f; // true is -1
            sr += r;
            sg += g;
            sb += b;
            ++out.n;
        }
        for (int32_t i = 0; i < kLanes; ++i) {
            out.sum[0][i] += sr[i];
            out.sum[1][i] += sg[i];
            out.sum[2][i] += sb[i];
        }
    }
    for (int32_t i = 0; i < kLanes; ++i)
        out.m[i] = m[i];
}

struct OilpaintOp {
    using Values = OilpaintValues;
    struct Row {
        const OilpaintValues& v;
        const MP_Params& p;
        relief::GridRows rows;
        // Columns [midBegin, midEnd) have windows inside the row (empty without stripes).
        int32_t midBegin = 0, midEnd = 0;
        mutable int32_t stripe = INT_MIN;
        mutable OilRank ranks[kLanes];
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), rows(relief::gridRows(y, values.kernelsize, values.loopstep, values.sizey,
                                                          values.wrap == nullptr))
        {
            for (int32_t ky = rows.y0; ky <= rows.y1; ky += v.loopstep)
                midBegin = std::max(midBegin, MP_windowRowHalfWidth(&p, ky));
            midEnd = relief::stripes() ? v.sizex - midBegin : midBegin;
        }
        // The rank of column x with centre sum F, where centreAt(i) gives the
        // centre sum of column i exactly as the caller computes F.
        template <class Centre> OilRank rankAt(int32_t x, int64_t F, Centre&& centreAt) const
        {
            const int32_t s = x >= midBegin ? midBegin + (x - midBegin) / kLanes * kLanes : INT_MIN;
            if (x < midBegin || s > midEnd - kLanes)
                return rank(x, F);
            if (s != stripe) {
                int32_t Fs[kLanes];
                for (int32_t i = 0; i < kLanes; ++i)
                    Fs[i] = int32_t(centreAt(s + i));
                OilStripe out;
                oilStripe(v, p, rows, s, Fs, out);
                for (int32_t i = 0; i < kLanes; ++i) {
                    ranks[i].n = out.n;
                    ranks[i].m = out.m[i];
                    for (int ch = 0; ch < 3; ++ch)
                        ranks[i].sum[ch] = out.sum[ch][i];
                }
                stripe = s;
            }
            return ranks[x - s];
        }
        const uint16_t* pixel(int32_t x) const
        {
            return static_cast<const uint16_t*>(v.source) + (size_t(rows.y) * size_t(v.sizex) + size_t(x)) * 3;
        }
        static int64_t fullCentre(float3 c) { return int64_t(int32_t(65535.f * (c.x + c.y + c.z))); }
        static int64_t reducedCentre(const uint16_t* s) { return int64_t(s[0]) + int64_t(s[1]) + int64_t(s[2]); }
        OilRank rank(int32_t x, int64_t F) const
        {
            OilRank r;
            const uint16_t* src = static_cast<const uint16_t*>(v.source);
            relief::walkGrid(rows, x, v.loopstep, v.sizex, v.wrap, [&](int32_t ky) { return MP_windowRowHalfWidth(&p, ky); },
                             [&](int32_t row, int32_t column) {
                                 const uint16_t* s = src + (size_t(row) * size_t(v.sizex) + size_t(column)) * 3;
                                 const int64_t c = int64_t(s[0]) + int64_t(s[1]) + int64_t(s[2]);
                                 ++r.n;
                                 r.m += c < F;
                                 r.sum[0] += s[0];
                                 r.sum[1] += s[1];
                                 r.sum[2] += s[2];
                             });
            return r;
        }
        float3 effect(int32_t x, float3 c) const
        {
            const OilRank r =
                rankAt(x, fullCentre(c), [this](int32_t i) { return fullCentre(MP_pixelToFloat(pixel(i))); });
            if (r.keeps())
                return c;
            const float k = MP_SAMPLE_SCALE / float(r.n);
            return float3{float(r.sum[0]) * k, float(r.sum[1]) * k, float(r.sum[2]) * k};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const OilRank r = rankAt(x, reducedCentre(s), [this](int32_t i) { return reducedCentre(pixel(i)); });
            if (r.keeps()) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                return;
            }
            const float k = 1.f / float(r.n); // a mean of samples stays within 0..65535
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = uint16_t(int32_t(float(r.sum[ch]) * k));
        }
    };
};

} // namespace

void MP_oilpaintRunValues(OilpaintValues& v, const MP_Params& p)
{
    // Above 500 the walk would read window rows the dispatcher never filled.
    const int32_t r0 = std::min(rw::sliderRadius(p, OilpaintRows::Radius), MP_OILPAINT_MAX_RADIUS);
    const int32_t s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p)); // a step of 0 would never advance
    v.loopstep = s;
    v.kernelsize = MP_radiusToStep(r0, s);
    const MP_LayerCombo combo = MP_readLayerCombo(&p, OilpaintRows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = OilpaintRows::Geometry;
}

int32_t MP_oilpaintHost(const OilpaintTasks& tasks, int32_t W, int32_t H, float* source, float* dest, uint32_t,
                        uint32_t outbytes, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    return MP_runIntoResultScratch(W, H, OilpaintRows::Geometry, dest, outbytes, params,
                                   [&](uint16_t* scratch, const MP_WrapTable* wrap) {
        OilpaintValues v;
        MP_oilpaintRunValues(v, *params);
        v.sizex = W;
        v.sizey = H;
        v.source = source;
        v.dest = scratch;
        v.wrap = wrap;
        const MP_TaskFunc worker = MP_needsFullWorker(v.layertype, v.layeropa, params) ? tasks.full : tasks.reduced;
        return MP_runRowBands(worker, MP_taskTemplate(params, &v), H);
    });
}

void MP_Task_calcPixelOilpaint(TaskFuncParams t) { MP_Task_fullRows<OilpaintOp>(t); }
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams t) { MP_Task_reducedRows<OilpaintOp>(t); }

int32_t MP_calcPixelOilpaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params)
{
    return MP_oilpaintHost({MP_Task_calcPixelOilpaint, MP_Task_calcPixelOilpaintReduced}, sizex, sizey, source, dest,
                           inbytes, outbytes, params);
}
