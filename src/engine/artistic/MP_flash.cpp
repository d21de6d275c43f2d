/*
 * Draws a branching lightning bolt and its aura over a 16-bit RGB picture. A recursive random walk
 * on the calling thread emits discs, which are gathered in a chunk and deposited by parallel tasks
 * into an integer light plane. The host turns the plane into floats, adds the sharp streaks to the
 * source, blurs the light and adds it again as the aura. The result sits in its own effect buffer
 * until it is copied or layered into the destination. The random draws must keep their order,
 * since the whole bolt depends on it.
 */
#include "engine/artistic/MP_flash.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"

// The number of MP_calcFlash calls currently nested, not the number of branches drawn. It is a
// plain global, so two bolts must not be traced at once.
int _flashes = 0;

namespace {

// Discs gathered before a deposit wave.
constexpr int32_t kChunk = 8192;
// A position this far out is far outside any picture: no conversion to int of
// it (or of NaN) is made, it becomes a column or row no picture has.
constexpr float kPositionLimit = 1.0e9f;
// A disc here is clipped to nothing: its first column would be at offset -ix, over a billion, far
// past the radius.
constexpr int32_t kOutside = INT32_MIN / 2;
constexpr float kLongestLine = 1048576.f;
constexpr float kFarthestStart = 16777216.f;

inline int32_t truncPosition(float v) { return v > -kPositionLimit && v < kPositionLimit ? int32_t(v) : kOutside; }
// A control read as its catalogue range 0..1 (NaN as 0).
inline float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }
// (int)(32767 x b) of a branch chance that may grow past any int.
inline int32_t chanceThreshold(float b)
{
    // The result is compared with MP_rand(): a chance of 0.01 gives 327, and 0 lets no draw pass.
    // The cap of 65536 lies above the random range, so a larger chance means a certain branch.
    const float t = 32767.f * b;
    return t < 65536.f ? (t > -1.f ? int32_t(t) : 0) : 65536;
}

struct FlashValues : MP_HostValues {
    float glow = 1.f;
    const float* light = nullptr;
    const uint16_t* effect = nullptr;
};

// One wave of discs. The tasks of a wave share the plane and may add to the same pixel, so their
// adds must go through MP_kirlianDeposit.
struct DepositValues : MP_HostValues {
    int64_t* plane = nullptr;
    const MP_FlashStamp* stamps = nullptr;
    int32_t count = 0;
};

} // namespace

// Borrows the plane and the chunk; the caller keeps both alive and frees them.
MP_FlashLight::MP_FlashLight(int64_t* plane, int32_t sizex, int32_t sizey, MP_FlashStamp* chunk, int32_t capacity,
                             MP_Params* params)
    : m_plane(plane), m_sizex(sizex), m_sizey(sizey), m_chunk(chunk), m_capacity(capacity), m_params(params)
{
}

// Deposits the gathered discs and empties the chunk for reuse. The tracer's last discs rarely fill
// a chunk, so the host has to call this once more after tracing.
void MP_FlashLight::flush()
{
    if (m_count == 0)
        return;
    DepositValues v;
    v.sizex = m_sizex;
    v.sizey = m_sizey;
    v.plane = m_plane;
    v.stamps = m_chunk;
    v.count = m_count;
    MP_runIndexedPass(MP_TaskDeposit_calcPixelFlash, MP_taskTemplate(m_params, &v), m_count);
    m_count = 0;
}

