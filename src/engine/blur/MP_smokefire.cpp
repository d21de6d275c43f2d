// Smoke and fire: particles rise from every pixel with enough local contrast,
// carried by wind, by the Kirlian gradient field and (smoke) by a swirl of random
// waves. Smoke leaves a density trail that darkens towards its colour; flames
// leave coloured light, merged as sharp flames and a soft aura. The particle pass
// runs on the transposed picture, so a band of it is a band of picture columns.
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"

namespace {

// Smoke's pull and swirl at picture pixel (x, y) from its gradient sample g and
// the wave table: pull across, pull down, swirl across, swirl down.
struct SmokeSwirl {
    const float* table = nullptr; // W + H entries of eight floats
    int32_t H = 0;
    float pull = 0.f, swirl = 0.f;
    void at(const uint16_t* g, int32_t x, int32_t y, float* f) const
    {
        const float* q = table + size_t(x + y) * 8;
        const float* p = table + size_t(H - y + x) * 8;
        f[0] = (float(g[0]) / 65535.f - 0.5f) * pull;
        f[1] = (float(g[2]) / 65535.f - 0.5f) * pull;
        f[2] = (q[0] + p[1] + p[2]) * 0.333f * swirl * 1.4f;
        f[3] = ((p[4] + q[5] + q[6]) * 0.333f - 0.2f) * swirl * 1.4f;
    }
};

struct ParticleValues : MP_KirlianValues {
    MP_KirlianLanes* lanes = nullptr; // density (smoke) or glow (fire), at x x H + y
    const uint16_t* transposed = nullptr; // the source while turned (fire's colours)
    SmokeSwirl swirl;                     // smoke: drawn where a particle meets it
    float startWeight = 0.f, decay = 0.f, wind = 0.f, pull = 0.f, lengthScale = 0.f;
    int32_t stepCap = 0;
    bool fixedPoint = true;
    float3 colour{0.f, 0.f, 0.f}; // fire: normalised flame colour
};

// The row numbers both catalogue entries share.
constexpr bool sameRow(int32_t a, int32_t b) { return a == b; }
static_assert(sameRow(SmokeRows::Layer, FireRows::Layer) && sameRow(SmokeRows::Geometry, FireRows::Geometry) &&
              sameRow(SmokeRows::Smoothing, FireRows::Flames) && sameRow(SmokeRows::Colour, FireRows::Colour));

// The start both hosts share: the contrast-reduced copy (gone again on return),
// the luminance plane, the gradient field, the deposit lanes, the geometry and
// the luminance, weight, gradient and smoothing passes.
int32_t particleStart(ParticleValues& v, int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes,
                      uint32_t outbytes, MP_Params* params, size_t depositsPerPixel,
                      std::optional<MP_HostBuffer>& gradient, std::optional<MP_KirlianLanes>& lanes,
                      MP_KirlianClock& clock)
{
    using namespace SmokeRows;
    const size_t pixels = size_t(W) * size_t(H);
    std::optional<MP_HostBuffer> copy;
    if (!MP_kirlianReducedCopy(copy, W, H, source, inbytes, outbytes, params, clock))
        return MP_OUTOFMEMORY;
    MP_kirlianSetValues(v, W, H, source, dest, params, Layer, Geometry, copy->as<uint16_t>());
    v.plane = static_cast<float*>(MP_UpdateBuffer(pixels * 4));
    gradient.emplace(pixels * 6);
    lanes.emplace(W, size_t(H) * depositsPerPixel); // transposed: a lane row is a picture column
    if (v.plane == nullptr || !gradient->ok() || !lanes->ok())
        return MP_OUTOFMEMORY;
    v.gradient = gradient->as<uint16_t>();
    v.lanes = &*lanes;
    if (MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const float s = params->previewscalingfactor;
    MP_kirlianGradientPasses(v, params, int32_t(MP_value(params, Smoothing) * std::sqrt(s) * 25.f), clock);
    v.image = nullptr;
    v.fixedPoint = W <= MP_KIRLIAN_FIXED_LIMIT && H <= MP_KIRLIAN_FIXED_LIMIT;
    v.lengthScale = std::sqrt(std::sqrt(float(W) * float(H)));
    return MP_SUCCESS;
}

// What a particle host's body gets besides its values: the caller's picture, its
// size in pixels, the preview scale and the merge's values (the restored picture
// read, the destination written).
struct ParticleFrame {
    uint16_t* picture;
    size_t pixels;
    float s;
    MP_KirlianMergeValues merge;
};

// A particle host's frame: the shared start, then body(v, frame, turned, clock)
// with the transposition's buffer held for the whole run, so the source can
// always be turned back.
template <class Body>
int32_t runParticles(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                     MP_Params* params, size_t depositsPerPixel, Body&& body)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    MP_KirlianClock clock;
    ParticleValues v;
    std::optional<MP_HostBuffer> gradient;
    std::optional<MP_KirlianLanes> lanes;
    if (particleStart(v, W, H, source, dest, inbytes, outbytes, params, depositsPerPixel, gradient, lanes, clock) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    ParticleFrame f{reinterpret_cast<uint16_t*>(source), size_t(W) * size_t(H), params->previewscalingfactor, {}};
    MP_KirlianTransposition turned(f.picture, W, H, params, MP_Task_kirlianTranspose, MP_Task_kirlianTranspose);
    if (!turned.ok())
        return MP_OUTOFMEMORY;
    static_cast<MP_HostValues&>(f.merge) = v;
    f.merge.image = f.picture;
    f.merge.out = reinterpret_cast<uint16_t*>(dest);
    return body(v, f, turned, clock);
}

// Particle length (2 |c - 0.5| - threshold) x F x W x m for the contrast c of
// gradient pixel g, 0 where no particle starts; m is the geometry weight.
float particleLength(const ParticleValues& v, const MP_Params* params, int32_t x, int32_t y, const uint16_t* g,
                     float threshold)
{
    float m = 1.f;
    if (params->geometry_needed != 0)
        m = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, params);
    const float Ls = (2.f * std::fabs(float(g[1]) / 65535.f - 0.5f) - threshold) * v.lengthScale * float(v.sizex) * m;
    return Ls >= 1.f && v.stepCap > 0 ? MP_min(float(v.stepCap), Ls) : 0.f;
}

// The six waves of the swirl at table index i.
struct Waves {
    float w0, w1, w2, w4, w5, w6;
};
Waves waves(float i, const float* f)
{
    return Waves{-std::sin(i * f[0]), std::cos(i * f[1]), std::sin(i * f[2]),
                 std::cos(i * f[3]), std::sin(i * f[4]), std::cos(i * f[5])};
}

// Deposits ahead of the one being added whose lane elements are asked for early.
constexpr int32_t kReadAhead = 16;

// A smoke particle's path a step at a time, carried by its velocity, the pull
// and the swirl; its deposits are r x w, r rising from 0 by 1 / len a step.
struct SmokePath {
    float px = 0.f, py = 0.f, vx = 0.f, vy = 0.f, r = 0.f, rampStep = 0.f;
    int32_t made = 0, n = 0;

