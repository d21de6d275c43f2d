// The range-weighted walk (see the header).
#include "engine/sharpen/MP_rwscheme.h"

#include <algorithm>

namespace {

// The sums of one window offset for the pixels [xa, xb) (neighbours x + dx) and,
// in panorama mode, for the pixels whose neighbour lies beyond an edge.
template <bool Colour>
__attribute__((always_inline)) inline void addOffset(const MP_RWWalk& w, size_t row, int dx, float s, const uint16_t* __restrict centre,
                      const float* __restrict range, float* __restrict sw, float* __restrict s0,
                      float* __restrict s1, float* __restrict s2)
{
    const int W = w.W;
    // Pixels in [xa, xb) have x + dx inside the row: with W = 10, dx = -3 gives [3, 10) and dx = 3
    // gives [0, 7). The min and max leave the range empty when the offset exceeds the width.
    const int xa = dx < 0 ? std::min(W, -dx) : 0;
    const int xb = dx > 0 ? std::max(xa, W - dx) : W;
    const uint16_t* __restrict ln = w.lum + row;
    const uint16_t* __restrict cn = w.rgb ? w.rgb + row * 3 : nullptr;
    auto add = [&](int x, int col) {
        const int Ln = ln[col];
        // Both values are 16-bit, so the index stays within 1..131071; neighbour 1000 against
        // centre 1500 reads entry 65036.
        const float wt = s * range[65536 + Ln - int(centre[x])];
        sw[x] += wt;
        if constexpr (Colour) {
            s0[x] += wt * float(cn[3 * col]);
            s1[x] += wt * float(cn[3 * col + 1]);
            s2[x] += wt * float(cn[3 * col + 2]);
        } else {
            s0[x] += wt * float(Ln);
        }
    };
    for (int x = xa; x < xb; ++x)
        add(x, x + dx);
    // Without panorama mode these neighbours add nothing to sw either, so dividing by sw still
    // gives a true mean.
    if (w.pano) {
        for (int x = 0; x < xa; ++x)
            add(x, (*w.wrap)(x + dx));
        for (int x = xb; x < W; ++x)
            add(x, (*w.wrap)(x + dx));
    }
}

template <bool Colour>
__attribute__((always_inline)) inline void rowSums(const MP_RWWalk& w, const MP_Params* p, int y, const uint16_t* centre, const float* range, float* sw,
             float* s0, float* s1, float* s2)
{
    const int W = w.W, H = w.H, r = w.radius, step = w.step;
    // The sums accumulate over offsets and the caller reuses its buffers from row to row, so they
    // must start at zero.
    for (int x = 0; x < W; ++x)
        sw[x] = s0[x] = s1[x] = s2[x] = 0.f;
    const int y2 = y + r < H - 1 ? r : H - 1 - y;
    int y1;
    // For y = 5, r = 12, step = 4, panorama mode visits dy = -5, -1, 3, 7, 11; otherwise -12 moves
    // up two steps to -4, the first grid row inside the image.
    if (w.pano)
        y1 = y - r < 0 ? -y : -r;
    else
        y1 = -r >= -y ? -r : -r + ((r - y + step - 1) / step) * step;
    for (int dy = y1; dy <= y2; dy += step) {
        const int l = MP_windowRowHalfWidth(p, dy);
        const size_t row = size_t(y + dy) * size_t(W);
        // sp points at the middle of the table row so that negative dx can index it; |dy| and |dx|
        // must not exceed MP_MAX_KERNEL_HEIGHT.
        const float* sp = localexp + (dy + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIZE + MP_MAX_KERNEL_HEIGHT;
        for (int dx = -l; dx <= l; dx += step)
            addOffset<Colour>(w, row, dx, sp[dx], centre, range, sw, s0, s1, s2);
    }
}

// The helpers are force-inlined so that their loops are compiled for each target of the clone.
__attribute__((target_clones("avx2", "default")))
void lumSums(const MP_RWWalk& w, const MP_Params* p, int y, const uint16_t* centre, const float* range, float* sw,
             float* s0, float* s1, float* s2)
{
    rowSums<false>(w, p, y, centre, range, sw, s0, s1, s2);
}

__attribute__((target_clones("avx2", "default")))
void colourSums(const MP_RWWalk& w, const MP_Params* p, int y, const uint16_t* centre, const float* range, float* sw,
                float* s0, float* s1, float* s2)
{
    rowSums<true>(w, p, y, centre, range, sw, s0, s1, s2);
}

} // namespace

void MP_rwRowSums(const MP_RWWalk& w, const MP_Params* p, int32_t y, const uint16_t* centre, const float* range,
                  bool colour, float* sw, float* s0, float* s1, float* s2)
{
    if (colour)
        colourSums(w, p, y, centre, range, sw, s0, s1, s2);
    else
        lumSums(w, p, y, centre, range, sw, s0, s1, s2);
}
