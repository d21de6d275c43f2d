// The remembered dialog folders and image filter (see foldersettings.h).
#include "app/foldersettings.h"

#include "pipeline/userfile.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// Stores dialog paths and the image filter in two separate INI files; each call opens its file
// afresh, so no settings stay cached in the object.
const char* const kFolderFile = "lastsaveformat.ini";
const char* const kFilterFile = "lastfilefilter.ini";
} // namespace

void CFolderSettings::PathTo(QString path, const QString& key, bool folderOnly) const
{
    path.replace('\\', '/');
    if (folderOnly) {
        // Example: "C:\a\b.tif" has become "C:/a/b.tif" and is stored as "C:/a". A path without
        // any slash is stored whole.
        const int slash = path.lastIndexOf('/');
        if (slash >= 0)
            path = path.left(slash);
    }
    UserFile::WriteIni(m_strUserFolder + kFolderFile, [&](QSettings& ini) { ini.setValue(key, path); });
}

QString CFolderSettings::PathFrom(const QString& key) const
{
    const QString file = m_strUserFolder + kFolderFile;
    if (!QFileInfo::exists(file) || !UserFile::IniUsable(file))
        return QString();
    // A key that is not in the file gives an invalid variant, which toString turns into an empty
    // string.
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

void CFolderSettings::FileFilterTo(const QString& filter) const
{
    UserFile::WriteIni(m_strUserFolder + kFilterFile, [&](QSettings& ini) { ini.setValue("FileFilter", filter); });
}

QString CFolderSettings::FileFilterFrom() const
{
    const QString file = m_strUserFolder + kFilterFile;
    if (!UserFile::IniUsable(file))
        return QString();
    return QSettings(file, QSettings::IniFormat).value("FileFilter").toString();
}
