// Erode and dilate. Every pass pulls each pixel towards the weighted mean colour
// of those of its 3 x 3 neighbours that are darker (erode) or brighter (dilate)
// than itself, by the "Maskierung" curve at its own luminance; "Qualität" gives
// 1 to 10 passes, each reading the previous one's result, "Schärfe" how fast
// the weights fall off. A final layer pass mixes the last result into the
// untouched input when a blend mode, opacity or selective area applies.
#include "engine/sharpen/MP_morphology.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"

namespace mp_morph {
// A neighbour darker (brighter) than the pixel adds its weight, any other adds 0.
#define MP_MORPH_ADD(name, cmp)                                                                                      \
    __attribute__((target_clones("avx2", "default"))) void name(                                                     \
        float* __restrict S, float* __restrict s0, float* __restrict s1, float* __restrict s2,                      \
        const int32_t* __restrict P, const uint16_t* __restrict Ln, const float* __restrict r,                       \
        const float* __restrict g, const float* __restrict b, float w, int n)                                        \
    {                                                                                                                 \
        for (int i = 0; i < n; ++i) {                                                                                 \
            const float t = int32_t(Ln[i]) cmp P[i] ? w : 0.f;                                                        \
            S[i] += t;                                                                                                \
            s0[i] += t * r[i];                                                                                        \
            s1[i] += t * g[i];                                                                                        \
            s2[i] += t * b[i];                                                                                        \
        }                                                                                                             \
    }
// The test is strict, so a neighbour of equal luminance adds nothing and a flat area gathers no
// weight. One call handles a single neighbour offset for n pixels in a row: Ln, r, g and b are
// already shifted to that neighbour, while P stays on the centre pixels.
MP_MORPH_ADD(addDarker, <)
MP_MORPH_ADD(addBrighter, >)
#undef MP_MORPH_ADD
} // namespace mp_morph

namespace {

// morphHost reads both operators' parameters through ErodeRows. If a row moved in only one enum,
// dilate would silently take its values from the wrong row, so the build stops instead.
static_assert(int(ErodeRows::Quality) == int(DilateRows::Quality) &&
                  int(ErodeRows::Sharpness) == int(DilateRows::Sharpness) &&
                  int(ErodeRows::Mask) == int(DilateRows::Mask) && int(ErodeRows::Layer) == int(DilateRows::Layer) &&
                  int(ErodeRows::Geometry) == int(DilateRows::Geometry),
              "erode and dilate share their rows");

// One pass over a band of rows. Each row first gets its centre luminances, then the neighbour sums
// of its inner columns in bulk; the remaining columns walk their window pixel by pixel before the
// same blend is applied.
template <bool Dilate> void morphRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_MorphValues*>(t.values);
    const MP_Params* p = t.params;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    // The scratch rows belong to this call, so bands running at the same time share no sums; they
    // are reused from row to row.
    MP_MorphRowSums rows(v.sizex);
    int32_t* own = rows.centre();
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* line = src + size_t(y) * size_t(v.sizex) * 3;
        // The pixel's own luminance in floats; it may lie a step off its map value.
        for (int32_t x = 0; x < v.sizex; ++x) {
            const uint16_t* c = line + 3 * x;
            own[x] = std::min(65535, int(p->lumr * float(c[0]) + p->lumg * float(c[1]) + p->lumb * float(c[2])));
        }
        // Must follow the loop above, because gather compares neighbours with the values in
        // centre(). Its result can be ignored here: covers decides per pixel which path to take.
        rows.gather(v, y, Dilate ? mp_morph::addBrighter : mp_morph::addDarker);
        for (int32_t x = 0; x < v.sizex; ++x) {
            const uint16_t* c = line + 3 * x;
            const int P = own[x];
            float S = 0.f, s0 = 0.f, s1 = 0.f, s2 = 0.f;
            if (rows.covers(x)) {
                rows.at(x, S, s0, s1, s2);
            } else {
                // Columns without bulk sums, such as 0 and 4 in an image 5 wide at radius 1. The
                // index j counts pixels, so it addresses the luminance map directly and the
                // three-channel source times 3.
                MP_morphWindow(v, x, y, [&](float w, size_t j) {
                    const int Ln = v.lum[j];
                    // Has to stay the same strict comparison as in addDarker and addBrighter, or
                    // edge columns would choose neighbours differently from inner ones.
                    if (Dilate ? Ln > P : Ln < P) {
                        const uint16_t* n = src + 3 * j;
                        S += w;
                        s0 += w * float(n[0]);
                        s1 += w * float(n[1]);
                        s2 += w * float(n[2]);
                    }
                });
            }
            uint16_t* o = dst + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            // No neighbour qualified, as at a local minimum when eroding: the sample is copied,
            // which also avoids dividing zero by zero.
            if (!(S > 0.f)) {
                o[0] = c[0], o[1] = c[1], o[2] = c[2];
                continue;
            }
            // Between the sample and the mean; the cap only catches rounding.
            const float m = v.curve[P], k = 1.f - m;
            // Dividing by S cancels the common scale of the weights. With a sample of 1000, a
            // neighbour mean of 600 and m = 0.25 the result is 1000 * 0.75 + 600 * 0.25 = 900.
            o[0] = uint16_t(std::min(65535, int(float(c[0]) * k + s0 / S * m)));
            o[1] = uint16_t(std::min(65535, int(float(c[1]) * k + s1 / S * m)));
            o[2] = uint16_t(std::min(65535, int(float(c[2]) * k + s2 / S * m)));
        }
    }
}

