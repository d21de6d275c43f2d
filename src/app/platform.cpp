// The platform layer: folders, bundle information, start by identifier, browser.
#include "app/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace Platform {

QString ExecutableFolder() { return QCoreApplication::applicationDirPath(); }

QString ResourceFolder()
{
    const QString exe = ExecutableFolder();
    // Cuts at the last slash: "/opt/app/bin" becomes "/opt/app". An executable folder of "/bin"
    // gives an empty string, which still works because the callers add their own leading "/". A
    // path without any slash is returned whole.
    const int cut = exe.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? exe : exe.left(cut);
}

QString ResourceFolder(const QString& name) { return ResourceFolder() + "/" + name + "/"; }

QString PerUserFolder() { return QDir::homePath() + "/" + kProductName + kEditionWord + "/"; }

QString FamilyFolder() { return QDir::homePath() + "/" + kFamilyFolderName + "/"; }

QString FamilyVersionFile() { return FamilyFolder() + kProductName + kEditionWord + ".ini"; }

QString BundleInfoPath() { return ResourceFolder() + "/Info.ini"; }

BundleInfo ReadBundleInfo(const QString& path)
{
    BundleInfo info;
    if (!QFileInfo::exists(path))
        return info;
    QSettings plist(path, QSettings::IniFormat);
    // The flag tells a key that is present but empty from one that is absent; the text alone would
    // be "" in both cases.
    if (plist.contains("CFBundleDisplayName")) {
        info.hasDisplayName = true;
        info.displayName = plist.value("CFBundleDisplayName").toString();
    }
    if (plist.contains("CFBundleIdentifier")) {
        info.hasIdentifier = true;
        info.identifier = plist.value("CFBundleIdentifier").toString();
    }
    return info;
}

namespace {
bool isExecutableFile(const QString& path)
{
    // Folders usually carry the execute permission too, so isExecutable alone would accept a
    // directory; isFile rules that out.
    const QFileInfo fi(path);
    return !path.isEmpty() && fi.isFile() && fi.isExecutable();
}
} // namespace

QString FindProgramByIdentifier(const QString& identifier, const QString& familyFolder)
{
    // A version file without an "Application" key reads as "", so an empty identifier would match
    // it; refusing it here prevents that.
    if (identifier.isEmpty())
        return QString();
    const QDir dir(familyFolder);
    // Sorting by name makes the result repeatable when several version files carry the same
    // identifier: the first one with a usable program wins. A folder that doesn't exist gives an
    // empty list and so an empty result.
    const QStringList files = dir.entryList({"*.ini"}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QSettings ini(dir.filePath(name), QSettings::IniFormat);
        if (ini.value("Application").toString() != identifier)
            continue;
        const QString exe = ini.value("Executable").toString();
        if (isExecutableFile(exe))
            return exe;
        // When neither entry is an executable file, the loop goes on, so a stale version file does
        // not hide a later one with the same identifier.
        const QString path = ini.value("Path").toString();
        if (isExecutableFile(path))
            return path;
    }
    return QString();
}

bool StartByBundleIdentifier(const QString& identifier, const QString& file)
{
    const QString program = FindProgramByIdentifier(identifier);
    if (program.isEmpty())
        return false;
    // An argument list: the file name reaches the program as it is, whatever it holds.
    return QProcess::startDetached(program, QStringList{file});
}

bool OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace Platform
