// Files a user can hand the program that once crashed, hung or exhausted it. Each
// fixture is built here at run time: FIFOs, device links and sparse files in a
// temporary folder, JPEGs and TIFFs with hand-made EXIF directories. A file is
// refused with a reason, or the photo loads and only its bad metadata is gone;
// nothing is written.
#include <gtest/gtest.h>

#include "model/cexposure.h"
#include "model/exposuremetadata.h"
#include "pipeline/exifsafety.h"
#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "pipeline/postprocessing.h"
#include "pipeline/tiffsafety.h"
#include "pipeline/userfile.h"
#include "support/exiftiffbuilder.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <sys/stat.h>

using testsupport::Bytes;
using testsupport::ExifTiffBuilder;

namespace {

constexpr uint16_t TAG_MAKE = 0x010F;
constexpr uint16_t TAG_EXPOSURE_TIME = 0x829A;
constexpr uint16_t TAG_EXPOSURE_BIAS = 0x9204;
constexpr uint16_t TAG_ICC = 34675;

class HostileFiles : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString Fifo(const char* name) const
    {
        const QString p = Path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        return p;
    }
    QString Link(const char* name, const char* target) const
    {
        const QString p = Path(name);
        EXPECT_TRUE(QFile::link(QString::fromLatin1(target), p));
        return p;
    }
    // A sparse file of `bytes` that costs no disk space.
    QString Sparse(const char* name, qint64 bytes, const QByteArray& head) const
    {
        const QString p = Path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        EXPECT_TRUE(f.resize(bytes));
        return p;
    }
    QString Write(const char* name, const QByteArray& bytes) const
    {
        const QString p = Path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// FreeImage's text of every tag of every EXIF model: the conversion that divided by zero.
int ConvertEveryTag(FIBITMAP* bitmap)
{
    int converted = 0;
    for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP}) {
        if (FreeImage_GetMetadataCount(model, bitmap) == 0)
            continue;
        FITAG* tag = nullptr;
        FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
        if (!handle)
            continue;
        do {
            EXPECT_NE(FreeImage_TagToString(model, tag, nullptr), nullptr);
            ++converted;
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
    }
    return converted;
}

bool HasTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    return FreeImage_GetMetadataCount(model, bitmap) > 0 && FreeImage_GetMetadata(model, bitmap, key, &tag) && tag;
}

FIBITMAP* Load(const QString& path, ELoadStatus* status = nullptr, QString* reason = nullptr)
{
    return ImageLoading::LoadImageFile(path, nullptr, status, reason);
}

// A photo's EXIF as a camera writes it: make in the first directory, exposure
// time and bias in the EXIF directory.
ExifTiffBuilder CameraExif(bool bigEndian, std::pair<int64_t, int64_t> bias)
{
    ExifTiffBuilder b(bigEndian, false);
    b.AddAscii(ExifTiffBuilder::Main, TAG_MAKE, "Velmora");
    b.AddRationals(ExifTiffBuilder::Exif, TAG_EXPOSURE_TIME, false, {{1, 125}});
    b.AddRationals(ExifTiffBuilder::Exif, TAG_EXPOSURE_BIAS, true, {bias});
    return b;
}

// The offset of the TIFF data of the first EXIF segment of a JPEG.
qsizetype ExifTiffStart(const QByteArray& jpeg) { return jpeg.indexOf(QByteArray("Exif\0\0", 6)) + 6; }

} // namespace

// ---- The gate every reader passes ---------------------------------------------------------------

