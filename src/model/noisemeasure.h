// Noise measurement of the master exposure for the automatic denoise: the
// luminance-noise estimate on the engine's noise grid (which this measurement
// rebuilds, so later result measurements reuse it), a colour-noise value, and the
// camera's ISO speed, all handed to the denoise area of the post-processing dock.
#pragma once
#include <QString>

class CExposureSeries;

namespace Model {

// What the denoise area shows beyond the pipeline's dock service: the post-
// processing dock registers it beside Services::IPostProcessingDock. Calls may
// come from the batch processing thread; the dock reaches its GUI thread itself
// (the stored source value must be readable at once).
class INoiseDisplay {
public:
    virtual ~INoiseDisplay() = default;
    virtual void SetSourceNoiseValue(float value) = 0;
    virtual void SetSourceNoiseLabel(const QString& text) = 0;        // row "Quellbild-Rauschen:"
    virtual void SetSourceColorNoiseLabel(const QString& text) = 0;   // row "Quellbild-Farbrauschen:"
    // Row "ISO-Wert der Aufnahme": see IsoLabelText.
    virtual void SetDeNoiseExifToLabel(int isoSpeed) = 0;
};
void SetNoiseDisplay(INoiseDisplay* display);
INoiseDisplay* NoiseDisplay();

// The shown percentage of a noise estimate: estimate x 100 x 0.666, clamped to 0..99.9, "%4.1f%".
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

// Measures the master and publishes the values; returns the luminance estimate.
float SetDenoiseSourceValue(CExposureSeries& series);

} // namespace Model
