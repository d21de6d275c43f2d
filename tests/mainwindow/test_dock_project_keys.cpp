// The post-processing dock's group "PostProcessingDock" in project files: the
// round trip through the real main window (a photo from the command line, the
// project saved and opened again), and projects written by hand that lack the
// group or parts of it, carry keys only a hand puts there, or hold no numbers.
#include "mainwindow/mainwindow_fixture.h"

#include "engine/MP_calc.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/lightmoodarea.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/greyconversionarea.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/structurearea.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"
#include "postprocessing/structurearea.h"
#include "postprocessing/lightmoodarea.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QCheckBox>
#include <QSettings>

namespace {

// The MP_UI modes are set through free functions and belong to no window, so they would outlive
// the window of one test and reach the next.
class DockProjectKeys : public MainWindowTest {
protected:
    void TearDown() override
    {
        // Puts back the modes that the tests change, either directly or through the dock's
        // controls, before the base class tears down.
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetFilmTypeAfterPPMode(1);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetRadiusDisplayMode(0);
        MainWindowTest::TearDown();
    }
    // A photo handed over on the command line.
    std::unique_ptr<HDRMainWindow> Loaded()
    {
        auto w = Make("-rawdevelopment " + WritePhoto(Home() + "/photo.png", 120, 90));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(w->Document().Series(), nullptr);
        return w;
    }
    // Loads the dock's group from a project file holding `keys` (names without the group).
    void LoadKeys(HDRPostProcessingDockWidget& dock, const QVariantMap& keys)
    {
        const QString path = Home() + "/hand.noctaro";
        // QSettings adds to an existing file, so without this the keys of an earlier case would
        // remain in the project of the next one.
        QFile::remove(path);
        {
            // The inner block destroys the writer, which puts the keys on disk before the second
            // QSettings object reads them.
            QSettings out(path, QSettings::IniFormat);
            // Written for an empty map too, so that case gives a real project file in which just
            // the dock's group is absent.
            out.setValue("Noctaro/Version", 1);
            for (auto it = keys.begin(); it != keys.end(); ++it)
                out.setValue("PostProcessingDock/" + it.key(), it.value());
        }
        QSettings in(path, QSettings::IniFormat);
        dock.LoadProject(in, Home() + "/hand.noctarodata");
    }
    // The buttons count from 1 and the vector from 0: element 0 is button 1 and element 6 is
    // button 7.
    static std::vector<bool> Filters(HDRPostProcessingDockWidget& dock)
    {
        std::vector<bool> out;
        for (int i = 1; i <= 7; ++i)
            out.push_back(dock.Lists()->FilterButton(i)->isChecked());
        return out;
    }
    // Returns the index of the single checked button, -1 when none is checked and 99 when several
    // are. Comparing with 9 therefore also proves that no other colour space is checked.
    static int CheckedColourSpace(HDRPostProcessingDockWidget& dock)
    {
        int checked = -1;
        for (int i = 0; i < 10; ++i)
            if (dock.Denoise()->DeNoiseRGBButton[i]->isChecked())
                checked = checked < 0 ? i : 99;
        return checked;
    }
};

// Saves a changed dock and opens the project in the same window. Nothing is reset in between, so
// where the dock differs from the saved state afterwards, the opening caused it.
TEST_F(DockProjectKeys, SaveAndOpenRoundTrip)
{
    auto w = Loaded();
    HDRPostProcessingDockWidget& dock = *w->m_pPostProcessingDockWidget;
    // The user's state: two categories off, the panorama restriction and radius display on,
    // a grey tone, film type 5 at 0.8, night light, structure type 4, film type before the
    // chain, the eye colour space, the "homogen" level and the measuring areas shown.
    dock.Lists()->FilterButton(2)->click();
    dock.Lists()->FilterButton(5)->click();
    // Button 7 starts unchecked, unlike the first six, so this click turns it on while the two
    // clicks before turn theirs off.
    dock.Lists()->FilterButton(7)->click();
    dock.FilterStack()->PanoramaCheckBox()->setChecked(true);
    dock.FilterStack()->RadiusDisplayButton()->click();
    // The argument says whether the section is to be open: true here is read back below as
    // IsOpened() being true, and false as closed.
    dock.TonemappingSection()->Collapse(true);
    dock.PostProcessSection()->Collapse(false);
    dock.GreyConversion()->GreyScaleColorSlider->SetValueF(0.3f);
    dock.GreyConversion()->GreyScaleSaturationSlider->SetValueF(0.6f);
    // Read back from the sliders because they may round. The later comparisons are with what the
    // sliders held, not with 0.3 and 0.6.
    const float hue = dock.GreyConversion()->GreyScaleColorSlider->GetValueF(), intensity = dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF();
    dock.FilmTypes()->FilmTypComboBox->setCurrentIndex(5);
    dock.FilmTypes()->FilmTypIntensitySlider->SetValueF(0.8f);
    const float filmIntensity = dock.FilmTypes()->FilmTypIntensitySlider->GetValueF();
    MP_UI_SetTonemappingMultipleMode(2);
    // The mode was set behind the dock's back, so the buttons are brought in line with it; the
    // mode has to be set first.
    dock.LightMood()->setTonemappingMultipleButtonStateByMode();
    dock.Structure()->SetType(4);
    MP_UI_SetFilmTypeAfterPPMode(0);
    // Each button is set explicitly, so that exactly button 9 is checked whichever one was checked
    // before.
    for (int i = 0; i < 10; ++i)
        dock.Denoise()->DeNoiseRGBButton[i]->setChecked(i == 9);
    dock.Denoise()->DeNoiseAutoLevel2Button->setChecked(true);
    dock.Denoise()->DeNoiseShowButton->setChecked(true);
    dock.Denoise()->SetDeNoiseBeforeIso(800.0f);
    const std::vector<bool> filters = Filters(dock);
    // Stops here if the clicks did not give the intended row, since the comparison after opening
    // would then prove nothing about it.
    ASSERT_EQ(filters, std::vector<bool>({true, false, true, true, false, true, true}));

    const QString project = Home() + "/keys.noctaro";
    ASSERT_TRUE(w->SaveProjectFromFilePath(project));
    {
        // Reads the saved file directly, in its own block so that this QSettings object is gone
        // before the window opens the project.
        QSettings file(project, QSettings::IniFormat);
        file.beginGroup("PostProcessingDock");
        // The exact number catches a key that is added or dropped by the saving code even when no
        // check below names it.
        EXPECT_EQ(file.allKeys().size(), 105);
        // Film type 5, light mood 2 and structure type 4 do reach the file. That the dock shows 0
        // for all three after opening is therefore decided by loading, not by saving.
        EXPECT_EQ(file.value("FilmTyp").toInt(), 5);
        EXPECT_EQ(file.value("TonemappingMultipleMode").toInt(), 2);
        EXPECT_EQ(file.value("StructureDetectionTyp").toInt(), 4);
        EXPECT_FLOAT_EQ(file.value("GreyScaleColor").toFloat(), hue);
        EXPECT_FLOAT_EQ(file.value("DeNoiseBeforeIso").toFloat(), 800.0f);
        // Loading understands this key, as HandWrittenGroups shows, but saving does not write it.
        EXPECT_FALSE(file.contains("SplittedModeExpertChecked"));
    }

    w->DocumentController().OpenProject(project);
    ASSERT_EQ(w->Document().ProjectPath(), project);
    EXPECT_EQ(Filters(dock), filters);
    EXPECT_TRUE(dock.FilterStack()->PanoramaCheckBox()->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_TRUE(dock.FilterStack()->RadiusDisplayButton()->isChecked());
    EXPECT_TRUE(dock.TonemappingSection()->IsOpened());
    EXPECT_FALSE(dock.PostProcessSection()->IsOpened());
    EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleColorSlider->GetValueF(), hue);
    EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF(), intensity);
    // Film type, light mood and structure come back reset; the film intensity stays.
    EXPECT_EQ(dock.FilmTypes()->FilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock.FilmTypes()->FilmTypResetButton->isEnabled());
    EXPECT_EQ(dock.FilmTypes()->FilmTypGrainingSlider->GetValueInt(), dock.FilmTypes()->FilmTypGrainingSlider->GetCenterValueInt());
    EXPECT_FLOAT_EQ(dock.FilmTypes()->FilmTypIntensitySlider->GetValueF(), filmIntensity);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(dock.LightMood()->TonemappingMultipleButton[0]->isChecked());
    EXPECT_FALSE(dock.LightMood()->TonemappingMultipleButton[2]->isChecked());
    EXPECT_EQ(dock.Structure()->Type(), 0);
    EXPECT_FLOAT_EQ(dock.Structure()->StructureDetectionSmoothSlider->GetValueF(), 0.25f);
    EXPECT_FLOAT_EQ(dock.Structure()->StructureDetectionSlider[3]->GetValueF(), 1.0f);
    // Unlike the film type itself, its place before the chain survives: the mode and the pair of
    // buttons have to agree on it.
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_TRUE(dock.FilmTypes()->FilmTypPreButton->isChecked());
    EXPECT_FALSE(dock.FilmTypes()->FilmTypPostButton->isChecked());
    EXPECT_EQ(CheckedColourSpace(dock), 9);
    EXPECT_TRUE(dock.Denoise()->DeNoiseAutoLevel2Button->isChecked());
    EXPECT_TRUE(dock.Denoise()->DeNoiseShowButton->isChecked());
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 1);
}

