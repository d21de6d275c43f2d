// Film grain operators.
//
// Each builds a signed noise value per pixel first, then one final mix adds it to
// the three channels (the analogue grain scales it per channel by a tint) and
// mixes the noisy colour with the source by the masking curve at the pixel's
// luminance:
//   * AddGrain: a uniform hash of position and generator state, box-smoothed;
//   * FractalGrain: levels from coarse to fine, each a uniform noise from eight
//     fixed streams added into a grain map that is enlarged to the next level;
//   * AnalogGrain: seven maps of texture stamps on jittered grids of finer and
//     finer radius.
// Every random number comes from the engine's generators, so equal parameters
// and equal generator state give equal grain for any thread count. FractalGrain
// and AnalogGrain leave the global state at a fixed value of their own.
#include "engine/style/MP_grain.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_spline.h"
#include "engine/MP_textures.h"
#include "engine/colour/MP_colourrows.h"

namespace {

constexpr int32_t kMapZero = 32639;          // a map entry filled with the byte 0x7f
constexpr int32_t kAnalogMaps = 7;
constexpr int32_t kFractalStreams = 8;
constexpr int32_t kStreamSeed = 305419896;
constexpr float kMixScale = 1.5259021893143654e-05f;
// Stamps larger than this are as good as one flat tone and would only cost time.
constexpr float kMaxStampRadius = 4096.f;

struct GrainValues : TaskParamsV {
    int32_t mask_row = 0;
    int16_t* noise_map = nullptr;
    int32_t noise_amplitude = 0;
    uint16_t* grain_map = nullptr;
    const uint16_t* grain_texture = nullptr;
    int32_t texture_width = 0, texture_height = 0;
    float grain_radius = 1.f;
    float grain_amplitude = 0.f;
    int32_t grain_tint[3] = {16384, 16384, 16384}; // trunc(16384 x tint)
};

inline int32_t clampSample(int64_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : int32_t(v)); }

// Draw of a stream state (the engine's recurrence), 0..32767.
inline int32_t drawFrom(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return int32_t((state >> 16) & 0x7fffu);
}

// Where a noise value of a pixel comes from.
enum class GrainSource { Picture, Map, Analog };

// The final mix over a pixel's signed noise.
template <GrainSource S> struct GrainOp {
    using Values = GrainValues;
    struct Row {
        const Values& v;
        const uint16_t* src;
        size_t base;
        int32_t cr, cg, cb;
        Row(const Values& values, const MP_Params& p, int32_t y)
            : v(values), src(static_cast<const uint16_t*>(values.source) + size_t(y) * size_t(values.sizex) * 3),
              base(size_t(y) * size_t(values.sizex)), cr(int32_t(16383.f * p.lumr)), cg(int32_t(16383.f * p.lumg)),
              cb(int32_t(16383.f * p.lumb))
        {
        }
        int32_t index(const uint16_t* s) const
        {
            return int32_t(((int64_t(cg) * s[1] + int64_t(cr) * s[0] + int64_t(cb) * s[2]) >> 14) & 0xffff);
        }
        void noise(int32_t x, int64_t n[3]) const
        {
            const size_t i = base + size_t(x);
            if constexpr (S == GrainSource::Picture) {
                n[0] = n[1] = n[2] = v.noise_map[i];
            } else if constexpr (S == GrainSource::Map) {
                n[0] = n[1] = n[2] = int64_t(v.grain_map[i]) - kMapZero;
            } else {
                const uint16_t* m = v.grain_map + i * kAnalogMaps;
                int64_t M = -int64_t(kAnalogMaps) * kMapZero;
                for (int32_t k = 0; k < kAnalogMaps; ++k)
                    M += m[k];
                for (int32_t c = 0; c < 3; ++c)
                    n[c] = (int64_t(v.grain_tint[c]) * M) >> 14;
            }
        }
        float3 effect(int32_t x, float3 c) const
        {
            const uint16_t* s = src + size_t(x) * 3;
            int64_t n[3];
            noise(x, n);
            const float K = MP_temp_table[index(s)];
            const float keep = 1.f - K;
            auto mix = [&](float cf, int32_t k) { return cf * keep + (float(clampSample(s[k] + n[k])) * K) * kMixScale; };
            return float3{mix(c.x, 0), mix(c.y, 1), mix(c.z, 2)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            int64_t n[3];
            noise(x, n);
            const int32_t w = MP_itemp_table[index(s)];
            for (int32_t k = 0; k < 3; ++k)
                d[k] = uint16_t((clampSample(s[k] + n[k]) * w + (16384 - w) * int32_t(s[k])) >> 14);
        }
    };
};

const GrainValues& values(const TaskFuncParams& t) { return *static_cast<const GrainValues*>(t.values); }

// Masking curve of the values' spline row into the float and the 14-bit table.
void maskCurveEntries(const TaskFuncParams& t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, values(t).mask_row);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_itemp_table[i] = int32_t(MP_temp_table[i] * 16384.f);
}

