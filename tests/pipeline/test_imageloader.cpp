// Parallel image loading: batches, order, check mode, messages, RAW-less
// luminance figures and the EXIF orientation of JPEG files.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <thread>

#include "model/cexposure.h"
#include "model/loading_fixtures.h"
#include "pipeline/imageformat.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

// Fixture for the loader tests. Files are written to a temporary folder, loaders run on them, and
// their messages end up in the recorder.
class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // The options are one object shared by the whole process, and some tests change its
        // exifOrientation. Resetting it here keeps the result of a test independent of the order
        // in which the tests run.
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        ASSERT_TRUE(dir.valid());
    }
    // A PNG whose width tells the files apart.
    QString MakePng(const QString& name, unsigned width)
    {
        // The bitmap stays with the caller after Save, so it is unloaded here once the file is
        // written.
        FIBITMAP* b = fixtures::MakeBitmap8(width, 8, fixtures::Gradient(width, 8));
        EXPECT_TRUE(fixtures::Save(b, dir.path(name), FIF_PNG));
        FreeImage_Unload(b);
        return dir.path(name);
    }
    // The content matches no picture format, so only the extension can suggest one. Tests use this
    // to separate what the name says from what the bytes say.
    QString MakeText(const QString& name)
    {
        const std::string text = "this is not a picture\n";
        EXPECT_TRUE(fixtures::WriteBytes(dir.path(name), std::vector<uint8_t>(text.begin(), text.end())));
        return dir.path(name);
    }
    // Bitmaps left in the loader are freed by the test. Entries of files that failed are null and
    // are skipped; the others are set to null after unloading, so a second call would not free
    // them again.
    static void UnloadAll(CImageLoader& loader)
    {
        for (FIBITMAP*& b : loader.m_vecBitmaps)
            if (b) {
                FreeImage_Unload(b);
                b = nullptr;
            }
    }
    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
};

TEST_F(ImageLoaderTest, EmptyQueueShowsLoadingMessageAndReturnsNothing)
{
    CImageLoader loader;
    // By default as many files run at once as the machine has threads to offer.
    EXPECT_EQ(loader.m_iMaxRunning, QThread::idealThreadCount());
    loader.Load();
    EXPECT_TRUE(loader.m_vecBitmaps.isEmpty());
    EXPECT_TRUE(loader.m_vecAvgLuminance.isEmpty());
    EXPECT_EQ(progress.Count(1, 0, QStringLiteral("Ladevorgang")), 1);
    EXPECT_TRUE(progress.Titles().contains(QStringLiteral("Bilder laden")));
    EXPECT_FALSE(loader.HasNext());
    // An empty queue counts as finished, so a caller waiting for the end does not wait forever.
    EXPECT_TRUE(loader.AllFinished());
}

TEST_F(ImageLoaderTest, NineFilesRunInBatchesOfFourAndComeBackInQueueOrder)
{
    CImageLoader loader;
    // Fixed at four so that the batches do not depend on the machine: nine files give 4, 4 and 1.
    loader.m_iMaxRunning = 4;
    for (unsigned i = 0; i < 9; ++i)
        loader.Enqueue(MakePng(QStringLiteral("f%1.png").arg(i), 10 + 3 * i), true);
    EXPECT_TRUE(loader.HasNext());
    loader.Load();
    EXPECT_EQ(loader.m_vecBatchSizes, (QVector<int>{4, 4, 1}));
    ASSERT_EQ(loader.m_vecBitmaps.size(), 9);
    for (unsigned i = 0; i < 9; ++i) {
        ASSERT_NE(loader.m_vecBitmaps[int(i)], nullptr);
        // The widths run 10, 13, 16 up to 34. The threads of a batch may finish in any order, so a
        // result stored by time of completion would show a wrong width here.
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[int(i)]), 10 + 3 * i);
        // -1 stands for "no luminance figure", which is what files other than RAW get.
        EXPECT_FLOAT_EQ(loader.m_vecAvgLuminance[int(i)], -1.0f);
        EXPECT_EQ(loader.m_vecStatus[int(i)], ELoadStatus::Loaded);
    }
    EXPECT_FALSE(loader.HasNext());
    // Load clears its list of threads at the end, whereas LoadNext leaves an empty entry for its
    // file.
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    EXPECT_EQ(progress.Count(1, 0, QStringLiteral("Lade Bild: f8.png")), 1);
    const QVector<float> fractions = progress.Progress(1);
    // Asking an empty vector for its last element is not allowed, so the test stops here if no
    // progress was reported.
    ASSERT_FALSE(fractions.isEmpty());
    EXPECT_FLOAT_EQ(fractions.last(), 1.0f);
    UnloadAll(loader);
}

