// The colour tones "Farbtonungen" in the real main window: the tone colour and its
// complement on the hue circle, the saturation of a colour, and the ready-made tones
// with the reset, each recomputing once.
#include "mainwindow/dock_assistants_fixture.h"

#include "postprocessing/colortonesarea.h"

#include <QGroupBox>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace {

// ---- Colour tones ------------------------------------------------------------------------------

TEST_F(DockAssistants, TheToneColourAndItsComplementFollowTheHue)
{
    // The expected colours run between 0.1 and 1.0, and the complement lies half a circle further
    // on. Hue 1/12 is 30 degrees, halfway from red to yellow: red is 1.0, green 0.1 + 0.9 * 0.5 =
    // 0.55 and blue 0.1. Its complement at 210 degrees mirrors that to 0.1, 0.55, 1.0. Hue 1.0
    // closes the circle and must give the same red as 0.0.
    const struct {
        float hue;
        float tone[3], complement[3];
    } cases[] = {
        {0.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
        {0.5f, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
        {1.0f / 12.0f, {1.0f, 0.55f, 0.1f}, {0.1f, 0.55f, 1.0f}},
        {1.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hue);
        dock()->ColorTones()->ColorTonesAngleSlider->SetValueF(c.hue);
        float a[3], b[3];
        dock()->ColorTones()->GetColorTonesColors(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(a[k], c.tone[k], 1e-5f);
            EXPECT_NEAR(b[k], c.complement[k], 1e-5f);
        }
        // The pipeline's view of the same colours.
        float pa[3], pb[3];
        const Services::IPostProcessingDock* service = dock()->RunSource();
        // An assertion that stops the test, because pa and pb are uninitialised and would be read
        // below if the call had failed.
        ASSERT_TRUE(service->GetColorTonesColors(pa, pb));
        // Compared exactly, since both ways must deliver the same floats and not merely close
        // ones.
        EXPECT_EQ(std::vector<float>(pa, pa + 3), std::vector<float>(a, a + 3));
        EXPECT_EQ(std::vector<float>(pb, pb + 3), std::vector<float>(b, b + 3));
    }
    // All outputs are optional; the call passes by not writing through a null pointer.
    dock()->ColorTones()->GetColorTonesColors(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(DockAssistants, SaturatingBlackAndWhite)
{
    for (const float p : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(p);
        // Starting at -1 shows that the outputs really are written, also where the expected result
        // is zero.
        float r = -1, g = -1, b = -1;
        HDRColorTonesArea::SaturateColorTones(0, 0, 0, p, &r, &g, &b);
        // Black has length zero, so a plain division by the length would give NaN here; exact
        // zeros are required.
        EXPECT_EQ(std::vector<float>({r, g, b}), std::vector<float>({0.0f, 0.0f, 0.0f}));
        HDRColorTonesArea::SaturateColorTones(1, 1, 1, p, &r, &g, &b);
        // White is scaled to unit length: 1 / sqrt(3) is about 0.577 per channel, whatever the
        // saturation p.
        for (const float v : {r, g, b})
            EXPECT_NEAR(v, 1.0f / std::sqrt(3.0f), 1e-6f);
        HDRColorTonesArea::SaturateColorTones(1, 1, 1, p, nullptr, nullptr, nullptr);
    }
}

TEST_F(DockAssistants, AToneButtonSetsItsSlidersAndTheResetLeavesNothingChecked)
{
    QGroupBox* area = dock()->ToolAreaGroup(QStringLiteral("Farbtonungen"));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isVisibleTo(dock()));
    EXPECT_FALSE(dock()->ColorTones()->ColorTonesResetButton->isEnabled());
    // Button numbers count from 1 and equal the mode reported afterwards, while the button array
    // counts from 0. Tone 8 stands twice in a row to click a button that is already checked.
    const struct {
        int button;
        float opacity, saturation, hue;
    } tones[] = {{2, 0.75f, 0.75f, 0.65f}, {8, 0.5f, 0.35f, 0.0f}, {8, 0.5f, 0.35f, 0.0f}, {4, 0.5f, 0.6f, 0.5f}};
    for (const auto& t : tones) {
        SCOPED_TRACE(t.button);
        // Fetched anew in each round, so the expected count of one belongs to this click alone,
        // although the click moves three sliders.
        QSignalSpy* recomputes = Recomputes();
        dock()->ColorTones()->ColorTonesButton[t.button - 1]->click();
        EXPECT_EQ(recomputes->count(), 1);
        EXPECT_EQ(dock()->ColorTones()->GetColorTonesMode(), t.button);
        EXPECT_TRUE(dock()->ColorTones()->ColorTonesButton[t.button - 1]->isChecked()) << "a second click keeps it checked";
        EXPECT_NEAR(dock()->ColorTones()->GetColorTonesIntensity(), t.opacity, 0.01f);
        EXPECT_NEAR(dock()->ColorTones()->GetColorTonesSaturation(), t.saturation, 0.01f);
        // The tolerance is one degree of hue.
        EXPECT_NEAR(dock()->ColorTones()->GetColorTonesAngle(), t.hue, 1.0f / 360.0f);
        EXPECT_TRUE(dock()->ColorTones()->ColorTonesAngleSlider->isVisibleTo(area));
        EXPECT_TRUE(dock()->ColorTones()->ColorTonesResetButton->isEnabled());
        EXPECT_NEAR(dock()->ColorTones()->ColorTonesSaturationSlider->GetCenterValueF(), dock()->ColorTones()->GetColorTonesSaturation(), 0.011f);
    }
    // Read before the reset, while the last tone still colours the slider.
    const QString toned = dock()->ColorTones()->ColorTonesSaturationSlider->InnerSlider()->styleSheet();
    EXPECT_TRUE(toned.contains("stop:1.0 #")) << toned.toStdString();

    QSignalSpy* recomputes = Recomputes();
    dock()->ColorTones()->ColorTonesResetButton->click();
    EXPECT_EQ(recomputes->count(), 1) << "the reset still recomputes, once";
    EXPECT_EQ(dock()->ColorTones()->GetColorTonesMode(), 0);
    // Mode 0 means no tone, so none of the buttons may stay checked.
    for (QPushButton* button : dock()->ColorTones()->ColorTonesButton)
        EXPECT_FALSE(button->isChecked());
    for (HDRSlider* slider :
         {dock()->ColorTones()->ColorTonesOpacitySlider, dock()->ColorTones()->ColorTonesSaturationSlider, dock()->ColorTones()->ColorTonesAngleSlider}) {
        EXPECT_FLOAT_EQ(slider->GetValueF(), 0.0f);
        EXPECT_FALSE(slider->isVisibleTo(area));
    }
    EXPECT_FALSE(dock()->ColorTones()->ColorTonesResetButton->isEnabled());
}

} // namespace
