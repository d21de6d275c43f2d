// How soft a photo is at its pixels: a photo enlarged or taken through a soft lens
// holds almost nothing of its own between the scales of two and four pixels, so a
// strong step takes noise there and no detail.
//
// The luminance R + G + B is binned 2 x 2 and 4 x 4; on windows of 32 x 32 pixels
// the mean squared difference of neighbours is read on both, leaving out windows
// blown or crushed. The tenth of the windows with the least energy at both scales
// gives the noise's energy (its median at each); the tenth with the most coarse
// energy gives the photo's, each window's noise taken off as read at its own
// brightness (the least tenth of its band of brightness: noise grows with it, and
// the flattest windows are often the darkest): their coarse energy over their
// fine one. A sharp photo's edges and fine texture read 1 to 2.4 there, a smooth
// one up to 4. A development's blur (bilinear demosaicing) lifts the photo's ratio
// as it lifts the noise's, whose coarse energy over its fine one is 0.25 for white
// noise and grows with the blur, so the ratio is read over 1 + 2 times the
// noise's. Where the photo's fine energy there stands less than half the noise's
// above it (noise alone reads a fifth: its chance spread, which would lift the
// coarse scale), no reading.
#pragma once
#include <cstdint>

// From this softness a photo counts as soft (the automatic denoise climbs further
// on it, see pipeline/automaticdenoise.h).
constexpr double MP_SOFT_PHOTO = 1.2;

// The softness of a width x height RGB48 photo; 0 where it holds too few windows
// or no detail above its noise.
double MP_PhotoSoftness(int width, int height, const uint16_t* rgb);
