/*
 * Draws glowing streaks and stream-line averages that follow the brightness gradient of a picture.
 * A luminance plane is turned into three samples per pixel (horizontal gradient, contrast,
 * vertical gradient), which are optionally smoothed and then steer every path. The glow host sends
 * a particle from each pixel with enough contrast, adds its fading colour into one plane per lane,
 * sums the lanes, scales the result and merges it with a contrast-reduced copy. The stream
 * functions instead average the picture's colours along such a path, if wanted on a transposed
 * layout. The weight rows in localexp are shared state and must be filled before the gradient
 * workers run.
 */
#include "engine/blur/MP_kirlian.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/sharpen/MP_localcontrast.h"

namespace {

constexpr int32_t kWeightCentre = 50;
// The first row of localexp holds the signed weights, the second, MP_LOCALEXP_SIZE further on,
// their magnitudes. j runs from minus to plus the reach.
inline float oddWeight(int32_t j) { return localexp[kWeightCentre + j]; }
inline float evenWeight(int32_t j) { return localexp[MP_LOCALEXP_SIZE + kWeightCentre + j]; }

// Clamps to 0 .. 1 and truncates, so the neutral value 0.5 is stored as 32767. That is why the
// code reading gradient samples subtracts 32767.
inline uint16_t unitToSample(float v) { return v < 0.f ? 0 : (v > 1.f ? 65535 : uint16_t(int32_t(v * 65535.f))); }

// What the streak and merge workers share. At most one of velocityStep and randomSteps is set;
// with both null the streaks are straight lines.
struct GlowValues : MP_KirlianValues {
    const uint16_t* copy = nullptr;
    const MP_KirlianLanes* lanes = nullptr;
    const float* glow = nullptr;
    float startWeight = 0.f, decay = 0.f, cohesion = 0.f, baseDir = 0.f, unrest = 0.f, strength = 0.f;
    float lengthScale = 0.f;
    int32_t stepCap = 0;
    float3 tint{1.f, 1.f, 1.f};
    const float* weights = nullptr;      // of deposit 0 .. stepCap - 1
    const float* velocityStep = nullptr; // curved streaks: the change of (dx, dy) at every pixel
    const MP_KirlianRandomSteps* randomSteps = nullptr; // or, where the cohesion is 0, its source
};

// Additive merge: min(1, copy x strength + glow).
struct AdditiveMergeOp {
    using Values = GlowValues;
    struct Row {
        const Values& v;
        const uint16_t* copy;
        const float* glow;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), copy(values.copy + size_t(y) * size_t(values.sizex) * 3),
              glow(values.glow + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float channel(int32_t x, int k) const
        {
            const size_t i = size_t(x) * 3 + size_t(k);
            return MP_min(1.f, float(copy[i]) * MP_SAMPLE_SCALE * v.strength + glow[i]);
        }
        // The pixel handed in is ignored: the effect is built from the reduced copy and the glow,
        // not from the source.
        float3 effect(int32_t x, float3) const { return float3{channel(x, 0), channel(x, 1), channel(x, 2)}; }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            for (int k = 0; k < 3; ++k)
                dst[k] = unitToSample(channel(x, k));
        }
    };
};

} // namespace

// Every report shows the time since the one before it, or since construction for the first.
MP_KirlianClock::MP_KirlianClock(bool print) : m_print(print), m_t(MP_UI_GetActualTime()) {}

void MP_KirlianClock::line(const char* stage)
{
    if (m_print)
        std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(m_t), stage);
    // Restarted after printing, so the output itself is not counted in the next stage, and
    // restarted as well when nothing is printed.
    m_t = MP_UI_GetActualTime();
}

void MP_KirlianClock::normalised(float factor)
{
    if (m_print)
        std::printf("%8.2f ms normalize glow - %f\r\n", MP_UI_CalcTimeDifference(m_t), double(factor));
    m_t = MP_UI_GetActualTime();
}

// Converts fixed-point deposits to float in place and returns the same memory. Walking upwards is
// required: result i takes bytes 4i .. 4i + 3, and entry i came from bytes 8i .. 8i + 7, so only
// entries already read are overwritten. The floats fill the first half of the plane.
float* MP_kirlianDepositsToFloat(int64_t* plane, size_t n)
{
    float* out = reinterpret_cast<float*>(plane);
    for (size_t i = 0; i < n; ++i) {
        const int64_t q = plane[i];
        out[i] = float(double(q) / MP_KIRLIAN_DEPOSIT_ONE);
    }
    return out;
}

// Fills the values common to the effects. The plane and the gradient are left to the caller, who
// must set both before MP_kirlianGradientPasses.
void MP_kirlianSetValues(MP_KirlianValues& v, int32_t W, int32_t H, float* source, float* dest,
                         const MP_Params* params, int32_t layerRow, int32_t geometryRow, const uint16_t* image)
{
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    v.sizex = W;
    v.sizey = H;
    v.source = source;
    v.dest = dest;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
    v.reach = MP_kirlianReach(params);
    v.image = image;
}

