// The image-preparation (RAW development) window: the controls the main window
// reads, with the six de-ghosting controls the HDR operator panel mirrors. Its alignment and optimisation switches are written through to the
// loading options; it notes whether it was left through the confirm button.
#pragma once

#include "hdroperators/hdroperatorhost.h"
#include "mainwindow/pending/tooldialog.h"

class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
namespace GUI {
class CComboBox;
}

class HDRRAWDevelopmentWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
    QCheckBox* m_pShowAgainCheckBox = nullptr;               // "Fenster immer anzeigen"
    QGroupBox* m_pAlignmentGroupBox = nullptr;               // "Ausrichtung"
    QPushButton* m_pAlignmentQualityButton[4] = {};          // "Qualität schnell" .. "Qualität ultra"
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;       // "automatischer Beschnitt ausgerichteter Bilder"
    QComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr; // interpolation "Interpolation keine" ..
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;   // "Verschiebung korrigieren"
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;         // "Kamerarotation korrigieren"
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;           // "Kamerazoom korrigieren"
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;         // "Bewegung/ Scherung/ Drehung korrigieren"
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;   // "Mikrodetails korrigieren"
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;         // "Genauigkeit"
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;     // "Suchradius"
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;   // "genetischen Algorithmus verwenden"
    QGroupBox* m_pOptimizeGroupBox = nullptr;                // "Optimierung der Belichtung"
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;        // "Belichtung optimieren"
    QGroupBox* m_pDeGhostGroupBox = nullptr;                 // "Geisterbildkorrektur"
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;            // "use local MTB"
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;       // local method
    HDRSlider* m_pDeGhostBlendSlider = nullptr;              // de-ghosting intensity "Intensität"
    HDRSlider* m_pDeGhostSlider = nullptr;                   // de-ghosting sharpness "Schärfe"
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;         // "panorama checkbox"
    QPushButton* m_pConfirmButton = nullptr;
    // Set when the window was left through the confirm button; cleared when shown.
    bool m_bConfirmed = false;

    // The alignment quality of the four buttons: 3 ultra, 2 high, 1 normal, 0 fast; 1 with none on.
    int GetAlignQualityByCheckdState() const;

public slots:
    void confirmClicked();
    // Takes the six de-ghosting values of the HDR operator panel.
    void SetDeGhostValuesFromHDROperator();
    HDROperators::SDeGhostWidgets DeGhostWidgets() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void StoreOptions();
};
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;
