// Development of a linear RAW decode (white level from the brightest 1 %, sRGB
// curve) and the working-space ICC profiles, read back by exiftool and used by
// ImageMagick's colour management as independent judges.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "engine/MP_colorspaces.h"
#include "model/loading_fixtures.h"
#include "pipeline/iccprofile.h"
#include "pipeline/rawdevelop.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

using ImageLoading::RawWhiteLevel;

// `n` pixels: the first `bright` of them at `high` in channel `c` (the rest of
// the pixel and all other pixels at `low`).
std::vector<uint16_t> Pixels(size_t n, size_t bright, uint16_t low, uint16_t high, int c = 1)
{
    // Every sample starts at low; bright must not exceed n, and with bright 0 the high value is
    // not used.
    std::vector<uint16_t> rgb(n * 3, low);
    for (size_t i = 0; i < bright; ++i)
        rgb[i * 3 + size_t(c)] = high;
    return rgb;
}

TEST(RawDevelop, WhiteLevelIsWhereTheBrightestOnePercentBegins)
{
    // Highlights are counted per channel: 150 of 10000 green samples are 1.5 % and set the white,
    // though they would be only 0.5 % of all 30000 samples. The level is the lower edge of its
    // bin: 40007 / 8 gives bin 5000, and 5000 x 8 = 40000.
    struct Case {
        const char* name;
        std::vector<uint16_t> rgb;
        uint32_t white;
    } cases[] = {
        {"flat picture", Pixels(10000, 0, 40000, 0), 40000},
        {"1.5 % highlights set the white", Pixels(10000, 150, 1000, 60000), 60000},
        {"0.5 % highlights clip", Pixels(10000, 50, 1000, 60000), 1000},
        {"exactly 1 % is not more than 1 %", Pixels(10000, 100, 1000, 60000), 1000},
        {"brightest channel wins (red)", Pixels(10000, 10000, 8000, 16000, 0), 16000},
        {"brightest channel wins (blue)", Pixels(10000, 10000, 8000, 24000, 2), 24000},
        {"levels count in bins of 8", Pixels(10000, 0, 40007, 0), 40000},
        {"a black picture stops at the floor", Pixels(10000, 0, 0, 0), 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RawWhiteLevel(c.rgb.data(), c.rgb.size() / 3), c.white) << c.name;
}

TEST(RawDevelop, ToneCurveIsTheSrgbCurveUpToTheWhiteLevel)
{
    const uint32_t white = 20000;
    // The curve is indexed by the linear 16-bit value; everything from white upwards maps to
    // 65535.
    const std::vector<uint16_t> curve = ImageLoading::RawToneCurve(white);
    ASSERT_EQ(curve.size(), 65536u);
    EXPECT_EQ(curve[0], 0);
    EXPECT_EQ(curve[white], 65535);
    EXPECT_EQ(curve[65535], 65535);
    // Published sRGB points: 18 % grey encodes to 46.1 %, half to 73.5 %, the toe is linear 12.92.
    const struct {
        double linear, encoded;
    } points[] = {{0.18, 0.4613561}, {0.5, 0.7353570}, {0.002, 0.02584}, {0.9, 0.9542}};
    // For 18 % the index is 0.18 x 20000 = 3600, for the toe point 0.002 it is 40.
    for (auto p : points)
        EXPECT_NEAR(curve[size_t(std::lround(p.linear * white))] / 65535.0, p.encoded, 0.0015) << p.linear;
    // A falling step would reverse tones. ASSERT stops at the first drop, where EXPECT could
    // report tens of thousands of them.
    for (size_t i = 1; i < curve.size(); ++i)
        ASSERT_GE(curve[i], curve[i - 1]) << i;
}

TEST(RawDevelop, DevelopsOnlyLinearSixteenBitBitmaps)
{
    fixtures::InitEngine();
    // A dim linear picture: its brightest percent at a quarter of full scale.
    FIBITMAP* linear = fixtures::MakeRGB16(100, 100, [](unsigned x, unsigned, float c[3]) {
        // Columns 98 and 99 are bright, 2 % of the pixels, so they are more than the 1 % that may
        // clip and they set the white level.
        c[0] = c[1] = c[2] = x < 98 ? 0.05f : 0.25f;
    });
    ASSERT_NE(linear, nullptr);
    EXPECT_TRUE(ImageLoading::DevelopLinearRaw(linear));
    // Any row will do, since the picture varies only with x.
    const auto* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(linear, 0));
    EXPECT_EQ(row[99 * 3], 65535) << "the brightest percent becomes white";
    // 0.05 / 0.25 = 20 % linear is 48.5 % in sRGB.
    EXPECT_NEAR(row[0] / 65535.0, 0.4845, 0.003);
    FreeImage_Unload(linear);

    FIBITMAP* eight = fixtures::MakeBitmap8(8, 8, [](unsigned, unsigned, float c[3]) { c[0] = c[1] = c[2] = 0.1f; });
    // Copied before the call, so that a refusal can be shown to leave the pixels as they were.
    const BYTE before = FreeImage_GetScanLine(eight, 0)[0];
    EXPECT_FALSE(ImageLoading::DevelopLinearRaw(eight));
    EXPECT_EQ(FreeImage_GetScanLine(eight, 0)[0], before);
    FreeImage_Unload(eight);
    EXPECT_FALSE(ImageLoading::DevelopLinearRaw(nullptr));
}

