// "rawdev.ini": the 48 keys the first close writes, the round trip of every key,
// a partial file with a key of its own, the bad-value table, the default button
// (which writes nothing until the dialog closes) and the group-state memory.
#include "raw/rawdev_fixture.h"

#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using rawdevtest::KeyMap;
using rawdevtest::RawDevTest;
using RawDevSettings = RawDevTest;

// Every key of a fresh dialog but the three sliders, with the value a fresh dialog writes.
KeyMap FreshKeys()
{
    // Holds 45 entries: 9 type buttons, 24 keys that are off, 7 that are on and 5 numbers. The
    // three sliders make up the 48. A new setting in the dialog needs its default here and a new
    // count in the tests.
    KeyMap keys;
    for (int i = 1; i <= 9; ++i)
        keys["Typ" + std::to_string(i) + "Button"] = "false";
    const char* const off[] = {"m_pColorspaceGroupBox",
                               "m_pRAWOptimizeCheckBox",
                               "m_pWhiteBalanceGroupBox",
                               "m_pDenoiseGroupBox",
                               "m_pDenoiseQualityButton2",
                               "m_pDenoiseQualityButton3",
                               "m_pDenoiseHotPixelCheckBox",
                               "m_pOptimizeGroupBox",
                               "m_pOptimizeDarkGreyCheckBox",
                               "m_pOptimizeLightsCheckBox",
                               "m_pAlignmentGroupBox",
                               "m_pAlignmentQualityButton1",
                               "m_pAlignmentQualityButton3",
                               "m_pAlignmentQualityButton4",
                               "m_pAlignmentAutoCropCheckBox",
                               "m_pAlignmentDisplacementCheckBox",
                               "m_pAlignmentRotateCheckBox",
                               "m_pAlignmentZoomCheckBox",
                               "m_pAlignmentDetailCheckBox",
                               "m_pAlignmentMicroDetailsCheckBox",
                               "m_pAlignmentAlignGeneticCheckBox",
                               "m_pDeGhostGroupBox",
                               "m_pDeGhostPanoramaCheckBox",
                               "m_pShowAgainCheckBox"};
    for (const char* k : off)
        keys[k] = "false";
    for (const char* k : {"m_pOrientationCheckBox", "m_pDenoiseQualityButton1", "m_pDenoiseDarkCheckBox",
                          "m_pOptimizeExposureCheckBox", "m_pOptimizeUseSensorDataCheckBox",
                          "m_pAlignmentQualityButton2", "m_pDeGhostLocalCheckBox"})
        keys[k] = "true";
    // Numbers are compared as the text in the file, so the scale of 100.0 has to be written as
    // "100" without decimals.
    keys["m_pColorspaceComboBox"] = "1";
    keys["m_pScaleSpinBox"] = "100";
    keys["m_pScaleComboBox"] = "4";
    keys["m_pAlignmentReduceArtifactsComboBox"] = "6";
    keys["m_pDeGhostLocalComboBox"] = "2";
    return keys;
}

// Paired by index with the slider array in WithoutSliders, so both have to keep the same order.
const char* const kSliderKeys[] = {"m_pDenoiseSlider", "m_pDeGhostBlendSlider", "m_pDeGhostSlider"};

// The file's keys without the sliders; the sliders' fractions, read back as floats,
// must be exactly the sliders' positions.
KeyMap WithoutSliders(KeyMap keys, const HDRRAWDevelopmentWindow& w)
{
    const HDRSlider* sliders[] = {w.m_pDenoiseSlider, w.m_pDeGhostBlendSlider, w.m_pDeGhostSlider};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // `keys` is a copy, so the caller's map stays whole. A missing key turns into an empty
        // string here, which fails to parse and is reported by the check of `ok`. The window must
        // still stand at the positions it wrote, as the comparison has no tolerance.
        EXPECT_EQ(QString::fromStdString(keys[kSliderKeys[i]]).toFloat(&ok), sliders[i]->GetValueF()) << kSliderKeys[i];
        EXPECT_TRUE(ok);
        keys.erase(kSliderKeys[i]);
    }
    return keys;
}

TEST_F(RawDevSettings, FirstCloseWritesTheFortyEightKeys)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // Rejecting the dialog is what writes the file; nothing in this test calls ToSettings.
    w->reject();
    const KeyMap keys = Keys();
    EXPECT_EQ(keys.size(), 48u);
    EXPECT_EQ(WithoutSliders(keys, *w), FreshKeys());
    // 24/99 is about 0.2424. BadValuesKeepTheDefault sees the same default as the whole-number
    // position 25.
    EXPECT_FLOAT_EQ(w->m_pDenoiseSlider->GetValueF(), 24.0f / 99.0f);
}

