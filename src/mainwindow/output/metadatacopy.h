// Copying a source photo's metadata into a written result with Exiv2.
//
// FreeImage 3.18 as packaged keeps EXIF only in JPEG, writes a corrupt IPTC
// block into TIFF and nothing into PNG or JPEG 2000. So the writer lets FreeImage
// write the pixels only and then copies, with Exiv2, the master's EXIF (the
// groups Image, Photo and GPSInfo, without the maker note, the structural tags of
// the master's own image data, thumbnail and sub-IFDs), the ICC profile of the
// colour space the pixels are in (the master's own, else generated sRGB), the
// resolution and the two program tags "OriginatingProgram" and "ProgramVersion"
// (IPTC, mirrored as XMP CreatorTool where IPTC cannot be held).
#pragma once

#include <QByteArray>
#include <QString>

namespace MetadataCopy {

struct SResult {
    bool bMasterRead = false;   // the master's metadata could be read
    bool bWritten = false;      // the target's metadata was written
    QString strError;           // Exiv2's message when something failed
};

// The program tags' values: the program's name and "<version> <edition>".
QString ProgramName();
QString ProgramVersion();
// IPTC's ProgramVersion holds at most 10 bytes: the version number alone
// ("1.21.02653"), cut to 10; the full text goes into XMP's CreatorTool.
constexpr int IPTC_PROGRAM_VERSION_BYTES = 10;
QString IptcProgramVersion();

// Copies into `target` (an existing image file; its format is read from its
// content). A master path that is empty or cannot be read gives no metadata at
// all (no tags, no resolution), as the writer is told. dpi > 0 sets the resolution.
// width/height are the written image's size for the EXIF pixel dimensions.
SResult Copy(const QString& masterPath, const QString& target, int dpi, int width, int height);
// The same on an encoded file in memory, rewritten in place when the copy succeeds.
SResult Copy(const QString& masterPath, QByteArray& bytes, int dpi, int width, int height);

// Whether Exiv2 can read a file (the master test).
bool CanRead(const QString& path);

} // namespace MetadataCopy
