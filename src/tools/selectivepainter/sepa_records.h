// The selective painter's painting records: the brush and tool settings the
// paint controls edit (kept as slider positions with the absolute range they
// map into), and one generated brush with its picture. The effect record the
// engine reads, SSePa_Data, lives with the engine; its setters are defined here.
#pragma once

#include "engine/views/MP_selectivepainteffects.h"
#include "widgets/GUI_HelperPoint.h"
#include "widgets/GUI_HelperTypes.h"

#include <QImage>

class CSePa_PaintParam {
public:
    // The settings in absolute units, taken for each brush, commit, fill or pick.
    struct SParam {
        int iPickMode = 0;    // 1 by colour, 2 by luminance
        int iBrushMode = 0;   // 1 ray cast, 2 fill
        int iBrushSize = 0;   // canvas pixels
        float fBrushSizeNorm = 0.f;
        float fOpacity = 0.f;
        float fEdgeDetect = 0.f;
        float fSoftness = 0.f;
        float fTolerance = 0.f;
        void Reset() { *this = SParam(); }
    };

    int iBrushSizeMin = 2;
    int iBrushSizeMax = 2;
    float fOpacityMin = 0.f, fOpacityMax = 1.f;
    float fEdgeDetectMin = 0.f, fEdgeDetectMax = 1.f;
    float fSoftnessMin = 0.f, fSoftnessMax = 1.f;
    float fToleranceMin = 0.f, fToleranceMax = 1.f;
    bool bRayCast = false;
    bool bPickLuminance = false;
    float fBrushSizeRel = 0.495f;
    float fOpacityRel = 0.5f;
    float fEdgeDetectRel = 0.5f;
    float fSoftnessRel = 0.5f;
    float fToleranceRel = 0.5f;

    CSePa_PaintParam() { Reset(); }
    void Reset();
    // The largest brush as a share of the 1024-pixel canvas (the image's own limit).
    void Init(float relMax);
    void SetBrushSizeRel(float rel);
    void SetOpacityRel(float rel);
    void SetEdgeDetectRel(float rel);
    void SetSoftnessRel(float rel);
    void SetToleranceRel(float rel);
    void EnableRayCast(bool on) { bRayCast = on; }
    void EnablePickLuminance(bool on) { bPickLuminance = on; }
    // Canvas pixels at the slider position.
    int GetBrushSize() const;
    SParam GetParam() const;
};

class SSePa_Brush {
public:
    int iSize = 0;
    float fSizeNorm = 0.f;
    Helper::CPoint ptView{-1, -1};
    Helper::CPoint ptImage{-1, -1};
    QImage imgBrush;  // shares the painter's brush picture
    bool bSet = false;

    SSePa_Brush() { Reset(); }
    void Reset();
    void Set(const Helper::CPoint& view, const Helper::CPoint& image, int size, float sizeNorm, const QImage& picture);
    bool IsValid() const;
};
