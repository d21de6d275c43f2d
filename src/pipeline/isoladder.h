// The ISO ladder of the automatic denoise: thirty ISO steps, each with the theme
// icon that shows it and the upper bound of the noise values it stands for, and
// the result-noise targets of the automatic levels. The post-processing dock and
// Services::IsoLevelOfNoise both read this one table.
#pragma once

#include <limits>

namespace IsoLadder {

constexpr int STEPS = 30;

struct SStep {
    int iso;
    const char* icon;  // theme icon name; step 0 shows "iso000000", not its ISO
    float below;       // x = value x 100 below this (strictly) belongs to the step; the last has none
};

// The steps in ascending order.
const SStep& Step(int index);

// The step of x = value x 100: the first whose bound x stays below, 29 when none.
// A non-finite x is no level: -1.
int StepOfX(float x);
// The step of a noise value (x = value x 100 in single precision); -1 when not finite.
int StepOfNoise(float value);
// The step whose ISO equals iso exactly; -1 for a value off the ladder.
int StepOfIso(float iso);

// Result-noise targets of the automatic levels, on the noise-value scale.
enum ELevel { eLevelSoft = 0, eLevelEven = 1, eLevelGrainy = 2, eLevelNone = 3 };
float LevelTarget(ELevel level);
// The target of a level on a photo whose source noise value is sourceNoise: a
// share of the source noise ("homogen" 2.5 %, "weich" a little less, "körnig"
// more), so that a quiet or finely textured photo is not pushed to the noise floor
// of a noisy one. A source without a finite positive value gets the level's target.
float WalkTarget(ELevel level, float sourceNoise);

// Once the remaining noise has reached the level's target, the fine-scale measure
// goes flat while a stronger step may still gain several dB (smooth and dark
// photos, noise growing with brightness). So the walk climbs on from its kept step
// while the next step's distance (SStepReading) is lower by more than fall and it
// takes away less than removed of the source's sigma more than the step before: a
// step that takes away more is eating texture once the noise is gone. A step past
// that bound is still climbed where its distance falls by more than gain times the
// share it adds: a clear gain is noise still there. Where the climb does not move,
// the walk's own step may lie past the best, and the walk goes one step down where
// that step reads a smaller distance (on a RAW's sensor pair, as far as the
// distances fall: SStepReading::sensor). Unbounded readings (a JPEG's pair, tiles
// without texture) are not bounded by the removed share; on shared readings (a
// camera's JPEG, whose distances rank weak steps first) the climb rises to the step
// of sharedRise times the source's noise (SStepReading::source) without reading the
// steps, as the best step lies 2 to 2.9 times that noise above it on camera noise.
// It counts from the source, not from the kept step: the walk goes at once to its
// least climb, two steps that take the noise bound 1.25 times up below ISO 12800
// and 1.6 times above it, where the ladder doubles, so a rise on the kept step's
// bound grew with where the source lay on the ladder, not with its noise. On unsure
// readings the results decide (finished, structure). The values were chosen on the
// tune half with noctaro_walktune and noctaro_devtune; their runs are in
// tests/tuning/NOTES.md.
struct SClimbBounds {
    double removed = 0.0325;
    double fall = 0.0;
    double gain = 0.5;
    double sharedRise = 2.4;
    // Outside a JPEG (noise a development shared, read on the flat areas of a 16-bit
    // photo) the rise is sharedLumaRise times the noise's luminance share
    // (SStepReading::luma): the ladder's steps are set for white noise, whose
    // luminance carries a sigma's share, and a development that sharpens the
    // luminance or smooths the chroma puts more of the same sigma there, which only
    // a stronger step reaches (the share is at most 1.63 where the flat reading
    // stands, AutomaticDenoise::SFlatRule::mostLumaOverChroma). There "weich" takes
    // its stronger side only where that step's result reads less noise than the kept
    // one's by more than softer of it: once the noise is gone a stronger step
    // smooths nothing and leaves coarse blotches.
    double sharedLumaRise = 1.3;
    double softer = 0.03;
    // On a photo soft at its pixels (SStepReading::soft) the best step lies further:
    // a stronger step takes noise there and no detail. The shared climb rises this
    // many steps more outside a JPEG, and softStepsOnJpeg on a JPEG's readings, whose
    // rise is larger already: two more there overshot the best on smooth photos
    // through a JPEG that read soft.
    int softStepsOutsideJpeg = 2;
    int softStepsOnJpeg = 1;
    // On unsure readings the results decide: what the flat areas keep once the
    // noise is gone is the photo's own (its floor, read as the least the kept step
    // and the probe steps above it leave), and a step is finished once the noise it
    // leaves above that floor is at most finished of the source's. The climb goes to
    // the first finished step, but never to one whose removal's correlation with the
    // result's detail rises by more than structure over the step before: that
    // removal follows the photo, not its noise.
    int probe = 3;
    double finished = 0.25;
    double structure = 0.3;
};

// How many steps above the source's step the walk climbs at least and at most.
// Once the noise is gone, the result's measure reads the photo's own fine structure
// (2 to 3 % of the source's noise, flat over many steps), so the crossing of the
// target alone cannot find the best step; the ladder's steps are calibrated to the
// source's noise, and the best step lies one to four steps above the source's own.
struct SClimb {
    int least, most;
    bool onEstimate = false; // climbs on past the kept step while its reading says so (ClimbOn)
    SClimbBounds bounds{};
    // After the climb the level takes the step shift away from the kept one (+1
    // "weich": smoother, -1 "körnig": more grain) where that step's distance reads at
    // most shiftCost (in the distances' units, the source's noise variance) above
    // the kept step's; unread, it keeps its step (see ShiftForLevel).
    int shift = 0;
    double shiftCost = 0.0;
};
SClimb LevelClimb(ELevel level);

// The noise value whose step the climb counts from, for a source whose noise value
// is source and whose noisiest brightness band reads peak. Noise that grows with
// brightness (photon noise) is strongest in the light parts, which a mean over the
// photo underrates most on dark and smooth photos; the ladder's step must denoise
// them too. Where the band reads clearly above the mean (more than PEAK_MARGIN
// above it), the band counts; otherwise the mean, so that uniform noise, whose
// bands differ only by the estimate's spread, keeps its step.
constexpr float PEAK_MARGIN = 0.2f;
float WalkSource(float source, float peak);

// What a step's run on the photo's noise tiles says beyond its remaining noise
// (see pipeline/tilereading.h): the mean squared distance of its result on a
// recorrupted copy from the pair's reference, in units of the source's noise
// variance, which is its error against the clean photo plus a constant of the
// photo, so that a smaller distance is a better step; the PSNR that error is
// estimated at (for the log only: it subtracts a constant many times the noise
// variance, read with the sigma's error, so strong steps read it several dB off,
// and where the noise is clipped at black or white all at its ceiling, while
// their distances still differ); and the root mean square of what it took
// away from the source, as a share of the source's noise sigma.
struct SStepReading {
    double distance = 0.0;
    double estimate = 0.0;
    double removed = 0.0;
    // Read where the climb does not bound the removed share (a JPEG's pair, tiles
    // without texture: see pipeline/tilereading.h), so it is not read there
    // unless asked (NaN).
    bool unbounded = false;
    // Read on a JPEG's pair where the photo's noise is shared by neighbours as a
    // camera makes it (see pipeline/tilereading.h): the distances then rank weak
    // steps first and the climb does not follow them (SClimbBounds::shared).
    bool shared = false;
    // Read on a JPEG's pair (SClimbBounds::sharedRise and sharedLumaRise).
    bool jpeg = false;
    // Read on a photo soft at its pixels (SClimbBounds::softStepsOutsideJpeg and softStepsOnJpeg).
    bool soft = false;
    // The source's luminance noise over its per-channel sigma (1 for white noise;
    // SClimbBounds::sharedLumaRise).
    double luma = 1.0;
    // The source's noise value the walk counts from (WalkSource), on the noise-value
    // scale; the shared climb rises from it (SClimbBounds::sharedRise), and not at
    // all where it is not given (NaN).
    double source = std::numeric_limits<double>::quiet_NaN();
    // The noise value the shared climb rises to at least, NaN for none: a camera
    // RAW's sensor noise read on its mosaic, which the demosaicing hides in part
    // from every reading of the developed photo (AutomaticDenoise::SENSOR_LEAST_RISE).
    double least = std::numeric_limits<double>::quiet_NaN();
    // Read where the tiles' noise readings are unsure of the noise (see
    // pipeline/tilereading.h): the distances are no guide there, and the climb goes
    // by what the step's result says of itself (pipeline/resultcheck.h): the share
    // of the flat areas' noise it leaves, at every scale, and the correlation of
    // what it takes away with the result's detail. NaN where not read.
    bool unsure = false;
    // Read on a pair drawn as a camera RAW's sensor noise (see pipeline/tilereading.h):
    // its distances follow the noise, so the climb goes down as well as up while
    // they fall, and no mark of the source's makes it shared.
    bool sensor = false;
    double left = std::numeric_limits<double>::quiet_NaN();
    double structure = std::numeric_limits<double>::quiet_NaN();
};

// What the walk over the ladder needs of the program: the noise value of the
// last computed result, and choosing the preset of an ISO (which computes the
// image before it returns). Select may find no preset for the ISO and do nothing.
class IWalkHost {
public:
    virtual ~IWalkHost() = default;
    virtual float ResultValue() const = 0;
    // The reading of the percent preset of iso; false when the host cannot read
    // steps so (the walk then keeps what it found).
    virtual bool Read(int /*iso*/, SStepReading& /*reading*/) { return false; }
    // Chooses the preset of iso; unlessSelected: not when it is the chosen one already.
    virtual void Select(int iso, bool unlessSelected) = 0;
    // One more pass of the walk (the engine's search counter).
    virtual void Pass() {}
    // The search is over; the final choice follows.
    virtual void Done() {}
};

// Walks up from startIso (a start off the ladder lies below step 0): it goes at
// once to climb.least steps above the start (at least one when the start is off
// the ladder; the steps passed are not computed), then one step at a time; it ends at the first result at or below the target, at climb.most
// above the start or at the ladder's end, then chooses the visited step whose
// result came nearest the target; of two steps within 1 % of
// the target of each other, the stronger only when the weaker leaves noise above
// the target. It never walks below the start: on no photo of the validation set
// did a weaker step than the source's own win. Returns the kept step, -1 when
// there is none. passes bounds the steps read (both roads read WALK_PASSES, see
// pipeline/automaticdenoise.h).
// The kept step is then settled by ClimbOn, which climbs only with climb.onEstimate
// and otherwise may go one step down, and moved to the level's side of it by
// ShiftForLevel, never below the start.
constexpr int WALK_PASSES = 28;
int Walk(IWalkHost& host, float startIso, float target, SClimb climb, int passes = WALK_PASSES);
// From step kept, the steps above while each next one reads a distance smaller by
// more than bounds.fall and takes away less than bounds.removed more (see
// SClimbBounds; only where climb); where none does, the step below if it reads a
// smaller distance, and on a sensor's readings the steps below while each reads a
// smaller one. Where kept reads shared, the step of bounds.sharedRise (outside
// a JPEG sharedLumaRise times the luminance share) times the source's noise, never
// below kept nor below the step of the reading's least, on a soft photo
// softStepsOutsideJpeg (on a JPEG's readings softStepsOnJpeg) above it. kept
// itself when the host reads nothing.
int ClimbOn(IWalkHost& host, int kept, SClimbBounds bounds = {}, bool climb = true);
// The level's own step next to kept (climb.shift): kept + shift where it lies on the
// ladder and not below lowest, both steps are read (keptReading null: not read) and
// the neighbour's distance lies at most climb.shiftCost above keptReading's (an
// infinite cost: any neighbour, unread), or keptReading is shared (its distances
// do not tell the neighbours apart; outside a JPEG "weich" then asks the results,
// see SClimbBounds::softer); else kept.
int ShiftForLevel(IWalkHost& host, int kept, const SClimb& climb, int lowest, const SStepReading* keptReading);

} // namespace IsoLadder
