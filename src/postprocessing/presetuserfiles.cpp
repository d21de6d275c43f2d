// The user's own presets (see presetuserfiles.h).
#include "postprocessing/presetuserfiles.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presetfiles.h"
#include "postprocessing/presetsdocktext.h"
#include "postprocessing/presettilegrid.h"

#include <QDateTime>
#include <QFile>
#include <iostream>

using PresetsDockText::Tr;

// Carries out what the tiles ask for: duplicating, deleting and moving a preset, and reacting to a
// changed favourite. The preset file is dealt with first, and the tile list, the filter buttons
// and the layout follow only once that has worked, so a failed request leaves the tiles as they
// were. Requests that name a tile are first checked against the grid's list. After a tile is added
// or removed the filter buttons are brought up to date before their state is read, because that
// decides which category is shown next.
HDRPresetUserFiles::HDRPresetUserFiles(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter)
    : QObject(dock), m_pDock(dock), m_pTiles(tiles), m_pFilter(filter)
{
}

QString HDRPresetUserFiles::createNewPresetFilePath()
{
    return PresetFiles::NextUserPresetPath(PPPresets::Host().UserPresetFolder());
}

void HDRPresetUserFiles::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* tile = m_pTiles->CreateHDRPresetGroupBox(FilePath, true);
    // The new tile is already in the list here, so the buttons' state takes it into account before
    // one of them is read or selected.
    m_pFilter->EnableFilterButtons();
    if (m_pFilter->IsFilterButtonChecked(0) || m_pFilter->IsFilterButtonChecked(1))
        m_pTiles->ReLayout();
    else
        m_pFilter->SelectFilterButton(1, false); // the new preset is applied below, not another first
    tile->reloadClicked(true, false);
    // New tiles are appended, so the end of the list is where this one sits.
    m_pTiles->ScrollToEnd();
}

void HDRPresetUserFiles::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    if (!m_pTiles->PresetGroupBoxes().contains(pPresetGroupBox))
        return;
    // The copy alone gets the new stamp: the source keeps its own, in memory and on disk.
    CPostProcessing copy(*pPresetGroupBox->PostProcessing());
    // The stamp counts whole seconds, so two copies made within the same second share it; it
    // cannot serve alone to tell presets apart.
    copy.m_uiTimeStamp = static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    copy.m_sDisplayName = DisplayName;
    copy.m_sCategory = QStringLiteral("user");
    const QString path = createNewPresetFilePath();
    QString reason;
    // The tile is built from the file, so none is made unless the file was written.
    if (!PresetFiles::Write(copy, path, false, true, &reason)) {
        std::cout << "Preset not duplicated: " << reason.toStdString() << std::endl;
        PPPresets::Host().Inform(m_pDock, Tr("Voreinstellung kopieren"),
                                 Tr("Die Voreinstellung konnte nicht gespeichert werden:") + "<br/>"
                                     + reason.toHtmlEscaped(),
                                 true);
        return;
    }
    // The path just written is handed on; asking for a new one here could name a different file.
    createNewPresetFromFilePath(path);
}