// A project without the group: the categories come back all checked whatever
// they were, the switches off, grey conversion at its defaults, the film type
// after the chain; the editing mode and the denoise buttons stay.
TEST_F(DockProjectKeys, ProjectWithoutTheGroup)
{
    auto w = Make();
    HDRPostProcessingDockWidget& dock = *w->m_pPostProcessingDockWidget;
    dock.Lists()->FilterButton(1)->click();
    dock.Lists()->FilterButton(7)->click();
    dock.FilterStack()->PanoramaCheckBox()->setChecked(true);
    dock.FilterStack()->RadiusDisplayButton()->setChecked(true);
    dock.GreyConversion()->GreyScaleColorSlider->SetValueF(0.1f);
    dock.Modes()->ExpertModeButton()->click();
    dock.Denoise()->DeNoiseRGBButton[4]->setChecked(true);
    dock.TonemappingSection()->Collapse(true);
    MP_UI_SetFilmTypeAfterPPMode(0);

    LoadKeys(dock, {});
    // Buttons 1 and 7 were both clicked before the load. The result is the default row, with the
    // first six checked and button 7 unchecked.
    EXPECT_EQ(Filters(dock), std::vector<bool>({true, true, true, true, true, true, false}));
    EXPECT_FALSE(dock.FilterStack()->PanoramaCheckBox()->isChecked());
    EXPECT_FALSE(dock.FilterStack()->RadiusDisplayButton()->isChecked());
    // The section was opened above, so a missing key closes it and does not leave it as it was.
    EXPECT_FALSE(dock.TonemappingSection()->IsOpened());
    // Hue 0.5 with intensity 0 is the default pair, and at the defaults there is nothing to reset,
    // hence the disabled button below.
    EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleColorSlider->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 0.0f);
    EXPECT_FALSE(dock.GreyConversion()->GreyScaleResetButton->isEnabled());
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_TRUE(dock.FilmTypes()->FilmTypPostButton->isChecked());
    // These two were changed before the load and keep their state: for them a missing key means no
    // change, not a default.
    EXPECT_TRUE(dock.Modes()->ExpertModeButton()->isChecked());
    EXPECT_TRUE(dock.Denoise()->DeNoiseRGBButton[4]->isChecked());
}

