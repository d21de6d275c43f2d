// One preset as the library shows it: a group box titled with the preset's name
// and category, a thumbnail of the preset on the current photo, and a column of
// small buttons (favourite, duplicate, reset, and for user presets save, rename
// and delete). The tile owns its preset, read from the file it is bound to.
// Duplicating, deleting and reordering are only requested through signals; the
// library performs them.
#pragma once

#include "views/hdrexposurelabel.h"

#include <QGroupBox>
#include <QString>

class CPostProcessing;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file and reads it.
    void SetSettingsPath(const QString& path);

    // Computes the preset on the current photo at thumbnail size and shows it;
    // nothing while no document is open.
    void UpdatePostProcessingInternal();
    // Shows the shared preview buffer; a null rendering keeps the old thumbnail.
    void UpdateLabelPixmap();
    void ClearLabel();
    void SetLabelHighlight(bool on);
    bool IsLabelHighlighted() const;
    void HideAllButtons();
    void SetReloadButtonEnabledState(bool enabled);
    void UpdateMoveButtons(bool up, bool down);

    // favourites.ini in the per-user folder: one preset path a line.
    static bool IsInFavouritesList(const QString& path);
    static void HandleFavouritesList(bool add, const QString& path);

    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    HDRExposureLabel* Label() const { return m_pLabel; }
    QPushButton* FavouriteButton() const { return m_pFavouriteButton; }
    QPushButton* RenameButton() const { return m_pRenameButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    // Null on tiles that are not editable.
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* CopyButton() const { return m_pCopyButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }

    bool m_bUserPreset = false;   // the bound path holds "_vu_"
    bool m_bCalculated = false;   // this preset's result is the one in the main view
    bool m_bPreviewMade = false;  // the thumbnail of the current run is done
    bool m_bVisible = true;       // the tile passes the library's filter
    bool m_bEditable = false;
    bool m_bLoadFailed = false;   // the last read of the preset file failed
    int m_iLabelUpdates = 0;      // thumbnails shown since construction

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

private:
    QPushButton* AddButton(const char* icon, const char* tip, void (HDRPresetGroupBox::*slot)());
    void SetFavouriteIcon();
    // Writes the preset to its file; a failed write is logged and keeps the title.
    bool WritePreset();
    static void Count(const char* counter);

    HDRExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
};
