// The loader's front door: header sniffers, the memory limit and what the loader
// makes of their verdicts. Every file is crafted here, a few bytes to a few
// megabytes, declaring pictures of gigabytes, headers that run past their end,
// metadata beyond any camera's, or a picture cut off in the middle.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/imagegate.h"
#include "pipeline/imageheader.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/tiffsafety.h"
#include "support/craftedimages.h"
#include "support/loadingtest.h"

namespace {

using ImageHeader::EKind;
using ImageHeader::EOutcome;

// Fixture for the gate tests. Most helpers build a file in memory, which goes straight to a
// sniffer or the gate, or through Write to a path for the loader. The memory limit is shared by
// the whole process, so a test that sets it relies on TearDown to restore it.
class ImageGateTest : public testsupport::LoadingTest {
protected:
    // Zero drops a set limit and brings back the computed one. Without this, a limit of 12345
    // bytes left by one test would make later tests refuse ordinary pictures.
    void TearDown() override { ImageGate::SetMemoryLimit(0); }

    // Lets FreeImage write a gradient picture and returns the bytes of the file. Each call
    // overwrites the same encoded.bin, so callers keep the returned bytes and never the path. The
    // result is empty if the file cannot be opened again.
    QByteArray Encoded(FREE_IMAGE_FORMAT format, unsigned w, unsigned h, int flags = 0)
    {
        // EXR and HDR store floating-point samples, so they start from a float bitmap; the other
        // formats asked for here take 8-bit samples.
        FIBITMAP* b = format == FIF_EXR || format == FIF_HDR ? fixtures::MakeFloat(w, h, fixtures::Gradient(w, h), 3, 0.0f, 2.0f)
                                                            : fixtures::MakeBitmap8(w, h, fixtures::Gradient(w, h));
        const QString path = dir.path(QStringLiteral("encoded.bin"));
        EXPECT_TRUE(fixtures::Save(b, path, format, flags));
        FreeImage_Unload(b);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A JPEG of width x height whose EXIF segment carries a whole small JPEG, as a
    // camera's thumbnail: its own start, scan and end markers come before the photo's.
    QByteArray JpegWithThumbnail(unsigned w, unsigned h)
    {
        const QByteArray thumbnail = Encoded(FIF_JPEG, 16, 16);
        QByteArray app1("\xFF\xE1", 2);
        // The length of a JPEG segment is big-endian and counts its own two bytes and the six of
        // the Exif signature, but not the marker. With 16 bits for it, the thumbnail may have at
        // most 65527 bytes, which a 16 x 16 picture keeps well below.
        crafted::Be16(app1, uint16_t(2 + 6 + thumbnail.size()));
        app1.append(QByteArray("Exif\0\0", 6)).append(thumbnail);
        const QByteArray photo = Encoded(FIF_JPEG, w, h);
        // The first two bytes of the photo are its start marker. The EXIF segment goes directly
        // behind it, and the photo then continues with the segments it already had.
        return photo.left(2) + app1 + photo.mid(2);
    }
    // Runs one sniffer over bytes held in memory. With toEnd the walk goes on past the header, and
    // only then can a missing end show up in cutOff.
    static ImageHeader::SHeader Sniff(EKind kind, const QByteArray& bytes, bool toEnd = false)
    {
        ImageHeader::CSource source(bytes);
        return ImageHeader::Sniff(kind, source, toEnd);
    }
    // Bytes this process has read through read() so far.
    static qint64 BytesRead()
    {
        // Linux counts under rchar what the process has asked read() for, whether it came from
        // disk or from the cache. The figure covers all threads, so the loader's reading is
        // included. Where the file does not exist the result is -1, and callers must skip their
        // comparison.
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
        return -1;
    }
};

// ---- Sniffers -----------------------------------------------------------------------------------

TEST_F(ImageGateTest, SniffersReadTheSizeOfEveryFormatFreeImageWrites)
{
    // The last figure is the size of a decoded pixel, not of a stored one: three 8-bit samples
    // make 3 bytes, three 32-bit floats make 12. EXR appears twice because FreeImage writes half
    // floats by default and full floats with EXR_FLOAT, yet both decode to 12 bytes.
    const struct {
        FREE_IMAGE_FORMAT format;
        EKind kind;
        int flags;
        unsigned bytesPerPixel;
    } cases[] = {{FIF_PNG, EKind::Png, 0, 3},    {FIF_JPEG, EKind::Jpeg, 0, 3}, {FIF_TIFF, EKind::Tiff, 0, 3},
                 {FIF_EXR, EKind::Exr, 0, 12},   {FIF_EXR, EKind::Exr, EXR_FLOAT | EXR_ZIP, 12},
                 {FIF_HDR, EKind::Hdr, 0, 12}};
    for (const auto& c : cases) {
        // Width and height differ, so a sniffer that swapped them would fail.
        const QByteArray file = Encoded(c.format, 37, 21, c.flags);
        const ImageHeader::SHeader h = Sniff(c.kind, file, true);
        EXPECT_EQ(h.outcome, EOutcome::Sized) << FreeImage_GetFormatFromFIF(c.format);
        EXPECT_EQ(h.width, 37u);
        EXPECT_EQ(h.height, 21u);
        EXPECT_EQ(h.decodedBytesPerPixel, c.bytesPerPixel);
        EXPECT_FALSE(h.cutOff);
        // Every other sniffer says the file is none of its kind.
        for (EKind other : {EKind::Png, EKind::Jpeg, EKind::Tiff, EKind::Exr, EKind::Hdr, EKind::Psd})
            if (other != c.kind) {
                // A foreign file must give NotThisKind and not Damaged; otherwise a sound PNG
                // would count as a broken JPEG as soon as the wrong sniffer looked at it.
                EXPECT_EQ(Sniff(other, file).outcome, EOutcome::NotThisKind);
            }
    }
    const ImageHeader::SHeader psd = Sniff(EKind::Psd, crafted::Psd(37, 21));
    EXPECT_EQ(psd.outcome, EOutcome::Sized);
    EXPECT_EQ(psd.width, 37u);
    EXPECT_EQ(psd.height, 21u);
    // The crafted PSD is one FreeImage reads too.
    const QString path = Write(QStringLiteral("ramp.psd"), crafted::Psd(37, 21));
    FIBITMAP* loaded = FreeImage_Load(FIF_PSD, path.toUtf8().constData(), 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 37u);
    FreeImage_Unload(loaded);
}

TEST_F(ImageGateTest, BrokenHeadersAreDamagedNotSized)
{
    // Bit depth 4 with colour type 2 is a pair PNG does not allow: RGB has 8 or 16 bits per
    // sample.
    QByteArray pngBadDepth = crafted::Png(20, 10, 4, 2);
    QByteArray pngNoIhdr = crafted::Png(20, 10);
    // The chunk type starts at byte 12, after the 8-byte signature and the 4-byte chunk length.
    // PNG requires IHDR as the first chunk.
    pngNoIhdr.replace(12, 4, "IDAT");
    QByteArray psdBadVersion = crafted::Psd(20, 10);
    // The version is a big-endian 16-bit number at bytes 4 and 5, so this changes its low byte.
    // Photoshop files use 1, large documents 2.
    psdBadVersion[5] = 3;
    QByteArray psdSectionPastEnd = crafted::Psd(20, 10, false);
    // The fixed header is 26 bytes long, and the length of the first section follows it. Setting
    // its highest byte to 0x7f makes the section claim more than two billion bytes.
    psdSectionPastEnd[26] = '\x7f';
    const QByteArray jpeg = Encoded(FIF_JPEG, 64, 48);
    QByteArray jpegZeroLength = jpeg;
    // Bytes 0 to 3 are the start marker and the first segment's marker; its length follows at 4
    // and 5. As the length counts its own two bytes, 2 is the smallest legal value, and a walk
    // that trusted a smaller one would step back into the length field.
    jpegZeroLength[4] = 0, jpegZeroLength[5] = 1; // the first segment claims one byte
    const struct {
        const char* name;
        EKind kind;
        QByteArray bytes;
    } cases[] = {
        {"PNG, RGB of 4 bits", EKind::Png, pngBadDepth},
        {"PNG, first chunk no IHDR", EKind::Png, pngNoIhdr},
        {"PNG, width 0", EKind::Png, crafted::Png(0, 10, 8, 2, 0)},
        {"JPEG, cut before its first scan", EKind::Jpeg, jpeg.left(100)},
        {"JPEG, segment length 1", EKind::Jpeg, jpegZeroLength},
        {"TIFF, directory outside the file", EKind::Tiff, QByteArray("II*\0\xff\xff\0\0", 8)},
        {"HDR, no end of header", EKind::Hdr, QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n-Y 10 +X 10\n")},
        {"HDR, one axis twice", EKind::Hdr, QByteArray("#?RADIANCE\n\n-Y 10 +Y 10\n")},
        {"HDR, ten-digit size", EKind::Hdr, QByteArray("#?RADIANCE\n\n-Y 1000000000 +X 10\n")},
        {"PSD, version 3", EKind::Psd, psdBadVersion},
        {"PSD, section past the end", EKind::Psd, psdSectionPastEnd},
    };
    // Each file still carries the signature of its kind, so the answer must be Damaged:
    // NotThisKind would say that the file belongs to some other format.
    for (const auto& c : cases)
        EXPECT_EQ(Sniff(c.kind, c.bytes).outcome, EOutcome::Damaged) << c.name;
}

TEST_F(ImageGateTest, ExrHeaderWalkRefusesWhatWouldHangOrMisleadTheReader)
{
    // Gives every case a fresh header for a 16 x 12 picture, so that an attribute added for one
    // case does not reach the next.
    const auto standard = [] {
        crafted::Exr exr;
        exr.Standard(16, 12);
        return exr;
    };
    // Twelve lines of 16 pixels with three channels of two bytes each, 96 bytes a line. This sound
    // file must pass first; otherwise the refusals below would prove nothing.
    const QByteArray good = standard().WithLines(12, 16 * 3 * 2);
    ASSERT_EQ(Sniff(EKind::Exr, good).outcome, EOutcome::Sized);

    QByteArray offsetOutside = good;
    // One zero byte ends the header, then the table of 8-byte little-endian offsets begins. Index
    // 7 of the first entry is its highest byte, so the offset becomes larger than any file.
    offsetOutside[standard().Bytes().size() + 1 + 7] = '\x7f'; // first offset far past the end
    crafted::Exr badChannelType;
    // The 19 bytes are one channel entry and the end of the list: the name R with its zero, the
    // pixel type in four bytes, four bytes of flags and padding, two sampling rates of four bytes,
    // and a closing zero. OpenEXR defines the pixel types 0 to 2 only.
    badChannelType.Attribute("channels", "chlist", QByteArray("R\0\x07\0\0\0\0\0\0\0\1\0\0\0\1\0\0\0\0", 19));
    crafted::Exr wrongBoxSize = standard();
    // A box2i is four 32-bit integers, 16 bytes; here one of them is missing.
    wrongBoxSize.Attribute("dataWindow", "box2i", QByteArray(12, '\0'));
    crafted::Exr nameWithoutEnd;
    // Without the long-names flag an EXR attribute name may have at most 31 characters.
    nameWithoutEnd.Raw(std::string(40, 'n'), "int", 4, QByteArray(4, '\0'));
    crafted::Exr invertedWindow;
    // The window runs from x = 10 to x = 2. Width is last minus first plus one, here -7, which
    // would turn into a huge number if taken as unsigned.
    invertedWindow.Standard(16, 12).Attribute("dataWindow", "box2i", crafted::Exr::Box(10, 0, 2, 11));
    // The cut table keeps 40 bytes, five of its twelve 8-byte offsets. The two flag values go into
    // the version field, where 0x800 marks deep data and 0x10000 has no meaning.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"the 385-byte file", crafted::ExrAttributePastEnd()},
        {"offset table cut off", good.left(standard().Bytes().size() + 1 + 40)},
        {"chunk offset outside the file", offsetOutside},
        {"more chunks than the file has room for", standard().WithLines(0, 0)},
        {"channel of pixel type 7", badChannelType.WithLines(12, 32)},
        {"box of 12 bytes", wrongBoxSize.WithLines(12, 96)},
        {"attribute name of 40 characters", nameWithoutEnd.WithLines(1, 1)},
        {"data window ending before it starts", invertedWindow.WithLines(12, 0)},
        {"deep data", crafted::Exr(0x800).Standard(16, 12).WithLines(12, 96)},
        {"unknown flag", crafted::Exr(0x10000).Standard(16, 12).WithLines(12, 96)},
        {"no header end", standard().Bytes()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sniff(EKind::Exr, c.bytes).outcome, EOutcome::Damaged) << c.name;
        // FreeImage never sees it, whichever road asks.
        const QString path = Write(QStringLiteral("hostile.exr"), c.bytes);
        // Even a load that asks for the header only must be refused, because FreeImage would still
        // have to parse the attributes.
        EXPECT_EQ(TiffSafety::LoadSafely(FIF_EXR, path.toUtf8().constData(), FIF_LOAD_NOPIXELS), nullptr) << c.name;
    }
}

TEST_F(ImageGateTest, CutOffJpegIsToldEvenBehindACameraThumbnail)
{
    for (const QByteArray& whole : {Encoded(FIF_JPEG, 320, 280), JpegWithThumbnail(320, 280)}) {
        const ImageHeader::SHeader complete = Sniff(EKind::Jpeg, whole, true);
        EXPECT_EQ(complete.outcome, EOutcome::Sized);
        EXPECT_FALSE(complete.cutOff);
        // Two thirds keep the whole header, so the size is still found, while the end of the scan
        // is lost. In the second file the thumbnail remains complete with its own end marker, so
        // merely searching for an end marker would call the photo whole.
        const QByteArray half = whole.left(whole.size() * 2 / 3);
        const ImageHeader::SHeader cut = Sniff(EKind::Jpeg, half, true);
        EXPECT_EQ(cut.outcome, EOutcome::Sized);
        EXPECT_TRUE(cut.cutOff);
        // Without the walk to the end only the header is read.
        EXPECT_FALSE(Sniff(EKind::Jpeg, half, false).cutOff);
        // The same question asked by path must give the same answers as the sniffer working on
        // bytes.
        EXPECT_TRUE(ImageLoading::JpegIsComplete(Write(QStringLiteral("whole.jpg"), whole)));
        EXPECT_FALSE(ImageLoading::JpegIsComplete(Write(QStringLiteral("half.jpg"), half)));
    }
}

// ---- The memory limit --------------------------------------------------------------------------

TEST_F(ImageGateTest, LimitIsHalfTheAvailableMemoryUnlessSet)
{
    // The machine's available memory moves between two readings: the rule is
    // checked on fixed figures, the live limit only for being there.
    EXPECT_EQ(ImageGate::LimitFor(uint64_t(8) << 30), uint64_t(4) << 30);
    // A reading of zero bytes must not become a limit of zero, which would refuse every picture.
    EXPECT_GT(ImageGate::LimitFor(0), 0u);
    ImageGate::SetMemoryLimit(0);
    // Zero as a setting means "not set", so the limit is computed from the machine again.
    EXPECT_GT(ImageGate::MemoryLimit(), 0u);
    ImageGate::SetMemoryLimit(12345);
    EXPECT_EQ(ImageGate::MemoryLimit(), 12345u);
    // The estimate is the decoded pixel plus what is held for it besides, times the number of
    // pixels.
    EXPECT_EQ(ImageGate::DeclaredBytes(1000, 1000, 3), 1000u * 1000 * (3 + ImageGate::HELD_BYTES_PER_PIXEL));
    // 2^40 times 2^40 is 2^80, which would wrap to 0 in 64 bits and pass every limit. The product
    // stops at the largest value instead.
    EXPECT_EQ(ImageGate::DeclaredBytes(uint64_t(1) << 40, uint64_t(1) << 40, 3), UINT64_MAX);
}

// A header declaring 26000 x 26000 pixels is refused by every format's sniffer
// with a text naming the size, and passes once the limit allows it (headers only:
// nothing is decoded here).
TEST_F(ImageGateTest, DeclaredSizeBeyondTheLimitIsRefusedByTheHeader)
{
    // 26000 x 26000 is 676 million pixels. Even at one byte each that is more than twice the 256
    // MB allowed below.
    const uint32_t side = 26000;
    crafted::Exr exr;
    exr.Standard(int32_t(side), int32_t(side));
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        QByteArray bytes;
    } cases[] = {
        {"RGB PNG", FIF_PNG, crafted::Png(side, side, 8, 2, 1)},
        {"grey 16-bit PNG", FIF_PNG, crafted::Png(side, side, 16, 0, 1)},
        {"JPEG", FIF_JPEG, crafted::JpegResized(Encoded(FIF_JPEG, 64, 48), side, side)},
        {"TIFF", FIF_TIFF, crafted::Tiff(side, side, 64)},
        {"EXR", FIF_EXR, exr.WithLines(side, 0)},
        {"HDR", FIF_HDR, crafted::Hdr(side, side, 64)},
        {"PSD", FIF_PSD, crafted::PsdPackBits(side, side, 1, 1, 0)},
    };
    for (const auto& c : cases) {
        // Set anew in each round, because the round ends with the limit raised to 2^50 bytes.
        ImageGate::SetMemoryLimit(256ull << 20);
        const ImageGate::SVerdict refused = ImageGate::InspectBytes(c.bytes, c.format, true, false);
        EXPECT_EQ(refused.verdict, ImageGate::EVerdict::TooLarge) << c.name;
        // The text must name both the declared size and the limit, so the user can see how far
        // apart they are.
        EXPECT_TRUE(refused.reason.contains(QStringLiteral("26000 × 26000"))) << refused.reason.toStdString();
        EXPECT_TRUE(refused.reason.contains(QStringLiteral("256 MB"))) << refused.reason.toStdString();
        // A header-only read needs no pixel memory.
        EXPECT_EQ(ImageGate::InspectBytes(c.bytes, c.format, false, false).verdict, ImageGate::EVerdict::Pass) << c.name;
        // The same bytes pass under the higher limit, which shows that the size alone caused the
        // refusal.
        ImageGate::SetMemoryLimit(uint64_t(1) << 50);
        EXPECT_EQ(ImageGate::InspectBytes(c.bytes, c.format, true, false).verdict, ImageGate::EVerdict::Pass) << c.name;
    }
}

// The two files that crashed FreeImage's PackBits unpacker: row lengths of 65535 in a
// 105-byte file, and 8-byte rows that each hold runs of 128 bytes.
const char kPsdCountsThatLie[] =
    "38425053000100000000000000030000000800000008000800030000000000000000000000000001ffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f0101010101010101010101010101"
    "0101";
const char kPsdRunPastTheRow[] =
    "38425053000100000000000000030000000800000008000800030000000000000000000000000001000400040004000400040004"
    "00040004000400040004000400040004000400040004000400040004000400040004000481558155815581558155815581558155"
    "81558155815581558155815581558155815581558155815581558155815581558155815581558155815581558155815581558155"
    "81558155815581558155815581558155815581558155815581558155";

// PackBits Photoshop rows are unpacked by the gate before FreeImage's unpacker, which
// trusts every row length and every packet, sees them: each row must give exactly one
// row from its own bytes. Sound files of every depth and a large document pass.
TEST_F(ImageGateTest, PackBitsPhotoshopRowsThatLieAreRefusedBeforeTheDecoder)
{
    const QByteArray sound = crafted::PsdPackBits(16, 12);
    // The table of row lengths starts at 40: the 26-byte header, three empty sections with a
    // 4-byte length each, and the 2-byte compression code. Three channels of 12 rows need 36
    // lengths of two bytes, so the packed rows start at 40 + 72 = 112. All the changes below
    // depend on these two offsets.
    const qsizetype table = 26 + 12 + 2, data = table + 3 * 12 * 2;
    QByteArray longCount = sound, shortCount = sound, literalPastCount = sound, psbLongCount;
    // Row lengths are big-endian, so table + 1 is the low byte of the first one. A row of 16 equal
    // pixels packs into two bytes, a run header and its value; the changed lengths are 3 and 1.
    longCount[table + 1] = char(longCount[table + 1] + 1);   // the first row claims a byte of the second
    shortCount[table + 1] = char(shortCount[table + 1] - 1); // its run's value byte is cut off
    // A PackBits header n from 0 to 127 announces n + 1 literal bytes. Here 5 asks for six, but
    // only one byte of the row is left.
    literalPastCount[data] = 0x05;                           // six literal bytes in a two-byte row
    psbLongCount = crafted::PsdPackBits(16, 12, 8, 3, 3, 2);
    // In a large document the layer section has an 8-byte length, which moves the table by 4, and
    // each row length takes four bytes, so its low byte is at + 3.
    psbLongCount[table + 4 + 3] = char(psbLongCount[table + 4 + 3] + 1);
    QByteArray zip = crafted::Psd(16, 12);
    // The byte before the table is the low byte of the compression code: 0 is raw, 1 PackBits and
    // 2 ZIP.
    zip[table - 1] = 2;
    const struct {
        const char* name;
        QByteArray bytes;
    } hostile[] = {
        {"row lengths that lie", QByteArray::fromHex(kPsdCountsThatLie)},
        {"runs past the row", QByteArray::fromHex(kPsdRunPastTheRow)},
        {"a row length one too long", longCount},
        {"a row length one too short", shortCount},
        {"a literal past its row length", literalPastCount},
        {"table cut off", sound.left(table + 10)},
        {"rows cut off", sound.left(sound.size() - 3)},
        {"large document, a row length one too long", psbLongCount},
        {"raw rows cut off", crafted::Psd(16, 12).left(data + 100)},
        {"ZIP picture FreeImage leaves unfilled", zip},
    };
    for (const auto& c : hostile) {
        // The sniffer reads only the header and finds nothing wrong with it. The refusal in the
        // next check therefore has to come from the gate's look at the picture data.
        EXPECT_EQ(Sniff(EKind::Psd, c.bytes).outcome, EOutcome::Sized) << c.name << ": the header alone is sound";
        EXPECT_EQ(ImageGate::InspectBytes(c.bytes, FIF_PSD, true, false).verdict, ImageGate::EVerdict::Damaged)
            << c.name;
    }
    // The crash inputs through the loader: refused with the damaged-file text, in both modes.
    for (const char* hex : {kPsdCountsThatLie, kPsdRunPastTheRow}) {
        const QString path = Write(QStringLiteral("absturz.psd"), QByteArray::fromHex(hex));
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        EXPECT_EQ(ImageLoading::LoadImageFile(path, nullptr, &status, &reason), nullptr);
        EXPECT_EQ(status, ELoadStatus::LoadFailed);
        EXPECT_EQ(reason, ImageLoading::DamagedImageText());
        EXPECT_EQ(TiffSafety::LoadSafely(FIF_PSD, path.toUtf8().constData(), 0), nullptr);
    }
    // The check reads the file the loop wrote last, the one with runs past the row. Passing false
    // to Enqueue asks for a check without a bitmap.
    CImageLoader check;
    check.Enqueue(dir.path(QStringLiteral("absturz.psd")), false);
    check.Load();
    EXPECT_EQ(check.m_vecStatus, QVector<ELoadStatus>{ELoadStatus::LoadFailed});
    // Exactly one line may appear: the direct loads above used the same file name but report
    // through their reason argument alone.
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("absturz.psd: ") + ImageLoading::DamagedImageText()), 1);

    // These cases keep the row check from being too strict. A row of 300 grey pixels at 16 bits
    // has 600 bytes and needs at least five packets, as one packet yields at most 128. A row of 20
    // one-bit pixels fills three bytes, the last four bits being padding.
    const struct {
        const char* name;
        QByteArray bytes;
        unsigned width;
    } fine[] = {
        {"RGB, 8 bits", sound, 16},
        {"grey, 16 bits", crafted::PsdPackBits(300, 4, 16, 1, 1), 300},
        {"bitmap, 1 bit", crafted::PsdPackBits(20, 6, 1, 1, 0), 20},
        {"large document", crafted::PsdPackBits(16, 12, 8, 3, 3, 2), 16},
    };
    for (const auto& c : fine) {
        EXPECT_EQ(ImageGate::InspectBytes(c.bytes, FIF_PSD, true, false).verdict, ImageGate::EVerdict::Pass) << c.name;
        const QString path = Write(QStringLiteral("gut.psd"), c.bytes);
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        FIBITMAP* loaded = ImageLoading::LoadImageFile(path, nullptr, &status, &reason);
        ASSERT_NE(loaded, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(loaded), c.width) << c.name;
        EXPECT_TRUE(reason.isEmpty()) << c.name << ": " << reason.toStdString();
        FreeImage_Unload(loaded);
    }
}

