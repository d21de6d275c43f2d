// The key of one of the selective painter's 32 mask slots: a type (standard,
// composite, texture) and a subtype. The static lists of offered subtypes are
// the product's slot configuration; this product offers none, so no slot is
// enabled. Tests install a configuration through the hook below.
#pragma once

#include <QMetaType>
#include <QVector>

class CSePa_MaskDescription {
public:
    enum EType : int { eTYPE_INVALID = -1, eTYPE_STANDARD = 0, eTYPE_COMPOSITE = 1, eTYPE_TEXTURE = 2 };
    enum ESubType : int {
        eSUB_INVALID = -1,
        eSUB_ORIGINALBLEND = 0,
        eSUB_EXPOSE_POS = 1,
        eSUB_EXPOSE_NEG = 2,
        eSUB_COLORIZE_POS = 3,
        eSUB_COLORIZE_NEG = 4,
        eSUB_HUESHIFT = 5,
        eSUB_SHARPEN = 6,
        eSUB_BLUR = 7,
        eSUB_DETAILS_POS = 8,
        eSUB_DETAILS_NEG = 9,
        eSUB_CONTRAST_POS = 10,
        eSUB_CONTRAST_NEG = 11,
        eSUB_COMPOSITE_1 = 100,
        eSUB_COMPOSITE_2,
        eSUB_COMPOSITE_3,
        eSUB_COMPOSITE_4,
        eSUB_TEXTURE_1 = 200,
        eSUB_TEXTURE_2,
        eSUB_TEXTURE_3,
        eSUB_TEXTURE_4,
        eSUB_TEXTURE_5,
        eSUB_TEXTURE_6,
        eSUB_TEXTURE_7,
        eSUB_TEXTURE_8,
        eSUB_TEXTURE_9,
        eSUB_TEXTURE_10,
        eSUB_TEXTURE_11,
        eSUB_TEXTURE_12,
        eSUB_TEXTURE_13,
        eSUB_TEXTURE_14,
        eSUB_TEXTURE_15,
        eSUB_TEXTURE_16,
    };
    using SubTypeList = QVector<ESubType>;
    // Fills the standard, composite and texture lists in slot order.
    using ConfigurationHook = void (*)(SubTypeList& standard, SubTypeList& composite, SubTypeList& texture);

    EType eType = eTYPE_INVALID;
    ESubType eSubType = eSUB_INVALID;

    CSePa_MaskDescription() { Reset(); }
    CSePa_MaskDescription(EType type, ESubType subType) { Set(type, subType); }
    CSePa_MaskDescription(EType type, unsigned int slot) { Set(type, sSubType(type, slot)); }

    void Reset();
    // Stores the pair only when the subtype is enabled.
    bool Set(EType type, ESubType subType);
    unsigned int MaxSubTypes() const { return sMaxSubTypes(eType); }
    unsigned int SubTypeIdx() const { return sSubTypeIdx(eType, eSubType); }
    bool IsValid() const;
    bool operator==(const CSePa_MaskDescription& o) const { return eType == o.eType && eSubType == o.eSubType; }
    bool operator!=(const CSePa_MaskDescription& o) const { return !(*this == o); }

    static unsigned int sMaxSubTypes(EType type);
    static void sInitSubTypes();
    static void sInitEnable();
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned int slot);
    static unsigned int sNumEnabled(EType type);
    // Slot of a subtype within its type, 0xFFFFFFFF when it has none.
    static unsigned int sSubTypeIdx(EType type, ESubType subType);
    // Subtype of a slot, eSUB_INVALID when the type has no such slot.
    static ESubType sSubType(EType type, unsigned int slot);

    // Installs another slot configuration (null: the product's) and rebuilds
    // the tables on next use. For tests only.
    static void sSetConfigurationHook(ConfigurationHook hook);

private:
    static SubTypeList sm_vSubTypeStandard;
    static SubTypeList sm_vSubTypeComposite;
    static SubTypeList sm_vSubTypeTexture;
    static SubTypeList sm_vEnabled;
    static bool sm_bSubTypesInitialised;
    static bool sm_bEnableInitialised;
    static ConfigurationHook sm_pConfigurationHook;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
