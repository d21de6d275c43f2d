// Engine settings: the defaults MP_UI_Init writes, the setter rules (clamps),
// the calculation mode's fall-back and the derived accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <functional>
#include <vector>

#include "engine/MP_calc.h"
#include "engine_fixture.h"

namespace {

// One row of the settings table. Values travel as double so that int and float settings share one
// type, and a NAN default means that MP_UI_Init does not write the setting, so only its rules are
// checked.
struct SettingCase {
    const char* name;
    std::function<void(double)> set;
    std::function<double()> get;
    double initDefault;                            // value after MP_UI_Init
    std::vector<std::pair<double, double>> rules;  // setter input -> stored value
};

// Builds the setter and getter names from Name and uses the same word as the trace label. The
// rules come in through __VA_ARGS__ because the preprocessor splits a braced list at its commas.
#define INT_SETTING(Name, def, ...)                                                                 \
    SettingCase{#Name, [](double v) { MP_UI_Set##Name(static_cast<int>(v)); },                     \
                [] { return static_cast<double>(MP_UI_Get##Name()); }, def, __VA_ARGS__}
// The cast to float matches the setter's precision; a default such as 0.65 still compares equal
// because EXPECT_FLOAT_EQ narrows both sides to float.
#define FLOAT_SETTING(Name, def, ...)                                                               \
    SettingCase{#Name, [](double v) { MP_UI_Set##Name(static_cast<float>(v)); },                   \
                [] { return static_cast<double>(MP_UI_Get##Name()); }, def, __VA_ARGS__}

// One row per setting: its MP_UI_Init default and its setter rule on sample inputs
// (plain settings store what they get).
const std::vector<SettingCase>& settingTable()
{
    // Clamped rows try values outside the range and often one on its edge: CompressionLevel maps
    // 9, 6 and 5 to 5, and HDRGammaValue maps 0.001 to 0.01 and 12 to 9.99. The thread count
    // default of 6 is the number SetUp passes to MP_UI_Init. Colours up to 0xFFFFFF survive the
    // float comparison exactly, as they fit in 24 bits.
    static const std::vector<SettingCase> table = {
        INT_SETTING(IdealThreadCount, 6, {{0, 1}, {-4, 1}, {3, 3}}),
        INT_SETTING(UseMultithreadingMode, 1, {{0, 0}}),
        INT_SETTING(ShowExecuteKernelOutput, 1, {{0, 0}}),
        FLOAT_SETTING(PreviewSize, 1.0, {{0.05, 0.1}, {0.1, 0.1}, {3.5, 3.5}}),
        INT_SETTING(PreviewScaleMode, 0, {{2, 2}}),
        INT_SETTING(DisplayQualityMode, 0, {{1, 1}}),
        INT_SETTING(ImageSizeMode, 1, {{4, 4}}),
        INT_SETTING(DisplayGammaHDRMode, 0, {{1, 1}}),
        INT_SETTING(LimitPixelMode, 0, {{1, 1}}),
        INT_SETTING(HeatmapMode, 0, {{1, 1}}),
        INT_SETTING(ShowPreviewGenerationMode, 0, {{1, 1}}),
        INT_SETTING(ShowNoiseAreaMode, 0, {{1, 1}}),
        INT_SETTING(ShowSmartNoiseTextMode, 0, {{1, 1}}),
        FLOAT_SETTING(KernelExponent, 4.0, {{0.01, 0.01}, {999, 999}}),
        INT_SETTING(Loopstep, 1, {{4, 4}}),
        FLOAT_SETTING(CalculationQuality, 0.5, {{1.0, 1.0}}),
        FLOAT_SETTING(KernelSampleRate, 0.65, {{0.5, 0.5}}),
        INT_SETTING(PanoramaMode, 0, {{1, 1}}),
        INT_SETTING(AdaptiveLumPerPixelMode, 0, {{1, 1}}),
        INT_SETTING(AlignMeshSmooth, 1, {{0, 0}}),
        FLOAT_SETTING(LatitudeOptimizeExponent, 1.7, {{2.0, 2.0}}),
        INT_SETTING(DeGhostLocalMode, 1, {{0, 0}}),
        INT_SETTING(HDRNormalizeMode, 0, {{1, 1}}),
        FLOAT_SETTING(HDRGammaValue, 2.2, {{0.001, 0.01}, {12, 9.99}, {1.0, 1.0}}),
        INT_SETTING(TM3dIterations, 0, {{-1, 0}, {3, 3}}),
        INT_SETTING(TonemappingMultipleMode, 0, {{1, 1}}),
        INT_SETTING(BrushTypeMode, 0, {{2, 2}}),
        INT_SETTING(PainterPanoramaMode, 0, {{1, 1}}),
        INT_SETTING(IsCalculatingMode, 0, {{1, 1}}),
        INT_SETTING(IsCalculatingCancelRequest, 0, {{1, 1}}),
        INT_SETTING(BlockUserMode, 0, {{1, 1}}),
        INT_SETTING(AnimMode, 0, {{1, 1}}),
        INT_SETTING(IsBatchMode, 0, {{1, 1}}),
        INT_SETTING(CompressionLevel, 1, {{-3, 0}, {9, 5}, {6, 5}, {5, 5}, {3, 3}}),
        INT_SETTING(BufferCompressionMode, 1, {{0, 0}}),
        INT_SETTING(RawDevOnLoadMode, 1, {{0, 0}}),
        INT_SETTING(AskForSaveProjectMode, 1, {{0, 0}}),
        INT_SETTING(SuppressAutoSyntheticsMode, 0, {{1, 1}}),
        INT_SETTING(FilmTypeAfterPPMode, 1, {{0, 0}}),
        INT_SETTING(SaveTimeLineMode, 1, {{0, 0}}),
        INT_SETTING(PPStencilCopyMode, 1, {{0, 0}}),
        INT_SETTING(BackgroundColor, 0x2E2E2E, {{0xFFFFFF, 0xFFFFFF}}),
        INT_SETTING(RadiusDisplayMode, 0, {{1, 1}}),
        INT_SETTING(LoadedIsHDRMode, 0, {{1, 1}}),
        INT_SETTING(HighlightColor, 0xFFFFFF, {{0x123456, 0x123456}}),
        FLOAT_SETTING(HighlightOpacity, 0.0, {{0.5, 0.5}}),
        INT_SETTING(CreateHistoryMode, 1, {{0, 0}}),
        // Settings MP_UI_Init leaves alone keep whatever they held: rules only.
        FLOAT_SETTING(IntegralHDRMultiplier, NAN, {{40, 31}, {-1, 0}, {2.5, 2.5}}),
        INT_SETTING(PixelPerKernelPack, NAN, {{4096, 4096}}),
        INT_SETTING(KeyPressedMode, NAN, {{1, 1}, {0, 0}}),
        FLOAT_SETTING(AnimCount, NAN, {{3, 3}}),
        FLOAT_SETTING(TMEdgeProtectExponent, NAN, {{0.3, 0.3}}),
        INT_SETTING(IntegralHDRFusionMetric, NAN, {{2, 2}}),
        INT_SETTING(AlignMultiPassMode, NAN, {{1, 1}}),
        FLOAT_SETTING(PreviewGenerationProgress, NAN, {{0.5, 0.5}}),
        INT_SETTING(FillColor, NAN, {{0x101010, 0x101010}}),
        INT_SETTING(BorderColor, NAN, {{0x202020, 0x202020}}),
        INT_SETTING(POIAllowMode, NAN, {{1, 1}}),
        FLOAT_SETTING(PreviewScalingFactor, NAN, {{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}}),
    };
    return table;
}

// Runs MP_UI_Init before each test, so each starts from the engine's defaults. m_keep is
// constructed before SetUp and destroyed after TearDown, so it brackets both the initialisation
// and the release.
class RuntimeSettings : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { MP_UI_Init("/tmp/textures/", 6); }
    void TearDown() override
    {
        MP_UI_Release();
        // Flags that would stop later tests' tasks or animations.
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetKeyPressedMode(0);
    }
};

TEST_F(RuntimeSettings, InitDefaultsAndSetterRulesAsOneTable)
{
    // The default has to be read before the row's rules run, since each rule overwrites the stored
    // value.
    for (const SettingCase& c : settingTable()) {
        SCOPED_TRACE(c.name);
        // NAN compares unequal to everything, itself included, so the marker can only be
        // recognised with isnan.
        if (!std::isnan(c.initDefault)) {
            EXPECT_FLOAT_EQ(c.get(), c.initDefault) << "default after MP_UI_Init";
        }
        // Put the value back: settings that MP_UI_Init leaves alone would carry
        // the last rule's value into later tests.
        const double saved = c.get();
        for (const auto& [in, out] : c.rules) {
            c.set(in);
            EXPECT_FLOAT_EQ(c.get(), out) << "set " << in;
        }
        // The rule checks are EXPECTs, so a failing rule still reaches this line and the old value
        // is put back.
        c.set(saved);
    }
}

// The preview scale belongs to the current preview, not to the engine's
// defaults: a second MP_UI_Init must not reset it.
TEST_F(RuntimeSettings, InitLeavesThePreviewScaleAlone)
{
    enginetest::KeepSetting<float> keep{MP_UI_GetPreviewScalingFactor, MP_UI_SetPreviewScalingFactor};
    // 0.375 lies inside the setter's 0..1 range and is exact in binary, so the value read after
    // the second MP_UI_Init must be this one unchanged.
    MP_UI_SetPreviewScalingFactor(0.375f);
    MP_UI_Init("/tmp/textures/", 6);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.375f);
}

TEST_F(RuntimeSettings, InitCopiesTheTexturePath)
{
    EXPECT_STREQ(MP_texturePath, "/tmp/textures/");
    // A path longer than the buffer is cut, not refused: 2047 characters remain, followed by the
    // terminating zero that strlen relies on.
    const std::string longPath(5000, 'x');
    MP_UI_Init(longPath.c_str(), 6);
    EXPECT_EQ(std::strlen(MP_texturePath), 2047u);
}

TEST_F(RuntimeSettings, CalcModeFallsBackToAModeWithABudget)
{
    // Put back what the start-up sequence below changes. The mode goes last, once
    // the budgets it depends on are back (a mode of 0, the value before any
    // start-up, cannot be requested and stays at the CPU mode).
    const int savedMode = MP_UI_GetCalcMode();
    // All four budgets are saved, although the test writes only 1 to 3, so one loop can restore
    // them.
    double savedBudgets[4];
    for (int i = 0; i < 4; ++i)
        savedBudgets[i] = MP_UI_GetMaxMemAllocSize(i);
    enginetest::KeepSetting<int> force{MP_UI_GetCalcForceMode, MP_UI_SetCalcForceMode};
    // The program's start-up sequence.
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(2, 0.0);
    MP_UI_SetMaxMemAllocSize(3, 0.0);
    MP_UI_SetCalcForceMode(1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    // 1073741824 bytes / 12 / 1000000 = 89.478485 megapixels, so the conversion counts 12 bytes
    // per pixel.
    EXPECT_NEAR(MP_UI_GetMegapixelMaxMemAllocSize(1), 89.478485, 1e-5);

    // A request for mode 2 or 3 holds only while that mode has a budget. Request 3 without one
    // drops to 2 if budget 2 is set and otherwise to 1; the unknown request 7 ends at 1, while
    // request 0 takes mode 3 when only that one has a budget. Mode 1 is kept even when both others
    // could run.
    struct { int request; double budget2, budget3; int mode; } cases[] = {
        {3, 0, 0, 1}, {2, 0, 0, 1}, {7, 0, 0, 1}, {2, 1e9, 0, 2}, {3, 1e9, 0, 2}, {3, 0, 1e9, 3}, {0, 0, 1e9, 3}, {1, 1e9, 1e9, 1},
    };
    for (const auto& c : cases) {
        // Both budgets are set before the mode, because the fall-back is decided from the budgets
        // in force when the mode is requested.
        MP_UI_SetMaxMemAllocSize(2, c.budget2);
        MP_UI_SetMaxMemAllocSize(3, c.budget3);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.mode) << "request " << c.request;
    }
    for (int i = 0; i < 4; ++i)
        MP_UI_SetMaxMemAllocSize(i, savedBudgets[i]);
    MP_UI_SetCalcMode(savedMode);
}

TEST_F(RuntimeSettings, MemoryBudgetIgnoresIndicesOutsideItsFourEntries)
{
    const double saved = MP_UI_GetMaxMemAllocSize(0);
    // A recognisable value in entry 0 shows whether one of the two writes outside the range lands
    // there after all.
    MP_UI_SetMaxMemAllocSize(0, 5.0);
    MP_UI_SetMaxMemAllocSize(4, 7.0);
    MP_UI_SetMaxMemAllocSize(-1, 9.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(0), 5.0);
    // Reading outside 0..3 gives 0, both next to the array and far from it; the megapixel form
    // follows the same rule.
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(1000000), 0.0);
    EXPECT_EQ(MP_UI_GetMegapixelMaxMemAllocSize(-7), 0.0);
    MP_UI_SetMaxMemAllocSize(0, saved);
}

TEST_F(RuntimeSettings, DerivedColours)
{
    EXPECT_EQ(MP_UI_GetSliderIsChangedColor(), 0xC06A29);
    // Modes 0 to 3 go from dark to white; the unknown mode -1 gets the colour of mode 1.
    struct { int mode; int color; } lines[] = {{0, 0x474747}, {1, 0x8F8F8F}, {2, 0xD6D6D6}, {3, 0xFFFFFF}, {-1, 0x8F8F8F}};
    for (const auto& l : lines)
        EXPECT_EQ(MP_UI_GetLineColor(l.mode), l.color) << "mode " << l.mode;

    // The rows fit (background / 2 + 30) x percent / 100 per channel, held to 0..255. Background
    // 0x2E at 100 gives 23 + 30 = 53 = 0x35, black at 500 gives 150 = 0x96, and a negative
    // percentage ends at 0.
    struct { int background; int percent; int shade; } checker[] = {
        {0x2E2E2E, 100, 0x353535}, {0x2E2E2E, -5, 0x000000}, {0x2E2E2E, 5000, 0xFFFFFF}, {0x000000, 500, 0x969696},
        {0xFFFFFF, 1000, 0xFFFFFF}, {0x2E2E2E, 1000, 0xFFFFFF}, {0x000000, 100, 0x1E1E1E},
    };
    for (const auto& c : checker) {
        // The shade is derived from the current background, so this must be set before the shade
        // is asked for.
        MP_UI_SetBackgroundColor(c.background);
        EXPECT_EQ(MP_UI_GetCheckerBoardColor(c.percent), c.shade) << std::hex << c.background << " " << std::dec << c.percent;
    }
    // Returns to the default that MP_UI_Init writes, as the loop leaves the background black.
    MP_UI_SetBackgroundColor(0x2E2E2E);
}

TEST_F(RuntimeSettings, LuminanceWeights)
{
    // No default weight is negative, so an output the getter failed to write would show up as -1.
    float r = -1, g = -1, b = -1;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);

    // Weights are divided by their sum: 2, 2, 4 has sum 8 and becomes 0.25, 0.25, 0.5. A sum of 0
    // cannot be divided by, so 0, 0, 0 and -1, 1, 0 are stored as given; a sum of 1 changes
    // nothing.
    struct { float in[3]; float out[3]; } rgb[] = {
        {{2, 2, 4}, {0.25f, 0.25f, 0.5f}}, {{0, 0, 0}, {0, 0, 0}}, {{-1, 1, 0}, {-1, 1, 0}}, {{0.3f, 0.6f, 0.1f}, {0.3f, 0.6f, 0.1f}},
    };
    for (const auto& c : rgb) {
        MP_UI_SetLuminanzConvRGB(c.in[0], c.in[1], c.in[2]);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, c.out[0]);
        EXPECT_FLOAT_EQ(g, c.out[1]);
        EXPECT_FLOAT_EQ(b, c.out[2]);
    }

    // Presets; unknown types write nothing.
    MP_UI_SetLuminanzConv(3);
    // Type 4 is unknown, so the weights of preset 3 must still be in place when they are read
    // back.
    MP_UI_SetLuminanzConv(4);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    // 7 is no valid weight, so it reveals whether type 0 wrote anything.
    r = g = b = 7.0f;
    MP_UI_GetLuminanzConvFromType(0, &r, &g, &b);
    EXPECT_EQ(r, 7.0f);
    // A null output is skipped and the other two are still filled.
    MP_UI_GetLuminanzConvFromType(2, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    // g still holds 7 from above, so 0.587 can only come from this read. It is preset 3's green
    // weight, which shows that querying type 2 did not change the stored weights.
    MP_UI_GetLuminanzConvRGB(nullptr, &g, nullptr);
    EXPECT_FLOAT_EQ(g, 0.587f);
}

TEST_F(RuntimeSettings, GlobalProgressNeverGoesBackUntilReset)
{
    // The progress is global and only rises between resets, so a value left by an earlier test
    // would hide the 0.6.
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetGlobalCalculationProgress(0.6f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    // Values above 1 are held at 1.
    MP_UI_SetGlobalCalculationProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.4f);
    // Neither NAN nor a negative value may move the progress; the 0.4 set before has to survive
    // both.
    MP_UI_SetGlobalCalculationProgress(NAN);
    MP_UI_SetGlobalCalculationProgress(-3.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.4f);
    // Leaves the progress reset, or later tests could not see smaller values.
    MP_UI_ResetGlobalCalculationProgress();
}

TEST_F(RuntimeSettings, EdgeProtectExponentFromSlider)
{
    // The exponent is put back last: it need not be the slider's.
    enginetest::KeepSetting<float> exponent{MP_UI_GetTMEdgeProtectExponent, MP_UI_SetTMEdgeProtectExponent};
    // Locals are destroyed in reverse order, so the slider is restored first and the exponent
    // after it. Swapping the two declarations would swap that order.
    enginetest::KeepSetting<float> slider{MP_UI_GetTMEdgeProtectExponentSlider,
                                          MP_UI_SetTMEdgeProtectExponentSliderValue};
    // The rows follow 1 - 0.7 x slider^0.4: slider 0 gives 1, slider 1 gives 0.3, and 0.5 gives
    // about 0.47, well below the 0.65 of a straight line.
    struct { float slider; float exponent; } cases[] = {{0.0f, 1.0f}, {1.0f, 0.3f}, {0.5f, 1.0f - 0.7f * powf(0.5f, 0.4f)}};
    for (const auto& c : cases) {
        // This setter stores the slider and derives the exponent from it in one call, so both
        // getters are checked.
        MP_UI_SetTMEdgeProtectExponentBySliderValue(c.slider);
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), c.slider);
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), c.exponent);
    }
}

