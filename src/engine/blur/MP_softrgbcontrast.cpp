// Intensive glow ("Intensives Leuchten"): every channel is overlay-blended with a
// strongly blurred copy of itself; the overlay becomes a per-pixel gain that the
// glow strength scales, and the change is mixed in by a masking curve over the
// pixel's mean channel value. The blur runs on three half-scale planes with the
// engine's box blurs; the band tasks are pure per-pixel operations on the image.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/MP_blur.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"

namespace {

struct GlowValues : MP_HostValues {
    float G = 0.f;                // glow value, its magnitude A the strength
    float A = 0.f;
    int16_t* planes = nullptr;    // red, green, blue planes of sizex x sizey
};

constexpr float kPlaneNorm = 1.f / 32767.f;

// The blur radius: even, from the larger image side.
int glowRadius(int W, int H, float smoothing)
{
    return 2 * int(float(std::max(W, H)) * (smoothing * 0.025f + 0.005f) * 0.5f);
}

void maskTask(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, SoftRGBContrastRows::Mask);
}

// Halved channels (for a negative glow value, their complement) into the planes.
void planeTask(TaskFuncParams t)
{
    const GlowValues& v = *static_cast<const GlowValues*>(t.values);
    const uint16_t* img = static_cast<const uint16_t*>(v.source);
    const size_t plane = size_t(v.sizex) * size_t(v.sizey);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t at = size_t(y) * size_t(v.sizex) + size_t(x);
            for (int ch = 0; ch < 3; ++ch) {
                const int c = img[at * 3 + ch];
                v.planes[ch * plane + at] = int16_t(v.G >= 0.f ? c >> 1 : 32767 - c / 2);
            }
        }
}

struct Glow {
    using Values = GlowValues;
    struct Row {
        const Values& v;
        const int16_t* planeRow[3];
        Row(const Values& values, const MP_Params&, int32_t y) : v(values)
        {
            const size_t plane = size_t(v.sizex) * size_t(v.sizey);
            for (int ch = 0; ch < 3; ++ch)
                planeRow[ch] = v.planes + ch * plane + size_t(y) * size_t(v.sizex);
        }
        // The glowing colour of pixel x (channels in 0..1).
        float3 glow(int32_t x, float3 c) const
        {
            const float xs[3] = {c.x, c.y, c.z};
            const int i = int((c.x + c.y + c.z) * 0.3333f * 65535.f) & 0xFFFF;
            const float w = MP_temp2_table[i];
            float r[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float xv = xs[ch], b = float(planeRow[ch][x]) * kPlaneNorm;
                const float o = xv < 0.5f ? 2.f * xv * b : 1.f - 2.f * (1.f - xv) * (1.f - b);
                float f = o / (xv + 0.001f) * v.A + (1.f - v.A);
                if (f < 0.f)
                    f = 0.f;
                const float yv = std::min(1.f, f * xv);
                r[ch] = xv * (1.f - w) + yv * w;
            }
            return float3{r[0], r[1], r[2]};
        }
        float3 effect(int32_t x, float3 c0) const { return glow(x, c0); }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            MP_floatToPixel(glow(x, MP_pixelToFloat(src)), dst);
        }
    };
};

} // namespace

int32_t MP_calcPixelSoftRGBContrast(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                    MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t plane = size_t(width) * size_t(height);
    MP_HostBuffer planes(plane * 6);
    if (!planes.ok())
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, SoftRGBContrastRows::Layer);
    if (MP_calcPrepareGeometry(width, height, SoftRGBContrastRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    GlowValues v;
    v.sizex = width;
    v.sizey = height;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = SoftRGBContrastRows::Geometry;
    v.G = MP_value(*params, SoftRGBContrastRows::Contrast) * 2.f;
    v.A = std::fabs(v.G);
    v.planes = planes.as<int16_t>();
    // Planes and pixels come from the source, results go to the destination (the
    // same buffer in place), so a destination apart from the source is never read.
    v.source = source;
    v.dest = dest;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);

    if (MP_runTablePass(&maskTask, tpl) || MP_runRowPass(&planeTask, tpl, height))
        return MP_SUCCESS; // cancelled: the destination stays as it was
    const int Rb = glowRadius(width, height, MP_value(*params, SoftRGBContrastRows::Smoothing));
    for (int ch = 0; ch < 3; ++ch) {
        int16_t* p = v.planes + ch * plane;
        if (MP_UI_GetPanoramaMode() == 0) {
            MP_MT_BlurSignedShortBufferKernelSize(Rb, 2, width, height, p, p, 2, 2);
        } else {
            auto blur = std::make_unique<MP_Params>();
            MP_row(blur.get(), BlurRecordRows::Radius)[0] = float(Rb);
            MP_row(blur.get(), BlurRecordRows::Passes)[0] = 2.f;
            MP_BlurSignedShortBufferNoClip(width, height, p, p, 2, 2, blur.get());
        }
    }
    const MP_TaskFunc task = MP_needsFullWorker(v.layertype, v.layeropa, params) ? &MP_Task_fullRows<Glow>
                                                                                 : &MP_Task_reducedRows<Glow>;
    MP_runRowBands(task, tpl, height, 8);
    return MP_SUCCESS;
}
