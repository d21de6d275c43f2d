// Wide colour denoise: removes the colour blotches
// of 5 to 15 pixels that strong noise leaves and a small window cannot reach.
// The photo is cut into the opponent planes Y = (R + G + B) / 3, U = (R - G) / sqrt 2
// and V = (R + G - 2B) / sqrt 6 and averaged over 4 x 4 blocks. On that quarter
// grid a joint bilateral filter of radius 4 samples (16 pixels) smooths U and V;
// its range weight reads luminance AND chroma together, because neighbouring
// areas often differ in colour but not in brightness (grass against sky), and a
// guide of luminance alone would carry colour across them. The range is the
// strength times 4 times the chroma noise measured on the quarter grid, so a clean
// photo is barely touched and the filter grows with the colour noise. Blotches
// wider than its reach are taken on coarser levels first: the quarter grid's 2 x 2
// means and theirs (blocks of 8 and 16 pixels) are filtered the same way, coarsest
// first, each level on its chroma plus the coarser level's change scaled up
// bilinearly. The filtered grid is scaled back bilinearly; the pixel's own fine
// chroma (what differs from the grid scaled back) is kept only where it stands
// clearly above the noise (a non-negative garrote), so fine colour detail survives
// and fine colour noise goes. How much of the change is applied follows the
// quarter grid's local chroma variance: the strength's share where the colour is
// flat, less where colour texture stands well above the noise. The luminance
// stays as it was, but near the ends of the range: there the filtered grid's
// colour, a local mean, undoes the bias that the clipping of the chain's source
// noise has left (MP_clipbias.h), in each channel.
//
// Speed: the grid planes carry a margin of edge copies, so the filter's taps need
// no clamped index. The filter and the full-size pass each write their body once,
// as a template over float (one sample or pixel) and the lane type of
// MP_tonelanes.h (eight neighbouring ones, AVX2 where the processor has it); the
// lanes take a row's groups of eight and the one-sample body the rest, so every
// value comes from the same arithmetic in the same order whatever the lanes or the
// instruction set. The full-size pass scales each grid row back along x once for
// the rows that share it, and writes straight into the destination unless a layer
// mode, an opacity or a geometry set needs a blend. The applied share's 5 x 5
// windows run on the lanes too, at about a tenth of the filter pass's time (24 MP,
// side by side: one thread 251 to 312 -> 277 to 285 ms, eight 80 to 87 -> 85 to 91).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/MP_blur.h"
#include "engine/MP_clipbias.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/MP_paramrows.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

constexpr int32_t kFullFactor = 4;     // full-size pixels per grid sample and axis (a preview uses fewer)
constexpr int kRadius = 4;             // samples of each grid level
constexpr float kSpatialSigma = 2.f;   // of the Gaussian spatial weight, in samples
constexpr int kRangeEntries = 1024;    // range weight table over d^2 / h^2 in [0, kRangeEnd)
constexpr float kRangeEnd = 16.f;      // exp(-8) and beyond count as 0
constexpr float kInvSqrt2 = 0.70710678f;
constexpr float kInvSqrt6 = 0.40824829f;
constexpr int32_t kBlockStrip = 256;   // grid samples of a row whose block means are summed together
constexpr int32_t kPixelStrip = 512;   // full-size columns scaled back and filtered together
// The quarter grid and the 2 x 2 means of it, twice: blocks of 4, 8 and 16 pixels.
constexpr int kLevels = 3;
// A level at least this many samples wide and high gets a coarser one.
constexpr int32_t kCoarseFrom = 8;
// The range of a coarser level against the quarter grid's, per unit of its own
// noise: its noise is averaged down while colour texture is not, so it may smooth
// harder. Chosen on the tune half (noctaro_chromawidetune after each case's best
// step): at strength 0.25, 2 left up to 10 % fewer blotches at sigma 20 and 30
// than the quarter grid alone and lost no case more than 0.01 dB (the moss's
// figure rose 6 to 9 % at its lowest noise); 4 left a few per cent fewer still but
// smeared the moss's colour at sigma 5 (0.04 dB, blotch figure up 15 %).
constexpr float kCoarseRange = 2.f;

