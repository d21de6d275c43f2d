// Denoise this photo automatically: the one road from a photo's source to the
// ladder step it keeps, which the denoise area and the batch both take. The
// source is read once (its noise value, its noisiest brightness band's and its
// chroma noise), on its blocks' fine scale or, where a development shared the
// noise between neighbours, on its flat areas whole (SFlatRule), and with it how
// soft the photo is at its pixels (MP_PhotoSoftness), held near the sensor's
// noise where the program developed a camera RAW itself; a photo blown or crushed
// throughout has no reading and gets no step. The walk climbs from
// the source's step, or from its noisiest band's where that is clearly noisier
// (IsoLadder::WalkSource), towards the level's
// target on the source's noise, then climbs on and takes the level's side
// (IsoLadder::Walk). Without a level the source's own step is chosen.
//
// The caller's host runs a step's preset and reads its result (IsoLadder::IWalkHost);
// what it reads of a result is bounded by the source's noise here, so that a
// result the measure reads noisier than its source (texture, clipping) counts as
// no denoise at all on either road.
#pragma once

#include <cstdint>

#include "engine/noise/MP_developednoise.h"
#include "engine/noise/MP_flatnoise.h"
#include "engine/noise/MP_noiselevel.h"
#include "pipeline/isoladder.h"

