// The preset run, checked through the kernel-call recorder: which kernels run,
// in which order, with which parameter rows and progress windows, for the
// sequences the run fixes (empty chain, neutral and inactive operators,
// pre-smoothing, black/white point, film type, the multi-pass operators).
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {
// gtest builds a new fixture for each test, so the run object, the fake services and the small
// picture start fresh. The MP_UI_ modes are set through global functions and are not part of the
// object that is rebuilt.
class Process : public processtest::ProcessFixture {};
} // namespace

TEST_F(Process, RealKernelsOnASmallImage)
{
    // Through the engine itself: a neutral operator keeps the image, the
    // luminance denoise (two passes) changes a noisy one.
    const int w = 300, h = 260;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    uint32_t state = 12345;
    for (auto& v : src) {
        // Unsigned wrap-around makes a repeatable noise sequence. The top 12 bits add 0 to 4095,
        // so samples run from 20000 to 24095 and cannot overflow 16 bits.
        state = state * 1664525u + 1013904223u;
        v = uint16_t(20000 + (state >> 20));
    }
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), false));
    pp.m_vecOperators = {BasicTools(0.5f)};
    pp.Process(w, h, false);
    EXPECT_EQ(std::memcmp(CPostProcessing::GetBuffer(), src.data(), src.size() * 2), 0);
    // Passing true lets the real kernels run while they are recorded; the default recorder only
    // notes the call, which is why other tests can fill the buffer from onRun.
    KernelRecorder forward(true);
    pp.m_vecOperators = {LumHD(0.6f, 0.223f, 100.0f)};
    pp.m_vecOperators[0].aParameters[3].pfValues[0] = 0.0f;
    pp.m_vecOperators[0].aParameters[4].pfValues[0] = 0.0f;
    pp.Process(w, h, false);
    EXPECT_EQ(forward.runs.size(), 2u);
    EXPECT_NE(std::memcmp(CPostProcessing::GetBuffer(), src.data(), src.size() * 2), 0);
}

TEST_F(Process, NeutralAndInactiveOperatorsRunNothing)
{
    KernelRecorder rec;
    SOperator inactive = LumHD();
    inactive.bActive = false;
    // The neutral first operator runs no kernel but still counts as active, so it keeps the first
    // half of the progress; the inactive one gets no share.
    pp.m_vecOperators = {BasicTools(0.5f), inactive, BasicTools(0.7f)};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelBasicTools"});
    // Two active operators share the progress: the second starts at 1/2.
    EXPECT_EQ(rec.runs[0].category, 5);
    EXPECT_FLOAT_EQ(rec.runs[0].start, 0.5f);
    EXPECT_FLOAT_EQ(rec.runs[0].range, 0.5f);
    EXPECT_TRUE(rec.runs[0].inPlace);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[1][0], 0.7f);
}

TEST_F(Process, PerOperatorFieldsAndRows)
{
    KernelRecorder rec;
    pp.m_vecOperators = {BasicTools(0.8f)};
    pp.Process(600, 520, false);
    ASSERT_EQ(rec.runs.size(), 1u);
    const MP_Params& q = *rec.runs[0].params;
    EXPECT_EQ(q.loopstep, MP_UI_GetLoopstep());
    EXPECT_FLOAT_EQ(q.kernel_exponent, MP_UI_GetKernelExponent());
    EXPECT_FLOAT_EQ(q.previewscalingfactor, 0.5f);
    EXPECT_FLOAT_EQ(q.p[1][0], 0.8f);
    EXPECT_FLOAT_EQ(q.p[4][1], 100.0f);
    // Without a depth map in the run context the kernel gets a single black pixel of 1 x 1, not a
    // null pointer.
    EXPECT_EQ(q.depthmapwidth, 1);
    EXPECT_EQ(q.depthmapheight, 1);
    // BasicTools has its layer set in row 4 and its geometry in row 5; from row 6 on nothing may
    // be left over from an earlier pass.
    for (int row = 6; row < MP_MAX_PARAMETER; ++row)
        EXPECT_EQ(q.p[row][0], 0.0f) << row;
}

