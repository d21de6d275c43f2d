// The denoise area's rows for the master's noise measure, declared here so the
// post-processing dock that shows them and the processing controller that fills
// them share one interface. It keeps the model's namespace, whose measure it
// shows, but the model never calls it: the measure returns its values and the
// controller shows them.
#pragma once
#include <QString>

#include "pipeline/automaticdenoise.h"

namespace Model {

// What the denoise area shows beyond the pipeline's dock service: the post-
// processing dock registers it beside Services::IPostProcessingDock (app/services_ui.h). Calls may
// come from the batch processing thread; the dock reaches its GUI thread itself
// (the stored source value must be readable at once).
class INoiseDisplay {
public:
    virtual ~INoiseDisplay() = default;
    virtual void SetSourceNoiseValue(float value) = 0;
    // What the automatic walk reads of the source beside that value: its noisiest
    // band, whether the development shared the noise, whether the flat areas confirm it.
    virtual void SetSourceReading(const AutomaticDenoise::SSourceReading&) {}
    virtual void SetSourceNoiseLabel(const QString& text) = 0;        // row "Quellbild-Rauschen:"
    virtual void SetSourceColorNoiseLabel(const QString& text) = 0;   // row "Quellbild-Farbrauschen:"
    // Row "ISO-Wert der Aufnahme": see IsoLabelText.
    virtual void SetDeNoiseExifToLabel(int isoSpeed) = 0;
};
void SetNoiseDisplay(INoiseDisplay* display);
INoiseDisplay* NoiseDisplay();

} // namespace Model
