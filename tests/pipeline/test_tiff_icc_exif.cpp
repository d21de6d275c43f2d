// TIFFs whose first directory holds both an EXIF IFD and an ICC profile (camera files,
// our own results): FreeImage alone reads freed memory on them. The loader must still
// deliver the exact pixels, the EXIF fields and the profile bytes, in both byte orders.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <vector>

#include "pipeline/imageloader.h"
#include "pipeline/tiffsafety.h"
#include "support/exiftiffbuilder.h"
#include "support/testpaths.h"

namespace {

constexpr unsigned kWidth = 5;
constexpr unsigned kHeight = 4;

uint16_t Sample(unsigned x, unsigned y, unsigned c) { return uint16_t(x * 9001 + y * 3001 + c * 517 + 11); }

std::vector<uint8_t> Profile()
{
    std::vector<uint8_t> icc(300);
    for (size_t i = 0; i < icc.size(); ++i)
        icc[i] = uint8_t(i * 7 + 3);
    std::memcpy(icc.data() + 36, "acsp", 4);
    return icc;
}

// Writes an uncompressed 16-bit RGB TIFF by hand so that the EXIF IFD and the ICC
// entry sit in the first directory exactly as a camera writes them.
class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : m_big(bigEndian) {}

    std::vector<uint8_t> Build(bool withExif, bool withIcc)
    {
        m_out.clear();
        m_out.push_back(m_big ? 'M' : 'I');
        m_out.push_back(m_big ? 'M' : 'I');
        Put(2, 42);
        Put(4, 8);
        struct Entry { uint16_t tag, type; uint32_t count, value; };
        std::vector<Entry> entries = {{256, 3, 1, kWidth},      {257, 3, 1, kHeight}, {258, 3, 3, 0},
                                      {259, 3, 1, 1},           {262, 3, 1, 2},       {273, 4, 1, 0},
                                      {277, 3, 1, 3},           {278, 3, 1, kHeight}, {279, 4, 1, 0},
                                      {284, 3, 1, 1}};
        if (withExif)
            entries.push_back({34665, 4, 1, 0});
        const std::vector<uint8_t> icc = Profile();
        if (withIcc)
            entries.push_back({34675, 7, uint32_t(icc.size()), 0});
        const size_t ifdSize = 2 + entries.size() * 12 + 4;
        size_t tail = 8 + ifdSize;
        const uint32_t bpsAt = uint32_t(tail);
        tail += 6;
        const uint32_t exifAt = uint32_t(tail);
        tail += 2 + 3 * 12 + 4 + 8;
        const uint32_t iccAt = uint32_t(tail);
        tail += icc.size();
        const uint32_t pixelsAt = uint32_t(tail);
        const uint32_t pixelBytes = kWidth * kHeight * 3 * 2;
        for (Entry& e : entries) {
            if (e.tag == 258) e.value = bpsAt;
            if (e.tag == 273) e.value = pixelsAt;
            if (e.tag == 279) e.value = pixelBytes;
            if (e.tag == 34665) e.value = exifAt;
            if (e.tag == 34675) e.value = iccAt;
        }
        Put(2, entries.size());
        for (const Entry& e : entries) {
            Put(2, e.tag);
            Put(2, e.type);
            Put(4, e.count);
            if (e.type == 3 && e.count == 1) { // a lone SHORT sits left-justified in the value field
                Put(2, e.value);
                Put(2, 0);
            } else {
                Put(4, e.value);
            }
        }
        Put(4, 0);
        for (int i = 0; i < 3; ++i)
            Put(2, 16);
        // EXIF IFD: ExposureTime 1/125 s, ExposureProgram 2 (normal), ISOSpeedRatings 400.
        const uint32_t rationalAt = exifAt + 2 + 3 * 12 + 4;
        Put(2, 3);
        Put(2, 33434), Put(2, 5), Put(4, 1), Put(4, rationalAt);
        Put(2, 34850), Put(2, 3), Put(4, 1), Put(2, 2), Put(2, 0);
        Put(2, 34855), Put(2, 3), Put(4, 1), Put(2, 400), Put(2, 0);
        Put(4, 0);
        Put(4, 1), Put(4, 125);
        m_out.insert(m_out.end(), icc.begin(), icc.end());
        for (unsigned y = 0; y < kHeight; ++y)
            for (unsigned x = 0; x < kWidth; ++x)
                for (unsigned c = 0; c < 3; ++c)
                    Put(2, Sample(x, y, c));
        return m_out;
    }

private:
    void Put(int bytes, uint64_t v)
    {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (m_big ? bytes - 1 - i : i);
            m_out.push_back(uint8_t(v >> shift));
        }
    }
    bool m_big;
    std::vector<uint8_t> m_out;
};

