// The series container: limits, size matching and rescaling, master election,
// removal without dangling pointers, change snapshot, getters and the reserve.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

// Takes a CExposureSeries through loading, master election, removal, snapshots and synthetic
// exposures with small generated pictures, checking its members after each step. The pictures come
// from pattern functions: a uniform grey has no contrast, a checkerboard has some, and that
// difference steers the election. They enter either as PNG files through AddSeries, after which a
// master is already elected, or as finished bitmaps through Add, after which the tests call
// UpdateMaster themselves. The development options are shared between tests, so the fixture resets
// them before each one.
fixtures::Pattern Flat(float v)
{
    return [v](unsigned, unsigned, float c[3]) { c[0] = c[1] = c[2] = v; };
}
// The parity of the cell column plus the cell row picks the value. With cell 8, pixel (7, 0) gives
// 0 and thus lo, pixel (8, 0) gives 1 and thus hi. The cell size is a divisor and must not be 0.
fixtures::Pattern Checker(float lo, float hi, unsigned cell)
{
    return [=](unsigned x, unsigned y, float c[3]) { c[0] = c[1] = c[2] = ((x / cell + y / cell) % 2) ? hi : lo; };
}

class Series : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // RescaleRules leaves a scale of 25 percent in these options; without the reset, later
        // tests would load shrunken images.
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPreviewSize(0.1f);
    }
    QString File(const QString& name, unsigned w, unsigned h, const fixtures::Pattern& p)
    {
        FIBITMAP* b = fixtures::MakeBitmap8(w, h, p);
        EXPECT_TRUE(fixtures::Save(b, dir.path(name), FIF_PNG));
        FreeImage_Unload(b);
        return dir.path(name);
    }
    static QVector<CExposureSeries::SExposure> Files(const QStringList& paths)
    {
        QVector<CExposureSeries::SExposure> files;
        // A null bitmap leaves the loading to the series, and -1 stands for no given exposure
        // value.
        for (const QString& p : paths)
            files.append({p, nullptr, -1.0f});
        return files;
    }
    // Nothing here frees the bitmap; it is handed to the series together with the entry.
    CExposureSeries::SExposure Loaded(unsigned w, unsigned h, const fixtures::Pattern& p, const QString& name)
    {
        return {name, fixtures::MakeBitmap8(w, h, p), -1.0f};
    }
    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
};

TEST_F(Series, AtMostThreeExposures)
{
    CExposureSeries s;
    auto files = Files({File("a.png", 300, 260, Flat(0.2f)), File("b.png", 300, 260, Flat(0.4f)),
                        File("c.png", 300, 260, Flat(0.6f)), File("d.png", 300, 260, Flat(0.8f))});
    s.AddSeries(files);
    EXPECT_EQ(s.m_vecExposures.size(), 3);
    EXPECT_EQ(progress.Count(2, 1, QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")), 1);
    EXPECT_EQ(progress.Count(2, 2, QStringLiteral("Es konnten nicht alle Bilder geladen werden.")), 1);
    EXPECT_TRUE(progress.Titles().contains(QStringLiteral("Bildvorbereitung")));
    // Darkest first.
    EXPECT_LT(s.m_vecExposures[0]->m_fAvgLuminance, s.m_vecExposures[1]->m_fAvgLuminance);
    EXPECT_LT(s.m_vecExposures[1]->m_fAvgLuminance, s.m_vecExposures[2]->m_fAvgLuminance);
    ASSERT_NE(s.m_pMaster, nullptr);
    EXPECT_TRUE(s.m_pMaster->m_bMaster);

    // A fourth offered directly is refused with the warning; the bitmap is released.
    EXPECT_TRUE(s.Add(Loaded(300, 260, Flat(0.5f), QStringLiteral("e.png"))));
    EXPECT_EQ(progress.Count(0, 1, QStringLiteral("Die maximale Anzahl")), 1);
    EXPECT_EQ(s.m_vecExposures.size(), 3);
}

TEST_F(Series, FirstImageSizeLimit)
{
    CExposureSeries s;
    // The short side decides, so a height of 4000 does not make up for a width of 249.
    EXPECT_FALSE(s.Add(Loaded(249, 4000, Flat(0.5f), QStringLiteral("thin.png"))));
    EXPECT_TRUE(s.m_vecExposures.isEmpty());
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("thin.png: Die geladene Bilddatei hat eine zu geringe Auflösung.")),
              1);
    // Exactly 250 on both sides is still accepted.
    EXPECT_FALSE(s.Add(Loaded(250, 250, Flat(0.5f), QStringLiteral("square.png"))));
    EXPECT_EQ(s.m_vecExposures.size(), 1);
    EXPECT_EQ(s.m_uiWidth, 250u);
}

