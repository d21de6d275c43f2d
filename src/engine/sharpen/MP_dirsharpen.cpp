// Directional sharpen. For every pixel the worker averages the source along a
// short segment in the direction of the user's line, centred on the pixel, and
// pushes each channel away from that average by a compressed amount
// ((difference)^0.65), scaled by the strength and the "Maskierung" curve at the
// pixel's luminance. The segment has at most 500 x preview-scale samples; lines
// longer than 1000 pixels (after the division by 4) are sampled with a stride
// growing with the eighth root of the excess.
#include "engine/sharpen/MP_dirsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/sharpen/MP_sharpen_common.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

struct DirValues : MP_SharpenValues {
    float s = 0.f;
    MP_DirSegment seg{};
};

// Column of a sample: wrapped once in panorama mode, else clamped; a column
// still outside (a line far beyond the image) is clamped too.
inline int sampleColumn(float px, int w, bool pano)
{
    int c = int(std::clamp(px, -2.f * float(w), 2.f * float(w)));
    if (pano)
        c = c < 0 ? c + w : (c >= w ? c - w : c);
    return std::clamp(c, 0, w - 1);
}

struct DirOp {
    using Values = DirValues;
    struct Row {
        const DirValues& v;
        const MP_Params& p;
        const int y;
        Row(const DirValues& values, const MP_Params& params, int32_t row) : v(values), p(params), y(row) {}

        float3 effect(int32_t x, float3 c) const
        {
            const MP_DirSegment& g = v.seg;
            const uint16_t* src = static_cast<const uint16_t*>(v.source);
            const float x0 = float(x) + g.startx, y0 = float(y) + g.starty;
            int64_t sum[3] = {0, 0, 0};
            for (int j = 0; j < g.count; ++j) {
                const int col = sampleColumn(x0 + float(j) * g.stepx, v.sizex, v.pano);
                const int row = std::clamp(int(std::clamp(y0 + float(j) * g.stepy, -1.f, float(v.sizey))), 0,
                                           v.sizey - 1);
                const uint16_t* px = src + (size_t(row) * size_t(v.sizex) + size_t(col)) * 3;
                sum[0] += px[0];
                sum[1] += px[1];
                sum[2] += px[2];
            }
            const float mu = v.curve[int((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f) & 0xFFFF];
            const float cc[3] = {c.x, c.y, c.z};
            float e[3];
            for (int k = 0; k < 3; ++k) {
                const float m = float(sum[k]) * g.scale * kInv;
                const float d = std::fabs(m - cc[k]);
                // A stride that does not divide n gives a mean a little above full scale.
                const float comp = MP_temp2_table[std::min(65535, int(d * 65535.f))];
                const float u = m >= cc[k] ? cc[k] - comp : cc[k] + comp;
                e[k] = cc[k] * (1.f - mu) + (u * v.s + cc[k] * (1.f - v.s)) * mu;
            }
            return float3{e[0], e[1], e[2]};
        }
    };
};

} // namespace

MP_DirSegment MP_dirSharpenSegment(float X1, float Y1, float X2, float Y2, float psi)
{
    const float dx = X2 - X1, dy = Y2 - Y1;
    const float Dx = 0.125f * dx - (-0.125f * dx), Dy = 0.125f * dy - (-0.125f * dy);
    const float len = std::sqrt(Dx * Dx + Dy * Dy);
    // Huge lines (hostile fractions) are cut before the conversion to int.
    const int l = int(std::min(len, 1.0e9f));
    int sigma = int(powf(float(std::max(l - 1000, 0)), 0.125f));
    if (sigma < 1)
        sigma = 1;
    int n = std::min(int(std::clamp(psi, 0.f, 1.f) * 500.f), l);
    if (n < 1)
        n = 1;
    MP_DirSegment g;
    g.startx = -(0.125f * dx);
    g.starty = -(0.125f * dy);
    g.stepx = float(sigma) * Dx / float(n);
    g.stepy = float(sigma) * Dy / float(n);
    g.count = (n + sigma - 1) / sigma;
    g.scale = float(sigma) / float(n);
    return g;
}

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams t)
{
    MP_TaskSharpenMaskCurve(t);
    for (int i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] = powf(float(i) / 65535.f, 0.65f);
}

void MP_Task_calcPixelDirSharpen(TaskFuncParams t) { MP_Task_fullRows<DirOp>(t); }

int32_t MP_calcPixelDirSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(W) * size_t(H) * 6;
    auto* result = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!result)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, DirSharpenRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    DirValues v;
    MP_initSharpenValues(v, W, H, params, nullptr, DirSharpenRows::Layer, DirSharpenRows::Geometry);
    v.splineRow = DirSharpenRows::Mask;
    v.curve = MP_temp_table;
    bool cancelled = MP_runTablePass(MP_TaskPre1_calcPixelDirSharpen, params, &v);
    const float* line = MP_row(params, DirSharpenRows::Direction);
    v.s = MP_value(params, DirSharpenRows::Strength);
    v.seg = MP_dirSharpenSegment(line[0] * float(W), line[1] * float(H), line[2] * float(W), line[3] * float(H),
                                 params->previewscalingfactor);
    v.source = source;
    v.dest = result;
    cancelled |= MP_runRowBands(MP_Task_calcPixelDirSharpen, params, &v, H);
    // A cancelled run leaves rows of the result unwritten: the image stays as it was.
    if (!cancelled)
        std::memcpy(dest, result, bytes);
    return MP_SUCCESS;
}
