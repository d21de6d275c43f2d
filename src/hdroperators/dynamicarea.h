// HDRDynamicArea: the dynamic-range group "HDR-Dynamik" of the HDR operator panel:
// the "Kompression" slider with its sigmoid curve, three buttons that search the
// compression for a target brightness, and the contrast text. A changed
// compression is reported through sigmoidChanged(); the main window merges before
// that signal returns, which the search relies on to measure each pass.
#pragma once

#include "hdroperators/operatorgroup.h"

class HDRSlider;
class QLabel;
class QPushButton;
class QSettings;

class HDRDynamicArea : public HDROperatorGroup {
    Q_OBJECT
public:
    explicit HDRDynamicArea(QWidget* parent);

    float GetSigmoidValue() const;
    // Paints the sigmoid curve of the compression into its 255 x 150 label.
    void UpdateHDRSigmoidLabel();
    // The series' dynamic range as ratio and EV; nothing without a series.
    void UpdateHDRContrastLabel();
    // Sets the compression to (1 - l)^p for the merged luminance l, up to ten passes.
    void optimizeSigmoidByValue(float p);
    // The compression at its centre and its curve.
    void Reset();

    // The key "OperatorDock/Sigmoid".
    void SaveKeys(QSettings& s) const;
    void LoadKeys(QSettings& s);

    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pContrastLabel = nullptr;

signals:
    void sigmoidChanged();

public slots:
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
};
