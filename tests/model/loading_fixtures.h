// Image files and bitmaps made at run time with FreeImage for the loading tests:
// every pixel type the converter handles, with known pixel values, and JPEGs
// carrying a hand-built EXIF block (orientation, camera, exposure, ISO, date, GPS).
#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include "model/recording_progress.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FIBITMAP;

namespace fixtures {

// Starts the engine once per process and puts the settings the loading code
// reads to known values (no diagnostics, preview limit 1 MP, multithreading on).
void InitEngine();

// A temporary folder for one test.
class TempFolder {
public:
    TempFolder();
    QString path(const QString& name) const;
    bool valid() const { return dir.isValid(); }
private:
    QTemporaryDir dir;
};

// Pixel (x, y) of the top-down picture as red, green, blue in 0..1.
using Pattern = std::function<void(unsigned x, unsigned y, float rgb[3])>;
// A smooth gradient pattern with distinct channels.
Pattern Gradient(unsigned width, unsigned height);

// 24-bit (or 32-bit with alpha) FIT_BITMAP with bytes round(v * 255).
FIBITMAP* MakeBitmap8(unsigned width, unsigned height, const Pattern& pattern, bool alpha = false);
// FIT_RGB16 / FIT_RGBA16 with samples round(v * 65535).
FIBITMAP* MakeRGB16(unsigned width, unsigned height, const Pattern& pattern, bool alpha = false);
// FIT_UINT16 grey from the red channel.
FIBITMAP* MakeGrey16(unsigned width, unsigned height, const Pattern& pattern);
// FIT_RGBF / FIT_RGBAF / FIT_FLOAT with values lo + v * (hi - lo).
FIBITMAP* MakeFloat(unsigned width, unsigned height, const Pattern& pattern, int channels, float lo, float hi);
// 8-bit palette image (grey ramp palette) with index round(red * 255).
FIBITMAP* MakePalette(unsigned width, unsigned height, const Pattern& pattern);

// Tags of a hand-built EXIF block.
struct ExifTags {
    int orientation = 0;          // 0: no tag
    std::string make, model, dateTime, dateTimeOriginal;
    unsigned exposureNum = 0, exposureDen = 0; // 0: no tag
    int iso = -1;
    bool gps = false;
    char latitudeRef = 'N', longitudeRef = 'E';
    unsigned latitude[3][2] = {{48, 1}, {8, 1}, {2254, 100}};
    unsigned longitude[3][2] = {{11, 1}, {34, 1}, {1200, 100}};
};
// Attaches the block as the JPEG writer's raw EXIF.
void AttachExif(FIBITMAP* bitmap, const ExifTags& tags);

// Saves with FreeImage; false when it fails. The bitmap stays with the caller.
bool Save(FIBITMAP* bitmap, const QString& path, int format, int flags = 0);
// Writes raw bytes.
bool WriteBytes(const QString& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const QString& path);

// Sample (x, y, channel) of an RGB48 buffer.
inline uint16_t At(const unsigned short* rgb, unsigned width, unsigned x, unsigned y, unsigned c)
{
    return rgb[(size_t(y) * width + x) * 3 + c];
}

} // namespace fixtures
