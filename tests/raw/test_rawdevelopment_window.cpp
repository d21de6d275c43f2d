// The image-preparation dialog as built in a fresh home: its state, what is shown
// and hidden, its lists; the button families and their queries; the enabling
// rules; and the roads out of it (confirm button, Escape) with what each leaves
// behind (the confirmed flag, closed() once, the painter panorama mode, the
// information dock's text, the copies to and from the HDR operator panel).
#include "raw/rawdev_fixture.h"

#include "support/programtheme.h"

#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Outside any namespace, as the resource macro requires.
static void InitMainWindowResources() { Q_INIT_RESOURCE(mainwindow); }

namespace {

using rawdevtest::RawDevTest;
using RawDevWindow = RawDevTest;

TEST_F(RawDevWindow, FreshHomeGivesTheDefaultStateAndOnlyThreeGroupsShow)
{
    auto w = Make();
    // Constructing the dialog also registers it in the program-wide pointer.
    EXPECT_EQ(g_pRAWDevelopment, w.get());
    EXPECT_FALSE(QFileInfo::exists(File())) << "nothing is written before the dialog closes";

    struct Check {
        const char* name;
        QAbstractButton* button;
        bool on;
    };
    // The quality families start with one button checked each: the first for denoising and the
    // second for alignment, which the queries report as 0 and 1.
    const Check checks[] = {
        {"orientation", w->m_pOrientationCheckBox, true},     {"raw optimise", w->m_pRAWOptimizeCheckBox, false},
        {"denoise 1", w->m_pDenoiseQualityButton1, true},     {"denoise 2", w->m_pDenoiseQualityButton2, false},
        {"denoise 3", w->m_pDenoiseQualityButton3, false},    {"dark", w->m_pDenoiseDarkCheckBox, true},
        {"hot pixel", w->m_pDenoiseHotPixelCheckBox, false},  {"exposure", w->m_pOptimizeExposureCheckBox, true},
        {"dark grey", w->m_pOptimizeDarkGreyCheckBox, false}, {"lights", w->m_pOptimizeLightsCheckBox, false},
        {"sensor", w->m_pOptimizeUseSensorDataCheckBox, true}, {"align 1", w->m_pAlignmentQualityButton1, false},
        {"align 2", w->m_pAlignmentQualityButton2, true},     {"align 3", w->m_pAlignmentQualityButton3, false},
        {"align 4", w->m_pAlignmentQualityButton4, false},    {"shift", w->m_pAlignmentDisplacementCheckBox, false},
        {"rotate", w->m_pAlignmentRotateCheckBox, false},     {"zoom", w->m_pAlignmentZoomCheckBox, false},
        {"detail", w->m_pAlignmentDetailCheckBox, false},     {"micro", w->m_pAlignmentMicroDetailsCheckBox, false},
        {"genetic", w->m_pAlignmentAlignGeneticCheckBox, false}, {"crop", w->m_pAlignmentAutoCropCheckBox, false},
        {"local", w->m_pDeGhostLocalCheckBox, true},          {"show again", w->m_pShowAgainCheckBox, false},
    };
    for (const Check& c : checks)
        EXPECT_EQ(c.button->isChecked(), c.on) << c.name;
    for (QPushButton* b : {w->Typ1Button, w->Typ2Button, w->Typ3Button, w->Typ4Button, w->Typ5Button, w->Typ6Button,
                           w->Typ7Button, w->Typ8Button, w->Typ9Button})
        EXPECT_FALSE(b->isChecked());
    // The groups start unchecked although the controls inside them already hold defaults, so a
    // group switched on later begins with the values checked above.
    for (QGroupBox* g : {w->m_pColorspaceGroupBox, w->m_pWhiteBalanceGroupBox, w->m_pDenoiseGroupBox,
                         w->m_pOptimizeGroupBox, w->m_pAlignmentGroupBox, w->m_pDeGhostGroupBox})
        EXPECT_FALSE(g->isChecked()) << g->title().toStdString();
    EXPECT_EQ(w->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w->m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_EQ(w->m_pAlignmentReduceArtifactsComboBox->currentIndex(), 6);
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_NEAR(w->m_fWhiteBalanceKelvin, -1.0f, 1e-3f);
    const struct {
        HDRSlider* slider;
        int centre;
    } sliders[] = {{w->m_pDenoiseSlider, 25},
                   {w->m_pAlignmentAccuracySlider, 50},
                   {w->m_pAlignmentSearchRadiusSlider, 50},
                   {w->m_pDeGhostBlendSlider, 100},
                   {w->m_pDeGhostSlider, 50}};
    // A fresh slider stands on its own centre value, so both numbers are compared with the same
    // constant; the centres differ from slider to slider.
    for (const auto& s : sliders) {
        EXPECT_EQ(s.slider->GetCenterValueInt(), s.centre);
        EXPECT_EQ(s.slider->GetValueInt(), s.centre);
    }

    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // isVisible() is true only when the parents are shown too, so this check has to come after
    // show().
    for (QWidget* shown : std::initializer_list<QWidget*>{w->m_pColorspaceGroupBox, w->m_pWhiteBalanceGroupBox,
                                                          w->m_pRAWOptionsGroupBox, w->m_pShowAgainCheckBox,
                                                          w->m_pConfirmButton, w->m_pDefaultButton})
        EXPECT_TRUE(shown->isVisible());
    // These groups stay hidden in the shown dialog, yet their state can still be set and read.
    // Other tests drive them by key events and calls sent straight to the widgets.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->m_pImageTypeGroupBox, w->m_pScaleGroupBox,
                                                           w->m_pDenoiseGroupBox, w->m_pOptimizeGroupBox,
                                                           w->m_pAlignmentGroupBox, w->m_pDeGhostGroupBox})
        EXPECT_FALSE(hidden->isVisible());
    // The size is fixed here because the temperature picks convert a mouse position by the label's
    // width.
    EXPECT_EQ(w->m_pWhiteBalanceLabel->size(), QSize(270, 30));
    w->reject();
}

