// Photo reload and synthetic exposures: re-exposure at 0.5 copies the source,
// a synthetic exposure without source becomes real again from its file (or stays
// synthetic without one), a file that changed size or vanished keeps the old
// pixels with the right message; the preparation passes leave pixels and engine
// settings alone outside their types.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "model/seriesops.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

// Each test builds photos in memory with Photo, or writes a file with Png, runs SeriesOps or an
// exposure's own method on them and then checks pixels, flags and engine settings. Files land in
// `dir`, while `progress` collects the messages the failure test counts.
class SeriesReload : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // The accessor hands out a shared object, so options changed by one test would carry over
        // to the next; UpdateSyntheticsFollowsTheMaster depends on the defaults.
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    }
    QString Png(const QString& name, unsigned w, unsigned h, float level)
    {
        // Level 0.6 gives 0.6 in the first channel, 0.3 to 0.306 in the second and 0.2 in the
        // third, so a test can predict the first value of the buffer from `level` alone.
        FIBITMAP* b = fixtures::MakeBitmap8(w, h, [level](unsigned x, unsigned, float c[3]) {
            c[0] = level;
            c[1] = level * 0.5f + 0.001f * float(x % 7);
            c[2] = 0.2f;
        });
        EXPECT_TRUE(fixtures::Save(b, dir.path(name), FIF_PNG));
        FreeImage_Unload(b);
        return dir.path(name);
    }
    // A photo of w x h with both buffers filled with `value`.
    static std::unique_ptr<CExposure> Photo(unsigned w, unsigned h, uint16_t value, const QString& path = {})
    {
        auto e = std::make_unique<CExposure>();
        e->m_uiWidth = w;
        e->m_uiHeight = h;
        // All four sizes must be set before CreateBuffer, which takes no arguments; the fills
        // below run over exactly these sizes, 234000 values for a 300 x 260 photo.
        IExposure::CalcPreviewSize(w, h, MP_UI_GetPreviewSize(), e->m_uiPreviewWidth, e->m_uiPreviewHeight);
        EXPECT_TRUE(e->CreateBuffer());
        std::fill(e->m_pusBuffer, e->m_pusBuffer + size_t(w) * h * 3, value);
        std::fill(e->m_pusPreviewBuffer,
                  e->m_pusPreviewBuffer + size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight * 3, value);
        if (!path.isEmpty())
            e->SetFilePath(path);
        return e;
    }
    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
};

TEST_F(SeriesReload, SyntheticAtHalfCopiesTheSource)
{
    auto master = Photo(300, 260, 0);
    // A ramp from 5000 to 7999 instead of one flat value, so shifted or swapped pixels show up in
    // the comparison.
    for (size_t i = 0; i < size_t(300) * 260 * 3; ++i)
        master->m_pusBuffer[i] = uint16_t(5000 + i % 3000);
    CExposure syn; // no buffers yet: sizes come from the source
    // The value passed is -1, yet the exposure ends at 0.5: a negative value is not stored as the
    // exposure.
    ASSERT_TRUE(SeriesOps::Synthetic(syn, master.get(), -1.0f, false));
    EXPECT_TRUE(syn.m_bSynthetic);
    EXPECT_FALSE(syn.m_bSyntheticFromPreview);
    EXPECT_FLOAT_EQ(syn.m_fExposureValue, 0.5f);
    ASSERT_EQ(syn.m_uiWidth, 300u);
    int maxDiff = 0;
    for (size_t i = 0; i < size_t(300) * 260 * 3; ++i)
        maxDiff = std::max(maxDiff, std::abs(int(syn.m_pusBuffer[i]) - int(master->m_pusBuffer[i])));
    EXPECT_LE(maxDiff, 2);
    EXPECT_GT(syn.m_fAvgLuminance, 0.0f);
    // Brighter exposure value, brighter picture; the preview road writes the preview.
    ASSERT_TRUE(SeriesOps::Synthetic(syn, master.get(), 0.8f, true));
    EXPECT_TRUE(syn.m_bSyntheticFromPreview);
}

TEST_F(SeriesReload, SyntheticOfAnotherSizeIsRefused)
{
    auto master = Photo(300, 260, 1000);
    // Only the width differs. The 7 marks the target, so pixels copied from the master (1000)
    // would be noticed.
    auto other = Photo(280, 260, 7);
    EXPECT_FALSE(SeriesOps::Synthetic(*other, master.get(), 0.5f, false));
    EXPECT_EQ(other->m_pusBuffer[0], 7);
}

TEST_F(SeriesReload, WithoutSourceTheFileIsReadAgain)
{
    // Neither source nor file path: the call must fail and leave the synthetic flag set.
    CExposure empty;
    empty.m_bSynthetic = true;
    EXPECT_FALSE(SeriesOps::Synthetic(empty, nullptr, 0.5f, false));
    EXPECT_TRUE(empty.m_bSynthetic);

    const QString path = Png("real.png", 300, 260, 0.6f);
    // Same size as the file, but filled with 0, so a bright pixel afterwards can only come from
    // the PNG.
    auto e = Photo(300, 260, 0, path);
    e->m_bSynthetic = true;
    e->m_fExposureValue = 0.9f;
    ASSERT_TRUE(SeriesOps::Synthetic(*e, nullptr, 0.5f, false));
    EXPECT_FALSE(e->m_bSynthetic);
    EXPECT_FLOAT_EQ(e->m_fExposureValue, 0.5f);
    // 0.6 is 153 in 8 bits, and 153 * 256 = 39168. The tolerance of 300 covers slightly more than
    // one 8-bit step, and also scaling by 257 (39321).
    EXPECT_NEAR(e->m_pusBuffer[0], 0.6 * 255 * 256, 300);
    EXPECT_GT(e->m_fAvgLuminance, 0.0f);
}

