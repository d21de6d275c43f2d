// Growing and image buffers, checkerboards, the buffer I/O batch against real
// files, and the file and text utilities.
#include "widgets/GUI_Buffers.h"

#include "kit_fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Helper;

// Exercises buffer memory, checkerboard drawing, pixel widening, batched image saving and loading,
// and the path and text helpers by comparing results with fixed numbers. The buffers log to
// stdout, so the tests wrap such calls in a capture and either compare the text or discard it. A
// capture has to be ended with GetCapturedStdout before the next one starts, because GoogleTest
// allows one stdout capture at a time. Files are created below a QTemporaryDir, which removes its
// tree when it is destroyed.
TEST(GrowingBuffer, GrowsOnlyAndLogs)
{
    CGrowingBuffer<unsigned short> b;
    testing::internal::CaptureStdout();
    b.Create(200);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Create-> 200\n");
    EXPECT_EQ(b.count, 200u);
    // Index 199 is the last of the 200 elements, so a zero here shows that new memory is cleared
    // up to its end.
    EXPECT_EQ(b.data[199], 0);
    b.data[5] = 77;

    testing::internal::CaptureStdout();
    b.Create(100); // keeps memory and contents
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b.count, 200u);
    EXPECT_EQ(b.data[5], 77);

    testing::internal::CaptureStdout();
    b.Create(300);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::Destroy-> 200\nCGrowingBuffer::Create-> 300\n");
    // Growing from 200 to 300 releases the old block before the new one is made, so nothing is
    // carried over: the 77 stored at index 5 reads back as 0.
    EXPECT_EQ(b.data[5], 0);

    testing::internal::CaptureStdout();
    b.Destroy();
    b.Destroy(); // empty: writes nothing the second time
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy-> 300\n");
    EXPECT_EQ(b.data, nullptr);
    EXPECT_FALSE(b.HasMemory());
}

TEST(ImageBuffer, CreateRefusesBadSizesBeforeChangingMemory)
{
    CRGB48Buffer rgb;
    testing::internal::CaptureStdout();
    rgb.Create(CSize(4, 3));
    // An image buffer counts samples, not pixels or bytes: 4 * 3 pixels with three channels give
    // 36.
    EXPECT_EQ(rgb.count, 36u);
    EXPECT_EQ(rgb.width, 4);
    unsigned short* before = rgb.data;
    // The sizes cover a zero width, a negative height and products too large for 32 bits: 70000 *
    // 70000 is 4.9 billion pixels before the channels are counted.
    for (const CSize& bad : {CSize(0, 5), CSize(5, -1), CSize(70000, 70000), CSize(INT_MAX, INT_MAX)})
        EXPECT_THROW(rgb.Create(bad), CExceptionInvalidParameter) << bad.width << "x" << bad.height;
    // The same pointer and width show that the size check comes before the old memory is released,
    // so a caller who catches the exception still has a usable image.
    EXPECT_EQ(rgb.data, before);
    EXPECT_EQ(rgb.width, 4);
    rgb.Destroy();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(rgb.width, 0);
    EXPECT_EQ(rgb.height, 0);

    EXPECT_EQ(CRGB48Buffer::BytesPerPixel(), 6);
    EXPECT_EQ(CMono16Buffer::BytesPerPixel(), 2);
    EXPECT_EQ(CARGB32Buffer::BytesPerPixel(), 4);
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "System error: Invalid parameter detected.");
    EXPECT_STREQ(CExceptionIOFailure().what(), "System error: Failure during IO process detected.");
}

TEST(ImageBuffer, DestructorFreesWithoutDestroy)
{
    // Runs clean under AddressSanitizer's leak check only if the destructor frees.
    testing::internal::CaptureStdout();
    auto* mono = new CMono16Buffer();
    mono->Create(CSize(64, 64));
    delete mono;
    testing::internal::GetCapturedStdout();
    SUCCEED();
}

