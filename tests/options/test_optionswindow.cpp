// The options dialog on its own, in a fresh private home: options.ini written at
// the first start and read back with its missing-key and bad-value rules, the
// buttons (OK, Abbrechen, Escape, the default button per page), the readers
// other parts call, and the live reactions (export name cleaning, luminance
// weights, exclusive editor boxes).
#include "app/apptest_home.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "options/hdroptionswindow.h"
#include "options/options_fixture.h"
#include "support/filedialog.h"
#include "support/inifile.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

using KeyMap = testsupport::IniKeys;

// Drives a real dialog: a test usually writes options.ini first, makes the window, operates its
// controls and then compares the controls, the engine's values and the file. The file has to be in
// place before the window is made, because the constructor reads it and writes it back. Modal
// boxes run their own event loop and hold up the test's code, so a polling timer answers them from
// inside that loop. That timer belongs to the fixture and is shared with the test through the
// count of answered boxes.
class OptionsWindowTest : public OptionsDialogHome {
protected:
    void Write(const KeyMap& keys) { testsupport::WriteIniKeys(File(), keys); }
    QByteArray Bytes() const { return testsupport::FileBytes(File()); }
    static int Percent(HDRSlider* s) { return s->GetValueInt(); }
    // Answers every message box that turns up while the test runs.
    void AnswerMessageBoxes()
    {
        answered_ = 0;
        timer_ = std::make_unique<QTimer>();
        // Other modal widgets, such as a file dialog, fail the cast and are left alone, as is the
        // case of no modal widget at all.
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
                ++answered_;
                box->NoButton()->click();
            }
        });
        timer_->start(10);
    }
    void TearDown() override
    {
        // The timer's lambda uses this fixture, so polling ends before the home is taken down.
        timer_.reset();
        OptionsDialogHome::TearDown();
    }
    std::unique_ptr<QTimer> timer_;
    // Boxes answered since the last call of AnswerMessageBoxes, which sets it back to 0; it stays
    // readable after the timer is gone.
    int answered_ = 0;
};

TEST_F(OptionsWindowTest, FirstStartWritesTheTwentySevenKeysWithTheirStartValues)
{
    auto w = Make();
    ASSERT_EQ(g_pOptionsWindow, w.get());
    // The OpenCL value depends on the machine: force mode 0 is stored as "2", other modes as "0".
    // Tool tips start as "2" here, whereas the default button stores "0".
    const KeyMap expected = OptionsStartFile(PerUser(), MP_UI_GetCalcForceMode() == 0, "2");
    KeyMap keys = Keys();
    // The slider's fraction 85/90 of the centre 95, as a float.
    EXPECT_FLOAT_EQ(std::stof(keys["fileformat/m_pFFjpgQualitySlider"]), 85.0f / 90.0f);
    keys.erase("fileformat/m_pFFjpgQualitySlider");
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(w->m_pTabWidget->count(), 3);
    EXPECT_EQ(w->m_pTabWidget->tabText(0), "Programm");
}

TEST_F(OptionsWindowTest, MissingKeysFollowTheReadRulesAndUnknownKeysAreDropped)
{
    // Two known keys and one unknown key; the other 25 known ones are missing.
    Write({{"external/editor_lr4", "/usr/bin/true"}, {"foo/bar", "x"}, {"gamma/value", "3.5"}});
    auto w = Make();
    // "always" keys: absent gives empty; "if present" keys keep the defaults.
    EXPECT_EQ(w->m_pExternalLineEdit[0]->text(), "");
    EXPECT_EQ(w->GetExternal(HDROptionsWindow::eEXTERNAL_EDITOR_CS6), "gimp");
    EXPECT_EQ(w->GetExternal(HDROptionsWindow::eEXTERNAL_EDITOR_LR4), "/usr/bin/true");
    EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 3.5);
    EXPECT_FALSE(w->m_pGammaViewCheckBox->isChecked());
    // Without the index key the first editor is the chosen one.
    EXPECT_EQ(w->m_iExternalIndex, 0);
    // Making the window has already rewritten the file, so it now holds the full set of keys and
    // the unknown one is gone.
    const KeyMap keys = Keys();
    EXPECT_EQ(keys.count("foo/bar"), 0u);
    EXPECT_EQ(keys.size(), 27u);
}

// One file entry and the state it should lead to. The reader turns the control into text, so that
// indexes, ticks and numbers fit the same column.
struct BadValueCase {
    const char* key;
    const char* value;
    std::function<QString(HDROptionsWindow&)> read;
    const char* expected;
};

