// The image readers and the parallel buffer files, on files written at run time.
#include "test_documents_fixture.h"

#include "mainwindow/documents/documentreaders.h"

#include <vector>

using namespace DocTest;
using namespace Documents;

namespace {

// Small images and raw buffers are written into the fixture's work folder and read back, with
// pixels, sizes and return codes compared. The image tests cover the bitmap loader and the two
// buffer readers built for RGB48 and 16-bit grey, with WriteRGB16 supplying flat pictures of known
// samples. The last test saves and loads three buffers at once in both compression modes. That
// mode is global to the process, so the test sets it to 0 when it is done.
class DocumentReaders : public DocumentsTest {
protected:
    // A w x h 16-bit RGB TIFF of one colour.
    bool WriteRGB16(const QString& path, int w, int h, WORD r, WORD g, WORD b)
    {
        FIBITMAP* bm = FreeImage_AllocateT(FIT_RGB16, w, h);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bm, y));
            for (int x = 0; x < w; ++x)
                row[x] = FIRGB16{r, g, b};
        }
        // The format is fixed to TIFF whatever the path's extension says, which is how a TIFF can
        // be stored under a .jpg name.
        const bool ok = FreeImage_Save(FIF_TIFF, bm, QFile::encodeName(path).constData(), 0);
        FreeImage_Unload(bm);
        return ok;
    }
};

TEST_F(DocumentReaders, BitmapReaderFindsTheTypeByContentAndReadsNonAsciiPaths)
{
    ASSERT_TRUE(WriteRGB16(Work("tiff-in-disguise.jpg"), 4, 3, 100, 200, 300));
    // The value 5 is a marker: finding -1 afterwards proves that the loader wrote to lum.
    float lum = 5.0f;
    FIBITMAP* b = LoadImageToFiBitmap(Work("tiff-in-disguise.jpg"), &lum);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    EXPECT_EQ(lum, -1.0f);
    FreeImage_Unload(b);

    QDir().mkpath(Work("Ordner äöü"));
    ASSERT_TRUE(WriteImage(Work("Ordner äöü/Bild ß.png"), 8, 6, 1));
    b = LoadImageToFiBitmap(Work("Ordner äöü/Bild ß.png"), &lum);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 8u);
    EXPECT_EQ(lum, -1.0f);
    FreeImage_Unload(b);

    ASSERT_TRUE(WriteText(Work("text.png"), "plain text"));
    // Four failures: content that is no image, an absent file, Work() without a name, and an empty
    // path. The marker is set again in each round because the round before left -1.
    for (const QString& bad : {Work("text.png"), Work("missing.tif"), Work(), QString()}) {
        lum = 5.0f;
        EXPECT_EQ(LoadImageToFiBitmap(bad, &lum), nullptr) << bad.toStdString();
        EXPECT_EQ(lum, -1.0f);
    }
    EXPECT_EQ(RotateFreeImageByExifOrientation(nullptr), nullptr);
}

TEST_F(DocumentReaders, BufferReaderCodesAreCheckedInOrder)
{
    // Twelve zeros hold a 2 x 2 RGB picture (2 * 2 * 3).
    unsigned short buf[12] = {};
    struct Case {
        QString path;
        int w, h;
        bool buffer;
        int code;
    };
    // The first case has both a null buffer and an empty path, and the null buffer decides the
    // code. The size cases name a file "x" that is never written, so a bad size must be reported
    // before the file is tried.
    const Case cases[] = {
        {"", 2, 2, false, READ_ZEROPOINTER}, {"x", 0, 2, true, READ_NORESOLUTION}, {"x", 2, -1, true, READ_NORESOLUTION},
        {"", 2, 2, true, READ_NOPATH},       {Work("missing.png"), 2, 2, true, READ_FAILED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadImageToRGB48Buffer(c.path, c.w, c.h, c.buffer ? buf : nullptr), c.code);
        EXPECT_EQ(LoadImageToGrey16Buffer(c.path, c.w, c.h, c.buffer ? buf : nullptr), c.code);
    }
    for (unsigned short v : buf)
        EXPECT_EQ(v, 0); // failures never touch the buffer
}

