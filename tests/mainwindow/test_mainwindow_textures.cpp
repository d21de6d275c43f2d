// The main window's post-load step walks the texture catalogue once per run.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/addoncontroller.h"

#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "model/exposureseries.h"

#include <iostream>
#include <sstream>

namespace {

// Overlapping matches count too, because each search resumes one character after the last hit:
// "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(MainWindowTest, PostLoadWalksTheTextureCatalogueOnce)
{
    auto w = Make();
    EXPECT_FALSE(w->AddonController().TexturesLoaded());
    const int output = MP_UI_GetShowExecuteKernelOutput();
    // The walk is counted through the line the engine prints, so its output has to be on before
    // the first load.
    MP_UI_SetShowExecuteKernelOutput(1);
    std::ostringstream captured;
    // The old buffer must go back before captured is destroyed, or std::cout would keep writing
    // through a dangling pointer.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    for (int load = 0; load < 2; ++load) {
        delete w->Document().Series();
        w->Document().SetSeries(new CExposureSeries());
        w->DocumentController().PostLoad(true, false, true);
    }
    std::cout.rdbuf(old);
    MP_UI_SetShowExecuteKernelOutput(output);
    EXPECT_TRUE(w->AddonController().TexturesLoaded());
    // Two loads ran above, so a count of 1 means the second one found the flag set and skipped the
    // walk.
    EXPECT_EQ(Count(captured.str(), " ms - LoadAllTextures - Texture Memory: "), 1) << captured.str();

    // Freeing the textures clears the flag, so the next post-load walks again.
    std::ostringstream freed;
    old = std::cout.rdbuf(freed.rdbuf());
    w->AddonController().FreeAllTextures();
    std::cout.rdbuf(old);
    EXPECT_FALSE(w->AddonController().TexturesLoaded());
    EXPECT_EQ(freed.str(), "FreeAllTextures - Texture Memory: 0 MB\n");
}

} // namespace
