// Folder listing and file filters of the batch dialog.
#include "batch/batchscan.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace BatchScan {

namespace {

struct SEndings {
    int bit;
    const char* endings;
};

// Endings are separated by single spaces and carry their dot, since Filter compares them with the
// end of the path. The order here is the order EndingsForMask returns.
constexpr SEndings ENDINGS[] = {
    {TYPE_JPEG, ".jpg .jpeg .jif"},
    {TYPE_TIFF, ".tif .tiff .tif32"},
    {TYPE_HDR, ".exr .hdr .pfm"},
    {TYPE_RAW, ".dng .cr2 .crw .raf .fff .3fr .iiq .kdc .dcr .mrw .nef .nrw .nrf .orf .rw2 .raw .rwl .pef .x3f "
               ".srw .sr2 .srf .arw"},
    {TYPE_PNG, ".png"},
    {TYPE_OTHER, ".jp2 .bmp .psd .pcx .tga .pcd .ppm .koa .iff .lbm .pict .pct .pic .sgi"},
};

} // namespace

QStringList EndingsForMask(int mask)
{
    QStringList endings;
    // A mask of 0 yields an empty list, with which Filter keeps no file.
    for (const SEndings& e : ENDINGS)
        if (mask & e.bit)
            endings += QString::fromLatin1(e.endings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return endings;
}

QStringList ListFolder(const QString& folder, bool recursive, const std::atomic_bool* stop)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    // Without a flag the listing runs to its end. The flag is read between entries of the
    // recursive walk only; a stopped walk still returns what it has found, sorted and without
    // duplicates.
    const auto stopped = [stop] { return stop && stop->load(); };
    if (recursive) {
        QDirIterator it(QDir(folder).absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && !stopped()) {
            it.next();
            if (!it.fileInfo().isDir())
                paths += it.filePath();
        }
    } else {
        // The pattern takes only names with a dot. These paths start with `folder` as given, while
        // the recursive walk returns absolute ones.
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            paths += folder + QLatin1Char('/') + name;
    }
    // Descending order over the whole path, ignoring case: "/p/IMG_2.jpg" comes before
    // "/p/img_1.jpg".
    std::stable_sort(paths.begin(), paths.end(),
                     [](const QString& a, const QString& b) { return b.toLower() < a.toLower(); });
    // One photo reached by two names would be processed twice.
    QSet<QString> seen;
    QStringList unique;
    for (const QString& path : paths) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // The canonical path is empty for a file that does not resolve, such as a broken link;
        // such paths are all kept, or they would count as duplicates of each other. Of several
        // names for one file, the first in the sorted order stays.
        if (canonical.isEmpty() || !seen.contains(canonical)) {
            seen.insert(canonical);
            unique += path;
        }
    }
    return unique;
}

QStringList Filter(const QStringList& paths, int mask, const QString& textFilter)
{
    const QStringList endings = EndingsForMask(mask);
    QStringList kept;
    for (const QString& path : paths) {
        const bool admitted = std::any_of(endings.begin(), endings.end(), [&](const QString& e) {
            return path.endsWith(e, Qt::CaseInsensitive);
        });
        if (!admitted)
            continue;
        // Only the file name is searched, not its folders. The slash stays in front, so the filter
        // "/img" finds names that begin with "img".
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString namePart = slash >= 0 ? path.mid(slash) : path;
        if (textFilter.isEmpty() || namePart.contains(textFilter, Qt::CaseInsensitive))
            kept += path;
    }
    return kept;
}

// "/p/IMG_1.jpg" gives "IMG_1_jpg", so it differs from the title of "IMG_1.dng" beside it; a name
// without a dot is doubled, "scan" to "scan_scan".
QString SeriesTitle(const QString& fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QLatin1Char('_') + name;
    return name.left(dot) + QLatin1Char('_') + name.mid(dot + 1);
}

} // namespace BatchScan
