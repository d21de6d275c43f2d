// The selective painter's navigation panel: the radar over the whole source
// image, the 1:1 button and the zoom slider, all following the image view.
#pragma once

#include "tools/selectivepainter/sepa_controlbase.h"
#include "tools/selectivepainter/sepa_radar.h"
#include "widgets/GUI_Controls.h"

class CSePa_Image;
class QPushButton;
namespace GUI {
class CSlider;
}

class CSePa_MainControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT

public:
    CSePa_Radar* pRadar = nullptr;
    QPushButton* pButton1To1 = nullptr;
    GUI::CSlider* pSliderZoom = nullptr;

    // The radar shows the state's source picture; the zoom drives the state's image view.
    CSePa_MainControls(const ISePa_DialogState* state, QWidget* parent);

    // Radar, slider (silently) and 1:1 button follow the view; locked while the selector is open.
    void Update(quint32 flags);
    void Init();
    void Exit();

signals:
    void SigUpdate(quint32 flags);

public slots:
    // The slider's position as the view's zoom strength.
    void OnZoom();

private:
    CSePa_Image* ImageView() const;
};
