// Kaleidoscope: n-fold symmetry about a centre. Each of n - 1 passes turns the
// current picture by one n-th of a turn (with twist and zoom, sampled with
// wrap-around so nothing turns black) and keeps per channel the brighter of the
// picture and its turned copy; an automatic black and white point restores the
// contrast, and the result is blended with the source.
#include <cmath>
#include <cstring>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_remap.h"
#include "engine/tone/MP_bwpoint.h"
#include "engine/tone/MP_tonehost.h"

namespace {

constexpr float kPi = 3.1415927f;

struct KaleidoValues : MP_HostValues {
    float angle = 0.f;
    float twist = 0.f;
    float zoom = 1.f;
    float centerx = 0.f;
    float centery = 0.f;
};

// Corners 3..16 from the slider (the default 0.25 gives 6); a value outside the
// slider's range, or NaN, is held to those ends before any conversion.
int32_t cornersOf(float slider)
{
    const float n = slider * 13.f + 3.05f + 0.001f;
    if (!(n >= 3.f))
        return 3;
    return n >= 16.f ? 16 : int32_t(n);
}

} // namespace

void MP_TaskPre1_calcPixelKaleidoskop(TaskFuncParams t) { MP_fillSineTable(t.yfrom, t.yto); }

// One rotation pass over rows [yfrom, yto): D = max(S, S turned) per channel.
void MP_Task_calcPixelKaleidoskop(TaskFuncParams t)
{
    const KaleidoValues& v = *static_cast<const KaleidoValues*>(t.values);
    const uint16_t* S = static_cast<const uint16_t*>(v.source);
    uint16_t* D = static_cast<uint16_t*>(v.dest);
    const float scale = (1.f / v.zoom) * 0.9995f;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const float dy = float(y) - v.centery;
        for (int32_t x = 0; x < v.sizex; ++x) {
            const float dx = float(x) - v.centerx;
            const float r = std::sqrt(dx * dx + dy * dy) * scale;
            const uint32_t q = MP_phaseIndex(std::atan2(dy, dx) + v.angle + v.twist * r);
            const float xs = v.centerx - MP_sineAt(q) * r, ys = MP_cosineAt(q) * r + v.centery;
            int32_t s[3];
            MP_tex2D16intBilinearSeemlessToInt(v.sizex, v.sizey, S, s, s + 1, s + 2, xs, ys);
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                D[i + c] = uint16_t(s[c] > int32_t(S[i + c]) ? s[c] : S[i + c]);
        }
    }
}

// The final blend: the effect image A over the source, geometry blend on every pixel.
void MP_Taskblend_calcPixelKaleidoskop(TaskFuncParams t)
{
    MP_Task_fullRows<MP_EffectImageOp, MP_GeometryBlend::Always>(t);
}

int32_t MP_calcPixelKaleidoskop(int32_t w, int32_t h, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params)
{
    namespace R = KaleidoskopRows;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    const int32_t n = cornersOf(MP_value(params, R::Corners));
    KaleidoValues v;
    v.angle = (1.f - (0.5f / float(n) * 2.f + 0.5f) - 0.75f) * 2.f * kPi;
    v.twist = ((1.f - MP_value(params, R::Twist)) - 0.5f) * 7e-4f / MP_previewScale(params);
    v.zoom = std::pow(MP_value(params, R::Zoom), 1.8f) + 1.f;
    v.centerx = float(w) * MP_row(params, R::Centre)[0];
    v.centery = float(h) * MP_row(params, R::Centre)[1];
    v.sizex = w;
    v.sizey = h;
    const size_t bytes = MP_imageBytes(w, h);
    MP_HostBuffer A(bytes), B(bytes), contrast(sizeof(MP_Params));
    if (!A.ok() || !B.ok() || !contrast.ok())
        return MP_OUTOFMEMORY;
    MP_runTablePass(MP_TaskPre1_calcPixelKaleidoskop, params, &v);
    // Pass 0 reads the source and writes B; then odd passes B -> A, even passes A -> B.
    for (int32_t i = 0; i <= n - 2; ++i) {
        v.source = i == 0 ? static_cast<void*>(source) : (i % 2 == 1 ? B.as() : A.as());
        v.dest = i % 2 == 0 ? B.as() : A.as();
        MP_runRowBands(MP_Task_calcPixelKaleidoskop, params, &v, h, 0);
        MP_reportProgress(float(i + 1) * 0.8f / float(n));
    }
    void* result = (n - 1) % 2 == 1 ? B.as() : A.as();
    // The black and white point on a private record: its strength from "Kontrast", no blend, no geometry.
    MP_Params& bw = *contrast.as<MP_Params>();
    std::memcpy(&bw, params, sizeof(MP_Params));
    MP_value(bw, WeighedBWRows::Spread) = 0.01f + MP_value(params, R::Contrast) * 0.99f;
    MP_row(bw, WeighedBWRows::Layer)[0] = 0.f;
    MP_row(bw, WeighedBWRows::Layer)[1] = 100.f;
    std::memset(MP_row(bw, WeighedBWRows::Geometry), 0, MP_ROW_BYTES);
    if (MP_calcPixelWeighedBW(w, h, static_cast<float*>(result), A.as<float>(), inbytes, outbytes, &bw) != MP_SUCCESS)
        return MP_OUTOFMEMORY; // the destination is not touched before this point
    MP_reportProgress(0.9f);
    if (MP_calcPrepareGeometry(w, h, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    TaskParamsV blend;
    MP_setHostValues(blend, w, h, source, dest, MP_readLayerCombo(params, R::Layer), R::Geometry);
    blend.effect_buffer = A.as();
    const bool full = MP_needsFullWorker(blend.layertype, blend.layeropa, params);
    MP_finishTwoPass(MP_Taskblend_calcPixelKaleidoskop, MP_taskTemplate(params, &blend), blend, full, bytes,
                     MP_BandPolicy{64, MP_ProgressPolicy{0}});
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