TEST_F(ImageLoaderTest, TextFilesAreNoImageButAJpegNameMisleadsOnlyTheCheck)
{
    CImageLoader loader;
    loader.Enqueue(MakeText(QStringLiteral("notes.txt")), true);
    loader.Enqueue(MakePng(QStringLiteral("ok.png"), 12), true);
    loader.Enqueue(MakeText(QStringLiteral("fake.jpg")), true);
    loader.Load();
    // Files that fail keep their place with a null bitmap, so an index always means the same file
    // in the queue and in the results.
    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(loader.m_vecStatus[0], ELoadStatus::NotAnImage);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("notes.txt: Datei ist kein Bild")), 1);
    EXPECT_NE(loader.m_vecBitmaps[1], nullptr);
    // The name says JPEG: the type passes, the decoding fails without a loader message.
    EXPECT_EQ(loader.m_vecBitmaps[2], nullptr);
    EXPECT_EQ(loader.m_vecStatus[2], ELoadStatus::LoadFailed);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("fake.jpg")), 0);
    UnloadAll(loader);

    // In check mode fake.jpg counts as readable, because its type comes from its name and no
    // decoding takes place that could fail. The load above is what finds it out.
    CImageLoader check;
    check.Enqueue(dir.path("fake.jpg"), false);
    check.Enqueue(dir.path("ok.png"), false);
    check.Load();
    EXPECT_EQ(check.m_vecStatus, (QVector<ELoadStatus>{ELoadStatus::Readable, ELoadStatus::Readable}));
    EXPECT_EQ(check.m_vecBitmaps, (QVector<FIBITMAP*>{nullptr, nullptr})); // nothing decoded
    // The luminance list is filled in check mode too, so all result lists keep the same length.
    EXPECT_EQ(check.m_vecAvgLuminance, (QVector<float>{-1.0f, -1.0f}));
    EXPECT_EQ(progress.Count(1, 0, QStringLiteral("Prüfe Datei: ok.png")), 1);
}

// Files whose content names no format fall to their names; the loader threads ask
// at once, and each must hear its own file's format. Unguarded, FreeImage's walk
// reads the extension list another thread has freed, which AddressSanitizer reports.
TEST_F(ImageLoaderTest, FormatByNameIsRightFromManyThreadsAtOnce)
{
    // All five files hold the same text and differ only in their extension, so a mixed-up answer
    // can only come from the lookup by name. The extension txt belongs to no format.
    const std::vector<std::pair<QString, FREE_IMAGE_FORMAT>> cases = {
        {MakeText(QStringLiteral("a.jpg")), FIF_JPEG}, {MakeText(QStringLiteral("b.tif")), FIF_TIFF},
        {MakeText(QStringLiteral("c.png")), FIF_PNG},  {MakeText(QStringLiteral("d.exr")), FIF_EXR},
        {MakeText(QStringLiteral("e.txt")), FIF_UNKNOWN}};
    // The threads only count mismatches, and the single assertion follows after they have ended.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                // Each thread starts at a different file, thread 0 with a.jpg and thread 1 with
                // b.tif, so different extensions are looked up at the same moment. The eight
                // threads make 2400 lookups in all.
                const auto& [path, expected] = cases[(t + i) % cases.size()];
                if (ImageFormat::Of(path.toUtf8().constData()) != expected)
                    ++wrong;
            }
        });
    // The threads refer to the local cases and counter, so all of them must end before these go
    // out of scope.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ImageLoaderTest, LoadNextTakesOneFileAtATime)
{
    CImageLoader loader;
    loader.Enqueue(MakePng(QStringLiteral("a.png"), 11), true);
    loader.Enqueue(MakePng(QStringLiteral("b.png"), 13), true);
    loader.LoadNext();
    // When LoadNext returns, the file is already there: its bitmap is stored and its thread entry
    // is null. The second file has not been touched and has no entry yet.
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 11u);
    EXPECT_EQ(loader.m_vecThreads[0], nullptr);
    EXPECT_TRUE(loader.HasNext());
    // Nothing is running at this point, but a queued file is enough to make the loader unfinished.
    EXPECT_FALSE(loader.AllFinished());
    loader.LoadNext();
    EXPECT_FALSE(loader.HasNext());
    EXPECT_TRUE(loader.AllFinished());
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[1]), 13u);
    UnloadAll(loader);
}

