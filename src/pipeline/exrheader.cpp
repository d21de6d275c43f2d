// A bounded walk over an OpenEXR file's header(s) and chunk offset table.
//
// The packaged OpenEXR header reader trusts every attribute's size, and
// FreeImage's stream ignores a short read, so an attribute that runs past the
// end of the file loops for ever. Here each name, type and value must lie inside
// the file, the attributes whose layout OpenEXR fixes must have exactly that size,
// the channel list and windows must make sense, and every chunk the offset table
// names must start (in a single-part file also end) inside the file. Only then may
// FreeImage see the file.
#include "pipeline/imageheader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ImageHeader {
namespace {

constexpr uint32_t FLAG_TILED = 0x200, FLAG_LONG_NAMES = 0x400, FLAG_DEEP = 0x800, FLAG_MULTIPART = 0x1000;
constexpr int MAX_ATTRIBUTES = 1024;
constexpr int MAX_CHANNELS = 1024;
constexpr int MAX_PARTS = 64;
constexpr uint32_t MAX_TILE_SIDE = 1u << 20;

// A NUL-terminated string of 1..maxLength characters at `pos`; the position after it.
bool Text(CSource& s, uint64_t* pos, size_t maxLength, std::string* out)
{
    char buffer[257] = {};
    const size_t n = s.ReadSome(*pos, buffer, maxLength + 1);
    const void* nul = std::memchr(buffer, 0, n);
    if (!nul)
        return false;
    out->assign(buffer, size_t(static_cast<const char*>(nul) - buffer));
    *pos += out->size() + 1;
    return true;
}

// Sizes of the attribute types whose layout OpenEXR fixes.
int FixedSize(const std::string& type)
{
    static const struct {
        const char* name;
        int size;
    } table[] = {{"int", 4},       {"float", 4},     {"double", 8},         {"v2i", 8},        {"v2f", 8},
                 {"v2d", 16},      {"v3i", 12},      {"v3f", 12},           {"v3d", 24},       {"box2i", 16},
                 {"box2f", 16},    {"m33f", 36},     {"m33d", 72},          {"m44f", 64},      {"m44d", 128},
                 {"rational", 8},  {"timecode", 8},  {"keycode", 28},       {"chromaticities", 32},
                 {"envmap", 1},    {"compression", 1}, {"lineOrder", 1},    {"deepImageState", 1},
                 {"tiledesc", 9}};
    for (const auto& t : table)
        if (type == t.name)
            return t.size;
    return -1;
}

// Scan lines per chunk of each compression method (none, RLE, ZIPS, ZIP, PIZ,
// PXR24, B44, B44A, DWAA, DWAB).
constexpr int LINES_PER_CHUNK[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};

struct SPart {
    bool channels = false, data = false, display = false, compressionSeen = false, tiles = false;
    bool alpha = false, deep = false, tiledType = false;
    int compression = -1;
    int64_t xMin = 0, yMin = 0, xMax = -1, yMax = -1;
    uint32_t tileX = 0, tileY = 0;
    int levelMode = 0, roundingMode = 0;
    int64_t chunkCount = -1;
};

bool Window(CSource& s, uint64_t at, int64_t box[4])
{
    for (int i = 0; i < 4; ++i) {
        int32_t v = 0;
        if (!s.I32LE(at + uint64_t(4 * i), &v))
            return false;
        box[i] = v;
    }
    return box[2] >= box[0] && box[3] >= box[1];
}

// The channel list in [pos, end): names, pixel types and sampling, then a NUL.
bool Channels(CSource& s, uint64_t pos, uint64_t end, size_t maxName, SPart* part)
{
    for (int n = 0;; ++n) {
        uint8_t first = 0;
        if (pos >= end || !s.U8(pos, &first))
            return false;
        if (first == 0)
            return n > 0 && pos + 1 == end;
        std::string name;
        if (n >= MAX_CHANNELS || !Text(s, &pos, maxName, &name) || pos + 16 > end)
            return false;
        int32_t type = 0, xs = 0, ys = 0;
        if (!s.I32LE(pos, &type) || !s.I32LE(pos + 8, &xs) || !s.I32LE(pos + 12, &ys) || type < 0 || type > 2 ||
            xs < 1 || ys < 1)
            return false;
        if (name == "A" || (name.size() > 2 && name.compare(name.size() - 2, 2, ".A") == 0))
            part->alpha = true;
        pos += 16;
    }
}

// One attribute's value of `size` bytes at `pos`, checked by its type.
bool Attribute(CSource& s, const std::string& name, const std::string& type, uint64_t pos, uint32_t size,
               size_t maxName, SPart* part)
{
    const int fixed = FixedSize(type);
    if (fixed >= 0 && uint32_t(fixed) != size)
        return false;
    if (type == "chlist") {
        part->channels = part->channels || name == "channels";
        return Channels(s, pos, pos + size, maxName, part);
    }
    if (type == "box2i") {
        int64_t box[4];
        if (!Window(s, pos, box))
            return false;
        if (name == "dataWindow") {
            part->data = true;
            part->xMin = box[0], part->yMin = box[1], part->xMax = box[2], part->yMax = box[3];
        }
        part->display = part->display || name == "displayWindow";
        return true;
    }
    uint8_t byte = 0;
    if (type == "compression") {
        if (!s.U8(pos, &byte) || byte > 9)
            return false;
        if (name == "compression") {
            part->compression = byte;
            part->compressionSeen = true;
        }
        return true;
    }
    if (type == "lineOrder")
        return s.U8(pos, &byte) && byte <= 2;
    if (type == "tiledesc") {
        uint32_t x = 0, y = 0;
        if (!s.U32LE(pos, &x) || !s.U32LE(pos + 4, &y) || !s.U8(pos + 8, &byte) || x < 1 || y < 1 ||
            x > MAX_TILE_SIDE || y > MAX_TILE_SIDE || (byte & 0x0F) > 2 || (byte >> 4) > 1)
            return false;
        if (name == "tiles") {
            part->tiles = true;
            part->tileX = x, part->tileY = y;
            part->levelMode = byte & 0x0F, part->roundingMode = byte >> 4;
        }
        return true;
    }
    if (type == "preview") {
        uint32_t w = 0, h = 0;
        return size >= 8 && s.U32LE(pos, &w) && s.U32LE(pos + 4, &h) && uint64_t(w) * h * 4 + 8 == size;
    }
    if (type == "floatvector")
        return size % 4 == 0;
    if (type == "stringvector") {
        for (uint64_t at = pos; at < pos + size;) {
            int32_t n = 0;
            if (!s.I32LE(at, &n) || n < 0 || uint64_t(n) > pos + size - at - 4)
                return false;
            at += 4 + uint64_t(n);
        }
        return true;
    }
    if (type == "string" && name == "type") {
        char value[16] = {};
        const size_t n = s.ReadSome(pos, value, std::min<size_t>(size, sizeof(value) - 1));
        const std::string kind(value, n);
        part->deep = kind.rfind("deep", 0) == 0;
        part->tiledType = kind == "tiledimage";
        return true;
    }
    if (type == "int" && name == "chunkCount") {
        int32_t n = 0;
        if (!s.I32LE(pos, &n) || n < 1)
            return false;
        part->chunkCount = n;
    }
    return true; // other types are opaque bytes inside the file
}

// Walks one header from *pos to its terminating NUL.
bool Header(CSource& s, uint64_t* pos, size_t maxName, SPart* part)
{
    for (int n = 0;; ++n) {
        uint8_t first = 0;
        if (!s.U8(*pos, &first))
            return false;
        if (first == 0) {
            ++*pos;
            return n > 0;
        }
        std::string name, type;
        int32_t size = 0;
        if (n >= MAX_ATTRIBUTES || !Text(s, pos, maxName, &name) || !Text(s, pos, maxName, &type) ||
            !s.I32LE(*pos, &size) || size < 0)
            return false;
        *pos += 4;
        if (uint64_t(size) > s.Size() - std::min(*pos, s.Size()))
            return false; // the value runs past the end of the file
        if (!Attribute(s, name, type, *pos, uint32_t(size), maxName, part))
            return false;
        *pos += uint64_t(size);
    }
}

int64_t LevelSize(int64_t size, int level, bool roundUp)
{
    const int64_t scaled = roundUp ? (size + (int64_t(1) << level) - 1) >> level : size >> level;
    return std::max<int64_t>(1, scaled);
}

int LevelCount(int64_t size, bool roundUp)
{
    int levels = 1;
    while (LevelSize(size, levels - 1, roundUp) > 1)
        ++levels;
    return levels;
}

// Chunks of a single-part file: scan-line blocks, or tiles over every level.
int64_t ChunkCount(const SPart& p, bool tiled)
{
    const int64_t w = p.xMax - p.xMin + 1, h = p.yMax - p.yMin + 1;
    if (!tiled)
        return (h + LINES_PER_CHUNK[p.compression] - 1) / LINES_PER_CHUNK[p.compression];
    const bool up = p.roundingMode == 1;
    // Sums saturate: a count beyond the file's size is refused anyway.
    constexpr int64_t huge = int64_t(1) << 62;
    const auto tilesAt = [&](int lx, int ly) {
        const int64_t lw = LevelSize(w, lx, up), lh = LevelSize(h, ly, up);
        const int64_t across = (lw + p.tileX - 1) / p.tileX, down = (lh + p.tileY - 1) / p.tileY;
        return across > huge / down ? huge : across * down;
    };
    int64_t total = 0;
    const auto add = [&](int64_t n) { total = std::min(huge, total + n); };
    if (p.levelMode == 0)
        add(tilesAt(0, 0));
    else if (p.levelMode == 1)
        for (int l = 0, n = LevelCount(std::max(w, h), up); l < n; ++l)
            add(tilesAt(l, l));
    else
        for (int lx = 0, nx = LevelCount(w, up); lx < nx; ++lx)
            for (int ly = 0, ny = LevelCount(h, up); ly < ny; ++ly)
                add(tilesAt(lx, ly));
    return total;
}

SHeader Refused()
{
    SHeader h;
    h.outcome = EOutcome::Damaged;
    return h;
}

} // namespace