TEST_F(Process, PreSmoothingRunsLocalContrastOverHalfTheShare)
{
    KernelRecorder rec;
    SOperator op = LumHD();
    op.iprecalcSmooth = 95;
    // A value of its own in the second geometry slot shows that more than the first number of the
    // geometry set reaches the pre-smoothing pass.
    op.aParameters[4].pfValues[1] = 0.25f;
    pp.m_vecOperators = {op};
    pp.Process(300, 260, true); // preview: LumHD runs as one ordinary pass
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelLocalContrast", kLumHD}));
    const MP_Params& s = *rec.runs[0].params;
    EXPECT_FLOAT_EQ(s.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(s.p[1][0], 0.0f);
    // Six x/y pairs of a curve that stays at 1 except for a dip to 0.8 at x = 0.8.
    const float knots[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(s.p[2][i], knots[i]);
    // The smoothing pass has 0 as its first layer value while the operator holds 3, so only the
    // opacity is carried over from the layer set.
    EXPECT_FLOAT_EQ(s.p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(s.p[3][1], 80.0f); // the operator's opacity (layer set = geometry row - 1)
    EXPECT_FLOAT_EQ(s.p[4][0], 1.0f);  // the operator's geometry set
    EXPECT_FLOAT_EQ(s.p[4][1], 0.25f);
    EXPECT_EQ(rec.runs[0].category, -1);
    // The main pass has the operator's own rows again.
    const MP_Params& m = *rec.runs[1].params;
    EXPECT_FLOAT_EQ(m.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(m.p[3][0], 3.0f);
    EXPECT_FLOAT_EQ(m.p[3][1], 80.0f);

    rec.runs.clear();
    SOperator plain = BasicTools(0.7f);
    plain.iprecalcSmooth = 1;
    pp.m_vecOperators = {plain};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelBasicTools"}));
    EXPECT_FLOAT_EQ(rec.runs[0].start, 0.0f);
    // The single operator owns the progress from 0 to 1; smoothing takes 0 to 0.5 and the
    // operator's own pass the rest.
    EXPECT_FLOAT_EQ(rec.runs[0].range, 0.5f);
    EXPECT_FLOAT_EQ(rec.runs[1].start, 0.5f);
    EXPECT_FLOAT_EQ(rec.runs[1].range, 0.5f);
    // Rows the operator does not have are cleared before its own pass.
    for (int row = 6; row < MP_MAX_PARAMETER; ++row)
        EXPECT_EQ(rec.runs[1].params->p[row][0], 0.0f);
}

TEST_F(Process, BlackWhitePointPassFollowsTheOperator)
{
    KernelRecorder rec;
    // Make the operator's run leave a known range in the buffer.
    rec.onRun = [](const KernelRun& r) {
        if (std::string(r.name) == "MP_calcPixelBasicTools") {
            auto* px = static_cast<uint16_t*>(r.destination);
            const size_t n = size_t(r.width) * r.height * 3;
            // 13107 / 65535 = 0.2 and 52428 / 65535 = 0.8. The picture was flat at 20000 before,
            // so a range of 0.2 to 0.8 can only have been measured after the operator ran.
            for (size_t i = 0; i < n; ++i)
                px[i] = 13107; // 0.2
            px[0] = px[1] = px[2] = 52428; // one pixel at 0.8
        }
    };
    SOperator op = BasicTools(0.7f);
    op.bCalcBW = true;
    op.bReadBWPoint = true;
    pp.m_vecOperators = {op};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelBasicTools", "MP_calcPixelbwpoint"}));
    const RecordedRun& bw = rec.runs[1];
    EXPECT_EQ(bw.category, -1);
    EXPECT_FLOAT_EQ(bw.start, 0.0f);
    EXPECT_FLOAT_EQ(bw.range, 0.0f);
    EXPECT_NEAR(bw.params->lummin, 0.2f, 0.001f);
    EXPECT_NEAR(bw.params->lummax, 0.8f, 0.001f);
    // The operator's rows are cleared before this pass; its 0.7 in row 1 would show up here
    // otherwise.
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        EXPECT_EQ(bw.params->p[row][0], 0.0f);
    // The operator itself read the range of the untouched buffer.
    EXPECT_NEAR(rec.runs[0].params->lummin, rec.runs[0].params->lummax, 0.001f);
}

TEST_F(Process, FilmTypeRunsBeforeOrAfterTheChain)
{
    KernelRecorder rec;
    std::vector<float> record = FakeDock::NeutralRecord();
    // Both records are neutral, so the grain of 0.3 is the only thing film type 1 has to do and
    // exactly one extra kernel shows up.
    services.dock.filmTable = {FakeDock::NeutralRecord(), record};
    services.dock.filmType = 1;
    services.dock.intensity = 1.0f;
    services.dock.grain = 0.3f;
    // Called after the dock fields are set; the tests that change the dock do this before Process
    // so that the run sees the new values.
    SetContext();
    pp.m_vecOperators = {BasicTools(0.7f)};
    MP_UI_SetFilmTypeAfterPPMode(0);
    pp.Process(300, 260, false);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelBasicTools"}));
    rec.runs.clear();
    MP_UI_SetFilmTypeAfterPPMode(1);
    pp.Process(300, 260, false);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelBasicTools", "MP_calcPixelAddGrain"}));
    EXPECT_EQ(rec.runs[1].category, -1);
    EXPECT_EQ(pp.m_iFilmType, 1);
}

TEST_F(Process, PanoramaModeIsOffForSmallBuffersAndRestored)
{
    // Replaces the picture by a 200 x 300 one, small enough that the kernel must get panorama mode
    // 0 although the global mode is 1.
    Fill(200, 300, 1000);
    KernelRecorder rec;
    MP_UI_SetPanoramaMode(1);
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.Process(200, 300, false);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(rec.runs.size(), 1u);
    EXPECT_EQ(rec.runs[0].params->panoramamode, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(Process, PreviewRunLeavesTheRunFlagsAlone)
{
    KernelRecorder rec;
    pp.m_bUpdateNeeded = true;
    MP_UI_SetIsCalculatingMode(1);
    MP_UI_SetIsCalculatingCancelRequest(0);
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.Process(300, 260, true);
    EXPECT_TRUE(pp.m_bUpdateNeeded);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 1);
    EXPECT_TRUE(services.progress.entries.empty());
    ASSERT_EQ(rec.runs.size(), 1u);
    EXPECT_EQ(rec.runs[0].category, -1);
    EXPECT_EQ(rec.runs[0].width, 300u);
    MP_UI_SetIsCalculatingMode(0);
}

TEST_F(Process, AFullRunLeavesNoScratchAndAPreviewRunKeepsIt)
{
    // A large photo's scratch is not kept beside the picture made for display (a
    // full run starts with a fresh one anyway); a preview run leaves it alone.
    const struct {
        size_t bytes;
        bool preview;
    } cases[] = {{1u << 20, false}, {80u << 20, false}, {1u << 20, true}, {80u << 20, true}};
    for (const auto& c : cases) {
        KernelRecorder forward(true);
        pp.m_vecOperators = {LumHD(0.6f, 0.223f, 100.0f)};
        // Dropping the old scratch first makes the size start from this case's own 1 MiB or 80 MiB
        // and not from what the case before left.
        MP_ClearBuffer();
        ASSERT_NE(MP_UpdateBuffer(c.bytes), nullptr);
        pp.Process(300, 260, c.preview);
        ASSERT_FALSE(forward.runs.empty()) << "the denoise ran";
        // The buffer must be gone after a full run and still there after a preview, at both sizes.
        // A preview may have let it grow, hence the greater-or-equal below.
        EXPECT_EQ(MP_buffer == nullptr, !c.preview) << c.bytes << (c.preview ? " preview" : " full");
        if (c.preview)
            EXPECT_GE(MP_buffer_size, c.bytes);
        else
            EXPECT_EQ(MP_buffer_size, 0u);
    }
    MP_ClearBuffer();
}

TEST_F(Process, NoiseAreaDisplayRunsNoOperator)
{
    KernelRecorder rec;
    MP_UI_SetShowNoiseAreaMode(1);
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.Process(300, 260, false);
    MP_UI_SetShowNoiseAreaMode(0);
    EXPECT_TRUE(rec.runs.empty());
    EXPECT_EQ(analysis.rectangles, 1);
}

TEST_F(Process, DisplayModesConvertTheResult)
{
    // Mode 6 is left out because it needs a master image and has its own test. The chain is empty
    // throughout, so the conversion does not depend on an operator having run.
    for (int mode = 0; mode <= 5; ++mode) {
        analysis.converted.clear();
        services.dock.showMode = mode;
        SetContext();
        pp.Process(300, 260, false);
        if (mode == 0)
            EXPECT_TRUE(analysis.converted.empty());
        else
            EXPECT_EQ(analysis.converted, std::vector<int>{mode});
    }
}

TEST_F(Process, BlendBackKernelReadsTheUnprocessedImage)
{
    KernelRecorder rec;
    // Holds a copy of the second kernel's source, taken during the call because it is checked only
    // after the run.
    std::vector<uint16_t> seen;
    rec.onRun = [&](const KernelRun& r) {
        const size_t n = size_t(r.width) * r.height * 3;
        if (std::string(r.name) == "MP_calcPixelBasicTools")
            std::fill_n(static_cast<uint16_t*>(r.destination), n, 5);
        else if (r.source)
            seen.assign(static_cast<uint16_t*>(r.source), static_cast<uint16_t*>(r.source) + n);
    };
    pp.m_vecOperators = {BasicTools(0.7f),
                         Operator("MP_calcPixelDeNoiseRecover",
                                  {Param(eSLIDER, {0.5f}), Param(eSLIDER, {0.5f}), Param(eSPLINE, {0, 1, 1, 1}),
                                   Param(eCOMBO, {0, 100}), Geo()})};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.runs.size(), 2u);
    // This kernel blends back towards the unprocessed picture, so source and destination must be
    // two buffers; in place it would read the 5s that the first operator wrote.
    EXPECT_FALSE(rec.runs[1].inPlace);
    ASSERT_EQ(seen.size(), size_t(300) * 260 * 3);
    EXPECT_EQ(seen.front(), 20000);
    EXPECT_EQ(seen.back(), 20000);
    EXPECT_EQ(CPostProcessing::GetBuffer()[0], 5);
}

// ---- Multi-pass operators ---------------------------------------------------------

TEST_F(Process, LumHDRunsTwiceInAFullRun)
{
    KernelRecorder rec;
    // The host turns its geometry row into pixel units in place; the second pass
    // must still see the operator's own values.
    rec.onRun = [](const KernelRun& r) { r.params->p[4][0] = 4711.0f; };
    pp.m_vecOperators = {LumHD(0.3f, 0.4f, 80.0f)};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{kLumHD, kLumHD}));
    const MP_Params& a = *rec.runs[0].params;
    const MP_Params& b = *rec.runs[1].params;
    EXPECT_FLOAT_EQ(a.p[0][0], 0.3f);
    // The operator's blend must be applied once: the first pass runs with layer value 0 and 100
    // percent, the last with the operator's own 3 and 80.
    EXPECT_FLOAT_EQ(a.p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(a.p[3][1], 100.0f);
    // The second pass works at a third of the strength, 0.3 to 0.1, and at half the second value,
    // 0.4 to 0.2.
    EXPECT_FLOAT_EQ(b.p[0][0], 0.33333f * 0.3f);
    EXPECT_FLOAT_EQ(b.p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(b.p[3][0], 3.0f);
    EXPECT_FLOAT_EQ(b.p[3][1], 80.0f);
    // The recorded rows hold the values from before onRun wrote 4711, and the second pass gets the
    // original 1 again.
    EXPECT_FLOAT_EQ(a.p[4][0], 1.0f);
    EXPECT_FLOAT_EQ(b.p[4][0], 1.0f);
    EXPECT_FLOAT_EQ(rec.runs[0].start, 0.0f);
    EXPECT_FLOAT_EQ(rec.runs[0].range, 0.75f);
    EXPECT_FLOAT_EQ(rec.runs[1].start, 0.75f);
    EXPECT_FLOAT_EQ(rec.runs[1].range, 0.25f);
    // The image stays on the device between the two passes.
    EXPECT_TRUE(rec.runs[0].upload);
    EXPECT_FALSE(rec.runs[0].download);
    EXPECT_FALSE(rec.runs[1].upload);
    EXPECT_TRUE(rec.runs[1].download);
}

TEST_F(Process, LumHDRunsOnceUnchangedInAPreviewRun)
{
    KernelRecorder rec;
    pp.m_vecOperators = {LumHD(0.3f, 0.4f, 80.0f)};
    pp.Process(300, 260, true);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{kLumHD});
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[3][1], 80.0f);
}

TEST_F(Process, LumUHDRunsUHDThenHD)
{
    KernelRecorder rec;
    SOperator op = LumHD(0.6f, 0.2f);
    op.sKernel = kLumUHD;
    pp.m_vecOperators = {op};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{kLumUHD, kLumHD}));
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[0][0], 0.33333f * 0.6f);
    // Unlike the LumHD pair, where 0.4 is halved, the second value here becomes 0.75 x 0.2 + 0.25
    // = 0.4.
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[1][0], 0.75f * 0.2f + 0.25f);
}

