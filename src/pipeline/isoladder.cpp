// The ISO ladder (see isoladder.h). After 12800 the ladder doubles, and above
// 819200 it continues with one, two and four million.
#include "pipeline/isoladder.h"

#include <cmath>
#include <limits>

namespace IsoLadder {
namespace {

constexpr float kTop = std::numeric_limits<float>::infinity();

const SStep kSteps[STEPS] = {
    {50, "iso000000", 0.37f},       {80, "iso000080", 0.76f},       {100, "iso000100", 1.01f},
    {125, "iso000125", 1.32f},      {200, "iso000200", 2.15f},      {250, "iso000250", 2.65f},
    {400, "iso000400", 3.92f},      {500, "iso000500", 4.64f},      {800, "iso000800", 6.44f},
    {1000, "iso001000", 7.43f},     {1250, "iso001250", 8.52f},     {1600, "iso001600", 9.84f},
    {2000, "iso002000", 11.15f},    {2500, "iso002500", 12.56f},    {3200, "iso003200", 14.25f},
    {4000, "iso004000", 15.91f},    {5000, "iso005000", 17.68f},    {6400, "iso006400", 19.79f},
    {8000, "iso008000", 21.83f},    {10000, "iso010000", 24.01f},   {12800, "iso012800", 26.57f},
    {25600, "iso025600", 34.72f},   {51200, "iso051200", 44.36f},   {102400, "iso102400", 55.59f},
    {204800, "iso204800", 68.54f},  {409600, "iso409600", 83.32f},  {819200, "iso819200", 100.03f},
    {1000000, "iso1million", 105.23f}, {2000000, "iso2million", 124.62f}, {4000000, "iso4million", kTop},
};

constexpr float kTargets[4] = {0.0025f, 0.0071f, 0.0165f, 0.01f};
// The source noise at which a level's target holds as it is; other photos scale it
// (tuned on the tune half of the photo validation set: the result falls to about
// 2 % of the source's noise value where the best step of the ladder lies).
constexpr float kReferenceSource = 0.355f;
// Distances to the target closer than this share of it count as a tie.
constexpr float kTieShare = 0.01f;

} // namespace

const SStep& Step(int index) { return kSteps[index < 0 ? 0 : index >= STEPS ? STEPS - 1 : index]; }

int StepOfX(float x)
{
    // NaN compares false with every bound and would otherwise fall through to the strongest step.
    if (!std::isfinite(x))
        return -1;
    for (int i = 0; i < STEPS - 1; ++i)
        if (x < kSteps[i].below)
            return i;
    return STEPS - 1;
}

int StepOfNoise(float value) { return StepOfX(value * 100.0f); }

int StepOfIso(float iso)
{
    for (int i = 0; i < STEPS; ++i)
        if (float(kSteps[i].iso) == iso)
            return i;
    return -1;
}

float LevelTarget(ELevel level) { return kTargets[level < 0 || level > 3 ? 3 : level]; }

float WalkTarget(ELevel level, float sourceNoise)
{
    if (!std::isfinite(sourceNoise) || sourceNoise <= 0.0f)
        return LevelTarget(level);
    return LevelTarget(level) * sourceNoise / kReferenceSource;
}

int Walk(IWalkHost& host, float startIso, float target, float flatShare)
{
    constexpr int kMaxPasses = 28;
    bool measured[STEPS] = {};
    float current = startIso;
    int direction = 0, reversals = 0, best = -1;
    float bestDistance = 100.0f, bestValue = 0.0f, previous = 0.0f;
    for (int passes = 0; passes < kMaxPasses; ++passes) {
        const float n = host.ResultValue();
        const int i = StepOfIso(current);
        if (i >= 0)
            measured[i] = true;
        const float d = std::fabs(n - target);
        // Two steps about as near the target: the stronger one wins only where the
        // weaker one leaves noise above the target; otherwise detail is worth more.
        const bool tie = best >= 0 && i >= 0 && std::fabs(d - bestDistance) <= kTieShare * target;
        const bool take = tie ? (i > best ? bestValue > target : !(n > target)) : d < bestDistance;
        // Climbing, a result that hardly falls any more shows the photo's own structure,
        // not noise: the step is kept and the climb ends here. An unchanged value is
        // a step without a preset (nothing was computed): it is passed as before.
        const bool flat = flatShare > 0.0f && direction == 1 && i >= 0 && n != previous &&
                          n > (1.0f - flatShare) * previous;
        if (take || flat) {
            bestDistance = d;
            bestValue = n;
            best = i;
        }
        previous = n;
        int next = 0;
        if (!(n > target) || flat) {
            if (i <= 0)
                break;
            next = i - 1;
            reversals += direction == 1 ? 1 : 0;
            direction = -1;
        } else {
            if (i == STEPS - 1)
                break;
            next = i + 1;  // a start off the ladder (i = -1) goes to step 0
            reversals += direction == -1 ? 1 : 0;
            direction = 1;
        }
        host.Pass();
        // A step measured before is not computed again: the walk has turned and ends.
        if (!measured[next]) {
            current = float(kSteps[next].iso);
            host.Select(kSteps[next].iso, true);
        }
        if (reversals > 0)
            break;
    }
    host.Done();
    if (best >= 0)
        host.Select(kSteps[best].iso, true);
    return best;
}

} // namespace IsoLadder