TEST_F(HostileFiles, GateAdmitsRegularFilesOnlyAndNeverBlocks)
{
    struct Case {
        QString path;
        UserFile::ECheck expected;
        bool iniUsable;
    } cases[] = {
        {Write("plain.ini", "[General]\nkey=1\n"), UserFile::ECheck::Ok, true},
        {Path("missing.ini"), UserFile::ECheck::Missing, true},
        {dir_.path(), UserFile::ECheck::NotRegular, false},
        {Fifo("fifo.ini"), UserFile::ECheck::NotRegular, false},
        {Link("zero.ini", "/dev/zero"), UserFile::ECheck::NotRegular, false},
        {Link("dangling.ini", "/nonexistent/target.ini"), UserFile::ECheck::Missing, false},
        {Sparse("huge.ini", 2ll << 30, "[General]\n"), UserFile::ECheck::TooLarge, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserFile::Check(c.path, UserFile::MAX_SETTINGS_BYTES), c.expected) << c.path.toStdString();
        EXPECT_EQ(UserFile::IniUsable(c.path), c.iniUsable) << c.path.toStdString();
        QString reason;
        bool ok = true;
        const QByteArray content = UserFile::ReadRegular(c.path, UserFile::MAX_SETTINGS_BYTES, &reason, &ok);
        EXPECT_EQ(ok, c.expected == UserFile::ECheck::Ok) << c.path.toStdString();
        EXPECT_EQ(reason.isEmpty(), ok) << c.path.toStdString();
        if (!ok) {
            EXPECT_TRUE(content.isEmpty());
        }
    }
    EXPECT_TRUE(QFileInfo(Path("fifo.ini")).exists()); // untouched
    EXPECT_FALSE(QFileInfo::exists(Path("missing.ini")));
}

TEST_F(HostileFiles, PresetThatIsAFifoOrHugeIsRefusedAndNothingWritten)
{
    const QString fifo = Fifo("fifo.ini");
    const QString huge = Sparse("huge.ini", 2ll << 30, "[General]\nDisplayName=Huge\n");
    for (const QString& path : {fifo, huge}) {
        CPostProcessing preset;
        preset.m_sSettingsPath = path;
        preset.m_sDisplayName = QStringLiteral("kept");
        EXPECT_FALSE(preset.FromSettings()) << path.toStdString();
        EXPECT_EQ(preset.m_sDisplayName, QStringLiteral("kept"));
        EXPECT_TRUE(preset.m_vecOperators.isEmpty());
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo(huge).size(), 2ll << 30);
}

TEST_F(HostileFiles, ImagesThatAreNoFilesGetAReasonBeforeAnyReaderOpensThem)
{
    const QString cases[] = {Path("missing.jpg"), Fifo("fifo.jpg"), Link("zero.jpg", "/dev/zero"), Write("empty.jpg", {}),
                             dir_.path()};
    for (const QString& path : cases) {
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        EXPECT_EQ(Load(path, &status, &reason), nullptr) << path.toStdString();
        EXPECT_EQ(status, ELoadStatus::NotAFile) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(reason, ImageLoading::FileRefusal(path));
        // The metadata road opens nothing either.
        EXPECT_EQ(TiffSafety::LoadSafely(FIF_JPEG, path.toUtf8().constData(), 0), nullptr);
        CExposure exposure;
        exposure.SetFilePath(path);
        exposure.GetExif();
        EXPECT_TRUE(exposure.m_bExifLoaded);
        EXPECT_TRUE(exposure.m_mapExifText.isEmpty());
    }
    // The loader's threads say the same, also in check mode.
    CImageLoader loader;
    for (const QString& path : cases)
        loader.Enqueue(path, false);
    loader.Load();
    ASSERT_EQ(loader.m_vecStatus.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(loader.m_vecStatus[i], ELoadStatus::NotAFile);
        EXPECT_EQ(loader.m_vecReasons[i], ImageLoading::FileRefusal(cases[i]));
    }
}

