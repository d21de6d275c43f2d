// The denoise area of the post-processing dock: its state after construction,
// the display-mode and colour-space buttons, the measuring areas, the user's own
// preset, the resets of a new project, the EXIF line and the value labels; and
// the area on its own: its value record and the signals of its requests.
#include "denoise_area_fixture.h"

#include "model/noisemeasure.h"
#include "postprocessing/ppcatalogue.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace {

using denoisetest::DenoiseAreaTest;

// Drives the denoise area by its buttons and sliders and reads the outcome from the dock's run
// source, the options window's recorded calls and the counters of the base fixture. This class
// adds a bound preset, which re-runs need before they reach the main window and show in reruns_.
// The last tests build the area without a dock and watch its value record and its signals instead.
// The mode for the measuring areas is global, so a test that switches it has to leave it at 0.
class DenoiseAreaWithPreset : public DenoiseAreaTest {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the dock that the next step binds the preset
        // to.
        DenoiseAreaTest::SetUp();
        // A current preset: a re-run asks the main window for a computation.
        dock_->SetCurrentPostProcessing(&preset_);
        // Binding may itself ask for a computation; the tests count from zero after it.
        reruns_ = 0;
    }
    void TearDown() override
    {
        // The dock was given the address of preset_, a member of this class that is destroyed
        // before the base's members. It has to be unbound while both still exist.
        dock_->SetCurrentPostProcessing(nullptr);
        DenoiseAreaTest::TearDown();
    }
    QPushButton* Display(int mode) const
    {
        // The array index is the display mode reported by GetDeNoiseChannelShowMode, from 0 for
        // RGB to 6 for the difference, so the order must not change. The mode has to lie in 0 to
        // 6, as no range check follows.
        QPushButton* const b[7] = {denoise_->DeNoiseShowRGBButton,   denoise_->DeNoiseShowLumButton,
                                   denoise_->DeNoiseShowColormapButton, denoise_->DeNoiseShowRedButton,
                                   denoise_->DeNoiseShowGreenButton, denoise_->DeNoiseShowBlueButton,
                                   denoise_->DeNoiseShowDifferenceButton};
        return b[mode];
    }
    // The tests expect exactly one of the seven buttons to be checked, so this count exposes both
    // a missing and a doubled check mark.
    int CheckedDisplays() const
    {
        int n = 0;
        for (int m = 0; m < 7; ++m)
            n += Display(m)->isChecked() ? 1 : 0;
        return n;
    }
    CPostProcessing preset_;
};

TEST_F(DenoiseAreaTest, StateAfterConstruction)
{
    ASSERT_NE(denoise_, nullptr);
    EXPECT_EQ(denoise_->title(), QStringLiteral("Rauschverhalten"));
    EXPECT_EQ(denoise_->maximumWidth(), 285);
    EXPECT_EQ(dock_->ToolAreaGroup(QStringLiteral("Rauschverhalten")), denoise_);
    EXPECT_TRUE(denoise_->IsDeNoiseAutoPending());
    EXPECT_TRUE(denoise_->DeNoiseRGBButton[9]->isChecked());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(denoise_->DeNoiseRGBButton[i]->isChecked()) << i;
    // Construction already hands the weights of the checked button 9 to the options window; only
    // the latest call is compared.
    ASSERT_FALSE(optionsWindow_.calls.empty());
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().r, 0.3f);
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().g, 0.5f);
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().b, 0.2f);
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    for (QPushButton* b : {denoise_->DeNoiseAutoButton, denoise_->DeNoiseSharpenAutoButton, denoise_->DeNoiseOriginalButton}) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel2Button->isChecked());
    // isHidden asks for an explicit hide. A test for visibility would also fail for controls that
    // are merely in a window not yet shown.
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel1Button->isHidden());
    EXPECT_TRUE(denoise_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_TRUE(denoise_->DeNoiseShowRGBButton->isChecked());
    EXPECT_EQ(dock_->RunSource()->GetDeNoiseChannelShowMode(), 0);
    EXPECT_TRUE(denoise_->DeNoiseChannelDifferenceSlider->isHidden());
    // The slider's 100 corresponds to a difference of 0.0, so its neutral position is not zero.
    EXPECT_EQ(denoise_->DeNoiseChannelDifferenceSlider->GetValueInt(), 100);
    EXPECT_EQ(dock_->RunSource()->DifferenceSliderValue(), 0.0f);
    EXPECT_EQ(denoise_->DeNoiseSourceValueLabel->text(), QStringLiteral("---"));
    EXPECT_EQ(denoise_->DeNoiseResultValueLabel->text(), QStringLiteral("---"));
    EXPECT_TRUE(denoise_->DeNoiseExifIsoLabel->text().isEmpty());
    EXPECT_TRUE(denoise_->DeNoiseSourceIsoIcon->pixmap().isNull());
    EXPECT_EQ(denoise_->DeNoiseAutoButton->size(), QSize(80, 34));
    EXPECT_EQ(denoise_->DeNoiseRGBButton[0]->size(), QSize(16, 16));
    EXPECT_EQ(denoise_->DeNoiseShowRGBButton->size(), QSize(24, 20));
    EXPECT_EQ(denoise_->DeNoiseAutoButton->toolTip(),
              "<H3><p>" + HDRPostProcessingDockWidget::tr("tooltip optimales Preset auswählen") + "</p></H3><p></p>");
    // The dock answers for the pipeline and the document.
    EXPECT_EQ(Services::PostProcessingDock(), dock_->RunSource());
    // The cast yields the address of the interface part of the object, which can differ from the
    // address of the object itself.
    EXPECT_EQ(Model::NoiseDisplay(), static_cast<Model::INoiseDisplay*>(denoise_));
    EXPECT_TRUE(dock_->Catalogue().IsKernelInWidgetList(QStringLiteral("MP_calcPixelDeNoiseLumHD")));
    EXPECT_FALSE(dock_->Catalogue().IsKernelInWidgetList(QStringLiteral("MP_calcPixelNoSuchKernel")));
    EXPECT_EQ(dock_->RunSource()->CurrentFilmType(), 0);
}

