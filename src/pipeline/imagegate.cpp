// The memory limit, the verdicts of the header sniffers and the texts the user reads.
#include "pipeline/imagegate.h"

#include "pipeline/imageheader.h"
#include "pipeline/imageloader.h"
#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace ImageGate {
namespace {

// Zero means no figure is set and MemoryLimit() derives one; atomic because one thread may set it
// while others judge pictures.
std::atomic<uint64_t> g_limit{0};

// Without any figure from the machine, a limit that a desktop of today holds.
constexpr uint64_t FALLBACK_LIMIT = 4ull << 30;

// A format without a sniffer gives nullopt, which Judge and Inspect turn into a pass with zero
// sizes.
std::optional<ImageHeader::EKind> KindOf(FREE_IMAGE_FORMAT format)
{
    switch (format) {
    case FIF_PNG: return ImageHeader::EKind::Png;
    case FIF_JPEG: return ImageHeader::EKind::Jpeg;
    case FIF_TIFF: return ImageHeader::EKind::Tiff;
    case FIF_EXR: return ImageHeader::EKind::Exr;
    case FIF_HDR: return ImageHeader::EKind::Hdr;
    case FIF_PSD: return ImageHeader::EKind::Psd;
    default: return std::nullopt;
    }
}

// A Photoshop EXIF resource: a TIFF block whose first directory must lie inside it
// with all its entries (FreeImage's walk trusts the count).
bool PsdExifFits(ImageHeader::CSource& s, uint64_t at, uint64_t size)
{
    uint8_t order[2] = {0, 0};
    // Eight bytes hold the byte order mark, the magic word and the offset of the first directory;
    // the mark is one letter twice, MM or II.
    if (size < 8 || !s.Read(at, order, 2) || order[0] != order[1] || (order[0] != 'M' && order[0] != 'I'))
        return false;
    const bool big = order[0] == 'M';
    uint32_t ifd = 0;
    uint16_t count = 0;
    uint8_t raw[4];
    if (!s.Read(at + 4, raw, 4))
        return false;
    ifd = big ? uint32_t(raw[0]) << 24 | uint32_t(raw[1]) << 16 | uint32_t(raw[2]) << 8 | raw[3]
              : uint32_t(raw[3]) << 24 | uint32_t(raw[2]) << 16 | uint32_t(raw[1]) << 8 | raw[0];
    // The directory offset counts from the start of the block, not of the file. The 64-bit sum
    // keeps an offset near 4 GiB from wrapping to a small number that would pass.
    if (uint64_t(ifd) + 2 > size || !s.Read(at + ifd, raw, 2))
        return false;
    count = big ? uint16_t(raw[0] << 8 | raw[1]) : uint16_t(raw[1] << 8 | raw[0]);
    // An entry takes 12 bytes after the 2-byte count: 3 entries at offset 8 need 8 + 2 + 36 = 46
    // bytes.
    return uint64_t(ifd) + 2 + uint64_t(count) * 12 <= size;
}

// A Photoshop thumbnail resource: its header's sizes agree with each other and with
// the resource, and it is no larger than the picture (a thumbnail never is).
bool PsdThumbnailFits(ImageHeader::CSource& s, uint64_t at, uint64_t size, uint64_t picturePixels)
{
    uint32_t format = 0, width = 0, height = 0, widthBytes = 0, total = 0, compressed = 0;
    uint16_t bpp = 0, planes = 0;
    if (size < 28 || !s.U32BE(at, &format) || !s.U32BE(at + 4, &width) || !s.U32BE(at + 8, &height) ||
        !s.U32BE(at + 12, &widthBytes) || !s.U32BE(at + 16, &total) || !s.U32BE(at + 20, &compressed) ||
        !s.U16BE(at + 24, &bpp) || !s.U16BE(at + 26, &planes))
        return false;
    const uint64_t pixels = uint64_t(width) * height;
    // Rows are padded to whole 32-bit words: 101 pixels of 24 bits are 2424 bits, which round up
    // to 76 words or 304 bytes.
    const uint64_t rowBytes = (uint64_t(width) * bpp + 31) / 32 * 4;
    // The floor of 256 x 256 lets a tiny picture carry a larger thumbnail: 160 x 160 passes for a
    // picture of 100 x 100. Comparing widthBytes first bounds rowBytes to 32 bits, so the product
    // with the height cannot overflow.
    return width > 0 && height > 0 && pixels <= std::max<uint64_t>(picturePixels, 256 * 256) && bpp == 24 &&
           planes == 1 && widthBytes == rowBytes && total == rowBytes * height && compressed <= size - 28;
}

// The image resources of a Photoshop file that FreeImage reads besides the picture
// (EXIF, thumbnails) must hold what they declare. False for a resource that lies.
bool PsdResourcesHonest(ImageHeader::CSource& s, uint64_t picturePixels)
{
    uint32_t modeLength = 0, length = 0;
    // The colour mode section's length stands at byte 26, right after the fixed header; the
    // resource section's length follows that section's data.
    if (!s.U32BE(26, &modeLength) || !s.U32BE(30 + uint64_t(modeLength), &length))
        return true; // the sniffer has judged the sections already
    uint64_t at = 34 + uint64_t(modeLength);
    const uint64_t end = std::min<uint64_t>(at + length, s.Size());
    // Twelve bytes are the smallest resource: signature 4, id 2, empty name 2, size 4. A shorter
    // rest ends the walk without a complaint.
    while (at + 12 <= end) {
        uint8_t signature[4];
        uint16_t id = 0;
        uint8_t nameLength = 0;
        if (!s.Read(at, signature, 4) || !s.U16BE(at + 4, &id) || !s.U8(at + 6, &nameLength))
            return false;
        // An empty name takes 2 bytes, a name of 3 letters 4, and one of 4 letters 6.
        const uint64_t name = (uint64_t(nameLength) + 2) & ~uint64_t(1); // with its length byte, padded to even
        uint32_t size = 0;
        if (!s.U32BE(at + 6 + name, &size))
            return false;
        const uint64_t data = at + 10 + name;
        if (data + size > end)
            return false;
        if ((id == 0x0422 || id == 0x0423) && !PsdExifFits(s, data, size))
            return false;
        if ((id == 0x0409 || id == 0x040C) && !PsdThumbnailFits(s, data, size, picturePixels))
            return false;
        // The size field leaves out the padding byte, so data of 5 bytes advances by 6; without
        // the rounding the next header would be read one byte early.
        at = data + ((uint64_t(size) + 1) & ~uint64_t(1));
    }
    return true;
}

// Shared by Inspect and InspectBytes. The sniffer's outcome comes first, then the Photoshop
// resources, then memory, so the size checks work only with dimensions the sniffer has accepted.
SVerdict Judge(ImageHeader::CSource& source, FREE_IMAGE_FORMAT format, bool pixels, bool toEnd)
{
    SVerdict v;
    const std::optional<ImageHeader::EKind> kind = KindOf(format);
    if (!kind)
        return v;
    const ImageHeader::SHeader h = ImageHeader::Sniff(*kind, source, toEnd, pixels);
    switch (h.outcome) {
    case ImageHeader::EOutcome::NotThisKind:
        v.verdict = EVerdict::NotThisKind;
        v.reason = ImageLoading::NotAnImageText();
        return v;
    case ImageHeader::EOutcome::Damaged:
        v.verdict = EVerdict::Damaged;
        v.reason = ImageLoading::DamagedImageText();
        return v;
    case ImageHeader::EOutcome::TooMuchMetadata:
        v.verdict = EVerdict::TooMuchMetadata;
        v.reason = TooMuchMetadataText(ImageHeader::MAX_JPEG_METADATA_BYTES);
        return v;
    case ImageHeader::EOutcome::Sized:
        break;
    }
    // The product cannot overflow, since SniffPsd refuses sides above 300000.
    if (*kind == ImageHeader::EKind::Psd && !PsdResourcesHonest(source, h.width * h.height)) {
        v.verdict = EVerdict::Damaged;
        v.reason = ImageLoading::DamagedImageText();
        return v;
    }
    v.width = h.width;
    v.height = h.height;
    v.decodedBytesPerPixel = h.decodedBytesPerPixel;
    v.cutOff = h.cutOff;
    // The sizes are filled in before this test, so a TooLarge verdict still tells them. A caller
    // that wants only the header skips the limit.
    if (pixels) {
        v.reason = MemoryRefusal(h.width, h.height, h.decodedBytesPerPixel);
        if (!v.reason.isEmpty())
            v.verdict = EVerdict::TooLarge;
    }
    return v;
}

// Rounds up to whole units of 2^20 bytes: 1048576 gives 1, 1048577 gives 2.
QString Megabytes(uint64_t bytes) { return QString::number((bytes >> 20) + ((bytes & ((1u << 20) - 1)) != 0)); }

} // namespace

