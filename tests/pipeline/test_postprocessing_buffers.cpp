// The preset object's working buffers and helpers: fill sizes and reuse, the
// rendered picture and its background, the CPU-neighbour answers, the geometry
// slot helpers and the dock settings a run takes over.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "model/exposure.h"
#include "pipeline/postprocessing.h"
#include "pipeline/previewrender.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// The working buffers are static members of CPostProcessing and outlive any one object, so they
// are freed after each test; otherwise the next test would start with the previous one's picture
// and size.
class Buffers : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }
};

// Builds an RGB picture with three 16-bit samples per pixel. The factor 37 is odd, so no value
// repeats within 65536 consecutive samples and a shifted or swapped sample shows up. Sample 1772
// gives 65564, which wraps to 28.
std::vector<uint16_t> Ramp(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint16_t((i * 37) & 0xFFFF);
    return v;
}

// Stands in for the user message service and keeps each critical message as "title: text", so a
// test can count and inspect them.
class RecordingMessages : public Services::IUserMessages {
public:
    QStringList lines;
    void Critical(const QString& title, const QString& text) override { lines << title + ": " + text; }
};

} // namespace

TEST_F(Buffers, FillSizes)
{
    const std::vector<uint16_t> src = Ramp(400, 300);
    // Targets of -1 or 0 keep the source size, and a larger target does not enlarge. 200 x 200
    // halves 400 x 300 to 200 x 150. 100 x 300 is reduced to 100 x 75, but 100 x 400 is higher
    // than the source and leaves it at full size.
    struct {
        QSize target;
        QSize expected;
    } cases[] = {{QSize(-1, -1), QSize(400, 300)}, {QSize(800, 600), QSize(400, 300)},
                 {QSize(200, 200), QSize(200, 150)}, {QSize(100, 400), QSize(400, 300)}, {QSize(100, 300), QSize(100, 75)},
                 {QSize(0, 0), QSize(400, 300)}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(400, 300), c.target, false));
        EXPECT_EQ(CPostProcessing::GetBufferSize(), c.expected) << c.target.width() << "x" << c.target.height();
    }
    // The rule itself on the full-size example: 4000 x 3000 into 200 x 200.
    int w = 200, h = 200;
    // The box goes in through w and h and the fitted size comes back in them. The width decides:
    // 4000 / 200 = 20, and 3000 / 20 = 150.
    IExposure::GetScaledSize(w, h, 4000, 3000);
    EXPECT_EQ(QSize(w, h), QSize(200, 150));
}

TEST_F(Buffers, SameSizeKeepsTheBufferAndCopiesExactly)
{
    const std::vector<uint16_t> src = Ramp(64, 48);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(64, 48), QSize(-1, -1), false));
    unsigned short* first = CPostProcessing::GetBuffer();
    EXPECT_EQ(std::memcmp(first, src.data(), src.size() * 2), 0);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(64, 48), QSize(64, 48), false));
    // Pointer equality proves the reuse: a target equal to the source size asks for the same
    // buffer size as -1 did.
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(64, 48), QSize(32, 24), false));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(32, 24));
    // The preview working buffer is separate.
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(64, 48), QSize(16, 16), true));
    // 64 x 48 fitted into 16 x 16 is limited by the width, so the height becomes 48 * 16 / 64 =
    // 12.
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(16, 12));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(32, 24));
    // One call frees both the main and the preview buffer, and both getters must then return null
    // rather than an old address.
    CPostProcessing::DeleteBuffer();
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetPreviewBuffer(), nullptr);
}

TEST_F(Buffers, ReducedFillOfAFlatImageStaysFlat)
{
    std::vector<uint16_t> src(size_t(300) * 200 * 3, 12345);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(300, 200), QSize(100, 100), false));
    // The height 200 * 100 / 300 = 66.67 is cut to 66, not rounded up.
    ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(100, 66));
    const unsigned short* b = CPostProcessing::GetBuffer();
    // Mixing equal samples must give exactly that sample back, so weights that do not add up to
    // one, or a loss in rounding, show here.
    for (int i = 0; i < 100 * 66 * 3; ++i)
        ASSERT_EQ(b[i], 12345) << i;
}

