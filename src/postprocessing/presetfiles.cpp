// Shared preset file work of the library (see presetfiles.h).
#include "postprocessing/presetfiles.h"

#include "pipeline/filecommit.h"
#include "pipeline/postprocessing.h"
#include "pipeline/saferemoval.h"
#include "app/services_ui.h"
#include "pipeline/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace PresetFiles {

namespace {
// NextUserPresetPath and ProjectCopyPatterns spell this prefix and the suffix out again in their
// own literals; a change here has to be made there as well.
const QLatin1String kPrefix("noctaropp_vu_");
const QLatin1String kSuffix(".ini");
// The first digit may not be 0, so "presets0" and "presets07" are not copy folders, and each
// number has just one spelling.
const QRegularExpression kCopyFolder(QStringLiteral("^presets([1-9][0-9]{0,9})$"));

// The number of a copy folder's name; 0 for other names (and numbers beyond 32 bits).
unsigned CopyFolderNumber(const QString& name)
{
    const QRegularExpressionMatch match = kCopyFolder.match(name);
    // Ten digits can reach 9999999999, which needs 64 bits; the next line turns anything above
    // 4294967295 into 0. The pattern admits no 0 itself, so 0 can stand for "no copy folder".
    const qulonglong n = match.hasMatch() ? match.captured(1).toULongLong() : 0;
    return n <= 0xFFFFFFFFull ? unsigned(n) : 0;
}
} // namespace

long long UserPresetNumber(const QString& fileName)
{
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(kSuffix))
        return -1;
    // What is left between prefix and suffix: "noctaropp_vu_000041.ini" leaves "000041" and gives
    // 41, while "noctaropp_vu_.ini" leaves nothing and fails the pattern below.
    const QString digits = fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
    // At most 15 digits keep the value far inside a long long, so neither the conversion nor the +
    // 1 in NextUserPresetPath can overflow.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,15}$"));
    if (!decimal.match(digits).hasMatch())
        return -1;
    return digits.toLongLong();
}

QString NextUserPresetPath(const QString& folder)
{
    // A folder without numbered presets starts at 0, the name with 000000. A name without a number
    // returns -1, and -1 + 1 leaves `next` as it was.
    long long next = 0;
    const QStringList names = QDir(folder).entryList({kPrefix + "*" + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        next = std::max(next, UserPresetNumber(name) + 1);
    QString path;
    for (;; ++next) {
        // The width of six pads but does not cut: 42 becomes 000042, and 1234567 keeps its seven
        // digits.
        path = folder + QString::asprintf("noctaropp_vu_%06lld.ini", next);
        // exists() follows a link and is false when the target is gone, so a dangling link is only
        // noticed by isSymLink().
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

// Without a "/" lastIndexOf gives -1, so the copy starts at 0 and the whole string comes back.
QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

bool Write(CPostProcessing& preset, const QString& path, bool asUser, bool mustBeNew, QString* reason)
{
    const QFileInfo info(path);
    // Taken before the write, because the clean-up after a failure must know whether the name was
    // in use beforehand.
    const bool existed = info.exists() || info.isSymLink();
    if (mustBeNew && existed) {
        if (reason)
            *reason = QStringLiteral("%1 already exists").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Turns away folders and dangling links; a link to a regular file passes, as isFile() looks at
    // the target.
    if (existed && !info.isFile()) {
        if (reason)
            *reason = QStringLiteral("%1 is no regular file").arg(QDir::toNativeSeparators(path));
        return false;
    }
    bool ok = false;
    {
        // Made before the write, this QSettings shares what the writer's one meant
        // to write, which the file on disk must then hold (see IniOnDiskMatches).
        QSettings meant(path, QSettings::IniFormat);
        preset.ToSettings(path, asUser);
        // Four conditions: the file is there, the display name is the preset's, there is one INI
        // group per operator, and the disk holds what the settings object holds. An operator that
        // got no group of its own therefore counts as a failed write.
        ok = QFileInfo(path).isFile() && meant.value("DisplayName").toString() == preset.m_sDisplayName &&
             meant.childGroups().size() == preset.m_vecOperators.size() &&
             UserFile::IniOnDiskMatches(meant, UserFile::MAX_PRESET_BYTES);
    } // a failed write is tried once more here: only then is its file removed
    if (!ok) {
        // Only a file this call brought into being is removed; one that was there before stays,
        // even after a failure.
        if (!existed)
            QFile::remove(path);
        if (reason)
            *reason = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(path));
    }
    return ok;
}

QStringList ProjectCopyPatterns()
{
    return {QStringLiteral("noctaropp_v%1_*.ini").arg(2), QStringLiteral("noctaropp_vu_*.ini"),
            QStringLiteral("*_va_*.ini")};
}

QString ProjectCopyFolder(QSettings& ini, const QString& dataFolder)
{
    // Three outcomes: no key gives the data folder, "presets7" gives its subfolder presets7, and
    // any other value gives an empty string. As the whole name must fit the pattern, a value with
    // a "/" or ".." in it does not become part of a path.
    if (!ini.contains(PROJECT_COPIES_KEY))
        return dataFolder;
    const QString name = ini.value(PROJECT_COPIES_KEY).toString();
    return CopyFolderNumber(name) != 0 ? dataFolder + "/" + name : QString();
}

QString NextProjectCopyFolderName(const QString& dataFolder)
{
    std::vector<unsigned> used;
    for (const QString& name : QDir(dataFolder).entryList({QStringLiteral("presets*")},
                                                          QDir::AllEntries | QDir::Hidden | QDir::System))
        if (const unsigned n = CopyFolderNumber(name))
            used.push_back(n);
    // Gaps are not filled: with 1 and 4 in use the result is 5. If 4294967295 is in use, the
    // unsigned sum wraps to 0, which the search below takes as its signal.
    unsigned next = used.empty() ? 1 : *std::max_element(used.begin(), used.end()) + 1;
    // After the highest number there is none: the lowest free one.
    if (next == 0)
        for (next = 1; std::find(used.begin(), used.end(), next) != used.end(); ++next) {
        }
    return QStringLiteral("presets%1").arg(next);
}

void RemoveProjectCopiesExcept(QSettings& ini, const QString& dataFolder)
{
    const bool hasKey = ini.contains(PROJECT_COPIES_KEY);
    // Empty without the key and also when the key names no folder; then every numbered entry is
    // removed below.
    const QString keep = hasKey ? QFileInfo(ProjectCopyFolder(ini, dataFolder)).fileName() : QString();
    const QDir folder(dataFolder);
    // Every kind of entry under such a name goes; a link is removed itself, never its target.
    for (const QString& name : folder.entryList({QStringLiteral("presets*")},
                                                QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Names such as "presetsOld" match the listing's wildcard but carry no number, so they
        // stay.
        if (name == keep || CopyFolderNumber(name) == 0)
            continue;
        FileCommit::CrashPoint();
        SafeRemoval::RemoveTree(folder.filePath(name));
    }
    // Without the key, ProjectCopyFolder names the data folder itself, so the copies there are the
    // project's current ones and must not be removed.
    if (!hasKey)
        return;
    for (const QString& copy : folder.entryList(ProjectCopyPatterns(), QDir::Files | QDir::Hidden)) {
        FileCommit::CrashPoint();
        QFile::remove(folder.filePath(copy));
    }
}

void CountUse(const char* counter)
{
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue(QString::fromLatin1(counter), 1);
}

} // namespace PresetFiles