// A 40 x 20 JPEG, left half red and right half blue, with EXIF orientation 6:
// turned once (90 degrees clockwise) it is 20 x 40 with the red half on top; with
// automatic rotation off it stays as stored.
class Orientation : public ImageLoaderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Orientation, JpegIsTurnedExactlyOnce)
{
    // The test runs once with the option on and once with it off.
    ImageLoading::RawDevelopmentOptions().exifOrientation = GetParam();
    FIBITMAP* b = fixtures::MakeBitmap8(40, 20, [](unsigned x, unsigned, float c[3]) {
        c[0] = x < 20 ? 1.0f : 0.0f;
        c[1] = 0.0f;
        c[2] = x < 20 ? 0.0f : 1.0f;
    });
    fixtures::ExifTags tags;
    tags.orientation = 6;
    fixtures::AttachExif(b, tags);
    ASSERT_TRUE(fixtures::Save(b, dir.path("turn.jpg"), FIF_JPEG, JPEG_QUALITYSUPERB));
    FreeImage_Unload(b);

    // Starts at 0 so that the -1 expected below can only have been written by the loader.
    float luminance = 0.0f;
    ELoadStatus status = ELoadStatus::NotStarted;
    FIBITMAP* loaded = ImageLoading::LoadImageFile(dir.path("turn.jpg"), &luminance, &status);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(status, ELoadStatus::Loaded);
    EXPECT_FLOAT_EQ(luminance, -1.0f);
    if (!GetParam()) {
        EXPECT_EQ(FreeImage_GetWidth(loaded), 40u);
        EXPECT_EQ(FreeImage_GetHeight(loaded), 20u);
        // The tag must survive when nothing was turned; otherwise a later step could not know that
        // the picture still lies on its side.
        EXPECT_EQ(ImageLoading::ExifOrientation(loaded), 6) << "left as the file says";
        FreeImage_Unload(loaded);
        return;
    }
    EXPECT_EQ(FreeImage_GetWidth(loaded), 20u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 40u);
    std::vector<unsigned short> rgb(20 * 40 * 3);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(loaded, rgb.data(), false));
    // The samples are taken in rows 5 and 35, far from the colour border at row 20, and the
    // thresholds leave room for JPEG losses. A turn in the wrong direction would put blue on top.
    EXPECT_GT(fixtures::At(rgb.data(), 20, 10, 5, 0), 50000);  // top: red
    EXPECT_LT(fixtures::At(rgb.data(), 20, 10, 5, 2), 15000);
    EXPECT_GT(fixtures::At(rgb.data(), 20, 10, 35, 2), 50000); // bottom: blue
    // The tag is set to 1, upright, together with the turn. This is what keeps a second pass from
    // turning the picture again.
    EXPECT_EQ(ImageLoading::ExifOrientation(loaded), 1);
    // Handing it to the orientation service again changes nothing.
    FIBITMAP* again = ImageLoading::RotateFreeImageByExifOrientation(loaded);
    EXPECT_EQ(again, loaded);
    // Both names point to the same bitmap, so it is unloaded only once.
    FreeImage_Unload(again);
}

INSTANTIATE_TEST_SUITE_P(OptionOnOff, Orientation, ::testing::Values(true, false));

