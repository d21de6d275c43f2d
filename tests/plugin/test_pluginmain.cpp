// The entry point: selector dispatch, the prepare checks, the first error of a
// call, globals across calls, errors thrown inside, and the about box.
#include "plugin_fixture.h"
#include "recording_ui.h"

#include "host/synthetichost.h"
#include "plugin/aboutdlg.h"
#include "plugin/pierror.h"
#include "plugin/piglobals.h"
#include "plugin/pluginmain.h"
#include "plugin/piutilities.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <unistd.h>
#include <new>

namespace {

using PluginEntry = PluginFolder;

TEST_F(PluginEntry, PrepareChecksTheHostAndTheImage)
{
    CSyntheticHost host(plugInModeRGB48, 16, 3, 10, 10);
    host.record.hostSupports32BitCoordinates = 0;
    host.record.maxData = 1000000;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), paramErr);
    EXPECT_EQ(host.record.maxData, 1000000);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 0);
    host.record.hostSupports32BitCoordinates = 1;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
    EXPECT_EQ(host.record.maxData, 524288);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 1);
    host.record.maxData = 100000;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
    EXPECT_EQ(host.record.maxData, 100000);

    const struct {
        int16_t mode, depth, planes;
    } refused[] = {{plugInModeIndexedColor, 8, 1}, {plugInModeCMYKColor, 8, 4}, {plugInModeLabColor, 8, 3},
                   {plugInModeBitmap, 1, 1},       {plugInModeDuotone, 8, 1},   {plugInModeMultichannel, 8, 3},
                   {plugInModeRGBColor, 8, 2},     {plugInModeRGB48, 12, 3}};
    for (const auto& r : refused) {
        CSyntheticHost other(r.mode, r.depth, r.planes, 10, 10);
        EXPECT_EQ(other.Call(PluginMain, exportSelectorPrepare), exportBadMode) << r.mode;
    }
    // An empty image is refused before the exchange folder is touched.
    WriteAll(Root() + "/keep", "k");
    ASSERT_EQ(::mkdir(Exchange().c_str(), 0700), 0);
    WriteAll(Exchange() + "/earlier.ppm", "e");
    for (auto size : {std::make_pair(0, 5), std::make_pair(5, 0)}) {
        CSyntheticHost empty(plugInModeRGBColor, 8, 3, size.first, size.second);
        EXPECT_EQ(empty.Call(PluginMain, exportSelectorPrepare), paramErr);
    }
    EXPECT_EQ(ReadAll(Exchange() + "/earlier.ppm"), "e");
}

TEST_F(PluginEntry, GlobalsPersistAndTheHandleIsAlwaysUnlocked)
{
    CSyntheticHost host(plugInModeRGBColor, 8, 3, 3, 2, "keep.tif");
    EXPECT_EQ(host.Call(PluginMain, 7), noErr); // unknown selector: nothing but the globals
    ASSERT_NE(host.data, 0);
    EXPECT_EQ(host.handlesMade, 1);
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
    EXPECT_EQ(host.Call(PluginMain, exportSelectorStart), errStartApplication);
    auto* g = reinterpret_cast<SGlobals*>(host.Call(PluginMain, exportSelectorFinish) == noErr
                                              ? HostLockHandle(host.record.handleProcs, reinterpret_cast<Handle>(host.data), 0)
                                              : nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::string(g->acPath), Exchange() + "/keep.ppm"); // kept between calls
    EXPECT_EQ(g->iFile, -1);
    EXPECT_EQ(g->pBuffer, nullptr);
    HostUnlockHandle(host.record.handleProcs, reinterpret_cast<Handle>(host.data));
    EXPECT_EQ(host.handlesMade, 1);
    EXPECT_EQ(host.handlesDisposed, 0);
    // Continue is a protocol error that leaves nothing to fetch.
    host.record.theRect32 = {1, 2, 3, 4};
    EXPECT_EQ(host.Call(PluginMain, exportSelectorContinue), paramErr);
    EXPECT_EQ(host.record.theRect32.bottom, 0);
    // A thrown error still unlocks.
    host.onAdvance = [] { throw std::bad_alloc(); };
    EXPECT_EQ(host.Call(PluginMain, exportSelectorStart), memFullErr);
    EXPECT_EQ(host.locks, host.unlocks);
}

TEST_F(PluginEntry, HandleServicesOfANewerVersionUseTheModulesOwn)
{
    CSyntheticHost host(plugInModeRGBColor, 8, 3, 3, 2);
    host.handleProcsVersion = 2;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
    EXPECT_EQ(host.handlesMade, 0);
    ASSERT_NE(host.data, 0);
    const intptr_t first = host.data;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorFinish), noErr);
    EXPECT_EQ(host.data, first);
    HostDisposeHandle(nullptr, reinterpret_cast<Handle>(host.data));
}

