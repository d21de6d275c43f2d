// HDROperatorPresetArea: the HDR presets of the operator panel, "HDR Presets".
// A fixed table gives each entry an operator row and five slider fractions;
// choosing an entry sets that operator's sliders, selects its row and is reported
// through presetApplied(). The combo box falls back to its first entry when the
// panel no longer shows the preset of the current entry.
#pragma once

#include "hdroperators/operatorgroup.h"

class HDROperatorArea;
class QSettings;
namespace GUI {
class CComboBox;
}

class HDROperatorPresetArea : public HDROperatorGroup {
    Q_OBJECT
public:
    static constexpr int PRESET_ROWS = 79;
    // Row 0 stands for no entry; row i + 1 belongs to combo index i.
    static const float HDRpresets[PRESET_ROWS][6];

    // Offers the entries whose operator is listed and chooses the default entry;
    // only then does a choice apply its preset.
    HDROperatorPresetArea(HDROperatorArea* operators, QWidget* parent);

    // Whether the sliders or the row differ from the current entry's preset.
    bool IsChangedToPreset() const;
    // Shows the first entry, without applying it, when the preset was left.
    void CheckPreset();
    // Shows the first entry without applying it.
    void ShowFirstEntry();
    // Prints a marker line and chooses "HDR Preset Entropie weich".
    void ResetPreset();

    // The key "OperatorDock/Preset"; loading an entry applies it.
    void SaveKeys(QSettings& s) const;
    void LoadKeys(QSettings& s);

    GUI::CComboBox* m_pPresetComboBox = nullptr;

signals:
    void presetApplied();

public slots:
    void comboBoxIndexChanged(int index);

private:
    void FillPresetEntries();
    HDROperatorArea* m_pOperators;
};
