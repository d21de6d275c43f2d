// The post-processing dock's hidden optimizer assistant in the real main window,
// driven through its own buttons and sliders as a user would if the area were
// shown, with the preset library's presets and the bound preset as the receivers
// of its values.
#include "mainwindow/dock_assistants_fixture.h"

#include "options/hdroptionswindow.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/dockhost.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/variantrun.h"
#include "widgets/hdrslider.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- Optimizer ---------------------------------------------------------------------------------

TEST_F(DockAssistants, TheOptimizerGrooveShowsOptimumAndTrend)
{
    // In each row o is the optimum and v the slider value. The light band runs from the smaller to
    // the larger of the two, with a dark stop 0.001 outside either end. It is #bfbfbf when v is at
    // or above o and #9f9f9f when v is below. Equal values collapse to a single light stop, as in
    // the first row.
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
        EXPECT_EQ(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(c.o, c.v), c.stops);

    // Through the rows' setters: 0.503 lands on 50 %, below its optimum.
    Services::IPostProcessingDock* service = dock();
    // The slider rounds to 0.5 but the groove keeps the unrounded optimum, so the style sheet has
    // to equal the third row, o = 0.503 and v = 0.5, and not the first.
    service->SetOptimizeGammaSliderValueF(0.503f);
    EXPECT_FLOAT_EQ(dock()->OptimizerSlider[1]->GetValueF(), 0.5f);
    EXPECT_EQ(dock()->OptimizerSlider[1]->InnerSlider()->styleSheet(), Groove(cases[2].stops));
    // 0.7 with the trend 0.5 puts the slider at 100 %, drawn at 0.99.
    service->SetOptimizeSharpenSliderValueF(0.5f);
    // The trend is the slider value minus the optimum. The 0.5 asserted next means the slider
    // ended at 100 %, five points above the 95 passed in; the other StepTo calls here show the
    // same five points.
    StepTo(dock()->OptimizerSlider[4], 95);
    ASSERT_FLOAT_EQ(dock()->OptimizerTrend(4), 0.5f);
    // Optimum 0.7 plus trend 0.5 gives 1.2, which the slider limits to 1.0. With v = 0.99 the
    // closing dark stop falls at 0.991 and still lies before the final stop at 1.
    service->SetOptimizeSharpenSliderValueF(0.7f);
    EXPECT_FLOAT_EQ(dock()->OptimizerSlider[4]->GetValueF(), 1.0f);
    EXPECT_EQ(dock()->OptimizerSlider[4]->InnerSlider()->styleSheet(),
              Groove(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.7f, 0.99f)));
    EXPECT_NEAR(dock()->OptimizerSlider[4]->GetCenterValueF(), 0.7f, 0.011f);
}