TEST_F(Process, LumIterHDPassCounts)
{
    // Strength shrinks by the factor 0.9659 per pass: 0.5 is down to about 0.001 in the 180th,
    // whereas 0.0005 starts below that and gets one pass. Zero iterations still mean one pass.
    struct {
        float iterations, strength;
        size_t passes;
    } cases[] = {{0.0f, 0.5f, 1}, {1.0f, 0.5f, 180}, {1.0f, 0.0005f, 1}, {0.01f, 0.5f, 2}};
    for (const auto& c : cases) {
        KernelRecorder rec;
        SOperator op = Operator(kLumIterHD, {Param(eSLIDER, {c.strength}), Param(eSLIDER, {0.4f}),
                                             Param(eSLIDER, {c.iterations}), Param(eSPLINE, {0, 1, 1, 1}),
                                             Param(eCOMBO, {2, 60}), Geo(1.0f)});
        pp.m_vecOperators = {op};
        pp.Process(300, 260, false);
        ASSERT_EQ(rec.runs.size(), c.passes) << c.iterations << " " << c.strength;
        for (size_t i = 0; i < rec.runs.size(); ++i) {
            const MP_Params& q = *rec.runs[i].params;
            EXPECT_FLOAT_EQ(q.p[0][0], c.strength * powf(0.9659f, float(i)));
            // Only the last pass carries the operator's layer values 2 and 60; the earlier ones
            // work at 0 and 100.
            const bool last = i + 1 == rec.runs.size();
            EXPECT_FLOAT_EQ(q.p[4][0], last ? 2.0f : 0.0f);
            EXPECT_FLOAT_EQ(q.p[4][1], last ? 60.0f : 100.0f);
            // The progress is cut into one part more than there are passes, so with 180 passes
            // each gets 1/181.
            EXPECT_FLOAT_EQ(rec.runs[i].range, 1.0f / float(c.passes + 1));
        }
    }
}