TEST_F(DenoiseAreaWithPreset, DisplayModes)
{
    struct Click {
        const char* what;
        int button;       // display mode of the clicked button
        int mode;         // the mode afterwards
        bool slider;      // the difference slider shown
        int reruns;       // re-runs this click asked for
    };
    // The rows build on one another. Clicking luminance a second time unchecks it and falls back
    // to RGB, which costs a re-run. Clicking the checked RGB button leaves nothing to fall back
    // to, so the mode stays and no re-run follows.
    const Click clicks[] = {
        {"checked RGB re-clicked", 0, 0, false, 0},
        {"luminance", 1, 1, false, 1},
        {"luminance re-clicked falls back to RGB", 1, 0, false, 1},
        {"colour map", 2, 2, false, 1},
        {"difference shows the slider", 6, 6, true, 1},
        {"red hides it again", 3, 3, false, 1},
        {"green", 4, 4, false, 1},
        {"blue", 5, 5, false, 1},
        {"RGB", 0, 0, false, 1},
    };
    for (const Click& c : clicks) {
        reruns_ = 0;
        Display(c.button)->click();
        EXPECT_EQ(dock_->RunSource()->GetDeNoiseChannelShowMode(), c.mode) << c.what;
        EXPECT_EQ(CheckedDisplays(), 1) << c.what;
        EXPECT_EQ(denoise_->DeNoiseChannelDifferenceSlider->isVisibleTo(dock_), c.slider) << c.what;
        EXPECT_EQ(reruns_, c.reruns) << c.what;
        // Outside RGB the preset and level buttons are disabled; the display buttons never are.
        EXPECT_EQ(denoise_->DeNoiseAutoButton->isEnabled(), c.mode == 0) << c.what;
        EXPECT_EQ(denoise_->DeNoiseAutoLevel3Button->isEnabled(), c.mode == 0) << c.what;
        EXPECT_TRUE(Display(6)->isEnabled()) << c.what;
    }
    // The slider keeps its value while hidden; its changes re-run the preset.
    denoise_->DeNoiseChannelDifferenceSlider->SetValueInt(150);
    // The loop ended in RGB with the slider hidden, so 150 was set unseen and this click brings
    // the slider back.
    Display(6)->click();
    EXPECT_EQ(denoise_->DeNoiseChannelDifferenceSlider->GetValueInt(), 150);
    // (150 - 100) / 100 = 0.5.
    EXPECT_FLOAT_EQ(dock_->RunSource()->DifferenceSliderValue(), 0.5f);
    reruns_ = 0;
    emit denoise_->DeNoiseChannelDifferenceSlider->valueUpdated();
    EXPECT_EQ(reruns_, 1);
}

