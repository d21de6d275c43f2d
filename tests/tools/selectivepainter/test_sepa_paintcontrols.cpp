// The selective painter's paint tool bar on the real dialog: its gaps at the
// two window widths, the edit buttons driving the painter's mode, which
// holders each mode shows, the quantised size slider, the brush size limit
// taken from the picture, and an update that emits nothing.
#include "tools/selectivepainter/sepa_paintcontrols.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "widgets/GUI_Slider.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

using D = CSePa_MaskDescription;
using E = CSelectivePainter::EUpdate;
using P = CSePa_Painter;

// Each test gets a real, shown dialog on a 64 x 48 picture. The tool bar under test is the
// dialog's own, reached through paint_, which is not owned here and is valid only as long as
// dialog_ is.
class SePaPaintControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // GoogleTest allows one stdout capture at a time, so each start here needs the matching
        // GetCapturedStdout in TearDown, which also runs when an assertion in SetUp fails.
        testing::internal::CaptureStdout();
        host_.SetImages(64, 48);
        dialog_ = std::make_unique<CSelectivePainter>();
        ASSERT_TRUE(dialog_->Init());
        paint_ = dialog_->PaintControls();
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    void TearDown() override
    {
        // The dialog is shut down and destroyed while the capture is still on, so that its closing
        // output stays out of the test log as well.
        dialog_->hide();
        dialog_->Exit();
        dialog_.reset();
        const std::string log = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << log;  // the failure messages went to the captured stream too
    }
    // Selecting changes the container only; the Update with no flags that follows lets the
    // controls take over the new selection.
    void SelectMask()
    {
        dialog_->MaskContainer()->OnSelectMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND));
        dialog_->Update(0);
    }
    // The page each holder shows: 0 is the placeholder, object i is page i + 1.
    std::vector<int> Pages() const
    {
        // The order is fixed by the tables in the tests: the two mode holders, then size, opacity,
        // edge detection and softness.
        return {paint_->apModeCapsule[0]->currentIndex(), paint_->apModeCapsule[1]->currentIndex(),
                paint_->pCapsuleSize->currentIndex(), paint_->pCapsuleOpacity->currentIndex(),
                paint_->pCapsuleEdgeDetect->currentIndex(), paint_->pCapsuleSoftness->currentIndex()};
    }

    // Members are destroyed in reverse order, so the slots and the host, declared before the
    // dialog, outlive it.
    sepatest::Slots slots_;
    sepatest::PainterHost host_;
    std::unique_ptr<CSelectivePainter> dialog_;
    CSePa_PaintControls* paint_ = nullptr;
};

TEST_F(SePaPaintControls, GapsWidenFromAWindowWidthOf1500)
{
    struct Case {
        int width, groupGap, sliderGap;
    } const cases[] = {{1499, 0, 10}, {1500, 30, 20}};
    // The values on both sides of the limit are tried: 1499 still gets the narrow gaps, 1500 is
    // the first width with the wide ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        sepatest::StateOver state(*dialog_);
        state.windowWidth = c.width;
        // The gaps are checked on a second bar built with the wanted width, so the real window
        // need not be resized. It is declared after the state it points to and is destroyed first.
        // Being a local with a parent is fine, since a QWidget removes itself from its parent when
        // it is destroyed.
        CSePa_PaintControls bar(&state, dialog_->Painter(), dialog_->MaskContainer(), dialog_.get());
        auto* layout = qobject_cast<QBoxLayout*>(bar.layout());
        ASSERT_NE(layout, nullptr);
        // Leading spacer, edit buttons, gap, mode buttons, gap, sliders, trailing spacer.
        ASSERT_EQ(layout->count(), 7);
        EXPECT_EQ(layout->itemAt(2)->spacerItem()->sizeHint().width(), c.groupGap);
        EXPECT_EQ(layout->itemAt(4)->spacerItem()->sizeHint().width(), c.groupGap);
        auto* sliders = qobject_cast<QBoxLayout*>(layout->itemAt(5)->layout());
        ASSERT_NE(sliders, nullptr);
        // The odd positions are the gaps between the sliders.
        for (int i : {1, 3, 5})
            EXPECT_EQ(sliders->itemAt(i)->spacerItem()->sizeHint().width(), c.sliderGap);
    }
}

TEST_F(SePaPaintControls, EditButtonsNeedASelectedMaskAndAClickOnTheCheckedOneStopsPainting)
{
    // The button array has empty places, so a loop over it has to test for null.
    EXPECT_EQ(paint_->apEditButton[4], nullptr);
    EXPECT_EQ(paint_->apEditButton[5], nullptr);
    dialog_->MaskContainer()->OnSelectMask(D());  // no mask selected
    EXPECT_FALSE(paint_->apEditButton[0]->isEnabled());

    SelectMask();
    ASSERT_TRUE(paint_->apEditButton[0]->isEnabled());
    // The spy starts after the selection, so it counts only what the two clicks emit.
    QSignalSpy updates(paint_, &CSePa_PaintControls::SigUpdate);
    QTest::mouseClick(paint_->apEditButton[2], Qt::LeftButton);
    EXPECT_EQ(dialog_->Painter()->eMode, P::eMODE_SUB);
    EXPECT_TRUE(paint_->apEditButton[2]->isChecked());
    // A plain exclusive button group would keep the checked button down. Here the second click
    // unchecks it and returns the painter to no mode, and the update it emits carries no flags,
    // where the first one carried the brush flag.
    QTest::mouseClick(paint_->apEditButton[2], Qt::LeftButton);
    EXPECT_EQ(dialog_->Painter()->eMode, P::eMODE_NONE);
    EXPECT_FALSE(paint_->apEditButton[2]->isChecked());
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[0][0].toUInt(), quint32(E::eUPDATE_BRUSH));
    EXPECT_EQ(updates[1][0].toUInt(), 0u);
}