int32_t MP_kirlianReach(const MP_Params* params)
{
    const int32_t r = int32_t(25.f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // At least 1, so the window has neighbours to compare with, and at most the size the weight
    // rows and the half-width array are made for. With both factors 1 the reach is 25; a preview
    // scale of 0.5 gives 12.
    return std::clamp(r, 1, MP_KIRLIAN_MAX_REACH);
}

void MP_kirlianFillWeightRows(int32_t reach)
{
    // Every column the rows hold is filled, so a window wider than the reach
    // (lx comes from the registered kernel size) never reads stale weights.
    for (int32_t j = -MP_KIRLIAN_MAX_REACH; j <= MP_KIRLIAN_MAX_REACH; ++j) {
        // The weight falls with the distance from the centre: for a reach of 25 it is 25 at j = 0
        // and 5 at j = 4, and the signed row holds -5 at j = -4.
        const float even = float(reach) / float(std::abs(j) + 1);
        localexp[kWeightCentre + j] = float(MP_sign(float(j))) * even;
        localexp[MP_LOCALEXP_SIZE + kWeightCentre + j] = even;
    }
}

// Scales the glow so that its largest sample becomes the target, and returns the factor. One
// maximum serves all channels, which keeps the hues.
float MP_kirlianNormaliseGlow(float* glow, size_t n, float target)
{
    float m = 0.f;
    for (size_t i = 0; i < n; ++i)
        m = MP_max(m, glow[i]);
    // An all-black glow stays black instead of being divided by zero.
    const float factor = m > 0.f ? target / m : 0.f;
    for (size_t i = 0; i < n; ++i)
        glow[i] *= factor;
    return factor;
}

// Turns the random field into velocity changes in the field's own memory, which must hold 8 bytes
// per pixel although the field itself fills only 4.
float* MP_kirlianVelocitySteps(int16_t* field, const uint16_t* gradient, size_t pixels, float unrest, float cohesion)
{
    // Both terms as the step forms them, per field value and per gradient sample.
    std::vector<float> unrestStep(65536), cohesionStep(65536);
    for (int32_t i = 0; i < 65536; ++i) {
        unrestStep[size_t(i)] = float(i - 32768) * unrest / 65535.f;
        // The gradient's neutral sample 32767 gives exactly 0, so flat areas add no pull.
        cohesionStep[size_t(i)] = float(i - 32767) * cohesion / 65535.f;
    }
    // Pair j lands on bytes 8j .. 8j + 7, where field pairs 2j and 2j + 1 were:
    // walking down, those are read already.
    float* steps = reinterpret_cast<float*>(field);
    for (size_t j = pixels; j-- > 0;) {
        // Both values are read before either is written: for j = 0 the result covers the very
        // bytes they come from.
        const int32_t r0 = field[2 * j], r1 = field[2 * j + 1];
        const uint16_t* g = gradient + j * 3;
        // Samples 0 and 2 are the horizontal and vertical gradient; the contrast between them
        // plays no part here.
        steps[2 * j] = unrestStep[size_t(r0 + 32768)] + cohesionStep[g[0]];
        steps[2 * j + 1] = unrestStep[size_t(r1 + 32768)] + cohesionStep[g[2]];
    }
    return steps;
}

// Tabulates a linear congruential generator so that the state after any number of draws can be
// found without making the draws before it. Two draws belong to each pixel.
MP_KirlianRandomSteps::MP_KirlianRandomSteps(int32_t seed, size_t pixels, float unrest) : m_unrest(unrest), m_end(0)
{
    // Draw k maps a state s to A_k s + C_k (mod 2^32); one map per low part of
    // a draw count, one state per high part.
    const size_t lows = kLowMask + 1, draws = 2 * pixels;
    m_low.resize(lows * 2);
    uint32_t A = 1u, C = 0u;
    for (size_t k = 0; k < lows; ++k) {
        m_low[2 * k] = A;
        m_low[2 * k + 1] = C;
        // Puts one more draw behind the map: a (A s + C) + c = (a A) s + (a C + c). The unsigned
        // wrap is the mod 2^32. After the loop A and C describe a whole block of draws, and the
        // loop over m_high steps by that.
        A *= kMultiplier;
        C = C * kMultiplier + kIncrement;
    }
    // One entry more than the full blocks, since the end state below reads the entry at draws >>
    // kLowBits itself.
    m_high.resize((draws >> kLowBits) + 1);
    uint32_t state = uint32_t(seed);
    for (uint32_t& h : m_high) {
        h = state;
        state = A * state + C;
    }
    const uint32_t* low = &m_low[(draws & kLowMask) * 2];
    // The state after all draws: the high part picks the state at the start of a block, the low
    // part the map for the draws left over.
    m_end = int32_t(low[0] * m_high[draws >> kLowBits] + low[1]);
}

// Weights by repeated multiplication, as MP_kirlianStepCap steps them: start 1 and decay 0.5 give
// 1, 0.5, 0.25. There is at least one entry, even for a count of 0.
std::vector<float> MP_kirlianWeights(float start, float decay, int32_t count)
{
    std::vector<float> w(size_t(std::max(count, 1)));
    float x = start;
    for (float& e : w) {
        e = x;
        x *= decay;
    }
    return w;
}

// Counts the deposits whose weight is still at least 0.0001: start 0.0005 and decay 0.5 give 3.
// The cap ends the loop where the decay is 1 or more and the weight would not fall.
int32_t MP_kirlianStepCap(float start, float decay, int32_t cap)
{
    int32_t n = 0;
    for (float w = start; w >= 0.0001f && n < cap; w *= decay)
        ++n;
    return n;
}

// Runs the local contrast effect as an inner step with strength 0 and writes its result to copy,
// which takes three 16-bit samples per pixel.
int32_t MP_kirlianReduceContrast(int32_t W, int32_t H, float* source, uint16_t* copy, uint32_t inbytes,
                                 uint32_t outbytes, const MP_Params* params)
{
    using namespace LocalContrastRows;
    auto setup = [](MP_Params& c) {
        MP_value(c, Radius) = 0.2f;
        MP_value(c, Strength) = 0.f;
        float* knots = MP_row(c, Mask);
        // Six knots at 0, 0.2 .. 1, all of height 1: a flat curve that treats every brightness
        // alike.
        for (int k = 0; k < 6; ++k) {
            knots[2 * k] = 0.2f * float(k);
            knots[2 * k + 1] = 1.f;
        }
    };
    return MP_runInnerHost(MP_InnerRun{MP_calcPixelLocalContrast, Layer, Geometry}, *params, setup, W, H, source,
                           reinterpret_cast<float*>(copy), inbytes, outbytes);
}

// The buffer is created in the caller's optional because pointers into it stay in use after this
// returns. On false the caller reports a lack of memory.
bool MP_kirlianReducedCopy(std::optional<MP_HostBuffer>& copy, int32_t W, int32_t H, float* source, uint32_t inbytes,
                           uint32_t outbytes, const MP_Params* params, MP_KirlianClock& clock)
{
    copy.emplace(size_t(W) * size_t(H) * 6);
    if (!copy->ok())
        return false;
    if (MP_kirlianReduceContrast(W, H, source, copy->as<uint16_t>(), inbytes, outbytes, params) != MP_SUCCESS)
        return false;
    clock.line("reduce LocalContrast");
    return true;
}

// Fills the luminance plane that the gradient windows read.
void MP_TaskPre2_calcPixelKirlian(TaskFuncParams t)
{
    const MP_KirlianValues& v = *static_cast<const MP_KirlianValues*>(t.values);
    // Weights with 14 fractional bits: 65535 x 16384 still fits an int32_t, so weights adding up
    // to 1 do not overflow. Each is truncated, so with 0.3, 0.59 and 0.11 they add up to 16383 and
    // white comes out as 65531 before scaling.
    const int32_t wr = int32_t(16384.f * t.params->lumr), wg = int32_t(16384.f * t.params->lumg),
                  wb = int32_t(16384.f * t.params->lumb);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* px = v.image + i * 3;
            v.plane[i] = float((px[0] * wr + px[1] * wg + px[2] * wb) >> 14) * (1.f / 65535.f);
        }
}