// Geometry, the common values and the masking curve of a grain host. False when
// the geometry's buffers cannot be had.
bool grainPrologue(GrainValues& v, int32_t width, int32_t height, float* source, float* dest, MP_Params* params,
                   int32_t maskRow, int32_t comboRow, int32_t geometryRow, MP_TaskFunc pre1)
{
    if (MP_calcPrepareGeometry(width, height, geometryRow, params) != 0)
        return false;
    MP_setHostValues(v, width, height, source, dest, MP_readLayerCombo(params, comboRow), geometryRow);
    v.mask_row = maskRow;
    MP_runTablePass(pre1, params, &v);
    return true;
}

// The final pass: full task when a blend mode, an opacity below 1 or geometry is
// set, else the Reduced one; progress after every 8th block.
void grainFinalPass(GrainValues& v, MP_Params* params, MP_TaskFunc full, MP_TaskFunc reduced)
{
    const MP_TaskFunc task = MP_needsFullWorker(v.layertype, v.layeropa, params) ? full : reduced;
    MP_runRowBands(task, MP_taskTemplate(params, &v), v.sizey, 8);
}

// The global state set to the grain seed (then `discard` draws dropped), streams
// 0..count-1 seeded from two global draws each and advanced `advance` times by
// two draws of their own. Leaves the global state at a value of these alone.
void seedGrainStreams(int32_t count, int32_t discard, int64_t advance)
{
    MP_UI_SetRandomSeed(kStreamSeed);
    for (int32_t i = 0; i < discard; ++i)
        MP_rand();
    auto combine = [](int32_t a, int32_t b) { return int32_t(uint32_t(a & 0x7fff) << 16) + (b & 0x7fff); };
    for (int32_t s = 0; s < count; ++s) {
        const int32_t a = MP_rand();
        const int32_t b = MP_rand();
        MP_UI_SetArrayRandomSeed(s, combine(a, b));
        for (int64_t j = 0; j < advance; ++j) {
            const int32_t c = MP_ArrayRand(s);
            const int32_t d = MP_ArrayRand(s);
            MP_UI_SetArrayRandomSeed(s, combine(c, d));
        }
    }
}

// trunc(x) limited to lo..hi; NaN gives lo.
int32_t truncLimited(float x, int32_t lo, int32_t hi)
{
    if (!(x >= float(lo)))
        return lo;
    return x >= float(hi) ? hi : int32_t(x);
}

inline int32_t wrapInto(int32_t i, int32_t n)
{
    if (i >= 0 && i < n)
        return i;
    const int32_t r = i % n;
    return r < 0 ? r + n : r;
}

} // namespace

int32_t MP_addGrainAmplitude(float strength, float largerSide)
{
    return truncLimited(((strength * 32766.f) * largerSide) / 4000.f + 1.f, 0, 32767);
}

void MP_analogGrainTint(const float in[3], float out[3])
{
    const float m = MP_max(MP_max(in[0], in[1]), in[2]);
    const bool black = in[0] == 0.f && in[1] == 0.f && in[2] == 0.f;
    // A tint with no positive component has no colour to keep: it counts as black.
    for (int32_t c = 0; c < 3; ++c) {
        const float q = (black || !(m > 0.f)) ? 1.f : in[c] / m;
        out[c] = q >= 0.f ? (q <= 1.f ? q : 1.f) : 0.f;
    }
}

