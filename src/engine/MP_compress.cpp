// Compressed buffer encoding: the in-place rearrangements of an RGB48 image that
// precede (and follow) the general-purpose compression of project pixel files.
//
// The block transform is a JPEG-like 8 x 8 DCT-II with a fixed quantisation step:
// the horizontal pass multiplies by cosines truncated to 2048ths in exact
// integers, the vertical pass runs in single precision and the result is stored
// as coefficient + 32767. The inverse uses the same truncated table, so a writer
// and a reader built from this file decode the same image. Pixels outside the
// full blocks (a right and a bottom border narrower than 8) stay raw.
//
// Every function works on its arguments and locals only: several save or load
// jobs run it at once on their own buffers.
#include "engine/MP_compress.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/MP_calc.h"

namespace {

constexpr int kRowDiff = 2, kBytePlanes = 1, kBlock = 4, kGrouped = 8;
constexpr int kCosEntries = 16 * 8; // (2x + 1) u reaches 105
constexpr float kC0 = 0.70710677f;

struct Zigzag {
    std::array<int32_t, 64> row{}, col{};
};

// JPEG's zigzag order (ITU-T T.81, Figure A.6): the anti-diagonals s = row + col
// in turn, downwards (row rising) on odd s and upwards on even s.
constexpr Zigzag MakeZigzag()
{
    Zigzag z;
    int i = 0;
    for (int s = 0; s <= 14; ++s) {
        const int lo = s < 8 ? 0 : s - 7, hi = s < 8 ? s : 7;
        for (int k = 0; k <= hi - lo; ++k) {
            const int r = (s % 2 == 1) ? lo + k : hi - k;
            z.row[size_t(i)] = r;
            z.col[size_t(i)] = s - r;
            ++i;
        }
    }
    return z;
}
constexpr Zigzag kZigzag = MakeZigzag();

struct CosTables {
    int32_t t[kCosEntries];  // trunc(2048 cos(k pi / 16))
    float tf[kCosEntries];   // cos(k pi / 16) / 4 / 64 / 2048
    float ti[kCosEntries];   // cos(k pi / 16)
    CosTables()
    {
        for (int k = 0; k < kCosEntries; ++k) {
            const double c = std::cos(double(k) * std::numbers::pi / 16.0);
            t[k] = int32_t(2048.0 * c);
            ti[k] = float(c);
            tf[k] = float(c) * 0.25f * 0.015625f * 0.00048828125f;
        }
    }
};

inline size_t PlaneSize(int width, int height) { return size_t(width) * size_t(height); }

// Interleaved RGB48 -> three planes, and back.
void ToPlanes(const uint16_t* rgb, uint16_t* planes, size_t n)
{
    uint16_t* r = planes;
    uint16_t* g = planes + n;
    uint16_t* b = planes + 2 * n;
    for (size_t i = 0; i < n; ++i) {
        r[i] = rgb[3 * i];
        g[i] = rgb[3 * i + 1];
        b[i] = rgb[3 * i + 2];
    }
}
void FromPlanes(const uint16_t* planes, uint16_t* rgb, size_t n)
{
    const uint16_t* r = planes;
    const uint16_t* g = planes + n;
    const uint16_t* b = planes + 2 * n;
    for (size_t i = 0; i < n; ++i) {
        rgb[3 * i] = r[i];
        rgb[3 * i + 1] = g[i];
        rgb[3 * i + 2] = b[i];
    }
}

// ---- Row differences ----------------------------------------------------------------
void RowDiffForward(uint16_t* buf, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buf + size_t(y) * size_t(width) * 3;
        for (int c = 0; c < 3; ++c)
            for (int x = width - 1; x >= 1; --x) // right to left: the left neighbour is still untransformed
                row[3 * x + c] = uint16_t((row[3 * x + c] >> 1) - (row[3 * (x - 1) + c] >> 1) - 32768);
    }
}
void RowDiffReverse(uint16_t* buf, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buf + size_t(y) * size_t(width) * 3;
        for (int c = 0; c < 3; ++c) {
            uint16_t b = row[c];
            for (int x = 1; x < width; ++x) {
                b = uint16_t(b + 2 * row[3 * x + c]);
                row[3 * x + c] = b;
            }
        }
    }
}

