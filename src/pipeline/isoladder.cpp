// The ISO ladder (see isoladder.h). After 12800 the ladder doubles, and above
// 819200 it continues with one, two and four million.
#include "pipeline/isoladder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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
// The source noise at which a level's target holds as it is; other photos scale
// it: "homogen" ends where the result's noise falls to 2.5 % of the source's.
constexpr float kReferenceSource = 0.284f;
// Each level's target as a share of the "homogen" one: "weich" aims a little
// lower and may climb one step further, "körnig" aims higher and climbs one step
// less. Plain ratios of the level targets ran "weich" to its climb's end and
// stopped "körnig" at its first step.
constexpr float kShareOfEven[4] = {0.95f, 1.0f, 1.3f, 0.01f / 0.0071f};
// The three levels share the climb; each then takes its own side of the step it
// keeps (SClimb::shift): "weich" the next stronger step, "körnig" the next weaker
// one (never below the walk's start). The level is the user's choice of look, so
// it takes its side at any cost: with a cost on the distances the three levels
// mostly kept one step and the user's only control did nothing. "homogen" stays
// the level held to the best step. (Runs: tests/tuning/NOTES.md.)
constexpr double kLevelShiftCost = std::numeric_limits<double>::infinity();
constexpr SClimb kClimbs[4] = {{2, 5, true, {}, 1, kLevelShiftCost},
                               {2, 4, true, {}, 0, 0.0},
                               {2, 3, true, {}, -1, kLevelShiftCost},
                               {2, 4, false}};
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
    const int i = level < 0 || level > 3 ? 3 : level;
    return LevelTarget(eLevelEven) * sourceNoise / kReferenceSource * kShareOfEven[i];
}

SClimb LevelClimb(ELevel level) { return kClimbs[level < 0 || level > 3 ? 3 : level]; }

// The margin lies between what uniform noise's bands read above the mean (texture)
// and what photon noise's do (tests/tuning/NOTES.md).
float WalkSource(float source, float peak)
{
    return std::isfinite(peak) && std::isfinite(source) && peak > source * (1.0f + PEAK_MARGIN) ? peak : source;
}

namespace {
int ClimbOnReading(IWalkHost& host, int kept, SClimbBounds bounds, bool climb, SStepReading& at, bool& read);
} // namespace

int Walk(IWalkHost& host, float startIso, float target, SClimb climb, int passes)
{
    const int start = StepOfIso(startIso);
    // The steps below the least climb are not computed: the walk goes there at once.
    int i = std::min(STEPS - 1, start + std::max(climb.least, 1));
    if (climb.least > 0 || start < 0) {
        host.Pass();
        host.Select(kSteps[i].iso, true);
    } else {
        i = start;
    }
    int best = -1;
    float bestDistance = 100.0f, bestValue = 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        const float n = host.ResultValue();
        const float d = std::fabs(n - target);
        // Two steps about as near the target: the stronger one wins only where the
        // weaker one leaves noise above the target; otherwise detail is worth more.
        const bool tie = best >= 0 && std::fabs(d - bestDistance) <= kTieShare * target;
        if (tie ? bestValue > target : d < bestDistance) {
            bestDistance = d;
            bestValue = n;
            best = i;
        }
        if (!(n > target) || i - start >= climb.most || i == STEPS - 1)
            break;
        ++i;
        host.Pass();
        host.Select(kSteps[i].iso, true);
    }
    if (best >= 0) {
        SStepReading reading;
        bool read = false;
        best = ClimbOnReading(host, best, climb.bounds, climb.onEstimate, reading, read);
        best = ShiftForLevel(host, best, climb, std::max(start, 0), read ? &reading : nullptr);
    }
    host.Done();
    if (best >= 0)
        host.Select(kSteps[best].iso, true);
    return best;
}

namespace {

// Whether the climb goes from one step to the next, stronger one (see SClimbBounds).
bool Climbs(const SStepReading& from, const SStepReading& to, const SClimbBounds& bounds)
{
    const double drop = from.distance - to.distance;
    if (!(drop > bounds.fall))
        return false;
    if (from.unbounded && to.unbounded)
        return true;
    const double more = to.removed - from.removed;
    return more < bounds.removed || drop > bounds.gain * more;
}

} // namespace

