// The import check, the import and the export of preset files (see presetimport.h).
#include "postprocessing/presetimport.h"

#include "pipeline/postprocessing.h"
#include "pipeline/userfile.h"
#include "pipeline/versionfold.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfiles.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presetsdocktext.h"
#include "postprocessing/presettilegrid.h"
#include "postprocessing/presetuserfiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <iostream>

using PresetsDockText::Tr;

namespace {

// The newest version whose presets are accepted. CheckSettingsImportable folds a file's version
// with the same two factors, which is what makes the numbers comparable.
constexpr int64_t kPresetVersion = FoldVersion(1, 21, 2653, 10000000, 100000);

// "TimeStamp", "DisplayName" and "Category" as text: what makes two files one preset.
struct SIdentity {
    QString stamp, name, category;
    bool operator==(const SIdentity& o) const { return stamp == o.stamp && name == o.name && category == o.category; }
};

// A missing key reads as an empty text, so two files that both lack it agree on that part.
SIdentity IdentityOf(const QSettings& s)
{
    return {s.value("TimeStamp").toString(), s.value("DisplayName").toString(), s.value("Category").toString()};
}

// Compares the identity with every matching file in the folder. Files that fail the check are
// passed over, and a missing folder yields an empty list and so false.
bool IdentityInFolder(const SIdentity& identity, const QString& folder, const QString& filter)
{
    bool found = false;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({filter}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(file);
        // The old value of found is kept by the "or", so a later file that differs cannot undo a
        // match.
        if (UserFile::Check(path, UserFile::MAX_PRESET_BYTES) == UserFile::ECheck::Ok)
            found = IdentityOf(QSettings(path, QSettings::IniFormat)) == identity || found;
    }
    return found;
}

} // namespace

HDRPresetImporter::HDRPresetImporter(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetUserFiles* userFiles,
                                     HDRPresetFilterBar* filter)
    : QObject(dock), m_pDock(dock), m_pTiles(tiles), m_pUserFiles(userFiles), m_pFilter(filter)
{
}

// Later tests overwrite earlier codes, so the last problem found is the one reported: a file
// without "TimeStamp" and "Category" gives 3, not 1. importButtonClicked uses the result as an
// array index, so it must stay within 0 to 6.
int HDRPresetImporter::CheckSettingsImportable(const QString& path)
{
    // A FIFO, device, folder or oversized file never reaches QSettings; it reads as
    // a file without header keys.
    if (UserFile::Check(path, UserFile::MAX_PRESET_BYTES) != UserFile::ECheck::Ok)
        return 3;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return 3;
    int code = 0;
    if (!settings.contains("TimeStamp"))
        code = 1;
    if (!settings.contains("DisplayName"))
        code = 2;
    if (!settings.contains("Category"))
        code = 3;
    const char* const versionKeys[] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
    bool allVersionKeys = true;
    for (const char* key : versionKeys)
        allVersionKeys = allVersionKeys && settings.contains(key);
    // A file lacking even one of the four version keys skips the version test and is judged by its
    // other keys alone.
    if (allVersionKeys) {
        if (settings.value("VersionFamily").toInt() != 5)
            code = 4;
        // An equal version passes; only a higher one is turned away, and at once, whatever code
        // was set before.
        if (FoldVersion(settings.value("VersionMajor").toInt(), settings.value("VersionMinor").toInt(),
                        settings.value("VersionBuild").toInt(), 10000000, 100000)
            > kPresetVersion)
            return 4;
    }
    // Past this point all three identity keys are present, so the folder search never compares an
    // identity with a missing part.
    if (code != 0)
        return code;
    // Tested before the folders are searched, so an add-on's preset gives 6 even if the same
    // preset is already installed.
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    const SIdentity identity = IdentityOf(settings);
    PPPresets::IHost& host = PPPresets::Host();
    // The pattern works out as "noctaropp_v2_*.ini", which leaves out the user presets named
    // "noctaropp_vu_".
    if (IdentityInFolder(identity, host.SystemPresetFolder(), QStringLiteral("noctaropp_v%1_*.ini").arg(2)))
        code = 5;
    if (IdentityInFolder(identity, host.UserPresetFolder(), QStringLiteral("noctaropp_vu_*.ini")))
        code = 5;
    return code;
}

