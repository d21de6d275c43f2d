// The ICC profile a saved result carries, read back by exiftool: the master's
// own while the pixels are still in its space, generated sRGB when the
// preparation converted them or the master has none (a camera RAW).
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/test_writer_fixture.h"

#include "model/cexposure.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

using namespace ResultWriter;
using namespace writertest;

namespace {

// Tests here share process-wide state: RawDevelopmentOptions() hands out a reference that can be
// assigned through. SetUp therefore saves the current options and starts from the defaults, and
// TearDown puts the saved copy back, so a row that switches conversion on cannot leak into a later
// test.
class WriterIcc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        saved_ = ImageLoading::RawDevelopmentOptions();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    }
    void TearDown() override { ImageLoading::RawDevelopmentOptions() = saved_; }
    QString Path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

    // A camera-like JPEG master whose ICC profile is `profile` (none when empty).
    QString Master(const char* name, const QByteArray& profile)
    {
        const QString path = Path(name);
        WriteMaster(path, img_, w_, h_);
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        // The existing metadata has to be read first, because writeMetadata stores what the image
        // object holds. Without this step the EXIF added by WriteMaster would be lost, and with it
        // the Make checked later.
        image->readMetadata();
        if (profile.isEmpty()) {
            // WriteMaster has already embedded an sRGB profile, so an untagged master needs it
            // removed, not merely left unset.
            image->clearIccProfile();
        } else {
            Exiv2::DataBuf buf(reinterpret_cast<const Exiv2::byte*>(profile.constData()), long(profile.size()));
            image->setIccProfile(buf, true);
        }
        image->writeMetadata();
        return path;
    }

    QTemporaryDir dir_;
    ImageLoading::SRawDevelopmentOptions saved_;
    const int w_ = 64, h_ = 40;
    // The size repeats w_ and h_ and must stay equal to them: the writer is given this buffer with
    // those dimensions, 64 * 40 * 3 = 7680 values.
    const std::vector<unsigned short> img_ = Gradient(64, 40);
};

TEST_F(WriterIcc, ResultCarriesTheProfileOfTheSpaceItsPixelsAreIn)
{
    if (!HaveExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    QColorSpace prophoto(QColorSpace::ProPhotoRgb);
    // A description of its own separates the master's profile from the generated one, which reads
    // "sRGB IEC61966-2.1".
    prophoto.setDescription(QStringLiteral("Master ProPhoto"));
    const QString tagged = Master("tagged.jpg", prophoto.iccProfile());
    const QString untagged = Master("untagged.jpg", QByteArray());
    // If a profile were still present here, the srgb rows could pass by copying it and would prove
    // nothing about generation.
    ASSERT_TRUE(Exif(untagged).value(QStringLiteral("ProfileDescription")).isUndefined());
    struct Case {
        const char* target;
        const QString* master;
        bool convert; // the preparation's colour space group on, with Adobe RGB
        const char* description;
    } cases[] = {
        {"kept.jpg", &tagged, false, "Master ProPhoto"},
        {"kept.tiff", &tagged, false, "Master ProPhoto"},
        {"srgb.jpg", &untagged, false, "sRGB IEC61966-2.1"},
        {"srgb.png", &untagged, false, "sRGB IEC61966-2.1"},
        {"converted.jpg", &tagged, true, "sRGB IEC61966-2.1"},
        {"converted.tif", &tagged, true, "sRGB IEC61966-2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Every row passes the same pixels, so kept.jpg and converted.jpg differ only in this
        // option and their target name. The expected profile follows the option, not an inspection
        // of the samples.
        ImageLoading::RawDevelopmentOptions().colorspaceGroup = c.convert;
        // Set in the kept rows too, which shows that the index has no effect while the group is
        // off.
        ImageLoading::RawDevelopmentOptions().colorspaceIndex = 1;
        ASSERT_EQ(SaveImageFile(Path(c.target), img_.data(), 95, w_, h_, *c.master, nullptr, SContext()),
                  EStatus::Ok);
        const QJsonObject e = Exif(Path(c.target));
        // The bare tag name works because Exif() also stores each value without its group, the
        // first occurrence winning.
        EXPECT_EQ(Text(e, "ProfileDescription"), QLatin1String(c.description));
        EXPECT_EQ(Text(e, "Make"), QLatin1String(kMake)) << "the rest of the metadata still arrives";
    }
}

TEST_F(WriterIcc, CameraRawSavesAsSrgbWithItsProfile)
{
    // HOME is a private folder in these tests: the cache is the user's own.
    QString root = qEnvironmentVariable("NOCTARO_TESTDATA");
    if (root.isEmpty())
        root = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/.cache/noctaro-testdata");
    const QString raw = root + QStringLiteral("/raw/IMG_5952.CR2");
    if (!QFileInfo::exists(raw))
        GTEST_SKIP() << "no RAW sample (run scripts/fetch-testdata.sh)";
    // With the sample present a missing exiftool fails the test, whereas the test above skips.
    ASSERT_TRUE(HaveExiftool()) << "exiftool is missing (scripts/install-deps.sh installs it)";
    testsupport::StartEngineOnce();
    float luminance = 0.f;
    FIBITMAP* bitmap = ImageLoading::LoadImageFile(raw, &luminance, nullptr);
    ASSERT_NE(bitmap, nullptr);
    CExposure e;
    ASSERT_TRUE(e.Load(raw, bitmap));
    // Prepare takes the luminance that LoadImageFile filled in, so loading comes first; the buffer
    // and size are used only afterwards.
    ASSERT_TRUE(e.Prepare(bitmap, luminance));
    const QString target = Path("raw.jpg");
    ASSERT_EQ(SaveImageFile(target, e.m_pusBuffer, 90, int(e.m_uiWidth), int(e.m_uiHeight), raw, nullptr,
                            SContext()),
              EStatus::Ok);
    const QJsonObject x = Exif(target);
    EXPECT_EQ(Text(x, "ProfileDescription"), QStringLiteral("sRGB IEC61966-2.1"));
    EXPECT_EQ(Text(x, "Make"), QStringLiteral("Canon"));
    // The saved picture is as bright as the document: a standard rendering, not two stops under.
    FIBITMAP* back = FreeImage_Load(FIF_JPEG, QFile::encodeName(target).constData(), JPEG_ACCURATE);
    ASSERT_NE(back, nullptr);
    double sum = 0.0;
    const unsigned bw = FreeImage_GetWidth(back), bh = FreeImage_GetHeight(back);
    for (unsigned y = 0; y < bh; ++y) {
        // Fetched anew for each row because FreeImage pads scan lines to four bytes. Rows run
        // bottom-up, which does not matter for a mean.
        const BYTE* p = FreeImage_GetScanLine(back, int(y));
        for (unsigned x = 0; x < bw; ++x, p += 3)
            sum += 0.299 * p[FI_RGBA_RED] + 0.587 * p[FI_RGBA_GREEN] + 0.114 * p[FI_RGBA_BLUE];
    }
    FreeImage_Unload(back);
    // The weights add up to 1, so the mean lies in 0..255. An sRGB grey of 128 rendered two stops
    // darker would be stored as about 66, well below this limit. The cast keeps the pixel count
    // out of unsigned arithmetic.
    EXPECT_GT(sum / (double(bw) * bh), 100.0);
}

} // namespace
