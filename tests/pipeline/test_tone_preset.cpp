// A preset of two tone operators, "Helligkeit Kontrast Gamma" and "automatischer
// Schwarz/Weißpunkt", written to a preset file, read back and run through the
// preset run on the engine itself: the result is what the two hosts give when
// called directly with the records the run fills.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/tone/MP_basictools.h"
#include "engine/tone/MP_bwpoint.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

class TonePreset : public processtest::ProcessFixture {};

// The record the run fills for an operator before its kernel runs.
MP_Params RunRecord(const SOperator& op, const std::vector<uint16_t>& image, int w, int h)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    for (int i = 0; i < op.aParameters.size() && i < MP_MAX_PARAMETER; ++i)
        std::memcpy(p.p[i], op.aParameters[i].pfValues, sizeof(p.p[i]));
    if (op.bReadBWPoint)
        MP_UI_GetMinMaxLuminance(image.data(), float(w), float(h), &p.lummin, &p.lummax);
    return p;
}

} // namespace

TEST_F(TonePreset, BasicToolsAndAutomaticBlackWhitePointRunAsTheirDirectCalls)
{
    const int w = 120, h = 90;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(9000 + (i / 3 % size_t(w)) * 300 + (i % 3) * 1500 + (i / 3 / size_t(w)) * 20);

    CPostProcessing preset;
    SOperator tools = BasicTools(0.7f);
    tools.sName = QString::fromUtf8("Helligkeit Kontrast Gamma");
    tools.aParameters[0].pfValues[0] = 0.6f;
    tools.aParameters[3] = Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    SOperator bw = Operator("MP_calcPixelautomaticbwpoint", {Param(eCOMBO, {0, 100}), Geo()});
    bw.sName = QString::fromUtf8("automatischer Schwarz/Weißpunkt");
    bw.bReadBWPoint = true;
    preset.m_vecOperators = {tools, bw};
    QTemporaryDir dir;
    const QString path = dir.path() + "/tone.ini";
    preset.ToSettings(path, false);

    CPostProcessing back;
    back.SetSettingsPath(path);
    ASSERT_TRUE(back.FromSettings());
    ASSERT_EQ(back.m_vecOperators.size(), 2);
    EXPECT_TRUE(back.m_vecOperators[1].bReadBWPoint);

    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), false));
    back.Process(w, h, false);
    const std::vector<uint16_t> result(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + src.size());

    std::vector<uint16_t> expect = src;
    MP_Params p1 = RunRecord(back.m_vecOperators[0], expect, w, h);
    auto* px = reinterpret_cast<float*>(expect.data());
    ASSERT_EQ(MP_calcPixelBasicTools(w, h, px, px, 6, 6, &p1), 0);
    const std::vector<uint16_t> afterTools = expect;
    MP_Params p2 = RunRecord(back.m_vecOperators[1], expect, w, h);
    EXPECT_LT(p2.lummin, p2.lummax);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, px, px, 6, 6, &p2), 0);

    EXPECT_NE(afterTools, src);      // the tools changed the image
    EXPECT_NE(expect, afterTools);   // and the point stretched it
    EXPECT_EQ(result, expect);
}
