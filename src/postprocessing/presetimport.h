// HDRPresetImporter: presets exchanged with other installations as plain preset
// files: the import check, the import with its colour-coded summary, and the
// export of the selected preset.
//
// Imported files are untrusted: each passes the file gate before QSettings reads
// it, and a preset naming a kernel this program does not have is reported as
// faulty instead of becoming a user preset that can never be shown or deleted.
// Every file name in the summary is HTML-escaped.
#pragma once

#include <QObject>
#include <QString>

class HDRPresetFilterBar;
class HDRPresetTileGrid;
class HDRPresetUserFiles;
class QWidget;

class HDRPresetImporter : public QObject {
    Q_OBJECT
public:
    // Dialogs and messages are shown over `dock`; imported presets become user presets.
    HDRPresetImporter(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetUserFiles* userFiles,
                      HDRPresetFilterBar* filter);

    // 0 importable; 1, 2, 3 "TimeStamp", "DisplayName", "Category" missing; 4 another
    // family or a newer program; 5 a system or user preset of the same identity
    // exists; 6 an add-on's preset. Changes nothing.
    static int CheckSettingsImportable(const QString& path);

public slots:
    void importButtonClicked();
    void exportButtonClicked();

private:
    QWidget* m_pDock;
    HDRPresetTileGrid* m_pTiles;
    HDRPresetUserFiles* m_pUserFiles;
    HDRPresetFilterBar* m_pFilter;
};
