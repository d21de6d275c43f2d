// Geometry of one photo (turns, flip, mirror, crop, preview rebuild, weight-map
// picture) and the batch variant.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "model/exposurebatch.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/services.h"

using fixtures::At;

namespace {

// Tests build a numbered photo with Make, copy its state with Take, transform it and compare
// pixels or whole snapshots. SetUp resets the global options and sets a preview limit of 100000
// pixels, so the usual 400 x 300 photo gets a preview smaller than itself.
class Geometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPreviewSize(0.1f);
    }
    // A 400 x 300 photo whose pixel (x, y) is identifiable; manual maps numbered.
    void Make(CExposure& e, unsigned w = 400, unsigned h = 300)
    {
        // Sixteen bits are needed to tell the columns apart: one step to the right changes red by
        // about 164, whereas 8 bits have only 256 levels for 400 columns. Red encodes x and green
        // encodes y.
        FIBITMAP* b = fixtures::MakeRGB16(w, h, [w, h](unsigned x, unsigned y, float c[3]) {
            c[0] = float(x) / float(w);
            c[1] = float(y) / float(h);
            c[2] = 0.5f;
        });
        ASSERT_TRUE(e.Load(QStringLiteral("g.tif"), b));
        // Prepare takes the bitmap over, so nothing is unloaded here. The maps can be numbered
        // only after this call, as they do not exist before it.
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        // The remainder keeps the numbers within a short, which ends at 32767. The preview map
        // uses a different period, so the two maps cannot be mistaken for each other.
        for (size_t i = 0; i < size_t(w) * h; ++i)
            e.m_psMWeightmap[i] = short(i % 30000);
        for (size_t i = 0; i < size_t(e.m_uiPreviewWidth) * e.m_uiPreviewHeight; ++i)
            e.m_psMWeightmapPreview[i] = short(i % 20000);
    }
    // Holds copies, not pointers, because the transformations rewrite or replace the buffers of
    // the exposure.
    struct Snapshot {
        unsigned w, h, pw, ph;
        std::vector<unsigned short> full, preview;
        std::vector<short> map, previewMap;
    };
    static Snapshot Take(const CExposure& e)
    {
        Snapshot s{e.m_uiWidth, e.m_uiHeight, e.m_uiPreviewWidth, e.m_uiPreviewHeight, {}, {}, {}, {}};
        s.full.assign(e.m_pusBuffer, e.m_pusBuffer + size_t(s.w) * s.h * 3);
        s.preview.assign(e.m_pusPreviewBuffer, e.m_pusPreviewBuffer + size_t(s.pw) * s.ph * 3);
        s.map.assign(e.m_psMWeightmap, e.m_psMWeightmap + size_t(s.w) * s.h);
        s.previewMap.assign(e.m_psMWeightmapPreview, e.m_psMWeightmapPreview + size_t(s.pw) * s.ph);
        return s;
    }
    static void ExpectSame(const Snapshot& a, const Snapshot& b)
    {
        EXPECT_EQ(a.w, b.w);
        EXPECT_EQ(a.h, b.h);
        EXPECT_EQ(a.pw, b.pw);
        EXPECT_EQ(a.ph, b.ph);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of these large
        // vectors.
        EXPECT_TRUE(a.full == b.full);
        EXPECT_TRUE(a.preview == b.preview);
        EXPECT_TRUE(a.map == b.map);
        EXPECT_TRUE(a.previewMap == b.previewMap);
    }
};

TEST_F(Geometry, TurnsMovePixelsAndSwapSizes)
{
    CExposure e;
    Make(e);
    const Snapshot before = Take(e);
    const unsigned W = 400, H = 300;
    e.RotateRight();
    EXPECT_EQ(e.m_uiWidth, H);
    EXPECT_EQ(e.m_uiHeight, W);
    EXPECT_EQ(e.m_uiPreviewWidth, before.ph);
    // Source (x, y) goes to column H - 1 - y, row x.
    for (auto [x, y] : {std::pair{0u, 0u}, std::pair{399u, 0u}, std::pair{17u, 123u}, std::pair{399u, 299u}})
        for (unsigned c = 0; c < 3; ++c)
            EXPECT_EQ(At(e.m_pusBuffer, H, H - 1 - y, x, c), At(before.full.data(), W, x, y, c));
    // The manual map has to turn with the pixels. Source (5, 7), index 2805, moves to column 292
    // of row 5, index 1792 in the new width of 300.
    EXPECT_EQ(e.m_psMWeightmap[size_t(5) * H + (H - 1 - 7)], before.map[size_t(7) * W + 5]);
    e.RotateLeft();
    ExpectSame(Take(e), before);
    // Four quarter turns must lead back to the start, including both sizes and all maps.
    for (int i = 0; i < 4; ++i)
        e.RotateRight();
    ExpectSame(Take(e), before);
}