TEST_F(DockAssistants, TheTrendOutlivesNewOptimaAndSwitchingOnBringsBackTheStoredOne)
{
    Services::IPostProcessingDock* service = dock();
    service->SetOptimizeContrastSliderValueF(0.5f);
    // Taken after the first optimum is set, so the count covers the user's step and what follows
    // it.
    QSignalSpy* recomputes = Recomputes();
    // The slider ends at 30 %, which is 0.2 below the optimum of 0.5.
    StepTo(dock()->OptimizerSlider[2], 25);
    EXPECT_EQ(recomputes->count(), 1);
    EXPECT_NEAR(service->OptimizeOffset(Services::IPostProcessingDock::eOPTIMIZE_CONTRAST), -0.2f, 1e-6f);
    // With the trend at -0.2 the slider goes to 0.4, then 0.7, then to 0 because 0.1 - 0.2 is
    // negative. The limit applies to the slider alone; the trend stays -0.2, so a later higher
    // optimum still gets the full offset.
    for (const float optimum : {0.6f, 0.9f, 0.1f}) {
        service->SetOptimizeContrastSliderValueF(optimum);
        EXPECT_NEAR(dock()->OptimizerSlider[2]->GetValueF(), std::max(optimum - 0.2f, 0.0f), 0.011f);
        EXPECT_NEAR(dock()->OptimizerTrend(2), -0.2f, 1e-6f) << "the trend is kept";
    }
    EXPECT_EQ(recomputes->count(), 1) << "a new optimum computes nothing";

    dock()->OptimizerButton[2]->click();
    EXPECT_TRUE(service->IsOptimizeButtonOn(Services::IPostProcessingDock::eOPTIMIZE_CONTRAST));
    EXPECT_FLOAT_EQ(dock()->OptimizerTrend(2), 0.0f) << "switching on brings back the stored trend";
    EXPECT_EQ(recomputes->count(), 2);
    // The optimum is still 0.1 from the loop, so this step leaves a clearly positive trend that
    // differs from the stored 0.
    StepTo(dock()->OptimizerSlider[2], 50);
    dock()->OptimizerButton[2]->click();
    EXPECT_FALSE(service->IsOptimizeButtonOn(Services::IPostProcessingDock::eOPTIMIZE_CONTRAST));
    EXPECT_GT(dock()->OptimizerTrend(2), 0.0f) << "switching off keeps the trend";

    // "Alle aktivieren" recomputes and leaves every switch as it was.
    dock()->OptimizerButton[0]->click();
    // A fresh spy leaves out the click on row 0 just before, so the 2 expected below is one
    // recompute for each of the two buttons.
    recomputes = Recomputes();
    dock()->m_pOptimizeAllActiveButton->click();
    dock()->m_pOptimizeAllInActiveButton->click();
    EXPECT_EQ(recomputes->count(), 2);
    EXPECT_TRUE(dock()->OptimizerButton[0]->isChecked());
    EXPECT_FALSE(dock()->OptimizerButton[3]->isChecked());
}

TEST_F(DockAssistants, TheOptimizerResetDeletesItsFileAndEveryTrend)
{
    const QString ini = PPDock::PerUserFolder() + "optimizer.ini";
    // The folder is created first because QFile does not create missing folders. The file is
    // closed when the lambda ends, before the reset looks for it. A failing assertion leaves only
    // the lambda, not the test.
    const auto writeIni = [&ini] {
        QDir().mkpath(QFileInfo(ini).path());
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Optimizer]\n");
    };
    Services::IPostProcessingDock* service = dock();
    service->SetOptimizeDenoiseSliderValueF(0.4f);
    StepTo(dock()->OptimizerSlider[0], 55);
    ASSERT_NEAR(dock()->OptimizerTrend(0), 0.2f, 1e-6f);
    EXPECT_FALSE(dock()->m_pOptimizeResetButton->isEnabled()) << "nothing enables the button";

    // The safety question answered no keeps everything.
    writeIni();
    SetConfirmations(true);
    // Arranged before the call, because the question comes up while the slot is still running.
    AnswerNextMessageBox(false);
    // The slot is called directly: the button is disabled, and click() does nothing on a disabled
    // button.
    dock()->optimizeResetButtonClicked();
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_NEAR(dock()->OptimizerTrend(0), 0.2f, 1e-6f);

    SetConfirmations(false);
    {
        // With its signals blocked the action changes its checked state without starting whatever
        // its toggling is connected to; the reset sees just the state.
        const QSignalBlocker block(window_->postProcessingAct);
        window_->postProcessingAct->setChecked(false);
    }
    QSignalSpy* recomputes = Recomputes();
    dock()->optimizeResetButtonClicked();
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_FLOAT_EQ(dock()->OptimizerTrend(0), 0.0f);
    EXPECT_FLOAT_EQ(dock()->OptimizerSlider[0]->GetValueF(), 0.4f) << "back on the optimum";
    EXPECT_EQ(recomputes->count(), 0) << "the post-processing view is off";

    {
        const QSignalBlocker block(window_->postProcessingAct);
        window_->postProcessingAct->setChecked(true);
    }
    // The file went with the previous reset, so this call meets a missing one. The same spy goes
    // from 0 to 1 because the view is on again.
    dock()->optimizeResetButtonClicked();
    EXPECT_EQ(recomputes->count(), 1) << "a missing file is no error";
}

