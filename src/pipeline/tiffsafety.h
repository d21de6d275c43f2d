// A safe road through FreeImage's TIFF reader for files whose first directory holds
// both an EXIF IFD and an ICC profile. FreeImage 3.18 keeps libtiff's pointer to the
// profile across the read of the EXIF directory, which frees it, and then copies
// from freed memory. Such files (camera TIFFs, our own results) are loaded from a
// memory copy whose profile entry is renamed, and the profile is attached afterwards.
#pragma once

#include <FreeImage.h>

#include <QByteArray>

namespace TiffSafety {

// When `file` is a TIFF (classic or BigTIFF) whose first directory holds both an EXIF
// IFD pointer and an ICC profile, copies the profile bytes into `icc`, writes into
// `neutralised` a copy of `file` in which the profile's entry carries an unknown tag,
// and returns true. Returns false (outputs untouched) for every other input.
bool SplitIccFromExifTiff(const QByteArray& file, QByteArray* neutralised, QByteArray* icc);

// SplitIccFromExifTiff on the file at `path` (UTF-8), which is mapped rather than read,
// so a TIFF that needs no detour costs no copy.
bool SplitIccFromExifTiffFile(const char* path, QByteArray* neutralised, QByteArray* icc);

// Loads the neutralised copy through FreeImage with `flags` and attaches `icc` to the
// result. Returns nullptr when FreeImage cannot read it.
FIBITMAP* LoadWithDetachedIcc(const QByteArray& neutralised, const QByteArray& icc, int flags);

// FreeImage_Load for any caller: a TIFF that needs the detour takes it, everything
// else goes straight to FreeImage. `path` is UTF-8 as FreeImage_Load expects it.
FIBITMAP* LoadSafely(FREE_IMAGE_FORMAT format, const char* path, int flags);

} // namespace TiffSafety
