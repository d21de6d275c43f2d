// A safe road through FreeImage's TIFF reader for files whose first directory holds
// both an EXIF IFD and an ICC profile. FreeImage 3.18 keeps libtiff's pointer to the
// profile across the read of the EXIF directory, which frees it, and then copies
// from freed memory. Such files (camera TIFFs, our own results) are loaded from a
// memory copy whose profile entry is renamed, and the profile is attached afterwards.
// Every TIFF loaded here also has its EXIF rationals repaired (tiffexifrepair.h).
#pragma once

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>

namespace TiffSafety {

// When `file` is a TIFF (classic or BigTIFF) whose first directory holds both an EXIF
// IFD pointer and an ICC profile, copies the profile bytes into `icc`, writes into
// `neutralised` a copy of `file` in which the profile's entry carries an unknown tag,
// and returns true. Returns false (outputs untouched) for every other input.
bool SplitIccFromExifTiff(const QByteArray& file, QByteArray* neutralised, QByteArray* icc);

// SplitIccFromExifTiff on the file at `path` (UTF-8), which is mapped rather than read,
// so a TIFF that needs no detour costs no copy.
bool SplitIccFromExifTiffFile(const char* path, QByteArray* neutralised, QByteArray* icc);

// Loads the neutralised copy through FreeImage with `flags`, attaches `icc` to the
// result and repairs its EXIF rationals. Returns nullptr when FreeImage cannot read it.
FIBITMAP* LoadWithDetachedIcc(const QByteArray& neutralised, const QByteArray& icc, int flags);

// A TIFF file opened once for several loads (a header check, then the pixels): it is
// mapped, and neutralised when it needs the detour, only once. Each Load takes the
// detour when needed and repairs the EXIF rationals. `path` is UTF-8.
class SafeTiff
{
public:
    explicit SafeTiff(const char* path);
    SafeTiff(const SafeTiff&) = delete;
    SafeTiff& operator=(const SafeTiff&) = delete;

    // FreeImage_Load(FIF_TIFF, path, flags) made safe; nullptr when it cannot read it.
    FIBITMAP* Load(int flags) const;

private:
    QByteArray m_path;
    QFile m_file; // keeps the mapping behind m_bytes alive
    QByteArray m_bytes;
    QByteArray m_neutralised;
    QByteArray m_icc;
    bool m_detour = false;
    bool m_dataCovers = true;
    bool m_stripsInside = true;
};

// False when the first directory of the TIFF `file` declares an image
// (width x height x samples x bits) far larger than its strips or tiles can hold:
// the byte counts, cut at the end of the file, times the most the directory's
// compression can expand. True for a plausible image and for anything this walk
// cannot read (FreeImage then judges the file itself).
bool DataCoversImage(const QByteArray& file);
// False when a strip or tile of the first directory starts or ends past the end of
// `file` (a cut file, or a byte count that lies); true for anything this walk cannot read.
bool StripsEndInsideFile(const QByteArray& file);

// FreeImage_LoadFromMemory over `bytes`; nullptr when it cannot read them.
FIBITMAP* LoadFromBytes(FREE_IMAGE_FORMAT format, const QByteArray& bytes, int flags);

// FreeImage_Load for any caller: the file passes ImageGate first (hostile headers and
// pictures beyond the memory limit give nullptr), a TIFF goes through SafeTiff, a JPEG loses a
// damaged EXIF directory first (exifsafety.h), and every result loses the
// rationals FreeImage cannot turn into text. `path` is UTF-8 as FreeImage_Load
// expects it. This runs in the caller's process: only the decoder process calls it.
// `gated` false skips ImageGate (tests of what the decoder process contains).
FIBITMAP* LoadSafelyInProcess(FREE_IMAGE_FORMAT format, const char* path, int flags, bool gated = true);

// LoadSafelyInProcess in the decoder process (decoderprocess.h): a decoder that
// crashes, exhausts its memory or its time gives nullptr like a damaged file.
FIBITMAP* LoadSafely(FREE_IMAGE_FORMAT format, const char* path, int flags);

} // namespace TiffSafety
