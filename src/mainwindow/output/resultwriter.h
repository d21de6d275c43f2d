// The result-image writer: the one road by which a 16-bit RGB result reaches a
// file. The file name's extension (any letter case) picks a row of the format
// table; the buffer is optionally cropped and captioned, converted into a
// FreeImage bitmap of the row's depth (8-bit, 16-bit or 32-bit float) and saved
// through a checked temporary file. Only a complete file, flushed to the disk, is
// renamed to the final name, so a failed or killed save never replaces the old
// file with a partial one. The master file's EXIF, its ICC profile and the two
// program tags are copied into the encoded bytes with Exiv2 before they reach the
// disk (FreeImage as packaged loses them for every format but JPEG).
//
// The writer reads no widget: its callers hand it a snapshot of the save
// settings and the resolution, because the batch thread calls it too. It
// reports into the progress window (category 4) through the progress service
// and returns a status its callers can check.
#pragma once

#include "tools/crop/cropdata.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

struct FIBITMAP;
struct FIMEMORY;
class QPainter;
class QSize;

namespace ResultWriter {

// The file-format settings of the options dialog at the moment of saving.
struct SSaveSettings {
    int iTiffCompression = 3;      // 0 none, 1 PackBits, 2 Deflate, 3 LZW
    int iPngCompression = 2;       // 0 none, 1 fastest, 2 default, 3 best
    bool bPngInterlace = false;
    float fJpegQuality = 1.0f;     // the quality slider's fraction 0..1
    bool bJpegOptimize = false;
    bool bJpegProgressive = false;

    // FreeImage save flags of the three format families.
    int TiffFlags() const;
    // previewGeneration: the engine's preview-generation mode (8-bit PNG only).
    int PngFlags(bool previewGeneration) const;
    // quality 1..99 is used as given; anything else takes the slider's quality.
    int JpegFlags(int quality) const;
};

// Crop and caption of the crop window (selection in relative edges 0..1).
using SCropData = ::SCropData;

enum class EStatus {
    Ok = 0,
    UnknownFormat,   // the extension is in no row of the table: nothing written
    NoBuffer,        // null buffer or empty size
    NoMemory,        // the output bitmap could not be had
    FileError,       // FreeImage or the final rename failed; no file under the final name
};

// Conversion family of a row.
enum class EGroup { Bit8, Bit16, Float };

// One row of the format table.
struct SFormat {
    int iIndex;               // row number 0..10
    const char* pExtension;   // with the dot, lower case
    EGroup eGroup;
    int iFif;                 // FREE_IMAGE_FORMAT
    bool bThumbnail;
    bool bMetadata;           // the master's metadata and the program tags are copied
    const char* pReplacement; // written extension when it differs (".pn8" -> ".png"), else null
    const char* pMessage;     // "wird als ... gespeichert."
};

// The eleven rows in table order.
const SFormat* Formats(int* count);
// The row of a path's extension (compared ignoring case), or null.
const SFormat* FindFormat(const QString& path);
// The file that a row writes for a path: the replacement acts on the end only.
QString WrittenFileName(const QString& path, const SFormat& format);

// Everything the writer needs of its caller besides the image.
struct SContext {
    SSaveSettings settings;
    int iDpi = 300;                  // resolution written with the master's metadata
    bool bPreviewGeneration = false; // the engine's preview-generation mode at the call
    // Optional fresh float rendering for the float rows (the series' fusion). It
    // is used only when its size equals the buffer's; it fills the FIT_RGBF bitmap
    // and returns false when it cannot, and then no file is written (NoMemory).
    std::function<bool(FIBITMAP*)> floatSource;
    int iFloatSourceWidth = 0;
    int iFloatSourceHeight = 0;
};

// Writes the RGB48 buffer (never changed). masterPath may be empty.
EStatus SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width, int height,
                      const QString& masterPath, const SCropData* cropData, const SContext& context);

