// HDRPresetTileGrid: the library's tiles in a scrolled grid. It owns the tiles (one
// HDRPresetGroupBox per preset file) in list order, knows which one is selected and
// where the grid is scrolled, and pushes settings into every preset. It fills its
// dock below the dock's header: one column docked, as many as fit when floating.
#pragma once

#include <QScrollArea>
#include <QVector>

class CPostProcessing;
class HDRPresetGroupBox;
class QDockWidget;
class QGridLayout;

class HDRPresetTileGrid : public QScrollArea {
    Q_OBJECT
public:
    // `dock` and `header` give the room the grid sizes itself to.
    HDRPresetTileGrid(QDockWidget* dock, QWidget* header, QWidget* parent);

    // ---- Tiles ---------------------------------------------------------------------------
    // A tile for a preset file at the end of the list, not yet placed in the grid.
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path, bool editable);
    // Deletes every tile (the list starts empty again).
    void ClearPresetGroupBoxes();
    // Takes a tile out of the list and the grid now; it is destroyed once control
    // returns to the event loop, as the request may come from its own button.
    void RemovePresetGroupBox(HDRPresetGroupBox* tile);
    void SwapPresetGroupBoxes(int a, int b);
    const QVector<HDRPresetGroupBox*>& PresetGroupBoxes() const { return m_vecPresetGroupBoxes; }
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int index) const { return m_vecPresetGroupBoxes[int(index)]; }
    HDRPresetGroupBox* GetPresetGroupBoxByTitle(const QString& title) const;
    QGridLayout* TileGrid() const { return m_pTileGrid; }
    // Puts the visible tiles into the grid and sizes the tile area.
    void ReLayout();

    // ---- Selection and scrolling -----------------------------------------------------------
    // Selects a tile by program: no other highlight, the preset applied, the tile highlighted.
    void LabelClicked(HDRPresetGroupBox* tile);
    // The first highlighted tile in list order, or null.
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // The last highlighted tile in list order, or null.
    HDRPresetGroupBox* LastHighlighted() const;
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    void ScrollToStart();
    void ScrollToEnd();
    // Scroll positions a loaded project asks for, applied when the thumbnails start.
    void SetPendingScroll(int vertical, int horizontal);
    void ApplyPendingScroll();

    // ---- Settings pushed into every preset ---------------------------------------------------
    void SetAllFilmTypes(int filmType);
    void SetAllGreyScale(float colour, float saturation);
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int i0, int i1,
                             int i2, int i3);
    // Every preset read again from its file (a new project).
    void ResetAllPresets();

    bool m_bAutoSelect = true; // false: SelectFirstVisiblePreset does nothing

public slots:
    void labelClicked(HDRPresetGroupBox* tile);
    void resetCalculatedStates();
    void resetLabelHighlights();

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    // The tiles' own requests, passed on.
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // Sets the area's height to end at the dock's bottom edge.
    void FitHeight();
    QDockWidget* m_pDock;
    QWidget* m_pHeader;
    QGridLayout* m_pTileGrid = nullptr;
    QVector<HDRPresetGroupBox*> m_vecPresetGroupBoxes;
    int m_iPendingVScroll = -1;
    int m_iPendingHScroll = -1;
    // A tile chosen while the tile area was hidden (start-up opens the photo
    // before the window shows) is scrolled to when the area first shows.
    bool m_bScrollToActivePending = false;
    // The area was last scrolled to the chosen tile and the user has not scrolled
    // since: a new layout (the dock's size settling after the window shows) keeps
    // the tile in view, or the last tile of a long list ends up half hidden.
    bool m_bFollowActive = false;
};
