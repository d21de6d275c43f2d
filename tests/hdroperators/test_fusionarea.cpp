// The operator panel's fusion group: the mode buttons, the metric row and the
// forced updates they ask for.
#include "hdroperators/hdroperator_fixture.h"

#include <QSignalSpy>

using namespace optest;

// Drives the group inside a panel whose parent is never shown. The checks therefore use isHidden,
// which reports the widget's own hidden state, and not isVisible, which would be false throughout.
TEST(HDROperatorFusion, TheModeButtonsFollowTheFusionComboBox)
{
    Panel p;
    p->Fusion()->show();
    p->show();
    // Unlike setChecked, click emits clicked. The button moves the combo box from 0 to 1, and that
    // change of index asks for the first forced update.
    p->Fusion()->m_pHDRMode2Button->click();
    EXPECT_EQ(p->Fusion()->m_pFusionComboBox->currentIndex(), 1);
    EXPECT_EQ(p.parent->forced, 1);
    EXPECT_TRUE(p->Fusion()->m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(p->Fusion()->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(p->Fusion()->m_pMetricComboBox->isHidden());
    EXPECT_FALSE(p->Fusion()->m_pScenarioLabel->isHidden());
    // The index is already 1, so no change is signalled. The button must still end up checked,
    // although a click on a checkable button can switch it off.
    p->Fusion()->m_pHDRMode2Button->click();
    EXPECT_EQ(p.parent->forced, 1) << "a second click changes no index";
    EXPECT_TRUE(p->Fusion()->m_pHDRMode2Button->isChecked());
    p->Fusion()->m_pMetricComboBox->setCurrentIndex(4);
    EXPECT_EQ(p.parent->forced, 2);
    // Going back to index 0 hides the metric box again and counts as the third forced update,
    // after the fusion change and the metric change.
    p->Fusion()->m_pHDRMode1Button->click();
    EXPECT_EQ(p->Fusion()->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(p->Fusion()->m_pMetricComboBox->isHidden());
    EXPECT_EQ(p.parent->forced, 3);
}

TEST(HDROperatorFusion, TheGroupWorksWithoutThePanelAndAProjectResetIsSilent)
{
    // Built with a null parent and without a panel, so a signal spy takes the place of the
    // counting parent.
    HDRFusionArea area(nullptr);
    QSignalSpy changed(&area, &HDRFusionArea::fusionChanged);
    area.m_pHDRMode1Button->click();
    EXPECT_EQ(area.m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0) << "the index was already 0";
    area.m_pHDRMode2Button->click();
    EXPECT_EQ(area.m_pFusionComboBox->currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(area.m_pMetricComboBox->isHidden());
    area.m_pMetricComboBox->setCurrentIndex(3);
    EXPECT_EQ(changed.count(), 2);
    // The area stands at fusion 1 and metric 3 here, so both indexes really change to 0. The count
    // of 2 afterwards shows that neither change was signalled, while the mode button and the
    // metric box still followed.
    area.ResetSilently();
    EXPECT_EQ(area.m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(area.m_pMetricComboBox->currentIndex(), 0);
    EXPECT_TRUE(area.m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(area.m_pMetricComboBox->isHidden());
    EXPECT_EQ(changed.count(), 2) << "a project reset asks for no merge";
}
