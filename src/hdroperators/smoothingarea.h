// HDRSmoothingArea: the smoothing group of the HDR operator panel. Its combo box
// offers named steps of the selected operator's smoothing slider (slot 4) and
// shows which step the slider is at, or "individuell". Choosing a step sets the
// slider and is reported through smoothingChosen().
#pragma once

#include "hdroperators/operatorgroup.h"

class HDROperatorArea;
namespace GUI {
class CComboBox;
}

class HDRSmoothingArea : public HDROperatorGroup {
    Q_OBJECT
public:
    HDRSmoothingArea(const HDROperatorArea* operators, QWidget* parent);

    // Refills the combo box for the selected operator, without signals.
    void updateSmoothingComboBox();

    GUI::CComboBox* m_pSmoothingComboBox = nullptr;

signals:
    void smoothingChosen();

public slots:
    void smoothingSelected(int index);

private:
    const HDROperatorArea* m_pOperators;
};
