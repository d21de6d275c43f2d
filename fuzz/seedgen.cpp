// Writes the seeds of the fuzz targets that read binary files, made at build or
// test time with the tests' own fixtures (FreeImage images, the hand-built EXIF
// block and TIFF writer, the program's project writer), so the repository holds
// no image blobs. Usage: noctaro_fuzz_seeds <folder>; each target's seeds go to
// <folder>/<target>/ (the target name without "fuzz_").
#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "engine/MP_calc.h"
#include "fuzz_support.h"
#include "model/loading_fixtures.h"
#include "model/seriesops.h"
#include "pipeline/decoderprocess.h"
#include "project_sample.h"
#include "support/craftedimages.h"
#include "support/exiftiffbuilder.h"
#include "support/syntheticraw.h"

namespace {

using Builder = testsupport::ExifTiffBuilder;
using Bytes = std::vector<uint8_t>;

QString g_out;
bool g_ok = true;

void Put(const char* target, const char* name, const QByteArray& bytes)
{
    QDir().mkpath(g_out + "/" + target);
    QFile file(g_out + "/" + target + "/" + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        g_ok = false;
    }
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        g_ok = false;
        return {};
    }
    return file.readAll();
}

// A bitmap saved by FreeImage, as file bytes.
QByteArray Saved(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags = 0)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("image");
    const bool saved = bitmap && fixtures::Save(bitmap, path, format, flags);
    if (bitmap)
        FreeImage_Unload(bitmap);
    return saved ? Read(path) : QByteArray();
}

QByteArray Prefixed(char prefix, const QByteArray& file) { return QByteArray(1, prefix) + file; }

fixtures::ExifTags CameraTags()
{
    fixtures::ExifTags tags;
    tags.orientation = 6;
    tags.make = "Canon";
    tags.model = "EOS 30D";
    tags.dateTime = "2019:07:14 10:20:30";
    tags.dateTimeOriginal = "2019:07:14 10:20:29";
    tags.exposureNum = 1;
    tags.exposureDen = 125;
    tags.iso = 800;
    tags.gps = true;
    return tags;
}

// A TIFF of the default picture with camera entries, an EXIF and a GPS directory
// and, when `icc`, an ICC profile in the first directory (the safe road's case).
Builder CameraTiff(bool bigEndian, bool bigTiff, bool icc)
{
    Builder b(bigEndian, bigTiff);
    b.AddAscii(Builder::Main, 271, "Canon");
    b.AddAscii(Builder::Main, 272, "EOS 30D");
    b.AddRationals(Builder::Main, 282, false, {{300, 1}});
    b.AddRationals(Builder::Main, 283, false, {{300, 1}});
    b.Add(Builder::Main, 296, 3, {2});
    b.AddAscii(Builder::Main, 306, "2019:07:14 10:20:30");
    if (icc)
        b.AddBytes(Builder::Main, 34675, 7, std::string(128, '\x11'));
    b.AddRationals(Builder::Exif, 33434, false, {{1, 125}});
    b.AddRationals(Builder::Exif, 33437, false, {{28, 10}});
    b.Add(Builder::Exif, 34855, 3, {800});
    b.AddRationals(Builder::Exif, 37380, true, {{-1, 3}});
    b.AddAscii(Builder::Exif, 36867, "2019:07:14 10:20:29");
    b.AddAscii(Builder::Gps, 1, "N");
    b.AddRationals(Builder::Gps, 2, false, {{48, 1}, {8, 1}, {2254, 100}});
    b.AddAscii(Builder::Gps, 3, "E");
    b.AddRationals(Builder::Gps, 4, false, {{11, 1}, {34, 1}, {1200, 100}});
    return b;
}

QByteArray Built(Builder b)
{
    const Bytes file = b.Build();
    return testsupport::Bytes(file);
}

