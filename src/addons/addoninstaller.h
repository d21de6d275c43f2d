// The add-on commands of the main window's "Addons" menu and the start-up
// clean-up, over the per-user folder's "Addons/":
//
// - import copies a package (its description, operator catalogue, presets and
//   textures) into the add-on folder and writes its installed-file list;
// - removal deletes a package's description copy, catalogue and list at once and
//   leaves its textures and presets to the clean-up of the next start, which
//   deletes every texture and preset no remaining list names;
// - the information report lists the slots of this run and the imports and
//   removals that wait for a restart.
//
// Packages and lists come from outside: nothing is written or deleted that does
// not lie inside the add-on folder once links are resolved, nothing is read from
// outside the package, a file is replaced only by a complete copy, and every
// file that could not be copied or deleted is named to the user.
#pragma once

#include "addons/addonregistry.h"

#include <QString>
#include <QStringList>

class IAddonPrompter;

class CAddonInstaller {
public:
    static constexpr int kHash = 538214;

    // `userFolder` ends in "/"; the default sink writes to standard output.
    CAddonInstaller(const QString& userFolder, IAddonPrompter& prompter,
                    CAddonRegistry::LogSink log = CAddonRegistry::LogSink());

    // Asks for a description file, starting in `startFolder`, and imports it.
    void ImportCommand(const QString& startFolder, QStringList& imported);
    // Imports the package whose description file is `path` (empty: nothing); its
    // file name then ends `imported`.
    void AddonImport(QString path, QStringList& imported);

    // Asks which package to remove and removes it; its file name then ends `removed`.
    void RemoveCommand(const CAddonRegistry& registry, QStringList& removed);
    // Deletes the textures and presets no installed-file list names, then the empty folders.
    void AddonCleanupFiles();

    // The report of the slots and of this run's imports and removals, as HTML.
    static QString InformationReport(const CAddonRegistry& registry, const QStringList& imported,
                                     const QStringList& removed);
    // Shows the report.
    void InfoCommand(const CAddonRegistry& registry, const QStringList& imported, const QStringList& removed);

    QString AddonFolder() const { return m_strUserFolder + QStringLiteral("Addons/"); }
    // "Noctaro Addon (*.lmaddon)", the filter of both file dialogs.
    static QString Filter();

private:
    // Source -> destination as one complete copy; true when the destination holds the
    // source. A source that grows past `maxBytes` (when not negative) is no copy.
    static bool CopyFile(const QString& source, const QString& destination, qint64 maxBytes = -1);
    // The program's name and edition, "%1 %2".
    static QString ProgramName();

    QString m_strUserFolder;
    IAddonPrompter& m_Prompter;
    CAddonRegistry::LogSink m_log;
};
