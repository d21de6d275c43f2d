// The operator panel's dynamic-range search, contrast text and depth-map slots,
// with a scripted host whose merged buffer has the luminance each pass asks for.
#include "hdroperators/hdroperator_fixture.h"

using namespace optest;

// Counts the merges one search needs. A search takes at least two passes, since a luminance can
// only be compared with a previous one, and ends after ten at the latest.
TEST(HDROperatorDynamic, TheSearchStopsWhenTheLuminanceSettles)
{
    struct Case {
        const char* name;
        std::deque<float> luminances;
        int passes;
    };
    // Alternates 0.6 and 0.2 over twelve entries. That is more than the ten passes allowed, so the
    // host's repeated last value never makes it look settled.
    std::deque<float> moving;
    for (int i = 0; i < 12; ++i)
        moving.push_back(i % 2 ? 0.2f : 0.6f);
    // In the second case the step from 0.1 to 0.5 is too large, while 0.5 to 0.505 differs by
    // 0.005 and ends the search on pass three.
    const Case cases[] = {
        {"constant", {0.4f}, 2},
        {"settles on the third", {0.1f, 0.5f, 0.505f}, 3},
        {"always moving", moving, 10},
        {"no document", {}, 2},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        Panel p;
        host.luminances = c.luminances;
        p->Dynamic()->sigmoidOptimalButtonClicked();
        EXPECT_EQ(host.bufferReads, c.passes) << c.name;
        // Each pass has to request a forced merge before the buffer is worth reading, so both
        // counts must agree.
        EXPECT_EQ(p.parent->forced, c.passes) << c.name;
        EXPECT_EQ(host.counters, QStringList({"m_iHDRDynamicOptimalUsed"})) << c.name;
        EXPECT_TRUE(host.questions.isEmpty()) << "preview mode was on";
        EXPECT_EQ(host.toggles, 0);
    }
}

// Checks the relation (1 - luminance) ^ p. For a luminance of 0.25 the base is 0.75, which gives
// about 0.866 for p = 0.5, 0.531 for 2.2 and 0.178 for 6.
TEST(HDROperatorDynamic, EachButtonUsesItsExponent)
{
    struct Case {
        void (HDRDynamicArea::*click)();
        float p;
        const char* counter;
    };
    const Case cases[] = {{&HDRDynamicArea::sigmoidBrightButtonClicked, 0.5f, "m_iHDRDynamicCompressedUsed"},
                          {&HDRDynamicArea::sigmoidOptimalButtonClicked, 2.2f, "m_iHDRDynamicOptimalUsed"},
                          {&HDRDynamicArea::sigmoidDarkButtonClicked, 6.0f, "m_iHDRDynamicHighUsed"}};
    for (const Case& c : cases) {
        ScriptedHost host;
        Panel p;
        host.luminances = {0.25f};
        (p->Dynamic()->*c.click)();
        // A second slider turns the expected fraction into a step. Comparing whole steps avoids
        // having to repeat the slider's rounding in the test.
        HDRSlider reference(nullptr, "", "", "", "%", -100, 100, 10, 1, false, " ", false);
        reference.SetValueF(std::pow(0.75f, c.p));
        EXPECT_EQ(p->Dynamic()->m_pSigmoidSlider->GetValueInt(), reference.GetValueInt()) << c.counter;
        EXPECT_EQ(host.counters, QStringList({c.counter}));
    }
}

// With "yes" the mode is toggled on for the search and off afterwards, which makes two toggles.
// With "no" it is not touched, so preview is off at the end in both runs.
TEST(HDROperatorDynamic, OutsidePreviewModeTheSearchAsksAndTogglesBack)
{
    for (bool yes : {true, false}) {
        ScriptedHost host;
        Panel p;
        host.preview = false;
        host.answers = {yes};
        host.luminances = {0.3f};
        p->Dynamic()->sigmoidDarkButtonClicked();
        EXPECT_EQ(host.questions, QStringList({"HDR-Dynamik Optimierung"}));
        EXPECT_EQ(host.toggles, yes ? 2 : 0);
        EXPECT_FALSE(host.preview);
    }
}

TEST(HDROperatorDynamic, TheContrastTextShowsRatioAndExposureValues)
{
    struct Case {
        bool series;
        float range;
        bool preview;
        bool button;
        QString text;
    };
    // The exposure value of 1000:1 is its base 2 logarithm, 9.97. Preview mode replaces the
    // numbers by the hint only when its button is visible as well.
    const Case cases[] = {
        {true, 1000.0f, false, false, "Dynamik: 1000:1 ( 9.97 EV)"},
        {true, 1.0f, false, true, "Dynamik: 1:1 ( 1.00 EV)"},
        {true, 1000.0f, true, false, "Dynamik: 1000:1 ( 9.97 EV)"},
        {true, 1000.0f, true, true, "Dynamik: nur im Vollbild-Modus"},
        {false, 1000.0f, false, false, "unchanged"},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        Panel p;
        host.series = c.series;
        host.range = c.range;
        host.preview = c.preview;
        host.previewButton = c.button;
        // A marker text, so that the case without a series can show that the label is left alone.
        p->Dynamic()->m_pContrastLabel->setText("unchanged");
        p->UpdateHDRContrastLabel();
        EXPECT_EQ(p->Dynamic()->m_pContrastLabel->text(), c.text);
    }
}

TEST(HDROperatorDynamic, TheSigmoidPictureAndTheDepthMapControls)
{
    ScriptedHost host;
    Panel p;
    // Copied before the slider moves, so the picture drawn afterwards has something to differ
    // from.
    const QImage before = p->Dynamic()->m_pSigmoidLabel->pixmap().toImage();
    ASSERT_EQ(before.size(), QSize(255, 150));
    p->Dynamic()->m_pSigmoidSlider->SetValueF(0.9f);
    p->Dynamic()->sigmoidSliderValueChanged();
    EXPECT_NE(p->Dynamic()->m_pSigmoidLabel->pixmap().toImage(), before);
    EXPECT_EQ(p.parent->forced, 1);
    p->DepthMap()->m_pDepthmapInvertButton->click();
    p->DepthMap()->depthmapSmoothSliderValueChanged();
    p->bwCheckBoxChanged();
    // One update came from the sigmoid slider; inverting, smoothing and the black-and-white box
    // add one each. Saving the depth map below goes to the host.
    EXPECT_EQ(p.parent->forced, 4);
    p->DepthMap()->m_pDepthmapSaveButton->click();
    EXPECT_EQ(host.requests, QStringList({"depthmap"}));
    p->DepthMap()->m_pDepthmapSmoothSlider->SetValueF(0.1f);
    // The smoothing is at 0.1 and the invert button was clicked, so the reset has values to
    // change. It also chooses preset 3, the same entry that ResetPreset picks.
    p->ResetForNewProject();
    EXPECT_EQ(p->DepthMap()->GetDepthmapSmoothValue(), 0.5f);
    EXPECT_FALSE(p->DepthMap()->IsDepthmapInverted());
    EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 3);
}
