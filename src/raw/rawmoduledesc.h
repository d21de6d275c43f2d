// The descriptions the RAW adjust controls are built from: which value of the
// record a control edits, its group, the smallest image side from which it may
// be used, its integer range and default, and its texts. Three tables hold them
// (sliders, spin boxes, check boxes); each table is a container filled once by
// its constructor from a data array (rawmoduletables.cpp), and the controls
// panel walks the rows in order. Adding a row with the availability flag marks
// its value and group available in the value container's process-wide lists.
#pragma once

#include "raw/rawmoduledata.h"
#include "widgets/GUI_HelperMath.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

template <typename E>
struct SRawModuleValueDesc {
    E eValue = E(-1);
    int iGroup = -1;
    int iMinImageSize = -1;
};

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;

    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max, int def)
        : SRawModuleValueDesc<SRawModuleData::EValueFloat>(desc), iMin(min), iMax(max), iDefault(def)
    {
    }
    // The default as a position 0..1 in iMin..iMax; 0 for an empty range.
    float GetDefaultRel() const { return Helper::MathPos<int>(iMin, iMax, iDefault); }
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool bDefault = false;

    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& desc, bool def)
        : SRawModuleValueDesc<SRawModuleData::EValueBool>(desc), bDefault(def)
    {
    }
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    int iSpaceAbove = 0;
    QString strGradientStops = QStringLiteral("");
    QString strTitle = QStringLiteral("");
    QString strLabelLeft = QStringLiteral("");
    QString strLabelRight = QStringLiteral("");
    QString strUnit = QStringLiteral("");
    QString strToolTip = QStringLiteral("");

    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max, int def,
                         int spaceAbove, const QString& title, const QString& left, const QString& right,
                         const QString& unit, const QString& gradientStops, const QString& toolTip)
        : SRawModuleValueFloatDesc(desc, min, max, def), iSpaceAbove(spaceAbove), strGradientStops(gradientStops),
          strTitle(title), strLabelLeft(left), strLabelRight(right), strUnit(unit), strToolTip(toolTip)
    {
    }
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    QString strStyleSheet = QStringLiteral("");
    QString strToolTip = QStringLiteral("");

    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& desc, int min, int max, int def,
                          const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(desc, min, max, def), strStyleSheet(styleSheet), strToolTip(toolTip)
    {
    }
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    int iSpaceAbove = 0;
    QString strTitle = QStringLiteral("");
    QString strToolTip = QStringLiteral("");

    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& desc, bool def, int spaceAbove,
                           const QString& title, const QString& toolTip)
        : SRawModuleValueBoolDesc(desc, def), iSpaceAbove(spaceAbove), strTitle(title), strToolTip(toolTip)
    {
    }
};

// Marks a described value and its group available (the value container's lists).
void RawModuleSetAvailable(const SRawModuleValueFloatDesc& desc);
void RawModuleSetAvailable(const SRawModuleValueBoolDesc& desc);

// One table of descriptions, in insertion order; Get hands out a default row for a bad index.
template <typename T>
class CRawModuleDescContainer : public QObject {
public:
    CRawModuleDescContainer() : QObject(nullptr) {}

    // Appends a copy; with `available` the row's value and group become available.
    void Add(const T& desc, bool available)
    {
        m_vDescs.append(desc);
        if (available)
            RawModuleSetAvailable(desc);
    }
    const T& Get(int i) const { return Helper::MathIsIndexValid(i, GetNum()) ? m_vDescs[i] : m_Default; }
    int GetNum() const { return int(m_vDescs.size()); }

private:
    T m_Default;
    QVarLengthArray<T, 256> m_vDescs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// The numeric part of the slider and spin-box tables, without building a container:
// the relative default of a float value and the default of a flag (both 0 when no row).
float RawModuleTableDefault(SRawModuleData::EValueFloat id);
bool RawModuleTableDefault(SRawModuleData::EValueBool id);
