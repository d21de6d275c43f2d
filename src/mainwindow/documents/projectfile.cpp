// Project frame helpers. The check reads only the INI keys and file sizes, so a
// broken project is refused before the open document is closed.
#include "mainwindow/documents/projectfile.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "model/seriesops.h"
#include "pipeline/filecommit.h"
#include "pipeline/saferemoval.h"
#include "pipeline/userfile.h"
#include "postprocessing/presetfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
#include <iostream>
#include <sys/stat.h>
#include <vector>

namespace Documents {

SProjectNames DeriveProjectNames(const QString& projectPath)
{
    SProjectNames n;
    const int slash = projectPath.lastIndexOf('/');
    n.folder = slash >= 0 ? projectPath.left(slash) : QString();
    n.fileName = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
    const int dot = n.fileName.lastIndexOf('.');
    n.baseName = dot >= 0 ? n.fileName.left(dot) : n.fileName;
    n.dataFolder = n.folder + "/" + n.baseName + DATA_EXTENSION;
    return n;
}

bool IsRealFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString LinkedDataFolderReason(const QString& dataFolder)
{
    return dataFolder + " " + QCoreApplication::translate("QMainWindow", "ist ein symbolischer Link, kein Ordner.");
}

QString UndoFolder(const QString& parent, int index)
{
    QString p = parent;
    if (!p.endsWith('/'))
        p += '/';
    return p + QString::asprintf("temp%d", index);
}

namespace {
bool ReadUint(QSettings& s, const QString& key, unsigned long long& out)
{
    bool ok = false;
    out = s.value(key).toULongLong(&ok);
    return s.contains(key) && ok;
}

bool FileHas(const QString& path, qint64 bytes, bool exact)
{
    const QFileInfo info(path);
    return info.isFile() && (exact ? info.size() == bytes : info.size() > 0);
}
} // namespace

EProjectCheck CheckProject(const QString& path, QString* reason)
{
    auto fail = [reason](EProjectCheck r, const QString& why) {
        if (reason)
            *reason = why;
        return r;
    };
    const SProjectNames names = DeriveProjectNames(path);
    QString refusal;
    if (!UserFile::IsReadable(path, UserFile::MAX_PROJECT_BYTES, &refusal))
        return fail(EProjectCheck::Incomplete, path + ": " + refusal);
    // A data folder that is a link would have every later clean-up work in its target.
    if (QFileInfo(names.dataFolder).isSymLink())
        return fail(EProjectCheck::Incomplete, LinkedDataFolderReason(names.dataFolder));
    if (!IsRealFolder(names.dataFolder))
        return fail(EProjectCheck::Incomplete, names.dataFolder);
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return fail(EProjectCheck::Incomplete, path);
    if (s.value("Version", 0).toInt() > PROJECT_VERSION)
        return fail(EProjectCheck::Incompatible, path);
    // The same limits the series applies when it reads, checked before anything is closed.
    unsigned long long n = 0, w = 0, h = 0, wp = 0, hp = 0;
    if (!ReadUint(s, "ExposureSeries/Size", n) || !ReadUint(s, "ExposureSeries/Width", w) ||
        !ReadUint(s, "ExposureSeries/Height", h) || !ReadUint(s, "ExposureSeries/WidthPrev", wp) ||
        !ReadUint(s, "ExposureSeries/HeightPrev", hp) || n < 1 || n > 3 || w < 1 || h < 1 ||
        w * h > SeriesOps::MAX_PROJECT_PIXELS || wp < 1 || hp < 1 || wp > w || hp > h)
        return fail(EProjectCheck::Incomplete, "ExposureSeries");
    unsigned generation = 0;
    if (!SeriesOps::StoredGeneration(s, generation))
        return fail(EProjectCheck::Incomplete, "ExposureSeries/Generation");
    int real = 0;
    // Compressed files have no fixed length; the reader checks them after decompressing.
    const bool exact = MP_UI_GetBufferCompressionMode() == 0;
    for (int i = 0; i < int(n); ++i) {
        const QString group = QString::asprintf("Exposure%04i/", i);
        const bool synthetic = s.value(group + "Synthetic").toBool();
        real += synthetic ? 0 : 1;
        for (const char* key : {"GlobalWeight", "ExposureValue", "AvgLuminance"}) {
            bool ok = true;
            const QVariant v = s.value(group + key);
            if (v.isValid() && (!std::isfinite(v.toFloat(&ok)) || !ok))
                return fail(EProjectCheck::Incomplete, group + key);
        }
        const QString image = SeriesOps::ImageFilePath(names.dataFolder, i, generation);
        const QString weights = SeriesOps::WeightFilePath(names.dataFolder, i, generation);
        if (!synthetic && !FileHas(image, qint64(w * h * 6), exact))
            return fail(EProjectCheck::Incomplete, image);
        if (!FileHas(weights, qint64(w * h * 2), exact))
            return fail(EProjectCheck::Incomplete, weights);
    }
    if (real == 0) // synthetic exposures are computed from a real one
        return fail(EProjectCheck::Incomplete, "Exposure0000/Synthetic");
    // The copies of changed presets belong to the version: a project without them would open changed.
    const QString copies = PresetFiles::ProjectCopyFolder(s, names.dataFolder);
    if (!copies.isEmpty() && !QFileInfo(copies).isDir())
        return fail(EProjectCheck::Incomplete, copies);
    return EProjectCheck::Ok;
}

namespace {

void LogSkipped(const QString& path, const QString& why, QStringList* skipped)
{
    std::cout << "copyDir: skipped " << path.toStdString() << " (" << why.toStdString() << ")" << std::endl;
    if (skipped)
        *skipped << path;
}

// Copies the opened file into a new `target` (an existing name, link or not, is
// refused), never more than the size it had when the gate checked it.
bool CopyOpened(QFile& in, const QString& target, QFile::Permissions permissions)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 left = in.size();
    while (left > 0) {
        const qint64 n = in.read(buffer.data(), qMin<qint64>(left, buffer.size()));
        if (n <= 0 || out.write(buffer.constData(), n) != n) {
            out.remove();
            return false;
        }
        left -= n;
    }
    out.setPermissions(permissions);
    return out.flush();
}

} // namespace