TEST_F(Process, ToneMappingSingleAndMultiplePasses)
{
    {
        KernelRecorder rec;
        pp.m_vecOperators = {ToneMapping()};
        pp.Process(300, 260, false);
        ASSERT_EQ(rec.Names(), std::vector<std::string>{kTM});
        EXPECT_FLOAT_EQ(rec.runs[0].range, 20.0f / 21.0f);
        EXPECT_TRUE(rec.runs[0].download); // D: nothing follows
        EXPECT_EQ(rec.runs[0].category, 5);
    }
    KernelRecorder rec;
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetTM3dIterations(1);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    pp.m_vecOperators = {ToneMapping()};
    pp.Process(300, 260, false);
    // Read before the resets below, since it checks that the run leaves the caller's mode as it
    // was.
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dIterations(0);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{kTM, kTM, kTM, "MP_calcPixelSubSharpen",
                                                     "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}));
    const float b = 0.6f;
    // 0.6 x 0.4 + 0.6 x 0.6^2.71 is about 0.390. Each following pass halves the distance to 0.5,
    // giving about 0.445 and 0.473.
    const float boosted = b * (1.0f - b) + b * powf(b, 2.71f);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[1][0], boosted);
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[1][0], 0.5f * boosted + 0.25f);
    EXPECT_FLOAT_EQ(rec.runs[2].params->p[1][0], 0.5f * (0.5f * boosted + 0.25f) + 0.25f);
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[3][0], 0.0f);
    const float unit = 1.0f / 23.0f; // parts = 2 x 1 + 21
    EXPECT_FLOAT_EQ(rec.runs[0].range, 18.0f * unit);
    // The first pass takes 18 parts and two more go by before the sharpening, which puts its start
    // at 20/23; the closing pass starts at 23/23, the very end.
    EXPECT_FLOAT_EQ(rec.runs[3].start, 20.0f * unit);
    EXPECT_FLOAT_EQ(rec.runs[3].params->p[0][0], 0.7f); // detail = max(macro, micro)
    // Works out as 1.7 + (-1 / -18) = 1.7556, so row 1 gets about 0.5696.
    const float r = 1.0f * (1.7f + float(1 - 2) / -18.0f);
    EXPECT_FLOAT_EQ(rec.runs[3].params->p[1][0], 1.0f / r);
    EXPECT_FLOAT_EQ(rec.runs[3].params->p[2][0], 1.0f); // row 2 = the geometry set
    EXPECT_FLOAT_EQ(rec.runs[5].start, 23.0f * unit);
}

