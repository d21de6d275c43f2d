// The mesh steps of Polygonize: grid, points, triangles, label map, colours and
// the merge of like polygons. All run on the caller's thread in a fixed order,
// so the same picture always gives the same polygons.
#include "engine/artistic/MP_polygonize.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_math.h"

namespace {

inline int32_t clampi(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Jitter of one coordinate: one draw picks the direction, a second the distance.
inline int32_t jitter(int32_t v, int32_t reach)
{
    if (MP_rand() & 1)
        return v + MP_rand() % reach;
    return v - MP_rand() % reach;
}

// Search window [lo, hi) of grid line k of n along a side of `size` pixels.
inline void searchWindow(int32_t k, int32_t n, int32_t size, int32_t& lo, int32_t& hi)
{
    if (k == n) {
        lo = size - 1;
        hi = size;
    } else if (k == 0) {
        lo = 0;
        hi = 1;
    } else {
        const float span = float(size - 1);
        lo = int32_t((float(k) - 0.49f) / float(n) * span);
        hi = int32_t((float(k) + 0.49f) / float(n) * span);
    }
    lo = clampi(lo, 0, size);
    hi = clampi(hi, 0, size);
}

// Stored coordinate of a point: a pixel fraction, or on a side one pixel long
// (which has one cell) the grid line itself, so that the cell still covers the pixel.
inline float fraction(int32_t v, int32_t size, int32_t k, int32_t n)
{
    return size > 1 ? float(v) / float(size - 1) : float(k) / float(n);
}

// Cell of a colour in the merge's hash grid (cells of threshold levels a side).
inline uint64_t cellKey(int32_t r, int32_t g, int32_t b)
{
    return (uint64_t(uint32_t(r)) << 42) ^ (uint64_t(uint32_t(g)) << 21) ^ uint64_t(uint32_t(b));
}
inline uint32_t cellHash(uint64_t key, uint32_t mask)
{
    return uint32_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}
constexpr int32_t kMergeSlots = 1 << 18; // more than twice the polygons, so probes stay short

} // namespace

MP_PolygonizeGrid MP_polygonizeGrid(int32_t sizex, int32_t sizey, float fineness)
{
    // A fineness above 1 would give more cells than the tables hold; NaN counts as 0.
    const float g = 195.f * fineness * fineness + 5.f;
    MP_PolygonizeGrid grid{5, 1, 1};
    grid.G = g >= 5.f ? (g < float(MP_POLYGONIZE_MAX_GRID) ? int32_t(g) : MP_POLYGONIZE_MAX_GRID) : 5;
    const float longer = float(std::max(sizex, sizey));
    if (sizex > 0 && sizey > 0) {
        grid.nx = int32_t(float(sizex) / longer * float(grid.G));
        grid.ny = int32_t(float(sizey) / longer * float(grid.G));
    }
    // A side shorter than one cell, or one pixel long, keeps one cell.
    grid.nx = sizex > 1 ? std::max(1, grid.nx) : 1;
    grid.ny = sizey > 1 ? std::max(1, grid.ny) : 1;
    return grid;
}

int32_t MP_polygonizeCorners(float slider) { return slider + 3.01f >= 4.f ? 4 : 3; }

int32_t MP_polygonizeDissolveThreshold(float slider)
{
    const float t = slider * 16.f * 256.f;
    return t >= 1.f ? (t < 4096.f ? int32_t(t) : 4096) : 0;
}

int32_t MP_polygonizePlacePoints(const uint16_t* gradient, int32_t sizex, int32_t sizey, const MP_PolygonizeGrid& grid,
                                 float* points)
{
    const int32_t nx = grid.nx, ny = grid.ny;
    const int32_t jx = std::max(1, int32_t(float(sizex - 1) / float(nx) * 0.4f));
    const int32_t jy = std::max(1, int32_t(float(sizey - 1) / float(ny) * 0.4f));
    int32_t stored = 0;
    for (int32_t m = 0; m <= ny; ++m)
        for (int32_t c = 0; c <= nx; ++c) {
            int32_t xc = clampi(int32_t(float(c) / float(nx) * float(sizex - 1)), 0, sizex - 1);
            int32_t yc = clampi(int32_t(float(m) / float(ny) * float(sizey - 1)), 0, sizey - 1);
            uint16_t best = gradient[size_t(yc) * size_t(sizex) + size_t(xc)];
            if (c > 0 && c < nx)
                xc = jitter(xc, jx);
            if (m > 0 && m < ny)
                yc = jitter(yc, jy);
            xc = clampi(xc, 0, sizex - 1);
            yc = clampi(yc, 0, sizey - 1);
            int32_t x0, x1, y0, y1;
            searchWindow(c, nx, sizex, x0, x1);
            searchWindow(m, ny, sizey, y0, y1);
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* row = gradient + size_t(y) * size_t(sizex);
                for (int32_t x = x0; x < x1; ++x)
                    if (row[x] > best) {
                        best = row[x];
                        xc = x;
                        yc = y;
                    }
            }
            if (stored < MP_POLYGONIZE_MAX_POINTS) {
                points[2 * stored] = fraction(xc, sizex, c, nx);
                points[2 * stored + 1] = fraction(yc, sizey, m, ny);
                ++stored;
            }
        }
    return stored;
}

