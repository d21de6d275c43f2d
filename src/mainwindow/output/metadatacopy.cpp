// Exiv2 copy of the master's EXIF, ICC profile, resolution and program tags
// into a freshly written result file (see metadatacopy.h for why).
#include "mainwindow/output/metadatacopy.h"

#include "app/options.h"
#include "pipeline/iccprofile.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QFile>
#include <mutex>
#include <set>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace MetadataCopy {
namespace {

void InitExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        // Exiv2 warns on stderr about every odd tag of a camera file; the copy
        // reports its own failures.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
    });
}

// Tags that describe the master's own image data or point to structures that
// the result does not have: copying them would corrupt the target.
const std::set<std::string>& SkippedKeys()
{
    static const std::set<std::string> keys = {
        "Exif.Image.NewSubfileType", "Exif.Image.SubfileType", "Exif.Image.ImageWidth", "Exif.Image.ImageLength",
        "Exif.Image.BitsPerSample", "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation",
        "Exif.Image.StripOffsets", "Exif.Image.SamplesPerPixel", "Exif.Image.RowsPerStrip",
        "Exif.Image.StripByteCounts", "Exif.Image.PlanarConfiguration", "Exif.Image.XResolution",
        "Exif.Image.YResolution", "Exif.Image.ResolutionUnit", "Exif.Image.TileWidth", "Exif.Image.TileLength",
        "Exif.Image.TileOffsets", "Exif.Image.TileByteCounts", "Exif.Image.SubIFDs", "Exif.Image.ExifTag",
        "Exif.Image.GPSTag", "Exif.Image.JPEGInterchangeFormat", "Exif.Image.JPEGInterchangeFormatLength",
        "Exif.Image.JPEGTables", "Exif.Image.Orientation", "Exif.Image.Predictor", "Exif.Image.SampleFormat",
        "Exif.Image.ExtraSamples", "Exif.Image.InterColorProfile", "Exif.Image.IPTCNAA", "Exif.Image.XMLPacket",
        "Exif.Image.ImageResources", "Exif.Image.YCbCrCoefficients", "Exif.Image.YCbCrSubSampling",
        "Exif.Image.YCbCrPositioning", "Exif.Image.ReferenceBlackWhite", "Exif.Image.PrintImageMatching",
        "Exif.Image.DNGPrivateData", "Exif.Image.StripRowCounts", "Exif.Photo.MakerNote",
        "Exif.Photo.InteroperabilityTag", "Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension",
        "Exif.Photo.CompressedBitsPerPixel",
    };
    return keys;
}

bool IsCopied(const Exiv2::Exifdatum& d)
{
    const std::string group = d.groupName();
    if (group != "Image" && group != "Photo" && group != "GPSInfo")
        return false;
    if (SkippedKeys().count(d.key()))
        return false;
    // Tags Exiv2 does not know (shown as 0x....) may be private pointers.
    return d.tagName().rfind("0x", 0) != 0;
}

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

void SetIfMissing(Exiv2::ExifData& exif, const char* key, Exiv2::TypeId type, const char* value)
{
    if (exif.findKey(Exiv2::ExifKey(key)) != exif.end())
        return;
    Exiv2::Value::AutoPtr v = Exiv2::Value::create(type);
    v->read(value);
    exif.add(Exiv2::ExifKey(key), v.get());
}

// The tags EXIF requires, for masters that lack them (readers warn otherwise):
// EXIF 2.3, Flashpix 1.0, sRGB unless an ICC profile describes the colours, and
// for a JPEG the YCbCr component order and centred chroma.
void AddRequiredTags(Exiv2::ExifData& exif, bool withIcc, bool jpeg)
{
    SetIfMissing(exif, "Exif.Photo.ExifVersion", Exiv2::undefined, "48 50 51 48");
    SetIfMissing(exif, "Exif.Photo.FlashpixVersion", Exiv2::undefined, "48 49 48 48");
    SetIfMissing(exif, "Exif.Photo.ColorSpace", Exiv2::unsignedShort, withIcc ? "65535" : "1");
    if (jpeg) {
        SetIfMissing(exif, "Exif.Photo.ComponentsConfiguration", Exiv2::undefined, "1 2 3 0");
        SetIfMissing(exif, "Exif.Image.YCbCrPositioning", Exiv2::unsignedShort, "1");
    }
}

} // namespace

QString ProgramName() { return ProgramTexts::Name(); }

QString ProgramVersion()
{
    return QStringLiteral("%1 %2")
        .arg(QCoreApplication::translate(ProgramTexts::kContext, ProgramTexts::kVersionText), ProgramTexts::Edition());
}