// The fast mode of batch scans decodes with the fast DCT but turns and checks the same way.
TEST_F(ImageLoaderTest, FastModeTurnsJpegExactlyOnceAndRefusesTheSameFiles)
{
    ImageLoading::RawDevelopmentOptions().exifOrientation = true;
    FIBITMAP* b = fixtures::MakeBitmap8(40, 20, [](unsigned x, unsigned, float c[3]) {
        c[0] = x < 20 ? 1.0f : 0.0f;
        c[1] = 0.0f;
        c[2] = x < 20 ? 0.0f : 1.0f;
    });
    fixtures::ExifTags tags;
    tags.orientation = 6;
    fixtures::AttachExif(b, tags);
    ASSERT_TRUE(fixtures::Save(b, dir.path("turn.jpg"), FIF_JPEG, JPEG_QUALITYSUPERB));
    FreeImage_Unload(b);
    ELoadStatus status = ELoadStatus::NotStarted;
    // The last argument switches the fast mode on. The caller wants neither luminance nor reason
    // here and passes null for both.
    FIBITMAP* loaded = ImageLoading::LoadImageFile(dir.path("turn.jpg"), nullptr, &status, nullptr, true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(status, ELoadStatus::Loaded);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 20u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 40u);
    std::vector<unsigned short> rgb(20 * 40 * 3);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(loaded, rgb.data(), false));
    // The size alone would also fit a turn in the opposite direction; red on top and blue below
    // settles it.
    EXPECT_GT(fixtures::At(rgb.data(), 20, 10, 5, 0), 50000);
    EXPECT_GT(fixtures::At(rgb.data(), 20, 10, 35, 2), 50000);
    EXPECT_EQ(ImageLoading::ExifOrientation(loaded), 1);
    FreeImage_Unload(loaded);

    QString reason;
    // Text under a JPEG name has to fail in the fast mode too, and with a reason for the user.
    EXPECT_EQ(ImageLoading::LoadImageFile(MakeText("text.jpg"), nullptr, &status, &reason, true), nullptr);
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(ImageLoaderTest, OrientationServiceTurnsOtherFormatsOnlyWithTheOption)
{
    // The stored picture is 6 x 4 with one red pixel at (0, 0). Orientation 3 turns it by 180
    // degrees, to (5, 3). Orientation 6 turns it clockwise into 4 x 6, so the pixel lands top
    // right at (3, 0); orientation 8 turns it the other way, to the bottom left at (0, 5).
    struct Case {
        int orientation;
        unsigned w, h;
        int redX, redY; // where the original top-left red pixel ends up
    } cases[] = {{1, 6, 4, 0, 0}, {3, 6, 4, 5, 3}, {6, 4, 6, 3, 0}, {8, 4, 6, 0, 5}};
    for (const Case& c : cases) {
        for (bool option : {true, false}) {
            ImageLoading::RawDevelopmentOptions().exifOrientation = option;
            FIBITMAP* b = fixtures::MakeBitmap8(6, 4, [](unsigned x, unsigned y, float rgb[3]) {
                rgb[0] = (x == 0 && y == 0) ? 1.0f : 0.0f;
                rgb[1] = rgb[2] = 0.0f;
            });
            // The tag is attached to the bitmap in memory, so no file and no decoder is involved
            // and only the service itself can turn the picture.
            FITAG* tag = FreeImage_CreateTag();
            const unsigned short value = static_cast<unsigned short>(c.orientation);
            FreeImage_SetTagKey(tag, "Orientation");
            FreeImage_SetTagID(tag, 0x0112);
            FreeImage_SetTagType(tag, FIDT_SHORT);
            FreeImage_SetTagCount(tag, 1);
            FreeImage_SetTagLength(tag, 2);
            // FreeImage accepts the value only if type, count and length agree, so these are set
            // first: one SHORT of two bytes.
            FreeImage_SetTagValue(tag, &value);
            FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", tag);
            // The bitmap keeps its own copy of the tag, so this one must be deleted here.
            FreeImage_DeleteTag(tag);
            // From here on only the returned pointer may be used. It is the same bitmap if nothing
            // was turned, and it is the one to unload.
            FIBITMAP* turned = ImageLoading::RotateFreeImageByExifOrientation(b);
            const bool turns = option && c.orientation != 1;
            EXPECT_EQ(FreeImage_GetWidth(turned), turns ? c.w : 6u) << c.orientation;
            std::vector<unsigned short> rgb(size_t(FreeImage_GetWidth(turned)) * FreeImage_GetHeight(turned) * 3);
            ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(turned, rgb.data(), false));
            const unsigned w = FreeImage_GetWidth(turned);
            // 65280 is 255 x 256: the conversion moves the 8-bit value up by eight bits and leaves
            // the low byte zero. The position matters most for orientation 3, where the width is 6
            // with or without the turn.
            EXPECT_EQ(fixtures::At(rgb.data(), w, turns ? c.redX : 0, turns ? c.redY : 0, 0), 65280)
                << c.orientation << " option " << option;
            FreeImage_Unload(turned);
        }
    }
}

