// Minimal, bounds-checked walk over the first TIFF directory: just enough to find the
// EXIF IFD pointer and the ICC profile entry, copy the profile and rename its tag.
// Every TIFF that FreeImage reads here then has its EXIF rationals repaired from the
// same bytes (tiffexifrepair.h).
#include "pipeline/tiffsafety.h"

#include "pipeline/decodermessages.h"
#include "pipeline/decoderprocess.h"
#include "pipeline/exifsafety.h"
#include "pipeline/imagegate.h"
#include "pipeline/tiffdirectory.h"
#include "pipeline/tiffexifrepair.h"
#include "pipeline/tiffmessages.h"
#include "pipeline/userfile.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace TiffSafety {
namespace {

constexpr uint16_t TAG_ICC_PROFILE = 34675;
// Private, unregistered tag number just below the profile's, so the directory
// stays in ascending order and libtiff keeps the entry as an opaque unknown field.
constexpr uint16_t TAG_RENAMED_ICC = 34674;

// The types libtiff converts into the byte array of a profile: every integer type.
// An entry of any of them reaches FreeImage's faulty profile read.
bool LibtiffReadsAsBytes(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7:   // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: case 4: case 9:   // SHORT, SSHORT, LONG, SLONG
    case 16: case 17:                 // LONG8, SLONG8
        return true;
    default:
        return false;
    }
}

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

    bool hasExif = false, readAsBytes = false;
    // A damaged directory may name the profile more than once; libtiff takes
    // another one when only the first is renamed.
    std::vector<const TiffEntry*> iccEntries;
    for (const TiffEntry& e : entries) {
        if (e.tag == TAG_EXIF_IFD)
            hasExif = true;
        else if (e.tag == TAG_ICC_PROFILE) {
            iccEntries.push_back(&e);
            readAsBytes = readAsBytes || LibtiffReadsAsBytes(e.type);
        }
        if (e.tag == TAG_RENAMED_ICC)
            return false; // the rename would clash with an entry already present
    }
    if (!hasExif || !readAsBytes)
        return false;
    const TiffEntry* iccEntry = iccEntries.front();
    // FreeImage may take the profile while the EXIF or GPS directory is libtiff's
    // current one, so a profile entry there is renamed too: it is no profile of the
    // image, and a damaged file may lay that directory over the first one's bytes.
    std::vector<TiffEntry> subEntries;
    for (const uint16_t pointer : {TAG_EXIF_IFD, TAG_GPS_IFD}) {
        std::vector<TiffEntry> sub;
        if (ReadSubDirectory(r, layout, entries, pointer, &sub) != SubDir::Found)
            continue;
        for (const TiffEntry& s : sub)
            if (s.tag == TAG_ICC_PROFILE)
                subEntries.push_back(s);
    }

    // Deep copies: `file` may be a mapping that ends with the caller's QFile. Only a
    // profile stored as bytes is a profile; wider values, or values outside the
    // file, are dropped with the entry.
    const bool bytes = TiffTypeSize(iccEntry->type) == 1;
    if (bytes && iccEntry->count > 0 && iccEntry->count <= uint64_t(INT32_MAX) && ValueInside(r, *iccEntry))
        *icc = QByteArray(file.constData() + iccEntry->valueAt, qsizetype(iccEntry->count));
    else
        *icc = QByteArray();
    *neutralised = QByteArray(file.constData(), file.size());
    const uint16_t tag = TAG_RENAMED_ICC;
    const bool big = layout.bigEndian;
    const auto rename = [&](const TiffEntry& e) {
        char* out = neutralised->data() + e.at;
        out[big ? 0 : 1] = char(tag >> 8);
        out[big ? 1 : 0] = char(tag & 0xFF);
    };
    for (const TiffEntry* e : iccEntries)
        rename(*e);
    for (const TiffEntry& e : subEntries)
        rename(e);
    return true;
}

