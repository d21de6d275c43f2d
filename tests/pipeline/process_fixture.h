// Shared by the preset-run tests and the tests of what the caller shows of a
// run: operator builders, fakes of the image analysis and of the windows a
// result reaches, and a fixture with both working buffers filled.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "pipeline/pipeline_fakes.h"
#include "pipeline/postprocessing.h"

namespace processtest {

using namespace pipelinetest;

inline const char* const kLumHD = "MP_calcPixelDeNoiseLumHD";
inline const char* const kLumUHD = "MP_calcPixelDeNoiseLumUHD";
inline const char* const kLumIterHD = "MP_calcPixelDeNoiseLumIterHD";
inline const char* const kTM = "MP_calcPixelTMmeanlog";

inline SParameter Geo(float firstSlotType = 0.0f)
{
    SParameter g;
    g.eType = eGEO;
    g.pfValues[0] = firstSlotType;
    return g;
}

inline SOperator Operator(const char* kernel, std::initializer_list<SParameter> params)
{
    SOperator op;
    op.sKernel = kernel;
    // Drops the 12 characters of "MP_calcPixel", so "MP_calcPixelBasicTools" becomes "BasicTools";
    // a kernel name without that prefix would lose part of its own name.
    op.sName = QString(kernel).mid(12);
    // Derived from sKernel, so the kernel name must be set first.
    op.uiID = SOperator::IdOf(op.sKernel);
    for (const SParameter& p : params)
        op.aParameters.append(p);
    return op;
}

// The curve is flat: y is 1 at x = 0, 0.2, 0.4, 0.6, 0.8 and 1. The opacity is the second value of
// the combo parameter, after the choice 3.
inline SOperator LumHD(float strength = 0.3f, float quality = 0.223f, float opacity = 80.0f)
{
    return Operator(kLumHD, {Param(eSLIDER, {strength}), Param(eSLIDER, {quality}),
                             Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                             Param(eCOMBO, {3, opacity}), Geo(1.0f)});
}

inline SOperator BasicTools(float contrast) // 0.5: neutral
{
    return Operator("MP_calcPixelBasicTools",
                    {Param(eSLIDER, {0.5f}), Param(eSLIDER, {contrast}), Param(eSLIDER, {0.5f}),
                     Param(eSPLINE, {0, 1, 1, 1}), Param(eCOMBO, {0, 100}), Geo()});
}

inline SOperator ToneMapping()
{
    return Operator(kTM, {Param(eSLIDER, {0.4f}), Param(eSLIDER, {0.6f}), Param(eSLIDER, {0.5f}),
                          Param(eSLIDER, {0.2f}), Param(eSLIDER, {0.7f}), Param(eSPLINE, {0, 1, 1, 1}),
                          Param(eCOMBO, {0, 100}), Geo(1.0f)});
}

class FakeAnalysis : public Services::IImageAnalysis {
public:
    float noise = 0.2f;
    // Modes in call order. A difference conversion is entered as 6, so one list shows the order of
    // both kinds.
    std::vector<int> converted;
    int rectangles = 0;
    void SetLuminanceRGBFromBuffer(const unsigned short*, int, int) override {}
    float GetOptimizeDeNoiseValue(int, int, const unsigned short*, int) override { return noise; }
    void ShowDeNoiseRectangles(int, int, unsigned short*) override { ++rectangles; }
    void ChannelConvert(int mode, unsigned short*, int, int) override { converted.push_back(mode); }
    void ChannelConvertDifference(unsigned short* rgb, const unsigned short*, int w, int h, float) override
    {
        converted.push_back(6);
        // Overwrites all three channels with one value, so a test can tell this conversion from
        // ChannelConvert, which leaves the pixels alone.
        std::fill(rgb, rgb + size_t(w) * h * 3, 32767);
    }
    float CalcOptimizeDeNoiseValue(int, int, const unsigned short*, int) override { return noise; }
    float CalcOptimizeSharpenValue(int, int, int, const unsigned short*) override { return 0.0f; }
    float CalcOptimizeGammaValue(int, int, const unsigned short*) override { return 0.5f; }
    float CalcOptimizeColorValue(int, int, const unsigned short*) override { return 0.0f; }
    float CalcOptimizeContrastValue(int, int, const unsigned short*) override { return 0.01f; }
};

class FakeMainWindow : public Services::IMainWindow, public Services::IDocumentImages {
public:
    int fits = 0, saveEnabled = 0, counter = 0, titles = 0;
    // An empty vector stands for a missing image: its getter then returns null but still reports
    // masterW and masterH.
    std::vector<uint16_t> master, processed;
    // One size serves both images, and nothing here ties it to the vectors' lengths, so a test
    // that fills them sets it too.
    int masterW = 0, masterH = 0;
    std::vector<std::pair<QString, int>> statistics;
    void FitToScreenOnFirstCalculation() override { ++fits; }
    void EnableSaveProjectAction() override { ++saveEnabled; }
    int IncrementChangeCounter() override { return ++counter; }
    void UpdateWindowTitle() override { ++titles; }
    unsigned short* GetActualMasterBuffer(int* w, int* h) override
    {
        *w = masterW;
        *h = masterH;
        return master.empty() ? nullptr : master.data();
    }
    unsigned short* GetActualPPBuffer(int* w, int* h) override
    {
        *w = masterW;
        *h = masterH;
        return processed.empty() ? nullptr : processed.data();
    }
    bool HasStatistic() const override { return true; }
    void HandleStatisticValue(const QString& name, int value) override { statistics.push_back({name, value}); }
};

class FakeTimeline : public Services::ITimeline {
public:
    int unselected = 0;
    void SetAllUnselected() override { ++unselected; }
};

class FakePreview : public Services::IImagePreview {
public:
    // Both setters write to one list, which keeps the order between them visible.
    std::vector<std::string> calls;
    void SetRefreshButtonEnabled(bool e) override { calls.push_back(e ? "enable" : "disable"); }
    void SetNextRefreshButtonEnabledIgnore(bool i) override { calls.push_back(i ? "ignore" : "heed"); }
};

class ProcessFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // These modes are engine-wide and TearDown does not put them back; setting them here keeps
        // a change in one test from reaching the next.
        MP_UI_SetFilmTypeAfterPPMode(1);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTM3dIterations(0);
        MP_UI_SetShowNoiseAreaMode(0);
        Services::SetImageAnalysis(&analysis);
        Fill(300, 260, 20000);
    }
    // The buffers are released through a static call, as they belong to the class and not to pp.
    void TearDown() override { CPostProcessing::DeleteBuffer(); }
    // A failed ASSERT leaves only Fill, but when called from SetUp the fatal failure also keeps
    // the test body from running.
    void Fill(int w, int h, uint16_t value)
    {
        std::vector<uint16_t> src(size_t(w) * h * 3, value);
        ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), false));
        ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), true));
    }
    // The run context the processing controller fills: the fake dock's areas
    // and, with a window, its master image.
    void SetContext(FakeMainWindow* window = nullptr)
    {
        CPostProcessing::SRunContext c = services.dock.Context();
        if (window)
            c.master = window->GetActualMasterBuffer(&c.masterWidth, &c.masterHeight);
        // The master pointer aims into the window's vector, so resizing that vector afterwards
        // calls for a new SetContext, as does a later change to the dock.
        pp.SetRunContext(c);
    }
    ServiceScope services;
    FakeAnalysis analysis;
    CPostProcessing pp;
};


} // namespace processtest