// ---- Through the loader -----------------------------------------------------------------------

TEST_F(ImageGateTest, HugePngIsRefusedByTheCheckAndTheLoadWithItsNameAndSize)
{
    // A fixed limit makes the result independent of the machine. The picture would need about 2 GB
    // at three bytes a pixel.
    ImageGate::SetMemoryLimit(512ull << 20);
    const QString path = Write(QStringLiteral("riesig.png"), crafted::Png(26000, 26000, 8, 2, 4));
    ELoadStatus status = ELoadStatus::NotStarted;
    QString reason;
    EXPECT_EQ(ImageLoading::LoadImageFile(path, nullptr, &status, &reason), nullptr);
    EXPECT_EQ(status, ELoadStatus::LoadFailed);
    EXPECT_TRUE(reason.contains(QStringLiteral("26000 × 26000"))) << reason.toStdString();

    CImageLoader check;
    check.Enqueue(path, false);
    check.Load();
    ASSERT_EQ(check.m_vecStatus.size(), 1);
    EXPECT_EQ(check.m_vecStatus[0], ELoadStatus::LoadFailed);
    // The check must give the same reason as the real load, so a file refused later is already
    // explained when it is checked.
    EXPECT_EQ(check.m_vecReasons[0], reason);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("riesig.png: ") + reason), 1);
}

