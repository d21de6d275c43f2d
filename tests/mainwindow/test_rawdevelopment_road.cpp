// The image-preparation dialog in the real main window: the de-ghosting settings
// travel from the HDR operator panel into the dialog and back when the dialog
// closes, and the hand-over's group memory switches the option groups off for one
// load and brings them back.
#include "mainwindow_fixture.h"

#include "hdroperators/deghostarea.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/hdroperatorhost.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QTest>

namespace {

using RawDevelopmentRoad = MainWindowTest;

TEST_F(RawDevelopmentRoad, DeGhostingTravelsBothWaysBetweenPanelAndDialog)
{
    auto w = Make();
    HDRRAWDevelopmentWindow* raw = w->m_pRAWDevelopmentWindow;
    ASSERT_EQ(raw, g_pRAWDevelopment);
    HDROperatorDockWidget* panel = w->m_pHDROperatorDock;
    ASSERT_FALSE(raw->m_pDeGhostGroupBox->isChecked());

    // The panel's settings change (as a loaded project or profile sets them) and the
    // panel hands them over through the main window: the dialog and loading follow.
    panel->DeGhost()->setChecked(true);
    panel->DeGhost()->m_pDeGhostLocalCheckBox->setChecked(false);
    ASSERT_NE(HDROperators::Host(), nullptr);
    HDROperators::Host()->SetRawDeGhostValuesFromOperator();
    EXPECT_FALSE(raw->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(raw->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_TRUE(raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(ImageLoading::RawDevelopmentOptions().deghostGroup);

    // Closing the dialog hands its values to the panel.
    raw->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(raw->isVisible()); }, 20000));
    raw->m_pDeGhostSlider->SetValueInt(80);
    QTest::keyClick(raw, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!raw->isVisible()); }, 20000));
    EXPECT_EQ(panel->DeGhost()->m_pDeGhostSlider->GetValueF(), raw->m_pDeGhostSlider->GetValueF());
    EXPECT_EQ(ImageLoading::RawDevelopmentOptions().deghostSharpness, raw->m_pDeGhostSlider->GetValueF());
    EXPECT_FALSE(raw->m_bConfirmed);
}

TEST_F(RawDevelopmentRoad, HandOverSwitchesTheGroupsOffForOneLoad)
{
    auto w = Make();
    HDRRAWDevelopmentWindow* raw = w->m_pRAWDevelopmentWindow;
    Documents::CMainWindowDocumentHost host(Documents::DocumentViewsOf(*w));
    QTest::keyClick(raw->m_pColorspaceGroupBox, Qt::Key_Space);
    QTest::keyClick(raw->m_pWhiteBalanceGroupBox, Qt::Key_Space);
    host.RememberGroupboxStates();
    host.DisableAllGroupboxStates();
    EXPECT_FALSE(raw->m_pColorspaceGroupBox->isChecked() || raw->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_FALSE(ImageLoading::RawDevelopmentOptions().colorspaceGroup);
    host.RecoverGroupboxStates();
    EXPECT_TRUE(raw->m_pColorspaceGroupBox->isChecked() && raw->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_TRUE(ImageLoading::RawDevelopmentOptions().colorspaceGroup &&
                ImageLoading::RawDevelopmentOptions().whiteBalanceGroup);
}

} // namespace
