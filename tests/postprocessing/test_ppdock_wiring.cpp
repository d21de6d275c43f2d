// The dock's wiring to its main window and the engine: the stack buttons and the
// lists report to the main window's highlight slot, hovering a catalogue entry
// shows its tool tip, and texture sliders mark their engine texture slots.
#include "pp_testsupport.h"

#include "engine/MP_textures.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/hdrslider.h"

#include <QListWidgetItem>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
class FakeMainWindow : public QMainWindow {
    Q_OBJECT
public:
    int highlights = 0;
public slots:
    void highlightPostProcessingDockWidget() { ++highlights; }
};
} // namespace

TEST(PPDockWiring, MainWindowHighlightTextureSlotsAndToolTips)
{
    pptest::ScopedHost scoped;
    scoped.host.AddAddon(7, "textures.xml",
                         pptest::CatalogueHead() +
                             "<operators><operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelTextured\" "
                             "type=\"artwork\"><slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"140\" "
                             "max=\"171\" default=\"0\"/></operator></operators>");
    MP_UI_InitTexturesData();
    FakeMainWindow window;
    testing::internal::CaptureStdout();
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", &window);
    testing::internal::GetCapturedStdout();

    for (int slot : {139, 140, 155, 171, 172})
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot) != 0, slot >= 140 && slot <= 171) << slot;
    const auto& set = dock->Pages()->Set(40);
    ASSERT_EQ(set.apTextureButtons.size(), 1);
    EXPECT_TRUE(set.apSliders[0]->isHidden());
    EXPECT_FALSE(set.apTextureButtons[0]->isHidden());
    EXPECT_EQ(set.apTextureButtons[0]->height(), 51);

    // Construction resets the category filters by clicking the all-on button, which reports too.
    EXPECT_EQ(window.highlights, 1);
    window.highlights = 0;
    dock->FilterStack()->StackButton(0)->click();
    dock->FilterStack()->StackButton(3)->click();
    EXPECT_EQ(window.highlights, 2);
    QListWidgetItem* item = dock->Lists()->PostProcessList()->item(0);
    emit dock->Lists()->PostProcessList()->itemClicked(item);
    EXPECT_EQ(window.highlights, 3);

    emit dock->Lists()->PostProcessList()->itemEntered(item);
    const int index = dock->Catalogue().FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    ASSERT_GE(index, 0);
    EXPECT_EQ(dock->Lists()->PostProcessList()->toolTip(),
              "<H3><p>tooltip " + dock->Catalogue().Operators()[index].sKernel + "</p></H3><p></p>");
    // An item the catalogue does not know leaves the tool tip alone.
    QListWidgetItem stranger("fremd");
    stranger.setData(Qt::UserRole, 12345u);
    emit dock->Lists()->PostProcessList()->itemEntered(&stranger);
    EXPECT_TRUE(dock->Lists()->PostProcessList()->toolTip().contains(dock->Catalogue().Operators()[index].sKernel));
    delete dock;
    g_pHDRPostProcessingDockWidget = nullptr;
    MP_UI_InitTexturesData();
}

#include "test_ppdock_wiring.moc"
