// The bounded source and the sniffers of PNG, JPEG, TIFF, Radiance HDR and
// Photoshop headers (OpenEXR has its own file). Every length read from a file is
// compared with what is left of the file before it is used.
#include "pipeline/imageheader.h"

#include "pipeline/tiffdirectory.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>
#include <unistd.h>

namespace ImageHeader {

// ---- Source --------------------------------------------------------------------

CSource::CSource(const QByteArray& bytes) : m_bytes(bytes), m_size(uint64_t(bytes.size())) {}

CSource::CSource(QFile& file) : m_file(&file), m_size(uint64_t(std::max<qint64>(0, file.size()))) {}

size_t CSource::ReadSome(uint64_t offset, void* out, size_t n)
{
    if (offset >= m_size)
        return 0;
    n = size_t(std::min<uint64_t>(n, m_size - offset));
    if (!m_file) {
        std::memcpy(out, m_bytes.constData() + offset, n);
        return n;
    }
    // pread, not QFile's buffered read: a walk of many small reads far apart would
    // otherwise fetch a full buffer at every seek.
    size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(m_file->handle(), static_cast<char*>(out) + done, n - done, off_t(offset + done));
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

bool CSource::Read(uint64_t offset, void* out, size_t n) { return n == 0 || ReadSome(offset, out, n) == n; }

bool CSource::U8(uint64_t at, uint8_t* v) { return Read(at, v, 1); }

bool CSource::U16BE(uint64_t at, uint16_t* v)
{
    uint8_t b[2];
    if (!Read(at, b, 2))
        return false;
    *v = uint16_t(b[0] << 8 | b[1]);
    return true;
}

bool CSource::U32BE(uint64_t at, uint32_t* v)
{
    uint8_t b[4];
    if (!Read(at, b, 4))
        return false;
    *v = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    return true;
}

bool CSource::U32LE(uint64_t at, uint32_t* v)
{
    uint8_t b[4];
    if (!Read(at, b, 4))
        return false;
    *v = uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
    return true;
}

bool CSource::I32LE(uint64_t at, int32_t* v)
{
    uint32_t u = 0;
    if (!U32LE(at, &u))
        return false;
    *v = int32_t(u);
    return true;
}

bool CSource::U64LE(uint64_t at, uint64_t* v)
{
    uint32_t lo = 0, hi = 0;
    if (!U32LE(at, &lo) || !U32LE(at + 4, &hi))
        return false;
    *v = uint64_t(hi) << 32 | lo;
    return true;
}

QByteArray CSource::Whole()
{
    if (!m_file)
        return m_bytes;
    if (m_size == 0 || m_size > uint64_t(std::numeric_limits<qsizetype>::max()))
        return QByteArray();
    if (uchar* mapped = m_file->map(0, qint64(m_size)))
        return QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(m_size));
    return QByteArray();
}

namespace {

SHeader Outcome(EOutcome outcome)
{
    SHeader h;
    h.outcome = outcome;
    return h;
}

SHeader Sized(uint64_t width, uint64_t height, unsigned bytesPerPixel)
{
    SHeader h;
    h.outcome = width && height ? EOutcome::Sized : EOutcome::Damaged;
    h.width = width;
    h.height = height;
    h.decodedBytesPerPixel = bytesPerPixel;
    return h;
}

bool Starts(CSource& s, const char* signature)
{
    const size_t n = std::strlen(signature);
    char head[16] = {};
    return n <= sizeof(head) && s.Read(0, head, n) && std::memcmp(head, signature, n) == 0;
}

} // namespace

// ---- PNG -------------------------------------------------------------------------

SHeader SniffPng(CSource& s)
{
    if (!Starts(s, "\x89PNG\r\n\x1a\n"))
        return Outcome(EOutcome::NotThisKind);
    uint32_t length = 0, width = 0, height = 0;
    uint8_t type[4] = {}, depth = 0, colour = 0;
    if (!s.U32BE(8, &length) || !s.Read(12, type, 4) || !s.U32BE(16, &width) || !s.U32BE(20, &height) ||
        !s.U8(24, &depth) || !s.U8(25, &colour) || length != 13 || std::memcmp(type, "IHDR", 4) != 0)
        return Outcome(EOutcome::Damaged);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return Outcome(EOutcome::Damaged);
    const bool sixteen = depth == 16;
    const bool lowDepth = depth == 1 || depth == 2 || depth == 4;
    unsigned bytes = 0; // FreeImage's bitmap: grey and palette 8 or 16 bit, the rest RGB(A) 8 or 16 bit
    switch (colour) {
    case 0: bytes = (lowDepth || depth == 8 || sixteen) ? (sixteen ? 2 : 1) : 0; break;
    case 2: bytes = depth == 8 ? 3 : sixteen ? 6 : 0; break;
    case 3: bytes = (lowDepth || depth == 8) ? 4 : 0; break; // a palette with transparency becomes RGBA
    case 4: case 6: bytes = depth == 8 ? 4 : sixteen ? 8 : 0; break;
    default: break;
    }
    return bytes ? Sized(width, height, bytes) : Outcome(EOutcome::Damaged);
}

// ---- JPEG ------------------------------------------------------------------------

namespace {

constexpr uint64_t MAX_JPEG_SEGMENTS = 1u << 20;
// Bytes between segments libjpeg skips with a warning; more is no JPEG structure.
constexpr uint64_t MAX_JPEG_GARBAGE = 4096;

bool IsFrame(uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Follows entropy-coded data from `pos` to the next marker (stuffed bytes and
// restart markers belong to the data). True with *marker at its FF; false when
// the file ends first. *dataBytes: how many bytes were passed.
bool NextMarker(CSource& s, uint64_t pos, uint64_t* marker, uint64_t* dataBytes)
{
    const uint64_t start = pos;
    std::vector<uint8_t> chunk(64 * 1024);
    for (;;) {
        const size_t n = s.ReadSome(pos, chunk.data(), chunk.size());
        if (n == 0) {
            *dataBytes = pos - start;
            return false;
        }
        size_t i = 0;
        while (i < n) {
            const auto* ff = static_cast<const uint8_t*>(std::memchr(chunk.data() + i, 0xFF, n - i));
            if (!ff)
                break;
            const size_t j = size_t(ff - chunk.data());
            uint8_t next = 0;
            if (j + 1 < n)
                next = chunk[j + 1];
            else if (!s.U8(pos + j + 1, &next)) {
                *dataBytes = pos + j - start;
                return false;
            }
            if (next == 0xFF) { // fill byte: the next FF may start the marker
                i = j + 1;
                continue;
            }
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                i = j + 2;
                continue;
            }
            *marker = pos + j;
            *dataBytes = pos + j - start;
            return true;
        }
        pos += n;
    }
}

} // namespace

SHeader SniffJpeg(CSource& s, bool toEnd)
{
    uint8_t soi[2] = {};
    if (!s.Read(0, soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8)
        return Outcome(EOutcome::NotThisKind);
    SHeader frame = Outcome(EOutcome::Damaged);
    bool haveFrame = false, scanned = false;
    uint64_t metadata = 0;
    // The file ends inside the structure: a cut-off picture once a scan has data.
    const auto ended = [&]() {
        if (!scanned || !haveFrame)
            return Outcome(EOutcome::Damaged);
        frame.cutOff = true;
        return frame;
    };
    uint64_t pos = 2;
    for (uint64_t segments = 0;; ++segments) {
        if (segments > MAX_JPEG_SEGMENTS)
            return Outcome(EOutcome::Damaged);
        uint8_t b = 0;
        for (uint64_t skipped = 0;; ++skipped, ++pos) {
            if (!s.U8(pos, &b))
                return ended();
            if (b == 0xFF)
                break;
            if (skipped >= MAX_JPEG_GARBAGE)
                return Outcome(EOutcome::Damaged);
        }
        uint8_t code = 0xFF;
        while (code == 0xFF)
            if (!s.U8(++pos, &code))
                return ended();
        ++pos;
        if (code == 0xD9)
            return scanned && haveFrame ? frame : Outcome(EOutcome::Damaged);
        if (code == 0x00)
            continue; // libjpeg counts FF 00 between segments as extraneous bytes, as we do
        if (code == 0xD8)
            return Outcome(EOutcome::Damaged);
        if ((code >= 0xD0 && code <= 0xD7) || code == 0x01)
            continue; // markers without a length
        uint16_t length = 0;
        if (!s.U16BE(pos, &length))
            return ended();
        if (length < 2)
            return Outcome(EOutcome::Damaged);
        if (length > s.Size() - pos)
            return ended();
        if (!scanned && (code >= 0xE0 || code == 0xFE) && code != 0xFF) {
            metadata += length;
            if (metadata > MAX_JPEG_METADATA_BYTES) {
                SHeader h = Outcome(EOutcome::TooMuchMetadata);
                h.metadataBytes = metadata;
                return h;
            }
        }
        if (IsFrame(code)) {
            uint8_t precision = 0, components = 0;
            uint16_t height = 0, width = 0;
            if (haveFrame || !s.U8(pos + 2, &precision) || !s.U16BE(pos + 3, &height) ||
                !s.U16BE(pos + 5, &width) || !s.U8(pos + 7, &components) || components < 1 || components > 4 ||
                length != 8 + 3 * components || width == 0 || height == 0)
                return Outcome(EOutcome::Damaged);
            frame = Sized(width, height, components);
            haveFrame = true;
        }
        if (code == 0xDA) {
            if (!haveFrame)
                return Outcome(EOutcome::Damaged);
            frame.metadataBytes = metadata;
            if (!toEnd)
                return frame;
            uint64_t marker = 0, data = 0;
            const bool found = NextMarker(s, pos + length, &marker, &data);
            if (!scanned && data == 0 && !found)
                return Outcome(EOutcome::Damaged); // a scan header with no picture behind it
            scanned = true;
            if (!found)
                return ended();
            pos = marker;
            continue;
        }
        pos += length;
    }
}

// ---- TIFF ------------------------------------------------------------------------

SHeader SniffTiff(CSource& s)
{
    using namespace TiffSafety;
    const QByteArray file = s.Whole();
    TiffLayout layout;
    if (!ReadTiffLayout(file, &layout))
        return Outcome(EOutcome::NotThisKind);
    const TiffBytes r(file, layout.bigEndian);
    std::vector<TiffEntry> entries;
    if (!ReadTiffDirectory(r, layout, layout.firstIfd, &entries))
        return Outcome(EOutcome::Damaged);
    // The first value of an unsigned integer entry (libtiff keeps the first of repeated tags).
    const auto value = [&](uint16_t tag, uint64_t fallback, bool* present) {
        for (const TiffEntry& e : entries) {
            if (e.tag != tag)
                continue;
            const bool integer = e.type == 1 || e.type == 3 || e.type == 4 || e.type == 16;
            if (!integer || e.count == 0 || !ValueInside(r, e))
                break;
            if (present)
                *present = true;
            return r.Get(e.valueAt, TiffTypeSize(e.type));
        }
        return fallback;
    };
    bool hasWidth = false, hasHeight = false;
    const uint64_t width = value(256, 0, &hasWidth), height = value(257, 0, &hasHeight);
    const uint64_t samples = value(277, 1, nullptr), bits = value(258, 1, nullptr);
    if (!hasWidth || !hasHeight || width > 0xFFFFFFFFu || height > 0xFFFFFFFFu || samples == 0 || samples > 64 ||
        bits == 0 || bits > 64)
        return Outcome(EOutcome::Damaged);
    // Grey with alpha becomes RGBA in FreeImage; everything else keeps its samples.
    const uint64_t perSample = (bits + 7) / 8;
    const uint64_t bytes = std::max<uint64_t>(1, (samples == 2 ? 4 : samples) * perSample);
    return Sized(width, height, unsigned(std::min<uint64_t>(bytes, 64 * 8)));
}

// ---- Radiance HDR -------------------------------------------------------------------

namespace {

constexpr size_t MAX_HDR_HEADER = 64 * 1024;

// A decimal number of at most nine digits from text[*i]; false when there is none.
bool Number(const QByteArray& text, qsizetype* i, uint64_t* value)
{
    qsizetype j = *i;
    uint64_t v = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - *i < 9)
        v = v * 10 + uint64_t(text[j++] - '0');
    if (j == *i || (j < text.size() && text[j] >= '0' && text[j] <= '9'))
        return false;
    *i = j;
    *value = v;
    return true;
}

} // namespace

SHeader SniffHdr(CSource& s)
{
    if (!Starts(s, "#?"))
        return Outcome(EOutcome::NotThisKind);
    QByteArray text(qsizetype(std::min<uint64_t>(MAX_HDR_HEADER, s.Size())), '\0');
    text.resize(qsizetype(s.ReadSome(0, text.data(), size_t(text.size()))));
    if (!text.startsWith("#?RADIANCE") && !text.startsWith("#?RGBE"))
        return Outcome(EOutcome::NotThisKind);
    // The header ends with an empty line; the resolution line follows.
    const qsizetype blank = text.indexOf("\n\n");
    if (blank < 0)
        return Outcome(EOutcome::Damaged);
    const qsizetype start = blank + 2;
    const qsizetype end = text.indexOf('\n', start);
    if (end < 0)
        return Outcome(EOutcome::Damaged);
    const QByteArray line = text.mid(start, end - start);
    // "-Y h +X w" and the seven other orders and signs of the two axes.
    uint64_t first = 0, second = 0;
    qsizetype i = 0;
    const auto axis = [&](char* name) {
        if (i + 2 >= line.size() || (line[i] != '-' && line[i] != '+') || (line[i + 1] != 'X' && line[i + 1] != 'Y') ||
            line[i + 2] != ' ')
            return false;
        *name = line[i + 1];
        i += 3;
        return true;
    };
    char a = 0, b = 0;
    if (!axis(&a) || !Number(line, &i, &first) || i >= line.size() || line[i++] != ' ' || !axis(&b) ||
        !Number(line, &i, &second) || i != line.size() || a == b)
        return Outcome(EOutcome::Damaged);
    const uint64_t height = a == 'Y' ? first : second, width = a == 'Y' ? second : first;
    return Sized(width, height, 12);
}

// ---- Photoshop ---------------------------------------------------------------------

namespace {

// Forward reads of a source through a small buffer, for walks that touch every
// few bytes of a long stretch.
class CForward {
public:
    CForward(CSource& s, uint64_t pos) : m_s(s), m_pos(pos) {}
    uint64_t Pos() const { return m_pos; }
    bool U8(uint8_t* v)
    {
        if (m_pos < m_start || m_pos >= m_start + m_filled) {
            m_start = m_pos;
            m_filled = m_s.ReadSome(m_pos, m_buffer.data(), m_buffer.size());
            if (m_filled == 0)
                return false;
        }
        *v = m_buffer[size_t(m_pos++ - m_start)];
        return true;
    }
    bool Skip(uint64_t n)
    {
        if (n > m_s.Size() - std::min(m_pos, m_s.Size()))
            return false;
        m_pos += n;
        return true;
    }
    bool Big(unsigned bytes, uint64_t* v)
    {
        *v = 0;
        for (unsigned i = 0; i < bytes; ++i) {
            uint8_t b = 0;
            if (!U8(&b))
                return false;
            *v = *v << 8 | b;
        }
        return true;
    }

private:
    CSource& m_s;
    uint64_t m_pos;
    uint64_t m_start = 0;
    size_t m_filled = 0;
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(64 * 1024);
};

// One PackBits row of `count` bytes at the reader: it must unpack to exactly
// rowBytes without a packet running past the row or past its count (FreeImage's
// unpacker writes and reads on regardless). No-op packets may follow.
bool PackBitsRowFits(CForward& in, uint64_t count, uint64_t rowBytes)
{
    uint64_t produced = 0;
    while (count > 0) {
        uint8_t header = 0;
        if (!in.U8(&header))
            return false;
        --count;
        if (header == 128)
            continue;
        const uint64_t n = header < 128 ? uint64_t(header) + 1 : 257u - header;
        const uint64_t stored = header < 128 ? n : 1;
        if (stored > count || n > rowBytes - produced || !in.Skip(stored))
            return false;
        count -= stored;
        produced += n;
    }
    return produced == rowBytes;
}

// The merged picture after the compression word at `pos`: raw rows, or a table of
// PackBits row lengths (2 bytes each, 4 in a large document) and the rows it counts.
bool PsdDataHoldsPicture(CSource& s, uint64_t pos, uint16_t compression, uint64_t rows, uint64_t rowBytes,
                         bool large)
{
    const uint64_t left = s.Size() - std::min(pos, s.Size());
    if (compression == 0)
        return rowBytes <= left / std::max<uint64_t>(rows, 1);
    // Photoshop writes the merged picture raw or PackBits; FreeImage fills nothing for ZIP.
    if (compression != 1)
        return false;
    const unsigned countBytes = large ? 4 : 2;
    if (rows > left / countBytes)
        return false;
    CForward table(s, pos), data(s, pos + rows * countBytes);
    for (uint64_t row = 0; row < rows; ++row) {
        uint64_t count = 0;
        if (!table.Big(countBytes, &count) || !PackBitsRowFits(data, count, rowBytes))
            return false;
    }
    return true;
}

} // namespace

SHeader SniffPsd(CSource& s, bool pixels)
{
    if (!Starts(s, "8BPS"))
        return Outcome(EOutcome::NotThisKind);
    uint16_t version = 0, channels = 0, depth = 0, mode = 0;
    uint32_t height = 0, width = 0;
    if (!s.U16BE(4, &version) || !s.U16BE(12, &channels) || !s.U32BE(14, &height) || !s.U32BE(18, &width) ||
        !s.U16BE(22, &depth) || !s.U16BE(24, &mode))
        return Outcome(EOutcome::Damaged);
    const uint32_t maxSide = version == 2 ? 300000 : 30000;
    if ((version != 1 && version != 2) || channels < 1 || channels > 56 || width < 1 || height < 1 ||
        width > maxSide || height > maxSide || (depth != 1 && depth != 8 && depth != 16 && depth != 32) || mode > 9)
        return Outcome(EOutcome::Damaged);
    // Colour mode data, image resources, layers and masks: each a length that must
    // stay inside the file; the image data's compression word follows.
    uint64_t pos = 26;
    for (int section = 0; section < 3; ++section) {
        uint64_t length = 0;
        uint32_t word = 0;
        if (section == 2 && version == 2) {
            uint32_t high = 0;
            if (!s.U32BE(pos, &high) || !s.U32BE(pos + 4, &word))
                return Outcome(EOutcome::Damaged);
            length = uint64_t(high) << 32 | word;
            pos += 8;
        } else {
            if (!s.U32BE(pos, &word))
                return Outcome(EOutcome::Damaged);
            length = word;
            pos += 4;
        }
        if (length > s.Size() - std::min(pos, s.Size()))
            return Outcome(EOutcome::Damaged);
        pos += length;
    }
    uint16_t compression = 0;
    if (!s.U16BE(pos, &compression) || compression > 3)
        return Outcome(EOutcome::Damaged);
    const uint64_t rowBytes = depth == 1 ? (uint64_t(width) + 7) / 8 : uint64_t(width) * (depth / 8);
    if (pixels && !PsdDataHoldsPicture(s, pos + 2, compression, uint64_t(channels) * height, rowBytes, version == 2))
        return Outcome(EOutcome::Damaged);
    const unsigned perChannel = std::max(1u, unsigned(depth) / 8);
    return Sized(width, height, std::min<unsigned>(channels, 4) * perChannel);
}

SHeader Sniff(EKind kind, CSource& source, bool toEnd, bool pixels)
{
    switch (kind) {
    case EKind::Png: return SniffPng(source);
    case EKind::Jpeg: return SniffJpeg(source, toEnd);
    case EKind::Tiff: return SniffTiff(source);
    case EKind::Exr: return SniffExr(source);
    case EKind::Hdr: return SniffHdr(source);
    case EKind::Psd: return SniffPsd(source, pixels);
    }
    return Outcome(EOutcome::NotThisKind);
}

} // namespace ImageHeader