// ---- Around the chain: the master image, nested runs, the depth map ----------------

TEST_F(Process, DifferenceModeComparesWithTheMaster)
{
    FakeMainWindow mw;
    mw.masterW = 600;
    mw.masterH = 520;
    mw.master.assign(size_t(600) * 520 * 3, 100);
    services.dock.showMode = 6;
    SetContext(&mw);
    pp.Process(600, 520, false);
    EXPECT_EQ(analysis.converted, std::vector<int>{6});
    EXPECT_EQ(CPostProcessing::GetBuffer()[0], 32767);
    // Without a master image the conversion is skipped.
    analysis.converted.clear();
    // Only the pixels are removed while the size stays 600 x 520, so the run must judge the master
    // by its data.
    mw.master.clear();
    SetContext(&mw);
    pp.Process(600, 520, false);
    EXPECT_TRUE(analysis.converted.empty());
}

TEST_F(Process, RunDoesNotChangeThePreset)
{
    KernelRecorder rec;
    rec.onRun = [](const KernelRun& r) { r.params->p[0][0] = 99.0f; };
    pp.m_vecOperators = {LumHD(0.3f), BasicTools(0.7f)};
    // QVector shares its data until one side is written to, so this keeps the old values even if
    // the run changed the preset through its own vector.
    const QVector<SOperator> before = pp.m_vecOperators;
    pp.Process(300, 260, false);
    ASSERT_EQ(pp.m_vecOperators.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        for (int j = 0; j < before[i].aParameters.size(); ++j)
            EXPECT_EQ(std::memcmp(pp.m_vecOperators[i].aParameters[j].pfValues, before[i].aParameters[j].pfValues,
                                  sizeof(SParameter::pfValues)),
                      0);
}

TEST_F(Process, RunStartedFromInsideARunIsSkipped)
{
    KernelRecorder rec;
    CPostProcessing tile;
    tile.m_vecOperators = {BasicTools(0.9f)};
    // The inner call must return without running a kernel, and it is not queued either: the count
    // stays at 1 and the tile's 0.9 does not show up.
    rec.onRun = [&](const KernelRun&) { tile.Process(300, 260, true); }; // e.g. a thumbnail timer
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.runs.size(), 1u);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[1][0], 0.7f);
    // Without this the tile's own kernel would start yet another run from inside itself.
    rec.onRun = nullptr;
    tile.Process(300, 260, true); // afterwards it runs
    EXPECT_EQ(rec.runs.size(), 2u);
}

