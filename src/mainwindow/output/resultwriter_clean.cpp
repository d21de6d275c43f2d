// Clean-ups on encoded bytes before they reach the disk, so that other readers
// take the files without a warning:
// - PNG: Exiv2 writes the copied ICC profile's iCCP chunk with an empty profile
//   name, which the format forbids ("bad keyword"); the chunk gets a name and a
//   fresh checksum.
// - PNG: Exiv2 0.27 stores EXIF in ImageMagick's old "Raw profile type exif"
//   text chunk (hex in zlib); readers expect the standard eXIf chunk, which
//   takes its place with the same TIFF bytes.
// - TIFF: FreeImage points to the thumbnail's directory with a SubIFDs entry of
//   the TIFF-EP type IFD (13); baseline readers expect LONG (4), the same four bytes.
#include "mainwindow/output/resultwriter_clean.h"

#include <QByteArrayList>
#include <QtEndian>
#include <zlib.h>

namespace ResultWriter::detail {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;
constexpr char kProfileName[] = "ICC profile";

quint32 ReadU32(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(b.constData() + at));
}

QByteArray U32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, reinterpret_cast<uchar*>(out.data()));
    return out;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typeAndData = type + data;
    return U32(quint32(data.size())) + typeAndData +
           U32(quint32(crc32(0L, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size()))));
}

// The TIFF bytes of a zTXt "Raw profile type exif" chunk's data, or empty.
QByteArray ExifOfRawProfile(const QByteArray& data)
{
    static const QByteArray keyword("Raw profile type exif");
    if (!data.startsWith(keyword + '\0') || data.size() < keyword.size() + 2 || data.at(keyword.size() + 1) != 0)
        return {};
    const QByteArray packed = data.mid(keyword.size() + 2);
    // A camera's EXIF block is at most 64 KB; as hex with line breaks well under 1 MB.
    QByteArray text(1 << 20, '\0');
    uLongf length = uLongf(text.size());
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(packed.constData()),
                   uLong(packed.size())) != Z_OK)
        return {};
    text.truncate(qsizetype(length));
    // "\nexif\n<length>\n<hex lines>"
    const QList<QByteArray> parts = text.trimmed().split('\n');
    if (parts.size() < 3 || parts.at(0).trimmed() != "exif")
        return {};
    bool ok = false;
    const qsizetype size = parts.at(1).trimmed().toLongLong(&ok);
    const QByteArray bytes = QByteArray::fromHex(parts.mid(2).join());
    if (!ok || size != bytes.size())
        return {};
    const QByteArray header("Exif\0\0", 6);
    const QByteArray tiff = bytes.startsWith(header) ? bytes.mid(6) : bytes;
    return tiff.startsWith("II*") || tiff.startsWith("MM\0*") ? tiff : QByteArray();
}

// Walks the chunks before the image data and replaces the first one `rewrite`
// turns into new bytes (it returns empty to pass a chunk by); false when nothing
// was replaced or the file ends inside a chunk.
template <typename Rewrite>
bool ReplaceChunkBeforeData(QByteArray& png, Rewrite rewrite)
{
    if (png.size() < kSignatureSize || !png.startsWith(QByteArray(kSignature, kSignatureSize)))
        return false;
    qsizetype at = kSignatureSize;
    while (at + 12 <= png.size()) {
        const quint32 length = ReadU32(png, at);
        if (length > quint32(png.size() - at - 12))
            return false;
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            return false;
        const QByteArray replacement = rewrite(type, png.mid(at + 8, length));
        if (!replacement.isEmpty()) {
            png.replace(at, qsizetype(length) + 12, replacement);
            return true;
        }
        at += qsizetype(length) + 12;
    }
    return false;
}

} // namespace

bool ExifChunkForPng(QByteArray& png)
{
    bool hasExif = false;
    return ReplaceChunkBeforeData(png, [&](const QByteArray& type, const QByteArray& data) {
        hasExif = hasExif || type == "eXIf";
        if (hasExif || type != "zTXt")
            return QByteArray();
        const QByteArray tiff = ExifOfRawProfile(data);
        return tiff.isEmpty() ? QByteArray() : Chunk("eXIf", tiff);
    });
}

bool NamePngIccProfile(QByteArray& png)
{
    // iCCP must come before the image data, and a named one is left alone.
    return ReplaceChunkBeforeData(png, [](const QByteArray& type, const QByteArray& data) {
        if (type != "iCCP" || data.isEmpty() || data.at(0) != '\0')
            return QByteArray();
        return Chunk(type, QByteArray(kProfileName) + data);
    });
}

bool PatchTiffSubIfdType(QByteArray& tiff)
{
    if (tiff.size() < 8)
        return false;
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return false;
    const auto u16 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    const auto u32 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    if (u16(2) != 42)
        return false;  // BigTIFF and anything else: left alone
    const qsizetype ifd = qsizetype(u32(4));
    if (ifd < 8 || ifd + 2 > tiff.size())
        return false;
    const int count = u16(ifd);
    if (ifd + 2 + qsizetype(count) * 12 > tiff.size())
        return false;
    bool patched = false;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
        if (u16(entry) == 330 && u16(entry + 2) == 13) {
            uchar* type = reinterpret_cast<uchar*>(tiff.data() + entry + 2);
            little ? qToLittleEndian<quint16>(4, type) : qToBigEndian<quint16>(4, type);
            patched = true;
        }
    }
    return patched;
}

} // namespace ResultWriter::detail
