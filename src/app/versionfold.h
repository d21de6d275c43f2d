// A program version folded into one number for "written by a newer program"
// checks: Major * majorFactor + Minor * minorFactor + Build. Profiles and user
// presets fold with different factors, so the factors are parameters.
#pragma once

#include <cstdint>

inline int64_t FoldVersion(int64_t major, int64_t minor, int64_t build, int64_t majorFactor, int64_t minorFactor)
{
    return major * majorFactor + minor * minorFactor + build;
}
