// Camera RAW through the loader: the embedded preview's luminance and the
// brightness match. Uses the real Canon CR2 that scripts/fetch-testdata.sh puts
// into $NOCTARO_TESTDATA (or ~/.cache/noctaro-testdata); skipped without it.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "model/cexposure.h"
#include "model/loading_fixtures.h"
#include "model/rawdevelopmentoptions.h"
#include "pipeline/imageloader.h"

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
    Model::RawDevelopmentOptions() = Model::SRawDevelopmentOptions();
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

} // namespace
