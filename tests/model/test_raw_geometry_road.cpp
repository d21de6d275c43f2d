// The RAW adjust chain's geometry correction through the real kernel: a
// rotation turns the picture, and the automatic fit fills the frame again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "support/series_fill.h"

namespace {

using D = MP_RAWADJUST_DATA;
constexpr unsigned kW = 64, kH = 48;

class RawGeometryRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ASSERT_TRUE(testsupport::FillSeries(series, kW, kH, 1, {.sample = [](int, unsigned x, unsigned y, unsigned c) {
            return uint16_t(1000 + 500 * x + 300 * y + 2000 * c);
        }}));
    }
    std::vector<uint16_t> Run(const D& d)
    {
        std::vector<uint16_t> out(kW * kH * 3, 7);
        series.CalcRAWAdjustOnBuffer(d, kW, kH, series.m_pMaster->m_pusBuffer, out.data(), -1, 0.0f, 1.0f, 1.0f);
        return out;
    }
    static bool Black(const std::vector<uint16_t>& img, unsigned x, unsigned y)
    {
        const uint16_t* p = img.data() + (size_t(y) * kW + x) * 3;
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    }
    CExposureSeries series;
};

TEST_F(RawGeometryRoad, ARotationTurnsThePictureAndTheFitFillsTheFrame)
{
    D d = D::NeutralRecord();
    d.SetValue(D::eDISTORTION_ROTATE, 0.0f); // ten degrees
    const std::vector<uint16_t> turned = Run(d);
    EXPECT_TRUE(Black(turned, 0, 0));
    EXPECT_TRUE(Black(turned, kW - 1, kH - 1));
    EXPECT_FALSE(Black(turned, kW / 2, kH / 2));
    // The middle pixel stays; one off the middle on its row now samples a lower
    // or higher row of the vertical ramp.
    const uint16_t* mid = turned.data() + (size_t(kH / 2) * kW + kW / 2) * 3;
    const uint16_t* right = turned.data() + (size_t(kH / 2) * kW + kW / 2 + 20) * 3;
    EXPECT_GT(std::abs(int(right[0]) - int(mid[0]) - 20 * 500), 500) << "the row is not turned";

    d.SetFlag(D::eDISTORTION_AUTOFIT, 1);
    const std::vector<uint16_t> fitted = Run(d);
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x)
            ASSERT_FALSE(Black(fitted, x, y)) << x << ", " << y;
}

} // namespace