TEST_F(PluginEntry, MissingArgumentsTouchNothing)
{
    int16_t result = 5;
    intptr_t data = 0;
    ExportRecord record{};
    PluginMain(exportSelectorStart, nullptr, &data, &result);
    PluginMain(exportSelectorStart, &record, nullptr, &result);
    PluginMain(exportSelectorStart, &record, &data, nullptr);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(data, 0);
}

TEST_F(PluginEntry, TheFirstErrorOfACallWins)
{
    // A write that fails (file-size limit) followed by a close: -20 reaches the host.
    CSyntheticHost host(plugInModeRGB48, 16, 3, 50, 50, "big.tif");
    EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 100;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int16_t code = host.Call(PluginMain, exportSelectorStart);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(code, writErr);
    EXPECT_EQ(host.progress.size(), 1u);

    // The host closes the module's file behind its back: the write fails (-20), then
    // the close (-50); the host sees the write's code.
    CSyntheticHost closing(plugInModeRGB48, 16, 3, 5, 5, "closed.tif");
    const std::string file = Exchange() + "/closed.ppm";
    closing.onAdvance = [&file] {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(entry.path(), error) == file)
                ::close(std::stoi(entry.path().filename().string()));
        }
    };
    EXPECT_EQ(closing.Call(PluginMain, exportSelectorPrepare), noErr);
    EXPECT_EQ(closing.Call(PluginMain, exportSelectorStart), writErr);
    EXPECT_EQ(closing.requests.size(), 1u);

    SGlobals g{};
    int16_t result = 0;
    g.psResult = &result;
    EXPECT_FALSE(CheckStore(&g, writErr));
    EXPECT_FALSE(CheckStore(&g, paramErr));
    EXPECT_TRUE(CheckStore(&g, noErr));
    EXPECT_EQ(result, writErr);
    EXPECT_THROW(CheckStore(nullptr, 0), EError);
}

TEST_F(PluginEntry, AboutBoxCentredClosedByKeysAndDraggedWithinTheDesktop)
{
    CRecordingUI ui;
    VRect r{0, 0, 200, 400};
    CenterAboutDlg(&r);
    EXPECT_EQ(r.left, 520);
    EXPECT_EQ(r.top, 246);
    EXPECT_EQ(r.right, 920);
    EXPECT_EQ(r.bottom, 446);

    CSyntheticHost host(plugInModeRGBColor, 8, 3, 1, 1);
    // A null event (the host redraws), a foreign update, a drag far past the
    // bottom-right corner, then Escape.
    ui.events = {{nullEvent, 0, {0, 0}, 0},
                 {updateEvt, 12345, {0, 0}, 0},
                 {mouseDown, 0, {250, 600}, 0},
                 {keyDown, 0x1B, {0, 0}, 0}};
    ui.dragTo = {5000, 5000};
    EXPECT_EQ(host.Call(PluginMain, exportSelectorAbout), noErr);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_NE(ui.dialogs[0].find("Noctaro"), std::string::npos);
    EXPECT_EQ(ui.opened.left, 520);
    EXPECT_EQ(ui.opened.top, 246);
    // The pointer stopped 4 pixels inside (at 1435, 895): the box moved by that much.
    EXPECT_EQ(ui.bounds.left, 520 + (1435 - 600));
    EXPECT_EQ(ui.bounds.top, 246 + (895 - 250));
    EXPECT_EQ(host.hostEvents, 3); // the null event, the update, and the drag's null event
    EXPECT_EQ(ui.closed, 1);
    EXPECT_EQ(host.data, 0); // no globals for the about box

    const struct {
        uint16_t what;
        uintptr_t message;
        VPoint where;
        uint16_t modifiers;
    } closers[] = {{keyDown, '\r', {0, 0}, 0}, {keyDown, 0x03, {0, 0}, 0}, {keyDown, '.', {0, 0}, cmdKey},
                   {mouseDown, 0, {246 + 200 - 30, 520 + 400 - 50}, 0}};
    for (const auto& c : closers) {
        ui.events = {{keyDown, 'a', {0, 0}, 0}, {c.what, c.message, c.where, c.modifiers},
                     {keyDown, 'x', {0, 0}, 0}};
        EXPECT_EQ(host.Call(PluginMain, exportSelectorAbout), noErr);
        EXPECT_EQ(ui.events.size(), 1u) << c.message; // closed at the closing event
    }
    // Without the host's hooks suite the box still shows and closes.
    host.withHooksSuite = false;
    PIUSuitesRelease();
    ui.events = {{nullEvent, 0, {0, 0}, 0}};
    const int before = host.hostEvents;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorAbout), noErr);
    EXPECT_EQ(host.hostEvents, before);
    PIUSuitesRelease();
}

} // namespace