// Every photo is enlarged to a 250-pixel short side: a strip of a few pixels
// would become hundreds of megapixels from a few bytes, and is refused.
TEST_F(HostileFiles, StripWhoseEnlargementWouldPassTheCapIsRefused)
{
    struct Case {
        uint64_t w, h;
        bool refused;
    } const sizes[] = {{4000, 2, true}, {2307, 2, true}, {1000, 15, false}, {250, 250, false},
                       {40000, 250, false}, {0, 10, true}, {1, 1, false}, {30000, 30000, true}};
    for (const Case& c : sizes)
        EXPECT_EQ(ImageLoading::RefusedImageSize(c.w, c.h), c.refused) << c.w << " x " << c.h;

    FIBITMAP* strip = FreeImage_Allocate(4000, 2, 24);
    ASSERT_NE(strip, nullptr);
    const QString path = Path("strip.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, strip, path.toUtf8().constData(), 0));
    FreeImage_Unload(strip);
    ELoadStatus status = ELoadStatus::NotStarted;
    QString reason;
    EXPECT_EQ(Load(path, &status, &reason), nullptr);
    EXPECT_EQ(status, ELoadStatus::LoadFailed);
    EXPECT_FALSE(reason.isEmpty());
}

// ---- EXIF values FreeImage cannot convert ------------------------------------------------------

class HostileExif : public HostileFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(HostileExif, RationalWithMinusTwoToThe31IsDroppedAndThePhotoLoads)
{
    const std::pair<int64_t, int64_t> pairs[] = {{-1, INT_MIN}, {INT_MIN, -1}};
    for (const auto& bias : pairs) {
        ExifTiffBuilder jpegExif = CameraExif(GetParam(), bias);
        const QString jpeg = Path("bias.jpg");
        ASSERT_TRUE(testsupport::SaveJpegWithExif(&jpegExif, jpeg.toUtf8().constData()));
        ExifTiffBuilder tiffExif = CameraExif(GetParam(), bias);
        const QString tiff = Write("bias.tif", Bytes(tiffExif.Build()));
        for (const QString& path : {jpeg, tiff}) {
            const QByteArray before = Read(path);
            FIBITMAP* bitmap = Load(path);
            ASSERT_NE(bitmap, nullptr) << path.toStdString();
            EXPECT_FALSE(HasTag(bitmap, FIMD_EXIF_EXIF, "ExposureBiasValue")) << path.toStdString();
            EXPECT_TRUE(HasTag(bitmap, FIMD_EXIF_EXIF, "ExposureTime")) << path.toStdString();
            EXPECT_GT(ConvertEveryTag(bitmap), 0);
            FreeImage_Unload(bitmap);
            // The model's metadata road: every tag to text, the exposure time still read.
            CExposure exposure;
            exposure.SetFilePath(path);
            exposure.GetExif();
            EXPECT_TRUE(exposure.m_bExifLoaded);
            EXPECT_EQ(exposure.m_strCameraMaker, QStringLiteral("Velmora"));
            EXPECT_FLOAT_EQ(exposure.m_fExposureTime, 1.0f / 125.0f);
            EXPECT_TRUE(exposure.m_mapExifText.value(FIMD_EXIF_EXIF).contains(QStringLiteral("1/125 sec")));
            EXPECT_EQ(Read(path), before);
        }
    }
}

TEST_P(HostileExif, ExposureTimeOfOneOverIntMaxShowsTheFraction)
{
    ExifTiffBuilder b(GetParam(), false);
    b.AddRationals(ExifTiffBuilder::Exif, TAG_EXPOSURE_TIME, false, {{1, 2147483647}});
    const QString path = Path("short.jpg");
    ASSERT_TRUE(testsupport::SaveJpegWithExif(&b, path.toUtf8().constData()));
    CExposure exposure;
    exposure.SetFilePath(path);
    exposure.GetExif();
    EXPECT_GT(exposure.m_fExposureTime, 0.0f);
    EXPECT_LT(exposure.m_fExposureTime, 1e-9f);
    const QString table = exposure.m_mapExifText.value(FIMD_EXIF_EXIF);
    EXPECT_TRUE(table.contains(QStringLiteral("1/2147483647 sec"))) << table.toStdString();
    EXPECT_FALSE(table.contains(QStringLiteral("-")));
}

// ---- A JPEG's damaged EXIF directories --------------------------------------------------------

TEST_P(HostileExif, JpegDirectoryDeclaringMoreEntriesThanItsSegmentIsDropped)
{
    ExifTiffBuilder b = CameraExif(GetParam(), {1, 3});
    const QString sound = Path("sound.jpg");
    ASSERT_TRUE(testsupport::SaveJpegWithExif(&b, sound.toUtf8().constData()));
    const QByteArray file = Read(sound);
    const qsizetype tiff = ExifTiffStart(file);
    QByteArray repaired;
    EXPECT_FALSE(TiffSafety::DropDamagedJpegExif(file, &repaired));

    struct Case {
        const char* name;
        uint64_t at;     // offset in the TIFF data
        int bytes;
        uint64_t value;
        bool makeKept;   // the first directory survives
        int padding = 0; // extraneous bytes before the EXIF segment, which libjpeg passes by
    } cases[] = {
        {"exifcount.jpg", b.DirOffset(ExifTiffBuilder::Exif), 2, 0x7FFF, true},
        {"maincount.jpg", b.DirOffset(ExifTiffBuilder::Main), 2, 0xFFFF, false},
        // The EXIF directory's value beyond the segment.
        {"exifvalue.jpg", b.EntryOffset(ExifTiffBuilder::Exif, TAG_EXPOSURE_TIME) + 8, 4, 0x7FFFFFF0, true},
        // The EXIF pointer leads back to the first directory: FreeImage would walk in circles.
        {"circle.jpg", b.EntryOffset(ExifTiffBuilder::Main, 34665) + 8, 4, b.DirOffset(ExifTiffBuilder::Main), true},
        // The first directory at offset 0, behind zeros and a stray FF 00: FreeImage read
        // the byte order mark as 18761 entries.
        {"padded.jpg", 4, 4, 0, false, 101},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(file.begin(), file.end());
        b.Patch(&bytes, uint64_t(tiff) + c.at, c.bytes, c.value);
        if (c.padding > 0) {
            std::vector<uint8_t> extraneous(size_t(c.padding), 0);
            extraneous[size_t(c.padding) / 2] = 0xFF;
            bytes.insert(bytes.begin() + (tiff - 10), extraneous.begin(), extraneous.end());
        }
        const QString path = Write(c.name, Bytes(bytes));
        EXPECT_TRUE(TiffSafety::DropDamagedJpegExif(Bytes(bytes), &repaired)) << c.name;
        FIBITMAP* bitmap = Load(path);
        ASSERT_NE(bitmap, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(bitmap), b.Width());
        EXPECT_EQ(HasTag(bitmap, FIMD_EXIF_MAIN, "Make"), c.makeKept) << c.name;
        EXPECT_FALSE(HasTag(bitmap, FIMD_EXIF_EXIF, "ExposureTime")) << c.name;
        ConvertEveryTag(bitmap);
        FreeImage_Unload(bitmap);
        EXPECT_EQ(Read(path), Bytes(bytes)); // nothing written
    }
}

// ---- TIFF directories that promise more than the file holds -------------------------------------

TEST_P(HostileExif, TiffDeclaringFarMorePixelsThanItsDataIsRefusedBeforeTheLoad)
{
    ExifTiffBuilder b = CameraExif(GetParam(), {1, 3});
    std::vector<uint8_t> bytes = b.Build();
    EXPECT_TRUE(TiffSafety::DataCoversImage(Bytes(bytes)));
    FIBITMAP* sound = Load(Write("sound.tif", Bytes(bytes)));
    ASSERT_NE(sound, nullptr);
    FreeImage_Unload(sound);

    // 20000 x 20000 RGB (1.2 GB) from 18 bytes of strip: within the pixel limit, far
    // beyond what the strip can hold, compressed or not.
    b.Patch(&bytes, b.EntryOffset(ExifTiffBuilder::Main, 256) + 8, 2, 20000);
    b.Patch(&bytes, b.EntryOffset(ExifTiffBuilder::Main, 257) + 8, 2, 20000);
    // The memory limit follows the machine's free memory, which would otherwise
    // refuse the size first on a small or busy machine: the strip check is tested.
    ImageGate::SetMemoryLimit(uint64_t(1) << 50);
    struct Restore {
        ~Restore() { ImageGate::SetMemoryLimit(0); }
    } restore;
    for (uint64_t compression : {1, 5, 8, 32773}) {
        b.Patch(&bytes, b.EntryOffset(ExifTiffBuilder::Main, 259) + 8, 2, compression);
        EXPECT_FALSE(TiffSafety::DataCoversImage(Bytes(bytes))) << compression;
        const QString path = Write("huge.tif", Bytes(bytes));
        ELoadStatus status = ELoadStatus::NotStarted;
        QString reason;
        EXPECT_EQ(Load(path, &status, &reason), nullptr);
        EXPECT_EQ(status, ELoadStatus::LoadFailed);
        EXPECT_EQ(reason, ImageLoading::DamagedImageText());
    }
    // A byte count that runs past the end of the file counts only up to it.
    b.Patch(&bytes, b.EntryOffset(ExifTiffBuilder::Main, 259) + 8, 2, 1);
    b.Patch(&bytes, b.EntryOffset(ExifTiffBuilder::Main, 279) + 8, 4, 0xFFFFFFF0u);
    EXPECT_FALSE(TiffSafety::DataCoversImage(Bytes(bytes)));
}

// ---- A TIFF's ICC profile entry of any type libtiff reads --------------------------------------

TEST_P(HostileExif, IccEntryOfEveryIntegerTypeTakesTheDetour)
{
    std::string profile(300, '\0');
    for (size_t i = 0; i < profile.size(); ++i)
        profile[i] = char(i * 7 + 3);
    struct Case {
        uint16_t type;
        bool profileKept;
    } cases[] = {{1, true}, {2, true}, {6, true}, {7, true}, {3, false}, {4, false}, {8, false}, {9, false}};
    for (const Case& c : cases) {
        ExifTiffBuilder b = CameraExif(GetParam(), {1, 3});
        if (c.type == 1 || c.type == 2 || c.type == 6 || c.type == 7)
            b.AddBytes(ExifTiffBuilder::Main, TAG_ICC, c.type, profile);
        else
            b.Add(ExifTiffBuilder::Main, TAG_ICC, c.type, std::vector<uint64_t>(profile.size() / 4, 7));
        const std::vector<uint8_t> bytes = b.Build();
        QByteArray neutralised, icc;
        EXPECT_TRUE(TiffSafety::SplitIccFromExifTiff(Bytes(bytes), &neutralised, &icc)) << c.type;
        EXPECT_EQ(icc.size(), c.profileKept ? qsizetype(profile.size()) : 0) << c.type;
        FIBITMAP* bitmap = Load(Write("icc.tif", Bytes(bytes)));
        ASSERT_NE(bitmap, nullptr) << c.type;
        const FIICCPROFILE* attached = FreeImage_GetICCProfile(bitmap);
        EXPECT_EQ(attached ? attached->size : 0, c.profileKept ? DWORD(profile.size()) : 0) << c.type;
        EXPECT_TRUE(HasTag(bitmap, FIMD_EXIF_EXIF, "ExposureTime")) << c.type;
        FreeImage_Unload(bitmap);
    }
}

INSTANTIATE_TEST_SUITE_P(ByteOrder, HostileExif, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BigEndian" : "LittleEndian"; });

TEST(ExposureTimeText, RoundsAndBoundsTheReciprocal)
{
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"1/125 sec", "1/125 sec"},           // 1/(1/125) lies just below 125: rounded, not cut
        {"10/1250 sec", "1/125 sec"},
        {"1/124 sec", "1/120 sec"},           // still snapped
        {"1/2147483647 sec", "1/2147483647 sec"},
        {"3/2147483647 sec", "3/2147483647 sec"},
        {"1/16000 sec", "1/16000 sec"},
    };
    for (const auto& c : cases) {
        QString shown;
        EXPECT_GT(Model::ParseExposureTime(QString::fromLatin1(c.text), &shown), 0.0f) << c.text;
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.text;
    }
    EXPECT_EQ(Model::SnapShutterReciprocal(INT_MIN), INT_MIN);
    EXPECT_EQ(Model::SnapShutterReciprocal(INT_MAX), INT_MAX);
}