TEST_F(Geometry, FlipAndMirrorAreTheirOwnInverse)
{
    CExposure e;
    Make(e);
    const Snapshot before = Take(e);
    e.Flip();
    // Green encodes the row, so it reveals a vertical move; the mirror check below uses red, which
    // encodes the column.
    EXPECT_EQ(At(e.m_pusBuffer, 400, 3, 299, 1), At(before.full.data(), 400, 3, 0, 1));
    e.Flip();
    ExpectSame(Take(e), before);
    e.Mirror();
    EXPECT_EQ(At(e.m_pusBuffer, 400, 399, 10, 0), At(before.full.data(), 400, 0, 10, 0));
    e.Mirror();
    ExpectSame(Take(e), before);
}

TEST_F(Geometry, CropKeepsTheRectangleAndRescalesThePreview)
{
    CExposure e;
    Make(e);
    const Snapshot before = Take(e);
    // Right and bottom are exclusive: 300 - 100 gives 200 columns and 200 - 50 gives 150 rows. The
    // last pixel kept is therefore source (299, 199).
    ASSERT_TRUE(e.Resize(100, 50, 300, 200, true));
    EXPECT_EQ(e.m_uiWidth, 200u);
    EXPECT_EQ(e.m_uiHeight, 150u);
    EXPECT_EQ(e.m_uiPreviewWidth, 200u); // 30000 pixels fit the 0.1 MP limit
    for (unsigned c = 0; c < 3; ++c) {
        EXPECT_EQ(At(e.m_pusBuffer, 200, 0, 0, c), At(before.full.data(), 400, 100, 50, c));
        EXPECT_EQ(At(e.m_pusBuffer, 200, 199, 149, c), At(before.full.data(), 400, 299, 199, c));
        // At equal size the preview is a plain copy of the cropped picture, so the same
        // coordinates can be compared.
        EXPECT_EQ(At(e.m_pusPreviewBuffer, 200, 10, 20, c), At(e.m_pusBuffer, 200, 10, 20, c));
    }
    // The first entry kept comes from row 50, column 100 of the old map, index 20100.
    EXPECT_EQ(e.m_psMWeightmap[0], before.map[size_t(50) * 400 + 100]);
    EXPECT_EQ(e.m_psMWeightmapPreview[5], e.m_psMWeightmap[5]);
}

TEST_F(Geometry, CropToTheWholeImageOnlyClearsThePreviewMap)
{
    CExposure e;
    Make(e);
    const Snapshot before = Take(e);
    ASSERT_TRUE(e.Resize(0, 0, 400, 300, false));
    const Snapshot after = Take(e);
    EXPECT_TRUE(after.full == before.full);
    EXPECT_TRUE(after.map == before.map);
    // Make numbered this map, so zeros prove that it was cleared although no pixel was cut off.
    for (short v : after.previewMap)
        ASSERT_EQ(v, 0);
}

TEST_F(Geometry, CropOutsideTheImageIsClampedOrRefused)
{
    CExposure e;
    Make(e);
    // The corners are pulled into the picture: -20 and -5 become 0 and 1000 becomes 400, which
    // leaves 400 x 100.
    ASSERT_TRUE(e.Resize(-20, -5, 1000, 100, false));
    EXPECT_EQ(e.m_uiWidth, 400u);
    EXPECT_EQ(e.m_uiHeight, 100u);
    // An empty rectangle and one whose right edge lies left of its left edge are refused, and the
    // picture keeps its size.
    EXPECT_FALSE(e.Resize(50, 10, 50, 90, false));
    EXPECT_FALSE(e.Resize(300, 10, 100, 90, false));
    EXPECT_EQ(e.m_uiWidth, 400u);
}

TEST_F(Geometry, RecalcPreviewReallocatesAndClearsTheManualMap)
{
    CExposure e;
    Make(e);
    // 500000 pixels are more than the photo has, so the new preview is as large as the photo
    // itself.
    MP_UI_SetPreviewSize(0.5f);
    ASSERT_TRUE(e.RecalcPreview());
    EXPECT_EQ(e.m_uiPreviewWidth, 400u);
    for (size_t i = 0; i < size_t(400) * 300; ++i)
        ASSERT_EQ(e.m_psMWeightmapPreview[i], 0);
    // RecalcPreview settles the size and the maps; the pixels are filled by this separate call.
    e.RebuildPreview();
    EXPECT_EQ(At(e.m_pusPreviewBuffer, 400, 123, 45, 0), At(e.m_pusBuffer, 400, 123, 45, 0));
}

