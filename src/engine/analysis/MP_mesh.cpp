// Mesh alignment: grid search of local shifts on threshold bitmaps, mesh
// smoothing and the piecewise-affine warp (see MP_mesh.h).
#include "engine/analysis/MP_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_interpol.h"
#include "engine/analysis/MP_mtb.h"

namespace {

constexpr int kAligned = 0;
constexpr int kNoMemory = -1;
constexpr int kNullInput = -2;
constexpr int kNoInformation = -3;
constexpr int kCongruent = -4;
constexpr int kNoGain = -5;

constexpr int kMaxGrid = 101;

// The engine's alignment settings, read once so that a setter running meanwhile
// cannot change a search halfway.
struct Settings {
    int equalLinesStop;
    float minEquality;
    float minImprovement;
    float congruentAt;
    bool smoothMesh;
};
Settings readSettings()
{
    return {MP_align_detail_equallines_stop, MP_def_pic_min_equality, MP_align_minimum_improvement,
            MP_def_pic_percentil_for_equal, MP_UI_GetAlignMeshSmooth() != 0};
}

// The three work areas: from the caller's scratch, or owned by the search.
struct WorkAreas {
    uint8_t* candidate = nullptr;
    uint8_t* smooth = nullptr;
    uint16_t* resampled = nullptr;
    std::unique_ptr<uint8_t[]> own;

    bool take(void* scratch, size_t pixels)
    {
        uint8_t* base = static_cast<uint8_t*>(scratch);
        if (base == nullptr) {
            own.reset(new (std::nothrow) uint8_t[pixels * 8]);
            base = own.get();
            if (base == nullptr)
                return false;
        }
        candidate = base;
        smooth = base + pixels;
        resampled = reinterpret_cast<uint16_t*>(base + 2 * pixels);
        return true;
    }
};

// The i-th shift of the candidate order 0, -1, +1, -2, +2, ...
inline int candidateShift(int i) { return (i & 1) == 0 ? (i + 1) >> 1 : -((i + 1) >> 1); }

// A bitmap byte with the position clamped to the image.
inline uint8_t clampedAt(const uint8_t* bitmap, int w, int h, int x, int y)
{
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return bitmap[size_t(y) * size_t(w) + size_t(x)];
}

// The five positions of the quick test.
constexpr int kQuickX[5] = {0, -2, 0, 2, 0};
constexpr int kQuickY[5] = {-2, 0, 0, 0, 2};

// Parameters of one search, derived from its arguments.
struct MeshParams {
    int bound = 0;       // R: largest shift per axis
    float quality = 0.f; // share of equal positions a match needs
    int patch = 0;       // K: diamond radius
    int n = 0;           // grid points per side
    float cellW = 0.f, cellH = 0.f;
};
MeshParams meshParams(int w, int h, float patchFactor, float rangeFactor, float matchQuality, int cellSize)
{
    // Factors outside their meaning (negative, not a number, huge) are held to
    // it so that no truncation below is undefined.
    patchFactor = std::isfinite(patchFactor) ? std::clamp(patchFactor, 0.f, 2.f) : 0.f;
    rangeFactor = std::isfinite(rangeFactor) ? std::clamp(rangeFactor, 0.f, 1000.f) : 0.f;
    MeshParams m;
    m.bound = int(float(w + h) * 0.5f * 0.01f * rangeFactor) + 4;
    m.quality = !(matchQuality >= 0.8f) ? 0.8f : std::min(matchQuality, 0.99999988f);
    m.patch = std::min(int(patchFactor * 54.f) + 10, 64);
    const int64_t cell = std::max<int64_t>(1, cellSize);
    const int64_t cells = int64_t(w) * int64_t(h) / (cell * cell);
    m.n = std::clamp(int(std::sqrt(double(cells + 1))), 2, kMaxGrid);
    m.cellW = float(w) / float(m.n);
    m.cellH = float(h) / float(m.n);
    return m;
}

// Grid and found positions, n x n points, row-major.
struct Mesh {
    int n = 0;
    std::vector<float> gx, gy, fx, fy;

