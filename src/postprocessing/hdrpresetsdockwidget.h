// The preset library: a side dock that shows every system, add-on and user
// preset as a tile in a scrolled grid, with category buttons, a search field and
// a search-tag combo that decide which tiles are shown, and thumbnails computed
// a few at a time from a timer. Choosing a tile emits updatePostProcessing, on
// which the main window (the dock's parent) computes that preset.
//
// The dock reads the preset folders and places its parts, each a class of its own:
// HDRPresetFilterBar (categories, search and tags, presetfilterbar.h),
// HDRPresetTileGrid (tiles, selection, scrolling, presettilegrid.h),
// HDRPresetPreviews (the thumbnail timer, presetpreviews.h), HDRPresetUserFiles
// (new, duplicated, deleted and reordered user presets, presetuserfiles.h),
// HDRPresetImporter (import checks, import and export, presetimport.h),
// HDRPresetGallery (the gallery and the variant browser, presetgallery.h) and
// HDRPresetProjectKeys (the library's part of project files, presetprojectkeys.h).
// It keeps as forwards the names the post-processing dock and the main window call.
#pragma once

#include "app/project.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presetgallery.h"
#include "postprocessing/presetimport.h"
#include "postprocessing/presetpreviews.h"
#include "postprocessing/presettilegrid.h"
#include "postprocessing/presetuserfiles.h"
#include "widgets/hdrdockwidget.h"

#include <QVector>
#include <memory>

class CPostProcessing;
class HDRPresetGroupBox;
class HDRPresetProjectKeys;

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // The main window connects both updatePostProcessing signals to its processing control.
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString& text) override;
    // The selected tile, scroll positions, category buttons and copies of the
    // presets with unsaved changes in the project's data folder.
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // ---- The dock's parts ----------------------------------------------------------------
    HDRPresetFilterBar* Filter() const { return m_pFilter; }
    HDRPresetTileGrid* Tiles() const { return m_pTiles; }
    HDRPresetPreviews* Previews() const { return m_pPreviews; }
    HDRPresetUserFiles* UserFiles() const { return m_pUserFiles; }
    HDRPresetImporter* Importer() const { return m_pImporter; }
    HDRPresetGallery* Gallery() const { return m_pGallery; }

    // ---- Forwards for the post-processing dock, the main window and their tests ---------
    const QVector<HDRPresetGroupBox*>& PresetGroupBoxes() const { return m_pTiles->PresetGroupBoxes(); }
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int index) const { return m_pTiles->GetPresetGroupBox(index); }
    HDRPresetGroupBox* GetPresetGroupBoxByTitle(const QString& title) const
    {
        return m_pTiles->GetPresetGroupBoxByTitle(title);
    }
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const { return m_pTiles->GetSelectedPresetGroupBox(); }
    void LabelClicked(HDRPresetGroupBox* tile) { m_pTiles->LabelClicked(tile); }
    void SelectFirstVisiblePreset() { m_pTiles->SelectFirstVisiblePreset(); }
    void ScrollToActivePreset() { m_pTiles->ScrollToActivePreset(); }
    void SetAllFilmTypes(int filmType) { m_pTiles->SetAllFilmTypes(filmType); }
    void SetAllGreyScale(float colour, float saturation) { m_pTiles->SetAllGreyScale(colour, saturation); }
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int i0, int i1,
                             int i2, int i3)
    {
        m_pTiles->SetAllStructureData(type, v0, v1, v2, v3, v4, flag, i0, i1, i2, i3);
    }
    void SelectFilterButton(int i) { m_pFilter->SelectFilterButton(i); }
    bool IsFilterButtonChecked(int i) const { return m_pFilter->IsFilterButtonChecked(i); }
    QString GetCategoryName(int i) const { return m_pFilter->GetCategoryName(i); }
    void CreateAllPreviews(bool bIncremental) { m_pPreviews->CreateAllPreviews(bIncremental); }
    void StopAllPreviews() { m_pPreviews->StopAllPreviews(); }

public slots:
    void shopButtonClicked();
    void combineButtonClicked();

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void LoadPresetFolder(const QString& folder, const QString& filter, bool editable, const char* source);

    HDRPresetFilterBar* m_pFilter = nullptr;
    HDRPresetTileGrid* m_pTiles = nullptr;
    HDRPresetPreviews* m_pPreviews = nullptr;
    HDRPresetUserFiles* m_pUserFiles = nullptr;
    HDRPresetImporter* m_pImporter = nullptr;
    HDRPresetGallery* m_pGallery = nullptr;
    std::unique_ptr<HDRPresetProjectKeys> m_pProjectKeys;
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
