// A small uncompressed RGB TIFF written by hand, with chosen entries in the first
// directory, an EXIF directory and a GPS directory, in either byte order, classic or
// BigTIFF. Tests use it to put metadata exactly where a camera puts it and to damage
// single fields (the offsets of every directory and entry are reported). The same
// directories, behind "Exif\0\0", are the EXIF segment a JPEG of the picture carries.
#pragma once

#include <FreeImage.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ExifTiffBuilder {
public:
    enum Dir { Main = 0, Exif = 1, Gps = 2 };

    ExifTiffBuilder(bool bigEndian, bool bigTiff) : m_big(bigEndian), m_bigTiff(bigTiff) {}

    // An entry of `type` whose values are `words`: one word per element, two (numerator,
    // denominator) per RATIONAL or SRATIONAL element. `count` 0 means "from the words".
    void Add(Dir dir, uint16_t tag, uint16_t type, std::vector<uint64_t> words, uint32_t count = 0)
    {
        const uint32_t perElement = (type == 5 || type == 10) ? 2 : 1;
        if (count == 0)
            count = uint32_t(words.size() / perElement);
        m_dirs[dir].push_back({tag, type, count, std::move(words)});
    }
    void AddRationals(Dir dir, uint16_t tag, bool isSigned, const std::vector<std::pair<int64_t, int64_t>>& values)
    {
        std::vector<uint64_t> words;
        for (const auto& v : values) {
            words.push_back(uint64_t(uint32_t(int32_t(v.first))));
            words.push_back(uint64_t(uint32_t(int32_t(v.second))));
        }
        Add(dir, tag, isSigned ? 10 : 5, std::move(words));
    }
    void AddAscii(Dir dir, uint16_t tag, const std::string& text)
    {
        std::vector<uint64_t> words(text.begin(), text.end());
        words.push_back(0);
        Add(dir, tag, 2, std::move(words));
    }
    void AddBytes(Dir dir, uint16_t tag, uint16_t type, const std::string& bytes)
    {
        Add(dir, tag, type, std::vector<uint64_t>(bytes.begin(), bytes.end()));
    }

    // The default picture: kWidth x kHeight pixels of distinct bytes.
    static constexpr unsigned kWidth = 3;
    static constexpr unsigned kHeight = 2;

    // Replaces the picture: `rgb` holds width x height pixels of three bytes, top row first.
    void SetPicture(uint32_t width, uint32_t height, std::vector<uint8_t> rgb)
    {
        m_width = width;
        m_height = height;
        m_rgb = std::move(rgb);
        m_rgb.resize(size_t(width) * height * 3, 0);
    }
    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    const std::vector<uint8_t>& Picture() const { return m_rgb; }

    // The directories as a JPEG's APP1 EXIF segment: "Exif\0\0" and a TIFF structure
    // without the image's own entries and pixels, as FreeImage's JPEG writer stores it
    // from FIMD_EXIF_RAW. Classic TIFF only; the offsets below then refer to it.
    std::vector<uint8_t> ExifSegment()
    {
        const std::vector<uint8_t> tiff = Build(false);
        std::vector<uint8_t> out(6 + tiff.size(), 0);
        const char marker[4] = {'E', 'x', 'i', 'f'};
        std::copy(marker, marker + 4, out.begin());
        std::copy(tiff.begin(), tiff.end(), out.begin() + 6);
        return out;
    }

    std::vector<uint8_t> Build() { return Build(true); }

    // Offsets in the last Build: a directory, an entry (0 when absent).
    uint64_t DirOffset(Dir dir) const { return m_dirOffset[dir]; }
    uint64_t EntryOffset(Dir dir, uint16_t tag) const
    {
        const auto it = m_entryOffset.find({int(dir), tag});
        return it == m_entryOffset.end() ? 0 : it->second;
    }
    // Overwrites `bytes` bytes at `offset` of `file` with `value` in the builder's byte order.
    void Patch(std::vector<uint8_t>* file, uint64_t offset, int bytes, uint64_t value) const
    {
        for (int i = 0; i < bytes; ++i)
            (*file)[size_t(offset + uint64_t(i))] = uint8_t(value >> (8 * (m_big ? bytes - 1 - i : i)));
    }
    // Where an entry's count and value fields start, relative to the entry.
    int CountField() const { return 4; }
    int ValueField() const { return m_bigTiff ? 12 : 8; }
    int FieldSize() const { return m_bigTiff ? 8 : 4; }