TEST(Checkerboard, CellsOf16PixelsOnSmallImage)
{
    // 100 / 16 leaves a seventh column 4 pixels wide, and 50 / 16 a fourth row 2 pixels high. The
    // loops below therefore run to 4 rows and 7 columns.
    QImage image(100, 50, QImage::Format_RGB32);
    const QColor bg(0x585858), sq(0xA8A8A8);
    ASSERT_TRUE(DrawCheckerboard(image, 24, bg, sq));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            // Sampling 2 pixels inside a cell would reveal a shifted cell border. Column 6 is
            // sampled at x = 98, but row 3 would need y = 50 and is skipped, so only the corner
            // check after the loops covers it.
            const int x = c * 16 + 2, y = r * 16 + 2;
            if (x >= 100 || y >= 50)
                continue;
            const QColor want = ((r + c) % 2) ? sq : bg;
            EXPECT_EQ(image.pixelColor(x, y), want) << "cell " << r << "," << c;
        }
    }
    EXPECT_EQ(image.pixelColor(99, 49), sq); // cell (3, 6), cut off by the edge
    EXPECT_EQ(image.pixelColor(0, 0), bg);
}

TEST(Checkerboard, RefusesBadArguments)
{
    QImage nullImage;
    QImage image(10, 10, QImage::Format_RGB32);
    // The blue fill is the marker that a refused call must leave alone; it is read back after the
    // refusals.
    image.fill(Qt::blue);
    EXPECT_FALSE(DrawCheckerboard(nullImage, 24, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 0, Qt::black, Qt::white));
    // A default-constructed QColor is invalid, which is refused just like a null image or a zero
    // size.
    EXPECT_FALSE(DrawCheckerboard(image, 24, QColor(), Qt::white));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
}

TEST(Checkerboard, RGB48BufferGetsWidenedGreys)
{
    CRGB48Buffer b;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(b.SetCheckerboard()); // no memory yet
    b.Create(CSize(40, 20));
    EXPECT_TRUE(b.SetCheckerboard());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRGB48Buffer::SetCheckerboard()"), std::string::npos);
    // An 8-bit grey is widened by 257: 0x58 is 88, and 88 * 257 = 22616. The square colour 0xA8 is
    // 168, which gives 43176.
    EXPECT_EQ(b.data[0], 22616);
    EXPECT_EQ(b.data[2], 22616);
    const int x = 20, y = 2; // second cell of row 0: square colour
    // Index 3 * (2 * 40 + 20) + 1 = 301 is the green sample of pixel (20, 2).
    EXPECT_EQ(b.data[3 * (y * 40 + x) + 1], 43176);
}

