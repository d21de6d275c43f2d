// The module's own window system: the argument list that starts a box in the
// main program's process (the text as one argument, whatever it holds, never
// read by a shell), and the fallback without a display, where the texts go to
// standard error and every box closes at once.
#include "host/synthetichost.h"
#include "plugin/pluginmain.h"
#include "plugin/pluginui.h"
#include "plugin/piutilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Unsets the display variables for one test and puts them back.
class NoDisplay {
public:
    NoDisplay()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const char* v = std::getenv(name)) {
                saved_.push_back({name, v});
                ::unsetenv(name);
            }
    }
    ~NoDisplay()
    {
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(PluginUI, TheBoxIsAskedForWithItsKindSizeAndTextAsSeparateArguments)
{
    const struct {
        const char* kind;
        VRect bounds;
        std::string text;
        const char* size;
    } cases[] = {
        {"about", {246, 520, 446, 920}, "NoctaroImport 1.21\nÜbergibt das Bild", "400x200"},
        {"alert", {0, 0, 120, 360}, "needs \"3.0\"; $(rm -rf ~) `x` & 'y'", "360x120"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> args = _sys::BoxArguments("/opt/noctaro/bin/noctaro", c.kind, c.bounds, c.text);
        const std::vector<std::string> expected{"/opt/noctaro/bin/noctaro", "--plugin-box", c.kind, c.size, c.text};
        EXPECT_EQ(args, expected) << c.kind;
    }
}

TEST(PluginUI, WithoutADisplayTheTextsGoToStandardErrorAndTheBoxesCloseAtOnce)
{
    NoDisplay none;
    testing::internal::CaptureStderr();
    IPluginUI& ui = PluginUI();
    ui.OpenDialog({0, 0, 200, 400}, "the about text");
    EventRecord event{};
    EXPECT_FALSE(ui.NextEvent(event)) << "nothing to wait for";
    ui.CloseDialog();
    EXPECT_EQ(ui.CautionAlert({0, 0, 120, 360}, "the alert text"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the about text\nthe alert text\n");
}

TEST(PluginUI, TheHostsAboutCallReturnsWhenThereIsNoDisplay)
{
    NoDisplay none;
    CSyntheticHost host(plugInModeRGBColor, 8, 3, 1, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.Call(PluginMain, exportSelectorAbout), noErr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoctaroImport"), std::string::npos);
    PIUSuitesRelease();
}

} // namespace
