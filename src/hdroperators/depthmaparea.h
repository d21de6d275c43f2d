// HDRDepthMapArea: the depth-map group "Tiefenkarte" of the HDR operator panel:
// the invert button, the smoothing slider and the save button. A changed
// smoothing or inversion is reported through depthmapChanged(); saving asks the
// main window (through the registered host). The group is built hidden.
#pragma once

#include "hdroperators/operatorgroup.h"

class HDRSlider;
class QPushButton;
class QSettings;

class HDRDepthMapArea : public HDROperatorGroup {
    Q_OBJECT
public:
    explicit HDRDepthMapArea(QWidget* parent);

    float GetDepthmapSmoothValue() const;
    bool IsDepthmapInverted() const;
    // The new-project state: smoothing at its centre, not inverted.
    void Reset();
    void SetDepthmapGroupboxVisible(bool) {}

    // The keys "OperatorDock/DepthSmooth" and "OperatorDock/DepthInverted".
    void SaveKeys(QSettings& s) const;
    void LoadKeys(QSettings& s);

    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;

signals:
    void depthmapChanged();

public slots:
    void depthmapSmoothSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
};
