// A photo as a camera makes it at a given exposure. The clean photo is taken to
// linear light and to the camera's own colours, sampled through an RGGB colour
// filter with photon noise (Poisson, counted in electrons) and read noise, then
// developed as a camera's processor does: bilinear demosaicing, white balance,
// colour matrix, the sRGB curve and a JPEG at camera quality. The noise that
// comes out grows with the signal, is shared by neighbours (demosaicing, JPEG)
// and by channels (colour matrix), and is strongest in the dark. Plain C++.
#pragma once
#include "support/cameradevelopment.h"
#include "support/validationset.h"

#include <vector>

namespace cameranoise {

struct Exposure {
    const char* label;  // "iso800", "iso3200", "iso12800", "night"
    int iso;            // what the camera would write into its EXIF
    double fullWell;    // electrons at the raw's white at this ISO
    double readNoise;   // electrons, root mean square
    double mean8;       // 0: the photo's own brightness; else the scene is darkened until the developed mean is this (of 255)
    int jpegQuality;    // 0: the developed photo as it is, else a JPEG of this quality read back
    unsigned seed;
};
// Base ISO 100 holds 30 000 electrons at the raw's white; each doubling of the
// ISO halves that. Three exposures of the photo as it is and a night shot at ISO
// 12800 darkened to a mean of 50 of 255, all written as JPEGs of quality 92.
const std::vector<Exposure>& Exposures();
const Exposure* ExposureNamed(const char* label);

// White balance gains (daylight) and the camera-to-sRGB matrix (rows sum to one,
// so a white stays white), as a camera's processor applies them.
constexpr double kWhiteBalance[3] = {2.0, 1.0, 1.6};
constexpr double kCameraToSrgb[9] = {1.78, -0.63, -0.15, -0.22, 1.52, -0.30, 0.04, -0.52, 1.48};

// The same development and JPEG without noise (the reference), what the camera
// writes, and what the scene's linear light was multiplied by.
using Shot = cameradevelopment::Shot;
// The photo (sRGB-encoded 16-bit, taken as the scene) shot at the exposure with
// its seed; the same arguments give the same pictures. Empty pictures for an
// empty photo or one narrower or lower than 2 pixels.
Shot Take(const validationset::Image& photo, const Exposure& exposure);

// The camera is the development "bilinear-rggb" of support/cameradevelopment.h.
// The developed picture of a raw mosaic (RGGB, fractions of the raw's white,
// width x height): demosaiced, white balanced, matrixed, clipped and sRGB encoded.
validationset::Image Develop(const std::vector<double>& mosaic, int width, int height);

} // namespace cameranoise