    bool allocate(int size)
    {
        n = size;
        const size_t count = size_t(n) * size_t(n);
        try {
            gx.assign(count, 0.f);
            gy.assign(count, 0.f);
            fx.assign(count, 0.f);
            fy.assign(count, 0.f);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    size_t at(int i, int j) const { return size_t(j) * size_t(n) + size_t(i); }
};

// The last column lies at x = width; the last row is held at height - 1.
void layGrid(Mesh& mesh, int w, int h)
{
    const int n = mesh.n;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const size_t k = mesh.at(i, j);
            mesh.gx[k] = float(i) * float(w) / float(n - 1);
            mesh.gy[k] = std::min(float(j) * float(h) / float(n - 1), float(h - 1));
            mesh.fx[k] = mesh.gx[k];
            mesh.fy[k] = mesh.gy[k];
        }
}

// Everything the point searches share.
struct PointSearch {
    const uint8_t* reference;
    const uint8_t* candidate;
    int w, h;
    MeshParams p;
    int equalLinesStop;
    std::vector<int> ox, oy;   // diamond lattice offsets, row by row
    std::vector<long> linear;  // the same offsets as bitmap index steps
    std::vector<uint8_t> refv; // reference values of the current point
    MP_MeshSearchCounts* counts;

    void buildDiamond()
    {
        const int K = p.patch;
        for (int y = -K; y <= K; y += 4) {
            const int reach = K - std::abs(y);
            for (int x = -reach; x <= reach; x += 4) {
                ox.push_back(x);
                oy.push_back(y);
                linear.push_back(long(y) * long(w) + x);
            }
        }
        refv.resize(ox.size());
    }

    // Equal diamond positions between the reference values and the candidate
    // bitmap around (x, y); gives up once `allowed` mismatches are reached.
    int fullTest(int x, int y, int allowed) const
    {
        const int K = p.patch, T = int(ox.size());
        int mismatches = 0;
        if (x - K >= 0 && x + K < w && y - K >= 0 && y + K < h) {
            const uint8_t* centre = candidate + size_t(y) * size_t(w) + size_t(x);
            for (int k = 0; k < T && mismatches < allowed; ++k)
                mismatches += centre[linear[k]] != refv[k];
        } else {
            for (int k = 0; k < T && mismatches < allowed; ++k)
                mismatches += clampedAt(candidate, w, h, x + ox[k], y + oy[k]) != refv[k];
        }
        return T - mismatches;
    }

    bool quickTest(const uint8_t* ref5, int x, int y) const
    {
        for (int q = 0; q < 5; ++q)
            if (clampedAt(candidate, w, h, x + kQuickX[q], y + kQuickY[q]) != ref5[q])
                return false;
        return true;
    }

    void search(Mesh& mesh, int i, int j);
};

void PointSearch::search(Mesh& mesh, int i, int j)
{
    const size_t k = mesh.at(i, j);
    const int N = int(mesh.gx[k]), M = int(mesh.gy[k]);
    const int T = int(ox.size());
    for (int d = 0; d < T; ++d)
        refv[d] = clampedAt(reference, w, h, N + ox[d], M + oy[d]);
    uint8_t ref5[5];
    for (int q = 0; q < 5; ++q)
        ref5[q] = clampedAt(reference, w, h, N + kQuickX[q], M + kQuickY[q]);

    int e = int(float(T) * p.quality);
    const int allowed = T - e;
    if (e >= T)
        return;
    const int n = mesh.n;
    const int rx = (i == 0 || i == n - 1) ? 0 : std::min(int(p.cellW * 0.25f), p.bound);
    const int ry = (j == 0 || j == n - 1) ? 0 : std::min(int(p.cellH * 0.25f), p.bound);
    int unchangedLines = 0;
    for (int a = 0; a < 2 * ry + 1; ++a) {
        const int dy = candidateShift(a);
        if (M + dy < 0 || M + dy >= h)
            continue;
        const int lineStart = e;
        for (int b = 0; b < 2 * rx + 1 && e < T; ++b) {
            const int dx = candidateShift(b);
            if (N + dx < 0 || N + dx >= w)
                continue;
            if (counts)
                ++counts->candidates;
            if (!quickTest(ref5, N + dx, M + dy))
                continue;
            if (counts)
                ++counts->fullTests;
            const int equal = fullTest(N + dx, M + dy, allowed);
            if (equal > e) {
                mesh.fx[k] = mesh.gx[k] + float(dx);
                mesh.fy[k] = mesh.gy[k] + float(dy);
                e = equal;
            }
        }
        if (e >= T)
            break;
        unchangedLines = e == lineStart ? unchangedLines + 1 : 0;
        if (unchangedLines > equalLinesStop)
            break;
    }
}

// Each interior point moves by the 8-2-1 weighted mean of its neighbourhood's
// displacements, taken from a copy so that every point sees unsmoothed ones.
void smoothMesh(Mesh& mesh)
{
    const int n = mesh.n;
    std::vector<float> dx(mesh.fx.size()), dy(mesh.fy.size());
    for (size_t k = 0; k < dx.size(); ++k) {
        dx[k] = mesh.fx[k] - mesh.gx[k];
        dy[k] = mesh.fy[k] - mesh.gy[k];
    }
    auto weighted = [&](const std::vector<float>& d, int i, int j) {
        const float centre = d[mesh.at(i, j)] * 8.f;
        const float edges =
            (d[mesh.at(i - 1, j)] + d[mesh.at(i + 1, j)] + d[mesh.at(i, j - 1)] + d[mesh.at(i, j + 1)]) * 2.f;
        const float corners =
            d[mesh.at(i - 1, j - 1)] + d[mesh.at(i + 1, j - 1)] + d[mesh.at(i - 1, j + 1)] + d[mesh.at(i + 1, j + 1)];
        return (centre + edges + corners) * 0.05f;
    };
    for (int j = 1; j < n - 1; ++j)
        for (int i = 1; i < n - 1; ++i) {
            const size_t k = mesh.at(i, j);
            mesh.fx[k] = mesh.gx[k] + weighted(dx, i, j);
            mesh.fy[k] = mesh.gy[k] + weighted(dy, i, j);
        }
}

int movedPoints(const Mesh& mesh)
{
    int moved = 0;
    for (size_t k = 0; k < mesh.gx.size(); ++k)
        moved += mesh.fx[k] != mesh.gx[k] || mesh.fy[k] != mesh.gy[k];
    return moved;
}

// ---- Warp ----------------------------------------------------------------------------------

// One end of a triangle edge: output x and the displacement of its source.
// Displacements rather than source positions are interpolated: the same linear
// map, but a cell that moved by whole pixels maps every output pixel onto a
// whole source pixel, where large absolute positions would lose the exact value
// to rounding.
struct EdgeEnd {
    float out, dx, dy;
};
struct Edge {
    EdgeEnd top, bottom;
    EdgeEnd at(float t) const
    {
        return {top.out + (bottom.out - top.out) * t, top.dx + (bottom.dx - top.dx) * t,
                top.dy + (bottom.dy - top.dy) * t};
    }
};

struct Warp {
    const uint16_t* source;
    uint16_t* out;
    int w, h;
    bool nearest;

