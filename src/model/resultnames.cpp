// Merged result names and camera profile names.
#include "model/resultnames.h"

#include <QMutex>
#include <QStringList>
#include <algorithm>

#include "model/cexposure.h"
#include "model/exposureseries.h"

namespace Model {
namespace {

// Guards g_importApplication: the setter and the getter both hold it, so the string is never
// copied while another thread replaces it.
QMutex g_importLock;
QString g_importApplication;

// The 68 characters a profile name keeps in its file-name-safe form.
const QString& AllowedProfileCharacters()
{
    static const QString s =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
    return s;
}

// Names that differ only in case compare as equal here, and the stable sort then leaves them in
// the order of the photo list.
bool LessLower(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }
// Descending order comes from swapping the operands. Negating LessLower would answer true for
// equal names, which breaks the strict ordering std::stable_sort requires.
bool GreaterLower(const QString& a, const QString& b) { return b.toLower() < a.toLower(); }

} // namespace

void SetImportApplication(const QString& name)
{
    QMutexLocker lock(&g_importLock);
    g_importApplication = name;
}

QString ImportApplication()
{
    QMutexLocker lock(&g_importLock);
    // Returned by value: the copy is made before the lock is released, so the caller's string does
    // not change with a later SetImportApplication.
    return g_importApplication;
}

const QStringList& ProfileMakers()
{
    static const QStringList makers = {
        QStringLiteral("Canon"),     QStringLiteral("Fujifilm"),      QStringLiteral("Leica"),
        QStringLiteral("Nikon"),     QStringLiteral("Olympus"),       QStringLiteral("Panasonic"),
        QStringLiteral("Pentax"),    QStringLiteral("Ricoh"),         QStringLiteral("Samsung"),
        QStringLiteral("Sigma"),     QStringLiteral("Sony"),          QStringLiteral("Apple"),
        QStringLiteral("Asus"),      QStringLiteral("BenQ"),          QStringLiteral("Casio"),
        QStringLiteral("Epson"),     QStringLiteral("Hewlett Packard"), QStringLiteral("HTC"),
        QStringLiteral("JVC"),       QStringLiteral("Kodak"),         QStringLiteral("Konica"),
        QStringLiteral("Kyocera"),   QStringLiteral("LG Electronics"), QStringLiteral("Maxell"),
        QStringLiteral("Medion"),    QStringLiteral("Minolta"),       QStringLiteral("Motorola"),
        QStringLiteral("Sanyo"),     QStringLiteral("Sony Ericsson"), QStringLiteral("Toshiba")};
    return makers;
}

QString MergedFilename(const QVector<CExposure*>& exposures, int maxLength, const QString& importApplication)
{
    QStringList names;
    for (const CExposure* e : exposures) {
        if (!e || e->m_bSynthetic)
            continue;
        // Only the last ending goes: "a.b.tif" becomes "a.b", and a name without a dot stays
        // whole.
        const int dot = e->m_strFileName.lastIndexOf(QLatin1Char('.'));
        names.append(dot >= 0 ? e->m_strFileName.left(dot) : e->m_strFileName);
    }
    // Everything below calls names.first(), which needs at least one entry.
    if (names.isEmpty())
        return QString();
    if (importApplication == QLatin1String("Lightroom"))
        std::stable_sort(names.begin(), names.end(), GreaterLower);
    else
        std::stable_sort(names.begin(), names.end(), LessLower);

    int shortest = names.first().size();
    for (const QString& n : names)
        shortest = std::min(shortest, int(n.size()));
    // Length of the longest head shared by all names, compared with case although the sort ignores
    // it. IMG_001, IMG_002 and IMG_003 share "IMG_00", so common is 6 and the result is
    // "IMG_001_2_3"; IMG_1 and img_2 share nothing.
    int common = 0;
    for (int i = 1; i <= shortest; ++i) {
        const QString head = names.first().left(i);
        bool all = true;
        for (const QString& n : names)
            all = all && n.left(i) == head;
        if (!all)
            break;
        common = i;
    }
    // Starts at 1 so that the first name keeps the prefix for all. A name equal to the prefix
    // becomes empty and adds just its "_" to the result.
    for (int i = 1; i < names.size(); ++i)
        names[i].remove(0, common);

    QString result = names.first();
    for (int i = 1; i < names.size(); ++i)
        result += QLatin1Char('_') + names[i];
    // Five names IMG_001 to IMG_005 give "IMG_001_2_3_4_5", 15 characters. With a maxLength of 10
    // they become "IMG_001_2___5", where the three underscores stand for the names left out. One
    // or two names come out unchanged.
    if (result.size() > maxLength) {
        // Not cut again, even when still above the limit.
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.last();
    }
    return result;
}

QString ProfileName(const QVector<CExposure*>& exposures, bool fileNameSafe)
{
    const QStringList& makers = ProfileMakers();
    QString result;
    for (const CExposure* e : exposures) {
        if (!e || !e->m_bMaster)
            continue;
        QString model = e->m_strCameraModel.trimmed();
        QString maker = e->m_strCameraMaker.trimmed();
        // Reduces a long maker text to its table spelling, "NIKON CORPORATION" to "Nikon". A maker
        // that matches no entry keeps its own text.
        for (const QString& entry : makers)
            if (maker.contains(entry, Qt::CaseInsensitive))
                maker = entry;
        // A model that already names a maker, such as "Canon EOS 5D", drops the separate maker so
        // that the name does not appear twice.
        for (const QString& entry : makers)
            if (model.contains(entry, Qt::CaseInsensitive)) {
                maker.clear();
                break;
            }
        model = model.left(25);
        maker = maker.left(20);
        // A maker cleared above fails this length test too, so no stray space is put before the
        // model.
        if (maker.size() >= 2)
            result += maker + QLatin1Char(' ');
        if (model.size() >= 2) {
            result += model;
            // The ISO belongs to the model part: without a usable model, or with a rating of 0 or
            // less, it is left out.
            if (e->m_iISOSpeedRatings > 0)
                result += QStringLiteral(" - ISO ") + QString::number(e->m_iISOSpeedRatings);
        }
        // Turns all-capital maker names inside the model into table spelling, "NIKON D850" into
        // "Nikon D850". The match is case-sensitive, so mixed spellings stay as they are.
        for (const QString& entry : makers)
            result.replace(entry.toUpper(), entry, Qt::CaseSensitive);
    }
    if (result.isEmpty())
        return QStringLiteral("Unknown");
    if (fileNameSafe) {
        const QString& allowed = AllowedProfileCharacters();
        for (QChar& c : result)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        // Trimmed even when no character was replaced: a result with a maker but no model still
        // ends with the space added after the maker.
        result = result.trimmed();
    }
    return result;
}

} // namespace Model

QString CExposureSeries::GetMergedFilename(int maxLength, bool) const
{
    return Model::MergedFilename(m_vecExposures, maxLength, Model::ImportApplication());
}

QString CExposureSeries::GetProfileName(bool fileNameSafe) const
{
    return Model::ProfileName(m_vecExposures, fileNameSafe);
}
