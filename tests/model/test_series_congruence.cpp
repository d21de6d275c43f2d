// The congruence score of a candidate photo: file type compared case-sensitively,
// another size, the ISO weakening and a candidate equal to the series.
#include <gtest/gtest.h>

#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "support/series_fill.h"

namespace {

// The exposure index is ignored, so the candidate has exactly the same pixels as the series. The
// largest sample is 41000, well within 16 bits.
uint16_t Pattern(int, unsigned x, unsigned y, unsigned c) { return uint16_t(((x / 7 + y / 5) % 3) * 20000 + 500 * c); }

class Congruence : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ASSERT_TRUE(testsupport::FillSeries(series, 300, 260, 3, {.sample = Pattern, .preview = true}));
        const int isos[3] = {100, 400, 800};
        for (int i = 0; i < 3; ++i) {
            series.m_vecExposures[i]->m_strFileName = QStringLiteral("/p/IMG_%1.jpg").arg(i);
            series.m_vecExposures[i]->m_iISOSpeedRatings = isos[i];
        }
        CExposureSeries other;
        ASSERT_TRUE(testsupport::FillSeries(other, 300, 260, 1, {.sample = Pattern, .preview = true, .master = false}));
        // Taking the exposure out of the list passes its ownership to the fixture; it outlives the
        // local series and is deleted in TearDown.
        candidate = other.m_vecExposures.takeFirst();
        candidate->m_strFileName = QStringLiteral("/p/IMG_9.jpg");
        candidate->m_iISOSpeedRatings = 200;
    }
    void TearDown() override { delete candidate; }
    CExposureSeries series;
    CExposure* candidate = nullptr;
};

// The candidate's ISO of 200 occurs in no photo of the series but lies between 100 and 800, which
// is enough for the full score.
TEST_F(Congruence, EqualCandidateScoresOne) { EXPECT_NEAR(series.CalcCongruence(candidate), 1.0f, 1e-6f); }

TEST_F(Congruence, FileTypeIsCaseSensitive)
{
    candidate->m_strFileName = QStringLiteral("/p/IMG_9.JPG");
    EXPECT_EQ(series.CalcCongruence(candidate), 0.0f);
}

TEST_F(Congruence, IsoOutsideTheSeriesWeakensTheScore)
{
    // The upper bound 800 itself costs nothing, and neither does -1. At 1400 the score drops to
    // the square root of one half, and at 3200 to zero.
    const struct { int iso; float score; } cases[] = {
        {3200, 0.0f}, {1400, 0.70710677f}, {-1, 1.0f}, {800, 1.0f}};
    for (const auto& c : cases) {
        candidate->m_iISOSpeedRatings = c.iso;
        EXPECT_NEAR(series.CalcCongruence(candidate), c.score, 1e-5f) << c.iso;
    }
}

TEST_F(Congruence, AnotherSizeScoresZero)
{
    // One column fewer is enough for a score of exactly zero. The field alone changes; the pixel
    // buffer keeps its size.
    candidate->m_uiWidth = 299;
    EXPECT_EQ(series.CalcCongruence(candidate), 0.0f);
}

} // namespace
