// The small panels of the RAW adjust dialog's right column, inside the real
// dialog: the group selector's buttons and what it hides for a small picture,
// its reset at each opening, the preview-mode button's requests, and bringing
// the options in line without re-entering their slots.
#include <gtest/gtest.h>

#include "raw/rawmodulecontrol.h"
#include "raw/rawmoduleimage.h"
#include "raw/rawmoduleoptions.h"
#include "raw/rawmoduleselector.h"
#include "rawmodule_fixture.h"
#include "widgets/GUI_Slider.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace rawmoduletest;

namespace {

class RawModulePanels : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        Open();
    }
    CRawModuleSelector& Selector() { return *Module().m_pSelector; }
    CRawModuleOptions& Options() { return *Module().m_pOptions; }
    // Returns the group numbers in button order, so a comparison checks the sequence on the panel
    // as well as its content.
    std::vector<int> Groups()
    {
        std::vector<int> ids;
        for (CRawModuleGroupButton* b : Selector().m_vButtons)
            ids.push_back(b->m_iGroup);
        return ids;
    }
    // Returns null for a group without a button. The callers use the result at once, so they ask
    // for groups that are in the list checked by the first test.
    CRawModuleGroupButton* Button(int group)
    {
        for (CRawModuleGroupButton* b : Selector().m_vButtons)
            if (b->m_iGroup == group)
                return b;
        return nullptr;
    }
};

TEST_F(RawModulePanels, TheSelectorHasAButtonForAllAndForEveryAvailableGroup)
{
    // -1 is the button for all groups. Group 8 is missing because it is not available at all,
    // which is different from a button that exists and is hidden for a small picture.
    EXPECT_EQ(Groups(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(Button(-1)->toolTip(), RawModule::RichToolTip(CRawModuleSelector::tr(
                                         "tooltip Raw Adjust Window Category Selector All")));
    EXPECT_TRUE(Button(3)->toolTip().contains(CRawModuleValueContainer::sGetGroupName(3)));
}

TEST_F(RawModulePanels, AGroupInactiveForTheLoadedPictureIsHiddenWithItsLogLine)
{
    // A child of a hidden window reports isVisible() as false whatever its own state, so the
    // dialog has to be on screen before button visibility means anything.
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    // The size has to change before Open, and the selector's Init then applies it to the buttons.
    // At 40 x 40 no value of group 4 is active.
    SetImageSize(QSize(40, 40));
    Open();
    Selector().Init();
    EXPECT_TRUE(Button(-1)->isVisible());
    EXPECT_FALSE(Button(4)->isVisible());
    EXPECT_TRUE(Lines().contains("CRawModuleSelector::EnableSelectors() -> Disable selector: 4"));
    EXPECT_FALSE(Lines().contains("CRawModuleSelector::EnableSelectors() -> Disable selector: 0"));

    // A larger picture at the next opening shows it again.
    SetImageSize(QSize(6000, 4000));
    Open();
    Selector().Init();
    EXPECT_TRUE(Button(4)->isVisible());
}

TEST_F(RawModulePanels, EachOpeningChecksAllGroupsAndAnnouncesIt)
{
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    QSignalSpy selected(&Selector(), &CRawModuleSelector::SigGroupSelected);
    QTest::mouseClick(Button(3), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    // takeFirst empties the spy, so the count of 1 further down belongs to Init alone.
    EXPECT_EQ(selected.takeFirst().first().toInt(), 3);
    EXPECT_TRUE(Button(3)->isChecked());

    Selector().Init();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), -1);
    EXPECT_TRUE(Button(-1)->isChecked());
    EXPECT_FALSE(Button(3)->isChecked());
}

TEST_F(RawModulePanels, TheSelectorMarksAModifiedGroupOnly)
{
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    // Starting from the defaults no group counts as modified, which makes the style sheet read
    // next the unmarked one to compare with.
    Current() = Module().DefaultData();
    Module().Update(4);
    const QString plain = Button(3)->styleSheet();
    Current().SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.9f);
    Module().Update(4);
    EXPECT_TRUE(Button(3)->styleSheet().contains("border: 2px")) << Button(3)->styleSheet().toStdString();
    // Changing a value of group 3 marks that button alone. The button for all groups stays plain
    // although one of its groups has changed.
    EXPECT_EQ(Button(0)->styleSheet(), plain);
    EXPECT_EQ(Button(-1)->styleSheet(), plain);
}

TEST_F(RawModulePanels, SwitchingThePreviewModeResetsTheZoomAndAsksForANewPreview)
{
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    Options().Init();
    Module().Update(0);
    ASSERT_TRUE(Options().m_pPreviewModeButton->isChecked());
    QSignalSpy reset(&Options(), &CRawModuleOptions::SigResetZoom);
    QSignalSpy updates(&Options(), &CRawModuleOptions::SigUpdate);

    // The button starts checked, so the first click switches the preview mode off and the second
    // on again. Both directions have to send one zoom reset and one update request.
    for (bool expected : {false, true}) {
        QTest::mouseClick(Options().m_pPreviewModeButton, Qt::LeftButton);
        EXPECT_EQ(Module().PreviewMode(), expected);
        EXPECT_EQ(Options().m_pPreviewModeButton->isChecked(), expected);
    }
    EXPECT_EQ(reset.count(), 2);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates[0].first().toUInt(), 5u);
    EXPECT_EQ(updates[1].first().toUInt(), 5u);
    // The reset reaches the view as a flag, so the request is noted there and not just announced
    // by the options panel.
    EXPECT_TRUE(Module().m_pImage->m_bResetZoom);
}

TEST_F(RawModulePanels, BringingTheOptionsInLineSendsNoToggled)
{
    QSignalSpy preview(Options().m_pPreviewModeButton, &QPushButton::toggled);
    QSignalSpy smooth(Options().m_pSmoothTransformButton, &QPushButton::toggled);
    QSignalSpy updates(&Options(), &CRawModuleOptions::SigUpdate);
    QSignalSpy zoom(Options().m_pZoomSlider, &GUI::CSlider::SigValueChanged);
    // The members are set directly and UpdateControls carries them to the buttons. A changed check
    // state normally makes a button emit toggled, whose slot would ask for an update again; the
    // counts of 0 below show that this is held back.
    Options().m_bPreviewMode = true;
    Options().m_bSmoothTransform = true;
    Options().UpdateControls();
    EXPECT_TRUE(Options().m_pPreviewModeButton->isChecked());
    EXPECT_TRUE(Options().m_pSmoothTransformButton->isChecked());
    Options().Init();
    Options().UpdateControls();
    EXPECT_FALSE(Options().m_pSmoothTransformButton->isChecked());
    EXPECT_EQ(preview.count(), 0);
    EXPECT_EQ(smooth.count(), 0);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(zoom.count(), 0);
    // isHidden() reports the button's own state. This dialog has not been shown, so isVisible()
    // would be false in any case and would prove nothing.
    EXPECT_TRUE(Options().m_pSmoothTransformButton->isHidden());
    // Without a picture the view cannot zoom, and the slider says so.
    EXPECT_FALSE(Options().m_pZoomSlider->IsEnabled());
}

} // namespace