TEST_F(RawDevWindow, ListsHoldTheirRowsInTheStoredOrder)
{
    auto w = Make();
    QListWidget* list = w->m_pWhiteBalanceListWidget;
    ASSERT_EQ(list->count(), 15);
    // The values are addressed by row number elsewhere: row 1 is 1500 K, row 10 is 7000 K. Row 0
    // holds -1 for automatic and row 14 holds 0, so neither is a real temperature.
    const int kelvin[15] = {-1, 1500, 2680, 2800, 3000, 3200, 4000, 5000, 5500, 5700, 7000, 8000, 9000, 15000, 0};
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), kelvin[row]) << row;
        EXPECT_EQ(list->item(row)->isHidden(), row == 14) << row;
        const QBrush background = list->item(row)->background();
        // Row 0 has no background brush. The other rows have one with alpha 64, a quarter of full
        // opacity, and that includes the hidden row.
        EXPECT_EQ(background.style() != Qt::NoBrush, row != 0) << row;
        if (row != 0) {
            EXPECT_EQ(background.color().alpha(), 64) << row;
        }
    }
    EXPECT_EQ(list->item(14)->text(), "###invisible###");
    // The default indices of a fresh dialog must stay inside these counts: 1 of 16, 4 of 6, 6 of 7
    // and 2 of 4.
    EXPECT_EQ(w->m_pColorspaceComboBox->count(), 16);
    EXPECT_EQ(w->m_pScaleComboBox->count(), 6);
    EXPECT_EQ(w->m_pAlignmentReduceArtifactsComboBox->count(), 7);
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->count(), 4);
    // The colour-space items map to the matrix rows of the same names.
    for (int i = 0; i < ImageLoading::COLORSPACE_ENTRIES; ++i)
        EXPECT_EQ(w->m_pColorspaceComboBox->itemText(i), HDRRAWDevelopmentWindow::tr(ImageLoading::g_ColorspaceEntries[i].label));
}