TEST_F(Series, LaterImagesAreFittedOrRejected)
{
    CExposureSeries s;
    // The first file fixes the size at 400 x 300. The second misses it by one column and is
    // resampled to fit, while the third has the sides swapped and is refused.
    auto files = Files({File("first.png", 400, 300, Flat(0.3f)), File("narrow.png", 399, 300, Flat(0.5f)),
                        File("portrait.png", 300, 400, Flat(0.7f))});
    s.AddSeries(files);
    ASSERT_EQ(s.m_vecExposures.size(), 2);
    for (CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(e->m_uiWidth, 400u);
        EXPECT_EQ(e->m_uiHeight, 300u);
    }
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("portrait.png: Die geladene Bilddatei hat nicht die passene Auflösung.")),
              1);
    // A later image of another size offered directly is rejected.
    EXPECT_FALSE(s.Add(Loaded(401, 300, Flat(0.5f), QStringLiteral("wide.png"))));
    EXPECT_EQ(s.m_vecExposures.size(), 2);
}

TEST_F(Series, RescaleRules)
{
    ImageLoading::RawDevelopmentOptions().scalePercent = 100.0;
    FIBITMAP* b = fixtures::MakeBitmap8(400, 300, Flat(0.5f));
    // At 100 percent the same pointer comes back, not a copy, so callers must compare pointers
    // before treating the result as a new bitmap.
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(b, -1.0f, -1, -1), b);
    ImageLoading::RawDevelopmentOptions().scalePercent = 25.0; // f = 0.5: 200 x 150, raised to keep 250 on the short side
    FIBITMAP* scaled = CExposureSeries::RescaleFreeImage(b, -1.0f, -1, -1);
    ASSERT_NE(scaled, b);
    // The percentage applies to the area, hence the factor 0.5 as the root of 0.25. The short side
    // of 150 is then lifted to 250 and the width follows: 400 * 250 / 300 = 333.
    EXPECT_EQ(FreeImage_GetHeight(scaled), 250u);
    EXPECT_EQ(FreeImage_GetWidth(scaled), 333u);
    FIBITMAP* exact = CExposureSeries::RescaleFreeImage(scaled, -1.0f, 120, 90); // given sizes always win
    // 120 x 90 lies below the minimum of 250, which therefore binds only sizes worked out from the
    // percentage.
    EXPECT_EQ(FreeImage_GetWidth(exact), 120u);
    EXPECT_EQ(FreeImage_GetHeight(exact), 90u);
    FreeImage_Unload(exact);
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(nullptr, -1.0f, -1, -1), nullptr);
}

TEST_F(Series, SingleImageIsMasterWithoutCalibrationFrames)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Checker(0.2f, 0.8f, 8), QStringLiteral("one.png")));
    s.UpdateMaster();
    ASSERT_EQ(s.m_pMaster, s.m_vecExposures[0]);
    EXPECT_FALSE(s.m_vecExposures[0]->m_bDark);
    EXPECT_FALSE(s.m_vecExposures[0]->m_bFlat);
    // -1 means that no dark frame was found; the flat index uses the same marker.
    EXPECT_EQ(s.m_iLastDarkIndex, -1);
    EXPECT_EQ(s.m_iLastFlatIndex, -1);
}

TEST_F(Series, AlmostBlackImageBecomesTheDarkFrame)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Flat(0.01f), QStringLiteral("black.png")));
    s.Add(Loaded(300, 260, Checker(0.3f, 0.7f, 6), QStringLiteral("scene.png")));
    s.UpdateMaster();
    CExposure* black = s.m_vecExposures[0];
    CExposure* scene = s.m_vecExposures[1];
    EXPECT_TRUE(black->m_bDark);
    // The dark frame is out of the election, which leaves the scene as the sole candidate.
    EXPECT_EQ(s.m_pMaster, scene);
    // A flat frame needs a second bright image beside the master. Here the other one is already
    // the dark frame, so neither gets the flag.
    EXPECT_FALSE(scene->m_bFlat);
    EXPECT_FALSE(black->m_bFlat);
}

TEST_F(Series, HigherContrastWinsAndTheOtherIsTheFlatFrame)
{
    CExposureSeries s;
    // Both images are far from black (0.5 and about 0.4 on average), so no dark frame gets in the
    // way and contrast alone decides.
    s.Add(Loaded(300, 260, Flat(0.5f), QStringLiteral("flat.png")));
    s.Add(Loaded(300, 260, Checker(0.2f, 0.6f, 3), QStringLiteral("busy.png")));
    s.UpdateMaster();
    EXPECT_EQ(s.m_pMaster, s.m_vecExposures[1]);
    EXPECT_TRUE(s.m_vecExposures[0]->m_bFlat);
    EXPECT_FALSE(s.m_vecExposures[0]->m_bDark);
}

