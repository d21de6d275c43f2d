// The RAW adjust controls panel at work: taking a finished change into the
// dialog's record, refreshing the controls from it, the group visibility and
// modified marks, group defaults, the colour row and the preview grid.
#include "raw/rawmodulecontrols.h"

#include "raw/rawmodulevalues.h"

#include <QPushButton>

namespace {

// Must equal the constant of the same name in rawmodulecontrols_build.cpp: that one places the
// grid controls, this one decides whether the grid is in view.
constexpr int kGROUP_GRID = 7;

} // namespace

// Also the last step of the constructor. The grid button and sliders follow the values set here at
// the next Update that runs through.
void CRawModuleControls::Init()
{
    m_bOpenModifiedGroups = false;
    m_bUpdateGroupVisibility = true;
    m_iSelectedGroup = -1;
    m_bGridEnabled = false;
    m_fGridSize = m_fGridOpacity = 0.5f;
    EnableControls();
    for (CRawModuleGroup* group : m_vGroups)
        group->Collapse(false);
}

void CRawModuleControls::Update(bool bUpdate)
{
    // While the panel is hidden the pending flags for group visibility and for opening modified
    // groups stay set, so a later refresh still acts on them.
    if (!bUpdate || !isVisible())
        return;
    const SRawModuleData& record = m_Host.CurrentData();
    for (CRawModuleSlider* s : m_vSliders)
        s->SetValueFloat(record.GetValue(s->m_Desc.eValue), true);
    bool allAtReset = true;
    for (CRawModuleSpinBox* s : m_vSpinBoxes) {
        // The record holds the relative position, the box the whole number: in a range of 0 to
        // 200, 0.5 becomes 100. TakeOver converts the other way.
        s->SetValue(Helper::MathLerp<int>(s->m_Desc.iMin, s->m_Desc.iMax, record.GetValue(s->m_Desc.eValue)), true);
        allAtReset = allAtReset && s->HasResetValue();
    }
    if (m_pResetColorButton)
        m_pResetColorButton->setEnabled(!allAtReset);
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        c->SetValue(record.GetValue(c->m_Desc.eValue), true);
    // Unblocked, setChecked would emit toggled, run OnGridEnable and ask for another update from
    // within this one.
    if (m_pGridButton && m_pGridButton->isChecked() != m_bGridEnabled) {
        const bool wasBlocked = m_pGridButton->blockSignals(true);
        m_pGridButton->setChecked(m_bGridEnabled);
        m_pGridButton->blockSignals(wasBlocked);
    }
    for (auto [slider, value] : {std::pair{m_pGridSizeSlider, m_fGridSize}, std::pair{m_pGridOpacitySlider, m_fGridOpacity}}) {
        if (!slider)
            continue;
        slider->SetEnabled(m_bGridEnabled);
        slider->SetValueFloat(value, true);
    }
    // The order matters from here on: the marks are derived from the control values set above, and
    // both the opening of groups and the default buttons read those marks.
    EnableGroup();
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
    // A refresh repaints the picture, with or without the grid.
    m_bGridDrawn = IsGridEnabled();
}

void CRawModuleControls::SetResetValues()
{
    const SRawModuleData& record = m_Host.CurrentData();
    for (CRawModuleSlider* s : m_vSliders)
        s->SetResetValueFloat(record.GetValue(s->m_Desc.eValue));
    for (CRawModuleSpinBox* s : m_vSpinBoxes)
        s->SetResetValue(Helper::MathLerp<int>(s->m_Desc.iMin, s->m_Desc.iMax, record.GetValue(s->m_Desc.eValue)));
}

// Answers from the mark left by the last MarkModifiedGroups, not from the record, so it can lag
// behind a write. An id without a group counts as unmodified.
bool CRawModuleControls::IsGroupModified(int iGroup) const
{
    const int idx = GetGroupIdx(iGroup);
    return idx >= 0 && m_vGroups[idx]->IsModified();
}

bool CRawModuleControls::IsGridEnabled() const
{
    // A selected group is shown alone and cannot be collapsed, so its open state is not asked.
    // Without a valid selection the groups are listed together and the grid's group must be open.
    if (Helper::MathIsIndexValid(m_iSelectedGroup, 10))
        return m_bGridEnabled && m_iSelectedGroup == kGROUP_GRID;
    const int idx = GetGroupIdx(kGROUP_GRID);
    return m_bGridEnabled && idx >= 0 && m_vGroups[idx]->IsOpened();
}