    // Writes the lane element of the next deposit to path[made]; false when no deposit follows it.
    template <class Index> bool step(const ParticleValues& v, Index* path)
    {
        const int32_t W = v.sizex, H = v.sizey;
        const size_t j = size_t(int32_t(px)) * size_t(H) + size_t(int32_t(py));
        path[made] = Index(j);
        if (++made == n)
            return false;
        float f[4];
        v.swirl.at(v.gradient + j * 3, int32_t(px), int32_t(py), f);
        const float r4 = r * r * r * r;
        vy = 0.998f * (vy + f[1] + f[3] * r4) - 0.008f * (1.f - r * r);
        py += vy;
        if (!(py >= 0.f && py < float(H)))
            return false;
        vx = 0.998f * (vx + f[0] + f[2] * r4);
        px += vx;
        if (!(px >= 0.f && px < float(W)))
            return false;
        r += rampStep;
        return true;
    }
};

// Smoke particles of one lane traced side by side (each path one chain of
// dependent reads and steps, overlapped with the others'), then deposited
// particle after particle in step order with their lane elements asked for
// ahead: the very adds, in the very order, of one particle after another. Index
// numbers every element of the plane (32 bits where it can, half the cache).
template <class Index> class SmokeGroups {
public:
    SmokeGroups(const ParticleValues& v, float* plane)
        : m_v(v), m_plane(plane), m_max(std::max(v.stepCap, 1)), m_path(size_t(MP_KIRLIAN_GROUP) * size_t(m_max))
    {
    }
    void add(const SmokePath& p)
    {
        m_group[m_count++] = p;
        if (m_count == MP_KIRLIAN_GROUP)
            flush();
    }
    void flush()
    {
        uint32_t live = (1u << m_count) - 1u;
        while (live != 0)
            for (int32_t g = 0; g < m_count; ++g)
                if ((live >> g & 1u) != 0 && !m_group[g].step(m_v, &m_path[size_t(g) * size_t(m_max)]))
                    live &= ~(1u << g);
        for (int32_t g = 0; g < m_count; ++g) {
            const Index* path = &m_path[size_t(g) * size_t(m_max)];
            const int32_t made = m_group[g].made;
            // Weight start, start x decay, ... times r, as the walk formed them.
            float w = m_v.startWeight, r = 0.f;
            for (int32_t s = 0; s < made; ++s) {
                if (s + kReadAhead < made)
                    __builtin_prefetch(m_plane + size_t(path[s + kReadAhead]), 1);
                m_plane[size_t(path[s])] += r * w;
                w *= m_v.decay;
                r += m_group[g].rampStep;
            }
        }
        m_count = 0;
    }

private:
    const ParticleValues& m_v;
    float* m_plane;
    int32_t m_max;
    std::vector<Index> m_path;
    SmokePath m_group[MP_KIRLIAN_GROUP];
    int32_t m_count = 0;
};

template <class Index> void smokeStreaks(const TaskFuncParams& t)
{
    const ParticleValues& v = *static_cast<const ParticleValues*>(t.values);
    const int32_t H = v.sizey, L = v.lanes->count();
    // Every second picture column by its global index, so the bands never shift the
    // grid; lane k takes rows 2k, 2k + 2L, ...
    MP_kirlianForEachLane(t, L, [&](int32_t lane) {
        SmokeGroups<Index> groups(v, v.lanes->lane(lane));
        for (int32_t x = t.yfrom + (t.yfrom & 1); x < t.yto; x += 2)
            for (int32_t y = 2 * lane; y < H; y += 2 * L) {
                const uint16_t* g = v.gradient + (size_t(x) * size_t(H) + size_t(y)) * 3;
                const float len = particleLength(v, t.params, x, y, g, 0.001f);
                if (len == 0.f)
                    continue;
                SmokePath p;
                p.n = int32_t(len);
                p.rampStep = 1.f / len;
                p.px = float(x) + 0.5f, p.py = float(y) + 0.5f;
                p.vy = -0.8f, p.vx = float(g[0]) / 65535.f - 0.5f + v.wind;
                groups.add(p);
            }
        groups.flush();
    });
}

} // namespace

