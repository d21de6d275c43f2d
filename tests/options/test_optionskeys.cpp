// The options dialog's key table: its shape (27 stored keys, each with its own
// field of the record), the start values written through it (the file the dialog
// wrote before the table, key for key), a file read and written again unchanged,
// and the record other parts read instead of the dialog's controls.
#include "app/apptest_home.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "options/hdroptionswindow.h"
#include "options/optionskeys.h"
#include "options/options_fixture.h"
#include "support/inifile.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QFile>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

namespace {

using KeyMap = testsupport::IniKeys;

// Checks the key table from both ends: its entries are inspected directly, and the dialog is
// driven through its controls while the file and the settings record are compared. The helper
// first moves the controls off their start values, so that a key which is not reset, written or
// read back shows up as a difference. It is static because it needs nothing but the window and a
// folder, for which the tests pass their existing home.
class OptionsKeysTest : public OptionsDialogHome {
protected:

    // Every control of the five pages away from its start value.
    static void ChangeEverything(HDROptionsWindow& w, const QString& folder)
    {
        for (int i = 0; i < HDROptionsWindow::ePATH_COUNT; ++i)
            w.m_pPathLineEdit[i]->setText(folder);
        w.m_pUseOriginalPathCheckBox->setChecked(false);
        w.m_pSaveFormatComboBox->setCurrentIndex(0);
        for (int i = 0; i < HDROptionsWindow::eEXTERNAL_COUNT; ++i)
            w.m_pExternalLineEdit[i]->setText(QString("editor%1").arg(i));
        // The start value is 1, so 2 differs both from it and from 0, the fallback for an unusable
        // index.
        w.SetExternalCheckboxByIndex(2);
        w.m_pExportPrefixLineEdit->setText("pre");
        w.m_pExportSuffixLineEdit->setText("post");
        // One decimal is what the spin box shows, so 3.4 comes back without rounding and can be
        // compared as a double.
        w.m_pGammaSpinBox->setValue(3.4);
        w.m_pGammaViewCheckBox->setChecked(true);
        w.m_pUndoSaveCheckBox->setChecked(false);
        w.m_pUndoMaxAmount->setCurrentIndex(1);
        w.m_pUndoSafetySpinBox->setValue(1.0);
        w.m_pToolTipsCheckBox->setChecked(false);
        w.m_pFFjpgQualitySlider->SetValueInt(40);
        w.m_pFFjpgProgressiveCheckBox->setChecked(true);
        w.m_pFFjpgOptimizeCheckBox->setChecked(true);
        w.m_pFFtifCompressionComboBox->setCurrentIndex(0);
        w.m_pFFpngCompressionComboBox->setCurrentIndex(3);
        w.m_pFFpngInterlaceCheckBox->setChecked(true);
        w.m_pBlurModeComboBox->setCurrentIndex(3);
        w.m_pLuminancePresetsComboBox->setCurrentIndex(1);
        w.m_pAutoFirstImageComboBox->setCurrentIndex(0);
        // Keeps the box's own reaction from running when the tick is removed. The blocker lasts to
        // the end of the function but covers this one box; the boxes set below still send their
        // signals.
        const QSignalBlocker quiet(w.m_pSafetyPromptsCheckBox);
        w.m_pSafetyPromptsCheckBox->setChecked(false);
        for (QCheckBox* b : {w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox, w.m_pAutoUndoStencilCheckBox,
                             w.m_pAutoUndoSelectivePaintCheckBox, w.m_pBatchAutoLoadCheckBox,
                             w.m_pBatchRecursiveCheckBox})
            b->setChecked(true);
        w.m_pBildvorbereitungImportCheckBox->setChecked(false);
    }
};

TEST_F(OptionsKeysTest, TheTableNamesTheTwentySevenKeysOnceEachWithItsOwnField)
{
    auto w = Make();
    SProgramSettings record;
    // The entries hold pointers to fields of the record, so the record has to outlive the list.
    const std::vector<OptionsKeys::SKey> keys = OptionsKeys::Keys(*w, record);
    std::set<std::string> names;
    std::set<const void*> fields;
    int stored = 0;
    for (const OptionsKeys::SKey& k : keys) {
        // The variant holds pointers of different types, or a non-pointer for an entry without a
        // field. All are reduced to one plain address so that they can share a set; the
        // non-pointer case becomes null.
        const void* field = std::visit(
            [](auto f) -> const void* {
                if constexpr (std::is_pointer_v<decltype(f)>)
                    return f;
                else
                    return nullptr;
            },
            k.field);
        // Entries without a key are checked as well: two entries on the same field would overwrite
        // each other whether or not they are stored.
        if (field != nullptr) {
            EXPECT_TRUE(fields.insert(field).second) << (k.key ? k.key : "(unstored)");
        }
        // This has to come before the name is inserted, because a std::string must not be built
        // from a null pointer.
        if (k.key == nullptr)
            continue;
        ++stored;
        EXPECT_TRUE(names.insert(k.key).second) << k.key;
        EXPECT_NE(field, nullptr) << k.key << " has no field in the record";
    }
    EXPECT_EQ(stored, 27);
}

TEST_F(OptionsKeysTest, TheStartValuesWrittenThroughTheTableAreTheOldFile)
{
    auto w = Make();
    // Without this step the reset would start from start values, and a control it forgot would go
    // unnoticed.
    ChangeEverything(*w, Home());
    w->ResetToDefaults(true, true, true, true, true);

    // The program page's default button leaves the tool tips off.
    const KeyMap expected = OptionsStartFile(PerUser(), w->m_pOpenCLCheckBox->isEnabled(), "0");
    KeyMap keys = Keys();
    EXPECT_FLOAT_EQ(std::stof(keys["fileformat/m_pFFjpgQualitySlider"]), 85.0f / 90.0f);
    // The quality is compared as a float above, as its decimal text need not match digit for
    // digit. Once it is taken out, the other 26 keys can be compared as exact text.
    keys.erase("fileformat/m_pFFjpgQualitySlider");
    EXPECT_EQ(keys, expected);

    // The pages that options.ini does not keep are back at their start values too.
    const SProgramSettings s = w->Settings();
    EXPECT_EQ(s.autoFirstImage, 1);
    EXPECT_TRUE(s.safetyPrompts);
    EXPECT_TRUE(s.importPreparation);
    for (bool on : {s.autoUndoRAW, s.autoUndoHDRpaint, s.autoUndoStencil, s.autoUndoSelectivePaint, s.batchAutoLoad,
                    s.batchRecursive})
        EXPECT_FALSE(on);
    EXPECT_EQ(w->m_pBlurModeComboBox->currentIndex(), 1);
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 3);
    // Of the six sample rate buttons just the second may be down after the reset.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->m_pSampleRateButton[i]->isChecked(), i == 1) << i;
    EXPECT_TRUE(w->m_pPreviewSizeSpinBox->isEnabled());
}