// Id and index differ once a group is unavailable: if only id 2 is left out, id 7 sits at index 6.
// The index also fits the spacers and the default buttons.
int CRawModuleControls::GetGroupIdx(int iGroup) const
{
    for (int i = 0; i < m_vGroups.size(); ++i)
        if (m_vGroups[i]->m_iGroup == iGroup)
            return i;
    return -1;
}

// The false result for an equal value is what keeps OnControlUpdated from asking for a new
// calculation when nothing changed.
bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat id, float value)
{
    SRawModuleData& current = m_Host.CurrentData();
    if (Helper::MathIsEqualFlt(current.GetValue(id), value))
        return false;
    current.SetValue(id, value);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool id, bool value)
{
    SRawModuleData& current = m_Host.CurrentData();
    if (current.GetValue(id) == value)
        return false;
    current.SetValue(id, value);
    return true;
}

// Sets only the flags; nothing is shown or hidden here. Each control's setVisible reads its flag
// the next time it is asked to show. Without a value container every control becomes inactive.
void CRawModuleControls::EnableControls()
{
    const CRawModuleValueContainer* values = m_Host.Values();
    for (CRawModuleSlider* s : m_vSliders)
        s->m_bActive = values && values->IsValueActive(s->m_Desc.eValue);
    for (CRawModuleSpinBox* s : m_vSpinBoxes)
        s->m_bActive = values && values->IsValueActive(s->m_Desc.eValue);
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        c->m_bActive = values && values->IsValueActive(c->m_Desc.eValue);
}

void CRawModuleControls::EnableGroup()
{
    // Visibility is worked out once per request, raised by Init or OnGroupSelected, so an ordinary
    // refresh leaves the groups alone.
    if (!m_bUpdateGroupVisibility)
        return;
    m_bUpdateGroupVisibility = false;
    const CRawModuleValueContainer* values = m_Host.Values();
    // Gives -1 both for no selection and for a group that was not built; either way the active
    // groups are listed together.
    const int chosen = GetGroupIdx(m_iSelectedGroup);
    for (int i = 0; i < m_vGroups.size(); ++i) {
        const bool active = values && values->IsGroupActive(m_vGroups[i]->m_iGroup);
        if (chosen >= 0) {
            m_vGroupSpacers[i]->setVisible(false);
            m_vGroups[i]->setVisible(i == chosen && active);
            m_vGroups[i]->EnableCollapse(false);
        } else {
            m_vGroupSpacers[i]->setVisible(active);
            m_vGroups[i]->setVisible(active);
            m_vGroups[i]->EnableCollapse(active);
        }
    }
}

void CRawModuleControls::MarkModifiedGroups()
{
    // Clearing comes first because one control off its neutral value is enough to mark the group,
    // and the loops below never take a mark back. The grid controls are in none of the three lists
    // and so do not count.
    for (CRawModuleGroup* group : m_vGroups)
        group->SetModified(false);
    const auto mark = [this](const auto& controls) {
        for (const auto* c : controls) {
            if (c->HasNeutralValue())
                continue;
            const int idx = GetGroupIdx(c->m_Desc.iGroup);
            if (idx >= 0)
                m_vGroups[idx]->SetModified(true);
        }
    };
    mark(m_vSliders);
    mark(m_vSpinBoxes);
    mark(m_vCheckBoxes);
}

void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups)
        return;
    // Collapse(true) opens. Groups with changes open and the rest close, including those the user
    // had opened by hand.
    for (CRawModuleGroup* group : m_vGroups)
        group->Collapse(IsGroupModified(group->m_iGroup));
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    if (m_vGroupDefaultButtons.size() != m_vGroups.size())
        return;
    for (int i = 0; i < m_vGroups.size(); ++i) {
        // Qt passes the focus on to another widget when a focused button is disabled; dropping it
        // first avoids that jump.
        m_vGroupDefaultButtons[i]->clearFocus();
        m_vGroupDefaultButtons[i]->setEnabled(m_vGroups[i]->IsModified());
    }
}

// Finds the control by address in the three lists. A null or unlisted object matches nothing and
// leaves the record as it is.
bool CRawModuleControls::TakeOver(const QObject* control)
{
    for (CRawModuleSlider* s : m_vSliders)
        if (s == control)
            return SetValue(s->m_Desc.eValue, s->GetValueFloat());
    for (CRawModuleSpinBox* s : m_vSpinBoxes)
        if (s == control)
            return SetValue(s->m_Desc.eValue, Helper::MathPos<int>(s->m_Desc.iMin, s->m_Desc.iMax, s->GetValue()));
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        if (c == control)
            return SetValue(c->m_Desc.eValue, c->GetValue());
    return false;
}

