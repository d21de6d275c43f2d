// The decoder process: hostile files that crash, exhaust or stall FreeImage give
// the damaged-file refusal while this process lives on; limits and the watchdog end
// a decoder that takes too much; and files that decode give the very bitmap, pixels
// and metadata, that FreeImage gives in this process.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/loading_fixtures.h"
#include "pipeline/decodermessages.h"
#include "pipeline/decoderprocess.h"
#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "pipeline/tiffsafety.h"
#include "support/validationset.h"

namespace {

using DecoderProcess::EOutcome;

// A regression input of the image-loading fuzz target without its extension byte.
QByteArray Regression(const char* name)
{
    // The adjacent literals join into one path at compile time, and only %1 is filled in at run
    // time, with the input's name.
    QFile file(QStringLiteral(NOCTARO_SOURCE_DIR "/fuzz/regressions/imageload/%1.hex").arg(QLatin1String(name)));
    // An input that cannot be opened comes back as an empty array, not as a failure here; a caller
    // that needs the bytes has to check for that itself.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray hex;
    // Lines that start with '#' are notes. The others are joined, so the hex digits of one input
    // may run over many lines.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.startsWith('#'))
            hex += line;
    // fromHex skips characters that are not hex digits, such as a stray carriage return. The first
    // byte is then dropped: the text 0338425053 decodes to five bytes, and mid(1) leaves 38 42 50
    // 53, which is "8BPS", the start of a Photoshop file. An empty input stays empty.
    return QByteArray::fromHex(hex).mid(1);
}

// Photoshop files whose image resources lie (their regression inputs say how).
struct SHostile {
    // The name serves three times: it finds the hex file, names the .psd written from it and
    // labels a failure.
    const char* name;
    // What the decoder does with it under the default limits.
    std::vector<EOutcome> outcomes;
};

// The order counts: TheCpuLimitEndsABusyDecoder takes the entry at index 2 and needs the one that
// loops. A new case belongs at the end, or that index has to move with it.
const std::vector<SHostile>& HostilePsds()
{
    static const std::vector<SHostile> cases = {
        {"psd-exif-ifd-65535-entries", {EOutcome::Crashed}},
        {"psd-thumbnail-117440528x16", {EOutcome::Crashed}},
        {"psd-thumbnail-16777216x268435456", {EOutcome::CpuTimeExceeded}},
        // Its allocation fails under the limit; FreeImage then writes through the null block.
        {"psd-thumbnail-60000x60000", {EOutcome::Crashed, EOutcome::MemoryExhausted}},
    };
    return cases;
}

// Gives the path of the new file, or a null string if it could not be opened or took fewer bytes
// than asked. The QFile closes on return, so the data has left its buffer before a decoder opens
// the path or the system runs it as a script.
QString Write(const fixtures::TempFolder& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The limits and the program are this process's own: every test leaves them as it found them.
class DecoderProcessTest : public ::testing::Test {
protected:
    void SetUp() override { fixtures::InitEngine(); }
    // gtest runs this after a failed ASSERT too, so a test that stops early does not leave its
    // limits, its fake program or an open gate to the next one. Null limits mean those derived
    // from a file's header again, and an empty program name means the default decoder.
    void TearDown() override
    {
        DecoderProcess::SetLimits(nullptr);
        DecoderProcess::SetProgram(QString());
        DecoderProcess::SetGated(true);
    }
    // A decoder program that is a shell script (the watchdog's and the reader's cases).
    QString Script(const char* name, const char* body)
    {
        // "#!" has to be the first two bytes, or the system does not hand the file to /bin/sh. The
        // body must not be null; the case without a program never comes here.
        const QString path = Write(m_dir, QString::fromLatin1(name), QByteArray("#!/bin/sh\n") + body + "\n");
        // A file made by QFile has no execute permission, and without it the script could not be
        // started as a decoder.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // A photo any decoder reads.
    QString SmallPhoto()
    {
        FIBITMAP* b = fixtures::MakeBitmap8(32, 24, fixtures::Gradient(32, 24));
        const QString path = m_dir.path(QStringLiteral("photo.png"));
        // The result is kept in a variable so that the bitmap is freed whether or not the save
        // worked; a failed save gives an empty path.
        const bool saved = fixtures::Save(b, path, FIF_PNG);
        FreeImage_Unload(b);
        return saved ? path : QString();
    }
    fixtures::TempFolder m_dir;
};

TEST_F(DecoderProcessTest, TheDecoderProgramLiesBesideTheExecutable)
{
    const QFileInfo program(DecoderProcess::Program());
    EXPECT_EQ(program.fileName(), QStringLiteral("noctaro-decoder"));
    EXPECT_TRUE(program.isExecutable()) << program.filePath().toStdString();
}

TEST_F(DecoderProcessTest, HostilePhotoshopFilesAreRefusedAsDamagedAndThisProcessLives)
{
    std::vector<std::pair<std::string, QByteArray>> files;
    for (const SHostile& c : HostilePsds())
        files.emplace_back(c.name, Regression(c.name));
    // The two refused before by the gate, which still refuses them before any decoder.
    for (const char* name : {"psd-packbits-counts-that-lie", "psd-packbits-run-past-row"})
        files.emplace_back(name, Regression(name));
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // An empty file would be refused as well, so without this check a lost regression input
        // would let the test pass without testing anything.
        ASSERT_FALSE(bytes.isEmpty());
        const QString path = Write(m_dir, QString::fromStdString(name) + ".psd", bytes);
        // The start value differs from the expected one, so the comparison below also shows that
        // the loader set the status.
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        EXPECT_EQ(ImageLoading::LoadImageFile(path, nullptr, &status, &reason), nullptr);
        EXPECT_EQ(status, ELoadStatus::LoadFailed);
        EXPECT_EQ(reason, ImageLoading::DamagedImageText());
        // The second road to a decoder, without the image loader around it, has to refuse the same
        // file.
        EXPECT_EQ(TiffSafety::LoadSafely(FIF_PSD, path.toUtf8().constData(), 0), nullptr);
    }
}

TEST_F(DecoderProcessTest, TheGateRefusesPhotoshopResourcesThatLieAndPassesHonestOnes)
{
    for (const SHostile& c : HostilePsds()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageGate::InspectBytes(Regression(c.name), FIF_PSD, false, false).verdict,
                  ImageGate::EVerdict::Damaged);
    }
    // The 60000 x 60000 thumbnail's header made honest: 8 x 8 pixels of 24 bits, 24 bytes a row.
    QByteArray honest = Regression("psd-thumbnail-60000x60000");
    // Makes sure the fixed offsets below still fit the file. The first resource starts at 0x22: 4
    // bytes "8BIM", 2 of id, 2 of empty name and 4 of size put its data at 0x2e. A 4-byte format
    // comes first there, so the width lies at 0x32.
    ASSERT_EQ(honest.mid(0x22, 6), QByteArray("8BIM\x04\x0c", 6));
    // Writes a 32-bit number with its high byte first, as Photoshop files store it, over the bytes
    // already there, so the file keeps its length. For 192 the shifts of 24, 16, 8 and 0 give 00
    // 00 00 c0.
    const auto put = [&honest](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            honest[at + i] = char(v >> (24 - 8 * i));
    };
    // Width, height, bytes in a row and bytes in all must agree with each other: 8 pixels of 24
    // bits are 24 bytes, and 8 such rows are 192.
    put(0x32, 8);
    put(0x36, 8);
    put(0x3a, 24);
    put(0x3e, 24 * 8);
    // Nothing but those four fields has changed, so passing now shows that the refusal above came
    // from them and not from some other part of the file.
    EXPECT_EQ(ImageGate::InspectBytes(honest, FIF_PSD, false, false).verdict, ImageGate::EVerdict::Pass);
}

// With the gate out of the way the decoder itself meets each lie: its crash, its
// exhausted memory or its endless loop stays in the decoder process.
TEST_F(DecoderProcessTest, EachHostilePhotoshopFileEndsAnUngatedDecoderAsExpected)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitized decoder dies by the sanitizer's own report, not by the way a plain build meets the lie";
#endif
    DecoderProcess::SetGated(false);
    for (const SHostile& c : HostilePsds()) {
        SCOPED_TRACE(c.name);
        const QString path = Write(m_dir, QString::fromLatin1(c.name) + ".psd", Regression(c.name));
        // None of the cases expects Decoded, so an outcome that Decode left untouched would fail
        // the check below.
        EOutcome outcome = EOutcome::Decoded;
        // The lies sit in the image resources, which a Photoshop file stores ahead of its pixels,
        // so a load without pixels already meets them.
        EXPECT_EQ(DecoderProcess::Decode(FIF_PSD, path.toUtf8().constData(), FIF_LOAD_NOPIXELS, &outcome), nullptr);
        // A search and not a comparison, because the 60000 x 60000 thumbnail may end in either of
        // two ways.
        EXPECT_NE(std::find(c.outcomes.begin(), c.outcomes.end(), outcome), c.outcomes.end())
            << DecoderProcess::OutcomeName(outcome);
    }
}