// Shared host of both operators, which differ only in the four tasks handed in. It returns success
// for an empty image and for a cancelled run, and out of memory when a buffer or the geometry
// preparation fails.
int32_t morphHost(int32_t W, int32_t H, float* source, float* dest, MP_Params* params, MP_TaskFunc curveTask,
                  MP_TaskFunc lumTask, MP_TaskFunc passTask, MP_TaskFunc layerTask)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const int32_t N = MP_morphIterations(MP_value(params, ErodeRows::Quality));
    float weights[MP_MORPH_TABLE * MP_MORPH_TABLE];
    MP_morphWeights(MP_value(params, ErodeRows::Sharpness), weights);
    const size_t npix = size_t(W) * size_t(H);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    // Passes alternate between the effect image and a second image, the first
    // reading the caller's source, which stays untouched until the last step.
    MP_HostBuffer lum(npix * 2);
    // A single pass never writes to the second image, so one byte is enough to keep the ok() test
    // below uniform.
    MP_HostBuffer work(N > 1 ? npix * 6 : 1);
    MP_WrapTable wrap(pano ? W : 1);
    void* effect = lum.ok() && work.ok() && wrap.ok() ? MP_UpdateBuffer(npix * 6) : nullptr;
    if (!effect || MP_calcPrepareGeometry(W, H, ErodeRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    MP_MorphValues v;
    MP_initSharpenValues(v, W, H, params, lum.as<uint16_t>(), ErodeRows::Layer, ErodeRows::Geometry);
    v.splineRow = ErodeRows::Mask;
    v.weights = weights;
    v.radius = 1;
    v.wrap = &wrap;
    // Built before source and dest are set: the passes see the values changed in the loop because
    // the template refers to v itself, so v must outlive every run.
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runTablePass(curveTask, tpl);
    void* in = source;
    void* buffers[2] = {effect, work.as<void>()};
    for (int32_t i = 0; i < N; ++i) {
        v.source = in;
        // With three passes the data goes source, effect, work, effect; input and output of a pass
        // are never the same image.
        v.dest = buffers[i & 1];
        // The map has to be rebuilt from the current input before each pass, since the neighbours
        // are compared by it and the previous pass changed the colours.
        cancelled |= MP_runRowPass(lumTask, tpl, H);
        cancelled |= MP_runRowBands(passTask, tpl, H, MP_BandPolicy{16, MP_ProgressPolicy{0}});
        in = v.dest;
        MP_reportProgress(float(i + 1) / float(N));
    }
    // A cancelled run leaves passes unwritten: the destination keeps what it held.
    if (cancelled)
        return MP_SUCCESS;
    // The last result may lie in either buffer, depending on whether N is odd or even, so work
    // must still be alive here. The original source goes along as the image to mix into.
    MP_finishEffectImage(layerTask, params, W, H, source, dest, in, ErodeRows::Layer, ErodeRows::Geometry);
    return MP_SUCCESS;
}

} // namespace

// Four rows of sums (weight and three colours), three rows of colour planes and one row of centre
// luminances, all indexed by the image column.
MP_MorphRowSums::MP_MorphRowSums(int32_t width)
    : m_width(width), m_sums(size_t(width) * 4), m_planes(size_t(width) * 3), m_centre(size_t(width))
{
}

