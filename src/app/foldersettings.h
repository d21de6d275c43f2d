// The remembered dialog folders ("lastsaveformat.ini", one key per dialog) and
// the last chosen image filter ("lastfilefilter.ini") in the per-user folder.
// Written once here for the document object and the headless document host.
#pragma once

#include <QString>
#include <utility>

class CFolderSettings {
public:
    // userFolder ends in "/".
    explicit CFolderSettings(QString userFolder) : m_strUserFolder(std::move(userFolder)) {}

    // Stores `path` (with `folderOnly` the part before its last "/") under `key`; "\" becomes "/".
    void PathTo(QString path, const QString& key, bool folderOnly) const;
    // The path stored under `key`; empty when none is or the file is unusable.
    QString PathFrom(const QString& key) const;
    void FileFilterTo(const QString& filter) const;
    QString FileFilterFrom() const;

private:
    QString m_strUserFolder;
};