TEST_F(OptionsWindowTest, ValuesOfTheFileReachTheControlsOnlyWhenUsable)
{
    auto index = [](HDROptionsWindow& w) { return QString::number(w.m_iExternalIndex); };
    auto tips = [](HDROptionsWindow& w) { return QString(w.m_pToolTipsCheckBox->isChecked() ? "on" : "off"); };
    auto jpeg = [](HDROptionsWindow& w) { return QString::number(w.m_pFFjpgQualitySlider->GetValueInt()); };
    auto gamma = [](HDROptionsWindow& w) { return QString::number(w.m_pGammaSpinBox->value()); };
    auto undo = [](HDROptionsWindow& w) { return QString::number(w.m_pUndoMaxAmount->currentIndex()); };
    auto tif = [](HDROptionsWindow& w) { return QString::number(w.m_pFFtifCompressionComboBox->currentIndex()); };
    auto view = [](HDROptionsWindow& w) { return QString(w.m_pGammaViewCheckBox->isChecked() ? "on" : "off"); };
    // An unusable editor index falls back to 0, not to the start value 1, while the undo and TIFF
    // indexes keep their start values 5 and 3. A JPEG fraction of 0 is valid and gives quality 10;
    // nan and inf leave 95. For gamma/view the text "abc" counts as on, the same result Qt's
    // conversion from text to bool gives.
    const BadValueCase cases[] = {
        {"external/index", "7", index, "0"},
        {"external/index", "-1", index, "0"},
        {"external/index", "abc", index, "0"},
        {"external/index", "2", index, "2"},
        {"ToolTips/enabled", "2", tips, "on"},
        {"ToolTips/enabled", "0", tips, "off"},
        {"ToolTips/enabled", "true", tips, "on"},
        {"fileformat/m_pFFjpgQualitySlider", "nan", jpeg, "95"},
        {"fileformat/m_pFFjpgQualitySlider", "inf", jpeg, "95"},
        {"fileformat/m_pFFjpgQualitySlider", "0", jpeg, "10"},
        {"gamma/value", "nan", gamma, "2.2"},
        {"compression/undoamountindex", "99", undo, "5"},
        {"compression/undoamountindex", "-1", undo, "5"},
        {"fileformat/m_pFFtifCompressionComboBox", "abc", tif, "3"},
        {"fileformat/m_pFFtifCompressionComboBox", "1", tif, "1"},
        {"gamma/view", "abc", view, "on"},
    };
    for (const BadValueCase& c : cases) {
        // The dialog of the previous case has filled the file with all keys, so each case begins
        // without one.
        QFile::remove(File());
        Write({{c.key, c.value}});
        auto w = Make();
        EXPECT_EQ(c.read(*w).toStdString(), c.expected) << c.key << " = " << c.value;
    }
    // The next write stores the editor the reader chose.
    QFile::remove(File());
    Write({{"external/index", "7"}});
    auto w = Make();
    // The 7 is replaced by the 0 in use, so the file and the ticked box agree from here on.
    EXPECT_EQ(Keys()["external/index"], "0");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == 0);
}

TEST_F(OptionsWindowTest, ADamagedOrUnreadableFileGivesTheDefaults)
{
    // Opening a file for writing creates the file but not the folder it lies in.
    QDir().mkpath(PerUser());
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        static const char bytes[] = "\x00\xff[[[\n=\n\xfe garbage";
        // The data begins with a zero byte, so a string length would come out as 0. sizeof counts
        // the whole array, and the − 1 drops the closing zero.
        f.write(bytes, sizeof bytes - 1);
    }
    auto w = Make();
    EXPECT_EQ(w->m_pSaveFormatComboBox->currentIndex(), 2);
    EXPECT_EQ(Keys().size(), 27u);
    w.reset();
    // A folder under the file's name is neither read nor replaced.
    QFile::remove(File());
    // A folder takes the place of the file, so opening options.ini fails for reading and for
    // writing. The dialog still has to come up with its start values.
    ASSERT_TRUE(QDir().mkpath(File()));
    w = Make();
    EXPECT_EQ(w->m_pFFtifCompressionComboBox->currentIndex(), 3);
    EXPECT_TRUE(QFileInfo(File()).isDir());
}

