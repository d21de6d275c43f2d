// The RAW adjust dialog as a whole: its size from the screen, opening over a
// real in-memory series (or not at all without one), the six count lines, and
// leaving it through its own buttons while its modal loop runs: "Anwenden"
// hands the changed block to the host, "Schließen" hands nothing, a close the
// program asks for while the dialog is locked loses no work, and
// "Unbearbeitet" resets the values but keeps the profile's name and hash.
#include <gtest/gtest.h>

#include "raw/rawmodulecontrol.h"
#include "raw/rawmoduleimage.h"
#include "rawmodule_fixture.h"
#include "support/engine_start.h"
#include "support/series_fill.h"
#include "widgets/GUI_Slider.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstring>

using namespace rawmoduletest;
using D = SRawModuleData;

namespace {

// Gives each exposure, column, row and channel its own step, so neighbouring samples differ. At i
// = 2, x = 319, y = 239 and c = 3 the sum is 60280, which still fits 16 bits.
uint16_t Ramp(int i, unsigned x, unsigned y, unsigned c)
{
    return uint16_t(6000 + 7000 * i + 70 * x + 50 * y + 2000 * c);
}

TEST(RawModuleDialogSize, NinetyPercentOfTheScreenTruncated)
{
    struct Case {
        QRect screen;
        QSize size;
    };
    // The third screen starts at 1920,100 to show that only width and height count, not the
    // position. A default QRect is 0 by 0 and gives an empty size.
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(1728, 972)},
        {QRect(0, 0, 800, 800), QSize(720, 720)},
        {QRect(1920, 100, 1281, 1025), QSize(1152, 922)}, // 1152.9 and 922.5 truncate
        {QRect(), QSize(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRawModule::DialogSize(c.screen), c.size) << c.screen.width() << "x" << c.screen.height();
}

// Fixture for running the dialog modally over a series it owns. Load() gives the host the series,
// then RunOpen() shows the dialog and blocks until one of its steps has closed it.
class RawModuleDialog : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        testsupport::StartEngineOnce();
        SetPrompts(false);
    }
    void TearDown() override
    {
        // The host belongs to the base fixture and outlives series_, so its pointer is cleared
        // before the series is destroyed.
        host_.series = nullptr;
        // Override cursors form a stack shared by the whole application. The loop empties it, so
        // that one left by a test does not carry over into the next.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        RawModuleTest::TearDown();
    }
    void Load(int count)
    {
        ASSERT_TRUE(testsupport::FillSeries(series_, 320, 240, count, {.sample = Ramp, .preview = true}));
        SetImageSize(QSize(320, 240));
        host_.series = &series_;
    }
    // Shown, unlocked and with nothing left to compute.
    bool Settled()
    {
        // Steps must wait for all four conditions: a visible dialog can still be locked, have a
        // running calculation thread or have a picture waiting for calculation.
        return Module().isVisible() && !Module().ControlsDisabled() && Module().CalcThread() == nullptr &&
               !Module().m_pImage->NeedsCalc();
    }
    // Runs the dialog; `steps` act in turn on the settled, open dialog, each once.
    // A dialog that never settles is closed with a failure rather than left hanging.
    void RunOpen(std::vector<std::function<void()>> steps)
    {
        // The counters live on the heap because the callback is polled many times and may be
        // copied; all copies must advance the same step and tick.
        auto next = std::make_shared<size_t>(0);
        auto ticks = std::make_shared<int>(0);
        // Registered before Show(), which does not return until the modal loop ends. The callback
        // returns false to be polled again and true when it is finished.
        WhenModal([this, steps, next, ticks] {
            if (++*ticks > 15000) {
                ADD_FAILURE() << "the dialog never settled";
                // The lock is lifted first, since a locked dialog stays open when the program asks
                // it to close.
                Module().EnableControls();
                Module().done(QDialog::Rejected);
                return true;
            }
            if (!Settled())
                return false;
            // The index moves on before the step runs, so a step that lets events through cannot
            // be started a second time. The last step has to close the dialog, because nothing
            // acts on it afterwards.
            steps[(*next)++]();
            return *next == steps.size();
        });
        Module().Show();
    }
    // Types a slider's value as a user does, in its open group.
    void TypeInto(D::EValueFloat id, int value)
    {
        for (CRawModuleSlider* s : Controls().Sliders()) {
            if (s->m_Desc.eValue != id)
                continue;
            // Collapse(true) opens the group that holds the slider.
            Controls().Groups()[Controls().GetGroupIdx(s->m_Desc.iGroup)]->Collapse(true);
            QAbstractSpinBox* box = s->ValueBox();
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        ADD_FAILURE() << "no slider for " << D::GetValueName(id).toStdString();
    }
    // Returns the indexes of the words that differ between two blocks, treating each block as a
    // row of eCOUNT words. The comparison is by bytes, so it works whatever type a word holds and
    // shows even the smallest change.
    static std::vector<int> ChangedWords(const MP_RAWADJUST_DATA& a, const MP_RAWADJUST_DATA& b)
    {
        std::vector<int> words;
        for (int i = 0; i < MP_RAWADJUST_DATA::eCOUNT; ++i)
            if (std::memcmp(&reinterpret_cast<const MP_RAWADJUST_WORD*>(&a)[i],
                            &reinterpret_cast<const MP_RAWADJUST_WORD*>(&b)[i], sizeof(MP_RAWADJUST_WORD)) != 0)
                words.push_back(i);
        return words;
    }

    CExposureSeries series_;
};