namespace {

// The share of the source's noise a step leaves on the flat areas above their
// floor, from what it leaves of them in all (both as sigmas, see SStepReading).
double NoiseLeft(double left, double floor)
{
    return floor < 1.0 ? std::sqrt(std::max(0.0, (left * left - floor * floor) / (1.0 - floor * floor))) : 0.0;
}

// The result value of step, computed as the walk's steps are.
float ResultOf(IWalkHost& host, int step)
{
    host.Pass();
    host.Select(kSteps[step].iso, true);
    return host.ResultValue();
}

// The climb on unsure readings (SClimbBounds::probe, finished and structure).
int ClimbOnResults(IWalkHost& host, int kept, const SClimbBounds& bounds, SStepReading& at)
{
    std::vector<SStepReading> above; // of kept + 1 on, as read
    const auto readAbove = [&](int step) {
        while (int(above.size()) < step - kept) {
            SStepReading r;
            host.Pass();
            if (!host.Read(kSteps[kept + 1 + int(above.size())].iso, r))
                return false;
            above.push_back(r);
        }
        return true;
    };
    double floor = at.left;
    readAbove(std::min(STEPS - 1, kept + bounds.probe));
    for (const SStepReading& r : above)
        floor = std::min(floor, r.left);
    if (!std::isfinite(floor))
        return kept;
    const int from = kept;
    SStepReading here = at;
    int step = kept;
    while (step + 1 < STEPS && !(NoiseLeft(here.left, floor) <= bounds.finished)) {
        if (!readAbove(step + 1))
            break;
        const SStepReading& next = above[size_t(step - from)];
        if (next.structure - here.structure > bounds.structure)
            break;
        ++step;
        here = next;
    }
    at = here;
    return step;
}

// ClimbOn, also giving the kept step's reading where it was read (read).
int ClimbOnReading(IWalkHost& host, int kept, SClimbBounds bounds, bool climb, SStepReading& at, bool& read)
{
    SStepReading next, below;
    read = false;
    if (kept < 0 || !host.Read(kSteps[kept].iso, at))
        return kept;
    read = true;
    if (at.unsure)
        return ClimbOnResults(host, kept, bounds, at);
    if (at.shared) {
        const double rise = at.jpeg ? bounds.sharedRise : bounds.sharedLumaRise * at.luma;
        if (kept == STEPS - 1)
            return kept;
        int risen = std::max(kept, StepOfNoise(float(at.source * rise)));
        if (std::isfinite(at.least))
            risen = std::max(risen, StepOfNoise(float(at.least)));
        return at.soft ? std::min(STEPS - 1, risen + (at.jpeg ? bounds.softStepsOnJpeg : bounds.softStepsOutsideJpeg))
                       : risen;
    }
    const int from = kept;
    while (climb && kept + 1 < STEPS) {
        host.Pass();
        if (!host.Read(kSteps[kept + 1].iso, next) || !Climbs(at, next, bounds))
            break;
        ++kept;
        at = next;
    }
    if (kept != from)
        return kept;
    // The walk's own step may lie past the best: the weaker step below keeps more
    // detail where it reads a smaller distance. One step only where the pair is not
    // drawn as the sensor's noise: where the photo's noise is not white (a JPEG's),
    // its sigma reads low and the distance then favours weak steps; on the tiled
    // camera JPEG of the real-display road the way down went on two steps, to a
    // result hardly less noisy than the photo. On a RAW the walk starts too high
    // where its texture reads as noise, three to five steps past the best.
    while (kept > 0) {
        host.Pass();
        if (!host.Read(kSteps[kept - 1].iso, below) || !(below.distance < at.distance))
            break;
        at = below;
        --kept;
        if (!at.sensor)
            break;
    }
    return kept;
}

} // namespace

int ClimbOn(IWalkHost& host, int kept, SClimbBounds bounds, bool climb)
{
    SStepReading at;
    bool read = false;
    return ClimbOnReading(host, kept, bounds, climb, at, read);
}

int ShiftForLevel(IWalkHost& host, int kept, const SClimb& climb, int lowest, const SStepReading* keptReading)
{
    const int to = kept + climb.shift;
    if (climb.shift == 0 || kept < 0 || to < lowest || to >= STEPS)
        return kept;
    // Unread, nothing says the neighbour stays near the best (one step near it costs
    // 0.1 to 0.9 dB): the walk's own step is kept, which the level's target already sets.
    if (!keptReading)
        return kept;
    // Shared readings do not tell the neighbours apart. Once the result's noise is
    // gone a stronger step smooths nothing more and leaves coarse blotches, more
    // noise a viewer sees: "weich" takes it only where its result reads clearly
    // less noise than the kept one's.
    if (keptReading->shared && climb.shift > 0 && !keptReading->jpeg) {
        // The stronger step first: the kept one, chosen most often, then stays
        // computed for the final selection.
        const float toValue = ResultOf(host, to);
        const float keptValue = ResultOf(host, kept);
        return !std::isfinite(keptValue) || toValue < keptValue * float(1.0 - climb.bounds.softer) ? to : kept;
    }
    if (keptReading->shared || std::isinf(climb.shiftCost))
        return to;
    SStepReading there;
    host.Pass();
    return host.Read(kSteps[to].iso, there) && there.distance <= keptReading->distance + climb.shiftCost ? to : kept;
}

} // namespace IsoLadder
