// One number for a program version, so that versions compare as integers:
// major x majorFactor + minor x minorFactor + build. Presets fold with
// 10,000,000 and 100,000; profiles and other files use other factors. The parts may come
// from a file, so the sum is formed in 64 bits where no int can overflow it.
#pragma once

#include <cstdint>

constexpr int64_t FoldVersion(int64_t major, int64_t minor, int64_t build, int64_t majorFactor,
                              int64_t minorFactor)
{
    return major * majorFactor + minor * minorFactor + build;
}
