// HDRPresetProjectKeys: the library's part of a project file. The selected tile,
// the scroll position and the category buttons as keys ("PresetsDock/Selected",
// "PresetsDock/ScrollVerPos", "PresetsDock/ScrollHorPos", "Filter/Button<n>"), and
// a copy of every preset with unsaved changes in the project's data folder, put
// back into its tile on loading. The library's own preset files are never written here.
#pragma once

#include <QString>

class HDRPresetFilterBar;
class HDRPresetGroupBox;
class HDRPresetTileGrid;
class QSettings;

class HDRPresetProjectKeys {
public:
    HDRPresetProjectKeys(HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter) : m_pTiles(tiles), m_pFilter(filter) {}

    void Save(QSettings& settings, const QString& dataFolder) const;
    void Load(QSettings& settings, const QString& dataFolder) const;

private:
    // The tile a copy in `folder` belongs to, or null.
    HDRPresetGroupBox* ProjectCopyTile(const QString& fileName, const QString& folder) const;

    HDRPresetTileGrid* m_pTiles;
    HDRPresetFilterBar* m_pFilter;
};
