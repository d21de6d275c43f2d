// The RAW adjust controls panel, offscreen, driven by key and mouse events on
// its widgets: the scale between control positions and record values, the
// colour row, group defaults and their confirmation, the group selector's
// filter, the preview grid and the modified marks.
#include "raw/rawmodule_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace rawmoduletest {
namespace {

using D = SRawModuleData;

// Fixture for driving the panel of a shown dialog. Tests write the record through Current() and
// call Update(4) before reading the widgets, or type into the widgets and read the record back.
class RawModuleControls : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        Open();
        // The tests check isVisible() on groups and sliders, which Qt reports as true only while
        // their window is shown too. If the exposure wait fails, GoogleTest does not run the test
        // body.
        Module().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
        // As a profile with the table defaults leaves the dialog.
        Current() = Module().DefaultData();
        // Comes after the record has received the table defaults: the colour reset test expects
        // the reset button to return blue to that default, not to whatever Open() left in the
        // record.
        Controls().SetResetValues();
        Module().Update(4);
    }
    CRawModuleSlider* Slider(D::EValueFloat id)
    {
        for (CRawModuleSlider* s : Controls().Sliders())
            if (s->m_Desc.eValue == id)
                return s;
        ADD_FAILURE() << "no slider for " << D::GetValueName(id).toStdString();
        return nullptr;
    }
    // Takes a group id as found in m_Desc.iGroup, not a position in Groups(). GetGroupIdx() does
    // the translation, and the group buttons and spacers share the same index.
    CRawModuleGroup* Group(int id) { return Controls().Groups()[Controls().GetGroupIdx(id)]; }
    // Types a number into a spin box and confirms it, as a user does.
    static void Type(QAbstractSpinBox* box, int value)
    {
        box->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise they would be
        // inserted into the number already there.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
    void TypeIntoSlider(D::EValueFloat id, int value)
    {
        CRawModuleSlider* s = Slider(id);
        // Collapse(true) opens the group and Collapse(false) closes it, contrary to what the name
        // suggests.
        Group(s->m_Desc.iGroup)->Collapse(true);
        Type(s->ValueBox(), value);
    }
};

TEST_F(RawModuleControls, SpinBoxesShowTheNearestPositionAndStoreTheirOwn)
{
    CRawModuleSpinBox* red = Controls().SpinBoxes()[0];
    ASSERT_EQ(red->m_Desc.eValue, D::eWHITEBALANCE_RED);
    // 0.3 * 255 = 76.5 and 0.5 * 255 = 127.5 lie between two positions, so the boxes show 77 and
    // 128 while the record keeps the unrounded values.
    Current().SetValue(D::eWHITEBALANCE_RED, 0.3f);
    Current().SetValue(D::eWHITEBALANCE_GREEN, 0.5f);
    Module().Update(4);
    EXPECT_EQ(red->GetValue(), 77);
    EXPECT_EQ(Controls().SpinBoxes()[1]->GetValue(), 128);
    Group(0)->Collapse(true);
    // The box already shows 77, so typing 77 at once would be no change of value. Going to 78
    // first makes the second entry a real edit, which stores 77/255 (about 0.302) in place of the
    // original 0.3.
    Type(red, 78);
    EXPECT_FLOAT_EQ(Current().GetValue(D::eWHITEBALANCE_RED), 78.0f / 255.0f);
    Type(red, 77);
    EXPECT_FLOAT_EQ(Current().GetValue(D::eWHITEBALANCE_RED), 77.0f / 255.0f);
}

TEST_F(RawModuleControls, EveryFloatRowRoundTripsFromItsDefault)
{
    int rows = 0;
    for (int i = 0; i < Values().SliderDescs().GetNum(); ++i, ++rows) {
        const SRawModuleSliderDesc& d = Values().SliderDescs().Get(i);
        // Built from the table row alone, without parent or panel, so only the conversion between
        // position and stored value is under test.
        CRawModuleSlider s(nullptr, d);
        s.SetValueFloat(d.GetDefaultRel(), true);
        EXPECT_EQ(s.GetValue(), d.iDefault) << d.strTitle.toStdString();
        EXPECT_FLOAT_EQ(s.GetValueFloat(), d.GetDefaultRel()) << d.strTitle.toStdString();
    }
    for (int i = 0; i < Values().SpinBoxDescs().GetNum(); ++i, ++rows) {
        const SRawModuleSpinBoxDesc& d = Values().SpinBoxDescs().Get(i);
        // Spin box rows are checked through the lerp helper and its inverse: relative default to
        // position, then position back to the same relative value.
        const int shown = Helper::MathLerp<int>(d.iMin, d.iMax, d.GetDefaultRel());
        EXPECT_EQ(shown, d.iDefault);
        EXPECT_FLOAT_EQ(Helper::MathPos<int>(d.iMin, d.iMax, shown), d.GetDefaultRel());
    }
    // The sliders and spin boxes together make up the 75 float values. The count also keeps the
    // test from passing on empty tables, where neither loop would check anything.
    EXPECT_EQ(rows, 75);
    // A control over an empty range always stores 0.
    SRawModuleSliderDesc flat({D::eEXPOSE_GAMMA, 3, -1}, 5, 5, 5, 0, "", "", "", "", "", "");
    // Minimum, maximum and default are all 5, so there is no span to divide by when the position
    // is turned into a relative value.
    CRawModuleSlider s(nullptr, flat);
    EXPECT_EQ(s.GetValueFloat(), 0.0f);
}