void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t)
{
    const ParticleValues& v = *static_cast<const ParticleValues*>(t.values);
    if (size_t(v.sizex) * size_t(v.sizey) <= size_t(UINT32_MAX))
        smokeStreaks<uint32_t>(t);
    else
        smokeStreaks<size_t>(t);
}

void MP_Task_calcPixelFireStreaks(TaskFuncParams t)
{
    const ParticleValues& v = *static_cast<const ParticleValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey, L = v.lanes->count();
    // Lane k takes rows k, k + L, ... of the band's columns.
    MP_kirlianForEachLane(t, L, [&](int32_t lane) {
        float* plane = v.lanes->lane(lane);
        for (int32_t x = t.yfrom; x < t.yto; ++x)
            for (int32_t y = lane; y < H; y += L) {
                const size_t i = size_t(x) * size_t(H) + size_t(y);
                const uint16_t* g = v.gradient + i * 3;
                const float len = particleLength(v, t.params, x, y, g, 0.005f);
                if (len == 0.f)
                    continue;
                const int32_t n = int32_t(len);
                const uint16_t* src = v.transposed + i * 3;
                float3 k{src[0] / 65535.f, src[1] / 65535.f, src[2] / 65535.f};
                const float3 dk{(v.colour.x - k.x) / len, (v.colour.y - k.y) / len, (v.colour.z - k.z) / len};
                float w = v.startWeight;
                const float vx0 = float(g[0]) / 65535.f - 0.5f + v.wind;
                // Deposits at pixel (ix, iy) and returns its gradient, or null after the n-th.
                int32_t made = 0;
                auto deposit = [&](int32_t ix, int32_t iy) -> const uint16_t* {
                    const size_t j = size_t(ix) * size_t(H) + size_t(iy);
                    float* o = plane + j * 3;
                    o[0] += k.x * w;
                    o[1] += k.y * w;
                    o[2] += k.z * w;
                    w *= v.decay;
                    k = float3{k.x + dk.x, k.y + dk.y, k.z + dk.z};
                    return ++made < n ? v.gradient + j * 3 : nullptr;
                };
                if (v.fixedPoint) {
                    int32_t X = x * 32768, Y = y * 32768;
                    int32_t VY = int32_t(-0.8f * 32768.f), VX = int32_t(vx0 * 32768.f);
                    while (const uint16_t* gp = deposit(X >> 15, Y >> 15)) {
                        VY += MP_kirlianIncrement(gp[2]);
                        Y += VY;
                        if (Y < 0 || (Y >> 15) >= H)
                            break;
                        VX += MP_kirlianIncrement(gp[0]);
                        X += VX;
                        if (X < 0 || (X >> 15) >= W)
                            break;
                    }
                    continue;
                }
                float px = float(x), py = float(y), vy = -0.8f, vx = vx0;
                while (const uint16_t* gp = deposit(int32_t(px), int32_t(py))) {
                    vy += float(int32_t(gp[2]) - 32767) * v.pull / 65535.f;
                    py += vy;
                    if (!(py > -1.f && py < float(H)))
                        break;
                    vx += float(int32_t(gp[0]) - 32767) * v.pull / 65535.f;
                    px += vx;
                    if (!(px > -1.f && px < float(W)))
                        break;
                }
            }
    });
}

