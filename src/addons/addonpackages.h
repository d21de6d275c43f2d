// Stand-in for the add-on packages below the per-user folder's "Addons/":
// cleaning up files marked for removal, reading every package's description,
// and the import, remove and information commands. Until the packages exist,
// every operation leaves the program and the files on disk as they are.
#pragma once

#include <QString>

class CAddonPackages {
public:
    explicit CAddonPackages(const QString& userFolder) : m_strUserFolder(userFolder) {}
    void CleanupFiles() {}
    void LoadAllInformation() {}
    void Import() {}
    void Remove() {}
    void ShowInformation() {}

private:
    QString m_strUserFolder;
};