TEST_F(RawModuleControls, PickedColourAndTheColourReset)
{
    QSignalSpy updates(&Controls(), &CRawModuleControls::SigUpdate);
    Controls().OnSetColor(QColor(255, 128, 0));
    // The ends of the scale are compared exactly: 255/255 is 1 and 0/255 is 0. Only the 128/255 in
    // between needs a float tolerance.
    EXPECT_EQ(Current().GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_FLOAT_EQ(Current().GetValue(D::eWHITEBALANCE_GREEN), 128.0f / 255.0f);
    EXPECT_EQ(Current().GetValue(D::eWHITEBALANCE_BLUE), 0.0f);
    // Three channels change but a single update goes out. The assertion also guards the access to
    // updates[0] that follows.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_EQ(Controls().SpinBoxes()[2]->GetValue(), 0);
    EXPECT_TRUE(Controls().ResetColorButton()->isEnabled());
    Group(0)->Collapse(true);
    QTest::mouseClick(Controls().ResetColorButton(), Qt::LeftButton);
    EXPECT_EQ(Current().GetValue(D::eWHITEBALANCE_BLUE), 1.0f) << "the reset position is the table default";
}

TEST_F(RawModuleControls, SliderPositionOneOnASymmetricRange)
{
    CRawModuleSlider* s = Slider(D::eCOLORBALANCE_CR);
    ASSERT_EQ(s->m_Desc.iMin, -100);
    EXPECT_EQ(s->GetValue(), 0);
    // With the range from -100 to 100, position 1 is stored as (1 + 100) / 200 = 0.505, and
    // position 0 is the middle, 0.5.
    TypeIntoSlider(D::eCOLORBALANCE_CR, 1);
    EXPECT_EQ(Current().GetValue(D::eCOLORBALANCE_CR), 0.505f);
}

TEST_F(RawModuleControls, AProfileValueStaysExactWhenAnotherControlChanges)
{
    // Values that fall between slider positions. If an edit wrote the whole panel back to the
    // record, they would return rounded to the nearest position, hence the exact comparisons at
    // the end.
    Current().SetValue(D::eEXPOSE_GAMMA, 0.123456f);
    Current().SetValue(D::eDISTORTION_ZOOM, 0.777777f);
    Module().Update(4);
    TypeIntoSlider(D::eEXPOSE_CONTRAST, 30);
    EXPECT_FLOAT_EQ(Current().GetValue(D::eEXPOSE_CONTRAST), 130.0f / 200.0f);
    EXPECT_EQ(Current().GetValue(D::eEXPOSE_GAMMA), 0.123456f);
    EXPECT_EQ(Current().GetValue(D::eDISTORTION_ZOOM), 0.777777f);
}

TEST_F(RawModuleControls, ModifiedMarksFollowTheTableDefault)
{
    const int idx = Controls().GetGroupIdx(3);
    TypeIntoSlider(D::eEXPOSE_SHADOWS, 20);
    EXPECT_TRUE(Controls().IsGroupModified(3));
    EXPECT_TRUE(Controls().GroupDefaultButtons()[idx]->isEnabled());
    EXPECT_FALSE(Controls().IsGroupModified(2));
    // The mark depends on the value, not on whether the user has edited it: typing the default
    // position again clears it and disables the button.
    TypeIntoSlider(D::eEXPOSE_SHADOWS, 0);
    EXPECT_FALSE(Controls().IsGroupModified(3));
    EXPECT_FALSE(Controls().GroupDefaultButtons()[idx]->isEnabled());
}

TEST_F(RawModuleControls, GroupDefaultsAskFirstAndResetOnlyTheirGroup)
{
    TypeIntoSlider(D::eEXPOSE_SHADOWS, 20);
    TypeIntoSlider(D::eCOLOR_DYNAMIC, 50);
    // Written straight into the record, in another group, to show that resetting group 3 leaves it
    // alone.
    Current().SetValue(D::eFX_FOG, 0.6f);
    const int idx = Controls().GetGroupIdx(3);
    QPushButton* button = Controls().GroupDefaultButtons()[idx];
    const D before = Current();

    // The prompter now answers no, so the question must appear and the record must stay as it was.
    prompter_.answer = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(prompter_.titles, QStringList({"Bereich zurücksetzen"}));
    EXPECT_TRUE(Current().AreSettingsEqual(before));

    SetPrompts(false);
    QTest::mouseClick(button, Qt::LeftButton);
    // Still the one title from the declined question: with prompts off the reset goes ahead
    // without asking and leaves a log line instead.
    EXPECT_EQ(prompter_.titles.size(), 1);
    EXPECT_TRUE(Lines().contains("CRawModuleControls::OnGroupDefaults() -> Security query suppressed."));
    EXPECT_EQ(Current().GetValue(D::eEXPOSE_SHADOWS), 0.5f);
    EXPECT_EQ(Slider(D::eEXPOSE_SHADOWS)->GetValue(), 0);
    EXPECT_FALSE(Controls().IsGroupModified(3));
    // The edit in group 5 survives: position 50 is stored as (50 + 100) / 200 = 0.75.
    EXPECT_FLOAT_EQ(Current().GetValue(D::eCOLOR_DYNAMIC), 150.0f / 200.0f);
    EXPECT_EQ(Current().GetValue(D::eFX_FOG), 0.6f);
    // The FX group has no button, yet its values are reset with it.
    Controls().OnGroupDefaults(8);
    EXPECT_EQ(Current().GetValue(D::eFX_FOG), 0.0f);
}

TEST_F(RawModuleControls, TheSelectorShowsOneGroupOrAll)
{
    TypeIntoSlider(D::eCOLOR_DYNAMIC, 50);
    // All groups start closed, so any group found open later was opened by the selector.
    for (CRawModuleGroup* g : Controls().Groups())
        g->Collapse(false);
    Controls().OnGroupSelected(3);
    for (int i = 0; i < Controls().Groups().size(); ++i) {
        CRawModuleGroup* g = Controls().Groups()[i];
        EXPECT_EQ(g->isVisible(), g->m_iGroup == 3) << g->m_iGroup;
        EXPECT_FALSE(Controls().GroupSpacers()[i]->isVisible());
        // A group shown alone is opened and cannot be collapsed; choosing all groups with -1 gives
        // that ability back.
        EXPECT_FALSE(g->IsCollapseEnabled());
    }
    EXPECT_TRUE(Group(3)->IsOpened());

    Controls().OnGroupSelected(-1);
    for (int i = 0; i < Controls().Groups().size(); ++i) {
        CRawModuleGroup* g = Controls().Groups()[i];
        EXPECT_TRUE(g->isVisible()) << g->m_iGroup;
        EXPECT_TRUE(g->IsCollapseEnabled());
        EXPECT_EQ(g->IsOpened(), g->m_iGroup == 5) << "only the modified group opens: " << g->m_iGroup;
    }

    // A small picture leaves the detail group out of the view.
    SetImageSize(QSize(40, 40));
    Open();
    Controls().OnGroupSelected(-1);
    EXPECT_FALSE(Group(4)->isVisible());
    EXPECT_TRUE(Group(5)->isVisible());
    // With the group open, a hidden slider is hidden in its own right. The small picture takes
    // away single sliders as well as whole groups.
    Group(1)->Collapse(true);
    EXPECT_FALSE(Slider(D::eDENOISE_SMOOTH)->isVisible());
    EXPECT_TRUE(Slider(D::eDENOISE_NOISE)->isVisible());
}

TEST_F(RawModuleControls, TheGridAsksForOneRepaintWhenItsGroupOpensOrCloses)
{
    Controls().OnGroupSelected(-1);
    Group(7)->Collapse(true);
    QTest::mouseClick(Controls().GridButton(), Qt::LeftButton);
    ASSERT_TRUE(Controls().IsGridEnabled());
    EXPECT_TRUE(Controls().GridSizeSlider()->IsEnabled());
    // Closed before the spy is attached, so that the counts below come from the header clicks
    // alone.
    Group(7)->Collapse(false);
    QSignalSpy updates(&Controls(), &CRawModuleControls::SigUpdate);
    QTest::mouseClick(Group(7)->Header(), Qt::LeftButton);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 0u);
    // Opening or closing a group without the grid must not ask for a repaint, so the count stays
    // at 1.
    QTest::mouseClick(Group(3)->Header(), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    QTest::mouseClick(Group(7)->Header(), Qt::LeftButton);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates[1][0].toUInt(), 0u);
    // The grid button was not clicked again: closing the group is enough for the grid to count as
    // off.
    EXPECT_FALSE(Controls().IsGridEnabled());
    EXPECT_TRUE(Lines().contains("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
}

// Each dialog hands itself to its own panels: a second dialog's controls write
// its record and leave the first's alone, and the first's go on after it has gone.
TEST_F(RawModuleControls, PanelsWriteTheRecordOfTheirOwnDialog)
{
    const SRawModuleData before = Current();
    {
        // The inner scope destroys the second dialog before the first one's controls are used
        // again.
        CRawModule second(nullptr);
        EXPECT_TRUE(second.m_pControls->SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.8125f));
        EXPECT_FLOAT_EQ(second.m_CurrentData.GetValue(SRawModuleData::eEXPOSE_CONTRAST), 0.8125f);
        EXPECT_TRUE(Current().AreSettingsEqual(before));
    }
    EXPECT_TRUE(Controls().SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.1875f));
    EXPECT_FLOAT_EQ(Current().GetValue(SRawModuleData::eEXPOSE_CONTRAST), 0.1875f);
}

} // namespace
} // namespace rawmoduletest
