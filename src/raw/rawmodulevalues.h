// The RAW adjust module's registry of its values. "Available" (a control exists)
// is fixed for the whole process when the description tables are built and kept
// in static lists; "active" (usable for the loaded picture, whose shorter
// full-size side must reach a row's minimum) is recomputed per container each
// time the dialog opens. Groups follow their values. The container also owns the
// three description tables and names the ten groups.
#pragma once

#include "raw/rawmoduledesc.h"

#include <QObject>
#include <QSize>
#include <QVector>
#include <functional>

class QWidget;

class CRawModuleValueContainer : public QObject {
    Q_OBJECT
public:
    // The full-size picture size of the loaded series; invalid (-1 × -1) without one.
    using SizeProvider = std::function<QSize()>;

    explicit CRawModuleValueContainer(QWidget* parent);

    static void sSetValueAvailable(SRawModuleData::EValueFloat id);
    static void sSetValueAvailable(SRawModuleData::EValueBool id);
    static void sSetGroupAvailable(int group);
    static bool sIsValueAvailable(SRawModuleData::EValueFloat id);
    static bool sIsValueAvailable(SRawModuleData::EValueBool id);
    static bool sIsGroupAvailable(int group);

    void SetValueActive(SRawModuleData::EValueFloat id);
    void SetValueActive(SRawModuleData::EValueBool id);
    void SetGroupActive(int group);
    bool IsValueActive(SRawModuleData::EValueFloat id) const;
    bool IsValueActive(SRawModuleData::EValueBool id) const;
    bool IsGroupActive(int group) const;

    // Whether a row with this minimum image size may be used for the loaded picture.
    bool IsValueUsable(int minImageSize) const;
    // Recomputes the active values and groups from the tables and the picture size.
    void SetValuesActive();

    // The translated group name; "___UNKNOWN___" outside 0..9.
    static QString sGetGroupName(int group);

    static int sDBG_GetNumberOfAvailableFloatValues();
    static int sDBG_GetNumberOfAvailableBoolValues();
    static int sDBG_GetNumberOfAvailableGroups();
    int DBG_GetNumberOfActiveFloatValues() const { return int(m_vActiveFloatValues.size()); }
    int DBG_GetNumberOfActiveBoolValues() const { return int(m_vActiveBoolValues.size()); }
    int DBG_GetNumberOfActiveGroups() const { return int(m_vActiveGroups.size()); }

    // Replaces the picture-size source (an empty function restores the main window's series).
    static void SetSizeProvider(SizeProvider provider);

    const CRawModuleSliderDescContainer& SliderDescs() const { return m_SliderDescs; }
    const CRawModuleSpinBoxDescContainer& SpinBoxDescs() const { return m_SpinBoxDescs; }
    const CRawModuleCheckBoxDescContainer& CheckBoxDescs() const { return m_CheckBoxDescs; }

    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;

private:
    QVector<SRawModuleData::EValueFloat> m_vActiveFloatValues;
    QVector<SRawModuleData::EValueBool> m_vActiveBoolValues;
    QVector<int> m_vActiveGroups;

    static QVector<SRawModuleData::EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;
};