    void span(int y, const EdgeEnd& l, const EdgeEnd& r) const
    {
        const int x0 = std::max(0, int(l.out));
        const int x1 = std::min(int(r.out), w - 1);
        if (x1 < x0)
            return;
        const float width = r.out - l.out;
        const float stepDx = width > 0.f ? (r.dx - l.dx) / width : 0.f;
        const float stepDy = width > 0.f ? (r.dy - l.dy) / width : 0.f;
        const float dx = l.dx + (float(x0) - l.out) * stepDx;
        const float dy = l.dy + (float(x0) - l.out) * stepDy;
        const float sx = float(x0) + dx, sy = float(y) + dy;
        const float stepX = 1.f + stepDx, stepY = stepDy;
        uint16_t* row = out + size_t(y) * size_t(w) * 3;
        if (nearest) {
            // 14-bit fixed point steps; an output pixel whose source lies outside keeps its value.
            int64_t fx = int64_t(sx * 16384.f), fy = int64_t(sy * 16384.f);
            const int64_t stepFx = int64_t(stepX * 16384.f), stepFy = int64_t(stepY * 16384.f);
            for (int x = x0; x <= x1; ++x, fx += stepFx, fy += stepFy) {
                const int64_t px = fx >> 14, py = fy >> 14;
                if (px >= 0 && px < w && py >= 0 && py < h)
                    std::memcpy(row + size_t(x) * 3, source + (size_t(py) * size_t(w) + size_t(px)) * 3, 6);
            }
            return;
        }
        if (!(sy >= 0.f && sy < float(h)))
            return;
        for (int x = x0; x <= x1; ++x) {
            const float k = float(x - x0);
            MP_tex2D16intAlignToUShort(w, h, source, row + size_t(x) * 3, float(x) + dx + k * stepDx,
                                       sy + k * stepY);
        }
    }

