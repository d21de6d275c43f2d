// Small image files written byte by byte for the loader's front door: headers
// that declare what their data does not hold, attributes that run past the end of
// the file, metadata beyond any camera's. Used by the tests and by the fuzz seed
// writer, so the repository keeps no image blobs.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace crafted {

inline void Be32(QByteArray& out, uint32_t v)
{
    const uint32_t be = qToBigEndian(v);
    out.append(reinterpret_cast<const char*>(&be), 4);
}
inline void Be16(QByteArray& out, uint16_t v)
{
    const uint16_t be = qToBigEndian(v);
    out.append(reinterpret_cast<const char*>(&be), 2);
}
inline void Le32(QByteArray& out, uint32_t v)
{
    const uint32_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
inline void Le16(QByteArray& out, uint16_t v)
{
    const uint16_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

// ---- PNG ----------------------------------------------------------------------------

inline void PngChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    Be32(out, uint32_t(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    Be32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// A PNG declaring width x height whose IDAT holds `rows` rows of zeros (all of
// them when rows is -1), deflated; depth and colour type as in IHDR.
inline QByteArray Png(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colour = 2, int64_t rows = -1)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    Be32(ihdr, width);
    Be32(ihdr, height);
    ihdr.append(char(depth)).append(char(colour)).append(char(0)).append(char(0)).append(char(0));
    PngChunk(out, "IHDR", ihdr);
    const int samples = colour == 2 ? 3 : colour == 6 ? 4 : colour == 4 ? 2 : 1;
    const uint64_t rowBytes = 1 + (uint64_t(width) * samples * depth + 7) / 8;
    const uint64_t n = rows < 0 ? height : uint64_t(rows);
    const QByteArray raw(qsizetype(rowBytes * n), '\0');
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray idat(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(idat.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 9);
    idat.resize(qsizetype(size));
    PngChunk(out, "IDAT", idat);
    PngChunk(out, "IEND", QByteArray());
    return out;
}

// ---- JPEG ---------------------------------------------------------------------------

// The JPEG with its frame header's height and width replaced.
inline QByteArray JpegResized(QByteArray jpeg, uint16_t width, uint16_t height)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const uint8_t m = uint8_t(jpeg[i + 1]);
        if (uint8_t(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC1 || m == 0xC2)) {
            jpeg[i + 5] = char(height >> 8), jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8), jpeg[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

// The JPEG with `bytes` of APP1 segments (of at most 64 KB each) after its start marker.
inline QByteArray JpegWithMetadata(const QByteArray& jpeg, uint64_t bytes)
{
    QByteArray segments;
    while (bytes > 0) {
        const uint16_t body = uint16_t(std::min<uint64_t>(bytes, 65533));
        segments.append("\xFF\xE1", 2);
        Be16(segments, uint16_t(body + 2));
        segments.append(QByteArray(body, 'x'));
        bytes -= body;
    }
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// ---- TIFF ---------------------------------------------------------------------------

// An uncompressed 8-bit grey TIFF declaring width x height, with one strip of
// `dataBytes` bytes.
inline QByteArray Tiff(uint32_t width, uint32_t height, uint32_t dataBytes)
{
    QByteArray out("II*\0", 4);
    Le32(out, 8);
    const struct {
        uint16_t tag, type;
        uint32_t value;
    } entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8},          {259, 3, 1}, {262, 3, 1},
                   {273, 4, 0},     {277, 3, 1},      {278, 4, height},     {279, 4, dataBytes}};
    const uint16_t count = sizeof(entries) / sizeof(entries[0]);
    const uint32_t data = 8 + 2 + count * 12 + 4;
    Le16(out, count);
    for (const auto& e : entries) {
        Le16(out, e.tag);
        Le16(out, e.type);
        Le32(out, 1);
        const uint32_t v = e.tag == 273 ? data : e.value;
        if (e.type == 3) {
            Le16(out, uint16_t(v));
            Le16(out, 0);
        } else {
            Le32(out, v);
        }
    }
    Le32(out, 0);
    out.append(QByteArray(qsizetype(dataBytes), '\x80'));
    return out;
}

// A TIFF like Tiff() whose one strip holds `strip` under the compression code
// `compression` (5 LZW, 7 JPEG, 8 Deflate).
inline QByteArray TiffStrip(uint32_t width, uint32_t height, uint16_t compression, const QByteArray& strip)
{
    QByteArray out = Tiff(width, height, uint32_t(strip.size()));
    constexpr int kCompressionValue = 8 + 2 + 3 * 12 + 8; // the fourth entry's value
    out[kCompressionValue] = char(compression & 0xFF);
    out[kCompressionValue + 1] = char(compression >> 8);
    return out.left(out.size() - strip.size()) + strip;
}

// `n` bytes of no structure (a fixed pseudo-random sequence).
inline QByteArray Garbage(qsizetype n, uint32_t seed = 1)
{
    QByteArray out(n, '\0');
    for (qsizetype i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        out[i] = char(seed >> 24);
    }
    return out;
}

// ---- OpenEXR ------------------------------------------------------------------------

// An OpenEXR header written attribute by attribute.
class Exr
{
public:
    explicit Exr(uint32_t flags = 0)
    {
        m_bytes.append("\x76\x2f\x31\x01", 4);
        Le32(m_bytes, 2 | flags);
    }
    Exr& Attribute(const std::string& name, const std::string& type, const QByteArray& value)
    {
        return Raw(name, type, uint32_t(value.size()), value);
    }
    // An attribute whose size field says `size`, whatever follows.
    Exr& Raw(const std::string& name, const std::string& type, uint32_t size, const QByteArray& value)
    {
        m_bytes.append(name.c_str(), qsizetype(name.size() + 1));
        m_bytes.append(type.c_str(), qsizetype(type.size() + 1));
        Le32(m_bytes, size);
        m_bytes.append(value);
        return *this;
    }
    // The attributes every scan-line file needs: half channels, no compression,
    // a width x height data and display window.
    Exr& Standard(int32_t width, int32_t height, const std::string& channels = "BGR")
    {
        QByteArray list;
        for (char c : channels) {
            list.append(c).append('\0');
            Le32(list, 1); // half
            list.append(QByteArray(4, '\0'));
            Le32(list, 1);
            Le32(list, 1);
        }
        list.append('\0');
        Attribute("channels", "chlist", list);
        Attribute("compression", "compression", QByteArray(1, '\0'));
        Attribute("dataWindow", "box2i", Box(0, 0, width - 1, height - 1));
        Attribute("displayWindow", "box2i", Box(0, 0, width - 1, height - 1));
        Attribute("lineOrder", "lineOrder", QByteArray(1, '\0'));
        Attribute("pixelAspectRatio", "float", QByteArray("\x00\x00\x80\x3f", 4));
        Attribute("screenWindowCenter", "v2f", QByteArray(8, '\0'));
        Attribute("screenWindowWidth", "float", QByteArray("\x00\x00\x80\x3f", 4));
        return *this;
    }
    static QByteArray Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        QByteArray b;
        for (int32_t v : {x0, y0, x1, y1})
            Le32(b, uint32_t(v));
        return b;
    }
    // Ends the header and appends an offset table of `chunks` scan lines of
    // `lineBytes` bytes each, pointing at chunks that follow.
    QByteArray WithLines(uint32_t chunks, uint32_t lineBytes) const
    {
        QByteArray out = m_bytes;
        out.append('\0');
        uint64_t at = uint64_t(out.size()) + uint64_t(chunks) * 8;
        for (uint32_t i = 0; i < chunks; ++i) {
            Le32(out, uint32_t(at));
            Le32(out, uint32_t(at >> 32));
            at += 8 + lineBytes;
        }
        for (uint32_t i = 0; i < chunks; ++i) {
            Le32(out, i);
            Le32(out, lineBytes);
            out.append(QByteArray(qsizetype(lineBytes), '\0'));
        }
        return out;
    }
    // The header so far, without its end.
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The 385-byte file that hung the OpenEXR header reader: a well-formed header
// (channels B, G, R half, 16 x 12) and an attribute of an unknown type whose size
// (100) runs past the end of the file.
inline QByteArray ExrAttributePastEnd()
{
    Exr exr;
    exr.Standard(16, 12);
    QByteArray file = exr.Raw("x", "blob", 100, QByteArray()).Bytes();
    file.append(QByteArray(385 - file.size(), '\0'));
    return file;
}

// ---- Radiance HDR and Photoshop -----------------------------------------------------------

// A Radiance header declaring width x height, followed by `dataBytes` bytes.
inline QByteArray Hdr(uint32_t width, uint32_t height, uint32_t dataBytes)
{
    QByteArray out = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + QByteArray::number(height) + " +X " +
                     QByteArray::number(width) + "\n";
    out.append(QByteArray(qsizetype(dataBytes), '\x80'));
    return out;
}

// An uncompressed 8-bit RGB Photoshop file of width x height (a grey ramp), or
// only its header and empty sections when `pixels` is false.
inline QByteArray Psd(uint32_t width, uint32_t height, bool pixels = true)
{
    QByteArray out("8BPS", 4);
    Be16(out, 1);
    out.append(QByteArray(6, '\0'));
    Be16(out, 3);
    Be32(out, height);
    Be32(out, width);
    Be16(out, 8);
    Be16(out, 3); // RGB
    Be32(out, 0); // colour mode data
    Be32(out, 0); // image resources
    Be32(out, 0); // layers and masks
    Be16(out, 0); // raw image data
    if (pixels)
        for (int channel = 0; channel < 3; ++channel)
            for (uint32_t y = 0; y < height; ++y)
                for (uint32_t x = 0; x < width; ++x)
                    out.append(char((x * 255 / std::max(1u, width - 1) + channel * 40) & 0xFF));
    return out;
}

// A PackBits Photoshop file (version 2: a large document, 4-byte row lengths) of
// width x height in `channels` planes of `depth` bits, each row one grey value
// packed in runs of at most 128 bytes.
inline QByteArray PsdPackBits(uint32_t width, uint32_t height, uint16_t depth = 8, uint16_t channels = 3,
                              uint16_t mode = 3, uint16_t version = 1)
{
    QByteArray out("8BPS", 4);
    Be16(out, version);
    out.append(QByteArray(6, '\0'));
    Be16(out, channels);
    Be32(out, height);
    Be32(out, width);
    Be16(out, depth);
    Be16(out, mode);
    Be32(out, 0); // colour mode data
    Be32(out, 0); // image resources
    if (version == 2)
        Be32(out, 0);
    Be32(out, 0); // layers and masks
    Be16(out, 1); // PackBits
    const uint64_t rowBytes = depth == 1 ? (uint64_t(width) + 7) / 8 : uint64_t(width) * (depth / 8);
    QByteArray row;
    for (uint64_t left = rowBytes; left > 0;) {
        const uint64_t n = std::min<uint64_t>(left, 128);
        row.append(n == 1 ? char(0) : char(uint8_t(257 - n))).append('\x60');
        left -= n;
    }
    const uint64_t rows = uint64_t(channels) * height;
    for (uint64_t i = 0; i < rows; ++i)
        version == 2 ? Be32(out, uint32_t(row.size())) : Be16(out, uint16_t(row.size()));
    out.reserve(out.size() + qsizetype(rows) * row.size());
    for (uint64_t i = 0; i < rows; ++i)
        out.append(row);
    return out;
}

} // namespace crafted