// Planes after each level's padded ones: the change of U and V, the applied share
// and what undoes the clipping's bias in R, G and B.
constexpr size_t kDeltaPlanes = 6;
constexpr int kScaledPlanes = 2 + int(kDeltaPlanes); // U, V and the delta planes, scaled back to full size
constexpr int kFilterPlanes = kScaledPlanes - 3;     // of those, what the filter alone needs (not the corrections)
// The window of the quarter grid whose chroma variance sets the applied share (5 x 5
// samples), and the variance, in units of the grid's chroma noise, up to which the
// strength's whole share is applied. Chosen with noctaro_chromawidetune on the tune
// half, on top of each case's best step without the filter: with a gain of 2 / 4 /
// 8 the filter at strength 0.5 gained 0.12 / 0.20 / 0.29 dB on average and lost
// nowhere, and left 0.60 / 0.53 / 0.49 of the noisy photo's blotches at sigma 20
// and 30; with one share everywhere (the filter before) 0.5 gained 0.18 dB and left
// 0.49, but the moss lost 1.7 dB at sigma 5 and the dune grass 0.2 dB at sigma 20.
// At 8 and strength 0.75 or 1 the moss lost up to 0.07 dB.
constexpr int kShareRadius = 2;
constexpr float kShareGain = 8.f;
// The variance, in units of the grid's chroma noise, at which a channel's
// difference from the channels' mean counts half as colour when the clipping's
// correction is read (MP_TaskBias_calcPixelDeNoiseChromaWide): the share kept is
// d^4 / (d^4 + gate^2), which leaves a difference far above the gate as it is (a
// Wiener gain d^2 / (d^2 + gate) still moved a dark sky's red, 80 levels from the
// mean, by 2.5 levels, and the correction with it). Chosen on the tune half, each
// case's best step with the correction: the sum of the blotch figures was 25.04
// read per channel alone (24.49 without the correction), 24.02 / 23.29 / 23.07 at
// 1 / 4 / 16, for a PSNR gain of 13.29 / 13.34 / 13.39 / 13.34 dB over the 30
// cases; the moss at sigma 20 went 1.21 without the correction, 1.87 per channel,
// 1.22 at 16. On the check half 16 keeps the whole gain (10.38 dB over 35 cases).
constexpr float kClipColourGate = 16.f;
// One level of the grid pyramid. Its planes are padded by copies of their edges, so
// the filter's taps need no clamped index.
struct GridLevel {
    int32_t qw = 0, qh = 0;  // samples
    int32_t stride = 0;      // of a padded plane: kRadius left, qw, kRadius right
    size_t padded = 0;       // floats of a padded plane: stride x (qh + 2 kRadius)
    float* planes = nullptr; // Y, U, V: block means
    float* guide = nullptr;  // U, V with the coarser level's change added: what the filter smooths
                             // (the planes' own U, V on the coarsest level)
    float* delta = nullptr;  // the filtered guide minus the planes' U and V, then the share of the
                             // change applied and the clipping's corrections (the quarter grid's
                             // only), qw x qh each
    float invRange2 = 0.f;   // 1 / h^2
    size_t floats(bool coarser) const { return (coarser ? 5 : 3) * padded + kDeltaPlanes * size_t(qw) * size_t(qh); }
};

struct ChromaWideValues : TaskParamsV {
    int32_t factor = kFullFactor; // full-size pixels per quarter-grid sample and axis
    GridLevel level[kLevels];     // [0] is the quarter grid
    int32_t levels = 1;
    int32_t filtering = 0;        // the level the means, guide and filter passes work on
    uint16_t* grid = nullptr;     // the quarter grid as RGB48, for the noise measure (in its delta's memory)
    float garrote2 = 0.f;         // squared chroma length below which fine chroma is noise
    float mix = 1.f;              // share of the change applied up to kShareGain times the chroma noise
    float noise2 = 0.f;           // the quarter grid's chroma noise variance
    const MP_ClipBiasTable* bias = nullptr; // null where the noise clips nowhere
    float spatial[2 * kRadius + 1] = {};
    float range[kRangeEntries + 1] = {}; // the last entry, 0, stands for every d^2 / h^2 beyond the table
};

// Index of sample (qx, qy) in a padded plane of level g.
inline size_t padAt(const GridLevel& g, int32_t qx, int32_t qy)
{
    return size_t(qy + kRadius) * size_t(g.stride) + size_t(qx + kRadius);
}

// The planes scaled back to full size: the corrections only where the noise clipped.
inline int scaledPlanes(const ChromaWideValues& v) { return v.bias ? kScaledPlanes : kFilterPlanes; }

// Where position `at` of a finer axis falls on a grid of n samples whose centres sit
// `scale` apart in it, at (q + 0.5) / scale: the samples on either side, clamped to
// the grid, and the fraction between them.
struct GridTap {
    int32_t i0, i1;
    float f;
};
MP_TONE_INLINE GridTap gridTap(int32_t at, float scale, int32_t n)
{
    const float g = std::clamp((float(at) + 0.5f) * scale - 0.5f, 0.f, float(n - 1));
    const int32_t i0 = int32_t(g);
    return {i0, std::min(i0 + 1, n - 1), g - float(i0)};
}

