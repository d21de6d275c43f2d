// The fusion group: mode buttons, scenario metric and fusion combo box.
#include "hdroperators/fusionarea.h"

#include "engine/MP_calc.h"
#include "widgets/GUI_Controls.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>

// Offers two fusions through two mode buttons, while a combo box that is built hidden holds the
// actual choice. A click sets the combo box, whose index change emits fusionChanged(), and the
// buttons and the metric row are then derived from that index. A new metric emits the same signal,
// so a listener has to read both combo boxes to learn what applies. The order of the fusion
// entries matters: index 0 is treated as the discrete fusion and index 1 as the integral one.
HDRFusionArea::HDRFusionArea(QWidget* parent)
    : HDROperatorGroup(Tr("HDR Methode"), "tooltip HDRFusion Groupbox", parent)
{
    Layout()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* modes = new QHBoxLayout();
    m_pHDRMode1Button = MakeButton(this, QString(), "tooltip 32-Bit HDR", 125, 32);
    m_pHDRMode1Button->setIcon(QIcon::fromTheme("HDRMode1", QIcon()));
    m_pHDRMode2Button = MakeButton(this, QString(), "tooltip 64-Bit ultra HDR", 125, 32);
    m_pHDRMode2Button->setIcon(QIcon::fromTheme("HDRMode2", QIcon()));
    for (QPushButton* b : {m_pHDRMode1Button, m_pHDRMode2Button}) {
        b->setCheckable(true);
        modes->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRFusionArea::hdrFusionButtonClicked);
    }
    m_pHDRMode2Button->setChecked(true);
    Layout()->addLayout(modes);
    auto* metricRow = new QHBoxLayout();
    m_pScenarioLabel = new QLabel(Tr("Szenario"), this);
    m_pScenarioLabel->setFixedWidth(80);
    m_pMetricComboBox = new GUI::CComboBox(this);
    m_pMetricComboBox->addItems({Tr("Metrik: Tageslicht"), Tr("Metrik: Landschaft"), Tr("Metrik: blaue Stunde"),
                                 Tr("Metrik: Architektur"), Tr("Metrik: Innenraum"), Tr("Metrik: Nachtaufnahme"),
                                 Tr("Metrik: Innen & Außen")});
    m_pMetricComboBox->setToolTip(Tip("tooltip HDRFusion Metric Combobox"));
    m_pMetricComboBox->setMaxVisibleItems(20);
    connect(m_pMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDRFusionArea::fusionMetricComboBoxIndexChanged);
    metricRow->addWidget(m_pScenarioLabel);
    metricRow->addWidget(m_pMetricComboBox);
    Layout()->addLayout(metricRow);
    m_pFusionComboBox = new GUI::CComboBox(this);
    // The entries are filled in and the first one chosen before the connection is made, so
    // building the group emits no fusionChanged().
    m_pFusionComboBox->addItems({Tr("Diskrete Fusion (standard)"), Tr("Integrale Fusion (Ultra HDR)")});
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(Tip("tooltip HDRFusion Combobox"));
    m_pFusionComboBox->setMaxVisibleItems(10);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this, &HDRFusionArea::fusionComboBoxIndexChanged);
    Layout()->addWidget(m_pFusionComboBox);
    for (QWidget* w : {static_cast<QWidget*>(m_pFusionComboBox), static_cast<QWidget*>(m_pScenarioLabel),
                       static_cast<QWidget*>(m_pMetricComboBox), static_cast<QWidget*>(this)})
        w->hide();
}

void HDRFusionArea::hdrFusionButtonClicked()
{
    // Clicking the mode already in use leaves the index unchanged, so the combo box reports
    // nothing and no new fusion is requested.
    if (sender() == m_pHDRMode1Button)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRMode2Button)
        m_pFusionComboBox->setCurrentIndex(1);
    // A click toggles a checkable button, so a second click on the active mode would leave both
    // buttons released without this call.
    SetHdrFusionButtonState();
}

// The index handler does not touch the buttons, so code that sets the fusion combo box has to call
// this afterwards. An index other than 0 counts as integral.
void HDRFusionArea::SetHdrFusionButtonState()
{
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_pHDRMode1Button->setChecked(discrete);
    m_pHDRMode2Button->setChecked(!discrete);
    m_pScenarioLabel->setVisible(!discrete);
    m_pMetricComboBox->setVisible(!discrete);
}

void HDRFusionArea::ResetSilently()
{
    m_pMetricComboBox->SetCurrentIndex(0, true);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    SetHdrFusionButtonState();
}

void HDRFusionArea::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit fusionChanged();
}

void HDRFusionArea::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    emit fusionChanged();
}