// A browser that shows nothing and answers as scripted.
class ScriptedBrowser : public IVariantBrowser {
public:
    void SetImageBufferPointer(unsigned char* buffer, int index, int, int) override
    {
        // Slots added by growing hold null, so an index that was skipped is not counted as a
        // picture.
        if (index >= int(pictures.size()))
            pictures.resize(size_t(index) + 1);
        pictures[size_t(index)] = buffer;
    }
    void SetReferenceVariant(int index) override { reference = index; }
    // The pictures are counted here because the run takes its pointers back after the answer; a
    // count made after the click would find none.
    int Exec(int count, const QStringList& names) override
    {
        shown = count;
        captions = names;
        filled = int(std::count_if(pictures.begin(), pictures.end(), [](unsigned char* p) { return p != nullptr; }));
        return answer;
    }
    std::vector<unsigned char*> pictures;
    QStringList captions;
    int reference = -9, shown = 0, filled = 0, answer = -1;
};

class BrowserHost : public PPPresets::IHost {
public:
    IVariantBrowser* VariantBrowser() override { return &browser; }
    unsigned short* ResultBuffer(int* width, int* height) override
    {
        // Without a result the sizes are left untouched, so a caller has to test the pointer
        // before using them.
        if (result.empty())
            return nullptr;
        *width = 4;
        *height = 2;
        return result.data();
    }
    ScriptedBrowser browser;
    std::vector<unsigned short> result = std::vector<unsigned short>(4 * 2 * 3, 0x8000);
};

TEST_F(DockAssistants, TheOptimizerBrowserComputesEveryTypeAndRestoresTheStartUnlessChosen)
{
    BrowserHost host;
    const Registered<PPPresets::IHost> registered(&host, &PPPresets::Host(), &PPPresets::SetHost);
    GUI::CComboBox* combo = dock()->m_pOptimizeTypComboBox;
    combo->setCurrentIndex(2);
    const struct {
        int answer, type;
    } cases[] = {{5, 5}, {-1, 5}, {-2, 5}, {0, 0}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The host hands out the address of this member. Assigning a new value clears the record
        // of the previous run and keeps that address valid.
        host.browser = ScriptedBrowser();
        host.browser.answer = c.answer;
        const int start = combo->currentIndex();
        // The first run asks to switch the tonal value and the clarity rows on.
        if (first)
            AnswerNextMessageBox(true);
        QSignalSpy* recomputes = Recomputes();
        dock()->m_pOptimizeTypBrowserButton->click();
        EXPECT_EQ(host.browser.shown, 8);
        EXPECT_EQ(host.browser.filled, 8) << "a picture per type";
        EXPECT_EQ(host.browser.captions.value(7), combo->itemText(7));
        EXPECT_EQ(host.browser.reference, start);
        for (unsigned char* slot : host.browser.pictures)
            EXPECT_EQ(slot, nullptr) << "no picture is left behind in the browser";
        EXPECT_EQ(combo->currentIndex(), c.answer >= 0 ? c.type : start);
        const int ask = first ? 2 : 0;
        // Eight computations for the eight types, plus one for the type that ends up applied,
        // except after -2. The first run adds two for switching on the rows: 2 + 8 + 1 = 11, then
        // 9, 8 and 9.
        EXPECT_EQ(recomputes->count(), ask + 8 + (c.answer == -2 ? 0 : 1));
        EXPECT_TRUE(dock()->OptimizerButton[1]->isChecked());
        EXPECT_TRUE(dock()->OptimizerButton[2]->isChecked());
        first = false;
    }
    // Without a result buffer a type gets no picture, and nothing is read from null.
    host.browser = ScriptedBrowser();
    // An empty vector makes ResultBuffer() return null. No message box answer is needed, since
    // both rows are on since the first run.
    host.result.clear();
    dock()->m_pOptimizeTypBrowserButton->click();
    EXPECT_EQ(host.browser.shown, 8);
    EXPECT_EQ(host.browser.filled, 0);
}

} // namespace
