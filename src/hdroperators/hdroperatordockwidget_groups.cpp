// The fusion, smoothing and de-ghosting groups. The de-ghosting group mirrors
// the image preparation window's: every change here is copied there first, and
// SetDeGhostValuesFromRAWDevelopment copies back.
#include "hdroperators/hdroperatordockwidget.h"

#include "engine/MP_calc.h"
#include "hdroperators/operatorlist.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <iostream>

using HDROperators::Host;

// ---- Fusion -------------------------------------------------------------------------

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // sender() is set only while a signal is being delivered. On a direct call neither branch
    // matches and just the button state is refreshed.
    if (sender() == m_pHDRMode1Button)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRMode2Button)
        m_pFusionComboBox->setCurrentIndex(1);
    // Runs even if the index did not change, so that a click on the button already in use cannot
    // leave the checks out of step with the combo box.
    SetHdrFusionButtonState();
}

// Derives both button checks and the visibility of the metric controls from the combo box, which
// is the one place the mode is held. Index 0 hides the scenario label and the metric box; any
// other index shows them.
void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_pHDRMode1Button->setChecked(discrete);
    m_pHDRMode2Button->setChecked(!discrete);
    m_pScenarioLabel->setVisible(!discrete);
    m_pMetricComboBox->setVisible(!discrete);
}

// The index is used for the console trace only. The signal carries no value, so a receiver has to
// read the mode from the panel.
void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

// ---- Smoothing ----------------------------------------------------------------------

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + " " + tr("Glättung"));
    // Clearing and refilling change the current index. Unblocked, those changes could be taken for
    // a choice by the user and write back to the slider. The earlier blocking state is restored on
    // both ways out.
    const bool wasBlocked = m_pSmoothingComboBox->blockSignals(true);
    m_pSmoothingComboBox->clear();
    // Entry 0 becomes current as soon as it is added, and stays so when no step matches. Its -1 is
    // a marker and is never written to a slider.
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const int row = m_pOperatorList->currentRow();
    // The first operator gets this single entry and a disabled box.
    if (row == 0) {
        m_pSmoothingComboBox->setEnabled(false);
        m_pSmoothingComboBox->blockSignals(wasBlocked);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    const float steps[4] = {0.0f, 0.25f, 0.5f, 0.75f};
    // QT_TR_NOOP only marks the literals for translation; the lookup happens in tr() when the
    // entries are added.
    const char* const texts[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                  QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(tr(texts[i]), steps[i]);
    if (const HDRSlider* s = Slider(row, 4)) {
        const float f = s->GetValueF();
        for (int i = 0; i < 4; ++i) {
            // The steps lie 0.25 apart, so at most one can match. A value of 0.5 matches i = 2 and
            // selects entry 3, because entry 0 comes before the steps; 0.3 matches none and leaves
            // entry 0.
            if (std::fabs(f - steps[i]) < 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
        }
    }
    m_pSmoothingComboBox->blockSignals(wasBlocked);
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 stands for a value set by hand and has nothing to apply; -1 is the index of an empty
    // box.
    if (index <= 0)
        return;
    // An operator without a slot-4 slider has nothing to smooth.
    HDRSlider* s = Slider(m_pOperatorList->currentRow(), 4);
    if (!s)
        return;
    s->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    // The values no longer have to agree with the chosen preset, so the preset box goes back to
    // its first entry.
    m_pPresetComboBox->SetCurrentIndex(0, true);
    emit operatorUpdated();
}

// ---- De-ghosting --------------------------------------------------------------------

HDROperators::SDeGhostWidgets HDROperatorDockWidget::DeGhostWidgets() const
{
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDROperatorDockWidget::GetDeGhostValues(HDROperators::SDeGhostValues& v) const { DeGhostWidgets().Read(v); }

void HDROperatorDockWidget::CopyDeGhostToRawDevelopment()
{
    if (Host())
        Host()->SetRawDeGhostValuesFromOperator();
}

// The method box is usable only while both the group and the local option are checked. Call this
// after either is changed from code.
void HDROperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    HDROperators::SDeGhostValues v;
    // Without a host or the other window nothing is written, so the panel keeps its own values.
    if (!Host() || !Host()->RawDeGhostValues(v))
        return;
    DeGhostWidgets().Write(v);
    SetDeGhostComboBoxTypeDisabledState();
}

// Sets the check without emitting signals, so a change coming from elsewhere is neither copied to
// the other window nor answered with a merge.
void HDROperatorDockWidget::SetDeGhostPanoramaByState(bool state)
{
    const bool wasBlocked = m_pDeGhostPanoramaCheckBox->blockSignals(true);
    m_pDeGhostPanoramaCheckBox->setChecked(state);
    m_pDeGhostPanoramaCheckBox->blockSignals(wasBlocked);
}

// Switches de-ghosting as a whole. Values are copied first, then the user may be asked, and only
// then does the host compute or erase the weights.
void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    CopyDeGhostToRawDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    // While the group is not shown, neither a question nor a merge follows; the copy and the
    // enabled state above are all that happens.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    HDROperators::IHost* host = Host();
    const bool on = m_pDeGhostGroupBox->isChecked();
    // With the safety prompts turned off the change goes ahead without a question.
    if (host && host->SafetyPrompts()) {
        const QString title = on ? tr("automatische Geisterbildkorrektur aktivieren?")
                                 : tr("automatische Geisterbildkorrektur deaktivieren?");
        const QString text =
            on ? tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?")
               : tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?");
        if (!HDROperators::AskYesNo(this, title, text)) {
            m_pDeGhostGroupBox->setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
    }
    if (!host)
        return;
    // Checking the group requests the full de-ghosting run, unchecking it requests the erase.
    if (on)
        host->DeGhostFull(true);
    else
        host->DeGhostErase(true);
}

// Common path of the de-ghosting controls below the group check. The copy comes before the
// request, so both windows hold the same values when the host starts work. The blend slider is the
// one caller passing false, which asks for the HDR step alone.
void HDROperatorDockWidget::DeGhostChanged(bool full)
{
    CopyDeGhostToRawDevelopment();
    if (!Host())
        return;
    if (full)
        Host()->DeGhostFull(true);
    else
        Host()->DeGhostHDROnly();
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    DeGhostChanged(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) { DeGhostChanged(true); }
void HDROperatorDockWidget::deGhostSliderValueChanged() { DeGhostChanged(true); }
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { DeGhostChanged(true); }
void HDROperatorDockWidget::deGhostBlendSliderValueChanged() { DeGhostChanged(false); }