// ---- Tasks ----------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams t) { maskCurveEntries(t); }
void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams t) { maskCurveEntries(t); }
void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams t) { maskCurveEntries(t); }

void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams t)
{
    const GrainValues& v = values(t);
    const int32_t A = v.noise_amplitude;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        int16_t* row = v.noise_map + size_t(y) * size_t(v.sizex);
        for (int32_t x = 0; x < v.sizex; ++x)
            row[x] = int16_t(((A * MP_randXY(x, y)) >> 14) - A);
    }
}

void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams t)
{
    const GrainValues& v = values(t);
    const int32_t A = v.noise_amplitude;
    // Every level starts each eighth from the same stream state.
    uint32_t state = uint32_t(MP_arrayrandomseed[t.extra0]);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        int16_t* row = v.noise_map + size_t(y) * size_t(v.sizex);
        for (int32_t x = 0; x < v.sizex; ++x)
            row[x] = int16_t(((A * drawFrom(state)) >> 14) - A);
    }
}

void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams t)
{
    const GrainValues& v = values(t);
    const size_t end = size_t(t.yto) * size_t(v.sizex);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < end; ++i)
        v.grain_map[i] = uint16_t(clampSample(int64_t(v.grain_map[i]) + v.noise_map[i]));
}

void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams t)
{
    const GrainValues& v = values(t);
    const int32_t k = t.extra0;
    uint32_t state = uint32_t(MP_arrayrandomseed[k]);
    float r = v.grain_radius;
    for (int32_t i = 0; i <= k; ++i)
        r = r * 0.9f + 0.1f; // later maps have finer grain
    const int32_t tw = v.texture_width, th = v.texture_height, W = v.sizex, H = v.sizey;
    const float fx = ((1.f / r) * float(tw)) * 0.5f;
    const float fy = (float(th) * 0.5f) * (1.f / r);
    const float F = (v.grain_amplitude * (1.f / 65535.f)) * 32639.f;
    const float jitter = r * (1.f / 16384.f);
    for (float cy = -r; cy < float(H) + r; cy += 2.f * r) {
        for (float cx = -r; cx < float(W) + r; cx += 2.f * r) {
            const float px = float(drawFrom(state) - 16383) * jitter + cx;
            const float py = float(drawFrom(state) - 16383) * jitter + cy;
            const int64_t q = int64_t(float(drawFrom(state) - 16383) * F);
            const int32_t x0 = int32_t(px - r), x1 = int32_t(px + r);
            const int32_t y0 = int32_t(py - r), y1 = int32_t(py + r);
            // The texture is read mirrored: image right and down run to texture left and up.
            float ty = (py - float(y0)) * fy + float(th) * 0.5f;
            for (int32_t y = y0; y <= y1; ++y, ty -= fy) {
                const int32_t yy = wrapInto(y, H);
                const uint16_t* texRow = v.grain_texture + size_t(MP_iclamp(int32_t(ty), 0, th - 1)) * size_t(tw);
                uint16_t* mapRow = v.grain_map + size_t(yy) * size_t(W) * kAnalogMaps + size_t(k);
                float tx = (px - float(x0)) * fx + float(tw) * 0.5f;
                for (int32_t x = x0; x <= x1; ++x, tx -= fx) {
                    uint16_t& e = mapRow[size_t(wrapInto(x, W)) * kAnalogMaps];
                    e = uint16_t(int32_t(e) + int32_t((int64_t(texRow[MP_iclamp(int32_t(tx), 0, tw - 1)]) * q) >> 14));
                }
            }
        }
    }
}

void MP_Task_calcPixelAddGrain(TaskFuncParams t) { MP_Task_fullRows<GrainOp<GrainSource::Picture>>(t); }
void MP_Task_calcPixelFractalGrain(TaskFuncParams t) { MP_Task_fullRows<GrainOp<GrainSource::Map>>(t); }
void MP_Task_calcPixelAnalogGrain(TaskFuncParams t) { MP_Task_fullRows<GrainOp<GrainSource::Analog>>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelAddGrainReduced, GrainOp<GrainSource::Picture>)
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelFractalGrainReduced, GrainOp<GrainSource::Map>)
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelAnalogGrainReduced, GrainOp<GrainSource::Analog>)