TEST_F(SeriesReload, ReloadFailuresKeepTheOldPixels)
{
    const QString path = Png("changed.png", 320, 260, 0.3f);
    // The file is 320 wide, the photo 300; 4321 marks the old pixels.
    auto e = Photo(300, 260, 4321, path);
    EXPECT_FALSE(SeriesOps::Reload(*e));
    EXPECT_EQ(e->m_pusBuffer[0], 4321);
    EXPECT_EQ(progress.Count(1, ImageLoading::MSG_ERROR, "nicht die passene Auflösung"), 1);

    auto gone = Photo(300, 260, 1234, dir.path("missing.png"));
    EXPECT_FALSE(SeriesOps::Reload(*gone));
    EXPECT_EQ(gone->m_pusBuffer[0], 1234);
    // Both failures go to the same recorder, so each is counted by its own text.
    EXPECT_EQ(progress.Count(1, ImageLoading::MSG_ERROR, "konnte nicht neu geladen werden"), 1);
    EXPECT_FALSE(gone->m_bExifLoaded);
}

TEST_F(SeriesReload, UpdateSyntheticsFollowsTheMaster)
{
    CExposureSeries s; // owns and deletes its photos
    // release() hands the photo to the series; a unique_ptr kept here would delete it a second
    // time.
    CExposure* m = Photo(300, 260, 20000).release();
    CExposure* syn = Photo(300, 260, 0).release();
    syn->m_bSynthetic = true;
    syn->m_fExposureValue = 0.5f;
    // The photos are appended straight to the vector, so the series' size is set by hand, as are
    // both marks of the master: the series' pointer and the photo's flag.
    s.m_uiWidth = 300;
    s.m_uiHeight = 260;
    s.m_vecExposures.append(m);
    s.m_vecExposures.append(syn);
    s.m_pMaster = m;
    m->m_bMaster = true;
    SeriesOps::UpdateSynthetics(s); // the default options compute at preview size
    // The synthetic photo started at 0 and 0.5 leaves brightness unchanged, so 20000 must come
    // from the master.
    EXPECT_NEAR(syn->m_pusPreviewBuffer[0], 20000, 2);
    EXPECT_TRUE(syn->m_bSyntheticFromPreview);
}

TEST_F(SeriesReload, PreparationOutsideTheTypesChangesNothing)
{
    auto e = Photo(64, 48, 0);
    // The ramp exceeds 16 bits and wraps: i = 4272 gives 65536, stored as 0. That is harmless,
    // since the buffer is only compared with its own copy.
    for (size_t i = 0; i < size_t(64) * 48 * 3; ++i)
        e->m_pusBuffer[i] = uint16_t(10000 + 13 * i);
    const std::vector<unsigned short> before(e->m_pusBuffer, e->m_pusBuffer + 64 * 48 * 3);
    const int panorama = MP_UI_GetPanoramaMode(), iterations = MP_UI_GetTM3dIterations();
    const float rate = MP_UI_GetKernelSampleRate(), exponent = MP_UI_GetKernelExponent();
    for (int type : {0, -3, 10}) {
        SeriesOps::PrepareByImageType(*e, type);
        EXPECT_EQ(std::memcmp(before.data(), e->m_pusBuffer, before.size() * 2), 0) << type;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
        EXPECT_EQ(MP_UI_GetTM3dIterations(), iterations);
        EXPECT_EQ(MP_UI_GetKernelSampleRate(), rate);
        EXPECT_EQ(MP_UI_GetKernelExponent(), exponent);
    }
    // For type 1 the pixels are not compared; only the sample rate and panorama mode must be as
    // before.
    e->PrepareByImageType(1);
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), rate);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
}

TEST_F(SeriesReload, AutomaticBlackWhitePointStretchesTheRange)
{
    auto e = Photo(64, 48, 0);
    // With 3072 pixels the modulo never takes effect: the greys run from 20000 to 32284, equal in
    // all three channels.
    for (size_t p = 0; p < size_t(64) * 48; ++p)
        for (int c = 0; c < 3; ++c)
            e->m_pusBuffer[p * 3 + c] = uint16_t(20000 + 4 * (p % 5000));
    e->PrepareAutomaticBW();
    unsigned short lo = 65535, hi = 0;
    for (size_t i = 0; i < size_t(64) * 48 * 3; ++i) {
        lo = std::min(lo, e->m_pusBuffer[i]);
        hi = std::max(hi, e->m_pusBuffer[i]);
    }
    // The bounds leave some room at both ends, so the stretch need not reach exactly 0 and 65535.
    EXPECT_LT(lo, 1000);
    EXPECT_GT(hi, 64000);
}

} // namespace
