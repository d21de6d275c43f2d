// The series result: preview versus full-size passes (sharpened preview, exact
// full-size result borrowing the master's pixels), source selection among the active exposures,
// the change snapshot, progress messages once per call, modes restored, sizes
// that do not match, and the depth-map preparation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "model/seriesops.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"
#include "support/series_fill.h"

namespace {

class PreviewOption : public Services::IOptions {
public:
    explicit PreviewOption(bool preview) : preview_(preview) {}
    bool IsPreviewBuffer() const override { return preview_; }
    QString LocaleName() const override { return QStringLiteral("de_DE"); }

private:
    bool preview_;
};

// One recorded kernel run.
struct KernelCall {
    std::string name;
    unsigned w, h;
    void *src, *dst;
    float strength, curve[12], layer[2];
};

class SeriesResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        panorama_ = MP_UI_GetPanoramaMode();
        previous_ = OpenCLManager::SetKernelRunner([this](const KernelRun& r) {
            KernelCall x{r.name, r.width, r.height, r.source, r.destination, r.params->p[0][0], {}, {}};
            std::memcpy(x.curve, r.params->p[1], sizeof(x.curve));
            std::memcpy(x.layer, r.params->p[2], sizeof(x.layer));
            runs.push_back(x);
            return 0;
        });
    }
    void TearDown() override
    {
        OpenCLManager::SetKernelRunner(previous_);
        Services::SetOptions(nullptr);
        MP_UI_SetPanoramaMode(panorama_);
        MP_UI_SetPainterPanoramaMode(0);
    }
    // Exposures with textured content (so sharpening shows) of distinct brightness.
    static void Fill(CExposureSeries& s, unsigned w, unsigned h, const std::vector<float>& luminances)
    {
        const auto textured = [](int i, unsigned x, unsigned y, unsigned c) {
            return uint16_t(2000 * (i + 1) + ((x / 3 + y / 3) % 2 ? 9000 : 0) + 100 * c);
        };
        const auto brightness = [&luminances](CExposure& e, int i) { e.m_fAvgLuminance = luminances[size_t(i)]; };
        ASSERT_TRUE(testsupport::FillSeries(s, w, h, int(luminances.size()),
                                            {.sample = textured, .preview = true, .master = false, .finish = brightness}));
    }
    static bool SameAs(const unsigned short* a, const unsigned short* b, unsigned w, unsigned h)
    {
        return a && b && std::memcmp(a, b, size_t(w) * h * 6) == 0;
    }
    // The preview sharpening: strength 0.4, the masking curve, layer 0 / 100 %, in place.
    static void ExpectSharpen(const KernelCall& r, const CExposureSeries& s)
    {
        EXPECT_EQ(r.name, "MP_calcPixelSharpen");
        EXPECT_EQ(r.w, s.m_uiPreviewWidth);
        EXPECT_EQ(r.h, s.m_uiPreviewHeight);
        EXPECT_EQ(r.src, static_cast<void*>(s.m_pusPreviewBuffer));
        EXPECT_EQ(r.dst, r.src);
        EXPECT_FLOAT_EQ(r.strength, 0.4f);
        const float curve[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
        for (int i = 0; i < 12; ++i)
            EXPECT_FLOAT_EQ(r.curve[i], curve[i]) << i;
        EXPECT_FLOAT_EQ(r.layer[0], 0.0f);
        EXPECT_FLOAT_EQ(r.layer[1], 100.0f);
    }
    fixtures::RecordingProgress progress;
    std::vector<KernelCall> runs;
    OpenCLManager::KernelRunner previous_;
    int panorama_ = 0;
};

TEST_F(SeriesResult, PreviewModeSharpensOnePass)
{
    PreviewOption preview(true);
    Services::SetOptions(&preview);
    CExposureSeries s;
    Fill(s, 400, 300, {0.3f, 0.6f});
    s.SetMaster(s.m_vecExposures[1]);
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    const CExposure* m = s.m_vecExposures[1];
    ASSERT_NE(s.m_pusPreviewBuffer, nullptr);
    EXPECT_TRUE(SameAs(s.m_pusPreviewBuffer, m->m_pusPreviewBuffer, s.m_uiPreviewWidth, s.m_uiPreviewHeight))
        << "the preview result is the master (then sharpened by the recorded run)";
    ASSERT_EQ(runs.size(), 1u);
    ExpectSharpen(runs[0], s);
    EXPECT_EQ(progress.Count(3, ImageLoading::MSG_INFO, "Berechne HDR-Bild"), 1);
    EXPECT_EQ(progress.Count(3, ImageLoading::MSG_INFO, "Erzeuge Gewichtungsmaps"), 1);
    EXPECT_EQ(progress.Count(3, ImageLoading::MSG_INFO, "HDR-Berechnung abgeschlossen"), 1);
    EXPECT_TRUE(progress.Titles().contains("Bildvorbereitung"));
}

