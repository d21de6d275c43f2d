// libtiff's lines on stderr while FreeImage reads a TIFF.
//
// FreeImage 3.18's TIFF reader collects a directory's tags by asking libtiff for
// every EXIF tag number it knows, also in directories where libtiff 4.5 has not
// registered them; each such question prints "TIFFFieldWithTag: Internal error,
// unknown tag 0x...." for every TIFF read, even one without any EXIF (one written
// by ImageMagick prints the same 58 lines). And the safe TIFF road's private copy
// of a file carries a deliberately unknown tag, of which libtiff warns. The files
// are sound; these lines are dropped and every other libtiff message still
// reaches stderr.
#pragma once

namespace TiffMessages {

// Installs the filter once, before the first TIFF is read; later calls do nothing.
void Install();

} // namespace TiffMessages
