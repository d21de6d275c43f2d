// The kernel registry: the per-kernel tables against the counts and examples the
// program's design fixes, and the name-matching rule they share with the dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_registry.h"

namespace {

// Returns a temporary string, so its c_str() is valid only until the end of the statement that
// calls it. Use it directly as an argument and don't store the pointer.
std::string K(const char* word) { return std::string("MP_calcPixel") + word; }

// Starts every control at zero, so that a test sets just the values its case depends on.
MP_Params zeroParams()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    return p;
}

// How many of the 272 names give the value.
int countWhere(const std::function<bool(const char*)>& pred)
{
    int n = 0;
    for (int i = 0; i < MP_kernelCount(); ++i)
        n += pred(MP_kernelName(i)) ? 1 : 0;
    return n;
}

// The forced-CPU count holds only with adaptive mode off and the forceCPU flags at 0, because both
// change the answers. A kernel added to the registry or moved between groups changes these
// numbers, which then have to be updated with it.
TEST(Registry, CountsOfEveryTable)
{
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_Params p = zeroParams();
    // Radii that scale with this control would be 0 if it were 0, and would be counted among the
    // kernels without a radius.
    p.p[0][0] = 1.f;
    p.previewscalingfactor = 0.9f; // no scaled radius lands on 0 or 80
    EXPECT_EQ(countWhere([&](const char* n) { return MP_UI_getKernelSize(n, &p) == 0; }), 156);
    EXPECT_EQ(countWhere([&](const char* n) { return MP_UI_getKernelSize(n, &p) == 80; }), 9);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelForcesCPU(n) == 1; }), 238);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelNeedFullSize(n) == 1; }), 50);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelAllowsScaling(n) == 0; }), 26);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelIsOriginalBlend(n) == 1; }), 2);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelIsTonemapping(n) == 1; }), 16);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelIsFocusStacking(n) == 1; }), 8);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelIsDetailRemove(n) != 0; }), 0);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getSpecificKernelMultiplier(n) == 0.9f; }), 12);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getKernelImportance(n) == 1; }), 39);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getKernelImportance(n) == 2; }), 55);
    // The query accepts null parameters and still answers nonzero for the kernels that have an
    // override.
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_checkKernelForcesSlowGPUExecution(n, nullptr) != 0; }), 7);
    // Geometry rows: 8 internal kernels and the 24 HDR weighting kernels have none.
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getKernelGeometryIndex(n) == -1; }), 32);
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getKernelGeometryIndex(n) == 4; }), 66);
    // Spline row 2: 30 kernels, plus AddGrain and BlackWhite whose own curve is in row 2.
    EXPECT_EQ(countWhere([](const char* n) { return MP_UI_getKernelSplineIndex(n) == 2; }), 32);
}

// p0 goes into the first control p[0][0] and ps into the preview scaling factor; radius is the
// expected result.
struct SizeCase {
    const char* word;
    float p0, ps;
    int radius;
};

TEST(Registry, KernelSize)
{
    // Scaled radii are truncated: Enhance gives 500 x 0.5 x 0.25 = 62.5, so 62. They aren't
    // clamped at zero either, as -0.5 gives -250. HDRlinBlurHorVer takes 7 from 7.9 even with a
    // scale of 0, so the scale plays no part there, while StyleHolga gets its 40 with the control
    // at 0. Several others, such as BokehBlur and DeNoiseLumHD, keep a nonzero radius with both
    // values at 0.
    const SizeCase cases[] = {
        {"Enhance", 0.5f, 1.f, 250},     {"Enhance", 0.5f, 0.25f, 62},  {"DeNoiseColor", 0.5f, 1.f, 8},
        {"Sepia", 0.5f, 1.f, 0},         {"RadialBlur", 0.5f, 1.f, 100}, {"DeNoiseVariance", 0.2f, 1.f, 10},
        {"HDRlinBlurHorVer", 7.9f, 0.f, 7}, {"StyleHolga", 0.f, 0.5f, 40}, {"BokehBlur", 0.f, 0.f, 256},
        {"DeNoiseLumHD", 0.f, 0.f, 80},  {"Erode", 0.f, 0.f, 10},       {"CombinedPrePass", 0.f, 0.f, 2},
        {"Sharpen", 0.f, 0.f, 1},        {"Enhance", -0.5f, 1.f, -250},
    };
    for (const SizeCase& c : cases) {
        MP_Params p = zeroParams();
        p.p[0][0] = c.p0;
        p.previewscalingfactor = c.ps;
        EXPECT_EQ(MP_UI_getKernelSize(K(c.word).c_str(), &p), c.radius) << c.word;
    }
    // An unknown name gets the large radius 500 even with all controls at zero. The empty name
    // counts as unknown too, not as a beginning of every name.
    MP_Params p = zeroParams();
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelNoSuchKernel", &p), 500);
    EXPECT_EQ(MP_UI_getKernelSize("", &p), 500);
}