TEST_F(Geometry, WeightmapPictureIsGrey)
{
    CExposure e;
    Make(e);
    const size_t n = size_t(e.m_uiPreviewWidth) * e.m_uiPreviewHeight;
    for (size_t i = 0; i < n; ++i) {
        // The picture shows the weight divided by 256, so 25600 gives grey 100. The shared
        // background colour takes the same value.
        e.m_pusAWeightmapPreview[i] = 256 * 100;
        e.m_psMWeightmapPreview[i] = 0;
    }
    const QImage image = e.CreateImageFromWeightmap(0, 0);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), int(e.m_uiPreviewWidth));
    const QRgb p = image.pixel(3, 3);
    EXPECT_EQ(qRed(p), 100);
    EXPECT_EQ(qGreen(p), 100);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 100);
}

TEST_F(Geometry, WeightedPictureTintsByTheWeights)
{
    CExposure e;
    Make(e);
    const bool preview = Services::Options()->IsPreviewBuffer();
    const unsigned w = preview ? e.m_uiPreviewWidth : e.m_uiWidth, h = preview ? e.m_uiPreviewHeight : e.m_uiHeight;
    // Buffer and maps must come from the same level, full or preview, because the tint is applied
    // only when their sizes match.
    unsigned short* weights = preview ? e.m_pusAWeightmapPreview : e.m_pusAWeightmap;
    short* manual = preview ? e.m_psMWeightmapPreview : e.m_psMWeightmap;
    std::fill_n(weights, size_t(w) * h, 65535);
    std::fill_n(manual, size_t(w) * h, 0);
    const unsigned short* buffer = preview ? e.m_pusPreviewBuffer : e.m_pusBuffer;
    // The background colour is static, so it is cleared first to show that the call itself writes
    // the 46.
    IExposure::sm_pbBackgroundColor[0] = 0;
    // The position among the last three pointers selects the tint: the first gives red, the third
    // blue. The mask in the comparison drops the alpha byte.
    const QImage red = IExposure::CreateImageWeighted(buffer, w, h, w, h, 1.0f, &e, nullptr, nullptr);
    ASSERT_EQ(red.width(), int(w));
    EXPECT_EQ(red.pixel(3, 3) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    const QImage blue = IExposure::CreateImageWeighted(buffer, w, h, w, h, 1.0f, nullptr, nullptr, &e);
    EXPECT_EQ(blue.pixel(3, 3) & 0xFFFFFFu, 0x0000FFu);
    // Maps of another size than the buffer tint nothing.
    const QImage none = IExposure::CreateImageWeighted(buffer, w - 1, h, w - 1, h, 1.0f, &e, &e, &e);
    EXPECT_EQ(none.pixel(3, 3) & 0xFFFFFFu, 0u);
}

// Reuses SetUp with its reset of the global options and preview limit.
class Batch : public Geometry {};

TEST_F(Batch, SmallPreviewAndNoFullBufferInPreviewMode)
{
    FIBITMAP* b = fixtures::MakeBitmap8(600, 400, fixtures::Gradient(600, 400));
    CExposureBatch e;
    ASSERT_TRUE(e.Load(QStringLiteral("batch.jpg"), b));
    EXPECT_LE(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 62500u);
    EXPECT_GT(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 60000u);
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    // In preview mode the batch variant saves the memory of the full-size buffer and map and takes
    // the luminance without them.
    EXPECT_EQ(e.m_pusBuffer, nullptr);
    EXPECT_EQ(e.m_pusAWeightmap, nullptr);
    EXPECT_NE(e.m_pusAWeightmapPreview, nullptr);
    EXPECT_GT(e.m_fAvgLuminance, 0.1f);
    FreeImage_Unload(b); // the batch variant leaves the bitmap with the caller
}

TEST_F(Batch, RefusesSmallOrMissingBitmapsWithoutMessage)
{
    fixtures::RecordingProgress progress;
    CExposureBatch e;
    EXPECT_FALSE(e.Load(QStringLiteral("x.jpg"), nullptr));
    // This picture has 249000 pixels, more than the 600 x 400 one accepted above, so it is the
    // narrow side that leads to the refusal. Load still accepts it; ConvertToExposure does not.
    FIBITMAP* narrow = fixtures::MakeBitmap8(249, 1000, fixtures::Gradient(249, 1000));
    ASSERT_TRUE(e.Load(QStringLiteral("narrow.jpg"), narrow));
    // The call takes its pointer by reference, so it gets a copy and narrow stays valid for the
    // unload.
    FIBITMAP* copy = narrow;
    EXPECT_FALSE(e.ConvertToExposure(copy, -1.0f));
    FreeImage_Unload(narrow);
    EXPECT_EQ(progress.Messages().size(), 0);
}

TEST(BatchPreviewSize, SixThousandByFourThousand)
{
    fixtures::InitEngine();
    unsigned pw = 0, ph = 0;
    // 305 x 203 is 61915 pixels, just under the batch limit of 62500.
    IExposure::CalcPreviewSize(6000, 4000, CExposureBatch::PREVIEW_MEGAPIXELS, pw, ph);
    EXPECT_EQ(pw, 305u);
    EXPECT_EQ(ph, 203u);
}

} // namespace
