/*
 * Keeps two kinds of duplicate-free list: process-wide ones of the values and groups that have a
 * control, and per-container ones of those usable for the loaded picture. The
 * RawModuleSetAvailable overloads fill the first kind from description rows, and SetValuesActive
 * rebuilds the second by filtering the container's three tables. Rows must therefore be registered
 * before SetValuesActive runs, or it skips them. The picture size comes from a replaceable
 * provider, or else from the host's current series.
 */
#include "raw/rawmodulevalues.h"

#include "model/exposureseries.h"
#include "raw/rawmodulehost.h"

#include <QWidget>

QVector<SRawModuleData::EValueFloat> CRawModuleValueContainer::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleValueContainer::vAVAILABLE_BOOL_VALUES;
QVector<int> CRawModuleValueContainer::vAVAILABLE_GROUPS;

namespace {

// The main window's series, through the module's host.
QSize SeriesFullSize()
{
    // Host and series are both checked, since either can be null; the negative size is what
    // IsValueUsable recognises as "no picture".
    const RawModule::IHost* host = RawModule::Host();
    const CExposureSeries* series = host ? host->CurrentSeries() : nullptr;
    if (!series)
        return QSize(-1, -1);
    return QSize(int(series->m_uiWidth), int(series->m_uiHeight));
}

// One provider serves all containers. As a function-local static it is constructed on first use,
// so it does not depend on the initialisation order of other files.
CRawModuleValueContainer::SizeProvider& Provider()
{
    static CRawModuleValueContainer::SizeProvider provider;
    return provider;
}

template <typename T>
void AppendOnce(QVector<T>& list, T v)
{
    if (!list.contains(v))
        list.append(v);
}

} // namespace

// Registers the row's group along with its value; rows sharing a group leave a single group entry.
void RawModuleSetAvailable(const SRawModuleValueFloatDesc& desc)
{
    CRawModuleValueContainer::sSetValueAvailable(desc.eValue);
    CRawModuleValueContainer::sSetGroupAvailable(desc.iGroup);
}

void RawModuleSetAvailable(const SRawModuleValueBoolDesc& desc)
{
    CRawModuleValueContainer::sSetValueAvailable(desc.eValue);
    CRawModuleValueContainer::sSetGroupAvailable(desc.iGroup);
}

CRawModuleValueContainer::CRawModuleValueContainer(QWidget* parent) : QObject(parent) {}

void CRawModuleValueContainer::sSetValueAvailable(SRawModuleData::EValueFloat id) { AppendOnce(vAVAILABLE_FLOAT_VALUES, id); }
void CRawModuleValueContainer::sSetValueAvailable(SRawModuleData::EValueBool id) { AppendOnce(vAVAILABLE_BOOL_VALUES, id); }
void CRawModuleValueContainer::sSetGroupAvailable(int group) { AppendOnce(vAVAILABLE_GROUPS, group); }
bool CRawModuleValueContainer::sIsValueAvailable(SRawModuleData::EValueFloat id) { return vAVAILABLE_FLOAT_VALUES.contains(id); }
bool CRawModuleValueContainer::sIsValueAvailable(SRawModuleData::EValueBool id) { return vAVAILABLE_BOOL_VALUES.contains(id); }
bool CRawModuleValueContainer::sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }

void CRawModuleValueContainer::SetValueActive(SRawModuleData::EValueFloat id) { AppendOnce(m_vActiveFloatValues, id); }
void CRawModuleValueContainer::SetValueActive(SRawModuleData::EValueBool id) { AppendOnce(m_vActiveBoolValues, id); }
void CRawModuleValueContainer::SetGroupActive(int group) { AppendOnce(m_vActiveGroups, group); }
bool CRawModuleValueContainer::IsValueActive(SRawModuleData::EValueFloat id) const { return m_vActiveFloatValues.contains(id); }
bool CRawModuleValueContainer::IsValueActive(SRawModuleData::EValueBool id) const { return m_vActiveBoolValues.contains(id); }
bool CRawModuleValueContainer::IsGroupActive(int group) const { return m_vActiveGroups.contains(group); }

// The new source is read at the next size check; active lists already computed stay as they are
// until SetValuesActive runs again.
void CRawModuleValueContainer::SetSizeProvider(SizeProvider provider) { Provider() = std::move(provider); }

bool CRawModuleValueContainer::IsValueUsable(int minImageSize) const
{
    // A row without a positive minimum is usable even when no picture is loaded, so this test must
    // precede the size lookup.
    if (minImageSize <= 0)
        return true;
    const QSize size = Provider() ? Provider()() : SeriesFullSize();
    if (size.width() < 0 || size.height() < 0)
        return false;
    // The shorter side decides and the bound is inclusive: 6000 × 4000 passes a minimum of 4000
    // but fails 4001.
    return Helper::MathMin<int>(size.width(), size.height()) >= minImageSize;
}

void CRawModuleValueContainer::SetValuesActive()
{
    // The setters only ever add, so without clearing, values allowed by an earlier, larger picture
    // would stay active.
    m_vActiveFloatValues.clear();
    m_vActiveBoolValues.clear();
    m_vActiveGroups.clear();
    // Generic because the tables differ in type; the type of eValue selects the float or bool
    // overloads.
    const auto take = [this](const auto& table) {
        for (int i = 0; i < table.GetNum(); ++i) {
            const auto& d = table.Get(i);
            if (sIsValueAvailable(d.eValue) && IsValueUsable(d.iMinImageSize)) {
                SetValueActive(d.eValue);
                // A group becomes active with its first usable row and stays inactive if it has
                // none.
                SetGroupActive(d.iGroup);
            }
        }
    };
    take(m_SliderDescs);
    take(m_SpinBoxDescs);
    take(m_CheckBoxDescs);
}

QString CRawModuleValueContainer::sGetGroupName(int group)
{
    // The position is the group number, so the order must not change. The bound 10 below has to
    // match the number of names.
    const QString names[] = {tr("Weißabgleich"), tr("Entrauschen / Schärfen"), tr("Farbbalance"), tr("Belichtung"),
                             tr("Detail"),       tr("Farbe"),                  tr("Palette"),     tr("Verzeichnung"),
                             tr("FX"),           tr("Allgemein")};
    return Helper::MathIsIndexValid(group, 10) ? names[group] : QString::fromLatin1(RawModule::pcUNKNOWN);
}

int CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues() { return int(vAVAILABLE_FLOAT_VALUES.size()); }
int CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues() { return int(vAVAILABLE_BOOL_VALUES.size()); }
int CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups() { return int(vAVAILABLE_GROUPS.size()); }