TEST_F(RawDevSettings, EveryKeyRoundTripsBitExactly)
{
    QByteArray written;
    {
        // The inner scope destroys the first dialog before the second is made, so the values can
        // reach the second one only through the file.
        auto w = Make();
        // Every key away from its default: each bool flipped, each index and value moved.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 w->Typ2Button, w->Typ7Button, w->m_pRAWOptimizeCheckBox, w->m_pOrientationCheckBox,
                 w->m_pDenoiseQualityButton1, w->m_pDenoiseQualityButton3, w->m_pDenoiseDarkCheckBox,
                 w->m_pDenoiseHotPixelCheckBox, w->m_pOptimizeExposureCheckBox, w->m_pOptimizeDarkGreyCheckBox,
                 w->m_pOptimizeLightsCheckBox, w->m_pOptimizeUseSensorDataCheckBox, w->m_pAlignmentQualityButton2,
                 w->m_pAlignmentQualityButton4, w->m_pAlignmentAutoCropCheckBox, w->m_pAlignmentDisplacementCheckBox,
                 w->m_pAlignmentRotateCheckBox, w->m_pAlignmentZoomCheckBox, w->m_pAlignmentDetailCheckBox,
                 w->m_pAlignmentMicroDetailsCheckBox, w->m_pAlignmentAlignGeneticCheckBox, w->m_pDeGhostLocalCheckBox,
                 w->m_pDeGhostPanoramaCheckBox, w->m_pShowAgainCheckBox})
            b->setChecked(!b->isChecked());
        // All six groups are off in a fresh dialog, so ticking them is the change from the
        // default.
        for (QGroupBox* g : {w->m_pColorspaceGroupBox, w->m_pWhiteBalanceGroupBox, w->m_pDenoiseGroupBox,
                             w->m_pOptimizeGroupBox, w->m_pAlignmentGroupBox, w->m_pDeGhostGroupBox})
            g->setChecked(true);
        // Each index differs from its default in FreshKeys: 1 becomes 15, 4 becomes 0, 6 becomes 3
        // and 2 becomes 0. A key that was not read back would therefore show up.
        w->m_pColorspaceComboBox->setCurrentIndex(15);
        w->m_pScaleComboBox->setCurrentIndex(0);
        w->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(3);
        w->m_pDeGhostLocalComboBox->setCurrentIndex(0);
        w->m_pScaleSpinBox->setValue(250.0);
        w->m_pDenoiseSlider->SetValueInt(87);
        w->m_pDeGhostBlendSlider->SetValueInt(33);
        w->m_pDeGhostSlider->SetValueInt(2);
        // Saves without closing the dialog. The name leads to the rawdev.ini that Bytes() and
        // Keys() read.
        w->ToSettings("rawdev");
        written = Bytes();
    }
    const KeyMap before = Keys();
    // Stops here if keys are missing, because comparing two equally incomplete files later would
    // prove nothing.
    ASSERT_EQ(before.size(), 48u);
    auto w = Make();
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 15);
    EXPECT_EQ(w->m_pScaleSpinBox->value(), 250.0);
    EXPECT_EQ(w->m_pDenoiseSlider->GetValueInt(), 87);
    EXPECT_EQ(w->m_pDeGhostBlendSlider->GetValueInt(), 33);
    EXPECT_EQ(w->m_pDeGhostSlider->GetValueInt(), 2);
    EXPECT_TRUE(w->m_pDenoiseQualityButton3->isChecked() && !w->m_pDenoiseQualityButton1->isChecked());
    w->ToSettings("rawdev");
    // Covers the keys that have no check of their own above: one that was not read would be
    // written back with its default and differ from `before`.
    EXPECT_EQ(Keys(), before);
    EXPECT_EQ(Bytes(), written) << "reading and writing again changes not a byte";
}