TEST_F(DecoderProcessTest, TheCpuLimitEndsABusyDecoder)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitized decoder dies by the sanitizer's own report, not by the way a plain build meets the lie";
#endif
    const SHostile& busy = HostilePsds()[2];
    const QString path = Write(m_dir, QStringLiteral("busy.psd"), Regression(busy.name));
    // The fields are bytes of memory, seconds of processor time and seconds on the clock. Here
    // that is 1 GiB, 1 and 600: the other two are so wide that the processor time runs out first.
    const DecoderProcess::SLimits limits{1ull << 30, 1, 600};
    DecoderProcess::SetLimits(&limits);
    DecoderProcess::SetGated(false);
    EOutcome outcome = EOutcome::Decoded;
    EXPECT_EQ(DecoderProcess::Decode(FIF_PSD, path.toUtf8().constData(), 0, &outcome), nullptr);
    EXPECT_EQ(outcome, EOutcome::CpuTimeExceeded) << DecoderProcess::OutcomeName(outcome);
}

TEST_F(DecoderProcessTest, TheMemoryLimitEndsADecoderThatNeedsMore)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitized decoder keeps its shadow memory and no address-space limit";
#endif
    // A real 6000 x 6000 16-bit PNG (216 MB decoded) for a decoder allowed 256 MB of
    // address space in all, its libraries included.
    FIBITMAP* big = fixtures::MakeRGB16(6000, 6000, fixtures::Gradient(6000, 6000));
    const QString path = m_dir.path("big.png");
    // Fast compression changes only the size of the file. The decoded picture, which is what meets
    // the memory limit, stays the same.
    ASSERT_TRUE(fixtures::Save(big, path, FIF_PNG, PNG_Z_BEST_SPEED));
    FreeImage_Unload(big);
    // 256 MiB are 268,435,456 bytes. The pixels alone take 6000 * 6000 * 6 = 216,000,000, which
    // leaves about 52 MB for the program, its libraries and its working memory. Both time limits
    // are wide, so neither can end the decoder first.
    const DecoderProcess::SLimits limits{256ull << 20, 600, 600};
    DecoderProcess::SetLimits(&limits);
    EOutcome outcome = EOutcome::Decoded;
    EXPECT_EQ(DecoderProcess::Decode(FIF_PNG, path.toUtf8().constData(), 0, &outcome), nullptr);
    EXPECT_EQ(outcome, EOutcome::MemoryExhausted) << DecoderProcess::OutcomeName(outcome);
    // The same file under the limits derived from its header decodes.
    DecoderProcess::SetLimits(nullptr);
    FIBITMAP* decoded = DecoderProcess::Decode(FIF_PNG, path.toUtf8().constData(), 0, &outcome);
    // This has to stop the test on null, since the width is read from the bitmap next. The decoded
    // bitmap belongs to the caller, who unloads it.
    ASSERT_NE(decoded, nullptr) << DecoderProcess::OutcomeName(outcome);
    EXPECT_EQ(FreeImage_GetWidth(decoded), 6000u);
    FreeImage_Unload(decoded);
}

