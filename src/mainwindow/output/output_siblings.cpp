// The family's installed siblings, read from the version files in the family folder.
#include "mainwindow/output/output_sendto.h"

#include "pipeline/userfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdio>

namespace Output {

namespace {

// An empty path, a folder or a file without execute permission fails here. QFileInfo follows
// symbolic links, so a link counts as the file it points to.
bool IsExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

} // namespace

QVector<SSibling> ReadSiblings(const QString& familyFolder)
{
    struct SEntry {
        SSibling sibling;
        int family, version, order;
    };
    QVector<SEntry> entries;
    const QDir dir(familyFolder);
    // An empty folder name gives an empty list at once, because QDir would take it as the current
    // directory. The listing is sorted by name, which later settles ties between equal versions.
    const QStringList files = familyFolder.isEmpty() ? QStringList() : dir.entryList({"*.ini"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // QSettings reads a file whole: an oversized or special file is passed over.
        if (!UserFile::IniUsable(dir.filePath(file), UserFile::MAX_SETTINGS_BYTES)) {
            std::printf("Skipped family file %s: %s\n", qPrintable(dir.filePath(file)),
                        qPrintable(UserFile::Reason(UserFile::Check(dir.filePath(file), UserFile::MAX_SETTINGS_BYTES),
                                                    UserFile::MAX_SETTINGS_BYTES)));
            continue;
        }
        const QSettings ini(dir.filePath(file), QSettings::IniFormat);
        SEntry e;
        e.sibling.application = ini.value("Application").toString();
        e.sibling.displayName = ini.value("Display_Name").toString();
        // A missing or non-numeric value reads as 0, which passes the range check below.
        e.family = ini.value("Version_Family", 0).toInt();
        e.version = ini.value("Version_Version", 0).toInt();
        e.order = int(entries.size());
        const QString path = ini.value("Path").toString();
        const QString executable = ini.value("Executable").toString();
        // A usable "Executable" entry wins; otherwise the program is looked for under its display
        // name, so Path "/opt/tools" and name "Viewer" give "/opt/tools/Viewer". That guess is
        // checked again before the entry is kept.
        e.sibling.program = IsExecutableFile(executable) ? executable : path + QStringLiteral("/") + e.sibling.displayName;
        const bool own = e.family == 5 && e.version == 2;
        // A registration without a name or an identifier cannot be shown or started.
        if (own || e.family < 0 || e.version < 0 || e.version > 4 || e.sibling.application.isEmpty() ||
            e.sibling.displayName.isEmpty() || !IsExecutableFile(e.sibling.program))
            continue;
        entries.append(e);
    }
    // Families ascend and versions descend within a family: (3,1), (5,0), (3,4) become (3,4),
    // (3,1), (5,0). The stable sort leaves equal pairs in file name order.
    std::stable_sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) {
        return a.family != b.family ? a.family < b.family : a.version > b.version;
    });
    QVector<SSibling> out;
    std::printf("%s\nLooking for installed Lumetra products\n", QString(61, QLatin1Char('_')).toLatin1().constData());
    for (const SEntry& e : entries) {
        out.append(e.sibling);
        std::printf("%s\n", qPrintable(e.sibling.displayName));
    }
    std::printf("%s\n", QString(61, QLatin1Char('_')).toLatin1().constData());
    return out;
}

} // namespace Output