namespace AutomaticDenoise {

// What the automatic denoise reads of a photo's source, on the noise-value scale.
struct SSourceReading {
    float noise = 0.0f;  // NaN: no reading, blown or crushed throughout
    float peak = 0.0f;   // the noisiest brightness band's
    float chroma = 0.0f; // the chroma noise's sigma (16-bit scale)
    // Read on the flat areas, which read it other than the blocks do (more than
    // SFlatRule::differ apart): noise the development shared between neighbours
    // (demosaicing, sharpening, in-camera noise reduction), which the fine-scale
    // blocks see only part of. The ladder's distances then rank weak steps first,
    // so the walk's readings are marked shared (IsoLadder::SStepReading::shared).
    bool shared = false;
    // The flat areas say the blocks read no more noise than there is: they stand
    // (SFlatRule) and read what the blocks read, or, too few to stand, read more
    // (FewFlatReadAbove). Where the walk's first step then already leaves less than
    // "homogen"'s target, the fine scale lost the noise at once, as it does where a
    // camera's noise reduction or demosaicing left it coarser than white noise
    // through a JPEG: a JPEG's pair is drawn white and its distances cannot see
    // that noise, so those readings too are marked shared (tests/tuning/NOTES.md).
    bool confirmed = false;
    // The photo is soft at its pixels (MP_PhotoSoftness at least MP_SOFT_PHOTO): the
    // walk's readings are marked so (IsoLadder::SStepReading::soft).
    bool soft = false;
    // The flat areas' luminance noise over their per-channel sigma where their
    // reading is taken: 1 for white noise, more where a development sharpened the
    // luminance or smoothed the chroma (IsoLadder::SStepReading::luma).
    float luma = 1.0f;
    // A camera RAW's sensor noise on the noise-value scale (ReadSource); 0 for other photos.
    float sensor = 0.0f;
};

// From this many pixels the walk measures the steps it visits on the photo's noise
// tiles (CPostProcessing::MeasureOnTiles) and computes only the kept step on the
// whole photo: both measures read the same noise within a few per cent, and a
// walk over a 24 MP photo then costs what one over a small one does.
constexpr long long TILE_MEASURE_FROM = 2000000;
inline bool MeasuresOnTiles(int width, int height) { return (long long)width * height >= TILE_MEASURE_FROM; }

// When the flat areas' reading (MP_EstimateFlatNoise) stands for the source's noise
// rather than the blocks' fine-scale one (MP_EstimateSourceNoiseSigmas): where the
// chroma says the noise is shared (the flat areas' chroma at least sharedChroma
// times the blocks'; white noise reads 0.9 to 1.35, the developments 2 to 16),
// the flat areas are enough and flat (texture read as noise lifts the structure,
// which is read over the noise, so smooth content on little noise lifts it too;
// texture lifts its luminance far above its chroma), and the flat areas read not
// more than mostOverBlocks times the blocks: a development's sharing takes at most
// about two thirds of the noise off the fine scale, far more is fine texture read
// as noise (a RAW of gravel at a low ISO). The flat areas' reading is then taken
// even where both agree: the blocks hold shared noise only through a gain learned
// on one development, and on the tune half's camera JPEGs they read 0.73 to 1.33
// of the true noise where they agreed, the flat areas 0.81 to 1.15. Both within
// differ of each other confirm the source (SSourceReading::confirmed). Enough:
// leastWindows, or fewWindows that are at least leastShare of the windows read;
// a photo mostly of foliage holds few flat windows, while a large photo whose few
// flat ones are a sliver of it reads its texture there. Where the blocks read less
// than 1 / lostOverBlocks of the flat areas, the fine scale lost most of the noise
// to the development's sharing and no reading of the blocks holds it; there
// fewestWindows are enough (dense foliage through a camera's JPEG or a RAW's
// demosaicing: the blocks 0.41 to 0.49 of the true noise, the flat areas 0.99 to
// 1.22). The runs that chose them are in tests/tuning/NOTES.md.
struct SFlatRule {
    double sharedChroma = 2.0;
    int leastWindows = 100;
    int fewWindows = 50;
    double leastShare = 0.05;
    int fewestWindows = 10;
    double lostOverBlocks = 2.2;
    double mostStructure = 550.0;
    double mostLumaOverChroma = 4.0;
    double differ = 1.25;
    double mostOverBlocks = 4.0;
};
// The flat windows' coarse structure over what noise alone gives (the bands'
// MP_FlatNoiseBand::structure, a geometric mean by their weight); 0 with no band.
double FlatStructure(const MP_FlatNoise& flat);
// The windows the bands read, flat or not.
int WindowsRead(const MP_FlatNoise& flat);
bool TakesFlatReading(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule = {});
// Whether the flat areas stand as for TakesFlatReading and read within differ of the blocks.
bool FlatReadingAgrees(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule = {});
// Whether flat areas too few to stand (TakesFlatReading), but at least
// SFlatRule::fewestWindows and as flat and shared as it asks, read more than
// differ times the blocks (and not more than mostOverBlocks): too few to read the
// noise by, enough to say the blocks do not read texture over it.
bool FewFlatReadAbove(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule = {});

// Reads an RGB48 source (width x height) on its blocks and its flat areas, and
// lays the engine's denoise rectangles out on it for the result measures that follow.
// A camera RAW the program developed itself carries its sensor's noise as the
// development left it (`sensor`, read on the mosaic: MP_SensorSigmaOfBlocks; zero
// for other photos). Where it carries its blocks, their noise on the photo's flat
// blocks is the reading (MP_SensorSigmaOnFlat): on the developed photo a low ISO's
// fine texture passes for noise, and the demosaicing hides half the noise from the
// fine scale, where the mosaic holds each site's own. Otherwise the reading is held
// within SENSOR_LEAST and SENSOR_MOST of it, and one lifted to it is marked shared,
// as the flat areas' reading of shared noise is (SSourceReading::shared). So is
// every reading of a RAW whose sensor's noise reaches SENSOR_SHARED_FROM (a sigma
// on the developed photo's 16-bit scale): there the demosaiced noise outweighs the
// texture, and a pair the climb reads white at the fine scale ranks weak steps
// first (the kite at ISO 3200 kept ISO 2500 against 12800; chosen on the RAW set's
// tune half between 713, where a textured photo at ISO 100 loses, and 1040, where
// one at ISO 3200 gains; tests/tuning/NOTES.md). Where the tiles draw their pair as the
// sensor's noise (CTileReading::Sensor), the marks do not hold: that pair's
// distances rank the steps; the marks serve where it cannot be drawn.
constexpr double SENSOR_LEAST = 0.8, SENSOR_MOST = 1.25;
constexpr float SENSOR_SHARED_FROM = 900.0f;
// On those readings, where the sensor's pair cannot be drawn, the shared climb
// rises at least to the step of SENSOR_LEAST_RISE times the sensor's noise
// (IsoLadder::SStepReading::least). Its rise counts from
// the source's reading, which the demosaicing holds down on smooth photos (the cat
// at ISO 12800 read 0.91 of its noise and kept ISO 6400 against 51200), while on
// the RAW set's tune half the best step lay at 0.98 to 3.9 times the sensor's
// noise; 1.5 was chosen there, the most that costs no tune case anything
// (tests/tuning/NOTES.md).
constexpr double SENSOR_LEAST_RISE = 1.5;
SSourceReading ReadSource(int width, int height, const uint16_t* rgb, const MP_SensorSigma& sensor = {});

// The ISO of the source's own step; NaN where the source has no reading.
float SourceIso(const SSourceReading& source);

// The ISO the walk climbs from when the shown step is shownIso: the noisiest
// band's step where shownIso is the source's own step and the band lies on a
// higher one; otherwise shownIso itself (a project's step, an earlier walk's start).
float ClimbStartIso(float shownIso, const SSourceReading& source);

// Chooses the step of level on the host and returns it (-1: none, nothing chosen):
// the walk from ClimbStartIso(shownIso, source), or without a level the source's
// own step. Nothing is chosen for a source without a reading. Where the source
// carries a sensor reading, no step above that of SENSOR_MOST_KEPT times it (or
// the source's own, if higher) is kept: on a textured RAW at a low ISO the
// results read the texture as noise left and the climb goes on past the best (on
// the RAW set's tune half the astronaut at ISO 100 kept ISO 800 against 200, below
// its input; tried at 2, 3 and 5 times, tests/tuning/NOTES.md).
constexpr double SENSOR_MOST_KEPT = 3.0;
int Choose(IsoLadder::IWalkHost& host, const SSourceReading& source, IsoLadder::ELevel level, float shownIso);

} // namespace AutomaticDenoise