// In the script, exec turns the shell itself into sleep, so the process that is killed is the one
// that waits, and no child of a dead shell stays behind for ten minutes.
TEST_F(DecoderProcessTest, TheWatchdogKillsADecoderThatOutlivesItsTime)
{
    // The photo has to be real although the script never reads it: for a missing file Decode gives
    // NoPicture without starting a program.
    const QString photo = SmallPhoto();
    // A decoder that waits without using the processor: only the clock ends it.
    DecoderProcess::SetProgram(Script("sleeper", "exec sleep 600"));
    // Only the last field, the clock, is tight: 1 second against a sleep of 600. A sleeping
    // process uses next to no processor time, so that limit could not end it.
    const DecoderProcess::SLimits limits{1ull << 30, 600, 1};
    DecoderProcess::SetLimits(&limits);
    EOutcome outcome = EOutcome::Decoded;
    EXPECT_EQ(DecoderProcess::Decode(FIF_PNG, photo.toUtf8().constData(), 0, &outcome), nullptr);
    EXPECT_EQ(outcome, EOutcome::TimedOut) << DecoderProcess::OutcomeName(outcome);
}

TEST_F(DecoderProcessTest, ABrokenOrMissingDecoderGivesNoBitmap)
{
    const QString photo = SmallPhoto();
    struct SCase {
        const char* name;
        const char* body; // empty: no such program
        EOutcome outcome;
    };
    // The scripts write to descriptor 3, where the decoder's records are read. Without a usable
    // record the result is Garbled, whether the exit code is 0 or 7; only death by a signal counts
    // as Crashed. The doubled backslashes leave octal escapes for the shell's printf: read as two
    // little-endian 64-bit numbers, the oversized record is 2 and then a length of 2^63 - 1.
    const SCase cases[] = {
        {"garbage", "printf 'not a record of the decoder at all' >&3", EOutcome::Garbled},
        {"silent", "exit 0", EOutcome::Garbled},
        {"failing", "exit 7", EOutcome::Garbled},
        {"killed", "kill -SEGV $$", EOutcome::Crashed},
        // A bitmap record far larger than any description.
        {"oversized", "printf '\\002\\000\\000\\000\\000\\000\\000\\000\\377\\377\\377\\377\\377\\377\\377\\177' >&3",
         EOutcome::Garbled},
        {"missing", nullptr, EOutcome::NotStarted},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A null body picks a path where no file was written, so that starting the program itself
        // fails.
        DecoderProcess::SetProgram(c.body ? Script(c.name, c.body) : m_dir.path(QStringLiteral("no-such-decoder")));
        EOutcome outcome = EOutcome::Decoded;
        EXPECT_EQ(DecoderProcess::Decode(FIF_PNG, photo.toUtf8().constData(), 0, &outcome), nullptr);
        EXPECT_EQ(outcome, c.outcome) << DecoderProcess::OutcomeName(outcome);
    }
}

