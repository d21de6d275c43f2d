// File sorting of the batch dialog: the series' original files copied into the
// target folder under names built from a name mask, the originals removed only
// when asked and only once a complete copy exists elsewhere. GUI thread; plain
// functions over paths so that the rules are testable on their own.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace BatchResort {

// The characters a name mask may hold; every other one becomes "_".
extern const char* const ALLOWED_MASK_CHARACTERS;
// The mask the default button sets.
QString DefaultMask();

// The mask with every character outside the allowed set replaced by "_"
// (all its occurrences at once); the length never changes.
QString SanitizeMask(const QString& mask);

// The file name (without ending) for file `fileNumber` of series `seriesNumber`:
// each run of "#" becomes a number zero-padded to the run's length (the first
// run the series number, the second the file number, later runs 0); a mask
// with one run gets "_" + two-digit file number appended, a mask without any
// "_" + three-digit series number + "_" + two-digit file number.
QString FileName(const QString& mask, int seriesNumber, int fileNumber);

// The ending of a file name from its last "." on ("" without a dot).
QString Ending(const QString& name);

// What sorting one series did; each failure names the file and the reason.
struct SResult {
    QStringList copies;
    QStringList removedOriginals;
    QStringList failures;
};

// Copies the files of series `seriesNumber` into `folder` (created when
// `subfolder` is non-empty: folder/subfolder), never overwriting; with
// `deleteOriginals` removes each original whose copy exists with equal size
// at another canonical path.
SResult SortSeries(const QStringList& files, const QString& folder, const QString& subfolder, const QString& mask,
                   int seriesNumber, bool deleteOriginals);

} // namespace BatchResort
