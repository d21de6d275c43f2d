// The RAW adjust module's settings record: the 77-word block the series takes
// (MP_RAWADJUST_DATA, held as the record's first member, so the block handed on
// is the record's own words) and the identity of the camera profile the values
// belong to. Values are addressed by two enumerations whose names are also the
// keys of a profile file; float n lies in word n up to the distortion values and
// in word n + 1 after the first flag. Every float is its control's position
// normalised to 0..1, every flag 0 or 1.
//
// The file side (Store, Restore, IsValid) writes and reads one profile through a
// QSettings object; only the values the value container reports active take part.
#pragma once

#include "model/rawadjustdata.h"

#include <QSettings>
#include <QString>

class CRawModuleValueContainer;

namespace RawModule {
// Marker texts for an unset and for an unknown name.
inline constexpr const char* pcEMPTY = "___EMPTY___";
inline constexpr const char* pcUNKNOWN = "___UNKNOWN___";
} // namespace RawModule

// One list of the float values, in enumeration order; it names the enumerators,
// the keys and the word checks below.
#define RAW_MODULE_FLOAT_VALUES(X)                                                                                   \
    X(eWHITEBALANCE_TEMPERATURE) X(eWHITEBALANCE_RED) X(eWHITEBALANCE_GREEN) X(eWHITEBALANCE_BLUE)                    \
    X(eDENOISE_QUALITY) X(eDENOISE_NOISE) X(eDENOISE_COLORCLOUDS) X(eDENOISE_BANDING) X(eDENOISE_SMOOTH)              \
    X(eDENOISE_HOTPIXEL) X(eDENOISE_SHARPEN)                                                                          \
    X(eCOLORBALANCE_CR) X(eCOLORBALANCE_MG) X(eCOLORBALANCE_YB)                                                       \
    X(eCOLORBALANCE_WHITE) X(eCOLORBALANCE_WHITE_CR) X(eCOLORBALANCE_WHITE_MG) X(eCOLORBALANCE_WHITE_YB)              \
    X(eCOLORBALANCE_BLACK) X(eCOLORBALANCE_BLACK_CR) X(eCOLORBALANCE_BLACK_MG) X(eCOLORBALANCE_BLACK_YB)              \
    X(eEXPOSE_BRILLIANCE) X(eEXPOSE_GAMMA) X(eEXPOSE_DYN_BRIGHTNESS) X(eEXPOSE_CONTRAST) X(eEXPOSE_SHADOWS)           \
    X(eEXPOSE_LIGHTS) X(eEXPOSE_BLACKPOINT) X(eEXPOSE_WHITEPOINT)                                                     \
    X(eDETAIL_CLARITY) X(eDETAIL_CLARITY_SHADOWS) X(eDETAIL_CLARITY_MIDTONES) X(eDETAIL_CLARITY_LIGHTS)               \
    X(eDETAIL_MICRODETAIL) X(eDETAIL_MICRODETAIL_SHADOWS) X(eDETAIL_MICRODETAIL_MIDTONES)                             \
    X(eDETAIL_MICRODETAIL_LIGHTS)                                                                                     \
    X(eCOLOR_CA_GREEN) X(eCOLOR_CA_BLUE) X(eCOLOR_CA_RED) X(eCOLOR_ABERRATION)                                        \
    X(eCOLOR_DYNAMIC) X(eCOLOR_INTENSITY) X(eCOLOR_SHADOWS) X(eCOLOR_LIGHTS)                                          \
    X(ePALETTE_RED) X(ePALETTE_ORANGE) X(ePALETTE_YELLOW) X(ePALETTE_GREEN) X(ePALETTE_CYAN) X(ePALETTE_BLUE)         \
    X(ePALETTE_PURPLE) X(ePALETTE_MAGENTA)                                                                            \
    X(eDISTORTION_VIGNETTE) X(eDISTORTION_LENS) X(eDISTORTION_ROTATE) X(eDISTORTION_VERTICAL)                         \
    X(eDISTORTION_HORIZONTAL) X(eDISTORTION_ZOOM) X(eDISTORTION_TRAPEZH) X(eDISTORTION_TRAPEZV)                       \
    X(eDISTORTION_STRETCHV) X(eDISTORTION_STRETCHH) X(eDISTORTION_ASPECT) X(eDISTORTION_SCROLLH)                      \
    X(eDISTORTION_SCROLLV)                                                                                            \
    X(eFX_FOG) X(eFX_HIGHLIGHTS) X(eFX_SEPIA) X(eFX_GRAIN) X(eFX_ND_TOP) X(eFX_ND_BOTTOM) X(eFX_ND_LEFT)              \
    X(eFX_ND_RIGHT)

#define RAW_MODULE_BOOL_VALUES(X) X(eDISTORTION_AUTOFIT) X(ePANORAMA_MODE)