// Row numbers differ even between closely related kernels, so they have to be looked up by name.
// The answer -1 stands both for a kernel without such a row, as HDRaverage, and for an unknown
// name. Row 0 is a valid answer, as Sepia's curve shows, so callers must compare with -1 and not
// with zero.
TEST(Registry, GeometryAndSplineRows)
{
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(K("DeNoiseLumHD").c_str()), 4);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(K("MaskDeNoiseLumHD").c_str()), 9);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(K("DeNoiseLumIterHD").c_str()), 5);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(K("RGBTransform").c_str()), 10);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(K("HDRaverage").c_str()), -1);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixelNoSuchKernel"), -1);
    // The three kernels whose geometry element stands in row 7.
    for (const char* w : {"BokehBlur", "BokehLight", "StructureStone"})
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(K(w).c_str()), 7) << w;
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("DeNoiseLumHD").c_str()), 2);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("DeNoiseLumIterHD").c_str()), 3);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("MaskDeNoiseLumHD").c_str()), 7);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("Oilpaint").c_str()), -1);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("Sepia").c_str()), 0);
    // Kernels whose own curve row is stored.
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("MaskLocalContrast").c_str()), 7);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(K("AnalogGrain").c_str()), 4);
}

// The override is read from p[1][0]. For DeNoiseLumHD a higher quality means smaller packs: 64 at
// 0, 32 at 0.25, 16 at 0.5 and 4 at 1. The UHD kernels stay at 2 for 0 and 1, and their size grows
// as the value goes below zero. A result of 0, as for Sepia, means that there is no override.
TEST(Registry, SlowGpuOverrideAndPixelsPerWorkItem)
{
    struct Case {
        const char* word;
        float quality;
        int size;
    } cases[] = {
        {"DeNoiseLumHD", 0.25f, 32}, {"DeNoiseLumHD", 1.f, 4},   {"DeNoiseLumHD", 0.f, 64},
        {"DeNoiseLumHD", 0.5f, 16},  {"HDSharpen", 0.7f, 8},     {"DeNoiseLumUHD", 0.f, 2},
        {"DeNoiseLumUHD", 1.f, 2},   {"DeNoiseLumUHD", -0.2f, 4}, {"UHDLumSharpen", -0.7f, 6},
        {"UHDLumSharpen", -1.f, 8},  {"Sepia", 0.5f, 0},
    };
    for (const Case& c : cases) {
        MP_Params p = zeroParams();
        p.p[1][0] = c.quality;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(K(c.word).c_str(), &p), c.size)
            << c.word << " " << c.quality;
    }

    // The limits below are multiples of the engine's current pack size, so it is read here and not
    // assumed.
    const int pack = MP_UI_GetPixelPerKernelPack();
    MP_Params p = zeroParams();
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    // Sepia has radius 0, so the exponent has no influence and the limit is the same for all three
    // values.
    for (float e : {0.5f, 4.f, 999.f}) {
        p.kernel_exponent = e;
        EXPECT_EQ(MP_UI_getMaxPixelPerKernel(K("Sepia").c_str(), &p), 128 * pack);
    }
    // The same parameter block is used from here to the end, so each check also depends on the
    // values set for the ones before it.
    p.kernel_exponent = 4.f;
    p.p[0][0] = 0.5f;
    p.unit_kernel_multiplier = 0.5f; // radius 250 -> k = 125
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel(K("Enhance").c_str(), &p), 140 * pack);
    // Now the slow-execution override applies: quality 0.25 gives 32, and this replaces the limit
    // worked out from radius and exponent.
    p.p[1][0] = 0.25f;
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel(K("DeNoiseLumHD").c_str(), &p), 32 * pack);
    // Radius 4 (RadialBlur at p0 = 0.02), exponent 999: 112 x 500 cut to 256.
    p.unit_kernel_multiplier = 1.f;
    p.kernel_exponent = 999.f;
    p.p[0][0] = 0.02f;
    // The limit below is worked out for radius 4. A product just under 4 would be truncated to 3,
    // so the radius is checked first and the test stops if it differs.
    ASSERT_EQ(MP_UI_getKernelSize(K("RadialBlur").c_str(), &p), 4);
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel(K("RadialBlur").c_str(), &p), 256 * pack);
}

