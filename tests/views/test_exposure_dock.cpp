// The exposure dock of a real main window over a real series: one group box per
// exposure in series order, the weight presets through the (hidden) combo and
// through project files, and the thumbnail highlight as the user's presses
// leave it.
#include "views/series_window_fixture.h"

#include "views/hdrexposuredockwidget.h"
#include "views/hdrexposurelabel.h"
#include "widgets/hdrslider.h"

#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests the exposure dock against the series of a real main window. Loading photos fills the group
// boxes in series order; the tests then change the preset, the series or the pressed thumbnail and
// compare the boxes with the exposures' weights and the document's selection. The boxes refer to
// exposures that the series holds, so a test that shortens the series puts the full list back
// afterwards.
class ExposureDockTest : public SeriesWindowTest {
protected:
    void Load(int count) { LoadPhotos(count, Shell::CDockController::eExposureEditing); }
    HDRExposureDockWidget& dock() { return *window_->m_pExposureSeriesDock; }
    CExposureSeries& series() { return *window_->Document().Series(); }
    std::vector<float> Weights()
    {
        std::vector<float> out;
        for (CExposure* e : series().m_vecExposures)
            out.push_back(e->m_fGlobalWeight);
        return out;
    }
    // Counts both thumbnails of every box, including the boxes without an exposure, so a highlight
    // left anywhere shows up.
    int CheckedThumbnails()
    {
        int n = 0;
        for (HDRExposureGroupBox* box : dock().m_pGroupBoxes)
            n += int(box->m_pColourLabel->m_bChecked) + int(box->m_pWeightmapLabel->m_bChecked);
        return n;
    }
};

TEST_F(ExposureDockTest, BuildsThreeEmptyBoxesAndAHiddenPresetChoice)
{
    HDRExposureDockWidget& d = dock();
    EXPECT_EQ(d.objectName(), "m_pExposureSeriesDock");
    EXPECT_EQ(d.m_iShownCount, 0);
    EXPECT_EQ(d.m_pPresetComboBox->count(), 5);
    EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 1);
    EXPECT_TRUE(d.m_pPresetComboBox->parentWidget()->isHidden());
    for (int i = 0; i < HDRExposureDockWidget::kBoxes; ++i) {
        EXPECT_EQ(d.m_pGroupBoxes[i]->m_pExposure, nullptr);
        EXPECT_EQ(d.m_pGroupBoxes[i]->width(), d.ContentWidget()->width() - 20);
        EXPECT_EQ(d.GetGroupboxIndexByPointer(d.m_pGroupBoxes[i]), i);
        EXPECT_TRUE(d.m_pGroupBoxes[i]->toolTip().startsWith("<H3><p>"));
    }
    // A box that is not one of the dock's own has no index, and the lookup answers -1.
    HDRExposureGroupBox stranger(nullptr);
    EXPECT_EQ(d.GetGroupboxIndexByPointer(&stranger), -1);
    EXPECT_EQ(HDRExposureGroupBox::s_pHost != nullptr, true) << "the main window hosts the boxes";
}

TEST_F(ExposureDockTest, OneExposureShowsOnlyTheFirstBox)
{
    Load(1);
    HDRExposureDockWidget& d = dock();
    EXPECT_EQ(d.m_iShownCount, 1);
    EXPECT_EQ(d.m_pGroupBoxes[0]->m_pExposure, series().m_vecExposures[0]);
    EXPECT_FALSE(d.m_pGroupBoxes[0]->isHidden());
    EXPECT_TRUE(d.m_pGroupBoxes[1]->isHidden());
    EXPECT_TRUE(d.m_pGroupBoxes[2]->isHidden());
    EXPECT_EQ(d.Title(), QCoreApplication::translate("HDRExposureDockWidget", "Belichtungsreihe mit %n Bild(ern)",
                                                     nullptr, 1));
    // The content layout keeps the content at its own size: the shown box, the spacer and the margins.
    QApplication::processEvents();
    // Taken after the pending events have run, since the layout settles only then. The height for
    // two exposures is compared with this one.
    const int one = d.ContentWidget()->height();
    EXPECT_GE(one, d.m_pGroupBoxes[0]->height() + 20);
    Load(2);
    QApplication::processEvents();
    EXPECT_EQ(d.m_iShownCount, 2);
    EXPECT_GT(d.ContentWidget()->height(), one);
}

