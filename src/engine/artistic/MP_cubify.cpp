// Cubes: the host draws the cube picture on its own thread, cell after cell so
// that later cells cover earlier ones; the workers are the framework's row-band
// templates over the mix with the picture.
#include "engine/artistic/MP_cubify.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artscratch.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// w_c = ((1 - D) x source_c + D x cube_c) / 65535, D the curve at the mean of
// the channels (0.33333 as the kernel has always taken it, not 1/3).
struct CubifyOp {
    using Values = CubifyValues;
    struct Row {
        const uint16_t* src;
        const uint16_t* cube;
        Row(const Values& v, const MP_Params&, int32_t y)
            : src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3),
              cube(v.texture + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        float3 mix(int32_t x) const
        {
            const uint16_t* s = src + size_t(x) * 3;
            const uint16_t* q = cube + size_t(x) * 3;
            const float D = MP_temp_table[int32_t((float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f)];
            const auto ch = [&](int c) { return ((1.f - D) * float(s[c]) + D * float(q[c])) * MP_SAMPLE_SCALE; };
            return float3{ch(0), ch(1), ch(2)};
        }
        float3 effect(int32_t x, float3) const
        {
            const float3 w = mix(x);
            return float3{std::min(1.f, w.x), std::min(1.f, w.y), std::min(1.f, w.z)};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const float3 w = mix(x);
            const auto out = [](float c) { return c > 1.f ? uint16_t(65535) : uint16_t(int32_t(c * 65535.f)); };
            dst[0] = out(w.x);
            dst[1] = out(w.y);
            dst[2] = out(w.z);
        }
    };
};

// The host's skeleton runs the named workers.
struct CubifyHostOp {
    using Values = CubifyValues;
};

constexpr int32_t kSheetRows = 512; // eight sprite bands of 64 rows
constexpr int32_t kSpriteBand = 64;
// The single-precision value of 1.5 / 65535: a sprite sample of 65535 brightens by 1.5.
constexpr float kShade = 2.2888533e-05f;

struct CubeSheet {
    const uint16_t* texels;
    int32_t width;
    int32_t band; // first row of the sprite of the run's size
    const uint16_t* at(int32_t c, int32_t r) const { return texels + (size_t(band + r) * size_t(width) + size_t(c)) * 3; }
};

// One cell with top-left (x0, y0), clipped to the image: the mean source colour
// under the sprite's cube texels, then those texels painted.
void drawCube(const CubeSheet& sheet, const uint16_t* src, uint16_t* picture, int32_t W, int32_t H, int32_t x0,
              int32_t y0, int32_t side, float d)
{
    const int32_t ya = std::max(y0, 0), yb = std::min(y0 + side, H);
    const int32_t xa = std::max(x0, 0), xb = std::min(x0 + side, W);
    if (ya >= yb || xa >= xb)
        return;
    int64_t sum[3] = {0, 0, 0}, count = 0;
    for (int32_t y = ya; y < yb; ++y)
        for (int32_t x = xa; x < xb; ++x) {
            if (sheet.at(x - x0, y - y0)[0] == 0)
                continue;
            const uint16_t* s = src + (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                sum[c] += s[c];
            ++count;
        }
    if (count == 0)
        return;
    float mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = float(sum[c] / count);
    for (int32_t y = ya; y < yb; ++y)
        for (int32_t x = xa; x < xb; ++x) {
            const uint16_t* f = sheet.at(x - x0, y - y0);
            if (f[0] == 0)
                continue;
            const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                const float v = (float(src[i + c]) * d + mean[c] * (1.f - d)) * float(f[c]) * kShade;
                picture[i + c] = v < 65535.f ? uint16_t(int32_t(v)) : uint16_t(65535);
            }
        }
}

// Cell rows overlap by s pixels, odd rows shifted right by half a cell; every
// cell that reaches the image is drawn, row by row from the top, left to right.
void drawCubes(const CubeSheet& sheet, const uint16_t* src, uint16_t* picture, int32_t W, int32_t H,
               const MP_CubeLattice& l, float d)
{
    const int32_t side = 2 * l.t;
    for (int32_t n = 0;; ++n) {
        const int32_t y0 = -3 * l.t + n * (side - l.s);
        if (y0 >= H + l.t)
            break;
        for (int32_t x0 = -3 * l.t + (n % 2) * l.t; x0 < W; x0 += side)
            drawCube(sheet, src, picture, W, H, x0, y0, side, d);
    }
}

} // namespace

MP_CubeLattice MP_cubifyLattice(float size, float edge)
{
    const int32_t s = int32_t(MP_clampUnit(size) * 7.f + 1.f);
    return MP_CubeLattice{s, int32_t(MP_clampUnit(edge) * 8.f + 0.05f) + 2 * s + 1};
}

void MP_TaskPre1_calcPixelCubify(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, CubifyRows::Mask);
}

void MP_Task_calcPixelCubify(TaskFuncParams t) { MP_Task_fullRows<CubifyOp>(t); }
void MP_Task_calcPixelCubifyReduced(TaskFuncParams t) { MP_Task_reducedRows<CubifyOp>(t); }

int32_t MP_calcPixelCubify(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                           uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = CubifyRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const MP_CubeLattice lattice = MP_cubifyLattice(MP_value(params, R::Size), MP_value(params, R::Edge));
    const float d = MP_clampUnit(MP_value(params, R::Transparency));
    // The lattice reads the sheet inside 512 rows and 2t columns: a smaller sheet is refused.
    MP_TextureView tex;
    if (srcPixelSize != 6 || !MP_textureLookup(3, 6, 2 * lattice.t, kSheetRows, tex))
        return MP_OUTOFMEMORY;
    auto* picture = static_cast<uint16_t*>(MP_rgb48Scratch(sizex, sizey, dstPixelSize));
    if (picture == nullptr)
        return MP_OUTOFMEMORY;
    const CubeSheet sheet{tex.rgb48(), tex.width, kSpriteBand * (lattice.s - 1)};
    CubifyValues v;
    v.texture = picture;
    auto prePass = [&](CubifyValues& values) {
        MP_runTablePass(MP_TaskPre1_calcPixelCubify, MP_taskTemplate(params, &values));
        std::memset(picture, 0, size_t(sizex) * size_t(sizey) * 6);
        drawCubes(sheet, static_cast<const uint16_t*>(values.source), picture, sizex, sizey, lattice, d);
        return true;
    };
    return MP_runEffectHost<CubifyHostOp>(sizex, sizey, source, dest, dstPixelSize, params, v,
                                          {R::Layer, R::Geometry, 8, false, MP_Task_calcPixelCubify,
                                           MP_Task_calcPixelCubifyReduced},
                                          prePass);
}
