// The three small writers beside the result writer: a caller's float bitmap
// (the batch thread's float results), and RGB48 as a plain 8-bit JPEG into a
// file or a FreeImage memory stream. None crops, captions or copies metadata.
#include "mainwindow/output/resultwriter.h"

#include <FreeImage.h>
#include <QFile>
#include <iostream>
#include <memory>

namespace ResultWriter {
namespace {

// Ties a file extension to the FreeImage format and save flags used for it.
struct SFloatRow {
    const char* ext;
    FREE_IMAGE_FORMAT fif;
    int flags;
    // Position in the array that Formats() returns. Reordering that table means updating these
    // numbers, or the progress message and the written name come from another format's row.
    int tableIndex;  // row of the result writer's table, for the message
};

// No extension here is the ending of another, so a path matches at most one row and the order of
// the rows doesn't matter.
const SFloatRow kFloatRows[] = {
    {".hdr", FIF_HDR, 0, 7},
    {".exr", FIF_EXR, EXR_FLOAT | EXR_NONE, 8},
    {".tif32", FIF_TIFF, TIFF_LZW, 9},
    {".pfm", FIF_PFM, 0, 10},
};

// An 8-bit JPEG bitmap of the buffer, or null.
FIBITMAP* JpegBitmap(const QString& path, const unsigned short* rgb48, int width, int height)
{
    // Only names ending in .jpg pass, in either case: "a.JPG" is accepted, "a.jpeg" is not. Both
    // callers test the ending again to turn a null result into a status.
    if (!rgb48 || width < 1 || height < 1 || !path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return nullptr;
    // 24 bits per pixel gives three 8-bit channels. The bitmap belongs to the caller, who has to
    // unload it.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_BITMAP, width, height, 24);
    if (bitmap)
        detail::FillBitmap8(bitmap, rgb48, width, height, false);
    return bitmap;
}

} // namespace

// The bitmap stays the caller's on every path; nothing here unloads it, unlike in the JPEG
// writers, which build their own.
EStatus SaveImageFileFromFiBitmap(const QString& path, int width, int height, FIBITMAP* bitmap)
{
    detail::ReleaseScratchIfOwner();
    const SFloatRow* row = nullptr;
    for (const SFloatRow& r : kFloatRows)
        if (path.endsWith(QLatin1String(r.ext), Qt::CaseInsensitive))
            row = &r;
    // The name is tested before the bitmap, so an unlisted extension returns UnknownFormat without
    // a report, even when the bitmap is null.
    if (!row)
        return EStatus::UnknownFormat;
    if (!bitmap) {
        detail::Report(detail::Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.f);
        return EStatus::NoMemory;
    }
    std::cout << "Saving " << path.toLocal8Bit().constData() << std::endl;
    int count = 0;
    const SFormat& format = Formats(&count)[row->tableIndex];
    detail::Report(path + QLatin1Char(' ') + detail::Tr(format.pMessage), 0, 0.5f);
    // The name on disk can differ from the requested one, as ".tif32" is written as ".tif". Saving
    // and the error text therefore use target, while the progress message shows path.
    const QString target = WrittenFileName(path, format);
    QString error;
    if (!detail::SaveAtomically(bitmap, row->fif, target, row->flags, {}, &error)) {
        detail::Report(detail::FileErrorText(target, error), 2);
        return EStatus::FileError;
    }
    detail::Report(detail::Tr("Speichern erfolgreich"), 0, 1.f);
    return EStatus::Ok;
}

EStatus SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height)
{
    detail::ReleaseScratchIfOwner();
    FIBITMAP* bitmap = JpegBitmap(path, rgb48, width, height);
    // Null with a .jpg name means that allocation failed, the buffer was null or a side was below
    // 1; all of these return NoMemory.
    if (!bitmap)
        return path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? EStatus::NoMemory : EStatus::UnknownFormat;
    const bool ok = detail::SaveAtomically(bitmap, FIF_JPEG, path, flags);
    // Unloaded before the status is returned, so a failed save frees the bitmap too.
    FreeImage_Unload(bitmap);
    return ok ? EStatus::Ok : EStatus::FileError;
}

EStatus SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path, const unsigned short* rgb48, int flags,
                                       int width, int height)
{
    // Tested first, so a missing stream returns NoBuffer whatever the name or the pixels are.
    if (!stream)
        return EStatus::NoBuffer;
    detail::ReleaseScratchIfOwner();
    FIBITMAP* bitmap = JpegBitmap(path, rgb48, width, height);
    if (!bitmap)
        return path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? EStatus::NoMemory : EStatus::UnknownFormat;
    // The stream is neither rewound nor closed here; both are left to the caller.
    const bool ok = FreeImage_SaveToMemory(FIF_JPEG, bitmap, stream, flags) != 0;
    FreeImage_Unload(bitmap);
    return ok ? EStatus::Ok : EStatus::FileError;
}

} // namespace ResultWriter
