// The ISO ladder: the mapping of x = value x 100 onto the thirty steps with each
// upper bound belonging to the next step, a value that is not a number mapping to
// no step, the ladder's irregular ISO values and icons, the level targets, and the
// walk on scripted results: targets scaled with the source noise, ties, and a climb
// that ends where the result stops falling.
#include "pipeline/isoladder.h"
#include "pipeline/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(IsoLadder, MapsXOntoStepsWithEachBoundBelongingToTheNextStep)
{
    struct Case {
        float x;
        int step;
    };
    const Case cases[] = {
        {0.0f, 0},           {0.36f, 0},          {0.37f, 1},       {0.0037f * 100.0f, 1}, {0.75f, 1},
        {4.64f, 8},          {6.43f, 8},          {26.57f, 21},     {100.02f, 26},         {124.61f, 28},
        {124.62f, 29},       {5000.0f, 29},       {-1.0f, 0},
        {std::numeric_limits<float>::infinity(), -1},
        {std::numeric_limits<float>::quiet_NaN(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsoLadder::StepOfX(c.x), c.step) << c.x;
    EXPECT_EQ(IsoLadder::StepOfNoise(0.05f), 8);
    EXPECT_EQ(IsoLadder::StepOfNoise(std::nanf("")), -1);
}

TEST(IsoLadder, ServiceAnswersTheIsoOfTheStepAndNoLevelForNaN)
{
    EXPECT_EQ(Services::IsoLevelOfNoise(0.0037f), 80);
    EXPECT_EQ(Services::IsoLevelOfNoise(0.05f), 800);
    EXPECT_EQ(Services::IsoLevelOfNoise(std::nanf("")), 0);
}

TEST(IsoLadder, StepsAscendWithTheIrregularValuesAndIcons)
{
    EXPECT_EQ(IsoLadder::Step(0).iso, 50);
    EXPECT_STREQ(IsoLadder::Step(0).icon, "iso000000");
    EXPECT_EQ(IsoLadder::Step(21).iso, 25600);  // no 16000 or 20000 after 12800
    EXPECT_STREQ(IsoLadder::Step(27).icon, "iso1million");
    EXPECT_EQ(IsoLadder::Step(29).iso, 4000000);
    std::set<std::string> icons;
    for (int i = 0; i < IsoLadder::STEPS; ++i) {
        icons.insert(IsoLadder::Step(i).icon);
        EXPECT_EQ(IsoLadder::StepOfIso(float(IsoLadder::Step(i).iso)), i);
        if (i > 0) {
            EXPECT_GT(IsoLadder::Step(i).iso, IsoLadder::Step(i - 1).iso);
            EXPECT_GT(IsoLadder::Step(i).below, IsoLadder::Step(i - 1).below);
        }
    }
    EXPECT_EQ(icons.size(), size_t(IsoLadder::STEPS));
    EXPECT_EQ(IsoLadder::StepOfIso(30.0f), -1);
    EXPECT_EQ(IsoLadder::StepOfIso(16000.0f), -1);
}

TEST(IsoLadder, LevelTargets)
{
    EXPECT_FLOAT_EQ(IsoLadder::LevelTarget(IsoLadder::eLevelSoft), 0.0025f);
    EXPECT_FLOAT_EQ(IsoLadder::LevelTarget(IsoLadder::eLevelEven), 0.0071f);
    EXPECT_FLOAT_EQ(IsoLadder::LevelTarget(IsoLadder::eLevelGrainy), 0.0165f);
    EXPECT_FLOAT_EQ(IsoLadder::LevelTarget(IsoLadder::eLevelNone), 0.01f);
}

TEST(IsoLadder, WalkTargetsScaleWithTheSourceNoise)
{
    const float even = IsoLadder::LevelTarget(IsoLadder::eLevelEven);
    EXPECT_FLOAT_EQ(IsoLadder::WalkTarget(IsoLadder::eLevelEven, 0.2f), 2.0f * IsoLadder::WalkTarget(IsoLadder::eLevelEven, 0.1f));
    // "homogen" aims at 2.5 % of the source's noise.
    EXPECT_NEAR(IsoLadder::WalkTarget(IsoLadder::eLevelEven, 0.2f), 0.005f, 1e-6f);
    for (float unknown : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(IsoLadder::WalkTarget(IsoLadder::eLevelEven, unknown), even) << unknown;
}

// The climb counts from the noisiest brightness band only where it reads clearly
// above the photo's mean; a band without a reading leaves the mean.
TEST(IsoLadder, WalkSourceTakesTheNoisiestBandOnlyWhereItStandsOut)
{
    const struct {
        float source, peak, expected;
    } cases[] = {
        {0.1f, 0.15f, 0.15f},  {0.1f, 0.13f, 0.13f},  {0.1f, 0.12f, 0.1f}, {0.1f, 0.105f, 0.1f},
        {0.1f, 0.0f, 0.1f},    {0.1f, std::numeric_limits<float>::quiet_NaN(), 0.1f}, {0.0f, 0.05f, 0.05f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsoLadder::WalkSource(c.source, c.peak), c.expected) << c.source << " " << c.peak;
}

// A host whose result values are scripted per step; a NaN marks a step without a preset.
class ScriptedWalk : public IsoLadder::IWalkHost {
public:
    explicit ScriptedWalk(std::vector<float> values) : values_(std::move(values)) {}
    float ResultValue() const override { return value_; }
    void Select(int iso, bool unlessSelected) override
    {
        const int step = IsoLadder::StepOfIso(float(iso));
        if (unlessSelected && step == current_)
            return;
        if (step < 0 || step >= int(values_.size()) || std::isnan(values_[size_t(step)]))
            return;  // no preset: nothing is computed, the value stays
        current_ = step;
        value_ = values_[size_t(step)];
        computed.push_back(step);
    }
    std::vector<int> computed;

private:
    std::vector<float> values_;
    int current_ = -1;
    float value_ = 0.0f;
};

struct WalkCase {
    const char* name;
    std::vector<float> values;  // result per step from step 0
    int start;                  // step
    float target;
    IsoLadder::SClimb climb;
    std::vector<int> computed;  // steps, the start and a final choice computed again included
    int kept;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(IsoLadder, WalkClimbsFromAboveTheStartToTheCrossingOrItsLimit)
{
    const WalkCase cases[] = {
        // The start and step 1 are passed without a computation; step 2 is below the target.
        {"least climb", {0.2f, 0.08f, 0.06f, 0.05f}, 0, 0.1f, {2, 4}, {0, 2}, 2},
        // Falls by half per step: crosses 0.1 at step 4, which is nearest.
        {"crossing", {1.6f, 0.8f, 0.4f, 0.2f, 0.09f, 0.045f}, 0, 0.1f, {2, 5}, {0, 2, 3, 4}, 4},
        // Falls by 10 % from step 2 on: the climb ends four steps above the start, far above the target.
        {"most climb", {1.6f, 0.8f, 0.4f, 0.36f, 0.33f, 0.3f, 0.05f}, 0, 0.1f, {2, 4}, {0, 2, 3, 4}, 4},
        // Step 3 is nearer than the crossing at step 4 and is chosen again.
        {"nearest", {1.6f, 0.8f, 0.4f, 0.15f, 0.02f}, 0, 0.1f, {2, 5}, {0, 2, 3, 4, 3}, 3},
        // Step 2 has no preset: the start's unchanged value is read there, and the climb goes on.
        {"missing step", {1.6f, 0.8f, kNaN, 0.2f, 0.09f}, 0, 0.1f, {2, 5}, {0, 3, 4}, 4},
        // 0.1004 and 0.0995 are equally near 0.1: the weaker leaves noise above it, the stronger wins.
        {"tie to stronger", {0.4f, 0.2f, 0.1004f, 0.0995f}, 0, 0.1f, {2, 5}, {0, 2, 3}, 3},
        // Without a least climb the start's own result is read; at the target it is kept.
        {"start kept", {0.4f, 0.1f, 0.05f}, 1, 0.1f, {0, 3}, {1}, 1},
        // Near the top the climb ends at the ladder's last step.
        {"ladder end", {}, 28, 0.1f, {2, 4}, {28, 29}, 29},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values = c.values;
        values.resize(IsoLadder::STEPS, c.values.empty() ? 1.0f : 0.0f);
        ScriptedWalk host(values);
        host.Select(IsoLadder::Step(c.start).iso, false);
        const int kept = IsoLadder::Walk(host, float(IsoLadder::Step(c.start).iso), c.target, c.climb);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(host.computed, c.computed);
    }
}

// A noise that never reaches the target: only the pass bound ends an unbounded climb,
// and a bound of 29 passes reads one step more than the roads' 28.
TEST(IsoLadder, ThePassBoundEndsAClimbThatNeverReachesTheTarget)
{
    std::vector<float> values(IsoLadder::STEPS);
    for (int i = 0; i < IsoLadder::STEPS; ++i)
        values[size_t(i)] = 1.0f - 0.01f * float(i);
    for (const int passes : {3, IsoLadder::WALK_PASSES, 29}) {
        SCOPED_TRACE(passes);
        ScriptedWalk host(values);
        host.Select(IsoLadder::Step(0).iso, false);
        // passes steps are read (0 .. passes-1); the step after them is computed but never
        // read, and the nearest read one, the last, is computed again as the choice.
        EXPECT_EQ(IsoLadder::Walk(host, float(IsoLadder::Step(0).iso), 0.1f, {0, IsoLadder::STEPS}, passes),
                  passes - 1);
        EXPECT_EQ(int(host.computed.size()), passes + 2);
    }
}

TEST(IsoLadder, WalkFromOffTheLadderClimbsFromBelowStepZero)
{
    std::vector<float> values(IsoLadder::STEPS, 0.05f);
    ScriptedWalk host(values);
    // ISO 30 is no step: the start lies below step 0, so a least climb of 2 reaches step 1.
    EXPECT_EQ(IsoLadder::Walk(host, 30.0f, 0.1f, {2, 4}), 1);
    EXPECT_EQ(host.computed, std::vector<int>{1});
}

// A scripted host that also reads steps for the climb: distance and removed share
// per step; steps without a reading (or all, when readings is empty) read nothing.
class ScriptedClimb : public ScriptedWalk {
public:
    ScriptedClimb(std::vector<float> values, std::vector<IsoLadder::SStepReading> readings)
        : ScriptedWalk(std::move(values)), readings_(std::move(readings))
    {
    }
    bool Read(int iso, IsoLadder::SStepReading& reading) override
    {
        const int step = IsoLadder::StepOfIso(float(iso));
        if (step < 0 || step >= int(readings_.size()) || std::isnan(readings_[size_t(step)].distance))
            return false;
        read.push_back(step);
        reading = readings_[size_t(step)];
        return true;
    }
    std::vector<int> read;

private:
    std::vector<IsoLadder::SStepReading> readings_;
};

// Readings from step 0 on: distance falling by 0.01 per step (about what the
// photos' steps gain near their best) and removed rising by 0.01, from step `flat`
// on the distance rising again, and at step `jump` the removed share rising by a
// little more than SClimbBounds().removed at once.
std::vector<IsoLadder::SStepReading> Readings(int flat, int jump = IsoLadder::STEPS)
{
    std::vector<IsoLadder::SStepReading> r(IsoLadder::STEPS);
    double removed = 0.5;
    for (int i = 0; i < IsoLadder::STEPS; ++i) {
        removed += i == jump ? IsoLadder::SClimbBounds().removed + 0.001 : 0.01;
        r[size_t(i)] = {i < flat ? 26.0 - 0.01 * i : 26.0 - 0.01 * flat + 0.005 * (i - flat), 0.0, removed};
    }
    return r;
}

// The source's noise value that shared readings carry: 1.25 on the ladder's scale,
// step 3's noise.
constexpr double kSharedSource = 0.0125;

// Readings(flat) over a JPEG's pair of shared noise from a source of that noise value.
std::vector<IsoLadder::SStepReading> SharedOnJpeg(int flat, double source = kSharedSource)
{
    auto r = Readings(flat);
    for (auto& reading : r) {
        reading.shared = reading.unbounded = reading.jpeg = true;
        reading.source = source;
    }
    return r;
}

// Shared readings outside a JPEG of noise whose luminance carries luma times a sigma's share.
std::vector<IsoLadder::SStepReading> SharedOutsideJpeg(double luma)
{
    auto r = Readings(4);
    for (auto& reading : r) {
        reading.shared = true;
        reading.luma = luma;
        reading.source = kSharedSource;
    }
    return r;
}

// Readings whose shared climb rises at least to the noise value least (a RAW's sensor floor).
std::vector<IsoLadder::SStepReading> WithFloor(std::vector<IsoLadder::SStepReading> readings, double least)
{
    for (auto& reading : readings)
        reading.least = least;
    return readings;
}

// Readings on a pair drawn as a RAW's sensor noise.
std::vector<IsoLadder::SStepReading> OnSensorPair(std::vector<IsoLadder::SStepReading> readings)
{
    for (auto& reading : readings)
        reading.sensor = reading.unbounded = true;
    return readings;
}

// Past the walk's kept step (here step 4, the crossing of 0.1) the climb goes on
// while the next step reads a smaller distance and takes away less than
// SClimbBounds().removed more, or gains more than SClimbBounds().gain times what
// it takes away more, or was read on a JPEG's pair; where it does not move, the
// walk goes one step down where that step reads a smaller distance, on a RAW's
// sensor pair as far as the distance falls. The step it ends on is computed as
// the choice.
TEST(IsoLadder, TheClimbGoesOnWhileTheNextStepReadsBetterAndRemovesLittleMore)
{
    struct Case {
        const char* name;
        std::vector<IsoLadder::SStepReading> readings;
        bool onEstimate;
        std::vector<int> read;
        int kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<IsoLadder::SStepReading> unreadable = Readings(9);
    unreadable[7].distance = nan;
    // The smallest distance at step 2, with step 3 taking much more than step 2: the
    // walk goes down to step 3 only.
    const std::vector<IsoLadder::SStepReading> bestBelow = Readings(2, 3);
    const Case cases[] = {
        {"distance falls to step 8", Readings(8), true, {4, 5, 6, 7, 8, 9}, 8},
        {"an equal distance ends the climb", [] { auto r = Readings(8); r[6].distance = r[5].distance; return r; }(),
         true, {4, 5, 6}, 5},
        {"step 7 removes too much more", Readings(9, 7), true, {4, 5, 6, 7}, 6},
        {"step 7 removes as much more but gains clearly for it",
         [] { auto r = Readings(9, 7); r[7].distance -= 0.04; return r; }(), true, {4, 5, 6, 7, 8}, 7},
        {"on unbounded readings the share step 7 removes does not bound the climb",
         [] {
             auto r = Readings(9, 7);
             for (auto& reading : r)
                 reading.unbounded = true;
             return r;
         }(),
         true, {4, 5, 6, 7, 8, 9, 10}, 9},
        {"where the share is not read, the unbounded climb goes on as far",
         [] {
             auto r = Readings(9, 7);
             for (auto& reading : r) {
                 reading.unbounded = true;
                 reading.removed = std::numeric_limits<double>::quiet_NaN();
             }
             return r;
         }(),
         true, {4, 5, 6, 7, 8, 9, 10}, 9},
        {"the distance rises at once; step 3 reads worse", Readings(4), true, {4, 5, 3}, 4},
        {"the distance falls below, down to step 2", bestBelow, true, {4, 5, 3}, 3},
        {"on a sensor's pair the way down goes on while the distance falls", OnSensorPair(Readings(1)), true,
         {4, 5, 3, 2, 1, 0}, 1},
        {"a step without a reading ends it", unreadable, true, {4, 5, 6}, 6},
        {"no reading at all", {}, true, {}, 4},
        {"a level that does not climb still goes down", bestBelow, false, {4, 3}, 3},
        {"a level that does not climb", Readings(8), false, {4, 3}, 4},
        {"up to the ladder's end", Readings(IsoLadder::STEPS), true, {}, IsoLadder::STEPS - 1},
        // 2.4 times the source's 1.25 (3.0) lies on step 6.
        {"on a JPEG's pair over shared noise the climb rises by the noise, whatever the distances read",
         SharedOnJpeg(4), true, {4}, 6},
        {"a soft photo's JPEG rises softStepsOnJpeg further",
         [] {
             auto r = SharedOnJpeg(4);
             for (auto& reading : r)
                 reading.soft = true;
             return r;
         }(),
         true, {4}, 6 + IsoLadder::SClimbBounds().softStepsOnJpeg},
        // 2.4 times 2.5 (6.0) lies on step 8, 2.4 times 0.5 below the kept step.
        {"from the same kept step a noisier source rises further", SharedOnJpeg(4, 2.0 * kSharedSource), true, {4}, 8},
        {"a rise to below the kept step keeps it", SharedOnJpeg(4, 0.4 * kSharedSource), true, {4}, 4},
        {"without the source's noise the shared climb keeps its step",
         SharedOnJpeg(4, std::numeric_limits<double>::quiet_NaN()), true, {4}, 4},
        // Outside a JPEG the rise is 1.3 times the luminance share: 1.3 of 1.25
        // stays below step 4, 1.885 times it (2.36) lies on step 5, 2.86 times (3.58) on 6.
        {"outside a JPEG white noise's shared climb does not rise", SharedOutsideJpeg(1.0), true, {4}, 4},
        {"noise a development put into the luminance rises further", SharedOutsideJpeg(1.45), true, {4}, 5},
        {"the more of it there, the further", SharedOutsideJpeg(2.2), true, {4}, 6},
        // A RAW's sensor floor of 0.03 (3.0) lies on step 6, one of 0.01 below the kept step.
        {"a camera RAW's shared climb rises at least to its sensor's floor", WithFloor(SharedOutsideJpeg(1.0), 0.03),
         true, {4}, 6},
        {"a sensor floor below the rise leaves it", WithFloor(SharedOutsideJpeg(1.45), 0.01), true, {4}, 5},
        {"outside a JPEG a soft photo's shared climb rises softStepsOutsideJpeg further",
         [] {
             auto r = SharedOutsideJpeg(1.45);
             for (auto& reading : r)
                 reading.soft = true;
             return r;
         }(),
         true, {4}, 5 + IsoLadder::SClimbBounds().softStepsOutsideJpeg},
        {"a soft photo's readings that are not shared climb as they read",
         [] {
             auto r = Readings(8);
             for (auto& reading : r)
                 reading.soft = true;
             return r;
         }(),
         true, {4, 5, 6, 7, 8, 9}, 8},
    };
    std::vector<int> toTheEnd;
    for (int i = 4; i < IsoLadder::STEPS; ++i)
        toTheEnd.push_back(i);
    ASSERT_EQ(IsoLadder::StepOfNoise(float(kSharedSource * IsoLadder::SClimbBounds().sharedRise)), 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values = {1.6f, 0.8f, 0.4f, 0.2f, 0.09f, 0.045f};
        values.resize(IsoLadder::STEPS, 0.02f);
        ScriptedClimb host(values, c.readings);
        host.Select(IsoLadder::Step(0).iso, false);
        const int kept = IsoLadder::Walk(host, float(IsoLadder::Step(0).iso), 0.1f, {2, 5, c.onEstimate});
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(host.computed.back(), c.kept);
        EXPECT_EQ(host.read, c.kept == IsoLadder::STEPS - 1 ? toTheEnd : c.read);
    }
}

// The climb from any step ends no lower than from a lower one, and below its start
// at most on the step below where that one reads a smaller distance, so "weich"
// (which walks at least as far as "homogen") keeps no weaker step after the climb;
// all levels climb alike, also where neighbouring steps gain unevenly.
TEST(IsoLadder, TheClimbKeepsTheLevelsInOrder)
{
    const IsoLadder::SClimb soft = IsoLadder::LevelClimb(IsoLadder::eLevelSoft);
    const IsoLadder::SClimb even = IsoLadder::LevelClimb(IsoLadder::eLevelEven);
    const IsoLadder::SClimb grainy = IsoLadder::LevelClimb(IsoLadder::eLevelGrainy);
    EXPECT_TRUE(soft.onEstimate && even.onEstimate && grainy.onEstimate);
    EXPECT_EQ(soft.bounds.fall, even.bounds.fall);
    EXPECT_EQ(grainy.bounds.fall, even.bounds.fall);
    // Gains of 0.005 and 0.03 in turn, every third step taking much more.
    std::vector<IsoLadder::SStepReading> uneven = Readings(IsoLadder::STEPS);
    const IsoLadder::SClimbBounds bounds;
    for (int i = 1; i < IsoLadder::STEPS; ++i) {
        uneven[size_t(i)].distance = uneven[size_t(i - 1)].distance - (i % 2 ? 0.005 : 0.03);
        uneven[size_t(i)].removed = uneven[size_t(i - 1)].removed + (i % 3 ? 0.01 : 2.0 * bounds.removed);
    }
    std::vector<IsoLadder::SStepReading> shared = Readings(3);
    for (auto& reading : shared)
        reading.shared = true;
    for (const auto& readings : {Readings(12, 9), Readings(20), Readings(6, 15), Readings(3), uneven, shared}) {
        int last = -1;
        for (int from = 0; from < IsoLadder::STEPS; ++from) {
            ScriptedClimb host({}, readings);
            const int kept = IsoLadder::ClimbOn(host, from);
            if (kept < from) {
                EXPECT_EQ(kept, from - 1) << "from " << from;
                EXPECT_LT(readings[size_t(kept)].distance, readings[size_t(from)].distance) << "from " << from;
            }
            EXPECT_GE(kept, last) << "from " << from;
            last = kept;
        }
    }
}

// After the shared climb "weich" takes the next stronger step and "körnig" the next
// weaker one, where that step's distance reads at most the level's cost above the
// kept step's (both in units of the source's noise variance); "körnig" never goes
// below the walk's start.
// So the three levels are ordered by remaining noise, and differ wherever the
// ladder has room and the neighbours are about as good. The stronger step is
// computed as the choice.
TEST(IsoLadder, TheLevelsTakeTheirSideOfTheKeptStep)
{
    struct Case {
        const char* name;
        std::vector<IsoLadder::SStepReading> readings;
        int start, least; // the walk's start and least climb
        std::vector<float> values;
        int soft, even, grainy;
    };
    // The result falls below the target 0.1 at step 4 from step 0.
    const std::vector<float> falling = {1.6f, 0.8f, 0.4f, 0.2f, 0.09f, 0.045f};
    // Distances lowest at step low, each step away reading rise more.
    const auto valley = [](double rise, int low) {
        auto r = Readings(IsoLadder::STEPS);
        for (int i = 0; i < IsoLadder::STEPS; ++i)
            r[size_t(i)].distance = 26.0 + rise * std::abs(i - low);
        return r;
    };
    // The level is the user's choice of look: it takes its side at any cost, so
    // that the three levels never give one result where the ladder has room.
    EXPECT_TRUE(std::isinf(IsoLadder::LevelClimb(IsoLadder::eLevelSoft).shiftCost));
    EXPECT_TRUE(std::isinf(IsoLadder::LevelClimb(IsoLadder::eLevelGrainy).shiftCost));
    const Case cases[] = {
        {"both neighbours about as good", valley(0.0001, 8), 0, 2, falling, 9, 8, 7},
        {"both neighbours clearly worse", valley(0.05, 8), 0, 2, falling, 9, 8, 7},
        {"no readings: each level keeps its walk's step", {}, 0, 2, falling, 4, 4, 4},
        {"the walk's start bounds körnig", valley(0.05, 2), 2, 0, {0.4f, 0.2f, 0.05f}, 3, 2, 2},
        // The climb rises from step 4 to step 6 (see above) over a JPEG's pair of
        // shared noise.
        {"over shared noise the levels take their sides too",
         [&valley] {
             auto r = valley(0.05, 8);
             for (auto& reading : r) {
                 reading.shared = reading.unbounded = reading.jpeg = true;
                 reading.source = kSharedSource;
             }
             return r;
         }(),
         0, 2, falling, 7, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int kept[3];
        for (int level = 0; level < 3; ++level) {
            std::vector<float> values = c.values;
            values.resize(IsoLadder::STEPS, 0.02f);
            ScriptedClimb host(values, c.readings);
            host.Select(IsoLadder::Step(c.start).iso, false);
            IsoLadder::SClimb climb = IsoLadder::LevelClimb(IsoLadder::ELevel(level));
            // The same walk for every level; only the side taken differs.
            climb.least = c.least;
            climb.most = 5;
            kept[level] = IsoLadder::Walk(host, float(IsoLadder::Step(c.start).iso), 0.1f, climb);
            EXPECT_EQ(host.computed.back(), kept[level]) << "level " << level;
        }
        EXPECT_EQ(kept[0], c.soft);
        EXPECT_EQ(kept[1], c.even);
        EXPECT_EQ(kept[2], c.grainy);
    }
    // The levels' shifts and costs as the table says.
    EXPECT_EQ(IsoLadder::LevelClimb(IsoLadder::eLevelSoft).shift, 1);
    EXPECT_EQ(IsoLadder::LevelClimb(IsoLadder::eLevelEven).shift, 0);
    EXPECT_EQ(IsoLadder::LevelClimb(IsoLadder::eLevelGrainy).shift, -1);
}

// On shared noise outside a JPEG (a 16-bit photo read on its flat areas) the climb
// rises less: from the walk's kept step 7 (the crossing of 0.1) on a source of 2.9
// on the ladder's scale to step 8, where a JPEG's rises to step 9. There "weich"
// takes its stronger step only where that step's result reads clearly less noise;
// a JPEG's results read its blocks, and there the levels take their sides unread.
TEST(IsoLadder, OnSharedNoiseOutsideAJpegTheClimbRisesLessAndTheResultsSetTheSofterSide)
{
    struct Case {
        const char* name;
        bool jpeg;
        float eight, nine; // the results of steps 8 and 9
        int soft, even, grainy;
    };
    const IsoLadder::SClimbBounds bounds;
    constexpr double luma = 1.45; // a sharpened development's
    constexpr double source = 0.029;
    ASSERT_EQ(IsoLadder::StepOfNoise(float(source * bounds.sharedLumaRise * luma)), 8);
    ASSERT_EQ(IsoLadder::StepOfNoise(float(source * bounds.sharedRise)), 9);
    const Case cases[] = {
        {"the stronger step reads clearly less noise", false, 0.05f, 0.04f, 9, 8, 7},
        {"the stronger step reads about as much", false, 0.05f, 0.049f, 8, 8, 7},
        {"the stronger step reads more", false, 0.05f, 0.06f, 8, 8, 7},
        {"a JPEG's results are not read", true, 0.05f, 0.06f, 10, 9, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IsoLadder::SStepReading> readings = Readings(IsoLadder::STEPS);
        for (auto& reading : readings) {
            reading.shared = true;
            reading.jpeg = c.jpeg;
            reading.luma = luma;
            reading.source = source;
        }
        int kept[3];
        for (int level = 0; level < 3; ++level) {
            // Falling by half per step above the start (step 4): 0.09 at step 7 crosses the target.
            std::vector<float> values = {1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 0.4f, 0.2f, 0.09f, c.eight, c.nine};
            values.resize(IsoLadder::STEPS, c.nine);
            ScriptedClimb host(values, readings);
            host.Select(IsoLadder::Step(4).iso, false);
            IsoLadder::SClimb climb = IsoLadder::LevelClimb(IsoLadder::ELevel(level));
            climb.least = 1;
            climb.most = 5;
            kept[level] = IsoLadder::Walk(host, float(IsoLadder::Step(4).iso), 0.1f, climb);
            EXPECT_EQ(host.computed.back(), kept[level]) << "level " << level;
        }
        EXPECT_EQ(kept[0], c.soft);
        EXPECT_EQ(kept[1], c.even);
        EXPECT_EQ(kept[2], c.grainy);
    }
}

// The levels start their climb together; a softer one aims lower and may climb further.
TEST(IsoLadder, SofterLevelsAimLowerAndClimbFurther)
{
    const IsoLadder::SClimb soft = IsoLadder::LevelClimb(IsoLadder::eLevelSoft);
    const IsoLadder::SClimb even = IsoLadder::LevelClimb(IsoLadder::eLevelEven);
    const IsoLadder::SClimb grainy = IsoLadder::LevelClimb(IsoLadder::eLevelGrainy);
    EXPECT_GE(soft.least, even.least);
    EXPECT_GE(even.least, grainy.least);
    EXPECT_GT(soft.most, even.most);
    EXPECT_GT(even.most, grainy.most);
    for (float source : {0.01f, 0.1f, 0.5f}) {
        EXPECT_LT(IsoLadder::WalkTarget(IsoLadder::eLevelSoft, source), IsoLadder::WalkTarget(IsoLadder::eLevelEven, source));
        EXPECT_LT(IsoLadder::WalkTarget(IsoLadder::eLevelEven, source), IsoLadder::WalkTarget(IsoLadder::eLevelGrainy, source));
    }
    for (const IsoLadder::SClimb& c : {soft, even, grainy})
        EXPECT_LE(c.least, c.most);
}

} // namespace

// Readings where the tiles are unsure of the noise, from step 0 on: the flat areas
// keep all but a little of their noise up to step 4 (0.8), then 0.4, 0.32 and from
// step 7 on the photo's own 0.3; with slow, 0.02 less at each step instead. The
// removal's structure stays flat but from step `eats` on, where it rises by `rise`.
std::vector<IsoLadder::SStepReading> UnsureReadings(bool slow = false, int eats = IsoLadder::STEPS, double rise = 0.0)
{
    std::vector<IsoLadder::SStepReading> r(IsoLadder::STEPS);
    for (int i = 0; i < IsoLadder::STEPS; ++i) {
        r[size_t(i)].unsure = true;
        r[size_t(i)].left = slow ? 1.0 - 0.02 * i : i <= 4 ? 1.0 - 0.05 * i : i == 5 ? 0.4 : i == 6 ? 0.32 : 0.3;
        r[size_t(i)].structure = -0.5 + (i >= eats ? rise : 0.0);
    }
    return r;
}

// On unsure readings the results decide, not the distances: from the walk's kept
// step (4) the climb reads the probe steps above it for the floor the flat areas
// fall to (0.3), then goes to the first step that leaves at most
// SClimbBounds().finished of the noise above that floor (step 5, leaving 0.4, keeps
// sqrt((0.16 - 0.09) / 0.91) = 0.28 of it; step 6 0.12), but not onto a step whose
// removal follows the photo's structure more than the step before's did.
TEST(IsoLadder, OnUnsureReadingsTheClimbGoesByWhatTheResultsLeave)
{
    struct Case {
        const char* name;
        std::vector<IsoLadder::SStepReading> readings;
        std::vector<int> read;
        int kept;
    };
    std::vector<IsoLadder::SStepReading> unreadable = UnsureReadings();
    unreadable[5].distance = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"to the first finished step", UnsureReadings(), {4, 5, 6, 7}, 6},
        {"not onto a step whose removal follows the structure", UnsureReadings(false, 6, 0.4), {4, 5, 6, 7}, 5},
        {"a rise within the bound does not stop it", UnsureReadings(false, 6, 0.2), {4, 5, 6, 7}, 6},
        // Falling by 0.02 a step, the probe's strongest step (7) is the floor.
        {"the floor is the least the probe steps leave", UnsureReadings(true), {4, 5, 6, 7}, 7},
        {"a step without a reading leaves the kept one", unreadable, {4}, 4},
    };
    ASSERT_EQ(IsoLadder::SClimbBounds().probe, 3);
    ASSERT_EQ(IsoLadder::SClimbBounds().finished, 0.25);
    ASSERT_EQ(IsoLadder::SClimbBounds().structure, 0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values = {1.6f, 0.8f, 0.4f, 0.2f, 0.09f, 0.045f};
        values.resize(IsoLadder::STEPS, 0.02f);
        ScriptedClimb host(values, c.readings);
        host.Select(IsoLadder::Step(0).iso, false);
        const int kept = IsoLadder::Walk(host, float(IsoLadder::Step(0).iso), 0.1f, {2, 5, true});
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(host.computed.back(), c.kept);
        EXPECT_EQ(host.read, c.read);
    }
}
