// Engine maths, random numbers, clock, display size and disk space.
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cmath>
#include <limits>
#include <thread>

#include "engine/MP_calc.h"

namespace {
// Compares unequal to everything including itself, so results that should be NaN are checked with
// isnan.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RuntimeMath, RoundingAndTieRules)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding to even would
    // give 2 and -2.
    struct { float x; int expected; } f2int[] = {
        {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {0.5f, 1}, {-0.5f, -1}, {1.0f, 1}, {-1.6f, -2}, {65534.6f, 65535},
    };
    for (const auto& c : f2int)
        EXPECT_EQ(MP_f2int(c.x), c.expected) << c.x;

    // Equal values give the first argument; a NaN operand gives the second.
    EXPECT_TRUE(std::signbit(MP_min(-0.0f, 0.0f)));
    // -0 and 0 compare equal, so only the sign bit tells which argument came back.
    EXPECT_FALSE(std::signbit(MP_max(0.0f, -0.0f)));
    EXPECT_EQ(MP_min(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_min(2.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_max(1.0f, 2.0f), 2.0f);
    // A comparison with NaN is false, which selects the second argument. The order of arguments
    // therefore decides whether a NaN survives: min(NaN, 3) is 3, but min(3, NaN) is NaN.
    EXPECT_EQ(MP_min(kNaN, 3.0f), 3.0f);
    EXPECT_TRUE(std::isnan(MP_min(3.0f, kNaN)));
    EXPECT_EQ(MP_max(kNaN, 3.0f), 3.0f);
    EXPECT_EQ(MP_imin(4, -2), -2);
    EXPECT_EQ(MP_imax(4, -2), 4);

    // With reversed bounds the lower one wins: 0.5 held to 1..0 gives 1. The integer form follows
    // the same rule, as 3 held to 5..0 gives 5.
    struct { float v, lo, hi, expected; } clamps[] = {
        {0.5f, 1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f, 1.0f}, {-2.0f, 0.0f, 1.0f, 0.0f}, {0.3f, 0.0f, 1.0f, 0.3f},
    };
    for (const auto& c : clamps)
        EXPECT_EQ(MP_clamp(c.v, c.lo, c.hi), c.expected);
    // A NaN passes through the clamp, so callers cannot rely on it to produce a number within the
    // bounds.
    EXPECT_TRUE(std::isnan(MP_clamp(kNaN, 0.0f, 1.0f)));

    struct { int v, lo, hi, expected; } iclamps[] = {{5, 0, 5, 5}, {6, 0, 5, 5}, {-1, 0, 5, 0}, {3, 0, 5, 3}, {3, 5, 0, 5}};
    for (const auto& c : iclamps)
        EXPECT_EQ(MP_iclamp(c.v, c.lo, c.hi), c.expected);

    // Both zeros give 0, and NaN falls into the negative case rather than giving 0.
    struct { float x, s; } signs[] = {{-0.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 1.0f}, {-3.0f, -1.0f}, {kNaN, -1.0f}};
    for (const auto& c : signs)
        EXPECT_EQ(MP_sign(c.x), c.s);
    EXPECT_EQ(MP_fabs(-2.5f), 2.5f);
    // Needs the sign bit again, since an unchanged -0 would pass a comparison with 0.
    EXPECT_FALSE(std::signbit(MP_fabs(-0.0f)));

    float a = 1.0f, b = 2.0f;
    MP_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(RuntimeMath, FunctionsAndVectors)
{
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logb(100.0f, 10.0f), 2.0f);
    EXPECT_FLOAT_EQ(MP_pow(2.0f, 10.0f), 1024.0f);
    EXPECT_FLOAT_EQ(MP_sqrt(2.25f), 1.5f);
    EXPECT_FLOAT_EQ(MP_exp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_length(float3{3.0f, 4.0f, 12.0f}), 13.0f);

    // A zero vector has no direction; instead of dividing by zero the function returns three equal
    // components close to 1/sqrt(3), so the length is still about 1.
    const float3 zero = MP_normalize(float3{0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(zero.x, 0.57735f);
    EXPECT_FLOAT_EQ(zero.y, 0.57735f);
    EXPECT_FLOAT_EQ(zero.z, 0.57735f);
    const float3 n = MP_normalize(float3{0.0f, 3.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);
}

// A plain reference of the generator for comparison: 64-bit arithmetic reduced to 32 bits.
int referenceStep(uint64_t& state)
{
    // The state stays below 2^32 and the factor below 2^18, so the 64-bit product cannot overflow
    // before the mask cuts it to 32 bits.
    state = (state * 214013u + 2531011u) & 0xFFFFFFFFu;
    // The output is bits 16 to 30 of the new state, hence 0..32767. From seed 0 the state becomes
    // 2531011, and 2531011 >> 16 is 38.
    return static_cast<int>((state >> 16) & 0x7FFF);
}

TEST(RuntimeRandom, SequenceFromSeedZero)
{
    MP_UI_SetRandomSeed(0);
    EXPECT_EQ(MP_rand(), 38);
    // After one step from 0 only the increment is left, which shows that the seed getter returns
    // the full state and not the last output.
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2531011);
    EXPECT_EQ(MP_rand(), 7719);
}

TEST(RuntimeRandom, WrapsAroundLikeUnsigned32BitArithmetic)
{
    // Seeds near the ends of the range overflow a signed product at once.
    for (int seed : {0, 1, -1, 2134756169, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        MP_UI_SetRandomSeed(seed);
        // Going through 32 bits first turns -1 into 4294967295; a direct conversion to 64 bits
        // would set the upper half as well.
        uint64_t ref = static_cast<uint32_t>(seed);
        // ASSERT stops at the first mismatch, as every later step would differ too.
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(MP_rand(), referenceStep(ref)) << "seed " << seed << " step " << i;
        EXPECT_EQ(static_cast<uint32_t>(MP_UI_GetRandomSeed()), static_cast<uint32_t>(ref));
    }
}

TEST(RuntimeRandom, NewSeedIsTheNextOutput)
{
    // The new seed is drawn from the old stream, so it is repeatable: seed 0 yields 38.
    MP_UI_SetRandomSeed(0);
    MP_UI_SetNewRandomSeed();
    EXPECT_EQ(MP_UI_GetRandomSeed(), 38);
}

TEST(RuntimeRandom, NumberedStreamsAreIndependentAndCheckTheirIndex)
{
    // 0 and 1023 are the first and last valid streams. Equal seeds give equal sequences, and
    // drawing from one does not advance the other.
    MP_UI_SetArrayRandomSeed(0, 0);
    MP_UI_SetArrayRandomSeed(1023, 0);
    MP_UI_SetRandomSeed(12345);
    EXPECT_EQ(MP_ArrayRand(0), 38);
    EXPECT_EQ(MP_ArrayRand(1023), 38);
    EXPECT_EQ(MP_ArrayRand(0), 7719);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 12345); // the global stream is untouched

    // Stream 1023 is the neighbour of the refused index 1024. Its state must survive the calls
    // below: setting a seed out of range does nothing, and drawing from such a stream returns 0.
    const int before = MP_arrayrandomseed[1023];
    MP_UI_SetArrayRandomSeed(1024, 5);
    MP_UI_SetArrayRandomSeed(-1, 5);
    EXPECT_EQ(MP_ArrayRand(1024), 0);
    EXPECT_EQ(MP_ArrayRand(-1), 0);
    EXPECT_EQ(MP_arrayrandomseed[1023], before);
}

TEST(RuntimeClock, StopwatchAndDifferences)
{
    // Taken before the stopwatch starts, so diff spans at least as long as watch; 1 ms is allowed
    // for clock granularity. The upper limit of 5000 ms is wide because a sleep may last longer
    // than asked.
    const double t0 = MP_UI_GetActualTime();
    MP_UI_SetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double watch = MP_UI_GetTimeDifference();
    const double diff = MP_UI_CalcTimeDifference(t0);
    EXPECT_GE(watch, 19.0);
    EXPECT_LT(watch, 5000.0);
    EXPECT_GE(diff, watch - 1.0);
    EXPECT_GT(t0, 1.0e12); // milliseconds since 1970
}

TEST(RuntimeDisplaySize, ReductionAndMode)
{
    // Sides are halved until both are below 16384 and the area fits; the mode is the total
    // divisor. 40000 x 40000 needs two halvings and ends at mode 4. When nothing is reduced, 200 x
    // 100 keeps the earlier mode 4, while 250 x 250 goes back to 1.
    struct { int w, h, modeBefore, ow, oh, mode; } cases[] = {
        {20000, 1000, 1, 10000, 500, 2},   {40000, 40000, 1, 10000, 10000, 4}, {200, 100, 4, 200, 100, 4},
        {16383, 16383, 1, 16383, 16383, 1}, {16384, 10, 8, 8192, 5, 2},      {250, 250, 4, 250, 250, 1},
        {30000, 30000, 1, 15000, 15000, 2}, // area 2.25e8 fits after one halving
    };
    for (const auto& c : cases) {
        MP_UI_SetImageSizeMode(c.modeBefore);
        int ow = -1, oh = -1;
        MP_UI_CalcImageSize(c.w, c.h, &ow, &oh);
        EXPECT_EQ(ow, c.ow) << c.w << "x" << c.h;
        EXPECT_EQ(oh, c.oh) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode) << c.w << "x" << c.h;
        // The first call has already changed the mode, so it is set again to give the signed form
        // the same start.
        MP_UI_SetImageSizeMode(c.modeBefore);
        MP_UI_CalcImageSizeSigned(c.w, c.h, &ow, &oh);
        EXPECT_EQ(ow, c.ow);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode);
    }
    // The mode is shared state; 1 leaves it neutral for other tests.
    MP_UI_SetImageSizeMode(1);
}

TEST(RuntimeDisplaySize, PreviewScalingFactor)
{
    // The ratio of preview to full size: 1500 / 6000 = 0.25.
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(6000, 4000, 1500, 1000), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(4000, 6000, 4000, 6000), 1.0f);
}

TEST(RuntimeDiskSpace, ExistingAndMissingPaths)
{
    // Start at 0, so the -1 expected for a missing path must have been written by the call.
    double total = 0, free = 0;
    MP_UI_GetDiskSpaceInformationInGB("/definitely/not/here", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    MP_UI_GetDiskSpaceInformationInGB("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);
    // The free space is the part an ordinary user may fill, not the root reserve.
    struct statvfs info;
    // ASSERT, since info holds no usable values if the call fails. Blocks times fragment size give
    // bytes, and 1024 * 1048576 = 2^30 turns them into the unit of the function.
    ASSERT_EQ(statvfs("/", &info), 0);
    // Other writers may change the volume between the two questions: a small margin.
    EXPECT_NEAR(free, double(info.f_bavail) * double(info.f_frsize) / 1024.0 / 1048576.0, 0.1);
}
} // namespace
