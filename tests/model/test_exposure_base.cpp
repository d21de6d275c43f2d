// The exposure base: the size rules, buffer creation, the shared display buffer
// (created, grown, released), the loan of a full buffer to an image that would
// copy it, and the rendered pictures and histograms.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/MP_calc.h"
#include "model/exposure.h"
#include "pipeline/services.h"
#include "support/engine_start.h"

namespace {

class Options : public Services::IOptions {
public:
    bool preview = true;
    bool IsPreviewBuffer() const override { return preview; }
    QString LocaleName() const override { return "de_DE"; }
};

class Progress : public Services::IProgress {
public:
    QStringList errors;
    void AddMessage(unsigned, const QString& t, unsigned type) override
    {
        if (type == 2)
            errors << t;
    }
    void AddMessage(unsigned, const QString&, unsigned, float) override {}
    void AddProgress(unsigned, float) override {}
};

// An exposure with both buffers filled with one colour each.
struct Exposure : IExposure {
    Exposure(unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        m_uiWidth = w;
        m_uiHeight = h;
        m_uiPreviewWidth = pw;
        m_uiPreviewHeight = ph;
    }
    void Paint(uint16_t full, uint16_t preview)
    {
        for (size_t i = 0; i < size_t(m_uiWidth) * m_uiHeight * 3; ++i)
            m_pusBuffer[i] = full;
        for (size_t i = 0; i < size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 3; ++i)
            m_pusPreviewBuffer[i] = preview;
    }
};

} // namespace

