// The Kirlian streak family: passes shared by the glow, soft, liquify, smoke and
// fire operators (luminance plane, weight rows, gradient data, deposits, merges)
// and the Kirlian glow host. Streaks deposit into a fixed number of private float
// lanes added in lane order, so the picture never depends on the thread count.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/MP_host.h"

struct MP_Params;

// The widest reach the two weight rows hold (columns 50 - 50 .. 50 + 50).
constexpr int32_t MP_KIRLIAN_MAX_REACH = 50;
// Fixed-point deposits: 32 fraction bits.
constexpr double MP_KIRLIAN_DEPOSIT_ONE = 4294967296.0;

// Adds v to a shared fixed-point element (the lightning's light plane); the sum
// is the same in any order.
inline void MP_kirlianDeposit(int64_t* plane, size_t i, float v)
{
    std::atomic_ref<int64_t>(plane[i]).fetch_add(int64_t(double(v) * MP_KIRLIAN_DEPOSIT_ONE),
                                                  std::memory_order_relaxed);
}
// Turns n fixed-point elements into floats in place (float i overwrites bytes the
// loop has already read), returns the float view.
float* MP_kirlianDepositsToFloat(int64_t* plane, size_t n);

// Bytes the deposit lanes of one plane may take together, and the most lanes.
constexpr double MP_KIRLIAN_LANE_BUDGET = 1.2e9;
constexpr int32_t MP_KIRLIAN_MAX_LANES = 8;
// Lanes for a plane of this many floats: as many as the budget holds, 1..8. It
// depends on the picture's size only, never on the thread count.
int32_t MP_kirlianLaneCount(size_t elements);

// The deposit planes of a streak pass: lane k is a private float plane of rows x
// rowElements that one task at a time fills, always in the same order, and the
// lanes are added in lane order. Plain float adds (the shared atomic fixed-point
// plane cost fifteen times as much), yet the same sum on every thread count.
class MP_KirlianLanes {
public:
    MP_KirlianLanes(int32_t rows, size_t rowElements);
    bool ok() const { return m_planes.ok(); }
    int32_t count() const { return m_count; }
    float* lane(int32_t k) const { return m_planes.as<float>() + size_t(k) * m_elements; }
    // Every lane to 0 (a row pass).
    void clear(MP_Params* params);
    // Lane 0 = ((lane 0 + lane 1) + lane 2) + ... per element (a row pass); returns it.
    float* sum(MP_Params* params);

private:
    int32_t m_rows;
    size_t m_rowElements, m_elements;
    int32_t m_count;
    MP_HostBuffer m_planes;
};

// Values of the family's passes; each host derives its record from it.
struct MP_KirlianValues : MP_HostValues {
    int32_t reach = 1;
    const uint16_t* image = nullptr; // picture the luminance and gradient passes read
    float* plane = nullptr;          // luminance plane
    uint16_t* gradient = nullptr;    // h, contrast, v per pixel
};

// The common members (size, buffers, layer combo, geometry row), the reach and
// the picture the gradient passes read.
void MP_kirlianSetValues(MP_KirlianValues& v, int32_t W, int32_t H, float* source, float* dest,
                         const MP_Params* params, int32_t layerRow, int32_t geometryRow, const uint16_t* image);
// reach = max(1, (int)(25 s q)), clamped to the weight rows.
int32_t MP_kirlianReach(const MP_Params* params);
// Rows 0 (odd) and 1 (even) of localexp around column 50 for every offset the rows hold.
void MP_kirlianFillWeightRows(int32_t reach);
// The local-contrast step on a private record (the family's fixed settings), into copy.
int32_t MP_kirlianReduceContrast(int32_t W, int32_t H, float* source, uint16_t* copy, uint32_t inbytes,
                                 uint32_t outbytes, const MP_Params* params);
// One timing line per stage ("%8.2f ms <stage>\r\n"), each timed from the line before.
class MP_KirlianClock {
public:
    explicit MP_KirlianClock(bool print = true);
    void line(const char* stage);
    void normalised(float factor); // "normalize glow - %f"

private:
    bool m_print;
    double m_t;
};
// The contrast-reduced copy of the source in a buffer of its own (held by copy)
// and the "reduce LocalContrast" line; false when the buffer cannot be had or the
// step fails, which would leave the copy unwritten.
bool MP_kirlianReducedCopy(std::optional<MP_HostBuffer>& copy, int32_t W, int32_t H, float* source, uint32_t inbytes,
                           uint32_t outbytes, const MP_Params* params, MP_KirlianClock& clock);