// set changes a zeroed parameter block, and needed is the expected answer: 0 if the kernel would
// leave the picture as it is, 1 if it has to run.
struct NeutralCase {
    const char* word;
    std::function<void(MP_Params&)> set;
    int needed;
};

TEST(Registry, ExecutionNeeded)
{
    // Builds six curve points as x, y pairs on the diagonal, from 0 to 1 in steps of 0.2, which is
    // the neutral curve. The bump is added to index 5, the y of the third point, so 0.002 moves
    // that point from (0.4, 0.4) to (0.4, 0.402).
    auto gradation = [](float bump) {
        return [bump](MP_Params& p) {
            for (int k = 0; k < 6; ++k) {
                p.p[0][2 * k] = 0.2f * float(k);
                p.p[0][2 * k + 1] = 0.2f * float(k);
            }
            p.p[0][5] += bump;
        };
    };
    // Neutral isn't always zero: LocalContrast rests at 0.25 in its second row and manualbwpoint
    // at 1, so zeroed parameters make the latter run. Whitebalance is neutral when its three
    // values agree, here at 0.7. Tolerances differ as well: DeNoiseMedian ignores 0.001 but not
    // 0.002, while ColorMix already runs at 0.0005 and BWcorrection at 0.0003 from its middle.
    // DeNoiseLumHD and DeNoiseVariance run even with everything at zero.
    const NeutralCase cases[] = {
        {"DeNoiseMedian", [](MP_Params& p) { p.p[0][0] = 0.001f; }, 0},
        {"DeNoiseMedian", [](MP_Params& p) { p.p[0][0] = 0.002f; }, 1},
        {"DeNoiseMedian", [](MP_Params& p) { p.p[2][0] = 1.f; }, 1},
        {"ColorMix", [](MP_Params& p) { p.p[0][0] = 0.0005f; }, 1},
        {"ColorMix", [](MP_Params&) {}, 0},
        {"LocalContrast", [](MP_Params& p) { p.p[1][0] = 0.25f; }, 0},
        {"LocalContrast", [](MP_Params& p) { p.p[1][0] = 0.252f; }, 1},
        {"GradationLagrange", gradation(0.f), 0},
        {"GradationLagrange", gradation(0.002f), 1},
        {"ColorTemperature", [](MP_Params& p) { p.p[0][0] = 0.353851852f; }, 0},
        {"ColorTemperature", [](MP_Params& p) { p.p[0][0] = 0.36f; }, 1},
        {"LightShadow", [](MP_Params& p) { p.p[0][0] = 1.f; p.p[2][0] = p.p[3][0] = 0.5f; }, 0},
        {"LightShadow", [](MP_Params& p) { p.p[0][0] = 1.f; p.p[2][0] = 0.5f; p.p[3][0] = 0.502f; }, 1},
        {"BWcorrection", [](MP_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.5f; }, 0},
        {"BWcorrection", [](MP_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.5f; p.p[7][0] = 0.5003f; }, 1},
        {"Whitebalance", [](MP_Params& p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 0.7f; }, 0},
        {"Whitebalance", [](MP_Params& p) { p.p[0][2] = 0.7f; p.p[0][3] = 0.7f; p.p[0][4] = 0.702f; }, 1},
        {"manualbwpoint", [](MP_Params& p) { p.p[1][0] = 1.f; }, 0},
        {"manualbwpoint", [](MP_Params&) {}, 1},
        {"HueShift", [](MP_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.5f; }, 0},
        {"SoftRGBContrast", [](MP_Params&) {}, 0},
        {"DeNoiseLumHD", [](MP_Params&) {}, 1},
        {"DeNoiseVariance", [](MP_Params&) {}, 1},
    };
    // Each case gets a fresh block, since leftovers from the one before could make a neutral
    // kernel run.
    for (const NeutralCase& c : cases) {
        MP_Params p = zeroParams();
        c.set(p);
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(K(c.word).c_str(), &p), c.needed) << c.word;
    }
    // For an unknown name the answer is to run it, so a missing table entry can't cause a step to
    // be skipped.
    MP_Params p = zeroParams();
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelNoSuchKernel", &p), 1);
}

