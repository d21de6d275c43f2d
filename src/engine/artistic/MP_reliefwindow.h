// The relief window that every relief worker walks ("Wachsbild", "Folie",
// "Weiches Relief"): the run values the workers share, the slope sums of one
// window row and the light factor of a pixel from the slope weights in localexp
// and the light table in MP_temp_table. The operators differ only in their slope
// gain, their centre value and what the light does to the colour. The sampled
// walk of the same window on a grid ("Gemälde", "Comic-Stil") is here too.
//
// Where a pixel's window lies inside its row, eight neighbouring pixels are summed
// side by side (a stripe, MP_reliefwindow.cpp): each lane adds in the order of the
// one-pixel walk, so both give the same bytes; the one-pixel walk takes the edges.
#pragma once
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_relief.h"

namespace relief {

inline constexpr int32_t kReliefWeightCentre = MP_RELIEF_MAX_RADIUS; // localexp[kReliefWeightCentre + j] = w(j)
inline constexpr int32_t kReliefAbsWeightCentre = MP_LOCALEXP_SIZE + MP_RELIEF_MAX_RADIUS;

struct ReliefValues : MP_HostValues {
    int32_t R = 1;
    float gain = 10.f; // slope gain K
    float lightx = 0.f;
    float lighty = 0.f;
    float lightz = 0.1f;
    float exponent = 1.f;
    const float* heights = nullptr;
    const MP_WrapTable* wrap = nullptr; // panorama mode only
    // Column half-width of window row ky at half[ky + R]: lx[500 + ky], never
    // wider than R (the weights end there), and the widest of them.
    int32_t half[2 * MP_RELIEF_MAX_RADIUS + 1] = {};
    int32_t hmax = 0;
};

// One row of a pixel's window, columns x0..x1: adds sum (c - M) x w(kx) to Sx and
// sum |w(kx)| to Nx and returns sum (c - M). The sums run in four interleaved
// lanes (column x0 + 4i + l in lane l), added pairwise at the end: one order
// for every stretch of a row, and four independent chains instead of one.
template <class Height>
inline float windowRow(float c, int32_t x0, int32_t x1, const float* w, const float* aw, float& Sx, float& Nx,
                       Height&& M)
{
    float d4[4] = {0.f, 0.f, 0.f, 0.f}, s4[4] = {0.f, 0.f, 0.f, 0.f}, n4[4] = {0.f, 0.f, 0.f, 0.f};
    int32_t kx = x0;
    for (; kx + 3 <= x1; kx += 4)
        for (int32_t l = 0; l < 4; ++l) {
            const float d = c - M(kx + l);
            d4[l] += d;
            s4[l] += d * w[kx + l];
            n4[l] += aw[kx + l];
        }
    for (int32_t l = 0; kx <= x1; ++kx, ++l) {
        const float d = c - M(kx);
        d4[l] += d;
        s4[l] += d * w[kx];
        n4[l] += aw[kx];
    }
    Sx += (s4[0] + s4[1]) + (s4[2] + s4[3]);
    Nx += (n4[0] + n4[1]) + (n4[2] + n4[3]);
    return (d4[0] + d4[1]) + (d4[2] + d4[3]);
}

// Pixels of a stripe: eight floats fill an AVX2 register.
inline constexpr int32_t kStripe = 8;

// Whether rows use stripes (default) or the one-pixel walk for every pixel: the
// reference the stripes are compared with in tests and benchmarks. Set it only
// while no kernel runs.
void setStripes(bool on);
bool stripes();

// The slope sums Sx and Sy of pixels x .. x + kStripe - 1 of image row y with
// centre values c, over window rows y0 .. y1 (offsets from y); every window
// column must lie inside the row.
void stripeSums(const ReliefValues& v, int32_t y, int32_t y0, int32_t y1, int32_t x, const float* c, float* Sx,
                float* Sy);

// The light of the pixels of one image row: the window rows clipped to the
// image, the light length once per row.
class ReliefRow {
public:
    ReliefRow(const ReliefValues& v, int32_t y)
        : m_v(v), m_y(y), m_y0(y - v.R >= 0 ? -v.R : -y), m_y1(y + v.R < v.sizey - 1 ? v.R : v.sizey - 1 - y),
          m_lightLength(std::sqrt(v.lightx * v.lightx + v.lighty * v.lighty + v.lightz * v.lightz)),
          m_heights(v.heights + size_t(y) * size_t(v.sizex)), m_midBegin(v.hmax),
          m_midEnd(stripes() ? v.sizex - v.hmax : v.hmax)
    {
    }
    float height(int32_t x) const { return m_heights[x]; }
    // The source pixel at column x of this row, as the full worker hands it over.
    float3 sourceAt(int32_t x) const
    {
        return MP_pixelToFloat(static_cast<const uint16_t*>(m_v.source) + (size_t(m_y) * size_t(m_v.sizex) + size_t(x)) * 3);
    }

