/*
 * Keeps the RAW module's values in a word block and moves them to and from a QSettings profile.
 * Typed access runs through GetValuePtr, which checks the id and finds its word; floats are then
 * brought into 0..1 on the way in and again on the way out, since Block() and the pointers let
 * callers write raw words. Store and Restore handle the header themselves and pass each value id
 * to a template that asks the container whether the value is active. IsValid is meant for a record
 * that Restore has just filled.
 */
#include "raw/rawmoduledata.h"

#include "app/settingsvalues.h"
#include "raw/rawmoduledesc.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmodulevalues.h"

#include <cmath>

const char* const SRawModuleData::pcHEADER_SECTION = "Header";
const char* const SRawModuleData::pcPARAM_SECTION = "Param";

namespace {

// Expanded from the same list as the enumerators, so an id is also the index of its name. The
// count enumerator has no entry here, which is why an id is checked before it is used as an index.
const char* const kFloatNames[] = {
#define RAW_MODULE_NAME(name) #name,
    RAW_MODULE_FLOAT_VALUES(RAW_MODULE_NAME)
#undef RAW_MODULE_NAME
};
const char* const kBoolNames[] = {
#define RAW_MODULE_NAME(name) #name,
    RAW_MODULE_BOOL_VALUES(RAW_MODULE_NAME)
#undef RAW_MODULE_NAME
};

bool IsFloatId(int id) { return Helper::MathIsIndexValid(id, SRawModuleData::eVALUE_FLOAT_COUNT); }
bool IsBoolId(int id) { return Helper::MathIsIndexValid(id, SRawModuleData::eVALUE_BOOL_COUNT); }

// A finite value clamped into 0..1; anything else becomes the fallback.
float Sanitise(float v, float fallback)
{
    // The finite test has to come first: a NaN fails every comparison, so clamping could not bring
    // it into range. Infinity takes the fallback too, not the nearer limit: 1.7 becomes 1, but
    // +inf becomes the fallback.
    return std::isfinite(v) ? Helper::MathClamp<float>(v, 0.0f, 1.0f) : fallback;
}

// QSettings reads the slash as a group separator, so "Header/strName" is the key strName in the
// group Header.
QString Key(const QString& section, const QString& name) { return section + "/" + name; }

} // namespace

// FloatWord steps over the first flag: eDISTORTION_SCROLLV has id 66 and word 66, while eFX_FOG
// has id 67 and word 68. Writing through the pointer bypasses the clamping of SetValue.
float* SRawModuleData::GetValuePtr(EValueFloat id) { return IsFloatId(id) ? &m_Block.w[FloatWord(id)].f : nullptr; }
const float* SRawModuleData::GetValuePtr(EValueFloat id) const
{
    return IsFloatId(id) ? &m_Block.w[FloatWord(id)].f : nullptr;
}
int32_t* SRawModuleData::GetValuePtr(EValueBool id) { return IsBoolId(id) ? &m_Block.w[BoolWord(id)].i : nullptr; }
const int32_t* SRawModuleData::GetValuePtr(EValueBool id) const
{
    return IsBoolId(id) ? &m_Block.w[BoolWord(id)].i : nullptr;
}

float SRawModuleData::GetValue(EValueFloat id) const
{
    const float* p = GetValuePtr(id);
    // Only the returned number is corrected; the word itself keeps what was written to it.
    return p ? Sanitise(*p, DefaultValue(id)) : 0.0f;
}

void SRawModuleData::SetValue(EValueFloat id, float value)
{
    if (float* p = GetValuePtr(id))
        *p = Sanitise(value, DefaultValue(id));
}

bool SRawModuleData::GetValue(EValueBool id) const
{
    const int32_t* p = GetValuePtr(id);
    // Any non-zero word counts as set, although SetValue writes only 0 or 1.
    return p && *p != 0;
}

void SRawModuleData::SetValue(EValueBool id, bool value)
{
    if (int32_t* p = GetValuePtr(id))
        *p = value ? 1 : 0;
}

QString SRawModuleData::GetValueName(EValueFloat id)
{
    return QString::fromLatin1(IsFloatId(id) ? kFloatNames[id] : RawModule::pcUNKNOWN);
}

QString SRawModuleData::GetValueName(EValueBool id)
{
    return QString::fromLatin1(IsBoolId(id) ? kBoolNames[id] : RawModule::pcUNKNOWN);
}

// GetValue and SetValue pass this as an argument, so for a valid id it runs even when the number
// is finite, and also from the constructor by way of Clr. The table lookup must therefore never
// construct a record, or the two would call each other without end.
float SRawModuleData::DefaultValue(EValueFloat id) { return RawModuleTableDefault(id); }
bool SRawModuleData::DefaultValue(EValueBool id) { return RawModuleTableDefault(id); }

void SRawModuleData::Clr()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName = strHash = QString::fromLatin1(RawModule::pcEMPTY);
    // Zero is written here, not the table default. Together the two loops reach all 75 floats and
    // 2 flags, so no word of a new record is left unset.
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id)
        SetValue(EValueFloat(id), 0.0f);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
        SetValue(EValueBool(id), false);
}

bool SRawModuleData::AreSettingsEqual(const SRawModuleData& other) const
{
    // Compares what GetValue returns, not the raw words: float words of 1.0 and 1.5 both read as 1
    // and are equal, as are flag words 1 and 5.
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id)
        if (!Helper::MathIsEqualFlt(GetValue(EValueFloat(id)), other.GetValue(EValueFloat(id))))
            return false;
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
        if (GetValue(EValueBool(id)) != other.GetValue(EValueBool(id)))
            return false;
    return true;
}

// Raw words are copied without clamping; GetValue corrects them when they are read.
void SRawModuleData::CopySettings(const SRawModuleData& source) { m_Block = source.m_Block; }