TEST_F(SeriesResult, FullSizeModeCopiesTheMasterExactly)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    CExposureSeries s;
    Fill(s, 320, 240, {0.3f, 0.6f, 0.8f});
    s.SetMaster(s.m_vecExposures[2]);
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    const CExposure* m = s.m_vecExposures[2];
    EXPECT_TRUE(SameAs(s.m_pusBuffer, m->m_pusBuffer, 320, 240));
    EXPECT_TRUE(SameAs(s.m_pusPreviewBuffer, m->m_pusPreviewBuffer, s.m_uiPreviewWidth, s.m_uiPreviewHeight));
    ASSERT_EQ(runs.size(), 1u); // only the preview pass sharpens
    ExpectSharpen(runs[0], s);
    // Two passes, the messages only in the last.
    EXPECT_EQ(progress.Count(3, ImageLoading::MSG_INFO, "Berechne HDR-Bild"), 1);
    EXPECT_EQ(progress.Count(3, ImageLoading::MSG_INFO, "HDR-Berechnung abgeschlossen"), 1);
}

// The full-size result is the source's own buffer, not a second copy of it: it
// follows the source through a crop, lets go when the source leaves the series,
// and the heat map, which draws over the result, gets a buffer of its own.
TEST_F(SeriesResult, FullSizeResultBorrowsTheSourceInsteadOfCopyingIt)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    CExposureSeries s;
    Fill(s, 320, 240, {0.3f, 0.6f, 0.8f});
    s.SetMaster(s.m_vecExposures[2]);
    CExposure* master = s.m_vecExposures[2];
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_TRUE(s.BorrowsFullBuffer());
    EXPECT_EQ(s.m_pusBuffer, master->m_pusBuffer);

    ASSERT_EQ(s.Resize(10, 20, 210, 170, true), 0);
    EXPECT_EQ(s.m_pusBuffer, master->m_pusBuffer) << "cropped in place with the master";
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_EQ(s.m_pusBuffer, master->m_pusBuffer);

    s.RemoveNoCalcHDR(master, true, true);
    EXPECT_EQ(s.m_pusBuffer, nullptr) << "nothing left pointing into the removed photo";
    s.SetMaster(s.m_vecExposures[1]);
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    const CExposure* source = s.m_vecExposures[1];
    EXPECT_TRUE(s.BorrowsFullBuffer());
    EXPECT_EQ(s.m_pusBuffer, source->m_pusBuffer);

    const std::vector<unsigned short> photo(source->m_pusBuffer, source->m_pusBuffer + size_t(200) * 150 * 3);
    const int heatMap = MP_UI_GetHeatmapMode();
    MP_UI_SetHeatmapMode(1);
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    MP_UI_SetHeatmapMode(heatMap);
    EXPECT_FALSE(s.BorrowsFullBuffer());
    ASSERT_NE(s.m_pusBuffer, nullptr);
    EXPECT_NE(s.m_pusBuffer, source->m_pusBuffer);
    EXPECT_EQ(std::memcmp(photo.data(), source->m_pusBuffer, photo.size() * 2), 0) << "the photo is not drawn on";
}

// The preview pass makes no cleared full-size result of its own when a full pass
// follows: the full pass borrows or fills it. A full pass that finds no full-size
// photo to copy therefore leaves no full-size picture of zeros behind.
TEST_F(SeriesResult, ThePreviewPassLeavesTheFullSizeResultToTheFullPass)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    CExposureSeries s;
    Fill(s, 64, 48, {0.4f, 0.6f});
    s.SetMaster(s.m_vecExposures[1]);
    CExposure* master = s.m_vecExposures[1];
    std::free(master->m_pusBuffer); // a photo with its preview only
    master->m_pusBuffer = nullptr;
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_EQ(s.m_pusBuffer, nullptr);
    EXPECT_TRUE(SameAs(s.m_pusPreviewBuffer, master->m_pusPreviewBuffer, s.m_uiPreviewWidth, s.m_uiPreviewHeight));

    PreviewOption preview(true);
    Services::SetOptions(&preview);
    CExposureSeries alone;
    Fill(alone, 64, 48, {0.4f});
    ASSERT_TRUE(SeriesOps::HDR(alone, true));
    EXPECT_NE(alone.m_pusBuffer, nullptr) << "without a full pass the preview pass still makes both buffers";
    EXPECT_FALSE(alone.BorrowsFullBuffer());
}

