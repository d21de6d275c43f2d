// The built-in curve presets of the curve pickers: eleven per curve kind, six
// points each (x rising from 0 to 1, y from 0 at the bottom to 1 at the top);
// the rest of each 256-float value array is zero.
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/splinepresets.h"

// clang-format off
const float HDRPositionPicker::s_ppppfSplineDefaults[2][HDRPositionPicker::PRESETS][128][2] = {
    {
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // eSplGradation linear
        {{0.0f, 0.0f}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // eSplGradation over exposed
        {{0.0f, 0.0f}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1.0f, 1.0f}}, // eSplGradation under exposed
        {{0.0f, 0.0f}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1.0f, 1.0f}}, // eSplGradation compress
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // eSplGradation expand
        {{0.0f, 0.0f}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1.0f, 1.0f}}, // eSplGradation compress intense
        {{0.0f, 0.2f}, {0.2f, 0.0f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1.0f}, {1.0f, 0.8f}}, // eSplGradation overexpand
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1.0f, 1.0f}}, // eSplGradation bright light
        {{0.0f, 0.0f}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // eSplGradation deep shadow
        {{0.0f, 0.0f}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1.0f, 1.0f}}, // eSplGradation Artwork
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1.0f, 0.0f}}, // eSplGradation inverted
    },
    {
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}, // eSplEffect flat
        {{0.0f, 0.0f}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // eSplEffect lights
        {{0.0f, 0.0f}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1.0f, 0.0f}}, // eSplEffect midtones
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1.0f, 0.0f}}, // eSplEffect shadows
        {{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1.0f, 1.0f}}, // eSplEffect extremes
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // eSplEffect constant low
        {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1.0f, 0.0f}}, // eSplEffect cut extremes
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}}, // eSplEffect protect light
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}, // eSplEffect protect shadow
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}}, // eSplEffect protect light&shadow
        {{0.0f, 0.5f}, {0.2f, 0.9f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.9f}, {1.0f, 0.5f}}, // eSplEffect centered
    },
};
// clang-format on

namespace SplinePresets {

const char* const kGradationKeys[12] = {"eSplGradation custom",
    "eSplGradation linear",
    "eSplGradation over exposed",
    "eSplGradation under exposed",
    "eSplGradation compress",
    "eSplGradation expand",
    "eSplGradation compress intense",
    "eSplGradation overexpand",
    "eSplGradation bright light",
    "eSplGradation deep shadow",
    "eSplGradation Artwork",
    "eSplGradation inverted"};
const char* const kEffectKeys[12] = {"eSplEffect custom",
    "eSplEffect flat",
    "eSplEffect lights",
    "eSplEffect midtones",
    "eSplEffect shadows",
    "eSplEffect extremes",
    "eSplEffect constant low",
    "eSplEffect cut extremes",
    "eSplEffect protect light",
    "eSplEffect protect shadow",
    "eSplEffect protect light&shadow",
    "eSplEffect centered"};

} // namespace SplinePresets
