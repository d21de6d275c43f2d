// The result writer's format table, save flags and main road: choose the row,
// crop and caption, convert into the row's bitmap, encode (in memory when the
// metadata step edits the bytes), write through a checked temporary, rename, report.
#include "mainwindow/output/resultwriter.h"

#include "engine/MP_calc.h"
#include "engine/MP_convert.h"
#include "mainwindow/output/metadatacopy.h"
#include "mainwindow/output/resultwriter_clean.h"
#include "pipeline/atomicfile.h"
#include "pipeline/services.h"
#include "pipeline/tiffstrips.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace ResultWriter {
namespace {

// Messages and progress from this writer go out under this one category.
constexpr unsigned kCategory = 4;

// The extension decides the bit depth as well as the container: "a.png" is 16-bit and "a.pn8" is
// 8-bit, though both end up as PNG files. The first number of a row is also the case label for the
// flags in SaveImageFile, so a new or renumbered row needs a matching look there.
const SFormat kFormats[] = {
    {0, ".tif", EGroup::Bit8, FIF_TIFF, true, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {1, ".pn8", EGroup::Bit8, FIF_PNG, false, true, ".png", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {2, ".jpg", EGroup::Bit8, FIF_JPEG, true, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {3, ".tiff", EGroup::Bit16, FIF_TIFF, true, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {4, ".png", EGroup::Bit16, FIF_PNG, false, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {5, ".jp2", EGroup::Bit16, FIF_JP2, false, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {6, ".ppm", EGroup::Bit16, FIF_PPMRAW, false, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {7, ".hdr", EGroup::Float, FIF_HDR, false, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {8, ".exr", EGroup::Float, FIF_EXR, false, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {9, ".tif32", EGroup::Float, FIF_TIFF, false, true, ".tif", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {10, ".pfm", EGroup::Float, FIF_PFM, false, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

// Lets a bitmap be released on every way out of SaveImageFile, including the early error returns.
struct BitmapDeleter {
    void operator()(FIBITMAP* b) const
    {
        if (b)
            FreeImage_Unload(b);
    }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDeleter>;

} // namespace

// ---- Settings ------------------------------------------------------------------

int SSaveSettings::TiffFlags() const
{
    // Translates the stored choice into FreeImage's flag. A number outside 0 to 3 gives 0, which
    // leaves the compression to FreeImage's default.
    switch (iTiffCompression) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int SSaveSettings::PngFlags(bool previewGeneration) const
{
    // Preview files are written uncompressed whatever the settings say, and interlacing is skipped
    // too.
    if (previewGeneration)
        return PNG_Z_NO_COMPRESSION;
    int flags = 0;
    switch (iPngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: flags = 0; break;
    }
    // Interlacing is a separate bit, so it combines with any of the compression levels above.
    if (bPngInterlace)
        flags |= PNG_INTERLACED;
    return flags;
}

// A quality from 1 to 99 is taken as given; anything else, including 0 and 100, means the stored
// setting.
int SSaveSettings::JpegFlags(int quality) const
{
    int q = quality;
    if (q < 1 || q > 99) {
        // Maps the setting's range 0 to 1 onto 10 to 100, so 0.5 gives 0.5 * 90 + 10 = 55. Values
        // beyond that range are clamped.
        const float v = std::clamp(fJpegQuality * 90.f + 10.f, 1.f, 100.f);
        q = std::clamp(int(v), 1, 100);
    }
    // FreeImage keeps the quality in the low bits of the flags, so the number must be final and at
    // most 100 before the option bits are added.
    if (bJpegOptimize)
        q |= JPEG_OPTIMIZE;
    if (bJpegProgressive)
        q |= JPEG_PROGRESSIVE;
    return q;
}

// ---- Format table --------------------------------------------------------------

const SFormat* Formats(int* count)
{
    // The count is optional. The returned table is static, so callers may keep the pointer but
    // must not free it.
    if (count)
        *count = int(std::size(kFormats));
    return kFormats;
}

// Matches the end of the path without regard to case and returns the static row, or null for an
// unknown extension. The dot is part of the comparison, so "x.tiff" does not match ".tif".
const SFormat* FindFormat(const QString& path)
{
    for (const SFormat& f : kFormats)
        if (path.endsWith(QLatin1String(f.pExtension), Qt::CaseInsensitive))
            return &f;
    return nullptr;
}

QString WrittenFileName(const QString& path, const SFormat& format)
{
    if (!format.pReplacement)
        return path;
    // Expects the row that FindFormat gave for this path, because it cuts by length without
    // comparing. "a.pn8" loses 4 characters and becomes "a.png"; "b.tif32" loses 6 and becomes
    // "b.tif", the same file that the name "b.tif" leads to.
    const int n = int(qstrlen(format.pExtension));
    return path.left(path.size() - n) + QLatin1String(format.pReplacement);
}

// ---- Shared pieces -------------------------------------------------------------

namespace detail {

void ReleaseScratchIfOwner()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Only the application's own thread clears the engine's buffer; a save on a worker thread, or
    // without an application object, leaves it alone.
    if (app && QThread::currentThread() == app->thread())
        MP_ClearBuffer();
}

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// With no progress service the message is dropped. The calls in this file use type 0 for normal
// progress, 1 for metadata that could not be taken over and 2 for a failed save.
void Report(const QString& text, unsigned type, float fraction)
{
    if (Services::IProgress* p = Services::Progress())
        p->AddMessage(kCategory, text, type, fraction);
}

void Report(const QString& text, unsigned type)
{
    if (Services::IProgress* p = Services::Progress())
        p->AddMessage(kCategory, text, type);
}

static void RowProgress(int y, int height, bool progress)
{
    // Limits the reports to about twenty per image. The + 1 keeps the divisor above zero for small
    // images: 1000 rows report every 51st row, 10 rows report each one.
    if (!progress || y % (height / 20 + 1) != 0)
        return;
    // Filling the bitmap counts as the first half of the work, which is why the factor is 0.5; the
    // saving message then continues at 0.5.
    if (Services::IProgress* p = Services::Progress())
        p->AddProgress(kCategory, float(y) / float(height) * 0.5f);
}

// Expects tightly packed RGB with 16 bits per channel, top row first, and a 24-bit bitmap of the
// same size.
void FillBitmap8(FIBITMAP* bitmap, const unsigned short* rgb48, int width, int height, bool progress)
{
    for (int y = 0; y < height; ++y) {
        RowProgress(y, height, progress);
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        const unsigned short* src = rgb48 + size_t(height - 1 - y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            // The bitmap stores blue, green, red, so the channels swap places. The shift keeps the
            // high byte: 65535 becomes 255 and 4660 becomes 18.
            line[x * 3 + 0] = BYTE(src[x * 3 + 2] >> 8);
            line[x * 3 + 1] = BYTE(src[x * 3 + 1] >> 8);
            line[x * 3 + 2] = BYTE(src[x * 3 + 0] >> 8);
        }
    }
}

// Flips the rows as FillBitmap8 does but copies the samples at full depth. The named fields of
// FIRGB16 take care of the channel order.
void FillBitmap16(FIBITMAP* bitmap, const unsigned short* rgb48, int width, int height, bool progress)
{
    for (int y = 0; y < height; ++y) {
        RowProgress(y, height, progress);
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        const unsigned short* src = rgb48 + size_t(height - 1 - y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            line[x].red = src[x * 3 + 0];
            line[x].green = src[x * 3 + 1];
            line[x].blue = src[x * 3 + 2];
        }
    }
}

namespace {

// FreeImage's I/O over the checked temporary: every short write is recorded by the writer.
unsigned DLL_CALLCONV IoWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    // Follows fwrite's convention of returning items, not bytes. A failed write is reported as 0
    // items, never as a partial count.
    return static_cast<AtomicFile::CWriter*>(handle)->Write(buffer, qint64(size) * count) ? count : 0;
}

unsigned DLL_CALLCONV IoRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    const qint64 n = static_cast<AtomicFile::CWriter*>(handle)->Read(buffer, qint64(size) * count);
    // Only whole items are counted, as with fread, and an item size of 0 never reaches the
    // division.
    return n > 0 && size > 0 ? unsigned(n / size) : 0;
}

int DLL_CALLCONV IoSeek(fi_handle handle, long offset, int origin)
{
    // FreeImage expects fseek's convention, where 0 means success.
    return static_cast<AtomicFile::CWriter*>(handle)->Seek(offset, origin) ? 0 : -1;
}

long DLL_CALLCONV IoTell(fi_handle handle) { return long(static_cast<AtomicFile::CWriter*>(handle)->Tell()); }

// The encoded file in memory, for a metadata step that edits the bytes before they reach the disk.
bool EncodeToMemory(FIBITMAP* bitmap, int fif, int flags, QByteArray* bytes)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (!memory)
        return false;
    BYTE* data = nullptr;
    DWORD size = 0;
    // An encoding that yields no bytes counts as failed, even if FreeImage reported success.
    const bool ok = FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(fif), bitmap, memory, flags) &&
                    FreeImage_AcquireMemory(memory, &data, &size) && size > 0;
    // The acquired pointer belongs to the memory stream, so the bytes are copied before the stream
    // is closed.
    if (ok)
        *bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    return ok;
}

} // namespace

// Takes one of two roads. With an edit function the file is encoded in memory, edited and written
// in one piece; without one FreeImage writes straight into the temporary. The target is only
// replaced by Commit(), which is not reached after a failed encoding.
bool SaveAtomically(FIBITMAP* bitmap, int fif, const QString& target, int flags,
                    const std::function<void(QByteArray&)>& editBytes, QString* error)
{
    TiffStrips::Install();
    AtomicFile::CWriter writer(target);
    bool encoded = false;
    if (editBytes) {
        QByteArray bytes;
        encoded = EncodeToMemory(bitmap, fif, flags, &bytes);
        if (encoded) {
            // The function may change the length of the array as well as its content, since the
            // write that follows takes the array as it then is.
            editBytes(bytes);
            encoded = writer.Write(bytes);
        }
    } else {
        FreeImageIO io{IoRead, IoWrite, IoSeek, IoTell};
        encoded = FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(fif), bitmap, &io, &writer, flags) != 0 &&
                  writer.Tell() > 0;
    }
    // FreeImage says TRUE after a short write for most formats; the writer knows better.
    const bool ok = encoded && writer.Commit();
    // Tells the two kinds of failure apart: if the writer itself is fine, the encoder failed;
    // otherwise the writer's own error text is used.
    if (!ok && error)
        *error = writer.Ok() ? Tr("Das Bild konnte nicht kodiert werden.") : writer.Error();
    return ok;
}

QString FileErrorText(const QString& path, const QString& reason)
{
    QString text = Tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') + Tr("konnte nicht erstellt werden");
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    return text;
}

} // namespace detail

// ---- The writer ----------------------------------------------------------------

void SetDpi(FIBITMAP* bitmap, int dpi)
{
    if (!bitmap)
        return;
    // Converts dots per inch to dots per metre, cutting off the fraction: 300 / 0.0254 gives
    // 11811. A negative input ends as 0.
    const int res = int(float(dpi) / 0.0254f);
    const unsigned dpm = res > 0 ? unsigned(res) : 0u;
    FreeImage_SetDotsPerMeterX(bitmap, dpm);
    FreeImage_SetDotsPerMeterY(bitmap, dpm);
}

// Moves an interval into 0 to size and keeps its length where it fits. With size 200, -10 to 90
// becomes 0 to 100, and 150 to 230 becomes 120 to 200. An interval longer than size is cut to the
// whole range by the final clamps.
void ShiftIntoRange(int& lo, int& hi, int size)
{
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > size) {
        lo -= hi - size;
        hi = size;
    }
    lo = std::clamp(lo, 0, size);
    hi = std::clamp(hi, 0, size);
}

// Turns the relative selection into pixel edges, with right and bottom exclusive. The output
// values are written only when the result is true.
bool CropRect(const SCropData& crop, int W, int H, int* px0, int* py0, int* px1, int* py1)
{
    if (W < 1 || H < 1)
        return false;
    // The start may reach at most the last pixel and the end at least the first, so each edge
    // alone is valid, though the end can still lie before the start. At a width of 4000, a left
    // edge of 0.25 gives 1000.
    int x0 = std::clamp(int(crop.SelectionRel.Left() * float(W)), 0, W - 1);
    int x1 = std::clamp(int(crop.SelectionRel.Right() * float(W)), 1, W);
    int y0 = std::clamp(int(crop.SelectionRel.Top() * float(H)), 0, H - 1);
    int y1 = std::clamp(int(crop.SelectionRel.Bottom() * float(H)), 1, H);
    const float a = crop.fAspectRatio;
    // An empty or upside-down selection is not fitted to the ratio: the image is written whole.
    if (a > 0.f && x1 > x0 && y1 > y0) {
        const float fw = float(x1 - x0), fh = float(y1 - y0);
        const float cx = float(x0 + x1) / 2.f, cy = float(y0 + y1) / 2.f;
        std::cout << "Initial Ratio: " << fw / fh << std::endl;
        // Ratios within 0.001 of 1 count as square: the longer side shrinks to the shorter one
        // around the centre.
        if (std::fabs(a - 1.f) < 0.001f) {
            if (fw > fh) {
                x0 = int(cx - fh / 2.f);
                x1 = int(cx + fh / 2.f);
            } else if (fh > fw) {
                y0 = int(cy - fw / 2.f);
                y1 = int(cy + fw / 2.f);
            }
        } else {
            const float r = fw / fh;
            // The fit only shrinks the selection. For a ratio of 2, a 300 x 100 selection starting
            // at 0 is too wide and keeps its height, giving x from 50 to 250; a 100 x 100 one is
            // too tall and keeps its width, giving y from 25 to 75.
            if (r > a) {
                x0 = int(cx - fh * a / 2.f);
                x1 = int(cx + fh * a / 2.f);
            } else if (a > r) {
                y0 = int(cy - fw / (2.f * a));
                y1 = int(cy + fw / (2.f * a));
            }
        }
        ShiftIntoRange(x0, x1, W);
        ShiftIntoRange(y0, y1, H);
        if (y1 > y0)
            std::cout << "Final Ratio: " << float(x1 - x0) / float(y1 - y0) << std::endl;
    }
    // Repeated after the fit because cutting to whole pixels can leave a very thin selection
    // without any width or height.
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return false;
    *px0 = x0;
    *py0 = y0;
    *px1 = x1;
    *py1 = y1;
    return true;
}

// The caller's buffer is only read. Every failure is both reported to the progress service and
// returned as a status, and success is returned only after the file has been committed.
EStatus SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width, int height,
                      const QString& masterPath, const SCropData* cropData, const SContext& context)
{
    detail::ReleaseScratchIfOwner();
    const SFormat* format = FindFormat(path);
    if (!format) {
        // A save never fails silently: the caller learns it and the user reads it.
        detail::Report(detail::Tr("Unbekanntes Dateiformat:") + QLatin1Char(' ') + path, 2, 1.f);
        return EStatus::UnknownFormat;
    }
    if (!buffer || width < 1 || height < 1) {
        detail::Report(detail::Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.f);
        return EStatus::NoBuffer;
    }

    // Crop and caption into a buffer of the call's own.
    const unsigned short* pixels = buffer;
    int w = width, h = height;
    // Must live until the bitmap has been filled, because pixels may point into it. If the crop
    // fails, pixels, w and h keep describing the whole image.
    std::vector<unsigned short> cropped;
    if (cropData) {
        int cw = 0, ch = 0;
        if (detail::CropAndCaption(buffer, width, height, *cropData, cropped, &cw, &ch)) {
            pixels = cropped.data();
            w = cw;
            h = ch;
        }
    } else if (MP_UI_GetShowExecuteKernelOutput()) {
        std::cout << "CropData=NULL" << std::endl;
    }

    // Needs both a format that carries metadata and a master that can be read. The result also
    // decides below whether a resolution is set.
    const bool withMetadata = format->bMetadata && MetadataCopy::CanRead(masterPath);
    if (format->bMetadata && MP_UI_GetShowExecuteKernelOutput())
        std::cout << "Load Master to CloneMetaData: " << masterPath.toLocal8Bit().constData() << std::endl;

    // Conversion into the row's bitmap.
    BitmapPtr output;
    // The pixel type has to match the fill function chosen further down, so both switches must be
    // changed together. Only the 8-bit type needs its depth stated.
    switch (format->eGroup) {
    case EGroup::Bit8: output.reset(FreeImage_AllocateT(FIT_BITMAP, w, h, 24)); break;
    case EGroup::Bit16: output.reset(FreeImage_AllocateT(FIT_RGB16, w, h)); break;
    case EGroup::Float: output.reset(FreeImage_AllocateT(FIT_RGBF, w, h)); break;
    }
    if (!output) {
        detail::Report(detail::Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.f);
        return EStatus::NoMemory;
    }
    switch (format->eGroup) {
    case EGroup::Bit8: detail::FillBitmap8(output.get(), pixels, w, h, true); break;
    case EGroup::Bit16: detail::FillBitmap16(output.get(), pixels, w, h, true); break;
    case EGroup::Float: {
        // A fresh float rendering is used only when it covers exactly this image.
        const bool fresh = !cropData && context.floatSource && context.iFloatSourceWidth == w &&
                           context.iFloatSourceHeight == h;
        if (!fresh) {
            // Without a matching float rendering the values come from the 16-bit pixels, which is
            // always so for a cropped save because the rendering knows nothing of the crop.
            MP_own_FreeImage_torgbf(w, h, output.get(), pixels);
        } else if (!context.floatSource(output.get())) {
            // The rendering could not be made: a half-filled bitmap never reaches a file.
            detail::Report(detail::Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.f);
            return EStatus::NoMemory;
        }
        break;
    }
    }

    const QString message = path + QLatin1Char(' ') + detail::Tr(format->pMessage);
    detail::Report(message, 0, 0.5f);

    if (withMetadata) {
        // 300 dpi unless the master says otherwise; an unreadable resolution (0) keeps the 300.
        SetDpi(output.get(), context.iDpi > 0 ? context.iDpi : 300);
    }
    if (format->bThumbnail) {
        // The thumbnail is at most 100 pixels on its longer side. FreeImage_SetThumbnail stores a
        // copy, so the local one is released here; if none can be made, the image is saved without
        // it.
        if (FIBITMAP* thumb = FreeImage_MakeThumbnail(output.get(), 100, TRUE)) {
            FreeImage_SetThumbnail(output.get(), thumb);
            FreeImage_Unload(thumb);
        }
    }

    int flags = 0;
    // Flags depend on the row, not only on the container: rows 1 and 4 are both PNG, but only row
    // 1 heeds preview generation.
    switch (format->iIndex) {
    case 0: case 3: case 9: flags = context.settings.TiffFlags(); break;
    case 1: flags = context.settings.PngFlags(context.bPreviewGeneration); break;
    case 2: flags = context.settings.JpegFlags(quality); break;
    case 4: flags = context.settings.PngFlags(false); break;
    // FreeImage's JPEG 2000 default is a lossy 16:1 rate; rate 1 keeps all 16 bits.
    case 5: flags = 1; break;
    // Stores full 32-bit floats, where FreeImage would otherwise write 16-bit half floats, and
    // leaves them uncompressed.
    case 8: flags = EXR_FLOAT | EXR_NONE; break;
    default: flags = 0; break;
    }

    // The edit function below captures metadataError by reference, so it has to be declared
    // outside that block and outlive the save.
    QString metadataError, fileError;
    const QString target = WrittenFileName(path, *format);
    // The bytes are edited in memory when metadata is copied or a TIFF's thumbnail pointer needs its type.
    const bool tiffThumbnail = format->iFif == FIF_TIFF && format->bThumbnail;
    std::function<void(QByteArray&)> editBytes;
    // If neither reason applies, editBytes stays empty, and SaveAtomically takes that as the sign
    // to write directly to the temporary.
    if (withMetadata || tiffThumbnail) {
        editBytes = [&](QByteArray& bytes) {
            if (withMetadata) {
                // A failed copy does not stop the save. The "?" stands in for a missing reason,
                // because an empty metadataError is read as success later.
                const MetadataCopy::SResult r = MetadataCopy::Copy(masterPath, bytes, context.iDpi, w, h);
                if (!r.bWritten)
                    metadataError = r.strError.isEmpty() ? QStringLiteral("?") : r.strError;
            }
            // The PNG steps work on the bytes as the metadata copy left them, so they have to
            // follow it.
            if (format->iFif == FIF_PNG) {
                detail::NamePngIccProfile(bytes);
                detail::ExifChunkForPng(bytes);
            }
            if (tiffThumbnail)
                detail::PatchTiffSubIfdType(bytes);
        };
    }
    const bool ok = detail::SaveAtomically(output.get(), format->iFif, target, flags, editBytes, &fileError);
    // Frees the bitmap, often the largest allocation of the call, as soon as it is encoded.
    output.reset();

    if (!ok) {
        // Names the file actually attempted, which can have another extension than the requested
        // path.
        detail::Report(detail::FileErrorText(target, fileError), 2);
        return EStatus::FileError;
    }
    // The image itself is on disk at this point, so lost metadata gives only a type 1 message and
    // the status remains Ok.
    if (!metadataError.isEmpty())
        detail::Report(detail::Tr("Metadaten konnten nicht übernommen werden:") + QLatin1Char(' ') + metadataError, 1);
    detail::Report(detail::Tr("Speichern erfolgreich"), 0, 1.f);
    return EStatus::Ok;
}

} // namespace ResultWriter