// A float rounded to a 16-bit sample, clamped (of every lane for a stripe).
template <class F> MP_TONE_INLINE MP_LaneIntOf<F> clamp16(F v)
{
    const F top = MP_splat<F>(65535.f);
    return MP_toInt(MP_select(v <= 0.f, MP_splat<F>(0.f), MP_select(v >= top, top, v + 0.5f)));
}

// Where the eight-lane groups of a row of n samples or pixels end; the one-sample
// body takes the rest (all of it where the lanes are off).
inline int32_t laneEnd(int32_t n) { return MP_toneLanes() ? n / MP_TONE_LANES * MP_TONE_LANES : 0; }

// Copies the first and last sample of row qy of `count` padded planes from `first` into the row's margins.
void padRowEnds(const GridLevel& g, float* first, int count, int32_t qy)
{
    for (int k = 0; k < count; ++k) {
        float* row = first + size_t(k) * g.padded + size_t(qy + kRadius) * size_t(g.stride);
        std::fill(row, row + kRadius, row[kRadius]);
        std::fill(row + kRadius + g.qw, row + g.stride, row[kRadius + g.qw - 1]);
    }
}

// Copies the first and last padded row of `count` planes from `first` into the top and bottom margins.
void padTopAndBottom(const GridLevel& g, float* first, int count)
{
    const size_t row = size_t(g.stride);
    for (int k = 0; k < count; ++k) {
        float* P = first + size_t(k) * g.padded;
        for (int32_t m = 0; m < kRadius; ++m) {
            std::memcpy(P + size_t(m) * row, P + size_t(kRadius) * row, row * sizeof(float));
            std::memcpy(P + size_t(g.qh + kRadius + m) * row, P + size_t(g.qh + kRadius - 1) * row,
                        row * sizeof(float));
        }
    }
}

// Block means of grid row qy, blocks [q0, q1); the last block of a row or column
// averages the pixels it has. A block's channel sum is an integer far below 2^53,
// so summing each column first gives exactly the sum in any other order.
void blockMeans(const ChromaWideValues& v, int32_t qy, int32_t q0, int32_t q1)
{
    const GridLevel& g = v.level[0];
    const uint16_t* S = static_cast<const uint16_t*>(v.source);
    const int32_t y0 = qy * v.factor, y1 = std::min(v.sizey, y0 + v.factor);
    const int32_t x0 = q0 * v.factor, x1 = std::min(v.sizex, q1 * v.factor);
    const size_t samples = size_t(x1 - x0) * 3;
    uint32_t columns[kBlockStrip * kFullFactor * 3];
    const uint16_t* p = S + (size_t(y0) * size_t(v.sizex) + size_t(x0)) * 3;
    for (size_t i = 0; i < samples; ++i)
        columns[i] = p[i];
    for (int32_t y = y0 + 1; y < y1; ++y) {
        p += size_t(v.sizex) * 3;
        for (size_t i = 0; i < samples; ++i)
            columns[i] += p[i];
    }
    float* Y = g.planes;
    float* U = g.planes + g.padded;
    float* V = g.planes + 2 * g.padded;
    for (int32_t qx = q0; qx < q1; ++qx) {
        const int32_t bx0 = qx * v.factor, bx1 = std::min(v.sizex, bx0 + v.factor);
        uint32_t sum[3] = {0, 0, 0};
        for (int32_t x = bx0; x < bx1; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += columns[size_t(x - x0) * 3 + size_t(c)];
        const double n = double((y1 - y0) * (bx1 - bx0));
        const float r = float(double(sum[0]) / n), gr = float(double(sum[1]) / n), b = float(double(sum[2]) / n);
        const size_t i = padAt(g, qx, qy), q = size_t(qy) * size_t(g.qw) + size_t(qx);
        Y[i] = (r + gr + b) * (1.f / 3.f);
        U[i] = (r - gr) * kInvSqrt2;
        V[i] = (r + gr - 2.f * b) * kInvSqrt6;
        v.grid[3 * q] = uint16_t(clamp16(r));
        v.grid[3 * q + 1] = uint16_t(clamp16(gr));
        v.grid[3 * q + 2] = uint16_t(clamp16(b));
    }
}

// Block means of rows [yfrom, yto) of the quarter grid, then their margins.
void MP_TaskPre1_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const GridLevel& g = v.level[0];
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy) {
        for (int32_t q0 = 0; q0 < g.qw; q0 += kBlockStrip)
            blockMeans(v, qy, q0, std::min(g.qw, q0 + kBlockStrip));
        padRowEnds(g, g.planes, 3, qy);
    }
}

