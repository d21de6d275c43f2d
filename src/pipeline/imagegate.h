// The loader's front door: what an image file declares, judged before FreeImage
// decodes a byte of it.
//
// FreeImage trusts headers. A 2 MB PNG declaring 26000 x 26000 pixels takes
// gigabytes; an OpenEXR attribute running past the end of the file hangs its
// header reader; a JPEG with a hundred megabytes of metadata keeps it copying for
// seconds. Every road that decodes an image file asks here first: the header is
// walked by a bounded sniffer (imageheader.h) where one knows the format, and the
// declared picture is held against a memory limit derived from the machine.
#pragma once

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ImageGate {

enum class EVerdict {
    Pass,            // may be decoded
    NotThisKind,     // the content is not the format FreeImage was given (it fails on its own)
    Damaged,         // a broken or hostile header: refused
    TooLarge,        // the declared picture passes the memory limit
    TooMuchMetadata, // a JPEG whose metadata passes the sniffer's cap
};

struct SVerdict {
    EVerdict verdict = EVerdict::Pass;
    // The text for the user, after the file name and ": "; empty for Pass.
    QString reason;
    // Passes, but the file ends inside the picture (a cut-off JPEG).
    bool cutOff = false;
    // What the header declares; 0 when no sniffer knows the format.
    uint64_t width = 0;
    uint64_t height = 0;
    // Bytes per pixel of the bitmap FreeImage decodes it into (an upper bound; 0 unknown).
    unsigned decodedBytesPerPixel = 0;
};

// Bytes a document holds per pixel besides the decoded bitmap: the exposure's
// RGB48 buffer, the result's, the display's RGBA copy and two weight maps.
constexpr uint64_t HELD_BYTES_PER_PIXEL = 20;

// The machine's available memory in bytes (the kernel's MemAvailable, at most the
// address-space limit), 0 when it cannot be told.
uint64_t AvailableMemory();
// The most memory one picture may take: half the available memory (other photos of
// the series and the processing need the rest), or the figure set by SetMemoryLimit.
uint64_t MemoryLimit();
// The limit for so much available memory (a fallback when it is unknown).
uint64_t LimitFor(uint64_t available);
// Sets the limit (tests, fuzzing); 0 derives it from the machine again.
void SetMemoryLimit(uint64_t bytes);

// Bytes a width x height picture takes with the decoded bitmap's bytes per pixel
// (saturating, never overflowing).
uint64_t DeclaredBytes(uint64_t width, uint64_t height, unsigned decodedBytesPerPixel);
// The refusal text when such a picture passes MemoryLimit(); empty when it fits.
QString MemoryRefusal(uint64_t width, uint64_t height, unsigned decodedBytesPerPixel);

// Judges the file at `path`, which FreeImage takes for `format`: walks its header
// where a sniffer knows the format (never reading it whole), holds the declared
// size against the memory limit when `pixels` are to be decoded, and for a JPEG
// with `toEnd` follows its scans to the end to tell a cut-off file. A path that
// cannot be opened passes: the readers' own gate names it.
SVerdict Inspect(const QString& path, FREE_IMAGE_FORMAT format, bool pixels, bool toEnd);
// The same for the file's bytes in memory.
SVerdict InspectBytes(const QByteArray& bytes, FREE_IMAGE_FORMAT format, bool pixels, bool toEnd);

// The loader's texts for these refusals and for a cut-off picture that loads.
QString TooLargeText(uint64_t width, uint64_t height, uint64_t bytes, uint64_t limit);
QString TooMuchMetadataText(uint64_t cap);
QString CutOffText();

} // namespace ImageGate