TEST_F(SePaPaintControls, EachModeShowsItsHolders)
{
    SelectMask();
    // Page 0 is the placeholder, so an object's page is its index plus one. The size holder is
    // shared: it shows the size slider for a brush and the tolerance slider for a pick.
    const int brush = paint_->iBrushModeIdx + 1, pick = paint_->iPickModeIdx + 1;
    struct Case {
        const char* name;
        P::EMode mode;
        std::vector<int> pages;
    } const cases[] = {
        {"none", P::eMODE_NONE, {0, 0, 0, 0, 0, 0}},
        {"brush", P::eMODE_ADD_CLIP, {brush, brush, paint_->iSizeIdx + 1, 1, 1, 1}},
        {"pick", P::eMODE_PICK, {pick, pick, paint_->iToleranceIdx + 1, 0, 0, 0}},
        {"fill", P::eMODE_FILL, {0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set on the painter directly, past the edit buttons, so the bar has to find
        // it out during Update.
        dialog_->Painter()->SetActive(c.mode);
        dialog_->Update(0);
        EXPECT_EQ(Pages(), c.pages);
    }
    // Behind the texture selector every holder is blank and the edit buttons are locked.
    dialog_->Painter()->SetActive(P::eMODE_ADD);
    // The painter is still in a brush mode here, so the blank pages come from the open selector
    // and not from the mode.
    dialog_->CentralControls()->OnOpenSelector(-1);
    dialog_->Update(0);
    EXPECT_EQ(Pages(), std::vector<int>(6, 0));
    EXPECT_FALSE(paint_->apEditButton[0]->isEnabled());
}

TEST_F(SePaPaintControls, TheSizeSliderStepsQuantisedAndSetsTheParameter)
{
    GUI::CSlider* size = paint_->SizeSlider();
    // Starting off the grid tells the two ways of stepping apart: adding 5 to 1 would give 6,
    // whereas a quantised step lands on 5 and then on 10.
    size->SetValue(1, true);
    size->SingleStepPlus();
    EXPECT_EQ(size->GetValue(), 5);
    size->SingleStepPlus();
    EXPECT_EQ(size->GetValue(), 10);
    EXPECT_FLOAT_EQ(paint_->GetPaintParam().fBrushSizeRel, size->GetValueFloat());
}

TEST_F(SePaPaintControls, InitTakesTheBrushLimitFromThePictureAndReleasesTheEditButtons)
{
    SelectMask();
    // The click leaves a checked button behind, so that the release by Init can be seen at the
    // end.
    QTest::mouseClick(paint_->apEditButton[0], Qt::LeftButton);
    struct Case {
        int width, height, largest;
    } const cases[] = {{4000, 6000, 1024}, {2000, 3000, 512}};
    // Halving both sides of the picture halves the limit, from 1024 to 512. Init runs twice on the
    // same bar, so a limit kept from the larger picture would fail the second case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Init reads only the picture's size.
        host_.sourceSize = Helper::CSize(c.width, c.height);
        paint_->Init();
        EXPECT_EQ(paint_->GetPaintParam().iBrushSizeMax, c.largest);
    }
    EXPECT_FALSE(paint_->apEditButton[0]->isChecked());
    EXPECT_TRUE(paint_->BrushModeButton(0)->isChecked());
    EXPECT_TRUE(paint_->PickModeButton(0)->isChecked());
}

TEST_F(SePaPaintControls, ModeButtonsSetTheParametersAndAnUpdateEmitsNothing)
{
    SelectMask();
    // The mode buttons sit on pages that show only in the matching mode, so the painter is
    // switched before each click.
    dialog_->Painter()->SetActive(P::eMODE_ADD);
    dialog_->Update(0);
    QTest::mouseClick(paint_->BrushModeButton(1), Qt::LeftButton);
    EXPECT_TRUE(paint_->GetPaintParam().bRayCast);
    dialog_->Painter()->SetActive(P::eMODE_PICK);
    dialog_->Update(0);
    QTest::mouseClick(paint_->PickModeButton(1), Qt::LeftButton);
    EXPECT_TRUE(paint_->GetPaintParam().bPickLuminance);

    QSignalSpy updates(paint_, &CSePa_PaintControls::SigUpdate);
    // The parameter is changed behind the slider's back and Update has to carry it over, 0.25
    // becoming 25. Setting the slider must not emit SigUpdate, or an update could set off another
    // one.
    paint_->paintParam.SetOpacityRel(0.25f);
    paint_->Update();
    EXPECT_EQ(paint_->OpacitySlider()->GetValue(), 25);
    EXPECT_EQ(updates.size(), 0);
}

} // namespace