using testsupport::WriteFile;

void ExpectPixels(FIBITMAP* b)
{
    ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    ASSERT_EQ(FreeImage_GetWidth(b), kWidth);
    ASSERT_EQ(FreeImage_GetHeight(b), kHeight);
    for (unsigned y = 0; y < kHeight; ++y) {
        // FreeImage stores the rows bottom-up.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, int(kHeight - 1 - y)));
        for (unsigned x = 0; x < kWidth; ++x) {
            EXPECT_EQ(row[x].red, Sample(x, y, 0)) << x << "," << y;
            EXPECT_EQ(row[x].green, Sample(x, y, 1)) << x << "," << y;
            EXPECT_EQ(row[x].blue, Sample(x, y, 2)) << x << "," << y;
        }
    }
}

void ExpectProfile(FIBITMAP* b)
{
    const std::vector<uint8_t> icc = Profile();
    FIICCPROFILE* p = FreeImage_GetICCProfile(b);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(size_t(p->size), icc.size());
    EXPECT_EQ(std::memcmp(p->data, icc.data(), icc.size()), 0);
}

void ExpectExif(FIBITMAP* b)
{
    FITAG* tag = nullptr;
    // FreeImage alone garbles EXIF rationals from a TIFF; the loading roads repair
    // them from the file, so the fraction arrives exactly as written.
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ExposureTime", &tag));
    ASSERT_EQ(FreeImage_GetTagType(tag), FIDT_RATIONAL);
    ASSERT_EQ(FreeImage_GetTagCount(tag), 1u);
    EXPECT_EQ(static_cast<const DWORD*>(FreeImage_GetTagValue(tag))[0], 1u);
    EXPECT_EQ(static_cast<const DWORD*>(FreeImage_GetTagValue(tag))[1], 125u);
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ExposureProgram", &tag));
    EXPECT_EQ(*static_cast<const WORD*>(FreeImage_GetTagValue(tag)), 2);
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ISOSpeedRatings", &tag));
    EXPECT_EQ(*static_cast<const WORD*>(FreeImage_GetTagValue(tag)), 400);
}

class TiffIccExif : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_P(TiffIccExif, LoadsPixelsExifAndProfileWithoutTouchingFreedMemory)
{
    const std::vector<uint8_t> bytes = TiffWriter(GetParam()).Build(true, true);
    const QString path = WriteFile(dir, "camera.tif", bytes);
    ELoadStatus status = ELoadStatus::LoadFailed;
    float luminance = 0.0f;
    FIBITMAP* b = ImageLoading::LoadImageFile(path, &luminance, &status);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(status, ELoadStatus::Loaded);
    ExpectPixels(b);
    ExpectExif(b);
    ExpectProfile(b);
    FreeImage_Unload(b);

    // The same road for other readers of the file (metadata, documents), also header-only.
    for (const int flags : {0, int(FIF_LOAD_NOPIXELS)}) {
        FIBITMAP* other = TiffSafety::LoadSafely(FIF_TIFF, path.toUtf8().constData(), flags);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(bool(FreeImage_HasPixels(other)), flags == 0);
        if (flags == 0)
            ExpectPixels(other);
        ExpectExif(other);
        ExpectProfile(other);
        FreeImage_Unload(other);
    }
}

