// The preset library: a side dock that shows every system, add-on and user
// preset as a tile in a scrolled grid, with category buttons, a search field and
// a search-tag combo that decide which tiles are shown, and thumbnails computed
// a few at a time from a timer. Choosing a tile emits updatePostProcessing, on
// which the main window (the dock's parent) computes that preset.
//
// The dock is split over files by concern: hdrpresetsdockwidget.cpp (folders,
// grid, selection, settings pushed into every preset), _filter.cpp (categories,
// search and tags), _previews.cpp (the thumbnail timer and its guard),
// _userfiles.cpp (new, duplicated, deleted and reordered user presets),
// _project.cpp (the library's part of project files), _import.cpp (import
// checks, import and export) and _gallery.cpp (the gallery and the variant browser).
#pragma once

#include "app/project.h"
#include "widgets/hdrdockwidget.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVector>

namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI
class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QScrollArea;

// A category button: the preset category it stands for and its plain label.
class _QPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    ~_QPushButton() override = default;
    QString m_sKey;
    QString m_sLabel;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // The parent must be the main window: both updatePostProcessing signals go to its slots.
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString& text) override;
    // The selected tile, scroll positions, category buttons and copies of the
    // presets with unsaved changes in the project's data folder.
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // ---- Tiles and grid ---------------------------------------------------------------
    QWidget* CreateTitleWidget();
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path, bool editable);
    // Puts the visible tiles into the grid and sizes the tile area.
    void ReLayout();
    // Deletes every tile (the list starts empty again).
    void ClearPresetGroupBoxes();
    const QVector<HDRPresetGroupBox*>& PresetGroupBoxes() const { return m_vecPresetGroupBoxes; }
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int index) const { return m_vecPresetGroupBoxes[int(index)]; }
    HDRPresetGroupBox* GetPresetGroupBoxByTitle(const QString& title) const;
    QScrollArea* TileArea() const { return m_pTileArea; }
    QGridLayout* TileGrid() const { return m_pTileGrid; }

    // ---- Selection ------------------------------------------------------------------------
    // Selects a tile by program: no other highlight, the preset applied, the tile highlighted.
    void LabelClicked(HDRPresetGroupBox* tile);
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    void ScrollToStart();
    void ScrollToEnd();

    // ---- Settings pushed into every preset ---------------------------------------------
    void SetAllFilmTypes(int filmType);
    void SetAllGreyScale(float colour, float saturation);
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int i0, int i1,
                             int i2, int i3);
    // Every preset read again from its file (a new project).
    void ResetAllPresets();
    void UpdateAllMoveButtons() {}

    // ---- Categories, search and tags -----------------------------------------------------
    _QPushButton* CreateCategoryButton(QWidget* parent, const QString& text, const QString& key, int height);
    void SelectFilterButton(int i);
    bool IsFilterButtonChecked(int i) const;
    QString GetCategoryName(int i) const;
    QString GetActiveCategoryName() const;
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    void ClearSearchFilter();
    void FillFilterTagComboBoxFromPresets();
    void SetDynamicStyleSheets();
    int CategoryButtonCount() const { return m_vecCategoryButtons.size(); }
    _QPushButton* CategoryButton(int i) const { return m_vecCategoryButtons[i]; }
    GUI::QLineEditExt* SearchField() const { return m_pSearchField; }
    GUI::CComboBox* TagComboBox() const { return m_pTagComboBox; }
    const QStringList& TagList() const { return m_lstTags; }

    // ---- Thumbnails ------------------------------------------------------------------------
    void CreateAllPreviews(bool bIncremental);
    // Stops the timer and waits for a tick in progress elsewhere; returns at once
    // when that tick is further up this call stack.
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();

    QTimer m_Timer;                  // the thumbnail timer, repeating
    int m_iRunningPreviews = 0;      // non-zero while a tick runs
    int m_iPendingVScroll = -1;      // scroll positions a loaded project asks for
    int m_iPendingHScroll = -1;
    bool m_bAutoSelect = true;       // false: SelectFirstVisiblePreset does nothing

public slots:
    void labelClicked(HDRPresetGroupBox* tile);
    void resetCalculatedStates();
    void resetLabelHighlights();
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void createOnePreview();
    void shopButtonClicked();
    void combineButtonClicked();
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
    // 0 importable; 1, 2, 3 "TimeStamp", "DisplayName", "Category" missing; 4 another
    // family or a newer program; 5 a system or user preset of the same identity
    // exists; 6 an add-on's preset. Changes nothing.
    int CheckSettingsImportable(const QString& path);
    void importButtonClicked();
    void exportButtonClicked();
    // Every shown preset applied to the photo, stored as JPEG files with an HTML
    // page in a folder the user chooses, and the page opened in the browser.
    void galleryButtonClicked();
    // Every shown preset (at most 512) as a variant in the variants browser; the
    // chosen one is applied.
    void presetBrowserButtonClicked();

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadPresetFolder(const QString& folder, const QString& filter, bool editable, const char* source);
    // Exchanges a tile with its neighbour in `step` direction (-1 up, +1 down)
    // when that neighbour has the same category.
    void MovePreset(HDRPresetGroupBox* tile, int step);
    // The indices of the tiles shown on screen, in list order; none while the dock is hidden.
    QVector<int> ShownTiles() const;
    // The last highlighted tile in list order, or null.
    HDRPresetGroupBox* LastHighlighted() const;
    // The name a tile's unsaved copy takes in a project's data folder.
    QString ProjectCopyName(const HDRPresetGroupBox* tile) const;
    // The tile a copy in `folder` belongs to, or null.
    HDRPresetGroupBox* ProjectCopyTile(const QString& fileName, const QString& folder) const;
    // The preset's category or, with favourites, its place in favourites.ini.
    bool BelongsTo(const HDRPresetGroupBox* tile, int button) const;

    QWidget* m_pTitleWidget = nullptr;
    QVector<_QPushButton*> m_vecCategoryButtons;
    QStringList m_lstCategoryLabels;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    GUI::QLineEditExt* m_pSearchField = nullptr;
    QStringList m_lstTags;
    QScrollArea* m_pTileArea = nullptr;
    QGridLayout* m_pTileGrid = nullptr;
    QVector<HDRPresetGroupBox*> m_vecPresetGroupBoxes;
    QString m_sInfoText;
    int m_iFavouritesButton = -1;
    bool m_bFirstVisibleStates = true;
    // A tile chosen while the tile area was hidden (start-up opens the photo
    // before the window shows) is scrolled to when the area first shows.
    bool m_bScrollToActivePending = false;
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;

// Keeps the library's thumbnail timer stopped while the main window computes.
// Guards nest: the outermost one stops the timer and, when it ends (also through
// an exception), starts it again with 20 ms.
class HDRPresetTimerStopHelper {
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;
    static unsigned int m_uiRefCnt;
};
