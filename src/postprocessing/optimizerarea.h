// HDROptimizerArea: the optimizer "Optimierungs-Assistent", eight optimizer types
// and five rows (denoise, tonal value, clarity, colour dynamics, sharpness, in the
// order of CPostProcessing::EOptimize), each with a switch and a slider. The
// pipeline's optimizer passes hand each row an optimum estimated from the image;
// the row shows it as the slider's centre and a light band in the groove, and keeps
// the user's deviation from it, the trend, for every later optimum. What the passes
// read of the area is its value record, CPostProcessing::SOptimizerSettings. A
// variants browser computes the current preset once per type. The area is built
// hidden; the file "optimizer.ini" in the per-user folder is its own, and this
// edition only deletes it.
#pragma once

#include "pipeline/postprocessing.h"
#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;
namespace GUI {
class CComboBox;
}

class HDROptimizerArea : public HDRToolArea {
    Q_OBJECT
public:
    static constexpr int ROWS = CPostProcessing::eOPTIMIZE_COUNT;

    explicit HDROptimizerArea(QWidget* parent);

    // The type 0..7, the opacity, and each row's switch and trend (as its offset).
    CPostProcessing::SOptimizerSettings Values() const;
    // The optimum last handed to a row, and the user's deviation from it.
    float Optimum(int row) const { return m_aRows[row].optimum; }
    float Trend(int row) const { return m_aRows[row].trend; }
    // Hands a row a new optimum: the slider shows optimum plus trend, its centre the
    // optimum. Computes nothing.
    void SetOptimum(int row, float optimum);
    // The groove's gradient stops: a light band between optimum o and value v.
    static QString CalcOptimizeSliderStylesheet(float o, float v);
    // Deletes "optimizer.ini" and every trend; recomputes while the post-processing view is on.
    void OptimizeReset();
    // Without effect in this edition.
    void OptimizerDataToSettings() {}
    float GetSingleTrendFromSettings(const QString&) { return 0.0f; }
    void EnableOptimizerResetButton() {}
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}
    void SetAllActiveInactiveButtonState() {}
    void OptimizerAllTrendsFromSettings() {}
    void SetupOptimizeSlidersByButtons() {}

    QPushButton* m_pOptimizeTypBrowserButton = nullptr; // hidden
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;   // hidden
    QPushButton* m_pOptimizeResetButton = nullptr;      // nothing enables it
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr; // "Deckkraft", hidden
    // The five optimum buttons and their (hidden) sliders, in EOptimize order.
    QPushButton* OptimizerButton[ROWS] = {};
    HDRSlider* OptimizerSlider[ROWS] = {};

signals:
    // The preset thumbnails are to stop (false), or to be made again where the
    // library is shown (true): the variants browser computes between the two.
    void thumbnailsRequested(bool make);

public slots:
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked() { optimizeAllActiveButtonClicked(); }
    void optimizeOpacitySliderChanged() { emit recomputeRequested(false); }
    void optimizeDenoiseButtonClicked() { RowButtonClicked(CPostProcessing::eOPTIMIZE_DENOISE); }
    void optimizeGammaButtonClicked() { RowButtonClicked(CPostProcessing::eOPTIMIZE_GAMMA); }
    void optimizeContrastButtonClicked() { RowButtonClicked(CPostProcessing::eOPTIMIZE_CONTRAST); }
    void optimizeColorButtonClicked() { RowButtonClicked(CPostProcessing::eOPTIMIZE_COLOR); }
    void optimizeSharpenButtonClicked() { RowButtonClicked(CPostProcessing::eOPTIMIZE_SHARPEN); }
    void optimizeDenoiseSliderChanged() { RowSliderChanged(CPostProcessing::eOPTIMIZE_DENOISE); }
    void optimizeGammaSliderChanged() { RowSliderChanged(CPostProcessing::eOPTIMIZE_GAMMA); }
    void optimizeContrastSliderChanged() { RowSliderChanged(CPostProcessing::eOPTIMIZE_CONTRAST); }
    void optimizeColorSliderChanged() { RowSliderChanged(CPostProcessing::eOPTIMIZE_COLOR); }
    void optimizeSharpenSliderChanged() { RowSliderChanged(CPostProcessing::eOPTIMIZE_SHARPEN); }

private:
    void BuildRows();
    void RowButtonClicked(int row);
    void RowSliderChanged(int row);

    // Per row: the last optimum, the trend and the trend switching the row on brings back.
    struct SRow {
        float optimum = 0.5f;
        float trend = 0.0f;
        float storedTrend = 0.0f;
    } m_aRows[ROWS];
};