// Adds one disc, clipped to the picture, with a fall-off of (1 - d)^4 where d is the squared
// distance over wl squared. With wl = 2.5 a pixel 2 away has d = 0.64 and gets 0.36^4, about
// 0.017. The 64-bit offsets also hold for centres far outside. A wl of 0 makes d NaN, which the
// negated test skips.
void MP_flashDepositDisc(int64_t* plane, int32_t sizex, int32_t sizey, const MP_FlashStamp& s)
{
    const int64_t r = s.r, ix = s.ix, iy = s.iy;
    const int64_t j0 = -r > -iy ? -r : -iy, j1 = r < sizey - 1 - iy ? r : sizey - 1 - iy;
    const int64_t i0 = -r > -ix ? -r : -ix, i1 = r < sizex - 1 - ix ? r : sizex - 1 - ix;
    const float wl2 = s.wl * s.wl;
    for (int64_t j = j0; j <= j1; ++j) {
        const size_t row = size_t(iy + j) * size_t(sizex);
        for (int64_t i = i0; i <= i1; ++i) {
            const float d = float(i * i + j * j) / wl2;
            if (!(d < 1.f))
                continue;
            const float t = 1.f - d, t2 = t * t, t4 = t2 * t2;
            const size_t o = (row + size_t(ix + i)) * 3;
            MP_kirlianDeposit(plane, o, s.red * t4);
            MP_kirlianDeposit(plane, o + 1, s.green * t4);
            MP_kirlianDeposit(plane, o + 2, s.blue * t4);
        }
    }
}

void MP_TaskDeposit_calcPixelFlash(TaskFuncParams t)
{
    // A run of consecutive discs per task: neighbouring discs overlap, and tasks
    // adding into the same cache lines would stall each other.
    const DepositValues& v = *static_cast<const DepositValues*>(t.values);
    // The wave queues min(T, discs) tasks, T in extra1.
    const int64_t n = v.count, k = t.extra0, tasks = t.extra1 < v.count ? t.extra1 : v.count;
    // Ten discs over four tasks split into 0-1, 2-4, 5-6 and 7-9: no gap and no overlap. The count
    // is at least 1, because flush() returns early on an empty chunk.
    for (int64_t i = n * k / tasks; i < n * (k + 1) / tasks; ++i)
        MP_flashDepositDisc(v.plane, v.sizex, v.sizey, v.stamps[i]);
}

// Walks one stroke until its energy is spent, dropping a disc per step and recursing for branches.
// A branch draws from the same random sequence in the middle of its parent's walk, so adding,
// removing or reordering a draw changes everything after it.
void MP_calcFlash(MP_FlashLight& light, int main, int32_t sizex, int32_t sizey, MP_Params* params, float jitter,
                  float width, float energy, float energyStep, float branchStart, float branchStep, float x, float y,
                  float stepX, float stepY, float red, float green, float blue)
{
    ++_flashes;
    if (energy < 0.001f || width <= 0.f) {
        --_flashes;
        return;
    }
    float e = energy, b = branchStart, cx = stepX, cy = stepY;
    const int32_t radiusLimit = sizex + sizey; // a wider disc covers no more of the picture
    do {
        const int32_t ix = truncPosition(x), iy = truncPosition(y);
        float g = 1.f;
        // The selective area narrows the stroke; points outside the picture have no opacity to
        // look up and keep the full width.
        if (params->geometry_needed != 0 && ix >= 0 && iy >= 0 && ix < sizex && iy < sizey)
            g = MP_calcGeometryMethodOpacity(ix, iy, sizex, sizey, FlashRows::Geometry, params);
        const float wl = width * g;
        float v = e;
        // The main stroke fades in over its first 5 % of energy: with energy 1 and e = 0.98 the
        // brightness is 0.02 x 0.98 / 0.05 = 0.392. Branches start at full brightness, as they
        // grow out of a lit stroke.
        if (main == 1 && e > 0.95f * energy)
            v = (energy - e) * e / (0.05f * energy);
        const int32_t r = wl >= 1.f ? (wl < float(radiusLimit) ? int32_t(wl) : radiusLimit) : 0;
        // A stroke thinner than a pixel still marks its centre pixel, but one that the selective
        // area has narrowed below a pixel is dropped.
        if (r >= 1 || width < 1.f)
            light.stamp(MP_FlashStamp{ix, iy, r, wl, red * v, green * v, blue * v});
        x += cx;
        y += cy;
        // The jitter weakens as energy fades, from half of jitter at e = 1 towards a quarter. The
        // 0.125 share of the base step pulls the walk back to its direction.
        const float spread = 0.5f * (0.5f * e + 0.5f) * jitter;
        const float Rx = float(MP_rand() - 16384) / 16384.f;
        cx = 0.875f * (Rx * spread + cx) + 0.125f * stepX;
        const float Ry = float(MP_rand() - 16384) / 16384.f;
        cy = 0.875f * (Ry * spread + cy) + 0.125f * stepY;
        e -= energyStep;
        b += branchStep;
        // The depth test comes first, so no random number is drawn at the limit. It keeps the
        // recursion to 300 nested calls.
        if (_flashes <= 299 && MP_rand() < chanceThreshold(b)) {
            // A factor of 0.5 to 0.75 makes a branch thinner and weaker than its parent. With its
            // fixed step of 0.001, a branch of energy 0.4 lasts about 400 steps.
            const float f = float(MP_rand()) / 32767.f * 0.25f + 0.5f;
            MP_calcFlash(light, 0, sizex, sizey, params, jitter, width * f, e * f, 0.001f, branchStart, branchStep, x,
                         y, (stepX + cx) / 2.f, (stepY + cy) / 2.f, red, green, blue);
        }
    } while (e >= 0.001f);
    --_flashes;
}

