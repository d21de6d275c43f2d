// The one automatic denoise of a photo on a scripted host: where the walk starts
// (the source's step, its noisiest band's, a shown step of its own), that a source
// without a reading gets nothing, that no level chooses the source's step once the
// search is done, and that a result read noisier than its source counts as the
// source's noise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "pipeline/automaticdenoise.h"

namespace {

// Results scripted per step; every computation and the end of the search are recorded.
class ScriptedHost : public IsoLadder::IWalkHost {
public:
    explicit ScriptedHost(std::function<float(int)> result) : m_Result(std::move(result)) {}
    float ResultValue() const override { return m_fValue; }
    void Select(int iso, bool unlessSelected) override
    {
        const int step = IsoLadder::StepOfIso(float(iso));
        if (unlessSelected && step == m_iCurrent)
            return;
        m_iCurrent = step;
        m_fValue = m_Result(step);
        computed.push_back(doneAt < 0 ? step : 100 + step); // 100 +: chosen after the search
    }
    void Done() override { doneAt = int(computed.size()); }
    std::vector<int> computed;
    int doneAt = -1;

private:
    std::function<float(int)> m_Result;
    int m_iCurrent = -1;
    float m_fValue = 0.0f;
};

struct Case {
    const char* name;
    float noise, peak;       // the source's reading
    IsoLadder::ELevel level;
    float shownIso;          // 0: the source's own step
    float (*result)(int step);
    std::vector<int> computed;
    int kept;
};

float Low(int) { return 0.0001f; }                    // below every target at once
float AboveTheSource(int step) { return 1.0f + float(step); } // a measure reading texture, more with each step

// The source 0.05 lies on step 8 (ISO 800); 0.09 on step 11 (ISO 1600).
const Case kCases[] = {
    {"TheWalkClimbsFromTheSourcesStep", 0.05f, 0.0f, IsoLadder::eLevelEven, 0.0f, Low, {10}, 10},
    {"ANoisierBandMovesTheStart", 0.05f, 0.09f, IsoLadder::eLevelEven, 0.0f, Low, {13}, 13},
    {"AShownStepOfItsOwnKeepsItsStart", 0.05f, 0.09f, IsoLadder::eLevelEven, 1250.0f, Low, {12}, 12},
    {"AStartOffTheLadderClimbsFromBelowStepZero", 0.05f, 0.0f, IsoLadder::eLevelEven, 30.0f, Low, {1}, 1},
    {"NoLevelChoosesTheSourcesStepAfterTheSearch", 0.05f, 0.09f, IsoLadder::eLevelNone, 0.0f, Low, {108}, 8},
    {"NoReadingChoosesNothing", std::nanf(""), 0.0f, IsoLadder::eLevelEven, 800.0f, Low, {}, -1},
    {"NoReadingWithoutALevelChoosesNothing", std::nanf(""), 0.0f, IsoLadder::eLevelNone, 0.0f, Low, {}, -1},
    // Bounded by the source, every step reads the source's noise: tied above the
    // target, the stronger wins up to the climb's end (four above the start).
    // Unbounded, the first step would read nearest the target.
    {"AResultNoisierThanTheSourceCountsAsTheSource", 0.05f, 0.0f, IsoLadder::eLevelEven, 0.0f, AboveTheSource,
     {10, 11, 12}, 12},
};

class AutomaticDenoiseChoice : public ::testing::TestWithParam<Case> {};

TEST_P(AutomaticDenoiseChoice, KeepsTheStepOfItsRoad)
{
    const Case& c = GetParam();
    AutomaticDenoise::SSourceReading source;
    source.noise = c.noise;
    source.peak = c.peak;
    const float shown = c.shownIso > 0.0f ? c.shownIso : AutomaticDenoise::SourceIso(source);
    ScriptedHost host(c.result);
    EXPECT_EQ(AutomaticDenoise::Choose(host, source, c.level, shown), c.kept);
    EXPECT_EQ(host.computed, c.computed);
    if (c.kept < 0) {
        EXPECT_EQ(host.doneAt, -1); // no search began
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticDenoiseChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A source blown throughout has no reading; a noisy one reads its noise and its step.
TEST(AutomaticDenoiseSource, ABlownSourceHasNoReadingAndNoStep)
{
    const int w = 320, h = 240;
    std::vector<uint16_t> white(size_t(w) * h * 3, 65535);
    const AutomaticDenoise::SSourceReading blown = AutomaticDenoise::ReadSource(w, h, white.data());
    EXPECT_TRUE(std::isnan(blown.noise));
    EXPECT_TRUE(std::isnan(AutomaticDenoise::SourceIso(blown)));

    std::vector<uint16_t> grey(size_t(w) * h * 3);
    uint32_t state = 1u;
    for (uint16_t& v : grey) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(30000 + int(state >> 22) - 512); // uniform noise of about 300 of 65535
    }
    const AutomaticDenoise::SSourceReading noisy = AutomaticDenoise::ReadSource(w, h, grey.data());
    EXPECT_GT(noisy.noise, 0.0f);
    EXPECT_EQ(AutomaticDenoise::SourceIso(noisy), float(IsoLadder::Step(IsoLadder::StepOfNoise(noisy.noise)).iso));
}

} // namespace
