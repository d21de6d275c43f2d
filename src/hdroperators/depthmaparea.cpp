// The depth-map group and its keys.
#include "hdroperators/depthmaparea.h"

#include "hdroperators/hdroperatorhost.h"
#include "hdroperators/operatorkeys.h"
#include "widgets/hdrslider.h"

#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

// Builds the depth-map controls and turns a new smoothing or inversion into the signal
// depthmapChanged(), which carries no values: a listener reads them back through the two getters.
// Saving takes another path, straight to the registered host. Keys and resets work on the widgets
// themselves, so the slider and the checked state of the button are the whole state and nothing is
// cached beside them.
HDRDepthMapArea::HDRDepthMapArea(QWidget* parent) : HDROperatorGroup(Tr("Tiefenkarte"), nullptr, parent)
{
    Layout()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthmapInvertButton =
        MakeButton(this, Tr("Tiefenkarte invertieren"), "tooltip Tiefenkarte invertieren checkbox", 0, 24);
    m_pDepthmapInvertButton->setCheckable(true);
    // A checkable button has already toggled when clicked() arrives, so a listener of
    // depthmapChanged() reads the new state from IsDepthmapInverted().
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDRDepthMapArea::depthmapInvertButtonClicked);
    m_pDepthmapSmoothSlider = MakeSlider(this, Tr("Depthmap Glättung"), Tr("-"), Tr("+"), 0, 100, 10, " ",
                                         "Tooltip Depthmap Smooth Slider");
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRDepthMapArea::depthmapSmoothSliderValueChanged);
    m_pDepthmapSaveButton =
        MakeButton(this, Tr("Tiefenkarte speichern"), "tooltip Tiefenkarte speichern button", 0, 30);
    m_pDepthmapSaveButton->setIcon(QIcon::fromTheme("TiefenkarteSpeichern", QIcon()));
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDRDepthMapArea::depthmapSaveButtonClicked);
    Layout()->addWidget(m_pDepthmapInvertButton);
    Layout()->addWidget(m_pDepthmapSmoothSlider);
    Layout()->addWidget(m_pDepthmapSaveButton);
    hide();
}

float HDRDepthMapArea::GetDepthmapSmoothValue() const { return m_pDepthmapSmoothSlider->GetValueF(); }
bool HDRDepthMapArea::IsDepthmapInverted() const { return m_pDepthmapInvertButton->isChecked(); }

void HDRDepthMapArea::Reset()
{
    m_pDepthmapSmoothSlider->SetToCenterValue();
    // setChecked() emits toggled() but not clicked(), so releasing the button here raises no
    // depthmapChanged().
    m_pDepthmapInvertButton->setChecked(false);
}

void HDRDepthMapArea::depthmapInvertButtonClicked() { emit depthmapChanged(); }
void HDRDepthMapArea::depthmapSmoothSliderValueChanged() { emit depthmapChanged(); }

void HDRDepthMapArea::depthmapSaveButtonClicked()
{
    if (HDROperators::Host())
        HDROperators::Host()->SaveDepthMap();
}

void HDRDepthMapArea::SaveKeys(QSettings& s) const
{
    s.setValue("OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider->GetValueF());
    s.setValue("OperatorDock/DepthInverted", m_pDepthmapInvertButton->isChecked());
}

void HDRDepthMapArea::LoadKeys(QSettings& s)
{
    HDROperators::SetSliderOrCentre(m_pDepthmapSmoothSlider, HDROperators::ReadFloat(s, "OperatorDock/DepthSmooth"));
    // When ReadBool() yields no value the button is released, so the inversion of a project loaded
    // earlier does not linger.
    m_pDepthmapInvertButton->setChecked(HDROperators::ReadBool(s, "OperatorDock/DepthInverted").value_or(false));
}
