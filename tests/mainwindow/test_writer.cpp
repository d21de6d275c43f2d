// The result writer: its format table (every row, other letter cases, unknown
// extensions), the save flags, crop geometry, the atomic write, the
// scratch-buffer rule for foreign threads, and metadata read back by exiftool.
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "pipeline/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

using namespace ResultWriter;
using namespace writertest;

namespace {

// GoogleTest makes a new fixture object for each test, so the directory, the context and its
// settings start fresh. The HDR gamma lives outside the object and has to be put back by hand.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs. It then restores the
        // 1.0 that oldGamma_ was initialised with.
        ASSERT_TRUE(dir_.isValid());
        oldGamma_ = MP_UI_GetHDRGammaValue();
        // With a gamma of 1 the float formats hold plain value / 65535, which the pixel
        // comparisons below rely on.
        MP_UI_SetHDRGammaValue(1.0f);
    }
    void TearDown() override { MP_UI_SetHDRGammaValue(oldGamma_); }
    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    // Hidden files are listed too, so a temporary file with a leading dot left behind by a save
    // makes the emptiness checks fail. Subdirectories are not listed.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
    float oldGamma_ = 1.f;
    // JPEG 2000's default encoder needs at least 32 pixels a side.
    const int w_ = 64, h_ = 40;
    // Three samples per pixel, row by row. The size is repeated as literals and must stay equal to
    // w_ and h_, since the saves read the buffer by those two.
    const std::vector<unsigned short> img_ = Gradient(64, 40);
    SContext ctx_;
};

struct SRowCase {
    const char* name;       // target file name
    int row;                // expected row, -1 for none
    const char* written;    // expected file name on disk, null when none
    FREE_IMAGE_TYPE type;
    int bits;               // 8 or 16 per channel, 32 for float
};

// The first eleven entries follow the format table; the last five repeat rows in other letter
// cases. A name whose extension is replaced gets a lower-case one (e.PN8 becomes e.png), while the
// others keep their spelling, as B.TIFF does.
const SRowCase kRows[] = {
    {"a.tif", 0, "a.tif", FIT_BITMAP, 8},
    {"a.pn8", 1, "a.png", FIT_BITMAP, 8},
    {"a.jpg", 2, "a.jpg", FIT_BITMAP, 8},
    {"a.tiff", 3, "a.tiff", FIT_RGB16, 16},
    {"a.png", 4, "a.png", FIT_RGB16, 16},
    {"a.jp2", 5, "a.jp2", FIT_RGB16, 16},
    {"a.ppm", 6, "a.ppm", FIT_RGB16, 16},
    {"a.hdr", 7, "a.hdr", FIT_RGBF, 32},
    {"a.exr", 8, "a.exr", FIT_RGBF, 32},
    {"a.tif32", 9, "a.tif", FIT_RGBF, 32},
    {"a.pfm", 10, "a.pfm", FIT_RGBF, 32},
    {"B.TIFF", 3, "B.TIFF", FIT_RGB16, 16},
    {"c.JPG", 2, "c.JPG", FIT_BITMAP, 8},
    {"d.Png", 4, "d.Png", FIT_RGB16, 16},
    {"e.PN8", 1, "e.png", FIT_BITMAP, 8},
    {"f.TIF32", 9, "f.tif", FIT_RGBF, 32},
};

} // namespace

TEST_F(WriterTest, FormatTableHasElevenRowsInOrder)
{
    int n = 0;
    const SFormat* rows = Formats(&n);
    // Fatal, because the loop indexes ext, which has eleven entries, up to n.
    ASSERT_EQ(n, 11);
    const char* ext[] = {".tif", ".pn8", ".jpg", ".tiff", ".png", ".jp2", ".ppm", ".hdr", ".exr", ".tif32", ".pfm"};
    for (int i = 0; i < n; ++i) {
        // Index and position must agree: other tests pick formats by position, such as rows[1] for
        // .pn8 and rows[9] for .tif32.
        EXPECT_EQ(rows[i].iIndex, i);
        EXPECT_STREQ(rows[i].pExtension, ext[i]);
        // The rows without master metadata are exactly those whose master is never read.
        const bool none = i == 6 || i == 7 || i == 8 || i == 10;
        EXPECT_EQ(rows[i].bMetadata, !none) << ext[i];
        EXPECT_EQ(rows[i].bThumbnail, i == 0 || i == 2 || i == 3) << ext[i];
    }
}

