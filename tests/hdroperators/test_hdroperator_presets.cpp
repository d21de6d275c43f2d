// The HDR presets and the smoothing group of the operator panel, driven as
// presets and the (hidden) controls drive them.
#include "hdroperators/hdroperator_fixture.h"

#include "pipeline/operatorcatalogue.h"

#include <QSignalSpy>
#include <QTest>

using namespace optest;

TEST(HDROperatorPresets, TheShippedCatalogueOffersTwentyOneEntries)
{
    Panel p;
    ASSERT_EQ(p->Presets()->m_pPresetComboBox->count(), 21);
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->itemText(0), "HDR Preset Durchschintt");
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->itemText(20), "HDR Preset linLum sehr weich");
    // Entropy at its defaults is not "Entropie weich": the combo box shows the first entry.
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 0);
    // Fewer operators offer fewer, leading entries.
    const QString one = Parameter(1, 0);
    // Two operators keep five of the 21 entries. Presets for operators that are not in the
    // catalogue must not be offered, as they would select a missing row.
    Panel two(Catalogue(Operator("A", "kA", "1", "0", one) + Operator("B", "kB", "1", "0", one)));
    EXPECT_EQ(two->Presets()->m_pPresetComboBox->count(), 5);
}

// Choosing an entry selects the operator row and fills its sliders. Preset 11 leads to row 3 with
// 0.2, 0.1, the slider's middle and 1.0 in slots 1 to 4.
TEST(HDROperatorPresets, ChoosingAPresetSetsItsOperatorAndSliders)
{
    Panel p;
    p->Presets()->m_pPresetComboBox->setCurrentIndex(11);   // "HDR Preset Farbmix sehr weich"
    EXPECT_EQ(p->Operators()->GetCurrentHDRAlgorithmIndex(), 3);
    EXPECT_EQ(p->GetKernelName(), "MP_calcPixelFastHDRrgrbgb");
    EXPECT_FLOAT_EQ(p->Operators()->Slider(3, 1)->GetValueF(), 0.2f);
    EXPECT_FLOAT_EQ(p->Operators()->Slider(3, 2)->GetValueF(), 0.1f);
    EXPECT_EQ(p->Operators()->Slider(3, 3)->GetValueInt(), 0) << "night/day in the middle of -360..360";
    EXPECT_EQ(p->Operators()->Slider(3, 4)->GetValueF(), 1.0f);
    // Reading the sliders back has to match the preset even after rounding to steps, or a fresh
    // preset would at once count as changed.
    EXPECT_FALSE(p->Presets()->IsChangedToPreset());
    // "Durchschnitt" takes only its denoising value.
    p->Presets()->m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(p->Operators()->GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_FLOAT_EQ(p->Operators()->Slider(0, 2)->GetValueF(), 0.2f);
    EXPECT_FALSE(p->Presets()->IsChangedToPreset());
}

// Entropy is selected at start, so preset 3 only moves sliders and costs one update. Preset 5 also
// changes the list row, which adds two and brings the total to 3.
TEST(HDROperatorPresets, APresetOfTheSelectedOperatorUpdatesOnceAnotherTwice)
{
    Panel p;
    p->Presets()->m_pPresetComboBox->setCurrentIndex(3);   // Entropie, already selected
    EXPECT_EQ(p.parent->updates, 1);
    p->Presets()->m_pPresetComboBox->setCurrentIndex(5);   // LumDist
    EXPECT_EQ(p.parent->updates, 3);
    p->Presets()->m_pPresetComboBox->setCurrentIndex(5);   // no change of index
    EXPECT_EQ(p.parent->updates, 3);
}

// Runs through presets of different operators and moves slot 2 by the smallest possible step,
// which must be enough to be noticed.
TEST(HDROperatorPresets, OneSliderStepLeavesThePresetAndMarksTheFirstEntry)
{
    Panel p;
    for (int index : {2, 7, 11, 14, 17, 20}) {
        p->Presets()->m_pPresetComboBox->setCurrentIndex(index);
        ASSERT_FALSE(p->Presets()->IsChangedToPreset()) << index;
        HDRSlider* s = p->Operators()->Slider(p->Operators()->GetCurrentHDRAlgorithmIndex(), 2);
        s->SetValueInt(s->GetValueInt() + 1);
        EXPECT_TRUE(p->Presets()->IsChangedToPreset()) << index;
        // SetValueInt does not report a user's change, so the slot is called by hand. It is the
        // call that moves the combo box to entry 0.
        p->Operators()->parameterSliderValueChanged();
        // Entry 0 serves as a marker here. The operator and the moved slider must stay as they
        // are, although choosing entry 0 would normally apply a preset.
        EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 0) << index;
    }
}

