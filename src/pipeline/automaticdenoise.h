// Denoise this photo automatically: the one road from a photo's source to the
// ladder step it keeps, which the denoise area and the batch both take. The
// source is read once (its noise value, its noisiest brightness band's and its
// chroma noise); a photo blown or crushed throughout has no reading and gets no
// step. The walk climbs from the source's step, or from its noisiest band's
// where that is clearly noisier (IsoLadder::WalkSource), towards the level's
// target on the source's noise, then climbs on and takes the level's side
// (IsoLadder::Walk). Without a level the source's own step is chosen.
//
// The caller's host runs a step's preset and reads its result (IsoLadder::IWalkHost);
// what it reads of a result is bounded by the source's noise here, so that a
// result the measure reads noisier than its source (texture, clipping) counts as
// no denoise at all on either road.
#pragma once

#include <cstdint>

#include "pipeline/isoladder.h"

namespace AutomaticDenoise {

// What the automatic denoise reads of a photo's source, on the noise-value scale.
struct SSourceReading {
    float noise = 0.0f;  // NaN: no reading, blown or crushed throughout
    float peak = 0.0f;   // the noisiest brightness band's
    float chroma = 0.0f; // the chroma noise's sigma (16-bit scale)
};

// From this many pixels the walk measures the steps it visits on the photo's noise
// tiles (CPostProcessing::MeasureOnTiles) and computes only the kept step on the
// whole photo: both measures read the same noise within a few per cent, and a
// walk over a 24 MP photo then costs what one over a small one does.
constexpr long long TILE_MEASURE_FROM = 2000000;
inline bool MeasuresOnTiles(int width, int height) { return (long long)width * height >= TILE_MEASURE_FROM; }

// Reads an RGB48 source (width x height) in one pass over its blocks, and lays
// the engine's denoise rectangles out on it for the result measures that follow.
SSourceReading ReadSource(int width, int height, const uint16_t* rgb);

// The ISO of the source's own step; NaN where the source has no reading.
float SourceIso(const SSourceReading& source);

// The ISO the walk climbs from when the shown step is shownIso: the noisiest
// band's step where shownIso is the source's own step and the band lies on a
// higher one; otherwise shownIso itself (a project's step, an earlier walk's start).
float ClimbStartIso(float shownIso, const SSourceReading& source);

// Chooses the step of level on the host and returns it (-1: none, nothing chosen):
// the walk from ClimbStartIso(shownIso, source), or without a level the source's
// own step. Nothing is chosen for a source without a reading.
int Choose(IsoLadder::IWalkHost& host, const SSourceReading& source, IsoLadder::ELevel level, float shownIso);

} // namespace AutomaticDenoise
