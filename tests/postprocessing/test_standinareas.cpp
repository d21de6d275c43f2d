// The stand-ins for the areas without content: the colour spectrum reports 0.5 for
// every value asked for and passes over the ones not asked for.
#include "postprocessing/standinareas.h"

#include <gtest/gtest.h>

TEST(StandInAreas, TheColourSpectrumReportsOneHalfForEveryValueAskedFor)
{
    float v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    HDRStandInAreas::GetFarbSpektrumColorValues(&v[0], nullptr, &v[2], &v[3], nullptr, &v[5], &v[6], &v[7]);
    const float expected[8] = {0.5f, -1, 0.5f, 0.5f, -1, 0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v[i], expected[i]) << "value " << i;
}
