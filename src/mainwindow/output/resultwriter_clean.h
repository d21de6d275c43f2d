// Clean-ups the result writer applies to encoded bytes before they reach the disk
// (resultwriter_clean.cpp says why each is needed).
#pragma once

#include <QByteArray>

namespace ResultWriter::detail {

// Gives an unnamed iCCP chunk of an encoded PNG a profile name (the format
// requires one); true when a chunk was renamed.
bool NamePngIccProfile(QByteArray& png);
// Replaces a PNG's "Raw profile type exif" text chunk by the standard eXIf chunk
// holding the same TIFF bytes; true when replaced.
bool ExifChunkForPng(QByteArray& png);
// Gives a TIFF's SubIFDs entry in the first directory the baseline type LONG in
// place of IFD; true when an entry was changed.
bool PatchTiffSubIfdType(QByteArray& tiff);

} // namespace ResultWriter::detail