TEST_F(DocumentReaders, BufferReadersRescaleAndConvert)
{
    // Blue is one below full scale, so swapped channels or a detour through 8 bits would show. A
    // flat colour also keeps its value when rescaled, which allows exact comparison.
    ASSERT_TRUE(WriteRGB16(Work("flat.tif"), 6, 4, 65535, 65535, 65534));
    std::vector<unsigned short> rgb(3 * 3 * 2, 7);
    int fw = 0, fh = 0;
    // fw and fh receive the file's own 6 x 4, not the requested 3 x 2.
    ASSERT_EQ(LoadImageToRGB48Buffer(Work("flat.tif"), 3, 2, rgb.data(), &fw, &fh), READ_OK);
    EXPECT_EQ(fw, 6);
    EXPECT_EQ(fh, 4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rgb[i * 3 + 0], 65535);
        EXPECT_EQ(rgb[i * 3 + 2], 65534);
    }
    std::vector<unsigned short> grey(3 * 2, 7);
    ASSERT_EQ(LoadImageToGrey16Buffer(Work("flat.tif"), 3, 2, grey.data()), READ_OK);
    for (unsigned short v : grey)
        EXPECT_EQ(v, 65534); // (65535 + 65535 + 65534) / 3, truncated
    int w = -1, h = -1;
    GetImageResolution(Work("flat.tif"), &w, &h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    // Both of the next calls fail, and a failure must leave the preset -1 in w.
    w = h = -1;
    GetImageResolution(Work("missing.tif"), &w, &h);
    GetImageResolution(QString(), &w, &h);
    EXPECT_EQ(w, -1);
}

TEST_F(DocumentReaders, ParallelBufferFilesRoundTripAndReportBadFiles)
{
    for (int compressed : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compressed);
        // Each size is width * height * bytes per pixel: 4 * 3 * 6 = 72 and 5 * 2 * 2 = 20.
        std::vector<unsigned char> a(4 * 3 * 6), b(5 * 2 * 2);
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<unsigned char>(i * 7);
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<unsigned char>(255 - i);
        QString paths[3] = {Work("a.dat"), Work("skipped.dat"), Work("b.dat")};
        // A null buffer marks a slot to be skipped: it is no error, and no file appears for it.
        unsigned char* buffers[3] = {a.data(), nullptr, b.data()};
        int widths[3] = {4, 1, 5}, heights[3] = {3, 1, 2}, bpp[3] = {6, 1, 2};
        ASSERT_EQ(MT_SaveDataBuffer(3, paths, buffers, widths, heights, bpp), 0);
        EXPECT_FALSE(QFileInfo::exists(paths[1]));

        std::vector<unsigned char> a2(a.size()), b2(b.size());
        unsigned char* targets[3] = {a2.data(), nullptr, b2.data()};
        ASSERT_EQ(MT_LoadDataBuffer(3, paths, targets, widths, heights, bpp), 0);
        EXPECT_EQ(a2, a);
        EXPECT_EQ(b2, b);

        // A short file and a missing one are failures, and the buffer is not overrun.
        QFile(paths[0]).resize(10);
        QFile::remove(paths[2]);
        std::fill(a2.begin(), a2.end(), 0);
        // Two of the three files are bad, yet the result is 1, so it is a failure flag and not a
        // count.
        EXPECT_EQ(MT_LoadDataBuffer(3, paths, targets, widths, heights, bpp), 1);
        // Sizes that do not fit or are negative never reach the files.
        int hugeW[3] = {1 << 20, 1, -5}, hugeH[3] = {1 << 12, 1, 2};
        // 2^20 * 2^12 * 6 bytes is 6 * 2^32, beyond 32 bits.
        EXPECT_EQ(MT_SaveDataBuffer(3, paths, buffers, hugeW, hugeH, bpp), 1);
    }
    MP_UI_SetBufferCompressionMode(0);
    unsigned char* none[2] = {nullptr, nullptr};
    QString p[2];
    int one[2] = {1, 1};
    // With every slot null there is nothing to write, which counts as success; a missing array, as
    // in the next two calls, is an error of its own.
    EXPECT_EQ(MT_SaveDataBuffer(2, p, none, one, one, one), 0);
    EXPECT_EQ(MT_LoadDataBuffer(2, nullptr, none, one, one, one), READ_ZEROPOINTER);
    EXPECT_EQ(MT_SaveDataBuffer(2, p, nullptr, one, one, one), READ_ZEROPOINTER);
}

} // namespace
