// The panel's project keys ("OperatorDock/...") and the stand-alone profile
// files: the same keys after five version keys.
//
// Values from a file are hostile: a row out of range keeps the default, a
// non-finite fraction takes the key's default and a boolean that is neither
// true nor false counts as missing.
#include "hdroperators/hdroperatordockwidget.h"

#include "pipeline/versionfold.h"
#include "hdroperators/operatorlist.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <cmath>
#include <optional>

namespace {
// Saving and loading share these names. Changing one makes the value in existing projects and
// profiles count as missing.
const char* const kDeGhostGroup = "OperatorDock/m_pDeGhostGroupBox";
const char* const kDeGhostLocal = "OperatorDock/m_pDeGhostLocalCheckBox";
const char* const kDeGhostMethod = "OperatorDock/m_pDeGhostLocalComboBox";
const char* const kDeGhostBlend = "OperatorDock/m_pDeGhostBlendSlider";
const char* const kDeGhostSharp = "OperatorDock/m_pDeGhostSlider";
const char* const kDeGhostPanorama = "OperatorDock/m_pDeGhostPanoramaCheckBox";

// Builds a zero-padded key, so row 3 and slot 4 give "OperatorDock/Operator0003/Parameter0004".
// Rows are positions in the operator list, so the stored values depend on its order.
QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// A finite float, or nothing for a missing or unreadable value.
std::optional<float> ReadFloat(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    bool ok = false;
    const float v = s.value(key).toFloat(&ok);
    // The conversion accepts text such as "nan" or "inf", so a successful parse alone is not
    // enough.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// An integer, or nothing for a missing or unreadable value.
std::optional<int> ReadInt(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// true/false (and 1/0); anything else is treated as missing.
std::optional<bool> ReadBool(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    const QVariant v = s.value(key);
    // A value may still be a real bool, while one parsed from an INI file arrives as text. Text is
    // trimmed and lowered first: " TRUE " is read as true, "yes" or "2" as missing.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// For sliders whose default is their own centre value instead of a fixed number.
void SetSliderOrCentre(HDRSlider* slider, const std::optional<float>& value)
{
    if (value)
        slider->SetValueF(*value);
    else
        slider->SetToCenterValue();
}
} // namespace

void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&) { SaveState(settings); }

// Writes the keys shared by projects and profiles. The fusion and metric boxes are not stored, and
// LoadState sets them back to their first entries.
void HDROperatorDockWidget::SaveState(QSettings& s) const
{
    s.setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
    s.setValue("OperatorDock/Operator", m_pOperatorList->currentRow());
    for (int row = 0; row < m_Sliders.size(); ++row)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (const HDRSlider* slider = m_Sliders[row][slot])
                s.setValue(ParameterKey(row, slot), slider->GetValueF());
    s.setValue("OperatorDock/Sigmoid", m_pSigmoidSlider->GetValueF());
    s.setValue("OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider->GetValueF());
    s.setValue("OperatorDock/DepthInverted", m_pDepthmapInvertButton->isChecked());
    s.setValue(kDeGhostGroup, m_pDeGhostGroupBox->isChecked());
    s.setValue(kDeGhostLocal, m_pDeGhostLocalCheckBox->isChecked());
    s.setValue(kDeGhostMethod, m_pDeGhostLocalComboBox->currentIndex());
    s.setValue(kDeGhostBlend, m_pDeGhostBlendSlider->GetValueF());
    s.setValue(kDeGhostSharp, m_pDeGhostSlider->GetValueF());
    s.setValue(kDeGhostPanorama, m_pDeGhostPanoramaCheckBox->isChecked());
}

// Blocks the panel's own signals during loading, so the many single changes do not each request a
// merge. The child widgets still signal, and the panel's handlers may run. Nobody is told when
// loading ends, so the caller has to start any update itself.
void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    const bool wasBlocked = blockSignals(true);
    LoadState(settings);
    blockSignals(wasBlocked);
}

// Sets each control whether its key exists or not, so an empty settings object gives defaults
// instead of leaving the previous project's values.
void HDROperatorDockWidget::LoadState(QSettings& s)
{
    for (int row = 0; row < m_Sliders.size(); ++row)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (HDRSlider* slider = m_Sliders[row][slot])
                slider->SetValueF(ReadFloat(s, ParameterKey(row, slot)).value_or(0.0f));
    const int row = ReadInt(s, "OperatorDock/Operator").value_or(0);
    // A row equal to the count is already out of range: with 12 operators, 11 is the last valid
    // row and 12 selects row 0.
    m_pOperatorList->setCurrentRow(row >= 0 && row < m_pOperatorList->count() ? row : 0);
    const int preset = ReadInt(s, "OperatorDock/Preset").value_or(0);
    m_pPresetComboBox->setCurrentIndex(preset >= 0 && preset < m_pPresetComboBox->count() ? preset : 0);
    SetSliderOrCentre(m_pSigmoidSlider, ReadFloat(s, "OperatorDock/Sigmoid"));
    // Has to follow the slider, because the picture is drawn from the slider's value.
    UpdateHDRSigmoidLabel();
    SetSliderOrCentre(m_pDepthmapSmoothSlider, ReadFloat(s, "OperatorDock/DepthSmooth"));
    m_pDepthmapInvertButton->setChecked(ReadBool(s, "OperatorDock/DepthInverted").value_or(false));
    m_pMetricComboBox->SetCurrentIndex(0, true);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    // Brings the mode buttons and the metric controls in line with the index just set.
    SetHdrFusionButtonState();
    LoadDeGhostState(s);
}

// Loads the de-ghosting values as one unit and hands them to the image preparation window once, at
// the end.
void HDROperatorDockWidget::LoadDeGhostState(QSettings& s)
{
    QWidget* blocked[] = {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                          m_pDeGhostPanoramaCheckBox};
    // The handlers of these controls copy to the other window and request a merge. Running them
    // after each line would pass on a mixture of old and new values.
    for (QWidget* w : blocked)
        w->blockSignals(true);
    m_pDeGhostGroupBox->setChecked(ReadBool(s, kDeGhostGroup).value_or(false));
    // A missing key switches the local option on and, below, selects method 2; an invalid method
    // index also becomes 2.
    m_pDeGhostLocalCheckBox->setChecked(ReadBool(s, kDeGhostLocal).value_or(true));
    const int method = ReadInt(s, kDeGhostMethod).value_or(2);
    m_pDeGhostLocalComboBox->setCurrentIndex(method >= 0 && method < m_pDeGhostLocalComboBox->count() ? method : 2);
    SetSliderOrCentre(m_pDeGhostBlendSlider, ReadFloat(s, kDeGhostBlend));
    SetSliderOrCentre(m_pDeGhostSlider, ReadFloat(s, kDeGhostSharp));
    // This value has no default: without a readable key the check box keeps its current state.
    if (const std::optional<bool> panorama = ReadBool(s, kDeGhostPanorama))
        m_pDeGhostPanoramaCheckBox->setChecked(*panorama);
    // This is a direct call to the host, so it gets through even while LoadProject blocks the
    // panel's signals. It must come after the last value is set.
    CopyDeGhostToRawDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    for (QWidget* w : blocked)
        w->blockSignals(false);
}

// The settings object writes the file at the latest when it is destroyed at the end of this
// method. The version keys are the ones IsProfileCompatible tests, so a change there has to keep
// both in step.
void HDROperatorDockWidget::SaveProfile(const QString& path)
{
    QSettings s(path, QSettings::IniFormat);
    s.setValue("VersionMajor", 1);
    s.setValue("VersionMinor", 21);
    s.setValue("VersionBuild", 2653);
    s.setValue("VersionFamily", 5);
    s.setValue("VersionVersion", 200);
    SaveState(s);
}

// Goes through LoadProject and so emits nothing from the panel. The result is the selected row
// after the range check, which lets the caller refresh for that operator.
int HDROperatorDockWidget::LoadProfile(const QString& path)
{
    // Only a regular file is read; anything else loads as an empty profile.
    const QFileInfo info(path);
    QSettings s(info.isFile() ? path : QString(), QSettings::IniFormat);
    LoadProject(s, QString());
    return m_pOperatorList->currentRow();
}

// Returns 1 for a usable profile, -1 for no regular file or another family, -2 for another format
// and -3 for a version at or above the limit. The tests run in this order, so the first mismatch
// decides. It only reads, and the panel stays as it is.
int HDROperatorDockWidget::IsProfileCompatible(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    const QSettings s(path, QSettings::IniFormat);
    const int64_t v = FoldVersion(ReadInt(s, "VersionMajor").value_or(0), ReadInt(s, "VersionMinor").value_or(0),
                                  ReadInt(s, "VersionBuild").value_or(0), 100000000, 100000);
    // A missing family gives -1 and a missing format 0, so a file without version keys is rejected
    // at the family test.
    const int family = ReadInt(s, "VersionFamily").value_or(-1);
    const int format = ReadInt(s, "VersionVersion").value_or(0);
    if (family != 5)
        return -1;
    if (format != 200)
        return -2;
    // With the last two arguments of the fold as weights for major and minor, SaveProfile's
    // 1.21.2653 gives 100000000 + 2100000 + 2653 = 102102653, just below this limit.
    if (v >= 102102654)
        return -3;
    return 1;
}
