// Shared pieces of the writer, output and end-to-end tests: small RGB48 images,
// real master files with EXIF and an ICC profile made at run time, exiftool as
// the independent reader, and a progress service that keeps what it was told.
#pragma once

#include "engine/MP_calc.h"
#include "pipeline/services.h"
#include "pipeline/tiffsafety.h"
#include "support/engine_start.h"

#include <FreeImage.h>
#include <QColorSpace>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace writertest {

// A deterministic gradient with distinct channels and full 16-bit detail.
inline std::vector<unsigned short> Gradient(int w, int h)
{
    std::vector<unsigned short> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &v[(size_t(y) * w + x) * 3];
            p[0] = (unsigned short)((x * 65535) / std::max(1, w - 1));
            p[1] = (unsigned short)((y * 65535) / std::max(1, h - 1));
            p[2] = (unsigned short)(((x * 7 + y * 13) * 977 + 12345) & 0xFFFF);
        }
    return v;
}

struct SProgressCapture : Services::IProgress {
    struct SLine {
        unsigned category;
        QString text;
        unsigned type;
    };
    std::mutex lock;
    std::vector<SLine> lines;
    void AddMessage(unsigned c, const QString& t, unsigned type) override
    {
        std::lock_guard<std::mutex> g(lock);
        lines.push_back({c, t, type});
    }
    void AddMessage(unsigned c, const QString& t, unsigned type, float) override { AddMessage(c, t, type); }
    void AddProgress(unsigned, float) override {}
    bool Has(const QString& part, unsigned type) const
    {
        for (const SLine& l : lines)
            if (l.text.contains(part) && l.type == type)
                return true;
        return false;
    }
};

// Installs a capture as the progress service for one scope.
struct SProgressScope {
    SProgressCapture capture;
    Services::IProgress* previous = Services::Progress();
    SProgressScope() { Services::SetProgress(&capture); }
    ~SProgressScope() { Services::SetProgress(previous); }
};

inline bool HaveExiftool() { return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty(); }

// exiftool's reading of a file: tag name (without group) -> value as text.
inline QJsonObject Exif(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-a"), QStringLiteral("-G1"),
                                         QStringLiteral("-n"), path});
    p.waitForFinished(30000);
    const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    QJsonObject out;
    if (all.isEmpty())
        return out;
    const QJsonObject o = all.first().toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key().section(QLatin1Char(':'), -1);
        if (!out.contains(key))
            out.insert(key, it.value());
        out.insert(it.key(), it.value());
    }
    return out;
}

inline QString Text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isArray() ? v.toVariant().toStringList().join(QLatin1Char(',')) : v.toVariant().toString();
}

// The camera values every master carries.
constexpr const char* kMake = "NoctaroTestCam";
constexpr const char* kModel = "Model X-100";
constexpr const char* kDate = "2024:05:17 14:33:21";

// Adds EXIF (camera, date, exposure, ISO) and the sRGB ICC profile to a file with Exiv2.
inline void AddCameraMetadata(const QString& path)
{
    auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = std::string(kMake);
    exif["Exif.Image.Model"] = std::string(kModel);
    exif["Exif.Photo.DateTimeOriginal"] = std::string(kDate);
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(3200);
    exif["Exif.Photo.MakerNote"] = std::string("private maker data");
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    Exiv2::DataBuf buf(reinterpret_cast<const Exiv2::byte*>(icc.constData()), long(icc.size()));
    image->setIccProfile(buf, true);
    image->writeMetadata();
}

// A real camera-like master: the image written by FreeImage (JPEG 8-bit or TIFF
// 16-bit by the extension), then EXIF and ICC added.
inline void WriteMaster(const QString& path, const std::vector<unsigned short>& rgb, int w, int h)
{
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    FIBITMAP* b = jpeg ? FreeImage_AllocateT(FIT_BITMAP, w, h, 24) : FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        const unsigned short* s = &rgb[size_t(h - 1 - y) * w * 3];
        for (int x = 0; x < w; ++x) {
            if (jpeg) {
                line[x * 3 + 0] = BYTE(s[x * 3 + 2] >> 8);
                line[x * 3 + 1] = BYTE(s[x * 3 + 1] >> 8);
                line[x * 3 + 2] = BYTE(s[x * 3 + 0] >> 8);
            } else {
                auto* px = reinterpret_cast<FIRGB16*>(line) + x;
                px->red = s[x * 3];
                px->green = s[x * 3 + 1];
                px->blue = s[x * 3 + 2];
            }
        }
    }
    FreeImage_Save(jpeg ? FIF_JPEG : FIF_TIFF, b, QFile::encodeName(path).constData(), jpeg ? 95 : TIFF_NONE);
    FreeImage_Unload(b);
    AddCameraMetadata(path);
}

// Reads a written file back as RGB48 (8-bit as v << 8) or as float RGB.
struct SReadBack {
    int w = 0, h = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    unsigned bpp = 0;
    std::vector<unsigned short> rgb;
    std::vector<float> rgbf;
};

inline SReadBack ReadBack(const QString& path, FREE_IMAGE_FORMAT fif = FIF_UNKNOWN)
{
    SReadBack r;
    const QByteArray n = QFile::encodeName(path);
    if (fif == FIF_UNKNOWN)
        fif = FreeImage_GetFileType(n.constData(), 0);
    // Our TIFFs carry EXIF and ICC: plain FreeImage would read freed memory on them.
    FIBITMAP* b = TiffSafety::LoadSafely(fif, n.constData(), 0);
    if (!b)
        return r;
    r.w = int(FreeImage_GetWidth(b));
    r.h = int(FreeImage_GetHeight(b));
    r.type = FreeImage_GetImageType(b);
    r.bpp = FreeImage_GetBPP(b);
    for (int y = 0; y < r.h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(b, r.h - 1 - y);
        for (int x = 0; x < r.w; ++x) {
            if (r.type == FIT_BITMAP && (r.bpp == 24 || r.bpp == 32)) {
                const int bpp = int(r.bpp / 8);
                r.rgb.push_back((unsigned short)(line[x * bpp + 2] << 8));
                r.rgb.push_back((unsigned short)(line[x * bpp + 1] << 8));
                r.rgb.push_back((unsigned short)(line[x * bpp + 0] << 8));
            } else if (r.type == FIT_RGB16) {
                const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
                r.rgb.insert(r.rgb.end(), {p->red, p->green, p->blue});
            } else if (r.type == FIT_RGBF) {
                const auto* p = reinterpret_cast<const FIRGBF*>(line) + x;
                r.rgbf.insert(r.rgbf.end(), {p->red, p->green, p->blue});
            }
        }
    }
    FreeImage_Unload(b);
    return r;
}

} // namespace writertest
