// Ranges, defaults and settings keys of the selective painter's records. Each
// kind reads and writes only the keys it uses; stored positions are not
// range-checked, the absolute accessors clamp them.
#include "tools/selectivepainter/sepa_maskparam.h"

#include "widgets/GUI_HelperMath.h"

#include <QVariant>

// Turns slider positions into absolute values through MIN, MAX and DEF triples, and moves the
// records to and from QSettings. SEPA_RANGE builds the default position and the absolute accessor
// from the same triple, so the two cannot drift apart. Load resets the record, opens the group
// named after its kind and slot, reads and closes; Save uses the same group and keys, so the two
// lists must be changed together. Only positions are stored, so changing a range also changes what
// already saved settings mean.
const float SSePa_MaskParam::fINTENSITY_MIN = 0.f, SSePa_MaskParam::fINTENSITY_MAX = 1.f,
            SSePa_MaskParam::fINTENSITY_DEF = 1.f;
// The default 1 lies midway between 0.5 and 1.5, so its position is 0.5; a position of 0.25 stands
// for a zoom of 0.75.
const float SSePa_MaskParam::fCOM_ZOOM_MIN = 0.5f, SSePa_MaskParam::fCOM_ZOOM_MAX = 1.5f,
            SSePa_MaskParam::fCOM_ZOOM_DEF = 1.f;
const float SSePa_MaskParam::fCOM_SCROLL_H_MIN = -1.f, SSePa_MaskParam::fCOM_SCROLL_H_MAX = 1.f,
            SSePa_MaskParam::fCOM_SCROLL_H_DEF = 0.f;
const float SSePa_MaskParam::fCOM_SCROLL_V_MIN = -1.f, SSePa_MaskParam::fCOM_SCROLL_V_MAX = 1.f,
            SSePa_MaskParam::fCOM_SCROLL_V_DEF = 0.f;
// The odd-looking bounds are symmetric about 1: (1 - 0.1) / 1.8 = 0.5 puts the neutral value at
// the slider's centre.
const float SSePa_MaskParam::fCOM_LUMINANCE_MIN = 0.1f, SSePa_MaskParam::fCOM_LUMINANCE_MAX = 1.9f,
            SSePa_MaskParam::fCOM_LUMINANCE_DEF = 1.f;
const float SSePa_MaskParam::fCOM_ASPECT_MIN = 0.1f, SSePa_MaskParam::fCOM_ASPECT_MAX = 1.9f,
            SSePa_MaskParam::fCOM_ASPECT_DEF = 1.f;
// The default equals the minimum, so it sits at position 0; the centre of the slider already means
// 5.5.
const float SSePa_MaskParam::fTXT_SCALE_MIN = 1.f, SSePa_MaskParam::fTXT_SCALE_MAX = 10.f,
            SSePa_MaskParam::fTXT_SCALE_DEF = 1.f;
// The mapping is linear here too: position 0.5 gives 128.5.
const float SSePa_MaskParam::fTXT_SPECULARITY_MIN = 1.f, SSePa_MaskParam::fTXT_SPECULARITY_MAX = 256.f,
            SSePa_MaskParam::fTXT_SPECULARITY_DEF = 1.f;
const float SSePa_MaskParam::fTXT_LUMINANCE_MIN = 0.f, SSePa_MaskParam::fTXT_LUMINANCE_MAX = 2.f,
            SSePa_MaskParam::fTXT_LUMINANCE_DEF = 1.f;
const float SSePa_MaskParam::fTXT_IMAGE_STRUCTURE_MIN = 0.f, SSePa_MaskParam::fTXT_IMAGE_STRUCTURE_MAX = 2.f,
            SSePa_MaskParam::fTXT_IMAGE_STRUCTURE_DEF = 1.f;
const float SSePa_MaskParam::fTXT_DISTORT_H_MIN = -1.f, SSePa_MaskParam::fTXT_DISTORT_H_MAX = 1.f,
            SSePa_MaskParam::fTXT_DISTORT_H_DEF = 0.f;
// Unlike the horizontal distortion, the default is off centre: 0.5 within -1..1 is position 0.75.
const float SSePa_MaskParam::fTXT_DISTORT_V_MIN = -1.f, SSePa_MaskParam::fTXT_DISTORT_V_MAX = 1.f,
            SSePa_MaskParam::fTXT_DISTORT_V_DEF = 0.5f;
const float SSePa_MaskParam::fTXT_COLOR_SOURCE_MIN = 0.f, SSePa_MaskParam::fTXT_COLOR_SOURCE_MAX = 1.f,
            SSePa_MaskParam::fTXT_COLOR_SOURCE_DEF = 0.5f;