TEST_F(DenoiseAreaWithPreset, MeasuringAreas)
{
    // Starts from luminance, so that the return to RGB on switching the measuring areas on can be
    // observed.
    Display(1)->click();
    reruns_ = 0;
    denoise_->DeNoiseShowButton->click();
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 1);
    EXPECT_TRUE(denoise_->DeNoiseShowRGBButton->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_FALSE(denoise_->DeNoiseColorNoiseValueLabel->isHidden());
    // RGB is shown here, yet these buttons are disabled: the measuring areas lock them just as a
    // display mode other than RGB does.
    EXPECT_FALSE(denoise_->DeNoiseOriginalButton->isEnabled());
    EXPECT_FALSE(denoise_->DeNoiseAutoLevel1Button->isEnabled());
    // It must stay usable, as it is the way back out of the measuring mode.
    EXPECT_TRUE(denoise_->DeNoiseShowButton->isEnabled());
    // Two things changed, the display mode and the measuring areas, but they are merged into one
    // re-run.
    EXPECT_EQ(reruns_, 1);
    denoise_->DeNoiseShowButton->click();
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    EXPECT_TRUE(denoise_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_TRUE(denoise_->DeNoiseOriginalButton->isEnabled());
    // The counter was not cleared in between, so switching off adds exactly one.
    EXPECT_EQ(reruns_, 2);
}

TEST_F(DenoiseAreaWithPreset, ColourSpaces)
{
    struct Click {
        const char* what;
        int button;
        bool change;
        float r, g, b;
    };
    // Compared exactly below, so the literal has to be the same float that the area writes.
    const float third = 0.3333333f;
    // The three weights of a row add up to one, for example 0.7 + 0.15 + 0.15. Whether a row
    // counts as a change depends on the row before it; the first one starts from button 9, which
    // is checked after construction.
    const Click clicks[] = {
        {"Auto writes a third each", 0, true, third, third, third},
        {"Auto again changes nothing", 0, false, third, third, third},
        {"red", 2, true, 0.7f, 0.15f, 0.15f},
        {"violet", 8, true, 0.45f, 0.1f, 0.45f},
        {"Eye", 9, true, 0.3f, 0.5f, 0.2f},
    };
    for (const Click& c : clicks) {
        reruns_ = merges_ = 0;
        optionsWindow_.calls.clear();
        denoise_->DeNoiseRGBButton[c.button]->click();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(denoise_->DeNoiseRGBButton[i]->isChecked(), i == c.button) << c.what << " " << i;
        // The weights are handed over even when the same button is clicked again; only the merge
        // and the re-run are saved.
        ASSERT_EQ(optionsWindow_.calls.size(), 1u) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].r, c.r) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].g, c.g) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].b, c.b) << c.what;
        EXPECT_EQ(merges_, c.change ? 1 : 0) << c.what;
        EXPECT_EQ(reruns_, c.change ? 1 : 0) << c.what;
        EXPECT_EQ(dock_->RunSource()->IsDenoiseRGBBFromImage(), c.button == 0) << c.what;
    }
    // Several checked (as a project may hold them): applied in index order, Eye last.
    denoise_->DeNoiseRGBButton[3]->setChecked(true);
    // Cleared after the second button was checked, so that only the explicit call below is
    // recorded.
    optionsWindow_.calls.clear();
    denoise_->SetDenoiseRGBBByButtonState();
    // Button 9 is still checked from the last row, which together with button 3 makes two calls.
    // The later call replaces the earlier weights, so Eye prevails.
    ASSERT_EQ(optionsWindow_.calls.size(), 2u);
    EXPECT_EQ(optionsWindow_.calls[0].r, 0.5f);
    EXPECT_EQ(optionsWindow_.calls[1].g, 0.5f);
}

