// The bounded walk over a JPEG's EXIF directories and the rational check (see the
// header). The walk follows the pointers FreeImage follows (EXIF, GPS and
// interoperability directories, from any directory it reads) with a work list, so
// neither a deep nor a circular chain of directories can make it recurse or loop.
#include "pipeline/exifsafety.h"

#include "pipeline/tiffdirectory.h"

#include <QList>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace TiffSafety {
namespace {

constexpr uint16_t TAG_EXIF_IFD = 0x8769;
constexpr uint16_t TAG_GPS_IFD = 0x8825;
constexpr uint16_t TAG_INTEROP_IFD = 0xA005;
// Private, unregistered tag number a dropped directory's pointer is renamed to:
// FreeImage keeps such an entry as a plain tag and follows nothing.
constexpr uint16_t TAG_DROPPED_IFD = 0xFDE8;
// FreeImage gives up on a first directory outside these offsets.
constexpr uint64_t FIRST_IFD_MIN = 8, FIRST_IFD_MAX = 16;

// Where the TIFF bytes of one EXIF APP1 segment lie in the file.
struct ExifSegment {
    qsizetype signature; // "Exif\0\0"
    qsizetype tiff;      // the TIFF header after it
    qsizetype size;      // bytes of TIFF data
};

unsigned Byte(const QByteArray& d, qsizetype at) { return uint8_t(d[at]); }

// The EXIF segments before the first scan, as libjpeg hands them to FreeImage.
std::vector<ExifSegment> ExifSegments(const QByteArray& jpeg)
{
    std::vector<ExifSegment> found;
    if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8)
        return found;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size()) {
        // libjpeg passes any bytes up to the next FF (a warning, no error) and
        // takes FF 00 for such bytes too: the segments behind them still reach FreeImage.
        if (Byte(jpeg, pos) != 0xFF) {
            ++pos;
            continue;
        }
        const unsigned marker = Byte(jpeg, pos + 1);
        if (marker == 0xFF || marker == 0x00) { // fill byte, or an FF among extraneous bytes
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            break;
        const qsizetype length = qsizetype(Byte(jpeg, pos + 2) << 8 | Byte(jpeg, pos + 3));
        if (length < 2 || pos + 2 + length > jpeg.size())
            break;
        const qsizetype payload = pos + 4, payloadSize = length - 2;
        if (marker == 0xE1 && payloadSize >= 6 && std::memcmp(jpeg.constData() + payload, "Exif\0\0", 6) == 0)
            found.push_back({payload, payload + 6, payloadSize - 6});
        pos += 2 + length;
    }
    return found;
}

// Reads one directory as FreeImage will: entries up to the first of a type it
// does not know. False when the table or a value of those entries leaves the data.
bool SoundDirectory(const TiffBytes& r, const TiffLayout& l, uint64_t offset, std::vector<TiffEntry>* entries)
{
    entries->clear();
    if (!r.Has(offset, 2))
        return false;
    if (r.Get(offset, 2) == 0)
        return true;
    if (!ReadTiffDirectory(r, l, offset, entries))
        return false;
    for (size_t i = 0; i < entries->size(); ++i) {
        const TiffEntry& e = (*entries)[i];
        if (e.type == 0 || e.type > 12) { // FreeImage stops reading the directory here
            entries->resize(i);
            break;
        }
        if (!ValueInside(r, e))
            return false;
    }
    return true;
}

void WriteTag(char* at, uint16_t tag, bool bigEndian)
{
    at[bigEndian ? 0 : 1] = char(tag >> 8);
    at[bigEndian ? 1 : 0] = char(tag & 0xFF);
}

