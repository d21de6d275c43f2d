// A TIFF photo's EXIF as the exposure reads it: the exposure time, the EXIF table and
// the GPS position come from the file's own fractions, not from FreeImage's garbled
// reading of them, in both byte orders.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>

#include "model/cexposure.h"
#include "model/exposuremetadata.h"
#include "model/loading_fixtures.h"
#include "support/exiftiffbuilder.h"

namespace {

using testsupport::ExifTiffBuilder;

class ExposureTiffExif : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { fixtures::InitEngine(); }
    fixtures::TempFolder dir;
};

TEST_P(ExposureTiffExif, ExposureTimeAndGpsFromTheFile)
{
    ExifTiffBuilder b(GetParam(), false);
    b.AddRationals(ExifTiffBuilder::Exif, 33434, false, {{1, 125}});
    b.AddRationals(ExifTiffBuilder::Exif, 37380, true, {{-1, 3}});
    b.AddAscii(ExifTiffBuilder::Gps, 1, "N");
    b.AddRationals(ExifTiffBuilder::Gps, 2, false, {{48, 1}, {8, 1}, {0, 1}});
    b.AddAscii(ExifTiffBuilder::Gps, 3, "E");
    b.AddRationals(ExifTiffBuilder::Gps, 4, false, {{11, 1}, {30, 1}, {1234, 100}});
    const std::vector<uint8_t> bytes = b.Build();
    const QString path = dir.path(QStringLiteral("photo.tif"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }

    CExposure e;
    e.SetFilePath(path);
    e.GetExif();
    ASSERT_TRUE(e.m_bExifLoaded);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 1.0f / 125.0f);
    const QString table = e.m_mapExifText.value(FIMD_EXIF_EXIF);
    // The table shows the time as the shutter-speed rule renders FreeImage's "1/125 sec".
    QString shown;
    Model::ParseExposureTime(QStringLiteral("1/125 sec"), &shown);
    EXPECT_TRUE(table.contains(QStringLiteral(">%1<").arg(shown))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("-1/3"))) << table.toStdString();
    EXPECT_EQ(e.m_mapExifTitle.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("E"));
    EXPECT_EQ(e.GetGPSNSvalue(), QString::asprintf("%.8f", double(48.0f + 8.0f / 60.0f)));
    EXPECT_EQ(e.GetGPSWEvalue(), QString::asprintf("%.8f", double(11.0f + 30.0f / 60.0f + 12.0f / 3600.0f +
                                                                     34.0f / 360000.0f)));
}

INSTANTIATE_TEST_SUITE_P(ByteOrder, ExposureTiffExif, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BigEndian" : "LittleEndian"; });

} // namespace
