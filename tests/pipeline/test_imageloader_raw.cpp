// Camera RAW through the loader: the embedded preview's luminance and the
// brightness match. Uses the real Canon CR2 that scripts/fetch-testdata.sh puts
// into $NOCTARO_TESTDATA (or ~/.cache/noctaro-testdata); skipped without it.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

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

TEST(RawLoading, UnreadablePreviewGivesNoLuminance)
{
    fixtures::InitEngine();
    fixtures::TempFolder dir;
    const std::string junk(4096, 'x');
    ASSERT_TRUE(fixtures::WriteBytes(dir.path("broken.cr2"), std::vector<uint8_t>(junk.begin(), junk.end())));
    EXPECT_FLOAT_EQ(ImageLoading::RawPreviewLuminance(dir.path("broken.cr2").toUtf8()), -1.0f);
    float luminance = 0.5f;
    ELoadStatus status = ELoadStatus::NotStarted;
    EXPECT_EQ(ImageLoading::LoadImageFile(dir.path("broken.cr2"), &luminance, &status), nullptr);
    EXPECT_FLOAT_EQ(luminance, -1.0f);
    EXPECT_EQ(status, ELoadStatus::LoadFailed);
}

TEST(RawLoading, RealCameraFileMeasuresItsPreview)
{
    const QString path = SamplePath();
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no RAW sample (run scripts/fetch-testdata.sh)";
    fixtures::InitEngine();
    ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    fixtures::RecordingProgress progress;
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    FIBITMAP* bitmap = loader.m_vecBitmaps[0];
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    const float estimate = loader.m_vecAvgLuminance[0];
    EXPECT_GT(estimate, 0.0f);
    EXPECT_LT(estimate, 1.0f);

    CExposure e;
    ASSERT_TRUE(e.Load(path, bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, estimate));
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_NEAR(e.m_fAvgLuminance, estimate, 0.25f); // the linear RAW is brought towards its preview
    e.GetExif();
    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("Canon"));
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
