// Slot tables of the mask descriptions. The standard type maps slot and
// subtype one to one whatever the configuration; the composite and texture
// slots are the positions in their lists.
#include "tools/selectivepainter/sepa_maskdescription.h"

#include <algorithm>

CSePa_MaskDescription::SubTypeList CSePa_MaskDescription::sm_vSubTypeStandard;
CSePa_MaskDescription::SubTypeList CSePa_MaskDescription::sm_vSubTypeComposite;
CSePa_MaskDescription::SubTypeList CSePa_MaskDescription::sm_vSubTypeTexture;
// Joins the three lists into one without recording which type an entry came from.
CSePa_MaskDescription::SubTypeList CSePa_MaskDescription::sm_vEnabled;
// The two flags are separate because slot lookups need only the subtype lists, while the enabled
// list is built from them on the first enable query.
bool CSePa_MaskDescription::sm_bSubTypesInitialised = false;
bool CSePa_MaskDescription::sm_bEnableInitialised = false;
CSePa_MaskDescription::ConfigurationHook CSePa_MaskDescription::sm_pConfigurationHook = nullptr;

namespace {
// Larger than any slot count, so a missing slot fails the range test in IsValid without a case of
// its own.
constexpr unsigned int kNone = 0xFFFFFFFFu;
bool isStandardSubType(CSePa_MaskDescription::ESubType s) { return s >= 0 && s <= 11; }
}

void CSePa_MaskDescription::Reset()
{
    eType = eTYPE_INVALID;
    eSubType = eSUB_INVALID;
}

bool CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    // Resetting first means that a refused pair leaves an invalid description, not the previous
    // key.
    Reset();
    if (!sIsEnabled(type, subType))
        return false;
    eType = type;
    eSubType = subType;
    return true;
}

bool CSePa_MaskDescription::IsValid() const
{
    if (eType == eTYPE_INVALID || eSubType == eSUB_INVALID)
        return false;
    // This also rejects pairs that Set lets through. If the hook lists five composites, the fifth
    // has slot 4, and 4 is not below the limit of 4.
    return SubTypeIdx() < MaxSubTypes();
}

unsigned int CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type) {
    case eTYPE_STANDARD: return 12;
    case eTYPE_COMPOSITE: return 4;
    case eTYPE_TEXTURE: return 16;
    default: return 0;
    }
}

void CSePa_MaskDescription::sInitSubTypes()
{
    if (sm_bSubTypesInitialised)
        return;
    // The product offers no subtype of any type.
    sm_vSubTypeStandard = SubTypeList();
    sm_vSubTypeComposite = SubTypeList();
    sm_vSubTypeTexture = SubTypeList();
    // The flag is still false while the hook runs, so the hook must only fill the lists. Building
    // a description from a subtype inside it would enter this method again and call the hook
    // without end.
    if (sm_pConfigurationHook)
        sm_pConfigurationHook(sm_vSubTypeStandard, sm_vSubTypeComposite, sm_vSubTypeTexture);
    sm_bSubTypesInitialised = true;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (sm_bEnableInitialised)
        return;
    sInitSubTypes();
    sm_vEnabled.clear();
    // Entries beyond the type's slot count are dropped: a list of 20 textures adds its first 16, a
    // list of 3 adds all 3.
    const auto append = [](const SubTypeList& list, qsizetype most) {
        for (qsizetype i = 0; i < std::min(list.size(), most); ++i)
            sm_vEnabled.append(list[i]);
    };
    append(sm_vSubTypeStandard, 12);
    append(sm_vSubTypeComposite, 4);
    append(sm_vSubTypeTexture, 16);
    sm_bEnableInitialised = true;
}

// A standard type paired with eSUB_TEXTURE_1 passes here if that texture is offered. IsValid then
// refuses it, because the standard type has no slot for subtype 200.
bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    sInitEnable();
    if (type != eTYPE_STANDARD && type != eTYPE_COMPOSITE && type != eTYPE_TEXTURE)
        return false;
    // The enabled list is flat: the type is only range-checked.
    return sm_vEnabled.contains(subType);
}

bool CSePa_MaskDescription::sIsEnabled(EType type, unsigned int slot) { return sIsEnabled(type, sSubType(type, slot)); }

unsigned int CSePa_MaskDescription::sNumEnabled(EType type)
{
    unsigned int n = 0;
    // An invalid type has a slot count of 0, so the loop does not run and the result is 0.
    for (unsigned int slot = 0; slot < sMaxSubTypes(type); ++slot)
        n += sIsEnabled(type, slot) ? 1 : 0;
    return n;
}

unsigned int CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    sInitSubTypes();
    switch (type) {
    // The number is the slot itself, so eSUB_SHARPEN gives 6 even when it is not offered. Whether
    // it may be used is decided by sIsEnabled.
    case eTYPE_STANDARD: return isStandardSubType(subType) ? unsigned(subType) : kNone;
    case eTYPE_COMPOSITE: {
        const qsizetype i = sm_vSubTypeComposite.indexOf(subType);
        return i < 0 ? kNone : unsigned(i);
    }
    case eTYPE_TEXTURE: {
        const qsizetype i = sm_vSubTypeTexture.indexOf(subType);
        return i < 0 ? kNone : unsigned(i);
    }
    default: return kNone;
    }
}

CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned int slot)
{
    // The lists must be filled before they are read, since this may be the first call made on the
    // class.
    sInitSubTypes();
    switch (type) {
    case eTYPE_STANDARD: return slot <= 11 ? ESubType(slot) : eSUB_INVALID;
    case eTYPE_COMPOSITE: return slot < unsigned(sm_vSubTypeComposite.size()) ? sm_vSubTypeComposite[slot] : eSUB_INVALID;
    case eTYPE_TEXTURE: return slot < unsigned(sm_vSubTypeTexture.size()) ? sm_vSubTypeTexture[slot] : eSUB_INVALID;
    default: return eSUB_INVALID;
    }
}

void CSePa_MaskDescription::sSetConfigurationHook(ConfigurationHook hook)
{
    sm_pConfigurationHook = hook;
    // Both flags must be cleared. With only the first one reset, sInitEnable would return early
    // and keep the enabled list of the previous configuration.
    sm_bSubTypesInitialised = false;
    sm_bEnableInitialised = false;
}
