// Runs a host with each of its memory requests failing in turn.
#pragma once
#include <gtest/gtest.h>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/engine_fixture.h"

namespace enginetest {

// Makes request n of a run fail for n = 0, 1, ... until a run succeeds: every
// failed run returns -1 and leaves its destination and source as they were.
// Returns how many requests failed.
template <class Run> int failEveryRequest(const Image& src, Run&& run)
{
    MP_ClearBuffer(); // the scratch buffer must be requested anew
    int failures = 0;
    for (int n = 0; n < 40; ++n) {
        Image s = src, d(src.size(), 4321);
        MP_failMemoryAfter(n);
        const int r = run(s, d);
        MP_failMemoryAfter(-1);
        MP_ClearBuffer();
        EXPECT_EQ(s, src) << n;
        if (r == 0)
            break;
        EXPECT_EQ(r, -1);
        EXPECT_EQ(d, Image(src.size(), 4321)) << "request " << n;
        ++failures;
    }
    return failures;
}

} // namespace enginetest