TEST_F(Series, SyntheticExposuresAreNeverElected)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Flat(0.5f), QStringLiteral("a.png")));
    s.Add(Loaded(300, 260, Checker(0.2f, 0.6f, 3), QStringLiteral("b.png")));
    // By contrast this image would win, as the previous test shows. The flag has to be set before
    // UpdateMaster to keep it out.
    s.m_vecExposures[1]->m_bSynthetic = true;
    s.UpdateMaster();
    EXPECT_EQ(s.m_pMaster, s.m_vecExposures[0]);
    EXPECT_FALSE(s.m_vecExposures[1]->m_bMaster);
}

TEST_F(Series, RemovingTheMasterLeavesNoDanglingPointer)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Flat(0.3f), QStringLiteral("a.png")));
    s.Add(Loaded(300, 260, Checker(0.2f, 0.6f, 3), QStringLiteral("b.png")));
    s.UpdateMaster();
    CExposure* master = s.m_pMaster;
    ASSERT_NE(master, nullptr);
    // The last argument guards the master: with false the call leaves the series as it is, with
    // true the same call removes it.
    s.Remove(master, true, false); // not allowed: nothing happens
    EXPECT_EQ(s.m_vecExposures.size(), 2);
    // From here on the local pointer must not be followed, because its exposure has left the
    // series.
    s.Remove(master, true, true);
    ASSERT_EQ(s.m_vecExposures.size(), 1);
    EXPECT_EQ(s.m_pMaster, s.m_vecExposures[0]); // re-elected among the rest
    EXPECT_TRUE(s.m_pMaster->m_bMaster);
    s.Remove(s.m_pMaster, true, true);
    EXPECT_TRUE(s.m_vecExposures.isEmpty());
    EXPECT_EQ(s.m_pMaster, nullptr);
    s.UpdateMaster(); // nothing left: must not touch the removed objects
    // A null exposure is accepted too, even when the series is empty.
    s.RemoveNoCalcHDR(nullptr, true, true);
}

TEST_F(Series, DarkFramesAreRemovedOnRequest)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Flat(0.01f), QStringLiteral("dark.png")));
    s.Add(Loaded(300, 260, Checker(0.3f, 0.7f, 6), QStringLiteral("scene.png")));
    s.UpdateMaster();
    // This pair holds a dark frame and a master but no flat frame, so there is nothing to remove
    // yet.
    s.RemoveFlatFrames();
    EXPECT_EQ(s.m_vecExposures.size(), 2);
    s.RemoveDarkFrames();
    ASSERT_EQ(s.m_vecExposures.size(), 1);
    EXPECT_EQ(s.m_vecExposures[0]->m_strFileName, QStringLiteral("scene.png"));
}

TEST_F(Series, StateSnapshotSeesWhatTheResultDependsOn)
{
    CExposureSeries s;
    s.Add(Loaded(300, 260, Flat(0.3f), QStringLiteral("a.png")));
    s.Add(Loaded(300, 260, Flat(0.6f), QStringLiteral("b.png")));
    s.RememberState();
    EXPECT_FALSE(s.HasStateChanged(false));
    s.m_vecExposures[0]->m_bDark = true; // calibration flags do not count
    EXPECT_FALSE(s.HasStateChanged(false));
    // A single entry of the parameter table is enough to count. Each change below starts from a
    // fresh snapshot, so each one is proven separately.
    s.m_fParameters[10][255] = 1.0f;
    EXPECT_TRUE(s.HasStateChanged(false));
    s.RememberState();
    s.m_strKernelName = QStringLiteral("other");
    EXPECT_TRUE(s.HasStateChanged(false));
    s.RememberState();
    s.m_vecExposures[1]->m_fExposureValue = 0.7f;
    EXPECT_TRUE(s.HasStateChanged(false));
    s.RememberState();
    // The same two exposures in another order count as a change as well. Passing true to the check
    // also drops the snapshot.
    s.ExchangeExposures(0, 1);
    EXPECT_TRUE(s.HasStateChanged(true));
    EXPECT_TRUE(s.HasStateChanged(false)); // cleared snapshot: a change
}

TEST_F(Series, ClampedGettersFollowThePreviewOption)
{
    CExposureSeries s;
    // With no exposures there is no index to clamp to, so the getters answer with null or an empty
    // string.
    EXPECT_EQ(s.GetExposureBuffer(0), nullptr);
    EXPECT_EQ(s.GetFileName(0), QString());
    s.Add(Loaded(400, 300, Flat(0.3f), QStringLiteral("a.png")));
    s.Add(Loaded(400, 300, Flat(0.6f), QStringLiteral("b.png")));
    // Indexes are clamped to 0 and 1 here: 7 reads the second exposure and -1 the first. The
    // preview buffers are the ones handed out.
    EXPECT_EQ(s.GetExposureBuffer(7), s.m_vecExposures[1]->m_pusPreviewBuffer);
    EXPECT_EQ(s.GetExposureBuffer(-1), s.m_vecExposures[0]->m_pusPreviewBuffer);
    EXPECT_EQ(s.GetMWeightBuffer(9), s.m_vecExposures[1]->m_psMWeightmapPreview);
    EXPECT_EQ(s.GetFileName(-3), QStringLiteral("a.png"));
    EXPECT_EQ(s.GetNumActive(), 2);
    s.m_vecExposures[0]->m_psMWeightmap[5] = 9;
    s.ClearManualWeightmaps();
    EXPECT_EQ(s.m_vecExposures[0]->m_psMWeightmap[5], 0);
}

