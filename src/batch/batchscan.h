// Listing a source folder for the batch dialog: which files it holds, in the
// order the batch takes them, and which of them the file-type mask and the text
// filter admit. Plain functions, so the rules are testable without the dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

namespace BatchScan {

// Bits of the file-type mask; ALL_IMAGES admits every ending.
enum EFileType : int {
    TYPE_JPEG = 1,
    TYPE_TIFF = 2,
    TYPE_HDR = 4,
    TYPE_RAW = 8,
    TYPE_PNG = 16,
    TYPE_OTHER = 32,
    ALL_IMAGES = 63,
};

// The lower-case endings (with their dot) the mask admits, in bit order.
QStringList EndingsForMask(int mask);

// The files of a folder: with `recursive` every file below it (names without a
// dot too), otherwise the files of the folder itself whose names hold a dot.
// Sorted in descending order of the lower-cased path; a file reached twice (a
// symbolic link to a listed file) is listed once, at its first place.
// A set `stop` ends the walk early with what was found so far.
QStringList ListFolder(const QString& folder, bool recursive, const std::atomic_bool* stop = nullptr);

// The paths that end with an admitted ending (case ignored) and, with a text
// filter, whose name part (from the last "/" on, the "/" included) holds it.
QStringList Filter(const QStringList& paths, int mask, const QString& textFilter);

// The title of a series from its first photo's file name: base + "_" + ending
// ("IMG_0001.CR2" gives "IMG_0001_CR2"); a name without a dot serves as both.
QString SeriesTitle(const QString& fileName);

} // namespace BatchScan