// Crop rectangle of crop data on a W x H buffer (right/bottom exclusive); false
// when less than one pixel would remain.
bool CropRect(const SCropData& crop, int width, int height, int* x0, int* y0, int* x1, int* y1);
// Moves the range [lo, hi) back inside 0..size, keeping its length where it fits
// (a crop rectangle that lies partly outside the image).
void ShiftIntoRange(int& lo, int& hi, int size);

// Sets a bitmap's horizontal and vertical resolution: dpi / 0.0254 truncated in
// float (72 dpi is 2834 dots per metre); a negative result writes 0.
void SetDpi(FIBITMAP* bitmap, int dpi);

// ---- Crop arithmetic and tag helpers of the writers' callers (resultwriter_croprect.cpp)
// Crop rectangle of crop data on a W x H image, fitted to its aspect ratio when one is
// set: 0 done, -9 enlarged to 250 pixels a side (an image smaller than that ends at its
// own size), -2 no data (then 0..250 on both axes). Any output pointer may be null.
qint32 CalcCropRect(const SCropData* cropData, int width, int height, qint32* x1, qint32* x2, qint32* y1,
                    qint32* y2);
// One ASCII metadata tag; model is a FREE_IMAGE_MDMODEL value.
void add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value);
// The program's two IPTC tags ("OriginatingProgram", "ProgramVersion").
void add_tags(FIBITMAP* bitmap);
void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);

// The float, JPEG and memory-stream writers beside the result writer (no crop,
// caption, metadata or thumbnail). ".tif32" writes a ".tif" file.
EStatus SaveImageFileFromFiBitmap(const QString& path, int width, int height, FIBITMAP* bitmap);
EStatus SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height);
EStatus SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path, const unsigned short* rgb48, int flags,
                                       int width, int height);

// Internal pieces shared by the writer files.
namespace detail {
// Releases the engine's scratch buffer, but only on the thread that runs the
// engine's kernels (the GUI thread): another thread could pull it from under a kernel.
void ReleaseScratchIfOwner();
// Fills a 24-bit FIT_BITMAP from RGB48 (high bytes, B G R order, bottom row first).
void FillBitmap8(FIBITMAP* bitmap, const unsigned short* rgb48, int width, int height, bool progress);
void FillBitmap16(FIBITMAP* bitmap, const unsigned short* rgb48, int width, int height, bool progress);
// Saves through a checked temporary beside the target (see pipeline/atomicfile.h).
// With editBytes the file is encoded in memory and handed to it first (the
// metadata step); without, FreeImage writes straight into the temporary. False
// on any failure, and then the target is as it was and no temporary is left;
// `error` then says why.
bool SaveAtomically(FIBITMAP* bitmap, int fif, const QString& target, int flags,
                    const std::function<void(QByteArray&)>& editBytes = {}, QString* error = nullptr);
// "Dateifehler: <path> konnte nicht erstellt werden (<reason>)".
QString FileErrorText(const QString& path, const QString& reason);
// Reporting into category 4 of the open progress scope.
void Report(const QString& text, unsigned type, float fraction);
void Report(const QString& text, unsigned type);
QString Tr(const char* text);
// Crops the buffer to the crop data's rectangle and burns in its caption
// (shadow, optional darkened background, text). Returns false, leaving `out`
// empty, when nothing is to be cropped or the memory cannot be had.
// `paintCaption` paints the caption white on a black image of the given size in
// place of CropCaption::Draw (empty: that rule).
using CaptionPainter = std::function<void(QPainter&, const QSize&, const SCropData&)>;
bool CropAndCaption(const unsigned short* rgb48, int width, int height, const SCropData& crop,
                    std::vector<unsigned short>& out, int* cropWidth, int* cropHeight,
                    const CaptionPainter& paintCaption = {});
} // namespace detail

} // namespace ResultWriter

// The save command's remembered-format table (index 0..9 of lastsaveformat.ini).
namespace SaveFormats {
// Index of the path's extension (any letter case), -1 for none.
int IndexOf(const QString& path);
// The save-dialog filter an index preselects; empty for other indexes.
QString FilterOf(int index);
// A path without a known extension gets the first suffix of the chosen filter.
QString CompletePath(const QString& path, const QString& selectedFilter);
} // namespace SaveFormats
