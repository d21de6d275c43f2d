// Header sniffers for the image formats whose readers allocate or loop on what
// a header declares: PNG, JPEG, TIFF, OpenEXR, Radiance HDR and Photoshop.
//
// Each walks only the structure it needs, with bounded reads that are checked
// against the file's size, and says what the file declares (its pixel size and
// the bytes FreeImage's bitmap will take per pixel) or why it must not reach
// FreeImage: a header that runs past the end of the file, an attribute or
// segment of impossible length, metadata beyond a cap. Nothing here allocates
// by a number read from a file.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace ImageHeader {

enum class EKind { Png, Jpeg, Tiff, Exr, Hdr, Psd };

enum class EOutcome {
    Sized,           // a header of this kind: width x height are known
    NotThisKind,     // the content is no file of this kind at all
    Damaged,         // of this kind, but its structure is broken or hostile
    TooMuchMetadata, // a JPEG whose metadata segments pass MAX_JPEG_METADATA_BYTES
};

struct SHeader {
    EOutcome outcome = EOutcome::NotThisKind;
    uint64_t width = 0;
    uint64_t height = 0;
    // Bytes per pixel of the bitmap FreeImage decodes the file into (an upper bound).
    unsigned decodedBytesPerPixel = 0;
    // JPEG with the walk to its end asked for: the first scan's data is there, but
    // the file ends before its end-of-image marker (libjpeg pads the rest with grey).
    bool cutOff = false;
    // JPEG: bytes of the application and comment segments before the first scan.
    uint64_t metadataBytes = 0;
};

// Application and comment segments a JPEG may carry before its first scan. A
// camera's EXIF is below 64 KB and a large ICC profile a few MB; beyond this the
// file is refused rather than handed to a decoder that copies every segment.
constexpr uint64_t MAX_JPEG_METADATA_BYTES = 16ull << 20;

// Random reads of a file or of bytes in memory, each checked against the size.
class CSource {
public:
    // The bytes themselves (tests, fuzzing).
    explicit CSource(const QByteArray& bytes);
    // A file opened for reading (it must have a descriptor), read at the offsets asked for.
    explicit CSource(QFile& file);

    uint64_t Size() const { return m_size; }
    // Exactly n bytes at offset into out; false when they are not all there.
    bool Read(uint64_t offset, void* out, size_t n);
    // As many bytes as lie at offset, at most n; the count read.
    size_t ReadSome(uint64_t offset, void* out, size_t n);
    bool U8(uint64_t at, uint8_t* v);
    bool U16BE(uint64_t at, uint16_t* v);
    bool U32BE(uint64_t at, uint32_t* v);
    bool I32LE(uint64_t at, int32_t* v);
    bool U32LE(uint64_t at, uint32_t* v);
    bool U64LE(uint64_t at, uint64_t* v);
    // The whole content, mapped where the source is a file (pages are read only
    // where a walk touches them); empty when it cannot be had.
    QByteArray Whole();

private:
    QByteArray m_bytes;
    QFile* m_file = nullptr;
    uint64_t m_size = 0;
};

// Walks the header of `kind`. `toEnd` (JPEG only) follows the scans to the
// end-of-image marker, reading the file once in small pieces, to tell a cut-off file.
// `pixels` (Photoshop only: its decoder trusts every count) also walks the picture
// data that a decoder will read: a file whose data cannot hold the picture is Damaged.
SHeader Sniff(EKind kind, CSource& source, bool toEnd = false, bool pixels = false);

SHeader SniffPng(CSource& source);
SHeader SniffJpeg(CSource& source, bool toEnd);
SHeader SniffTiff(CSource& source);
SHeader SniffHdr(CSource& source);
SHeader SniffPsd(CSource& source, bool pixels = false);
// OpenEXR: exrheader.cpp.
SHeader SniffExr(CSource& source);

} // namespace ImageHeader
