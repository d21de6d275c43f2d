// The ISO ladder of the automatic denoise: thirty ISO steps, each with the theme
// icon that shows it and the upper bound of the noise values it stands for, and
// the result-noise targets of the automatic levels. The post-processing dock and
// Services::IsoLevelOfNoise both read this one table.
#pragma once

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
// photos, noise growing with brightness). So the walk climbs on from its kept
// step while the next step's distance is lower by more than fall and it takes
// away less than removed of the source's sigma more than the step before: a step
// that takes away more is eating texture once the noise is gone, and where the
// estimate misjudges (its sigma read high on a finely textured photo, which makes
// the distance favour strong steps) this bounds the loss. Where the climb does
// not move, the walk's own step may lie past the best (little noise, steps that
// differ little): the walk then goes one step down where that step reads a
// smaller distance. Chosen on the tune half of the validation set, replayed on
// the tiles' own readings (tests/tuning/walktune.cpp, the pair's share 0.2): with
// a bound of 0.03 to 0.035 on the removed share 26 of 30 cases keep a step within
// one of the best (0.025: 24, 0.04: 25, unbounded 24 with the forest path's
// photon noise 0.51 dB off), all 30 within 0.5 dB, mean gap 0.043 to 0.045 dB;
// 0.0325 is kept. Going down as far as each step reads smaller: mean 0.038 dB, no
// case more within one step; without the step down 24 cases, the forest path at
// 30 of 255 0.65 dB off. Every fall above 0 lost on "homogen" (0.0005: mean 0.060
// dB, the lake at night with photon noise 0.39 dB off). The levels differ after
// the climb, not in it (SClimb::shift).
// A step past the removed bound is still climbed where its distance falls by more
// than gain times the removed share it adds: a clear gain for what it takes away
// is noise still there, not texture. On the tune half 0.5 kept every case where it
// was (30 within 0.5 dB, 26 within one step) and lowered the mean gap from 0.043
// to 0.041 dB; 0.3 let the forest path's photon noise climb 0.37 dB off, 0.1 0.51
// dB. On the check half the dusk shore at 10 of 255, which stopped three steps low
// (0.45 dB off), now keeps the best step.
// Steps read on a JPEG's pair or on tiles without texture (SStepReading::unbounded,
// see pipeline/tilereading.h) are not bounded by the removed share. A JPEG's best
// step lies five to nine steps above the walk's start, each step taking 0.1 to 0.2
// of the sigma more. On the validation set through a JPEG of quality 90, tune
// half, the bound kept 19 of 30 cases within 0.5 dB (mean gap 0.61 dB), without
// it 23 (0.37 dB); the check half 17 and 28 of 35.
// A camera's JPEG, whose noise its demosaicing shares between neighbours
// (SStepReading::shared), defeats the pair: its distances rise from the weakest
// step on, and the walk kept steps 0.5 to 5 dB below the best. There the climb
// rises from the walk's step to the step of sharedRise times its noise bound,
// without reading the steps: the source reads that noise whole, and on camera
// noise the best step lies 1.4 to 2 times the walk's step's noise above it (in
// steps, four or five up to ISO 12800, two or three of the doubling steps above).
// On the tune half of validationset::CameraPhotos (walktune --camera, replayed)
// 1.6 gave the smallest mean gap, 0.11 dB (1.5: 0.13, 1.7 and 1.8: 0.11, 2.0:
// 0.13, 1.4: 0.21 dB with the fog at ISO 12800 0.83 dB off), 15 of 16 cases
// within 0.5 dB of the ladder's best (the sun beams at ISO 3200, whose quality
// rises to the ladder's last step, 0.62 dB); on the check half all 16, mean 0.08 dB.
struct SClimbBounds {
    double removed = 0.0325;
    double fall = 0.0;
    double gain = 0.5;
    double sharedRise = 1.6;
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
// smaller distance. Where kept reads shared, the step of bounds.sharedRise times
// its noise bound. kept itself when the host reads nothing.
int ClimbOn(IWalkHost& host, int kept, SClimbBounds bounds = {}, bool climb = true);
// The level's own step next to kept (climb.shift): kept + shift where it lies on the
// ladder and not below lowest, both steps are read (keptReading null: not read) and
// the neighbour's distance lies at most climb.shiftCost above keptReading's (an
// infinite cost: any neighbour, unread), or keptReading is shared (its distances
// do not tell the neighbours apart); else kept.
int ShiftForLevel(IWalkHost& host, int kept, const SClimb& climb, int lowest, const SStepReading* keptReading);

} // namespace IsoLadder
