// Styles timed end to end with each block timed as it runs: the real hosts behind
// a block table whose entries add their own time up, so the sum of the blocks
// alone (counter blocks_ms, per run) stands beside the whole style.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "bench_common.h"
#include "engine/style/MP_stylesframe.h"

namespace benchimg {

inline double& styleBlockSeconds()
{
    static double seconds = 0.0;
    return seconds;
}

template <int K>
int32_t timedStyleBlock(int32_t w, int32_t h, float* s, float* d, uint32_t sb, uint32_t db, MP_Params* p)
{
    const auto start = std::chrono::steady_clock::now();
    const int32_t r = MP_styleHostBlocks()[size_t(K)](w, h, s, d, sb, db, p);
    styleBlockSeconds() += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}
template <size_t... K> MP_StyleBlockTable timedStyleTable(std::index_sequence<K...>)
{
    return {timedStyleBlock<int(K)>...};
}
inline const MP_StyleBlockTable& timedStyleBlocks()
{
    static const MP_StyleBlockTable table = timedStyleTable(std::make_index_sequence<size_t(MP_StyleBlock::Count)>());
    return table;
}

// timeSetting with the timed block table swapped in; adds blocks_ms.
inline void timeSettingWithBlocks(benchmark::State& state, const Setting* table)
{
    styleBlockSeconds() = 0.0;
    MP_setStyleBlocks(&timedStyleBlocks());
    timeSetting(state, table);
    MP_setStyleBlocks(nullptr);
    state.counters["blocks_ms"] = 1000.0 * styleBlockSeconds() / double(state.iterations());
}

} // namespace benchimg
