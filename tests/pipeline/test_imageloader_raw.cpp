// Camera RAW through the loader: the document opens at the exposure of a
// standard rendering made at test time by dcraw (an independent decoder), and
// turns by its orientation once. Uses the real Canon CR2 that
// scripts/fetch-testdata.sh puts into $NOCTARO_TESTDATA (or
// ~/.cache/noctaro-testdata); those cases are skipped without it.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>

#include "model/cexposure.h"
#include "model/loading_fixtures.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

QString SamplePath()
{
    QString root = qEnvironmentVariable("NOCTARO_TESTDATA");
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.cache/noctaro-testdata");
    return root + QStringLiteral("/raw/IMG_5952.CR2");
}

TEST(RawLoading, UnreadableRawGivesNoBitmapAndNoLuminance)
{
    fixtures::InitEngine();
    fixtures::TempFolder dir;
    const std::string junk(4096, 'x');
    ASSERT_TRUE(fixtures::WriteBytes(dir.path("broken.cr2"), std::vector<uint8_t>(junk.begin(), junk.end())));
    float luminance = 0.5f;
    ELoadStatus status = ELoadStatus::NotStarted;
    EXPECT_EQ(ImageLoading::LoadImageFile(dir.path("broken.cr2"), &luminance, &status), nullptr);
    EXPECT_FLOAT_EQ(luminance, -1.0f);
    EXPECT_EQ(status, ELoadStatus::LoadFailed);
}

// Mean and white point (the level the brightest 1 % exceed) of an RGB48
// picture's Rec. 601 luminance, both as fractions of full scale.
struct SExposure {
    double mean = 0.0;
    double white = 0.0;
};

SExposure Measure(const uint16_t* rgb, size_t pixels)
{
    std::vector<uint64_t> histogram(65536, 0);
    double sum = 0.0;
    for (size_t i = 0; i < pixels; ++i, rgb += 3) {
        const double y = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
        sum += y;
        ++histogram[size_t(std::min(65535.0, y + 0.5))];
    }
    SExposure e;
    e.mean = sum / double(pixels) / 65535.0;
    uint64_t above = 0;
    int level = 65535;
    while (level > 0 && (above += histogram[size_t(level)]) <= pixels / 100)
        --level;
    e.white = level / 65535.0;
    return e;
}