TEST_F(OptionsKeysTest, AFileReadAndWrittenAgainStaysTheSame)
{
    auto w = Make();
    ChangeEverything(*w, Home());
    w->applyClicked();
    // Bytes are compared instead of parsed keys, so the order of the keys and the way numbers are
    // written have to survive as well.
    const QByteArray written = testsupport::FileBytes(File());
    // Kept for the values that are not plain literals below, such as the JPEG quality: 40 is
    // stored as the fraction (40 − 10) / 90, a third.
    const SProgramSettings before = w->Settings();
    // The first dialog has to be gone before the second is made, so that its values can come from
    // nowhere but the file.
    w.reset();

    // The next dialog reads every key and writes the file again as it found it.
    w = Make();
    EXPECT_EQ(testsupport::FileBytes(File()), written);
    const SProgramSettings after = w->Settings();
    for (int i = 0; i < SProgramSettings::ePATH_COUNT; ++i)
        EXPECT_EQ(after.paths[i], Home()) << i;
    for (int i = 0; i < SProgramSettings::kExternalCount; ++i)
        EXPECT_EQ(after.externals[i], before.externals[i]) << i;
    EXPECT_EQ(after.externalIndex, 2);
    EXPECT_EQ(after.useOriginalPath, false);
    EXPECT_EQ(after.saveFormat, 0);
    EXPECT_EQ(after.exportPrefix, "pre");
    EXPECT_EQ(after.exportSuffix, "post");
    EXPECT_DOUBLE_EQ(after.gamma, 3.4);
    EXPECT_TRUE(after.gammaView);
    EXPECT_FALSE(after.undoSave);
    EXPECT_EQ(after.undoAmountIndex, 1);
    EXPECT_DOUBLE_EQ(after.undoSafetyGB, 1.0);
    EXPECT_FALSE(after.toolTips);
    EXPECT_FLOAT_EQ(after.jpegQuality, before.jpegQuality);
    EXPECT_TRUE(after.jpegProgressive);
    EXPECT_TRUE(after.jpegOptimize);
    EXPECT_EQ(after.tifCompression, 0);
    EXPECT_EQ(after.pngCompression, 3);
    EXPECT_TRUE(after.pngInterlace);
}

TEST_F(OptionsKeysTest, TheGammaIsReadThroughAFloatAsTheEngineKeepsIt)
{
    // 0.15 as a double lies just below the half step and would show 0.1; as a float
    // it lies just above and shows 0.2, as it always did.
    const std::pair<const char*, double> cases[] = {{"0.15", 0.2}, {"2.25", 2.3}, {"9.95", 9.9}, {"0.01", 0.1}};
    for (const auto& [text, shown] : cases) {
        // The dialog of the previous round has written a full file; removing it leaves the gamma
        // as the single key to be read.
        QFile::remove(File());
        testsupport::WriteIniKeys(File(), {{"gamma/value", text}});
        auto w = Make();
        EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), shown) << text;
        EXPECT_DOUBLE_EQ(w->Settings().gamma, shown) << text;
    }
}

TEST_F(OptionsKeysTest, TheRecordFollowsTheControlsAndGoesWithTheDialog)
{
    // The order of these two lines matters: the dialog made last is the one that answers for the
    // record.
    auto first = Make();
    auto w = Make();
    const QString folder = Home();
    w->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->setText(folder);
    w->m_pExternalLineEdit[3]->setText("sh");
    w->SetExternalCheckboxByIndex(3);
    w->m_pUndoMaxAmount->setCurrentIndex(2);
    {
        // The inner block ends the blocking at once, so the box is back to normal for the checks
        // that follow.
        const QSignalBlocker quiet(w->m_pSafetyPromptsCheckBox);
        w->m_pSafetyPromptsCheckBox->setChecked(false);
    }
    // The later dialog answers; the earlier one going leaves it so.
    first.reset();
    const std::optional<SProgramSettings> s = COptions::getInstance()->ProgramSettings();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Path(SProgramSettings::ePATH_RESULTS), folder);
    EXPECT_EQ(s->Path(SProgramSettings::ePATH_PRESETS), "");
    EXPECT_EQ(s->SelectedExternal(), "sh");
    // The third entry of the undo list, index 2, stands for 10 steps.
    EXPECT_EQ(s->UndoLimit(), 10);
    EXPECT_FALSE(s->safetyPrompts);
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePATH_RESULTS), folder);
    w.reset();
    // With the answering dialog gone there is no record at all, so callers have to test the
    // optional before they use it.
    EXPECT_FALSE(COptions::getInstance()->ProgramSettings().has_value());
}

} // namespace