// Every pixel type written to a file, loaded by the loader and converted gives
// what converting the original bitmap gives (lossless formats exactly, RGBE
// within its precision).
TEST_F(ImageLoaderTest, FormatsRoundTripThroughTheLoader)
{
    const unsigned w = 37, h = 23;
    const auto pattern = fixtures::Gradient(w, h);
    // Each case keeps its source bitmap until the comparison. The tolerance is in steps of the
    // 16-bit result; only the HDR file needs one, since RGBE stores 8 bits per colour with one
    // common exponent.
    struct Case {
        const char* name;
        FIBITMAP* bitmap;
        int format;
        int flags;
        FREE_IMAGE_TYPE loadedType;
        int tolerance;
    } cases[] = {
        {"rgb8.png", fixtures::MakeBitmap8(w, h, pattern), FIF_PNG, 0, FIT_BITMAP, 0},
        {"rgba8.png", fixtures::MakeBitmap8(w, h, pattern, true), FIF_PNG, 0, FIT_BITMAP, 0},
        {"palette.png", fixtures::MakePalette(w, h, pattern), FIF_PNG, 0, FIT_BITMAP, 0},
        {"rgb16.tif", fixtures::MakeRGB16(w, h, pattern), FIF_TIFF, TIFF_NONE, FIT_RGB16, 0},
        {"rgba16.png", fixtures::MakeRGB16(w, h, pattern, true), FIF_PNG, 0, FIT_RGBA16, 0},
        {"grey16.png", fixtures::MakeGrey16(w, h, pattern), FIF_PNG, 0, FIT_UINT16, 0},
        {"float.tif", fixtures::MakeFloat(w, h, pattern, 3, 0.5f, 6.0f), FIF_TIFF, TIFF_NONE, FIT_RGBF, 0},
        {"float.exr", fixtures::MakeFloat(w, h, pattern, 3, 0.5f, 6.0f), FIF_EXR, EXR_FLOAT, FIT_RGBF, 0},
        {"float.hdr", fixtures::MakeFloat(w, h, pattern, 3, 0.5f, 6.0f), FIF_HDR, 0, FIT_RGBF, 2000},
    };
    CImageLoader loader;
    for (const Case& c : cases) {
        ASSERT_TRUE(fixtures::Save(c.bitmap, dir.path(c.name), c.format, c.flags)) << c.name;
        loader.Enqueue(dir.path(c.name), true);
    }
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        FIBITMAP* loaded = loader.m_vecBitmaps[int(i)];
        ASSERT_NE(loaded, nullptr) << c.name;
        // The loader must hand over the pixel type as it was read: reducing 16-bit or float
        // samples to 8 bits would lose precision before the conversion.
        EXPECT_EQ(FreeImage_GetImageType(loaded), c.loadedType) << c.name;
        std::vector<unsigned short> expected(w * h * 3), got(w * h * 3);
        // Source and loaded bitmap go through the same conversion with the same setting, so a
        // difference can only come from writing and reading the file.
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(c.bitmap, expected.data(), true)) << c.name;
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(loaded, got.data(), true)) << c.name;
        // The samples are compared as int, because the difference of two unsigned values could
        // wrap. Reporting the largest one shows how far a failing format is off.
        int worst = 0;
        for (size_t k = 0; k < got.size(); ++k)
            worst = std::max(worst, std::abs(int(got[k]) - int(expected[k])));
        EXPECT_LE(worst, c.tolerance) << c.name;
        // The source bitmaps belong to the test and are freed one by one; the loaded ones stay in
        // the loader until UnloadAll.
        FreeImage_Unload(c.bitmap);
    }
    UnloadAll(loader);
}

} // namespace