    // Fills the rows between two grid rows bounded by a left and a right edge.
    void rows(float top, float bottom, const Edge& left, const Edge& right) const
    {
        const float height = bottom - top;
        const int y0 = std::max(0, int(top)), y1 = std::min(int(bottom), h - 1);
        for (int y = y0; y <= y1; ++y) {
            const float t = height > 0.f ? (float(y) - top) / height : 0.f;
            span(y, left.at(t), right.at(t));
        }
    }
};

// Each cell is cut along its top-left to bottom-right diagonal; a triangle whose
// corners did not move is left as it is.
void warpMesh(const Mesh& mesh, const Warp& warp)
{
    const int n = mesh.n;
    auto end = [&](size_t k) { return EdgeEnd{mesh.gx[k], mesh.fx[k] - mesh.gx[k], mesh.fy[k] - mesh.gy[k]}; };
    auto still = [&](size_t k) { return mesh.fx[k] == mesh.gx[k] && mesh.fy[k] == mesh.gy[k]; };
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const size_t tl = mesh.at(i, j), tr = mesh.at(i + 1, j);
            const size_t bl = mesh.at(i, j + 1), br = mesh.at(i + 1, j + 1);
            const float top = mesh.gy[tl], bottom = mesh.gy[bl];
            const Edge diagonal{end(tl), end(br)};
            if (!(still(tl) && still(tr) && still(br)))
                warp.rows(top, bottom, diagonal, Edge{end(tr), end(br)});
            if (!(still(tl) && still(bl) && still(br)))
                warp.rows(top, bottom, Edge{end(tl), end(bl)}, diagonal);
        }
}

// Bitmap of an image, smoothed with radius 2, scored against the reference.
float score(const uint8_t* reference, const uint16_t* image, WorkAreas& work, int w, int h)
{
    MP_convertToMTB(image, work.candidate, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, work.candidate, work.smooth);
    return MP_calcMTBcongruence(reference, work.candidate, w, h);
}

} // namespace

int MP_buildAlignmentDetailCounted(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                                   int interpolation, float patchFactor, float rangeFactor, float matchQuality,
                                   int cellSize, float* before, float* after, const uint8_t* reference,
                                   MP_MeshSearchCounts* counts)
{
    if (master == nullptr || image == nullptr || before == nullptr || after == nullptr || reference == nullptr ||
        width <= 0 || height <= 0)
        return kNullInput;
    const Settings settings = readSettings();
    const size_t pixels = size_t(width) * size_t(height);
    WorkAreas work;
    if (!work.take(scratch, pixels))
        return kNoMemory;

    float low = 0.f, middle = 0.f, high = 0.f;
    MP_convertToMTB(image, work.candidate, width, height, &low, &middle, &high);
    if (high < 0.001f || low > 0.999f)
        return kNoInformation;
    MP_smoothMTB(2, width, height, work.candidate, work.smooth);
    const float congruenceBefore = MP_calcMTBcongruence(reference, work.candidate, width, height);
    *before = congruenceBefore;
    if (congruenceBefore >= settings.congruentAt)
        return kCongruent;

    const MeshParams p = meshParams(width, height, patchFactor, rangeFactor, matchQuality, cellSize);
    Mesh mesh;
    if (!mesh.allocate(p.n))
        return kNoMemory;
    layGrid(mesh, width, height);
    PointSearch search{reference, work.candidate, width, height, p, settings.equalLinesStop, {}, {}, {}, {}, counts};
    try {
        search.buildDiamond();
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    if (counts)
        counts->gridSize = p.n;
    for (int j = 0; j < p.n; ++j)
        for (int i = 0; i < p.n; ++i)
            search.search(mesh, i, j);
    const int moved = movedPoints(mesh);
    if (counts)
        counts->movedPoints = moved;
    if (moved == 0)
        return kNoGain;
    if (settings.smoothMesh)
        smoothMesh(mesh);

    std::memcpy(work.resampled, image, pixels * 6);
    warpMesh(mesh, Warp{image, work.resampled, width, height, interpolation < 1});
    const float congruenceAfter = score(reference, work.resampled, work, width, height);
    *after = congruenceAfter;
    if (!(congruenceAfter > congruenceBefore + settings.minImprovement && congruenceAfter >= settings.minEquality))
        return kNoGain;
    std::memcpy(image, work.resampled, pixels * 6);
    return kAligned;
}

int MP_UI_buildAlignmentDetail(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                               int interpolation, float patchFactor, float rangeFactor, float matchQuality,
                               int cellSize, float* before, float* after, const uint8_t* reference)
{
    return MP_buildAlignmentDetailCounted(scratch, master, image, width, height, interpolation, patchFactor,
                                          rangeFactor, matchQuality, cellSize, before, after, reference, nullptr);
}

int MP_UI_buildAlignmentMicroDetail(void* scratch, const uint16_t* master, uint16_t* image, int width, int height,
                                    int interpolation, float* before, float* after, const uint8_t* reference)
{
    return MP_buildAlignmentDetailCounted(scratch, master, image, width, height, interpolation, 0.f, 0.f, 0.9f, 10,
                                          before, after, reference, nullptr);
}