TEST_F(RawModuleDialog, TakesNinetyPercentOfThePinnedOffscreenScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Module().size(), CRawModule::DialogSize(screen));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(Module().minimumSize(), Module().maximumSize());
}

TEST_F(RawModuleDialog, WithoutAnExposureNothingOpensAndNothingIsLogged)
{
    CExposureSeries empty;
    // The cast gives both list entries the same pointer type, which the braced list needs. A
    // missing series and one without exposures must behave alike.
    for (CExposureSeries* series : {static_cast<CExposureSeries*>(nullptr), &empty}) {
        host_.series = series;
        // Called without a WhenModal() callback: Show() has to return by itself here, as nothing
        // would close an open dialog.
        Module().Show();
        EXPECT_FALSE(Module().isVisible());
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_TRUE(host_.applied.empty());
    }
}

TEST_F(RawModuleDialog, AnwendenHandsTheChangedBlockAndTheCountsAreLogged)
{
    Load(3);
    SRawModuleData opened;
    // Starts as true so that the check for a disabled button can pass only if the first step has
    // really run.
    bool applyEnabledAtOpen = true;
    // Typing and clicking are separate steps, so the dialog settles again after the edit before
    // the button is pressed.
    RunOpen({[&] {
                 // Copied when the dialog has settled, so the later comparison finds only what the
                 // typing changed and nothing that opening did to the record.
                 opened = Current();
                 applyEnabledAtOpen = Module().m_pApplyButton->isEnabled();
                 EXPECT_EQ(Module().m_pExposureSeries->GetNumExposures(), 3);
                 TypeInto(D::eEXPOSE_CONTRAST, 40);
             },
             [&] { QTest::mouseClick(Module().m_pApplyButton, Qt::LeftButton); }});

    EXPECT_FALSE(applyEnabledAtOpen);
    ASSERT_EQ(host_.applied.size(), 1u);
    // Stops the build if the block handed to the host changes size.
    static_assert(sizeof(MP_RAWADJUST_DATA) == 308);
    EXPECT_EQ(std::memcmp(&host_.applied[0], &Current().Block(), sizeof(MP_RAWADJUST_DATA)), 0);
    // Typing in one slider may change exactly one word of the block, the one FloatWord() names for
    // the contrast value.
    EXPECT_EQ(ChangedWords(opened.Block(), host_.applied[0]), std::vector<int>{D::FloatWord(D::eEXPOSE_CONTRAST)});
    // The pictures and entries are dropped after every opening.
    EXPECT_EQ(Module().m_pExposureSeries->GetNumExposures(), 0);
    EXPECT_TRUE(Module().m_pImage->pixmap().isNull());

    const CRawModuleValueContainer& v = Values();
    // The first three lines set the available counts against the fixed totals 75, 2 and 10; the
    // last three use those available counts as their own totals.
    const QStringList expected = {
        QString("CRawModule::Show() -> Available float-values: %1/75").arg(v.sDBG_GetNumberOfAvailableFloatValues()),
        QString("CRawModule::Show() -> Available bool-values: %1/2").arg(v.sDBG_GetNumberOfAvailableBoolValues()),
        QString("CRawModule::Show() -> Available groups: %1/10").arg(v.sDBG_GetNumberOfAvailableGroups()),
        QString("CRawModule::Show() -> Active float-values: %1/%2")
            .arg(v.DBG_GetNumberOfActiveFloatValues())
            .arg(v.sDBG_GetNumberOfAvailableFloatValues()),
        QString("CRawModule::Show() -> Active bool-values: %1/%2")
            .arg(v.DBG_GetNumberOfActiveBoolValues())
            .arg(v.sDBG_GetNumberOfAvailableBoolValues()),
        QString("CRawModule::Show() -> Active groups: %1/%2")
            .arg(v.DBG_GetNumberOfActiveGroups())
            .arg(v.sDBG_GetNumberOfAvailableGroups()),
    };
    // Only the first six lines are compared, in order; the log may go on after them.
    EXPECT_EQ(Lines().mid(0, 6), expected);
}