SHeader SniffExr(CSource& s)
{
    uint8_t magic[4] = {};
    uint32_t version = 0;
    if (!s.Read(0, magic, 4) || std::memcmp(magic, "\x76\x2f\x31\x01", 4) != 0) {
        SHeader h;
        h.outcome = EOutcome::NotThisKind;
        return h;
    }
    if (!s.U32LE(4, &version) || (version & 0xFF) != 2 ||
        (version & ~uint32_t(0xFF | FLAG_TILED | FLAG_LONG_NAMES | FLAG_DEEP | FLAG_MULTIPART)) != 0 ||
        (version & FLAG_DEEP))
        return Refused(); // FreeImage reads no deep data
    const bool multipart = version & FLAG_MULTIPART;
    const size_t maxName = (version & FLAG_LONG_NAMES) ? 255 : 31;
    uint64_t pos = 8;
    SPart first;
    int64_t chunks = 0;
    for (int n = 0;; ++n) {
        if (multipart && n > 0) {
            uint8_t next = 0;
            if (!s.U8(pos, &next))
                return Refused();
            if (next == 0) {
                ++pos; // the empty header that ends the list
                break;
            }
        }
        SPart part;
        if (n >= MAX_PARTS || !Header(s, &pos, maxName, &part))
            return Refused();
        const bool tiled = multipart ? part.tiledType : (version & FLAG_TILED) != 0;
        if (!part.channels || !part.data || !part.display || !part.compressionSeen || part.deep ||
            (tiled && !part.tiles) || (multipart && part.chunkCount < 1))
            return Refused();
        const int64_t count = multipart ? part.chunkCount : ChunkCount(part, tiled);
        if (count < 1 || count > int64_t(s.Size() / 8))
            return Refused();
        chunks += count;
        if (n == 0)
            first = part;
        if (!multipart)
            break;
    }
    // The offset table must lie inside the file, and every chunk start after it. A
    // single part's chunks must also end inside it: OpenEXR reads a last block cut
    // short without a word.
    if (uint64_t(chunks) > (s.Size() - std::min(pos, s.Size())) / 8)
        return Refused();
    const uint64_t sizeField = (version & FLAG_TILED) ? 16 : 4; // after the block's y or tile coordinates
    const uint64_t tableEnd = pos + uint64_t(chunks) * 8;
    std::vector<uint8_t> table(64 * 1024);
    for (uint64_t at = pos; at < tableEnd;) {
        const size_t n = size_t(std::min<uint64_t>(table.size(), tableEnd - at));
        if (!s.Read(at, table.data(), n))
            return Refused();
        for (size_t i = 0; i < n; i += 8) {
            uint64_t offset = 0;
            for (int b = 7; b >= 0; --b)
                offset = offset << 8 | table[i + size_t(b)];
            if (offset < tableEnd || offset >= s.Size())
                return Refused();
            uint32_t bytes = 0;
            if (!multipart && (!s.U32LE(offset + sizeField, &bytes) || bytes > s.Size() - offset - sizeField - 4))
                return Refused();
        }
        at += n;
    }
    SHeader h;
    h.outcome = EOutcome::Sized;
    h.width = uint64_t(first.xMax - first.xMin + 1);
    h.height = uint64_t(first.yMax - first.yMin + 1);
    h.decodedBytesPerPixel = first.alpha ? 16 : 12; // FreeImage's RGBA or RGB float bitmap
    return h;
}

} // namespace ImageHeader
