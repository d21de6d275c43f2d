// Removing a package and the start-up clean-up. Removal deletes what the running
// program no longer needs at once (the description copy, the catalogue, the list);
// textures and presets may still be in use and wait for the clean-up of the next
// start, which keeps every file some remaining installed-file list names. Only
// files inside the add-on folder are deleted, and folders only when empty.
#include "addons/addoninstaller.h"

#include "addons/addonpaths.h"
#include "addons/addonprompter.h"
#include "pipeline/saferemoval.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

QStringList FilesOf(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

// Deletes the file at `path` when the entry lies inside `folder`; true when no file
// is left there. A link is deleted itself, wherever it points; a folder under the
// name is never deleted.
bool DeleteInside(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return true;
    if (!AddonPaths::EntryIsInside(path, folder))
        return false;
    return QFile::remove(path) || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
}

void RemoveIfEmpty(const QString& path, const CAddonRegistry::LogSink& log)
{
    QString error;
    // Never through a link, and only when nothing at all is left inside.
    if (SafeRemoval::RemoveEmptyFolder(path, &error))
        log(path);
    else
        log(QStringLiteral(" Kept: ") + error);
}

} // namespace

void CAddonInstaller::RemoveCommand(const CAddonRegistry& registry, QStringList& removed)
{
    const QString folder = AddonFolder();
    int present = 0;
    for (const sAddon& slot : registry.Slots())
        present += slot.bValid || slot.iState != 0 ? 1 : 0;
    if (present == 0 || FilesOf(folder, QStringLiteral("*.lmaddon")).isEmpty()) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Es konnten keine importierten Addons gefunden werden."), false);
        return;
    }
    QString chosen = m_Prompter.OpenFileName(Tr("Addon entfernen"), folder, Filter());
    if (chosen.isEmpty())
        return;
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the name is used: the package is always the one in the add-on folder.
    const QString packageName = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    if (!m_Prompter.AskYesNo(Tr("Addon entfernen"), packageName + QStringLiteral("\r\n\r\n") +
                                                        Tr("Wollen Sie das Addon wirklich entfernen?")))
        return;

    const QString listPath = CAddonRegistry::InstalledListPath(folder + packageName);
    const auto list = CAddonRegistry::ReadInstalledList(listPath);
    if (!list) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Das Addon konnte nicht entfernt werden, seine Dateiliste fehlt oder ist leer:") +
                              QStringLiteral("\r\n\r\n") + listPath,
                          false);
        return;
    }
    QStringList failed;
    for (const SInstalledFile& entry : *list) {
        if (entry.bRemove && !entry.strName.isEmpty() && !DeleteInside(entry.strName, folder))
            failed << entry.strName;
    }
    const bool listGone = DeleteInside(listPath, folder);
    if (!listGone)
        failed << listPath;

    if (failed.isEmpty())
        m_Prompter.Inform(IAddonPrompter::eInformation, Tr("Addon entfernt"),
                          Tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
                              Tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                              Tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."),
                          false);
    else
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Diese Dateien des Addons konnten nicht gelöscht werden:") +
                              QStringLiteral("\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
                          false);
    // Without its list the next start no longer activates the package.
    if (listGone) {
        removed.removeAll(packageName);
        removed << packageName;
    }
}

void CAddonInstaller::AddonCleanupFiles()
{
    const QString folder = AddonFolder();
    const QStringList subFolders = {folder + QStringLiteral("textures/"), folder + QStringLiteral("settings/"),
                                    folder + QStringLiteral("xml/")};
    const QStringList lists = FilesOf(folder, QStringLiteral("*.ini"));
    QStringList candidates;
    for (int i = 0; i < 2; ++i) {
        for (const QString& f : FilesOf(subFolders[i], QStringLiteral("*.*"))) {
            // A sub-folder linked elsewhere holds nothing of the add-on folder's to delete;
            // a link in a real sub-folder is the folder's own entry (deleted, never followed).
            if (AddonPaths::EntryIsInside(subFolders[i] + f, folder))
                candidates << subFolders[i] + f;
        }
    }
    m_log(QStringLiteral("Removing unused Addon files..."));

    // Names compared where they really lie: a list may name a file through a link
    // or a doubled slash.
    QSet<QString> kept;
    for (const QString& name : lists) {
        const auto entries = CAddonRegistry::ReadInstalledList(CAddonRegistry::InstalledListPath(folder + name));
        if (!entries)
            continue;
        for (const SInstalledFile& entry : *entries) {
            const QString located = AddonPaths::Located(entry.strName);
            if (!located.isEmpty())
                kept.insert(located);
        }
    }
    for (const QString& candidate : candidates) {
        if (kept.contains(AddonPaths::Located(candidate)))
            continue;
        m_log(QStringLiteral(" Removing: ") + candidate);
        DeleteInside(candidate, folder);
    }

    m_log(QStringLiteral("Removing unused Addon directories..."));
    QList<bool> empty;
    for (const QString& sub : subFolders)
        empty << FilesOf(sub, QStringLiteral("*.*")).isEmpty();
    for (int i = 0; i < subFolders.size(); ++i) {
        if (!empty[i] || !QFileInfo(subFolders[i]).isDir())
            continue;
        // Non-recursive: whatever else lies in the folder stays, and so does the folder.
        RemoveIfEmpty(subFolders[i], m_log);
    }
    if (QFileInfo(folder).isDir() && FilesOf(folder, QStringLiteral("*.*")).isEmpty())
        RemoveIfEmpty(folder, m_log);
    m_log(QString(61, QLatin1Char('_')));
}