TEST_F(OptionsWindowTest, EscapeKeepsTheFileAndOkWritesAndApplies)
{
    auto w = Make();
    // Taken after the window is made, since that already writes the file.
    const QByteArray before = Bytes();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // The button is off while nothing has changed; the first change of a control switches it on.
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    w->m_pFFtifCompressionComboBox->setCurrentIndex(0);
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
    EXPECT_EQ(Bytes(), before);
    // The change stays in effect for the rest of the run.
    EXPECT_EQ(w->m_pFFtifCompressionComboBox->currentIndex(), 0);
    EXPECT_FALSE(w->m_bSettingsApplied);

    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    w->m_pGammaSpinBox->setValue(3.0);
    w->m_pUndoSaveCheckBox->setChecked(false);
    // Set to the opposite of what unticking undo should bring about, so that the 0 checked below
    // can only come from the OK button.
    MP_UI_SetSaveTimeLineMode(1);
    QTest::mouseClick(w->m_pOKButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
    EXPECT_TRUE(w->m_bSettingsApplied);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 3.0f);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), w->m_pOpenCLCheckBox->isChecked() ? 0 : 1);
    // This change was made before Escape. It stayed in the control and therefore reaches the file
    // with this OK.
    EXPECT_EQ(Keys()["fileformat/m_pFFtifCompressionComboBox"], "0");
    // A whole number is stored without decimals, so 3.0 becomes "3".
    EXPECT_EQ(Keys()["gamma/value"], "3");
    EXPECT_EQ(Keys()["compression/undosave"], "false");
}

TEST_F(OptionsWindowTest, TheDefaultButtonResetsOnlyThePageShownAndCancelRestores)
{
    auto w = Make();
    const QString folder = Home();
    w->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->setText(folder);
    w->m_pExportSuffixLineEdit->setText("Mine");
    w->m_pSaveFormatComboBox->setCurrentIndex(0);
    // Makes these values the saved state, which is what the cancel button has to bring back later.
    w->applyClicked();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), 0);
    w->m_pTabWidget->setCurrentIndex(1);
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(w->m_pExportSuffixLineEdit->text(), "Noctaro");
    EXPECT_EQ(w->m_pSaveFormatComboBox->currentIndex(), 2);
    // The folder belongs to the first tab, so the default button pressed on the second must leave
    // it alone.
    EXPECT_EQ(w->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->text(), folder);
    // Cancel takes back the reset just made, so "Noctaro" turns into "Mine" again. Escape is
    // different: a change made before it stays in the controls.
    QTest::mouseClick(w->m_pCancelButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
    EXPECT_EQ(w->m_pExportSuffixLineEdit->text(), "Mine");
    EXPECT_EQ(w->m_pSaveFormatComboBox->currentIndex(), 0);

    // Showing again starts on "Programm"; its default button keeps the tool-tip box.
    w->m_pToolTipsCheckBox->setChecked(false);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), 0);
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(w->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->text(), "");
    EXPECT_FALSE(w->m_pToolTipsCheckBox->isChecked());
    EXPECT_EQ(w->m_pExportSuffixLineEdit->text(), "Mine");
    w->close();

    // The calculation defaults: HDTV weights on whole percent steps.
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 3);
    // The HDTV weights 0.2126, 0.7152 and 0.0722 round to 21, 72 and 7, which still add up to 100.
    EXPECT_EQ(Percent(w->m_pLuminanceRSlider), 21);
    EXPECT_EQ(Percent(w->m_pLuminanceGSlider), 72);
    EXPECT_EQ(Percent(w->m_pLuminanceBSlider), 7);
    // Hands the whole percents to the engine, which is why it reports 0.21 and not 0.2126.
    w->SetLuminanceRGBBySliderValues();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 0.21f, 1e-5f);
    EXPECT_NEAR(g, 0.72f, 1e-5f);
    EXPECT_NEAR(b, 0.07f, 1e-5f);
}

