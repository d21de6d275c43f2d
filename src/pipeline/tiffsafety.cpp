// Minimal, bounds-checked walk over the first TIFF directory: just enough to find the
// EXIF IFD pointer and the ICC profile entry, copy the profile and rename its tag.
#include "pipeline/tiffsafety.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>

namespace TiffSafety {
namespace {

constexpr uint16_t TAG_EXIF_IFD = 34665;
constexpr uint16_t TAG_ICC_PROFILE = 34675;
// Private, unregistered tag number just below the profile's, so the directory
// stays in ascending order and libtiff keeps the entry as an opaque unknown field.
constexpr uint16_t TAG_RENAMED_ICC = 34674;

class Reader
{
public:
    Reader(const QByteArray& data, bool bigEndian) : m_data(data), m_big(bigEndian) {}

    bool Has(uint64_t offset, uint64_t size) const
    {
        return offset <= uint64_t(m_data.size()) && size <= uint64_t(m_data.size()) - offset;
    }
    uint64_t Get(uint64_t offset, int bytes) const
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint64_t b = uint8_t(m_data[qsizetype(offset + (m_big ? i : bytes - 1 - i))]);
            v = (v << 8) | b;
        }
        return v;
    }

private:
    const QByteArray& m_data;
    bool m_big;
};

} // namespace

bool SplitIccFromExifTiff(const QByteArray& file, QByteArray* neutralised, QByteArray* icc)
{
    if (file.size() < 8)
        return false;
    bool big = false;
    if (file.startsWith("MM"))
        big = true;
    else if (!file.startsWith("II"))
        return false;
    const Reader r(file, big);
    const uint64_t magic = r.Get(2, 2);
    const bool bigTiff = magic == 43;
    if (magic != 42 && !bigTiff)
        return false;
    if (bigTiff && (!r.Has(0, 16) || r.Get(4, 2) != 8))
        return false;
    const int countSize = bigTiff ? 8 : 2;
    const int entrySize = bigTiff ? 20 : 12;
    const int valueSize = bigTiff ? 8 : 4;
    const uint64_t ifd = bigTiff ? r.Get(8, 8) : r.Get(4, 4);
    if (!r.Has(ifd, countSize))
        return false;
    const uint64_t entries = r.Get(ifd, countSize);
    const uint64_t first = ifd + countSize;
    if (entries == 0 || entries > 65535 || !r.Has(first, entries * entrySize))
        return false;

    bool hasExif = false;
    int64_t iccEntry = -1;
    for (uint64_t i = 0; i < entries; ++i) {
        const uint64_t e = first + i * entrySize;
        const uint16_t tag = uint16_t(r.Get(e, 2));
        if (tag == TAG_EXIF_IFD)
            hasExif = true;
        else if (tag == TAG_ICC_PROFILE && iccEntry < 0)
            iccEntry = int64_t(e);
        if (tag == TAG_RENAMED_ICC)
            return false; // the rename would clash with an entry already present
    }
    if (!hasExif || iccEntry < 0)
        return false;

    const uint64_t e = uint64_t(iccEntry);
    const uint64_t type = r.Get(e + 2, 2);
    if (type != 1 && type != 7) // BYTE or UNDEFINED: one byte per element
        return false;
    const uint64_t count = r.Get(e + 4, valueSize);
    uint64_t where = e + 4 + valueSize;
    if (count > uint64_t(valueSize))
        where = r.Get(where, valueSize);
    if (count == 0 || count > uint64_t(INT32_MAX) || !r.Has(where, count))
        return false;

    // Deep copies: `file` may be a mapping that ends with the caller's QFile.
    *icc = QByteArray(file.constData() + where, qsizetype(count));
    *neutralised = QByteArray(file.constData(), file.size());
    char* out = neutralised->data() + e;
    const uint16_t tag = TAG_RENAMED_ICC;
    out[big ? 0 : 1] = char(tag >> 8);
    out[big ? 1 : 0] = char(tag & 0xFF);
    return true;
}

bool SplitIccFromExifTiffFile(const char* path, QByteArray* neutralised, QByteArray* icc)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    const qint64 size = file.size();
    if (uchar* mapped = file.map(0, size))
        return SplitIccFromExifTiff(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size)),
                                    neutralised, icc);
    return SplitIccFromExifTiff(file.readAll(), neutralised, icc);
}

FIBITMAP* LoadWithDetachedIcc(const QByteArray& neutralised, const QByteArray& icc, int flags)
{
    if (uint64_t(neutralised.size()) > UINT32_MAX)
        return nullptr; // FreeImage's memory streams are 32-bit
    // FreeImage only reads from the memory stream; the cast drops a const it never needs.
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(neutralised.constData())),
                                            DWORD(neutralised.size()));
    if (!memory)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_TIFF, memory, flags);
    FreeImage_CloseMemory(memory);
    if (bitmap && !icc.isEmpty()) {
        // FreeImage copies the bytes into the bitmap.
        FreeImage_CreateICCProfile(bitmap, const_cast<char*>(icc.constData()), long(icc.size()));
    }
    return bitmap;
}

FIBITMAP* LoadSafely(FREE_IMAGE_FORMAT format, const char* path, int flags)
{
    QByteArray neutralised, icc;
    if (format == FIF_TIFF && SplitIccFromExifTiffFile(path, &neutralised, &icc))
        return LoadWithDetachedIcc(neutralised, icc, flags);
    return FreeImage_Load(format, path, flags);
}

} // namespace TiffSafety
