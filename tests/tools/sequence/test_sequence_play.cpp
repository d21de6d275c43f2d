// The sequence player's model: the frame metric for two and three exposures,
// the speed range for N, the mapping of speeds to slider fractions, the play
// modes at the ends of the sequence, the defaults, the mode names, and the
// image clock that carries time beyond its 50 ms into the next interval.
#include "tools/sequence/sequenceplay.h"

#include <gtest/gtest.h>

namespace {

// The part of the metric the tests compare: the two exposures shown together and how far the
// second has faded in.
struct SPair {
    unsigned first, next;
    float transition;
};

// The pair and transition at step a of the sequence.
SPair At(unsigned a, int n)
{
    // Init has to run first, as Update's position is derived from the step count. At needs n of 2
    // or more: below that the count is 0 and the division has no meaning.
    SSequenceMetric m;
    m.Init(n);
    // The middle of step a: exact in float for these step counts.
    m.Update((float(a) + 0.5f) / float(m.m_uiSteps), n);
    return {m.m_uiImageIdx, m.m_uiImageIdxNext, m.m_fTransition};
}

// Each pair of exposures takes 255 steps and one more closes the sequence: 255 + 1 = 256 for two,
// 2 x 255 + 1 = 511 for three. The relative step is 0.001 / 2.
TEST(SequenceMetric, TwoExposuresFadeIn255StepsOf1Over256)
{
    SSequenceMetric m;
    m.Init(2);
    EXPECT_EQ(m.m_uiSteps, 256u);
    EXPECT_FLOAT_EQ(m.m_fStepRel, 0.0005f);
    for (unsigned a : {0u, 1u, 128u, 254u}) {
        const SPair p = At(a, 2);
        EXPECT_EQ(p.first, 0u) << a;
        EXPECT_EQ(p.next, 1u) << a;
        EXPECT_FLOAT_EQ(p.transition, float(a) / 256.0f) << a;
    }
    // The last step shows the second exposure fully, 1 and not 255/256. Positions beyond the end
    // are held there.
    for (float pos : {255.5f / 256.0f, 1.0f, 7.0f}) {
        m.Update(pos, 2);
        EXPECT_EQ(m.m_uiImageIdx, 0u) << pos;
        EXPECT_EQ(m.m_uiImageIdxNext, 1u);
        EXPECT_EQ(m.m_fTransition, 1.0f);
        EXPECT_TRUE(m.IsValid(2));
    }
}

TEST(SequenceMetric, ThreeExposuresGoThroughTwoPairs)
{
    // A pair begins every 255 steps: step 300 is 300 - 255 = 45 steps into the second pair. Step
    // 510 would open a third pair that does not exist, so it stays in the second one with a
    // transition of 1.
    const struct {
        unsigned a, first, next;
        float transition;
    } cases[] = {
        {0, 0, 1, 0.0f},           {254, 0, 1, 254 / 256.0f}, {255, 1, 2, 0.0f},
        {300, 1, 2, 45 / 256.0f},  {509, 1, 2, 254 / 256.0f}, {510, 1, 2, 1.0f},
    };
    for (const auto& c : cases) {
        const SPair p = At(c.a, 3);
        EXPECT_EQ(p.first, c.first) << c.a;
        EXPECT_EQ(p.next, c.next) << c.a;
        EXPECT_FLOAT_EQ(p.transition, c.transition) << c.a;
    }
    SSequenceMetric m;
    m.Init(3);
    EXPECT_EQ(m.m_uiSteps, 511u);
    m.Update(1.0f, 3); // the very end shows the last exposure fully
    EXPECT_EQ(m.m_uiImageIdx, 1u);
    EXPECT_EQ(m.m_fTransition, 1.0f);
    // A position before the start is held at 0, which also brings the metric back from the second
    // pair to the first.
    m.Update(-0.5f, 3);
    EXPECT_EQ(m.m_uiImageIdx, 0u);
    EXPECT_EQ(m.m_fTransition, 0.0f);
}

TEST(SequenceMetric, FewerThanTwoExposuresStayResetAndInvalid)
{
    for (int n : {0, 1}) {
        SSequenceMetric m;
        m.Init(n);
        // Update must leave the metric alone here, since there is no pair to choose and no step to
        // divide by.
        m.Update(0.7f, n);
        EXPECT_EQ(m.m_uiSteps, 0u);
        EXPECT_EQ(m.m_uiImageIdx, 0u);
        EXPECT_EQ(m.m_uiImageIdxNext, 0u);
        EXPECT_FALSE(m.IsValid(n));
    }
    SSequenceMetric m;
    // Index 5 is cut to the last exposure, 2, and so is its successor. A pair of one exposure with
    // itself is not valid, even in a sequence of three.
    m.SetImageIdx(5, 3);
    EXPECT_EQ(m.m_uiImageIdx, 2u);
    EXPECT_EQ(m.m_uiImageIdxNext, 2u);
    EXPECT_FALSE(m.IsValid(3));
}

TEST(PlayParam, InitFitsTheSpeedRangeToTheSequence)
{
    // The default speed grows with the sequence so that a full pass takes 2.5 s in both cases: 0.8
    // x 0.001 / 2 and 1.2 x 0.001 / 3 are both 0.0004 per millisecond.
    const struct {
        int n;
        float min, max, def;
    } cases[] = {{2, 0.2f, 5.0f, 0.8f}, {3, 0.24f, 6.0f, 1.2f}};
    for (const auto& c : cases) {
        SPlayParam p;
        // A speed of 0 stands for "not set yet", which is how Init knows that it may put in the
        // default.
        EXPECT_EQ(p.m_fSpeed, 0.0f);
        p.Init(c.n);
        EXPECT_FLOAT_EQ(p.m_fSpeedMin, c.min) << c.n;
        EXPECT_FLOAT_EQ(p.m_fSpeedMax, c.max);
        EXPECT_FLOAT_EQ(p.m_fSpeedDefault, c.def);
        EXPECT_FLOAT_EQ(p.m_fSpeed, c.def); // a reset speed takes the default
        EXPECT_TRUE(p.IsDefault());
    }
    // A speed kept from an earlier sequence stays, clamped into the new range.
    SPlayParam p;
    p.Init(3);
    // 5.5 fits the range for three exposures, up to 6, but not the one for two, so it is cut to 5.
    // The 3.0 set afterwards lies in both ranges and survives.
    p.m_fSpeed = 5.5f;
    p.Init(2);
    EXPECT_FLOAT_EQ(p.m_fSpeed, 5.0f);
    p.m_fSpeed = 3.0f;
    p.Init(3);
    EXPECT_FLOAT_EQ(p.m_fSpeed, 3.0f);
    EXPECT_FALSE(p.IsDefault());
    // Too few exposures reset the speed to 0, so the next playable sequence starts from its own
    // default.
    p.Init(1);
    EXPECT_EQ(p.m_fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(p.m_fSpeedMax, 500.0f);
}

TEST(PlayParam, SpeedsMapLinearlyOntoTheSliderRange)
{
    SPlayParam p;
    p.Init(2);
    EXPECT_FLOAT_EQ(p.SpeedToPercent(0.2f), 0.0f);
    EXPECT_FLOAT_EQ(p.SpeedToPercent(5.0f), 1.0f);
    // (0.8 - 0.2) / (5 - 0.2) = 0.6 / 4.8 = 0.125; PercentToSpeed below goes the same way back.
    EXPECT_FLOAT_EQ(p.SpeedToPercent(0.8f), 0.125f);
    EXPECT_FLOAT_EQ(p.SpeedToPercent(99.0f), 1.0f);
    EXPECT_FLOAT_EQ(p.PercentToSpeed(0.125f), 0.8f);
    EXPECT_FLOAT_EQ(p.PercentToSpeed(-3.0f), 0.2f);
    EXPECT_FLOAT_EQ(p.PercentToSpeed(2.0f), 5.0f);
    // An empty range would divide by zero; the answer is the left end of the slider instead.
    p.m_fSpeedMax = p.m_fSpeedMin;
    EXPECT_EQ(p.SpeedToPercent(1.0f), 0.0f);
}

TEST(PlayParam, ModesAtTheEndsOfTheSequence)
{
    const struct {
        SPlayParam::EPlayMode mode;
        float start, dir;
        float pos, dirAfter;
    } cases[] = {
        {SPlayParam::ePM_PINGPONG, 0.99f, 1.0f, 1.0f, -1.0f},
        {SPlayParam::ePM_PINGPONG, 0.01f, -1.0f, 0.0f, 1.0f},
        {SPlayParam::ePM_FORWARD, 0.99f, 1.0f, 0.0f, 1.0f},
        {SPlayParam::ePM_BACKWARD, 0.01f, -1.0f, 1.0f, -1.0f},
        {SPlayParam::ePM_NONE, 0.5f, 0.0f, 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SPlayParam::ToString(c.mode).toStdString());
        SPlayParam p;
        p.Init(2);
        // The direction is set before the mode to show that SetPlayMode keeps a sign that already
        // suits the mode.
        p.m_fDirection = c.dir;
        p.SetPlayMode(c.mode);
        EXPECT_EQ(p.m_fDirection, c.dir);
        // From 0.99 the step leads to 1.03. Ping-pong stops at 1 and turns round, while forward
        // starts again at exactly 0, without carrying over the 0.03. Backward mirrors this from
        // 0.01.
        p.m_fPosRel = c.start;
        // 0.8 x 0.0005 per ms over 100 ms moves 0.04.
        p.Advance(0.0005f, 100.0f);
        EXPECT_FLOAT_EQ(p.m_fPosRel, c.pos);
        EXPECT_EQ(p.m_fDirection, c.dirAfter);
    }
    // Ping-pong moves back down after turning.
    SPlayParam p;
    p.Init(2);
    p.m_fPosRel = 0.99f;
    p.Advance(0.0005f, 100.0f);
    // The first call stopped at 1 and dropped the overshoot, so this one moves from there: 1 -
    // 0.04 = 0.96.
    p.Advance(0.0005f, 100.0f);
    EXPECT_FLOAT_EQ(p.m_fPosRel, 0.96f);
}

TEST(PlayParam, DefaultsIgnorePositionAndDirection)
{
    SPlayParam p;
    // Holds even before Init, while the speed is still 0.
    EXPECT_TRUE(p.IsDefault());
    EXPECT_EQ(p.m_ePlayMode, SPlayParam::ePM_PINGPONG);
    EXPECT_EQ(p.m_fDirection, 1.0f);
    EXPECT_TRUE(p.m_bImageBlend);
    p.Init(3);
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    p.m_bImageBlend = false;
    p.m_fWeightBlendRel = 0.2f;
    p.m_fSpeed = 6.0f;
    // Position and direction are where playback stands, not settings, so SetDefault leaves both
    // alone.
    p.m_fPosRel = 0.4f;
    EXPECT_FALSE(p.IsDefault());
    p.SetDefault();
    EXPECT_TRUE(p.IsDefault());
    EXPECT_FLOAT_EQ(p.m_fPosRel, 0.4f);
    EXPECT_EQ(p.m_fDirection, -1.0f); // ping-pong keeps the sign
    EXPECT_FLOAT_EQ(p.m_fSpeed, 1.2f);
}

TEST(PlayParam, ModeNames)
{
    using P = SPlayParam;
    for (P::EPlayMode m : {P::ePM_PINGPONG, P::ePM_FORWARD, P::ePM_BACKWARD, P::ePM_NONE})
        EXPECT_EQ(P::FromString(P::ToString(m)), m);
    // A number that is none of the modes above still gets a name, and one that reads back as
    // ePM_NONE.
    EXPECT_EQ(P::ToString(P::EPlayMode(7)), "ePM_NONE");
    // Names must match exactly: another case or a trailing blank falls back to ePM_NONE.
    for (const char* text : {"", "epm_forward", "ePM_FORWARD ", "ePM_NONE"})
        EXPECT_EQ(P::FromString(text), P::ePM_NONE) << text;
}

TEST(PlayParam, TheImageClockCarriesTimeBeyondItsInterval)
{
    // The caller keeps the accumulated time and ImageDue changes it in place. A call takes off at
    // most one interval of 50 ms: 2 + 120 = 122 leaves 72, so the next tick is due even with 0 ms,
    // and the one after it, at 22, is not.
    float imageTime = 0.0f;
    const struct {
        float dt;
        bool due;
        float left;
    } ticks[] = {{10, false, 10}, {10, false, 20}, {25, false, 45}, {10, true, 5}, {47, true, 2}, {120, true, 72},
                 {0, true, 22}, {0, false, 22}};
    for (const auto& t : ticks) {
        EXPECT_EQ(ImageDue(imageTime, t.dt), t.due) << t.dt;
        EXPECT_FLOAT_EQ(imageTime, t.left);
    }
}

} // namespace