int32_t MP_calcPixelSmoke(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                          MP_Params* params)
{
    auto body = [&](ParticleValues& v, const ParticleFrame& f, MP_KirlianTransposition& turned,
                    MP_KirlianClock& clock) {
        using namespace SmokeRows;
        const float density = MP_value(params, Density) * 1.2f;
        v.startWeight = (density * density / std::sqrt(f.s)) * 2.f * 0.006f + 0.001f;
        v.decay = std::sqrt(f.s) * std::sqrt(0.5f) * 0.01f + 0.989f;
        v.wind = 1.5f * (2.f * MP_value(params, Wind) - 1.f);
        v.stepCap = MP_kirlianStepCap(v.startWeight, v.decay, W);

        SmokeSwirl& sv = v.swirl;
        sv.H = H;
        sv.pull = 0.2f * (MP_value(params, Cohesion) + 0.1f);
        sv.swirl = 0.1f + MP_value(params, Swirl);
        // Every "Variation" re-seeds the generator another number of times: another, repeatable wave set.
        MP_UI_SetRandomSeed(305419896);
        const int32_t reseeds = int32_t(100.f * MP_value(params, Variation) + 9.f);
        for (int32_t k = 0; k < reseeds; ++k) {
            const int r1 = MP_rand(), r2 = MP_rand();
            MP_UI_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
        }
        const float base = (1.f / float(W + H)) * float(M_PI) * sv.swirl;
        const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
        float freq[6];
        for (int k = 0; k < 6; ++k)
            freq[k] = (1.5f + float(MP_rand() % 32767) / 32767.f) * c[k] * base;
        // The waves along both diagonals; a particle forms its pull and swirl
        // where it meets them, rather than reading a field of 16 bytes a pixel.
        MP_HostBuffer table(size_t(W + H) * 8 * sizeof(float));
        if (!table.ok())
            return MP_OUTOFMEMORY;
        float* e = table.as<float>();
        for (int32_t i = 0; i < W + H; ++i, e += 8) {
            const Waves w = waves(float(i), freq);
            e[0] = w.w0, e[1] = w.w1, e[2] = w.w2, e[3] = 0.f;
            e[4] = w.w4, e[5] = w.w5, e[6] = w.w6, e[7] = 0.f;
        }
        sv.table = table.as<float>();
        clock.line("create alldata vector field");

        turned.forward(v.gradient);
        clock.line("Rotate Buffer");
        v.lanes->clear(params);
        MP_kirlianRunLaneBands(MP_Task_calcPixelSmokeStreaks, MP_taskTemplate(params, &v), W, 8, v.lanes->count());
        clock.line("calc streaks");
        turned.restore();
        clock.line("rotate Back");

        float* plane = v.lanes->sum(params);
        const int32_t soften = 2 * int32_t(MP_value(params, Smoothing) * std::sqrt(f.s) * 25.f) + 6;
        MP_BlurFloatBufferKernelSize(soften, 3, H, W, plane, plane, 4, 4);
        clock.line("soften");

        MP_KirlianMergeValues m = f.merge;
        m.plane = plane;
        const float* colour = MP_row(params, Colour);
        m.tint = float3{colour[2], colour[3], colour[4]};
        MP_kirlianRunMerge(MP_Task_calcPixelKirlianMergeDarkenReduced, m, params);
        clock.line("merge");
        return MP_SUCCESS;
    };
    return runParticles(W, H, source, dest, inbytes, outbytes, params, 1, body);
}

