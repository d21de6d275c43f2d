// Run-time image fixtures made with FreeImage (see fixtures_images.h).
#include "model/loading_fixtures.h"

#include <FreeImage.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "support/engine_start.h"

namespace fixtures {

void InitEngine()
{
    // A function-local static is initialised once even if several threads arrive together.
    // FreeImage_Initialise returns nothing, so the comma expression supplies the value to store.
    static const bool freeImage = (FreeImage_Initialise(FALSE), true);
    (void)freeImage;
    testsupport::StartEngineOnce();
    // These settings are written on every call, not just the first, so a test that changed the
    // preview size or multithreading does not affect the next test that calls this.
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetHDRGammaValue(2.2f);
}

TempFolder::TempFolder() = default;
// Builds a path inside the folder; it does not create the file.
QString TempFolder::path(const QString& name) const { return dir.filePath(name); }

// Red rises from 0 to 1 from left to right, green from top to bottom, and blue is a repeating ramp
// of 64 steps: at (10, 2) it is (70 + 6) % 64 = 12, so 12 / 63. The max keeps a picture one pixel
// wide or high from dividing by zero.
Pattern Gradient(unsigned width, unsigned height)
{
    return [width, height](unsigned x, unsigned y, float rgb[3]) {
        rgb[0] = float(x) / float(std::max(1u, width - 1));
        rgb[1] = float(y) / float(std::max(1u, height - 1));
        rgb[2] = float((x * 7 + y * 3) % 64) / 63.0f;
    };
}

namespace {
// Scan line of the top-down row y.
BYTE* Row(FIBITMAP* b, unsigned y) { return FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b) - 1 - y)); }
uint16_t To16(float v) { return uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }
BYTE To8(float v) { return BYTE(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

// The caller owns the returned bitmap and has to unload it, as with the other Make functions.
FIBITMAP* MakeBitmap8(unsigned width, unsigned height, const Pattern& pattern, bool alpha)
{
    const unsigned bpp = alpha ? 32 : 24;
    FIBITMAP* b = FreeImage_Allocate(int(width), int(height), int(bpp), FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                     FI_RGBA_BLUE_MASK);
    for (unsigned y = 0; y < height; ++y) {
        // The row pointer is fetched anew for each row because scan lines are padded to a multiple
        // of 4 bytes: a 24-bit row of 3 pixels holds 9 bytes but occupies 12.
        BYTE* p = Row(b, y);
        for (unsigned x = 0; x < width; ++x, p += bpp / 8) {
            float c[3];
            pattern(x, y, c);
            // The byte order of 8-bit pixels depends on the platform (blue first on little-endian
            // machines), so the FI_RGBA constants give the positions.
            p[FI_RGBA_RED] = To8(c[0]);
            p[FI_RGBA_GREEN] = To8(c[1]);
            p[FI_RGBA_BLUE] = To8(c[2]);
            if (alpha)
                p[FI_RGBA_ALPHA] = 77;
        }
    }
    return b;
}

FIBITMAP* MakeRGB16(unsigned width, unsigned height, const Pattern& pattern, bool alpha)
{
    FIBITMAP* b = FreeImage_AllocateT(alpha ? FIT_RGBA16 : FIT_RGB16, int(width), int(height));
    const unsigned channels = alpha ? 4 : 3;
    for (unsigned y = 0; y < height; ++y) {
        auto* p = reinterpret_cast<uint16_t*>(Row(b, y));
        for (unsigned x = 0; x < width; ++x, p += channels) {
            float c[3];
            pattern(x, y, c);
            // FreeImage's 16-bit pixels store red, green, blue in that order, so the pattern's
            // index can be used directly, unlike in MakeBitmap8.
            for (int k = 0; k < 3; ++k)
                p[k] = To16(c[k]);
            if (alpha)
                p[3] = 1234;
        }
    }
    return b;
}

FIBITMAP* MakeGrey16(unsigned width, unsigned height, const Pattern& pattern)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_UINT16, int(width), int(height));
    for (unsigned y = 0; y < height; ++y) {
        auto* p = reinterpret_cast<uint16_t*>(Row(b, y));
        for (unsigned x = 0; x < width; ++x) {
            float c[3];
            pattern(x, y, c);
            p[x] = To16(c[0]);
        }
    }
    return b;
}

// `channels` has to be 1, 3 or 4: it picks the pixel type and is also the pointer step, and the
// two must agree.
FIBITMAP* MakeFloat(unsigned width, unsigned height, const Pattern& pattern, int channels, float lo, float hi)
{
    const FREE_IMAGE_TYPE type = channels == 1 ? FIT_FLOAT : (channels == 3 ? FIT_RGBF : FIT_RGBAF);
    FIBITMAP* b = FreeImage_AllocateT(type, int(width), int(height));
    for (unsigned y = 0; y < height; ++y) {
        auto* p = reinterpret_cast<float*>(Row(b, y));
        for (unsigned x = 0; x < width; ++x, p += channels) {
            float c[3];
            pattern(x, y, c);
            // Nothing is clamped, so values outside 0..1 reach the bitmap: with lo = -1 and hi =
            // 3, a pattern value of 1 becomes 3. A single-channel bitmap takes red alone.
            for (int k = 0; k < std::min(channels, 3); ++k)
                p[k] = lo + c[k] * (hi - lo);
            if (channels == 4)
                p[3] = 0.25f;
        }
    }
    return b;
}

