// Series geometry: rotations swap the series' sizes, flip and mirror keep them,
// a crop moves every exposure's pixels and resizes the result buffers, a crop
// rectangle outside the image is clamped and an empty one refused, and a new
// preview limit rebuilds previews (synthetic exposures recomputed first).
#include <gtest/gtest.h>

#include <cstring>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "model/seriesops.h"
#include "support/series_fill.h"

namespace {

class SeriesGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        previewLimit_ = MP_UI_GetPreviewSize();
        MP_UI_SetPreviewSize(0.1f);
    }
    void TearDown() override { MP_UI_SetPreviewSize(previewLimit_); }

    // Exposures whose sample (x, y, c) encodes its position; the series gets result buffers.
    static void Fill(CExposureSeries& s, unsigned w, unsigned h, int count)
    {
        const auto position = [](int i, unsigned x, unsigned y, unsigned c) {
            return uint16_t(c == 0 ? x * 40 : c == 1 ? y * 40 : 1000 * (i + 1));
        };
        ASSERT_TRUE(testsupport::FillSeries(s, w, h, count, {.sample = position}));
        ASSERT_TRUE(s.IExposure::CreateBuffer());
    }
    float previewLimit_ = 1.0f;
};

TEST_F(SeriesGeometry, RotationsSwapSizesFlipAndMirrorKeepThem)
{
    CExposureSeries s;
    Fill(s, 600, 400, 2);
    const unsigned pw = s.m_uiPreviewWidth, ph = s.m_uiPreviewHeight;
    SeriesOps::RotateRight(s);
    EXPECT_EQ(s.m_uiWidth, 400u);
    EXPECT_EQ(s.m_uiHeight, 600u);
    EXPECT_EQ(s.m_uiPreviewWidth, ph);
    EXPECT_EQ(s.m_uiPreviewHeight, pw);
    for (CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(e->m_uiWidth, 400u);
        EXPECT_EQ(e->m_uiHeight, 600u);
    }
    SeriesOps::Flip(s);
    SeriesOps::Mirror(s);
    EXPECT_EQ(s.m_uiWidth, 400u);
    SeriesOps::RotateLeft(s);
    EXPECT_EQ(s.m_uiWidth, 600u);
    EXPECT_EQ(s.m_uiPreviewHeight, ph);
    // Right, flip, mirror, left: a half turn, so (0, 0) now holds the old far corner.
    const unsigned short* p = s.m_vecExposures[1]->m_pusBuffer;
    EXPECT_EQ(p[0], 599 * 40);
    EXPECT_EQ(p[1], 399 * 40);
    EXPECT_EQ(p[2], 2000);
}

TEST_F(SeriesGeometry, CropMovesPixelsAndResizesResultBuffers)
{
    CExposureSeries s;
    Fill(s, 300, 200, 3);
    EXPECT_EQ(SeriesOps::Resize(s, 100, 50, 250, 170, true), 0);
    EXPECT_EQ(s.m_uiWidth, 150u);
    EXPECT_EQ(s.m_uiHeight, 120u);
    unsigned pw = 0, ph = 0;
    IExposure::CalcPreviewSize(150, 120, MP_UI_GetPreviewSize(), pw, ph);
    EXPECT_EQ(s.m_uiPreviewWidth, pw);
    EXPECT_EQ(s.m_uiPreviewHeight, ph);
    for (CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(e->m_uiWidth, 150u);
        EXPECT_EQ(e->m_pusBuffer[0], 100 * 40);
        EXPECT_EQ(e->m_pusBuffer[1], 50 * 40);
        const unsigned short* last = e->m_pusBuffer + (size_t(119) * 150 + 149) * 3;
        EXPECT_EQ(last[0], 249 * 40);
        EXPECT_EQ(last[1], 169 * 40);
    }
    // The result buffers have the new sizes (a write over them stays in bounds).
    ASSERT_NE(s.m_pusBuffer, nullptr);
    std::memset(s.m_pusBuffer, 0, size_t(150) * 120 * 6);
    ASSERT_NE(s.m_pusPreviewBuffer, nullptr);
    std::memset(s.m_pusPreviewBuffer, 0, size_t(pw) * ph * 6);
}

TEST_F(SeriesGeometry, CropRectanglesAreClampedOrRefused)
{
    struct Case {
        int x1, y1, x2, y2;
        int result;
        unsigned w, h;
    };
    for (const Case c : {Case{-50, -20, 5000, 4000, 0, 120, 90}, Case{60, 10, 500, 95, 0, 60, 80},
                         Case{70, 10, 70, 50, -2, 120, 90}, Case{80, 10, 20, 50, -2, 120, 90},
                         Case{10, 60, 50, 30, -2, 120, 90}, Case{200, 10, 300, 50, -2, 120, 90}}) {
        CExposureSeries s;
        Fill(s, 120, 90, 1);
        EXPECT_EQ(SeriesOps::Resize(s, c.x1, c.y1, c.x2, c.y2, false), c.result) << c.x1 << "," << c.x2;
        EXPECT_EQ(s.m_uiWidth, c.w);
        EXPECT_EQ(s.m_uiHeight, c.h);
        EXPECT_EQ(s.m_vecExposures[0]->m_uiWidth, c.w);
        EXPECT_EQ(s.m_vecExposures[0]->m_uiHeight, c.h);
    }
}

TEST_F(SeriesGeometry, NewPreviewLimitRebuildsPreviews)
{
    CExposureSeries s;
    Fill(s, 800, 600, 2);
    CExposure* syn = s.m_vecExposures[1];
    syn->m_bSynthetic = true;
    syn->m_fExposureValue = 0.5f;
    std::memset(syn->m_pusBuffer, 0, size_t(800) * 600 * 6);
    const unsigned oldW = s.m_uiPreviewWidth;
    SeriesOps::RecalcPreviewSeries(s); // same limit: nothing to do
    EXPECT_EQ(s.m_uiPreviewWidth, oldW);
    EXPECT_EQ(syn->m_pusBuffer[0], 0);

    MP_UI_SetPreviewSize(0.2f);
    SeriesOps::RecalcPreviewSeries(s);
    EXPECT_GT(s.m_uiPreviewWidth, oldW);
    for (CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(e->m_uiPreviewWidth, s.m_uiPreviewWidth);
        EXPECT_EQ(e->m_uiPreviewHeight, s.m_uiPreviewHeight);
    }
    // The synthetic exposure was recomputed from the master (exposure value 0.5: a copy).
    const unsigned short* m = s.m_vecExposures[0]->m_pusBuffer;
    const unsigned short* p = syn->m_pusBuffer;
    EXPECT_NEAR(p[(size_t(300) * 800 + 700) * 3], m[(size_t(300) * 800 + 700) * 3], 2);
    // Its preview was rebuilt from that full-size image.
    EXPECT_NE(syn->m_pusPreviewBuffer[(size_t(s.m_uiPreviewHeight / 2) * s.m_uiPreviewWidth + 10) * 3 + 1], 0);
    std::memset(s.m_pusPreviewBuffer, 0, size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight * 6);
}

} // namespace
