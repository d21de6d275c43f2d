/*
 * Builds each control from its description, which the base class copies and whose fields also feed
 * the kit control's constructor.
 */
#include "raw/rawmodulecontrol.h"

CRawModuleSlider::CRawModuleSlider(QWidget* parent, const SRawModuleSliderDesc& desc)
    : CRawModuleSliderBase(desc, parent, desc.strTitle, desc.strLabelLeft, desc.strLabelRight, desc.strUnit, desc.iMin,
                        desc.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleSpinBoxBase(desc, parent, desc.iMin, desc.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleCheckBoxBase(desc, parent)
{
    // The kit check box gets only its parent, so the title follows here.
    setText(desc.strTitle);
}
