// The copy of a source photo's metadata into a written result with Exiv2: the
// input is the source photo (the "master"), the result a small picture FreeImage
// wrote, as the result writer has it when the copy starts.
//
// Input: one byte choosing the result's format (JPEG, TIFF, PNG) and whether a
// resolution is set, then the master file.
#include "fuzz_support.h"

#include <FreeImage.h>
#include <QFile>

#include "mainwindow/output/metadatacopy.h"

namespace {

struct Result {
    const char* name;
    FREE_IMAGE_FORMAT format;
    QByteArray bytes; // the file FreeImage wrote
};
Result g_results[] = {{"result.jpg", FIF_JPEG, {}}, {"result.tif", FIF_TIFF, {}}, {"result.png", FIF_PNG, {}}};
constexpr int kSide = 8;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    FIBITMAP* bitmap = FreeImage_Allocate(kSide, kSide, 24);
    for (Result& r : g_results) {
        const QString path = fuzz::Folder() + "/template-" + r.name;
        if (!bitmap || !FreeImage_Save(r.format, bitmap, path.toUtf8().constData(), 0))
            qFatal("cannot write %s", r.name);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            r.bytes = file.readAll();
    }
    FreeImage_Unload(bitmap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Result& result = g_results[(data[0] & 0x7f) % 3];
    const int dpi = (data[0] & 0x80) ? 300 : 0;
    const QString master = fuzz::WriteFile("master", data + 1, size - 1);
    const QString target = fuzz::WriteFile(QString::fromLatin1(result.name), result.bytes);
    (void)MetadataCopy::CanRead(master);
    (void)MetadataCopy::Copy(master, target, dpi, kSide, kSide);
    return 0;
}
