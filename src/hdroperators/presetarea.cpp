// The HDR preset table, the entries offered and applying and checking a preset.
#include "hdroperators/presetarea.h"

#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorkeys.h"
#include "hdroperators/operatorlist.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace {
// Combo index i shows entry i and applies table row i + 1.
const char* const kPresetTexts[HDROperatorPresetArea::PRESET_ROWS - 1] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
};

int OperatorRowOf(const float* preset) { return int(std::trunc(preset[0])); }

const float* PresetOf(int index)
{
    // The clamp keeps every index inside the table. A combo box without a selection reports -1,
    // which leads to table row 0 and its operator -1. Index 3 leads to table row 4, which is
    // operator 1 with the values 0.01, 0.5, 0, 0.5 and 0.2.
    return HDROperatorPresetArea::HDRpresets[std::clamp(index + 1, 0, HDROperatorPresetArea::PRESET_ROWS - 1)];
}
} // namespace

// Column 0 is the operator row, columns 1 to 5 are the values for its slider slots 0 to 4. Two
// orders must be kept when rows are added. Table row i + 1 belongs to text i, so both tables grow
// at the same place. The operator rows must also ascend, because FillPresetEntries() leaves out
// presets of unlisted operators while PresetOf() counts combo entries as table rows; a gap in the
// middle would shift every later entry to the wrong preset.
const float HDROperatorPresetArea::HDRpresets[PRESET_ROWS][6] = {
    {-1.f, 0.f, 0.f, 0.f, 0.f, 0.f},
    {0.f, 0.01f, 0.f, 0.2f, 0.5f, 0.f},
    {1.f, 0.01f, 0.5f, 0.f, 0.5f, 0.f},
    {1.f, 0.01f, 0.5f, 0.f, 0.5f, 0.1f},
    {1.f, 0.01f, 0.5f, 0.f, 0.5f, 0.2f},
    {1.f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {2.f, 0.01f, 0.5f, 0.f, 0.5f, 0.f},
    {2.f, 0.01f, 0.5f, 0.f, 0.5f, 0.1f},
    {2.f, 0.01f, 0.5f, 0.f, 0.5f, 0.2f},
    {2.f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {3.f, 0.01f, 0.2f, 0.f, 0.5f, 0.25f},
    {3.f, 0.01f, 0.2f, 0.f, 0.5f, 0.5f},
    {3.f, 0.01f, 0.2f, 0.1f, 0.5f, 1.f},
    {4.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {4.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {4.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {5.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {5.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {5.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {6.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {6.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {6.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {7.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {7.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {7.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {8.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {8.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {8.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {9.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {9.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {9.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {10.f, 0.01f, 0.5f, 0.f, 0.5f, 0.f},
    {10.f, 0.01f, 0.5f, 0.f, 0.5f, 0.1f},
    {10.f, 0.01f, 0.5f, 0.f, 0.5f, 0.2f},
    {10.f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {11.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {11.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {11.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {12.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {12.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {12.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {13.f, 0.01f, 0.5f, 0.f, 0.5f, 0.f},
    {13.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {13.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {13.f, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f},
    {14.f, 0.01f, 0.5f, 0.f, 0.5f, 0.25f},
    {14.f, 0.01f, 0.5f, 0.f, 0.5f, 0.5f},
    {14.f, 0.01f, 0.5f, 0.f, 0.5f, 0.75f},
    {14.f, 0.01f, 0.5f, 0.1f, 0.5f, 1.f},
    {15.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {15.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {15.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {16.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {16.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {16.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {17.f, 0.5f, 0.5f, 0.f, 0.f, 0.25f},
    {17.f, 0.5f, 0.5f, 0.f, 0.f, 0.5f},
    {17.f, 0.5f, 0.5f, 0.f, 0.f, 1.f},
    {18.f, 0.5f, 0.5f, 0.f, 0.f, 0.25f},
    {18.f, 0.5f, 0.5f, 0.f, 0.f, 0.5f},
    {18.f, 0.5f, 0.5f, 0.f, 0.f, 1.f},
    {19.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {19.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {19.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {20.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {20.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {20.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {21.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {21.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {21.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {22.f, 0.75f, 0.f, 0.f, 0.f, 0.25f},
    {22.f, 0.75f, 0.f, 0.f, 0.f, 0.5f},
    {22.f, 0.75f, 0.f, 0.f, 0.f, 1.f},
    {23.f, 0.f, 0.6f, 0.f, 0.f, 0.05f},
    {23.f, 0.05f, 0.6f, 0.f, 0.f, 0.1f},
    {23.f, 0.1f, 0.6f, 0.f, 0.f, 0.2f},
    {24.f, 0.f, 0.6f, 0.f, 0.f, 0.05f},
    {24.f, 0.05f, 0.6f, 0.f, 0.f, 0.1f},
    {24.f, 0.1f, 0.6f, 0.f, 0.f, 0.2f},
};

// The operator area must already have its list filled, since the number of operators decides which
// presets are offered. The area is only pointed to here, and it has to outlive the use of this
// group's slots.
HDROperatorPresetArea::HDROperatorPresetArea(HDROperatorArea* operators, QWidget* parent)
    : HDROperatorGroup(Tr("HDR Presets"), "tooltip HDRPreset Groupbox", parent), m_pOperators(operators)
{
    setFixedHeight(50);
    Layout()->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this);
    m_pPresetComboBox->setFixedWidth(282);
    m_pPresetComboBox->setMaxVisibleItems(41);
    Layout()->addWidget(m_pPresetComboBox);
    // The entries must exist before ResetPreset() selects one of them by index.
    FillPresetEntries();
    ResetPreset();
    // Connected last on purpose: adding the first item and selecting the start entry both change
    // the current index, and with the connection in place each would already write preset values
    // into the sliders.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorPresetArea::comboBoxIndexChanged);
}

void HDROperatorPresetArea::FillPresetEntries()
{
    // The texts are stored untranslated and go through Tr() only here. Because the table ascends
    // by operator, the presets left out are all at its end: with 15 operators (rows 0 to 14) the
    // first 48 presets are offered, and combo index 47 still meets table row 48, the last one of
    // operator 14.
    for (int k = 0; k < PRESET_ROWS - 1; ++k)
        if (OperatorRowOf(HDRpresets[k + 1]) < m_pOperators->GetHDRAlgorithmAmount())
            m_pPresetComboBox->addItem(Tr(kPresetTexts[k]));
}

// Runs for changes made by the user and by code alike, because currentIndexChanged does not tell
// them apart. It writes the sliders, then selects the operator, and reports last, so that a
// receiver of presetApplied() finds both in place.
void HDROperatorPresetArea::comboBoxIndexChanged(int index)
{
    const float* preset = PresetOf(index);
    const int o = OperatorRowOf(preset);
    // Covers table row 0 with its operator -1, reached when the combo box has no selection, and
    // operators the catalogue does not list. Nothing is changed or reported then.
    if (o < 0 || o >= m_pOperators->GetHDRAlgorithmAmount())
        return;
    // Slot i takes column i + 1. Index 0 selects operator 0 and sets slots 0 to 4 to 0.01, 0, 0.2,
    // 0.5 and 0. A slot without a slider is skipped along with its value, and slots from 5 up are
    // not touched.
    for (int i = 0; i < 5; ++i)
        if (HDRSlider* s = m_pOperators->Slider(o, i))
            s->SetValueF(preset[i + 1]);
    // The list signals a row change only when the row differs, so switching between two presets of
    // one operator moves just the sliders. The signal below therefore goes out in both cases.
    m_pOperators->m_pOperatorList->setCurrentRow(o);
    emit presetApplied();
}

// Compares the panel with the preset shown in the combo box, looking at the same five slots that
// comboBoxIndexChanged() writes. Both loops have to cover the same slots, or a preset could count
// as changed right after it was applied.
bool HDROperatorPresetArea::IsChangedToPreset() const
{
    const float* preset = PresetOf(m_pPresetComboBox->currentIndex());
    const int o = OperatorRowOf(preset);
    bool changed = false;
    // Table row 0 names no operator, so there are no sliders to compare and the operator test
    // below decides alone.
    if (o >= 0) {
        for (int i = 0; i < 5; ++i) {
            // Slots without a slider cannot differ. The negated equality also counts a NaN as
            // changed.
            const HDRSlider* s = m_pOperators->Slider(o, i);
            // Exact: a stored fraction reads back unchanged after SetValueF.
            if (s && !(s->GetValueF() == preset[i + 1]))
                changed = true;
        }
    }
    // Another selected operator counts as a change even if the sliders still match: with combo
    // index 3, which belongs to operator 1, selecting operator 2 is enough.
    if (o != m_pOperators->GetCurrentHDRAlgorithmIndex())
        return true;
    return changed;
}

// Meant to run after an edit to the sliders or the operator selection; while the panel still
// matches the preset, the combo box keeps its entry.
void HDROperatorPresetArea::CheckPreset()
{
    if (IsChangedToPreset())
        ShowFirstEntry();
}

// This is the combo class's own SetCurrentIndex(), not Qt's setCurrentIndex(). Qt's would emit
// currentIndexChanged on a change, and comboBoxIndexChanged() would then overwrite the user's
// sliders with preset 0.
void HDROperatorPresetArea::ShowFirstEntry() { m_pPresetComboBox->SetCurrentIndex(0, true); }

void HDROperatorPresetArea::ResetPreset()
{
    const std::string line(36, '-');
    std::cout << line << "\n" << "HDROperatorDockWidget::ResetPreset()" << "\n" << line << std::endl;
    // Index 3 is the "Entropie weich" preset of operator 1. Once the constructor has connected the
    // signal, a change to it also applies the preset. If index 3 is already current, Qt emits
    // nothing and the sliders stay as they are, so this call alone does not guarantee the preset's
    // values.
    m_pPresetComboBox->setCurrentIndex(3);
}

void HDROperatorPresetArea::SaveKeys(QSettings& s) const
{
    // What is stored is the combo index, neither the text nor the operator. Inserting or
    // reordering table rows therefore changes which preset an existing project or profile refers
    // to.
    s.setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
}

void HDROperatorPresetArea::LoadKeys(QSettings& s)
{
    // A missing or unreadable key counts as index 0, the first preset.
    const int preset = HDROperators::ReadInt(s, "OperatorDock/Preset").value_or(0);
    // The index is checked against the entries actually offered, which depend on the catalogue:
    // with 48 entries a stored 60 falls back to 0. With signals enabled, a change of index also
    // applies the preset, overwriting slots 0 to 4 of its operator and the selected row, so
    // operator values loaded before this call could be lost.
    m_pPresetComboBox->setCurrentIndex(preset >= 0 && preset < m_pPresetComboBox->count() ? preset : 0);
}
