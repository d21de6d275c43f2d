// The selective painter's per-slot records: a mask's parameters (active,
// strength, placement and shading of its composite picture or texture) and a
// buffer's occupancy. Slider values are kept as positions 0..1 and turned into
// absolute values through fixed ranges; each record knows its group in a
// settings store from its kind and slot.
#pragma once

#include <QSettings>
#include <QString>

struct SSePa_ParamBase {
    enum EType : int {
        ePARAM_NONE = 0,
        ePARAM_TYPE_STANDARD = 1,
        ePARAM_TYPE_COMPOSITE = 2,
        ePARAM_TYPE_TEXTURE = 3,
        ePARAM_MASK_STANDARD = 4,
        ePARAM_MASK_COMPOSITE = 5,
        ePARAM_MASK_TEXTURE = 6,
        ePARAM_IMAGE_COMPOSITE = 7,
    };
    static constexpr unsigned int uiNONE = 0xFFFFFFFFu;

    EType eType = ePARAM_NONE;
    unsigned int uiIndex = uiNONE;

    SSePa_ParamBase(EType type, unsigned int index) : eType(type), uiIndex(index) {}

    // "FALLBACK" for no index, else "<kind>_<type>_<index, two digits at least>".
    QString GroupName(const QString& kindWord, const QString& typeWord) const;
    // Opens the record's group; false (nothing opened) for a kind without one.
    bool OpenGroup(QSettings& settings) const;
    void CloseGroup(QSettings& settings) const;
};

struct SSePa_MaskParam : SSePa_ParamBase {
    static const float fINTENSITY_MIN, fINTENSITY_MAX, fINTENSITY_DEF;
    static const float fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZOOM_DEF;
    static const float fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_SCROLL_H_DEF;
    static const float fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_SCROLL_V_DEF;
    static const float fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LUMINANCE_DEF;
    static const float fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_ASPECT_DEF;
    static const float fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_SCALE_DEF;
    static const float fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SPECULARITY_DEF;
    static const float fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LUMINANCE_DEF;
    static const float fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX, fTXT_IMAGE_STRUCTURE_DEF;
    static const float fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DISTORT_H_DEF;
    static const float fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DISTORT_V_DEF;
    static const float fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_COLOR_SOURCE_DEF;

    bool bActive = false;
    float fIntensityRel = 1.f;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    int iTXT_TextureIdx = -1;
    float fTXT_ScaleRel = 0.f;
    float fTXT_SpecularityRel = 0.f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ImageStructureRel = 0.5f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.75f;
    float fTXT_ColorSourceRel = 0.5f;

    SSePa_MaskParam(EType type, unsigned int index);
    // Everything but kind and index back to its default.
    void Reset();
    // Only the twelve placement and shading positions.
    void SetParamDefaults();

    static float sDefaultIntensityRel();
    static float sCOM_DefaultZoomRel();
    static float sCOM_DefaultScrollHRel();
    static float sCOM_DefaultScrollVRel();
    static float sCOM_DefaultLuminanceRel();
    static float sCOM_DefaultAspectRel();
    static float sTXT_DefaultScaleRel();
    static float sTXT_DefaultSpecularityRel();
    static float sTXT_DefaultLuminanceRel();
    static float sTXT_DefaultImageStructureRel();
    static float sTXT_DefaultDistortHRel();
    static float sTXT_DefaultDistortVRel();
    static float sTXT_DefaultColorSourceRel();

    float Intensity() const;
    float COM_Zoom() const;
    float COM_ScrollH() const;
    float COM_ScrollV() const;
    float COM_Luminance() const;
    float COM_Aspect() const;
    float TXT_Scale() const;
    float TXT_Specularity() const;
    float TXT_Luminance() const;
    float TXT_ImageStructure() const;
    float TXT_DistortH() const;
    float TXT_DistortV() const;
    float TXT_ColorSource() const;

    // True when one of the twelve positions SetParamDefaults sets differs.
    bool AreParamModified(const SSePa_MaskParam& other) const;
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
};

struct SSePa_BufferParam : SSePa_ParamBase {
    bool bOccupied = false;

    SSePa_BufferParam(EType type, unsigned int index) : SSePa_ParamBase(type, index) { Reset(); }
    void Reset() { bOccupied = false; }
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
};
