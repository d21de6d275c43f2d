// The denoise area of the post-processing dock: its state after construction,
// the display-mode and colour-space buttons, the measuring areas, the user's own
// preset, the resets of a new project, the EXIF line and the value labels.
#include "denoise_area_fixture.h"

#include "model/noisemeasure.h"
#include "postprocessing/ppcatalogue.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using denoisetest::DenoiseAreaTest;

class DenoiseAreaWithPreset : public DenoiseAreaTest {
protected:
    void SetUp() override
    {
        DenoiseAreaTest::SetUp();
        // A current preset: a re-run asks the main window for a computation.
        dock_->SetCurrentPostProcessing(&preset_);
        reruns_ = 0;
    }
    void TearDown() override
    {
        dock_->SetCurrentPostProcessing(nullptr);
        DenoiseAreaTest::TearDown();
    }
    QPushButton* Display(int mode) const
    {
        QPushButton* const b[7] = {dock_->DeNoiseShowRGBButton,   dock_->DeNoiseShowLumButton,
                                   dock_->DeNoiseShowColormapButton, dock_->DeNoiseShowRedButton,
                                   dock_->DeNoiseShowGreenButton, dock_->DeNoiseShowBlueButton,
                                   dock_->DeNoiseShowDifferenceButton};
        return b[mode];
    }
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
    ASSERT_NE(dock_->DeNoiseGroupBox, nullptr);
    EXPECT_EQ(dock_->DeNoiseGroupBox->title(), QStringLiteral("Rauschverhalten"));
    EXPECT_EQ(dock_->DeNoiseGroupBox->maximumWidth(), 285);
    EXPECT_EQ(dock_->ToolAreaGroup(QStringLiteral("Rauschverhalten")), dock_->DeNoiseGroupBox);
    EXPECT_TRUE(dock_->IsDeNoiseAutoPending());
    EXPECT_TRUE(dock_->DeNoiseRGBButton[9]->isChecked());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(dock_->DeNoiseRGBButton[i]->isChecked()) << i;
    ASSERT_FALSE(optionsWindow_.calls.empty());
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().r, 0.3f);
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().g, 0.5f);
    EXPECT_FLOAT_EQ(optionsWindow_.calls.back().b, 0.2f);
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    for (QPushButton* b : {dock_->DeNoiseAutoButton, dock_->DeNoiseSharpenAutoButton, dock_->DeNoiseOriginalButton}) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_TRUE(dock_->DeNoiseAutoLevel2Button->isChecked());
    EXPECT_TRUE(dock_->DeNoiseAutoLevel1Button->isHidden());
    EXPECT_TRUE(dock_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_TRUE(dock_->DeNoiseShowRGBButton->isChecked());
    EXPECT_EQ(dock_->GetDeNoiseChannelShowMode(), 0);
    EXPECT_TRUE(dock_->DeNoiseChannelDifferenceSlider->isHidden());
    EXPECT_EQ(dock_->DeNoiseChannelDifferenceSlider->GetValueInt(), 100);
    EXPECT_EQ(dock_->DifferenceSliderValue(), 0.0f);
    EXPECT_EQ(dock_->DeNoiseSourceValueLabel->text(), QStringLiteral("---"));
    EXPECT_EQ(dock_->DeNoiseResultValueLabel->text(), QStringLiteral("---"));
    EXPECT_TRUE(dock_->DeNoiseExifIsoLabel->text().isEmpty());
    EXPECT_TRUE(dock_->DeNoiseSourceIsoIcon->pixmap().isNull());
    EXPECT_EQ(dock_->DeNoiseAutoButton->size(), QSize(80, 34));
    EXPECT_EQ(dock_->DeNoiseRGBButton[0]->size(), QSize(16, 16));
    EXPECT_EQ(dock_->DeNoiseShowRGBButton->size(), QSize(24, 20));
    EXPECT_EQ(dock_->DeNoiseAutoButton->toolTip(),
              "<H3><p>" + HDRPostProcessingDockWidget::tr("tooltip optimales Preset auswählen") + "</p></H3><p></p>");
    // The dock answers for the pipeline and the document.
    EXPECT_EQ(Services::PostProcessingDock(), static_cast<Services::IPostProcessingDock*>(dock_));
    EXPECT_EQ(Model::NoiseDisplay(), static_cast<Model::INoiseDisplay*>(dock_));
    EXPECT_TRUE(dock_->Catalogue().IsKernelInWidgetList(QStringLiteral("MP_calcPixelDeNoiseLumHD")));
    EXPECT_FALSE(dock_->Catalogue().IsKernelInWidgetList(QStringLiteral("MP_calcPixelNoSuchKernel")));
    EXPECT_EQ(dock_->CurrentFilmType(), 0);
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
        EXPECT_EQ(dock_->GetDeNoiseChannelShowMode(), c.mode) << c.what;
        EXPECT_EQ(CheckedDisplays(), 1) << c.what;
        EXPECT_EQ(dock_->DeNoiseChannelDifferenceSlider->isVisibleTo(dock_), c.slider) << c.what;
        EXPECT_EQ(reruns_, c.reruns) << c.what;
        // Outside RGB the preset and level buttons are disabled; the display buttons never are.
        EXPECT_EQ(dock_->DeNoiseAutoButton->isEnabled(), c.mode == 0) << c.what;
        EXPECT_EQ(dock_->DeNoiseAutoLevel3Button->isEnabled(), c.mode == 0) << c.what;
        EXPECT_TRUE(Display(6)->isEnabled()) << c.what;
    }
    // The slider keeps its value while hidden; its changes re-run the preset.
    dock_->DeNoiseChannelDifferenceSlider->SetValueInt(150);
    Display(6)->click();
    EXPECT_EQ(dock_->DeNoiseChannelDifferenceSlider->GetValueInt(), 150);
    EXPECT_FLOAT_EQ(dock_->DifferenceSliderValue(), 0.5f);
    reruns_ = 0;
    emit dock_->DeNoiseChannelDifferenceSlider->valueUpdated();
    EXPECT_EQ(reruns_, 1);
}