int32_t MP_calcPixelFire(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                         MP_Params* params)
{
    auto body = [&](ParticleValues& v, const ParticleFrame& f, MP_KirlianTransposition& turned,
                    MP_KirlianClock& clock) {
        using namespace FireRows;
        const float heat = MP_value(params, Heat), aura = MP_value(params, Aura);
        v.startWeight = (heat / std::sqrt(f.s)) * 2.f * 0.006f + 0.001f;
        v.decay = std::sqrt(MP_value(params, Length)) * std::sqrt(f.s) * 0.01f + 0.989f;
        v.wind = (2.f * MP_value(params, Wind) - 1.f) * 1.5f;
        v.pull = 0.1f * (MP_value(params, Cohesion) + 0.1f);
        v.stepCap = MP_kirlianStepCap(v.startWeight, v.decay, W);
        const float* colour = MP_row(params, Colour);
        const float cn =
            std::sqrt(MP_max(colour[2] * colour[2] + colour[3] * colour[3] + colour[4] * colour[4], 0.001f));
        v.colour = float3{colour[2] / cn, colour[3] / cn, colour[4] / cn};
        if (v.fixedPoint)
            MP_kirlianPrescaleGradient(v.gradient, f.pixels, v.pull, v.pull, 0.f);
        turned.forward(v.gradient);
        v.transposed = f.picture;
        clock.line("Rotate Buffer");
        v.lanes->clear(params);
        MP_kirlianRunLaneBands(MP_Task_calcPixelFireStreaks, MP_taskTemplate(params, &v), W, 8, v.lanes->count());
        clock.line("calc streaks");
        turned.restore();
        clock.line("rotate Back");

        float* glow = v.lanes->sum(params);
        clock.normalised(MP_kirlianNormaliseGlow(glow, f.pixels * 3, 10.f * heat * heat * (1.f + f.s) + 0.25f));

        const int32_t soften = int32_t(float(W + H) * 0.2f * std::sqrt(f.s));
        MP_KirlianMergeValues m = f.merge;
        m.plane = glow;
        m.strength = 1.f - 0.5f * aura;
        MP_kirlianRunMerge(soften > 0 ? MP_Task_calcPixelKirlianMergeAlphaReduced : MP_Task_calcPixelKirlianMergeAlpha,
                           m, params);
        clock.line("merge base");
        if (soften > 0) {
            MP_MT_BlurFloat3BufferKernelSize(soften, 5, H, W, glow, glow, 12, 12);
            clock.line("soften");
            // The aura over the flames: the destination is read and written in place.
            m.image = m.out;
            m.strength = 2.f * aura;
            MP_kirlianRunMerge(MP_Task_calcPixelKirlianMergeAlpha, m, params);
            clock.line("merge");
        }
        return MP_SUCCESS;
    };
    return runParticles(W, H, source, dest, inbytes, outbytes, params, 3, body);
}
