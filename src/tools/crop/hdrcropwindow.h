// The crop window (for the result image or the exposure series): the user picks
// a crop rectangle on the current result, optionally with fixed proportions,
// composition guides and (for the result) a caption. Show() hands the choice
// back as an SCropResult; DrawText burns a caption into a saved image.
#pragma once

#include "tools/crop/cropdata.h"
#include "tools/crop/cropratio.h"
#include "tools/crop/cropselection.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"

#include <functional>

class CCropLabel;
class CShortcutHelper;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

// The dialog is the host its view and selection read: the handle size, the
// aspect and the crop data are the dialog's values, handed down, never reached for.
class CCropWindow : public GUI::CDialog, public ICropSelectionHost {
    Q_OBJECT
public:
    using enum Crop::EUpdate;
    enum EMode { eRESULT_IMAGE = 0, eEXPOSURE_SERIES = 1 };
    static const float fWINDOW_SCALE;
    static const float fHANDLE_BASE_SIZE;
    static const float fHANDLE_SIZE_REFERENCE;
    static const float fGOLDEN_RATIO;
    static const float fRULE_OF_THIRDS;

    // The dialog size and handle size for a primary screen of width x height.
    struct SSizes {
        int iWidth = 0, iHeight = 0, iHandle = 0;
    };
    static SSizes SizesForScreen(int screenWidth, int screenHeight);

    // The current result (interleaved 16-bit RGB) and its size; null without one.
    using ResultSource = std::function<const unsigned short*(int* width, int* height)>;

    CCropWindow(QWidget* pParent, EMode eMode);
    ~CCropWindow() override;

    void SetResultSource(ResultSource source) { m_ResultSource = std::move(source); }
    SCropResult Show();
    void Reset();
    void Update(unsigned int uiUpdateFlags); // Crop::EUpdate flags
    void DrawText(QPainter& painter, const SCropData& data) const;
    void CreateShortcuts(CShortcutHelper* pHelper);
    const SCropData& GetCropData() const override { return m_CropData; }
    int HandleSize() const override { return m_iHandleSize; }
    const CAspectRatio& AspectRatio() const override { return m_AspectRatio; }

    EMode m_eMode;
    int m_iWindowWidth = 0, m_iWindowHeight = 0;
    int m_iHandleSize = 3;
    SCropData m_CropData;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLineEdit* m_pSubTitleEdit = nullptr;
    QPushButton* m_pBackgroundButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr; // "Übernehmen" of the series mode only
    QPushButton* m_apPositionButtons[2] = {};
    QPushButton* m_apSizeButtons[3] = {};
    QButtonGroup* m_pPositionGroup = nullptr;
    QButtonGroup* m_pSizeGroup = nullptr;
    QWidget* m_pTextControls = nullptr;
    CAspectRatio m_AspectRatio;
    QDoubleSpinBox* m_apAspectValueBoxes[2] = {};
    QLabel* m_pAspectColonLabel = nullptr;
    QPushButton* m_pAspectResetButton = nullptr;
    QPushButton* m_apHelperButtons[4] = {};
    QPushButton* m_pCenterButton = nullptr;
    QPushButton* m_pFlipXButton = nullptr;
    QPushButton* m_pFlipYButton = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    GUI::CComboBox* m_pAspectComboBox = nullptr;
    // The bottom row's buttons: "Reset", "Speichern"/"Übernehmen", "Abbrechen".
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnAspectSelected(int iIdx);
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);
    void OnBackgroundChanged(bool bState);
    void OnSubTitleChanged(const QString& strSubTitle);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

private:
    void CreateTopControls(QVBoxLayout* pLayout);
    void CreateImage(QVBoxLayout* pLayout);
    void CreateImageControls(QVBoxLayout* pLayout);
    void CreateDialogControls(QVBoxLayout* pLayout);
    void CreateDialogControlsA(QHBoxLayout* pLayout);
    void CreateDialogControlsB(QHBoxLayout* pLayout);
    void SetDialogTitle();
    void SetUpAspectRatios();
    void ResetTopControls();
    void UpdateTopControls(bool bMoveFocus);
    void UpdateDialogControls();
    const unsigned short* Result(int* width, int* height) const;

    ResultSource m_ResultSource;
};
