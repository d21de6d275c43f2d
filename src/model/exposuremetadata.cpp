// Photo metadata: reading a file's EXIF, GPS, IPTC and comment tags with
// FreeImage into one HTML table per metadata model, and the values the program
// uses (camera, ISO, exposure time, resolution, date and GPS texts).
#include "model/exposuremetadata.h"
#include "pipeline/imageformat.h"
#include "pipeline/tiffsafety.h"
#include "pipeline/userfile.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"
#include "model/cexposure.h"

namespace Model {

namespace {
// The shortest time shown as 1/x: below it (1/100000 s and shorter) no camera's
// shutter speed is meant, and the stored fraction is shown instead.
constexpr double MAX_SHOWN_RECIPROCAL = 100000.0;
} // namespace

int SnapShutterReciprocal(int x)
{
    struct Range {
        int from, to, step, tolerance;
    };
    // A value snaps only within the tolerance of a step. 127 lies 3 from 130 and becomes 130,
    // while 125 lies 5 from both 120 and 130 and stays 125.
    static const Range ranges[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    // Outside the table nothing snaps; the bound also keeps x - c from overflowing.
    if (x < 10 - 2 || x > 10000 + 249)
        return x;
    for (const Range& r : ranges)
        for (int c = r.from; c <= r.to; c += r.step)
            if (std::abs(x - c) <= r.tolerance) {
                x = c;
                break;
            }
    return x;
}

// Splits the text at the slash and at the last space, then derives the text and the seconds
// separately. "10/1250 sec" gives n = 10 and d = 1250, shows "1/125 sec" and returns 0.008. The
// snapping affects only the text, not the returned time.
float ParseExposureTime(const QString& value, QString* shown)
{
    const int slash = value.indexOf(QLatin1Char('/'));
    const int lastSpace = value.lastIndexOf(QLatin1Char(' '));
    bool ok = false;
    int n = 0;
    if (slash >= 0) {
        n = value.left(slash).toInt(&ok);
        if (!ok)
            n = 0;
    }
    int d = 0;
    if (slash >= 0) {
        // The last space ends the denominator only if it comes after the slash; otherwise the
        // denominator runs to the end of the text.
        const int end = lastSpace > slash ? lastSpace : int(value.size());
        d = value.mid(slash + 1, end - slash - 1).toInt(&ok);
        if (!ok)
            d = 0;
    } else {
        // The whole-second form "2 sec": the number before the unit.
        d = value.left(lastSpace >= 0 ? lastSpace : int(value.size())).toInt(&ok);
        if (!ok)
            d = 0;
    }
    const QString unit = lastSpace >= 0 ? value.mid(lastSpace + 1) : QString();
    QString text = value;
    // The text is rewritten only for a fraction with two positive parts. Whole seconds, where n is
    // 0, and unreadable parts are shown as stored.
    if (n > 0 && d > 0) {
        if (n < d) {
            // Rounded, not cut (a reciprocal computed in float lies just below 125 for
            // 1/125); a tie goes to the even number, so 2/5 s still reads 1/2. Beyond
            // the last snapping step the fraction is shown as stored.
            const double reciprocal = double(d) / double(n);
            if (reciprocal <= MAX_SHOWN_RECIPROCAL)
                text = QStringLiteral("1/%1 ").arg(SnapShutterReciprocal(int(std::nearbyint(reciprocal)))) + unit;
            else
                text = QStringLiteral("%1/%2 ").arg(n).arg(d) + unit;
        } else {
            // Integer division for the text alone: "20/10 sec" reads "2 sec".
            text = QStringLiteral("%1 ").arg(n / d) + unit;
        }
    }
    if (shown)
        *shown = text;
    // A zero denominator returns 0 instead of dividing by it. For the whole-second form n is 0 and
    // d carries the seconds, so "2 sec" returns 2.
    if (n != 0)
        return d != 0 ? float(n) / float(d) : 0.0f;
    return float(d);
}

// Turns the space into a colon and then takes the fields from the end. "2024:03:01 12:00:00" gives
// 16131 whole days since 1980 and 43200 seconds, 1393761600 in all.
int64_t ExifDateToSeconds(const QString& raw)
{
    QString text = raw;
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    int fields[6] = {0, 0, 0, 0, 0, 0}; // second, minute, hour, day, month, year
    for (int i = 0; i < 6; ++i) {
        const int cut = text.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        fields[i] = text.mid(cut + 1).toInt(&ok);
        // An unreadable or missing field counts as 0. In the time that is simply zero, but a year,
        // month or day of 0 fails the checks below and gives -1.
        if (!ok)
            fields[i] = 0;
        // Once no colon is left the text becomes empty and the remaining fields end up 0. A date
        // without a time shifts its parts into the time fields, so the year is 0 and the result
        // -1.
        text = cut >= 0 ? text.left(cut) : QString();
    }
    const int second = fields[0], minute = fields[1], hour = fields[2], day = fields[3], month = fields[4],
              year = fields[5];
    if (year < 1980 || year > 2054)
        return -1;
    // The month indexes a 12-entry table: a month or day outside its range is not a date.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t days = 0;
    // Dividing by 4 is enough for a leap year in the accepted range: 2000 was one, and 2100 lies
    // outside it.
    for (int y = 1980; y < year; ++y)
        days += (y % 4 == 0) ? 366 : 365;
    // The table gives February 28 days, so the leap day of the year itself is added here, from
    // March on.
    if (year % 4 == 0 && month >= 3)
        days += 1;
    for (int m = 1; m < month; ++m)
        days += monthDays[m - 1];
    days += day - 1;
    // The 64-bit arithmetic is needed: from 2048 on the seconds no longer fit a signed 32-bit
    // integer.
    return days * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
}

// Reads degrees, minutes and seconds as integers separated by colons; parts that are missing or
// unreadable count as 0. The hemisphere is not applied here, as its letter is kept separately.
QString GpsToDecimal(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const int c1 = text.indexOf(QLatin1Char(':'));
    const int c2 = c1 >= 0 ? text.indexOf(QLatin1Char(':'), c1 + 1) : -1;
    const QString degreesText = c1 >= 0 ? text.left(c1) : text;
    const QString minutesText = c1 >= 0 ? text.mid(c1 + 1, c2 >= 0 ? c2 - c1 - 1 : -1) : QString();
    const QString rest = c2 >= 0 ? text.mid(c2 + 1) : QString();
    const int dot = rest.indexOf(QLatin1Char('.'));
    const QString secondsText = dot >= 0 ? rest.left(dot) : rest;
    const QString hundredthsText = dot >= 0 ? rest.mid(dot + 1) : QString();
    const float degrees = float(degreesText.toInt());
    const float minutes = float(minutesText.toInt());
    const float seconds = float(secondsText.toInt());
    const float hundredths = float(hundredthsText.toInt());
    // The digits after the dot count as whole hundredths of a second, 360000 to the degree. A
    // float holds only about seven digits, so the last printed decimals are rounding: 48:8:22.54
    // is 48.13959444 but prints as 48.13959503.
    const float value = degrees + minutes / 60.0f + seconds / 3600.0f + hundredths / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

} // namespace Model

// Reads the file on the first call only. The returned map is a member of the exposure: the caller
// must not delete it, nor use it after the exposure is gone.
QMap<unsigned int, QString>* CExposure::GetExif()
{
    if (!m_bExifLoaded)
        LoadExif();
    return &m_mapExifTitle;
}

void CExposure::LoadExif()
{
    const double start = MP_UI_GetActualTime();
    const QByteArray path = m_strFilePath.toUtf8();
    // FreeImage opens the file before it looks at it: a FIFO would block it for good.
    const bool regular = UserFile::Check(m_strFilePath, UserFile::NO_SIZE_CAP) == UserFile::ECheck::Ok;
    const FREE_IMAGE_FORMAT format = regular ? ImageFormat::Of(path.constData()) : FIF_UNKNOWN;
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)) {
        // A value of -1 means that this format is not opened for metadata.
        int flags = -1;
        switch (format) {
        case FIF_JPEG:
        case FIF_TIFF:
        case FIF_PNG:
            // The metadata without the pixels: the picture itself was loaded already,
            // and decoding it again took longer than the whole denoise of a large photo.
            flags = FIF_LOAD_NOPIXELS;
            break;
        case FIF_GIF:
            flags = 0;
            break;
        case FIF_RAW:
            // Asks FreeImage for the embedded preview with its EXIF data instead of developing the
            // whole RAW picture.
            flags = RAW_PREVIEW;
            break;
        default:
            break;
        }
        if (flags >= 0) {
            if (FIBITMAP* bitmap = TiffSafety::LoadSafely(format, path.constData(), flags)) {
                ParseExif(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }
    // Set even when nothing could be read, so that a missing or damaged file is not opened again
    // by each GetExif call.
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%11.4f ms LoadExif()\n", MP_UI_CalcTimeDifference(start));
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    // The defaults come first, so they hold for a null bitmap and for files without resolution
    // tags. ParseMetadata overwrites them when it finds such a tag.
    SetSourceDPIValue(300);
    SetDestDPIValue(300);
    if (!bitmap)
        return;
    struct Model {
        FREE_IMAGE_MDMODEL model;
        const char* title;
    };
    // The maker note has no fixed title, as its title is built from the camera maker below.
    static const Model models[] = {{FIMD_COMMENTS, "Comments"},
                                   {FIMD_EXIF_MAIN, "Exif - main info"},
                                   {FIMD_EXIF_EXIF, "Exif - advanced info"},
                                   {FIMD_EXIF_GPS, "Exif GPS"},
                                   {FIMD_EXIF_INTEROP, "Exif interoperability"},
                                   {FIMD_EXIF_MAKERNOTE, nullptr},
                                   {FIMD_IPTC, "IPTC/NAA"},
                                   {FIMD_GEOTIFF, "GEOTIFF"}};
    for (const Model& m : models) {
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0)
            continue;
        if (m.model == FIMD_EXIF_MAKERNOTE) {
            FITAG* make = nullptr;
            // Maker notes are left out when the file names no maker.
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
                continue;
            const char* value = FreeImage_TagToString(FIMD_EXIF_MAIN, make, nullptr);
            // The text is copied at once because FreeImage_TagToString returns an internal buffer
            // that its next call overwrites. ParseMetadata makes such calls while it still needs
            // the title.
            const QByteArray title = QByteArray(value ? value : "") + " Makernote";
            ParseMetadata(bitmap, title.constData(), m.model);
        } else {
            ParseMetadata(bitmap, m.title, m.model);
        }
    }
}

// Does two jobs in one pass over a model's tags: known keys set the exposure's values, and every
// tag becomes a table row. A model without tags leaves both maps unchanged.
void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, int modelNumber)
{
    const auto model = static_cast<FREE_IMAGE_MDMODEL>(modelNumber);
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle)
        return;
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    // The search has already delivered the first tag, so the loop handles it before asking for the
    // next.
    do {
        const char* valueText = FreeImage_TagToString(model, tag, nullptr);
        const char* keyText = FreeImage_GetTagKey(tag);
        const QString value = QString::fromUtf8(valueText ? valueText : "");
        const QString key = QString::fromUtf8(keyText ? keyText : "");
        // Differs from the stored value only for the exposure time, where ParseExposureTime
        // replaces it.
        QString shown = value;
        if (key == QLatin1String("ExposureTime")) {
            SetExposureTime(Model::ParseExposureTime(value, &shown));
        } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
            // Both resolution tags set the same two values, so the one read last counts. A text
            // that is not a whole number gives 0 and replaces the default of 300.
            bool ok = false;
            int dpi = value.toInt(&ok);
            if (!ok)
                dpi = 0;
            SetSourceDPIValue(dpi);
            SetDestDPIValue(dpi);
            if (show)
                std::printf("%s found: %s|%d\n", keyText, valueText ? valueText : "", dpi);
        } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
            SetISOSpeedRatings(value.toInt());
        } else if (key == QLatin1String("Make")) {
            SetCameraMaker(value);
        } else if (key == QLatin1String("DateTime")) {
            SetDateTimeString(value);
        } else if (key == QLatin1String("DateTimeOriginal")) {
            SetDateTimeOriginalString(value);
        } else if (key == QLatin1String("Model")) {
            SetCameraModel(value);
        } else if (key == QLatin1String("GPSLatitudeRef")) {
            // Each GPS tag passes one value and three empty strings, which SetGPSData ignores. The
            // four parts can thus arrive in any order.
            SetGPSData(value, QString(), QString(), QString());
        } else if (key == QLatin1String("GPSLongitudeRef")) {
            SetGPSData(QString(), value, QString(), QString());
        } else if (key == QLatin1String("GPSLatitude")) {
            SetGPSData(QString(), QString(), value, QString());
        } else if (key == QLatin1String("GPSLongitude")) {
            SetGPSData(QString(), QString(), QString(), value);
        }
        // Tag texts are shown as HTML: escape what the file brings.
        const char* description = FreeImage_GetTagDescription(tag);
        // The arg() call with several strings replaces the markers in one pass, so a tag text that
        // itself contains %2 is not expanded.
        if (description)
            table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                         .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(), QString::fromUtf8(description).toHtmlEscaped());
        else
            table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                         .arg(key.toHtmlEscaped(), value.toHtmlEscaped());
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    table += QStringLiteral("</table>");
    // Title and table are stored under the same model number, which is how the two maps belong
    // together. Reading a model again replaces its entries.
    m_mapExifTitle.insert(unsigned(modelNumber), QString::fromUtf8(title));
    m_mapExifText.insert(unsigned(modelNumber), table);
}

// Uses only the "DateTime" tag of the main EXIF block. A value of -1 marks a missing tag as well
// as a date that ExifDateToSeconds rejects.
void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iDateTime = -1;
        return;
    }
    const char* text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag, nullptr);
    m_iDateTime = Model::ExifDateToSeconds(QString::fromUtf8(text ? text : ""));
}

QString CExposure::GetGPSNSvalue() const { return Model::GpsToDecimal(m_strGPSLatitude); }
QString CExposure::GetGPSWEvalue() const { return Model::GpsToDecimal(m_strGPSLongitude); }

// An empty argument means "keep the stored value", so this method cannot clear a field.
void CExposure::SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                           const QString& longitude)
{
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}
