// Presets exchanged with other installations as plain preset files: the import
// check, the import with its colour-coded summary, and the export of the
// selected preset.
//
// Imported files are untrusted: each passes the file gate before QSettings reads
// it, and a preset naming a kernel this program does not have is reported as
// faulty instead of becoming a user preset that can never be shown or deleted.
// Every file name in the summary is HTML-escaped.
#include "postprocessing/hdrpresetsdockwidget.h"

#include "pipeline/postprocessing.h"
#include "pipeline/userfile.h"
#include "pipeline/versionfold.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <iostream>

namespace {

constexpr int64_t kPresetVersion = FoldVersion(1, 21, 2653, 10000000, 100000);

// "TimeStamp", "DisplayName" and "Category" as text: what makes two files one preset.
struct SIdentity {
    QString stamp, name, category;
    bool operator==(const SIdentity& o) const { return stamp == o.stamp && name == o.name && category == o.category; }
};

SIdentity IdentityOf(const QSettings& s)
{
    return {s.value("TimeStamp").toString(), s.value("DisplayName").toString(), s.value("Category").toString()};
}

bool IdentityInFolder(const SIdentity& identity, const QString& folder, const QString& filter)
{
    bool found = false;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({filter}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(file);
        if (UserFile::Check(path, UserFile::MAX_PRESET_BYTES) == UserFile::ECheck::Ok)
            found = IdentityOf(QSettings(path, QSettings::IniFormat)) == identity || found;
    }
    return found;
}

} // namespace

int HDRPresetsDockWidget::CheckSettingsImportable(const QString& path)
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
    if (allVersionKeys) {
        if (settings.value("VersionFamily").toInt() != 5)
            code = 4;
        if (FoldVersion(settings.value("VersionMajor").toInt(), settings.value("VersionMinor").toInt(),
                        settings.value("VersionBuild").toInt(), 10000000, 100000)
            > kPresetVersion)
            return 4;
    }
    if (code != 0)
        return code;
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    const SIdentity identity = IdentityOf(settings);
    PPPresets::IHost& host = PPPresets::Host();
    if (IdentityInFolder(identity, host.SystemPresetFolder(), QStringLiteral("noctaropp_v%1_*.ini").arg(2)))
        code = 5;
    if (IdentityInFolder(identity, host.UserPresetFolder(), QStringLiteral("noctaropp_vu_*.ini")))
        code = 5;
    return code;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    PPPresets::IHost& host = PPPresets::Host();
    const QStringList files = host.AskOpenFiles(this, tr("Presets importieren"), host.DialogStartFolder(),
                                                QStringLiteral("ini (*.ini)"));
    if (files.isEmpty())
        return;
    enum { eImported, ePresent, eIncompatible, eFaulty, eAddon, eSections };
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    QString sections[eSections] = {green + tr("Importierte Presets:"), red + tr("Bereits vorhandene Presets:"),
                                   red + tr("Inkompatible Presets:"), red + tr("Fehlerhafte Presets:"),
                                   red + tr("Zu Addons gehörende Presets:")};
    int counts[eSections] = {};
    static const int kSectionOfCode[7] = {eImported, eFaulty, eFaulty, eFaulty, eIncompatible, ePresent, eAddon};
    for (QString path : files) {
        path.replace('\\', '/');
        const QString entry = PresetFiles::FileNameOf(path);
        int section = kSectionOfCode[CheckSettingsImportable(path)];
        if (section == eImported) {
            // Read as the library will read it: a preset with an unknown kernel is faulty.
            CPostProcessing probe;
            probe.SetSettingsPath(path);
            if (!probe.FromSettings()) {
                section = eFaulty;
            } else {
                const QString target = createNewPresetFilePath();
                if (!QFile::copy(path, target)) {
                    std::cout << "Preset not imported: " << path.toStdString() << std::endl;
                    section = eFaulty;
                } else {
                    PresetFiles::CountUse("m_iPresetsImported");
                    createNewPresetFromFilePath(target);
                }
            }
        }
        sections[section] += "<br/> - " + entry.toHtmlEscaped();
        ++counts[section];
    }
    QStringList shown;
    for (int i = 0; i < eSections; ++i)
        if (counts[i] > 0)
            shown.append(sections[i] + "</font>");
    FillFilterTagComboBoxFromPresets();
    host.Inform(this, tr("Preset Import Messagetitle"), shown.join("<br/><br/>"), false);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selected = nullptr;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            selected = tile;
    if (!selected)
        return;
    PPPresets::IHost& host = PPPresets::Host();
    // Only a suggestion, but one that stays inside the start folder.
    QString name = selected->PostProcessing()->GetDisplayNameWithCategory().replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty())
        name = tr("MyPreset");
    const QString path = host.AskSaveFile(this, tr("Preset exportieren"), host.DialogStartFolder() + "/" + name,
                                          QStringLiteral("ini (*.ini)"));
    if (path.isEmpty())
        return;
    PresetFiles::CountUse("m_iPresetsExported");
    QString reason;
    if (!PresetFiles::Write(*selected->PostProcessing(), path, true, false, &reason)) {
        std::cout << "Preset not exported: " << reason.toStdString() << std::endl;
        host.Inform(this, tr("Preset exportieren"),
                    tr("Die Voreinstellung konnte nicht gespeichert werden:") + "<br/>" + reason.toHtmlEscaped(), true);
    }
}