// Files written by hand: each case's keys, what the load then shows.
TEST_F(DockProjectKeys, HandWrittenGroups)
{
    auto w = Loaded();
    const QList<HDRPresetGroupBox*> tiles = w->m_pPresetsDockWidget->PresetGroupBoxes();
    // Without tiles the loop in the grey conversion case would check nothing and still pass.
    ASSERT_FALSE(tiles.isEmpty());
    HDRPostProcessingDockWidget& dock = *w->m_pPostProcessingDockWidget;
    // The checks capture the dock and the tiles by reference and run within this function, so both
    // are still alive then.
    struct Case {
        const char* name;
        QVariantMap keys;
        std::function<void()> check;
    } cases[] = {
        {"hue alone is ignored",
         {{"GreyScaleColor", 0.2f}},
         [&] {
             // The loop set the hue to 0.9 before loading, so 0.5 shows that the defaults were
             // applied: a hue without an intensity in the file does not count.
             EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleColorSlider->GetValueF(), 0.5f);
             EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 0.0f);
         }},
        {"grey conversion and source noise",
         {{"GreyScaleColor", 0.25f}, {"GreyScaleSaturation", 0.75f}, {"DeNoiseBeforeIso", 800.0f}},
         [&] {
             const float hue = dock.GreyConversion()->GreyScaleColorSlider->GetValueF();
             const float intensity = dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF();
             // The sliders move in steps, so they only come near the file's numbers. The tiles
             // below are compared with the slider values, which are what the dock passes on.
             EXPECT_NEAR(hue, 0.25f, 0.003f);
             EXPECT_NEAR(intensity, 0.75f, 0.01f);
             EXPECT_TRUE(dock.GreyConversion()->GreyScaleResetButton->isEnabled());
             // Every preset tile's chain takes the grey conversion and film type 0.
             for (HDRPresetGroupBox* tile : tiles) {
                 EXPECT_FLOAT_EQ(tile->PostProcessing()->GetGreyScaleColor(), hue);
                 EXPECT_FLOAT_EQ(tile->PostProcessing()->GetGreyScaleSaturation(), intensity);
             }
             EXPECT_FLOAT_EQ(dock.Denoise()->GetDeNoiseBeforeIso(), 800.0f);
         }},
        {"no numbers",
         {{"GreyScaleColor", "nan"}, {"GreyScaleSaturation", "abc"}, {"DeNoiseBeforeIso", "inf"}},
         [&] {
             // Qt converts the texts nan and inf to floats without an error, so a successful
             // conversion alone would let them through. The grey conversion falls back to its
             // defaults, while the source noise keeps the 123 set by the loop.
             EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleColorSlider->GetValueF(), 0.5f);
             EXPECT_FLOAT_EQ(dock.GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 0.0f);
             EXPECT_FLOAT_EQ(dock.Denoise()->GetDeNoiseBeforeIso(), 123.0f);
         }},
        {"eye colour space",
         {{"DeNoiseRGBButton0", false}, {"DeNoiseRGBButton1", false}, {"DeNoiseRGBButton2", false},
          {"DeNoiseRGBButton3", false}, {"DeNoiseRGBButton4", false}, {"DeNoiseRGBButton5", false},
          {"DeNoiseRGBButton6", false}, {"DeNoiseRGBButton7", false}, {"DeNoiseRGBButton8", false},
          {"DeNoiseRGBButton9", true}},
         [&] { EXPECT_EQ(CheckedColourSpace(dock), 9); }},
        {"structure type 4 opens as 0",
         {{"StructureDetectionTyp", 4}, {"StructureDetectionValueSmooth", 0.9f}},
         [&] {
             // The saved smoothing of 0.9 is dropped along with the type, and the slider shows
             // 0.25 as it does after the round trip.
             EXPECT_EQ(dock.Structure()->Type(), 0);
             EXPECT_FLOAT_EQ(dock.Structure()->StructureDetectionSmoothSlider->GetValueF(), 0.25f);
         }},
        {"editing mode by hand",
         {{"SplittedModeExpertChecked", true}, {"SplittedModeFinishChecked", false}},
         [&] {
             EXPECT_TRUE(dock.Modes()->ExpertModeButton()->isChecked());
             EXPECT_FALSE(dock.Modes()->FinishModeButton()->isChecked());
             EXPECT_FALSE(dock.PostProcessSection()->isHidden());
         }},
        {"categories from a partly unchecked row",
         {{"EnhanceButton", true}, {"GeometryButton", false}, {"ExposureButton", true},
          {"ColorizeButton", false}, {"SmoothButton", true}, {"ArtisticButton", false}},
         [&] { EXPECT_EQ(Filters(dock), std::vector<bool>({true, false, true, false, true, false, false})); }},
    };
    // The cases share one window, so the state left by one is the start of the next. The lines
    // before the load replace what the checks depend on.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row the clicks of old would have turned the wrong way.
        dock.Lists()->FilterButton(1)->setChecked(false);
        // Button 1 off and button 2 on is the opposite of what the last case expects, so that case
        // passes only if loading sets the buttons to the file's values.
        dock.Lists()->FilterButton(2)->setChecked(true);
        // A marker that no case writes to its file: finding 123 afterwards means that loading left
        // the source noise alone.
        dock.Denoise()->SetDeNoiseBeforeIso(123.0f);
        // No check expects a hue of 0.9, so a load that leaves the slider untouched cannot be
        // taken for one that restores the default.
        dock.GreyConversion()->GreyScaleColorSlider->SetValueF(0.9f);
        LoadKeys(dock, c.keys);
        c.check();
    }
}

} // namespace