TEST_F(RawDevSettings, PartialFileSetsItsKeysAndKeepsForeignOnes)
{
    // The file has to exist before Make(), since the dialog takes its values from it while being
    // constructed.
    Write({{"m_pColorspaceGroupBox", "true"},
           {"m_pColorspaceComboBox", "5"},
           {"m_pDenoiseQualityButton2", "true"},
           {"foo", "bar"}});
    auto w = Make();
    EXPECT_TRUE(w->m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 5);
    // Two quality buttons as the file has them; the higher one counts.
    EXPECT_TRUE(w->m_pDenoiseQualityButton1->isChecked() && w->m_pDenoiseQualityButton2->isChecked());
    // The first button is still ticked by default because the file does not name it. The result
    // counts from zero, so 1 stands for the second button.
    EXPECT_EQ(w->GetDenoiseQualityByCheckdState(), 1);
    // The record already matches the file right after construction, before anything is chosen in
    // the dialog.
    EXPECT_TRUE(Record().colorspaceGroup);
    EXPECT_EQ(Record().colorspaceIndex, 5);
    EXPECT_TRUE(w->m_pOrientationCheckBox->isChecked()) << "a missing key keeps the default";
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    w->reject();
    KeyMap keys = Keys();
    // The 48 keys of the dialog plus "foo": closing adds the missing keys and leaves the unknown
    // one in place.
    EXPECT_EQ(keys.size(), 49u);
    EXPECT_EQ(keys["foo"], "bar");
    EXPECT_EQ(keys["m_pColorspaceComboBox"], "5");
}