TEST(HDROperatorPresets, ResetPresetChoosesEntropySoft)
{
    Panel p;
    // Started after the panel is built, so nothing printed during construction gets into the exact
    // comparison below.
    CaptureStdout out;
    p->Presets()->ResetPreset();
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_FLOAT_EQ(p->Operators()->Slider(1, 4)->GetValueF(), 0.2f);
    const std::string dashes(36, '-');
    EXPECT_EQ(out.Text(), dashes + "\nHDROperatorDockWidget::ResetPreset()\n" + dashes + "\n");
}

TEST(HDROperatorSmoothing, TheComboBoxFollowsTheSmoothingSlider)
{
    Panel p;
    struct Case {
        int row;
        int percent;
        QString shown;
    };
    // A value one step above 25 percent still counts as "normal", while one step below and five
    // steps above it are "individuell".
    const Case cases[] = {{2, 25, "normal"},      {2, 26, "normal"}, {2, 24, "individuell"},
                          {2, 30, "individuell"}, {3, 50, "weich"},  {4, 75, "sehr weich"}, {5, 0, "scharf"}};
    for (const Case& c : cases) {
        p->Operators()->m_pOperatorList->setCurrentRow(c.row);
        p->Operators()->Slider(c.row, 4)->SetValueInt(c.percent);
        p->Smoothing()->updateSmoothingComboBox();
        EXPECT_EQ(p->Smoothing()->m_pSmoothingComboBox->currentText(), c.shown) << c.row << " " << c.percent;
        // The entries must stay at five through all rows; refilling the box without clearing it
        // would make them grow.
        EXPECT_EQ(p->Smoothing()->m_pSmoothingComboBox->count(), 5);
        EXPECT_TRUE(p->Smoothing()->m_pSmoothingComboBox->isEnabled());
    }
    // The first operator has no smoothing slider, so the box shrinks to the single entry
    // "individuell" and is disabled.
    p->Operators()->m_pOperatorList->setCurrentRow(0);
    EXPECT_EQ(p->Smoothing()->m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(p->Smoothing()->m_pSmoothingComboBox->currentText(), "individuell");
    EXPECT_FALSE(p->Smoothing()->m_pSmoothingComboBox->isEnabled());
}

// Smoothing changes a slider that belongs to a preset, so the preset box falls back to entry 0. If
// that change of index were applied, operator 0 would be selected.
TEST(HDROperatorSmoothing, ChoosingAStepSetsTheSliderWithoutApplyingAPreset)
{
    Panel p;
    p->Presets()->m_pPresetComboBox->setCurrentIndex(7);   // LumDist weich
    // Taken after the preset was chosen, so the check below counts just the update caused by the
    // smoothing step.
    const int before = p.parent->updates;
    p->Smoothing()->m_pSmoothingComboBox->setCurrentIndex(3);   // "weich"
    EXPECT_EQ(p->Operators()->Slider(2, 4)->GetValueF(), 0.5f);
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(p.parent->updates, before + 1);
    // An operator without a smoothing slider is left alone.
    const QString one = Parameter(1, 0);
    Panel q(Catalogue(Operator("A", "kA", "1", "0", one) + Operator("B", "kB", "1", "0", one)));
    q->Operators()->m_pOperatorList->setCurrentRow(1);
    const int updates = q.parent->updates;
    // These operators have one parameter, so slot 4 has no slider. The slot is called directly and
    // has to cope with the missing one without asking for an update.
    q->Smoothing()->smoothingSelected(2);
    EXPECT_EQ(q.parent->updates, updates);
}

TEST(HDROperatorSmoothing, TheGroupSetsTheSelectedOperatorsSliderWithoutThePanel)
{
    // Five parameters are needed because the smoothing value lives in slot 4.
    const QString params = Parameter(1, 0) + Parameter(1, 1) + Parameter(1, 2) + Parameter(1, 3) + Parameter(1, 4);
    const CatalogueDocument doc = HDROperatorArea::ReadCatalogue(
        Catalogue(Operator("A", "kA", "1", "0", params) + Operator("B", "kB", "1", "0", params)));
    HDROperatorArea operators(doc, 200, nullptr);
    // Keeps using the operator area it is given, which is therefore declared first and destroyed
    // last.
    HDRSmoothingArea smoothing(&operators, nullptr);
    QSignalSpy chosen(&smoothing, &HDRSmoothingArea::smoothingChosen);
    operators.m_pOperatorList->setCurrentRow(1);
    // Called directly, because no panel is there to pass on the change of row.
    smoothing.updateSmoothingComboBox();
    EXPECT_EQ(smoothing.title(), "B Glättung");
    EXPECT_EQ(smoothing.m_pSmoothingComboBox->currentText(), "weich") << "the default 0.5";
    smoothing.m_pSmoothingComboBox->setCurrentIndex(4);   // "sehr weich"
    // Entry 4 stands for 0.75, one quarter above entry 3 with its 0.5.
    EXPECT_FLOAT_EQ(operators.Slider(1, 4)->GetValueF(), 0.75f);
    EXPECT_EQ(operators.Slider(0, 4)->GetValueF(), 0.5f) << "only the selected operator";
    EXPECT_EQ(chosen.count(), 1);
}
