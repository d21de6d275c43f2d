// Hosts of the patch-based HD sharpen operators.
//
// "Schärfen Luminance (HD)" and "(UHD)" compare luminance patches and push the
// pixel 1.2 times away from the patch-weighted mean of its search window;
// "Schärfen Chrominance (HD)" compares every colour channel on its own and pushes
// it once away (workers in MP_hdsharpen_patch.cpp). A host fills the range-weight
// table and the masking curve, converts the source once into a float image in the
// scratch buffer (R, G, B and the luminance beside them, or R, G, B), and runs the
// main pass: the luminance hosts in interleaved column bands of 64 x T columns,
// whose tiles the tasks of a band claim as they come, the colour host in row bands
// of 16 x T rows. The quality slider picks patch radius K and search radius S.
#include <cmath>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_compose.h"
#include "engine/denoise/MP_patch_isa.h"
#include "engine/sharpen/MP_hdsharpen.h"

using namespace MP_patch;

namespace {

const MP_HDSharpenValues& hv(const TaskFuncParams& t) { return *static_cast<const MP_HDSharpenValues*>(t.values); }

// Quality index trunc(9 q + 0.1), kept inside 0..9.
int32_t qualityIndex(float q)
{
    const float qf = 9.f * q + 0.1f;
    return qf > 0.f ? (qf < 9.f ? int32_t(qf) : 9) : 0;
}

void tablePass(TaskFuncParams t)
{
    const MP_HDSharpenValues& v = hv(t);
    MP_patchFillTables(t.yfrom, t.yto, 1.f / (v.similarity_h * v.similarity_h), t.params, v.splineRow);
}

void convertRows(TaskFuncParams t, bool withLum)
{
    const MP_HDSharpenValues& v = hv(t);
    const size_t n0 = size_t(t.yfrom) * size_t(v.sizex), n1 = size_t(t.yto) * size_t(v.sizex);
    MP_patchConvertRGB48(MP_PatchIsa(v.isa), withLum, static_cast<const uint16_t*>(v.source) + n0 * 3,
                         const_cast<float*>(v.float_image) + n0 * (withLum ? 4 : 3), n1 - n0, t.params->lumr,
                         t.params->lumg, t.params->lumb);
}

// The common part of a record: size, buffers, combo, geometry, spline and the
// instruction set of the tile road.
void initValues(MP_HDSharpenValues& v, int32_t W, int32_t H, const void* source, void* dest, const float* work,
                const MP_Params* params, int32_t splineRow, int32_t layerRow, int32_t geometryRow)
{
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    v.sizex = W;
    v.sizey = H;
    v.source = const_cast<void*>(source);
    v.dest = dest;
    v.float_image = work;
    v.splineRow = splineRow;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
    v.patch_sigma = 1.0f;
    v.isa = int32_t(MP_patchActiveIsa());
}

// Host of the two luminance operators.
int32_t runLumaHost(int32_t W, int32_t H, float* source, float* dest, MP_Params* params,
                    const MP_HDLumSharpenSetup& setup)
{
    return MP_runWithFloatScratch(W, H, setup.geometryRow, params, [&](float* work) {
        MP_runHDLumSharpenStage(W, H, reinterpret_cast<const uint16_t*>(source), reinterpret_cast<uint16_t*>(dest),
                                work, params, setup);
    });
}

} // namespace

float MP_hdSharpenWidth(float strength, float ps, float factor)
{
    return 1e-6f + (1.f - std::pow(1.f - ps, 0.5f)) * (factor * strength * strength * ps);
}

void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t) { tablePass(t); }
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t) { tablePass(t); }
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams t) { tablePass(t); }
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t) { convertRows(t, true); }
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams t) { convertRows(t, false); }