// Serves both additions: sharp streaks from source to effect, then the aura with effect as source
// and destination. In place works because a sample depends on no neighbour.
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams t)
{
    const FlashValues& v = *static_cast<const FlashValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; ++i) {
        // The running-sum blur of the aura can leave a sum a rounding below 0.
        const float s = float(src[i]) * MP_SAMPLE_SCALE + v.glow * v.light[i];
        dst[i] = s > 1.f ? 65535 : (s > 0.f ? uint16_t(int32_t(s * 65535.f)) : 0);
    }
}

void MP_TaskLayer_calcPixelFlash(TaskFuncParams t)
{
    const FlashValues& v = *static_cast<const FlashValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; i += 3) {
        const float3 c = MP_calcLayerMethodOpacity(v.layertype, MP_pixelToFloat(src + i),
                                                   MP_pixelToFloat(v.effect + i), v.layeropa);
        MP_floatToPixel(c, dst + i);
    }
}

int32_t MP_calcPixelFlash(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                          MP_Params* params)
{
    using namespace FlashRows;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    // Eight bytes per channel come to 24 per pixel, about 288 MB for 12 million pixels.
    auto* plane = static_cast<int64_t*>(MP_UpdateBuffer(pixels * 3 * sizeof(int64_t)));
    MP_HostBuffer effect(pixels * 6);
    MP_HostBuffer chunk(size_t(kChunk) * sizeof(MP_FlashStamp));
    if (plane == nullptr || !effect.ok() || !chunk.ok() || MP_calcPrepareGeometry(width, height, Geometry, params) != 0) {
        MP_reportProgress(1.f);
        return MP_OUTOFMEMORY;
    }
    MP_KirlianClock clock;
    std::memset(plane, 0, pixels * 3 * sizeof(int64_t));
    clock.line("Clear Buffer");

    const float s = params->previewscalingfactor;
    // 1 to 16 pixels at full size, shrunk with the preview.
    const float w0 = (1.f + 15.f * unit(MP_value(params, Width))) * s;
    const float E = unit(MP_value(params, Energy));
    const float branchStep = powf(unit(MP_value(params, Division)), 1.5f) * 0.00007f;
    const float aura = unit(MP_value(params, Aura));
    const float auraSize = float(width < height ? width : height) * 0.45f * aura * s;
    const int32_t auraBlur = auraSize > 0.f && auraSize < 2.0e9f ? int32_t(auraSize) : 0;
    const float jitter = 2.f * unit(MP_value(params, Dynamics));
    const int32_t variations = int32_t(unit(MP_value(params, Variation)) * 1000.f);
    const float* line = MP_row(params, Line);
    // Stretches the line by 2 % beyond each border, so an end can lie out of sight: at a width of
    // 1000, 0 maps to -20 and 1 to 1020.
    const float X0 = (1.04f * line[0] - 0.02f) * float(width), Y0 = (1.04f * line[1] - 0.02f) * float(height);
    const float Dx = 1.04f * (line[2] - line[0]) * float(width), Dy = 1.04f * (line[3] - line[1]) * float(height);
    const float L = std::sqrt(Dx * Dx + Dy * Dy);
    // Coincident ends give no direction (0 / 0) and an endless energy step: the
    // picture stays as it is.
    if (!(L > 0.f) || !std::isfinite(L) || !std::isfinite(X0) || !std::isfinite(Y0)) {
        if (dest != source && MP_UI_GetIsCalculatingCancelRequest() == 0)
            std::memmove(dest, source, pixels * 6);
        MP_reportProgress(1.f);
        return MP_SUCCESS;
    }
    // A line of more than a million pixels would trace for hours, and from beyond
    // 2^24 a step no longer moves a float position: no bolt, the passes still run.
    const bool traced = L <= kLongestLine && std::fabs(X0) <= kFarthestStart && std::fabs(Y0) <= kFarthestStart;
    // A step of about 0.71 pixel along the line. The energy falls by 0.5 / L per step, so at L =
    // 1000 and energy 1 the bolt runs about 1998 steps and drifts some 1413 pixels.
    const float baseX = 0.70710677f * Dx / L, baseY = 0.70710677f * Dy / L;
    const float* tint = MP_row(params, Tint);

    MP_UI_SetRandomSeed(305419896);
    // Starts from a fixed seed and reseeds once per variation, so a setting repeats its bolt. The
    // two draws stand in separate statements to fix their order, and the masks keep the new seed
    // within a positive int.
    for (int32_t i = 0; i < variations; ++i) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    _flashes = 0;
    MP_FlashLight light(plane, width, height, chunk.as<MP_FlashStamp>(), kChunk, params);
    if (traced)
        MP_calcFlash(light, 1, width, height, params, jitter, w0, E, 0.5f / L, 0.f, branchStep, X0, Y0, baseX, baseY,
                     unit(tint[2]), unit(tint[3]), unit(tint[4]));
    light.flush();
    float* glow = MP_kirlianDepositsToFloat(plane, pixels * 3);
    clock.line("Calc Streaks");
    MP_reportProgress(0.1f);

    FlashValues v;
    v.sizex = width;
    v.sizey = height;
    v.glow = 1.f;
    v.source = source;
    v.dest = effect.as();
    v.light = glow;
    bool cancelled = MP_runRowBands(MP_TaskAddGlow_calcPixelFlash, MP_taskTemplate(params, &v), height, 0);
    clock.line("Add Streaks to Image");
    MP_reportProgress(0.2f);

    // Blurs the light in place, which is possible because the sharp streaks have already been
    // added.
    MP_MT_BlurFloat3BufferKernelSize(auraBlur, 8, width, height, glow, glow, 12, 12);
    clock.line("gauss-soften Aura");

    v.glow = 13.f * aura;
    v.source = effect.as();
    cancelled |= MP_runRowBands(MP_TaskAddGlow_calcPixelFlash, MP_taskTemplate(params, &v), height, 0);
    clock.line("Add Aura to Image");
    MP_reportProgress(0.9f);

    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    if (MP_needsFullWorker(combo.layertype, combo.layeropa, params)) {
        v.source = source;
        // The layer pass starts again from the untouched source, with the finished effect as the
        // upper picture.
        v.dest = dest;
        v.effect = effect.as<uint16_t>();
        v.layertype = combo.layertype;
        v.layeropa = combo.layeropa;
        cancelled |= MP_runRowBands(MP_TaskLayer_calcPixelFlash, MP_taskTemplate(params, &v), height, 0);
    } else if (!cancelled) {
        // Reached without a layer pass; a cancelled run skips the copy and leaves the destination
        // as it was.
        std::memcpy(dest, effect.as(), pixels * 6);
    }
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