TEST_F(DecoderProcessTest, TheDecodersMessagesReachThisThreadsListeners)
{
    // A JPEG cut inside its scan: libjpeg says so while it pads the rest.
    FIBITMAP* photo = fixtures::MakeBitmap8(640, 480, fixtures::Gradient(640, 480));
    const QString whole = m_dir.path("whole.jpg");
    ASSERT_TRUE(fixtures::Save(photo, whole, FIF_JPEG, JPEG_QUALITYGOOD));
    FreeImage_Unload(photo);
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Half the bytes keep the header and the start of the scan, so there is still a picture to
    // decode, but the end of the data is gone.
    const QString cut = Write(m_dir, QStringLiteral("cut.jpg"), bytes.left(bytes.size() / 2));
    DecoderMessages::Install();
    {
        // The intact file is the control: it must stay silent, or the message heard for the cut
        // one would prove nothing. The block ends this listener before the second one begins.
        const DecoderMessages::CListener listener;
        FIBITMAP* decoded = TiffSafety::LoadSafely(FIF_JPEG, whole.toUtf8().constData(), 0);
        ASSERT_NE(decoded, nullptr);
        FreeImage_Unload(decoded);
        EXPECT_FALSE(listener.Heard());
    }
    const DecoderMessages::CListener listener;
    FIBITMAP* decoded = TiffSafety::LoadSafely(FIF_JPEG, cut.toUtf8().constData(), 0);
    // The cut file still gives a bitmap, so the message is the only sign the caller gets that part
    // of the picture is padding.
    ASSERT_NE(decoded, nullptr);
    FreeImage_Unload(decoded);
    EXPECT_TRUE(listener.Heard());
}