namespace {

// The kind and type words of a record's group; empty for a kind without one.
QString kindWord(SSePa_ParamBase::EType t)
{
    // A new kind needs a case here and in typeWord; with either word empty, OpenGroup refuses and
    // the record is neither loaded nor saved.
    switch (t) {
    case SSePa_ParamBase::ePARAM_TYPE_STANDARD:
    case SSePa_ParamBase::ePARAM_TYPE_COMPOSITE:
    case SSePa_ParamBase::ePARAM_TYPE_TEXTURE: return QStringLiteral("Type");
    case SSePa_ParamBase::ePARAM_MASK_STANDARD:
    case SSePa_ParamBase::ePARAM_MASK_COMPOSITE:
    case SSePa_ParamBase::ePARAM_MASK_TEXTURE: return QStringLiteral("Mask");
    case SSePa_ParamBase::ePARAM_IMAGE_COMPOSITE: return QStringLiteral("Image");
    default: return QString();
    }
}

QString typeWord(SSePa_ParamBase::EType t)
{
    switch (t) {
    case SSePa_ParamBase::ePARAM_TYPE_STANDARD:
    case SSePa_ParamBase::ePARAM_MASK_STANDARD: return QStringLiteral("Standard");
    case SSePa_ParamBase::ePARAM_TYPE_COMPOSITE:
    case SSePa_ParamBase::ePARAM_MASK_COMPOSITE:
    case SSePa_ParamBase::ePARAM_IMAGE_COMPOSITE: return QStringLiteral("Composite");
    case SSePa_ParamBase::ePARAM_TYPE_TEXTURE:
    case SSePa_ParamBase::ePARAM_MASK_TEXTURE: return QStringLiteral("Texture");
    default: return QString();
    }
}

// Nothing here limits rel, so the clamping of stray positions rests on MathLerp.
float lerp(float lo, float hi, float rel) { return Helper::MathLerp<float>(lo, hi, rel); }

// The field's present value serves as the fallback, so a missing key leaves it unchanged; after
// the Reset in Load that is the default. A stored value that cannot be converted to a number reads
// as 0 instead.
void readFloat(QSettings& s, const char* key, float& field) { field = s.value(key, field).toFloat(); }
void readBool(QSettings& s, const char* key, bool& field) { field = s.value(key, field).toBool(); }
void readInt(QSettings& s, const char* key, int& field) { field = s.value(key, field).toInt(); }
// Positions are stored single-precision, as the settings file has always held them.
void writeFloat(QSettings& s, const char* key, float v) { s.setValue(key, QVariant::fromValue<float>(v)); }

} // namespace

QString SSePa_ParamBase::GroupName(const QString& kind, const QString& type) const
{
    // Records without an index share this one group, whatever their kind.
    if (uiIndex == uiNONE)
        return QStringLiteral("FALLBACK");
    // The first arg call fills both words in one pass, the second pads the number: "Type",
    // "Texture" and 4 give "Type_Texture_04", while index 123 keeps its three digits.
    return QStringLiteral("%1_%2_%3").arg(kind, type).arg(uiIndex, 2, 10, QLatin1Char('0'));
}

// beginGroup nests inside whatever group is already open, so each true must be matched by one
// CloseGroup, or later keys end up under this record. After false CloseGroup must not be called,
// since it would end a group the caller had opened.
bool SSePa_ParamBase::OpenGroup(QSettings& settings) const
{
    const QString kind = kindWord(eType), type = typeWord(eType);
    if (kind.isEmpty() || type.isEmpty())
        return false;
    settings.beginGroup(GroupName(kind, type));
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings& settings) const { settings.endGroup(); }

// The Reset here overrides the initial values written in the struct, so the defaults that count
// come from the range triples.
SSePa_MaskParam::SSePa_MaskParam(EType type, unsigned int index) : SSePa_ParamBase(type, index) { Reset(); }