TEST_F(OptionsWindowTest, GetPathAndTheValueReaders)
{
    auto w = Make();
    const QString existing = Home() + "/results";
    const QString gone = Home() + "/gone";
    QDir().mkpath(existing);
    QDir().mkpath(gone);
    w->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->setText(existing);
    w->m_pPathLineEdit[HDROptionsWindow::ePATH_PRESETS]->setText(gone);
    // The folder exists while its name is entered and is removed only afterwards. GetPath must
    // therefore look at the disk when it is asked, and it answers with an empty string.
    QDir(gone).removeRecursively();
    w->m_pPathLineEdit[HDROptionsWindow::ePATH_SERIES]->setText(existing);
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePATH_RESULTS), existing);
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePATH_PRESETS), "");
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePATH_PROJECTFILES), "");
    // The hidden series row still answers.
    EXPECT_EQ(w->GetPath(HDROptionsWindow::ePATH_SERIES), existing);

    // The quality is 10 + 90 · fraction, so 85/90 gives 95. The result is kept within 10 to 100: a
    // fraction of 2 gives 100, and NaN gives the lowest quality, unlike a nan in the file, which
    // leaves the slider at 95.
    const std::pair<float, int> jpeg[] = {{0.0f, 10}, {1.0f, 100}, {85.0f / 90.0f, 95}, {NAN, 10}, {2.0f, 100}};
    for (auto [f, q] : jpeg)
        EXPECT_EQ(HDROptionsWindow::JpegQualityOfFraction(f), q) << f;
    // In the order of the combo box entries; the start index 5 selects the last one.
    const int limits[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i) {
        w->m_pUndoMaxAmount->setCurrentIndex(i);
        EXPECT_EQ(w->UndoLimit(), limits[i]);
    }

    w->SetExternalCheckboxByIndex(3);
    EXPECT_EQ(w->m_iExternalIndex, 3);
    // The four editors have indexes 0 to 3, so 4 is ignored and the earlier choice stays.
    w->SetExternalCheckboxByIndex(4);
    EXPECT_EQ(w->m_iExternalIndex, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == 3);

    w->SetLuminanceRGBSliderValues(0.3333333f, 0.3333333f, 0.3333333f);
    EXPECT_EQ(Percent(w->m_pLuminanceRSlider), 33);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    // The slider can show no more than whole percents, here 33, but the engine has a third and not
    // 0.33.
    EXPECT_NEAR(r, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(b, 1.0f / 3.0f, 1e-5f);
}

TEST_F(OptionsWindowTest, TheExportNameIsCleanedAndTheExampleFollows)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    w->m_pTabWidget->setCurrentIndex(1);
    // Both fields are emptied first; the suffix starts as "Noctaro" and would otherwise turn up in
    // the example name.
    w->m_pExportSuffixLineEdit->setText("");
    w->m_pExportPrefixLineEdit->setText("");
    // Typed key by key, so the cleaning runs while the text grows. The slash and the colon each
    // become an underscore.
    QTest::keyClicks(w->m_pExportPrefixLineEdit, "a/b:c");
    EXPECT_EQ(w->m_pExportPrefixLineEdit->text(), "a_b_c");
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>a_b_c_Dateiname.tiff</b>");
    w->m_pExportPrefixLineEdit->setText("");
    w->m_pSaveFormatComboBox->setCurrentIndex(0);
    // With prefix and suffix both empty no joining underscore is left over, and the first save
    // format shows .tif instead of .tiff.
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Dateiname.tif</b>");
    w->m_pExportSuffixLineEdit->setText("äö");
    // Letters outside the allowed set are replaced one for one: two umlauts give two underscores,
    // however many bytes they take up in UTF-8.
    EXPECT_EQ(w->m_pExportSuffixLineEdit->text(), "__");
    // A check box reacts to clicks on its box and its text, not on its whole area. The point near
    // the left corner hits it, where the default click in the middle of a wide widget could miss.
    QTest::mouseClick(w->m_pUseOriginalPathCheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->m_pUseOriginalPathCheckBox->isChecked());
    // Unticking the box hides the example and the name fields, which is why the window has to be
    // shown for this test.
    EXPECT_FALSE(w->m_pExportExampleLabel->isVisible());
    EXPECT_FALSE(w->m_pExportPrefixLineEdit->isVisible());
    w->close();
}

TEST_F(OptionsWindowTest, TheLuminanceWeightsKeepTheirSum)
{
    auto w = Make();
    // One slider to move and the percents all three should show afterwards.
    struct Step {
        HDRSlider* slider;
        int value;
        int r, g, b;
    };
    HDRSlider* R = w->m_pLuminanceRSlider;
    // The steps build on each other. At 100 the other two drop to 0 and have no ratio left, so
    // going back to 50 shares the free 50 equally, 25 each.
    const Step steps[] = {
        {R, 100, 100, 0, 0},
        {R, 50, 50, 25, 25},
    };
    for (const Step& s : steps) {
        // Setting the inner slider acts like a move by the user and so starts the balancing of the
        // other two.
        s.slider->InnerSlider()->setValue(s.value);
        EXPECT_EQ(Percent(w->m_pLuminanceRSlider), s.r) << s.value;
        EXPECT_EQ(Percent(w->m_pLuminanceGSlider), s.g) << s.value;
        EXPECT_EQ(Percent(w->m_pLuminanceBSlider), s.b) << s.value;
    }
    // Moving a slider by hand leaves the preset that was chosen and selects the first entry.
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 0);
    w->SetLuminanceRGBSliderValues(0.6f, 0.3f, 0.1f);
    // Red at 80 leaves 20 for the others, which keep their ratio of 3 to 1: green gets 15 and blue
    // 5.
    R->InnerSlider()->setValue(80);
    EXPECT_EQ(Percent(w->m_pLuminanceRSlider), 80);
    EXPECT_EQ(Percent(w->m_pLuminanceGSlider), 15);
    EXPECT_EQ(Percent(w->m_pLuminanceBSlider), 5);
    // A preset sets the weights again; the grey circle has the colour circle's size.
    w->m_pLuminancePresetsComboBox->setCurrentIndex(2);
    EXPECT_EQ(Percent(w->m_pLuminanceRSlider), 30);
    EXPECT_EQ(Percent(w->m_pLuminanceGSlider), 59);
    EXPECT_EQ(w->m_pLuminanceGrayLabel->pixmap().size(), w->m_pLuminanceColorLabel->pixmap().size());
}