FIBITMAP* MakePalette(unsigned width, unsigned height, const Pattern& pattern)
{
    FIBITMAP* b = FreeImage_Allocate(int(width), int(height), 8);
    RGBQUAD* palette = FreeImage_GetPalette(b);
    for (int i = 0; i < 256; ++i) {
        // Index 200 stands for the colour (55, 200, 100), so a loader that takes indices for grey
        // values gives a different picture.
        palette[i].rgbRed = BYTE(255 - i);   // not a plain grey ramp: index != colour
        palette[i].rgbGreen = BYTE(i);
        palette[i].rgbBlue = BYTE(i / 2);
    }
    for (unsigned y = 0; y < height; ++y) {
        BYTE* p = Row(b, y);
        for (unsigned x = 0; x < width; ++x) {
            float c[3];
            pattern(x, y, c);
            // This stores a palette index, not a brightness: red 1.0 becomes index 255, which
            // shows as (0, 255, 127).
            p[x] = To8(c[0]);
        }
    }
    return b;
}

namespace {

// Little-endian TIFF-structured EXIF block writer.
class ExifWriter {
public:
    // `count` is the number of values of the given type, not of bytes: one rational has count 1
    // and 8 data bytes. The data is already little-endian.
    struct Entry {
        uint16_t tag, type;
        uint32_t count;
        std::vector<uint8_t> data; // value bytes
        int subIfd = -1;           // pointer to sub-IFD index when >= 0
    };
    using Ifd = std::vector<Entry>;

    // The count includes the closing zero, as TIFF asks: "N" has count 2.
    static Entry Ascii(uint16_t tag, const std::string& s)
    {
        Entry e{tag, 2, uint32_t(s.size() + 1), {}};
        e.data.assign(s.begin(), s.end());
        e.data.push_back(0);
        return e;
    }
    static Entry Short(uint16_t tag, uint16_t v)
    {
        Entry e{tag, 3, 1, {}};
        e.data = {uint8_t(v), uint8_t(v >> 8)};
        return e;
    }
    static Entry Rationals(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& v)
    {
        Entry e{tag, 5, uint32_t(v.size()), {}};
        for (auto [n, d] : v) {
            Put32(e.data, n);
            Put32(e.data, d);
        }
        return e;
    }
    // The four zero bytes only hold the place. They keep the entry within its inline field during
    // the layout pass, and Build writes the real offset of the IFD instead.
    static Entry Pointer(uint16_t tag, int ifd)
    {
        Entry e{tag, 4, 1, {0, 0, 0, 0}};
        e.subIfd = ifd;
        return e;
    }
    static void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
    static void Put32(std::vector<uint8_t>& b, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    }

