// The float-bitmap writer and the two simple JPEG writers.
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/test_writer_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

using namespace ResultWriter;
using namespace writertest;

namespace {

// Each test gets its own temporary folder and a 40 x 32 float RGB bitmap. Red depends on x alone
// and green on y alone, so a mirrored or transposed file shows up as wrong values.
class SimpleWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        bitmap_ = FreeImage_AllocateT(FIT_RGBF, 40, 32);
        // FreeImage counts scan lines from the bottom, so y = 0 is the lowest row. From y = 1
        // upwards green exceeds 1 (1.6, 3.1, ...), so a writer that clamps to 0..1 cannot pass.
        for (int y = 0; y < 32; ++y) {
            auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap_, y));
            for (int x = 0; x < 40; ++x)
                line[x] = FIRGBF{x * 0.25f, y * 1.5f + 0.1f, 3.0f};
        }
    }
    void TearDown() override { FreeImage_Unload(bitmap_); }
    QString Path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }
    // Hidden files count too, so a leftover whose name starts with a dot also makes the folder
    // non-empty.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
    FIBITMAP* bitmap_ = nullptr;
};

} // namespace

TEST_F(SimpleWriterTest, FloatBitmapRowsWriteTheBitmapUnchanged)
{
    // `name` is the path asked for and `written` the file that must appear: the tif32 extension
    // ends up as .tif. `tol` is relative, and 0 demands exact floats.
    struct {
        const char* name;
        const char* written;
        float tol;
    } cases[] = {{"a.exr", "a.exr", 0.f}, {"a.pfm", "a.pfm", 0.f}, {"r.tif32", "r.tif", 0.f}, {"a.hdr", "a.hdr", 0.02f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        SProgressScope progress;
        ASSERT_EQ(SaveImageFileFromFiBitmap(Path(c.name), 40, 32, bitmap_), EStatus::Ok);
        EXPECT_TRUE(progress.capture.Has(Path(c.name) + QStringLiteral(" wird als"), 0));
        EXPECT_TRUE(progress.capture.Has(QStringLiteral("Speichern erfolgreich"), 0));
        const SReadBack r = ReadBack(Path(c.written));
        ASSERT_EQ(r.type, FIT_RGBF);
        ASSERT_EQ(r.rgbf.size(), size_t(40 * 32 * 3));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                // The read-back rows run top-down while y counts from the bottom, so y = 0 is
                // found in row 31. For a.hdr at x = 39, y = 31 the largest channel is 46.6, which
                // allows an error of 0.02 * 46.6 = 0.93.
                const float* p = &r.rgbf[(size_t(31 - y) * 40 + x) * 3];
                // RGBE shares one exponent: its error scales with the largest channel.
                const float tol = c.tol * std::max({x * 0.25f, y * 1.5f + 0.1f, 3.f});
                ASSERT_NEAR(p[0], x * 0.25f, tol);
                ASSERT_NEAR(p[1], y * 1.5f + 0.1f, tol);
            }
    }
}

TEST_F(SimpleWriterTest, ExrIsFullFloatAndTif32IsLzw)
{
    if (!HaveExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    ASSERT_EQ(SaveImageFileFromFiBitmap(Path("f.exr"), 40, 32, bitmap_), EStatus::Ok);
    // FreeImage writes half floats to EXR unless told otherwise, so the test looks for the one
    // word and rules out the other.
    const QString channels = Text(Exif(Path("f.exr")), "Channels");
    EXPECT_TRUE(channels.contains(QStringLiteral("float"))) << channels.toStdString();
    EXPECT_FALSE(channels.contains(QStringLiteral("half"))) << channels.toStdString();
    ASSERT_EQ(SaveImageFileFromFiBitmap(Path("l.tif32"), 40, 32, bitmap_), EStatus::Ok);
    EXPECT_EQ(Text(Exif(Path("l.tif")), "Compression"), QStringLiteral("5"));  // 5 = LZW
}

TEST_F(SimpleWriterTest, FloatWriterIgnoresOtherExtensionsAndReportsAMissingBitmap)
{
    // The extension is judged before the bitmap: a null bitmap under these names still gives
    // UnknownFormat, and no progress line is reported.
    for (const char* name : {"a.tiff", "a.jpg", "a.png"}) {
        SProgressScope progress;
        EXPECT_EQ(SaveImageFileFromFiBitmap(Path(name), 40, 32, bitmap_), EStatus::UnknownFormat);
        EXPECT_EQ(SaveImageFileFromFiBitmap(Path(name), 40, 32, nullptr), EStatus::UnknownFormat);
        EXPECT_TRUE(progress.capture.lines.empty());
    }
    // A fresh scope, so the count of one line below covers the null-bitmap call alone.
    SProgressScope progress;
    EXPECT_EQ(SaveImageFileFromFiBitmap(Path("n.exr"), 40, 32, nullptr), EStatus::NoMemory);
    ASSERT_EQ(progress.capture.lines.size(), 1u);
    EXPECT_TRUE(progress.capture.Has(QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern"), 2));
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(SimpleWriterTest, SimpleJpegToFileAndToMemory)
{
    const std::vector<unsigned short> img = Gradient(48, 32);
    // A wrong extension must be refused before a file is created, hence the check for an empty
    // folder.
    EXPECT_EQ(SaveJpgImageFileSimple(Path("a.png"), img.data(), 90, 48, 32), EStatus::UnknownFormat);
    EXPECT_TRUE(Files().isEmpty());
    ASSERT_EQ(SaveJpgImageFileSimple(Path("q.jpg"), img.data(), 90, 48, 32), EStatus::Ok);
    // The extension is matched without regard to case.
    ASSERT_EQ(SaveJpgImageFileSimple(Path("Q.JPG"), img.data(), 90, 48, 32), EStatus::Ok);
    const SReadBack r = ReadBack(Path("q.jpg"));
    EXPECT_EQ(r.w, 48);
    EXPECT_EQ(r.h, 32);
    EXPECT_EQ(r.type, FIT_BITMAP);

    EXPECT_EQ(SaveJpgImageFileToMemorySimple(nullptr, Path("m.jpg"), img.data(), 90, 48, 32), EStatus::NoBuffer);
    FIMEMORY* stream = FreeImage_OpenMemory();
    ASSERT_EQ(SaveJpgImageFileToMemorySimple(stream, Path("m.jpg"), img.data(), 90, 48, 32), EStatus::Ok);
    // AcquireMemory hands out a pointer into the stream's own buffer. It must be read before
    // CloseMemory and is not freed here.
    BYTE* data = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(FreeImage_AcquireMemory(stream, &data, &size));
    ASSERT_GT(size, 4u);
    // FF D8 is the start-of-image marker that opens a JPEG stream.
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xD8);
    FreeImage_CloseMemory(stream);
    EXPECT_FALSE(QFileInfo::exists(Path("m.jpg")));
}
