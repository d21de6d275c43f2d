// HDRPresetFilterBar: the library's header above the tiles. Category buttons (one
// checked at a time), the import, shop and export buttons, a search field and a
// search-tag combo; together they decide which tiles are shown, by one rule
// (setAllVisibleStates). Choosing a category also selects a tile in it.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI
class HDRPresetGroupBox;
class HDRPresetTileGrid;

// A category button: the preset category it stands for and its plain label.
class _QPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    ~_QPushButton() override = default;
    QString m_sKey;
    QString m_sLabel;
};

class HDRPresetFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit HDRPresetFilterBar(QWidget* parent);
    // The tiles the bar filters; set once, before the first filtering.
    void SetTiles(HDRPresetTileGrid* tiles) { m_pTiles = tiles; }

    // Clicks category button i: with `autoSelect` false no tile is applied for it.
    void SelectFilterButton(int i, bool autoSelect = true);
    bool IsFilterButtonChecked(int i) const;
    QString GetCategoryName(int i) const;
    QString GetActiveCategoryName() const;
    // The key of the first checked button after "Alle"; empty with "Alle".
    QString CheckedCategoryKey() const;
    int FavouritesButton() const { return m_iFavouritesButton; }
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

public slots:
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);

signals:
    void importClicked();
    void shopClicked();
    void exportClicked();

private:
    _QPushButton* CreateCategoryButton(const QString& text, const QString& key, int height);
    // The preset's category or, with favourites, its place in favourites.ini.
    bool BelongsTo(const HDRPresetGroupBox* tile, int button) const;
    const QVector<HDRPresetGroupBox*>& Tiles() const;

    HDRPresetTileGrid* m_pTiles = nullptr;
    QVector<_QPushButton*> m_vecCategoryButtons;
    QStringList m_lstCategoryLabels;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    GUI::QLineEditExt* m_pSearchField = nullptr;
    QStringList m_lstTags;
    int m_iFavouritesButton = -1;
    bool m_bFirstVisibleStates = true;
};
