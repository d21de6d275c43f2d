// HDRPresetUserFiles: the user's own presets, numbered files in the user preset
// folder, made by duplicating any preset (and by import and the combine window),
// deleted and reordered through their tiles. A user preset's place in the list is
// the number in its file name, so moving one exchanges the contents of two files.
#pragma once

#include <QObject>
#include <QString>

class HDRPresetFilterBar;
class HDRPresetGroupBox;
class HDRPresetTileGrid;
class QWidget;

class HDRPresetUserFiles : public QObject {
    Q_OBJECT
public:
    // Messages are shown over `dock`.
    HDRPresetUserFiles(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter);

public slots:
    // The full path of the next free user preset file; creates nothing.
    QString createNewPresetFilePath();
    // Adds a tile for a user preset file that exists, shows it and applies it.
    void createNewPresetFromFilePath(QString FilePath);
    // The tile requests: duplicate into a new user preset, delete, reorder, favourite.
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);

private:
    // Exchanges a tile with its neighbour in `step` direction (-1 up, +1 down)
    // when that neighbour has the same category.
    void MovePreset(HDRPresetGroupBox* tile, int step);

    QWidget* m_pDock;
    HDRPresetTileGrid* m_pTiles;
    HDRPresetFilterBar* m_pFilter;
};
