// The optimizer "Optimierungs-Assistent" in the real main window, driven through its
// own buttons and sliders as a user would if the area were shown, and through the
// dock's service as the pipeline's optimizer passes reach it.
#include "mainwindow/dock_assistants_fixture.h"

#include "options/hdroptionswindow.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/dockhost.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/optimizerarea.h"
#include "postprocessing/variantrun.h"
#include "widgets/hdrslider.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- Optimizer ---------------------------------------------------------------------------------

TEST_F(DockAssistants, TheOptimizerGrooveShowsOptimumAndTrend)
{
    HDROptimizerArea* area = dock()->Optimizer();
    const struct {
        float o, v;
        QString stops;
    } cases[] = {
        {0.5f, 0.5f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f"},
        {0.5f, 0.6f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.600000 #bfbfbf, stop:0.601000 #5f5f5f, "
         "stop:1 #5f5f5f"},
        {0.503f, 0.5f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #9f9f9f, stop:0.503000 #9f9f9f, stop:0.504000 #5f5f5f, "
         "stop:1 #5f5f5f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDROptimizerArea::CalcOptimizeSliderStylesheet(c.o, c.v), c.stops);

    // Through the rows' setters: 0.503 lands on 50 %, below its optimum.
    Services::IPostProcessingDock* service = dock()->RunSource();
    // The slider holds whole percents while the row remembers the exact optimum. That difference
    // of 0.003 is what the groove draws, as in the third case above.
    service->SetOptimizeGammaSliderValueF(0.503f);
    EXPECT_FLOAT_EQ(area->OptimizerSlider[1]->GetValueF(), 0.5f);
    EXPECT_EQ(area->OptimizerSlider[1]->InnerSlider()->styleSheet(), Groove(cases[2].stops));
    // 0.7 with the trend 0.5 puts the slider at 100 %, drawn at 0.99.
    service->SetOptimizeSharpenSliderValueF(0.5f);
    // The trend is the slider's distance from the optimum in tenths, halves going up: 0.95 - 0.5 =
    // 0.45 gives 0.5. The other tests show the same for negative distances, where -0.25 gives -0.2
    // and -0.15 gives -0.1.
    StepTo(area->OptimizerSlider[4], 95);
    ASSERT_FLOAT_EQ(area->Trend(4), 0.5f);
    service->SetOptimizeSharpenSliderValueF(0.7f);
    // 0.7 + 0.5 = 1.2 is beyond the scale and is cut to 1.0.
    EXPECT_FLOAT_EQ(area->OptimizerSlider[4]->GetValueF(), 1.0f);
    EXPECT_EQ(area->OptimizerSlider[4]->InnerSlider()->styleSheet(),
              Groove(HDROptimizerArea::CalcOptimizeSliderStylesheet(0.7f, 0.99f)));
    // The centre mark goes to the new optimum, not to the clamped value. The tolerance allows for
    // one percent step.
    EXPECT_NEAR(area->OptimizerSlider[4]->GetCenterValueF(), 0.7f, 0.011f);
}

// Separates three values: the optimum set by the service, the trend chosen by the user and the
// slider, which shows their sum. User actions recompute; setting a new optimum does not.
TEST_F(DockAssistants, TheTrendOutlivesNewOptimaAndSwitchingOnBringsBackTheStoredOne)
{
    HDROptimizerArea* area = dock()->Optimizer();
    Services::IPostProcessingDock* service = dock()->RunSource();
    service->SetOptimizeContrastSliderValueF(0.5f);
    QSignalSpy* recomputes = Recomputes();
    StepTo(area->OptimizerSlider[2], 25);
    EXPECT_EQ(recomputes->count(), 1);
    // 0.25 - 0.5 = -0.25, which becomes -0.2 in tenths.
    EXPECT_NEAR(service->OptimizeOffset(CPostProcessing::eOPTIMIZE_CONTRAST), -0.2f, 1e-6f);
    // The slider should show 0.4, 0.7 and then 0, as 0.1 - 0.2 is cut off at the bottom. The last
    // case matters most: the trend must stay -0.2 and not be worked out again from the clamped
    // slider.
    for (const float optimum : {0.6f, 0.9f, 0.1f}) {
        service->SetOptimizeContrastSliderValueF(optimum);
        EXPECT_NEAR(area->OptimizerSlider[2]->GetValueF(), std::max(optimum - 0.2f, 0.0f), 0.011f);
        EXPECT_NEAR(area->Trend(2), -0.2f, 1e-6f) << "the trend is kept";
    }
    EXPECT_EQ(recomputes->count(), 1) << "a new optimum computes nothing";

    area->OptimizerButton[2]->click();
    EXPECT_TRUE(service->IsOptimizeButtonOn(CPostProcessing::eOPTIMIZE_CONTRAST));
    // Nothing has been stored for this row, so the trend brought back is 0 and the -0.2 set by
    // hand is gone.
    EXPECT_FLOAT_EQ(area->Trend(2), 0.0f) << "switching on brings back the stored trend";
    // One from the slider step and one from the switch.
    EXPECT_EQ(recomputes->count(), 2);
    StepTo(area->OptimizerSlider[2], 50);
    area->OptimizerButton[2]->click();
    EXPECT_FALSE(service->IsOptimizeButtonOn(CPostProcessing::eOPTIMIZE_CONTRAST));
    EXPECT_GT(area->Trend(2), 0.0f) << "switching off keeps the trend";

    // "Alle aktivieren" recomputes and leaves every switch as it was.
    area->OptimizerButton[0]->click();
    // Taken again after the click on row 0, so that the count starts at zero and holds just the
    // two buttons below.
    recomputes = Recomputes();
    area->m_pOptimizeAllActiveButton->click();
    area->m_pOptimizeAllInActiveButton->click();
    EXPECT_EQ(recomputes->count(), 2);
    // Row 0 was on and row 3 off before the two buttons; checking one of each shows that neither
    // button switches anything.
    EXPECT_TRUE(area->OptimizerButton[0]->isChecked());
    EXPECT_FALSE(area->OptimizerButton[3]->isChecked());
}

// Runs the reset three times: refused, accepted with the post-processing view off, and accepted
// with the view on when the file is already gone.
TEST_F(DockAssistants, TheOptimizerResetDeletesItsFileAndEveryTrend)
{
    HDROptimizerArea* area = dock()->Optimizer();
    const QString ini = PPDock::PerUserFolder() + "optimizer.ini";
    // A failed ASSERT inside the lambda leaves just the lambda, not the test. The folder is
    // created first, since opening a file for writing does not create its path.
    const auto writeIni = [&ini] {
        QDir().mkpath(QFileInfo(ini).path());
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Optimizer]\n");
    };
    Services::IPostProcessingDock* service = dock()->RunSource();
    service->SetOptimizeDenoiseSliderValueF(0.4f);
    // 0.55 - 0.4 = 0.15, kept as 0.2.
    StepTo(area->OptimizerSlider[0], 55);
    ASSERT_NEAR(area->Trend(0), 0.2f, 1e-6f);
    EXPECT_FALSE(area->m_pOptimizeResetButton->isEnabled()) << "nothing enables the button";

    // The safety question answered no keeps everything.
    writeIni();
    SetConfirmations(true);
    // The answer has to be arranged before the call, because a message box blocks until it is
    // closed.
    AnswerNextMessageBox(false);
    // The slot is called directly: click() does nothing on a disabled button.
    area->optimizeResetButtonClicked();
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_NEAR(area->Trend(0), 0.2f, 1e-6f);

    SetConfirmations(false);
    {
        // Changes the action's checked state without running what is connected to it, so that no
        // recompute of its own blurs the count.
        const QSignalBlocker block(window_->postProcessingAct);
        window_->postProcessingAct->setChecked(false);
    }
    QSignalSpy* recomputes = Recomputes();
    area->optimizeResetButtonClicked();
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_FLOAT_EQ(area->Trend(0), 0.0f);
    EXPECT_FLOAT_EQ(area->OptimizerSlider[0]->GetValueF(), 0.4f) << "back on the optimum";
    EXPECT_EQ(recomputes->count(), 0) << "the post-processing view is off";

    {
        const QSignalBlocker block(window_->postProcessingAct);
        window_->postProcessingAct->setChecked(true);
    }
    area->optimizeResetButtonClicked();
    // The file was deleted by the previous reset. The reset still goes through to its end, and
    // with the view on again it computes once.
    EXPECT_EQ(recomputes->count(), 1) << "a missing file is no error";
}

// A browser that shows nothing and answers as scripted.
class ScriptedBrowser : public IVariantBrowser {
public:
    // Notes the pointer without copying the picture. Slots grow on demand and new ones start as
    // null, so indexes may arrive in any order; passing null empties a slot.
    void SetImageBufferPointer(unsigned char* buffer, int index, int, int) override
    {
        if (index >= int(pictures.size()))
            pictures.resize(size_t(index) + 1);
        pictures[size_t(index)] = buffer;
    }
    void SetReferenceVariant(int index) override { reference = index; }
    // Counts the filled slots at the moment the browser would be showing them. Later is too late,
    // as the area is expected to clear every slot once the browser has closed.
    int Exec(int count, const QStringList& names) override
    {
        shown = count;
        captions = names;
        filled = int(std::count_if(pictures.begin(), pictures.end(), [](unsigned char* p) { return p != nullptr; }));
        return answer;
    }
    // Borrowed pointers: the browser neither reads nor frees them.
    std::vector<unsigned char*> pictures;
    QStringList captions;
    // The reference starts at a number that is no combo index, so a run that never sets it can't
    // match by chance.
    int reference = -9, shown = 0, filled = 0, answer = -1;
};

class BrowserHost : public PPPresets::IHost {
public:
    IVariantBrowser* VariantBrowser() override { return &browser; }
    // With an empty vector the result is null and width and height are left untouched, so a caller
    // must test the pointer first. Otherwise the buffer still belongs to the vector and is valid
    // until that is changed.
    unsigned short* ResultBuffer(int* width, int* height) override
    {
        if (result.empty())
            return nullptr;
        *width = 4;
        *height = 2;
        return result.data();
    }
    ScriptedBrowser browser;
    // Three values for each pixel of a 4 by 2 picture, 24 in all.
    std::vector<unsigned short> result = std::vector<unsigned short>(4 * 2 * 3, 0x8000);
};

TEST_F(DockAssistants, TheOptimizerBrowserComputesEveryTypeAndRestoresTheStartUnlessChosen)
{
    HDROptimizerArea* area = dock()->Optimizer();
    BrowserHost host;
    // Declared after the host and so destroyed before it: the registration never outlives the
    // object it points to.
    const Registered<PPPresets::IHost> registered(&host, &PPPresets::Host(), &PPPresets::SetHost);
    GUI::CComboBox* combo = area->m_pOptimizeTypComboBox;
    combo->setCurrentIndex(2);
    const struct {
        // An answer of 0 or more chooses that type; -1 and -2 bring back the type the run started
        // from. The runs build on each other: 2 becomes 5, stays 5 twice, and then becomes 0.
        int answer, type;
    } cases[] = {{5, 5}, {-1, 5}, {-2, 5}, {0, 0}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Assigning a new browser in place clears the notes of the last run while its address,
        // which the host hands out, stays the same.
        host.browser = ScriptedBrowser();
        host.browser.answer = c.answer;
        // Read before the click, because the run steps the combo box through every type.
        const int start = combo->currentIndex();
        // The first run asks to switch the tonal value and the clarity rows on.
        if (first)
            AnswerNextMessageBox(true);
        QSignalSpy* recomputes = Recomputes();
        area->m_pOptimizeTypBrowserButton->click();
        EXPECT_EQ(host.browser.shown, 8);
        EXPECT_EQ(host.browser.filled, 8) << "a picture per type";
        EXPECT_EQ(host.browser.captions.value(7), combo->itemText(7));
        EXPECT_EQ(host.browser.reference, start);
        for (unsigned char* slot : host.browser.pictures)
            EXPECT_EQ(slot, nullptr) << "no picture is left behind in the browser";
        EXPECT_EQ(combo->currentIndex(), c.answer >= 0 ? c.type : start);
        const int ask = first ? 2 : 0;
        // Each run computes 8 types, plus one final pass for the type that remains, except after
        // -2. The first run adds 2 for the rows it switches on. That makes 11, 9, 8 and 9.
        EXPECT_EQ(recomputes->count(), ask + 8 + (c.answer == -2 ? 0 : 1));
        EXPECT_TRUE(area->OptimizerButton[1]->isChecked());
        EXPECT_TRUE(area->OptimizerButton[2]->isChecked());
        first = false;
    }
    // Without a result buffer a type gets no picture, and nothing is read from null.
    host.browser = ScriptedBrowser();
    // An empty vector makes ResultBuffer return null. All 8 types are still offered, just without
    // pictures.
    host.result.clear();
    area->m_pOptimizeTypBrowserButton->click();
    EXPECT_EQ(host.browser.shown, 8);
    EXPECT_EQ(host.browser.filled, 0);
}

// Compares the whole sequence of requests and not just the last one. Thumbnails are stopped before
// the browser's own runs and asked for again at the end, whether a type was chosen or not; after
// -2 the final request must be missing.
TEST_F(DockAssistants, TheOptimizerBrowserStopsTheThumbnailsAndMakesThemAgainUnlessClosedForANewProject)
{
    HDROptimizerArea* area = dock()->Optimizer();
    BrowserHost host;
    const Registered<PPPresets::IHost> registered(&host, &PPPresets::Host(), &PPPresets::SetHost);
    // Both rows on: no question.
    area->OptimizerButton[CPostProcessing::eOPTIMIZE_GAMMA]->click();
    area->OptimizerButton[CPostProcessing::eOPTIMIZE_CONTRAST]->click();
    const struct {
        int answer;
        QList<bool> requests;
    } cases[] = {{3, {false, false, true}}, {-1, {false, false, true}}, {-2, {false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        host.browser = ScriptedBrowser();
        host.browser.answer = c.answer;
        // A new spy for each case, so the requests of one run don't run on into the next.
        QSignalSpy thumbnails(area, &HDROptimizerArea::thumbnailsRequested);
        area->m_pOptimizeTypBrowserButton->click();
        QList<bool> requests;
        for (const QList<QVariant>& args : thumbnails)
            requests.append(args.at(0).toBool());
        EXPECT_EQ(requests, c.requests);
    }
}

// Saving writes the area's record under the optimizer's keys; loading reads none of them back.
TEST_F(DockAssistants, TheProjectKeepsTheOptimizerValuesAndALoadLeavesThemAsTheyAre)
{
    HDROptimizerArea* area = dock()->Optimizer();
    Services::IPostProcessingDock* service = dock()->RunSource();
    service->SetOptimizeColorSliderValueF(0.5f);
    // 0.65 - 0.5 = 0.15, kept as a trend of 0.2.
    StepTo(area->OptimizerSlider[CPostProcessing::eOPTIMIZE_COLOR], 65);
    area->OptimizerButton[CPostProcessing::eOPTIMIZE_GAMMA]->click();
    area->m_pOptimizeOpacitySlider->SetValueF(0.6f);
    const CPostProcessing::SOptimizerSettings shown = area->Values();
    ASSERT_NEAR(shown.offset[CPostProcessing::eOPTIMIZE_COLOR], 0.2f, 1e-6f);
    EXPECT_EQ(service->OptimizerOpacity(), shown.opacity);

    const QString path = Home() + "/optimizer.noctaro";
    {
        // The block destroys the writing QSettings, which flushes it to disk, before a second one
        // opens the same file to read.
        QSettings out(path, QSettings::IniFormat);
        dock()->SaveProject(out, QString());
    }
    QSettings in(path, QSettings::IniFormat);
    EXPECT_NEAR(in.value("PostProcessingDock/m_pOptimizeOpacitySlider").toFloat(), 0.6f, 0.011f);
    // Parts of the stored keys, in the order of the eOPTIMIZE_ values that index them below. The
    // two must stay in step.
    const char* const rows[] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i) {
        SCOPED_TRACE(rows[i]);
        const QString stem = QStringLiteral("PostProcessingDock/Optimizer") + rows[i];
        EXPECT_EQ(in.value(stem + "Checked").toBool(), i == CPostProcessing::eOPTIMIZE_GAMMA);
        EXPECT_NEAR(in.value(stem + "Trend").toFloat(), i == CPostProcessing::eOPTIMIZE_COLOR ? 0.2f : 0.0f, 1e-6f);
    }

    // Moves the live values away from the saved ones: gamma goes off and colour to -0.1. Without
    // this, a load that did restore them would go unnoticed.
    area->OptimizerButton[CPostProcessing::eOPTIMIZE_GAMMA]->click();
    StepTo(area->OptimizerSlider[CPostProcessing::eOPTIMIZE_COLOR], 35);
    const CPostProcessing::SOptimizerSettings changed = area->Values();
    dock()->LoadProject(in, QString());
    const CPostProcessing::SOptimizerSettings loaded = area->Values();
    // Exact comparison is right even for the floats, since nothing may have touched them.
    EXPECT_EQ(loaded.type, changed.type);
    EXPECT_EQ(loaded.opacity, changed.opacity);
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i) {
        EXPECT_EQ(loaded.on[i], changed.on[i]) << i;
        EXPECT_EQ(loaded.offset[i], changed.offset[i]) << i;
    }
    // States the live values outright: reading the file back would have given true here and 0.2
    // for the colour.
    EXPECT_FALSE(loaded.on[CPostProcessing::eOPTIMIZE_GAMMA]);
    EXPECT_NEAR(loaded.offset[CPostProcessing::eOPTIMIZE_COLOR], -0.1f, 1e-6f);
}

} // namespace