TEST_F(Buffers, FailedAllocationIsReportedAndKeepsTheOldResult)
{
    RecordingMessages messages;
    Services::SetUserMessages(&messages);
    const std::vector<uint16_t> src = Ramp(20, 10);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(20, 10), QSize(-1, -1), false));
    unsigned short* old = CPostProcessing::GetBuffer();
    // A size whose byte count cannot be represented: nothing is allocated or read.
    EXPECT_FALSE(CPostProcessing::InitBuffer(src.data(), QSize(2147483647, 2147483647), QSize(-1, -1), false));
    // The recorder is a local object, so it is withdrawn before the assertions below, which can
    // leave the test early.
    Services::SetUserMessages(nullptr);
    ASSERT_EQ(messages.lines.size(), 1);
    EXPECT_TRUE(messages.lines[0].startsWith("Kritischer Fehler"));
    EXPECT_EQ(CPostProcessing::GetBuffer(), old);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(20, 10));
    // The old picture is still there but no longer belongs to the requested source. The stale mark
    // is what tells a run so, since pointer and size look valid.
    EXPECT_TRUE(CPostProcessing::IsBufferStale(false));
    {
        KernelRecorder rec;
        CPostProcessing pp;
        SOperator op;
        op.sKernel = "MP_calcPixelDeNoiseLumHD";
        pp.m_vecOperators = {op};
        // The size matches the kept buffer, so only the stale mark can hold this run back.
        pp.Process(20, 10, false);
        EXPECT_TRUE(rec.runs.empty()); // the run is skipped
    }
    // A fill that succeeds clears the stale mark, even at the size the buffer already had.
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(20, 10), QSize(-1, -1), false));
    EXPECT_FALSE(CPostProcessing::IsBufferStale(false));
}

TEST_F(Buffers, PictureAndBackground)
{
    std::vector<uint16_t> src(size_t(60) * 40 * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 0x1200;
        src[i + 1] = 0x3400;
        src[i + 2] = 0x5600;
    }
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(60, 40), QSize(-1, -1), false));
    QImage image = CPostProcessing::CreateImage(false, false);
    ASSERT_EQ(image.size(), QSize(60, 40));
    // Each 16-bit sample is reduced to its high byte, 0x1200 to 0x12, and the three follow as red,
    // green and blue behind an opaque alpha.
    EXPECT_EQ(image.pixel(30, 20), 0xFF123456u);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);
    image = CPostProcessing::CreateImage(true, false);
    // With the first argument true, the background takes the picture's colour instead of the fixed
    // grey 46. The picture is flat, so the result does not depend on which pixels are sampled.
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x12);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 0x34);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0x56);
    EXPECT_TRUE(CPostProcessing::CreateImage(false, true).isNull()); // no preview buffer yet
    const QImage hist = CPostProcessing::CreateHistogramImage(100, 30, true, true, true, true, false);
    EXPECT_EQ(hist.size(), QSize(60, 30)); // cut to the source width
    // The background is shared static state: the colour taken from the picture above must be back
    // at the grey by now.
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
}

TEST_F(Buffers, NeighbourKernelsOnTheCPU)
{
    CPostProcessing pp;
    // With an empty chain there is no neighbour on either side, and both questions are answered
    // with true.
    EXPECT_TRUE(pp.IsNextKernelCPU(0));
    EXPECT_TRUE(pp.IsLastKernelCPU(0));
    SOperator uhd; // runs where OpenCL could
    uhd.sKernel = "MP_calcPixelDeNoiseLumUHD";
    SOperator basic; // always on the CPU
    basic.sKernel = "MP_calcPixelBasicTools";
    basic.aParameters.resize(3);
    basic.aParameters[1].pfValues[0] = 0.8f;
    SOperator neutral = basic; // would change nothing: skipped when looking for neighbours
    // All three sliders at 0.5 leave the picture unchanged for this kernel, while the 0.8 in basic
    // makes it a real step.
    neutral.aParameters[0].pfValues[0] = neutral.aParameters[1].pfValues[0] = neutral.aParameters[2].pfValues[0] = 0.5f;
    SOperator inactive = basic;
    inactive.bActive = false;
    // Positions: 0 UHD, 1 neutral, 2 inactive, 3 BasicTools, 4 UHD. Only 0, 3 and 4 count as
    // neighbours.
    pp.m_vecOperators = {uhd, neutral, inactive, basic, uhd};
    EXPECT_TRUE(pp.IsNextKernelCPU(0));  // the next one that runs is BasicTools
    EXPECT_FALSE(pp.IsNextKernelCPU(3)); // UHD
    EXPECT_TRUE(pp.IsNextKernelCPU(4));  // none left
    EXPECT_FALSE(pp.IsLastKernelCPU(3)); // back over neutral and inactive to UHD
    EXPECT_TRUE(pp.IsLastKernelCPU(4));
    EXPECT_TRUE(pp.IsLastKernelCPU(0));
    SOperator smoothed = uhd;
    smoothed.iprecalcSmooth = 95; // the smoothing pass (CPU) comes first
    pp.m_vecOperators = {uhd, smoothed};
    EXPECT_TRUE(pp.IsNextKernelCPU(0));
    SOperator withBW = uhd;
    withBW.bCalcBW = true; // the black/white pass (CPU) comes last
    pp.m_vecOperators = {withBW, uhd};
    EXPECT_TRUE(pp.IsLastKernelCPU(1));
}