TEST(Conversion, RGB888ToRGB48)
{
    // Red sits in bits 16 to 23, green and blue below it, and the top byte is ignored: 0x80FF0001
    // yields 255, 0, 1. Times 257 that is 65535, 0, 257, so full 8-bit white stays full white in
    // 16 bits.
    const unsigned int src[2] = {0x80FF0001u, 0x00102030u};
    unsigned short dst[6] = {};
    ConvertRGB888toRGB48(QSize(2, 1), dst, src);
    const unsigned short want[6] = {65535, 0, 257, 0x10 * 257, 0x20 * 257, 0x30 * 257};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], want[i]);
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, src); // nothing happens
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty directory and
// its file existence checks can't be met by leftovers.
class BufferIO : public ::testing::Test {
protected:
    kittest::HostScope hosts;
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(BufferIO, SavesAndLoadsThroughTheMainWindow)
{
    testing::internal::CaptureStdout();
    CRGB48Buffer a, b;
    a.Create(CSize(3, 2));
    b.Create(CSize(3, 2));
    // The 18 samples run from 0 to 17000, which fits 16 bits, and their distinct values would
    // expose a wrong offset.
    for (unsigned i = 0; i < a.count; ++i)
        a.data[i] = (unsigned short)(i * 1000);
    CImageBufferIO<CRGB48Buffer> io;
    io.ClrIOBuffer();
    io.SetIOBuffers({{Path("a.dat"), &a}});
    EXPECT_EQ(io.tSaveIOBuffer(), 0);
    // 3 * 2 pixels at 6 bytes make 36, so the file holds the bare samples without a header.
    EXPECT_EQ(QFileInfo(Path("a.dat")).size(), 36);

    io.ClrIOBuffer();
    EXPECT_EQ(io.m_names.size(), 0);
    // Loading goes into b, which the test never fills itself, so the 7000 checked below has to
    // come from the file.
    io.SetIOBuffers({{Path("a.dat"), &b}});
    EXPECT_EQ(io.tLoadIOBuffer(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(b.data[7], 7000);
}

TEST_F(BufferIO, NullBufferEntryIsSkipped)
{
    testing::internal::CaptureStdout();
    CMono16Buffer empty, full;
    full.Create(CSize(2, 2));
    CImageBufferIO<CMono16Buffer> io;
    io.SetIOBuffers({{Path("empty.dat"), &empty}, {Path("full.dat"), &full}});
    // The buffer without memory keeps its place in the batch as a null pointer. The parallel lists
    // stay aligned, and index 1 still describes the full buffer.
    EXPECT_EQ(io.m_buffers[0], nullptr);
    EXPECT_EQ(io.m_bytesPerPixel[1], 2);
    EXPECT_EQ(io.tSaveIOBuffer(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(Path("empty.dat")));
    EXPECT_TRUE(QFile::exists(Path("full.dat")));
}

TEST_F(BufferIO, FailuresThrowWithoutTouchingFiles)
{
    testing::internal::CaptureStdout();
    CRGB48Buffer a;
    a.Create(CSize(2, 2));
    CImageBufferIO<CRGB48Buffer> io;
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure); // empty batch
    EXPECT_THROW(io.SetIOBuffers({}), CExceptionIOFailure);
    io.SetIOBuffers({{Path("x.dat"), &a}, {Path("y.dat"), &a}});
    // The lists must have equal lengths. The check has to run before the first write, since x.dat
    // must not appear although its own entry is complete.
    io.m_bytesPerPixel.removeLast(); // one entry short
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_FALSE(QFile::exists(Path("x.dat")));

    io.ClrIOBuffer();
    io.SetIOBuffers({{Path("missing/never.dat"), &a}});
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure); // the routine reports a failure
    testing::internal::GetCapturedStdout();
}

TEST(FileUtilities, CopyPathCopiesTreesAndRespectsOverwrite)
{
    QTemporaryDir dir;
    // Qt's directory listing leaves out hidden entries unless asked for them, so the dot directory
    // shows whether the copy includes them.
    QDir(dir.path()).mkpath("src/sub/.hidden");
    // A failed ASSERT returns from this lambda only, not from the test, and requires a void return
    // type. The QFile closes at the end of the scope, so the data is written before the next step
    // reads it.
    auto write = [](const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write(dir.filePath("src/a.txt"), "alpha");
    write(dir.filePath("src/sub/.hidden/b.txt"), "beta");
    EXPECT_TRUE(CopyPath(dir.filePath("src"), dir.filePath("dst"), false));
    QFile b(dir.filePath("dst/sub/.hidden/b.txt"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), "beta");

    write(dir.filePath("dst/a.txt"), "changed");
    // An existing target with overwrite off counts as success: the result is true, yet the target
    // keeps its text.
    EXPECT_TRUE(CopyPath(dir.filePath("src/a.txt"), dir.filePath("dst/a.txt"), false));
    QFile a(dir.filePath("dst/a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "changed");
    // The handle is reused further down, and QFile refuses to open a file object that is still
    // open.
    a.close();
    EXPECT_TRUE(CopyPath(dir.filePath("src/a.txt"), dir.filePath("dst/a.txt"), true));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "alpha");

    QDir(dir.path()).mkpath("emptydir");
    EXPECT_TRUE(CopyPath(dir.filePath("emptydir"), dir.filePath("emptycopy"), false));
    EXPECT_TRUE(QFileInfo(dir.filePath("emptycopy")).isDir());
    // The last directory of the target path is created on demand, but its missing parents are not.
    EXPECT_FALSE(CopyPath(dir.filePath("src"), dir.filePath("no/parent/here"), false));
    EXPECT_TRUE(GetAppDataPath().isEmpty());
}

TEST(FileUtilities, StrPrintFNeverPassesCapacity)
{
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(StrPrintF(buf, 8, "%d-%s", 42, "abc"), 6);
    EXPECT_STREQ(buf, "42-abc");
    // Capacity 4 leaves room for three characters and the terminator. The result is the number
    // stored, 3, where snprintf would return the full length, 11.
    EXPECT_EQ(StrPrintF(buf, 4, "%s", "overflowing"), 3);
    EXPECT_STREQ(buf, "ove");
    EXPECT_EQ(buf[4], 'b'); // untouched beyond the stated capacity
    EXPECT_EQ(StrPrintF(nullptr, 8, "x"), 0);
    EXPECT_EQ(StrPrintF(buf, 0, "x"), 0);
}