// ---- The same bitmap as in this process -----------------------------------------

void ExpectSameMetadata(FIBITMAP* a, FIBITMAP* b)
{
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        SCOPED_TRACE(model);
        const FREE_IMAGE_MDMODEL m = FREE_IMAGE_MDMODEL(model);
        // Equal counts make the one-way walk below enough: if each tag of a is found in b under
        // its own key, b has no room for an extra one.
        ASSERT_EQ(FreeImage_GetMetadataCount(m, a), FreeImage_GetMetadataCount(m, b));
        // FreeImage gives no search handle for a model without tags, so the check for null below
        // would fail on it.
        if (FreeImage_GetMetadataCount(m, a) == 0)
            continue;
        FITAG* tag = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(m, a, &tag);
        ASSERT_NE(walk, nullptr);
        do {
            const char* key = FreeImage_GetTagKey(tag);
            SCOPED_TRACE(key);
            FITAG* other = nullptr;
            // The tag is looked up by its key, so the two bitmaps may hold their tags in a
            // different order.
            ASSERT_TRUE(FreeImage_GetMetadata(m, b, key, &other));
            EXPECT_EQ(FreeImage_GetTagID(tag), FreeImage_GetTagID(other));
            EXPECT_EQ(FreeImage_GetTagType(tag), FreeImage_GetTagType(other));
            EXPECT_EQ(FreeImage_GetTagCount(tag), FreeImage_GetTagCount(other));
            // A difference has to end the comparison here, because memcmp reads this many bytes
            // from both values.
            ASSERT_EQ(FreeImage_GetTagLength(tag), FreeImage_GetTagLength(other));
            if (FreeImage_GetTagLength(tag)) {
                EXPECT_EQ(std::memcmp(FreeImage_GetTagValue(tag), FreeImage_GetTagValue(other),
                                      FreeImage_GetTagLength(tag)),
                          0);
            }
            // The text every caller shows of the tag.
            EXPECT_STREQ(FreeImage_TagToString(m, tag), FreeImage_TagToString(m, other));
        } while (FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
    }
}

