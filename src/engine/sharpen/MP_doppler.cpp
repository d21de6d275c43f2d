// Doppler. Neighbours of equal luminance do not count and strongly different
// ones count most: the weight of a neighbour is |Ln - L| times a spatial weight
// that "Schärfe" turns from flat (0) into a Gaussian of spread r (1); "Qualität"
// sets the radius r (1..10). The window walk is the morphology family's.
#include "engine/sharpen/MP_doppler.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/sharpen/MP_morphology.h"

namespace mp_doppler {
// The sums of one window offset for the pixels [0, n) of a row: P = |Ln - L| w
// (0 where the luminances agree, which leaves every sum as it was), S += P and
// each channel sum += P x sample. Every pixel keeps its own order of additions,
// so the wider instruction set gives the same sums as the walk.
__attribute__((target_clones("avx2", "default"))) void addOffset(float* __restrict S, float* __restrict s0,
                                                                 float* __restrict s1, float* __restrict s2,
                                                                 const int32_t* __restrict L,
                                                                 const uint16_t* __restrict Ln,
                                                                 const float* __restrict r, const float* __restrict g,
                                                                 const float* __restrict b, float w, int n)
{
    for (int i = 0; i < n; ++i) {
        const int32_t d = int32_t(Ln[i]) - L[i];
        const float P = float(d < 0 ? -d : d) * w;
        S[i] += P;
        s0[i] += P * r[i];
        s1[i] += P * g[i];
        s2[i] += P * b[i];
    }
}
} // namespace mp_doppler

namespace {

// The centre luminance in floats on the 16-bit scale; it may lie a few steps off the map value.
inline int centreLum(const MP_Params& p, float3 c) { return int(65535.f * (p.lumr * c.x + p.lumg * c.y + p.lumb * c.z)); }

struct DopplerOp {
    using Values = MP_MorphValues;
    struct Row {
        const MP_MorphValues& v;
        const MP_Params& p;
        const int32_t y;
        MP_MorphRowSums sums;

        Row(const MP_MorphValues& values, const MP_Params& params, int32_t row)
            : v(values), p(params), y(row), sums(values.sizex)
        {
            const uint16_t* line = static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3;
            int32_t* L = sums.centre();
            for (int32_t x = 0; x < v.sizex; ++x)
                L[x] = centreLum(p, MP_pixelToFloat(line + 3 * x));
            sums.gather(v, y, mp_doppler::addOffset);
        }

        float3 effect(int32_t x, float3 c) const
        {
            const int L = centreLum(p, c);
            float sS = 0.f, t0 = 0.f, t1 = 0.f, t2 = 0.f;
            if (sums.covers(x)) {
                sums.at(x, sS, t0, t1, t2);
            } else {
                const uint16_t* src = static_cast<const uint16_t*>(v.source);
                MP_morphWindow(v, x, y, [&](float w, size_t j) {
                    const uint16_t* n = src + 3 * j;
                    const float P = float(std::abs(int(v.lum[j]) - L)) * w;
                    sS += P;
                    t0 += P * float(n[0]);
                    t1 += P * float(n[1]);
                    t2 += P * float(n[2]);
                });
            }
            const float3 nb = sS > 0.f ? float3{t0 / sS / 65535.f, t1 / sS / 65535.f, t2 / sS / 65535.f} : c;
            const float m = v.curve[L & 0xFFFF], k = 1.f - m;
            return float3{c.x * k + nb.x * m, c.y * k + nb.y * m, c.z * k + nb.z * m};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float3 e = effect(x, MP_pixelToFloat(src));
            MP_floatToPixel(float3{MP_clampUnit(e.x), MP_clampUnit(e.y), MP_clampUnit(e.z)}, dst);
        }
    };
};

} // namespace

void MP_dopplerWeights(int32_t r, float sigma, float h, float* table)
{
    std::fill(table, table + MP_MORPH_TABLE * MP_MORPH_TABLE, 0.f);
    r = std::clamp(r, 0, MP_MORPH_MAX_RADIUS);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            table[(dy + MP_MORPH_MAX_RADIUS) * MP_MORPH_TABLE + dx + MP_MORPH_MAX_RADIUS] =
                (expf(-float(dx * dx + dy * dy) / (sigma * sigma)) * h + (1.f - h)) / 65535.f;
}

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams t) { MP_TaskSharpenMaskCurve(t); }
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
void MP_Task_calcPixelDoppler(TaskFuncParams t) { MP_Task_fullRows<DopplerOp>(t); }
void MP_Task_calcPixelDopplerReduced(TaskFuncParams t) { MP_Task_reducedRows<DopplerOp>(t); }

int32_t MP_calcPixelDoppler(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t, MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t npix = size_t(W) * size_t(H);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    MP_HostBuffer lum(npix * 2);
    MP_WrapTable wrap(pano ? W : 1); // one table for the whole run
    void* effect = lum.ok() && wrap.ok() ? MP_UpdateBuffer(npix * 6) : nullptr;
    if (!effect || MP_calcPrepareGeometry(W, H, DopplerRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    MP_MorphValues v;
    MP_initSharpenValues(v, W, H, params, lum.as<uint16_t>(), DopplerRows::Layer, DopplerRows::Geometry);
    v.splineRow = DopplerRows::Mask;
    v.source = source;
    v.dest = effect;
    v.wrap = &wrap;
    bool cancelled = MP_runRowPass(MP_TaskPre2_calcPixelDoppler, params, &v, H);
    cancelled |= MP_runTablePass(MP_TaskPre1_calcPixelDoppler, params, &v);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);

    const float s = MP_sliderUnit(MP_value(params, DopplerRows::Sharpness));
    v.radius = MP_morphIterations(MP_value(params, DopplerRows::Quality));
    float weights[MP_MORPH_TABLE * MP_MORPH_TABLE];
    MP_dopplerWeights(v.radius, float(v.radius) * (0.5f * s + 0.5f), powf(s, 0.75f), weights);
    v.weights = weights;
    MP_BandPolicy bands{16, MP_ProgressPolicy{v.radius > 4 ? 4 : 8}};
    cancelled |= MP_runRowBands(full ? MP_Task_calcPixelDoppler : MP_Task_calcPixelDopplerReduced,
                                MP_taskTemplate(params, &v), H, bands);
    // A cancelled run leaves rows of the effect image unwritten: the image stays as it was.
    if (!cancelled)
        std::memcpy(dest, effect, npix * 6);
    return MP_SUCCESS;
}