TEST_F(WriterTest, EveryRowWritesItsFormatWithThePixels)
{
    for (const SRowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        const SFormat* f = FindFormat(QString::fromLatin1(c.name));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->iIndex, c.row);
        const QString target = Path(QString::fromLatin1(c.name));
        ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
        const QString written = Path(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFileInfo(written).isFile());
        const SReadBack r = ReadBack(written);
        ASSERT_EQ(r.w, w_);
        ASSERT_EQ(r.h, h_);
        EXPECT_EQ(r.type, c.type);
        if (c.bits == 16 || (c.bits == 8 && f->iFif != FIF_JPEG)) {
            // Lossless rows: exact to the format's precision.
            ASSERT_EQ(r.rgb.size(), img_.size());
            // An 8-bit row is expected to keep the high byte and drop the low one without
            // rounding, and the read-back has it in the high byte again: 0x12FF comes back as
            // 0x1200. At 16 bits the mask changes nothing.
            const unsigned short mask = c.bits == 8 ? 0xFF00 : 0xFFFF;
            // Mismatches are counted, so a broken format gives one failure with a number instead
            // of thousands of messages.
            size_t bad = 0;
            for (size_t i = 0; i < img_.size(); ++i)
                bad += r.rgb[i] != (img_[i] & mask);
            EXPECT_EQ(bad, 0u);
        } else if (c.bits == 8) {
            ASSERT_EQ(r.rgb.size(), img_.size());
            // JPEG: the smooth red and green ramps survive closely (blue is a texture).
            double err = 0;
            for (size_t i = 0; i < img_.size(); i += 3)
                err += std::abs(int(r.rgb[i] >> 8) - int(img_[i] >> 8)) +
                       std::abs(int(r.rgb[i + 1] >> 8) - int(img_[i + 1] >> 8));
            // The sum covers two channels of 64 x 40 pixels, 5120 samples, so the limit is a mean
            // error of 8 steps on the 0 to 255 scale.
            EXPECT_LT(err / double(img_.size() / 3 * 2), 8.0);
        } else {
            ASSERT_EQ(r.rgbf.size(), img_.size());
            // RGBE keeps about 8 bits of mantissa; the others are exact floats.
            const float tol = f->iFif == FIF_HDR ? 0.01f : 1e-6f;
            for (size_t i = 0; i < img_.size(); ++i)
                ASSERT_NEAR(r.rgbf[i], float(img_[i]) / 65535.f, tol) << i;
        }
        // Several rows write the same name (.tif and .tif32 both give a.tif), so a file left here
        // could stand in for a later row's output. Removing it also lets the final check show that
        // no save left an extra file.
        QFile::remove(written);
    }
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char(' ')).toStdString();
}

TEST_F(WriterTest, UnknownOrMissingExtensionIsReportedAndWritesNothing)
{
    // The third name holds a known extension, but not at its end, and the fourth merely resembles
    // one; both must be refused like a name without a dot.
    for (const char* name : {"a.bmp", "noextension", "a.tif.bak", "a.jpeg2"}) {
        // Declared inside the loop, so a message captured for an earlier name cannot satisfy the
        // check for this one.
        SProgressScope progress;
        EXPECT_EQ(SaveImageFile(Path(QString::fromLatin1(name)), img_.data(), 100, w_, h_, QString(), nullptr, ctx_),
                  EStatus::UnknownFormat)
            << name;
        EXPECT_TRUE(progress.capture.Has(QStringLiteral("Unbekanntes Dateiformat"), 2)) << name;
    }
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(WriterTest, ReplacementsActOnTheFileNameEndOnly)
{
    int n = 0;
    const SFormat* rows = Formats(&n);
    // The directories carry the same extensions as the file, so a replacement over the whole path
    // would turn /x.pn8 into /x.png and aim at another directory.
    EXPECT_EQ(WrittenFileName(QStringLiteral("/x.pn8/y.tif32/a.pn8"), rows[1]), QStringLiteral("/x.pn8/y.tif32/a.png"));
    EXPECT_EQ(WrittenFileName(QStringLiteral("/x.tif32/a.TIF32"), rows[9]), QStringLiteral("/x.tif32/a.tif"));
    EXPECT_EQ(WrittenFileName(QStringLiteral("/a.pn8/b.png"), rows[4]), QStringLiteral("/a.pn8/b.png"));

    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("in.tif32")));
    // The same rule through a real save: if the directory part were rewritten too, the target
    // would lie in in.tif, which does not exist, and the save would fail.
    const QString target = Path(QStringLiteral("in.tif32/r.tif32"));
    ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("in.tif32/r.tif"))).isFile());
}

