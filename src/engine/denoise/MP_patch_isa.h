// The tile road of the patch scheme, compiled three times: for AVX-512, for
// AVX2 and for baseline x86-64, each in its own namespace and target region, and
// chosen at run time (MP_patch::MP_patchActiveIsa). Include it in the .cpp of a
// kernel that walks tiles; its sink (the kernel's accumulation) is compiled into
// each of the three instances. No -march flag is needed: the build stays runnable
// on any x86-64 machine. Clang ignores GCC's target pragma and takes the same
// instruction sets as an attribute applied to every function of the region.
#pragma once
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

#include "engine/denoise/MP_patch.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,avx2,avx,sse4.2,sse4.1,ssse3,popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512vl,avx512bw,avx512dq,avx2,avx,sse4.2,sse4.1,ssse3,popcnt,bmi,bmi2")
#endif
namespace MP_patch_avx512 {
#define MP_PATCH_ISA 512
#include "engine/denoise/MP_patch_tile.inl"
#undef MP_PATCH_ISA
} // namespace MP_patch_avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,avx,sse4.2,sse4.1,ssse3,popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,avx,sse4.2,sse4.1,ssse3,popcnt,bmi,bmi2")
#endif
namespace MP_patch_avx2 {
#define MP_PATCH_ISA 256
#include "engine/denoise/MP_patch_tile.inl"
#undef MP_PATCH_ISA
} // namespace MP_patch_avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace MP_patch_base {
#define MP_PATCH_ISA 0
#include "engine/denoise/MP_patch_tile.inl"
#undef MP_PATCH_ISA
} // namespace MP_patch_base

namespace MP_patch {

// Runs the tile road for NQ quantities on the given instruction set. The sink's
// accumulate() is called for every candidate offset and tile row with the
// weights of the columns [xa, xb) whose candidate patch lies inside the image.
template <int NQ, class Sink> inline void MP_patchTileRun(MP_PatchIsa isa, const MP_PatchTileArgs& a, Sink& sink)
{
    switch (isa) {
    case MP_PATCH_ISA_AVX512: MP_patch_avx512::tileRun<NQ>(a, sink); break;
    case MP_PATCH_ISA_AVX2: MP_patch_avx2::tileRun<NQ>(a, sink); break;
    default: MP_patch_base::tileRun<NQ>(a, sink); break;
    }
}

// The paired road for one tile of one compared quantity (MP_patch.h): colour[3]
// at element (0, 0) of the R, G, B planes (stride a.qs), sums[4] at the planes of
// sum w, w R, w G, w B; scratch of MP_patchPairedWorkFloats(K, L) floats. The
// sink's optional finish(y0, y1) composes finished rows, compiled into each
// instruction-set instance. False (nothing done) where the road does not apply:
// the per-offset road then runs.
template <class Sink>
inline bool MP_patchPairedRun(MP_PatchIsa isa, const MP_PatchTileArgs& a, const float* const* colour,
                              float* const* sums, float* scratch, Sink& sink)
{
    if (!MP_patchPairedEnabled.load(std::memory_order_relaxed))
        return false;
    switch (isa) {
    case MP_PATCH_ISA_AVX512: return MP_patch_avx512::pairedRun(a, colour, sums, scratch, sink);
    case MP_PATCH_ISA_AVX2: return MP_patch_avx2::pairedRun(a, colour, sums, scratch, sink);
    default: return MP_patch_base::pairedRun(a, colour, sums, scratch, sink);
    }
}
inline bool MP_patchPairedRun(MP_PatchIsa isa, const MP_PatchTileArgs& a, const float* const* colour,
                              float* const* sums, float* scratch)
{
    struct NoFinish {
    } none;
    return MP_patchPairedRun(isa, a, colour, sums, scratch, none);
}

// Converts n RGB48 pixels to the float view: R, G, B (withLum: R, G, B and
// lr R + lg G + lb B per pixel). Same values on every instruction set.
inline void MP_patchConvertRGB48(MP_PatchIsa isa, bool withLum, const uint16_t* src, float* dst, size_t n, float lr,
                                 float lg, float lb)
{
    switch (isa) {
    case MP_PATCH_ISA_AVX512:
        withLum ? MP_patch_avx512::convertRGB48<true>(src, dst, n, lr, lg, lb)
                : MP_patch_avx512::convertRGB48<false>(src, dst, n, lr, lg, lb);
        break;
    case MP_PATCH_ISA_AVX2:
        withLum ? MP_patch_avx2::convertRGB48<true>(src, dst, n, lr, lg, lb)
                : MP_patch_avx2::convertRGB48<false>(src, dst, n, lr, lg, lb);
        break;
    default:
        withLum ? MP_patch_base::convertRGB48<true>(src, dst, n, lr, lg, lb)
                : MP_patch_base::convertRGB48<false>(src, dst, n, lr, lg, lb);
        break;
    }
}

// Converts n RGB48 pixels into four planes: R, G, B and lr R + lg G + lb B (the
// values of MP_patchConvertRGB48 with the luminance).
inline void MP_patchConvertToPlanes(MP_PatchIsa isa, const uint16_t* src, float* const* planes, int n, float lr,
                                    float lg, float lb)
{
    switch (isa) {
    case MP_PATCH_ISA_AVX512: MP_patch_avx512::convertToPlanes(src, planes, n, lr, lg, lb); break;
    case MP_PATCH_ISA_AVX2: MP_patch_avx2::convertToPlanes(src, planes, n, lr, lg, lb); break;
    default: MP_patch_base::convertToPlanes(src, planes, n, lr, lg, lb); break;
    }
}

// Splits n pixels of C (3 or 4) interleaved floats into C planes.
template <int C> inline void MP_patchDeinterleave(MP_PatchIsa isa, const float* src, float* const* planes, int n)
{
    switch (isa) {
    case MP_PATCH_ISA_AVX512: MP_patch_avx512::deinterleave<C>(src, planes, n); break;
    case MP_PATCH_ISA_AVX2: MP_patch_avx2::deinterleave<C>(src, planes, n); break;
    default: MP_patch_base::deinterleave<C>(src, planes, n); break;
    }
}

} // namespace MP_patch