// setChecked() sends no clicked signal, so this test can build combinations that clicks would not
// leave behind, and so reaches the order in which the queries look at the buttons.
TEST_F(RawDevWindow, QueriesLetTheHighestQualityAndTheLowestSceneWin)
{
    auto w = Make();
    QPushButton* denoise[3] = {w->m_pDenoiseQualityButton1, w->m_pDenoiseQualityButton2, w->m_pDenoiseQualityButton3};
    QPushButton* align[4] = {w->m_pAlignmentQualityButton1, w->m_pAlignmentQualityButton2,
                             w->m_pAlignmentQualityButton3, w->m_pAlignmentQualityButton4};
    struct Case {
        unsigned mask; // bit i: button i+1 checked
        int denoise;   // the denoise query for the first three bits
        int align;     // the alignment query for all four bits
    };
    // Mask 0b0101 checks buttons 1 and 3, and both queries give 2, the higher index. Mask 0b1000
    // has nothing for the three denoise buttons, so that query falls back to 1 while alignment
    // gives 3. With no button checked both give 1, not 0.
    const Case cases[] = {{0b0000, 1, 1}, {0b0001, 0, 0}, {0b0010, 1, 1}, {0b0100, 2, 2}, {0b0101, 2, 2},
                          {0b1000, 1, 3}, {0b1010, 1, 3}, {0b0011, 1, 1}, {0b1111, 2, 3}};
    for (const Case& c : cases) {
        // The shift binds tighter than the &, so this takes bit i of the mask. The fourth bit
        // never reaches the denoise family.
        for (int i = 0; i < 3; ++i)
            denoise[i]->setChecked(c.mask >> i & 1u);
        for (int i = 0; i < 4; ++i)
            align[i]->setChecked(c.mask >> i & 1u);
        EXPECT_EQ(w->GetDenoiseQualityByCheckdState(), c.denoise) << c.mask;
        EXPECT_EQ(w->GetAlignQualityByCheckdState(), c.align) << c.mask;
        // The record has to agree with the query for the same odd combination, so the loading side
        // sees the same quality as the dialog.
        EXPECT_EQ(Record().denoiseQuality, c.denoise) << c.mask;
        EXPECT_EQ(Record().alignmentQuality, c.align) << c.mask;
    }
    QPushButton* types[9] = {w->Typ1Button, w->Typ2Button, w->Typ3Button, w->Typ4Button, w->Typ5Button,
                             w->Typ6Button, w->Typ7Button, w->Typ8Button, w->Typ9Button};
    // Scene types count from 1, and 0 means that none is chosen.
    EXPECT_EQ(w->getImageTypeIndex(), 0);
    // Typ7 and Typ3 are checked together, the higher one first. The answer 3 shows that the number
    // decides and not the order of checking.
    types[6]->setChecked(true);
    types[2]->setChecked(true);
    EXPECT_EQ(w->getImageTypeIndex(), 3);
    EXPECT_EQ(Record().imageType, 3);
}

TEST_F(RawDevWindow, ClicksKeepTheFamiliesExclusive)
{
    auto w = Make();
    // The buttons of an unchecked group are disabled; the user checks the group first.
    QTest::keyClick(w->m_pAlignmentGroupBox, Qt::Key_Space);
    QTest::keyClick(w->m_pDenoiseGroupBox, Qt::Key_Space);
    // click() does nothing on a disabled button, so without this check the loops below could fail
    // for a reason that has nothing to do with exclusiveness.
    ASSERT_TRUE(w->m_pAlignmentQualityButton1->isEnabled() && w->m_pDenoiseQualityButton1->isEnabled());
    // Quality: the clicked button ends up the only one checked, also when it was checked.
    QPushButton* align[4] = {w->m_pAlignmentQualityButton1, w->m_pAlignmentQualityButton2,
                             w->m_pAlignmentQualityButton3, w->m_pAlignmentQualityButton4};
    // The repeated 0 is the edge case: clicking a checked checkable button would by itself uncheck
    // it, so the family has to set it again.
    for (int pick : {3, 0, 0, 2}) {
        align[pick]->click();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(align[i]->isChecked(), i == pick) << pick;
        EXPECT_EQ(w->GetAlignQualityByCheckdState(), pick);
    }
    QPushButton* denoise[3] = {w->m_pDenoiseQualityButton1, w->m_pDenoiseQualityButton2, w->m_pDenoiseQualityButton3};
    // The same for the denoise family, with the repeated pick coming first.
    for (int pick : {2, 2, 1}) {
        denoise[pick]->click();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(denoise[i]->isChecked(), i == pick) << pick;
    }
    // Scene type: a click selects, a second click on the same one clears the choice.
    w->Typ4Button->click();
    EXPECT_EQ(w->getImageTypeIndex(), 4);
    w->Typ9Button->click();
    EXPECT_EQ(w->getImageTypeIndex(), 9);
    // Choosing Typ9 has to release Typ4. If both stayed checked, the query would still report 4,
    // because the lower number wins.
    EXPECT_FALSE(w->Typ4Button->isChecked());
    w->Typ9Button->click();
    EXPECT_EQ(w->getImageTypeIndex(), 0);
    EXPECT_EQ(Record().imageType, 0);
}