// A failed ASSERT returns from this function only, so the calling test still goes on to free both
// bitmaps and to try the next file. Sizes and counts are asserted before the memory they measure
// is compared, since the lengths come from a alone.
void ExpectSameBitmap(FIBITMAP* a, FIBITMAP* b)
{
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(a), FreeImage_GetImageType(b));
    ASSERT_EQ(FreeImage_GetWidth(a), FreeImage_GetWidth(b));
    ASSERT_EQ(FreeImage_GetHeight(a), FreeImage_GetHeight(b));
    ASSERT_EQ(FreeImage_GetBPP(a), FreeImage_GetBPP(b));
    ASSERT_EQ(FreeImage_GetPitch(a), FreeImage_GetPitch(b));
    EXPECT_EQ(FreeImage_GetColorType(a), FreeImage_GetColorType(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(a), FreeImage_GetDotsPerMeterX(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(a), FreeImage_GetDotsPerMeterY(b));
    EXPECT_EQ(FreeImage_IsTransparent(a), FreeImage_IsTransparent(b));
    ASSERT_EQ(FreeImage_GetTransparencyCount(a), FreeImage_GetTransparencyCount(b));
    if (FreeImage_GetTransparencyCount(a)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetTransparencyTable(a), FreeImage_GetTransparencyTable(b),
                              FreeImage_GetTransparencyCount(a)),
                  0);
    }
    ASSERT_EQ(FreeImage_GetColorsUsed(a), FreeImage_GetColorsUsed(b));
    // Only bitmaps with a palette have this pointer; for the others it is null and there is
    // nothing to compare.
    if (FreeImage_GetPalette(a)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b),
                              FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)),
                  0);
    }
    // FreeImage hands out this structure for a bitmap without a profile too, with size 0, so the
    // sizes can be read at once.
    const FIICCPROFILE* ia = FreeImage_GetICCProfile(a);
    const FIICCPROFILE* ib = FreeImage_GetICCProfile(b);
    ASSERT_EQ(ia->size, ib->size);
    EXPECT_EQ(ia->flags, ib->flags);
    if (ia->size) {
        EXPECT_EQ(std::memcmp(ia->data, ib->data, ia->size), 0);
    }
    // After a load with FIF_LOAD_NOPIXELS there may be a header and no pixels. Both sides have to
    // agree on that, and the metadata is compared either way.
    ASSERT_EQ(FreeImage_HasPixels(a), FreeImage_HasPixels(b));
    if (FreeImage_HasPixels(a)) {
        // The pitch counts the padding at the end of each row, so those bytes have to match along
        // with the pixels.
        EXPECT_EQ(std::memcmp(FreeImage_GetBits(a), FreeImage_GetBits(b),
                              size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)),
                  0);
    }
    ExpectSameMetadata(a, b);
}

struct SPlain {
    const char* name;
    FREE_IMAGE_FORMAT format;
    int flags;
};

