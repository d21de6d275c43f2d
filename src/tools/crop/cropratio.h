// The crop window's aspect ratio: the kind the user chose (free, the image's own
// ratio, typed values or one of 69 presets) and the two side values A (width)
// and B (height). Ratio() is what the crop keeps: A / B, or -1 when free.
#pragma once

#include <QMetaType>

class CAspectRatio {
public:
    // Combo rows rely on the order: 0, 1 and 2 are always the first rows.
    enum ERatios : int {
        eFREE, eFREE_AB_FIXED, eFREE_AB, eFOTO_10x7, eFOTO_7x10, eFOTO_13x9,
        eFOTO_9x13, eFOTO_13x10, eFOTO_10x13, eFOTO_15x10, eFOTO_10x15, eFOTO_18x13,
        eFOTO_13x18, eFOTO_19x13, eFOTO_13x19, eFOTO_24x18, eFOTO_18x24, eFOTO_30x20,
        eFOTO_20x30, eMITTELFORMAT_KLEINST, eMITTELFORMAT_KLEINST_HOCH, eMITTELFORMAT_KLASSISCH, eMITTELFORMAT_RECHTECKIG, eMITTELFORMAT_RECHTECKIG_HOCH,
        eMITTELFORMAT_GROSS, eMITTELFORMAT_GROSS_HOCH, ePOCKET_FILM, ePOCKET_FILM_HOCH, eINSTAMATIC_FILM, eKLEINBILD_HALBFORMAT,
        eMINOX_FILM, eMINOX_FILM_HOCH, ePORTRAET_2x1, ePORTRAET_1x2, ePORTRAET_3x2, ePORTRAET_2x3,
        ePORTRAET_4x3, ePORTRAET_3x4, eDIN_A4, eDIN_A4_HOCH, eDIN_B4, eDIN_B4_HOCH,
        eDIN_C4, eDIN_C4_HOCH, eDIN_D4, eDIN_D4_HOCH, eGOLDENER_SCHNITT, eGOLDENER_SCHNITT_HOCH,
        ePOSTKARTE, ePOSTKARTE_HOCH, ePOSTKARTE_GROSS, ePOSTKARTE_GROSS_HOCH, ePOSTKARTE_US, ePOSTKARTE_US_HOCH,
        ePOSTKARTE_US_GROSS, ePOSTKARTE_US_GROSS_HOCH, eMONITOR_3x2, eMONITOR_2x3, eMONITOR_4x3, eMONITOR_3x4,
        eMONITOR_5x3, eMONITOR_3x5, eMONITOR_5x4, eMONITOR_4x5, eMONITOR_16x9, eMONITOR_9x16,
        eMONITOR_16x10, eMONITOR_10x16, eMONITOR_17x10, eMONITOR_10x17, eMONITOR_25x16, eMONITOR_16x25,
    };
    static constexpr int iRATIO_COUNT = 72;
    static const float fASPECT_VALUE_MIN;
    static const float fASPECT_VALUE_MAX;

    // One row of the preset list: the text pieces of its combo entry and its sides.
    struct SPreset {
        ERatios eRatio;
        const char* pKey;     // translated in the context CCropWindow
        const char* pLiteral; // shown untranslated after the key; may be empty
        bool bUpright;        // " (hoch)" follows
        float fA, fB;         // what Set(ERatios) passes on (not used for eFREE_AB_FIXED)
    };
    // The row of a kind, or null for a value outside 0..71.
    static const SPreset* Preset(int iRatio);
    // True for the first kind of each combo group after the first group.
    static bool StartsGroup(int iRatio);

    CAspectRatio();
    void Reset();
    void Set(ERatios eRatio);
    void Set(float fA, float fB, ERatios eRatio);
    void SetValue(unsigned int uiIdx, float fValue);
    float GetValue(unsigned int uiIdx) const;
    float Ratio() const;
    bool InputAvailable() const;
    void SetFixedAB(float fA, float fB);
    ERatios Kind() const { return m_eRatio; }

private:
    ERatios m_eRatio = eFREE;
    float m_fFixedA = 1.f;
    float m_fFixedB = 1.f;
    float m_afValue[2] = {1.f, 1.f};
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)