struct SRawModuleData {
#define RAW_MODULE_ENUMERATOR(name) name,
    enum EValueFloat : int32_t { RAW_MODULE_FLOAT_VALUES(RAW_MODULE_ENUMERATOR) eVALUE_FLOAT_COUNT };
    enum EValueBool : int32_t { RAW_MODULE_BOOL_VALUES(RAW_MODULE_ENUMERATOR) eVALUE_BOOL_COUNT };
#undef RAW_MODULE_ENUMERATOR

    static const char* const pcHEADER_SECTION;
    static const char* const pcPARAM_SECTION;

    // The word of a float value: n up to the last distortion value, n + 1 after the first flag.
    static constexpr int FloatWord(int id) { return id <= eDISTORTION_SCROLLV ? id : id + 1; }
    static constexpr int BoolWord(int id)
    {
        return id == eDISTORTION_AUTOFIT ? int(MP_RAWADJUST_DATA::eDISTORTION_AUTOFIT)
                                         : int(MP_RAWADJUST_DATA::ePANORAMA_MODE);
    }

    MP_RAWADJUST_DATA m_Block;
    QString strName;
    QString strHash;
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;

    SRawModuleData() { Clr(); }

    // The value block the series takes: the record's own words.
    const MP_RAWADJUST_DATA& Block() const { return m_Block; }
    MP_RAWADJUST_DATA& Block() { return m_Block; }

    // Null for an id outside its enumeration.
    float* GetValuePtr(EValueFloat id);
    const float* GetValuePtr(EValueFloat id) const;
    int32_t* GetValuePtr(EValueBool id);
    const int32_t* GetValuePtr(EValueBool id) const;

    // Clamped to 0..1; a non-finite word reads as the value's table default, an unknown id as 0.
    float GetValue(EValueFloat id) const;
    // Stores value clamped to 0..1; a non-finite value stores the table default.
    void SetValue(EValueFloat id, float value);
    bool GetValue(EValueBool id) const;
    void SetValue(EValueBool id, bool value);
    // The enumerator's name, the key in a profile file; "___UNKNOWN___" for an unknown id.
    static QString GetValueName(EValueFloat id);
    static QString GetValueName(EValueBool id);
    // The table default of a value (its description's relative default); 0 or false when none.
    static float DefaultValue(EValueFloat id);
    static bool DefaultValue(EValueBool id);

    // Version 1.0, name and hash "___EMPTY___", every value 0 and both flags clear.
    void Clr();
    // Equal values (floats within 1.1920929e-6) and flags; names, hash and versions take no part.
    bool AreSettingsEqual(const SRawModuleData& other) const;
    // Takes the value block of source; name, hash and versions stay.
    void CopySettings(const SRawModuleData& source);

    // The profile file: header and the values active in `values`; nothing of the values without one.
    void Store(QSettings& settings, const CRawModuleValueContainer* values) const;
    // Replaces the record by the file's header and values; missing, unreadable or inactive
    // values take the default record's value.
    void Restore(const QSettings& settings, const SRawModuleData& defaults, const CRawModuleValueContainer* values);
    // Whether a restored record is a valid profile for the expected hash; says why not on the log.
    bool IsValid(const QString& hash) const;

    template <typename E>
    void WriteToSettings(E id, QSettings& settings, const CRawModuleValueContainer* values) const;
    template <typename E>
    void ReadFromSettings(E id, const QSettings& settings, const SRawModuleData& defaults,
                          const CRawModuleValueContainer* values);
    // The key's value when it reads as a finite number (or a boolean word), else the fallback.
    static float ReadFromSettings(const QSettings& settings, const QString& key, float fallback);
    static bool ReadFromSettings(const QSettings& settings, const QString& key, bool fallback);
};

// Each enumerator lands on the word the series reads under the same name.
#define RAW_MODULE_WORD_CHECK(name)                                                                                   \
    static_assert(SRawModuleData::FloatWord(SRawModuleData::name) == int(MP_RAWADJUST_DATA::name),                   \
                  "float value " #name " lies in its word of the block");
RAW_MODULE_FLOAT_VALUES(RAW_MODULE_WORD_CHECK)
#undef RAW_MODULE_WORD_CHECK
#define RAW_MODULE_WORD_CHECK(name)                                                                                   \
    static_assert(SRawModuleData::BoolWord(SRawModuleData::name) == int(MP_RAWADJUST_DATA::name),                    \
                  "flag " #name " lies in its word of the block");
RAW_MODULE_BOOL_VALUES(RAW_MODULE_WORD_CHECK)
#undef RAW_MODULE_WORD_CHECK
static_assert(SRawModuleData::eVALUE_FLOAT_COUNT == 75 && SRawModuleData::eVALUE_BOOL_COUNT == 2,
              "75 floats and 2 flags fill the 77 words");
static_assert(sizeof(SRawModuleData::EValueFloat) == 4 && sizeof(SRawModuleData::EValueBool) == 4,
              "the value ids are 32-bit");