TEST_F(OptionsWindowTest, TheEditorBoxesActAsOneChoice)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    w->m_pTabWidget->setCurrentIndex(1);
    QTest::mouseClick(w->m_pExternalCheckBox[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->m_iExternalIndex, 2);
    // A second click on the chosen box cannot leave the dialog without an editor; the choice goes
    // back to the first one.
    QTest::mouseClick(w->m_pExternalCheckBox[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->m_iExternalIndex, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->m_pExternalCheckBox[i]->isChecked(), i == 0);
    // With the fields emptied by hand, the default button selects the first filled one.
    for (int i = 0; i < 4; ++i)
        w->m_pExternalLineEdit[i]->setText("");
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    // The reset fills the last three fields again, starting with "gimp", but the first stays empty
    // by default. Index 1 is therefore the first one with a program.
    EXPECT_EQ(w->m_iExternalIndex, 1);
    w->close();
}

TEST_F(OptionsWindowTest, ThePickersTakeAnExecutableAndWarnOtherwise)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    w->m_pTabWidget->setCurrentIndex(1);
    const QString plain = Home() + "/notes.txt";
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString program = Home() + "/editor.sh";
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        // The owner's execute permission is what sets this file apart from notes.txt.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // The plain file has to come first: the check for "darktable" holds only while no program has
    // been accepted.
    for (const QString& answer : {plain, program}) {
        auto* t = new QTimer(w.get());
        // Has to run before the click, because the click does not return until the file dialog is
        // closed. It tries again every 10 ms until the helper reports that the name was entered.
        QObject::connect(t, &QTimer::timeout, [t, answer] {
            if (testsupport::TypeIntoFileDialog(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), answer))
                t->stop();
        });
        t->start(10);
        // Called anew in each round, so that the count covers this one answer alone.
        AnswerMessageBoxes();
        QTest::mouseClick(w->m_pExternalButton[3], Qt::LeftButton);
        timer_.reset();
        // The file that cannot be run brings exactly one warning and leaves the field as it was;
        // the script is taken without a question.
        if (answer == plain) {
            EXPECT_EQ(answered_, 1);
            EXPECT_EQ(w->GetExternal(HDROptionsWindow::eEXTERNAL_EDITOR_ELE11), "darktable");
        } else {
            EXPECT_EQ(answered_, 0);
            EXPECT_EQ(w->GetExternal(HDROptionsWindow::eEXTERNAL_EDITOR_ELE11), program);
        }
    }
    w->close();
}

} // namespace

namespace {

// Pictures of the three tabs as the user sees them; with NOCTARO_SCREENSHOT set,
// "Programm" is stored there and the other two beside it (-export, -fileformat).
TEST_F(OptionsWindowTest, TheThreeTabsArePictured)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // An unset variable gives an empty name. The pictures are then still taken and checked, but
    // nothing is saved.
    const QString target = QString::fromLocal8Bit(qgetenv("NOCTARO_SCREENSHOT"));
    const char* const suffixes[] = {"", "-export", "-fileformat"};
    for (int tab = 0; tab < 3; ++tab) {
        w->m_pTabWidget->setCurrentIndex(tab);
        // Lets the page just selected do its layout and painting before it is grabbed.
        QApplication::processEvents();
        const QImage picture = w->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), 798);
        // The page shows more than one colour: its controls were drawn.
        EXPECT_NE(picture.pixel(5, 5), picture.pixel(picture.width() / 2, picture.height() / 3)) << tab;
        if (!target.isEmpty()) {
            QString file = target;
            // The suffix goes in front of the last dot, so "shot.png" becomes "shot-export.png";
            // without a dot it goes at the end.
            file.insert(file.lastIndexOf('.') < 0 ? file.size() : file.lastIndexOf('.'), suffixes[tab]);
            EXPECT_TRUE(picture.save(file)) << file.toStdString();
        }
    }
    w->close();
}

} // namespace
