// Noise measurement of the master exposure for the automatic denoise: the
// luminance-noise estimate on the engine's noise grid (which this measurement
// rebuilds, so later result measurements reuse it), the chroma noise (the same
// weak-texture estimate on the opponent colour planes), and the
// camera's ISO speed. The measure returns them; its caller shows them in the
// denoise area of the post-processing dock.
#pragma once
#include <QString>

#include "pipeline/automaticdenoise.h"

class CExposureSeries;

namespace Model {

// The shown percentage of a noise estimate: estimate x 100 x 0.666, clamped to 0..99.9, "%4.1f%";
// "---" for no reading (not finite).
QString NoisePercentText(float estimate);
// The shown colour-noise percentage: value x 100 clamped to 0..99.9, "%5.1f%".
QString ColorNoisePercentText(float value);
// "ISO <n>", "ISO > 60000" for 65535, "unbekannt" for a negative value.
QString IsoLabelText(int isoSpeed);

// The colour-noise value 0..1 of an RGB48 image (0 for null or when scratch
// memory cannot be had): the mean largest channel change of one colour-denoise
// run, mapped through 1 / (1 + 8e-7 c^-5).
float CalcColorNoiseValue(const unsigned short* rgb, unsigned int width, unsigned int height);
// The colour-noise mapping on its own (c = 0 gives 0).
float ColorNoiseFromMeanChange(float c);

// What one measure of the master found.
struct SSourceNoise {
    // What the automatic denoise walks from; its noise is the luminance-noise
    // estimate (0 = clean, or no master of the series' size; NaN = no reading:
    // blown or crushed throughout).
    AutomaticDenoise::SSourceReading reading;
    bool colourMeasured = false;   // the colour noise is not measured in batch mode ...
    float colourNoise = 0.0f;      // ... else the chroma noise on the luminance estimate's scale (0..1.999)
    int isoSpeed = -1;             // the master's ISO speed; -1 without a master
};
// Measures the master of the series.
SSourceNoise MeasureSourceNoise(CExposureSeries& series);

} // namespace Model
