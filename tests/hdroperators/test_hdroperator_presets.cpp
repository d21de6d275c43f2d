// The HDR presets and the fusion, smoothing and de-ghosting groups of the
// operator panel, driven as presets, the image preparation window and the
// (hidden) controls drive them.
#include "hdroperators/hdroperator_fixture.h"

#include <QTest>

using namespace optest;

TEST(HDROperatorPresets, TheShippedCatalogueOffersTwentyOneEntries)
{
    Panel p;
    ASSERT_EQ(p->m_pPresetComboBox->count(), 21);
    EXPECT_EQ(p->m_pPresetComboBox->itemText(0), "HDR Preset Durchschintt");
    EXPECT_EQ(p->m_pPresetComboBox->itemText(20), "HDR Preset linLum sehr weich");
    // Entropy at its defaults is not "Entropie weich": the combo box shows the first entry.
    EXPECT_EQ(p->m_pPresetComboBox->currentIndex(), 0);
    // Fewer operators offer fewer, leading entries.
    const QString one = Parameter(1, 0);
    Panel two(Catalogue(Operator("A", "kA", "1", "0", one) + Operator("B", "kB", "1", "0", one)));
    EXPECT_EQ(two->m_pPresetComboBox->count(), 5);
}

TEST(HDROperatorPresets, ChoosingAPresetSetsItsOperatorAndSliders)
{
    Panel p;
    p->m_pPresetComboBox->setCurrentIndex(11);   // "HDR Preset Farbmix sehr weich"
    EXPECT_EQ(p->GetCurrentHDRAlgorithmIndex(), 3);
    EXPECT_EQ(p->GetKernelName(), "MP_calcPixelFastHDRrgrbgb");
    EXPECT_FLOAT_EQ(p->Slider(3, 1)->GetValueF(), 0.2f);
    EXPECT_FLOAT_EQ(p->Slider(3, 2)->GetValueF(), 0.1f);
    EXPECT_EQ(p->Slider(3, 3)->GetValueInt(), 0) << "night/day in the middle of -360..360";
    EXPECT_EQ(p->Slider(3, 4)->GetValueF(), 1.0f);
    EXPECT_FALSE(p->IsChangedToPreset());
    // "Durchschnitt" takes only its denoising value.
    p->m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(p->GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_FLOAT_EQ(p->Slider(0, 2)->GetValueF(), 0.2f);
    EXPECT_FALSE(p->IsChangedToPreset());
}

TEST(HDROperatorPresets, APresetOfTheSelectedOperatorUpdatesOnceAnotherTwice)
{
    Panel p;
    p->m_pPresetComboBox->setCurrentIndex(3);   // Entropie, already selected
    EXPECT_EQ(p.parent->updates, 1);
    p->m_pPresetComboBox->setCurrentIndex(5);   // LumDist
    EXPECT_EQ(p.parent->updates, 3);
    p->m_pPresetComboBox->setCurrentIndex(5);   // no change of index
    EXPECT_EQ(p.parent->updates, 3);
}

TEST(HDROperatorPresets, OneSliderStepLeavesThePresetAndMarksTheFirstEntry)
{
    Panel p;
    for (int index : {2, 7, 11, 14, 17, 20}) {
        p->m_pPresetComboBox->setCurrentIndex(index);
        ASSERT_FALSE(p->IsChangedToPreset()) << index;
        HDRSlider* s = p->Slider(p->GetCurrentHDRAlgorithmIndex(), 2);
        s->SetValueInt(s->GetValueInt() + 1);
        EXPECT_TRUE(p->IsChangedToPreset()) << index;
        p->parameterSliderValueChanged();
        EXPECT_EQ(p->m_pPresetComboBox->currentIndex(), 0) << index;
    }
}

TEST(HDROperatorPresets, ResetPresetChoosesEntropySoft)
{
    Panel p;
    CaptureStdout out;
    p->ResetPreset();
    EXPECT_EQ(p->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_FLOAT_EQ(p->Slider(1, 4)->GetValueF(), 0.2f);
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
    const Case cases[] = {{2, 25, "normal"},      {2, 26, "normal"}, {2, 24, "individuell"},
                          {2, 30, "individuell"}, {3, 50, "weich"},  {4, 75, "sehr weich"}, {5, 0, "scharf"}};
    for (const Case& c : cases) {
        p->m_pOperatorList->setCurrentRow(c.row);
        p->Slider(c.row, 4)->SetValueInt(c.percent);
        p->updateSmoothingComboBox();
        EXPECT_EQ(p->m_pSmoothingComboBox->currentText(), c.shown) << c.row << " " << c.percent;
        EXPECT_EQ(p->m_pSmoothingComboBox->count(), 5);
        EXPECT_TRUE(p->m_pSmoothingComboBox->isEnabled());
    }
    p->m_pOperatorList->setCurrentRow(0);
    EXPECT_EQ(p->m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(p->m_pSmoothingComboBox->currentText(), "individuell");
    EXPECT_FALSE(p->m_pSmoothingComboBox->isEnabled());
}

TEST(HDROperatorSmoothing, ChoosingAStepSetsTheSliderWithoutApplyingAPreset)
{
    Panel p;
    p->m_pPresetComboBox->setCurrentIndex(7);   // LumDist weich
    const int before = p.parent->updates;
    p->m_pSmoothingComboBox->setCurrentIndex(3);   // "weich"
    EXPECT_EQ(p->Slider(2, 4)->GetValueF(), 0.5f);
    EXPECT_EQ(p->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(p.parent->updates, before + 1);
    // An operator without a smoothing slider is left alone.
    const QString one = Parameter(1, 0);
    Panel q(Catalogue(Operator("A", "kA", "1", "0", one) + Operator("B", "kB", "1", "0", one)));
    q->m_pOperatorList->setCurrentRow(1);
    const int updates = q.parent->updates;
    q->smoothingSelected(2);
    EXPECT_EQ(q.parent->updates, updates);
}

TEST(HDROperatorFusion, TheModeButtonsFollowTheFusionComboBox)
{
    Panel p;
    p->m_pFusionGroupBox->show();
    p->show();
    p->m_pHDRMode2Button->click();
    EXPECT_EQ(p->m_pFusionComboBox->currentIndex(), 1);
    EXPECT_EQ(p.parent->forced, 1);
    EXPECT_TRUE(p->m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(p->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(p->m_pMetricComboBox->isHidden());
    EXPECT_FALSE(p->m_pScenarioLabel->isHidden());
    p->m_pHDRMode2Button->click();
    EXPECT_EQ(p.parent->forced, 1) << "a second click changes no index";
    EXPECT_TRUE(p->m_pHDRMode2Button->isChecked());
    p->m_pMetricComboBox->setCurrentIndex(4);
    EXPECT_EQ(p.parent->forced, 2);
    p->m_pHDRMode1Button->click();
    EXPECT_EQ(p->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(p->m_pMetricComboBox->isHidden());
    EXPECT_EQ(p.parent->forced, 3);
}

TEST(HDROperatorDeGhost, ValuesAreCopiedFromTheImagePreparationWindow)
{
    ScriptedHost host;
    Panel p;
    struct Case {
        HDROperators::SDeGhostValues raw;
        bool comboEnabled;
    };
    const Case cases[] = {
        {{true, true, 1, 0.25f, 0.75f, true}, true},
        {{false, true, 3, 0.5f, 0.5f, false}, false},
        {{true, false, 0, 1.0f, 0.0f, true}, false},
    };
    for (const Case& c : cases) {
        host.raw = c.raw;
        p->SetDeGhostValuesFromRAWDevelopment();
        HDROperators::SDeGhostValues v;
        p->GetDeGhostValues(v);
        EXPECT_EQ(v.group, c.raw.group);
        EXPECT_EQ(v.local, c.raw.local);
        EXPECT_EQ(v.method, c.raw.method);
        EXPECT_NEAR(v.blend, c.raw.blend, 0.006f);
        EXPECT_NEAR(v.sharpness, c.raw.sharpness, 0.011f);
        EXPECT_EQ(v.panorama, c.raw.panorama);
        EXPECT_EQ(p->m_pDeGhostLocalComboBox->isEnabled(), c.comboEnabled);
    }
    EXPECT_TRUE(host.requests.isEmpty()) << "copying requests nothing";
    EXPECT_EQ(p.parent->forced + p.parent->updates, 0);
}

TEST(HDROperatorDeGhost, ChangesAreCopiedBackAndAskForTheirMerge)
{
    ScriptedHost host;
    Panel p;
    p->m_pDeGhostGroupBox->setChecked(true);
    p->m_pDeGhostLocalCheckBox->setChecked(false);
    p->deGhostLocalCheckBoxClicked();
    EXPECT_FALSE(p->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(host.raw.local);
    p->m_pDeGhostLocalCheckBox->setChecked(true);
    p->deGhostLocalCheckBoxClicked();
    EXPECT_TRUE(p->m_pDeGhostLocalComboBox->isEnabled());
    p->deGhostBlendSliderValueChanged();
    p->deGhostSliderValueChanged();
    EXPECT_EQ(host.requests, QStringList({"full", "full", "hdronly", "full"}));
    // The hidden group's click copies and requests nothing further.
    p->deGhostGroupBoxClicked();
    EXPECT_EQ(host.requests.size(), 4);
    EXPECT_TRUE(host.raw.group);
    // Shown, switching it off is asked first; "Nein" keeps it on.
    p.parent->show();
    p->show();
    p->m_pDeGhostGroupBox->show();
    p->m_pDeGhostGroupBox->setChecked(false);
    host.answers = {false};
    p->deGhostGroupBoxClicked();
    EXPECT_TRUE(p->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(host.questions, QStringList({"automatische Geisterbildkorrektur deaktivieren?"}));
    p->m_pDeGhostGroupBox->setChecked(false);
    host.answers = {true};
    p->deGhostGroupBoxClicked();
    EXPECT_EQ(host.requests.last(), "erase");
}
