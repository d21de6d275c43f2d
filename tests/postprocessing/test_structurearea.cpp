// The structure assistant "Struktur-Assistent" in the real main window: its types
// with their classes, captions and colours, the strengths each type remembers, and
// the values every preset of the library receives.
#include "mainwindow/dock_assistants_fixture.h"

#include "postprocessing/structurearea.h"

#include <QGroupBox>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace {

// ---- Structure assistant -----------------------------------------------------------------------

TEST_F(DockAssistants, TypeEightShowsThreeClassesWithTheirCaptionsAndColours)
{
    // The group serves as the reference for isVisibleTo(), which tells whether a slider would show
    // if the group did. The checks therefore hold even if the dock itself is not on screen.
    QGroupBox* area = dock()->ToolAreaGroup(QStringLiteral("Struktur-Assistent"));
    ASSERT_NE(area, nullptr);
    // Type 3 is set first only to note its groove style, the reference for the check after the
    // type goes back to none.
    dock()->Structure()->SetType(3);
    const QString typeThreeGroove = dock()->Structure()->StructureDetectionSlider[0]->InnerSlider()->styleSheet();
    dock()->Structure()->SetType(8);
    EXPECT_EQ(dock()->Structure()->Type(), 8);
    const QStringList captions = {"hohe Schärfe", "mittlere Schärfe", "geringe Schärfe"};
    const int colours[4] = {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F};
    // All four slots are checked although type 8 has three classes: the fourth still gets a
    // colour, but its slider is hidden and named "leer".
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dock()->Structure()->m_iStructureColors[i], colours[i]);
        EXPECT_EQ(dock()->Structure()->StructureDetectionSlider[i]->isVisibleTo(area), i < 3);
        EXPECT_EQ(dock()->Structure()->StructureDetectionSlider[i]->GetName(), i < 3 ? captions[i] : QStringLiteral("leer"));
    }
    EXPECT_TRUE(dock()->Structure()->m_pStructureToFullButton->isEnabled());
    EXPECT_TRUE(dock()->Structure()->StructureDetectionSmoothSlider->isVisibleTo(area));

    // Back to none: hidden, "leer", the grooves of the last type kept.
    dock()->Structure()->SetType(3);
    // Type 3 was set again just before, so it is the last real type and its groove must survive
    // here. Captions, visibility and colours are reset, the style sheet is not.
    dock()->Structure()->SetType(0);
    EXPECT_EQ(dock()->Structure()->StructureDetectionSlider[0]->GetName(), QStringLiteral("leer"));
    EXPECT_FALSE(dock()->Structure()->StructureDetectionSlider[0]->isVisibleTo(area));
    EXPECT_EQ(dock()->Structure()->StructureDetectionSlider[0]->InnerSlider()->styleSheet(), typeThreeGroove);
    EXPECT_FALSE(dock()->Structure()->m_pStructureShowButton->isEnabled());
    EXPECT_EQ(dock()->Structure()->m_iStructureColors[0], 0xFFFFFF);

    // A type outside 0..10 checks nothing, which reads as type 0.
    dock()->Structure()->SetType(11);
    EXPECT_EQ(dock()->Structure()->Type(), 0);
    for (QPushButton* button : dock()->Structure()->m_pStructureTypButtons)
        EXPECT_FALSE(button->isChecked());
}

