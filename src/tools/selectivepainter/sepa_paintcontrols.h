// The selective painter's paint tool bar: the edit buttons that choose the
// painter's mode, the brush and pick mode buttons, and the brush sliders. It
// owns the dialog's paint parameters, which the painter reads for every brush,
// commit, fill and pick, and shows only the controls that fit the painter's mode.
#pragma once

#include "tools/selectivepainter/sepa_records.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"

class CSePa_MaskContainer;
class CSePa_Painter;
class ISePa_DialogState;
class CShortcutHelper;
class QBoxLayout;
class QButtonGroup;

class CSePa_PaintControls : public GUI::CSectionFrame {
    Q_OBJECT

public:
    static constexpr int iNUM_EDIT_BUTTONS = 7;

    GUI::CSliderHideCapsule* pCapsuleSize = nullptr;
    GUI::CSliderHideCapsule* pCapsuleOpacity = nullptr;
    GUI::CSliderHideCapsule* pCapsuleEdgeDetect = nullptr;
    GUI::CSliderHideCapsule* pCapsuleSoftness = nullptr;
    GUI::CButtonGroup* pEditGroup = nullptr;
    GUI::CPushButton* apEditButton[iNUM_EDIT_BUTTONS] = {};
    GUI::CPushButtonHideCapsule* apModeCapsule[2] = {};
    int iBrushModeIdx = -1;
    int iPickModeIdx = -1;
    int iSizeIdx = -1;
    int iToleranceIdx = -1;
    int iOpacityIdx = -1;
    int iEdgeDetectIdx = -1;
    int iSoftnessIdx = -1;
    CSePa_PaintParam paintParam;

    // Sets the painter's mode; the edit buttons work while the image area is
    // shown and the masks have one selected. Spaced after the state's window width.
    CSePa_PaintControls(const ISePa_DialogState* state, CSePa_Painter* painter, CSePa_MaskContainer* masks,
                        QWidget* parent);

    // Brush size limit from the source picture, mode buttons from the parameters, no edit mode.
    void Init();
    // The parameters' defaults.
    void Clear();
    // Sliders from the parameters without signals, then the controls that fit the mode.
    void Update();
    // Shows and enables the controls that fit the painter's mode.
    void EnableControls();
    // The paint parameters, for reading.
    const CSePa_PaintParam& GetPaintParam() const { return paintParam; }
    // The tool bar's shortcuts; nothing for null.
    void CreateShortcuts(CShortcutHelper* helper);

    // The gaps between the button groups and between the sliders for a window width.
    static int GroupGap(int windowWidth) { return windowWidth >= 1500 ? 30 : 0; }
    static int SliderGap(int windowWidth) { return windowWidth >= 1500 ? 20 : 10; }

    QPushButton* BrushModeButton(int holder) const;
    QPushButton* PickModeButton(int holder) const;
    GUI::CSlider* SizeSlider() const;
    GUI::CSlider* ToleranceSlider() const;
    GUI::CSlider* OpacitySlider() const;
    GUI::CSlider* EdgeDetectSlider() const;
    GUI::CSlider* SoftnessSlider() const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int iButtonId);
    void OnStopPainting();
    void OnBrushMode(int iButtonId);
    void OnPickMode(int iButtonId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();

private:
    void CreateEditButtons(QBoxLayout* layout);
    void CreateModeButtons(QBoxLayout* layout);
    void CreateSliders(QBoxLayout* layout);
    GUI::CPushButton* MakeModeButton(const char* icon, const char* toolTipKey);
    GUI::CSlider* MakeSlider(const char* caption, int min, int max, float resetRel, const char* toolTipKey);
    void AddGap(QBoxLayout* layout, int width);
    static QString ToolTip(const char* key);

    const ISePa_DialogState* pState;
    CSePa_Painter* pPainter;
    CSePa_MaskContainer* pMasks;
    QButtonGroup* pBrushGroup = nullptr;
    QButtonGroup* pPickGroup = nullptr;
};