TEST_F(DenoiseAreaTest, OwnPresetAndNewProjectResets)
{
    LoadSource(0.05f);
    denoise_->DeNoiseAutoButtonClick();
    // Without this the check after the reset would prove nothing, since the flag is already set
    // after construction.
    ASSERT_FALSE(denoise_->IsDeNoiseAutoPending());
    computed_.clear();
    denoise_->DeNoiseOriginalButton->click();
    EXPECT_TRUE(denoise_->DeNoiseOriginalButton->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseAutoButton->isChecked());
    // The level buttons belong to the automatic choice and disappear with the user's own preset.
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel2Button->isHidden());
    EXPECT_TRUE(library_->IsFilterButtonChecked(2));
    EXPECT_EQ(computed_.size(), 1u);  // the first visible percent tile

    // From here the controls are moved away from their defaults. setChecked does not emit clicked,
    // so handlers of clicks stay out of it and the reset alone accounts for what follows.
    denoise_->DeNoiseAutoLevel3Button->setChecked(true);
    denoise_->DeNoiseAutoLevel2Button->setChecked(false);
    denoise_->DeNoiseRGBButton[9]->setChecked(false);
    denoise_->DeNoiseRGBButton[4]->setChecked(true);
    denoise_->DeNoiseShowButton->setChecked(true);
    denoise_->DeNoiseShowLumButton->setChecked(true);
    denoise_->DeNoiseShowRGBButton->setChecked(false);
    // Taken before the reset, so that the last check compares with the text the loaded image
    // produced.
    const QString shown = denoise_->DeNoiseSourceValueLabel->text();
    denoise_->ResetDeNoiseForNewProject();
    EXPECT_TRUE(denoise_->IsDeNoiseAutoPending());
    EXPECT_FALSE(denoise_->DeNoiseShowButton->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseOriginalButton->isChecked());
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel2Button->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseAutoLevel3Button->isChecked());
    EXPECT_TRUE(denoise_->DeNoiseRGBButton[9]->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseRGBButton[4]->isChecked());
    EXPECT_EQ(dock_->RunSource()->GetDeNoiseChannelShowMode(), 0);
    // The last values stay until the next load.
    EXPECT_EQ(denoise_->DeNoiseSourceValueLabel->text(), shown);
}

TEST_F(DenoiseAreaTest, ExifLineAndValueLabels)
{
    // 65535 is the largest 16-bit number and is shown as an open upper bound, while -1 stands for
    // no known value. The two trailing spaces are part of the label text.
    const std::pair<int, const char*> cases[] = {{800, "ISO 800  "}, {65535, "ISO > 60000  "}, {-1, "unbekannt  "}};
    for (const auto& [iso, text] : cases) {
        denoise_->SetDeNoiseExifToLabel(iso);
        EXPECT_EQ(denoise_->DeNoiseExifIsoLabel->text(), QString::fromUtf8(text)) << iso;
    }
    // 1.5 would read as 150 percent; the text stops at 99.9%.
    denoise_->SetSourceNoiseLabel(Model::NoisePercentText(1.5f));
    EXPECT_EQ(denoise_->DeNoiseSourceValueLabel->text(), QStringLiteral("99.9%"));
    denoise_->SetSourceColorNoiseLabel(Model::ColorNoisePercentText(1.5f));
    EXPECT_EQ(denoise_->DeNoiseColorNoiseValueLabel->text(), QStringLiteral(" 99.9%"));
    // The ISO icon: the step's theme icon at 64 x 20, or none where the theme lacks it.
    dock_->RunSource()->SetDeNoiseIconByValue(false, 0.05f);
    const QPixmap icon = denoise_->DeNoiseResultIsoIcon->pixmap();
    // Either outcome is accepted, because the icon theme differs between machines.
    EXPECT_TRUE(icon.isNull() || icon.size() == QSize(64, 20));
    dock_->RunSource()->ClearDeNoiseIcon(false);
    EXPECT_TRUE(denoise_->DeNoiseResultIsoIcon->pixmap().isNull());
    // The result icon stores nothing; the source icon stores its step's ISO.
    dock_->RunSource()->SetDeNoiseIconByValue(false, 0.2f);
    // Two result icons have been set by now and the stored ISO is still zero.
    EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), 0.0f);
    dock_->RunSource()->SetDeNoiseIconByValue(true, 0.2f);
    // The ISO belongs to a step of the noise value: 0.2 gives 8000, and 0.05 gives 800 in the test
    // of the area on its own.
    EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), 8000.0f);
}

