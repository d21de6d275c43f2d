// Iterative tone mapping: four kernels that iterate a Fattal step at a low mask
// weight followed by a soft local-contrast pass on one work buffer, blend the
// result back into the source through the user's mask spline, and apply the
// layer mode, opacity and geometry last.
//
//   TMiterbrillance / TMiterHDbrillance: the soft-contrast pass with a bell-shaped
//       mask, four or ten iterations;
//   TMitercontrast / TMiterHDcontrast: the soft-detail pass with a mask falling
//       from 1 to 0, four or ten iterations.
// The HD variants take ten gentler steps. The Fattal steps and the soft passes
// share the driver's luminance picture and colour map.
#include "engine/tonemap/MP_tonemap.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/light/MP_softcontrast.h"

namespace {

using SoftPass = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*, uint16_t*,
                             uint16_t*);

// The rows of an iterating kernel's record (the user's) and of a soft pass's
// record, each by its own kernel's names.
struct IterRows {
    int32_t strength, mask, layer, geometry;
};
struct SoftRows {
    int32_t smoothing, strength, mask, layer, geometry;
};
#define MP_ITER_ROWS(word) IterRows{word##Rows::Strength, word##Rows::Mask, word##Rows::Layer, word##Rows::Geometry}
constexpr SoftRows kSoftContrastRows{SoftContrastRows::Smoothing, SoftContrastRows::Strength, SoftContrastRows::Mask,
                                     SoftContrastRows::Layer, SoftContrastRows::Geometry};
constexpr SoftRows kSoftDetailRows{SoftDetailRows::Smoothing, SoftDetailRows::Details, SoftDetailRows::Mask,
                                   SoftDetailRows::Layer, SoftDetailRows::Geometry};

// One kernel of the family.
struct IterKind {
    int iterations;          // R
    float fattalMask;        // M: the flat mask of every Fattal step
    SoftPass soft;           // the soft pass after it
    const float (*softMask)[6];
    bool hd;                 // ten gentler iterations
    IterRows rows;           // the kernel's own record
    SoftRows softRows;       // the soft pass's record
};

constexpr float kBellMask[6] = {0.f, 0.8f, 1.f, 1.f, 0.8f, 0.f};
constexpr float kFallingMask[6] = {1.f, 0.9f, 0.65f, 0.35f, 0.1f, 0.f};

void setKnots(float* row, const float (&ys)[6])
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * float(k);
        row[2 * k + 1] = ys[k];
    }
}

// Soft-pass strength of the kernel for v = 0.01 + 0.99 u.
float softStrength(const IterKind& kind, float v)
{
    const float div = kind.hd ? 2.5f : 1.f;
    if (kind.soft == &MP_ITER_calcPixelSoftContrast)
        return 0.5f - std::min(0.5f, 0.1f * v / div);
    return std::min(0.5f, 0.5f * v / div) + 0.5f;
}

// The Fattal step's settings in the private record: flat mask M, no layer, no
// geometry. The user's other rows pass on (the step reads them as a Fattal record).
void setFattalStep(MP_Params& copy, const MP_Params& user, const IterKind& kind)
{
    std::memcpy(&copy, &user, sizeof(MP_Params));
    const float M = kind.fattalMask;
    setKnots(MP_row(copy, TMfattalRows::Mask), {M, M, M, M, M, M});
    MP_row(copy, TMfattalRows::Layer)[0] = 0.f;
    MP_row(copy, TMfattalRows::Layer)[1] = 100.f;
    std::memset(MP_row(copy, TMfattalRows::Geometry), 0, MP_ROW_BYTES);
}

// The soft pass's settings: radius, strength, mask spline, no layer, no geometry.
void setSoftPass(MP_Params& copy, const IterKind& kind, int k, float v)
{
    const SoftRows& r = kind.softRows;
    const float radius = kind.hd ? float(k) / 10.f * 3.f : float(k) * 0.25f * 3.f;
    MP_value(copy, r.smoothing) = radius;
    MP_value(copy, r.strength) = softStrength(kind, v);
    setKnots(MP_row(copy, r.mask), *kind.softMask);
    MP_row(copy, r.layer)[0] = 0.f;
    MP_row(copy, r.layer)[1] = 100.f;
    std::memset(MP_row(copy, r.geometry), 0, MP_ROW_BYTES);
}

struct BlendValues : TaskParamsV {
    const uint16_t* src = nullptr;
    uint16_t* work = nullptr;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
    int32_t maskRow = 0; // the blend curve's row
};

void MP_TaskPre_calcPixelTMiter(TaskFuncParams t)
{
    const BlendValues& v = *static_cast<const BlendValues*>(t.values);
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, v.maskRow);
}

