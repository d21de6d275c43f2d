// Histograms counted on the tasks for the tone hosts (see MP_tonehost.h).
#include "engine/tone/MP_tonehost.h"

#include <algorithm>
#include <cstring>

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

void MP_TaskPre_countChannels(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_HistogramValues*>(t.values);
    int32_t* h = v.partial + size_t(t.extra0) * size_t(v.bins);
    const auto* src = static_cast<const uint16_t*>(v.source);
    const int32_t step = v.step > 0 ? v.step : 1;
    const int32_t first = (t.yfrom + step - 1) / step * step;
    for (int32_t y = first; y < t.yto; y += step) {
        const uint16_t* row = src + size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; x += step) {
            const uint16_t* s = row + size_t(x) * 3;
            ++h[s[0]];
            ++h[65536 + s[1]];
            ++h[2 * 65536 + s[2]];
        }
    }
}
