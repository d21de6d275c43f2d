// FreeImage 3.18's TIFF reader gets libtiff's EXIF rationals as floats and turns each
// back into a fraction with a faulty continued-fraction routine: 1/125 s comes out as
// 124 s, 3.5 m as 5 m, -1/3 EV as a huge number, and signed rationals lose their sign
// type. It never reads the GPS directory of a TIFF, and keeps the first directory's
// Orientation, XResolution, YResolution and ResolutionUnit out of its EXIF, so a
// turned camera TIFF was shown on its side and its DPI went unread. The repair
// re-reads these values from the file's own bytes and puts them into the bitmap as
// FreeImage stores them from a JPEG (same keys, descriptions, types and counts).
#pragma once

#include <FreeImage.h>

#include <QByteArray>

namespace TiffSafety {

// Rewrites the RATIONAL and SRATIONAL tags FreeImage holds for the first directory
// (FIMD_EXIF_MAIN), the EXIF directory (FIMD_EXIF_EXIF) and the GPS directory
// (FIMD_EXIF_GPS) of `bitmap` with the values in `file`, the TIFF bytes FreeImage
// read it from; other tags keep what FreeImage made of them. When FreeImage holds no
// GPS tag at all, every entry of the file's GPS directory is added. Orientation,
// XResolution, YResolution and ResolutionUnit of the first directory are added to
// FIMD_EXIF_MAIN when FreeImage holds none of that name (one SHORT, one RATIONAL, as
// from a JPEG); no other tag is added there. A file whose directories or rational
// values do not lie wholly inside `file` changes nothing. Returns the number of tags
// written.
int RepairExifRationals(FIBITMAP* bitmap, const QByteArray& file);

} // namespace TiffSafety
