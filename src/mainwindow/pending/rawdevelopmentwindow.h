// The image-preparation (RAW development) window: the controls the main window
// reads. Its alignment and optimisation switches are written through to the
// loading options; it notes whether it was left through the confirm button.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QPushButton;

class HDRRAWDevelopmentWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
    QCheckBox* m_pShowAgainCheckBox = nullptr;               // "Fenster immer anzeigen"
    QGroupBox* m_pAlignmentGroupBox = nullptr;               // "Ausrichtung"
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;   // "Verschiebung korrigieren"
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;         // "Bewegung/ Scherung/ Drehung korrigieren"
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;   // "Mikrodetails korrigieren"
    QGroupBox* m_pOptimizeGroupBox = nullptr;                // "Optimierung der Belichtung"
    QGroupBox* m_pDeGhostGroupBox = nullptr;                 // "Geisterbildkorrektur"
    HDRSlider* m_pDeGhostSlider = nullptr;                   // de-ghosting sharpness "Schärfe"
    QPushButton* m_pConfirmButton = nullptr;
    // Set when the window was left through the confirm button; cleared when shown.
    bool m_bConfirmed = false;

public slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void StoreOptions();
};
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;