void HDRPresetUserFiles::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    if (!m_pTiles->PresetGroupBoxes().contains(pPresetGroupBox))
        return;
    // Read before the tile goes, since the choice of a follow-up preset further down depends on
    // it.
    const bool wasSelected = pPresetGroupBox->IsLabelHighlighted() || pPresetGroupBox->m_bCalculated;
    const QString path = pPresetGroupBox->PostProcessing()->m_sSettingsPath;
    // A file that was already gone counts as deleted, so its tile can still be removed.
    if (!QFile::remove(path) && QFile::exists(path)) {
        // A preset whose file stays would come back at the next start: keep its tile.
        std::cout << "Preset not deleted: " << path.toStdString() << std::endl;
        HDRPresetGroupBox::HandleFavouritesList(pPresetGroupBox->FavouriteButton()->isChecked(), path);
        PPPresets::Host().Inform(m_pDock, Tr("Voreinstellung löschen"),
                                 Tr("Die Datei der Voreinstellung konnte nicht gelöscht werden:") + "<br/>"
                                     + path.toHtmlEscaped(),
                                 true);
        return;
    }
    // Has to come before the buttons are updated, or the deleted preset would still count for its
    // category.
    m_pTiles->RemovePresetGroupBox(pPresetGroupBox);
    m_pFilter->EnableFilterButtons();
    const int favourites = m_pFilter->FavouritesButton();
    // If the category on show has lost its last preset, its button is disabled while still
    // checked, and button 0 takes over so that the grid is not left empty.
    if (!m_pFilter->CategoryButton(favourites)->isEnabled() && m_pFilter->IsFilterButtonChecked(favourites)) {
        m_pFilter->SelectFilterButton(0);
    } else if (!m_pFilter->CategoryButton(1)->isEnabled() && m_pFilter->IsFilterButtonChecked(1)) {
        m_pFilter->SelectFilterButton(0);
    } else {
        m_pTiles->ReLayout();
        // Deleting a preset that was not selected leaves the current selection alone.
        if (wasSelected)
            m_pTiles->SelectFirstVisiblePreset();
    }
    m_pFilter->FillFilterTagComboBoxFromPresets();
}

void HDRPresetUserFiles::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, -1); }

void HDRPresetUserFiles::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    MovePreset(pPresetGroupBox, +1);
}

void HDRPresetUserFiles::MovePreset(HDRPresetGroupBox* tile, int step)
{
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    const int index = tiles.indexOf(tile);
    if (index < 0)
        return;
    const QString category = tile->PostProcessing()->m_sCategory;
    bool partnerExists = false;
    // At either end of the list the loop never runs and the move is dropped, which also keeps
    // index + step in range below: index 0 with step -1 starts at -1 and stops.
    for (int i = index + step; i >= 0 && i < tiles.size() && !partnerExists; i += step)
        partnerExists = tiles[i]->PostProcessing()->m_sCategory == category;
    if (!partnerExists)
        return;
    HDRPresetGroupBox* partner = tiles[index + step];
    CPostProcessing* a = tile->PostProcessing();
    CPostProcessing* b = partner->PostProcessing();
    const QString pathA = a->m_sSettingsPath;
    const QString pathB = b->m_sSettingsPath;
    // Each file takes the other's preset. Should the second write fail, the first
    // file gets its own preset back, so that no preset is ever held twice or lost.
    QString reason;
    // What is written is each preset as it stands in memory.
    bool ok = PresetFiles::Write(*a, pathB, false, false, &reason);
    if (ok && !PresetFiles::Write(*b, pathA, false, false, &reason)) {
        PresetFiles::Write(*b, pathB, false, false, nullptr);
        ok = false;
    }
    if (!ok) {
        std::cout << "Presets not moved: " << reason.toStdString() << std::endl;
        return;
    }
    // The paths change only after both writes have succeeded. Each preset then points to the file
    // that now holds it: moving index 4 down gives its preset the path of index 5 and the other
    // way round, and the list swap keeps files and tiles in the same order.
    a->SetSettingsPath(pathB);
    b->SetSettingsPath(pathA);
    m_pTiles->SwapPresetGroupBoxes(index, index + step);
    m_pTiles->ReLayout();
}

void HDRPresetUserFiles::favouritePresetClicked(HDRPresetGroupBox*)
{
    m_pFilter->EnableFilterButtons();
    const int favourites = m_pFilter->FavouritesButton();
    _QPushButton* button = m_pFilter->CategoryButton(favourites);
    if (!button->isEnabled() && m_pFilter->IsFilterButtonChecked(favourites))
        m_pFilter->SelectFilterButton(0);
    // With the favourites on show, the button is unchecked and selected again so that the list is
    // filtered anew with the changed favourite.
    if (m_pFilter->IsFilterButtonChecked(favourites) && button->isEnabled()) {
        button->setChecked(false);
        m_pFilter->SelectFilterButton(favourites);
    }
}
