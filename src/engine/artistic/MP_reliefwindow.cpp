// The relief window's stripes: the slope sums of eight neighbouring pixels side
// by side, one lane per pixel. Each lane adds in the order of windowRow (four
// interleaved chains per window row, added pairwise) and of ReliefRow::light, and
// the build never contracts into fused multiply-adds, so a lane gives the bytes of
// the one-pixel walk. Compiled for AVX2 and for baseline x86-64, chosen at load time.
#include "engine/artistic/MP_reliefwindow.h"

#include <atomic>
#include <cstring>

#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi" // the lane type never crosses a call (load is inlined)
#endif

namespace relief {

namespace {
std::atomic<bool> s_stripes{true};
typedef float Lane __attribute__((vector_size(kStripe * sizeof(float))));

// Always inlined: a Lane returned by a call would cross between the AVX2 clone and
// a baseline function, whose ABIs pass 32-byte vectors differently.
__attribute__((always_inline)) inline Lane load(const float* p)
{
    Lane l;
    std::memcpy(&l, p, sizeof l);
    return l;
}
} // namespace

void setStripes(bool on) { s_stripes.store(on, std::memory_order_relaxed); }
bool stripes() { return s_stripes.load(std::memory_order_relaxed); }

#if defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void stripeSums(const ReliefValues& v, int32_t y, int32_t y0, int32_t y1, int32_t x, const float* c, float* Sx,
                float* Sy)
{
    const float* w = localexp + kReliefWeightCentre;
    const Lane cv = load(c);
    Lane sx = {}, sy = {};
    for (int32_t ky = y0; ky <= y1; ++ky) {
        const int32_t h = v.half[ky + v.R];
        const float* centre = v.heights + size_t(y + ky) * size_t(v.sizex) + x;
        Lane d4[4] = {}, s4[4] = {};
        int32_t kx = -h;
        for (; kx + 3 <= h; kx += 4)
            for (int32_t l = 0; l < 4; ++l) {
                const Lane d = cv - load(centre + kx + l);
                d4[l] += d;
                s4[l] += d * w[kx + l];
            }
        for (int32_t l = 0; kx <= h; ++kx, ++l) {
            const Lane d = cv - load(centre + kx);
            d4[l] += d;
            s4[l] += d * w[kx];
        }
        sx += (s4[0] + s4[1]) + (s4[2] + s4[3]);
        const Lane dr = (d4[0] + d4[1]) + (d4[2] + d4[3]);
        sy += dr * w[ky];
    }
    std::memcpy(Sx, &sx, sizeof sx);
    std::memcpy(Sy, &sy, sizeof sy);
}

} // namespace relief
