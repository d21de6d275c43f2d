// The image-preparation and RAW development options that loading applies to
// every photo: denoise, hot pixels, dark areas, white balance, colour space,
// alignment switches, scaling and the EXIF orientation.
//
// A plain record, so the loading code needs no widget: the image-preparation
// window fills it from its controls after every change (its own edits,
// "rawdev.ini", its default button, the HDR operator panel's de-ghosting copy,
// the group memory and its closing); until it exists the defaults of that
// window's default button apply. A slider's value is its position as 0..1 of its
// range. The record is read on the GUI thread during conversion and by loader
// threads for the orientation flag only.
#pragma once
#include <QString>

namespace ImageLoading {

// One entry of the colour-space list as the window shows it, with the row of
// the engine's matrix tables (ColorSpacesRGBXYZ / ColorSpacesXYZRGB) it means.
struct SColorspaceEntry {
    const char* label;  // source text of the list item
    int tableRow;       // 0..15
};
constexpr int COLORSPACE_ENTRIES = 16;
// The list in the window's order. The window and the pre-pass both use this
// table, so an index chosen in the list always selects the matching matrix.
extern const SColorspaceEntry g_ColorspaceEntries[COLORSPACE_ENTRIES];
// The matrix row of list entry `index`; 0 (sRGB) for an index outside the list.
int ColorspaceTableRow(int index);

// White-balance temperature that stands for "automatic" (measure the picture).
constexpr float WHITEBALANCE_AUTOMATIC = -1.0f;

struct SRawDevelopmentOptions {
    // Denoise group.
    bool denoiseGroup = false;
    bool denoiseDark = true;          // denoise dark images more strongly
    bool denoiseHotPixel = false;
    float denoiseStrength = 24.0f / 99.0f; // slider "Schärfe" at its centre, 25 of 1..100 %
    int denoiseQuality = 0;           // 0 normal, 1 high, 2 ultra
    // Exposure-optimisation group.
    bool optimizeGroup = false;
    bool optimizeDarkGrey = false;
    bool optimizeLights = false;         // "Details in Lichtern extrahieren"
    bool optimizeUseSensorData = true;   // "original Sensordaten verwenden (RAW)"
    // White-balance group; Kelvin, or WHITEBALANCE_AUTOMATIC.
    bool whiteBalanceGroup = false;
    float whiteBalanceTemperature = WHITEBALANCE_AUTOMATIC;
    // Colour-space group; index into g_ColorspaceEntries.
    bool colorspaceGroup = false;
    int colorspaceIndex = 1;
    // Alignment group: its five methods, the automatic crop and multi-pass
    // ("genetischen Algorithmus verwenden") switches, the sliders "Suchradius" and
    // "Genauigkeit" as 0..1, the interpolation index 0..6 and the quality 0..3.
    bool alignmentGroup = false;
    bool alignmentDisplacement = false;
    bool alignmentRotation = false;
    bool alignmentZoom = false;
    bool alignmentDetail = false;
    bool alignmentMicroDetails = false;
    bool alignmentAutoCrop = false;
    bool alignmentGenetic = false;
    float alignmentRadius = 0.5f;            // centre 50 of 0..100
    float alignmentAccuracy = 49.0f / 99.0f; // centre 50 of 1..100
    int alignmentInterpolation = 6;
    int alignmentQuality = 1;
    // "Belichtung optimieren" of the exposure-optimisation group: the latitude optimisation.
    bool optimizeExposure = true;
    // Scaling of loaded bitmaps: percent of the image area (10..400) and method
    // index ("1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter").
    double scalePercent = 100.0;
    int scaleMethod = 4;
    // Turn loaded images upright by their EXIF orientation.
    bool exifOrientation = true;
    // "automatische Optimieren" of the RAW options.
    bool rawOptimize = false;
    // The chosen scene type 1..9; 0 for none.
    int imageType = 0;
    // De-ghosting group, its intensity "Intensität" and sharpness "Schärfe"
    // (0..1), and whether it compares exposures on per-pixel local percentiles
    // ("use local MTB").
    bool deghostGroup = false;
    float deghostBlend = 0.5f;               // centre 100 of 0..200
    float deghostSharpness = 49.0f / 99.0f;  // centre 50 of 1..100
    bool deghostLocalMTB = true;

    // True when the alignment runs after loading (and rebuilds the previews).
    bool AlignmentRebuildsPreview() const
    {
        return alignmentGroup && (alignmentDisplacement || alignmentRotation || alignmentZoom || alignmentDetail ||
                                  alignmentMicroDetails);
    }
};

// The process-wide record (defaults until the window writes it).
SRawDevelopmentOptions& RawDevelopmentOptions();

} // namespace ImageLoading