TEST_F(WriterTest, SaveFlagsFollowTheSettings)
{
    struct {
        int index;
        // Indices 0 to 3 select a compression; 4 and -1 lie outside that range and must give 0.
        int flags;
    } tiff[] = {{0, TIFF_NONE}, {1, TIFF_PACKBITS}, {2, TIFF_DEFLATE}, {3, TIFF_LZW}, {4, 0}, {-1, 0}};
    for (auto c : tiff) {
        SSaveSettings s;
        s.iTiffCompression = c.index;
        EXPECT_EQ(s.TiffFlags(), c.flags) << c.index;
    }
    struct {
        int index;
        bool interlace;
        bool preview;
        int flags;
    } png[] = {{0, false, false, 0x0100}, {1, false, false, 1}, {2, true, false, 6 | 0x0200}, {3, false, false, 9},
               {7, false, false, 0}, {2, true, true, 0x0100}, {3, false, true, 0x0100}};
    for (auto c : png) {
        SSaveSettings s;
        s.iPngCompression = c.index;
        s.bPngInterlace = c.interlace;
        EXPECT_EQ(s.PngFlags(c.preview), c.flags) << c.index;
    }
    // The rows fit this reading: a quality from 1 to 99 is used as it stands, and otherwise the
    // slider gives 10 + 90 * slider. So 0.5 with quality 150 yields 55, and a slider of 2 is held
    // at 100. The optimize and progressive bits are added on top.
    struct {
        float slider;
        int quality;
        bool optimize, progressive;
        int flags;
    } jpg[] = {{0.f, 0, false, false, 10},       {1.f, 100, false, false, 100},     {0.5f, 150, false, false, 55},
               {0.f, 50, false, false, 50},      {0.f, 99, true, false, 99 | 0x20000}, {1.f, 1, false, true, 1 | 0x2000},
               {2.f, 100, true, true, 100 | 0x20000 | 0x2000}};
    for (auto c : jpg) {
        SSaveSettings s;
        s.fJpegQuality = c.slider;
        s.bJpegOptimize = c.optimize;
        s.bJpegProgressive = c.progressive;
        EXPECT_EQ(s.JpegFlags(c.quality), c.flags) << c.slider << " " << c.quality;
    }
}

TEST_F(WriterTest, CropGeometry)
{
    // An aspect of -1 leaves the selection as it is; otherwise the largest centred rectangle of
    // that width to height ratio is expected inside it. For 1.0 on 3000 x 2000 the width becomes
    // 2000 with 500 cut from either side. For 0.8 to 1 of 1000 x 500 the selection is 200 wide, so
    // 200 rows remain, from 150 to 350. Empty and reversed selections return false.
    struct {
        float l, t, r, b, aspect;
        int W, H;
        bool ok;
        int x0, y0, x1, y1;
    } cases[] = {
        {0, 0, 1, 1, -1.f, 3000, 2000, true, 0, 0, 3000, 2000},
        {0, 0, 1, 1, 1.0f, 3000, 2000, true, 500, 0, 2500, 2000},
        {0, 0, 1, 1, 1.0f, 2000, 3000, true, 0, 500, 2000, 2500},
        {0, 0, 1, 1, 0.5f, 3000, 2000, true, 1000, 0, 2000, 2000},
        {0, 0, 1, 1, 3.0f, 3000, 2000, true, 0, 500, 3000, 1500},
        {0.25f, 0.25f, 0.75f, 0.75f, -1.f, 100, 80, true, 25, 20, 75, 60},
        {0.8f, 0, 1, 1, 1.0f, 1000, 500, true, 800, 150, 1000, 350},
        {0.5f, 0.5f, 0.5f, 0.5f, -1.f, 100, 100, false, 0, 0, 0, 0},
        {0.9f, 0.1f, 0.1f, 0.9f, -1.f, 100, 100, false, 0, 0, 0, 0},
    };
    for (auto c : cases) {
        SCropData crop;
        crop.SelectionRel.Set(c.l, c.t, c.r, c.b);
        crop.fAspectRatio = c.aspect;
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
        ASSERT_EQ(CropRect(crop, c.W, c.H, &x0, &y0, &x1, &y1), c.ok) << c.l << " " << c.aspect;
        // After a refusal the four outputs are not examined, so the test sets no rule for what
        // they hold.
        if (c.ok) {
            EXPECT_EQ(x0, c.x0);
            EXPECT_EQ(y0, c.y0);
            EXPECT_EQ(x1, c.x1);
            EXPECT_EQ(y1, c.y1);
        }
    }
}