void ImageSeeds()
{
    // The extension byte of the image-loading target: 0 jpg, 1 tif, 2 png, 4 exr, 5 hdr, 6 psd, 7 dng, 8 ppm.
    const auto gradient = [](unsigned w, unsigned h) { return fixtures::Gradient(w, h); };
    FIBITMAP* photo = fixtures::MakeBitmap8(256, 256, gradient(256, 256));
    fixtures::AttachExif(photo, CameraTags());
    const QByteArray jpeg = Saved(photo, FIF_JPEG, JPEG_QUALITYNORMAL);
    Put("imageload", "photo.jpg", Prefixed(0, jpeg));
    Put("imageload", "rgb16.tif", Prefixed(1, Saved(fixtures::MakeRGB16(24, 16, gradient(24, 16)), FIF_TIFF)));
    Put("imageload", "camera.tif", Prefixed(1, Built(CameraTiff(false, false, true))));
    Put("imageload", "camera-bigtiff.tif", Prefixed(1, Built(CameraTiff(true, true, false))));
    Put("imageload", "alpha.png", Prefixed(2, Saved(fixtures::MakeBitmap8(24, 16, gradient(24, 16), true), FIF_PNG)));
    Put("imageload", "palette.png", Prefixed(2, Saved(fixtures::MakePalette(24, 16, gradient(24, 16)), FIF_PNG)));
    Put("imageload", "float.exr",
        Prefixed(4, Saved(fixtures::MakeFloat(16, 12, gradient(16, 12), 3, 0.0f, 4.0f), FIF_EXR, EXR_FLOAT)));
    Put("imageload", "float.hdr",
        Prefixed(5, Saved(fixtures::MakeFloat(16, 12, gradient(16, 12), 3, 0.0f, 4.0f), FIF_HDR)));
    Put("imageload", "grey16.ppm", Prefixed(8, Saved(fixtures::MakeGrey16(16, 12, gradient(16, 12)), FIF_PGM)));
    // The formats whose headers the loader's gate walks itself: a half-float EXR as
    // FreeImage writes it, one written attribute by attribute, a Radiance file with
    // its header spelt out, and Photoshop files (FreeImage writes none).
    Put("imageload", "half.exr",
        Prefixed(4, Saved(fixtures::MakeFloat(16, 12, gradient(16, 12), 3, 0.0f, 4.0f), FIF_EXR, EXR_DEFAULT)));
    crafted::Exr exr;
    exr.Standard(16, 12).Attribute("comments", "string", "seed");
    Put("imageload", "crafted.exr", Prefixed(4, exr.WithLines(12, 16 * 3 * 2)));
    Put("imageload", "crafted.hdr", Prefixed(5, crafted::Hdr(16, 12, 16 * 12 * 4)));
    Put("imageload", "ramp.psd", Prefixed(6, crafted::Psd(16, 12)));
    // PackBits Photoshop files: RGB, 16-bit grey, 1-bit and a large document's 4-byte row lengths.
    Put("imageload", "packbits.psd", Prefixed(6, crafted::PsdPackBits(16, 12)));
    Put("imageload", "packbits-grey16.psd", Prefixed(6, crafted::PsdPackBits(300, 4, 16, 1, 1)));
    Put("imageload", "packbits-bitmap.psd", Prefixed(6, crafted::PsdPackBits(20, 6, 1, 1, 0)));
    Put("imageload", "packbits.psb", Prefixed(6, crafted::PsdPackBits(16, 12, 8, 3, 3, 2)));
    // A camera RAW at ISO 3200: opening it decodes the mosaic as well and reads the
    // sensor's noise on it, so the fuzzer's changes reach both decodes and the fits.
    // Large enough that the mosaic holds the fits' blocks.
    validationset::Image scene{256, 192, {}};
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            for (int c = 0; c < 3; ++c)
                scene.rgb.push_back(uint16_t(4000 + 150 * x + 100 * y + 5000 * c));
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(scene, &syntheticraw::SensorNoiseCases()[2]);
    Put("imageload", "mosaic.dng", Prefixed(7, QByteArray(reinterpret_cast<const char*>(dng.data()), int(dng.size()))));

    Put("tiffsafety", "camera-icc.tif", Built(CameraTiff(false, false, true)));
    Put("tiffsafety", "camera-icc-motorola.tif", Built(CameraTiff(true, false, true)));
    Put("tiffsafety", "camera-icc-bigtiff.tif", Built(CameraTiff(false, true, true)));
    Put("tiffsafety", "camera.tif", Built(CameraTiff(false, false, false)));

    // The result format byte of the metadata copy: 0 JPEG, 1 TIFF, 2 PNG; 0x80 sets a resolution.
    FIBITMAP* small = fixtures::MakeBitmap8(16, 16, gradient(16, 16));
    fixtures::AttachExif(small, CameraTags());
    const QByteArray smallJpeg = Saved(small, FIF_JPEG, JPEG_QUALITYNORMAL);
    Put("exiv2copy", "jpeg-to-jpeg", Prefixed(char(0x80), smallJpeg));
    Put("exiv2copy", "jpeg-to-tiff", Prefixed(1, smallJpeg));
    Put("exiv2copy", "tiff-to-png", Prefixed(2, Built(CameraTiff(false, false, true))));
    Put("exiv2copy", "tiff-to-jpeg", Prefixed(char(0x80), Built(CameraTiff(true, false, false))));
}

// One entry of the metadata-text target's input format (see fuzz_metatext.cpp).
void Entry(QByteArray& out, int dir, uint16_t tag, int type, const std::vector<uint32_t>& words)
{
    out.append(char(dir));
    out.append(char(tag & 0xff));
    out.append(char(tag >> 8));
    out.append(char(type - 1));
    out.append(char(words.size() - 1));
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.append(char((w >> (8 * i)) & 0xff));
}

uint32_t Ascii4(const char* text) { return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 | uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24; }