// Rows [yfrom, yto) of the level being filtered as the 2 x 2 means of the planes of
// the level before (the last row or column averages what it has), with their
// row margins.
void MP_TaskMeans_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const GridLevel& fine = v.level[v.filtering - 1];
    const GridLevel& coarse = v.level[v.filtering];
    for (int32_t cy = t.yfrom; cy < t.yto; ++cy) {
        const int32_t y0 = 2 * cy, y1 = std::min(fine.qh, y0 + 2);
        for (int k = 0; k < 3; ++k) {
            const float* F = fine.planes + size_t(k) * fine.padded;
            float* C = coarse.planes + size_t(k) * coarse.padded;
            for (int32_t cx = 0; cx < coarse.qw; ++cx) {
                const int32_t x0 = 2 * cx, x1 = std::min(fine.qw, x0 + 2);
                float sum = 0.f;
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = x0; x < x1; ++x)
                        sum += F[padAt(fine, x, y)];
                C[padAt(coarse, cx, cy)] = sum / float((y1 - y0) * (x1 - x0));
            }
        }
        padRowEnds(coarse, coarse.planes, 3, cy);
    }
}

// The guide of rows [yfrom, yto) of the level being filtered: its U and V plus the
// change of the next coarser level, scaled up bilinearly (sample centres of the
// coarser level sit between two of this one's).
void MP_TaskGuide_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const GridLevel& g = v.level[v.filtering];
    const GridLevel& c = v.level[v.filtering + 1];
    const size_t plane = size_t(c.qw) * size_t(c.qh);
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy) {
        const GridTap ty = gridTap(qy, 0.5f, c.qh);
        for (int32_t qx = 0; qx < g.qw; ++qx) {
            const GridTap tx = gridTap(qx, 0.5f, c.qw);
            for (int k = 0; k < 2; ++k) {
                const float* D = c.delta + size_t(k) * plane;
                const float* top = D + size_t(ty.i0) * size_t(c.qw);
                const float* bottom = D + size_t(ty.i1) * size_t(c.qw);
                const float a = top[tx.i0] + (top[tx.i1] - top[tx.i0]) * tx.f;
                const float b = bottom[tx.i0] + (bottom[tx.i1] - bottom[tx.i0]) * tx.f;
                const size_t at = size_t(k) * g.padded + padAt(g, qx, qy);
                g.guide[at] = g.planes[g.padded + at] + a + (b - a) * ty.f;
            }
        }
        padRowEnds(g, g.guide, 2, qy);
    }
}

// The joint bilateral filter of sample qx of row qy of level g (F = float), or of
// samples qx .. qx + 7 (F = MP_LaneF); writes the change of U and V against the
// level's own planes. Luminance enters the distance three times, so that noise
// weighs the same in all three terms. A distance beyond the table reads its last
// entry, 0, and adds +0 to the sums: the same as leaving it out.
template <class F>
MP_TONE_INLINE void filterSamples(const ChromaWideValues& v, const GridLevel& g, float scale, int32_t qx, int32_t qy)
{
    const float* Y = g.planes;
    const float* U = g.guide;
    const float* V = g.guide + g.padded;
    const size_t c = padAt(g, qx, qy);
    const F y0 = MP_laneFloats(Y + c, F{}), u0 = MP_laneFloats(U + c, F{}), v0 = MP_laneFloats(V + c, F{});
    const F end = MP_splat<F>(float(kRangeEntries));
    F sw = MP_splat<F>(0.f), su = sw, sv = sw;
    for (int32_t dy = -kRadius; dy <= kRadius; ++dy) {
        const float wy = v.spatial[dy + kRadius];
        for (int32_t dx = -kRadius; dx <= kRadius; ++dx) {
            const size_t s = padAt(g, qx + dx, qy + dy);
            const F us = MP_laneFloats(U + s, F{}), vs = MP_laneFloats(V + s, F{});
            const F a = MP_laneFloats(Y + s, F{}) - y0, b = us - u0, d = vs - v0;
            F e = (3.f * a * a + b * b + d * d) * scale;
            e = MP_select(e < end, e, end);
            const F w = wy * v.spatial[dx + kRadius] * MP_gather(v.range, MP_toInt(e));
            sw += w, su += w * us, sv += w * vs;
        }
    }
    // The centre always weighs in, so sw > 0.
    const size_t plane = size_t(g.qw) * size_t(g.qh), o = size_t(qy) * size_t(g.qw) + size_t(qx);
    MP_laneStoreFloats(su / sw - MP_laneFloats(g.planes + g.padded + c, F{}), g.delta + o);
    MP_laneStoreFloats(sv / sw - MP_laneFloats(g.planes + 2 * g.padded + c, F{}), g.delta + plane + o);
}