// The header refuses what once was read whole: a sparse file of 2 GB named like a
// JPEG, and a JPEG with more metadata than the cap. /proc/self/io counts the bytes.
TEST_F(ImageGateTest, FilesRefusedByTheirHeaderAreNotReadWhole)
{
    const QString sparse = dir.path(QStringLiteral("leer.jpg"));
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Extending the file writes no data; the gap reads as zeros, which is no JPEG signature.
        // The block closes the file before the loader opens it.
        ASSERT_TRUE(f.resize(2ll << 30));
    }
    const QByteArray jpeg = Encoded(FIF_JPEG, 64, 48);
    const QByteArray heavy = crafted::JpegWithMetadata(jpeg, ImageHeader::MAX_JPEG_METADATA_BYTES + 65536);
    const QString metadata = Write(QStringLiteral("metadaten.jpg"), heavy);
    for (const QString& path : {sparse, metadata}) {
        const qint64 before = BytesRead();
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        EXPECT_EQ(ImageLoading::LoadImageFile(path, nullptr, &status, &reason), nullptr);
        EXPECT_EQ(status, ELoadStatus::LoadFailed);
        EXPECT_FALSE(reason.isEmpty());
        // Without /proc the reading is -1 and the comparison is left out; the refusals themselves
        // are still tested.
        if (before >= 0) {
            EXPECT_LT(BytesRead() - before, 4 << 20) << path.toStdString();
        }
    }
    ELoadStatus status = ELoadStatus::NotStarted;
    QString reason;
    // Loaded once more because the loop keeps no reason. Only the text matters here; the null
    // result was already checked.
    ImageLoading::LoadImageFile(metadata, nullptr, &status, &reason);
    EXPECT_EQ(reason, ImageGate::TooMuchMetadataText(ImageHeader::MAX_JPEG_METADATA_BYTES));
    // Below the cap the same photo loads.
    const QString fine = Write(QStringLiteral("exif.jpg"), crafted::JpegWithMetadata(jpeg, 200000));
    // 200000 bytes do not fit into one JPEG segment, whose length has 16 bits, so the sum over
    // several segments must stay below the cap as well.
    FIBITMAP* loaded = ImageLoading::LoadImageFile(fine, nullptr, &status, &reason);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 64u);
    FreeImage_Unload(loaded);
}