TEST_F(Series, ReserveIsCounted)
{
    CExposureSeries s;
    // Two requests need two releases: the first takes the count from 2 to 1 and keeps the buffer,
    // the second frees it. A surplus third release must not push the count below 0, or the next
    // request would be miscounted.
    ASSERT_TRUE(s.CreateDummyBuffer());
    ASSERT_TRUE(s.CreateDummyBuffer());
    s.ClearDummyBuffer();
    EXPECT_NE(s.m_pDummyBuffer, nullptr);
    s.ClearDummyBuffer();
    EXPECT_EQ(s.m_pDummyBuffer, nullptr);
    s.ClearDummyBuffer();
    EXPECT_EQ(s.m_iDummyBufferRefs, 0);
}

TEST_F(Series, GlobalPointerIsClearedOnlyByItsOwnSeries)
{
    // Each constructor registers its own object, so the newest series is the current one.
    auto first = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, first.get());
    auto second = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, second.get());
    // The older series goes first while the pointer names the newer one. A destructor that cleared
    // the pointer without comparing would cut off a series still in use.
    first.reset();
    EXPECT_EQ(g_pExposureSeries, second.get());
    second.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(Series, ResultComesFromTheMaster)
{
    CExposureSeries s;
    auto files = Files({File("a.png", 400, 300, Checker(0.3f, 0.7f, 25))});
    s.AddSeries(files);
    ASSERT_NE(s.m_pMaster, nullptr);
    ASSERT_NE(s.m_pusPreviewBuffer, nullptr);
    const size_t n = size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight * 3;
    double difference = 0.0;
    for (size_t i = 0; i < n; ++i)
        difference += std::abs(int(s.m_pusPreviewBuffer[i]) - int(s.m_pMaster->m_pusPreviewBuffer[i]));
    // Mean difference per sample. 1500 is about 2.3 percent of the 16-bit range, so the result may
    // be processed but has to stay close to the master.
    EXPECT_LT(difference / double(n), 1500.0);
    s.RememberState();
    // The return value tells whether the result was recomputed.
    EXPECT_FALSE(s.HDR(false, true)); // nothing changed since the snapshot
    EXPECT_TRUE(s.HDR(false, true));  // the snapshot was cleared: recomputed
}

TEST_F(Series, SyntheticExposuresAreMadeFromTheMasterAndTurnedBack)
{
    CExposureSeries s;
    auto files = Files({File("real.png", 300, 260, Checker(0.3f, 0.6f, 4))});
    s.AddSeries(files);
    ASSERT_EQ(s.m_vecExposures.size(), 1);
    CExposure* master = s.m_pMaster;
    // Without a source exposure the new one is made from the master. False means there is still
    // room: two of three places are taken.
    EXPECT_FALSE(s.AddSynthetic(nullptr, 0.8f, false, false));
    ASSERT_EQ(s.m_vecExposures.size(), 2);
    CExposure* synthetic = s.m_vecExposures[0]; // not appended: in front
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic->m_fExposureValue, 0.8f);
    EXPECT_GT(synthetic->m_fAvgLuminance, master->m_fAvgLuminance);
    s.UpdateMaster();
    EXPECT_EQ(s.m_pMaster, master); // never elected
    // The third argument appends instead of inserting in front. This call fills the last place and
    // therefore already returns true.
    EXPECT_TRUE(s.AddSynthetic(nullptr, 0.3f, true, false));
    EXPECT_EQ(s.m_vecExposures.size(), 3);
    EXPECT_TRUE(s.AddSynthetic(nullptr, 0.4f, true, false)); // full: nothing added
    EXPECT_EQ(s.m_vecExposures.size(), 3);
    // A synthetic exposure without a file cannot become real: it is removed.
    s.AddSynthetic(synthetic, -1.0f, true, false);
    EXPECT_EQ(s.m_vecExposures.size(), 2);
    // The lookup has to work by address alone, since the removed exposure may no longer be read.
    EXPECT_FALSE(s.Exists(synthetic));
    // The master is never converted.
    s.AddSynthetic(master, -1.0f, true, false);
    EXPECT_FALSE(master->m_bSynthetic);
}

} // namespace
