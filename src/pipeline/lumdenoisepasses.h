// The rule by which the luminance denoise runs: twice over the same picture, the
// first pass at the chosen strength and quality over three quarters of the
// kernel's progress share, the second at a third of that strength and half that
// quality over the last quarter, which evens out what the first left. The
// post-processing chain and the RAW adjust chain both follow it.
#pragma once

namespace LumDenoisePasses {

constexpr float kFirstShare = 0.75f;
constexpr float kSecondShare = 0.25f;

// The second pass's strength from the first's.
inline float SecondStrength(float first) { return first * 0.33333f; }
// The second pass's quality from the first's.
inline float SecondQuality(float first) { return 0.5f * first; }

} // namespace LumDenoisePasses
