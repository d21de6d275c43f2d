// Photo metadata: the value rules (exposure time, date, GPS) and the tables and
// fields read from a JPEG fixture with a hand-built EXIF block.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include "model/cexposure.h"
#include "model/exposuremetadata.h"
#include "model/loading_fixtures.h"

namespace {

// The returned seconds stay exact while the shown text is rounded. For 2/5 the reciprocal 2.5 is
// cut to 2, giving 1/2 sec beside 0.4 seconds, and 5/2 shows 2 sec beside 2.5. A zero denominator
// or unreadable text returns 0 and leaves the text as it was.
TEST(ExposureTimeText, FractionsSnapAndWholeSecondsStay)
{
    struct Case {
        const char* text;
        float seconds;
        const char* shown;
    } cases[] = {
        {"1/250 sec", 0.004f, "1/250 sec"}, // 1 / 0.004f is 249.99..., truncated to 249, snapped to 250
        {"2/5 sec", 0.4f, "1/2 sec"},
        {"2 sec", 2.0f, "2 sec"},
        {"5/2 sec", 2.5f, "2 sec"},
        {"1/3 sec", 1.0f / 3.0f, "1/3 sec"},
        {"10/0 sec", 0.0f, "10/0 sec"},
        {"abc", 0.0f, "abc"},
    };
    for (const Case& c : cases) {
        QString shown;
        EXPECT_FLOAT_EQ(Model::ParseExposureTime(QString::fromLatin1(c.text), &shown), c.seconds) << c.text;
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(ExposureTimeText, ShutterSnapping)
{
    // The rounding step grows with the value: 62 and 63 part to 60 and 65, while 9751 goes up to
    // 10000. Small values such as 7 and large ones such as 11000 come back unchanged.
    const int cases[][2] = {{1003, 1000}, {2, 2}, {249, 250}, {62, 60}, {63, 65}, {7, 7}, {4990, 5000}, {128, 130},
                            {9751, 10000}, {11000, 11000}};
    for (const auto& c : cases)
        EXPECT_EQ(Model::SnapShutterReciprocal(c[0]), c[1]) << c[0];
}

TEST(ExifDate, SecondsSince1980)
{
    // The expected values count days by hand. 1980 is a leap year, so 1984 starts after 366 + 3 *
    // 365 = 1461 days, and 1 March follows 60 days later, or 131414400 seconds. Years before 1980
    // or too far ahead, months outside 1 to 12 and unreadable text give -1.
    struct Case {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1981:01:01 00:00:00", 366LL * 86400},
        {"1984:03:01 00:00:00", (366LL + 365 * 3 + 31 + 29) * 86400},
        {"1984:02:29 12:30:15", (366LL + 365 * 3 + 31 + 28) * 86400 + 12 * 3600 + 30 * 60 + 15},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2050:06:15 08:00:00", -2}, // beyond 2038 and 2048: needs 64 bits, checked below
        {"2020:13:01 00:00:00", -1},
        {"2020:00:10 00:00:00", -1},
        {"garbage", -1},
    };
    for (const Case& c : cases) {
        const int64_t got = Model::ExifDateToSeconds(QString::fromLatin1(c.text));
        // The -2 is a marker within this table, not a result of the function. Mid-2050 lies about
        // 2.2 billion seconds after 1980, beyond the 2147483647 of a signed 32-bit number.
        if (c.seconds == -2)
            EXPECT_GT(got, int64_t(0x7FFFFFFF)) << c.text;
        else
            EXPECT_EQ(got, c.seconds) << c.text;
    }
}

TEST(GpsText, DecimalDegrees)
{
    // The exact value would be 48.13959444. The expected digits carry the rounding of single
    // precision, so computing in double would change the text and fail here.
    EXPECT_EQ(Model::GpsToDecimal(QStringLiteral("48:8:22.54")), QStringLiteral("48.13959503"));
    EXPECT_EQ(Model::GpsToDecimal(QStringLiteral("8:8:8.00")), QStringLiteral("8.13555527"));
    EXPECT_EQ(Model::GpsToDecimal(QString()), QString());
}

// Each test gets its own temporary folder, so files of the same name cannot meet.
class Metadata : public ::testing::Test {
protected:
    void SetUp() override { fixtures::InitEngine(); }
    fixtures::TempFolder dir;
};

TEST_F(Metadata, FieldsAndTablesFromAJpeg)
{
    FIBITMAP* b = fixtures::MakeBitmap8(64, 48, fixtures::Gradient(64, 48));
    fixtures::ExifTags tags;
    tags.make = "Velmora";
    // The angle brackets test the escaping: the field must keep them as they are, while the HTML
    // table must not.
    tags.model = "Lumetra <X1>";
    tags.dateTime = "2021:07:04 10:20:30";
    // One second earlier than dateTime, so swapping the two tags would be noticed.
    tags.dateTimeOriginal = "2021:07:04 10:20:29";
    tags.exposureNum = 1;
    tags.exposureDen = 250;
    tags.iso = 800;
    tags.gps = true;
    fixtures::AttachExif(b, tags);
    const QString path = dir.path(QStringLiteral("meta.jpg"));
    ASSERT_TRUE(fixtures::Save(b, path, FIF_JPEG));
    FreeImage_Unload(b);

    CExposure e;
    e.SetFilePath(path);
    // A value other than the default of 300, so that the reset during the parse becomes visible.
    e.m_iSourceDPIValue = 72;
    // GetExif reads the file at the path set above and fills the fields, titles and tables that
    // are checked from here on.
    QMap<unsigned int, QString>* titles = e.GetExif();
    ASSERT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(titles->value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_EQ(titles->value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_EQ(titles->value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("Velmora"));
    EXPECT_EQ(e.m_strCameraModel, QStringLiteral("Lumetra <X1>"));
    EXPECT_EQ(e.m_iISOSpeedRatings, 800);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
    EXPECT_EQ(e.m_strDateTime, QStringLiteral("2021:07:04 10:20:30"));
    EXPECT_EQ(e.m_strDateTimeOriginal, QStringLiteral("2021:07:04 10:20:29"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("E"));
    EXPECT_EQ(e.GetGPSNSvalue(), QStringLiteral("48.13959503"));
    EXPECT_EQ(e.m_strGPSLongitude, QStringLiteral("11:34:12.00"));
    // The sum is formed in float to repeat the rounding of the conversion; a double sum could
    // differ in the last of the eight decimals.
    EXPECT_EQ(e.GetGPSWEvalue(), QString::asprintf("%.8f", double(11.0f + 34.0f / 60.0f + 12.0f / 3600.0f)));
    EXPECT_EQ(e.m_iSourceDPIValue, 300); // reset by the parse; JPEG keeps no resolution tag here
    const QString mainTable = e.m_mapExifText.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(mainTable.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
    EXPECT_TRUE(mainTable.endsWith(QStringLiteral("</table>")));
    EXPECT_TRUE(mainTable.contains(QStringLiteral("Lumetra &lt;X1&gt;"))); // file texts are escaped
    EXPECT_TRUE(e.m_mapExifText.value(FIMD_EXIF_EXIF).contains(QStringLiteral("1/250 sec")));

    FIBITMAP* loaded = FreeImage_Load(FIF_JPEG, path.toUtf8().constData(), 0);
    e.SetDateTime(loaded);
    // The seconds end in 30, so the date comes from DateTime and not from DateTimeOriginal.
    EXPECT_EQ(e.m_iDateTime, Model::ExifDateToSeconds(QStringLiteral("2021:07:04 10:20:30")));
    FreeImage_Unload(loaded);
}

TEST_F(Metadata, FilesWithoutMetadataOrNotReadForIt)
{
    FIBITMAP* b = fixtures::MakeBitmap8(16, 16, fixtures::Gradient(16, 16));
    ASSERT_TRUE(fixtures::Save(b, dir.path("plain.jpg"), FIF_JPEG));
    ASSERT_TRUE(fixtures::Save(b, dir.path("plain.bmp"), FIF_BMP));
    FreeImage_Unload(b);

    CExposure jpeg;
    jpeg.SetFilePath(dir.path("plain.jpg"));
    jpeg.m_iSourceDPIValue = jpeg.m_iDestDPIValue = 72;
    jpeg.GetExif();
    // The flag means that reading was attempted, not that metadata was found. It is also set for
    // the BMP and for the missing file below.
    EXPECT_TRUE(jpeg.m_bExifLoaded);
    EXPECT_FALSE(jpeg.m_mapExifText.contains(FIMD_EXIF_MAIN));
    EXPECT_EQ(jpeg.m_iSourceDPIValue, 300);

    CExposure bmp;
    bmp.SetFilePath(dir.path("plain.bmp"));
    bmp.m_iSourceDPIValue = 72;
    bmp.GetExif();
    EXPECT_TRUE(bmp.m_bExifLoaded);
    EXPECT_TRUE(bmp.m_mapExifText.isEmpty());
    EXPECT_EQ(bmp.m_iSourceDPIValue, 72); // not loaded for metadata: unchanged

    CExposure missing;
    missing.SetFilePath(dir.path("missing.jpg"));
    missing.GetExif();
    EXPECT_TRUE(missing.m_bExifLoaded);
    EXPECT_TRUE(missing.m_mapExifTitle.isEmpty());
}

TEST_F(Metadata, GpsSetterKeepsMembersForEmptyArguments)
{
    CExposure e;
    e.SetGPSData(QStringLiteral("S"), QString(), QString(), QString());
    // The empty first argument must not erase the S stored by the call before, so the fields can
    // be filled over several calls.
    e.SetGPSData(QString(), QString(), QStringLiteral("1:2:3.04"), QString());
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(e.m_strGPSLatitude, QStringLiteral("1:2:3.04"));
    // Qt treats a null and an empty QString as equal, so this holds for a longitude that was never
    // set.
    EXPECT_EQ(e.m_strGPSLongitude, QStringLiteral(""));
}

} // namespace