// ---- Hosts -----------------------------------------------------------------------------------------

int32_t MP_calcPixelAddGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float c = MP_value(params, AddGrainRows::Grain);
    const float s = MP_value(params, AddGrainRows::Smoothing);
    const float D = MP_max(float(width), float(height));
    srand(unsigned(MP_UI_GetRandomSeed()));
    MP_HostBuffer noise(size_t(width) * size_t(height) * sizeof(int16_t));
    if (!noise.ok())
        return MP_OUTOFMEMORY;
    GrainValues v;
    if (!grainPrologue(v, width, height, source, dest, params, AddGrainRows::Mask, AddGrainRows::Layer,
                       AddGrainRows::Geometry, MP_TaskPre1_calcPixelAddGrain))
        return MP_OUTOFMEMORY;
    v.noise_amplitude = MP_addGrainAmplitude(c, D);
    v.noise_map = noise.as<int16_t>();
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    MP_runRowBands(MP_TaskPre2_calcPixelAddGrain, MP_taskTemplate(params, &v), height, quiet);

    float r = MP_max(((s * 0.05f) * D) * 0.48f - 1.f, 1.f);
    if (!(r >= 1.f))
        r = 1.f;
    r = MP_min(r, D); // no blur reaches further than the image
    const int32_t passes = r < 2.f ? 1 : (r < 3.f ? 2 : 3);
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_HostBuffer record(sizeof(MP_Params));
        if (record.ok()) {
            MP_Params& q = *record.as<MP_Params>();
            MP_value(q, BlurRecordRows::Radius) = r;
            MP_value(q, BlurRecordRows::Passes) = float(passes);
            MP_BlurSignedShortBufferNoClip(width, height, v.noise_map, v.noise_map, 2, 2, &q);
        }
    } else {
        MP_MT_BlurSignedShortBufferKernelSize(int32_t(r), passes, width, height, v.noise_map, v.noise_map, 2, 2);
    }
    grainFinalPass(v, params, MP_Task_calcPixelAddGrain, MP_Task_calcPixelAddGrainReduced);
    return MP_SUCCESS;
}

int32_t MP_calcPixelFractalGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    const float iso = MP_value(params, FractalGrainRows::Iso);
    const int32_t m = truncLimited(1000.f * MP_value(params, FractalGrainRows::Randomness), 0, 1000);
    const float it = MP_value(params, FractalGrainRows::Iterations);
    seedGrainStreams(kFractalStreams, 17351, m);
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    MP_HostBuffer levelNoise(pixels * sizeof(int16_t));
    MP_HostBuffer scratch(pixels * sizeof(uint16_t));
    MP_HostBuffer grainMap(pixels * sizeof(uint16_t));
    if (!levelNoise.ok() || !scratch.ok() || !grainMap.ok())
        return MP_OUTOFMEMORY;
    GrainValues v;
    if (!grainPrologue(v, width, height, source, dest, params, FractalGrainRows::Mask, FractalGrainRows::Layer,
                       FractalGrainRows::Geometry, MP_TaskPre1_calcPixelFractalGrain))
        return MP_OUTOFMEMORY;
    uint16_t* map = grainMap.as<uint16_t>();
    std::memset(map, 0x7f, pixels * sizeof(uint16_t));

    const int32_t amp = truncLimited(powf(iso, 0.75f) * 32766.f + 1.f, 1, 32767);
    const int32_t N = truncLimited(it * 50.f, 0, 50);
    const int32_t A = int32_t(float(amp) / (powf(float(N), 0.5f) + 1.f));

    // The level's pictures are lw wide: the row tasks see the level's size.
    GrainValues level = v;
    level.noise_map = levelNoise.as<int16_t>();
    level.noise_amplitude = A;
    level.grain_map = map;
    level.source = level.dest = map;
    const TaskFuncParams tpl = MP_taskTemplate(params, &level);
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    for (int32_t k = 0; k <= N; ++k) {
        const int32_t L = N - k;
        const int32_t lw = width / MP_imax(1, L + 1), lh = height / MP_imax(1, L + 1);
        const int32_t nw = width / MP_imax(1, L), nh = height / MP_imax(1, L);
        if (lw <= 15 || lh <= 15 || nw <= 15 || nh <= 15)
            continue;
        level.sizex = lw;
        level.sizey = lh;
        MP_runRowPass(MP_TaskPre2_calcPixelFractalGrain, tpl, lh, MP_RowPassPolicy{kFractalStreams});
        MP_runRowBands(MP_Task_calcPixelFractalGrainAddToMap, tpl, lh, quiet);
        if (k < N) {
            uint16_t* next = scratch.as<uint16_t>();
            MP_MT_zoomWeightBufferInterpolate(map, next, float(nw), float(nh), float(nw), float(lw), float(lh), 0.f,
                                              0.f, float(lw), float(lh));
            std::memcpy(map, next, size_t(nw) * size_t(nh) * sizeof(uint16_t));
        } else {
            MP_reportProgress(1.f);
        }
    }
    v.grain_map = map;
    grainFinalPass(v, params, MP_Task_calcPixelFractalGrain, MP_Task_calcPixelFractalGrainReduced);
    return MP_SUCCESS;
}