TEST_F(ExposureDockTest, RefreshAfterARemovalKeepsTheOtherBoxes)
{
    Load(2);
    HDRExposureDockWidget& d = dock();
    CExposure* second = d.m_pGroupBoxes[1]->m_pExposure;
    ASSERT_NE(second, nullptr);
    // Keeps the full list, because shortening the series' vector only drops the pointer and does
    // not delete the second exposure.
    QVector<CExposure*> kept = series().m_vecExposures;
    series().m_vecExposures.resize(1);
    // With true as the second argument the display is only refreshed: the series now has one
    // exposure, yet the second box keeps its own.
    d.UpdateDisplay(&series(), true);
    EXPECT_EQ(d.m_pGroupBoxes[1]->m_pExposure, second) << "a refresh never clears a box";
    series().m_vecExposures = kept;
    // Without a series everything is emptied.
    d.UpdateDisplay(nullptr, false);
    for (HDRExposureGroupBox* box : d.m_pGroupBoxes)
        EXPECT_EQ(box->m_pExposure, nullptr);
    EXPECT_EQ(d.Title(), QCoreApplication::translate("HDRExposureDockWidget", "Belichtungsreihe"));
}

// Loading a project only selects the preset in the combo. The exposures' weights must stay as they
// were, since recomputing them would overwrite weights that had been set individually.
TEST_F(ExposureDockTest, ProjectPresetLoadsWithoutRecomputingAndIsSaved)
{
    Load(2);
    const std::vector<float> before = Weights();
    const QString file = dir_.path() + "/project.ini";
    {
        QSettings project(file, QSettings::IniFormat);
        project.setValue("ExposureDock/Preset", 3);
        dock().LoadProject(project, dir_.path());
    }
    EXPECT_EQ(dock().m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(Weights(), before) << "nothing recomputed";
    {
        QSettings empty(dir_.path() + "/empty.ini", QSettings::IniFormat);
        dock().LoadProject(empty, dir_.path());
        EXPECT_EQ(dock().m_pPresetComboBox->currentIndex(), 0) << "a missing key is preset 0";
    }
    // Index 4 differs from the 0 left by the empty project, so the saved value can only come from
    // this call.
    dock().ResetPresetToIndex(4);
    QSettings saved(dir_.path() + "/saved.ini", QSettings::IniFormat);
    dock().SaveProject(saved, QString());
    EXPECT_EQ(saved.value("ExposureDock/Preset").toInt(), 4);
}

TEST_F(ExposureDockTest, EqualPresetSetsHalfWeightsAndKeepsThePreset)
{
    Load(2);
    // Weights of 0.9 differ from the 0.5 that the preset gives, so the change can be seen.
    for (CExposure* e : series().m_vecExposures)
        e->m_fGlobalWeight = 0.9f;
    // The combo starts at index 1 and signals only a real change, so it is moved to 0 before 1 is
    // chosen.
    dock().ResetPresetToIndex(0);
    dock().m_pPresetComboBox->setCurrentIndex(1);
    EXPECT_EQ(Weights(), std::vector<float>({0.5f, 0.5f}));
    EXPECT_EQ(dock().m_pPresetComboBox->currentIndex(), 1) << "the main window keeps a preset's weights";
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(dock().m_pGroupBoxes[i]->m_pGlobalWeightSlider->GetValueF(), 0.5f) << i;
}

// Emptying the dock leaves the document's series in place. Choosing the preset must still set both
// weights to 0.5, although no box shows an exposure.
TEST_F(ExposureDockTest, PresetWithoutAShownExposureLeavesNoMarkerBehind)
{
    Load(2);
    dock().UpdateDisplay(nullptr, false);
    dock().ResetPresetToIndex(0);
    dock().m_pPresetComboBox->setCurrentIndex(1);
    for (float w : Weights())
        EXPECT_EQ(w, 0.5f);
}

// Pressing a thumbnail in one box clears the highlight in the other, so the count stays at 1.
// Pressing the highlighted one again clears it and the document's selected exposure as well.
TEST_F(ExposureDockTest, AtMostThePressedThumbnailStaysHighlighted)
{
    Load(2);
    HDRExposureGroupBox* first = dock().m_pGroupBoxes[0];
    HDRExposureGroupBox* second = dock().m_pGroupBoxes[1];
    QSignalSpy shown(&dock(), &HDRExposureDockWidget::displayExposureColour);
    QTest::mouseClick(first->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(first->m_pColourLabel->m_bChecked);
    QTest::mouseClick(second->m_pWeightmapLabel, Qt::LeftButton);
    EXPECT_TRUE(second->m_pWeightmapLabel->m_bChecked);
    EXPECT_EQ(CheckedThumbnails(), 1);
    QTest::mouseClick(second->m_pWeightmapLabel, Qt::LeftButton);
    EXPECT_EQ(CheckedThumbnails(), 0) << "the second press returns to the result";
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
}

} // namespace
