// Name masks and the copying of originals for the batch file sorting.
#include "batch/batchresort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BatchResort {

const char* const ALLOWED_MASK_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$";

QString DefaultMask() { return QStringLiteral("Name_###_##"); }

QString SanitizeMask(const QString& mask)
{
    const QString allowed = QString::fromLatin1(ALLOWED_MASK_CHARACTERS);
    QString text = mask;
    // Each replacement swaps one character for one, so the size and i stay valid; "_" is itself
    // allowed, so a replaced position is not treated again. "a.b.c" becomes "a_b_c" in one step at
    // i = 1.
    for (int i = 0; i < text.size(); ++i)
        if (const QChar c = text[i]; !allowed.contains(c))
            text.replace(c, QLatin1Char('_'));
    return text;
}

namespace {

// The width is a minimum: 7 at width 3 gives "007", while 1234 at width 3 stays "1234".
QString Padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

QString Tr(const char* text) { return QCoreApplication::translate("HDRBatchWindow", text); }

} // namespace

// For series 4 and file 12, "Name_###_##" gives "Name_004_12", "A#" gives "A4_12" and "A" gives
// "A_004_12".
QString FileName(const QString& mask, int seriesNumber, int fileNumber)
{
    // The mask is checked again here: a mask set from code bypasses the field's rule.
    const QString clean = SanitizeMask(mask);
    const int numbers[2] = {seriesNumber, fileNumber};
    QString name;
    int groups = 0;
    for (int i = 0; i < clean.size();) {
        if (clean[i] != QLatin1Char('#')) {
            name += clean[i++];
            continue;
        }
        int run = 0;
        while (i < clean.size() && clean[i] == QLatin1Char('#')) {
            ++run;
            ++i;
        }
        name += Padded(groups < 2 ? numbers[groups] : 0, run);
        ++groups;
    }
    if (groups == 0)
        name += QLatin1Char('_') + Padded(seriesNumber, 3) + QLatin1Char('_') + Padded(fileNumber, 2);
    else if (groups == 1)
        name += QLatin1Char('_') + Padded(fileNumber, 2);
    return name;
}

QString Ending(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot) : QString();
}

SResult SortSeries(const QStringList& files, const QString& folder, const QString& subfolder, const QString& mask,
                   int seriesNumber, bool deleteOriginals)
{
    SResult result;
    QString target = QDir::fromNativeSeparators(folder);
    if (!subfolder.isEmpty()) {
        // A title is a file name; one that could leave the target folder is refused.
        if (subfolder.contains(QLatin1Char('/')) || subfolder.contains(QLatin1Char('\\')) || subfolder == "." ||
            subfolder == "..") {
            result.failures += subfolder + ": " + Tr("Ungültiger Ordnername");
            return result;
        }
        target += QLatin1Char('/') + subfolder;
        // Creates the last level only, so `folder` must exist already. The answer is not needed:
        // mkdir also fails for a folder that is already there, and one that could not be made
        // shows up as failed copies below.
        QDir().mkdir(target);
    }
    int number = 0;
    for (const QString& original : files) {
        // Counted before the copy, so a failed file still uses its number and the others keep the
        // number of their place in the list.
        ++number;
        // The folder part goes first, or Ending could take a dot in a folder name for the start of
        // the ending.
        const QString name = original.mid(original.lastIndexOf(QLatin1Char('/')) + 1);
        const QString copy = target + QLatin1Char('/') + FileName(mask, seriesNumber, number) + Ending(name);
        // QFile::copy does not overwrite: an existing target file counts as a failure, and the
        // `continue` then keeps the original from being removed.
        if (!QFile::copy(original, copy)) {
            result.failures += original + ": " + Tr("Kopie nicht möglich, die Datei bleibt am Ort") + " (" + copy + ")";
            continue;
        }
        result.copies += copy;
        if (!deleteOriginals)
            continue;
        // Looked up after the copy, so the sizes are those on disk now. If both paths led to one
        // file, removing the original would remove the copy too, hence the canonical comparison.
        // An original that fails a test or cannot be removed is only absent from removedOriginals;
        // no failure line is added.
        const QFileInfo from(original), to(copy);
        if (to.exists() && to.size() == from.size() && to.canonicalFilePath() != from.canonicalFilePath() &&
            QFile::remove(original))
            result.removedOriginals += original;
    }
    return result;
}

} // namespace BatchResort
