// A turned camera TIFF opened as a document: the exposure comes out upright exactly
// like a JPEG of the same picture and EXIF (size and every block in its place), its
// DPI is the file's, a reload turns it once more from the file and not twice, and an
// upright or untagged TIFF stays as stored.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "support/exiftiffbuilder.h"
#include "support/loadingtest.h"

namespace {

using testsupport::ExifTiffBuilder;

// Large enough that the series takes it without rescaling (both sides over 250).
constexpr unsigned W = 320, H = 256, BLOCK = 64;

class ExposureTiffOrientation : public testsupport::LoadingTest {
protected:
    // The block picture with Make, ExposureTime, `orientation` (0: none) and, when
    // `dpi` > 0, XResolution/YResolution dpi/1 in inches.
    static void Describe(ExifTiffBuilder* b, int orientation, unsigned dpi)
    {
        b->SetPicture(W, H, testsupport::BlockPicture(W, H, BLOCK));
        b->AddAscii(ExifTiffBuilder::Main, 271, "Velmora");
        if (orientation)
            b->Add(ExifTiffBuilder::Main, 0x0112, 3, {uint64_t(orientation)});
        if (dpi) {
            b->AddRationals(ExifTiffBuilder::Main, 0x011A, false, {{dpi, 1}});
            b->AddRationals(ExifTiffBuilder::Main, 0x011B, false, {{dpi, 1}});
            b->Add(ExifTiffBuilder::Main, 0x0128, 3, {2});
        }
        b->AddRationals(ExifTiffBuilder::Exif, 33434, false, {{1, 125}});
    }
    QString Tiff(const char* name, bool bigEndian, int orientation, unsigned dpi)
    {
        ExifTiffBuilder b(bigEndian, false);
        Describe(&b, orientation, dpi);
        return Write(QString::fromLatin1(name), b.Build());
    }
    QString Jpeg(const char* name, int orientation, unsigned dpi)
    {
        ExifTiffBuilder b(false, false);
        Describe(&b, orientation, dpi);
        const QString path = dir.path(QString::fromLatin1(name));
        EXPECT_TRUE(testsupport::SaveJpegWithExif(&b, path.toUtf8().constData()));
        return path;
    }
    // Opens the file as the only photo of `series`; its exposure, or null.
    static CExposure* Open(CExposureSeries* series, const QString& path)
    {
        QVector<CExposureSeries::SExposure> files;
        files.append({path, nullptr, -1.0f});
        series->AddSeries(files);
        return series->m_vecExposures.size() == 1 ? series->m_pMaster : nullptr;
    }
};

// Sample (x, y, c) of an exposure's full-size buffer in 8-bit units.
int Sample8(const CExposure* e, unsigned x, unsigned y, unsigned c)
{
    return int(fixtures::At(e->m_pusBuffer, e->m_uiWidth, x, y, c)) / 257;
}

TEST_F(ExposureTiffOrientation, TurnedLikeTheSameJpegWithTheFilesDpi)
{
    const std::vector<uint8_t> stored = testsupport::BlockPicture(W, H, BLOCK);
    for (const int orientation : {6, 8}) {
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (bigEndian ? " MM" : " II"));
            CExposureSeries tiffSeries;
            CExposure* tiff = Open(&tiffSeries, Tiff("photo.tif", bigEndian, orientation, 240));
            ASSERT_NE(tiff, nullptr);
            CExposureSeries jpegSeries;
            CExposure* jpeg = Open(&jpegSeries, Jpeg("photo.jpg", orientation, 240));
            ASSERT_NE(jpeg, nullptr);

            ASSERT_EQ(tiff->m_uiWidth, H);
            ASSERT_EQ(tiff->m_uiHeight, W);
            ASSERT_EQ(jpeg->m_uiWidth, H);
            ASSERT_EQ(jpeg->m_uiHeight, W);
            ASSERT_NE(tiff->m_pusBuffer, nullptr);
            ASSERT_NE(jpeg->m_pusBuffer, nullptr);
            // Each block's centre shows the stored block the orientation puts there, in
            // the TIFF document and in the JPEG document alike.
            for (unsigned y = BLOCK / 2; y < W; y += BLOCK)
                for (unsigned x = BLOCK / 2; x < H; x += BLOCK) {
                    unsigned sx = 0, sy = 0;
                    testsupport::StoredPosition(orientation, W, H, x, y, &sx, &sy);
                    const uint8_t* s = &stored[(size_t(sy) * W + sx) * 3];
                    for (unsigned c = 0; c < 3; ++c) {
                        EXPECT_NEAR(Sample8(tiff, x, y, c), s[c], 2) << x << "," << y << " channel " << c;
                        EXPECT_NEAR(Sample8(jpeg, x, y, c), Sample8(tiff, x, y, c), 20)
                            << x << "," << y << " channel " << c;
                    }
                }
            EXPECT_EQ(tiff->m_iSourceDPIValue, 240);
            EXPECT_EQ(tiff->m_iDestDPIValue, 240);
            EXPECT_EQ(jpeg->m_iSourceDPIValue, 240);
            EXPECT_EQ(jpeg->m_iDestDPIValue, 240);
            EXPECT_EQ(tiff->m_strCameraMaker, QStringLiteral("Velmora"));

            // A reload reads the file again and turns it once: the same pixels.
            const std::vector<unsigned short> before(tiff->m_pusBuffer,
                                                     tiff->m_pusBuffer + size_t(H) * W * 3);
            ASSERT_TRUE(tiff->Reload());
            ASSERT_EQ(tiff->m_uiWidth, H);
            EXPECT_TRUE(std::equal(before.begin(), before.end(), tiff->m_pusBuffer));
        }
    }
}

TEST_F(ExposureTiffOrientation, UprightOrUntaggedStaysAsStored)
{
    const std::vector<uint8_t> stored = testsupport::BlockPicture(W, H, BLOCK);
    struct Row {
        int orientation;
        unsigned dpi;
        int expectedDpi;
    } rows[] = {{1, 240, 240}, {0, 240, 240}, {1, 0, 300}, {0, 0, 300}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "orientation " << r.orientation << " dpi " << r.dpi);
        CExposureSeries series;
        CExposure* e = Open(&series, Tiff("upright.tif", false, r.orientation, r.dpi));
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->m_uiWidth, W);
        ASSERT_EQ(e->m_uiHeight, H);
        for (unsigned y = BLOCK / 2; y < H; y += BLOCK)
            for (unsigned x = BLOCK / 2; x < W; x += BLOCK)
                for (unsigned c = 0; c < 3; ++c)
                    EXPECT_NEAR(Sample8(e, x, y, c), stored[(size_t(y) * W + x) * 3 + c], 2) << x << "," << y;
        EXPECT_EQ(e->m_iSourceDPIValue, r.expectedDpi);
        EXPECT_EQ(e->m_iDestDPIValue, r.expectedDpi);
    }
}

} // namespace
