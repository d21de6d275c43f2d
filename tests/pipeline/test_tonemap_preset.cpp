// The nine tone-mapping operators of the catalogue in a preset: written to a
// preset file at their catalogue defaults, read back and run through the preset
// run on the engine, alone and in the pipeline's multi-pass mode. The result is
// what the hosts give, called by name in the same order with the records the
// run filled, and it differs from the picture the run started with.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

// Each row ties an operator's display name to the kernel it is called by. CatalogueOperator turns
// the five defaults into the operator's first five slider parameters in this order, so swapping
// two numbers changes what the kernel receives.
struct CatalogueTM {
    const char* name;
    const char* kernel;
    float defaults[5];
};
const CatalogueTM kOperators[] = {
    {"Tonemapping Fattal", "MP_calcPixelTMfattal", {0.5f, 0.65f, 0.25f, 0.5f, 0.0f}},
    {"Tonemapping Mittelwert", "MP_calcPixelTMmeanlog", {0.5f, 0.701f, 0.25f, 0.5f, 0.0f}},
    {"Tonemapping Mittelwert-Exponent", "MP_calcPixelTMmeanexp", {0.5f, 0.701f, 0.25f, 0.5f, 0.0f}},
    {"Tonemapping Sigmoid", "MP_calcPixelTMsigmoid", {0.5f, 0.701f, 0.25f, 0.4f, 0.0f}},
    {"Tonemapping Surreal", "MP_calcPixelTMmeandiff", {0.5f, 0.701f, 0.25f, 0.6f, 0.1f}},
    {"Tonemapping Quotient", "MP_calcPixelTMmeanlin", {0.5f, 0.701f, 0.25f, 0.25f, 0.0f}},
    {"Tonemapping Gradient-Luminanz", "MP_calcPixelTMgradlum", {0.5f, 0.601f, 0.25f, 0.5f, 0.0f}},
    {"Tonemapping Konstanter Gradient", "MP_calcPixelTMconstgradlum", {0.5f, 0.601f, 0.25f, 0.5f, 0.0f}},
    {"Tonemapping Mittelwert-Gradient", "MP_calcPixelTMlummeangrad", {0.5f, 0.401f, 0.25f, 0.5f, 0.0f}},
};

// Builds the parameter list by position: five sliders, a spline, a combo and the geometry entry.
// Read as x, y pairs, the spline's twelve numbers are six points from x = 0 to x = 1, all at
// height 1, which is a flat curve.
SOperator CatalogueOperator(const CatalogueTM& c)
{
    const float* d = c.defaults;
    SOperator op = Operator(c.kernel, {Param(eSLIDER, {d[0]}), Param(eSLIDER, {d[1]}), Param(eSLIDER, {d[2]}),
                                       Param(eSLIDER, {d[3]}), Param(eSLIDER, {d[4]}),
                                       Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                                       Param(eCOMBO, {0, 100}), Geo()});
    op.sName = QString::fromUtf8(c.name);
    return op;
}

class ToneMappingPreset : public ProcessFixture {
protected:
    void TearDown() override
    {
        // The mode is set through a global call and outlives the test object, so it goes back to 0
        // here. TearDown also runs after a failed ASSERT has left the test body early.
        MP_UI_SetTonemappingMultipleMode(0);
        ProcessFixture::TearDown();
    }
};

} // namespace

TEST_F(ToneMappingPreset, EachCatalogueOperatorRunsByItsKernelName)
{
    const int w = 120, h = 90;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) {
        // Three samples make a pixel, so i / 3 is the pixel index. Sample 364 is pixel 121, at x =
        // 1, y = 1, channel 1, and gets 520 + 300 + 2500 = 3320. The 7 by 5 checkerboard adds
        // steps of 9000, and the modulo keeps the sum inside 16 bits.
        const size_t x = i / 3 % size_t(w), y = i / 3 / size_t(w);
        src[i] = uint16_t((x * 520 + y * 300 + (i % 3) * 2500 + ((x / 7 + y / 5) % 2) * 9000) % 60000);
    }
    for (int multiple : {0, 2}) {
        MP_UI_SetTonemappingMultipleMode(multiple);
        for (const CatalogueTM& c : kOperators) {
            SCOPED_TRACE(testing::Message() << c.name << " multiple " << multiple);
            CPostProcessing preset;
            preset.m_vecOperators = {CatalogueOperator(c)};
            // A new folder for each round keeps one operator's file from being read as the next
            // one's.
            QTemporaryDir dir;
            const QString path = dir.path() + "/tm.ini";
            preset.ToSettings(path, false);
            CPostProcessing back;
            back.SetSettingsPath(path);
            ASSERT_TRUE(back.FromSettings());
            ASSERT_EQ(back.m_vecOperators.size(), 1);
            EXPECT_EQ(back.m_vecOperators[0].sKernel, QString(c.kernel));

            // The working picture is reached through static calls and shared by all presets, so
            // each round loads the source again before it runs.
            ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), false));
            KernelRecorder rec(true);
            back.Process(w, h, false);
            const std::vector<uint16_t> result(CPostProcessing::GetBuffer(),
                                               CPostProcessing::GetBuffer() + src.size());
            // This has to stop the test on a mismatch, because runs[1] is indexed below. Mode 0
            // gives one run and mode 2 gives three.
            ASSERT_EQ(rec.runs.size(), size_t(1 + multiple));
            for (const auto& r : rec.runs)
                EXPECT_EQ(r.name, c.kernel);
            if (multiple > 0) {
                EXPECT_EQ(rec.runs[1].params->p[0][0], 0.f); // the radius-1 passes
            }

            std::vector<uint16_t> expect = src;
            auto* px = reinterpret_cast<float*>(expect.data());
            // Input and output are the same buffer, so each pass works on the result of the pass
            // before it and the recorded order matters. The kernel gets a local copy of the
            // parameters, which keeps the record itself unchanged.
            for (const auto& r : rec.runs) {
                MP_Params p = *r.params;
                ASSERT_EQ(MP_UI_executeKernel(c.kernel, w, h, px, px, 6, 6, &p, -1, 0.f, 1.f), 0);
            }
            // Without this check the comparison below would also pass if neither path changed the
            // picture.
            EXPECT_NE(result, src);
            EXPECT_EQ(result, expect);
        }
    }
}