TEST(ExposureSizes, ScaledSizeTable)
{
    struct {
        int w, h;
        unsigned W, H;
        int ew, eh;
        bool result;
    } cases[] = {
        {0, 0, 1000, 500, 1000, 500, false},    {0, 100, 1000, 500, 1000, 500, true},
        {-5, -5, 1000, 500, 1000, 500, false},  {2000, 100, 1000, 500, 1000, 500, true},
        {100, 600, 1000, 500, 1000, 500, true}, {400, 100, 1000, 500, 200, 100, true},
        {100, 400, 1000, 500, 100, 50, true},   {200, 200, 4000, 3000, 200, 150, true},
        {50, 0, 1000, 500, 1000, 500, true},    {1000, 500, 1000, 500, 1000, 500, true},
    };
    for (const auto& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, c.W, c.H), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

TEST(ExposureSizes, PreviewSizeRule)
{
    testsupport::StartEngineOnce();
    struct {
        unsigned w, h;
        float mp;
        unsigned pw, ph;
    } cases[] = {{4000, 3000, 2.0f, 1632, 1224}, {1000, 1000, 1.0f, 1000, 1000}, {800, 600, 0.1f, 365, 273},
                 {6000, 4000, 1.0f, 1224, 816}};
    for (const auto& c : cases) {
        unsigned pw = 0, ph = 0;
        IExposure::CalcPreviewSize(c.w, c.h, c.mp, pw, ph);
        EXPECT_EQ(pw, c.pw) << c.w << "x" << c.h << " @ " << c.mp;
        EXPECT_EQ(ph, c.ph) << c.w << "x" << c.h << " @ " << c.mp;
        EXPECT_LE(double(pw) * ph, double(c.mp) * 1e6 + 1);
    }
    unsigned pw = 0, ph = 0;
    IExposure::CalcPreviewSize(4000, 3000, 2.0f, pw, ph);
    // The engine's scaling factor is the unrounded ratio: 4000 x f truncates to 1632.
    EXPECT_GE(MP_UI_GetPreviewScalingFactor() * 4000.0f, 1632.0f);
    EXPECT_LT(MP_UI_GetPreviewScalingFactor() * 4000.0f, 1633.0f);
    // A limit too small for any factor keeps the smallest one.
    IExposure::CalcPreviewSize(100000, 100000, 0.0000001f, pw, ph);
    EXPECT_LE(pw, 30u);
    EXPECT_GE(pw, 20u);
}

TEST(ExposureBuffers, CreateClearAndDisplayBufferLifetime)
{
    testsupport::StartEngineOnce();
    // Other suites may keep a document alive; the display buffer is only freed with the last one.
    const unsigned base = IExposure::m_uiInstances;
    if (base == 0)
        IExposure::ReleaseDisplayBuffer();
    {
        Exposure a(40, 30, 20, 15);
        EXPECT_EQ(IExposure::m_uiInstances, base + 1);
        ASSERT_TRUE(a.CreateBuffer());
        EXPECT_EQ(a.m_pusBuffer[40 * 30 * 3 - 1], 0);
        EXPECT_EQ(a.m_pusPreviewBuffer[0], 0);
        ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
        if (base == 0) {
            EXPECT_EQ(IExposure::sm_uiRGBABytes, size_t(40) * 30 * 4);
        }
        a.Paint(100, 200);
        a.ClearBuffer();
        EXPECT_EQ(a.m_pusBuffer[7], 0);
        EXPECT_EQ(a.m_pusPreviewBuffer[7], 0);
        Exposure b(10, 10, 10, 10);
        ASSERT_TRUE(b.CreateBuffer());
        EXPECT_GE(IExposure::sm_uiRGBABytes, size_t(40) * 30 * 4); // kept from the first
    }
    EXPECT_EQ(IExposure::m_uiInstances, base);
    if (base != 0)
        return;
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    Exposure c(8, 8, 4, 4);
    ASSERT_TRUE(c.CreateBuffer());
    EXPECT_EQ(IExposure::sm_uiRGBABytes, size_t(8) * 8 * 4);
}

// However a loan ends, the borrower is left without pixels (never with freed
// ones) and the lender keeps its own, untouched; under the sanitizers a double
// free or a read after free fails here.
TEST(ExposureBuffers, ALentFullBufferEndsWithEitherSide)
{
    testsupport::StartEngineOnce();
    enum class End { LenderRecreates, LenderCleared, LenderDestroyed, BorrowerRecreates, BorrowerDestroyed, LentElsewhere };
    for (End end : {End::LenderRecreates, End::LenderCleared, End::LenderDestroyed, End::BorrowerRecreates,
                    End::BorrowerDestroyed, End::LentElsewhere}) {
        SCOPED_TRACE(int(end));
        auto lender = std::make_unique<Exposure>(40, 30, 20, 15);
        auto borrower = std::make_unique<Exposure>(40, 30, 20, 15);
        Exposure other(40, 30, 20, 15);
        ASSERT_TRUE(lender->CreateBuffer());
        ASSERT_TRUE(borrower->CreateBuffer());
        lender->Paint(1234, 5);
        ASSERT_TRUE(lender->LendFullBuffer(*borrower));
        EXPECT_TRUE(borrower->BorrowsFullBuffer());
        EXPECT_EQ(borrower->m_pusBuffer, lender->m_pusBuffer) << "no second full-size buffer";
        EXPECT_EQ(borrower->m_pusBuffer[40 * 30 * 3 - 1], 1234);
        switch (end) {
        case End::LenderRecreates: ASSERT_TRUE(lender->CreateBuffer()); break;
        case End::LenderCleared: lender->ClearBuffer(); break;
        case End::LenderDestroyed: lender.reset(); break;
        case End::BorrowerRecreates: ASSERT_TRUE(borrower->CreateBuffer()); break;
        case End::BorrowerDestroyed: borrower.reset(); break;
        case End::LentElsewhere: ASSERT_TRUE(lender->LendFullBuffer(other)); break;
        }
        if (borrower) {
            EXPECT_FALSE(borrower->BorrowsFullBuffer());
            if (end == End::BorrowerRecreates)
                EXPECT_TRUE(borrower->m_pusBuffer && borrower->m_pusBuffer != lender->m_pusBuffer);
            else
                EXPECT_EQ(borrower->m_pusBuffer, nullptr);
        }
        if (lender && end != End::LenderRecreates && end != End::LenderCleared) {
            ASSERT_NE(lender->m_pusBuffer, nullptr);
            EXPECT_EQ(lender->m_pusBuffer[0], 1234);
            EXPECT_EQ(lender->m_pusBuffer[40 * 30 * 3 - 1], 1234);
        }
    }
    // Nothing to lend, and no loan to oneself.
    Exposure empty(40, 30, 20, 15), taker(40, 30, 20, 15);
    EXPECT_FALSE(empty.LendFullBuffer(taker));
    EXPECT_FALSE(taker.BorrowsFullBuffer());
    ASSERT_TRUE(taker.CreateBuffer());
    EXPECT_FALSE(taker.LendFullBuffer(taker));
}

TEST(ExposureBuffers, OutOfMemoryIsReportedOnce)
{
    testsupport::StartEngineOnce();
    Progress progress;
    Services::SetProgress(&progress);
    {
        // Unset sizes (all ones) cannot be allocated: nothing is asked of the allocator.
        Exposure e(0xFFFFFFFFu, 0xFFFFFFFFu, 10, 10);
        EXPECT_FALSE(e.CreateBuffer());
        EXPECT_EQ(e.m_pusBuffer, nullptr);
        EXPECT_EQ(e.m_pusPreviewBuffer, nullptr); // not attempted
    }
    Services::SetProgress(nullptr);
    ASSERT_EQ(progress.errors.size(), 1);
    EXPECT_EQ(progress.errors[0], QString::fromUtf8("Es steht nicht genügend Arbeitsspeicher zur Verfügung."));
}

TEST(ExposurePictures, DisplayBufferGrowsForLargerPictures)
{
    testsupport::StartEngineOnce();
    Exposure small(4, 4, 4, 4);
    ASSERT_TRUE(small.CreateBuffer());
    std::vector<uint16_t> big(size_t(300) * 200 * 3, 0x8000);
    // A plain picture is drawn in its own pixels: the shared buffer keeps its size
    // and contents, so a full-size picture is never held twice.
    const size_t bytes = IExposure::sm_uiRGBABytes;
    std::memset(IExposure::sm_pbRGBA, 0x5A, bytes);
    const QImage image = IExposure::CreateImage(big.data(), 300, 200, 300, 200);
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(image.pixel(299, 199), 0xFF808080u);
    EXPECT_EQ(IExposure::sm_uiRGBABytes, bytes);
    const std::vector<uint8_t> untouched(bytes, 0x5A);
    EXPECT_EQ(std::memcmp(IExposure::sm_pbRGBA, untouched.data(), bytes), 0);
    // The weight preview renders in the shared buffer, which grows for it.
    const QImage weighted = IExposure::CreateImageWeighted(big.data(), 300, 200, 300, 200, 0.5f, nullptr, nullptr,
                                                           nullptr);
    ASSERT_EQ(weighted.size(), QSize(300, 200));
    EXPECT_GE(IExposure::sm_uiRGBABytes, size_t(300) * 200 * 4);
}

TEST(ExposurePictures, SmallRequestsRenderThePreviewBuffer)
{
    testsupport::StartEngineOnce();
    Options options;
    options.preview = false; // full-size buffers selected
    Services::SetOptions(&options);
    Exposure e(1200, 1600, 300, 400);
    ASSERT_TRUE(e.CreateBuffer());
    e.Paint(0x1100, 0x2200);
    QImage image = e.CreateImage(200, 1000); // fitted 200 x 266: below 250 in width
    EXPECT_EQ(image.size(), QSize(200, 266));
    EXPECT_EQ(image.pixel(10, 10) & 0xFF, 0x22u);
    image = e.CreateImage(600, 1000); // fitted 600 x 800: the full buffer
    EXPECT_EQ(image.pixel(10, 10) & 0xFF, 0x11u);
    options.preview = true;
    image = e.CreateImage(600, 1000);
    EXPECT_EQ(image.pixel(10, 10) & 0xFF, 0x22u);
    // Without a requested size: the option's size and the border's mean colour.
    image = e.CreateImage(0, 0);
    EXPECT_EQ(image.size(), QSize(300, 400));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x22);
    Services::SetOptions(nullptr);
}

TEST(ExposurePictures, HistogramSizeAndBackground)
{
    testsupport::StartEngineOnce();
    Exposure e(400, 300, 100, 75);
    ASSERT_TRUE(e.CreateBuffer());
    e.Paint(30000, 30000);
    IExposure::sm_pbBackgroundColor[0] = 1;
    QImage h = IExposure::CreateHistogramImage(e.m_pusBuffer, 400, 300, 1000, 100, true, true, true, true, false);
    EXPECT_EQ(h.size(), QSize(400, 100)); // cut to the source
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(h.pixel(1, 1) | 0xFF000000u, 0xFF202020u);
    h = e.CreateHistogramImage(-1, -1, true, false, false, false, true); // preview size by the option
    EXPECT_EQ(h.size(), QSize(100, 75));
    const QImage none = IExposure::CreateHistogramImage(nullptr, 10, 10, 10, 10, true, true, true, true, false);
    EXPECT_EQ(none.size(), QSize(10, 10)); // the empty frame
}