// ---- Byte planes ----------------------------------------------------------------------
void BytePlanesForward(uint16_t* buf, uint8_t* scratch, size_t n)
{
    std::memcpy(scratch, buf, n * 6);
    auto* out = reinterpret_cast<uint8_t*>(buf);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) {
            const uint8_t* s = scratch + (i * 3 + size_t(c)) * 2; // little-endian sample
            out[size_t(c) * n + i] = s[0];
            out[size_t(3 + c) * n + i] = s[1];
        }
}
void BytePlanesReverse(uint16_t* buf, uint8_t* scratch, size_t n)
{
    std::memcpy(scratch, buf, n * 6);
    auto* out = reinterpret_cast<uint8_t*>(buf);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) {
            uint8_t* d = out + (i * 3 + size_t(c)) * 2;
            d[0] = scratch[size_t(c) * n + i];
            d[1] = scratch[size_t(3 + c) * n + i];
        }
}

// ---- Block transforms -------------------------------------------------------------------
void BlockForward(uint16_t* buf, uint16_t* scratch, int width, int height)
{
    const size_t n = PlaneSize(width, height);
    ToPlanes(buf, scratch, n);
    std::memcpy(buf, scratch, n * 6);
    for (int c = 0; c < 3; ++c)
        Dct(scratch + size_t(c) * n, buf + size_t(c) * n, width, height);
}
void BlockReverse(uint16_t* buf, uint16_t* scratch, int width, int height)
{
    const size_t n = PlaneSize(width, height);
    std::memcpy(scratch, buf, n * 6);
    for (int c = 0; c < 3; ++c)
        IDct(buf + size_t(c) * n, scratch + size_t(c) * n, width, height);
    FromPlanes(scratch, buf, n);
}

// Planar block layout <-> coefficient groups (zigzag position by position), then
// the right border of the block rows, then the bottom rows.
template <bool Gather> void GroupPlane(uint16_t* grouped, uint16_t* planar, int width, int height)
{
    const int w8 = width / 8 * 8, h8 = height / 8 * 8;
    size_t idx = 0;
    auto move = [&](size_t at) {
        if constexpr (Gather)
            grouped[idx++] = planar[at];
        else
            planar[at] = grouped[idx++];
    };
    for (int z = 0; z < 64; ++z)
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8)
                move(size_t(by + kZigzag.row[size_t(z)]) * size_t(width) + size_t(bx + kZigzag.col[size_t(z)]));
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x)
            move(size_t(y) * size_t(width) + size_t(x));
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x)
            move(size_t(y) * size_t(width) + size_t(x));
}

void GroupedForward(uint16_t* buf, uint16_t* scratch, int width, int height)
{
    const size_t n = PlaneSize(width, height);
    BlockForward(buf, scratch, width, height);
    std::memcpy(scratch, buf, n * 6);
    for (int c = 0; c < 3; ++c)
        GroupPlane<true>(buf + size_t(c) * n, scratch + size_t(c) * n, width, height);
}
void GroupedReverse(uint16_t* buf, uint16_t* scratch, int width, int height)
{
    const size_t n = PlaneSize(width, height);
    for (int c = 0; c < 3; ++c)
        GroupPlane<false>(buf + size_t(c) * n, scratch + size_t(c) * n, width, height);
    std::memcpy(buf, scratch, n * 6);
    for (int c = 0; c < 3; ++c)
        IDct(buf + size_t(c) * n, scratch + size_t(c) * n, width, height);
    FromPlanes(scratch, buf, n);
}

bool Usable(const uint16_t* buffer, int width, int height) { return buffer && width > 0 && height > 0; }

// Calls f(x0, y0) for the corner of every whole 8 x 8 block; a partial edge block stays as it is.
template <class F> void ForEachBlock(const uint16_t* src, const uint16_t* dst, int width, int height, F f)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    for (int y0 = 0; y0 + 8 <= height; y0 += 8)
        for (int x0 = 0; x0 + 8 <= width; x0 += 8)
            f(x0, y0);
}

} // namespace