int32_t MP_polygonizeTriangulate(const MP_PolygonizeGrid& grid, int32_t* triangles)
{
    const int32_t nx = grid.nx;
    int32_t count = 0;
    for (int32_t m = 0; m < grid.ny; ++m)
        for (int32_t c = 0; c < nx && count < MP_POLYGONIZE_MAX_TRIANGLES - 2; ++c) {
            const int32_t i = m * (nx + 1) + c;
            const int32_t t[6] = {i, i + 1, i + nx + 1, i + 1, i + nx + 2, i + nx + 1};
            std::memcpy(triangles + 3 * count, t, sizeof t);
            count += 2;
        }
    return count;
}

int32_t MP_polygonizeRasterise(const float* points, const int32_t* triangles, int32_t triangleCount, int32_t corners,
                               int32_t sizex, int32_t sizey, int32_t* labels, float* accumulators)
{
    std::memset(labels, 0, size_t(sizex) * size_t(sizey) * sizeof(int32_t));
    int32_t largest = -1;
    for (int32_t t = 0; t < triangleCount; ++t) {
        const int32_t number = corners == 4 ? t >> 1 : t;
        int32_t X[3], Y[3];
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t p = triangles[3 * t + k];
            X[k] = int32_t(float(sizex) * points[2 * p]);
            Y[k] = int32_t(float(sizey) * points[2 * p + 1]);
        }
        const int32_t ya = clampi(std::min({Y[0], Y[1], Y[2]}), 0, sizey);
        const int32_t yb = clampi(std::max({Y[0], Y[1], Y[2]}), 0, sizey);
        for (int32_t y = ya; y < yb; ++y) {
            int32_t lo = INT32_MAX, hi = INT32_MIN;
            for (int32_t e = 0; e < 3; ++e) {
                int32_t a = e, b = (e + 1) % 3;
                if (Y[a] == Y[b])
                    continue;
                if (Y[a] > Y[b])
                    std::swap(a, b);
                if (y < Y[a] || y > Y[b])
                    continue;
                const int32_t x = int32_t(float(X[a]) + float(y - Y[a]) * float(X[b] - X[a]) / float(Y[b] - Y[a]));
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            if (lo > hi)
                continue;
            int32_t* row = labels + size_t(y) * size_t(sizex);
            for (int32_t x = std::max(0, lo), end = std::min(sizex, hi); x < end; ++x)
                row[x] = number;
        }
        std::memset(accumulators + 4 * size_t(t), 0, 4 * sizeof(float));
        largest = std::max(largest, number);
    }
    return largest;
}

void MP_polygonizeAccumulate(const uint16_t* image, const int32_t* labels, size_t pixels, float* accumulators)
{
    for (size_t i = 0; i < pixels; ++i) {
        float* a = accumulators + 4 * size_t(labels[i]);
        a[0] += float(image[3 * i]);
        a[1] += float(image[3 * i + 1]);
        a[2] += float(image[3 * i + 2]);
        a[3] += 1.f;
    }
}

void MP_polygonizeMeanColours(const float* accumulators, int32_t count, uint16_t* colours)
{
    for (int32_t t = 0; t < count; ++t) {
        const float* a = accumulators + 4 * size_t(t);
        const float f = a[3] > 0.f ? 1.f / a[3] : 0.f;
        for (int32_t c = 0; c < 3; ++c)
            colours[3 * t + c] = uint16_t(int32_t(f * a[c]));
    }
}

int32_t MP_polygonizeMergeScratchEntries() { return kMergeSlots; }

// Polygon k joins the first earlier polygon that is still its own (a root) and
// lies within the threshold. Two roots never lie in one cell of threshold levels a
// side (the later would have joined the earlier), and a polygon within the
// threshold of k lies in k's cell or a neighbouring one: so k looks at no more
// than 27 roots, and the map equals that of comparing every pair in order.
void MP_polygonizeMergeMap(const uint16_t* colours, int32_t last, int32_t threshold, int32_t* merge, int32_t* slots)
{
    const uint32_t mask = uint32_t(kMergeSlots - 1);
    std::fill(slots, slots + kMergeSlots, -1);
    const int32_t thr = std::max(1, threshold);
    auto cellOf = [&](int32_t p, int32_t c) { return int32_t(colours[3 * p + c]) / thr; };
    auto rootIn = [&](int32_t r, int32_t g, int32_t b) -> int32_t {
        const uint64_t key = cellKey(r, g, b);
        for (uint32_t h = cellHash(key, mask);; h = (h + 1) & mask) {
            const int32_t p = slots[h];
            if (p < 0 || (cellOf(p, 0) == r && cellOf(p, 1) == g && cellOf(p, 2) == b))
                return p;
        }
    };
    for (int32_t k = 0; k <= last; ++k) {
        const uint16_t* ck = colours + 3 * k;
        const int32_t r = cellOf(k, 0), g = cellOf(k, 1), b = cellOf(k, 2);
        int32_t target = k;
        for (int32_t dr = -1; dr <= 1; ++dr)
            for (int32_t dg = -1; dg <= 1; ++dg)
                for (int32_t db = -1; db <= 1; ++db) {
                    const int32_t p = rootIn(r + dr, g + dg, b + db);
                    if (p < 0 || p >= target)
                        continue;
                    const uint16_t* cp = colours + 3 * p;
                    bool close = true;
                    for (int32_t c = 0; c < 3; ++c)
                        close = close && std::abs(int32_t(cp[c]) - int32_t(ck[c])) < threshold;
                    if (close)
                        target = p;
                }
        merge[k] = target;
        if (target == k) {
            uint32_t h = cellHash(cellKey(r, g, b), mask);
            while (slots[h] >= 0)
                h = (h + 1) & mask;
            slots[h] = k;
        }
    }
}
