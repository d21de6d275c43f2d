// Runs a body over row ranges on Qt's thread pool: the pipeline's one form of
// a band loop outside the engine's kernels.
#pragma once

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"

namespace pipeline {

// Runs body(rowFrom, rowTo) over all rows: in bands on Qt's thread pool when
// multithreaded (each band must write only its own rows), else on this thread.
template <typename Body>
void ForRows(unsigned height, bool multithreaded, const Body& body)
{
    const unsigned bands =
        multithreaded ? std::min<unsigned>(height, unsigned(std::max(1, MP_UI_GetIdealThreadCount()))) : 1;
    if (bands <= 1) {
        body(0u, height);
        return;
    }
    std::vector<std::pair<unsigned, unsigned>> ranges;
    for (unsigned b = 0; b < bands; ++b)
        ranges.emplace_back(height * b / bands, height * (b + 1) / bands);
    QtConcurrent::blockingMap(ranges, [&body](const std::pair<unsigned, unsigned>& r) { body(r.first, r.second); });
}

} // namespace pipeline