    // IFD 0 first; pointer entries name later IFDs by index.
    static std::vector<uint8_t> Build(std::vector<Ifd> ifds)
    {
        // TIFF wants the entries of an IFD in ascending tag order, so callers may add them in any
        // order.
        for (Ifd& ifd : ifds)
            std::sort(ifd.begin(), ifd.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        // Layout: header (8), then each IFD followed by its out-of-line data.
        std::vector<uint32_t> offsets(ifds.size());
        // All offsets are worked out before anything is written, because IFD 0 comes first yet
        // points to later IFDs. This pass must size values exactly as the writing pass does, or
        // the pointers miss their targets.
        uint32_t pos = 8;
        for (size_t i = 0; i < ifds.size(); ++i) {
            offsets[i] = pos;
            // An IFD takes 2 bytes for the entry count, 12 per entry and 4 for the link to the
            // next one: with 3 entries and no out-of-line data it fills 42 bytes, and the next
            // starts at 50.
            pos += 2 + uint32_t(ifds[i].size()) * 12 + 4;
            for (const Entry& e : ifds[i])
                if (e.data.size() > 4)
                    pos += uint32_t(e.data.size() + (e.data.size() & 1));
        }
        // "II" marks little-endian order, 42 identifies TIFF, and the last four bytes say that IFD
        // 0 starts at offset 8.
        std::vector<uint8_t> t = {'I', 'I', 42, 0, 8, 0, 0, 0};
        for (size_t i = 0; i < ifds.size(); ++i) {
            uint32_t dataPos = offsets[i] + 2 + uint32_t(ifds[i].size()) * 12 + 4;
            std::vector<uint8_t> extra;
            Put16(t, uint16_t(ifds[i].size()));
            for (const Entry& e : ifds[i]) {
                Put16(t, e.tag);
                Put16(t, e.type);
                Put32(t, e.count);
                if (e.subIfd >= 0) {
                    Put32(t, offsets[size_t(e.subIfd)]);
                } else if (e.data.size() <= 4) {
                    // Values of up to 4 bytes sit in the entry itself, filled up with zeros: the
                    // short 6 is written as 06 00 00 00.
                    std::vector<uint8_t> v = e.data;
                    v.resize(4, 0);
                    t.insert(t.end(), v.begin(), v.end());
                } else {
                    // The offset has to be taken before the data is appended. An odd-sized value
                    // gets a padding byte, so the next one starts at an even offset.
                    Put32(t, dataPos + uint32_t(extra.size()));
                    extra.insert(extra.end(), e.data.begin(), e.data.end());
                    if (e.data.size() & 1)
                        extra.push_back(0);
                }
            }
            // No IFD links to a next one; the sub-IFDs are reached through pointer entries.
            Put32(t, 0);
            t.insert(t.end(), extra.begin(), extra.end());
        }
        // A JPEG EXIF segment opens with these six bytes. They go in front only now because TIFF
        // offsets count from the "II" header, not from this marker.
        static const uint8_t marker[6] = {'E', 'x', 'i', 'f', 0, 0};
        std::vector<uint8_t> app1(sizeof(marker) + t.size());
        std::memcpy(app1.data(), marker, sizeof(marker));
        std::memcpy(app1.data() + sizeof(marker), t.data(), t.size());
        return app1;
    }
};

} // namespace

void AttachExif(FIBITMAP* bitmap, const ExifTags& x)
{
    using W = ExifWriter;
    std::vector<W::Ifd> ifds(1);
    // This reference is valid only until `ifds` grows, since push_back may move the elements. From
    // there on the code goes through ifds[0].
    W::Ifd& main = ifds[0];
    if (!x.make.empty())
        main.push_back(W::Ascii(0x010F, x.make));
    if (!x.model.empty())
        main.push_back(W::Ascii(0x0110, x.model));
    if (x.orientation > 0)
        main.push_back(W::Short(0x0112, uint16_t(x.orientation)));
    if (!x.dateTime.empty())
        main.push_back(W::Ascii(0x0132, x.dateTime));
    W::Ifd exif;
    // The denominator decides whether the tag is written, so an exposure of 0/1 still gets one.
    if (x.exposureDen > 0)
        exif.push_back(W::Rationals(0x829A, {{x.exposureNum, x.exposureDen}}));
    // ISO 0 is written as a tag; a negative value leaves it out. The tag is 16 bits wide, so
    // larger values do not fit.
    if (x.iso >= 0)
        exif.push_back(W::Short(0x8827, uint16_t(x.iso)));
    if (!x.dateTimeOriginal.empty())
        exif.push_back(W::Ascii(0x9003, x.dateTimeOriginal));
    if (!exif.empty()) {
        // The pointer uses the index the sub-IFD is about to get, so it must be added before the
        // push_back below.
        ifds[0].push_back(W::Pointer(0x8769, int(ifds.size())));
        ifds.push_back(exif);
    }
    if (x.gps) {
        W::Ifd gps;
        gps.push_back(W::Ascii(0x0001, std::string(1, x.latitudeRef)));
        // Degrees, minutes and seconds as fractions; the default latitude is 48, 8 and 2254/100 =
        // 22.54 seconds.
        gps.push_back(W::Rationals(0x0002, {{x.latitude[0][0], x.latitude[0][1]},
                                            {x.latitude[1][0], x.latitude[1][1]},
                                            {x.latitude[2][0], x.latitude[2][1]}}));
        gps.push_back(W::Ascii(0x0003, std::string(1, x.longitudeRef)));
        gps.push_back(W::Rationals(0x0004, {{x.longitude[0][0], x.longitude[0][1]},
                                            {x.longitude[1][0], x.longitude[1][1]},
                                            {x.longitude[2][0], x.longitude[2][1]}}));
        // The GPS index is 2 when there is an exposure IFD and 1 when there is none.
        ifds[0].push_back(W::Pointer(0x8825, int(ifds.size())));
        ifds.push_back(gps);
    }
    const std::vector<uint8_t> block = ExifWriter::Build(ifds);
    FITAG* tag = FreeImage_CreateTag();
    // Length, count and type must be set before the value, because FreeImage_SetTagValue copies as
    // many bytes as they announce.
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagLength(tag, DWORD(block.size()));
    FreeImage_SetTagCount(tag, DWORD(block.size()));
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagValue(tag, block.data());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    // SetMetadata stores a copy of the tag, so this one still has to be deleted here.
    FreeImage_DeleteTag(tag);
}

bool Save(FIBITMAP* bitmap, const QString& path, int format, int flags)
{
    return FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, path.toUtf8().constData(), flags) != FALSE;
}

// An existing file is replaced. A short write counts as failure.
bool WriteBytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// An empty result means either an empty file or one that could not be opened.
std::vector<uint8_t> ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

} // namespace fixtures