TEST_F(DenoiseAreaWithPreset, MeasuringAreas)
{
    Display(1)->click();
    reruns_ = 0;
    dock_->DeNoiseShowButton->click();
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 1);
    EXPECT_TRUE(dock_->DeNoiseShowRGBButton->isChecked());
    EXPECT_FALSE(dock_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_FALSE(dock_->DeNoiseColorNoiseValueLabel->isHidden());
    EXPECT_FALSE(dock_->DeNoiseOriginalButton->isEnabled());
    EXPECT_FALSE(dock_->DeNoiseAutoLevel1Button->isEnabled());
    EXPECT_TRUE(dock_->DeNoiseShowButton->isEnabled());
    EXPECT_EQ(reruns_, 1);
    dock_->DeNoiseShowButton->click();
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 0);
    EXPECT_TRUE(dock_->DeNoiseColorNoiseCaptionLabel->isHidden());
    EXPECT_TRUE(dock_->DeNoiseOriginalButton->isEnabled());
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
    const float third = 0.3333333f;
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
        dock_->DeNoiseRGBButton[c.button]->click();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(dock_->DeNoiseRGBButton[i]->isChecked(), i == c.button) << c.what << " " << i;
        ASSERT_EQ(optionsWindow_.calls.size(), 1u) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].r, c.r) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].g, c.g) << c.what;
        EXPECT_EQ(optionsWindow_.calls[0].b, c.b) << c.what;
        EXPECT_EQ(merges_, c.change ? 1 : 0) << c.what;
        EXPECT_EQ(reruns_, c.change ? 1 : 0) << c.what;
        EXPECT_EQ(dock_->IsDenoiseRGBBFromImage(), c.button == 0) << c.what;
    }
    // Several checked (as a project may hold them): applied in index order, Eye last.
    dock_->DeNoiseRGBButton[3]->setChecked(true);
    optionsWindow_.calls.clear();
    dock_->SetDenoiseRGBBByButtonState();
    ASSERT_EQ(optionsWindow_.calls.size(), 2u);
    EXPECT_EQ(optionsWindow_.calls[0].r, 0.5f);
    EXPECT_EQ(optionsWindow_.calls[1].g, 0.5f);
}