void SSePa_MaskParam::Reset()
{
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

// Strength, active flag, picture path, tiling and texture index keep their values.
// AreParamModified compares the same fields, so a new position belongs in both, and in Load and
// Save.
void SSePa_MaskParam::SetParamDefaults()
{
    fCOM_ZoomRel = sCOM_DefaultZoomRel();
    fCOM_ScrollHRel = sCOM_DefaultScrollHRel();
    fCOM_ScrollVRel = sCOM_DefaultScrollVRel();
    fCOM_LuminanceRel = sCOM_DefaultLuminanceRel();
    fCOM_AspectRel = sCOM_DefaultAspectRel();
    fTXT_ScaleRel = sTXT_DefaultScaleRel();
    fTXT_SpecularityRel = sTXT_DefaultSpecularityRel();
    fTXT_LuminanceRel = sTXT_DefaultLuminanceRel();
    fTXT_ImageStructureRel = sTXT_DefaultImageStructureRel();
    fTXT_DistortHRel = sTXT_DefaultDistortHRel();
    fTXT_DistortVRel = sTXT_DefaultDistortVRel();
    fTXT_ColorSourceRel = sTXT_DefaultColorSourceRel();
}

// Pastes NAME into the names of the triple, so COM_ZOOM reads fCOM_ZOOM_MIN, _MAX and _DEF.
// Default() turns the default value into a position, and Accessor() goes the other way from the
// stored field.
#define SEPA_RANGE(Default, Accessor, Field, NAME)                                                                  \
    float SSePa_MaskParam::Default() { return Helper::MathPos<float>(f##NAME##_MIN, f##NAME##_MAX, f##NAME##_DEF); } \
    float SSePa_MaskParam::Accessor() const { return lerp(f##NAME##_MIN, f##NAME##_MAX, Field); }

// With the range 0..1 position and absolute value coincide, so the default strength is position 1.
SEPA_RANGE(sDefaultIntensityRel, Intensity, fIntensityRel, INTENSITY)
SEPA_RANGE(sCOM_DefaultZoomRel, COM_Zoom, fCOM_ZoomRel, COM_ZOOM)
SEPA_RANGE(sCOM_DefaultScrollHRel, COM_ScrollH, fCOM_ScrollHRel, COM_SCROLL_H)
SEPA_RANGE(sCOM_DefaultScrollVRel, COM_ScrollV, fCOM_ScrollVRel, COM_SCROLL_V)
SEPA_RANGE(sCOM_DefaultLuminanceRel, COM_Luminance, fCOM_LuminanceRel, COM_LUMINANCE)
SEPA_RANGE(sCOM_DefaultAspectRel, COM_Aspect, fCOM_AspectRel, COM_ASPECT)
SEPA_RANGE(sTXT_DefaultScaleRel, TXT_Scale, fTXT_ScaleRel, TXT_SCALE)
SEPA_RANGE(sTXT_DefaultSpecularityRel, TXT_Specularity, fTXT_SpecularityRel, TXT_SPECULARITY)
SEPA_RANGE(sTXT_DefaultLuminanceRel, TXT_Luminance, fTXT_LuminanceRel, TXT_LUMINANCE)
SEPA_RANGE(sTXT_DefaultImageStructureRel, TXT_ImageStructure, fTXT_ImageStructureRel, TXT_IMAGE_STRUCTURE)
SEPA_RANGE(sTXT_DefaultDistortHRel, TXT_DistortH, fTXT_DistortHRel, TXT_DISTORT_H)
SEPA_RANGE(sTXT_DefaultDistortVRel, TXT_DistortV, fTXT_DistortVRel, TXT_DISTORT_V)
SEPA_RANGE(sTXT_DefaultColorSourceRel, TXT_ColorSource, fTXT_ColorSourceRel, TXT_COLOR_SOURCE)
#undef SEPA_RANGE

bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam& o) const
{
    // != is true for an unordered pair, so NaN counts as a change.
    return fCOM_ZoomRel != o.fCOM_ZoomRel || fCOM_ScrollHRel != o.fCOM_ScrollHRel ||
           fCOM_ScrollVRel != o.fCOM_ScrollVRel || fCOM_LuminanceRel != o.fCOM_LuminanceRel ||
           fCOM_AspectRel != o.fCOM_AspectRel || fTXT_ScaleRel != o.fTXT_ScaleRel ||
           fTXT_SpecularityRel != o.fTXT_SpecularityRel || fTXT_LuminanceRel != o.fTXT_LuminanceRel ||
           fTXT_ImageStructureRel != o.fTXT_ImageStructureRel || fTXT_DistortHRel != o.fTXT_DistortHRel ||
           fTXT_DistortVRel != o.fTXT_DistortVRel || fTXT_ColorSourceRel != o.fTXT_ColorSourceRel;
}

void SSePa_MaskParam::Load(QSettings& s)
{
    // Must come before anything is read: it supplies the fallbacks for missing keys, and a kind
    // without a group ends up with plain defaults and not with values from an earlier load.
    Reset();
    if (!OpenGroup(s))
        return;
    // Mask and image kinds have a group name as well, but match none of these branches, so for
    // them the group is opened and closed without reading a key.
    if (eType == ePARAM_TYPE_STANDARD || eType == ePARAM_TYPE_COMPOSITE || eType == ePARAM_TYPE_TEXTURE) {
        readBool(s, "bActive", bActive);
        readFloat(s, "fIntensityRel", fIntensityRel);
    }
    if (eType == ePARAM_TYPE_COMPOSITE) {
        strCOM_ImagePath = s.value("strCOM_ImagePath", strCOM_ImagePath).toString();
        readBool(s, "bCOM_Tiling", bCOM_Tiling);
        readBool(s, "bCOM_AutoAspect", bCOM_AutoAspect);
        readInt(s, "iCOM_OriginalWidth", iCOM_OriginalWidth);
        readInt(s, "iCOM_OriginalHeight", iCOM_OriginalHeight);
        readFloat(s, "fCOM_ZoomRel", fCOM_ZoomRel);
        readFloat(s, "fCOM_ScrollHRel", fCOM_ScrollHRel);
        readFloat(s, "fCOM_ScrollVRel", fCOM_ScrollVRel);
        readFloat(s, "fCOM_LuminanceRel", fCOM_LuminanceRel);
        readFloat(s, "fCOM_AspectRel", fCOM_AspectRel);
    }
    if (eType == ePARAM_TYPE_TEXTURE) {
        readInt(s, "iTXT_TextureIdx", iTXT_TextureIdx);
        readFloat(s, "fTXT_ScaleRel", fTXT_ScaleRel);
        readFloat(s, "fTXT_SpecularityRel", fTXT_SpecularityRel);
        readFloat(s, "fTXT_LuminanceRel", fTXT_LuminanceRel);
        readFloat(s, "fTXT_ImageStructureRel", fTXT_ImageStructureRel);
        readFloat(s, "fTXT_DistortHRel", fTXT_DistortHRel);
        readFloat(s, "fTXT_DistortVRel", fTXT_DistortVRel);
        readFloat(s, "fTXT_ColorSourceRel", fTXT_ColorSourceRel);
    }
    CloseGroup(s);
}

// Writes only the keys of the record's own kind and removes none, so other keys already in the
// group stay there. A composite record writes twelve keys, a texture record ten, a standard one
// two.
void SSePa_MaskParam::Save(QSettings& s) const
{
    if (!OpenGroup(s))
        return;
    if (eType == ePARAM_TYPE_STANDARD || eType == ePARAM_TYPE_COMPOSITE || eType == ePARAM_TYPE_TEXTURE) {
        s.setValue("bActive", bActive);
        writeFloat(s, "fIntensityRel", fIntensityRel);
    }
    if (eType == ePARAM_TYPE_COMPOSITE) {
        s.setValue("strCOM_ImagePath", strCOM_ImagePath);
        s.setValue("bCOM_Tiling", bCOM_Tiling);
        s.setValue("bCOM_AutoAspect", bCOM_AutoAspect);
        s.setValue("iCOM_OriginalWidth", iCOM_OriginalWidth);
        s.setValue("iCOM_OriginalHeight", iCOM_OriginalHeight);
        writeFloat(s, "fCOM_ZoomRel", fCOM_ZoomRel);
        writeFloat(s, "fCOM_ScrollHRel", fCOM_ScrollHRel);
        writeFloat(s, "fCOM_ScrollVRel", fCOM_ScrollVRel);
        writeFloat(s, "fCOM_LuminanceRel", fCOM_LuminanceRel);
        writeFloat(s, "fCOM_AspectRel", fCOM_AspectRel);
    }
    // At most one of the two special branches runs, because eType holds a single kind.
    if (eType == ePARAM_TYPE_TEXTURE) {
        s.setValue("iTXT_TextureIdx", iTXT_TextureIdx);
        writeFloat(s, "fTXT_ScaleRel", fTXT_ScaleRel);
        writeFloat(s, "fTXT_SpecularityRel", fTXT_SpecularityRel);
        writeFloat(s, "fTXT_LuminanceRel", fTXT_LuminanceRel);
        writeFloat(s, "fTXT_ImageStructureRel", fTXT_ImageStructureRel);
        writeFloat(s, "fTXT_DistortHRel", fTXT_DistortHRel);
        writeFloat(s, "fTXT_DistortVRel", fTXT_DistortVRel);
        writeFloat(s, "fTXT_ColorSourceRel", fTXT_ColorSourceRel);
    }
    CloseGroup(s);
}

// Restores the flag alone, not the samples, so after loading true the caller still has to supply
// the buffer's content. Without a group or a stored key the result is false.
void SSePa_BufferParam::Load(QSettings& s)
{
    Reset();
    if (!OpenGroup(s))
        return;
    readBool(s, "bOccupied", bOccupied);
    CloseGroup(s);
}

void SSePa_BufferParam::Save(QSettings& s) const
{
    // As in Load, a kind without a group returns before anything is opened, so there is nothing to
    // close.
    if (!OpenGroup(s))
        return;
    s.setValue("bOccupied", bOccupied);
    CloseGroup(s);
}