namespace {

// The bytes of the file at `path` (UTF-8): a mapping that lives as long as `file`
// stays open, or a read copy where mapping fails. Empty when it cannot be opened.
QByteArray FileBytes(const char* path, QFile* file)
{
    if (!UserFile::OpenRegular(*file, QString::fromUtf8(path), UserFile::NO_SIZE_CAP, nullptr))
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
    TiffMessages::Install();
    FIBITMAP* bitmap = LoadFromBytes(FIF_TIFF, neutralised, flags);
    if (!bitmap)
        return nullptr;
    if (!icc.isEmpty()) {
        // FreeImage copies the bytes into the bitmap.
        FreeImage_CreateICCProfile(bitmap, const_cast<char*>(icc.constData()), long(icc.size()));
    }
    // Only the profile's tag number differs from the file, so its EXIF lies where it did.
    RepairExifRationals(bitmap, neutralised);
    DropUnsafeRationals(bitmap);
    return bitmap;
}

SafeTiff::SafeTiff(const char* path) : m_path(path)
{
    TiffMessages::Install();
    m_bytes = FileBytes(path, &m_file);
    m_detour = SplitIccFromExifTiff(m_bytes, &m_neutralised, &m_icc);
    m_dataCovers = DataCoversImage(m_bytes);
    m_stripsInside = StripsEndInsideFile(m_bytes);
}

FIBITMAP* SafeTiff::Load(int flags) const
{
    // A header may promise far more pixels than the file holds; FreeImage would
    // allocate them all before it finds out.
    if (!(flags & FIF_LOAD_NOPIXELS) && !m_dataCovers)
        return nullptr;
    // libtiff guesses the size of a strip that runs past the end and says nothing
    // FreeImage passes on: the decode's listeners hear it here.
    if (!(flags & FIF_LOAD_NOPIXELS) && !m_stripsInside)
        DecoderMessages::Report("TIFF: a strip runs past the end of the file");
    if (m_detour)
        return LoadWithDetachedIcc(m_neutralised, m_icc, flags);
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, m_path.constData(), flags);
    if (bitmap) {
        RepairExifRationals(bitmap, m_bytes);
        DropUnsafeRationals(bitmap);
    }
    return bitmap;
}

FIBITMAP* LoadFromBytes(FREE_IMAGE_FORMAT format, const QByteArray& bytes, int flags)
{
    if (uint64_t(bytes.size()) > UINT32_MAX)
        return nullptr; // FreeImage's memory streams are 32-bit
    // FreeImage only reads from the memory stream; the cast drops a const it never needs.
    FIMEMORY* memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData())), DWORD(bytes.size()));
    if (!memory)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(format, memory, flags);
    FreeImage_CloseMemory(memory);
    return bitmap;
}

FIBITMAP* LoadSafelyInProcess(FREE_IMAGE_FORMAT format, const char* path, int flags, bool gated)
{
    // FreeImage opens the file blocking and reads on: no FIFO, device or folder.
    if (UserFile::Check(QString::fromUtf8(path), UserFile::NO_SIZE_CAP) != UserFile::ECheck::Ok)
        return nullptr;
    // Headers that would hang a reader, and pictures beyond the memory limit, stay out.
    const ImageGate::EVerdict gate =
        gated ? ImageGate::Inspect(QString::fromUtf8(path), format, !(flags & FIF_LOAD_NOPIXELS), false).verdict
              : ImageGate::EVerdict::Pass;
    if (gate != ImageGate::EVerdict::Pass && gate != ImageGate::EVerdict::NotThisKind)
        return nullptr;
    if (format == FIF_TIFF)
        return SafeTiff(path).Load(flags);
    FIBITMAP* bitmap = nullptr;
    if (format == FIF_JPEG) {
        // FreeImage's EXIF walk reads past a damaged directory: it gets a copy without it.
        QFile file;
        QByteArray repaired;
        if (DropDamagedJpegExif(FileBytes(path, &file), &repaired))
            bitmap = LoadFromBytes(FIF_JPEG, repaired, flags);
        else
            bitmap = FreeImage_Load(format, path, flags);
    } else {
        bitmap = FreeImage_Load(format, path, flags);
    }
    DropUnsafeRationals(bitmap);
    return bitmap;
}

FIBITMAP* LoadSafely(FREE_IMAGE_FORMAT format, const char* path, int flags)
{
    return DecoderProcess::Decode(format, path, flags);
}

} // namespace TiffSafety