bool CopyDir(const QString& source, const QString& destination, bool override, QStringList* skipped,
             qint64 maxBytes)
{
    const QFileInfo root(source);
    if (root.isSymLink()) {
        LogSkipped(source, QStringLiteral("symbolic link"), skipped);
        return false;
    }
    if (!root.isDir())
        return false;
    QDir().mkpath(destination);
    bool ok = true;
    qint64 budget = maxBytes;
    // A work list instead of recursion: the depth is bounded and counted.
    struct SLevel {
        QString relative; // "" or "/a/b"
        int depth;
    };
    std::vector<SLevel> pending{{QString(), 0}};
    while (!pending.empty()) {
        const SLevel level = pending.back();
        pending.pop_back();
        const QFileInfoList entries = QDir(source + level.relative)
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                             QDir::NoDotAndDotDot,
                                                         QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString relative = level.relative + "/" + entry.fileName();
            const QString target = destination + relative;
            // Checked first: isDir() and isFile() look through links.
            if (entry.isSymLink()) {
                LogSkipped(entry.filePath(), QStringLiteral("symbolic link"), skipped);
                ok = false;
            } else if (entry.isDir()) {
                if (level.depth >= MAX_COPY_DEPTH) {
                    LogSkipped(entry.filePath(), QStringLiteral("folder nested too deep"), skipped);
                    ok = false;
                    continue;
                }
                QDir().mkpath(target);
                pending.push_back({relative, level.depth + 1});
            } else {
                QFile in;
                QString reason;
                if (!UserFile::OpenRegular(in, entry.filePath(), budget, &reason)) {
                    LogSkipped(entry.filePath(), reason, skipped);
                    ok = false;
                    continue;
                }
                if (override && (QFileInfo::exists(target) || QFileInfo(target).isSymLink()))
                    QFile::remove(target);
                const qint64 size = in.size();
                if (CopyOpened(in, target, entry.permissions()))
                    budget -= size;
                else
                    ok = false;
            }
        }
    }
    return ok;
}

