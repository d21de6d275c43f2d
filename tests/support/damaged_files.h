// Damaged picture files as a user meets them: photos cut off in transfer, a 16-bit
// PNG cut short, and TIFFs whose strips are cut, filled with garbage or counted
// wrong. Shared by the offscreen open-road table and the maker of the real-display
// road's files, so both open the very same bytes.
#pragma once

#include "support/craftedimages.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace damaged {

// A w x h picture of noise (no encoder shrinks it much) saved by FreeImage in `format`.
inline QByteArray Noise(int w, int h, FREE_IMAGE_FORMAT format, int flags = 0, FREE_IMAGE_TYPE type = FIT_BITMAP)
{
    FIBITMAP* b = type == FIT_BITMAP ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(type, w, h);
    if (!b)
        return {};
    const unsigned pitch = FreeImage_GetPitch(b);
    const QByteArray noise = crafted::Garbage(qsizetype(pitch) * h, uint32_t(w));
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(b, y), noise.constData() + qsizetype(y) * pitch, pitch);
    if (type == FIT_RGBF) // finite values only
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, y));
            for (int i = 0; i < 3 * w; ++i)
                row[i] = float(uint8_t(noise[qsizetype(y) * pitch + i])) / 64.0f;
        }
    QByteArray bytes;
    if (FIMEMORY* memory = FreeImage_OpenMemory()) {
        BYTE* data = nullptr;
        DWORD size = 0;
        if (FreeImage_SaveToMemory(format, b, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size))
            bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
        FreeImage_CloseMemory(memory);
    }
    FreeImage_Unload(b);
    return bytes;
}

// The TIFF `tiff` (as crafted::Tiff writes it) with a strip byte count of a gigabyte.
inline QByteArray HugeStripCount(QByteArray tiff)
{
    constexpr int kStripBytesValue = 8 + 2 + 8 * 12 + 8; // the ninth entry's value
    qToLittleEndian<quint32>(0x40000000u, tiff.data() + kStripBytesValue);
    return tiff;
}

struct SFile {
    const char* name;
    QByteArray bytes;
    bool opens;  // the picture opens with parts missing; else it is refused
    bool cutOff; // a JPEG cut off (its missing part grey), not damaged otherwise
};

// A sound 64 x 64 grey TIFF of one uncompressed strip.
inline QByteArray SoundTiff() { return crafted::Tiff(64, 64, 64 * 64); }

// Photos of 4 megapixels, baseline and progressive.
inline QByteArray Photo() { return Noise(2304, 1728, FIF_JPEG, JPEG_QUALITYNORMAL); }
inline QByteArray ProgressivePhoto() { return Noise(2304, 1728, FIF_JPEG, JPEG_QUALITYNORMAL | JPEG_PROGRESSIVE); }
inline QByteArray Png16() { return Noise(64, 64, FIF_PNG, 0, FIT_RGB16); }

// The eight: the baseline photo cut to a third, the progressive one cut at 300 kB,
// a 16-bit PNG cut in half, and five TIFFs (a strip cut off at the end of the file;
// LZW, Deflate and JPEG strips of garbage; a strip byte count of a gigabyte).
inline std::vector<SFile> EightDamaged()
{
    const QByteArray strip = SoundTiff();
    const QByteArray photo = Photo(), png16 = Png16();
    return {
        {"cut to a third.jpg", photo.left(photo.size() / 3), true, true},
        {"cut progressive.jpg", ProgressivePhoto().left(300 * 1024), true, true},
        {"cut 16 bit.png", png16.left(png16.size() / 2), false, false},
        {"strip past the end.tif", strip.left(strip.size() - 64 * 40), true, false},
        {"lzw garbage.tif", crafted::TiffStrip(64, 64, 5, crafted::Garbage(2000)), true, false},
        {"deflate garbage.tif", crafted::TiffStrip(64, 64, 8, crafted::Garbage(2000)), true, false},
        {"jpeg garbage.tif", crafted::TiffStrip(64, 64, 7, crafted::Garbage(2000)), true, false},
        {"huge strip byte count.tif", HugeStripCount(strip), true, false},
    };
}

} // namespace damaged