uint64_t AvailableMemory()
{
    uint64_t available = 0;
    if (FILE* meminfo = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), meminfo)) {
            unsigned long long kib = 0;
            // Other lines of the file fail at the literal text and leave the count at 0, so the
            // loop goes on to the next one.
            if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
                available = uint64_t(kib) * 1024;
                break;
            }
        }
        std::fclose(meminfo);
    }
    // Reached when the kernel's file cannot be opened, lacks the line or reports 0; the free
    // physical pages stand in.
    if (available == 0) {
        const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
        if (pages > 0 && size > 0)
            available = uint64_t(pages) * uint64_t(size);
    }
    rlimit limit{};
    // An unknown amount stays 0 here, so that LimitFor can still recognise it and use its
    // fallback.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && available > 0)
        available = std::min<uint64_t>(available, limit.rlim_cur);
    return available;
}

uint64_t MemoryLimit()
{
    const uint64_t set = g_limit.load();
    if (set > 0)
        return set;
    // Asked anew on each call, so the limit shrinks as loaded photos fill the memory.
    return LimitFor(AvailableMemory());
}

uint64_t LimitFor(uint64_t available) { return available > 0 ? available / 2 : FALLBACK_LIMIT; }

void SetMemoryLimit(uint64_t bytes) { g_limit.store(bytes); }

