// The host utility layer: handles with and without the host's services, the
// globals record across calls, suites that the host does not offer, the version
// alert and the string helpers behind it.
#include "recording_ui.h"

#include "host/synthetichost.h"
#include "plugin/piutilities.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the layer between the module and its host, with and without the host's services. SRecord
// plays the module's globals: AllocateGlobals creates it through a handle kept in data, runs Init
// once and hands the same block back on later calls. The remaining tests follow the path of the
// version alert, from Pascal strings and number formatting to the text and position that
// CRecordingUI notes.
struct SRecord {
    // AllocateGlobals gets only a size and an untyped pointer, yet it fills result and record on
    // each call. These two must therefore stay first and in this order; value belongs to Init
    // alone.
    int16_t* result;
    void* record;
    int value;
};

int g_Inits = 0;
void Init(void* p)
{
    ++g_Inits;
    static_cast<SRecord*>(p)->value = 42;
}

std::string Text(const Str255 s) { return PIToStdString(s); }

TEST(PluginUtilities, HandleServicesAreUsedOnlyInTheVersionTheModuleKnows)
{
    HandleProcs procs{};
    procs.handleProcsVersion = 1;
    procs.numHandleProcs = 8;
    EXPECT_FALSE(HostHandleProcsAvailable(&procs)); // procedures missing
    procs.newProc = [](int32_t) -> Handle { return nullptr; };
    procs.disposeProc = [](Handle) {};
    procs.getSizeProc = [](Handle) -> int32_t { return 0; };
    procs.setSizeProc = [](Handle, int32_t) -> OSErr { return 0; };
    // Four procedures are enough for a yes, even though the lock and unlock entries are still
    // null.
    EXPECT_TRUE(HostHandleProcsAvailable(&procs));
    bool newer = false;
    procs.handleProcsVersion = 2;
    EXPECT_FALSE(HostHandleProcsAvailable(&procs, &newer));
    EXPECT_TRUE(newer);
    procs.handleProcsVersion = 1;
    procs.numHandleProcs = 7;
    EXPECT_FALSE(HostHandleProcsAvailable(&procs));
    EXPECT_FALSE(HostHandleProcsAvailable(nullptr));
}

TEST(PluginUtilities, GlobalsAreMadeOnceAndRefreshedOnLaterCalls)
{
    for (int version : {1, 2, 0}) {
        SCOPED_TRACE(version);
        CSyntheticHost host(plugInModeRGBColor, 8, 3, 1, 1);
        host.handleProcsVersion = version;
        host.Call([](int16_t, void*, intptr_t*, int16_t*) {}, exportSelectorFinish); // sets the procs up
        HandleProcs* procs = host.record.handleProcs;
        g_Inits = 0;
        int16_t result = 5, result2 = 7;
        intptr_t data = 0;
        auto* g = static_cast<SRecord*>(AllocateGlobals(&result, &host.record, procs, sizeof(SRecord), &data, Init));
        ASSERT_NE(g, nullptr);
        EXPECT_NE(data, 0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g->result, &result);
        EXPECT_EQ(g->value, 42);
        // 43 differs from what Init writes, so a second run of Init or a fresh block would show up
        // as 42.
        g->value = 43;
        HostUnlockHandle(procs, reinterpret_cast<Handle>(data));
        auto* again = static_cast<SRecord*>(AllocateGlobals(&result2, nullptr, procs, sizeof(SRecord), &data, Init));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(g_Inits, 1);
        EXPECT_EQ(again->value, 43);
        EXPECT_EQ(again->result, &result2);
        EXPECT_EQ(again->record, nullptr);
        EXPECT_EQ(result2, 0);
        // The host's services are used only in version 1; else the module's own blocks.
        EXPECT_EQ(host.handlesMade, version == 1 ? 1 : 0);
        HostDisposeHandle(procs, reinterpret_cast<Handle>(data));
    }
}