TEST_F(DenoiseAreaTest, ExifLineInEnglish)
{
    QTranslator english;
    // Stops the test before the translator is installed if the file cannot be loaded.
    ASSERT_TRUE(english.load(denoisetest::TranslationsFolder() + "hdrlumetra_en_GB.qm"));
    QCoreApplication::installTranslator(&english);
    // The text is translated when the label is set, so the translator has to be installed before
    // this call.
    denoise_->SetDeNoiseExifToLabel(-1);
    EXPECT_EQ(denoise_->DeNoiseExifIsoLabel->text(), QStringLiteral("unknown  "));
    // The translator is application-wide; left installed it would turn the German texts that other
    // tests expect into English.
    QCoreApplication::removeTranslator(&english);
}

} // namespace

namespace {

// With the dock registered, a preset is read against the dock's catalogue: a
// chain naming a kernel the catalogue lacks makes its tile a load-failed one.
TEST_F(DenoiseAreaTest, PresetWithAnUnknownKernelBecomesALoadFailedTile)
{
    // Writes a preset with a single active operator and returns the tile made from the file. Both
    // calls below differ only in file name and kernel, so the kernel alone explains a different
    // result.
    const auto write = [this](const char* file, const char* kernel) {
        CPostProcessing preset;
        preset.m_sDisplayName = QString::fromLatin1(file);
        preset.m_sCategory = QStringLiteral("user");
        SOperator op;
        op.sKernel = QString::fromLatin1(kernel);
        op.uiID = SOperator::IdOf(op.sKernel);
        op.bActive = true;
        preset.m_vecOperators = {op};
        const QString path = library_host_->user + QString::fromLatin1(file);
        // The file has to exist first, as the tile is created from its path.
        preset.ToSettings(path, true);
        return library_->Tiles()->CreateHDRPresetGroupBox(path, true);
    };
    HDRPresetGroupBox* known = write("noctaropp_vu_known.ini", "MP_calcPixelDeNoiseLumHD");
    HDRPresetGroupBox* unknown = write("noctaropp_vu_unknown.ini", "MP_calcPixelNoSuchKernel");
    ASSERT_NE(known, nullptr);
    // An unknown kernel still yields a tile; the failure is shown by its flag, not by a null
    // pointer.
    ASSERT_NE(unknown, nullptr);
    // The flags are read only after this has gone over the tiles.
    library_->Tiles()->ResetAllPresets();
    EXPECT_FALSE(known->m_bLoadFailed);
    EXPECT_TRUE(unknown->m_bLoadFailed);
}

} // namespace