QString IptcProgramVersion()
{
    QString number;
    for (const QChar c : QCoreApplication::translate(ProgramTexts::kContext, ProgramTexts::kVersionText))
        if (c.isDigit() || c == QLatin1Char('.'))
            number += c;
    return number.left(IPTC_PROGRAM_VERSION_BYTES);
}

bool CanRead(const QString& path)
{
    // Exiv2 would block on a FIFO and read a device without end.
    if (path.isEmpty() || UserFile::Check(path, UserFile::NO_SIZE_CAP) != UserFile::ECheck::Ok)
        return false;
    InitExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        if (!image.get())
            return false;
        image->readMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The copy into a target opened on `io` (a file or bytes in memory); with `out`
// the rewritten target's bytes are read back into it.
SResult CopyInto(const QString& masterPath, Exiv2::BasicIo::AutoPtr io, int dpi, int width, int height,
                 QByteArray* out)
{
    SResult result;
    InitExiv2();
    Exiv2::Image::AutoPtr master;
    try {
        if (!masterPath.isEmpty() && UserFile::Check(masterPath, UserFile::NO_SIZE_CAP) == UserFile::ECheck::Ok) {
            master = Exiv2::ImageFactory::open(std::string(QFile::encodeName(masterPath).constData()));
            if (master.get()) {
                master->readMetadata();
                result.bMasterRead = true;
            }
        }
    } catch (const std::exception& e) {
        result.strError = QString::fromLocal8Bit(e.what());
    }
    if (!result.bMasterRead)
        return result;

    try {
        auto image = Exiv2::ImageFactory::open(io);
        if (!image.get())
            return result;
        image->readMetadata();
        const bool isTiff = image->imageType() == Exiv2::ImageType::tiff;

        Exiv2::ExifData& exif = image->exifData();
        for (const Exiv2::Exifdatum& d : master->exifData()) {
            if (!IsCopied(d))
                continue;
            exif[d.key()] = d.value();
        }
        if (dpi > 0) {
            exif["Exif.Image.XResolution"] = Exiv2::URational(dpi, 1);
            exif["Exif.Image.YResolution"] = Exiv2::URational(dpi, 1);
            exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
        }
        // The pixel dimensions belong to the EXIF sub-IFD; a TIFF keeps its own.
        if (!isTiff && width > 0 && height > 0) {
            exif["Exif.Photo.PixelXDimension"] = uint32_t(width);
            exif["Exif.Photo.PixelYDimension"] = uint32_t(height);
        }

        AddRequiredTags(exif, master->iccProfileDefined(), image->imageType() == Exiv2::ImageType::jpeg);

        Exiv2::IptcData& iptc = image->iptcData();
        iptc["Iptc.Envelope.CharacterSet"] = std::string("\x1b%G");
        iptc["Iptc.Application2.Program"] = Utf8(ProgramName());
        iptc["Iptc.Application2.ProgramVersion"] = Utf8(IptcProgramVersion());
        image->xmpData()["Xmp.xmp.CreatorTool"] = Utf8(ProgramName() + QLatin1Char(' ') + ProgramVersion());

        // The profile of the colour space the pixels are in, the master's own when they still are.
        QByteArray masterIcc;
        if (master->iccProfileDefined())
            masterIcc = QByteArray(reinterpret_cast<const char*>(master->iccProfile()->pData_),
                                   int(master->iccProfile()->size_));
        const QByteArray profile = ImageLoading::ResultIccProfile(masterIcc, ImageLoading::RawDevelopmentOptions());
        if (!profile.isEmpty()) {
            Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(profile.constData()), long(profile.size()));
            image->setIccProfile(icc, true);
        }
        image->writeMetadata();
        if (out) {
            Exiv2::BasicIo& written = image->io();
            if (written.open() != 0)
                return result;
            // The bytes are taken from the memory block in one copy (a read would make two of a
            // file of a hundred megabytes and more).
            const Exiv2::byte* data = written.mmap();
            if (data)
                *out = QByteArray(reinterpret_cast<const char*>(data), qsizetype(written.size()));
            written.munmap();
            written.close();
            if (!data)
                return result;
        }
        result.bWritten = true;
    } catch (const std::exception& e) {
        result.strError = QString::fromLocal8Bit(e.what());
    }
    return result;
}

} // namespace

SResult Copy(const QString& masterPath, const QString& target, int dpi, int width, int height)
{
    Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(std::string(QFile::encodeName(target).constData())));
    return CopyInto(masterPath, io, dpi, width, height, nullptr);
}

SResult Copy(const QString& masterPath, QByteArray& bytes, int dpi, int width, int height)
{
    Exiv2::BasicIo::AutoPtr io(
        new Exiv2::MemIo(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size())));
    QByteArray written;
    SResult result = CopyInto(masterPath, io, dpi, width, height, &written);
    if (result.bWritten)
        bytes = written;
    return result;
}

} // namespace MetadataCopy
