// The window's parts as its host adapters read them: each part is the window's
// own member (not a copy, not a neighbour of the same type), so an adapter made
// before a dock, the preview or a tool window sees it once the window has it.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/windowparts.h"

#include <gtest/gtest.h>

namespace {

// A row pairs the address reached through the parts with the address of the window's member. Both
// are const void*, so strings, docks and actions of unrelated types fit one table; name serves the
// failure message.
struct SPartCase {
    const char* name;
    const void* part;
    const void* member;
};

} // namespace

TEST_F(MainWindowTest, EveryPartIsTheWindowsOwnMember)
{
    auto w = Make();
    // Taking the address of a reference yields the object it refers to, so a part that refers to
    // the member compares equal. A part held by value would give an address inside p and fail its
    // row.
    const Shell::SWindowParts p = Shell::PartsOf(*w);
    const SPartCase cases[] = {
        {"userFolder", &p.userFolder, &w->m_strUserFolder},
        {"exposureDock", &p.exposureDock, &w->m_pExposureSeriesDock},
        {"operatorDock", &p.operatorDock, &w->m_pHDROperatorDock},
        {"exifDock", &p.exifDock, &w->m_pExifDock},
        {"histogramDock", &p.histogramDock, &w->m_pHistogramDock},
        {"postProcessingDock", &p.postProcessingDock, &w->m_pPostProcessingDockWidget},
        {"presetsDock", &p.presetsDock, &w->m_pPresetsDockWidget},
        {"preview", &p.preview, &w->m_pImagePreview},
        {"rawDevelopment", &p.rawDevelopment, &w->m_pRAWDevelopmentWindow},
        {"geometryPainter", &p.geometryPainter, &w->m_pGeometryPainter},
        {"cropWindow", &p.cropWindow, &w->m_pCropWindow},
        {"seriesCropWindow", &p.seriesCropWindow, &w->m_pCropWindowES},
        {"algorithmBrowser", &p.algorithmBrowser, &w->m_pAlgorithmBrowser},
        {"rawModule", &p.rawModule, &w->m_pRawModule},
        {"stencilPainter", &p.stencilPainter, &w->m_pStencilPainter},
        {"textureSelector", &p.textureSelector, &w->m_pTextureSelector},
        {"presetCombineWindow", &p.presetCombineWindow, &w->m_pPresetCombineWindow},
        {"interfaceStyle", &p.interfaceStyle, &w->m_pInterfaceStyle},
        {"webLinks", &p.webLinks, &w->m_pWebLinks},
        {"saveResultImageAct", &p.saveResultImageAct, &w->saveResultImageAct},
        {"sendResultImageToAct", &p.sendResultImageToAct, &w->sendResultImageToAct},
        {"sendResultImageToLumetraAct", &p.sendResultImageToLumetraAct, &w->sendResultImageToLumetraAct},
        {"printResultImageAct", &p.printResultImageAct, &w->printResultImageAct},
        {"postProcessingAct", &p.postProcessingAct, &w->postProcessingAct},
        {"showExifAct", &p.showExifAct, &w->showExifAct},
        {"showHistogramAct", &p.showHistogramAct, &w->showHistogramAct},
        {"showHistogramMenuAct", &p.showHistogramMenuAct, &w->showHistogramMenuAct},
        {"showFullscreenAct", &p.showFullscreenAct, &w->showFullscreenAct},
    };
    for (const SPartCase& c : cases)
        EXPECT_EQ(c.part, c.member) << c.name;

    // These four are reached by calls on both sides, so they stay out of the table and are
    // compared with their own pointer types.
    EXPECT_EQ(&p.document(), &w->Document());
    EXPECT_EQ(&p.merge(), &w->MergeController());
    EXPECT_EQ(&p.processing(), &w->ProcessingController());
    EXPECT_EQ(&p.geometry(), &w->GeometryController());
}

TEST_F(MainWindowTest, PartsTakenEarlierShowAToolWindowBuiltLater)
{
    auto w = Make();
    // The parts must be taken before the tool window exists; taken after Get(), they could hold a
    // plain copy of the pointer and still pass.
    const Shell::SWindowParts p = Shell::PartsOf(*w);
    // Built() reports without creating, so null here proves that the window is still to come and
    // that the last check means something.
    ASSERT_EQ(p.rawModule.Built(), nullptr);
    // Get() goes through the window's member and builds the module; p is not refreshed afterwards.
    CRawModule* built = w->m_pRawModule.Get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(p.rawModule.Built(), built);
}