void SRawModuleData::Store(QSettings& settings, const CRawModuleValueContainer* values) const
{
    // The header is written even without a container. Nothing is removed from the settings, so a
    // key they already hold for an inactive value stays there.
    const QString header = QString::fromLatin1(pcHEADER_SECTION);
    settings.setValue(Key(header, "iVersionMajor"), iVersionMajor);
    settings.setValue(Key(header, "iVersionMinor"), iVersionMinor);
    settings.setValue(Key(header, "strName"), strName);
    settings.setValue(Key(header, "strHash"), strHash);
    RawModule::Log("SRawModuleData::Store() -> File: " + settings.fileName());
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id)
        WriteToSettings(EValueFloat(id), settings, values);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
        WriteToSettings(EValueBool(id), settings, values);
}

void SRawModuleData::Restore(const QSettings& settings, const SRawModuleData& defaults,
                             const CRawModuleValueContainer* values)
{
    // Runs before the values are read, so `defaults` must be another record; passing this one
    // would leave only zeros to fall back on. Without a container the values stay at these zeros.
    Clr();
    const QString header = QString::fromLatin1(pcHEADER_SECTION);
    // A missing key and text that is no integer both give 0. For the major version that makes
    // IsValid reject the record.
    const auto readInt = [&](const char* key) {
        bool ok = false;
        const int v = settings.value(Key(header, key), 0).toInt(&ok);
        return ok ? v : 0;
    };
    iVersionMajor = readInt("iVersionMajor");
    iVersionMinor = readInt("iVersionMinor");
    // A missing name becomes the marker text, which IsValid refuses.
    strName = settings.value(Key(header, "strName"), QString::fromLatin1(RawModule::pcEMPTY)).toString();
    strHash = settings.value(Key(header, "strHash"), QString::fromLatin1(RawModule::pcEMPTY)).toString();
    RawModule::Log("SRawModuleData::Restore() -> File: " + settings.fileName());
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id)
        ReadFromSettings(EValueFloat(id), settings, defaults, values);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id)
        ReadFromSettings(EValueBool(id), settings, defaults, values);
}

bool SRawModuleData::IsValid(const QString& hash) const
{
    // The first failed test decides and is the only one logged. A record fresh from Clr fails
    // here, because its name is the marker.
    if (strName == QLatin1String(RawModule::pcEMPTY)) {
        RawModule::Log("strName isn't valid: " + strName);
        return false;
    }
    if (strHash != hash) {
        RawModule::Log("strHash isn't valid: " + strHash);
        return false;
    }
    if (iVersionMajor <= 0) {
        RawModule::Log("iVersionMajor isn't valid: " + QString::number(iVersionMajor));
        return false;
    }
    return true;
}

// The type of id selects the float or flag overload of GetValueName, IsValueActive and GetValue,
// so one body serves both enumerations.
template <typename E>
void SRawModuleData::WriteToSettings(E id, QSettings& settings, const CRawModuleValueContainer* values) const
{
    if (!values)
        return;
    const QString key = GetValueName(id);
    if (values->IsValueActive(id)) {
        settings.setValue(Key(QString::fromLatin1(pcPARAM_SECTION), key), QVariant::fromValue(GetValue(id)));
        return;
    }
    RawModule::Log("  SRawModuleData::WriteToSettings() -> Skipping unused value '" + key + "'.");
}

template <typename E>
void SRawModuleData::ReadFromSettings(E id, const QSettings& settings, const SRawModuleData& defaults,
                                      const CRawModuleValueContainer* values)
{
    if (!values)
        return;
    const QString key = GetValueName(id);
    if (values->IsValueActive(id)) {
        // The three-argument ReadFromSettings is one of the static readers, chosen by whether
        // defaults.GetValue returns a float or a bool. The fallback has thus already been through
        // GetValue's clamping.
        SetValue(id, ReadFromSettings(settings, Key(QString::fromLatin1(pcPARAM_SECTION), key), defaults.GetValue(id)));
        return;
    }
    RawModule::Log("  SRawModuleData::ReadFromSettings() -> Skipping unused value '" + key + "' -> Using default.");
    SetValue(id, defaults.GetValue(id));
}

// The template bodies exist only in this source file, so these instantiations let other sources
// link against them.
template void SRawModuleData::WriteToSettings(EValueFloat, QSettings&, const CRawModuleValueContainer*) const;
template void SRawModuleData::WriteToSettings(EValueBool, QSettings&, const CRawModuleValueContainer*) const;
template void SRawModuleData::ReadFromSettings(EValueFloat, const QSettings&, const SRawModuleData&,
                                               const CRawModuleValueContainer*);
template void SRawModuleData::ReadFromSettings(EValueBool, const QSettings&, const SRawModuleData&,
                                               const CRawModuleValueContainer*);

// A finite number clamped to 0..1 (Qt's stored float or any numeric text); "nan", "inf" or other text keep the fallback.
float SRawModuleData::ReadFromSettings(const QSettings& settings, const QString& key, float fallback)
{
    double d = 0.0;
    if (!SettingsValues::ReadFinite(settings, key, &d))
        return fallback;
    // Clamped before the narrowing, so a huge number cannot overflow the float.
    return float(Helper::MathClamp<double>(d, 0.0, 1.0));
}

// "true"/"false" (any case) or a whole number; anything else keeps the fallback.
bool SRawModuleData::ReadFromSettings(const QSettings& settings, const QString& key, bool fallback)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return fallback;
    // A value set in this session can still be a real bool, while one read back from an INI file
    // arrives as text and goes through the parsing below.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // "0" gives false, "2" and "-1" give true; "1.0" is not a whole number to toInt and keeps the
    // fallback.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n != 0 : fallback;
}