QJsonObject ExiftoolOf(const QString& path)
{
    QProcess p;
    // -j gives a JSON array with one object per file, -n plain numbers and raw codes. If the tool
    // prints no JSON, the array is empty and the caller gets an empty object, whose missing fields
    // then fail its checks.
    p.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-n"), path});
    p.waitForFinished(-1);
    const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

// Expects one string of numbers parted by blanks. A missing key gives an empty list, so the caller
// has to check the size before indexing.
std::vector<double> Numbers(const QJsonObject& o, const char* key)
{
    std::vector<double> v;
    for (const QString& part : o.value(QLatin1String(key)).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        v.push_back(part.toDouble());
    return v;
}

TEST(IccProfiles, EveryListedSpaceHasAProfileThatExiftoolReadsBack)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
        << "exiftool is missing (scripts/install-deps.sh installs it)";
    fixtures::TempFolder dir;
    // Ordered by row of the colour table, not by position in the list; ColorspaceTableRow
    // translates between the two.
    const char* expected[16] = {"sRGB IEC61966-2.1", "Adobe RGB (1998)", "ProPhoto RGB", "Apple RGB",
                                "Best RGB",          "Beta RGB",         "Bruce RGB",    "CIE RGB",
                                "ColorMatch RGB",    "Don RGB 4",        "ECI RGB v2",   "Ekta Space PS5",
                                "NTSC RGB",          "PAL/SECAM RGB",    "SMPTE-C RGB",  "Wide Gamut RGB"};
    for (int index = 0; index < ImageLoading::COLORSPACE_ENTRIES; ++index) {
        const int row = ImageLoading::ColorspaceTableRow(index);
        SCOPED_TRACE(ImageLoading::g_ColorspaceEntries[index].label);
        const QByteArray profile = ImageLoading::IccProfileOfTableRow(row);
        ASSERT_FALSE(profile.isEmpty());
        const QString file = dir.path(QStringLiteral("p%1.icc").arg(row));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(profile);
        // The file must be complete on disk before another process reads it.
        out.close();
        const QJsonObject e = ExiftoolOf(file);
        EXPECT_EQ(e.value(QStringLiteral("ProfileDescription")).toString(), QLatin1String(expected[row]));
        EXPECT_EQ(e.value(QStringLiteral("ProfileClass")).toString(), QStringLiteral("mntr"));
        // ICC signatures are four characters long, so RGB is padded with a blank.
        EXPECT_EQ(e.value(QStringLiteral("ColorSpaceData")).toString().trimmed(), QStringLiteral("RGB"));
        // The colorants are the columns of the engine's D50 matrix of the same row.
        const char* columns[3] = {"RedMatrixColumn", "GreenMatrixColumn", "BlueMatrixColumn"};
        for (int c = 0; c < 3; ++c) {
            const std::vector<double> xyz = Numbers(e, columns[c]);
            ASSERT_EQ(xyz.size(), 3u) << columns[c];
            // The matrix is stored row by row, with k standing for X, Y and Z: green's Y is k = 1,
            // c = 1, index 4.
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(xyz[size_t(k)], ColorSpacesRGBXYZ[row][k * 3 + c], 0.0015) << columns[c] << k;
        }
    }
    // The rows are 0 to 15; the first row past either end gives an empty profile.
    EXPECT_TRUE(ImageLoading::IccProfileOfTableRow(16).isEmpty());
    EXPECT_TRUE(ImageLoading::IccProfileOfTableRow(-1).isEmpty());
}

TEST(IccProfiles, ColourManagementReadsThemAsTheirSpaces)
{
    // ImageMagick converts through LittleCMS: pure sRGB red is (219, 0, 0) in
    // Adobe RGB and comes back unchanged through the generated sRGB profile.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/convert")))
        GTEST_SKIP() << "ImageMagick is missing";
    fixtures::TempFolder dir;
    const QString srgb = dir.path(QStringLiteral("srgb.icc")), adobe = dir.path(QStringLiteral("adobe.icc"));
    for (const auto& [file, row] : {std::pair{srgb, 0}, std::pair{adobe, 1}}) {
        // out is destroyed with each turn of the loop, which closes both profiles before convert
        // starts.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ImageLoading::IccProfileOfTableRow(row));
    }
    QProcess p;
    // The first -profile only tags the untagged red as sRGB, the second converts it to Adobe RGB,
    // so their order matters.
    p.start(QStringLiteral("/usr/bin/convert"),
            {QStringLiteral("xc:rgb(255,0,0)"), QStringLiteral("-profile"), srgb, QStringLiteral("-profile"), adobe,
             QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("txt:-")});
    p.waitForFinished(-1);
    const QString text = QString::fromLatin1(p.readAllStandardOutput());
    // Picks the first bracketed triple of the text output, which at depth 8 holds values up to
    // 255.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\((\\d+),(\\d+),(\\d+)\\)")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString() << p.readAllStandardError().toStdString();
    EXPECT_NEAR(m.captured(1).toInt(), 219, 2);
    EXPECT_LE(m.captured(2).toInt(), 2);
    EXPECT_LE(m.captured(3).toInt(), 2);
}

TEST(IccProfiles, ResultCarriesTheProfileOfItsPixels)
{
    const QByteArray srgb = ImageLoading::IccProfileOfTableRow(0);
    // Qt's ProPhoto profile serves as the master's own one; it differs from the generated sRGB
    // bytes, so a mix-up shows.
    const QByteArray own = QColorSpace(QColorSpace::ProPhotoRgb).iccProfile();
    struct Case {
        const char* name;
        QByteArray master;
        // Without the group the index is ignored. With it, index 0 leaves the pixels in the
        // master's space, so its profile stays, while 1 and 2 convert and the result is tagged
        // sRGB.
        bool group;
        int index;
        QByteArray expected;
    } cases[] = {
        {"untagged master (a RAW) is sRGB", {}, false, 1, srgb},
        {"master's own profile kept", own, false, 1, own},
        {"own profile kept when the group picks sRGB", own, true, 0, own},
        {"converted from Adobe RGB into sRGB", own, true, 1, srgb},
        {"converted untagged master", {}, true, 2, srgb},
    };
    for (const Case& c : cases) {
        ImageLoading::SRawDevelopmentOptions o;
        o.colorspaceGroup = c.group;
        o.colorspaceIndex = c.index;
        EXPECT_EQ(ImageLoading::ResultIccProfile(c.master, o), c.expected) << c.name;
    }
}

} // namespace