bool RemoveDir(const QString& path)
{
    // A file under a folder's name is not ours to remove: it stays, and making the folder fails.
    const QFileInfo entry(path);
    if (entry.exists() && !entry.isSymLink() && !entry.isDir()) {
        std::cout << "removeDir: not removed: " << path.toStdString() << " is no folder" << std::endl;
        return false;
    }
    QString error;
    if (SafeRemoval::RemoveTree(path, &error))
        return true;
    std::cout << "removeDir: not removed: " << error.toStdString() << std::endl;
    return false;
}

int TransferUndoFolders(const QString& fromParent, const QString& toParent, int level, int category, float start,
                        float range)
{
    int failed = 0;
    for (int i = 0; i <= level; ++i) {
        const QString source = UndoFolder(fromParent, i);
        const QString destination = UndoFolder(toParent, i);
        std::cout << "copyDir: " << source.toStdString() << " -> " << destination.toStdString() << std::endl;
        FileCommit::CrashPoint();
        RemoveDir(destination);
        if (!CopyDir(source, destination, true))
            ++failed;
        FileCommit::CrashPoint();
        HDRProgressThread::AddMessage(quint32(category), start + range * float(i + 1) / float(level + 1));
    }
    return failed;
}

namespace {
const QRegularExpression kTimelineFolder(QStringLiteral("^timeline[1-9][0-9]{0,9}$"));
const QRegularExpression kUndoFolder(QStringLiteral("^temp[0-9]+$"));

// Removes the entries of `parent` whose names `pattern` matches, but `keep`, and,
// when `file` is given, the file or link of that name. Every kind of entry under such
// a name goes; a link is removed itself, never its target, and a `parent` that is
// itself a link is not looked into.
void RemoveFolders(const QString& parent, const QRegularExpression& pattern, const QString& keep,
                   const QString& file = QString())
{
    SafeRemoval::RemoveContentsOfEntry(parent, [&](const QString& name, SafeRemoval::EKind kind) {
        const bool folder = name != keep && pattern.match(name).hasMatch();
        if (!folder && (name != file || file.isEmpty() || kind == SafeRemoval::EKind::Folder))
            return false;
        std::cout << "removeDir: " << parent.toStdString() << "/" << name.toStdString() << std::endl;
        FileCommit::CrashPoint();
        return true;
    });
}
} // namespace

QString TimelineFolderName(unsigned generation) { return QStringLiteral("timeline%1").arg(generation); }

QString TimelineParent(QSettings& ini, const QString& dataFolder)
{
    if (QFileInfo(dataFolder).isSymLink())
        return QString();
    if (!ini.contains(TIMELINE_KEY))
        return dataFolder;
    const QString name = ini.value(TIMELINE_KEY).toString();
    // A link under the name would bring another folder's undo points into the project.
    return kTimelineFolder.match(name).hasMatch() && !QFileInfo(dataFolder + "/" + name).isSymLink()
               ? dataFolder + "/" + name
               : QString();
}

void RemoveTimelinesExcept(QSettings& ini, const QString& dataFolder)
{
    if (!ini.contains(TIMELINE_KEY))
        return RemoveFolders(dataFolder, kTimelineFolder, QString());
    // The named timeline stays even when it is no folder a save would write: the project on disk names it.
    const QString named = ini.value(TIMELINE_KEY).toString();
    RemoveFolders(dataFolder, kTimelineFolder, named);
    RemoveFolders(dataFolder, kUndoFolder, QString(), QStringLiteral("timeline.ini"));
}

bool RemoveUnnamedProjectData(QSettings* ini, const QString& dataFolder, unsigned committed)
{
    if (!IsRealFolder(dataFolder))
        return false;
    if (ini) {
        RemoveTimelinesExcept(*ini, dataFolder);
        PresetFiles::RemoveProjectCopiesExcept(*ini, dataFolder);
    }
    SeriesOps::RemovePixelFilesExcept(dataFolder, committed);
    return true;
}

int ReadBoundedUndoLevel(const QString& dataFolder)
{
    const QString timeline = dataFolder + "/timeline.ini";
    if (!UserFile::IsReadable(timeline, UserFile::MAX_SETTINGS_BYTES, nullptr))
        return -1;
    const int stored = QSettings(timeline, QSettings::IniFormat).value("undolevel", 0).toInt();
    int level = -1;
    while (level < stored && level < MAX_UNDO_INDEX && IsRealFolder(UndoFolder(dataFolder, level + 1)))
        ++level;
    return level;
}

} // namespace Documents