// Answers of the decoder process for the image seeds, as the program reads them back.
void DecoderWireSeeds()
{
    const auto answer = [](const char* name, FIBITMAP* bitmap) {
        const int fd = memfd_create("answer", MFD_CLOEXEC);
        DecoderProcess::WriteAnswer(fd, bitmap);
        QFile file;
        QByteArray bytes;
        if (lseek(fd, 0, SEEK_SET) == 0 && file.open(fd, QIODevice::ReadOnly))
            bytes = file.readAll();
        file.close();
        close(fd);
        if (bitmap)
            FreeImage_Unload(bitmap);
        Put("decoderwire", name, bytes);
    };
    const auto gradient = [](unsigned w, unsigned h) { return fixtures::Gradient(w, h); };
    FIBITMAP* photo = fixtures::MakeBitmap8(24, 16, gradient(24, 16));
    fixtures::AttachExif(photo, CameraTags());
    FreeImage_SetDotsPerMeterX(photo, 11811);
    answer("photo-exif", photo);
    FIBITMAP* profiled = fixtures::MakeRGB16(12, 8, gradient(12, 8));
    char profile[64] = "profile";
    FreeImage_CreateICCProfile(profiled, profile, long(sizeof profile));
    answer("rgb16-icc", profiled);
    FIBITMAP* palette = fixtures::MakePalette(12, 8, gradient(12, 8));
    BYTE alpha[4] = {0, 64, 128, 255};
    FreeImage_SetTransparencyTable(palette, alpha, 4);
    answer("palette-transparent", palette);
    answer("float", fixtures::MakeFloat(12, 8, gradient(12, 8), 3, 0.0f, 4.0f));
    // A header-only bitmap, as the loader's size check asks for.
    QByteArray png = Saved(fixtures::MakeRGB16(12, 8, gradient(12, 8)), FIF_PNG);
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(png.data()), DWORD(png.size()));
    answer("header-only", FreeImage_LoadFromMemory(FIF_PNG, memory, FIF_LOAD_NOPIXELS));
    FreeImage_CloseMemory(memory);
    answer("no-picture", nullptr);
}

void MetadataTextSeeds()
{
    for (int flags : {0, 1, 3}) {
        QByteArray in(1, char(flags));
        Entry(in, 0, 271, 2, {Ascii4("Cano"), 'n'});
        Entry(in, 0, 282, 5, {300, 1});
        Entry(in, 0, 306, 2, {Ascii4("2019"), Ascii4(":07:"), Ascii4("14 1"), Ascii4("0:20"), Ascii4(":30\0")});
        Entry(in, 1, 33434, 5, {1, 125});
        Entry(in, 1, 33437, 5, {28, 10});
        Entry(in, 1, 34855, 3, {800});
        Entry(in, 1, 37380, 10, {uint32_t(-1), 3});
        Entry(in, 2, 1, 2, {'N'});
        Entry(in, 2, 2, 5, {48, 1, 8, 1, 2254, 100});
        Put("metatext", qPrintable(QStringLiteral("camera-%1").arg(flags)), in);
    }
}

void ProjectSeed()
{
    QTemporaryDir dir;
    if (!fuzz::SaveSampleProject(dir.filePath("sample.noctaro"), dir.filePath("sample.noctarodata"))) {
        std::fprintf(stderr, "cannot save the sample project\n");
        g_ok = false;
        return;
    }
    Put("project", "sample.noctaro", Read(dir.filePath("sample.noctaro")));
}

// Compressed pixel files as the project writer makes them, in the encodings of
// the save modes the program writes and reads (8 when saving, 3 for old projects),
// behind the three bytes of the project-data target (see fuzz_projectdata.cpp).
void ProjectDataSeeds()
{
    const int mode = SeriesOps::ProjectSaveMode();
    for (int saveMode : {8, 3, 1, 0}) {
        QTemporaryDir dir;
        SeriesOps::SetProjectSaveMode(saveMode);
        if (!fuzz::SaveSampleProject(dir.filePath("p.noctaro"), dir.filePath("p.noctarodata"), true)) {
            std::fprintf(stderr, "cannot save the compressed sample project\n");
            g_ok = false;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            const QByteArray size = QByteArray(1, char(23)) + char(15); // 24 x 16
            Put("projectdata", qPrintable(QStringLiteral("image%1-mode%2").arg(i).arg(saveMode)),
                char(0x10 | saveMode) + size + Read(SeriesOps::ImageFilePath(dir.filePath("p.noctarodata"), i)));
            if (saveMode == 8)
                Put("projectdata", qPrintable(QStringLiteral("weights%1").arg(i)),
                    char(saveMode) + size + Read(SeriesOps::WeightFilePath(dir.filePath("p.noctarodata"), i)));
        }
    }
    SeriesOps::SetProjectSaveMode(mode);
    MP_UI_SetBufferCompressionMode(0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    fuzz::Start(false);
    ImageSeeds();
    DecoderWireSeeds();
    MetadataTextSeeds();
    ProjectSeed();
    ProjectDataSeeds();
    return g_ok ? 0 : 1;
}