namespace {

// Sums of one pixel's window for the gradient data.
struct DataSums {
    float Sx = 0.f, Tx = 0.f, Sy = 0.f, Ty = 0.f, S = 0.f;
    int32_t C = 0;
};

// Stores each result around the neutral 0.5. A sample above it in g[0] means the picture gets
// darker to the right, and in g[2] darker downwards.
void storeGradient(float D, const DataSums& m, uint16_t* g)
{
    // Dividing by the weights actually met evens out windows cut by the picture edge. A ratio of
    // 0.02 gives 0.7; beyond 0.05 either way the sample saturates.
    const float hv = m.Tx > 0.f ? 10.f * m.Sx / m.Tx + 0.5f : m.Sx + 0.5f;
    const float vv = m.Ty > 0.f ? 10.f * m.Sy / m.Ty + 0.5f : m.Sy + 0.5f;
    // The mean difference relative to the pixel's own brightness: D = 0.5 and a mean of 0.1 give
    // about 0.6. The 0.001 keeps black pixels from dividing by zero.
    const float cv = m.S / (D + 0.001f) / float(std::max(m.C, 1)) * 0.5f + 0.5f;
    g[0] = unitToSample(hv);
    g[1] = unitToSample(cv);
    g[2] = unitToSample(vv);
}

// Pixels side by side in one window walk: every one forms its sums with the
// scalar walk's operations in the scalar walk's order.
constexpr int32_t kDataBlock = 8;

} // namespace

// Compares each pixel with its window in the luminance plane and stores the gradient. Blocks of
// eight pixels are used where the window fits sideways, single pixels near the left and right
// edges; both give the same sums.
void MP_Task_calcPixelKirlianData(TaskFuncParams t)
{
    const MP_KirlianValues& v = *static_cast<const MP_KirlianValues*>(t.values);
    const MP_Params& p = *t.params;
    const int32_t W = v.sizex, H = v.sizey, reach = v.reach;
    int32_t half[2 * MP_KIRLIAN_MAX_REACH + 1];
    int32_t widest = 0;
    for (int32_t dy = -reach; dy <= reach; ++dy) {
        // The half width of each window row, limited to the columns the weight rows hold. The
        // widest decides where the block path may run.
        half[dy + reach] = std::min<int32_t>(MP_windowRowHalfWidth(&p, dy), MP_KIRLIAN_MAX_REACH);
        widest = std::max(widest, half[dy + reach]);
    }
    auto luminance = [&](int32_t x, int32_t y) {
        const uint16_t* px = v.image + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return float(px[0]) / 65535.f * p.lumr + float(px[1]) / 65535.f * p.lumg + float(px[2]) / 65535.f * p.lumb;
    };
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Rows outside the picture are left out rather than repeated from the edge.
        const int32_t dyFrom = std::max(-reach, -y), dyTo = std::min(reach, H - 1 - y);
        uint16_t* grow = v.gradient + size_t(y) * size_t(W) * 3;
        for (int32_t x = 0; x < W;) {
            // Tests the widest row for the first and the last pixel of the block. With W = 100 and
            // a widest half width of 25, blocks may start from x = 25 to x = 67, since 67 + 7 + 25
            // = 99.
            if (x >= widest && x + kDataBlock - 1 + widest <= W - 1) {
                // Every row of the window lies inside for all pixels of the block.
                float D[kDataBlock], Sx[kDataBlock] = {}, Sy[kDataBlock] = {}, S[kDataBlock] = {};
                for (int32_t l = 0; l < kDataBlock; ++l)
                    D[l] = luminance(x + l, y);
                // One set for the whole block: all eight pixels meet the same window shape, so
                // their weight sums and counts agree and only the differences vary.
                float Tx = 0.f, Ty = 0.f;
                int32_t C = 0;
                for (int32_t dy = dyFrom; dy <= dyTo; ++dy) {
                    const int32_t h = half[dy + reach];
                    const float* row = v.plane + size_t(y + dy) * size_t(W) + size_t(x);
                    float r[kDataBlock] = {};
                    for (int32_t dx = -h; dx <= h; ++dx) {
                        const float odd = oddWeight(dx);
                        for (int32_t l = 0; l < kDataBlock; ++l) {
                            const float diff = D[l] - row[l + dx];
                            Sx[l] += diff * odd;
                            r[l] += diff;
                        }
                        Tx += evenWeight(dx);
                    }
                    const int32_t c = 2 * h + 1;
                    for (int32_t l = 0; l < kDataBlock; ++l) {
                        // dy is constant along a row, so the row's sum is weighted once instead of
                        // every difference.
                        Sy[l] += r[l] * oddWeight(dy);
                        S[l] += r[l];
                    }
                    Ty += float(c) * evenWeight(dy);
                    C += c;
                }
                for (int32_t l = 0; l < kDataBlock; ++l)
                    storeGradient(D[l], DataSums{Sx[l], Tx, Sy[l], Ty, S[l], C}, grow + size_t(x + l) * 3);
                x += kDataBlock;
                continue;
            }
            const float D = luminance(x, y);
            DataSums m;
            for (int32_t dy = dyFrom; dy <= dyTo; ++dy) {
                const int32_t h = half[dy + reach];
                const float* row = v.plane + size_t(y + dy) * size_t(W);
                float r = 0.f;
                int32_t c = 0;
                // Clips the row at the left and right edge; c counts what is left, for Ty and for
                // the mean.
                for (int32_t dx = std::max(-h, -x); dx <= std::min(h, W - 1 - x); ++dx) {
                    const float diff = D - row[x + dx];
                    m.Sx += diff * oddWeight(dx);
                    m.Tx += evenWeight(dx);
                    r += diff;
                    ++c;
                }
                m.Sy += r * oddWeight(dy);
                m.Ty += float(c) * evenWeight(dy);
                m.S += r;
                m.C += c;
            }
            storeGradient(D, m, grow + size_t(x) * 3);
            ++x;
        }
    }
}