// dcraw's 16-bit rendering of a RAW with the choices FreeImage makes (the
// camera's white balance "-w", AHD demosaicing), automatic brightness on as in
// every standard rendering, and the sRGB curve ("-g 2.4 12.92"). Empty when dcraw fails.
std::vector<uint16_t> DcrawRendering(const QString& raw, const QString& copy, int* width, int* height)
{
    if (!QFile::copy(raw, copy))
        return {};
    QProcess dcraw;
    dcraw.start(QStringLiteral("dcraw"), {QStringLiteral("-w"), QStringLiteral("-g"), QStringLiteral("2.4"),
                                          QStringLiteral("12.92"), QStringLiteral("-6"), copy});
    if (!dcraw.waitForFinished(-1) || dcraw.exitCode() != 0)
        return {};
    // dcraw writes its picture beside the RAW, under the RAW's base name.
    QFile ppm(copy.left(copy.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ppm"));
    if (!ppm.open(QIODevice::ReadOnly))
        return {};
    // "P6\n<w> <h>\n65535\n", then big-endian samples.
    QList<QByteArray> header;
    while (header.size() < 4) {
        const QByteArray line = ppm.readLine().trimmed();
        if (line.isEmpty())
            return {};
        for (const QByteArray& word : line.split(' '))
            if (!word.isEmpty())
                header.append(word);
    }
    if (header[0] != "P6" || header[3] != "65535")
        return {};
    *width = header[1].toInt();
    *height = header[2].toInt();
    const QByteArray data = ppm.readAll();
    std::vector<uint16_t> rgb(size_t(*width) * size_t(*height) * 3);
    if (size_t(data.size()) != rgb.size() * 2)
        return {};
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint16_t(uint8_t(data[int(2 * i)]) << 8 | uint8_t(data[int(2 * i + 1)]));
    return rgb;
}

TEST(RawLoading, RealCameraFileOpensAtTheExposureOfAStandardRendering)
{
    const QString path = SamplePath();
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no RAW sample (run scripts/fetch-testdata.sh)";
    fixtures::InitEngine();
    ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    fixtures::RecordingProgress progress;
    fixtures::TempFolder dir;
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    FIBITMAP* bitmap = loader.m_vecBitmaps[0];
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    // Developed on loading: nothing is left for the preview-based brightness match.
    EXPECT_FLOAT_EQ(loader.m_vecAvgLuminance[0], -1.0f);

    CExposure e;
    ASSERT_TRUE(e.Load(path, bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, loader.m_vecAvgLuminance[0]));
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    e.GetExif();
    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("Canon"));

    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("dcraw")).isEmpty())
        << "dcraw is missing (scripts/install-deps.sh installs it)";
    int w = 0, h = 0;
    const std::vector<uint16_t> reference = DcrawRendering(path, dir.path(QStringLiteral("dcraw.cr2")), &w, &h);
    ASSERT_FALSE(reference.empty()) << "dcraw could not render " << path.toStdString();
    ASSERT_EQ(unsigned(w), e.m_uiWidth);
    ASSERT_EQ(unsigned(h), e.m_uiHeight);
    const SExposure ours = Measure(e.m_pusBuffer, size_t(w) * size_t(h));
    const SExposure theirs = Measure(reference.data(), reference.size() / 3);
    // LibRaw and dcraw share their algorithms (camera balance, AHD, the
    // brightest-1 % white); on this file the two agree to 0.01 of 255. The
    // tolerance of 1 % of full scale (2.5 of 255, under 1/20 stop at the mean)
    // leaves room for other versions of either decoder, while the fault it
    // guards against, a linear picture matched to its preview, was 30 % darker.
    EXPECT_NEAR(ours.mean, theirs.mean, 0.01) << "dcraw mean " << theirs.mean * 255.0;
    EXPECT_NEAR(ours.white, theirs.white, 0.01) << "dcraw white " << theirs.white * 255.0;
    EXPECT_GT(ours.mean, 0.4); // the standard rendering of this daylight scene is bright
}

// Sets the orientation entry of a TIFF-structured file's first IFD.
bool PatchOrientation(std::vector<uint8_t>& d, uint16_t value)
{
    if (d.size() < 8 || d[0] != 'I' || d[1] != 'I')
        return false;
    auto u16 = [&](size_t o) { return uint16_t(d[o] | d[o + 1] << 8); };
    const size_t ifd = size_t(d[4] | d[5] << 8 | d[6] << 16 | uint32_t(d[7]) << 24);
    if (ifd + 2 > d.size())
        return false;
    const unsigned count = u16(ifd);
    for (unsigned i = 0; i < count && ifd + 2 + (i + 1) * 12 <= d.size(); ++i) {
        const size_t e = ifd + 2 + i * 12;
        if (u16(e) == 0x0112) {
            d[e + 8] = uint8_t(value);
            d[e + 9] = uint8_t(value >> 8);
            return true;
        }
    }
    return false;
}

TEST(RawLoading, PortraitRawIsTurnedExactlyOnce)
{
    const QString path = SamplePath();
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no RAW sample (run scripts/fetch-testdata.sh)";
    fixtures::InitEngine();
    ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    fixtures::TempFolder dir;
    std::vector<uint8_t> bytes = fixtures::ReadBytes(path);
    ASSERT_TRUE(PatchOrientation(bytes, 6));
    ASSERT_TRUE(fixtures::WriteBytes(dir.path("portrait.cr2"), bytes));
    float luminance = -1.0f;
    FIBITMAP* b = ImageLoading::LoadImageFile(dir.path("portrait.cr2"), &luminance, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_LT(FreeImage_GetWidth(b), FreeImage_GetHeight(b)); // portrait, not turned back to landscape
    EXPECT_EQ(ImageLoading::ExifOrientation(b), 1);
    FreeImage_Unload(b);
}

} // namespace