// Luminance plane (row split) over v.image, the weight rows for v.reach ("create
// tables"), the gradient data in bands ("create gradient data") and the smoothing
// of the two direction channels by smoothRadius ("smooth gradient data").
void MP_kirlianGradientPasses(MP_KirlianValues& v, MP_Params* params, int32_t smoothRadius, MP_KirlianClock& clock);
// The streak/stream pass: bands of T x rowsPerTask rows, T tasks each taking every
// T-th column from extra0 (extra1 = T), a progress message after each band.
void MP_kirlianRunStreakBands(MP_TaskFunc task, TaskFuncParams tpl, int32_t rows, int32_t rowsPerTask);
// The deposit pass over lanes: bands of lanes x rowsPerTask rows; in each band
// min(T, lanes) tasks, task extra0 working lanes extra0, extra0 + extra1, ...
// (extra1 = T) over the band's rows; a progress message after each band. Every
// lane meets its rows in order, whatever the thread count.
void MP_kirlianRunLaneBands(MP_TaskFunc task, TaskFuncParams tpl, int32_t rows, int32_t rowsPerTask, int32_t lanes);
// f(lane) for every lane a task of MP_kirlianRunLaneBands works.
template <class F> void MP_kirlianForEachLane(const TaskFuncParams& t, int32_t lanes, F&& f)
{
    for (int32_t k = t.extra0; k < lanes; k += t.extra1)
        f(k);
}
// Direction channels 0 and 2 as 17.15 increments g = (int)((v - 32767) x pull x
// scale / 65535 x 32768) + shift x 32768, stored as g + 32767; clamped so that the
// stored value never wraps in 16 bits.
void MP_kirlianPrescaleGradient(uint16_t* gradient, size_t pixels, float pullX, float pullY, float shiftY);
inline int32_t MP_kirlianIncrement(uint16_t stored) { return int32_t(stored) - 32767; }
// Fixed stepping is used when both sides are at most this.
constexpr int32_t MP_KIRLIAN_FIXED_LIMIT = 32766;

// A straight streak from (x, y) by (dx, dy) per step, at most n deposits;
// visit(px, py, k) for deposit k. Stops at the picture edge. Fixed point (17.15)
// when fixedPoint (a streak whose both ends lie inside then skips the per-step
// bounds tests), float otherwise. Returns the deposits made.
template <class Visit>
int32_t MP_kirlianStraightStreak(int32_t x, int32_t y, float dx, float dy, int32_t n, int32_t W, int32_t H,
                                 bool fixedPoint, Visit&& visit)
{
    if (fixedPoint) {
        // The truncated step never carries the position past the float end point,
        // so a streak whose ends both lie inside stays inside.
        const float ex = float(x) + float(n) * dx, ey = float(y) + float(n) * dy;
        const bool inside = ex >= 0.f && ey >= 0.f && ex < float(W) && ey < float(H);
        int32_t px = x * 32768, py = y * 32768;
        const int32_t sx = int32_t(dx * 32768.f), sy = int32_t(dy * 32768.f);
        for (int32_t k = 0; k < n; ++k) {
            // Division truncates towards zero as (int) of a float position does.
            const int32_t ix = px / 32768, iy = py / 32768;
            if (!inside && (px <= -32768 || py <= -32768 || ix >= W || iy >= H))
                return k;
            visit(ix, iy, k);
            px += sx;
            py += sy;
        }
        return n;
    }
    float px = float(x), py = float(y);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t ix = int32_t(px), iy = int32_t(py);
        if (px <= -1.f || py <= -1.f || ix >= W || iy >= H)
            return k;
        visit(ix, iy, k);
        px += dx;
        py += dy;
    }
    return n;
}

// The curved glow streaks' change of (dx, dy) at every pixel, float pairs formed
// in place over the random field (pixels x 2 values, room for pixels x 8 bytes):
// field value x unrest / 65535 + (gradient sample - 32767) x cohesion / 65535,
// from gradient samples 0 and 2. Returns the pairs.
float* MP_kirlianVelocitySteps(int16_t* field, const uint16_t* gradient, size_t pixels, float unrest, float cohesion);

// The curved glow streaks' change of (dx, dy) at every pixel where the cohesion
// is 0: the unrest term alone, field value x unrest / 65535, with field values
// 2j and 2j + 1 of pixel j drawn (as the field is) from the seeded generator. The
// generator is jumped to pixel j's place in its stream instead of reading a table
// the size of the picture, so a curved step waits for no memory: the same values
// as MP_kirlianVelocitySteps, without its table.
class MP_KirlianRandomSteps {
public:
    MP_KirlianRandomSteps(int32_t seed, size_t pixels, float unrest);
    void at(size_t j, float& ddx, float& ddy) const
    {
        const size_t n = 2 * j + 1; // the generator's state after field value 2j is drawn
        const uint32_t* low = &m_low[(n & kLowMask) * 2];
        const uint32_t s0 = low[0] * m_high[n >> kLowBits] + low[1];
        const uint32_t s1 = s0 * kMultiplier + kIncrement;
        ddx = float(fieldValue(s0)) * m_unrest / 65535.f;
        ddy = float(fieldValue(s1)) * m_unrest / 65535.f;
    }
    // The generator's state once the whole field is drawn.
    int32_t endState() const { return m_end; }

private:
    static constexpr uint32_t kMultiplier = 214013u, kIncrement = 2531011u;
    static constexpr int kLowBits = 12;
    static constexpr size_t kLowMask = (size_t(1) << kLowBits) - 1;
    static int32_t fieldValue(uint32_t state) { return 2 * int32_t((state >> 16) & 0x7FFFu) - 32767; }
    std::vector<uint32_t> m_low;  // the generator's map over 0 .. 4095 draws: multiplier, increment
    std::vector<uint32_t> m_high; // the state after every 4096th draw
    float m_unrest;
    int32_t m_end;
};