// Runs the luminance, weight, gradient and smoothing steps in the one order that works: the data
// workers read luminance rows outside their own band, and the weights from localexp. Needs
// v.plane, v.gradient and v.reach to be set.
void MP_kirlianGradientPasses(MP_KirlianValues& v, MP_Params* params, int32_t smoothRadius, MP_KirlianClock& clock)
{
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runRowPass(MP_TaskPre2_calcPixelKirlian, tpl, v.sizey);
    MP_kirlianFillWeightRows(v.reach);
    clock.line("create tables");
    MP_runRowBands(MP_Task_calcPixelKirlianData, tpl, v.sizey, 0);
    clock.line("create gradient data");
    // A radius of 0 leaves the gradient as it is; otherwise it is blurred in place.
    if (smoothRadius > 0)
        MP_MT_BlurUnsignedShort3RBBufferKernelSize(5 * smoothRadius, 5, v.sizex, v.sizey, v.gradient, v.gradient, 6,
                                                   6);
    clock.line("smooth gradient data");
}

// Splits the rows into bands run one after another, so progress can be reported between them. 1000
// rows, 8 tasks and 8 rows per task give 15 bands, the first ending at row 66.
void MP_kirlianRunStreakBands(MP_TaskFunc task, TaskFuncParams tpl, int32_t rows, int32_t rowsPerTask)
{
    const int32_t T = MP_taskCount();
    const int32_t bands = std::max(1, int32_t(float(rows) / float(T * rowsPerTask)));
    int32_t start = 0;
    for (int32_t b = 1; b <= bands; ++b) {
        // The last band ends at rows whatever the rounding did, so no row is missed.
        const int32_t end = b == bands ? rows : std::min(rows, int32_t(float(b) / float(bands) * float(rows)));
        if (end > start) {
            tpl.yfrom = start;
            tpl.yto = end;
            MP_runIndexedPass(task, tpl);
            start = end;
        }
        MP_reportProgress(float(end) / float(rows));
    }
}

// The same banding for lane work, in whole numbers: every lane covers all rows of a band. 1000
// rows, 4 lanes and 8 rows per task give 31 bands.
void MP_kirlianRunLaneBands(MP_TaskFunc task, TaskFuncParams tpl, int32_t rows, int32_t rowsPerTask, int32_t lanes)
{
    const int32_t bands = std::max(1, rows / std::max(1, lanes * rowsPerTask));
    int32_t start = 0;
    for (int32_t b = 1; b <= bands; ++b) {
        // The product is formed in 64 bits because b x rows can pass the int32_t range.
        const int32_t end = b == bands ? rows : int32_t(int64_t(b) * rows / bands);
        if (end > start) {
            tpl.yfrom = start;
            tpl.yto = end;
            MP_runIndexedPass(task, tpl, lanes);
            start = end;
        }
        MP_reportProgress(float(end) / float(rows));
    }
}

// As many float planes as the budget holds, but at least one even if that one exceeds it.
int32_t MP_kirlianLaneCount(size_t elements)
{
    const double fit = MP_KIRLIAN_LANE_BUDGET / (double(std::max<size_t>(elements, 1)) * sizeof(float));
    // Clamped while still a double: a tiny picture gives a quotient too large for int32_t.
    return int32_t(std::clamp(fit, 1.0, double(MP_KIRLIAN_MAX_LANES)));
}

namespace {

struct LaneValues : TaskValues {
    const MP_KirlianLanes* lanes = nullptr;
    size_t rowElements = 0;
};

// One worker clears the same rows in every lane, so workers do not meet.
void clearLaneRows(TaskFuncParams t)
{
    const LaneValues& v = *static_cast<const LaneValues*>(t.values);
    const size_t from = size_t(t.yfrom) * v.rowElements, n = size_t(t.yto - t.yfrom) * v.rowElements;
    for (int32_t k = 0; k < v.lanes->count(); ++k)
        std::memset(v.lanes->lane(k) + from, 0, n * sizeof(float));
}

// Adds lanes 1 and up into lane 0, which is overwritten. Each worker keeps to its own rows, so no
// lock is needed.
void sumLaneRows(TaskFuncParams t)
{
    const LaneValues& v = *static_cast<const LaneValues*>(t.values);
    const size_t from = size_t(t.yfrom) * v.rowElements, to = size_t(t.yto) * v.rowElements;
    float* out = v.lanes->lane(0);
    for (int32_t k = 1; k < v.lanes->count(); ++k) {
        const float* in = v.lanes->lane(k);
        for (size_t i = from; i < to; ++i)
            out[i] += in[i];
    }
}

} // namespace

// Members are initialised in the order the class declares them: m_elements must come before
// m_count, and both before m_planes, which is sized from them. Negative rows count as 0.
MP_KirlianLanes::MP_KirlianLanes(int32_t rows, size_t rowElements)
    : m_rows(rows), m_rowElements(rowElements), m_elements(size_t(std::max(rows, 0)) * rowElements),
      m_count(MP_kirlianLaneCount(m_elements)), m_planes(size_t(m_count) * m_elements * sizeof(float))
{
}

// Must run before the first deposit, since the streaks add to what the planes hold.
void MP_KirlianLanes::clear(MP_Params* params)
{
    LaneValues v;
    v.lanes = this;
    v.rowElements = m_rowElements;
    MP_runRowPass(clearLaneRows, MP_taskTemplate(params, &v), m_rows);
}

