// The RAW adjust panel's controls: a kit slider, spin box or check box that
// carries a copy of the description it was built from and whether its value is
// usable for the loaded picture. An unusable control stays hidden when its group
// opens. The group and the selector button carry a value group id.
#pragma once

#include "raw/rawmoduledesc.h"
#include "raw/rawmodulehost.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrcollapsible.h"

template <typename TControl, typename TDesc>
class CRawModuleControl : public TControl {
public:
    template <typename... Args>
    CRawModuleControl(const TDesc& desc, Args&&... kitArgs) : TControl(std::forward<Args>(kitArgs)...), m_Desc(desc)
    {
    }

    // Shown only while the value is active; asked to show otherwise, it stays hidden.
    void setVisible(bool bVisible) override
    {
        if (bVisible && !m_bActive) {
            RawModule::Log("CRawModuleControl::setVisible() -> Disable control: " + QString::number(int(m_Desc.eValue)));
            bVisible = false;
        }
        TControl::setVisible(bVisible);
    }

    TDesc m_Desc;
    bool m_bActive = false;
};

// Named once: moc reads a base class with a comma in its template arguments wrongly.
using CRawModuleSliderBase = CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>;
class CRawModuleSlider : public CRawModuleSliderBase {
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* parent, const SRawModuleSliderDesc& desc);
};

// Named once: moc reads a base class with a comma in its template arguments wrongly.
using CRawModuleSpinBoxBase = CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>;
class CRawModuleSpinBox : public CRawModuleSpinBoxBase {
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* parent, const SRawModuleSpinBoxDesc& desc);
};

// Named once: moc reads a base class with a comma in its template arguments wrongly.
using CRawModuleCheckBoxBase = CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>;
class CRawModuleCheckBox : public CRawModuleCheckBoxBase {
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* parent, const SRawModuleCheckBoxDesc& desc);
};

class CRawModuleGroup : public HDRCollapsible {
    Q_OBJECT
public:
    CRawModuleGroup(QWidget* parent, Qt::WindowFlags flags) : HDRCollapsible(parent, flags) {}
    int m_iGroup = -1;
};

class CRawModuleGroupButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent) : GUI::CPushButton(parent) {}
    int m_iGroup = -1;
};