TEST_F(RuntimeSettings, AlignQualityColumns)
{
    // The unknown quality 7 is applied as 1, and the return value reports the quality really used.
    // Its row follows quality 3, so the fall-back must write quality 1's values and cannot pass by
    // leaving the previous ones.
    struct { unsigned quality; int applied; int passes; float radius; int zoomSteps; float angle; int rotateRate; } cases[] = {
        {0, 0, 4, 0.06f, 10, 4.0f, 80}, {1, 1, 5, 0.1f, 20, 5.0f, 100}, {2, 2, 6, 0.16f, 30, 6.0f, 100},
        {3, 3, 7, 0.24f, 40, 7.0f, 100}, {7, 1, 5, 0.1f, 20, 5.0f, 100},
    };
    MP_UI_SetShowExecuteKernelOutput(0);
    for (const auto& c : cases) {
        EXPECT_EQ(MP_UI_SetAlignQualityValues(c.quality), c.applied);
        EXPECT_EQ(MP_align_mulitpass_maxpasses, c.passes);
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, c.radius);
        EXPECT_EQ(MP_align_zoom_steps, c.zoomSteps);
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, c.angle);
        EXPECT_EQ(MP_align_rotate_abtastrate, c.rotateRate);
        // These four values are the same for every quality, so they are not columns of the table.
        EXPECT_FLOAT_EQ(MP_align_minimum_improvement, 0.001f);
        EXPECT_FLOAT_EQ(MP_def_pic_min_equality, 0.5f);
        EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
        EXPECT_EQ(MP_align_skip_on_no_change, 1);
    }
    // Back to 1, the value MP_UI_Init gives this setting.
    MP_UI_SetShowExecuteKernelOutput(1);
}

// Uses no fixture, so MP_UI_Init does not run here and the test resets the progress itself at both
// ends.
TEST(RuntimeMessages, AddMessageRaisesProgressAndCallsTheHook)
{
    // A static needs no capture, so the lambda below stays convertible to a plain function
    // pointer. It also outlives the test body, hence the clear() for a repeated run.
    static std::vector<std::pair<int, float>> seen;
    seen.clear();
    MP_UI_ResetGlobalCalculationProgress();
    const C_MessageHook previous = C_SetMessageHook([](int category, float value) { seen.emplace_back(category, value); });
    C_AddMessage(3, 0.25f);
    C_AddMessage(-1, 0.5f);
    // Lower than the 0.5 already reached: the progress stays, but the hook is still called, which
    // makes three entries.
    C_AddMessage(3, 0.1f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.5f);
    // An ASSERT, because the checks below index into seen.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(3, 0.25f));
    EXPECT_EQ(seen[1], std::make_pair(-1, 0.5f));
    // Puts the former hook back; the count staying at 3 after the next message shows that the
    // recorder is no longer called.
    C_SetMessageHook(previous);
    C_AddMessage(0, 2.0f); // no hook: progress only
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
}

} // namespace