// Only the control that finished a change is written back: the others may show a
// profile's value rounded to their grid, and writing them would change the profile.
void CRawModuleControls::OnControlUpdated()
{
    if (TakeOver(sender()))
        emit SigUpdate(RawModule::eUPDATE_ALL);
}

void CRawModuleControls::OnPipette(bool bState)
{
    if (m_pPipetteButton && m_pPipetteButton->isChecked() != bState) {
        // This slot also serves the button's own toggled signal; blocking keeps a call from
        // elsewhere from entering it twice and emitting SigPipette twice.
        const bool wasBlocked = m_pPipetteButton->blockSignals(true);
        m_pPipetteButton->setChecked(bState);
        m_pPipetteButton->blockSignals(wasBlocked);
    }
    emit SigPipette(bState);
}

void CRawModuleControls::OnSetColor(QColor Color)
{
    const CRawModuleValueContainer* values = m_Host.Values();
    if (!values || values->SpinBoxDescs().GetNum() < 3)
        return;
    // Relies on the first three spin box descriptions standing for red, green and blue in that
    // order. The record is written directly; the boxes follow at the next Update.
    const int components[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i) {
        const SRawModuleSpinBoxDesc& d = values->SpinBoxDescs().Get(i);
        SetValue(d.eValue, Helper::MathPos<int>(d.iMin, d.iMax, components[i]));
    }
    emit SigUpdate(RawModule::eUPDATE_ALL);
}

void CRawModuleControls::OnResetColor()
{
    bool changed = false;
    for (int i = 0; i < m_vSpinBoxes.size() && i < 3; ++i) {
        // Reset is silent, so the value is taken over by hand and one signal covers the three
        // boxes.
        m_vSpinBoxes[i]->Reset(true);
        // TakeOver must stand on the left: with the operands swapped, a changed first box would
        // short-circuit the others and leave their values out of the record.
        changed = TakeOver(m_vSpinBoxes[i]) || changed;
    }
    if (changed)
        emit SigUpdate(RawModule::eUPDATE_ALL);
}

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // Leaving the single-group view for the list opens the groups that hold changes. The flag is
    // used up by the next refresh.
    if (!m_vGroups.isEmpty() && !Helper::MathIsIndexValid(iSelectedGroup, 10))
        m_bOpenModifiedGroups = true;
    m_bUpdateGroupVisibility = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::OnGridEnable(bool bState)
{
    // The grid is view state, so the controls are refreshed and no recalculation is requested.
    m_bGridEnabled = bState;
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::OnGridSize()
{
    if (!m_pGridSizeSlider)
        return;
    m_fGridSize = m_pGridSizeSlider->GetValueFloat();
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::OnGridOpacity()
{
    if (!m_pGridOpacitySlider)
        return;
    m_fGridOpacity = m_pGridOpacitySlider->GetValueFloat();
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::OnCollapseGroup()
{
    // Every group's collapse signal ends here, but a repaint is needed only when the grid appears
    // or vanishes. With the grid on and all groups listed, closing group 7 does that; opening
    // group 3 does not.
    if (IsGridEnabled() == m_bGridDrawn)
        return;
    RawModule::Log("CRawModuleControls::OnCollapseGroup -> Redraw grid.");
    m_bGridDrawn = IsGridEnabled();
    emit SigUpdate(RawModule::eUPDATE_REPAINT);
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    RawModule::Log("CRawModuleControls::OnGroupDefaults: " + QString::number(iGroup));
    if (!Helper::MathIsIndexValid(iGroup, 10))
        return;
    if (!RawModule::Confirm(this,
                            {tr("Bereich zurücksetzen"),
                             tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                             tr("Ja"), tr("Nein")},
                            "CRawModuleControls::OnGroupDefaults() -> Security query suppressed."))
        return;
    SRawModuleData& current = m_Host.CurrentData();
    const CRawModuleValueContainer* values = m_Host.Values();
    if (!values)
        return;
    const auto reset = [&](const auto& table) {
        // Goes through the descriptions rather than the controls, so values for which no control
        // was built are reset too.
        for (int i = 0; i < table.GetNum(); ++i)
            if (table.Get(i).iGroup == iGroup)
                current.SetValue(table.Get(i).eValue, m_DefaultData.GetValue(table.Get(i).eValue));
    };
    reset(values->SliderDescs());
    reset(values->SpinBoxDescs());
    reset(values->CheckBoxDescs());
    // Needs the defaults already written, as it reads the record. It moves the reset positions of
    // all sliders and spin boxes to their current values, not just those of this group.
    SetResetValues();
    emit SigUpdate(RawModule::eUPDATE_ALL);
}