// A coloured deposit of weight w: c x w into value, then c moves on by dc.
inline void MP_kirlianColourDeposit(float3& c, const float3& dc, float w, float* value)
{
    value[0] = c.x * w;
    value[1] = c.y * w;
    value[2] = c.z * w;
    c = float3{c.x + dc.x, c.y + dc.y, c.z + dc.z};
}

// The weight of every deposit a particle makes: start, start x decay, ... (the same
// repeated product a particle forms step by step), count entries.
std::vector<float> MP_kirlianWeights(float start, float decay, int32_t count);

// Particles of one lane traced side by side and deposited in order. A path is one
// long chain of dependent steps (each reads the field where the last one ended),
// so up to MP_KIRLIAN_GROUP paths are traced at once for the processor to
// overlap; then they are added to the plane particle after particle, each in step
// order: the very adds, in the very order, of one particle after another.
// Particle::step(at, value) writes its next deposit (pixel index, C values) and
// returns whether another follows; it makes at most maxSteps deposits.
constexpr int32_t MP_KIRLIAN_GROUP = 8;
template <int C, class Particle> class MP_KirlianGroups {
public:
    MP_KirlianGroups(float* plane, int32_t maxSteps)
        : m_plane(plane), m_max(std::max(maxSteps, 1)), m_at(size_t(MP_KIRLIAN_GROUP) * size_t(m_max)),
          m_value(m_at.size() * C)
    {
    }
    void add(const Particle& p)
    {
        m_group[m_count++] = p;
        if (m_count == MP_KIRLIAN_GROUP)
            flush();
    }
    void flush()
    {
        int32_t steps[MP_KIRLIAN_GROUP] = {};
        uint32_t live = (1u << m_count) - 1u;
        while (live != 0)
            for (int32_t g = 0; g < m_count; ++g) {
                if ((live >> g & 1u) == 0)
                    continue;
                const size_t s = size_t(g) * size_t(m_max) + size_t(steps[g]);
                const bool more = m_group[g].step(m_at[s], &m_value[s * C]);
                ++steps[g];
                if (!more || steps[g] == m_max)
                    live &= ~(1u << g);
            }
        for (int32_t g = 0; g < m_count; ++g)
            deposit(&m_at[size_t(g) * size_t(m_max)], &m_value[size_t(g) * size_t(m_max) * C], steps[g]);
        m_count = 0;
    }

private:
    // Runs of deposits into one element stay in registers: the same adds in order.
    void deposit(const uint32_t* at, const float* value, int32_t n)
    {
        for (int32_t s = 0; s < n;) {
            float* o = m_plane + size_t(at[s]) * C;
            float acc[C];
            for (int c = 0; c < C; ++c)
                acc[c] = o[c];
            do {
                for (int c = 0; c < C; ++c)
                    acc[c] += value[size_t(s) * C + c];
                ++s;
            } while (s < n && at[s] == at[s - 1]);
            for (int c = 0; c < C; ++c)
                o[c] = acc[c];
        }
    }
    float* m_plane;
    int32_t m_max;
    std::vector<uint32_t> m_at;
    std::vector<float> m_value;
    Particle m_group[MP_KIRLIAN_GROUP];
    int32_t m_count = 0;
};

// Scales the glow so that its largest value becomes target (0 when all is 0);
// returns the factor.
float MP_kirlianNormaliseGlow(float* glow, size_t n, float target);
// How many times start can be multiplied by decay before it falls below 0.0001, at most cap.
int32_t MP_kirlianStepCap(float start, float decay, int32_t cap);

// Values of the two stream members, soft Kirlian and liquify.
struct MP_KirlianStreamValues : MP_KirlianValues {
    float* accum = nullptr; // average colour per pixel, 0..65535 units
    int32_t length = 1;     // samples per stream line
    float pull = 0.f;
    bool fixedPoint = true;
};
// Their start on the source: the values, luminance plane, gradient field (held
// by gradient), geometry and the luminance, weight, gradient and smoothing passes.
int32_t MP_kirlianStreamStart(MP_KirlianStreamValues& v, int32_t W, int32_t H, float* source, float* dest,
                              MP_Params* params, std::optional<MP_HostBuffer>& gradient, MP_KirlianClock& clock);

