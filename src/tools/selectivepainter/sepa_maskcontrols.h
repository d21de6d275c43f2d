// The selective painter's mask panel: which mask is worked on (type buttons and
// a list of the type's subtypes, each marked active or not), the selected
// mask's activation, intensity and removal, the whole-mask commands, and below
// them a page of the settings only composite and texture masks have. The panel
// edits the selected mask's record in the dialog's mask container, asks the
// painter to recompute after every change and reports what to refresh; the
// dialog's Update brings every control in line with the selected mask.
#pragma once

#include "tools/selectivepainter/sepa_controlbase.h"
#include "tools/selectivepainter/sepa_maskdescription.h"

#include <QIcon>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QVarLengthArray>
#include <functional>

class CShortcutHelper;
class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_Painter;
class CSePa_Thumbnail;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QPushButton;
struct SSePa_MaskParam;
namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

class CSePa_MaskControls : public CSePa_ControlBase<QScrollArea> {
    Q_OBJECT

public:
    // The pages of the three types; page 0 is an empty placeholder, page i + 1
    // belongs to type index i.
    class CTypeControlStack : public QStackedWidget {
    public:
        // A page that continues its group box's background gradient, darkened.
        class CTypeControl : public QWidget {
        public:
            QGroupBox* pGroupBox;

            CTypeControl(QWidget* parent, QGroupBox* groupBox);
            void SetBackground();

        protected:
            void resizeEvent(QResizeEvent* e) override;
            void showEvent(QShowEvent* e) override;
        };

        int iCurrentIndex = -1;

        CTypeControlStack();
        // Only remembers the type index whose page is to be shown.
        void SetCurrentIndex(int i) { iCurrentIndex = i; }
        int CurrentIndex() const { return iCurrentIndex; }
        // The remembered type's page, or the placeholder; the stack takes the shown page's height.
        void ShowCurrentIndex(bool bShow);
    };

    // The yes/no question before a removal; true for yes.
    using Ask = std::function<bool(const QString& title, const QString& text)>;

    // Position of a type button -> mask type.
    static const CSePa_MaskDescription::EType s_pType[3];

    unsigned int uiNumEnabledTypes = 0;
    int iDefaultTypeIdx = -1;
    QIcon iconInactive;
    QIcon iconActive;
    QVarLengthArray<unsigned int, 256> aStandardOrder;
    GUI::CComboBox* pSubTypeSelector = nullptr;
    GUI::CPushButton* pActivateButton = nullptr;
    GUI::CPushButton* pRemoveButton = nullptr;
    GUI::CSlider* pIntensitySlider = nullptr;
    GUI::CPushButton* pCOM_TilingButton = nullptr;
    GUI::CPushButton* pCOM_AutoRatioButton = nullptr;
    GUI::CSlider* pCOM_ZoomSlider = nullptr;
    GUI::CSlider* pCOM_ScrollHSlider = nullptr;
    GUI::CSlider* pCOM_ScrollVSlider = nullptr;
    GUI::CSlider* pCOM_LuminanceSlider = nullptr;
    GUI::CSlider* pCOM_RatioSlider = nullptr;
    GUI::CSlider* pTXT_ScaleSlider = nullptr;
    GUI::CSlider* pTXT_SpecularitySlider = nullptr;
    GUI::CSlider* pTXT_LuminanceSlider = nullptr;
    GUI::CSlider* pTXT_ImageStructureSlider = nullptr;
    GUI::CSlider* pTXT_DistortHSlider = nullptr;
    GUI::CSlider* pTXT_DistortVSlider = nullptr;
    GUI::CSlider* pTXT_ColorSourceSlider = nullptr;
    GUI::CPushButton* pCOM_DefaultsButton = nullptr;
    GUI::CPushButton* pTXT_DefaultsButton = nullptr;
    GUI::CPushButton* pUndoButton = nullptr;
    GUI::CPushButton* pInvertButton = nullptr;
    GUI::CPushButton* pClearButton = nullptr;
    GUI::CPushButton* pCopyButton = nullptr;
    GUI::CPushButton* pPasteButton = nullptr;
    GUI::CPushButton* pSaveButton = nullptr;
    GUI::CPushButton* pLoadButton = nullptr;
    CSePa_Thumbnail* pCOM_ImageThumbnail = nullptr;
    CSePa_Thumbnail* pTXT_TextureThumbnail = nullptr;
    CTypeControlStack* pTypeControlStack = nullptr;
    QPushButton* apTypeButton[3] = {};