// Leaves the total in lane 0 and returns it. Calling it twice without clear() would add the other
// lanes a second time.
float* MP_KirlianLanes::sum(MP_Params* params)
{
    LaneValues v;
    v.lanes = this;
    v.rowElements = m_rowElements;
    MP_runRowPass(sumLaneRows, MP_taskTemplate(params, &v), m_rows);
    return lane(0);
}

// Works pull and shift into the gradient samples once, so a fixed-point stream walk needs neither.
// A sample of 65535 with pull 1 becomes 16384 + 32767 = 49151, half a pixel per step in units of
// 1/32768; 32767 stays neutral if there is no shift. The contrast sample is untouched.
void MP_kirlianPrescaleGradient(uint16_t* gradient, size_t pixels, float pullX, float pullY, float shiftY)
{
    auto scaled = [](float g) {
        // |pull| = 1 (or liquify's doubled pull) would reach -1 or 65535 and wrap.
        return uint16_t(std::clamp(int32_t(g * 32768.f), -32767, 32768) + 32767);
    };
    for (size_t i = 0; i < pixels; ++i) {
        uint16_t* g = gradient + i * 3;
        g[0] = scaled(float(int32_t(g[0]) - 32767) * pullX * (1.f / 65535.f));
        g[2] = scaled(float(int32_t(g[2]) - 32767) * pullY * (1.f / 65535.f) - shiftY);
    }
}

namespace {

// The streak of one pixel: its start, and (curved by the random field and the
// gradient) a step at a time.
struct GlowParticle {
    const GlowValues* v = nullptr;
    float3 c{0.f, 0.f, 0.f}, dc{0.f, 0.f, 0.f};
    int32_t k = 0, n = 0;
    float px = 0.f, py = 0.f, dx = 0.f, dy = 0.f;

    // The particle of pixel (x, y); false where no streak starts.
    bool start(const GlowValues& values, int32_t x, int32_t y)
    {
        v = &values;
        const int32_t W = v->sizex, N = v->stepCap;
        const size_t i = size_t(y) * size_t(W) + size_t(x);
        const uint16_t* g = v->gradient + i * 3;
        // The contrast in 0 .. 1, less a dead zone of 0.005, sets the length. A neutral sample of
        // 32767 lands below zero, so flat areas start no streak.
        const float Ls = (2.f * std::fabs(float(g[1]) / 65535.f - 0.5f) - 0.005f) * v->lengthScale * 5000.f;
        // Written as a negated test so that NaN is refused as well.
        if (!(Ls >= 1.f) || N == 0)
            return false;
        const float len = MP_min(float(N), Ls);
        n = int32_t(len);
        k = 0;
        // The start velocity, at most |baseDir| pixels per step on each axis. A positive baseDir
        // sends the streak towards the darker side, a negative one towards the brighter.
        dx = (float(g[0]) / 65535.f - 0.5f) * v->baseDir * 2.f;
        dy = (float(g[2]) / 65535.f - 0.5f) * v->baseDir * 2.f;
        const uint16_t* cp = v->copy + i * 3;
        c = float3{cp[0] / 65535.f, cp[1] / 65535.f, cp[2] / 65535.f};
        // The colour change per step that leads from the pixel's own colour to the tint over the
        // length of the streak.
        dc = float3{(v->tint.x - c.x) / len, (v->tint.y - c.y) / len, (v->tint.z - c.z) / len};
        px = float(x);
        py = float(y);
        return true;
    }

    // Gives the deposit for the current position, then moves on. at and value are filled even when
    // it returns false, so the last deposit counts too.
    bool step(uint32_t& at, float* value)
    {
        const int32_t W = v->sizex, H = v->sizey;
        // The casts truncate towards zero, so positions between -1 and 0 land in column or row 0.
        // That is why the tests below let anything above -1 pass.
        const uint32_t j = uint32_t(int32_t(py)) * uint32_t(W) + uint32_t(int32_t(px));
        at = j;
        MP_kirlianColourDeposit(c, dc, v->weights[k], value);
        if (++k == n)
            return false;
        // The velocity change belongs to the pixel just met and is added before the position
        // moves. The path therefore bends gradually and has to be walked step by step.
        if (v->velocityStep != nullptr) {
            const float* d = v->velocityStep + size_t(j) * 2;
            dx += d[0];
            dy += d[1];
        } else {
            float ddx, ddy;
            v->randomSteps->at(j, ddx, ddy);
            dx += ddx;
            dy += ddy;
        }
        px += dx;
        // Checked before the row moves, and negated so that a NaN position ends the streak instead
        // of becoming an index.
        if (!(px > -1.f) || !(px < float(W)))
            return false;
        py += dy;
        return py > -1.f && py < float(H);
    }
};

} // namespace

// Starts a streak at every pixel of the band. Streaks may run far outside the band and across each
// other, so each lane adds to its own plane and no lock is needed.
void MP_Task_calcPixelKirlianStreaks(TaskFuncParams t)
{
    const GlowValues& v = *static_cast<const GlowValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey, L = v.lanes->count();
    const bool straight = v.velocityStep == nullptr && v.randomSteps == nullptr;
    const bool fixedPoint = W <= MP_KIRLIAN_FIXED_LIMIT && H <= MP_KIRLIAN_FIXED_LIMIT;
    // Lane k takes columns k, k + L, ... of every row.
    MP_kirlianForEachLane(t, L, [&](int32_t lane) {
        float* plane = v.lanes->lane(lane);
        MP_KirlianGroups<3, GlowParticle> groups(plane, straight ? 1 : v.stepCap);
        GlowParticle p;
        for (int32_t y = t.yfrom; y < t.yto; ++y)
            for (int32_t x = lane; x < W; x += L) {
                if (!p.start(v, x, y))
                    continue;
                if (!straight) {
                    groups.add(p);
                    continue;
                }
                // A straight path depends on no sample: nothing to overlap.
                auto deposit = [&](int32_t px, int32_t py, int32_t k) {
                    float d[3];
                    MP_kirlianColourDeposit(p.c, p.dc, v.weights[k], d);
                    float* o = plane + (size_t(py) * size_t(W) + size_t(px)) * 3;
                    o[0] += d[0];
                    o[1] += d[1];
                    o[2] += d[2];
                };
                MP_kirlianStraightStreak(x, y, p.dx, p.dy, p.n, W, H, fixedPoint, deposit);
            }
        // Curved particles are collected and walked together; this finishes the ones still waiting
        // before the lane ends.
        groups.flush();
    });
}