TEST_F(WriterTest, CropWritesTheRectangleAndLeavesTheCallerBuffer)
{
    const std::vector<unsigned short> before = img_;
    SCropData crop;
    crop.SelectionRel.Set(0.25f, 0.25f, 0.75f, 0.75f);
    ASSERT_EQ(SaveImageFile(Path(QStringLiteral("c.png")), img_.data(), 100, w_, h_, QString(), &crop, ctx_), EStatus::Ok);
    EXPECT_EQ(img_, before);
    const SReadBack r = ReadBack(Path(QStringLiteral("c.png")));
    // The right and bottom edges are exclusive: columns 16 to 48 of 64 give a width of 32, rows 10
    // to 30 of 40 a height of 20.
    ASSERT_EQ(r.w, 32);
    ASSERT_EQ(r.h, 20);
    // Output pixel (x, y) must be source pixel (x + 16, y + 10). The strides differ, 32 pixels in
    // the file and w_ in the source, and 16-bit PNG is lossless, so equality is exact.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(r.rgb[(size_t(y) * 32 + x) * 3 + c], img_[(size_t(y + 10) * w_ + x + 16) * 3 + c]);
}

TEST_F(WriterTest, FailedWriteLeavesNoFileAndReportsIt)
{
    SProgressScope progress;
    // The parent directories are not created, so the file cannot be opened there. The message has
    // to carry the full target path.
    const QString target = Path(QStringLiteral("missing/dir/x.tiff"));
    EXPECT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::FileError);
    EXPECT_TRUE(progress.capture.Has(QStringLiteral("Dateifehler: ") + target + QStringLiteral(" konnte nicht"), 2));
    EXPECT_TRUE(Files().isEmpty());

    // An existing file survives a failed replacement: a null buffer writes nothing.
    const QString keep = Path(QStringLiteral("keep.png"));
    ASSERT_EQ(SaveImageFile(keep, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
    const qint64 size = QFileInfo(keep).size();
    EXPECT_EQ(SaveImageFile(keep, nullptr, 100, w_, h_, QString(), nullptr, ctx_), EStatus::NoBuffer);
    EXPECT_EQ(QFileInfo(keep).size(), size);
    // The size alone would not reveal a stray temporary file; the listing includes hidden names
    // and does.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("keep.png")});
}

TEST_F(WriterTest, FloatSourceIsUsedOnlyWhenItsSizeMatches)
{
    int calls = 0;
    // The source fills the whole bitmap with 2.5. The 16-bit buffer tops out at 65535 / 65535 =
    // 1.0, so a value of 2.5 in the file can have come from here and not from the buffer.
    ctx_.floatSource = [&](FIBITMAP* b) {
        ++calls;
        for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
            auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
            for (unsigned x = 0; x < FreeImage_GetWidth(b); ++x)
                line[x] = FIRGBF{2.5f, 2.5f, 2.5f};
        }
        return true;
    };
    ctx_.iFloatSourceWidth = w_ * 2;  // a record of another size would overrun
    ctx_.iFloatSourceHeight = h_ * 2;
    ASSERT_EQ(SaveImageFile(Path(QStringLiteral("m.pfm")), img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
    EXPECT_EQ(calls, 0);
    // Near 0 is the first sample of the 16-bit buffer, so the save fell back to the caller's
    // pixels instead of failing.
    EXPECT_NEAR(ReadBack(Path(QStringLiteral("m.pfm"))).rgbf[0], 0.f, 1e-6f);

    ctx_.iFloatSourceWidth = w_;
    ctx_.iFloatSourceHeight = h_;
    ASSERT_EQ(SaveImageFile(Path(QStringLiteral("f.pfm")), img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
    // The counter runs across both saves, so 1 means the mismatched save made no call and the
    // matching one made exactly one.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(ReadBack(Path(QStringLiteral("f.pfm"))).rgbf[0], 2.5f, 1e-6f);
}

TEST_F(WriterTest, FailedFloatSourceWritesNoFile)
{
    SProgressScope progress;
    ctx_.floatSource = [](FIBITMAP*) { return false; };
    // The size has to match, or the source would be passed over and its failure never seen.
    ctx_.iFloatSourceWidth = w_;
    ctx_.iFloatSourceHeight = h_;
    EXPECT_EQ(SaveImageFile(Path(QStringLiteral("f.exr")), img_.data(), 100, w_, h_, QString(), nullptr, ctx_),
              EStatus::NoMemory);
    EXPECT_TRUE(progress.capture.Has(QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern"), 2));
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(WriterTest, OnlyTheEngineThreadReleasesTheScratchBuffer)
{
    // The scratch buffer must exist first, or the check after the worker's save would have nothing
    // to lose. The test's own thread plays the engine thread here.
    ASSERT_NE(MP_UpdateBuffer(4096), nullptr);
    const QString target = Path(QStringLiteral("batch.tiff"));
    // Starts as an error, so a worker that never ran its function cannot pass as a successful
    // save.
    EStatus status = EStatus::FileError;
    QThread* worker = QThread::create([&] {
        status = SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_);
    });
    worker->start();
    // The function captures locals by reference, and a QThread must not be deleted while it runs,
    // so the wait has to come before both the delete and the reading of status.
    worker->wait();
    delete worker;
    EXPECT_EQ(status, EStatus::Ok);
    EXPECT_NE(MP_buffer, nullptr) << "a foreign thread released the engine's scratch buffer";
    // The same save from this thread must release the buffer and reset the pointer, which shows
    // that the thread made the difference and not the format or the arguments.
    ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
    EXPECT_EQ(MP_buffer, nullptr);
}

TEST_F(WriterTest, MetadataSurvivesInEveryFormatThatHoldsIt)
{
    if (!HaveExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    const QString master = Path(QStringLiteral("master.jpg"));
    WriteMaster(master, img_, w_, h_);
    // Set to a value of its own so that the resolution read back below can be traced to the
    // context.
    ctx_.iDpi = 240;
    struct {
        const char* name;
        const char* written;
        bool metadata;
    } cases[] = {{"o.tif", "o.tif", true},   {"o.jpg", "o.jpg", true},   {"o.tiff", "o.tiff", true},
                 {"o.png", "o.png", true},   {"p.pn8", "p.png", true},   {"o.jp2", "o.jp2", true},
                 {"o.tif32", "o.tif", true}, {"o.ppm", "o.ppm", false},  {"o.exr", "o.exr", false},
                 {"o.hdr", "o.hdr", false},  {"o.pfm", "o.pfm", false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SaveImageFile(Path(QString::fromLatin1(c.name)), img_.data(), 100, w_, h_, master, nullptr, ctx_),
                  EStatus::Ok);
        const QJsonObject e = Exif(Path(QString::fromLatin1(c.written)));
        // Without this check a failed exiftool run would give an empty object, and the tests for
        // absent tags would pass on it.
        ASSERT_FALSE(e.isEmpty());
        if (!c.metadata) {
            EXPECT_FALSE(e.contains(QStringLiteral("Make")));
            EXPECT_FALSE(e.contains(QStringLiteral("OriginatingProgram")));
            continue;
        }
        EXPECT_EQ(Text(e, "Make"), QLatin1String(kMake));
        EXPECT_EQ(Text(e, "Model"), QLatin1String(kModel));
        EXPECT_EQ(Text(e, "DateTimeOriginal"), QLatin1String(kDate));
        EXPECT_NEAR(e.value(QStringLiteral("ExposureTime")).toDouble(), 1.0 / 125.0, 1e-6);
        EXPECT_EQ(Text(e, "ISO"), QStringLiteral("3200"));
        EXPECT_FALSE(e.contains(QStringLiteral("MakerNoteUnknownText")));
        EXPECT_FALSE(Text(e, "ProfileDescription").isEmpty()) << "ICC profile lost";
        EXPECT_FALSE(Text(e, "OriginatingProgram").isEmpty());
        // IPTC's ProgramVersion holds at most 10 bytes: the version number of the program.
        const QString version = Text(e, "ProgramVersion");
        EXPECT_FALSE(version.isEmpty());
        EXPECT_LE(version.toUtf8().size(), 10) << version.toStdString();
        EXPECT_TRUE(QString::fromLatin1(ProgramTexts::kVersionText).contains(version)) << version.toStdString();
        EXPECT_EQ(Text(e, "XResolution"), QStringLiteral("240"));
        // The pixels are still the image, not the master's.
        EXPECT_EQ(e.value(QStringLiteral("ImageWidth")).toInt(), w_);
    }
}

TEST_F(WriterTest, UnreadableMasterGivesNoMetadataButTheFile)
{
    if (!HaveExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    const QString target = Path(QStringLiteral("n.tiff"));
    // The master path names a file that was never created. The save still succeeds, and even the
    // program's own tag is left out, so that tag depends on a readable master.
    ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, Path(QStringLiteral("gone.jpg")), nullptr, ctx_),
              EStatus::Ok);
    const QJsonObject e = Exif(target);
    EXPECT_FALSE(e.contains(QStringLiteral("OriginatingProgram")));
    EXPECT_FALSE(e.contains(QStringLiteral("Make")));
}

// Saving over a file keeps its permissions (and owner where the process may give
// it), in every row; a new file gets the usual mode.
TEST_F(WriterTest, SavingOverAFileKeepsItsModeAndOwner)
{
    // umask() returns the old mask only while setting a new one, hence the set to 0 and the
    // immediate restore. The value is needed to predict the mode of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Giving a file to another owner normally takes root, so the ownership checks run in that case
    // alone.
    const bool root = ::geteuid() == 0;
    int n = 0;
    const SFormat* rows = Formats(&n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].pExtension);
        // A name of each row's own: .pn8 and .png (and .tif32 and .tif) write the same file name.
        const QString target = Path(QStringLiteral("m%1").arg(i) + QLatin1String(rows[i].pExtension));
        const QByteArray written = QFile::encodeName(WrittenFileName(target, rows[i]));
        ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
        struct stat st {};
        ASSERT_EQ(::stat(written.constData(), &st), 0);
        // With a mask of 022 this expects 0644.
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
        for (const mode_t mode : {mode_t(0600), mode_t(0640)}) {
            ASSERT_EQ(::chmod(written.constData(), mode), 0);
            if (root) {
                ASSERT_EQ(::chown(written.constData(), 65534, 65534), 0);
            }
            // This save replaces a file whose mode was just changed. A replacement that did not
            // carry the mode over would come back with the default one instead of 0600.
            ASSERT_EQ(SaveImageFile(target, img_.data(), 100, w_, h_, QString(), nullptr, ctx_), EStatus::Ok);
            ASSERT_EQ(::stat(written.constData(), &st), 0);
            // The wider mask also covers the setuid, setgid and sticky bits, which must stay
            // clear.
            EXPECT_EQ(st.st_mode & 07777, mode);
            if (root) {
                EXPECT_EQ(st.st_uid, 65534u);
                EXPECT_EQ(st.st_gid, 65534u);
            }
        }
    }
}

namespace {

// A field of a TIFF's first directory as tiffdump (libtiff-tools) prints it: "<count><values>".
QString TiffField(const QString& path, const QString& name)
{
    // If the tool does not start or the field is missing, the result is an empty string; toInt()
    // turns that into 0, which matches no expected row count.
    QProcess p;
    p.start(QStringLiteral("tiffdump"), {path});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The added space keeps a longer field name with the same beginning from matching. From a
        // line ending in 1<14> the two section() calls cut out 14.
        if (line.startsWith(name + QLatin1Char(' ')))
            return line.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0).trimmed();
        // The first directory is number 0. Stopping at the next one keeps a field of a later
        // image, such as a thumbnail, from being taken for the main image's.
        if (line.startsWith(QLatin1String("Directory 1")))
            break;
    }
    return QString();
}

} // namespace

// TIFF strips hold about a quarter MiB of pixels, not one row each; the pixels are
// the same in every compression.
TEST_F(WriterTest, TiffStripsHoldManyRowsAndThePixelsStay)
{
    if (QStandardPaths::findExecutable(QStringLiteral("tiffdump")).isEmpty())
        GTEST_SKIP() << "tiffdump is not installed";
    // Chosen so that the strips are shorter than the image in all three depths; with few enough
    // rows, min() below would return h and the strip size would go untested.
    const int w = 3000, h = 60;
    const std::vector<unsigned short> img = Gradient(w, h);
    struct Case {
        const char* name;
        int bytesPerPixel;
    } const cases[] = {{"s.tiff", 6}, {"s.tif", 3}, {"s.tif32", 12}};
    for (int compression = 0; compression < 4; ++compression) {
        ctx_.settings.iTiffCompression = compression;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " compression " + std::to_string(compression));
            const QString target = Path(QString::fromLatin1(c.name));
            ASSERT_EQ(SaveImageFile(target, img.data(), 100, w, h, QString(), nullptr, ctx_), EStatus::Ok);
            // The pointer is dereferenced unchecked, which holds because all three extensions are
            // in the format table.
            const QString written = WrittenFileName(target, *FindFormat(target));
            // A quarter MiB is 262144 bytes. At 3000 pixels a row this gives 14 rows for 6 bytes
            // per pixel, 29 for 3 and 7 for 12, the fraction being dropped.
            const int rows = std::min(h, int(256 * 1024 / (w * c.bytesPerPixel)));
            EXPECT_EQ(TiffField(written, QStringLiteral("RowsPerStrip")).toInt(), rows)
                << TiffField(written, QStringLiteral("RowsPerStrip")).toStdString();
            const SReadBack r = ReadBack(written);
            ASSERT_EQ(r.w, w);
            ASSERT_EQ(r.h, h);
            if (c.bytesPerPixel == 6) {
                // Compared inside EXPECT_TRUE so that a failure does not try to print two vectors
                // of 540000 samples.
                EXPECT_TRUE(r.rgb == img);
            } else if (c.bytesPerPixel == 3) {
                size_t bad = 0;
                for (size_t i = 0; i < img.size(); ++i)
                    bad += r.rgb[i] != (img[i] & 0xFF00);
                EXPECT_EQ(bad, 0u);
            } else {
                ASSERT_EQ(r.rgbf.size(), img.size());
                size_t bad = 0;
                for (size_t i = 0; i < img.size(); ++i)
                    bad += std::fabs(r.rgbf[i] - float(img[i]) / 65535.f) > 1e-6f;
                EXPECT_EQ(bad, 0u);
            }
        }
    }
}

// Encoders that hand over a sample at a time reach the disk in large writes: a
// 16-bit PPM of 64 x 40 is one write, not 7680.
TEST_F(WriterTest, SmallWritesOfTheEncodersAreGathered)
{
    for (const char* name : {"g.ppm", "g.pfm", "g.hdr"}) {
        SCOPED_TRACE(name);
        int writes = 0;
        // The hook is called for other stages as well; the comparison adds 1 for a write and 0
        // otherwise.
        AtomicFile::SetTestHook([&](AtomicFile::EStage stage, qint64) { writes += stage == AtomicFile::EStage::Write; });
        const EStatus status = SaveImageFile(Path(QString::fromLatin1(name)), img_.data(), 100, w_, h_, QString(),
                                             nullptr, ctx_);
        // The hook outlives this scope and refers to the local counter, so it is removed before
        // the ASSERT, which would return early and leave it pointing at a dead variable.
        AtomicFile::SetTestHook(nullptr);
        ASSERT_EQ(status, EStatus::Ok);
        EXPECT_EQ(writes, 1);
    }
}