// The stream line of soft Kirlian and liquify from the centre of pixel (x, y): the
// average colour (0..65535 units) of at most n pixels met. The velocity adds
// (g0 - 32767) x pullX / 65535 across and (g2 - 32767) x pullY / 65535 - shiftY
// down per step (fixed point: the prescaled increments), each move followed by
// its own edge test. Liquify steps down first and reads image and gradient in
// transposed layout (picture pixel (x, y) at index x x H + y).
struct MP_KirlianStream {
    const uint16_t* image = nullptr;
    const uint16_t* gradient = nullptr;
    int32_t W = 0, H = 0; // picture width and height
    float pullX = 0.f, pullY = 0.f, shiftY = 0.f;
    bool fixedPoint = true;
    bool transposed = false; // also: the vertical move comes first
};
float3 MP_kirlianStreamAverage(const MP_KirlianStream& s, int32_t x, int32_t y, int32_t n);
// Stream averages of up to MP_KIRLIAN_GROUP pixels walked side by side (each an
// independent chain of steps the processor overlaps), each written as three
// floats to its own place; the same values as MP_kirlianStreamAverage.
class MP_KirlianStreamGroup {
public:
    explicit MP_KirlianStreamGroup(const MP_KirlianStream& s) : m_stream(s) {}
    void add(int32_t x, int32_t y, int32_t n, float* out)
    {
        m_x[m_count] = x;
        m_y[m_count] = y;
        m_n[m_count] = n;
        m_out[m_count++] = out;
        if (m_count == MP_KIRLIAN_GROUP)
            flush();
    }
    void flush();

private:
    MP_KirlianStream m_stream;
    int32_t m_x[MP_KIRLIAN_GROUP], m_y[MP_KIRLIAN_GROUP], m_n[MP_KIRLIAN_GROUP];
    float* m_out[MP_KIRLIAN_GROUP];
    int32_t m_count = 0;
};

// In-place transposition of the caller's RGB48 picture (W x H into H x W) for a
// particle or stream pass. The temporary buffer is held for the whole run, so
// the picture is always turned back: by restore() or, on any early return, by
// the destructor.
class MP_KirlianTransposition {
public:
    MP_KirlianTransposition(uint16_t* picture, int32_t W, int32_t H, MP_Params* params, MP_TaskFunc there,
                            MP_TaskFunc back);
    ~MP_KirlianTransposition() { restore(); }
    MP_KirlianTransposition(const MP_KirlianTransposition&) = delete;
    MP_KirlianTransposition& operator=(const MP_KirlianTransposition&) = delete;
    bool ok() const { return m_temp.ok(); }
    // The picture, and any other W x H buffer of three 16-bit samples, into H x W.
    void forward(uint16_t* other = nullptr);
    void restore();

private:
    void turn(uint16_t* buffer, int32_t rows, int32_t cols, MP_TaskFunc task);
    MP_HostBuffer m_temp;
    uint16_t* m_picture;
    int32_t m_W, m_H;
    MP_Params* m_params;
    MP_TaskFunc m_there, m_back;
    bool m_turned = false;
};
// Row split over the rows of values' from-image (rows x cols, three samples per
// pixel), writing each row as a column of the to-image (cols x rows).
void MP_Task_kirlianTranspose(TaskFuncParams t);

// Values of the alpha and darken merges: the picture read (image, W x H RGB48),
// the plane read in transposed layout, the output.
struct MP_KirlianMergeValues : MP_HostValues {
    const uint16_t* image = nullptr;
    uint16_t* out = nullptr;
    const float* plane = nullptr; // glow (3 floats) or density (1 float) at x x H + y
    float strength = 1.f;         // alpha merge: glow factor
    float3 tint{0.f, 0.f, 0.f};   // darken merge: colour
};
// Row split of one merge over the picture rows.
void MP_kirlianRunMerge(MP_TaskFunc task, MP_KirlianMergeValues& v, MP_Params* params);

int32_t MP_calcPixelFluidKirlian(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSmoke(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelFire(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                         uint32_t dstPixelSize, MP_Params* params);
void MP_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams t);
void MP_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams t);
void MP_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams t);
void MP_Task_calcPixelFluidKirlian(TaskFuncParams t);
void MP_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams t);
void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t);
void MP_Task_calcPixelFireStreaks(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams t);

int32_t MP_calcPixelKirlian(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSoftKirlian(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelSoftKirlian(TaskFuncParams t);
void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams t);
void MP_TaskPre2_calcPixelKirlian(TaskFuncParams t);
void MP_Task_calcPixelKirlianData(TaskFuncParams t);
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams t);
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams t);