void MP_Task_calcPixelKirlianMergeAdditive(TaskFuncParams t) { MP_Task_fullRows<AdditiveMergeOp>(t); }
void MP_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams t) { MP_Task_reducedRows<AdditiveMergeOp>(t); }

int32_t MP_calcPixelKirlian(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                            MP_Params* params)
{
    // An empty picture counts as done, and nothing is written.
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    using namespace KirlianRows;
    MP_KirlianClock clock;
    const float s = params->previewscalingfactor;
    const size_t pixels = size_t(W) * size_t(H);
    std::optional<MP_HostBuffer> copy;
    if (!MP_kirlianReducedCopy(copy, W, H, source, inbytes, outbytes, params, clock))
        return MP_OUTOFMEMORY;

    GlowValues v;
    MP_kirlianSetValues(v, W, H, source, dest, params, Layer, Geometry, copy->as<uint16_t>());
    v.copy = copy->as<uint16_t>();
    v.plane = static_cast<float*>(MP_UpdateBuffer(pixels * 4));
    MP_HostBuffer gradient(pixels * 6);
    MP_KirlianLanes lanes(H, size_t(W) * 3);
    if (v.plane == nullptr || !gradient.ok() || !lanes.ok())
        return MP_OUTOFMEMORY;
    v.gradient = gradient.as<uint16_t>();
    if (MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_kirlianGradientPasses(v, params, int32_t(25.f * MP_value(params, Smoothing) * std::sqrt(s)), clock);

    const float glowSlider = MP_value(params, Glow);
    // Even a glow slider of 0 leaves a small weight of 0.001, so the streaks still exist; at 1 and
    // full scale it is 0.013.
    v.startWeight = (glowSlider / std::sqrt(s)) * 2.f * 0.006f + 0.001f;
    // Between 0.989 and 0.999 at full scale. From a start weight of 0.013 that allows roughly 440
    // steps for length 0 and 4870 for length 1, just within the cap of 5000.
    v.decay = std::sqrt(MP_value(params, Length)) * std::sqrt(s) * 0.01f + 0.989f;
    // Slider 0 gives 1, slider 1 gives -1; at 0.5 the streaks have no start velocity.
    v.baseDir = (1.f - MP_value(params, Base)) * 2.f - 1.f;
    // The sign is opposite to baseDir, so a slider above 0.5 brakes and turns the streaks while
    // one below 0.5 speeds them up, whichever way they start.
    v.cohesion = -float(MP_sign(v.baseDir)) * (2.f * MP_value(params, Cohesion) - 1.f) * 0.02f;
    v.unrest = 0.02f * MP_value(params, Unrest);
    const float* tint = MP_row(params, Tint);
    // Scales the tint to unit length, so equal parts become about 0.577 each. The floor of 0.001
    // keeps a black tint from dividing by zero.
    const float tn = std::sqrt(MP_max(tint[2] * tint[2] + tint[3] * tint[3] + tint[4] * tint[4], 0.001f));
    v.tint = float3{tint[2] / tn, tint[3] / tn, tint[4] / tn};
    v.strength = MP_value(params, Original);
    v.stepCap = MP_kirlianStepCap(v.startWeight, v.decay, 5000);
    v.lengthScale = 0.5f * std::sqrt(std::sqrt(float(W) * float(H)));
    const bool curved = !(std::fabs(v.cohesion) < 0.001f && v.unrest < 0.001f);
    constexpr int32_t seed = 305419896;
    // Only a curved streak with cohesion reads the field through a table: the
    // others draw nothing from it, and the unrest alone is drawn where it is met.
    // Either way the generator ends where drawing the whole field leaves it.
    std::optional<MP_KirlianRandomSteps> randomSteps;
    // Built in every case, since its end state sets the generator further down.
    randomSteps.emplace(seed, pixels, v.unrest);
    // The luminance plane is no longer read at this point, so its memory may be handed out again
    // for the field.
    if (curved && v.cohesion != 0.f) {
        // Room to turn the field into velocity changes in place.
        int16_t* field = static_cast<int16_t*>(MP_UpdateBuffer(pixels * 8));
        if (field == nullptr)
            return MP_OUTOFMEMORY;
        MP_UI_SetRandomSeed(seed);
        // Two draws per pixel, horizontal then vertical. The factor and offset turn 0 into -32767
        // and 32767 into 32767, centring the field on zero.
        for (size_t i = 0; i < pixels * 2; ++i)
            field[i] = int16_t(2 * MP_rand() - 32767);
        v.velocityStep = MP_kirlianVelocitySteps(field, v.gradient, pixels, v.unrest, v.cohesion);
    } else if (curved) {
        v.randomSteps = &*randomSteps;
    }
    MP_UI_SetRandomSeed(randomSteps->endState());
    clock.line("create random vector field");
    // The vector must outlive the streak workers, which see only the pointer to its data.
    const std::vector<float> weights = MP_kirlianWeights(v.startWeight, v.decay, v.stepCap);
    v.weights = weights.data();
    v.lanes = &lanes;
    lanes.clear(params);
    MP_kirlianRunLaneBands(MP_Task_calcPixelKirlianStreaks, MP_taskTemplate(params, &v), H, 8, lanes.count());
    clock.line("calc streaks");

    float* glow = lanes.sum(params);
    // The target grows with the square of the slider: 0.5 at full scale gives 12 x 0.25 x 2 + 0.25
    // = 6.25. Values above 1 are cut off in the merge, so a high target widens the bright core.
    clock.normalised(MP_kirlianNormaliseGlow(glow, pixels * 3, 12.f * glowSlider * glowSlider * (1.f + s) + 0.25f));
    v.glow = glow;

    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_runRowPass(full ? MP_Task_calcPixelKirlianMergeAdditive : MP_Task_calcPixelKirlianMergeAdditiveReduced,
                  MP_taskTemplate(params, &v), H);
    clock.line("merge");
    return MP_SUCCESS;
}

namespace {

// One stream line a sample at a time: its colour sum and count so far.
struct StreamWalk {
    // Position and velocity with 15 fractional bits. A position reaches 2^31 at 65536 pixels, so
    // this form is kept for pictures within a size limit; larger ones use the floats below.
    int32_t X = 0, Y = 0, VX = 0, VY = 0; // fixed point
    float px = 0.f, py = 0.f, vx = 0.f, vy = 0.f;
    float r = 0.f, g = 0.f, b = 0.f;
    int32_t count = 0, n = 0;

    // Starts in the middle of the pixel: x = 0 gives 16384, and 16384 >> 15 is column 0.
    StreamWalk(const MP_KirlianStream& s, int32_t x, int32_t y, int32_t samples) : n(samples)
    {
        if (s.fixedPoint) {
            X = int32_t((float(x) + 0.5f) * 32768.f);
            Y = int32_t((float(y) + 0.5f) * 32768.f);
        } else {
            px = float(x) + 0.5f;
            py = float(y) + 0.5f;
        }
    }
    // Only for the array in flush(), whose used entries are replaced before their first step.
    StreamWalk() = default;

    // Adds the pixel met and moves on; false once n samples are taken or the line left the picture.
    bool step(const MP_KirlianStream& s)
    {
        const int32_t W = s.W, H = s.H;
        const int32_t ix = s.fixedPoint ? X >> 15 : int32_t(px), iy = s.fixedPoint ? Y >> 15 : int32_t(py);
        // A transposed image and gradient store columns one after another: pixel (x, y) is at x H
        // + y.
        const size_t j = s.transposed ? size_t(ix) * size_t(H) + size_t(iy) : size_t(iy) * size_t(W) + size_t(ix);
        const uint16_t* pixel = s.image + j * 3;
        r += float(pixel[0]);
        g += float(pixel[1]);
        b += float(pixel[2]);
        // The sample is counted before any test, so every walk has at least one and average() does
        // not divide by zero.
        if (++count >= n)
            return false;
        const uint16_t* gp = s.gradient + j * 3;
        if (s.fixedPoint) {
            auto moveX = [&] {
                // Neither pull nor shift appears here: the samples must already contain them, as
                // MP_kirlianPrescaleGradient leaves them.
                VX += MP_kirlianIncrement(gp[0]);
                X += VX;
                return X >= 0 && (X >> 15) < W;
            };
            auto moveY = [&] {
                VY += MP_kirlianIncrement(gp[2]);
                Y += VY;
                return Y >= 0 && (Y >> 15) < H;
            };
            // The order of the moves does not change the result: the next pixel is read only if
            // both stay inside, and otherwise the walk is over.
            return s.transposed ? moveY() && moveX() : moveX() && moveY();
        }
        auto moveX = [&] {
            vx += float(int32_t(gp[0]) - 32767) * s.pullX / 65535.f;
            px += vx;
            return px > -1.f && px < float(W);
        };
        auto moveY = [&] {
            vy += float(int32_t(gp[2]) - 32767) * s.pullY / 65535.f - s.shiftY;
            py += vy;
            return py > -1.f && py < float(H);
        };
        return s.transposed ? moveY() && moveX() : moveX() && moveY();
    }
    float3 average() const { return float3{r / float(count), g / float(count), b / float(count)}; }
};

} // namespace

float3 MP_kirlianStreamAverage(const MP_KirlianStream& s, int32_t x, int32_t y, int32_t n)
{
    StreamWalk w(s, x, y, n);
    while (w.step(s)) {
    }
    return w.average();
}

// Walks all collected lines side by side, one step each in turn, then writes their averages. The
// walks only read, so each result equals that of MP_kirlianStreamAverage.
void MP_KirlianStreamGroup::flush()
{
    StreamWalk walks[MP_KIRLIAN_GROUP];
    for (int32_t k = 0; k < m_count; ++k)
        walks[k] = StreamWalk(m_stream, m_x[k], m_y[k], m_n[k]);
    // One bit per unfinished walk: a count of 3 gives binary 111, and an empty group gives 0 and
    // skips the loop. The shift needs a count below 32.
    uint32_t live = (1u << m_count) - 1u;
    while (live != 0)
        for (int32_t k = 0; k < m_count; ++k)
            if ((live >> k & 1u) != 0 && !walks[k].step(m_stream))
                live &= ~(1u << k);
    for (int32_t k = 0; k < m_count; ++k) {
        const float3 c = walks[k].average();
        float* a = m_out[k];
        a[0] = c.x;
        a[1] = c.y;
        a[2] = c.z;
    }
    m_count = 0;
}

namespace {

struct TransposeValues : TaskValues {
    const uint16_t* from = nullptr;
    uint16_t* to = nullptr;
    int32_t rows = 0, cols = 0; // of the from-image
};

} // namespace

// Writes pixel (r, c) to (c, r): with 2 rows and 3 columns, pixel (0, 2) moves from index 2 to
// index 4. The two buffers must be distinct; workers on different rows write different pixels.
void MP_Task_kirlianTranspose(TaskFuncParams t)
{
    const TransposeValues& v = *static_cast<const TransposeValues*>(t.values);
    for (int32_t r = t.yfrom; r < t.yto; ++r)
        for (int32_t c = 0; c < v.cols; ++c) {
            const uint16_t* a = v.from + (size_t(r) * size_t(v.cols) + size_t(c)) * 3;
            uint16_t* b = v.to + (size_t(c) * size_t(v.rows) + size_t(r)) * 3;
            b[0] = a[0];
            b[1] = a[1];
            b[2] = a[2];
        }
}

MP_KirlianTransposition::MP_KirlianTransposition(uint16_t* picture, int32_t W, int32_t H, MP_Params* params,
                                                 MP_TaskFunc there, MP_TaskFunc back)
    : m_temp(size_t(W) * size_t(H) * 6), m_picture(picture), m_W(W), m_H(H), m_params(params), m_there(there),
      m_back(back)
{
}

// Copies the buffer aside and transposes it back into its own memory. rows and cols describe the
// layout it has now, before the turn.
void MP_KirlianTransposition::turn(uint16_t* buffer, int32_t rows, int32_t cols, MP_TaskFunc task)
{
    std::memcpy(m_temp.as<uint16_t>(), buffer, size_t(rows) * size_t(cols) * 6);
    TransposeValues v;
    v.from = m_temp.as<uint16_t>();
    v.to = buffer;
    v.rows = rows;
    v.cols = cols;
    MP_runRowPass(task, MP_taskTemplate(m_params, &v), rows);
}

// Turns the picture only if it is not turned yet, but turns other at each call, so the caller must
// pass that one in its normal layout.
void MP_KirlianTransposition::forward(uint16_t* other)
{
    if (!m_turned)
        turn(m_picture, m_H, m_W, m_there);
    m_turned = true;
    if (other != nullptr)
        turn(other, m_H, m_W, m_there);
}

// Rows and columns change places because the picture now lies transposed. A second call does
// nothing, and a buffer passed as other stays turned.
void MP_KirlianTransposition::restore()
{
    if (m_turned)
        turn(m_picture, m_W, m_H, m_back);
    m_turned = false;
}

namespace {

// Walks the picture rows of a merge: body(image pixel, plane index x x H + y, out pixel).
template <class Body> void mergeRows(TaskFuncParams t, Body&& body)
{
    const MP_KirlianMergeValues& v = *static_cast<const MP_KirlianMergeValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            body(v, MP_pixelToFloat(v.image + i), size_t(x) * size_t(v.sizey) + size_t(y), v.out + i);
        }
}

// i + g x t, with the glow g = strength x glow and t the brightness ratio of glow and image.
float3 alphaEffect(const MP_KirlianMergeValues& v, float3 i, size_t j)
{
    const float* p = v.plane + j * 3;
    const float3 g{p[0] * v.strength, p[1] * v.strength, p[2] * v.strength};
    // The 1 on both sides keeps the ratio finite on black and limits it. A glow of 0.5 per channel
    // has t = 2.5 on black and 0.625 on white, so dark areas gain more.
    const float t = (g.x + g.y + g.z + 1.f) / (i.x + i.y + i.z + 1.f);
    return float3{i.x + g.x * t, i.y + g.y * t, i.z + g.z * t};
}

} // namespace