TEST_F(RawDevWindow, GeneticBoxAndLocalMethodFollowTheirSwitches)
{
    auto w = Make();
    EXPECT_FALSE(w->m_pAlignmentZoomCheckBox->isEnabled()) << "disabled with its group";
    QTest::keyClick(w->m_pAlignmentGroupBox, Qt::Key_Space);
    // setChecked() works whatever the enabled state is. The box is checked beforehand so that the
    // last check of this part can show that disabling does not clear it.
    w->m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    w->m_pAlignmentZoomCheckBox->click();
    EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    // The zoom box starts unchecked, so the first click turned it on and this one turns it off,
    // which takes the genetic box with it.
    w->m_pAlignmentZoomCheckBox->click();
    EXPECT_FALSE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isChecked()) << "disabling keeps the checked state";

    // The group toggles by the space key as by a click on its check box.
    struct Case {
        const char* step;
        QWidget* target;
        bool enabled;
    };
    // The steps build on one another and must keep this order. The combo box is enabled while both
    // the group and the local box are on. The step "group on again" tells most: the local box is
    // still off, so enabling the group's children must not enable the combo box.
    const Case cases[] = {
        {"group on", w->m_pDeGhostGroupBox, true},  {"local off", w->m_pDeGhostLocalCheckBox, false},
        {"local on", w->m_pDeGhostLocalCheckBox, true}, {"local off again", w->m_pDeGhostLocalCheckBox, false},
        {"group off", w->m_pDeGhostGroupBox, false}, {"group on again", w->m_pDeGhostGroupBox, false},
        {"local on again", w->m_pDeGhostLocalCheckBox, true},
    };
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled()) << "the group starts unchecked";
    for (const Case& c : cases) {
        QTest::keyClick(c.target, Qt::Key_Space);
        EXPECT_EQ(w->m_pDeGhostLocalComboBox->isEnabled(), c.enabled) << c.step;
    }
    // The last step leaves both switches on, and the record must carry them together.
    EXPECT_TRUE(Record().deghostGroup && Record().deghostLocalMTB);
}

TEST_F(RawDevWindow, ConfirmAndEscapeEndTheDialogAsTheirRoadsSay)
{
    auto w = Make();
    // One spy serves the three rounds and is cleared at the start of each, so the count of 1 below
    // belongs to a single showing.
    QSignalSpy closed(w.get(), &HDRRAWDevelopmentWindow::closed);
    struct Case {
        const char* name;
        bool confirm;
        bool panoramaBox;
    };
    // The rounds share one dialog, so what a round leaves behind (mode, host counters, dock text,
    // flag) is reset first. The second and third rounds each miss one of the two conditions for
    // switching the panorama mode on.
    for (const Case& c : {Case{"confirm", true, true}, Case{"escape", false, true}, Case{"confirm off", true, false}}) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPainterPanoramaMode(0);
        closed.clear();
        host_ = rawdevtest::RecordingHost();
        views_.text = QStringLiteral("<p>before</p>");
        // The flag starts as the opposite of the expected result. For Escape it is true
        // beforehand, so the false at the end can come only from showing the dialog.
        w->m_bConfirmed = !c.confirm;
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
        EXPECT_FALSE(w->m_bConfirmed) << "showing clears the flag";
        // While the dialog is open the dock shows the RAW help followed by the version note. The
        // text found at showing has to be kept for the way back.
        EXPECT_EQ(views_.text, HDRRAWDevelopmentWindow::tr("RAW Hilfe") + HDRRAWDevelopmentWindow::tr("RAW Versionshinweis"));
        // The box is set after showing, because showing may change it to follow the painter mode.
        w->m_pDeGhostPanoramaCheckBox->setChecked(c.panoramaBox);
        if (c.confirm)
            QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
        else
            QTest::keyClick(w.get(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(w->m_bConfirmed, c.confirm);
        // Only confirming with the box checked turns the mode on. The Escape round has the box
        // checked too and must leave the mode at 0.
        EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), c.confirm && c.panoramaBox ? 1 : 0);
        // The host is asked for the action once on confirming and not at all on Escape.
        EXPECT_EQ(host_.actionByMode, c.confirm ? 1 : 0);
        EXPECT_GE(host_.pushes, 1) << "every close pushes the de-ghosting values to the panel";
        EXPECT_EQ(views_.text, "<p>before</p>") << "the dock's text returns";
        // Escape drops the confirmation but not the settings: the file has its 48 keys on both
        // roads, and the box's state is stored as it was left.
        EXPECT_EQ(Keys().size(), 48u) << "every close writes the file";
        EXPECT_EQ(Keys()["m_pDeGhostPanoramaCheckBox"], c.panoramaBox ? "true" : "false");
    }
    // Shown while the painter panorama mode is on, the box follows the mode.
    MP_UI_SetPainterPanoramaMode(1);
    // The box is cleared first, so that its checked state after showing can only come from the
    // mode.
    w->m_pDeGhostPanoramaCheckBox->setChecked(false);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    EXPECT_TRUE(w->m_pDeGhostPanoramaCheckBox->isChecked());
    w->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
}

