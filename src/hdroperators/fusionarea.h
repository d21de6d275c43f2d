// HDRFusionArea: the fusion group "HDR Methode" of the HDR operator panel: the
// 32-bit and 64-bit mode buttons, the scenario metric (shown only for the integral
// fusion) and the fusion combo box. A changed fusion or metric is reported through
// fusionChanged(). The group and its combo boxes are built hidden.
#pragma once

#include "hdroperators/operatorgroup.h"

class QLabel;
class QPushButton;
namespace GUI {
class CComboBox;
}

class HDRFusionArea : public HDROperatorGroup {
    Q_OBJECT
public:
    explicit HDRFusionArea(QWidget* parent);

    // The mode buttons and the metric row follow the fusion combo box.
    void SetHdrFusionButtonState();
    // A project starts with the discrete fusion and the first metric, silently.
    void ResetSilently();

    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pMetricComboBox = nullptr;

signals:
    void fusionChanged();

public slots:
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
};