    // Edits the masks' selected mask and its record, the composite pictures of the
    // images, and has the painter recompute the result after each change.
    CSePa_MaskControls(const ISePa_DialogState* state, CSePa_MaskContainer* masks, CSePa_ImageContainer* images,
                       CSePa_Painter* painter, QWidget* parent);
    ~CSePa_MaskControls() override;
    CSePa_MaskControls(const CSePa_MaskControls&) = delete;
    CSePa_MaskControls& operator=(const CSePa_MaskControls&) = delete;

    // Refreshes the subtype markers and every control from the selected mask.
    void Update();
    // The "undo" shortcut of the current category clicks the undo button; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);
    bool IsTypeIdxValid(int i) const { return i >= 0 && i < 3; }
    // The subtype index behind a list position; 0xFFFFFFFF for none.
    unsigned int MapToSubTypeIdx(int iTypeIdx, unsigned int uiPos) const;
    // The translated display name of a subtype; "___UNKNOWN___" for none.
    QString SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const;

    // Loads a picture file into the selected composite mask's image; true on success.
    bool LoadImage();
    // Fills the selected composite mask's image with the grey checkerboard.
    void RemoveImage();

    // Replaces the removal question (tests answer it without a modal loop).
    void SetAsk(Ask ask) { m_Ask = std::move(ask); }

signals:
    void SigSelected(CSePa_MaskDescription desc);
    void SigSelectTexture(int iTextureIdx);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce = false);
    void OnSubTypeSelected(int iCBIdx);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste();
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void TXT_OnTextureClicked();
    void OnTextureSelected(int iTextureIdx);
    void TXT_OnScale();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

protected:
    void showEvent(QShowEvent* e) override;

private:
    CSePa_MaskContainer* pMasks;
    CSePa_ImageContainer* pImages;
    CSePa_Painter* pPainter;

    // "<H3><p>" + the key translated in this panel's context + "</p></H3><p></p>".
    static QString ToolTip(const char* key);
    // A 30 x 30 kit button with a theme icon (none for an empty name) and a tool tip.
    GUI::CPushButton* MakeButton(const char* icon, const char* toolTipKey);
    // A 0..100 slider with "-" and "+" ends, the grey groove and its reset position.
    GUI::CSlider* MakeSlider(const char* label, const char* toolTipKey, float resetRel);

    void CreateTypeSelector(QBoxLayout* layout);
    void CreateSubTypeSelector(QBoxLayout* layout);
    void CreateMaskControls(QBoxLayout* layout);
    void CreateGeneralControls(QBoxLayout* layout);
    void CreateTypeControls(QBoxLayout* layout, QGroupBox* groupBox);
    void CreateStandardControls(QBoxLayout* layout);
    void CreateCompositeControls(QBoxLayout* layout);
    void CreateTextureControls(QBoxLayout* layout);
    void CreateCommonControls(QBoxLayout* layout, GUI::CPushButton** ppButton);

    void InitTypeSelector();
    void InitSubTypeSelector();
    void InitTypeControls();
    void UpdateControls();
    void UpdateCompositeControls(const SSePa_MaskParam& param);
    void UpdateTextureControls(const SSePa_MaskParam& param);

    SSePa_MaskParam& SelectedParam();
    // The painter recalculates the whole result, then the image is refreshed.
    void Recompute();
    // A slider's position into a field of the selected record; recompute.
    void StoreSlider(float SSePa_MaskParam::*field, const GUI::CSlider* slider);
    bool SafetyPrompts() const;

    Ask m_Ask;
};