TEST_F(Buffers, GeometrySlotHelpers)
{
    MP_Params p{};
    for (int type : {0, 8, -3}) {
        // The slot is filled with 9 first, so the zeros below prove that these types clear it and
        // do not merely leave it alone.
        std::fill(std::begin(p.p[2]), std::end(p.p[2]), 9.0f);
        CPostProcessing::SetGeometryModeToParams(&p, 2, type, 1.0f);
        for (float v : p.p[2])
            ASSERT_EQ(v, 0.0f) << type;
    }
    CPostProcessing::SetGeometryModeToParams(&p, 3, 4, 0.5f);
    const float expected[8] = {1, 0.25f, 0.75f, 1, 1, 1, 0, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(p.p[3][i], expected[i]);
    // A geometry set is eight values long; the ninth belongs to the next set and must keep the
    // zero it started with.
    EXPECT_EQ(p.p[3][8], 0.0f);
    CPostProcessing::SetGeometryModeToParams(&p, 11, 1, 1.0f); // outside the block: ignored
    OpenCLManager::SetGeometryToParams(&p, 5, 31, 1, 2, 3, 4, 5, 6, 7, 8);
    // Set 31 starts at 31 * 8 = 248, so the values 1 to 8 fill 248 to 255.
    EXPECT_EQ(p.p[5][248], 1.0f);
    EXPECT_EQ(p.p[5][255], 8.0f);
}

TEST_F(Buffers, ProcessDataComesFromTheDock)
{
    CPostProcessing pp;
    pp.SetFilmTyp(3);
    pp.SetProcessData(); // without a dock nothing changes
    EXPECT_EQ(pp.m_iFilmType, 3);
    ServiceScope scope;
    scope.dock.filmType = 2;
    scope.dock.intensity = 0.7f;
    scope.dock.grain = 0.1f;
    // The settings reach the object only through its run context, which must be set before
    // SetProcessData. The film type 3 set above is then replaced by the dock's 2.
    pp.SetRunContext(scope.dock.Context());
    pp.SetProcessData();
    EXPECT_EQ(pp.m_iFilmType, 2);
    EXPECT_FLOAT_EQ(pp.m_fFilmTypeIntensity, 0.7f);
    EXPECT_FLOAT_EQ(pp.m_fFilmTypeGrain, 0.1f);
    EXPECT_FLOAT_EQ(pp.m_fStructure[1], 1.0f);
    EXPECT_EQ(pp.m_iStructure[3], 0xFFFFFF);
}

TEST_F(Buffers, FillIsCompleteEvenWithACancelRequestPending)
{
    // A reduced fill runs in bands on the task pool, which drops tasks while a
    // cancel request is pending.
    const std::vector<uint16_t> src(size_t(240) * 160 * 3, 12345);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const bool filled = CPostProcessing::InitBuffer(src.data(), QSize(240, 160), QSize(60, 40), false);
    // The request is a global flag, so it is lowered before the assertions; one that fails returns
    // at once and would leave the flag raised for later tests.
    MP_UI_SetIsCalculatingCancelRequest(0);
    ASSERT_TRUE(filled);
    ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(60, 40));
    const unsigned short* b = CPostProcessing::GetBuffer();
    // A band dropped by the pool would leave its rows without the flat value.
    for (int i = 0; i < 60 * 40 * 3; ++i)
        ASSERT_EQ(b[i], 12345) << i;
}

// A fill at the source's size must give every pixel unchanged, threaded or not, at any size.
TEST_F(Buffers, TheZoomAtTheSourceSizeIsTheIdentity)
{
    // The sizes include a single pixel, odd sides and a picture of only two rows, where splitting
    // the work and rounding positions go wrong most easily.
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(1001, 667), QSize(640, 2)}) {
        const std::vector<uint16_t> src = Ramp(size.width(), size.height());
        for (const bool threaded : {false, true}) {
            // Starting from zeros makes a sample that was never written differ from the ramp
            // wherever the ramp is not zero itself.
            std::vector<uint16_t> dst(src.size(), 0);
            const float w = float(size.width()), h = float(size.height());
            PreviewRender::ZoomPreviewPicture(src.data(), dst.data(), w, h, w, w, h, 0.0f, 0.0f, w, h, threaded);
            EXPECT_EQ(dst, src) << size.width() << "x" << size.height() << (threaded ? " threaded" : "");
        }
    }
}
