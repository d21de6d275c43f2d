// The operator panel's de-ghosting group: values copied from and back to the
// image preparation window, and the merges its changes ask for.
#include "hdroperators/hdroperator_fixture.h"

using namespace optest;

// Sends three sets of values from the host into the panel and reads them back. The method combo
// box is expected to be enabled only in the case where the group and the local correction are both
// on.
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
        // The two fractions are held by sliders that move in steps, so they are compared with a
        // tolerance instead of exactly.
        EXPECT_NEAR(v.blend, c.raw.blend, 0.006f);
        EXPECT_NEAR(v.sharpness, c.raw.sharpness, 0.011f);
        EXPECT_EQ(v.panorama, c.raw.panorama);
        EXPECT_EQ(p->DeGhost()->m_pDeGhostLocalComboBox->isEnabled(), c.comboEnabled);
    }
    // Copying into the controls must not trigger their change handling, or the panel would answer
    // the window's values with a merge of its own.
    EXPECT_TRUE(host.requests.isEmpty()) << "copying requests nothing";
    EXPECT_EQ(p.parent->forced + p.parent->updates, 0);
}

TEST(HDROperatorDeGhost, ChangesAreCopiedBackAndAskForTheirMerge)
{
    ScriptedHost host;
    Panel p;
    p->DeGhost()->setChecked(true);
    // setChecked does not emit clicked, so the slot behind the click is called by hand after the
    // state is set.
    p->DeGhost()->m_pDeGhostLocalCheckBox->setChecked(false);
    p->DeGhost()->deGhostLocalCheckBoxClicked();
    EXPECT_FALSE(p->DeGhost()->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(host.raw.local);
    p->DeGhost()->m_pDeGhostLocalCheckBox->setChecked(true);
    p->DeGhost()->deGhostLocalCheckBoxClicked();
    EXPECT_TRUE(p->DeGhost()->m_pDeGhostLocalComboBox->isEnabled());
    p->DeGhost()->deGhostBlendSliderValueChanged();
    p->DeGhost()->deGhostSliderValueChanged();
    // In call order: the two check box clicks ask for a full merge, the blend slider for the HDR
    // step alone, and the sharpness slider for a full merge again.
    EXPECT_EQ(host.requests, QStringList({"full", "full", "hdronly", "full"}));
    // The hidden group's click copies and requests nothing further.
    p->DeGhost()->deGhostGroupBoxClicked();
    EXPECT_EQ(host.requests.size(), 4);
    // This value was copied by the earlier slots, since the click on the hidden group copies
    // nothing.
    EXPECT_TRUE(host.raw.group);
    // Shown, switching it off is asked first; "Nein" keeps it on.
    p.parent->show();
    // The slot asks its question when the group is visible, which needs the parent, the panel and
    // the group itself to be shown.
    p->show();
    p->DeGhost()->show();
    p->DeGhost()->setChecked(false);
    host.answers = {false};
    p->DeGhost()->deGhostGroupBoxClicked();
    EXPECT_TRUE(p->DeGhost()->isChecked());
    EXPECT_EQ(host.questions, QStringList({"automatische Geisterbildkorrektur deaktivieren?"}));
    // The "no" above switched the group back on, so it has to be switched off again before the
    // second click can ask with "yes" as the answer.
    p->DeGhost()->setChecked(false);
    host.answers = {true};
    p->DeGhost()->deGhostGroupBoxClicked();
    EXPECT_EQ(host.requests.last(), "erase");
}