// The source blended back into the work buffer in 14-bit fixed point, weighted by
// the spline at the source's luminance.
void MP_Task_calcPixelTMiterSplineBlend(TaskFuncParams t)
{
    const BlendValues& v = *static_cast<const BlendValues*>(t.values);
    const int32_t wr = int32_t(v.lumr * 16383.f), wg = int32_t(v.lumg * 16383.f), wb = int32_t(v.lumb * 16383.f);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex) * 3;
        const uint16_t* s = v.src + row;
        uint16_t* w = v.work + row;
        for (int32_t x = 0; x < v.sizex; ++x, s += 3, w += 3) {
            const int32_t Ls = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
            const int32_t a = int32_t(MP_temp2_table[Ls & 0xffff] * 16384.f);
            const int32_t b = 16384 - a;
            for (int c = 0; c < 3; ++c) {
                const int32_t o = (int32_t(s[c]) * b + int32_t(w[c]) * a) >> 14;
                w[c] = uint16_t(std::clamp(o, 0, 65535));
            }
        }
    }
}

int32_t runIter(const IterKind& kind, int32_t W, int32_t H, float* source, float* dest, uint32_t sbpp,
                uint32_t dbpp, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(W) * size_t(H);
    const float u = MP_value(params, kind.rows.strength);
    MP_HostBuffer lum(pixels * 2), colmap(pixels * 6), work(pixels * dbpp), record(sizeof(MP_Params));
    if (!lum.ok() || !colmap.ok() || !work.ok() || !record.ok())
        return MP_OUTOFMEMORY;
    MP_Params& copy = *record.as<MP_Params>();
    float* w = work.as<float>();
    _progressdelta *= kind.hd ? 1.f / 20.f : 0.125f;
    const float v = 0.01f + 0.99f * u;
    for (int k = 1; k <= kind.iterations; ++k) {
        setFattalStep(copy, *params, kind);
        MP_ITER_calcPixelTMfattal(W, H, k == 1 ? source : w, w, sbpp, dbpp, &copy, lum.as<uint16_t>(),
                                  colmap.as<uint16_t>());
        _progressstart += _progressdelta;
        setSoftPass(copy, kind, k, v);
        kind.soft(W, H, w, w, sbpp, dbpp, &copy, lum.as<uint16_t>(), colmap.as<uint16_t>());
        _progressstart += _progressdelta;
    }
    MP_TMiterSplineBlend(W, H, reinterpret_cast<const uint16_t*>(source), work.as<uint16_t>(), params,
                         kind.rows.mask);
    if (MP_calcPrepareGeometry(W, H, kind.rows.geometry, params) != 0)
        return MP_OUTOFMEMORY;

    TaskParamsV tv;
    MP_setHostValues(tv, W, H, source, dest, MP_readLayerCombo(params, kind.rows.layer), kind.rows.geometry);
    tv.effect_buffer = w;
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    MP_finishTwoPass(&MP_Task_fullRows<MP_EffectImageOp, MP_GeometryBlend::Always>, MP_taskTemplate(params, &tv), tv,
                     MP_needsFullWorker(params, kind.rows.layer), pixels * dbpp, quiet);
    return MP_SUCCESS;
}

constexpr IterKind kContrast{4,     0.4f, &MP_ITER_calcPixelSoftDetail, &kFallingMask, false,
                             MP_ITER_ROWS(TMitercontrast), kSoftDetailRows};
constexpr IterKind kBrillance{4,     0.25f, &MP_ITER_calcPixelSoftContrast, &kBellMask, false,
                              MP_ITER_ROWS(TMiterbrillance), kSoftContrastRows};
constexpr IterKind kHDContrast{10,    0.16f, &MP_ITER_calcPixelSoftDetail, &kFallingMask, true,
                               MP_ITER_ROWS(TMiterHDcontrast), kSoftDetailRows};
constexpr IterKind kHDBrillance{10,    0.1f, &MP_ITER_calcPixelSoftContrast, &kBellMask, true,
                                MP_ITER_ROWS(TMiterHDbrillance), kSoftContrastRows};
#undef MP_ITER_ROWS

} // namespace

void MP_TMiterSplineBlend(int32_t width, int32_t height, const uint16_t* source, uint16_t* work, MP_Params* params,
                          int32_t maskRow)
{
    const float* knots = MP_row(params, maskRow);
    bool all = true;
    for (int k = 1; k < 12; k += 2)
        all = all && knots[k] > 0.999f;
    if (all)
        return;
    BlendValues v;
    v.sizex = width;
    v.sizey = height;
    v.src = source;
    v.work = work;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    v.maskRow = maskRow;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(&MP_TaskPre_calcPixelTMiter, tpl);
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    MP_runRowBands(&MP_Task_calcPixelTMiterSplineBlend, tpl, height, quiet);
}

int32_t MP_calcPixelTMitercontrast(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    return runIter(kContrast, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMiterbrillance(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runIter(kBrillance, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMiterHDcontrast(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runIter(kHDContrast, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelTMiterHDbrillance(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runIter(kHDBrillance, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}