TEST_F(RawDevSettings, BadValuesKeepTheDefault)
{
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(const HDRRAWDevelopmentWindow&)> holds;
    };
    // Check boxes do not fall back to their default: "1" and "TRUE" tick them, and other words
    // untick them, as "abc" does to a box that starts ticked. Combo boxes keep their default for
    // an index outside the list, such as 99 or -1, and the scale does so for text, 0 and infinity.
    // Sliders keep theirs for nan and infinities. The rows with 15, 400 and a slider fraction of
    // 1, which gives position 200, show that valid values near the limits are still taken.
    const Case cases[] = {
        {"m_pOrientationCheckBox", "abc", [](auto& w) { return !w.m_pOrientationCheckBox->isChecked(); }},
        {"m_pShowAgainCheckBox", "1", [](auto& w) { return w.m_pShowAgainCheckBox->isChecked(); }},
        {"m_pShowAgainCheckBox", "TRUE", [](auto& w) { return w.m_pShowAgainCheckBox->isChecked(); }},
        {"m_pShowAgainCheckBox", "yes", [](auto& w) { return !w.m_pShowAgainCheckBox->isChecked(); }},
        {"m_pColorspaceComboBox", "99", [](auto& w) { return w.m_pColorspaceComboBox->currentIndex() == 1; }},
        {"m_pColorspaceComboBox", "-1", [](auto& w) { return w.m_pColorspaceComboBox->currentIndex() == 1; }},
        {"m_pColorspaceComboBox", "15", [](auto& w) { return w.m_pColorspaceComboBox->currentIndex() == 15; }},
        {"m_pDeGhostLocalComboBox", "4", [](auto& w) { return w.m_pDeGhostLocalComboBox->currentIndex() == 2; }},
        {"m_pScaleSpinBox", "abc", [](auto& w) { return w.m_pScaleSpinBox->value() == 100.0; }},
        {"m_pScaleSpinBox", "0", [](auto& w) { return w.m_pScaleSpinBox->value() == 100.0; }},
        {"m_pScaleSpinBox", "inf", [](auto& w) { return w.m_pScaleSpinBox->value() == 100.0; }},
        {"m_pScaleSpinBox", "400", [](auto& w) { return w.m_pScaleSpinBox->value() == 400.0; }},
        {"m_pDenoiseSlider", "nan", [](auto& w) { return w.m_pDenoiseSlider->GetValueInt() == 25; }},
        {"m_pDeGhostSlider", "inf", [](auto& w) { return w.m_pDeGhostSlider->GetValueInt() == 50; }},
        {"m_pDeGhostBlendSlider", "-inf", [](auto& w) { return w.m_pDeGhostBlendSlider->GetValueInt() == 100; }},
        {"m_pDeGhostBlendSlider", "1", [](auto& w) { return w.m_pDeGhostBlendSlider->GetValueInt() == 200; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a file with its one key, so nothing from the case before can
        // decide the result.
        QFile::remove(File());
        Write({{c.key, c.value}});
        auto w = Make();
        EXPECT_TRUE(c.holds(*w)) << c.key << " = " << c.value;
    }
    // What the bad values leave is what loading reads: no shrinking, a colour space.
    QFile::remove(File());
    // The group is ticked through "1", so the colour space index really matters to loading, and
    // the rejected -1 has to leave 1 in the record.
    Write({{"m_pScaleSpinBox", "0"}, {"m_pColorspaceComboBox", "-1"}, {"m_pColorspaceGroupBox", "1"}});
    auto w = Make();
    EXPECT_EQ(Record().scalePercent, 100.0);
    EXPECT_TRUE(Record().colorspaceGroup);
    EXPECT_EQ(Record().colorspaceIndex, 1);
}

TEST_F(RawDevSettings, DefaultButtonResetsWithoutWritingUntilTheDialogCloses)
{
    Write({{"m_pColorspaceGroupBox", "true"}, {"m_pScaleSpinBox", "50"}, {"m_pAlignmentQualityButton4", "true"}});
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // Taken after the dialog is shown, so the comparison covers just the row change and the press
    // of the button.
    const QByteArray before = Bytes();
    // The light source is changed by hand so that the reset also has a choice to undo that did not
    // come from the file.
    w->m_pWhiteBalanceListWidget->setCurrentRow(3);
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(w->m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w->m_pScaleSpinBox->value(), 100.0);
    // Counted from zero, 1 is the second quality button, the default. The file had ticked the
    // fourth, so the reset has to untick that one too.
    EXPECT_EQ(w->GetAlignQualityByCheckdState(), 1);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_NEAR(w->m_fWhiteBalanceKelvin, -1.0f, 1e-3f);
    // The loading record follows the reset at once, although the file still holds the old values.
    EXPECT_FALSE(Record().colorspaceGroup);
    EXPECT_EQ(Record().scalePercent, 100.0);
    // Escape rejects a QDialog, and this is the moment when the defaults replace the three values
    // written at the start.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
    EXPECT_EQ(WithoutSliders(Keys(), *w), FreshKeys());

    // The reset that writes at once also hands the values to the panel.
    w->m_pShowAgainCheckBox->setChecked(true);
    // Clears the pushes counted so far, so that the 1 expected below belongs to this reset alone.
    host_.pushes = 0;
    w->ResetToDefaultValues();
    EXPECT_EQ(Keys()["m_pShowAgainCheckBox"], "false");
    EXPECT_EQ(host_.pushes, 1);
}

TEST_F(RawDevSettings, GroupMemoryRestoresExactlyTheRememberedStates)
{
    Write({{"m_pWhiteBalanceGroupBox", "true"}, {"m_pAlignmentGroupBox", "true"}});
    auto w = Make();
    const QByteArray file = Bytes();
    // The arrays `read` and `remembered` use the same order of groups, so the index printed by a
    // failure names the group in all three.
    QGroupBox* groups[6] = {w->m_pColorspaceGroupBox, w->m_pWhiteBalanceGroupBox, w->m_pDenoiseGroupBox,
                            w->m_pOptimizeGroupBox,   w->m_pAlignmentGroupBox,    w->m_pDeGhostGroupBox};
    const bool read[6] = {false, true, false, false, true, false};
    // Before anything is remembered, recovering gives the states the file set.
    w->recoverGroupboxStates();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(groups[i]->isChecked(), read[i]) << i;

    // Ticked before the states are remembered, so index 5 is false in `read` and true in
    // `remembered`.
    w->m_pDeGhostGroupBox->setChecked(true);
    w->rememberGroupboxStates();
    w->disableAllGroupboxStates();
    for (QGroupBox* g : groups)
        EXPECT_FALSE(g->isChecked());
    // Switching the groups off reaches the loading record immediately, so a file loaded in this
    // state is treated without them.
    EXPECT_FALSE(Record().whiteBalanceGroup || Record().alignmentGroup || Record().deghostGroup);
    EXPECT_TRUE(Record().exifOrientation) << "the RAW options still apply";
    // Recovering has to untick this group again, which shows that it restores the off states as
    // well as the on states.
    w->m_pColorspaceGroupBox->setChecked(true); // changed in between
    w->recoverGroupboxStates();
    const bool remembered[6] = {false, true, false, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(groups[i]->isChecked(), remembered[i]) << i;
    // The record is brought back together with the boxes, so loading uses the remembered groups
    // again.
    EXPECT_TRUE(Record().whiteBalanceGroup && Record().alignmentGroup && Record().deghostGroup);
    EXPECT_FALSE(Record().colorspaceGroup);
    EXPECT_EQ(Bytes(), file) << "the memory writes no file";
}

} // namespace