bool MP_runHDLumSharpenStage(int32_t W, int32_t H, const uint16_t* source, uint16_t* dest, float* work,
                             MP_Params* params, const MP_HDLumSharpenSetup& setup)
{
    MP_HDSharpenValues v;
    initValues(v, W, H, source, dest, work, params, setup.splineRow, setup.layerRow, setup.geometryRow);
    v.similarity_h = MP_hdSharpenWidth(MP_value(params, setup.strengthRow), params->previewscalingfactor,
                                       MP_HDSHARPEN_LUMA_FACTOR);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runTablePass(setup.tablePass, tpl);
    cancelled |= MP_runRowPass(MP_TaskPre1_calcPixelHDLumSharpen, tpl, H);

    MP_deNoiseLumRadii(setup.quality, qualityIndex(MP_value(params, setup.qualityRow)), &v.patch_radius,
                       &v.search_radius);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    static const MP_TaskFunc kWorkers[2][3] = {
        {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced,
         MP_Task_calcPixelHDLumSharpenk3Reduced},
        {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2, MP_Task_calcPixelHDLumSharpenk3}};
    if (v.patch_radius < 1 || v.patch_radius > 3)
        return cancelled;
    // One claim counter per possible band start: the tasks of a band take its
    // tiles as they come (without the counters, task j takes every T-th tile).
    std::unique_ptr<std::atomic<int32_t>[]> claims(new (std::nothrow) std::atomic<int32_t>[size_t(W)]());
    v.tileClaim = claims.get();
    const int32_t T = MP_taskCount();
    const int32_t bands = W / (64 * T) > 1 ? W / (64 * T) : 1;
    cancelled |= MP_runInterleavedColumnBands(kWorkers[full ? 1 : 0][v.patch_radius - 1], tpl, W, H, bands, 1);
    return cancelled;
}

constexpr MP_HDLumSharpenSetup kHDSetup{HDLumSharpenRows::Strength, HDLumSharpenRows::Quality,
                                        HDLumSharpenRows::Mask,     HDLumSharpenRows::Layer,
                                        HDLumSharpenRows::Geometry, MP_LumQuality::HD,
                                        MP_TaskPre2_calcPixelHDLumSharpen};
constexpr MP_HDLumSharpenSetup kUHDSetup{UHDLumSharpenRows::Strength, UHDLumSharpenRows::Quality,
                                         UHDLumSharpenRows::Mask,     UHDLumSharpenRows::Layer,
                                         UHDLumSharpenRows::Geometry, MP_LumQuality::UHD,
                                         MP_TaskPre2_calcPixelHDLumSharpen};

int32_t MP_calcPixelHDLumSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    return runLumaHost(width, height, source, dest, params, kHDSetup);
}

int32_t MP_calcPixelUHDLumSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    return runLumaHost(width, height, source, dest, params, kUHDSetup);
}

int32_t MP_calcPixelHDSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    float* work = static_cast<float*>(MP_UpdateBuffer(size_t(W) * 3 * size_t(H) * 4));
    if (!work)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, HDSharpenRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_HDSharpenValues v;
    initValues(v, W, H, source, dest, work, params, HDSharpenRows::Mask, HDSharpenRows::Layer,
               HDSharpenRows::Geometry);
    v.similarity_h = MP_hdSharpenWidth(MP_value(params, HDSharpenRows::Strength), params->previewscalingfactor,
                                       MP_HDSHARPEN_CHROMA_FACTOR);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(MP_TaskPre2_calcPixelHDSharpen, tpl);
    MP_runRowPass(MP_TaskPre1_calcPixelHDSharpen, tpl, H);

    const int32_t qi = qualityIndex(MP_value(params, HDSharpenRows::Quality));
    MP_deNoiseLumRadii(MP_LumQuality::HD, qi, &v.patch_radius, &v.search_radius);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    // Bands of 16 rows per task; progress after every band above quality 4, else every fourth.
    MP_BandPolicy bands;
    bands.rowsPerTask = 16;
    bands.progress.every = qi > 4 ? 1 : 4;
    MP_runRowBands(full ? MP_Task_calcPixelHDSharpen : MP_Task_calcPixelHDSharpenReduced, tpl, H, bands);
    return MP_SUCCESS;
}
