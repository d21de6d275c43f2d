// The film-type catalogue reader (see the header).
#include "pipeline/filmtypecatalogue.h"

#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <cfloat>
#include <cmath>

namespace FilmTypeCatalogue {

// The order is the record layout: TakeEntry stores the attribute at index v in slot v of a record,
// so moving a name here moves its value for every reader of the table.
const char* const ATTRIBUTES[VALUES] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red", "pal_ora", "pal_yel", "pal_grn", "pal_cya", "pal_blu", "pal_pur", "pal_mag",
    "infrared", "colorize_i", "colorize_r", "colorize_g", "colorize_b", "aura", "vignette", "blackpoint",
    "whitepoint"};

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FilmTypeCatalogue", text); }

// One value as QString::toFloat reads it; 0 when unreadable. A number that is
// not finite in single precision also reads 0, and *finite turns false.
float Value(QStringView text, bool* finite)
{
    bool ok = false;
    // Parsed in double so that too large a number can be told from text: "1e39" fits a double but
    // exceeds FLT_MAX, giving 0 and *finite false, while "abc" or a missing attribute gives 0 with
    // *finite still true.
    const double v = text.toDouble(&ok);
    // An overflow fails the conversion but still is a number beyond any value.
    *finite = ok ? std::isfinite(v) && std::fabs(v) <= double(FLT_MAX) : !std::isinf(v);
    return ok && *finite ? float(v) : 0.f;
}

// Takes one "operator" element into the catalogue when it passes the entry rules.
void TakeEntry(const QXmlStreamAttributes& attributes, SCatalogue& c)
{
    const QString name = attributes.value(QLatin1String("name")).toString();
    bool versionOk = false;
    const int version = attributes.value(QLatin1String("version")).toInt(&versionOk, 10);
    // A missing or unreadable version does not exclude an entry; only a readable one above 200
    // does. Once RECORDS types are taken, later separators are dropped too.
    if (attributes.value(QLatin1String("visible")) != QLatin1String("1") || (versionOk && version > 200) ||
        c.types >= RECORDS)
        return;
    // A separator is listed but takes no record, so list positions and record numbers drift apart:
    // after A, Separator, B, the type B is entry 2 but record 1.
    if (name.contains(QLatin1String("Separator"))) {
        c.entries.append({name, true});
        return;
    }
    c.entries.append({name, false});
    // Stays inside the table because c.types is below RECORDS here and Parse sized the table for
    // RECORDS full records.
    float* record = &c.table[size_t(c.types) * VALUES];
    for (int v = 0; v < VALUES; ++v) {
        const QStringView text = attributes.value(QLatin1String(ATTRIBUTES[v]));
        bool finite = true;
        record[v] = Value(text, &finite);
        // Only the first such value is reported; later ones still read as 0.
        if (!finite && c.valueFault.isEmpty())
            c.valueFault = Tr("Filmtyp „%1“: Wert „%2“ von „%3“ ist keine endliche Zahl (als 0 gelesen)")
                               .arg(name, text.toString(), QLatin1String(ATTRIBUTES[v]));
    }
    ++c.types;
}

} // namespace

SCatalogue Parse(const QByteArray& xml)
{
    SCatalogue c;
    c.table.assign(size_t(RECORDS) * VALUES, 0.f);
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The document element has depth 1. Raising the error on the reader lets the check
            // after the loop report this like a syntax error, with its position.
            if (++depth > MAX_DEPTH) {
                reader.raiseError(
                    QCoreApplication::translate("OperatorCatalogue", "Elemente sind tiefer als %1 Ebenen verschachtelt")
                        .arg(MAX_DEPTH));
                break;
            }
            // Below the document element only; the document element's own name is not checked.
            if (depth >= 2 && reader.name() == QLatin1String("operator"))
                TakeEntry(reader.attributes(), c);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Entries taken before the error stay in the catalogue, so a file cut off halfway gives both a
    // partial list and a parseError.
    if (reader.hasError()) {
        c.parseError = reader.errorString();
        c.errorLine = reader.lineNumber();
        c.errorColumn = reader.columnNumber();
    }
    return c;
}

SCatalogue Read(const QString& path)
{
    QString reason;
    bool ok = false;
    const UserFile::ECheck check = UserFile::Check(path, MAX_BYTES);
    const QByteArray bytes = check == UserFile::ECheck::Ok ? UserFile::ReadRegular(path, MAX_BYTES, &reason, &ok)
                                                           : QByteArray();
    if (check == UserFile::ECheck::Ok && ok)
        return Parse(bytes);
    SCatalogue c;
    // The zeroed table has its full size even without a file, so indexing a record stays valid.
    c.table.assign(size_t(RECORDS) * VALUES, 0.f);
    // A missing file leaves refusal empty, and Diagnostics then returns no line for it.
    c.missing = check == UserFile::ECheck::Missing;
    if (!c.missing)
        c.refusal = check == UserFile::ECheck::Ok ? reason : UserFile::Reason(check, MAX_BYTES);
    return c;
}

QVector<QString> Diagnostics(const SCatalogue& c, const QString& path)
{
    // A refused file was never parsed, so its line stands alone; a parse error and a value fault
    // can appear together.
    QVector<QString> lines;
    if (!c.refusal.isEmpty())
        lines << "ERROR in " + path + ": " + c.refusal;
    if (!c.parseError.isEmpty())
        lines << "ERROR in filmtypes.xml: " + c.parseError + " at line " + QString::number(c.errorLine) +
                     " column " + QString::number(c.errorColumn);
    if (!c.valueFault.isEmpty())
        lines << "ERROR in " + path + ": " + c.valueFault;
    return lines;
}

} // namespace FilmTypeCatalogue