void Dct(const uint16_t* src, uint16_t* dst, int width, int height)
{
    const CosTables tab;
    const size_t stride = size_t(width);
    ForEachBlock(src, dst, width, height, [&](int x0, int y0) {
        int32_t s[8][8]; // s[u][y]
        for (int y = 0; y < 8; ++y) {
            const uint16_t* row = src + size_t(y0 + y) * stride + size_t(x0);
            for (int u = 0; u < 8; ++u) {
                int32_t acc = 0;
                for (int x = 0; x < 8; ++x)
                    acc += int32_t(row[x]) * tab.t[(2 * x + 1) * u];
                s[u][y] = acc;
            }
        }
        for (int v = 0; v < 8; ++v) {
            uint16_t* out = dst + size_t(y0 + v) * stride + size_t(x0);
            for (int u = 0; u < 8; ++u) {
                float acc = 0.f;
                for (int y = 0; y < 8; ++y)
                    acc += float(s[u][y]) * tab.tf[(2 * y + 1) * v];
                const float f = (u == 0 ? kC0 : 1.f) * (v == 0 ? kC0 : 1.f) * acc;
                uint16_t q;
                if (f < -32767.f)
                    q = 0;
                else if (f > 32767.f)
                    q = 65534;
                else
                    q = uint16_t(int32_t(f + 32767.5f));
                out[u] = q;
            }
        }
    });
}

void IDct(const uint16_t* src, uint16_t* dst, int width, int height)
{
    const CosTables tab;
    const size_t stride = size_t(width);
    ForEachBlock(src, dst, width, height, [&](int x0, int y0) {
        float sp[8][8]; // sp[x][v]
        for (int v = 0; v < 8; ++v) {
            const uint16_t* row = src + size_t(y0 + v) * stride + size_t(x0);
            int32_t g[8];
            for (int u = 0; u < 8; ++u)
                g[u] = int32_t(row[u]) - 32767;
            for (int x = 0; x < 8; ++x) {
                int32_t acc = 0;
                for (int u = 1; u < 8; ++u)
                    acc += g[u] * tab.t[(2 * x + 1) * u];
                sp[x][v] = float(g[0]) * 2048.f * kC0 + float(acc);
            }
        }
        for (int y = 0; y < 8; ++y) {
            uint16_t* out = dst + size_t(y0 + y) * stride + size_t(x0);
            for (int x = 0; x < 8; ++x) {
                float f = 0.f;
                for (int v = 0; v < 8; ++v)
                    f += (v == 0 ? kC0 : 1.f) * sp[x][v] * tab.ti[(2 * y + 1) * v] * 0.00048828125f * 0.25f * 64.f;
                out[x] = f < 0.f ? uint16_t(0) : (f > 65535.f ? uint16_t(65535) : uint16_t(int32_t(f)));
            }
        }
    });
}

int MP_UI_ConvertToCompress(uint16_t* buffer, int width, int height, int flags)
{
    if (!Usable(buffer, width, height))
        return 0;
    const size_t n = PlaneSize(width, height);
    int applied = 0;
    if (flags & kRowDiff) {
        RowDiffForward(buffer, width, height);
        applied |= kRowDiff;
    }
    const int scratchSteps = flags & (kBytePlanes | kBlock | kGrouped);
    if (!scratchSteps)
        return applied;
    void* scratch = std::malloc(n * 6);
    if (!scratch)
        return applied;
    if (flags & kBytePlanes) {
        BytePlanesForward(buffer, static_cast<uint8_t*>(scratch), n);
        applied |= kBytePlanes;
    }
    if (flags & kGrouped) {
        GroupedForward(buffer, static_cast<uint16_t*>(scratch), width, height);
        applied |= flags & (kBlock | kGrouped);
    } else if (flags & kBlock) {
        BlockForward(buffer, static_cast<uint16_t*>(scratch), width, height);
        applied |= kBlock;
    }
    std::free(scratch);
    return applied;
}

int MP_UI_ConvertFromCompress(uint16_t* buffer, int width, int height, int flags)
{
    if (!Usable(buffer, width, height))
        return MP_SUCCESS;
    const size_t n = PlaneSize(width, height);
    if (flags & (kBytePlanes | kBlock | kGrouped)) {
        void* scratch = std::malloc(n * 6);
        if (!scratch)
            return MP_OUTOFMEMORY;
        if (flags & kGrouped)
            GroupedReverse(buffer, static_cast<uint16_t*>(scratch), width, height);
        else if (flags & kBlock)
            BlockReverse(buffer, static_cast<uint16_t*>(scratch), width, height);
        if (flags & kBytePlanes)
            BytePlanesReverse(buffer, static_cast<uint8_t*>(scratch), n);
        std::free(scratch);
    }
    if (flags & kRowDiff)
        RowDiffReverse(buffer, width, height);
    return MP_SUCCESS;
}