// Sorts each chosen file into one section of the summary. Files that pass the check are read once
// as a trial, copied under a new name and added to the library; one failing file does not stop the
// others.
void HDRPresetImporter::importButtonClicked()
{
    PPPresets::IHost& host = PPPresets::Host();
    const QStringList files = host.AskOpenFiles(m_pDock, Tr("Presets importieren"), host.DialogStartFolder(),
                                                QStringLiteral("ini (*.ini)"));
    if (files.isEmpty())
        return;
    // The order is that of the sections in the message, and of the headings below. eSections is
    // their number and must stay last.
    enum { eImported, ePresent, eIncompatible, eFaulty, eAddon, eSections };
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    // Each heading opens a font tag that is closed only when the summary is put together, so the
    // file names added in between share its colour.
    QString sections[eSections] = {green + Tr("Importierte Presets:"), red + Tr("Bereits vorhandene Presets:"),
                                   red + Tr("Inkompatible Presets:"), red + Tr("Fehlerhafte Presets:"),
                                   red + Tr("Zu Addons gehörende Presets:")};
    int counts[eSections] = {};
    // Indexed by the code of CheckSettingsImportable: 0 is imported, 1 to 3 are faulty, 4
    // incompatible, 5 present and 6 an add-on's. A new code needs an entry here.
    static const int kSectionOfCode[7] = {eImported, eFaulty, eFaulty, eFaulty, eIncompatible, ePresent, eAddon};
    for (QString path : files) {
        path.replace('\\', '/');
        const QString entry = PresetFiles::FileNameOf(path);
        // Checked inside the loop, after the earlier files were handled, so the folders are
        // searched as they are at that moment.
        int section = kSectionOfCode[CheckSettingsImportable(path)];
        if (section == eImported) {
            // Read as the library will read it: a preset with an unknown kernel is faulty.
            CPostProcessing probe;
            probe.SetSettingsPath(path);
            if (!probe.FromSettings()) {
                section = eFaulty;
            } else {
                // A new file name is requested only once the trial read has succeeded.
                const QString target = m_pUserFiles->createNewPresetFilePath();
                // QFile::copy does not overwrite: an existing target makes it fail, and the file
                // is then listed as faulty.
                if (!QFile::copy(path, target)) {
                    std::cout << "Preset not imported: " << path.toStdString() << std::endl;
                    section = eFaulty;
                } else {
                    PresetFiles::CountUse("m_iPresetsImported");
                    // The preset is created from the copy, so the library does not depend on the
                    // file the user picked.
                    m_pUserFiles->createNewPresetFromFilePath(target);
                }
            }
        }
        sections[section] += "<br/> - " + entry.toHtmlEscaped();
        ++counts[section];
    }
    QStringList shown;
    // Sections without a file are left out, heading included.
    for (int i = 0; i < eSections; ++i)
        if (counts[i] > 0)
            shown.append(sections[i] + "</font>");
    // Done once after all files, so the search tags take in the new presets.
    m_pFilter->FillFilterTagComboBoxFromPresets();
    host.Inform(m_pDock, Tr("Preset Import Messagetitle"), shown.join("<br/><br/>"), false);
}

// Writes the preset selected in the library to a file the user names; with nothing selected it
// does nothing.
void HDRPresetImporter::exportButtonClicked()
{
    HDRPresetGroupBox* selected = m_pTiles->LastHighlighted();
    if (!selected)
        return;
    PPPresets::IHost& host = PPPresets::Host();
    // Only a suggestion, but one that stays inside the start folder.
    QString name = selected->PostProcessing()->GetDisplayNameWithCategory().replace(QLatin1Char('/'), QLatin1Char('_'));
    // Without a fallback the suggested path would end in "/" and name no file.
    if (name.isEmpty())
        name = Tr("MyPreset");
    const QString path = host.AskSaveFile(m_pDock, Tr("Preset exportieren"), host.DialogStartFolder() + "/" + name,
                                          QStringLiteral("ini (*.ini)"));
    if (path.isEmpty())
        return;
    PresetFiles::CountUse("m_iPresetsExported");
    QString reason;
    if (!PresetFiles::Write(*selected->PostProcessing(), path, true, false, &reason)) {
        std::cout << "Preset not exported: " << reason.toStdString() << std::endl;
        // The reason is escaped here because the message is HTML; the console line above prints it
        // as it is.
        host.Inform(m_pDock, Tr("Preset exportieren"),
                    Tr("Die Voreinstellung konnte nicht gespeichert werden:") + "<br/>" + reason.toHtmlEscaped(), true);
    }
}
