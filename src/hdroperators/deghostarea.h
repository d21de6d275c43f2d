// HDRDeGhostArea: the de-ghosting group "Geisterbildkorrektur" of the HDR operator
// panel. It mirrors the image preparation window's group of the same controls:
// every change here is first copied there, then the main window is asked for a
// full de-ghosting or only a merge (through the registered host); copying from
// that window sets the controls without signals. The group is built hidden.
#pragma once

#include "hdroperators/hdroperatorhost.h"
#include "hdroperators/operatorgroup.h"

class HDRSlider;
class QCheckBox;
class QSettings;
namespace GUI {
class CComboBox;
}

class HDRDeGhostArea : public HDROperatorGroup {
    Q_OBJECT
public:
    explicit HDRDeGhostArea(QWidget* parent);

    // The six values and widgets the image preparation window shares.
    HDROperators::SDeGhostWidgets DeGhostWidgets() const;
    void GetDeGhostValues(HDROperators::SDeGhostValues& values) const;
    void SetDeGhostValuesFromRAWDevelopment();
    // The method combo box is enabled only with the group and local MTB on.
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool state);

    // The keys "OperatorDock/m_pDeGhost..." ; loading copies to the image
    // preparation window and requests nothing.
    void SaveKeys(QSettings& s) const;
    void LoadKeys(QSettings& s);

    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked() {}

private:
    void CopyDeGhostToRawDevelopment();
    // Copies to the image preparation window, then asks for a full de-ghosting or only a merge.
    void DeGhostChanged(bool full);
};
