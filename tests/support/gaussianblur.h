// A Gaussian blur of one plane of a picture, for the validation data's optics and
// a camera's own processing.
#pragma once

#include <vector>

namespace gaussianblur {

// The plane p (w x h, row by row) blurred by a Gaussian of sigma pixels, edges repeated.
std::vector<float> Blur(const std::vector<float>& p, int w, int h, double sigma);

} // namespace gaussianblur
