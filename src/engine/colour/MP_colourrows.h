// The Reduced row walk of the colour point hosts, written so that the compiler turns
// it into vector code: the source pixels of a stretch of a row are copied into a
// local buffer first, so the per-pixel body never reads memory the destination may
// share (source and destination are often one buffer) and runs over adjacent
// pixels with the same operations as one pixel alone. A task that calls it is
// compiled for AVX2 and for the baseline (target_clones), with bit-identical results:
// -ffp-contract=off keeps every multiply and add separate in both.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/MP_host.h"

// Rows [yfrom, yto) of the task through Op::Row::reduced (the body of MP_Task_reducedRows).
template <class Op> inline __attribute__((always_inline)) void MP_Task_reducedChunks(TaskFuncParams t)
{
    using Values = typename Op::Values;
    constexpr int32_t kChunk = 256;
    const Values& v = *static_cast<const Values*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    uint16_t in[kChunk * 3];
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const typename Op::Row row(v, *t.params, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x0 = 0; x0 < v.sizex; x0 += kChunk) {
            const int32_t n = v.sizex - x0 < kChunk ? v.sizex - x0 : kChunk;
            std::memcpy(in, src + base + size_t(x0) * 3, size_t(n) * 3 * sizeof(uint16_t));
            uint16_t* d = dst + base + size_t(x0) * 3;
            for (int32_t x = 0; x < n; ++x)
                row.reduced(x0 + x, in + 3 * x, d + 3 * x);
        }
    }
}

// A Reduced task over Op, cloned for AVX2 and the baseline.
#define MP_COLOUR_REDUCED_TASK(name, Op)                                                                          \
    __attribute__((target_clones("avx2", "default"))) void name(TaskFuncParams t) { MP_Task_reducedChunks<Op>(t); }
