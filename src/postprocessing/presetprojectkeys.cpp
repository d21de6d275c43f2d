// The library's part of a project file (see presetprojectkeys.h).
//
// The copies of one save go into a new subfolder of the data folder that only
// the new project INI names (see PresetFiles), so a save cut off before its INI
// is in place leaves the old project with its own copies; the document
// controller removes the older copies once the new INI is in place.
//
// A copy is found again by its file name, its time stamp serving only as a check:
// presets made by combining all carry the stamp 0, so the stamp alone could put a
// copy into the wrong tile, whose file a later save would then overwrite. Add-on
// presets are copied under a name with "_va_" in it, the mark the load looks for.
#include "postprocessing/presetprojectkeys.h"

#include "app/project.h"
#include "pipeline/filecommit.h"
#include "pipeline/postprocessing.h"
#include "pipeline/saferemoval.h"
#include "pipeline/services.h"
#include "pipeline/userfile.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/presetfiles.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presetsdocktext.h"
#include "postprocessing/presettilegrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <iostream>

using PresetsDockText::Tr;

namespace {

constexpr unsigned kSaveCategory = 9;
constexpr unsigned kErrorMessage = 2;

// The time stamp a copy in the data folder carries; 0 when it has none.
uint32_t StampOf(const QString& path)
{
    if (!UserFile::IniUsable(path, UserFile::MAX_PRESET_BYTES))
        return 0;
    bool ok = false;
    const qlonglong stamp = QSettings(path, QSettings::IniFormat).value("TimeStamp", 0).toLongLong(&ok);
    return (ok && stamp >= 0 && stamp <= 0xFFFFFFFFLL) ? uint32_t(stamp) : 0;
}

bool IsAddonTile(const HDRPresetGroupBox* tile) { return tile->m_bEditable && !tile->m_bUserPreset; }

// The name a tile's unsaved copy takes in a project's data folder.
QString ProjectCopyName(const HDRPresetGroupBox* tile)
{
    const QString name = PresetFiles::FileNameOf(tile->PostProcessing()->m_sSettingsPath);
    if (IsAddonTile(tile) && !name.contains(QLatin1String("_va_")))
        return QStringLiteral("addon_va_") + name;
    return name;
}

} // namespace


void HDRPresetProjectKeys::Save(QSettings& settings, const QString& dataFolder) const
{
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    int selected = -1;
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i]->IsLabelHighlighted())
            selected = i;
    settings.setValue("PresetsDock/Selected", selected);
    settings.setValue("PresetsDock/ScrollVerPos", m_pTiles->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pTiles->horizontalScrollBar()->value());
    for (int i = 0; i < m_pFilter->CategoryButtonCount(); ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_pFilter->IsFilterButtonChecked(i));

    QList<HDRPresetGroupBox*> changed;
    for (HDRPresetGroupBox* tile : tiles)
        if (tile->ResetButton()->isEnabled())
            changed << tile;
    if (changed.isEmpty()) {
        settings.setValue(PresetFiles::PROJECT_COPIES_KEY, QString());
        return;
    }
    const QString name = PresetFiles::NextProjectCopyFolderName(dataFolder);
    const QString folder = dataFolder + "/" + name;
    const bool made = QDir(dataFolder).mkdir(name);
    QString failed = made ? QString() : folder;
    for (HDRPresetGroupBox* tile : changed) {
        if (!failed.isEmpty())
            break;
        const QString path = folder + "/" + ProjectCopyName(tile);
        if (QFileInfo::exists(path)) { // two tiles with one copy name: the first one's copy is kept
            std::cout << "Preset copy not written: " << path.toStdString() << " already exists" << std::endl;
            continue;
        }
        FileCommit::CrashPoint();
        QString reason;
        if (!PresetFiles::Write(*tile->PostProcessing(), path, false, true, &reason))
            failed = reason;
        else if (!FileCommit::SyncFile(path))
            failed = path;
    }
    FileCommit::CrashPoint();
    if (failed.isEmpty() && !(FileCommit::SyncFolder(folder) && FileCommit::SyncFolder(dataFolder)))
        failed = folder;
    if (!failed.isEmpty()) {
        // No project names the folder: removing it leaves the data folder as it was.
        if (made)
            SafeRemoval::RemoveTree(folder);
        if (Services::IProgress* progress = Services::Progress())
            progress->AddMessage(kSaveCategory,
                                 Tr("Geänderte Voreinstellungen konnten nicht ins Projekt kopiert werden:") + " " +
                                     failed,
                                 kErrorMessage);
        IProject::ReportSaveFailure();
        return;
    }
    settings.setValue(PresetFiles::PROJECT_COPIES_KEY, name);
}

