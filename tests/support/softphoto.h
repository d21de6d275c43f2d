// A pixel-soft photo: a noisy validation photo enlarged two times, as a photo of
// fewer megapixels brought up to a large camera's size is. Its structure and its
// noise both span two pixels or more, so the finest scale reads a fifteenth of the
// noise there is: the readings of a photo's noise and of a step's result that rest
// on that scale call a weak step finished.
#pragma once

#include "validationset.h"

namespace softphoto {

// The photo enlarged factor times along both sides, each value interpolated
// bilinearly between the four nearest source pixels (pixel centres aligned).
validationset::Image Enlarged(const validationset::Image& photo, int factor);

// The soft case: the photo with white Gaussian noise of sigma8 of 255, enlarged
// two times (the clean photo is the photo enlarged); white: the noise laid on
// after the enlargement instead, a soft lens in front of a noisy sensor.
struct Case {
    validationset::Image clean, noisy;
};
Case Soft(const validationset::Image& photo, double sigma8, bool white = false);

} // namespace softphoto