TEST_F(RawDevWindow, PanelCopyArrivesWithTheEnablingRuleAndReachesTheRecord)
{
    auto w = Make();
    // The fields are, in order, group, local, method, blend, sharpness and panorama, as the values
    // read back below show.
    host_.panel = {true, false, 3, 0.25f, 0.75f, true};
    w->SetDeGhostValuesFromHDROperator();
    Kit::SDeGhostValues v;
    w->DeGhostWidgets().Read(v);
    EXPECT_TRUE(v.group);
    EXPECT_FALSE(v.local);
    EXPECT_EQ(v.method, 3);
    // The two fractions pass through sliders, so they come back within a tolerance. The record is
    // later compared exactly, but with the slider's own value.
    EXPECT_NEAR(v.blend, 0.25f, 0.01f);
    EXPECT_NEAR(v.sharpness, 0.75f, 0.01f);
    EXPECT_TRUE(v.panorama);
    // The group is on but the local switch is off, so a copy from the panel must apply the same
    // enabling rule as a click.
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(host_.buttonStates, 1);
    EXPECT_TRUE(host_.lastButtonState);
    EXPECT_TRUE(Record().deghostGroup);
    EXPECT_FALSE(Record().deghostLocalMTB);
    EXPECT_EQ(Record().deghostBlend, w->m_pDeGhostBlendSlider->GetValueF());
    EXPECT_EQ(Record().deghostSharpness, w->m_pDeGhostSlider->GetValueF());

    // The reverse direction: with the local switch on, a second copy has to enable the combo box
    // again.
    host_.panel.local = true;
    w->SetDeGhostValuesFromHDROperator();
    EXPECT_TRUE(w->m_pDeGhostLocalComboBox->isEnabled());
    // Without a registered host nothing is copied.
    RawDevelopment::SetHost(nullptr);
    // Had the copy run, this change would have unchecked the group box, so a box that is still
    // checked proves that nothing arrived.
    host_.panel.group = false;
    w->SetDeGhostValuesFromHDROperator();
    EXPECT_TRUE(w->m_pDeGhostGroupBox->isChecked());
}

// The picture scripts/screenshot-rawdevelopment.sh saves (NOCTARO_SCREENSHOT names the file).
TEST_F(RawDevWindow, TheDialogIsPictured)
{
    // The resources and the theme have to be in place before Make(), since the icons are checked
    // as soon as the dialog is built.
    InitMainWindowResources();
    const testsupport::ProgramTheme theme;
    auto w = Make();
    // Every icon the dialog asks the program's theme for is there.
    EXPECT_FALSE(w->windowIcon().isNull());
    for (QPushButton* b : {w->m_pDefaultButton, w->m_pConfirmButton, w->Typ1Button, w->Typ2Button, w->Typ3Button,
                           w->Typ4Button, w->Typ5Button, w->Typ6Button, w->Typ7Button, w->Typ8Button, w->Typ9Button})
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // Handles the events still waiting after the window became visible, so that layout and
    // painting are done before the grab.
    QApplication::processEvents();
    const QImage picture = w->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 320);
    // The dialog's controls were drawn: more than one colour.
    EXPECT_NE(picture.pixel(5, 5), picture.pixel(picture.width() / 2, picture.height() / 3));
    const QString target = QString::fromLocal8Bit(qgetenv("NOCTARO_SCREENSHOT"));
    // Without the variable the string is empty and no file is written, but the checks above still
    // run.
    if (!target.isEmpty()) {
        EXPECT_TRUE(picture.save(target)) << target.toStdString();
    }
    w->reject();
}

} // namespace
