// One check of the artistic hosts: a run gives the same picture again, on one,
// two and eight tasks, and in place.
#pragma once
#include <gtest/gtest.h>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"

namespace enginetest {

// runOn(src) -> the picture of a run with its own destination; runInPlace(image)
// -> the result code of a run on one buffer. Returns the one-task picture.
template <class RunOn, class RunInPlace>
Image expectSameOnEveryThreadCountAndInPlace(const Image& src, RunOn&& runOn, RunInPlace&& runInPlace)
{
    MP_UI_SetIdealThreadCount(1);
    const Image one = runOn(src);
    EXPECT_EQ(runOn(src), one) << "a repeated run";
    for (int threads : {2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(runOn(src), one) << threads << " threads";
    }
    Image same = src;
    EXPECT_EQ(runInPlace(same), 0);
    EXPECT_EQ(same, one) << "in place";
    return one;
}

} // namespace enginetest