int32_t MP_calcPixelAnalogGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    const int32_t slot = truncLimited(17.f * MP_value(params, AnalogGrainRows::Type) + 0.05f, 0, 17) + 900;
    float A = powf(MP_value(params, AnalogGrainRows::Iso), 0.5f);
    A = A > 32767.f ? 32767.f : (A >= 0.f ? A : 0.f);
    const float size = MP_value(params, AnalogGrainRows::Size);
    const float m = MP_clamp(MP_value(params, AnalogGrainRows::Randomness), 0.f, 1.f);
    const float* tintRow = MP_row(params, AnalogGrainRows::Tint);
    float tint[3];
    MP_analogGrainTint(tintRow + 2, tint);

    MP_TextureRGB48 texture;
    if (!MP_textureRGB48(slot, texture))
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer copy(size_t(texture.width) * size_t(texture.height) * sizeof(uint16_t));
    if (!copy.ok())
        return MP_OUTOFMEMORY;
    uint16_t* maps = static_cast<uint16_t*>(MP_UpdateBuffer(size_t(width) * kAnalogMaps * size_t(height) * 2));
    if (maps == nullptr)
        return MP_OUTOFMEMORY;
    GrainValues v;
    if (!grainPrologue(v, width, height, source, dest, params, AnalogGrainRows::Mask, AnalogGrainRows::Layer,
                       AnalogGrainRows::Geometry, MP_TaskPre1_calcPixelAnalogGrain))
        return MP_OUTOFMEMORY;
    uint16_t* green = copy.as<uint16_t>();
    const size_t texels = size_t(texture.width) * size_t(texture.height);
    for (size_t i = 0; i < texels; ++i)
        green[i] = texture.texels[3 * i + 1];

    seedGrainStreams(kAnalogMaps, 0, int64_t(A * 253.f) + int64_t(m * 1000.f));
    std::memset(maps, 0x7f, size_t(width) * size_t(height) * kAnalogMaps * sizeof(uint16_t));
    v.texture_width = texture.width;
    v.texture_height = texture.height;
    float s = powf(size, 1.5f) * 10.f * params->previewscalingfactor + 1.f;
    v.grain_radius = !(s >= 1.f) ? 1.f : MP_min(s, kMaxStampRadius);
    v.grain_amplitude = A / 7.f;
    v.grain_map = maps;
    v.grain_texture = green;
    for (int32_t c = 0; c < 3; ++c)
        v.grain_tint[c] = int32_t(16384.f * tint[c]);
    MP_runRowPass(MP_Task_calcPixelAnalogGrainNoiseMap, MP_taskTemplate(params, &v), kAnalogMaps,
                  MP_RowPassPolicy{kAnalogMaps});
    grainFinalPass(v, params, MP_Task_calcPixelAnalogGrain, MP_Task_calcPixelAnalogGrainReduced);
    return MP_SUCCESS;
}