// The bilateral filter on rows [yfrom, yto) of the level being filtered.
MP_TONE_LANE_TASK void MP_TaskPre2_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const GridLevel& g = v.level[v.filtering];
    const float scale = g.invRange2 * (float(kRangeEntries) / kRangeEnd) * (1.f / 3.f);
    const int32_t lanes = laneEnd(g.qw);
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy) {
        int32_t qx = 0;
        for (; qx < lanes; qx += MP_TONE_LANES)
            filterSamples<MP_LaneF>(v, g, scale, qx, qy);
        for (; qx < g.qw; ++qx)
            filterSamples<float>(v, g, scale, qx, qy);
    }
}

// The share of the change applied at sample qx of row qy of the quarter grid
// (F = float), or at samples qx .. qx + 7 (F = MP_LaneF), from the variance of its
// noisy U and V over a 5 x 5 window: where they vary little more than their noise
// the area is flat and the strength's whole share of its blotches goes; where
// colour texture makes them vary more, the share falls as noise / variance (the
// local Wiener gain), so texture keeps its colour.
template <class F> MP_TONE_INLINE void shareSamples(const ChromaWideValues& v, int32_t qx, int32_t qy)
{
    const GridLevel& g = v.level[0];
    constexpr float n = float((2 * kShareRadius + 1) * (2 * kShareRadius + 1));
    F variance = MP_splat<F>(0.f);
    for (int k = 1; k <= 2; ++k) {
        const float* P = g.planes + size_t(k) * g.padded;
        F sum = MP_splat<F>(0.f);
        for (int32_t dy = -kShareRadius; dy <= kShareRadius; ++dy)
            for (int32_t dx = -kShareRadius; dx <= kShareRadius; ++dx)
                sum += MP_laneFloats(P + padAt(g, qx + dx, qy + dy), F{});
        const F mean = sum / n;
        F squares = MP_splat<F>(0.f);
        for (int32_t dy = -kShareRadius; dy <= kShareRadius; ++dy)
            for (int32_t dx = -kShareRadius; dx <= kShareRadius; ++dx) {
                const F d = MP_laneFloats(P + padAt(g, qx + dx, qy + dy), F{}) - mean;
                squares += d * d;
            }
        variance += squares;
    }
    variance /= 2.f * (n - 1.f);
    // A window without any variance is flat: the whole share (its 1 / 0 is not used).
    const F share = MP_select(variance > 0.f, kShareGain * v.mix * v.noise2 / variance, MP_splat<F>(1.f));
    const size_t plane = size_t(g.qw) * size_t(g.qh);
    MP_laneStoreFloats(MP_select(share < 1.f, share, MP_splat<F>(1.f)),
                       g.delta + 2 * plane + size_t(qy) * size_t(g.qw) + size_t(qx));
}

// The share applied on rows [yfrom, yto) of the quarter grid.
MP_TONE_LANE_TASK void MP_TaskShare_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const int32_t qw = v.level[0].qw, lanes = laneEnd(qw);
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy) {
        int32_t qx = 0;
        for (; qx < lanes; qx += MP_TONE_LANES)
            shareSamples<MP_LaneF>(v, qx, qy);
        for (; qx < qw; ++qx)
            shareSamples<float>(v, qx, qy);
    }
}

// The clipping's corrections of rows [yfrom, yto) of the quarter grid, read at the
// grid's colour after the share of its change: a local mean, so the inverse's
// steeper slope near an end meets little of the noise.
void MP_TaskBias_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const GridLevel& g = v.level[0];
    const size_t plane = size_t(g.qw) * size_t(g.qh);
    const float gate = kClipColourGate * v.noise2;
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy)
        for (int32_t qx = 0; qx < g.qw; ++qx) {
            const size_t p = padAt(g, qx, qy), o = size_t(qy) * size_t(g.qw) + size_t(qx);
            const float share = g.delta[2 * plane + o];
            const float y = g.planes[p];
            const float u = g.planes[g.padded + p] + share * g.delta[o];
            const float w = g.planes[2 * g.padded + p] + share * g.delta[plane + o];
            const float rgb[3] = {y + u * kInvSqrt2 + w * kInvSqrt6, y - u * kInvSqrt2 + w * kInvSqrt6,
                                  y - 2.f * w * kInvSqrt6};
            // Where every channel is near black, their means differ by little more
            // than the colour error they still have, which the inverse's steeper
            // slope would raise: each channel is read at the channels' mean plus its
            // own difference from it times a gain against the grid's chroma
            // noise (kClipColourGate). A clipped channel beside bright ones (a dark
            // blue sky's red) stands far out and is read as it is; black shadows are
            // read as one level and do not turn blotchy.
            const float mean = (rgb[0] + rgb[1] + rgb[2]) * (1.f / 3.f);
            for (int c = 0; c < 3; ++c) {
                const float d = rgb[c] - mean, d2 = d * d;
                const float keep = d2 > 0.f ? d2 * d2 / (d2 * d2 + gate * gate) : 0.f;
                g.delta[size_t(3 + c) * plane + o] = v.mix * v.bias->Correction(mean + keep * d);
            }
        }
}