TEST(PluginUtilities, ASuiteTheHostDoesNotOfferIsAnErrorNotAnException)
{
    CSyntheticHost host(plugInModeRGBColor, 8, 3, 1, 1);
    host.withHooksSuite = false;
    AutoSuite<PSUIHooksSuite1> suite(kPSUIHooksSuite, kPSUIHooksSuiteVersion1);
    sSPBasic = nullptr;
    EXPECT_EQ(suite.AcquireSuite(), paramErr);
    sSPBasic = host.about.sSPBasic;
    // The host answers through the running call's host object.
    int16_t code = 0;
    host.Call(
        [](int16_t, void*, intptr_t*, int16_t* r) {
            AutoSuite<PSUIHooksSuite1> s(kPSUIHooksSuite, kPSUIHooksSuiteVersion1);
            *r = int16_t(s.AcquireSuite());
            // After a failed acquire the suite pointer must be null; 99 would replace the error
            // code and fail the check below.
            if (s.operator->() != nullptr)
                *r = 99;
        },
        exportSelectorFinish);
    code = host.result;
    EXPECT_EQ(code, -1);
    // The pointer came from host, which ends with this test, so it must not stay behind in the
    // global.
    sSPBasic = nullptr;
}

TEST(PluginUtilities, ParamTextAndNumbers)
{
    Str255 text, s0, s1, s2;
    PIFromCString(text, "needs ^1 or later^0, not ^2");
    PIFromCString(s1, "3.0");
    PIResetString(s0);
    PIFromCString(s2, "2.5");
    PIParamText(text, s0, s1, s2);
    // The empty s0 makes ^0 vanish without leaving a blank.
    EXPECT_EQ(Text(text), "needs 3.0 or later, not 2.5");
    EXPECT_EQ(text[text[0] + 1], 0);
    // Never beyond 254 characters.
    PIFromCString(text, std::string(250, 'a').append("^1").c_str());
    // 250 letters plus the three of "3.0" give 253, which still fits. Str255 has 256 bytes: the
    // length, up to 254 characters and a closing zero.
    PIParamText(text, s0, s1, s2);
    EXPECT_EQ(text[0], 253);
    PIFromCString(s1, std::string(300, 'b').c_str());
    EXPECT_EQ(s1[0], 254);
    PIFromCString(text, "^1^1");
    // Two insertions of 254 would make 508 characters; the result is cut at the limit.
    PIParamText(text, s0, s1, s2);
    EXPECT_EQ(text[0], 254);

    // Halves round away from zero: 2.25 becomes 2.3 and -1.5 becomes -2, where printf would give
    // 2.2 for the first. With no places there is no decimal point either.
    const struct {
        double value;
        int16_t places;
        const char* text;
    } numbers[] = {{3.0, 1, "3.0"}, {2.25, 1, "2.3"}, {0.004, 2, "0.00"}, {-1.5, 0, "-2"}, {12.345, 3, "12.345"}};
    for (const auto& n : numbers) {
        Str255 out;
        DoubleToString(out, n.value, n.places);
        EXPECT_EQ(Text(out), n.text) << n.value;
    }
    EXPECT_EQ(power(10, 3), 1000);
}

TEST(PluginUtilities, AMissingAdvanceStateShowsTheVersionAlertCentred)
{
    CRecordingUI ui;
    EXPECT_TRUE(WarnHostAdvanceStateAvailable([]() -> OSErr { return 0; }));
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_FALSE(WarnHostAdvanceStateAvailable(nullptr));
    ASSERT_EQ(ui.alerts.size(), 1u);
    // The blanks around 3.0 show that the number was put into the sentence, and the next check
    // that no placeholder is left.
    EXPECT_NE(ui.alerts[0].find(" 3.0 "), std::string::npos) << ui.alerts[0];
    EXPECT_EQ(ui.alerts[0].find('^'), std::string::npos);
    // A 360 x 120 alert on 1440 x 900.
    EXPECT_EQ(ui.alertBounds.left, 540);
    // The division is in whole numbers: 760 / 3 = 253, plus 20 gives 273, above the true middle at
    // 390.
    EXPECT_EQ(ui.alertBounds.top, (900 - 120 - 20) / 3 + 20);
    EXPECT_EQ(ShowVersionAlert(nullptr, 0, 16992, nullptr, nullptr), 0); // alert 0 shows nothing
    EXPECT_EQ(ui.alerts.size(), 1u);
}

} // namespace