TEST_F(SeriesResult, SourceSelection)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    struct Case {
        std::vector<float> lum;
        int master;            // -1: none
        std::vector<int> inactive;
        int expect;            // exposure copied
    };
    const Case cases[] = {
        {{0.3f, 0.6f, 0.8f}, 1, {}, 1},        // the master
        {{0.3f, 0.4f, 0.8f}, 2, {2}, 1},       // master inactive: last active darker than 0.5
        {{0.6f, 0.7f, 0.8f}, 0, {0}, 2},       // none darker: the middle of the active (n / 2 = 1 of 2)
        {{0.6f, 0.7f, 0.8f}, -1, {}, 1},       // no master, none darker: slot 3 / 2 = 1
        {{0.2f, 0.7f, 0.3f}, -1, {}, 2},       // the last darker one
    };
    for (const Case& c : cases) {
        CExposureSeries s;
        Fill(s, 64, 48, c.lum);
        if (c.master >= 0)
            s.SetMaster(s.m_vecExposures[c.master]);
        for (int i : c.inactive)
            s.m_vecExposures[i]->m_bActive = false;
        ASSERT_TRUE(SeriesOps::HDR(s, true));
        EXPECT_TRUE(SameAs(s.m_pusBuffer, s.m_vecExposures[c.expect]->m_pusBuffer, 64, 48)) << "case " << c.expect;
    }
}

TEST_F(SeriesResult, UnchangedStateComputesOnlyOnTheSecondCall)
{
    CExposureSeries s;
    Fill(s, 64, 48, {0.4f});
    s.SetMaster(s.m_vecExposures[0]);
    s.RememberState();
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetPainterPanoramaMode(1);
    EXPECT_FALSE(SeriesOps::HDR(s, false));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_TRUE(SeriesOps::HDR(s, false)); // the snapshot was cleared
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
}

TEST_F(SeriesResult, NothingActiveOrWrongSizeKeepsThePreviousResult)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    CExposureSeries s;
    Fill(s, 64, 48, {0.4f, 0.45f});
    s.SetMaster(s.m_vecExposures[0]);
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    std::vector<unsigned short> before(s.m_pusBuffer, s.m_pusBuffer + 64 * 48 * 3);
    for (CExposure* e : s.m_vecExposures)
        e->m_bActive = false;
    EXPECT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_EQ(std::memcmp(before.data(), s.m_pusBuffer, before.size() * 2), 0);
    // A master smaller than the series would be read past its end: not copied.
    for (CExposure* e : s.m_vecExposures)
        e->m_bActive = true;
    s.m_vecExposures[0]->m_uiWidth = 32;
    EXPECT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_EQ(std::memcmp(before.data(), s.m_pusBuffer, before.size() * 2), 0);
    s.m_vecExposures[0]->m_uiWidth = 64;
}

TEST_F(SeriesResult, FullPassCreatesAMissingFullBuffer)
{
    PreviewOption full(false);
    Services::SetOptions(&full);
    CExposureSeries s;
    Fill(s, 64, 48, {0.4f});
    s.SetMaster(s.m_vecExposures[0]);
    ASSERT_TRUE(s.IExposure::CreateBuffer());
    std::free(s.m_pusBuffer); // as the batch window leaves its private series
    s.m_pusBuffer = nullptr;
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_TRUE(SameAs(s.m_pusBuffer, s.m_vecExposures[0]->m_pusBuffer, 64, 48));
}

TEST_F(SeriesResult, DepthMapIsStretchedToRgb)
{
    OpenCLManager::SetKernelRunner(previous_); // the real black/white-point kernel
    CExposureSeries s;
    s.m_iDepthMapWidth = 20;
    s.m_iDepthMapHeight = 10;
    s.m_pusDepthMap = static_cast<unsigned short*>(std::malloc(20 * 10 * 6));
    for (int i = 0; i < 200; ++i)
        s.m_pusDepthMap[i] = uint16_t(20000 + 100 * i);
    const float rate = MP_UI_GetKernelSampleRate();
    SeriesOps::PrepareDepthMap(s, 0.0f);
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), rate);
    unsigned lo = 65535, hi = 0;
    for (int i = 0; i < 200; ++i) {
        const unsigned short* p = s.m_pusDepthMap + i * 3;
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        lo = std::min<unsigned>(lo, p[0]);
        hi = std::max<unsigned>(hi, p[0]);
    }
    EXPECT_LE(lo, 300u);     // stretched towards black ...
    EXPECT_GE(hi, 65000u);   // ... and white
    std::free(s.m_pusDepthMap);
    s.m_pusDepthMap = nullptr;
}

} // namespace

// A computation tells the series' listener that the document was edited and
// then that it computes; an unchanged series tells nobody.
TEST_F(SeriesResult, ComputationTellsTheHooksInOrder)
{
    CExposureSeries s;
    Fill(s, 64, 48, {0.4f});
    s.SetMaster(s.m_vecExposures[0]);
    std::vector<std::string> told;
    s.m_Events.edited = [&told] { told.push_back("edited"); };
    s.m_Events.computing = [&told] { told.push_back("computing"); };
    ASSERT_TRUE(SeriesOps::HDR(s, true));
    EXPECT_EQ(told, (std::vector<std::string>{"edited", "computing"}));
    s.RememberState();
    told.clear();
    EXPECT_FALSE(SeriesOps::HDR(s, false));
    EXPECT_TRUE(told.empty());
}