// The grid columns and the fraction between them of full-size columns [x0, x1).
struct ColumnTaps {
    int32_t x0[kPixelStrip], x1[kPixelStrip];
    float fx[kPixelStrip];
};

// Fills the taps of full-size columns [x0, x1).
MP_TONE_INLINE void columnTaps(const ChromaWideValues& v, int32_t x0, int32_t x1, ColumnTaps& c)
{
    const float inv = 1.f / float(v.factor);
    for (int32_t x = x0; x < x1; ++x) {
        const GridTap t = gridTap(x, inv, v.level[0].qw);
        const int32_t i = x - x0;
        c.x0[i] = t.i0, c.x1[i] = t.i1, c.fx[i] = t.f;
    }
}

// U, V, their changes, the share applied and (where the noise clipped) the
// corrections along grid row qy, scaled back to the n columns of the taps.
MP_TONE_INLINE void scaleRowBack(const ChromaWideValues& v, const ColumnTaps& c, int32_t n, int32_t qy,
                                 float (&out)[kScaledPlanes][kPixelStrip])
{
    const GridLevel& g = v.level[0];
    const size_t plane = size_t(g.qw) * size_t(g.qh), row = size_t(qy) * size_t(g.qw);
    const float* D[kScaledPlanes] = {g.planes + g.padded + padAt(g, 0, qy), g.planes + 2 * g.padded + padAt(g, 0, qy)};
    for (size_t k = 0; k < kDeltaPlanes; ++k)
        D[2 + k] = g.delta + k * plane + row;
    for (int k = 0; k < scaledPlanes(v); ++k)
        for (int32_t i = 0; i < n; ++i) {
            const float a = D[k][c.x0[i]], b = D[k][c.x1[i]];
            out[k][i] = a + (b - a) * c.fx[i];
        }
}

// Pixel x of the strip (F = float) or pixels x .. x + 7 (F = MP_LaneF) from `in`
// to `out` (which may be the same): the grid's chroma and its change between the
// two scaled-back rows at fy, plus the pixel's fine chroma after the garrote, mixed
// with the pixel's chroma by the share applied there; Y is kept, but for the
// clipping's corrections.
template <class F>
MP_TONE_INLINE void stripPixels(const ChromaWideValues& v, const float (&upper)[kScaledPlanes][kPixelStrip],
                                const float (&lower)[kScaledPlanes][kPixelStrip], float fy, int32_t x,
                                const uint16_t* in, uint16_t* out)
{
    // U, V of the grid, their changes, the share applied and the clipping's corrections
    F g[kScaledPlanes];
    const int planes = scaledPlanes(v);
    for (int k = planes; k < kScaledPlanes; ++k)
        g[k] = MP_splat<F>(0.f);
    for (int k = 0; k < planes; ++k) {
        const F a = MP_laneFloats(upper[k] + x, F{}), b = MP_laneFloats(lower[k] + x, F{});
        g[k] = a + (b - a) * fy;
    }
    const MP_LaneRGB<F> rgb = MP_laneRawSamples(in, F{});
    const F r = rgb.x, gr = rgb.y, bl = rgb.z;
    const F u = (r - gr) * kInvSqrt2, w = (r + gr - 2.f * bl) * kInvSqrt6;
    const F fu = u - g[0], fw = w - g[1];
    const F e = fu * fu + fw * fw;
    const F garrote2 = MP_splat<F>(v.garrote2);
    const F keep = MP_select(e > garrote2, 1.f - garrote2 / e, MP_splat<F>(0.f));
    const F du = (g[0] + g[2] + fu * keep - u) * g[4], dw = (g[1] + g[3] + fw * keep - w) * g[4];
    // R, G, B move by the inverse of the opponent transform with Y held.
    MP_laneStoreSamples(MP_LaneRGB<MP_LaneIntOf<F>>{clamp16(r + du * kInvSqrt2 + dw * kInvSqrt6 + g[5]),
                                                    clamp16(gr - du * kInvSqrt2 + dw * kInvSqrt6 + g[6]),
                                                    clamp16(bl - 2.f * dw * kInvSqrt6 + g[7])},
                        out);
}

