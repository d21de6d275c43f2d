// Bounds-checked reading of TIFF structure from a file's own bytes: the header (byte
// order, classic or BigTIFF, first directory) and the entries of one directory. Every
// offset and length is checked against the buffer before a byte is read, so a cut-off
// or hostile file can make a walk fail but never read outside the buffer.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace TiffSafety {

// Reads unsigned integers of 1..8 bytes in the file's byte order.
class TiffBytes
{
public:
    TiffBytes(const QByteArray& data, bool bigEndian) : m_data(data), m_big(bigEndian) {}

    // True when [offset, offset + size) lies wholly inside the data.
    bool Has(uint64_t offset, uint64_t size) const
    {
        return offset <= uint64_t(m_data.size()) && size <= uint64_t(m_data.size()) - offset;
    }
    // The caller checks Has(offset, bytes) first.
    uint64_t Get(uint64_t offset, int bytes) const
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint64_t b = uint8_t(m_data[qsizetype(offset + uint64_t(m_big ? i : bytes - 1 - i))]);
            v = (v << 8) | b;
        }
        return v;
    }
    bool BigEndian() const { return m_big; }
    const QByteArray& Data() const { return m_data; }

private:
    const QByteArray& m_data;
    bool m_big;
};

// The shape of a TIFF: byte order, sizes of the directory fields, first directory.
struct TiffLayout {
    bool bigEndian = false;
    bool bigTiff = false;
    int countSize = 2;  // entry count of a directory
    int entrySize = 12; // one directory entry
    int valueSize = 4;  // an entry's count and value/offset fields
    uint64_t firstIfd = 0;
};

// One directory entry as the file states it. `valueAt` is where the value bytes would
// start: the entry's own value field when they fit in it, the stated offset otherwise.
struct TiffEntry {
    uint64_t at = 0;
    uint16_t tag = 0;
    uint16_t type = 0;
    uint64_t count = 0;
    uint64_t valueAt = 0;
};

// Most entries a directory may declare; more means a damaged file.
constexpr uint64_t MAX_TIFF_ENTRIES = 65535;

// The first directory's pointers to the EXIF and GPS directories.
constexpr uint16_t TAG_EXIF_IFD = 34665;
constexpr uint16_t TAG_GPS_IFD = 34853;

// Bytes per element of a TIFF field type (a RATIONAL is one element of 8 bytes),
// 0 for a type number TIFF does not define.
inline int TiffTypeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;       // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                       // SHORT, SSHORT
    case 4: case 9: case 11: case 13: return 4;     // LONG, SLONG, FLOAT, IFD
    case 5: case 10: case 12: return 8;             // RATIONAL, SRATIONAL, DOUBLE
    case 16: case 17: case 18: return 8;            // LONG8, SLONG8, IFD8
    default: return 0;
    }
}

// Reads the header; false for anything that is not a classic TIFF or a BigTIFF.
inline bool ReadTiffLayout(const QByteArray& file, TiffLayout* layout)
{
    if (file.size() < 8)
        return false;
    TiffLayout l;
    if (file.startsWith("MM"))
        l.bigEndian = true;
    else if (!file.startsWith("II"))
        return false;
    const TiffBytes r(file, l.bigEndian);
    const uint64_t magic = r.Get(2, 2);
    l.bigTiff = magic == 43;
    if (magic != 42 && !l.bigTiff)
        return false;
    if (l.bigTiff && (!r.Has(0, 16) || r.Get(4, 2) != 8))
        return false;
    l.countSize = l.bigTiff ? 8 : 2;
    l.entrySize = l.bigTiff ? 20 : 12;
    l.valueSize = l.bigTiff ? 8 : 4;
    l.firstIfd = l.bigTiff ? r.Get(8, 8) : r.Get(4, 4);
    *layout = l;
    return true;
}

// The entries of the directory at `offset`, in file order. False (and `entries`
// cleared) when the directory is empty, declares too many entries or its table does
// not lie wholly inside the file. The value bytes of an entry are not checked here:
// ask ValueInside for the entries you read.
inline bool ReadTiffDirectory(const TiffBytes& r, const TiffLayout& l, uint64_t offset,
                              std::vector<TiffEntry>* entries)
{
    entries->clear();
    if (!r.Has(offset, uint64_t(l.countSize)))
        return false;
    const uint64_t count = r.Get(offset, l.countSize);
    const uint64_t first = offset + uint64_t(l.countSize);
    if (count == 0 || count > MAX_TIFF_ENTRIES || !r.Has(first, count * uint64_t(l.entrySize)))
        return false;
    entries->reserve(size_t(count));
    for (uint64_t i = 0; i < count; ++i) {
        TiffEntry e;
        e.at = first + i * uint64_t(l.entrySize);
        e.tag = uint16_t(r.Get(e.at, 2));
        e.type = uint16_t(r.Get(e.at + 2, 2));
        e.count = r.Get(e.at + 4, l.valueSize);
        const uint64_t field = e.at + 4 + uint64_t(l.valueSize);
        const int size = TiffTypeSize(e.type);
        // Values of an unknown type, or too many to fit, are reached through the offset.
        const bool fits = size > 0 && e.count <= uint64_t(l.valueSize) / uint64_t(size);
        e.valueAt = fits ? field : r.Get(field, l.valueSize);
        entries->push_back(e);
    }
    return true;
}

// True when the entry's `count` values of its type lie wholly inside the file.
inline bool ValueInside(const TiffBytes& r, const TiffEntry& e)
{
    const uint64_t size = uint64_t(TiffTypeSize(e.type));
    if (size == 0 || e.count > uint64_t(r.Data().size()) / size)
        return false;
    return r.Has(e.valueAt, e.count * size);
}

enum class SubDir { Absent, Found, Broken };

// Follows the pointer `tag` of the first directory. A pointer of the wrong shape
// counts as absent (libtiff does not follow it either); one that leads outside the
// file is broken.
inline SubDir ReadSubDirectory(const TiffBytes& r, const TiffLayout& l, const std::vector<TiffEntry>& ifd0,
                               uint16_t tag, std::vector<TiffEntry>* entries)
{
    for (const TiffEntry& e : ifd0) {
        if (e.tag != tag)
            continue;
        // LONG or IFD, and in a BigTIFF also LONG8 or IFD8.
        const bool shape = e.count == 1 && (e.type == 4 || e.type == 13 || e.type == 16 || e.type == 18);
        if (!shape)
            return SubDir::Absent;
        if (!ValueInside(r, e))
            return SubDir::Broken;
        const uint64_t offset = r.Get(e.valueAt, TiffTypeSize(e.type));
        if (offset == 0)
            return SubDir::Absent;
        return ReadTiffDirectory(r, l, offset, entries) ? SubDir::Found : SubDir::Broken;
    }
    return SubDir::Absent;
}

} // namespace TiffSafety