private:
    struct Entry {
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        std::vector<uint64_t> words;
    };

    // The file, or without the image's entries and pixels the EXIF segment's TIFF part.
    std::vector<uint8_t> Build(bool withImage)
    {
        const int countSize = m_bigTiff ? 8 : 2, entrySize = m_bigTiff ? 20 : 12, field = m_bigTiff ? 8 : 4;
        const uint32_t pixelBytes = withImage ? m_width * m_height * 3 : 0;
        // The image's own entries; pointers and strip offset are filled in below.
        std::vector<Entry> dirs[3] = {m_dirs[Main], m_dirs[Exif], m_dirs[Gps]};
        std::vector<Entry>& main = dirs[Main];
        std::vector<Entry> image;
        if (withImage)
            image = {{256, 3, 1, {m_width}},
                     {257, 3, 1, {m_height}},
                     {258, 3, 3, {8, 8, 8}},
                     {259, 3, 1, {1}},
                     {262, 3, 1, {2}},
                     {273, 4, 1, {0}},
                     {277, 3, 1, {3}},
                     {278, 3, 1, {m_height}},
                     {279, 4, 1, {pixelBytes}},
                     {284, 3, 1, {1}}};
        main.insert(main.end(), image.begin(), image.end());
        const uint16_t pointerType = m_bigTiff ? 18 : 4;
        if (!dirs[Exif].empty())
            main.push_back({34665, pointerType, 1, {0}});
        if (!dirs[Gps].empty())
            main.push_back({34853, pointerType, 1, {0}});
        for (auto& d : dirs)
            std::stable_sort(d.begin(), d.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });

        // Layout: header, the directories, their out-of-line values, the pixels.
        uint64_t at = m_bigTiff ? 16 : 8;
        for (int d = 0; d < 3; ++d) {
            m_dirOffset[d] = dirs[d].empty() ? 0 : at;
            if (!dirs[d].empty())
                at += uint64_t(countSize) + dirs[d].size() * uint64_t(entrySize) + uint64_t(field);
        }
        std::map<std::pair<int, size_t>, uint64_t> outOfLine;
        for (int d = 0; d < 3; ++d)
            for (size_t i = 0; i < dirs[d].size(); ++i) {
                const uint64_t bytes = ValueBytes(dirs[d][i]);
                if (bytes > uint64_t(field)) {
                    outOfLine[{d, i}] = at;
                    at += bytes + (bytes & 1);
                }
            }
        const uint64_t pixelsAt = at;
        for (int d = 0; d < 3; ++d)
            for (Entry& e : dirs[d]) {
                if (e.tag == 273)
                    e.words = {pixelsAt};
                if (e.tag == 34665)
                    e.words = {m_dirOffset[Exif]};
                if (e.tag == 34853)
                    e.words = {m_dirOffset[Gps]};
            }

        m_out.assign(size_t(pixelsAt + pixelBytes), 0);
        m_out[0] = m_out[1] = uint8_t(m_big ? 'M' : 'I');
        PutAt(2, 2, m_bigTiff ? 43 : 42);
        if (m_bigTiff) {
            PutAt(4, 2, 8);
            PutAt(8, 8, m_dirOffset[Main]);
        } else {
            PutAt(4, 4, m_dirOffset[Main]);
        }
        m_entryOffset.clear();
        for (int d = 0; d < 3; ++d) {
            if (dirs[d].empty())
                continue;
            uint64_t p = m_dirOffset[d];
            PutAt(p, countSize, dirs[d].size());
            p += uint64_t(countSize);
            for (size_t i = 0; i < dirs[d].size(); ++i, p += uint64_t(entrySize)) {
                const Entry& e = dirs[d][i];
                m_entryOffset[{d, e.tag}] = p;
                PutAt(p, 2, e.tag);
                PutAt(p + 2, 2, e.type);
                PutAt(p + 4, field, e.count);
                const auto ool = outOfLine.find({d, i});
                if (ool != outOfLine.end()) {
                    PutAt(p + 4 + uint64_t(field), field, ool->second);
                    PutValue(ool->second, e);
                } else {
                    PutValue(p + 4 + uint64_t(field), e); // left-justified in the field
                }
            }
            PutAt(p, field, 0); // no next directory
        }
        if (withImage)
            std::copy(m_rgb.begin(), m_rgb.end(), m_out.begin() + std::ptrdiff_t(pixelsAt));
        return m_out;
    }


    static int WordSize(uint16_t type)
    {
        switch (type) {
        case 3: case 8: return 2;
        case 4: case 5: case 9: case 10: case 11: case 13: return 4;
        case 12: case 16: case 17: case 18: return 8;
        default: return 1;
        }
    }
    static uint64_t ValueBytes(const Entry& e) { return e.words.size() * uint64_t(WordSize(e.type)); }

    void PutAt(uint64_t offset, int bytes, uint64_t value)
    {
        for (int i = 0; i < bytes; ++i)
            m_out[size_t(offset + uint64_t(i))] = uint8_t(value >> (8 * (m_big ? bytes - 1 - i : i)));
    }
    void PutValue(uint64_t offset, const Entry& e)
    {
        const int w = WordSize(e.type);
        for (size_t i = 0; i < e.words.size(); ++i)
            PutAt(offset + i * uint64_t(w), w, e.words[i]);
    }

    static std::vector<uint8_t> DefaultPicture()
    {
        std::vector<uint8_t> rgb(kWidth * kHeight * 3);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = uint8_t(i * 37 + 11);
        return rgb;
    }

    bool m_big;
    bool m_bigTiff;
    uint32_t m_width = kWidth;
    uint32_t m_height = kHeight;
    std::vector<uint8_t> m_rgb = DefaultPicture();
    std::vector<Entry> m_dirs[3];
    uint64_t m_dirOffset[3] = {0, 0, 0};
    std::map<std::pair<int, uint16_t>, uint64_t> m_entryOffset;
    std::vector<uint8_t> m_out;
};

