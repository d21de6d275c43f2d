// The program's side of the export plug-in's boxes: the place on the screen,
// and which command lines ask for a box (a malformed request shows nothing).
#include "app/pluginbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PluginBox, TheBoxStandsCentredAcrossWithAThirdOfTheFreeHeightAboveIt)
{
    const struct {
        QRect screen;
        QSize box;
        QPoint corner;
    } cases[] = {
        {{0, 0, 1440, 900}, {400, 200}, {520, 246}},
        {{0, 0, 1280, 1024}, {360, 120}, {460, 314}},
        {{1920, 0, 1280, 1024}, {400, 200}, {1920 + 440, 288}},  // a main screen right of another
        {{0, 0, 300, 200}, {400, 200}, {-50, 14}},                // larger than the screen: truncated toward zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(PluginBox::Placement(c.screen, c.box), c.corner) << c.screen.width() << "x" << c.screen.height();
}

TEST(PluginBox, OnlyAWellFormedRequestShowsABox)
{
    const struct {
        std::vector<std::string> args;
        int answer;
    } cases[] = {
        {{"noctaro"}, -1},
        {{"noctaro", "/photos/a.jpg"}, -1},
        {{"noctaro", "--plugin-box"}, 2},
        {{"noctaro", "--plugin-box", "about", "400x200"}, 2},
        {{"noctaro", "--plugin-box", "help", "400x200", "text"}, 2},
        {{"noctaro", "--plugin-box", "about", "400", "text"}, 2},
        {{"noctaro", "--plugin-box", "about", "0x200", "text"}, 2},
        {{"noctaro", "--plugin-box", "alert", "99999x200", "text"}, 2},
        {{"noctaro", "--plugin-box", "alert", "-5x200", "text"}, 2},
        {{"noctaro", "--plugin-box", "about", "400x200", "text", "more"}, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> copy = c.args;
        std::vector<char*> argv;
        for (std::string& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(PluginBox::RunIfAsked(int(copy.size()), argv.data()), c.answer) << copy.size();
    }
}

} // namespace
