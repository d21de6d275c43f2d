// The mask display panel and the dialog's common ground: the state after
// Clear, the overwrite toggles by slot and by the shipped shortcuts, the slider,
// the groove colour, and the dialog's images through the main-window interface.
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"

#include "app/ShortcutHelper.h"
#include "sepa_testsupport.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Slider.h"

#include <QShortcut>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The dialog is passed to the panel twice, as the state it reads and as its Qt parent. The parent
// owns the panel, so the fixture keeps a plain pointer and never deletes it.
class SePaMaskDisplayControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Capture starts before the panel is built, so output from its constructor is swallowed
        // too. GoogleTest allows one stdout capture at a time, so TearDown has to end this one
        // before the next test begins.
        testing::internal::CaptureStdout();
        panel_ = new CSePa_MaskDisplayControls(&dialog_, &dialog_);
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }

    CSelectivePainter dialog_;
    CSePa_MaskDisplayControls* panel_ = nullptr;
};

TEST_F(SePaMaskDisplayControls, ClearGivesHalfOpacityInWhiteWithAGreyToLightGreyGroove)
{
    EXPECT_EQ(panel_->parentWidget(), &dialog_);
    EXPECT_EQ(panel_->pState, static_cast<const ISePa_DialogState*>(&dialog_));
    // Opacity, colour and overwrite are all moved off their defaults first, otherwise Clear could
    // do nothing and still pass.
    panel_->fMaskOpacity = 0.2f;
    panel_->iMaskColor = 3;
    panel_->ToggleMaskOpacityOverwrite(1.f);
    panel_->Clear();
    EXPECT_FLOAT_EQ(panel_->GetMaskOpacity(), 0.5f);
    EXPECT_EQ(panel_->GetMaskColor(), QColor(Qt::white));
    // For white the groove runs from 0x3f (63) to 0xbf (191), so neither end reaches black or full
    // white.
    EXPECT_TRUE(panel_->pOpacitySlider->InnerSlider()->WantedStyleSheet().contains(
        "stop:0 #3f3f3f, stop:1 #bfbfbf"));

    const struct {
        int index;
        QColor colour;
    } colours[] = {{1, Qt::red}, {2, QColor("orange")}, {6, Qt::blue}, {7, QColor("purple")}, {8, Qt::white},
                   {-1, Qt::white}};
    for (const auto& c : colours) {
        // The index is written straight to the field, and GetMaskColor maps it at the time of the
        // call. An index of -1 falls back to white.
        panel_->iMaskColor = c.index;
        EXPECT_EQ(panel_->GetMaskColor(), c.colour) << c.index;
    }
}

TEST_F(SePaMaskDisplayControls, PlainAndShiftTogglesForceAndReleaseTheOpacity)
{
    QSignalSpy updates(panel_, &CSePa_MaskDisplayControls::SigUpdate);
    panel_->fMaskOpacity = 0.3f;
    // The fourth step switches to the maximum while the minimum is on: opacity goes from 0
    // straight to 1 with no release between. Repeating the same toggle releases it, which brings
    // back 0.3.
    const struct {
        bool shift;
        float opacity;
        bool sliderEnabled;
    } steps[] = {{false, 0.f, false}, {false, 0.3f, true}, {false, 0.f, false},
                 {true, 1.f, false},  {true, 0.3f, true}};
    for (const auto& s : steps) {
        s.shift ? panel_->OnOpacityOverwriteMax() : panel_->OnOpacityOverwriteMin();
        EXPECT_FLOAT_EQ(panel_->GetMaskOpacity(), s.opacity);
        // The slider is checked after Update, which carries the overwrite state over to the
        // widget.
        panel_->Update(0xFF);
        EXPECT_EQ(panel_->pOpacitySlider->IsEnabled(), s.sliderEnabled);
    }
    ASSERT_EQ(updates.count(), 5);  // Update emits nothing
    for (const auto& args : updates)
        EXPECT_EQ(args.at(0).toUInt(), 0u);
    // The overwrites leave the stored opacity alone, and that is why a release can return to it.
    EXPECT_FLOAT_EQ(panel_->fMaskOpacity, 0.3f);
}

TEST_F(SePaMaskDisplayControls, TheSliderSetsTheOpacityWhileNoOverwriteIsOn)
{
    QSignalSpy updates(panel_, &CSePa_MaskDisplayControls::SigUpdate);
    panel_->pOpacitySlider->SetValue(80, false);
    EXPECT_FLOAT_EQ(panel_->GetMaskOpacity(), 0.8f);
    // The number of signals for one slider change is left open; at least one is required.
    EXPECT_GE(updates.count(), 1);
    panel_->OnOpacityOverwriteMax();
    // With the maximum forced, moving the slider to 20 does not show in the effective opacity, and
    // the later Update must not push the slider to the forced value.
    panel_->pOpacitySlider->SetValue(20, false);
    EXPECT_FLOAT_EQ(panel_->GetMaskOpacity(), 1.f);
    panel_->Update(0);
    EXPECT_EQ(panel_->pOpacitySlider->GetValue(), 20);
}

TEST_F(SePaMaskDisplayControls, TheShippedShortcutsToggleBothOverwrites)
{
    // A null helper is accepted and creates no shortcuts.
    panel_->CreateShortcuts(nullptr);
    EXPECT_TRUE(panel_->findChildren<QShortcut*>().isEmpty());
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    // The category is chosen before any shortcut is looked up by name.
    helper.SetCategory(QStringLiteral("SelectivePainter"));
    panel_->CreateShortcuts(&helper);
    const auto shortcuts = panel_->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 2);
    // The order of the found children is not relied on; the key sequence without a modifier tells
    // which shortcut is which.
    const QKeySequence plain = helper.GetShortcut(QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eNone);
    for (QShortcut* s : shortcuts) {
        // Clear drops the overwrite left by the previous round, so each shortcut starts from the
        // same state.
        panel_->Clear();
        // Emitting the signal directly runs the connected slot without needing a visible window or
        // keyboard focus.
        emit s->activated();
        EXPECT_FLOAT_EQ(panel_->GetMaskOpacity(), s->key() == plain ? 0.f : 1.f);
    }
}

TEST(SePaDialogInterface, ImagesComeFromTheMainWindowAndAreEmptyWithoutIt)
{
    // The dialog exists before the host does, so the main window has to be looked up when an image
    // is requested, not when the dialog is built.
    CSelectivePainter dialog;
    EXPECT_FALSE(dialog.GetSourceImage().IsValid());
    EXPECT_FALSE(dialog.GetHDRImage().IsValid());
    sepatest::PainterHost host;
    host.SetImages(5, 3);
    EXPECT_EQ(dialog.GetSourceImage(), Helper::SImageMetric(host.source.data(), Helper::CSize(5, 3)));
    EXPECT_EQ(dialog.GetHDRImage(), Helper::SImageMetric(host.hdr.data(), Helper::CSize(5, 3)));
    ASSERT_NE(dialog.MaskContainer(), nullptr);
    ASSERT_NE(dialog.ImageContainer(), nullptr);
    // Together the five flags fill exactly the low five bits.
    EXPECT_EQ(quint32(CSelectivePainter::eUPDATE_IMAGE | CSelectivePainter::eUPDATE_RADAR |
                      CSelectivePainter::eUPDATE_BRUSH | CSelectivePainter::eUPDATE_PICK |
                      CSelectivePainter::eUPDATE_PARTIAL),
              0x1Fu);
}

} // namespace