TEST_F(DecoderProcessTest, FilesThatDecodeGiveTheBitmapOfThisProcess)
{
    // Odd sizes make rows that need padding: 301 pixels of 24 bits are 903 bytes, which FreeImage
    // rounds up to a pitch of 904.
    const unsigned w = 301, h = 203;
    const fixtures::Pattern pattern = fixtures::Gradient(w, h);
    std::vector<std::pair<SPlain, QString>> files;
    // Takes over the bitmap: it is saved and then freed, so the caller must not use it again. The
    // file is entered twice, once with the given load flags and once for the header alone. The
    // name is kept as a bare pointer, so it has to be a literal or something else that outlives
    // the list.
    const auto add = [&](FIBITMAP* b, const char* name, FREE_IMAGE_FORMAT format, int saveFlags, int loadFlags) {
        const QString path = m_dir.path(QString::fromLatin1(name));
        ASSERT_TRUE(fixtures::Save(b, path, format, saveFlags)) << name;
        FreeImage_Unload(b);
        files.push_back({{name, format, loadFlags}, path});
        files.push_back({{name, format, FIF_LOAD_NOPIXELS}, path});
    };
    // A camera JPEG's EXIF, and a profile.
    FIBITMAP* jpeg = fixtures::MakeBitmap8(w, h, pattern);
    fixtures::ExifTags exif;
    // Orientation 6 asks for a quarter turn, and the JPEG_EXIFROTATE load flag below applies it,
    // so the two loads are compared after turning as well as decoding.
    exif.orientation = 6;
    exif.make = "Canon";
    exif.model = "EOS 30D";
    exif.exposureNum = 1;
    exif.exposureDen = 250;
    exif.iso = 1600;
    exif.gps = true;
    fixtures::AttachExif(jpeg, exif);
    add(jpeg, "camera.jpg", FIF_JPEG, JPEG_QUALITYGOOD, JPEG_ACCURATE | JPEG_EXIFROTATE);
    FIBITMAP* tiff = fixtures::MakeRGB16(w, h, pattern);
    // These bytes are no real profile. They only have to travel through the file and the decoder
    // process unchanged, in size and content.
    const std::vector<char> profile(3000, 'p');
    FreeImage_CreateICCProfile(tiff, const_cast<char*>(profile.data()), long(profile.size()));
    // 11811 dots per metre are 300 per inch: 300 / 0.0254 = 11811.02.
    FreeImage_SetDotsPerMeterX(tiff, 11811);
    FreeImage_SetDotsPerMeterY(tiff, 11811);
    add(tiff, "rgb16-icc.tif", FIF_TIFF, TIFF_LZW, 0);
    add(fixtures::MakeGrey16(w, h, pattern), "grey16.png", FIF_PNG, 0, 0);
    FIBITMAP* palette = fixtures::MakePalette(w, h, pattern);
    BYTE transparency[256];
    // The values fall from 255 for entry 0 to 0 for entry 255, all different, so a table that
    // arrived shifted or in another order would not match.
    for (int i = 0; i < 256; ++i)
        transparency[i] = BYTE(255 - i);
    FreeImage_SetTransparencyTable(palette, transparency, 256);
    add(palette, "palette.png", FIF_PNG, 0, 0);
    add(fixtures::MakeBitmap8(w, h, pattern, true), "rgba.png", FIF_PNG, 0, 0);
    add(fixtures::MakeFloat(w, h, pattern, 3, 0.0f, 4.0f), "float.exr", FIF_EXR, EXR_FLOAT, 0);
    // The fetched photos and the camera RAW where they are.
    const QString data = QString::fromStdString(validationset::Folder());
    for (const auto& [name, format, flags] :
         {SPlain{"photos/Dune.jpg", FIF_JPEG, JPEG_ACCURATE}, SPlain{"raw/IMG_5952.CR2", FIF_RAW, RAW_DEFAULT},
          SPlain{"raw/IMG_5952.CR2", FIF_RAW, RAW_PREVIEW}}) {
        const QString path = data + QLatin1Char('/') + QLatin1String(name);
        // A file that was not fetched is left out without a failure, and the test still covers the
        // ones it made itself.
        if (QFileInfo::exists(path))
            files.push_back({{name, format, flags}, path});
    }
    for (const auto& [c, path] : files) {
        SCOPED_TRACE(std::string(c.name) + " flags " + std::to_string(c.flags));
        const QByteArray name = path.toUtf8();
        FIBITMAP* here = TiffSafety::LoadSafelyInProcess(c.format, name.constData(), c.flags);
        // Decoded is the expected outcome this time, so the start value has to be a different one.
        EOutcome outcome = EOutcome::NoPicture;
        FIBITMAP* there = DecoderProcess::Decode(c.format, name.constData(), c.flags, &outcome);
        EXPECT_EQ(outcome, EOutcome::Decoded) << DecoderProcess::OutcomeName(outcome);
        ExpectSameBitmap(here, there);
        // The comparison returns early when a bitmap is null, so each one is checked again before
        // it is freed.
        if (here)
            FreeImage_Unload(here);
        if (there)
            FreeImage_Unload(there);
    }
}

TEST_F(DecoderProcessTest, FilesThatNeedNoDecoderAreRefusedWithoutOne)
{
    // A folder and a missing file: the program is never started for them.
    DecoderProcess::SetProgram(m_dir.path(QStringLiteral("no-such-decoder")));
    // An empty name gives the path of the folder itself, which exists but is no file.
    for (const QString& path : {m_dir.path(QString()), m_dir.path(QStringLiteral("missing.png"))}) {
        EOutcome outcome = EOutcome::Decoded;
        EXPECT_EQ(DecoderProcess::Decode(FIF_PNG, path.toUtf8().constData(), 0, &outcome), nullptr);
        // NoPicture shows that no start was tried: with this same absent program, a readable photo
        // gives NotStarted.
        EXPECT_EQ(outcome, EOutcome::NoPicture);
    }
}

} // namespace
