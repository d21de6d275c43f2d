// Files for the batch tests: small photos written with FreeImage, broken files
// of the kinds a real folder holds, and a folder per test.
#pragma once

#include <FreeImage.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

namespace batchtest {

// A width x height photo with a gradient whose level `tone` (0..1) sets its brightness.
inline bool WritePhoto(const QString& path, unsigned width, unsigned height, FREE_IMAGE_FORMAT format = FIF_JPEG,
                       float tone = 0.5f)
{
    FIBITMAP* b = FreeImage_Allocate(int(width), int(height), 24);
    if (!b)
        return false;
    for (unsigned y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < width; ++x) {
            const float v = tone * (0.6f + 0.4f * float(x + y) / float(width + height));
            row[x * 3 + 0] = BYTE(v * 255.0f * 0.8f);
            row[x * 3 + 1] = BYTE(v * 255.0f);
            row[x * 3 + 2] = BYTE(v * 255.0f * 0.9f);
        }
    }
    const bool ok = FreeImage_Save(format, b, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

// One exposure of a scene: a 16-bit PNG of 16-pixel blocks whose levels come from
// `scene` (the same scene gives the same pattern), multiplied by `gain`, so that
// the exposures of one scene differ in brightness only.
inline bool WriteSceneExposure(const QString& path, unsigned scene, float gain, unsigned width = 400,
                               unsigned height = 304)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, int(width), int(height));
    if (!b)
        return false;
    for (unsigned y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, int(y)));
        for (unsigned x = 0; x < width; ++x) {
            // A hash of the block and the scene: a fixed pattern per scene, unlike any other scene's.
            unsigned h = (x / 16) * 73856093u ^ (y / 16) * 19349663u ^ (scene + 1u) * 83492791u;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            const float level = 0.25f + 0.3f * float(h % 1000u) / 1000.0f;
            const auto v = WORD(std::min(65535.0f, level * gain * 65535.0f));
            row[x] = FIRGB16{v, v, v};
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray Hash(const QString& path)
{
    return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha256);
}

} // namespace batchtest