// Full-size columns [x0, x1) of rows [yfrom, yto): the grid scaled back bilinearly
// (each grid row along x once, then between the two rows along y), then the pixels.
MP_TONE_INLINE void pixelStrip(const ChromaWideValues& v, int32_t yfrom, int32_t yto, int32_t x0, int32_t x1)
{
    const uint16_t* S = static_cast<const uint16_t*>(v.source);
    uint16_t* E = static_cast<uint16_t*>(v.effect_buffer);
    const int32_t n = x1 - x0, lanes = laneEnd(n);
    ColumnTaps c;
    columnTaps(v, x0, x1, c);
    float rows[2][kScaledPlanes][kPixelStrip];
    int32_t top = 0, topRow = -1, bottomRow = -1;
    const float inv = 1.f / float(v.factor);
    for (int32_t y = yfrom; y < yto; ++y) {
        const GridTap t = gridTap(y, inv, v.level[0].qh);
        const int32_t iy0 = t.i0, iy1 = t.i1;
        const float fy = t.f;
        if (iy0 == bottomRow)
            top = 1 - top, std::swap(topRow, bottomRow);
        if (iy0 != topRow)
            scaleRowBack(v, c, n, iy0, rows[top]), topRow = iy0;
        if (iy1 != bottomRow)
            scaleRowBack(v, c, n, iy1, rows[1 - top]), bottomRow = iy1;
        const size_t base = (size_t(y) * size_t(v.sizex) + size_t(x0)) * 3;
        const uint16_t* in = S + base;
        uint16_t* out = E + base;
        int32_t x = 0;
        for (; x < lanes; x += MP_TONE_LANES)
            stripPixels<MP_LaneF>(v, rows[top], rows[1 - top], fy, x, in + size_t(x) * 3, out + size_t(x) * 3);
        for (; x < n; ++x)
            stripPixels<float>(v, rows[top], rows[1 - top], fy, x, in + size_t(x) * 3, out + size_t(x) * 3);
    }
}

// Rows [yfrom, yto) of the full image, a strip of columns at a time.
MP_TONE_LANE_TASK void MP_Task_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    for (int32_t x0 = 0; x0 < v.sizex; x0 += kPixelStrip)
        pixelStrip(v, t.yfrom, t.yto, x0, std::min(v.sizex, x0 + kPixelStrip));
}

// The full worker: layer mode, opacity and geometry over the effect image.
void MP_Taskblend_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    MP_Task_fullRows<MP_EffectImageOp, MP_GeometryBlend::Always>(t);
}

// A working buffer on huge pages where the system has them: touching fresh small
// pages costs more than the filter. Null when the memory is refused.
using WorkImage = std::unique_ptr<void, decltype(&std::free)>;
WorkImage workImage(size_t bytes) { return WorkImage(MP_requestWorkImage(bytes), &std::free); }

// The pyramid's sizes: each coarser level halves the one before, rounding up, while
// the one before is at least kCoarseFrom samples wide and high. Returns the floats
// all levels need.
size_t layOutPyramid(ChromaWideValues& v, int32_t w, int32_t h)
{
    for (int32_t k = 0; k < kLevels; ++k) {
        GridLevel& g = v.level[k];
        g.qw = k ? (v.level[k - 1].qw + 1) / 2 : (w + v.factor - 1) / v.factor;
        g.qh = k ? (v.level[k - 1].qh + 1) / 2 : (h + v.factor - 1) / v.factor;
        g.stride = g.qw + 2 * kRadius;
        g.padded = size_t(g.stride) * size_t(g.qh + 2 * kRadius);
        v.levels = k + 1;
        if (g.qw < kCoarseFrom || g.qh < kCoarseFrom)
            break;
    }
    size_t floats = 0;
    for (int32_t k = 0; k < v.levels; ++k)
        floats += v.level[k].floats(k + 1 < v.levels);
    return floats;
}

// Places the levels' planes one after another in `memory`.
void placePyramid(ChromaWideValues& v, float* memory)
{
    for (int32_t k = 0; k < v.levels; ++k) {
        GridLevel& g = v.level[k];
        const bool coarser = k + 1 < v.levels;
        g.planes = memory;
        g.guide = coarser ? g.planes + 3 * g.padded : g.planes + g.padded;
        g.delta = g.planes + (coarser ? 5 : 3) * g.padded;
        memory += g.floats(coarser);
    }
}

// Coarse to fine: each level smooths its chroma with the coarser level's change
// already added, so blotches wider than one level's reach go too.
void filterPyramid(ChromaWideValues& v, MP_Params* params)
{
    for (int32_t k = v.levels - 1; k >= 0; --k) {
        v.filtering = k;
        if (k + 1 < v.levels) {
            MP_runRowBands(MP_TaskGuide_calcPixelDeNoiseChromaWide, params, &v, v.level[k].qh, 0);
            padTopAndBottom(v.level[k], v.level[k].guide, 2);
        }
        MP_runRowBands(MP_TaskPre2_calcPixelDeNoiseChromaWide, params, &v, v.level[k].qh, 0);
    }
}