TEST_F(DenoiseAreaTest, OwnPresetAndNewProjectResets)
{
    LoadSource(0.05f);
    dock_->DeNoiseAutoButtonClick();
    ASSERT_FALSE(dock_->IsDeNoiseAutoPending());
    computed_.clear();
    dock_->DeNoiseOriginalButton->click();
    EXPECT_TRUE(dock_->DeNoiseOriginalButton->isChecked());
    EXPECT_FALSE(dock_->DeNoiseAutoButton->isChecked());
    EXPECT_TRUE(dock_->DeNoiseAutoLevel2Button->isHidden());
    EXPECT_TRUE(library_->IsFilterButtonChecked(2));
    EXPECT_EQ(computed_.size(), 1u);  // the first visible percent tile

    dock_->DeNoiseAutoLevel3Button->setChecked(true);
    dock_->DeNoiseAutoLevel2Button->setChecked(false);
    dock_->DeNoiseRGBButton[9]->setChecked(false);
    dock_->DeNoiseRGBButton[4]->setChecked(true);
    dock_->DeNoiseShowButton->setChecked(true);
    dock_->DeNoiseShowLumButton->setChecked(true);
    dock_->DeNoiseShowRGBButton->setChecked(false);
    const QString shown = dock_->DeNoiseSourceValueLabel->text();
    dock_->ResetDeNoiseForNewProject();
    EXPECT_TRUE(dock_->IsDeNoiseAutoPending());
    EXPECT_FALSE(dock_->DeNoiseShowButton->isChecked());
    EXPECT_FALSE(dock_->DeNoiseOriginalButton->isChecked());
    EXPECT_TRUE(dock_->DeNoiseAutoLevel2Button->isChecked());
    EXPECT_FALSE(dock_->DeNoiseAutoLevel3Button->isChecked());
    EXPECT_TRUE(dock_->DeNoiseRGBButton[9]->isChecked());
    EXPECT_FALSE(dock_->DeNoiseRGBButton[4]->isChecked());
    EXPECT_EQ(dock_->GetDeNoiseChannelShowMode(), 0);
    // The last values stay until the next load.
    EXPECT_EQ(dock_->DeNoiseSourceValueLabel->text(), shown);
}

TEST_F(DenoiseAreaTest, ExifLineAndValueLabels)
{
    const std::pair<int, const char*> cases[] = {{800, "ISO 800  "}, {65535, "ISO > 60000  "}, {-1, "unbekannt  "}};
    for (const auto& [iso, text] : cases) {
        dock_->SetDeNoiseExifToLabel(iso);
        EXPECT_EQ(dock_->DeNoiseExifIsoLabel->text(), QString::fromUtf8(text)) << iso;
    }
    dock_->SetSourceNoiseLabel(Model::NoisePercentText(1.5f));
    EXPECT_EQ(dock_->DeNoiseSourceValueLabel->text(), QStringLiteral("99.9%"));
    dock_->SetSourceColorNoiseLabel(Model::ColorNoisePercentText(1.5f));
    EXPECT_EQ(dock_->DeNoiseColorNoiseValueLabel->text(), QStringLiteral(" 99.9%"));
    // The ISO icon: the step's theme icon at 64 x 20, or none where the theme lacks it.
    dock_->SetDeNoiseIconByValue(false, 0.05f);
    const QPixmap icon = dock_->DeNoiseResultIsoIcon->pixmap();
    EXPECT_TRUE(icon.isNull() || icon.size() == QSize(64, 20));
    dock_->ClearDeNoiseIcon(false);
    EXPECT_TRUE(dock_->DeNoiseResultIsoIcon->pixmap().isNull());
    // The result icon stores nothing; the source icon stores its step's ISO.
    dock_->SetDeNoiseIconByValue(false, 0.2f);
    EXPECT_EQ(dock_->GetDeNoiseBeforeIso(), 0.0f);
    dock_->SetDeNoiseIconByValue(true, 0.2f);
    EXPECT_EQ(dock_->GetDeNoiseBeforeIso(), 8000.0f);
}

TEST_F(DenoiseAreaTest, ExifLineInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(denoisetest::TranslationsFolder() + "hdrlumetra_en_GB.qm"));
    QCoreApplication::installTranslator(&english);
    dock_->SetDeNoiseExifToLabel(-1);
    EXPECT_EQ(dock_->DeNoiseExifIsoLabel->text(), QStringLiteral("unknown  "));
    QCoreApplication::removeTranslator(&english);
}

} // namespace

namespace {

// With the dock registered, a preset is read against the dock's catalogue: a
// chain naming a kernel the catalogue lacks makes its tile a load-failed one.
TEST_F(DenoiseAreaTest, PresetWithAnUnknownKernelBecomesALoadFailedTile)
{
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
        preset.ToSettings(path, true);
        return library_->Tiles()->CreateHDRPresetGroupBox(path, true);
    };
    HDRPresetGroupBox* known = write("noctaropp_vu_known.ini", "MP_calcPixelDeNoiseLumHD");
    HDRPresetGroupBox* unknown = write("noctaropp_vu_unknown.ini", "MP_calcPixelNoSuchKernel");
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    library_->Tiles()->ResetAllPresets();
    EXPECT_FALSE(known->m_bLoadFailed);
    EXPECT_TRUE(unknown->m_bLoadFailed);
}

} // namespace