    // The light factor of column x with centre value c, where centreAt(i) gives
    // the centre value of column i exactly as the caller computes c: columns whose
    // windows lie inside the row are summed a stripe at a time (the stripe of x is
    // kept for its other columns), the others one by one.
    template <class Centre> float light(int32_t x, float c, Centre&& centreAt) const
    {
        const int32_t s = x >= m_midBegin ? m_midBegin + (x - m_midBegin) / kStripe * kStripe : INT_MIN;
        if (x < m_midBegin || s > m_midEnd - kStripe)
            return light(x, c);
        if (s != m_stripe) {
            if (!m_haveMidNorms)
                middleNorms();
            float cs[kStripe], Sx[kStripe], Sy[kStripe];
            for (int32_t i = 0; i < kStripe; ++i)
                cs[i] = centreAt(s + i);
            stripeSums(m_v, m_y, m_y0, m_y1, s, cs, Sx, Sy);
            for (int32_t i = 0; i < kStripe; ++i)
                m_lit[i] = finish(Sx[i], m_midNx, Sy[i], m_midNy);
            m_stripe = s;
        }
        return m_lit[x - s];
    }

    // The light table's factor for centre value c at column x; Clip = false only
    // where every window column lies inside the row (the split worker's middle).
    template <bool Clip = true> float light(int32_t x, float c) const
    {
        const float* w = localexp + kReliefWeightCentre;
        const float* aw = localexp + kReliefAbsWeightCentre;
        const int32_t W = m_v.sizex;
        float Sx = 0.f, Nx = 0.f, Sy = 0.f, Ny = 0.f;
        for (int32_t ky = m_y0; ky <= m_y1; ++ky) {
            const int32_t h = m_v.half[ky + m_v.R];
            const float* row = m_v.heights + size_t(m_y + ky) * size_t(W);
            float Dr = 0.f;
            int32_t x0 = -h, x1 = h;
            if (m_v.wrap != nullptr) {
                const MP_WrapTable& wrap = *m_v.wrap;
                Dr = windowRow(c, x0, x1, w, aw, Sx, Nx, [&](int32_t kx) { return row[wrap(x + kx)]; });
            } else {
                if (Clip) {
                    x0 = x - h >= 0 ? -h : -x;
                    x1 = x + h < W - 1 ? h : W - 1 - x;
                }
                const float* centre = row + x;
                Dr = windowRow(c, x0, x1, w, aw, Sx, Nx, [centre](int32_t kx) { return centre[kx]; });
            }
            Sy += Dr * w[ky];
            Ny += float(x1 - x0 + 1) * aw[ky];
        }
        return finish(Sx, Nx, Sy, Ny);
    }

private:
    float finish(float Sx, float Nx, float Sy, float Ny) const
    {
        if (Nx > 0.f)
            Sx = Sx * m_v.gain / Nx;
        if (Ny > 0.f)
            Sy = Sy * m_v.gain / Ny;
        return MP_temp_table[MP_reliefLightIndex(Sx, Sy, m_v.lightx, m_v.lighty, m_v.lightz, m_lightLength)];
    }
    // The weight norms Nx and Ny of an unclipped window, summed as light() sums them.
    void middleNorms() const
    {
        const float* w = localexp + kReliefWeightCentre;
        const float* aw = localexp + kReliefAbsWeightCentre;
        float Sx = 0.f, Nx = 0.f, Ny = 0.f;
        for (int32_t ky = m_y0; ky <= m_y1; ++ky) {
            const int32_t h = m_v.half[ky + m_v.R];
            windowRow(0.f, -h, h, w, aw, Sx, Nx, [](int32_t) { return 0.f; });
            Ny += float(2 * h + 1) * aw[ky];
        }
        m_midNx = Nx;
        m_midNy = Ny;
        m_haveMidNorms = true;
    }