HDRPresetGroupBox* HDRPresetProjectKeys::ProjectCopyTile(const QString& fileName, const QString& folder) const
{
    const bool user = fileName.contains(QLatin1String("_vu_"));
    const bool addon = !user && fileName.contains(QLatin1String("_va_"));
    auto kindMatches = [&](const HDRPresetGroupBox* tile) {
        return user ? tile->m_bUserPreset : addon ? IsAddonTile(tile) : !tile->m_bUserPreset && !tile->m_bEditable;
    };
    if (!user && !addon) {
        for (HDRPresetGroupBox* tile : m_pTiles->PresetGroupBoxes())
            if (kindMatches(tile) && ProjectCopyName(tile) == fileName)
                return tile;
        return nullptr;
    }
    const uint32_t stamp = StampOf(folder + "/" + fileName);
    HDRPresetGroupBox* byStamp = nullptr;
    int stampMatches = 0;
    for (HDRPresetGroupBox* tile : m_pTiles->PresetGroupBoxes()) {
        if (!kindMatches(tile) || tile->PostProcessing()->m_uiTimeStamp != stamp)
            continue;
        if (ProjectCopyName(tile) == fileName)
            return tile;
        byStamp = tile;
        ++stampMatches;
    }
    // A preset moved to another number since the save is still found by its stamp,
    // as long as no other preset of its kind shares that stamp.
    return stampMatches == 1 ? byStamp : nullptr;
}

void HDRPresetProjectKeys::Load(QSettings& settings, const QString& dataFolder) const
{
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    const int selected = settings.value("PresetsDock/Selected", 0).toInt();
    for (int j = 0; j < tiles.size(); ++j) {
        tiles[j]->m_bCalculated = (j == selected);
        tiles[j]->SetLabelHighlight(false);
    }
    m_pTiles->SetPendingScroll(settings.value("PresetsDock/ScrollVerPos", 0).toInt(),
                               settings.value("PresetsDock/ScrollHorPos", 0).toInt());

    // Older projects keep their copies in the data folder itself.
    const QString copies = PresetFiles::ProjectCopyFolder(settings, dataFolder);
    const QDir folder(copies);
    const QStringList files =
        copies.isEmpty() ? QStringList() : folder.entryList(PresetFiles::ProjectCopyPatterns(), QDir::Files, QDir::Name);
    for (const QString& file : files) {
        HDRPresetGroupBox* tile = ProjectCopyTile(file, copies);
        if (!tile)
            continue;
        CPostProcessing* preset = tile->PostProcessing();
        const QString own = preset->m_sSettingsPath;
        preset->SetSettingsPath(folder.filePath(file));
        preset->FromSettings();
        preset->SetSettingsPath(own);
        tile->ResetButton()->setEnabled(true);
        if (QPushButton* save = tile->SaveButton())
            save->setEnabled(true);
    }

    HDRPresetFilterBar& filter = *m_pFilter;
    // A project written without the library's keys (an example, an older project)
    // keeps the library's filter as it stands, so it never opens on an empty library.
    for (int i = 0; i < filter.CategoryButtonCount(); ++i) {
        const QString key = QStringLiteral("Filter/Button%1").arg(i);
        if (settings.contains(key))
            filter.CategoryButton(i)->setChecked(settings.value(key).toBool());
    }
    filter.EnableFilterButtons();
    _QPushButton* favourites = filter.CategoryButton(filter.FavouritesButton());
    auto showAll = [&filter] {
        filter.CategoryButton(0)->setChecked(true);
        filter.CategoryButton(1)->setChecked(false);
    };
    if (!favourites->isEnabled() && favourites->isChecked()) {
        favourites->setChecked(false);
        showAll();
    } else if (favourites->isChecked()) {
        for (HDRPresetGroupBox* tile : tiles)
            if (tile->m_bCalculated && !HDRPresetGroupBox::IsInFavouritesList(tile->PostProcessing()->m_sSettingsPath)) {
                favourites->setChecked(false);
                showAll();
            }
    }
    if (!filter.CategoryButton(1)->isEnabled() && filter.CategoryButton(1)->isChecked())
        showAll();
    filter.filterButtonClicked();
}
