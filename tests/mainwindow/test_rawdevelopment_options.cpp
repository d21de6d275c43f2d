// The image-preparation window writes its alignment, optimisation and
// de-ghosting controls through to the options the series reads after loading,
// and answers the alignment quality of its four buttons.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "mainwindow/pending/rawdevelopmentwindow.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "widgets/hdrslider.h"

namespace {

// Checks that the window's controls start from one shared options record and write each change
// straight back to it. The record outlives a window, so the fixture resets it to defaults before
// and after each test; the reset has to come before a window is built, because the window takes
// its starting state from the record.
class RawDevelopmentOptions : public ::testing::Test {
protected:
    void SetUp() override { ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions(); }
    void TearDown() override { ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions(); }
};

TEST_F(RawDevelopmentOptions, ControlsStartFromTheRecordAndWriteThrough)
{
    HDRRAWDevelopmentWindow w(nullptr);
    // A reference, not a copy, so the checks further down see what the controls have written
    // since.
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->count(), 7);
    EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 1);
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
    EXPECT_NEAR(w.m_pAlignmentSearchRadiusSlider->GetValueF(), 0.5f, 0.01f);

    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pAlignmentRotateCheckBox->setChecked(true);
    w.m_pAlignmentZoomCheckBox->setChecked(true);
    w.m_pAlignmentAutoCropCheckBox->setChecked(true);
    w.m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    // The last of the seven entries, index 6, far from the starting index 1, so a write that got
    // lost would show.
    w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
    // click() does nothing on a disabled button, so the group box has to be ticked before this.
    w.m_pAlignmentQualityButton[3]->click();
    w.m_pOptimizeGroupBox->setChecked(true);
    w.m_pOptimizeExposureCheckBox->setChecked(true);
    w.m_pDeGhostGroupBox->setChecked(true);
    EXPECT_TRUE(o.alignmentGroup && o.alignmentRotation && o.alignmentZoom && o.alignmentAutoCrop &&
                o.alignmentGenetic);
    EXPECT_TRUE(o.AlignmentRebuildsPreview());
    EXPECT_EQ(o.alignmentInterpolation, 6);
    EXPECT_EQ(o.alignmentQuality, 3);
    EXPECT_TRUE(o.optimizeGroup && o.optimizeExposure && o.deghostGroup);
    // The test doesn't move this slider or the accuracy slider, so the record is compared with
    // what each slider reports instead of a fixed number.
    EXPECT_NEAR(o.deghostSharpness, w.m_pDeGhostSlider->GetValueF(), 1e-6f);
    EXPECT_NEAR(o.alignmentAccuracy, w.m_pAlignmentAccuracySlider->GetValueF(), 1e-6f);
}

TEST_F(RawDevelopmentOptions, QualityOfTheButtons)
{
    HDRRAWDevelopmentWindow w(nullptr);
    w.m_pAlignmentGroupBox->setChecked(true); // its controls are enabled only then
    const int expected[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        w.m_pAlignmentQualityButton[i]->click();
        EXPECT_EQ(w.GetAlignQualityByCheckdState(), expected[i]);
        EXPECT_EQ(ImageLoading::RawDevelopmentOptions().alignmentQuality, expected[i]);
    }
    // No button on counts as normal.
    w.m_pAlignmentQualityButton[0]->group()->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button. Button 3 is still on from the loop
    // above, so without lifting exclusivity first the answer would stay 3 instead of falling back
    // to 1.
    for (QPushButton* b : w.m_pAlignmentQualityButton)
        b->setChecked(false);
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
}

} // namespace
