// The ISO ladder: the mapping of x = value x 100 onto the thirty steps with each
// upper bound belonging to the next step, a value that is not a number mapping to
// no step, the ladder's irregular ISO values and icons, and the level targets.
#include "pipeline/isoladder.h"
#include "pipeline/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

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

} // namespace
