// The arithmetic of image stacking, apart from its dialogs: the search-radius
// mapping, the RAW brightness correction, the brightness search that matches a
// frame to the first one, the mean of the 32-bit sums and the proposed name of
// the master frame. The run itself is CDocumentController::CalcLoadAndStackImages.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace Stacking {

enum EKind { eDarkFrames = 0, eFlatFrames = 1, eLightFrames = 2 };

// At most this many files of a selection are stacked (their sums stay below 2^32).
constexpr int kMaxFiles = 30000;

// The slider's fraction as the alignment's search radius: the lower half maps onto 0.2 .. 0.5.
float SearchRadius(float sliderFraction);
// The exposure that brings a RAW file's converted pixels to its preview's luminance.
float RawCorrectionExposure(float previewLuminance, float measuredLuminance);
// Samples (w x h x 3) of a frame; 0 for an empty size or one whose 32-bit sums
// would not fit in memory addresses.
size_t Samples(int width, int height);

// Re-exposes an RGB48 frame from one exposure value to another (0.5 = as it is),
// into `destination` (may be the frame itself) by the engine kernel directly, or
// in place through the kernel manager.
void ReExpose(uint16_t* frame, uint16_t* destination, int width, int height, float from, float to);
void ReExposeThroughManager(uint16_t* frame, int width, int height, float from, float to);
// Searches the exposure at which the frame's full mean luminance meets `reference`
// (bisection from 0.5 in steps from 0.25, at most ten tries, using `scratch` of the
// frame's size) and re-exposes the frame to it. Returns the exposure used.
float MatchBrightness(uint16_t* frame, uint16_t* scratch, int width, int height, float reference);

// result[i] = sums[i] / count, rounded down. False (nothing written) for a count of 0.
bool MeanOfSums(const uint32_t* sums, size_t samples, uint32_t count, uint16_t* result);

// "<first file's name without extension>_plus_<stacked - 1>_<kind word>"; "MyImage"
// stands for an empty name. kindWord is the translated "Masterdark" / "Masterflat" / "Masterlight".
QString DefaultName(const QString& firstPath, int stacked, const QString& kindWord, const QString& emptyName);

} // namespace Stacking
