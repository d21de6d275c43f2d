// The bias that clipping leaves in a denoised photo, and its removal.
//
// Values end at 0 and 65535, and the noise on a value near an end is cut off
// there: the noisy photo's local mean moves inward (a dark blue sky with strong
// noise in its red channel comes out lighter and greyer, dark leaves take a grey
// veil). Denoising keeps local means, so the bias stays in the result. Following
// Foi ("Clipped noisy images: heteroskedastic modeling and practical denoising",
// Signal Processing 89(12), 2009), a denoised local mean is read as the clipped
// noise's mean and mapped back through the inverse of that mean's curve. The noise
// is modelled per channel as variance = gain x value + floor (photon and read
// noise), fitted to the photo's noise bands, so that the dark values of photon
// noise, which hardly clip, are not moved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/noise/MP_noiselevel.h"

// Per-channel noise variance as a line over the value (16-bit units).
struct MP_ClipNoiseModel {
    double gain = 0.0, floor = 0.0;
    double Sigma(double value) const;
};

// The line through the noise bands' variances over their brightness, weighted by
// their blocks. The end bands read low where clipping thins their noise and are
// left out while others remain; a falling line or a single band gives a constant.
MP_ClipNoiseModel MP_FitClipNoiseModel(const MP_NoiseBands& bands);
// The model of an RGB48 image's noise, read on the noise tiles of its block grid
// (the whole grid where none fits).
MP_ClipNoiseModel MP_MeasureClipNoiseModel(int width, int height, const uint16_t* rgb);

// The noise of the image a chain of operators started from, for the operators that
// undo the clipping's bias after their smoothing: the pipeline sets it at the start
// of a chain and clears it at the end (chains run one at a time); a kernel run on
// its own reads no noise. A preview's reduction averages noise away, so a preview
// reads less of it and corrects a little less than the full run.
void MP_SetChainSourceNoise(const MP_ClipNoiseModel& model);
MP_ClipNoiseModel MP_ChainSourceNoise();

// What to add to a denoised local mean to undo the clipping's bias, over the 16-bit range.
class MP_ClipBiasTable {
public:
    explicit MP_ClipBiasTable(const MP_ClipNoiseModel& model);
    float Correction(float value) const;
    // Whether any value moves by half a level or more.
    bool Moves() const { return m_moves; }

private:
    std::vector<float> m_table; // the correction at every kStep-th value
    bool m_moves = false;
};
