// Minimal, bounds-checked walk over the first TIFF directory: just enough to find the
// EXIF IFD pointer and the ICC profile entry, copy the profile and rename its tag.
// Every TIFF that FreeImage reads here then has its EXIF rationals repaired from the
// same bytes (tiffexifrepair.h).
#include "pipeline/tiffsafety.h"

#include "pipeline/tiffdirectory.h"
#include "pipeline/tiffexifrepair.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace TiffSafety {
namespace {

constexpr uint16_t TAG_EXIF_IFD = 34665;
constexpr uint16_t TAG_ICC_PROFILE = 34675;
// Private, unregistered tag number just below the profile's, so the directory
// stays in ascending order and libtiff keeps the entry as an opaque unknown field.
constexpr uint16_t TAG_RENAMED_ICC = 34674;

} // namespace

bool SplitIccFromExifTiff(const QByteArray& file, QByteArray* neutralised, QByteArray* icc)
{
    TiffLayout layout;
    if (!ReadTiffLayout(file, &layout))
        return false;
    const TiffBytes r(file, layout.bigEndian);
    std::vector<TiffEntry> entries;
    if (!ReadTiffDirectory(r, layout, layout.firstIfd, &entries))
        return false;

    bool hasExif = false;
    const TiffEntry* iccEntry = nullptr;
    for (const TiffEntry& e : entries) {
        if (e.tag == TAG_EXIF_IFD)
            hasExif = true;
        else if (e.tag == TAG_ICC_PROFILE && !iccEntry)
            iccEntry = &e;
        if (e.tag == TAG_RENAMED_ICC)
            return false; // the rename would clash with an entry already present
    }
    if (!hasExif || !iccEntry)
        return false;
    if (iccEntry->type != 1 && iccEntry->type != 7) // BYTE or UNDEFINED: one byte per element
        return false;
    if (iccEntry->count == 0 || iccEntry->count > uint64_t(INT32_MAX) || !ValueInside(r, *iccEntry))
        return false;

    // Deep copies: `file` may be a mapping that ends with the caller's QFile.
    *icc = QByteArray(file.constData() + iccEntry->valueAt, qsizetype(iccEntry->count));
    *neutralised = QByteArray(file.constData(), file.size());
    char* out = neutralised->data() + iccEntry->at;
    const uint16_t tag = TAG_RENAMED_ICC;
    const bool big = layout.bigEndian;
    out[big ? 0 : 1] = char(tag >> 8);
    out[big ? 1 : 0] = char(tag & 0xFF);
    return true;
}

namespace {

// The bytes of the file at `path` (UTF-8): a mapping that lives as long as `file`
// stays open, or a read copy where mapping fails. Empty when it cannot be opened.
QByteArray FileBytes(const char* path, QFile* file)
{
    file->setFileName(QString::fromUtf8(path));
    if (!file->open(QIODevice::ReadOnly))
        return QByteArray();
    const qint64 size = file->size();
    if (size <= 0)
        return QByteArray();
    if (uchar* mapped = file->map(0, size))
        return QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size));
    return file->readAll();
}

} // namespace

bool SplitIccFromExifTiffFile(const char* path, QByteArray* neutralised, QByteArray* icc)
{
    QFile file;
    return SplitIccFromExifTiff(FileBytes(path, &file), neutralised, icc);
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
    if (!bitmap)
        return nullptr;
    if (!icc.isEmpty()) {
        // FreeImage copies the bytes into the bitmap.
        FreeImage_CreateICCProfile(bitmap, const_cast<char*>(icc.constData()), long(icc.size()));
    }
    // Only the profile's tag number differs from the file, so its EXIF lies where it did.
    RepairExifRationals(bitmap, neutralised);
    return bitmap;
}

SafeTiff::SafeTiff(const char* path) : m_path(path)
{
    m_bytes = FileBytes(path, &m_file);
    m_detour = SplitIccFromExifTiff(m_bytes, &m_neutralised, &m_icc);
}

FIBITMAP* SafeTiff::Load(int flags) const
{
    if (m_detour)
        return LoadWithDetachedIcc(m_neutralised, m_icc, flags);
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, m_path.constData(), flags);
    if (bitmap)
        RepairExifRationals(bitmap, m_bytes);
    return bitmap;
}

FIBITMAP* LoadSafely(FREE_IMAGE_FORMAT format, const char* path, int flags)
{
    if (format != FIF_TIFF)
        return FreeImage_Load(format, path, flags);
    return SafeTiff(path).Load(flags);
}

} // namespace TiffSafety
