// The image both the result-writer child and its tests write: deterministic
// noise (so no format compresses it below a few kilobytes), one per seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace writerchild {

constexpr int kWidth = 64;
constexpr int kHeight = 40;

inline std::vector<unsigned short> Noise(unsigned seed)
{
    std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
    uint32_t s = seed * 2654435761u + 1u;
    for (unsigned short& p : v) {
        s = s * 1664525u + 1013904223u;
        p = (unsigned short)(s >> 16);
    }
    return v;
}

} // namespace writerchild
