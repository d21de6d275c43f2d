// HDRPresetGallery: the gallery and the variant browser. Both apply every preset
// shown in the library to the current photo, one after the other. The gallery
// stores each result as a JPEG file in a folder the user chooses and writes an
// HTML page of thumbnails; the variant browser shows the results side by side and
// applies the one the user picks.
#pragma once

#include <QObject>
#include <QVector>

class HDRPresetFilterBar;
class HDRPresetGroupBox;
class HDRPresetPreviews;
class HDRPresetTileGrid;
class QWidget;

class HDRPresetGallery : public QObject {
    Q_OBJECT
public:
    // Runs over the tiles shown in `dock`; questions are asked over it.
    HDRPresetGallery(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter,
                     HDRPresetPreviews* previews);

public slots:
    // Every shown preset applied to the photo, stored as JPEG files with an HTML
    // page in a folder the user chooses, and the page opened in the browser.
    void galleryButtonClicked();
    // Every shown preset (at most 512) as a variant in the variants browser; the
    // chosen one is applied.
    void presetBrowserButtonClicked();

private:
    // The indices of the tiles shown on screen, in list order; none while the dock is hidden.
    QVector<int> ShownTiles() const;
    // Applies a tile as a click would and scrolls it into view.
    void Apply(HDRPresetGroupBox* tile);

    QWidget* m_pDock;
    HDRPresetTileGrid* m_pTiles;
    HDRPresetFilterBar* m_pFilter;
    HDRPresetPreviews* m_pPreviews;
};