uint64_t DeclaredBytes(uint64_t width, uint64_t height, unsigned decodedBytesPerPixel)
{
    uint64_t pixels = 0, bytes = 0;
    // A picture of 6000 x 4000 decoded at 3 bytes counts 24000000 x (20 + 3) = 552000000 bytes. An
    // overflow in either product gives the largest value, which TooLargeText shows as infinite.
    if (__builtin_mul_overflow(width, height, &pixels) ||
        __builtin_mul_overflow(pixels, HELD_BYTES_PER_PIXEL + decodedBytesPerPixel, &bytes))
        return UINT64_MAX;
    return bytes;
}

QString MemoryRefusal(uint64_t width, uint64_t height, unsigned decodedBytesPerPixel)
{
    const uint64_t bytes = DeclaredBytes(width, height, decodedBytesPerPixel);
    // Read once, so the text names the same limit the comparison used, even if memory changes
    // meanwhile. A picture exactly at the limit fits.
    const uint64_t limit = MemoryLimit();
    return bytes > limit ? TooLargeText(width, height, bytes, limit) : QString();
}

SVerdict Inspect(const QString& path, FREE_IMAGE_FORMAT format, bool pixels, bool toEnd)
{
    // Spares opening a file that Judge would pass unseen.
    if (!KindOf(format))
        return SVerdict();
    QFile file;
    if (!UserFile::OpenRegular(file, path, UserFile::NO_SIZE_CAP, nullptr))
        return SVerdict();
    // The source keeps a pointer to the file, so the file must outlive it.
    ImageHeader::CSource source(file);
    return Judge(source, format, pixels, toEnd);
}

SVerdict InspectBytes(const QByteArray& bytes, FREE_IMAGE_FORMAT format, bool pixels, bool toEnd)
{
    ImageHeader::CSource source(bytes);
    return Judge(source, format, pixels, toEnd);
}

QString TooLargeText(uint64_t width, uint64_t height, uint64_t bytes, uint64_t limit)
{
    // The context and the German text together are the key of the translation; changing either
    // loses it. Each arg() fills the lowest marker left, so the calls must keep the order width,
    // height, need, limit.
    return QCoreApplication::translate(
               "CLoadThread", "Bild ist zu groß für den Arbeitsspeicher: %1 × %2 Pixel brauchen %3 MB, die Grenze liegt bei %4 MB")
        .arg(width)
        .arg(height)
        .arg(bytes == UINT64_MAX ? QStringLiteral("∞") : Megabytes(bytes))
        .arg(Megabytes(limit));
}

QString TooMuchMetadataText(uint64_t bytes)
{
    return QCoreApplication::translate("CLoadThread", "Zu viele Metadaten in der Datei (mehr als %1 MB)")
        .arg(Megabytes(bytes));
}

QString CutOffText()
{
    // Judge leaves the reason empty for a cut-off picture and sets only the cutOff flag, since the
    // verdict remains Pass.
    return QCoreApplication::translate("CLoadThread", "Bilddaten sind unvollständig, der fehlende Teil bleibt grau");
}

} // namespace ImageGate