// Three sources decide the answer: a fixed entry, as for Sharpen, a global flag that can be
// changed at run time, and the adaptive luminance mode, which TMintense follows. Each is switched
// on by itself and off again, so that one source can't hide another.
TEST(Registry, ForcedCpuFollowsFlagsAndAdaptiveMode)
{
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("DeNoiseHD").c_str()), 0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("DeNoiseLumHD").c_str()), 0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("DeNoiseLumIterHD").c_str()), 0);
    // One flag governs two kernels: DeNoiseLumIterHD follows the flag of DeNoiseLumHD.
    forceCPU_MP_calcPixelDeNoiseLumHD = 1;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("DeNoiseLumHD").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("DeNoiseLumIterHD").c_str()), 1);
    // The flag is global and has to go back to 0, or the forced-CPU count in CountsOfEveryTable
    // would change when the tests run in another order. The checks above don't stop the test on
    // failure, so this line is reached in either case.
    forceCPU_MP_calcPixelDeNoiseLumHD = 0;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("TMintense").c_str()), 0);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("TMintense").c_str()), 1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("Sharpen").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(K("TMlummeangrad").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelNoSuchKernel"), 0);
}

TEST(Registry, SizeScalingGroupsMultiplierImportance)
{
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize(K("Rotate").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize(K("DeNoiseLumHD").c_str()), 0);
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling(K("DeNoiseMedian").c_str()), 0);
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling(K("DeNoiseLumHD").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling("MP_calcPixelNoSuchKernel"), 1);
    EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(K("DeNoiseRecover").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping(K("LumRetinex").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(K("HDRfocusstackpyramidmce").c_str()), 1);
    EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(K("TMfattal").c_str()), 0.9f);
    EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(K("TMsigmoid").c_str()), 1.0f);
    // The product is 0.9 x 0.65 x 17.5 = 10.2375, which lies within 0.01 of 10.24.
    EXPECT_NEAR(MP_UI_getSpecificKernelMultiplier(K("TMfattal").c_str()) * 0.65f * 17.5f, 10.24f, 0.01f);
    EXPECT_EQ(MP_UI_getKernelImportance(K("DeNoiseLumHD").c_str()), 1);
    EXPECT_EQ(MP_UI_getKernelImportance(K("DeNoiseLumIterHD").c_str()), 2);
    EXPECT_EQ(MP_UI_getKernelImportance(K("DeNoiseLumUHD").c_str()), 3);
    // An unknown name shares the value 3 with DeNoiseLumUHD, so 3 alone doesn't tell whether the
    // name exists.
    EXPECT_EQ(MP_UI_getKernelImportance("MP_calcPixelNoSuchKernel"), 3);
}

// A beginning of several names answers with its last match, as the dispatcher runs
// them; a name outside the table and an empty name get the defaults.
TEST(Registry, MatchingRuleOfTheDispatcher)
{
    const char* tmMean = "MP_calcPixelTMmean"; // TMmeandiff .. TMmeanexp, the last decides
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(tmMean), 7);
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping(tmMean), 1);
    EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(tmMean), 0.9f);
    // "MP_calcPixelDeNoiseLum": HD, IterHD, UHD -> the UHD row answers.
    EXPECT_EQ(MP_UI_getKernelImportance("MP_calcPixelDeNoiseLum"), 3);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLum"), 0);
    // Matching is case-sensitive and works in one direction only: a shortened name finds its
    // kernels, but a name longer than the table entry, such as the one ending in x, finds none.
    for (const char* name : {"", "MP_calcPixeldeNoiseLumHD", "MP_calcPixelDeNoiseLumHDx"}) {
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(name), -1) << name;
        EXPECT_EQ(MP_UI_getKernelImportance(name), 3) << name;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(name), 1) << name;
    }
    // A null name is answered like an unknown one.
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(nullptr), -1);
}

} // namespace
