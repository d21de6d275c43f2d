// The user's own presets: numbered files in the user preset folder, made by
// duplicating any preset (and by import and the combine window), deleted and
// reordered through their tiles. A user preset's place in the list is the number
// in its file name, so moving one exchanges the contents of two files.
#include "postprocessing/hdrpresetsdockwidget.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfiles.h"

#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <iostream>

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    return PresetFiles::NextUserPresetPath(PPPresets::Host().UserPresetFolder());
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    if (IsFilterButtonChecked(0) || IsFilterButtonChecked(1)) {
        ReLayout();
    } else {
        // The new preset is applied below; the click must not apply another first.
        m_bAutoSelect = false;
        SelectFilterButton(1);
        m_bAutoSelect = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    if (!m_vecPresetGroupBoxes.contains(pPresetGroupBox))
        return;
    // The copy alone gets the new stamp: the source keeps its own, in memory and on disk.
    CPostProcessing copy(*pPresetGroupBox->PostProcessing());
    copy.m_uiTimeStamp = static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    copy.m_sDisplayName = DisplayName;
    copy.m_sCategory = QStringLiteral("user");
    const QString path = createNewPresetFilePath();
    QString reason;
    if (!PresetFiles::Write(copy, path, false, true, &reason)) {
        std::cout << "Preset not duplicated: " << reason.toStdString() << std::endl;
        PPPresets::Host().Inform(this, tr("Voreinstellung kopieren"),
                                 tr("Die Voreinstellung konnte nicht gespeichert werden:") + "<br/>"
                                     + reason.toHtmlEscaped(),
                                 true);
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int index = m_vecPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    const bool wasSelected = pPresetGroupBox->IsLabelHighlighted() || pPresetGroupBox->m_bCalculated;
    const QString path = pPresetGroupBox->PostProcessing()->m_sSettingsPath;
    if (!QFile::remove(path) && QFile::exists(path)) {
        // A preset whose file stays would come back at the next start: keep its tile.
        std::cout << "Preset not deleted: " << path.toStdString() << std::endl;
        HDRPresetGroupBox::HandleFavouritesList(pPresetGroupBox->FavouriteButton()->isChecked(), path);
        PPPresets::Host().Inform(this, tr("Voreinstellung löschen"),
                                 tr("Die Datei der Voreinstellung konnte nicht gelöscht werden:") + "<br/>"
                                     + path.toHtmlEscaped(),
                                 true);
        return;
    }
    // The request comes from inside the tile's own button click: the tile leaves the
    // list and the grid now and is destroyed once that click has returned.
    m_vecPresetGroupBoxes.remove(index);
    m_pTileGrid->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    if (!m_vecCategoryButtons[m_iFavouritesButton]->isEnabled() && IsFilterButtonChecked(m_iFavouritesButton)) {
        SelectFilterButton(0);
    } else if (!m_vecCategoryButtons[1]->isEnabled() && IsFilterButtonChecked(1)) {
        SelectFilterButton(0);
    } else {
        ReLayout();
        if (wasSelected)
            SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, -1); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    MovePreset(pPresetGroupBox, +1);
}

void HDRPresetsDockWidget::MovePreset(HDRPresetGroupBox* tile, int step)
{
    const int index = m_vecPresetGroupBoxes.indexOf(tile);
    if (index < 0)
        return;
    const QString category = tile->PostProcessing()->m_sCategory;
    bool partnerExists = false;
    for (int i = index + step; i >= 0 && i < m_vecPresetGroupBoxes.size() && !partnerExists; i += step)
        partnerExists = m_vecPresetGroupBoxes[i]->PostProcessing()->m_sCategory == category;
    if (!partnerExists)
        return;
    HDRPresetGroupBox* partner = m_vecPresetGroupBoxes[index + step];
    CPostProcessing* a = tile->PostProcessing();
    CPostProcessing* b = partner->PostProcessing();
    const QString pathA = a->m_sSettingsPath;
    const QString pathB = b->m_sSettingsPath;
    // Each file takes the other's preset. Should the second write fail, the first
    // file gets its own preset back, so that no preset is ever held twice or lost.
    QString reason;
    bool ok = PresetFiles::Write(*a, pathB, false, false, &reason);
    if (ok && !PresetFiles::Write(*b, pathA, false, false, &reason)) {
        PresetFiles::Write(*b, pathB, false, false, nullptr);
        ok = false;
    }
    if (!ok) {
        std::cout << "Presets not moved: " << reason.toStdString() << std::endl;
        return;
    }
    a->SetSettingsPath(pathB);
    b->SetSettingsPath(pathA);
    m_vecPresetGroupBoxes.swapItemsAt(index, index + step);
    ReLayout();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
    if (!m_vecCategoryButtons[m_iFavouritesButton]->isEnabled() && IsFilterButtonChecked(m_iFavouritesButton))
        SelectFilterButton(0);
    if (IsFilterButtonChecked(m_iFavouritesButton) && m_vecCategoryButtons[m_iFavouritesButton]->isEnabled()) {
        m_vecCategoryButtons[m_iFavouritesButton]->setChecked(false);
        SelectFilterButton(m_iFavouritesButton);
    }
}