void MP_kirlianRunMerge(MP_TaskFunc task, MP_KirlianMergeValues& v, MP_Params* params)
{
    MP_runRowPass(task, MP_taskTemplate(params, &v), v.sizey);
}

void MP_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams t)
{
    mergeRows(t, [](const MP_KirlianMergeValues& v, float3 i, size_t j, uint16_t* out) {
        const float3 e = alphaEffect(v, i, j);
        // The sum can pass 1, as with a glow of 0.5 on black, which gives 1.25; no layer method is
        // applied here, so the clamp is done directly.
        MP_floatToPixel(float3{MP_clamp(e.x, 0.f, 1.f), MP_clamp(e.y, 0.f, 1.f), MP_clamp(e.z, 0.f, 1.f)}, out);
    });
}

void MP_Task_calcPixelKirlianMergeAlpha(TaskFuncParams t)
{
    mergeRows(t, [](const MP_KirlianMergeValues& v, float3 i, size_t j, uint16_t* out) {
        MP_floatToPixel(MP_calcLayerMethodOpacity(v.layertype, i, alphaEffect(v, i, j), v.layeropa), out);
    });
}

void MP_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams t)
{
    mergeRows(t, [](const MP_KirlianMergeValues& v, float3 i, size_t j, uint16_t* out) {
        // The plane holds one value per pixel here, not three. 0 leaves the image as it is, 1/12
        // gives an even mix, and from 1/3 on only the tint is left.
        const float a = MP_max(0.f, 1.f - std::sqrt(3.f * v.plane[j]));
        const float3 e{i.x * a + v.tint.x * (1.f - a), i.y * a + v.tint.y * (1.f - a), i.z * a + v.tint.z * (1.f - a)};
        MP_floatToPixel(MP_calcLayerMethodOpacity(v.layertype, i, e, v.layeropa), out);
    });
}