TEST_F(DockAssistants, EachStructureTypeRemembersItsStrengths)
{
    // The same four sliders serve every type. Only their values change with the type, so this
    // pointer stays good for the whole test.
    HDRSlider* const* s = dock()->Structure()->StructureDetectionSlider;
    dock()->Structure()->m_pStructureTypButtons[2]->click();
    ASSERT_EQ(dock()->Structure()->Type(), 2);
    const float set[4] = {0.3f, 0.4f, 0.5f, 0.6f};
    // StepTo() ends 10 above the number it is given: for 0.3 it gets 30 - 10 = 20 and the slider
    // stands at 30. Rounding is needed because a float product may fall just below the whole
    // number and be cut to one less.
    for (int i = 0; i < 4; ++i)
        StepTo(s[i], int(std::lround(set[i] * 100.0f)) - 10);
    // Asserted, because the later checks for remembered strengths mean nothing if the sliders
    // never took these values.
    for (int i = 0; i < 4; ++i)
        ASSERT_FLOAT_EQ(s[i]->GetValueF(), set[i]);

    dock()->Structure()->m_pStructureTypButtons[5]->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s[i]->GetValueF(), 1.0f) << "type 5 starts at full strength";
    dock()->Structure()->m_pStructureTypButtons[2]->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s[i]->GetValueF(), set[i]) << "type 2 brings its strengths back";

    // The strengths the to-full button set are the type's own from then on.
    dock()->Structure()->m_pStructureToFullButton->click();
    // Clicking the type that is already chosen loads its remembered strengths again. It would
    // bring back 0.3 to 0.6 if the to-full button had moved the sliders without storing the
    // values.
    dock()->Structure()->m_pStructureTypButtons[2]->click();
    EXPECT_EQ(dock()->Structure()->Type(), 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s[i]->GetValueF(), 1.0f);
}

TEST_F(DockAssistants, ToZeroHandsOnOnlyAChange)
{
    dock()->Structure()->m_pStructureTypButtons[1]->click();
    // Fetched after the type click, so that only the to-zero button is counted. It is fetched
    // again below to start the second count from zero.
    QSignalSpy* recomputes = Recomputes();
    dock()->Structure()->m_pStructureToZeroButton->click();
    EXPECT_EQ(recomputes->count(), 1);
    for (HDRSlider* slider : dock()->Structure()->StructureDetectionSlider)
        EXPECT_FLOAT_EQ(slider->GetValueF(), 0.0f);
    // Index 1 is the first slider's strength, since index 0 of the array holds the smoothing.
    CPostProcessing* tile = Tiles().first()->PostProcessing();
    EXPECT_FLOAT_EQ(tile->m_fStructure[1], 0.0f);

    tile->m_fStructure[1] = 0.77f; // a mark the next hand-on would overwrite
    recomputes = Recomputes();
    dock()->Structure()->m_pStructureToZeroButton->click();
    EXPECT_EQ(recomputes->count(), 0);
    EXPECT_FLOAT_EQ(tile->m_fStructure[1], 0.77f) << "nothing handed on";
}

TEST_F(DockAssistants, EveryPresetReceivesTheElevenStructureValues)
{
    // The eleven values are the type, the smoothing, four strengths, the on flag and four colours.
    dock()->Structure()->m_pStructureTypButtons[9]->click();
    StepTo(dock()->Structure()->StructureDetectionSmoothSlider, 30);
    StepTo(dock()->Structure()->StructureDetectionSlider[2], 50);
    // Taken after the sliders are moved, so the count covers the show button alone: one recompute,
    // however many presets receive the values.
    QSignalSpy* recomputes = Recomputes();
    dock()->Structure()->m_pStructureShowButton->click();
    EXPECT_EQ(recomputes->count(), 1);
    // The loop goes over all tiles, not just the chosen one, because each preset keeps its own
    // copy of the values.
    for (HDRPresetGroupBox* box : Tiles()) {
        const CPostProcessing* p = box->PostProcessing();
        EXPECT_EQ(p->m_iStructureType, 9);
        // The smoothing was stepped to 30 and ends at 40, hence 0.4. In the same way the third
        // strength is 50 + 10 = 60, hence 0.6, while the untouched ones keep the 1.0 a type starts
        // with.
        EXPECT_FLOAT_EQ(p->m_fStructure[0], 0.4f);
        EXPECT_EQ(std::vector<float>(p->m_fStructure + 1, p->m_fStructure + 5),
                  std::vector<float>({1.0f, 1.0f, 0.6f, 1.0f}));
        EXPECT_TRUE(p->m_bStructure);
        EXPECT_EQ(std::vector<int>(p->m_iStructure, p->m_iStructure + 4),
                  std::vector<int>({0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}));
    }
}

} // namespace
