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
// The target of a level on a photo whose source noise value is sourceNoise: the
// level's target scaled with the source noise, so that a quiet or finely textured
// photo is not pushed to the noise floor of a noisy one. A source without a finite
// positive value gets the level's target.
float WalkTarget(ELevel level, float sourceNoise);
// How much a step's result must fall below the previous step's for the climb to go
// on (the automatic denoise's walk; see Walk).
constexpr float FLAT_SHARE = 0.15f;

// What the walk over the ladder needs of the program: the noise value of the
// last computed result, and choosing the preset of an ISO (which computes the
// image before it returns). Select may find no preset for the ISO and do nothing.
class IWalkHost {
public:
    virtual ~IWalkHost() = default;
    virtual float ResultValue() const = 0;
    // Chooses the preset of iso; unlessSelected: not when it is the chosen one already.
    virtual void Select(int iso, bool unlessSelected) = 0;
    // One more pass of the walk (the engine's search counter).
    virtual void Pass() {}
    // The search is over; the final choice follows.
    virtual void Done() {}
};

// Walks from startIso (on the ladder or not) towards the target: down while the
// result is at or below it, up while above, choosing each neighbour not measured
// yet; it ends at the first crossing, at a ladder end or after 28 passes, then
// chooses the visited step whose result came nearest the target; of two steps
// within 1 % of the target of each other, the stronger only when the weaker leaves
// noise above the target. With a flatShare above 0, a climbing step whose result
// fell by less than that share of the previous result also ends the climb and is
// the one kept: the noise is gone as far as the measure can tell it from the
// photo's structure. Returns the kept step, -1 when there is none.
int Walk(IWalkHost& host, float startIso, float target, float flatShare = 0.0f);

} // namespace IsoLadder
