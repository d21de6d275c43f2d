// The light mood "Lichtwirkung" in the real main window: its buttons set the
// engine's mode and recompute only on a change, a mode outside the three checks
// daylight, and the edge-protection slider sets the engine's exponent.
#include "mainwindow/dock_toolareas_fixture.h"

#include "postprocessing/lightmoodarea.h"
#include "postprocessing/ppchaineditor.h"

namespace {

TEST_F(DockToolAreasTest, TheLightMoodButtonsSetTheEngineModeAndRecomputeOnAChange)
{
    QPushButton* const* buttons = dock()->LightMood()->TonemappingMultipleButton;
    ASSERT_TRUE(buttons[0]->isChecked());
    QSignalSpy recomputes(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
    buttons[0]->click();
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(recomputes.count(), 0) << "daylight again: nothing to compute";

    buttons[1]->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
    EXPECT_EQ(recomputes.count(), 1);

    for (const int outside : {3, -1}) {
        MP_UI_SetTonemappingMultipleMode(outside);
        dock()->LightMood()->setTonemappingMultipleButtonStateByMode();
        EXPECT_TRUE(buttons[0]->isChecked());
        EXPECT_FALSE(buttons[1]->isChecked() || buttons[2]->isChecked());
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), outside) << "the engine's mode is left as it was";
    }

    const struct {
        float fraction, exponent;
    } slider[] = {{1.0f, 0.3f}, {0.0f, 1.0f}};
    for (const auto& s : slider) {
        dock()->LightMood()->TonemappingEdgeProtectSlider->SetValueF(s.fraction);
        dock()->LightMood()->tonemappingEdgeProtectSliderClicked();
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), s.exponent, 1e-5f);
    }
}

} // namespace
