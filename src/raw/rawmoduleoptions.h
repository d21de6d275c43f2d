// Two small panels of the RAW adjust dialog's right column: the options (the
// preview mode, which computes on the exposure's reduced preview or on its
// full-size picture, a smooth-display switch that stays hidden, and the image
// view's zoom slider) and the top controls, which hold the histogram of the
// picture the image view shows.
#pragma once

#include "widgets/GUI_Controls.h"

class QPushButton;
class CRawModuleHistogramm;
class CRawModuleImage;
struct SRawModuleImageParam;
namespace GUI {
class CSlider;
}

class CRawModuleOptions : public GUI::CSectionFrame {
    Q_OBJECT
public:
    // The zoom slider reads and sets the zoom of that image view.
    CRawModuleOptions(QWidget* parent, CRawModuleImage& image);

    // Preview mode on, smooth display off; the buttons follow at the next Update.
    void Init();
    void Update() { UpdateControls(); }
    // Brings the buttons (without toggled signals) and the zoom slider in line.
    void UpdateControls();

    bool m_bPreviewMode = false;
    bool m_bSmoothTransform = false;
    QPushButton* m_pPreviewModeButton = nullptr;
    QPushButton* m_pSmoothTransformButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnPreviewModeEnable(bool bState);
    void OnSmoothTransformEnable(bool bState);
    void OnZoom();

private:
    CRawModuleImage& m_Image;
};

class CRawModuleTopControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget* parent);

    // The empty histogram.
    void Init();
    void UpdateHistogramm(const SRawModuleImageParam& param);

    CRawModuleHistogramm* m_pHistogramm = nullptr;

signals:
    // Connected by the dialog; the panel itself has nothing to ask for.
    void SigUpdate(quint32 uiUpdateFlags);
};