TEST_F(ImageGateTest, HostileExrIsRefusedByTheLoaderAndItsCheck)
{
    const QString path = Write(QStringLiteral("kaputt.exr"), crafted::ExrAttributePastEnd());
    // Pins the crafted file to the exact size, so a change in the builder cannot quietly replace
    // this case by another.
    ASSERT_EQ(QFileInfo(path).size(), 385);
    ELoadStatus status = ELoadStatus::NotStarted;
    QString reason;
    EXPECT_EQ(ImageLoading::LoadImageFile(path, nullptr, &status, &reason), nullptr);
    EXPECT_EQ(status, ELoadStatus::LoadFailed);
    EXPECT_EQ(reason, ImageLoading::DamagedImageText());
    CImageLoader check;
    check.Enqueue(path, false);
    check.Load();
    EXPECT_EQ(check.m_vecStatus, QVector<ELoadStatus>{ELoadStatus::LoadFailed});
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("kaputt.exr: ") + ImageLoading::DamagedImageText()), 1);
}

// A cut-off JPEG loads (the rest is grey) and the loader names it as damaged, in
// an error line that keeps the progress window open; a whole one loads silently.
TEST_F(ImageGateTest, CutOffJpegLoadsAndIsNamedAsDamaged)
{
    const QByteArray plain = Encoded(FIF_JPEG, 320, 280);
    const QByteArray camera = JpegWithThumbnail(320, 280);
    const QString whole = Write(QStringLiteral("ganz.jpg"), camera);
    const QString cut = Write(QStringLiteral("halb.jpg"), plain.left(plain.size() / 2));
    // Half of the camera file still holds the complete thumbnail and the photo's header, so a
    // loader looking at the first end marker would miss the cut.
    const QString cutCamera = Write(QStringLiteral("kamera halb.jpg"), camera.left(camera.size() / 2));
    for (const QString& path : {cut, cutCamera}) {
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        FIBITMAP* bitmap = ImageLoading::LoadImageFile(path, nullptr, &status, &reason);
        ASSERT_NE(bitmap, nullptr) << path.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 320u);
        FreeImage_Unload(bitmap);
        // The status is Loaded although a reason is given. Callers must therefore look at the
        // reason after a success too, not only after a failure.
        EXPECT_EQ(status, ELoadStatus::Loaded);
        EXPECT_EQ(reason, ImageGate::CutOffText());
    }
    CExposureSeries series;
    QVector<CExposureSeries::SExposure> files{{cutCamera, nullptr, -1.0f}, {whole, nullptr, -1.0f}};
    series.AddSeries(files);
    // The damaged photo stays in the series; it is reported but not dropped.
    EXPECT_EQ(series.m_vecExposures.size(), 2);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("kamera halb.jpg: ") + ImageGate::CutOffText()), 1);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("ganz.jpg")), 0);
}

} // namespace
