// The selective painter's mask display panel: how the selected mask is drawn
// over the image. One slider sets the overlay's opacity; two shortcuts force it
// fully transparent or fully opaque and toggle back; the overlay colour is one
// of eight, white after Clear.
#pragma once

#include "tools/selectivepainter/sepa_controlbase.h"
#include "widgets/GUI_Controls.h"

#include <QColor>

class CShortcutHelper;
namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT

public:
    static constexpr float fMASK_OPACITY_OVERWRITE_MIN = 0.0f;
    static constexpr float fMASK_OPACITY_OVERWRITE_MAX = 1.0f;

    GUI::CSlider* pOpacitySlider = nullptr;
    float fMaskOpacity = 0.5f;
    float fOpacityOverwrite = 0.f;
    bool bOpacityOverwrite = false;
    int iMaskColor = 0;

    CSePa_MaskDisplayControls(const ISePa_DialogState* state, QWidget* parent);

    void Clear();
    // The forced opacity while an overwrite is on, else the slider's.
    float GetMaskOpacity() const { return bOpacityOverwrite ? fOpacityOverwrite : fMaskOpacity; }
    QColor GetMaskColor() const;
    // Colours the slider's groove after the mask colour.
    void SetMaskOpacitySliderStyle();
    // Shows the slider's opacity without signals; the slider is locked while an overwrite is on.
    void Update(unsigned int flags);
    // Switches the forced opacity on, or off when this value is already forced.
    void ToggleMaskOpacityOverwrite(float value);
    // The plain and Shift forms of "toggleMaskOpacity"; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
};