// Walks one segment and mends `out` (a copy of the file) where it is damaged.
// True when something was dropped.
bool MendSegment(const QByteArray& jpeg, const ExifSegment& s, QByteArray* out)
{
    const QByteArray tiff = QByteArray::fromRawData(jpeg.constData() + s.tiff, s.size);
    TiffLayout layout;
    if (!ReadTiffLayout(tiff, &layout) || layout.bigTiff || layout.firstIfd < FIRST_IFD_MIN ||
        layout.firstIfd > FIRST_IFD_MAX) {
        // Nothing of such a block is usable, yet FreeImage still walks a first
        // directory at offset 0 (its entry count is then read from the header):
        // it passes the whole segment by.
        if (out->isEmpty())
            *out = QByteArray(jpeg.constData(), jpeg.size());
        (*out)[s.signature + 3] = 'x';
        return true;
    }
    const TiffBytes r(tiff, layout.bigEndian);
    struct Pending {
        uint64_t offset;
        int64_t pointerAt; // the entry that leads here, -1 for the first directory
    };
    std::vector<Pending> work{{layout.firstIfd, -1}};
    std::set<uint64_t> visited;
    std::vector<TiffEntry> entries;
    bool mended = false;
    while (!work.empty()) {
        const Pending p = work.back();
        work.pop_back();
        const bool again = !visited.insert(p.offset).second;
        if (again || !SoundDirectory(r, layout, p.offset, &entries)) {
            if (out->isEmpty())
                *out = QByteArray(jpeg.constData(), jpeg.size());
            if (p.pointerAt < 0) {
                (*out)[s.signature + 3] = 'x'; // "Exix": FreeImage passes the segment by
                return true;
            }
            WriteTag(out->data() + s.tiff + p.pointerAt, TAG_DROPPED_IFD, layout.bigEndian);
            mended = true;
            continue;
        }
        for (const TiffEntry& e : entries) {
            if (e.tag != TAG_EXIF_IFD && e.tag != TAG_GPS_IFD && e.tag != TAG_INTEROP_IFD)
                continue;
            if (!r.Has(e.valueAt, 4))
                continue;
            const uint64_t target = r.Get(e.valueAt, 4);
            if (target < uint64_t(s.size)) // FreeImage follows only such pointers
                work.push_back({target, int64_t(e.at)});
        }
    }
    return mended;
}

bool IsRationalType(FREE_IMAGE_MDTYPE type) { return type == FIDT_RATIONAL || type == FIDT_SRATIONAL; }

// A rational FreeImage can turn into text: its value is all there and no word is -2^31.
bool ConvertibleRational(FITAG* tag)
{
    const DWORD count = FreeImage_GetTagCount(tag);
    const void* value = FreeImage_GetTagValue(tag);
    if (count == 0)
        return true;
    if (!value || FreeImage_GetTagLength(tag) / 8 < count)
        return false;
    const auto* words = static_cast<const uint32_t*>(value);
    for (DWORD i = 0; i < 2 * count; ++i)
        if (words[i] == 0x80000000u)
            return false;
    return true;
}

} // namespace

bool DropDamagedJpegExif(const QByteArray& jpeg, QByteArray* repaired)
{
    QByteArray out;
    bool mended = false;
    for (const ExifSegment& s : ExifSegments(jpeg))
        mended = MendSegment(jpeg, s, &out) || mended;
    if (mended)
        *repaired = out;
    return mended;
}

int DropUnsafeRationals(FIBITMAP* bitmap)
{
    if (!bitmap)
        return 0;
    static const FREE_IMAGE_MDMODEL models[] = {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_MAKERNOTE,
                                                FIMD_EXIF_INTEROP};
    int dropped = 0;
    for (const FREE_IMAGE_MDMODEL model : models) {
        // FreeImage hands out a dangling first tag for a model that exists but is empty.
        if (FreeImage_GetMetadataCount(model, bitmap) == 0)
            continue;
        QList<QByteArray> bad;
        FITAG* tag = nullptr;
        FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
        if (!handle)
            continue;
        do {
            const char* key = FreeImage_GetTagKey(tag);
            if (key && IsRationalType(FreeImage_GetTagType(tag)) && !ConvertibleRational(tag))
                bad << QByteArray(key);
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
        for (const QByteArray& key : bad)
            if (FreeImage_SetMetadata(model, bitmap, key.constData(), nullptr))
                ++dropped;
    }
    return dropped;
}

} // namespace TiffSafety
