/*
 * Falls through candidate folders in order, testing on disk only the photo's and the pictures
 * folder, and joins a file name to the result.
 */
#include "pipeline/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace StartFolder {

namespace {
bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
} // namespace

QString Choose(const QString& preferred, const QString& photoPath)
{
    // A remembered or configured folder is the user's word, kept as given.
    if (!preferred.isEmpty())
        return preferred;
    if (!photoPath.isEmpty()) {
        // Drops the file name without needing the photo to exist: /a/b.jpg gives /a.
        const QString photoFolder = QFileInfo(photoPath).absolutePath();
        if (IsFolder(photoFolder))
            return photoFolder;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return IsFolder(pictures) ? pictures : QDir::homePath();
}

QString Proposal(const QString& preferred, const QString& photoPath, const QString& name)
{
    // filePath puts in the separator; an absolute name comes back unchanged, without the chosen
    // folder.
    return QDir(Choose(preferred, photoPath)).filePath(name);
}

} // namespace StartFolder
