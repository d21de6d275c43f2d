// Guards around FreeImage's EXIF handling for metadata a file may bring.
//
// FreeImage 3.18 walks a JPEG's EXIF directories without checking that their
// entry tables lie inside the APP1 segment, follows directory pointers in
// circles, and turns a rational whose numerator or denominator is -2^31 into text
// with a division that traps (SIGFPE). The walk here reads the same directories
// with the bounded walker of tiffdirectory.h first and hands FreeImage a copy in
// which every damaged directory is dropped; after any load, rationals FreeImage
// could not convert are removed from the bitmap before anything reads them.
#pragma once

#include <FreeImage.h>

#include <QByteArray>

namespace TiffSafety {

// When `jpeg` holds an EXIF APP1 segment with a damaged directory (entry table or
// a value outside the segment, a directory reached twice), writes into `repaired`
// a copy in which that directory is dropped (the pointer to it carries an unknown
// tag; a damaged first directory drops the whole segment) and returns true.
// Returns false, outputs untouched, for sound EXIF and for anything that is no JPEG.
bool DropDamagedJpegExif(const QByteArray& jpeg, QByteArray* repaired);

// Removes every RATIONAL or SRATIONAL tag of the EXIF models of `bitmap` that holds
// the word 0x80000000 (-2^31), which FreeImage cannot turn into text. Returns the
// number of tags removed.
int DropUnsafeRationals(FIBITMAP* bitmap);

} // namespace TiffSafety