namespace {

// The area on its own: what it shows comes back in its value record, and every
// request leaves it as a signal, so no dock is needed to watch it.
TEST(DenoiseAreaAlone, ValuesFollowTheControls)
{
    HDRDenoiseArea area(nullptr);
    SDenoiseValues v = area.Values();
    EXPECT_EQ(v.channelShowMode, 0);
    EXPECT_FALSE(v.luminanceFromImage);
    EXPECT_EQ(v.difference, 0.0f);
    EXPECT_EQ(v.autoLevel, 2);
    EXPECT_EQ(v.beforeIso, 0.0f);

    area.DeNoiseShowBlueButton->click();
    area.DeNoiseRGBButton[0]->click();
    area.DeNoiseChannelDifferenceSlider->SetValueInt(150);
    // Both level buttons are set by hand, because setChecked does not run the handling of a click
    // that would move the check mark.
    area.DeNoiseAutoLevel1Button->setChecked(true);
    area.DeNoiseAutoLevel2Button->setChecked(false);
    area.SetSourceNoiseValue(0.05f);
    area.SetResultNoiseValue(0.02f);
    area.SetDeNoiseIconByValue(true, 0.05f);
    // The record is a snapshot, so it has to be fetched again after the edits.
    v = area.Values();
    EXPECT_EQ(v.channelShowMode, 5);
    EXPECT_TRUE(v.luminanceFromImage);
    EXPECT_FLOAT_EQ(v.difference, 0.5f);
    EXPECT_EQ(v.autoLevel, 1);
    EXPECT_EQ(v.sourceNoise, 0.05f);
    EXPECT_EQ(v.resultNoise, 0.02f);
    EXPECT_EQ(v.beforeIso, 800.0f);
    // The panel's value is the noise as seen; the automatic choice reads the measure,
    // which the shown value sets too unless it is set on its own after it.
    EXPECT_EQ(area.GetDeNoiseResultMeasured(), 0.02f);
    // The order matters: setting the shown result afterwards would overwrite the measure again.
    area.SetResultNoiseMeasured(0.01f);
    EXPECT_EQ(area.GetDeNoiseResultMeasured(), 0.01f);
    EXPECT_EQ(area.GetDeNoiseResultValue(), 0.02f);
    area.DeNoiseAutoLevel1Button->setChecked(false);
    // With none of the three level buttons checked the level is 0.
    EXPECT_EQ(area.Values().autoLevel, 0);
}

TEST(DenoiseAreaAlone, EachRequestLeavesAsItsSignal)
{
    HDRDenoiseArea area(nullptr);
    QSignalSpy recompute(&area, &HDRToolArea::recomputeRequested);
    QSignalSpy series(&area, &HDRDenoiseArea::seriesRecomputeRequested);
    QSignalSpy optimal(&area, &HDRDenoiseArea::autoChoiceRequested);
    QSignalSpy sharpen(&area, &HDRDenoiseArea::sharpenChoiceRequested);
    QSignalSpy own(&area, &HDRDenoiseArea::ownPresetRequested);
    QSignalSpy load(&area, &HDRDenoiseArea::calibrationLoadRequested);
    QSignalSpy removal(&area, &HDRDenoiseArea::calibrationRemovalRequested);
    // The order of the spies must match the columns of the counts below.
    QSignalSpy* const spies[7] = {&recompute, &series, &optimal, &sharpen, &own, &load, &removal};
    struct Case {
        const char* what;
        std::function<void()> act;
        int counts[7]; // recompute, series, optimal, sharpen, own, load, removal
    };
    // The cases run in sequence on one area. Level 2 is checked from construction and no earlier
    // case changes it, so clicking it is the unchanged choice and level 3 the new one. The
    // colour-space case likewise needs a button other than the checked 9 to count as a change.
    const Case cases[] = {
        {"display mode", [&] { area.DeNoiseShowLumButton->click(); }, {1, 0, 0, 0, 0, 0, 0}},
        {"measuring areas on and off",
         [&] {
             // The second click also puts the global mode back for the cases that follow.
             area.DeNoiseShowButton->click();
             area.DeNoiseShowButton->click();
         },
         {2, 0, 0, 0, 0, 0, 0}},
        {"colour space", [&] { area.DeNoiseRGBButton[3]->click(); }, {0, 1, 0, 0, 0, 0, 0}},
        {"optimal preset", [&] { area.DeNoiseAutoButtonClick(); }, {0, 0, 1, 0, 0, 0, 0}},
        {"the same level", [&] { area.DeNoiseAutoLevel2Button->click(); }, {0, 0, 0, 0, 0, 0, 0}},
        {"another level", [&] { area.DeNoiseAutoLevel3Button->click(); }, {0, 0, 1, 0, 0, 0, 0}},
        {"sharpen preset", [&] { area.DeNoiseSharpenAutoButton->click(); }, {0, 0, 0, 1, 0, 0, 0}},
        {"own preset", [&] { area.DeNoiseOriginalButton->click(); }, {0, 0, 0, 0, 1, 0, 0}},
        {"dark/flat load", [&] { area.denoiseDarkFlatLoadButtonClicked(); }, {0, 0, 0, 0, 0, 1, 0}},
        {"dark removal", [&] { area.denoiseDarkDeleteButtonClicked(); }, {0, 0, 0, 0, 0, 0, 1}},
        {"dark/flat slider", [&] { area.deNoiseDarkFlatSigmaSliderChanged(); }, {0, 1, 0, 0, 0, 0, 0}},
        {"flat display", [&] { area.denoiseFlatShowButtonClicked(); }, {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (QSignalSpy* s : spies)
            s->clear();
        c.act();
        // All seven signals are checked for a case, so an action that sends an additional one
        // fails as well.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(spies[i]->count(), c.counts[i]) << c.what << " signal " << i;
    }
    area.denoiseFlatDeleteButtonClicked();
    // The last case cleared the spies and sent no removal, so the count of one is this call's.
    ASSERT_EQ(removal.count(), 1);
    // The signal's argument tells what is to be removed: false comes with the flat.
    EXPECT_FALSE(removal.at(0).at(0).toBool());
    // The mode is global and outlives the area; a dock test expects to find it at 0 after
    // construction.
    MP_UI_SetShowNoiseAreaMode(0);
}

} // namespace
