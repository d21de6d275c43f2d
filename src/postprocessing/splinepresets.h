// The combo box keys of the curve presets (translated in the context QWidget):
// item 0 is the custom curve, items 1..11 the presets of HDRPositionPicker.
#pragma once

namespace SplinePresets {
extern const char* const kGradationKeys[12];
extern const char* const kEffectKeys[12];
}