    const ReliefValues& m_v;
    int32_t m_y, m_y0, m_y1;
    float m_lightLength;
    const float* m_heights;
    // Columns [m_midBegin, m_midEnd) have unclipped windows (empty without stripes).
    int32_t m_midBegin, m_midEnd;
    mutable int32_t m_stripe = INT_MIN;
    mutable float m_lit[kStripe] = {};
    mutable bool m_haveMidNorms = false;
    mutable float m_midNx = 0.f, m_midNy = 0.f;
};

// NaN (from a hostile control) gives 0.
inline uint16_t reliefUnitToSample(float v) { return v > 0.f ? (v < 1.f ? uint16_t(int32_t(v * 65535.f)) : 65535) : 0; }

// The window's column half-widths from lx of the record, each capped at R (the
// weights end there), and their maximum.
inline void setWindow(ReliefValues& v, const MP_Params* params)
{
    v.hmax = 0;
    for (int32_t ky = -v.R; ky <= v.R; ++ky) {
        const int32_t h = MP_windowRowHalfWidth(params, ky);
        v.half[ky + v.R] = h < v.R ? h : v.R;
        v.hmax = v.half[ky + v.R] > v.hmax ? v.half[ky + v.R] : v.hmax;
    }
}

// ---- The window sampled on a grid of step s ---------------------------------------------
// Rows and columns are clipped to the image (columns wrap in panorama mode). A
// clipped start either lies on the image border or, with raise, is the first
// offset of the grid -reach, -reach + s, ... inside the image.
inline int32_t gridStart(int32_t pos, int32_t reach, int32_t step, bool raise)
{
    if (pos - reach >= 0)
        return -reach;
    return raise ? -reach + (reach - pos + step - 1) / step * step : -pos;
}
inline int32_t gridEnd(int32_t pos, int32_t reach, int32_t size) { return pos + reach < size - 1 ? reach : size - 1 - pos; }

// Eight lanes of integers, and the red, green and blue of eight neighbouring RGB48
// pixels (24 samples from px), for the grid walks' stripes.
typedef int32_t StripeInt __attribute__((vector_size(kStripe * sizeof(int32_t))));
typedef uint16_t StripeU16x16 __attribute__((vector_size(16 * sizeof(uint16_t))));
__attribute__((always_inline)) inline void loadRGB8(const uint16_t* px, StripeInt& r, StripeInt& g, StripeInt& b)
{
    StripeU16x16 lo, hi = {};
    std::memcpy(&lo, px, sizeof lo);
    std::memcpy(&hi, px + 16, 8 * sizeof(uint16_t));
    r = __builtin_convertvector(__builtin_shufflevector(lo, hi, 0, 3, 6, 9, 12, 15, 18, 21), StripeInt);
    g = __builtin_convertvector(__builtin_shufflevector(lo, hi, 1, 4, 7, 10, 13, 16, 19, 22), StripeInt);
    b = __builtin_convertvector(__builtin_shufflevector(lo, hi, 2, 5, 8, 11, 14, 17, 20, 23), StripeInt);
}

struct GridRows {
    int32_t y, y0, y1;
    bool raise;
};
inline GridRows gridRows(int32_t y, int32_t R, int32_t step, int32_t sizey, bool raise)
{
    return GridRows{y, gridStart(y, R, step, raise), gridEnd(y, R, sizey), raise};
}

// Visits every sample (image row, image column) of the window of column x, row
// after row; half(ky) is the row's column half-width.
template <class Half, class Visit>
inline void walkGrid(const GridRows& rows, int32_t x, int32_t step, int32_t sizex, const MP_WrapTable* wrap,
                     Half&& half, Visit&& visit)
{
    for (int32_t ky = rows.y0; ky <= rows.y1; ky += step) {
        const int32_t h = half(ky), row = rows.y + ky;
        if (wrap != nullptr) {
            for (int32_t kx = -h; kx <= h; kx += step)
                visit(row, (*wrap)(x + kx));
            continue;
        }
        for (int32_t kx = gridStart(x, h, step, rows.raise), x1 = gridEnd(x, h, sizex); kx <= x1; kx += step)
            visit(row, x + kx);
    }
}

} // namespace relief