// A picture whose blocks have far-apart colours (red by column, blue by row) and whose
// green rises gently from the top left (faster along x), so a JPEG of it keeps every
// block recognisable. Top row first.
inline std::vector<uint8_t> BlockPicture(unsigned width, unsigned height, unsigned block)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = uint8_t(30 + 60 * ((x / block) % 4));
            p[1] = uint8_t((3 * x + 2 * y) * 180 / std::max(1u, 3 * (width - 1) + 2 * (height - 1)));
            p[2] = uint8_t(40 + 80 * ((y / block) % 3));
        }
    return rgb;
}

// Where the pixel shown at (x, y) of a picture turned upright by EXIF `orientation`
// (1, 3, 6, 8; anything else: as stored) lies in the stored width x height picture.
inline void StoredPosition(int orientation, unsigned width, unsigned height, unsigned x, unsigned y, unsigned* sx,
                           unsigned* sy)
{
    switch (orientation) {
    case 3: *sx = width - 1 - x; *sy = height - 1 - y; break;
    case 6: *sx = y; *sy = height - 1 - x; break; // the stored top row is the right side
    case 8: *sx = width - 1 - y; *sy = x; break;  // the stored top row is the left side
    default: *sx = x; *sy = y; break;
    }
}

// Writes the builder's picture and directories as a JPEG through FreeImage, which
// stores a raw EXIF block as it is. `builder` must be a classic TIFF one; `path` is
// UTF-8. False when FreeImage cannot write it.
inline bool SaveJpegWithExif(ExifTiffBuilder* builder, const char* path)
{
    const unsigned w = builder->Width(), h = builder->Height();
    FIBITMAP* bitmap = FreeImage_Allocate(int(w), int(h), 24);
    if (!bitmap)
        return false;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            const uint8_t* p = &builder->Picture()[(size_t(y) * w + x) * 3];
            RGBQUAD q{p[2], p[1], p[0], 0};
            FreeImage_SetPixelColor(bitmap, x, h - 1 - y, &q); // FreeImage stores bottom-up
        }
    const std::vector<uint8_t> segment = builder->ExifSegment();
    FITAG* tag = FreeImage_CreateTag();
    bool ok = tag != nullptr;
    if (tag) {
        FreeImage_SetTagKey(tag, "ExifRaw");
        FreeImage_SetTagType(tag, FIDT_BYTE);
        FreeImage_SetTagCount(tag, DWORD(segment.size()));
        FreeImage_SetTagLength(tag, DWORD(segment.size()));
        ok = FreeImage_SetTagValue(tag, segment.data()) && FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
        FreeImage_DeleteTag(tag);
    }
    ok = ok && FreeImage_Save(FIF_JPEG, bitmap, path, JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return ok;
}

// Writes the bytes as `name` in the folder; the file's path.
inline QString WriteFile(const QTemporaryDir& dir, const char* name, const std::vector<uint8_t>& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path;
}

inline QByteArray Bytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// FreeImage's own reading of a TIFF's tags, without pixels (safe without an ICC profile).
inline FIBITMAP* LoadTiffHeader(const QString& path)
{
    return FreeImage_Load(FIF_TIFF, path.toUtf8().constData(), FIF_LOAD_NOPIXELS);
}

// Calls f(key, tag) for every tag of the three EXIF models of a bitmap; the key is
// "<model>/<tag key>", unique across the models.
template <class F> void ForEachExifTag(FIBITMAP* b, F f)
{
    for (const FREE_IMAGE_MDMODEL m : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS}) {
        FITAG* tag = nullptr;
        FIMETADATA* h = FreeImage_GetMetadataCount(m, b) ? FreeImage_FindFirstMetadata(m, b, &tag) : nullptr;
        if (!h)
            continue;
        do {
            f(std::to_string(int(m)) + "/" + FreeImage_GetTagKey(tag), m, tag);
        } while (FreeImage_FindNextMetadata(h, &tag));
        FreeImage_FindCloseMetadata(h);
    }
}

// The four file shapes every TIFF test runs in: both byte orders, classic and BigTIFF.
struct Shape {
    bool bigEndian;
    bool bigTiff;
};
inline std::vector<Shape> AllShapes() { return {{false, false}, {true, false}, {false, true}, {true, true}}; }
template <class Info> std::string ShapeName(const Info& info)
{
    return std::string(info.param.bigEndian ? "BigEndian" : "LittleEndian") + (info.param.bigTiff ? "BigTiff" : "Classic");
}

} // namespace testsupport
