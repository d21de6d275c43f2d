// Histograms counted on the tasks for the tone hosts (see MP_tonehost.h) and the
// switch of the point tasks' stripes (see MP_tonelanes.h).
#include "engine/tone/MP_tonehost.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/tone/MP_tonelanes.h"

namespace {
std::atomic<bool> s_lanes{true};
} // namespace

void MP_toneSetLanes(bool on) { s_lanes.store(on, std::memory_order_relaxed); }
// Stripes only where the tasks' AVX2 instance runs: the baseline instance would
// split every lane operation into single floats.
bool MP_toneLanes()
{
    static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
    return avx2 && s_lanes.load(std::memory_order_relaxed);
}

bool MP_countHistogram(MP_TaskFunc count, MP_HistogramValues& v, MP_Params* params, int32_t sizey, int64_t* total)
{
    const int32_t tasks = MP_taskCount();
    const size_t cells = size_t(tasks) * size_t(v.bins);
    MP_HostBuffer partial(cells * sizeof(int32_t));
    if (!partial.ok())
        return false;
    std::memset(partial.as(), 0, cells * sizeof(int32_t));
    v.partial = partial.as<int32_t>();
    MP_runRowPass(count, MP_taskTemplate(params, &v), sizey, MP_RowPassPolicy{tasks, false});
    std::fill(total, total + v.bins, int64_t(0));
    for (int32_t k = 0; k < tasks; ++k)
        for (int32_t i = 0; i < v.bins; ++i)
            total[i] += v.partial[size_t(k) * size_t(v.bins) + size_t(i)];
    return true;
}

namespace {

// Calls count(histogram of this task, pixel) for every step-th pixel of every
// step-th row of the task's rows.
template <class Count> void countPixels(TaskFuncParams t, Count&& count)
{
    const auto& v = *static_cast<const MP_HistogramValues*>(t.values);
    int32_t* h = v.partial + size_t(t.extra0) * size_t(v.bins);
    const auto* src = static_cast<const uint16_t*>(v.source);
    const int32_t step = v.step > 0 ? v.step : 1;
    const int32_t first = (t.yfrom + step - 1) / step * step;
    for (int32_t y = first; y < t.yto; y += step) {
        const uint16_t* row = src + size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; x += step)
            count(h, row + size_t(x) * 3);
    }
}

} // namespace

void MP_TaskPre_countChannels(TaskFuncParams t)
{
    countPixels(t, [](int32_t* h, const uint16_t* s) {
        ++h[s[0]];
        ++h[65536 + s[1]];
        ++h[2 * 65536 + s[2]];
    });
}

void MP_TaskPre_countLuminance(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_HistogramValues*>(t.values);
    const int64_t wr = v.wr, wg = v.wg, wb = v.wb, last = v.bins - 1;
    const int32_t shift = v.shift;
    countPixels(t, [&](int32_t* h, const uint16_t* s) {
        const int64_t l = (wg * s[1] + wr * s[0] + wb * s[2]) >> shift;
        ++h[l > last ? last : (l < 0 ? 0 : l)];
    });
}

bool MP_sampledLuminanceHistogram(const void* source, int32_t width, int32_t height, MP_Params* params, int64_t* h)
{
    MP_HistogramValues v;
    v.sizex = width;
    v.sizey = height;
    v.source = const_cast<void*>(source);
    v.bins = MP_SAMPLED_LUMINANCE_BINS;
    v.wr = int32_t(params->lumr * 16383.f);
    v.wg = int32_t(params->lumg * 16383.f);
    v.wb = int32_t(params->lumb * 16383.f);
    v.shift = 16;
    v.step = 3;
    return MP_countHistogram(MP_TaskPre_countLuminance, v, params, height, h);
}
