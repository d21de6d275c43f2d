// Whether a TIFF's pixel data can hold the image its first directory declares,
// and whether every strip it names lies inside the file.
//
// FreeImage allocates the whole bitmap from the header before libtiff reads one
// strip, so a file of a few hundred bytes declaring 20000 x 20000 pixels costs
// gigabytes. The image's bytes are compared with what the strips or tiles can
// give: their byte counts, each cut at the end of the file, times the most the
// compression can expand (a bound of the coding itself, with a wide margin), plus
// a small allowance so tiny images never trip the check.
//
// A strip that runs past the end of the file belongs to a cut file or to a
// directory that lies about it; libtiff then quietly guesses the strip's size
// from the image's, and the picture opens without a word from FreeImage.
#include "pipeline/tiffdirectory.h"
#include "pipeline/tiffsafety.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace TiffSafety {
namespace {

constexpr uint16_t TAG_WIDTH = 256, TAG_HEIGHT = 257, TAG_BITS = 258, TAG_COMPRESSION = 259;
constexpr uint16_t TAG_STRIP_OFFSETS = 273, TAG_SAMPLES = 277, TAG_STRIP_BYTES = 279;
constexpr uint16_t TAG_TILE_OFFSETS = 324, TAG_TILE_BYTES = 325;
constexpr double ALLOWANCE_BYTES = 65536.0;

const TiffEntry* Find(const std::vector<TiffEntry>& entries, uint16_t tag)
{
    for (const TiffEntry& e : entries) // libtiff keeps the first of repeated tags
        if (e.tag == tag)
            return &e;
    return nullptr;
}

bool IsUnsignedInteger(uint16_t type) { return type == 1 || type == 3 || type == 4 || type == 16; }

// Element `i` of an unsigned integer entry; false when it is not one or lies outside.
bool Element(const TiffBytes& r, const TiffEntry& e, uint64_t i, uint64_t* value)
{
    if (!IsUnsignedInteger(e.type) || i >= e.count || !ValueInside(r, e))
        return false;
    const int size = TiffTypeSize(e.type);
    *value = r.Get(e.valueAt + i * uint64_t(size), size);
    return true;
}

uint64_t ValueOr(const TiffBytes& r, const std::vector<TiffEntry>& entries, uint16_t tag, uint64_t fallback)
{
    const TiffEntry* e = Find(entries, tag);
    uint64_t v = 0;
    return e && Element(r, *e, 0, &v) ? v : fallback;
}

// The most bytes one stored byte can become under a compression scheme.
double Expansion(uint64_t compression, uint64_t width)
{
    switch (compression) {
    case 1: return 1.0;                      // none
    case 32773: return 64.0;                 // PackBits: 2 bytes give at most 128
    case 8: case 32946: return 2048.0;       // Deflate: at most about 1032
    case 5: return 4096.0;                   // LZW: a 12-bit code gives at most 4096 bytes
    case 6: case 7: return 4096.0;           // JPEG: a few bits per block of 64 samples
    case 2: case 3: case 4:                  // CCITT: at least a bit per row
        return std::max(64.0, double(width));
    default: return 65536.0;                 // schemes without a tight bound
    }
}

// What the first directory's strips or tiles hold, as far as the file goes.
struct SStrips {
    bool known = false;      // false when the walk cannot read the directory
    bool pixels = false;     // the directory names its strips or tiles
    bool readable = true;    // their offset and count lists could be read
    bool inside = true;      // every one starts and ends inside the file
    double stored = 0.0;     // their byte counts, each cut at the end of the file
    double imageBytes = 0.0; // width x height x samples x bits / 8
    uint64_t width = 0;
    uint64_t compression = 1;
};

SStrips ReadStrips(const QByteArray& file)
{
    SStrips s;
    TiffLayout layout;
    if (!ReadTiffLayout(file, &layout))
        return s;
    const TiffBytes r(file, layout.bigEndian);
    std::vector<TiffEntry> ifd;
    if (!ReadTiffDirectory(r, layout, layout.firstIfd, &ifd))
        return s;
    s.width = ValueOr(r, ifd, TAG_WIDTH, 0);
    const uint64_t height = ValueOr(r, ifd, TAG_HEIGHT, 0);
    if (s.width == 0 || height == 0)
        return s;
    s.known = true;
    const uint64_t samples = std::max<uint64_t>(1, ValueOr(r, ifd, TAG_SAMPLES, 1));
    const uint64_t bits = std::max<uint64_t>(1, ValueOr(r, ifd, TAG_BITS, 1));
    s.imageBytes = double(s.width) * double(height) * double(samples) * double(bits) / 8.0;
    s.compression = ValueOr(r, ifd, TAG_COMPRESSION, 1);

    const bool tiled = Find(ifd, TAG_TILE_BYTES) || Find(ifd, TAG_TILE_OFFSETS);
    const TiffEntry* offsets = Find(ifd, tiled ? TAG_TILE_OFFSETS : TAG_STRIP_OFFSETS);
    const TiffEntry* counts = Find(ifd, tiled ? TAG_TILE_BYTES : TAG_STRIP_BYTES);
    const uint64_t fileSize = uint64_t(file.size());
    s.pixels = offsets != nullptr;
    if (!offsets)
        return s;
    if (!counts) {
        s.stored = double(fileSize); // libtiff estimates missing counts from the file
        return s;
    }
    if (!ValueInside(r, *counts) || !ValueInside(r, *offsets)) {
        s.readable = false;
        return s;
    }
    const uint64_t n = std::min(counts->count, offsets->count);
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t at = 0, bytes = 0;
        if (!Element(r, *offsets, i, &at) || !Element(r, *counts, i, &bytes)) {
            s.readable = false;
            return s;
        }
        if (at < fileSize)
            s.stored += double(std::min(bytes, fileSize - at));
        if (at > fileSize || bytes > fileSize - at)
            s.inside = false;
    }
    return s;
}

} // namespace

bool DataCoversImage(const QByteArray& file)
{
    const SStrips s = ReadStrips(file);
    if (!s.known)
        return true;
    if (!s.pixels || !s.readable)
        return false; // no pixel data at all, or none that can be found
    return s.imageBytes <= s.stored * Expansion(s.compression, s.width) + ALLOWANCE_BYTES;
}

bool StripsEndInsideFile(const QByteArray& file)
{
    const SStrips s = ReadStrips(file);
    return !s.known || (s.readable && s.inside);
}

} // namespace TiffSafety