TEST_P(TiffIccExif, FilesWithOnlyOneOfThemKeepTheOrdinaryRoad)
{
    struct Case { bool exif, icc; };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        const std::vector<uint8_t> bytes = TiffWriter(GetParam()).Build(c.exif, c.icc);
        QByteArray neutralised, icc;
        EXPECT_FALSE(TiffSafety::SplitIccFromExifTiff(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), &neutralised, &icc));
        const QString path = WriteFile(dir, "single.tif", bytes);
        FIBITMAP* b = ImageLoading::LoadImageFile(path, nullptr, nullptr);
        ASSERT_NE(b, nullptr);
        ExpectPixels(b);
        if (c.exif)
            ExpectExif(b);
        if (c.icc)
            ExpectProfile(b);
        FreeImage_Unload(b);
    }
}

// A damaged file may name a profile in its EXIF directory too; FreeImage may take
// that one while the EXIF directory is libtiff's current one, so it is renamed as well.
TEST_P(TiffIccExif, AProfileEntryInTheExifDirectoryIsRenamedToo)
{
    const bool big = GetParam();
    const std::vector<uint8_t> bytes = TiffWriter(big).Build(true, true);
    QByteArray file(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    const auto tagAt = [big](const QByteArray& b, qsizetype at) {
        const unsigned first = uint8_t(b[at]), second = uint8_t(b[at + 1]);
        return big ? first << 8 | second : second << 8 | first;
    };
    // The EXIF directory follows the first one (twelve entries) and the bits per sample;
    // its third entry, the ISO, is named a profile.
    const qsizetype exifAt = 8 + 2 + 12 * 12 + 4 + 6, third = exifAt + 2 + 2 * 12;
    ASSERT_EQ(tagAt(file, third), 34855u);
    file[third + (big ? 0 : 1)] = char(34675 >> 8);
    file[third + (big ? 1 : 0)] = char(34675 & 0xFF);
    QByteArray neutralised, icc;
    ASSERT_TRUE(TiffSafety::SplitIccFromExifTiff(file, &neutralised, &icc));
    EXPECT_EQ(tagAt(neutralised, third), 34674u);
    EXPECT_EQ(icc.size(), qsizetype(Profile().size()));
    FIBITMAP* b = TiffSafety::LoadWithDetachedIcc(neutralised, icc, 0);
    ASSERT_NE(b, nullptr);
    ExpectPixels(b);
    ExpectProfile(b);
    FreeImage_Unload(b);
}

TEST_P(TiffIccExif, SplitterStaysInsideCutOffFiles)
{
    const std::vector<uint8_t> bytes = TiffWriter(GetParam()).Build(true, true);
    const QByteArray whole(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QByteArray neutralised, icc;
    ASSERT_TRUE(TiffSafety::SplitIccFromExifTiff(whole, &neutralised, &icc));
    EXPECT_EQ(neutralised.size(), whole.size());
    EXPECT_EQ(icc.size(), qsizetype(Profile().size()));
    // Every truncation either yields a profile lying wholly inside the file, drops a
    // profile cut off by the end (the entry still renamed), or is refused.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        QByteArray cutNeutralised, cutIcc;
        if (TiffSafety::SplitIccFromExifTiff(whole.left(n), &cutNeutralised, &cutIcc)) {
            EXPECT_TRUE(cutIcc == icc || cutIcc.isEmpty()) << n;
            EXPECT_EQ(cutNeutralised.size(), n);
        }
    }
    // Cut files also go through the loader without reading out of bounds.
    for (qsizetype n : {qsizetype(8), qsizetype(100), whole.size() - 400, whole.size() - 10}) {
        QTemporaryDir cutDir;
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
        FIBITMAP* b = ImageLoading::LoadImageFile(WriteFile(cutDir, "cut.tif", cut), nullptr, nullptr);
        if (b)
            FreeImage_Unload(b);
    }
    // A copy for a person to inspect.
    WriteFile(dir, "x.tif", bytes);
    QFile::remove(QString::fromStdString(testsupport::outputDir()) + "/tiff_icc_exif.tif");
    QFile::copy(dir.filePath("x.tif"), QString::fromStdString(testsupport::outputDir()) + "/tiff_icc_exif.tif");
}

INSTANTIATE_TEST_SUITE_P(ByteOrder, TiffIccExif, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("BigEndian") : std::string("LittleEndian");
});

} // namespace