TEST_F(RawModuleDialog, SchliessenHandsNothing)
{
    Load(1);
    RunOpen({[&] { TypeInto(D::eEXPOSE_CONTRAST, 40); },
             [&] {
                 // Proves there was a change to hand over, so the empty list afterwards comes from
                 // the way the dialog was closed.
                 EXPECT_TRUE(Module().m_pApplyButton->isEnabled());
                 QTest::mouseClick(Module().m_pCloseButton, Qt::LeftButton);
             }});
    EXPECT_TRUE(host_.applied.empty());
    EXPECT_FALSE(Module().isVisible());
}

TEST_F(RawModuleDialog, AProgramCloseRefusedWhileLockedLosesNoWork)
{
    Load(1);
    // All in one step, because RunOpen() starts no step while the controls are locked: a second
    // step would never have its turn to unlock them.
    RunOpen({[&] {
        ASSERT_TRUE(Module().DisableControls(nullptr));
        // Both ways out are tried under the lock, the program's call and the user's button, and
        // neither may hide the dialog.
        Module().CloseControlled();
        EXPECT_TRUE(Module().isVisible());
        QTest::mouseClick(Module().m_pCloseButton, Qt::LeftButton);
        EXPECT_TRUE(Module().isVisible());
        Module().EnableControls();
        Current().SetValue(D::eEXPOSE_CONTRAST, 0.8f);
        // The value was written past the controls, so the dialog has to be brought up to date
        // before the apply button is clicked.
        Module().Update(4);
        QTest::mouseClick(Module().m_pApplyButton, Qt::LeftButton);
    }});
    ASSERT_EQ(host_.applied.size(), 1u);
    EXPECT_EQ(std::memcmp(&host_.applied[0], &Current().Block(), sizeof(MP_RAWADJUST_DATA)), 0);
}

TEST_F(RawModuleDialog, ResetKeepsTheProfilesNameAndHashAndAsksWhilePromptsAreOn)
{
    // Opened and shown without the modal loop, so the test can click and check in plain sequence.
    Open();
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    Current() = Module().DefaultData();
    // Set after the defaults were copied in, so a reset that replaced the whole record would lose
    // them.
    Current().strName = QStringLiteral("Canon EOS 5D - ISO 800");
    Current().strHash = QStringLiteral("0123abcd");
    Current().SetValue(D::eEXPOSE_CONTRAST, 0.9f);
    Module().Update(4);
    ASSERT_TRUE(Module().m_pDefaultsButton->isEnabled());

    // SetUp() has switched the prompts off; the declined question needs them on and must leave the
    // 0.9 in place.
    SetPrompts(true);
    prompter_.answer = false;
    QTest::mouseClick(Module().m_pDefaultsButton, Qt::LeftButton);
    EXPECT_EQ(prompter_.titles, QStringList{CRawModule::tr("Einstellungen zurücksetzen")});
    EXPECT_FLOAT_EQ(Current().GetValue(D::eEXPOSE_CONTRAST), 0.9f);

    SetPrompts(false);
    QTest::mouseClick(Module().m_pDefaultsButton, Qt::LeftButton);
    EXPECT_TRUE(Lines().contains("CRawModule::OnResetToDefaults() -> Security query suppressed."));
    EXPECT_TRUE(Current().AreSettingsEqual(Module().DefaultData()));
    EXPECT_EQ(Current().strName, QStringLiteral("Canon EOS 5D - ISO 800"));
    EXPECT_EQ(Current().strHash, QStringLiteral("0123abcd"));
    // Back at the defaults there is nothing to reset or apply.
    EXPECT_FALSE(Module().m_pDefaultsButton->isEnabled());
    EXPECT_FALSE(Module().m_pApplyButton->isEnabled());
}

} // namespace