// Full-size pixels per quarter-grid sample: 4 on the full image, fewer on a
// preview so that the filter covers the same part of the photo.
int32_t gridFactor(const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    if (!(s > 0.f) || s >= 1.f)
        return kFullFactor;
    return std::max(1, int32_t(float(kFullFactor) * s + 0.5f));
}

} // namespace

int32_t MP_calcPixelDeNoiseChromaWide(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                      MP_Params* params)
{
    namespace R = DeNoiseChromaWideRows;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    ChromaWideValues v;
    MP_setHostValues(v, w, h, source, dest, MP_readLayerCombo(params, R::Layer), R::Geometry);
    if (MP_calcPrepareGeometry(w, h, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    v.factor = gridFactor(params);
    const float strength = std::clamp(MP_value(params, R::Intensity), 0.f, 1.f); // NaN reads as 0
    v.mix = std::min(1.f, 2.f * strength);
    const size_t floats = layOutPyramid(v, w, h);
    const size_t bytes = size_t(w) * size_t(h) * 6;
    // The effect image only where the full worker blends it in; otherwise the last
    // pass writes the destination, reading each pixel just before it writes it (the
    // block means have read the whole source by then). The RGB48 grid is read before
    // the filter writes the changes, so it borrows their memory.
    const WorkImage planes = workImage(floats * sizeof(float));
    const WorkImage effect = full ? workImage(bytes) : WorkImage(nullptr, &std::free);
    if (!planes || (full && !effect))
        return MP_OUTOFMEMORY;
    placePyramid(v, static_cast<float*>(planes.get()));
    v.grid = reinterpret_cast<uint16_t*>(v.level[0].delta);
    v.effect_buffer = full ? effect.get() : static_cast<void*>(dest);
    MP_runRowBands(MP_TaskPre1_calcPixelDeNoiseChromaWide, params, &v, v.level[0].qh, 0);
    padTopAndBottom(v.level[0], v.level[0].planes, 3);
    for (int32_t k = 1; k < v.levels; ++k) {
        v.filtering = k;
        MP_runRowBands(MP_TaskMeans_calcPixelDeNoiseChromaWide, params, &v, v.level[k].qh, 0);
        padTopAndBottom(v.level[k], v.level[k].planes, 3);
    }
    MP_reportProgress(0.2f);
    // Block means are independent samples, so their chroma noise reads as the
    // noise at that size; a tiny floor keeps the range finite on a clean photo.
    // Each coarser level averages four samples of the one before, which halves
    // independent noise.
    const float sigma = std::max(MP_EstimateChromaNoiseSigma(v.level[0].qw, v.level[0].qh, v.grid), 1.f);
    // The clipping's bias is that of the noise the chain started from: what this
    // filter's input has left of it no longer tells.
    const MP_ClipBiasTable bias(MP_ChainSourceNoise());
    if (bias.Moves())
        v.bias = &bias;
    for (int32_t k = 0; k < v.levels; ++k) {
        const float range = std::max(4.f * strength * sigma * (k ? kCoarseRange : 1.f) / float(1 << k), 1e-3f);
        v.level[k].invRange2 = 1.f / (range * range);
    }
    // Pure noise leaves fine chroma of squared length about 2 sigma^2 at full size
    // (sigma = factor x the grid's); the garrote takes what lies below 4 x strength times that.
    const float fine = float(v.factor) * sigma;
    v.garrote2 = 8.f * strength * fine * fine;
    for (int k = -kRadius; k <= kRadius; ++k)
        v.spatial[k + kRadius] = std::exp(-float(k * k) / (2.f * kSpatialSigma * kSpatialSigma));
    // The range weight exp(-d^2 / 2h^2) over d^2 / h^2 = i x kRangeEnd / kRangeEntries.
    for (int i = 0; i < kRangeEntries; ++i)
        v.range[i] = std::exp(-0.5f * float(i) * kRangeEnd / float(kRangeEntries));
    v.noise2 = sigma * sigma;
    filterPyramid(v, params);
    MP_runRowBands(MP_TaskShare_calcPixelDeNoiseChromaWide, params, &v, v.level[0].qh, 0);
    if (v.bias)
        MP_runRowBands(MP_TaskBias_calcPixelDeNoiseChromaWide, params, &v, v.level[0].qh, 0);
    MP_reportProgress(0.4f);
    MP_runRowBands(MP_Task_calcPixelDeNoiseChromaWide, params, &v, h, 0);
    MP_reportProgress(0.8f);
    MP_finishTwoPass(MP_Taskblend_calcPixelDeNoiseChromaWide, MP_taskTemplate(params, &v), v, full, bytes,
                     MP_BandPolicy{64, MP_ProgressPolicy{0}});
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