// The common start of two stream effects: sets the values, gets the buffers and computes the
// gradient. The caller owns the gradient through the optional and must keep it alive as long as v
// is used.
int32_t MP_kirlianStreamStart(MP_KirlianStreamValues& v, int32_t W, int32_t H, float* source, float* dest,
                              MP_Params* params, std::optional<MP_HostBuffer>& gradient, MP_KirlianClock& clock)
{
    using namespace SoftKirlianRows;
    // The rows are read through one enumeration for both effects, so the build stops if these
    // indices drift apart.
    static_assert(int32_t(Layer) == int32_t(FluidKirlianRows::Layer) &&
                  int32_t(Geometry) == int32_t(FluidKirlianRows::Geometry) &&
                  int32_t(Length) == int32_t(FluidKirlianRows::Length) &&
                  int32_t(Cohesion) == int32_t(FluidKirlianRows::Cohesion));
    const float s = params->previewscalingfactor;
    const size_t pixels = size_t(W) * size_t(H);
    MP_kirlianSetValues(v, W, H, source, dest, params, Layer, Geometry, reinterpret_cast<const uint16_t*>(source));
    // At least one sample, so a very short length still returns the pixel itself.
    v.length = MP_max(1, int32_t(std::sqrt(s) * MP_value(params, Length) * 100.f));
    v.pull = (MP_value(params, Cohesion) - 0.5f) * 2.f;
    v.fixedPoint = W <= MP_KIRLIAN_FIXED_LIMIT && H <= MP_KIRLIAN_FIXED_LIMIT;
    v.plane = static_cast<float*>(MP_UpdateBuffer(pixels * 4));
    gradient.emplace(pixels * 6);
    if (v.plane == nullptr || !gradient->ok())
        return MP_OUTOFMEMORY;
    v.gradient = gradient->as<uint16_t>();
    if (MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_kirlianGradientPasses(v, params, int32_t(MP_value(params, Smoothing) * std::sqrt(s) * 25.f), clock);
    return MP_SUCCESS;
}