// Sums the window of every column whose neighbours lie inside the row, taking one neighbour offset
// at a time across the whole run instead of one pixel at a time. The centre row must be filled
// beforehand. It returns false, with no sums formed, when the image is too narrow: width 2 at
// radius 1 gives the empty range 1 to 1.
bool MP_MorphRowSums::gather(const MP_MorphValues& v, int32_t y, MP_MorphAddFunc add)
{
    const int32_t W = m_width, K = v.radius;
    m_xa = K;
    m_xb = W - K;
    if (m_xb <= m_xa)
        return false;
    const int n = m_xb - m_xa;
    float* sum[4];
    for (int k = 0; k < 4; ++k) {
        sum[k] = m_sums.data() + size_t(k) * size_t(W) + size_t(m_xa);
        std::fill(sum[k], sum[k] + n, 0.f);
    }
    float *r = m_planes.data(), *g = r + W, *b = g + W;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    // Rows beyond the top or bottom are left out, not repeated; row 0 at radius 1 sums rows 0 and
    // 1 only.
    for (int32_t yy = std::max(0, y - K); yy <= std::min(v.sizey - 1, y + K); ++yy) {
        const uint16_t* line = src + size_t(yy) * size_t(W) * 3;
        for (int32_t x = 0; x < W; ++x)
            r[x] = float(line[3 * x]), g[x] = float(line[3 * x + 1]), b[x] = float(line[3 * x + 2]);
        const uint16_t* lum = v.lum + size_t(yy) * size_t(W);
        // Points at the middle of the table row for this vertical offset, so w[dx] may take a
        // negative dx. This needs K to be no larger than MP_MORPH_MAX_RADIUS.
        const float* w = v.weights + (yy - y + MP_MORPH_MAX_RADIUS) * MP_MORPH_TABLE + MP_MORPH_MAX_RADIUS;
        for (int32_t dx = -K; dx <= K; ++dx) {
            // Start of the shifted run. For width 10 and radius 1, n is 8: dx = -1 reads columns 0
            // to 7 and dx = 1 reads 2 to 9, so no read leaves the row.
            const int32_t at = m_xa + dx;
            add(sum[0], sum[1], sum[2], sum[3], m_centre.data() + m_xa, lum + at, r + at, g + at, b + at, w[dx], n);
        }
    }
    return true;
}

// Hands the finished effect image and the untouched source to the layer task. It uses a value
// record of its own, so the caller's pass values are not disturbed.
void MP_finishEffectImage(MP_TaskFunc layerTask, MP_Params* params, int32_t W, int32_t H, float* source, float* dest,
                          void* effect, int32_t layerRow, int32_t geometryRow)
{
    TaskParamsV lv;
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    MP_setHostValues(lv, W, H, source, dest, combo, geometryRow);
    lv.effect_buffer = effect;
    MP_finishTwoPass(layerTask, MP_taskTemplate(params, &lv), lv,
                     MP_needsFullWorker(combo.layertype, combo.layeropa, params), size_t(W) * size_t(H) * 6,
                     MP_BandPolicy{64, MP_ProgressPolicy{0}});
}

// The extra 0.01 keeps a product that lands just under a whole number from losing a pass when
// truncated: a unit of 0.5 gives 5.51, so 5 passes, and 1 gives 10.01, so 10.
int32_t MP_morphIterations(float quality) { return std::clamp(int32_t(9.f * MP_sliderUnit(quality) + 1.01f), 1, 10); }

// Fills only the 3 x 3 cells around the table's centre and leaves zeros elsewhere. At sigma 0 a
// side neighbour weighs exp(-0.5), about 0.61, and a diagonal one exp(-1), about 0.37, before the
// common division; at sigma 0.98 they fall to about 0.23 and 0.05.
void MP_morphWeights(float sharpness, float* table)
{
    std::fill(table, table + MP_MORPH_TABLE * MP_MORPH_TABLE, 0.f);
    const float sigma = 0.98f * MP_sliderUnit(sharpness);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            table[(dy + MP_MORPH_MAX_RADIUS) * MP_MORPH_TABLE + dx + MP_MORPH_MAX_RADIUS] =
                expf(-float(dx * dx + dy * dy) * (sigma + 0.5f)) / 65535.f;
}

void MP_TaskPre1_calcPixelErode(TaskFuncParams t) { MP_TaskSharpenMaskCurve(t); }
void MP_TaskPre1_calcPixelDilate(TaskFuncParams t) { MP_TaskSharpenMaskCurve(t); }
void MP_TaskPre2_calcPixelErode(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
void MP_TaskPre2_calcPixelDilate(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
// The template flag alone turns the pass from darker to brighter neighbours.
void MP_Task_calcPixelErodeReduced(TaskFuncParams t) { morphRows<false>(t); }
void MP_Task_calcPixelDilateReduced(TaskFuncParams t) { morphRows<true>(t); }
void MP_TaskLayer_calcPixelErode(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp>(t); }
void MP_TaskLayer_calcPixelDilate(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp>(t); }

// The pixel sizes are ignored: the passes read and write three 16-bit channels per pixel whatever
// the caller states.
int32_t MP_calcPixelErode(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    return morphHost(W, H, source, dest, params, MP_TaskPre1_calcPixelErode, MP_TaskPre2_calcPixelErode,
                     MP_Task_calcPixelErodeReduced, MP_TaskLayer_calcPixelErode);
}

int32_t MP_calcPixelDilate(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    return morphHost(W, H, source, dest, params, MP_TaskPre1_calcPixelDilate, MP_TaskPre2_calcPixelDilate,
                     MP_Task_calcPixelDilateReduced, MP_TaskLayer_calcPixelDilate);
}