TEST_F(Process, DepthMapComesFromTheDocument)
{
    KernelRecorder rec;
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.Process(300, 260, false);
    {
        std::vector<unsigned short> map(size_t(4) * 2 * 3, 0);
        pp.SetRunContext({}); // a document without a map: still the black pixel
        pp.Process(300, 260, false);
        CPostProcessing::SRunContext withMap;
        withMap.depthMap = map.data();
        withMap.depthMapWidth = 4;
        withMap.depthMapHeight = 2;
        pp.SetRunContext(withMap);
        pp.Process(300, 260, false);
        ASSERT_EQ(rec.runs.size(), 3u);
        EXPECT_EQ(rec.runs[2].params->depthmapwidth, 4);
        EXPECT_EQ(rec.runs[2].params->depthmapheight, 2);
        EXPECT_EQ(rec.runs[2].params->depthmap, reinterpret_cast<const uint8_t*>(map.data()));
        // The context holds a bare pointer into map, so it is cleared before map goes out of
        // scope.
        pp.SetRunContext({});
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rec.runs[size_t(i)].params->depthmapwidth, 1);
        ASSERT_NE(rec.runs[size_t(i)].params->depthmap, nullptr);
        EXPECT_EQ(rec.runs[size_t(i)].params->depthmap[0], 0);
    }
}
